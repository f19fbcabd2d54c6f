// Translated guest code, unit bank04_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void ending_text_scroll_region(gb_context* ctx);
static void password_check(gb_context* ctx);
static void init_screen_sprites(gb_context* ctx);
static void button_wait_picture_screen(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0b98(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_148e(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_1548(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_3ac1(gb_context* ctx);
void func_3b9a(gb_context* ctx);
void func_3bc9(gb_context* ctx);
void func_3fc1(gb_context* ctx);
void rst_00(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0x0A;
        ctx->pc = 0x7EFE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EFE: L_7EFE: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7F01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F01: L_7F01: {
        // CALL 0x3B9A
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x3B9A, 0x7F04);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[99] && gb_rom_bank_of(ctx, 0x3B9A) == 0x00) return func_3b9a(ctx);
        return;
    }
    case 0x7F04: L_7F04: {
        // LD HL,0x5FF8
        GBRT_COUNT_NATIVE(647);
        ctx->hl = 0x5FF8;
        ctx->pc = 0x7F07;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F07: L_7F07: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(647);
        ctx->b = 0x13;
        ctx->pc = 0x7F09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F09: L_7F09: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x196B, 0x7F0C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x7F0C: L_7F0C: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(647);
        ctx->hl = 0x9800;
        ctx->pc = 0x7F0F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F0F: L_7F0F: {
        // LD DE,0x9801
        GBRT_COUNT_NATIVE(647);
        ctx->de = 0x9801;
        ctx->pc = 0x7F12;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F12: L_7F12: {
        // LD (HL),0xC5
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xC5);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F14: L_7F14: {
        // LD BC,0x03FF
        GBRT_COUNT_NATIVE(647);
        ctx->bc = 0x03FF;
        ctx->pc = 0x7F17;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F17: L_7F17: {
        // RST 00H
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_rst(ctx, 0x0000, 0x7F18);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x7F18: L_7F18: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x7F1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1A: L_7F1A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(647);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x7F1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1B: L_7F1B: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0x01;
        ctx->pc = 0x7F1D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1D: L_7F1D: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x7F1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F1F: L_7F1F: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
        ctx->hl = 0x9800;
        ctx->pc = 0x7F24;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F24: L_7F24: {
        // LD DE,0x9801
        GBRT_COUNT_NATIVE(647);
        ctx->de = 0x9801;
        ctx->pc = 0x7F27;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F27: L_7F27: {
        // LD (HL),0x07
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x07);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F29: L_7F29: {
        // LD BC,0x03FF
        GBRT_COUNT_NATIVE(647);
        ctx->bc = 0x03FF;
        ctx->pc = 0x7F2C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F2C: L_7F2C: {
        // RST 00H
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_rst(ctx, 0x0000, 0x7F2D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x7F2D: L_7F2D: {
        // POP AF
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x7F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F30: L_7F30: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x3BC9, 0x7F35);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[123] && gb_rom_bank_of(ctx, 0x3BC9) == 0x00) return func_3bc9(ctx);
        return;
    }
    case 0x7F35: L_7F35: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0xFF;
        ctx->pc = 0x7F37;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F37: L_7F37: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F38: L_7F38: {
        // LD HL,0xC835
        GBRT_COUNT_NATIVE(647);
        ctx->hl = 0xC835;
        ctx->pc = 0x7F3B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3B: L_7F3B: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(647);
        ctx->de = 0x9800;
        ctx->pc = 0x7F3E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F3E: L_7F3E: {
        // LD C,0x13
        GBRT_COUNT_NATIVE(647);
        ctx->c = 0x13;
        ctx->pc = 0x7F40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F40: L_7F40: {
        // PUSH DE
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x7F41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F41: L_7F41: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(647);
        ctx->b = 0x14;
        ctx->pc = 0x7F43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F43: L_7F43: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7F44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F44: L_7F44: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F45: L_7F45: {
        // INC DE
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7F46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F46: L_7F46: {
        // DEC B
        GBRT_COUNT_NATIVE(647);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7F47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F47: L_7F47: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(647);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F43, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7F43) == 0x03) goto L_7F43;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F49, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F49: L_7F49: {
        // POP DE
        GBRT_COUNT_NATIVE(647);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7F4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4A: L_7F4A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7F4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4B: L_7F4B: {
        // LD HL,0x0020
        GBRT_COUNT_NATIVE(647);
        ctx->hl = 0x0020;
        ctx->pc = 0x7F4E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4E: L_7F4E: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(647);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7F4F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F4F: L_7F4F: {
        // LD D,H
        GBRT_COUNT_NATIVE(647);
        ctx->d = ctx->h;
        ctx->pc = 0x7F50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F50: L_7F50: {
        // LD E,L
        GBRT_COUNT_NATIVE(647);
        ctx->e = ctx->l;
        ctx->pc = 0x7F51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F51: L_7F51: {
        // POP HL
        GBRT_COUNT_NATIVE(647);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7F52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F52: L_7F52: {
        // DEC C
        GBRT_COUNT_NATIVE(647);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x7F53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F53: L_7F53: {
        // JR NZ,-21
        GBRT_COUNT_NATIVE(647);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F40, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7F40) == 0x03) goto L_7F40;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F55, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F55: L_7F55: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0x00;
        ctx->pc = 0x7F57;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F57: L_7F57: {
        // LD (0xFF43),A
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0x60;
        ctx->pc = 0x7F5F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F5F: L_7F5F: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x7F61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F61: L_7F61: {
        // LD A,0x9A
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0x9A;
        ctx->pc = 0x7F63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F63: L_7F63: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x7F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F65: L_7F65: {
        // LD A,0xB1
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0xB1;
        ctx->pc = 0x7F67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F67: L_7F67: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7F69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F69: L_7F69: {
        // LD A,0xC9
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0xC9;
        ctx->pc = 0x7F6B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6B: L_7F6B: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7F6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6D: L_7F6D: {
        // XOR A
        GBRT_COUNT_NATIVE(647);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7F6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F6E: L_7F6E: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7F70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F70: L_7F70: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x7F72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F72: L_7F72: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x7F74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F74: L_7F74: {
        // LD HL,0xC2E3
        GBRT_COUNT_NATIVE(647);
        ctx->hl = 0xC2E3;
        ctx->pc = 0x7F77;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F77: L_7F77: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F78: L_7F78: {
        // INC HL
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7F79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F79: L_7F79: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7F7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F7A: L_7F7A: {
        // LD (0xDECB),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xDECB, ctx->a, 16);
        ctx->pc = 0x7F7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F7D: L_7F7D: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x3FC1, 0x7F80);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7F80: L_7F80: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x1474, 0x7F83);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x7F83: L_7F83: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x0B3B, 0x7F86);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7F86: L_7F86: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x7F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F88: L_7F88: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(647);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x7F8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F8A: L_7F8A: {
        // JR Z,12
        GBRT_COUNT_NATIVE(647);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F98, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7F98) == 0x03) goto L_7F98;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F8C: L_7F8C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0x00;
        ctx->pc = 0x7F8E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F8E: L_7F8E: {
        // LD (0xFF8C),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFF8C, ctx->a, 16);
        ctx->pc = 0x7F91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F91: L_7F91: {
        // HALT
        GBRT_COUNT_NATIVE(647);
        gbrt_execute_halt(ctx, 0x7F92, 4);
        return;
    }
    case 0x7F92: L_7F92: {
        // LD A,(0xFF8C)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8C, 16);
        ctx->pc = 0x7F95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F95: L_7F95: {
        // AND A
        GBRT_COUNT_NATIVE(647);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7F96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F96: L_7F96: {
        // JR Z,-7
        GBRT_COUNT_NATIVE(647);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F91, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7F91) == 0x03) goto L_7F91;
            return;
        }
        gbrt_timed_jump(ctx, 0x7F98, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F98: L_7F98: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x7F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9A: L_7F9A: {
        // INC A
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7F9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9B: L_7F9B: {
        // LDH (0xFFDD),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFDD, ctx->a, 12);
        ctx->pc = 0x7F9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9D: L_7F9D: {
        // AND 0x03
        GBRT_COUNT_NATIVE(647);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x7F9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7F9F: L_7F9F: {
        // JR NZ,-30
        GBRT_COUNT_NATIVE(647);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7F83, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7F83) == 0x03) goto L_7F83;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FA1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA1: L_7FA1: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x7FA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA3: L_7FA3: {
        // INC A
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA4: L_7FA4: {
        // AND 0x07
        GBRT_COUNT_NATIVE(647);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x7FA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA6: L_7FA6: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x7FA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FA8: L_7FA8: {
        // JR NZ,21
        GBRT_COUNT_NATIVE(647);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FBF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7FBF) == 0x03) goto L_7FBF;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FAA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAA: L_7FAA: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x7FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAC: L_7FAC: {
        // LD L,A
        GBRT_COUNT_NATIVE(647);
        ctx->l = ctx->a;
        ctx->pc = 0x7FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAD: L_7FAD: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x7FAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FAF: L_7FAF: {
        // LD H,A
        GBRT_COUNT_NATIVE(647);
        ctx->h = ctx->a;
        ctx->pc = 0x7FB0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB0: L_7FB0: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7FB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB1: L_7FB1: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(647);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x7FB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB3: L_7FB3: {
        // JR Z,19
        GBRT_COUNT_NATIVE(647);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7FC8) == 0x03) goto L_7FC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB5: L_7FB5: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x7FB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB7: L_7FB7: {
        // INC A
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FB8: L_7FB8: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x7FBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBA: L_7FBA: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(647);
        ctx->a = 0x02;
        ctx->pc = 0x7FBC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBC: L_7FBC: {
        // LD (0xDECB),A
        GBRT_COUNT_NATIVE(647);
        gb_timed_fast_write8(ctx, 0xDECB, ctx->a, 16);
        ctx->pc = 0x7FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FBF: L_7FBF: {
        // LD A,(0xFF42)
        GBRT_COUNT_NATIVE(647);
        gb_tick(ctx, 15);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x42] : gb_read8(ctx, 0xFF42));
        gb_tick(ctx, 1);
        ctx->pc = 0x7FC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC2: L_7FC2: {
        // INC A
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7FC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FC3: L_7FC3: {
        // LD (0xFF42),A
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_jump(ctx, 0x7F83, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[647] && gb_rom_bank_of(ctx, 0x7F83) == 0x03) goto L_7F83;
        return;
    }
    case 0x7FC8: L_7FC8: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x14A1, 0x7FCB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7FCB: L_7FCB: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x0B3B, 0x7FCE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7FCE: L_7FCE: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(647);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7FD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD0: L_7FD0: {
        // AND A
        GBRT_COUNT_NATIVE(647);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7FD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD1: L_7FD1: {
        // JR Z,-11
        GBRT_COUNT_NATIVE(647);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7FC8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[647] && gb_rom_bank_of(ctx, 0x7FC8) == 0x03) goto L_7FC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x7FD3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7FD3: L_7FD3: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(647);
        gbrt_timed_call(ctx, 0x148E, 0x7FD6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x7FD6: L_7FD6: {
        // POP AF
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(647);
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
        GBRT_COUNT_NATIVE(648);
        ctx->hl = 0x7D4C;
        ctx->pc = 0x7D14;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D14: L_7D14: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7D15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D15: L_7D15: {
        // INC A
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x7D16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D16: L_7D16: {
        // JR Z,40
        GBRT_COUNT_NATIVE(648);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D40, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7D40) == 0x03) goto L_7D40;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D18, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D18: L_7D18: {
        // PUSH HL
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x7D19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D19: L_7D19: {
        // LD DE,0xDEE1
        GBRT_COUNT_NATIVE(648);
        ctx->de = 0xDEE1;
        ctx->pc = 0x7D1C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D1C: L_7D1C: {
        // LD B,0x05
        GBRT_COUNT_NATIVE(648);
        ctx->b = 0x05;
        ctx->pc = 0x7D1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D1E: L_7D1E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x7D1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D1F: L_7D1F: {
        // CP (HL)
        GBRT_COUNT_NATIVE(648);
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
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D39, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7D39) == 0x03) goto L_7D39;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D22: L_7D22: {
        // INC DE
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x7D23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D23: L_7D23: {
        // INC HL
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x7D24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D24: L_7D24: {
        // DEC B
        GBRT_COUNT_NATIVE(648);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x7D25;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D25: L_7D25: {
        // JR NZ,-9
        GBRT_COUNT_NATIVE(648);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7D1E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[648] && gb_rom_bank_of(ctx, 0x7D1E) == 0x03) goto L_7D1E;
            return;
        }
        gbrt_timed_jump(ctx, 0x7D27, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D27: L_7D27: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x7D28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D28: L_7D28: {
        // LD (0xDED9),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xDED9, ctx->a, 16);
        ctx->pc = 0x7D2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2B: L_7D2B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(648);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x7D2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2C: L_7D2C: {
        // LDH (0xFFE8),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xFFE8, ctx->a, 12);
        ctx->pc = 0x7D2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2E: L_7D2E: {
        // DEC A
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7D2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D2F: L_7D2F: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xDF62, ctx->a, 16);
        ctx->pc = 0x7D32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D32: L_7D32: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x01;
        ctx->pc = 0x7D34;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D34: L_7D34: {
        // LD (0xDEE6),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xDEE6, ctx->a, 16);
        ctx->pc = 0x7D37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D37: L_7D37: {
        // POP HL
        GBRT_COUNT_NATIVE(648);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7D38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D38: L_7D38: {
        // RET
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7D39: L_7D39: {
        // POP HL
        GBRT_COUNT_NATIVE(648);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x7D3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D3A: L_7D3A: {
        // LD DE,0x0007
        GBRT_COUNT_NATIVE(648);
        ctx->de = 0x0007;
        ctx->pc = 0x7D3D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D3D: L_7D3D: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(648);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x7D3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D3E: L_7D3E: {
        // JR -44
        GBRT_COUNT_NATIVE(648);
        gbrt_timed_jump(ctx, 0x7D14, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[648] && gb_rom_bank_of(ctx, 0x7D14) == 0x03) goto L_7D14;
        return;
    }
    case 0x7D40: L_7D40: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(648);
        ctx->a = 0x00;
        ctx->pc = 0x7D42;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D42: L_7D42: {
        // LD (0xFFE8),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xFFE8, ctx->a, 16);
        ctx->pc = 0x7D45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D45: L_7D45: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7D47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D47: L_7D47: {
        // DEC A
        GBRT_COUNT_NATIVE(648);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x7D48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D48: L_7D48: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(648);
        gb_timed_fast_write8(ctx, 0xDF62, ctx->a, 16);
        ctx->pc = 0x7D4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7D4B: L_7D4B: {
        // RET
        GBRT_COUNT_NATIVE(648);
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
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_call(ctx, 0x3AC1, 0x7E89);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[258] && gb_rom_bank_of(ctx, 0x3AC1) == 0x00) return func_3ac1(ctx);
        return;
    }
    case 0x7E89: L_7E89: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(649);
        ctx->a = 0x00;
        ctx->pc = 0x7E8B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8B: L_7E8B: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7E8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8D: L_7E8D: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(649);
        ctx->a = 0xC0;
        ctx->pc = 0x7E8F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E8F: L_7E8F: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7E91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E91: L_7E91: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_call(ctx, 0x1548, 0x7E94);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1548) == 0x00) return func_1548(ctx);
        return;
    }
    case 0x7E94: L_7E94: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(649);
        ctx->a = 0x00;
        ctx->pc = 0x7E96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E96: L_7E96: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(649);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7E99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E99: L_7E99: {
        // LD DE,0x408C
        GBRT_COUNT_NATIVE(649);
        ctx->de = 0x408C;
        ctx->pc = 0x7E9C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7E9C: L_7E9C: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_call(ctx, 0x3FC1, 0x7E9F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7E9F: L_7E9F: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_call(ctx, 0x1474, 0x7EA2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x7EA2: L_7EA2: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_call(ctx, 0x14A1, 0x7EA5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7EA5: L_7EA5: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_call(ctx, 0x0B3B, 0x7EA8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7EA8: L_7EA8: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(649);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7EAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EAA: L_7EAA: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(649);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7EAC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EAC: L_7EAC: {
        // JR Z,-12
        GBRT_COUNT_NATIVE(649);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7EA2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[649] && gb_rom_bank_of(ctx, 0x7EA2) == 0x03) goto L_7EA2;
            return;
        }
        gbrt_timed_jump(ctx, 0x7EAE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EAE: L_7EAE: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(649);
        gbrt_timed_call(ctx, 0x148E, 0x7EB1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x7EB1: L_7EB1: {
        // RET
        GBRT_COUNT_NATIVE(649);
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
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x3AC1, 0x7EB5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[258] && gb_rom_bank_of(ctx, 0x3AC1) == 0x00) return func_3ac1(ctx);
        return;
    }
    case 0x7EB5: L_7EB5: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(650);
        ctx->a = 0x00;
        ctx->pc = 0x7EB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EB7: L_7EB7: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(650);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x7EB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EB9: L_7EB9: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(650);
        ctx->a = 0xC0;
        ctx->pc = 0x7EBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EBB: L_7EBB: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(650);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x7EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EBD: L_7EBD: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x1548, 0x7EC0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1548) == 0x00) return func_1548(ctx);
        return;
    }
    case 0x7EC0: L_7EC0: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(650);
        ctx->a = 0x00;
        ctx->pc = 0x7EC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC2: L_7EC2: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(650);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x7EC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC5: L_7EC5: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(650);
        ctx->a = 0x00;
        ctx->pc = 0x7EC7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EC7: L_7EC7: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(650);
        gb_timed_fast_write8(ctx, 0xC2E3, ctx->a, 16);
        ctx->pc = 0x7ECA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECA: L_7ECA: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(650);
        ctx->a = 0x00;
        ctx->pc = 0x7ECC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECC: L_7ECC: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(650);
        gb_timed_fast_write8(ctx, 0xC2E4, ctx->a, 16);
        ctx->pc = 0x7ECF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ECF: L_7ECF: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(650);
        ctx->c = 0x00;
        ctx->pc = 0x7ED1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ED1: L_7ED1: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(650);
        ctx->de = 0x4053;
        ctx->pc = 0x7ED4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7ED4: L_7ED4: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x3FC1, 0x7ED7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x7ED7: L_7ED7: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x1474, 0x7EDA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x7EDA: L_7EDA: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x14A1, 0x7EDD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x7EDD: L_7EDD: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x0B3B, 0x7EE0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x7EE0: L_7EE0: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(650);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x7EE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE2: L_7EE2: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(650);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x7EE4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE4: L_7EE4: {
        // JR Z,-12
        GBRT_COUNT_NATIVE(650);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7EDA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[650] && gb_rom_bank_of(ctx, 0x7EDA) == 0x03) goto L_7EDA;
            return;
        }
        gbrt_timed_jump(ctx, 0x7EE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7EE6: L_7EE6: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(650);
        gbrt_timed_call(ctx, 0x0B98, 0x7EE9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[171] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x7EE9: L_7EE9: {
        // RET
        GBRT_COUNT_NATIVE(650);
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
