// Translated guest code, unit bank03_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void test_box_cells_in_range(gb_context* ctx);
static void camera_setup_region(gb_context* ctx);
static void bg_block_region(gb_context* ctx);
static void ceiling_bump_check(gb_context* ctx);
static void bank03_state_dispatcher(gb_context* ctx);
static void feet_floor_check(gb_context* ctx);
static void floor_slope_resolution(gb_context* ctx);
static void level_tiles_region(gb_context* ctx);
static void column_offsets_region(gb_context* ctx);
static void player_scene_region(gb_context* ctx);
static void surface_height_at_x(gb_context* ctx);
static void surface_height_at_x_or_solid(gb_context* ctx);
static void surface_height_at_start_x(gb_context* ctx);
static void surface_height_at_column(gb_context* ctx);
static void snap_y_to_surface(gb_context* ctx);
static void steep_step_test(gb_context* ctx);
static void wall_push_region(gb_context* ctx);
void func_03_5b92(gb_context* ctx);
void func_03_5d2b(gb_context* ctx);
void func_03_5e00(gb_context* ctx);
void func_03_5e15(gb_context* ctx);
void func_03_5ea7(gb_context* ctx);
void func_03_6017(gb_context* ctx);
void func_03_608b(gb_context* ctx);
void func_03_60b0(gb_context* ctx);
void func_03_60de(gb_context* ctx);
void func_03_6103(gb_context* ctx);
void func_03_6124(gb_context* ctx);
void func_03_613e(gb_context* ctx);
void func_03_6166(gb_context* ctx);
void func_03_625c(gb_context* ctx);
void func_03_64de(gb_context* ctx);
void func_03_65db(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_14c2(gb_context* ctx);
void func_2f12(gb_context* ctx);
void func_39cd(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region body_cells_setup: bank 0x03, 131 instruction(s) in 1 routine(s):
//   body_cells_setup             0x5D2B-0x5DFF  reconstructed
// ---------------------------------------------------------------------------
void func_03_5d2b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5D2B: L_5D2B: {
        // LDH A,(0xFFE6)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE6, 12);
        ctx->pc = 0x5D2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2D: L_5D2D: {
        // LD C,A
        GBRT_COUNT_NATIVE(686);
        ctx->c = ctx->a;
        ctx->pc = 0x5D2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2E: L_5D2E: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x5D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D30: L_5D30: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5D31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D31: L_5D31: {
        // LD E,A
        GBRT_COUNT_NATIVE(686);
        ctx->e = ctx->a;
        ctx->pc = 0x5D32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D32: L_5D32: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x5D34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D34: L_5D34: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5D35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D35: L_5D35: {
        // LD D,A
        GBRT_COUNT_NATIVE(686);
        ctx->d = ctx->a;
        ctx->pc = 0x5D36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D36: L_5D36: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x14B3, 0x5D39);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x5D39: L_5D39: {
        // LD (0xDF99),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xDF99, ctx->a, 16);
        ctx->pc = 0x5D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3C: L_5D3C: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5D3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3D: L_5D3D: {
        // SUB C
        GBRT_COUNT_NATIVE(686);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5D3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3E: L_5D3E: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5D3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D3F: L_5D3F: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5D40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D40: L_5D40: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(686);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5D42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D42: L_5D42: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5D43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D43: L_5D43: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x14C2, 0x5D46);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[152] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x5D46: L_5D46: {
        // LD (0xDF9D),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xDF9D, ctx->a, 16);
        ctx->pc = 0x5D49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D49: L_5D49: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5D4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4B: L_5D4B: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5D4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4C: L_5D4C: {
        // LD E,A
        GBRT_COUNT_NATIVE(686);
        ctx->e = ctx->a;
        ctx->pc = 0x5D4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4D: L_5D4D: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5D4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D4F: L_5D4F: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5D50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D50: L_5D50: {
        // LD D,A
        GBRT_COUNT_NATIVE(686);
        ctx->d = ctx->a;
        ctx->pc = 0x5D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D51: L_5D51: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x14B3, 0x5D54);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x5D54: L_5D54: {
        // LD (0xDF97),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xDF97, ctx->a, 16);
        ctx->pc = 0x5D57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D57: L_5D57: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5D58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D58: L_5D58: {
        // SUB C
        GBRT_COUNT_NATIVE(686);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5D59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D59: L_5D59: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5D5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5A: L_5D5A: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5D5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5B: L_5D5B: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(686);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5D5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5D: L_5D5D: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5D5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D5E: L_5D5E: {
        // CALL 0x14C2
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x14C2, 0x5D61);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[152] && gb_rom_bank_of(ctx, 0x14C2) == 0x00) return func_14c2(ctx);
        return;
    }
    case 0x5D61: L_5D61: {
        // LD (0xDF95),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xDF95, ctx->a, 16);
        ctx->pc = 0x5D64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D64: L_5D64: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5D66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D66: L_5D66: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5D67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D67: L_5D67: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5D69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D69: L_5D69: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5D6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D6A: L_5D6A: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x5E00, 0x5D6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5D6D: L_5D6D: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x5D70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D70: L_5D70: {
        // LD E,A
        GBRT_COUNT_NATIVE(686);
        ctx->e = ctx->a;
        ctx->pc = 0x5D71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D71: L_5D71: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(686);
        ctx->d = 0x00;
        ctx->pc = 0x5D73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D73: L_5D73: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D74: L_5D74: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(686);
        ctx->de = 0xC835;
        ctx->pc = 0x5D77;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D77: L_5D77: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D78: L_5D78: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5D79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D79: L_5D79: {
        // LDH (0xFFE9),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFE9, ctx->a, 12);
        ctx->pc = 0x5D7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7B: L_5D7B: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7C: L_5D7C: {
        // LDH (0xFFEA),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFEA, ctx->a, 12);
        ctx->pc = 0x5D7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D7E: L_5D7E: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x5D80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D80: L_5D80: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5D81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D81: L_5D81: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x5D83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D83: L_5D83: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5D84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D84: L_5D84: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x5E00, 0x5D87);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5D87: L_5D87: {
        // LD A,(0xDF99)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF99, 16);
        ctx->pc = 0x5D8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8A: L_5D8A: {
        // LD E,A
        GBRT_COUNT_NATIVE(686);
        ctx->e = ctx->a;
        ctx->pc = 0x5D8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8B: L_5D8B: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(686);
        ctx->d = 0x00;
        ctx->pc = 0x5D8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8D: L_5D8D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D8E: L_5D8E: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(686);
        ctx->de = 0xC835;
        ctx->pc = 0x5D91;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D91: L_5D91: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5D92;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D92: L_5D92: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5D93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D93: L_5D93: {
        // LDH (0xFFF3),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFF3, ctx->a, 12);
        ctx->pc = 0x5D95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D95: L_5D95: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5D96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D96: L_5D96: {
        // LDH (0xFFF4),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFF4, ctx->a, 12);
        ctx->pc = 0x5D98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D98: L_5D98: {
        // LDH A,(0xFFE7)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE7, 12);
        ctx->pc = 0x5D9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9A: L_5D9A: {
        // LD C,A
        GBRT_COUNT_NATIVE(686);
        ctx->c = ctx->a;
        ctx->pc = 0x5D9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9B: L_5D9B: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(686);
        ctx->b = 0x00;
        ctx->pc = 0x5D9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9D: L_5D9D: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5D9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D9F: L_5D9F: {
        // SUB C
        GBRT_COUNT_NATIVE(686);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5DA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA0: L_5DA0: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5DA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA1: L_5DA1: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5DA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA3: L_5DA3: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(686);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5DA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA5: L_5DA5: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5DA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DA6: L_5DA6: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x5E00, 0x5DA9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5DA9: L_5DA9: {
        // PUSH HL
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5DAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAA: L_5DAA: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5DAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAC: L_5DAC: {
        // ADD A,C
        GBRT_COUNT_NATIVE(686);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5DAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAD: L_5DAD: {
        // LD L,A
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->a;
        ctx->pc = 0x5DAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DAE: L_5DAE: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB0: L_5DB0: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(686);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5DB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB2: L_5DB2: {
        // LD H,A
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->a;
        ctx->pc = 0x5DB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB3: L_5DB3: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_call(ctx, 0x5E00, 0x5DB6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5DB6: L_5DB6: {
        // PUSH HL
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DB7: L_5DB7: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x5DBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBA: L_5DBA: {
        // LD E,A
        GBRT_COUNT_NATIVE(686);
        ctx->e = ctx->a;
        ctx->pc = 0x5DBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBB: L_5DBB: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(686);
        ctx->d = 0x00;
        ctx->pc = 0x5DBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBD: L_5DBD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DBE: L_5DBE: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(686);
        ctx->de = 0xC835;
        ctx->pc = 0x5DC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC1: L_5DC1: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC2: L_5DC2: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5DC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC3: L_5DC3: {
        // LDH (0xFFEF),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFEF, ctx->a, 12);
        ctx->pc = 0x5DC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC5: L_5DC5: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5DC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC6: L_5DC6: {
        // LDH (0xFFF0),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFF0, ctx->a, 12);
        ctx->pc = 0x5DC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC8: L_5DC8: {
        // POP DE
        GBRT_COUNT_NATIVE(686);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DC9: L_5DC9: {
        // POP HL
        GBRT_COUNT_NATIVE(686);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCA: L_5DCA: {
        // PUSH DE
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCB: L_5DCB: {
        // PUSH HL
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5DCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCC: L_5DCC: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x5DCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DCF: L_5DCF: {
        // LD E,A
        GBRT_COUNT_NATIVE(686);
        ctx->e = ctx->a;
        ctx->pc = 0x5DD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD0: L_5DD0: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(686);
        ctx->d = 0x00;
        ctx->pc = 0x5DD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD2: L_5DD2: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DD3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD3: L_5DD3: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(686);
        ctx->de = 0xC835;
        ctx->pc = 0x5DD6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD6: L_5DD6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD7: L_5DD7: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DD8: L_5DD8: {
        // LDH (0xFFED),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFED, ctx->a, 12);
        ctx->pc = 0x5DDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDA: L_5DDA: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5DDB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDB: L_5DDB: {
        // LDH (0xFFEE),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFEE, ctx->a, 12);
        ctx->pc = 0x5DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDD: L_5DDD: {
        // POP BC
        GBRT_COUNT_NATIVE(686);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDE: L_5DDE: {
        // POP HL
        GBRT_COUNT_NATIVE(686);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DDF: L_5DDF: {
        // LD A,(0xDF95)
        GBRT_COUNT_NATIVE(686);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF95, 16);
        ctx->pc = 0x5DE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE2: L_5DE2: {
        // LD E,A
        GBRT_COUNT_NATIVE(686);
        ctx->e = ctx->a;
        ctx->pc = 0x5DE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE3: L_5DE3: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(686);
        ctx->d = 0x00;
        ctx->pc = 0x5DE5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE5: L_5DE5: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE6: L_5DE6: {
        // PUSH DE
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5DE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DE7: L_5DE7: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(686);
        ctx->de = 0xC835;
        ctx->pc = 0x5DEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEA: L_5DEA: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEB: L_5DEB: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5DEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEC: L_5DEC: {
        // LDH (0xFFF1),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFF1, ctx->a, 12);
        ctx->pc = 0x5DEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEE: L_5DEE: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5DEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DEF: L_5DEF: {
        // LDH (0xFFF2),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFF2, ctx->a, 12);
        ctx->pc = 0x5DF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF1: L_5DF1: {
        // POP DE
        GBRT_COUNT_NATIVE(686);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF2: L_5DF2: {
        // LD H,B
        GBRT_COUNT_NATIVE(686);
        ctx->h = ctx->b;
        ctx->pc = 0x5DF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF3: L_5DF3: {
        // LD L,C
        GBRT_COUNT_NATIVE(686);
        ctx->l = ctx->c;
        ctx->pc = 0x5DF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF4: L_5DF4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF5: L_5DF5: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(686);
        ctx->de = 0xC835;
        ctx->pc = 0x5DF8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF8: L_5DF8: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(686);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5DF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DF9: L_5DF9: {
        // LD A,L
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->l;
        ctx->pc = 0x5DFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFA: L_5DFA: {
        // LDH (0xFFEB),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFEB, ctx->a, 12);
        ctx->pc = 0x5DFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFC: L_5DFC: {
        // LD A,H
        GBRT_COUNT_NATIVE(686);
        ctx->a = ctx->h;
        ctx->pc = 0x5DFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFD: L_5DFD: {
        // LDH (0xFFEC),A
        GBRT_COUNT_NATIVE(686);
        gb_timed_fast_write8(ctx, 0xFFEC, ctx->a, 12);
        ctx->pc = 0x5DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5DFF: L_5DFF: {
        // RET
        GBRT_COUNT_NATIVE(686);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region column_offset_at_x: bank 0x03, 15 instruction(s) in 1 routine(s):
//   column_offset_at_x           0x5E00-0x5E14  exact
// ---------------------------------------------------------------------------
void func_03_5e00(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E00: L_5E00: {
        // LD A,L
        GBRT_COUNT_NATIVE(687);
        ctx->a = ctx->l;
        ctx->pc = 0x5E01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E01: L_5E01: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(687);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5E03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E03: L_5E03: {
        // SRL H
        GBRT_COUNT_NATIVE(687);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E05: L_5E05: {
        // RRA
        GBRT_COUNT_NATIVE(687);
        gb_rra(ctx);
        ctx->pc = 0x5E06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E06: L_5E06: {
        // SRL H
        GBRT_COUNT_NATIVE(687);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E08: L_5E08: {
        // RRA
        GBRT_COUNT_NATIVE(687);
        gb_rra(ctx);
        ctx->pc = 0x5E09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E09: L_5E09: {
        // SRL H
        GBRT_COUNT_NATIVE(687);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0B: L_5E0B: {
        // RRA
        GBRT_COUNT_NATIVE(687);
        gb_rra(ctx);
        ctx->pc = 0x5E0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0C: L_5E0C: {
        // LD L,A
        GBRT_COUNT_NATIVE(687);
        ctx->l = ctx->a;
        ctx->pc = 0x5E0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E0D: L_5E0D: {
        // LD DE,0xC4B7
        GBRT_COUNT_NATIVE(687);
        ctx->de = 0xC4B7;
        ctx->pc = 0x5E10;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E10: L_5E10: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(687);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5E11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E11: L_5E11: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(687);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E12: L_5E12: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(687);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E13: L_5E13: {
        // LD L,A
        GBRT_COUNT_NATIVE(687);
        ctx->l = ctx->a;
        ctx->pc = 0x5E14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E14: L_5E14: {
        // RET
        GBRT_COUNT_NATIVE(687);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region test_box_cells_in_range: bank 0x03, 40 instruction(s) in 1 routine(s):
//   test_box_cells_in_range      0x65DB-0x6616  reconstructed
// ---------------------------------------------------------------------------
void func_03_65db(gb_context* ctx) { test_box_cells_in_range(ctx); }
static void test_box_cells_in_range(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x65DB: L_65DB: {
        // CALL 0x5D2B
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_call(ctx, 0x5D2B, 0x65DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[686] && gb_rom_bank_of(ctx, 0x5D2B) == 0x03) return func_03_5d2b(ctx);
        return;
    }
    case 0x65DE: L_65DE: {
        // LDH A,(0xFFEB)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEB, 12);
        ctx->pc = 0x65E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E0: L_65E0: {
        // LD L,A
        GBRT_COUNT_NATIVE(688);
        ctx->l = ctx->a;
        ctx->pc = 0x65E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E1: L_65E1: {
        // LDH A,(0xFFEC)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEC, 12);
        ctx->pc = 0x65E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E3: L_65E3: {
        // LD H,A
        GBRT_COUNT_NATIVE(688);
        ctx->h = ctx->a;
        ctx->pc = 0x65E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E4: L_65E4: {
        // LD D,H
        GBRT_COUNT_NATIVE(688);
        ctx->d = ctx->h;
        ctx->pc = 0x65E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E5: L_65E5: {
        // LD E,L
        GBRT_COUNT_NATIVE(688);
        ctx->e = ctx->l;
        ctx->pc = 0x65E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E6: L_65E6: {
        // LDH A,(0xFFF1)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF1, 12);
        ctx->pc = 0x65E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E8: L_65E8: {
        // LD B,A
        GBRT_COUNT_NATIVE(688);
        ctx->b = ctx->a;
        ctx->pc = 0x65E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65E9: L_65E9: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x65EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65EC: L_65EC: {
        // ADD A,B
        GBRT_COUNT_NATIVE(688);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x65ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65ED: L_65ED: {
        // CP L
        GBRT_COUNT_NATIVE(688);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x65EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65EE: L_65EE: {
        // JR Z,37
        GBRT_COUNT_NATIVE(688);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6615, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[688] && gb_rom_bank_of(ctx, 0x6615) == 0x03) goto L_6615;
            return;
        }
        gbrt_timed_jump(ctx, 0x65F0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F0: L_65F0: {
        // LDH A,(0xFFEB)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEB, 12);
        ctx->pc = 0x65F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F2: L_65F2: {
        // LD B,A
        GBRT_COUNT_NATIVE(688);
        ctx->b = ctx->a;
        ctx->pc = 0x65F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F3: L_65F3: {
        // LDH A,(0xFFED)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFED, 12);
        ctx->pc = 0x65F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F5: L_65F5: {
        // SUB B
        GBRT_COUNT_NATIVE(688);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x65F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F6: L_65F6: {
        // INC A
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x65F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F7: L_65F7: {
        // LD B,A
        GBRT_COUNT_NATIVE(688);
        ctx->b = ctx->a;
        ctx->pc = 0x65F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F8: L_65F8: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x65FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FA: L_65FA: {
        // CP (HL)
        GBRT_COUNT_NATIVE(688);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x65FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FB: L_65FB: {
        // JR C,2
        GBRT_COUNT_NATIVE(688);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x65FF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[688] && gb_rom_bank_of(ctx, 0x65FF) == 0x03) goto L_65FF;
            return;
        }
        gbrt_timed_jump(ctx, 0x65FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FD: L_65FD: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(688);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6606, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[688] && gb_rom_bank_of(ctx, 0x6606) == 0x03) goto L_6606;
            return;
        }
        gbrt_timed_jump(ctx, 0x65FF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FF: L_65FF: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x6601;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6601: L_6601: {
        // CP (HL)
        GBRT_COUNT_NATIVE(688);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6602;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6602: L_6602: {
        // JR C,2
        GBRT_COUNT_NATIVE(688);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6606, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[688] && gb_rom_bank_of(ctx, 0x6606) == 0x03) goto L_6606;
            return;
        }
        gbrt_timed_jump(ctx, 0x6604, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6604: L_6604: {
        // SCF
        GBRT_COUNT_NATIVE(688);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6605;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6605: L_6605: {
        // RET
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6606: L_6606: {
        // INC HL
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6607;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6607: L_6607: {
        // DEC B
        GBRT_COUNT_NATIVE(688);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6608;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6608: L_6608: {
        // JR NZ,-18
        GBRT_COUNT_NATIVE(688);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[688] && gb_rom_bank_of(ctx, 0x65F8) == 0x03) goto L_65F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x660A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x660A: L_660A: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(688);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x660D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x660D: L_660D: {
        // ADD A,E
        GBRT_COUNT_NATIVE(688);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x660E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x660E: L_660E: {
        // LD L,A
        GBRT_COUNT_NATIVE(688);
        ctx->l = ctx->a;
        ctx->pc = 0x660F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x660F: L_660F: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(688);
        ctx->a = 0x00;
        ctx->pc = 0x6611;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6611: L_6611: {
        // ADC A,D
        GBRT_COUNT_NATIVE(688);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x6612;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6612: L_6612: {
        // LD H,A
        GBRT_COUNT_NATIVE(688);
        ctx->h = ctx->a;
        ctx->pc = 0x6613;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6613: L_6613: {
        // JR -49
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_jump(ctx, 0x65E4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[688] && gb_rom_bank_of(ctx, 0x65E4) == 0x03) goto L_65E4;
        return;
    }
    case 0x6615: L_6615: {
        // AND A
        GBRT_COUNT_NATIVE(688);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6616;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6616: L_6616: {
        // RET
        GBRT_COUNT_NATIVE(688);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_65e4(gb_context* ctx) { test_box_cells_in_range(ctx); }
void func_03_65f8(gb_context* ctx) { test_box_cells_in_range(ctx); }
void func_03_65ff(gb_context* ctx) { test_box_cells_in_range(ctx); }
void func_03_6606(gb_context* ctx) { test_box_cells_in_range(ctx); }
void func_03_6615(gb_context* ctx) { test_box_cells_in_range(ctx); }

// ---------------------------------------------------------------------------
// Region camera_setup_region: bank 0x03, 106 instruction(s) in 1 routine(s):
//   set_camera_position          0x5AD9-0x5B91  reconstructed
// ---------------------------------------------------------------------------
void func_03_5ad9(gb_context* ctx) { camera_setup_region(ctx); }
static void camera_setup_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5AD9: L_5AD9: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x5ADC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADC: L_5ADC: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(689);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5ADE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADE: L_5ADE: {
        // LD E,A
        GBRT_COUNT_NATIVE(689);
        ctx->e = ctx->a;
        ctx->pc = 0x5ADF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADF: L_5ADF: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x5AE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE2: L_5AE2: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(689);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5AE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE4: L_5AE4: {
        // LD D,A
        GBRT_COUNT_NATIVE(689);
        ctx->d = ctx->a;
        ctx->pc = 0x5AE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE5: L_5AE5: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(689);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5AE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE7: L_5AE7: {
        // JR Z,4
        GBRT_COUNT_NATIVE(689);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[689] && gb_rom_bank_of(ctx, 0x5AED) == 0x03) goto L_5AED;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AE9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE9: L_5AE9: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(689);
        ctx->d = 0x00;
        ctx->pc = 0x5AEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEB: L_5AEB: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(689);
        ctx->e = 0x00;
        ctx->pc = 0x5AED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AED: L_5AED: {
        // LD A,E
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->e;
        ctx->pc = 0x5AEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEE: L_5AEE: {
        // LD (0xC0B8),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xC0B8, ctx->a, 16);
        ctx->pc = 0x5AF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF1: L_5AF1: {
        // LD A,D
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->d;
        ctx->pc = 0x5AF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF2: L_5AF2: {
        // LD (0xC0B9),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xC0B9, ctx->a, 16);
        ctx->pc = 0x5AF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF5: L_5AF5: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(689);
        gbrt_timed_call(ctx, 0x14B3, 0x5AF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x5AF8: L_5AF8: {
        // SLA E
        GBRT_COUNT_NATIVE(689);
        ctx->e = gb_sla(ctx, ctx->e);
        ctx->pc = 0x5AFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFA: L_5AFA: {
        // RL D
        GBRT_COUNT_NATIVE(689);
        ctx->d = gb_rl(ctx, ctx->d);
        ctx->pc = 0x5AFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFC: L_5AFC: {
        // LD A,E
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->e;
        ctx->pc = 0x5AFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFD: L_5AFD: {
        // ADD A,0xB7
        GBRT_COUNT_NATIVE(689);
        gb_add8(ctx, 0xB7);
        ctx->pc = 0x5AFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFF: L_5AFF: {
        // LD L,A
        GBRT_COUNT_NATIVE(689);
        ctx->l = ctx->a;
        ctx->pc = 0x5B00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B00: L_5B00: {
        // LD A,D
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->d;
        ctx->pc = 0x5B01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B01: L_5B01: {
        // ADC A,0xC4
        GBRT_COUNT_NATIVE(689);
        gb_adc8(ctx, 0xC4);
        ctx->pc = 0x5B03;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B03: L_5B03: {
        // LD H,A
        GBRT_COUNT_NATIVE(689);
        ctx->h = ctx->a;
        ctx->pc = 0x5B04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B04: L_5B04: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(689);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B05: L_5B05: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(689);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B06: L_5B06: {
        // LD L,A
        GBRT_COUNT_NATIVE(689);
        ctx->l = ctx->a;
        ctx->pc = 0x5B07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B07: L_5B07: {
        // LD A,L
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->l;
        ctx->pc = 0x5B08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B08: L_5B08: {
        // ADD A,0x35
        GBRT_COUNT_NATIVE(689);
        gb_add8(ctx, 0x35);
        ctx->pc = 0x5B0A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0A: L_5B0A: {
        // LD L,A
        GBRT_COUNT_NATIVE(689);
        ctx->l = ctx->a;
        ctx->pc = 0x5B0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0B: L_5B0B: {
        // LD A,H
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->h;
        ctx->pc = 0x5B0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0C: L_5B0C: {
        // ADC A,0xC8
        GBRT_COUNT_NATIVE(689);
        gb_adc8(ctx, 0xC8);
        ctx->pc = 0x5B0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0E: L_5B0E: {
        // LD H,A
        GBRT_COUNT_NATIVE(689);
        ctx->h = ctx->a;
        ctx->pc = 0x5B0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0F: L_5B0F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x5B12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B12: L_5B12: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(689);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5B14;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B14: L_5B14: {
        // LD E,A
        GBRT_COUNT_NATIVE(689);
        ctx->e = ctx->a;
        ctx->pc = 0x5B15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B15: L_5B15: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x5B18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B18: L_5B18: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(689);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5B1A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1A: L_5B1A: {
        // LD D,A
        GBRT_COUNT_NATIVE(689);
        ctx->d = ctx->a;
        ctx->pc = 0x5B1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1B: L_5B1B: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(689);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5B1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1D: L_5B1D: {
        // JP Z,0x5B24
        GBRT_COUNT_NATIVE(689);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B24, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[689] && gb_rom_bank_of(ctx, 0x5B24) == 0x03) goto L_5B24;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B20, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B20: L_5B20: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(689);
        ctx->d = 0x00;
        ctx->pc = 0x5B22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B22: L_5B22: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(689);
        ctx->e = 0x00;
        ctx->pc = 0x5B24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B24: L_5B24: {
        // LD A,E
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->e;
        ctx->pc = 0x5B25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B25: L_5B25: {
        // LD (0xC0BA),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xC0BA, ctx->a, 16);
        ctx->pc = 0x5B28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B28: L_5B28: {
        // LD A,D
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->d;
        ctx->pc = 0x5B29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B29: L_5B29: {
        // LD (0xC0BB),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xC0BB, ctx->a, 16);
        ctx->pc = 0x5B2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2C: L_5B2C: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(689);
        gbrt_timed_call(ctx, 0x14B3, 0x5B2F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x5B2F: L_5B2F: {
        // LD A,L
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->l;
        ctx->pc = 0x5B30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B30: L_5B30: {
        // ADD A,E
        GBRT_COUNT_NATIVE(689);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x5B31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B31: L_5B31: {
        // LD E,A
        GBRT_COUNT_NATIVE(689);
        ctx->e = ctx->a;
        ctx->pc = 0x5B32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B32: L_5B32: {
        // LD A,H
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->h;
        ctx->pc = 0x5B33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B33: L_5B33: {
        // ADC A,D
        GBRT_COUNT_NATIVE(689);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x5B34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B34: L_5B34: {
        // LD D,A
        GBRT_COUNT_NATIVE(689);
        ctx->d = ctx->a;
        ctx->pc = 0x5B35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B35: L_5B35: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x5B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B38: L_5B38: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(689);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5B3A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3A: L_5B3A: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3C: L_5B3C: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3E: L_5B3E: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B40: L_5B40: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B42: L_5B42: {
        // LD L,A
        GBRT_COUNT_NATIVE(689);
        ctx->l = ctx->a;
        ctx->pc = 0x5B43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B43: L_5B43: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(689);
        ctx->h = 0x00;
        ctx->pc = 0x5B45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B45: L_5B45: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(689);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5B46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B46: L_5B46: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(689);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5B47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B47: L_5B47: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(689);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5B48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B48: L_5B48: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(689);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5B49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B49: L_5B49: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(689);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5B4A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4A: L_5B4A: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(689);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5B4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4B: L_5B4B: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x5B4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B4E: L_5B4E: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(689);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5B50;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B50: L_5B50: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B52;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B52: L_5B52: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B54: L_5B54: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B56;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B56: L_5B56: {
        // SRL A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x5B58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B58: L_5B58: {
        // SLA A
        GBRT_COUNT_NATIVE(689);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x5B5A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5A: L_5B5A: {
        // ADD A,L
        GBRT_COUNT_NATIVE(689);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5B5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5B: L_5B5B: {
        // LD L,A
        GBRT_COUNT_NATIVE(689);
        ctx->l = ctx->a;
        ctx->pc = 0x5B5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5C: L_5B5C: {
        // LD A,H
        GBRT_COUNT_NATIVE(689);
        ctx->a = ctx->h;
        ctx->pc = 0x5B5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5D: L_5B5D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(689);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5B5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B5F: L_5B5F: {
        // LD H,A
        GBRT_COUNT_NATIVE(689);
        ctx->h = ctx->a;
        ctx->pc = 0x5B60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B60: L_5B60: {
        // LD BC,0x9800
        GBRT_COUNT_NATIVE(689);
        ctx->bc = 0x9800;
        ctx->pc = 0x5B63;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B63: L_5B63: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(689);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x5B64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B64: L_5B64: {
        // LD B,H
        GBRT_COUNT_NATIVE(689);
        ctx->b = ctx->h;
        ctx->pc = 0x5B65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B65: L_5B65: {
        // LD C,L
        GBRT_COUNT_NATIVE(689);
        ctx->c = ctx->l;
        ctx->pc = 0x5B66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B66: L_5B66: {
        // PUSH DE
        GBRT_COUNT_NATIVE(689);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B67: L_5B67: {
        // PUSH BC
        GBRT_COUNT_NATIVE(689);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5B68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B68: L_5B68: {
        // LD A,0xFD
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0xFD;
        ctx->pc = 0x5B6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6A: L_5B6A: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5B6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6C: L_5B6C: {
        // LD A,0xD7
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0xD7;
        ctx->pc = 0x5B6E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6E: L_5B6E: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x5B70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B70: L_5B70: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0x00;
        ctx->pc = 0x5B72;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B72: L_5B72: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x5B74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B74: L_5B74: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0x01;
        ctx->pc = 0x5B76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B76: L_5B76: {
        // LD (0xFFD9),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 16);
        ctx->pc = 0x5B79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B79: L_5B79: {
        // CALL 0x5B92
        GBRT_COUNT_NATIVE(689);
        gbrt_timed_call(ctx, 0x5B92, 0x5B7C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[690] && gb_rom_bank_of(ctx, 0x5B92) == 0x03) return func_03_5b92(ctx);
        return;
    }
    case 0x5B7C: L_5B7C: {
        // POP BC
        GBRT_COUNT_NATIVE(689);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5B7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7D: L_5B7D: {
        // POP DE
        GBRT_COUNT_NATIVE(689);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5B7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7E: L_5B7E: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0x30;
        ctx->pc = 0x5B80;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B80: L_5B80: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5B82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B82: L_5B82: {
        // LD A,0xDA
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0xDA;
        ctx->pc = 0x5B84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B84: L_5B84: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x5B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B86: L_5B86: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0x01;
        ctx->pc = 0x5B88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B88: L_5B88: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x5B8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8A: L_5B8A: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(689);
        ctx->a = 0x02;
        ctx->pc = 0x5B8C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8C: L_5B8C: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(689);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x5B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B8E: L_5B8E: {
        // CALL 0x5B92
        GBRT_COUNT_NATIVE(689);
        gbrt_timed_call(ctx, 0x5B92, 0x5B91);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[690] && gb_rom_bank_of(ctx, 0x5B92) == 0x03) return func_03_5b92(ctx);
        return;
    }
    case 0x5B91: L_5B91: {
        // RET
        GBRT_COUNT_NATIVE(689);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5aed(gb_context* ctx) { camera_setup_region(ctx); }
void func_03_5b24(gb_context* ctx) { camera_setup_region(ctx); }

// ---------------------------------------------------------------------------
// Region bg_block_region: bank 0x03, 112 instruction(s) in 1 routine(s):
//   copy_bg_block                0x5B92-0x5C3F  reconstructed
// ---------------------------------------------------------------------------
void func_03_5b92(gb_context* ctx) { bg_block_region(ctx); }
static void bg_block_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5B92: L_5B92: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x5B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B94: L_5B94: {
        // PUSH AF
        GBRT_COUNT_NATIVE(690);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5B95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B95: L_5B95: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x5B97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B97: L_5B97: {
        // PUSH AF
        GBRT_COUNT_NATIVE(690);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x5B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B98: L_5B98: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x5B9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9A: L_5B9A: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x5B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9C: L_5B9C: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B9E: L_5B9E: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(690);
        ctx->a = 0x0E;
        ctx->pc = 0x5BA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA0: L_5BA0: {
        // LDH (0xFF94),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFF94, ctx->a, 12);
        ctx->pc = 0x5BA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA2: L_5BA2: {
        // PUSH DE
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5BA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA3: L_5BA3: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(690);
        ctx->a = 0x0E;
        ctx->pc = 0x5BA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA5: L_5BA5: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x5BA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA7: L_5BA7: {
        // PUSH BC
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5BA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA8: L_5BA8: {
        // PUSH BC
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BA9: L_5BA9: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(690);
        ctx->a = 0x01;
        ctx->pc = 0x5BAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAB: L_5BAB: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5BAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BAD: L_5BAD: {
        // LD (0xFF70),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB0: L_5BB0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB1: L_5BB1: {
        // LD L,A
        GBRT_COUNT_NATIVE(690);
        ctx->l = ctx->a;
        ctx->pc = 0x5BB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB2: L_5BB2: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(690);
        ctx->h = 0x00;
        ctx->pc = 0x5BB4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB4: L_5BB4: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(690);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5BB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB5: L_5BB5: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(690);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5BB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB6: L_5BB6: {
        // PUSH DE
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x5BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB7: L_5BB7: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x5BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BB9: L_5BB9: {
        // LD E,A
        GBRT_COUNT_NATIVE(690);
        ctx->e = ctx->a;
        ctx->pc = 0x5BBA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBA: L_5BBA: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x5BBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBC: L_5BBC: {
        // LD D,A
        GBRT_COUNT_NATIVE(690);
        ctx->d = ctx->a;
        ctx->pc = 0x5BBD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBD: L_5BBD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(690);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5BBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBE: L_5BBE: {
        // POP DE
        GBRT_COUNT_NATIVE(690);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5BBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BBF: L_5BBF: {
        // LD A,(0xFFD9)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 16);
        ctx->pc = 0x5BC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC2: L_5BC2: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5BC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC4: L_5BC4: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC6: L_5BC6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC7: L_5BC7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC8: L_5BC8: {
        // INC BC
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BC9: L_5BC9: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5BCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCA: L_5BCA: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(690);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BCC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCC: L_5BCC: {
        // JP NZ,0x5BD3
        GBRT_COUNT_NATIVE(690);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BD3, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[690] && gb_rom_bank_of(ctx, 0x5BD3) == 0x03) goto L_5BD3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BCF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BCF: L_5BCF: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5BD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD0: L_5BD0: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(690);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD2: L_5BD2: {
        // LD C,A
        GBRT_COUNT_NATIVE(690);
        ctx->c = ctx->a;
        ctx->pc = 0x5BD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD3: L_5BD3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD4: L_5BD4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD5: L_5BD5: {
        // POP BC
        GBRT_COUNT_NATIVE(690);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5BD6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD6: L_5BD6: {
        // PUSH BC
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5BD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD7: L_5BD7: {
        // PUSH HL
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5BD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BD8: L_5BD8: {
        // LD HL,0x0020
        GBRT_COUNT_NATIVE(690);
        ctx->hl = 0x0020;
        ctx->pc = 0x5BDB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDB: L_5BDB: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(690);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x5BDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDC: L_5BDC: {
        // LD B,H
        GBRT_COUNT_NATIVE(690);
        ctx->b = ctx->h;
        ctx->pc = 0x5BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDD: L_5BDD: {
        // LD C,L
        GBRT_COUNT_NATIVE(690);
        ctx->c = ctx->l;
        ctx->pc = 0x5BDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDE: L_5BDE: {
        // POP HL
        GBRT_COUNT_NATIVE(690);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5BDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BDF: L_5BDF: {
        // RES 2,B
        GBRT_COUNT_NATIVE(690);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5BE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE1: L_5BE1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x5BE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE2: L_5BE2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE3: L_5BE3: {
        // INC BC
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE4: L_5BE4: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5BE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE5: L_5BE5: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(690);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE7: L_5BE7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(690);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[690] && gb_rom_bank_of(ctx, 0x5BED) == 0x03) goto L_5BED;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BE9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BE9: L_5BE9: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5BEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEA: L_5BEA: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(690);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5BEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEC: L_5BEC: {
        // LD C,A
        GBRT_COUNT_NATIVE(690);
        ctx->c = ctx->a;
        ctx->pc = 0x5BED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BED: L_5BED: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEE: L_5BEE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BEF: L_5BEF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(690);
        ctx->a = 0x01;
        ctx->pc = 0x5BF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF1: L_5BF1: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x5BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF3: L_5BF3: {
        // LD (0xFF70),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF6: L_5BF6: {
        // POP BC
        GBRT_COUNT_NATIVE(690);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5BF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF7: L_5BF7: {
        // INC BC
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5BF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF8: L_5BF8: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5BF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BF9: L_5BF9: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(690);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5BFB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFB: L_5BFB: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(690);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C01, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[690] && gb_rom_bank_of(ctx, 0x5C01) == 0x03) goto L_5C01;
            return;
        }
        gbrt_timed_jump(ctx, 0x5BFD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFD: L_5BFD: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5BFE: L_5BFE: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(690);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C00: L_5C00: {
        // LD C,A
        GBRT_COUNT_NATIVE(690);
        ctx->c = ctx->a;
        ctx->pc = 0x5C01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C01: L_5C01: {
        // INC BC
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x5C02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C02: L_5C02: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5C03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C03: L_5C03: {
        // AND 0x1F
        GBRT_COUNT_NATIVE(690);
        gb_and8(ctx, 0x1F);
        ctx->pc = 0x5C05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C05: L_5C05: {
        // JP NZ,0x5C0C
        GBRT_COUNT_NATIVE(690);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C0C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[690] && gb_rom_bank_of(ctx, 0x5C0C) == 0x03) goto L_5C0C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C08, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C08: L_5C08: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C09: L_5C09: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(690);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x5C0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0B: L_5C0B: {
        // LD C,A
        GBRT_COUNT_NATIVE(690);
        ctx->c = ctx->a;
        ctx->pc = 0x5C0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0C: L_5C0C: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x5C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C0F: L_5C0F: {
        // LD L,A
        GBRT_COUNT_NATIVE(690);
        ctx->l = ctx->a;
        ctx->pc = 0x5C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C10: L_5C10: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(690);
        ctx->h = 0x00;
        ctx->pc = 0x5C12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C12: L_5C12: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(690);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5C13;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C13: L_5C13: {
        // LD D,H
        GBRT_COUNT_NATIVE(690);
        ctx->d = ctx->h;
        ctx->pc = 0x5C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C14: L_5C14: {
        // LD E,L
        GBRT_COUNT_NATIVE(690);
        ctx->e = ctx->l;
        ctx->pc = 0x5C15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C15: L_5C15: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x5C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C17: L_5C17: {
        // DEC A
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5C18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C18: L_5C18: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x5C1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1A: L_5C1A: {
        // JP NZ,0x5BA8
        GBRT_COUNT_NATIVE(690);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BA8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[690] && gb_rom_bank_of(ctx, 0x5BA8) == 0x03) goto L_5BA8;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C1D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1D: L_5C1D: {
        // POP BC
        GBRT_COUNT_NATIVE(690);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5C1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1E: L_5C1E: {
        // POP DE
        GBRT_COUNT_NATIVE(690);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5C1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C1F: L_5C1F: {
        // INC DE
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5C20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C20: L_5C20: {
        // LD A,C
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->c;
        ctx->pc = 0x5C21;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C21: L_5C21: {
        // ADD A,0x40
        GBRT_COUNT_NATIVE(690);
        gb_add8(ctx, 0x40);
        ctx->pc = 0x5C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C23: L_5C23: {
        // LD C,A
        GBRT_COUNT_NATIVE(690);
        ctx->c = ctx->a;
        ctx->pc = 0x5C24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C24: L_5C24: {
        // LD A,B
        GBRT_COUNT_NATIVE(690);
        ctx->a = ctx->b;
        ctx->pc = 0x5C25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C25: L_5C25: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(690);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5C27;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C27: L_5C27: {
        // LD B,A
        GBRT_COUNT_NATIVE(690);
        ctx->b = ctx->a;
        ctx->pc = 0x5C28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C28: L_5C28: {
        // RES 2,B
        GBRT_COUNT_NATIVE(690);
        ctx->b &= static_cast<u8>(~0x04);
        ctx->pc = 0x5C2A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2A: L_5C2A: {
        // LDH A,(0xFF94)
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF94, 12);
        ctx->pc = 0x5C2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2C: L_5C2C: {
        // DEC A
        GBRT_COUNT_NATIVE(690);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5C2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2D: L_5C2D: {
        // LDH (0xFF94),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFF94, ctx->a, 12);
        ctx->pc = 0x5C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C2F: L_5C2F: {
        // JP NZ,0x5BA2
        GBRT_COUNT_NATIVE(690);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5BA2, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[690] && gb_rom_bank_of(ctx, 0x5BA2) == 0x03) goto L_5BA2;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C32, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C32: L_5C32: {
        // POP AF
        GBRT_COUNT_NATIVE(690);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5C33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C33: L_5C33: {
        // LD (0xFFFC),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 16);
        ctx->pc = 0x5C36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C36: L_5C36: {
        // LD (0xFF4F),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C39: L_5C39: {
        // POP AF
        GBRT_COUNT_NATIVE(690);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x5C3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3A: L_5C3A: {
        // LD (0xFFFA),A
        GBRT_COUNT_NATIVE(690);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 16);
        ctx->pc = 0x5C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3D: L_5C3D: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(690);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x5C3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C3F: L_5C3F: {
        // RET
        GBRT_COUNT_NATIVE(690);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5ba2(gb_context* ctx) { bg_block_region(ctx); }
void func_03_5ba8(gb_context* ctx) { bg_block_region(ctx); }
void func_03_5bd3(gb_context* ctx) { bg_block_region(ctx); }
void func_03_5bed(gb_context* ctx) { bg_block_region(ctx); }
void func_03_5c01(gb_context* ctx) { bg_block_region(ctx); }
void func_03_5c0c(gb_context* ctx) { bg_block_region(ctx); }

// ---------------------------------------------------------------------------
// Region ceiling_bump_check: bank 0x03, 70 instruction(s) in 1 routine(s):
//   ceiling_bump_check           0x6017-0x608A  reconstructed
// ---------------------------------------------------------------------------
void func_03_6017(gb_context* ctx) { ceiling_bump_check(ctx); }
static void ceiling_bump_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6017: L_6017: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x6019;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6019: L_6019: {
        // CP 0x10
        GBRT_COUNT_NATIVE(691);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x601B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601B: L_601B: {
        // RET NZ
        GBRT_COUNT_NATIVE(691);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x601C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601C: L_601C: {
        // LD A,(0xDF9D)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9D, 16);
        ctx->pc = 0x601F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601F: L_601F: {
        // LD B,A
        GBRT_COUNT_NATIVE(691);
        ctx->b = ctx->a;
        ctx->pc = 0x6020;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6020: L_6020: {
        // LD A,(0xDF95)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF95, 16);
        ctx->pc = 0x6023;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6023: L_6023: {
        // CP B
        GBRT_COUNT_NATIVE(691);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6024;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6024: L_6024: {
        // RET Z
        GBRT_COUNT_NATIVE(691);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6025, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6025: L_6025: {
        // LDH A,(0xFFEB)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEB, 12);
        ctx->pc = 0x6027;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6027: L_6027: {
        // LD L,A
        GBRT_COUNT_NATIVE(691);
        ctx->l = ctx->a;
        ctx->pc = 0x6028;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6028: L_6028: {
        // LDH A,(0xFFEC)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEC, 12);
        ctx->pc = 0x602A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602A: L_602A: {
        // LD H,A
        GBRT_COUNT_NATIVE(691);
        ctx->h = ctx->a;
        ctx->pc = 0x602B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602B: L_602B: {
        // LDH A,(0xFFF1)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF1, 12);
        ctx->pc = 0x602D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602D: L_602D: {
        // LD E,A
        GBRT_COUNT_NATIVE(691);
        ctx->e = ctx->a;
        ctx->pc = 0x602E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602E: L_602E: {
        // LDH A,(0xFFF2)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF2, 12);
        ctx->pc = 0x6030;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6030: L_6030: {
        // LD D,A
        GBRT_COUNT_NATIVE(691);
        ctx->d = ctx->a;
        ctx->pc = 0x6031;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6031: L_6031: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x6034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6034: L_6034: {
        // LD C,A
        GBRT_COUNT_NATIVE(691);
        ctx->c = ctx->a;
        ctx->pc = 0x6035;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6035: L_6035: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(691);
        ctx->b = 0x00;
        ctx->pc = 0x6037;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6037: L_6037: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x603A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603A: L_603A: {
        // DEC A
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x603B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603B: L_603B: {
        // CP (HL)
        GBRT_COUNT_NATIVE(691);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x603C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603C: L_603C: {
        // JR NC,21
        GBRT_COUNT_NATIVE(691);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6053, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[691] && gb_rom_bank_of(ctx, 0x6053) == 0x03) goto L_6053;
            return;
        }
        gbrt_timed_jump(ctx, 0x603E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603E: L_603E: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x6041;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6041: L_6041: {
        // CP (HL)
        GBRT_COUNT_NATIVE(691);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6042;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6042: L_6042: {
        // JR C,15
        GBRT_COUNT_NATIVE(691);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6053, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[691] && gb_rom_bank_of(ctx, 0x6053) == 0x03) goto L_6053;
            return;
        }
        gbrt_timed_jump(ctx, 0x6044, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6044: L_6044: {
        // INC HL
        GBRT_COUNT_NATIVE(691);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6045;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6045: L_6045: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x6048;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6048: L_6048: {
        // DEC A
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6049;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6049: L_6049: {
        // CP (HL)
        GBRT_COUNT_NATIVE(691);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x604A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604A: L_604A: {
        // JR NC,15
        GBRT_COUNT_NATIVE(691);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x605B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[691] && gb_rom_bank_of(ctx, 0x605B) == 0x03) goto L_605B;
            return;
        }
        gbrt_timed_jump(ctx, 0x604C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604C: L_604C: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x604F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604F: L_604F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(691);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6050;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6050: L_6050: {
        // JR C,9
        GBRT_COUNT_NATIVE(691);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x605B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[691] && gb_rom_bank_of(ctx, 0x605B) == 0x03) goto L_605B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6052, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6052: L_6052: {
        // DEC HL
        GBRT_COUNT_NATIVE(691);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x6053;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6053: L_6053: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(691);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6054;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6054: L_6054: {
        // LD A,E
        GBRT_COUNT_NATIVE(691);
        ctx->a = ctx->e;
        ctx->pc = 0x6055;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6055: L_6055: {
        // SUB L
        GBRT_COUNT_NATIVE(691);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x6056;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6056: L_6056: {
        // LD A,D
        GBRT_COUNT_NATIVE(691);
        ctx->a = ctx->d;
        ctx->pc = 0x6057;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6057: L_6057: {
        // SBC A,H
        GBRT_COUNT_NATIVE(691);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x6058;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6058: L_6058: {
        // JR NC,-35
        GBRT_COUNT_NATIVE(691);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6037, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[691] && gb_rom_bank_of(ctx, 0x6037) == 0x03) goto L_6037;
            return;
        }
        gbrt_timed_jump(ctx, 0x605A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605A: L_605A: {
        // RET
        GBRT_COUNT_NATIVE(691);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x605B: L_605B: {
        // XOR A
        GBRT_COUNT_NATIVE(691);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x605C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605C: L_605C: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(691);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x605E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605E: L_605E: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(691);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6060;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6060: L_6060: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(691);
        ctx->a = 0x20;
        ctx->pc = 0x6062;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6062: L_6062: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(691);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6064;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6064: L_6064: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6066;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6066: L_6066: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(691);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x6068;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6068: L_6068: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x606A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606A: L_606A: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(691);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x606C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606C: L_606C: {
        // LDH A,(0xFFE6)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE6, 12);
        ctx->pc = 0x606E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606E: L_606E: {
        // LD C,A
        GBRT_COUNT_NATIVE(691);
        ctx->c = ctx->a;
        ctx->pc = 0x606F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606F: L_606F: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6071;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6071: L_6071: {
        // SUB C
        GBRT_COUNT_NATIVE(691);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6072;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6072: L_6072: {
        // LD L,A
        GBRT_COUNT_NATIVE(691);
        ctx->l = ctx->a;
        ctx->pc = 0x6073;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6073: L_6073: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(691);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6075;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6075: L_6075: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(691);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x6077;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6077: L_6077: {
        // LD H,A
        GBRT_COUNT_NATIVE(691);
        ctx->h = ctx->a;
        ctx->pc = 0x6078;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6078: L_6078: {
        // LD DE,0x000F
        GBRT_COUNT_NATIVE(691);
        ctx->de = 0x000F;
        ctx->pc = 0x607B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607B: L_607B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(691);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x607C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607C: L_607C: {
        // LD A,L
        GBRT_COUNT_NATIVE(691);
        ctx->a = ctx->l;
        ctx->pc = 0x607D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607D: L_607D: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(691);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x607F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607F: L_607F: {
        // ADD A,C
        GBRT_COUNT_NATIVE(691);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6080;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6080: L_6080: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(691);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6082;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6082: L_6082: {
        // LD A,H
        GBRT_COUNT_NATIVE(691);
        ctx->a = ctx->h;
        ctx->pc = 0x6083;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6083: L_6083: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(691);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6085;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6085: L_6085: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(691);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6087;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6087: L_6087: {
        // CALL 0x5D2B
        GBRT_COUNT_NATIVE(691);
        gbrt_timed_call(ctx, 0x5D2B, 0x608A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[686] && gb_rom_bank_of(ctx, 0x5D2B) == 0x03) return func_03_5d2b(ctx);
        return;
    }
    case 0x608A: L_608A: {
        // RET
        GBRT_COUNT_NATIVE(691);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6037(gb_context* ctx) { ceiling_bump_check(ctx); }
void func_03_6053(gb_context* ctx) { ceiling_bump_check(ctx); }
void func_03_605b(gb_context* ctx) { ceiling_bump_check(ctx); }

// ---------------------------------------------------------------------------
// Region bank03_state_dispatcher: bank 0x03, 119 instruction(s) in 1 routine(s):
//   bank03_state_dispatcher      0x5C40-0x5D2A  reconstructed
// ---------------------------------------------------------------------------
void func_03_5c40(gb_context* ctx) { bank03_state_dispatcher(ctx); }
static void bank03_state_dispatcher(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5C40: L_5C40: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5C42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C42: L_5C42: {
        // CP 0x17
        GBRT_COUNT_NATIVE(692);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x5C44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C44: L_5C44: {
        // JP Z,0x5CA3
        GBRT_COUNT_NATIVE(692);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5CA3, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[692] && gb_rom_bank_of(ctx, 0x5CA3) == 0x03) goto L_5CA3;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C47, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C47: L_5C47: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x5C4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4A: L_5C4A: {
        // AND A
        GBRT_COUNT_NATIVE(692);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5C4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4B: L_5C4B: {
        // RET NZ
        GBRT_COUNT_NATIVE(692);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C4C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4C: L_5C4C: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x5C4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C4F: L_5C4F: {
        // AND A
        GBRT_COUNT_NATIVE(692);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5C50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C50: L_5C50: {
        // RET NZ
        GBRT_COUNT_NATIVE(692);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C51, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C51: L_5C51: {
        // LD A,(0xDFAE)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAE, 16);
        ctx->pc = 0x5C54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C54: L_5C54: {
        // AND A
        GBRT_COUNT_NATIVE(692);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5C55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C55: L_5C55: {
        // RET NZ
        GBRT_COUNT_NATIVE(692);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C56, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C56: L_5C56: {
        // LD A,(0xDF5B)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5B, 16);
        ctx->pc = 0x5C59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C59: L_5C59: {
        // AND A
        GBRT_COUNT_NATIVE(692);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5C5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5A: L_5C5A: {
        // RET NZ
        GBRT_COUNT_NATIVE(692);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C5B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5B: L_5C5B: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5C5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5D: L_5C5D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(692);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5C5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C5F: L_5C5F: {
        // RET NZ
        GBRT_COUNT_NATIVE(692);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C60, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C60: L_5C60: {
        // LDH A,(0xFFE6)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE6, 12);
        ctx->pc = 0x5C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C62: L_5C62: {
        // LD B,A
        GBRT_COUNT_NATIVE(692);
        ctx->b = ctx->a;
        ctx->pc = 0x5C63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C63: L_5C63: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5C65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C65: L_5C65: {
        // SUB B
        GBRT_COUNT_NATIVE(692);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5C66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C66: L_5C66: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5C68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C68: L_5C68: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(692);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5C6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6A: L_5C6A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(692);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5C6C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6C: L_5C6C: {
        // JR Z,4
        GBRT_COUNT_NATIVE(692);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C72, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[692] && gb_rom_bank_of(ctx, 0x5C72) == 0x03) goto L_5C72;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C6E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C6E: L_5C6E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C70: L_5C70: {
        // LDH (0xFFE6),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFE6, ctx->a, 12);
        ctx->pc = 0x5C72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C72: L_5C72: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5C74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C74: L_5C74: {
        // SUB 0x7F
        GBRT_COUNT_NATIVE(692);
        gb_sub8(ctx, 0x7F);
        ctx->pc = 0x5C76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C76: L_5C76: {
        // LD E,A
        GBRT_COUNT_NATIVE(692);
        ctx->e = ctx->a;
        ctx->pc = 0x5C77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C77: L_5C77: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C79: L_5C79: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(692);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5C7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7B: L_5C7B: {
        // LD D,A
        GBRT_COUNT_NATIVE(692);
        ctx->d = ctx->a;
        ctx->pc = 0x5C7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7C: L_5C7C: {
        // LD A,(0xDF8C)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8C, 16);
        ctx->pc = 0x5C7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C7F: L_5C7F: {
        // LD L,A
        GBRT_COUNT_NATIVE(692);
        ctx->l = ctx->a;
        ctx->pc = 0x5C80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C80: L_5C80: {
        // LD A,(0xDF8D)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8D, 16);
        ctx->pc = 0x5C83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C83: L_5C83: {
        // LD H,A
        GBRT_COUNT_NATIVE(692);
        ctx->h = ctx->a;
        ctx->pc = 0x5C84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C84: L_5C84: {
        // LD A,L
        GBRT_COUNT_NATIVE(692);
        ctx->a = ctx->l;
        ctx->pc = 0x5C85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C85: L_5C85: {
        // SUB E
        GBRT_COUNT_NATIVE(692);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5C86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C86: L_5C86: {
        // LD A,H
        GBRT_COUNT_NATIVE(692);
        ctx->a = ctx->h;
        ctx->pc = 0x5C87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C87: L_5C87: {
        // SBC A,D
        GBRT_COUNT_NATIVE(692);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5C88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C88: L_5C88: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(692);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5C8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8A: L_5C8A: {
        // RET NZ
        GBRT_COUNT_NATIVE(692);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5C8B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8B: L_5C8B: {
        // LD A,(0xFFD0)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 16);
        ctx->pc = 0x5C8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C8E: L_5C8E: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(692);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5C90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C90: L_5C90: {
        // JR Z,1
        GBRT_COUNT_NATIVE(692);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5C93, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[692] && gb_rom_bank_of(ctx, 0x5C93) == 0x03) goto L_5C93;
            return;
        }
        gbrt_timed_jump(ctx, 0x5C92, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5C92: L_5C92: {
        // RET
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5C93: L_5C93: {
        // CALL 0x5D2B
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x5D2B, 0x5C96);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[686] && gb_rom_bank_of(ctx, 0x5D2B) == 0x03) return func_03_5d2b(ctx);
        return;
    }
    case 0x5C96: L_5C96: {
        // CALL 0x6017
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x6017, 0x5C99);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[691] && gb_rom_bank_of(ctx, 0x6017) == 0x03) return func_03_6017(ctx);
        return;
    }
    case 0x5C99: L_5C99: {
        // CALL 0x5EA7
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x5EA7, 0x5C9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[708] && gb_rom_bank_of(ctx, 0x5EA7) == 0x03) return func_03_5ea7(ctx);
        return;
    }
    case 0x5C9C: L_5C9C: {
        // CALL 0x5E15
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x5E15, 0x5C9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[693] && gb_rom_bank_of(ctx, 0x5E15) == 0x03) return func_03_5e15(ctx);
        return;
    }
    case 0x5C9F: L_5C9F: {
        // CALL 0x625C
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x625C, 0x5CA2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[694] && gb_rom_bank_of(ctx, 0x625C) == 0x03) return func_03_625c(ctx);
        return;
    }
    case 0x5CA2: L_5CA2: {
        // RET
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5CA3: L_5CA3: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(692);
        ctx->a = 0x06;
        ctx->pc = 0x5CA5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA5: L_5CA5: {
        // LDH (0xFFE6),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFE6, ctx->a, 12);
        ctx->pc = 0x5CA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA7: L_5CA7: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(692);
        ctx->a = 0x0C;
        ctx->pc = 0x5CA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CA9: L_5CA9: {
        // LDH (0xFFE7),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFE7, ctx->a, 12);
        ctx->pc = 0x5CAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAB: L_5CAB: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x5CAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CAE: L_5CAE: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x5CB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB0: L_5CB0: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x5CB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB3: L_5CB3: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x5CB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CB5: L_5CB5: {
        // CALL 0x65DB
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x65DB, 0x5CB8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[688] && gb_rom_bank_of(ctx, 0x65DB) == 0x03) return func_03_65db(ctx);
        return;
    }
    case 0x5CB8: L_5CB8: {
        // JR NC,112
        GBRT_COUNT_NATIVE(692);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[692] && gb_rom_bank_of(ctx, 0x5D2A) == 0x03) goto L_5D2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CBA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBA: L_5CBA: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(692);
        ctx->c = 0x01;
        ctx->pc = 0x5CBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CBC: L_5CBC: {
        // RST 08H
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_rst(ctx, 0x0008, 0x5CBD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5CC2: L_5CC2: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x5CC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC4: L_5CC4: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5CC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC6: L_5CC6: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x5CC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CC8: L_5CC8: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5CCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCA: L_5CCA: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCC: L_5CCC: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5CCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CCE: L_5CCE: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x5CD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD0: L_5CD0: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x5CD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD2: L_5CD2: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5CD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD4: L_5CD4: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x5CD6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD6: L_5CD6: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CD8: L_5CD8: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x5CDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDA: L_5CDA: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x5CDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDC: L_5CDC: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x5CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CDE: L_5CDE: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x5CE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE0: L_5CE0: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x5CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE2: L_5CE2: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5CE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE4: L_5CE4: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x5CE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE6: L_5CE6: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CE8: L_5CE8: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5CEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CEA: L_5CEA: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5CEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CEC: L_5CEC: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5CEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CEE: L_5CEE: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5CF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF0: L_5CF0: {
        // CALL 0x65DB
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x65DB, 0x5CF3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[688] && gb_rom_bank_of(ctx, 0x65DB) == 0x03) return func_03_65db(ctx);
        return;
    }
    case 0x5CF3: L_5CF3: {
        // JR C,8
        GBRT_COUNT_NATIVE(692);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5CFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[692] && gb_rom_bank_of(ctx, 0x5CFD) == 0x03) goto L_5CFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x5CF5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF5: L_5CF5: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5CF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF7: L_5CF7: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x5CF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CF9: L_5CF9: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x5CFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFB: L_5CFB: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x5CFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFD: L_5CFD: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x5CFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5CFF: L_5CFF: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5D01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D01: L_5D01: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x5D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D03: L_5D03: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5D05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D05: L_5D05: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5D07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D07: L_5D07: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5D09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D09: L_5D09: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x5D0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0B: L_5D0B: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5D0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D0D: L_5D0D: {
        // CALL 0x65DB
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_call(ctx, 0x65DB, 0x5D10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[688] && gb_rom_bank_of(ctx, 0x65DB) == 0x03) return func_03_65db(ctx);
        return;
    }
    case 0x5D10: L_5D10: {
        // JR C,8
        GBRT_COUNT_NATIVE(692);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5D1A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[692] && gb_rom_bank_of(ctx, 0x5D1A) == 0x03) goto L_5D1A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5D12, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D12: L_5D12: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5D14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D14: L_5D14: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x5D16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D16: L_5D16: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x5D18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D18: L_5D18: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x5D1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1A: L_5D1A: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5D1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1C: L_5D1C: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5D1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D1E: L_5D1E: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x5D20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D20: L_5D20: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5D22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D22: L_5D22: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D24: L_5D24: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5D26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D26: L_5D26: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(692);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5D28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D28: L_5D28: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(692);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x5D2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5D2A: L_5D2A: {
        // RET
        GBRT_COUNT_NATIVE(692);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5c72(gb_context* ctx) { bank03_state_dispatcher(ctx); }
void func_03_5c93(gb_context* ctx) { bank03_state_dispatcher(ctx); }
void func_03_5ca3(gb_context* ctx) { bank03_state_dispatcher(ctx); }
void func_03_5cfd(gb_context* ctx) { bank03_state_dispatcher(ctx); }
void func_03_5d1a(gb_context* ctx) { bank03_state_dispatcher(ctx); }
void func_03_5d2a(gb_context* ctx) { bank03_state_dispatcher(ctx); }

// ---------------------------------------------------------------------------
// Region feet_floor_check: bank 0x03, 90 instruction(s) in 1 routine(s):
//   feet_floor_check             0x5E15-0x5EA6  reconstructed
// ---------------------------------------------------------------------------
void func_03_5e15(gb_context* ctx) { feet_floor_check(ctx); }
static void feet_floor_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5E15: L_5E15: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x5E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E17: L_5E17: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5E19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E19: L_5E19: {
        // CP 0x10
        GBRT_COUNT_NATIVE(693);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5E1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1B: L_5E1B: {
        // RET Z
        GBRT_COUNT_NATIVE(693);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E1C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1C: L_5E1C: {
        // AND A
        GBRT_COUNT_NATIVE(693);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1D: L_5E1D: {
        // JR Z,37
        GBRT_COUNT_NATIVE(693);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E44, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[693] && gb_rom_bank_of(ctx, 0x5E44) == 0x03) goto L_5E44;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E1F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E1F: L_5E1F: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E21: L_5E21: {
        // LD H,A
        GBRT_COUNT_NATIVE(693);
        ctx->h = ctx->a;
        ctx->pc = 0x5E22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E22: L_5E22: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E24: L_5E24: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E26: L_5E26: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E27: L_5E27: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E29: L_5E29: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2A: L_5E2A: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2C: L_5E2C: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2D: L_5E2D: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E2F: L_5E2F: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E30: L_5E30: {
        // LD B,A
        GBRT_COUNT_NATIVE(693);
        ctx->b = ctx->a;
        ctx->pc = 0x5E31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E31: L_5E31: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x5E33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E33: L_5E33: {
        // LD H,A
        GBRT_COUNT_NATIVE(693);
        ctx->h = ctx->a;
        ctx->pc = 0x5E34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E34: L_5E34: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x5E36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E36: L_5E36: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E38: L_5E38: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E39: L_5E39: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3B: L_5E3B: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3C: L_5E3C: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3E: L_5E3E: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E3F: L_5E3F: {
        // SRL H
        GBRT_COUNT_NATIVE(693);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5E41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E41: L_5E41: {
        // RRA
        GBRT_COUNT_NATIVE(693);
        gb_rra(ctx);
        ctx->pc = 0x5E42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E42: L_5E42: {
        // CP B
        GBRT_COUNT_NATIVE(693);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x5E43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E43: L_5E43: {
        // RET Z
        GBRT_COUNT_NATIVE(693);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E44, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E44: L_5E44: {
        // LDH A,(0xFFED)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFED, 12);
        ctx->pc = 0x5E46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E46: L_5E46: {
        // LD L,A
        GBRT_COUNT_NATIVE(693);
        ctx->l = ctx->a;
        ctx->pc = 0x5E47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E47: L_5E47: {
        // LDH A,(0xFFEE)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEE, 12);
        ctx->pc = 0x5E49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E49: L_5E49: {
        // LD H,A
        GBRT_COUNT_NATIVE(693);
        ctx->h = ctx->a;
        ctx->pc = 0x5E4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4A: L_5E4A: {
        // LDH A,(0xFFEF)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEF, 12);
        ctx->pc = 0x5E4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4C: L_5E4C: {
        // LD E,A
        GBRT_COUNT_NATIVE(693);
        ctx->e = ctx->a;
        ctx->pc = 0x5E4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4D: L_5E4D: {
        // LDH A,(0xFFF0)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF0, 12);
        ctx->pc = 0x5E4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E4F: L_5E4F: {
        // LD D,A
        GBRT_COUNT_NATIVE(693);
        ctx->d = ctx->a;
        ctx->pc = 0x5E50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E50: L_5E50: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x5E53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E53: L_5E53: {
        // LD C,A
        GBRT_COUNT_NATIVE(693);
        ctx->c = ctx->a;
        ctx->pc = 0x5E54;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E54: L_5E54: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(693);
        ctx->b = 0x00;
        ctx->pc = 0x5E56;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E56: L_5E56: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x5E59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E59: L_5E59: {
        // DEC A
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5E5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5A: L_5E5A: {
        // CP (HL)
        GBRT_COUNT_NATIVE(693);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5E5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5B: L_5E5B: {
        // JR NC,6
        GBRT_COUNT_NATIVE(693);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5E63, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[693] && gb_rom_bank_of(ctx, 0x5E63) == 0x03) goto L_5E63;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E5D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E5D: L_5E5D: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x5E60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E60: L_5E60: {
        // CP (HL)
        GBRT_COUNT_NATIVE(693);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5E61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E61: L_5E61: {
        // JR NC,11
        GBRT_COUNT_NATIVE(693);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5E6E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[693] && gb_rom_bank_of(ctx, 0x5E6E) == 0x03) goto L_5E6E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E63, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E63: L_5E63: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(693);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x5E64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E64: L_5E64: {
        // LD A,E
        GBRT_COUNT_NATIVE(693);
        ctx->a = ctx->e;
        ctx->pc = 0x5E65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E65: L_5E65: {
        // SUB L
        GBRT_COUNT_NATIVE(693);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5E66;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E66: L_5E66: {
        // LD A,D
        GBRT_COUNT_NATIVE(693);
        ctx->a = ctx->d;
        ctx->pc = 0x5E67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E67: L_5E67: {
        // SBC A,H
        GBRT_COUNT_NATIVE(693);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5E68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E68: L_5E68: {
        // JR NC,-20
        GBRT_COUNT_NATIVE(693);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5E56, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[693] && gb_rom_bank_of(ctx, 0x5E56) == 0x03) goto L_5E56;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E6A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6A: L_5E6A: {
        // CALL 0x6166
        GBRT_COUNT_NATIVE(693);
        gbrt_timed_call(ctx, 0x6166, 0x5E6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[707] && gb_rom_bank_of(ctx, 0x6166) == 0x03) return func_03_6166(ctx);
        return;
    }
    case 0x5E6D: L_5E6D: {
        // RET
        GBRT_COUNT_NATIVE(693);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5E6E: L_5E6E: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x5E70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E70: L_5E70: {
        // LD L,A
        GBRT_COUNT_NATIVE(693);
        ctx->l = ctx->a;
        ctx->pc = 0x5E71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E71: L_5E71: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x5E73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E73: L_5E73: {
        // LD H,A
        GBRT_COUNT_NATIVE(693);
        ctx->h = ctx->a;
        ctx->pc = 0x5E74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E74: L_5E74: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(693);
        gbrt_timed_call(ctx, 0x5E00, 0x5E77);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5E77: L_5E77: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x5E7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7A: L_5E7A: {
        // ADD A,L
        GBRT_COUNT_NATIVE(693);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5E7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7B: L_5E7B: {
        // LD L,A
        GBRT_COUNT_NATIVE(693);
        ctx->l = ctx->a;
        ctx->pc = 0x5E7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7C: L_5E7C: {
        // LD A,H
        GBRT_COUNT_NATIVE(693);
        ctx->a = ctx->h;
        ctx->pc = 0x5E7D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7D: L_5E7D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(693);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5E7F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7F: L_5E7F: {
        // LD H,A
        GBRT_COUNT_NATIVE(693);
        ctx->h = ctx->a;
        ctx->pc = 0x5E80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E80: L_5E80: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(693);
        ctx->de = 0xC835;
        ctx->pc = 0x5E83;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E83: L_5E83: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(693);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5E84;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E84: L_5E84: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(693);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x5E85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E85: L_5E85: {
        // CP 0x28
        GBRT_COUNT_NATIVE(693);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x5E87;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E87: L_5E87: {
        // RET C
        GBRT_COUNT_NATIVE(693);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x5E88, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E88: L_5E88: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5E8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8A: L_5E8A: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(693);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x5E8C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8C: L_5E8C: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(693);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x5E8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E8E: L_5E8E: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5E90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E90: L_5E90: {
        // AND A
        GBRT_COUNT_NATIVE(693);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5E91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E91: L_5E91: {
        // JR Z,8
        GBRT_COUNT_NATIVE(693);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5E9B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[693] && gb_rom_bank_of(ctx, 0x5E9B) == 0x03) goto L_5E9B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5E93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E93: L_5E93: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x5E95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E95: L_5E95: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(693);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5E97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E97: L_5E97: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(693);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x5E99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E99: L_5E99: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(693);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5E9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9B: L_5E9B: {
        // XOR A
        GBRT_COUNT_NATIVE(693);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5E9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9C: L_5E9C: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(693);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x5E9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E9E: L_5E9E: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(693);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x5EA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA0: L_5EA0: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(693);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x5EA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA2: L_5EA2: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(693);
        ctx->a = 0xFF;
        ctx->pc = 0x5EA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA4: L_5EA4: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(693);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x5EA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EA6: L_5EA6: {
        // RET
        GBRT_COUNT_NATIVE(693);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5e44(gb_context* ctx) { feet_floor_check(ctx); }
void func_03_5e56(gb_context* ctx) { feet_floor_check(ctx); }
void func_03_5e63(gb_context* ctx) { feet_floor_check(ctx); }
void func_03_5e6e(gb_context* ctx) { feet_floor_check(ctx); }
void func_03_5e9b(gb_context* ctx) { feet_floor_check(ctx); }

// ---------------------------------------------------------------------------
// Region floor_slope_resolution: bank 0x03, 458 instruction(s) in 3 routine(s):
//   floor_slope_resolution       0x625C-0x64B4  reconstructed
//   floor_slope_settle_calls     0x64C6-0x64DD  reconstructed
//   floor_slope_blocked_and_fall 0x64E0-0x65DA  reconstructed
// ---------------------------------------------------------------------------
void func_03_625c(gb_context* ctx) { floor_slope_resolution(ctx); }
static void floor_slope_resolution(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x625C: L_625C: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x625E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625E: L_625E: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x625F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625F: L_625F: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x6261;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6261: L_6261: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x6262;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6262: L_6262: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x5E00, 0x6265);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x6265: L_6265: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x6268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6268: L_6268: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x6269;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6269: L_6269: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(694);
        ctx->d = 0x00;
        ctx->pc = 0x626B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626B: L_626B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(694);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x626C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626C: L_626C: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(694);
        ctx->de = 0xC835;
        ctx->pc = 0x626F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626F: L_626F: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(694);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6270;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6270: L_6270: {
        // LD A,L
        GBRT_COUNT_NATIVE(694);
        ctx->a = ctx->l;
        ctx->pc = 0x6271;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6271: L_6271: {
        // LD (0xDF9F),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xDF9F, ctx->a, 16);
        ctx->pc = 0x6274;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6274: L_6274: {
        // LD A,H
        GBRT_COUNT_NATIVE(694);
        ctx->a = ctx->h;
        ctx->pc = 0x6275;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6275: L_6275: {
        // LD (0xDFA0),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xDFA0, ctx->a, 16);
        ctx->pc = 0x6278;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6278: L_6278: {
        // LDH A,(0xFFDE)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDE, 12);
        ctx->pc = 0x627A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x627A: L_627A: {
        // AND A
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x627B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x627B: L_627B: {
        // JP Z,0x6396
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6396, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6396) == 0x03) goto L_6396;
            return;
        }
        gbrt_timed_jump(ctx, 0x627E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x627E: L_627E: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x6280;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6280: L_6280: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x6281;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6281: L_6281: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x6283;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6283: L_6283: {
        // LD D,A
        GBRT_COUNT_NATIVE(694);
        ctx->d = ctx->a;
        ctx->pc = 0x6284;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6284: L_6284: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6286;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6286: L_6286: {
        // SUB E
        GBRT_COUNT_NATIVE(694);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6287;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6287: L_6287: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x6288;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6288: L_6288: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x628A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x628A: L_628A: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x628C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x628C: L_628C: {
        // SBC A,D
        GBRT_COUNT_NATIVE(694);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x628D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x628D: L_628D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(694);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x628F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x628F: L_628F: {
        // JP NZ,0x629A
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x629A, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x629A) == 0x03) goto L_629A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6292, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6292: L_6292: {
        // LD A,E
        GBRT_COUNT_NATIVE(694);
        ctx->a = ctx->e;
        ctx->pc = 0x6293;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6293: L_6293: {
        // AND A
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6294;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6294: L_6294: {
        // JP Z,0x629A
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x629A, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x629A) == 0x03) goto L_629A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6297, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6297: L_6297: {
        // JP 0x6501
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_jump(ctx, 0x6501, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[696] && gb_rom_bank_of(ctx, 0x6501) == 0x03) goto L_6501;
        return;
    }
    case 0x629A: L_629A: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x629C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x629C: L_629C: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x629D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x629D: L_629D: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x629F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x629F: L_629F: {
        // LD D,A
        GBRT_COUNT_NATIVE(694);
        ctx->d = ctx->a;
        ctx->pc = 0x62A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A0: L_62A0: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x62A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A2: L_62A2: {
        // SUB E
        GBRT_COUNT_NATIVE(694);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x62A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A3: L_62A3: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x62A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A5: L_62A5: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x62A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A7: L_62A7: {
        // SBC A,D
        GBRT_COUNT_NATIVE(694);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x62A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A8: L_62A8: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x62AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AA: L_62AA: {
        // LDH A,(0xFFF3)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF3, 12);
        ctx->pc = 0x62AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AC: L_62AC: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x62AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AD: L_62AD: {
        // LDH A,(0xFFF4)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF4, 12);
        ctx->pc = 0x62AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AF: L_62AF: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x62B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B0: L_62B0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x62B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B1: L_62B1: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x62B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B3: L_62B3: {
        // JR NC,20
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x62C9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x62C9) == 0x03) goto L_62C9;
            return;
        }
        gbrt_timed_jump(ctx, 0x62B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B5: L_62B5: {
        // CALL 0x60DE
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x60DE, 0x62B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60DE) == 0x03) return func_03_60de(ctx);
        return;
    }
    case 0x62B8: L_62B8: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x62B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B9: L_62B9: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x62BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BB: L_62BB: {
        // JR Z,31
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62DC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x62DC) == 0x03) goto L_62DC;
            return;
        }
        gbrt_timed_jump(ctx, 0x62BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BD: L_62BD: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x62BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BF: L_62BF: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x62C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C1: L_62C1: {
        // CP C
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x62C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C2: L_62C2: {
        // JP C,0x62DC
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x62DC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x62DC) == 0x03) goto L_62DC;
            return;
        }
        gbrt_timed_jump(ctx, 0x62C5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C5: L_62C5: {
        // JP Z,0x62DC
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62DC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x62DC) == 0x03) goto L_62DC;
            return;
        }
        gbrt_timed_jump(ctx, 0x62C8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C8: L_62C8: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x62C9: L_62C9: {
        // LD A,(0xDF9F)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9F, 16);
        ctx->pc = 0x62CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62CC: L_62CC: {
        // LD B,A
        GBRT_COUNT_NATIVE(694);
        ctx->b = ctx->a;
        ctx->pc = 0x62CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62CD: L_62CD: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x62CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62CF: L_62CF: {
        // CP B
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x62D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D0: L_62D0: {
        // JR NZ,28
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x62EE) == 0x03) goto L_62EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x62D2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D2: L_62D2: {
        // LD A,(0xDFA0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA0, 16);
        ctx->pc = 0x62D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D5: L_62D5: {
        // LD B,A
        GBRT_COUNT_NATIVE(694);
        ctx->b = ctx->a;
        ctx->pc = 0x62D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D6: L_62D6: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x62D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D8: L_62D8: {
        // CP B
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x62D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D9: L_62D9: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x62EE) == 0x03) goto L_62EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x62DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62DB: L_62DB: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x62DC: L_62DC: {
        // LD A,(0xDF9F)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9F, 16);
        ctx->pc = 0x62DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62DF: L_62DF: {
        // LD B,A
        GBRT_COUNT_NATIVE(694);
        ctx->b = ctx->a;
        ctx->pc = 0x62E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E0: L_62E0: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x62E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E2: L_62E2: {
        // CP B
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x62E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E3: L_62E3: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62EE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x62EE) == 0x03) goto L_62EE;
            return;
        }
        gbrt_timed_jump(ctx, 0x62E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E5: L_62E5: {
        // LD A,(0xDFA0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA0, 16);
        ctx->pc = 0x62E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E8: L_62E8: {
        // LD B,A
        GBRT_COUNT_NATIVE(694);
        ctx->b = ctx->a;
        ctx->pc = 0x62E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E9: L_62E9: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x62EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EB: L_62EB: {
        // CP B
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x62EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EC: L_62EC: {
        // JR Z,95
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x634D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x634D) == 0x03) goto L_634D;
            return;
        }
        gbrt_timed_jump(ctx, 0x62EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EE: L_62EE: {
        // LD A,(0xDF9F)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9F, 16);
        ctx->pc = 0x62F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F1: L_62F1: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x62F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F2: L_62F2: {
        // LD A,(0xDFA0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA0, 16);
        ctx->pc = 0x62F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F5: L_62F5: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x62F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F6: L_62F6: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x62F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F7: L_62F7: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x62F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F9: L_62F9: {
        // JP NC,0x634D
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x634D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x634D) == 0x03) goto L_634D;
            return;
        }
        gbrt_timed_jump(ctx, 0x62FC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FC: L_62FC: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x62FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FE: L_62FE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6300;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6300: L_6300: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x6301;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6301: L_6301: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6303;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6303: L_6303: {
        // ADD A,E
        GBRT_COUNT_NATIVE(694);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x6304;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6304: L_6304: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x6305;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6305: L_6305: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6307;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6307: L_6307: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(694);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6309;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6309: L_6309: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(694);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x630B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x630B: L_630B: {
        // JP Z,0x631D
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x631D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x631D) == 0x03) goto L_631D;
            return;
        }
        gbrt_timed_jump(ctx, 0x630E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x630E: L_630E: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(694);
        ctx->e = 0x00;
        ctx->pc = 0x6310;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6310: L_6310: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x6312;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6312: L_6312: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6314;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6314: L_6314: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6316;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6316: L_6316: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x6318;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6318: L_6318: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x631A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x631A: L_631A: {
        // JP 0x6331
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_jump(ctx, 0x6331, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[694] && gb_rom_bank_of(ctx, 0x6331) == 0x03) goto L_6331;
        return;
    }
    case 0x631D: L_631D: {
        // LD A,E
        GBRT_COUNT_NATIVE(694);
        ctx->a = ctx->e;
        ctx->pc = 0x631E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x631E: L_631E: {
        // CP 0x10
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x6320;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6320: L_6320: {
        // JP C,0x6331
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6331, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6331) == 0x03) goto L_6331;
            return;
        }
        gbrt_timed_jump(ctx, 0x6323, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6323: L_6323: {
        // LD E,0x0F
        GBRT_COUNT_NATIVE(694);
        ctx->e = 0x0F;
        ctx->pc = 0x6325;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6325: L_6325: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x6327;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6327: L_6327: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6329;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6329: L_6329: {
        // ADD A,0x0F
        GBRT_COUNT_NATIVE(694);
        gb_add8(ctx, 0x0F);
        ctx->pc = 0x632B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x632B: L_632B: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x632D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x632D: L_632D: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x632F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x632F: L_632F: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x6331;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6331: L_6331: {
        // CALL 0x6103
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x6103, 0x6334);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[704] && gb_rom_bank_of(ctx, 0x6103) == 0x03) return func_03_6103(ctx);
        return;
    }
    case 0x6334: L_6334: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x6335;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6335: L_6335: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6337;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6337: L_6337: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6339;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6339: L_6339: {
        // CP C
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x633A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633A: L_633A: {
        // JP NC,0x636A
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x636A, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x636A) == 0x03) goto L_636A;
            return;
        }
        gbrt_timed_jump(ctx, 0x633D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633D: L_633D: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x633F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633F: L_633F: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x6340;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6340: L_6340: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6342;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6342: L_6342: {
        // ADD A,E
        GBRT_COUNT_NATIVE(694);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x6343;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6343: L_6343: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x6345;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6345: L_6345: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x6347;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6347: L_6347: {
        // LD E,A
        GBRT_COUNT_NATIVE(694);
        ctx->e = ctx->a;
        ctx->pc = 0x6348;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6348: L_6348: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x634A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634A: L_634A: {
        // ADC A,E
        GBRT_COUNT_NATIVE(694);
        gb_adc8(ctx, ctx->e);
        ctx->pc = 0x634B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634B: L_634B: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x634D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634D: L_634D: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x634F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634F: L_634F: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x6350;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6350: L_6350: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x6352;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6352: L_6352: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x6353;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6353: L_6353: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6354;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6354: L_6354: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6356;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6356: L_6356: {
        // JR C,1
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6359, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6359) == 0x03) goto L_6359;
            return;
        }
        gbrt_timed_jump(ctx, 0x6358, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6358: L_6358: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6359: L_6359: {
        // CALL 0x608B
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x608B, 0x635C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[701] && gb_rom_bank_of(ctx, 0x608B) == 0x03) return func_03_608b(ctx);
        return;
    }
    case 0x635C: L_635C: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x635D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635D: L_635D: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x635F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635F: L_635F: {
        // RET Z
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6360, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6360: L_6360: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(694);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6362;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6362: L_6362: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x636A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x636A) == 0x03) goto L_636A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6364, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6364: L_6364: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6366;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6366: L_6366: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6368;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6368: L_6368: {
        // CP C
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6369;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6369: L_6369: {
        // RET C
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x636A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636A: L_636A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x636B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636B: L_636B: {
        // CP 0x14
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x636D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636D: L_636D: {
        // JR NC,23
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6386, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6386) == 0x03) goto L_6386;
            return;
        }
        gbrt_timed_jump(ctx, 0x636F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636F: L_636F: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6371;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6371: L_6371: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(694);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6373;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6373: L_6373: {
        // JR NZ,32
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6395, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6395) == 0x03) goto L_6395;
            return;
        }
        gbrt_timed_jump(ctx, 0x6375, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6375: L_6375: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6377;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6377: L_6377: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x6378;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6378: L_6378: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x637A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x637A: L_637A: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x637B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x637B: L_637B: {
        // CALL 0x6124
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x6124, 0x637E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[705] && gb_rom_bank_of(ctx, 0x6124) == 0x03) return func_03_6124(ctx);
        return;
    }
    case 0x637E: L_637E: {
        // XOR A
        GBRT_COUNT_NATIVE(694);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x637F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x637F: L_637F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6381;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6381: L_6381: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(694);
        ctx->a = 0xFF;
        ctx->pc = 0x6383;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6383: L_6383: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x6385;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6385: L_6385: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6386: L_6386: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6388;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6388: L_6388: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(694);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x638A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638A: L_638A: {
        // JP NZ,0x6375
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6375, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6375) == 0x03) goto L_6375;
            return;
        }
        gbrt_timed_jump(ctx, 0x638D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638D: L_638D: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x638F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x638F: L_638F: {
        // LD B,A
        GBRT_COUNT_NATIVE(694);
        ctx->b = ctx->a;
        ctx->pc = 0x6390;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6390: L_6390: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6392;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6392: L_6392: {
        // OR B
        GBRT_COUNT_NATIVE(694);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x6393;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6393: L_6393: {
        // JR Z,-32
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6375, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6375) == 0x03) goto L_6375;
            return;
        }
        gbrt_timed_jump(ctx, 0x6395, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6395: L_6395: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6396: L_6396: {
        // LDH A,(0xFFF3)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF3, 12);
        ctx->pc = 0x6398;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6398: L_6398: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x6399;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6399: L_6399: {
        // LDH A,(0xFFF4)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF4, 12);
        ctx->pc = 0x639B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x639B: L_639B: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x639C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x639C: L_639C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x639D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x639D: L_639D: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x639F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x639F: L_639F: {
        // JP NC,0x648B
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x648B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x648B) == 0x03) goto L_648B;
            return;
        }
        gbrt_timed_jump(ctx, 0x63A2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A2: L_63A2: {
        // CALL 0x60DE
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x60DE, 0x63A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60DE) == 0x03) return func_03_60de(ctx);
        return;
    }
    case 0x63A5: L_63A5: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x63A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A6: L_63A6: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x63A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63A8: L_63A8: {
        // JP Z,0x648B
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x648B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x648B) == 0x03) goto L_648B;
            return;
        }
        gbrt_timed_jump(ctx, 0x63AB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63AB: L_63AB: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(694);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x63AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63AD: L_63AD: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63B7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x63B7) == 0x03) goto L_63B7;
            return;
        }
        gbrt_timed_jump(ctx, 0x63AF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63AF: L_63AF: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x63B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B1: L_63B1: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x63B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B3: L_63B3: {
        // CP C
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x63B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B4: L_63B4: {
        // JP C,0x648B
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x648B, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x648B) == 0x03) goto L_648B;
            return;
        }
        gbrt_timed_jump(ctx, 0x63B7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B7: L_63B7: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x63B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63B9: L_63B9: {
        // CP L
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->l);
        ctx->pc = 0x63BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63BA: L_63BA: {
        // JR NZ,31
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x63DB) == 0x03) goto L_63DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x63BC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63BC: L_63BC: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x63BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63BE: L_63BE: {
        // CP H
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, ctx->h);
        ctx->pc = 0x63BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63BF: L_63BF: {
        // JR NZ,26
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x63DB) == 0x03) goto L_63DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x63C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C1: L_63C1: {
        // CALL 0x608B
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x608B, 0x63C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[701] && gb_rom_bank_of(ctx, 0x608B) == 0x03) return func_03_608b(ctx);
        return;
    }
    case 0x63C4: L_63C4: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x63C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C5: L_63C5: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x63C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63C7: L_63C7: {
        // JP Z,0x63DB
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63DB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x63DB) == 0x03) goto L_63DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x63CA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CA: L_63CA: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x63CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CC: L_63CC: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x63CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CD: L_63CD: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x63CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CF: L_63CF: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x63D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D0: L_63D0: {
        // CALL 0x6124
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x6124, 0x63D3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[705] && gb_rom_bank_of(ctx, 0x6124) == 0x03) return func_03_6124(ctx);
        return;
    }
    case 0x63D3: L_63D3: {
        // XOR A
        GBRT_COUNT_NATIVE(694);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x63D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D4: L_63D4: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x63D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D6: L_63D6: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(694);
        ctx->a = 0xFF;
        ctx->pc = 0x63D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D8: L_63D8: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x63DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63DA: L_63DA: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x63DB: L_63DB: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x63DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63DD: L_63DD: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x63DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63DE: L_63DE: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x63E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E0: L_63E0: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x63E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E1: L_63E1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x63E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E2: L_63E2: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x63E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E4: L_63E4: {
        // JR C,6
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x63EC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x63EC) == 0x03) goto L_63EC;
            return;
        }
        gbrt_timed_jump(ctx, 0x63E6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E6: L_63E6: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x63E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63E9: L_63E9: {
        // CP (HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x63EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63EA: L_63EA: {
        // JR C,9
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x63F5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x63F5) == 0x03) goto L_63F5;
            return;
        }
        gbrt_timed_jump(ctx, 0x63EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63EC: L_63EC: {
        // CALL 0x60B0
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x60B0, 0x63EF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[702] && gb_rom_bank_of(ctx, 0x60B0) == 0x03) return func_03_60b0(ctx);
        return;
    }
    case 0x63EF: L_63EF: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x63F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F0: L_63F0: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x63F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F2: L_63F2: {
        // JP NZ,0x6375
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6375, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6375) == 0x03) goto L_6375;
            return;
        }
        gbrt_timed_jump(ctx, 0x63F5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F5: L_63F5: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x63F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F7: L_63F7: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x63F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63F9: L_63F9: {
        // CP 0x08
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x63FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FB: L_63FB: {
        // JR C,52
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6431, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6431) == 0x03) goto L_6431;
            return;
        }
        gbrt_timed_jump(ctx, 0x63FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FD: L_63FD: {
        // INC HL
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x63FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FE: L_63FE: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x63FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FF: L_63FF: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6401;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6401: L_6401: {
        // JR C,6
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6409, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6409) == 0x03) goto L_6409;
            return;
        }
        gbrt_timed_jump(ctx, 0x6403, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6403: L_6403: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x6406;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6406: L_6406: {
        // CP (HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x6407;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6407: L_6407: {
        // JR C,11
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6414, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6414) == 0x03) goto L_6414;
            return;
        }
        gbrt_timed_jump(ctx, 0x6409, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6409: L_6409: {
        // CALL 0x60B0
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x60B0, 0x640C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[702] && gb_rom_bank_of(ctx, 0x60B0) == 0x03) return func_03_60b0(ctx);
        return;
    }
    case 0x640C: L_640C: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x640D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640D: L_640D: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x640F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640F: L_640F: {
        // JR Z,3
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6414, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6414) == 0x03) goto L_6414;
            return;
        }
        gbrt_timed_jump(ctx, 0x6411, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6411: L_6411: {
        // JP 0x6450
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_jump(ctx, 0x6450, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[694] && gb_rom_bank_of(ctx, 0x6450) == 0x03) goto L_6450;
        return;
    }
    case 0x6414: L_6414: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6416;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6416: L_6416: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(694);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x6418;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6418: L_6418: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(694);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x641A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641A: L_641A: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x641C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641C: L_641C: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x641E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641E: L_641E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(694);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6420;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6420: L_6420: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x6422;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6422: L_6422: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x6424;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6424: L_6424: {
        // LDH (0xFFE2),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFE2, ctx->a, 12);
        ctx->pc = 0x6426;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6426: L_6426: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x6428;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6428: L_6428: {
        // LDH (0xFFE3),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFE3, ctx->a, 12);
        ctx->pc = 0x642A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642A: L_642A: {
        // CALL 0x5D2B
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x5D2B, 0x642D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[686] && gb_rom_bank_of(ctx, 0x5D2B) == 0x03) return func_03_5d2b(ctx);
        return;
    }
    case 0x642D: L_642D: {
        // CALL 0x5E15
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x5E15, 0x6430);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[693] && gb_rom_bank_of(ctx, 0x5E15) == 0x03) return func_03_5e15(ctx);
        return;
    }
    case 0x6430: L_6430: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6431: L_6431: {
        // DEC HL
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x6432;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6432: L_6432: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6433;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6433: L_6433: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6435;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6435: L_6435: {
        // JR C,6
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x643D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x643D) == 0x03) goto L_643D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6437, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6437: L_6437: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x643A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643A: L_643A: {
        // CP (HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x643B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643B: L_643B: {
        // JR C,15
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x644C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x644C) == 0x03) goto L_644C;
            return;
        }
        gbrt_timed_jump(ctx, 0x643D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643D: L_643D: {
        // CALL 0x613E
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x613E, 0x6440);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[706] && gb_rom_bank_of(ctx, 0x613E) == 0x03) return func_03_613e(ctx);
        return;
    }
    case 0x6440: L_6440: {
        // JP C,0x64E0
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64E0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x64E0) == 0x03) goto L_64E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x6443, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6443: L_6443: {
        // CALL 0x60B0
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x60B0, 0x6446);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[702] && gb_rom_bank_of(ctx, 0x60B0) == 0x03) return func_03_60b0(ctx);
        return;
    }
    case 0x6446: L_6446: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x6447;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6447: L_6447: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x6449;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6449: L_6449: {
        // JP NZ,0x6476
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6476, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x6476) == 0x03) goto L_6476;
            return;
        }
        gbrt_timed_jump(ctx, 0x644C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644C: L_644C: {
        // CALL 0x6166
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x6166, 0x644F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[707] && gb_rom_bank_of(ctx, 0x6166) == 0x03) return func_03_6166(ctx);
        return;
    }
    case 0x644F: L_644F: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6450: L_6450: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6452;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6452: L_6452: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(694);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x6454;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6454: L_6454: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x6455;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6455: L_6455: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6457: L_6457: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(694);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x6459;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6459: L_6459: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x645A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x645A: L_645A: {
        // CALL 0x6124
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x6124, 0x645D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[705] && gb_rom_bank_of(ctx, 0x6124) == 0x03) return func_03_6124(ctx);
        return;
    }
    case 0x645D: L_645D: {
        // XOR A
        GBRT_COUNT_NATIVE(694);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x645E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x645E: L_645E: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6460;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6460: L_6460: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(694);
        ctx->a = 0xFF;
        ctx->pc = 0x6462;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6462: L_6462: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x6464;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6464: L_6464: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6465: L_6465: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6467;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6467: L_6467: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x6468;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6468: L_6468: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x646A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646A: L_646A: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x646B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646B: L_646B: {
        // CALL 0x6124
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x6124, 0x646E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[705] && gb_rom_bank_of(ctx, 0x6124) == 0x03) return func_03_6124(ctx);
        return;
    }
    case 0x646E: L_646E: {
        // XOR A
        GBRT_COUNT_NATIVE(694);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x646F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646F: L_646F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6471;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6471: L_6471: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(694);
        ctx->a = 0xFF;
        ctx->pc = 0x6473;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6473: L_6473: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x6475;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6475: L_6475: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6476: L_6476: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6478;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6478: L_6478: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(694);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x647A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647A: L_647A: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x647B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647B: L_647B: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x647D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647D: L_647D: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(694);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x647F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647F: L_647F: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x6480;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6480: L_6480: {
        // CALL 0x6124
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x6124, 0x6483);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[705] && gb_rom_bank_of(ctx, 0x6124) == 0x03) return func_03_6124(ctx);
        return;
    }
    case 0x6483: L_6483: {
        // XOR A
        GBRT_COUNT_NATIVE(694);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6484;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6484: L_6484: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6486;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6486: L_6486: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(694);
        ctx->a = 0xFF;
        ctx->pc = 0x6488;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6488: L_6488: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(694);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x648A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648A: L_648A: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x648B: L_648B: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x648D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648D: L_648D: {
        // LD L,A
        GBRT_COUNT_NATIVE(694);
        ctx->l = ctx->a;
        ctx->pc = 0x648E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648E: L_648E: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(694);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x6490;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6490: L_6490: {
        // LD H,A
        GBRT_COUNT_NATIVE(694);
        ctx->h = ctx->a;
        ctx->pc = 0x6491;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6491: L_6491: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6492;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6492: L_6492: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6494;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6494: L_6494: {
        // JR NC,9
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x649F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x649F) == 0x03) goto L_649F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6496, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6496: L_6496: {
        // CALL 0x608B
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x608B, 0x6499);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[701] && gb_rom_bank_of(ctx, 0x608B) == 0x03) return func_03_608b(ctx);
        return;
    }
    case 0x6499: L_6499: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x649A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649A: L_649A: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x649C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649C: L_649C: {
        // JP NZ,0x64C6
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[695] && gb_rom_bank_of(ctx, 0x64C6) == 0x03) goto L_64C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x649F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649F: L_649F: {
        // DEC HL
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x64A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A0: L_64A0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(694);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x64A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A1: L_64A1: {
        // CP 0x28
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x64A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A3: L_64A3: {
        // JR NC,15
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64B4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[694] && gb_rom_bank_of(ctx, 0x64B4) == 0x03) goto L_64B4;
            return;
        }
        gbrt_timed_jump(ctx, 0x64A5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A5: L_64A5: {
        // CALL 0x613E
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x613E, 0x64A8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[706] && gb_rom_bank_of(ctx, 0x613E) == 0x03) return func_03_613e(ctx);
        return;
    }
    case 0x64A8: L_64A8: {
        // JP C,0x64E0
        GBRT_COUNT_NATIVE(694);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64E0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x64E0) == 0x03) goto L_64E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x64AB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AB: L_64AB: {
        // CALL 0x608B
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_call(ctx, 0x608B, 0x64AE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[701] && gb_rom_bank_of(ctx, 0x608B) == 0x03) return func_03_608b(ctx);
        return;
    }
    case 0x64AE: L_64AE: {
        // LD C,A
        GBRT_COUNT_NATIVE(694);
        ctx->c = ctx->a;
        ctx->pc = 0x64AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AF: L_64AF: {
        // CP 0x80
        GBRT_COUNT_NATIVE(694);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x64B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B1: L_64B1: {
        // JP NZ,0x64CE
        GBRT_COUNT_NATIVE(694);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64CE, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[695] && gb_rom_bank_of(ctx, 0x64CE) == 0x03) goto L_64CE;
            return;
        }
        gbrt_timed_jump(ctx, 0x64B4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B4: L_64B4: {
        // RET
        GBRT_COUNT_NATIVE(694);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x64C6: L_64C6: {
        // CALL 0x64DE
        GBRT_COUNT_NATIVE(695);
        gbrt_timed_call(ctx, 0x64DE, 0x64C9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[697] && gb_rom_bank_of(ctx, 0x64DE) == 0x03) return func_03_64de(ctx);
        return;
    }
    case 0x64C9: L_64C9: {
        // JR C,21
        GBRT_COUNT_NATIVE(695);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x64E0) == 0x03) goto L_64E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x64CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64CB: L_64CB: {
        // JP 0x6465
        GBRT_COUNT_NATIVE(695);
        gbrt_timed_jump(ctx, 0x6465, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[694] && gb_rom_bank_of(ctx, 0x6465) == 0x03) goto L_6465;
        return;
    }
    case 0x64CE: L_64CE: {
        // CALL 0x64DE
        GBRT_COUNT_NATIVE(695);
        gbrt_timed_call(ctx, 0x64DE, 0x64D1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[697] && gb_rom_bank_of(ctx, 0x64DE) == 0x03) return func_03_64de(ctx);
        return;
    }
    case 0x64D1: L_64D1: {
        // JR C,13
        GBRT_COUNT_NATIVE(695);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x64E0) == 0x03) goto L_64E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x64D3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D3: L_64D3: {
        // JP 0x6476
        GBRT_COUNT_NATIVE(695);
        gbrt_timed_jump(ctx, 0x6476, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[694] && gb_rom_bank_of(ctx, 0x6476) == 0x03) goto L_6476;
        return;
    }
    case 0x64D6: L_64D6: {
        // CALL 0x64DE
        GBRT_COUNT_NATIVE(695);
        gbrt_timed_call(ctx, 0x64DE, 0x64D9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[697] && gb_rom_bank_of(ctx, 0x64DE) == 0x03) return func_03_64de(ctx);
        return;
    }
    case 0x64D9: L_64D9: {
        // JR C,5
        GBRT_COUNT_NATIVE(695);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64E0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x64E0) == 0x03) goto L_64E0;
            return;
        }
        gbrt_timed_jump(ctx, 0x64DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DB: L_64DB: {
        // JP 0x6476
        GBRT_COUNT_NATIVE(695);
        gbrt_timed_jump(ctx, 0x6476, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[694] && gb_rom_bank_of(ctx, 0x6476) == 0x03) goto L_6476;
        return;
    }
    case 0x64E0: L_64E0: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x64E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E2: L_64E2: {
        // LD B,A
        GBRT_COUNT_NATIVE(696);
        ctx->b = ctx->a;
        ctx->pc = 0x64E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E3: L_64E3: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x64E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E5: L_64E5: {
        // CP B
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x64E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E6: L_64E6: {
        // JR Z,4
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64EC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x64EC) == 0x03) goto L_64EC;
            return;
        }
        gbrt_timed_jump(ctx, 0x64E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E8: L_64E8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(696);
        ctx->a = 0x01;
        ctx->pc = 0x64EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EA: L_64EA: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x64EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EC: L_64EC: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x64EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EE: L_64EE: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x64F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F0: L_64F0: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x64F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F2: L_64F2: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x64F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F4: L_64F4: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x64F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F6: L_64F6: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x64F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F8: L_64F8: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x64FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FA: L_64FA: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x64FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FC: L_64FC: {
        // LDH A,(0xFFDE)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDE, 12);
        ctx->pc = 0x64FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FE: L_64FE: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6500;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6500: L_6500: {
        // RET
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6501: L_6501: {
        // LD A,(0xDF9F)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9F, 16);
        ctx->pc = 0x6504;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6504: L_6504: {
        // LD B,A
        GBRT_COUNT_NATIVE(696);
        ctx->b = ctx->a;
        ctx->pc = 0x6505;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6505: L_6505: {
        // LDH A,(0xFFF3)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF3, 12);
        ctx->pc = 0x6507;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6507: L_6507: {
        // CP B
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6508;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6508: L_6508: {
        // JP NZ,0x6515
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6515, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x6515) == 0x03) goto L_6515;
            return;
        }
        gbrt_timed_jump(ctx, 0x650B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650B: L_650B: {
        // LD A,(0xDFA0)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA0, 16);
        ctx->pc = 0x650E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650E: L_650E: {
        // LD B,A
        GBRT_COUNT_NATIVE(696);
        ctx->b = ctx->a;
        ctx->pc = 0x650F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650F: L_650F: {
        // LDH A,(0xFFF4)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF4, 12);
        ctx->pc = 0x6511;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6511: L_6511: {
        // CP B
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x6512;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6512: L_6512: {
        // JP Z,0x6568
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6568, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x6568) == 0x03) goto L_6568;
            return;
        }
        gbrt_timed_jump(ctx, 0x6515, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6515: L_6515: {
        // LDH A,(0xFFF3)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF3, 12);
        ctx->pc = 0x6517;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6517: L_6517: {
        // LD L,A
        GBRT_COUNT_NATIVE(696);
        ctx->l = ctx->a;
        ctx->pc = 0x6518;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6518: L_6518: {
        // LDH A,(0xFFF4)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF4, 12);
        ctx->pc = 0x651A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651A: L_651A: {
        // LD H,A
        GBRT_COUNT_NATIVE(696);
        ctx->h = ctx->a;
        ctx->pc = 0x651B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651B: L_651B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(696);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x651C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651C: L_651C: {
        // CP 0x28
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x651E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651E: L_651E: {
        // JP NC,0x6541
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6541, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x6541) == 0x03) goto L_6541;
            return;
        }
        gbrt_timed_jump(ctx, 0x6521, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6521: L_6521: {
        // CALL 0x60DE
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_call(ctx, 0x60DE, 0x6524);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60DE) == 0x03) return func_03_60de(ctx);
        return;
    }
    case 0x6524: L_6524: {
        // LD C,A
        GBRT_COUNT_NATIVE(696);
        ctx->c = ctx->a;
        ctx->pc = 0x6525;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6525: L_6525: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(696);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6527;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6527: L_6527: {
        // JP NZ,0x6541
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6541, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x6541) == 0x03) goto L_6541;
            return;
        }
        gbrt_timed_jump(ctx, 0x652A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652A: L_652A: {
        // LD A,(0xFFE4)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 16);
        ctx->pc = 0x652D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652D: L_652D: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(696);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x652F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652F: L_652F: {
        // CP C
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6530;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6530: L_6530: {
        // JP Z,0x6536
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6536, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x6536) == 0x03) goto L_6536;
            return;
        }
        gbrt_timed_jump(ctx, 0x6533, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6533: L_6533: {
        // JP NC,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x6536, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6536: L_6536: {
        // LD B,A
        GBRT_COUNT_NATIVE(696);
        ctx->b = ctx->a;
        ctx->pc = 0x6537;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6537: L_6537: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6539;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6539: L_6539: {
        // ADD A,B
        GBRT_COUNT_NATIVE(696);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x653A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653A: L_653A: {
        // CP C
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x653B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653B: L_653B: {
        // JP C,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x653E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653E: L_653E: {
        // JP 0x65AB
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_jump(ctx, 0x65AB, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[696] && gb_rom_bank_of(ctx, 0x65AB) == 0x03) goto L_65AB;
        return;
    }
    case 0x6541: L_6541: {
        // LD A,(0xDF9F)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9F, 16);
        ctx->pc = 0x6544;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6544: L_6544: {
        // LD L,A
        GBRT_COUNT_NATIVE(696);
        ctx->l = ctx->a;
        ctx->pc = 0x6545;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6545: L_6545: {
        // LD A,(0xDFA0)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA0, 16);
        ctx->pc = 0x6548;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6548: L_6548: {
        // LD H,A
        GBRT_COUNT_NATIVE(696);
        ctx->h = ctx->a;
        ctx->pc = 0x6549;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6549: L_6549: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(696);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x654A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x654A: L_654A: {
        // CP 0x28
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x654C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x654C: L_654C: {
        // JP NC,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x654F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x654F: L_654F: {
        // CALL 0x60DE
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_call(ctx, 0x60DE, 0x6552);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60DE) == 0x03) return func_03_60de(ctx);
        return;
    }
    case 0x6552: L_6552: {
        // LD C,A
        GBRT_COUNT_NATIVE(696);
        ctx->c = ctx->a;
        ctx->pc = 0x6553;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6553: L_6553: {
        // CP 0x80
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x6555;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6555: L_6555: {
        // JP Z,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x6558, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6558: L_6558: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(696);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x655A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655A: L_655A: {
        // JP NZ,0x659F
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x659F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x659F) == 0x03) goto L_659F;
            return;
        }
        gbrt_timed_jump(ctx, 0x655D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655D: L_655D: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x655F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655F: L_655F: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(696);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6561;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6561: L_6561: {
        // CP C
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6562;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6562: L_6562: {
        // JP NC,0x659F
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x659F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x659F) == 0x03) goto L_659F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6565, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6565: L_6565: {
        // JP 0x65C6
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_jump(ctx, 0x65C6, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
        return;
    }
    case 0x6568: L_6568: {
        // LD A,(0xDF9F)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9F, 16);
        ctx->pc = 0x656B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656B: L_656B: {
        // LD L,A
        GBRT_COUNT_NATIVE(696);
        ctx->l = ctx->a;
        ctx->pc = 0x656C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656C: L_656C: {
        // LD A,(0xDFA0)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA0, 16);
        ctx->pc = 0x656F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656F: L_656F: {
        // LD H,A
        GBRT_COUNT_NATIVE(696);
        ctx->h = ctx->a;
        ctx->pc = 0x6570;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6570: L_6570: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(696);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6571;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6571: L_6571: {
        // CP 0x28
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6573;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6573: L_6573: {
        // JP NC,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x6576, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6576: L_6576: {
        // CALL 0x60DE
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_call(ctx, 0x60DE, 0x6579);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60DE) == 0x03) return func_03_60de(ctx);
        return;
    }
    case 0x6579: L_6579: {
        // LD C,A
        GBRT_COUNT_NATIVE(696);
        ctx->c = ctx->a;
        ctx->pc = 0x657A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657A: L_657A: {
        // CP 0x80
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x657C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657C: L_657C: {
        // JP Z,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x657F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657F: L_657F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(696);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6581;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6581: L_6581: {
        // JP NZ,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x6584, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6584: L_6584: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6586;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6586: L_6586: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(696);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6588;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6588: L_6588: {
        // CP C
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6589;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6589: L_6589: {
        // JP C,0x65C6
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x65C6, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x658C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658C: L_658C: {
        // CALL 0x60DE
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_call(ctx, 0x60DE, 0x658F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60DE) == 0x03) return func_03_60de(ctx);
        return;
    }
    case 0x658F: L_658F: {
        // LD C,A
        GBRT_COUNT_NATIVE(696);
        ctx->c = ctx->a;
        ctx->pc = 0x6590;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6590: L_6590: {
        // LD A,(0xFFE4)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 16);
        ctx->pc = 0x6593;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6593: L_6593: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(696);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x6595;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6595: L_6595: {
        // CP C
        GBRT_COUNT_NATIVE(696);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6596;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6596: L_6596: {
        // JP Z,0x659F
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x659F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x659F) == 0x03) goto L_659F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6599, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6599: L_6599: {
        // JP C,0x659F
        GBRT_COUNT_NATIVE(696);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x659F, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[696] && gb_rom_bank_of(ctx, 0x659F) == 0x03) goto L_659F;
            return;
        }
        gbrt_timed_jump(ctx, 0x659C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659C: L_659C: {
        // JP 0x65C6
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_jump(ctx, 0x65C6, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[696] && gb_rom_bank_of(ctx, 0x65C6) == 0x03) goto L_65C6;
        return;
    }
    case 0x659F: L_659F: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x65A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A1: L_65A1: {
        // LD L,A
        GBRT_COUNT_NATIVE(696);
        ctx->l = ctx->a;
        ctx->pc = 0x65A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A2: L_65A2: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x65A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A4: L_65A4: {
        // LD H,A
        GBRT_COUNT_NATIVE(696);
        ctx->h = ctx->a;
        ctx->pc = 0x65A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A5: L_65A5: {
        // CALL 0x6124
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_call(ctx, 0x6124, 0x65A8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[705] && gb_rom_bank_of(ctx, 0x6124) == 0x03) return func_03_6124(ctx);
        return;
    }
    case 0x65A8: L_65A8: {
        // JP 0x65B6
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_jump(ctx, 0x65B6, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[696] && gb_rom_bank_of(ctx, 0x65B6) == 0x03) goto L_65B6;
        return;
    }
    case 0x65AB: L_65AB: {
        // LD A,(0xFFE4)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 16);
        ctx->pc = 0x65AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AE: L_65AE: {
        // LD L,A
        GBRT_COUNT_NATIVE(696);
        ctx->l = ctx->a;
        ctx->pc = 0x65AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AF: L_65AF: {
        // LD A,(0xFFE5)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 16);
        ctx->pc = 0x65B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B2: L_65B2: {
        // LD H,A
        GBRT_COUNT_NATIVE(696);
        ctx->h = ctx->a;
        ctx->pc = 0x65B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B3: L_65B3: {
        // CALL 0x6124
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_call(ctx, 0x6124, 0x65B6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[705] && gb_rom_bank_of(ctx, 0x6124) == 0x03) return func_03_6124(ctx);
        return;
    }
    case 0x65B6: L_65B6: {
        // XOR A
        GBRT_COUNT_NATIVE(696);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x65B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B7: L_65B7: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x65B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B9: L_65B9: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(696);
        ctx->a = 0xFF;
        ctx->pc = 0x65BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BB: L_65BB: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x65BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BD: L_65BD: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x65BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BF: L_65BF: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x65C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C1: L_65C1: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x65C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C3: L_65C3: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x65C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C5: L_65C5: {
        // RET
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x65C6: L_65C6: {
        // LD A,(0xDF9F)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9F, 16);
        ctx->pc = 0x65C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C9: L_65C9: {
        // LDH (0xFFF3),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFF3, ctx->a, 12);
        ctx->pc = 0x65CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CB: L_65CB: {
        // LD A,(0xDFA0)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA0, 16);
        ctx->pc = 0x65CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CE: L_65CE: {
        // LDH (0xFFF4),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFF4, ctx->a, 12);
        ctx->pc = 0x65D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D0: L_65D0: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x65D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D2: L_65D2: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x65D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D4: L_65D4: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(696);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x65D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D6: L_65D6: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(696);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x65D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D8: L_65D8: {
        // JP 0x629A
        GBRT_COUNT_NATIVE(696);
        gbrt_timed_jump(ctx, 0x629A, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[694] && gb_rom_bank_of(ctx, 0x629A) == 0x03) goto L_629A;
        return;
    }
    }
}
void func_03_629a(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_62c9(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_62dc(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_62ee(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_631d(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6331(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_634d(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6359(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_636a(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6375(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6386(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6395(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6396(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_63b7(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_63db(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_63ec(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_63f5(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6409(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6414(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6431(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_643d(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_644c(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6450(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6465(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6476(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_648b(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_649f(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_64b4(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_64c6(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_64ce(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_64e0(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_64ec(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6501(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6515(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6536(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6541(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_6568(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_659f(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_65ab(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_65b6(gb_context* ctx) { floor_slope_resolution(ctx); }
void func_03_65c6(gb_context* ctx) { floor_slope_resolution(ctx); }

// ---------------------------------------------------------------------------
// Region carry_clear_region: bank 0x03, 2 instruction(s) in 1 routine(s):
//   carry_clear                  0x64DE-0x64DF  exact
// ---------------------------------------------------------------------------
void func_03_64de(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x64DE: L_64DE: {
        // AND A
        GBRT_COUNT_NATIVE(697);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x64DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DF: L_64DF: {
        // RET
        GBRT_COUNT_NATIVE(697);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region level_tiles_region: bank 0x03, 78 instruction(s) in 1 routine(s):
//   fixup_level_tiles            0x57C1-0x5839  reconstructed
// ---------------------------------------------------------------------------
void func_03_57c1(gb_context* ctx) { level_tiles_region(ctx); }
static void level_tiles_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x57C1: L_57C1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(698);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x57C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C2: L_57C2: {
        // LD (0xDFD2),A
        GBRT_COUNT_NATIVE(698);
        gb_timed_fast_write8(ctx, 0xDFD2, ctx->a, 16);
        ctx->pc = 0x57C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C5: L_57C5: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(698);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x57C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C6: L_57C6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C7: L_57C7: {
        // LD A,(0xDFD2)
        GBRT_COUNT_NATIVE(698);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD2, 16);
        ctx->pc = 0x57CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CA: L_57CA: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(698);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x57CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CB: L_57CB: {
        // INC DE
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x57CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CC: L_57CC: {
        // DEC BC
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x57CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CD: L_57CD: {
        // LD A,C
        GBRT_COUNT_NATIVE(698);
        ctx->a = ctx->c;
        ctx->pc = 0x57CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CE: L_57CE: {
        // OR B
        GBRT_COUNT_NATIVE(698);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x57CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CF: L_57CF: {
        // JR NZ,-16
        GBRT_COUNT_NATIVE(698);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57C1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[698] && gb_rom_bank_of(ctx, 0x57C1) == 0x03) goto L_57C1;
            return;
        }
        gbrt_timed_jump(ctx, 0x57D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D1: L_57D1: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(698);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF54, 16);
        ctx->pc = 0x57D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D4: L_57D4: {
        // LD D,A
        GBRT_COUNT_NATIVE(698);
        ctx->d = ctx->a;
        ctx->pc = 0x57D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D5: L_57D5: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(698);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x57D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D8: L_57D8: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(698);
        ctx->bc = 0x0400;
        ctx->pc = 0x57DB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DB: L_57DB: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(698);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x57DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DC: L_57DC: {
        // ADD A,D
        GBRT_COUNT_NATIVE(698);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x57DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DD: L_57DD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DE: L_57DE: {
        // DEC BC
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x57DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DF: L_57DF: {
        // LD A,B
        GBRT_COUNT_NATIVE(698);
        ctx->a = ctx->b;
        ctx->pc = 0x57E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E0: L_57E0: {
        // OR C
        GBRT_COUNT_NATIVE(698);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x57E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E1: L_57E1: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(698);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[698] && gb_rom_bank_of(ctx, 0x57DB) == 0x03) goto L_57DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x57E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E3: L_57E3: {
        // POP DE
        GBRT_COUNT_NATIVE(698);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x57E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E4: L_57E4: {
        // LD A,D
        GBRT_COUNT_NATIVE(698);
        ctx->a = ctx->d;
        ctx->pc = 0x57E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E5: L_57E5: {
        // SUB 0x88
        GBRT_COUNT_NATIVE(698);
        gb_sub8(ctx, 0x88);
        ctx->pc = 0x57E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E7: L_57E7: {
        // LD D,A
        GBRT_COUNT_NATIVE(698);
        ctx->d = ctx->a;
        ctx->pc = 0x57E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E8: L_57E8: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_call(ctx, 0x14B3, 0x57EB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x57EB: L_57EB: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(698);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF54, 16);
        ctx->pc = 0x57EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EE: L_57EE: {
        // LD B,A
        GBRT_COUNT_NATIVE(698);
        ctx->b = ctx->a;
        ctx->pc = 0x57EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EF: L_57EF: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(698);
        ctx->a = 0x80;
        ctx->pc = 0x57F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F1: L_57F1: {
        // SUB B
        GBRT_COUNT_NATIVE(698);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x57F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F2: L_57F2: {
        // LD C,A
        GBRT_COUNT_NATIVE(698);
        ctx->c = ctx->a;
        ctx->pc = 0x57F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F3: L_57F3: {
        // LD A,E
        GBRT_COUNT_NATIVE(698);
        ctx->a = ctx->e;
        ctx->pc = 0x57F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F4: L_57F4: {
        // SUB C
        GBRT_COUNT_NATIVE(698);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x57F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F5: L_57F5: {
        // SUB B
        GBRT_COUNT_NATIVE(698);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x57F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F6: L_57F6: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(698);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x57F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F8: L_57F8: {
        // RET NZ
        GBRT_COUNT_NATIVE(698);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x57F9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F9: L_57F9: {
        // LD E,A
        GBRT_COUNT_NATIVE(698);
        ctx->e = ctx->a;
        ctx->pc = 0x57FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FA: L_57FA: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(698);
        ctx->a = 0x80;
        ctx->pc = 0x57FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FC: L_57FC: {
        // SUB E
        GBRT_COUNT_NATIVE(698);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x57FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FD: L_57FD: {
        // LD (0xFFAA),A
        GBRT_COUNT_NATIVE(698);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 16);
        ctx->pc = 0x5800;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5800: L_5800: {
        // LD L,E
        GBRT_COUNT_NATIVE(698);
        ctx->l = ctx->e;
        ctx->pc = 0x5801;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5801: L_5801: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(698);
        ctx->h = 0x00;
        ctx->pc = 0x5803;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5803: L_5803: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5804;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5804: L_5804: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5805;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5805: L_5805: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5806;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5806: L_5806: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5807;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5807: L_5807: {
        // LD B,H
        GBRT_COUNT_NATIVE(698);
        ctx->b = ctx->h;
        ctx->pc = 0x5808;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5808: L_5808: {
        // LD C,L
        GBRT_COUNT_NATIVE(698);
        ctx->c = ctx->l;
        ctx->pc = 0x5809;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5809: L_5809: {
        // LD A,(0xFFAA)
        GBRT_COUNT_NATIVE(698);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 16);
        ctx->pc = 0x580C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580C: L_580C: {
        // LD L,A
        GBRT_COUNT_NATIVE(698);
        ctx->l = ctx->a;
        ctx->pc = 0x580D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580D: L_580D: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(698);
        ctx->h = 0x00;
        ctx->pc = 0x580F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580F: L_580F: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5810;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5810: L_5810: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5811;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5811: L_5811: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5812;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5812: L_5812: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x5813;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5813: L_5813: {
        // LD DE,0x8800
        GBRT_COUNT_NATIVE(698);
        ctx->de = 0x8800;
        ctx->pc = 0x5816;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5816: L_5816: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(698);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5817;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5817: L_5817: {
        // LD D,H
        GBRT_COUNT_NATIVE(698);
        ctx->d = ctx->h;
        ctx->pc = 0x5818;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5818: L_5818: {
        // LD E,L
        GBRT_COUNT_NATIVE(698);
        ctx->e = ctx->l;
        ctx->pc = 0x5819;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5819: L_5819: {
        // LD HL,0x8800
        GBRT_COUNT_NATIVE(698);
        ctx->hl = 0x8800;
        ctx->pc = 0x581C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581C: L_581C: {
        // RST 08H
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_rst(ctx, 0x0008, 0x581D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x5820: L_5820: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(698);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5822;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5822: L_5822: {
        // LD E,A
        GBRT_COUNT_NATIVE(698);
        ctx->e = ctx->a;
        ctx->pc = 0x5823;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5823: L_5823: {
        // LD A,(0xDF54)
        GBRT_COUNT_NATIVE(698);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF54, 16);
        ctx->pc = 0x5826;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5826: L_5826: {
        // LD D,A
        GBRT_COUNT_NATIVE(698);
        ctx->d = ctx->a;
        ctx->pc = 0x5827;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5827: L_5827: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(698);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x582A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582A: L_582A: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(698);
        ctx->bc = 0x0400;
        ctx->pc = 0x582D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582D: L_582D: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(698);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x582E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582E: L_582E: {
        // CP 0x80
        GBRT_COUNT_NATIVE(698);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x5830;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5830: L_5830: {
        // JR C,1
        GBRT_COUNT_NATIVE(698);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5833, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[698] && gb_rom_bank_of(ctx, 0x5833) == 0x03) goto L_5833;
            return;
        }
        gbrt_timed_jump(ctx, 0x5832, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5832: L_5832: {
        // ADD A,E
        GBRT_COUNT_NATIVE(698);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x5833;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5833: L_5833: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5834: L_5834: {
        // DEC BC
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5835;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5835: L_5835: {
        // LD A,B
        GBRT_COUNT_NATIVE(698);
        ctx->a = ctx->b;
        ctx->pc = 0x5836;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5836: L_5836: {
        // OR C
        GBRT_COUNT_NATIVE(698);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x5837;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5837: L_5837: {
        // JR NZ,-12
        GBRT_COUNT_NATIVE(698);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x582D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[698] && gb_rom_bank_of(ctx, 0x582D) == 0x03) goto L_582D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5839, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5839: L_5839: {
        // RET
        GBRT_COUNT_NATIVE(698);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_57cd(gb_context* ctx) { level_tiles_region(ctx); }
void func_03_57db(gb_context* ctx) { level_tiles_region(ctx); }
void func_03_582d(gb_context* ctx) { level_tiles_region(ctx); }
void func_03_5833(gb_context* ctx) { level_tiles_region(ctx); }

// ---------------------------------------------------------------------------
// Region column_offsets_region: bank 0x03, 35 instruction(s) in 1 routine(s):
//   build_map_column_offsets     0x59D6-0x5A07  exact
// ---------------------------------------------------------------------------
void func_03_59d6(gb_context* ctx) { column_offsets_region(ctx); }
static void column_offsets_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x59D6: L_59D6: {
        // SUB A
        GBRT_COUNT_NATIVE(699);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x59D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D7: L_59D7: {
        // LD H,A
        GBRT_COUNT_NATIVE(699);
        ctx->h = ctx->a;
        ctx->pc = 0x59D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D8: L_59D8: {
        // LD L,A
        GBRT_COUNT_NATIVE(699);
        ctx->l = ctx->a;
        ctx->pc = 0x59D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D9: L_59D9: {
        // LD E,0x03
        GBRT_COUNT_NATIVE(699);
        ctx->e = 0x03;
        ctx->pc = 0x59DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DB: L_59DB: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(699);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x59DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DE: L_59DE: {
        // LD C,A
        GBRT_COUNT_NATIVE(699);
        ctx->c = ctx->a;
        ctx->pc = 0x59DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DF: L_59DF: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(699);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF94, 16);
        ctx->pc = 0x59E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E2: L_59E2: {
        // LD B,A
        GBRT_COUNT_NATIVE(699);
        ctx->b = ctx->a;
        ctx->pc = 0x59E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E3: L_59E3: {
        // LD A,L
        GBRT_COUNT_NATIVE(699);
        ctx->a = ctx->l;
        ctx->pc = 0x59E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E4: L_59E4: {
        // SUB C
        GBRT_COUNT_NATIVE(699);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x59E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E5: L_59E5: {
        // LD L,A
        GBRT_COUNT_NATIVE(699);
        ctx->l = ctx->a;
        ctx->pc = 0x59E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E6: L_59E6: {
        // LD A,H
        GBRT_COUNT_NATIVE(699);
        ctx->a = ctx->h;
        ctx->pc = 0x59E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E7: L_59E7: {
        // SBC A,B
        GBRT_COUNT_NATIVE(699);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x59E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E8: L_59E8: {
        // LD H,A
        GBRT_COUNT_NATIVE(699);
        ctx->h = ctx->a;
        ctx->pc = 0x59E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E9: L_59E9: {
        // DEC E
        GBRT_COUNT_NATIVE(699);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x59EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EA: L_59EA: {
        // JR NZ,-17
        GBRT_COUNT_NATIVE(699);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59DB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[699] && gb_rom_bank_of(ctx, 0x59DB) == 0x03) goto L_59DB;
            return;
        }
        gbrt_timed_jump(ctx, 0x59EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EC: L_59EC: {
        // LD DE,0xC4B1
        GBRT_COUNT_NATIVE(699);
        ctx->de = 0xC4B1;
        ctx->pc = 0x59EF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EF: L_59EF: {
        // LD BC,0x0154
        GBRT_COUNT_NATIVE(699);
        ctx->bc = 0x0154;
        ctx->pc = 0x59F2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F2: L_59F2: {
        // LD A,L
        GBRT_COUNT_NATIVE(699);
        ctx->a = ctx->l;
        ctx->pc = 0x59F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F3: L_59F3: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(699);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F4: L_59F4: {
        // INC DE
        GBRT_COUNT_NATIVE(699);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x59F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F5: L_59F5: {
        // LD A,H
        GBRT_COUNT_NATIVE(699);
        ctx->a = ctx->h;
        ctx->pc = 0x59F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F6: L_59F6: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(699);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x59F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F7: L_59F7: {
        // INC DE
        GBRT_COUNT_NATIVE(699);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x59F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F8: L_59F8: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(699);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x59FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FB: L_59FB: {
        // ADD A,L
        GBRT_COUNT_NATIVE(699);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x59FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FC: L_59FC: {
        // LD L,A
        GBRT_COUNT_NATIVE(699);
        ctx->l = ctx->a;
        ctx->pc = 0x59FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FD: L_59FD: {
        // LD A,(0xDF94)
        GBRT_COUNT_NATIVE(699);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF94, 16);
        ctx->pc = 0x5A00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A00: L_5A00: {
        // ADC A,H
        GBRT_COUNT_NATIVE(699);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x5A01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A01: L_5A01: {
        // LD H,A
        GBRT_COUNT_NATIVE(699);
        ctx->h = ctx->a;
        ctx->pc = 0x5A02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A02: L_5A02: {
        // DEC BC
        GBRT_COUNT_NATIVE(699);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x5A03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A03: L_5A03: {
        // LD A,B
        GBRT_COUNT_NATIVE(699);
        ctx->a = ctx->b;
        ctx->pc = 0x5A04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A04: L_5A04: {
        // OR C
        GBRT_COUNT_NATIVE(699);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x5A05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A05: L_5A05: {
        // JR NZ,-21
        GBRT_COUNT_NATIVE(699);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59F2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[699] && gb_rom_bank_of(ctx, 0x59F2) == 0x03) goto L_59F2;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A07, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A07: L_5A07: {
        // RET
        GBRT_COUNT_NATIVE(699);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_59db(gb_context* ctx) { column_offsets_region(ctx); }
void func_03_59f2(gb_context* ctx) { column_offsets_region(ctx); }

// ---------------------------------------------------------------------------
// Region player_scene_region: bank 0x03, 113 instruction(s) in 1 routine(s):
//   player_scene_update          0x56E1-0x57B6  reconstructed
// ---------------------------------------------------------------------------
void func_03_56e1(gb_context* ctx) { player_scene_region(ctx); }
static void player_scene_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x56E1: L_56E1: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x56E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E3: L_56E3: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x56E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E5: L_56E5: {
        // JR Z,31
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x56E7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E7: L_56E7: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x56E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E9: L_56E9: {
        // JR Z,27
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x56EB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EB: L_56EB: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x56ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56ED: L_56ED: {
        // JR Z,23
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x56EF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EF: L_56EF: {
        // CP 0x11
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x56F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F1: L_56F1: {
        // JR Z,19
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x56F3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F3: L_56F3: {
        // CP 0x12
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x56F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F5: L_56F5: {
        // JR Z,15
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x56F7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F7: L_56F7: {
        // CP 0x13
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x56F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F9: L_56F9: {
        // JR Z,11
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x56FB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FB: L_56FB: {
        // CP 0x00
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x56FD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FD: L_56FD: {
        // JR C,7
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x56FF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FF: L_56FF: {
        // CP 0x05
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x5701;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5701: L_5701: {
        // JR C,3
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5706, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5706) == 0x03) goto L_5706;
            return;
        }
        gbrt_timed_jump(ctx, 0x5703, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5703: L_5703: {
        // JP 0x5731
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_jump(ctx, 0x5731, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[700] && gb_rom_bank_of(ctx, 0x5731) == 0x03) goto L_5731;
        return;
    }
    case 0x5706: L_5706: {
        // LD A,(0xDFA6)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA6, 16);
        ctx->pc = 0x5709;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5709: L_5709: {
        // AND A
        GBRT_COUNT_NATIVE(700);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x570A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570A: L_570A: {
        // JP NZ,0x5731
        GBRT_COUNT_NATIVE(700);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5731, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5731) == 0x03) goto L_5731;
            return;
        }
        gbrt_timed_jump(ctx, 0x570D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570D: L_570D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x570F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570F: L_570F: {
        // CP 0x11
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x5711;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5711: L_5711: {
        // JR Z,30
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5731, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5731) == 0x03) goto L_5731;
            return;
        }
        gbrt_timed_jump(ctx, 0x5713, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5713: L_5713: {
        // CP 0x12
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x12);
        ctx->pc = 0x5715;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5715: L_5715: {
        // JR Z,26
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5731, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5731) == 0x03) goto L_5731;
            return;
        }
        gbrt_timed_jump(ctx, 0x5717, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5717: L_5717: {
        // CP 0x13
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x5719;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5719: L_5719: {
        // JR Z,22
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5731, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5731) == 0x03) goto L_5731;
            return;
        }
        gbrt_timed_jump(ctx, 0x571B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571B: L_571B: {
        // CP 0x00
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x571D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571D: L_571D: {
        // JR C,21
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5734, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5734) == 0x03) goto L_5734;
            return;
        }
        gbrt_timed_jump(ctx, 0x571F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571F: L_571F: {
        // CP 0x05
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x5721;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5721: L_5721: {
        // JR C,17
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5734, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5734) == 0x03) goto L_5734;
            return;
        }
        gbrt_timed_jump(ctx, 0x5723, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5723: L_5723: {
        // CP 0x0A
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x0A);
        ctx->pc = 0x5725;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5725: L_5725: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(700);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5734, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5734) == 0x03) goto L_5734;
            return;
        }
        gbrt_timed_jump(ctx, 0x5727, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5727: L_5727: {
        // LD A,(0xDFD7)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD7, 16);
        ctx->pc = 0x572A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572A: L_572A: {
        // CP 0x02
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x572C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572C: L_572C: {
        // JP Z,0x5731
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5731, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5731) == 0x03) goto L_5731;
            return;
        }
        gbrt_timed_jump(ctx, 0x572F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572F: L_572F: {
        // JR 0
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_jump(ctx, 0x5731, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[700] && gb_rom_bank_of(ctx, 0x5731) == 0x03) goto L_5731;
        return;
    }
    case 0x5731: L_5731: {
        // JP 0x57B3
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_jump(ctx, 0x57B3, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[700] && gb_rom_bank_of(ctx, 0x57B3) == 0x03) goto L_57B3;
        return;
    }
    case 0x5734: L_5734: {
        // LD A,(0xFFCF)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 16);
        ctx->pc = 0x5737;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5737: L_5737: {
        // LD C,A
        GBRT_COUNT_NATIVE(700);
        ctx->c = ctx->a;
        ctx->pc = 0x5738;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5738: L_5738: {
        // LD A,(0xFFD0)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 16);
        ctx->pc = 0x573B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573B: L_573B: {
        // LD B,A
        GBRT_COUNT_NATIVE(700);
        ctx->b = ctx->a;
        ctx->pc = 0x573C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573C: L_573C: {
        // LD A,(0xFFE4)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 16);
        ctx->pc = 0x573F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573F: L_573F: {
        // SUB C
        GBRT_COUNT_NATIVE(700);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5740;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5740: L_5740: {
        // LD E,A
        GBRT_COUNT_NATIVE(700);
        ctx->e = ctx->a;
        ctx->pc = 0x5741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5741: L_5741: {
        // LD A,(0xFFE5)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 16);
        ctx->pc = 0x5744;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5744: L_5744: {
        // SBC A,B
        GBRT_COUNT_NATIVE(700);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x5745;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5745: L_5745: {
        // LD D,A
        GBRT_COUNT_NATIVE(700);
        ctx->d = ctx->a;
        ctx->pc = 0x5746;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5746: L_5746: {
        // PUSH BC
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5747;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5747: L_5747: {
        // LD A,(0xFFE4)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 16);
        ctx->pc = 0x574A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574A: L_574A: {
        // LD L,A
        GBRT_COUNT_NATIVE(700);
        ctx->l = ctx->a;
        ctx->pc = 0x574B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574B: L_574B: {
        // LD A,(0xFFE5)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 16);
        ctx->pc = 0x574E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574E: L_574E: {
        // LD H,A
        GBRT_COUNT_NATIVE(700);
        ctx->h = ctx->a;
        ctx->pc = 0x574F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574F: L_574F: {
        // PUSH HL
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5750;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5750: L_5750: {
        // LD A,(0xFFC8)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 16);
        ctx->pc = 0x5753;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5753: L_5753: {
        // CP 0x00
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x5755;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5755: L_5755: {
        // JR Z,32
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5777, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5777) == 0x03) goto L_5777;
            return;
        }
        gbrt_timed_jump(ctx, 0x5757, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5757: L_5757: {
        // LD A,(0xFFCF)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 16);
        ctx->pc = 0x575A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575A: L_575A: {
        // LD C,A
        GBRT_COUNT_NATIVE(700);
        ctx->c = ctx->a;
        ctx->pc = 0x575B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575B: L_575B: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x575E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575E: L_575E: {
        // SUB C
        GBRT_COUNT_NATIVE(700);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x575F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575F: L_575F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(700);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5761;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5761: L_5761: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(700);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5777, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5777) == 0x03) goto L_5777;
            return;
        }
        gbrt_timed_jump(ctx, 0x5763, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5763: L_5763: {
        // CP 0x08
        GBRT_COUNT_NATIVE(700);
        gb_cp8(ctx, 0x08);
        ctx->pc = 0x5765;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5765: L_5765: {
        // JR C,16
        GBRT_COUNT_NATIVE(700);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5777, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[700] && gb_rom_bank_of(ctx, 0x5777) == 0x03) goto L_5777;
            return;
        }
        gbrt_timed_jump(ctx, 0x5767, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5767: L_5767: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x576A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576A: L_576A: {
        // SUB 0x08
        GBRT_COUNT_NATIVE(700);
        gb_sub8(ctx, 0x08);
        ctx->pc = 0x576C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576C: L_576C: {
        // LD (0xFFCF),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 16);
        ctx->pc = 0x576F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576F: L_576F: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA3, 16);
        ctx->pc = 0x5772;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5772: L_5772: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(700);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5774;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5774: L_5774: {
        // LD (0xFFD0),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 16);
        ctx->pc = 0x5777;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5777: L_5777: {
        // LD A,(0xFFCF)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 16);
        ctx->pc = 0x577A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577A: L_577A: {
        // LD L,A
        GBRT_COUNT_NATIVE(700);
        ctx->l = ctx->a;
        ctx->pc = 0x577B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577B: L_577B: {
        // LD A,(0xFFD0)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 16);
        ctx->pc = 0x577E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577E: L_577E: {
        // LD H,A
        GBRT_COUNT_NATIVE(700);
        ctx->h = ctx->a;
        ctx->pc = 0x577F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577F: L_577F: {
        // PUSH HL
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5780;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5780: L_5780: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(700);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5781;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5781: L_5781: {
        // LD A,L
        GBRT_COUNT_NATIVE(700);
        ctx->a = ctx->l;
        ctx->pc = 0x5782;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5782: L_5782: {
        // LD (0xFFE4),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 16);
        ctx->pc = 0x5785;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5785: L_5785: {
        // LD A,H
        GBRT_COUNT_NATIVE(700);
        ctx->a = ctx->h;
        ctx->pc = 0x5786;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5786: L_5786: {
        // LD (0xFFE5),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 16);
        ctx->pc = 0x5789;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5789: L_5789: {
        // PUSH HL
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x578A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578A: L_578A: {
        // CALL 0x2F12
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_call(ctx, 0x2F12, 0x578D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[28] && gb_rom_bank_of(ctx, 0x2F12) == 0x00) return func_2f12(ctx);
        return;
    }
    case 0x578D: L_578D: {
        // POP HL
        GBRT_COUNT_NATIVE(700);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x578E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578E: L_578E: {
        // LD A,(0xFFE4)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 16);
        ctx->pc = 0x5791;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5791: L_5791: {
        // SUB L
        GBRT_COUNT_NATIVE(700);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x5792;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5792: L_5792: {
        // LD C,A
        GBRT_COUNT_NATIVE(700);
        ctx->c = ctx->a;
        ctx->pc = 0x5793;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5793: L_5793: {
        // LD A,(0xFFE5)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 16);
        ctx->pc = 0x5796;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5796: L_5796: {
        // SBC A,H
        GBRT_COUNT_NATIVE(700);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x5797;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5797: L_5797: {
        // LD B,A
        GBRT_COUNT_NATIVE(700);
        ctx->b = ctx->a;
        ctx->pc = 0x5798;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5798: L_5798: {
        // POP HL
        GBRT_COUNT_NATIVE(700);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5799;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5799: L_5799: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x579B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579B: L_579B: {
        // SUB L
        GBRT_COUNT_NATIVE(700);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x579C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579C: L_579C: {
        // LD E,A
        GBRT_COUNT_NATIVE(700);
        ctx->e = ctx->a;
        ctx->pc = 0x579D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579D: L_579D: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(700);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x579F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579F: L_579F: {
        // SBC A,H
        GBRT_COUNT_NATIVE(700);
        gb_sbc8(ctx, ctx->h);
        ctx->pc = 0x57A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A0: L_57A0: {
        // LD D,A
        GBRT_COUNT_NATIVE(700);
        ctx->d = ctx->a;
        ctx->pc = 0x57A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A1: L_57A1: {
        // POP HL
        GBRT_COUNT_NATIVE(700);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x57A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A2: L_57A2: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(700);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x57A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A3: L_57A3: {
        // LD A,L
        GBRT_COUNT_NATIVE(700);
        ctx->a = ctx->l;
        ctx->pc = 0x57A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A4: L_57A4: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x57A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A6: L_57A6: {
        // LD A,H
        GBRT_COUNT_NATIVE(700);
        ctx->a = ctx->h;
        ctx->pc = 0x57A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A7: L_57A7: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x57A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A9: L_57A9: {
        // POP HL
        GBRT_COUNT_NATIVE(700);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x57AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AA: L_57AA: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(700);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x57AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AB: L_57AB: {
        // LD A,L
        GBRT_COUNT_NATIVE(700);
        ctx->a = ctx->l;
        ctx->pc = 0x57AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AC: L_57AC: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x57AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AE: L_57AE: {
        // LD A,H
        GBRT_COUNT_NATIVE(700);
        ctx->a = ctx->h;
        ctx->pc = 0x57AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AF: L_57AF: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(700);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x57B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B1: L_57B1: {
        // JR 3
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_jump(ctx, 0x57B6, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[700] && gb_rom_bank_of(ctx, 0x57B6) == 0x03) goto L_57B6;
        return;
    }
    case 0x57B3: L_57B3: {
        // CALL 0x2F12
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_call(ctx, 0x2F12, 0x57B6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[28] && gb_rom_bank_of(ctx, 0x2F12) == 0x00) return func_2f12(ctx);
        return;
    }
    case 0x57B6: L_57B6: {
        // RET
        GBRT_COUNT_NATIVE(700);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5706(gb_context* ctx) { player_scene_region(ctx); }
void func_03_5731(gb_context* ctx) { player_scene_region(ctx); }
void func_03_5734(gb_context* ctx) { player_scene_region(ctx); }
void func_03_5777(gb_context* ctx) { player_scene_region(ctx); }
void func_03_57b3(gb_context* ctx) { player_scene_region(ctx); }
void func_03_57b6(gb_context* ctx) { player_scene_region(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_x: bank 0x03, 24 instruction(s) in 1 routine(s):
//   surface_height_at_x          0x608B-0x60AF  reconstructed
// ---------------------------------------------------------------------------
void func_03_608b(gb_context* ctx) { surface_height_at_x(ctx); }
static void surface_height_at_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x608B: L_608B: {
        // PUSH HL
        GBRT_COUNT_NATIVE(701);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x608C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608C: L_608C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(701);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x608D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608D: L_608D: {
        // CP 0x28
        GBRT_COUNT_NATIVE(701);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x608F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x608F: L_608F: {
        // JR NC,6
        GBRT_COUNT_NATIVE(701);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6097, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[701] && gb_rom_bank_of(ctx, 0x6097) == 0x03) goto L_6097;
            return;
        }
        gbrt_timed_jump(ctx, 0x6091, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6091: L_6091: {
        // SRL A
        GBRT_COUNT_NATIVE(701);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6093;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6093: L_6093: {
        // SRL A
        GBRT_COUNT_NATIVE(701);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x6095;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6095: L_6095: {
        // JR 2
        GBRT_COUNT_NATIVE(701);
        gbrt_timed_jump(ctx, 0x6099, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[701] && gb_rom_bank_of(ctx, 0x6099) == 0x03) goto L_6099;
        return;
    }
    case 0x6097: L_6097: {
        // JR -2
        GBRT_COUNT_NATIVE(701);
        gbrt_timed_jump(ctx, 0x6097, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[701] && gb_rom_bank_of(ctx, 0x6097) == 0x03) goto L_6097;
        return;
    }
    case 0x6099: L_6099: {
        // LD L,A
        GBRT_COUNT_NATIVE(701);
        ctx->l = ctx->a;
        ctx->pc = 0x609A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609A: L_609A: {
        // LD A,(0xFFCD)
        GBRT_COUNT_NATIVE(701);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 16);
        ctx->pc = 0x609D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609D: L_609D: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(701);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x609F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609F: L_609F: {
        // LD E,A
        GBRT_COUNT_NATIVE(701);
        ctx->e = ctx->a;
        ctx->pc = 0x60A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A0: L_60A0: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(701);
        ctx->h = 0x00;
        ctx->pc = 0x60A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A2: L_60A2: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(701);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A3: L_60A3: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(701);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A4: L_60A4: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(701);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A5: L_60A5: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(701);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A6: L_60A6: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(701);
        ctx->d = 0x00;
        ctx->pc = 0x60A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A8: L_60A8: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(701);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A9: L_60A9: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(701);
        ctx->de = 0x617C;
        ctx->pc = 0x60AC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AC: L_60AC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(701);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AD: L_60AD: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(701);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AE: L_60AE: {
        // POP HL
        GBRT_COUNT_NATIVE(701);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x60AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AF: L_60AF: {
        // RET
        GBRT_COUNT_NATIVE(701);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6097(gb_context* ctx) { surface_height_at_x(ctx); }
void func_03_6099(gb_context* ctx) { surface_height_at_x(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_x_or_solid: bank 0x03, 29 instruction(s) in 1 routine(s):
//   surface_height_at_x_or_solid 0x60B0-0x60DD  reconstructed
// ---------------------------------------------------------------------------
void func_03_60b0(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
static void surface_height_at_x_or_solid(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x60B0: L_60B0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(702);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x60B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B1: L_60B1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(702);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B2: L_60B2: {
        // CP 0x28
        GBRT_COUNT_NATIVE(702);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x60B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B4: L_60B4: {
        // JR NC,6
        GBRT_COUNT_NATIVE(702);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x60BC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[702] && gb_rom_bank_of(ctx, 0x60BC) == 0x03) goto L_60BC;
            return;
        }
        gbrt_timed_jump(ctx, 0x60B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B6: L_60B6: {
        // SRL A
        GBRT_COUNT_NATIVE(702);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B8: L_60B8: {
        // SRL A
        GBRT_COUNT_NATIVE(702);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BA: L_60BA: {
        // JR 11
        GBRT_COUNT_NATIVE(702);
        gbrt_timed_jump(ctx, 0x60C7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[702] && gb_rom_bank_of(ctx, 0x60C7) == 0x03) goto L_60C7;
        return;
    }
    case 0x60BC: L_60BC: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(702);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x60BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BF: L_60BF: {
        // CP (HL)
        GBRT_COUNT_NATIVE(702);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x60C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C0: L_60C0: {
        // JR C,3
        GBRT_COUNT_NATIVE(702);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x60C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[702] && gb_rom_bank_of(ctx, 0x60C5) == 0x03) goto L_60C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x60C2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C2: L_60C2: {
        // XOR A
        GBRT_COUNT_NATIVE(702);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x60C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C3: L_60C3: {
        // JR 23
        GBRT_COUNT_NATIVE(702);
        gbrt_timed_jump(ctx, 0x60DC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[702] && gb_rom_bank_of(ctx, 0x60DC) == 0x03) goto L_60DC;
        return;
    }
    case 0x60C5: L_60C5: {
        // JR -2
        GBRT_COUNT_NATIVE(702);
        gbrt_timed_jump(ctx, 0x60C5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[702] && gb_rom_bank_of(ctx, 0x60C5) == 0x03) goto L_60C5;
        return;
    }
    case 0x60C7: L_60C7: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(702);
        ctx->d = 0x00;
        ctx->pc = 0x60C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C9: L_60C9: {
        // LD L,A
        GBRT_COUNT_NATIVE(702);
        ctx->l = ctx->a;
        ctx->pc = 0x60CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CA: L_60CA: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(702);
        ctx->h = 0x00;
        ctx->pc = 0x60CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CC: L_60CC: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(702);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CD: L_60CD: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(702);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CE: L_60CE: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(702);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60CF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CF: L_60CF: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(702);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D0: L_60D0: {
        // LD A,(0xFFCD)
        GBRT_COUNT_NATIVE(702);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 16);
        ctx->pc = 0x60D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D3: L_60D3: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(702);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D5: L_60D5: {
        // LD E,A
        GBRT_COUNT_NATIVE(702);
        ctx->e = ctx->a;
        ctx->pc = 0x60D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D6: L_60D6: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(702);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D7: L_60D7: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(702);
        ctx->de = 0x617C;
        ctx->pc = 0x60DA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DA: L_60DA: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(702);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DB: L_60DB: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(702);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DC: L_60DC: {
        // POP HL
        GBRT_COUNT_NATIVE(702);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x60DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DD: L_60DD: {
        // RET
        GBRT_COUNT_NATIVE(702);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_60bc(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
void func_03_60c5(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
void func_03_60c7(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }
void func_03_60dc(gb_context* ctx) { surface_height_at_x_or_solid(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_start_x: bank 0x03, 24 instruction(s) in 1 routine(s):
//   surface_height_at_start_x    0x60DE-0x6102  reconstructed
// ---------------------------------------------------------------------------
void func_03_60de(gb_context* ctx) { surface_height_at_start_x(ctx); }
static void surface_height_at_start_x(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x60DE: L_60DE: {
        // PUSH HL
        GBRT_COUNT_NATIVE(703);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x60DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DF: L_60DF: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(703);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E0: L_60E0: {
        // CP 0x28
        GBRT_COUNT_NATIVE(703);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x60E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E2: L_60E2: {
        // JR NC,6
        GBRT_COUNT_NATIVE(703);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x60EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[703] && gb_rom_bank_of(ctx, 0x60EA) == 0x03) goto L_60EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x60E4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E4: L_60E4: {
        // SRL A
        GBRT_COUNT_NATIVE(703);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E6: L_60E6: {
        // SRL A
        GBRT_COUNT_NATIVE(703);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x60E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E8: L_60E8: {
        // JR 2
        GBRT_COUNT_NATIVE(703);
        gbrt_timed_jump(ctx, 0x60EC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60EC) == 0x03) goto L_60EC;
        return;
    }
    case 0x60EA: L_60EA: {
        // JR -2
        GBRT_COUNT_NATIVE(703);
        gbrt_timed_jump(ctx, 0x60EA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[703] && gb_rom_bank_of(ctx, 0x60EA) == 0x03) goto L_60EA;
        return;
    }
    case 0x60EC: L_60EC: {
        // LD L,A
        GBRT_COUNT_NATIVE(703);
        ctx->l = ctx->a;
        ctx->pc = 0x60ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60ED: L_60ED: {
        // LD A,(0xFFE2)
        GBRT_COUNT_NATIVE(703);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 16);
        ctx->pc = 0x60F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F0: L_60F0: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(703);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x60F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F2: L_60F2: {
        // LD E,A
        GBRT_COUNT_NATIVE(703);
        ctx->e = ctx->a;
        ctx->pc = 0x60F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F3: L_60F3: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(703);
        ctx->h = 0x00;
        ctx->pc = 0x60F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F5: L_60F5: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(703);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F6: L_60F6: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(703);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F7: L_60F7: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(703);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F8: L_60F8: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(703);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x60F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F9: L_60F9: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(703);
        ctx->d = 0x00;
        ctx->pc = 0x60FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FB: L_60FB: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(703);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x60FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FC: L_60FC: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(703);
        ctx->de = 0x617C;
        ctx->pc = 0x60FF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FF: L_60FF: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(703);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6100;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6100: L_6100: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(703);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6101;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6101: L_6101: {
        // POP HL
        GBRT_COUNT_NATIVE(703);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6102;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6102: L_6102: {
        // RET
        GBRT_COUNT_NATIVE(703);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_60ea(gb_context* ctx) { surface_height_at_start_x(ctx); }
void func_03_60ec(gb_context* ctx) { surface_height_at_start_x(ctx); }

// ---------------------------------------------------------------------------
// Region surface_height_at_column: bank 0x03, 21 instruction(s) in 1 routine(s):
//   surface_height_at_column     0x6103-0x6121  reconstructed
// ---------------------------------------------------------------------------
void func_03_6103(gb_context* ctx) { surface_height_at_column(ctx); }
static void surface_height_at_column(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6103: L_6103: {
        // PUSH HL
        GBRT_COUNT_NATIVE(704);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6104;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6104: L_6104: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(704);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6105;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6105: L_6105: {
        // CP 0x28
        GBRT_COUNT_NATIVE(704);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6107;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6107: L_6107: {
        // JR NC,6
        GBRT_COUNT_NATIVE(704);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x610F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[704] && gb_rom_bank_of(ctx, 0x610F) == 0x03) goto L_610F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6109, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6109: L_6109: {
        // SRL A
        GBRT_COUNT_NATIVE(704);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x610B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610B: L_610B: {
        // SRL A
        GBRT_COUNT_NATIVE(704);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x610D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610D: L_610D: {
        // JR 2
        GBRT_COUNT_NATIVE(704);
        gbrt_timed_jump(ctx, 0x6111, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[704] && gb_rom_bank_of(ctx, 0x6111) == 0x03) goto L_6111;
        return;
    }
    case 0x610F: L_610F: {
        // JR -2
        GBRT_COUNT_NATIVE(704);
        gbrt_timed_jump(ctx, 0x610F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[704] && gb_rom_bank_of(ctx, 0x610F) == 0x03) goto L_610F;
        return;
    }
    case 0x6111: L_6111: {
        // LD L,A
        GBRT_COUNT_NATIVE(704);
        ctx->l = ctx->a;
        ctx->pc = 0x6112;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6112: L_6112: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(704);
        ctx->h = 0x00;
        ctx->pc = 0x6114;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6114: L_6114: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(704);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6115;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6115: L_6115: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(704);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6116;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6116: L_6116: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(704);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6117;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6117: L_6117: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(704);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x6118;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6118: L_6118: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(704);
        ctx->d = 0x00;
        ctx->pc = 0x611A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611A: L_611A: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(704);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x611B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611B: L_611B: {
        // LD DE,0x617C
        GBRT_COUNT_NATIVE(704);
        ctx->de = 0x617C;
        ctx->pc = 0x611E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611E: L_611E: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(704);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x611F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x611F: L_611F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(704);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6120;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6120: L_6120: {
        // POP HL
        GBRT_COUNT_NATIVE(704);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6121;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6121: L_6121: {
        // RET
        GBRT_COUNT_NATIVE(704);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_610f(gb_context* ctx) { surface_height_at_column(ctx); }
void func_03_6111(gb_context* ctx) { surface_height_at_column(ctx); }

// ---------------------------------------------------------------------------
// Region snap_y_to_surface: bank 0x03, 18 instruction(s) in 1 routine(s):
//   snap_y_to_surface            0x6124-0x613D  exact
// ---------------------------------------------------------------------------
void func_03_6124(gb_context* ctx) { snap_y_to_surface(ctx); }
static void snap_y_to_surface(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6124: L_6124: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(705);
        ctx->b = 0x00;
        ctx->pc = 0x6126;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6126: L_6126: {
        // BIT 7,C
        GBRT_COUNT_NATIVE(705);
        gb_bit(ctx, 7, ctx->c);
        ctx->pc = 0x6128;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6128: L_6128: {
        // JR Z,1
        GBRT_COUNT_NATIVE(705);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x612B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[705] && gb_rom_bank_of(ctx, 0x612B) == 0x03) goto L_612B;
            return;
        }
        gbrt_timed_jump(ctx, 0x612A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612A: L_612A: {
        // DEC B
        GBRT_COUNT_NATIVE(705);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x612B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612B: L_612B: {
        // LD A,L
        GBRT_COUNT_NATIVE(705);
        ctx->a = ctx->l;
        ctx->pc = 0x612C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612C: L_612C: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(705);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x612E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612E: L_612E: {
        // ADD A,C
        GBRT_COUNT_NATIVE(705);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x612F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x612F: L_612F: {
        // LD L,A
        GBRT_COUNT_NATIVE(705);
        ctx->l = ctx->a;
        ctx->pc = 0x6130;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6130: L_6130: {
        // LD A,H
        GBRT_COUNT_NATIVE(705);
        ctx->a = ctx->h;
        ctx->pc = 0x6131;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6131: L_6131: {
        // ADC A,B
        GBRT_COUNT_NATIVE(705);
        gb_adc8(ctx, ctx->b);
        ctx->pc = 0x6132;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6132: L_6132: {
        // LD H,A
        GBRT_COUNT_NATIVE(705);
        ctx->h = ctx->a;
        ctx->pc = 0x6133;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6133: L_6133: {
        // LD A,L
        GBRT_COUNT_NATIVE(705);
        ctx->a = ctx->l;
        ctx->pc = 0x6134;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6134: L_6134: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(705);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x6136;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6136: L_6136: {
        // LDH (0xFFE4),A
        GBRT_COUNT_NATIVE(705);
        gb_timed_fast_write8(ctx, 0xFFE4, ctx->a, 12);
        ctx->pc = 0x6138;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6138: L_6138: {
        // LD A,H
        GBRT_COUNT_NATIVE(705);
        ctx->a = ctx->h;
        ctx->pc = 0x6139;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6139: L_6139: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(705);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x613B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613B: L_613B: {
        // LDH (0xFFE5),A
        GBRT_COUNT_NATIVE(705);
        gb_timed_fast_write8(ctx, 0xFFE5, ctx->a, 12);
        ctx->pc = 0x613D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613D: L_613D: {
        // RET
        GBRT_COUNT_NATIVE(705);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_612b(gb_context* ctx) { snap_y_to_surface(ctx); }

// ---------------------------------------------------------------------------
// Region steep_step_test: bank 0x03, 40 instruction(s) in 2 routine(s):
//   steep_step_test              0x613E-0x6165  exact
//   start_ledge_fall             0x6166-0x617B  exact
// ---------------------------------------------------------------------------
void func_03_613e(gb_context* ctx) { steep_step_test(ctx); }
static void steep_step_test(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x613E: L_613E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(706);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x613F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x613F: L_613F: {
        // CP 0x28
        GBRT_COUNT_NATIVE(706);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x6141;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6141: L_6141: {
        // JR NC,31
        GBRT_COUNT_NATIVE(706);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6162, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[706] && gb_rom_bank_of(ctx, 0x6162) == 0x03) goto L_6162;
            return;
        }
        gbrt_timed_jump(ctx, 0x6143, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6143: L_6143: {
        // CP 0x14
        GBRT_COUNT_NATIVE(706);
        gb_cp8(ctx, 0x14);
        ctx->pc = 0x6145;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6145: L_6145: {
        // JR C,2
        GBRT_COUNT_NATIVE(706);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6149, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[706] && gb_rom_bank_of(ctx, 0x6149) == 0x03) goto L_6149;
            return;
        }
        gbrt_timed_jump(ctx, 0x6147, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6147: L_6147: {
        // SUB 0x14
        GBRT_COUNT_NATIVE(706);
        gb_sub8(ctx, 0x14);
        ctx->pc = 0x6149;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6149: L_6149: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(706);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x614B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614B: L_614B: {
        // CCF
        GBRT_COUNT_NATIVE(706);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = ctx->flag_c ? 0 : 1;
        ctx->pc = 0x614C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614C: L_614C: {
        // RET NC
        GBRT_COUNT_NATIVE(706);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x614D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614D: L_614D: {
        // LDH A,(0xFFE4)
        GBRT_COUNT_NATIVE(706);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE4, 12);
        ctx->pc = 0x614F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614F: L_614F: {
        // LD E,A
        GBRT_COUNT_NATIVE(706);
        ctx->e = ctx->a;
        ctx->pc = 0x6150;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6150: L_6150: {
        // LDH A,(0xFFE5)
        GBRT_COUNT_NATIVE(706);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE5, 12);
        ctx->pc = 0x6152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6152: L_6152: {
        // LD D,A
        GBRT_COUNT_NATIVE(706);
        ctx->d = ctx->a;
        ctx->pc = 0x6153;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6153: L_6153: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(706);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x6155;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6155: L_6155: {
        // SUB E
        GBRT_COUNT_NATIVE(706);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x6156;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6156: L_6156: {
        // LD E,A
        GBRT_COUNT_NATIVE(706);
        ctx->e = ctx->a;
        ctx->pc = 0x6157;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6157: L_6157: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(706);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x6159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6159: L_6159: {
        // SBC A,D
        GBRT_COUNT_NATIVE(706);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x615A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615A: L_615A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(706);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x615C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615C: L_615C: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(706);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6164, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[706] && gb_rom_bank_of(ctx, 0x6164) == 0x03) goto L_6164;
            return;
        }
        gbrt_timed_jump(ctx, 0x615E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615E: L_615E: {
        // LD A,E
        GBRT_COUNT_NATIVE(706);
        ctx->a = ctx->e;
        ctx->pc = 0x615F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615F: L_615F: {
        // AND A
        GBRT_COUNT_NATIVE(706);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6160;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6160: L_6160: {
        // JR Z,2
        GBRT_COUNT_NATIVE(706);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6164, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[706] && gb_rom_bank_of(ctx, 0x6164) == 0x03) goto L_6164;
            return;
        }
        gbrt_timed_jump(ctx, 0x6162, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6162: L_6162: {
        // AND A
        GBRT_COUNT_NATIVE(706);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6163;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6163: L_6163: {
        // RET
        GBRT_COUNT_NATIVE(706);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6164: L_6164: {
        // SCF
        GBRT_COUNT_NATIVE(706);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x6165;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6165: L_6165: {
        // RET
        GBRT_COUNT_NATIVE(706);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6166: L_6166: {
        // LDH A,(0xFFDF)
        GBRT_COUNT_NATIVE(707);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDF, 12);
        ctx->pc = 0x6168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6168: L_6168: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(707);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x616A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616A: L_616A: {
        // RET NZ
        GBRT_COUNT_NATIVE(707);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x616B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616B: L_616B: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(707);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x616D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616D: L_616D: {
        // CP 0x20
        GBRT_COUNT_NATIVE(707);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x616F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616F: L_616F: {
        // RET Z
        GBRT_COUNT_NATIVE(707);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6170, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6170: L_6170: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(707);
        ctx->a = 0x20;
        ctx->pc = 0x6172;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6172: L_6172: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(707);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x6174;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6174: L_6174: {
        // XOR A
        GBRT_COUNT_NATIVE(707);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6175: L_6175: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(707);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x6177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6177: L_6177: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(707);
        ctx->a = 0x10;
        ctx->pc = 0x6179;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6179: L_6179: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(707);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x617B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617B: L_617B: {
        // RET
        GBRT_COUNT_NATIVE(707);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_6149(gb_context* ctx) { steep_step_test(ctx); }
void func_03_6162(gb_context* ctx) { steep_step_test(ctx); }
void func_03_6164(gb_context* ctx) { steep_step_test(ctx); }
void func_03_6166(gb_context* ctx) { steep_step_test(ctx); }

// ---------------------------------------------------------------------------
// Region wall_push_region: bank 0x03, 240 instruction(s) in 2 routine(s):
//   wall_push_check              0x5EA7-0x6016  reconstructed
//   draw_password_cursor         0x7CFB-0x7D10  exact
// ---------------------------------------------------------------------------
void func_03_5ea7(gb_context* ctx) { wall_push_region(ctx); }
static void wall_push_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5EA7: L_5EA7: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x5EAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAA: L_5EAA: {
        // LD HL,0xDF95
        GBRT_COUNT_NATIVE(708);
        ctx->hl = 0xDF95;
        ctx->pc = 0x5EAD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAD: L_5EAD: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(708);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x5EAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAE: L_5EAE: {
        // LD B,A
        GBRT_COUNT_NATIVE(708);
        ctx->b = ctx->a;
        ctx->pc = 0x5EAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EAF: L_5EAF: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5EB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB1: L_5EB1: {
        // AND A
        GBRT_COUNT_NATIVE(708);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB2: L_5EB2: {
        // JR Z,1
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EB5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5EB5) == 0x03) goto L_5EB5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EB4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB4: L_5EB4: {
        // INC B
        GBRT_COUNT_NATIVE(708);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x5EB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB5: L_5EB5: {
        // LD A,B
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->b;
        ctx->pc = 0x5EB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB6: L_5EB6: {
        // AND A
        GBRT_COUNT_NATIVE(708);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5EB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB7: L_5EB7: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EBA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5EBA) == 0x03) goto L_5EBA;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EB9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EB9: L_5EB9: {
        // RET
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5EBA: L_5EBA: {
        // PUSH BC
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x5EBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBB: L_5EBB: {
        // LDH A,(0xFFE7)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE7, 12);
        ctx->pc = 0x5EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBD: L_5EBD: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5EBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EBE: L_5EBE: {
        // LD A,0xA0
        GBRT_COUNT_NATIVE(708);
        ctx->a = 0xA0;
        ctx->pc = 0x5EC0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC0: L_5EC0: {
        // SUB C
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5EC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC1: L_5EC1: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5EC2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC2: L_5EC2: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5EC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC4: L_5EC4: {
        // SUB C
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5EC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC5: L_5EC5: {
        // LD E,A
        GBRT_COUNT_NATIVE(708);
        ctx->e = ctx->a;
        ctx->pc = 0x5EC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC6: L_5EC6: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5EC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EC8: L_5EC8: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5ECA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECA: L_5ECA: {
        // LD D,A
        GBRT_COUNT_NATIVE(708);
        ctx->d = ctx->a;
        ctx->pc = 0x5ECB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECB: L_5ECB: {
        // LD A,(0xDF91)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF91, 16);
        ctx->pc = 0x5ECE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECE: L_5ECE: {
        // SUB E
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5ECF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ECF: L_5ECF: {
        // LD A,(0xDF92)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF92, 16);
        ctx->pc = 0x5ED2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED2: L_5ED2: {
        // SBC A,D
        GBRT_COUNT_NATIVE(708);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5ED3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED3: L_5ED3: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(708);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5ED5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED5: L_5ED5: {
        // JR NZ,62
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F15, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F15) == 0x03) goto L_5F15;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ED7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED7: L_5ED7: {
        // LDH A,(0xFFF1)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF1, 12);
        ctx->pc = 0x5ED9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ED9: L_5ED9: {
        // LD L,A
        GBRT_COUNT_NATIVE(708);
        ctx->l = ctx->a;
        ctx->pc = 0x5EDA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDA: L_5EDA: {
        // LDH A,(0xFFF2)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF2, 12);
        ctx->pc = 0x5EDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDC: L_5EDC: {
        // LD H,A
        GBRT_COUNT_NATIVE(708);
        ctx->h = ctx->a;
        ctx->pc = 0x5EDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDD: L_5EDD: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(708);
        ctx->c = 0x00;
        ctx->pc = 0x5EDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EDF: L_5EDF: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(708);
        ctx->e = 0x00;
        ctx->pc = 0x5EE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE1: L_5EE1: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x5EE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE4: L_5EE4: {
        // DEC A
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5EE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE5: L_5EE5: {
        // CP (HL)
        GBRT_COUNT_NATIVE(708);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5EE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE6: L_5EE6: {
        // JR NC,14
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5EF6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5EF6) == 0x03) goto L_5EF6;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EE8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EE8: L_5EE8: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x5EEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEB: L_5EEB: {
        // CP (HL)
        GBRT_COUNT_NATIVE(708);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5EEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEC: L_5EEC: {
        // JR C,8
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5EF6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5EF6) == 0x03) goto L_5EF6;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EEE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEE: L_5EEE: {
        // LD A,B
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->b;
        ctx->pc = 0x5EEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EEF: L_5EEF: {
        // DEC A
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5EF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF0: L_5EF0: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EF5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5EF5) == 0x03) goto L_5EF5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EF2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF2: L_5EF2: {
        // INC E
        GBRT_COUNT_NATIVE(708);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5EF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF3: L_5EF3: {
        // JR 1
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_jump(ctx, 0x5EF6, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[708] && gb_rom_bank_of(ctx, 0x5EF6) == 0x03) goto L_5EF6;
        return;
    }
    case 0x5EF5: L_5EF5: {
        // INC C
        GBRT_COUNT_NATIVE(708);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5EF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF6: L_5EF6: {
        // INC HL
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x5EF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF7: L_5EF7: {
        // DEC B
        GBRT_COUNT_NATIVE(708);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x5EF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EF8: L_5EF8: {
        // JR NZ,-25
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5EE1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5EE1) == 0x03) goto L_5EE1;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EFA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFA: L_5EFA: {
        // LD A,C
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->c;
        ctx->pc = 0x5EFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFB: L_5EFB: {
        // OR E
        GBRT_COUNT_NATIVE(708);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x5EFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFC: L_5EFC: {
        // JR Z,23
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F15, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F15) == 0x03) goto L_5F15;
            return;
        }
        gbrt_timed_jump(ctx, 0x5EFE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5EFE: L_5EFE: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F00: L_5F00: {
        // CP 0x10
        GBRT_COUNT_NATIVE(708);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5F02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F02: L_5F02: {
        // JP Z,0x5FC4
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FC4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5FC4) == 0x03) goto L_5FC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F05, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F05: L_5F05: {
        // LD A,C
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->c;
        ctx->pc = 0x5F06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F06: L_5F06: {
        // AND A
        GBRT_COUNT_NATIVE(708);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5F07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F07: L_5F07: {
        // JP NZ,0x5FC4
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FC4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5FC4) == 0x03) goto L_5FC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F0A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0A: L_5F0A: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x5F0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0D: L_5F0D: {
        // LD B,A
        GBRT_COUNT_NATIVE(708);
        ctx->b = ctx->a;
        ctx->pc = 0x5F0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F0E: L_5F0E: {
        // LD A,(0xDF99)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF99, 16);
        ctx->pc = 0x5F11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F11: L_5F11: {
        // CP B
        GBRT_COUNT_NATIVE(708);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x5F12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F12: L_5F12: {
        // JP Z,0x5FC4
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5FC4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5FC4) == 0x03) goto L_5FC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F15, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F15: L_5F15: {
        // POP BC
        GBRT_COUNT_NATIVE(708);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5F16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F16: L_5F16: {
        // LDH A,(0xFFE7)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE7, 12);
        ctx->pc = 0x5F18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F18: L_5F18: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5F19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F19: L_5F19: {
        // LD A,(0xDF9B)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9B, 16);
        ctx->pc = 0x5F1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1C: L_5F1C: {
        // ADD A,C
        GBRT_COUNT_NATIVE(708);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5F1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1D: L_5F1D: {
        // LD E,A
        GBRT_COUNT_NATIVE(708);
        ctx->e = ctx->a;
        ctx->pc = 0x5F1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F1E: L_5F1E: {
        // LD A,(0xDF9C)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF9C, 16);
        ctx->pc = 0x5F21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F21: L_5F21: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F23: L_5F23: {
        // LD D,A
        GBRT_COUNT_NATIVE(708);
        ctx->d = ctx->a;
        ctx->pc = 0x5F24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F24: L_5F24: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5F26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F26: L_5F26: {
        // SUB E
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x5F27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F27: L_5F27: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F29: L_5F29: {
        // SBC A,D
        GBRT_COUNT_NATIVE(708);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x5F2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F2A: L_5F2A: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(708);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x5F2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F2C: L_5F2C: {
        // JR NZ,59
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F69) == 0x03) goto L_5F69;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F2E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F2E: L_5F2E: {
        // LDH A,(0xFFEB)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEB, 12);
        ctx->pc = 0x5F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F30: L_5F30: {
        // LD L,A
        GBRT_COUNT_NATIVE(708);
        ctx->l = ctx->a;
        ctx->pc = 0x5F31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F31: L_5F31: {
        // LDH A,(0xFFEC)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEC, 12);
        ctx->pc = 0x5F33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F33: L_5F33: {
        // LD H,A
        GBRT_COUNT_NATIVE(708);
        ctx->h = ctx->a;
        ctx->pc = 0x5F34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F34: L_5F34: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(708);
        ctx->c = 0x00;
        ctx->pc = 0x5F36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F36: L_5F36: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(708);
        ctx->e = 0x00;
        ctx->pc = 0x5F38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F38: L_5F38: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x5F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3B: L_5F3B: {
        // DEC A
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5F3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3C: L_5F3C: {
        // CP (HL)
        GBRT_COUNT_NATIVE(708);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5F3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3D: L_5F3D: {
        // JR NC,14
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5F4D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F4D) == 0x03) goto L_5F4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F3F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F3F: L_5F3F: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x5F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F42: L_5F42: {
        // CP (HL)
        GBRT_COUNT_NATIVE(708);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x5F43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F43: L_5F43: {
        // JR C,8
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5F4D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F4D) == 0x03) goto L_5F4D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F45, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F45: L_5F45: {
        // LD A,B
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->b;
        ctx->pc = 0x5F46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F46: L_5F46: {
        // DEC A
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F47: L_5F47: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F4C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F4C) == 0x03) goto L_5F4C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F49, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F49: L_5F49: {
        // INC E
        GBRT_COUNT_NATIVE(708);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x5F4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4A: L_5F4A: {
        // JR 1
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_jump(ctx, 0x5F4D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[708] && gb_rom_bank_of(ctx, 0x5F4D) == 0x03) goto L_5F4D;
        return;
    }
    case 0x5F4C: L_5F4C: {
        // INC C
        GBRT_COUNT_NATIVE(708);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x5F4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4D: L_5F4D: {
        // INC HL
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x5F4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4E: L_5F4E: {
        // DEC B
        GBRT_COUNT_NATIVE(708);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x5F4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F4F: L_5F4F: {
        // JR NZ,-25
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F38) == 0x03) goto L_5F38;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F51, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F51: L_5F51: {
        // LD A,C
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->c;
        ctx->pc = 0x5F52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F52: L_5F52: {
        // OR E
        GBRT_COUNT_NATIVE(708);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x5F53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F53: L_5F53: {
        // JR Z,20
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F69) == 0x03) goto L_5F69;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F55, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F55: L_5F55: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x5F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F57: L_5F57: {
        // CP 0x10
        GBRT_COUNT_NATIVE(708);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x5F59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F59: L_5F59: {
        // JR Z,16
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F6B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F6B) == 0x03) goto L_5F6B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F5B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5B: L_5F5B: {
        // LD A,C
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->c;
        ctx->pc = 0x5F5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5C: L_5F5C: {
        // AND A
        GBRT_COUNT_NATIVE(708);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5F5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5D: L_5F5D: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(708);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F6B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F6B) == 0x03) goto L_5F6B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F5F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F5F: L_5F5F: {
        // LD A,(0xDF97)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF97, 16);
        ctx->pc = 0x5F62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F62: L_5F62: {
        // LD B,A
        GBRT_COUNT_NATIVE(708);
        ctx->b = ctx->a;
        ctx->pc = 0x5F63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F63: L_5F63: {
        // LD A,(0xDF99)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF99, 16);
        ctx->pc = 0x5F66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F66: L_5F66: {
        // CP B
        GBRT_COUNT_NATIVE(708);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x5F67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F67: L_5F67: {
        // JR Z,2
        GBRT_COUNT_NATIVE(708);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5F6B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[708] && gb_rom_bank_of(ctx, 0x5F6B) == 0x03) goto L_5F6B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5F69, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F69: L_5F69: {
        // XOR A
        GBRT_COUNT_NATIVE(708);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5F6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6A: L_5F6A: {
        // RET
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5F6B: L_5F6B: {
        // LDH A,(0xFFE7)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE7, 12);
        ctx->pc = 0x5F6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6D: L_5F6D: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5F6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F6E: L_5F6E: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F70: L_5F70: {
        // SUB C
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5F71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F71: L_5F71: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(708);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5F73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F73: L_5F73: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5F74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F74: L_5F74: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(708);
        ctx->a = 0x10;
        ctx->pc = 0x5F76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F76: L_5F76: {
        // SUB C
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5F77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F77: L_5F77: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5F78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F78: L_5F78: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5F7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7A: L_5F7A: {
        // ADD A,C
        GBRT_COUNT_NATIVE(708);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5F7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7B: L_5F7B: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5F7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7D: L_5F7D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5F7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F7F: L_5F7F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F81: L_5F81: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5F83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F83: L_5F83: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x5F86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F86: L_5F86: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5F87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F87: L_5F87: {
        // LDH A,(0xFFED)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFED, 12);
        ctx->pc = 0x5F89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F89: L_5F89: {
        // ADD A,C
        GBRT_COUNT_NATIVE(708);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5F8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8A: L_5F8A: {
        // LDH (0xFFED),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFED, ctx->a, 12);
        ctx->pc = 0x5F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8C: L_5F8C: {
        // LDH A,(0xFFEE)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEE, 12);
        ctx->pc = 0x5F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F8E: L_5F8E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F90: L_5F90: {
        // LDH (0xFFEE),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFEE, ctx->a, 12);
        ctx->pc = 0x5F92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F92: L_5F92: {
        // LDH A,(0xFFE7)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE7, 12);
        ctx->pc = 0x5F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F94: L_5F94: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F95: L_5F95: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5F97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F97: L_5F97: {
        // ADD A,C
        GBRT_COUNT_NATIVE(708);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5F98;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F98: L_5F98: {
        // LD L,A
        GBRT_COUNT_NATIVE(708);
        ctx->l = ctx->a;
        ctx->pc = 0x5F99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F99: L_5F99: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5F9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9B: L_5F9B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5F9D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9D: L_5F9D: {
        // LD H,A
        GBRT_COUNT_NATIVE(708);
        ctx->h = ctx->a;
        ctx->pc = 0x5F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5F9E: L_5F9E: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_call(ctx, 0x5E00, 0x5FA1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5FA1: L_5FA1: {
        // PUSH HL
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5FA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA2: L_5FA2: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5FA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA4: L_5FA4: {
        // LD H,A
        GBRT_COUNT_NATIVE(708);
        ctx->h = ctx->a;
        ctx->pc = 0x5FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA5: L_5FA5: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5FA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA7: L_5FA7: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5FA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FA9: L_5FA9: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x5FAA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAA: L_5FAA: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5FAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAC: L_5FAC: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x5FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAD: L_5FAD: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5FAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FAF: L_5FAF: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x5FB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB0: L_5FB0: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5FB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB2: L_5FB2: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x5FB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB3: L_5FB3: {
        // LD L,A
        GBRT_COUNT_NATIVE(708);
        ctx->l = ctx->a;
        ctx->pc = 0x5FB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB4: L_5FB4: {
        // POP DE
        GBRT_COUNT_NATIVE(708);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x5FB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB5: L_5FB5: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(708);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5FB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB6: L_5FB6: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(708);
        ctx->de = 0xC835;
        ctx->pc = 0x5FB9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FB9: L_5FB9: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(708);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x5FBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBA: L_5FBA: {
        // LD A,L
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->l;
        ctx->pc = 0x5FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBB: L_5FBB: {
        // LDH (0xFFEF),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFEF, ctx->a, 12);
        ctx->pc = 0x5FBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBD: L_5FBD: {
        // LD A,H
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->h;
        ctx->pc = 0x5FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FBE: L_5FBE: {
        // LD (0xFFF0),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFF0, ctx->a, 16);
        ctx->pc = 0x5FC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC1: L_5FC1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(708);
        ctx->a = 0x01;
        ctx->pc = 0x5FC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC3: L_5FC3: {
        // RET
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x5FC4: L_5FC4: {
        // LDH A,(0xFFE7)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE7, 12);
        ctx->pc = 0x5FC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC6: L_5FC6: {
        // LD C,A
        GBRT_COUNT_NATIVE(708);
        ctx->c = ctx->a;
        ctx->pc = 0x5FC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC7: L_5FC7: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5FC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FC9: L_5FC9: {
        // ADD A,C
        GBRT_COUNT_NATIVE(708);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5FCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCA: L_5FCA: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(708);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x5FCC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCC: L_5FCC: {
        // INC A
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x5FCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCD: L_5FCD: {
        // LD B,A
        GBRT_COUNT_NATIVE(708);
        ctx->b = ctx->a;
        ctx->pc = 0x5FCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FCE: L_5FCE: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5FD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD0: L_5FD0: {
        // SUB B
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5FD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD1: L_5FD1: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x5FD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD3: L_5FD3: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5FD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD5: L_5FD5: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5FD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD7: L_5FD7: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x5FD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FD9: L_5FD9: {
        // LD A,(0xDF93)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF93, 16);
        ctx->pc = 0x5FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDC: L_5FDC: {
        // LD B,A
        GBRT_COUNT_NATIVE(708);
        ctx->b = ctx->a;
        ctx->pc = 0x5FDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDD: L_5FDD: {
        // LDH A,(0xFFEF)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEF, 12);
        ctx->pc = 0x5FDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FDF: L_5FDF: {
        // SUB B
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x5FE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE0: L_5FE0: {
        // LDH (0xFFEF),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFEF, ctx->a, 12);
        ctx->pc = 0x5FE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE2: L_5FE2: {
        // LDH A,(0xFFF0)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF0, 12);
        ctx->pc = 0x5FE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE4: L_5FE4: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5FE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE6: L_5FE6: {
        // LDH (0xFFF0),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFF0, ctx->a, 12);
        ctx->pc = 0x5FE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE8: L_5FE8: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x5FEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FEA: L_5FEA: {
        // SUB C
        GBRT_COUNT_NATIVE(708);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x5FEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FEB: L_5FEB: {
        // LD L,A
        GBRT_COUNT_NATIVE(708);
        ctx->l = ctx->a;
        ctx->pc = 0x5FEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FEC: L_5FEC: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x5FEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FEE: L_5FEE: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(708);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5FF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF0: L_5FF0: {
        // LD H,A
        GBRT_COUNT_NATIVE(708);
        ctx->h = ctx->a;
        ctx->pc = 0x5FF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF1: L_5FF1: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_call(ctx, 0x5E00, 0x5FF4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[687] && gb_rom_bank_of(ctx, 0x5E00) == 0x03) return func_03_5e00(ctx);
        return;
    }
    case 0x5FF4: L_5FF4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x5FF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF5: L_5FF5: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x5FF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF7: L_5FF7: {
        // LD H,A
        GBRT_COUNT_NATIVE(708);
        ctx->h = ctx->a;
        ctx->pc = 0x5FF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF8: L_5FF8: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(708);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x5FFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFA: L_5FFA: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5FFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFC: L_5FFC: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x5FFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFD: L_5FFD: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x5FFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFF: L_5FFF: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x6000;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6000: L_6000: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6002;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6002: L_6002: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x6003;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6003: L_6003: {
        // SRL H
        GBRT_COUNT_NATIVE(708);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x6005;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6005: L_6005: {
        // RRA
        GBRT_COUNT_NATIVE(708);
        gb_rra(ctx);
        ctx->pc = 0x6006;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6006: L_6006: {
        // LD L,A
        GBRT_COUNT_NATIVE(708);
        ctx->l = ctx->a;
        ctx->pc = 0x6007;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6007: L_6007: {
        // POP DE
        GBRT_COUNT_NATIVE(708);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6008;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6008: L_6008: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(708);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6009;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6009: L_6009: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(708);
        ctx->de = 0xC835;
        ctx->pc = 0x600C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600C: L_600C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(708);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x600D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600D: L_600D: {
        // LD A,L
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->l;
        ctx->pc = 0x600E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600E: L_600E: {
        // LDH (0xFFED),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFED, ctx->a, 12);
        ctx->pc = 0x6010;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6010: L_6010: {
        // LD A,H
        GBRT_COUNT_NATIVE(708);
        ctx->a = ctx->h;
        ctx->pc = 0x6011;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6011: L_6011: {
        // LDH (0xFFEE),A
        GBRT_COUNT_NATIVE(708);
        gb_timed_fast_write8(ctx, 0xFFEE, ctx->a, 12);
        ctx->pc = 0x6013;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6013: L_6013: {
        // POP BC
        GBRT_COUNT_NATIVE(708);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6014;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6014: L_6014: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(708);
        ctx->a = 0x02;
        ctx->pc = 0x6016;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6016: L_6016: {
        // RET
        GBRT_COUNT_NATIVE(708);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7CFB: L_7CFB: {
        // LD A,(0xDF80)
        GBRT_COUNT_NATIVE(709);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF80, 16);
        ctx->pc = 0x7CFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CFE: L_7CFE: {
        // ADD A,A
        GBRT_COUNT_NATIVE(709);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7CFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7CFF: L_7CFF: {
        // ADD A,A
        GBRT_COUNT_NATIVE(709);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7D00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D00: L_7D00: {
        // ADD A,A
        GBRT_COUNT_NATIVE(709);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7D01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D01: L_7D01: {
        // LD B,A
        GBRT_COUNT_NATIVE(709);
        ctx->b = ctx->a;
        ctx->pc = 0x7D02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D02: L_7D02: {
        // ADD A,A
        GBRT_COUNT_NATIVE(709);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x7D03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D03: L_7D03: {
        // ADD A,B
        GBRT_COUNT_NATIVE(709);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x7D04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D04: L_7D04: {
        // ADD A,0x20
        GBRT_COUNT_NATIVE(709);
        gb_add8(ctx, 0x20);
        ctx->pc = 0x7D06;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D06: L_7D06: {
        // LD E,A
        GBRT_COUNT_NATIVE(709);
        ctx->e = ctx->a;
        ctx->pc = 0x7D07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D07: L_7D07: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(709);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x7D09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D09: L_7D09: {
        // LD A,0x58
        GBRT_COUNT_NATIVE(709);
        ctx->a = 0x58;
        ctx->pc = 0x7D0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D0B: L_7D0B: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(709);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x7D0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D0D: L_7D0D: {
        // CALL 0x39CD
        GBRT_COUNT_NATIVE(709);
        gbrt_timed_call(ctx, 0x39CD, 0x7D10);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[112] && gb_rom_bank_of(ctx, 0x39CD) == 0x00) return func_39cd(ctx);
        return;
    }
    case 0x7D10: L_7D10: {
        // RET
        GBRT_COUNT_NATIVE(709);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_03_5eb5(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5eba(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5ee1(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5ef5(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5ef6(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5f15(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5f38(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5f4c(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5f4d(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5f69(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5f6b(gb_context* ctx) { wall_push_region(ctx); }
void func_03_5fc4(gb_context* ctx) { wall_push_region(ctx); }
void func_03_7cfb(gb_context* ctx) { wall_push_region(ctx); }
