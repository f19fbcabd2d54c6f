// Translated guest code, unit bank00_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void map_collision_region(gb_context* ctx);
static void object_field_region(gb_context* ctx);
static void position_helpers_region(gb_context* ctx);
static void object_scan_region(gb_context* ctx);
static void object_alloc_region(gb_context* ctx);
static void object_move_region(gb_context* ctx);
static void object_script_region(gb_context* ctx);
static void player_checks_region(gb_context* ctx);
static void scene_effect_region(gb_context* ctx);
static void text_buffer_region(gb_context* ctx);
static void fill_80_region(gb_context* ctx);
static void tile_pair_handler_0(gb_context* ctx);
static void animated_tiles_handler(gb_context* ctx);
static void tile_pair_handler_2(gb_context* ctx);
static void entry_motion_frame_handler(gb_context* ctx);
static void hblank_vram_copy(gb_context* ctx);
static void hblank_copy_tail(gb_context* ctx);
static void scene_entry_setup_a(gb_context* ctx);
static void player_position_check(gb_context* ctx);
static void scene_entry_setup_c(gb_context* ctx);
static void bank01_low_mixed_region(gb_context* ctx);
static void position_trigger_a(gb_context* ctx);
static void position_trigger_b(gb_context* ctx);
static void pushed_object_step(gb_context* ctx);
static void pushed_object_step_tail(gb_context* ctx);
static void scene_setup_tail(gb_context* ctx);
static void bank01_state_update(gb_context* ctx);
static void apply_y_drop(gb_context* ctx);
void func_01_41a8(gb_context* ctx);
void func_01_454b(gb_context* ctx);
void func_01_47ec(gb_context* ctx);
void func_01_637c(gb_context* ctx);
void func_03b6(gb_context* ctx);
void func_0b1f(gb_context* ctx);
void func_0b37(gb_context* ctx);
void func_0b39(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0b87(gb_context* ctx);
void func_0b98(gb_context* ctx);
void func_0caa(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_1ab5(gb_context* ctx);
void func_1ac6(gb_context* ctx);
void func_1aec(gb_context* ctx);
void func_1bca(gb_context* ctx);
void func_2bde(gb_context* ctx);
void func_2bec(gb_context* ctx);
void func_2c8d(gb_context* ctx);
void func_2d56(gb_context* ctx);
void func_2f7c(gb_context* ctx);
void func_3457(gb_context* ctx);
void func_38fd(gb_context* ctx);
void func_3fc1(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region clear_hud_row_buffer: bank 0x00, 7 instruction(s) in 1 routine(s):
//   clear_hud_row_buffer         0x2BDE-0x2BEB  exact
// ---------------------------------------------------------------------------
void func_2bde(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2BDE: L_2BDE: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(219);
        ctx->a = 0x00;
        ctx->pc = 0x2BE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE0: L_2BE0: {
        // LD HL,0xDE7C
        GBRT_COUNT_NATIVE(219);
        ctx->hl = 0xDE7C;
        ctx->pc = 0x2BE3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE3: L_2BE3: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(219);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE4: L_2BE4: {
        // LD DE,0xDE7D
        GBRT_COUNT_NATIVE(219);
        ctx->de = 0xDE7D;
        ctx->pc = 0x2BE7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BE7: L_2BE7: {
        // LD BC,0x0027
        GBRT_COUNT_NATIVE(219);
        ctx->bc = 0x0027;
        ctx->pc = 0x2BEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BEA: L_2BEA: {
        // RST 00H
        GBRT_COUNT_NATIVE(219);
        gbrt_timed_rst(ctx, 0x0000, 0x2BEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x2BEB: L_2BEB: {
        // RET
        GBRT_COUNT_NATIVE(219);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region place_hud_frame_tiles: bank 0x00, 21 instruction(s) in 1 routine(s):
//   place_hud_frame_tiles        0x2BEC-0x2C09  exact
// ---------------------------------------------------------------------------
void func_2bec(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2BEC: L_2BEC: {
        // LD BC,0xDE80
        GBRT_COUNT_NATIVE(220);
        ctx->bc = 0xDE80;
        ctx->pc = 0x2BEF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BEF: L_2BEF: {
        // LD A,0x0C
        GBRT_COUNT_NATIVE(220);
        ctx->a = 0x0C;
        ctx->pc = 0x2BF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF1: L_2BF1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(220);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF2: L_2BF2: {
        // INC BC
        GBRT_COUNT_NATIVE(220);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF3: L_2BF3: {
        // LD A,0x0D
        GBRT_COUNT_NATIVE(220);
        ctx->a = 0x0D;
        ctx->pc = 0x2BF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF5: L_2BF5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(220);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF6: L_2BF6: {
        // LD A,C
        GBRT_COUNT_NATIVE(220);
        ctx->a = ctx->c;
        ctx->pc = 0x2BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF7: L_2BF7: {
        // ADD A,0x13
        GBRT_COUNT_NATIVE(220);
        gb_add8(ctx, 0x13);
        ctx->pc = 0x2BF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BF9: L_2BF9: {
        // LD C,A
        GBRT_COUNT_NATIVE(220);
        ctx->c = ctx->a;
        ctx->pc = 0x2BFA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFA: L_2BFA: {
        // LD A,B
        GBRT_COUNT_NATIVE(220);
        ctx->a = ctx->b;
        ctx->pc = 0x2BFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFB: L_2BFB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(220);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x2BFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFD: L_2BFD: {
        // LD B,A
        GBRT_COUNT_NATIVE(220);
        ctx->b = ctx->a;
        ctx->pc = 0x2BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BFE: L_2BFE: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(220);
        ctx->a = 0x0E;
        ctx->pc = 0x2C00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C00: L_2C00: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(220);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C01: L_2C01: {
        // INC BC
        GBRT_COUNT_NATIVE(220);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2C02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C02: L_2C02: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(220);
        ctx->a = 0x0F;
        ctx->pc = 0x2C04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C04: L_2C04: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(220);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C05: L_2C05: {
        // INC BC
        GBRT_COUNT_NATIVE(220);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x2C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C06: L_2C06: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(220);
        ctx->a = 0x01;
        ctx->pc = 0x2C08;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C08: L_2C08: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(220);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2C09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2C09: L_2C09: {
        // RET
        GBRT_COUNT_NATIVE(220);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region hud_tiles_region: bank 0x00, 45 instruction(s) in 1 routine(s):
//   load_hud_tiles               0x2B75-0x2BDD  reconstructed
// ---------------------------------------------------------------------------
void func_2b75(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2B75: L_2B75: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(221);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x2B77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B77: L_2B77: {
        // PUSH AF
        GBRT_COUNT_NATIVE(221);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B78: L_2B78: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(221);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x2B7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B7A: L_2B7A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(221);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B7B: L_2B7B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(221);
        ctx->a = 0x01;
        ctx->pc = 0x2B7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B7D: L_2B7D: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(221);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x2B7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B7F: L_2B7F: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(221);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2B81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B81: L_2B81: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(221);
        ctx->a = 0x04;
        ctx->pc = 0x2B83;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B83: L_2B83: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(221);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x2B85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B85: L_2B85: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(221);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2B88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2B88) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2B88: L_2B88: {
        // LD HL,0x66C1
        GBRT_COUNT_NATIVE(221);
        ctx->hl = 0x66C1;
        ctx->pc = 0x2B8B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B8B: L_2B8B: {
        // LD DE,0x9000
        GBRT_COUNT_NATIVE(221);
        ctx->de = 0x9000;
        ctx->pc = 0x2B8E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B8E: L_2B8E: {
        // LD BC,0x00C8
        GBRT_COUNT_NATIVE(221);
        ctx->bc = 0x00C8;
        ctx->pc = 0x2B91;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B91: L_2B91: {
        // CALL 0x0CAA
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_call(ctx, 0x0CAA, 0x2B94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CAA) == 0x00) return func_0caa(ctx);
        return;
    }
    case 0x2B94: L_2B94: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(221);
        ctx->a = 0x04;
        ctx->pc = 0x2B96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B96: L_2B96: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(221);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x2B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B98: L_2B98: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(221);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2B9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2B9B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2B9B: L_2B9B: {
        // LD HL,0x65F5
        GBRT_COUNT_NATIVE(221);
        ctx->hl = 0x65F5;
        ctx->pc = 0x2B9E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B9E: L_2B9E: {
        // LD DE,0x90C0
        GBRT_COUNT_NATIVE(221);
        ctx->de = 0x90C0;
        ctx->pc = 0x2BA1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BA1: L_2BA1: {
        // LD BC,0x00C8
        GBRT_COUNT_NATIVE(221);
        ctx->bc = 0x00C8;
        ctx->pc = 0x2BA4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BA4: L_2BA4: {
        // CALL 0x0CAA
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_call(ctx, 0x0CAA, 0x2BA7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CAA) == 0x00) return func_0caa(ctx);
        return;
    }
    case 0x2BA7: L_2BA7: {
        // RST 08H
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_rst(ctx, 0x0008, 0x2BA8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x2BAB: L_2BAB: {
        // LD A,0x13
        GBRT_COUNT_NATIVE(221);
        ctx->a = 0x13;
        ctx->pc = 0x2BAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BAD: L_2BAD: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(221);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x2BAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BAF: L_2BAF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(221);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2BB2) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2BB2: L_2BB2: {
        // LD HL,0x6278
        GBRT_COUNT_NATIVE(221);
        ctx->hl = 0x6278;
        ctx->pc = 0x2BB5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BB5: L_2BB5: {
        // LD DE,0x9700
        GBRT_COUNT_NATIVE(221);
        ctx->de = 0x9700;
        ctx->pc = 0x2BB8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BB8: L_2BB8: {
        // LD BC,0x0040
        GBRT_COUNT_NATIVE(221);
        ctx->bc = 0x0040;
        ctx->pc = 0x2BBB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BBB: L_2BBB: {
        // RST 00H
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_rst(ctx, 0x0000, 0x2BBC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x2BBC: L_2BBC: {
        // POP AF
        GBRT_COUNT_NATIVE(221);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x2BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BBD: L_2BBD: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(221);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x2BBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BBF: L_2BBF: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(221);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BC1: L_2BC1: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(221);
        ctx->a = 0x00;
        ctx->pc = 0x2BC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BC3: L_2BC3: {
        // LD HL,0x9C00
        GBRT_COUNT_NATIVE(221);
        ctx->hl = 0x9C00;
        ctx->pc = 0x2BC6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BC6: L_2BC6: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(221);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BC7: L_2BC7: {
        // LD DE,0x9C01
        GBRT_COUNT_NATIVE(221);
        ctx->de = 0x9C01;
        ctx->pc = 0x2BCA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BCA: L_2BCA: {
        // LD BC,0x03FF
        GBRT_COUNT_NATIVE(221);
        ctx->bc = 0x03FF;
        ctx->pc = 0x2BCD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BCD: L_2BCD: {
        // RST 00H
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_rst(ctx, 0x0000, 0x2BCE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x2BCE: L_2BCE: {
        // CALL 0x2BDE
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_call(ctx, 0x2BDE, 0x2BD1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[219] && gb_rom_bank_of(ctx, 0x2BDE) == 0x00) return func_2bde(ctx);
        return;
    }
    case 0x2BD1: L_2BD1: {
        // CALL 0x2BEC
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_call(ctx, 0x2BEC, 0x2BD4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[220] && gb_rom_bank_of(ctx, 0x2BEC) == 0x00) return func_2bec(ctx);
        return;
    }
    case 0x2BD4: L_2BD4: {
        // POP AF
        GBRT_COUNT_NATIVE(221);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x2BD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BD5: L_2BD5: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(221);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x2BD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2BD7: L_2BD7: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(221);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2BDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2BDA) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2BDA: L_2BDA: {
        // CALL 0x1AB5
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_call(ctx, 0x1AB5, 0x2BDD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AB5) == 0x00) return func_1ab5(ctx);
        return;
    }
    case 0x2BDD: L_2BDD: {
        // RET
        GBRT_COUNT_NATIVE(221);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region set_sequence_pointer: bank 0x00, 9 instruction(s) in 1 routine(s):
//   set_sequence_pointer         0x2D56-0x2D66  exact
// ---------------------------------------------------------------------------
void func_2d56(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2D56: L_2D56: {
        // LD A,L
        GBRT_COUNT_NATIVE(222);
        ctx->a = ctx->l;
        ctx->pc = 0x2D57;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D57: L_2D57: {
        // LD (0xDF5E),A
        GBRT_COUNT_NATIVE(222);
        gb_timed_fast_write8(ctx, 0xDF5E, ctx->a, 16);
        ctx->pc = 0x2D5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D5A: L_2D5A: {
        // LD A,H
        GBRT_COUNT_NATIVE(222);
        ctx->a = ctx->h;
        ctx->pc = 0x2D5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D5B: L_2D5B: {
        // LD (0xDF5F),A
        GBRT_COUNT_NATIVE(222);
        gb_timed_fast_write8(ctx, 0xDF5F, ctx->a, 16);
        ctx->pc = 0x2D5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D5E: L_2D5E: {
        // XOR A
        GBRT_COUNT_NATIVE(222);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2D5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D5F: L_2D5F: {
        // LD (0xDF5C),A
        GBRT_COUNT_NATIVE(222);
        gb_timed_fast_write8(ctx, 0xDF5C, ctx->a, 16);
        ctx->pc = 0x2D62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D62: L_2D62: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(222);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2D63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D63: L_2D63: {
        // LD (0xDF60),A
        GBRT_COUNT_NATIVE(222);
        gb_timed_fast_write8(ctx, 0xDF60, ctx->a, 16);
        ctx->pc = 0x2D66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D66: L_2D66: {
        // RET
        GBRT_COUNT_NATIVE(222);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region script_pointer_pair_region: bank 0x00, 9 instruction(s) in 1 routine(s):
//   script_message_pair          0x2D9D-0x2DB1  exact
// ---------------------------------------------------------------------------
void func_2d9d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2D9D: L_2D9D: {
        // LD A,0x3A
        GBRT_COUNT_NATIVE(223);
        ctx->a = 0x3A;
        ctx->pc = 0x2D9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D9F: L_2D9F: {
        // LD (0xDECC),A
        GBRT_COUNT_NATIVE(223);
        gb_timed_fast_write8(ctx, 0xDECC, ctx->a, 16);
        ctx->pc = 0x2DA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DA2: L_2DA2: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(223);
        ctx->a = 0x61;
        ctx->pc = 0x2DA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DA4: L_2DA4: {
        // LD (0xDECD),A
        GBRT_COUNT_NATIVE(223);
        gb_timed_fast_write8(ctx, 0xDECD, ctx->a, 16);
        ctx->pc = 0x2DA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DA7: L_2DA7: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(223);
        ctx->a = 0x40;
        ctx->pc = 0x2DA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DA9: L_2DA9: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(223);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x2DAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DAC: L_2DAC: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(223);
        ctx->a = 0x61;
        ctx->pc = 0x2DAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DAE: L_2DAE: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(223);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x2DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DB1: L_2DB1: {
        // RET
        GBRT_COUNT_NATIVE(223);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region script_second_pointer_region: bank 0x00, 5 instruction(s) in 1 routine(s):
//   script_second_message        0x2DB2-0x2DBC  exact
// ---------------------------------------------------------------------------
void func_2db2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2DB2: L_2DB2: {
        // LD A,0x46
        GBRT_COUNT_NATIVE(224);
        ctx->a = 0x46;
        ctx->pc = 0x2DB4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DB4: L_2DB4: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(224);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x2DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DB7: L_2DB7: {
        // LD A,0x61
        GBRT_COUNT_NATIVE(224);
        ctx->a = 0x61;
        ctx->pc = 0x2DB9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DB9: L_2DB9: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(224);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x2DBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DBC: L_2DBC: {
        // RET
        GBRT_COUNT_NATIVE(224);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region script_flag_region: bank 0x00, 3 instruction(s) in 1 routine(s):
//   script_flag_set              0x2DBD-0x2DC2  exact
// ---------------------------------------------------------------------------
void func_2dbd(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2DBD: L_2DBD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(225);
        ctx->a = 0x01;
        ctx->pc = 0x2DBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DBF: L_2DBF: {
        // LD (0xDCD7),A
        GBRT_COUNT_NATIVE(225);
        gb_timed_fast_write8(ctx, 0xDCD7, ctx->a, 16);
        ctx->pc = 0x2DC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2DC2: L_2DC2: {
        // RET
        GBRT_COUNT_NATIVE(225);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region func_ff80: bank 0x00, 6 instruction(s) in 1 routine(s):
//   oam_dma_hram                 0xFF80-0xFF89  exact
// ---------------------------------------------------------------------------
void func_ff80(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0xFF80: L_FF80: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(226);
        ctx->a = 0xC0;
        ctx->pc = 0xFF82;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF82: L_FF82: {
        // LDH (0xFF46),A
        GBRT_COUNT_NATIVE(226);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF46, v);
        gb_tick(ctx, 1);
        ctx->pc = 0xFF84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF84: L_FF84: {
        // LD A,0x28
        GBRT_COUNT_NATIVE(226);
        ctx->a = 0x28;
        ctx->pc = 0xFF86;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF86: L_FF86: {
        // DEC A
        GBRT_COUNT_NATIVE(226);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0xFF87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF87: L_FF87: {
        // JR NZ,-3
        GBRT_COUNT_NATIVE(226);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0xFF86, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0xFF89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0xFF89: L_FF89: {
        // RET
        GBRT_COUNT_NATIVE(226);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region map_collision_region: bank 0x00, 259 instruction(s) in 7 routine(s):
//   snap_test                    0x2FB9-0x2FD1  reconstructed
//   ground_height_probe          0x2FD2-0x301E  reconstructed
//   neighbour_search             0x301F-0x304C  reconstructed
//   behaviour_handler_call       0x304D-0x30B2  reconstructed
//   patrol_bounds_y              0x30B3-0x30D0  reconstructed
//   patrol_bounds_x              0x30D1-0x310E  reconstructed
//   delta_table_step             0x310F-0x315F  reconstructed
// ---------------------------------------------------------------------------
void func_2fb9(gb_context* ctx) { map_collision_region(ctx); }
static void map_collision_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2FB9: L_2FB9: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(227);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FBA: L_2FBA: {
        // CP 0x28
        GBRT_COUNT_NATIVE(227);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x2FBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FBC: L_2FBC: {
        // JR C,20
        GBRT_COUNT_NATIVE(227);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2FD2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[228] && gb_rom_bank_of(ctx, 0x2FD2) == 0x00) goto L_2FD2;
            return;
        }
        gbrt_timed_jump(ctx, 0x2FBE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FBE: L_2FBE: {
        // LD A,(0xDFE0)
        GBRT_COUNT_NATIVE(227);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE0, 16);
        ctx->pc = 0x2FC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FC1: L_2FC1: {
        // CP (HL)
        GBRT_COUNT_NATIVE(227);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x2FC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FC2: L_2FC2: {
        // JR Z,7
        GBRT_COUNT_NATIVE(227);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2FCB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[227] && gb_rom_bank_of(ctx, 0x2FCB) == 0x00) goto L_2FCB;
            return;
        }
        gbrt_timed_jump(ctx, 0x2FC4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FC4: L_2FC4: {
        // RET NC
        GBRT_COUNT_NATIVE(227);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2FC5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FC5: L_2FC5: {
        // LD A,(0xDFE3)
        GBRT_COUNT_NATIVE(227);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE3, 16);
        ctx->pc = 0x2FC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FC8: L_2FC8: {
        // INC A
        GBRT_COUNT_NATIVE(227);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x2FC9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FC9: L_2FC9: {
        // CP (HL)
        GBRT_COUNT_NATIVE(227);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x2FCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FCA: L_2FCA: {
        // RET C
        GBRT_COUNT_NATIVE(227);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2FCB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FCB: L_2FCB: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(227);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x2FCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FCD: L_2FCD: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(227);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x2FCF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FCF: L_2FCF: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(227);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x2FD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FD1: L_2FD1: {
        // RET
        GBRT_COUNT_NATIVE(227);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2FD2: L_2FD2: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(228);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x2FD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FD4: L_2FD4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(228);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2FD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FD5: L_2FD5: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(228);
        ctx->a = 0x03;
        ctx->pc = 0x2FD7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FD7: L_2FD7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(228);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x2FD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FD9: L_2FD9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(228);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2FDC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2FDC: L_2FDC: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(228);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x2FDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FDE: L_2FDE: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(228);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x2FE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FE0: L_2FE0: {
        // LD C,A
        GBRT_COUNT_NATIVE(228);
        ctx->c = ctx->a;
        ctx->pc = 0x2FE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FE1: L_2FE1: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(228);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FE2: L_2FE2: {
        // SRL A
        GBRT_COUNT_NATIVE(228);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x2FE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FE4: L_2FE4: {
        // SRL A
        GBRT_COUNT_NATIVE(228);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x2FE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FE6: L_2FE6: {
        // LD L,A
        GBRT_COUNT_NATIVE(228);
        ctx->l = ctx->a;
        ctx->pc = 0x2FE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FE7: L_2FE7: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(228);
        ctx->h = 0x00;
        ctx->pc = 0x2FE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FE9: L_2FE9: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(228);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2FEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FEA: L_2FEA: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(228);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2FEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FEB: L_2FEB: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(228);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2FEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FEC: L_2FEC: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(228);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x2FED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FED: L_2FED: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(228);
        ctx->b = 0x00;
        ctx->pc = 0x2FEF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FEF: L_2FEF: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(228);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x2FF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FF0: L_2FF0: {
        // LD BC,0x617C
        GBRT_COUNT_NATIVE(228);
        ctx->bc = 0x617C;
        ctx->pc = 0x2FF3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FF3: L_2FF3: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(228);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x2FF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FF4: L_2FF4: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(228);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FF5: L_2FF5: {
        // LD A,C
        GBRT_COUNT_NATIVE(228);
        ctx->a = ctx->c;
        ctx->pc = 0x2FF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FF6: L_2FF6: {
        // CP 0x80
        GBRT_COUNT_NATIVE(228);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x2FF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FF8: L_2FF8: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(228);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3004, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[228] && gb_rom_bank_of(ctx, 0x3004) == 0x00) goto L_3004;
            return;
        }
        gbrt_timed_jump(ctx, 0x2FFA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FFA: L_2FFA: {
        // LD DE,0x0010
        GBRT_COUNT_NATIVE(228);
        ctx->de = 0x0010;
        ctx->pc = 0x2FFD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FFD: L_2FFD: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(228);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x2FFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FFE: L_2FFE: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(228);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FFF: L_2FFF: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(228);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x3001;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3001: L_3001: {
        // LD C,A
        GBRT_COUNT_NATIVE(228);
        ctx->c = ctx->a;
        ctx->pc = 0x3002;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3002: L_3002: {
        // JR 7
        GBRT_COUNT_NATIVE(228);
        gbrt_timed_jump(ctx, 0x300B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[228] && gb_rom_bank_of(ctx, 0x300B) == 0x00) goto L_300B;
        return;
    }
    case 0x3004: L_3004: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(228);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x3006;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3006: L_3006: {
        // JR Z,3
        GBRT_COUNT_NATIVE(228);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x300B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[228] && gb_rom_bank_of(ctx, 0x300B) == 0x00) goto L_300B;
            return;
        }
        gbrt_timed_jump(ctx, 0x3008, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3008: L_3008: {
        // CPL
        GBRT_COUNT_NATIVE(228);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3009;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3009: L_3009: {
        // INC A
        GBRT_COUNT_NATIVE(228);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x300A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x300A: L_300A: {
        // LD C,A
        GBRT_COUNT_NATIVE(228);
        ctx->c = ctx->a;
        ctx->pc = 0x300B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x300B: L_300B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(228);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x300D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x300D: L_300D: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(228);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x300F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x300F: L_300F: {
        // ADD A,C
        GBRT_COUNT_NATIVE(228);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x3010;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3010: L_3010: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(228);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x3012;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3012: L_3012: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(228);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x3014;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3014: L_3014: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(228);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x3016;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3016: L_3016: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(228);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x3018;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3018: L_3018: {
        // POP AF
        GBRT_COUNT_NATIVE(228);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3019;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3019: L_3019: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(228);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x301B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x301B: L_301B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(228);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x301E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x301E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x301E: L_301E: {
        // RET
        GBRT_COUNT_NATIVE(228);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x301F: L_301F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(229);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3020;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3020: L_3020: {
        // CP 0x28
        GBRT_COUNT_NATIVE(229);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x3022;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3022: L_3022: {
        // JR C,38
        GBRT_COUNT_NATIVE(229);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x304A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[229] && gb_rom_bank_of(ctx, 0x304A) == 0x00) goto L_304A;
            return;
        }
        gbrt_timed_jump(ctx, 0x3024, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3024: L_3024: {
        // INC HL
        GBRT_COUNT_NATIVE(229);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x3025;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3025: L_3025: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(229);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3026;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3026: L_3026: {
        // CP 0x28
        GBRT_COUNT_NATIVE(229);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x3028;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3028: L_3028: {
        // JR NC,14
        GBRT_COUNT_NATIVE(229);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x3038, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[229] && gb_rom_bank_of(ctx, 0x3038) == 0x00) goto L_3038;
            return;
        }
        gbrt_timed_jump(ctx, 0x302A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x302A: L_302A: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(229);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x302C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x302C: L_302C: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(229);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x302E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x302E: L_302E: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(229);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x3030;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3030: L_3030: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(229);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x3032;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3032: L_3032: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(229);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x3034;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3034: L_3034: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(229);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x3036;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3036: L_3036: {
        // JR 18
        GBRT_COUNT_NATIVE(229);
        gbrt_timed_jump(ctx, 0x304A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[229] && gb_rom_bank_of(ctx, 0x304A) == 0x00) goto L_304A;
        return;
    }
    case 0x3038: L_3038: {
        // DEC HL
        GBRT_COUNT_NATIVE(229);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x3039;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3039: L_3039: {
        // DEC HL
        GBRT_COUNT_NATIVE(229);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x303A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x303A: L_303A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(229);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x303B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x303B: L_303B: {
        // CP 0x28
        GBRT_COUNT_NATIVE(229);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x303D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x303D: L_303D: {
        // RET NC
        GBRT_COUNT_NATIVE(229);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x303E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x303E: L_303E: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(229);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x3040;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3040: L_3040: {
        // SUB 0x10
        GBRT_COUNT_NATIVE(229);
        gb_sub8(ctx, 0x10);
        ctx->pc = 0x3042;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3042: L_3042: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(229);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x3044;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3044: L_3044: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(229);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x3046;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3046: L_3046: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(229);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x3048;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3048: L_3048: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(229);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x304A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x304A: L_304A: {
        // JP 0x2FD2
        GBRT_COUNT_NATIVE(229);
        gbrt_timed_jump(ctx, 0x2FD2, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[228] && gb_rom_bank_of(ctx, 0x2FD2) == 0x00) goto L_2FD2;
        return;
    }
    case 0x304D: L_304D: {
        // LD A,(0xDF5A)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5A, 16);
        ctx->pc = 0x3050;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3050: L_3050: {
        // OR A
        GBRT_COUNT_NATIVE(230);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x3051;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3051: L_3051: {
        // RET NZ
        GBRT_COUNT_NATIVE(230);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x3052, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3052: L_3052: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x3055;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3055: L_3055: {
        // OR A
        GBRT_COUNT_NATIVE(230);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x3056;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3056: L_3056: {
        // RET NZ
        GBRT_COUNT_NATIVE(230);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x3057, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3057: L_3057: {
        // LD A,(0xDFAE)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAE, 16);
        ctx->pc = 0x305A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x305A: L_305A: {
        // OR A
        GBRT_COUNT_NATIVE(230);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x305B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x305B: L_305B: {
        // RET NZ
        GBRT_COUNT_NATIVE(230);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x305C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x305C: L_305C: {
        // LD A,(0xDFB9)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB9, 16);
        ctx->pc = 0x305F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x305F: L_305F: {
        // OR A
        GBRT_COUNT_NATIVE(230);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x3060;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3060: L_3060: {
        // RET NZ
        GBRT_COUNT_NATIVE(230);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x3061, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3061: L_3061: {
        // LD A,(0xDFB8)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB8, 16);
        ctx->pc = 0x3064;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3064: L_3064: {
        // OR A
        GBRT_COUNT_NATIVE(230);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x3065;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3065: L_3065: {
        // RET NZ
        GBRT_COUNT_NATIVE(230);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x3066, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3066: L_3066: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x3068;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3068: L_3068: {
        // LD L,A
        GBRT_COUNT_NATIVE(230);
        ctx->l = ctx->a;
        ctx->pc = 0x3069;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3069: L_3069: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(230);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x306B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x306B: L_306B: {
        // LD C,A
        GBRT_COUNT_NATIVE(230);
        ctx->c = ctx->a;
        ctx->pc = 0x306C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x306C: L_306C: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x306E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x306E: L_306E: {
        // LD H,A
        GBRT_COUNT_NATIVE(230);
        ctx->h = ctx->a;
        ctx->pc = 0x306F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x306F: L_306F: {
        // LD B,A
        GBRT_COUNT_NATIVE(230);
        ctx->b = ctx->a;
        ctx->pc = 0x3070;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3070: L_3070: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(230);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x3071;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3071: L_3071: {
        // PUSH HL
        GBRT_COUNT_NATIVE(230);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3072;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3072: L_3072: {
        // LD L,A
        GBRT_COUNT_NATIVE(230);
        ctx->l = ctx->a;
        ctx->pc = 0x3073;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3073: L_3073: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(230);
        ctx->h = 0x00;
        ctx->pc = 0x3075;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3075: L_3075: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x3077;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3077: L_3077: {
        // PUSH AF
        GBRT_COUNT_NATIVE(230);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3078;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3078: L_3078: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(230);
        ctx->a = 0x03;
        ctx->pc = 0x307A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x307A: L_307A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(230);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x307C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x307C: L_307C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(230);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x307F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x307F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x307F: L_307F: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(230);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x3080;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3080: L_3080: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(230);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x3081;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3081: L_3081: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(230);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x3082;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3082: L_3082: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(230);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x3083;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3083: L_3083: {
        // LD DE,0x5069
        GBRT_COUNT_NATIVE(230);
        ctx->de = 0x5069;
        ctx->pc = 0x3086;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3086: L_3086: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(230);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x3087;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3087: L_3087: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(230);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3088;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3088: L_3088: {
        // INC HL
        GBRT_COUNT_NATIVE(230);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x3089;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3089: L_3089: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(230);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x308A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x308A: L_308A: {
        // POP AF
        GBRT_COUNT_NATIVE(230);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x308B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x308B: L_308B: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(230);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x308D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x308D: L_308D: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(230);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3090;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3090) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3090: L_3090: {
        // POP HL
        GBRT_COUNT_NATIVE(230);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3091;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3091: L_3091: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x3093;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3093: L_3093: {
        // PUSH AF
        GBRT_COUNT_NATIVE(230);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3094;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3094: L_3094: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(230);
        ctx->a = 0x03;
        ctx->pc = 0x3096;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3096: L_3096: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(230);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x3098;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3098: L_3098: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(230);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x309B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x309B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x309B: L_309B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x309D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x309D: L_309D: {
        // LD H,A
        GBRT_COUNT_NATIVE(230);
        ctx->h = ctx->a;
        ctx->pc = 0x309E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x309E: L_309E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(230);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x30A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30A0: L_30A0: {
        // LD L,A
        GBRT_COUNT_NATIVE(230);
        ctx->l = ctx->a;
        ctx->pc = 0x30A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30A1: L_30A1: {
        // PUSH HL
        GBRT_COUNT_NATIVE(230);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x30A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30A2: L_30A2: {
        // CALL 0x0B37
        GBRT_COUNT_NATIVE(230);
        gbrt_timed_call(ctx, 0x0B37, 0x30A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[168] && gb_rom_bank_of(ctx, 0x0B37) == 0x00) return func_0b37(ctx);
        return;
    }
    case 0x30A5: L_30A5: {
        // POP HL
        GBRT_COUNT_NATIVE(230);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x30A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30A6: L_30A6: {
        // LD A,L
        GBRT_COUNT_NATIVE(230);
        ctx->a = ctx->l;
        ctx->pc = 0x30A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30A7: L_30A7: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(230);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x30A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30A9: L_30A9: {
        // LD A,H
        GBRT_COUNT_NATIVE(230);
        ctx->a = ctx->h;
        ctx->pc = 0x30AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30AA: L_30AA: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(230);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x30AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30AC: L_30AC: {
        // POP AF
        GBRT_COUNT_NATIVE(230);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x30AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30AD: L_30AD: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(230);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x30AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30AF: L_30AF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(230);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x30B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x30B2) != 0x00) return;
        [[fallthrough]];
    }
    case 0x30B2: L_30B2: {
        // RET
        GBRT_COUNT_NATIVE(230);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x30B3: L_30B3: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(231);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x30B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30B5: L_30B5: {
        // PUSH AF
        GBRT_COUNT_NATIVE(231);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x30B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30B6: L_30B6: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(231);
        ctx->a = gb_timed_fast_read8(ctx, 0xC4A8, 16);
        ctx->pc = 0x30B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30B9: L_30B9: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(231);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x30BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30BB: L_30BB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(231);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x30BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x30BE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x30BE: L_30BE: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(231);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x30C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C0: L_30C0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(231);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x30C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C1: L_30C1: {
        // ADD A,A
        GBRT_COUNT_NATIVE(231);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x30C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C2: L_30C2: {
        // ADD A,A
        GBRT_COUNT_NATIVE(231);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x30C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C3: L_30C3: {
        // LD C,A
        GBRT_COUNT_NATIVE(231);
        ctx->c = ctx->a;
        ctx->pc = 0x30C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C4: L_30C4: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(231);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x30C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C7: L_30C7: {
        // ADD A,C
        GBRT_COUNT_NATIVE(231);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x30C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C8: L_30C8: {
        // LD L,A
        GBRT_COUNT_NATIVE(231);
        ctx->l = ctx->a;
        ctx->pc = 0x30C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30C9: L_30C9: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(231);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x30CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30CC: L_30CC: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(231);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x30CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30CE: L_30CE: {
        // LD H,A
        GBRT_COUNT_NATIVE(231);
        ctx->h = ctx->a;
        ctx->pc = 0x30CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30CF: L_30CF: {
        // JR 30
        GBRT_COUNT_NATIVE(231);
        gbrt_timed_jump(ctx, 0x30EF, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[232] && gb_rom_bank_of(ctx, 0x30EF) == 0x00) goto L_30EF;
        return;
    }
    case 0x30D1: L_30D1: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x30D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30D3: L_30D3: {
        // PUSH AF
        GBRT_COUNT_NATIVE(232);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x30D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30D4: L_30D4: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gb_timed_fast_read8(ctx, 0xC4A8, 16);
        ctx->pc = 0x30D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30D7: L_30D7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(232);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x30D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30D9: L_30D9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(232);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x30DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x30DC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x30DC: L_30DC: {
        // LDH A,(0xFFB6)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB6, 12);
        ctx->pc = 0x30DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30DE: L_30DE: {
        // ADD A,A
        GBRT_COUNT_NATIVE(232);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x30DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30DF: L_30DF: {
        // ADD A,A
        GBRT_COUNT_NATIVE(232);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x30E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30E0: L_30E0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(232);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x30E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30E1: L_30E1: {
        // LD C,A
        GBRT_COUNT_NATIVE(232);
        ctx->c = ctx->a;
        ctx->pc = 0x30E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30E2: L_30E2: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x30E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30E5: L_30E5: {
        // ADD A,C
        GBRT_COUNT_NATIVE(232);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x30E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30E6: L_30E6: {
        // LD L,A
        GBRT_COUNT_NATIVE(232);
        ctx->l = ctx->a;
        ctx->pc = 0x30E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30E7: L_30E7: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x30EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30EA: L_30EA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(232);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x30EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30EC: L_30EC: {
        // LD H,A
        GBRT_COUNT_NATIVE(232);
        ctx->h = ctx->a;
        ctx->pc = 0x30ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30ED: L_30ED: {
        // INC HL
        GBRT_COUNT_NATIVE(232);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x30EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30EE: L_30EE: {
        // INC HL
        GBRT_COUNT_NATIVE(232);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x30EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30EF: L_30EF: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x30F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30F1: L_30F1: {
        // LD C,A
        GBRT_COUNT_NATIVE(232);
        ctx->c = ctx->a;
        ctx->pc = 0x30F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30F2: L_30F2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x30F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30F3: L_30F3: {
        // ADD A,C
        GBRT_COUNT_NATIVE(232);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x30F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30F4: L_30F4: {
        // LD (0xFFBC),A
        GBRT_COUNT_NATIVE(232);
        gb_timed_fast_write8(ctx, 0xFFBC, ctx->a, 16);
        ctx->pc = 0x30F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30F7: L_30F7: {
        // LD A,(HL-)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);
        ctx->pc = 0x30F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30F8: L_30F8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(232);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x30FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30FA: L_30FA: {
        // LD (0xFFBD),A
        GBRT_COUNT_NATIVE(232);
        gb_timed_fast_write8(ctx, 0xFFBD, ctx->a, 16);
        ctx->pc = 0x30FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30FD: L_30FD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x30FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30FE: L_30FE: {
        // SUB C
        GBRT_COUNT_NATIVE(232);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x30FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x30FF: L_30FF: {
        // LD (0xFFBA),A
        GBRT_COUNT_NATIVE(232);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 16);
        ctx->pc = 0x3102;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3102: L_3102: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(232);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3103;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3103: L_3103: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(232);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x3105;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3105: L_3105: {
        // LD (0xFFBB),A
        GBRT_COUNT_NATIVE(232);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 16);
        ctx->pc = 0x3108;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3108: L_3108: {
        // POP AF
        GBRT_COUNT_NATIVE(232);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3109;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3109: L_3109: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(232);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x310B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x310B: L_310B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(232);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x310E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x310E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x310E: L_310E: {
        // RET
        GBRT_COUNT_NATIVE(232);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x310F: L_310F: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(233);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x3111;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3111: L_3111: {
        // ADD A,A
        GBRT_COUNT_NATIVE(233);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x3112;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3112: L_3112: {
        // LD E,A
        GBRT_COUNT_NATIVE(233);
        ctx->e = ctx->a;
        ctx->pc = 0x3113;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3113: L_3113: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(233);
        ctx->d = 0x00;
        ctx->pc = 0x3115;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3115: L_3115: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(233);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x3116;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3116: L_3116: {
        // CALL 0x1AEC
        GBRT_COUNT_NATIVE(233);
        gbrt_timed_call(ctx, 0x1AEC, 0x3119);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[160] && gb_rom_bank_of(ctx, 0x1AEC) == 0x00) return func_1aec(ctx);
        return;
    }
    case 0x3119: L_3119: {
        // INC HL
        GBRT_COUNT_NATIVE(233);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x311A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x311A: L_311A: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(233);
        ctx->d = 0x00;
        ctx->pc = 0x311C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x311C: L_311C: {
        // BIT 7,E
        GBRT_COUNT_NATIVE(233);
        gb_bit(ctx, 7, ctx->e);
        ctx->pc = 0x311E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x311E: L_311E: {
        // JR Z,1
        GBRT_COUNT_NATIVE(233);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3121, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[233] && gb_rom_bank_of(ctx, 0x3121) == 0x00) goto L_3121;
            return;
        }
        gbrt_timed_jump(ctx, 0x3120, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3120: L_3120: {
        // DEC D
        GBRT_COUNT_NATIVE(233);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x3121;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3121: L_3121: {
        // BIT 0,B
        GBRT_COUNT_NATIVE(233);
        gb_bit(ctx, 0, ctx->b);
        ctx->pc = 0x3123;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3123: L_3123: {
        // JR Z,7
        GBRT_COUNT_NATIVE(233);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x312C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[233] && gb_rom_bank_of(ctx, 0x312C) == 0x00) goto L_312C;
            return;
        }
        gbrt_timed_jump(ctx, 0x3125, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3125: L_3125: {
        // LD A,E
        GBRT_COUNT_NATIVE(233);
        ctx->a = ctx->e;
        ctx->pc = 0x3126;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3126: L_3126: {
        // CPL
        GBRT_COUNT_NATIVE(233);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3127;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3127: L_3127: {
        // LD E,A
        GBRT_COUNT_NATIVE(233);
        ctx->e = ctx->a;
        ctx->pc = 0x3128;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3128: L_3128: {
        // LD A,D
        GBRT_COUNT_NATIVE(233);
        ctx->a = ctx->d;
        ctx->pc = 0x3129;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3129: L_3129: {
        // CPL
        GBRT_COUNT_NATIVE(233);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x312A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x312A: L_312A: {
        // LD D,A
        GBRT_COUNT_NATIVE(233);
        ctx->d = ctx->a;
        ctx->pc = 0x312B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x312B: L_312B: {
        // INC DE
        GBRT_COUNT_NATIVE(233);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x312C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x312C: L_312C: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(233);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x312E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x312E: L_312E: {
        // ADD A,E
        GBRT_COUNT_NATIVE(233);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x312F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x312F: L_312F: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(233);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x3131;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3131: L_3131: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(233);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x3133;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3133: L_3133: {
        // ADC A,D
        GBRT_COUNT_NATIVE(233);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x3134;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3134: L_3134: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(233);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x3136;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3136: L_3136: {
        // CALL 0x1AEC
        GBRT_COUNT_NATIVE(233);
        gbrt_timed_call(ctx, 0x1AEC, 0x3139);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[160] && gb_rom_bank_of(ctx, 0x1AEC) == 0x00) return func_1aec(ctx);
        return;
    }
    case 0x3139: L_3139: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(233);
        ctx->d = 0x00;
        ctx->pc = 0x313B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x313B: L_313B: {
        // BIT 7,E
        GBRT_COUNT_NATIVE(233);
        gb_bit(ctx, 7, ctx->e);
        ctx->pc = 0x313D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x313D: L_313D: {
        // JR Z,1
        GBRT_COUNT_NATIVE(233);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3140, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[233] && gb_rom_bank_of(ctx, 0x3140) == 0x00) goto L_3140;
            return;
        }
        gbrt_timed_jump(ctx, 0x313F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x313F: L_313F: {
        // DEC D
        GBRT_COUNT_NATIVE(233);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x3140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3140: L_3140: {
        // BIT 1,B
        GBRT_COUNT_NATIVE(233);
        gb_bit(ctx, 1, ctx->b);
        ctx->pc = 0x3142;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3142: L_3142: {
        // JR Z,7
        GBRT_COUNT_NATIVE(233);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x314B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[233] && gb_rom_bank_of(ctx, 0x314B) == 0x00) goto L_314B;
            return;
        }
        gbrt_timed_jump(ctx, 0x3144, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3144: L_3144: {
        // LD A,E
        GBRT_COUNT_NATIVE(233);
        ctx->a = ctx->e;
        ctx->pc = 0x3145;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3145: L_3145: {
        // CPL
        GBRT_COUNT_NATIVE(233);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3146;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3146: L_3146: {
        // LD E,A
        GBRT_COUNT_NATIVE(233);
        ctx->e = ctx->a;
        ctx->pc = 0x3147;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3147: L_3147: {
        // LD A,D
        GBRT_COUNT_NATIVE(233);
        ctx->a = ctx->d;
        ctx->pc = 0x3148;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3148: L_3148: {
        // CPL
        GBRT_COUNT_NATIVE(233);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3149;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3149: L_3149: {
        // LD D,A
        GBRT_COUNT_NATIVE(233);
        ctx->d = ctx->a;
        ctx->pc = 0x314A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x314A: L_314A: {
        // INC DE
        GBRT_COUNT_NATIVE(233);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x314B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x314B: L_314B: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(233);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x314D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x314D: L_314D: {
        // ADD A,E
        GBRT_COUNT_NATIVE(233);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x314E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x314E: L_314E: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(233);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x3150;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3150: L_3150: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(233);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x3152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3152: L_3152: {
        // ADC A,D
        GBRT_COUNT_NATIVE(233);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x3153;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3153: L_3153: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(233);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x3155;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3155: L_3155: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(233);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x3157;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3157: L_3157: {
        // INC A
        GBRT_COUNT_NATIVE(233);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x3158;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3158: L_3158: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(233);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x315A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x315A: L_315A: {
        // CP C
        GBRT_COUNT_NATIVE(233);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x315B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x315B: L_315B: {
        // RET NZ
        GBRT_COUNT_NATIVE(233);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x315C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x315C: L_315C: {
        // XOR A
        GBRT_COUNT_NATIVE(233);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x315D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x315D: L_315D: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(233);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x315F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x315F: L_315F: {
        // RET
        GBRT_COUNT_NATIVE(233);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_2fcb(gb_context* ctx) { map_collision_region(ctx); }
void func_2fd2(gb_context* ctx) { map_collision_region(ctx); }
void func_3004(gb_context* ctx) { map_collision_region(ctx); }
void func_300b(gb_context* ctx) { map_collision_region(ctx); }
void func_301f(gb_context* ctx) { map_collision_region(ctx); }
void func_3038(gb_context* ctx) { map_collision_region(ctx); }
void func_304a(gb_context* ctx) { map_collision_region(ctx); }
void func_304d(gb_context* ctx) { map_collision_region(ctx); }
void func_30b3(gb_context* ctx) { map_collision_region(ctx); }
void func_30d1(gb_context* ctx) { map_collision_region(ctx); }
void func_30ef(gb_context* ctx) { map_collision_region(ctx); }
void func_310f(gb_context* ctx) { map_collision_region(ctx); }
void func_3121(gb_context* ctx) { map_collision_region(ctx); }
void func_312c(gb_context* ctx) { map_collision_region(ctx); }
void func_3140(gb_context* ctx) { map_collision_region(ctx); }
void func_314b(gb_context* ctx) { map_collision_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_x_add_region: bank 0x00, 7 instruction(s) in 1 routine(s):
//   object_x_add                 0x2F46-0x2F50  exact
// ---------------------------------------------------------------------------
void func_2f46(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2F46: L_2F46: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(234);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x2F48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F48: L_2F48: {
        // ADD A,E
        GBRT_COUNT_NATIVE(234);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x2F49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F49: L_2F49: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(234);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x2F4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F4B: L_2F4B: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(234);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x2F4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F4D: L_2F4D: {
        // ADC A,D
        GBRT_COUNT_NATIVE(234);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x2F4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F4E: L_2F4E: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(234);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x2F50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F50: L_2F50: {
        // RET
        GBRT_COUNT_NATIVE(234);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region object_x_sub_region: bank 0x00, 7 instruction(s) in 1 routine(s):
//   object_x_sub                 0x2F51-0x2F5B  exact
// ---------------------------------------------------------------------------
void func_2f51(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2F51: L_2F51: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(235);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x2F53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F53: L_2F53: {
        // SUB E
        GBRT_COUNT_NATIVE(235);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x2F54;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F54: L_2F54: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(235);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x2F56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F56: L_2F56: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(235);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x2F58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F58: L_2F58: {
        // SBC A,D
        GBRT_COUNT_NATIVE(235);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x2F59;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F59: L_2F59: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(235);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x2F5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F5B: L_2F5B: {
        // RET
        GBRT_COUNT_NATIVE(235);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region object_field_region: bank 0x00, 18 instruction(s) in 2 routine(s):
//   object_y_add                 0x2F5C-0x2F66  exact
//   object_remove_for_good       0x2F9A-0x2FAA  exact
// ---------------------------------------------------------------------------
void func_2f5c(gb_context* ctx) { object_field_region(ctx); }
static void object_field_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2F5C: L_2F5C: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(236);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x2F5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F5E: L_2F5E: {
        // ADD A,E
        GBRT_COUNT_NATIVE(236);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x2F5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F5F: L_2F5F: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(236);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x2F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F61: L_2F61: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(236);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x2F63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F63: L_2F63: {
        // ADC A,D
        GBRT_COUNT_NATIVE(236);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x2F64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F64: L_2F64: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(236);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x2F66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F66: L_2F66: {
        // RET
        GBRT_COUNT_NATIVE(236);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2F9A: L_2F9A: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(237);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x2F9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F9C: L_2F9C: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(237);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x2F9E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F9E: L_2F9E: {
        // LD L,A
        GBRT_COUNT_NATIVE(237);
        ctx->l = ctx->a;
        ctx->pc = 0x2F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F9F: L_2F9F: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(237);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x2FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FA1: L_2FA1: {
        // LD H,A
        GBRT_COUNT_NATIVE(237);
        ctx->h = ctx->a;
        ctx->pc = 0x2FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FA2: L_2FA2: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(237);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FA3: L_2FA3: {
        // LD (HL),0xFD
        GBRT_COUNT_NATIVE(237);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xFD);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FA5: L_2FA5: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(237);
        ctx->b = 0xC4;
        ctx->pc = 0x2FA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FA7: L_2FA7: {
        // LD A,0xF9
        GBRT_COUNT_NATIVE(237);
        ctx->a = 0xF9;
        ctx->pc = 0x2FA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FA9: L_2FA9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(237);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FAA: L_2FAA: {
        // RET
        GBRT_COUNT_NATIVE(237);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_2f9a(gb_context* ctx) { object_field_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_index_region: bank 0x00, 9 instruction(s) in 1 routine(s):
//   object_record_index          0x2F67-0x2F73  exact
// ---------------------------------------------------------------------------
void func_2f67(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2F67: L_2F67: {
        // LD A,E
        GBRT_COUNT_NATIVE(238);
        ctx->a = ctx->e;
        ctx->pc = 0x2F68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F68: L_2F68: {
        // SUB 0x42
        GBRT_COUNT_NATIVE(238);
        gb_sub8(ctx, 0x42);
        ctx->pc = 0x2F6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F6A: L_2F6A: {
        // LD E,A
        GBRT_COUNT_NATIVE(238);
        ctx->e = ctx->a;
        ctx->pc = 0x2F6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F6B: L_2F6B: {
        // LD A,D
        GBRT_COUNT_NATIVE(238);
        ctx->a = ctx->d;
        ctx->pc = 0x2F6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F6C: L_2F6C: {
        // SBC A,0xDD
        GBRT_COUNT_NATIVE(238);
        gb_sbc8(ctx, 0xDD);
        ctx->pc = 0x2F6E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F6E: L_2F6E: {
        // LD D,A
        GBRT_COUNT_NATIVE(238);
        ctx->d = ctx->a;
        ctx->pc = 0x2F6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F6F: L_2F6F: {
        // CALL 0x14B3
        GBRT_COUNT_NATIVE(238);
        gbrt_timed_call(ctx, 0x14B3, 0x2F72);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[151] && gb_rom_bank_of(ctx, 0x14B3) == 0x00) return func_14b3(ctx);
        return;
    }
    case 0x2F72: L_2F72: {
        // LD A,E
        GBRT_COUNT_NATIVE(238);
        ctx->a = ctx->e;
        ctx->pc = 0x2F73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F73: L_2F73: {
        // RET
        GBRT_COUNT_NATIVE(238);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region object_field_address_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   object_field_address         0x2F74-0x2F7B  exact
// ---------------------------------------------------------------------------
void func_2f74(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2F74: L_2F74: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(239);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x2F76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F76: L_2F76: {
        // ADD A,E
        GBRT_COUNT_NATIVE(239);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x2F77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F77: L_2F77: {
        // LD E,A
        GBRT_COUNT_NATIVE(239);
        ctx->e = ctx->a;
        ctx->pc = 0x2F78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F78: L_2F78: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(239);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x2F7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F7A: L_2F7A: {
        // LD D,A
        GBRT_COUNT_NATIVE(239);
        ctx->d = ctx->a;
        ctx->pc = 0x2F7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F7B: L_2F7B: {
        // RET
        GBRT_COUNT_NATIVE(239);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region position_helpers_region: bank 0x00, 26 instruction(s) in 2 routine(s):
//   banked_position_load         0x2F7C-0x2F99  exact
//   object_slot_status_address   0x2FAB-0x2FB8  exact
// ---------------------------------------------------------------------------
void func_2f7c(gb_context* ctx) { position_helpers_region(ctx); }
static void position_helpers_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2F7C: L_2F7C: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(240);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x2F7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F7E: L_2F7E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(240);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2F7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F7F: L_2F7F: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(240);
        ctx->a = gb_timed_fast_read8(ctx, 0xC4A8, 16);
        ctx->pc = 0x2F82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F82: L_2F82: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(240);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x2F84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F84: L_2F84: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(240);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F87) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F87: L_2F87: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(240);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F88: L_2F88: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(240);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x2F8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F8A: L_2F8A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(240);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2F8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F8B: L_2F8B: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(240);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x2F8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F8D: L_2F8D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(240);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F8E: L_2F8E: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(240);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x2F90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F90: L_2F90: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(240);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2F91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F91: L_2F91: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(240);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x2F93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F93: L_2F93: {
        // POP AF
        GBRT_COUNT_NATIVE(240);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x2F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F94: L_2F94: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(240);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x2F96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F96: L_2F96: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(240);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F99) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F99: L_2F99: {
        // RET
        GBRT_COUNT_NATIVE(240);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2FAB: L_2FAB: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(241);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x2FAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FAD: L_2FAD: {
        // LD H,A
        GBRT_COUNT_NATIVE(241);
        ctx->h = ctx->a;
        ctx->pc = 0x2FAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FAE: L_2FAE: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(241);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x2FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FB0: L_2FB0: {
        // LD L,A
        GBRT_COUNT_NATIVE(241);
        ctx->l = ctx->a;
        ctx->pc = 0x2FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FB1: L_2FB1: {
        // LD DE,0x0004
        GBRT_COUNT_NATIVE(241);
        ctx->de = 0x0004;
        ctx->pc = 0x2FB4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FB4: L_2FB4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(241);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x2FB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FB5: L_2FB5: {
        // LD L,(HL)
        GBRT_COUNT_NATIVE(241);
        gb_tick(ctx, 7);
        ctx->l = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2FB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FB6: L_2FB6: {
        // LD H,0xC4
        GBRT_COUNT_NATIVE(241);
        ctx->h = 0xC4;
        ctx->pc = 0x2FB8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2FB8: L_2FB8: {
        // RET
        GBRT_COUNT_NATIVE(241);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_2f93(gb_context* ctx) { position_helpers_region(ctx); }
void func_2fab(gb_context* ctx) { position_helpers_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_scan_region: bank 0x00, 134 instruction(s) in 2 routine(s):
//   object_scan                  0x31CF-0x3253  reconstructed
//   parked_slot_recheck          0x3254-0x32A9  reconstructed
// ---------------------------------------------------------------------------
void func_31cf(gb_context* ctx) { object_scan_region(ctx); }
static void object_scan_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x31CF: L_31CF: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x31D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31D1: L_31D1: {
        // LD HL,0xDD46
        GBRT_COUNT_NATIVE(242);
        ctx->hl = 0xDD46;
        ctx->pc = 0x31D4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31D4: L_31D4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(242);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x31D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31D5: L_31D5: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(242);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x31D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31D7: L_31D7: {
        // JR Z,23
        GBRT_COUNT_NATIVE(242);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31F0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31F0) == 0x00) goto L_31F0;
            return;
        }
        gbrt_timed_jump(ctx, 0x31D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31D9: L_31D9: {
        // LD C,A
        GBRT_COUNT_NATIVE(242);
        ctx->c = ctx->a;
        ctx->pc = 0x31DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31DA: L_31DA: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(242);
        ctx->b = 0xC4;
        ctx->pc = 0x31DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31DC: L_31DC: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x31DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31DD: L_31DD: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(242);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x31DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31DF: L_31DF: {
        // JR Z,27
        GBRT_COUNT_NATIVE(242);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31FC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31FC) == 0x00) goto L_31FC;
            return;
        }
        gbrt_timed_jump(ctx, 0x31E1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31E1: L_31E1: {
        // CP 0xF9
        GBRT_COUNT_NATIVE(242);
        gb_cp8(ctx, 0xF9);
        ctx->pc = 0x31E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31E3: L_31E3: {
        // JR Z,23
        GBRT_COUNT_NATIVE(242);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31FC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31FC) == 0x00) goto L_31FC;
            return;
        }
        gbrt_timed_jump(ctx, 0x31E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31E5: L_31E5: {
        // CP 0xFE
        GBRT_COUNT_NATIVE(242);
        gb_cp8(ctx, 0xFE);
        ctx->pc = 0x31E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31E7: L_31E7: {
        // JR Z,2
        GBRT_COUNT_NATIVE(242);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31EB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31EB) == 0x00) goto L_31EB;
            return;
        }
        gbrt_timed_jump(ctx, 0x31E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31E9: L_31E9: {
        // JR 5
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_jump(ctx, 0x31F0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[242] && gb_rom_bank_of(ctx, 0x31F0) == 0x00) goto L_31F0;
        return;
    }
    case 0x31EB: L_31EB: {
        // PUSH HL
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x31EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31EC: L_31EC: {
        // CALL 0x3254
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_call(ctx, 0x3254, 0x31EF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[243] && gb_rom_bank_of(ctx, 0x3254) == 0x00) goto L_3254;
        return;
    }
    case 0x31EF: L_31EF: {
        // POP HL
        GBRT_COUNT_NATIVE(242);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x31F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31F0: L_31F0: {
        // LD A,L
        GBRT_COUNT_NATIVE(242);
        ctx->a = ctx->l;
        ctx->pc = 0x31F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31F1: L_31F1: {
        // ADD A,0x0F
        GBRT_COUNT_NATIVE(242);
        gb_add8(ctx, 0x0F);
        ctx->pc = 0x31F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31F3: L_31F3: {
        // LD L,A
        GBRT_COUNT_NATIVE(242);
        ctx->l = ctx->a;
        ctx->pc = 0x31F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31F4: L_31F4: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(242);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x31F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31F6: L_31F6: {
        // DEC A
        GBRT_COUNT_NATIVE(242);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x31F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31F7: L_31F7: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x31F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31F9: L_31F9: {
        // JR NZ,-39
        GBRT_COUNT_NATIVE(242);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31D4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31D4) == 0x00) goto L_31D4;
            return;
        }
        gbrt_timed_jump(ctx, 0x31FB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31FB: L_31FB: {
        // RET
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x31FC: L_31FC: {
        // LD A,(0xDFBA)
        GBRT_COUNT_NATIVE(242);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFBA, 16);
        ctx->pc = 0x31FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31FF: L_31FF: {
        // OR A
        GBRT_COUNT_NATIVE(242);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x3200;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3200: L_3200: {
        // JR Z,5
        GBRT_COUNT_NATIVE(242);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3207, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x3207) == 0x00) goto L_3207;
            return;
        }
        gbrt_timed_jump(ctx, 0x3202, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3202: L_3202: {
        // LD C,A
        GBRT_COUNT_NATIVE(242);
        ctx->c = ctx->a;
        ctx->pc = 0x3203;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3203: L_3203: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3204;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3204: L_3204: {
        // CP C
        GBRT_COUNT_NATIVE(242);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x3205;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3205: L_3205: {
        // JR NZ,-23
        GBRT_COUNT_NATIVE(242);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31F0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31F0) == 0x00) goto L_31F0;
            return;
        }
        gbrt_timed_jump(ctx, 0x3207, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3207: L_3207: {
        // LD A,(0xDFBB)
        GBRT_COUNT_NATIVE(242);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFBB, 16);
        ctx->pc = 0x320A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x320A: L_320A: {
        // OR A
        GBRT_COUNT_NATIVE(242);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x320B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x320B: L_320B: {
        // JR Z,5
        GBRT_COUNT_NATIVE(242);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3212, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x3212) == 0x00) goto L_3212;
            return;
        }
        gbrt_timed_jump(ctx, 0x320D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x320D: L_320D: {
        // LD C,A
        GBRT_COUNT_NATIVE(242);
        ctx->c = ctx->a;
        ctx->pc = 0x320E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x320E: L_320E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x320F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x320F: L_320F: {
        // CP C
        GBRT_COUNT_NATIVE(242);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x3210;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3210: L_3210: {
        // JR Z,-34
        GBRT_COUNT_NATIVE(242);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31F0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31F0) == 0x00) goto L_31F0;
            return;
        }
        gbrt_timed_jump(ctx, 0x3212, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3212: L_3212: {
        // LD A,L
        GBRT_COUNT_NATIVE(242);
        ctx->a = ctx->l;
        ctx->pc = 0x3213;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3213: L_3213: {
        // SUB 0x05
        GBRT_COUNT_NATIVE(242);
        gb_sub8(ctx, 0x05);
        ctx->pc = 0x3215;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3215: L_3215: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x3217;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3217: L_3217: {
        // LD A,H
        GBRT_COUNT_NATIVE(242);
        ctx->a = ctx->h;
        ctx->pc = 0x3218;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3218: L_3218: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x321A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x321A: L_321A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x321B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x321B: L_321B: {
        // LD A,L
        GBRT_COUNT_NATIVE(242);
        ctx->a = ctx->l;
        ctx->pc = 0x321C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x321C: L_321C: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(242);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x321E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x321E: L_321E: {
        // LD L,A
        GBRT_COUNT_NATIVE(242);
        ctx->l = ctx->a;
        ctx->pc = 0x321F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x321F: L_321F: {
        // LD L,(HL)
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 7);
        ctx->l = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3220;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3220: L_3220: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(242);
        ctx->h = 0x00;
        ctx->pc = 0x3222;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3222: L_3222: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(242);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x3224;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3224: L_3224: {
        // PUSH AF
        GBRT_COUNT_NATIVE(242);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3225;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3225: L_3225: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(242);
        ctx->a = 0x03;
        ctx->pc = 0x3227;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3227: L_3227: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x3229;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3229: L_3229: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x322C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x322C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x322C: L_322C: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(242);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x322D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x322D: L_322D: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(242);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x322E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x322E: L_322E: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(242);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x322F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x322F: L_322F: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(242);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x3230;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3230: L_3230: {
        // LD DE,0x5067
        GBRT_COUNT_NATIVE(242);
        ctx->de = 0x5067;
        ctx->pc = 0x3233;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3233: L_3233: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(242);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x3234;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3234: L_3234: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3235: L_3235: {
        // INC HL
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x3236;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3236: L_3236: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3237;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3237: L_3237: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(242);
        ctx->a = 0x04;
        ctx->pc = 0x3239;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3239: L_3239: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x323B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x323B: L_323B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x323E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x323E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x323E: L_323E: {
        // CALL 0x0B39
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_call(ctx, 0x0B39, 0x3241);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[169] && gb_rom_bank_of(ctx, 0x0B39) == 0x00) return func_0b39(ctx);
        return;
    }
    case 0x3241: L_3241: {
        // POP AF
        GBRT_COUNT_NATIVE(242);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3242: L_3242: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x3244;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3244: L_3244: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(242);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3247) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3247: L_3247: {
        // POP HL
        GBRT_COUNT_NATIVE(242);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3248: L_3248: {
        // LD A,L
        GBRT_COUNT_NATIVE(242);
        ctx->a = ctx->l;
        ctx->pc = 0x3249;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3249: L_3249: {
        // ADD A,0x0F
        GBRT_COUNT_NATIVE(242);
        gb_add8(ctx, 0x0F);
        ctx->pc = 0x324B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x324B: L_324B: {
        // LD L,A
        GBRT_COUNT_NATIVE(242);
        ctx->l = ctx->a;
        ctx->pc = 0x324C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x324C: L_324C: {
        // LDH A,(0xFF92)
        GBRT_COUNT_NATIVE(242);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF92, 12);
        ctx->pc = 0x324E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x324E: L_324E: {
        // DEC A
        GBRT_COUNT_NATIVE(242);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x324F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x324F: L_324F: {
        // LDH (0xFF92),A
        GBRT_COUNT_NATIVE(242);
        gb_timed_fast_write8(ctx, 0xFF92, ctx->a, 12);
        ctx->pc = 0x3251;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3251: L_3251: {
        // JR NZ,-127
        GBRT_COUNT_NATIVE(242);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31D4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[242] && gb_rom_bank_of(ctx, 0x31D4) == 0x00) goto L_31D4;
            return;
        }
        gbrt_timed_jump(ctx, 0x3253, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3253: L_3253: {
        // RET
        GBRT_COUNT_NATIVE(242);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3254: L_3254: {
        // LD L,C
        GBRT_COUNT_NATIVE(243);
        ctx->l = ctx->c;
        ctx->pc = 0x3255;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3255: L_3255: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(243);
        ctx->h = 0x00;
        ctx->pc = 0x3257;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3257: L_3257: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(243);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x3258;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3258: L_3258: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(243);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x3259;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3259: L_3259: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(243);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x325A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x325A: L_325A: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(243);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x325D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x325D: L_325D: {
        // LD E,A
        GBRT_COUNT_NATIVE(243);
        ctx->e = ctx->a;
        ctx->pc = 0x325E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x325E: L_325E: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(243);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x3261;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3261: L_3261: {
        // LD D,A
        GBRT_COUNT_NATIVE(243);
        ctx->d = ctx->a;
        ctx->pc = 0x3262;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3262: L_3262: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(243);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x3263;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3263: L_3263: {
        // CALL 0x2F7C
        GBRT_COUNT_NATIVE(243);
        gbrt_timed_call(ctx, 0x2F7C, 0x3266);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[240] && gb_rom_bank_of(ctx, 0x2F7C) == 0x00) return func_2f7c(ctx);
        return;
    }
    case 0x3266: L_3266: {
        // RST 08H
        GBRT_COUNT_NATIVE(243);
        gbrt_timed_rst(ctx, 0x0008, 0x3267);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x326A: L_326A: {
        // LD A,E
        GBRT_COUNT_NATIVE(243);
        ctx->a = ctx->e;
        ctx->pc = 0x326B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x326B: L_326B: {
        // OR A
        GBRT_COUNT_NATIVE(243);
        gb_or8(ctx, ctx->a);
        ctx->pc = 0x326C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x326C: L_326C: {
        // JR NZ,19
        GBRT_COUNT_NATIVE(243);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3281, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[243] && gb_rom_bank_of(ctx, 0x3281) == 0x00) goto L_3281;
            return;
        }
        gbrt_timed_jump(ctx, 0x326E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x326E: L_326E: {
        // LD HL,0xDD46
        GBRT_COUNT_NATIVE(243);
        ctx->hl = 0xDD46;
        ctx->pc = 0x3271;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3271: L_3271: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(243);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3272;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3272: L_3272: {
        // CP C
        GBRT_COUNT_NATIVE(243);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x3273;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3273: L_3273: {
        // JR Z,6
        GBRT_COUNT_NATIVE(243);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x327B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[243] && gb_rom_bank_of(ctx, 0x327B) == 0x00) goto L_327B;
            return;
        }
        gbrt_timed_jump(ctx, 0x3275, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3275: L_3275: {
        // LD A,L
        GBRT_COUNT_NATIVE(243);
        ctx->a = ctx->l;
        ctx->pc = 0x3276;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3276: L_3276: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(243);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x3278;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3278: L_3278: {
        // LD L,A
        GBRT_COUNT_NATIVE(243);
        ctx->l = ctx->a;
        ctx->pc = 0x3279;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3279: L_3279: {
        // JR -10
        GBRT_COUNT_NATIVE(243);
        gbrt_timed_jump(ctx, 0x3271, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[243] && gb_rom_bank_of(ctx, 0x3271) == 0x00) goto L_3271;
        return;
    }
    case 0x327B: L_327B: {
        // LD (HL),0xFD
        GBRT_COUNT_NATIVE(243);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xFD);
        gb_tick(ctx, 1);
        ctx->pc = 0x327D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x327D: L_327D: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(243);
        ctx->a = 0x00;
        ctx->pc = 0x327F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x327F: L_327F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(243);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3280;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3280: L_3280: {
        // RET
        GBRT_COUNT_NATIVE(243);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3281: L_3281: {
        // LD HL,0xDD46
        GBRT_COUNT_NATIVE(243);
        ctx->hl = 0xDD46;
        ctx->pc = 0x3284;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3284: L_3284: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(243);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3285;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3285: L_3285: {
        // CP C
        GBRT_COUNT_NATIVE(243);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x3286;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3286: L_3286: {
        // JR Z,6
        GBRT_COUNT_NATIVE(243);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x328E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[243] && gb_rom_bank_of(ctx, 0x328E) == 0x00) goto L_328E;
            return;
        }
        gbrt_timed_jump(ctx, 0x3288, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3288: L_3288: {
        // LD A,L
        GBRT_COUNT_NATIVE(243);
        ctx->a = ctx->l;
        ctx->pc = 0x3289;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3289: L_3289: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(243);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x328B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x328B: L_328B: {
        // LD L,A
        GBRT_COUNT_NATIVE(243);
        ctx->l = ctx->a;
        ctx->pc = 0x328C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x328C: L_328C: {
        // JR -10
        GBRT_COUNT_NATIVE(243);
        gbrt_timed_jump(ctx, 0x3284, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[243] && gb_rom_bank_of(ctx, 0x3284) == 0x00) goto L_3284;
        return;
    }
    case 0x328E: L_328E: {
        // LD A,L
        GBRT_COUNT_NATIVE(243);
        ctx->a = ctx->l;
        ctx->pc = 0x328F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x328F: L_328F: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(243);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x3291;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3291: L_3291: {
        // LD L,A
        GBRT_COUNT_NATIVE(243);
        ctx->l = ctx->a;
        ctx->pc = 0x3292;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3292: L_3292: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(243);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3293;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3293: L_3293: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(243);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x3295;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3295: L_3295: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(243);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3296;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3296: L_3296: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(243);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x3298;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3298: L_3298: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(243);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3299;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3299: L_3299: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(243);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x329B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x329B: L_329B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(243);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x329C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x329C: L_329C: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(243);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x329E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x329E: L_329E: {
        // RST 08H
        GBRT_COUNT_NATIVE(243);
        gbrt_timed_rst(ctx, 0x0008, 0x329F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x32A2: L_32A2: {
        // LD A,E
        GBRT_COUNT_NATIVE(243);
        ctx->a = ctx->e;
        ctx->pc = 0x32A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32A3: L_32A3: {
        // CP 0x01
        GBRT_COUNT_NATIVE(243);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x32A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32A5: L_32A5: {
        // RET NZ
        GBRT_COUNT_NATIVE(243);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x32A6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32A6: L_32A6: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(243);
        ctx->a = 0xFF;
        ctx->pc = 0x32A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32A8: L_32A8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(243);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32A9: L_32A9: {
        // RET
        GBRT_COUNT_NATIVE(243);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_31d4(gb_context* ctx) { object_scan_region(ctx); }
void func_31eb(gb_context* ctx) { object_scan_region(ctx); }
void func_31f0(gb_context* ctx) { object_scan_region(ctx); }
void func_31fc(gb_context* ctx) { object_scan_region(ctx); }
void func_3207(gb_context* ctx) { object_scan_region(ctx); }
void func_3212(gb_context* ctx) { object_scan_region(ctx); }
void func_3254(gb_context* ctx) { object_scan_region(ctx); }
void func_3271(gb_context* ctx) { object_scan_region(ctx); }
void func_327b(gb_context* ctx) { object_scan_region(ctx); }
void func_3281(gb_context* ctx) { object_scan_region(ctx); }
void func_3284(gb_context* ctx) { object_scan_region(ctx); }
void func_328e(gb_context* ctx) { object_scan_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_alloc_region: bank 0x00, 93 instruction(s) in 1 routine(s):
//   object_allocate              0x32AA-0x331F  reconstructed
// ---------------------------------------------------------------------------
void func_32aa(gb_context* ctx) { object_alloc_region(ctx); }
static void object_alloc_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x32AA: L_32AA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(244);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x32AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32AB: L_32AB: {
        // PUSH DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x32AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32AC: L_32AC: {
        // PUSH BC
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x32AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32AD: L_32AD: {
        // LD DE,0xDD46
        GBRT_COUNT_NATIVE(244);
        ctx->de = 0xDD46;
        ctx->pc = 0x32B0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32B0: L_32B0: {
        // LD C,0x08
        GBRT_COUNT_NATIVE(244);
        ctx->c = 0x08;
        ctx->pc = 0x32B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32B2: L_32B2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x32B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32B3: L_32B3: {
        // CP 0xFD
        GBRT_COUNT_NATIVE(244);
        gb_cp8(ctx, 0xFD);
        ctx->pc = 0x32B5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32B5: L_32B5: {
        // JR Z,9
        GBRT_COUNT_NATIVE(244);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x32C0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[244] && gb_rom_bank_of(ctx, 0x32C0) == 0x00) goto L_32C0;
            return;
        }
        gbrt_timed_jump(ctx, 0x32B7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32B7: L_32B7: {
        // LD A,E
        GBRT_COUNT_NATIVE(244);
        ctx->a = ctx->e;
        ctx->pc = 0x32B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32B8: L_32B8: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(244);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x32BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32BA: L_32BA: {
        // LD E,A
        GBRT_COUNT_NATIVE(244);
        ctx->e = ctx->a;
        ctx->pc = 0x32BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32BB: L_32BB: {
        // DEC C
        GBRT_COUNT_NATIVE(244);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x32BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32BC: L_32BC: {
        // JR NZ,-12
        GBRT_COUNT_NATIVE(244);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x32B2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[244] && gb_rom_bank_of(ctx, 0x32B2) == 0x00) goto L_32B2;
            return;
        }
        gbrt_timed_jump(ctx, 0x32BE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32BE: L_32BE: {
        // JR 92
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_jump(ctx, 0x331C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[244] && gb_rom_bank_of(ctx, 0x331C) == 0x00) goto L_331C;
        return;
    }
    case 0x32C0: L_32C0: {
        // LD A,E
        GBRT_COUNT_NATIVE(244);
        ctx->a = ctx->e;
        ctx->pc = 0x32C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32C1: L_32C1: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(244);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x32C3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32C3: L_32C3: {
        // LD E,A
        GBRT_COUNT_NATIVE(244);
        ctx->e = ctx->a;
        ctx->pc = 0x32C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32C4: L_32C4: {
        // LD A,D
        GBRT_COUNT_NATIVE(244);
        ctx->a = ctx->d;
        ctx->pc = 0x32C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32C5: L_32C5: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(244);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x32C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32C7: L_32C7: {
        // LD D,A
        GBRT_COUNT_NATIVE(244);
        ctx->d = ctx->a;
        ctx->pc = 0x32C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32C8: L_32C8: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x32CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32CA: L_32CA: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x32CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32CB: L_32CB: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32CC: L_32CC: {
        // INC HL
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x32CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32CD: L_32CD: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x32CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32CE: L_32CE: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x32D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D0: L_32D0: {
        // ADC A,(HL)
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_adc8(ctx, v);
        ctx->pc = 0x32D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D1: L_32D1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D2: L_32D2: {
        // INC HL
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x32D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D3: L_32D3: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x32D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D4: L_32D4: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x32D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D6: L_32D6: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x32D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D7: L_32D7: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D8: L_32D8: {
        // INC HL
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x32D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32D9: L_32D9: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x32DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32DA: L_32DA: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x32DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32DC: L_32DC: {
        // ADC A,(HL)
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_adc8(ctx, v);
        ctx->pc = 0x32DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32DD: L_32DD: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32DE: L_32DE: {
        // INC HL
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x32DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32DF: L_32DF: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x32E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32E0: L_32E0: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x32E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32E1: L_32E1: {
        // INC HL
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x32E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32E2: L_32E2: {
        // LD A,(0xDEF2)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF2, 16);
        ctx->pc = 0x32E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32E5: L_32E5: {
        // INC A
        GBRT_COUNT_NATIVE(244);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x32E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32E6: L_32E6: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(244);
        gb_timed_fast_write8(ctx, 0xDEF2, ctx->a, 16);
        ctx->pc = 0x32E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32E9: L_32E9: {
        // ADD A,C
        GBRT_COUNT_NATIVE(244);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x32EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32EA: L_32EA: {
        // CP 0x80
        GBRT_COUNT_NATIVE(244);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x32EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32EC: L_32EC: {
        // JR C,6
        GBRT_COUNT_NATIVE(244);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x32F4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[244] && gb_rom_bank_of(ctx, 0x32F4) == 0x00) goto L_32F4;
            return;
        }
        gbrt_timed_jump(ctx, 0x32EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32EE: L_32EE: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(244);
        ctx->a = 0x01;
        ctx->pc = 0x32F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32F0: L_32F0: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(244);
        gb_timed_fast_write8(ctx, 0xDEF2, ctx->a, 16);
        ctx->pc = 0x32F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32F3: L_32F3: {
        // ADD A,C
        GBRT_COUNT_NATIVE(244);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x32F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32F4: L_32F4: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32F5: L_32F5: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x32F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32F6: L_32F6: {
        // LD C,A
        GBRT_COUNT_NATIVE(244);
        ctx->c = ctx->a;
        ctx->pc = 0x32F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32F7: L_32F7: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(244);
        ctx->b = 0xC4;
        ctx->pc = 0x32F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32F9: L_32F9: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(244);
        ctx->a = 0xFF;
        ctx->pc = 0x32FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32FB: L_32FB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32FC: L_32FC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x32FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32FD: L_32FD: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x32FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32FE: L_32FE: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x32FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x32FF: L_32FF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3300;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3300: L_3300: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3301;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3301: L_3301: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3302;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3302: L_3302: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3303;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3303: L_3303: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3304;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3304: L_3304: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3305;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3305: L_3305: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3306;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3306: L_3306: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3307;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3307: L_3307: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3308;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3308: L_3308: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3309;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3309: L_3309: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x330A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x330A: L_330A: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x330B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x330B: L_330B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x330C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x330C: L_330C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x330D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x330D: L_330D: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x330E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x330E: L_330E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x330F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x330F: L_330F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3310;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3310: L_3310: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3311: L_3311: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3312;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3312: L_3312: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3313;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3313: L_3313: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3314;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3314: L_3314: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3315;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3315: L_3315: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3316;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3316: L_3316: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x3317;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3317: L_3317: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(244);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x3318;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3318: L_3318: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3319;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3319: L_3319: {
        // INC DE
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x331A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x331A: L_331A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x331B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x331B: L_331B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(244);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x331C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x331C: L_331C: {
        // POP BC
        GBRT_COUNT_NATIVE(244);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x331D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x331D: L_331D: {
        // POP DE
        GBRT_COUNT_NATIVE(244);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x331E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x331E: L_331E: {
        // POP AF
        GBRT_COUNT_NATIVE(244);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x331F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x331F: L_331F: {
        // RET
        GBRT_COUNT_NATIVE(244);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_32b2(gb_context* ctx) { object_alloc_region(ctx); }
void func_32c0(gb_context* ctx) { object_alloc_region(ctx); }
void func_32f4(gb_context* ctx) { object_alloc_region(ctx); }
void func_331c(gb_context* ctx) { object_alloc_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_move_region: bank 0x00, 72 instruction(s) in 1 routine(s):
//   scripted_movement            0x3160-0x31CD  reconstructed
// ---------------------------------------------------------------------------
void func_3160(gb_context* ctx) { object_move_region(ctx); }
static void object_move_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x3160: L_3160: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x3162;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3162: L_3162: {
        // ADD A,A
        GBRT_COUNT_NATIVE(245);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x3163;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3163: L_3163: {
        // LD E,A
        GBRT_COUNT_NATIVE(245);
        ctx->e = ctx->a;
        ctx->pc = 0x3164;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3164: L_3164: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(245);
        ctx->d = 0x00;
        ctx->pc = 0x3166;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3166: L_3166: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(245);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x3167;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3167: L_3167: {
        // CALL 0x1AEC
        GBRT_COUNT_NATIVE(245);
        gbrt_timed_call(ctx, 0x1AEC, 0x316A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[160] && gb_rom_bank_of(ctx, 0x1AEC) == 0x00) return func_1aec(ctx);
        return;
    }
    case 0x316A: L_316A: {
        // INC HL
        GBRT_COUNT_NATIVE(245);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x316B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x316B: L_316B: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(245);
        ctx->d = 0x00;
        ctx->pc = 0x316D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x316D: L_316D: {
        // BIT 7,E
        GBRT_COUNT_NATIVE(245);
        gb_bit(ctx, 7, ctx->e);
        ctx->pc = 0x316F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x316F: L_316F: {
        // JR Z,1
        GBRT_COUNT_NATIVE(245);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3172, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[245] && gb_rom_bank_of(ctx, 0x3172) == 0x00) goto L_3172;
            return;
        }
        gbrt_timed_jump(ctx, 0x3171, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3171: L_3171: {
        // DEC D
        GBRT_COUNT_NATIVE(245);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x3172;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3172: L_3172: {
        // BIT 0,B
        GBRT_COUNT_NATIVE(245);
        gb_bit(ctx, 0, ctx->b);
        ctx->pc = 0x3174;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3174: L_3174: {
        // JR Z,7
        GBRT_COUNT_NATIVE(245);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x317D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[245] && gb_rom_bank_of(ctx, 0x317D) == 0x00) goto L_317D;
            return;
        }
        gbrt_timed_jump(ctx, 0x3176, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3176: L_3176: {
        // LD A,E
        GBRT_COUNT_NATIVE(245);
        ctx->a = ctx->e;
        ctx->pc = 0x3177;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3177: L_3177: {
        // CPL
        GBRT_COUNT_NATIVE(245);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3178;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3178: L_3178: {
        // LD E,A
        GBRT_COUNT_NATIVE(245);
        ctx->e = ctx->a;
        ctx->pc = 0x3179;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3179: L_3179: {
        // LD A,D
        GBRT_COUNT_NATIVE(245);
        ctx->a = ctx->d;
        ctx->pc = 0x317A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x317A: L_317A: {
        // CPL
        GBRT_COUNT_NATIVE(245);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x317B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x317B: L_317B: {
        // LD D,A
        GBRT_COUNT_NATIVE(245);
        ctx->d = ctx->a;
        ctx->pc = 0x317C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x317C: L_317C: {
        // INC DE
        GBRT_COUNT_NATIVE(245);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x317D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x317D: L_317D: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x317F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x317F: L_317F: {
        // ADD A,E
        GBRT_COUNT_NATIVE(245);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x3180;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3180: L_3180: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(245);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x3182;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3182: L_3182: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x3184;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3184: L_3184: {
        // ADC A,D
        GBRT_COUNT_NATIVE(245);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x3185;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3185: L_3185: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(245);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x3187;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3187: L_3187: {
        // CALL 0x1AEC
        GBRT_COUNT_NATIVE(245);
        gbrt_timed_call(ctx, 0x1AEC, 0x318A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[160] && gb_rom_bank_of(ctx, 0x1AEC) == 0x00) return func_1aec(ctx);
        return;
    }
    case 0x318A: L_318A: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(245);
        ctx->d = 0x00;
        ctx->pc = 0x318C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x318C: L_318C: {
        // BIT 7,E
        GBRT_COUNT_NATIVE(245);
        gb_bit(ctx, 7, ctx->e);
        ctx->pc = 0x318E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x318E: L_318E: {
        // JR Z,1
        GBRT_COUNT_NATIVE(245);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3191, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[245] && gb_rom_bank_of(ctx, 0x3191) == 0x00) goto L_3191;
            return;
        }
        gbrt_timed_jump(ctx, 0x3190, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3190: L_3190: {
        // DEC D
        GBRT_COUNT_NATIVE(245);
        ctx->d = gb_dec8(ctx, ctx->d);
        ctx->pc = 0x3191;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3191: L_3191: {
        // BIT 1,B
        GBRT_COUNT_NATIVE(245);
        gb_bit(ctx, 1, ctx->b);
        ctx->pc = 0x3193;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3193: L_3193: {
        // JR Z,7
        GBRT_COUNT_NATIVE(245);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x319C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[245] && gb_rom_bank_of(ctx, 0x319C) == 0x00) goto L_319C;
            return;
        }
        gbrt_timed_jump(ctx, 0x3195, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3195: L_3195: {
        // LD A,E
        GBRT_COUNT_NATIVE(245);
        ctx->a = ctx->e;
        ctx->pc = 0x3196;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3196: L_3196: {
        // CPL
        GBRT_COUNT_NATIVE(245);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3197;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3197: L_3197: {
        // LD E,A
        GBRT_COUNT_NATIVE(245);
        ctx->e = ctx->a;
        ctx->pc = 0x3198;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3198: L_3198: {
        // LD A,D
        GBRT_COUNT_NATIVE(245);
        ctx->a = ctx->d;
        ctx->pc = 0x3199;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3199: L_3199: {
        // CPL
        GBRT_COUNT_NATIVE(245);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x319A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x319A: L_319A: {
        // LD D,A
        GBRT_COUNT_NATIVE(245);
        ctx->d = ctx->a;
        ctx->pc = 0x319B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x319B: L_319B: {
        // INC DE
        GBRT_COUNT_NATIVE(245);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x319C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x319C: L_319C: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x319E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x319E: L_319E: {
        // ADD A,E
        GBRT_COUNT_NATIVE(245);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x319F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x319F: L_319F: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(245);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x31A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31A1: L_31A1: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x31A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31A3: L_31A3: {
        // ADC A,D
        GBRT_COUNT_NATIVE(245);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x31A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31A4: L_31A4: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(245);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x31A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31A6: L_31A6: {
        // LDH A,(0xFFE2)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE2, 12);
        ctx->pc = 0x31A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31A8: L_31A8: {
        // LD E,A
        GBRT_COUNT_NATIVE(245);
        ctx->e = ctx->a;
        ctx->pc = 0x31A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31A9: L_31A9: {
        // LDH A,(0xFFE3)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE3, 12);
        ctx->pc = 0x31AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31AB: L_31AB: {
        // LD D,A
        GBRT_COUNT_NATIVE(245);
        ctx->d = ctx->a;
        ctx->pc = 0x31AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31AC: L_31AC: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x31AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31AE: L_31AE: {
        // SUB E
        GBRT_COUNT_NATIVE(245);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x31AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31AF: L_31AF: {
        // LD E,A
        GBRT_COUNT_NATIVE(245);
        ctx->e = ctx->a;
        ctx->pc = 0x31B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31B0: L_31B0: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x31B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31B2: L_31B2: {
        // SBC A,D
        GBRT_COUNT_NATIVE(245);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x31B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31B3: L_31B3: {
        // LD D,A
        GBRT_COUNT_NATIVE(245);
        ctx->d = ctx->a;
        ctx->pc = 0x31B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31B4: L_31B4: {
        // LD HL,0xFFB8
        GBRT_COUNT_NATIVE(245);
        ctx->hl = 0xFFB8;
        ctx->pc = 0x31B7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31B7: L_31B7: {
        // JR C,8
        GBRT_COUNT_NATIVE(245);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x31C1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[245] && gb_rom_bank_of(ctx, 0x31C1) == 0x00) goto L_31C1;
            return;
        }
        gbrt_timed_jump(ctx, 0x31B9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31B9: L_31B9: {
        // LD A,D
        GBRT_COUNT_NATIVE(245);
        ctx->a = ctx->d;
        ctx->pc = 0x31BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31BA: L_31BA: {
        // OR E
        GBRT_COUNT_NATIVE(245);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x31BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31BB: L_31BB: {
        // JR Z,6
        GBRT_COUNT_NATIVE(245);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x31C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[245] && gb_rom_bank_of(ctx, 0x31C3) == 0x00) goto L_31C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x31BD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31BD: L_31BD: {
        // RES 0,(HL)
        GBRT_COUNT_NATIVE(245);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x01);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x31BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31BF: L_31BF: {
        // JR 2
        GBRT_COUNT_NATIVE(245);
        gbrt_timed_jump(ctx, 0x31C3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[245] && gb_rom_bank_of(ctx, 0x31C3) == 0x00) goto L_31C3;
        return;
    }
    case 0x31C1: L_31C1: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(245);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x31C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31C3: L_31C3: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x31C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31C5: L_31C5: {
        // INC A
        GBRT_COUNT_NATIVE(245);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x31C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31C6: L_31C6: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(245);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x31C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31C8: L_31C8: {
        // CP C
        GBRT_COUNT_NATIVE(245);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x31C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31C9: L_31C9: {
        // RET NZ
        GBRT_COUNT_NATIVE(245);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x31CA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31CA: L_31CA: {
        // XOR A
        GBRT_COUNT_NATIVE(245);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x31CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31CB: L_31CB: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(245);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x31CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x31CD: L_31CD: {
        // RET
        GBRT_COUNT_NATIVE(245);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_3172(gb_context* ctx) { object_move_region(ctx); }
void func_317d(gb_context* ctx) { object_move_region(ctx); }
void func_3191(gb_context* ctx) { object_move_region(ctx); }
void func_319c(gb_context* ctx) { object_move_region(ctx); }
void func_31c1(gb_context* ctx) { object_move_region(ctx); }
void func_31c3(gb_context* ctx) { object_move_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_script_region: bank 0x00, 39 instruction(s) in 1 routine(s):
//   object_script_step           0x3320-0x3358  reconstructed
// ---------------------------------------------------------------------------
void func_3320(gb_context* ctx) { object_script_region(ctx); }
static void object_script_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x3320: L_3320: {
        // PUSH AF
        GBRT_COUNT_NATIVE(246);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3321;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3321: L_3321: {
        // PUSH DE
        GBRT_COUNT_NATIVE(246);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x3322;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3322: L_3322: {
        // PUSH BC
        GBRT_COUNT_NATIVE(246);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x3323;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3323: L_3323: {
        // XOR A
        GBRT_COUNT_NATIVE(246);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x3324;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3324: L_3324: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(246);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x3326;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3326: L_3326: {
        // LD D,A
        GBRT_COUNT_NATIVE(246);
        ctx->d = ctx->a;
        ctx->pc = 0x3327;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3327: L_3327: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(246);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x3329;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3329: L_3329: {
        // LD E,A
        GBRT_COUNT_NATIVE(246);
        ctx->e = ctx->a;
        ctx->pc = 0x332A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x332A: L_332A: {
        // INC A
        GBRT_COUNT_NATIVE(246);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x332B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x332B: L_332B: {
        // PUSH HL
        GBRT_COUNT_NATIVE(246);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x332C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x332C: L_332C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(246);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x332D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x332D: L_332D: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(246);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x332E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x332E: L_332E: {
        // POP HL
        GBRT_COUNT_NATIVE(246);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x332F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x332F: L_332F: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(246);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x3331;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3331: L_3331: {
        // LD A,C
        GBRT_COUNT_NATIVE(246);
        ctx->a = ctx->c;
        ctx->pc = 0x3332;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3332: L_3332: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(246);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x3334;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3334: L_3334: {
        // JR Z,30
        GBRT_COUNT_NATIVE(246);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3354, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[246] && gb_rom_bank_of(ctx, 0x3354) == 0x00) goto L_3354;
            return;
        }
        gbrt_timed_jump(ctx, 0x3336, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3336: L_3336: {
        // CP 0xFE
        GBRT_COUNT_NATIVE(246);
        gb_cp8(ctx, 0xFE);
        ctx->pc = 0x3338;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3338: L_3338: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(246);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3345, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[246] && gb_rom_bank_of(ctx, 0x3345) == 0x00) goto L_3345;
            return;
        }
        gbrt_timed_jump(ctx, 0x333A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x333A: L_333A: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(246);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x333C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x333C: L_333C: {
        // DEC A
        GBRT_COUNT_NATIVE(246);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x333D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x333D: L_333D: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(246);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x333F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x333F: L_333F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(246);
        ctx->a = 0x01;
        ctx->pc = 0x3341;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3341: L_3341: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(246);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x3343;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3343: L_3343: {
        // JR 11
        GBRT_COUNT_NATIVE(246);
        gbrt_timed_jump(ctx, 0x3350, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3350) == 0x00) goto L_3350;
        return;
    }
    case 0x3345: L_3345: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(246);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x3347;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3347: L_3347: {
        // LD L,A
        GBRT_COUNT_NATIVE(246);
        ctx->l = ctx->a;
        ctx->pc = 0x3348;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3348: L_3348: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(246);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x334A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x334A: L_334A: {
        // LD H,A
        GBRT_COUNT_NATIVE(246);
        ctx->h = ctx->a;
        ctx->pc = 0x334B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x334B: L_334B: {
        // LD DE,0x0006
        GBRT_COUNT_NATIVE(246);
        ctx->de = 0x0006;
        ctx->pc = 0x334E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x334E: L_334E: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(246);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x334F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x334F: L_334F: {
        // LD (HL),C
        GBRT_COUNT_NATIVE(246);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->c);
        gb_tick(ctx, 1);
        ctx->pc = 0x3350;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3350: L_3350: {
        // POP BC
        GBRT_COUNT_NATIVE(246);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3351;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3351: L_3351: {
        // POP DE
        GBRT_COUNT_NATIVE(246);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3352;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3352: L_3352: {
        // POP AF
        GBRT_COUNT_NATIVE(246);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3353;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3353: L_3353: {
        // RET
        GBRT_COUNT_NATIVE(246);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3354: L_3354: {
        // XOR A
        GBRT_COUNT_NATIVE(246);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x3355;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3355: L_3355: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(246);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x3357;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3357: L_3357: {
        // JR -50
        GBRT_COUNT_NATIVE(246);
        gbrt_timed_jump(ctx, 0x3327, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[246] && gb_rom_bank_of(ctx, 0x3327) == 0x00) goto L_3327;
        return;
    }
    }
}
void func_3327(gb_context* ctx) { object_script_region(ctx); }
void func_3345(gb_context* ctx) { object_script_region(ctx); }
void func_3350(gb_context* ctx) { object_script_region(ctx); }
void func_3354(gb_context* ctx) { object_script_region(ctx); }

// ---------------------------------------------------------------------------
// Region fill_1f_pair_region: bank 0x00, 4 instruction(s) in 1 routine(s):
//   fill_1f_pair                 0x3376-0x337A  exact
// ---------------------------------------------------------------------------
void func_3376(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x3376: L_3376: {
        // LD A,0x1F
        GBRT_COUNT_NATIVE(247);
        ctx->a = 0x1F;
        ctx->pc = 0x3378;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3378: L_3378: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(247);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x3379;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3379: L_3379: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(247);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x337A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x337A: L_337A: {
        // RET
        GBRT_COUNT_NATIVE(247);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region despawn_after_test_region: bank 0x00, 3 instruction(s) in 1 routine(s):
//   despawn_after_test           0x337B-0x3381  exact
// ---------------------------------------------------------------------------
void func_337b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x337B: L_337B: {
        // CALL 0x423C
        GBRT_COUNT_NATIVE(248);
        gbrt_timed_call(ctx, 0x423C, 0x337E);
        return;
    }
    case 0x337E: L_337E: {
        // CALL 0x3457
        GBRT_COUNT_NATIVE(248);
        gbrt_timed_call(ctx, 0x3457, 0x3381);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[52] && gb_rom_bank_of(ctx, 0x3457) == 0x00) return func_3457(ctx);
        return;
    }
    case 0x3381: L_3381: {
        // RET
        GBRT_COUNT_NATIVE(248);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region player_checks_region: bank 0x00, 67 instruction(s) in 1 routine(s):
//   player_checks                0x2998-0x2A18  reconstructed
// ---------------------------------------------------------------------------
void func_2998(gb_context* ctx) { player_checks_region(ctx); }
static void player_checks_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2998: L_2998: {
        // LD A,(0xDFA1)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA1, 16);
        ctx->pc = 0x299B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x299B: L_299B: {
        // CP 0x03
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x299D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x299D: L_299D: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29A5) == 0x00) goto L_29A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x299F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x299F: L_299F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(249);
        ctx->a = 0x01;
        ctx->pc = 0x29A1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A1: L_29A1: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xDEE8, ctx->a, 16);
        ctx->pc = 0x29A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A4: L_29A4: {
        // RET
        GBRT_COUNT_NATIVE(249);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x29A5: L_29A5: {
        // LD A,(0xDFCD)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCD, 16);
        ctx->pc = 0x29A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A8: L_29A8: {
        // AND A
        GBRT_COUNT_NATIVE(249);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x29A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29A9: L_29A9: {
        // JR NZ,43
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29AB: L_29AB: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x29AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29AD: L_29AD: {
        // CP 0x15
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x29AF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29AF: L_29AF: {
        // JR Z,37
        GBRT_COUNT_NATIVE(249);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29B1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B1: L_29B1: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x29B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B4: L_29B4: {
        // LD L,A
        GBRT_COUNT_NATIVE(249);
        ctx->l = ctx->a;
        ctx->pc = 0x29B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B5: L_29B5: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA3, 16);
        ctx->pc = 0x29B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B8: L_29B8: {
        // LD H,A
        GBRT_COUNT_NATIVE(249);
        ctx->h = ctx->a;
        ctx->pc = 0x29B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29B9: L_29B9: {
        // LD DE,0x0140
        GBRT_COUNT_NATIVE(249);
        ctx->de = 0x0140;
        ctx->pc = 0x29BC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29BC: L_29BC: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(249);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x29BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29BD: L_29BD: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x29BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29BF: L_29BF: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(249);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x29C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C1: L_29C1: {
        // LD E,A
        GBRT_COUNT_NATIVE(249);
        ctx->e = ctx->a;
        ctx->pc = 0x29C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C2: L_29C2: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x29C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C4: L_29C4: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(249);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x29C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C6: L_29C6: {
        // LD D,A
        GBRT_COUNT_NATIVE(249);
        ctx->d = ctx->a;
        ctx->pc = 0x29C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C7: L_29C7: {
        // LD A,H
        GBRT_COUNT_NATIVE(249);
        ctx->a = ctx->h;
        ctx->pc = 0x29C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C8: L_29C8: {
        // CP D
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x29C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29C9: L_29C9: {
        // JR C,6
        GBRT_COUNT_NATIVE(249);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29D1) == 0x00) goto L_29D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x29CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CB: L_29CB: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CD: L_29CD: {
        // LD A,L
        GBRT_COUNT_NATIVE(249);
        ctx->a = ctx->l;
        ctx->pc = 0x29CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CE: L_29CE: {
        // CP E
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x29CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29CF: L_29CF: {
        // JR NC,5
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29D6) == 0x00) goto L_29D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x29D1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D1: L_29D1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(249);
        ctx->a = 0x01;
        ctx->pc = 0x29D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D3: L_29D3: {
        // LD (0xC2EF),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xC2EF, ctx->a, 16);
        ctx->pc = 0x29D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D6: L_29D6: {
        // LD A,(0xDE78)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xDE78, 16);
        ctx->pc = 0x29D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29D9: L_29D9: {
        // LD L,A
        GBRT_COUNT_NATIVE(249);
        ctx->l = ctx->a;
        ctx->pc = 0x29DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29DA: L_29DA: {
        // CP 0xC8
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, 0xC8);
        ctx->pc = 0x29DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29DC: L_29DC: {
        // JR NC,21
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29F3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29F3) == 0x00) goto L_29F3;
            return;
        }
        gbrt_timed_jump(ctx, 0x29DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29DE: L_29DE: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(249);
        ctx->h = 0x00;
        ctx->pc = 0x29E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E0: L_29E0: {
        // LD DE,0x00A0
        GBRT_COUNT_NATIVE(249);
        ctx->de = 0x00A0;
        ctx->pc = 0x29E3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E3: L_29E3: {
        // LD A,H
        GBRT_COUNT_NATIVE(249);
        ctx->a = ctx->h;
        ctx->pc = 0x29E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E4: L_29E4: {
        // CP D
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x29E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E5: L_29E5: {
        // JR C,12
        GBRT_COUNT_NATIVE(249);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29F3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29F3) == 0x00) goto L_29F3;
            return;
        }
        gbrt_timed_jump(ctx, 0x29E7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E7: L_29E7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x29ED, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29ED) == 0x00) goto L_29ED;
            return;
        }
        gbrt_timed_jump(ctx, 0x29E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29E9: L_29E9: {
        // LD A,L
        GBRT_COUNT_NATIVE(249);
        ctx->a = ctx->l;
        ctx->pc = 0x29EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29EA: L_29EA: {
        // CP E
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x29EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29EB: L_29EB: {
        // JR C,6
        GBRT_COUNT_NATIVE(249);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x29F3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x29F3) == 0x00) goto L_29F3;
            return;
        }
        gbrt_timed_jump(ctx, 0x29ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29ED: L_29ED: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(249);
        ctx->a = 0x03;
        ctx->pc = 0x29EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29EF: L_29EF: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xDFA1, ctx->a, 16);
        ctx->pc = 0x29F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29F2: L_29F2: {
        // RET
        GBRT_COUNT_NATIVE(249);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x29F3: L_29F3: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x29F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29F6: L_29F6: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(249);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x29F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29F8: L_29F8: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2A04, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[249] && gb_rom_bank_of(ctx, 0x2A04) == 0x00) goto L_2A04;
            return;
        }
        gbrt_timed_jump(ctx, 0x29FA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29FA: L_29FA: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(249);
        ctx->a = 0x00;
        ctx->pc = 0x29FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29FC: L_29FC: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x29FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x29FF: L_29FF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(249);
        ctx->a = 0x01;
        ctx->pc = 0x2A01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A01: L_2A01: {
        // LD (0xDFA1),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xDFA1, ctx->a, 16);
        ctx->pc = 0x2A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A04: L_2A04: {
        // LD A,(0xDFB7)
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB7, 16);
        ctx->pc = 0x2A07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A07: L_2A07: {
        // AND A
        GBRT_COUNT_NATIVE(249);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A08: L_2A08: {
        // RET Z
        GBRT_COUNT_NATIVE(249);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A09, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A09: L_2A09: {
        // DEC A
        GBRT_COUNT_NATIVE(249);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2A0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A0A: L_2A0A: {
        // LD (0xDFB7),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xDFB7, ctx->a, 16);
        ctx->pc = 0x2A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A0D: L_2A0D: {
        // RET NZ
        GBRT_COUNT_NATIVE(249);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A0E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A0E: L_2A0E: {
        // LD A,0xD4
        GBRT_COUNT_NATIVE(249);
        ctx->a = 0xD4;
        ctx->pc = 0x2A10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A10: L_2A10: {
        // LD (0xDECE),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xDECE, ctx->a, 16);
        ctx->pc = 0x2A13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A13: L_2A13: {
        // LD A,0x60
        GBRT_COUNT_NATIVE(249);
        ctx->a = 0x60;
        ctx->pc = 0x2A15;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A15: L_2A15: {
        // LD (0xDECF),A
        GBRT_COUNT_NATIVE(249);
        gb_timed_fast_write8(ctx, 0xDECF, ctx->a, 16);
        ctx->pc = 0x2A18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A18: L_2A18: {
        // RET
        GBRT_COUNT_NATIVE(249);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_29a5(gb_context* ctx) { player_checks_region(ctx); }
void func_29d1(gb_context* ctx) { player_checks_region(ctx); }
void func_29d6(gb_context* ctx) { player_checks_region(ctx); }
void func_29ed(gb_context* ctx) { player_checks_region(ctx); }
void func_29f3(gb_context* ctx) { player_checks_region(ctx); }
void func_2a04(gb_context* ctx) { player_checks_region(ctx); }

// ---------------------------------------------------------------------------
// Region countdown_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   damage_countdown             0x2A19-0x2A22  exact
// ---------------------------------------------------------------------------
void func_2a19(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2A19: L_2A19: {
        // LD A,(0xDF77)
        GBRT_COUNT_NATIVE(250);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF77, 16);
        ctx->pc = 0x2A1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1C: L_2A1C: {
        // AND A
        GBRT_COUNT_NATIVE(250);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1D: L_2A1D: {
        // RET Z
        GBRT_COUNT_NATIVE(250);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1E: L_2A1E: {
        // DEC A
        GBRT_COUNT_NATIVE(250);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x2A1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A1F: L_2A1F: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(250);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x2A22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A22: L_2A22: {
        // RET
        GBRT_COUNT_NATIVE(250);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region next_scene_request_region: bank 0x00, 7 instruction(s) in 1 routine(s):
//   next_scene_request           0x2A97-0x2AA4  exact
// ---------------------------------------------------------------------------
void func_2a97(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2A97: L_2A97: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(251);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x2A99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A99: L_2A99: {
        // INC A
        GBRT_COUNT_NATIVE(251);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x2A9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A9A: L_2A9A: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(251);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x2A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A9D: L_2A9D: {
        // SUB A
        GBRT_COUNT_NATIVE(251);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x2A9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A9E: L_2A9E: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(251);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x2AA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AA1: L_2AA1: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(251);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x2AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2AA4: L_2AA4: {
        // RET
        GBRT_COUNT_NATIVE(251);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region set_dee9_region: bank 0x00, 3 instruction(s) in 1 routine(s):
//   set_dee9                     0x2B54-0x2B59  exact
// ---------------------------------------------------------------------------
void func_2b54(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2B54: L_2B54: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(252);
        ctx->a = 0x01;
        ctx->pc = 0x2B56;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B56: L_2B56: {
        // LD (0xDEE9),A
        GBRT_COUNT_NATIVE(252);
        gb_timed_fast_write8(ctx, 0xDEE9, ctx->a, 16);
        ctx->pc = 0x2B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B59: L_2B59: {
        // RET
        GBRT_COUNT_NATIVE(252);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scene_request_region: bank 0x00, 4 instruction(s) in 1 routine(s):
//   named_scene_request          0x2B5A-0x2B62  exact
// ---------------------------------------------------------------------------
void func_2b5a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2B5A: L_2B5A: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(253);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x2B5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B5D: L_2B5D: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(253);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x2B5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B5F: L_2B5F: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(253);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x2B62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B62: L_2B62: {
        // RET
        GBRT_COUNT_NATIVE(253);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region clear_dfaf_region: bank 0x00, 3 instruction(s) in 1 routine(s):
//   clear_scene_exit             0x2B63-0x2B67  exact
// ---------------------------------------------------------------------------
void func_2b63(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2B63: L_2B63: {
        // SUB A
        GBRT_COUNT_NATIVE(254);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x2B64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B64: L_2B64: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(254);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x2B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B67: L_2B67: {
        // RET
        GBRT_COUNT_NATIVE(254);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region clear_dfaf_copy_region: bank 0x00, 3 instruction(s) in 1 routine(s):
//   clear_scene_exit_copy        0x2B68-0x2B6C  exact
// ---------------------------------------------------------------------------
void func_2b68(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2B68: L_2B68: {
        // SUB A
        GBRT_COUNT_NATIVE(255);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x2B69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B69: L_2B69: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(255);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x2B6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B6C: L_2B6C: {
        // RET
        GBRT_COUNT_NATIVE(255);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region clear_df7e_region: bank 0x00, 4 instruction(s) in 1 routine(s):
//   clear_scene_advance          0x2B6D-0x2B74  exact
// ---------------------------------------------------------------------------
void func_2b6d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2B6D: L_2B6D: {
        // SUB A
        GBRT_COUNT_NATIVE(256);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x2B6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B6E: L_2B6E: {
        // LD (0xDF7E),A
        GBRT_COUNT_NATIVE(256);
        gb_timed_fast_write8(ctx, 0xDF7E, ctx->a, 16);
        ctx->pc = 0x2B71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B71: L_2B71: {
        // LD (0xDF7F),A
        GBRT_COUNT_NATIVE(256);
        gb_timed_fast_write8(ctx, 0xDF7F, ctx->a, 16);
        ctx->pc = 0x2B74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2B74: L_2B74: {
        // RET
        GBRT_COUNT_NATIVE(256);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scene_effect_region: bank 0x00, 58 instruction(s) in 1 routine(s):
//   scene_value_advance          0x2A23-0x2A90  reconstructed
// ---------------------------------------------------------------------------
void func_2a23(gb_context* ctx) { scene_effect_region(ctx); }
static void scene_effect_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2A23: L_2A23: {
        // LD A,(0xDC67)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC67, 16);
        ctx->pc = 0x2A26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A26: L_2A26: {
        // AND A
        GBRT_COUNT_NATIVE(257);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A27: L_2A27: {
        // RET NZ
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A28, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A28: L_2A28: {
        // LD A,(0xDFA1)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA1, 16);
        ctx->pc = 0x2A2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A2B: L_2A2B: {
        // AND A
        GBRT_COUNT_NATIVE(257);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A2C: L_2A2C: {
        // RET NZ
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A2D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A2D: L_2A2D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x2A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A2F: L_2A2F: {
        // CP 0x17
        GBRT_COUNT_NATIVE(257);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x2A31;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A31: L_2A31: {
        // JR NZ,23
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2A4A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[257] && gb_rom_bank_of(ctx, 0x2A4A) == 0x00) goto L_2A4A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2A33, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A33: L_2A33: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x2A35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A35: L_2A35: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(257);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x2A37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A37: L_2A37: {
        // RET NZ
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A38, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A38: L_2A38: {
        // LD A,(0xDFC5)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC5, 16);
        ctx->pc = 0x2A3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A3B: L_2A3B: {
        // LD H,A
        GBRT_COUNT_NATIVE(257);
        ctx->h = ctx->a;
        ctx->pc = 0x2A3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A3C: L_2A3C: {
        // LD A,(0xDFC4)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC4, 16);
        ctx->pc = 0x2A3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A3F: L_2A3F: {
        // LD L,A
        GBRT_COUNT_NATIVE(257);
        ctx->l = ctx->a;
        ctx->pc = 0x2A40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A40: L_2A40: {
        // INC HL
        GBRT_COUNT_NATIVE(257);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x2A41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A41: L_2A41: {
        // LD A,L
        GBRT_COUNT_NATIVE(257);
        ctx->a = ctx->l;
        ctx->pc = 0x2A42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A42: L_2A42: {
        // LD (0xDFC4),A
        GBRT_COUNT_NATIVE(257);
        gb_timed_fast_write8(ctx, 0xDFC4, ctx->a, 16);
        ctx->pc = 0x2A45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A45: L_2A45: {
        // LD A,H
        GBRT_COUNT_NATIVE(257);
        ctx->a = ctx->h;
        ctx->pc = 0x2A46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A46: L_2A46: {
        // LD (0xDFC5),A
        GBRT_COUNT_NATIVE(257);
        gb_timed_fast_write8(ctx, 0xDFC5, ctx->a, 16);
        ctx->pc = 0x2A49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A49: L_2A49: {
        // RET
        GBRT_COUNT_NATIVE(257);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2A4A: L_2A4A: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(257);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x2A4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A4C: L_2A4C: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2A53, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[257] && gb_rom_bank_of(ctx, 0x2A53) == 0x00) goto L_2A53;
            return;
        }
        gbrt_timed_jump(ctx, 0x2A4E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A4E: L_2A4E: {
        // LD HL,0x2A91
        GBRT_COUNT_NATIVE(257);
        ctx->hl = 0x2A91;
        ctx->pc = 0x2A51;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A51: L_2A51: {
        // JR 6
        GBRT_COUNT_NATIVE(257);
        gbrt_timed_jump(ctx, 0x2A59, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[257] && gb_rom_bank_of(ctx, 0x2A59) == 0x00) goto L_2A59;
        return;
    }
    case 0x2A53: L_2A53: {
        // CP 0x1E
        GBRT_COUNT_NATIVE(257);
        gb_cp8(ctx, 0x1E);
        ctx->pc = 0x2A55;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A55: L_2A55: {
        // RET NZ
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A56, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A56: L_2A56: {
        // LD HL,0x2A94
        GBRT_COUNT_NATIVE(257);
        ctx->hl = 0x2A94;
        ctx->pc = 0x2A59;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A59: L_2A59: {
        // LD A,(0xC3E2)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3E2, 16);
        ctx->pc = 0x2A5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A5C: L_2A5C: {
        // AND A
        GBRT_COUNT_NATIVE(257);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A5D: L_2A5D: {
        // JR NZ,10
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2A69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[257] && gb_rom_bank_of(ctx, 0x2A69) == 0x00) goto L_2A69;
            return;
        }
        gbrt_timed_jump(ctx, 0x2A5F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A5F: L_2A5F: {
        // LD A,(0xDF7E)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7E, 16);
        ctx->pc = 0x2A62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A62: L_2A62: {
        // AND A
        GBRT_COUNT_NATIVE(257);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2A63;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A63: L_2A63: {
        // RET Z
        GBRT_COUNT_NATIVE(257);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2A64, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A64: L_2A64: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(257);
        ctx->a = 0x01;
        ctx->pc = 0x2A66;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A66: L_2A66: {
        // LD (0xC3E2),A
        GBRT_COUNT_NATIVE(257);
        gb_timed_fast_write8(ctx, 0xC3E2, ctx->a, 16);
        ctx->pc = 0x2A69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A69: L_2A69: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x2A6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A6C: L_2A6C: {
        // ADD A,L
        GBRT_COUNT_NATIVE(257);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x2A6D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A6D: L_2A6D: {
        // LD L,A
        GBRT_COUNT_NATIVE(257);
        ctx->l = ctx->a;
        ctx->pc = 0x2A6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A6E: L_2A6E: {
        // JR NC,1
        GBRT_COUNT_NATIVE(257);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x2A71, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[257] && gb_rom_bank_of(ctx, 0x2A71) == 0x00) goto L_2A71;
            return;
        }
        gbrt_timed_jump(ctx, 0x2A70, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A70: L_2A70: {
        // INC H
        GBRT_COUNT_NATIVE(257);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x2A71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A71: L_2A71: {
        // LD A,(0xDFC8)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC8, 16);
        ctx->pc = 0x2A74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A74: L_2A74: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(257);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x2A75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A75: L_2A75: {
        // LD C,A
        GBRT_COUNT_NATIVE(257);
        ctx->c = ctx->a;
        ctx->pc = 0x2A76;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A76: L_2A76: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(257);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x2A78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A78: L_2A78: {
        // LD (0xDFC8),A
        GBRT_COUNT_NATIVE(257);
        gb_timed_fast_write8(ctx, 0xDFC8, ctx->a, 16);
        ctx->pc = 0x2A7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A7B: L_2A7B: {
        // LD A,C
        GBRT_COUNT_NATIVE(257);
        ctx->a = ctx->c;
        ctx->pc = 0x2A7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A7C: L_2A7C: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(257);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x2A7E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A7E: L_2A7E: {
        // SWAP A
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x2A80;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A80: L_2A80: {
        // LD C,A
        GBRT_COUNT_NATIVE(257);
        ctx->c = ctx->a;
        ctx->pc = 0x2A81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A81: L_2A81: {
        // LD A,(0xDFC4)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC4, 16);
        ctx->pc = 0x2A84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A84: L_2A84: {
        // ADD A,C
        GBRT_COUNT_NATIVE(257);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x2A85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A85: L_2A85: {
        // LD (0xDFC4),A
        GBRT_COUNT_NATIVE(257);
        gb_timed_fast_write8(ctx, 0xDFC4, ctx->a, 16);
        ctx->pc = 0x2A88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A88: L_2A88: {
        // LD A,(0xDFC5)
        GBRT_COUNT_NATIVE(257);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFC5, 16);
        ctx->pc = 0x2A8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A8B: L_2A8B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(257);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x2A8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A8D: L_2A8D: {
        // LD (0xDFC5),A
        GBRT_COUNT_NATIVE(257);
        gb_timed_fast_write8(ctx, 0xDFC5, ctx->a, 16);
        ctx->pc = 0x2A90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2A90: L_2A90: {
        // RET
        GBRT_COUNT_NATIVE(257);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_2a4a(gb_context* ctx) { scene_effect_region(ctx); }
void func_2a53(gb_context* ctx) { scene_effect_region(ctx); }
void func_2a59(gb_context* ctx) { scene_effect_region(ctx); }
void func_2a69(gb_context* ctx) { scene_effect_region(ctx); }
void func_2a71(gb_context* ctx) { scene_effect_region(ctx); }

// ---------------------------------------------------------------------------
// Region tile_copy_region: bank 0x00, 16 instruction(s) in 1 routine(s):
//   load_fixed_tile_block        0x3AC1-0x3AE4  exact
// ---------------------------------------------------------------------------
void func_3ac1(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x3AC1: L_3AC1: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(258);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x3AC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3AC3: L_3AC3: {
        // PUSH AF
        GBRT_COUNT_NATIVE(258);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3AC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3AC4: L_3AC4: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(258);
        ctx->a = 0x04;
        ctx->pc = 0x3AC6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3AC6: L_3AC6: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(258);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x3AC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3AC8: L_3AC8: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(258);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3ACB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3ACB) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3ACB: L_3ACB: {
        // LD HL,0x62A2
        GBRT_COUNT_NATIVE(258);
        ctx->hl = 0x62A2;
        ctx->pc = 0x3ACE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3ACE: L_3ACE: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(258);
        ctx->de = 0xC835;
        ctx->pc = 0x3AD1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3AD1: L_3AD1: {
        // CALL 0x0CAA
        GBRT_COUNT_NATIVE(258);
        gbrt_timed_call(ctx, 0x0CAA, 0x3AD4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CAA) == 0x00) return func_0caa(ctx);
        return;
    }
    case 0x3AD4: L_3AD4: {
        // LD DE,0x8C50
        GBRT_COUNT_NATIVE(258);
        ctx->de = 0x8C50;
        ctx->pc = 0x3AD7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3AD7: L_3AD7: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(258);
        ctx->hl = 0xC835;
        ctx->pc = 0x3ADA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3ADA: L_3ADA: {
        // LD BC,0x03B0
        GBRT_COUNT_NATIVE(258);
        ctx->bc = 0x03B0;
        ctx->pc = 0x3ADD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3ADD: L_3ADD: {
        // RST 00H
        GBRT_COUNT_NATIVE(258);
        gbrt_timed_rst(ctx, 0x0000, 0x3ADE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x3ADE: L_3ADE: {
        // POP AF
        GBRT_COUNT_NATIVE(258);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3ADF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3ADF: L_3ADF: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(258);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x3AE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3AE1: L_3AE1: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(258);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3AE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3AE4) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3AE4: L_3AE4: {
        // RET
        GBRT_COUNT_NATIVE(258);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region text_buffer_region: bank 0x00, 16 instruction(s) in 1 routine(s):
//   reset_text_buffer            0x3E05-0x3E20  exact
// ---------------------------------------------------------------------------
void func_3e05(gb_context* ctx) { text_buffer_region(ctx); }
static void text_buffer_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x3E05: L_3E05: {
        // PUSH HL
        GBRT_COUNT_NATIVE(259);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3E06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E06: L_3E06: {
        // LD HL,0xCC35
        GBRT_COUNT_NATIVE(259);
        ctx->hl = 0xCC35;
        ctx->pc = 0x3E09;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E09: L_3E09: {
        // LD B,0x3C
        GBRT_COUNT_NATIVE(259);
        ctx->b = 0x3C;
        ctx->pc = 0x3E0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E0B: L_3E0B: {
        // LD (HL),0xC5
        GBRT_COUNT_NATIVE(259);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xC5);
        gb_tick(ctx, 1);
        ctx->pc = 0x3E0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E0D: L_3E0D: {
        // INC HL
        GBRT_COUNT_NATIVE(259);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x3E0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E0E: L_3E0E: {
        // DEC B
        GBRT_COUNT_NATIVE(259);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x3E0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E0F: L_3E0F: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(259);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3E0B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[259] && gb_rom_bank_of(ctx, 0x3E0B) == 0x00) goto L_3E0B;
            return;
        }
        gbrt_timed_jump(ctx, 0x3E11, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E11: L_3E11: {
        // POP HL
        GBRT_COUNT_NATIVE(259);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E12: L_3E12: {
        // LD DE,0xCC35
        GBRT_COUNT_NATIVE(259);
        ctx->de = 0xCC35;
        ctx->pc = 0x3E15;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E15: L_3E15: {
        // LD A,D
        GBRT_COUNT_NATIVE(259);
        ctx->a = ctx->d;
        ctx->pc = 0x3E16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E16: L_3E16: {
        // LDH (0xFFB9),A
        GBRT_COUNT_NATIVE(259);
        gb_timed_fast_write8(ctx, 0xFFB9, ctx->a, 12);
        ctx->pc = 0x3E18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E18: L_3E18: {
        // LD A,E
        GBRT_COUNT_NATIVE(259);
        ctx->a = ctx->e;
        ctx->pc = 0x3E19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E19: L_3E19: {
        // LDH (0xFFB8),A
        GBRT_COUNT_NATIVE(259);
        gb_timed_fast_write8(ctx, 0xFFB8, ctx->a, 12);
        ctx->pc = 0x3E1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E1B: L_3E1B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(259);
        ctx->a = 0x01;
        ctx->pc = 0x3E1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E1D: L_3E1D: {
        // LD (0xDEC8),A
        GBRT_COUNT_NATIVE(259);
        gb_timed_fast_write8(ctx, 0xDEC8, ctx->a, 16);
        ctx->pc = 0x3E20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E20: L_3E20: {
        // RET
        GBRT_COUNT_NATIVE(259);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_3e0b(gb_context* ctx) { text_buffer_region(ctx); }

// ---------------------------------------------------------------------------
// Region fill_80_region: bank 0x00, 7 instruction(s) in 1 routine(s):
//   fill_80_bytes                0x3700-0x3708  exact
// ---------------------------------------------------------------------------
void func_3700(gb_context* ctx) { fill_80_region(ctx); }
static void fill_80_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x3700: L_3700: {
        // LD L,E
        GBRT_COUNT_NATIVE(260);
        ctx->l = ctx->e;
        ctx->pc = 0x3701;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3701: L_3701: {
        // LD H,D
        GBRT_COUNT_NATIVE(260);
        ctx->h = ctx->d;
        ctx->pc = 0x3702;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3702: L_3702: {
        // LD B,0x50
        GBRT_COUNT_NATIVE(260);
        ctx->b = 0x50;
        ctx->pc = 0x3704;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3704: L_3704: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(260);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x3705;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3705: L_3705: {
        // DEC B
        GBRT_COUNT_NATIVE(260);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x3706;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3706: L_3706: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(260);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3704, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[260] && gb_rom_bank_of(ctx, 0x3704) == 0x00) goto L_3704;
            return;
        }
        gbrt_timed_jump(ctx, 0x3708, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3708: L_3708: {
        // RET
        GBRT_COUNT_NATIVE(260);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_3704(gb_context* ctx) { fill_80_region(ctx); }

// ---------------------------------------------------------------------------
// Region tile_merge_region: bank 0x00, 24 instruction(s) in 1 routine(s):
//   shade_tile_rows              0x3E25-0x3E3D  reconstructed
// ---------------------------------------------------------------------------
void func_3e25(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x3E25: L_3E25: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(261);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E26: L_3E26: {
        // INC HL
        GBRT_COUNT_NATIVE(261);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x3E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E27: L_3E27: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(261);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E28: L_3E28: {
        // DEC HL
        GBRT_COUNT_NATIVE(261);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x3E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E29: L_3E29: {
        // LD A,D
        GBRT_COUNT_NATIVE(261);
        ctx->a = ctx->d;
        ctx->pc = 0x3E2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E2A: L_3E2A: {
        // CPL
        GBRT_COUNT_NATIVE(261);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3E2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E2B: L_3E2B: {
        // OR E
        GBRT_COUNT_NATIVE(261);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x3E2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E2C: L_3E2C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(261);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3E2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E2D: L_3E2D: {
        // LD A,E
        GBRT_COUNT_NATIVE(261);
        ctx->a = ctx->e;
        ctx->pc = 0x3E2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E2E: L_3E2E: {
        // CPL
        GBRT_COUNT_NATIVE(261);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3E2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E2F: L_3E2F: {
        // OR D
        GBRT_COUNT_NATIVE(261);
        gb_or8(ctx, ctx->d);
        ctx->pc = 0x3E30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E30: L_3E30: {
        // AND (HL)
        GBRT_COUNT_NATIVE(261);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_and8(ctx, v);
        ctx->pc = 0x3E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E31: L_3E31: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(261);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x3E32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E32: L_3E32: {
        // INC HL
        GBRT_COUNT_NATIVE(261);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x3E33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E33: L_3E33: {
        // LD A,D
        GBRT_COUNT_NATIVE(261);
        ctx->a = ctx->d;
        ctx->pc = 0x3E34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E34: L_3E34: {
        // CPL
        GBRT_COUNT_NATIVE(261);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x3E35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E35: L_3E35: {
        // AND E
        GBRT_COUNT_NATIVE(261);
        gb_and8(ctx, ctx->e);
        ctx->pc = 0x3E36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E36: L_3E36: {
        // OR D
        GBRT_COUNT_NATIVE(261);
        gb_or8(ctx, ctx->d);
        ctx->pc = 0x3E37;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E37: L_3E37: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(261);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x3E38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E38: L_3E38: {
        // DEC BC
        GBRT_COUNT_NATIVE(261);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x3E39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E39: L_3E39: {
        // LD A,B
        GBRT_COUNT_NATIVE(261);
        ctx->a = ctx->b;
        ctx->pc = 0x3E3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E3A: L_3E3A: {
        // OR C
        GBRT_COUNT_NATIVE(261);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x3E3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E3B: L_3E3B: {
        // JR NZ,-24
        GBRT_COUNT_NATIVE(261);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3E25, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[261] && gb_rom_bank_of(ctx, 0x3E25) == 0x00) goto L_3E25;
            return;
        }
        gbrt_timed_jump(ctx, 0x3E3D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3E3D: L_3E3D: {
        // RET
        GBRT_COUNT_NATIVE(261);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region work_bytes_reset_region: bank 0x00, 9 instruction(s) in 1 routine(s):
//   reset_work_bytes             0x2D11-0x2D21  exact
// ---------------------------------------------------------------------------
void func_2d11(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2D11: L_2D11: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(262);
        ctx->a = 0xFF;
        ctx->pc = 0x2D13;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D13: L_2D13: {
        // LDH (0xFFDC),A
        GBRT_COUNT_NATIVE(262);
        gb_timed_fast_write8(ctx, 0xFFDC, ctx->a, 12);
        ctx->pc = 0x2D15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D15: L_2D15: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(262);
        ctx->a = 0x20;
        ctx->pc = 0x2D17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D17: L_2D17: {
        // LDH (0xFFDB),A
        GBRT_COUNT_NATIVE(262);
        gb_timed_fast_write8(ctx, 0xFFDB, ctx->a, 12);
        ctx->pc = 0x2D19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D19: L_2D19: {
        // XOR A
        GBRT_COUNT_NATIVE(262);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x2D1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D1A: L_2D1A: {
        // LD (0xDFAD),A
        GBRT_COUNT_NATIVE(262);
        gb_timed_fast_write8(ctx, 0xDFAD, ctx->a, 16);
        ctx->pc = 0x2D1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D1D: L_2D1D: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(262);
        ctx->a = 0x20;
        ctx->pc = 0x2D1F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D1F: L_2D1F: {
        // LDH (0xFFE0),A
        GBRT_COUNT_NATIVE(262);
        gb_timed_fast_write8(ctx, 0xFFE0, ctx->a, 12);
        ctx->pc = 0x2D21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D21: L_2D21: {
        // RET
        GBRT_COUNT_NATIVE(262);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region lone_return_31ce_region: bank 0x00, 1 instruction(s) in 1 routine(s):
//   lone_return_31ce             0x31CE-0x31CE  exact
// ---------------------------------------------------------------------------
void func_31ce(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(263);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region tile_pair_handler_0: bank 0x01, 43 instruction(s) in 1 routine(s):
//   tile_pair_handler_0          0x430D-0x4360  reconstructed
// ---------------------------------------------------------------------------
void func_01_4313(gb_context* ctx) { tile_pair_handler_0(ctx); }
static void tile_pair_handler_0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4313: L_4313: {
        // LD BC,0x9000
        GBRT_COUNT_NATIVE(264);
        ctx->bc = 0x9000;
        ctx->pc = 0x4316;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4316: L_4316: {
        // LD HL,0x4190
        GBRT_COUNT_NATIVE(264);
        ctx->hl = 0x4190;
        ctx->pc = 0x4319;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4319: L_4319: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x431C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431C: L_431C: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(264);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x431E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431E: L_431E: {
        // ADD A,L
        GBRT_COUNT_NATIVE(264);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x431F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x431F: L_431F: {
        // LD L,A
        GBRT_COUNT_NATIVE(264);
        ctx->l = ctx->a;
        ctx->pc = 0x4320;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4320: L_4320: {
        // LD A,H
        GBRT_COUNT_NATIVE(264);
        ctx->a = ctx->h;
        ctx->pc = 0x4321;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4321: L_4321: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(264);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4323;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4323: L_4323: {
        // LD H,A
        GBRT_COUNT_NATIVE(264);
        ctx->h = ctx->a;
        ctx->pc = 0x4324;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4324: L_4324: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(264);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4325;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4325: L_4325: {
        // DEC A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4326;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4326: L_4326: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4328;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4328: L_4328: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x432A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432A: L_432A: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x432C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432C: L_432C: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x432E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x432E: L_432E: {
        // LD H,0x40
        GBRT_COUNT_NATIVE(264);
        ctx->h = 0x40;
        ctx->pc = 0x4330;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4330: L_4330: {
        // LD L,A
        GBRT_COUNT_NATIVE(264);
        ctx->l = ctx->a;
        ctx->pc = 0x4331;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4331: L_4331: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(264);
        gbrt_timed_call(ctx, 0x41A8, 0x4334);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x4334: L_4334: {
        // LD HL,0x4190
        GBRT_COUNT_NATIVE(264);
        ctx->hl = 0x4190;
        ctx->pc = 0x4337;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4337: L_4337: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x433A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433A: L_433A: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(264);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x433C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433C: L_433C: {
        // ADD A,L
        GBRT_COUNT_NATIVE(264);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x433D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433D: L_433D: {
        // LD L,A
        GBRT_COUNT_NATIVE(264);
        ctx->l = ctx->a;
        ctx->pc = 0x433E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433E: L_433E: {
        // LD A,H
        GBRT_COUNT_NATIVE(264);
        ctx->a = ctx->h;
        ctx->pc = 0x433F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x433F: L_433F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(264);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4341;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4341: L_4341: {
        // LD H,A
        GBRT_COUNT_NATIVE(264);
        ctx->h = ctx->a;
        ctx->pc = 0x4342;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4342: L_4342: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(264);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4343;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4343: L_4343: {
        // DEC A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4344;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4344: L_4344: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4346;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4346: L_4346: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4348;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4348: L_4348: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x434A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434A: L_434A: {
        // SLA A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x434C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434C: L_434C: {
        // LD H,0x40
        GBRT_COUNT_NATIVE(264);
        ctx->h = 0x40;
        ctx->pc = 0x434E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434E: L_434E: {
        // LD L,A
        GBRT_COUNT_NATIVE(264);
        ctx->l = ctx->a;
        ctx->pc = 0x434F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x434F: L_434F: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(264);
        gbrt_timed_call(ctx, 0x41A8, 0x4352);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x4352: L_4352: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x4354;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4354: L_4354: {
        // AND 0x03
        GBRT_COUNT_NATIVE(264);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x4356;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4356: L_4356: {
        // RET NZ
        GBRT_COUNT_NATIVE(264);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4357, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4357: L_4357: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x435A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435A: L_435A: {
        // INC A
        GBRT_COUNT_NATIVE(264);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x435B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435B: L_435B: {
        // AND 0x03
        GBRT_COUNT_NATIVE(264);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x435D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x435D: L_435D: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(264);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x4360;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4360: L_4360: {
        // RET
        GBRT_COUNT_NATIVE(264);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4316(gb_context* ctx) { tile_pair_handler_0(ctx); }
void func_01_433c(gb_context* ctx) { tile_pair_handler_0(ctx); }
void func_01_433e(gb_context* ctx) { tile_pair_handler_0(ctx); }
void func_01_4354(gb_context* ctx) { tile_pair_handler_0(ctx); }
void func_01_4357(gb_context* ctx) { tile_pair_handler_0(ctx); }

// ---------------------------------------------------------------------------
// Region animated_tiles_handler: bank 0x01, 103 instruction(s) in 2 routine(s):
//   tile_pair_handler_1          0x4361-0x43AE  reconstructed
//   animated_tiles_handler       0x429A-0x430C  reconstructed
// ---------------------------------------------------------------------------
void func_01_429a(gb_context* ctx) { animated_tiles_handler(ctx); }
static void animated_tiles_handler(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x429A: L_429A: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x429C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429C: L_429C: {
        // LD H,A
        GBRT_COUNT_NATIVE(266);
        ctx->h = ctx->a;
        ctx->pc = 0x429D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429D: L_429D: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x429F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x429F: L_429F: {
        // LD L,A
        GBRT_COUNT_NATIVE(266);
        ctx->l = ctx->a;
        ctx->pc = 0x42A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A0: L_42A0: {
        // LD DE,0x0AF0
        GBRT_COUNT_NATIVE(266);
        ctx->de = 0x0AF0;
        ctx->pc = 0x42A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A3: L_42A3: {
        // LD A,H
        GBRT_COUNT_NATIVE(266);
        ctx->a = ctx->h;
        ctx->pc = 0x42A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A4: L_42A4: {
        // CP D
        GBRT_COUNT_NATIVE(266);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x42A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A5: L_42A5: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(266);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42A9) == 0x01) goto L_42A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x42A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A7: L_42A7: {
        // LD A,L
        GBRT_COUNT_NATIVE(266);
        ctx->a = ctx->l;
        ctx->pc = 0x42A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A8: L_42A8: {
        // CP E
        GBRT_COUNT_NATIVE(266);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x42A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42A9: L_42A9: {
        // JR C,74
        GBRT_COUNT_NATIVE(266);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42F5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42F5) == 0x01) goto L_42F5;
            return;
        }
        gbrt_timed_jump(ctx, 0x42AB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AB: L_42AB: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x42AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AD: L_42AD: {
        // AND A
        GBRT_COUNT_NATIVE(266);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x42AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42AE: L_42AE: {
        // JR NZ,69
        GBRT_COUNT_NATIVE(266);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42F5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42F5) == 0x01) goto L_42F5;
            return;
        }
        gbrt_timed_jump(ctx, 0x42B0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B0: L_42B0: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x42B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B2: L_42B2: {
        // CP 0x91
        GBRT_COUNT_NATIVE(266);
        gb_cp8(ctx, 0x91);
        ctx->pc = 0x42B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B4: L_42B4: {
        // JR NC,63
        GBRT_COUNT_NATIVE(266);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42F5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42F5) == 0x01) goto L_42F5;
            return;
        }
        gbrt_timed_jump(ctx, 0x42B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B6: L_42B6: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x42B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42B9: L_42B9: {
        // AND A
        GBRT_COUNT_NATIVE(266);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x42BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BA: L_42BA: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(266);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42C9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42C9) == 0x01) goto L_42C9;
            return;
        }
        gbrt_timed_jump(ctx, 0x42BC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BC: L_42BC: {
        // INC A
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x42BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42BD: L_42BD: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(266);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x42C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C0: L_42C0: {
        // LD HL,0x2E14
        GBRT_COUNT_NATIVE(266);
        ctx->hl = 0x2E14;
        ctx->pc = 0x42C3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42C3: L_42C3: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(266);
        gbrt_timed_call(ctx, 0x2D56, 0x42C6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x42C6: L_42C6: {
        // JP 0x42F5
        GBRT_COUNT_NATIVE(266);
        gbrt_timed_jump(ctx, 0x42F5, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[266] && gb_rom_bank_of(ctx, 0x42F5) == 0x01) goto L_42F5;
        return;
    }
    case 0x42C9: L_42C9: {
        // CP 0x01
        GBRT_COUNT_NATIVE(266);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x42CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CB: L_42CB: {
        // JP Z,0x42D1
        GBRT_COUNT_NATIVE(266);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42D1, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42D1) == 0x01) goto L_42D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x42CE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42CE: L_42CE: {
        // JP 0x42EB
        GBRT_COUNT_NATIVE(266);
        gbrt_timed_jump(ctx, 0x42EB, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[266] && gb_rom_bank_of(ctx, 0x42EB) == 0x01) goto L_42EB;
        return;
    }
    case 0x42D1: L_42D1: {
        // LD A,H
        GBRT_COUNT_NATIVE(266);
        ctx->a = ctx->h;
        ctx->pc = 0x42D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D2: L_42D2: {
        // CP 0x0B
        GBRT_COUNT_NATIVE(266);
        gb_cp8(ctx, 0x0B);
        ctx->pc = 0x42D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D4: L_42D4: {
        // JP C,0x42EB
        GBRT_COUNT_NATIVE(266);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42EB, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42EB) == 0x01) goto L_42EB;
            return;
        }
        gbrt_timed_jump(ctx, 0x42D7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D7: L_42D7: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(266);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42DE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42DE) == 0x01) goto L_42DE;
            return;
        }
        gbrt_timed_jump(ctx, 0x42D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42D9: L_42D9: {
        // LD A,L
        GBRT_COUNT_NATIVE(266);
        ctx->a = ctx->l;
        ctx->pc = 0x42DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DA: L_42DA: {
        // CP 0x40
        GBRT_COUNT_NATIVE(266);
        gb_cp8(ctx, 0x40);
        ctx->pc = 0x42DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DC: L_42DC: {
        // JR C,13
        GBRT_COUNT_NATIVE(266);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x42EB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42EB) == 0x01) goto L_42EB;
            return;
        }
        gbrt_timed_jump(ctx, 0x42DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42DE: L_42DE: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(266);
        ctx->a = 0x01;
        ctx->pc = 0x42E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E0: L_42E0: {
        // LD (0xC2ED),A
        GBRT_COUNT_NATIVE(266);
        gb_timed_fast_write8(ctx, 0xC2ED, ctx->a, 16);
        ctx->pc = 0x42E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E3: L_42E3: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(266);
        gb_timed_fast_write8(ctx, 0xDF5A, ctx->a, 16);
        ctx->pc = 0x42E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E6: L_42E6: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(266);
        ctx->a = 0x02;
        ctx->pc = 0x42E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42E8: L_42E8: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(266);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x42EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EB: L_42EB: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x42ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42ED: L_42ED: {
        // AND A
        GBRT_COUNT_NATIVE(266);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x42EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42EE: L_42EE: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(266);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42F5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42F5) == 0x01) goto L_42F5;
            return;
        }
        gbrt_timed_jump(ctx, 0x42F0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F0: L_42F0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(266);
        ctx->a = 0x01;
        ctx->pc = 0x42F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F2: L_42F2: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(266);
        gb_timed_fast_write8(ctx, 0xDF5B, ctx->a, 16);
        ctx->pc = 0x42F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F5: L_42F5: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x42F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F8: L_42F8: {
        // INC A
        GBRT_COUNT_NATIVE(266);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x42F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42F9: L_42F9: {
        // CP 0x03
        GBRT_COUNT_NATIVE(266);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x42FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FB: L_42FB: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(266);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x42FE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[266] && gb_rom_bank_of(ctx, 0x42FE) == 0x01) goto L_42FE;
            return;
        }
        gbrt_timed_jump(ctx, 0x42FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FD: L_42FD: {
        // XOR A
        GBRT_COUNT_NATIVE(266);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x42FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x42FE: L_42FE: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(266);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x4301;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4301: L_4301: {
        // ADD A,A
        GBRT_COUNT_NATIVE(266);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4302;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4302: L_4302: {
        // LD E,A
        GBRT_COUNT_NATIVE(266);
        ctx->e = ctx->a;
        ctx->pc = 0x4303;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4303: L_4303: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(266);
        ctx->d = 0x00;
        ctx->pc = 0x4305;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4305: L_4305: {
        // LD HL,0x430D
        GBRT_COUNT_NATIVE(266);
        ctx->hl = 0x430D;
        ctx->pc = 0x4308;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4308: L_4308: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(266);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4309;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4309: L_4309: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(266);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x430A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430A: L_430A: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(266);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x430B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430B: L_430B: {
        // LD L,A
        GBRT_COUNT_NATIVE(266);
        ctx->l = ctx->a;
        ctx->pc = 0x430C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x430C: L_430C: {
        // JP (HL)
        GBRT_COUNT_NATIVE(266);
        gbrt_timed_jump(ctx, ctx->hl, 4);
        return;
    }
    case 0x4361: L_4361: {
        // LD BC,0x9020
        GBRT_COUNT_NATIVE(265);
        ctx->bc = 0x9020;
        ctx->pc = 0x4364;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4364: L_4364: {
        // LD HL,0x4190
        GBRT_COUNT_NATIVE(265);
        ctx->hl = 0x4190;
        ctx->pc = 0x4367;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4367: L_4367: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x436A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436A: L_436A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(265);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x436C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436C: L_436C: {
        // ADD A,L
        GBRT_COUNT_NATIVE(265);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x436D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436D: L_436D: {
        // LD L,A
        GBRT_COUNT_NATIVE(265);
        ctx->l = ctx->a;
        ctx->pc = 0x436E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436E: L_436E: {
        // LD A,H
        GBRT_COUNT_NATIVE(265);
        ctx->a = ctx->h;
        ctx->pc = 0x436F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x436F: L_436F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(265);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4371;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4371: L_4371: {
        // LD H,A
        GBRT_COUNT_NATIVE(265);
        ctx->h = ctx->a;
        ctx->pc = 0x4372;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4372: L_4372: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(265);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4373;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4373: L_4373: {
        // DEC A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4374;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4374: L_4374: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4376;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4376: L_4376: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4378;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4378: L_4378: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x437A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437A: L_437A: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x437C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437C: L_437C: {
        // LD H,0x40
        GBRT_COUNT_NATIVE(265);
        ctx->h = 0x40;
        ctx->pc = 0x437E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437E: L_437E: {
        // LD L,A
        GBRT_COUNT_NATIVE(265);
        ctx->l = ctx->a;
        ctx->pc = 0x437F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x437F: L_437F: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(265);
        gbrt_timed_call(ctx, 0x41A8, 0x4382);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x4382: L_4382: {
        // LD HL,0x4190
        GBRT_COUNT_NATIVE(265);
        ctx->hl = 0x4190;
        ctx->pc = 0x4385;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4385: L_4385: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x4388;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4388: L_4388: {
        // ADD A,0x0C
        GBRT_COUNT_NATIVE(265);
        gb_add8(ctx, 0x0C);
        ctx->pc = 0x438A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438A: L_438A: {
        // ADD A,L
        GBRT_COUNT_NATIVE(265);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x438B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438B: L_438B: {
        // LD L,A
        GBRT_COUNT_NATIVE(265);
        ctx->l = ctx->a;
        ctx->pc = 0x438C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438C: L_438C: {
        // LD A,H
        GBRT_COUNT_NATIVE(265);
        ctx->a = ctx->h;
        ctx->pc = 0x438D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438D: L_438D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(265);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x438F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x438F: L_438F: {
        // LD H,A
        GBRT_COUNT_NATIVE(265);
        ctx->h = ctx->a;
        ctx->pc = 0x4390;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4390: L_4390: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(265);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4391;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4391: L_4391: {
        // DEC A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4392;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4392: L_4392: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4394;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4394: L_4394: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4396;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4396: L_4396: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x4398;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4398: L_4398: {
        // SLA A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x439A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439A: L_439A: {
        // LD H,0x40
        GBRT_COUNT_NATIVE(265);
        ctx->h = 0x40;
        ctx->pc = 0x439C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439C: L_439C: {
        // LD L,A
        GBRT_COUNT_NATIVE(265);
        ctx->l = ctx->a;
        ctx->pc = 0x439D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x439D: L_439D: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(265);
        gbrt_timed_call(ctx, 0x41A8, 0x43A0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x43A0: L_43A0: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x43A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A2: L_43A2: {
        // AND 0x03
        GBRT_COUNT_NATIVE(265);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x43A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A4: L_43A4: {
        // RET NZ
        GBRT_COUNT_NATIVE(265);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x43A5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A5: L_43A5: {
        // LD A,(0xDCD1)
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD1, 16);
        ctx->pc = 0x43A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A8: L_43A8: {
        // INC A
        GBRT_COUNT_NATIVE(265);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x43A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43A9: L_43A9: {
        // AND 0x03
        GBRT_COUNT_NATIVE(265);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x43AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AB: L_43AB: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(265);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x43AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43AE: L_43AE: {
        // RET
        GBRT_COUNT_NATIVE(265);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_429c(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42a9(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42c3(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42c6(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42c9(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42d1(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42d4(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42de(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42e0(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42eb(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42f5(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_42fe(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_4361(gb_context* ctx) { animated_tiles_handler(ctx); }
void func_01_43a4(gb_context* ctx) { animated_tiles_handler(ctx); }

// ---------------------------------------------------------------------------
// Region tile_pair_handler_2: bank 0x01, 43 instruction(s) in 1 routine(s):
//   tile_pair_handler_2          0x43AF-0x43FC  reconstructed
// ---------------------------------------------------------------------------
void func_01_43af(gb_context* ctx) { tile_pair_handler_2(ctx); }
static void tile_pair_handler_2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x43AF: L_43AF: {
        // LD BC,0x9040
        GBRT_COUNT_NATIVE(267);
        ctx->bc = 0x9040;
        ctx->pc = 0x43B2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B2: L_43B2: {
        // LD HL,0x4190
        GBRT_COUNT_NATIVE(267);
        ctx->hl = 0x4190;
        ctx->pc = 0x43B5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B5: L_43B5: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD2, 16);
        ctx->pc = 0x43B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43B8: L_43B8: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(267);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x43BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BA: L_43BA: {
        // ADD A,L
        GBRT_COUNT_NATIVE(267);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x43BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BB: L_43BB: {
        // LD L,A
        GBRT_COUNT_NATIVE(267);
        ctx->l = ctx->a;
        ctx->pc = 0x43BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BC: L_43BC: {
        // LD A,H
        GBRT_COUNT_NATIVE(267);
        ctx->a = ctx->h;
        ctx->pc = 0x43BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BD: L_43BD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(267);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x43BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43BF: L_43BF: {
        // LD H,A
        GBRT_COUNT_NATIVE(267);
        ctx->h = ctx->a;
        ctx->pc = 0x43C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C0: L_43C0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(267);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x43C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C1: L_43C1: {
        // DEC A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x43C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C2: L_43C2: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C4: L_43C4: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C6: L_43C6: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43C8: L_43C8: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CA: L_43CA: {
        // LD H,0x40
        GBRT_COUNT_NATIVE(267);
        ctx->h = 0x40;
        ctx->pc = 0x43CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CC: L_43CC: {
        // LD L,A
        GBRT_COUNT_NATIVE(267);
        ctx->l = ctx->a;
        ctx->pc = 0x43CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43CD: L_43CD: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_call(ctx, 0x41A8, 0x43D0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x43D0: L_43D0: {
        // LD HL,0x4190
        GBRT_COUNT_NATIVE(267);
        ctx->hl = 0x4190;
        ctx->pc = 0x43D3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D3: L_43D3: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD2, 16);
        ctx->pc = 0x43D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D6: L_43D6: {
        // ADD A,0x14
        GBRT_COUNT_NATIVE(267);
        gb_add8(ctx, 0x14);
        ctx->pc = 0x43D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D8: L_43D8: {
        // ADD A,L
        GBRT_COUNT_NATIVE(267);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x43D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43D9: L_43D9: {
        // LD L,A
        GBRT_COUNT_NATIVE(267);
        ctx->l = ctx->a;
        ctx->pc = 0x43DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DA: L_43DA: {
        // LD A,H
        GBRT_COUNT_NATIVE(267);
        ctx->a = ctx->h;
        ctx->pc = 0x43DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DB: L_43DB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(267);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x43DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DD: L_43DD: {
        // LD H,A
        GBRT_COUNT_NATIVE(267);
        ctx->h = ctx->a;
        ctx->pc = 0x43DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DE: L_43DE: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(267);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x43DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43DF: L_43DF: {
        // DEC A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x43E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E0: L_43E0: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E2: L_43E2: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E4: L_43E4: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E6: L_43E6: {
        // SLA A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x43E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43E8: L_43E8: {
        // LD H,0x40
        GBRT_COUNT_NATIVE(267);
        ctx->h = 0x40;
        ctx->pc = 0x43EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43EA: L_43EA: {
        // LD L,A
        GBRT_COUNT_NATIVE(267);
        ctx->l = ctx->a;
        ctx->pc = 0x43EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43EB: L_43EB: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_call(ctx, 0x41A8, 0x43EE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x43EE: L_43EE: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x43F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F0: L_43F0: {
        // AND 0x03
        GBRT_COUNT_NATIVE(267);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x43F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F2: L_43F2: {
        // RET NZ
        GBRT_COUNT_NATIVE(267);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x43F3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F3: L_43F3: {
        // LD A,(0xDCD2)
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD2, 16);
        ctx->pc = 0x43F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F6: L_43F6: {
        // INC A
        GBRT_COUNT_NATIVE(267);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x43F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F7: L_43F7: {
        // AND 0x03
        GBRT_COUNT_NATIVE(267);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x43F9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43F9: L_43F9: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(267);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x43FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x43FC: L_43FC: {
        // RET
        GBRT_COUNT_NATIVE(267);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_43e0(gb_context* ctx) { tile_pair_handler_2(ctx); }
void func_01_43ea(gb_context* ctx) { tile_pair_handler_2(ctx); }

// ---------------------------------------------------------------------------
// Region entry_motion_frame_handler: bank 0x01, 89 instruction(s) in 1 routine(s):
//   entry_motion_frame_handler   0x4564-0x4616  reconstructed
// ---------------------------------------------------------------------------
void func_01_4564(gb_context* ctx) { entry_motion_frame_handler(ctx); }
static void entry_motion_frame_handler(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4564: L_4564: {
        // LD A,(0xDFCC)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFCC, 16);
        ctx->pc = 0x4567;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4567: L_4567: {
        // AND A
        GBRT_COUNT_NATIVE(268);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4568;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4568: L_4568: {
        // JR NZ,33
        GBRT_COUNT_NATIVE(268);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x458B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x458B) == 0x01) goto L_458B;
            return;
        }
        gbrt_timed_jump(ctx, 0x456A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456A: L_456A: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x456D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456D: L_456D: {
        // LD H,A
        GBRT_COUNT_NATIVE(268);
        ctx->h = ctx->a;
        ctx->pc = 0x456E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x456E: L_456E: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x4571;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4571: L_4571: {
        // LD L,A
        GBRT_COUNT_NATIVE(268);
        ctx->l = ctx->a;
        ctx->pc = 0x4572;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4572: L_4572: {
        // LD DE,0x0280
        GBRT_COUNT_NATIVE(268);
        ctx->de = 0x0280;
        ctx->pc = 0x4575;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4575: L_4575: {
        // LD A,H
        GBRT_COUNT_NATIVE(268);
        ctx->a = ctx->h;
        ctx->pc = 0x4576;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4576: L_4576: {
        // CP D
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4577;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4577: L_4577: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(268);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x457B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x457B) == 0x01) goto L_457B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4579, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4579: L_4579: {
        // LD A,L
        GBRT_COUNT_NATIVE(268);
        ctx->a = ctx->l;
        ctx->pc = 0x457A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457A: L_457A: {
        // CP E
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x457B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457B: L_457B: {
        // JR C,64
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x45BD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x45BD) == 0x01) goto L_45BD;
            return;
        }
        gbrt_timed_jump(ctx, 0x457D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457D: L_457D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(268);
        ctx->a = 0x01;
        ctx->pc = 0x457F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x457F: L_457F: {
        // LD (0xDFCC),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDFCC, ctx->a, 16);
        ctx->pc = 0x4582;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4582: L_4582: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(268);
        ctx->a = 0x14;
        ctx->pc = 0x4584;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4584: L_4584: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x4587;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4587: L_4587: {
        // XOR A
        GBRT_COUNT_NATIVE(268);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4588;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4588: L_4588: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x458B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458B: L_458B: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x458E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x458E: L_458E: {
        // LD HL,0xDCE1
        GBRT_COUNT_NATIVE(268);
        ctx->hl = 0xDCE1;
        ctx->pc = 0x4591;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4591: L_4591: {
        // OR (HL)
        GBRT_COUNT_NATIVE(268);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_or8(ctx, v);
        ctx->pc = 0x4592;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4592: L_4592: {
        // JP Z,0x45A5
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45A5, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x45A5) == 0x01) goto L_45A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x4595, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4595: L_4595: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x4598;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4598: L_4598: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(268);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x459A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459A: L_459A: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x459D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x459D: L_459D: {
        // LD A,(0xDCE1)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x45A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A0: L_45A0: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(268);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x45A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A2: L_45A2: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x45A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A5: L_45A5: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x45A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A7: L_45A7: {
        // LD H,A
        GBRT_COUNT_NATIVE(268);
        ctx->h = ctx->a;
        ctx->pc = 0x45A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45A8: L_45A8: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x45AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AA: L_45AA: {
        // LD L,A
        GBRT_COUNT_NATIVE(268);
        ctx->l = ctx->a;
        ctx->pc = 0x45AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AB: L_45AB: {
        // LD A,H
        GBRT_COUNT_NATIVE(268);
        ctx->a = ctx->h;
        ctx->pc = 0x45AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AC: L_45AC: {
        // CP 0x02
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x45AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45AE: L_45AE: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(268);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45B3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x45B3) == 0x01) goto L_45B3;
            return;
        }
        gbrt_timed_jump(ctx, 0x45B0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B0: L_45B0: {
        // LD A,L
        GBRT_COUNT_NATIVE(268);
        ctx->a = ctx->l;
        ctx->pc = 0x45B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B1: L_45B1: {
        // CP 0x80
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x45B3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B3: L_45B3: {
        // JR NC,8
        GBRT_COUNT_NATIVE(268);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x45BD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x45BD) == 0x01) goto L_45BD;
            return;
        }
        gbrt_timed_jump(ctx, 0x45B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B5: L_45B5: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(268);
        ctx->a = 0x80;
        ctx->pc = 0x45B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B7: L_45B7: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x45B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45B9: L_45B9: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(268);
        ctx->a = 0x02;
        ctx->pc = 0x45BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45BB: L_45BB: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x45BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45BD: L_45BD: {
        // LD A,(0xDCE2)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x45C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C0: L_45C0: {
        // AND A
        GBRT_COUNT_NATIVE(268);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x45C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C1: L_45C1: {
        // JR Z,13
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45D0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x45D0) == 0x01) goto L_45D0;
            return;
        }
        gbrt_timed_jump(ctx, 0x45C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C3: L_45C3: {
        // INC A
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x45C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C4: L_45C4: {
        // LD (0xDCE2),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDCE2, ctx->a, 16);
        ctx->pc = 0x45C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C7: L_45C7: {
        // CP 0xF0
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0xF0);
        ctx->pc = 0x45C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45C9: L_45C9: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(268);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45D0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x45D0) == 0x01) goto L_45D0;
            return;
        }
        gbrt_timed_jump(ctx, 0x45CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CB: L_45CB: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(268);
        ctx->a = 0x0A;
        ctx->pc = 0x45CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45CD: L_45CD: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x45D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D0: L_45D0: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x45D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D2: L_45D2: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(268);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x45D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D4: L_45D4: {
        // RET NZ
        GBRT_COUNT_NATIVE(268);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x45D5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D5: L_45D5: {
        // LD A,(0xDFAF)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAF, 16);
        ctx->pc = 0x45D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D8: L_45D8: {
        // AND A
        GBRT_COUNT_NATIVE(268);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x45D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45D9: L_45D9: {
        // RET Z
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x45DA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DA: L_45DA: {
        // LD A,(0xDEF5)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF5, 16);
        ctx->pc = 0x45DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DD: L_45DD: {
        // CP 0x01
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x45DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45DF: L_45DF: {
        // JR Z,26
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x45FB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x45FB) == 0x01) goto L_45FB;
            return;
        }
        gbrt_timed_jump(ctx, 0x45E1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E1: L_45E1: {
        // CP 0x03
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x45E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E3: L_45E3: {
        // JR Z,36
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4609, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[268] && gb_rom_bank_of(ctx, 0x4609) == 0x01) goto L_4609;
            return;
        }
        gbrt_timed_jump(ctx, 0x45E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45E5: L_45E5: {
        // RST 08H
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_rst(ctx, 0x0008, 0x45E6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x45E9: L_45E9: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x45EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EB: L_45EB: {
        // CP 0x68
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0x68);
        ctx->pc = 0x45ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45ED: L_45ED: {
        // RET C
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x45EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45EE: L_45EE: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x45F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F0: L_45F0: {
        // SUB 0x01
        GBRT_COUNT_NATIVE(268);
        gb_sub8(ctx, 0x01);
        ctx->pc = 0x45F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F2: L_45F2: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x45F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F4: L_45F4: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x45F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F6: L_45F6: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(268);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x45F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45F8: L_45F8: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x45FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FA: L_45FA: {
        // RET
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x45FB: L_45FB: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x45FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FD: L_45FD: {
        // SWAP A
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x45FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x45FF: L_45FF: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(268);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4601;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4601: L_4601: {
        // CP 0x06
        GBRT_COUNT_NATIVE(268);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x4603;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4603: L_4603: {
        // RET C
        GBRT_COUNT_NATIVE(268);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4604, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4604: L_4604: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(268);
        ctx->a = 0x03;
        ctx->pc = 0x4606;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4606: L_4606: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x4609;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4609: L_4609: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x460B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460B: L_460B: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(268);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x460D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460D: L_460D: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x460F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x460F: L_460F: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(268);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4611;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4611: L_4611: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(268);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4613;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4613: L_4613: {
        // LD (0xFFF9),A
        GBRT_COUNT_NATIVE(268);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 16);
        ctx->pc = 0x4616;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4616: L_4616: {
        // RET
        GBRT_COUNT_NATIVE(268);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_457b(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_4588(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_458b(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_4598(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45a5(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45b3(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45bd(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45c9(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45d0(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45f0(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45f8(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_45fb(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_4609(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_4611(gb_context* ctx) { entry_motion_frame_handler(ctx); }
void func_01_4616(gb_context* ctx) { entry_motion_frame_handler(ctx); }

// ---------------------------------------------------------------------------
// Region hblank_vram_copy: bank 0x01, 73 instruction(s) in 1 routine(s):
//   hblank_vram_copy             0x41A8-0x41F8  exact
// ---------------------------------------------------------------------------
void func_01_41a8(gb_context* ctx) { hblank_vram_copy(ctx); }
static void hblank_vram_copy(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x41A8: L_41A8: {
        // PUSH BC
        GBRT_COUNT_NATIVE(269);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x41A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41A9: L_41A9: {
        // PUSH AF
        GBRT_COUNT_NATIVE(269);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x41AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AA: L_41AA: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(269);
        ctx->b = 0x03;
        ctx->pc = 0x41AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AC: L_41AC: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(269);
        ctx->c = 0x41;
        ctx->pc = 0x41AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AE: L_41AE: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x41AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41AF: L_41AF: {
        // AND B
        GBRT_COUNT_NATIVE(269);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x41B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B0: L_41B0: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(269);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41AE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[269] && gb_rom_bank_of(ctx, 0x41AE) == 0x01) goto L_41AE;
            return;
        }
        gbrt_timed_jump(ctx, 0x41B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B2: L_41B2: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x41B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B3: L_41B3: {
        // AND B
        GBRT_COUNT_NATIVE(269);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x41B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B4: L_41B4: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(269);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41B2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[269] && gb_rom_bank_of(ctx, 0x41B2) == 0x01) goto L_41B2;
            return;
        }
        gbrt_timed_jump(ctx, 0x41B6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B6: L_41B6: {
        // POP AF
        GBRT_COUNT_NATIVE(269);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x41B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B7: L_41B7: {
        // POP BC
        GBRT_COUNT_NATIVE(269);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x41B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B8: L_41B8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41B9: L_41B9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BA: L_41BA: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BB: L_41BB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BC: L_41BC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BD: L_41BD: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BE: L_41BE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41BF: L_41BF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C0: L_41C0: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C1: L_41C1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C2: L_41C2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C3: L_41C3: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C4: L_41C4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C5: L_41C5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C6: L_41C6: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C7: L_41C7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C8: L_41C8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41C9: L_41C9: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CA: L_41CA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CB: L_41CB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CC: L_41CC: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CD: L_41CD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CE: L_41CE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41CF: L_41CF: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D0: L_41D0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D1: L_41D1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D2: L_41D2: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D3: L_41D3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D4: L_41D4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D5: L_41D5: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D6: L_41D6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D7: L_41D7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D8: L_41D8: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41D9: L_41D9: {
        // PUSH BC
        GBRT_COUNT_NATIVE(269);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x41DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DA: L_41DA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(269);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x41DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DB: L_41DB: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(269);
        ctx->b = 0x03;
        ctx->pc = 0x41DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DD: L_41DD: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(269);
        ctx->c = 0x41;
        ctx->pc = 0x41DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41DF: L_41DF: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x41E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E0: L_41E0: {
        // AND B
        GBRT_COUNT_NATIVE(269);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x41E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E1: L_41E1: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(269);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41DF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[269] && gb_rom_bank_of(ctx, 0x41DF) == 0x01) goto L_41DF;
            return;
        }
        gbrt_timed_jump(ctx, 0x41E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E3: L_41E3: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x41E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E4: L_41E4: {
        // AND B
        GBRT_COUNT_NATIVE(269);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x41E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E5: L_41E5: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(269);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x41E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[269] && gb_rom_bank_of(ctx, 0x41E3) == 0x01) goto L_41E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x41E7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E7: L_41E7: {
        // POP AF
        GBRT_COUNT_NATIVE(269);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x41E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E8: L_41E8: {
        // POP BC
        GBRT_COUNT_NATIVE(269);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x41E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41E9: L_41E9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EA: L_41EA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EB: L_41EB: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EC: L_41EC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41ED: L_41ED: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EE: L_41EE: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41EF: L_41EF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F0: L_41F0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F1: L_41F1: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F2: L_41F2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F3: L_41F3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F4: L_41F4: {
        // INC C
        GBRT_COUNT_NATIVE(269);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x41F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F5: L_41F5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(269);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x41F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F6: L_41F6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(269);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x41F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F7: L_41F7: {
        // INC BC
        GBRT_COUNT_NATIVE(269);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x41F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x41F8: L_41F8: {
        // RET
        GBRT_COUNT_NATIVE(269);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_41ae(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41af(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41b2(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41ce(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41df(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41e0(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41e3(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41e8(gb_context* ctx) { hblank_vram_copy(ctx); }
void func_01_41f0(gb_context* ctx) { hblank_vram_copy(ctx); }

// ---------------------------------------------------------------------------
// Region hblank_copy_tail: bank 0x01, 103 instruction(s) in 1 routine(s):
//   hblank_copy_tail             0x4228-0x4299  exact
// ---------------------------------------------------------------------------
void func_01_4228(gb_context* ctx) { hblank_copy_tail(ctx); }
static void hblank_copy_tail(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4228: L_4228: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(270);
        ctx->c = 0x41;
        ctx->pc = 0x422A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422A: L_422A: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x422B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422B: L_422B: {
        // AND B
        GBRT_COUNT_NATIVE(270);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x422C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422C: L_422C: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(270);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x422A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[270] && gb_rom_bank_of(ctx, 0x422A) == 0x01) goto L_422A;
            return;
        }
        gbrt_timed_jump(ctx, 0x422E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422E: L_422E: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x422F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x422F: L_422F: {
        // AND B
        GBRT_COUNT_NATIVE(270);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4230;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4230: L_4230: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(270);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x422E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[270] && gb_rom_bank_of(ctx, 0x422E) == 0x01) goto L_422E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4232, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4232: L_4232: {
        // POP AF
        GBRT_COUNT_NATIVE(270);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4233;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4233: L_4233: {
        // POP BC
        GBRT_COUNT_NATIVE(270);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4234;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4234: L_4234: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4235;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4235: L_4235: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4236;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4236: L_4236: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4237;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4237: L_4237: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4238;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4238: L_4238: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4239;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4239: L_4239: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x423A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423A: L_423A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x423B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423B: L_423B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x423C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423C: L_423C: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x423D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423D: L_423D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x423E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423E: L_423E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x423F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x423F: L_423F: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4240;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4240: L_4240: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4241;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4241: L_4241: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4242: L_4242: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4243;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4243: L_4243: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4244;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4244: L_4244: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4245;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4245: L_4245: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4246;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4246: L_4246: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4247;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4247: L_4247: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4248: L_4248: {
        // INC BC
        GBRT_COUNT_NATIVE(270);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4249;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4249: L_4249: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x424A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424A: L_424A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x424B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424B: L_424B: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x424C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424C: L_424C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x424D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424D: L_424D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x424E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424E: L_424E: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x424F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x424F: L_424F: {
        // PUSH BC
        GBRT_COUNT_NATIVE(270);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4250;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4250: L_4250: {
        // PUSH AF
        GBRT_COUNT_NATIVE(270);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4251;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4251: L_4251: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(270);
        ctx->b = 0x03;
        ctx->pc = 0x4253;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4253: L_4253: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(270);
        ctx->c = 0x41;
        ctx->pc = 0x4255;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4255: L_4255: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4256: L_4256: {
        // AND B
        GBRT_COUNT_NATIVE(270);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4257;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4257: L_4257: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(270);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4255, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[270] && gb_rom_bank_of(ctx, 0x4255) == 0x01) goto L_4255;
            return;
        }
        gbrt_timed_jump(ctx, 0x4259, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4259: L_4259: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x425A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425A: L_425A: {
        // AND B
        GBRT_COUNT_NATIVE(270);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x425B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425B: L_425B: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(270);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4259, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[270] && gb_rom_bank_of(ctx, 0x4259) == 0x01) goto L_4259;
            return;
        }
        gbrt_timed_jump(ctx, 0x425D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425D: L_425D: {
        // POP AF
        GBRT_COUNT_NATIVE(270);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x425E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425E: L_425E: {
        // POP BC
        GBRT_COUNT_NATIVE(270);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x425F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x425F: L_425F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4260;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4260: L_4260: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4261;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4261: L_4261: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4262;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4262: L_4262: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4263;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4263: L_4263: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4264;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4264: L_4264: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4265;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4265: L_4265: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4266;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4266: L_4266: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4267;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4267: L_4267: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4268;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4268: L_4268: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4269;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4269: L_4269: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x426A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426A: L_426A: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x426B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426B: L_426B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x426C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426C: L_426C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x426D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426D: L_426D: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x426E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426E: L_426E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x426F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x426F: L_426F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4270;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4270: L_4270: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4271;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4271: L_4271: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4272;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4272: L_4272: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4273;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4273: L_4273: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4274;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4274: L_4274: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4275;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4275: L_4275: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4276: L_4276: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4277;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4277: L_4277: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4278;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4278: L_4278: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4279;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4279: L_4279: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x427A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427A: L_427A: {
        // PUSH BC
        GBRT_COUNT_NATIVE(270);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x427B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427B: L_427B: {
        // PUSH AF
        GBRT_COUNT_NATIVE(270);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x427C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427C: L_427C: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(270);
        ctx->b = 0x03;
        ctx->pc = 0x427E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x427E: L_427E: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(270);
        ctx->c = 0x41;
        ctx->pc = 0x4280;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4280: L_4280: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4281: L_4281: {
        // AND B
        GBRT_COUNT_NATIVE(270);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4282;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4282: L_4282: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(270);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4280, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[270] && gb_rom_bank_of(ctx, 0x4280) == 0x01) goto L_4280;
            return;
        }
        gbrt_timed_jump(ctx, 0x4284, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4284: L_4284: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4285;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4285: L_4285: {
        // AND B
        GBRT_COUNT_NATIVE(270);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4286;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4286: L_4286: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(270);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4284, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[270] && gb_rom_bank_of(ctx, 0x4284) == 0x01) goto L_4284;
            return;
        }
        gbrt_timed_jump(ctx, 0x4288, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4288: L_4288: {
        // POP AF
        GBRT_COUNT_NATIVE(270);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4289;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4289: L_4289: {
        // POP BC
        GBRT_COUNT_NATIVE(270);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x428A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428A: L_428A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x428B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428B: L_428B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x428C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428C: L_428C: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x428D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428D: L_428D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x428E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428E: L_428E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x428F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x428F: L_428F: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4290;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4290: L_4290: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4291;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4291: L_4291: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4292;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4292: L_4292: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4293;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4293: L_4293: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4294;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4294: L_4294: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4295;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4295: L_4295: {
        // INC C
        GBRT_COUNT_NATIVE(270);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4296;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4296: L_4296: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(270);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4297;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4297: L_4297: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(270);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4298;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4298: L_4298: {
        // INC BC
        GBRT_COUNT_NATIVE(270);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4299;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4299: L_4299: {
        // RET
        GBRT_COUNT_NATIVE(270);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_422a(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_422e(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_4250(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_4255(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_4259(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_4260(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_4280(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_4284(gb_context* ctx) { hblank_copy_tail(ctx); }
void func_01_4290(gb_context* ctx) { hblank_copy_tail(ctx); }

// ---------------------------------------------------------------------------
// Region scene_entry_setup_a: bank 0x01, 82 instruction(s) in 1 routine(s):
//   scene_entry_setup_a          0x4618-0x46D9  reconstructed
// ---------------------------------------------------------------------------
void func_01_4618(gb_context* ctx) { scene_entry_setup_a(ctx); }
static void scene_entry_setup_a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4618: L_4618: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x461B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461B: L_461B: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x461D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461D: L_461D: {
        // LD A,0x18
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x18;
        ctx->pc = 0x461F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x461F: L_461F: {
        // CALL 0x1BCA
        GBRT_COUNT_NATIVE(271);
        gbrt_timed_call(ctx, 0x1BCA, 0x4622);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[176] && gb_rom_bank_of(ctx, 0x1BCA) == 0x00) return func_1bca(ctx);
        return;
    }
    case 0x4622: L_4622: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(271);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4623;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4623: L_4623: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x4626;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4626: L_4626: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x01;
        ctx->pc = 0x4628;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4628: L_4628: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x462A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462A: L_462A: {
        // LD A,0x18
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x18;
        ctx->pc = 0x462C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x462C: L_462C: {
        // CALL 0x1BCA
        GBRT_COUNT_NATIVE(271);
        gbrt_timed_call(ctx, 0x1BCA, 0x462F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[176] && gb_rom_bank_of(ctx, 0x1BCA) == 0x00) return func_1bca(ctx);
        return;
    }
    case 0x462F: L_462F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(271);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4630;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4630: L_4630: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x4633;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4633: L_4633: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x02;
        ctx->pc = 0x4635;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4635: L_4635: {
        // LDH (0xFFBB),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xFFBB, ctx->a, 12);
        ctx->pc = 0x4637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4637: L_4637: {
        // LD A,0x18
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x18;
        ctx->pc = 0x4639;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4639: L_4639: {
        // CALL 0x1BCA
        GBRT_COUNT_NATIVE(271);
        gbrt_timed_call(ctx, 0x1BCA, 0x463C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[176] && gb_rom_bank_of(ctx, 0x1BCA) == 0x00) return func_1bca(ctx);
        return;
    }
    case 0x463C: L_463C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(271);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x463D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x463D: L_463D: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x4640;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4640: L_4640: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x01;
        ctx->pc = 0x4642;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4642: L_4642: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x4645;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4645: L_4645: {
        // LD A,(0xDF62)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF62, 16);
        ctx->pc = 0x4648;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4648: L_4648: {
        // CP 0x05
        GBRT_COUNT_NATIVE(271);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x464A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464A: L_464A: {
        // JR Z,31
        GBRT_COUNT_NATIVE(271);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x466B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[271] && gb_rom_bank_of(ctx, 0x466B) == 0x01) goto L_466B;
            return;
        }
        gbrt_timed_jump(ctx, 0x464C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464C: L_464C: {
        // LD A,(0xDFB1)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB1, 16);
        ctx->pc = 0x464F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x464F: L_464F: {
        // LD H,A
        GBRT_COUNT_NATIVE(271);
        ctx->h = ctx->a;
        ctx->pc = 0x4650;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4650: L_4650: {
        // LD A,(0xDFB0)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB0, 16);
        ctx->pc = 0x4653;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4653: L_4653: {
        // LD L,A
        GBRT_COUNT_NATIVE(271);
        ctx->l = ctx->a;
        ctx->pc = 0x4654;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4654: L_4654: {
        // LD A,(0xDFB3)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB3, 16);
        ctx->pc = 0x4657;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4657: L_4657: {
        // LD D,A
        GBRT_COUNT_NATIVE(271);
        ctx->d = ctx->a;
        ctx->pc = 0x4658;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4658: L_4658: {
        // LD A,(0xDFB2)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB2, 16);
        ctx->pc = 0x465B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465B: L_465B: {
        // LD E,A
        GBRT_COUNT_NATIVE(271);
        ctx->e = ctx->a;
        ctx->pc = 0x465C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x465C: L_465C: {
        // RST 08H
        GBRT_COUNT_NATIVE(271);
        gbrt_timed_rst(ctx, 0x0008, 0x465D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4666: L_4666: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x02;
        ctx->pc = 0x4668;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4668: L_4668: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x466B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466B: L_466B: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x466D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466D: L_466D: {
        // ADD A,0x38
        GBRT_COUNT_NATIVE(271);
        gb_add8(ctx, 0x38);
        ctx->pc = 0x466F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466F: L_466F: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x4671;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4671: L_4671: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4673;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4673: L_4673: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(271);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4675;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4675: L_4675: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x4677;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4677: L_4677: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4679;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4679: L_4679: {
        // ADD A,0xF0
        GBRT_COUNT_NATIVE(271);
        gb_add8(ctx, 0xF0);
        ctx->pc = 0x467B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467B: L_467B: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x467D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467D: L_467D: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x467F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467F: L_467F: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(271);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4681;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4681: L_4681: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x4683;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4683: L_4683: {
        // LD HL,0x0B0A
        GBRT_COUNT_NATIVE(271);
        ctx->hl = 0x0B0A;
        ctx->pc = 0x4686;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4686: L_4686: {
        // RST 08H
        GBRT_COUNT_NATIVE(271);
        gbrt_timed_rst(ctx, 0x0008, 0x4687);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x468A: L_468A: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x468C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468C: L_468C: {
        // ADD A,0x38
        GBRT_COUNT_NATIVE(271);
        gb_add8(ctx, 0x38);
        ctx->pc = 0x468E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468E: L_468E: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD5, ctx->a, 16);
        ctx->pc = 0x4691;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4691: L_4691: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x4694;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4694: L_4694: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4696;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4696: L_4696: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(271);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4698;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4698: L_4698: {
        // LD (0xDCD6),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD6, ctx->a, 16);
        ctx->pc = 0x469B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469B: L_469B: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x469E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469E: L_469E: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x46A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A0: L_46A0: {
        // ADD A,0xF0
        GBRT_COUNT_NATIVE(271);
        gb_add8(ctx, 0xF0);
        ctx->pc = 0x46A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A2: L_46A2: {
        // LD (0xDCD7),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD7, ctx->a, 16);
        ctx->pc = 0x46A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A5: L_46A5: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x46A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A8: L_46A8: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(271);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x46AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AA: L_46AA: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(271);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x46AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AC: L_46AC: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x46AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AF: L_46AF: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x46B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B2: L_46B2: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x03;
        ctx->pc = 0x46B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B4: L_46B4: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x46B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B7: L_46B7: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x00;
        ctx->pc = 0x46B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B9: L_46B9: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x46BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46BC: L_46BC: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0xFF;
        ctx->pc = 0x46BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46BE: L_46BE: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x46C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C1: L_46C1: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x46C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C4: L_46C4: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x00;
        ctx->pc = 0x46C6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C6: L_46C6: {
        // LD (0xDCE2),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDCE2, ctx->a, 16);
        ctx->pc = 0x46C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C9: L_46C9: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(271);
        gbrt_timed_call(ctx, 0x454B, 0x46CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[286] && gb_rom_bank_of(ctx, 0x454B) == 0x01) return func_01_454b(ctx);
        return;
    }
    case 0x46CC: L_46CC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x01;
        ctx->pc = 0x46CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CE: L_46CE: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x46D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D1: L_46D1: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(271);
        ctx->a = 0x00;
        ctx->pc = 0x46D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D3: L_46D3: {
        // LD (0xDEF3),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDEF3, ctx->a, 16);
        ctx->pc = 0x46D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D6: L_46D6: {
        // LD (0xDEF4),A
        GBRT_COUNT_NATIVE(271);
        gb_timed_fast_write8(ctx, 0xDEF4, ctx->a, 16);
        ctx->pc = 0x46D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D9: L_46D9: {
        // RET
        GBRT_COUNT_NATIVE(271);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4628(gb_context* ctx) { scene_entry_setup_a(ctx); }
void func_01_462a(gb_context* ctx) { scene_entry_setup_a(ctx); }
void func_01_464f(gb_context* ctx) { scene_entry_setup_a(ctx); }
void func_01_466b(gb_context* ctx) { scene_entry_setup_a(ctx); }
void func_01_4679(gb_context* ctx) { scene_entry_setup_a(ctx); }

// ---------------------------------------------------------------------------
// Region sequence_scene_setup: bank 0x01, 14 instruction(s) in 1 routine(s):
//   sequence_scene_setup         0x483C-0x485D  reconstructed
// ---------------------------------------------------------------------------
void func_01_483c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x483C: L_483C: {
        // CALL 0x2C8D
        GBRT_COUNT_NATIVE(272);
        gbrt_timed_call(ctx, 0x2C8D, 0x483F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[88] && gb_rom_bank_of(ctx, 0x2C8D) == 0x00) return func_2c8d(ctx);
        return;
    }
    case 0x483F: L_483F: {
        // XOR A
        GBRT_COUNT_NATIVE(272);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4840;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4840: L_4840: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(272);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x4843;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4843: L_4843: {
        // LD A,0x27
        GBRT_COUNT_NATIVE(272);
        ctx->a = 0x27;
        ctx->pc = 0x4845;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4845: L_4845: {
        // LD (0xDFBC),A
        GBRT_COUNT_NATIVE(272);
        gb_timed_fast_write8(ctx, 0xDFBC, ctx->a, 16);
        ctx->pc = 0x4848;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4848: L_4848: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(272);
        ctx->a = 0x01;
        ctx->pc = 0x484A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x484A: L_484A: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(272);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x484D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x484D: L_484D: {
        // LD HL,0x2D72
        GBRT_COUNT_NATIVE(272);
        ctx->hl = 0x2D72;
        ctx->pc = 0x4850;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4850: L_4850: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(272);
        gbrt_timed_call(ctx, 0x2D56, 0x4853);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4853: L_4853: {
        // LD A,0x73
        GBRT_COUNT_NATIVE(272);
        ctx->a = 0x73;
        ctx->pc = 0x4855;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4855: L_4855: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(272);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4857;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4857: L_4857: {
        // LD HL,0x1331
        GBRT_COUNT_NATIVE(272);
        ctx->hl = 0x1331;
        ctx->pc = 0x485A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x485A: L_485A: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(272);
        gbrt_timed_call(ctx, 0x0B1F, 0x485D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x485D: L_485D: {
        // RET
        GBRT_COUNT_NATIVE(272);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region player_position_check: bank 0x01, 139 instruction(s) in 5 routine(s):
//   level_work_reset             0x4929-0x495A  reconstructed
//   scene_entry_setup_b          0x4965-0x49AE  reconstructed
//   scene_entry_setup_b_tail     0x49B3-0x49E2  reconstructed
//   clear_level_flags            0x49E3-0x49F1  reconstructed
//   player_position_check        0x48CB-0x4928  reconstructed
// ---------------------------------------------------------------------------
void func_01_48cb(gb_context* ctx) { player_position_check(ctx); }
static void player_position_check(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x48CB: L_48CB: {
        // RST 08H
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_rst(ctx, 0x0008, 0x48CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x48CF: L_48CF: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(277);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x48D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D1: L_48D1: {
        // LD H,A
        GBRT_COUNT_NATIVE(277);
        ctx->h = ctx->a;
        ctx->pc = 0x48D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D2: L_48D2: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(277);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x48D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D4: L_48D4: {
        // LD L,A
        GBRT_COUNT_NATIVE(277);
        ctx->l = ctx->a;
        ctx->pc = 0x48D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D5: L_48D5: {
        // LD DE,0x0C20
        GBRT_COUNT_NATIVE(277);
        ctx->de = 0x0C20;
        ctx->pc = 0x48D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D8: L_48D8: {
        // LD A,H
        GBRT_COUNT_NATIVE(277);
        ctx->a = ctx->h;
        ctx->pc = 0x48D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48D9: L_48D9: {
        // CP D
        GBRT_COUNT_NATIVE(277);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x48DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DA: L_48DA: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(277);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48DE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[277] && gb_rom_bank_of(ctx, 0x48DE) == 0x01) goto L_48DE;
            return;
        }
        gbrt_timed_jump(ctx, 0x48DC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DC: L_48DC: {
        // LD A,L
        GBRT_COUNT_NATIVE(277);
        ctx->a = ctx->l;
        ctx->pc = 0x48DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DD: L_48DD: {
        // CP E
        GBRT_COUNT_NATIVE(277);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x48DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DE: L_48DE: {
        // RET C
        GBRT_COUNT_NATIVE(277);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48DF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48DF: L_48DF: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(277);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x48E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E1: L_48E1: {
        // AND A
        GBRT_COUNT_NATIVE(277);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E2: L_48E2: {
        // RET NZ
        GBRT_COUNT_NATIVE(277);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E3: L_48E3: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(277);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x48E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E5: L_48E5: {
        // CP 0x71
        GBRT_COUNT_NATIVE(277);
        gb_cp8(ctx, 0x71);
        ctx->pc = 0x48E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E7: L_48E7: {
        // RET NC
        GBRT_COUNT_NATIVE(277);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x48E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48E8: L_48E8: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(277);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x48EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48EB: L_48EB: {
        // CP 0x00
        GBRT_COUNT_NATIVE(277);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x48ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48ED: L_48ED: {
        // JP Z,0x48F8
        GBRT_COUNT_NATIVE(277);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48F8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[277] && gb_rom_bank_of(ctx, 0x48F8) == 0x01) goto L_48F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x48F0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F0: L_48F0: {
        // CP 0x01
        GBRT_COUNT_NATIVE(277);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x48F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F2: L_48F2: {
        // JP Z,0x4904
        GBRT_COUNT_NATIVE(277);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4904, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[277] && gb_rom_bank_of(ctx, 0x4904) == 0x01) goto L_4904;
            return;
        }
        gbrt_timed_jump(ctx, 0x48F5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F5: L_48F5: {
        // JP 0x491E
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_jump(ctx, 0x491E, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[277] && gb_rom_bank_of(ctx, 0x491E) == 0x01) goto L_491E;
        return;
    }
    case 0x48F8: L_48F8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(277);
        ctx->a = 0x01;
        ctx->pc = 0x48FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FA: L_48FA: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(277);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x48FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FD: L_48FD: {
        // LD HL,0x2E12
        GBRT_COUNT_NATIVE(277);
        ctx->hl = 0x2E12;
        ctx->pc = 0x4900;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4900: L_4900: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_call(ctx, 0x2D56, 0x4903);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4903: L_4903: {
        // RET
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4904: L_4904: {
        // LD DE,0x0C64
        GBRT_COUNT_NATIVE(277);
        ctx->de = 0x0C64;
        ctx->pc = 0x4907;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4907: L_4907: {
        // LD A,H
        GBRT_COUNT_NATIVE(277);
        ctx->a = ctx->h;
        ctx->pc = 0x4908;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4908: L_4908: {
        // CP D
        GBRT_COUNT_NATIVE(277);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4909;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4909: L_4909: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(277);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x490D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[277] && gb_rom_bank_of(ctx, 0x490D) == 0x01) goto L_490D;
            return;
        }
        gbrt_timed_jump(ctx, 0x490B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490B: L_490B: {
        // LD A,L
        GBRT_COUNT_NATIVE(277);
        ctx->a = ctx->l;
        ctx->pc = 0x490C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490C: L_490C: {
        // CP E
        GBRT_COUNT_NATIVE(277);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x490D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490D: L_490D: {
        // JP C,0x491E
        GBRT_COUNT_NATIVE(277);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x491E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[277] && gb_rom_bank_of(ctx, 0x491E) == 0x01) goto L_491E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4910, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4910: L_4910: {
        // LD HL,0x2E46
        GBRT_COUNT_NATIVE(277);
        ctx->hl = 0x2E46;
        ctx->pc = 0x4913;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4913: L_4913: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_call(ctx, 0x2D56, 0x4916);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4916: L_4916: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(277);
        ctx->a = 0x02;
        ctx->pc = 0x4918;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4918: L_4918: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(277);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x491B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491B: L_491B: {
        // JP 0x491E
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_jump(ctx, 0x491E, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[277] && gb_rom_bank_of(ctx, 0x491E) == 0x01) goto L_491E;
        return;
    }
    case 0x491E: L_491E: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(277);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x4920;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4920: L_4920: {
        // AND A
        GBRT_COUNT_NATIVE(277);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4921;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4921: L_4921: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(277);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4928, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[277] && gb_rom_bank_of(ctx, 0x4928) == 0x01) goto L_4928;
            return;
        }
        gbrt_timed_jump(ctx, 0x4923, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4923: L_4923: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(277);
        ctx->a = 0x01;
        ctx->pc = 0x4925;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4925: L_4925: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(277);
        gb_timed_fast_write8(ctx, 0xDF5B, ctx->a, 16);
        ctx->pc = 0x4928;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4928: L_4928: {
        // RET
        GBRT_COUNT_NATIVE(277);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4929: L_4929: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(273);
        ctx->a = 0x01;
        ctx->pc = 0x492B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492B: L_492B: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x492E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492E: L_492E: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(273);
        gbrt_timed_call(ctx, 0x454B, 0x4931);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[286] && gb_rom_bank_of(ctx, 0x454B) == 0x01) return func_01_454b(ctx);
        return;
    }
    case 0x4931: L_4931: {
        // LD A,0x0A
        GBRT_COUNT_NATIVE(273);
        ctx->a = 0x0A;
        ctx->pc = 0x4933;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4933: L_4933: {
        // LD (0xDF8A),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDF8A, ctx->a, 16);
        ctx->pc = 0x4936;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4936: L_4936: {
        // LD (0xC483),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xC483, ctx->a, 16);
        ctx->pc = 0x4939;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4939: L_4939: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(273);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x493B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493B: L_493B: {
        // LD (0xDFC4),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDFC4, ctx->a, 16);
        ctx->pc = 0x493E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493E: L_493E: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(273);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4940;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4940: L_4940: {
        // LD (0xDFC5),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDFC5, ctx->a, 16);
        ctx->pc = 0x4943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4943: L_4943: {
        // XOR A
        GBRT_COUNT_NATIVE(273);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4944;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4944: L_4944: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x4947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4947: L_4947: {
        // XOR A
        GBRT_COUNT_NATIVE(273);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4948: L_4948: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x494B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494B: L_494B: {
        // XOR A
        GBRT_COUNT_NATIVE(273);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x494C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494C: L_494C: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x494F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494F: L_494F: {
        // XOR A
        GBRT_COUNT_NATIVE(273);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4950;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4950: L_4950: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x4953;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4953: L_4953: {
        // XOR A
        GBRT_COUNT_NATIVE(273);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4954;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4954: L_4954: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x4957;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4957: L_4957: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(273);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x495A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x495A: L_495A: {
        // RET
        GBRT_COUNT_NATIVE(273);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4965: L_4965: {
        // CALL 0x03B6
        GBRT_COUNT_NATIVE(274);
        gbrt_timed_call(ctx, 0x03B6, 0x4968);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[54] && gb_rom_bank_of(ctx, 0x03B6) == 0x00) return func_03b6(ctx);
        return;
    }
    case 0x4968: L_4968: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(274);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x496A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496A: L_496A: {
        // CP 0x10
        GBRT_COUNT_NATIVE(274);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x496C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496C: L_496C: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(274);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4971, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[274] && gb_rom_bank_of(ctx, 0x4971) == 0x01) goto L_4971;
            return;
        }
        gbrt_timed_jump(ctx, 0x496E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496E: L_496E: {
        // CALL 0x2C8D
        GBRT_COUNT_NATIVE(274);
        gbrt_timed_call(ctx, 0x2C8D, 0x4971);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[88] && gb_rom_bank_of(ctx, 0x2C8D) == 0x00) return func_2c8d(ctx);
        return;
    }
    case 0x4971: L_4971: {
        // XOR A
        GBRT_COUNT_NATIVE(274);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4972;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4972: L_4972: {
        // LD (0xDEE9),A
        GBRT_COUNT_NATIVE(274);
        gb_timed_fast_write8(ctx, 0xDEE9, ctx->a, 16);
        ctx->pc = 0x4975;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4975: L_4975: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(274);
        ctx->a = 0x01;
        ctx->pc = 0x4977;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4977: L_4977: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(274);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x497A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x497A: L_497A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(274);
        ctx->a = 0x01;
        ctx->pc = 0x497C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x497C: L_497C: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(274);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x497F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x497F: L_497F: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(274);
        gbrt_timed_call(ctx, 0x454B, 0x4982);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[286] && gb_rom_bank_of(ctx, 0x454B) == 0x01) return func_01_454b(ctx);
        return;
    }
    case 0x4982: L_4982: {
        // LD A,(0xDF62)
        GBRT_COUNT_NATIVE(274);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF62, 16);
        ctx->pc = 0x4985;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4985: L_4985: {
        // CP 0x0D
        GBRT_COUNT_NATIVE(274);
        gb_cp8(ctx, 0x0D);
        ctx->pc = 0x4987;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4987: L_4987: {
        // JP Z,0x49E3
        GBRT_COUNT_NATIVE(274);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49E3, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[276] && gb_rom_bank_of(ctx, 0x49E3) == 0x01) goto L_49E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x498A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498A: L_498A: {
        // LD A,(0xDFB1)
        GBRT_COUNT_NATIVE(274);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB1, 16);
        ctx->pc = 0x498D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498D: L_498D: {
        // LD H,A
        GBRT_COUNT_NATIVE(274);
        ctx->h = ctx->a;
        ctx->pc = 0x498E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x498E: L_498E: {
        // LD A,(0xDFB0)
        GBRT_COUNT_NATIVE(274);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB0, 16);
        ctx->pc = 0x4991;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4991: L_4991: {
        // LD L,A
        GBRT_COUNT_NATIVE(274);
        ctx->l = ctx->a;
        ctx->pc = 0x4992;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4992: L_4992: {
        // LD A,(0xDFB3)
        GBRT_COUNT_NATIVE(274);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB3, 16);
        ctx->pc = 0x4995;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4995: L_4995: {
        // LD D,A
        GBRT_COUNT_NATIVE(274);
        ctx->d = ctx->a;
        ctx->pc = 0x4996;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4996: L_4996: {
        // LD A,(0xDFB2)
        GBRT_COUNT_NATIVE(274);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB2, 16);
        ctx->pc = 0x4999;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4999: L_4999: {
        // LD E,A
        GBRT_COUNT_NATIVE(274);
        ctx->e = ctx->a;
        ctx->pc = 0x499A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499A: L_499A: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(274);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x499C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499C: L_499C: {
        // CP 0x10
        GBRT_COUNT_NATIVE(274);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x499E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x499E: L_499E: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(274);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49A6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[274] && gb_rom_bank_of(ctx, 0x49A6) == 0x01) goto L_49A6;
            return;
        }
        gbrt_timed_jump(ctx, 0x49A0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A0: L_49A0: {
        // LD HL,0x0078
        GBRT_COUNT_NATIVE(274);
        ctx->hl = 0x0078;
        ctx->pc = 0x49A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A3: L_49A3: {
        // LD DE,0x0068
        GBRT_COUNT_NATIVE(274);
        ctx->de = 0x0068;
        ctx->pc = 0x49A6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49A6: L_49A6: {
        // RST 08H
        GBRT_COUNT_NATIVE(274);
        gbrt_timed_rst(ctx, 0x0008, 0x49A7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x49B3: L_49B3: {
        // LD HL,0x2E81
        GBRT_COUNT_NATIVE(275);
        ctx->hl = 0x2E81;
        ctx->pc = 0x49B6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B6: L_49B6: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_call(ctx, 0x2D56, 0x49B9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x49B9: L_49B9: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(275);
        ctx->a = 0x02;
        ctx->pc = 0x49BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BB: L_49BB: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(275);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x49BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BE: L_49BE: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(275);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x49C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C0: L_49C0: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(275);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x49C2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C2: L_49C2: {
        // RET NZ
        GBRT_COUNT_NATIVE(275);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x49C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C3: L_49C3: {
        // LD BC,0xDCCF
        GBRT_COUNT_NATIVE(275);
        ctx->bc = 0xDCCF;
        ctx->pc = 0x49C6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C6: L_49C6: {
        // LD HL,0x495B
        GBRT_COUNT_NATIVE(275);
        ctx->hl = 0x495B;
        ctx->pc = 0x49C9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C9: L_49C9: {
        // LD DE,0x0005
        GBRT_COUNT_NATIVE(275);
        ctx->de = 0x0005;
        ctx->pc = 0x49CC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CC: L_49CC: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x49CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CD: L_49CD: {
        // AND A
        GBRT_COUNT_NATIVE(275);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x49CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CE: L_49CE: {
        // JR Z,10
        GBRT_COUNT_NATIVE(275);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49DA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x49DA) == 0x01) goto L_49DA;
            return;
        }
        gbrt_timed_jump(ctx, 0x49D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D0: L_49D0: {
        // PUSH HL
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x49D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D1: L_49D1: {
        // PUSH BC
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x49D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D2: L_49D2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(275);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x49D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D3: L_49D3: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(275);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x49D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D4: L_49D4: {
        // LD C,A
        GBRT_COUNT_NATIVE(275);
        ctx->c = ctx->a;
        ctx->pc = 0x49D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D5: L_49D5: {
        // CALL 0x1AC6
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_call(ctx, 0x1AC6, 0x49D8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AC6) == 0x00) return func_1ac6(ctx);
        return;
    }
    case 0x49D8: L_49D8: {
        // POP BC
        GBRT_COUNT_NATIVE(275);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x49D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D9: L_49D9: {
        // POP HL
        GBRT_COUNT_NATIVE(275);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x49DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DA: L_49DA: {
        // INC BC
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x49DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DB: L_49DB: {
        // INC HL
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x49DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DC: L_49DC: {
        // INC HL
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x49DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DD: L_49DD: {
        // DEC DE
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x49DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DE: L_49DE: {
        // LD A,D
        GBRT_COUNT_NATIVE(275);
        ctx->a = ctx->d;
        ctx->pc = 0x49DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DF: L_49DF: {
        // OR E
        GBRT_COUNT_NATIVE(275);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x49E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E0: L_49E0: {
        // JR NZ,-22
        GBRT_COUNT_NATIVE(275);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[275] && gb_rom_bank_of(ctx, 0x49CC) == 0x01) goto L_49CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x49E2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E2: L_49E2: {
        // RET
        GBRT_COUNT_NATIVE(275);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x49E3: L_49E3: {
        // LD BC,0xDCCF
        GBRT_COUNT_NATIVE(276);
        ctx->bc = 0xDCCF;
        ctx->pc = 0x49E6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E6: L_49E6: {
        // LD DE,0x0005
        GBRT_COUNT_NATIVE(276);
        ctx->de = 0x0005;
        ctx->pc = 0x49E9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E9: L_49E9: {
        // XOR A
        GBRT_COUNT_NATIVE(276);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x49EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EA: L_49EA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(276);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x49EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EB: L_49EB: {
        // INC BC
        GBRT_COUNT_NATIVE(276);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x49EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EC: L_49EC: {
        // DEC DE
        GBRT_COUNT_NATIVE(276);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x49ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49ED: L_49ED: {
        // LD A,E
        GBRT_COUNT_NATIVE(276);
        ctx->a = ctx->e;
        ctx->pc = 0x49EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EE: L_49EE: {
        // OR D
        GBRT_COUNT_NATIVE(276);
        gb_or8(ctx, ctx->d);
        ctx->pc = 0x49EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EF: L_49EF: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(276);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49E9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[276] && gb_rom_bank_of(ctx, 0x49E9) == 0x01) goto L_49E9;
            return;
        }
        gbrt_timed_jump(ctx, 0x49F1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F1: L_49F1: {
        // RET
        GBRT_COUNT_NATIVE(276);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_48cf(gb_context* ctx) { player_position_check(ctx); }
void func_01_48de(gb_context* ctx) { player_position_check(ctx); }
void func_01_48f8(gb_context* ctx) { player_position_check(ctx); }
void func_01_4904(gb_context* ctx) { player_position_check(ctx); }
void func_01_490d(gb_context* ctx) { player_position_check(ctx); }
void func_01_491e(gb_context* ctx) { player_position_check(ctx); }
void func_01_4920(gb_context* ctx) { player_position_check(ctx); }
void func_01_4928(gb_context* ctx) { player_position_check(ctx); }
void func_01_4929(gb_context* ctx) { player_position_check(ctx); }
void func_01_493e(gb_context* ctx) { player_position_check(ctx); }
void func_01_4965(gb_context* ctx) { player_position_check(ctx); }
void func_01_4971(gb_context* ctx) { player_position_check(ctx); }
void func_01_49a6(gb_context* ctx) { player_position_check(ctx); }
void func_01_49b3(gb_context* ctx) { player_position_check(ctx); }
void func_01_49b6(gb_context* ctx) { player_position_check(ctx); }
void func_01_49c2(gb_context* ctx) { player_position_check(ctx); }
void func_01_49cc(gb_context* ctx) { player_position_check(ctx); }
void func_01_49da(gb_context* ctx) { player_position_check(ctx); }
void func_01_49e0(gb_context* ctx) { player_position_check(ctx); }
void func_01_49e3(gb_context* ctx) { player_position_check(ctx); }
void func_01_49e9(gb_context* ctx) { player_position_check(ctx); }
void func_01_49ea(gb_context* ctx) { player_position_check(ctx); }

// ---------------------------------------------------------------------------
// Region scene_entry_setup_c: bank 0x01, 30 instruction(s) in 1 routine(s):
//   scene_entry_setup_c          0x49F2-0x4A38  reconstructed
// ---------------------------------------------------------------------------
void func_01_49f2(gb_context* ctx) { scene_entry_setup_c(ctx); }
static void scene_entry_setup_c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x49F2: L_49F2: {
        // CALL 0x2C8D
        GBRT_COUNT_NATIVE(278);
        gbrt_timed_call(ctx, 0x2C8D, 0x49F5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[88] && gb_rom_bank_of(ctx, 0x2C8D) == 0x00) return func_2c8d(ctx);
        return;
    }
    case 0x49F5: L_49F5: {
        // XOR A
        GBRT_COUNT_NATIVE(278);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x49F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F6: L_49F6: {
        // LD (0xDEE9),A
        GBRT_COUNT_NATIVE(278);
        gb_timed_fast_write8(ctx, 0xDEE9, ctx->a, 16);
        ctx->pc = 0x49F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F9: L_49F9: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(278);
        ctx->a = 0x01;
        ctx->pc = 0x49FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FB: L_49FB: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(278);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x49FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FE: L_49FE: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(278);
        ctx->a = 0x03;
        ctx->pc = 0x4A00;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A00: L_4A00: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(278);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x4A03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A03: L_4A03: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(278);
        gbrt_timed_call(ctx, 0x454B, 0x4A06);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[286] && gb_rom_bank_of(ctx, 0x454B) == 0x01) return func_01_454b(ctx);
        return;
    }
    case 0x4A06: L_4A06: {
        // LD A,(0xDFB1)
        GBRT_COUNT_NATIVE(278);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB1, 16);
        ctx->pc = 0x4A09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A09: L_4A09: {
        // LD H,A
        GBRT_COUNT_NATIVE(278);
        ctx->h = ctx->a;
        ctx->pc = 0x4A0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0A: L_4A0A: {
        // LD A,(0xDFB0)
        GBRT_COUNT_NATIVE(278);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB0, 16);
        ctx->pc = 0x4A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0D: L_4A0D: {
        // LD L,A
        GBRT_COUNT_NATIVE(278);
        ctx->l = ctx->a;
        ctx->pc = 0x4A0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0E: L_4A0E: {
        // LD A,(0xDFB3)
        GBRT_COUNT_NATIVE(278);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB3, 16);
        ctx->pc = 0x4A11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A11: L_4A11: {
        // LD D,A
        GBRT_COUNT_NATIVE(278);
        ctx->d = ctx->a;
        ctx->pc = 0x4A12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A12: L_4A12: {
        // LD A,(0xDFB2)
        GBRT_COUNT_NATIVE(278);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB2, 16);
        ctx->pc = 0x4A15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A15: L_4A15: {
        // LD E,A
        GBRT_COUNT_NATIVE(278);
        ctx->e = ctx->a;
        ctx->pc = 0x4A16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A16: L_4A16: {
        // LD A,(0xDF62)
        GBRT_COUNT_NATIVE(278);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF62, 16);
        ctx->pc = 0x4A19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A19: L_4A19: {
        // CP 0x10
        GBRT_COUNT_NATIVE(278);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x4A1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1B: L_4A1B: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(278);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A23, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[278] && gb_rom_bank_of(ctx, 0x4A23) == 0x01) goto L_4A23;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A1D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1D: L_4A1D: {
        // LD HL,0x0170
        GBRT_COUNT_NATIVE(278);
        ctx->hl = 0x0170;
        ctx->pc = 0x4A20;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A20: L_4A20: {
        // LD DE,0x0070
        GBRT_COUNT_NATIVE(278);
        ctx->de = 0x0070;
        ctx->pc = 0x4A23;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A23: L_4A23: {
        // RST 08H
        GBRT_COUNT_NATIVE(278);
        gbrt_timed_rst(ctx, 0x0008, 0x4A24);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4A2A: L_4A2A: {
        // CP 0x10
        GBRT_COUNT_NATIVE(278);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x4A2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2C: L_4A2C: {
        // RET Z
        GBRT_COUNT_NATIVE(278);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4A2D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2D: L_4A2D: {
        // LD HL,0x2E7A
        GBRT_COUNT_NATIVE(278);
        ctx->hl = 0x2E7A;
        ctx->pc = 0x4A30;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A30: L_4A30: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(278);
        gbrt_timed_call(ctx, 0x2D56, 0x4A33);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4A33: L_4A33: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(278);
        ctx->a = 0x02;
        ctx->pc = 0x4A35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A35: L_4A35: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(278);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x4A38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A38: L_4A38: {
        // RET
        GBRT_COUNT_NATIVE(278);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4a0a(gb_context* ctx) { scene_entry_setup_c(ctx); }
void func_01_4a23(gb_context* ctx) { scene_entry_setup_c(ctx); }
void func_01_4a30(gb_context* ctx) { scene_entry_setup_c(ctx); }

// ---------------------------------------------------------------------------
// Region bank01_low_mixed_region: bank 0x01, 129 instruction(s) in 1 routine(s):
//   pause_step                   0x6269-0x637B  reconstructed
// ---------------------------------------------------------------------------
void func_01_6269(gb_context* ctx) { bank01_low_mixed_region(ctx); }
static void bank01_low_mixed_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6269: L_6269: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x01;
        ctx->pc = 0x626B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626B: L_626B: {
        // LD (0xDC95),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xDC95, ctx->a, 16);
        ctx->pc = 0x626E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626E: L_626E: {
        // LD A,(0xDEDC)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDC, 16);
        ctx->pc = 0x6271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6271: L_6271: {
        // AND A
        GBRT_COUNT_NATIVE(279);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6272;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6272: L_6272: {
        // JR NZ,101
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62D9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x62D9) == 0x01) goto L_62D9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6274, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6274: L_6274: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x6276;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6276: L_6276: {
        // BIT 3,A
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 3, ctx->a);
        ctx->pc = 0x6278;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6278: L_6278: {
        // RET Z
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6279, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6279: L_6279: {
        // CALL 0x2BDE
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x2BDE, 0x627C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[219] && gb_rom_bank_of(ctx, 0x2BDE) == 0x00) return func_2bde(ctx);
        return;
    }
    case 0x627C: L_627C: {
        // LD HL,0xDE84
        GBRT_COUNT_NATIVE(279);
        ctx->hl = 0xDE84;
        ctx->pc = 0x627F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x627F: L_627F: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x70;
        ctx->pc = 0x6281;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6281: L_6281: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6282;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6282: L_6282: {
        // INC A
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6283;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6283: L_6283: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6284: L_6284: {
        // INC A
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6285;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6285: L_6285: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6286;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6286: L_6286: {
        // INC A
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6287;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6287: L_6287: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6288;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6288: L_6288: {
        // LD A,0x4D
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x4D;
        ctx->pc = 0x628A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x628A: L_628A: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xC2E1, ctx->a, 16);
        ctx->pc = 0x628D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x628D: L_628D: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x40;
        ctx->pc = 0x628F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x628F: L_628F: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xC2E2, ctx->a, 16);
        ctx->pc = 0x6292;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6292: L_6292: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x14A1, 0x6295);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x6295: L_6295: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x08;
        ctx->pc = 0x6297;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6297: L_6297: {
        // RST 10H
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_rst(ctx, 0x0010, 0x6298);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x6298: L_6298: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x14A1, 0x629B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x629B: L_629B: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x0B3B, 0x629E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x629E: L_629E: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x62A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A0: L_62A0: {
        // BIT 3,A
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 3, ctx->a);
        ctx->pc = 0x62A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A2: L_62A2: {
        // JR NZ,33
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x62C5) == 0x01) goto L_62C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x62A4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A4: L_62A4: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x62A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A7: L_62A7: {
        // AND A
        GBRT_COUNT_NATIVE(279);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x62A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A8: L_62A8: {
        // JR Z,20
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62BE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x62BE) == 0x01) goto L_62BE;
            return;
        }
        gbrt_timed_jump(ctx, 0x62AA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AA: L_62AA: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x62AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AC: L_62AC: {
        // BIT 2,A
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 2, ctx->a);
        ctx->pc = 0x62AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AE: L_62AE: {
        // JR Z,6
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62B6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x62B6) == 0x01) goto L_62B6;
            return;
        }
        gbrt_timed_jump(ctx, 0x62B0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B0: L_62B0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x01;
        ctx->pc = 0x62B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B2: L_62B2: {
        // LD (0xDEDC),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xDEDC, ctx->a, 16);
        ctx->pc = 0x62B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B5: L_62B5: {
        // RET
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x62B6: L_62B6: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x62B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B8: L_62B8: {
        // AND 0x03
        GBRT_COUNT_NATIVE(279);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x62BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BA: L_62BA: {
        // CP 0x03
        GBRT_COUNT_NATIVE(279);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x62BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BC: L_62BC: {
        // JR Z,72
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6306, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x6306) == 0x01) goto L_6306;
            return;
        }
        gbrt_timed_jump(ctx, 0x62BE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BE: L_62BE: {
        // LD HL,0xDC94
        GBRT_COUNT_NATIVE(279);
        ctx->hl = 0xDC94;
        ctx->pc = 0x62C1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C1: L_62C1: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x62C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C3: L_62C3: {
        // JR -45
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_jump(ctx, 0x6298, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x6298) == 0x01) goto L_6298;
        return;
    }
    case 0x62C5: L_62C5: {
        // CALL 0x2BDE
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x2BDE, 0x62C8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[219] && gb_rom_bank_of(ctx, 0x2BDE) == 0x00) return func_2bde(ctx);
        return;
    }
    case 0x62C8: L_62C8: {
        // CALL 0x2BEC
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x2BEC, 0x62CB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[220] && gb_rom_bank_of(ctx, 0x2BEC) == 0x00) return func_2bec(ctx);
        return;
    }
    case 0x62CB: L_62CB: {
        // LD A,0x50
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x50;
        ctx->pc = 0x62CD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62CD: L_62CD: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xC2E1, ctx->a, 16);
        ctx->pc = 0x62D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D0: L_62D0: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x40;
        ctx->pc = 0x62D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D2: L_62D2: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xC2E2, ctx->a, 16);
        ctx->pc = 0x62D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D5: L_62D5: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x14A1, 0x62D8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x62D8: L_62D8: {
        // RET
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x62D9: L_62D9: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x14A1, 0x62DC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x62DC: L_62DC: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x0B3B, 0x62DF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x62DF: L_62DF: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x62E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E1: L_62E1: {
        // BIT 3,A
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 3, ctx->a);
        ctx->pc = 0x62E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E3: L_62E3: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62F4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x62F4) == 0x01) goto L_62F4;
            return;
        }
        gbrt_timed_jump(ctx, 0x62E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E5: L_62E5: {
        // BIT 2,A
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 2, ctx->a);
        ctx->pc = 0x62E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E7: L_62E7: {
        // RET NZ
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x62E8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E8: L_62E8: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x62EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EA: L_62EA: {
        // BIT 2,A
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 2, ctx->a);
        ctx->pc = 0x62EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EC: L_62EC: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x62FA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x62FA) == 0x01) goto L_62FA;
            return;
        }
        gbrt_timed_jump(ctx, 0x62EE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EE: L_62EE: {
        // XOR A
        GBRT_COUNT_NATIVE(279);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x62EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EF: L_62EF: {
        // LD (0xDEDD),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xDEDD, ctx->a, 16);
        ctx->pc = 0x62F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F2: L_62F2: {
        // JR -27
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_jump(ctx, 0x62D9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x62D9) == 0x01) goto L_62D9;
        return;
    }
    case 0x62F4: L_62F4: {
        // XOR A
        GBRT_COUNT_NATIVE(279);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x62F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F5: L_62F5: {
        // LD (0xDEDC),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xDEDC, ctx->a, 16);
        ctx->pc = 0x62F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F8: L_62F8: {
        // JR -53
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_jump(ctx, 0x62C5, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x62C5) == 0x01) goto L_62C5;
        return;
    }
    case 0x62FA: L_62FA: {
        // LD A,(0xDEDD)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEDD, 16);
        ctx->pc = 0x62FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FD: L_62FD: {
        // CP 0x20
        GBRT_COUNT_NATIVE(279);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x62FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FF: L_62FF: {
        // RET Z
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6300, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6300: L_6300: {
        // INC A
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6301;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6301: L_6301: {
        // LD (0xDEDD),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xDEDD, ctx->a, 16);
        ctx->pc = 0x6304;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6304: L_6304: {
        // JR -45
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_jump(ctx, 0x62D9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x62D9) == 0x01) goto L_62D9;
        return;
    }
    case 0x6306: L_6306: {
        // CALL 0x38FD
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x38FD, 0x6309);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[105] && gb_rom_bank_of(ctx, 0x38FD) == 0x00) return func_38fd(ctx);
        return;
    }
    case 0x6309: L_6309: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x00;
        ctx->pc = 0x630B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x630B: L_630B: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xC2E3, ctx->a, 16);
        ctx->pc = 0x630E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x630E: L_630E: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xC2E4, ctx->a, 16);
        ctx->pc = 0x6311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6311: L_6311: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(279);
        ctx->de = 0x4053;
        ctx->pc = 0x6314;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6314: L_6314: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(279);
        ctx->c = 0x00;
        ctx->pc = 0x6316;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6316: L_6316: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x3FC1, 0x6319);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x6319: L_6319: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x0B98, 0x631C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[171] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x631C: L_631C: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x631E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x631E: L_631E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(279);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x631F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x631F: L_631F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x01;
        ctx->pc = 0x6321;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6321: L_6321: {
        // LD (0xFFFC),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 16);
        ctx->pc = 0x6324;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6324: L_6324: {
        // LD (0xFF4F),A
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6327;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6327: L_6327: {
        // RST 08H
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_rst(ctx, 0x0008, 0x6328);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x632B: L_632B: {
        // POP AF
        GBRT_COUNT_NATIVE(279);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x632C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x632C: L_632C: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x632E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x632E: L_632E: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(279);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6330;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6330: L_6330: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(279);
        ctx->a = 0x08;
        ctx->pc = 0x6332;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6332: L_6332: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x6335;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6335: L_6335: {
        // CALL 0x0B87
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x0B87, 0x6338);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[170] && gb_rom_bank_of(ctx, 0x0B87) == 0x00) return func_0b87(ctx);
        return;
    }
    case 0x6338: L_6338: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x633A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633A: L_633A: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x633C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633C: L_633C: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x14A1, 0x633F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x633F: L_633F: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x0B3B, 0x6342);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x6342: L_6342: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x6344;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6344: L_6344: {
        // LD C,A
        GBRT_COUNT_NATIVE(279);
        ctx->c = ctx->a;
        ctx->pc = 0x6345;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6345: L_6345: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6347;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6347: L_6347: {
        // BIT 5,C
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 5, ctx->c);
        ctx->pc = 0x6349;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6349: L_6349: {
        // JR Z,14
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6359, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x6359) == 0x01) goto L_6359;
            return;
        }
        gbrt_timed_jump(ctx, 0x634B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634B: L_634B: {
        // DEC A
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x634C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634C: L_634C: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(279);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x634E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634E: L_634E: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6354, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x6354) == 0x01) goto L_6354;
            return;
        }
        gbrt_timed_jump(ctx, 0x6350, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6350: L_6350: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6352;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6352: L_6352: {
        // JR 5
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_jump(ctx, 0x6359, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x6359) == 0x01) goto L_6359;
        return;
    }
    case 0x6354: L_6354: {
        // CALL 0x637C
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x637C, 0x6357);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[317] && gb_rom_bank_of(ctx, 0x637C) == 0x01) return func_01_637c(ctx);
        return;
    }
    case 0x6357: L_6357: {
        // JR NC,-14
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x634B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x634B) == 0x01) goto L_634B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6359, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6359: L_6359: {
        // BIT 4,C
        GBRT_COUNT_NATIVE(279);
        gb_bit(ctx, 4, ctx->c);
        ctx->pc = 0x635B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635B: L_635B: {
        // JR Z,14
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x636B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x636B) == 0x01) goto L_636B;
            return;
        }
        gbrt_timed_jump(ctx, 0x635D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635D: L_635D: {
        // INC A
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x635E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635E: L_635E: {
        // CP 0x20
        GBRT_COUNT_NATIVE(279);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6360;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6360: L_6360: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6366, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x6366) == 0x01) goto L_6366;
            return;
        }
        gbrt_timed_jump(ctx, 0x6362, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6362: L_6362: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6364;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6364: L_6364: {
        // JR 5
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_jump(ctx, 0x636B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x636B) == 0x01) goto L_636B;
        return;
    }
    case 0x6366: L_6366: {
        // CALL 0x637C
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_call(ctx, 0x637C, 0x6369);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[317] && gb_rom_bank_of(ctx, 0x637C) == 0x01) return func_01_637c(ctx);
        return;
    }
    case 0x6369: L_6369: {
        // JR NC,-14
        GBRT_COUNT_NATIVE(279);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x635D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x635D) == 0x01) goto L_635D;
            return;
        }
        gbrt_timed_jump(ctx, 0x636B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636B: L_636B: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x636D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636D: L_636D: {
        // LD A,C
        GBRT_COUNT_NATIVE(279);
        ctx->a = ctx->c;
        ctx->pc = 0x636E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636E: L_636E: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(279);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x6370;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6370: L_6370: {
        // JR Z,-54
        GBRT_COUNT_NATIVE(279);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x633C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[279] && gb_rom_bank_of(ctx, 0x633C) == 0x01) goto L_633C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6372, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6372: L_6372: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(279);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6374;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6374: L_6374: {
        // OR 0x80
        GBRT_COUNT_NATIVE(279);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x6376;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6376: L_6376: {
        // LD (0xDF84),A
        GBRT_COUNT_NATIVE(279);
        gb_timed_fast_write8(ctx, 0xDF84, ctx->a, 16);
        ctx->pc = 0x6379;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6379: L_6379: {
        // JP 0x62C5
        GBRT_COUNT_NATIVE(279);
        gbrt_timed_jump(ctx, 0x62C5, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[279] && gb_rom_bank_of(ctx, 0x62C5) == 0x01) goto L_62C5;
        return;
    }
    }
}
void func_01_626b(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6278(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6298(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62a2(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62b6(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62b8(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62be(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62c5(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62cd(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62d9(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62ea(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62f4(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_62fa(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6300(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6301(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6306(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_632b(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_633c(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_634b(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6354(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6357(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6359(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_635d(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6366(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_6369(gb_context* ctx) { bank01_low_mixed_region(ctx); }
void func_01_636b(gb_context* ctx) { bank01_low_mixed_region(ctx); }

// ---------------------------------------------------------------------------
// Region position_trigger_a: bank 0x01, 74 instruction(s) in 3 routine(s):
//   position_trigger_a           0x46DA-0x46EB  reconstructed
//   position_trigger_a_states    0x4700-0x471D  reconstructed
//   position_trigger_a_tail      0x471E-0x478D  reconstructed
// ---------------------------------------------------------------------------
void func_01_46da(gb_context* ctx) { position_trigger_a(ctx); }
static void position_trigger_a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x46DA: L_46DA: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(280);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x46DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DC: L_46DC: {
        // LD H,A
        GBRT_COUNT_NATIVE(280);
        ctx->h = ctx->a;
        ctx->pc = 0x46DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DD: L_46DD: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(280);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x46DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46DF: L_46DF: {
        // LD L,A
        GBRT_COUNT_NATIVE(280);
        ctx->l = ctx->a;
        ctx->pc = 0x46E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E0: L_46E0: {
        // LD A,H
        GBRT_COUNT_NATIVE(280);
        ctx->a = ctx->h;
        ctx->pc = 0x46E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E1: L_46E1: {
        // CP 0x13
        GBRT_COUNT_NATIVE(280);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x46E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E3: L_46E3: {
        // JR C,80
        GBRT_COUNT_NATIVE(280);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4735, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x4735) == 0x01) goto L_4735;
            return;
        }
        gbrt_timed_jump(ctx, 0x46E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E5: L_46E5: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(280);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x46EC, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0x46E7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E7: L_46E7: {
        // LD A,L
        GBRT_COUNT_NATIVE(280);
        ctx->a = ctx->l;
        ctx->pc = 0x46E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46E8: L_46E8: {
        // CP 0x20
        GBRT_COUNT_NATIVE(280);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x46EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46EA: L_46EA: {
        // JR C,73
        GBRT_COUNT_NATIVE(280);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4735, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x4735) == 0x01) goto L_4735;
            return;
        }
        gbrt_timed_jump(ctx, 0x46EC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x4700: L_4700: {
        // DEC A
        GBRT_COUNT_NATIVE(281);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4701;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4701: L_4701: {
        // JR NZ,40
        GBRT_COUNT_NATIVE(281);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x472B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x472B) == 0x01) goto L_472B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4703, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4703: L_4703: {
        // LD A,H
        GBRT_COUNT_NATIVE(281);
        ctx->a = ctx->h;
        ctx->pc = 0x4704;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4704: L_4704: {
        // CP 0x13
        GBRT_COUNT_NATIVE(281);
        gb_cp8(ctx, 0x13);
        ctx->pc = 0x4706;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4706: L_4706: {
        // JR C,35
        GBRT_COUNT_NATIVE(281);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x472B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x472B) == 0x01) goto L_472B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4708, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4708: L_4708: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(281);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x471E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x471E) == 0x01) goto L_471E;
            return;
        }
        gbrt_timed_jump(ctx, 0x470A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470A: L_470A: {
        // LD A,L
        GBRT_COUNT_NATIVE(281);
        ctx->a = ctx->l;
        ctx->pc = 0x470B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470B: L_470B: {
        // CP 0x42
        GBRT_COUNT_NATIVE(281);
        gb_cp8(ctx, 0x42);
        ctx->pc = 0x470D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470D: L_470D: {
        // JR C,28
        GBRT_COUNT_NATIVE(281);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x472B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x472B) == 0x01) goto L_472B;
            return;
        }
        gbrt_timed_jump(ctx, 0x470F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x470F: L_470F: {
        // JR 13
        GBRT_COUNT_NATIVE(281);
        gbrt_timed_jump(ctx, 0x471E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[282] && gb_rom_bank_of(ctx, 0x471E) == 0x01) goto L_471E;
        return;
    }
    case 0x4711: L_4711: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(281);
        ctx->a = 0x01;
        ctx->pc = 0x4713;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4713: L_4713: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(281);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x4716;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4716: L_4716: {
        // LD HL,0x2E14
        GBRT_COUNT_NATIVE(281);
        ctx->hl = 0x2E14;
        ctx->pc = 0x4719;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4719: L_4719: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(281);
        gbrt_timed_call(ctx, 0x2D56, 0x471C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x471C: L_471C: {
        // JR 23
        GBRT_COUNT_NATIVE(281);
        gbrt_timed_jump(ctx, 0x4735, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[282] && gb_rom_bank_of(ctx, 0x4735) == 0x01) goto L_4735;
        return;
    }
    case 0x471E: L_471E: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(282);
        ctx->a = 0x01;
        ctx->pc = 0x4720;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4720: L_4720: {
        // LD (0xC2ED),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xC2ED, ctx->a, 16);
        ctx->pc = 0x4723;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4723: L_4723: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDF5A, ctx->a, 16);
        ctx->pc = 0x4726;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4726: L_4726: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(282);
        ctx->a = 0x02;
        ctx->pc = 0x4728;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4728: L_4728: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x472B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472B: L_472B: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x472D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472D: L_472D: {
        // AND A
        GBRT_COUNT_NATIVE(282);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x472E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x472E: L_472E: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(282);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4735, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x4735) == 0x01) goto L_4735;
            return;
        }
        gbrt_timed_jump(ctx, 0x4730, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4730: L_4730: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(282);
        ctx->a = 0x01;
        ctx->pc = 0x4732;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4732: L_4732: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDF5B, ctx->a, 16);
        ctx->pc = 0x4735;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4735: L_4735: {
        // RST 08H
        GBRT_COUNT_NATIVE(282);
        gbrt_timed_rst(ctx, 0x0008, 0x4736);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x473C: L_473C: {
        // LD H,A
        GBRT_COUNT_NATIVE(282);
        ctx->h = ctx->a;
        ctx->pc = 0x473D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x473D: L_473D: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x4740;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4740: L_4740: {
        // LD L,A
        GBRT_COUNT_NATIVE(282);
        ctx->l = ctx->a;
        ctx->pc = 0x4741;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4741: L_4741: {
        // LD DE,0x00DC
        GBRT_COUNT_NATIVE(282);
        ctx->de = 0x00DC;
        ctx->pc = 0x4744;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4744: L_4744: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(282);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4745;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4745: L_4745: {
        // LD A,(0xFFF8)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 16);
        ctx->pc = 0x4748;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4748: L_4748: {
        // ADD A,0xC8
        GBRT_COUNT_NATIVE(282);
        gb_add8(ctx, 0xC8);
        ctx->pc = 0x474A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474A: L_474A: {
        // LD E,A
        GBRT_COUNT_NATIVE(282);
        ctx->e = ctx->a;
        ctx->pc = 0x474B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474B: L_474B: {
        // LD A,(0xFFF9)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 16);
        ctx->pc = 0x474E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x474E: L_474E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(282);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4750;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4750: L_4750: {
        // LD D,A
        GBRT_COUNT_NATIVE(282);
        ctx->d = ctx->a;
        ctx->pc = 0x4751;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4751: L_4751: {
        // LD A,H
        GBRT_COUNT_NATIVE(282);
        ctx->a = ctx->h;
        ctx->pc = 0x4752;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4752: L_4752: {
        // CP D
        GBRT_COUNT_NATIVE(282);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4753;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4753: L_4753: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(282);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4757, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[282] && gb_rom_bank_of(ctx, 0x4757) == 0x01) goto L_4757;
            return;
        }
        gbrt_timed_jump(ctx, 0x4755, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4755: L_4755: {
        // LD A,L
        GBRT_COUNT_NATIVE(282);
        ctx->a = ctx->l;
        ctx->pc = 0x4756;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4756: L_4756: {
        // CP E
        GBRT_COUNT_NATIVE(282);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4757;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4757: L_4757: {
        // RET NC
        GBRT_COUNT_NATIVE(282);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4758, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4758: L_4758: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(282);
        ctx->a = 0x01;
        ctx->pc = 0x475A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475A: L_475A: {
        // LD (0xDFD7),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFD7, ctx->a, 16);
        ctx->pc = 0x475D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x475D: L_475D: {
        // LD A,(0xDFE4)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE4, 16);
        ctx->pc = 0x4760;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4760: L_4760: {
        // LD (0xDFD8),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFD8, ctx->a, 16);
        ctx->pc = 0x4763;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4763: L_4763: {
        // LD A,(0xDFE5)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE5, 16);
        ctx->pc = 0x4766;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4766: L_4766: {
        // LD (0xDFD9),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFD9, ctx->a, 16);
        ctx->pc = 0x4769;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4769: L_4769: {
        // LD A,(0xDFE6)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE6, 16);
        ctx->pc = 0x476C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476C: L_476C: {
        // LD (0xDFDA),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFDA, ctx->a, 16);
        ctx->pc = 0x476F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x476F: L_476F: {
        // LD A,(0xDFE7)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE7, 16);
        ctx->pc = 0x4772;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4772: L_4772: {
        // LD (0xDFDB),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFDB, ctx->a, 16);
        ctx->pc = 0x4775;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4775: L_4775: {
        // LD A,(0xDFE8)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE8, 16);
        ctx->pc = 0x4778;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4778: L_4778: {
        // LD (0xDFDC),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFDC, ctx->a, 16);
        ctx->pc = 0x477B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477B: L_477B: {
        // LD A,(0xDFE9)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFE9, 16);
        ctx->pc = 0x477E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x477E: L_477E: {
        // LD (0xDFDD),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFDD, ctx->a, 16);
        ctx->pc = 0x4781;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4781: L_4781: {
        // LD A,(0xDFEA)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEA, 16);
        ctx->pc = 0x4784;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4784: L_4784: {
        // LD (0xDFDE),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFDE, ctx->a, 16);
        ctx->pc = 0x4787;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4787: L_4787: {
        // LD A,(0xDFEB)
        GBRT_COUNT_NATIVE(282);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFEB, 16);
        ctx->pc = 0x478A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478A: L_478A: {
        // LD (0xDFDF),A
        GBRT_COUNT_NATIVE(282);
        gb_timed_fast_write8(ctx, 0xDFDF, ctx->a, 16);
        ctx->pc = 0x478D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x478D: L_478D: {
        // RET
        GBRT_COUNT_NATIVE(282);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_46e0(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_46ea(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_4700(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_4701(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_4708(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_470a(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_471c(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_471e(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_4723(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_472b(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_4735(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_4756(gb_context* ctx) { position_trigger_a(ctx); }
void func_01_4757(gb_context* ctx) { position_trigger_a(ctx); }

// ---------------------------------------------------------------------------
// Region position_trigger_b: bank 0x01, 47 instruction(s) in 1 routine(s):
//   position_trigger_b           0x486F-0x48CA  reconstructed
// ---------------------------------------------------------------------------
void func_01_486f(gb_context* ctx) { position_trigger_b(ctx); }
static void position_trigger_b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x486F: L_486F: {
        // RST 08H
        GBRT_COUNT_NATIVE(283);
        gbrt_timed_rst(ctx, 0x0008, 0x4870);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4873: L_4873: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(283);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4875;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4875: L_4875: {
        // LD H,A
        GBRT_COUNT_NATIVE(283);
        ctx->h = ctx->a;
        ctx->pc = 0x4876;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4876: L_4876: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(283);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4878;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4878: L_4878: {
        // LD L,A
        GBRT_COUNT_NATIVE(283);
        ctx->l = ctx->a;
        ctx->pc = 0x4879;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4879: L_4879: {
        // LD DE,0x1230
        GBRT_COUNT_NATIVE(283);
        ctx->de = 0x1230;
        ctx->pc = 0x487C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487C: L_487C: {
        // LD A,H
        GBRT_COUNT_NATIVE(283);
        ctx->a = ctx->h;
        ctx->pc = 0x487D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487D: L_487D: {
        // CP D
        GBRT_COUNT_NATIVE(283);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x487E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x487E: L_487E: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(283);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4882, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[283] && gb_rom_bank_of(ctx, 0x4882) == 0x01) goto L_4882;
            return;
        }
        gbrt_timed_jump(ctx, 0x4880, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4880: L_4880: {
        // LD A,L
        GBRT_COUNT_NATIVE(283);
        ctx->a = ctx->l;
        ctx->pc = 0x4881;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4881: L_4881: {
        // CP E
        GBRT_COUNT_NATIVE(283);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4882;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4882: L_4882: {
        // RET C
        GBRT_COUNT_NATIVE(283);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4883, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4883: L_4883: {
        // LD A,(0xDFA3)
        GBRT_COUNT_NATIVE(283);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA3, 16);
        ctx->pc = 0x4886;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4886: L_4886: {
        // AND A
        GBRT_COUNT_NATIVE(283);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4887;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4887: L_4887: {
        // RET NZ
        GBRT_COUNT_NATIVE(283);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4888, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4888: L_4888: {
        // LD A,(0xDFA2)
        GBRT_COUNT_NATIVE(283);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA2, 16);
        ctx->pc = 0x488B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x488B: L_488B: {
        // CP 0x70
        GBRT_COUNT_NATIVE(283);
        gb_cp8(ctx, 0x70);
        ctx->pc = 0x488D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x488D: L_488D: {
        // RET NZ
        GBRT_COUNT_NATIVE(283);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x488E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x488E: L_488E: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(283);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x4891;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4891: L_4891: {
        // AND A
        GBRT_COUNT_NATIVE(283);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4892;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4892: L_4892: {
        // JR Z,6
        GBRT_COUNT_NATIVE(283);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x489A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[283] && gb_rom_bank_of(ctx, 0x489A) == 0x01) goto L_489A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4894, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4894: L_4894: {
        // CP 0x01
        GBRT_COUNT_NATIVE(283);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x4896;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4896: L_4896: {
        // JR Z,14
        GBRT_COUNT_NATIVE(283);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48A6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[283] && gb_rom_bank_of(ctx, 0x48A6) == 0x01) goto L_48A6;
            return;
        }
        gbrt_timed_jump(ctx, 0x4898, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4898: L_4898: {
        // JR 38
        GBRT_COUNT_NATIVE(283);
        gbrt_timed_jump(ctx, 0x48C0, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[283] && gb_rom_bank_of(ctx, 0x48C0) == 0x01) goto L_48C0;
        return;
    }
    case 0x489A: L_489A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(283);
        ctx->a = 0x01;
        ctx->pc = 0x489C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x489C: L_489C: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(283);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x489F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x489F: L_489F: {
        // LD HL,0x2E3C
        GBRT_COUNT_NATIVE(283);
        ctx->hl = 0x2E3C;
        ctx->pc = 0x48A2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A2: L_48A2: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(283);
        gbrt_timed_call(ctx, 0x2D56, 0x48A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x48A5: L_48A5: {
        // RET
        GBRT_COUNT_NATIVE(283);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x48A6: L_48A6: {
        // LD DE,0x1268
        GBRT_COUNT_NATIVE(283);
        ctx->de = 0x1268;
        ctx->pc = 0x48A9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48A9: L_48A9: {
        // LD A,H
        GBRT_COUNT_NATIVE(283);
        ctx->a = ctx->h;
        ctx->pc = 0x48AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AA: L_48AA: {
        // CP D
        GBRT_COUNT_NATIVE(283);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x48AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AB: L_48AB: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(283);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48AF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[283] && gb_rom_bank_of(ctx, 0x48AF) == 0x01) goto L_48AF;
            return;
        }
        gbrt_timed_jump(ctx, 0x48AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AD: L_48AD: {
        // LD A,L
        GBRT_COUNT_NATIVE(283);
        ctx->a = ctx->l;
        ctx->pc = 0x48AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AE: L_48AE: {
        // CP E
        GBRT_COUNT_NATIVE(283);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x48AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48AF: L_48AF: {
        // JP C,0x48C0
        GBRT_COUNT_NATIVE(283);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x48C0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[283] && gb_rom_bank_of(ctx, 0x48C0) == 0x01) goto L_48C0;
            return;
        }
        gbrt_timed_jump(ctx, 0x48B2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B2: L_48B2: {
        // LD HL,0x2E3F
        GBRT_COUNT_NATIVE(283);
        ctx->hl = 0x2E3F;
        ctx->pc = 0x48B5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48B5: L_48B5: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(283);
        gbrt_timed_call(ctx, 0x2D56, 0x48B8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x48B8: L_48B8: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(283);
        ctx->a = 0x02;
        ctx->pc = 0x48BA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BA: L_48BA: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(283);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x48BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48BD: L_48BD: {
        // JP 0x48C0
        GBRT_COUNT_NATIVE(283);
        gbrt_timed_jump(ctx, 0x48C0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[283] && gb_rom_bank_of(ctx, 0x48C0) == 0x01) goto L_48C0;
        return;
    }
    case 0x48C0: L_48C0: {
        // LDH A,(0xFFDB)
        GBRT_COUNT_NATIVE(283);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDB, 12);
        ctx->pc = 0x48C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C2: L_48C2: {
        // AND A
        GBRT_COUNT_NATIVE(283);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x48C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C3: L_48C3: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(283);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x48CA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[283] && gb_rom_bank_of(ctx, 0x48CA) == 0x01) goto L_48CA;
            return;
        }
        gbrt_timed_jump(ctx, 0x48C5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C5: L_48C5: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(283);
        ctx->a = 0x01;
        ctx->pc = 0x48C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48C7: L_48C7: {
        // LD (0xDF5B),A
        GBRT_COUNT_NATIVE(283);
        gb_timed_fast_write8(ctx, 0xDF5B, ctx->a, 16);
        ctx->pc = 0x48CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48CA: L_48CA: {
        // RET
        GBRT_COUNT_NATIVE(283);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4873(gb_context* ctx) { position_trigger_b(ctx); }
void func_01_4882(gb_context* ctx) { position_trigger_b(ctx); }
void func_01_489a(gb_context* ctx) { position_trigger_b(ctx); }
void func_01_48a6(gb_context* ctx) { position_trigger_b(ctx); }
void func_01_48af(gb_context* ctx) { position_trigger_b(ctx); }
void func_01_48c0(gb_context* ctx) { position_trigger_b(ctx); }
void func_01_48c2(gb_context* ctx) { position_trigger_b(ctx); }
void func_01_48ca(gb_context* ctx) { position_trigger_b(ctx); }

// ---------------------------------------------------------------------------
// Region pushed_object_step: bank 0x01, 91 instruction(s) in 1 routine(s):
//   pushed_object_step           0x43FD-0x44A3  reconstructed
// ---------------------------------------------------------------------------
void func_01_43fd(gb_context* ctx) { pushed_object_step(ctx); }
static void pushed_object_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x43FD: L_43FD: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x4400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4400: L_4400: {
        // AND A
        GBRT_COUNT_NATIVE(284);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4401;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4401: L_4401: {
        // RET Z
        GBRT_COUNT_NATIVE(284);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4402, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4402: L_4402: {
        // LD A,(0xDF6E)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6E, 16);
        ctx->pc = 0x4405;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4405: L_4405: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(284);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x4407;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4407: L_4407: {
        // LD C,A
        GBRT_COUNT_NATIVE(284);
        ctx->c = ctx->a;
        ctx->pc = 0x4408;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4408: L_4408: {
        // LD A,(0xDF6F)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6F, 16);
        ctx->pc = 0x440B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440B: L_440B: {
        // LD B,A
        GBRT_COUNT_NATIVE(284);
        ctx->b = ctx->a;
        ctx->pc = 0x440C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440C: L_440C: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x440D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440D: L_440D: {
        // LD E,A
        GBRT_COUNT_NATIVE(284);
        ctx->e = ctx->a;
        ctx->pc = 0x440E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440E: L_440E: {
        // INC BC
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x440F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x440F: L_440F: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4410;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4410: L_4410: {
        // LD D,A
        GBRT_COUNT_NATIVE(284);
        ctx->d = ctx->a;
        ctx->pc = 0x4411;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4411: L_4411: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4413;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4413: L_4413: {
        // LD H,A
        GBRT_COUNT_NATIVE(284);
        ctx->h = ctx->a;
        ctx->pc = 0x4414;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4414: L_4414: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4416;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4416: L_4416: {
        // LD L,A
        GBRT_COUNT_NATIVE(284);
        ctx->l = ctx->a;
        ctx->pc = 0x4417;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4417: L_4417: {
        // LD A,H
        GBRT_COUNT_NATIVE(284);
        ctx->a = ctx->h;
        ctx->pc = 0x4418;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4418: L_4418: {
        // CP D
        GBRT_COUNT_NATIVE(284);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4419;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4419: L_4419: {
        // JP NZ,0x441E
        GBRT_COUNT_NATIVE(284);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x441E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[284] && gb_rom_bank_of(ctx, 0x441E) == 0x01) goto L_441E;
            return;
        }
        gbrt_timed_jump(ctx, 0x441C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441C: L_441C: {
        // LD A,L
        GBRT_COUNT_NATIVE(284);
        ctx->a = ctx->l;
        ctx->pc = 0x441D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441D: L_441D: {
        // CP E
        GBRT_COUNT_NATIVE(284);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x441E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x441E: L_441E: {
        // JR C,10
        GBRT_COUNT_NATIVE(284);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x442A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[284] && gb_rom_bank_of(ctx, 0x442A) == 0x01) goto L_442A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4420, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4420: L_4420: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x4423;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4423: L_4423: {
        // AND A
        GBRT_COUNT_NATIVE(284);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4424;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4424: L_4424: {
        // JP NZ,0x444E
        GBRT_COUNT_NATIVE(284);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x444E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[284] && gb_rom_bank_of(ctx, 0x444E) == 0x01) goto L_444E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4427, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4427: L_4427: {
        // JP 0x4434
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_jump(ctx, 0x4434, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[284] && gb_rom_bank_of(ctx, 0x4434) == 0x01) goto L_4434;
        return;
    }
    case 0x442A: L_442A: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x442D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442D: L_442D: {
        // AND A
        GBRT_COUNT_NATIVE(284);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x442E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x442E: L_442E: {
        // JP Z,0x444E
        GBRT_COUNT_NATIVE(284);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x444E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[284] && gb_rom_bank_of(ctx, 0x444E) == 0x01) goto L_444E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4431, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4431: L_4431: {
        // JP 0x4434
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_jump(ctx, 0x4434, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[284] && gb_rom_bank_of(ctx, 0x4434) == 0x01) goto L_4434;
        return;
    }
    case 0x4434: L_4434: {
        // LD A,C
        GBRT_COUNT_NATIVE(284);
        ctx->a = ctx->c;
        ctx->pc = 0x4435;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4435: L_4435: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(284);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x4437;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4437: L_4437: {
        // LD C,A
        GBRT_COUNT_NATIVE(284);
        ctx->c = ctx->a;
        ctx->pc = 0x4438;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4438: L_4438: {
        // LD A,B
        GBRT_COUNT_NATIVE(284);
        ctx->a = ctx->b;
        ctx->pc = 0x4439;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4439: L_4439: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(284);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x443B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443B: L_443B: {
        // LD B,A
        GBRT_COUNT_NATIVE(284);
        ctx->b = ctx->a;
        ctx->pc = 0x443C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443C: L_443C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(284);
        ctx->a = 0x00;
        ctx->pc = 0x443E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443E: L_443E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x443F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x443F: L_443F: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(284);
        ctx->a = 0x00;
        ctx->pc = 0x4441;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4441: L_4441: {
        // LD (0xDF6B),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xDF6B, ctx->a, 16);
        ctx->pc = 0x4444;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4444: L_4444: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(284);
        ctx->a = 0x00;
        ctx->pc = 0x4446;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4446: L_4446: {
        // LD (0xDF6E),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xDF6E, ctx->a, 16);
        ctx->pc = 0x4449;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4449: L_4449: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(284);
        ctx->a = 0x00;
        ctx->pc = 0x444B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444B: L_444B: {
        // LD (0xDF6F),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xDF6F, ctx->a, 16);
        ctx->pc = 0x444E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x444E: L_444E: {
        // LD A,(0xDF6E)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6E, 16);
        ctx->pc = 0x4451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4451: L_4451: {
        // LD C,A
        GBRT_COUNT_NATIVE(284);
        ctx->c = ctx->a;
        ctx->pc = 0x4452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4452: L_4452: {
        // LD A,(0xDF6F)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6F, 16);
        ctx->pc = 0x4455;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4455: L_4455: {
        // LD B,A
        GBRT_COUNT_NATIVE(284);
        ctx->b = ctx->a;
        ctx->pc = 0x4456;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4456: L_4456: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4457: L_4457: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4459;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4459: L_4459: {
        // INC BC
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x445A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445A: L_445A: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x445B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445B: L_445B: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x445D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445D: L_445D: {
        // INC BC
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x445E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445E: L_445E: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x445F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x445F: L_445F: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4461;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4461: L_4461: {
        // INC BC
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x4462;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4462: L_4462: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x4463;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4463: L_4463: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4465;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4465: L_4465: {
        // DEC BC
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x4466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4466: L_4466: {
        // PUSH BC
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4467;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4467: L_4467: {
        // LD HL,0x000B
        GBRT_COUNT_NATIVE(284);
        ctx->hl = 0x000B;
        ctx->pc = 0x446A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446A: L_446A: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(284);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x446B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446B: L_446B: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(284);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x446D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446D: L_446D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x446F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x446F: L_446F: {
        // LD H,A
        GBRT_COUNT_NATIVE(284);
        ctx->h = ctx->a;
        ctx->pc = 0x4470;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4470: L_4470: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x4472;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4472: L_4472: {
        // LD L,A
        GBRT_COUNT_NATIVE(284);
        ctx->l = ctx->a;
        ctx->pc = 0x4473;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4473: L_4473: {
        // PUSH HL
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4474;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4474: L_4474: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x4477;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4477: L_4477: {
        // AND A
        GBRT_COUNT_NATIVE(284);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4478;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4478: L_4478: {
        // JP NZ,0x448A
        GBRT_COUNT_NATIVE(284);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x448A, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[284] && gb_rom_bank_of(ctx, 0x448A) == 0x01) goto L_448A;
            return;
        }
        gbrt_timed_jump(ctx, 0x447B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447B: L_447B: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x447D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447D: L_447D: {
        // ADD A,0x0B
        GBRT_COUNT_NATIVE(284);
        gb_add8(ctx, 0x0B);
        ctx->pc = 0x447F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x447F: L_447F: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4481;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4481: L_4481: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4483;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4483: L_4483: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(284);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4485;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4485: L_4485: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4487;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4487: L_4487: {
        // JP 0x4496
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_jump(ctx, 0x4496, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[284] && gb_rom_bank_of(ctx, 0x4496) == 0x01) goto L_4496;
        return;
    }
    case 0x448A: L_448A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x448C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448C: L_448C: {
        // ADD A,0xF4
        GBRT_COUNT_NATIVE(284);
        gb_add8(ctx, 0xF4);
        ctx->pc = 0x448E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x448E: L_448E: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4490;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4490: L_4490: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(284);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x4492;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4492: L_4492: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(284);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4494;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4494: L_4494: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4496;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4496: L_4496: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(284);
        ctx->a = 0x02;
        ctx->pc = 0x4498;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4498: L_4498: {
        // LD (0xDFA9),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xDFA9, ctx->a, 16);
        ctx->pc = 0x449B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449B: L_449B: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(284);
        ctx->a = 0x00;
        ctx->pc = 0x449D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x449D: L_449D: {
        // LD (0xDFAA),A
        GBRT_COUNT_NATIVE(284);
        gb_timed_fast_write8(ctx, 0xDFAA, ctx->a, 16);
        ctx->pc = 0x44A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A0: L_44A0: {
        // RST 08H
        GBRT_COUNT_NATIVE(284);
        gbrt_timed_rst(ctx, 0x0008, 0x44A1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    }
}
void func_01_4400(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_440c(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_440e(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_441e(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_442a(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_4434(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_444e(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_448a(gb_context* ctx) { pushed_object_step(ctx); }
void func_01_4496(gb_context* ctx) { pushed_object_step(ctx); }

// ---------------------------------------------------------------------------
// Region pushed_object_step_tail: bank 0x01, 96 instruction(s) in 1 routine(s):
//   pushed_object_step_tail      0x44A4-0x454A  reconstructed
// ---------------------------------------------------------------------------
void func_01_44a4(gb_context* ctx) { pushed_object_step_tail(ctx); }
static void pushed_object_step_tail(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x44A4: L_44A4: {
        // POP HL
        GBRT_COUNT_NATIVE(285);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x44A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A5: L_44A5: {
        // LD A,L
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->l;
        ctx->pc = 0x44A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A6: L_44A6: {
        // LD (0xFFCD),A
        GBRT_COUNT_NATIVE(285);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 16);
        ctx->pc = 0x44A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44A9: L_44A9: {
        // LD A,H
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->h;
        ctx->pc = 0x44AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AA: L_44AA: {
        // LD (0xFFCE),A
        GBRT_COUNT_NATIVE(285);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 16);
        ctx->pc = 0x44AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AD: L_44AD: {
        // LDH A,(0xFFEA)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFEA, 12);
        ctx->pc = 0x44AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44AF: L_44AF: {
        // LD H,A
        GBRT_COUNT_NATIVE(285);
        ctx->h = ctx->a;
        ctx->pc = 0x44B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B0: L_44B0: {
        // LDH A,(0xFFE9)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE9, 12);
        ctx->pc = 0x44B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B2: L_44B2: {
        // LD L,A
        GBRT_COUNT_NATIVE(285);
        ctx->l = ctx->a;
        ctx->pc = 0x44B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B3: L_44B3: {
        // POP BC
        GBRT_COUNT_NATIVE(285);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x44B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B4: L_44B4: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x44B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B6: L_44B6: {
        // CP 0x18
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x44B8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44B8: L_44B8: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(285);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44C6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x44C6) == 0x01) goto L_44C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x44BA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BA: L_44BA: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(285);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x44BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BB: L_44BB: {
        // CP 0x34
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x34);
        ctx->pc = 0x44BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BD: L_44BD: {
        // JR C,72
        GBRT_COUNT_NATIVE(285);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4507, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x4507) == 0x01) goto L_4507;
            return;
        }
        gbrt_timed_jump(ctx, 0x44BF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44BF: L_44BF: {
        // CP 0x36
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x36);
        ctx->pc = 0x44C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C1: L_44C1: {
        // JR NC,68
        GBRT_COUNT_NATIVE(285);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4507, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x4507) == 0x01) goto L_4507;
            return;
        }
        gbrt_timed_jump(ctx, 0x44C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C3: L_44C3: {
        // JP 0x44ED
        GBRT_COUNT_NATIVE(285);
        gbrt_timed_jump(ctx, 0x44ED, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[285] && gb_rom_bank_of(ctx, 0x44ED) == 0x01) goto L_44ED;
        return;
    }
    case 0x44C6: L_44C6: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x44C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44C8: L_44C8: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x44CA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CA: L_44CA: {
        // JR Z,12
        GBRT_COUNT_NATIVE(285);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44D8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x44D8) == 0x01) goto L_44D8;
            return;
        }
        gbrt_timed_jump(ctx, 0x44CC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CC: L_44CC: {
        // CP 0x0E
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x0E);
        ctx->pc = 0x44CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44CE: L_44CE: {
        // JR Z,8
        GBRT_COUNT_NATIVE(285);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44D8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x44D8) == 0x01) goto L_44D8;
            return;
        }
        gbrt_timed_jump(ctx, 0x44D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D0: L_44D0: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x44D2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D2: L_44D2: {
        // JR Z,4
        GBRT_COUNT_NATIVE(285);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44D8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x44D8) == 0x01) goto L_44D8;
            return;
        }
        gbrt_timed_jump(ctx, 0x44D4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D4: L_44D4: {
        // CP 0x10
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x44D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D6: L_44D6: {
        // JR NZ,12
        GBRT_COUNT_NATIVE(285);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x44E4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x44E4) == 0x01) goto L_44E4;
            return;
        }
        gbrt_timed_jump(ctx, 0x44D8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D8: L_44D8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(285);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x44D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44D9: L_44D9: {
        // CP 0x31
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x31);
        ctx->pc = 0x44DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DB: L_44DB: {
        // JR C,42
        GBRT_COUNT_NATIVE(285);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4507, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x4507) == 0x01) goto L_4507;
            return;
        }
        gbrt_timed_jump(ctx, 0x44DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DD: L_44DD: {
        // CP 0x33
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x33);
        ctx->pc = 0x44DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44DF: L_44DF: {
        // JR NC,38
        GBRT_COUNT_NATIVE(285);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4507, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x4507) == 0x01) goto L_4507;
            return;
        }
        gbrt_timed_jump(ctx, 0x44E1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E1: L_44E1: {
        // JP 0x44ED
        GBRT_COUNT_NATIVE(285);
        gbrt_timed_jump(ctx, 0x44ED, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[285] && gb_rom_bank_of(ctx, 0x44ED) == 0x01) goto L_44ED;
        return;
    }
    case 0x44E4: L_44E4: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(285);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x44E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E5: L_44E5: {
        // CP 0x28
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x28);
        ctx->pc = 0x44E7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E7: L_44E7: {
        // JR C,30
        GBRT_COUNT_NATIVE(285);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4507, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x4507) == 0x01) goto L_4507;
            return;
        }
        gbrt_timed_jump(ctx, 0x44E9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44E9: L_44E9: {
        // CP 0x2E
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x2E);
        ctx->pc = 0x44EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44EB: L_44EB: {
        // JR NC,26
        GBRT_COUNT_NATIVE(285);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4507, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x4507) == 0x01) goto L_4507;
            return;
        }
        gbrt_timed_jump(ctx, 0x44ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44ED: L_44ED: {
        // LD A,(0xDF7A)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7A, 16);
        ctx->pc = 0x44F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F0: L_44F0: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(285);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x44F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F2: L_44F2: {
        // LD A,(0xDF7B)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7B, 16);
        ctx->pc = 0x44F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F5: L_44F5: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(285);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x44F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F7: L_44F7: {
        // LD A,C
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->c;
        ctx->pc = 0x44F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44F8: L_44F8: {
        // ADD A,0x0B
        GBRT_COUNT_NATIVE(285);
        gb_add8(ctx, 0x0B);
        ctx->pc = 0x44FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FA: L_44FA: {
        // LD L,A
        GBRT_COUNT_NATIVE(285);
        ctx->l = ctx->a;
        ctx->pc = 0x44FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FB: L_44FB: {
        // LD A,B
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->b;
        ctx->pc = 0x44FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FC: L_44FC: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(285);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x44FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FE: L_44FE: {
        // LD H,A
        GBRT_COUNT_NATIVE(285);
        ctx->h = ctx->a;
        ctx->pc = 0x44FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x44FF: L_44FF: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x4502;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4502: L_4502: {
        // INC A
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4503;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4503: L_4503: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(285);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4504;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4504: L_4504: {
        // JP 0x454A
        GBRT_COUNT_NATIVE(285);
        gbrt_timed_jump(ctx, 0x454A, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[285] && gb_rom_bank_of(ctx, 0x454A) == 0x01) goto L_454A;
        return;
    }
    case 0x4507: L_4507: {
        // LD A,(0xDF6B)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6B, 16);
        ctx->pc = 0x450A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450A: L_450A: {
        // CP 0x02
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x450C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450C: L_450C: {
        // RET Z
        GBRT_COUNT_NATIVE(285);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x450D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x450D: L_450D: {
        // LD A,(0xFFF7)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 16);
        ctx->pc = 0x4510;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4510: L_4510: {
        // LD H,A
        GBRT_COUNT_NATIVE(285);
        ctx->h = ctx->a;
        ctx->pc = 0x4511;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4511: L_4511: {
        // LD A,(0xFFF6)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 16);
        ctx->pc = 0x4514;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4514: L_4514: {
        // LD L,A
        GBRT_COUNT_NATIVE(285);
        ctx->l = ctx->a;
        ctx->pc = 0x4515;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4515: L_4515: {
        // LD A,(0xFFCE)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 16);
        ctx->pc = 0x4518;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4518: L_4518: {
        // LD D,A
        GBRT_COUNT_NATIVE(285);
        ctx->d = ctx->a;
        ctx->pc = 0x4519;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4519: L_4519: {
        // LD A,(0xFFCD)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 16);
        ctx->pc = 0x451C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451C: L_451C: {
        // LD E,A
        GBRT_COUNT_NATIVE(285);
        ctx->e = ctx->a;
        ctx->pc = 0x451D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451D: L_451D: {
        // LD A,H
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->h;
        ctx->pc = 0x451E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451E: L_451E: {
        // CP D
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x451F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x451F: L_451F: {
        // JP NZ,0x4524
        GBRT_COUNT_NATIVE(285);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4524, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x4524) == 0x01) goto L_4524;
            return;
        }
        gbrt_timed_jump(ctx, 0x4522, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4522: L_4522: {
        // LD A,L
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->l;
        ctx->pc = 0x4523;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4523: L_4523: {
        // CP E
        GBRT_COUNT_NATIVE(285);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4524;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4524: L_4524: {
        // JP NC,0x453A
        GBRT_COUNT_NATIVE(285);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x453A, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[285] && gb_rom_bank_of(ctx, 0x453A) == 0x01) goto L_453A;
            return;
        }
        gbrt_timed_jump(ctx, 0x4527, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4527: L_4527: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4529;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4529: L_4529: {
        // ADD A,0x16
        GBRT_COUNT_NATIVE(285);
        gb_add8(ctx, 0x16);
        ctx->pc = 0x452B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452B: L_452B: {
        // LD E,A
        GBRT_COUNT_NATIVE(285);
        ctx->e = ctx->a;
        ctx->pc = 0x452C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452C: L_452C: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x452E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x452E: L_452E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(285);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4530;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4530: L_4530: {
        // LD D,A
        GBRT_COUNT_NATIVE(285);
        ctx->d = ctx->a;
        ctx->pc = 0x4531;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4531: L_4531: {
        // LD L,C
        GBRT_COUNT_NATIVE(285);
        ctx->l = ctx->c;
        ctx->pc = 0x4532;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4532: L_4532: {
        // LD H,B
        GBRT_COUNT_NATIVE(285);
        ctx->h = ctx->b;
        ctx->pc = 0x4533;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4533: L_4533: {
        // LD A,E
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->e;
        ctx->pc = 0x4534;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4534: L_4534: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(285);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4535;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4535: L_4535: {
        // LD A,D
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->d;
        ctx->pc = 0x4536;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4536: L_4536: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(285);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4537;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4537: L_4537: {
        // JP 0x454A
        GBRT_COUNT_NATIVE(285);
        gbrt_timed_jump(ctx, 0x454A, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[285] && gb_rom_bank_of(ctx, 0x454A) == 0x01) goto L_454A;
        return;
    }
    case 0x453A: L_453A: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x453C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453C: L_453C: {
        // ADD A,0xEA
        GBRT_COUNT_NATIVE(285);
        gb_add8(ctx, 0xEA);
        ctx->pc = 0x453E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453E: L_453E: {
        // LD E,A
        GBRT_COUNT_NATIVE(285);
        ctx->e = ctx->a;
        ctx->pc = 0x453F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x453F: L_453F: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(285);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4541;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4541: L_4541: {
        // ADC A,0xFF
        GBRT_COUNT_NATIVE(285);
        gb_adc8(ctx, 0xFF);
        ctx->pc = 0x4543;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4543: L_4543: {
        // LD D,A
        GBRT_COUNT_NATIVE(285);
        ctx->d = ctx->a;
        ctx->pc = 0x4544;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4544: L_4544: {
        // LD L,C
        GBRT_COUNT_NATIVE(285);
        ctx->l = ctx->c;
        ctx->pc = 0x4545;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4545: L_4545: {
        // LD H,B
        GBRT_COUNT_NATIVE(285);
        ctx->h = ctx->b;
        ctx->pc = 0x4546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4546: L_4546: {
        // LD A,E
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->e;
        ctx->pc = 0x4547;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4547: L_4547: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(285);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4548;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4548: L_4548: {
        // LD A,D
        GBRT_COUNT_NATIVE(285);
        ctx->a = ctx->d;
        ctx->pc = 0x4549;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4549: L_4549: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(285);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x454A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454A: L_454A: {
        // RET
        GBRT_COUNT_NATIVE(285);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_44c6(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_44d8(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_44e4(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_44ed(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_44f0(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_44f2(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_4507(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_4524(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_4534(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_453a(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_453e(gb_context* ctx) { pushed_object_step_tail(ctx); }
void func_01_454a(gb_context* ctx) { pushed_object_step_tail(ctx); }

// ---------------------------------------------------------------------------
// Region status_split_setup: bank 0x01, 5 instruction(s) in 1 routine(s):
//   status_split_setup           0x454B-0x4555  reconstructed
// ---------------------------------------------------------------------------
void func_01_454b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x454B: L_454B: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(286);
        ctx->a = 0x7F;
        ctx->pc = 0x454D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454D: L_454D: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(286);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x454F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x454F: L_454F: {
        // LD HL,0x13C5
        GBRT_COUNT_NATIVE(286);
        ctx->hl = 0x13C5;
        ctx->pc = 0x4552;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4552: L_4552: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(286);
        gbrt_timed_call(ctx, 0x0B1F, 0x4555);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x4555: L_4555: {
        // RET
        GBRT_COUNT_NATIVE(286);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scene_setup_tail: bank 0x01, 11 instruction(s) in 2 routine(s):
//   scene_setup_tail             0x455B-0x4563  reconstructed
//   scene_tail_entries           0x485E-0x486E  reconstructed
// ---------------------------------------------------------------------------
void func_01_455b(gb_context* ctx) { scene_setup_tail(ctx); }
static void scene_setup_tail(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x455B: L_455B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(287);
        ctx->a = 0x01;
        ctx->pc = 0x455D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x455D: L_455D: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(287);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x4560;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4560: L_4560: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(287);
        gbrt_timed_call(ctx, 0x454B, 0x4563);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[286] && gb_rom_bank_of(ctx, 0x454B) == 0x01) return func_01_454b(ctx);
        return;
    }
    case 0x4563: L_4563: {
        // RET
        GBRT_COUNT_NATIVE(287);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x485E: L_485E: {
        // CALL 0x2C8D
        GBRT_COUNT_NATIVE(288);
        gbrt_timed_call(ctx, 0x2C8D, 0x4861);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[88] && gb_rom_bank_of(ctx, 0x2C8D) == 0x00) return func_2c8d(ctx);
        return;
    }
    case 0x4861: L_4861: {
        // XOR A
        GBRT_COUNT_NATIVE(288);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4862;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4862: L_4862: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(288);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x4865;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4865: L_4865: {
        // JP 0x455B
        GBRT_COUNT_NATIVE(288);
        gbrt_timed_jump(ctx, 0x455B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[287] && gb_rom_bank_of(ctx, 0x455B) == 0x01) goto L_455B;
        return;
    }
    case 0x4868: L_4868: {
        // XOR A
        GBRT_COUNT_NATIVE(288);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4869;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4869: L_4869: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(288);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x486C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x486C: L_486C: {
        // JP 0x455B
        GBRT_COUNT_NATIVE(288);
        gbrt_timed_jump(ctx, 0x455B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[287] && gb_rom_bank_of(ctx, 0x455B) == 0x01) goto L_455B;
        return;
    }
    }
}
void func_01_485e(gb_context* ctx) { scene_setup_tail(ctx); }
void func_01_4868(gb_context* ctx) { scene_setup_tail(ctx); }

// ---------------------------------------------------------------------------
// Region bank01_state_update: bank 0x01, 50 instruction(s) in 1 routine(s):
//   bank01_state_update          0x478E-0x47EB  reconstructed
// ---------------------------------------------------------------------------
void func_01_478e(gb_context* ctx) { bank01_state_update(ctx); }
static void bank01_state_update(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x478E: L_478E: {
        // LD A,(0xDFFC)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFFC, 16);
        ctx->pc = 0x4791;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4791: L_4791: {
        // AND A
        GBRT_COUNT_NATIVE(289);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4792;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4792: L_4792: {
        // RET Z
        GBRT_COUNT_NATIVE(289);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4793, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4793: L_4793: {
        // CALL 0x47EC
        GBRT_COUNT_NATIVE(289);
        gbrt_timed_call(ctx, 0x47EC, 0x4796);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[290] && gb_rom_bank_of(ctx, 0x47EC) == 0x01) return func_01_47ec(ctx);
        return;
    }
    case 0x4796: L_4796: {
        // LD A,(0xDFB9)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB9, 16);
        ctx->pc = 0x4799;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4799: L_4799: {
        // AND A
        GBRT_COUNT_NATIVE(289);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x479A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479A: L_479A: {
        // RET Z
        GBRT_COUNT_NATIVE(289);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x479B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479B: L_479B: {
        // LDH A,(0xFFC6)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x479D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479D: L_479D: {
        // CP 0x22
        GBRT_COUNT_NATIVE(289);
        gb_cp8(ctx, 0x22);
        ctx->pc = 0x479F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x479F: L_479F: {
        // RET Z
        GBRT_COUNT_NATIVE(289);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47A0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A0: L_47A0: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x47A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A2: L_47A2: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(289);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x47A4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A4: L_47A4: {
        // RET NZ
        GBRT_COUNT_NATIVE(289);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47A5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A5: L_47A5: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x47A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A7: L_47A7: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(289);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x47A9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47A9: L_47A9: {
        // CP 0x03
        GBRT_COUNT_NATIVE(289);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x47AB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AB: L_47AB: {
        // RET NZ
        GBRT_COUNT_NATIVE(289);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47AC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AC: L_47AC: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(289);
        ctx->a = 0x00;
        ctx->pc = 0x47AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47AE: L_47AE: {
        // LD (0xDFB9),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xDFB9, ctx->a, 16);
        ctx->pc = 0x47B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B1: L_47B1: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x47B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B4: L_47B4: {
        // AND A
        GBRT_COUNT_NATIVE(289);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x47B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B5: L_47B5: {
        // JR Z,14
        GBRT_COUNT_NATIVE(289);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x47C5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[289] && gb_rom_bank_of(ctx, 0x47C5) == 0x01) goto L_47C5;
            return;
        }
        gbrt_timed_jump(ctx, 0x47B7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B7: L_47B7: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x47B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47B9: L_47B9: {
        // SUB 0x00
        GBRT_COUNT_NATIVE(289);
        gb_sub8(ctx, 0x00);
        ctx->pc = 0x47BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BB: L_47BB: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x47BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BD: L_47BD: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x47BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47BF: L_47BF: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(289);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x47C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C1: L_47C1: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x47C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C3: L_47C3: {
        // JR 12
        GBRT_COUNT_NATIVE(289);
        gbrt_timed_jump(ctx, 0x47D1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[289] && gb_rom_bank_of(ctx, 0x47D1) == 0x01) goto L_47D1;
        return;
    }
    case 0x47C5: L_47C5: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x47C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C7: L_47C7: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(289);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x47C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47C9: L_47C9: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x47CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47CB: L_47CB: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x47CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47CD: L_47CD: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(289);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x47CF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47CF: L_47CF: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x47D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D1: L_47D1: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x47D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D3: L_47D3: {
        // SUB 0x30
        GBRT_COUNT_NATIVE(289);
        gb_sub8(ctx, 0x30);
        ctx->pc = 0x47D5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D5: L_47D5: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x47D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D7: L_47D7: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x47D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47D9: L_47D9: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(289);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x47DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DB: L_47DB: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x47DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DD: L_47DD: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x47DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47DF: L_47DF: {
        // LD L,A
        GBRT_COUNT_NATIVE(289);
        ctx->l = ctx->a;
        ctx->pc = 0x47E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E0: L_47E0: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(289);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x47E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E2: L_47E2: {
        // LD H,A
        GBRT_COUNT_NATIVE(289);
        ctx->h = ctx->a;
        ctx->pc = 0x47E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E3: L_47E3: {
        // LD A,L
        GBRT_COUNT_NATIVE(289);
        ctx->a = ctx->l;
        ctx->pc = 0x47E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E4: L_47E4: {
        // LD (0xDFA2),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xDFA2, ctx->a, 16);
        ctx->pc = 0x47E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E7: L_47E7: {
        // LD A,H
        GBRT_COUNT_NATIVE(289);
        ctx->a = ctx->h;
        ctx->pc = 0x47E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47E8: L_47E8: {
        // LD (0xDFA3),A
        GBRT_COUNT_NATIVE(289);
        gb_timed_fast_write8(ctx, 0xDFA3, ctx->a, 16);
        ctx->pc = 0x47EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EB: L_47EB: {
        // RET
        GBRT_COUNT_NATIVE(289);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4791(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_479a(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47ac(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47ae(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47b1(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47c5(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47c7(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47cb(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47d1(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47df(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47e0(gb_context* ctx) { bank01_state_update(ctx); }
void func_01_47e8(gb_context* ctx) { bank01_state_update(ctx); }

// ---------------------------------------------------------------------------
// Region apply_y_drop: bank 0x01, 43 instruction(s) in 1 routine(s):
//   apply_y_drop                 0x47EC-0x483B  reconstructed
// ---------------------------------------------------------------------------
void func_01_47ec(gb_context* ctx) { apply_y_drop(ctx); }
static void apply_y_drop(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x47EC: L_47EC: {
        // LD A,(0xDFB8)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB8, 16);
        ctx->pc = 0x47EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47EF: L_47EF: {
        // AND A
        GBRT_COUNT_NATIVE(290);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x47F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F0: L_47F0: {
        // RET Z
        GBRT_COUNT_NATIVE(290);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47F1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F1: L_47F1: {
        // LDH A,(0xFFC6)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC6, 12);
        ctx->pc = 0x47F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F3: L_47F3: {
        // CP 0x23
        GBRT_COUNT_NATIVE(290);
        gb_cp8(ctx, 0x23);
        ctx->pc = 0x47F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F5: L_47F5: {
        // RET NZ
        GBRT_COUNT_NATIVE(290);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47F6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F6: L_47F6: {
        // LDH A,(0xFFC7)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC7, 12);
        ctx->pc = 0x47F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47F8: L_47F8: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(290);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x47FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FA: L_47FA: {
        // CP 0x03
        GBRT_COUNT_NATIVE(290);
        gb_cp8(ctx, 0x03);
        ctx->pc = 0x47FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FC: L_47FC: {
        // RET NZ
        GBRT_COUNT_NATIVE(290);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x47FD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FD: L_47FD: {
        // XOR A
        GBRT_COUNT_NATIVE(290);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x47FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x47FE: L_47FE: {
        // LD (0xDFB8),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xDFB8, ctx->a, 16);
        ctx->pc = 0x4801;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4801: L_4801: {
        // LD A,(0xDF8B)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF8B, 16);
        ctx->pc = 0x4804;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4804: L_4804: {
        // AND A
        GBRT_COUNT_NATIVE(290);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4805;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4805: L_4805: {
        // JR NZ,14
        GBRT_COUNT_NATIVE(290);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4815, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[290] && gb_rom_bank_of(ctx, 0x4815) == 0x01) goto L_4815;
            return;
        }
        gbrt_timed_jump(ctx, 0x4807, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4807: L_4807: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4809;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4809: L_4809: {
        // SUB 0x00
        GBRT_COUNT_NATIVE(290);
        gb_sub8(ctx, 0x00);
        ctx->pc = 0x480B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x480B: L_480B: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x480D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x480D: L_480D: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x480F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x480F: L_480F: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(290);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x4811;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4811: L_4811: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x4813;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4813: L_4813: {
        // JR 12
        GBRT_COUNT_NATIVE(290);
        gbrt_timed_jump(ctx, 0x4821, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[290] && gb_rom_bank_of(ctx, 0x4821) == 0x01) goto L_4821;
        return;
    }
    case 0x4815: L_4815: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4817;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4817: L_4817: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(290);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x4819;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4819: L_4819: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x481B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x481B: L_481B: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x481D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x481D: L_481D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(290);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x481F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x481F: L_481F: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x4821;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4821: L_4821: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x4823;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4823: L_4823: {
        // ADD A,0x30
        GBRT_COUNT_NATIVE(290);
        gb_add8(ctx, 0x30);
        ctx->pc = 0x4825;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4825: L_4825: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x4827;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4827: L_4827: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4829;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4829: L_4829: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(290);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x482B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x482B: L_482B: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x482D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x482D: L_482D: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x482F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x482F: L_482F: {
        // LD L,A
        GBRT_COUNT_NATIVE(290);
        ctx->l = ctx->a;
        ctx->pc = 0x4830;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4830: L_4830: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(290);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x4832;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4832: L_4832: {
        // LD H,A
        GBRT_COUNT_NATIVE(290);
        ctx->h = ctx->a;
        ctx->pc = 0x4833;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4833: L_4833: {
        // LD A,L
        GBRT_COUNT_NATIVE(290);
        ctx->a = ctx->l;
        ctx->pc = 0x4834;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4834: L_4834: {
        // LD (0xDFA2),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xDFA2, ctx->a, 16);
        ctx->pc = 0x4837;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4837: L_4837: {
        // LD A,H
        GBRT_COUNT_NATIVE(290);
        ctx->a = ctx->h;
        ctx->pc = 0x4838;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4838: L_4838: {
        // LD (0xDFA3),A
        GBRT_COUNT_NATIVE(290);
        gb_timed_fast_write8(ctx, 0xDFA3, ctx->a, 16);
        ctx->pc = 0x483B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x483B: L_483B: {
        // RET
        GBRT_COUNT_NATIVE(290);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4801(gb_context* ctx) { apply_y_drop(ctx); }
void func_01_4815(gb_context* ctx) { apply_y_drop(ctx); }
void func_01_481b(gb_context* ctx) { apply_y_drop(ctx); }
void func_01_4821(gb_context* ctx) { apply_y_drop(ctx); }

// ---------------------------------------------------------------------------
// Region copy_tiles_to_vram1: bank 0x01, 13 instruction(s) in 1 routine(s):
//   copy_tiles_to_vram1          0x4A59-0x4A71  exact
// ---------------------------------------------------------------------------
void func_01_4a59(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A59: L_4A59: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(291);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4A5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5B: L_4A5B: {
        // PUSH AF
        GBRT_COUNT_NATIVE(291);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4A5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5C: L_4A5C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(291);
        ctx->a = 0x01;
        ctx->pc = 0x4A5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5E: L_4A5E: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(291);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4A60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A60: L_4A60: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(291);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A62: L_4A62: {
        // LD HL,0x4A39
        GBRT_COUNT_NATIVE(291);
        ctx->hl = 0x4A39;
        ctx->pc = 0x4A65;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A65: L_4A65: {
        // LD DE,0x9490
        GBRT_COUNT_NATIVE(291);
        ctx->de = 0x9490;
        ctx->pc = 0x4A68;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A68: L_4A68: {
        // LD BC,0x0020
        GBRT_COUNT_NATIVE(291);
        ctx->bc = 0x0020;
        ctx->pc = 0x4A6B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6B: L_4A6B: {
        // RST 00H
        GBRT_COUNT_NATIVE(291);
        gbrt_timed_rst(ctx, 0x0000, 0x4A6C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4A6C: L_4A6C: {
        // POP AF
        GBRT_COUNT_NATIVE(291);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4A6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6D: L_4A6D: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(291);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4A6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A6F: L_4A6F: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(291);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A71: L_4A71: {
        // RET
        GBRT_COUNT_NATIVE(291);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
