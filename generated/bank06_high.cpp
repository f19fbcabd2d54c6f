// Translated guest code, unit bank06_high. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void non_color_console_screen(gb_context* ctx);
static void write_text_row(gb_context* ctx);
void func_06_6cf3(gb_context* ctx);
void func_0b98(gb_context* ctx);
void rst_00(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region non_color_console_screen: bank 0x06, 41 instruction(s) in 1 routine(s):
//   non_color_console_screen     0x6C8A-0x6CF2  exact
// ---------------------------------------------------------------------------
void func_06_6c8a(gb_context* ctx) { non_color_console_screen(ctx); }
static void non_color_console_screen(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6C8A: L_6C8A: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x0B98, 0x6C8D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[171] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x6C8D: L_6C8D: {
        // XOR A
        GBRT_COUNT_NATIVE(931);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6C8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C8E: L_6C8E: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(931);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C90: L_6C90: {
        // DI
        GBRT_COUNT_NATIVE(931);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x6C91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C91: L_6C91: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(931);
        ctx->a = 0x00;
        ctx->pc = 0x6C93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C93: L_6C93: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(931);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C95: L_6C95: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(931);
        ctx->a = 0x00;
        ctx->pc = 0x6C97;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C97: L_6C97: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(931);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6C99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C99: L_6C99: {
        // LD HL,0x68DA
        GBRT_COUNT_NATIVE(931);
        ctx->hl = 0x68DA;
        ctx->pc = 0x6C9C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9C: L_6C9C: {
        // LD DE,0x9000
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9000;
        ctx->pc = 0x6C9F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6C9F: L_6C9F: {
        // LD BC,0x03B0
        GBRT_COUNT_NATIVE(931);
        ctx->bc = 0x03B0;
        ctx->pc = 0x6CA2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA2: L_6CA2: {
        // RST 00H
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_rst(ctx, 0x0000, 0x6CA3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x6CA3: L_6CA3: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(931);
        ctx->hl = 0x9800;
        ctx->pc = 0x6CA6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA6: L_6CA6: {
        // LD DE,0x9801
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9801;
        ctx->pc = 0x6CA9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CA9: L_6CA9: {
        // LD BC,0x03FF
        GBRT_COUNT_NATIVE(931);
        ctx->bc = 0x03FF;
        ctx->pc = 0x6CAC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAC: L_6CAC: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(931);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6CAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CAE: L_6CAE: {
        // RST 00H
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_rst(ctx, 0x0000, 0x6CAF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x6CAF: L_6CAF: {
        // LD HL,0x6D02
        GBRT_COUNT_NATIVE(931);
        ctx->hl = 0x6D02;
        ctx->pc = 0x6CB2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB2: L_6CB2: {
        // LD DE,0x9820
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9820;
        ctx->pc = 0x6CB5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CB5: L_6CB5: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CB8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CB8: L_6CB8: {
        // LD DE,0x9860
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9860;
        ctx->pc = 0x6CBB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CBB: L_6CBB: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CBE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CBE: L_6CBE: {
        // LD DE,0x98C0
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x98C0;
        ctx->pc = 0x6CC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC1: L_6CC1: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CC4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CC4: L_6CC4: {
        // LD DE,0x98E0
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x98E0;
        ctx->pc = 0x6CC7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CC7: L_6CC7: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CCA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CCA: L_6CCA: {
        // LD DE,0x9900
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9900;
        ctx->pc = 0x6CCD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CCD: L_6CCD: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CD0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CD0: L_6CD0: {
        // LD DE,0x9920
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9920;
        ctx->pc = 0x6CD3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD3: L_6CD3: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CD6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CD6: L_6CD6: {
        // LD DE,0x9960
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9960;
        ctx->pc = 0x6CD9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CD9: L_6CD9: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CDC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CDC: L_6CDC: {
        // LD DE,0x9980
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x9980;
        ctx->pc = 0x6CDF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CDF: L_6CDF: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CE2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CE2: L_6CE2: {
        // LD DE,0x99A0
        GBRT_COUNT_NATIVE(931);
        ctx->de = 0x99A0;
        ctx->pc = 0x6CE5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CE5: L_6CE5: {
        // CALL 0x6CF3
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_call(ctx, 0x6CF3, 0x6CE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[932] && gb_rom_bank_of(ctx, 0x6CF3) == 0x06) return func_06_6cf3(ctx);
        return;
    }
    case 0x6CE8: L_6CE8: {
        // LD A,0xE4
        GBRT_COUNT_NATIVE(931);
        ctx->a = 0xE4;
        ctx->pc = 0x6CEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEA: L_6CEA: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(931);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6CEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEC: L_6CEC: {
        // LD A,0x81
        GBRT_COUNT_NATIVE(931);
        ctx->a = 0x81;
        ctx->pc = 0x6CEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CEE: L_6CEE: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(931);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6CF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF0: L_6CF0: {
        // JP 0x6CF0
        GBRT_COUNT_NATIVE(931);
        gbrt_timed_jump(ctx, 0x6CF0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[931] && gb_rom_bank_of(ctx, 0x6CF0) == 0x06) goto L_6CF0;
        return;
    }
    }
}
void func_06_6ccd(gb_context* ctx) { non_color_console_screen(ctx); }
void func_06_6cea(gb_context* ctx) { non_color_console_screen(ctx); }
void func_06_6cf0(gb_context* ctx) { non_color_console_screen(ctx); }

// ---------------------------------------------------------------------------
// Region write_text_row: bank 0x06, 10 instruction(s) in 1 routine(s):
//   write_text_row               0x6CF3-0x6D01  exact
// ---------------------------------------------------------------------------
void func_06_6cf3(gb_context* ctx) { write_text_row(ctx); }
static void write_text_row(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6CF3: L_6CF3: {
        // LD B,0x14
        GBRT_COUNT_NATIVE(932);
        ctx->b = 0x14;
        ctx->pc = 0x6CF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF5: L_6CF5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(932);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF6: L_6CF6: {
        // CP 0x20
        GBRT_COUNT_NATIVE(932);
        gb_cp8(ctx, 0x20);
        ctx->pc = 0x6CF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CF8: L_6CF8: {
        // JR Z,3
        GBRT_COUNT_NATIVE(932);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[932] && gb_rom_bank_of(ctx, 0x6CFD) == 0x06) goto L_6CFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x6CFA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFA: L_6CFA: {
        // SUB 0x20
        GBRT_COUNT_NATIVE(932);
        gb_sub8(ctx, 0x20);
        ctx->pc = 0x6CFC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFC: L_6CFC: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(932);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6CFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFD: L_6CFD: {
        // INC DE
        GBRT_COUNT_NATIVE(932);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6CFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFE: L_6CFE: {
        // DEC B
        GBRT_COUNT_NATIVE(932);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6CFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6CFF: L_6CFF: {
        // JR NZ,-12
        GBRT_COUNT_NATIVE(932);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6CF5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[932] && gb_rom_bank_of(ctx, 0x6CF5) == 0x06) goto L_6CF5;
            return;
        }
        gbrt_timed_jump(ctx, 0x6D01, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D01: L_6D01: {
        // RET
        GBRT_COUNT_NATIVE(932);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_06_6cf5(gb_context* ctx) { write_text_row(ctx); }
void func_06_6cfa(gb_context* ctx) { write_text_row(ctx); }
void func_06_6cfd(gb_context* ctx) { write_text_row(ctx); }

// ---------------------------------------------------------------------------
// Region init_player_position: bank 0x06, 23 instruction(s) in 1 routine(s):
//   init_player_position         0x68A3-0x68D9  exact
// ---------------------------------------------------------------------------
void func_06_68a3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x68A3: L_68A3: {
        // LD A,L
        GBRT_COUNT_NATIVE(933);
        ctx->a = ctx->l;
        ctx->pc = 0x68A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A4: L_68A4: {
        // LDH (0xFFF6),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xFFF6, ctx->a, 12);
        ctx->pc = 0x68A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A6: L_68A6: {
        // LD (0xDF7A),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDF7A, ctx->a, 16);
        ctx->pc = 0x68A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68A9: L_68A9: {
        // LD (0xC485),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xC485, ctx->a, 16);
        ctx->pc = 0x68AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AC: L_68AC: {
        // LD (0xC487),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xC487, ctx->a, 16);
        ctx->pc = 0x68AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68AF: L_68AF: {
        // LD A,H
        GBRT_COUNT_NATIVE(933);
        ctx->a = ctx->h;
        ctx->pc = 0x68B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B0: L_68B0: {
        // LDH (0xFFF7),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xFFF7, ctx->a, 12);
        ctx->pc = 0x68B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B2: L_68B2: {
        // LD (0xDF7B),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDF7B, ctx->a, 16);
        ctx->pc = 0x68B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B5: L_68B5: {
        // LD (0xC486),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xC486, ctx->a, 16);
        ctx->pc = 0x68B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68B8: L_68B8: {
        // LD (0xC488),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xC488, ctx->a, 16);
        ctx->pc = 0x68BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BB: L_68BB: {
        // LD A,E
        GBRT_COUNT_NATIVE(933);
        ctx->a = ctx->e;
        ctx->pc = 0x68BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BC: L_68BC: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x68BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68BE: L_68BE: {
        // LD (0xDF7C),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDF7C, ctx->a, 16);
        ctx->pc = 0x68C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C1: L_68C1: {
        // LD (0xDFA2),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDFA2, ctx->a, 16);
        ctx->pc = 0x68C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C4: L_68C4: {
        // LD (0xDC6E),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDC6E, ctx->a, 16);
        ctx->pc = 0x68C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68C7: L_68C7: {
        // LD (0xDC70),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDC70, ctx->a, 16);
        ctx->pc = 0x68CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CA: L_68CA: {
        // LD A,D
        GBRT_COUNT_NATIVE(933);
        ctx->a = ctx->d;
        ctx->pc = 0x68CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CB: L_68CB: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x68CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68CD: L_68CD: {
        // LD (0xDF7D),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDF7D, ctx->a, 16);
        ctx->pc = 0x68D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D0: L_68D0: {
        // LD (0xDFA3),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDFA3, ctx->a, 16);
        ctx->pc = 0x68D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D3: L_68D3: {
        // LD (0xDC6F),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDC6F, ctx->a, 16);
        ctx->pc = 0x68D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D6: L_68D6: {
        // LD (0xDC71),A
        GBRT_COUNT_NATIVE(933);
        gb_timed_fast_write8(ctx, 0xDC71, ctx->a, 16);
        ctx->pc = 0x68D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x68D9: L_68D9: {
        // RET
        GBRT_COUNT_NATIVE(933);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
