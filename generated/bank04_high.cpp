// Translated guest code, unit bank04_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void store_object_record_region(gb_context* ctx);
static void encounter_test_step_region(gb_context* ctx);
static void distance_to_player_x_region(gb_context* ctx);
static void set_script_byte_region(gb_context* ctx);
static void land_object_region(gb_context* ctx);
static void init_particle_burst_region(gb_context* ctx);
static void purge_flag_handler_region(gb_context* ctx);
static void static_object_handler_region(gb_context* ctx);
static void event_stage_removal_handler_region(gb_context* ctx);
static void scene_direction_handler_region(gb_context* ctx);
static void rise_drop_region(gb_context* ctx);
static void wake_on_first_record_near_region(gb_context* ctx);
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
void func_04_423c(gb_context* ctx);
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
void func_3376(gb_context* ctx);
void func_3382(gb_context* ctx);
void func_3416(gb_context* ctx);
void func_3457(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(786);
        ctx->de = 0x0001;
        ctx->pc = 0x5D67;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D67: L_5D67: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_call(ctx, 0x2F46, 0x5D6A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5D6A: L_5D6A: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_call(ctx, 0x5DF3, 0x5D6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[787] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x5D6D: L_5D6D: {
        // LD A,E
        GBRT_COUNT_NATIVE(786);
        ctx->a = ctx->e;
        ctx->pc = 0x5D6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D6E: L_5D6E: {
        // CP 0x14
        GBRT_COUNT_NATIVE(786);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x5D70;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D70: L_5D70: {
        // JR NC,11
        GBRT_COUNT_NATIVE(786);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D7D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[786] && gb_rom_bank_of(ctx, 0x5D7D) == 0x04) goto L_5D7D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D72: L_5D72: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(786);
        ctx->a = 0x01;
        ctx->pc = 0x5D74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D74: L_5D74: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(786);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5D76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D76: L_5D76: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(786);
        ctx->a = 0x01;
        ctx->pc = 0x5D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D78: L_5D78: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_call(ctx, 0x5E0F, 0x5D7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[788] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x5D7B: L_5D7B: {
        // SCF
        GBRT_COUNT_NATIVE(786);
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
        GBRT_COUNT_NATIVE(786);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D7D: L_5D7D: {
        // AND A
        GBRT_COUNT_NATIVE(786);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7E: L_5D7E: {
        // RET
        GBRT_COUNT_NATIVE(786);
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
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x5DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF5: L_5DF5: {
        // LD D,A
        GBRT_COUNT_NATIVE(787);
        ctx->d = ctx->a;
        ctx->pc = 0x5DF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF6: L_5DF6: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x5DF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF8: L_5DF8: {
        // LD E,A
        GBRT_COUNT_NATIVE(787);
        ctx->e = ctx->a;
        ctx->pc = 0x5DF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF9: L_5DF9: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFB: L_5DFB: {
        // SUB E
        GBRT_COUNT_NATIVE(787);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5DFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFC: L_5DFC: {
        // LD E,A
        GBRT_COUNT_NATIVE(787);
        ctx->e = ctx->a;
        ctx->pc = 0x5DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFD: L_5DFD: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(787);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFF: L_5DFF: {
        // SBC A,D
        GBRT_COUNT_NATIVE(787);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5E00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E00: L_5E00: {
        // LD D,A
        GBRT_COUNT_NATIVE(787);
        ctx->d = ctx->a;
        ctx->pc = 0x5E01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E01: L_5E01: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(787);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E03: L_5E03: {
        // PUSH AF
        GBRT_COUNT_NATIVE(787);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E04: L_5E04: {
        // JP Z,0x5E0D
        GBRT_COUNT_NATIVE(787);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E0D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[787] && gb_rom_bank_of(ctx, 0x5E0D) == 0x04) goto L_5E0D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E07, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E07: L_5E07: {
        // CPL
        GBRT_COUNT_NATIVE(787);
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
        GBRT_COUNT_NATIVE(787);
        ctx->d = ctx->a;
        ctx->pc = 0x5E09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E09: L_5E09: {
        // LD A,E
        GBRT_COUNT_NATIVE(787);
        ctx->a = ctx->e;
        ctx->pc = 0x5E0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0A: L_5E0A: {
        // CPL
        GBRT_COUNT_NATIVE(787);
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
        GBRT_COUNT_NATIVE(787);
        ctx->e = ctx->a;
        ctx->pc = 0x5E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0C: L_5E0C: {
        // INC DE
        GBRT_COUNT_NATIVE(787);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0D: L_5E0D: {
        // POP AF
        GBRT_COUNT_NATIVE(787);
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
        GBRT_COUNT_NATIVE(787);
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
        GBRT_COUNT_NATIVE(788);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E10: L_5E10: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E12: L_5E12: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(788);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5E14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E14: L_5E14: {
        // LD L,A
        GBRT_COUNT_NATIVE(788);
        ctx->l = ctx->a;
        ctx->pc = 0x5E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E15: L_5E15: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(788);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E17: L_5E17: {
        // LD H,A
        GBRT_COUNT_NATIVE(788);
        ctx->h = ctx->a;
        ctx->pc = 0x5E18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E18: L_5E18: {
        // POP AF
        GBRT_COUNT_NATIVE(788);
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
        GBRT_COUNT_NATIVE(788);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1A: L_5E1A: {
        // RET
        GBRT_COUNT_NATIVE(788);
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
        GBRT_COUNT_NATIVE(789);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1D: L_5E1D: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(789);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5E1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1F: L_5E1F: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E21: L_5E21: {
        // XOR A
        GBRT_COUNT_NATIVE(789);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E22: L_5E22: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5E24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E24: L_5E24: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E26: L_5E26: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E28: L_5E28: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(789);
        ctx->a = 0xFF;
        ctx->pc = 0x5E2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2A: L_5E2A: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(789);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x5E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2C: L_5E2C: {
        // RET
        GBRT_COUNT_NATIVE(789);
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
        GBRT_COUNT_NATIVE(790);
        ctx->b = 0x0C;
        ctx->pc = 0x5E2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2F: L_5E2F: {
        // XOR A
        GBRT_COUNT_NATIVE(790);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E30: L_5E30: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5E32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E32: L_5E32: {
        // LD HL,0xC1A0
        GBRT_COUNT_NATIVE(790);
        ctx->hl = 0xC1A0;
        ctx->pc = 0x5E35;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E35: L_5E35: {
        // PUSH BC
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5E36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E36: L_5E36: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5E38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E38: L_5E38: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E39: L_5E39: {
        // LD A,0x68
        GBRT_COUNT_NATIVE(790);
        ctx->a = 0x68;
        ctx->pc = 0x5E3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3B: L_5E3B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3C: L_5E3C: {
        // XOR A
        GBRT_COUNT_NATIVE(790);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3D: L_5E3D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3E: L_5E3E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3F: L_5E3F: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_call(ctx, 0x1497, 0x5E42);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E42: L_5E42: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(790);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5E44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E44: L_5E44: {
        // ADD A,0x24
        GBRT_COUNT_NATIVE(790);
        gb_add8(ctx, 0x24);
        ctx->pc = 0x5E46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E46: L_5E46: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E47: L_5E47: {
        // LD A,0x9C
        GBRT_COUNT_NATIVE(790);
        ctx->a = 0x9C;
        ctx->pc = 0x5E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E49: L_5E49: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4A: L_5E4A: {
        // XOR A
        GBRT_COUNT_NATIVE(790);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4B: L_5E4B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4C: L_5E4C: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_call(ctx, 0x1497, 0x5E4F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E4F: L_5E4F: {
        // AND 0x07
        GBRT_COUNT_NATIVE(790);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x5E51;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E51: L_5E51: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(790);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E52: L_5E52: {
        // POP BC
        GBRT_COUNT_NATIVE(790);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5E53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E53: L_5E53: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(790);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5E55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E55: L_5E55: {
        // XOR 0x80
        GBRT_COUNT_NATIVE(790);
        gb_xor8(ctx, 0x80);
        ctx->pc = 0x5E57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E57: L_5E57: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(790);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E59: L_5E59: {
        // DEC B
        GBRT_COUNT_NATIVE(790);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x5E5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5A: L_5E5A: {
        // JR NZ,-39
        GBRT_COUNT_NATIVE(790);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[790] && gb_rom_bank_of(ctx, 0x5E35) == 0x04) goto L_5E35;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E5C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5C: L_5E5C: {
        // RET
        GBRT_COUNT_NATIVE(790);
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
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x5EDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDB: L_5EDB: {
        // AND A
        GBRT_COUNT_NATIVE(791);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDC: L_5EDC: {
        // LD A,(0xFFAB)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 16);
        ctx->pc = 0x5EDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDF: L_5EDF: {
        // LD H,A
        GBRT_COUNT_NATIVE(791);
        ctx->h = ctx->a;
        ctx->pc = 0x5EE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE0: L_5EE0: {
        // LD A,(0xFFAA)
        GBRT_COUNT_NATIVE(791);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 16);
        ctx->pc = 0x5EE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE3: L_5EE3: {
        // LD L,A
        GBRT_COUNT_NATIVE(791);
        ctx->l = ctx->a;
        ctx->pc = 0x5EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE4: L_5EE4: {
        // CALL NZ,0x3376
        GBRT_COUNT_NATIVE(791);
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
        GBRT_COUNT_NATIVE(791);
        gbrt_timed_call(ctx, 0x3457, 0x5EEA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5EEA: L_5EEA: {
        // RET
        GBRT_COUNT_NATIVE(791);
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
        GBRT_COUNT_NATIVE(792);
        gbrt_timed_call(ctx, 0x5B76, 0x5EEE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5EEE: L_5EEE: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(792);
        ctx->a = 0x04;
        ctx->pc = 0x5EF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF0: L_5EF0: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(792);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5EF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF2: L_5EF2: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(792);
        gbrt_timed_call(ctx, 0x423C, 0x5EF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5EF5: L_5EF5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(792);
        gbrt_timed_call(ctx, 0x5BAB, 0x5EF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5EF8: L_5EF8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(792);
        gbrt_timed_call(ctx, 0x3457, 0x5EFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5EFB: L_5EFB: {
        // RET
        GBRT_COUNT_NATIVE(792);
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
        GBRT_COUNT_NATIVE(793);
        gbrt_timed_call(ctx, 0x423C, 0x5EFF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5EFF: L_5EFF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(793);
        gbrt_timed_call(ctx, 0x3457, 0x5F02);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F02: L_5F02: {
        // RET
        GBRT_COUNT_NATIVE(793);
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
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x423C, 0x5F06);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F06: L_5F06: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x3416, 0x5F09);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5F09: L_5F09: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(794);
        gbrt_timed_call(ctx, 0x3457, 0x5F0C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F0C: L_5F0C: {
        // RET
        GBRT_COUNT_NATIVE(794);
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
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x5B76, 0x5F10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F10: L_5F10: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x423C, 0x5F13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F13: L_5F13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F16: L_5F16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(795);
        gbrt_timed_call(ctx, 0x3457, 0x5F19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F19: L_5F19: {
        // RET
        GBRT_COUNT_NATIVE(795);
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
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x5B76, 0x5F1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F1D: L_5F1D: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(796);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x5F20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F20: L_5F20: {
        // AND A
        GBRT_COUNT_NATIVE(796);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5F21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F21: L_5F21: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(796);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[796] && gb_rom_bank_of(ctx, 0x5F2D) == 0x04) goto L_5F2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F23, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F23: L_5F23: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x423C, 0x5F26);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F26: L_5F26: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F29);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F29: L_5F29: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x3457, 0x5F2C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F2C: L_5F2C: {
        // RET
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5F2D: L_5F2D: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(796);
        gbrt_timed_call(ctx, 0x2F9A, 0x5F30);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x5F30: L_5F30: {
        // RET
        GBRT_COUNT_NATIVE(796);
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
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x5B76, 0x5F7A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F7A: L_5F7A: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x423C, 0x5F7D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F7D: L_5F7D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(797);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5F7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7F: L_5F7F: {
        // CP 0x00
        GBRT_COUNT_NATIVE(797);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x5F81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F81: L_5F81: {
        // JR Z,4
        GBRT_COUNT_NATIVE(797);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F87, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[797] && gb_rom_bank_of(ctx, 0x5F87) == 0x04) goto L_5F87;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F83: L_5F83: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(797);
        ctx->a = 0x01;
        ctx->pc = 0x5F85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F85: L_5F85: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(797);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5F87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F87: L_5F87: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F8A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F8A: L_5F8A: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_call(ctx, 0x3457, 0x5F8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F8D: L_5F8D: {
        // RET
        GBRT_COUNT_NATIVE(797);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5f81(gb_context* ctx) { scene_direction_handler_region(ctx); }
void func_04_5f83(gb_context* ctx) { scene_direction_handler_region(ctx); }
void func_04_5f87(gb_context* ctx) { scene_direction_handler_region(ctx); }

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
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x3416, 0x5BD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5BD7: L_5BD7: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x5B76, 0x5BDA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5BDA: L_5BDA: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5BDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDC: L_5BDC: {
        // AND A
        GBRT_COUNT_NATIVE(798);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDD: L_5BDD: {
        // JP Z,0x5C73
        GBRT_COUNT_NATIVE(798);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C73, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[801] && gb_rom_bank_of(ctx, 0x5C73) == 0x04) goto L_5C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BE0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE0: L_5BE0: {
        // DEC A
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5BE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE1: L_5BE1: {
        // JR Z,23
        GBRT_COUNT_NATIVE(798);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BFA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x5BFA) == 0x04) goto L_5BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BE3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE3: L_5BE3: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x5BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE5: L_5BE5: {
        // LD E,A
        GBRT_COUNT_NATIVE(798);
        ctx->e = ctx->a;
        ctx->pc = 0x5BE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE6: L_5BE6: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(798);
        ctx->d = 0x00;
        ctx->pc = 0x5BE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE8: L_5BE8: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(798);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEA: L_5BEA: {
        // JR Z,1
        GBRT_COUNT_NATIVE(798);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x5BED) == 0x04) goto L_5BED;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEC: L_5BEC: {
        // DEC D
        GBRT_COUNT_NATIVE(798);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x5BED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BED: L_5BED: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x2F46, 0x5BF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5BF0: L_5BF0: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(798);
        ctx->b = 0x02;
        ctx->pc = 0x5BF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF2: L_5BF2: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x3382, 0x5BF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x5BF5: L_5BF5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x423C, 0x5BF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5BF8: L_5BF8: {
        // JR 111
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[800] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x5BFA: L_5BFA: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x5BFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFC: L_5BFC: {
        // INC A
        GBRT_COUNT_NATIVE(798);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5BFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFD: L_5BFD: {
        // LD C,A
        GBRT_COUNT_NATIVE(798);
        ctx->c = ctx->a;
        ctx->pc = 0x5BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFE: L_5BFE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(798);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C00: L_5C00: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(798);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C06, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x5C06) == 0x04) goto L_5C06;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C02, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C02: L_5C02: {
        // LD HL,0xFFCF
        GBRT_COUNT_NATIVE(798);
        ctx->hl = 0xFFCF;
        ctx->pc = 0x5C05;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C05: L_5C05: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(798);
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
        GBRT_COUNT_NATIVE(798);
        ctx->a = ctx->c;
        ctx->pc = 0x5C07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C07: L_5C07: {
        // AND 0x03
        GBRT_COUNT_NATIVE(798);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x5C09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C09: L_5C09: {
        // ADD A,A
        GBRT_COUNT_NATIVE(798);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x5C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0A: L_5C0A: {
        // ADD A,0x3B
        GBRT_COUNT_NATIVE(798);
        gb_add8(ctx, 0x3B);
        ctx->pc = 0x5C0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0C: L_5C0C: {
        // LD L,A
        GBRT_COUNT_NATIVE(798);
        ctx->l = ctx->a;
        ctx->pc = 0x5C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0D: L_5C0D: {
        // LD A,0x5C
        GBRT_COUNT_NATIVE(798);
        ctx->a = 0x5C;
        ctx->pc = 0x5C0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0F: L_5C0F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(798);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5C11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C11: L_5C11: {
        // LD H,A
        GBRT_COUNT_NATIVE(798);
        ctx->h = ctx->a;
        ctx->pc = 0x5C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C12: L_5C12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(798);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C13: L_5C13: {
        // LD E,A
        GBRT_COUNT_NATIVE(798);
        ctx->e = ctx->a;
        ctx->pc = 0x5C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C14: L_5C14: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(798);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C15: L_5C15: {
        // LD D,A
        GBRT_COUNT_NATIVE(798);
        ctx->d = ctx->a;
        ctx->pc = 0x5C16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C16: L_5C16: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x2F46, 0x5C19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5C19: L_5C19: {
        // LD A,C
        GBRT_COUNT_NATIVE(798);
        ctx->a = ctx->c;
        ctx->pc = 0x5C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1A: L_5C1A: {
        // CP 0x30
        GBRT_COUNT_NATIVE(798);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x5C1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1C: L_5C1C: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(798);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x5C2E) == 0x04) goto L_5C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1E: L_5C1E: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(798);
        ctx->a = 0x0D;
        ctx->pc = 0x5C20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C20: L_5C20: {
        // RST 10H
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_rst(ctx, 0x0010, 0x5C21);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x5C21: L_5C21: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(798);
        ctx->a = 0x02;
        ctx->pc = 0x5C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C23: L_5C23: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5C25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C25: L_5C25: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_call(ctx, 0x5DF3, 0x5C28);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[787] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x5C28: L_5C28: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(798);
        ctx->a = 0x02;
        ctx->pc = 0x5C2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2A: L_5C2A: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(798);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[798] && gb_rom_bank_of(ctx, 0x5C2E) == 0x04) goto L_5C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C2C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2C: L_5C2C: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(798);
        ctx->a = 0xFE;
        ctx->pc = 0x5C2E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2E: L_5C2E: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5C30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C30: L_5C30: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(798);
        ctx->a = 0x10;
        ctx->pc = 0x5C32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C32: L_5C32: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5C34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C34: L_5C34: {
        // XOR A
        GBRT_COUNT_NATIVE(798);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5C35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C35: L_5C35: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C37: L_5C37: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(798);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5C39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C39: L_5C39: {
        // JR 46
        GBRT_COUNT_NATIVE(798);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[800] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x5C43: L_5C43: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(799);
        gbrt_timed_call(ctx, 0x5B76, 0x5C46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5C46: L_5C46: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(799);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x5C48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C48: L_5C48: {
        // OR A
        GBRT_COUNT_NATIVE(799);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C49: L_5C49: {
        // JR Z,40
        GBRT_COUNT_NATIVE(799);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[801] && gb_rom_bank_of(ctx, 0x5C73) == 0x04) goto L_5C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C4B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4B: L_5C4B: {
        // DEC A
        GBRT_COUNT_NATIVE(799);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5C4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4C: L_5C4C: {
        // JR Z,2
        GBRT_COUNT_NATIVE(799);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[799] && gb_rom_bank_of(ctx, 0x5C50) == 0x04) goto L_5C50;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C4E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4E: L_5C4E: {
        // JR 25
        GBRT_COUNT_NATIVE(799);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[800] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x5C50: L_5C50: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(799);
        ctx->b = 0x02;
        ctx->pc = 0x5C52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C52: L_5C52: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(799);
        gbrt_timed_call(ctx, 0x3382, 0x5C55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x5C55: L_5C55: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(799);
        gbrt_timed_call(ctx, 0x423C, 0x5C58);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5C58: L_5C58: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(799);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5A: L_5C5A: {
        // CP 0x70
        GBRT_COUNT_NATIVE(799);
        gb_cp8(ctx, 0x70);
        ctx->pc = 0x5C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5C: L_5C5C: {
        // JR C,11
        GBRT_COUNT_NATIVE(799);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5C69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[800] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5E: L_5C5E: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(799);
        ctx->a = 0x02;
        ctx->pc = 0x5C60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C60: L_5C60: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(799);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C62: L_5C62: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(799);
        ctx->a = 0x14;
        ctx->pc = 0x5C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C64: L_5C64: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(799);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x5C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C66: L_5C66: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(799);
        ctx->a = 0x11;
        ctx->pc = 0x5C68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C68: L_5C68: {
        // RST 10H
        GBRT_COUNT_NATIVE(799);
        gbrt_timed_rst(ctx, 0x0010, 0x5C69);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x5C69: L_5C69: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(800);
        gbrt_timed_call(ctx, 0x5BAB, 0x5C6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5C6C: L_5C6C: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(800);
        gbrt_timed_call(ctx, 0x3416, 0x5C6F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5C6F: L_5C6F: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(800);
        gbrt_timed_call(ctx, 0x3457, 0x5C72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5C72: L_5C72: {
        // RET
        GBRT_COUNT_NATIVE(800);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5C73: L_5C73: {
        // CALL 0x5C78
        GBRT_COUNT_NATIVE(801);
        gbrt_timed_call(ctx, 0x5C78, 0x5C76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[804] && gb_rom_bank_of(ctx, 0x5C78) == 0x04) return func_04_5c78(ctx);
        return;
    }
    case 0x5C76: L_5C76: {
        // JR -15
        GBRT_COUNT_NATIVE(801);
        gbrt_timed_jump(ctx, 0x5C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[800] && gb_rom_bank_of(ctx, 0x5C69) == 0x04) goto L_5C69;
        return;
    }
    case 0x7BD4: L_7BD4: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x3416, 0x7BD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7BD7: L_7BD7: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x5B76, 0x7BDA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7BDA: L_7BDA: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(802);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7BDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDC: L_7BDC: {
        // AND A
        GBRT_COUNT_NATIVE(802);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BDD: L_7BDD: {
        // JP Z,0x5C73
        GBRT_COUNT_NATIVE(802);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C73, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[801] && gb_rom_bank_of(ctx, 0x5C73) == 0x04) goto L_5C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BE0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE0: L_7BE0: {
        // DEC A
        GBRT_COUNT_NATIVE(802);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7BE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE1: L_7BE1: {
        // JR Z,23
        GBRT_COUNT_NATIVE(802);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7BFA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[802] && gb_rom_bank_of(ctx, 0x7BFA) == 0x04) goto L_7BFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BE3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE3: L_7BE3: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(802);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x7BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE5: L_7BE5: {
        // LD E,A
        GBRT_COUNT_NATIVE(802);
        ctx->e = ctx->a;
        ctx->pc = 0x7BE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE6: L_7BE6: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(802);
        ctx->d = 0x00;
        ctx->pc = 0x7BE8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BE8: L_7BE8: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(802);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7BEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEA: L_7BEA: {
        // JR Z,1
        GBRT_COUNT_NATIVE(802);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7BED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[802] && gb_rom_bank_of(ctx, 0x7BED) == 0x04) goto L_7BED;
            return;
        }
        gbrt_timed_jump(ctx, 0x7BEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BEC: L_7BEC: {
        // DEC D
        GBRT_COUNT_NATIVE(802);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x7BED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BED: L_7BED: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x2F46, 0x7BF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7BF0: L_7BF0: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(802);
        ctx->b = 0x02;
        ctx->pc = 0x7BF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BF2: L_7BF2: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x3382, 0x7BF5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x7BF5: L_7BF5: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x423C, 0x7BF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7BF8: L_7BF8: {
        // JR 111
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[803] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
        return;
    }
    case 0x7BFA: L_7BFA: {
        // LDH A,(0xFFCC)
        GBRT_COUNT_NATIVE(802);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCC, 12);
        ctx->pc = 0x7BFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFC: L_7BFC: {
        // INC A
        GBRT_COUNT_NATIVE(802);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7BFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFD: L_7BFD: {
        // LD C,A
        GBRT_COUNT_NATIVE(802);
        ctx->c = ctx->a;
        ctx->pc = 0x7BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7BFE: L_7BFE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(802);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C00: L_7C00: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(802);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C06, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[802] && gb_rom_bank_of(ctx, 0x7C06) == 0x04) goto L_7C06;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C02, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C02: L_7C02: {
        // LD HL,0xFFCF
        GBRT_COUNT_NATIVE(802);
        ctx->hl = 0xFFCF;
        ctx->pc = 0x7C05;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C05: L_7C05: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(802);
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
        GBRT_COUNT_NATIVE(802);
        ctx->a = ctx->c;
        ctx->pc = 0x7C07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C07: L_7C07: {
        // AND 0x03
        GBRT_COUNT_NATIVE(802);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x7C09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C09: L_7C09: {
        // ADD A,A
        GBRT_COUNT_NATIVE(802);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0A: L_7C0A: {
        // ADD A,0x3B
        GBRT_COUNT_NATIVE(802);
        gb_add8(ctx, 0x3B);
        ctx->pc = 0x7C0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0C: L_7C0C: {
        // LD L,A
        GBRT_COUNT_NATIVE(802);
        ctx->l = ctx->a;
        ctx->pc = 0x7C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0D: L_7C0D: {
        // LD A,0x5C
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0x5C;
        ctx->pc = 0x7C0F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C0F: L_7C0F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(802);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7C11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C11: L_7C11: {
        // LD H,A
        GBRT_COUNT_NATIVE(802);
        ctx->h = ctx->a;
        ctx->pc = 0x7C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C12: L_7C12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(802);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C13: L_7C13: {
        // LD E,A
        GBRT_COUNT_NATIVE(802);
        ctx->e = ctx->a;
        ctx->pc = 0x7C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C14: L_7C14: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(802);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7C15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C15: L_7C15: {
        // LD D,A
        GBRT_COUNT_NATIVE(802);
        ctx->d = ctx->a;
        ctx->pc = 0x7C16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C16: L_7C16: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x2F46, 0x7C19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x7C19: L_7C19: {
        // LD A,C
        GBRT_COUNT_NATIVE(802);
        ctx->a = ctx->c;
        ctx->pc = 0x7C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1A: L_7C1A: {
        // CP 0x30
        GBRT_COUNT_NATIVE(802);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x7C1C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1C: L_7C1C: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(802);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[802] && gb_rom_bank_of(ctx, 0x7C2E) == 0x04) goto L_7C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C1E: L_7C1E: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0x0D;
        ctx->pc = 0x7C20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C20: L_7C20: {
        // RST 10H
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_rst(ctx, 0x0010, 0x7C21);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7C21: L_7C21: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0x02;
        ctx->pc = 0x7C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C23: L_7C23: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(802);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7C25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C25: L_7C25: {
        // CALL 0x5DF3
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_call(ctx, 0x5DF3, 0x7C28);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[787] && gb_rom_bank_of(ctx, 0x5DF3) == 0x04) return func_04_5df3(ctx);
        return;
    }
    case 0x7C28: L_7C28: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0x02;
        ctx->pc = 0x7C2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2A: L_7C2A: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(802);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[802] && gb_rom_bank_of(ctx, 0x7C2E) == 0x04) goto L_7C2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C2C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2C: L_7C2C: {
        // LD A,0xFE
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0xFE;
        ctx->pc = 0x7C2E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C2E: L_7C2E: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(802);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7C30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C30: L_7C30: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(802);
        ctx->a = 0x10;
        ctx->pc = 0x7C32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C32: L_7C32: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(802);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7C34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C34: L_7C34: {
        // XOR A
        GBRT_COUNT_NATIVE(802);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7C35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C35: L_7C35: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(802);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C37: L_7C37: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(802);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7C39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C39: L_7C39: {
        // JR 46
        GBRT_COUNT_NATIVE(802);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[803] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
        return;
    }
    case 0x7C43: L_7C43: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x5B76, 0x7C46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7C46: L_7C46: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x7C48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C48: L_7C48: {
        // OR A
        GBRT_COUNT_NATIVE(803);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x7C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C49: L_7C49: {
        // JR Z,40
        GBRT_COUNT_NATIVE(803);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[803] && gb_rom_bank_of(ctx, 0x7C73) == 0x04) goto L_7C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C4B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4B: L_7C4B: {
        // DEC A
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7C4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4C: L_7C4C: {
        // JR Z,2
        GBRT_COUNT_NATIVE(803);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7C50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[803] && gb_rom_bank_of(ctx, 0x7C50) == 0x04) goto L_7C50;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C4E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C4E: L_7C4E: {
        // JR 25
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[803] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
        return;
    }
    case 0x7C50: L_7C50: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(803);
        ctx->b = 0x02;
        ctx->pc = 0x7C52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C52: L_7C52: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x3382, 0x7C55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x3382) == 0x00) return func_3382(ctx);
        return;
    }
    case 0x7C55: L_7C55: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x423C, 0x7C58);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7C58: L_7C58: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(803);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x7C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C5A: L_7C5A: {
        // CP 0x70
        GBRT_COUNT_NATIVE(803);
        gb_cp8(ctx, 0x70);
        ctx->pc = 0x7C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C5C: L_7C5C: {
        // JR C,11
        GBRT_COUNT_NATIVE(803);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7C69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[803] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
            return;
        }
        gbrt_timed_jump(ctx, 0x7C5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C5E: L_7C5E: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(803);
        ctx->a = 0x02;
        ctx->pc = 0x7C60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C60: L_7C60: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x7C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C62: L_7C62: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(803);
        ctx->a = 0x14;
        ctx->pc = 0x7C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C64: L_7C64: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(803);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x7C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C66: L_7C66: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(803);
        ctx->a = 0x11;
        ctx->pc = 0x7C68;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7C68: L_7C68: {
        // RST 10H
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_rst(ctx, 0x0010, 0x7C69);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x7C69: L_7C69: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x5BAB, 0x7C6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7C6C: L_7C6C: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x3416, 0x7C6F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7C6F: L_7C6F: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x3457, 0x7C72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7C72: L_7C72: {
        // RET
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7C73: L_7C73: {
        // CALL 0x5C78
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_call(ctx, 0x5C78, 0x7C76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[804] && gb_rom_bank_of(ctx, 0x5C78) == 0x04) return func_04_5c78(ctx);
        return;
    }
    case 0x7C76: L_7C76: {
        // JR -15
        GBRT_COUNT_NATIVE(803);
        gbrt_timed_jump(ctx, 0x7C69, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[803] && gb_rom_bank_of(ctx, 0x7C69) == 0x04) goto L_7C69;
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
        GBRT_COUNT_NATIVE(804);
        ctx->de = 0xDD42;
        ctx->pc = 0x5C7B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7B: L_5C7B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(804);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7C: L_5C7C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7E: L_5C7E: {
        // INC E
        GBRT_COUNT_NATIVE(804);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5C7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7F: L_5C7F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(804);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C80: L_5C80: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5C82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C82: L_5C82: {
        // INC E
        GBRT_COUNT_NATIVE(804);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5C83;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C83: L_5C83: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(804);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C84: L_5C84: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C86: L_5C86: {
        // INC E
        GBRT_COUNT_NATIVE(804);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5C87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C87: L_5C87: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(804);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C88: L_5C88: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5C8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8A: L_5C8A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8C: L_5C8C: {
        // ADD A,0x1E
        GBRT_COUNT_NATIVE(804);
        gb_add8(ctx, 0x1E);
        ctx->pc = 0x5C8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8E: L_5C8E: {
        // LDH (0xFFB6),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB6, ctx->a, 12);
        ctx->pc = 0x5C90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C90: L_5C90: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C92: L_5C92: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(804);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C94: L_5C94: {
        // LDH (0xFFB7),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB7, ctx->a, 12);
        ctx->pc = 0x5C96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C96: L_5C96: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C98: L_5C98: {
        // ADD A,0xE2
        GBRT_COUNT_NATIVE(804);
        gb_add8(ctx, 0xE2);
        ctx->pc = 0x5C9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9A: L_5C9A: {
        // LDH (0xFFB4),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB4, ctx->a, 12);
        ctx->pc = 0x5C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9C: L_5C9C: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9E: L_5C9E: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(804);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5CA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA0: L_5CA0: {
        // LDH (0xFFB5),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB5, ctx->a, 12);
        ctx->pc = 0x5CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA2: L_5CA2: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA4: L_5CA4: {
        // ADD A,0x28
        GBRT_COUNT_NATIVE(804);
        gb_add8(ctx, 0x28);
        ctx->pc = 0x5CA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA6: L_5CA6: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x5CA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA8: L_5CA8: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5CAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAA: L_5CAA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(804);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5CAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAC: L_5CAC: {
        // LDH (0xFFB3),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB3, ctx->a, 12);
        ctx->pc = 0x5CAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAE: L_5CAE: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5CB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB0: L_5CB0: {
        // ADD A,0xEC
        GBRT_COUNT_NATIVE(804);
        gb_add8(ctx, 0xEC);
        ctx->pc = 0x5CB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB2: L_5CB2: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x5CB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB4: L_5CB4: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(804);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5CB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB6: L_5CB6: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(804);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5CB8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB8: L_5CB8: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x5CBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBA: L_5CBA: {
        // CALL 0x1A71
        GBRT_COUNT_NATIVE(804);
        gbrt_timed_call(ctx, 0x1A71, 0x5CBD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A71) == 0x00) return func_1a71(ctx);
        return;
    }
    case 0x5CBD: L_5CBD: {
        // AND A
        GBRT_COUNT_NATIVE(804);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5CBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBE: L_5CBE: {
        // JR Z,10
        GBRT_COUNT_NATIVE(804);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CCA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[804] && gb_rom_bank_of(ctx, 0x5CCA) == 0x04) goto L_5CCA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CC0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC0: L_5CC0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(804);
        ctx->a = 0x01;
        ctx->pc = 0x5CC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC2: L_5CC2: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x5CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC4: L_5CC4: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(804);
        ctx->a = 0x01;
        ctx->pc = 0x5CC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC6: L_5CC6: {
        // LD (0xDEF3),A
        GBRT_COUNT_NATIVE(804);
        gb_timed_fast_write8(ctx, 0xDEF3, ctx->a, 16);
        ctx->pc = 0x5CC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC9: L_5CC9: {
        // RET
        GBRT_COUNT_NATIVE(804);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5CCA: L_5CCA: {
        // RET
        GBRT_COUNT_NATIVE(804);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_04_5cca(gb_context* ctx) { wake_on_first_record_near_region(ctx); }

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
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5CCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCD: L_5CCD: {
        // ADD A,B
        GBRT_COUNT_NATIVE(805);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x5CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCE: L_5CCE: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(805);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5CD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD0: L_5CD0: {
        // CP 0x10
        GBRT_COUNT_NATIVE(805);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5CD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD2: L_5CD2: {
        // JR C,9
        GBRT_COUNT_NATIVE(805);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5CDD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[805] && gb_rom_bank_of(ctx, 0x5CDD) == 0x04) goto L_5CDD;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CD4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD4: L_5CD4: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(805);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x5CD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD6: L_5CD6: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(805);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD8: L_5CD8: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDA: L_5CDA: {
        // INC A
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5CDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDB: L_5CDB: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(805);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDD: L_5CDD: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5CDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDF: L_5CDF: {
        // INC A
        GBRT_COUNT_NATIVE(805);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5CE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE0: L_5CE0: {
        // LD C,A
        GBRT_COUNT_NATIVE(805);
        ctx->c = ctx->a;
        ctx->pc = 0x5CE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE1: L_5CE1: {
        // CP 0x08
        GBRT_COUNT_NATIVE(805);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x5CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE3: L_5CE3: {
        // RET C
        GBRT_COUNT_NATIVE(805);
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
        GBRT_COUNT_NATIVE(805);
        ctx->a = 0x08;
        ctx->pc = 0x5CE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE6: L_5CE6: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(805);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE8: L_5CE8: {
        // LD C,A
        GBRT_COUNT_NATIVE(805);
        ctx->c = ctx->a;
        ctx->pc = 0x5CE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE9: L_5CE9: {
        // RET
        GBRT_COUNT_NATIVE(805);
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
        GBRT_COUNT_NATIVE(806);
        gbrt_timed_call(ctx, 0x3416, 0x5CED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5CED: L_5CED: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(806);
        gbrt_timed_call(ctx, 0x5B76, 0x5CF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5CF0: L_5CF0: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(806);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF2: L_5CF2: {
        // AND A
        GBRT_COUNT_NATIVE(806);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5CF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF3: L_5CF3: {
        // JR Z,37
        GBRT_COUNT_NATIVE(806);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[808] && gb_rom_bank_of(ctx, 0x5D1A) == 0x04) goto L_5D1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CF5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF5: L_5CF5: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(806);
        ctx->de = 0x0002;
        ctx->pc = 0x5CF8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF8: L_5CF8: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(806);
        gbrt_timed_call(ctx, 0x2F46, 0x5CFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5CFB: L_5CFB: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(806);
        gbrt_timed_call(ctx, 0x5BAB, 0x5CFE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5CFE: L_5CFE: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(806);
        gbrt_timed_call(ctx, 0x3457, 0x5D01);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D01: L_5D01: {
        // RET
        GBRT_COUNT_NATIVE(806);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D02: L_5D02: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(807);
        gbrt_timed_call(ctx, 0x3416, 0x5D05);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5D05: L_5D05: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(807);
        gbrt_timed_call(ctx, 0x5B76, 0x5D08);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5D08: L_5D08: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(807);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0A: L_5D0A: {
        // AND A
        GBRT_COUNT_NATIVE(807);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0B: L_5D0B: {
        // JR Z,13
        GBRT_COUNT_NATIVE(807);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[808] && gb_rom_bank_of(ctx, 0x5D1A) == 0x04) goto L_5D1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0D: L_5D0D: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(807);
        ctx->de = 0xFFFF;
        ctx->pc = 0x5D10;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D10: L_5D10: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(807);
        gbrt_timed_call(ctx, 0x2F46, 0x5D13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5D13: L_5D13: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(807);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D16: L_5D16: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(807);
        gbrt_timed_call(ctx, 0x3457, 0x5D19);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D19: L_5D19: {
        // RET
        GBRT_COUNT_NATIVE(807);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D1A: L_5D1A: {
        // CALL 0x5D64
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_call(ctx, 0x5D64, 0x5D1D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[786] && gb_rom_bank_of(ctx, 0x5D64) == 0x04) return func_04_5d64(ctx);
        return;
    }
    case 0x5D1D: L_5D1D: {
        // JR NC,22
        GBRT_COUNT_NATIVE(808);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D35, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[808] && gb_rom_bank_of(ctx, 0x5D35) == 0x04) goto L_5D35;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1F: L_5D1F: {
        // LD A,0xA4
        GBRT_COUNT_NATIVE(808);
        ctx->a = 0xA4;
        ctx->pc = 0x5D21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D21: L_5D21: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(808);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x5D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D24: L_5D24: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(808);
        ctx->a = 0x60;
        ctx->pc = 0x5D26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D26: L_5D26: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(808);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x5D29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D29: L_5D29: {
        // LD HL,0x2E17
        GBRT_COUNT_NATIVE(808);
        ctx->hl = 0x2E17;
        ctx->pc = 0x5D2C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2C: L_5D2C: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_call(ctx, 0x2D56, 0x5D2F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x5D2F: L_5D2F: {
        // LDH A,(0xFFB8)
        GBRT_COUNT_NATIVE(808);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB8, 12);
        ctx->pc = 0x5D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D31: L_5D31: {
        // OR 0x01
        GBRT_COUNT_NATIVE(808);
        gb_or8(ctx, 0x01);
        ctx->pc = 0x5D33;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D33: L_5D33: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(808);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5D35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D35: L_5D35: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(808);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D38);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D38: L_5D38: {
        // RET
        GBRT_COUNT_NATIVE(808);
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
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x3416, 0x5D3C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5D3C: L_5D3C: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5B76, 0x5D3F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5D3F: L_5D3F: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(809);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5D41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D41: L_5D41: {
        // AND A
        GBRT_COUNT_NATIVE(809);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5D42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D42: L_5D42: {
        // JR Z,13
        GBRT_COUNT_NATIVE(809);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D51, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5D51) == 0x04) goto L_5D51;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D44, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D44: L_5D44: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(809);
        ctx->de = 0x0002;
        ctx->pc = 0x5D47;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D47: L_5D47: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x2F46, 0x5D4A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x5D4A: L_5D4A: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D4D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D4D: L_5D4D: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x3457, 0x5D50);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D50: L_5D50: {
        // RET
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D51: L_5D51: {
        // CALL 0x5D64
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5D64, 0x5D54);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[786] && gb_rom_bank_of(ctx, 0x5D64) == 0x04) return func_04_5d64(ctx);
        return;
    }
    case 0x5D54: L_5D54: {
        // JR NC,10
        GBRT_COUNT_NATIVE(809);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D60, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[809] && gb_rom_bank_of(ctx, 0x5D60) == 0x04) goto L_5D60;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D56, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D56: L_5D56: {
        // LD A,0xAA
        GBRT_COUNT_NATIVE(809);
        ctx->a = 0xAA;
        ctx->pc = 0x5D58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D58: L_5D58: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x5D5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5B: L_5D5B: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(809);
        ctx->a = 0x60;
        ctx->pc = 0x5D5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5D: L_5D5D: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(809);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x5D60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D60: L_5D60: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(809);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D63: L_5D63: {
        // RET
        GBRT_COUNT_NATIVE(809);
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
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5B76, 0x5D82);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5D82: L_5D82: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(810);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D84: L_5D84: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(810);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x5D86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D86: L_5D86: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(810);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D94, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[810] && gb_rom_bank_of(ctx, 0x5D94) == 0x04) goto L_5D94;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D88: L_5D88: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(810);
        ctx->a = 0x01;
        ctx->pc = 0x5D8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8A: L_5D8A: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5E0F, 0x5D8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[788] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x5D8D: L_5D8D: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D90);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D90: L_5D90: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x3457, 0x5D93);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D93: L_5D93: {
        // RET
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5D94: L_5D94: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(810);
        ctx->a = 0x02;
        ctx->pc = 0x5D96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D96: L_5D96: {
        // CALL 0x5E0F
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5E0F, 0x5D99);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[788] && gb_rom_bank_of(ctx, 0x5E0F) == 0x04) return func_04_5e0f(ctx);
        return;
    }
    case 0x5D99: L_5D99: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x5BAB, 0x5D9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5D9C: L_5D9C: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(810);
        gbrt_timed_call(ctx, 0x3457, 0x5D9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5D9F: L_5D9F: {
        // RET
        GBRT_COUNT_NATIVE(810);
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
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x5B76, 0x5DA3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5DA3: L_5DA3: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x423C, 0x5DA6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5DA6: L_5DA6: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5DA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA8: L_5DA8: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(811);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5DAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAA: L_5DAA: {
        // LD L,A
        GBRT_COUNT_NATIVE(811);
        ctx->l = ctx->a;
        ctx->pc = 0x5DAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAB: L_5DAB: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAD: L_5DAD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(811);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5DAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAF: L_5DAF: {
        // LD H,A
        GBRT_COUNT_NATIVE(811);
        ctx->h = ctx->a;
        ctx->pc = 0x5DB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB0: L_5DB0: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5DB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB2: L_5DB2: {
        // AND A
        GBRT_COUNT_NATIVE(811);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5DB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB3: L_5DB3: {
        // JR Z,36
        GBRT_COUNT_NATIVE(811);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DD9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[811] && gb_rom_bank_of(ctx, 0x5DD9) == 0x04) goto L_5DD9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB5: L_5DB5: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB7: L_5DB7: {
        // INC A
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5DB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB8: L_5DB8: {
        // CP 0x18
        GBRT_COUNT_NATIVE(811);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x5DBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBA: L_5DBA: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(811);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DCC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[811] && gb_rom_bank_of(ctx, 0x5DCC) == 0x04) goto L_5DCC;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBC: L_5DBC: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(811);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBE: L_5DBE: {
        // XOR A
        GBRT_COUNT_NATIVE(811);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5DBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBF: L_5DBF: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5DC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC1: L_5DC1: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x1497, 0x5DC4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5DC4: L_5DC4: {
        // AND 0x3F
        GBRT_COUNT_NATIVE(811);
        gb_and8(ctx, 0x3F);
        ctx->pc = 0x5DC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC6: L_5DC6: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(811);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x5DC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC8: L_5DC8: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCA: L_5DCA: {
        // JR 32
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_jump(ctx, 0x5DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[811] && gb_rom_bank_of(ctx, 0x5DEC) == 0x04) goto L_5DEC;
        return;
    }
    case 0x5DCC: L_5DCC: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCE: L_5DCE: {
        // AND 0xF8
        GBRT_COUNT_NATIVE(811);
        gb_and8(ctx, 0xF8);
        ctx->pc = 0x5DD0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD0: L_5DD0: {
        // SRL A
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5DD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD2: L_5DD2: {
        // SRL A
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5DD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD4: L_5DD4: {
        // SRL A
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5DD6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD6: L_5DD6: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(811);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD7: L_5DD7: {
        // JR 19
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_jump(ctx, 0x5DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[811] && gb_rom_bank_of(ctx, 0x5DEC) == 0x04) goto L_5DEC;
        return;
    }
    case 0x5DD9: L_5DD9: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(811);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDB: L_5DDB: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x5DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDD: L_5DDD: {
        // AND A
        GBRT_COUNT_NATIVE(811);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5DDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDE: L_5DDE: {
        // JR Z,5
        GBRT_COUNT_NATIVE(811);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[811] && gb_rom_bank_of(ctx, 0x5DE5) == 0x04) goto L_5DE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DE0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE0: L_5DE0: {
        // DEC A
        GBRT_COUNT_NATIVE(811);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5DE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE1: L_5DE1: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE3: L_5DE3: {
        // JR 7
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_jump(ctx, 0x5DEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[811] && gb_rom_bank_of(ctx, 0x5DEC) == 0x04) goto L_5DEC;
        return;
    }
    case 0x5DE5: L_5DE5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(811);
        ctx->a = 0x01;
        ctx->pc = 0x5DE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE7: L_5DE7: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE9: L_5DE9: {
        // XOR A
        GBRT_COUNT_NATIVE(811);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5DEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEA: L_5DEA: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(811);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5DEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEC: L_5DEC: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x5BAB, 0x5DEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5DEF: L_5DEF: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(811);
        gbrt_timed_call(ctx, 0x3457, 0x5DF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5DF2: L_5DF2: {
        // RET
        GBRT_COUNT_NATIVE(811);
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
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x3416, 0x5E60);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5E60: L_5E60: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x5B76, 0x5E63);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5E63: L_5E63: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E65: L_5E65: {
        // AND A
        GBRT_COUNT_NATIVE(812);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E66: L_5E66: {
        // JR Z,5
        GBRT_COUNT_NATIVE(812);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E6D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[812] && gb_rom_bank_of(ctx, 0x5E6D) == 0x04) goto L_5E6D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E68, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E68: L_5E68: {
        // DEC A
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5E69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E69: L_5E69: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5E6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6B: L_5E6B: {
        // JR NZ,56
        GBRT_COUNT_NATIVE(812);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[812] && gb_rom_bank_of(ctx, 0x5EA5) == 0x04) goto L_5EA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E6D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6D: L_5E6D: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5E6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6F: L_5E6F: {
        // AND A
        GBRT_COUNT_NATIVE(812);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E70: L_5E70: {
        // JR Z,42
        GBRT_COUNT_NATIVE(812);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E9C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[812] && gb_rom_bank_of(ctx, 0x5E9C) == 0x04) goto L_5E9C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E72: L_5E72: {
        // DEC A
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5E73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E73: L_5E73: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5E75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E75: L_5E75: {
        // JR NZ,46
        GBRT_COUNT_NATIVE(812);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[812] && gb_rom_bank_of(ctx, 0x5EA5) == 0x04) goto L_5EA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E77: L_5E77: {
        // LD A,0x32
        GBRT_COUNT_NATIVE(812);
        ctx->a = 0x32;
        ctx->pc = 0x5E79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E79: L_5E79: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5E7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7B: L_5E7B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7D: L_5E7D: {
        // ADD A,0xEE
        GBRT_COUNT_NATIVE(812);
        gb_add8(ctx, 0xEE);
        ctx->pc = 0x5E7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7F: L_5E7F: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5E81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E81: L_5E81: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5E83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E83: L_5E83: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(812);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5E85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E85: L_5E85: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5E87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E87: L_5E87: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5E89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E89: L_5E89: {
        // ADD A,0xF2
        GBRT_COUNT_NATIVE(812);
        gb_add8(ctx, 0xF2);
        ctx->pc = 0x5E8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8B: L_5E8B: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8D: L_5E8D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(812);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8F: L_5E8F: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(812);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x5E91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E91: L_5E91: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5E93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E93: L_5E93: {
        // LD HL,0x3832
        GBRT_COUNT_NATIVE(812);
        ctx->hl = 0x3832;
        ctx->pc = 0x5E96;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E96: L_5E96: {
        // RST 08H
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_rst(ctx, 0x0008, 0x5E97);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5E9C: L_5E9C: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x1497, 0x5E9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x5E9F: L_5E9F: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(812);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5EA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA1: L_5EA1: {
        // ADD A,0x46
        GBRT_COUNT_NATIVE(812);
        gb_add8(ctx, 0x46);
        ctx->pc = 0x5EA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA3: L_5EA3: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(812);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5EA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA5: L_5EA5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x5BAB, 0x5EA8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5EA8: L_5EA8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(812);
        gbrt_timed_call(ctx, 0x3457, 0x5EAB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5EAB: L_5EAB: {
        // RET
        GBRT_COUNT_NATIVE(812);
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
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x423C, 0x5EAF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5EAF: L_5EAF: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x3416, 0x5EB2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5EB2: L_5EB2: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x5B76, 0x5EB5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5EB5: L_5EB5: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x5EB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB7: L_5EB7: {
        // INC A
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5EB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB8: L_5EB8: {
        // CP 0x32
        GBRT_COUNT_NATIVE(813);
        gb_cp8(ctx, 0x32);
        ctx->pc = 0x5EBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBA: L_5EBA: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(813);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ECF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[813] && gb_rom_bank_of(ctx, 0x5ECF) == 0x04) goto L_5ECF;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBC: L_5EBC: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5EBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBE: L_5EBE: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(813);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x5EC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC0: L_5EC0: {
        // LD L,A
        GBRT_COUNT_NATIVE(813);
        ctx->l = ctx->a;
        ctx->pc = 0x5EC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC1: L_5EC1: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(813);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5EC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC3: L_5EC3: {
        // LD H,A
        GBRT_COUNT_NATIVE(813);
        ctx->h = ctx->a;
        ctx->pc = 0x5EC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC4: L_5EC4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(813);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC5: L_5EC5: {
        // LD C,A
        GBRT_COUNT_NATIVE(813);
        ctx->c = ctx->a;
        ctx->pc = 0x5EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC6: L_5EC6: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(813);
        ctx->b = 0xC4;
        ctx->pc = 0x5EC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC8: L_5EC8: {
        // XOR A
        GBRT_COUNT_NATIVE(813);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5EC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC9: L_5EC9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(813);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECA: L_5ECA: {
        // LD A,0xFD
        GBRT_COUNT_NATIVE(813);
        ctx->a = 0xFD;
        ctx->pc = 0x5ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECC: L_5ECC: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(813);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ECD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECD: L_5ECD: {
        // JR 2
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_jump(ctx, 0x5ED1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[813] && gb_rom_bank_of(ctx, 0x5ED1) == 0x04) goto L_5ED1;
        return;
    }
    case 0x5ECF: L_5ECF: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(813);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5ED1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED1: L_5ED1: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x5BAB, 0x5ED4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5ED4: L_5ED4: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(813);
        gbrt_timed_call(ctx, 0x3457, 0x5ED7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5ED7: L_5ED7: {
        // RET
        GBRT_COUNT_NATIVE(813);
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
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_call(ctx, 0x5B76, 0x5F34);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F34: L_5F34: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_call(ctx, 0x423C, 0x5F37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F37: L_5F37: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(814);
        ctx->a = 0x01;
        ctx->pc = 0x5F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F39: L_5F39: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(814);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3B: L_5F3B: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(814);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x5F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3E: L_5F3E: {
        // LD H,A
        GBRT_COUNT_NATIVE(814);
        ctx->h = ctx->a;
        ctx->pc = 0x5F3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3F: L_5F3F: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(814);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x5F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F42: L_5F42: {
        // LD L,A
        GBRT_COUNT_NATIVE(814);
        ctx->l = ctx->a;
        ctx->pc = 0x5F43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F43: L_5F43: {
        // LD DE,0x2DC3
        GBRT_COUNT_NATIVE(814);
        ctx->de = 0x2DC3;
        ctx->pc = 0x5F46;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F46: L_5F46: {
        // LD A,H
        GBRT_COUNT_NATIVE(814);
        ctx->a = ctx->h;
        ctx->pc = 0x5F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F47: L_5F47: {
        // CP D
        GBRT_COUNT_NATIVE(814);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5F48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F48: L_5F48: {
        // JP NZ,0x5F4D
        GBRT_COUNT_NATIVE(814);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F4D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[814] && gb_rom_bank_of(ctx, 0x5F4D) == 0x04) goto L_5F4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F4B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4B: L_5F4B: {
        // LD A,L
        GBRT_COUNT_NATIVE(814);
        ctx->a = ctx->l;
        ctx->pc = 0x5F4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4C: L_5F4C: {
        // CP E
        GBRT_COUNT_NATIVE(814);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5F4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4D: L_5F4D: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(814);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F63, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[814] && gb_rom_bank_of(ctx, 0x5F63) == 0x04) goto L_5F63;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4F: L_5F4F: {
        // XOR A
        GBRT_COUNT_NATIVE(814);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F50: L_5F50: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(814);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F52: L_5F52: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_call(ctx, 0x3416, 0x5F55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x5F55: L_5F55: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(814);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F57: L_5F57: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(814);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x5F59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F59: L_5F59: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(814);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5F5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5B: L_5F5B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(814);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5F5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5D: L_5F5D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(814);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5F: L_5F5F: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(814);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F61: L_5F61: {
        // JR 13
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_jump(ctx, 0x5F70, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[814] && gb_rom_bank_of(ctx, 0x5F70) == 0x04) goto L_5F70;
        return;
    }
    case 0x5F63: L_5F63: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(814);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F65: L_5F65: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(814);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5F67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F67: L_5F67: {
        // LD L,A
        GBRT_COUNT_NATIVE(814);
        ctx->l = ctx->a;
        ctx->pc = 0x5F68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F68: L_5F68: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(814);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5F6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6A: L_5F6A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(814);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6C: L_5F6C: {
        // LD H,A
        GBRT_COUNT_NATIVE(814);
        ctx->h = ctx->a;
        ctx->pc = 0x5F6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6D: L_5F6D: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(814);
        ctx->a = 0x02;
        ctx->pc = 0x5F6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6F: L_5F6F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(814);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F70: L_5F70: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_call(ctx, 0x5BAB, 0x5F73);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5F73: L_5F73: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_call(ctx, 0x3457, 0x5F76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5F76: L_5F76: {
        // RET
        GBRT_COUNT_NATIVE(814);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7F31: L_7F31: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_call(ctx, 0x5B76, 0x7F34);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7F34: L_7F34: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_call(ctx, 0x423C, 0x7F37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F37: L_7F37: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(815);
        ctx->a = 0x01;
        ctx->pc = 0x7F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F39: L_7F39: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3B: L_7F3B: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x7F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3E: L_7F3E: {
        // LD H,A
        GBRT_COUNT_NATIVE(815);
        ctx->h = ctx->a;
        ctx->pc = 0x7F3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3F: L_7F3F: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x7F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F42: L_7F42: {
        // LD L,A
        GBRT_COUNT_NATIVE(815);
        ctx->l = ctx->a;
        ctx->pc = 0x7F43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F43: L_7F43: {
        // LD DE,0x2DC3
        GBRT_COUNT_NATIVE(815);
        ctx->de = 0x2DC3;
        ctx->pc = 0x7F46;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F46: L_7F46: {
        // LD A,H
        GBRT_COUNT_NATIVE(815);
        ctx->a = ctx->h;
        ctx->pc = 0x7F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F47: L_7F47: {
        // CP D
        GBRT_COUNT_NATIVE(815);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x7F48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F48: L_7F48: {
        // JP NZ,0x5F4D
        GBRT_COUNT_NATIVE(815);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F4D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[814] && gb_rom_bank_of(ctx, 0x5F4D) == 0x04) goto L_5F4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F4B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4B: L_7F4B: {
        // LD A,L
        GBRT_COUNT_NATIVE(815);
        ctx->a = ctx->l;
        ctx->pc = 0x7F4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4C: L_7F4C: {
        // CP E
        GBRT_COUNT_NATIVE(815);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x7F4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4D: L_7F4D: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(815);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F63, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[815] && gb_rom_bank_of(ctx, 0x7F63) == 0x04) goto L_7F63;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4F: L_7F4F: {
        // XOR A
        GBRT_COUNT_NATIVE(815);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F50: L_7F50: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F52: L_7F52: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_call(ctx, 0x3416, 0x7F55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x7F55: L_7F55: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F57: L_7F57: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(815);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x7F59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F59: L_7F59: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7F5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5B: L_7F5B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7F5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5D: L_7F5D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(815);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5F: L_7F5F: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(815);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F61: L_7F61: {
        // JR 13
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_jump(ctx, 0x7F70, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[815] && gb_rom_bank_of(ctx, 0x7F70) == 0x04) goto L_7F70;
        return;
    }
    case 0x7F63: L_7F63: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F65: L_7F65: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(815);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7F67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F67: L_7F67: {
        // LD L,A
        GBRT_COUNT_NATIVE(815);
        ctx->l = ctx->a;
        ctx->pc = 0x7F68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F68: L_7F68: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(815);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7F6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6A: L_7F6A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(815);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7F6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6C: L_7F6C: {
        // LD H,A
        GBRT_COUNT_NATIVE(815);
        ctx->h = ctx->a;
        ctx->pc = 0x7F6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6D: L_7F6D: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(815);
        ctx->a = 0x02;
        ctx->pc = 0x7F6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6F: L_7F6F: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(815);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F70: L_7F70: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_call(ctx, 0x5BAB, 0x7F73);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7F73: L_7F73: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(815);
        gbrt_timed_call(ctx, 0x3457, 0x7F76);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7F76: L_7F76: {
        // RET
        GBRT_COUNT_NATIVE(815);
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
        GBRT_COUNT_NATIVE(816);
        ctx->c = ctx->a;
        ctx->pc = 0x6188;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6188: L_6188: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(816);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6189;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6189: L_6189: {
        // AND A
        GBRT_COUNT_NATIVE(816);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x618A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618A: L_618A: {
        // JR Z,3
        GBRT_COUNT_NATIVE(816);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x618F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[816] && gb_rom_bank_of(ctx, 0x618F) == 0x04) goto L_618F;
            return;
        }
        gbrt_timed_jump(ctx, 0x618C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618C: L_618C: {
        // DEC A
        GBRT_COUNT_NATIVE(816);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x618D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618D: L_618D: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(816);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x618E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618E: L_618E: {
        // RET
        GBRT_COUNT_NATIVE(816);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x618F: L_618F: {
        // LD A,C
        GBRT_COUNT_NATIVE(816);
        ctx->a = ctx->c;
        ctx->pc = 0x6190;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6190: L_6190: {
        // RST 10H
        GBRT_COUNT_NATIVE(816);
        gbrt_timed_rst(ctx, 0x0010, 0x6191);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6191: L_6191: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(816);
        gbrt_timed_call(ctx, 0x1497, 0x6194);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6194: L_6194: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(816);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x6196;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6196: L_6196: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(816);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x6198;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6198: L_6198: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(816);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6199;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6199: L_6199: {
        // RET
        GBRT_COUNT_NATIVE(816);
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
        GBRT_COUNT_NATIVE(817);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x6226;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6226: L_6226: {
        // AND A
        GBRT_COUNT_NATIVE(817);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6227;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6227: L_6227: {
        // RET Z
        GBRT_COUNT_NATIVE(817);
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
        GBRT_COUNT_NATIVE(817);
        ctx->c = ctx->a;
        ctx->pc = 0x6229;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6229: L_6229: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(817);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x622C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622C: L_622C: {
        // AND A
        GBRT_COUNT_NATIVE(817);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x622D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622D: L_622D: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(817);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6234, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[817] && gb_rom_bank_of(ctx, 0x6234) == 0x04) goto L_6234;
            return;
        }
        gbrt_timed_jump(ctx, 0x622F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622F: L_622F: {
        // LD HL,0x6275
        GBRT_COUNT_NATIVE(817);
        ctx->hl = 0x6275;
        ctx->pc = 0x6232;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6232: L_6232: {
        // JR 12
        GBRT_COUNT_NATIVE(817);
        gbrt_timed_jump(ctx, 0x6240, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[817] && gb_rom_bank_of(ctx, 0x6240) == 0x04) goto L_6240;
        return;
    }
    case 0x6234: L_6234: {
        // CP 0x01
        GBRT_COUNT_NATIVE(817);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6236;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6236: L_6236: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(817);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x623D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[817] && gb_rom_bank_of(ctx, 0x623D) == 0x04) goto L_623D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6238, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6238: L_6238: {
        // LD HL,0x627D
        GBRT_COUNT_NATIVE(817);
        ctx->hl = 0x627D;
        ctx->pc = 0x623B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623B: L_623B: {
        // JR 3
        GBRT_COUNT_NATIVE(817);
        gbrt_timed_jump(ctx, 0x6240, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[817] && gb_rom_bank_of(ctx, 0x6240) == 0x04) goto L_6240;
        return;
    }
    case 0x623D: L_623D: {
        // LD HL,0x6283
        GBRT_COUNT_NATIVE(817);
        ctx->hl = 0x6283;
        ctx->pc = 0x6240;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6240: L_6240: {
        // CALL 0x6256
        GBRT_COUNT_NATIVE(817);
        gbrt_timed_call(ctx, 0x6256, 0x6243);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[818] && gb_rom_bank_of(ctx, 0x6256) == 0x04) return func_04_6256(ctx);
        return;
    }
    case 0x6243: L_6243: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(817);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6245;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6245: L_6245: {
        // JP NZ,0x6255
        GBRT_COUNT_NATIVE(817);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6255, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[817] && gb_rom_bank_of(ctx, 0x6255) == 0x04) goto L_6255;
            return;
        }
        gbrt_timed_jump(ctx, 0x6248, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6248: L_6248: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(817);
        ctx->a = 0x0F;
        ctx->pc = 0x624A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624A: L_624A: {
        // RST 10H
        GBRT_COUNT_NATIVE(817);
        gbrt_timed_rst(ctx, 0x0010, 0x624B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x624B: L_624B: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(817);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x624E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624E: L_624E: {
        // INC A
        GBRT_COUNT_NATIVE(817);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x624F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624F: L_624F: {
        // LD (0xC2FF),A
        GBRT_COUNT_NATIVE(817);
        gb_timed_fast_write8(ctx, 0xC2FF, ctx->a, 16);
        ctx->pc = 0x6252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6252: L_6252: {
        // XOR A
        GBRT_COUNT_NATIVE(817);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6253;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6253: L_6253: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(817);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6255;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6255: L_6255: {
        // RET
        GBRT_COUNT_NATIVE(817);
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
        GBRT_COUNT_NATIVE(818);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6258;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6258: L_6258: {
        // ADD A,L
        GBRT_COUNT_NATIVE(818);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6259;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6259: L_6259: {
        // LD L,A
        GBRT_COUNT_NATIVE(818);
        ctx->l = ctx->a;
        ctx->pc = 0x625A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625A: L_625A: {
        // LD A,H
        GBRT_COUNT_NATIVE(818);
        ctx->a = ctx->h;
        ctx->pc = 0x625B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625B: L_625B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(818);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x625D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625D: L_625D: {
        // LD H,A
        GBRT_COUNT_NATIVE(818);
        ctx->h = ctx->a;
        ctx->pc = 0x625E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625E: L_625E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(818);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x625F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625F: L_625F: {
        // CP C
        GBRT_COUNT_NATIVE(818);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6260;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6260: L_6260: {
        // JR Z,4
        GBRT_COUNT_NATIVE(818);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6266, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[818] && gb_rom_bank_of(ctx, 0x6266) == 0x04) goto L_6266;
            return;
        }
        gbrt_timed_jump(ctx, 0x6262, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6262: L_6262: {
        // XOR A
        GBRT_COUNT_NATIVE(818);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6263;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6263: L_6263: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(818);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6265: L_6265: {
        // RET
        GBRT_COUNT_NATIVE(818);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6266: L_6266: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(818);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6268: L_6268: {
        // INC A
        GBRT_COUNT_NATIVE(818);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6269;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6269: L_6269: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(818);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x626B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626B: L_626B: {
        // INC HL
        GBRT_COUNT_NATIVE(818);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x626C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626C: L_626C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(818);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x626D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626D: L_626D: {
        // CP 0x00
        GBRT_COUNT_NATIVE(818);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x626F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626F: L_626F: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(818);
        ctx->a = 0xFF;
        ctx->pc = 0x6271;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6271: L_6271: {
        // RET Z
        GBRT_COUNT_NATIVE(818);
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
        GBRT_COUNT_NATIVE(818);
        ctx->a = 0x01;
        ctx->pc = 0x6274;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6274: L_6274: {
        // RET
        GBRT_COUNT_NATIVE(818);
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
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_call(ctx, 0x5B76, 0x5F91);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5F91: L_5F91: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_call(ctx, 0x423C, 0x5F94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5F94: L_5F94: {
        // LD DE,0x2DF5
        GBRT_COUNT_NATIVE(819);
        ctx->de = 0x2DF5;
        ctx->pc = 0x5F97;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F97: L_5F97: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x5F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9A: L_5F9A: {
        // LD H,A
        GBRT_COUNT_NATIVE(819);
        ctx->h = ctx->a;
        ctx->pc = 0x5F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9B: L_5F9B: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x5F9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9E: L_5F9E: {
        // LD L,A
        GBRT_COUNT_NATIVE(819);
        ctx->l = ctx->a;
        ctx->pc = 0x5F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9F: L_5F9F: {
        // LD A,H
        GBRT_COUNT_NATIVE(819);
        ctx->a = ctx->h;
        ctx->pc = 0x5FA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA0: L_5FA0: {
        // CP D
        GBRT_COUNT_NATIVE(819);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x5FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA1: L_5FA1: {
        // JP NZ,0x5FA6
        GBRT_COUNT_NATIVE(819);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FA6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[819] && gb_rom_bank_of(ctx, 0x5FA6) == 0x04) goto L_5FA6;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FA4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA4: L_5FA4: {
        // LD A,L
        GBRT_COUNT_NATIVE(819);
        ctx->a = ctx->l;
        ctx->pc = 0x5FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA5: L_5FA5: {
        // CP E
        GBRT_COUNT_NATIVE(819);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x5FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA6: L_5FA6: {
        // JR NZ,48
        GBRT_COUNT_NATIVE(819);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FD8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[819] && gb_rom_bank_of(ctx, 0x5FD8) == 0x04) goto L_5FD8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FA8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA8: L_5FA8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(819);
        ctx->a = 0x01;
        ctx->pc = 0x5FAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAA: L_5FAA: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(819);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAC: L_5FAC: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x5FAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAE: L_5FAE: {
        // AND 0x07
        GBRT_COUNT_NATIVE(819);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x5FB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB0: L_5FB0: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(819);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FC5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[819] && gb_rom_bank_of(ctx, 0x5FC5) == 0x04) goto L_5FC5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FB2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB2: L_5FB2: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB4: L_5FB4: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(819);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5FB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB6: L_5FB6: {
        // LD L,A
        GBRT_COUNT_NATIVE(819);
        ctx->l = ctx->a;
        ctx->pc = 0x5FB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB7: L_5FB7: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5FB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB9: L_5FB9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(819);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5FBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBB: L_5FBB: {
        // LD H,A
        GBRT_COUNT_NATIVE(819);
        ctx->h = ctx->a;
        ctx->pc = 0x5FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBC: L_5FBC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(819);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBD: L_5FBD: {
        // INC A
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBE: L_5FBE: {
        // CP 0x06
        GBRT_COUNT_NATIVE(819);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x5FC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC0: L_5FC0: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(819);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[819] && gb_rom_bank_of(ctx, 0x5FC4) == 0x04) goto L_5FC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FC2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC2: L_5FC2: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(819);
        ctx->a = 0x04;
        ctx->pc = 0x5FC4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC4: L_5FC4: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(819);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC5: L_5FC5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5FC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC7: L_5FC7: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(819);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x5FC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC9: L_5FC9: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(819);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5FCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCB: L_5FCB: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5FCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCD: L_5FCD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(819);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5FCF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCF: L_5FCF: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(819);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5FD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD1: L_5FD1: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_call(ctx, 0x5BAB, 0x5FD4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5FD4: L_5FD4: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_call(ctx, 0x3457, 0x5FD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5FD7: L_5FD7: {
        // RET
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5FD8: L_5FD8: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(819);
        ctx->b = 0x04;
        ctx->pc = 0x5FDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDA: L_5FDA: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDC: L_5FDC: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(819);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x5FDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDE: L_5FDE: {
        // LD L,A
        GBRT_COUNT_NATIVE(819);
        ctx->l = ctx->a;
        ctx->pc = 0x5FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDF: L_5FDF: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(819);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE1: L_5FE1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(819);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5FE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE3: L_5FE3: {
        // LD H,A
        GBRT_COUNT_NATIVE(819);
        ctx->h = ctx->a;
        ctx->pc = 0x5FE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE4: L_5FE4: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(819);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE5: L_5FE5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_call(ctx, 0x5BAB, 0x5FE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x5FE8: L_5FE8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_call(ctx, 0x3457, 0x5FEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x5FEB: L_5FEB: {
        // RET
        GBRT_COUNT_NATIVE(819);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7F8E: L_7F8E: {
        // CALL 0x5B76
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x5B76, 0x7F91);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x7F91: L_7F91: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x423C, 0x7F94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x7F94: L_7F94: {
        // LD DE,0x2DF5
        GBRT_COUNT_NATIVE(820);
        ctx->de = 0x2DF5;
        ctx->pc = 0x7F97;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F97: L_7F97: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x7F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9A: L_7F9A: {
        // LD H,A
        GBRT_COUNT_NATIVE(820);
        ctx->h = ctx->a;
        ctx->pc = 0x7F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9B: L_7F9B: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x7F9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9E: L_7F9E: {
        // LD L,A
        GBRT_COUNT_NATIVE(820);
        ctx->l = ctx->a;
        ctx->pc = 0x7F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9F: L_7F9F: {
        // LD A,H
        GBRT_COUNT_NATIVE(820);
        ctx->a = ctx->h;
        ctx->pc = 0x7FA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA0: L_7FA0: {
        // CP D
        GBRT_COUNT_NATIVE(820);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x7FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA1: L_7FA1: {
        // JP NZ,0x5FA6
        GBRT_COUNT_NATIVE(820);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FA6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[819] && gb_rom_bank_of(ctx, 0x5FA6) == 0x04) goto L_5FA6;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FA4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA4: L_7FA4: {
        // LD A,L
        GBRT_COUNT_NATIVE(820);
        ctx->a = ctx->l;
        ctx->pc = 0x7FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA5: L_7FA5: {
        // CP E
        GBRT_COUNT_NATIVE(820);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x7FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA6: L_7FA6: {
        // JR NZ,48
        GBRT_COUNT_NATIVE(820);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FD8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[820] && gb_rom_bank_of(ctx, 0x7FD8) == 0x04) goto L_7FD8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FA8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA8: L_7FA8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(820);
        ctx->a = 0x01;
        ctx->pc = 0x7FAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAA: L_7FAA: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(820);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x7FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAC: L_7FAC: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x7FAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAE: L_7FAE: {
        // AND 0x07
        GBRT_COUNT_NATIVE(820);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x7FB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB0: L_7FB0: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(820);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[820] && gb_rom_bank_of(ctx, 0x7FC5) == 0x04) goto L_7FC5;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FB2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB2: L_7FB2: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB4: L_7FB4: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(820);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7FB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB6: L_7FB6: {
        // LD L,A
        GBRT_COUNT_NATIVE(820);
        ctx->l = ctx->a;
        ctx->pc = 0x7FB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB7: L_7FB7: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7FB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB9: L_7FB9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(820);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7FBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBB: L_7FBB: {
        // LD H,A
        GBRT_COUNT_NATIVE(820);
        ctx->h = ctx->a;
        ctx->pc = 0x7FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBC: L_7FBC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(820);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBD: L_7FBD: {
        // INC A
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBE: L_7FBE: {
        // CP 0x06
        GBRT_COUNT_NATIVE(820);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x7FC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC0: L_7FC0: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(820);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[820] && gb_rom_bank_of(ctx, 0x7FC4) == 0x04) goto L_7FC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FC2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC2: L_7FC2: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(820);
        ctx->a = 0x04;
        ctx->pc = 0x7FC4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC4: L_7FC4: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(820);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC5: L_7FC5: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x7FC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC7: L_7FC7: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(820);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x7FC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC9: L_7FC9: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(820);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x7FCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FCB: L_7FCB: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x7FCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FCD: L_7FCD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(820);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7FCF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FCF: L_7FCF: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(820);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x7FD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD1: L_7FD1: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x5BAB, 0x7FD4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7FD4: L_7FD4: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x3457, 0x7FD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7FD7: L_7FD7: {
        // RET
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7FD8: L_7FD8: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(820);
        ctx->b = 0x04;
        ctx->pc = 0x7FDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDA: L_7FDA: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDC: L_7FDC: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(820);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x7FDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDE: L_7FDE: {
        // LD L,A
        GBRT_COUNT_NATIVE(820);
        ctx->l = ctx->a;
        ctx->pc = 0x7FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FDF: L_7FDF: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(820);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE1: L_7FE1: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(820);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7FE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE3: L_7FE3: {
        // LD H,A
        GBRT_COUNT_NATIVE(820);
        ctx->h = ctx->a;
        ctx->pc = 0x7FE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE4: L_7FE4: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(820);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FE5: L_7FE5: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x5BAB, 0x7FE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x7FE8: L_7FE8: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(820);
        gbrt_timed_call(ctx, 0x3457, 0x7FEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x7FEB: L_7FEB: {
        // RET
        GBRT_COUNT_NATIVE(820);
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
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x5B76, 0x5FEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x5FEF: L_5FEF: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x423C, 0x5FF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x5FF2: L_5FF2: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(821);
        ctx->a = 0x01;
        ctx->pc = 0x5FF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF4: L_5FF4: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(821);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x5FF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF6: L_5FF6: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(821);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x5FF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF9: L_5FF9: {
        // LD H,A
        GBRT_COUNT_NATIVE(821);
        ctx->h = ctx->a;
        ctx->pc = 0x5FFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFA: L_5FFA: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(821);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x5FFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFD: L_5FFD: {
        // LD L,A
        GBRT_COUNT_NATIVE(821);
        ctx->l = ctx->a;
        ctx->pc = 0x5FFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFE: L_5FFE: {
        // LD DE,0x2E02
        GBRT_COUNT_NATIVE(821);
        ctx->de = 0x2E02;
        ctx->pc = 0x6001;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6001: L_6001: {
        // LD A,H
        GBRT_COUNT_NATIVE(821);
        ctx->a = ctx->h;
        ctx->pc = 0x6002;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6002: L_6002: {
        // CP D
        GBRT_COUNT_NATIVE(821);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x6003;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6003: L_6003: {
        // JP NZ,0x6008
        GBRT_COUNT_NATIVE(821);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6008, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[821] && gb_rom_bank_of(ctx, 0x6008) == 0x04) goto L_6008;
            return;
        }
        gbrt_timed_jump(ctx, 0x6006, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6006: L_6006: {
        // LD A,L
        GBRT_COUNT_NATIVE(821);
        ctx->a = ctx->l;
        ctx->pc = 0x6007;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6007: L_6007: {
        // CP E
        GBRT_COUNT_NATIVE(821);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x6008;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6008: L_6008: {
        // JR NZ,14
        GBRT_COUNT_NATIVE(821);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6018, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[821] && gb_rom_bank_of(ctx, 0x6018) == 0x04) goto L_6018;
            return;
        }
        gbrt_timed_jump(ctx, 0x600A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600A: L_600A: {
        // XOR A
        GBRT_COUNT_NATIVE(821);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x600B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600B: L_600B: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(821);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x600D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600D: L_600D: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x3416, 0x6010);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x6010: L_6010: {
        // LD DE,0xFFFF
        GBRT_COUNT_NATIVE(821);
        ctx->de = 0xFFFF;
        ctx->pc = 0x6013;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6013: L_6013: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x2F46, 0x6016);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x6016: L_6016: {
        // JR 8
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_jump(ctx, 0x6020, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[821] && gb_rom_bank_of(ctx, 0x6020) == 0x04) goto L_6020;
        return;
    }
    case 0x6018: L_6018: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(821);
        ctx->e = 0x06;
        ctx->pc = 0x601A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601A: L_601A: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x2F74, 0x601D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x601D: L_601D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(821);
        ctx->a = 0x01;
        ctx->pc = 0x601F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601F: L_601F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(821);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6020;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6020: L_6020: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x5BAB, 0x6023);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6023: L_6023: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(821);
        gbrt_timed_call(ctx, 0x3457, 0x6026);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6026: L_6026: {
        // RET
        GBRT_COUNT_NATIVE(821);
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
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x5B76, 0x602A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x602A: L_602A: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x423C, 0x602D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x602D: L_602D: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(822);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x6030;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6030: L_6030: {
        // LD H,A
        GBRT_COUNT_NATIVE(822);
        ctx->h = ctx->a;
        ctx->pc = 0x6031;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6031: L_6031: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(822);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x6034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6034: L_6034: {
        // LD L,A
        GBRT_COUNT_NATIVE(822);
        ctx->l = ctx->a;
        ctx->pc = 0x6035;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6035: L_6035: {
        // LD DE,0x2DD0
        GBRT_COUNT_NATIVE(822);
        ctx->de = 0x2DD0;
        ctx->pc = 0x6038;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6038: L_6038: {
        // LD A,H
        GBRT_COUNT_NATIVE(822);
        ctx->a = ctx->h;
        ctx->pc = 0x6039;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6039: L_6039: {
        // CP D
        GBRT_COUNT_NATIVE(822);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x603A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603A: L_603A: {
        // JP NZ,0x603F
        GBRT_COUNT_NATIVE(822);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x603F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[822] && gb_rom_bank_of(ctx, 0x603F) == 0x04) goto L_603F;
            return;
        }
        gbrt_timed_jump(ctx, 0x603D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603D: L_603D: {
        // LD A,L
        GBRT_COUNT_NATIVE(822);
        ctx->a = ctx->l;
        ctx->pc = 0x603E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603E: L_603E: {
        // CP E
        GBRT_COUNT_NATIVE(822);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x603F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603F: L_603F: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(822);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6050, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[822] && gb_rom_bank_of(ctx, 0x6050) == 0x04) goto L_6050;
            return;
        }
        gbrt_timed_jump(ctx, 0x6041, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6041: L_6041: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(822);
        ctx->a = 0x01;
        ctx->pc = 0x6043;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6043: L_6043: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(822);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x6045;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6045: L_6045: {
        // CALL 0x3416
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x3416, 0x6048);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x3416) == 0x00) return func_3416(ctx);
        return;
    }
    case 0x6048: L_6048: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(822);
        ctx->de = 0x0001;
        ctx->pc = 0x604B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604B: L_604B: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x2F46, 0x604E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x604E: L_604E: {
        // JR 8
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_jump(ctx, 0x6058, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[822] && gb_rom_bank_of(ctx, 0x6058) == 0x04) goto L_6058;
        return;
    }
    case 0x6050: L_6050: {
        // LD E,0x06
        GBRT_COUNT_NATIVE(822);
        ctx->e = 0x06;
        ctx->pc = 0x6052;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6052: L_6052: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x2F74, 0x6055);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x6055: L_6055: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(822);
        ctx->a = 0x01;
        ctx->pc = 0x6057;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6057: L_6057: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(822);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6058;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6058: L_6058: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x5BAB, 0x605B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x605B: L_605B: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(822);
        gbrt_timed_call(ctx, 0x3457, 0x605E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x605E: L_605E: {
        // RET
        GBRT_COUNT_NATIVE(822);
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
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x5B76, 0x6062);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x6062: L_6062: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x423C, 0x6065);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x6065: L_6065: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(823);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x6068;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6068: L_6068: {
        // CP 0x00
        GBRT_COUNT_NATIVE(823);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x606A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606A: L_606A: {
        // JR Z,8
        GBRT_COUNT_NATIVE(823);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6074, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[823] && gb_rom_bank_of(ctx, 0x6074) == 0x04) goto L_6074;
            return;
        }
        gbrt_timed_jump(ctx, 0x606C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606C: L_606C: {
        // LD A,0x62
        GBRT_COUNT_NATIVE(823);
        ctx->a = 0x62;
        ctx->pc = 0x606E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606E: L_606E: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(823);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6070;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6070: L_6070: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(823);
        ctx->a = 0x00;
        ctx->pc = 0x6072;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6072: L_6072: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(823);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6074;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6074: L_6074: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x5BAB, 0x6077);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6077: L_6077: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(823);
        gbrt_timed_call(ctx, 0x3457, 0x607A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x607A: L_607A: {
        // RET
        GBRT_COUNT_NATIVE(823);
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
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x5B76, 0x607E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x607E: L_607E: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x423C, 0x6081);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x6081: L_6081: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x5BAB, 0x6084);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6084: L_6084: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(824);
        gbrt_timed_call(ctx, 0x3457, 0x6087);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6087: L_6087: {
        // RET
        GBRT_COUNT_NATIVE(824);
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
    GBRT_COUNT_NATIVE(825);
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
        GBRT_COUNT_NATIVE(826);
        ctx->e = 0x09;
        ctx->pc = 0x613B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613B: L_613B: {
        // CALL 0x2F74
        GBRT_COUNT_NATIVE(826);
        gbrt_timed_call(ctx, 0x2F74, 0x613E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[239] && gb_rom_bank_of(ctx, 0x2F74) == 0x00) return func_2f74(ctx);
        return;
    }
    case 0x613E: L_613E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(826);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x613F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613F: L_613F: {
        // INC A
        GBRT_COUNT_NATIVE(826);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6140: L_6140: {
        // CP 0x14
        GBRT_COUNT_NATIVE(826);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6142;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6142: L_6142: {
        // JR NC,2
        GBRT_COUNT_NATIVE(826);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6146, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[826] && gb_rom_bank_of(ctx, 0x6146) == 0x04) goto L_6146;
            return;
        }
        gbrt_timed_jump(ctx, 0x6144, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6144: L_6144: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(826);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6145;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6145: L_6145: {
        // RET
        GBRT_COUNT_NATIVE(826);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6146: L_6146: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(826);
        gbrt_timed_call(ctx, 0x2F9A, 0x6149);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6149: L_6149: {
        // RET
        GBRT_COUNT_NATIVE(826);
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
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x5B76, 0x614D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[784] && gb_rom_bank_of(ctx, 0x5B76) == 0x04) return func_04_5b76(ctx);
        return;
    }
    case 0x614D: L_614D: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x423C, 0x6150);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[720] && gb_rom_bank_of(ctx, 0x423C) == 0x04) return func_04_423c(ctx);
        return;
    }
    case 0x6150: L_6150: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x5BAB, 0x6153);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6153: L_6153: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(827);
        gbrt_timed_call(ctx, 0x3457, 0x6156);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6156: L_6156: {
        // RET
        GBRT_COUNT_NATIVE(827);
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
        GBRT_COUNT_NATIVE(828);
        ctx->b = ctx->a;
        ctx->pc = 0x60C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C1: L_60C1: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(828);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C3: L_60C3: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x60C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C5: L_60C5: {
        // LD A,B
        GBRT_COUNT_NATIVE(828);
        ctx->a = ctx->b;
        ctx->pc = 0x60C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C6: L_60C6: {
        // SWAP A
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x60C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C8: L_60C8: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(828);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CA: L_60CA: {
        // CPL
        GBRT_COUNT_NATIVE(828);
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
        GBRT_COUNT_NATIVE(828);
        ctx->e = ctx->a;
        ctx->pc = 0x60CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CC: L_60CC: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(828);
        ctx->d = 0xFF;
        ctx->pc = 0x60CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CE: L_60CE: {
        // INC DE
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x60CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CF: L_60CF: {
        // CALL 0x2F46
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x2F46, 0x60D2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[234] && gb_rom_bank_of(ctx, 0x2F46) == 0x00) return func_2f46(ctx);
        return;
    }
    case 0x60D2: L_60D2: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x60D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D4: L_60D4: {
        // ADD A,0x19
        GBRT_COUNT_NATIVE(828);
        gb_add8(ctx, 0x19);
        ctx->pc = 0x60D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D6: L_60D6: {
        // LD B,A
        GBRT_COUNT_NATIVE(828);
        ctx->b = ctx->a;
        ctx->pc = 0x60D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D7: L_60D7: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(828);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D9: L_60D9: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x60DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DB: L_60DB: {
        // LD A,B
        GBRT_COUNT_NATIVE(828);
        ctx->a = ctx->b;
        ctx->pc = 0x60DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DC: L_60DC: {
        // SWAP A
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x60DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DE: L_60DE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(828);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E0: L_60E0: {
        // CPL
        GBRT_COUNT_NATIVE(828);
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
        GBRT_COUNT_NATIVE(828);
        ctx->e = ctx->a;
        ctx->pc = 0x60E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E2: L_60E2: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(828);
        ctx->d = 0xFF;
        ctx->pc = 0x60E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E4: L_60E4: {
        // INC DE
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x60E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E5: L_60E5: {
        // CALL 0x2F5C
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x2F5C, 0x60E8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[236] && gb_rom_bank_of(ctx, 0x2F5C) == 0x00) return func_2f5c(ctx);
        return;
    }
    case 0x60E8: L_60E8: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x60EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EA: L_60EA: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(828);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x60EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EC: L_60EC: {
        // JR Z,6
        GBRT_COUNT_NATIVE(828);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x60F4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x60F4) == 0x04) goto L_60F4;
            return;
        }
        gbrt_timed_jump(ctx, 0x60EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EE: L_60EE: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x60F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F0: L_60F0: {
        // CP 0xF0
        GBRT_COUNT_NATIVE(828);
        gb_cp8(ctx, 0xF0);
        ctx->pc = 0x60F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F2: L_60F2: {
        // JR NC,25
        GBRT_COUNT_NATIVE(828);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x610D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x610D) == 0x04) goto L_610D;
            return;
        }
        gbrt_timed_jump(ctx, 0x60F4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F4: L_60F4: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x60F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F7: L_60F7: {
        // LD E,A
        GBRT_COUNT_NATIVE(828);
        ctx->e = ctx->a;
        ctx->pc = 0x60F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F8: L_60F8: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x60FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FB: L_60FB: {
        // LD D,A
        GBRT_COUNT_NATIVE(828);
        ctx->d = ctx->a;
        ctx->pc = 0x60FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FC: L_60FC: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x60FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FE: L_60FE: {
        // SUB E
        GBRT_COUNT_NATIVE(828);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x60FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FF: L_60FF: {
        // LD E,A
        GBRT_COUNT_NATIVE(828);
        ctx->e = ctx->a;
        ctx->pc = 0x6100;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6100: L_6100: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6102;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6102: L_6102: {
        // SBC A,D
        GBRT_COUNT_NATIVE(828);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x6103;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6103: L_6103: {
        // LD D,A
        GBRT_COUNT_NATIVE(828);
        ctx->d = ctx->a;
        ctx->pc = 0x6104;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6104: L_6104: {
        // BIT 7,D
        GBRT_COUNT_NATIVE(828);
        gb_bit(ctx, 7, ctx->d);
        ctx->pc = 0x6106;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6106: L_6106: {
        // JR Z,38
        GBRT_COUNT_NATIVE(828);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x612E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x612E) == 0x04) goto L_612E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6108, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6108: L_6108: {
        // LD A,E
        GBRT_COUNT_NATIVE(828);
        ctx->a = ctx->e;
        ctx->pc = 0x6109;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6109: L_6109: {
        // CP 0xF0
        GBRT_COUNT_NATIVE(828);
        gb_cp8(ctx, 0xF0);
        ctx->pc = 0x610B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610B: L_610B: {
        // JR C,33
        GBRT_COUNT_NATIVE(828);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x612E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[828] && gb_rom_bank_of(ctx, 0x612E) == 0x04) goto L_612E;
            return;
        }
        gbrt_timed_jump(ctx, 0x610D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610D: L_610D: {
        // CALL 0x2F9A
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x2F9A, 0x6110);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[237] && gb_rom_bank_of(ctx, 0x2F9A) == 0x00) return func_2f9a(ctx);
        return;
    }
    case 0x6110: L_6110: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6113;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6113: L_6113: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(828);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x6115;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6115: L_6115: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x6117;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6117: L_6117: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x611A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611A: L_611A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(828);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x611C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611C: L_611C: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x611E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611E: L_611E: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6120;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6120: L_6120: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6122;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6122: L_6122: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(828);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x6124;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6124: L_6124: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(828);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x6126;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6126: L_6126: {
        // LD HL,0x2C29
        GBRT_COUNT_NATIVE(828);
        ctx->hl = 0x2C29;
        ctx->pc = 0x6129;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6129: L_6129: {
        // RST 08H
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_rst(ctx, 0x0008, 0x612A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x612E: L_612E: {
        // CALL 0x5BAB
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x5BAB, 0x6131);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[785] && gb_rom_bank_of(ctx, 0x5BAB) == 0x04) return func_04_5bab(ctx);
        return;
    }
    case 0x6131: L_6131: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(828);
        gbrt_timed_call(ctx, 0x3457, 0x6134);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x6134: L_6134: {
        // RET
        GBRT_COUNT_NATIVE(828);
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
