// Translated guest code, unit bank06_display. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void double_speed_region(gb_context* ctx);
static void screen_palette_maps_region(gb_context* ctx);
static void screen_maps_region(gb_context* ctx);
static void bg_attribute_clear_region(gb_context* ctx);
static void hud_palette_region(gb_context* ctx);
static void fade_to_white_region(gb_context* ctx);
static void window_attribute_fill_region(gb_context* ctx);
static void bg_attribute_fill_region(gb_context* ctx);
static void copy_palette_buffer(gb_context* ctx);
static void offset_palette_range(gb_context* ctx);
static void step_palette_buffers(gb_context* ctx);
static void upload_cgb_palettes(gb_context* ctx);
static void password_display_region(gb_context* ctx);
static void password_glyph_region(gb_context* ctx);
static void damage_player_region(gb_context* ctx);
static void step_by_sixteenth_region(gb_context* ctx);
static void window_panel_copy_region(gb_context* ctx);
void func_06_4a05(gb_context* ctx);
void func_06_4a1b(gb_context* ctx);
void func_06_4c10(gb_context* ctx);
void func_06_4c8a(gb_context* ctx);
void func_06_4ca2(gb_context* ctx);
void func_06_4d29(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_3641(gb_context* ctx);
void func_3646(gb_context* ctx);
void func_3fdc(gb_context* ctx);
void rst_10(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region double_speed_region: bank 0x06, 18 instruction(s) in 1 routine(s):
//   switch_to_double_speed       0x4BAB-0x4BC9  exact
// ---------------------------------------------------------------------------
void func_06_4bab(gb_context* ctx) { double_speed_region(ctx); }
static void double_speed_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4BAB: L_4BAB: {
        // LD HL,0xFF4D
        GBRT_COUNT_NATIVE(911);
        ctx->hl = 0xFF4D;
        ctx->pc = 0x4BAE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAE: L_4BAE: {
        // BIT 7,(HL)
        GBRT_COUNT_NATIVE(911);
        gb_bit(ctx, 7, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x4BB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB0: L_4BB0: {
        // RET NZ
        GBRT_COUNT_NATIVE(911);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4BB1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB1: L_4BB1: {
        // LDH A,(0xFFFF)
        GBRT_COUNT_NATIVE(911);
        gb_tick(ctx, 11);
        ctx->a = gb_read8(ctx, 0xFFFF);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB3: L_4BB3: {
        // PUSH AF
        GBRT_COUNT_NATIVE(911);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4BB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB4: L_4BB4: {
        // XOR A
        GBRT_COUNT_NATIVE(911);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4BB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB5: L_4BB5: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(911);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB7: L_4BB7: {
        // SET 0,(HL)
        GBRT_COUNT_NATIVE(911);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x01;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x4BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB9: L_4BB9: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(911);
        ctx->a = 0x30;
        ctx->pc = 0x4BBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBB: L_4BBB: {
        // LDH (0xFF00),A
        GBRT_COUNT_NATIVE(911);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF00, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBD: L_4BBD: {
        // STOP
        GBRT_COUNT_NATIVE(911);
        ctx->pc = 0x4BBF;
        gb_stop(ctx);
        gb_tick(ctx, 4);
        return;
    }
    case 0x4BBF: L_4BBF: {
        // BIT 7,(HL)
        GBRT_COUNT_NATIVE(911);
        gb_bit(ctx, 7, gb_timed_read8(ctx, ctx->hl, 11));
        ctx->pc = 0x4BC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC1: L_4BC1: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(911);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BBF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[911] && gb_rom_bank_of(ctx, 0x4BBF) == 0x06) goto L_4BBF;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BC3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC3: L_4BC3: {
        // XOR A
        GBRT_COUNT_NATIVE(911);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC4: L_4BC4: {
        // LDH (0xFF00),A
        GBRT_COUNT_NATIVE(911);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF00, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC6: L_4BC6: {
        // POP AF
        GBRT_COUNT_NATIVE(911);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4BC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC7: L_4BC7: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(911);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC9: L_4BC9: {
        // RET
        GBRT_COUNT_NATIVE(911);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4bbf(gb_context* ctx) { double_speed_region(ctx); }
void func_06_4bc3(gb_context* ctx) { double_speed_region(ctx); }
void func_06_4bc9(gb_context* ctx) { double_speed_region(ctx); }

// ---------------------------------------------------------------------------
// Region screen_palette_maps_region: bank 0x06, 24 instruction(s) in 1 routine(s):
//   load_screen_palette_and_maps 0x48F7-0x492E  exact
// ---------------------------------------------------------------------------
void func_06_48f7(gb_context* ctx) { screen_palette_maps_region(ctx); }
static void screen_palette_maps_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x48F7: L_48F7: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(912);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x48F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F9: L_48F9: {
        // PUSH AF
        GBRT_COUNT_NATIVE(912);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x48FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FA: L_48FA: {
        // LD HL,0x60B8
        GBRT_COUNT_NATIVE(912);
        ctx->hl = 0x60B8;
        ctx->pc = 0x48FD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FD: L_48FD: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(912);
        ctx->b = 0x13;
        ctx->pc = 0x48FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FF: L_48FF: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(912);
        ctx->c = 0x40;
        ctx->pc = 0x4901;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4901: L_4901: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(912);
        ctx->de = 0xD020;
        ctx->pc = 0x4904;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4904: L_4904: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(912);
        gbrt_timed_call(ctx, 0x196B, 0x4907);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x4907: L_4907: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(912);
        ctx->hl = 0xC835;
        ctx->pc = 0x490A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490A: L_490A: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(912);
        ctx->de = 0x9800;
        ctx->pc = 0x490D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490D: L_490D: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(912);
        ctx->bc = 0x1214;
        ctx->pc = 0x4910;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4910: L_4910: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(912);
        ctx->a = 0x01;
        ctx->pc = 0x4912;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4912: L_4912: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(912);
        gbrt_timed_call(ctx, 0x3641, 0x4915);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x4915: L_4915: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(912);
        ctx->a = 0x01;
        ctx->pc = 0x4917;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4917: L_4917: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(912);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4919;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4919: L_4919: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(912);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x491B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491B: L_491B: {
        // LD HL,0xCC1D
        GBRT_COUNT_NATIVE(912);
        ctx->hl = 0xCC1D;
        ctx->pc = 0x491E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491E: L_491E: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(912);
        ctx->de = 0x9800;
        ctx->pc = 0x4921;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4921: L_4921: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(912);
        ctx->bc = 0x1214;
        ctx->pc = 0x4924;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4924: L_4924: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(912);
        ctx->a = 0x01;
        ctx->pc = 0x4926;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4926: L_4926: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(912);
        gbrt_timed_call(ctx, 0x3641, 0x4929);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x4929: L_4929: {
        // POP AF
        GBRT_COUNT_NATIVE(912);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x492A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492A: L_492A: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(912);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x492C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492C: L_492C: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(912);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x492E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492E: L_492E: {
        // RET
        GBRT_COUNT_NATIVE(912);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4917(gb_context* ctx) { screen_palette_maps_region(ctx); }
void func_06_4929(gb_context* ctx) { screen_palette_maps_region(ctx); }

// ---------------------------------------------------------------------------
// Region screen_maps_region: bank 0x06, 21 instruction(s) in 1 routine(s):
//   copy_screen_maps             0x492F-0x495D  exact
// ---------------------------------------------------------------------------
void func_06_492f(gb_context* ctx) { screen_maps_region(ctx); }
static void screen_maps_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x492F: L_492F: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(913);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4931;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4931: L_4931: {
        // PUSH AF
        GBRT_COUNT_NATIVE(913);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4932;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4932: L_4932: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(913);
        ctx->hl = 0xC835;
        ctx->pc = 0x4935;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4935: L_4935: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(913);
        ctx->de = 0x9800;
        ctx->pc = 0x4938;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4938: L_4938: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(913);
        ctx->bc = 0x1214;
        ctx->pc = 0x493B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493B: L_493B: {
        // LD A,0x9F
        GBRT_COUNT_NATIVE(913);
        ctx->a = 0x9F;
        ctx->pc = 0x493D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493D: L_493D: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(913);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x493F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493F: L_493F: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(913);
        ctx->a = 0x01;
        ctx->pc = 0x4941;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4941: L_4941: {
        // CALL 0x3646
        GBRT_COUNT_NATIVE(913);
        gbrt_timed_call(ctx, 0x3646, 0x4944);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3646) == 0x00) return func_3646(ctx);
        return;
    }
    case 0x4944: L_4944: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(913);
        ctx->a = 0x01;
        ctx->pc = 0x4946;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4946: L_4946: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(913);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4948;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4948: L_4948: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(913);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x494A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494A: L_494A: {
        // LD HL,0xCC1D
        GBRT_COUNT_NATIVE(913);
        ctx->hl = 0xCC1D;
        ctx->pc = 0x494D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494D: L_494D: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(913);
        ctx->de = 0x9800;
        ctx->pc = 0x4950;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4950: L_4950: {
        // LD BC,0x1214
        GBRT_COUNT_NATIVE(913);
        ctx->bc = 0x1214;
        ctx->pc = 0x4953;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4953: L_4953: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(913);
        ctx->a = 0x01;
        ctx->pc = 0x4955;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4955: L_4955: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(913);
        gbrt_timed_call(ctx, 0x3641, 0x4958);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x4958: L_4958: {
        // POP AF
        GBRT_COUNT_NATIVE(913);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4959;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4959: L_4959: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(913);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x495B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x495B: L_495B: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(913);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x495D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x495D: L_495D: {
        // RET
        GBRT_COUNT_NATIVE(913);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4932(gb_context* ctx) { screen_maps_region(ctx); }
void func_06_4946(gb_context* ctx) { screen_maps_region(ctx); }
void func_06_4948(gb_context* ctx) { screen_maps_region(ctx); }
void func_06_4950(gb_context* ctx) { screen_maps_region(ctx); }
void func_06_4953(gb_context* ctx) { screen_maps_region(ctx); }

// ---------------------------------------------------------------------------
// Region bg_attribute_clear_region: bank 0x06, 17 instruction(s) in 1 routine(s):
//   clear_bg_map_attributes      0x495E-0x4979  exact
// ---------------------------------------------------------------------------
void func_06_495e(gb_context* ctx) { bg_attribute_clear_region(ctx); }
static void bg_attribute_clear_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x495E: L_495E: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(914);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4960;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4960: L_4960: {
        // PUSH AF
        GBRT_COUNT_NATIVE(914);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4961;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4961: L_4961: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(914);
        ctx->a = 0x01;
        ctx->pc = 0x4963;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4963: L_4963: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(914);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4965;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4965: L_4965: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(914);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4967;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4967: L_4967: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(914);
        ctx->hl = 0x9800;
        ctx->pc = 0x496A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496A: L_496A: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(914);
        ctx->bc = 0x0400;
        ctx->pc = 0x496D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496D: L_496D: {
        // XOR A
        GBRT_COUNT_NATIVE(914);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x496E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496E: L_496E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(914);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x496F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x496F: L_496F: {
        // DEC BC
        GBRT_COUNT_NATIVE(914);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x4970;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4970: L_4970: {
        // LD A,B
        GBRT_COUNT_NATIVE(914);
        ctx->a = ctx->b;
        ctx->pc = 0x4971;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4971: L_4971: {
        // OR C
        GBRT_COUNT_NATIVE(914);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x4972;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4972: L_4972: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(914);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x496D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[914] && gb_rom_bank_of(ctx, 0x496D) == 0x06) goto L_496D;
            return;
        }
        gbrt_timed_jump(ctx, 0x4974, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4974: L_4974: {
        // POP AF
        GBRT_COUNT_NATIVE(914);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4975;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4975: L_4975: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(914);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4977;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4977: L_4977: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(914);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4979;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4979: L_4979: {
        // RET
        GBRT_COUNT_NATIVE(914);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4965(gb_context* ctx) { bg_attribute_clear_region(ctx); }
void func_06_496d(gb_context* ctx) { bg_attribute_clear_region(ctx); }
void func_06_4974(gb_context* ctx) { bg_attribute_clear_region(ctx); }

// ---------------------------------------------------------------------------
// Region hud_palette_region: bank 0x06, 17 instruction(s) in 1 routine(s):
//   load_hud_palette             0x4B72-0x4B8E  exact
// ---------------------------------------------------------------------------
void func_06_4b72(gb_context* ctx) { hud_palette_region(ctx); }
static void hud_palette_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4B72: L_4B72: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(915);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x4B74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B74: L_4B74: {
        // PUSH AF
        GBRT_COUNT_NATIVE(915);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4B75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B75: L_4B75: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(915);
        ctx->a = 0x02;
        ctx->pc = 0x4B77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B77: L_4B77: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(915);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4B79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B79: L_4B79: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(915);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B7B: L_4B7B: {
        // LD HL,0x4B32
        GBRT_COUNT_NATIVE(915);
        ctx->hl = 0x4B32;
        ctx->pc = 0x4B7E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B7E: L_4B7E: {
        // LD B,0x08
        GBRT_COUNT_NATIVE(915);
        ctx->b = 0x08;
        ctx->pc = 0x4B80;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B80: L_4B80: {
        // LD DE,0xD058
        GBRT_COUNT_NATIVE(915);
        ctx->de = 0xD058;
        ctx->pc = 0x4B83;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B83: L_4B83: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(915);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4B84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B84: L_4B84: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(915);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B85: L_4B85: {
        // INC DE
        GBRT_COUNT_NATIVE(915);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4B86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B86: L_4B86: {
        // DEC B
        GBRT_COUNT_NATIVE(915);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4B87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B87: L_4B87: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(915);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B83, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[915] && gb_rom_bank_of(ctx, 0x4B83) == 0x06) goto L_4B83;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B89: L_4B89: {
        // POP AF
        GBRT_COUNT_NATIVE(915);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4B8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8A: L_4B8A: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(915);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4B8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8C: L_4B8C: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(915);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8E: L_4B8E: {
        // RET
        GBRT_COUNT_NATIVE(915);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4b83(gb_context* ctx) { hud_palette_region(ctx); }

// ---------------------------------------------------------------------------
// Region fade_to_white_region: bank 0x06, 37 instruction(s) in 1 routine(s):
//   fade_to_white                0x4BCA-0x4C0F  exact
// ---------------------------------------------------------------------------
void func_06_4bca(gb_context* ctx) { fade_to_white_region(ctx); }
static void fade_to_white_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4BCA: L_4BCA: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(916);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x4BCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCC: L_4BCC: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(916);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4BCE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCE: L_4BCE: {
        // RET Z
        GBRT_COUNT_NATIVE(916);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4BCF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCF: L_4BCF: {
        // LD DE,0x405F
        GBRT_COUNT_NATIVE(916);
        ctx->de = 0x405F;
        ctx->pc = 0x4BD2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD2: L_4BD2: {
        // LD C,0x02
        GBRT_COUNT_NATIVE(916);
        ctx->c = 0x02;
        ctx->pc = 0x4BD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD4: L_4BD4: {
        // CALL 0x3FDC
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_call(ctx, 0x3FDC, 0x4BD7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FDC) == 0x00) return func_3fdc(ctx);
        return;
    }
    case 0x4BD7: L_4BD7: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(916);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFA, 12);
        ctx->pc = 0x4BD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD9: L_4BD9: {
        // PUSH AF
        GBRT_COUNT_NATIVE(916);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4BDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDA: L_4BDA: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(916);
        ctx->a = 0x02;
        ctx->pc = 0x4BDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDC: L_4BDC: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(916);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4BDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDE: L_4BDE: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(916);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE0: L_4BE0: {
        // LD HL,0xD0E0
        GBRT_COUNT_NATIVE(916);
        ctx->hl = 0xD0E0;
        ctx->pc = 0x4BE3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE3: L_4BE3: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(916);
        ctx->de = 0xD020;
        ctx->pc = 0x4BE6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE6: L_4BE6: {
        // CALL 0x4C10
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_call(ctx, 0x4C10, 0x4BE9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[919] && gb_rom_bank_of(ctx, 0x4C10) == 0x06) return func_06_4c10(ctx);
        return;
    }
    case 0x4BE9: L_4BE9: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(916);
        ctx->d = 0x00;
        ctx->pc = 0x4BEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEB: L_4BEB: {
        // PUSH DE
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x4BEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEC: L_4BEC: {
        // CALL 0x4C8A
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_call(ctx, 0x4C8A, 0x4BEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[921] && gb_rom_bank_of(ctx, 0x4C8A) == 0x06) return func_06_4c8a(ctx);
        return;
    }
    case 0x4BEF: L_4BEF: {
        // POP DE
        GBRT_COUNT_NATIVE(916);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4BF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF0: L_4BF0: {
        // LD A,D
        GBRT_COUNT_NATIVE(916);
        ctx->a = ctx->d;
        ctx->pc = 0x4BF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF1: L_4BF1: {
        // CP 0x1F
        GBRT_COUNT_NATIVE(916);
        gb_cp8(ctx, 0x1F);
        ctx->pc = 0x4BF3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF3: L_4BF3: {
        // JR Z,11
        GBRT_COUNT_NATIVE(916);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C00, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[916] && gb_rom_bank_of(ctx, 0x4C00) == 0x06) goto L_4C00;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BF5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF5: L_4BF5: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(916);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x4BF7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF7: L_4BF7: {
        // CP 0x1F
        GBRT_COUNT_NATIVE(916);
        gb_cp8(ctx, 0x1F);
        ctx->pc = 0x4BF9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF9: L_4BF9: {
        // JR C,2
        GBRT_COUNT_NATIVE(916);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4BFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[916] && gb_rom_bank_of(ctx, 0x4BFD) == 0x06) goto L_4BFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BFB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFB: L_4BFB: {
        // LD A,0x1F
        GBRT_COUNT_NATIVE(916);
        ctx->a = 0x1F;
        ctx->pc = 0x4BFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFD: L_4BFD: {
        // LD D,A
        GBRT_COUNT_NATIVE(916);
        ctx->d = ctx->a;
        ctx->pc = 0x4BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFE: L_4BFE: {
        // JR -21
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_jump(ctx, 0x4BEB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[916] && gb_rom_bank_of(ctx, 0x4BEB) == 0x06) goto L_4BEB;
        return;
    }
    case 0x4C00: L_4C00: {
        // LD B,0x02
        GBRT_COUNT_NATIVE(916);
        ctx->b = 0x02;
        ctx->pc = 0x4C02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C02: L_4C02: {
        // PUSH BC
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4C03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C03: L_4C03: {
        // CALL 0x4D29
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_call(ctx, 0x4D29, 0x4C06);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[922] && gb_rom_bank_of(ctx, 0x4D29) == 0x06) return func_06_4d29(ctx);
        return;
    }
    case 0x4C06: L_4C06: {
        // POP BC
        GBRT_COUNT_NATIVE(916);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4C07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C07: L_4C07: {
        // DEC B
        GBRT_COUNT_NATIVE(916);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4C08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C08: L_4C08: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(916);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C02, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[916] && gb_rom_bank_of(ctx, 0x4C02) == 0x06) goto L_4C02;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C0A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0A: L_4C0A: {
        // POP AF
        GBRT_COUNT_NATIVE(916);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4C0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0B: L_4C0B: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(916);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4C0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0D: L_4C0D: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(916);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0F: L_4C0F: {
        // RET
        GBRT_COUNT_NATIVE(916);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4bdc(gb_context* ctx) { fade_to_white_region(ctx); }
void func_06_4be0(gb_context* ctx) { fade_to_white_region(ctx); }
void func_06_4beb(gb_context* ctx) { fade_to_white_region(ctx); }
void func_06_4bfb(gb_context* ctx) { fade_to_white_region(ctx); }
void func_06_4bfd(gb_context* ctx) { fade_to_white_region(ctx); }
void func_06_4c00(gb_context* ctx) { fade_to_white_region(ctx); }
void func_06_4c02(gb_context* ctx) { fade_to_white_region(ctx); }

// ---------------------------------------------------------------------------
// Region window_attribute_fill_region: bank 0x06, 17 instruction(s) in 1 routine(s):
//   fill_window_map_attributes   0x4B15-0x4B31  exact
// ---------------------------------------------------------------------------
void func_06_4b15(gb_context* ctx) { window_attribute_fill_region(ctx); }
static void window_attribute_fill_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4B15: L_4B15: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(917);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4B17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B17: L_4B17: {
        // PUSH AF
        GBRT_COUNT_NATIVE(917);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4B18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B18: L_4B18: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(917);
        ctx->a = 0x01;
        ctx->pc = 0x4B1A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1A: L_4B1A: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(917);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4B1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1C: L_4B1C: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(917);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1E: L_4B1E: {
        // LD HL,0x9C00
        GBRT_COUNT_NATIVE(917);
        ctx->hl = 0x9C00;
        ctx->pc = 0x4B21;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B21: L_4B21: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(917);
        ctx->bc = 0x0400;
        ctx->pc = 0x4B24;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B24: L_4B24: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(917);
        ctx->a = 0x0F;
        ctx->pc = 0x4B26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B26: L_4B26: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(917);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4B27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B27: L_4B27: {
        // DEC BC
        GBRT_COUNT_NATIVE(917);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x4B28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B28: L_4B28: {
        // LD A,B
        GBRT_COUNT_NATIVE(917);
        ctx->a = ctx->b;
        ctx->pc = 0x4B29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B29: L_4B29: {
        // OR C
        GBRT_COUNT_NATIVE(917);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x4B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2A: L_4B2A: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(917);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B24, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[917] && gb_rom_bank_of(ctx, 0x4B24) == 0x06) goto L_4B24;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B2C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2C: L_4B2C: {
        // POP AF
        GBRT_COUNT_NATIVE(917);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4B2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2D: L_4B2D: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(917);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4B2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2F: L_4B2F: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(917);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B31: L_4B31: {
        // RET
        GBRT_COUNT_NATIVE(917);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4b24(gb_context* ctx) { window_attribute_fill_region(ctx); }
void func_06_4b29(gb_context* ctx) { window_attribute_fill_region(ctx); }

// ---------------------------------------------------------------------------
// Region bg_attribute_fill_region: bank 0x06, 17 instruction(s) in 1 routine(s):
//   fill_bg_map_attributes       0x4B8F-0x4BAA  exact
// ---------------------------------------------------------------------------
void func_06_4b8f(gb_context* ctx) { bg_attribute_fill_region(ctx); }
static void bg_attribute_fill_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4B8F: L_4B8F: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(918);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B91: L_4B91: {
        // PUSH AF
        GBRT_COUNT_NATIVE(918);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4B92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B92: L_4B92: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(918);
        ctx->a = 0x01;
        ctx->pc = 0x4B94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B94: L_4B94: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(918);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B96: L_4B96: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(918);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B98: L_4B98: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(918);
        ctx->hl = 0x9800;
        ctx->pc = 0x4B9B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9B: L_4B9B: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(918);
        ctx->bc = 0x0400;
        ctx->pc = 0x4B9E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9E: L_4B9E: {
        // LD A,E
        GBRT_COUNT_NATIVE(918);
        ctx->a = ctx->e;
        ctx->pc = 0x4B9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9F: L_4B9F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(918);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4BA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA0: L_4BA0: {
        // DEC BC
        GBRT_COUNT_NATIVE(918);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x4BA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA1: L_4BA1: {
        // LD A,B
        GBRT_COUNT_NATIVE(918);
        ctx->a = ctx->b;
        ctx->pc = 0x4BA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA2: L_4BA2: {
        // OR C
        GBRT_COUNT_NATIVE(918);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x4BA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA3: L_4BA3: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(918);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B9E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[918] && gb_rom_bank_of(ctx, 0x4B9E) == 0x06) goto L_4B9E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BA5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA5: L_4BA5: {
        // POP AF
        GBRT_COUNT_NATIVE(918);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4BA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA6: L_4BA6: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(918);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4BA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA8: L_4BA8: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(918);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAA: L_4BAA: {
        // RET
        GBRT_COUNT_NATIVE(918);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4b98(gb_context* ctx) { bg_attribute_fill_region(ctx); }
void func_06_4b9e(gb_context* ctx) { bg_attribute_fill_region(ctx); }

// ---------------------------------------------------------------------------
// Region copy_palette_buffer: bank 0x06, 100 instruction(s) in 1 routine(s):
//   copy_palette_buffer          0x4C10-0x4C76  exact
// ---------------------------------------------------------------------------
void func_06_4c10(gb_context* ctx) { copy_palette_buffer(ctx); }
static void copy_palette_buffer(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C10: L_4C10: {
        // LD B,0x06
        GBRT_COUNT_NATIVE(919);
        ctx->b = 0x06;
        ctx->pc = 0x4C12;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C12: L_4C12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C13: L_4C13: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C14: L_4C14: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C15: L_4C15: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C16: L_4C16: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C17: L_4C17: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C18: L_4C18: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C19: L_4C19: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1A: L_4C1A: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1B: L_4C1B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1C: L_4C1C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1D: L_4C1D: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1E: L_4C1E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1F: L_4C1F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C20: L_4C20: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C21: L_4C21: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C22: L_4C22: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C23: L_4C23: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C24: L_4C24: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C25: L_4C25: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C26: L_4C26: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C27: L_4C27: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C28: L_4C28: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C29: L_4C29: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2A: L_4C2A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2B: L_4C2B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2C: L_4C2C: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2D: L_4C2D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2E: L_4C2E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2F: L_4C2F: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C30: L_4C30: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C31: L_4C31: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C32: L_4C32: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C33: L_4C33: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C34: L_4C34: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C35: L_4C35: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C36: L_4C36: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C37: L_4C37: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C38: L_4C38: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C39: L_4C39: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3A: L_4C3A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3B: L_4C3B: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3C: L_4C3C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3D: L_4C3D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3E: L_4C3E: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3F: L_4C3F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C40: L_4C40: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C41: L_4C41: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C42: L_4C42: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C43: L_4C43: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C44: L_4C44: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C45: L_4C45: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C46: L_4C46: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C47: L_4C47: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C48: L_4C48: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C49: L_4C49: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4A: L_4C4A: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4B: L_4C4B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4C: L_4C4C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4D: L_4C4D: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4E: L_4C4E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4F: L_4C4F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C50: L_4C50: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C51: L_4C51: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C52: L_4C52: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C53: L_4C53: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C54: L_4C54: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C55: L_4C55: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C56: L_4C56: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C57: L_4C57: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C58: L_4C58: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C59: L_4C59: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5A: L_4C5A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5B: L_4C5B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5C: L_4C5C: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5D: L_4C5D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5E: L_4C5E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5F: L_4C5F: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C60: L_4C60: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C61: L_4C61: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C62: L_4C62: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C63: L_4C63: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C64: L_4C64: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C65: L_4C65: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C66: L_4C66: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C67: L_4C67: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C68: L_4C68: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C69: L_4C69: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6A: L_4C6A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6B: L_4C6B: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6C: L_4C6C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6D: L_4C6D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6E: L_4C6E: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6F: L_4C6F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(919);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C70: L_4C70: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(919);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C71: L_4C71: {
        // INC DE
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4C72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C72: L_4C72: {
        // DEC B
        GBRT_COUNT_NATIVE(919);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4C73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C73: L_4C73: {
        // JP NZ,0x4C12
        GBRT_COUNT_NATIVE(919);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C12, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[919] && gb_rom_bank_of(ctx, 0x4C12) == 0x06) goto L_4C12;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C76, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C76: L_4C76: {
        // RET
        GBRT_COUNT_NATIVE(919);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4c12(gb_context* ctx) { copy_palette_buffer(ctx); }
void func_06_4c44(gb_context* ctx) { copy_palette_buffer(ctx); }
void func_06_4c49(gb_context* ctx) { copy_palette_buffer(ctx); }
void func_06_4c4c(gb_context* ctx) { copy_palette_buffer(ctx); }
void func_06_4c4f(gb_context* ctx) { copy_palette_buffer(ctx); }
void func_06_4c50(gb_context* ctx) { copy_palette_buffer(ctx); }
void func_06_4c58(gb_context* ctx) { copy_palette_buffer(ctx); }

// ---------------------------------------------------------------------------
// Region offset_palette_range: bank 0x06, 10 instruction(s) in 1 routine(s):
//   offset_palette_range         0x4C77-0x4C89  exact
// ---------------------------------------------------------------------------
void func_06_4c77(gb_context* ctx) { offset_palette_range(ctx); }
static void offset_palette_range(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C77: L_4C77: {
        // LD A,D
        GBRT_COUNT_NATIVE(920);
        ctx->a = ctx->d;
        ctx->pc = 0x4C78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C78: L_4C78: {
        // LD (0xC3E9),A
        GBRT_COUNT_NATIVE(920);
        gb_timed_fast_write8(ctx, 0xC3E9, ctx->a, 16);
        ctx->pc = 0x4C7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7B: L_4C7B: {
        // LD A,C
        GBRT_COUNT_NATIVE(920);
        ctx->a = ctx->c;
        ctx->pc = 0x4C7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7C: L_4C7C: {
        // LD (0xC3F0),A
        GBRT_COUNT_NATIVE(920);
        gb_timed_fast_write8(ctx, 0xC3F0, ctx->a, 16);
        ctx->pc = 0x4C7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7F: L_4C7F: {
        // LD A,B
        GBRT_COUNT_NATIVE(920);
        ctx->a = ctx->b;
        ctx->pc = 0x4C80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C80: L_4C80: {
        // LD (0xC3F1),A
        GBRT_COUNT_NATIVE(920);
        gb_timed_fast_write8(ctx, 0xC3F1, ctx->a, 16);
        ctx->pc = 0x4C83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C83: L_4C83: {
        // CALL 0x4CA2
        GBRT_COUNT_NATIVE(920);
        gbrt_timed_call(ctx, 0x4CA2, 0x4C86);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[908] && gb_rom_bank_of(ctx, 0x4CA2) == 0x06) return func_06_4ca2(ctx);
        return;
    }
    case 0x4C86: L_4C86: {
        // DEC E
        GBRT_COUNT_NATIVE(920);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x4C87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C87: L_4C87: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(920);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C83, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[920] && gb_rom_bank_of(ctx, 0x4C83) == 0x06) goto L_4C83;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C89, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C89: L_4C89: {
        // RET
        GBRT_COUNT_NATIVE(920);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4c80(gb_context* ctx) { offset_palette_range(ctx); }
void func_06_4c83(gb_context* ctx) { offset_palette_range(ctx); }

// ---------------------------------------------------------------------------
// Region step_palette_buffers: bank 0x06, 21 instruction(s) in 2 routine(s):
//   step_palette_buffers         0x4C8A-0x4CA1  exact
//   halt_until_vblank            0x4D29-0x4D38  exact
// ---------------------------------------------------------------------------
void func_06_4c8a(gb_context* ctx) { step_palette_buffers(ctx); }
static void step_palette_buffers(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C8A: L_4C8A: {
        // LD HL,0xD0E0
        GBRT_COUNT_NATIVE(921);
        ctx->hl = 0xD0E0;
        ctx->pc = 0x4C8D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8D: L_4C8D: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(921);
        ctx->a = 0x20;
        ctx->pc = 0x4C8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8F: L_4C8F: {
        // LD (0xC3F0),A
        GBRT_COUNT_NATIVE(921);
        gb_timed_fast_write8(ctx, 0xC3F0, ctx->a, 16);
        ctx->pc = 0x4C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C92: L_4C92: {
        // LD A,0xD0
        GBRT_COUNT_NATIVE(921);
        ctx->a = 0xD0;
        ctx->pc = 0x4C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C94: L_4C94: {
        // LD (0xC3F1),A
        GBRT_COUNT_NATIVE(921);
        gb_timed_fast_write8(ctx, 0xC3F1, ctx->a, 16);
        ctx->pc = 0x4C97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C97: L_4C97: {
        // LD E,0x60
        GBRT_COUNT_NATIVE(921);
        ctx->e = 0x60;
        ctx->pc = 0x4C99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C99: L_4C99: {
        // CALL 0x4CA2
        GBRT_COUNT_NATIVE(921);
        gbrt_timed_call(ctx, 0x4CA2, 0x4C9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[908] && gb_rom_bank_of(ctx, 0x4CA2) == 0x06) return func_06_4ca2(ctx);
        return;
    }
    case 0x4C9C: L_4C9C: {
        // DEC E
        GBRT_COUNT_NATIVE(921);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x4C9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C9D: L_4C9D: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(921);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[921] && gb_rom_bank_of(ctx, 0x4C99) == 0x06) goto L_4C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C9F: L_4C9F: {
        // JP 0x4D29
        GBRT_COUNT_NATIVE(921);
        gbrt_timed_jump(ctx, 0x4D29, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[922] && gb_rom_bank_of(ctx, 0x4D29) == 0x06) goto L_4D29;
        return;
    }
    case 0x4D29: L_4D29: {
        // XOR A
        GBRT_COUNT_NATIVE(922);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4D2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2A: L_4D2A: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(922);
        gb_timed_fast_write8(ctx, 0xFF8C, ctx->a, 12);
        ctx->pc = 0x4D2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2C: L_4D2C: {
        // LDH A,(0xFF55)
        GBRT_COUNT_NATIVE(922);
        gb_tick(ctx, 11);
        ctx->a = gb_read8(ctx, 0xFF55);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2E: L_4D2E: {
        // INC A
        GBRT_COUNT_NATIVE(922);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4D2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2F: L_4D2F: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(922);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D2C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[922] && gb_rom_bank_of(ctx, 0x4D2C) == 0x06) goto L_4D2C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D31, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D31: L_4D31: {
        // HALT
        GBRT_COUNT_NATIVE(922);
        gbrt_execute_halt(ctx, 0x4D32, 4);
        return;
    }
    case 0x4D32: L_4D32: {
        // NOP
        GBRT_COUNT_NATIVE(922);
        ctx->pc = 0x4D33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D33: L_4D33: {
        // LDH A,(0xFF8C)
        GBRT_COUNT_NATIVE(922);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8C, 12);
        ctx->pc = 0x4D35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D35: L_4D35: {
        // AND A
        GBRT_COUNT_NATIVE(922);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4D36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D36: L_4D36: {
        // JR Z,-12
        GBRT_COUNT_NATIVE(922);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D2C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[922] && gb_rom_bank_of(ctx, 0x4D2C) == 0x06) goto L_4D2C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D38, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D38: L_4D38: {
        // RET
        GBRT_COUNT_NATIVE(922);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4c99(gb_context* ctx) { step_palette_buffers(ctx); }
void func_06_4d29(gb_context* ctx) { step_palette_buffers(ctx); }
void func_06_4d2c(gb_context* ctx) { step_palette_buffers(ctx); }
void func_06_4d31(gb_context* ctx) { step_palette_buffers(ctx); }

// ---------------------------------------------------------------------------
// Region upload_cgb_palettes: bank 0x06, 139 instruction(s) in 1 routine(s):
//   upload_cgb_palettes          0x4DAC-0x4E44  exact
// ---------------------------------------------------------------------------
void func_06_4dac(gb_context* ctx) { upload_cgb_palettes(ctx); }
static void upload_cgb_palettes(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4DAC: L_4DAC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAD: L_4DAD: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAE: L_4DAE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DAF: L_4DAF: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB0: L_4DB0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB1: L_4DB1: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB2: L_4DB2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB3: L_4DB3: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB4: L_4DB4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB5: L_4DB5: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB6: L_4DB6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB7: L_4DB7: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB8: L_4DB8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DB9: L_4DB9: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBA: L_4DBA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBB: L_4DBB: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBC: L_4DBC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBD: L_4DBD: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBE: L_4DBE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DBF: L_4DBF: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC0: L_4DC0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC1: L_4DC1: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC2: L_4DC2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC3: L_4DC3: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC4: L_4DC4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC5: L_4DC5: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC6: L_4DC6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC7: L_4DC7: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC8: L_4DC8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DC9: L_4DC9: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCA: L_4DCA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCB: L_4DCB: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCC: L_4DCC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DCD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCD: L_4DCD: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCE: L_4DCE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DCF: L_4DCF: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD0: L_4DD0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD1: L_4DD1: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD2: L_4DD2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD3: L_4DD3: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD4: L_4DD4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD5: L_4DD5: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DD6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD6: L_4DD6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD7: L_4DD7: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD8: L_4DD8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DD9: L_4DD9: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDA: L_4DDA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDB: L_4DDB: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDC: L_4DDC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDD: L_4DDD: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDE: L_4DDE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DDF: L_4DDF: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE0: L_4DE0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE1: L_4DE1: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE2: L_4DE2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE3: L_4DE3: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE4: L_4DE4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE5: L_4DE5: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE6: L_4DE6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE7: L_4DE7: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE8: L_4DE8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE9: L_4DE9: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEA: L_4DEA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEB: L_4DEB: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEC: L_4DEC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DED: L_4DED: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEE: L_4DEE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEF: L_4DEF: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF0: L_4DF0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF1: L_4DF1: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF2: L_4DF2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF3: L_4DF3: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF4: L_4DF4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF5: L_4DF5: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF6: L_4DF6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF7: L_4DF7: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF8: L_4DF8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF9: L_4DF9: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFA: L_4DFA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFB: L_4DFB: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFC: L_4DFC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFD: L_4DFD: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4DFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFE: L_4DFE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFF: L_4DFF: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E00: L_4E00: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E01: L_4E01: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E02: L_4E02: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E03: L_4E03: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E04: L_4E04: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E05: L_4E05: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E06: L_4E06: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E07: L_4E07: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E08: L_4E08: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E09: L_4E09: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0A: L_4E0A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0B: L_4E0B: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0C: L_4E0C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0D: L_4E0D: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0E: L_4E0E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E0F: L_4E0F: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E10: L_4E10: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E11: L_4E11: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E12: L_4E12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E13: L_4E13: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E14: L_4E14: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E15: L_4E15: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E16: L_4E16: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E17: L_4E17: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E18: L_4E18: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E19: L_4E19: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1A: L_4E1A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1B: L_4E1B: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1C: L_4E1C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1D: L_4E1D: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1E: L_4E1E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E1F: L_4E1F: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E20: L_4E20: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E21: L_4E21: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E22: L_4E22: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E23: L_4E23: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E24: L_4E24: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E25: L_4E25: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E26: L_4E26: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E27: L_4E27: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E28: L_4E28: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E29: L_4E29: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2A: L_4E2A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(923);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4E2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2B: L_4E2B: {
        // LD (C),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E2C: L_4E2C: {
        // RET
        GBRT_COUNT_NATIVE(923);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4E2D: L_4E2D: {
        // LD HL,0xD0E0
        GBRT_COUNT_NATIVE(923);
        ctx->hl = 0xD0E0;
        ctx->pc = 0x4E30;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E30: L_4E30: {
        // LD C,0x69
        GBRT_COUNT_NATIVE(923);
        ctx->c = 0x69;
        ctx->pc = 0x4E32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E32: L_4E32: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(923);
        ctx->a = 0x80;
        ctx->pc = 0x4E34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E34: L_4E34: {
        // LDH (0xFF68),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF68, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E36: L_4E36: {
        // JP 0x4DAC
        GBRT_COUNT_NATIVE(923);
        gbrt_timed_jump(ctx, 0x4DAC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[923] && gb_rom_bank_of(ctx, 0x4DAC) == 0x06) goto L_4DAC;
        return;
    }
    case 0x4E39: L_4E39: {
        // LD HL,0xD120
        GBRT_COUNT_NATIVE(923);
        ctx->hl = 0xD120;
        ctx->pc = 0x4E3C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3C: L_4E3C: {
        // LD C,0x6B
        GBRT_COUNT_NATIVE(923);
        ctx->c = 0x6B;
        ctx->pc = 0x4E3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E3E: L_4E3E: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(923);
        ctx->a = 0x80;
        ctx->pc = 0x4E40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E40: L_4E40: {
        // LDH (0xFF6A),A
        GBRT_COUNT_NATIVE(923);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF6A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4E42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4E42: L_4E42: {
        // JP 0x4DAC
        GBRT_COUNT_NATIVE(923);
        gbrt_timed_jump(ctx, 0x4DAC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[923] && gb_rom_bank_of(ctx, 0x4DAC) == 0x06) goto L_4DAC;
        return;
    }
    }
}
void func_06_4e0d(gb_context* ctx) { upload_cgb_palettes(ctx); }
void func_06_4e11(gb_context* ctx) { upload_cgb_palettes(ctx); }
void func_06_4e18(gb_context* ctx) { upload_cgb_palettes(ctx); }
void func_06_4e20(gb_context* ctx) { upload_cgb_palettes(ctx); }
void func_06_4e28(gb_context* ctx) { upload_cgb_palettes(ctx); }
void func_06_4e2d(gb_context* ctx) { upload_cgb_palettes(ctx); }
void func_06_4e39(gb_context* ctx) { upload_cgb_palettes(ctx); }

// ---------------------------------------------------------------------------
// Region password_display_region: bank 0x06, 41 instruction(s) in 1 routine(s):
//   draw_password_display        0x49B6-0x4A04  exact
// ---------------------------------------------------------------------------
void func_06_49b6(gb_context* ctx) { password_display_region(ctx); }
static void password_display_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x49B6: L_49B6: {
        // LD HL,0x8800
        GBRT_COUNT_NATIVE(924);
        ctx->hl = 0x8800;
        ctx->pc = 0x49B9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49B9: L_49B9: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(924);
        ctx->b = 0x10;
        ctx->pc = 0x49BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BB: L_49BB: {
        // XOR A
        GBRT_COUNT_NATIVE(924);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x49BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BC: L_49BC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(924);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x49BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BD: L_49BD: {
        // DEC B
        GBRT_COUNT_NATIVE(924);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x49BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49BE: L_49BE: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(924);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49BC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[924] && gb_rom_bank_of(ctx, 0x49BC) == 0x06) goto L_49BC;
            return;
        }
        gbrt_timed_jump(ctx, 0x49C0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C0: L_49C0: {
        // LD HL,0xD7B5
        GBRT_COUNT_NATIVE(924);
        ctx->hl = 0xD7B5;
        ctx->pc = 0x49C3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C3: L_49C3: {
        // LD B,0x2A
        GBRT_COUNT_NATIVE(924);
        ctx->b = 0x2A;
        ctx->pc = 0x49C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C5: L_49C5: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(924);
        ctx->a = 0x80;
        ctx->pc = 0x49C7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C7: L_49C7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(924);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x49C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C8: L_49C8: {
        // DEC B
        GBRT_COUNT_NATIVE(924);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x49C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49C9: L_49C9: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(924);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49C7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[924] && gb_rom_bank_of(ctx, 0x49C7) == 0x06) goto L_49C7;
            return;
        }
        gbrt_timed_jump(ctx, 0x49CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CB: L_49CB: {
        // LD HL,0xD9A9
        GBRT_COUNT_NATIVE(924);
        ctx->hl = 0xD9A9;
        ctx->pc = 0x49CE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49CE: L_49CE: {
        // LD B,0x2A
        GBRT_COUNT_NATIVE(924);
        ctx->b = 0x2A;
        ctx->pc = 0x49D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D0: L_49D0: {
        // XOR A
        GBRT_COUNT_NATIVE(924);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x49D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D1: L_49D1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(924);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x49D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D2: L_49D2: {
        // DEC B
        GBRT_COUNT_NATIVE(924);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x49D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D3: L_49D3: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(924);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x49D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[924] && gb_rom_bank_of(ctx, 0x49D1) == 0x06) goto L_49D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x49D5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D5: L_49D5: {
        // LD HL,0x497A
        GBRT_COUNT_NATIVE(924);
        ctx->hl = 0x497A;
        ctx->pc = 0x49D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D8: L_49D8: {
        // LD A,L
        GBRT_COUNT_NATIVE(924);
        ctx->a = ctx->l;
        ctx->pc = 0x49D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49D9: L_49D9: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(924);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x49DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DB: L_49DB: {
        // LD A,H
        GBRT_COUNT_NATIVE(924);
        ctx->a = ctx->h;
        ctx->pc = 0x49DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DC: L_49DC: {
        // LDH (0xFFD8),A
        GBRT_COUNT_NATIVE(924);
        gb_timed_fast_write8(ctx, 0xFFD8, ctx->a, 12);
        ctx->pc = 0x49DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49DE: L_49DE: {
        // LD A,0x81
        GBRT_COUNT_NATIVE(924);
        ctx->a = 0x81;
        ctx->pc = 0x49E0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E0: L_49E0: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(924);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x49E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E2: L_49E2: {
        // LD HL,0xDEE1
        GBRT_COUNT_NATIVE(924);
        ctx->hl = 0xDEE1;
        ctx->pc = 0x49E5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E5: L_49E5: {
        // LD DE,0xD7B5
        GBRT_COUNT_NATIVE(924);
        ctx->de = 0xD7B5;
        ctx->pc = 0x49E8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49E8: L_49E8: {
        // LD B,0x05
        GBRT_COUNT_NATIVE(924);
        ctx->b = 0x05;
        ctx->pc = 0x49EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49EA: L_49EA: {
        // CALL 0x4A05
        GBRT_COUNT_NATIVE(924);
        gbrt_timed_call(ctx, 0x4A05, 0x49ED);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[925] && gb_rom_bank_of(ctx, 0x4A05) == 0x06) return func_06_4a05(ctx);
        return;
    }
    case 0x49ED: L_49ED: {
        // LD HL,0x4998
        GBRT_COUNT_NATIVE(924);
        ctx->hl = 0x4998;
        ctx->pc = 0x49F0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F0: L_49F0: {
        // LD A,L
        GBRT_COUNT_NATIVE(924);
        ctx->a = ctx->l;
        ctx->pc = 0x49F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F1: L_49F1: {
        // LDH (0xFFD7),A
        GBRT_COUNT_NATIVE(924);
        gb_timed_fast_write8(ctx, 0xFFD7, ctx->a, 12);
        ctx->pc = 0x49F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F3: L_49F3: {
        // LD A,H
        GBRT_COUNT_NATIVE(924);
        ctx->a = ctx->h;
        ctx->pc = 0x49F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F4: L_49F4: {
        // LDH (0xFFD8),A
        GBRT_COUNT_NATIVE(924);
        gb_timed_fast_write8(ctx, 0xFFD8, ctx->a, 12);
        ctx->pc = 0x49F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F6: L_49F6: {
        // XOR A
        GBRT_COUNT_NATIVE(924);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x49F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F7: L_49F7: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(924);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x49F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49F9: L_49F9: {
        // LD HL,0xDEE1
        GBRT_COUNT_NATIVE(924);
        ctx->hl = 0xDEE1;
        ctx->pc = 0x49FC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FC: L_49FC: {
        // LD DE,0xD9A9
        GBRT_COUNT_NATIVE(924);
        ctx->de = 0xD9A9;
        ctx->pc = 0x49FF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x49FF: L_49FF: {
        // LD B,0x05
        GBRT_COUNT_NATIVE(924);
        ctx->b = 0x05;
        ctx->pc = 0x4A01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A01: L_4A01: {
        // CALL 0x4A05
        GBRT_COUNT_NATIVE(924);
        gbrt_timed_call(ctx, 0x4A05, 0x4A04);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[925] && gb_rom_bank_of(ctx, 0x4A05) == 0x06) return func_06_4a05(ctx);
        return;
    }
    case 0x4A04: L_4A04: {
        // RET
        GBRT_COUNT_NATIVE(924);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_49bc(gb_context* ctx) { password_display_region(ctx); }
void func_06_49c7(gb_context* ctx) { password_display_region(ctx); }
void func_06_49d1(gb_context* ctx) { password_display_region(ctx); }
void func_06_49e0(gb_context* ctx) { password_display_region(ctx); }
void func_06_49ea(gb_context* ctx) { password_display_region(ctx); }
void func_06_4a04(gb_context* ctx) { password_display_region(ctx); }

// ---------------------------------------------------------------------------
// Region password_glyphs_region: bank 0x06, 16 instruction(s) in 1 routine(s):
//   draw_password_glyphs         0x4A05-0x4A1A  exact
// ---------------------------------------------------------------------------
void func_06_4a05(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A05: L_4A05: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(925);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4A06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A06: L_4A06: {
        // PUSH HL
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4A07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A07: L_4A07: {
        // PUSH DE
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x4A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A08: L_4A08: {
        // PUSH BC
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4A09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A09: L_4A09: {
        // CALL 0x4A1B
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_call(ctx, 0x4A1B, 0x4A0C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[926] && gb_rom_bank_of(ctx, 0x4A1B) == 0x06) return func_06_4a1b(ctx);
        return;
    }
    case 0x4A0C: L_4A0C: {
        // POP BC
        GBRT_COUNT_NATIVE(925);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0D: L_4A0D: {
        // POP DE
        GBRT_COUNT_NATIVE(925);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0E: L_4A0E: {
        // POP HL
        GBRT_COUNT_NATIVE(925);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4A0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A0F: L_4A0F: {
        // INC DE
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4A10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A10: L_4A10: {
        // INC DE
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4A11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A11: L_4A11: {
        // INC DE
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4A12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A12: L_4A12: {
        // DEC B
        GBRT_COUNT_NATIVE(925);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4A13;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A13: L_4A13: {
        // JR NZ,-16
        GBRT_COUNT_NATIVE(925);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A05, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[925] && gb_rom_bank_of(ctx, 0x4A05) == 0x06) goto L_4A05;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A15, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A15: L_4A15: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(925);
        ctx->a = 0x03;
        ctx->pc = 0x4A17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A17: L_4A17: {
        // LD (0xDEE7),A
        GBRT_COUNT_NATIVE(925);
        gb_timed_fast_write8(ctx, 0xDEE7, ctx->a, 16);
        ctx->pc = 0x4A1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1A: L_4A1A: {
        // RET
        GBRT_COUNT_NATIVE(925);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region password_glyph_region: bank 0x06, 30 instruction(s) in 1 routine(s):
//   draw_password_glyph          0x4A1B-0x4A3F  exact
// ---------------------------------------------------------------------------
void func_06_4a1b(gb_context* ctx) { password_glyph_region(ctx); }
static void password_glyph_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A1B: L_4A1B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(926);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4A1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1C: L_4A1C: {
        // LD L,A
        GBRT_COUNT_NATIVE(926);
        ctx->l = ctx->a;
        ctx->pc = 0x4A1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1D: L_4A1D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(926);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x4A1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1E: L_4A1E: {
        // ADD A,L
        GBRT_COUNT_NATIVE(926);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x4A1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A1F: L_4A1F: {
        // LD L,A
        GBRT_COUNT_NATIVE(926);
        ctx->l = ctx->a;
        ctx->pc = 0x4A20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A20: L_4A20: {
        // LDH A,(0xFFD7)
        GBRT_COUNT_NATIVE(926);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD7, 12);
        ctx->pc = 0x4A22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A22: L_4A22: {
        // ADD A,L
        GBRT_COUNT_NATIVE(926);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x4A23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A23: L_4A23: {
        // LD L,A
        GBRT_COUNT_NATIVE(926);
        ctx->l = ctx->a;
        ctx->pc = 0x4A24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A24: L_4A24: {
        // LDH A,(0xFFD8)
        GBRT_COUNT_NATIVE(926);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD8, 12);
        ctx->pc = 0x4A26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A26: L_4A26: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(926);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4A28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A28: L_4A28: {
        // LD H,A
        GBRT_COUNT_NATIVE(926);
        ctx->h = ctx->a;
        ctx->pc = 0x4A29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A29: L_4A29: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(926);
        ctx->b = 0x03;
        ctx->pc = 0x4A2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2B: L_4A2B: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(926);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x4A2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2D: L_4A2D: {
        // LD C,A
        GBRT_COUNT_NATIVE(926);
        ctx->c = ctx->a;
        ctx->pc = 0x4A2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2E: L_4A2E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(926);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A2F: L_4A2F: {
        // ADD A,C
        GBRT_COUNT_NATIVE(926);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4A30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A30: L_4A30: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(926);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A31: L_4A31: {
        // INC DE
        GBRT_COUNT_NATIVE(926);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4A32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A32: L_4A32: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(926);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4A33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A33: L_4A33: {
        // ADD A,C
        GBRT_COUNT_NATIVE(926);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x4A34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A34: L_4A34: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(926);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A35: L_4A35: {
        // LD A,E
        GBRT_COUNT_NATIVE(926);
        ctx->a = ctx->e;
        ctx->pc = 0x4A36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A36: L_4A36: {
        // ADD A,0x0D
        GBRT_COUNT_NATIVE(926);
        gb_add8(ctx, 0x0D);
        ctx->pc = 0x4A38;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A38: L_4A38: {
        // LD E,A
        GBRT_COUNT_NATIVE(926);
        ctx->e = ctx->a;
        ctx->pc = 0x4A39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A39: L_4A39: {
        // ADC A,D
        GBRT_COUNT_NATIVE(926);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x4A3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3A: L_4A3A: {
        // SUB E
        GBRT_COUNT_NATIVE(926);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x4A3B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3B: L_4A3B: {
        // LD D,A
        GBRT_COUNT_NATIVE(926);
        ctx->d = ctx->a;
        ctx->pc = 0x4A3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3C: L_4A3C: {
        // DEC B
        GBRT_COUNT_NATIVE(926);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4A3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3D: L_4A3D: {
        // JR NZ,-17
        GBRT_COUNT_NATIVE(926);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A2E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[926] && gb_rom_bank_of(ctx, 0x4A2E) == 0x06) goto L_4A2E;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A3F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A3F: L_4A3F: {
        // RET
        GBRT_COUNT_NATIVE(926);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4a1f(gb_context* ctx) { password_glyph_region(ctx); }
void func_06_4a28(gb_context* ctx) { password_glyph_region(ctx); }
void func_06_4a2e(gb_context* ctx) { password_glyph_region(ctx); }
void func_06_4a3c(gb_context* ctx) { password_glyph_region(ctx); }

// ---------------------------------------------------------------------------
// Region damage_player_region: bank 0x06, 21 instruction(s) in 1 routine(s):
//   damage_player_06             0x4A40-0x4A69  exact
// ---------------------------------------------------------------------------
void func_06_4a40(gb_context* ctx) { damage_player_region(ctx); }
static void damage_player_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A40: L_4A40: {
        // LD A,(0xC2FF)
        GBRT_COUNT_NATIVE(927);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2FF, 16);
        ctx->pc = 0x4A43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A43: L_4A43: {
        // CP 0x02
        GBRT_COUNT_NATIVE(927);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x4A45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A45: L_4A45: {
        // RET NC
        GBRT_COUNT_NATIVE(927);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4A46, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A46: L_4A46: {
        // LD A,(0xDF77)
        GBRT_COUNT_NATIVE(927);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF77, 16);
        ctx->pc = 0x4A49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A49: L_4A49: {
        // AND A
        GBRT_COUNT_NATIVE(927);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4A4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4A: L_4A4A: {
        // RET NZ
        GBRT_COUNT_NATIVE(927);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4A4B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4B: L_4A4B: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(927);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x4A4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4E: L_4A4E: {
        // SUB C
        GBRT_COUNT_NATIVE(927);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x4A4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A4F: L_4A4F: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(927);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x4A52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A52: L_4A52: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(927);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4A54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A54: L_4A54: {
        // JR Z,5
        GBRT_COUNT_NATIVE(927);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A5B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[927] && gb_rom_bank_of(ctx, 0x4A5B) == 0x06) goto L_4A5B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A56, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A56: L_4A56: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(927);
        ctx->a = 0xFF;
        ctx->pc = 0x4A58;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A58: L_4A58: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(927);
        gb_timed_fast_write8(ctx, 0xDF86, ctx->a, 16);
        ctx->pc = 0x4A5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5B: L_4A5B: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(927);
        ctx->a = 0x0F;
        ctx->pc = 0x4A5D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A5D: L_4A5D: {
        // RST 10H
        GBRT_COUNT_NATIVE(927);
        gbrt_timed_rst(ctx, 0x0010, 0x4A5E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[131]) return rst_10(ctx);
        return;
    }
    case 0x4A5E: L_4A5E: {
        // LD A,(0xDF86)
        GBRT_COUNT_NATIVE(927);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF86, 16);
        ctx->pc = 0x4A61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A61: L_4A61: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(927);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4A63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A63: L_4A63: {
        // RET Z
        GBRT_COUNT_NATIVE(927);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4A64, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A64: L_4A64: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(927);
        ctx->a = 0x78;
        ctx->pc = 0x4A66;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A66: L_4A66: {
        // LD (0xDF77),A
        GBRT_COUNT_NATIVE(927);
        gb_timed_fast_write8(ctx, 0xDF77, ctx->a, 16);
        ctx->pc = 0x4A69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A69: L_4A69: {
        // RET
        GBRT_COUNT_NATIVE(927);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4a49(gb_context* ctx) { damage_player_region(ctx); }
void func_06_4a4a(gb_context* ctx) { damage_player_region(ctx); }
void func_06_4a52(gb_context* ctx) { damage_player_region(ctx); }
void func_06_4a5b(gb_context* ctx) { damage_player_region(ctx); }

// ---------------------------------------------------------------------------
// Region step_by_sixteenth_region: bank 0x06, 16 instruction(s) in 1 routine(s):
//   step_by_sixteenth            0x50F2-0x510F  exact
// ---------------------------------------------------------------------------
void func_06_50f2(gb_context* ctx) { step_by_sixteenth_region(ctx); }
static void step_by_sixteenth_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x50F2: L_50F2: {
        // LD L,A
        GBRT_COUNT_NATIVE(928);
        ctx->l = ctx->a;
        ctx->pc = 0x50F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F3: L_50F3: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(928);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x50F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F5: L_50F5: {
        // LD C,A
        GBRT_COUNT_NATIVE(928);
        ctx->c = ctx->a;
        ctx->pc = 0x50F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F6: L_50F6: {
        // SRA L
        GBRT_COUNT_NATIVE(928);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50F8: L_50F8: {
        // SRA L
        GBRT_COUNT_NATIVE(928);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FA: L_50FA: {
        // SRA L
        GBRT_COUNT_NATIVE(928);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FC: L_50FC: {
        // SRA L
        GBRT_COUNT_NATIVE(928);
        ctx->l = gb_sra(ctx, ctx->l);
        ctx->pc = 0x50FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x50FE: L_50FE: {
        // LD A,(0xC482)
        GBRT_COUNT_NATIVE(928);
        ctx->a = gb_timed_fast_read8(ctx, 0xC482, 16);
        ctx->pc = 0x5101;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5101: L_5101: {
        // ADD A,C
        GBRT_COUNT_NATIVE(928);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x5102;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5102: L_5102: {
        // LD (0xC482),A
        GBRT_COUNT_NATIVE(928);
        gb_timed_fast_write8(ctx, 0xC482, ctx->a, 16);
        ctx->pc = 0x5105;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5105: L_5105: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(928);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x5107;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5107: L_5107: {
        // JR C,6
        GBRT_COUNT_NATIVE(928);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x510F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[928] && gb_rom_bank_of(ctx, 0x510F) == 0x06) goto L_510F;
            return;
        }
        gbrt_timed_jump(ctx, 0x5109, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5109: L_5109: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(928);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x510B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510B: L_510B: {
        // LD (0xC482),A
        GBRT_COUNT_NATIVE(928);
        gb_timed_fast_write8(ctx, 0xC482, ctx->a, 16);
        ctx->pc = 0x510E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510E: L_510E: {
        // INC L
        GBRT_COUNT_NATIVE(928);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x510F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x510F: L_510F: {
        // RET
        GBRT_COUNT_NATIVE(928);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_50f8(gb_context* ctx) { step_by_sixteenth_region(ctx); }
void func_06_510f(gb_context* ctx) { step_by_sixteenth_region(ctx); }

// ---------------------------------------------------------------------------
// Region window_panel_copy_region: bank 0x06, 104 instruction(s) in 1 routine(s):
//   window_panel_copy            0x4A88-0x4B14  exact
// ---------------------------------------------------------------------------
void func_06_4a88(gb_context* ctx) { window_panel_copy_region(ctx); }
static void window_panel_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A88: L_4A88: {
        // LD A,(0xC3F8)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F8, 16);
        ctx->pc = 0x4A8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8B: L_4A8B: {
        // LD B,A
        GBRT_COUNT_NATIVE(929);
        ctx->b = ctx->a;
        ctx->pc = 0x4A8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8C: L_4A8C: {
        // PUSH BC
        GBRT_COUNT_NATIVE(929);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4A8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8D: L_4A8D: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(929);
        ctx->b = 0x03;
        ctx->pc = 0x4A8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8F: L_4A8F: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(929);
        ctx->c = 0x41;
        ctx->pc = 0x4A91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A91: L_4A91: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A92: L_4A92: {
        // AND B
        GBRT_COUNT_NATIVE(929);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4A93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A93: L_4A93: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(929);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A91, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[929] && gb_rom_bank_of(ctx, 0x4A91) == 0x06) goto L_4A91;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A95, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A95: L_4A95: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4A96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A96: L_4A96: {
        // AND B
        GBRT_COUNT_NATIVE(929);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4A97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A97: L_4A97: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(929);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A95, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[929] && gb_rom_bank_of(ctx, 0x4A95) == 0x06) goto L_4A95;
            return;
        }
        gbrt_timed_jump(ctx, 0x4A99, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A99: L_4A99: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4A9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9A: L_4A9A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9B: L_4A9B: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4A9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9C: L_4A9C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9D: L_4A9D: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4A9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9E: L_4A9E: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4A9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9F: L_4A9F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA0: L_4AA0: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA1: L_4AA1: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA2: L_4AA2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA3: L_4AA3: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA4: L_4AA4: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA5: L_4AA5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA6: L_4AA6: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA7: L_4AA7: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA8: L_4AA8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA9: L_4AA9: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAA: L_4AAA: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAB: L_4AAB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAC: L_4AAC: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AAD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAD: L_4AAD: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAE: L_4AAE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAF: L_4AAF: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB0: L_4AB0: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB1: L_4AB1: {
        // POP BC
        GBRT_COUNT_NATIVE(929);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB2: L_4AB2: {
        // LD A,E
        GBRT_COUNT_NATIVE(929);
        ctx->a = ctx->e;
        ctx->pc = 0x4AB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB3: L_4AB3: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(929);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x4AB5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB5: L_4AB5: {
        // LD E,A
        GBRT_COUNT_NATIVE(929);
        ctx->e = ctx->a;
        ctx->pc = 0x4AB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB6: L_4AB6: {
        // DEC B
        GBRT_COUNT_NATIVE(929);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4AB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB7: L_4AB7: {
        // JP NZ,0x4A8C
        GBRT_COUNT_NATIVE(929);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4A8C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[929] && gb_rom_bank_of(ctx, 0x4A8C) == 0x06) goto L_4A8C;
            return;
        }
        gbrt_timed_jump(ctx, 0x4ABA, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABA: L_4ABA: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(929);
        ctx->a = 0x01;
        ctx->pc = 0x4ABC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABC: L_4ABC: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(929);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABE: L_4ABE: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC0: L_4AC0: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(929);
        ctx->a = 0x02;
        ctx->pc = 0x4AC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC2: L_4AC2: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(929);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4AC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC4: L_4AC4: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC6: L_4AC6: {
        // LD A,(0xC3F9)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F9, 16);
        ctx->pc = 0x4AC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC9: L_4AC9: {
        // LD B,A
        GBRT_COUNT_NATIVE(929);
        ctx->b = ctx->a;
        ctx->pc = 0x4ACA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACA: L_4ACA: {
        // LD A,(0xC3EF)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3EF, 16);
        ctx->pc = 0x4ACD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACD: L_4ACD: {
        // ADD A,B
        GBRT_COUNT_NATIVE(929);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x4ACE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACE: L_4ACE: {
        // LD HL,0xDE30
        GBRT_COUNT_NATIVE(929);
        ctx->hl = 0xDE30;
        ctx->pc = 0x4AD1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD1: L_4AD1: {
        // LD E,A
        GBRT_COUNT_NATIVE(929);
        ctx->e = ctx->a;
        ctx->pc = 0x4AD2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD2: L_4AD2: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(929);
        ctx->d = 0x00;
        ctx->pc = 0x4AD4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD4: L_4AD4: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(929);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4AD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD5: L_4AD5: {
        // LD DE,0x9C00
        GBRT_COUNT_NATIVE(929);
        ctx->de = 0x9C00;
        ctx->pc = 0x4AD8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AD8: L_4AD8: {
        // LD A,(0xC3F8)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F8, 16);
        ctx->pc = 0x4ADB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADB: L_4ADB: {
        // LD B,A
        GBRT_COUNT_NATIVE(929);
        ctx->b = ctx->a;
        ctx->pc = 0x4ADC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADC: L_4ADC: {
        // PUSH BC
        GBRT_COUNT_NATIVE(929);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x4ADD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADD: L_4ADD: {
        // LD B,0x03
        GBRT_COUNT_NATIVE(929);
        ctx->b = 0x03;
        ctx->pc = 0x4ADF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADF: L_4ADF: {
        // LD C,0x41
        GBRT_COUNT_NATIVE(929);
        ctx->c = 0x41;
        ctx->pc = 0x4AE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE1: L_4AE1: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4AE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE2: L_4AE2: {
        // AND B
        GBRT_COUNT_NATIVE(929);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4AE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE3: L_4AE3: {
        // JR Z,-4
        GBRT_COUNT_NATIVE(929);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AE1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[929] && gb_rom_bank_of(ctx, 0x4AE1) == 0x06) goto L_4AE1;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AE5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE5: L_4AE5: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x4AE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE6: L_4AE6: {
        // AND B
        GBRT_COUNT_NATIVE(929);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x4AE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE7: L_4AE7: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(929);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[929] && gb_rom_bank_of(ctx, 0x4AE5) == 0x06) goto L_4AE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AE9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE9: L_4AE9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEA: L_4AEA: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEB: L_4AEB: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEC: L_4AEC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AED: L_4AED: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEE: L_4AEE: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEF: L_4AEF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF0: L_4AF0: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF1: L_4AF1: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AF2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF2: L_4AF2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF3: L_4AF3: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF4: L_4AF4: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF5: L_4AF5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF6: L_4AF6: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF7: L_4AF7: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF8: L_4AF8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF9: L_4AF9: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFA: L_4AFA: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFB: L_4AFB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFC: L_4AFC: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFD: L_4AFD: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4AFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFE: L_4AFE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(929);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4AFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFF: L_4AFF: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B00: L_4B00: {
        // INC E
        GBRT_COUNT_NATIVE(929);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x4B01;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B01: L_4B01: {
        // POP BC
        GBRT_COUNT_NATIVE(929);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4B02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B02: L_4B02: {
        // LD A,E
        GBRT_COUNT_NATIVE(929);
        ctx->a = ctx->e;
        ctx->pc = 0x4B03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B03: L_4B03: {
        // ADD A,0x18
        GBRT_COUNT_NATIVE(929);
        gb_add8(ctx, 0x18);
        ctx->pc = 0x4B05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B05: L_4B05: {
        // LD E,A
        GBRT_COUNT_NATIVE(929);
        ctx->e = ctx->a;
        ctx->pc = 0x4B06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B06: L_4B06: {
        // DEC B
        GBRT_COUNT_NATIVE(929);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4B07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B07: L_4B07: {
        // JP NZ,0x4ADC
        GBRT_COUNT_NATIVE(929);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4ADC, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[929] && gb_rom_bank_of(ctx, 0x4ADC) == 0x06) goto L_4ADC;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B0A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0A: L_4B0A: {
        // POP AF
        GBRT_COUNT_NATIVE(929);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4B0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0B: L_4B0B: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(929);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4B0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0D: L_4B0D: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0F: L_4B0F: {
        // POP AF
        GBRT_COUNT_NATIVE(929);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4B10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B10: L_4B10: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(929);
        gb_timed_fast_write8(ctx, 0xFFFA, ctx->a, 12);
        ctx->pc = 0x4B12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B12: L_4B12: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(929);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B14: L_4B14: {
        // RET
        GBRT_COUNT_NATIVE(929);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_4a8c(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4a91(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4a95(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4ab3(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4aba(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4abc(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4acd(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4adc(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4ae1(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4ae5(gb_context* ctx) { window_panel_copy_region(ctx); }
void func_06_4aea(gb_context* ctx) { window_panel_copy_region(ctx); }
