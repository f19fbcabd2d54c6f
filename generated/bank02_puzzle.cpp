// Translated guest code, unit bank02_puzzle. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void puzzle_cell_address(gb_context* ctx);
static void piece_picture_address(gb_context* ctx);
static void board_cell_address(gb_context* ctx);
static void bg_map_cell_address(gb_context* ctx);
static void copy_piece_block(gb_context* ctx);
static void init_puzzle_cells(gb_context* ctx);
static void puzzle_timer_tick(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region puzzle_cell_address: bank 0x02, 19 instruction(s) in 1 routine(s):
//   puzzle_cell_address          0x64D4-0x64F0  reconstructed
// ---------------------------------------------------------------------------
void func_02_64d4(gb_context* ctx) { puzzle_cell_address(ctx); }
static void puzzle_cell_address(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x64D4: L_64D4: {
        // LD HL,0xDCEB
        GBRT_COUNT_NATIVE(346);
        ctx->hl = 0xDCEB;
        ctx->pc = 0x64D7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D7: L_64D7: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(346);
        ctx->c = 0x00;
        ctx->pc = 0x64D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D9: L_64D9: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(346);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x64DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DB: L_64DB: {
        // AND A
        GBRT_COUNT_NATIVE(346);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x64DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DC: L_64DC: {
        // JR Z,7
        GBRT_COUNT_NATIVE(346);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64E5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[346] && gb_rom_bank_of(ctx, 0x64E5) == 0x02) goto L_64E5;
            return;
        }
        gbrt_timed_jump(ctx, 0x64DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DE: L_64DE: {
        // LD B,A
        GBRT_COUNT_NATIVE(346);
        ctx->b = ctx->a;
        ctx->pc = 0x64DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DF: L_64DF: {
        // LD A,C
        GBRT_COUNT_NATIVE(346);
        ctx->a = ctx->c;
        ctx->pc = 0x64E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E0: L_64E0: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(346);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x64E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E1: L_64E1: {
        // LD C,A
        GBRT_COUNT_NATIVE(346);
        ctx->c = ctx->a;
        ctx->pc = 0x64E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E2: L_64E2: {
        // DEC B
        GBRT_COUNT_NATIVE(346);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x64E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E3: L_64E3: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(346);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64DF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[346] && gb_rom_bank_of(ctx, 0x64DF) == 0x02) goto L_64DF;
            return;
        }
        gbrt_timed_jump(ctx, 0x64E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E5: L_64E5: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(346);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x64E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E7: L_64E7: {
        // ADD A,C
        GBRT_COUNT_NATIVE(346);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x64E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E8: L_64E8: {
        // ADD A,0xD5
        GBRT_COUNT_NATIVE(346);
        gb_add8(ctx, 0xD5);
        ctx->pc = 0x64EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EA: L_64EA: {
        // LD L,A
        GBRT_COUNT_NATIVE(346);
        ctx->l = ctx->a;
        ctx->pc = 0x64EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EB: L_64EB: {
        // LD A,0xCC
        GBRT_COUNT_NATIVE(346);
        ctx->a = 0xCC;
        ctx->pc = 0x64ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64ED: L_64ED: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(346);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x64EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EF: L_64EF: {
        // LD H,A
        GBRT_COUNT_NATIVE(346);
        ctx->h = ctx->a;
        ctx->pc = 0x64F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F0: L_64F0: {
        // RET
        GBRT_COUNT_NATIVE(346);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_64df(gb_context* ctx) { puzzle_cell_address(ctx); }
void func_02_64e5(gb_context* ctx) { puzzle_cell_address(ctx); }

// ---------------------------------------------------------------------------
// Region piece_picture_address: bank 0x02, 31 instruction(s) in 1 routine(s):
//   piece_picture_address        0x64F1-0x6524  reconstructed
// ---------------------------------------------------------------------------
void func_02_64f1(gb_context* ctx) { piece_picture_address(ctx); }
static void piece_picture_address(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x64F1: L_64F1: {
        // LDH (0xFFD9),A
        GBRT_COUNT_NATIVE(347);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x64F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F3: L_64F3: {
        // LD BC,0x00FF
        GBRT_COUNT_NATIVE(347);
        ctx->bc = 0x00FF;
        ctx->pc = 0x64F6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F6: L_64F6: {
        // LDH A,(0xFFD9)
        GBRT_COUNT_NATIVE(347);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 12);
        ctx->pc = 0x64F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F8: L_64F8: {
        // LD HL,0xDCEB
        GBRT_COUNT_NATIVE(347);
        ctx->hl = 0xDCEB;
        ctx->pc = 0x64FB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FB: L_64FB: {
        // INC C
        GBRT_COUNT_NATIVE(347);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x64FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FC: L_64FC: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(347);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x64FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FD: L_64FD: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(347);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64FB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[347] && gb_rom_bank_of(ctx, 0x64FB) == 0x02) goto L_64FB;
            return;
        }
        gbrt_timed_jump(ctx, 0x64FF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FF: L_64FF: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(347);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x6500;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6500: L_6500: {
        // LD B,A
        GBRT_COUNT_NATIVE(347);
        ctx->b = ctx->a;
        ctx->pc = 0x6501;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6501: L_6501: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(347);
        ctx->hl = 0x0000;
        ctx->pc = 0x6504;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6504: L_6504: {
        // LD A,C
        GBRT_COUNT_NATIVE(347);
        ctx->a = ctx->c;
        ctx->pc = 0x6505;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6505: L_6505: {
        // AND A
        GBRT_COUNT_NATIVE(347);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6506;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6506: L_6506: {
        // JR Z,10
        GBRT_COUNT_NATIVE(347);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6512, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[347] && gb_rom_bank_of(ctx, 0x6512) == 0x02) goto L_6512;
            return;
        }
        gbrt_timed_jump(ctx, 0x6508, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6508: L_6508: {
        // LD A,(0xDCED)
        GBRT_COUNT_NATIVE(347);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCED, 16);
        ctx->pc = 0x650B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650B: L_650B: {
        // LD E,A
        GBRT_COUNT_NATIVE(347);
        ctx->e = ctx->a;
        ctx->pc = 0x650C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650C: L_650C: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(347);
        ctx->d = 0x00;
        ctx->pc = 0x650E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650E: L_650E: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(347);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x650F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650F: L_650F: {
        // DEC C
        GBRT_COUNT_NATIVE(347);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x6510;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6510: L_6510: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(347);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x650E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[347] && gb_rom_bank_of(ctx, 0x650E) == 0x02) goto L_650E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6512, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6512: L_6512: {
        // LD A,B
        GBRT_COUNT_NATIVE(347);
        ctx->a = ctx->b;
        ctx->pc = 0x6513;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6513: L_6513: {
        // AND A
        GBRT_COUNT_NATIVE(347);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6514;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6514: L_6514: {
        // JR Z,10
        GBRT_COUNT_NATIVE(347);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6520, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[347] && gb_rom_bank_of(ctx, 0x6520) == 0x02) goto L_6520;
            return;
        }
        gbrt_timed_jump(ctx, 0x6516, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6516: L_6516: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(347);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6519;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6519: L_6519: {
        // LD E,A
        GBRT_COUNT_NATIVE(347);
        ctx->e = ctx->a;
        ctx->pc = 0x651A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651A: L_651A: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(347);
        ctx->d = 0x00;
        ctx->pc = 0x651C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651C: L_651C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(347);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x651D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651D: L_651D: {
        // DEC B
        GBRT_COUNT_NATIVE(347);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x651E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651E: L_651E: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(347);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x651C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[347] && gb_rom_bank_of(ctx, 0x651C) == 0x02) goto L_651C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6520, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6520: L_6520: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(347);
        ctx->de = 0xC835;
        ctx->pc = 0x6523;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6523: L_6523: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(347);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6524;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6524: L_6524: {
        // RET
        GBRT_COUNT_NATIVE(347);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_64fb(gb_context* ctx) { piece_picture_address(ctx); }
void func_02_64ff(gb_context* ctx) { piece_picture_address(ctx); }
void func_02_650e(gb_context* ctx) { piece_picture_address(ctx); }
void func_02_6512(gb_context* ctx) { piece_picture_address(ctx); }
void func_02_651a(gb_context* ctx) { piece_picture_address(ctx); }
void func_02_651c(gb_context* ctx) { piece_picture_address(ctx); }
void func_02_6520(gb_context* ctx) { piece_picture_address(ctx); }

// ---------------------------------------------------------------------------
// Region board_cell_address: bank 0x02, 24 instruction(s) in 1 routine(s):
//   board_cell_address           0x6525-0x654C  reconstructed
// ---------------------------------------------------------------------------
void func_02_6525(gb_context* ctx) { board_cell_address(ctx); }
static void board_cell_address(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6525: L_6525: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(348);
        ctx->hl = 0x0000;
        ctx->pc = 0x6528;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6528: L_6528: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(348);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x652A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652A: L_652A: {
        // AND A
        GBRT_COUNT_NATIVE(348);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x652B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652B: L_652B: {
        // JR Z,11
        GBRT_COUNT_NATIVE(348);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6538, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[348] && gb_rom_bank_of(ctx, 0x6538) == 0x02) goto L_6538;
            return;
        }
        gbrt_timed_jump(ctx, 0x652D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652D: L_652D: {
        // LD C,A
        GBRT_COUNT_NATIVE(348);
        ctx->c = ctx->a;
        ctx->pc = 0x652E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652E: L_652E: {
        // LD A,(0xDCED)
        GBRT_COUNT_NATIVE(348);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCED, 16);
        ctx->pc = 0x6531;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6531: L_6531: {
        // LD E,A
        GBRT_COUNT_NATIVE(348);
        ctx->e = ctx->a;
        ctx->pc = 0x6532;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6532: L_6532: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(348);
        ctx->d = 0x00;
        ctx->pc = 0x6534;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6534: L_6534: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(348);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6535;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6535: L_6535: {
        // DEC C
        GBRT_COUNT_NATIVE(348);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x6536;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6536: L_6536: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(348);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6534, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[348] && gb_rom_bank_of(ctx, 0x6534) == 0x02) goto L_6534;
            return;
        }
        gbrt_timed_jump(ctx, 0x6538, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6538: L_6538: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(348);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x653A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653A: L_653A: {
        // AND A
        GBRT_COUNT_NATIVE(348);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x653B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653B: L_653B: {
        // JR Z,11
        GBRT_COUNT_NATIVE(348);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6548, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[348] && gb_rom_bank_of(ctx, 0x6548) == 0x02) goto L_6548;
            return;
        }
        gbrt_timed_jump(ctx, 0x653D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653D: L_653D: {
        // LD B,A
        GBRT_COUNT_NATIVE(348);
        ctx->b = ctx->a;
        ctx->pc = 0x653E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653E: L_653E: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(348);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6541;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6541: L_6541: {
        // LD E,A
        GBRT_COUNT_NATIVE(348);
        ctx->e = ctx->a;
        ctx->pc = 0x6542;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6542: L_6542: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(348);
        ctx->d = 0x00;
        ctx->pc = 0x6544;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6544: L_6544: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(348);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6545;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6545: L_6545: {
        // DEC B
        GBRT_COUNT_NATIVE(348);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6546: L_6546: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(348);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6544, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[348] && gb_rom_bank_of(ctx, 0x6544) == 0x02) goto L_6544;
            return;
        }
        gbrt_timed_jump(ctx, 0x6548, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6548: L_6548: {
        // LD DE,0xCAD5
        GBRT_COUNT_NATIVE(348);
        ctx->de = 0xCAD5;
        ctx->pc = 0x654B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x654B: L_654B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(348);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x654C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x654C: L_654C: {
        // RET
        GBRT_COUNT_NATIVE(348);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6534(gb_context* ctx) { board_cell_address(ctx); }
void func_02_6538(gb_context* ctx) { board_cell_address(ctx); }
void func_02_6544(gb_context* ctx) { board_cell_address(ctx); }
void func_02_6548(gb_context* ctx) { board_cell_address(ctx); }

// ---------------------------------------------------------------------------
// Region bg_map_cell_address: bank 0x02, 31 instruction(s) in 1 routine(s):
//   bg_map_cell_address          0x654D-0x657D  reconstructed
// ---------------------------------------------------------------------------
void func_02_654d(gb_context* ctx) { bg_map_cell_address(ctx); }
static void bg_map_cell_address(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x654D: L_654D: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(349);
        ctx->hl = 0x0000;
        ctx->pc = 0x6550;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6550: L_6550: {
        // LD DE,0x0020
        GBRT_COUNT_NATIVE(349);
        ctx->de = 0x0020;
        ctx->pc = 0x6553;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6553: L_6553: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(349);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6556;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6556: L_6556: {
        // LD B,A
        GBRT_COUNT_NATIVE(349);
        ctx->b = ctx->a;
        ctx->pc = 0x6557;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6557: L_6557: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(349);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6558;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6558: L_6558: {
        // DEC B
        GBRT_COUNT_NATIVE(349);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6559;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6559: L_6559: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(349);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6557, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[349] && gb_rom_bank_of(ctx, 0x6557) == 0x02) goto L_6557;
            return;
        }
        gbrt_timed_jump(ctx, 0x655B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655B: L_655B: {
        // LD D,H
        GBRT_COUNT_NATIVE(349);
        ctx->d = ctx->h;
        ctx->pc = 0x655C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655C: L_655C: {
        // LD E,L
        GBRT_COUNT_NATIVE(349);
        ctx->e = ctx->l;
        ctx->pc = 0x655D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655D: L_655D: {
        // LD H,B
        GBRT_COUNT_NATIVE(349);
        ctx->h = ctx->b;
        ctx->pc = 0x655E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655E: L_655E: {
        // LD L,B
        GBRT_COUNT_NATIVE(349);
        ctx->l = ctx->b;
        ctx->pc = 0x655F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655F: L_655F: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(349);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6561;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6561: L_6561: {
        // AND A
        GBRT_COUNT_NATIVE(349);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6562;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6562: L_6562: {
        // JR Z,5
        GBRT_COUNT_NATIVE(349);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6569, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[349] && gb_rom_bank_of(ctx, 0x6569) == 0x02) goto L_6569;
            return;
        }
        gbrt_timed_jump(ctx, 0x6564, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6564: L_6564: {
        // LD C,A
        GBRT_COUNT_NATIVE(349);
        ctx->c = ctx->a;
        ctx->pc = 0x6565;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6565: L_6565: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(349);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6566;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6566: L_6566: {
        // DEC C
        GBRT_COUNT_NATIVE(349);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x6567;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6567: L_6567: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(349);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6565, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[349] && gb_rom_bank_of(ctx, 0x6565) == 0x02) goto L_6565;
            return;
        }
        gbrt_timed_jump(ctx, 0x6569, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6569: L_6569: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(349);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x656B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656B: L_656B: {
        // AND A
        GBRT_COUNT_NATIVE(349);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x656C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656C: L_656C: {
        // JR Z,11
        GBRT_COUNT_NATIVE(349);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6579, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[349] && gb_rom_bank_of(ctx, 0x6579) == 0x02) goto L_6579;
            return;
        }
        gbrt_timed_jump(ctx, 0x656E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656E: L_656E: {
        // LD B,A
        GBRT_COUNT_NATIVE(349);
        ctx->b = ctx->a;
        ctx->pc = 0x656F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656F: L_656F: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(349);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6572;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6572: L_6572: {
        // LD E,A
        GBRT_COUNT_NATIVE(349);
        ctx->e = ctx->a;
        ctx->pc = 0x6573;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6573: L_6573: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(349);
        ctx->d = 0x00;
        ctx->pc = 0x6575;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6575: L_6575: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(349);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6576;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6576: L_6576: {
        // DEC B
        GBRT_COUNT_NATIVE(349);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6577;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6577: L_6577: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(349);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6575, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[349] && gb_rom_bank_of(ctx, 0x6575) == 0x02) goto L_6575;
            return;
        }
        gbrt_timed_jump(ctx, 0x6579, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6579: L_6579: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(349);
        ctx->de = 0x9800;
        ctx->pc = 0x657C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657C: L_657C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(349);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x657D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657D: L_657D: {
        // RET
        GBRT_COUNT_NATIVE(349);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6553(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6557(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6564(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6565(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6566(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6569(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6575(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6576(gb_context* ctx) { bg_map_cell_address(ctx); }
void func_02_6579(gb_context* ctx) { bg_map_cell_address(ctx); }

// ---------------------------------------------------------------------------
// Region copy_piece_block: bank 0x02, 27 instruction(s) in 1 routine(s):
//   copy_piece_block             0x657E-0x65A3  reconstructed
// ---------------------------------------------------------------------------
void func_02_657e(gb_context* ctx) { copy_piece_block(ctx); }
static void copy_piece_block(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x657E: L_657E: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(350);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6581;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6581: L_6581: {
        // LD B,A
        GBRT_COUNT_NATIVE(350);
        ctx->b = ctx->a;
        ctx->pc = 0x6582;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6582: L_6582: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(350);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6585;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6585: L_6585: {
        // LD C,A
        GBRT_COUNT_NATIVE(350);
        ctx->c = ctx->a;
        ctx->pc = 0x6586;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6586: L_6586: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(350);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6587;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6587: L_6587: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(350);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6588;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6588: L_6588: {
        // INC DE
        GBRT_COUNT_NATIVE(350);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6589;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6589: L_6589: {
        // DEC C
        GBRT_COUNT_NATIVE(350);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x658A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658A: L_658A: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(350);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6586, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[350] && gb_rom_bank_of(ctx, 0x6586) == 0x02) goto L_6586;
            return;
        }
        gbrt_timed_jump(ctx, 0x658C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658C: L_658C: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(350);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x658F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658F: L_658F: {
        // LD C,A
        GBRT_COUNT_NATIVE(350);
        ctx->c = ctx->a;
        ctx->pc = 0x6590;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6590: L_6590: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(350);
        ctx->a = 0x10;
        ctx->pc = 0x6592;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6592: L_6592: {
        // SUB C
        GBRT_COUNT_NATIVE(350);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6593;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6593: L_6593: {
        // LD C,A
        GBRT_COUNT_NATIVE(350);
        ctx->c = ctx->a;
        ctx->pc = 0x6594;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6594: L_6594: {
        // ADD A,L
        GBRT_COUNT_NATIVE(350);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6595;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6595: L_6595: {
        // LD L,A
        GBRT_COUNT_NATIVE(350);
        ctx->l = ctx->a;
        ctx->pc = 0x6596;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6596: L_6596: {
        // JR NC,1
        GBRT_COUNT_NATIVE(350);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6599, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[350] && gb_rom_bank_of(ctx, 0x6599) == 0x02) goto L_6599;
            return;
        }
        gbrt_timed_jump(ctx, 0x6598, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6598: L_6598: {
        // INC H
        GBRT_COUNT_NATIVE(350);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x6599;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6599: L_6599: {
        // LD A,C
        GBRT_COUNT_NATIVE(350);
        ctx->a = ctx->c;
        ctx->pc = 0x659A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659A: L_659A: {
        // ADD A,E
        GBRT_COUNT_NATIVE(350);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x659B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659B: L_659B: {
        // LD E,A
        GBRT_COUNT_NATIVE(350);
        ctx->e = ctx->a;
        ctx->pc = 0x659C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659C: L_659C: {
        // LD A,D
        GBRT_COUNT_NATIVE(350);
        ctx->a = ctx->d;
        ctx->pc = 0x659D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659D: L_659D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(350);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x659F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659F: L_659F: {
        // LD D,A
        GBRT_COUNT_NATIVE(350);
        ctx->d = ctx->a;
        ctx->pc = 0x65A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A0: L_65A0: {
        // DEC B
        GBRT_COUNT_NATIVE(350);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x65A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A1: L_65A1: {
        // JR NZ,-33
        GBRT_COUNT_NATIVE(350);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6582, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[350] && gb_rom_bank_of(ctx, 0x6582) == 0x02) goto L_6582;
            return;
        }
        gbrt_timed_jump(ctx, 0x65A3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A3: L_65A3: {
        // RET
        GBRT_COUNT_NATIVE(350);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6582(gb_context* ctx) { copy_piece_block(ctx); }
void func_02_6586(gb_context* ctx) { copy_piece_block(ctx); }
void func_02_6599(gb_context* ctx) { copy_piece_block(ctx); }

// ---------------------------------------------------------------------------
// Region init_puzzle_cells: bank 0x02, 12 instruction(s) in 1 routine(s):
//   init_puzzle_cells            0x65A4-0x65B6  reconstructed
// ---------------------------------------------------------------------------
void func_02_65a4(gb_context* ctx) { init_puzzle_cells(ctx); }
static void init_puzzle_cells(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x65A4: L_65A4: {
        // LD HL,0xCCD5
        GBRT_COUNT_NATIVE(351);
        ctx->hl = 0xCCD5;
        ctx->pc = 0x65A7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A7: L_65A7: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(351);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x65AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AA: L_65AA: {
        // DEC A
        GBRT_COUNT_NATIVE(351);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x65AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AB: L_65AB: {
        // LD B,A
        GBRT_COUNT_NATIVE(351);
        ctx->b = ctx->a;
        ctx->pc = 0x65AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AC: L_65AC: {
        // XOR A
        GBRT_COUNT_NATIVE(351);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x65AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AD: L_65AD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(351);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x65AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AE: L_65AE: {
        // INC A
        GBRT_COUNT_NATIVE(351);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x65AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AF: L_65AF: {
        // DEC B
        GBRT_COUNT_NATIVE(351);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x65B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B0: L_65B0: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(351);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[351] && gb_rom_bank_of(ctx, 0x65AD) == 0x02) goto L_65AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x65B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B2: L_65B2: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(351);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x65B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B5: L_65B5: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(351);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x65B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B6: L_65B6: {
        // RET
        GBRT_COUNT_NATIVE(351);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_65ad(gb_context* ctx) { init_puzzle_cells(ctx); }

// ---------------------------------------------------------------------------
// Region puzzle_timer_tick: bank 0x02, 40 instruction(s) in 1 routine(s):
//   puzzle_timer_tick            0x61B3-0x6200  reconstructed
// ---------------------------------------------------------------------------
void func_02_61b3(gb_context* ctx) { puzzle_timer_tick(ctx); }
static void puzzle_timer_tick(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x61B3: L_61B3: {
        // LD A,(0xDCE1)
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x61B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B6: L_61B6: {
        // LD L,A
        GBRT_COUNT_NATIVE(352);
        ctx->l = ctx->a;
        ctx->pc = 0x61B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B7: L_61B7: {
        // LD A,(0xDCE2)
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x61BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BA: L_61BA: {
        // LD H,A
        GBRT_COUNT_NATIVE(352);
        ctx->h = ctx->a;
        ctx->pc = 0x61BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BB: L_61BB: {
        // DEC HL
        GBRT_COUNT_NATIVE(352);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x61BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BC: L_61BC: {
        // LD A,H
        GBRT_COUNT_NATIVE(352);
        ctx->a = ctx->h;
        ctx->pc = 0x61BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BD: L_61BD: {
        // OR L
        GBRT_COUNT_NATIVE(352);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x61BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BE: L_61BE: {
        // JR NZ,23
        GBRT_COUNT_NATIVE(352);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x61D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[352] && gb_rom_bank_of(ctx, 0x61D7) == 0x02) goto L_61D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x61C0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C0: L_61C0: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x61C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C3: L_61C3: {
        // DEC A
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x61C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C4: L_61C4: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(352);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x61CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[352] && gb_rom_bank_of(ctx, 0x61CC) == 0x02) goto L_61CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x61C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C6: L_61C6: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x61C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C9: L_61C9: {
        // JP 0x61E0
        GBRT_COUNT_NATIVE(352);
        gbrt_timed_jump(ctx, 0x61E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[352] && gb_rom_bank_of(ctx, 0x61E0) == 0x02) goto L_61E0;
        return;
    }
    case 0x61CC: L_61CC: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x61CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CF: L_61CF: {
        // LD A,(0xDCE3)
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE3, 16);
        ctx->pc = 0x61D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D2: L_61D2: {
        // LD L,A
        GBRT_COUNT_NATIVE(352);
        ctx->l = ctx->a;
        ctx->pc = 0x61D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D3: L_61D3: {
        // LD A,(0xDCE4)
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE4, 16);
        ctx->pc = 0x61D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D6: L_61D6: {
        // LD H,A
        GBRT_COUNT_NATIVE(352);
        ctx->h = ctx->a;
        ctx->pc = 0x61D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D7: L_61D7: {
        // LD A,L
        GBRT_COUNT_NATIVE(352);
        ctx->a = ctx->l;
        ctx->pc = 0x61D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D8: L_61D8: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x61DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DB: L_61DB: {
        // LD A,H
        GBRT_COUNT_NATIVE(352);
        ctx->a = ctx->h;
        ctx->pc = 0x61DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DC: L_61DC: {
        // LD (0xDCE2),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDCE2, ctx->a, 16);
        ctx->pc = 0x61DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DF: L_61DF: {
        // SCF
        GBRT_COUNT_NATIVE(352);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x61E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E0: L_61E0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(352);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x61E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E1: L_61E1: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x61E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E4: L_61E4: {
        // AND 0xF8
        GBRT_COUNT_NATIVE(352);
        gb_and8(ctx, 0xF8);
        ctx->pc = 0x61E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E6: L_61E6: {
        // SRL A
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x61E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E8: L_61E8: {
        // SRL A
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x61EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EA: L_61EA: {
        // SRL A
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x61EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EC: L_61EC: {
        // LD (0xDCE6),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDCE6, ctx->a, 16);
        ctx->pc = 0x61EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EF: L_61EF: {
        // CPL
        GBRT_COUNT_NATIVE(352);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x61F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F0: L_61F0: {
        // INC A
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x61F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F1: L_61F1: {
        // ADD A,0x0F
        GBRT_COUNT_NATIVE(352);
        gb_add8(ctx, 0x0F);
        ctx->pc = 0x61F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F3: L_61F3: {
        // DEC A
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x61F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F4: L_61F4: {
        // LD (0xDCE7),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDCE7, ctx->a, 16);
        ctx->pc = 0x61F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F7: L_61F7: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(352);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x61FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FA: L_61FA: {
        // AND 0x07
        GBRT_COUNT_NATIVE(352);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x61FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FC: L_61FC: {
        // LD (0xDCE5),A
        GBRT_COUNT_NATIVE(352);
        gb_timed_fast_write8(ctx, 0xDCE5, ctx->a, 16);
        ctx->pc = 0x61FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FF: L_61FF: {
        // POP AF
        GBRT_COUNT_NATIVE(352);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6200;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6200: L_6200: {
        // RET
        GBRT_COUNT_NATIVE(352);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_61c9(gb_context* ctx) { puzzle_timer_tick(ctx); }
void func_02_61cc(gb_context* ctx) { puzzle_timer_tick(ctx); }
void func_02_61d7(gb_context* ctx) { puzzle_timer_tick(ctx); }
void func_02_61e0(gb_context* ctx) { puzzle_timer_tick(ctx); }
void func_02_6200(gb_context* ctx) { puzzle_timer_tick(ctx); }
