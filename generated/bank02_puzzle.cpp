// Translated guest code, unit bank02_puzzle. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void puzzle_cell_address(gb_context* ctx);
static void piece_picture_address(gb_context* ctx);
static void board_cell_address(gb_context* ctx);
static void bg_map_cell_address(gb_context* ctx);
static void copy_piece_block(gb_context* ctx);
static void init_puzzle_cells(gb_context* ctx);
static void move_puzzle_cursor(gb_context* ctx);
static void mode2_frame_step(gb_context* ctx);
static void grid_scale_keep_de(gb_context* ctx);
static void grid_init_cursor_state(gb_context* ctx);
static void grid_cursor_pixels(gb_context* ctx);
static void grid_scale(gb_context* ctx);
static void draw_grid_cursor_frame(gb_context* ctx);
static void draw_cursor_frame_row(gb_context* ctx);
static void put_cursor_frame_sprite(gb_context* ctx);
static void copy_grid_cell_block(gb_context* ctx);
static void puzzle_move_step(gb_context* ctx);
static void try_slide_at_cursor(gb_context* ctx);
static void try_slide_into_empty(gb_context* ctx);
static void cell_index_in_range(gb_context* ctx);
static void grid_random_move(gb_context* ctx);
static void grid_step_cursor(gb_context* ctx);
static void setup_game_mode_2(gb_context* ctx);
static void puzzle_intro_and_shuffle(gb_context* ctx);
static void draw_sliding_piece(gb_context* ctx);
static void hide_remaining_oam_entries(gb_context* ctx);
static void upload_time_bar_tiles(gb_context* ctx);
static void puzzle_timer_tick(gb_context* ctx);
void func_0185(gb_context* ctx);
void func_02_6126(gb_context* ctx);
void func_02_61b3(gb_context* ctx);
void func_02_6201(gb_context* ctx);
void func_02_6241(gb_context* ctx);
void func_02_6291(gb_context* ctx);
void func_02_62dc(gb_context* ctx);
void func_02_6363(gb_context* ctx);
void func_02_636d(gb_context* ctx);
void func_02_63fc(gb_context* ctx);
void func_02_64c8(gb_context* ctx);
void func_02_64d4(gb_context* ctx);
void func_02_64f1(gb_context* ctx);
void func_02_6525(gb_context* ctx);
void func_02_654d(gb_context* ctx);
void func_02_657e(gb_context* ctx);
void func_02_65a4(gb_context* ctx);
void func_02_65b7(gb_context* ctx);
void func_02_660f(gb_context* ctx);
void func_02_66ae(gb_context* ctx);
void func_02_66cb(gb_context* ctx);
void func_02_66db(gb_context* ctx);
void func_02_66f6(gb_context* ctx);
void func_02_670b(gb_context* ctx);
void func_02_6718(gb_context* ctx);
void func_02_6740(gb_context* ctx);
void func_02_675d(gb_context* ctx);
void func_0b2f(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0bda(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_148e(gb_context* ctx);
void func_1496(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_1548(gb_context* ctx);
void func_196b(gb_context* ctx);
void func_1997(gb_context* ctx);
void func_1ab5(gb_context* ctx);
void func_2a97(gb_context* ctx);
void func_3618(gb_context* ctx);
void func_3641(gb_context* ctx);
void func_366f(gb_context* ctx);
void func_3ac1(gb_context* ctx);
void func_3fc1(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(541);
        ctx->hl = 0xDCEB;
        ctx->pc = 0x64D7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D7: L_64D7: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(541);
        ctx->c = 0x00;
        ctx->pc = 0x64D9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D9: L_64D9: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(541);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x64DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DB: L_64DB: {
        // AND A
        GBRT_COUNT_NATIVE(541);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x64DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DC: L_64DC: {
        // JR Z,7
        GBRT_COUNT_NATIVE(541);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64E5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[541] && gb_rom_bank_of(ctx, 0x64E5) == 0x02) goto L_64E5;
            return;
        }
        gbrt_timed_jump(ctx, 0x64DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DE: L_64DE: {
        // LD B,A
        GBRT_COUNT_NATIVE(541);
        ctx->b = ctx->a;
        ctx->pc = 0x64DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64DF: L_64DF: {
        // LD A,C
        GBRT_COUNT_NATIVE(541);
        ctx->a = ctx->c;
        ctx->pc = 0x64E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E0: L_64E0: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(541);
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
        GBRT_COUNT_NATIVE(541);
        ctx->c = ctx->a;
        ctx->pc = 0x64E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E2: L_64E2: {
        // DEC B
        GBRT_COUNT_NATIVE(541);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x64E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E3: L_64E3: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(541);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64DF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[541] && gb_rom_bank_of(ctx, 0x64DF) == 0x02) goto L_64DF;
            return;
        }
        gbrt_timed_jump(ctx, 0x64E5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E5: L_64E5: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(541);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x64E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E7: L_64E7: {
        // ADD A,C
        GBRT_COUNT_NATIVE(541);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x64E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64E8: L_64E8: {
        // ADD A,0xD5
        GBRT_COUNT_NATIVE(541);
        gb_add8(ctx, 0xD5);
        ctx->pc = 0x64EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EA: L_64EA: {
        // LD L,A
        GBRT_COUNT_NATIVE(541);
        ctx->l = ctx->a;
        ctx->pc = 0x64EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EB: L_64EB: {
        // LD A,0xCC
        GBRT_COUNT_NATIVE(541);
        ctx->a = 0xCC;
        ctx->pc = 0x64ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64ED: L_64ED: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(541);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x64EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64EF: L_64EF: {
        // LD H,A
        GBRT_COUNT_NATIVE(541);
        ctx->h = ctx->a;
        ctx->pc = 0x64F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F0: L_64F0: {
        // RET
        GBRT_COUNT_NATIVE(541);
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
        GBRT_COUNT_NATIVE(542);
        gb_timed_fast_write8(ctx, 0xFFD9, ctx->a, 12);
        ctx->pc = 0x64F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F3: L_64F3: {
        // LD BC,0x00FF
        GBRT_COUNT_NATIVE(542);
        ctx->bc = 0x00FF;
        ctx->pc = 0x64F6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F6: L_64F6: {
        // LDH A,(0xFFD9)
        GBRT_COUNT_NATIVE(542);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD9, 12);
        ctx->pc = 0x64F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64F8: L_64F8: {
        // LD HL,0xDCEB
        GBRT_COUNT_NATIVE(542);
        ctx->hl = 0xDCEB;
        ctx->pc = 0x64FB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FB: L_64FB: {
        // INC C
        GBRT_COUNT_NATIVE(542);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x64FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FC: L_64FC: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(542);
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
        GBRT_COUNT_NATIVE(542);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64FB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[542] && gb_rom_bank_of(ctx, 0x64FB) == 0x02) goto L_64FB;
            return;
        }
        gbrt_timed_jump(ctx, 0x64FF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64FF: L_64FF: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(542);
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
        GBRT_COUNT_NATIVE(542);
        ctx->b = ctx->a;
        ctx->pc = 0x6501;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6501: L_6501: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(542);
        ctx->hl = 0x0000;
        ctx->pc = 0x6504;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6504: L_6504: {
        // LD A,C
        GBRT_COUNT_NATIVE(542);
        ctx->a = ctx->c;
        ctx->pc = 0x6505;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6505: L_6505: {
        // AND A
        GBRT_COUNT_NATIVE(542);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6506;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6506: L_6506: {
        // JR Z,10
        GBRT_COUNT_NATIVE(542);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6512, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[542] && gb_rom_bank_of(ctx, 0x6512) == 0x02) goto L_6512;
            return;
        }
        gbrt_timed_jump(ctx, 0x6508, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6508: L_6508: {
        // LD A,(0xDCED)
        GBRT_COUNT_NATIVE(542);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCED, 16);
        ctx->pc = 0x650B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650B: L_650B: {
        // LD E,A
        GBRT_COUNT_NATIVE(542);
        ctx->e = ctx->a;
        ctx->pc = 0x650C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650C: L_650C: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(542);
        ctx->d = 0x00;
        ctx->pc = 0x650E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650E: L_650E: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(542);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x650F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x650F: L_650F: {
        // DEC C
        GBRT_COUNT_NATIVE(542);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x6510;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6510: L_6510: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(542);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x650E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[542] && gb_rom_bank_of(ctx, 0x650E) == 0x02) goto L_650E;
            return;
        }
        gbrt_timed_jump(ctx, 0x6512, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6512: L_6512: {
        // LD A,B
        GBRT_COUNT_NATIVE(542);
        ctx->a = ctx->b;
        ctx->pc = 0x6513;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6513: L_6513: {
        // AND A
        GBRT_COUNT_NATIVE(542);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6514;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6514: L_6514: {
        // JR Z,10
        GBRT_COUNT_NATIVE(542);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6520, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[542] && gb_rom_bank_of(ctx, 0x6520) == 0x02) goto L_6520;
            return;
        }
        gbrt_timed_jump(ctx, 0x6516, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6516: L_6516: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(542);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6519;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6519: L_6519: {
        // LD E,A
        GBRT_COUNT_NATIVE(542);
        ctx->e = ctx->a;
        ctx->pc = 0x651A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651A: L_651A: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(542);
        ctx->d = 0x00;
        ctx->pc = 0x651C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651C: L_651C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(542);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x651D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651D: L_651D: {
        // DEC B
        GBRT_COUNT_NATIVE(542);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x651E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x651E: L_651E: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(542);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x651C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[542] && gb_rom_bank_of(ctx, 0x651C) == 0x02) goto L_651C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6520, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6520: L_6520: {
        // LD DE,0xC835
        GBRT_COUNT_NATIVE(542);
        ctx->de = 0xC835;
        ctx->pc = 0x6523;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6523: L_6523: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(542);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6524;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6524: L_6524: {
        // RET
        GBRT_COUNT_NATIVE(542);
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
        GBRT_COUNT_NATIVE(543);
        ctx->hl = 0x0000;
        ctx->pc = 0x6528;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6528: L_6528: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(543);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x652A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652A: L_652A: {
        // AND A
        GBRT_COUNT_NATIVE(543);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x652B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652B: L_652B: {
        // JR Z,11
        GBRT_COUNT_NATIVE(543);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6538, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[543] && gb_rom_bank_of(ctx, 0x6538) == 0x02) goto L_6538;
            return;
        }
        gbrt_timed_jump(ctx, 0x652D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652D: L_652D: {
        // LD C,A
        GBRT_COUNT_NATIVE(543);
        ctx->c = ctx->a;
        ctx->pc = 0x652E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x652E: L_652E: {
        // LD A,(0xDCED)
        GBRT_COUNT_NATIVE(543);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCED, 16);
        ctx->pc = 0x6531;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6531: L_6531: {
        // LD E,A
        GBRT_COUNT_NATIVE(543);
        ctx->e = ctx->a;
        ctx->pc = 0x6532;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6532: L_6532: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(543);
        ctx->d = 0x00;
        ctx->pc = 0x6534;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6534: L_6534: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(543);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6535;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6535: L_6535: {
        // DEC C
        GBRT_COUNT_NATIVE(543);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x6536;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6536: L_6536: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(543);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6534, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[543] && gb_rom_bank_of(ctx, 0x6534) == 0x02) goto L_6534;
            return;
        }
        gbrt_timed_jump(ctx, 0x6538, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6538: L_6538: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(543);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x653A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653A: L_653A: {
        // AND A
        GBRT_COUNT_NATIVE(543);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x653B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653B: L_653B: {
        // JR Z,11
        GBRT_COUNT_NATIVE(543);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6548, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[543] && gb_rom_bank_of(ctx, 0x6548) == 0x02) goto L_6548;
            return;
        }
        gbrt_timed_jump(ctx, 0x653D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653D: L_653D: {
        // LD B,A
        GBRT_COUNT_NATIVE(543);
        ctx->b = ctx->a;
        ctx->pc = 0x653E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x653E: L_653E: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(543);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6541;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6541: L_6541: {
        // LD E,A
        GBRT_COUNT_NATIVE(543);
        ctx->e = ctx->a;
        ctx->pc = 0x6542;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6542: L_6542: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(543);
        ctx->d = 0x00;
        ctx->pc = 0x6544;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6544: L_6544: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(543);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6545;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6545: L_6545: {
        // DEC B
        GBRT_COUNT_NATIVE(543);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6546;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6546: L_6546: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(543);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6544, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[543] && gb_rom_bank_of(ctx, 0x6544) == 0x02) goto L_6544;
            return;
        }
        gbrt_timed_jump(ctx, 0x6548, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6548: L_6548: {
        // LD DE,0xCAD5
        GBRT_COUNT_NATIVE(543);
        ctx->de = 0xCAD5;
        ctx->pc = 0x654B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x654B: L_654B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(543);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x654C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x654C: L_654C: {
        // RET
        GBRT_COUNT_NATIVE(543);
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
        GBRT_COUNT_NATIVE(544);
        ctx->hl = 0x0000;
        ctx->pc = 0x6550;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6550: L_6550: {
        // LD DE,0x0020
        GBRT_COUNT_NATIVE(544);
        ctx->de = 0x0020;
        ctx->pc = 0x6553;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6553: L_6553: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(544);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6556;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6556: L_6556: {
        // LD B,A
        GBRT_COUNT_NATIVE(544);
        ctx->b = ctx->a;
        ctx->pc = 0x6557;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6557: L_6557: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(544);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6558;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6558: L_6558: {
        // DEC B
        GBRT_COUNT_NATIVE(544);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6559;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6559: L_6559: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(544);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6557, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[544] && gb_rom_bank_of(ctx, 0x6557) == 0x02) goto L_6557;
            return;
        }
        gbrt_timed_jump(ctx, 0x655B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655B: L_655B: {
        // LD D,H
        GBRT_COUNT_NATIVE(544);
        ctx->d = ctx->h;
        ctx->pc = 0x655C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655C: L_655C: {
        // LD E,L
        GBRT_COUNT_NATIVE(544);
        ctx->e = ctx->l;
        ctx->pc = 0x655D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655D: L_655D: {
        // LD H,B
        GBRT_COUNT_NATIVE(544);
        ctx->h = ctx->b;
        ctx->pc = 0x655E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655E: L_655E: {
        // LD L,B
        GBRT_COUNT_NATIVE(544);
        ctx->l = ctx->b;
        ctx->pc = 0x655F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x655F: L_655F: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(544);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6561;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6561: L_6561: {
        // AND A
        GBRT_COUNT_NATIVE(544);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6562;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6562: L_6562: {
        // JR Z,5
        GBRT_COUNT_NATIVE(544);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6569, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[544] && gb_rom_bank_of(ctx, 0x6569) == 0x02) goto L_6569;
            return;
        }
        gbrt_timed_jump(ctx, 0x6564, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6564: L_6564: {
        // LD C,A
        GBRT_COUNT_NATIVE(544);
        ctx->c = ctx->a;
        ctx->pc = 0x6565;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6565: L_6565: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(544);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6566;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6566: L_6566: {
        // DEC C
        GBRT_COUNT_NATIVE(544);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x6567;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6567: L_6567: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(544);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6565, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[544] && gb_rom_bank_of(ctx, 0x6565) == 0x02) goto L_6565;
            return;
        }
        gbrt_timed_jump(ctx, 0x6569, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6569: L_6569: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(544);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x656B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656B: L_656B: {
        // AND A
        GBRT_COUNT_NATIVE(544);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x656C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656C: L_656C: {
        // JR Z,11
        GBRT_COUNT_NATIVE(544);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6579, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[544] && gb_rom_bank_of(ctx, 0x6579) == 0x02) goto L_6579;
            return;
        }
        gbrt_timed_jump(ctx, 0x656E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656E: L_656E: {
        // LD B,A
        GBRT_COUNT_NATIVE(544);
        ctx->b = ctx->a;
        ctx->pc = 0x656F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x656F: L_656F: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(544);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6572;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6572: L_6572: {
        // LD E,A
        GBRT_COUNT_NATIVE(544);
        ctx->e = ctx->a;
        ctx->pc = 0x6573;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6573: L_6573: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(544);
        ctx->d = 0x00;
        ctx->pc = 0x6575;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6575: L_6575: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(544);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6576;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6576: L_6576: {
        // DEC B
        GBRT_COUNT_NATIVE(544);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6577;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6577: L_6577: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(544);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6575, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[544] && gb_rom_bank_of(ctx, 0x6575) == 0x02) goto L_6575;
            return;
        }
        gbrt_timed_jump(ctx, 0x6579, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6579: L_6579: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(544);
        ctx->de = 0x9800;
        ctx->pc = 0x657C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657C: L_657C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(544);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x657D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x657D: L_657D: {
        // RET
        GBRT_COUNT_NATIVE(544);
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
        GBRT_COUNT_NATIVE(545);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6581;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6581: L_6581: {
        // LD B,A
        GBRT_COUNT_NATIVE(545);
        ctx->b = ctx->a;
        ctx->pc = 0x6582;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6582: L_6582: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(545);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6585;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6585: L_6585: {
        // LD C,A
        GBRT_COUNT_NATIVE(545);
        ctx->c = ctx->a;
        ctx->pc = 0x6586;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6586: L_6586: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(545);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6587;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6587: L_6587: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(545);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6588;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6588: L_6588: {
        // INC DE
        GBRT_COUNT_NATIVE(545);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6589;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6589: L_6589: {
        // DEC C
        GBRT_COUNT_NATIVE(545);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x658A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658A: L_658A: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(545);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6586, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[545] && gb_rom_bank_of(ctx, 0x6586) == 0x02) goto L_6586;
            return;
        }
        gbrt_timed_jump(ctx, 0x658C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658C: L_658C: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(545);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x658F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x658F: L_658F: {
        // LD C,A
        GBRT_COUNT_NATIVE(545);
        ctx->c = ctx->a;
        ctx->pc = 0x6590;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6590: L_6590: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(545);
        ctx->a = 0x10;
        ctx->pc = 0x6592;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6592: L_6592: {
        // SUB C
        GBRT_COUNT_NATIVE(545);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6593;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6593: L_6593: {
        // LD C,A
        GBRT_COUNT_NATIVE(545);
        ctx->c = ctx->a;
        ctx->pc = 0x6594;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6594: L_6594: {
        // ADD A,L
        GBRT_COUNT_NATIVE(545);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x6595;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6595: L_6595: {
        // LD L,A
        GBRT_COUNT_NATIVE(545);
        ctx->l = ctx->a;
        ctx->pc = 0x6596;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6596: L_6596: {
        // JR NC,1
        GBRT_COUNT_NATIVE(545);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6599, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[545] && gb_rom_bank_of(ctx, 0x6599) == 0x02) goto L_6599;
            return;
        }
        gbrt_timed_jump(ctx, 0x6598, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6598: L_6598: {
        // INC H
        GBRT_COUNT_NATIVE(545);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x6599;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6599: L_6599: {
        // LD A,C
        GBRT_COUNT_NATIVE(545);
        ctx->a = ctx->c;
        ctx->pc = 0x659A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659A: L_659A: {
        // ADD A,E
        GBRT_COUNT_NATIVE(545);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x659B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659B: L_659B: {
        // LD E,A
        GBRT_COUNT_NATIVE(545);
        ctx->e = ctx->a;
        ctx->pc = 0x659C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659C: L_659C: {
        // LD A,D
        GBRT_COUNT_NATIVE(545);
        ctx->a = ctx->d;
        ctx->pc = 0x659D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659D: L_659D: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(545);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x659F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x659F: L_659F: {
        // LD D,A
        GBRT_COUNT_NATIVE(545);
        ctx->d = ctx->a;
        ctx->pc = 0x65A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A0: L_65A0: {
        // DEC B
        GBRT_COUNT_NATIVE(545);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x65A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A1: L_65A1: {
        // JR NZ,-33
        GBRT_COUNT_NATIVE(545);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6582, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[545] && gb_rom_bank_of(ctx, 0x6582) == 0x02) goto L_6582;
            return;
        }
        gbrt_timed_jump(ctx, 0x65A3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A3: L_65A3: {
        // RET
        GBRT_COUNT_NATIVE(545);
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
        GBRT_COUNT_NATIVE(546);
        ctx->hl = 0xCCD5;
        ctx->pc = 0x65A7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65A7: L_65A7: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(546);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x65AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AA: L_65AA: {
        // DEC A
        GBRT_COUNT_NATIVE(546);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x65AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AB: L_65AB: {
        // LD B,A
        GBRT_COUNT_NATIVE(546);
        ctx->b = ctx->a;
        ctx->pc = 0x65AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AC: L_65AC: {
        // XOR A
        GBRT_COUNT_NATIVE(546);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x65AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AD: L_65AD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(546);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x65AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AE: L_65AE: {
        // INC A
        GBRT_COUNT_NATIVE(546);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x65AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65AF: L_65AF: {
        // DEC B
        GBRT_COUNT_NATIVE(546);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x65B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B0: L_65B0: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(546);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[546] && gb_rom_bank_of(ctx, 0x65AD) == 0x02) goto L_65AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x65B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B2: L_65B2: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(546);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x65B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B5: L_65B5: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(546);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x65B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B6: L_65B6: {
        // RET
        GBRT_COUNT_NATIVE(546);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_65ad(gb_context* ctx) { init_puzzle_cells(ctx); }

// ---------------------------------------------------------------------------
// Region move_puzzle_cursor: bank 0x02, 15 instruction(s) in 3 routine(s):
//   move_puzzle_cursor           0x636D-0x6370  reconstructed
//   cursor_glide_vertical        0x63C9-0x63DC  reconstructed
//   cursor_glide_store           0x63F8-0x63FB  reconstructed
// ---------------------------------------------------------------------------
void func_02_636d(gb_context* ctx) { move_puzzle_cursor(ctx); }
static void move_puzzle_cursor(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x636D: L_636D: {
        // LD A,(0xDCEA)
        GBRT_COUNT_NATIVE(547);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEA, 16);
        ctx->pc = 0x6370;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6370: L_6370: {
        // LD B,A
        GBRT_COUNT_NATIVE(547);
        ctx->b = ctx->a;
        ctx->pc = 0x6371;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        return;
    }
    case 0x63C9: L_63C9: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(548);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x63CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CC: L_63CC: {
        // LD C,A
        GBRT_COUNT_NATIVE(548);
        ctx->c = ctx->a;
        ctx->pc = 0x63CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CD: L_63CD: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(548);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x63CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63CF: L_63CF: {
        // CP C
        GBRT_COUNT_NATIVE(548);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x63D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D0: L_63D0: {
        // JR Z,11
        GBRT_COUNT_NATIVE(548);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x63DD, 12);
            return;
        }
        gbrt_timed_jump(ctx, 0x63D2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D2: L_63D2: {
        // LD A,C
        GBRT_COUNT_NATIVE(548);
        ctx->a = ctx->c;
        ctx->pc = 0x63D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D3: L_63D3: {
        // JR C,4
        GBRT_COUNT_NATIVE(548);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x63D9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[548] && gb_rom_bank_of(ctx, 0x63D9) == 0x02) goto L_63D9;
            return;
        }
        gbrt_timed_jump(ctx, 0x63D5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D5: L_63D5: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(548);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x63D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63D7: L_63D7: {
        // JR 31
        GBRT_COUNT_NATIVE(548);
        gbrt_timed_jump(ctx, 0x63F8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[549] && gb_rom_bank_of(ctx, 0x63F8) == 0x02) goto L_63F8;
        return;
    }
    case 0x63D9: L_63D9: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(548);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x63DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63DB: L_63DB: {
        // JR 27
        GBRT_COUNT_NATIVE(548);
        gbrt_timed_jump(ctx, 0x63F8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[549] && gb_rom_bank_of(ctx, 0x63F8) == 0x02) goto L_63F8;
        return;
    }
    case 0x63F8: L_63F8: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(549);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x63FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FB: L_63FB: {
        // RET
        GBRT_COUNT_NATIVE(549);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_63c9(gb_context* ctx) { move_puzzle_cursor(ctx); }
void func_02_63cd(gb_context* ctx) { move_puzzle_cursor(ctx); }
void func_02_63d9(gb_context* ctx) { move_puzzle_cursor(ctx); }
void func_02_63f8(gb_context* ctx) { move_puzzle_cursor(ctx); }

// ---------------------------------------------------------------------------
// Region mode2_frame_step: bank 0x02, 59 instruction(s) in 1 routine(s):
//   mode2_frame_step             0x6126-0x61B2  reconstructed
// ---------------------------------------------------------------------------
void func_02_6126(gb_context* ctx) { mode2_frame_step(ctx); }
static void mode2_frame_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6126: L_6126: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x14A1, 0x6129);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x6129: L_6129: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x0B3B, 0x612C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x612C: L_612C: {
        // CALL 0x6201
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x6201, 0x612F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[559] && gb_rom_bank_of(ctx, 0x6201) == 0x02) return func_02_6201(ctx);
        return;
    }
    case 0x612F: L_612F: {
        // LD HL,0xC000
        GBRT_COUNT_NATIVE(550);
        ctx->hl = 0xC000;
        ctx->pc = 0x6132;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6132: L_6132: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x6135;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6135: L_6135: {
        // AND A
        GBRT_COUNT_NATIVE(550);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6136;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6136: L_6136: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(550);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x613B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[550] && gb_rom_bank_of(ctx, 0x613B) == 0x02) goto L_613B;
            return;
        }
        gbrt_timed_jump(ctx, 0x6138, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6138: L_6138: {
        // CALL 0x6718
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x6718, 0x613B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[555] && gb_rom_bank_of(ctx, 0x6718) == 0x02) return func_02_6718(ctx);
        return;
    }
    case 0x613B: L_613B: {
        // CALL 0x63FC
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x63FC, 0x613E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[571] && gb_rom_bank_of(ctx, 0x63FC) == 0x02) return func_02_63fc(ctx);
        return;
    }
    case 0x613E: L_613E: {
        // CALL 0x64C8
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x64C8, 0x6141);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[572] && gb_rom_bank_of(ctx, 0x64C8) == 0x02) return func_02_64c8(ctx);
        return;
    }
    case 0x6141: L_6141: {
        // CALL 0x1AB5
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x1AB5, 0x6144);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1AB5) == 0x00) return func_1ab5(ctx);
        return;
    }
    case 0x6144: L_6144: {
        // LD A,(0xDCDF)
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDF, 16);
        ctx->pc = 0x6147;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6147: L_6147: {
        // AND A
        GBRT_COUNT_NATIVE(550);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6148;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6148: L_6148: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(550);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6150, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[550] && gb_rom_bank_of(ctx, 0x6150) == 0x02) goto L_6150;
            return;
        }
        gbrt_timed_jump(ctx, 0x614A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614A: L_614A: {
        // CALL 0x61B3
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x61B3, 0x614D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[574] && gb_rom_bank_of(ctx, 0x61B3) == 0x02) return func_02_61b3(ctx);
        return;
    }
    case 0x614D: L_614D: {
        // JR NC,91
        GBRT_COUNT_NATIVE(550);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x61AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[550] && gb_rom_bank_of(ctx, 0x61AA) == 0x02) goto L_61AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x614F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x614F: L_614F: {
        // RET
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x6150: L_6150: {
        // LD B,0x3C
        GBRT_COUNT_NATIVE(550);
        ctx->b = 0x3C;
        ctx->pc = 0x6152;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6152: L_6152: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x14A1, 0x6155);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x6155: L_6155: {
        // DEC B
        GBRT_COUNT_NATIVE(550);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6156;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6156: L_6156: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(550);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6152, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[550] && gb_rom_bank_of(ctx, 0x6152) == 0x02) goto L_6152;
            return;
        }
        gbrt_timed_jump(ctx, 0x6158, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6158: L_6158: {
        // CALL 0x2A97
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x2A97, 0x615B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[251] && gb_rom_bank_of(ctx, 0x2A97) == 0x00) return func_2a97(ctx);
        return;
    }
    case 0x615B: L_615B: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x615E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x615E: L_615E: {
        // CP 0x3C
        GBRT_COUNT_NATIVE(550);
        gb_cp8(ctx, 0x3C);
        ctx->pc = 0x6160;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6160: L_6160: {
        // JR C,71
        GBRT_COUNT_NATIVE(550);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x61A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[550] && gb_rom_bank_of(ctx, 0x61A9) == 0x02) goto L_61A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x6162, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6162: L_6162: {
        // CALL 0x148E
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x148E, 0x6165);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x148E) == 0x00) return func_148e(ctx);
        return;
    }
    case 0x6165: L_6165: {
        // CALL 0x3618
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x3618, 0x6168);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[89] && gb_rom_bank_of(ctx, 0x3618) == 0x00) return func_3618(ctx);
        return;
    }
    case 0x6168: L_6168: {
        // LD A,(0xDF87)
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF87, 16);
        ctx->pc = 0x616B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616B: L_616B: {
        // INC A
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x616C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616C: L_616C: {
        // LD (0xDF87),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xDF87, ctx->a, 16);
        ctx->pc = 0x616F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x616F: L_616F: {
        // CALL 0x3AC1
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x3AC1, 0x6172);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[258] && gb_rom_bank_of(ctx, 0x3AC1) == 0x00) return func_3ac1(ctx);
        return;
    }
    case 0x6172: L_6172: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(550);
        ctx->a = 0x00;
        ctx->pc = 0x6174;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6174: L_6174: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x6176;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6176: L_6176: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(550);
        ctx->a = 0xC0;
        ctx->pc = 0x6178;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6178: L_6178: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x617A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617A: L_617A: {
        // CALL 0x1548
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x1548, 0x617D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x1548) == 0x00) return func_1548(ctx);
        return;
    }
    case 0x617D: L_617D: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(550);
        ctx->a = 0x00;
        ctx->pc = 0x617F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x617F: L_617F: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x6182;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6182: L_6182: {
        // PUSH DE
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x6183;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6183: L_6183: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(550);
        ctx->a = 0x00;
        ctx->pc = 0x6185;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6185: L_6185: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xC2E3, ctx->a, 16);
        ctx->pc = 0x6188;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6188: L_6188: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(550);
        ctx->a = 0x00;
        ctx->pc = 0x618A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618A: L_618A: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xC2E4, ctx->a, 16);
        ctx->pc = 0x618D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x618D: L_618D: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(550);
        ctx->de = 0x4053;
        ctx->pc = 0x6190;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6190: L_6190: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(550);
        ctx->c = 0x00;
        ctx->pc = 0x6192;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6192: L_6192: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x3FC1, 0x6195);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[103] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) return func_3fc1(ctx);
        return;
    }
    case 0x6195: L_6195: {
        // POP DE
        GBRT_COUNT_NATIVE(550);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6196;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6196: L_6196: {
        // CALL 0x0B2F
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x0B2F, 0x6199);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[167] && gb_rom_bank_of(ctx, 0x0B2F) == 0x00) return func_0b2f(ctx);
        return;
    }
    case 0x6199: L_6199: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x1474, 0x619C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x619C: L_619C: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x14A1, 0x619F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x619F: L_619F: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_call(ctx, 0x0B3B, 0x61A2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x61A2: L_61A2: {
        // LDH A,(0xFF8B)
        GBRT_COUNT_NATIVE(550);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8B, 12);
        ctx->pc = 0x61A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A4: L_61A4: {
        // AND 0x0B
        GBRT_COUNT_NATIVE(550);
        gb_and8(ctx, 0x0B);
        ctx->pc = 0x61A6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A6: L_61A6: {
        // JP Z,0x619C
        GBRT_COUNT_NATIVE(550);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x619C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[550] && gb_rom_bank_of(ctx, 0x619C) == 0x02) goto L_619C;
            return;
        }
        gbrt_timed_jump(ctx, 0x61A9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61A9: L_61A9: {
        // RET
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x61AA: L_61AA: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(550);
        ctx->a = 0x01;
        ctx->pc = 0x61AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61AC: L_61AC: {
        // LD (0xDEE8),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xDEE8, ctx->a, 16);
        ctx->pc = 0x61AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61AF: L_61AF: {
        // LD (0xC2EE),A
        GBRT_COUNT_NATIVE(550);
        gb_timed_fast_write8(ctx, 0xC2EE, ctx->a, 16);
        ctx->pc = 0x61B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B2: L_61B2: {
        // RET
        GBRT_COUNT_NATIVE(550);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6138(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_613b(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_613e(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_614d(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_6150(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_6152(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_616c(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_6174(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_6192(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_619c(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_61a9(gb_context* ctx) { mode2_frame_step(ctx); }
void func_02_61aa(gb_context* ctx) { mode2_frame_step(ctx); }

// ---------------------------------------------------------------------------
// Region grid_scale_keep_de: bank 0x02, 12 instruction(s) in 1 routine(s):
//   grid_scale_keep_de           0x66CB-0x66DA  reconstructed
// ---------------------------------------------------------------------------
void func_02_66cb(gb_context* ctx) { grid_scale_keep_de(ctx); }
static void grid_scale_keep_de(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x66CB: L_66CB: {
        // PUSH DE
        GBRT_COUNT_NATIVE(551);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x66CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CC: L_66CC: {
        // LD E,A
        GBRT_COUNT_NATIVE(551);
        ctx->e = ctx->a;
        ctx->pc = 0x66CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CD: L_66CD: {
        // AND A
        GBRT_COUNT_NATIVE(551);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x66CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66CE: L_66CE: {
        // JR Z,9
        GBRT_COUNT_NATIVE(551);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x66D9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[551] && gb_rom_bank_of(ctx, 0x66D9) == 0x02) goto L_66D9;
            return;
        }
        gbrt_timed_jump(ctx, 0x66D0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D0: L_66D0: {
        // LD A,(0xDCEA)
        GBRT_COUNT_NATIVE(551);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEA, 16);
        ctx->pc = 0x66D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D3: L_66D3: {
        // LD D,A
        GBRT_COUNT_NATIVE(551);
        ctx->d = ctx->a;
        ctx->pc = 0x66D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D4: L_66D4: {
        // XOR A
        GBRT_COUNT_NATIVE(551);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x66D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D5: L_66D5: {
        // ADD A,D
        GBRT_COUNT_NATIVE(551);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x66D6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D6: L_66D6: {
        // DEC E
        GBRT_COUNT_NATIVE(551);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x66D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D7: L_66D7: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(551);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x66D5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[551] && gb_rom_bank_of(ctx, 0x66D5) == 0x02) goto L_66D5;
            return;
        }
        gbrt_timed_jump(ctx, 0x66D9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66D9: L_66D9: {
        // POP DE
        GBRT_COUNT_NATIVE(551);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DA: L_66DA: {
        // RET
        GBRT_COUNT_NATIVE(551);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_66ce(gb_context* ctx) { grid_scale_keep_de(ctx); }
void func_02_66d5(gb_context* ctx) { grid_scale_keep_de(ctx); }
void func_02_66d9(gb_context* ctx) { grid_scale_keep_de(ctx); }

// ---------------------------------------------------------------------------
// Region grid_init_cursor_state: bank 0x02, 11 instruction(s) in 1 routine(s):
//   grid_init_cursor_state       0x66DB-0x66F5  reconstructed
// ---------------------------------------------------------------------------
void func_02_66db(gb_context* ctx) { grid_init_cursor_state(ctx); }
static void grid_init_cursor_state(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x66DB: L_66DB: {
        // CALL 0x66F6
        GBRT_COUNT_NATIVE(552);
        gbrt_timed_call(ctx, 0x66F6, 0x66DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[553] && gb_rom_bank_of(ctx, 0x66F6) == 0x02) return func_02_66f6(ctx);
        return;
    }
    case 0x66DE: L_66DE: {
        // XOR A
        GBRT_COUNT_NATIVE(552);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x66DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66DF: L_66DF: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x66E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E2: L_66E2: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x66E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E5: L_66E5: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x66E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66E8: L_66E8: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x66EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66EB: L_66EB: {
        // LD A,0x78
        GBRT_COUNT_NATIVE(552);
        ctx->a = 0x78;
        ctx->pc = 0x66ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66ED: L_66ED: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x66F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F0: L_66F0: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(552);
        ctx->a = 0xFF;
        ctx->pc = 0x66F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F2: L_66F2: {
        // LD (0xDCE8),A
        GBRT_COUNT_NATIVE(552);
        gb_timed_fast_write8(ctx, 0xDCE8, ctx->a, 16);
        ctx->pc = 0x66F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F5: L_66F5: {
        // RET
        GBRT_COUNT_NATIVE(552);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_66e5(gb_context* ctx) { grid_init_cursor_state(ctx); }

// ---------------------------------------------------------------------------
// Region grid_cursor_pixels: bank 0x02, 9 instruction(s) in 1 routine(s):
//   grid_cursor_pixels           0x66F6-0x670A  reconstructed
// ---------------------------------------------------------------------------
void func_02_66f6(gb_context* ctx) { grid_cursor_pixels(ctx); }
static void grid_cursor_pixels(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x66F6: L_66F6: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(553);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x66F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66F8: L_66F8: {
        // CALL 0x670B
        GBRT_COUNT_NATIVE(553);
        gbrt_timed_call(ctx, 0x670B, 0x66FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[554] && gb_rom_bank_of(ctx, 0x670B) == 0x02) return func_02_670b(ctx);
        return;
    }
    case 0x66FB: L_66FB: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(553);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x66FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66FE: L_66FE: {
        // LDH (0xFFCC),A
        GBRT_COUNT_NATIVE(553);
        gb_timed_fast_write8(ctx, 0xFFCC, ctx->a, 12);
        ctx->pc = 0x6700;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6700: L_6700: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(553);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6702;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6702: L_6702: {
        // CALL 0x670B
        GBRT_COUNT_NATIVE(553);
        gbrt_timed_call(ctx, 0x670B, 0x6705);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[554] && gb_rom_bank_of(ctx, 0x670B) == 0x02) return func_02_670b(ctx);
        return;
    }
    case 0x6705: L_6705: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(553);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x6708;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6708: L_6708: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(553);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x670A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x670A: L_670A: {
        // RET
        GBRT_COUNT_NATIVE(553);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6700(gb_context* ctx) { grid_cursor_pixels(ctx); }
void func_02_670a(gb_context* ctx) { grid_cursor_pixels(ctx); }

// ---------------------------------------------------------------------------
// Region grid_scale: bank 0x02, 10 instruction(s) in 1 routine(s):
//   grid_scale                   0x670B-0x6717  reconstructed
// ---------------------------------------------------------------------------
void func_02_670b(gb_context* ctx) { grid_scale(ctx); }
static void grid_scale(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x670B: L_670B: {
        // AND A
        GBRT_COUNT_NATIVE(554);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x670C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x670C: L_670C: {
        // RET Z
        GBRT_COUNT_NATIVE(554);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x670D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x670D: L_670D: {
        // LD C,A
        GBRT_COUNT_NATIVE(554);
        ctx->c = ctx->a;
        ctx->pc = 0x670E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x670E: L_670E: {
        // LD A,(0xDCEA)
        GBRT_COUNT_NATIVE(554);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEA, 16);
        ctx->pc = 0x6711;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6711: L_6711: {
        // LD B,A
        GBRT_COUNT_NATIVE(554);
        ctx->b = ctx->a;
        ctx->pc = 0x6712;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6712: L_6712: {
        // XOR A
        GBRT_COUNT_NATIVE(554);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6713;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6713: L_6713: {
        // ADD A,B
        GBRT_COUNT_NATIVE(554);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x6714;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6714: L_6714: {
        // DEC C
        GBRT_COUNT_NATIVE(554);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x6715;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6715: L_6715: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(554);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6713, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[554] && gb_rom_bank_of(ctx, 0x6713) == 0x02) goto L_6713;
            return;
        }
        gbrt_timed_jump(ctx, 0x6717, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6717: L_6717: {
        // RET
        GBRT_COUNT_NATIVE(554);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6713(gb_context* ctx) { grid_scale(ctx); }

// ---------------------------------------------------------------------------
// Region draw_grid_cursor_frame: bank 0x02, 22 instruction(s) in 1 routine(s):
//   draw_grid_cursor_frame       0x6718-0x673F  reconstructed
// ---------------------------------------------------------------------------
void func_02_6718(gb_context* ctx) { draw_grid_cursor_frame(ctx); }
static void draw_grid_cursor_frame(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6718: L_6718: {
        // LD DE,0x6772
        GBRT_COUNT_NATIVE(555);
        ctx->de = 0x6772;
        ctx->pc = 0x671B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x671B: L_671B: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(555);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x671E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x671E: L_671E: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(555);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x6720;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6720: L_6720: {
        // LD C,A
        GBRT_COUNT_NATIVE(555);
        ctx->c = ctx->a;
        ctx->pc = 0x6721;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6721: L_6721: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(555);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x6724;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6724: L_6724: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(555);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x6726;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6726: L_6726: {
        // LD B,A
        GBRT_COUNT_NATIVE(555);
        ctx->b = ctx->a;
        ctx->pc = 0x6727;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6727: L_6727: {
        // CALL 0x6740
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_call(ctx, 0x6740, 0x672A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[556] && gb_rom_bank_of(ctx, 0x6740) == 0x02) return func_02_6740(ctx);
        return;
    }
    case 0x672A: L_672A: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(555);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x672D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x672D: L_672D: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(555);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x672F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x672F: L_672F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(555);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6730;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6730: L_6730: {
        // PUSH DE
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x6731;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6731: L_6731: {
        // CALL 0x6740
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_call(ctx, 0x6740, 0x6734);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[556] && gb_rom_bank_of(ctx, 0x6740) == 0x02) return func_02_6740(ctx);
        return;
    }
    case 0x6734: L_6734: {
        // POP DE
        GBRT_COUNT_NATIVE(555);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6735;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6735: L_6735: {
        // POP AF
        GBRT_COUNT_NATIVE(555);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6736;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6736: L_6736: {
        // DEC A
        GBRT_COUNT_NATIVE(555);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6737;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6737: L_6737: {
        // JR NZ,-10
        GBRT_COUNT_NATIVE(555);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x672F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[555] && gb_rom_bank_of(ctx, 0x672F) == 0x02) goto L_672F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6739, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6739: L_6739: {
        // INC DE
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x673A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673A: L_673A: {
        // INC DE
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x673B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673B: L_673B: {
        // INC DE
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x673C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x673C: L_673C: {
        // CALL 0x6740
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_call(ctx, 0x6740, 0x673F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[556] && gb_rom_bank_of(ctx, 0x6740) == 0x02) return func_02_6740(ctx);
        return;
    }
    case 0x673F: L_673F: {
        // RET
        GBRT_COUNT_NATIVE(555);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6720(gb_context* ctx) { draw_grid_cursor_frame(ctx); }
void func_02_672f(gb_context* ctx) { draw_grid_cursor_frame(ctx); }

// ---------------------------------------------------------------------------
// Region draw_cursor_frame_row: bank 0x02, 18 instruction(s) in 1 routine(s):
//   draw_cursor_frame_row        0x6740-0x675C  reconstructed
// ---------------------------------------------------------------------------
void func_02_6740(gb_context* ctx) { draw_cursor_frame_row(ctx); }
static void draw_cursor_frame_row(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6740: L_6740: {
        // PUSH BC
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6741;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6741: L_6741: {
        // CALL 0x675D
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_call(ctx, 0x675D, 0x6744);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[557] && gb_rom_bank_of(ctx, 0x675D) == 0x02) return func_02_675d(ctx);
        return;
    }
    case 0x6744: L_6744: {
        // INC DE
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6745;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6745: L_6745: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(556);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6748;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6748: L_6748: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(556);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x674A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674A: L_674A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(556);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x674B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674B: L_674B: {
        // CALL 0x675D
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_call(ctx, 0x675D, 0x674E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[557] && gb_rom_bank_of(ctx, 0x675D) == 0x02) return func_02_675d(ctx);
        return;
    }
    case 0x674E: L_674E: {
        // POP AF
        GBRT_COUNT_NATIVE(556);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x674F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x674F: L_674F: {
        // DEC A
        GBRT_COUNT_NATIVE(556);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6750;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6750: L_6750: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(556);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x674A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[556] && gb_rom_bank_of(ctx, 0x674A) == 0x02) goto L_674A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6752, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6752: L_6752: {
        // INC DE
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6753;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6753: L_6753: {
        // CALL 0x675D
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_call(ctx, 0x675D, 0x6756);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[557] && gb_rom_bank_of(ctx, 0x675D) == 0x02) return func_02_675d(ctx);
        return;
    }
    case 0x6756: L_6756: {
        // INC DE
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6757;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6757: L_6757: {
        // POP BC
        GBRT_COUNT_NATIVE(556);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6758;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6758: L_6758: {
        // LD A,C
        GBRT_COUNT_NATIVE(556);
        ctx->a = ctx->c;
        ctx->pc = 0x6759;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6759: L_6759: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(556);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x675B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675B: L_675B: {
        // LD C,A
        GBRT_COUNT_NATIVE(556);
        ctx->c = ctx->a;
        ctx->pc = 0x675C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675C: L_675C: {
        // RET
        GBRT_COUNT_NATIVE(556);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_674a(gb_context* ctx) { draw_cursor_frame_row(ctx); }

// ---------------------------------------------------------------------------
// Region put_cursor_frame_sprite: bank 0x02, 16 instruction(s) in 1 routine(s):
//   put_cursor_frame_sprite      0x675D-0x6771  reconstructed
// ---------------------------------------------------------------------------
void func_02_675d(gb_context* ctx) { put_cursor_frame_sprite(ctx); }
static void put_cursor_frame_sprite(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x675D: L_675D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(557);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x675E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x675E: L_675E: {
        // CP 0x04
        GBRT_COUNT_NATIVE(557);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x6760;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6760: L_6760: {
        // JR Z,11
        GBRT_COUNT_NATIVE(557);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x676D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[557] && gb_rom_bank_of(ctx, 0x676D) == 0x02) goto L_676D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6762, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6762: L_6762: {
        // LD A,C
        GBRT_COUNT_NATIVE(557);
        ctx->a = ctx->c;
        ctx->pc = 0x6763;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6763: L_6763: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(557);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6764;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6764: L_6764: {
        // LD A,B
        GBRT_COUNT_NATIVE(557);
        ctx->a = ctx->b;
        ctx->pc = 0x6765;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6765: L_6765: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(557);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6766;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6766: L_6766: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(557);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6767;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6767: L_6767: {
        // ADD A,0xF7
        GBRT_COUNT_NATIVE(557);
        gb_add8(ctx, 0xF7);
        ctx->pc = 0x6769;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6769: L_6769: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(557);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x676A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676A: L_676A: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(557);
        ctx->a = 0x10;
        ctx->pc = 0x676C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676C: L_676C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(557);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x676D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676D: L_676D: {
        // LD A,B
        GBRT_COUNT_NATIVE(557);
        ctx->a = ctx->b;
        ctx->pc = 0x676E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x676E: L_676E: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(557);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x6770;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6770: L_6770: {
        // LD B,A
        GBRT_COUNT_NATIVE(557);
        ctx->b = ctx->a;
        ctx->pc = 0x6771;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6771: L_6771: {
        // RET
        GBRT_COUNT_NATIVE(557);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_676d(gb_context* ctx) { put_cursor_frame_sprite(ctx); }

// ---------------------------------------------------------------------------
// Region copy_grid_cell_block: bank 0x02, 33 instruction(s) in 1 routine(s):
//   copy_grid_cell_block         0x6831-0x685F  reconstructed
// ---------------------------------------------------------------------------
void func_02_6831(gb_context* ctx) { copy_grid_cell_block(ctx); }
static void copy_grid_cell_block(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6831: L_6831: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(558);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6834: L_6834: {
        // LD C,A
        GBRT_COUNT_NATIVE(558);
        ctx->c = ctx->a;
        ctx->pc = 0x6835;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6835: L_6835: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(558);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6838;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6838: L_6838: {
        // DEC A
        GBRT_COUNT_NATIVE(558);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6839;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6839: L_6839: {
        // LD B,A
        GBRT_COUNT_NATIVE(558);
        ctx->b = ctx->a;
        ctx->pc = 0x683A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683A: L_683A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(558);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x683B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683B: L_683B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(558);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x683C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683C: L_683C: {
        // INC E
        GBRT_COUNT_NATIVE(558);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x683D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683D: L_683D: {
        // DEC B
        GBRT_COUNT_NATIVE(558);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x683E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x683E: L_683E: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(558);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x683A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[558] && gb_rom_bank_of(ctx, 0x683A) == 0x02) goto L_683A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6840, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6840: L_6840: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(558);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6841;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6841: L_6841: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(558);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6842;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6842: L_6842: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(558);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6845;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6845: L_6845: {
        // DEC A
        GBRT_COUNT_NATIVE(558);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6846;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6846: L_6846: {
        // LD B,A
        GBRT_COUNT_NATIVE(558);
        ctx->b = ctx->a;
        ctx->pc = 0x6847;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6847: L_6847: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(558);
        ctx->a = 0x10;
        ctx->pc = 0x6849;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6849: L_6849: {
        // SUB B
        GBRT_COUNT_NATIVE(558);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x684A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684A: L_684A: {
        // ADD A,L
        GBRT_COUNT_NATIVE(558);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x684B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684B: L_684B: {
        // LD L,A
        GBRT_COUNT_NATIVE(558);
        ctx->l = ctx->a;
        ctx->pc = 0x684C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684C: L_684C: {
        // JR NC,1
        GBRT_COUNT_NATIVE(558);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x684F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[558] && gb_rom_bank_of(ctx, 0x684F) == 0x02) goto L_684F;
            return;
        }
        gbrt_timed_jump(ctx, 0x684E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684E: L_684E: {
        // INC H
        GBRT_COUNT_NATIVE(558);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x684F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x684F: L_684F: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(558);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6852;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6852: L_6852: {
        // DEC A
        GBRT_COUNT_NATIVE(558);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6853;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6853: L_6853: {
        // LD B,A
        GBRT_COUNT_NATIVE(558);
        ctx->b = ctx->a;
        ctx->pc = 0x6854;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6854: L_6854: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(558);
        ctx->a = 0x20;
        ctx->pc = 0x6856;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6856: L_6856: {
        // SUB B
        GBRT_COUNT_NATIVE(558);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x6857;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6857: L_6857: {
        // ADD A,E
        GBRT_COUNT_NATIVE(558);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x6858;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6858: L_6858: {
        // LD E,A
        GBRT_COUNT_NATIVE(558);
        ctx->e = ctx->a;
        ctx->pc = 0x6859;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6859: L_6859: {
        // JR NC,1
        GBRT_COUNT_NATIVE(558);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x685C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[558] && gb_rom_bank_of(ctx, 0x685C) == 0x02) goto L_685C;
            return;
        }
        gbrt_timed_jump(ctx, 0x685B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685B: L_685B: {
        // INC D
        GBRT_COUNT_NATIVE(558);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x685C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685C: L_685C: {
        // DEC C
        GBRT_COUNT_NATIVE(558);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x685D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685D: L_685D: {
        // JR NZ,-42
        GBRT_COUNT_NATIVE(558);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6835, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[558] && gb_rom_bank_of(ctx, 0x6835) == 0x02) goto L_6835;
            return;
        }
        gbrt_timed_jump(ctx, 0x685F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x685F: L_685F: {
        // RET
        GBRT_COUNT_NATIVE(558);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6835(gb_context* ctx) { copy_grid_cell_block(ctx); }
void func_02_683a(gb_context* ctx) { copy_grid_cell_block(ctx); }
void func_02_6847(gb_context* ctx) { copy_grid_cell_block(ctx); }
void func_02_684f(gb_context* ctx) { copy_grid_cell_block(ctx); }
void func_02_685c(gb_context* ctx) { copy_grid_cell_block(ctx); }

// ---------------------------------------------------------------------------
// Region puzzle_move_step: bank 0x02, 75 instruction(s) in 1 routine(s):
//   puzzle_move_step             0x6201-0x6290  reconstructed
// ---------------------------------------------------------------------------
void func_02_6201(gb_context* ctx) { puzzle_move_step(ctx); }
static void puzzle_move_step(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6201: L_6201: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x6204;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6204: L_6204: {
        // AND A
        GBRT_COUNT_NATIVE(559);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6205;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6205: L_6205: {
        // JP Z,0x628A
        GBRT_COUNT_NATIVE(559);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x628A, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[559] && gb_rom_bank_of(ctx, 0x628A) == 0x02) goto L_628A;
            return;
        }
        gbrt_timed_jump(ctx, 0x6208, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6208: L_6208: {
        // CP 0x01
        GBRT_COUNT_NATIVE(559);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x620A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620A: L_620A: {
        // JR Z,33
        GBRT_COUNT_NATIVE(559);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x622D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[559] && gb_rom_bank_of(ctx, 0x622D) == 0x02) goto L_622D;
            return;
        }
        gbrt_timed_jump(ctx, 0x620C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620C: L_620C: {
        // CP 0x02
        GBRT_COUNT_NATIVE(559);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x620E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620E: L_620E: {
        // RET NZ
        GBRT_COUNT_NATIVE(559);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x620F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x620F: L_620F: {
        // CALL 0x636D
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_call(ctx, 0x636D, 0x6212);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[547] && gb_rom_bank_of(ctx, 0x636D) == 0x02) return func_02_636d(ctx);
        return;
    }
    case 0x6212: L_6212: {
        // XOR A
        GBRT_COUNT_NATIVE(559);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6213;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6213: L_6213: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x6216;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6216: L_6216: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x6219;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6219: L_6219: {
        // DEC A
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x621A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621A: L_621A: {
        // LD B,A
        GBRT_COUNT_NATIVE(559);
        ctx->b = ctx->a;
        ctx->pc = 0x621B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621B: L_621B: {
        // LD HL,0xCCD5
        GBRT_COUNT_NATIVE(559);
        ctx->hl = 0xCCD5;
        ctx->pc = 0x621E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x621E: L_621E: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(559);
        ctx->c = 0x00;
        ctx->pc = 0x6220;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6220: L_6220: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6221;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6221: L_6221: {
        // CP C
        GBRT_COUNT_NATIVE(559);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6222;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6222: L_6222: {
        // RET NZ
        GBRT_COUNT_NATIVE(559);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6223, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6223: L_6223: {
        // INC C
        GBRT_COUNT_NATIVE(559);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6224;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6224: L_6224: {
        // DEC B
        GBRT_COUNT_NATIVE(559);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6225;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6225: L_6225: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(559);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6220, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[559] && gb_rom_bank_of(ctx, 0x6220) == 0x02) goto L_6220;
            return;
        }
        gbrt_timed_jump(ctx, 0x6227, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6227: L_6227: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(559);
        ctx->a = 0x01;
        ctx->pc = 0x6229;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6229: L_6229: {
        // LD (0xDCDF),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCDF, ctx->a, 16);
        ctx->pc = 0x622C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x622C: L_622C: {
        // RET
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x622D: L_622D: {
        // CALL 0x636D
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_call(ctx, 0x636D, 0x6230);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[547] && gb_rom_bank_of(ctx, 0x636D) == 0x02) return func_02_636d(ctx);
        return;
    }
    case 0x6230: L_6230: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6233;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6233: L_6233: {
        // LD B,A
        GBRT_COUNT_NATIVE(559);
        ctx->b = ctx->a;
        ctx->pc = 0x6234;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6234: L_6234: {
        // ADD A,A
        GBRT_COUNT_NATIVE(559);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6235;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6235: L_6235: {
        // ADD A,A
        GBRT_COUNT_NATIVE(559);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6236;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6236: L_6236: {
        // ADD A,A
        GBRT_COUNT_NATIVE(559);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6237;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6237: L_6237: {
        // LD C,A
        GBRT_COUNT_NATIVE(559);
        ctx->c = ctx->a;
        ctx->pc = 0x6238;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6238: L_6238: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x623B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623B: L_623B: {
        // ADD A,B
        GBRT_COUNT_NATIVE(559);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x623C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623C: L_623C: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x623F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x623F: L_623F: {
        // CP C
        GBRT_COUNT_NATIVE(559);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6240;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6240: L_6240: {
        // RET NZ
        GBRT_COUNT_NATIVE(559);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6241, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6241: L_6241: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x6244;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6244: L_6244: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6246;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6246: L_6246: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6249;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6249: L_6249: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x624B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624B: L_624B: {
        // CALL 0x64D4
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_call(ctx, 0x64D4, 0x624E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[541] && gb_rom_bank_of(ctx, 0x64D4) == 0x02) return func_02_64d4(ctx);
        return;
    }
    case 0x624E: L_624E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(559);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x624F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x624F: L_624F: {
        // CALL 0x64F1
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_call(ctx, 0x64F1, 0x6252);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[542] && gb_rom_bank_of(ctx, 0x64F1) == 0x02) return func_02_64f1(ctx);
        return;
    }
    case 0x6252: L_6252: {
        // LD A,L
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->l;
        ctx->pc = 0x6253;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6253: L_6253: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x6256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6256: L_6256: {
        // LD A,H
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->h;
        ctx->pc = 0x6257;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6257: L_6257: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD5, ctx->a, 16);
        ctx->pc = 0x625A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625A: L_625A: {
        // LD A,L
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->l;
        ctx->pc = 0x625B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625B: L_625B: {
        // SUB 0xD5
        GBRT_COUNT_NATIVE(559);
        gb_sub8(ctx, 0xD5);
        ctx->pc = 0x625D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625D: L_625D: {
        // LD L,A
        GBRT_COUNT_NATIVE(559);
        ctx->l = ctx->a;
        ctx->pc = 0x625E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625E: L_625E: {
        // LD A,H
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->h;
        ctx->pc = 0x625F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x625F: L_625F: {
        // SBC A,0xCA
        GBRT_COUNT_NATIVE(559);
        gb_sbc8(ctx, 0xCA);
        ctx->pc = 0x6261;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6261: L_6261: {
        // LD H,A
        GBRT_COUNT_NATIVE(559);
        ctx->h = ctx->a;
        ctx->pc = 0x6262;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6262: L_6262: {
        // LD DE,0xD881
        GBRT_COUNT_NATIVE(559);
        ctx->de = 0xD881;
        ctx->pc = 0x6265;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6265: L_6265: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(559);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6266;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6266: L_6266: {
        // LD A,L
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->l;
        ctx->pc = 0x6267;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6267: L_6267: {
        // LD (0xDCD6),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD6, ctx->a, 16);
        ctx->pc = 0x626A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626A: L_626A: {
        // LD A,H
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->h;
        ctx->pc = 0x626B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626B: L_626B: {
        // LD (0xDCD7),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD7, ctx->a, 16);
        ctx->pc = 0x626E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x626E: L_626E: {
        // CALL 0x654D
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_call(ctx, 0x654D, 0x6271);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[544] && gb_rom_bank_of(ctx, 0x654D) == 0x02) return func_02_654d(ctx);
        return;
    }
    case 0x6271: L_6271: {
        // LD A,L
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->l;
        ctx->pc = 0x6272;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6272: L_6272: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x6275;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6275: L_6275: {
        // LD A,H
        GBRT_COUNT_NATIVE(559);
        ctx->a = ctx->h;
        ctx->pc = 0x6276;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6276: L_6276: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x6279;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6279: L_6279: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(559);
        ctx->a = 0x01;
        ctx->pc = 0x627B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x627B: L_627B: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x627E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x627E: L_627E: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x6281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6281: L_6281: {
        // INC A
        GBRT_COUNT_NATIVE(559);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6282;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6282: L_6282: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x6285;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6285: L_6285: {
        // XOR A
        GBRT_COUNT_NATIVE(559);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6286;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6286: L_6286: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(559);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x6289;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6289: L_6289: {
        // RET
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x628A: L_628A: {
        // CALL 0x636D
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_call(ctx, 0x636D, 0x628D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[547] && gb_rom_bank_of(ctx, 0x636D) == 0x02) return func_02_636d(ctx);
        return;
    }
    case 0x628D: L_628D: {
        // CALL 0x6291
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_call(ctx, 0x6291, 0x6290);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[560] && gb_rom_bank_of(ctx, 0x6291) == 0x02) return func_02_6291(ctx);
        return;
    }
    case 0x6290: L_6290: {
        // RET
        GBRT_COUNT_NATIVE(559);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6220(gb_context* ctx) { puzzle_move_step(ctx); }
void func_02_622d(gb_context* ctx) { puzzle_move_step(ctx); }
void func_02_6241(gb_context* ctx) { puzzle_move_step(ctx); }
void func_02_6261(gb_context* ctx) { puzzle_move_step(ctx); }
void func_02_626b(gb_context* ctx) { puzzle_move_step(ctx); }
void func_02_628a(gb_context* ctx) { puzzle_move_step(ctx); }

// ---------------------------------------------------------------------------
// Region try_slide_at_cursor: bank 0x02, 40 instruction(s) in 1 routine(s):
//   try_slide_at_cursor          0x6291-0x62DB  reconstructed
// ---------------------------------------------------------------------------
void func_02_6291(gb_context* ctx) { try_slide_at_cursor(ctx); }
static void try_slide_at_cursor(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6291: L_6291: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(560);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x6293;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6293: L_6293: {
        // AND 0x03
        GBRT_COUNT_NATIVE(560);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x6295;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6295: L_6295: {
        // RET Z
        GBRT_COUNT_NATIVE(560);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6296, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6296: L_6296: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(560);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6299;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6299: L_6299: {
        // SLA A
        GBRT_COUNT_NATIVE(560);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x629B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x629B: L_629B: {
        // SLA A
        GBRT_COUNT_NATIVE(560);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x629D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x629D: L_629D: {
        // SLA A
        GBRT_COUNT_NATIVE(560);
        ctx->a = gb_sla(ctx, ctx->a);
        ctx->pc = 0x629F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x629F: L_629F: {
        // LD C,A
        GBRT_COUNT_NATIVE(560);
        ctx->c = ctx->a;
        ctx->pc = 0x62A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A0: L_62A0: {
        // LD B,0xFF
        GBRT_COUNT_NATIVE(560);
        ctx->b = 0xFF;
        ctx->pc = 0x62A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A2: L_62A2: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(560);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x62A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A5: L_62A5: {
        // INC B
        GBRT_COUNT_NATIVE(560);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x62A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A6: L_62A6: {
        // SUB C
        GBRT_COUNT_NATIVE(560);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x62A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A7: L_62A7: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(560);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x62A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[560] && gb_rom_bank_of(ctx, 0x62A5) == 0x02) goto L_62A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x62A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62A9: L_62A9: {
        // LD A,B
        GBRT_COUNT_NATIVE(560);
        ctx->a = ctx->b;
        ctx->pc = 0x62AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AA: L_62AA: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(560);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x62AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AC: L_62AC: {
        // LD B,0xFF
        GBRT_COUNT_NATIVE(560);
        ctx->b = 0xFF;
        ctx->pc = 0x62AE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62AE: L_62AE: {
        // LD A,(0xDCD0)
        GBRT_COUNT_NATIVE(560);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD0, 16);
        ctx->pc = 0x62B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B1: L_62B1: {
        // INC B
        GBRT_COUNT_NATIVE(560);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x62B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B2: L_62B2: {
        // SUB C
        GBRT_COUNT_NATIVE(560);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x62B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B3: L_62B3: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(560);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x62B1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[560] && gb_rom_bank_of(ctx, 0x62B1) == 0x02) goto L_62B1;
            return;
        }
        gbrt_timed_jump(ctx, 0x62B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B5: L_62B5: {
        // LD A,B
        GBRT_COUNT_NATIVE(560);
        ctx->a = ctx->b;
        ctx->pc = 0x62B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B6: L_62B6: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(560);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x62B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62B8: L_62B8: {
        // CALL 0x64D4
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_call(ctx, 0x64D4, 0x62BB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[541] && gb_rom_bank_of(ctx, 0x64D4) == 0x02) return func_02_64d4(ctx);
        return;
    }
    case 0x62BB: L_62BB: {
        // LD D,H
        GBRT_COUNT_NATIVE(560);
        ctx->d = ctx->h;
        ctx->pc = 0x62BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BC: L_62BC: {
        // LD E,L
        GBRT_COUNT_NATIVE(560);
        ctx->e = ctx->l;
        ctx->pc = 0x62BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BD: L_62BD: {
        // PUSH DE
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x62BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62BE: L_62BE: {
        // LD BC,0xFF00
        GBRT_COUNT_NATIVE(560);
        ctx->bc = 0xFF00;
        ctx->pc = 0x62C1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C1: L_62C1: {
        // CALL 0x62DC
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_call(ctx, 0x62DC, 0x62C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[561] && gb_rom_bank_of(ctx, 0x62DC) == 0x02) return func_02_62dc(ctx);
        return;
    }
    case 0x62C4: L_62C4: {
        // POP DE
        GBRT_COUNT_NATIVE(560);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x62C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C5: L_62C5: {
        // PUSH DE
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x62C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C6: L_62C6: {
        // LD BC,0x0100
        GBRT_COUNT_NATIVE(560);
        ctx->bc = 0x0100;
        ctx->pc = 0x62C9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62C9: L_62C9: {
        // CALL 0x62DC
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_call(ctx, 0x62DC, 0x62CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[561] && gb_rom_bank_of(ctx, 0x62DC) == 0x02) return func_02_62dc(ctx);
        return;
    }
    case 0x62CC: L_62CC: {
        // POP DE
        GBRT_COUNT_NATIVE(560);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x62CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62CD: L_62CD: {
        // PUSH DE
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x62CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62CE: L_62CE: {
        // LD BC,0x00FF
        GBRT_COUNT_NATIVE(560);
        ctx->bc = 0x00FF;
        ctx->pc = 0x62D1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D1: L_62D1: {
        // CALL 0x62DC
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_call(ctx, 0x62DC, 0x62D4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[561] && gb_rom_bank_of(ctx, 0x62DC) == 0x02) return func_02_62dc(ctx);
        return;
    }
    case 0x62D4: L_62D4: {
        // POP DE
        GBRT_COUNT_NATIVE(560);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x62D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D5: L_62D5: {
        // LD BC,0x0001
        GBRT_COUNT_NATIVE(560);
        ctx->bc = 0x0001;
        ctx->pc = 0x62D8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62D8: L_62D8: {
        // CALL 0x62DC
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_call(ctx, 0x62DC, 0x62DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[561] && gb_rom_bank_of(ctx, 0x62DC) == 0x02) return func_02_62dc(ctx);
        return;
    }
    case 0x62DB: L_62DB: {
        // RET
        GBRT_COUNT_NATIVE(560);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_62a2(gb_context* ctx) { try_slide_at_cursor(ctx); }
void func_02_62a5(gb_context* ctx) { try_slide_at_cursor(ctx); }
void func_02_62b1(gb_context* ctx) { try_slide_at_cursor(ctx); }
void func_02_62cd(gb_context* ctx) { try_slide_at_cursor(ctx); }

// ---------------------------------------------------------------------------
// Region try_slide_into_empty: bank 0x02, 69 instruction(s) in 1 routine(s):
//   try_slide_into_empty         0x62DC-0x6362  reconstructed
// ---------------------------------------------------------------------------
void func_02_62dc(gb_context* ctx) { try_slide_into_empty(ctx); }
static void try_slide_into_empty(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x62DC: L_62DC: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x62DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62DE: L_62DE: {
        // PUSH AF
        GBRT_COUNT_NATIVE(561);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x62DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62DF: L_62DF: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x62E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E1: L_62E1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(561);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x62E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E2: L_62E2: {
        // ADD A,C
        GBRT_COUNT_NATIVE(561);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x62E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E3: L_62E3: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x62E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62E5: L_62E5: {
        // CALL 0x6363
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_call(ctx, 0x6363, 0x62E8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[562] && gb_rom_bank_of(ctx, 0x6363) == 0x02) return func_02_6363(ctx);
        return;
    }
    case 0x62E8: L_62E8: {
        // JR NC,114
        GBRT_COUNT_NATIVE(561);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x635C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[561] && gb_rom_bank_of(ctx, 0x635C) == 0x02) goto L_635C;
            return;
        }
        gbrt_timed_jump(ctx, 0x62EA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EA: L_62EA: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x62EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EC: L_62EC: {
        // ADD A,B
        GBRT_COUNT_NATIVE(561);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x62ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62ED: L_62ED: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x62EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62EF: L_62EF: {
        // CALL 0x6363
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_call(ctx, 0x6363, 0x62F2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[562] && gb_rom_bank_of(ctx, 0x6363) == 0x02) return func_02_6363(ctx);
        return;
    }
    case 0x62F2: L_62F2: {
        // JR NC,104
        GBRT_COUNT_NATIVE(561);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x635C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[561] && gb_rom_bank_of(ctx, 0x635C) == 0x02) goto L_635C;
            return;
        }
        gbrt_timed_jump(ctx, 0x62F4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F4: L_62F4: {
        // PUSH BC
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x62F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F5: L_62F5: {
        // PUSH DE
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x62F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62F6: L_62F6: {
        // CALL 0x64D4
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_call(ctx, 0x64D4, 0x62F9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[541] && gb_rom_bank_of(ctx, 0x64D4) == 0x02) return func_02_64d4(ctx);
        return;
    }
    case 0x62F9: L_62F9: {
        // POP DE
        GBRT_COUNT_NATIVE(561);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x62FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FA: L_62FA: {
        // POP BC
        GBRT_COUNT_NATIVE(561);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x62FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FB: L_62FB: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x62FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FE: L_62FE: {
        // CP (HL)
        GBRT_COUNT_NATIVE(561);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_cp8(ctx, v);
        ctx->pc = 0x62FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x62FF: L_62FF: {
        // JR NZ,91
        GBRT_COUNT_NATIVE(561);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x635C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[561] && gb_rom_bank_of(ctx, 0x635C) == 0x02) goto L_635C;
            return;
        }
        gbrt_timed_jump(ctx, 0x6301, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6301: L_6301: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6303;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6303: L_6303: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x6306;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6306: L_6306: {
        // SUB B
        GBRT_COUNT_NATIVE(561);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x6307;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6307: L_6307: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6309;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6309: L_6309: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x630B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x630B: L_630B: {
        // LD (0xDCDB),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCDB, ctx->a, 16);
        ctx->pc = 0x630E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x630E: L_630E: {
        // SUB C
        GBRT_COUNT_NATIVE(561);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x630F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x630F: L_630F: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6311: L_6311: {
        // LD A,B
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->b;
        ctx->pc = 0x6312;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6312: L_6312: {
        // LD (0xDCDC),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCDC, ctx->a, 16);
        ctx->pc = 0x6315;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6315: L_6315: {
        // LD A,C
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->c;
        ctx->pc = 0x6316;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6316: L_6316: {
        // LD (0xDCDD),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCDD, ctx->a, 16);
        ctx->pc = 0x6319;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6319: L_6319: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(561);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x631A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x631A: L_631A: {
        // LD (0xDCDE),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCDE, ctx->a, 16);
        ctx->pc = 0x631D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x631D: L_631D: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x6320;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6320: L_6320: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(561);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6321;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6321: L_6321: {
        // LD A,(0xDCDE)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDE, 16);
        ctx->pc = 0x6324;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6324: L_6324: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(561);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6325;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6325: L_6325: {
        // LD A,(0xDCEC)
        GBRT_COUNT_NATIVE(561);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEC, 16);
        ctx->pc = 0x6328;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6328: L_6328: {
        // CALL 0x64F1
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_call(ctx, 0x64F1, 0x632B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[542] && gb_rom_bank_of(ctx, 0x64F1) == 0x02) return func_02_64f1(ctx);
        return;
    }
    case 0x632B: L_632B: {
        // LD A,L
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->l;
        ctx->pc = 0x632C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x632C: L_632C: {
        // LD (0xDCD4),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD4, ctx->a, 16);
        ctx->pc = 0x632F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x632F: L_632F: {
        // LD A,H
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->h;
        ctx->pc = 0x6330;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6330: L_6330: {
        // LD (0xDCD5),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD5, ctx->a, 16);
        ctx->pc = 0x6333;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6333: L_6333: {
        // LD DE,0x352B
        GBRT_COUNT_NATIVE(561);
        ctx->de = 0x352B;
        ctx->pc = 0x6336;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6336: L_6336: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(561);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x6337;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6337: L_6337: {
        // LD DE,0xD881
        GBRT_COUNT_NATIVE(561);
        ctx->de = 0xD881;
        ctx->pc = 0x633A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633A: L_633A: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(561);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x633B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633B: L_633B: {
        // LD A,L
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->l;
        ctx->pc = 0x633C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633C: L_633C: {
        // LD (0xDCD6),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD6, ctx->a, 16);
        ctx->pc = 0x633F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x633F: L_633F: {
        // LD A,H
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->h;
        ctx->pc = 0x6340;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6340: L_6340: {
        // LD (0xDCD7),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD7, ctx->a, 16);
        ctx->pc = 0x6343;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6343: L_6343: {
        // CALL 0x654D
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_call(ctx, 0x654D, 0x6346);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[544] && gb_rom_bank_of(ctx, 0x654D) == 0x02) return func_02_654d(ctx);
        return;
    }
    case 0x6346: L_6346: {
        // LD A,L
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->l;
        ctx->pc = 0x6347;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6347: L_6347: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x634A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634A: L_634A: {
        // LD A,H
        GBRT_COUNT_NATIVE(561);
        ctx->a = ctx->h;
        ctx->pc = 0x634B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634B: L_634B: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x634E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x634E: L_634E: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(561);
        ctx->a = 0x01;
        ctx->pc = 0x6350;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6350: L_6350: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x6353;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6353: L_6353: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(561);
        ctx->a = 0x01;
        ctx->pc = 0x6355;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6355: L_6355: {
        // LD (0xDCD8),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD8, ctx->a, 16);
        ctx->pc = 0x6358;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6358: L_6358: {
        // XOR A
        GBRT_COUNT_NATIVE(561);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6359;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6359: L_6359: {
        // LD (0xDCD9),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xDCD9, ctx->a, 16);
        ctx->pc = 0x635C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635C: L_635C: {
        // POP AF
        GBRT_COUNT_NATIVE(561);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x635D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635D: L_635D: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x635F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x635F: L_635F: {
        // POP AF
        GBRT_COUNT_NATIVE(561);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6360;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6360: L_6360: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(561);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6362;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6362: L_6362: {
        // RET
        GBRT_COUNT_NATIVE(561);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_62ea(gb_context* ctx) { try_slide_into_empty(ctx); }
void func_02_62fa(gb_context* ctx) { try_slide_into_empty(ctx); }
void func_02_6353(gb_context* ctx) { try_slide_into_empty(ctx); }
void func_02_635c(gb_context* ctx) { try_slide_into_empty(ctx); }

// ---------------------------------------------------------------------------
// Region cell_index_in_range: bank 0x02, 8 instruction(s) in 1 routine(s):
//   cell_index_in_range          0x6363-0x636C  reconstructed
// ---------------------------------------------------------------------------
void func_02_6363(gb_context* ctx) { cell_index_in_range(ctx); }
static void cell_index_in_range(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6363: L_6363: {
        // PUSH BC
        GBRT_COUNT_NATIVE(562);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6364;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6364: L_6364: {
        // PUSH AF
        GBRT_COUNT_NATIVE(562);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6365;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6365: L_6365: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(562);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x6368;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6368: L_6368: {
        // LD C,A
        GBRT_COUNT_NATIVE(562);
        ctx->c = ctx->a;
        ctx->pc = 0x6369;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6369: L_6369: {
        // POP AF
        GBRT_COUNT_NATIVE(562);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x636A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636A: L_636A: {
        // CP C
        GBRT_COUNT_NATIVE(562);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x636B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636B: L_636B: {
        // POP BC
        GBRT_COUNT_NATIVE(562);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x636C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x636C: L_636C: {
        // RET
        GBRT_COUNT_NATIVE(562);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6369(gb_context* ctx) { cell_index_in_range(ctx); }

// ---------------------------------------------------------------------------
// Region grid_random_move: bank 0x02, 76 instruction(s) in 1 routine(s):
//   grid_random_move             0x660F-0x6681  reconstructed
// ---------------------------------------------------------------------------
void func_02_660f(gb_context* ctx) { grid_random_move(ctx); }
static void grid_random_move(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x660F: L_660F: {
        // CALL 0x64D4
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_call(ctx, 0x64D4, 0x6612);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[541] && gb_rom_bank_of(ctx, 0x64D4) == 0x02) return func_02_64d4(ctx);
        return;
    }
    case 0x6612: L_6612: {
        // LD E,L
        GBRT_COUNT_NATIVE(563);
        ctx->e = ctx->l;
        ctx->pc = 0x6613;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6613: L_6613: {
        // LD D,H
        GBRT_COUNT_NATIVE(563);
        ctx->d = ctx->h;
        ctx->pc = 0x6614;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6614: L_6614: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(563);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x6617;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6617: L_6617: {
        // DEC A
        GBRT_COUNT_NATIVE(563);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6618;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6618: L_6618: {
        // LD B,A
        GBRT_COUNT_NATIVE(563);
        ctx->b = ctx->a;
        ctx->pc = 0x6619;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6619: L_6619: {
        // LD HL,0xC2D0
        GBRT_COUNT_NATIVE(563);
        ctx->hl = 0xC2D0;
        ctx->pc = 0x661C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661C: L_661C: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(563);
        ctx->c = 0x00;
        ctx->pc = 0x661E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x661E: L_661E: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(563);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6620;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6620: L_6620: {
        // AND A
        GBRT_COUNT_NATIVE(563);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6621;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6621: L_6621: {
        // JR Z,4
        GBRT_COUNT_NATIVE(563);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6627, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[563] && gb_rom_bank_of(ctx, 0x6627) == 0x02) goto L_6627;
            return;
        }
        gbrt_timed_jump(ctx, 0x6623, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6623: L_6623: {
        // LD (HL),0x02
        GBRT_COUNT_NATIVE(563);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x02);
        gb_tick(ctx, 1);
        ctx->pc = 0x6625;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6625: L_6625: {
        // INC HL
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6626;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6626: L_6626: {
        // INC C
        GBRT_COUNT_NATIVE(563);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6627;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6627: L_6627: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(563);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6629;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6629: L_6629: {
        // CP B
        GBRT_COUNT_NATIVE(563);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x662A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662A: L_662A: {
        // JR Z,4
        GBRT_COUNT_NATIVE(563);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6630, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[563] && gb_rom_bank_of(ctx, 0x6630) == 0x02) goto L_6630;
            return;
        }
        gbrt_timed_jump(ctx, 0x662C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662C: L_662C: {
        // LD (HL),0x03
        GBRT_COUNT_NATIVE(563);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x03);
        gb_tick(ctx, 1);
        ctx->pc = 0x662E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662E: L_662E: {
        // INC HL
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x662F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x662F: L_662F: {
        // INC C
        GBRT_COUNT_NATIVE(563);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6630;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6630: L_6630: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(563);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x6632;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6632: L_6632: {
        // AND A
        GBRT_COUNT_NATIVE(563);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6633;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6633: L_6633: {
        // JR Z,4
        GBRT_COUNT_NATIVE(563);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6639, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[563] && gb_rom_bank_of(ctx, 0x6639) == 0x02) goto L_6639;
            return;
        }
        gbrt_timed_jump(ctx, 0x6635, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6635: L_6635: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(563);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x6637;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6637: L_6637: {
        // INC HL
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6638;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6638: L_6638: {
        // INC C
        GBRT_COUNT_NATIVE(563);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6639;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6639: L_6639: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(563);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x663B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x663B: L_663B: {
        // CP B
        GBRT_COUNT_NATIVE(563);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x663C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x663C: L_663C: {
        // JR Z,4
        GBRT_COUNT_NATIVE(563);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6642, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[563] && gb_rom_bank_of(ctx, 0x6642) == 0x02) goto L_6642;
            return;
        }
        gbrt_timed_jump(ctx, 0x663E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x663E: L_663E: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(563);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x6640;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6640: L_6640: {
        // INC HL
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x6641;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6641: L_6641: {
        // INC C
        GBRT_COUNT_NATIVE(563);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x6642;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6642: L_6642: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_call(ctx, 0x1497, 0x6645);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x6645: L_6645: {
        // LD B,0xFF
        GBRT_COUNT_NATIVE(563);
        ctx->b = 0xFF;
        ctx->pc = 0x6647;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6647: L_6647: {
        // INC B
        GBRT_COUNT_NATIVE(563);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x6648;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6648: L_6648: {
        // SUB C
        GBRT_COUNT_NATIVE(563);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x6649;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6649: L_6649: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(563);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x6647, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[563] && gb_rom_bank_of(ctx, 0x6647) == 0x02) goto L_6647;
            return;
        }
        gbrt_timed_jump(ctx, 0x664B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664B: L_664B: {
        // ADD A,C
        GBRT_COUNT_NATIVE(563);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x664C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664C: L_664C: {
        // LD E,A
        GBRT_COUNT_NATIVE(563);
        ctx->e = ctx->a;
        ctx->pc = 0x664D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664D: L_664D: {
        // LD A,E
        GBRT_COUNT_NATIVE(563);
        ctx->a = ctx->e;
        ctx->pc = 0x664E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x664E: L_664E: {
        // ADD A,0xD0
        GBRT_COUNT_NATIVE(563);
        gb_add8(ctx, 0xD0);
        ctx->pc = 0x6650;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6650: L_6650: {
        // LD L,A
        GBRT_COUNT_NATIVE(563);
        ctx->l = ctx->a;
        ctx->pc = 0x6651;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6651: L_6651: {
        // ADC A,0xC2
        GBRT_COUNT_NATIVE(563);
        gb_adc8(ctx, 0xC2);
        ctx->pc = 0x6653;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6653: L_6653: {
        // SUB L
        GBRT_COUNT_NATIVE(563);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x6654;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6654: L_6654: {
        // LD H,A
        GBRT_COUNT_NATIVE(563);
        ctx->h = ctx->a;
        ctx->pc = 0x6655;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6655: L_6655: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(563);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x6656;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6656: L_6656: {
        // LD B,A
        GBRT_COUNT_NATIVE(563);
        ctx->b = ctx->a;
        ctx->pc = 0x6657;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6657: L_6657: {
        // LD A,(0xDCE8)
        GBRT_COUNT_NATIVE(563);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE8, 16);
        ctx->pc = 0x665A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665A: L_665A: {
        // CP B
        GBRT_COUNT_NATIVE(563);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x665B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665B: L_665B: {
        // JR NZ,9
        GBRT_COUNT_NATIVE(563);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6666, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[563] && gb_rom_bank_of(ctx, 0x6666) == 0x02) goto L_6666;
            return;
        }
        gbrt_timed_jump(ctx, 0x665D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665D: L_665D: {
        // INC E
        GBRT_COUNT_NATIVE(563);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x665E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665E: L_665E: {
        // LD A,E
        GBRT_COUNT_NATIVE(563);
        ctx->a = ctx->e;
        ctx->pc = 0x665F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x665F: L_665F: {
        // CP C
        GBRT_COUNT_NATIVE(563);
        gb_cp8(ctx, ctx->c);
        ctx->pc = 0x6660;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6660: L_6660: {
        // JR C,-21
        GBRT_COUNT_NATIVE(563);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x664D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[563] && gb_rom_bank_of(ctx, 0x664D) == 0x02) goto L_664D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6662, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6662: L_6662: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(563);
        ctx->e = 0x00;
        ctx->pc = 0x6664;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6664: L_6664: {
        // JR -25
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_jump(ctx, 0x664D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[563] && gb_rom_bank_of(ctx, 0x664D) == 0x02) goto L_664D;
        return;
    }
    case 0x6666: L_6666: {
        // LD A,B
        GBRT_COUNT_NATIVE(563);
        ctx->a = ctx->b;
        ctx->pc = 0x6667;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6667: L_6667: {
        // ADD A,0x8A
        GBRT_COUNT_NATIVE(563);
        gb_add8(ctx, 0x8A);
        ctx->pc = 0x6669;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6669: L_6669: {
        // LD L,A
        GBRT_COUNT_NATIVE(563);
        ctx->l = ctx->a;
        ctx->pc = 0x666A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666A: L_666A: {
        // ADC A,0x66
        GBRT_COUNT_NATIVE(563);
        gb_adc8(ctx, 0x66);
        ctx->pc = 0x666C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666C: L_666C: {
        // SUB L
        GBRT_COUNT_NATIVE(563);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x666D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666D: L_666D: {
        // LD H,A
        GBRT_COUNT_NATIVE(563);
        ctx->h = ctx->a;
        ctx->pc = 0x666E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666E: L_666E: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(563);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x666F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x666F: L_666F: {
        // LD (0xDCE8),A
        GBRT_COUNT_NATIVE(563);
        gb_timed_fast_write8(ctx, 0xDCE8, ctx->a, 16);
        ctx->pc = 0x6672;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6672: L_6672: {
        // LD A,B
        GBRT_COUNT_NATIVE(563);
        ctx->a = ctx->b;
        ctx->pc = 0x6673;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6673: L_6673: {
        // ADD A,A
        GBRT_COUNT_NATIVE(563);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6674;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6674: L_6674: {
        // ADD A,0x82
        GBRT_COUNT_NATIVE(563);
        gb_add8(ctx, 0x82);
        ctx->pc = 0x6676;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6676: L_6676: {
        // LD L,A
        GBRT_COUNT_NATIVE(563);
        ctx->l = ctx->a;
        ctx->pc = 0x6677;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6677: L_6677: {
        // ADC A,0x66
        GBRT_COUNT_NATIVE(563);
        gb_adc8(ctx, 0x66);
        ctx->pc = 0x6679;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6679: L_6679: {
        // SUB L
        GBRT_COUNT_NATIVE(563);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x667A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667A: L_667A: {
        // LD H,A
        GBRT_COUNT_NATIVE(563);
        ctx->h = ctx->a;
        ctx->pc = 0x667B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667B: L_667B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(563);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x667C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667C: L_667C: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(563);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x667D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667D: L_667D: {
        // LD L,A
        GBRT_COUNT_NATIVE(563);
        ctx->l = ctx->a;
        ctx->pc = 0x667E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x667E: L_667E: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_call(ctx, 0x1496, 0x6681);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[164] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x6681: L_6681: {
        // RET
        GBRT_COUNT_NATIVE(563);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_661e(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6621(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6627(gb_context* ctx) { grid_random_move(ctx); }
void func_02_662a(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6630(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6639(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6642(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6645(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6647(gb_context* ctx) { grid_random_move(ctx); }
void func_02_664d(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6650(gb_context* ctx) { grid_random_move(ctx); }
void func_02_6666(gb_context* ctx) { grid_random_move(ctx); }

// ---------------------------------------------------------------------------
// Region grid_step_up: bank 0x02, 4 instruction(s) in 1 routine(s):
//   grid_step_up                 0x668E-0x6695  reconstructed
// ---------------------------------------------------------------------------
void func_02_668e(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x668E: L_668E: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(564);
        ctx->b = 0x00;
        ctx->pc = 0x6690;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6690: L_6690: {
        // LD C,0xFF
        GBRT_COUNT_NATIVE(564);
        ctx->c = 0xFF;
        ctx->pc = 0x6692;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6692: L_6692: {
        // CALL 0x66AE
        GBRT_COUNT_NATIVE(564);
        gbrt_timed_call(ctx, 0x66AE, 0x6695);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[568] && gb_rom_bank_of(ctx, 0x66AE) == 0x02) return func_02_66ae(ctx);
        return;
    }
    case 0x6695: L_6695: {
        // RET
        GBRT_COUNT_NATIVE(564);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region grid_step_down: bank 0x02, 4 instruction(s) in 1 routine(s):
//   grid_step_down               0x6696-0x669D  reconstructed
// ---------------------------------------------------------------------------
void func_02_6696(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x6696: L_6696: {
        // LD B,0x00
        GBRT_COUNT_NATIVE(565);
        ctx->b = 0x00;
        ctx->pc = 0x6698;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6698: L_6698: {
        // LD C,0x01
        GBRT_COUNT_NATIVE(565);
        ctx->c = 0x01;
        ctx->pc = 0x669A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x669A: L_669A: {
        // CALL 0x66AE
        GBRT_COUNT_NATIVE(565);
        gbrt_timed_call(ctx, 0x66AE, 0x669D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[568] && gb_rom_bank_of(ctx, 0x66AE) == 0x02) return func_02_66ae(ctx);
        return;
    }
    case 0x669D: L_669D: {
        // RET
        GBRT_COUNT_NATIVE(565);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region grid_step_left: bank 0x02, 4 instruction(s) in 1 routine(s):
//   grid_step_left               0x669E-0x66A5  reconstructed
// ---------------------------------------------------------------------------
void func_02_669e(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x669E: L_669E: {
        // LD B,0xFF
        GBRT_COUNT_NATIVE(566);
        ctx->b = 0xFF;
        ctx->pc = 0x66A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A0: L_66A0: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(566);
        ctx->c = 0x00;
        ctx->pc = 0x66A2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A2: L_66A2: {
        // CALL 0x66AE
        GBRT_COUNT_NATIVE(566);
        gbrt_timed_call(ctx, 0x66AE, 0x66A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[568] && gb_rom_bank_of(ctx, 0x66AE) == 0x02) return func_02_66ae(ctx);
        return;
    }
    case 0x66A5: L_66A5: {
        // RET
        GBRT_COUNT_NATIVE(566);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region grid_step_right: bank 0x02, 4 instruction(s) in 1 routine(s):
//   grid_step_right              0x66A6-0x66AD  reconstructed
// ---------------------------------------------------------------------------
void func_02_66a6(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x66A6: L_66A6: {
        // LD B,0x01
        GBRT_COUNT_NATIVE(567);
        ctx->b = 0x01;
        ctx->pc = 0x66A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66A8: L_66A8: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(567);
        ctx->c = 0x00;
        ctx->pc = 0x66AA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66AA: L_66AA: {
        // CALL 0x66AE
        GBRT_COUNT_NATIVE(567);
        gbrt_timed_call(ctx, 0x66AE, 0x66AD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[568] && gb_rom_bank_of(ctx, 0x66AE) == 0x02) return func_02_66ae(ctx);
        return;
    }
    case 0x66AD: L_66AD: {
        // RET
        GBRT_COUNT_NATIVE(567);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region grid_step_cursor: bank 0x02, 21 instruction(s) in 1 routine(s):
//   grid_step_cursor             0x66AE-0x66CA  reconstructed
// ---------------------------------------------------------------------------
void func_02_66ae(gb_context* ctx) { grid_step_cursor(ctx); }
static void grid_step_cursor(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x66AE: L_66AE: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(568);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x66B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B0: L_66B0: {
        // ADD A,B
        GBRT_COUNT_NATIVE(568);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x66B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B1: L_66B1: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(568);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x66B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B3: L_66B3: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(568);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x66B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B5: L_66B5: {
        // ADD A,C
        GBRT_COUNT_NATIVE(568);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x66B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B6: L_66B6: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(568);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x66B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B8: L_66B8: {
        // PUSH BC
        GBRT_COUNT_NATIVE(568);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x66B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66B9: L_66B9: {
        // CALL 0x64D4
        GBRT_COUNT_NATIVE(568);
        gbrt_timed_call(ctx, 0x64D4, 0x66BC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[541] && gb_rom_bank_of(ctx, 0x64D4) == 0x02) return func_02_64d4(ctx);
        return;
    }
    case 0x66BC: L_66BC: {
        // LD D,H
        GBRT_COUNT_NATIVE(568);
        ctx->d = ctx->h;
        ctx->pc = 0x66BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BD: L_66BD: {
        // LD E,L
        GBRT_COUNT_NATIVE(568);
        ctx->e = ctx->l;
        ctx->pc = 0x66BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BE: L_66BE: {
        // POP BC
        GBRT_COUNT_NATIVE(568);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x66BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66BF: L_66BF: {
        // LD A,C
        GBRT_COUNT_NATIVE(568);
        ctx->a = ctx->c;
        ctx->pc = 0x66C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C0: L_66C0: {
        // CPL
        GBRT_COUNT_NATIVE(568);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x66C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C1: L_66C1: {
        // INC A
        GBRT_COUNT_NATIVE(568);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x66C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C2: L_66C2: {
        // LD C,A
        GBRT_COUNT_NATIVE(568);
        ctx->c = ctx->a;
        ctx->pc = 0x66C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C3: L_66C3: {
        // LD A,B
        GBRT_COUNT_NATIVE(568);
        ctx->a = ctx->b;
        ctx->pc = 0x66C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C4: L_66C4: {
        // CPL
        GBRT_COUNT_NATIVE(568);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x66C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C5: L_66C5: {
        // INC A
        GBRT_COUNT_NATIVE(568);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x66C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C6: L_66C6: {
        // LD B,A
        GBRT_COUNT_NATIVE(568);
        ctx->b = ctx->a;
        ctx->pc = 0x66C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x66C7: L_66C7: {
        // CALL 0x62DC
        GBRT_COUNT_NATIVE(568);
        gbrt_timed_call(ctx, 0x62DC, 0x66CA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[561] && gb_rom_bank_of(ctx, 0x62DC) == 0x02) return func_02_62dc(ctx);
        return;
    }
    case 0x66CA: L_66CA: {
        // RET
        GBRT_COUNT_NATIVE(568);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_66c1(gb_context* ctx) { grid_step_cursor(ctx); }
void func_02_66c3(gb_context* ctx) { grid_step_cursor(ctx); }

// ---------------------------------------------------------------------------
// Region setup_game_mode_2: bank 0x02, 140 instruction(s) in 1 routine(s):
//   setup_game_mode_2            0x5FF5-0x6119  reconstructed
// ---------------------------------------------------------------------------
void func_02_5ff5(gb_context* ctx) { setup_game_mode_2(ctx); }
static void setup_game_mode_2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5FF5: L_5FF5: {
        // CALL 0x0185
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x0185, 0x5FF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[32] && gb_rom_bank_of(ctx, 0x0185) == 0x00) return func_0185(ctx);
        return;
    }
    case 0x5FF8: L_5FF8: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(569);
        ctx->a = 0x02;
        ctx->pc = 0x5FFA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFA: L_5FFA: {
        // LD (0xC2D7),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xC2D7, ctx->a, 16);
        ctx->pc = 0x5FFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFD: L_5FFD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(569);
        ctx->a = 0x01;
        ctx->pc = 0x5FFF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FFF: L_5FFF: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x6001;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6001: L_6001: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6003;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6003: L_6003: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0x9800;
        ctx->pc = 0x6006;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6006: L_6006: {
        // LD BC,0x0400
        GBRT_COUNT_NATIVE(569);
        ctx->bc = 0x0400;
        ctx->pc = 0x6009;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6009: L_6009: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x600A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600A: L_600A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x600B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600B: L_600B: {
        // DEC BC
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x600C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600C: L_600C: {
        // LD A,B
        GBRT_COUNT_NATIVE(569);
        ctx->a = ctx->b;
        ctx->pc = 0x600D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600D: L_600D: {
        // OR C
        GBRT_COUNT_NATIVE(569);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x600E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x600E: L_600E: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(569);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6009, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[569] && gb_rom_bank_of(ctx, 0x6009) == 0x02) goto L_6009;
            return;
        }
        gbrt_timed_jump(ctx, 0x6010, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6010: L_6010: {
        // LD HL,0x9811
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0x9811;
        ctx->pc = 0x6013;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6013: L_6013: {
        // LD DE,0x0020
        GBRT_COUNT_NATIVE(569);
        ctx->de = 0x0020;
        ctx->pc = 0x6016;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6016: L_6016: {
        // LD B,0x0F
        GBRT_COUNT_NATIVE(569);
        ctx->b = 0x0F;
        ctx->pc = 0x6018;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6018: L_6018: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(569);
        ctx->a = 0x06;
        ctx->pc = 0x601A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601A: L_601A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x601B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601B: L_601B: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(569);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x601C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601C: L_601C: {
        // DEC B
        GBRT_COUNT_NATIVE(569);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x601D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601D: L_601D: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(569);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x601A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[569] && gb_rom_bank_of(ctx, 0x601A) == 0x02) goto L_601A;
            return;
        }
        gbrt_timed_jump(ctx, 0x601F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x601F: L_601F: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6020;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6020: L_6020: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x6022;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6022: L_6022: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x6024;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6024: L_6024: {
        // CALL 0x366F
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x366F, 0x6027);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[90] && gb_rom_bank_of(ctx, 0x366F) == 0x00) return func_366f(ctx);
        return;
    }
    case 0x6027: L_6027: {
        // LD HL,0x57B8
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0x57B8;
        ctx->pc = 0x602A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602A: L_602A: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(569);
        ctx->b = 0x13;
        ctx->pc = 0x602C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602C: L_602C: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(569);
        ctx->c = 0x40;
        ctx->pc = 0x602E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x602E: L_602E: {
        // LD DE,0xD020
        GBRT_COUNT_NATIVE(569);
        ctx->de = 0xD020;
        ctx->pc = 0x6031;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6031: L_6031: {
        // CALL 0x196B
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x196B, 0x6034);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68] && gb_rom_bank_of(ctx, 0x196B) == 0x00) return func_196b(ctx);
        return;
    }
    case 0x6034: L_6034: {
        // LD HL,0x57B8
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0x57B8;
        ctx->pc = 0x6037;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6037: L_6037: {
        // LD B,0x13
        GBRT_COUNT_NATIVE(569);
        ctx->b = 0x13;
        ctx->pc = 0x6039;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6039: L_6039: {
        // LD C,0x40
        GBRT_COUNT_NATIVE(569);
        ctx->c = 0x40;
        ctx->pc = 0x603B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603B: L_603B: {
        // LD DE,0xD060
        GBRT_COUNT_NATIVE(569);
        ctx->de = 0xD060;
        ctx->pc = 0x603E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x603E: L_603E: {
        // CALL 0x1997
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x1997, 0x6041);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[69] && gb_rom_bank_of(ctx, 0x1997) == 0x00) return func_1997(ctx);
        return;
    }
    case 0x6041: L_6041: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x6044;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6044: L_6044: {
        // ADD A,A
        GBRT_COUNT_NATIVE(569);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6045;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6045: L_6045: {
        // ADD A,A
        GBRT_COUNT_NATIVE(569);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6046;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6046: L_6046: {
        // LD E,A
        GBRT_COUNT_NATIVE(569);
        ctx->e = ctx->a;
        ctx->pc = 0x6047;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6047: L_6047: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(569);
        ctx->d = 0x00;
        ctx->pc = 0x6049;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6049: L_6049: {
        // LD HL,0x611A
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0x611A;
        ctx->pc = 0x604C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604C: L_604C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(569);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x604D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604D: L_604D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x604E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x604E: L_604E: {
        // LD (0xDCEB),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCEB, ctx->a, 16);
        ctx->pc = 0x6051;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6051: L_6051: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6052;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6052: L_6052: {
        // LD (0xDCE9),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCE9, ctx->a, 16);
        ctx->pc = 0x6055;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6055: L_6055: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x6056;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6056: L_6056: {
        // LD (0xDCE3),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCE3, ctx->a, 16);
        ctx->pc = 0x6059;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6059: L_6059: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x605C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605C: L_605C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x605D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x605D: L_605D: {
        // LD (0xDCE4),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCE4, ctx->a, 16);
        ctx->pc = 0x6060;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6060: L_6060: {
        // LD (0xDCE2),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCE2, ctx->a, 16);
        ctx->pc = 0x6063;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6063: L_6063: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6066;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6066: L_6066: {
        // ADD A,A
        GBRT_COUNT_NATIVE(569);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6067;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6067: L_6067: {
        // ADD A,A
        GBRT_COUNT_NATIVE(569);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6068;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6068: L_6068: {
        // ADD A,A
        GBRT_COUNT_NATIVE(569);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x6069;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6069: L_6069: {
        // LD (0xDCEA),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCEA, ctx->a, 16);
        ctx->pc = 0x606C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606C: L_606C: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x606F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x606F: L_606F: {
        // LD B,A
        GBRT_COUNT_NATIVE(569);
        ctx->b = ctx->a;
        ctx->pc = 0x6070;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6070: L_6070: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6071;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6071: L_6071: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(569);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x6073;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6073: L_6073: {
        // DEC B
        GBRT_COUNT_NATIVE(569);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6074;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6074: L_6074: {
        // JR NZ,-5
        GBRT_COUNT_NATIVE(569);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6071, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[569] && gb_rom_bank_of(ctx, 0x6071) == 0x02) goto L_6071;
            return;
        }
        gbrt_timed_jump(ctx, 0x6076, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6076: L_6076: {
        // LD (0xDCED),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCED, ctx->a, 16);
        ctx->pc = 0x6079;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6079: L_6079: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x607C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607C: L_607C: {
        // LD B,A
        GBRT_COUNT_NATIVE(569);
        ctx->b = ctx->a;
        ctx->pc = 0x607D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607D: L_607D: {
        // LD C,A
        GBRT_COUNT_NATIVE(569);
        ctx->c = ctx->a;
        ctx->pc = 0x607E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607E: L_607E: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x607F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x607F: L_607F: {
        // ADD A,C
        GBRT_COUNT_NATIVE(569);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6080;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6080: L_6080: {
        // DEC B
        GBRT_COUNT_NATIVE(569);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x6081;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6081: L_6081: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(569);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x607F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[569] && gb_rom_bank_of(ctx, 0x607F) == 0x02) goto L_607F;
            return;
        }
        gbrt_timed_jump(ctx, 0x6083, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6083: L_6083: {
        // LD (0xDCEC),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xDCEC, ctx->a, 16);
        ctx->pc = 0x6086;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6086: L_6086: {
        // CALL 0x65A4
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x65A4, 0x6089);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[546] && gb_rom_bank_of(ctx, 0x65A4) == 0x02) return func_02_65a4(ctx);
        return;
    }
    case 0x6089: L_6089: {
        // RST 08H
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_rst(ctx, 0x0008, 0x608A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6090: L_6090: {
        // CALL 0x0BDA
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x0BDA, 0x6093);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[189] && gb_rom_bank_of(ctx, 0x0BDA) == 0x00) return func_0bda(ctx);
        return;
    }
    case 0x6093: L_6093: {
        // LD HL,0xCAD5
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0xCAD5;
        ctx->pc = 0x6096;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6096: L_6096: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6097;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6097: L_6097: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x6098;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6098: L_6098: {
        // LD DE,0xCAD6
        GBRT_COUNT_NATIVE(569);
        ctx->de = 0xCAD6;
        ctx->pc = 0x609B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609B: L_609B: {
        // LD BC,0x00FF
        GBRT_COUNT_NATIVE(569);
        ctx->bc = 0x00FF;
        ctx->pc = 0x609E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x609E: L_609E: {
        // RST 00H
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_rst(ctx, 0x0000, 0x609F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x609F: L_609F: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x60A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A0: L_60A0: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x60A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A2: L_60A2: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x60A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A3: L_60A3: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x60A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A5: L_60A5: {
        // CALL 0x64D4
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x64D4, 0x60A8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[541] && gb_rom_bank_of(ctx, 0x64D4) == 0x02) return func_02_64d4(ctx);
        return;
    }
    case 0x60A8: L_60A8: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x60A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60A9: L_60A9: {
        // CALL 0x64F1
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x64F1, 0x60AC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[542] && gb_rom_bank_of(ctx, 0x64F1) == 0x02) return func_02_64f1(ctx);
        return;
    }
    case 0x60AC: L_60AC: {
        // PUSH HL
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x60AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60AD: L_60AD: {
        // CALL 0x6525
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x6525, 0x60B0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[543] && gb_rom_bank_of(ctx, 0x6525) == 0x02) return func_02_6525(ctx);
        return;
    }
    case 0x60B0: L_60B0: {
        // POP DE
        GBRT_COUNT_NATIVE(569);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x60B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B1: L_60B1: {
        // CALL 0x657E
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x657E, 0x60B4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[545] && gb_rom_bank_of(ctx, 0x657E) == 0x02) return func_02_657e(ctx);
        return;
    }
    case 0x60B4: L_60B4: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x60B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B6: L_60B6: {
        // INC A
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x60B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B7: L_60B7: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x60B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60B9: L_60B9: {
        // LD B,A
        GBRT_COUNT_NATIVE(569);
        ctx->b = ctx->a;
        ctx->pc = 0x60BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BA: L_60BA: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x60BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BD: L_60BD: {
        // CP B
        GBRT_COUNT_NATIVE(569);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x60BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60BE: L_60BE: {
        // JR NZ,-27
        GBRT_COUNT_NATIVE(569);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x60A5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[569] && gb_rom_bank_of(ctx, 0x60A5) == 0x02) goto L_60A5;
            return;
        }
        gbrt_timed_jump(ctx, 0x60C0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C0: L_60C0: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x60C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C2: L_60C2: {
        // INC A
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x60C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C3: L_60C3: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x60C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C5: L_60C5: {
        // LD B,A
        GBRT_COUNT_NATIVE(569);
        ctx->b = ctx->a;
        ctx->pc = 0x60C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C6: L_60C6: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x60C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60C9: L_60C9: {
        // CP B
        GBRT_COUNT_NATIVE(569);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x60CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CA: L_60CA: {
        // JR NZ,-42
        GBRT_COUNT_NATIVE(569);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x60A2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[569] && gb_rom_bank_of(ctx, 0x60A2) == 0x02) goto L_60A2;
            return;
        }
        gbrt_timed_jump(ctx, 0x60CC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CC: L_60CC: {
        // LD HL,0xCAD5
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0xCAD5;
        ctx->pc = 0x60CF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60CF: L_60CF: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(569);
        ctx->de = 0x9800;
        ctx->pc = 0x60D2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D2: L_60D2: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(569);
        ctx->b = 0x10;
        ctx->pc = 0x60D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D4: L_60D4: {
        // LD C,0x10
        GBRT_COUNT_NATIVE(569);
        ctx->c = 0x10;
        ctx->pc = 0x60D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D6: L_60D6: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(569);
        ctx->a = 0x01;
        ctx->pc = 0x60D8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60D8: L_60D8: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x3641, 0x60DB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x60DB: L_60DB: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(569);
        ctx->a = 0x01;
        ctx->pc = 0x60DD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DD: L_60DD: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x60DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60DF: L_60DF: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x60E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E1: L_60E1: {
        // LD HL,0xD5E1
        GBRT_COUNT_NATIVE(569);
        ctx->hl = 0xD5E1;
        ctx->pc = 0x60E4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E4: L_60E4: {
        // LD DE,0x9800
        GBRT_COUNT_NATIVE(569);
        ctx->de = 0x9800;
        ctx->pc = 0x60E7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E7: L_60E7: {
        // LD B,0x10
        GBRT_COUNT_NATIVE(569);
        ctx->b = 0x10;
        ctx->pc = 0x60E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E9: L_60E9: {
        // LD C,0x10
        GBRT_COUNT_NATIVE(569);
        ctx->c = 0x10;
        ctx->pc = 0x60EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EB: L_60EB: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(569);
        ctx->a = 0x01;
        ctx->pc = 0x60ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60ED: L_60ED: {
        // CALL 0x3641
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x3641, 0x60F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[74] && gb_rom_bank_of(ctx, 0x3641) == 0x00) return func_3641(ctx);
        return;
    }
    case 0x60F0: L_60F0: {
        // XOR A
        GBRT_COUNT_NATIVE(569);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x60F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F1: L_60F1: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x60F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F3: L_60F3: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(569);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x60F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F5: L_60F5: {
        // CALL 0x66DB
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x66DB, 0x60F8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[552] && gb_rom_bank_of(ctx, 0x66DB) == 0x02) return func_02_66db(ctx);
        return;
    }
    case 0x60F8: L_60F8: {
        // CALL 0x61B3
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x61B3, 0x60FB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[574] && gb_rom_bank_of(ctx, 0x61B3) == 0x02) return func_02_61b3(ctx);
        return;
    }
    case 0x60FB: L_60FB: {
        // RST 08H
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_rst(ctx, 0x0008, 0x60FC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x6102: L_6102: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x6105;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6105: L_6105: {
        // DEC A
        GBRT_COUNT_NATIVE(569);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x6106;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6106: L_6106: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6108;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6108: L_6108: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(569);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x610A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x610A: L_610A: {
        // CALL 0x66F6
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x66F6, 0x610D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[553] && gb_rom_bank_of(ctx, 0x66F6) == 0x02) return func_02_66f6(ctx);
        return;
    }
    case 0x610D: L_610D: {
        // CALL 0x6126
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x6126, 0x6110);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[550] && gb_rom_bank_of(ctx, 0x6126) == 0x02) return func_02_6126(ctx);
        return;
    }
    case 0x6110: L_6110: {
        // CALL 0x1474
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x1474, 0x6113);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[15] && gb_rom_bank_of(ctx, 0x1474) == 0x00) return func_1474(ctx);
        return;
    }
    case 0x6113: L_6113: {
        // CALL 0x65B7
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x65B7, 0x6116);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[570] && gb_rom_bank_of(ctx, 0x65B7) == 0x02) return func_02_65b7(ctx);
        return;
    }
    case 0x6116: L_6116: {
        // CALL 0x66DB
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_call(ctx, 0x66DB, 0x6119);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[552] && gb_rom_bank_of(ctx, 0x66DB) == 0x02) return func_02_66db(ctx);
        return;
    }
    case 0x6119: L_6119: {
        // RET
        GBRT_COUNT_NATIVE(569);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6003(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_6009(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_600e(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_6016(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_601a(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_6020(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_6037(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_603e(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_6071(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_607f(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_60a2(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_60a5(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_60c9(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_60cf(gb_context* ctx) { setup_game_mode_2(ctx); }
void func_02_60df(gb_context* ctx) { setup_game_mode_2(ctx); }

// ---------------------------------------------------------------------------
// Region puzzle_intro_and_shuffle: bank 0x02, 44 instruction(s) in 1 routine(s):
//   puzzle_intro_and_shuffle     0x65B7-0x660E  reconstructed
// ---------------------------------------------------------------------------
void func_02_65b7(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }
static void puzzle_intro_and_shuffle(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x65B7: L_65B7: {
        // LD B,0x64
        GBRT_COUNT_NATIVE(570);
        ctx->b = 0x64;
        ctx->pc = 0x65B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65B9: L_65B9: {
        // PUSH BC
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x65BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BA: L_65BA: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x14A1, 0x65BD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x65BD: L_65BD: {
        // POP BC
        GBRT_COUNT_NATIVE(570);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x65BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BE: L_65BE: {
        // DEC B
        GBRT_COUNT_NATIVE(570);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x65BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65BF: L_65BF: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(570);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65B9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[570] && gb_rom_bank_of(ctx, 0x65B9) == 0x02) goto L_65B9;
            return;
        }
        gbrt_timed_jump(ctx, 0x65C1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C1: L_65C1: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x14A1, 0x65C4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x65C4: L_65C4: {
        // CALL 0x0B3B
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x0B3B, 0x65C7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[166] && gb_rom_bank_of(ctx, 0x0B3B) == 0x00) return func_0b3b(ctx);
        return;
    }
    case 0x65C7: L_65C7: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(570);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x65C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65C9: L_65C9: {
        // AND A
        GBRT_COUNT_NATIVE(570);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x65CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CA: L_65CA: {
        // JR Z,-11
        GBRT_COUNT_NATIVE(570);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x65C1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[570] && gb_rom_bank_of(ctx, 0x65C1) == 0x02) goto L_65C1;
            return;
        }
        gbrt_timed_jump(ctx, 0x65CC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CC: L_65CC: {
        // LD A,(0xDCEB)
        GBRT_COUNT_NATIVE(570);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEB, 16);
        ctx->pc = 0x65CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65CF: L_65CF: {
        // DEC A
        GBRT_COUNT_NATIVE(570);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x65D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D0: L_65D0: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(570);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x65D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D2: L_65D2: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(570);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x65D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D4: L_65D4: {
        // LD BC,0x0064
        GBRT_COUNT_NATIVE(570);
        ctx->bc = 0x0064;
        ctx->pc = 0x65D7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D7: L_65D7: {
        // PUSH BC
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x65D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65D8: L_65D8: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(570);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x65DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65DA: L_65DA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(570);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x65DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65DB: L_65DB: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(570);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x65DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65DD: L_65DD: {
        // PUSH AF
        GBRT_COUNT_NATIVE(570);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x65DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65DE: L_65DE: {
        // CALL 0x660F
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x660F, 0x65E1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[563] && gb_rom_bank_of(ctx, 0x660F) == 0x02) return func_02_660f(ctx);
        return;
    }
    case 0x65E1: L_65E1: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x14A1, 0x65E4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x65E4: L_65E4: {
        // CALL 0x6241
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x6241, 0x65E7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[559] && gb_rom_bank_of(ctx, 0x6241) == 0x02) return func_02_6241(ctx);
        return;
    }
    case 0x65E7: L_65E7: {
        // CALL 0x66F6
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x66F6, 0x65EA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[553] && gb_rom_bank_of(ctx, 0x66F6) == 0x02) return func_02_66f6(ctx);
        return;
    }
    case 0x65EA: L_65EA: {
        // LD HL,0xC000
        GBRT_COUNT_NATIVE(570);
        ctx->hl = 0xC000;
        ctx->pc = 0x65ED;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65ED: L_65ED: {
        // CALL 0x6718
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x6718, 0x65F0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[555] && gb_rom_bank_of(ctx, 0x6718) == 0x02) return func_02_6718(ctx);
        return;
    }
    case 0x65F0: L_65F0: {
        // CALL 0x64C8
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x64C8, 0x65F3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[572] && gb_rom_bank_of(ctx, 0x64C8) == 0x02) return func_02_64c8(ctx);
        return;
    }
    case 0x65F3: L_65F3: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_call(ctx, 0x14A1, 0x65F6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x65F6: L_65F6: {
        // POP AF
        GBRT_COUNT_NATIVE(570);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x65F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65F7: L_65F7: {
        // LD HL,0xDCDC
        GBRT_COUNT_NATIVE(570);
        ctx->hl = 0xDCDC;
        ctx->pc = 0x65FA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FA: L_65FA: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(570);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x65FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FB: L_65FB: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(570);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x65FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FD: L_65FD: {
        // POP AF
        GBRT_COUNT_NATIVE(570);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x65FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x65FE: L_65FE: {
        // LD HL,0xDCDD
        GBRT_COUNT_NATIVE(570);
        ctx->hl = 0xDCDD;
        ctx->pc = 0x6601;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6601: L_6601: {
        // SUB (HL)
        GBRT_COUNT_NATIVE(570);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sub8(ctx, v);
        ctx->pc = 0x6602;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6602: L_6602: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(570);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6604;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6604: L_6604: {
        // POP BC
        GBRT_COUNT_NATIVE(570);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6605;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6605: L_6605: {
        // DEC BC
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x6606;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6606: L_6606: {
        // LD A,B
        GBRT_COUNT_NATIVE(570);
        ctx->a = ctx->b;
        ctx->pc = 0x6607;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6607: L_6607: {
        // OR C
        GBRT_COUNT_NATIVE(570);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x6608;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6608: L_6608: {
        // JP Z,0x660E
        GBRT_COUNT_NATIVE(570);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x660E, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[570] && gb_rom_bank_of(ctx, 0x660E) == 0x02) goto L_660E;
            return;
        }
        gbrt_timed_jump(ctx, 0x660B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x660B: L_660B: {
        // JP 0x65D7
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_jump(ctx, 0x65D7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[570] && gb_rom_bank_of(ctx, 0x65D7) == 0x02) goto L_65D7;
        return;
    }
    case 0x660E: L_660E: {
        // RET
        GBRT_COUNT_NATIVE(570);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_65b9(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }
void func_02_65c1(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }
void func_02_65d7(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }
void func_02_65db(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }
void func_02_65ea(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }
void func_02_65fa(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }
void func_02_660e(gb_context* ctx) { puzzle_intro_and_shuffle(ctx); }

// ---------------------------------------------------------------------------
// Region draw_sliding_piece: bank 0x02, 130 instruction(s) in 1 routine(s):
//   draw_sliding_piece           0x63FC-0x64C7  reconstructed
// ---------------------------------------------------------------------------
void func_02_63fc(gb_context* ctx) { draw_sliding_piece(ctx); }
static void draw_sliding_piece(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x63FC: L_63FC: {
        // LD A,(0xDCD8)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD8, 16);
        ctx->pc = 0x63FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FF: L_63FF: {
        // CP 0x01
        GBRT_COUNT_NATIVE(571);
        gb_cp8(ctx, 0x01);
        ctx->pc = 0x6401;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6401: L_6401: {
        // RET NZ
        GBRT_COUNT_NATIVE(571);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x6402, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6402: L_6402: {
        // PUSH HL
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6403;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6403: L_6403: {
        // XOR A
        GBRT_COUNT_NATIVE(571);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x6404;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6404: L_6404: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x6407;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6407: L_6407: {
        // CALL 0x66CB
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_call(ctx, 0x66CB, 0x640A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[551] && gb_rom_bank_of(ctx, 0x66CB) == 0x02) return func_02_66cb(ctx);
        return;
    }
    case 0x640A: L_640A: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x640B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640B: L_640B: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x640E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640E: L_640E: {
        // AND A
        GBRT_COUNT_NATIVE(571);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x640F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640F: L_640F: {
        // JR Z,28
        GBRT_COUNT_NATIVE(571);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x642D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x642D) == 0x02) goto L_642D;
            return;
        }
        gbrt_timed_jump(ctx, 0x6411, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6411: L_6411: {
        // LD A,(0xDCEA)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEA, 16);
        ctx->pc = 0x6414;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6414: L_6414: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x6415;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6415: L_6415: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x6418;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6418: L_6418: {
        // SUB B
        GBRT_COUNT_NATIVE(571);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x6419;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6419: L_6419: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x641A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641A: L_641A: {
        // LD A,(0xDCDC)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDC, 16);
        ctx->pc = 0x641D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641D: L_641D: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(571);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x641F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x641F: L_641F: {
        // JP NZ,0x6427
        GBRT_COUNT_NATIVE(571);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6427, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x6427) == 0x02) goto L_6427;
            return;
        }
        gbrt_timed_jump(ctx, 0x6422, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6422: L_6422: {
        // LD A,C
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->c;
        ctx->pc = 0x6423;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6423: L_6423: {
        // ADD A,B
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x6424;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6424: L_6424: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x6425;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6425: L_6425: {
        // JR 6
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_jump(ctx, 0x642D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[571] && gb_rom_bank_of(ctx, 0x642D) == 0x02) goto L_642D;
        return;
    }
    case 0x6427: L_6427: {
        // LD A,B
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->b;
        ctx->pc = 0x6428;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6428: L_6428: {
        // XOR 0xFF
        GBRT_COUNT_NATIVE(571);
        gb_xor8(ctx, 0xFF);
        ctx->pc = 0x642A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642A: L_642A: {
        // INC A
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x642B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642B: L_642B: {
        // ADD A,C
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x642C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642C: L_642C: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x642D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642D: L_642D: {
        // PUSH BC
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x642E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x642E: L_642E: {
        // LD A,(0xDCDB)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDB, 16);
        ctx->pc = 0x6431;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6431: L_6431: {
        // CALL 0x66CB
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_call(ctx, 0x66CB, 0x6434);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[551] && gb_rom_bank_of(ctx, 0x66CB) == 0x02) return func_02_66cb(ctx);
        return;
    }
    case 0x6434: L_6434: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x6435;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6435: L_6435: {
        // LD A,(0xDCDD)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDD, 16);
        ctx->pc = 0x6438;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6438: L_6438: {
        // AND A
        GBRT_COUNT_NATIVE(571);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x6439;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6439: L_6439: {
        // JR Z,28
        GBRT_COUNT_NATIVE(571);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6457, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x6457) == 0x02) goto L_6457;
            return;
        }
        gbrt_timed_jump(ctx, 0x643B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643B: L_643B: {
        // LD A,(0xDCEA)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCEA, 16);
        ctx->pc = 0x643E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643E: L_643E: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x643F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x643F: L_643F: {
        // LD A,(0xDCD9)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD9, 16);
        ctx->pc = 0x6442;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6442: L_6442: {
        // SUB B
        GBRT_COUNT_NATIVE(571);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x6443;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6443: L_6443: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x6444;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6444: L_6444: {
        // LD A,(0xDCDD)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDD, 16);
        ctx->pc = 0x6447;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6447: L_6447: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(571);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x6449;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6449: L_6449: {
        // JP NZ,0x6451
        GBRT_COUNT_NATIVE(571);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x6451, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x6451) == 0x02) goto L_6451;
            return;
        }
        gbrt_timed_jump(ctx, 0x644C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644C: L_644C: {
        // LD A,C
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->c;
        ctx->pc = 0x644D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644D: L_644D: {
        // ADD A,B
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x644E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644E: L_644E: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x644F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x644F: L_644F: {
        // JR 6
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_jump(ctx, 0x6457, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[571] && gb_rom_bank_of(ctx, 0x6457) == 0x02) goto L_6457;
        return;
    }
    case 0x6451: L_6451: {
        // LD A,B
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->b;
        ctx->pc = 0x6452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6452: L_6452: {
        // XOR 0xFF
        GBRT_COUNT_NATIVE(571);
        gb_xor8(ctx, 0xFF);
        ctx->pc = 0x6454;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6454: L_6454: {
        // INC A
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x6455;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6455: L_6455: {
        // ADD A,C
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x6456;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6456: L_6456: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x6457;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6457: L_6457: {
        // PUSH BC
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x6458;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6458: L_6458: {
        // LD A,(0xDCDE)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDE, 16);
        ctx->pc = 0x645B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x645B: L_645B: {
        // CALL 0x64F1
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_call(ctx, 0x64F1, 0x645E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[542] && gb_rom_bank_of(ctx, 0x64F1) == 0x02) return func_02_64f1(ctx);
        return;
    }
    case 0x645E: L_645E: {
        // LD D,H
        GBRT_COUNT_NATIVE(571);
        ctx->d = ctx->h;
        ctx->pc = 0x645F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x645F: L_645F: {
        // LD E,L
        GBRT_COUNT_NATIVE(571);
        ctx->e = ctx->l;
        ctx->pc = 0x6460;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6460: L_6460: {
        // LD BC,0x0DAC
        GBRT_COUNT_NATIVE(571);
        ctx->bc = 0x0DAC;
        ctx->pc = 0x6463;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6463: L_6463: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(571);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x6464;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6464: L_6464: {
        // LD A,L
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->l;
        ctx->pc = 0x6465;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6465: L_6465: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(571);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6467;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6467: L_6467: {
        // LD A,H
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->h;
        ctx->pc = 0x6468;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6468: L_6468: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(571);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x646A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646A: L_646A: {
        // POP BC
        GBRT_COUNT_NATIVE(571);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x646B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646B: L_646B: {
        // LD A,C
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->c;
        ctx->pc = 0x646C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646C: L_646C: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x646E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646E: L_646E: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x646F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x646F: L_646F: {
        // POP HL
        GBRT_COUNT_NATIVE(571);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6470: L_6470: {
        // LD A,L
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->l;
        ctx->pc = 0x6471;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6471: L_6471: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x6473;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6473: L_6473: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x6474;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6474: L_6474: {
        // POP HL
        GBRT_COUNT_NATIVE(571);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6475;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6475: L_6475: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x6478;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6478: L_6478: {
        // PUSH AF
        GBRT_COUNT_NATIVE(571);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x6479;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6479: L_6479: {
        // PUSH BC
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x647A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647A: L_647A: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x647D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647D: L_647D: {
        // PUSH AF
        GBRT_COUNT_NATIVE(571);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x647E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647E: L_647E: {
        // LD A,C
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->c;
        ctx->pc = 0x647F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x647F: L_647F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6480;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6480: L_6480: {
        // LD A,B
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->b;
        ctx->pc = 0x6481;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6481: L_6481: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6482;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6482: L_6482: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(571);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x6483;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6483: L_6483: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6484;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6484: L_6484: {
        // INC DE
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x6485;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6485: L_6485: {
        // PUSH HL
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x6486;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6486: L_6486: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x6488;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6488: L_6488: {
        // LD L,A
        GBRT_COUNT_NATIVE(571);
        ctx->l = ctx->a;
        ctx->pc = 0x6489;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6489: L_6489: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x648B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648B: L_648B: {
        // LD H,A
        GBRT_COUNT_NATIVE(571);
        ctx->h = ctx->a;
        ctx->pc = 0x648C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648C: L_648C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(571);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x648D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648D: L_648D: {
        // INC HL
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x648E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648E: L_648E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(571);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x648F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x648F: L_648F: {
        // LD A,L
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->l;
        ctx->pc = 0x6490;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6490: L_6490: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(571);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x6492;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6492: L_6492: {
        // LD A,H
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->h;
        ctx->pc = 0x6493;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6493: L_6493: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(571);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x6495;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6495: L_6495: {
        // POP AF
        GBRT_COUNT_NATIVE(571);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x6496;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6496: L_6496: {
        // POP HL
        GBRT_COUNT_NATIVE(571);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x6497;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6497: L_6497: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x6498;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6498: L_6498: {
        // LD A,B
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->b;
        ctx->pc = 0x6499;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6499: L_6499: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x649B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649B: L_649B: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x649C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649C: L_649C: {
        // POP AF
        GBRT_COUNT_NATIVE(571);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x649D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649D: L_649D: {
        // DEC A
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x649E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x649E: L_649E: {
        // JP NZ,0x647D
        GBRT_COUNT_NATIVE(571);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x647D, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x647D) == 0x02) goto L_647D;
            return;
        }
        gbrt_timed_jump(ctx, 0x64A1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A1: L_64A1: {
        // LD A,(0xDCE9)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE9, 16);
        ctx->pc = 0x64A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A4: L_64A4: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x64A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A5: L_64A5: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(571);
        ctx->a = 0x10;
        ctx->pc = 0x64A7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A7: L_64A7: {
        // SUB B
        GBRT_COUNT_NATIVE(571);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x64A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A8: L_64A8: {
        // LD B,A
        GBRT_COUNT_NATIVE(571);
        ctx->b = ctx->a;
        ctx->pc = 0x64A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64A9: L_64A9: {
        // ADD A,E
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x64AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AA: L_64AA: {
        // LD E,A
        GBRT_COUNT_NATIVE(571);
        ctx->e = ctx->a;
        ctx->pc = 0x64AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AB: L_64AB: {
        // JR NC,1
        GBRT_COUNT_NATIVE(571);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64AE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x64AE) == 0x02) goto L_64AE;
            return;
        }
        gbrt_timed_jump(ctx, 0x64AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AD: L_64AD: {
        // INC D
        GBRT_COUNT_NATIVE(571);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x64AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64AE: L_64AE: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x64B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B0: L_64B0: {
        // ADD A,B
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x64B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B1: L_64B1: {
        // LDH (0xFFD5),A
        GBRT_COUNT_NATIVE(571);
        gb_timed_fast_write8(ctx, 0xFFD5, ctx->a, 12);
        ctx->pc = 0x64B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B3: L_64B3: {
        // JR NC,5
        GBRT_COUNT_NATIVE(571);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x64BA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x64BA) == 0x02) goto L_64BA;
            return;
        }
        gbrt_timed_jump(ctx, 0x64B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B5: L_64B5: {
        // LDH A,(0xFFD6)
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD6, 12);
        ctx->pc = 0x64B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B7: L_64B7: {
        // INC A
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x64B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64B8: L_64B8: {
        // LDH (0xFFD6),A
        GBRT_COUNT_NATIVE(571);
        gb_timed_fast_write8(ctx, 0xFFD6, ctx->a, 12);
        ctx->pc = 0x64BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64BA: L_64BA: {
        // POP BC
        GBRT_COUNT_NATIVE(571);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x64BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64BB: L_64BB: {
        // LD A,C
        GBRT_COUNT_NATIVE(571);
        ctx->a = ctx->c;
        ctx->pc = 0x64BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64BC: L_64BC: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(571);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x64BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64BE: L_64BE: {
        // LD C,A
        GBRT_COUNT_NATIVE(571);
        ctx->c = ctx->a;
        ctx->pc = 0x64BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64BF: L_64BF: {
        // POP AF
        GBRT_COUNT_NATIVE(571);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x64C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C0: L_64C0: {
        // DEC A
        GBRT_COUNT_NATIVE(571);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x64C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C1: L_64C1: {
        // JP Z,0x64C7
        GBRT_COUNT_NATIVE(571);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x64C7, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[571] && gb_rom_bank_of(ctx, 0x64C7) == 0x02) goto L_64C7;
            return;
        }
        gbrt_timed_jump(ctx, 0x64C4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C4: L_64C4: {
        // JP 0x6478
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_jump(ctx, 0x6478, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[571] && gb_rom_bank_of(ctx, 0x6478) == 0x02) goto L_6478;
        return;
    }
    case 0x64C7: L_64C7: {
        // RET
        GBRT_COUNT_NATIVE(571);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_6401(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_640e(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_641f(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_6427(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_642d(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_642e(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_6451(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_6457(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_6478(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_647d(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_6490(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_64ae(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_64ba(gb_context* ctx) { draw_sliding_piece(ctx); }
void func_02_64c7(gb_context* ctx) { draw_sliding_piece(ctx); }

// ---------------------------------------------------------------------------
// Region hide_remaining_oam_entries: bank 0x02, 9 instruction(s) in 1 routine(s):
//   hide_remaining_oam_entries   0x64C8-0x64D3  reconstructed
// ---------------------------------------------------------------------------
void func_02_64c8(gb_context* ctx) { hide_remaining_oam_entries(ctx); }
static void hide_remaining_oam_entries(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x64C8: L_64C8: {
        // LD A,L
        GBRT_COUNT_NATIVE(572);
        ctx->a = ctx->l;
        ctx->pc = 0x64C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64C9: L_64C9: {
        // CP 0xA0
        GBRT_COUNT_NATIVE(572);
        gb_cp8(ctx, 0xA0);
        ctx->pc = 0x64CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64CB: L_64CB: {
        // RET Z
        GBRT_COUNT_NATIVE(572);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x64CC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64CC: L_64CC: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(572);
        ctx->a = 0xF0;
        ctx->pc = 0x64CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64CE: L_64CE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(572);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x64CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64CF: L_64CF: {
        // INC L
        GBRT_COUNT_NATIVE(572);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x64D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D0: L_64D0: {
        // INC L
        GBRT_COUNT_NATIVE(572);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x64D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D1: L_64D1: {
        // INC L
        GBRT_COUNT_NATIVE(572);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x64D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x64D2: L_64D2: {
        // JR -12
        GBRT_COUNT_NATIVE(572);
        gbrt_timed_jump(ctx, 0x64C8, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[572] && gb_rom_bank_of(ctx, 0x64C8) == 0x02) goto L_64C8;
        return;
    }
    }
}
void func_02_64cf(gb_context* ctx) { hide_remaining_oam_entries(ctx); }

// ---------------------------------------------------------------------------
// Region upload_time_bar_tiles: bank 0x02, 9 instruction(s) in 1 routine(s):
//   upload_time_bar_tiles        0x5FE0-0x5FF4  reconstructed
// ---------------------------------------------------------------------------
void func_02_5fe0(gb_context* ctx) { upload_time_bar_tiles(ctx); }
static void upload_time_bar_tiles(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5FE0: L_5FE0: {
        // LD HL,0xCCEE
        GBRT_COUNT_NATIVE(573);
        ctx->hl = 0xCCEE;
        ctx->pc = 0x5FE3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE3: L_5FE3: {
        // LD DE,0x8F50
        GBRT_COUNT_NATIVE(573);
        ctx->de = 0x8F50;
        ctx->pc = 0x5FE6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE6: L_5FE6: {
        // LD BC,0x0010
        GBRT_COUNT_NATIVE(573);
        ctx->bc = 0x0010;
        ctx->pc = 0x5FE9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FE9: L_5FE9: {
        // RST 00H
        GBRT_COUNT_NATIVE(573);
        gbrt_timed_rst(ctx, 0x0000, 0x5FEA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x5FEA: L_5FEA: {
        // LD HL,0xCD6E
        GBRT_COUNT_NATIVE(573);
        ctx->hl = 0xCD6E;
        ctx->pc = 0x5FED;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FED: L_5FED: {
        // LD DE,0x8F60
        GBRT_COUNT_NATIVE(573);
        ctx->de = 0x8F60;
        ctx->pc = 0x5FF0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF0: L_5FF0: {
        // LD BC,0x0010
        GBRT_COUNT_NATIVE(573);
        ctx->bc = 0x0010;
        ctx->pc = 0x5FF3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5FF3: L_5FF3: {
        // RST 00H
        GBRT_COUNT_NATIVE(573);
        gbrt_timed_rst(ctx, 0x0000, 0x5FF4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x5FF4: L_5FF4: {
        // RET
        GBRT_COUNT_NATIVE(573);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_02_5fe6(gb_context* ctx) { upload_time_bar_tiles(ctx); }
void func_02_5fea(gb_context* ctx) { upload_time_bar_tiles(ctx); }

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
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE1, 16);
        ctx->pc = 0x61B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B6: L_61B6: {
        // LD L,A
        GBRT_COUNT_NATIVE(574);
        ctx->l = ctx->a;
        ctx->pc = 0x61B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61B7: L_61B7: {
        // LD A,(0xDCE2)
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE2, 16);
        ctx->pc = 0x61BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BA: L_61BA: {
        // LD H,A
        GBRT_COUNT_NATIVE(574);
        ctx->h = ctx->a;
        ctx->pc = 0x61BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BB: L_61BB: {
        // DEC HL
        GBRT_COUNT_NATIVE(574);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x61BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BC: L_61BC: {
        // LD A,H
        GBRT_COUNT_NATIVE(574);
        ctx->a = ctx->h;
        ctx->pc = 0x61BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BD: L_61BD: {
        // OR L
        GBRT_COUNT_NATIVE(574);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x61BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61BE: L_61BE: {
        // JR NZ,23
        GBRT_COUNT_NATIVE(574);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x61D7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[574] && gb_rom_bank_of(ctx, 0x61D7) == 0x02) goto L_61D7;
            return;
        }
        gbrt_timed_jump(ctx, 0x61C0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C0: L_61C0: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x61C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C3: L_61C3: {
        // DEC A
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x61C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C4: L_61C4: {
        // JR NZ,6
        GBRT_COUNT_NATIVE(574);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x61CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[574] && gb_rom_bank_of(ctx, 0x61CC) == 0x02) goto L_61CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x61C6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C6: L_61C6: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(574);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x61C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61C9: L_61C9: {
        // JP 0x61E0
        GBRT_COUNT_NATIVE(574);
        gbrt_timed_jump(ctx, 0x61E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[574] && gb_rom_bank_of(ctx, 0x61E0) == 0x02) goto L_61E0;
        return;
    }
    case 0x61CC: L_61CC: {
        // LD (0xDCE0),A
        GBRT_COUNT_NATIVE(574);
        gb_timed_fast_write8(ctx, 0xDCE0, ctx->a, 16);
        ctx->pc = 0x61CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61CF: L_61CF: {
        // LD A,(0xDCE3)
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE3, 16);
        ctx->pc = 0x61D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D2: L_61D2: {
        // LD L,A
        GBRT_COUNT_NATIVE(574);
        ctx->l = ctx->a;
        ctx->pc = 0x61D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D3: L_61D3: {
        // LD A,(0xDCE4)
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE4, 16);
        ctx->pc = 0x61D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D6: L_61D6: {
        // LD H,A
        GBRT_COUNT_NATIVE(574);
        ctx->h = ctx->a;
        ctx->pc = 0x61D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D7: L_61D7: {
        // LD A,L
        GBRT_COUNT_NATIVE(574);
        ctx->a = ctx->l;
        ctx->pc = 0x61D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61D8: L_61D8: {
        // LD (0xDCE1),A
        GBRT_COUNT_NATIVE(574);
        gb_timed_fast_write8(ctx, 0xDCE1, ctx->a, 16);
        ctx->pc = 0x61DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DB: L_61DB: {
        // LD A,H
        GBRT_COUNT_NATIVE(574);
        ctx->a = ctx->h;
        ctx->pc = 0x61DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DC: L_61DC: {
        // LD (0xDCE2),A
        GBRT_COUNT_NATIVE(574);
        gb_timed_fast_write8(ctx, 0xDCE2, ctx->a, 16);
        ctx->pc = 0x61DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61DF: L_61DF: {
        // SCF
        GBRT_COUNT_NATIVE(574);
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
        GBRT_COUNT_NATIVE(574);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x61E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E1: L_61E1: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x61E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E4: L_61E4: {
        // AND 0xF8
        GBRT_COUNT_NATIVE(574);
        gb_and8(ctx, 0xF8);
        ctx->pc = 0x61E6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E6: L_61E6: {
        // SRL A
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x61E8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61E8: L_61E8: {
        // SRL A
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x61EA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EA: L_61EA: {
        // SRL A
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x61EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EC: L_61EC: {
        // LD (0xDCE6),A
        GBRT_COUNT_NATIVE(574);
        gb_timed_fast_write8(ctx, 0xDCE6, ctx->a, 16);
        ctx->pc = 0x61EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61EF: L_61EF: {
        // CPL
        GBRT_COUNT_NATIVE(574);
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
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x61F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F1: L_61F1: {
        // ADD A,0x0F
        GBRT_COUNT_NATIVE(574);
        gb_add8(ctx, 0x0F);
        ctx->pc = 0x61F3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F3: L_61F3: {
        // DEC A
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x61F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F4: L_61F4: {
        // LD (0xDCE7),A
        GBRT_COUNT_NATIVE(574);
        gb_timed_fast_write8(ctx, 0xDCE7, ctx->a, 16);
        ctx->pc = 0x61F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61F7: L_61F7: {
        // LD A,(0xDCE0)
        GBRT_COUNT_NATIVE(574);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCE0, 16);
        ctx->pc = 0x61FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FA: L_61FA: {
        // AND 0x07
        GBRT_COUNT_NATIVE(574);
        gb_and8(ctx, 0x07);
        ctx->pc = 0x61FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FC: L_61FC: {
        // LD (0xDCE5),A
        GBRT_COUNT_NATIVE(574);
        gb_timed_fast_write8(ctx, 0xDCE5, ctx->a, 16);
        ctx->pc = 0x61FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x61FF: L_61FF: {
        // POP AF
        GBRT_COUNT_NATIVE(574);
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
        GBRT_COUNT_NATIVE(574);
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
