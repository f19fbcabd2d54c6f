// Translated guest code, unit bank04_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void test_object_near_player_x_copy_region(gb_context* ctx);
static void difficulty_speed_copy_region(gb_context* ctx);
static void stop_at_blocking_object_copy_region(gb_context* ctx);
static void store_object_record_region(gb_context* ctx);
static void record_patrol_trail_copy_region(gb_context* ctx);
static void set_patrol_position_copy_region(gb_context* ctx);
static void patrol_speed_copy_region(gb_context* ctx);
static void choose_patrol_height_copy_region(gb_context* ctx);
static void load_object_record_copy_region(gb_context* ctx);
static void store_object_record_copy_region(gb_context* ctx);
static void wake_on_first_record_near_copy_region(gb_context* ctx);
static void accumulate_step_speed_copy_region(gb_context* ctx);
static void encounter_walkers_copy_region(gb_context* ctx);
static void encounter_walker_message_copy_region(gb_context* ctx);
static void encounter_test_step_copy_region(gb_context* ctx);
static void scene_frame_handler_copy_region(gb_context* ctx);
static void idle_animation_handler_copy_region(gb_context* ctx);
static void distance_to_player_x_copy_region(gb_context* ctx);
static void set_script_byte_copy_region(gb_context* ctx);
static void land_object_copy_region(gb_context* ctx);
static void init_particle_burst_copy_region(gb_context* ctx);
static void periodic_spawn_handler_copy_region(gb_context* ctx);
static void encounter_test_step_region(gb_context* ctx);
static void distance_to_player_x_region(gb_context* ctx);
static void set_script_byte_region(gb_context* ctx);
static void land_object_region(gb_context* ctx);
static void init_particle_burst_region(gb_context* ctx);
static void actor_object_update_region(gb_context* ctx);
static void pacing_walker_handler_region(gb_context* ctx);
static void left_walk_stop_handler_region(gb_context* ctx);
static void peek_and_hide_handler_region(gb_context* ctx);
static void player_trigger_test_region(gb_context* ctx);
static void patrol_speed_region(gb_context* ctx);
static void choose_patrol_height_region(gb_context* ctx);
static void purge_flag_handler_region(gb_context* ctx);
static void static_object_handler_region(gb_context* ctx);
static void event_stage_removal_handler_region(gb_context* ctx);
static void scene_direction_handler_region(gb_context* ctx);
static void player_ahead_box_test_region(gb_context* ctx);
static void player_zone_wake_tail_region(gb_context* ctx);
static void rise_drop_region(gb_context* ctx);
static void wake_on_first_record_near_region(gb_context* ctx);
static void event_height_handler_region(gb_context* ctx);
static void event_byte_mirror_handler_region(gb_context* ctx);
static void accumulate_step_speed_region(gb_context* ctx);
static void encounter_walkers_region(gb_context* ctx);
static void encounter_walker_message_region(gb_context* ctx);
static void scene_frame_handler_region(gb_context* ctx);
static void idle_animation_handler_region(gb_context* ctx);
static void periodic_spawn_handler_region(gb_context* ctx);
static void timed_vanish_handler_region(gb_context* ctx);
static void sequence_walker_d_region(gb_context* ctx);
static void random_interval_sound_region(gb_context* ctx);
static void button_sequence_check_region(gb_context* ctx);
static void match_button_sequence_region(gb_context* ctx);
static void sequence_walker_a_region(gb_context* ctx);
static void sequence_walker_b_region(gb_context* ctx);
static void sequence_walker_c_region(gb_context* ctx);
static void fixed_height_handler_region(gb_context* ctx);
static void lifetime_count_handler_region(gb_context* ctx);
static void static_object_handler_c_region(gb_context* ctx);
static void drift_up_left_handler_region(gb_context* ctx);
static void fraction_accumulate_region(gb_context* ctx);
static void delayed_fall_handler_region(gb_context* ctx);
void func_04_423c(gb_context* ctx);
void func_04_4943(gb_context* ctx);
void func_04_4cf6(gb_context* ctx);
void func_04_4da5(gb_context* ctx);
void func_04_5adb(gb_context* ctx);
void func_04_5b03(gb_context* ctx);
void func_04_5b28(gb_context* ctx);
void func_04_5b30(gb_context* ctx);
void func_04_5b76(gb_context* ctx);
void func_04_5bab(gb_context* ctx);
void func_04_5c78(gb_context* ctx);
void func_04_5d64(gb_context* ctx);
void func_04_5df3(gb_context* ctx);
void func_04_5e0f(gb_context* ctx);
void func_04_6256(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_1a71(gb_context* ctx);
void func_2d56(gb_context* ctx);
void func_2f46(gb_context* ctx);
void func_2f5c(gb_context* ctx);
void func_2f74(gb_context* ctx);
void func_2f9a(gb_context* ctx);
void func_3320(gb_context* ctx);
void func_3376(gb_context* ctx);
void func_3382(gb_context* ctx);
void func_3416(gb_context* ctx);
void func_3457(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);
void rst_18(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region test_object_near_player_x_copy_region: bank 0x04, 24 instruction(s) in 1 routine(s):
//   test_object_near_player_x_copy 0x748C-0x74AB  reconstructed
// ---------------------------------------------------------------------------
void func_04_748c(gb_context* ctx) { test_object_near_player_x_copy_region(ctx); }
static void test_object_near_player_x_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x748C: L_748C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(781);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x748E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748E: L_748E: {
        // LD H,A
        GBRT_COUNT_NATIVE(781);
        ctx->h = ctx->a;
        ctx->pc = 0x748F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748F: L_748F: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(781);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7491: L_7491: {
        // LD L,A
        GBRT_COUNT_NATIVE(781);
        ctx->l = ctx->a;
        ctx->pc = 0x7492;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7492: L_7492: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(781);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7494;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7494: L_7494: {
        // SUB L
        GBRT_COUNT_NATIVE(781);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x7495;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7495: L_7495: {
        // LD L,A
        GBRT_COUNT_NATIVE(781);
        ctx->l = ctx->a;
        ctx->pc = 0x7496;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7496: L_7496: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(781);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7498;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7498: L_7498: {
        // SBC A,H
        GBRT_COUNT_NATIVE(781);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x7499;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7499: L_7499: {
        // LD H,A
        GBRT_COUNT_NATIVE(781);
        ctx->h = ctx->a;
        ctx->pc = 0x749A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749A: L_749A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(781);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x749C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749C: L_749C: {
        // JR Z,7
        GBRT_COUNT_NATIVE(781);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x74A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[781] && gb_rom_bank_of(ctx, 0x74A5) == 0x04) goto L_74A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x749E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749E: L_749E: {
        // LD A,L
        GBRT_COUNT_NATIVE(781);
        ctx->a = ctx->l;
        ctx->pc = 0x749F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x749F: L_749F: {
        // CPL
        GBRT_COUNT_NATIVE(781);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x74A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A0: L_74A0: {
        // LD L,A
        GBRT_COUNT_NATIVE(781);
        ctx->l = ctx->a;
        ctx->pc = 0x74A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A1: L_74A1: {
        // LD A,H
        GBRT_COUNT_NATIVE(781);
        ctx->a = ctx->h;
        ctx->pc = 0x74A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A2: L_74A2: {
        // CPL
        GBRT_COUNT_NATIVE(781);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x74A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A3: L_74A3: {
        // LD H,A
        GBRT_COUNT_NATIVE(781);
        ctx->h = ctx->a;
        ctx->pc = 0x74A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A4: L_74A4: {
        // INC HL
        GBRT_COUNT_NATIVE(781);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x74A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A5: L_74A5: {
        // LD A,L
        GBRT_COUNT_NATIVE(781);
        ctx->a = ctx->l;
        ctx->pc = 0x74A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A6: L_74A6: {
        // SUB 0x23
        GBRT_COUNT_NATIVE(781);
        gb_sub8(ctx, 0x23);
        ctx->pc = 0x74A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A8: L_74A8: {
        // LD A,H
        GBRT_COUNT_NATIVE(781);
        ctx->a = ctx->h;
        ctx->pc = 0x74A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74A9: L_74A9: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(781);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x74AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x74AB: L_74AB: {
        // RET
        GBRT_COUNT_NATIVE(781);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_74a5(gb_context* ctx) { test_object_near_player_x_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region difficulty_speed_copy_region: bank 0x04, 15 instruction(s) in 1 routine(s):
//   difficulty_speed_copy        0x753B-0x7555  reconstructed
// ---------------------------------------------------------------------------
void func_04_753b(gb_context* ctx) { difficulty_speed_copy_region(ctx); }
static void difficulty_speed_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x753B: L_753B: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(782);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x753E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x753E: L_753E: {
        // AND A
        GBRT_COUNT_NATIVE(782);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x753F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x753F: L_753F: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(782);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7545, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[782] && gb_rom_bank_of(ctx, 0x7545) == 0x04) goto L_7545;
            return;
        }
        gbrt_timed_jump(ctx, 0x7541, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7541: L_7541: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(782);
        ctx->de = 0x0001;
        ctx->pc = 0x7544;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7544: L_7544: {
        // RET
        GBRT_COUNT_NATIVE(782);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7545: L_7545: {
        // DEC A
        GBRT_COUNT_NATIVE(782);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7546: L_7546: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(782);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7552, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[782] && gb_rom_bank_of(ctx, 0x7552) == 0x04) goto L_7552;
            return;
        }
        gbrt_timed_jump(ctx, 0x7548, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7548: L_7548: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(782);
        ctx->de = 0x0002;
        ctx->pc = 0x754B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x754B: L_754B: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(782);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x754D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x754D: L_754D: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(782);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x754F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x754F: L_754F: {
        // RET Z
        GBRT_COUNT_NATIVE(782);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7550, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7550: L_7550: {
        // DEC DE
        GBRT_COUNT_NATIVE(782);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x7551;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7551: L_7551: {
        // RET
        GBRT_COUNT_NATIVE(782);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7552: L_7552: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(782);
        ctx->de = 0x0002;
        ctx->pc = 0x7555;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7555: L_7555: {
        // RET
        GBRT_COUNT_NATIVE(782);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7545(gb_context* ctx) { difficulty_speed_copy_region(ctx); }
void func_04_7548(gb_context* ctx) { difficulty_speed_copy_region(ctx); }
void func_04_7552(gb_context* ctx) { difficulty_speed_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region stop_at_blocking_object_copy_region: bank 0x04, 80 instruction(s) in 1 routine(s):
//   stop_at_blocking_object_copy 0x76E9-0x7763  reconstructed
// ---------------------------------------------------------------------------
void func_04_76e9(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
static void stop_at_blocking_object_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x76E9: L_76E9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x76EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EA: L_76EA: {
        // LD B,A
        GBRT_COUNT_NATIVE(783);
        ctx->b = ctx->a;
        ctx->pc = 0x76EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EB: L_76EB: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x76ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76ED: L_76ED: {
        // SUB C
        GBRT_COUNT_NATIVE(783);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x76EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EE: L_76EE: {
        // LD C,A
        GBRT_COUNT_NATIVE(783);
        ctx->c = ctx->a;
        ctx->pc = 0x76EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76EF: L_76EF: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x76F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F1: L_76F1: {
        // SBC A,B
        GBRT_COUNT_NATIVE(783);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x76F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F2: L_76F2: {
        // LD B,A
        GBRT_COUNT_NATIVE(783);
        ctx->b = ctx->a;
        ctx->pc = 0x76F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F3: L_76F3: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(783);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x76F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F5: L_76F5: {
        // JR Z,7
        GBRT_COUNT_NATIVE(783);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x76FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[783] && gb_rom_bank_of(ctx, 0x76FE) == 0x04) goto L_76FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x76F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F7: L_76F7: {
        // LD A,C
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->c;
        ctx->pc = 0x76F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F8: L_76F8: {
        // CPL
        GBRT_COUNT_NATIVE(783);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x76F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76F9: L_76F9: {
        // LD C,A
        GBRT_COUNT_NATIVE(783);
        ctx->c = ctx->a;
        ctx->pc = 0x76FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FA: L_76FA: {
        // LD A,B
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->b;
        ctx->pc = 0x76FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FB: L_76FB: {
        // CPL
        GBRT_COUNT_NATIVE(783);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x76FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FC: L_76FC: {
        // LD B,A
        GBRT_COUNT_NATIVE(783);
        ctx->b = ctx->a;
        ctx->pc = 0x76FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FD: L_76FD: {
        // INC BC
        GBRT_COUNT_NATIVE(783);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x76FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FE: L_76FE: {
        // LD A,C
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->c;
        ctx->pc = 0x76FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x76FF: L_76FF: {
        // SUB 0x08
        GBRT_COUNT_NATIVE(783);
        gb_sub8(ctx, 0x08);
        ctx->pc = 0x7701;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7701: L_7701: {
        // LD A,B
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->b;
        ctx->pc = 0x7702;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7702: L_7702: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(783);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7704;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7704: L_7704: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(783);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7706;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7706: L_7706: {
        // JR Z,89
        GBRT_COUNT_NATIVE(783);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[783] && gb_rom_bank_of(ctx, 0x7761) == 0x04) goto L_7761;
            return;
        }
        gbrt_timed_jump(ctx, 0x7708, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7708: L_7708: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7709;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7709: L_7709: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(783);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x770A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770A: L_770A: {
        // LD L,A
        GBRT_COUNT_NATIVE(783);
        ctx->l = ctx->a;
        ctx->pc = 0x770B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770B: L_770B: {
        // LD B,H
        GBRT_COUNT_NATIVE(783);
        ctx->b = ctx->h;
        ctx->pc = 0x770C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770C: L_770C: {
        // LD C,L
        GBRT_COUNT_NATIVE(783);
        ctx->c = ctx->l;
        ctx->pc = 0x770D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x770D: L_770D: {
        // LD DE,0x000A
        GBRT_COUNT_NATIVE(783);
        ctx->de = 0x000A;
        ctx->pc = 0x7710;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7710: L_7710: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(783);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7711;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7711: L_7711: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7713;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7713: L_7713: {
        // SUB L
        GBRT_COUNT_NATIVE(783);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x7714;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7714: L_7714: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7716;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7716: L_7716: {
        // SBC A,H
        GBRT_COUNT_NATIVE(783);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x7717;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7717: L_7717: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(783);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7719;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7719: L_7719: {
        // JR Z,70
        GBRT_COUNT_NATIVE(783);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[783] && gb_rom_bank_of(ctx, 0x7761) == 0x04) goto L_7761;
            return;
        }
        gbrt_timed_jump(ctx, 0x771B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771B: L_771B: {
        // LD A,C
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->c;
        ctx->pc = 0x771C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771C: L_771C: {
        // SUB E
        GBRT_COUNT_NATIVE(783);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x771D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771D: L_771D: {
        // LD L,A
        GBRT_COUNT_NATIVE(783);
        ctx->l = ctx->a;
        ctx->pc = 0x771E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771E: L_771E: {
        // LD A,B
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->b;
        ctx->pc = 0x771F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x771F: L_771F: {
        // SBC A,D
        GBRT_COUNT_NATIVE(783);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x7720;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7720: L_7720: {
        // LD H,A
        GBRT_COUNT_NATIVE(783);
        ctx->h = ctx->a;
        ctx->pc = 0x7721;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7721: L_7721: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7723;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7723: L_7723: {
        // SUB L
        GBRT_COUNT_NATIVE(783);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x7724;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7724: L_7724: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7726;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7726: L_7726: {
        // SBC A,H
        GBRT_COUNT_NATIVE(783);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x7727;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7727: L_7727: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(783);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7729;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7729: L_7729: {
        // JR NZ,54
        GBRT_COUNT_NATIVE(783);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[783] && gb_rom_bank_of(ctx, 0x7761) == 0x04) goto L_7761;
            return;
        }
        gbrt_timed_jump(ctx, 0x772B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x772B: L_772B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x772D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x772D: L_772D: {
        // SUB C
        GBRT_COUNT_NATIVE(783);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x772E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x772E: L_772E: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7730;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7730: L_7730: {
        // SBC A,B
        GBRT_COUNT_NATIVE(783);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x7731;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7731: L_7731: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(783);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7733;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7733: L_7733: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(783);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7747, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[783] && gb_rom_bank_of(ctx, 0x7747) == 0x04) goto L_7747;
            return;
        }
        gbrt_timed_jump(ctx, 0x7735, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7735: L_7735: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x7737;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7737: L_7737: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(783);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x7739;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7739: L_7739: {
        // JR Z,38
        GBRT_COUNT_NATIVE(783);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[783] && gb_rom_bank_of(ctx, 0x7761) == 0x04) goto L_7761;
            return;
        }
        gbrt_timed_jump(ctx, 0x773B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x773B: L_773B: {
        // LD A,C
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->c;
        ctx->pc = 0x773C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x773C: L_773C: {
        // ADD A,0x09
        GBRT_COUNT_NATIVE(783);
        gb_add8(ctx, 0x09);
        ctx->pc = 0x773E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x773E: L_773E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(783);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7740;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7740: L_7740: {
        // LD A,B
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->b;
        ctx->pc = 0x7741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7741: L_7741: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(783);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7743;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7743: L_7743: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(783);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7745;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7745: L_7745: {
        // JR 16
        GBRT_COUNT_NATIVE(783);
        gbrt_timed_jump(ctx, 0x7757, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[783] && gb_rom_bank_of(ctx, 0x7757) == 0x04) goto L_7757;
        return;
    }
    case 0x7747: L_7747: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(783);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x7749;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7749: L_7749: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(783);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x774B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774B: L_774B: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(783);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7761, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[783] && gb_rom_bank_of(ctx, 0x7761) == 0x04) goto L_7761;
            return;
        }
        gbrt_timed_jump(ctx, 0x774D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774D: L_774D: {
        // LD A,C
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->c;
        ctx->pc = 0x774E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x774E: L_774E: {
        // SUB 0x09
        GBRT_COUNT_NATIVE(783);
        gb_sub8(ctx, 0x09);
        ctx->pc = 0x7750;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7750: L_7750: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(783);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7752;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7752: L_7752: {
        // LD A,B
        GBRT_COUNT_NATIVE(783);
        ctx->a = ctx->b;
        ctx->pc = 0x7753;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7753: L_7753: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(783);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7755;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7755: L_7755: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(783);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7757: L_7757: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(783);
        ctx->a = 0x01;
        ctx->pc = 0x7759;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7759: L_7759: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(783);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x775B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x775B: L_775B: {
        // LD HL,0x55F3
        GBRT_COUNT_NATIVE(783);
        ctx->hl = 0x55F3;
        ctx->pc = 0x775E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x775E: L_775E: {
        // CALL 0x3320
        GBRT_COUNT_NATIVE(783);
        gbrt_timed_call(ctx, 0x3320, 0x7761);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3320) == 0x00) return func_3320(ctx);
        return;
    }
    case 0x7761: L_7761: {
        // POP BC
        GBRT_COUNT_NATIVE(783);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7762;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7762: L_7762: {
        // POP HL
        GBRT_COUNT_NATIVE(783);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7763;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7763: L_7763: {
        // RET
        GBRT_COUNT_NATIVE(783);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_76ea(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_76fe(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_76ff(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7701(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7702(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7704(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7720(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7737(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_773e(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7747(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7757(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }
void func_04_7761(gb_context* ctx) { stop_at_blocking_object_copy_region(ctx); }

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
        GBRT_COUNT_NATIVE(784);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B78: L_5B78: {
        // LD H,A
        GBRT_COUNT_NATIVE(784);
        ctx->h = ctx->a;
        ctx->pc = 0x5B79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B79: L_5B79: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7B: L_5B7B: {
        // LD L,A
        GBRT_COUNT_NATIVE(784);
        ctx->l = ctx->a;
        ctx->pc = 0x5B7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7C: L_5B7C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7D: L_5B7D: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7F: L_5B7F: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x5B81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B81: L_5B81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B82: L_5B82: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5B84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B84: L_5B84: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x5B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B86: L_5B86: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B87: L_5B87: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5B89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B89: L_5B89: {
        // LDH (0xFFE2),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFE2, ctx->a, 12);
        ctx->pc = 0x5B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8B: L_5B8B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8C: L_5B8C: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8E: L_5B8E: {
        // LDH (0xFFE3),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFE3, ctx->a, 12);
        ctx->pc = 0x5B90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B90: L_5B90: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B91: L_5B91: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x5B93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B93: L_5B93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B94: L_5B94: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x5B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B96: L_5B96: {
        // INC L
        GBRT_COUNT_NATIVE(784);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B97: L_5B97: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B98: L_5B98: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5B9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9A: L_5B9A: {
        // INC L
        GBRT_COUNT_NATIVE(784);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5B9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9B: L_5B9B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9C: L_5B9C: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5B9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9E: L_5B9E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9F: L_5B9F: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5BA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA1: L_5BA1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA2: L_5BA2: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5BA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA4: L_5BA4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA5: L_5BA5: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5BA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA7: L_5BA7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(784);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA8: L_5BA8: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(784);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5BAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAA: L_5BAA: {
        // RET
        GBRT_COUNT_NATIVE(784);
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
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5BAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAD: L_5BAD: {
        // LD H,A
        GBRT_COUNT_NATIVE(785);
        ctx->h = ctx->a;
        ctx->pc = 0x5BAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAE: L_5BAE: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB0: L_5BB0: {
        // LD L,A
        GBRT_COUNT_NATIVE(785);
        ctx->l = ctx->a;
        ctx->pc = 0x5BB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB1: L_5BB1: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5BB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB3: L_5BB3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB4: L_5BB4: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5BB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB6: L_5BB6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB7: L_5BB7: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB9: L_5BB9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBA: L_5BBA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5BBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBC: L_5BBC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBD: L_5BBD: {
        // INC L
        GBRT_COUNT_NATIVE(785);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBE: L_5BBE: {
        // INC L
        GBRT_COUNT_NATIVE(785);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBF: L_5BBF: {
        // INC L
        GBRT_COUNT_NATIVE(785);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC0: L_5BC0: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5BC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC2: L_5BC2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC3: L_5BC3: {
        // INC L
        GBRT_COUNT_NATIVE(785);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x5BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC4: L_5BC4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5BC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC6: L_5BC6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC7: L_5BC7: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC9: L_5BC9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCA: L_5BCA: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5BCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCC: L_5BCC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCD: L_5BCD: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5BCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCF: L_5BCF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD0: L_5BD0: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(785);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x5BD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD2: L_5BD2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD3: L_5BD3: {
        // RET
        GBRT_COUNT_NATIVE(785);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5bb4(gb_context* ctx) { store_object_record_region(ctx); }

// ---------------------------------------------------------------------------
// Region record_patrol_trail_copy_region: bank 0x04, 25 instruction(s) in 1 routine(s):
//   record_patrol_trail_copy     0x78D0-0x78F6  reconstructed
// ---------------------------------------------------------------------------
void func_04_78d0(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }
static void record_patrol_trail_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78D0: L_78D0: {
        // LD DE,0xD5FD
        GBRT_COUNT_NATIVE(786);
        ctx->de = 0xD5FD;
        ctx->pc = 0x78D3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D3: L_78D3: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(786);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x78D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D6: L_78D6: {
        // ADD A,A
        GBRT_COUNT_NATIVE(786);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x78D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D7: L_78D7: {
        // ADD A,A
        GBRT_COUNT_NATIVE(786);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x78D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D8: L_78D8: {
        // ADD A,E
        GBRT_COUNT_NATIVE(786);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x78D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78D9: L_78D9: {
        // LD E,A
        GBRT_COUNT_NATIVE(786);
        ctx->e = ctx->a;
        ctx->pc = 0x78DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DA: L_78DA: {
        // LD A,D
        GBRT_COUNT_NATIVE(786);
        ctx->a = ctx->d;
        ctx->pc = 0x78DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DB: L_78DB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(786);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x78DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DD: L_78DD: {
        // LD D,A
        GBRT_COUNT_NATIVE(786);
        ctx->d = ctx->a;
        ctx->pc = 0x78DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78DE: L_78DE: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(786);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x78E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E0: L_78E0: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(786);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x78E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E1: L_78E1: {
        // INC DE
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x78E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E2: L_78E2: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(786);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x78E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E4: L_78E4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(786);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x78E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E5: L_78E5: {
        // INC DE
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x78E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E6: L_78E6: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(786);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x78E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E8: L_78E8: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(786);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x78E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78E9: L_78E9: {
        // INC DE
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x78EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EA: L_78EA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(786);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x78EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78EC: L_78EC: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(786);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x78ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78ED: L_78ED: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(786);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x78F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F0: L_78F0: {
        // INC A
        GBRT_COUNT_NATIVE(786);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x78F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F1: L_78F1: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(786);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x78F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F3: L_78F3: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(786);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x78F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78F6: L_78F6: {
        // RET
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_78d6(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }
void func_04_78d7(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }
void func_04_78d8(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }
void func_04_78e2(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }
void func_04_78ea(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }
void func_04_78f0(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }
void func_04_78f6(gb_context* ctx) { record_patrol_trail_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region set_patrol_position_copy_region: bank 0x04, 32 instruction(s) in 1 routine(s):
//   set_patrol_position_copy     0x78F7-0x792F  reconstructed
// ---------------------------------------------------------------------------
void func_04_78f7(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
static void set_patrol_position_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x78F7: L_78F7: {
        // LD DE,0x57A7
        GBRT_COUNT_NATIVE(787);
        ctx->de = 0x57A7;
        ctx->pc = 0x78FA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FA: L_78FA: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x78FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FD: L_78FD: {
        // LD L,A
        GBRT_COUNT_NATIVE(787);
        ctx->l = ctx->a;
        ctx->pc = 0x78FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x78FE: L_78FE: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(787);
        ctx->h = 0x00;
        ctx->pc = 0x7900;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7900: L_7900: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(787);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x7901;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7901: L_7901: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(787);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7902;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7902: L_7902: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7903;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7903: L_7903: {
        // XOR A
        GBRT_COUNT_NATIVE(787);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7904;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7904: L_7904: {
        // LD B,A
        GBRT_COUNT_NATIVE(787);
        ctx->b = ctx->a;
        ctx->pc = 0x7905;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7905: L_7905: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(787);
        ctx->c = 0x00;
        ctx->pc = 0x7907;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7907: L_7907: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(787);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7909;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7909: L_7909: {
        // JR Z,2
        GBRT_COUNT_NATIVE(787);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x790D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[787] && gb_rom_bank_of(ctx, 0x790D) == 0x04) goto L_790D;
            return;
        }
        gbrt_timed_jump(ctx, 0x790B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790B: L_790B: {
        // LD C,0xFF
        GBRT_COUNT_NATIVE(787);
        ctx->c = 0xFF;
        ctx->pc = 0x790D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x790D: L_790D: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x7910;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7910: L_7910: {
        // ADD A,B
        GBRT_COUNT_NATIVE(787);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x7911;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7911: L_7911: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(787);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7913;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7913: L_7913: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x7916;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7916: L_7916: {
        // ADC A,C
        GBRT_COUNT_NATIVE(787);
        gb_adc8(ctx, ctx->c);
        ctx->pc = 0x7917;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7917: L_7917: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(787);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7919;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7919: L_7919: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x791A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791A: L_791A: {
        // LD B,A
        GBRT_COUNT_NATIVE(787);
        ctx->b = ctx->a;
        ctx->pc = 0x791B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791B: L_791B: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(787);
        ctx->c = 0x00;
        ctx->pc = 0x791D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791D: L_791D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(787);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x791F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x791F: L_791F: {
        // JR Z,2
        GBRT_COUNT_NATIVE(787);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7923, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[787] && gb_rom_bank_of(ctx, 0x7923) == 0x04) goto L_7923;
            return;
        }
        gbrt_timed_jump(ctx, 0x7921, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7921: L_7921: {
        // LD C,0xFF
        GBRT_COUNT_NATIVE(787);
        ctx->c = 0xFF;
        ctx->pc = 0x7923;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7923: L_7923: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x7926;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7926: L_7926: {
        // ADD A,B
        GBRT_COUNT_NATIVE(787);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x7927;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7927: L_7927: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(787);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x7929;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7929: L_7929: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x792C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792C: L_792C: {
        // ADC A,C
        GBRT_COUNT_NATIVE(787);
        gb_adc8(ctx, ctx->c);
        ctx->pc = 0x792D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792D: L_792D: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(787);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x792F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x792F: L_792F: {
        // RET
        GBRT_COUNT_NATIVE(787);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_78fa(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_78fe(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7900(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7902(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7903(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7905(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7907(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7909(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_790b(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_790d(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7921(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7923(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_7926(gb_context* ctx) { set_patrol_position_copy_region(ctx); }
void func_04_792f(gb_context* ctx) { set_patrol_position_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region patrol_speed_copy_region: bank 0x04, 42 instruction(s) in 1 routine(s):
//   patrol_speed_copy            0x7ADB-0x7B2F  reconstructed
// ---------------------------------------------------------------------------
void func_04_7adb(gb_context* ctx) { patrol_speed_copy_region(ctx); }
static void patrol_speed_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7ADB: L_7ADB: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x7ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ADD: L_7ADD: {
        // AND 0x20
        GBRT_COUNT_NATIVE(788);
        gb_and8(ctx, 0x20);
        ctx->pc = 0x7ADF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ADF: L_7ADF: {
        // JR Z,23
        GBRT_COUNT_NATIVE(788);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7AF8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[788] && gb_rom_bank_of(ctx, 0x7AF8) == 0x04) goto L_7AF8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7AE1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE1: L_7AE1: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x7AE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE4: L_7AE4: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(788);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x7AE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE6: L_7AE6: {
        // SWAP A
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x7AE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AE8: L_7AE8: {
        // CP 0x02
        GBRT_COUNT_NATIVE(788);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7AEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEA: L_7AEA: {
        // JR C,12
        GBRT_COUNT_NATIVE(788);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7AF8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[788] && gb_rom_bank_of(ctx, 0x7AF8) == 0x04) goto L_7AF8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7AEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEC: L_7AEC: {
        // INC A
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7AED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AED: L_7AED: {
        // CPL
        GBRT_COUNT_NATIVE(788);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7AEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEE: L_7AEE: {
        // INC A
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7AEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AEF: L_7AEF: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x7AF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF2: L_7AF2: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(788);
        ctx->a = 0xFF;
        ctx->pc = 0x7AF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF4: L_7AF4: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x7AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AF7: L_7AF7: {
        // RET
        GBRT_COUNT_NATIVE(788);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7AF8: L_7AF8: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(788);
        ctx->a = 0xFE;
        ctx->pc = 0x7AFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFA: L_7AFA: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x7AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFD: L_7AFD: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(788);
        ctx->a = 0xFF;
        ctx->pc = 0x7AFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7AFF: L_7AFF: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x7B02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B02: L_7B02: {
        // RET
        GBRT_COUNT_NATIVE(788);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7B03: L_7B03: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x7B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B05: L_7B05: {
        // AND 0x10
        GBRT_COUNT_NATIVE(788);
        gb_and8(ctx, 0x10);
        ctx->pc = 0x7B07;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B07: L_7B07: {
        // JR Z,20
        GBRT_COUNT_NATIVE(788);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[788] && gb_rom_bank_of(ctx, 0x7B1D) == 0x04) goto L_7B1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B09, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B09: L_7B09: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x7B0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B0C: L_7B0C: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(788);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x7B0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B0E: L_7B0E: {
        // SWAP A
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x7B10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B10: L_7B10: {
        // CP 0x02
        GBRT_COUNT_NATIVE(788);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7B12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B12: L_7B12: {
        // JR C,9
        GBRT_COUNT_NATIVE(788);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7B1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[788] && gb_rom_bank_of(ctx, 0x7B1D) == 0x04) goto L_7B1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B14: L_7B14: {
        // INC A
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7B15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B15: L_7B15: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x7B18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B18: L_7B18: {
        // SUB A
        GBRT_COUNT_NATIVE(788);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x7B19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B19: L_7B19: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x7B1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B1C: L_7B1C: {
        // RET
        GBRT_COUNT_NATIVE(788);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7B1D: L_7B1D: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(788);
        ctx->a = 0x02;
        ctx->pc = 0x7B1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B1F: L_7B1F: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x7B22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B22: L_7B22: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(788);
        ctx->a = 0x00;
        ctx->pc = 0x7B24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B24: L_7B24: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(788);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x7B27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B27: L_7B27: {
        // RET
        GBRT_COUNT_NATIVE(788);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7B28: L_7B28: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x7B2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2B: L_7B2B: {
        // OR A
        GBRT_COUNT_NATIVE(788);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x7B2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2C: L_7B2C: {
        // JR Z,-43
        GBRT_COUNT_NATIVE(788);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B03, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[788] && gb_rom_bank_of(ctx, 0x7B03) == 0x04) goto L_7B03;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B2E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B2E: L_7B2E: {
        // JR -85
        GBRT_COUNT_NATIVE(788);
        gbrt_timed_jump(ctx, 0x7ADB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[788] && gb_rom_bank_of(ctx, 0x7ADB) == 0x04) goto L_7ADB;
        return;
    }
    }
}
void func_04_7adf(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7aea(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7af8(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7afa(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b02(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b03(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b07(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b09(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b12(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b14(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b1d(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b22(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b24(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b28(gb_context* ctx) { patrol_speed_copy_region(ctx); }
void func_04_7b2e(gb_context* ctx) { patrol_speed_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region choose_patrol_height_copy_region: bank 0x04, 31 instruction(s) in 1 routine(s):
//   choose_patrol_height_copy    0x7B30-0x7B6D  reconstructed
// ---------------------------------------------------------------------------
void func_04_7b30(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }
static void choose_patrol_height_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7B30: L_7B30: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(789);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x7B33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B33: L_7B33: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(789);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7B35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B35: L_7B35: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(789);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B4D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[789] && gb_rom_bank_of(ctx, 0x7B4D) == 0x04) goto L_7B4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B37: L_7B37: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(789);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x7B3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3A: L_7B3A: {
        // LD L,A
        GBRT_COUNT_NATIVE(789);
        ctx->l = ctx->a;
        ctx->pc = 0x7B3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3B: L_7B3B: {
        // LD A,(0xDCE1)
        GBRT_COUNT_NATIVE(789);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x7B3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3E: L_7B3E: {
        // OR L
        GBRT_COUNT_NATIVE(789);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x7B3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B3F: L_7B3F: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(789);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B4D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[789] && gb_rom_bank_of(ctx, 0x7B4D) == 0x04) goto L_7B4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B41, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B41: L_7B41: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(789);
        ctx->a = 0xFF;
        ctx->pc = 0x7B43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B43: L_7B43: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x7B46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B46: L_7B46: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(789);
        ctx->a = 0xFF;
        ctx->pc = 0x7B48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B48: L_7B48: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x7B4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B4B: L_7B4B: {
        // JR 32
        GBRT_COUNT_NATIVE(789);
        gbrt_timed_jump(ctx, 0x7B6D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[789] && gb_rom_bank_of(ctx, 0x7B6D) == 0x04) goto L_7B6D;
        return;
    }
    case 0x7B4D: L_7B4D: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(789);
        gbrt_timed_call(ctx, 0x1497, 0x7B50);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x7B50: L_7B50: {
        // AND 0x03
        GBRT_COUNT_NATIVE(789);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x7B52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B52: L_7B52: {
        // LD C,A
        GBRT_COUNT_NATIVE(789);
        ctx->c = ctx->a;
        ctx->pc = 0x7B53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B53: L_7B53: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(789);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x7B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B56: L_7B56: {
        // CP 0x02
        GBRT_COUNT_NATIVE(789);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x7B58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B58: L_7B58: {
        // JR Z,2
        GBRT_COUNT_NATIVE(789);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7B5C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[789] && gb_rom_bank_of(ctx, 0x7B5C) == 0x04) goto L_7B5C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7B5A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5A: L_7B5A: {
        // RES 1,C
        GBRT_COUNT_NATIVE(789);
        ctx->c &= static_cast<u8>(~0x02);
        ctx->pc = 0x7B5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5C: L_7B5C: {
        // LD A,C
        GBRT_COUNT_NATIVE(789);
        ctx->a = ctx->c;
        ctx->pc = 0x7B5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5D: L_7B5D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(789);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7B5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5E: L_7B5E: {
        // LD C,A
        GBRT_COUNT_NATIVE(789);
        ctx->c = ctx->a;
        ctx->pc = 0x7B5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B5F: L_7B5F: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(789);
        ctx->b = 0x00;
        ctx->pc = 0x7B61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B61: L_7B61: {
        // LD HL,0x5B6E
        GBRT_COUNT_NATIVE(789);
        ctx->hl = 0x5B6E;
        ctx->pc = 0x7B64;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B64: L_7B64: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(789);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x7B65;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B65: L_7B65: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(789);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B66: L_7B66: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x7B69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B69: L_7B69: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(789);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6A: L_7B6A: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x7B6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B6D: L_7B6D: {
        // RET
        GBRT_COUNT_NATIVE(789);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7b35(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }
void func_04_7b4d(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }
void func_04_7b5c(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }
void func_04_7b5d(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }
void func_04_7b5e(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }
void func_04_7b69(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }
void func_04_7b6d(gb_context* ctx) { choose_patrol_height_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region load_object_record_copy_region: bank 0x04, 35 instruction(s) in 1 routine(s):
//   load_object_record_copy      0x7B76-0x7BAA  exact
// ---------------------------------------------------------------------------
void func_04_7b76(gb_context* ctx) { load_object_record_copy_region(ctx); }
static void load_object_record_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7B76: L_7B76: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B78: L_7B78: {
        // LD H,A
        GBRT_COUNT_NATIVE(790);
        ctx->h = ctx->a;
        ctx->pc = 0x7B79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B79: L_7B79: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7B: L_7B7B: {
        // LD L,A
        GBRT_COUNT_NATIVE(790);
        ctx->l = ctx->a;
        ctx->pc = 0x7B7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7C: L_7B7C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7D: L_7B7D: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x7B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B7F: L_7B7F: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x7B81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B81: L_7B81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B82: L_7B82: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x7B84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B84: L_7B84: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x7B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B86: L_7B86: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B87: L_7B87: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7B89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B89: L_7B89: {
        // LDH (0xFFE2),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFE2, ctx->a, 12);
        ctx->pc = 0x7B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B8B: L_7B8B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B8C: L_7B8C: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B8E: L_7B8E: {
        // LDH (0xFFE3),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFE3, ctx->a, 12);
        ctx->pc = 0x7B90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B90: L_7B90: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B91: L_7B91: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x7B93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B93: L_7B93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B94: L_7B94: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x7B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B96: L_7B96: {
        // INC L
        GBRT_COUNT_NATIVE(790);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x7B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B97: L_7B97: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B98: L_7B98: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7B9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B9A: L_7B9A: {
        // INC L
        GBRT_COUNT_NATIVE(790);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x7B9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B9B: L_7B9B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B9C: L_7B9C: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7B9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B9E: L_7B9E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7B9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7B9F: L_7B9F: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7BA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA1: L_7BA1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA2: L_7BA2: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7BA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA4: L_7BA4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA5: L_7BA5: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7BA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA7: L_7BA7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7BA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BA8: L_7BA8: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7BAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BAA: L_7BAA: {
        // RET
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7ba1(gb_context* ctx) { load_object_record_copy_region(ctx); }
void func_04_7ba4(gb_context* ctx) { load_object_record_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region store_object_record_copy_region: bank 0x04, 29 instruction(s) in 1 routine(s):
//   store_object_record_copy     0x7BAB-0x7BD3  exact
// ---------------------------------------------------------------------------
void func_04_7bab(gb_context* ctx) { store_object_record_copy_region(ctx); }
static void store_object_record_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7BAB: L_7BAB: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7BAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BAD: L_7BAD: {
        // LD H,A
        GBRT_COUNT_NATIVE(791);
        ctx->h = ctx->a;
        ctx->pc = 0x7BAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BAE: L_7BAE: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB0: L_7BB0: {
        // LD L,A
        GBRT_COUNT_NATIVE(791);
        ctx->l = ctx->a;
        ctx->pc = 0x7BB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB1: L_7BB1: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7BB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB3: L_7BB3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB4: L_7BB4: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7BB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB6: L_7BB6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB7: L_7BB7: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BB9: L_7BB9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BBA: L_7BBA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7BBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BBC: L_7BBC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BBD: L_7BBD: {
        // INC L
        GBRT_COUNT_NATIVE(791);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x7BBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BBE: L_7BBE: {
        // INC L
        GBRT_COUNT_NATIVE(791);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x7BBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BBF: L_7BBF: {
        // INC L
        GBRT_COUNT_NATIVE(791);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x7BC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC0: L_7BC0: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x7BC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC2: L_7BC2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC3: L_7BC3: {
        // INC L
        GBRT_COUNT_NATIVE(791);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x7BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC4: L_7BC4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7BC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC6: L_7BC6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC7: L_7BC7: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BC9: L_7BC9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BCA: L_7BCA: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7BCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BCC: L_7BCC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BCD: L_7BCD: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7BCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BCF: L_7BCF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD0: L_7BD0: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x7BD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD2: L_7BD2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7BD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BD3: L_7BD3: {
        // RET
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7bb9(gb_context* ctx) { store_object_record_copy_region(ctx); }
void func_04_7bbd(gb_context* ctx) { store_object_record_copy_region(ctx); }
void func_04_7bc2(gb_context* ctx) { store_object_record_copy_region(ctx); }
void func_04_7bc9(gb_context* ctx) { store_object_record_copy_region(ctx); }
void func_04_7bca(gb_context* ctx) { store_object_record_copy_region(ctx); }
void func_04_7bd0(gb_context* ctx) { store_object_record_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region wake_on_first_record_near_copy_region: bank 0x04, 45 instruction(s) in 1 routine(s):
//   wake_on_first_record_near_copy 0x7C78-0x7CCA  reconstructed
// ---------------------------------------------------------------------------
void func_04_7c78(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
static void wake_on_first_record_near_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7C78: L_7C78: {
        // LD DE,0xDD42
        GBRT_COUNT_NATIVE(792);
        ctx->de = 0xDD42;
        ctx->pc = 0x7C7B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C7B: L_7C7B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(792);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C7C: L_7C7C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x7C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C7E: L_7C7E: {
        // INC E
        GBRT_COUNT_NATIVE(792);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7C7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C7F: L_7C7F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(792);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C80: L_7C80: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x7C82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C82: L_7C82: {
        // INC E
        GBRT_COUNT_NATIVE(792);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7C83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C83: L_7C83: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(792);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C84: L_7C84: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C86: L_7C86: {
        // INC E
        GBRT_COUNT_NATIVE(792);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x7C87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C87: L_7C87: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(792);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C88: L_7C88: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7C8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C8A: L_7C8A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C8C: L_7C8C: {
        // ADD A,0x1E
        GBRT_COUNT_NATIVE(792);
        gb_add8(ctx, 0x1E);
        ctx->pc = 0x7C8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C8E: L_7C8E: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x7C90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C90: L_7C90: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C92: L_7C92: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(792);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C94: L_7C94: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x7C96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C96: L_7C96: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C98: L_7C98: {
        // ADD A,0xE2
        GBRT_COUNT_NATIVE(792);
        gb_add8(ctx, 0xE2);
        ctx->pc = 0x7C9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C9A: L_7C9A: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x7C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C9C: L_7C9C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C9E: L_7C9E: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(792);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x7CA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA0: L_7CA0: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x7CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA2: L_7CA2: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA4: L_7CA4: {
        // ADD A,0x28
        GBRT_COUNT_NATIVE(792);
        gb_add8(ctx, 0x28);
        ctx->pc = 0x7CA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA6: L_7CA6: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x7CA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CA8: L_7CA8: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7CAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CAA: L_7CAA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(792);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7CAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CAC: L_7CAC: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x7CAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CAE: L_7CAE: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7CB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB0: L_7CB0: {
        // ADD A,0xEC
        GBRT_COUNT_NATIVE(792);
        gb_add8(ctx, 0xEC);
        ctx->pc = 0x7CB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB2: L_7CB2: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7CB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB4: L_7CB4: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(792);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB6: L_7CB6: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(792);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x7CB8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CB8: L_7CB8: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7CBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CBA: L_7CBA: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(792);
        gbrt_timed_call(ctx, 0x1A71, 0x7CBD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x7CBD: L_7CBD: {
        // AND A
        GBRT_COUNT_NATIVE(792);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7CBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CBE: L_7CBE: {
        // JR Z,10
        GBRT_COUNT_NATIVE(792);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7CCA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[792] && gb_rom_bank_of(ctx, 0x7CCA) == 0x04) goto L_7CCA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CC0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC0: L_7CC0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(792);
        ctx->a = 0x01;
        ctx->pc = 0x7CC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC2: L_7CC2: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC4: L_7CC4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(792);
        ctx->a = 0x01;
        ctx->pc = 0x7CC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC6: L_7CC6: {
        // LD (0xDEF3),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xDEF3, ctx->a, 16);
        ctx->pc = 0x7CC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CC9: L_7CC9: {
        // RET
        GBRT_COUNT_NATIVE(792);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7CCA: L_7CCA: {
        // RET
        GBRT_COUNT_NATIVE(792);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7c7c(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7caa(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cb0(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cb2(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cb4(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cb6(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cba(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cc0(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cc2(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cc4(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }
void func_04_7cca(gb_context* ctx) { wake_on_first_record_near_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region accumulate_step_speed_copy_region: bank 0x04, 19 instruction(s) in 1 routine(s):
//   accumulate_step_speed_copy   0x7CCB-0x7CE9  reconstructed
// ---------------------------------------------------------------------------
void func_04_7ccb(gb_context* ctx) { accumulate_step_speed_copy_region(ctx); }
static void accumulate_step_speed_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7CCB: L_7CCB: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(793);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CCD: L_7CCD: {
        // ADD A,B
        GBRT_COUNT_NATIVE(793);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x7CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CCE: L_7CCE: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(793);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7CD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD0: L_7CD0: {
        // CP 0x10
        GBRT_COUNT_NATIVE(793);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x7CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD2: L_7CD2: {
        // JR C,9
        GBRT_COUNT_NATIVE(793);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7CDD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[793] && gb_rom_bank_of(ctx, 0x7CDD) == 0x04) goto L_7CDD;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CD4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD4: L_7CD4: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(793);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x7CD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD6: L_7CD6: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(793);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CD8: L_7CD8: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(793);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CDA: L_7CDA: {
        // INC A
        GBRT_COUNT_NATIVE(793);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7CDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CDB: L_7CDB: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(793);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CDD: L_7CDD: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(793);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7CDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CDF: L_7CDF: {
        // INC A
        GBRT_COUNT_NATIVE(793);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7CE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE0: L_7CE0: {
        // LD C,A
        GBRT_COUNT_NATIVE(793);
        ctx->c = ctx->a;
        ctx->pc = 0x7CE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE1: L_7CE1: {
        // CP 0x08
        GBRT_COUNT_NATIVE(793);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x7CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE3: L_7CE3: {
        // RET C
        GBRT_COUNT_NATIVE(793);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7CE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE4: L_7CE4: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(793);
        ctx->a = 0x08;
        ctx->pc = 0x7CE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE6: L_7CE6: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(793);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE8: L_7CE8: {
        // LD C,A
        GBRT_COUNT_NATIVE(793);
        ctx->c = ctx->a;
        ctx->pc = 0x7CE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CE9: L_7CE9: {
        // RET
        GBRT_COUNT_NATIVE(793);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7ccd(gb_context* ctx) { accumulate_step_speed_copy_region(ctx); }
void func_04_7cdd(gb_context* ctx) { accumulate_step_speed_copy_region(ctx); }
void func_04_7cdf(gb_context* ctx) { accumulate_step_speed_copy_region(ctx); }
void func_04_7ce1(gb_context* ctx) { accumulate_step_speed_copy_region(ctx); }
void func_04_7ce9(gb_context* ctx) { accumulate_step_speed_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region encounter_walkers_copy_region: bank 0x04, 33 instruction(s) in 1 routine(s):
//   encounter_walkers_copy       0x7CEA-0x7D38  reconstructed
// ---------------------------------------------------------------------------
void func_04_7cea(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
static void encounter_walkers_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7CEA: L_7CEA: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x3416, 0x7CED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7CED: L_7CED: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x5B76, 0x7CF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7CF0: L_7CF0: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(794);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CF2: L_7CF2: {
        // AND A
        GBRT_COUNT_NATIVE(794);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7CF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CF3: L_7CF3: {
        // JR Z,37
        GBRT_COUNT_NATIVE(794);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[794] && gb_rom_bank_of(ctx, 0x7D1A) == 0x04) goto L_7D1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7CF5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CF5: L_7CF5: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(794);
        ctx->de = 0x0002;
        ctx->pc = 0x7CF8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CF8: L_7CF8: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x2F46, 0x7CFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7CFB: L_7CFB: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x5BAB, 0x7CFE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7CFE: L_7CFE: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x3457, 0x7D01);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7D01: L_7D01: {
        // RET
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7D02: L_7D02: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x3416, 0x7D05);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7D05: L_7D05: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x5B76, 0x7D08);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7D08: L_7D08: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(794);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D0A: L_7D0A: {
        // AND A
        GBRT_COUNT_NATIVE(794);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7D0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D0B: L_7D0B: {
        // JR Z,13
        GBRT_COUNT_NATIVE(794);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[794] && gb_rom_bank_of(ctx, 0x7D1A) == 0x04) goto L_7D1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D0D: L_7D0D: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(794);
        ctx->de = 0xFFFF;
        ctx->pc = 0x7D10;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D10: L_7D10: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x2F46, 0x7D13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7D13: L_7D13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x5BAB, 0x7D16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7D16: L_7D16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x3457, 0x7D19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7D19: L_7D19: {
        // RET
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7D1A: L_7D1A: {
        // CALL 0x5D64
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x5D64, 0x7D1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[804] && gb_rom_bank_of(ctx, 0x5D64) == 0x04) return func_04_5d64(ctx);
        return;
    }
    case 0x7D1D: L_7D1D: {
        // JR NC,22
        GBRT_COUNT_NATIVE(794);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7D35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[794] && gb_rom_bank_of(ctx, 0x7D35) == 0x04) goto L_7D35;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D1F: L_7D1F: {
        // LD A,0xA4
        GBRT_COUNT_NATIVE(794);
        ctx->a = 0xA4;
        ctx->pc = 0x7D21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D21: L_7D21: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(794);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D24: L_7D24: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(794);
        ctx->a = 0x60;
        ctx->pc = 0x7D26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D26: L_7D26: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(794);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7D29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D29: L_7D29: {
        // LD HL,0x2E17
        GBRT_COUNT_NATIVE(794);
        ctx->hl = 0x2E17;
        ctx->pc = 0x7D2C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2C: L_7D2C: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x2D56, 0x7D2F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x7D2F: L_7D2F: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(794);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x7D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D31: L_7D31: {
        // OR 0x01
        GBRT_COUNT_NATIVE(794);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x7D33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D33: L_7D33: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(794);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7D35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D35: L_7D35: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x5BAB, 0x7D38);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7D38: L_7D38: {
        // RET
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7cf8(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d02(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d08(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d19(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d1a(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d21(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d26(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d29(gb_context* ctx) { encounter_walkers_copy_region(ctx); }
void func_04_7d35(gb_context* ctx) { encounter_walkers_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region encounter_walker_message_copy_region: bank 0x04, 18 instruction(s) in 1 routine(s):
//   encounter_walker_message_copy 0x7D39-0x7D63  reconstructed
// ---------------------------------------------------------------------------
void func_04_7d39(gb_context* ctx) { encounter_walker_message_copy_region(ctx); }
static void encounter_walker_message_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7D39: L_7D39: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x3416, 0x7D3C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7D3C: L_7D3C: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x5B76, 0x7D3F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7D3F: L_7D3F: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(795);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7D41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D41: L_7D41: {
        // AND A
        GBRT_COUNT_NATIVE(795);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7D42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D42: L_7D42: {
        // JR Z,13
        GBRT_COUNT_NATIVE(795);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[795] && gb_rom_bank_of(ctx, 0x7D51) == 0x04) goto L_7D51;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D44, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D44: L_7D44: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(795);
        ctx->de = 0x0002;
        ctx->pc = 0x7D47;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D47: L_7D47: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x2F46, 0x7D4A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7D4A: L_7D4A: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x5BAB, 0x7D4D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7D4D: L_7D4D: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x3457, 0x7D50);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7D50: L_7D50: {
        // RET
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7D51: L_7D51: {
        // CALL 0x5D64
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x5D64, 0x7D54);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[804] && gb_rom_bank_of(ctx, 0x5D64) == 0x04) return func_04_5d64(ctx);
        return;
    }
    case 0x7D54: L_7D54: {
        // JR NC,10
        GBRT_COUNT_NATIVE(795);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7D60, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[795] && gb_rom_bank_of(ctx, 0x7D60) == 0x04) goto L_7D60;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D56, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D56: L_7D56: {
        // LD A,0xAA
        GBRT_COUNT_NATIVE(795);
        ctx->a = 0xAA;
        ctx->pc = 0x7D58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D58: L_7D58: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(795);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x7D5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D5B: L_7D5B: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(795);
        ctx->a = 0x60;
        ctx->pc = 0x7D5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D5D: L_7D5D: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(795);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x7D60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D60: L_7D60: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x5BAB, 0x7D63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7D63: L_7D63: {
        // RET
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7d47(gb_context* ctx) { encounter_walker_message_copy_region(ctx); }
void func_04_7d51(gb_context* ctx) { encounter_walker_message_copy_region(ctx); }
void func_04_7d60(gb_context* ctx) { encounter_walker_message_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region encounter_test_step_copy_region: bank 0x04, 14 instruction(s) in 1 routine(s):
//   encounter_test_step_copy     0x7D64-0x7D7E  reconstructed
// ---------------------------------------------------------------------------
void func_04_7d64(gb_context* ctx) { encounter_test_step_copy_region(ctx); }
static void encounter_test_step_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7D64: L_7D64: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(796);
        ctx->de = 0x0001;
        ctx->pc = 0x7D67;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D67: L_7D67: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x2F46, 0x7D6A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7D6A: L_7D6A: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x5DF3, 0x7D6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[805] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x7D6D: L_7D6D: {
        // LD A,E
        GBRT_COUNT_NATIVE(796);
        ctx->a = ctx->e;
        ctx->pc = 0x7D6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D6E: L_7D6E: {
        // CP 0x14
        GBRT_COUNT_NATIVE(796);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x7D70;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D70: L_7D70: {
        // JR NC,11
        GBRT_COUNT_NATIVE(796);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7D7D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[796] && gb_rom_bank_of(ctx, 0x7D7D) == 0x04) goto L_7D7D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D72: L_7D72: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(796);
        ctx->a = 0x01;
        ctx->pc = 0x7D74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D74: L_7D74: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(796);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7D76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D76: L_7D76: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(796);
        ctx->a = 0x01;
        ctx->pc = 0x7D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D78: L_7D78: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x5E0F, 0x7D7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[806] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x7D7B: L_7D7B: {
        // SCF
        GBRT_COUNT_NATIVE(796);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x7D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D7C: L_7D7C: {
        // RET
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7D7D: L_7D7D: {
        // AND A
        GBRT_COUNT_NATIVE(796);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7D7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D7E: L_7D7E: {
        // RET
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7d67(gb_context* ctx) { encounter_test_step_copy_region(ctx); }
void func_04_7d6e(gb_context* ctx) { encounter_test_step_copy_region(ctx); }
void func_04_7d7d(gb_context* ctx) { encounter_test_step_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_frame_handler_copy_region: bank 0x04, 14 instruction(s) in 1 routine(s):
//   scene_frame_handler_copy     0x7D7F-0x7D9F  reconstructed
// ---------------------------------------------------------------------------
void func_04_7d7f(gb_context* ctx) { scene_frame_handler_copy_region(ctx); }
static void scene_frame_handler_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7D7F: L_7D7F: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x5B76, 0x7D82);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7D82: L_7D82: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(797);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D84: L_7D84: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(797);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x7D86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D86: L_7D86: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(797);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D94, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[797] && gb_rom_bank_of(ctx, 0x7D94) == 0x04) goto L_7D94;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D88: L_7D88: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(797);
        ctx->a = 0x01;
        ctx->pc = 0x7D8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D8A: L_7D8A: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x5E0F, 0x7D8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[806] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x7D8D: L_7D8D: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x5BAB, 0x7D90);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7D90: L_7D90: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x3457, 0x7D93);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7D93: L_7D93: {
        // RET
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7D94: L_7D94: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(797);
        ctx->a = 0x02;
        ctx->pc = 0x7D96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D96: L_7D96: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x5E0F, 0x7D99);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[806] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x7D99: L_7D99: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x5BAB, 0x7D9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7D9C: L_7D9C: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x3457, 0x7D9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7D9F: L_7D9F: {
        // RET
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7d94(gb_context* ctx) { scene_frame_handler_copy_region(ctx); }
void func_04_7d9c(gb_context* ctx) { scene_frame_handler_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region idle_animation_handler_copy_region: bank 0x04, 44 instruction(s) in 1 routine(s):
//   idle_animation_handler_copy  0x7DA0-0x7DF2  reconstructed
// ---------------------------------------------------------------------------
void func_04_7da0(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
static void idle_animation_handler_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7DA0: L_7DA0: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x5B76, 0x7DA3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7DA3: L_7DA3: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x423C, 0x7DA6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7DA6: L_7DA6: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7DA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DA8: L_7DA8: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(798);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7DAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DAA: L_7DAA: {
        // LD L,A
        GBRT_COUNT_NATIVE(798);
        ctx->l = ctx->a;
        ctx->pc = 0x7DAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DAB: L_7DAB: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DAD: L_7DAD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(798);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7DAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DAF: L_7DAF: {
        // LD H,A
        GBRT_COUNT_NATIVE(798);
        ctx->h = ctx->a;
        ctx->pc = 0x7DB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DB0: L_7DB0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7DB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DB2: L_7DB2: {
        // AND A
        GBRT_COUNT_NATIVE(798);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7DB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DB3: L_7DB3: {
        // JR Z,36
        GBRT_COUNT_NATIVE(798);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7DD9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x7DD9) == 0x04) goto L_7DD9;
            return;
        }
        gbrt_timed_jump(ctx, 0x7DB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DB5: L_7DB5: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DB7: L_7DB7: {
        // INC A
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7DB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DB8: L_7DB8: {
        // CP 0x18
        GBRT_COUNT_NATIVE(798);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x7DBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DBA: L_7DBA: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(798);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7DCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x7DCC) == 0x04) goto L_7DCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x7DBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DBC: L_7DBC: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(798);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x7DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DBE: L_7DBE: {
        // XOR A
        GBRT_COUNT_NATIVE(798);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7DBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DBF: L_7DBF: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7DC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DC1: L_7DC1: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x1497, 0x7DC4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x7DC4: L_7DC4: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(798);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x7DC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DC6: L_7DC6: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(798);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x7DC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DC8: L_7DC8: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DCA: L_7DCA: {
        // JR 32
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_jump(ctx, 0x7DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[798] && gb_rom_bank_of(ctx, 0x7DEC) == 0x04) goto L_7DEC;
        return;
    }
    case 0x7DCC: L_7DCC: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7DCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DCE: L_7DCE: {
        // AND 0xF8
        GBRT_COUNT_NATIVE(798);
        gb_and8(ctx, 0xF8);
        ctx->pc = 0x7DD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DD0: L_7DD0: {
        // SRL A
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x7DD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DD2: L_7DD2: {
        // SRL A
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x7DD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DD4: L_7DD4: {
        // SRL A
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x7DD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DD6: L_7DD6: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(798);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DD7: L_7DD7: {
        // JR 19
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_jump(ctx, 0x7DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[798] && gb_rom_bank_of(ctx, 0x7DEC) == 0x04) goto L_7DEC;
        return;
    }
    case 0x7DD9: L_7DD9: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(798);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x7DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DDB: L_7DDB: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x7DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DDD: L_7DDD: {
        // AND A
        GBRT_COUNT_NATIVE(798);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7DDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DDE: L_7DDE: {
        // JR Z,5
        GBRT_COUNT_NATIVE(798);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7DE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x7DE5) == 0x04) goto L_7DE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x7DE0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DE0: L_7DE0: {
        // DEC A
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7DE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DE1: L_7DE1: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7DE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DE3: L_7DE3: {
        // JR 7
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_jump(ctx, 0x7DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[798] && gb_rom_bank_of(ctx, 0x7DEC) == 0x04) goto L_7DEC;
        return;
    }
    case 0x7DE5: L_7DE5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(798);
        ctx->a = 0x01;
        ctx->pc = 0x7DE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DE7: L_7DE7: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DE9: L_7DE9: {
        // XOR A
        GBRT_COUNT_NATIVE(798);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7DEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DEA: L_7DEA: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7DEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DEC: L_7DEC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x5BAB, 0x7DEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7DEF: L_7DEF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x3457, 0x7DF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7DF2: L_7DF2: {
        // RET
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7daf(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7db0(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7dca(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7dcc(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7dce(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7dd7(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7dd9(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7de0(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7de1(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7de5(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7dea(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }
void func_04_7dec(gb_context* ctx) { idle_animation_handler_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region distance_to_player_x_copy_region: bank 0x04, 21 instruction(s) in 1 routine(s):
//   distance_to_player_x_copy    0x7DF3-0x7E0E  reconstructed
// ---------------------------------------------------------------------------
void func_04_7df3(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
static void distance_to_player_x_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7DF3: L_7DF3: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(799);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DF5: L_7DF5: {
        // LD D,A
        GBRT_COUNT_NATIVE(799);
        ctx->d = ctx->a;
        ctx->pc = 0x7DF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DF6: L_7DF6: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(799);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7DF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DF8: L_7DF8: {
        // LD E,A
        GBRT_COUNT_NATIVE(799);
        ctx->e = ctx->a;
        ctx->pc = 0x7DF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DF9: L_7DF9: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(799);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DFB: L_7DFB: {
        // SUB E
        GBRT_COUNT_NATIVE(799);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x7DFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DFC: L_7DFC: {
        // LD E,A
        GBRT_COUNT_NATIVE(799);
        ctx->e = ctx->a;
        ctx->pc = 0x7DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DFD: L_7DFD: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(799);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7DFF: L_7DFF: {
        // SBC A,D
        GBRT_COUNT_NATIVE(799);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x7E00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E00: L_7E00: {
        // LD D,A
        GBRT_COUNT_NATIVE(799);
        ctx->d = ctx->a;
        ctx->pc = 0x7E01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E01: L_7E01: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(799);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E03: L_7E03: {
        // PUSH AF
        GBRT_COUNT_NATIVE(799);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E04: L_7E04: {
        // JP Z,0x5E0D
        GBRT_COUNT_NATIVE(799);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E0D, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x7E07, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E07: L_7E07: {
        // CPL
        GBRT_COUNT_NATIVE(799);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7E08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E08: L_7E08: {
        // LD D,A
        GBRT_COUNT_NATIVE(799);
        ctx->d = ctx->a;
        ctx->pc = 0x7E09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E09: L_7E09: {
        // LD A,E
        GBRT_COUNT_NATIVE(799);
        ctx->a = ctx->e;
        ctx->pc = 0x7E0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E0A: L_7E0A: {
        // CPL
        GBRT_COUNT_NATIVE(799);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x7E0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E0B: L_7E0B: {
        // LD E,A
        GBRT_COUNT_NATIVE(799);
        ctx->e = ctx->a;
        ctx->pc = 0x7E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E0C: L_7E0C: {
        // INC DE
        GBRT_COUNT_NATIVE(799);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7E0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E0D: L_7E0D: {
        // POP AF
        GBRT_COUNT_NATIVE(799);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x7E0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E0E: L_7E0E: {
        // RET
        GBRT_COUNT_NATIVE(799);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7df5(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
void func_04_7df6(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
void func_04_7df9(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
void func_04_7e00(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
void func_04_7e01(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
void func_04_7e03(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
void func_04_7e09(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }
void func_04_7e0c(gb_context* ctx) { distance_to_player_x_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region set_script_byte_copy_region: bank 0x04, 9 instruction(s) in 1 routine(s):
//   set_script_byte_copy         0x7E0F-0x7E1A  reconstructed
// ---------------------------------------------------------------------------
void func_04_7e0f(gb_context* ctx) { set_script_byte_copy_region(ctx); }
static void set_script_byte_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7E0F: L_7E0F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(800);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E10: L_7E10: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(800);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E12: L_7E12: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(800);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7E14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E14: L_7E14: {
        // LD L,A
        GBRT_COUNT_NATIVE(800);
        ctx->l = ctx->a;
        ctx->pc = 0x7E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E15: L_7E15: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(800);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E17: L_7E17: {
        // LD H,A
        GBRT_COUNT_NATIVE(800);
        ctx->h = ctx->a;
        ctx->pc = 0x7E18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E18: L_7E18: {
        // POP AF
        GBRT_COUNT_NATIVE(800);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x7E19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E19: L_7E19: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(800);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7E1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E1A: L_7E1A: {
        // RET
        GBRT_COUNT_NATIVE(800);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7e19(gb_context* ctx) { set_script_byte_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region land_object_copy_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   land_object_copy             0x7E1B-0x7E2C  reconstructed
// ---------------------------------------------------------------------------
void func_04_7e1b(gb_context* ctx) { land_object_copy_region(ctx); }
static void land_object_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7E1B: L_7E1B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(801);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E1D: L_7E1D: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(801);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x7E1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E1F: L_7E1F: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(801);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x7E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E21: L_7E21: {
        // XOR A
        GBRT_COUNT_NATIVE(801);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7E22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E22: L_7E22: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(801);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7E24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E24: L_7E24: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(801);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E26: L_7E26: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(801);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E28: L_7E28: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(801);
        ctx->a = 0xFF;
        ctx->pc = 0x7E2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E2A: L_7E2A: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(801);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x7E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E2C: L_7E2C: {
        // RET
        GBRT_COUNT_NATIVE(801);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7e22(gb_context* ctx) { land_object_copy_region(ctx); }
void func_04_7e28(gb_context* ctx) { land_object_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region init_particle_burst_copy_region: bank 0x04, 30 instruction(s) in 1 routine(s):
//   init_particle_burst_copy     0x7E2D-0x7E5C  reconstructed
// ---------------------------------------------------------------------------
void func_04_7e2d(gb_context* ctx) { init_particle_burst_copy_region(ctx); }
static void init_particle_burst_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7E2D: L_7E2D: {
        // LD B,0x0C
        GBRT_COUNT_NATIVE(802);
        ctx->b = 0x0C;
        ctx->pc = 0x7E2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E2F: L_7E2F: {
        // XOR A
        GBRT_COUNT_NATIVE(802);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E30: L_7E30: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(802);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x7E32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E32: L_7E32: {
        // LD HL,0xC1A0
        GBRT_COUNT_NATIVE(802);
        ctx->hl = 0xC1A0;
        ctx->pc = 0x7E35;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E35: L_7E35: {
        // PUSH BC
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x7E36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E36: L_7E36: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(802);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x7E38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E38: L_7E38: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E39: L_7E39: {
        // LD A,0x68
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0x68;
        ctx->pc = 0x7E3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E3B: L_7E3B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E3C: L_7E3C: {
        // XOR A
        GBRT_COUNT_NATIVE(802);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7E3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E3D: L_7E3D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E3E: L_7E3E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E3F: L_7E3F: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x1497, 0x7E42);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x7E42: L_7E42: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(802);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7E44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E44: L_7E44: {
        // ADD A,0x24
        GBRT_COUNT_NATIVE(802);
        gb_add8(ctx, 0x24);
        ctx->pc = 0x7E46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E46: L_7E46: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E47: L_7E47: {
        // LD A,0x9C
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0x9C;
        ctx->pc = 0x7E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E49: L_7E49: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E4A: L_7E4A: {
        // XOR A
        GBRT_COUNT_NATIVE(802);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7E4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E4B: L_7E4B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E4C: L_7E4C: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x1497, 0x7E4F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x7E4F: L_7E4F: {
        // AND 0x07
        GBRT_COUNT_NATIVE(802);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x7E51;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E51: L_7E51: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7E52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E52: L_7E52: {
        // POP BC
        GBRT_COUNT_NATIVE(802);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7E53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E53: L_7E53: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(802);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x7E55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E55: L_7E55: {
        // XOR 0x80
        GBRT_COUNT_NATIVE(802);
        gb_xor8(ctx, 0x80);
        ctx->pc = 0x7E57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E57: L_7E57: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(802);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x7E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E59: L_7E59: {
        // DEC B
        GBRT_COUNT_NATIVE(802);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7E5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E5A: L_7E5A: {
        // JR NZ,-39
        GBRT_COUNT_NATIVE(802);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7E35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[802] && gb_rom_bank_of(ctx, 0x7E35) == 0x04) goto L_7E35;
            return;
        }
        gbrt_timed_jump(ctx, 0x7E5C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E5C: L_7E5C: {
        // RET
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7e2f(gb_context* ctx) { init_particle_burst_copy_region(ctx); }
void func_04_7e35(gb_context* ctx) { init_particle_burst_copy_region(ctx); }
void func_04_7e4f(gb_context* ctx) { init_particle_burst_copy_region(ctx); }
void func_04_7e57(gb_context* ctx) { init_particle_burst_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region periodic_spawn_handler_copy_region: bank 0x04, 38 instruction(s) in 1 routine(s):
//   periodic_spawn_handler_copy  0x7E5D-0x7EAB  reconstructed
// ---------------------------------------------------------------------------
void func_04_7e5d(gb_context* ctx) { periodic_spawn_handler_copy_region(ctx); }
static void periodic_spawn_handler_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7E5D: L_7E5D: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x3416, 0x7E60);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7E60: L_7E60: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x5B76, 0x7E63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7E63: L_7E63: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E65: L_7E65: {
        // AND A
        GBRT_COUNT_NATIVE(803);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7E66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E66: L_7E66: {
        // JR Z,5
        GBRT_COUNT_NATIVE(803);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7E6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[803] && gb_rom_bank_of(ctx, 0x7E6D) == 0x04) goto L_7E6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7E68, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E68: L_7E68: {
        // DEC A
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7E69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E69: L_7E69: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7E6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E6B: L_7E6B: {
        // JR NZ,56
        GBRT_COUNT_NATIVE(803);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7EA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[803] && gb_rom_bank_of(ctx, 0x7EA5) == 0x04) goto L_7EA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x7E6D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E6D: L_7E6D: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7E6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E6F: L_7E6F: {
        // AND A
        GBRT_COUNT_NATIVE(803);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7E70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E70: L_7E70: {
        // JR Z,42
        GBRT_COUNT_NATIVE(803);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7E9C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[803] && gb_rom_bank_of(ctx, 0x7E9C) == 0x04) goto L_7E9C;
            return;
        }
        gbrt_timed_jump(ctx, 0x7E72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E72: L_7E72: {
        // DEC A
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7E73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E73: L_7E73: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7E75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E75: L_7E75: {
        // JR NZ,46
        GBRT_COUNT_NATIVE(803);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7EA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[803] && gb_rom_bank_of(ctx, 0x7EA5) == 0x04) goto L_7EA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x7E77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E77: L_7E77: {
        // LD A,0x32
        GBRT_COUNT_NATIVE(803);
        ctx->a = 0x32;
        ctx->pc = 0x7E79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E79: L_7E79: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7E7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E7B: L_7E7B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7E7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E7D: L_7E7D: {
        // ADD A,0xEE
        GBRT_COUNT_NATIVE(803);
        gb_add8(ctx, 0xEE);
        ctx->pc = 0x7E7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E7F: L_7E7F: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x7E81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E81: L_7E81: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7E83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E83: L_7E83: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(803);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x7E85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E85: L_7E85: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x7E87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E87: L_7E87: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E89: L_7E89: {
        // ADD A,0xF2
        GBRT_COUNT_NATIVE(803);
        gb_add8(ctx, 0xF2);
        ctx->pc = 0x7E8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8B: L_7E8B: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8D: L_7E8D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8F: L_7E8F: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(803);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x7E91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E91: L_7E91: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7E93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E93: L_7E93: {
        // LD HL,0x3832
        GBRT_COUNT_NATIVE(803);
        ctx->hl = 0x3832;
        ctx->pc = 0x7E96;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E96: L_7E96: {
        // RST 08H
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_rst(ctx, 0x0008, 0x7E97);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x7E9C: L_7E9C: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x1497, 0x7E9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x7E9F: L_7E9F: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(803);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7EA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EA1: L_7EA1: {
        // ADD A,0x46
        GBRT_COUNT_NATIVE(803);
        gb_add8(ctx, 0x46);
        ctx->pc = 0x7EA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EA3: L_7EA3: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7EA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EA5: L_7EA5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x5BAB, 0x7EA8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7EA8: L_7EA8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x3457, 0x7EAB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7EAB: L_7EAB: {
        // RET
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_7e6d(gb_context* ctx) { periodic_spawn_handler_copy_region(ctx); }
void func_04_7e6f(gb_context* ctx) { periodic_spawn_handler_copy_region(ctx); }
void func_04_7e9c(gb_context* ctx) { periodic_spawn_handler_copy_region(ctx); }
void func_04_7ea5(gb_context* ctx) { periodic_spawn_handler_copy_region(ctx); }
void func_04_7eab(gb_context* ctx) { periodic_spawn_handler_copy_region(ctx); }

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
        GBRT_COUNT_NATIVE(804);
        ctx->de = 0x0001;
        ctx->pc = 0x5D67;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D67: L_5D67: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(804);
        gbrt_timed_call(ctx, 0x2F46, 0x5D6A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5D6A: L_5D6A: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(804);
        gbrt_timed_call(ctx, 0x5DF3, 0x5D6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[805] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x5D6D: L_5D6D: {
        // LD A,E
        GBRT_COUNT_NATIVE(804);
        ctx->a = ctx->e;
        ctx->pc = 0x5D6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D6E: L_5D6E: {
        // CP 0x14
        GBRT_COUNT_NATIVE(804);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x5D70;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D70: L_5D70: {
        // JR NC,11
        GBRT_COUNT_NATIVE(804);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D7D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[804] && gb_rom_bank_of(ctx, 0x5D7D) == 0x04) goto L_5D7D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D72: L_5D72: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(804);
        ctx->a = 0x01;
        ctx->pc = 0x5D74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D74: L_5D74: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5D76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D76: L_5D76: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(804);
        ctx->a = 0x01;
        ctx->pc = 0x5D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D78: L_5D78: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(804);
        gbrt_timed_call(ctx, 0x5E0F, 0x5D7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[806] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x5D7B: L_5D7B: {
        // SCF
        GBRT_COUNT_NATIVE(804);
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
        GBRT_COUNT_NATIVE(804);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D7D: L_5D7D: {
        // AND A
        GBRT_COUNT_NATIVE(804);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7E: L_5D7E: {
        // RET
        GBRT_COUNT_NATIVE(804);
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
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x5DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF5: L_5DF5: {
        // LD D,A
        GBRT_COUNT_NATIVE(805);
        ctx->d = ctx->a;
        ctx->pc = 0x5DF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF6: L_5DF6: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5DF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF8: L_5DF8: {
        // LD E,A
        GBRT_COUNT_NATIVE(805);
        ctx->e = ctx->a;
        ctx->pc = 0x5DF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF9: L_5DF9: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFB: L_5DFB: {
        // SUB E
        GBRT_COUNT_NATIVE(805);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5DFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFC: L_5DFC: {
        // LD E,A
        GBRT_COUNT_NATIVE(805);
        ctx->e = ctx->a;
        ctx->pc = 0x5DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFD: L_5DFD: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFF: L_5DFF: {
        // SBC A,D
        GBRT_COUNT_NATIVE(805);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5E00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E00: L_5E00: {
        // LD D,A
        GBRT_COUNT_NATIVE(805);
        ctx->d = ctx->a;
        ctx->pc = 0x5E01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E01: L_5E01: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(805);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E03: L_5E03: {
        // PUSH AF
        GBRT_COUNT_NATIVE(805);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E04: L_5E04: {
        // JP Z,0x5E0D
        GBRT_COUNT_NATIVE(805);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E0D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[805] && gb_rom_bank_of(ctx, 0x5E0D) == 0x04) goto L_5E0D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E07, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E07: L_5E07: {
        // CPL
        GBRT_COUNT_NATIVE(805);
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
        GBRT_COUNT_NATIVE(805);
        ctx->d = ctx->a;
        ctx->pc = 0x5E09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E09: L_5E09: {
        // LD A,E
        GBRT_COUNT_NATIVE(805);
        ctx->a = ctx->e;
        ctx->pc = 0x5E0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0A: L_5E0A: {
        // CPL
        GBRT_COUNT_NATIVE(805);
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
        GBRT_COUNT_NATIVE(805);
        ctx->e = ctx->a;
        ctx->pc = 0x5E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0C: L_5E0C: {
        // INC DE
        GBRT_COUNT_NATIVE(805);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0D: L_5E0D: {
        // POP AF
        GBRT_COUNT_NATIVE(805);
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
        GBRT_COUNT_NATIVE(805);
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
        GBRT_COUNT_NATIVE(806);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E10: L_5E10: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(806);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E12: L_5E12: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(806);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5E14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E14: L_5E14: {
        // LD L,A
        GBRT_COUNT_NATIVE(806);
        ctx->l = ctx->a;
        ctx->pc = 0x5E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E15: L_5E15: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(806);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E17: L_5E17: {
        // LD H,A
        GBRT_COUNT_NATIVE(806);
        ctx->h = ctx->a;
        ctx->pc = 0x5E18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E18: L_5E18: {
        // POP AF
        GBRT_COUNT_NATIVE(806);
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
        GBRT_COUNT_NATIVE(806);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1A: L_5E1A: {
        // RET
        GBRT_COUNT_NATIVE(806);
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
        GBRT_COUNT_NATIVE(807);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1D: L_5E1D: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(807);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5E1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1F: L_5E1F: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(807);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E21: L_5E21: {
        // XOR A
        GBRT_COUNT_NATIVE(807);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E22: L_5E22: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(807);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5E24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E24: L_5E24: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(807);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E26: L_5E26: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(807);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E28: L_5E28: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(807);
        ctx->a = 0xFF;
        ctx->pc = 0x5E2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2A: L_5E2A: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(807);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x5E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2C: L_5E2C: {
        // RET
        GBRT_COUNT_NATIVE(807);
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
        GBRT_COUNT_NATIVE(808);
        ctx->b = 0x0C;
        ctx->pc = 0x5E2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2F: L_5E2F: {
        // XOR A
        GBRT_COUNT_NATIVE(808);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E30: L_5E30: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(808);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5E32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E32: L_5E32: {
        // LD HL,0xC1A0
        GBRT_COUNT_NATIVE(808);
        ctx->hl = 0xC1A0;
        ctx->pc = 0x5E35;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E35: L_5E35: {
        // PUSH BC
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5E36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E36: L_5E36: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(808);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5E38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E38: L_5E38: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E39: L_5E39: {
        // LD A,0x68
        GBRT_COUNT_NATIVE(808);
        ctx->a = 0x68;
        ctx->pc = 0x5E3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3B: L_5E3B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3C: L_5E3C: {
        // XOR A
        GBRT_COUNT_NATIVE(808);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3D: L_5E3D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3E: L_5E3E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3F: L_5E3F: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_call(ctx, 0x1497, 0x5E42);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E42: L_5E42: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(808);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5E44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E44: L_5E44: {
        // ADD A,0x24
        GBRT_COUNT_NATIVE(808);
        gb_add8(ctx, 0x24);
        ctx->pc = 0x5E46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E46: L_5E46: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E47: L_5E47: {
        // LD A,0x9C
        GBRT_COUNT_NATIVE(808);
        ctx->a = 0x9C;
        ctx->pc = 0x5E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E49: L_5E49: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4A: L_5E4A: {
        // XOR A
        GBRT_COUNT_NATIVE(808);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4B: L_5E4B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4C: L_5E4C: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_call(ctx, 0x1497, 0x5E4F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E4F: L_5E4F: {
        // AND 0x07
        GBRT_COUNT_NATIVE(808);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x5E51;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E51: L_5E51: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E52: L_5E52: {
        // POP BC
        GBRT_COUNT_NATIVE(808);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5E53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E53: L_5E53: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(808);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5E55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E55: L_5E55: {
        // XOR 0x80
        GBRT_COUNT_NATIVE(808);
        gb_xor8(ctx, 0x80);
        ctx->pc = 0x5E57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E57: L_5E57: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(808);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E59: L_5E59: {
        // DEC B
        GBRT_COUNT_NATIVE(808);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x5E5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5A: L_5E5A: {
        // JR NZ,-39
        GBRT_COUNT_NATIVE(808);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[808] && gb_rom_bank_of(ctx, 0x5E35) == 0x04) goto L_5E35;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E5C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5C: L_5E5C: {
        // RET
        GBRT_COUNT_NATIVE(808);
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

// ---------------------------------------------------------------------------
// Region actor_object_update_region: bank 0x04, 260 instruction(s) in 2 routine(s):
//   actor_object_update          0x5930-0x5A30  reconstructed
//   actor_object_update_copy     0x7930-0x7A30  reconstructed
// ---------------------------------------------------------------------------
void func_04_5930(gb_context* ctx) { actor_object_update_region(ctx); }
static void actor_object_update_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5930: L_5930: {
        // CALL 0x5B28
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5B28, 0x5933);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[817] && gb_rom_bank_of(ctx, 0x5B28) == 0x04) return func_04_5b28(ctx);
        return;
    }
    case 0x5933: L_5933: {
        // LD A,(0xDCDE)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDE, 16);
        ctx->pc = 0x5936;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5936: L_5936: {
        // LD E,A
        GBRT_COUNT_NATIVE(809);
        ctx->e = ctx->a;
        ctx->pc = 0x5937;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5937: L_5937: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x593A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593A: L_593A: {
        // LD D,A
        GBRT_COUNT_NATIVE(809);
        ctx->d = ctx->a;
        ctx->pc = 0x593B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593B: L_593B: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x593E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593E: L_593E: {
        // ADD A,E
        GBRT_COUNT_NATIVE(809);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x593F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593F: L_593F: {
        // LD L,A
        GBRT_COUNT_NATIVE(809);
        ctx->l = ctx->a;
        ctx->pc = 0x5940;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5940: L_5940: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x5943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5943: L_5943: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x5946;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5946: L_5946: {
        // ADC A,D
        GBRT_COUNT_NATIVE(809);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x5947;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5947: L_5947: {
        // LD H,A
        GBRT_COUNT_NATIVE(809);
        ctx->h = ctx->a;
        ctx->pc = 0x5948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5948: L_5948: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x594B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594B: L_594B: {
        // BIT 7,H
        GBRT_COUNT_NATIVE(809);
        gb_bit(ctx, 7, ctx->h);
        ctx->pc = 0x594D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594D: L_594D: {
        // JR NZ,54
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5985, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5985) == 0x04) goto L_5985;
            return;
        }
        gbrt_timed_jump(ctx, 0x594F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594F: L_594F: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x5952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5952: L_5952: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(809);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5954;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5954: L_5954: {
        // LD E,A
        GBRT_COUNT_NATIVE(809);
        ctx->e = ctx->a;
        ctx->pc = 0x5955;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5955: L_5955: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x5958;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5958: L_5958: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(809);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x595A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595A: L_595A: {
        // LD D,A
        GBRT_COUNT_NATIVE(809);
        ctx->d = ctx->a;
        ctx->pc = 0x595B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595B: L_595B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(809);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x595D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595D: L_595D: {
        // JR Z,3
        GBRT_COUNT_NATIVE(809);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5962, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5962) == 0x04) goto L_5962;
            return;
        }
        gbrt_timed_jump(ctx, 0x595F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595F: L_595F: {
        // LD DE,0x0000
        GBRT_COUNT_NATIVE(809);
        ctx->de = 0x0000;
        ctx->pc = 0x5962;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5962: L_5962: {
        // LD A,D
        GBRT_COUNT_NATIVE(809);
        ctx->a = ctx->d;
        ctx->pc = 0x5963;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5963: L_5963: {
        // CP H
        GBRT_COUNT_NATIVE(809);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x5964;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5964: L_5964: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5968, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5968) == 0x04) goto L_5968;
            return;
        }
        gbrt_timed_jump(ctx, 0x5966, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5966: L_5966: {
        // LD A,E
        GBRT_COUNT_NATIVE(809);
        ctx->a = ctx->e;
        ctx->pc = 0x5967;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5967: L_5967: {
        // CP L
        GBRT_COUNT_NATIVE(809);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x5968;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5968: L_5968: {
        // JR NC,27
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5985, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5985) == 0x04) goto L_5985;
            return;
        }
        gbrt_timed_jump(ctx, 0x596A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596A: L_596A: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x596D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596D: L_596D: {
        // ADD A,0xC0
        GBRT_COUNT_NATIVE(809);
        gb_add8(ctx, 0xC0);
        ctx->pc = 0x596F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596F: L_596F: {
        // LD E,A
        GBRT_COUNT_NATIVE(809);
        ctx->e = ctx->a;
        ctx->pc = 0x5970;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5970: L_5970: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x5973;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5973: L_5973: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(809);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5975;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5975: L_5975: {
        // LD D,A
        GBRT_COUNT_NATIVE(809);
        ctx->d = ctx->a;
        ctx->pc = 0x5976;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5976: L_5976: {
        // LD A,D
        GBRT_COUNT_NATIVE(809);
        ctx->a = ctx->d;
        ctx->pc = 0x5977;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5977: L_5977: {
        // CP H
        GBRT_COUNT_NATIVE(809);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x5978;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5978: L_5978: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x597C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x597C) == 0x04) goto L_597C;
            return;
        }
        gbrt_timed_jump(ctx, 0x597A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597A: L_597A: {
        // LD A,E
        GBRT_COUNT_NATIVE(809);
        ctx->a = ctx->e;
        ctx->pc = 0x597B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597B: L_597B: {
        // CP L
        GBRT_COUNT_NATIVE(809);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x597C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597C: L_597C: {
        // JR C,2
        GBRT_COUNT_NATIVE(809);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5980, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5980) == 0x04) goto L_5980;
            return;
        }
        gbrt_timed_jump(ctx, 0x597E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x597E: L_597E: {
        // JR 13
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_jump(ctx, 0x598D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[809] && gb_rom_bank_of(ctx, 0x598D) == 0x04) goto L_598D;
        return;
    }
    case 0x5980: L_5980: {
        // CALL 0x5ADB
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5ADB, 0x5983);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[815] && gb_rom_bank_of(ctx, 0x5ADB) == 0x04) return func_04_5adb(ctx);
        return;
    }
    case 0x5983: L_5983: {
        // JR 5
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_jump(ctx, 0x598A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[809] && gb_rom_bank_of(ctx, 0x598A) == 0x04) goto L_598A;
        return;
    }
    case 0x5985: L_5985: {
        // CALL 0x5B03
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5B03, 0x5988);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[816] && gb_rom_bank_of(ctx, 0x5B03) == 0x04) return func_04_5b03(ctx);
        return;
    }
    case 0x5988: L_5988: {
        // JR 0
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_jump(ctx, 0x598A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[809] && gb_rom_bank_of(ctx, 0x598A) == 0x04) goto L_598A;
        return;
    }
    case 0x598A: L_598A: {
        // CALL 0x5B30
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5B30, 0x598D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[818] && gb_rom_bank_of(ctx, 0x5B30) == 0x04) return func_04_5b30(ctx);
        return;
    }
    case 0x598D: L_598D: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x5990;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5990: L_5990: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x5991;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5991: L_5991: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x5994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5994: L_5994: {
        // AND B
        GBRT_COUNT_NATIVE(809);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x5995;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5995: L_5995: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(809);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x5997;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5997: L_5997: {
        // RET Z
        GBRT_COUNT_NATIVE(809);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5998, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5998: L_5998: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x599B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599B: L_599B: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x599C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599C: L_599C: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x599F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599F: L_599F: {
        // SUB B
        GBRT_COUNT_NATIVE(809);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x59A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A0: L_59A0: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x59A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A2: L_59A2: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x59A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A5: L_59A5: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x59A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A6: L_59A6: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x59A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A9: L_59A9: {
        // SBC A,B
        GBRT_COUNT_NATIVE(809);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x59AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AA: L_59AA: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x59AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AC: L_59AC: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x59AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AF: L_59AF: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x59B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B0: L_59B0: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x59B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B3: L_59B3: {
        // SUB B
        GBRT_COUNT_NATIVE(809);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x59B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B4: L_59B4: {
        // LDH (0xFFBC),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xFFBC, ctx->a, 12);
        ctx->pc = 0x59B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B6: L_59B6: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x59B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B9: L_59B9: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x59BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BA: L_59BA: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x59BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BD: L_59BD: {
        // SBC A,B
        GBRT_COUNT_NATIVE(809);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x59BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BE: L_59BE: {
        // LDH (0xFFBD),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xFFBD, ctx->a, 12);
        ctx->pc = 0x59C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C0: L_59C0: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(809);
        ctx->b = 0x02;
        ctx->pc = 0x59C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C2: L_59C2: {
        // LD HL,0xFFBD
        GBRT_COUNT_NATIVE(809);
        ctx->hl = 0xFFBD;
        ctx->pc = 0x59C5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C5: L_59C5: {
        // SRA (HL)
        GBRT_COUNT_NATIVE(809);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_sra(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x59C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C7: L_59C7: {
        // DEC HL
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x59C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C8: L_59C8: {
        // RR (HL)
        GBRT_COUNT_NATIVE(809);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rr(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x59CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CA: L_59CA: {
        // DEC B
        GBRT_COUNT_NATIVE(809);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x59CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CB: L_59CB: {
        // JR NZ,-11
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59C2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x59C2) == 0x04) goto L_59C2;
            return;
        }
        gbrt_timed_jump(ctx, 0x59CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CD: L_59CD: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x59CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CF: L_59CF: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x59D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D0: L_59D0: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x59D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D3: L_59D3: {
        // ADD A,B
        GBRT_COUNT_NATIVE(809);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x59D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D4: L_59D4: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCD5, ctx->a, 16);
        ctx->pc = 0x59D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D7: L_59D7: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBB, 12);
        ctx->pc = 0x59D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D9: L_59D9: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x59DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DA: L_59DA: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x59DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DD: L_59DD: {
        // ADC A,B
        GBRT_COUNT_NATIVE(809);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x59DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DE: L_59DE: {
        // LD (0xDCD6),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCD6, ctx->a, 16);
        ctx->pc = 0x59E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E1: L_59E1: {
        // LDH A,(0xFFBC)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBC, 12);
        ctx->pc = 0x59E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E3: L_59E3: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x59E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E4: L_59E4: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x59E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E7: L_59E7: {
        // ADD A,B
        GBRT_COUNT_NATIVE(809);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x59E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E8: L_59E8: {
        // LD (0xDCD7),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCD7, ctx->a, 16);
        ctx->pc = 0x59EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EB: L_59EB: {
        // LDH A,(0xFFBD)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBD, 12);
        ctx->pc = 0x59ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59ED: L_59ED: {
        // LD B,A
        GBRT_COUNT_NATIVE(809);
        ctx->b = ctx->a;
        ctx->pc = 0x59EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EE: L_59EE: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x59F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F1: L_59F1: {
        // ADC A,B
        GBRT_COUNT_NATIVE(809);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x59F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F2: L_59F2: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x59F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F5: L_59F5: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x59F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F8: L_59F8: {
        // INC A
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x59F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F9: L_59F9: {
        // CP 0x40
        GBRT_COUNT_NATIVE(809);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x59FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FB: L_59FB: {
        // JR C,1
        GBRT_COUNT_NATIVE(809);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x59FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x59FE) == 0x04) goto L_59FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x59FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FD: L_59FD: {
        // XOR A
        GBRT_COUNT_NATIVE(809);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x59FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FE: L_59FE: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x5A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A01: L_5A01: {
        // LD A,(0xDEF3)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF3, 16);
        ctx->pc = 0x5A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A04: L_5A04: {
        // AND A
        GBRT_COUNT_NATIVE(809);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A05: L_5A05: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A13, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5A13) == 0x04) goto L_5A13;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A07, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A07: L_5A07: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5A09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A09: L_5A09: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x5A0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0C: L_5A0C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x5A0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0E: L_5A0E: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x5A11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A11: L_5A11: {
        // JR 10
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_jump(ctx, 0x5A1D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[809] && gb_rom_bank_of(ctx, 0x5A1D) == 0x04) goto L_5A1D;
        return;
    }
    case 0x5A13: L_5A13: {
        // DEC A
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5A14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A14: L_5A14: {
        // LD (0xDEF3),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDEF3, ctx->a, 16);
        ctx->pc = 0x5A17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A17: L_5A17: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5A1D) == 0x04) goto L_5A1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A19: L_5A19: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(809);
        ctx->a = 0xC8;
        ctx->pc = 0x5A1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1B: L_5A1B: {
        // JR 6
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_jump(ctx, 0x5A23, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[809] && gb_rom_bank_of(ctx, 0x5A23) == 0x04) goto L_5A23;
        return;
    }
    case 0x5A1D: L_5A1D: {
        // LD A,(0xDEF4)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF4, 16);
        ctx->pc = 0x5A20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A20: L_5A20: {
        // AND A
        GBRT_COUNT_NATIVE(809);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A21: L_5A21: {
        // JR Z,4
        GBRT_COUNT_NATIVE(809);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A27, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5A27) == 0x04) goto L_5A27;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A23: L_5A23: {
        // DEC A
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5A24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A24: L_5A24: {
        // LD (0xDEF4),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDEF4, ctx->a, 16);
        ctx->pc = 0x5A27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A27: L_5A27: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5A29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A29: L_5A29: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(809);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5A2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2B: L_5A2B: {
        // JP NZ,0x5ADA
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ADA, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5A2E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2E: L_5A2E: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5A30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A30: L_5A30: {
        // PUSH AF
        GBRT_COUNT_NATIVE(809);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5A31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x7930: L_7930: {
        // CALL 0x5B28
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5B28, 0x7933);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[817] && gb_rom_bank_of(ctx, 0x5B28) == 0x04) return func_04_5b28(ctx);
        return;
    }
    case 0x7933: L_7933: {
        // LD A,(0xDCDE)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDE, 16);
        ctx->pc = 0x7936;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7936: L_7936: {
        // LD E,A
        GBRT_COUNT_NATIVE(810);
        ctx->e = ctx->a;
        ctx->pc = 0x7937;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7937: L_7937: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x793A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793A: L_793A: {
        // LD D,A
        GBRT_COUNT_NATIVE(810);
        ctx->d = ctx->a;
        ctx->pc = 0x793B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793B: L_793B: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x793E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793E: L_793E: {
        // ADD A,E
        GBRT_COUNT_NATIVE(810);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x793F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x793F: L_793F: {
        // LD L,A
        GBRT_COUNT_NATIVE(810);
        ctx->l = ctx->a;
        ctx->pc = 0x7940;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7940: L_7940: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x7943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7943: L_7943: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x7946;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7946: L_7946: {
        // ADC A,D
        GBRT_COUNT_NATIVE(810);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x7947;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7947: L_7947: {
        // LD H,A
        GBRT_COUNT_NATIVE(810);
        ctx->h = ctx->a;
        ctx->pc = 0x7948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7948: L_7948: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x794B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794B: L_794B: {
        // BIT 7,H
        GBRT_COUNT_NATIVE(810);
        gb_bit(ctx, 7, ctx->h);
        ctx->pc = 0x794D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794D: L_794D: {
        // JR NZ,54
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7985, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7985) == 0x04) goto L_7985;
            return;
        }
        gbrt_timed_jump(ctx, 0x794F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x794F: L_794F: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x7952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7952: L_7952: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(810);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x7954;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7954: L_7954: {
        // LD E,A
        GBRT_COUNT_NATIVE(810);
        ctx->e = ctx->a;
        ctx->pc = 0x7955;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7955: L_7955: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x7958;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7958: L_7958: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(810);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x795A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795A: L_795A: {
        // LD D,A
        GBRT_COUNT_NATIVE(810);
        ctx->d = ctx->a;
        ctx->pc = 0x795B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795B: L_795B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(810);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x795D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795D: L_795D: {
        // JR Z,3
        GBRT_COUNT_NATIVE(810);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7962, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7962) == 0x04) goto L_7962;
            return;
        }
        gbrt_timed_jump(ctx, 0x795F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x795F: L_795F: {
        // LD DE,0x0000
        GBRT_COUNT_NATIVE(810);
        ctx->de = 0x0000;
        ctx->pc = 0x7962;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7962: L_7962: {
        // LD A,D
        GBRT_COUNT_NATIVE(810);
        ctx->a = ctx->d;
        ctx->pc = 0x7963;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7963: L_7963: {
        // CP H
        GBRT_COUNT_NATIVE(810);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x7964;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7964: L_7964: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7968, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7968) == 0x04) goto L_7968;
            return;
        }
        gbrt_timed_jump(ctx, 0x7966, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7966: L_7966: {
        // LD A,E
        GBRT_COUNT_NATIVE(810);
        ctx->a = ctx->e;
        ctx->pc = 0x7967;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7967: L_7967: {
        // CP L
        GBRT_COUNT_NATIVE(810);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x7968;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7968: L_7968: {
        // JR NC,27
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7985, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7985) == 0x04) goto L_7985;
            return;
        }
        gbrt_timed_jump(ctx, 0x796A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796A: L_796A: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x796D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796D: L_796D: {
        // ADD A,0xC0
        GBRT_COUNT_NATIVE(810);
        gb_add8(ctx, 0xC0);
        ctx->pc = 0x796F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x796F: L_796F: {
        // LD E,A
        GBRT_COUNT_NATIVE(810);
        ctx->e = ctx->a;
        ctx->pc = 0x7970;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7970: L_7970: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x7973;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7973: L_7973: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(810);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7975;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7975: L_7975: {
        // LD D,A
        GBRT_COUNT_NATIVE(810);
        ctx->d = ctx->a;
        ctx->pc = 0x7976;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7976: L_7976: {
        // LD A,D
        GBRT_COUNT_NATIVE(810);
        ctx->a = ctx->d;
        ctx->pc = 0x7977;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7977: L_7977: {
        // CP H
        GBRT_COUNT_NATIVE(810);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x7978;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7978: L_7978: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x797C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x797C) == 0x04) goto L_797C;
            return;
        }
        gbrt_timed_jump(ctx, 0x797A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797A: L_797A: {
        // LD A,E
        GBRT_COUNT_NATIVE(810);
        ctx->a = ctx->e;
        ctx->pc = 0x797B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797B: L_797B: {
        // CP L
        GBRT_COUNT_NATIVE(810);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x797C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797C: L_797C: {
        // JR C,2
        GBRT_COUNT_NATIVE(810);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7980, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7980) == 0x04) goto L_7980;
            return;
        }
        gbrt_timed_jump(ctx, 0x797E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x797E: L_797E: {
        // JR 13
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_jump(ctx, 0x798D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[810] && gb_rom_bank_of(ctx, 0x798D) == 0x04) goto L_798D;
        return;
    }
    case 0x7980: L_7980: {
        // CALL 0x5ADB
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5ADB, 0x7983);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[815] && gb_rom_bank_of(ctx, 0x5ADB) == 0x04) return func_04_5adb(ctx);
        return;
    }
    case 0x7983: L_7983: {
        // JR 5
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_jump(ctx, 0x798A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[810] && gb_rom_bank_of(ctx, 0x798A) == 0x04) goto L_798A;
        return;
    }
    case 0x7985: L_7985: {
        // CALL 0x5B03
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5B03, 0x7988);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[816] && gb_rom_bank_of(ctx, 0x5B03) == 0x04) return func_04_5b03(ctx);
        return;
    }
    case 0x7988: L_7988: {
        // JR 0
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_jump(ctx, 0x798A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[810] && gb_rom_bank_of(ctx, 0x798A) == 0x04) goto L_798A;
        return;
    }
    case 0x798A: L_798A: {
        // CALL 0x5B30
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5B30, 0x798D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[818] && gb_rom_bank_of(ctx, 0x5B30) == 0x04) return func_04_5b30(ctx);
        return;
    }
    case 0x798D: L_798D: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x7990;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7990: L_7990: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x7991;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7991: L_7991: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x7994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7994: L_7994: {
        // AND B
        GBRT_COUNT_NATIVE(810);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x7995;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7995: L_7995: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(810);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7997;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7997: L_7997: {
        // RET Z
        GBRT_COUNT_NATIVE(810);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7998, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7998: L_7998: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x799B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799B: L_799B: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x799C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799C: L_799C: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x799F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x799F: L_799F: {
        // SUB B
        GBRT_COUNT_NATIVE(810);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x79A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A0: L_79A0: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x79A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A2: L_79A2: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x79A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A5: L_79A5: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x79A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A6: L_79A6: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x79A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79A9: L_79A9: {
        // SBC A,B
        GBRT_COUNT_NATIVE(810);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x79AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AA: L_79AA: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x79AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AC: L_79AC: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x79AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79AF: L_79AF: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x79B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B0: L_79B0: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x79B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B3: L_79B3: {
        // SUB B
        GBRT_COUNT_NATIVE(810);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x79B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B4: L_79B4: {
        // LDH (0xFFBC),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xFFBC, ctx->a, 12);
        ctx->pc = 0x79B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B6: L_79B6: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x79B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79B9: L_79B9: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x79BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BA: L_79BA: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x79BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BD: L_79BD: {
        // SBC A,B
        GBRT_COUNT_NATIVE(810);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x79BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79BE: L_79BE: {
        // LDH (0xFFBD),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xFFBD, ctx->a, 12);
        ctx->pc = 0x79C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C0: L_79C0: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(810);
        ctx->b = 0x02;
        ctx->pc = 0x79C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C2: L_79C2: {
        // LD HL,0xFFBD
        GBRT_COUNT_NATIVE(810);
        ctx->hl = 0xFFBD;
        ctx->pc = 0x79C5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C5: L_79C5: {
        // SRA (HL)
        GBRT_COUNT_NATIVE(810);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_sra(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x79C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C7: L_79C7: {
        // DEC HL
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x79C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79C8: L_79C8: {
        // RR (HL)
        GBRT_COUNT_NATIVE(810);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rr(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x79CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CA: L_79CA: {
        // DEC B
        GBRT_COUNT_NATIVE(810);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x79CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CB: L_79CB: {
        // JR NZ,-11
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x79C2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x79C2) == 0x04) goto L_79C2;
            return;
        }
        gbrt_timed_jump(ctx, 0x79CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CD: L_79CD: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x79CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79CF: L_79CF: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x79D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D0: L_79D0: {
        // LD A,(0xDCD5)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD5, 16);
        ctx->pc = 0x79D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D3: L_79D3: {
        // ADD A,B
        GBRT_COUNT_NATIVE(810);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x79D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D4: L_79D4: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCD5, ctx->a, 16);
        ctx->pc = 0x79D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D7: L_79D7: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBB, 12);
        ctx->pc = 0x79D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79D9: L_79D9: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x79DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DA: L_79DA: {
        // LD A,(0xDCD6)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD6, 16);
        ctx->pc = 0x79DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DD: L_79DD: {
        // ADC A,B
        GBRT_COUNT_NATIVE(810);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x79DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79DE: L_79DE: {
        // LD (0xDCD6),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCD6, ctx->a, 16);
        ctx->pc = 0x79E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E1: L_79E1: {
        // LDH A,(0xFFBC)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBC, 12);
        ctx->pc = 0x79E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E3: L_79E3: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x79E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E4: L_79E4: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x79E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E7: L_79E7: {
        // ADD A,B
        GBRT_COUNT_NATIVE(810);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x79E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79E8: L_79E8: {
        // LD (0xDCD7),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCD7, ctx->a, 16);
        ctx->pc = 0x79EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EB: L_79EB: {
        // LDH A,(0xFFBD)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBD, 12);
        ctx->pc = 0x79ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79ED: L_79ED: {
        // LD B,A
        GBRT_COUNT_NATIVE(810);
        ctx->b = ctx->a;
        ctx->pc = 0x79EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79EE: L_79EE: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x79F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F1: L_79F1: {
        // ADC A,B
        GBRT_COUNT_NATIVE(810);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x79F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F2: L_79F2: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x79F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F5: L_79F5: {
        // LD A,(0xDCD4)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD4, 16);
        ctx->pc = 0x79F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F8: L_79F8: {
        // INC A
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x79F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79F9: L_79F9: {
        // CP 0x40
        GBRT_COUNT_NATIVE(810);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x79FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FB: L_79FB: {
        // JR C,1
        GBRT_COUNT_NATIVE(810);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x79FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x79FE) == 0x04) goto L_79FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x79FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FD: L_79FD: {
        // XOR A
        GBRT_COUNT_NATIVE(810);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x79FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x79FE: L_79FE: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x7A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A01: L_7A01: {
        // LD A,(0xDEF3)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF3, 16);
        ctx->pc = 0x7A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A04: L_7A04: {
        // AND A
        GBRT_COUNT_NATIVE(810);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A05: L_7A05: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A13, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7A13) == 0x04) goto L_7A13;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A07, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A07: L_7A07: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x7A09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A09: L_7A09: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x7A0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0C: L_7A0C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x7A0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A0E: L_7A0E: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x7A11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A11: L_7A11: {
        // JR 10
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_jump(ctx, 0x7A1D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[810] && gb_rom_bank_of(ctx, 0x7A1D) == 0x04) goto L_7A1D;
        return;
    }
    case 0x7A13: L_7A13: {
        // DEC A
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7A14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A14: L_7A14: {
        // LD (0xDEF3),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDEF3, ctx->a, 16);
        ctx->pc = 0x7A17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A17: L_7A17: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7A1D) == 0x04) goto L_7A1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A19: L_7A19: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(810);
        ctx->a = 0xC8;
        ctx->pc = 0x7A1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A1B: L_7A1B: {
        // JR 6
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_jump(ctx, 0x7A23, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[810] && gb_rom_bank_of(ctx, 0x7A23) == 0x04) goto L_7A23;
        return;
    }
    case 0x7A1D: L_7A1D: {
        // LD A,(0xDEF4)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF4, 16);
        ctx->pc = 0x7A20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A20: L_7A20: {
        // AND A
        GBRT_COUNT_NATIVE(810);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7A21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A21: L_7A21: {
        // JR Z,4
        GBRT_COUNT_NATIVE(810);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7A27, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x7A27) == 0x04) goto L_7A27;
            return;
        }
        gbrt_timed_jump(ctx, 0x7A23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A23: L_7A23: {
        // DEC A
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7A24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A24: L_7A24: {
        // LD (0xDEF4),A
        GBRT_COUNT_NATIVE(810);
        gb_timed_fast_write8(ctx, 0xDEF4, ctx->a, 16);
        ctx->pc = 0x7A27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A27: L_7A27: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7A29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A29: L_7A29: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(810);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7A2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A2B: L_7A2B: {
        // JP NZ,0x5ADA
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ADA, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x7A2E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A2E: L_7A2E: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7A30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7A30: L_7A30: {
        // PUSH AF
        GBRT_COUNT_NATIVE(810);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7A31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    }
}
void func_04_5955(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5962(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5968(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_596f(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_597c(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5980(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5985(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_598a(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_598d(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_59c2(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_59cd(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_59fe(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5a11(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5a13(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5a1d(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5a23(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_5a27(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7930(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7946(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7947(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_794d(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7954(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7962(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7967(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7968(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7970(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_797c(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7980(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7985(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_798a(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_798d(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79c2(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79c5(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79ca(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79cb(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79cd(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79cf(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79d0(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79f5(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79f9(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_79fe(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7a07(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7a13(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7a1d(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7a23(gb_context* ctx) { actor_object_update_region(ctx); }
void func_04_7a27(gb_context* ctx) { actor_object_update_region(ctx); }

// ---------------------------------------------------------------------------
// Region pacing_walker_handler_region: bank 0x04, 32 instruction(s) in 1 routine(s):
//   pacing_walker_handler        0x6849-0x688D  reconstructed
// ---------------------------------------------------------------------------
void func_04_6849(gb_context* ctx) { pacing_walker_handler_region(ctx); }
static void pacing_walker_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6849: L_6849: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x5B76, 0x684C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x684C: L_684C: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x423C, 0x684F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x684F: L_684F: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x3416, 0x6852);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x6852: L_6852: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(811);
        ctx->a = 0x01;
        ctx->pc = 0x6854;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6854: L_6854: {
        // LD (0xDFB5),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xDFB5, ctx->a, 16);
        ctx->pc = 0x6857;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6857: L_6857: {
        // LD (0xDFB6),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xDFB6, ctx->a, 16);
        ctx->pc = 0x685A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685A: L_685A: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x685C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685C: L_685C: {
        // AND A
        GBRT_COUNT_NATIVE(811);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x685D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685D: L_685D: {
        // JR Z,10
        GBRT_COUNT_NATIVE(811);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6869, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[811] && gb_rom_bank_of(ctx, 0x6869) == 0x04) goto L_6869;
            return;
        }
        gbrt_timed_jump(ctx, 0x685F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685F: L_685F: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(811);
        ctx->e = 0x06;
        ctx->pc = 0x6861;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6861: L_6861: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x2F74, 0x6864);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6864: L_6864: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(811);
        ctx->a = 0x02;
        ctx->pc = 0x6866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6866: L_6866: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(811);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6867;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6867: L_6867: {
        // JR 30
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_jump(ctx, 0x6887, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[811] && gb_rom_bank_of(ctx, 0x6887) == 0x04) goto L_6887;
        return;
    }
    case 0x6869: L_6869: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(811);
        ctx->de = 0x0001;
        ctx->pc = 0x686C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x686C: L_686C: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x686E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x686E: L_686E: {
        // AND A
        GBRT_COUNT_NATIVE(811);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x686F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x686F: L_686F: {
        // JR Z,3
        GBRT_COUNT_NATIVE(811);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6874, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[811] && gb_rom_bank_of(ctx, 0x6874) == 0x04) goto L_6874;
            return;
        }
        gbrt_timed_jump(ctx, 0x6871, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6871: L_6871: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(811);
        ctx->de = 0xFFFF;
        ctx->pc = 0x6874;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6874: L_6874: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x2F46, 0x6877);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x6877: L_6877: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6879;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6879: L_6879: {
        // INC A
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x687A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x687A: L_687A: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(811);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x687C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x687C: L_687C: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(811);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6885, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[811] && gb_rom_bank_of(ctx, 0x6885) == 0x04) goto L_6885;
            return;
        }
        gbrt_timed_jump(ctx, 0x687E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x687E: L_687E: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x6880;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6880: L_6880: {
        // XOR 0x01
        GBRT_COUNT_NATIVE(811);
        gb_xor8(ctx, 0x01);
        ctx->pc = 0x6882;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6882: L_6882: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6884;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6884: L_6884: {
        // XOR A
        GBRT_COUNT_NATIVE(811);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6885;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6885: L_6885: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6887;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6887: L_6887: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x5BAB, 0x688A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x688A: L_688A: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x3457, 0x688D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x688D: L_688D: {
        // RET
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_6861(gb_context* ctx) { pacing_walker_handler_region(ctx); }
void func_04_6869(gb_context* ctx) { pacing_walker_handler_region(ctx); }
void func_04_6874(gb_context* ctx) { pacing_walker_handler_region(ctx); }
void func_04_6885(gb_context* ctx) { pacing_walker_handler_region(ctx); }
void func_04_6887(gb_context* ctx) { pacing_walker_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region left_walk_stop_handler_region: bank 0x04, 24 instruction(s) in 1 routine(s):
//   left_walk_stop_handler       0x688E-0x68BE  reconstructed
// ---------------------------------------------------------------------------
void func_04_688e(gb_context* ctx) { left_walk_stop_handler_region(ctx); }
static void left_walk_stop_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x688E: L_688E: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x5B76, 0x6891);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x6891: L_6891: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x6893;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6893: L_6893: {
        // OR 0x01
        GBRT_COUNT_NATIVE(812);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x6895;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6895: L_6895: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6897;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6897: L_6897: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6899;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6899: L_6899: {
        // CP 0x42
        GBRT_COUNT_NATIVE(812);
        gb_cp8(ctx, 0x42);
        ctx->pc = 0x689B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689B: L_689B: {
        // JR Z,17
        GBRT_COUNT_NATIVE(812);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x68AE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[812] && gb_rom_bank_of(ctx, 0x68AE) == 0x04) goto L_68AE;
            return;
        }
        gbrt_timed_jump(ctx, 0x689D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689D: L_689D: {
        // INC A
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x689E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x689E: L_689E: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x68A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A0: L_68A0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x68A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A2: L_68A2: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(812);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x68A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A4: L_68A4: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x68A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A6: L_68A6: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x68A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A8: L_68A8: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(812);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x68AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AA: L_68AA: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x68AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AC: L_68AC: {
        // JR 10
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_jump(ctx, 0x68B8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[812] && gb_rom_bank_of(ctx, 0x68B8) == 0x04) goto L_68B8;
        return;
    }
    case 0x68AE: L_68AE: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(812);
        ctx->e = 0x06;
        ctx->pc = 0x68B0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B0: L_68B0: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x2F74, 0x68B3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x68B3: L_68B3: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(812);
        ctx->a = 0x02;
        ctx->pc = 0x68B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B5: L_68B5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(812);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x68B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B6: L_68B6: {
        // JR 3
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_jump(ctx, 0x68BB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[812] && gb_rom_bank_of(ctx, 0x68BB) == 0x04) goto L_68BB;
        return;
    }
    case 0x68B8: L_68B8: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x3416, 0x68BB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x68BB: L_68BB: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x5BAB, 0x68BE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x68BE: L_68BE: {
        // RET
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_68ae(gb_context* ctx) { left_walk_stop_handler_region(ctx); }
void func_04_68b8(gb_context* ctx) { left_walk_stop_handler_region(ctx); }
void func_04_68bb(gb_context* ctx) { left_walk_stop_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region peek_and_hide_handler_region: bank 0x04, 63 instruction(s) in 1 routine(s):
//   peek_and_hide_handler        0x68BF-0x693C  reconstructed
// ---------------------------------------------------------------------------
void func_04_68bf(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
static void peek_and_hide_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x68BF: L_68BF: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x3416, 0x68C2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x68C2: L_68C2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x5B76, 0x68C5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x68C5: L_68C5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(813);
        ctx->a = 0x01;
        ctx->pc = 0x68C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C7: L_68C7: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(813);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x68C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C9: L_68C9: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x68CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CB: L_68CB: {
        // AND A
        GBRT_COUNT_NATIVE(813);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x68CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CC: L_68CC: {
        // JR Z,26
        GBRT_COUNT_NATIVE(813);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x68E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x68E8) == 0x04) goto L_68E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x68CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CE: L_68CE: {
        // DEC A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x68CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CF: L_68CF: {
        // JR Z,38
        GBRT_COUNT_NATIVE(813);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x68F7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x68F7) == 0x04) goto L_68F7;
            return;
        }
        gbrt_timed_jump(ctx, 0x68D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D1: L_68D1: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(813);
        ctx->e = 0x06;
        ctx->pc = 0x68D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D3: L_68D3: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x2F74, 0x68D6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x68D6: L_68D6: {
        // XOR A
        GBRT_COUNT_NATIVE(813);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x68D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D7: L_68D7: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(813);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x68D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D8: L_68D8: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x68DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DA: L_68DA: {
        // DEC A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x68DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DB: L_68DB: {
        // JR NZ,87
        GBRT_COUNT_NATIVE(813);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6934, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x6934) == 0x04) goto L_6934;
            return;
        }
        gbrt_timed_jump(ctx, 0x68DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DD: L_68DD: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x68DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68DF: L_68DF: {
        // LD L,A
        GBRT_COUNT_NATIVE(813);
        ctx->l = ctx->a;
        ctx->pc = 0x68E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E0: L_68E0: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x68E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E2: L_68E2: {
        // LD H,A
        GBRT_COUNT_NATIVE(813);
        ctx->h = ctx->a;
        ctx->pc = 0x68E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68E3: L_68E3: {
        // CALL 0x3376
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x3376, 0x68E6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
        return;
    }
    case 0x68E6: L_68E6: {
        // JR 81
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_jump(ctx, 0x6939, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[813] && gb_rom_bank_of(ctx, 0x6939) == 0x04) goto L_6939;
        return;
    }
    case 0x68E8: L_68E8: {
        // CALL 0x4943
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x4943, 0x68EB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[732] && gb_rom_bank_of(ctx, 0x4943) == 0x04) return func_04_4943(ctx);
        return;
    }
    case 0x68EB: L_68EB: {
        // JR C,73
        GBRT_COUNT_NATIVE(813);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6936, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x6936) == 0x04) goto L_6936;
            return;
        }
        gbrt_timed_jump(ctx, 0x68ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68ED: L_68ED: {
        // LD A,(0xFFB8)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 16);
        ctx->pc = 0x68F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F0: L_68F0: {
        // OR 0x05
        GBRT_COUNT_NATIVE(813);
        gb_or8(ctx, 0x05);
        ctx->pc = 0x68F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F2: L_68F2: {
        // LD (0xFFB8),A
        GBRT_COUNT_NATIVE(813);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 16);
        ctx->pc = 0x68F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68F5: L_68F5: {
        // JR 36
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_jump(ctx, 0x691B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[813] && gb_rom_bank_of(ctx, 0x691B) == 0x04) goto L_691B;
        return;
    }
    case 0x68F7: L_68F7: {
        // CALL 0x4943
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x4943, 0x68FA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[732] && gb_rom_bank_of(ctx, 0x4943) == 0x04) return func_04_4943(ctx);
        return;
    }
    case 0x68FA: L_68FA: {
        // JR C,58
        GBRT_COUNT_NATIVE(813);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6936, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x6936) == 0x04) goto L_6936;
            return;
        }
        gbrt_timed_jump(ctx, 0x68FC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68FC: L_68FC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(813);
        ctx->a = 0x01;
        ctx->pc = 0x68FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68FE: L_68FE: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(813);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6900;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6900: L_6900: {
        // LD A,(0xFFC9)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 16);
        ctx->pc = 0x6903;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6903: L_6903: {
        // CP 0x30
        GBRT_COUNT_NATIVE(813);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x6905;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6905: L_6905: {
        // JR NC,-31
        GBRT_COUNT_NATIVE(813);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x68E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x68E8) == 0x04) goto L_68E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x6907, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6907: L_6907: {
        // SRL A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6909;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6909: L_6909: {
        // SRL A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x690B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x690B: L_690B: {
        // SRL A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x690D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x690D: L_690D: {
        // LD HL,0x493D
        GBRT_COUNT_NATIVE(813);
        ctx->hl = 0x493D;
        ctx->pc = 0x6910;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6910: L_6910: {
        // RST 18H
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_rst(ctx, 0x0018, 0x6911);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[132]) return rst_18(ctx);
        return;
    }
    case 0x6911: L_6911: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(813);
        ctx->e = 0x06;
        ctx->pc = 0x6913;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6913: L_6913: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x2F74, 0x6916);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6916: L_6916: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(813);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6917;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6917: L_6917: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(813);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6918;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6918: L_6918: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x423C, 0x691B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x691B: L_691B: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x691D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x691D: L_691D: {
        // AND A
        GBRT_COUNT_NATIVE(813);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x691E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x691E: L_691E: {
        // JR Z,3
        GBRT_COUNT_NATIVE(813);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6923, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x6923) == 0x04) goto L_6923;
            return;
        }
        gbrt_timed_jump(ctx, 0x6920, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6920: L_6920: {
        // DEC A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6921;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6921: L_6921: {
        // JR 17
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_jump(ctx, 0x6934, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[813] && gb_rom_bank_of(ctx, 0x6934) == 0x04) goto L_6934;
        return;
    }
    case 0x6923: L_6923: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6925;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6925: L_6925: {
        // INC A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6926;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6926: L_6926: {
        // CP 0x02
        GBRT_COUNT_NATIVE(813);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6928;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6928: L_6928: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(813);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x692B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x692B) == 0x04) goto L_692B;
            return;
        }
        gbrt_timed_jump(ctx, 0x692A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692A: L_692A: {
        // XOR A
        GBRT_COUNT_NATIVE(813);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x692B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692B: L_692B: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(813);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x692D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x692D: L_692D: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x1497, 0x6930);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6930: L_6930: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(813);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x6932;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6932: L_6932: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(813);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x6934;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6934: L_6934: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(813);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6936;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6936: L_6936: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x5BAB, 0x6939);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6939: L_6939: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x3457, 0x693C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x693C: L_693C: {
        // RET
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_68e8(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
void func_04_68f7(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
void func_04_691b(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
void func_04_6923(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
void func_04_692b(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
void func_04_6934(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
void func_04_6936(gb_context* ctx) { peek_and_hide_handler_region(ctx); }
void func_04_6939(gb_context* ctx) { peek_and_hide_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region player_trigger_test_region: bank 0x04, 13 instruction(s) in 1 routine(s):
//   player_trigger_test          0x6943-0x6959  reconstructed
// ---------------------------------------------------------------------------
void func_04_6943(gb_context* ctx) { player_trigger_test_region(ctx); }
static void player_trigger_test_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6943: L_6943: {
        // CALL 0x4CF6
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_call(ctx, 0x4CF6, 0x6946);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[759] && gb_rom_bank_of(ctx, 0x4CF6) == 0x04) return func_04_4cf6(ctx);
        return;
    }
    case 0x6946: L_6946: {
        // JR NC,16
        GBRT_COUNT_NATIVE(814);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6958, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[814] && gb_rom_bank_of(ctx, 0x6958) == 0x04) goto L_6958;
            return;
        }
        gbrt_timed_jump(ctx, 0x6948, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6948: L_6948: {
        // CALL 0x4DA5
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_call(ctx, 0x4DA5, 0x694B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[763] && gb_rom_bank_of(ctx, 0x4DA5) == 0x04) return func_04_4da5(ctx);
        return;
    }
    case 0x694B: L_694B: {
        // AND A
        GBRT_COUNT_NATIVE(814);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x694C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x694C: L_694C: {
        // JR Z,10
        GBRT_COUNT_NATIVE(814);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6958, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[814] && gb_rom_bank_of(ctx, 0x6958) == 0x04) goto L_6958;
            return;
        }
        gbrt_timed_jump(ctx, 0x694E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x694E: L_694E: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(814);
        ctx->a = 0x02;
        ctx->pc = 0x6950;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6950: L_6950: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(814);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6952: L_6952: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(814);
        ctx->a = 0x06;
        ctx->pc = 0x6954;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6954: L_6954: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(814);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6956;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6956: L_6956: {
        // SCF
        GBRT_COUNT_NATIVE(814);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6957;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6957: L_6957: {
        // RET
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6958: L_6958: {
        // AND A
        GBRT_COUNT_NATIVE(814);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6959;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6959: L_6959: {
        // RET
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_6958(gb_context* ctx) { player_trigger_test_region(ctx); }

// ---------------------------------------------------------------------------
// Region patrol_speed_region: bank 0x04, 42 instruction(s) in 3 routine(s):
//   set_patrol_speed_left        0x5ADB-0x5B02  reconstructed
//   set_patrol_speed_right       0x5B03-0x5B27  reconstructed
//   refresh_patrol_speed         0x5B28-0x5B2F  reconstructed
// ---------------------------------------------------------------------------
void func_04_5adb(gb_context* ctx) { patrol_speed_region(ctx); }
static void patrol_speed_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5ADB: L_5ADB: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x5ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADD: L_5ADD: {
        // AND 0x20
        GBRT_COUNT_NATIVE(815);
        gb_and8(ctx, 0x20);
        ctx->pc = 0x5ADF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADF: L_5ADF: {
        // JR Z,23
        GBRT_COUNT_NATIVE(815);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AF8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[815] && gb_rom_bank_of(ctx, 0x5AF8) == 0x04) goto L_5AF8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AE1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE1: L_5AE1: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x5AE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE4: L_5AE4: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(815);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5AE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE6: L_5AE6: {
        // SWAP A
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x5AE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE8: L_5AE8: {
        // CP 0x02
        GBRT_COUNT_NATIVE(815);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x5AEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEA: L_5AEA: {
        // JR C,12
        GBRT_COUNT_NATIVE(815);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5AF8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[815] && gb_rom_bank_of(ctx, 0x5AF8) == 0x04) goto L_5AF8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEC: L_5AEC: {
        // INC A
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5AED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AED: L_5AED: {
        // CPL
        GBRT_COUNT_NATIVE(815);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x5AEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEE: L_5AEE: {
        // INC A
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5AEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEF: L_5AEF: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x5AF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF2: L_5AF2: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(815);
        ctx->a = 0xFF;
        ctx->pc = 0x5AF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF4: L_5AF4: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x5AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF7: L_5AF7: {
        // RET
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5AF8: L_5AF8: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(815);
        ctx->a = 0xFE;
        ctx->pc = 0x5AFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFA: L_5AFA: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x5AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFD: L_5AFD: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(815);
        ctx->a = 0xFF;
        ctx->pc = 0x5AFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFF: L_5AFF: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x5B02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B02: L_5B02: {
        // RET
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5B03: L_5B03: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(816);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x5B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B05: L_5B05: {
        // AND 0x10
        GBRT_COUNT_NATIVE(816);
        gb_and8(ctx, 0x10);
        ctx->pc = 0x5B07;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B07: L_5B07: {
        // JR Z,20
        GBRT_COUNT_NATIVE(816);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[816] && gb_rom_bank_of(ctx, 0x5B1D) == 0x04) goto L_5B1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B09, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B09: L_5B09: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(816);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x5B0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0C: L_5B0C: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(816);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5B0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0E: L_5B0E: {
        // SWAP A
        GBRT_COUNT_NATIVE(816);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x5B10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B10: L_5B10: {
        // CP 0x02
        GBRT_COUNT_NATIVE(816);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x5B12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B12: L_5B12: {
        // JR C,9
        GBRT_COUNT_NATIVE(816);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5B1D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[816] && gb_rom_bank_of(ctx, 0x5B1D) == 0x04) goto L_5B1D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B14: L_5B14: {
        // INC A
        GBRT_COUNT_NATIVE(816);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5B15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B15: L_5B15: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(816);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x5B18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B18: L_5B18: {
        // SUB A
        GBRT_COUNT_NATIVE(816);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5B19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B19: L_5B19: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(816);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x5B1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1C: L_5B1C: {
        // RET
        GBRT_COUNT_NATIVE(816);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5B1D: L_5B1D: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(816);
        ctx->a = 0x02;
        ctx->pc = 0x5B1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1F: L_5B1F: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(816);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x5B22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B22: L_5B22: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(816);
        ctx->a = 0x00;
        ctx->pc = 0x5B24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B24: L_5B24: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(816);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x5B27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B27: L_5B27: {
        // RET
        GBRT_COUNT_NATIVE(816);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5B28: L_5B28: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(817);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x5B2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2B: L_5B2B: {
        // OR A
        GBRT_COUNT_NATIVE(817);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5B2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2C: L_5B2C: {
        // JR Z,-43
        GBRT_COUNT_NATIVE(817);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B03, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[816] && gb_rom_bank_of(ctx, 0x5B03) == 0x04) goto L_5B03;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B2E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2E: L_5B2E: {
        // JR -85
        GBRT_COUNT_NATIVE(817);
        gbrt_timed_jump(ctx, 0x5ADB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[815] && gb_rom_bank_of(ctx, 0x5ADB) == 0x04) goto L_5ADB;
        return;
    }
    }
}
void func_04_5aea(gb_context* ctx) { patrol_speed_region(ctx); }
void func_04_5af8(gb_context* ctx) { patrol_speed_region(ctx); }
void func_04_5afa(gb_context* ctx) { patrol_speed_region(ctx); }
void func_04_5b03(gb_context* ctx) { patrol_speed_region(ctx); }
void func_04_5b1d(gb_context* ctx) { patrol_speed_region(ctx); }
void func_04_5b28(gb_context* ctx) { patrol_speed_region(ctx); }

// ---------------------------------------------------------------------------
// Region choose_patrol_height_region: bank 0x04, 31 instruction(s) in 1 routine(s):
//   choose_patrol_height         0x5B30-0x5B6D  reconstructed
// ---------------------------------------------------------------------------
void func_04_5b30(gb_context* ctx) { choose_patrol_height_region(ctx); }
static void choose_patrol_height_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5B30: L_5B30: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(818);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x5B33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B33: L_5B33: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(818);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5B35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B35: L_5B35: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(818);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B4D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[818] && gb_rom_bank_of(ctx, 0x5B4D) == 0x04) goto L_5B4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B37: L_5B37: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(818);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x5B3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3A: L_5B3A: {
        // LD L,A
        GBRT_COUNT_NATIVE(818);
        ctx->l = ctx->a;
        ctx->pc = 0x5B3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3B: L_5B3B: {
        // LD A,(0xDCE1)
        GBRT_COUNT_NATIVE(818);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x5B3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3E: L_5B3E: {
        // OR L
        GBRT_COUNT_NATIVE(818);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x5B3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3F: L_5B3F: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(818);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B4D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[818] && gb_rom_bank_of(ctx, 0x5B4D) == 0x04) goto L_5B4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B41, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B41: L_5B41: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(818);
        ctx->a = 0xFF;
        ctx->pc = 0x5B43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B43: L_5B43: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(818);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x5B46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B46: L_5B46: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(818);
        ctx->a = 0xFF;
        ctx->pc = 0x5B48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B48: L_5B48: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(818);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x5B4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4B: L_5B4B: {
        // JR 32
        GBRT_COUNT_NATIVE(818);
        gbrt_timed_jump(ctx, 0x5B6D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[818] && gb_rom_bank_of(ctx, 0x5B6D) == 0x04) goto L_5B6D;
        return;
    }
    case 0x5B4D: L_5B4D: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(818);
        gbrt_timed_call(ctx, 0x1497, 0x5B50);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5B50: L_5B50: {
        // AND 0x03
        GBRT_COUNT_NATIVE(818);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x5B52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B52: L_5B52: {
        // LD C,A
        GBRT_COUNT_NATIVE(818);
        ctx->c = ctx->a;
        ctx->pc = 0x5B53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B53: L_5B53: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(818);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x5B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B56: L_5B56: {
        // CP 0x02
        GBRT_COUNT_NATIVE(818);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x5B58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B58: L_5B58: {
        // JR Z,2
        GBRT_COUNT_NATIVE(818);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B5C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[818] && gb_rom_bank_of(ctx, 0x5B5C) == 0x04) goto L_5B5C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B5A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5A: L_5B5A: {
        // RES 1,C
        GBRT_COUNT_NATIVE(818);
        ctx->c &= static_cast<u8>(~0x02);
        ctx->pc = 0x5B5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5C: L_5B5C: {
        // LD A,C
        GBRT_COUNT_NATIVE(818);
        ctx->a = ctx->c;
        ctx->pc = 0x5B5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5D: L_5B5D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(818);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x5B5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5E: L_5B5E: {
        // LD C,A
        GBRT_COUNT_NATIVE(818);
        ctx->c = ctx->a;
        ctx->pc = 0x5B5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5F: L_5B5F: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(818);
        ctx->b = 0x00;
        ctx->pc = 0x5B61;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B61: L_5B61: {
        // LD HL,0x5B6E
        GBRT_COUNT_NATIVE(818);
        ctx->hl = 0x5B6E;
        ctx->pc = 0x5B64;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B64: L_5B64: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(818);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x5B65;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B65: L_5B65: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(818);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B66: L_5B66: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(818);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x5B69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B69: L_5B69: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(818);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6A: L_5B6A: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(818);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x5B6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6D: L_5B6D: {
        // RET
        GBRT_COUNT_NATIVE(818);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5b3e(gb_context* ctx) { choose_patrol_height_region(ctx); }
void func_04_5b43(gb_context* ctx) { choose_patrol_height_region(ctx); }
void func_04_5b4d(gb_context* ctx) { choose_patrol_height_region(ctx); }
void func_04_5b5c(gb_context* ctx) { choose_patrol_height_region(ctx); }
void func_04_5b6d(gb_context* ctx) { choose_patrol_height_region(ctx); }

// ---------------------------------------------------------------------------
// Region purge_flag_handler_region: bank 0x04, 9 instruction(s) in 1 routine(s):
//   purge_flag_handler           0x5ED8-0x5EEA  reconstructed
// ---------------------------------------------------------------------------
void func_04_5ed8(gb_context* ctx) { purge_flag_handler_region(ctx); }
static void purge_flag_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5ED8: L_5ED8: {
        // LD A,(0xDCE2)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x5EDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDB: L_5EDB: {
        // AND A
        GBRT_COUNT_NATIVE(819);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDC: L_5EDC: {
        // LD A,(0xFFAB)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 16);
        ctx->pc = 0x5EDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDF: L_5EDF: {
        // LD H,A
        GBRT_COUNT_NATIVE(819);
        ctx->h = ctx->a;
        ctx->pc = 0x5EE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE0: L_5EE0: {
        // LD A,(0xFFAA)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 16);
        ctx->pc = 0x5EE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE3: L_5EE3: {
        // LD L,A
        GBRT_COUNT_NATIVE(819);
        ctx->l = ctx->a;
        ctx->pc = 0x5EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE4: L_5EE4: {
        // CALL NZ,0x3376
        GBRT_COUNT_NATIVE(819);
        if (!ctx->flag_z) {
            gbrt_timed_call(ctx, 0x3376, 0x5EE7);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[247] && gb_rom_bank_of(ctx, 0x3376) == 0x00) return func_3376(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EE7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE7: L_5EE7: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_call(ctx, 0x3457, 0x5EEA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5EEA: L_5EEA: {
        // RET
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5eea(gb_context* ctx) { purge_flag_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region flag4_static_handler_region: bank 0x04, 7 instruction(s) in 1 routine(s):
//   flag4_static_handler         0x5EEB-0x5EFB  reconstructed
// ---------------------------------------------------------------------------
void func_04_5eeb(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EEB: L_5EEB: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x5B76, 0x5EEE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5EEE: L_5EEE: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(820);
        ctx->a = 0x04;
        ctx->pc = 0x5EF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF0: L_5EF0: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(820);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5EF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF2: L_5EF2: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x423C, 0x5EF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5EF5: L_5EF5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x5BAB, 0x5EF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5EF8: L_5EF8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x3457, 0x5EFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5EFB: L_5EFB: {
        // RET
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region contact_test_only_handler_region: bank 0x04, 3 instruction(s) in 1 routine(s):
//   contact_test_only_handler    0x5EFC-0x5F02  reconstructed
// ---------------------------------------------------------------------------
void func_04_5efc(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EFC: L_5EFC: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x423C, 0x5EFF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5EFF: L_5EFF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x3457, 0x5F02);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F02: L_5F02: {
        // RET
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region typed_static_handler_region: bank 0x04, 4 instruction(s) in 1 routine(s):
//   typed_static_handler         0x5F03-0x5F0C  reconstructed
// ---------------------------------------------------------------------------
void func_04_5f03(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F03: L_5F03: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x423C, 0x5F06);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F06: L_5F06: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x3416, 0x5F09);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5F09: L_5F09: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x3457, 0x5F0C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F0C: L_5F0C: {
        // RET
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region static_object_handler_region: bank 0x04, 5 instruction(s) in 1 routine(s):
//   static_object_handler        0x5F0D-0x5F19  reconstructed
// ---------------------------------------------------------------------------
void func_04_5f0d(gb_context* ctx) { static_object_handler_region(ctx); }
static void static_object_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F0D: L_5F0D: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x5B76, 0x5F10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F10: L_5F10: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x423C, 0x5F13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F13: L_5F13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F16: L_5F16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x3457, 0x5F19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F19: L_5F19: {
        // RET
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5f10(gb_context* ctx) { static_object_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region event_stage_removal_handler_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   event_stage_removal_handler  0x5F1A-0x5F30  reconstructed
// ---------------------------------------------------------------------------
void func_04_5f1a(gb_context* ctx) { event_stage_removal_handler_region(ctx); }
static void event_stage_removal_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F1A: L_5F1A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x5B76, 0x5F1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F1D: L_5F1D: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(824);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x5F20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F20: L_5F20: {
        // AND A
        GBRT_COUNT_NATIVE(824);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5F21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F21: L_5F21: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(824);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[824] && gb_rom_bank_of(ctx, 0x5F2D) == 0x04) goto L_5F2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F23: L_5F23: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x423C, 0x5F26);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F26: L_5F26: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F29);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F29: L_5F29: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x3457, 0x5F2C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F2C: L_5F2C: {
        // RET
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5F2D: L_5F2D: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x2F9A, 0x5F30);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x5F30: L_5F30: {
        // RET
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5f20(gb_context* ctx) { event_stage_removal_handler_region(ctx); }
void func_04_5f21(gb_context* ctx) { event_stage_removal_handler_region(ctx); }
void func_04_5f23(gb_context* ctx) { event_stage_removal_handler_region(ctx); }
void func_04_5f29(gb_context* ctx) { event_stage_removal_handler_region(ctx); }
void func_04_5f2c(gb_context* ctx) { event_stage_removal_handler_region(ctx); }
void func_04_5f2d(gb_context* ctx) { event_stage_removal_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_direction_handler_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   scene_direction_handler      0x5F77-0x5F8D  reconstructed
// ---------------------------------------------------------------------------
void func_04_5f77(gb_context* ctx) { scene_direction_handler_region(ctx); }
static void scene_direction_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F77: L_5F77: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(825);
        gbrt_timed_call(ctx, 0x5B76, 0x5F7A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F7A: L_5F7A: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(825);
        gbrt_timed_call(ctx, 0x423C, 0x5F7D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F7D: L_5F7D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(825);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5F7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7F: L_5F7F: {
        // CP 0x00
        GBRT_COUNT_NATIVE(825);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x5F81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F81: L_5F81: {
        // JR Z,4
        GBRT_COUNT_NATIVE(825);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F87, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[825] && gb_rom_bank_of(ctx, 0x5F87) == 0x04) goto L_5F87;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F83: L_5F83: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(825);
        ctx->a = 0x01;
        ctx->pc = 0x5F85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F85: L_5F85: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(825);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5F87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F87: L_5F87: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(825);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F8A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F8A: L_5F8A: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(825);
        gbrt_timed_call(ctx, 0x3457, 0x5F8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F8D: L_5F8D: {
        // RET
        GBRT_COUNT_NATIVE(825);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5f81(gb_context* ctx) { scene_direction_handler_region(ctx); }
void func_04_5f83(gb_context* ctx) { scene_direction_handler_region(ctx); }
void func_04_5f87(gb_context* ctx) { scene_direction_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region player_ahead_box_test_region: bank 0x04, 38 instruction(s) in 1 routine(s):
//   player_ahead_box_test        0x6DA5-0x6DF0  reconstructed
// ---------------------------------------------------------------------------
void func_04_6da5(gb_context* ctx) { player_ahead_box_test_region(ctx); }
static void player_ahead_box_test_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6DA5: L_6DA5: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6DA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA7: L_6DA7: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(826);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x6DA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA9: L_6DA9: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6DAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAB: L_6DAB: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAD: L_6DAD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(826);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6DAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DAF: L_6DAF: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x6DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB1: L_6DB1: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6DB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB3: L_6DB3: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(826);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x6DB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB5: L_6DB5: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB7: L_6DB7: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6DB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DB9: L_6DB9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(826);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6DBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBB: L_6DBB: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBD: L_6DBD: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6DBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DBF: L_6DBF: {
        // ADD A,0xF6
        GBRT_COUNT_NATIVE(826);
        gb_add8(ctx, 0xF6);
        ctx->pc = 0x6DC1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC1: L_6DC1: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6DC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC3: L_6DC3: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6DC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC5: L_6DC5: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(826);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x6DC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC7: L_6DC7: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6DC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DC9: L_6DC9: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCB: L_6DCB: {
        // ADD A,0x0A
        GBRT_COUNT_NATIVE(826);
        gb_add8(ctx, 0x0A);
        ctx->pc = 0x6DCD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCD: L_6DCD: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6DCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DCF: L_6DCF: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6DD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD1: L_6DD1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(826);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6DD3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD3: L_6DD3: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6DD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD5: L_6DD5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD7: L_6DD7: {
        // ADD A,0xEC
        GBRT_COUNT_NATIVE(826);
        gb_add8(ctx, 0xEC);
        ctx->pc = 0x6DD9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DD9: L_6DD9: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDB: L_6DDB: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDD: L_6DDD: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(826);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x6DDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DDF: L_6DDF: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6DE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE1: L_6DE1: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6DE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE3: L_6DE3: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(826);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x6DE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE5: L_6DE5: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6DE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE7: L_6DE7: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DE9: L_6DE9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(826);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6DEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DEB: L_6DEB: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(826);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6DED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DED: L_6DED: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(826);
        gbrt_timed_call(ctx, 0x1A71, 0x6DF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x6DF0: L_6DF0: {
        // RET
        GBRT_COUNT_NATIVE(826);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_6dc3(gb_context* ctx) { player_ahead_box_test_region(ctx); }

// ---------------------------------------------------------------------------
// Region player_zone_wake_tail_region: bank 0x04, 87 instruction(s) in 1 routine(s):
//   player_zone_wake_tail        0x6C60-0x6CF5  reconstructed
// ---------------------------------------------------------------------------
void func_04_6c60(gb_context* ctx) { player_zone_wake_tail_region(ctx); }
static void player_zone_wake_tail_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6C60: L_6C60: {
        // LD L,A
        GBRT_COUNT_NATIVE(827);
        ctx->l = ctx->a;
        ctx->pc = 0x6C61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C61: L_6C61: {
        // PUSH HL
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C62: L_6C62: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C64: L_6C64: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C66: L_6C66: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6C68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C68: L_6C68: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x6C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6A: L_6C6A: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6C6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6C: L_6C6C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6C6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C6E: L_6C6E: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C70: L_6C70: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6C72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C72: L_6C72: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6C74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C74: L_6C74: {
        // ADD A,0xE2
        GBRT_COUNT_NATIVE(827);
        gb_add8(ctx, 0xE2);
        ctx->pc = 0x6C76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C76: L_6C76: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6C78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C78: L_6C78: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6C7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7A: L_6C7A: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(827);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x6C7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7C: L_6C7C: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C7E: L_6C7E: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x6C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C80: L_6C80: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(827);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x6C82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C82: L_6C82: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C84: L_6C84: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x6C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C86: L_6C86: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(827);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6C88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C88: L_6C88: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6C8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8A: L_6C8A: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8C: L_6C8C: {
        // ADD A,0xCE
        GBRT_COUNT_NATIVE(827);
        gb_add8(ctx, 0xCE);
        ctx->pc = 0x6C8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8E: L_6C8E: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6C90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C90: L_6C90: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C92: L_6C92: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(827);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x6C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C94: L_6C94: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6C96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C96: L_6C96: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C98: L_6C98: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(827);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x6C9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9A: L_6C9A: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9C: L_6C9C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(827);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9E: L_6C9E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(827);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6CA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA0: L_6CA0: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA2: L_6CA2: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x1A71, 0x6CA5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x6CA5: L_6CA5: {
        // OR A
        GBRT_COUNT_NATIVE(827);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6CA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA6: L_6CA6: {
        // JR Z,43
        GBRT_COUNT_NATIVE(827);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CD3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[827] && gb_rom_bank_of(ctx, 0x6CD3) == 0x04) goto L_6CD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CA8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA8: L_6CA8: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA9: L_6CA9: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAA: L_6CAA: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6CAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAC: L_6CAC: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAD: L_6CAD: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6CAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAF: L_6CAF: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB0: L_6CB0: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB1: L_6CB1: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6CB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB3: L_6CB3: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB4: L_6CB4: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB6: L_6CB6: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB7: L_6CB7: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB8: L_6CB8: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6CBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBA: L_6CBA: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBB: L_6CBB: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6CBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBD: L_6CBD: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBE: L_6CBE: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBF: L_6CBF: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6CC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC1: L_6CC1: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC2: L_6CC2: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC4: L_6CC4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(827);
        ctx->a = 0x01;
        ctx->pc = 0x6CC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC6: L_6CC6: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6CC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC8: L_6CC8: {
        // LD A,0x12
        GBRT_COUNT_NATIVE(827);
        ctx->a = 0x12;
        ctx->pc = 0x6CCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCA: L_6CCA: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x6CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCC: L_6CCC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x5BAB, 0x6CCF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6CCF: L_6CCF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x3457, 0x6CD2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6CD2: L_6CD2: {
        // RET
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6CD3: L_6CD3: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD4: L_6CD4: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD5: L_6CD5: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x6CD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD7: L_6CD7: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD8: L_6CD8: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x6CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDA: L_6CDA: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDB: L_6CDB: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDC: L_6CDC: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x6CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDE: L_6CDE: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDF: L_6CDF: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x6CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE1: L_6CE1: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE2: L_6CE2: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE3: L_6CE3: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x6CE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE5: L_6CE5: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE6: L_6CE6: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x6CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE8: L_6CE8: {
        // POP HL
        GBRT_COUNT_NATIVE(827);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6CE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE9: L_6CE9: {
        // LD A,L
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->l;
        ctx->pc = 0x6CEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEA: L_6CEA: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6CEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEC: L_6CEC: {
        // LD A,H
        GBRT_COUNT_NATIVE(827);
        ctx->a = ctx->h;
        ctx->pc = 0x6CED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CED: L_6CED: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(827);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x6CEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEF: L_6CEF: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x5BAB, 0x6CF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6CF2: L_6CF2: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x3457, 0x6CF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6CF5: L_6CF5: {
        // RET
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_6c8a(gb_context* ctx) { player_zone_wake_tail_region(ctx); }
void func_04_6cb4(gb_context* ctx) { player_zone_wake_tail_region(ctx); }
void func_04_6cd3(gb_context* ctx) { player_zone_wake_tail_region(ctx); }
void func_04_6ce3(gb_context* ctx) { player_zone_wake_tail_region(ctx); }
void func_04_6cea(gb_context* ctx) { player_zone_wake_tail_region(ctx); }

// ---------------------------------------------------------------------------
// Region rise_drop_region: bank 0x04, 162 instruction(s) in 6 routine(s):
//   rise_and_leap_handler        0x5BD4-0x5C3A  reconstructed
//   drop_on_approach_handler     0x5C43-0x5C68  reconstructed
//   behaviour_epilogue           0x5C69-0x5C72  reconstructed
//   state_zero_tail              0x5C73-0x5C77  reconstructed
//   rise_and_leap_copy           0x7BD4-0x7C3A  reconstructed
//   drop_on_approach_copy        0x7C43-0x7C77  reconstructed
// ---------------------------------------------------------------------------
void func_04_5bd4(gb_context* ctx) { rise_drop_region(ctx); }
static void rise_drop_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5BD4: L_5BD4: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x3416, 0x5BD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5BD7: L_5BD7: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x5B76, 0x5BDA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5BDA: L_5BDA: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5BDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDC: L_5BDC: {
        // AND A
        GBRT_COUNT_NATIVE(828);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDD: L_5BDD: {
        // JP Z,0x5C73
        GBRT_COUNT_NATIVE(828);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C73, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[831] && gb_rom_bank_of(ctx, 0x5C73) == 0x04) goto L_5C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BE0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE0: L_5BE0: {
        // DEC A
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5BE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE1: L_5BE1: {
        // JR Z,23
        GBRT_COUNT_NATIVE(828);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BFA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x5BFA) == 0x04) goto L_5BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BE3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE3: L_5BE3: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x5BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE5: L_5BE5: {
        // LD E,A
        GBRT_COUNT_NATIVE(828);
        ctx->e = ctx->a;
        ctx->pc = 0x5BE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE6: L_5BE6: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(828);
        ctx->d = 0x00;
        ctx->pc = 0x5BE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE8: L_5BE8: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(828);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEA: L_5BEA: {
        // JR Z,1
        GBRT_COUNT_NATIVE(828);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x5BED) == 0x04) goto L_5BED;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEC: L_5BEC: {
        // DEC D
        GBRT_COUNT_NATIVE(828);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x5BED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BED: L_5BED: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x2F46, 0x5BF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5BF0: L_5BF0: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(828);
        ctx->b = 0x02;
        ctx->pc = 0x5BF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF2: L_5BF2: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x3382, 0x5BF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x5BF5: L_5BF5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x423C, 0x5BF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5BF8: L_5BF8: {
        // JR 111
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[830] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x5BFA: L_5BFA: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x5BFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFC: L_5BFC: {
        // INC A
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5BFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFD: L_5BFD: {
        // LD C,A
        GBRT_COUNT_NATIVE(828);
        ctx->c = ctx->a;
        ctx->pc = 0x5BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFE: L_5BFE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(828);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C00: L_5C00: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(828);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C06, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x5C06) == 0x04) goto L_5C06;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C02, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C02: L_5C02: {
        // LD HL,0xFFCF
        GBRT_COUNT_NATIVE(828);
        ctx->hl = 0xFFCF;
        ctx->pc = 0x5C05;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C05: L_5C05: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(828);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x5C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C06: L_5C06: {
        // LD A,C
        GBRT_COUNT_NATIVE(828);
        ctx->a = ctx->c;
        ctx->pc = 0x5C07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C07: L_5C07: {
        // AND 0x03
        GBRT_COUNT_NATIVE(828);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x5C09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C09: L_5C09: {
        // ADD A,A
        GBRT_COUNT_NATIVE(828);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x5C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0A: L_5C0A: {
        // ADD A,0x3B
        GBRT_COUNT_NATIVE(828);
        gb_add8(ctx, 0x3B);
        ctx->pc = 0x5C0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0C: L_5C0C: {
        // LD L,A
        GBRT_COUNT_NATIVE(828);
        ctx->l = ctx->a;
        ctx->pc = 0x5C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0D: L_5C0D: {
        // LD A,0x5C
        GBRT_COUNT_NATIVE(828);
        ctx->a = 0x5C;
        ctx->pc = 0x5C0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0F: L_5C0F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(828);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5C11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C11: L_5C11: {
        // LD H,A
        GBRT_COUNT_NATIVE(828);
        ctx->h = ctx->a;
        ctx->pc = 0x5C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C12: L_5C12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C13: L_5C13: {
        // LD E,A
        GBRT_COUNT_NATIVE(828);
        ctx->e = ctx->a;
        ctx->pc = 0x5C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C14: L_5C14: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(828);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C15: L_5C15: {
        // LD D,A
        GBRT_COUNT_NATIVE(828);
        ctx->d = ctx->a;
        ctx->pc = 0x5C16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C16: L_5C16: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x2F46, 0x5C19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5C19: L_5C19: {
        // LD A,C
        GBRT_COUNT_NATIVE(828);
        ctx->a = ctx->c;
        ctx->pc = 0x5C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1A: L_5C1A: {
        // CP 0x30
        GBRT_COUNT_NATIVE(828);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x5C1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1C: L_5C1C: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(828);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x5C2E) == 0x04) goto L_5C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1E: L_5C1E: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(828);
        ctx->a = 0x0D;
        ctx->pc = 0x5C20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C20: L_5C20: {
        // RST 10H
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_rst(ctx, 0x0010, 0x5C21);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x5C21: L_5C21: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(828);
        ctx->a = 0x02;
        ctx->pc = 0x5C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C23: L_5C23: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5C25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C25: L_5C25: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x5DF3, 0x5C28);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[805] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x5C28: L_5C28: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(828);
        ctx->a = 0x02;
        ctx->pc = 0x5C2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2A: L_5C2A: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(828);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x5C2E) == 0x04) goto L_5C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C2C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2C: L_5C2C: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(828);
        ctx->a = 0xFE;
        ctx->pc = 0x5C2E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2E: L_5C2E: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5C30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C30: L_5C30: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(828);
        ctx->a = 0x10;
        ctx->pc = 0x5C32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C32: L_5C32: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5C34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C34: L_5C34: {
        // XOR A
        GBRT_COUNT_NATIVE(828);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5C35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C35: L_5C35: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C37: L_5C37: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5C39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C39: L_5C39: {
        // JR 46
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[830] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x5C43: L_5C43: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(829);
        gbrt_timed_call(ctx, 0x5B76, 0x5C46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5C46: L_5C46: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(829);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5C48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C48: L_5C48: {
        // OR A
        GBRT_COUNT_NATIVE(829);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C49: L_5C49: {
        // JR Z,40
        GBRT_COUNT_NATIVE(829);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[831] && gb_rom_bank_of(ctx, 0x5C73) == 0x04) goto L_5C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C4B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4B: L_5C4B: {
        // DEC A
        GBRT_COUNT_NATIVE(829);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5C4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4C: L_5C4C: {
        // JR Z,2
        GBRT_COUNT_NATIVE(829);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[829] && gb_rom_bank_of(ctx, 0x5C50) == 0x04) goto L_5C50;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C4E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4E: L_5C4E: {
        // JR 25
        GBRT_COUNT_NATIVE(829);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[830] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x5C50: L_5C50: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(829);
        ctx->b = 0x02;
        ctx->pc = 0x5C52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C52: L_5C52: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(829);
        gbrt_timed_call(ctx, 0x3382, 0x5C55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x5C55: L_5C55: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(829);
        gbrt_timed_call(ctx, 0x423C, 0x5C58);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5C58: L_5C58: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(829);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5A: L_5C5A: {
        // CP 0x70
        GBRT_COUNT_NATIVE(829);
        gb_cp8(ctx, 0x70);
        ctx->pc = 0x5C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5C: L_5C5C: {
        // JR C,11
        GBRT_COUNT_NATIVE(829);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5C69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[830] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5E: L_5C5E: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(829);
        ctx->a = 0x02;
        ctx->pc = 0x5C60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C60: L_5C60: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(829);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C62: L_5C62: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(829);
        ctx->a = 0x14;
        ctx->pc = 0x5C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C64: L_5C64: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(829);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C66: L_5C66: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(829);
        ctx->a = 0x11;
        ctx->pc = 0x5C68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C68: L_5C68: {
        // RST 10H
        GBRT_COUNT_NATIVE(829);
        gbrt_timed_rst(ctx, 0x0010, 0x5C69);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x5C69: L_5C69: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(830);
        gbrt_timed_call(ctx, 0x5BAB, 0x5C6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5C6C: L_5C6C: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(830);
        gbrt_timed_call(ctx, 0x3416, 0x5C6F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5C6F: L_5C6F: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(830);
        gbrt_timed_call(ctx, 0x3457, 0x5C72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5C72: L_5C72: {
        // RET
        GBRT_COUNT_NATIVE(830);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5C73: L_5C73: {
        // CALL 0x5C78
        GBRT_COUNT_NATIVE(831);
        gbrt_timed_call(ctx, 0x5C78, 0x5C76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[834] && gb_rom_bank_of(ctx, 0x5C78) == 0x04) return func_04_5c78(ctx);
        return;
    }
    case 0x5C76: L_5C76: {
        // JR -15
        GBRT_COUNT_NATIVE(831);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[830] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x7BD4: L_7BD4: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_call(ctx, 0x3416, 0x7BD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7BD7: L_7BD7: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_call(ctx, 0x5B76, 0x7BDA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7BDA: L_7BDA: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(832);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7BDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDC: L_7BDC: {
        // AND A
        GBRT_COUNT_NATIVE(832);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDD: L_7BDD: {
        // JP Z,0x5C73
        GBRT_COUNT_NATIVE(832);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C73, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[831] && gb_rom_bank_of(ctx, 0x5C73) == 0x04) goto L_5C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BE0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE0: L_7BE0: {
        // DEC A
        GBRT_COUNT_NATIVE(832);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7BE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE1: L_7BE1: {
        // JR Z,23
        GBRT_COUNT_NATIVE(832);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7BFA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[832] && gb_rom_bank_of(ctx, 0x7BFA) == 0x04) goto L_7BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BE3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE3: L_7BE3: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(832);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x7BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE5: L_7BE5: {
        // LD E,A
        GBRT_COUNT_NATIVE(832);
        ctx->e = ctx->a;
        ctx->pc = 0x7BE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE6: L_7BE6: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(832);
        ctx->d = 0x00;
        ctx->pc = 0x7BE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE8: L_7BE8: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(832);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEA: L_7BEA: {
        // JR Z,1
        GBRT_COUNT_NATIVE(832);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7BED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[832] && gb_rom_bank_of(ctx, 0x7BED) == 0x04) goto L_7BED;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEC: L_7BEC: {
        // DEC D
        GBRT_COUNT_NATIVE(832);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x7BED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BED: L_7BED: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_call(ctx, 0x2F46, 0x7BF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7BF0: L_7BF0: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(832);
        ctx->b = 0x02;
        ctx->pc = 0x7BF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF2: L_7BF2: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_call(ctx, 0x3382, 0x7BF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x7BF5: L_7BF5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_call(ctx, 0x423C, 0x7BF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7BF8: L_7BF8: {
        // JR 111
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[833] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
        return;
    }
    case 0x7BFA: L_7BFA: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(832);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x7BFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFC: L_7BFC: {
        // INC A
        GBRT_COUNT_NATIVE(832);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7BFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFD: L_7BFD: {
        // LD C,A
        GBRT_COUNT_NATIVE(832);
        ctx->c = ctx->a;
        ctx->pc = 0x7BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFE: L_7BFE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(832);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C00: L_7C00: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(832);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C06, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[832] && gb_rom_bank_of(ctx, 0x7C06) == 0x04) goto L_7C06;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C02, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C02: L_7C02: {
        // LD HL,0xFFCF
        GBRT_COUNT_NATIVE(832);
        ctx->hl = 0xFFCF;
        ctx->pc = 0x7C05;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C05: L_7C05: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(832);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x7C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C06: L_7C06: {
        // LD A,C
        GBRT_COUNT_NATIVE(832);
        ctx->a = ctx->c;
        ctx->pc = 0x7C07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C07: L_7C07: {
        // AND 0x03
        GBRT_COUNT_NATIVE(832);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x7C09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C09: L_7C09: {
        // ADD A,A
        GBRT_COUNT_NATIVE(832);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0A: L_7C0A: {
        // ADD A,0x3B
        GBRT_COUNT_NATIVE(832);
        gb_add8(ctx, 0x3B);
        ctx->pc = 0x7C0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0C: L_7C0C: {
        // LD L,A
        GBRT_COUNT_NATIVE(832);
        ctx->l = ctx->a;
        ctx->pc = 0x7C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0D: L_7C0D: {
        // LD A,0x5C
        GBRT_COUNT_NATIVE(832);
        ctx->a = 0x5C;
        ctx->pc = 0x7C0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0F: L_7C0F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(832);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7C11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C11: L_7C11: {
        // LD H,A
        GBRT_COUNT_NATIVE(832);
        ctx->h = ctx->a;
        ctx->pc = 0x7C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C12: L_7C12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(832);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C13: L_7C13: {
        // LD E,A
        GBRT_COUNT_NATIVE(832);
        ctx->e = ctx->a;
        ctx->pc = 0x7C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C14: L_7C14: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(832);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C15: L_7C15: {
        // LD D,A
        GBRT_COUNT_NATIVE(832);
        ctx->d = ctx->a;
        ctx->pc = 0x7C16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C16: L_7C16: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_call(ctx, 0x2F46, 0x7C19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7C19: L_7C19: {
        // LD A,C
        GBRT_COUNT_NATIVE(832);
        ctx->a = ctx->c;
        ctx->pc = 0x7C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1A: L_7C1A: {
        // CP 0x30
        GBRT_COUNT_NATIVE(832);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x7C1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1C: L_7C1C: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(832);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[832] && gb_rom_bank_of(ctx, 0x7C2E) == 0x04) goto L_7C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1E: L_7C1E: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(832);
        ctx->a = 0x0D;
        ctx->pc = 0x7C20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C20: L_7C20: {
        // RST 10H
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_rst(ctx, 0x0010, 0x7C21);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7C21: L_7C21: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(832);
        ctx->a = 0x02;
        ctx->pc = 0x7C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C23: L_7C23: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(832);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7C25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C25: L_7C25: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_call(ctx, 0x5DF3, 0x7C28);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[805] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x7C28: L_7C28: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(832);
        ctx->a = 0x02;
        ctx->pc = 0x7C2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2A: L_7C2A: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(832);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[832] && gb_rom_bank_of(ctx, 0x7C2E) == 0x04) goto L_7C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C2C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2C: L_7C2C: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(832);
        ctx->a = 0xFE;
        ctx->pc = 0x7C2E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2E: L_7C2E: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(832);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7C30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C30: L_7C30: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(832);
        ctx->a = 0x10;
        ctx->pc = 0x7C32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C32: L_7C32: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(832);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7C34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C34: L_7C34: {
        // XOR A
        GBRT_COUNT_NATIVE(832);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7C35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C35: L_7C35: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(832);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C37: L_7C37: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(832);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7C39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C39: L_7C39: {
        // JR 46
        GBRT_COUNT_NATIVE(832);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[833] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
        return;
    }
    case 0x7C43: L_7C43: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_call(ctx, 0x5B76, 0x7C46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7C46: L_7C46: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(833);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7C48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C48: L_7C48: {
        // OR A
        GBRT_COUNT_NATIVE(833);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x7C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C49: L_7C49: {
        // JR Z,40
        GBRT_COUNT_NATIVE(833);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[833] && gb_rom_bank_of(ctx, 0x7C73) == 0x04) goto L_7C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C4B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4B: L_7C4B: {
        // DEC A
        GBRT_COUNT_NATIVE(833);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7C4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4C: L_7C4C: {
        // JR Z,2
        GBRT_COUNT_NATIVE(833);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[833] && gb_rom_bank_of(ctx, 0x7C50) == 0x04) goto L_7C50;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C4E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4E: L_7C4E: {
        // JR 25
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[833] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
        return;
    }
    case 0x7C50: L_7C50: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(833);
        ctx->b = 0x02;
        ctx->pc = 0x7C52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C52: L_7C52: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_call(ctx, 0x3382, 0x7C55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x7C55: L_7C55: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_call(ctx, 0x423C, 0x7C58);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7C58: L_7C58: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(833);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C5A: L_7C5A: {
        // CP 0x70
        GBRT_COUNT_NATIVE(833);
        gb_cp8(ctx, 0x70);
        ctx->pc = 0x7C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C5C: L_7C5C: {
        // JR C,11
        GBRT_COUNT_NATIVE(833);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7C69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[833] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C5E: L_7C5E: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(833);
        ctx->a = 0x02;
        ctx->pc = 0x7C60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C60: L_7C60: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(833);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C62: L_7C62: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(833);
        ctx->a = 0x14;
        ctx->pc = 0x7C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C64: L_7C64: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(833);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C66: L_7C66: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(833);
        ctx->a = 0x11;
        ctx->pc = 0x7C68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C68: L_7C68: {
        // RST 10H
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_rst(ctx, 0x0010, 0x7C69);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7C69: L_7C69: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_call(ctx, 0x5BAB, 0x7C6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7C6C: L_7C6C: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_call(ctx, 0x3416, 0x7C6F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7C6F: L_7C6F: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_call(ctx, 0x3457, 0x7C72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7C72: L_7C72: {
        // RET
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7C73: L_7C73: {
        // CALL 0x5C78
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_call(ctx, 0x5C78, 0x7C76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[834] && gb_rom_bank_of(ctx, 0x5C78) == 0x04) return func_04_5c78(ctx);
        return;
    }
    case 0x7C76: L_7C76: {
        // JR -15
        GBRT_COUNT_NATIVE(833);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[833] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
        return;
    }
    }
}
void func_04_5bea(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5bed(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5bfa(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c06(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c11(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c2e(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c43(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c48(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c50(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c55(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c69(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_5c73(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7bd4(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7bed(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7bfa(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7c06(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7c2e(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7c43(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7c50(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7c55(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7c69(gb_context* ctx) { rise_drop_region(ctx); }
void func_04_7c73(gb_context* ctx) { rise_drop_region(ctx); }

// ---------------------------------------------------------------------------
// Region wake_on_first_record_near_region: bank 0x04, 45 instruction(s) in 1 routine(s):
//   wake_on_first_record_near    0x5C78-0x5CCA  reconstructed
// ---------------------------------------------------------------------------
void func_04_5c78(gb_context* ctx) { wake_on_first_record_near_region(ctx); }
static void wake_on_first_record_near_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5C78: L_5C78: {
        // LD DE,0xDD42
        GBRT_COUNT_NATIVE(834);
        ctx->de = 0xDD42;
        ctx->pc = 0x5C7B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7B: L_5C7B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(834);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7C: L_5C7C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7E: L_5C7E: {
        // INC E
        GBRT_COUNT_NATIVE(834);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5C7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7F: L_5C7F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(834);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C80: L_5C80: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5C82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C82: L_5C82: {
        // INC E
        GBRT_COUNT_NATIVE(834);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5C83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C83: L_5C83: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(834);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C84: L_5C84: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C86: L_5C86: {
        // INC E
        GBRT_COUNT_NATIVE(834);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5C87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C87: L_5C87: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(834);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C88: L_5C88: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5C8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8A: L_5C8A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8C: L_5C8C: {
        // ADD A,0x1E
        GBRT_COUNT_NATIVE(834);
        gb_add8(ctx, 0x1E);
        ctx->pc = 0x5C8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8E: L_5C8E: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x5C90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C90: L_5C90: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C92: L_5C92: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(834);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C94: L_5C94: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x5C96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C96: L_5C96: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C98: L_5C98: {
        // ADD A,0xE2
        GBRT_COUNT_NATIVE(834);
        gb_add8(ctx, 0xE2);
        ctx->pc = 0x5C9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9A: L_5C9A: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x5C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9C: L_5C9C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9E: L_5C9E: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(834);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5CA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA0: L_5CA0: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x5CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA2: L_5CA2: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA4: L_5CA4: {
        // ADD A,0x28
        GBRT_COUNT_NATIVE(834);
        gb_add8(ctx, 0x28);
        ctx->pc = 0x5CA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA6: L_5CA6: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x5CA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA8: L_5CA8: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5CAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAA: L_5CAA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(834);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5CAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAC: L_5CAC: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x5CAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAE: L_5CAE: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5CB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB0: L_5CB0: {
        // ADD A,0xEC
        GBRT_COUNT_NATIVE(834);
        gb_add8(ctx, 0xEC);
        ctx->pc = 0x5CB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB2: L_5CB2: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x5CB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB4: L_5CB4: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(834);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB6: L_5CB6: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(834);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5CB8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB8: L_5CB8: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x5CBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBA: L_5CBA: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(834);
        gbrt_timed_call(ctx, 0x1A71, 0x5CBD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x5CBD: L_5CBD: {
        // AND A
        GBRT_COUNT_NATIVE(834);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5CBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBE: L_5CBE: {
        // JR Z,10
        GBRT_COUNT_NATIVE(834);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CCA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[834] && gb_rom_bank_of(ctx, 0x5CCA) == 0x04) goto L_5CCA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CC0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC0: L_5CC0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(834);
        ctx->a = 0x01;
        ctx->pc = 0x5CC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC2: L_5CC2: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC4: L_5CC4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(834);
        ctx->a = 0x01;
        ctx->pc = 0x5CC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC6: L_5CC6: {
        // LD (0xDEF3),A
        GBRT_COUNT_NATIVE(834);
        gb_timed_fast_write8(ctx, 0xDEF3, ctx->a, 16);
        ctx->pc = 0x5CC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC9: L_5CC9: {
        // RET
        GBRT_COUNT_NATIVE(834);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5CCA: L_5CCA: {
        // RET
        GBRT_COUNT_NATIVE(834);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5cca(gb_context* ctx) { wake_on_first_record_near_region(ctx); }

// ---------------------------------------------------------------------------
// Region event_height_handler_region: bank 0x04, 18 instruction(s) in 1 routine(s):
//   event_height_handler         0x7017-0x703E  reconstructed
// ---------------------------------------------------------------------------
void func_04_7017(gb_context* ctx) { event_height_handler_region(ctx); }
static void event_height_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x7017: L_7017: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_call(ctx, 0x423C, 0x701A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x701A: L_701A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_call(ctx, 0x5B76, 0x701D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x701D: L_701D: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(835);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x7020;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7020: L_7020: {
        // JR 9
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_jump(ctx, 0x702B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[835] && gb_rom_bank_of(ctx, 0x702B) == 0x04) goto L_702B;
        return;
    }
    case 0x7022: L_7022: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_call(ctx, 0x423C, 0x7025);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7025: L_7025: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_call(ctx, 0x5B76, 0x7028);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7028: L_7028: {
        // LD HL,0xDCD1
        GBRT_COUNT_NATIVE(835);
        ctx->hl = 0xDCD1;
        ctx->pc = 0x702B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702B: L_702B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(835);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x702C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702C: L_702C: {
        // AND A
        GBRT_COUNT_NATIVE(835);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x702D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702D: L_702D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(835);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7038, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[835] && gb_rom_bank_of(ctx, 0x7038) == 0x04) goto L_7038;
            return;
        }
        gbrt_timed_jump(ctx, 0x702F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x702F: L_702F: {
        // LD HL,0x0050
        GBRT_COUNT_NATIVE(835);
        ctx->hl = 0x0050;
        ctx->pc = 0x7032;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7032: L_7032: {
        // LD A,L
        GBRT_COUNT_NATIVE(835);
        ctx->a = ctx->l;
        ctx->pc = 0x7033;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7033: L_7033: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(835);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x7035;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7035: L_7035: {
        // LD A,H
        GBRT_COUNT_NATIVE(835);
        ctx->a = ctx->h;
        ctx->pc = 0x7036;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7036: L_7036: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(835);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x7038;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7038: L_7038: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_call(ctx, 0x5BAB, 0x703B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x703B: L_703B: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_call(ctx, 0x3457, 0x703E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x703E: L_703E: {
        // RET
        GBRT_COUNT_NATIVE(835);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_702b(gb_context* ctx) { event_height_handler_region(ctx); }
void func_04_7038(gb_context* ctx) { event_height_handler_region(ctx); }
void func_04_703e(gb_context* ctx) { event_height_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region type_param_f0_handler_region: bank 0x04, 6 instruction(s) in 1 routine(s):
//   type_param_f0_handler        0x70D1-0x70DE  exact
// ---------------------------------------------------------------------------
void func_04_70d1(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x70D1: L_70D1: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(836);
        ctx->a = 0xF0;
        ctx->pc = 0x70D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70D3: L_70D3: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(836);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x70D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70D5: L_70D5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(836);
        gbrt_timed_call(ctx, 0x423C, 0x70D8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x70D8: L_70D8: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(836);
        gbrt_timed_call(ctx, 0x3416, 0x70DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x70DB: L_70DB: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(836);
        gbrt_timed_call(ctx, 0x3457, 0x70DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x70DE: L_70DE: {
        // RET
        GBRT_COUNT_NATIVE(836);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region event_byte_mirror_handler_region: bank 0x04, 29 instruction(s) in 1 routine(s):
//   event_byte_mirror_handler    0x70DF-0x7123  exact
// ---------------------------------------------------------------------------
void func_04_70df(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }
static void event_byte_mirror_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x70DF: L_70DF: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x423C, 0x70E2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x70E2: L_70E2: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x3416, 0x70E5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x70E5: L_70E5: {
        // LD BC,0xDCCF
        GBRT_COUNT_NATIVE(837);
        ctx->bc = 0xDCCF;
        ctx->pc = 0x70E8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70E8: L_70E8: {
        // JR 42
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_jump(ctx, 0x7114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[837] && gb_rom_bank_of(ctx, 0x7114) == 0x04) goto L_7114;
        return;
    }
    case 0x70EA: L_70EA: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x423C, 0x70ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x70ED: L_70ED: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x3416, 0x70F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x70F0: L_70F0: {
        // LD BC,0xDCD0
        GBRT_COUNT_NATIVE(837);
        ctx->bc = 0xDCD0;
        ctx->pc = 0x70F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70F3: L_70F3: {
        // JR 31
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_jump(ctx, 0x7114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[837] && gb_rom_bank_of(ctx, 0x7114) == 0x04) goto L_7114;
        return;
    }
    case 0x70F5: L_70F5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x423C, 0x70F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x70F8: L_70F8: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x3416, 0x70FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x70FB: L_70FB: {
        // LD BC,0xDCD1
        GBRT_COUNT_NATIVE(837);
        ctx->bc = 0xDCD1;
        ctx->pc = 0x70FE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x70FE: L_70FE: {
        // JR 20
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_jump(ctx, 0x7114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[837] && gb_rom_bank_of(ctx, 0x7114) == 0x04) goto L_7114;
        return;
    }
    case 0x7100: L_7100: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x423C, 0x7103);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7103: L_7103: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x3416, 0x7106);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7106: L_7106: {
        // LD BC,0xDCD2
        GBRT_COUNT_NATIVE(837);
        ctx->bc = 0xDCD2;
        ctx->pc = 0x7109;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7109: L_7109: {
        // JR 9
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_jump(ctx, 0x7114, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[837] && gb_rom_bank_of(ctx, 0x7114) == 0x04) goto L_7114;
        return;
    }
    case 0x710B: L_710B: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x423C, 0x710E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x710E: L_710E: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x3416, 0x7111);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7111: L_7111: {
        // LD BC,0xDCD3
        GBRT_COUNT_NATIVE(837);
        ctx->bc = 0xDCD3;
        ctx->pc = 0x7114;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7114: L_7114: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(837);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7116;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7116: L_7116: {
        // LD H,A
        GBRT_COUNT_NATIVE(837);
        ctx->h = ctx->a;
        ctx->pc = 0x7117;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7117: L_7117: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(837);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7119;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7119: L_7119: {
        // LD L,A
        GBRT_COUNT_NATIVE(837);
        ctx->l = ctx->a;
        ctx->pc = 0x711A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711A: L_711A: {
        // LD DE,0x0009
        GBRT_COUNT_NATIVE(837);
        ctx->de = 0x0009;
        ctx->pc = 0x711D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711D: L_711D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(837);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x711E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711E: L_711E: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(837);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x711F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x711F: L_711F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x7120;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7120: L_7120: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_call(ctx, 0x3457, 0x7123);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7123: L_7123: {
        // RET
        GBRT_COUNT_NATIVE(837);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_70ea(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }
void func_04_70f5(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }
void func_04_70fe(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }
void func_04_7100(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }
void func_04_710b(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }
void func_04_7111(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }
void func_04_7114(gb_context* ctx) { event_byte_mirror_handler_region(ctx); }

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
        GBRT_COUNT_NATIVE(838);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCD: L_5CCD: {
        // ADD A,B
        GBRT_COUNT_NATIVE(838);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x5CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCE: L_5CCE: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(838);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5CD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD0: L_5CD0: {
        // CP 0x10
        GBRT_COUNT_NATIVE(838);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD2: L_5CD2: {
        // JR C,9
        GBRT_COUNT_NATIVE(838);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5CDD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[838] && gb_rom_bank_of(ctx, 0x5CDD) == 0x04) goto L_5CDD;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CD4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD4: L_5CD4: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(838);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x5CD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD6: L_5CD6: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(838);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD8: L_5CD8: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(838);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDA: L_5CDA: {
        // INC A
        GBRT_COUNT_NATIVE(838);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5CDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDB: L_5CDB: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(838);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDD: L_5CDD: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(838);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5CDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDF: L_5CDF: {
        // INC A
        GBRT_COUNT_NATIVE(838);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5CE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE0: L_5CE0: {
        // LD C,A
        GBRT_COUNT_NATIVE(838);
        ctx->c = ctx->a;
        ctx->pc = 0x5CE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE1: L_5CE1: {
        // CP 0x08
        GBRT_COUNT_NATIVE(838);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x5CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE3: L_5CE3: {
        // RET C
        GBRT_COUNT_NATIVE(838);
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
        GBRT_COUNT_NATIVE(838);
        ctx->a = 0x08;
        ctx->pc = 0x5CE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE6: L_5CE6: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(838);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE8: L_5CE8: {
        // LD C,A
        GBRT_COUNT_NATIVE(838);
        ctx->c = ctx->a;
        ctx->pc = 0x5CE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE9: L_5CE9: {
        // RET
        GBRT_COUNT_NATIVE(838);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5ccd(gb_context* ctx) { accumulate_step_speed_region(ctx); }
void func_04_5cce(gb_context* ctx) { accumulate_step_speed_region(ctx); }
void func_04_5cdd(gb_context* ctx) { accumulate_step_speed_region(ctx); }

// ---------------------------------------------------------------------------
// Region encounter_walkers_region: bank 0x04, 33 instruction(s) in 3 routine(s):
//   encounter_walker_speedup     0x5CEA-0x5D01  reconstructed
//   encounter_walker_turnback    0x5D02-0x5D19  reconstructed
//   encounter_step               0x5D1A-0x5D38  reconstructed
// ---------------------------------------------------------------------------
void func_04_5cea(gb_context* ctx) { encounter_walkers_region(ctx); }
static void encounter_walkers_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5CEA: L_5CEA: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(839);
        gbrt_timed_call(ctx, 0x3416, 0x5CED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5CED: L_5CED: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(839);
        gbrt_timed_call(ctx, 0x5B76, 0x5CF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5CF0: L_5CF0: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(839);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF2: L_5CF2: {
        // AND A
        GBRT_COUNT_NATIVE(839);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5CF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF3: L_5CF3: {
        // JR Z,37
        GBRT_COUNT_NATIVE(839);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[841] && gb_rom_bank_of(ctx, 0x5D1A) == 0x04) goto L_5D1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CF5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF5: L_5CF5: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(839);
        ctx->de = 0x0002;
        ctx->pc = 0x5CF8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF8: L_5CF8: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(839);
        gbrt_timed_call(ctx, 0x2F46, 0x5CFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5CFB: L_5CFB: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(839);
        gbrt_timed_call(ctx, 0x5BAB, 0x5CFE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5CFE: L_5CFE: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(839);
        gbrt_timed_call(ctx, 0x3457, 0x5D01);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D01: L_5D01: {
        // RET
        GBRT_COUNT_NATIVE(839);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D02: L_5D02: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(840);
        gbrt_timed_call(ctx, 0x3416, 0x5D05);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5D05: L_5D05: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(840);
        gbrt_timed_call(ctx, 0x5B76, 0x5D08);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5D08: L_5D08: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(840);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0A: L_5D0A: {
        // AND A
        GBRT_COUNT_NATIVE(840);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0B: L_5D0B: {
        // JR Z,13
        GBRT_COUNT_NATIVE(840);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[841] && gb_rom_bank_of(ctx, 0x5D1A) == 0x04) goto L_5D1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0D: L_5D0D: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(840);
        ctx->de = 0xFFFF;
        ctx->pc = 0x5D10;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D10: L_5D10: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(840);
        gbrt_timed_call(ctx, 0x2F46, 0x5D13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5D13: L_5D13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(840);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D16: L_5D16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(840);
        gbrt_timed_call(ctx, 0x3457, 0x5D19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D19: L_5D19: {
        // RET
        GBRT_COUNT_NATIVE(840);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D1A: L_5D1A: {
        // CALL 0x5D64
        GBRT_COUNT_NATIVE(841);
        gbrt_timed_call(ctx, 0x5D64, 0x5D1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[804] && gb_rom_bank_of(ctx, 0x5D64) == 0x04) return func_04_5d64(ctx);
        return;
    }
    case 0x5D1D: L_5D1D: {
        // JR NC,22
        GBRT_COUNT_NATIVE(841);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[841] && gb_rom_bank_of(ctx, 0x5D35) == 0x04) goto L_5D35;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1F: L_5D1F: {
        // LD A,0xA4
        GBRT_COUNT_NATIVE(841);
        ctx->a = 0xA4;
        ctx->pc = 0x5D21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D21: L_5D21: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(841);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x5D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D24: L_5D24: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(841);
        ctx->a = 0x60;
        ctx->pc = 0x5D26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D26: L_5D26: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(841);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x5D29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D29: L_5D29: {
        // LD HL,0x2E17
        GBRT_COUNT_NATIVE(841);
        ctx->hl = 0x2E17;
        ctx->pc = 0x5D2C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2C: L_5D2C: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(841);
        gbrt_timed_call(ctx, 0x2D56, 0x5D2F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x5D2F: L_5D2F: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(841);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D31: L_5D31: {
        // OR 0x01
        GBRT_COUNT_NATIVE(841);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x5D33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D33: L_5D33: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(841);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5D35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D35: L_5D35: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(841);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D38);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D38: L_5D38: {
        // RET
        GBRT_COUNT_NATIVE(841);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5d02(gb_context* ctx) { encounter_walkers_region(ctx); }
void func_04_5d19(gb_context* ctx) { encounter_walkers_region(ctx); }
void func_04_5d1a(gb_context* ctx) { encounter_walkers_region(ctx); }
void func_04_5d29(gb_context* ctx) { encounter_walkers_region(ctx); }
void func_04_5d35(gb_context* ctx) { encounter_walkers_region(ctx); }

// ---------------------------------------------------------------------------
// Region encounter_walker_message_region: bank 0x04, 18 instruction(s) in 1 routine(s):
//   encounter_walker_message     0x5D39-0x5D63  reconstructed
// ---------------------------------------------------------------------------
void func_04_5d39(gb_context* ctx) { encounter_walker_message_region(ctx); }
static void encounter_walker_message_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5D39: L_5D39: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_call(ctx, 0x3416, 0x5D3C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5D3C: L_5D3C: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_call(ctx, 0x5B76, 0x5D3F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5D3F: L_5D3F: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(842);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5D41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D41: L_5D41: {
        // AND A
        GBRT_COUNT_NATIVE(842);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D42: L_5D42: {
        // JR Z,13
        GBRT_COUNT_NATIVE(842);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[842] && gb_rom_bank_of(ctx, 0x5D51) == 0x04) goto L_5D51;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D44, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D44: L_5D44: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(842);
        ctx->de = 0x0002;
        ctx->pc = 0x5D47;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D47: L_5D47: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_call(ctx, 0x2F46, 0x5D4A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5D4A: L_5D4A: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D4D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D4D: L_5D4D: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_call(ctx, 0x3457, 0x5D50);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D50: L_5D50: {
        // RET
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D51: L_5D51: {
        // CALL 0x5D64
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_call(ctx, 0x5D64, 0x5D54);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[804] && gb_rom_bank_of(ctx, 0x5D64) == 0x04) return func_04_5d64(ctx);
        return;
    }
    case 0x5D54: L_5D54: {
        // JR NC,10
        GBRT_COUNT_NATIVE(842);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D60, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[842] && gb_rom_bank_of(ctx, 0x5D60) == 0x04) goto L_5D60;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D56, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D56: L_5D56: {
        // LD A,0xAA
        GBRT_COUNT_NATIVE(842);
        ctx->a = 0xAA;
        ctx->pc = 0x5D58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D58: L_5D58: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(842);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x5D5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5B: L_5D5B: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(842);
        ctx->a = 0x60;
        ctx->pc = 0x5D5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5D: L_5D5D: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(842);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x5D60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D60: L_5D60: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D63: L_5D63: {
        // RET
        GBRT_COUNT_NATIVE(842);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5d50(gb_context* ctx) { encounter_walker_message_region(ctx); }
void func_04_5d51(gb_context* ctx) { encounter_walker_message_region(ctx); }
void func_04_5d60(gb_context* ctx) { encounter_walker_message_region(ctx); }

// ---------------------------------------------------------------------------
// Region scene_frame_handler_region: bank 0x04, 14 instruction(s) in 1 routine(s):
//   scene_frame_handler          0x5D7F-0x5D9F  reconstructed
// ---------------------------------------------------------------------------
void func_04_5d7f(gb_context* ctx) { scene_frame_handler_region(ctx); }
static void scene_frame_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5D7F: L_5D7F: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_call(ctx, 0x5B76, 0x5D82);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5D82: L_5D82: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(843);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D84: L_5D84: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(843);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x5D86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D86: L_5D86: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(843);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D94, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[843] && gb_rom_bank_of(ctx, 0x5D94) == 0x04) goto L_5D94;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D88: L_5D88: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(843);
        ctx->a = 0x01;
        ctx->pc = 0x5D8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8A: L_5D8A: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_call(ctx, 0x5E0F, 0x5D8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[806] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x5D8D: L_5D8D: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D90);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D90: L_5D90: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_call(ctx, 0x3457, 0x5D93);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D93: L_5D93: {
        // RET
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D94: L_5D94: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(843);
        ctx->a = 0x02;
        ctx->pc = 0x5D96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D96: L_5D96: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_call(ctx, 0x5E0F, 0x5D99);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[806] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x5D99: L_5D99: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D9C: L_5D9C: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_call(ctx, 0x3457, 0x5D9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D9F: L_5D9F: {
        // RET
        GBRT_COUNT_NATIVE(843);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5d94(gb_context* ctx) { scene_frame_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region idle_animation_handler_region: bank 0x04, 44 instruction(s) in 1 routine(s):
//   idle_animation_handler       0x5DA0-0x5DF2  reconstructed
// ---------------------------------------------------------------------------
void func_04_5da0(gb_context* ctx) { idle_animation_handler_region(ctx); }
static void idle_animation_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5DA0: L_5DA0: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_call(ctx, 0x5B76, 0x5DA3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5DA3: L_5DA3: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_call(ctx, 0x423C, 0x5DA6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5DA6: L_5DA6: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5DA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA8: L_5DA8: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(844);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5DAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAA: L_5DAA: {
        // LD L,A
        GBRT_COUNT_NATIVE(844);
        ctx->l = ctx->a;
        ctx->pc = 0x5DAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAB: L_5DAB: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAD: L_5DAD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(844);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5DAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAF: L_5DAF: {
        // LD H,A
        GBRT_COUNT_NATIVE(844);
        ctx->h = ctx->a;
        ctx->pc = 0x5DB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB0: L_5DB0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5DB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB2: L_5DB2: {
        // AND A
        GBRT_COUNT_NATIVE(844);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5DB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB3: L_5DB3: {
        // JR Z,36
        GBRT_COUNT_NATIVE(844);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DD9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[844] && gb_rom_bank_of(ctx, 0x5DD9) == 0x04) goto L_5DD9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB5: L_5DB5: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB7: L_5DB7: {
        // INC A
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5DB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB8: L_5DB8: {
        // CP 0x18
        GBRT_COUNT_NATIVE(844);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x5DBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBA: L_5DBA: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(844);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[844] && gb_rom_bank_of(ctx, 0x5DCC) == 0x04) goto L_5DCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBC: L_5DBC: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(844);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBE: L_5DBE: {
        // XOR A
        GBRT_COUNT_NATIVE(844);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5DBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBF: L_5DBF: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(844);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5DC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC1: L_5DC1: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_call(ctx, 0x1497, 0x5DC4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5DC4: L_5DC4: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(844);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x5DC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC6: L_5DC6: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(844);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5DC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC8: L_5DC8: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(844);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCA: L_5DCA: {
        // JR 32
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_jump(ctx, 0x5DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[844] && gb_rom_bank_of(ctx, 0x5DEC) == 0x04) goto L_5DEC;
        return;
    }
    case 0x5DCC: L_5DCC: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(844);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCE: L_5DCE: {
        // AND 0xF8
        GBRT_COUNT_NATIVE(844);
        gb_and8(ctx, 0xF8);
        ctx->pc = 0x5DD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD0: L_5DD0: {
        // SRL A
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5DD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD2: L_5DD2: {
        // SRL A
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5DD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD4: L_5DD4: {
        // SRL A
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5DD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD6: L_5DD6: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(844);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD7: L_5DD7: {
        // JR 19
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_jump(ctx, 0x5DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[844] && gb_rom_bank_of(ctx, 0x5DEC) == 0x04) goto L_5DEC;
        return;
    }
    case 0x5DD9: L_5DD9: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(844);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDB: L_5DDB: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDD: L_5DDD: {
        // AND A
        GBRT_COUNT_NATIVE(844);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5DDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDE: L_5DDE: {
        // JR Z,5
        GBRT_COUNT_NATIVE(844);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[844] && gb_rom_bank_of(ctx, 0x5DE5) == 0x04) goto L_5DE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DE0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE0: L_5DE0: {
        // DEC A
        GBRT_COUNT_NATIVE(844);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5DE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE1: L_5DE1: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(844);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE3: L_5DE3: {
        // JR 7
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_jump(ctx, 0x5DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[844] && gb_rom_bank_of(ctx, 0x5DEC) == 0x04) goto L_5DEC;
        return;
    }
    case 0x5DE5: L_5DE5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(844);
        ctx->a = 0x01;
        ctx->pc = 0x5DE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE7: L_5DE7: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(844);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE9: L_5DE9: {
        // XOR A
        GBRT_COUNT_NATIVE(844);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5DEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEA: L_5DEA: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(844);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEC: L_5DEC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_call(ctx, 0x5BAB, 0x5DEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5DEF: L_5DEF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_call(ctx, 0x3457, 0x5DF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5DF2: L_5DF2: {
        // RET
        GBRT_COUNT_NATIVE(844);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5dca(gb_context* ctx) { idle_animation_handler_region(ctx); }
void func_04_5dcc(gb_context* ctx) { idle_animation_handler_region(ctx); }
void func_04_5dd9(gb_context* ctx) { idle_animation_handler_region(ctx); }
void func_04_5ddb(gb_context* ctx) { idle_animation_handler_region(ctx); }
void func_04_5de5(gb_context* ctx) { idle_animation_handler_region(ctx); }
void func_04_5dec(gb_context* ctx) { idle_animation_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region periodic_spawn_handler_region: bank 0x04, 38 instruction(s) in 1 routine(s):
//   periodic_spawn_handler       0x5E5D-0x5EAB  reconstructed
// ---------------------------------------------------------------------------
void func_04_5e5d(gb_context* ctx) { periodic_spawn_handler_region(ctx); }
static void periodic_spawn_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E5D: L_5E5D: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(845);
        gbrt_timed_call(ctx, 0x3416, 0x5E60);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5E60: L_5E60: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(845);
        gbrt_timed_call(ctx, 0x5B76, 0x5E63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5E63: L_5E63: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E65: L_5E65: {
        // AND A
        GBRT_COUNT_NATIVE(845);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E66: L_5E66: {
        // JR Z,5
        GBRT_COUNT_NATIVE(845);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[845] && gb_rom_bank_of(ctx, 0x5E6D) == 0x04) goto L_5E6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E68, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E68: L_5E68: {
        // DEC A
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5E69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E69: L_5E69: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5E6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6B: L_5E6B: {
        // JR NZ,56
        GBRT_COUNT_NATIVE(845);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[845] && gb_rom_bank_of(ctx, 0x5EA5) == 0x04) goto L_5EA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E6D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6D: L_5E6D: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5E6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6F: L_5E6F: {
        // AND A
        GBRT_COUNT_NATIVE(845);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E70: L_5E70: {
        // JR Z,42
        GBRT_COUNT_NATIVE(845);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E9C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[845] && gb_rom_bank_of(ctx, 0x5E9C) == 0x04) goto L_5E9C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E72: L_5E72: {
        // DEC A
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5E73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E73: L_5E73: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5E75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E75: L_5E75: {
        // JR NZ,46
        GBRT_COUNT_NATIVE(845);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[845] && gb_rom_bank_of(ctx, 0x5EA5) == 0x04) goto L_5EA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E77: L_5E77: {
        // LD A,0x32
        GBRT_COUNT_NATIVE(845);
        ctx->a = 0x32;
        ctx->pc = 0x5E79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E79: L_5E79: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5E7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7B: L_5E7B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7D: L_5E7D: {
        // ADD A,0xEE
        GBRT_COUNT_NATIVE(845);
        gb_add8(ctx, 0xEE);
        ctx->pc = 0x5E7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7F: L_5E7F: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5E81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E81: L_5E81: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5E83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E83: L_5E83: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(845);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5E85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E85: L_5E85: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5E87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E87: L_5E87: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E89: L_5E89: {
        // ADD A,0xF2
        GBRT_COUNT_NATIVE(845);
        gb_add8(ctx, 0xF2);
        ctx->pc = 0x5E8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8B: L_5E8B: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8D: L_5E8D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(845);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8F: L_5E8F: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(845);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5E91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E91: L_5E91: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5E93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E93: L_5E93: {
        // LD HL,0x3832
        GBRT_COUNT_NATIVE(845);
        ctx->hl = 0x3832;
        ctx->pc = 0x5E96;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E96: L_5E96: {
        // RST 08H
        GBRT_COUNT_NATIVE(845);
        gbrt_timed_rst(ctx, 0x0008, 0x5E97);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5E9C: L_5E9C: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(845);
        gbrt_timed_call(ctx, 0x1497, 0x5E9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E9F: L_5E9F: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(845);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5EA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA1: L_5EA1: {
        // ADD A,0x46
        GBRT_COUNT_NATIVE(845);
        gb_add8(ctx, 0x46);
        ctx->pc = 0x5EA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA3: L_5EA3: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(845);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5EA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA5: L_5EA5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(845);
        gbrt_timed_call(ctx, 0x5BAB, 0x5EA8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5EA8: L_5EA8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(845);
        gbrt_timed_call(ctx, 0x3457, 0x5EAB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5EAB: L_5EAB: {
        // RET
        GBRT_COUNT_NATIVE(845);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5e6d(gb_context* ctx) { periodic_spawn_handler_region(ctx); }
void func_04_5e73(gb_context* ctx) { periodic_spawn_handler_region(ctx); }
void func_04_5e9c(gb_context* ctx) { periodic_spawn_handler_region(ctx); }
void func_04_5ea5(gb_context* ctx) { periodic_spawn_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region timed_vanish_handler_region: bank 0x04, 24 instruction(s) in 1 routine(s):
//   timed_vanish_handler         0x5EAC-0x5ED7  reconstructed
// ---------------------------------------------------------------------------
void func_04_5eac(gb_context* ctx) { timed_vanish_handler_region(ctx); }
static void timed_vanish_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EAC: L_5EAC: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(846);
        gbrt_timed_call(ctx, 0x423C, 0x5EAF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5EAF: L_5EAF: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(846);
        gbrt_timed_call(ctx, 0x3416, 0x5EB2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5EB2: L_5EB2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(846);
        gbrt_timed_call(ctx, 0x5B76, 0x5EB5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5EB5: L_5EB5: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(846);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5EB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB7: L_5EB7: {
        // INC A
        GBRT_COUNT_NATIVE(846);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5EB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB8: L_5EB8: {
        // CP 0x32
        GBRT_COUNT_NATIVE(846);
        gb_cp8(ctx, 0x32);
        ctx->pc = 0x5EBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBA: L_5EBA: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(846);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ECF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[846] && gb_rom_bank_of(ctx, 0x5ECF) == 0x04) goto L_5ECF;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBC: L_5EBC: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(846);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5EBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBE: L_5EBE: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(846);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x5EC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC0: L_5EC0: {
        // LD L,A
        GBRT_COUNT_NATIVE(846);
        ctx->l = ctx->a;
        ctx->pc = 0x5EC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC1: L_5EC1: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(846);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5EC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC3: L_5EC3: {
        // LD H,A
        GBRT_COUNT_NATIVE(846);
        ctx->h = ctx->a;
        ctx->pc = 0x5EC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC4: L_5EC4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(846);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC5: L_5EC5: {
        // LD C,A
        GBRT_COUNT_NATIVE(846);
        ctx->c = ctx->a;
        ctx->pc = 0x5EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC6: L_5EC6: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(846);
        ctx->b = 0xC4;
        ctx->pc = 0x5EC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC8: L_5EC8: {
        // XOR A
        GBRT_COUNT_NATIVE(846);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5EC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC9: L_5EC9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(846);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECA: L_5ECA: {
        // LD A,0xFD
        GBRT_COUNT_NATIVE(846);
        ctx->a = 0xFD;
        ctx->pc = 0x5ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECC: L_5ECC: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(846);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ECD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECD: L_5ECD: {
        // JR 2
        GBRT_COUNT_NATIVE(846);
        gbrt_timed_jump(ctx, 0x5ED1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[846] && gb_rom_bank_of(ctx, 0x5ED1) == 0x04) goto L_5ED1;
        return;
    }
    case 0x5ECF: L_5ECF: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(846);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5ED1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED1: L_5ED1: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(846);
        gbrt_timed_call(ctx, 0x5BAB, 0x5ED4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5ED4: L_5ED4: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(846);
        gbrt_timed_call(ctx, 0x3457, 0x5ED7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5ED7: L_5ED7: {
        // RET
        GBRT_COUNT_NATIVE(846);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5ecd(gb_context* ctx) { timed_vanish_handler_region(ctx); }
void func_04_5ecf(gb_context* ctx) { timed_vanish_handler_region(ctx); }
void func_04_5ed1(gb_context* ctx) { timed_vanish_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region sequence_walker_d_region: bank 0x04, 72 instruction(s) in 2 routine(s):
//   sequence_walker_d            0x5F31-0x5F76  reconstructed
//   sequence_walker_d_copy       0x7F31-0x7F76  reconstructed
// ---------------------------------------------------------------------------
void func_04_5f31(gb_context* ctx) { sequence_walker_d_region(ctx); }
static void sequence_walker_d_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F31: L_5F31: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(847);
        gbrt_timed_call(ctx, 0x5B76, 0x5F34);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F34: L_5F34: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(847);
        gbrt_timed_call(ctx, 0x423C, 0x5F37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F37: L_5F37: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(847);
        ctx->a = 0x01;
        ctx->pc = 0x5F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F39: L_5F39: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(847);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3B: L_5F3B: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(847);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x5F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3E: L_5F3E: {
        // LD H,A
        GBRT_COUNT_NATIVE(847);
        ctx->h = ctx->a;
        ctx->pc = 0x5F3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3F: L_5F3F: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(847);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x5F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F42: L_5F42: {
        // LD L,A
        GBRT_COUNT_NATIVE(847);
        ctx->l = ctx->a;
        ctx->pc = 0x5F43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F43: L_5F43: {
        // LD DE,0x2DC3
        GBRT_COUNT_NATIVE(847);
        ctx->de = 0x2DC3;
        ctx->pc = 0x5F46;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F46: L_5F46: {
        // LD A,H
        GBRT_COUNT_NATIVE(847);
        ctx->a = ctx->h;
        ctx->pc = 0x5F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F47: L_5F47: {
        // CP D
        GBRT_COUNT_NATIVE(847);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5F48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F48: L_5F48: {
        // JP NZ,0x5F4D
        GBRT_COUNT_NATIVE(847);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F4D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[847] && gb_rom_bank_of(ctx, 0x5F4D) == 0x04) goto L_5F4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F4B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4B: L_5F4B: {
        // LD A,L
        GBRT_COUNT_NATIVE(847);
        ctx->a = ctx->l;
        ctx->pc = 0x5F4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4C: L_5F4C: {
        // CP E
        GBRT_COUNT_NATIVE(847);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5F4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4D: L_5F4D: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(847);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F63, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[847] && gb_rom_bank_of(ctx, 0x5F63) == 0x04) goto L_5F63;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4F: L_5F4F: {
        // XOR A
        GBRT_COUNT_NATIVE(847);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F50: L_5F50: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(847);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F52: L_5F52: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(847);
        gbrt_timed_call(ctx, 0x3416, 0x5F55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5F55: L_5F55: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(847);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F57: L_5F57: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(847);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x5F59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F59: L_5F59: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(847);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5F5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5B: L_5F5B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(847);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5F5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5D: L_5F5D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(847);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5F: L_5F5F: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(847);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F61: L_5F61: {
        // JR 13
        GBRT_COUNT_NATIVE(847);
        gbrt_timed_jump(ctx, 0x5F70, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[847] && gb_rom_bank_of(ctx, 0x5F70) == 0x04) goto L_5F70;
        return;
    }
    case 0x5F63: L_5F63: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(847);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F65: L_5F65: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(847);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5F67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F67: L_5F67: {
        // LD L,A
        GBRT_COUNT_NATIVE(847);
        ctx->l = ctx->a;
        ctx->pc = 0x5F68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F68: L_5F68: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(847);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5F6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6A: L_5F6A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(847);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6C: L_5F6C: {
        // LD H,A
        GBRT_COUNT_NATIVE(847);
        ctx->h = ctx->a;
        ctx->pc = 0x5F6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6D: L_5F6D: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(847);
        ctx->a = 0x02;
        ctx->pc = 0x5F6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6F: L_5F6F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(847);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F70: L_5F70: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(847);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F73);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F73: L_5F73: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(847);
        gbrt_timed_call(ctx, 0x3457, 0x5F76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F76: L_5F76: {
        // RET
        GBRT_COUNT_NATIVE(847);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7F31: L_7F31: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(848);
        gbrt_timed_call(ctx, 0x5B76, 0x7F34);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7F34: L_7F34: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(848);
        gbrt_timed_call(ctx, 0x423C, 0x7F37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F37: L_7F37: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(848);
        ctx->a = 0x01;
        ctx->pc = 0x7F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F39: L_7F39: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(848);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3B: L_7F3B: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(848);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x7F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3E: L_7F3E: {
        // LD H,A
        GBRT_COUNT_NATIVE(848);
        ctx->h = ctx->a;
        ctx->pc = 0x7F3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3F: L_7F3F: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(848);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x7F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F42: L_7F42: {
        // LD L,A
        GBRT_COUNT_NATIVE(848);
        ctx->l = ctx->a;
        ctx->pc = 0x7F43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F43: L_7F43: {
        // LD DE,0x2DC3
        GBRT_COUNT_NATIVE(848);
        ctx->de = 0x2DC3;
        ctx->pc = 0x7F46;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F46: L_7F46: {
        // LD A,H
        GBRT_COUNT_NATIVE(848);
        ctx->a = ctx->h;
        ctx->pc = 0x7F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F47: L_7F47: {
        // CP D
        GBRT_COUNT_NATIVE(848);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x7F48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F48: L_7F48: {
        // JP NZ,0x5F4D
        GBRT_COUNT_NATIVE(848);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F4D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[847] && gb_rom_bank_of(ctx, 0x5F4D) == 0x04) goto L_5F4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F4B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4B: L_7F4B: {
        // LD A,L
        GBRT_COUNT_NATIVE(848);
        ctx->a = ctx->l;
        ctx->pc = 0x7F4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4C: L_7F4C: {
        // CP E
        GBRT_COUNT_NATIVE(848);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x7F4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4D: L_7F4D: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(848);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F63, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[848] && gb_rom_bank_of(ctx, 0x7F63) == 0x04) goto L_7F63;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4F: L_7F4F: {
        // XOR A
        GBRT_COUNT_NATIVE(848);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F50: L_7F50: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(848);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F52: L_7F52: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(848);
        gbrt_timed_call(ctx, 0x3416, 0x7F55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7F55: L_7F55: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(848);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F57: L_7F57: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(848);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x7F59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F59: L_7F59: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(848);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7F5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5B: L_7F5B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(848);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7F5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5D: L_7F5D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(848);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5F: L_7F5F: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(848);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F61: L_7F61: {
        // JR 13
        GBRT_COUNT_NATIVE(848);
        gbrt_timed_jump(ctx, 0x7F70, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[848] && gb_rom_bank_of(ctx, 0x7F70) == 0x04) goto L_7F70;
        return;
    }
    case 0x7F63: L_7F63: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(848);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F65: L_7F65: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(848);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7F67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F67: L_7F67: {
        // LD L,A
        GBRT_COUNT_NATIVE(848);
        ctx->l = ctx->a;
        ctx->pc = 0x7F68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F68: L_7F68: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(848);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7F6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6A: L_7F6A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(848);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7F6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6C: L_7F6C: {
        // LD H,A
        GBRT_COUNT_NATIVE(848);
        ctx->h = ctx->a;
        ctx->pc = 0x7F6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6D: L_7F6D: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(848);
        ctx->a = 0x02;
        ctx->pc = 0x7F6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6F: L_7F6F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(848);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F70: L_7F70: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(848);
        gbrt_timed_call(ctx, 0x5BAB, 0x7F73);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7F73: L_7F73: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(848);
        gbrt_timed_call(ctx, 0x3457, 0x7F76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7F76: L_7F76: {
        // RET
        GBRT_COUNT_NATIVE(848);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5f37(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f3e(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f42(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f46(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f4c(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f4d(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f57(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f63(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_5f70(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_7f31(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_7f3e(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_7f4d(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_7f63(gb_context* ctx) { sequence_walker_d_region(ctx); }
void func_04_7f70(gb_context* ctx) { sequence_walker_d_region(ctx); }

// ---------------------------------------------------------------------------
// Region random_interval_sound_region: bank 0x04, 14 instruction(s) in 1 routine(s):
//   random_interval_sound        0x6187-0x6199  reconstructed
// ---------------------------------------------------------------------------
void func_04_6187(gb_context* ctx) { random_interval_sound_region(ctx); }
static void random_interval_sound_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6187: L_6187: {
        // LD C,A
        GBRT_COUNT_NATIVE(849);
        ctx->c = ctx->a;
        ctx->pc = 0x6188;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6188: L_6188: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(849);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6189;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6189: L_6189: {
        // AND A
        GBRT_COUNT_NATIVE(849);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x618A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618A: L_618A: {
        // JR Z,3
        GBRT_COUNT_NATIVE(849);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x618F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[849] && gb_rom_bank_of(ctx, 0x618F) == 0x04) goto L_618F;
            return;
        }
        gbrt_timed_jump(ctx, 0x618C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618C: L_618C: {
        // DEC A
        GBRT_COUNT_NATIVE(849);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x618D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618D: L_618D: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(849);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x618E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618E: L_618E: {
        // RET
        GBRT_COUNT_NATIVE(849);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x618F: L_618F: {
        // LD A,C
        GBRT_COUNT_NATIVE(849);
        ctx->a = ctx->c;
        ctx->pc = 0x6190;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6190: L_6190: {
        // RST 10H
        GBRT_COUNT_NATIVE(849);
        gbrt_timed_rst(ctx, 0x0010, 0x6191);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6191: L_6191: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(849);
        gbrt_timed_call(ctx, 0x1497, 0x6194);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6194: L_6194: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(849);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x6196;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6196: L_6196: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(849);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x6198;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6198: L_6198: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(849);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6199;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6199: L_6199: {
        // RET
        GBRT_COUNT_NATIVE(849);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_618f(gb_context* ctx) { random_interval_sound_region(ctx); }
void func_04_6191(gb_context* ctx) { random_interval_sound_region(ctx); }

// ---------------------------------------------------------------------------
// Region button_sequence_check_region: bank 0x04, 25 instruction(s) in 1 routine(s):
//   button_sequence_check        0x6224-0x6255  reconstructed
// ---------------------------------------------------------------------------
void func_04_6224(gb_context* ctx) { button_sequence_check_region(ctx); }
static void button_sequence_check_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6224: L_6224: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(850);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x6226;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6226: L_6226: {
        // AND A
        GBRT_COUNT_NATIVE(850);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6227;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6227: L_6227: {
        // RET Z
        GBRT_COUNT_NATIVE(850);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6228, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6228: L_6228: {
        // LD C,A
        GBRT_COUNT_NATIVE(850);
        ctx->c = ctx->a;
        ctx->pc = 0x6229;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6229: L_6229: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(850);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x622C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622C: L_622C: {
        // AND A
        GBRT_COUNT_NATIVE(850);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x622D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622D: L_622D: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(850);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6234, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[850] && gb_rom_bank_of(ctx, 0x6234) == 0x04) goto L_6234;
            return;
        }
        gbrt_timed_jump(ctx, 0x622F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622F: L_622F: {
        // LD HL,0x6275
        GBRT_COUNT_NATIVE(850);
        ctx->hl = 0x6275;
        ctx->pc = 0x6232;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6232: L_6232: {
        // JR 12
        GBRT_COUNT_NATIVE(850);
        gbrt_timed_jump(ctx, 0x6240, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[850] && gb_rom_bank_of(ctx, 0x6240) == 0x04) goto L_6240;
        return;
    }
    case 0x6234: L_6234: {
        // CP 0x01
        GBRT_COUNT_NATIVE(850);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6236;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6236: L_6236: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(850);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x623D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[850] && gb_rom_bank_of(ctx, 0x623D) == 0x04) goto L_623D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6238, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6238: L_6238: {
        // LD HL,0x627D
        GBRT_COUNT_NATIVE(850);
        ctx->hl = 0x627D;
        ctx->pc = 0x623B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623B: L_623B: {
        // JR 3
        GBRT_COUNT_NATIVE(850);
        gbrt_timed_jump(ctx, 0x6240, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[850] && gb_rom_bank_of(ctx, 0x6240) == 0x04) goto L_6240;
        return;
    }
    case 0x623D: L_623D: {
        // LD HL,0x6283
        GBRT_COUNT_NATIVE(850);
        ctx->hl = 0x6283;
        ctx->pc = 0x6240;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6240: L_6240: {
        // CALL 0x6256
        GBRT_COUNT_NATIVE(850);
        gbrt_timed_call(ctx, 0x6256, 0x6243);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[851] && gb_rom_bank_of(ctx, 0x6256) == 0x04) return func_04_6256(ctx);
        return;
    }
    case 0x6243: L_6243: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(850);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6245;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6245: L_6245: {
        // JP NZ,0x6255
        GBRT_COUNT_NATIVE(850);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6255, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[850] && gb_rom_bank_of(ctx, 0x6255) == 0x04) goto L_6255;
            return;
        }
        gbrt_timed_jump(ctx, 0x6248, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6248: L_6248: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(850);
        ctx->a = 0x0F;
        ctx->pc = 0x624A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624A: L_624A: {
        // RST 10H
        GBRT_COUNT_NATIVE(850);
        gbrt_timed_rst(ctx, 0x0010, 0x624B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x624B: L_624B: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(850);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x624E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624E: L_624E: {
        // INC A
        GBRT_COUNT_NATIVE(850);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x624F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624F: L_624F: {
        // LD (0xC2FF),A
        GBRT_COUNT_NATIVE(850);
        gb_timed_fast_write8(ctx, 0xC2FF, ctx->a, 16);
        ctx->pc = 0x6252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6252: L_6252: {
        // XOR A
        GBRT_COUNT_NATIVE(850);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6253;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6253: L_6253: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(850);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6255;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6255: L_6255: {
        // RET
        GBRT_COUNT_NATIVE(850);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_622d(gb_context* ctx) { button_sequence_check_region(ctx); }
void func_04_6234(gb_context* ctx) { button_sequence_check_region(ctx); }
void func_04_623d(gb_context* ctx) { button_sequence_check_region(ctx); }
void func_04_6240(gb_context* ctx) { button_sequence_check_region(ctx); }
void func_04_6255(gb_context* ctx) { button_sequence_check_region(ctx); }

// ---------------------------------------------------------------------------
// Region match_button_sequence_region: bank 0x04, 22 instruction(s) in 1 routine(s):
//   match_button_sequence        0x6256-0x6274  reconstructed
// ---------------------------------------------------------------------------
void func_04_6256(gb_context* ctx) { match_button_sequence_region(ctx); }
static void match_button_sequence_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6256: L_6256: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(851);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6258;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6258: L_6258: {
        // ADD A,L
        GBRT_COUNT_NATIVE(851);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6259;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6259: L_6259: {
        // LD L,A
        GBRT_COUNT_NATIVE(851);
        ctx->l = ctx->a;
        ctx->pc = 0x625A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625A: L_625A: {
        // LD A,H
        GBRT_COUNT_NATIVE(851);
        ctx->a = ctx->h;
        ctx->pc = 0x625B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625B: L_625B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(851);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x625D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625D: L_625D: {
        // LD H,A
        GBRT_COUNT_NATIVE(851);
        ctx->h = ctx->a;
        ctx->pc = 0x625E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625E: L_625E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(851);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x625F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625F: L_625F: {
        // CP C
        GBRT_COUNT_NATIVE(851);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6260;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6260: L_6260: {
        // JR Z,4
        GBRT_COUNT_NATIVE(851);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6266, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[851] && gb_rom_bank_of(ctx, 0x6266) == 0x04) goto L_6266;
            return;
        }
        gbrt_timed_jump(ctx, 0x6262, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6262: L_6262: {
        // XOR A
        GBRT_COUNT_NATIVE(851);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6263;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6263: L_6263: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(851);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6265: L_6265: {
        // RET
        GBRT_COUNT_NATIVE(851);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6266: L_6266: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(851);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6268: L_6268: {
        // INC A
        GBRT_COUNT_NATIVE(851);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6269;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6269: L_6269: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(851);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x626B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626B: L_626B: {
        // INC HL
        GBRT_COUNT_NATIVE(851);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x626C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626C: L_626C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(851);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x626D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626D: L_626D: {
        // CP 0x00
        GBRT_COUNT_NATIVE(851);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x626F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626F: L_626F: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(851);
        ctx->a = 0xFF;
        ctx->pc = 0x6271;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6271: L_6271: {
        // RET Z
        GBRT_COUNT_NATIVE(851);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6272, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6272: L_6272: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(851);
        ctx->a = 0x01;
        ctx->pc = 0x6274;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6274: L_6274: {
        // RET
        GBRT_COUNT_NATIVE(851);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_6266(gb_context* ctx) { match_button_sequence_region(ctx); }
void func_04_6269(gb_context* ctx) { match_button_sequence_region(ctx); }
void func_04_626b(gb_context* ctx) { match_button_sequence_region(ctx); }

// ---------------------------------------------------------------------------
// Region sequence_walker_a_region: bank 0x04, 100 instruction(s) in 2 routine(s):
//   sequence_walker_a            0x5F8E-0x5FEB  reconstructed
//   sequence_walker_a_copy       0x7F8E-0x7FEB  reconstructed
// ---------------------------------------------------------------------------
void func_04_5f8e(gb_context* ctx) { sequence_walker_a_region(ctx); }
static void sequence_walker_a_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F8E: L_5F8E: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_call(ctx, 0x5B76, 0x5F91);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F91: L_5F91: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_call(ctx, 0x423C, 0x5F94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F94: L_5F94: {
        // LD DE,0x2DF5
        GBRT_COUNT_NATIVE(852);
        ctx->de = 0x2DF5;
        ctx->pc = 0x5F97;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F97: L_5F97: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x5F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9A: L_5F9A: {
        // LD H,A
        GBRT_COUNT_NATIVE(852);
        ctx->h = ctx->a;
        ctx->pc = 0x5F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9B: L_5F9B: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x5F9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9E: L_5F9E: {
        // LD L,A
        GBRT_COUNT_NATIVE(852);
        ctx->l = ctx->a;
        ctx->pc = 0x5F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9F: L_5F9F: {
        // LD A,H
        GBRT_COUNT_NATIVE(852);
        ctx->a = ctx->h;
        ctx->pc = 0x5FA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA0: L_5FA0: {
        // CP D
        GBRT_COUNT_NATIVE(852);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA1: L_5FA1: {
        // JP NZ,0x5FA6
        GBRT_COUNT_NATIVE(852);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FA6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[852] && gb_rom_bank_of(ctx, 0x5FA6) == 0x04) goto L_5FA6;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FA4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA4: L_5FA4: {
        // LD A,L
        GBRT_COUNT_NATIVE(852);
        ctx->a = ctx->l;
        ctx->pc = 0x5FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA5: L_5FA5: {
        // CP E
        GBRT_COUNT_NATIVE(852);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA6: L_5FA6: {
        // JR NZ,48
        GBRT_COUNT_NATIVE(852);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FD8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[852] && gb_rom_bank_of(ctx, 0x5FD8) == 0x04) goto L_5FD8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FA8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA8: L_5FA8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(852);
        ctx->a = 0x01;
        ctx->pc = 0x5FAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAA: L_5FAA: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(852);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAC: L_5FAC: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x5FAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAE: L_5FAE: {
        // AND 0x07
        GBRT_COUNT_NATIVE(852);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x5FB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB0: L_5FB0: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(852);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FC5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[852] && gb_rom_bank_of(ctx, 0x5FC5) == 0x04) goto L_5FC5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FB2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB2: L_5FB2: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB4: L_5FB4: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(852);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5FB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB6: L_5FB6: {
        // LD L,A
        GBRT_COUNT_NATIVE(852);
        ctx->l = ctx->a;
        ctx->pc = 0x5FB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB7: L_5FB7: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5FB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB9: L_5FB9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(852);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5FBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBB: L_5FBB: {
        // LD H,A
        GBRT_COUNT_NATIVE(852);
        ctx->h = ctx->a;
        ctx->pc = 0x5FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBC: L_5FBC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(852);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBD: L_5FBD: {
        // INC A
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBE: L_5FBE: {
        // CP 0x06
        GBRT_COUNT_NATIVE(852);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x5FC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC0: L_5FC0: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(852);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[852] && gb_rom_bank_of(ctx, 0x5FC4) == 0x04) goto L_5FC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FC2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC2: L_5FC2: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(852);
        ctx->a = 0x04;
        ctx->pc = 0x5FC4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC4: L_5FC4: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(852);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC5: L_5FC5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5FC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC7: L_5FC7: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(852);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x5FC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC9: L_5FC9: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(852);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5FCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCB: L_5FCB: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5FCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCD: L_5FCD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(852);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5FCF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCF: L_5FCF: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(852);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5FD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD1: L_5FD1: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_call(ctx, 0x5BAB, 0x5FD4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5FD4: L_5FD4: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_call(ctx, 0x3457, 0x5FD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5FD7: L_5FD7: {
        // RET
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5FD8: L_5FD8: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(852);
        ctx->b = 0x04;
        ctx->pc = 0x5FDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDA: L_5FDA: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDC: L_5FDC: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(852);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5FDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDE: L_5FDE: {
        // LD L,A
        GBRT_COUNT_NATIVE(852);
        ctx->l = ctx->a;
        ctx->pc = 0x5FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDF: L_5FDF: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(852);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE1: L_5FE1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(852);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5FE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE3: L_5FE3: {
        // LD H,A
        GBRT_COUNT_NATIVE(852);
        ctx->h = ctx->a;
        ctx->pc = 0x5FE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE4: L_5FE4: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(852);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE5: L_5FE5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_call(ctx, 0x5BAB, 0x5FE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5FE8: L_5FE8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_call(ctx, 0x3457, 0x5FEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5FEB: L_5FEB: {
        // RET
        GBRT_COUNT_NATIVE(852);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7F8E: L_7F8E: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_call(ctx, 0x5B76, 0x7F91);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7F91: L_7F91: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_call(ctx, 0x423C, 0x7F94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F94: L_7F94: {
        // LD DE,0x2DF5
        GBRT_COUNT_NATIVE(853);
        ctx->de = 0x2DF5;
        ctx->pc = 0x7F97;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F97: L_7F97: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x7F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9A: L_7F9A: {
        // LD H,A
        GBRT_COUNT_NATIVE(853);
        ctx->h = ctx->a;
        ctx->pc = 0x7F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9B: L_7F9B: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x7F9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9E: L_7F9E: {
        // LD L,A
        GBRT_COUNT_NATIVE(853);
        ctx->l = ctx->a;
        ctx->pc = 0x7F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9F: L_7F9F: {
        // LD A,H
        GBRT_COUNT_NATIVE(853);
        ctx->a = ctx->h;
        ctx->pc = 0x7FA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA0: L_7FA0: {
        // CP D
        GBRT_COUNT_NATIVE(853);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x7FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA1: L_7FA1: {
        // JP NZ,0x5FA6
        GBRT_COUNT_NATIVE(853);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FA6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[852] && gb_rom_bank_of(ctx, 0x5FA6) == 0x04) goto L_5FA6;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FA4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA4: L_7FA4: {
        // LD A,L
        GBRT_COUNT_NATIVE(853);
        ctx->a = ctx->l;
        ctx->pc = 0x7FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA5: L_7FA5: {
        // CP E
        GBRT_COUNT_NATIVE(853);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x7FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA6: L_7FA6: {
        // JR NZ,48
        GBRT_COUNT_NATIVE(853);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FD8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[853] && gb_rom_bank_of(ctx, 0x7FD8) == 0x04) goto L_7FD8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FA8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA8: L_7FA8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(853);
        ctx->a = 0x01;
        ctx->pc = 0x7FAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAA: L_7FAA: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(853);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAC: L_7FAC: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x7FAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAE: L_7FAE: {
        // AND 0x07
        GBRT_COUNT_NATIVE(853);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x7FB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB0: L_7FB0: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(853);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[853] && gb_rom_bank_of(ctx, 0x7FC5) == 0x04) goto L_7FC5;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FB2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB2: L_7FB2: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB4: L_7FB4: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(853);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7FB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB6: L_7FB6: {
        // LD L,A
        GBRT_COUNT_NATIVE(853);
        ctx->l = ctx->a;
        ctx->pc = 0x7FB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB7: L_7FB7: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7FB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB9: L_7FB9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(853);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7FBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBB: L_7FBB: {
        // LD H,A
        GBRT_COUNT_NATIVE(853);
        ctx->h = ctx->a;
        ctx->pc = 0x7FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBC: L_7FBC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(853);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBD: L_7FBD: {
        // INC A
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBE: L_7FBE: {
        // CP 0x06
        GBRT_COUNT_NATIVE(853);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x7FC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC0: L_7FC0: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(853);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[853] && gb_rom_bank_of(ctx, 0x7FC4) == 0x04) goto L_7FC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FC2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC2: L_7FC2: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(853);
        ctx->a = 0x04;
        ctx->pc = 0x7FC4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC4: L_7FC4: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(853);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC5: L_7FC5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7FC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC7: L_7FC7: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(853);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x7FC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC9: L_7FC9: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(853);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7FCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FCB: L_7FCB: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7FCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FCD: L_7FCD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(853);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7FCF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FCF: L_7FCF: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(853);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7FD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD1: L_7FD1: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_call(ctx, 0x5BAB, 0x7FD4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7FD4: L_7FD4: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_call(ctx, 0x3457, 0x7FD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7FD7: L_7FD7: {
        // RET
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7FD8: L_7FD8: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(853);
        ctx->b = 0x04;
        ctx->pc = 0x7FDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDA: L_7FDA: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDC: L_7FDC: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(853);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7FDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDE: L_7FDE: {
        // LD L,A
        GBRT_COUNT_NATIVE(853);
        ctx->l = ctx->a;
        ctx->pc = 0x7FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDF: L_7FDF: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(853);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE1: L_7FE1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(853);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7FE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE3: L_7FE3: {
        // LD H,A
        GBRT_COUNT_NATIVE(853);
        ctx->h = ctx->a;
        ctx->pc = 0x7FE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE4: L_7FE4: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(853);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE5: L_7FE5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_call(ctx, 0x5BAB, 0x7FE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7FE8: L_7FE8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_call(ctx, 0x3457, 0x7FEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7FEB: L_7FEB: {
        // RET
        GBRT_COUNT_NATIVE(853);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5f97(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5f9a(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fa0(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fa6(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5faa(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fae(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fb2(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fb4(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fbc(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fc0(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fc2(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fc4(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fc5(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fcb(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fcd(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fcf(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fd8(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fdc(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fde(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_5fdf(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_7f8e(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_7fc4(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_7fc5(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_7fcb(gb_context* ctx) { sequence_walker_a_region(ctx); }
void func_04_7fd8(gb_context* ctx) { sequence_walker_a_region(ctx); }

// ---------------------------------------------------------------------------
// Region sequence_walker_b_region: bank 0x04, 28 instruction(s) in 1 routine(s):
//   sequence_walker_b            0x5FEC-0x6026  reconstructed
// ---------------------------------------------------------------------------
void func_04_5fec(gb_context* ctx) { sequence_walker_b_region(ctx); }
static void sequence_walker_b_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5FEC: L_5FEC: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_call(ctx, 0x5B76, 0x5FEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5FEF: L_5FEF: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_call(ctx, 0x423C, 0x5FF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5FF2: L_5FF2: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(854);
        ctx->a = 0x01;
        ctx->pc = 0x5FF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF4: L_5FF4: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(854);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5FF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF6: L_5FF6: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(854);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x5FF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF9: L_5FF9: {
        // LD H,A
        GBRT_COUNT_NATIVE(854);
        ctx->h = ctx->a;
        ctx->pc = 0x5FFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFA: L_5FFA: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(854);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x5FFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFD: L_5FFD: {
        // LD L,A
        GBRT_COUNT_NATIVE(854);
        ctx->l = ctx->a;
        ctx->pc = 0x5FFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFE: L_5FFE: {
        // LD DE,0x2E02
        GBRT_COUNT_NATIVE(854);
        ctx->de = 0x2E02;
        ctx->pc = 0x6001;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6001: L_6001: {
        // LD A,H
        GBRT_COUNT_NATIVE(854);
        ctx->a = ctx->h;
        ctx->pc = 0x6002;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6002: L_6002: {
        // CP D
        GBRT_COUNT_NATIVE(854);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x6003;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6003: L_6003: {
        // JP NZ,0x6008
        GBRT_COUNT_NATIVE(854);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6008, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[854] && gb_rom_bank_of(ctx, 0x6008) == 0x04) goto L_6008;
            return;
        }
        gbrt_timed_jump(ctx, 0x6006, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6006: L_6006: {
        // LD A,L
        GBRT_COUNT_NATIVE(854);
        ctx->a = ctx->l;
        ctx->pc = 0x6007;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6007: L_6007: {
        // CP E
        GBRT_COUNT_NATIVE(854);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x6008;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6008: L_6008: {
        // JR NZ,14
        GBRT_COUNT_NATIVE(854);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6018, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[854] && gb_rom_bank_of(ctx, 0x6018) == 0x04) goto L_6018;
            return;
        }
        gbrt_timed_jump(ctx, 0x600A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600A: L_600A: {
        // XOR A
        GBRT_COUNT_NATIVE(854);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x600B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600B: L_600B: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(854);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x600D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600D: L_600D: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_call(ctx, 0x3416, 0x6010);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x6010: L_6010: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(854);
        ctx->de = 0xFFFF;
        ctx->pc = 0x6013;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6013: L_6013: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_call(ctx, 0x2F46, 0x6016);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x6016: L_6016: {
        // JR 8
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_jump(ctx, 0x6020, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[854] && gb_rom_bank_of(ctx, 0x6020) == 0x04) goto L_6020;
        return;
    }
    case 0x6018: L_6018: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(854);
        ctx->e = 0x06;
        ctx->pc = 0x601A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601A: L_601A: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_call(ctx, 0x2F74, 0x601D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x601D: L_601D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(854);
        ctx->a = 0x01;
        ctx->pc = 0x601F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601F: L_601F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(854);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6020;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6020: L_6020: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_call(ctx, 0x5BAB, 0x6023);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6023: L_6023: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_call(ctx, 0x3457, 0x6026);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6026: L_6026: {
        // RET
        GBRT_COUNT_NATIVE(854);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5ff6(gb_context* ctx) { sequence_walker_b_region(ctx); }
void func_04_5ffa(gb_context* ctx) { sequence_walker_b_region(ctx); }
void func_04_6006(gb_context* ctx) { sequence_walker_b_region(ctx); }
void func_04_6008(gb_context* ctx) { sequence_walker_b_region(ctx); }
void func_04_6018(gb_context* ctx) { sequence_walker_b_region(ctx); }
void func_04_6020(gb_context* ctx) { sequence_walker_b_region(ctx); }

// ---------------------------------------------------------------------------
// Region sequence_walker_c_region: bank 0x04, 26 instruction(s) in 1 routine(s):
//   sequence_walker_c            0x6027-0x605E  reconstructed
// ---------------------------------------------------------------------------
void func_04_6027(gb_context* ctx) { sequence_walker_c_region(ctx); }
static void sequence_walker_c_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6027: L_6027: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_call(ctx, 0x5B76, 0x602A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x602A: L_602A: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_call(ctx, 0x423C, 0x602D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x602D: L_602D: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(855);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x6030;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6030: L_6030: {
        // LD H,A
        GBRT_COUNT_NATIVE(855);
        ctx->h = ctx->a;
        ctx->pc = 0x6031;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6031: L_6031: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(855);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x6034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6034: L_6034: {
        // LD L,A
        GBRT_COUNT_NATIVE(855);
        ctx->l = ctx->a;
        ctx->pc = 0x6035;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6035: L_6035: {
        // LD DE,0x2DD0
        GBRT_COUNT_NATIVE(855);
        ctx->de = 0x2DD0;
        ctx->pc = 0x6038;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6038: L_6038: {
        // LD A,H
        GBRT_COUNT_NATIVE(855);
        ctx->a = ctx->h;
        ctx->pc = 0x6039;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6039: L_6039: {
        // CP D
        GBRT_COUNT_NATIVE(855);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x603A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603A: L_603A: {
        // JP NZ,0x603F
        GBRT_COUNT_NATIVE(855);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x603F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[855] && gb_rom_bank_of(ctx, 0x603F) == 0x04) goto L_603F;
            return;
        }
        gbrt_timed_jump(ctx, 0x603D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603D: L_603D: {
        // LD A,L
        GBRT_COUNT_NATIVE(855);
        ctx->a = ctx->l;
        ctx->pc = 0x603E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603E: L_603E: {
        // CP E
        GBRT_COUNT_NATIVE(855);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x603F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603F: L_603F: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(855);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6050, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[855] && gb_rom_bank_of(ctx, 0x6050) == 0x04) goto L_6050;
            return;
        }
        gbrt_timed_jump(ctx, 0x6041, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6041: L_6041: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(855);
        ctx->a = 0x01;
        ctx->pc = 0x6043;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6043: L_6043: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(855);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6045;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6045: L_6045: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_call(ctx, 0x3416, 0x6048);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x6048: L_6048: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(855);
        ctx->de = 0x0001;
        ctx->pc = 0x604B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604B: L_604B: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_call(ctx, 0x2F46, 0x604E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x604E: L_604E: {
        // JR 8
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_jump(ctx, 0x6058, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[855] && gb_rom_bank_of(ctx, 0x6058) == 0x04) goto L_6058;
        return;
    }
    case 0x6050: L_6050: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(855);
        ctx->e = 0x06;
        ctx->pc = 0x6052;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6052: L_6052: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_call(ctx, 0x2F74, 0x6055);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6055: L_6055: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(855);
        ctx->a = 0x01;
        ctx->pc = 0x6057;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6057: L_6057: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(855);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6058;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6058: L_6058: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_call(ctx, 0x5BAB, 0x605B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x605B: L_605B: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_call(ctx, 0x3457, 0x605E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x605E: L_605E: {
        // RET
        GBRT_COUNT_NATIVE(855);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_603e(gb_context* ctx) { sequence_walker_c_region(ctx); }
void func_04_603f(gb_context* ctx) { sequence_walker_c_region(ctx); }
void func_04_6050(gb_context* ctx) { sequence_walker_c_region(ctx); }
void func_04_6058(gb_context* ctx) { sequence_walker_c_region(ctx); }

// ---------------------------------------------------------------------------
// Region fixed_height_handler_region: bank 0x04, 12 instruction(s) in 1 routine(s):
//   fixed_height_handler         0x605F-0x607A  reconstructed
// ---------------------------------------------------------------------------
void func_04_605f(gb_context* ctx) { fixed_height_handler_region(ctx); }
static void fixed_height_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x605F: L_605F: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(856);
        gbrt_timed_call(ctx, 0x5B76, 0x6062);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x6062: L_6062: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(856);
        gbrt_timed_call(ctx, 0x423C, 0x6065);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x6065: L_6065: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(856);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x6068;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6068: L_6068: {
        // CP 0x00
        GBRT_COUNT_NATIVE(856);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x606A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606A: L_606A: {
        // JR Z,8
        GBRT_COUNT_NATIVE(856);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6074, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[856] && gb_rom_bank_of(ctx, 0x6074) == 0x04) goto L_6074;
            return;
        }
        gbrt_timed_jump(ctx, 0x606C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606C: L_606C: {
        // LD A,0x62
        GBRT_COUNT_NATIVE(856);
        ctx->a = 0x62;
        ctx->pc = 0x606E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606E: L_606E: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(856);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6070;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6070: L_6070: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(856);
        ctx->a = 0x00;
        ctx->pc = 0x6072;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6072: L_6072: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(856);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6074;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6074: L_6074: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(856);
        gbrt_timed_call(ctx, 0x5BAB, 0x6077);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6077: L_6077: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(856);
        gbrt_timed_call(ctx, 0x3457, 0x607A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x607A: L_607A: {
        // RET
        GBRT_COUNT_NATIVE(856);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_6074(gb_context* ctx) { fixed_height_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region static_object_handler_b_region: bank 0x04, 5 instruction(s) in 1 routine(s):
//   static_object_handler_b      0x607B-0x6087  reconstructed
// ---------------------------------------------------------------------------
void func_04_607b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x607B: L_607B: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(857);
        gbrt_timed_call(ctx, 0x5B76, 0x607E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x607E: L_607E: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(857);
        gbrt_timed_call(ctx, 0x423C, 0x6081);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x6081: L_6081: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(857);
        gbrt_timed_call(ctx, 0x5BAB, 0x6084);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6084: L_6084: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(857);
        gbrt_timed_call(ctx, 0x3457, 0x6087);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6087: L_6087: {
        // RET
        GBRT_COUNT_NATIVE(857);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region bare_ret_region: bank 0x04, 1 instruction(s) in 1 routine(s):
//   bare_ret                     0x6138-0x6138  reconstructed
// ---------------------------------------------------------------------------
void func_04_6138(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(858);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region lifetime_count_handler_region: bank 0x04, 10 instruction(s) in 1 routine(s):
//   lifetime_count_handler       0x6139-0x6149  reconstructed
// ---------------------------------------------------------------------------
void func_04_6139(gb_context* ctx) { lifetime_count_handler_region(ctx); }
static void lifetime_count_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6139: L_6139: {
        // LD E,0x09
        GBRT_COUNT_NATIVE(859);
        ctx->e = 0x09;
        ctx->pc = 0x613B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613B: L_613B: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(859);
        gbrt_timed_call(ctx, 0x2F74, 0x613E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x613E: L_613E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(859);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x613F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613F: L_613F: {
        // INC A
        GBRT_COUNT_NATIVE(859);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6140: L_6140: {
        // CP 0x14
        GBRT_COUNT_NATIVE(859);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6142;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6142: L_6142: {
        // JR NC,2
        GBRT_COUNT_NATIVE(859);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6146, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[859] && gb_rom_bank_of(ctx, 0x6146) == 0x04) goto L_6146;
            return;
        }
        gbrt_timed_jump(ctx, 0x6144, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6144: L_6144: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(859);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6145;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6145: L_6145: {
        // RET
        GBRT_COUNT_NATIVE(859);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6146: L_6146: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(859);
        gbrt_timed_call(ctx, 0x2F9A, 0x6149);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6149: L_6149: {
        // RET
        GBRT_COUNT_NATIVE(859);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_613e(gb_context* ctx) { lifetime_count_handler_region(ctx); }
void func_04_6146(gb_context* ctx) { lifetime_count_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region static_object_handler_c_region: bank 0x04, 5 instruction(s) in 1 routine(s):
//   static_object_handler_c      0x614A-0x6156  reconstructed
// ---------------------------------------------------------------------------
void func_04_614a(gb_context* ctx) { static_object_handler_c_region(ctx); }
static void static_object_handler_c_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x614A: L_614A: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(860);
        gbrt_timed_call(ctx, 0x5B76, 0x614D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x614D: L_614D: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(860);
        gbrt_timed_call(ctx, 0x423C, 0x6150);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x6150: L_6150: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(860);
        gbrt_timed_call(ctx, 0x5BAB, 0x6153);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6153: L_6153: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(860);
        gbrt_timed_call(ctx, 0x3457, 0x6156);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6156: L_6156: {
        // RET
        GBRT_COUNT_NATIVE(860);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_6156(gb_context* ctx) { static_object_handler_c_region(ctx); }

// ---------------------------------------------------------------------------
// Region drift_up_left_handler_region: bank 0x04, 62 instruction(s) in 1 routine(s):
//   drift_up_left_handler        0x60C0-0x6134  reconstructed
// ---------------------------------------------------------------------------
void func_04_60c0(gb_context* ctx) { drift_up_left_handler_region(ctx); }
static void drift_up_left_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x60C0: L_60C0: {
        // LD B,A
        GBRT_COUNT_NATIVE(861);
        ctx->b = ctx->a;
        ctx->pc = 0x60C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C1: L_60C1: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(861);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C3: L_60C3: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(861);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x60C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C5: L_60C5: {
        // LD A,B
        GBRT_COUNT_NATIVE(861);
        ctx->a = ctx->b;
        ctx->pc = 0x60C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C6: L_60C6: {
        // SWAP A
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x60C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C8: L_60C8: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(861);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CA: L_60CA: {
        // CPL
        GBRT_COUNT_NATIVE(861);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x60CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CB: L_60CB: {
        // LD E,A
        GBRT_COUNT_NATIVE(861);
        ctx->e = ctx->a;
        ctx->pc = 0x60CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CC: L_60CC: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(861);
        ctx->d = 0xFF;
        ctx->pc = 0x60CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CE: L_60CE: {
        // INC DE
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x60CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CF: L_60CF: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_call(ctx, 0x2F46, 0x60D2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x60D2: L_60D2: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x60D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D4: L_60D4: {
        // ADD A,0x19
        GBRT_COUNT_NATIVE(861);
        gb_add8(ctx, 0x19);
        ctx->pc = 0x60D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D6: L_60D6: {
        // LD B,A
        GBRT_COUNT_NATIVE(861);
        ctx->b = ctx->a;
        ctx->pc = 0x60D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D7: L_60D7: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(861);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D9: L_60D9: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(861);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x60DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DB: L_60DB: {
        // LD A,B
        GBRT_COUNT_NATIVE(861);
        ctx->a = ctx->b;
        ctx->pc = 0x60DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DC: L_60DC: {
        // SWAP A
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x60DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DE: L_60DE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(861);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E0: L_60E0: {
        // CPL
        GBRT_COUNT_NATIVE(861);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x60E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E1: L_60E1: {
        // LD E,A
        GBRT_COUNT_NATIVE(861);
        ctx->e = ctx->a;
        ctx->pc = 0x60E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E2: L_60E2: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(861);
        ctx->d = 0xFF;
        ctx->pc = 0x60E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E4: L_60E4: {
        // INC DE
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x60E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E5: L_60E5: {
        // CALL 0x2F5C
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_call(ctx, 0x2F5C, 0x60E8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[236] && gb_rom_bank_of(ctx, 0x2F5C) == 0x00) return func_2f5c(ctx);
        return;
    }
    case 0x60E8: L_60E8: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x60EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EA: L_60EA: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(861);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x60EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EC: L_60EC: {
        // JR Z,6
        GBRT_COUNT_NATIVE(861);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x60F4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[861] && gb_rom_bank_of(ctx, 0x60F4) == 0x04) goto L_60F4;
            return;
        }
        gbrt_timed_jump(ctx, 0x60EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EE: L_60EE: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x60F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F0: L_60F0: {
        // CP 0xF0
        GBRT_COUNT_NATIVE(861);
        gb_cp8(ctx, 0xF0);
        ctx->pc = 0x60F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F2: L_60F2: {
        // JR NC,25
        GBRT_COUNT_NATIVE(861);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x610D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[861] && gb_rom_bank_of(ctx, 0x610D) == 0x04) goto L_610D;
            return;
        }
        gbrt_timed_jump(ctx, 0x60F4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F4: L_60F4: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x60F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F7: L_60F7: {
        // LD E,A
        GBRT_COUNT_NATIVE(861);
        ctx->e = ctx->a;
        ctx->pc = 0x60F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F8: L_60F8: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x60FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FB: L_60FB: {
        // LD D,A
        GBRT_COUNT_NATIVE(861);
        ctx->d = ctx->a;
        ctx->pc = 0x60FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FC: L_60FC: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x60FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FE: L_60FE: {
        // SUB E
        GBRT_COUNT_NATIVE(861);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x60FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FF: L_60FF: {
        // LD E,A
        GBRT_COUNT_NATIVE(861);
        ctx->e = ctx->a;
        ctx->pc = 0x6100;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6100: L_6100: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6102;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6102: L_6102: {
        // SBC A,D
        GBRT_COUNT_NATIVE(861);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6103;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6103: L_6103: {
        // LD D,A
        GBRT_COUNT_NATIVE(861);
        ctx->d = ctx->a;
        ctx->pc = 0x6104;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6104: L_6104: {
        // BIT 7,D
        GBRT_COUNT_NATIVE(861);
        gb_bit(ctx, 7, ctx->d);
        ctx->pc = 0x6106;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6106: L_6106: {
        // JR Z,38
        GBRT_COUNT_NATIVE(861);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x612E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[861] && gb_rom_bank_of(ctx, 0x612E) == 0x04) goto L_612E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6108, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6108: L_6108: {
        // LD A,E
        GBRT_COUNT_NATIVE(861);
        ctx->a = ctx->e;
        ctx->pc = 0x6109;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6109: L_6109: {
        // CP 0xF0
        GBRT_COUNT_NATIVE(861);
        gb_cp8(ctx, 0xF0);
        ctx->pc = 0x610B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610B: L_610B: {
        // JR C,33
        GBRT_COUNT_NATIVE(861);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x612E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[861] && gb_rom_bank_of(ctx, 0x612E) == 0x04) goto L_612E;
            return;
        }
        gbrt_timed_jump(ctx, 0x610D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610D: L_610D: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_call(ctx, 0x2F9A, 0x6110);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6110: L_6110: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6113;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6113: L_6113: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(861);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x6115;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6115: L_6115: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(861);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6117;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6117: L_6117: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x611A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611A: L_611A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(861);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x611C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611C: L_611C: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(861);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x611E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611E: L_611E: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6120;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6120: L_6120: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(861);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6122;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6122: L_6122: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(861);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6124;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6124: L_6124: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(861);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x6126;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6126: L_6126: {
        // LD HL,0x2C29
        GBRT_COUNT_NATIVE(861);
        ctx->hl = 0x2C29;
        ctx->pc = 0x6129;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6129: L_6129: {
        // RST 08H
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_rst(ctx, 0x0008, 0x612A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x612E: L_612E: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_call(ctx, 0x5BAB, 0x6131);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6131: L_6131: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_call(ctx, 0x3457, 0x6134);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6134: L_6134: {
        // RET
        GBRT_COUNT_NATIVE(861);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_60ce(gb_context* ctx) { drift_up_left_handler_region(ctx); }
void func_04_60cf(gb_context* ctx) { drift_up_left_handler_region(ctx); }
void func_04_60ea(gb_context* ctx) { drift_up_left_handler_region(ctx); }
void func_04_60f4(gb_context* ctx) { drift_up_left_handler_region(ctx); }
void func_04_610d(gb_context* ctx) { drift_up_left_handler_region(ctx); }
void func_04_612e(gb_context* ctx) { drift_up_left_handler_region(ctx); }

// ---------------------------------------------------------------------------
// Region fraction_accumulate_region: bank 0x04, 17 instruction(s) in 1 routine(s):
//   fraction_accumulate          0x67D4-0x67EE  exact
// ---------------------------------------------------------------------------
void func_04_67d4(gb_context* ctx) { fraction_accumulate_region(ctx); }
static void fraction_accumulate_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x67D4: L_67D4: {
        // LD A,(0xC3E1)
        GBRT_COUNT_NATIVE(862);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3E1, 16);
        ctx->pc = 0x67D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D7: L_67D7: {
        // LD E,A
        GBRT_COUNT_NATIVE(862);
        ctx->e = ctx->a;
        ctx->pc = 0x67D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D8: L_67D8: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(862);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x67DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DA: L_67DA: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(862);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x67DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DC: L_67DC: {
        // ADD A,E
        GBRT_COUNT_NATIVE(862);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x67DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DD: L_67DD: {
        // LD E,A
        GBRT_COUNT_NATIVE(862);
        ctx->e = ctx->a;
        ctx->pc = 0x67DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DE: L_67DE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(862);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x67E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E0: L_67E0: {
        // LD D,A
        GBRT_COUNT_NATIVE(862);
        ctx->d = ctx->a;
        ctx->pc = 0x67E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E1: L_67E1: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(862);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x67E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E3: L_67E3: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(862);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x67E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E5: L_67E5: {
        // OR D
        GBRT_COUNT_NATIVE(862);
        gb_or8(ctx, ctx->d);
        ctx->pc = 0x67E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E6: L_67E6: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(862);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x67E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E8: L_67E8: {
        // LD A,E
        GBRT_COUNT_NATIVE(862);
        ctx->a = ctx->e;
        ctx->pc = 0x67E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E9: L_67E9: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(862);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x67EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EB: L_67EB: {
        // SWAP A
        GBRT_COUNT_NATIVE(862);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x67ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67ED: L_67ED: {
        // LD E,A
        GBRT_COUNT_NATIVE(862);
        ctx->e = ctx->a;
        ctx->pc = 0x67EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EE: L_67EE: {
        // RET
        GBRT_COUNT_NATIVE(862);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_67dc(gb_context* ctx) { fraction_accumulate_region(ctx); }
void func_04_67de(gb_context* ctx) { fraction_accumulate_region(ctx); }
void func_04_67e5(gb_context* ctx) { fraction_accumulate_region(ctx); }

// ---------------------------------------------------------------------------
// Region delayed_fall_handler_region: bank 0x04, 43 instruction(s) in 1 routine(s):
//   delayed_fall_handlers        0x67EF-0x6847  reconstructed
// ---------------------------------------------------------------------------
void func_04_67ef(gb_context* ctx) { delayed_fall_handler_region(ctx); }
static void delayed_fall_handler_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x67EF: L_67EF: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x423C, 0x67F2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x67F2: L_67F2: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x3416, 0x67F5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x67F5: L_67F5: {
        // PUSH HL
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x67F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F6: L_67F6: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x5B76, 0x67F9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x67F9: L_67F9: {
        // JR 21
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_jump(ctx, 0x6810, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[863] && gb_rom_bank_of(ctx, 0x6810) == 0x04) goto L_6810;
        return;
    }
    case 0x67FB: L_67FB: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x423C, 0x67FE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[731] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x67FE: L_67FE: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x3416, 0x6801);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x6801: L_6801: {
        // PUSH HL
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6802;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6802: L_6802: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x5B76, 0x6805);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x6805: L_6805: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(863);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6807;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6807: L_6807: {
        // CP 0x18
        GBRT_COUNT_NATIVE(863);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x6809;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6809: L_6809: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(863);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6810, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[863] && gb_rom_bank_of(ctx, 0x6810) == 0x04) goto L_6810;
            return;
        }
        gbrt_timed_jump(ctx, 0x680B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x680B: L_680B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(863);
        ctx->a = 0x01;
        ctx->pc = 0x680D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x680D: L_680D: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(863);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x6810;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6810: L_6810: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(863);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x6812;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6812: L_6812: {
        // AND A
        GBRT_COUNT_NATIVE(863);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6813;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6813: L_6813: {
        // JR Z,44
        GBRT_COUNT_NATIVE(863);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6841, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[863] && gb_rom_bank_of(ctx, 0x6841) == 0x04) goto L_6841;
            return;
        }
        gbrt_timed_jump(ctx, 0x6815, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6815: L_6815: {
        // CP 0x01
        GBRT_COUNT_NATIVE(863);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6817;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6817: L_6817: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(863);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x682C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[863] && gb_rom_bank_of(ctx, 0x682C) == 0x04) goto L_682C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6819, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6819: L_6819: {
        // LD HL,0xFFCB
        GBRT_COUNT_NATIVE(863);
        ctx->hl = 0xFFCB;
        ctx->pc = 0x681C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x681C: L_681C: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(863);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x681D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x681D: L_681D: {
        // JR NZ,34
        GBRT_COUNT_NATIVE(863);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6841, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[863] && gb_rom_bank_of(ctx, 0x6841) == 0x04) goto L_6841;
            return;
        }
        gbrt_timed_jump(ctx, 0x681F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x681F: L_681F: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(863);
        ctx->a = 0x0D;
        ctx->pc = 0x6821;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6821: L_6821: {
        // RST 10H
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_rst(ctx, 0x0010, 0x6822);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6822: L_6822: {
        // LD A,0x18
        GBRT_COUNT_NATIVE(863);
        ctx->a = 0x18;
        ctx->pc = 0x6824;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6824: L_6824: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(863);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6825;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6825: L_6825: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(863);
        ctx->a = 0x02;
        ctx->pc = 0x6827;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6827: L_6827: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(863);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6829;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6829: L_6829: {
        // JP 0x4841
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_jump(ctx, 0x4841, 16);
        return;
    }
    case 0x682C: L_682C: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(863);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x682E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x682E: L_682E: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(863);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x6830;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6830: L_6830: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(863);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6832;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6832: L_6832: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(863);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x683C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[863] && gb_rom_bank_of(ctx, 0x683C) == 0x04) goto L_683C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6834, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6834: L_6834: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(863);
        ctx->a = 0x11;
        ctx->pc = 0x6836;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6836: L_6836: {
        // RST 10H
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_rst(ctx, 0x0010, 0x6837);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6837: L_6837: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(863);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x6839;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6839: L_6839: {
        // INC A
        GBRT_COUNT_NATIVE(863);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x683A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683A: L_683A: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(863);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x683C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683C: L_683C: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(863);
        ctx->b = 0x03;
        ctx->pc = 0x683E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683E: L_683E: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x3382, 0x6841);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x6841: L_6841: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_call(ctx, 0x5BAB, 0x6844);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6844: L_6844: {
        // POP HL
        GBRT_COUNT_NATIVE(863);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6845;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6845: L_6845: {
        // JP 0x3457
        GBRT_COUNT_NATIVE(863);
        gbrt_timed_jump(ctx, 0x3457, 16);
        return;
    }
    }
}
void func_04_67f9(gb_context* ctx) { delayed_fall_handler_region(ctx); }
void func_04_6801(gb_context* ctx) { delayed_fall_handler_region(ctx); }
void func_04_680b(gb_context* ctx) { delayed_fall_handler_region(ctx); }
void func_04_6810(gb_context* ctx) { delayed_fall_handler_region(ctx); }
void func_04_682c(gb_context* ctx) { delayed_fall_handler_region(ctx); }
void func_04_683c(gb_context* ctx) { delayed_fall_handler_region(ctx); }
void func_04_683e(gb_context* ctx) { delayed_fall_handler_region(ctx); }
void func_04_6841(gb_context* ctx) { delayed_fall_handler_region(ctx); }
