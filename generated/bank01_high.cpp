// Translated guest code, unit bank01_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void compute_area_bounds(gb_context* ctx);
static void level_exit_check(gb_context* ctx);
static void door_entry_check(gb_context* ctx);
static void door_trigger_lookup(gb_context* ctx);
static void scene_row_flag(gb_context* ctx);
static void scene_start_reset(gb_context* ctx);
static void draw_actor_sprites(gb_context* ctx);
static void lock_timer_step(gb_context* ctx);
static void player_state_logic(gb_context* ctx);
static void player_state_logic_tail(gb_context* ctx);
static void clear_push_jump_flag(gb_context* ctx);
static void write_sprite_grid_4x(gb_context* ctx);
static void write_sprite_grid_4y(gb_context* ctx);
static void write_sprite_grid_4xy(gb_context* ctx);
static void write_sprite_grid_5(gb_context* ctx);
static void write_sprite_grid_5x(gb_context* ctx);
static void write_sprite_grid_5y(gb_context* ctx);
static void write_sprite_grid_5xy(gb_context* ctx);
static void surface_speed_class(gb_context* ctx);
static void surface_type_update(gb_context* ctx);
void func_01_63b0(gb_context* ctx);
void func_01_6594(gb_context* ctx);
void func_01_65d4(gb_context* ctx);
void func_01_6b14(gb_context* ctx);
void func_01_6cc7(gb_context* ctx);
void func_01_6d5b(gb_context* ctx);
void func_01_6e8a(gb_context* ctx);
void func_01_7079(gb_context* ctx);
void func_01_70a5(gb_context* ctx);
void func_01_7210(gb_context* ctx);
void func_01_7278(gb_context* ctx);
void func_01_730f(gb_context* ctx);
void func_01_735f(gb_context* ctx);
void func_01_7378(gb_context* ctx);
void func_01_75ed(gb_context* ctx);
void func_1a60(gb_context* ctx);
void func_1ad7(gb_context* ctx);
void func_1b76(gb_context* ctx);
void func_1bca(gb_context* ctx);
void func_1ce5(gb_context* ctx);
void func_2a97(gb_context* ctx);
void func_2cde(gb_context* ctx);
void func_2d11(gb_context* ctx);
void func_2d22(gb_context* ctx);
void func_2d56(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region compute_area_bounds: bank 0x01, 64 instruction(s) in 1 routine(s):
//   compute_area_bounds          0x6107-0x61AF  exact
// ---------------------------------------------------------------------------
void func_01_6107(gb_context* ctx) { compute_area_bounds(ctx); }
static void compute_area_bounds(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6107: L_6107: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x610A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610A: L_610A: {
        // ADC A,0x01
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x01);
        ctx->pc = 0x610C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610C: L_610C: {
        // LD (0xDC7F),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC7F, ctx->a, 16);
        ctx->pc = 0x610F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610F: L_610F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6112;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6112: L_6112: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x6114;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6114: L_6114: {
        // LD (0xDC80),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC80, ctx->a, 16);
        ctx->pc = 0x6117;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6117: L_6117: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x611A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611A: L_611A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x611C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611C: L_611C: {
        // LD (0xDC81),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC81, ctx->a, 16);
        ctx->pc = 0x611F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611F: L_611F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6122;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6122: L_6122: {
        // ADD A,0x68
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0x68);
        ctx->pc = 0x6124;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6124: L_6124: {
        // LD (0xDC82),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC82, ctx->a, 16);
        ctx->pc = 0x6127;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6127: L_6127: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x612A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612A: L_612A: {
        // ADC A,0x01
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x01);
        ctx->pc = 0x612C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612C: L_612C: {
        // LD (0xDC83),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC83, ctx->a, 16);
        ctx->pc = 0x612F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612F: L_612F: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x6132;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6132: L_6132: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x6134;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6134: L_6134: {
        // LD (0xDC84),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC84, ctx->a, 16);
        ctx->pc = 0x6137;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6137: L_6137: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x613A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613A: L_613A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x613C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613C: L_613C: {
        // LD (0xDC85),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC85, ctx->a, 16);
        ctx->pc = 0x613F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613F: L_613F: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x6142;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6142: L_6142: {
        // ADD A,0x90
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0x90);
        ctx->pc = 0x6144;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6144: L_6144: {
        // LD (0xDC86),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC86, ctx->a, 16);
        ctx->pc = 0x6147;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6147: L_6147: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x614A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614A: L_614A: {
        // ADC A,0x01
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x01);
        ctx->pc = 0x614C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614C: L_614C: {
        // LD (0xDC87),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC87, ctx->a, 16);
        ctx->pc = 0x614F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614F: L_614F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6152: L_6152: {
        // ADD A,0x96
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0x96);
        ctx->pc = 0x6154;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6154: L_6154: {
        // LD (0xDC88),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC88, ctx->a, 16);
        ctx->pc = 0x6157;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6157: L_6157: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x615A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615A: L_615A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x615C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615C: L_615C: {
        // LD (0xDC89),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC89, ctx->a, 16);
        ctx->pc = 0x615F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615F: L_615F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6162;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6162: L_6162: {
        // ADD A,0x7C
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0x7C);
        ctx->pc = 0x6164;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6164: L_6164: {
        // LD (0xDC8A),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC8A, ctx->a, 16);
        ctx->pc = 0x6167;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6167: L_6167: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x616A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616A: L_616A: {
        // ADC A,0x01
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x01);
        ctx->pc = 0x616C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616C: L_616C: {
        // LD (0xDC8B),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC8B, ctx->a, 16);
        ctx->pc = 0x616F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616F: L_616F: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x6172;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6172: L_6172: {
        // ADD A,0xAA
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0xAA);
        ctx->pc = 0x6174;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6174: L_6174: {
        // LD (0xDC8C),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC8C, ctx->a, 16);
        ctx->pc = 0x6177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6177: L_6177: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x617A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617A: L_617A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x617C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617C: L_617C: {
        // LD (0xDC8D),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC8D, ctx->a, 16);
        ctx->pc = 0x617F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617F: L_617F: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x6182;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6182: L_6182: {
        // ADD A,0x7C
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0x7C);
        ctx->pc = 0x6184;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6184: L_6184: {
        // LD (0xDC8E),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC8E, ctx->a, 16);
        ctx->pc = 0x6187;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6187: L_6187: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x618A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618A: L_618A: {
        // ADC A,0x01
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x01);
        ctx->pc = 0x618C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618C: L_618C: {
        // LD (0xDC8F),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC8F, ctx->a, 16);
        ctx->pc = 0x618F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618F: L_618F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6192;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6192: L_6192: {
        // ADD A,0xA0
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0xA0);
        ctx->pc = 0x6194;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6194: L_6194: {
        // LD (0xDC90),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC90, ctx->a, 16);
        ctx->pc = 0x6197;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6197: L_6197: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x619A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x619A: L_619A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x619C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x619C: L_619C: {
        // LD (0xDC91),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC91, ctx->a, 16);
        ctx->pc = 0x619F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x619F: L_619F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x61A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A2: L_61A2: {
        // ADD A,0x6E
        GBRT_COUNT_NATIVE(292);
        gb_add8(ctx, 0x6E);
        ctx->pc = 0x61A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A4: L_61A4: {
        // LD (0xDC92),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC92, ctx->a, 16);
        ctx->pc = 0x61A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A7: L_61A7: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(292);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x61AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61AA: L_61AA: {
        // ADC A,0x01
        GBRT_COUNT_NATIVE(292);
        gb_adc8(ctx, 0x01);
        ctx->pc = 0x61AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61AC: L_61AC: {
        // LD (0xDC93),A
        GBRT_COUNT_NATIVE(292);
        gb_timed_fast_write8(ctx, 0xDC93, ctx->a, 16);
        ctx->pc = 0x61AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61AF: L_61AF: {
        // RET
        GBRT_COUNT_NATIVE(292);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_617c(gb_context* ctx) { compute_area_bounds(ctx); }
void func_01_619a(gb_context* ctx) { compute_area_bounds(ctx); }

// ---------------------------------------------------------------------------
// Region release_platform_check: bank 0x01, 13 instruction(s) in 1 routine(s):
//   release_platform_check       0x61B0-0x61C4  reconstructed
// ---------------------------------------------------------------------------
void func_01_61b0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x61B0: L_61B0: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(293);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x61B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B2: L_61B2: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(293);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x61B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B4: L_61B4: {
        // RET Z
        GBRT_COUNT_NATIVE(293);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x61B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B5: L_61B5: {
        // ADD A,0xC0
        GBRT_COUNT_NATIVE(293);
        gb_add8(ctx, 0xC0);
        ctx->pc = 0x61B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B7: L_61B7: {
        // LD L,A
        GBRT_COUNT_NATIVE(293);
        ctx->l = ctx->a;
        ctx->pc = 0x61B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B8: L_61B8: {
        // LD A,0xC2
        GBRT_COUNT_NATIVE(293);
        ctx->a = 0xC2;
        ctx->pc = 0x61BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BA: L_61BA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(293);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x61BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BC: L_61BC: {
        // LD H,A
        GBRT_COUNT_NATIVE(293);
        ctx->h = ctx->a;
        ctx->pc = 0x61BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BD: L_61BD: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(293);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x61BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BE: L_61BE: {
        // CP 0x00
        GBRT_COUNT_NATIVE(293);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x61C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C0: L_61C0: {
        // RET NZ
        GBRT_COUNT_NATIVE(293);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x61C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C1: L_61C1: {
        // CALL 0x2D11
        GBRT_COUNT_NATIVE(293);
        gbrt_timed_call(ctx, 0x2D11, 0x61C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[262] && gb_rom_bank_of(ctx, 0x2D11) == 0x00) return func_2d11(ctx);
        return;
    }
    case 0x61C4: L_61C4: {
        // RET
        GBRT_COUNT_NATIVE(293);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region level_exit_check: bank 0x01, 17 instruction(s) in 1 routine(s):
//   level_exit_check             0x6391-0x63AE  reconstructed
// ---------------------------------------------------------------------------
void func_01_6391(gb_context* ctx) { level_exit_check(ctx); }
static void level_exit_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6391: L_6391: {
        // LD A,(0xC2ED)
        GBRT_COUNT_NATIVE(294);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2ED, 16);
        ctx->pc = 0x6394;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6394: L_6394: {
        // AND A
        GBRT_COUNT_NATIVE(294);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6395;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6395: L_6395: {
        // RET Z
        GBRT_COUNT_NATIVE(294);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6396, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6396: L_6396: {
        // LD A,(0xDF91)
        GBRT_COUNT_NATIVE(294);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF91, 16);
        ctx->pc = 0x6399;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6399: L_6399: {
        // ADD A,0xA8
        GBRT_COUNT_NATIVE(294);
        gb_add8(ctx, 0xA8);
        ctx->pc = 0x639B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x639B: L_639B: {
        // LD E,A
        GBRT_COUNT_NATIVE(294);
        ctx->e = ctx->a;
        ctx->pc = 0x639C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x639C: L_639C: {
        // LD A,(0xDF92)
        GBRT_COUNT_NATIVE(294);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF92, 16);
        ctx->pc = 0x639F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x639F: L_639F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(294);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x63A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A1: L_63A1: {
        // LD D,A
        GBRT_COUNT_NATIVE(294);
        ctx->d = ctx->a;
        ctx->pc = 0x63A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A2: L_63A2: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(294);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x63A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A4: L_63A4: {
        // CP D
        GBRT_COUNT_NATIVE(294);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x63A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A5: L_63A5: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(294);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[294] && gb_rom_bank_of(ctx, 0x63AA) == 0x01) goto L_63AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x63A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A7: L_63A7: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(294);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x63A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A9: L_63A9: {
        // CP E
        GBRT_COUNT_NATIVE(294);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x63AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63AA: L_63AA: {
        // RET C
        GBRT_COUNT_NATIVE(294);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x63AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63AB: L_63AB: {
        // CALL 0x2A97
        GBRT_COUNT_NATIVE(294);
        gbrt_timed_call(ctx, 0x2A97, 0x63AE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[251] && gb_rom_bank_of(ctx, 0x2A97) == 0x00) return func_2a97(ctx);
        return;
    }
    case 0x63AE: L_63AE: {
        // RET
        GBRT_COUNT_NATIVE(294);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_63aa(gb_context* ctx) { level_exit_check(ctx); }

// ---------------------------------------------------------------------------
// Region door_entry_check: bank 0x01, 73 instruction(s) in 1 routine(s):
//   door_entry_check             0x6CC7-0x6D5A  reconstructed
// ---------------------------------------------------------------------------
void func_01_6cc7(gb_context* ctx) { door_entry_check(ctx); }
static void door_entry_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6CC7: L_6CC7: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x6CC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC9: L_6CC9: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(295);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6CCB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCB: L_6CCB: {
        // RET NZ
        GBRT_COUNT_NATIVE(295);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CCC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCC: L_6CCC: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x6CCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCF: L_6CCF: {
        // AND A
        GBRT_COUNT_NATIVE(295);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD0: L_6CD0: {
        // RET NZ
        GBRT_COUNT_NATIVE(295);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CD1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD1: L_6CD1: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x6CD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD3: L_6CD3: {
        // AND A
        GBRT_COUNT_NATIVE(295);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CD4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD4: L_6CD4: {
        // RET NZ
        GBRT_COUNT_NATIVE(295);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CD5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD5: L_6CD5: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x6CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD8: L_6CD8: {
        // AND A
        GBRT_COUNT_NATIVE(295);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD9: L_6CD9: {
        // RET NZ
        GBRT_COUNT_NATIVE(295);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CDA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDA: L_6CDA: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6CDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDC: L_6CDC: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(295);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x6CDE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDE: L_6CDE: {
        // RET Z
        GBRT_COUNT_NATIVE(295);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CDF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDF: L_6CDF: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE1: L_6CE1: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(295);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE3: L_6CE3: {
        // JR NZ,22
        GBRT_COUNT_NATIVE(295);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CFB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[295] && gb_rom_bank_of(ctx, 0x6CFB) == 0x01) goto L_6CFB;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CE5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE5: L_6CE5: {
        // LD A,0xEE
        GBRT_COUNT_NATIVE(295);
        ctx->a = 0xEE;
        ctx->pc = 0x6CE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE7: L_6CE7: {
        // LD (0xDFA9),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFA9, ctx->a, 16);
        ctx->pc = 0x6CEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEA: L_6CEA: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(295);
        ctx->a = 0xFF;
        ctx->pc = 0x6CEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEC: L_6CEC: {
        // LD (0xDFAA),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFAA, ctx->a, 16);
        ctx->pc = 0x6CEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEF: L_6CEF: {
        // RST 08H
        GBRT_COUNT_NATIVE(295);
        gbrt_timed_rst(ctx, 0x0008, 0x6CF0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6CF3: L_6CF3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(295);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF4: L_6CF4: {
        // CP 0x36
        GBRT_COUNT_NATIVE(295);
        gb_cp8(ctx, 0x36);
        ctx->pc = 0x6CF6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF6: L_6CF6: {
        // JR Z,2
        GBRT_COUNT_NATIVE(295);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CFA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[295] && gb_rom_bank_of(ctx, 0x6CFA) == 0x01) goto L_6CFA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CF8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF8: L_6CF8: {
        // CP 0x37
        GBRT_COUNT_NATIVE(295);
        gb_cp8(ctx, 0x37);
        ctx->pc = 0x6CFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFA: L_6CFA: {
        // RET NZ
        GBRT_COUNT_NATIVE(295);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6CFB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFB: L_6CFB: {
        // CALL 0x6B14
        GBRT_COUNT_NATIVE(295);
        gbrt_timed_call(ctx, 0x6B14, 0x6CFE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[296] && gb_rom_bank_of(ctx, 0x6B14) == 0x01) return func_01_6b14(ctx);
        return;
    }
    case 0x6CFE: L_6CFE: {
        // AND A
        GBRT_COUNT_NATIVE(295);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6CFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFF: L_6CFF: {
        // RET Z
        GBRT_COUNT_NATIVE(295);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6D00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D00: L_6D00: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x6D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D03: L_6D03: {
        // XOR A
        GBRT_COUNT_NATIVE(295);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D04: L_6D04: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x6D07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D07: L_6D07: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D08: L_6D08: {
        // LD (0xDFB0),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFB0, ctx->a, 16);
        ctx->pc = 0x6D0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0B: L_6D0B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0C: L_6D0C: {
        // LD (0xDFB1),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFB1, ctx->a, 16);
        ctx->pc = 0x6D0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D0F: L_6D0F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D10: L_6D10: {
        // LD (0xDFB2),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFB2, ctx->a, 16);
        ctx->pc = 0x6D13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D13: L_6D13: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D14: L_6D14: {
        // LD (0xDFB3),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFB3, ctx->a, 16);
        ctx->pc = 0x6D17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D17: L_6D17: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D18: L_6D18: {
        // LD (0xC2F0),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xC2F0, ctx->a, 16);
        ctx->pc = 0x6D1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1B: L_6D1B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1C: L_6D1C: {
        // LD (0xC2F1),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xC2F1, ctx->a, 16);
        ctx->pc = 0x6D1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D1F: L_6D1F: {
        // LD HL,0xDFB2
        GBRT_COUNT_NATIVE(295);
        ctx->hl = 0xDFB2;
        ctx->pc = 0x6D22;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D22: L_6D22: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(295);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6D23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D23: L_6D23: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(295);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D24: L_6D24: {
        // LD L,A
        GBRT_COUNT_NATIVE(295);
        ctx->l = ctx->a;
        ctx->pc = 0x6D25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D25: L_6D25: {
        // OR H
        GBRT_COUNT_NATIVE(295);
        gb_or8(ctx, ctx->h);
        ctx->pc = 0x6D26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D26: L_6D26: {
        // JP Z,0x6D3D
        GBRT_COUNT_NATIVE(295);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6D3D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[295] && gb_rom_bank_of(ctx, 0x6D3D) == 0x01) goto L_6D3D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D29, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D29: L_6D29: {
        // XOR A
        GBRT_COUNT_NATIVE(295);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2A: L_6D2A: {
        // LD (0xFFCB),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 16);
        ctx->pc = 0x6D2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D2D: L_6D2D: {
        // LD (0xFFCC),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 16);
        ctx->pc = 0x6D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D30: L_6D30: {
        // LD (0xFFD2),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 16);
        ctx->pc = 0x6D33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D33: L_6D33: {
        // LD (0xFFC8),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 16);
        ctx->pc = 0x6D36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D36: L_6D36: {
        // LD HL,0x2E60
        GBRT_COUNT_NATIVE(295);
        ctx->hl = 0x2E60;
        ctx->pc = 0x6D39;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D39: L_6D39: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(295);
        gbrt_timed_call(ctx, 0x2D56, 0x6D3C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x6D3C: L_6D3C: {
        // RET
        GBRT_COUNT_NATIVE(295);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6D3D: L_6D3D: {
        // LD A,0x68
        GBRT_COUNT_NATIVE(295);
        ctx->a = 0x68;
        ctx->pc = 0x6D3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D3F: L_6D3F: {
        // LD (0xDFB2),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFB2, ctx->a, 16);
        ctx->pc = 0x6D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D42: L_6D42: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(295);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6D43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D43: L_6D43: {
        // INC HL
        GBRT_COUNT_NATIVE(295);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6D44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D44: L_6D44: {
        // LD (0xDFB3),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xDFB3, ctx->a, 16);
        ctx->pc = 0x6D47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D47: L_6D47: {
        // XOR A
        GBRT_COUNT_NATIVE(295);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6D48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D48: L_6D48: {
        // LD (0xFFCB),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 16);
        ctx->pc = 0x6D4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4B: L_6D4B: {
        // LD (0xFFCC),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 16);
        ctx->pc = 0x6D4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D4E: L_6D4E: {
        // LD (0xFFD2),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 16);
        ctx->pc = 0x6D51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D51: L_6D51: {
        // LD (0xFFC8),A
        GBRT_COUNT_NATIVE(295);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 16);
        ctx->pc = 0x6D54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D54: L_6D54: {
        // LD HL,0x2E65
        GBRT_COUNT_NATIVE(295);
        ctx->hl = 0x2E65;
        ctx->pc = 0x6D57;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D57: L_6D57: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(295);
        gbrt_timed_call(ctx, 0x2D56, 0x6D5A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x6D5A: L_6D5A: {
        // RET
        GBRT_COUNT_NATIVE(295);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_6ccb(gb_context* ctx) { door_entry_check(ctx); }
void func_01_6ce3(gb_context* ctx) { door_entry_check(ctx); }
void func_01_6cfa(gb_context* ctx) { door_entry_check(ctx); }
void func_01_6cfb(gb_context* ctx) { door_entry_check(ctx); }
void func_01_6d00(gb_context* ctx) { door_entry_check(ctx); }
void func_01_6d3d(gb_context* ctx) { door_entry_check(ctx); }

// ---------------------------------------------------------------------------
// Region door_trigger_lookup: bank 0x01, 63 instruction(s) in 20 routine(s):
//   door_trigger_lookup          0x6B14-0x6B24  reconstructed
//   door_table_select_07         0x6B28-0x6B2E  reconstructed
//   door_table_select_08         0x6B32-0x6B38  reconstructed
//   door_table_select_09         0x6B3C-0x6B42  reconstructed
//   door_table_select_19         0x6B46-0x6B4C  reconstructed
//   door_table_select_1a         0x6B50-0x6B56  reconstructed
//   door_table_select_1b         0x6B5A-0x6B60  reconstructed
//   door_table_select_1c         0x6B64-0x6B6A  reconstructed
//   door_table_select_0e         0x6B6E-0x6B74  reconstructed
//   door_table_select_0f         0x6B78-0x6B7E  reconstructed
//   door_table_select_11         0x6B82-0x6B88  reconstructed
//   door_table_select_12         0x6B8C-0x6B92  reconstructed
//   door_table_select_13         0x6B96-0x6B9C  reconstructed
//   door_table_select_01         0x6BA0-0x6BA6  reconstructed
//   door_table_select_02         0x6BAA-0x6BB0  reconstructed
//   door_table_select_03         0x6BB4-0x6BBA  reconstructed
//   door_table_select_04         0x6BBE-0x6BC4  reconstructed
//   door_table_select_00         0x6BC8-0x6BCE  reconstructed
//   door_table_select_05         0x6BD2-0x6BD8  reconstructed
//   door_trigger_lookup_none     0x6BDC-0x6BDD  reconstructed
// ---------------------------------------------------------------------------
void func_01_6b14(gb_context* ctx) { door_trigger_lookup(ctx); }
static void door_trigger_lookup(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6B14: L_6B14: {
        // LD A,(0xFFDC)
        GBRT_COUNT_NATIVE(296);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 16);
        ctx->pc = 0x6B17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B17: L_6B17: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(296);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6B19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B19: L_6B19: {
        // JP NZ,0x6BDC
        GBRT_COUNT_NATIVE(296);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BDC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[315] && gb_rom_bank_of(ctx, 0x6BDC) == 0x01) goto L_6BDC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B1C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1C: L_6B1C: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(296);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6B1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B1E: L_6B1E: {
        // CP 0x06
        GBRT_COUNT_NATIVE(296);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x6B20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B20: L_6B20: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(296);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B28, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[297] && gb_rom_bank_of(ctx, 0x6B28) == 0x01) goto L_6B28;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B22: L_6B22: {
        // LD HL,0x6605
        GBRT_COUNT_NATIVE(296);
        ctx->hl = 0x6605;
        ctx->pc = 0x6B25;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B28: L_6B28: {
        // CP 0x07
        GBRT_COUNT_NATIVE(297);
        gb_cp8(ctx, 0x07);
        ctx->pc = 0x6B2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2A: L_6B2A: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(297);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B32, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[298] && gb_rom_bank_of(ctx, 0x6B32) == 0x01) goto L_6B32;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B2C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B2C: L_6B2C: {
        // LD HL,0x6612
        GBRT_COUNT_NATIVE(297);
        ctx->hl = 0x6612;
        ctx->pc = 0x6B2F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B32: L_6B32: {
        // CP 0x08
        GBRT_COUNT_NATIVE(298);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x6B34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B34: L_6B34: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(298);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B3C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[299] && gb_rom_bank_of(ctx, 0x6B3C) == 0x01) goto L_6B3C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B36, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B36: L_6B36: {
        // LD HL,0x662B
        GBRT_COUNT_NATIVE(298);
        ctx->hl = 0x662B;
        ctx->pc = 0x6B39;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B3C: L_6B3C: {
        // CP 0x09
        GBRT_COUNT_NATIVE(299);
        gb_cp8(ctx, 0x09);
        ctx->pc = 0x6B3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B3E: L_6B3E: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(299);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B46, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[300] && gb_rom_bank_of(ctx, 0x6B46) == 0x01) goto L_6B46;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B40, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B40: L_6B40: {
        // LD HL,0x6644
        GBRT_COUNT_NATIVE(299);
        ctx->hl = 0x6644;
        ctx->pc = 0x6B43;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B46: L_6B46: {
        // CP 0x19
        GBRT_COUNT_NATIVE(300);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x6B48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B48: L_6B48: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(300);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[301] && gb_rom_bank_of(ctx, 0x6B50) == 0x01) goto L_6B50;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B4A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B4A: L_6B4A: {
        // LD HL,0x6651
        GBRT_COUNT_NATIVE(300);
        ctx->hl = 0x6651;
        ctx->pc = 0x6B4D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B50: L_6B50: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(301);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x6B52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B52: L_6B52: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(301);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B5A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[302] && gb_rom_bank_of(ctx, 0x6B5A) == 0x01) goto L_6B5A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B54, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B54: L_6B54: {
        // LD HL,0x66D2
        GBRT_COUNT_NATIVE(301);
        ctx->hl = 0x66D2;
        ctx->pc = 0x6B57;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B5A: L_6B5A: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(302);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x6B5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5C: L_6B5C: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(302);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B64, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[303] && gb_rom_bank_of(ctx, 0x6B64) == 0x01) goto L_6B64;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B5E: L_6B5E: {
        // LD HL,0x6783
        GBRT_COUNT_NATIVE(302);
        ctx->hl = 0x6783;
        ctx->pc = 0x6B61;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B64: L_6B64: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(303);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x6B66;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B66: L_6B66: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(303);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B6E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[304] && gb_rom_bank_of(ctx, 0x6B6E) == 0x01) goto L_6B6E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B68, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B68: L_6B68: {
        // LD HL,0x6834
        GBRT_COUNT_NATIVE(303);
        ctx->hl = 0x6834;
        ctx->pc = 0x6B6B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B6E: L_6B6E: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(304);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x6B70;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B70: L_6B70: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(304);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B78, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[305] && gb_rom_bank_of(ctx, 0x6B78) == 0x01) goto L_6B78;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B72: L_6B72: {
        // LD HL,0x68E5
        GBRT_COUNT_NATIVE(304);
        ctx->hl = 0x68E5;
        ctx->pc = 0x6B75;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B78: L_6B78: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(305);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x6B7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7A: L_6B7A: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(305);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B82, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[306] && gb_rom_bank_of(ctx, 0x6B82) == 0x01) goto L_6B82;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B7C: L_6B7C: {
        // LD HL,0x6952
        GBRT_COUNT_NATIVE(305);
        ctx->hl = 0x6952;
        ctx->pc = 0x6B7F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B82: L_6B82: {
        // CP 0x11
        GBRT_COUNT_NATIVE(306);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x6B84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B84: L_6B84: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(306);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B8C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[307] && gb_rom_bank_of(ctx, 0x6B8C) == 0x01) goto L_6B8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B86, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B86: L_6B86: {
        // LD HL,0x69CB
        GBRT_COUNT_NATIVE(306);
        ctx->hl = 0x69CB;
        ctx->pc = 0x6B89;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B8C: L_6B8C: {
        // CP 0x12
        GBRT_COUNT_NATIVE(307);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x6B8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8E: L_6B8E: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(307);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6B96, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[308] && gb_rom_bank_of(ctx, 0x6B96) == 0x01) goto L_6B96;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B90, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B90: L_6B90: {
        // LD HL,0x69EC
        GBRT_COUNT_NATIVE(307);
        ctx->hl = 0x69EC;
        ctx->pc = 0x6B93;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6B96: L_6B96: {
        // CP 0x13
        GBRT_COUNT_NATIVE(308);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x6B98;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B98: L_6B98: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(308);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BA0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[309] && gb_rom_bank_of(ctx, 0x6BA0) == 0x01) goto L_6BA0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6B9A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9A: L_6B9A: {
        // LD HL,0x6A2D
        GBRT_COUNT_NATIVE(308);
        ctx->hl = 0x6A2D;
        ctx->pc = 0x6B9D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6BA0: L_6BA0: {
        // CP 0x01
        GBRT_COUNT_NATIVE(309);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6BA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA2: L_6BA2: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(309);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BAA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[310] && gb_rom_bank_of(ctx, 0x6BAA) == 0x01) goto L_6BAA;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BA4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BA4: L_6BA4: {
        // LD HL,0x6A6E
        GBRT_COUNT_NATIVE(309);
        ctx->hl = 0x6A6E;
        ctx->pc = 0x6BA7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6BAA: L_6BAA: {
        // CP 0x02
        GBRT_COUNT_NATIVE(310);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6BAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAC: L_6BAC: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(310);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BB4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[311] && gb_rom_bank_of(ctx, 0x6BB4) == 0x01) goto L_6BB4;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BAE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BAE: L_6BAE: {
        // LD HL,0x6A9F
        GBRT_COUNT_NATIVE(310);
        ctx->hl = 0x6A9F;
        ctx->pc = 0x6BB1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6BB4: L_6BB4: {
        // CP 0x03
        GBRT_COUNT_NATIVE(311);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6BB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB6: L_6BB6: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(311);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BBE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[312] && gb_rom_bank_of(ctx, 0x6BBE) == 0x01) goto L_6BBE;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BB8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BB8: L_6BB8: {
        // LD HL,0x6AD0
        GBRT_COUNT_NATIVE(311);
        ctx->hl = 0x6AD0;
        ctx->pc = 0x6BBB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6BBE: L_6BBE: {
        // CP 0x04
        GBRT_COUNT_NATIVE(312);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x6BC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC0: L_6BC0: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(312);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BC8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[313] && gb_rom_bank_of(ctx, 0x6BC8) == 0x01) goto L_6BC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BC2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BC2: L_6BC2: {
        // LD HL,0x6AE1
        GBRT_COUNT_NATIVE(312);
        ctx->hl = 0x6AE1;
        ctx->pc = 0x6BC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6BC8: L_6BC8: {
        // CP 0x00
        GBRT_COUNT_NATIVE(313);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x6BCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCA: L_6BCA: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(313);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BD2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[314] && gb_rom_bank_of(ctx, 0x6BD2) == 0x01) goto L_6BD2;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BCC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BCC: L_6BCC: {
        // LD HL,0x6AF2
        GBRT_COUNT_NATIVE(313);
        ctx->hl = 0x6AF2;
        ctx->pc = 0x6BCF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6BD2: L_6BD2: {
        // CP 0x05
        GBRT_COUNT_NATIVE(314);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x6BD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD4: L_6BD4: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(314);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6BDC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[315] && gb_rom_bank_of(ctx, 0x6BDC) == 0x01) goto L_6BDC;
            return;
        }
        gbrt_timed_jump(ctx, 0x6BD6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BD6: L_6BD6: {
        // LD HL,0x6B03
        GBRT_COUNT_NATIVE(314);
        ctx->hl = 0x6B03;
        ctx->pc = 0x6BD9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x6BDC: L_6BDC: {
        // SUB A
        GBRT_COUNT_NATIVE(315);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x6BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6BDD: L_6BDD: {
        // RET
        GBRT_COUNT_NATIVE(315);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_6b28(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b32(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b3c(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b46(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b50(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b5a(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b64(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b6e(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b78(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b82(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b8c(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6b96(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6ba0(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6baa(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6bb4(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6bbe(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6bc8(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6bd2(gb_context* ctx) { door_trigger_lookup(ctx); }
void func_01_6bdc(gb_context* ctx) { door_trigger_lookup(ctx); }

// ---------------------------------------------------------------------------
// Region reset_game_state: bank 0x01, 59 instruction(s) in 1 routine(s):
//   reset_game_state             0x61C5-0x6265  reconstructed
// ---------------------------------------------------------------------------
void func_01_61c5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x61C5: L_61C5: {
        // XOR A
        GBRT_COUNT_NATIVE(316);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x61C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C6: L_61C6: {
        // LD (0xDF59),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF59, ctx->a, 16);
        ctx->pc = 0x61C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C9: L_61C9: {
        // LD (0xDC95),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDC95, ctx->a, 16);
        ctx->pc = 0x61CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CC: L_61CC: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF5B, ctx->a, 16);
        ctx->pc = 0x61CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CF: L_61CF: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF5A, ctx->a, 16);
        ctx->pc = 0x61D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D2: L_61D2: {
        // LD (0xDF9B),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF9B, ctx->a, 16);
        ctx->pc = 0x61D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D5: L_61D5: {
        // LD (0xDF9C),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF9C, ctx->a, 16);
        ctx->pc = 0x61D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D8: L_61D8: {
        // LD (0xDF5E),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF5E, ctx->a, 16);
        ctx->pc = 0x61DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DB: L_61DB: {
        // LD (0xDF5F),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF5F, ctx->a, 16);
        ctx->pc = 0x61DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DE: L_61DE: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x61E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E1: L_61E1: {
        // LD (0xDFD5),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDFD5, ctx->a, 16);
        ctx->pc = 0x61E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E4: L_61E4: {
        // LD (0xC483),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC483, ctx->a, 16);
        ctx->pc = 0x61E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E7: L_61E7: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x61EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EA: L_61EA: {
        // LD (0xC485),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC485, ctx->a, 16);
        ctx->pc = 0x61ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61ED: L_61ED: {
        // LD (0xC486),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC486, ctx->a, 16);
        ctx->pc = 0x61F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F0: L_61F0: {
        // LD (0xC487),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC487, ctx->a, 16);
        ctx->pc = 0x61F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F3: L_61F3: {
        // LD (0xC488),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC488, ctx->a, 16);
        ctx->pc = 0x61F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F6: L_61F6: {
        // LD (0xDC6E),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDC6E, ctx->a, 16);
        ctx->pc = 0x61F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F9: L_61F9: {
        // LD (0xDC6F),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDC6F, ctx->a, 16);
        ctx->pc = 0x61FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FC: L_61FC: {
        // LD (0xDC70),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDC70, ctx->a, 16);
        ctx->pc = 0x61FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FF: L_61FF: {
        // LD (0xDC71),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDC71, ctx->a, 16);
        ctx->pc = 0x6202;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6202: L_6202: {
        // LD (0xC482),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC482, ctx->a, 16);
        ctx->pc = 0x6205;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6205: L_6205: {
        // LD (0xDFB8),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDFB8, ctx->a, 16);
        ctx->pc = 0x6208;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6208: L_6208: {
        // LD (0xDFB9),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDFB9, ctx->a, 16);
        ctx->pc = 0x620B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620B: L_620B: {
        // LD (0xC2D9),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC2D9, ctx->a, 16);
        ctx->pc = 0x620E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620E: L_620E: {
        // LD (0xDFCC),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDFCC, ctx->a, 16);
        ctx->pc = 0x6211;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6211: L_6211: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x6214;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6214: L_6214: {
        // LD (0xDDC2),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDDC2, ctx->a, 16);
        ctx->pc = 0x6217;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6217: L_6217: {
        // LD (0xC2EA),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC2EA, ctx->a, 16);
        ctx->pc = 0x621A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621A: L_621A: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDEF2, ctx->a, 16);
        ctx->pc = 0x621D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621D: L_621D: {
        // LD (0xDEDC),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDEDC, ctx->a, 16);
        ctx->pc = 0x6220;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6220: L_6220: {
        // LD (0xDEDD),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDEDD, ctx->a, 16);
        ctx->pc = 0x6223;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6223: L_6223: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDEE8, ctx->a, 16);
        ctx->pc = 0x6226;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6226: L_6226: {
        // LD (0xC2ED),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC2ED, ctx->a, 16);
        ctx->pc = 0x6229;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6229: L_6229: {
        // LD (0xC2EF),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC2EF, ctx->a, 16);
        ctx->pc = 0x622C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622C: L_622C: {
        // LD (0xC2EE),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC2EE, ctx->a, 16);
        ctx->pc = 0x622F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622F: L_622F: {
        // LD (0xC3E2),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC3E2, ctx->a, 16);
        ctx->pc = 0x6232;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6232: L_6232: {
        // LD (0xC3DF),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC3DF, ctx->a, 16);
        ctx->pc = 0x6235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6235: L_6235: {
        // LD (0xC3E0),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC3E0, ctx->a, 16);
        ctx->pc = 0x6238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6238: L_6238: {
        // LD (0xC4AD),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC4AD, ctx->a, 16);
        ctx->pc = 0x623B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623B: L_623B: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(316);
        ctx->a = 0xFF;
        ctx->pc = 0x623D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623D: L_623D: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x6240;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6240: L_6240: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x6242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6242: L_6242: {
        // LD HL,0x6266
        GBRT_COUNT_NATIVE(316);
        ctx->hl = 0x6266;
        ctx->pc = 0x6245;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6245: L_6245: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(316);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x6248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6248: L_6248: {
        // LD E,A
        GBRT_COUNT_NATIVE(316);
        ctx->e = ctx->a;
        ctx->pc = 0x6249;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6249: L_6249: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(316);
        ctx->d = 0x00;
        ctx->pc = 0x624B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624B: L_624B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(316);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x624C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624C: L_624C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(316);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x624D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624D: L_624D: {
        // LD (0xC3E1),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC3E1, ctx->a, 16);
        ctx->pc = 0x6250;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6250: L_6250: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(316);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6252: L_6252: {
        // LD DE,0x4724
        GBRT_COUNT_NATIVE(316);
        ctx->de = 0x4724;
        ctx->pc = 0x6255;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6255: L_6255: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(316);
        gbrt_timed_call(ctx, 0x1CE5, 0x6258);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[185] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x6258: L_6258: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(316);
        gbrt_timed_call(ctx, 0x1AD7, 0x625B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[215] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x625B: L_625B: {
        // INC HL
        GBRT_COUNT_NATIVE(316);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x625C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625C: L_625C: {
        // LD (0xC2F3),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC2F3, ctx->a, 16);
        ctx->pc = 0x625F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625F: L_625F: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(316);
        gbrt_timed_call(ctx, 0x1AD7, 0x6262);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[215] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x6262: L_6262: {
        // LD (0xC2F4),A
        GBRT_COUNT_NATIVE(316);
        gb_timed_fast_write8(ctx, 0xC2F4, ctx->a, 16);
        ctx->pc = 0x6265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6265: L_6265: {
        // RET
        GBRT_COUNT_NATIVE(316);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scene_row_flag: bank 0x01, 13 instruction(s) in 1 routine(s):
//   scene_row_flag               0x637C-0x6390  reconstructed
// ---------------------------------------------------------------------------
void func_01_637c(gb_context* ctx) { scene_row_flag(ctx); }
static void scene_row_flag(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x637C: L_637C: {
        // LD B,A
        GBRT_COUNT_NATIVE(317);
        ctx->b = ctx->a;
        ctx->pc = 0x637D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x637D: L_637D: {
        // PUSH DE
        GBRT_COUNT_NATIVE(317);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x637E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x637E: L_637E: {
        // LD DE,0x4723
        GBRT_COUNT_NATIVE(317);
        ctx->de = 0x4723;
        ctx->pc = 0x6381;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6381: L_6381: {
        // CALL 0x1CE5
        GBRT_COUNT_NATIVE(317);
        gbrt_timed_call(ctx, 0x1CE5, 0x6384);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[185] && gb_rom_bank_of(ctx, 0x1CE5) == 0x00) return func_1ce5(ctx);
        return;
    }
    case 0x6384: L_6384: {
        // POP DE
        GBRT_COUNT_NATIVE(317);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6385: L_6385: {
        // CALL 0x1AD7
        GBRT_COUNT_NATIVE(317);
        gbrt_timed_call(ctx, 0x1AD7, 0x6388);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[215] && gb_rom_bank_of(ctx, 0x1AD7) == 0x00) return func_1ad7(ctx);
        return;
    }
    case 0x6388: L_6388: {
        // CP 0x00
        GBRT_COUNT_NATIVE(317);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x638A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638A: L_638A: {
        // LD A,B
        GBRT_COUNT_NATIVE(317);
        ctx->a = ctx->b;
        ctx->pc = 0x638B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638B: L_638B: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(317);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x638F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[317] && gb_rom_bank_of(ctx, 0x638F) == 0x01) goto L_638F;
            return;
        }
        gbrt_timed_jump(ctx, 0x638D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638D: L_638D: {
        // AND A
        GBRT_COUNT_NATIVE(317);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x638E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638E: L_638E: {
        // RET
        GBRT_COUNT_NATIVE(317);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x638F: L_638F: {
        // SCF
        GBRT_COUNT_NATIVE(317);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6390;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6390: L_6390: {
        // RET
        GBRT_COUNT_NATIVE(317);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_638f(gb_context* ctx) { scene_row_flag(ctx); }

// ---------------------------------------------------------------------------
// Region scene_start_reset: bank 0x01, 12 instruction(s) in 1 routine(s):
//   scene_start_reset            0x5F4C-0x5F5F  exact
// ---------------------------------------------------------------------------
void func_01_5f4c(gb_context* ctx) { scene_start_reset(ctx); }
static void scene_start_reset(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F4C: L_5F4C: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(318);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x5F4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4F: L_5F4F: {
        // AND A
        GBRT_COUNT_NATIVE(318);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F50: L_5F50: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(318);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F57, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[318] && gb_rom_bank_of(ctx, 0x5F57) == 0x01) goto L_5F57;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F52, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F52: L_5F52: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(318);
        ctx->a = 0x01;
        ctx->pc = 0x5F54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F54: L_5F54: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(318);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x5F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F57: L_5F57: {
        // LD HL,0xC2F7
        GBRT_COUNT_NATIVE(318);
        ctx->hl = 0xC2F7;
        ctx->pc = 0x5F5A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5A: L_5F5A: {
        // XOR A
        GBRT_COUNT_NATIVE(318);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5F5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5B: L_5F5B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(318);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5C: L_5F5C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(318);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5D: L_5F5D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(318);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5E: L_5F5E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(318);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5F: L_5F5F: {
        // RET
        GBRT_COUNT_NATIVE(318);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_5f57(gb_context* ctx) { scene_start_reset(ctx); }

// ---------------------------------------------------------------------------
// Region draw_actor_sprites: bank 0x01, 248 instruction(s) in 1 routine(s):
//   draw_actor_sprites           0x5F60-0x60EE  reconstructed
// ---------------------------------------------------------------------------
void func_01_5f60(gb_context* ctx) { draw_actor_sprites(ctx); }
static void draw_actor_sprites(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5F60: L_5F60: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(319);
        ctx->a = 0x08;
        ctx->pc = 0x5F62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F62: L_5F62: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x5F64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F64: L_5F64: {
        // LD HL,0xDD46
        GBRT_COUNT_NATIVE(319);
        ctx->hl = 0xDD46;
        ctx->pc = 0x5F67;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F67: L_5F67: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x5F69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F69: L_5F69: {
        // AND 0x01
        GBRT_COUNT_NATIVE(319);
        gb_and8(ctx, 0x01);
        ctx->pc = 0x5F6B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6B: L_5F6B: {
        // JR Z,6
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F73) == 0x01) goto L_5F73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F6D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6D: L_5F6D: {
        // LD HL,0xDDB6
        GBRT_COUNT_NATIVE(319);
        ctx->hl = 0xDDB6;
        ctx->pc = 0x5F70;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F70: L_5F70: {
        // JP 0x6028
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_jump(ctx, 0x6028, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[319] && gb_rom_bank_of(ctx, 0x6028) == 0x01) goto L_6028;
        return;
    }
    case 0x5F73: L_5F73: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F74: L_5F74: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x5F76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F76: L_5F76: {
        // JP Z,0x5F86
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F86, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F86) == 0x01) goto L_5F86;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F79, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F79: L_5F79: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(319);
        ctx->b = 0xC4;
        ctx->pc = 0x5F7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7B: L_5F7B: {
        // LD C,A
        GBRT_COUNT_NATIVE(319);
        ctx->c = ctx->a;
        ctx->pc = 0x5F7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7C: L_5F7C: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7D: L_5F7D: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x5F7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7F: L_5F7F: {
        // JP Z,0x5F92
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F92, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F92) == 0x01) goto L_5F92;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F82, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F82: L_5F82: {
        // CP 0xF9
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xF9);
        ctx->pc = 0x5F84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F84: L_5F84: {
        // JR Z,12
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F92, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F92) == 0x01) goto L_5F92;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F86, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F86: L_5F86: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x5F87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F87: L_5F87: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x5F89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F89: L_5F89: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x5F8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8A: L_5F8A: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x5F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8C: L_5F8C: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5F8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8D: L_5F8D: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x5F8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8F: L_5F8F: {
        // JR NZ,-30
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F73) == 0x01) goto L_5F73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F91, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F91: L_5F91: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5F92: L_5F92: {
        // PUSH HL
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5F93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F93: L_5F93: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x5F94;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F94: L_5F94: {
        // INC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F95: L_5F95: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x5F96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F96: L_5F96: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F97: L_5F97: {
        // ADD A,A
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x5F98;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F98: L_5F98: {
        // ADD A,0x9A
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, 0x9A);
        ctx->pc = 0x5F9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9A: L_5F9A: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x5F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9B: L_5F9B: {
        // ADC A,0x52
        GBRT_COUNT_NATIVE(319);
        gb_adc8(ctx, 0x52);
        ctx->pc = 0x5F9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9D: L_5F9D: {
        // SUB L
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9E: L_5F9E: {
        // LD H,A
        GBRT_COUNT_NATIVE(319);
        ctx->h = ctx->a;
        ctx->pc = 0x5F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9F: L_5F9F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA0: L_5FA0: {
        // LD E,A
        GBRT_COUNT_NATIVE(319);
        ctx->e = ctx->a;
        ctx->pc = 0x5FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA1: L_5FA1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA2: L_5FA2: {
        // LD H,A
        GBRT_COUNT_NATIVE(319);
        ctx->h = ctx->a;
        ctx->pc = 0x5FA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA3: L_5FA3: {
        // LD L,E
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->e;
        ctx->pc = 0x5FA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA4: L_5FA4: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA5: L_5FA5: {
        // INC HL
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x5FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA6: L_5FA6: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA7: L_5FA7: {
        // SLA C
        GBRT_COUNT_NATIVE(319);
        ctx->c = gb_sla(ctx, ctx->c);
        ctx->pc = 0x5FA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA9: L_5FA9: {
        // SLA B
        GBRT_COUNT_NATIVE(319);
        ctx->b = gb_sla(ctx, ctx->b);
        ctx->pc = 0x5FAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAB: L_5FAB: {
        // SLA C
        GBRT_COUNT_NATIVE(319);
        ctx->c = gb_sla(ctx, ctx->c);
        ctx->pc = 0x5FAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAD: L_5FAD: {
        // SLA B
        GBRT_COUNT_NATIVE(319);
        ctx->b = gb_sla(ctx, ctx->b);
        ctx->pc = 0x5FAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAF: L_5FAF: {
        // SLA B
        GBRT_COUNT_NATIVE(319);
        ctx->b = gb_sla(ctx, ctx->b);
        ctx->pc = 0x5FB1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB1: L_5FB1: {
        // POP HL
        GBRT_COUNT_NATIVE(319);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5FB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB2: L_5FB2: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x5FB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB3: L_5FB3: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x5FB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB5: L_5FB5: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x5FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB6: L_5FB6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5FB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB7: L_5FB7: {
        // SUB B
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5FB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB8: L_5FB8: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5FBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBA: L_5FBA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5FBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBB: L_5FBB: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(319);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5FBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBD: L_5FBD: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBF: L_5FBF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5FC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC0: L_5FC0: {
        // SUB C
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5FC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC1: L_5FC1: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5FC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC3: L_5FC3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC4: L_5FC4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(319);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5FC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC6: L_5FC6: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5FC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC8: L_5FC8: {
        // CALL 0x1A60
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_call(ctx, 0x1A60, 0x5FCB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A60) == 0x00) return func_1a60(ctx);
        return;
    }
    case 0x5FCB: L_5FCB: {
        // OR A
        GBRT_COUNT_NATIVE(319);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5FCC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCC: L_5FCC: {
        // JP NZ,0x5FDB
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FDB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5FDB) == 0x01) goto L_5FDB;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FCF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCF: L_5FCF: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x5FD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD0: L_5FD0: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x5FD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD2: L_5FD2: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x5FD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD3: L_5FD3: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x5FD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD5: L_5FD5: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5FD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD6: L_5FD6: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x5FD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD8: L_5FD8: {
        // JR NZ,-103
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F73) == 0x01) goto L_5F73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FDA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDA: L_5FDA: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5FDB: L_5FDB: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x5FDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDE: L_5FDE: {
        // LD B,A
        GBRT_COUNT_NATIVE(319);
        ctx->b = ctx->a;
        ctx->pc = 0x5FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDF: L_5FDF: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE1: L_5FE1: {
        // SUB B
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5FE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE2: L_5FE2: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x5FE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE4: L_5FE4: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x5FE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE7: L_5FE7: {
        // LD B,A
        GBRT_COUNT_NATIVE(319);
        ctx->b = ctx->a;
        ctx->pc = 0x5FE8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE8: L_5FE8: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5FEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FEA: L_5FEA: {
        // SUB B
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5FEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FEB: L_5FEB: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5FED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FED: L_5FED: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5FEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FEE: L_5FEE: {
        // LD D,0xC4
        GBRT_COUNT_NATIVE(319);
        ctx->d = 0xC4;
        ctx->pc = 0x5FF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF0: L_5FF0: {
        // LD E,A
        GBRT_COUNT_NATIVE(319);
        ctx->e = ctx->a;
        ctx->pc = 0x5FF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF1: L_5FF1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5FF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF2: L_5FF2: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x5FF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF4: L_5FF4: {
        // JP Z,0x6008
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6008, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6008) == 0x01) goto L_6008;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FF7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF7: L_5FF7: {
        // CP 0xF9
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xF9);
        ctx->pc = 0x5FF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF9: L_5FF9: {
        // JR Z,13
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6008, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6008) == 0x01) goto L_6008;
            return;
        }
        gbrt_timed_jump(ctx, 0x5FFB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFB: L_5FFB: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x5FFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFC: L_5FFC: {
        // ADD A,0x0F
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, 0x0F);
        ctx->pc = 0x5FFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFE: L_5FFE: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x5FFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFF: L_5FFF: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x6001;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6001: L_6001: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6002;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6002: L_6002: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x6004;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6004: L_6004: {
        // JP NZ,0x5F73
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F73, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F73) == 0x01) goto L_5F73;
            return;
        }
        gbrt_timed_jump(ctx, 0x6007, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6007: L_6007: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6008: L_6008: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6009;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6009: L_6009: {
        // PUSH HL
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x600A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600A: L_600A: {
        // LD C,A
        GBRT_COUNT_NATIVE(319);
        ctx->c = ctx->a;
        ctx->pc = 0x600B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600B: L_600B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x600C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600C: L_600C: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(319);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x600E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600E: L_600E: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x6010;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6010: L_6010: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6011;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6011: L_6011: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x6013;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6013: L_6013: {
        // LD A,C
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->c;
        ctx->pc = 0x6014;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6014: L_6014: {
        // CALL 0x1BCA
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_call(ctx, 0x1BCA, 0x6017);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[176] && gb_rom_bank_of(ctx, 0x1BCA) == 0x00) return func_1bca(ctx);
        return;
    }
    case 0x6017: L_6017: {
        // CALL 0x1B76
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_call(ctx, 0x1B76, 0x601A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[217] && gb_rom_bank_of(ctx, 0x1B76) == 0x00) return func_1b76(ctx);
        return;
    }
    case 0x601A: L_601A: {
        // POP HL
        GBRT_COUNT_NATIVE(319);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x601B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601B: L_601B: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x601C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601C: L_601C: {
        // ADD A,0x0E
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, 0x0E);
        ctx->pc = 0x601E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601E: L_601E: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x601F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601F: L_601F: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x6021;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6021: L_6021: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6022;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6022: L_6022: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x6024;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6024: L_6024: {
        // JP NZ,0x5F73
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F73, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x5F73) == 0x01) goto L_5F73;
            return;
        }
        gbrt_timed_jump(ctx, 0x6027, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6027: L_6027: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6028: L_6028: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6029;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6029: L_6029: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x602B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602B: L_602B: {
        // JP Z,0x603B
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x603B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x603B) == 0x01) goto L_603B;
            return;
        }
        gbrt_timed_jump(ctx, 0x602E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602E: L_602E: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(319);
        ctx->b = 0xC4;
        ctx->pc = 0x6030;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6030: L_6030: {
        // LD C,A
        GBRT_COUNT_NATIVE(319);
        ctx->c = ctx->a;
        ctx->pc = 0x6031;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6031: L_6031: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x6032;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6032: L_6032: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6034;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6034: L_6034: {
        // JP Z,0x6047
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6047, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6047) == 0x01) goto L_6047;
            return;
        }
        gbrt_timed_jump(ctx, 0x6037, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6037: L_6037: {
        // CP 0xF9
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xF9);
        ctx->pc = 0x6039;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6039: L_6039: {
        // JR Z,12
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6047, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6047) == 0x01) goto L_6047;
            return;
        }
        gbrt_timed_jump(ctx, 0x603B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603B: L_603B: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x603C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603C: L_603C: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x603E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603E: L_603E: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x603F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603F: L_603F: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x6041;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6041: L_6041: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6042;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6042: L_6042: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x6044;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6044: L_6044: {
        // JR NZ,-30
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6028, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6028) == 0x01) goto L_6028;
            return;
        }
        gbrt_timed_jump(ctx, 0x6046, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6046: L_6046: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6047: L_6047: {
        // PUSH HL
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6048;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6048: L_6048: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x6049;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6049: L_6049: {
        // INC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x604A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604A: L_604A: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x604B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604B: L_604B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x604C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604C: L_604C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x604D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604D: L_604D: {
        // ADD A,0x9A
        GBRT_COUNT_NATIVE(319);
        gb_add8(ctx, 0x9A);
        ctx->pc = 0x604F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604F: L_604F: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x6050;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6050: L_6050: {
        // ADC A,0x52
        GBRT_COUNT_NATIVE(319);
        gb_adc8(ctx, 0x52);
        ctx->pc = 0x6052;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6052: L_6052: {
        // SUB L
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x6053;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6053: L_6053: {
        // LD H,A
        GBRT_COUNT_NATIVE(319);
        ctx->h = ctx->a;
        ctx->pc = 0x6054;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6054: L_6054: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6055;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6055: L_6055: {
        // LD E,A
        GBRT_COUNT_NATIVE(319);
        ctx->e = ctx->a;
        ctx->pc = 0x6056;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6056: L_6056: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6057;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6057: L_6057: {
        // LD H,A
        GBRT_COUNT_NATIVE(319);
        ctx->h = ctx->a;
        ctx->pc = 0x6058;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6058: L_6058: {
        // LD L,E
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->e;
        ctx->pc = 0x6059;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6059: L_6059: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x605A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605A: L_605A: {
        // INC HL
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x605B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605B: L_605B: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x605C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605C: L_605C: {
        // SLA C
        GBRT_COUNT_NATIVE(319);
        ctx->c = gb_sla(ctx, ctx->c);
        ctx->pc = 0x605E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605E: L_605E: {
        // SLA B
        GBRT_COUNT_NATIVE(319);
        ctx->b = gb_sla(ctx, ctx->b);
        ctx->pc = 0x6060;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6060: L_6060: {
        // SLA C
        GBRT_COUNT_NATIVE(319);
        ctx->c = gb_sla(ctx, ctx->c);
        ctx->pc = 0x6062;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6062: L_6062: {
        // SLA B
        GBRT_COUNT_NATIVE(319);
        ctx->b = gb_sla(ctx, ctx->b);
        ctx->pc = 0x6064;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6064: L_6064: {
        // SLA B
        GBRT_COUNT_NATIVE(319);
        ctx->b = gb_sla(ctx, ctx->b);
        ctx->pc = 0x6066;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6066: L_6066: {
        // POP HL
        GBRT_COUNT_NATIVE(319);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6067;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6067: L_6067: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x6068;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6068: L_6068: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x606A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606A: L_606A: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x606B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606B: L_606B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x606C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606C: L_606C: {
        // SUB B
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x606D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606D: L_606D: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x606F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606F: L_606F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6070;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6070: L_6070: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(319);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6072;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6072: L_6072: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x6074;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6074: L_6074: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6075;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6075: L_6075: {
        // SUB C
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6076;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6076: L_6076: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x6078;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6078: L_6078: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6079;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6079: L_6079: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(319);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x607B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607B: L_607B: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x607D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607D: L_607D: {
        // CALL 0x1A60
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_call(ctx, 0x1A60, 0x6080);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A60) == 0x00) return func_1a60(ctx);
        return;
    }
    case 0x6080: L_6080: {
        // OR A
        GBRT_COUNT_NATIVE(319);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x6081;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6081: L_6081: {
        // JP NZ,0x6090
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6090, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6090) == 0x01) goto L_6090;
            return;
        }
        gbrt_timed_jump(ctx, 0x6084, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6084: L_6084: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x6085;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6085: L_6085: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x6087;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6087: L_6087: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x6088;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6088: L_6088: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x608A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608A: L_608A: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x608B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608B: L_608B: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x608D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608D: L_608D: {
        // JR NZ,-103
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6028, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6028) == 0x01) goto L_6028;
            return;
        }
        gbrt_timed_jump(ctx, 0x608F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608F: L_608F: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6090: L_6090: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x6093;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6093: L_6093: {
        // LD B,A
        GBRT_COUNT_NATIVE(319);
        ctx->b = ctx->a;
        ctx->pc = 0x6094;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6094: L_6094: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x6097;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6097: L_6097: {
        // LD C,A
        GBRT_COUNT_NATIVE(319);
        ctx->c = ctx->a;
        ctx->pc = 0x6098;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6098: L_6098: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x609A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609A: L_609A: {
        // SUB B
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x609B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609B: L_609B: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x609D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609D: L_609D: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x609F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609F: L_609F: {
        // SBC A,C
        GBRT_COUNT_NATIVE(319);
        gb_sbc8(ctx, ctx->c);
        ctx->pc = 0x60A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A0: L_60A0: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x60A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A2: L_60A2: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x60A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A5: L_60A5: {
        // LD B,A
        GBRT_COUNT_NATIVE(319);
        ctx->b = ctx->a;
        ctx->pc = 0x60A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A6: L_60A6: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x60A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A9: L_60A9: {
        // LD C,A
        GBRT_COUNT_NATIVE(319);
        ctx->c = ctx->a;
        ctx->pc = 0x60AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AA: L_60AA: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x60AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AC: L_60AC: {
        // SUB B
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x60AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AD: L_60AD: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x60AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AF: L_60AF: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x60B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B1: L_60B1: {
        // SBC A,C
        GBRT_COUNT_NATIVE(319);
        gb_sbc8(ctx, ctx->c);
        ctx->pc = 0x60B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B2: L_60B2: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x60B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B4: L_60B4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x60B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B5: L_60B5: {
        // LD D,0xC4
        GBRT_COUNT_NATIVE(319);
        ctx->d = 0xC4;
        ctx->pc = 0x60B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B7: L_60B7: {
        // LD E,A
        GBRT_COUNT_NATIVE(319);
        ctx->e = ctx->a;
        ctx->pc = 0x60B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B8: L_60B8: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x60B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B9: L_60B9: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x60BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BB: L_60BB: {
        // JP Z,0x60CF
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x60CF, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x60CF) == 0x01) goto L_60CF;
            return;
        }
        gbrt_timed_jump(ctx, 0x60BE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BE: L_60BE: {
        // CP 0xF9
        GBRT_COUNT_NATIVE(319);
        gb_cp8(ctx, 0xF9);
        ctx->pc = 0x60C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C0: L_60C0: {
        // JR Z,13
        GBRT_COUNT_NATIVE(319);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x60CF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x60CF) == 0x01) goto L_60CF;
            return;
        }
        gbrt_timed_jump(ctx, 0x60C2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C2: L_60C2: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x60C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C3: L_60C3: {
        // SUB 0x11
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, 0x11);
        ctx->pc = 0x60C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C5: L_60C5: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x60C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C6: L_60C6: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x60C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C8: L_60C8: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x60C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C9: L_60C9: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x60CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CB: L_60CB: {
        // JP NZ,0x6028
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6028, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6028) == 0x01) goto L_6028;
            return;
        }
        gbrt_timed_jump(ctx, 0x60CE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CE: L_60CE: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x60CF: L_60CF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x60D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D0: L_60D0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x60D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D1: L_60D1: {
        // LD C,A
        GBRT_COUNT_NATIVE(319);
        ctx->c = ctx->a;
        ctx->pc = 0x60D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D2: L_60D2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x60D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D3: L_60D3: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(319);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D5: L_60D5: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x60D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D7: L_60D7: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(319);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D8: L_60D8: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x60DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DA: L_60DA: {
        // LD A,C
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->c;
        ctx->pc = 0x60DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DB: L_60DB: {
        // CALL 0x1BCA
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_call(ctx, 0x1BCA, 0x60DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[176] && gb_rom_bank_of(ctx, 0x1BCA) == 0x00) return func_1bca(ctx);
        return;
    }
    case 0x60DE: L_60DE: {
        // CALL 0x1B76
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_call(ctx, 0x1B76, 0x60E1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[217] && gb_rom_bank_of(ctx, 0x1B76) == 0x00) return func_1b76(ctx);
        return;
    }
    case 0x60E1: L_60E1: {
        // POP HL
        GBRT_COUNT_NATIVE(319);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x60E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E2: L_60E2: {
        // LD A,L
        GBRT_COUNT_NATIVE(319);
        ctx->a = ctx->l;
        ctx->pc = 0x60E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E3: L_60E3: {
        // SUB 0x12
        GBRT_COUNT_NATIVE(319);
        gb_sub8(ctx, 0x12);
        ctx->pc = 0x60E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E5: L_60E5: {
        // LD L,A
        GBRT_COUNT_NATIVE(319);
        ctx->l = ctx->a;
        ctx->pc = 0x60E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E6: L_60E6: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x60E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E8: L_60E8: {
        // DEC A
        GBRT_COUNT_NATIVE(319);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x60E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E9: L_60E9: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(319);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x60EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EB: L_60EB: {
        // JP NZ,0x6028
        GBRT_COUNT_NATIVE(319);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6028, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[319] && gb_rom_bank_of(ctx, 0x6028) == 0x01) goto L_6028;
            return;
        }
        gbrt_timed_jump(ctx, 0x60EE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EE: L_60EE: {
        // RET
        GBRT_COUNT_NATIVE(319);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_5f73(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f74(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f7d(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f82(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f84(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f86(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f87(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f92(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f93(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f95(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f97(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f98(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5f9a(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fb8(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fbd(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fc3(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fc4(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fc8(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fcb(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fcf(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fd5(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fdb(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fde(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fdf(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fe2(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fea(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5ff1(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_5fff(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6001(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6002(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6008(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_600e(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6011(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_601a(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_601b(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_601c(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6021(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6028(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_603b(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_603e(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6047(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6068(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_606a(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6074(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_6090(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_60ce(gb_context* ctx) { draw_actor_sprites(ctx); }
void func_01_60cf(gb_context* ctx) { draw_actor_sprites(ctx); }

// ---------------------------------------------------------------------------
// Region lock_timer_step: bank 0x01, 24 instruction(s) in 1 routine(s):
//   lock_timer_step              0x63B0-0x63DC  reconstructed
// ---------------------------------------------------------------------------
void func_01_63b0(gb_context* ctx) { lock_timer_step(ctx); }
static void lock_timer_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x63B0: L_63B0: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(320);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x63B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B2: L_63B2: {
        // CP 0x19
        GBRT_COUNT_NATIVE(320);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x63B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B4: L_63B4: {
        // JR Z,13
        GBRT_COUNT_NATIVE(320);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[320] && gb_rom_bank_of(ctx, 0x63C3) == 0x01) goto L_63C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x63B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B6: L_63B6: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(320);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x63B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B8: L_63B8: {
        // JR Z,9
        GBRT_COUNT_NATIVE(320);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[320] && gb_rom_bank_of(ctx, 0x63C3) == 0x01) goto L_63C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x63BA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63BA: L_63BA: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(320);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x63BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63BC: L_63BC: {
        // JR Z,5
        GBRT_COUNT_NATIVE(320);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[320] && gb_rom_bank_of(ctx, 0x63C3) == 0x01) goto L_63C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x63BE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63BE: L_63BE: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(320);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x63C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C0: L_63C0: {
        // JR Z,1
        GBRT_COUNT_NATIVE(320);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[320] && gb_rom_bank_of(ctx, 0x63C3) == 0x01) goto L_63C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x63C2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C2: L_63C2: {
        // RET
        GBRT_COUNT_NATIVE(320);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x63C3: L_63C3: {
        // LD A,(0xDF70)
        GBRT_COUNT_NATIVE(320);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF70, 16);
        ctx->pc = 0x63C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C6: L_63C6: {
        // AND A
        GBRT_COUNT_NATIVE(320);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x63C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C7: L_63C7: {
        // JR Z,12
        GBRT_COUNT_NATIVE(320);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[320] && gb_rom_bank_of(ctx, 0x63D5) == 0x01) goto L_63D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x63C9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C9: L_63C9: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(320);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x63CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CB: L_63CB: {
        // RRA
        GBRT_COUNT_NATIVE(320);
        gb_rra(ctx);
        ctx->pc = 0x63CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CC: L_63CC: {
        // RET NC
        GBRT_COUNT_NATIVE(320);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x63CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CD: L_63CD: {
        // LD A,(0xDF70)
        GBRT_COUNT_NATIVE(320);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF70, 16);
        ctx->pc = 0x63D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D0: L_63D0: {
        // DEC A
        GBRT_COUNT_NATIVE(320);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x63D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D1: L_63D1: {
        // LD (0xDF70),A
        GBRT_COUNT_NATIVE(320);
        gb_timed_fast_write8(ctx, 0xDF70, ctx->a, 16);
        ctx->pc = 0x63D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D4: L_63D4: {
        // RET
        GBRT_COUNT_NATIVE(320);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x63D5: L_63D5: {
        // SUB A
        GBRT_COUNT_NATIVE(320);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x63D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D6: L_63D6: {
        // LD (0xDFCC),A
        GBRT_COUNT_NATIVE(320);
        gb_timed_fast_write8(ctx, 0xDFCC, ctx->a, 16);
        ctx->pc = 0x63D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D9: L_63D9: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(320);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x63DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63DC: L_63DC: {
        // RET
        GBRT_COUNT_NATIVE(320);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_63c3(gb_context* ctx) { lock_timer_step(ctx); }
void func_01_63c9(gb_context* ctx) { lock_timer_step(ctx); }
void func_01_63cd(gb_context* ctx) { lock_timer_step(ctx); }
void func_01_63d5(gb_context* ctx) { lock_timer_step(ctx); }

// ---------------------------------------------------------------------------
// Region player_state_logic: bank 0x01, 169 instruction(s) in 1 routine(s):
//   player_state_logic           0x63DD-0x6529  reconstructed
// ---------------------------------------------------------------------------
void func_01_63dd(gb_context* ctx) { player_state_logic(ctx); }
static void player_state_logic(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x63DD: L_63DD: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x63DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63DF: L_63DF: {
        // CP 0x17
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x63E1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E1: L_63E1: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63E6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x63E6) == 0x01) goto L_63E6;
            return;
        }
        gbrt_timed_jump(ctx, 0x63E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E3: L_63E3: {
        // CALL 0x6594
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_call(ctx, 0x6594, 0x63E6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[323] && gb_rom_bank_of(ctx, 0x6594) == 0x01) return func_01_6594(ctx);
        return;
    }
    case 0x63E6: L_63E6: {
        // CALL 0x63B0
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_call(ctx, 0x63B0, 0x63E9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[320] && gb_rom_bank_of(ctx, 0x63B0) == 0x01) return func_01_63b0(ctx);
        return;
    }
    case 0x63E9: L_63E9: {
        // RST 08H
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_rst(ctx, 0x0008, 0x63EA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x63ED: L_63ED: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x63F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F0: L_63F0: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x63F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F1: L_63F1: {
        // RET NZ
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x63F2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F2: L_63F2: {
        // LD A,(0xDFB7)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB7, 16);
        ctx->pc = 0x63F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F5: L_63F5: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x63F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F6: L_63F6: {
        // JR Z,6
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x63FE) == 0x01) goto L_63FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x63F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F8: L_63F8: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x63FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FA: L_63FA: {
        // AND 0x0E
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0x0E);
        ctx->pc = 0x63FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FC: L_63FC: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x63FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FE: L_63FE: {
        // LD A,(0xDFB4)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB4, 16);
        ctx->pc = 0x6401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6401: L_6401: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6402;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6402: L_6402: {
        // RET NZ
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6403, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6403: L_6403: {
        // LD A,(0xDEE9)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEE9, 16);
        ctx->pc = 0x6406;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6406: L_6406: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6407;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6407: L_6407: {
        // RET NZ
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6408, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6408: L_6408: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x640B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640B: L_640B: {
        // CP 0x01
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x640D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640D: L_640D: {
        // RET Z
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x640E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640E: L_640E: {
        // CP 0x03
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x6410;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6410: L_6410: {
        // RET Z
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6411, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6411: L_6411: {
        // CP 0x02
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6413;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6413: L_6413: {
        // JR NZ,16
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6425, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x6425) == 0x01) goto L_6425;
            return;
        }
        gbrt_timed_jump(ctx, 0x6415, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6415: L_6415: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6417;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6417: L_6417: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x6419;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6419: L_6419: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x641B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641B: L_641B: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x641D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641D: L_641D: {
        // CP 0x05
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x641F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641F: L_641F: {
        // JR C,4
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6425, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x6425) == 0x01) goto L_6425;
            return;
        }
        gbrt_timed_jump(ctx, 0x6421, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6421: L_6421: {
        // LD A,0x05
        GBRT_COUNT_NATIVE(321);
        ctx->a = 0x05;
        ctx->pc = 0x6423;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6423: L_6423: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6425;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6425: L_6425: {
        // LD A,(0xDC67)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC67, 16);
        ctx->pc = 0x6428;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6428: L_6428: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6429;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6429: L_6429: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x643D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x643D) == 0x01) goto L_643D;
            return;
        }
        gbrt_timed_jump(ctx, 0x642B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642B: L_642B: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x642D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642D: L_642D: {
        // CP 0x17
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x642F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642F: L_642F: {
        // JP Z,0x2CEF
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2CEF, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x6432, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6432: L_6432: {
        // LD A,(0xDFA1)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA1, 16);
        ctx->pc = 0x6435;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6435: L_6435: {
        // CP 0x01
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6437;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6437: L_6437: {
        // JP Z,0x79B9
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x79B9, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x643A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643A: L_643A: {
        // CP 0x02
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x643C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643C: L_643C: {
        // RET Z
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x643D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643D: L_643D: {
        // LD A,(0xDFAE)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAE, 16);
        ctx->pc = 0x6440;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6440: L_6440: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6441;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6441: L_6441: {
        // RET NZ
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6442, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6442: L_6442: {
        // LD A,(0xDFB9)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB9, 16);
        ctx->pc = 0x6445;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6445: L_6445: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6446;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6446: L_6446: {
        // RET NZ
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6447, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6447: L_6447: {
        // LD A,(0xDFB8)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB8, 16);
        ctx->pc = 0x644A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644A: L_644A: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x644B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644B: L_644B: {
        // RET NZ
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x644C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644C: L_644C: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x644F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644F: L_644F: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6450;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6450: L_6450: {
        // JR Z,36
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6476, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x6476) == 0x01) goto L_6476;
            return;
        }
        gbrt_timed_jump(ctx, 0x6452, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6452: L_6452: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6454;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6454: L_6454: {
        // SUB 0x16
        GBRT_COUNT_NATIVE(321);
        gb_sub8(ctx, 0x16);
        ctx->pc = 0x6456;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6456: L_6456: {
        // CP 0x38
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x38);
        ctx->pc = 0x6458;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6458: L_6458: {
        // JR NC,11
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6465, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x6465) == 0x01) goto L_6465;
            return;
        }
        gbrt_timed_jump(ctx, 0x645A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x645A: L_645A: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x645C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x645C: L_645C: {
        // AND 0xDF
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0xDF);
        ctx->pc = 0x645E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x645E: L_645E: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x6460;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6460: L_6460: {
        // XOR A
        GBRT_COUNT_NATIVE(321);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6461;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6461: L_6461: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6463;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6463: L_6463: {
        // JR 17
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_jump(ctx, 0x6476, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[321] && gb_rom_bank_of(ctx, 0x6476) == 0x01) goto L_6476;
        return;
    }
    case 0x6465: L_6465: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x6467;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6467: L_6467: {
        // ADD A,0x16
        GBRT_COUNT_NATIVE(321);
        gb_add8(ctx, 0x16);
        ctx->pc = 0x6469;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6469: L_6469: {
        // CP 0xA0
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0xA0);
        ctx->pc = 0x646B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646B: L_646B: {
        // JR C,9
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6476, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x6476) == 0x01) goto L_6476;
            return;
        }
        gbrt_timed_jump(ctx, 0x646D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646D: L_646D: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x646F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646F: L_646F: {
        // AND 0xEF
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0xEF);
        ctx->pc = 0x6471;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6471: L_6471: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x6473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6473: L_6473: {
        // XOR A
        GBRT_COUNT_NATIVE(321);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6474;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6474: L_6474: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x6476;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6476: L_6476: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6478;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6478: L_6478: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6479;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6479: L_6479: {
        // JR NZ,31
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x649A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x649A) == 0x01) goto L_649A;
            return;
        }
        gbrt_timed_jump(ctx, 0x647B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647B: L_647B: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x647D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647D: L_647D: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x647F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647F: L_647F: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6487, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x6487) == 0x01) goto L_6487;
            return;
        }
        gbrt_timed_jump(ctx, 0x6481, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6481: L_6481: {
        // LDH A,(0xFFDF)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDF, 12);
        ctx->pc = 0x6483;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6483: L_6483: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x6485;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6485: L_6485: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x649A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x649A) == 0x01) goto L_649A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6487, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6487: L_6487: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6489;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6489: L_6489: {
        // LD (0xDFA2),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xDFA2, ctx->a, 16);
        ctx->pc = 0x648C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648C: L_648C: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x648E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648E: L_648E: {
        // LD (0xDFA3),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xDFA3, ctx->a, 16);
        ctx->pc = 0x6491;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6491: L_6491: {
        // LD A,(0xC2EF)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2EF, 16);
        ctx->pc = 0x6494;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6494: L_6494: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6495;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6495: L_6495: {
        // JR Z,3
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x649A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x649A) == 0x01) goto L_649A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6497, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6497: L_6497: {
        // CALL 0x75ED
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_call(ctx, 0x75ED, 0x649A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[374] && gb_rom_bank_of(ctx, 0x75ED) == 0x01) return func_01_75ed(ctx);
        return;
    }
    case 0x649A: L_649A: {
        // CALL 0x65D4
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_call(ctx, 0x65D4, 0x649D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[332] && gb_rom_bank_of(ctx, 0x65D4) == 0x01) return func_01_65d4(ctx);
        return;
    }
    case 0x649D: L_649D: {
        // CP 0x06
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x649F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649F: L_649F: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64AB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x64AB) == 0x01) goto L_64AB;
            return;
        }
        gbrt_timed_jump(ctx, 0x64A1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A1: L_64A1: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x64A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A3: L_64A3: {
        // AND 0xCF
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0xCF);
        ctx->pc = 0x64A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A5: L_64A5: {
        // OR 0x10
        GBRT_COUNT_NATIVE(321);
        gb_or8(ctx, 0x10);
        ctx->pc = 0x64A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A7: L_64A7: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x64A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A9: L_64A9: {
        // JR 52
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_jump(ctx, 0x64DF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[321] && gb_rom_bank_of(ctx, 0x64DF) == 0x01) goto L_64DF;
        return;
    }
    case 0x64AB: L_64AB: {
        // CP 0x05
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x64AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AD: L_64AD: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64B9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x64B9) == 0x01) goto L_64B9;
            return;
        }
        gbrt_timed_jump(ctx, 0x64AF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AF: L_64AF: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x64B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B1: L_64B1: {
        // AND 0xCF
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0xCF);
        ctx->pc = 0x64B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B3: L_64B3: {
        // OR 0x20
        GBRT_COUNT_NATIVE(321);
        gb_or8(ctx, 0x20);
        ctx->pc = 0x64B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B5: L_64B5: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x64B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B7: L_64B7: {
        // JR 38
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_jump(ctx, 0x64DF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[321] && gb_rom_bank_of(ctx, 0x64DF) == 0x01) goto L_64DF;
        return;
    }
    case 0x64B9: L_64B9: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x64BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64BC: L_64BC: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x64BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64BD: L_64BD: {
        // JP Z,0x64CE
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64CE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x64CE) == 0x01) goto L_64CE;
            return;
        }
        gbrt_timed_jump(ctx, 0x64C0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C0: L_64C0: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x64C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C2: L_64C2: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x64C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C3: L_64C3: {
        // JR Z,44
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64F1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x64F1) == 0x01) goto L_64F1;
            return;
        }
        gbrt_timed_jump(ctx, 0x64C5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C5: L_64C5: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x64C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C7: L_64C7: {
        // AND 0xCF
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0xCF);
        ctx->pc = 0x64C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C9: L_64C9: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x64CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64CB: L_64CB: {
        // JP 0x64F1
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_jump(ctx, 0x64F1, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[321] && gb_rom_bank_of(ctx, 0x64F1) == 0x01) goto L_64F1;
        return;
    }
    case 0x64CE: L_64CE: {
        // LDH A,(0xFFD2)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 12);
        ctx->pc = 0x64D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D0: L_64D0: {
        // CP 0x02
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x64D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D2: L_64D2: {
        // JR NZ,29
        GBRT_COUNT_NATIVE(321);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64F1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x64F1) == 0x01) goto L_64F1;
            return;
        }
        gbrt_timed_jump(ctx, 0x64D4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D4: L_64D4: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x64D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D6: L_64D6: {
        // AND 0x30
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x64D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D8: L_64D8: {
        // CPL
        GBRT_COUNT_NATIVE(321);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x64D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D9: L_64D9: {
        // LD B,A
        GBRT_COUNT_NATIVE(321);
        ctx->b = ctx->a;
        ctx->pc = 0x64DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DA: L_64DA: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x64DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DC: L_64DC: {
        // AND B
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x64DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DD: L_64DD: {
        // JR -22
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_jump(ctx, 0x64C9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[321] && gb_rom_bank_of(ctx, 0x64C9) == 0x01) goto L_64C9;
        return;
    }
    case 0x64DF: L_64DF: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x64E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E1: L_64E1: {
        // AND 0x30
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x64E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E3: L_64E3: {
        // LD B,A
        GBRT_COUNT_NATIVE(321);
        ctx->b = ctx->a;
        ctx->pc = 0x64E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E4: L_64E4: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x64E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E6: L_64E6: {
        // AND 0x30
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x64E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E8: L_64E8: {
        // CP B
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x64E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E9: L_64E9: {
        // JR Z,6
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64F1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x64F1) == 0x01) goto L_64F1;
            return;
        }
        gbrt_timed_jump(ctx, 0x64EB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EB: L_64EB: {
        // XOR A
        GBRT_COUNT_NATIVE(321);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x64EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EC: L_64EC: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x64EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EE: L_64EE: {
        // LD A,B
        GBRT_COUNT_NATIVE(321);
        ctx->a = ctx->b;
        ctx->pc = 0x64EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EF: L_64EF: {
        // LDH (0xFFD4),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFFD4, ctx->a, 12);
        ctx->pc = 0x64F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F1: L_64F1: {
        // LD A,(0xDFA5)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA5, 16);
        ctx->pc = 0x64F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F4: L_64F4: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x64F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F5: L_64F5: {
        // JR Z,6
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64FD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x64FD) == 0x01) goto L_64FD;
            return;
        }
        gbrt_timed_jump(ctx, 0x64F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F7: L_64F7: {
        // CALL 0x735F
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_call(ctx, 0x735F, 0x64FA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[373] && gb_rom_bank_of(ctx, 0x735F) == 0x01) return func_01_735f(ctx);
        return;
    }
    case 0x64FA: L_64FA: {
        // JP 0x657D
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_jump(ctx, 0x657D, 16);
        return;
    }
    case 0x64FD: L_64FD: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x64FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FF: L_64FF: {
        // CP 0x17
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x6501;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6501: L_6501: {
        // JR Z,63
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6542, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0x6503, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6503: L_6503: {
        // CALL 0x2CDE
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_call(ctx, 0x2CDE, 0x6506);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[27] && gb_rom_bank_of(ctx, 0x2CDE) == 0x00) return func_2cde(ctx);
        return;
    }
    case 0x6506: L_6506: {
        // LD A,(0xDF71)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF71, 16);
        ctx->pc = 0x6509;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6509: L_6509: {
        // AND A
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x650A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650A: L_650A: {
        // JR Z,25
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6525, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x6525) == 0x01) goto L_6525;
            return;
        }
        gbrt_timed_jump(ctx, 0x650C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650C: L_650C: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x650E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650E: L_650E: {
        // CP 0x30
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x6510;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6510: L_6510: {
        // JR Z,10
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x651C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x651C) == 0x01) goto L_651C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6512, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6512: L_6512: {
        // CP 0x40
        GBRT_COUNT_NATIVE(321);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x6514;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6514: L_6514: {
        // JR Z,6
        GBRT_COUNT_NATIVE(321);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x651C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[321] && gb_rom_bank_of(ctx, 0x651C) == 0x01) goto L_651C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6516, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6516: L_6516: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x6518;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6518: L_6518: {
        // AND 0x30
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0x30);
        ctx->pc = 0x651A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651A: L_651A: {
        // JR 1
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_jump(ctx, 0x651D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[321] && gb_rom_bank_of(ctx, 0x651D) == 0x01) goto L_651D;
        return;
    }
    case 0x651C: L_651C: {
        // XOR A
        GBRT_COUNT_NATIVE(321);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x651D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651D: L_651D: {
        // LD C,A
        GBRT_COUNT_NATIVE(321);
        ctx->c = ctx->a;
        ctx->pc = 0x651E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651E: L_651E: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(321);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6520;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6520: L_6520: {
        // AND 0x0C
        GBRT_COUNT_NATIVE(321);
        gb_and8(ctx, 0x0C);
        ctx->pc = 0x6522;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6522: L_6522: {
        // OR C
        GBRT_COUNT_NATIVE(321);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x6523;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6523: L_6523: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(321);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x6525;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6525: L_6525: {
        // RST 08H
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_rst(ctx, 0x0008, 0x6526);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6529: L_6529: {
        // RST 08H
        GBRT_COUNT_NATIVE(321);
        gbrt_timed_rst(ctx, 0x0008, 0x652A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    }
}
void func_01_63e6(gb_context* ctx) { player_state_logic(ctx); }
void func_01_63fa(gb_context* ctx) { player_state_logic(ctx); }
void func_01_63fe(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6403(gb_context* ctx) { player_state_logic(ctx); }
void func_01_640e(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6410(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6421(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6425(gb_context* ctx) { player_state_logic(ctx); }
void func_01_643d(gb_context* ctx) { player_state_logic(ctx); }
void func_01_645e(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6465(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6476(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6487(gb_context* ctx) { player_state_logic(ctx); }
void func_01_649a(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64ab(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64b9(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64c9(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64ce(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64df(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64f1(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64fa(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64fd(gb_context* ctx) { player_state_logic(ctx); }
void func_01_64ff(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6503(gb_context* ctx) { player_state_logic(ctx); }
void func_01_651c(gb_context* ctx) { player_state_logic(ctx); }
void func_01_651d(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6520(gb_context* ctx) { player_state_logic(ctx); }
void func_01_6525(gb_context* ctx) { player_state_logic(ctx); }

// ---------------------------------------------------------------------------
// Region player_state_logic_tail: bank 0x01, 48 instruction(s) in 1 routine(s):
//   player_state_logic_tail      0x652B-0x6593  reconstructed
// ---------------------------------------------------------------------------
void func_01_652d(gb_context* ctx) { player_state_logic_tail(ctx); }
static void player_state_logic_tail(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x652D: L_652D: {
        // CALL 0x7278
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x7278, 0x6530);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[378] && gb_rom_bank_of(ctx, 0x7278) == 0x01) return func_01_7278(ctx);
        return;
    }
    case 0x6530: L_6530: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x6532;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6532: L_6532: {
        // CP 0x15
        GBRT_COUNT_NATIVE(322);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x6534;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6534: L_6534: {
        // JR Z,26
        GBRT_COUNT_NATIVE(322);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6550, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[322] && gb_rom_bank_of(ctx, 0x6550) == 0x01) goto L_6550;
            return;
        }
        gbrt_timed_jump(ctx, 0x6536, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6536: L_6536: {
        // CALL 0x7378
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x7378, 0x6539);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[380] && gb_rom_bank_of(ctx, 0x7378) == 0x01) return func_01_7378(ctx);
        return;
    }
    case 0x6539: L_6539: {
        // CALL 0x6D5B
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x6D5B, 0x653C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[333] && gb_rom_bank_of(ctx, 0x6D5B) == 0x01) return func_01_6d5b(ctx);
        return;
    }
    case 0x653C: L_653C: {
        // CALL 0x6CC7
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x6CC7, 0x653F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[295] && gb_rom_bank_of(ctx, 0x6CC7) == 0x01) return func_01_6cc7(ctx);
        return;
    }
    case 0x653F: L_653F: {
        // CALL 0x730F
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x730F, 0x6542);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[379] && gb_rom_bank_of(ctx, 0x730F) == 0x01) return func_01_730f(ctx);
        return;
    }
    case 0x6542: L_6542: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x6545;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6545: L_6545: {
        // AND A
        GBRT_COUNT_NATIVE(322);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6546: L_6546: {
        // JR Z,8
        GBRT_COUNT_NATIVE(322);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6550, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[322] && gb_rom_bank_of(ctx, 0x6550) == 0x01) goto L_6550;
            return;
        }
        gbrt_timed_jump(ctx, 0x6548, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6548: L_6548: {
        // CALL 0x7079
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x7079, 0x654B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[339] && gb_rom_bank_of(ctx, 0x7079) == 0x01) return func_01_7079(ctx);
        return;
    }
    case 0x654B: L_654B: {
        // CALL 0x6E8A
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x6E8A, 0x654E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[335] && gb_rom_bank_of(ctx, 0x6E8A) == 0x01) return func_01_6e8a(ctx);
        return;
    }
    case 0x654E: L_654E: {
        // JR 45
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_jump(ctx, 0x657D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[322] && gb_rom_bank_of(ctx, 0x657D) == 0x01) goto L_657D;
        return;
    }
    case 0x6550: L_6550: {
        // LDH A,(0xFFD2)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD2, 12);
        ctx->pc = 0x6552;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6552: L_6552: {
        // CP 0x02
        GBRT_COUNT_NATIVE(322);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x6554;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6554: L_6554: {
        // JR Z,16
        GBRT_COUNT_NATIVE(322);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6566, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[322] && gb_rom_bank_of(ctx, 0x6566) == 0x01) goto L_6566;
            return;
        }
        gbrt_timed_jump(ctx, 0x6556, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6556: L_6556: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(322);
        ctx->a = 0x02;
        ctx->pc = 0x6558;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6558: L_6558: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(322);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x655A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655A: L_655A: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(322);
        ctx->a = 0x04;
        ctx->pc = 0x655C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655C: L_655C: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(322);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x655E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655E: L_655E: {
        // CALL 0x70A5
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x70A5, 0x6561);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x70A5) == 0x01) return func_01_70a5(ctx);
        return;
    }
    case 0x6561: L_6561: {
        // CALL 0x7210
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x7210, 0x6564);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[432] && gb_rom_bank_of(ctx, 0x7210) == 0x01) return func_01_7210(ctx);
        return;
    }
    case 0x6564: L_6564: {
        // JR 23
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_jump(ctx, 0x657D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[322] && gb_rom_bank_of(ctx, 0x657D) == 0x01) goto L_657D;
        return;
    }
    case 0x6566: L_6566: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(322);
        ctx->a = 0x02;
        ctx->pc = 0x6568;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6568: L_6568: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(322);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x656A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656A: L_656A: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(322);
        ctx->a = 0x04;
        ctx->pc = 0x656C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656C: L_656C: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(322);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x656E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656E: L_656E: {
        // CALL 0x70A5
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x70A5, 0x6571);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[382] && gb_rom_bank_of(ctx, 0x70A5) == 0x01) return func_01_70a5(ctx);
        return;
    }
    case 0x6571: L_6571: {
        // CALL 0x7210
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x7210, 0x6574);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[432] && gb_rom_bank_of(ctx, 0x7210) == 0x01) return func_01_7210(ctx);
        return;
    }
    case 0x6574: L_6574: {
        // LDH A,(0xFFCB)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCB, 12);
        ctx->pc = 0x6576;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6576: L_6576: {
        // AND A
        GBRT_COUNT_NATIVE(322);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6577;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6577: L_6577: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(322);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x657D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[322] && gb_rom_bank_of(ctx, 0x657D) == 0x01) goto L_657D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6579, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6579: L_6579: {
        // XOR A
        GBRT_COUNT_NATIVE(322);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x657A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657A: L_657A: {
        // LD (0xFFD2),A
        GBRT_COUNT_NATIVE(322);
        gb_timed_fast_write8(ctx, 0xFFD2, ctx->a, 16);
        ctx->pc = 0x657D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657D: L_657D: {
        // CALL 0x2D22
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x2D22, 0x6580);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[45] && gb_rom_bank_of(ctx, 0x2D22) == 0x00) return func_2d22(ctx);
        return;
    }
    case 0x6580: L_6580: {
        // CALL 0x6594
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_call(ctx, 0x6594, 0x6583);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[323] && gb_rom_bank_of(ctx, 0x6594) == 0x01) return func_01_6594(ctx);
        return;
    }
    case 0x6583: L_6583: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x6586;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6586: L_6586: {
        // LD C,A
        GBRT_COUNT_NATIVE(322);
        ctx->c = ctx->a;
        ctx->pc = 0x6587;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6587: L_6587: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA3, 16);
        ctx->pc = 0x658A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658A: L_658A: {
        // LD B,A
        GBRT_COUNT_NATIVE(322);
        ctx->b = ctx->a;
        ctx->pc = 0x658B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658B: L_658B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x658D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658D: L_658D: {
        // SUB C
        GBRT_COUNT_NATIVE(322);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x658E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658E: L_658E: {
        // LD L,A
        GBRT_COUNT_NATIVE(322);
        ctx->l = ctx->a;
        ctx->pc = 0x658F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658F: L_658F: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(322);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6591;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6591: L_6591: {
        // SBC A,B
        GBRT_COUNT_NATIVE(322);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x6592;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6592: L_6592: {
        // LD H,A
        GBRT_COUNT_NATIVE(322);
        ctx->h = ctx->a;
        ctx->pc = 0x6593;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6593: L_6593: {
        // RET
        GBRT_COUNT_NATIVE(322);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_6530(gb_context* ctx) { player_state_logic_tail(ctx); }
void func_01_6542(gb_context* ctx) { player_state_logic_tail(ctx); }
void func_01_6550(gb_context* ctx) { player_state_logic_tail(ctx); }
void func_01_6566(gb_context* ctx) { player_state_logic_tail(ctx); }
void func_01_657d(gb_context* ctx) { player_state_logic_tail(ctx); }

// ---------------------------------------------------------------------------
// Region clear_push_jump_flag: bank 0x01, 9 instruction(s) in 1 routine(s):
//   clear_push_jump_flag         0x6594-0x65A3  reconstructed
// ---------------------------------------------------------------------------
void func_01_6594(gb_context* ctx) { clear_push_jump_flag(ctx); }
static void clear_push_jump_flag(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6594: L_6594: {
        // LD A,(0xDFA8)
        GBRT_COUNT_NATIVE(323);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA8, 16);
        ctx->pc = 0x6597;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6597: L_6597: {
        // AND A
        GBRT_COUNT_NATIVE(323);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6598;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6598: L_6598: {
        // JR Z,9
        GBRT_COUNT_NATIVE(323);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65A3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[323] && gb_rom_bank_of(ctx, 0x65A3) == 0x01) goto L_65A3;
            return;
        }
        gbrt_timed_jump(ctx, 0x659A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659A: L_659A: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(323);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x659C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659C: L_659C: {
        // AND A
        GBRT_COUNT_NATIVE(323);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x659D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659D: L_659D: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(323);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65A3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[323] && gb_rom_bank_of(ctx, 0x65A3) == 0x01) goto L_65A3;
            return;
        }
        gbrt_timed_jump(ctx, 0x659F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659F: L_659F: {
        // XOR A
        GBRT_COUNT_NATIVE(323);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x65A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A0: L_65A0: {
        // LD (0xDFA8),A
        GBRT_COUNT_NATIVE(323);
        gb_timed_fast_write8(ctx, 0xDFA8, ctx->a, 16);
        ctx->pc = 0x65A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A3: L_65A3: {
        // RET
        GBRT_COUNT_NATIVE(323);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_65a3(gb_context* ctx) { clear_push_jump_flag(ctx); }

// ---------------------------------------------------------------------------
// Region write_sprite_grid_4x: bank 0x01, 80 instruction(s) in 1 routine(s):
//   write_sprite_grid_4x         0x5B59-0x5BC0  exact
// ---------------------------------------------------------------------------
void func_01_5b59(gb_context* ctx) { write_sprite_grid_4x(ctx); }
static void write_sprite_grid_4x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5B59: L_5B59: {
        // LD A,L
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->l;
        ctx->pc = 0x5B5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5A: L_5B5A: {
        // CP 0x90
        GBRT_COUNT_NATIVE(324);
        gb_cp8(ctx, 0x90);
        ctx->pc = 0x5B5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5C: L_5B5C: {
        // JR Z,3
        GBRT_COUNT_NATIVE(324);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B61, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[324] && gb_rom_bank_of(ctx, 0x5B61) == 0x01) goto L_5B61;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B5E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5E: L_5B5E: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(324);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5B61, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B61: L_5B61: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B62: L_5B62: {
        // OR A
        GBRT_COUNT_NATIVE(324);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5B63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B63: L_5B63: {
        // JR Z,9
        GBRT_COUNT_NATIVE(324);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B6E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[324] && gb_rom_bank_of(ctx, 0x5B6E) == 0x01) goto L_5B6E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B65, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B65: L_5B65: {
        // LD A,C
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->c;
        ctx->pc = 0x5B66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B66: L_5B66: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B67: L_5B67: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B68: L_5B68: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B69: L_5B69: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6A: L_5B6A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6B: L_5B6B: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(324);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5B6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6D: L_5B6D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6E: L_5B6E: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5B6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6F: L_5B6F: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(324);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5B71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B71: L_5B71: {
        // LD B,A
        GBRT_COUNT_NATIVE(324);
        ctx->b = ctx->a;
        ctx->pc = 0x5B72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B72: L_5B72: {
        // DEC DE
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5B73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B73: L_5B73: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B74: L_5B74: {
        // OR A
        GBRT_COUNT_NATIVE(324);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5B75;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B75: L_5B75: {
        // JR Z,9
        GBRT_COUNT_NATIVE(324);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B80, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[324] && gb_rom_bank_of(ctx, 0x5B80) == 0x01) goto L_5B80;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B77: L_5B77: {
        // LD A,C
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->c;
        ctx->pc = 0x5B78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B78: L_5B78: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B79: L_5B79: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5B7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7A: L_5B7A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7B: L_5B7B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7C: L_5B7C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7D: L_5B7D: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(324);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7F: L_5B7F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B80: L_5B80: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5B81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B81: L_5B81: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(324);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5B83;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B83: L_5B83: {
        // LD B,A
        GBRT_COUNT_NATIVE(324);
        ctx->b = ctx->a;
        ctx->pc = 0x5B84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B84: L_5B84: {
        // DEC DE
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5B85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B85: L_5B85: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B86: L_5B86: {
        // OR A
        GBRT_COUNT_NATIVE(324);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5B87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B87: L_5B87: {
        // JR Z,9
        GBRT_COUNT_NATIVE(324);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B92, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[324] && gb_rom_bank_of(ctx, 0x5B92) == 0x01) goto L_5B92;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B89: L_5B89: {
        // LD A,C
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->c;
        ctx->pc = 0x5B8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8A: L_5B8A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8B: L_5B8B: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5B8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8C: L_5B8C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8D: L_5B8D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8E: L_5B8E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8F: L_5B8F: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(324);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B91: L_5B91: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B92: L_5B92: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5B93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B93: L_5B93: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(324);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5B95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B95: L_5B95: {
        // LD B,A
        GBRT_COUNT_NATIVE(324);
        ctx->b = ctx->a;
        ctx->pc = 0x5B96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B96: L_5B96: {
        // DEC DE
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5B97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B97: L_5B97: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B98: L_5B98: {
        // OR A
        GBRT_COUNT_NATIVE(324);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5B99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B99: L_5B99: {
        // JR Z,9
        GBRT_COUNT_NATIVE(324);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[324] && gb_rom_bank_of(ctx, 0x5BA4) == 0x01) goto L_5BA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B9B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9B: L_5B9B: {
        // LD A,C
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->c;
        ctx->pc = 0x5B9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9C: L_5B9C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9D: L_5B9D: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5B9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9E: L_5B9E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9F: L_5B9F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(324);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA0: L_5BA0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA1: L_5BA1: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(324);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5BA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA3: L_5BA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA4: L_5BA4: {
        // LD A,B
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->b;
        ctx->pc = 0x5BA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA5: L_5BA5: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(324);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5BA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA7: L_5BA7: {
        // LD B,A
        GBRT_COUNT_NATIVE(324);
        ctx->b = ctx->a;
        ctx->pc = 0x5BA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA8: L_5BA8: {
        // DEC DE
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA9: L_5BA9: {
        // LD A,E
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->e;
        ctx->pc = 0x5BAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAA: L_5BAA: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(324);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5BAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAC: L_5BAC: {
        // LD E,A
        GBRT_COUNT_NATIVE(324);
        ctx->e = ctx->a;
        ctx->pc = 0x5BAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAD: L_5BAD: {
        // ADC A,D
        GBRT_COUNT_NATIVE(324);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x5BAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAE: L_5BAE: {
        // SUB E
        GBRT_COUNT_NATIVE(324);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5BAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAF: L_5BAF: {
        // LD D,A
        GBRT_COUNT_NATIVE(324);
        ctx->d = ctx->a;
        ctx->pc = 0x5BB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB0: L_5BB0: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(324);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5BB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB2: L_5BB2: {
        // LD B,A
        GBRT_COUNT_NATIVE(324);
        ctx->b = ctx->a;
        ctx->pc = 0x5BB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB3: L_5BB3: {
        // LD A,C
        GBRT_COUNT_NATIVE(324);
        ctx->a = ctx->c;
        ctx->pc = 0x5BB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB4: L_5BB4: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(324);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5BB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB6: L_5BB6: {
        // LD C,A
        GBRT_COUNT_NATIVE(324);
        ctx->c = ctx->a;
        ctx->pc = 0x5BB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB7: L_5BB7: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(324);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB9: L_5BB9: {
        // DEC A
        GBRT_COUNT_NATIVE(324);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5BBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBA: L_5BBA: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(324);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5BBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBC: L_5BBC: {
        // JR NZ,-101
        GBRT_COUNT_NATIVE(324);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B59, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[324] && gb_rom_bank_of(ctx, 0x5B59) == 0x01) goto L_5B59;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BBE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBE: L_5BBE: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(324);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5b61(gb_context* ctx) { write_sprite_grid_4x(ctx); }
void func_01_5b6e(gb_context* ctx) { write_sprite_grid_4x(ctx); }
void func_01_5b6f(gb_context* ctx) { write_sprite_grid_4x(ctx); }
void func_01_5b80(gb_context* ctx) { write_sprite_grid_4x(ctx); }
void func_01_5b92(gb_context* ctx) { write_sprite_grid_4x(ctx); }
void func_01_5ba4(gb_context* ctx) { write_sprite_grid_4x(ctx); }

// ---------------------------------------------------------------------------
// Region write_sprite_grid_4y: bank 0x01, 102 instruction(s) in 1 routine(s):
//   write_sprite_grid_4y         0x5BC1-0x5C4A  exact
// ---------------------------------------------------------------------------
void func_01_5bc1(gb_context* ctx) { write_sprite_grid_4y(ctx); }
static void write_sprite_grid_4y(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5BC1: L_5BC1: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5BC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC3: L_5BC3: {
        // DEC A
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC4: L_5BC4: {
        // LD E,A
        GBRT_COUNT_NATIVE(325);
        ctx->e = ctx->a;
        ctx->pc = 0x5BC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC5: L_5BC5: {
        // SUB A
        GBRT_COUNT_NATIVE(325);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5BC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC6: L_5BC6: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(325);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x5BC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC8: L_5BC8: {
        // DEC E
        GBRT_COUNT_NATIVE(325);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x5BC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC9: L_5BC9: {
        // JP NZ,0x5BC6
        GBRT_COUNT_NATIVE(325);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BC6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[325] && gb_rom_bank_of(ctx, 0x5BC6) == 0x01) goto L_5BC6;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BCC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCC: L_5BCC: {
        // ADD A,L
        GBRT_COUNT_NATIVE(325);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCD: L_5BCD: {
        // LD E,A
        GBRT_COUNT_NATIVE(325);
        ctx->e = ctx->a;
        ctx->pc = 0x5BCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCE: L_5BCE: {
        // LD A,H
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->h;
        ctx->pc = 0x5BCF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCF: L_5BCF: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(325);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5BD1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD1: L_5BD1: {
        // LD D,A
        GBRT_COUNT_NATIVE(325);
        ctx->d = ctx->a;
        ctx->pc = 0x5BD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD2: L_5BD2: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5BD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD4: L_5BD4: {
        // LD H,A
        GBRT_COUNT_NATIVE(325);
        ctx->h = ctx->a;
        ctx->pc = 0x5BD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD5: L_5BD5: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5BD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD7: L_5BD7: {
        // LD L,A
        GBRT_COUNT_NATIVE(325);
        ctx->l = ctx->a;
        ctx->pc = 0x5BD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD8: L_5BD8: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5BDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDA: L_5BDA: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(325);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5BDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDC: L_5BDC: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5BDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDE: L_5BDE: {
        // LD B,A
        GBRT_COUNT_NATIVE(325);
        ctx->b = ctx->a;
        ctx->pc = 0x5BDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDF: L_5BDF: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5BE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE1: L_5BE1: {
        // LD C,A
        GBRT_COUNT_NATIVE(325);
        ctx->c = ctx->a;
        ctx->pc = 0x5BE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE2: L_5BE2: {
        // LD A,L
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->l;
        ctx->pc = 0x5BE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE3: L_5BE3: {
        // CP 0x90
        GBRT_COUNT_NATIVE(325);
        gb_cp8(ctx, 0x90);
        ctx->pc = 0x5BE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE5: L_5BE5: {
        // JR Z,3
        GBRT_COUNT_NATIVE(325);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BEA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[325] && gb_rom_bank_of(ctx, 0x5BEA) == 0x01) goto L_5BEA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BE7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE7: L_5BE7: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(325);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5BEA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEA: L_5BEA: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEB: L_5BEB: {
        // OR A
        GBRT_COUNT_NATIVE(325);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5BEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEC: L_5BEC: {
        // JR Z,9
        GBRT_COUNT_NATIVE(325);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BF7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[325] && gb_rom_bank_of(ctx, 0x5BF7) == 0x01) goto L_5BF7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BEE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEE: L_5BEE: {
        // LD A,C
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->c;
        ctx->pc = 0x5BEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEF: L_5BEF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF0: L_5BF0: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5BF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF1: L_5BF1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF2: L_5BF2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF3: L_5BF3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF4: L_5BF4: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF6: L_5BF6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5BF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF7: L_5BF7: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5BF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF8: L_5BF8: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(325);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5BFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFA: L_5BFA: {
        // LD B,A
        GBRT_COUNT_NATIVE(325);
        ctx->b = ctx->a;
        ctx->pc = 0x5BFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFB: L_5BFB: {
        // INC DE
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5BFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFC: L_5BFC: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFD: L_5BFD: {
        // OR A
        GBRT_COUNT_NATIVE(325);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFE: L_5BFE: {
        // JR Z,9
        GBRT_COUNT_NATIVE(325);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C09, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[325] && gb_rom_bank_of(ctx, 0x5C09) == 0x01) goto L_5C09;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C00, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C00: L_5C00: {
        // LD A,C
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->c;
        ctx->pc = 0x5C01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C01: L_5C01: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C02: L_5C02: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5C03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C03: L_5C03: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C04: L_5C04: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C05: L_5C05: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C06: L_5C06: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5C08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C08: L_5C08: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C09: L_5C09: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0A: L_5C0A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(325);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5C0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0C: L_5C0C: {
        // LD B,A
        GBRT_COUNT_NATIVE(325);
        ctx->b = ctx->a;
        ctx->pc = 0x5C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0D: L_5C0D: {
        // INC DE
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5C0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0E: L_5C0E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0F: L_5C0F: {
        // OR A
        GBRT_COUNT_NATIVE(325);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C10: L_5C10: {
        // JR Z,9
        GBRT_COUNT_NATIVE(325);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C1B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[325] && gb_rom_bank_of(ctx, 0x5C1B) == 0x01) goto L_5C1B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C12, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C12: L_5C12: {
        // LD A,C
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->c;
        ctx->pc = 0x5C13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C13: L_5C13: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C14: L_5C14: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5C15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C15: L_5C15: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C16: L_5C16: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C17: L_5C17: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C18: L_5C18: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5C1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1A: L_5C1A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1B: L_5C1B: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5C1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1C: L_5C1C: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(325);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5C1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1E: L_5C1E: {
        // LD B,A
        GBRT_COUNT_NATIVE(325);
        ctx->b = ctx->a;
        ctx->pc = 0x5C1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1F: L_5C1F: {
        // INC DE
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5C20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C20: L_5C20: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C21: L_5C21: {
        // OR A
        GBRT_COUNT_NATIVE(325);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5C22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C22: L_5C22: {
        // JR Z,9
        GBRT_COUNT_NATIVE(325);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C2D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[325] && gb_rom_bank_of(ctx, 0x5C2D) == 0x01) goto L_5C2D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C24, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C24: L_5C24: {
        // LD A,C
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->c;
        ctx->pc = 0x5C25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C25: L_5C25: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C26: L_5C26: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5C27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C27: L_5C27: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C28: L_5C28: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(325);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C29: L_5C29: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2A: L_5C2A: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5C2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2C: L_5C2C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2D: L_5C2D: {
        // LD A,B
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->b;
        ctx->pc = 0x5C2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2E: L_5C2E: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(325);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5C30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C30: L_5C30: {
        // LD B,A
        GBRT_COUNT_NATIVE(325);
        ctx->b = ctx->a;
        ctx->pc = 0x5C31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C31: L_5C31: {
        // INC DE
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5C32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C32: L_5C32: {
        // LD A,E
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->e;
        ctx->pc = 0x5C33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C33: L_5C33: {
        // SUB 0x08
        GBRT_COUNT_NATIVE(325);
        gb_sub8(ctx, 0x08);
        ctx->pc = 0x5C35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C35: L_5C35: {
        // LD E,A
        GBRT_COUNT_NATIVE(325);
        ctx->e = ctx->a;
        ctx->pc = 0x5C36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C36: L_5C36: {
        // LD A,D
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->d;
        ctx->pc = 0x5C37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C37: L_5C37: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(325);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5C39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C39: L_5C39: {
        // LD D,A
        GBRT_COUNT_NATIVE(325);
        ctx->d = ctx->a;
        ctx->pc = 0x5C3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3A: L_5C3A: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5C3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3C: L_5C3C: {
        // LD B,A
        GBRT_COUNT_NATIVE(325);
        ctx->b = ctx->a;
        ctx->pc = 0x5C3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3D: L_5C3D: {
        // LD A,C
        GBRT_COUNT_NATIVE(325);
        ctx->a = ctx->c;
        ctx->pc = 0x5C3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3E: L_5C3E: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(325);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5C40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C40: L_5C40: {
        // LD C,A
        GBRT_COUNT_NATIVE(325);
        ctx->c = ctx->a;
        ctx->pc = 0x5C41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C41: L_5C41: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5C43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C43: L_5C43: {
        // DEC A
        GBRT_COUNT_NATIVE(325);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5C44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C44: L_5C44: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(325);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C46: L_5C46: {
        // JR NZ,-102
        GBRT_COUNT_NATIVE(325);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BE2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[325] && gb_rom_bank_of(ctx, 0x5BE2) == 0x01) goto L_5BE2;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C48, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C48: L_5C48: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(325);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5bc3(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5bc6(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5be2(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5bea(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5bf7(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5c09(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5c18(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5c1b(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5c2d(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5c3e(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5c40(gb_context* ctx) { write_sprite_grid_4y(ctx); }
void func_01_5c48(gb_context* ctx) { write_sprite_grid_4y(ctx); }

// ---------------------------------------------------------------------------
// Region write_sprite_grid_4xy: bank 0x01, 94 instruction(s) in 1 routine(s):
//   write_sprite_grid_4xy        0x5C55-0x5CD3  exact
// ---------------------------------------------------------------------------
void func_01_5c55(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
static void write_sprite_grid_4xy(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5C55: L_5C55: {
        // LD E,A
        GBRT_COUNT_NATIVE(326);
        ctx->e = ctx->a;
        ctx->pc = 0x5C56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C56: L_5C56: {
        // SUB A
        GBRT_COUNT_NATIVE(326);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5C57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C57: L_5C57: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(326);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x5C59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C59: L_5C59: {
        // DEC E
        GBRT_COUNT_NATIVE(326);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x5C5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5A: L_5C5A: {
        // JP NZ,0x5C57
        GBRT_COUNT_NATIVE(326);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C57, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[326] && gb_rom_bank_of(ctx, 0x5C57) == 0x01) goto L_5C57;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C5D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5D: L_5C5D: {
        // ADD A,L
        GBRT_COUNT_NATIVE(326);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5C5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5E: L_5C5E: {
        // LD E,A
        GBRT_COUNT_NATIVE(326);
        ctx->e = ctx->a;
        ctx->pc = 0x5C5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5F: L_5C5F: {
        // LD A,H
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->h;
        ctx->pc = 0x5C60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C60: L_5C60: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(326);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5C62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C62: L_5C62: {
        // LD D,A
        GBRT_COUNT_NATIVE(326);
        ctx->d = ctx->a;
        ctx->pc = 0x5C63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C63: L_5C63: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5C65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C65: L_5C65: {
        // LD H,A
        GBRT_COUNT_NATIVE(326);
        ctx->h = ctx->a;
        ctx->pc = 0x5C66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C66: L_5C66: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5C68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C68: L_5C68: {
        // LD L,A
        GBRT_COUNT_NATIVE(326);
        ctx->l = ctx->a;
        ctx->pc = 0x5C69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C69: L_5C69: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5C6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6B: L_5C6B: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(326);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6D: L_5C6D: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5C6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6F: L_5C6F: {
        // LD B,A
        GBRT_COUNT_NATIVE(326);
        ctx->b = ctx->a;
        ctx->pc = 0x5C70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C70: L_5C70: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5C72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C72: L_5C72: {
        // LD C,A
        GBRT_COUNT_NATIVE(326);
        ctx->c = ctx->a;
        ctx->pc = 0x5C73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C73: L_5C73: {
        // LD A,L
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->l;
        ctx->pc = 0x5C74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C74: L_5C74: {
        // CP 0x90
        GBRT_COUNT_NATIVE(326);
        gb_cp8(ctx, 0x90);
        ctx->pc = 0x5C76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C76: L_5C76: {
        // JR Z,3
        GBRT_COUNT_NATIVE(326);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C7B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[326] && gb_rom_bank_of(ctx, 0x5C7B) == 0x01) goto L_5C7B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C78, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C78: L_5C78: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(326);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C7B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7B: L_5C7B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7C: L_5C7C: {
        // OR A
        GBRT_COUNT_NATIVE(326);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5C7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7D: L_5C7D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(326);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C88, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[326] && gb_rom_bank_of(ctx, 0x5C88) == 0x01) goto L_5C88;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C7F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7F: L_5C7F: {
        // LD A,C
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->c;
        ctx->pc = 0x5C80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C80: L_5C80: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C81: L_5C81: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5C82;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C82: L_5C82: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C83: L_5C83: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C84: L_5C84: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C85: L_5C85: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5C87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C87: L_5C87: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C88: L_5C88: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5C89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C89: L_5C89: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(326);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5C8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8B: L_5C8B: {
        // LD B,A
        GBRT_COUNT_NATIVE(326);
        ctx->b = ctx->a;
        ctx->pc = 0x5C8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8C: L_5C8C: {
        // DEC DE
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5C8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8D: L_5C8D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8E: L_5C8E: {
        // OR A
        GBRT_COUNT_NATIVE(326);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5C8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8F: L_5C8F: {
        // JR Z,9
        GBRT_COUNT_NATIVE(326);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C9A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[326] && gb_rom_bank_of(ctx, 0x5C9A) == 0x01) goto L_5C9A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C91, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C91: L_5C91: {
        // LD A,C
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->c;
        ctx->pc = 0x5C92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C92: L_5C92: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C93: L_5C93: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5C94;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C94: L_5C94: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C95: L_5C95: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C96: L_5C96: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C97: L_5C97: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5C99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C99: L_5C99: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5C9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9A: L_5C9A: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5C9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9B: L_5C9B: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(326);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5C9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9D: L_5C9D: {
        // LD B,A
        GBRT_COUNT_NATIVE(326);
        ctx->b = ctx->a;
        ctx->pc = 0x5C9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9E: L_5C9E: {
        // DEC DE
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5C9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C9F: L_5C9F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5CA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA0: L_5CA0: {
        // OR A
        GBRT_COUNT_NATIVE(326);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5CA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA1: L_5CA1: {
        // JR Z,9
        GBRT_COUNT_NATIVE(326);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CAC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[326] && gb_rom_bank_of(ctx, 0x5CAC) == 0x01) goto L_5CAC;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CA3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA3: L_5CA3: {
        // LD A,C
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->c;
        ctx->pc = 0x5CA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA4: L_5CA4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA5: L_5CA5: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5CA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA6: L_5CA6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA7: L_5CA7: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5CA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA8: L_5CA8: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA9: L_5CA9: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5CAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAB: L_5CAB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAC: L_5CAC: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5CAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAD: L_5CAD: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(326);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5CAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAF: L_5CAF: {
        // LD B,A
        GBRT_COUNT_NATIVE(326);
        ctx->b = ctx->a;
        ctx->pc = 0x5CB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB0: L_5CB0: {
        // DEC DE
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB1: L_5CB1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5CB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB2: L_5CB2: {
        // OR A
        GBRT_COUNT_NATIVE(326);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5CB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB3: L_5CB3: {
        // JR Z,9
        GBRT_COUNT_NATIVE(326);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CBE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[326] && gb_rom_bank_of(ctx, 0x5CBE) == 0x01) goto L_5CBE;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB5: L_5CB5: {
        // LD A,C
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->c;
        ctx->pc = 0x5CB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB6: L_5CB6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB7: L_5CB7: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5CB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB8: L_5CB8: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB9: L_5CB9: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(326);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5CBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBA: L_5CBA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBB: L_5CBB: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5CBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBD: L_5CBD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBE: L_5CBE: {
        // LD A,B
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->b;
        ctx->pc = 0x5CBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBF: L_5CBF: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(326);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5CC1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC1: L_5CC1: {
        // LD B,A
        GBRT_COUNT_NATIVE(326);
        ctx->b = ctx->a;
        ctx->pc = 0x5CC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC2: L_5CC2: {
        // DEC DE
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5CC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC3: L_5CC3: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5CC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC5: L_5CC5: {
        // LD B,A
        GBRT_COUNT_NATIVE(326);
        ctx->b = ctx->a;
        ctx->pc = 0x5CC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC6: L_5CC6: {
        // LD A,C
        GBRT_COUNT_NATIVE(326);
        ctx->a = ctx->c;
        ctx->pc = 0x5CC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC7: L_5CC7: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(326);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5CC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC9: L_5CC9: {
        // LD C,A
        GBRT_COUNT_NATIVE(326);
        ctx->c = ctx->a;
        ctx->pc = 0x5CCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCA: L_5CCA: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCC: L_5CCC: {
        // DEC A
        GBRT_COUNT_NATIVE(326);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5CCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCD: L_5CCD: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(326);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5CCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCF: L_5CCF: {
        // JR NZ,-94
        GBRT_COUNT_NATIVE(326);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C73, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[326] && gb_rom_bank_of(ctx, 0x5C73) == 0x01) goto L_5C73;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CD1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD1: L_5CD1: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(326);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5c57(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
void func_01_5c73(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
void func_01_5c7b(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
void func_01_5c88(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
void func_01_5c9a(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
void func_01_5cac(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
void func_01_5cbe(gb_context* ctx) { write_sprite_grid_4xy(ctx); }
void func_01_5ccd(gb_context* ctx) { write_sprite_grid_4xy(ctx); }

// ---------------------------------------------------------------------------
// Region write_sprite_grid_5: bank 0x01, 89 instruction(s) in 1 routine(s):
//   write_sprite_grid_5          0x5CE6-0x5D58  exact
// ---------------------------------------------------------------------------
void func_01_5ce6(gb_context* ctx) { write_sprite_grid_5(ctx); }
static void write_sprite_grid_5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5CE6: L_5CE6: {
        // LD A,L
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->l;
        ctx->pc = 0x5CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE7: L_5CE7: {
        // CP 0x8C
        GBRT_COUNT_NATIVE(327);
        gb_cp8(ctx, 0x8C);
        ctx->pc = 0x5CE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE9: L_5CE9: {
        // JR Z,3
        GBRT_COUNT_NATIVE(327);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CEE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[327] && gb_rom_bank_of(ctx, 0x5CEE) == 0x01) goto L_5CEE;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CEB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CEB: L_5CEB: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(327);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5CEE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CEE: L_5CEE: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5CEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CEF: L_5CEF: {
        // OR A
        GBRT_COUNT_NATIVE(327);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5CF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF0: L_5CF0: {
        // JR Z,9
        GBRT_COUNT_NATIVE(327);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CFB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[327] && gb_rom_bank_of(ctx, 0x5CFB) == 0x01) goto L_5CFB;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CF2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF2: L_5CF2: {
        // LD A,C
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->c;
        ctx->pc = 0x5CF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF3: L_5CF3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF4: L_5CF4: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5CF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF5: L_5CF5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF6: L_5CF6: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5CF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF7: L_5CF7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF8: L_5CF8: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5CFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFA: L_5CFA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5CFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFB: L_5CFB: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5CFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFC: L_5CFC: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(327);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5CFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFE: L_5CFE: {
        // LD B,A
        GBRT_COUNT_NATIVE(327);
        ctx->b = ctx->a;
        ctx->pc = 0x5CFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFF: L_5CFF: {
        // INC DE
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5D00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D00: L_5D00: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D01: L_5D01: {
        // OR A
        GBRT_COUNT_NATIVE(327);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5D02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D02: L_5D02: {
        // JR Z,9
        GBRT_COUNT_NATIVE(327);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D0D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[327] && gb_rom_bank_of(ctx, 0x5D0D) == 0x01) goto L_5D0D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D04: L_5D04: {
        // LD A,C
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->c;
        ctx->pc = 0x5D05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D05: L_5D05: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D06: L_5D06: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D07: L_5D07: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D08: L_5D08: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D09: L_5D09: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0A: L_5D0A: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5D0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0C: L_5D0C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0D: L_5D0D: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0E: L_5D0E: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(327);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5D10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D10: L_5D10: {
        // LD B,A
        GBRT_COUNT_NATIVE(327);
        ctx->b = ctx->a;
        ctx->pc = 0x5D11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D11: L_5D11: {
        // INC DE
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5D12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D12: L_5D12: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D13: L_5D13: {
        // OR A
        GBRT_COUNT_NATIVE(327);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5D14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D14: L_5D14: {
        // JR Z,9
        GBRT_COUNT_NATIVE(327);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D1F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[327] && gb_rom_bank_of(ctx, 0x5D1F) == 0x01) goto L_5D1F;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D16, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D16: L_5D16: {
        // LD A,C
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->c;
        ctx->pc = 0x5D17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D17: L_5D17: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D18: L_5D18: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D19: L_5D19: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1A: L_5D1A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1B: L_5D1B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1C: L_5D1C: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5D1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1E: L_5D1E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1F: L_5D1F: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D20: L_5D20: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(327);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5D22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D22: L_5D22: {
        // LD B,A
        GBRT_COUNT_NATIVE(327);
        ctx->b = ctx->a;
        ctx->pc = 0x5D23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D23: L_5D23: {
        // INC DE
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D24: L_5D24: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D25: L_5D25: {
        // OR A
        GBRT_COUNT_NATIVE(327);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5D26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D26: L_5D26: {
        // JR Z,9
        GBRT_COUNT_NATIVE(327);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[327] && gb_rom_bank_of(ctx, 0x5D31) == 0x01) goto L_5D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D28, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D28: L_5D28: {
        // LD A,C
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->c;
        ctx->pc = 0x5D29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D29: L_5D29: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2A: L_5D2A: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2B: L_5D2B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2C: L_5D2C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2D: L_5D2D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2E: L_5D2E: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D30: L_5D30: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D31: L_5D31: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D32: L_5D32: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(327);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5D34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D34: L_5D34: {
        // LD B,A
        GBRT_COUNT_NATIVE(327);
        ctx->b = ctx->a;
        ctx->pc = 0x5D35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D35: L_5D35: {
        // INC DE
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5D36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D36: L_5D36: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D37: L_5D37: {
        // OR A
        GBRT_COUNT_NATIVE(327);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5D38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D38: L_5D38: {
        // JR Z,9
        GBRT_COUNT_NATIVE(327);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D43, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[327] && gb_rom_bank_of(ctx, 0x5D43) == 0x01) goto L_5D43;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D3A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3A: L_5D3A: {
        // LD A,C
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->c;
        ctx->pc = 0x5D3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3B: L_5D3B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3C: L_5D3C: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3D: L_5D3D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3E: L_5D3E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(327);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3F: L_5D3F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D40: L_5D40: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D42: L_5D42: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D43: L_5D43: {
        // LD A,B
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->b;
        ctx->pc = 0x5D44;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D44: L_5D44: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(327);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5D46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D46: L_5D46: {
        // LD B,A
        GBRT_COUNT_NATIVE(327);
        ctx->b = ctx->a;
        ctx->pc = 0x5D47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D47: L_5D47: {
        // INC DE
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5D48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D48: L_5D48: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5D4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4A: L_5D4A: {
        // LD B,A
        GBRT_COUNT_NATIVE(327);
        ctx->b = ctx->a;
        ctx->pc = 0x5D4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4B: L_5D4B: {
        // LD A,C
        GBRT_COUNT_NATIVE(327);
        ctx->a = ctx->c;
        ctx->pc = 0x5D4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4C: L_5D4C: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(327);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5D4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4E: L_5D4E: {
        // LD C,A
        GBRT_COUNT_NATIVE(327);
        ctx->c = ctx->a;
        ctx->pc = 0x5D4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4F: L_5D4F: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5D51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D51: L_5D51: {
        // DEC A
        GBRT_COUNT_NATIVE(327);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5D52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D52: L_5D52: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(327);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5D54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D54: L_5D54: {
        // JR NZ,-112
        GBRT_COUNT_NATIVE(327);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CE6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[327] && gb_rom_bank_of(ctx, 0x5CE6) == 0x01) goto L_5CE6;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D56, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D56: L_5D56: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(327);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5cee(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5cfa(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5cfb(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d0d(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d19(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d1f(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d29(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d31(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d3e(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d43(gb_context* ctx) { write_sprite_grid_5(ctx); }
void func_01_5d54(gb_context* ctx) { write_sprite_grid_5(ctx); }

// ---------------------------------------------------------------------------
// Region write_sprite_grid_5x: bank 0x01, 96 instruction(s) in 1 routine(s):
//   write_sprite_grid_5x         0x5D71-0x5DEB  exact
// ---------------------------------------------------------------------------
void func_01_5d71(gb_context* ctx) { write_sprite_grid_5x(ctx); }
static void write_sprite_grid_5x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5D71: L_5D71: {
        // LD C,A
        GBRT_COUNT_NATIVE(328);
        ctx->c = ctx->a;
        ctx->pc = 0x5D72;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D72: L_5D72: {
        // LD A,L
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->l;
        ctx->pc = 0x5D73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D73: L_5D73: {
        // CP 0x8C
        GBRT_COUNT_NATIVE(328);
        gb_cp8(ctx, 0x8C);
        ctx->pc = 0x5D75;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D75: L_5D75: {
        // JR Z,3
        GBRT_COUNT_NATIVE(328);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D7A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[328] && gb_rom_bank_of(ctx, 0x5D7A) == 0x01) goto L_5D7A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D77, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D77: L_5D77: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(328);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5D7A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7A: L_5D7A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7B: L_5D7B: {
        // OR A
        GBRT_COUNT_NATIVE(328);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7C: L_5D7C: {
        // JR Z,9
        GBRT_COUNT_NATIVE(328);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D87, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[328] && gb_rom_bank_of(ctx, 0x5D87) == 0x01) goto L_5D87;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D7E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7E: L_5D7E: {
        // LD A,C
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->c;
        ctx->pc = 0x5D7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7F: L_5D7F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D80: L_5D80: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5D81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D81: L_5D81: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D82: L_5D82: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D83: L_5D83: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D84: L_5D84: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5D86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D86: L_5D86: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D87: L_5D87: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5D88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D88: L_5D88: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(328);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5D8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8A: L_5D8A: {
        // LD B,A
        GBRT_COUNT_NATIVE(328);
        ctx->b = ctx->a;
        ctx->pc = 0x5D8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8B: L_5D8B: {
        // DEC DE
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5D8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8C: L_5D8C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8D: L_5D8D: {
        // OR A
        GBRT_COUNT_NATIVE(328);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5D8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8E: L_5D8E: {
        // JR Z,9
        GBRT_COUNT_NATIVE(328);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[328] && gb_rom_bank_of(ctx, 0x5D99) == 0x01) goto L_5D99;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D90, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D90: L_5D90: {
        // LD A,C
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->c;
        ctx->pc = 0x5D91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D91: L_5D91: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D92: L_5D92: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5D93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D93: L_5D93: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D94: L_5D94: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D95: L_5D95: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D96: L_5D96: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5D98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D98: L_5D98: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5D99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D99: L_5D99: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5D9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9A: L_5D9A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(328);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5D9C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9C: L_5D9C: {
        // LD B,A
        GBRT_COUNT_NATIVE(328);
        ctx->b = ctx->a;
        ctx->pc = 0x5D9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9D: L_5D9D: {
        // DEC DE
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5D9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9E: L_5D9E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5D9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9F: L_5D9F: {
        // OR A
        GBRT_COUNT_NATIVE(328);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5DA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA0: L_5DA0: {
        // JR Z,9
        GBRT_COUNT_NATIVE(328);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DAB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[328] && gb_rom_bank_of(ctx, 0x5DAB) == 0x01) goto L_5DAB;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DA2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA2: L_5DA2: {
        // LD A,C
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->c;
        ctx->pc = 0x5DA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA3: L_5DA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA4: L_5DA4: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5DA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA5: L_5DA5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA6: L_5DA6: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA7: L_5DA7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA8: L_5DA8: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5DAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAA: L_5DAA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAB: L_5DAB: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5DAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAC: L_5DAC: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(328);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5DAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAE: L_5DAE: {
        // LD B,A
        GBRT_COUNT_NATIVE(328);
        ctx->b = ctx->a;
        ctx->pc = 0x5DAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAF: L_5DAF: {
        // DEC DE
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB0: L_5DB0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB1: L_5DB1: {
        // OR A
        GBRT_COUNT_NATIVE(328);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5DB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB2: L_5DB2: {
        // JR Z,9
        GBRT_COUNT_NATIVE(328);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DBD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[328] && gb_rom_bank_of(ctx, 0x5DBD) == 0x01) goto L_5DBD;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DB4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB4: L_5DB4: {
        // LD A,C
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->c;
        ctx->pc = 0x5DB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB5: L_5DB5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB6: L_5DB6: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5DB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB7: L_5DB7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB8: L_5DB8: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB9: L_5DB9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBA: L_5DBA: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5DBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBC: L_5DBC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBD: L_5DBD: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5DBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBE: L_5DBE: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(328);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5DC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC0: L_5DC0: {
        // LD B,A
        GBRT_COUNT_NATIVE(328);
        ctx->b = ctx->a;
        ctx->pc = 0x5DC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC1: L_5DC1: {
        // DEC DE
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5DC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC2: L_5DC2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC3: L_5DC3: {
        // OR A
        GBRT_COUNT_NATIVE(328);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5DC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC4: L_5DC4: {
        // JR Z,9
        GBRT_COUNT_NATIVE(328);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DCF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[328] && gb_rom_bank_of(ctx, 0x5DCF) == 0x01) goto L_5DCF;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DC6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC6: L_5DC6: {
        // LD A,C
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->c;
        ctx->pc = 0x5DC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC7: L_5DC7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC8: L_5DC8: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5DC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC9: L_5DC9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCA: L_5DCA: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(328);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCB: L_5DCB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCC: L_5DCC: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5DCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCE: L_5DCE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5DCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCF: L_5DCF: {
        // LD A,B
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->b;
        ctx->pc = 0x5DD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD0: L_5DD0: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(328);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5DD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD2: L_5DD2: {
        // LD B,A
        GBRT_COUNT_NATIVE(328);
        ctx->b = ctx->a;
        ctx->pc = 0x5DD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD3: L_5DD3: {
        // DEC DE
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5DD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD4: L_5DD4: {
        // LD A,E
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->e;
        ctx->pc = 0x5DD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD5: L_5DD5: {
        // ADD A,0x0A
        GBRT_COUNT_NATIVE(328);
        gb_add8(ctx, 0x0A);
        ctx->pc = 0x5DD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD7: L_5DD7: {
        // LD E,A
        GBRT_COUNT_NATIVE(328);
        ctx->e = ctx->a;
        ctx->pc = 0x5DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD8: L_5DD8: {
        // ADC A,D
        GBRT_COUNT_NATIVE(328);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x5DD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD9: L_5DD9: {
        // SUB E
        GBRT_COUNT_NATIVE(328);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5DDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDA: L_5DDA: {
        // LD D,A
        GBRT_COUNT_NATIVE(328);
        ctx->d = ctx->a;
        ctx->pc = 0x5DDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDB: L_5DDB: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDD: L_5DDD: {
        // LD B,A
        GBRT_COUNT_NATIVE(328);
        ctx->b = ctx->a;
        ctx->pc = 0x5DDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDE: L_5DDE: {
        // LD A,C
        GBRT_COUNT_NATIVE(328);
        ctx->a = ctx->c;
        ctx->pc = 0x5DDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDF: L_5DDF: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(328);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5DE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE1: L_5DE1: {
        // LD C,A
        GBRT_COUNT_NATIVE(328);
        ctx->c = ctx->a;
        ctx->pc = 0x5DE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE2: L_5DE2: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5DE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE4: L_5DE4: {
        // DEC A
        GBRT_COUNT_NATIVE(328);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5DE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE5: L_5DE5: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(328);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5DE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE7: L_5DE7: {
        // JR NZ,-119
        GBRT_COUNT_NATIVE(328);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5D72, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[328] && gb_rom_bank_of(ctx, 0x5D72) == 0x01) goto L_5D72;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DE9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE9: L_5DE9: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(328);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5d72(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5d7a(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5d87(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5d99(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5dab(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5dbd(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5dca(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5dcf(gb_context* ctx) { write_sprite_grid_5x(ctx); }
void func_01_5dd5(gb_context* ctx) { write_sprite_grid_5x(ctx); }

// ---------------------------------------------------------------------------
// Region write_sprite_grid_5y: bank 0x01, 117 instruction(s) in 1 routine(s):
//   write_sprite_grid_5y         0x5DEC-0x5E87  exact
// ---------------------------------------------------------------------------
void func_01_5dec(gb_context* ctx) { write_sprite_grid_5y(ctx); }
static void write_sprite_grid_5y(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5DEC: L_5DEC: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5DEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEE: L_5DEE: {
        // DEC A
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5DEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEF: L_5DEF: {
        // LD E,A
        GBRT_COUNT_NATIVE(329);
        ctx->e = ctx->a;
        ctx->pc = 0x5DF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF0: L_5DF0: {
        // SUB A
        GBRT_COUNT_NATIVE(329);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x5DF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF1: L_5DF1: {
        // ADD A,0x05
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, 0x05);
        ctx->pc = 0x5DF3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF3: L_5DF3: {
        // DEC E
        GBRT_COUNT_NATIVE(329);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x5DF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF4: L_5DF4: {
        // JP NZ,0x5DF1
        GBRT_COUNT_NATIVE(329);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5DF1, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5DF1) == 0x01) goto L_5DF1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5DF7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF7: L_5DF7: {
        // ADD A,L
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5DF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF8: L_5DF8: {
        // LD E,A
        GBRT_COUNT_NATIVE(329);
        ctx->e = ctx->a;
        ctx->pc = 0x5DF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF9: L_5DF9: {
        // LD A,H
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->h;
        ctx->pc = 0x5DFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFA: L_5DFA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(329);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5DFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFC: L_5DFC: {
        // LD D,A
        GBRT_COUNT_NATIVE(329);
        ctx->d = ctx->a;
        ctx->pc = 0x5DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFD: L_5DFD: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFF: L_5DFF: {
        // LD H,A
        GBRT_COUNT_NATIVE(329);
        ctx->h = ctx->a;
        ctx->pc = 0x5E00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E00: L_5E00: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5E02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E02: L_5E02: {
        // LD L,A
        GBRT_COUNT_NATIVE(329);
        ctx->l = ctx->a;
        ctx->pc = 0x5E03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E03: L_5E03: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5E05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E05: L_5E05: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(329);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5E07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E07: L_5E07: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5E09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E09: L_5E09: {
        // LD B,A
        GBRT_COUNT_NATIVE(329);
        ctx->b = ctx->a;
        ctx->pc = 0x5E0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0A: L_5E0A: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5E0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0C: L_5E0C: {
        // LD C,A
        GBRT_COUNT_NATIVE(329);
        ctx->c = ctx->a;
        ctx->pc = 0x5E0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0D: L_5E0D: {
        // LD A,L
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->l;
        ctx->pc = 0x5E0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0E: L_5E0E: {
        // CP 0x8C
        GBRT_COUNT_NATIVE(329);
        gb_cp8(ctx, 0x8C);
        ctx->pc = 0x5E10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E10: L_5E10: {
        // JR Z,3
        GBRT_COUNT_NATIVE(329);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E15, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5E15) == 0x01) goto L_5E15;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E12, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E12: L_5E12: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(329);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E15, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E15: L_5E15: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E16: L_5E16: {
        // OR A
        GBRT_COUNT_NATIVE(329);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5E17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E17: L_5E17: {
        // JR Z,9
        GBRT_COUNT_NATIVE(329);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5E22) == 0x01) goto L_5E22;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E19: L_5E19: {
        // LD A,C
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->c;
        ctx->pc = 0x5E1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1A: L_5E1A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1B: L_5E1B: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1C: L_5E1C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1D: L_5E1D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1E: L_5E1E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1F: L_5E1F: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E21: L_5E21: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E22: L_5E22: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E23: L_5E23: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5E25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E25: L_5E25: {
        // LD B,A
        GBRT_COUNT_NATIVE(329);
        ctx->b = ctx->a;
        ctx->pc = 0x5E26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E26: L_5E26: {
        // INC DE
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E27: L_5E27: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E28: L_5E28: {
        // OR A
        GBRT_COUNT_NATIVE(329);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5E29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E29: L_5E29: {
        // JR Z,9
        GBRT_COUNT_NATIVE(329);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E34, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5E34) == 0x01) goto L_5E34;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E2B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2B: L_5E2B: {
        // LD A,C
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->c;
        ctx->pc = 0x5E2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2C: L_5E2C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2D: L_5E2D: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2E: L_5E2E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2F: L_5E2F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E30: L_5E30: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E31: L_5E31: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5E33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E33: L_5E33: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E34: L_5E34: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E35: L_5E35: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5E37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E37: L_5E37: {
        // LD B,A
        GBRT_COUNT_NATIVE(329);
        ctx->b = ctx->a;
        ctx->pc = 0x5E38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E38: L_5E38: {
        // INC DE
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E39: L_5E39: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3A: L_5E3A: {
        // OR A
        GBRT_COUNT_NATIVE(329);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5E3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3B: L_5E3B: {
        // JR Z,9
        GBRT_COUNT_NATIVE(329);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E46, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5E46) == 0x01) goto L_5E46;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E3D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3D: L_5E3D: {
        // LD A,C
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->c;
        ctx->pc = 0x5E3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3E: L_5E3E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3F: L_5E3F: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E40: L_5E40: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E41: L_5E41: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E42: L_5E42: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E43: L_5E43: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5E45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E45: L_5E45: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E46: L_5E46: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E47: L_5E47: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E49: L_5E49: {
        // LD B,A
        GBRT_COUNT_NATIVE(329);
        ctx->b = ctx->a;
        ctx->pc = 0x5E4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4A: L_5E4A: {
        // INC DE
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4B: L_5E4B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4C: L_5E4C: {
        // OR A
        GBRT_COUNT_NATIVE(329);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5E4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4D: L_5E4D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(329);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E58, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5E58) == 0x01) goto L_5E58;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4F: L_5E4F: {
        // LD A,C
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->c;
        ctx->pc = 0x5E50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E50: L_5E50: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E51: L_5E51: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E52: L_5E52: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E53: L_5E53: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E54: L_5E54: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E55: L_5E55: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5E57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E57: L_5E57: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E58: L_5E58: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E59: L_5E59: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5E5B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5B: L_5E5B: {
        // LD B,A
        GBRT_COUNT_NATIVE(329);
        ctx->b = ctx->a;
        ctx->pc = 0x5E5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5C: L_5E5C: {
        // INC DE
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5D: L_5E5D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5E: L_5E5E: {
        // OR A
        GBRT_COUNT_NATIVE(329);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5E5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5F: L_5E5F: {
        // JR Z,9
        GBRT_COUNT_NATIVE(329);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E6A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5E6A) == 0x01) goto L_5E6A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E61, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E61: L_5E61: {
        // LD A,C
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->c;
        ctx->pc = 0x5E62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E62: L_5E62: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E63: L_5E63: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E64: L_5E64: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E65: L_5E65: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(329);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E66: L_5E66: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E67: L_5E67: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5E69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E69: L_5E69: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5E6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6A: L_5E6A: {
        // LD A,B
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->b;
        ctx->pc = 0x5E6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6B: L_5E6B: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5E6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6D: L_5E6D: {
        // LD B,A
        GBRT_COUNT_NATIVE(329);
        ctx->b = ctx->a;
        ctx->pc = 0x5E6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6E: L_5E6E: {
        // INC DE
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5E6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6F: L_5E6F: {
        // LD A,E
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->e;
        ctx->pc = 0x5E70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E70: L_5E70: {
        // SUB 0x0A
        GBRT_COUNT_NATIVE(329);
        gb_sub8(ctx, 0x0A);
        ctx->pc = 0x5E72;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E72: L_5E72: {
        // LD E,A
        GBRT_COUNT_NATIVE(329);
        ctx->e = ctx->a;
        ctx->pc = 0x5E73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E73: L_5E73: {
        // LD A,D
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->d;
        ctx->pc = 0x5E74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E74: L_5E74: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(329);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5E76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E76: L_5E76: {
        // LD D,A
        GBRT_COUNT_NATIVE(329);
        ctx->d = ctx->a;
        ctx->pc = 0x5E77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E77: L_5E77: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5E79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E79: L_5E79: {
        // LD B,A
        GBRT_COUNT_NATIVE(329);
        ctx->b = ctx->a;
        ctx->pc = 0x5E7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7A: L_5E7A: {
        // LD A,C
        GBRT_COUNT_NATIVE(329);
        ctx->a = ctx->c;
        ctx->pc = 0x5E7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7B: L_5E7B: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(329);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5E7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7D: L_5E7D: {
        // LD C,A
        GBRT_COUNT_NATIVE(329);
        ctx->c = ctx->a;
        ctx->pc = 0x5E7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7E: L_5E7E: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5E80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E80: L_5E80: {
        // DEC A
        GBRT_COUNT_NATIVE(329);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5E81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E81: L_5E81: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(329);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5E83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E83: L_5E83: {
        // JR NZ,-120
        GBRT_COUNT_NATIVE(329);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E0D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[329] && gb_rom_bank_of(ctx, 0x5E0D) == 0x01) goto L_5E0D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E85, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E85: L_5E85: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(329);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5df1(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e0d(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e15(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e21(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e22(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e23(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e28(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e34(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e3e(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e46(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e4d(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e52(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e58(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e62(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e67(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e6a(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e73(gb_context* ctx) { write_sprite_grid_5y(ctx); }
void func_01_5e7a(gb_context* ctx) { write_sprite_grid_5y(ctx); }

// ---------------------------------------------------------------------------
// Region write_sprite_grid_5xy: bank 0x01, 107 instruction(s) in 1 routine(s):
//   write_sprite_grid_5xy        0x5E94-0x5F22  exact
// ---------------------------------------------------------------------------
void func_01_5e94(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
static void write_sprite_grid_5xy(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E94: L_5E94: {
        // ADD A,0x05
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, 0x05);
        ctx->pc = 0x5E96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E96: L_5E96: {
        // DEC E
        GBRT_COUNT_NATIVE(330);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x5E97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E97: L_5E97: {
        // JP NZ,0x5E94
        GBRT_COUNT_NATIVE(330);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E94, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5E94) == 0x01) goto L_5E94;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E9A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9A: L_5E9A: {
        // ADD A,L
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5E9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9B: L_5E9B: {
        // LD E,A
        GBRT_COUNT_NATIVE(330);
        ctx->e = ctx->a;
        ctx->pc = 0x5E9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9C: L_5E9C: {
        // LD A,H
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->h;
        ctx->pc = 0x5E9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9D: L_5E9D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(330);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5E9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9F: L_5E9F: {
        // LD D,A
        GBRT_COUNT_NATIVE(330);
        ctx->d = ctx->a;
        ctx->pc = 0x5EA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA0: L_5EA0: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5EA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA2: L_5EA2: {
        // LD H,A
        GBRT_COUNT_NATIVE(330);
        ctx->h = ctx->a;
        ctx->pc = 0x5EA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA3: L_5EA3: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5EA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA5: L_5EA5: {
        // LD L,A
        GBRT_COUNT_NATIVE(330);
        ctx->l = ctx->a;
        ctx->pc = 0x5EA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA6: L_5EA6: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5EA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA8: L_5EA8: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(330);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5EAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAA: L_5EAA: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5EAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAC: L_5EAC: {
        // LD B,A
        GBRT_COUNT_NATIVE(330);
        ctx->b = ctx->a;
        ctx->pc = 0x5EAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAD: L_5EAD: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5EAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAF: L_5EAF: {
        // LD C,A
        GBRT_COUNT_NATIVE(330);
        ctx->c = ctx->a;
        ctx->pc = 0x5EB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB0: L_5EB0: {
        // LD A,L
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->l;
        ctx->pc = 0x5EB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB1: L_5EB1: {
        // CP 0x8C
        GBRT_COUNT_NATIVE(330);
        gb_cp8(ctx, 0x8C);
        ctx->pc = 0x5EB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB3: L_5EB3: {
        // JR Z,3
        GBRT_COUNT_NATIVE(330);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EB8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5EB8) == 0x01) goto L_5EB8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB5: L_5EB5: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(330);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5EB8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB8: L_5EB8: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB9: L_5EB9: {
        // OR A
        GBRT_COUNT_NATIVE(330);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5EBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBA: L_5EBA: {
        // JR Z,9
        GBRT_COUNT_NATIVE(330);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EC5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5EC5) == 0x01) goto L_5EC5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EBC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBC: L_5EBC: {
        // LD A,C
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->c;
        ctx->pc = 0x5EBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBD: L_5EBD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBE: L_5EBE: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5EBF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBF: L_5EBF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC0: L_5EC0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC1: L_5EC1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC2: L_5EC2: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5EC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC4: L_5EC4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC5: L_5EC5: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC6: L_5EC6: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5EC8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC8: L_5EC8: {
        // LD B,A
        GBRT_COUNT_NATIVE(330);
        ctx->b = ctx->a;
        ctx->pc = 0x5EC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC9: L_5EC9: {
        // DEC DE
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECA: L_5ECA: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ECB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECB: L_5ECB: {
        // OR A
        GBRT_COUNT_NATIVE(330);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5ECC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECC: L_5ECC: {
        // JR Z,9
        GBRT_COUNT_NATIVE(330);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ED7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5ED7) == 0x01) goto L_5ED7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ECE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECE: L_5ECE: {
        // LD A,C
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->c;
        ctx->pc = 0x5ECF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECF: L_5ECF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5ED0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED0: L_5ED0: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5ED1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED1: L_5ED1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5ED2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED2: L_5ED2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5ED3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED3: L_5ED3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5ED4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED4: L_5ED4: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5ED6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED6: L_5ED6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5ED7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED7: L_5ED7: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5ED8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED8: L_5ED8: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5EDA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDA: L_5EDA: {
        // LD B,A
        GBRT_COUNT_NATIVE(330);
        ctx->b = ctx->a;
        ctx->pc = 0x5EDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDB: L_5EDB: {
        // DEC DE
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5EDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDC: L_5EDC: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDD: L_5EDD: {
        // OR A
        GBRT_COUNT_NATIVE(330);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5EDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDE: L_5EDE: {
        // JR Z,9
        GBRT_COUNT_NATIVE(330);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EE9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5EE9) == 0x01) goto L_5EE9;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EE0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE0: L_5EE0: {
        // LD A,C
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->c;
        ctx->pc = 0x5EE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE1: L_5EE1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE2: L_5EE2: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5EE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE3: L_5EE3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE4: L_5EE4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE5: L_5EE5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE6: L_5EE6: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5EE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE8: L_5EE8: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE9: L_5EE9: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5EEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEA: L_5EEA: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5EEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEC: L_5EEC: {
        // LD B,A
        GBRT_COUNT_NATIVE(330);
        ctx->b = ctx->a;
        ctx->pc = 0x5EED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EED: L_5EED: {
        // DEC DE
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5EEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEE: L_5EEE: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEF: L_5EEF: {
        // OR A
        GBRT_COUNT_NATIVE(330);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5EF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF0: L_5EF0: {
        // JR Z,9
        GBRT_COUNT_NATIVE(330);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EFB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5EFB) == 0x01) goto L_5EFB;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EF2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF2: L_5EF2: {
        // LD A,C
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->c;
        ctx->pc = 0x5EF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF3: L_5EF3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF4: L_5EF4: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5EF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF5: L_5EF5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF6: L_5EF6: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5EF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF7: L_5EF7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF8: L_5EF8: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5EFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFA: L_5EFA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5EFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFB: L_5EFB: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5EFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFC: L_5EFC: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5EFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFE: L_5EFE: {
        // LD B,A
        GBRT_COUNT_NATIVE(330);
        ctx->b = ctx->a;
        ctx->pc = 0x5EFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFF: L_5EFF: {
        // DEC DE
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F00: L_5F00: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F01: L_5F01: {
        // OR A
        GBRT_COUNT_NATIVE(330);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x5F02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F02: L_5F02: {
        // JR Z,9
        GBRT_COUNT_NATIVE(330);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F0D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5F0D) == 0x01) goto L_5F0D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F04: L_5F04: {
        // LD A,C
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->c;
        ctx->pc = 0x5F05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F05: L_5F05: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F06: L_5F06: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5F07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F07: L_5F07: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F08: L_5F08: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(330);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5F09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F09: L_5F09: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0A: L_5F0A: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5F0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0C: L_5F0C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5F0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0D: L_5F0D: {
        // LD A,B
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->b;
        ctx->pc = 0x5F0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0E: L_5F0E: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5F10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F10: L_5F10: {
        // LD B,A
        GBRT_COUNT_NATIVE(330);
        ctx->b = ctx->a;
        ctx->pc = 0x5F11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F11: L_5F11: {
        // DEC DE
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5F12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F12: L_5F12: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F14: L_5F14: {
        // LD B,A
        GBRT_COUNT_NATIVE(330);
        ctx->b = ctx->a;
        ctx->pc = 0x5F15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F15: L_5F15: {
        // LD A,C
        GBRT_COUNT_NATIVE(330);
        ctx->a = ctx->c;
        ctx->pc = 0x5F16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F16: L_5F16: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(330);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5F18;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F18: L_5F18: {
        // LD C,A
        GBRT_COUNT_NATIVE(330);
        ctx->c = ctx->a;
        ctx->pc = 0x5F19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F19: L_5F19: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5F1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1B: L_5F1B: {
        // DEC A
        GBRT_COUNT_NATIVE(330);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5F1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1C: L_5F1C: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(330);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5F1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1E: L_5F1E: {
        // JR NZ,-112
        GBRT_COUNT_NATIVE(330);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EB0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[330] && gb_rom_bank_of(ctx, 0x5EB0) == 0x01) goto L_5EB0;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F20, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F20: L_5F20: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(330);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5eb0(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5eb8(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5ec5(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5ed7(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5ee9(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5eea(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5efa(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5efb(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f00(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f01(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f02(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f04(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f06(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f08(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f0a(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f0d(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f10(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f11(gb_context* ctx) { write_sprite_grid_5xy(ctx); }
void func_01_5f20(gb_context* ctx) { write_sprite_grid_5xy(ctx); }

// ---------------------------------------------------------------------------
// Region surface_speed_class: bank 0x01, 27 instruction(s) in 1 routine(s):
//   surface_speed_class          0x65A4-0x65D3  reconstructed
// ---------------------------------------------------------------------------
void func_01_65a4(gb_context* ctx) { surface_speed_class(ctx); }
static void surface_speed_class(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x65A4: L_65A4: {
        // LDH A,(0xFFD1)
        GBRT_COUNT_NATIVE(331);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD1, 12);
        ctx->pc = 0x65A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A6: L_65A6: {
        // AND A
        GBRT_COUNT_NATIVE(331);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x65A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A7: L_65A7: {
        // JR Z,21
        GBRT_COUNT_NATIVE(331);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65BE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[331] && gb_rom_bank_of(ctx, 0x65BE) == 0x01) goto L_65BE;
            return;
        }
        gbrt_timed_jump(ctx, 0x65A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A9: L_65A9: {
        // CP 0x03
        GBRT_COUNT_NATIVE(331);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x65AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AB: L_65AB: {
        // JR Z,19
        GBRT_COUNT_NATIVE(331);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65C0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[331] && gb_rom_bank_of(ctx, 0x65C0) == 0x01) goto L_65C0;
            return;
        }
        gbrt_timed_jump(ctx, 0x65AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AD: L_65AD: {
        // CP 0x04
        GBRT_COUNT_NATIVE(331);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x65AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AF: L_65AF: {
        // JR Z,23
        GBRT_COUNT_NATIVE(331);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65C8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[331] && gb_rom_bank_of(ctx, 0x65C8) == 0x01) goto L_65C8;
            return;
        }
        gbrt_timed_jump(ctx, 0x65B1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B1: L_65B1: {
        // CP 0x05
        GBRT_COUNT_NATIVE(331);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x65B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B3: L_65B3: {
        // JR Z,6
        GBRT_COUNT_NATIVE(331);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65BB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[331] && gb_rom_bank_of(ctx, 0x65BB) == 0x01) goto L_65BB;
            return;
        }
        gbrt_timed_jump(ctx, 0x65B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B5: L_65B5: {
        // CP 0x06
        GBRT_COUNT_NATIVE(331);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x65B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B7: L_65B7: {
        // JR Z,2
        GBRT_COUNT_NATIVE(331);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65BB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[331] && gb_rom_bank_of(ctx, 0x65BB) == 0x01) goto L_65BB;
            return;
        }
        gbrt_timed_jump(ctx, 0x65B9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B9: L_65B9: {
        // JR 3
        GBRT_COUNT_NATIVE(331);
        gbrt_timed_jump(ctx, 0x65BE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[331] && gb_rom_bank_of(ctx, 0x65BE) == 0x01) goto L_65BE;
        return;
    }
    case 0x65BB: L_65BB: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(331);
        ctx->a = 0x03;
        ctx->pc = 0x65BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BD: L_65BD: {
        // RET
        GBRT_COUNT_NATIVE(331);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x65BE: L_65BE: {
        // XOR A
        GBRT_COUNT_NATIVE(331);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x65BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BF: L_65BF: {
        // RET
        GBRT_COUNT_NATIVE(331);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x65C0: L_65C0: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(331);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x65C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C2: L_65C2: {
        // BIT 4,A
        GBRT_COUNT_NATIVE(331);
        gb_bit(ctx, 4, ctx->a);
        ctx->pc = 0x65C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C4: L_65C4: {
        // JR Z,11
        GBRT_COUNT_NATIVE(331);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[331] && gb_rom_bank_of(ctx, 0x65D1) == 0x01) goto L_65D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x65C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C6: L_65C6: {
        // JR 6
        GBRT_COUNT_NATIVE(331);
        gbrt_timed_jump(ctx, 0x65CE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[331] && gb_rom_bank_of(ctx, 0x65CE) == 0x01) goto L_65CE;
        return;
    }
    case 0x65C8: L_65C8: {
        // LDH A,(0xFFD4)
        GBRT_COUNT_NATIVE(331);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD4, 12);
        ctx->pc = 0x65CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CA: L_65CA: {
        // BIT 5,A
        GBRT_COUNT_NATIVE(331);
        gb_bit(ctx, 5, ctx->a);
        ctx->pc = 0x65CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CC: L_65CC: {
        // JR Z,3
        GBRT_COUNT_NATIVE(331);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[331] && gb_rom_bank_of(ctx, 0x65D1) == 0x01) goto L_65D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x65CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CE: L_65CE: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(331);
        ctx->a = 0x01;
        ctx->pc = 0x65D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D0: L_65D0: {
        // RET
        GBRT_COUNT_NATIVE(331);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x65D1: L_65D1: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(331);
        ctx->a = 0x02;
        ctx->pc = 0x65D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D3: L_65D3: {
        // RET
        GBRT_COUNT_NATIVE(331);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_65bb(gb_context* ctx) { surface_speed_class(ctx); }
void func_01_65be(gb_context* ctx) { surface_speed_class(ctx); }
void func_01_65c0(gb_context* ctx) { surface_speed_class(ctx); }
void func_01_65c2(gb_context* ctx) { surface_speed_class(ctx); }
void func_01_65c8(gb_context* ctx) { surface_speed_class(ctx); }
void func_01_65ce(gb_context* ctx) { surface_speed_class(ctx); }
void func_01_65d1(gb_context* ctx) { surface_speed_class(ctx); }

// ---------------------------------------------------------------------------
// Region surface_type_update: bank 0x01, 22 instruction(s) in 1 routine(s):
//   surface_type_update          0x65D4-0x65FA  reconstructed
// ---------------------------------------------------------------------------
void func_01_65d4(gb_context* ctx) { surface_type_update(ctx); }
static void surface_type_update(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x65D4: L_65D4: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(332);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x65D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D6: L_65D6: {
        // AND A
        GBRT_COUNT_NATIVE(332);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x65D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D7: L_65D7: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(332);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[332] && gb_rom_bank_of(ctx, 0x65E8) == 0x01) goto L_65E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x65D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D9: L_65D9: {
        // LDH A,(0xFFDC)
        GBRT_COUNT_NATIVE(332);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDC, 12);
        ctx->pc = 0x65DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65DB: L_65DB: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(332);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x65DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65DD: L_65DD: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(332);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65E8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[332] && gb_rom_bank_of(ctx, 0x65E8) == 0x01) goto L_65E8;
            return;
        }
        gbrt_timed_jump(ctx, 0x65DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65DF: L_65DF: {
        // RST 08H
        GBRT_COUNT_NATIVE(332);
        gbrt_timed_rst(ctx, 0x0008, 0x65E0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x65E3: L_65E3: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(332);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x65E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E4: L_65E4: {
        // CP 0x28
        GBRT_COUNT_NATIVE(332);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x65E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E6: L_65E6: {
        // JR C,4
        GBRT_COUNT_NATIVE(332);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x65EC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[332] && gb_rom_bank_of(ctx, 0x65EC) == 0x01) goto L_65EC;
            return;
        }
        gbrt_timed_jump(ctx, 0x65E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E8: L_65E8: {
        // XOR A
        GBRT_COUNT_NATIVE(332);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x65E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E9: L_65E9: {
        // LDH (0xFFD1),A
        GBRT_COUNT_NATIVE(332);
        gb_timed_fast_write8(ctx, 0xFFD1, ctx->a, 12);
        ctx->pc = 0x65EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65EB: L_65EB: {
        // RET
        GBRT_COUNT_NATIVE(332);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x65EC: L_65EC: {
        // SRL A
        GBRT_COUNT_NATIVE(332);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x65EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65EE: L_65EE: {
        // SRL A
        GBRT_COUNT_NATIVE(332);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x65F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F0: L_65F0: {
        // LD HL,0x65FB
        GBRT_COUNT_NATIVE(332);
        ctx->hl = 0x65FB;
        ctx->pc = 0x65F3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F3: L_65F3: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(332);
        ctx->d = 0x00;
        ctx->pc = 0x65F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F5: L_65F5: {
        // LD E,A
        GBRT_COUNT_NATIVE(332);
        ctx->e = ctx->a;
        ctx->pc = 0x65F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F6: L_65F6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(332);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x65F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F7: L_65F7: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(332);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x65F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F8: L_65F8: {
        // LDH (0xFFD1),A
        GBRT_COUNT_NATIVE(332);
        gb_timed_fast_write8(ctx, 0xFFD1, ctx->a, 12);
        ctx->pc = 0x65FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FA: L_65FA: {
        // RET
        GBRT_COUNT_NATIVE(332);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_65db(gb_context* ctx) { surface_type_update(ctx); }
void func_01_65e8(gb_context* ctx) { surface_type_update(ctx); }
void func_01_65ec(gb_context* ctx) { surface_type_update(ctx); }
void func_01_65f0(gb_context* ctx) { surface_type_update(ctx); }
void func_01_65f5(gb_context* ctx) { surface_type_update(ctx); }
void func_01_65fa(gb_context* ctx) { surface_type_update(ctx); }
