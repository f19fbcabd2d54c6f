// Translated guest code, unit bank00_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void horizontal_clamp_region(gb_context* ctx);
static void object_place_region(gb_context* ctx);
static void actor_tile_uploader(gb_context* ctx);
static void vblank_wait_region(gb_context* ctx);
static void divide_hl_by_c_region(gb_context* ctx);
static void multiply_hl_region(gb_context* ctx);
static void divide_a_by_c_region(gb_context* ctx);
static void banked_byte_read_region(gb_context* ctx);
static void data_unpacker(gb_context* ctx);
static void farcall_return_region(gb_context* ctx);
static void joypad_stat_region(gb_context* ctx);
static void lcd_control_region(gb_context* ctx);
static void mode_vblank_region(gb_context* ctx);
static void map_buffer_setup_region(gb_context* ctx);
static void metasprite_setup_region(gb_context* ctx);
static void oam_dma_copy_region(gb_context* ctx);
static void object_spawner_region(gb_context* ctx);
static void spawn_setup_two_region(gb_context* ctx);
static void player_box_region(gb_context* ctx);
static void oam_clear_region(gb_context* ctx);
static void bg_map_fill_region(gb_context* ctx);
static void bg_map_clear_region(gb_context* ctx);
static void divide_region(gb_context* ctx);
static void farcall_wrappers_region(gb_context* ctx);
static void sprite_step_region(gb_context* ctx);
static void stat_window_split_region(gb_context* ctx);
static void stat_handler_region_a(gb_context* ctx);
static void stat_handler_region_c(gb_context* ctx);
static void stat_handler_region_d(gb_context* ctx);
static void window_overlay_region(gb_context* ctx);
void dorvex_stage_actor_frame(gb_context* ctx);
void dorvex_upload_actor_tile_quarter(gb_context* ctx);
void func_0272(gb_context* ctx);
void func_0561(gb_context* ctx);
void func_05a2(gb_context* ctx);
void func_0777(gb_context* ctx);
void func_0890(gb_context* ctx);
void func_09b9(gb_context* ctx);
void func_0b1f(gb_context* ctx);
void func_0b37(gb_context* ctx);
void func_13b0(gb_context* ctx);
void func_1402(gb_context* ctx);
void func_1413(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14d1(gb_context* ctx);
void func_1516(gb_context* ctx);
void func_178f(gb_context* ctx);
void func_17de(gb_context* ctx);
void func_19fa(gb_context* ctx);
void func_1a0b(gb_context* ctx);
void func_1a3e(gb_context* ctx);
void func_1cf2(gb_context* ctx);
void func_2d56(gb_context* ctx);
void func_32aa(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region horizontal_clamp_region: bank 0x00, 43 instruction(s) in 1 routine(s):
//   horizontal_clamp             0x2390-0x23D6  reconstructed
// ---------------------------------------------------------------------------
void func_2390(gb_context* ctx) { horizontal_clamp_region(ctx); }
static void horizontal_clamp_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2390: L_2390: {
        // LD A,(0xDF5E)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5E, 16);
        ctx->pc = 0x2393;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2393: L_2393: {
        // AND A
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2394;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2394: L_2394: {
        // RET NZ
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x2395, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2395: L_2395: {
        // LD A,(0xDF5F)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF5F, 16);
        ctx->pc = 0x2398;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2398: L_2398: {
        // AND A
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x2399;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2399: L_2399: {
        // RET NZ
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x239A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239A: L_239A: {
        // LDH A,(0xFFCD)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCD, 12);
        ctx->pc = 0x239C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239C: L_239C: {
        // LD L,A
        GBRT_COUNT_NATIVE(143);
        ctx->l = ctx->a;
        ctx->pc = 0x239D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239D: L_239D: {
        // LDH A,(0xFFCE)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCE, 12);
        ctx->pc = 0x239F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x239F: L_239F: {
        // LD H,A
        GBRT_COUNT_NATIVE(143);
        ctx->h = ctx->a;
        ctx->pc = 0x23A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A0: L_23A0: {
        // LD DE,0x0008
        GBRT_COUNT_NATIVE(143);
        ctx->de = 0x0008;
        ctx->pc = 0x23A3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A3: L_23A3: {
        // LD A,H
        GBRT_COUNT_NATIVE(143);
        ctx->a = ctx->h;
        ctx->pc = 0x23A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A4: L_23A4: {
        // CP D
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x23A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A5: L_23A5: {
        // JR C,6
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23AD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x23AD) == 0x00) goto L_23AD;
            return;
        }
        gbrt_timed_jump(ctx, 0x23A7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A7: L_23A7: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x23B6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x23B6) == 0x00) goto L_23B6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23A9: L_23A9: {
        // LD A,L
        GBRT_COUNT_NATIVE(143);
        ctx->a = ctx->l;
        ctx->pc = 0x23AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AA: L_23AA: {
        // CP E
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x23AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AB: L_23AB: {
        // JR NC,9
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23B6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x23B6) == 0x00) goto L_23B6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23AD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AD: L_23AD: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x23AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23AF: L_23AF: {
        // AND 0xDF
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, 0xDF);
        ctx->pc = 0x23B1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B1: L_23B1: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(143);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x23B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B3: L_23B3: {
        // XOR A
        GBRT_COUNT_NATIVE(143);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x23B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B4: L_23B4: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(143);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x23B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B6: L_23B6: {
        // LD A,(0xDF92)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF92, 16);
        ctx->pc = 0x23B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23B9: L_23B9: {
        // LD D,A
        GBRT_COUNT_NATIVE(143);
        ctx->d = ctx->a;
        ctx->pc = 0x23BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23BA: L_23BA: {
        // LD A,(0xDF91)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF91, 16);
        ctx->pc = 0x23BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23BD: L_23BD: {
        // ADD A,0x98
        GBRT_COUNT_NATIVE(143);
        gb_add8(ctx, 0x98);
        ctx->pc = 0x23BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23BF: L_23BF: {
        // LD E,A
        GBRT_COUNT_NATIVE(143);
        ctx->e = ctx->a;
        ctx->pc = 0x23C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C0: L_23C0: {
        // JR NC,1
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23C3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x23C3) == 0x00) goto L_23C3;
            return;
        }
        gbrt_timed_jump(ctx, 0x23C2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C2: L_23C2: {
        // INC D
        GBRT_COUNT_NATIVE(143);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x23C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C3: L_23C3: {
        // LD A,H
        GBRT_COUNT_NATIVE(143);
        ctx->a = ctx->h;
        ctx->pc = 0x23C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C4: L_23C4: {
        // CP D
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x23C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C5: L_23C5: {
        // JR C,15
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x23D6) == 0x00) goto L_23D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23C7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C7: L_23C7: {
        // JR NZ,4
        GBRT_COUNT_NATIVE(143);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x23CD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x23CD) == 0x00) goto L_23CD;
            return;
        }
        gbrt_timed_jump(ctx, 0x23C9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23C9: L_23C9: {
        // LD A,L
        GBRT_COUNT_NATIVE(143);
        ctx->a = ctx->l;
        ctx->pc = 0x23CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CA: L_23CA: {
        // CP E
        GBRT_COUNT_NATIVE(143);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x23CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CB: L_23CB: {
        // JR C,9
        GBRT_COUNT_NATIVE(143);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x23D6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[143] && gb_rom_bank_of(ctx, 0x23D6) == 0x00) goto L_23D6;
            return;
        }
        gbrt_timed_jump(ctx, 0x23CD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CD: L_23CD: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(143);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x23CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23CF: L_23CF: {
        // AND 0xEF
        GBRT_COUNT_NATIVE(143);
        gb_and8(ctx, 0xEF);
        ctx->pc = 0x23D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D1: L_23D1: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(143);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x23D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D3: L_23D3: {
        // XOR A
        GBRT_COUNT_NATIVE(143);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x23D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D4: L_23D4: {
        // LDH (0xFFCB),A
        GBRT_COUNT_NATIVE(143);
        gb_timed_fast_write8(ctx, 0xFFCB, ctx->a, 12);
        ctx->pc = 0x23D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D6: L_23D6: {
        // RET
        GBRT_COUNT_NATIVE(143);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_23ad(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23b6(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23c3(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23cd(gb_context* ctx) { horizontal_clamp_region(ctx); }
void func_23d6(gb_context* ctx) { horizontal_clamp_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_place_region: bank 0x00, 80 instruction(s) in 1 routine(s):
//   attached_object_place        0x23D7-0x245E  reconstructed
// ---------------------------------------------------------------------------
void func_23d7(gb_context* ctx) { object_place_region(ctx); }
static void object_place_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x23D7: L_23D7: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x23D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23D9: L_23D9: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(144);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x23DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23DB: L_23DB: {
        // RET Z
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x23DC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23DC: L_23DC: {
        // LD A,(0xC495)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xC495, 16);
        ctx->pc = 0x23DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23DF: L_23DF: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x23E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E0: L_23E0: {
        // LD A,(0xC496)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xC496, 16);
        ctx->pc = 0x23E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E3: L_23E3: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x23E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E4: L_23E4: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(144);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x23E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E5: L_23E5: {
        // LD DE,0x6CB4
        GBRT_COUNT_NATIVE(144);
        ctx->de = 0x6CB4;
        ctx->pc = 0x23E8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E8: L_23E8: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(144);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x23E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23E9: L_23E9: {
        // LD A,0x11
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x11;
        ctx->pc = 0x23EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23EB: L_23EB: {
        // CALL 0x14D1
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_call(ctx, 0x14D1, 0x23EE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[153] && gb_rom_bank_of(ctx, 0x14D1) == 0x00) return func_14d1(ctx);
        return;
    }
    case 0x23EE: L_23EE: {
        // LD A,E
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->e;
        ctx->pc = 0x23EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23EF: L_23EF: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x23F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F1: L_23F1: {
        // LD C,A
        GBRT_COUNT_NATIVE(144);
        ctx->c = ctx->a;
        ctx->pc = 0x23F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F2: L_23F2: {
        // LD A,D
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->d;
        ctx->pc = 0x23F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F3: L_23F3: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x23F5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F5: L_23F5: {
        // LD B,A
        GBRT_COUNT_NATIVE(144);
        ctx->b = ctx->a;
        ctx->pc = 0x23F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F6: L_23F6: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x00;
        ctx->pc = 0x23F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23F8: L_23F8: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(144);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x23FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23FA: L_23FA: {
        // LD A,(0xC48F)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48F, 16);
        ctx->pc = 0x23FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23FD: L_23FD: {
        // AND A
        GBRT_COUNT_NATIVE(144);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x23FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x23FE: L_23FE: {
        // JR Z,8
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2408, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x2408) == 0x00) goto L_2408;
            return;
        }
        gbrt_timed_jump(ctx, 0x2400, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2400: L_2400: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(144);
        ctx->a = 0x01;
        ctx->pc = 0x2402;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2402: L_2402: {
        // LDH (0xFFB2),A
        GBRT_COUNT_NATIVE(144);
        gb_timed_fast_write8(ctx, 0xFFB2, ctx->a, 12);
        ctx->pc = 0x2404;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2404: L_2404: {
        // LD A,C
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->c;
        ctx->pc = 0x2405;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2405: L_2405: {
        // CPL
        GBRT_COUNT_NATIVE(144);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x2406;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2406: L_2406: {
        // INC A
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x2407;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2407: L_2407: {
        // LD C,A
        GBRT_COUNT_NATIVE(144);
        ctx->c = ctx->a;
        ctx->pc = 0x2408;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2408: L_2408: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->d = 0x00;
        ctx->pc = 0x240A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x240A: L_240A: {
        // BIT 7,B
        GBRT_COUNT_NATIVE(144);
        gb_bit(ctx, 7, ctx->b);
        ctx->pc = 0x240C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x240C: L_240C: {
        // JR Z,2
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2410, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x2410) == 0x00) goto L_2410;
            return;
        }
        gbrt_timed_jump(ctx, 0x240E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x240E: L_240E: {
        // LD D,0xFF
        GBRT_COUNT_NATIVE(144);
        ctx->d = 0xFF;
        ctx->pc = 0x2410;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2410: L_2410: {
        // LD E,0x00
        GBRT_COUNT_NATIVE(144);
        ctx->e = 0x00;
        ctx->pc = 0x2412;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2412: L_2412: {
        // BIT 7,C
        GBRT_COUNT_NATIVE(144);
        gb_bit(ctx, 7, ctx->c);
        ctx->pc = 0x2414;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2414: L_2414: {
        // JR Z,2
        GBRT_COUNT_NATIVE(144);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2418, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[144] && gb_rom_bank_of(ctx, 0x2418) == 0x00) goto L_2418;
            return;
        }
        gbrt_timed_jump(ctx, 0x2416, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2416: L_2416: {
        // LD E,0xFF
        GBRT_COUNT_NATIVE(144);
        ctx->e = 0xFF;
        ctx->pc = 0x2418;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2418: L_2418: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x241B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x241B: L_241B: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x241C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x241C: L_241C: {
        // LD A,(0xC0BB)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BB, 16);
        ctx->pc = 0x241F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x241F: L_241F: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x2420;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2420: L_2420: {
        // LD A,(0xDE78)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xDE78, 16);
        ctx->pc = 0x2423;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2423: L_2423: {
        // ADD A,L
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x2424;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2424: L_2424: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(144);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x2426;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2426: L_2426: {
        // LD A,H
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->h;
        ctx->pc = 0x2427;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2427: L_2427: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(144);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x2429;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2429: L_2429: {
        // LDH (0xFFAB),A
        GBRT_COUNT_NATIVE(144);
        gb_timed_fast_write8(ctx, 0xFFAB, ctx->a, 12);
        ctx->pc = 0x242B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x242B: L_242B: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x242E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x242E: L_242E: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x242F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x242F: L_242F: {
        // LD A,(0xC0B9)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B9, 16);
        ctx->pc = 0x2432;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2432: L_2432: {
        // LD H,A
        GBRT_COUNT_NATIVE(144);
        ctx->h = ctx->a;
        ctx->pc = 0x2433;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2433: L_2433: {
        // LD A,(0xDE79)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xDE79, 16);
        ctx->pc = 0x2436;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2436: L_2436: {
        // ADD A,L
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x2437;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2437: L_2437: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(144);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x2439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2439: L_2439: {
        // LD A,H
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->h;
        ctx->pc = 0x243A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x243A: L_243A: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(144);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x243C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x243C: L_243C: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(144);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x243E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x243E: L_243E: {
        // LDH A,(0xFFE1)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE1, 12);
        ctx->pc = 0x2440;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2440: L_2440: {
        // SWAP A
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x2442;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2442: L_2442: {
        // ADD A,0x42
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, 0x42);
        ctx->pc = 0x2444;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2444: L_2444: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x2445;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2445: L_2445: {
        // LD H,0xDD
        GBRT_COUNT_NATIVE(144);
        ctx->h = 0xDD;
        ctx->pc = 0x2447;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2447: L_2447: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x2449;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2449: L_2449: {
        // ADD A,B
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x244A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244A: L_244A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x244B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244B: L_244B: {
        // LDH A,(0xFFAB)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAB, 12);
        ctx->pc = 0x244D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244D: L_244D: {
        // ADC A,D
        GBRT_COUNT_NATIVE(144);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x244E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244E: L_244E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x244F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x244F: L_244F: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x2451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2451: L_2451: {
        // ADD A,C
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x2452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2452: L_2452: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2453;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2453: L_2453: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x2455;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2455: L_2455: {
        // ADC A,E
        GBRT_COUNT_NATIVE(144);
        gb_adc8(ctx, ctx->e);
        ctx->pc = 0x2456;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2456: L_2456: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x2457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2457: L_2457: {
        // LD A,L
        GBRT_COUNT_NATIVE(144);
        ctx->a = ctx->l;
        ctx->pc = 0x2458;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2458: L_2458: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(144);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x245A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245A: L_245A: {
        // LD L,A
        GBRT_COUNT_NATIVE(144);
        ctx->l = ctx->a;
        ctx->pc = 0x245B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245B: L_245B: {
        // LDH A,(0xFFB2)
        GBRT_COUNT_NATIVE(144);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB2, 12);
        ctx->pc = 0x245D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245D: L_245D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x245E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x245E: L_245E: {
        // RET
        GBRT_COUNT_NATIVE(144);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_2408(gb_context* ctx) { object_place_region(ctx); }
void func_2410(gb_context* ctx) { object_place_region(ctx); }
void func_2418(gb_context* ctx) { object_place_region(ctx); }

// ---------------------------------------------------------------------------
// Region actor_frame_call_region: bank 0x00, 10 instruction(s) in 1 routine(s):
//   actor_frame_update           0x27C5-0x27DA  exact
// ---------------------------------------------------------------------------
void func_27c5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x27C5: L_27C5: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(145);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x27C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27C7: L_27C7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(145);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x27C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27C8: L_27C8: {
        // CALL 0x19FA
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_call(ctx, 0x19FA, 0x27CB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x19FA) == 0x00) return func_19fa(ctx);
        return;
    }
    case 0x27CB: L_27CB: {
        // CALL 0x155C
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_call(ctx, 0x155C, 0x27CE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[3] && gb_rom_bank_of(ctx, 0x155C) == 0x00) return dorvex_stage_actor_frame(ctx);
        return;
    }
    case 0x27CE: L_27CE: {
        // CALL 0x178F
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_call(ctx, 0x178F, 0x27D1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[4] && gb_rom_bank_of(ctx, 0x178F) == 0x00) return func_178f(ctx);
        return;
    }
    case 0x27D1: L_27D1: {
        // CALL 0x1A0B
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_call(ctx, 0x1A0B, 0x27D4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A0B) == 0x00) return func_1a0b(ctx);
        return;
    }
    case 0x27D4: L_27D4: {
        // POP AF
        GBRT_COUNT_NATIVE(145);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x27D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27D5: L_27D5: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(145);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x27D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x27D7: L_27D7: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(145);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x27DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x27DA) != 0x00) return;
        [[fallthrough]];
    }
    case 0x27DA: L_27DA: {
        // RET
        GBRT_COUNT_NATIVE(145);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region actor_tile_uploader: bank 0x00, 994 instruction(s) in 5 routine(s):
//   dorvex_upload_actor_tiles_0_to_3 0x0EE0-0x0FEC  reconstructed
//   dorvex_upload_actor_tiles_4_to_7 0x0FED-0x10F9  reconstructed
//   dorvex_upload_actor_tiles_8_to_11 0x10FA-0x1206  reconstructed
//   dorvex_upload_actor_tiles_12_to_15 0x1207-0x1313  reconstructed
//   dorvex_upload_actor_tile_quarter 0x1314-0x1330  reconstructed
// ---------------------------------------------------------------------------
void dorvex_upload_actor_tiles_0_to_3(gb_context* ctx) { actor_tile_uploader(ctx); }
static void actor_tile_uploader(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0EE0: L_0EE0: {
        // LD A,(0xC48C)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48C, 16);
        ctx->pc = 0x0EE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EE3: L_0EE3: {
        // AND A
        GBRT_COUNT_NATIVE(146);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0EE4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EE4: L_0EE4: {
        // JR Z,5
        GBRT_COUNT_NATIVE(146);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0EEB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[146] && gb_rom_bank_of(ctx, 0x0EEB) == 0x00) goto L_0EEB;
            return;
        }
        gbrt_timed_jump(ctx, 0x0EE6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EE6: L_0EE6: {
        // LD BC,0x8110
        GBRT_COUNT_NATIVE(146);
        ctx->bc = 0x8110;
        ctx->pc = 0x0EE9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EE9: L_0EE9: {
        // JR 3
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_jump(ctx, 0x0EEE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[146] && gb_rom_bank_of(ctx, 0x0EEE) == 0x00) goto L_0EEE;
        return;
    }
    case 0x0EEB: L_0EEB: {
        // LD BC,0x8010
        GBRT_COUNT_NATIVE(146);
        ctx->bc = 0x8010;
        ctx->pc = 0x0EEE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EEE: L_0EEE: {
        // LD DE,0xDE42
        GBRT_COUNT_NATIVE(146);
        ctx->de = 0xDE42;
        ctx->pc = 0x0EF1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EF1: L_0EF1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0EF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EF2: L_0EF2: {
        // INC A
        GBRT_COUNT_NATIVE(146);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x0EF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EF3: L_0EF3: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0EF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EF4: L_0EF4: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(146);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x0EF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EF6: L_0EF6: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0EF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0EF9) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0EF9: L_0EF9: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0EFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EFA: L_0EFA: {
        // LD L,A
        GBRT_COUNT_NATIVE(146);
        ctx->l = ctx->a;
        ctx->pc = 0x0EFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EFB: L_0EFB: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0EFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EFC: L_0EFC: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0EFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EFD: L_0EFD: {
        // LD H,A
        GBRT_COUNT_NATIVE(146);
        ctx->h = ctx->a;
        ctx->pc = 0x0EFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EFE: L_0EFE: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0EFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EFF: L_0EFF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F00: L_0F00: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F01: L_0F01: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F02: L_0F02: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F03: L_0F03: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F04: L_0F04: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F05: L_0F05: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F06: L_0F06: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F07: L_0F07: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F08: L_0F08: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F09: L_0F09: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F0A: L_0F0A: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F0B: L_0F0B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F0C: L_0F0C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F0D: L_0F0D: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F0E: L_0F0E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F0F: L_0F0F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F10: L_0F10: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F11: L_0F11: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F12: L_0F12: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F13: L_0F13: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F14: L_0F14: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F15: L_0F15: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F16: L_0F16: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F17: L_0F17: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F18: L_0F18: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F19: L_0F19: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F1A: L_0F1A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F1B: L_0F1B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F1C: L_0F1C: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F1D: L_0F1D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F1E: L_0F1E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F1F: L_0F1F: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F20: L_0F20: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F21: L_0F21: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F22: L_0F22: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F23: L_0F23: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F24;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F24: L_0F24: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F25: L_0F25: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F26: L_0F26: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F27: L_0F27: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F28: L_0F28: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F29;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F29: L_0F29: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F2A: L_0F2A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F2B: L_0F2B: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F2C: L_0F2C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F2D: L_0F2D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F2E: L_0F2E: {
        // INC BC
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x0F2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F2F: L_0F2F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F30: L_0F30: {
        // INC A
        GBRT_COUNT_NATIVE(146);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x0F31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F31: L_0F31: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0F32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F32: L_0F32: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(146);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x0F34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F34: L_0F34: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0F37) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0F37: L_0F37: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F38: L_0F38: {
        // LD L,A
        GBRT_COUNT_NATIVE(146);
        ctx->l = ctx->a;
        ctx->pc = 0x0F39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F39: L_0F39: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0F3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F3A: L_0F3A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F3B: L_0F3B: {
        // LD H,A
        GBRT_COUNT_NATIVE(146);
        ctx->h = ctx->a;
        ctx->pc = 0x0F3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F3C: L_0F3C: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0F3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F3D: L_0F3D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F3E: L_0F3E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F3F: L_0F3F: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F40;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F40: L_0F40: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F41: L_0F41: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F42: L_0F42: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F43: L_0F43: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F44: L_0F44: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F45: L_0F45: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F46: L_0F46: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F47: L_0F47: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F48: L_0F48: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F49: L_0F49: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F4A: L_0F4A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F4B: L_0F4B: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F4C: L_0F4C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F4D: L_0F4D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F4E: L_0F4E: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F4F: L_0F4F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F50: L_0F50: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F51: L_0F51: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F52: L_0F52: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F53: L_0F53: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F54: L_0F54: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F55: L_0F55: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F56: L_0F56: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F57: L_0F57: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F58;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F58: L_0F58: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F59: L_0F59: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F5A: L_0F5A: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F5B: L_0F5B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F5C: L_0F5C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F5D: L_0F5D: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F5E: L_0F5E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F5F: L_0F5F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F60: L_0F60: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F61: L_0F61: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F62: L_0F62: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F63: L_0F63: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F64: L_0F64: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F65: L_0F65: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F66: L_0F66: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F67: L_0F67: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F68: L_0F68: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F69: L_0F69: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F6A: L_0F6A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F6B: L_0F6B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F6C: L_0F6C: {
        // INC BC
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x0F6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F6D: L_0F6D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F6E: L_0F6E: {
        // INC A
        GBRT_COUNT_NATIVE(146);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x0F6F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F6F: L_0F6F: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0F70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F70: L_0F70: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(146);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x0F72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F72: L_0F72: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0F75) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0F75: L_0F75: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F76: L_0F76: {
        // LD L,A
        GBRT_COUNT_NATIVE(146);
        ctx->l = ctx->a;
        ctx->pc = 0x0F77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F77: L_0F77: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0F78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F78: L_0F78: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F79: L_0F79: {
        // LD H,A
        GBRT_COUNT_NATIVE(146);
        ctx->h = ctx->a;
        ctx->pc = 0x0F7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F7A: L_0F7A: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0F7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F7B: L_0F7B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F7C: L_0F7C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F7D: L_0F7D: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F7E: L_0F7E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F7F: L_0F7F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F80: L_0F80: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F81: L_0F81: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F82;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F82: L_0F82: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F83: L_0F83: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F84: L_0F84: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F85: L_0F85: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F86: L_0F86: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F87: L_0F87: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F88: L_0F88: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F89: L_0F89: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F8A: L_0F8A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F8B: L_0F8B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F8C: L_0F8C: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F8D: L_0F8D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F8E: L_0F8E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F8F: L_0F8F: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F90: L_0F90: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F91: L_0F91: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F92: L_0F92: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F93: L_0F93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F94: L_0F94: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F95: L_0F95: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F96;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F96: L_0F96: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F97: L_0F97: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F98: L_0F98: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F99: L_0F99: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F9A: L_0F9A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F9B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F9B: L_0F9B: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F9C: L_0F9C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0F9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F9D: L_0F9D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0F9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F9E: L_0F9E: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0F9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0F9F: L_0F9F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA0: L_0FA0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA1: L_0FA1: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA2: L_0FA2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA3: L_0FA3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA4: L_0FA4: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FA5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA5: L_0FA5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA6: L_0FA6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA7: L_0FA7: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FA8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA8: L_0FA8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FA9: L_0FA9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FAA: L_0FAA: {
        // INC BC
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x0FAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FAB: L_0FAB: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FAC: L_0FAC: {
        // INC A
        GBRT_COUNT_NATIVE(146);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x0FAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FAD: L_0FAD: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0FAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FAE: L_0FAE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(146);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x0FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FB0: L_0FB0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0FB3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0FB3: L_0FB3: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FB4: L_0FB4: {
        // LD L,A
        GBRT_COUNT_NATIVE(146);
        ctx->l = ctx->a;
        ctx->pc = 0x0FB5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FB5: L_0FB5: {
        // INC E
        GBRT_COUNT_NATIVE(146);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0FB6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FB6: L_0FB6: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FB7: L_0FB7: {
        // LD H,A
        GBRT_COUNT_NATIVE(146);
        ctx->h = ctx->a;
        ctx->pc = 0x0FB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FB8: L_0FB8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FB9: L_0FB9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FBA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FBA: L_0FBA: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FBB: L_0FBB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FBC: L_0FBC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FBD: L_0FBD: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FBE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FBE: L_0FBE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FBF: L_0FBF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC0: L_0FC0: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FC1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC1: L_0FC1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC2: L_0FC2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC3: L_0FC3: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC4: L_0FC4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC5: L_0FC5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC6: L_0FC6: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC7: L_0FC7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC8: L_0FC8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FC9: L_0FC9: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FCA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FCA: L_0FCA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FCB: L_0FCB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FCC: L_0FCC: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FCD: L_0FCD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FCE: L_0FCE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FCF: L_0FCF: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD0: L_0FD0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD1: L_0FD1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD2: L_0FD2: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD3: L_0FD3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD4: L_0FD4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD5: L_0FD5: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FD6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD6: L_0FD6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD7: L_0FD7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD8: L_0FD8: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FD9: L_0FD9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FDA: L_0FDA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FDB: L_0FDB: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FDC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FDC: L_0FDC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FDD: L_0FDD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FDE: L_0FDE: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FDF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FDF: L_0FDF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE0: L_0FE0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE1: L_0FE1: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE2: L_0FE2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(146);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0FE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE3: L_0FE3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE4: L_0FE4: {
        // INC C
        GBRT_COUNT_NATIVE(146);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0FE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE5: L_0FE5: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE6: L_0FE6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE7: L_0FE7: {
        // POP AF
        GBRT_COUNT_NATIVE(146);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0FE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FE8: L_0FE8: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(146);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x0FEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FEA: L_0FEA: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(146);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FEC: L_0FEC: {
        // RET
        GBRT_COUNT_NATIVE(146);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0FED: L_0FED: {
        // LD A,(0xC48C)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48C, 16);
        ctx->pc = 0x0FF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FF0: L_0FF0: {
        // AND A
        GBRT_COUNT_NATIVE(147);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0FF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FF1: L_0FF1: {
        // JR Z,5
        GBRT_COUNT_NATIVE(147);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0FF8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[147] && gb_rom_bank_of(ctx, 0x0FF8) == 0x00) goto L_0FF8;
            return;
        }
        gbrt_timed_jump(ctx, 0x0FF3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FF3: L_0FF3: {
        // LD BC,0x8150
        GBRT_COUNT_NATIVE(147);
        ctx->bc = 0x8150;
        ctx->pc = 0x0FF6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FF6: L_0FF6: {
        // JR 3
        GBRT_COUNT_NATIVE(147);
        gbrt_timed_jump(ctx, 0x0FFB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[147] && gb_rom_bank_of(ctx, 0x0FFB) == 0x00) goto L_0FFB;
        return;
    }
    case 0x0FF8: L_0FF8: {
        // LD BC,0x8050
        GBRT_COUNT_NATIVE(147);
        ctx->bc = 0x8050;
        ctx->pc = 0x0FFB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FFB: L_0FFB: {
        // LD DE,0xDE4E
        GBRT_COUNT_NATIVE(147);
        ctx->de = 0xDE4E;
        ctx->pc = 0x0FFE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FFE: L_0FFE: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x0FFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0FFF: L_0FFF: {
        // INC A
        GBRT_COUNT_NATIVE(147);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x1000;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1000: L_1000: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1001;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1001: L_1001: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(147);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1003;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1003: L_1003: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1006;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1006) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1006: L_1006: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1007;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1007: L_1007: {
        // LD L,A
        GBRT_COUNT_NATIVE(147);
        ctx->l = ctx->a;
        ctx->pc = 0x1008;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1008: L_1008: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1009;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1009: L_1009: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x100A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x100A: L_100A: {
        // LD H,A
        GBRT_COUNT_NATIVE(147);
        ctx->h = ctx->a;
        ctx->pc = 0x100B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x100B: L_100B: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x100C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x100C: L_100C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x100D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x100D: L_100D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x100E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x100E: L_100E: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x100F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x100F: L_100F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1010;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1010: L_1010: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1011;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1011: L_1011: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1012;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1012: L_1012: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1013;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1013: L_1013: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1014;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1014: L_1014: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1015;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1015: L_1015: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1016;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1016: L_1016: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1017;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1017: L_1017: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1018;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1018: L_1018: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1019;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1019: L_1019: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x101A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x101A: L_101A: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x101B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x101B: L_101B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x101C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x101C: L_101C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x101D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x101D: L_101D: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x101E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x101E: L_101E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x101F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x101F: L_101F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1020;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1020: L_1020: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1021;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1021: L_1021: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1022;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1022: L_1022: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1023;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1023: L_1023: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1024;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1024: L_1024: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1025;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1025: L_1025: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1026;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1026: L_1026: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1027;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1027: L_1027: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1028;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1028: L_1028: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1029;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1029: L_1029: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x102A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x102A: L_102A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x102B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x102B: L_102B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x102C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x102C: L_102C: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x102D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x102D: L_102D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x102E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x102E: L_102E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x102F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x102F: L_102F: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1030;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1030: L_1030: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1031;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1031: L_1031: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1032;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1032: L_1032: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1033;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1033: L_1033: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1034: L_1034: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1035;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1035: L_1035: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1036;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1036: L_1036: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1037;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1037: L_1037: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1038;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1038: L_1038: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1039;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1039: L_1039: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x103A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x103A: L_103A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x103B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x103B: L_103B: {
        // INC BC
        GBRT_COUNT_NATIVE(147);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x103C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x103C: L_103C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x103D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x103D: L_103D: {
        // INC A
        GBRT_COUNT_NATIVE(147);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x103E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x103E: L_103E: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x103F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x103F: L_103F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(147);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1041;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1041: L_1041: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1044;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1044) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1044: L_1044: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1045;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1045: L_1045: {
        // LD L,A
        GBRT_COUNT_NATIVE(147);
        ctx->l = ctx->a;
        ctx->pc = 0x1046;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1046: L_1046: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1047;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1047: L_1047: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1048;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1048: L_1048: {
        // LD H,A
        GBRT_COUNT_NATIVE(147);
        ctx->h = ctx->a;
        ctx->pc = 0x1049;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1049: L_1049: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x104A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x104A: L_104A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x104B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x104B: L_104B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x104C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x104C: L_104C: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x104D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x104D: L_104D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x104E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x104E: L_104E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x104F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x104F: L_104F: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1050;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1050: L_1050: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1051;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1051: L_1051: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1052;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1052: L_1052: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1053;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1053: L_1053: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1054;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1054: L_1054: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1055;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1055: L_1055: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1056;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1056: L_1056: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1057;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1057: L_1057: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1058;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1058: L_1058: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1059;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1059: L_1059: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x105A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x105A: L_105A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x105B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x105B: L_105B: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x105C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x105C: L_105C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x105D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x105D: L_105D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x105E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x105E: L_105E: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x105F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x105F: L_105F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1060;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1060: L_1060: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1061;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1061: L_1061: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1062;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1062: L_1062: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1063;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1063: L_1063: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1064;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1064: L_1064: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1065;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1065: L_1065: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1066;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1066: L_1066: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1067;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1067: L_1067: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1068;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1068: L_1068: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1069;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1069: L_1069: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x106A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x106A: L_106A: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x106B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x106B: L_106B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x106C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x106C: L_106C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x106D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x106D: L_106D: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x106E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x106E: L_106E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x106F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x106F: L_106F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1070;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1070: L_1070: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1071;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1071: L_1071: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1072;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1072: L_1072: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1073;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1073: L_1073: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1074;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1074: L_1074: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1075;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1075: L_1075: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1076;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1076: L_1076: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1077;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1077: L_1077: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1078;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1078: L_1078: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1079;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1079: L_1079: {
        // INC BC
        GBRT_COUNT_NATIVE(147);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x107A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x107A: L_107A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x107B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x107B: L_107B: {
        // INC A
        GBRT_COUNT_NATIVE(147);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x107C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x107C: L_107C: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x107D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x107D: L_107D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(147);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x107F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x107F: L_107F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1082;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1082) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1082: L_1082: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1083;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1083: L_1083: {
        // LD L,A
        GBRT_COUNT_NATIVE(147);
        ctx->l = ctx->a;
        ctx->pc = 0x1084;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1084: L_1084: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1085;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1085: L_1085: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1086;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1086: L_1086: {
        // LD H,A
        GBRT_COUNT_NATIVE(147);
        ctx->h = ctx->a;
        ctx->pc = 0x1087;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1087: L_1087: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1088;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1088: L_1088: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1089;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1089: L_1089: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x108A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x108A: L_108A: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x108B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x108B: L_108B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x108C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x108C: L_108C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x108D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x108D: L_108D: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x108E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x108E: L_108E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x108F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x108F: L_108F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1090;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1090: L_1090: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1091;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1091: L_1091: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1092;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1092: L_1092: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1093;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1093: L_1093: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1094;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1094: L_1094: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1095;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1095: L_1095: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1096;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1096: L_1096: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1097;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1097: L_1097: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1098;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1098: L_1098: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1099;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1099: L_1099: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x109A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x109A: L_109A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x109B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x109B: L_109B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x109C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x109C: L_109C: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x109D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x109D: L_109D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x109E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x109E: L_109E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x109F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x109F: L_109F: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A0: L_10A0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A1: L_10A1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A2: L_10A2: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A3: L_10A3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A4: L_10A4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A5: L_10A5: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A6: L_10A6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A7: L_10A7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A8: L_10A8: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10A9: L_10A9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10AA: L_10AA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10AB: L_10AB: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10AC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10AC: L_10AC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10AD: L_10AD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10AE: L_10AE: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10AF: L_10AF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B0: L_10B0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B1: L_10B1: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10B2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B2: L_10B2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B3: L_10B3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B4: L_10B4: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B5: L_10B5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B6: L_10B6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B7: L_10B7: {
        // INC BC
        GBRT_COUNT_NATIVE(147);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x10B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B8: L_10B8: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x10B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10B9: L_10B9: {
        // INC A
        GBRT_COUNT_NATIVE(147);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x10BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10BA: L_10BA: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x10BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10BB: L_10BB: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(147);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x10BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10BD: L_10BD: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x10C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x10C0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x10C0: L_10C0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x10C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C1: L_10C1: {
        // LD L,A
        GBRT_COUNT_NATIVE(147);
        ctx->l = ctx->a;
        ctx->pc = 0x10C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C2: L_10C2: {
        // INC E
        GBRT_COUNT_NATIVE(147);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x10C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C3: L_10C3: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x10C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C4: L_10C4: {
        // LD H,A
        GBRT_COUNT_NATIVE(147);
        ctx->h = ctx->a;
        ctx->pc = 0x10C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C5: L_10C5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C6: L_10C6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C7: L_10C7: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C8: L_10C8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10C9: L_10C9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10CA: L_10CA: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10CB: L_10CB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10CC: L_10CC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10CD: L_10CD: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10CE: L_10CE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10CF: L_10CF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D0: L_10D0: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D1: L_10D1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D2: L_10D2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D3: L_10D3: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D4: L_10D4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D5: L_10D5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D6: L_10D6: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D7: L_10D7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D8: L_10D8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10D9: L_10D9: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10DA: L_10DA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10DB: L_10DB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10DC: L_10DC: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10DD: L_10DD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10DE: L_10DE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10DF: L_10DF: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E0: L_10E0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E1: L_10E1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E2: L_10E2: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E3: L_10E3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E4: L_10E4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E5: L_10E5: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E6: L_10E6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E7: L_10E7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E8: L_10E8: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10E9: L_10E9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10EA: L_10EA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10EB: L_10EB: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10EC: L_10EC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10ED: L_10ED: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10EE: L_10EE: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10EF: L_10EF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(147);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x10F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F0: L_10F0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F1: L_10F1: {
        // INC C
        GBRT_COUNT_NATIVE(147);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x10F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F2: L_10F2: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x10F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F3: L_10F3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x10F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F4: L_10F4: {
        // POP AF
        GBRT_COUNT_NATIVE(147);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x10F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F5: L_10F5: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(147);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x10F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F7: L_10F7: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(147);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x10F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10F9: L_10F9: {
        // RET
        GBRT_COUNT_NATIVE(147);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x10FA: L_10FA: {
        // LD A,(0xC48C)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48C, 16);
        ctx->pc = 0x10FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10FD: L_10FD: {
        // AND A
        GBRT_COUNT_NATIVE(148);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x10FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x10FE: L_10FE: {
        // JR Z,5
        GBRT_COUNT_NATIVE(148);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1105, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[148] && gb_rom_bank_of(ctx, 0x1105) == 0x00) goto L_1105;
            return;
        }
        gbrt_timed_jump(ctx, 0x1100, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1100: L_1100: {
        // LD BC,0x8190
        GBRT_COUNT_NATIVE(148);
        ctx->bc = 0x8190;
        ctx->pc = 0x1103;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1103: L_1103: {
        // JR 3
        GBRT_COUNT_NATIVE(148);
        gbrt_timed_jump(ctx, 0x1108, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[148] && gb_rom_bank_of(ctx, 0x1108) == 0x00) goto L_1108;
        return;
    }
    case 0x1105: L_1105: {
        // LD BC,0x8090
        GBRT_COUNT_NATIVE(148);
        ctx->bc = 0x8090;
        ctx->pc = 0x1108;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1108: L_1108: {
        // LD DE,0xDE5A
        GBRT_COUNT_NATIVE(148);
        ctx->de = 0xDE5A;
        ctx->pc = 0x110B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x110B: L_110B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x110C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x110C: L_110C: {
        // INC A
        GBRT_COUNT_NATIVE(148);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x110D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x110D: L_110D: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x110E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x110E: L_110E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(148);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1110;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1110: L_1110: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1113;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1113) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1113: L_1113: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1114;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1114: L_1114: {
        // LD L,A
        GBRT_COUNT_NATIVE(148);
        ctx->l = ctx->a;
        ctx->pc = 0x1115;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1115: L_1115: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1116;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1116: L_1116: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1117;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1117: L_1117: {
        // LD H,A
        GBRT_COUNT_NATIVE(148);
        ctx->h = ctx->a;
        ctx->pc = 0x1118;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1118: L_1118: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1119;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1119: L_1119: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x111A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x111A: L_111A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x111B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x111B: L_111B: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x111C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x111C: L_111C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x111D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x111D: L_111D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x111E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x111E: L_111E: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x111F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x111F: L_111F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1120;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1120: L_1120: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1121;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1121: L_1121: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1122;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1122: L_1122: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1123;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1123: L_1123: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1124;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1124: L_1124: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1125;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1125: L_1125: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1126;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1126: L_1126: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1127;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1127: L_1127: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1128;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1128: L_1128: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1129;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1129: L_1129: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x112A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x112A: L_112A: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x112B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x112B: L_112B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x112C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x112C: L_112C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x112D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x112D: L_112D: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x112E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x112E: L_112E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x112F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x112F: L_112F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1130;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1130: L_1130: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1131;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1131: L_1131: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1132;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1132: L_1132: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1133;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1133: L_1133: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1134;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1134: L_1134: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1135;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1135: L_1135: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1136;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1136: L_1136: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1137;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1137: L_1137: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1138;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1138: L_1138: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1139;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1139: L_1139: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x113A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x113A: L_113A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x113B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x113B: L_113B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x113C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x113C: L_113C: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x113D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x113D: L_113D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x113E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x113E: L_113E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x113F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x113F: L_113F: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1140;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1140: L_1140: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1141;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1141: L_1141: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1142;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1142: L_1142: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1143;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1143: L_1143: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1144;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1144: L_1144: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1145;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1145: L_1145: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1146;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1146: L_1146: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1147;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1147: L_1147: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1148;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1148: L_1148: {
        // INC BC
        GBRT_COUNT_NATIVE(148);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1149;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1149: L_1149: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x114A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x114A: L_114A: {
        // INC A
        GBRT_COUNT_NATIVE(148);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x114B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x114B: L_114B: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x114C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x114C: L_114C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(148);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x114E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x114E: L_114E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1151;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1151) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1151: L_1151: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1152;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1152: L_1152: {
        // LD L,A
        GBRT_COUNT_NATIVE(148);
        ctx->l = ctx->a;
        ctx->pc = 0x1153;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1153: L_1153: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1154;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1154: L_1154: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1155;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1155: L_1155: {
        // LD H,A
        GBRT_COUNT_NATIVE(148);
        ctx->h = ctx->a;
        ctx->pc = 0x1156;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1156: L_1156: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1157;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1157: L_1157: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1158;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1158: L_1158: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1159: L_1159: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x115A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x115A: L_115A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x115B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x115B: L_115B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x115C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x115C: L_115C: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x115D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x115D: L_115D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x115E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x115E: L_115E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x115F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x115F: L_115F: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1160;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1160: L_1160: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1161;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1161: L_1161: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1162;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1162: L_1162: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1163;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1163: L_1163: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1164;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1164: L_1164: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1165;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1165: L_1165: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1166;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1166: L_1166: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1167;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1167: L_1167: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1168: L_1168: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1169;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1169: L_1169: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x116A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x116A: L_116A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x116B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x116B: L_116B: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x116C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x116C: L_116C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x116D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x116D: L_116D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x116E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x116E: L_116E: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x116F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x116F: L_116F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1170;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1170: L_1170: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1171;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1171: L_1171: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1172;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1172: L_1172: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1173;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1173: L_1173: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1174;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1174: L_1174: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1175;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1175: L_1175: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1176;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1176: L_1176: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1177: L_1177: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1178;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1178: L_1178: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1179;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1179: L_1179: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x117A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x117A: L_117A: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x117B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x117B: L_117B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x117C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x117C: L_117C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x117D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x117D: L_117D: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x117E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x117E: L_117E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x117F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x117F: L_117F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1180;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1180: L_1180: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1181;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1181: L_1181: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1182;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1182: L_1182: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1183;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1183: L_1183: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1184;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1184: L_1184: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1185;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1185: L_1185: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1186;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1186: L_1186: {
        // INC BC
        GBRT_COUNT_NATIVE(148);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1187;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1187: L_1187: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1188;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1188: L_1188: {
        // INC A
        GBRT_COUNT_NATIVE(148);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x1189;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1189: L_1189: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x118A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x118A: L_118A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(148);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x118C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x118C: L_118C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x118F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x118F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x118F: L_118F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1190;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1190: L_1190: {
        // LD L,A
        GBRT_COUNT_NATIVE(148);
        ctx->l = ctx->a;
        ctx->pc = 0x1191;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1191: L_1191: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1192;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1192: L_1192: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1193;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1193: L_1193: {
        // LD H,A
        GBRT_COUNT_NATIVE(148);
        ctx->h = ctx->a;
        ctx->pc = 0x1194;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1194: L_1194: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1195;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1195: L_1195: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1196;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1196: L_1196: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1197;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1197: L_1197: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1198;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1198: L_1198: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1199;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1199: L_1199: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x119A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x119A: L_119A: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x119B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x119B: L_119B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x119C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x119C: L_119C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x119D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x119D: L_119D: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x119E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x119E: L_119E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x119F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x119F: L_119F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A0: L_11A0: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A1: L_11A1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A2: L_11A2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A3: L_11A3: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A4: L_11A4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A5: L_11A5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A6: L_11A6: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A7: L_11A7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A8: L_11A8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11A9: L_11A9: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11AA: L_11AA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11AB: L_11AB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11AC: L_11AC: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11AD: L_11AD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11AE: L_11AE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11AF: L_11AF: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B0: L_11B0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11B1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B1: L_11B1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B2: L_11B2: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B3: L_11B3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B4: L_11B4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B5: L_11B5: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B6: L_11B6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B7: L_11B7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B8: L_11B8: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11B9: L_11B9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11BA: L_11BA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11BB: L_11BB: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11BC: L_11BC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11BD: L_11BD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11BE: L_11BE: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11BF: L_11BF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C0: L_11C0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C1: L_11C1: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C2: L_11C2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C3: L_11C3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C4: L_11C4: {
        // INC BC
        GBRT_COUNT_NATIVE(148);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x11C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C5: L_11C5: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x11C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C6: L_11C6: {
        // INC A
        GBRT_COUNT_NATIVE(148);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x11C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C7: L_11C7: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x11C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11C8: L_11C8: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(148);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x11CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11CA: L_11CA: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x11CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x11CD) != 0x00) return;
        [[fallthrough]];
    }
    case 0x11CD: L_11CD: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x11CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11CE: L_11CE: {
        // LD L,A
        GBRT_COUNT_NATIVE(148);
        ctx->l = ctx->a;
        ctx->pc = 0x11CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11CF: L_11CF: {
        // INC E
        GBRT_COUNT_NATIVE(148);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x11D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D0: L_11D0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x11D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D1: L_11D1: {
        // LD H,A
        GBRT_COUNT_NATIVE(148);
        ctx->h = ctx->a;
        ctx->pc = 0x11D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D2: L_11D2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D3: L_11D3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D4: L_11D4: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D5: L_11D5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D6: L_11D6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D7: L_11D7: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D8: L_11D8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11D9: L_11D9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11DA: L_11DA: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11DB: L_11DB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11DC: L_11DC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11DD: L_11DD: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11DE: L_11DE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11DF: L_11DF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E0: L_11E0: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E1: L_11E1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E2: L_11E2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E3: L_11E3: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E4: L_11E4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E5: L_11E5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E6: L_11E6: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E7: L_11E7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E8: L_11E8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11E9: L_11E9: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11EA: L_11EA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11EB: L_11EB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11EC: L_11EC: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11ED: L_11ED: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11EE: L_11EE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11EF: L_11EF: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F0: L_11F0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F1: L_11F1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F2: L_11F2: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F3: L_11F3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F4: L_11F4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F5: L_11F5: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F6: L_11F6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F7: L_11F7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F8: L_11F8: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11F9: L_11F9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11FA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11FA: L_11FA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11FB: L_11FB: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11FC: L_11FC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(148);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x11FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11FD: L_11FD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x11FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11FE: L_11FE: {
        // INC C
        GBRT_COUNT_NATIVE(148);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x11FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x11FF: L_11FF: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1200;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1200: L_1200: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1201;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1201: L_1201: {
        // POP AF
        GBRT_COUNT_NATIVE(148);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1202;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1202: L_1202: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(148);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x1204;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1204: L_1204: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(148);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1206;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1206: L_1206: {
        // RET
        GBRT_COUNT_NATIVE(148);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1207: L_1207: {
        // LD A,(0xC48C)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gb_timed_fast_read8(ctx, 0xC48C, 16);
        ctx->pc = 0x120A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x120A: L_120A: {
        // AND A
        GBRT_COUNT_NATIVE(149);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x120B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x120B: L_120B: {
        // JR Z,5
        GBRT_COUNT_NATIVE(149);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1212, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[149] && gb_rom_bank_of(ctx, 0x1212) == 0x00) goto L_1212;
            return;
        }
        gbrt_timed_jump(ctx, 0x120D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x120D: L_120D: {
        // LD BC,0x81D0
        GBRT_COUNT_NATIVE(149);
        ctx->bc = 0x81D0;
        ctx->pc = 0x1210;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1210: L_1210: {
        // JR 3
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_jump(ctx, 0x1215, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[149] && gb_rom_bank_of(ctx, 0x1215) == 0x00) goto L_1215;
        return;
    }
    case 0x1212: L_1212: {
        // LD BC,0x80D0
        GBRT_COUNT_NATIVE(149);
        ctx->bc = 0x80D0;
        ctx->pc = 0x1215;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1215: L_1215: {
        // LD DE,0xDE66
        GBRT_COUNT_NATIVE(149);
        ctx->de = 0xDE66;
        ctx->pc = 0x1218;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1218: L_1218: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1219;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1219: L_1219: {
        // INC A
        GBRT_COUNT_NATIVE(149);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x121A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x121A: L_121A: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x121B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x121B: L_121B: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(149);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x121D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x121D: L_121D: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1220;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1220) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1220: L_1220: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1221;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1221: L_1221: {
        // LD L,A
        GBRT_COUNT_NATIVE(149);
        ctx->l = ctx->a;
        ctx->pc = 0x1222;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1222: L_1222: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1223;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1223: L_1223: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1224;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1224: L_1224: {
        // LD H,A
        GBRT_COUNT_NATIVE(149);
        ctx->h = ctx->a;
        ctx->pc = 0x1225;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1225: L_1225: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1226;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1226: L_1226: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1227;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1227: L_1227: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1228;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1228: L_1228: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1229;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1229: L_1229: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x122A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x122A: L_122A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x122B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x122B: L_122B: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x122C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x122C: L_122C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x122D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x122D: L_122D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x122E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x122E: L_122E: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x122F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x122F: L_122F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1230;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1230: L_1230: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1231;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1231: L_1231: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1232;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1232: L_1232: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1233;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1233: L_1233: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1234;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1234: L_1234: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1235;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1235: L_1235: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1236;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1236: L_1236: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1237;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1237: L_1237: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1238;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1238: L_1238: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1239;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1239: L_1239: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x123A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x123A: L_123A: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x123B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x123B: L_123B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x123C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x123C: L_123C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x123D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x123D: L_123D: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x123E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x123E: L_123E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x123F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x123F: L_123F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1240;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1240: L_1240: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1241;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1241: L_1241: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1242;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1242: L_1242: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1243;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1243: L_1243: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1244;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1244: L_1244: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1245;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1245: L_1245: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1246;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1246: L_1246: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1247;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1247: L_1247: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1248;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1248: L_1248: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1249;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1249: L_1249: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x124A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x124A: L_124A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x124B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x124B: L_124B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x124C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x124C: L_124C: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x124D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x124D: L_124D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x124E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x124E: L_124E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x124F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x124F: L_124F: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1250;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1250: L_1250: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1251;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1251: L_1251: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1252: L_1252: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1253;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1253: L_1253: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1254;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1254: L_1254: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1255;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1255: L_1255: {
        // INC BC
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1256;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1256: L_1256: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1257;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1257: L_1257: {
        // INC A
        GBRT_COUNT_NATIVE(149);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x1258;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1258: L_1258: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1259;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1259: L_1259: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(149);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x125B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x125B: L_125B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x125E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x125E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x125E: L_125E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x125F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x125F: L_125F: {
        // LD L,A
        GBRT_COUNT_NATIVE(149);
        ctx->l = ctx->a;
        ctx->pc = 0x1260;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1260: L_1260: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1261;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1261: L_1261: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1262;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1262: L_1262: {
        // LD H,A
        GBRT_COUNT_NATIVE(149);
        ctx->h = ctx->a;
        ctx->pc = 0x1263;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1263: L_1263: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1264;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1264: L_1264: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1265: L_1265: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1266;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1266: L_1266: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1267;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1267: L_1267: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1268: L_1268: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1269;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1269: L_1269: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x126A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x126A: L_126A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x126B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x126B: L_126B: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x126C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x126C: L_126C: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x126D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x126D: L_126D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x126E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x126E: L_126E: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x126F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x126F: L_126F: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1270;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1270: L_1270: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1271: L_1271: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1272;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1272: L_1272: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1273;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1273: L_1273: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1274;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1274: L_1274: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1275;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1275: L_1275: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1276;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1276: L_1276: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1277;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1277: L_1277: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1278;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1278: L_1278: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1279;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1279: L_1279: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x127A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x127A: L_127A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x127B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x127B: L_127B: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x127C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x127C: L_127C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x127D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x127D: L_127D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x127E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x127E: L_127E: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x127F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x127F: L_127F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1280;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1280: L_1280: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1281;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1281: L_1281: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1282;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1282: L_1282: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1283;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1283: L_1283: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1284;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1284: L_1284: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1285;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1285: L_1285: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1286;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1286: L_1286: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1287;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1287: L_1287: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1288;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1288: L_1288: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1289;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1289: L_1289: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x128A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x128A: L_128A: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x128B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x128B: L_128B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x128C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x128C: L_128C: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x128D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x128D: L_128D: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x128E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x128E: L_128E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x128F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x128F: L_128F: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1290;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1290: L_1290: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1291;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1291: L_1291: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1292;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1292: L_1292: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1293;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1293: L_1293: {
        // INC BC
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1294;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1294: L_1294: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1295;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1295: L_1295: {
        // INC A
        GBRT_COUNT_NATIVE(149);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x1296;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1296: L_1296: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1297;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1297: L_1297: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(149);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1299;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1299: L_1299: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x129C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x129C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x129C: L_129C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x129D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x129D: L_129D: {
        // LD L,A
        GBRT_COUNT_NATIVE(149);
        ctx->l = ctx->a;
        ctx->pc = 0x129E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x129E: L_129E: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x129F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x129F: L_129F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x12A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A0: L_12A0: {
        // LD H,A
        GBRT_COUNT_NATIVE(149);
        ctx->h = ctx->a;
        ctx->pc = 0x12A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A1: L_12A1: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x12A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A2: L_12A2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A3: L_12A3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A4: L_12A4: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A5: L_12A5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A6: L_12A6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12A7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A7: L_12A7: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12A8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A8: L_12A8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12A9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12A9: L_12A9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12AA: L_12AA: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12AB: L_12AB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12AC: L_12AC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12AD: L_12AD: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12AE: L_12AE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12AF: L_12AF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B0: L_12B0: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B1: L_12B1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B2: L_12B2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B3: L_12B3: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B4: L_12B4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B5: L_12B5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B6: L_12B6: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B7: L_12B7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B8: L_12B8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12B9: L_12B9: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12BA: L_12BA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12BB: L_12BB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12BC: L_12BC: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12BD: L_12BD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12BE: L_12BE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12BF: L_12BF: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C0: L_12C0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C1: L_12C1: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C2: L_12C2: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C3: L_12C3: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C4: L_12C4: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C5: L_12C5: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C6: L_12C6: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C7: L_12C7: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C8: L_12C8: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12C9: L_12C9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12CA: L_12CA: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12CB: L_12CB: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12CC: L_12CC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12CD: L_12CD: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12CE: L_12CE: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12CF: L_12CF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12D0: L_12D0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12D1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12D1: L_12D1: {
        // INC BC
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x12D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12D2: L_12D2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x12D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12D3: L_12D3: {
        // INC A
        GBRT_COUNT_NATIVE(149);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x12D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12D4: L_12D4: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x12D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12D5: L_12D5: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(149);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x12D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12D7: L_12D7: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x12DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x12DA) != 0x00) return;
        [[fallthrough]];
    }
    case 0x12DA: L_12DA: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x12DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12DB: L_12DB: {
        // LD L,A
        GBRT_COUNT_NATIVE(149);
        ctx->l = ctx->a;
        ctx->pc = 0x12DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12DC: L_12DC: {
        // INC E
        GBRT_COUNT_NATIVE(149);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x12DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12DD: L_12DD: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x12DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12DE: L_12DE: {
        // LD H,A
        GBRT_COUNT_NATIVE(149);
        ctx->h = ctx->a;
        ctx->pc = 0x12DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12DF: L_12DF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E0: L_12E0: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E1: L_12E1: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E2: L_12E2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E3: L_12E3: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E4: L_12E4: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12E5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E5: L_12E5: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E6: L_12E6: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E7: L_12E7: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E8: L_12E8: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12E9: L_12E9: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12EA: L_12EA: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12EB: L_12EB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12EC: L_12EC: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12ED: L_12ED: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12EE: L_12EE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12EF: L_12EF: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F0: L_12F0: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F1: L_12F1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F2: L_12F2: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F3: L_12F3: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F4: L_12F4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F5: L_12F5: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F6: L_12F6: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12F7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F7: L_12F7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F8: L_12F8: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12F9: L_12F9: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12FA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12FA: L_12FA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12FB: L_12FB: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12FC: L_12FC: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x12FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12FD: L_12FD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x12FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12FE: L_12FE: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x12FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x12FF: L_12FF: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1300;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1300: L_1300: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1301;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1301: L_1301: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1302;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1302: L_1302: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1303;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1303: L_1303: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1304;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1304: L_1304: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1305;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1305: L_1305: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1306;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1306: L_1306: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1307;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1307: L_1307: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1308;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1308: L_1308: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x1309;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1309: L_1309: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(149);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x130A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x130A: L_130A: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x130B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x130B: L_130B: {
        // INC C
        GBRT_COUNT_NATIVE(149);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x130C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x130C: L_130C: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x130D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x130D: L_130D: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x130E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x130E: L_130E: {
        // POP AF
        GBRT_COUNT_NATIVE(149);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x130F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x130F: L_130F: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(149);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x1311;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1311: L_1311: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(149);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1313;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1313: L_1313: {
        // RET
        GBRT_COUNT_NATIVE(149);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1314: L_1314: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(150);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x1316;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1316: L_1316: {
        // PUSH AF
        GBRT_COUNT_NATIVE(150);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1317;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1317: L_1317: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(150);
        ctx->a = 0x01;
        ctx->pc = 0x1319;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1319: L_1319: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(150);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x131B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x131B: L_131B: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(150);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x131D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x131D: L_131D: {
        // LD A,(0xDF72)
        GBRT_COUNT_NATIVE(150);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF72, 16);
        ctx->pc = 0x1320;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1320: L_1320: {
        // RES 7,A
        GBRT_COUNT_NATIVE(150);
        ctx->a &= static_cast<u8>(~0x80);
        ctx->pc = 0x1322;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1322: L_1322: {
        // AND A
        GBRT_COUNT_NATIVE(150);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x1323;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1323: L_1323: {
        // JP Z,0x1207
        GBRT_COUNT_NATIVE(150);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1207, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[149] && gb_rom_bank_of(ctx, 0x1207) == 0x00) goto L_1207;
            return;
        }
        gbrt_timed_jump(ctx, 0x1326, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1326: L_1326: {
        // DEC A
        GBRT_COUNT_NATIVE(150);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x1327;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1327: L_1327: {
        // JP Z,0x0EE0
        GBRT_COUNT_NATIVE(150);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0EE0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[146] && gb_rom_bank_of(ctx, 0x0EE0) == 0x00) goto L_0EE0;
            return;
        }
        gbrt_timed_jump(ctx, 0x132A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x132A: L_132A: {
        // DEC A
        GBRT_COUNT_NATIVE(150);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x132B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x132B: L_132B: {
        // JP Z,0x0FED
        GBRT_COUNT_NATIVE(150);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0FED, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[147] && gb_rom_bank_of(ctx, 0x0FED) == 0x00) goto L_0FED;
            return;
        }
        gbrt_timed_jump(ctx, 0x132E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x132E: L_132E: {
        // JP 0x10FA
        GBRT_COUNT_NATIVE(150);
        gbrt_timed_jump(ctx, 0x10FA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[148] && gb_rom_bank_of(ctx, 0x10FA) == 0x00) goto L_10FA;
        return;
    }
    }
}
void func_0eeb(gb_context* ctx) { actor_tile_uploader(ctx); }
void func_0eee(gb_context* ctx) { actor_tile_uploader(ctx); }
void dorvex_upload_actor_tiles_4_to_7(gb_context* ctx) { actor_tile_uploader(ctx); }
void func_0ff8(gb_context* ctx) { actor_tile_uploader(ctx); }
void func_0ffb(gb_context* ctx) { actor_tile_uploader(ctx); }
void dorvex_upload_actor_tiles_8_to_11(gb_context* ctx) { actor_tile_uploader(ctx); }
void func_1105(gb_context* ctx) { actor_tile_uploader(ctx); }
void func_1108(gb_context* ctx) { actor_tile_uploader(ctx); }
void dorvex_upload_actor_tiles_12_to_15(gb_context* ctx) { actor_tile_uploader(ctx); }
void func_1212(gb_context* ctx) { actor_tile_uploader(ctx); }
void func_1215(gb_context* ctx) { actor_tile_uploader(ctx); }
void dorvex_upload_actor_tile_quarter(gb_context* ctx) { actor_tile_uploader(ctx); }

// ---------------------------------------------------------------------------
// Region shift_de_region: bank 0x00, 11 instruction(s) in 1 routine(s):
//   shift_de_right4              0x14B3-0x14C1  exact
// ---------------------------------------------------------------------------
void func_14b3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x14B3: L_14B3: {
        // LD A,E
        GBRT_COUNT_NATIVE(151);
        ctx->a = ctx->e;
        ctx->pc = 0x14B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B4: L_14B4: {
        // SRL D
        GBRT_COUNT_NATIVE(151);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B6: L_14B6: {
        // RRA
        GBRT_COUNT_NATIVE(151);
        gb_rra(ctx);
        ctx->pc = 0x14B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B7: L_14B7: {
        // SRL D
        GBRT_COUNT_NATIVE(151);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B9: L_14B9: {
        // RRA
        GBRT_COUNT_NATIVE(151);
        gb_rra(ctx);
        ctx->pc = 0x14BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BA: L_14BA: {
        // SRL D
        GBRT_COUNT_NATIVE(151);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BC: L_14BC: {
        // RRA
        GBRT_COUNT_NATIVE(151);
        gb_rra(ctx);
        ctx->pc = 0x14BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BD: L_14BD: {
        // SRL D
        GBRT_COUNT_NATIVE(151);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BF: L_14BF: {
        // RRA
        GBRT_COUNT_NATIVE(151);
        gb_rra(ctx);
        ctx->pc = 0x14C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C0: L_14C0: {
        // LD E,A
        GBRT_COUNT_NATIVE(151);
        ctx->e = ctx->a;
        ctx->pc = 0x14C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C1: L_14C1: {
        // RET
        GBRT_COUNT_NATIVE(151);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region shift_hl_region: bank 0x00, 11 instruction(s) in 1 routine(s):
//   shift_hl_right4              0x14C2-0x14D0  exact
// ---------------------------------------------------------------------------
void func_14c2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x14C2: L_14C2: {
        // LD A,L
        GBRT_COUNT_NATIVE(152);
        ctx->a = ctx->l;
        ctx->pc = 0x14C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C3: L_14C3: {
        // SRL H
        GBRT_COUNT_NATIVE(152);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C5: L_14C5: {
        // RRA
        GBRT_COUNT_NATIVE(152);
        gb_rra(ctx);
        ctx->pc = 0x14C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C6: L_14C6: {
        // SRL H
        GBRT_COUNT_NATIVE(152);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C8: L_14C8: {
        // RRA
        GBRT_COUNT_NATIVE(152);
        gb_rra(ctx);
        ctx->pc = 0x14C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C9: L_14C9: {
        // SRL H
        GBRT_COUNT_NATIVE(152);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CB: L_14CB: {
        // RRA
        GBRT_COUNT_NATIVE(152);
        gb_rra(ctx);
        ctx->pc = 0x14CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CC: L_14CC: {
        // SRL H
        GBRT_COUNT_NATIVE(152);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CE: L_14CE: {
        // RRA
        GBRT_COUNT_NATIVE(152);
        gb_rra(ctx);
        ctx->pc = 0x14CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CF: L_14CF: {
        // LD L,A
        GBRT_COUNT_NATIVE(152);
        ctx->l = ctx->a;
        ctx->pc = 0x14D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D0: L_14D0: {
        // RET
        GBRT_COUNT_NATIVE(152);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region vblank_wait_region: bank 0x00, 36 instruction(s) in 4 routine(s):
//   banked_word_read             0x14D1-0x14E6  exact
//   decimal_split                0x1506-0x1515  exact
//   random_byte                  0x1497-0x14A0  exact
//   frame_wait                   0x14A1-0x14A9  exact
// ---------------------------------------------------------------------------
void func_1497(gb_context* ctx) { vblank_wait_region(ctx); }
static void vblank_wait_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1497: L_1497: {
        // PUSH HL
        GBRT_COUNT_NATIVE(155);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1498;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1498: L_1498: {
        // RST 08H
        GBRT_COUNT_NATIVE(155);
        gbrt_timed_rst(ctx, 0x0008, 0x1499);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x149C: L_149C: {
        // LD A,(0xC2E6)
        GBRT_COUNT_NATIVE(155);
        ctx->a = gb_timed_fast_read8(ctx, 0xC2E6, 16);
        ctx->pc = 0x149F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x149F: L_149F: {
        // POP HL
        GBRT_COUNT_NATIVE(155);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x14A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A0: L_14A0: {
        // RET
        GBRT_COUNT_NATIVE(155);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x14A1: L_14A1: {
        // XOR A
        GBRT_COUNT_NATIVE(156);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x14A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A2: L_14A2: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(156);
        gb_timed_fast_write8(ctx, 0xFF8C, ctx->a, 12);
        ctx->pc = 0x14A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A4: L_14A4: {
        // LDH A,(0xFF8C)
        GBRT_COUNT_NATIVE(156);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8C, 12);
        ctx->pc = 0x14A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A6: L_14A6: {
        // AND A
        GBRT_COUNT_NATIVE(156);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x14A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A7: L_14A7: {
        // JR Z,-5
        GBRT_COUNT_NATIVE(156);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x14A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[156] && gb_rom_bank_of(ctx, 0x14A4) == 0x00) goto L_14A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x14A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A9: L_14A9: {
        // RET
        GBRT_COUNT_NATIVE(156);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x14D1: L_14D1: {
        // PUSH BC
        GBRT_COUNT_NATIVE(153);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x14D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D2: L_14D2: {
        // LD C,A
        GBRT_COUNT_NATIVE(153);
        ctx->c = ctx->a;
        ctx->pc = 0x14D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D3: L_14D3: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(153);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x14D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D5: L_14D5: {
        // PUSH AF
        GBRT_COUNT_NATIVE(153);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x14D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D6: L_14D6: {
        // LD A,C
        GBRT_COUNT_NATIVE(153);
        ctx->a = ctx->c;
        ctx->pc = 0x14D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D7: L_14D7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(153);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x14D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D9: L_14D9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x14DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x14DC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x14DC: L_14DC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(153);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x14DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14DD: L_14DD: {
        // LD E,A
        GBRT_COUNT_NATIVE(153);
        ctx->e = ctx->a;
        ctx->pc = 0x14DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14DE: L_14DE: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x14DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14DF: L_14DF: {
        // POP AF
        GBRT_COUNT_NATIVE(153);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x14E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14E0: L_14E0: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(153);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x14E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14E2: L_14E2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(153);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x14E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x14E5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x14E5: L_14E5: {
        // POP BC
        GBRT_COUNT_NATIVE(153);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x14E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14E6: L_14E6: {
        // RET
        GBRT_COUNT_NATIVE(153);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1506: L_1506: {
        // LD C,0x64
        GBRT_COUNT_NATIVE(154);
        ctx->c = 0x64;
        ctx->pc = 0x1508;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1508: L_1508: {
        // CALL 0x1516
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_call(ctx, 0x1516, 0x150B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[159] && gb_rom_bank_of(ctx, 0x1516) == 0x00) return func_1516(ctx);
        return;
    }
    case 0x150B: L_150B: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(154);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x150C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x150C: L_150C: {
        // INC HL
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x150D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x150D: L_150D: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(154);
        ctx->c = 0x0A;
        ctx->pc = 0x150F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x150F: L_150F: {
        // CALL 0x1516
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_call(ctx, 0x1516, 0x1512);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[159] && gb_rom_bank_of(ctx, 0x1516) == 0x00) return func_1516(ctx);
        return;
    }
    case 0x1512: L_1512: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(154);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x1513;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1513: L_1513: {
        // INC HL
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1514;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1514: L_1514: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x1515;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1515: L_1515: {
        // RET
        GBRT_COUNT_NATIVE(154);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_149c(gb_context* ctx) { vblank_wait_region(ctx); }
void func_14a1(gb_context* ctx) { vblank_wait_region(ctx); }
void func_14a4(gb_context* ctx) { vblank_wait_region(ctx); }
void func_14d1(gb_context* ctx) { vblank_wait_region(ctx); }
void func_1506(gb_context* ctx) { vblank_wait_region(ctx); }

// ---------------------------------------------------------------------------
// Region divide_hl_by_c_region: bank 0x00, 12 instruction(s) in 1 routine(s):
//   divide_hl_by_c               0x14E7-0x14F5  exact
// ---------------------------------------------------------------------------
void func_14e7(gb_context* ctx) { divide_hl_by_c_region(ctx); }
static void divide_hl_by_c_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x14E7: L_14E7: {
        // LD B,0xFF
        GBRT_COUNT_NATIVE(157);
        ctx->b = 0xFF;
        ctx->pc = 0x14E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14E9: L_14E9: {
        // INC B
        GBRT_COUNT_NATIVE(157);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x14EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EA: L_14EA: {
        // LD A,L
        GBRT_COUNT_NATIVE(157);
        ctx->a = ctx->l;
        ctx->pc = 0x14EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EB: L_14EB: {
        // SUB C
        GBRT_COUNT_NATIVE(157);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x14EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EC: L_14EC: {
        // LD L,A
        GBRT_COUNT_NATIVE(157);
        ctx->l = ctx->a;
        ctx->pc = 0x14ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14ED: L_14ED: {
        // LD A,H
        GBRT_COUNT_NATIVE(157);
        ctx->a = ctx->h;
        ctx->pc = 0x14EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EE: L_14EE: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(157);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x14F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F0: L_14F0: {
        // LD H,A
        GBRT_COUNT_NATIVE(157);
        ctx->h = ctx->a;
        ctx->pc = 0x14F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F1: L_14F1: {
        // JR NC,-10
        GBRT_COUNT_NATIVE(157);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x14E9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[157] && gb_rom_bank_of(ctx, 0x14E9) == 0x00) goto L_14E9;
            return;
        }
        gbrt_timed_jump(ctx, 0x14F3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F3: L_14F3: {
        // LD A,L
        GBRT_COUNT_NATIVE(157);
        ctx->a = ctx->l;
        ctx->pc = 0x14F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F4: L_14F4: {
        // ADD A,C
        GBRT_COUNT_NATIVE(157);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x14F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F5: L_14F5: {
        // RET
        GBRT_COUNT_NATIVE(157);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_14e9(gb_context* ctx) { divide_hl_by_c_region(ctx); }

// ---------------------------------------------------------------------------
// Region multiply_hl_region: bank 0x00, 12 instruction(s) in 1 routine(s):
//   multiply_hl_by_c             0x14F6-0x1505  exact
// ---------------------------------------------------------------------------
void func_14f6(gb_context* ctx) { multiply_hl_region(ctx); }
static void multiply_hl_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x14F6: L_14F6: {
        // PUSH DE
        GBRT_COUNT_NATIVE(158);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x14F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F7: L_14F7: {
        // LD D,H
        GBRT_COUNT_NATIVE(158);
        ctx->d = ctx->h;
        ctx->pc = 0x14F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F8: L_14F8: {
        // LD E,L
        GBRT_COUNT_NATIVE(158);
        ctx->e = ctx->l;
        ctx->pc = 0x14F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F9: L_14F9: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(158);
        ctx->hl = 0x0000;
        ctx->pc = 0x14FC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14FC: L_14FC: {
        // LD A,C
        GBRT_COUNT_NATIVE(158);
        ctx->a = ctx->c;
        ctx->pc = 0x14FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14FD: L_14FD: {
        // AND A
        GBRT_COUNT_NATIVE(158);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x14FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14FE: L_14FE: {
        // JR Z,4
        GBRT_COUNT_NATIVE(158);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1504, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[158] && gb_rom_bank_of(ctx, 0x1504) == 0x00) goto L_1504;
            return;
        }
        gbrt_timed_jump(ctx, 0x1500, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1500: L_1500: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(158);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x1501;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1501: L_1501: {
        // DEC C
        GBRT_COUNT_NATIVE(158);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x1502;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1502: L_1502: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(158);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1500, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[158] && gb_rom_bank_of(ctx, 0x1500) == 0x00) goto L_1500;
            return;
        }
        gbrt_timed_jump(ctx, 0x1504, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1504: L_1504: {
        // POP DE
        GBRT_COUNT_NATIVE(158);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1505;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1505: L_1505: {
        // RET
        GBRT_COUNT_NATIVE(158);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1500(gb_context* ctx) { multiply_hl_region(ctx); }
void func_1504(gb_context* ctx) { multiply_hl_region(ctx); }

// ---------------------------------------------------------------------------
// Region divide_a_by_c_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   divide_a_by_c                0x1516-0x151D  exact
// ---------------------------------------------------------------------------
void func_1516(gb_context* ctx) { divide_a_by_c_region(ctx); }
static void divide_a_by_c_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1516: L_1516: {
        // LD B,0xFF
        GBRT_COUNT_NATIVE(159);
        ctx->b = 0xFF;
        ctx->pc = 0x1518;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1518: L_1518: {
        // INC B
        GBRT_COUNT_NATIVE(159);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x1519;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1519: L_1519: {
        // SUB C
        GBRT_COUNT_NATIVE(159);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x151A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x151A: L_151A: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(159);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1518, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[159] && gb_rom_bank_of(ctx, 0x1518) == 0x00) goto L_1518;
            return;
        }
        gbrt_timed_jump(ctx, 0x151C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x151C: L_151C: {
        // ADD A,C
        GBRT_COUNT_NATIVE(159);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x151D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x151D: L_151D: {
        // RET
        GBRT_COUNT_NATIVE(159);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1518(gb_context* ctx) { divide_a_by_c_region(ctx); }

// ---------------------------------------------------------------------------
// Region banked_byte_read_region: bank 0x00, 27 instruction(s) in 2 routine(s):
//   banked_byte_read             0x1AEC-0x1AFD  exact
//   record_writer_masked         0x1B46-0x1B57  exact
// ---------------------------------------------------------------------------
void func_1aec(gb_context* ctx) { banked_byte_read_region(ctx); }
static void banked_byte_read_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1AEC: L_1AEC: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(160);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x1AEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AEE: L_1AEE: {
        // PUSH AF
        GBRT_COUNT_NATIVE(160);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AEF: L_1AEF: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(160);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x1AF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF1: L_1AF1: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(160);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF3: L_1AF3: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(160);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AF6) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AF6: L_1AF6: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(160);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF7: L_1AF7: {
        // POP AF
        GBRT_COUNT_NATIVE(160);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1AF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AF8: L_1AF8: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(160);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AFA: L_1AFA: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(160);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AFD) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AFD: L_1AFD: {
        // RET
        GBRT_COUNT_NATIVE(160);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1B46: L_1B46: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(161);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B47: L_1B47: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(161);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B48: L_1B48: {
        // INC E
        GBRT_COUNT_NATIVE(161);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B49: L_1B49: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(161);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B4A: L_1B4A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(161);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B4B: L_1B4B: {
        // INC E
        GBRT_COUNT_NATIVE(161);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B4C: L_1B4C: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(161);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x1B4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B4E: L_1B4E: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(161);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B4F: L_1B4F: {
        // INC E
        GBRT_COUNT_NATIVE(161);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B50: L_1B50: {
        // SUB A
        GBRT_COUNT_NATIVE(161);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x1B51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B51: L_1B51: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(161);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B52: L_1B52: {
        // INC E
        GBRT_COUNT_NATIVE(161);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B53: L_1B53: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(161);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B54: L_1B54: {
        // INC E
        GBRT_COUNT_NATIVE(161);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B55;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B55: L_1B55: {
        // INC HL
        GBRT_COUNT_NATIVE(161);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B56: L_1B56: {
        // INC HL
        GBRT_COUNT_NATIVE(161);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1B57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B57: L_1B57: {
        // RET
        GBRT_COUNT_NATIVE(161);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1b46(gb_context* ctx) { banked_byte_read_region(ctx); }

// ---------------------------------------------------------------------------
// Region data_unpacker: bank 0x00, 188 instruction(s) in 1 routine(s):
//   data_unpacker                0x0CAA-0x0DB9  reconstructed
// ---------------------------------------------------------------------------
void func_0caa(gb_context* ctx) { data_unpacker(ctx); }
static void data_unpacker(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0CAA: L_0CAA: {
        // PUSH HL
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0CAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CAB: L_0CAB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CAC: L_0CAC: {
        // CP 0x52
        GBRT_COUNT_NATIVE(162);
        gb_cp8(ctx, 0x52);
        ctx->pc = 0x0CAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CAE: L_0CAE: {
        // JP NZ,0x0CD4
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CD4) == 0x00) goto L_0CD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CB1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB1: L_0CB1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB2: L_0CB2: {
        // CP 0x4E
        GBRT_COUNT_NATIVE(162);
        gb_cp8(ctx, 0x4E);
        ctx->pc = 0x0CB4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB4: L_0CB4: {
        // JP NZ,0x0CD4
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CD4) == 0x00) goto L_0CD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CB7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB7: L_0CB7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB8: L_0CB8: {
        // CP 0x43
        GBRT_COUNT_NATIVE(162);
        gb_cp8(ctx, 0x43);
        ctx->pc = 0x0CBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CBA: L_0CBA: {
        // JP Z,0x0CC8
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CC8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CC8) == 0x00) goto L_0CC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CBD, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CBD: L_0CBD: {
        // CP 0x58
        GBRT_COUNT_NATIVE(162);
        gb_cp8(ctx, 0x58);
        ctx->pc = 0x0CBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CBF: L_0CBF: {
        // JP NZ,0x0CD4
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CD4) == 0x00) goto L_0CD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CC2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CC2: L_0CC2: {
        // LD BC,0x0003
        GBRT_COUNT_NATIVE(162);
        ctx->bc = 0x0003;
        ctx->pc = 0x0CC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CC5: L_0CC5: {
        // JP 0x0CCB
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0CCB, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CCB) == 0x00) goto L_0CCB;
        return;
    }
    case 0x0CC8: L_0CC8: {
        // LD BC,0x0012
        GBRT_COUNT_NATIVE(162);
        ctx->bc = 0x0012;
        ctx->pc = 0x0CCB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCB: L_0CCB: {
        // POP HL
        GBRT_COUNT_NATIVE(162);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCC: L_0CCC: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(162);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x0CCD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCD: L_0CCD: {
        // SCF
        GBRT_COUNT_NATIVE(162);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x0CCE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCE: L_0CCE: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCF: L_0CCF: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD0: L_0CD0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD1: L_0CD1: {
        // JP 0x0CEC
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0CEC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CEC) == 0x00) goto L_0CEC;
        return;
    }
    case 0x0CD4: L_0CD4: {
        // POP HL
        GBRT_COUNT_NATIVE(162);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD5: L_0CD5: {
        // RST 00H
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_rst(ctx, 0x0000, 0x0CD6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x0CD6: L_0CD6: {
        // RET
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0CD7: L_0CD7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD8: L_0CD8: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD9: L_0CD9: {
        // JP 0x0D14
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0D14, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0D14) == 0x00) goto L_0D14;
        return;
    }
    case 0x0CDC: L_0CDC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CDD: L_0CDD: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CDE: L_0CDE: {
        // JP 0x0D19
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0D19, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0D19) == 0x00) goto L_0D19;
        return;
    }
    case 0x0CE1: L_0CE1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE2: L_0CE2: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE3: L_0CE3: {
        // JP 0x0D1E
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0D1E, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0D1E) == 0x00) goto L_0D1E;
        return;
    }
    case 0x0CE6: L_0CE6: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE7: L_0CE7: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CEB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CEB) == 0x00) goto L_0CEB;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CE9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE9: L_0CE9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CEA: L_0CEA: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CEB: L_0CEB: {
        // RET NC
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x0CEC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CEC: L_0CEC: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CED: L_0CED: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CF1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CF1) == 0x00) goto L_0CF1;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CEF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CEF: L_0CEF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF0: L_0CF0: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF1: L_0CF1: {
        // JR C,20
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D07) == 0x00) goto L_0D07;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CF3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF3: L_0CF3: {
        // PUSH AF
        GBRT_COUNT_NATIVE(162);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF4: L_0CF4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF5: L_0CF5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(162);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF6: L_0CF6: {
        // INC DE
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0CF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF7: L_0CF7: {
        // POP AF
        GBRT_COUNT_NATIVE(162);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0CF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF8: L_0CF8: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF9: L_0CF9: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CFD) == 0x00) goto L_0CFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CFB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFB: L_0CFB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFC: L_0CFC: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFD: L_0CFD: {
        // JR C,8
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D07) == 0x00) goto L_0D07;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CFF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFF: L_0CFF: {
        // PUSH AF
        GBRT_COUNT_NATIVE(162);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0D00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D00: L_0D00: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D01: L_0D01: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(162);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0D02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D02: L_0D02: {
        // INC DE
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D03: L_0D03: {
        // POP AF
        GBRT_COUNT_NATIVE(162);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0D04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D04: L_0D04: {
        // JP 0x0CEC
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0CEC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CEC) == 0x00) goto L_0CEC;
        return;
    }
    case 0x0D07: L_0D07: {
        // LD BC,0x0002
        GBRT_COUNT_NATIVE(162);
        ctx->bc = 0x0002;
        ctx->pc = 0x0D0A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0A: L_0D0A: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0B: L_0D0B: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D0F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D0F) == 0x00) goto L_0D0F;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0D: L_0D0D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0E: L_0D0E: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0F: L_0D0F: {
        // JR C,27
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D2C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D2C) == 0x00) goto L_0D2C;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D11, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D11: L_0D11: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D12: L_0D12: {
        // JR Z,-61
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CD7) == 0x00) goto L_0CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D14: L_0D14: {
        // RL C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_rl(ctx, ctx->c);
        ctx->pc = 0x0D16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D16: L_0D16: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D17: L_0D17: {
        // JR Z,-61
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CDC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CDC) == 0x00) goto L_0CDC;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D19: L_0D19: {
        // JR NC,66
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D5D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1B: L_0D1B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1C: L_0D1C: {
        // JR Z,-61
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CE1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CE1) == 0x00) goto L_0CE1;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1E: L_0D1E: {
        // DEC C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0D1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1F: L_0D1F: {
        // PUSH HL
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0D20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D20: L_0D20: {
        // RL C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_rl(ctx, ctx->c);
        ctx->pc = 0x0D22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D22: L_0D22: {
        // LD L,A
        GBRT_COUNT_NATIVE(162);
        ctx->l = ctx->a;
        ctx->pc = 0x0D23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D23: L_0D23: {
        // LD A,C
        GBRT_COUNT_NATIVE(162);
        ctx->a = ctx->c;
        ctx->pc = 0x0D24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D24: L_0D24: {
        // CP 0x09
        GBRT_COUNT_NATIVE(162);
        gb_cp8(ctx, 0x09);
        ctx->pc = 0x0D26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D26: L_0D26: {
        // LD A,L
        GBRT_COUNT_NATIVE(162);
        ctx->a = ctx->l;
        ctx->pc = 0x0D27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D27: L_0D27: {
        // POP HL
        GBRT_COUNT_NATIVE(162);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0D28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D28: L_0D28: {
        // JR Z,111
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D99) == 0x00) goto L_0D99;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D2A: L_0D2A: {
        // JR 49
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0D5D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
        return;
    }
    case 0x0D2C: L_0D2C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D2D: L_0D2D: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D31) == 0x00) goto L_0D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D2F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D2F: L_0D2F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D30: L_0D30: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D31: L_0D31: {
        // JR NC,22
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D33, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D33: L_0D33: {
        // INC C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0D34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D34: L_0D34: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D35: L_0D35: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D39, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D39) == 0x00) goto L_0D39;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D37: L_0D37: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D38: L_0D38: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D39: L_0D39: {
        // JR NC,34
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D5D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D3B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3B: L_0D3B: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(162);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3C: L_0D3C: {
        // INC HL
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x0D3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3D: L_0D3D: {
        // INC C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0D3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3E: L_0D3E: {
        // DEC C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0D3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3F: L_0D3F: {
        // JR Z,-91
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CE6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0CE6) == 0x00) goto L_0CE6;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D41, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D41: L_0D41: {
        // PUSH AF
        GBRT_COUNT_NATIVE(162);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D42: L_0D42: {
        // LD A,C
        GBRT_COUNT_NATIVE(162);
        ctx->a = ctx->c;
        ctx->pc = 0x0D43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D43: L_0D43: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x0D45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D45: L_0D45: {
        // LD C,A
        GBRT_COUNT_NATIVE(162);
        ctx->c = ctx->a;
        ctx->pc = 0x0D46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D46: L_0D46: {
        // POP AF
        GBRT_COUNT_NATIVE(162);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0D47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D47: L_0D47: {
        // JR 20
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0D5D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
        return;
    }
    case 0x0D49: L_0D49: {
        // PUSH AF
        GBRT_COUNT_NATIVE(162);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0D4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4A: L_0D4A: {
        // LD A,E
        GBRT_COUNT_NATIVE(162);
        ctx->a = ctx->e;
        ctx->pc = 0x0D4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4B: L_0D4B: {
        // SCF
        GBRT_COUNT_NATIVE(162);
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        ctx->pc = 0x0D4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4C: L_0D4C: {
        // SBC A,(HL)
        GBRT_COUNT_NATIVE(162);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_sbc8(ctx, v);
        ctx->pc = 0x0D4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4D: L_0D4D: {
        // PUSH HL
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0D4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4E: L_0D4E: {
        // LD L,A
        GBRT_COUNT_NATIVE(162);
        ctx->l = ctx->a;
        ctx->pc = 0x0D4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4F: L_0D4F: {
        // LD A,D
        GBRT_COUNT_NATIVE(162);
        ctx->a = ctx->d;
        ctx->pc = 0x0D50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D50: L_0D50: {
        // SBC A,B
        GBRT_COUNT_NATIVE(162);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x0D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D51: L_0D51: {
        // LD H,A
        GBRT_COUNT_NATIVE(162);
        ctx->h = ctx->a;
        ctx->pc = 0x0D52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D52: L_0D52: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D53: L_0D53: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(162);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0D54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D54: L_0D54: {
        // INC DE
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0D55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D55: L_0D55: {
        // DEC C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0D56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D56: L_0D56: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D52, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D52) == 0x00) goto L_0D52;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D58, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D58: L_0D58: {
        // POP HL
        GBRT_COUNT_NATIVE(162);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0D59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D59: L_0D59: {
        // INC HL
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x0D5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D5A: L_0D5A: {
        // POP AF
        GBRT_COUNT_NATIVE(162);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0D5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D5B: L_0D5B: {
        // JR -113
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0CEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CEC) == 0x00) goto L_0CEC;
        return;
    }
    case 0x0D5D: L_0D5D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D5E: L_0D5E: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D62, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D62) == 0x00) goto L_0D62;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D60, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D60: L_0D60: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D61: L_0D61: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D62: L_0D62: {
        // JR NC,-27
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D64, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D64: L_0D64: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D65: L_0D65: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D69) == 0x00) goto L_0D69;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D67, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D67: L_0D67: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D68: L_0D68: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D69: L_0D69: {
        // RL B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D6B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6B: L_0D6B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6C: L_0D6C: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D70, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D70) == 0x00) goto L_0D70;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D6E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6E: L_0D6E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6F: L_0D6F: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D70: L_0D70: {
        // JR C,14
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D80, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D80) == 0x00) goto L_0D80;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D72: L_0D72: {
        // INC B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x0D73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D73: L_0D73: {
        // DEC B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0D74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D74: L_0D74: {
        // JR NZ,-45
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D76, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D76: L_0D76: {
        // INC B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x0D77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D77: L_0D77: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D78: L_0D78: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D7C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D7C) == 0x00) goto L_0D7C;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D7A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7A: L_0D7A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7B: L_0D7B: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7C: L_0D7C: {
        // RL B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D7E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7E: L_0D7E: {
        // JR -55
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0D49, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
        return;
    }
    case 0x0D80: L_0D80: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D81: L_0D81: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D85, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D85) == 0x00) goto L_0D85;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D83: L_0D83: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D84: L_0D84: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D85: L_0D85: {
        // RL B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D87;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D87: L_0D87: {
        // SET 2,B
        GBRT_COUNT_NATIVE(162);
        ctx->b |= 0x04;
        ctx->pc = 0x0D89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D89: L_0D89: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8A: L_0D8A: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D8E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D8E) == 0x00) goto L_0D8E;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8C: L_0D8C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8D: L_0D8D: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8E: L_0D8E: {
        // JR C,-71
        GBRT_COUNT_NATIVE(162);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D90, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D90: L_0D90: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D91: L_0D91: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D95, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D95) == 0x00) goto L_0D95;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D93: L_0D93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D94: L_0D94: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D95: L_0D95: {
        // RL B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D97;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D97: L_0D97: {
        // JR -80
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0D49, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
        return;
    }
    case 0x0D99: L_0D99: {
        // LD BC,0x0004
        GBRT_COUNT_NATIVE(162);
        ctx->bc = 0x0004;
        ctx->pc = 0x0D9C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D9C: L_0D9C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D9D: L_0D9D: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0DA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0DA1) == 0x00) goto L_0DA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D9F: L_0D9F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA0: L_0DA0: {
        // ADC A,A
        GBRT_COUNT_NATIVE(162);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0DA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA1: L_0DA1: {
        // RL B
        GBRT_COUNT_NATIVE(162);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0DA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA3: L_0DA3: {
        // DEC C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0DA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA4: L_0DA4: {
        // JP NZ,0x0D9C
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D9C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0D9C) == 0x00) goto L_0D9C;
            return;
        }
        gbrt_timed_jump(ctx, 0x0DA7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA7: L_0DA7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(162);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA8: L_0DA8: {
        // LD A,B
        GBRT_COUNT_NATIVE(162);
        ctx->a = ctx->b;
        ctx->pc = 0x0DA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA9: L_0DA9: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x0DAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAB: L_0DAB: {
        // ADD A,A
        GBRT_COUNT_NATIVE(162);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0DAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAC: L_0DAC: {
        // LD C,A
        GBRT_COUNT_NATIVE(162);
        ctx->c = ctx->a;
        ctx->pc = 0x0DAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAD: L_0DAD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAE: L_0DAE: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(162);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAF: L_0DAF: {
        // INC DE
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB0: L_0DB0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(162);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB1: L_0DB1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(162);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB2: L_0DB2: {
        // INC DE
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0DB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB3: L_0DB3: {
        // DEC C
        GBRT_COUNT_NATIVE(162);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0DB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB4: L_0DB4: {
        // JP NZ,0x0DAD
        GBRT_COUNT_NATIVE(162);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0DAD, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[162] && gb_rom_bank_of(ctx, 0x0DAD) == 0x00) goto L_0DAD;
            return;
        }
        gbrt_timed_jump(ctx, 0x0DB7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB7: L_0DB7: {
        // JP 0x0CF7
        GBRT_COUNT_NATIVE(162);
        gbrt_timed_jump(ctx, 0x0CF7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[162] && gb_rom_bank_of(ctx, 0x0CF7) == 0x00) goto L_0CF7;
        return;
    }
    }
}
void func_0cc8(gb_context* ctx) { data_unpacker(ctx); }
void func_0ccb(gb_context* ctx) { data_unpacker(ctx); }
void func_0cd4(gb_context* ctx) { data_unpacker(ctx); }
void func_0cd7(gb_context* ctx) { data_unpacker(ctx); }
void func_0cdc(gb_context* ctx) { data_unpacker(ctx); }
void func_0ce1(gb_context* ctx) { data_unpacker(ctx); }
void func_0ce6(gb_context* ctx) { data_unpacker(ctx); }
void func_0ceb(gb_context* ctx) { data_unpacker(ctx); }
void func_0cec(gb_context* ctx) { data_unpacker(ctx); }
void func_0cf1(gb_context* ctx) { data_unpacker(ctx); }
void func_0cf7(gb_context* ctx) { data_unpacker(ctx); }
void func_0cfd(gb_context* ctx) { data_unpacker(ctx); }
void func_0d07(gb_context* ctx) { data_unpacker(ctx); }
void func_0d0f(gb_context* ctx) { data_unpacker(ctx); }
void func_0d14(gb_context* ctx) { data_unpacker(ctx); }
void func_0d19(gb_context* ctx) { data_unpacker(ctx); }
void func_0d1e(gb_context* ctx) { data_unpacker(ctx); }
void func_0d2c(gb_context* ctx) { data_unpacker(ctx); }
void func_0d31(gb_context* ctx) { data_unpacker(ctx); }
void func_0d39(gb_context* ctx) { data_unpacker(ctx); }
void func_0d49(gb_context* ctx) { data_unpacker(ctx); }
void func_0d52(gb_context* ctx) { data_unpacker(ctx); }
void func_0d5d(gb_context* ctx) { data_unpacker(ctx); }
void func_0d62(gb_context* ctx) { data_unpacker(ctx); }
void func_0d69(gb_context* ctx) { data_unpacker(ctx); }
void func_0d70(gb_context* ctx) { data_unpacker(ctx); }
void func_0d7c(gb_context* ctx) { data_unpacker(ctx); }
void func_0d80(gb_context* ctx) { data_unpacker(ctx); }
void func_0d85(gb_context* ctx) { data_unpacker(ctx); }
void func_0d8e(gb_context* ctx) { data_unpacker(ctx); }
void func_0d95(gb_context* ctx) { data_unpacker(ctx); }
void func_0d99(gb_context* ctx) { data_unpacker(ctx); }
void func_0d9c(gb_context* ctx) { data_unpacker(ctx); }
void func_0da1(gb_context* ctx) { data_unpacker(ctx); }
void func_0dad(gb_context* ctx) { data_unpacker(ctx); }

// ---------------------------------------------------------------------------
// Region farcall_return_region: bank 0x00, 4 instruction(s) in 1 routine(s):
//   far_call_return              0x146D-0x1473  exact
// ---------------------------------------------------------------------------
void func_146d(gb_context* ctx) { farcall_return_region(ctx); }
static void farcall_return_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x146D: L_146D: {
        // POP AF
        GBRT_COUNT_NATIVE(163);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x146E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x146E: L_146E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(163);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1470: L_1470: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(163);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1473) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1473: L_1473: {
        // RET
        GBRT_COUNT_NATIVE(163);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_146e(gb_context* ctx) { farcall_return_region(ctx); }

// ---------------------------------------------------------------------------
// Region func_1496: bank 0x00, 1 instruction(s) in 1 routine(s):
//   computed_call                0x1496-0x1496  exact
// ---------------------------------------------------------------------------
void func_1496(gb_context* ctx) {
    // JP (HL)
    GBRT_COUNT_NATIVE(164);
    gbrt_timed_jump(ctx, ctx->hl, 4);
}

// ---------------------------------------------------------------------------
// Region joypad_stat_region: bank 0x00, 51 instruction(s) in 2 routine(s):
//   stat_handler_install         0x0B1F-0x0B2E  exact
//   joypad_read                  0x0B3B-0x0B6E  exact
// ---------------------------------------------------------------------------
void func_0b1f(gb_context* ctx) { joypad_stat_region(ctx); }
static void joypad_stat_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B1F: L_0B1F: {
        // DI
        GBRT_COUNT_NATIVE(165);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B20: L_0B20: {
        // LD A,0xC3
        GBRT_COUNT_NATIVE(165);
        ctx->a = 0xC3;
        ctx->pc = 0x0B22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B22: L_0B22: {
        // LD (0xC2D4),A
        GBRT_COUNT_NATIVE(165);
        gb_timed_fast_write8(ctx, 0xC2D4, ctx->a, 16);
        ctx->pc = 0x0B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B25: L_0B25: {
        // LD A,L
        GBRT_COUNT_NATIVE(165);
        ctx->a = ctx->l;
        ctx->pc = 0x0B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B26: L_0B26: {
        // LD (0xC2D5),A
        GBRT_COUNT_NATIVE(165);
        gb_timed_fast_write8(ctx, 0xC2D5, ctx->a, 16);
        ctx->pc = 0x0B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B29: L_0B29: {
        // LD A,H
        GBRT_COUNT_NATIVE(165);
        ctx->a = ctx->h;
        ctx->pc = 0x0B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2A: L_0B2A: {
        // LD (0xC2D6),A
        GBRT_COUNT_NATIVE(165);
        gb_timed_fast_write8(ctx, 0xC2D6, ctx->a, 16);
        ctx->pc = 0x0B2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2D: L_0B2D: {
        // EI
        GBRT_COUNT_NATIVE(165);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2E: L_0B2E: {
        // RET
        GBRT_COUNT_NATIVE(165);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0B3B: L_0B3B: {
        // PUSH BC
        GBRT_COUNT_NATIVE(166);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0B3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3C: L_0B3C: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(166);
        ctx->c = 0x00;
        ctx->pc = 0x0B3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3E: L_0B3E: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(166);
        ctx->a = 0x20;
        ctx->pc = 0x0B40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B40: L_0B40: {
        // LD (C),A
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B41: L_0B41: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B42: L_0B42: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B43: L_0B43: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B44: L_0B44: {
        // LD B,A
        GBRT_COUNT_NATIVE(166);
        ctx->b = ctx->a;
        ctx->pc = 0x0B45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B45: L_0B45: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(166);
        ctx->a = 0x10;
        ctx->pc = 0x0B47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B47: L_0B47: {
        // LD (C),A
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B48: L_0B48: {
        // LD A,B
        GBRT_COUNT_NATIVE(166);
        ctx->a = ctx->b;
        ctx->pc = 0x0B49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B49: L_0B49: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(166);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x0B4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4B: L_0B4B: {
        // SWAP A
        GBRT_COUNT_NATIVE(166);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x0B4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4D: L_0B4D: {
        // LD B,A
        GBRT_COUNT_NATIVE(166);
        ctx->b = ctx->a;
        ctx->pc = 0x0B4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4E: L_0B4E: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4F: L_0B4F: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B50: L_0B50: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B51: L_0B51: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B52: L_0B52: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B53: L_0B53: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B54: L_0B54: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B55: L_0B55: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B56: L_0B56: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B57: L_0B57: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B58: L_0B58: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B59: L_0B59: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5A: L_0B5A: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5B: L_0B5B: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5C: L_0B5C: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(166);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x0B5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5E: L_0B5E: {
        // OR B
        GBRT_COUNT_NATIVE(166);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x0B5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5F: L_0B5F: {
        // CPL
        GBRT_COUNT_NATIVE(166);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x0B60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B60: L_0B60: {
        // LD B,A
        GBRT_COUNT_NATIVE(166);
        ctx->b = ctx->a;
        ctx->pc = 0x0B61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B61: L_0B61: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(166);
        ctx->a = 0x30;
        ctx->pc = 0x0B63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B63: L_0B63: {
        // LD (C),A
        GBRT_COUNT_NATIVE(166);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B64: L_0B64: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(166);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x0B66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B66: L_0B66: {
        // XOR B
        GBRT_COUNT_NATIVE(166);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x0B67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B67: L_0B67: {
        // AND B
        GBRT_COUNT_NATIVE(166);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x0B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B68: L_0B68: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(166);
        gb_timed_fast_write8(ctx, 0xFF8B, ctx->a, 12);
        ctx->pc = 0x0B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6A: L_0B6A: {
        // LD A,B
        GBRT_COUNT_NATIVE(166);
        ctx->a = ctx->b;
        ctx->pc = 0x0B6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6B: L_0B6B: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(166);
        gb_timed_fast_write8(ctx, 0xFF8A, ctx->a, 12);
        ctx->pc = 0x0B6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6D: L_0B6D: {
        // POP BC
        GBRT_COUNT_NATIVE(166);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0B6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6E: L_0B6E: {
        // RET
        GBRT_COUNT_NATIVE(166);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0b3b(gb_context* ctx) { joypad_stat_region(ctx); }

// ---------------------------------------------------------------------------
// Region stat_disable_region: bank 0x00, 5 instruction(s) in 1 routine(s):
//   stat_handler_off             0x0B2F-0x0B36  exact
// ---------------------------------------------------------------------------
void func_0b2f(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B2F: L_0B2F: {
        // DI
        GBRT_COUNT_NATIVE(167);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B30: L_0B30: {
        // LD A,0xD9
        GBRT_COUNT_NATIVE(167);
        ctx->a = 0xD9;
        ctx->pc = 0x0B32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B32: L_0B32: {
        // LD (0xC2D4),A
        GBRT_COUNT_NATIVE(167);
        gb_timed_fast_write8(ctx, 0xC2D4, ctx->a, 16);
        ctx->pc = 0x0B35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B35: L_0B35: {
        // EI
        GBRT_COUNT_NATIVE(167);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B36: L_0B36: {
        // RET
        GBRT_COUNT_NATIVE(167);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region jump_de_region: bank 0x00, 2 instruction(s) in 1 routine(s):
//   jump_de                      0x0B37-0x0B38  exact
// ---------------------------------------------------------------------------
void func_0b37(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B37: L_0B37: {
        // PUSH DE
        GBRT_COUNT_NATIVE(168);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B38: L_0B38: {
        // RET
        GBRT_COUNT_NATIVE(168);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region jump_bc_region: bank 0x00, 2 instruction(s) in 1 routine(s):
//   jump_bc                      0x0B39-0x0B3A  exact
// ---------------------------------------------------------------------------
void func_0b39(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B39: L_0B39: {
        // PUSH BC
        GBRT_COUNT_NATIVE(169);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0B3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3A: L_0B3A: {
        // RET
        GBRT_COUNT_NATIVE(169);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region lcd_on_region: bank 0x00, 11 instruction(s) in 1 routine(s):
//   lcd_on                       0x0B87-0x0B97  exact
// ---------------------------------------------------------------------------
void func_0b87(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B87: L_0B87: {
        // PUSH AF
        GBRT_COUNT_NATIVE(170);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0B88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B88: L_0B88: {
        // DI
        GBRT_COUNT_NATIVE(170);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B89: L_0B89: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(170);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF90, 12);
        ctx->pc = 0x0B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8B: L_0B8B: {
        // OR 0x80
        GBRT_COUNT_NATIVE(170);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x0B8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8D: L_0B8D: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(170);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8F: L_0B8F: {
        // LDH (0xFF90),A
        GBRT_COUNT_NATIVE(170);
        gb_timed_fast_write8(ctx, 0xFF90, ctx->a, 12);
        ctx->pc = 0x0B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B91: L_0B91: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(170);
        ctx->a = 0x01;
        ctx->pc = 0x0B93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B93: L_0B93: {
        // LDH (0xFF8D),A
        GBRT_COUNT_NATIVE(170);
        gb_timed_fast_write8(ctx, 0xFF8D, ctx->a, 12);
        ctx->pc = 0x0B95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B95: L_0B95: {
        // POP AF
        GBRT_COUNT_NATIVE(170);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B96: L_0B96: {
        // EI
        GBRT_COUNT_NATIVE(170);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B97: L_0B97: {
        // RET
        GBRT_COUNT_NATIVE(170);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region lcd_control_region: bank 0x00, 29 instruction(s) in 1 routine(s):
//   lcd_off                      0x0B98-0x0BCE  reconstructed
// ---------------------------------------------------------------------------
void func_0b98(gb_context* ctx) { lcd_control_region(ctx); }
static void lcd_control_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B98: L_0B98: {
        // PUSH AF
        GBRT_COUNT_NATIVE(171);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0B99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B99: L_0B99: {
        // DI
        GBRT_COUNT_NATIVE(171);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9A: L_0B9A: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(171);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9C: L_0B9C: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(171);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x0B9E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9E: L_0B9E: {
        // JR Z,31
        GBRT_COUNT_NATIVE(171);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BBF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[171] && gb_rom_bank_of(ctx, 0x0BBF) == 0x00) goto L_0BBF;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BA0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA0: L_0BA0: {
        // LD A,(0xFFFF)
        GBRT_COUNT_NATIVE(171);
        gb_tick(ctx, 15);
        ctx->a = gb_read8(ctx, 0xFFFF);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA3: L_0BA3: {
        // LDH (0xFF8E),A
        GBRT_COUNT_NATIVE(171);
        gb_timed_fast_write8(ctx, 0xFF8E, ctx->a, 12);
        ctx->pc = 0x0BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA5: L_0BA5: {
        // RES 0,A
        GBRT_COUNT_NATIVE(171);
        ctx->a &= static_cast<u8>(~0x01);
        ctx->pc = 0x0BA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA7: L_0BA7: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(171);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA9: L_0BA9: {
        // LDH A,(0xFF44)
        GBRT_COUNT_NATIVE(171);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x44] : gb_read8(ctx, 0xFF44));
        gb_tick(ctx, 1);
        ctx->pc = 0x0BAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAB: L_0BAB: {
        // CP 0x91
        GBRT_COUNT_NATIVE(171);
        gb_cp8(ctx, 0x91);
        ctx->pc = 0x0BAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAD: L_0BAD: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(171);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BA9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[171] && gb_rom_bank_of(ctx, 0x0BA9) == 0x00) goto L_0BA9;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BAF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAF: L_0BAF: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(171);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF90, 12);
        ctx->pc = 0x0BB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB1: L_0BB1: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(171);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x0BB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB3: L_0BB3: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(171);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB5: L_0BB5: {
        // LDH (0xFF90),A
        GBRT_COUNT_NATIVE(171);
        gb_timed_fast_write8(ctx, 0xFF90, ctx->a, 12);
        ctx->pc = 0x0BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB7: L_0BB7: {
        // LDH A,(0xFF8E)
        GBRT_COUNT_NATIVE(171);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8E, 12);
        ctx->pc = 0x0BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB9: L_0BB9: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(171);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBB: L_0BBB: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(171);
        ctx->a = 0x00;
        ctx->pc = 0x0BBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBD: L_0BBD: {
        // LDH (0xFF8D),A
        GBRT_COUNT_NATIVE(171);
        gb_timed_fast_write8(ctx, 0xFF8D, ctx->a, 12);
        ctx->pc = 0x0BBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBF: L_0BBF: {
        // LD HL,0x8000
        GBRT_COUNT_NATIVE(171);
        ctx->hl = 0x8000;
        ctx->pc = 0x0BC2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC2: L_0BC2: {
        // LD DE,0x8001
        GBRT_COUNT_NATIVE(171);
        ctx->de = 0x8001;
        ctx->pc = 0x0BC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC5: L_0BC5: {
        // LD BC,0x1FFF
        GBRT_COUNT_NATIVE(171);
        ctx->bc = 0x1FFF;
        ctx->pc = 0x0BC8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC8: L_0BC8: {
        // LD A,0xAA
        GBRT_COUNT_NATIVE(171);
        ctx->a = 0xAA;
        ctx->pc = 0x0BCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCA: L_0BCA: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(171);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCB: L_0BCB: {
        // RST 00H
        GBRT_COUNT_NATIVE(171);
        gbrt_timed_rst(ctx, 0x0000, 0x0BCC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x0BCC: L_0BCC: {
        // EI
        GBRT_COUNT_NATIVE(171);
        ctx->ei_pending = 1;
        ctx->pc = 0x0BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCD: L_0BCD: {
        // POP AF
        GBRT_COUNT_NATIVE(171);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0BCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCE: L_0BCE: {
        // RET
        GBRT_COUNT_NATIVE(171);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0ba9(gb_context* ctx) { lcd_control_region(ctx); }
void func_0bbf(gb_context* ctx) { lcd_control_region(ctx); }

// ---------------------------------------------------------------------------
// Region mode_vblank_region: bank 0x00, 37 instruction(s) in 1 routine(s):
//   level_vblank                 0x0E92-0x0EDF  reconstructed
// ---------------------------------------------------------------------------
void func_0e92(gb_context* ctx) { mode_vblank_region(ctx); }
static void mode_vblank_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0E92: L_0E92: {
        // LD A,(0xC0A0)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0A0, 16);
        ctx->pc = 0x0E95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E95: L_0E95: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(172);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E97: L_0E97: {
        // LD A,(0xC0A1)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0A1, 16);
        ctx->pc = 0x0E9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E9A: L_0E9A: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(172);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E9C: L_0E9C: {
        // LD A,(0xDC94)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC94, 16);
        ctx->pc = 0x0E9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E9F: L_0E9F: {
        // AND A
        GBRT_COUNT_NATIVE(172);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0EA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EA0: L_0EA0: {
        // JR NZ,18
        GBRT_COUNT_NATIVE(172);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0EB4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[172] && gb_rom_bank_of(ctx, 0x0EB4) == 0x00) goto L_0EB4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0EA2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EA2: L_0EA2: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x0EA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EA4: L_0EA4: {
        // CP 0x15
        GBRT_COUNT_NATIVE(172);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x0EA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EA6: L_0EA6: {
        // RET NZ
        GBRT_COUNT_NATIVE(172);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x0EA7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EA7: L_0EA7: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(172);
        ctx->a = 0x01;
        ctx->pc = 0x0EA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EA9: L_0EA9: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(172);
        gb_timed_fast_write8(ctx, 0xFF8C, ctx->a, 12);
        ctx->pc = 0x0EAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EAB: L_0EAB: {
        // LD A,(0xDC96)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC96, 16);
        ctx->pc = 0x0EAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EAE: L_0EAE: {
        // LD L,A
        GBRT_COUNT_NATIVE(172);
        ctx->l = ctx->a;
        ctx->pc = 0x0EAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EAF: L_0EAF: {
        // LD A,(0xDC97)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC97, 16);
        ctx->pc = 0x0EB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EB2: L_0EB2: {
        // LD H,A
        GBRT_COUNT_NATIVE(172);
        ctx->h = ctx->a;
        ctx->pc = 0x0EB3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EB3: L_0EB3: {
        // JP (HL)
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_jump(ctx, ctx->hl, 4);
        return;
    }
    case 0x0EB4: L_0EB4: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_call(ctx, 0xFF80, 0x0EB7);
        return;
    }
    case 0x0EB7: L_0EB7: {
        // CALL 0x1402
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_call(ctx, 0x1402, 0x0EBA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[26] && gb_rom_bank_of(ctx, 0x1402) == 0x00) return func_1402(ctx);
        return;
    }
    case 0x0EBA: L_0EBA: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x0EBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EBC: L_0EBC: {
        // PUSH AF
        GBRT_COUNT_NATIVE(172);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0EBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EBD: L_0EBD: {
        // CALL 0x1314
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_call(ctx, 0x1314, 0x0EC0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[150] && gb_rom_bank_of(ctx, 0x1314) == 0x00) return dorvex_upload_actor_tile_quarter(ctx);
        return;
    }
    case 0x0EC0: L_0EC0: {
        // POP AF
        GBRT_COUNT_NATIVE(172);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0EC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EC1: L_0EC1: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(172);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x0EC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EC3: L_0EC3: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(172);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0EC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0EC6) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0EC6: L_0EC6: {
        // CALL 0x1413
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_call(ctx, 0x1413, 0x0EC9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[26] && gb_rom_bank_of(ctx, 0x1413) == 0x00) return func_1413(ctx);
        return;
    }
    case 0x0EC9: L_0EC9: {
        // LD A,(0xDC96)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC96, 16);
        ctx->pc = 0x0ECC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ECC: L_0ECC: {
        // LD E,A
        GBRT_COUNT_NATIVE(172);
        ctx->e = ctx->a;
        ctx->pc = 0x0ECD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ECD: L_0ECD: {
        // LD A,(0xDC97)
        GBRT_COUNT_NATIVE(172);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC97, 16);
        ctx->pc = 0x0ED0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ED0: L_0ED0: {
        // LD D,A
        GBRT_COUNT_NATIVE(172);
        ctx->d = ctx->a;
        ctx->pc = 0x0ED1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ED1: L_0ED1: {
        // CALL 0x0B37
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_call(ctx, 0x0B37, 0x0ED4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[168] && gb_rom_bank_of(ctx, 0x0B37) == 0x00) return func_0b37(ctx);
        return;
    }
    case 0x0ED4: L_0ED4: {
        // LD HL,0xFF91
        GBRT_COUNT_NATIVE(172);
        ctx->hl = 0xFF91;
        ctx->pc = 0x0ED7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ED7: L_0ED7: {
        // INC (HL)
        GBRT_COUNT_NATIVE(172);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x0ED8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ED8: L_0ED8: {
        // SUB A
        GBRT_COUNT_NATIVE(172);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x0ED9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ED9: L_0ED9: {
        // LD (0xDC94),A
        GBRT_COUNT_NATIVE(172);
        gb_timed_fast_write8(ctx, 0xDC94, ctx->a, 16);
        ctx->pc = 0x0EDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0EDC: L_0EDC: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_call(ctx, 0x1497, 0x0EDF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[155] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x0EDF: L_0EDF: {
        // RET
        GBRT_COUNT_NATIVE(172);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0eb4(gb_context* ctx) { mode_vblank_region(ctx); }

// ---------------------------------------------------------------------------
// Region map_buffer_setup_region: bank 0x00, 51 instruction(s) in 2 routine(s):
//   map_buffer_fill              0x1C81-0x1CB4  reconstructed
//   scene_record_load            0x1CB5-0x1CE4  reconstructed
// ---------------------------------------------------------------------------
void func_1c81(gb_context* ctx) { map_buffer_setup_region(ctx); }
static void map_buffer_setup_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1C81: L_1C81: {
        // LD HL,0xD4DD
        GBRT_COUNT_NATIVE(173);
        ctx->hl = 0xD4DD;
        ctx->pc = 0x1C84;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C84: L_1C84: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(173);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x1C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C86: L_1C86: {
        // CP 0x19
        GBRT_COUNT_NATIVE(173);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x1C88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C88: L_1C88: {
        // JR Z,15
        GBRT_COUNT_NATIVE(173);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[173] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C8A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C8A: L_1C8A: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(173);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x1C8C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C8C: L_1C8C: {
        // JR Z,11
        GBRT_COUNT_NATIVE(173);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[173] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C8E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C8E: L_1C8E: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(173);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x1C90;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C90: L_1C90: {
        // JR Z,7
        GBRT_COUNT_NATIVE(173);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[173] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C92, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C92: L_1C92: {
        // CP 0x1C
        GBRT_COUNT_NATIVE(173);
        gb_cp8(ctx, 0x1C);
        ctx->pc = 0x1C94;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C94: L_1C94: {
        // JR Z,3
        GBRT_COUNT_NATIVE(173);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[173] && gb_rom_bank_of(ctx, 0x1C99) == 0x00) goto L_1C99;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C96, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C96: L_1C96: {
        // LD HL,0xD7FD
        GBRT_COUNT_NATIVE(173);
        ctx->hl = 0xD7FD;
        ctx->pc = 0x1C99;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C99: L_1C99: {
        // LD A,L
        GBRT_COUNT_NATIVE(173);
        ctx->a = ctx->l;
        ctx->pc = 0x1C9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9A: L_1C9A: {
        // SUB E
        GBRT_COUNT_NATIVE(173);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1C9B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9B: L_1C9B: {
        // LD C,A
        GBRT_COUNT_NATIVE(173);
        ctx->c = ctx->a;
        ctx->pc = 0x1C9C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9C: L_1C9C: {
        // LD A,H
        GBRT_COUNT_NATIVE(173);
        ctx->a = ctx->h;
        ctx->pc = 0x1C9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9D: L_1C9D: {
        // SBC A,D
        GBRT_COUNT_NATIVE(173);
        gb_sbc8(ctx, ctx->d);
        ctx->pc = 0x1C9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9E: L_1C9E: {
        // LD B,A
        GBRT_COUNT_NATIVE(173);
        ctx->b = ctx->a;
        ctx->pc = 0x1C9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C9F: L_1C9F: {
        // LD H,D
        GBRT_COUNT_NATIVE(173);
        ctx->h = ctx->d;
        ctx->pc = 0x1CA0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA0: L_1CA0: {
        // LD L,E
        GBRT_COUNT_NATIVE(173);
        ctx->l = ctx->e;
        ctx->pc = 0x1CA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA1: L_1CA1: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(173);
        ctx->a = 0xFF;
        ctx->pc = 0x1CA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA3: L_1CA3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(173);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x1CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA4: L_1CA4: {
        // DEC BC
        GBRT_COUNT_NATIVE(173);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x1CA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA5: L_1CA5: {
        // LD A,B
        GBRT_COUNT_NATIVE(173);
        ctx->a = ctx->b;
        ctx->pc = 0x1CA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA6: L_1CA6: {
        // OR C
        GBRT_COUNT_NATIVE(173);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x1CA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA7: L_1CA7: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(173);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1CA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[173] && gb_rom_bank_of(ctx, 0x1CA1) == 0x00) goto L_1CA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x1CA9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CA9: L_1CA9: {
        // LD HL,0xC76D
        GBRT_COUNT_NATIVE(173);
        ctx->hl = 0xC76D;
        ctx->pc = 0x1CAC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CAC: L_1CAC: {
        // LD B,0xC8
        GBRT_COUNT_NATIVE(173);
        ctx->b = 0xC8;
        ctx->pc = 0x1CAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CAE: L_1CAE: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(173);
        ctx->a = 0xFF;
        ctx->pc = 0x1CB0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB0: L_1CB0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(173);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x1CB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB1: L_1CB1: {
        // DEC B
        GBRT_COUNT_NATIVE(173);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x1CB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB2: L_1CB2: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(173);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1CB0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[173] && gb_rom_bank_of(ctx, 0x1CB0) == 0x00) goto L_1CB0;
            return;
        }
        gbrt_timed_jump(ctx, 0x1CB4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CB4: L_1CB4: {
        // RET
        GBRT_COUNT_NATIVE(173);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1CB5: L_1CB5: {
        // RST 08H
        GBRT_COUNT_NATIVE(174);
        gbrt_timed_rst(ctx, 0x0008, 0x1CB6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x1CB9: L_1CB9: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(174);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x1CBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CBB: L_1CBB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(174);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1CBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CBC: L_1CBC: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(174);
        ctx->a = 0x06;
        ctx->pc = 0x1CBE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CBE: L_1CBE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(174);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1CC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CC0: L_1CC0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(174);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1CC3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1CC3: L_1CC3: {
        // CALL 0x1CF2
        GBRT_COUNT_NATIVE(174);
        gbrt_timed_call(ctx, 0x1CF2, 0x1CC6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[85] && gb_rom_bank_of(ctx, 0x1CF2) == 0x00) return func_1cf2(ctx);
        return;
    }
    case 0x1CC6: L_1CC6: {
        // POP AF
        GBRT_COUNT_NATIVE(174);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1CC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CC7: L_1CC7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(174);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1CC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CC9: L_1CC9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(174);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1CCC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1CCC: L_1CCC: {
        // LD A,(0xDFD8)
        GBRT_COUNT_NATIVE(174);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD8, 16);
        ctx->pc = 0x1CCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CCF: L_1CCF: {
        // LD (0xDFE0),A
        GBRT_COUNT_NATIVE(174);
        gb_timed_fast_write8(ctx, 0xDFE0, ctx->a, 16);
        ctx->pc = 0x1CD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CD2: L_1CD2: {
        // LD A,(0xDFD9)
        GBRT_COUNT_NATIVE(174);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFD9, 16);
        ctx->pc = 0x1CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CD5: L_1CD5: {
        // LD (0xDFE1),A
        GBRT_COUNT_NATIVE(174);
        gb_timed_fast_write8(ctx, 0xDFE1, ctx->a, 16);
        ctx->pc = 0x1CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CD8: L_1CD8: {
        // LD A,(0xDFDA)
        GBRT_COUNT_NATIVE(174);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDA, 16);
        ctx->pc = 0x1CDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CDB: L_1CDB: {
        // LD (0xDFE2),A
        GBRT_COUNT_NATIVE(174);
        gb_timed_fast_write8(ctx, 0xDFE2, ctx->a, 16);
        ctx->pc = 0x1CDE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CDE: L_1CDE: {
        // LD A,(0xDFDB)
        GBRT_COUNT_NATIVE(174);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFDB, 16);
        ctx->pc = 0x1CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CE1: L_1CE1: {
        // LD (0xDFE3),A
        GBRT_COUNT_NATIVE(174);
        gb_timed_fast_write8(ctx, 0xDFE3, ctx->a, 16);
        ctx->pc = 0x1CE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CE4: L_1CE4: {
        // RET
        GBRT_COUNT_NATIVE(174);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1c99(gb_context* ctx) { map_buffer_setup_region(ctx); }
void func_1ca1(gb_context* ctx) { map_buffer_setup_region(ctx); }
void func_1cb0(gb_context* ctx) { map_buffer_setup_region(ctx); }
void func_1cb5(gb_context* ctx) { map_buffer_setup_region(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_setup_region: bank 0x00, 79 instruction(s) in 2 routine(s):
//   store_oam_pointer            0x1BC3-0x1BC9  exact
//   metasprite_setup             0x1BCA-0x1C2E  reconstructed
// ---------------------------------------------------------------------------
void func_1bc3(gb_context* ctx) { metasprite_setup_region(ctx); }
static void metasprite_setup_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1BC3: L_1BC3: {
        // LD A,L
        GBRT_COUNT_NATIVE(175);
        ctx->a = ctx->l;
        ctx->pc = 0x1BC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC4: L_1BC4: {
        // LDH (0xFFB0),A
        GBRT_COUNT_NATIVE(175);
        gb_timed_fast_write8(ctx, 0xFFB0, ctx->a, 12);
        ctx->pc = 0x1BC6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC6: L_1BC6: {
        // LD A,H
        GBRT_COUNT_NATIVE(175);
        ctx->a = ctx->h;
        ctx->pc = 0x1BC7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC7: L_1BC7: {
        // LDH (0xFFB1),A
        GBRT_COUNT_NATIVE(175);
        gb_timed_fast_write8(ctx, 0xFFB1, ctx->a, 12);
        ctx->pc = 0x1BC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC9: L_1BC9: {
        // RET
        GBRT_COUNT_NATIVE(175);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1BCA: L_1BCA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(176);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1BCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BCB: L_1BCB: {
        // ADD A,A
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1BCC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BCC: L_1BCC: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(176);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x1BCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BCE: L_1BCE: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(176);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x1BD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD0: L_1BD0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(176);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1BD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD1: L_1BD1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(176);
        ctx->a = 0x01;
        ctx->pc = 0x1BD3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD3: L_1BD3: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(176);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1BD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BD5: L_1BD5: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1BD8) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1BD8: L_1BD8: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(176);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x1BDA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDA: L_1BDA: {
        // ADD A,0x9A
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, 0x9A);
        ctx->pc = 0x1BDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDC: L_1BDC: {
        // LD E,A
        GBRT_COUNT_NATIVE(176);
        ctx->e = ctx->a;
        ctx->pc = 0x1BDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDD: L_1BDD: {
        // ADC A,0x52
        GBRT_COUNT_NATIVE(176);
        gb_adc8(ctx, 0x52);
        ctx->pc = 0x1BDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BDF: L_1BDF: {
        // SUB E
        GBRT_COUNT_NATIVE(176);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1BE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE0: L_1BE0: {
        // LD D,A
        GBRT_COUNT_NATIVE(176);
        ctx->d = ctx->a;
        ctx->pc = 0x1BE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE1: L_1BE1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE2: L_1BE2: {
        // LD C,A
        GBRT_COUNT_NATIVE(176);
        ctx->c = ctx->a;
        ctx->pc = 0x1BE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE3: L_1BE3: {
        // INC DE
        GBRT_COUNT_NATIVE(176);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x1BE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE4: L_1BE4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE5: L_1BE5: {
        // LD B,A
        GBRT_COUNT_NATIVE(176);
        ctx->b = ctx->a;
        ctx->pc = 0x1BE6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE6: L_1BE6: {
        // PUSH BC
        GBRT_COUNT_NATIVE(176);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1BE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE7: L_1BE7: {
        // LDH A,(0xFFBB)
        GBRT_COUNT_NATIVE(176);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBB, 12);
        ctx->pc = 0x1BE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BE9: L_1BE9: {
        // LD D,A
        GBRT_COUNT_NATIVE(176);
        ctx->d = ctx->a;
        ctx->pc = 0x1BEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BEA: L_1BEA: {
        // SLA D
        GBRT_COUNT_NATIVE(176);
        ctx->d = gb_sla(ctx, ctx->d);
        ctx->pc = 0x1BEC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BEC: L_1BEC: {
        // SLA D
        GBRT_COUNT_NATIVE(176);
        ctx->d = gb_sla(ctx, ctx->d);
        ctx->pc = 0x1BEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BEE: L_1BEE: {
        // LD HL,0x000A
        GBRT_COUNT_NATIVE(176);
        ctx->hl = 0x000A;
        ctx->pc = 0x1BF1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF1: L_1BF1: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(176);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x1BF2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF2: L_1BF2: {
        // LD C,L
        GBRT_COUNT_NATIVE(176);
        ctx->c = ctx->l;
        ctx->pc = 0x1BF3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF3: L_1BF3: {
        // LD B,H
        GBRT_COUNT_NATIVE(176);
        ctx->b = ctx->h;
        ctx->pc = 0x1BF4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF4: L_1BF4: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF5: L_1BF5: {
        // ADD A,D
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x1BF6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF6: L_1BF6: {
        // LD L,A
        GBRT_COUNT_NATIVE(176);
        ctx->l = ctx->a;
        ctx->pc = 0x1BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF7: L_1BF7: {
        // INC BC
        GBRT_COUNT_NATIVE(176);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1BF8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF8: L_1BF8: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BF9: L_1BF9: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(176);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x1BFB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFB: L_1BFB: {
        // LD B,A
        GBRT_COUNT_NATIVE(176);
        ctx->b = ctx->a;
        ctx->pc = 0x1BFC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFC: L_1BFC: {
        // LD C,L
        GBRT_COUNT_NATIVE(176);
        ctx->c = ctx->l;
        ctx->pc = 0x1BFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFD: L_1BFD: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(176);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x1BFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BFF: L_1BFF: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x1C01;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C01: L_1C01: {
        // LD E,A
        GBRT_COUNT_NATIVE(176);
        ctx->e = ctx->a;
        ctx->pc = 0x1C02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C02: L_1C02: {
        // ADC A,0xC1
        GBRT_COUNT_NATIVE(176);
        gb_adc8(ctx, 0xC1);
        ctx->pc = 0x1C04;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C04: L_1C04: {
        // SUB E
        GBRT_COUNT_NATIVE(176);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1C05;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C05: L_1C05: {
        // LD D,A
        GBRT_COUNT_NATIVE(176);
        ctx->d = ctx->a;
        ctx->pc = 0x1C06;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C06: L_1C06: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C07: L_1C07: {
        // LD L,A
        GBRT_COUNT_NATIVE(176);
        ctx->l = ctx->a;
        ctx->pc = 0x1C08;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C08: L_1C08: {
        // INC E
        GBRT_COUNT_NATIVE(176);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C09: L_1C09: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0A: L_1C0A: {
        // LD H,A
        GBRT_COUNT_NATIVE(176);
        ctx->h = ctx->a;
        ctx->pc = 0x1C0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0B: L_1C0B: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0C: L_1C0C: {
        // ADD A,L
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x1C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0D: L_1C0D: {
        // LD L,A
        GBRT_COUNT_NATIVE(176);
        ctx->l = ctx->a;
        ctx->pc = 0x1C0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0E: L_1C0E: {
        // INC BC
        GBRT_COUNT_NATIVE(176);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C0F: L_1C0F: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C10: L_1C10: {
        // ADC A,H
        GBRT_COUNT_NATIVE(176);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x1C11;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C11: L_1C11: {
        // LD H,A
        GBRT_COUNT_NATIVE(176);
        ctx->h = ctx->a;
        ctx->pc = 0x1C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C12: L_1C12: {
        // INC BC
        GBRT_COUNT_NATIVE(176);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C13: L_1C13: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C14: L_1C14: {
        // LD D,A
        GBRT_COUNT_NATIVE(176);
        ctx->d = ctx->a;
        ctx->pc = 0x1C15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C15: L_1C15: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(176);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x1C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C17: L_1C17: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x1C19;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C19: L_1C19: {
        // ADD A,D
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x1C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1A: L_1C1A: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(176);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x1C1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1C: L_1C1C: {
        // INC BC
        GBRT_COUNT_NATIVE(176);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1C1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1D: L_1C1D: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1E: L_1C1E: {
        // LD D,A
        GBRT_COUNT_NATIVE(176);
        ctx->d = ctx->a;
        ctx->pc = 0x1C1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C1F: L_1C1F: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(176);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x1C21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C21: L_1C21: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x1C23;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C23: L_1C23: {
        // ADD A,D
        GBRT_COUNT_NATIVE(176);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x1C24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C24: L_1C24: {
        // LDH (0xFFAA),A
        GBRT_COUNT_NATIVE(176);
        gb_timed_fast_write8(ctx, 0xFFAA, ctx->a, 12);
        ctx->pc = 0x1C26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C26: L_1C26: {
        // POP BC
        GBRT_COUNT_NATIVE(176);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C27: L_1C27: {
        // POP AF
        GBRT_COUNT_NATIVE(176);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1C28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C28: L_1C28: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(176);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1C2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C2A: L_1C2A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(176);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1C2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1C2D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1C2D: L_1C2D: {
        // POP AF
        GBRT_COUNT_NATIVE(176);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1C2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C2E: L_1C2E: {
        // RET
        GBRT_COUNT_NATIVE(176);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1bca(gb_context* ctx) { metasprite_setup_region(ctx); }

// ---------------------------------------------------------------------------
// Region oam_dma_copy_region: bank 0x00, 9 instruction(s) in 1 routine(s):
//   oam_dma_copy                 0x0B6F-0x0B86  exact
// ---------------------------------------------------------------------------
void func_0b6f(gb_context* ctx) { oam_dma_copy_region(ctx); }
static void oam_dma_copy_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0B6F: L_0B6F: {
        // LD C,0x80
        GBRT_COUNT_NATIVE(177);
        ctx->c = 0x80;
        ctx->pc = 0x0B71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B71: L_0B71: {
        // LD B,0x0A
        GBRT_COUNT_NATIVE(177);
        ctx->b = 0x0A;
        ctx->pc = 0x0B73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B73: L_0B73: {
        // LD HL,0x0B7D
        GBRT_COUNT_NATIVE(177);
        ctx->hl = 0x0B7D;
        ctx->pc = 0x0B76;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B76: L_0B76: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(177);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0B77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B77: L_0B77: {
        // LD (C),A
        GBRT_COUNT_NATIVE(177);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B78: L_0B78: {
        // INC C
        GBRT_COUNT_NATIVE(177);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0B79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B79: L_0B79: {
        // DEC B
        GBRT_COUNT_NATIVE(177);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0B7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B7A: L_0B7A: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(177);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0B76, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[177] && gb_rom_bank_of(ctx, 0x0B76) == 0x00) goto L_0B76;
            return;
        }
        gbrt_timed_jump(ctx, 0x0B7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B7C: L_0B7C: {
        // RET
        GBRT_COUNT_NATIVE(177);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0b76(gb_context* ctx) { oam_dma_copy_region(ctx); }

// ---------------------------------------------------------------------------
// Region object_spawner_region: bank 0x00, 43 instruction(s) in 2 routine(s):
//   player_hit_far_call          0x055C-0x0560  exact
//   object_spawner               0x0561-0x05A1  reconstructed
// ---------------------------------------------------------------------------
void func_055c(gb_context* ctx) { object_spawner_region(ctx); }
static void object_spawner_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x055C: L_055C: {
        // RST 08H
        GBRT_COUNT_NATIVE(178);
        gbrt_timed_rst(ctx, 0x0008, 0x055D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x0560: L_0560: {
        // RET
        GBRT_COUNT_NATIVE(178);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0561: L_0561: {
        // LD A,(0xDEF2)
        GBRT_COUNT_NATIVE(179);
        ctx->a = gb_timed_fast_read8(ctx, 0xDEF2, 16);
        ctx->pc = 0x0564;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0564: L_0564: {
        // PUSH AF
        GBRT_COUNT_NATIVE(179);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0565;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0565: L_0565: {
        // LD BC,0xC440
        GBRT_COUNT_NATIVE(179);
        ctx->bc = 0xC440;
        ctx->pc = 0x0568;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0568: L_0568: {
        // LD A,0x40
        GBRT_COUNT_NATIVE(179);
        ctx->a = 0x40;
        ctx->pc = 0x056A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x056A: L_056A: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(179);
        gb_timed_fast_write8(ctx, 0xDEF2, ctx->a, 16);
        ctx->pc = 0x056D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x056D: L_056D: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(179);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x056E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x056E: L_056E: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(179);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x0570;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0570: L_0570: {
        // JR Z,30
        GBRT_COUNT_NATIVE(179);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0590, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[179] && gb_rom_bank_of(ctx, 0x0590) == 0x00) goto L_0590;
            return;
        }
        gbrt_timed_jump(ctx, 0x0572, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0572: L_0572: {
        // PUSH HL
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0573;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0573: L_0573: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(179);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0574;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0574: L_0574: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(179);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x0576;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0576: L_0576: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(179);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0577;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0577: L_0577: {
        // LDH (0xFFAD),A
        GBRT_COUNT_NATIVE(179);
        gb_timed_fast_write8(ctx, 0xFFAD, ctx->a, 12);
        ctx->pc = 0x0579;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0579: L_0579: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(179);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x057A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x057A: L_057A: {
        // LDH (0xFFAE),A
        GBRT_COUNT_NATIVE(179);
        gb_timed_fast_write8(ctx, 0xFFAE, ctx->a, 12);
        ctx->pc = 0x057C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x057C: L_057C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(179);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x057D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x057D: L_057D: {
        // LDH (0xFFAF),A
        GBRT_COUNT_NATIVE(179);
        gb_timed_fast_write8(ctx, 0xFFAF, ctx->a, 12);
        ctx->pc = 0x057F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x057F: L_057F: {
        // PUSH BC
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0580;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0580: L_0580: {
        // PUSH DE
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0581;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0581: L_0581: {
        // CALL 0x1A3E
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_call(ctx, 0x1A3E, 0x0584);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x1A3E) == 0x00) return func_1a3e(ctx);
        return;
    }
    case 0x0584: L_0584: {
        // POP DE
        GBRT_COUNT_NATIVE(179);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0585;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0585: L_0585: {
        // POP BC
        GBRT_COUNT_NATIVE(179);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0586;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0586: L_0586: {
        // POP HL
        GBRT_COUNT_NATIVE(179);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0587;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0587: L_0587: {
        // AND A
        GBRT_COUNT_NATIVE(179);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0588;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0588: L_0588: {
        // JP Z,0x0590
        GBRT_COUNT_NATIVE(179);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0590, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[179] && gb_rom_bank_of(ctx, 0x0590) == 0x00) goto L_0590;
            return;
        }
        gbrt_timed_jump(ctx, 0x058B, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x058B: L_058B: {
        // PUSH HL
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x058C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x058C: L_058C: {
        // CALL 0x32AA
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_call(ctx, 0x32AA, 0x058F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[244] && gb_rom_bank_of(ctx, 0x32AA) == 0x00) return func_32aa(ctx);
        return;
    }
    case 0x058F: L_058F: {
        // POP HL
        GBRT_COUNT_NATIVE(179);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0590;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0590: L_0590: {
        // LD A,L
        GBRT_COUNT_NATIVE(179);
        ctx->a = ctx->l;
        ctx->pc = 0x0591;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0591: L_0591: {
        // ADD A,0x10
        GBRT_COUNT_NATIVE(179);
        gb_add8(ctx, 0x10);
        ctx->pc = 0x0593;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0593: L_0593: {
        // LD L,A
        GBRT_COUNT_NATIVE(179);
        ctx->l = ctx->a;
        ctx->pc = 0x0594;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0594: L_0594: {
        // JR NC,1
        GBRT_COUNT_NATIVE(179);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0597, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[179] && gb_rom_bank_of(ctx, 0x0597) == 0x00) goto L_0597;
            return;
        }
        gbrt_timed_jump(ctx, 0x0596, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0596: L_0596: {
        // INC H
        GBRT_COUNT_NATIVE(179);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x0597;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0597: L_0597: {
        // INC BC
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x0598;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0598: L_0598: {
        // DEC DE
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x0599;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0599: L_0599: {
        // LD A,D
        GBRT_COUNT_NATIVE(179);
        ctx->a = ctx->d;
        ctx->pc = 0x059A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x059A: L_059A: {
        // OR E
        GBRT_COUNT_NATIVE(179);
        gb_or8(ctx, ctx->e);
        ctx->pc = 0x059B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x059B: L_059B: {
        // JR NZ,-53
        GBRT_COUNT_NATIVE(179);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0568, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[179] && gb_rom_bank_of(ctx, 0x0568) == 0x00) goto L_0568;
            return;
        }
        gbrt_timed_jump(ctx, 0x059D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x059D: L_059D: {
        // POP AF
        GBRT_COUNT_NATIVE(179);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x059E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x059E: L_059E: {
        // LD (0xDEF2),A
        GBRT_COUNT_NATIVE(179);
        gb_timed_fast_write8(ctx, 0xDEF2, ctx->a, 16);
        ctx->pc = 0x05A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05A1: L_05A1: {
        // RET
        GBRT_COUNT_NATIVE(179);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0561(gb_context* ctx) { object_spawner_region(ctx); }
void func_0568(gb_context* ctx) { object_spawner_region(ctx); }
void func_0590(gb_context* ctx) { object_spawner_region(ctx); }
void func_0597(gb_context* ctx) { object_spawner_region(ctx); }

// ---------------------------------------------------------------------------
// Region spawn_prepare_region: bank 0x00, 12 instruction(s) in 1 routine(s):
//   spawn_prepare                0x05A2-0x05B8  exact
// ---------------------------------------------------------------------------
void func_05a2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x05A2: L_05A2: {
        // RST 08H
        GBRT_COUNT_NATIVE(180);
        gbrt_timed_rst(ctx, 0x0008, 0x05A3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x05A6: L_05A6: {
        // CALL 0x43FD
        GBRT_COUNT_NATIVE(180);
        gbrt_timed_call(ctx, 0x43FD, 0x05A9);
        return;
    }
    case 0x05A9: L_05A9: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(180);
        ctx->hl = 0x0000;
        ctx->pc = 0x05AC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05AC: L_05AC: {
        // LD A,L
        GBRT_COUNT_NATIVE(180);
        ctx->a = ctx->l;
        ctx->pc = 0x05AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05AD: L_05AD: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(180);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x05AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05AF: L_05AF: {
        // LD A,H
        GBRT_COUNT_NATIVE(180);
        ctx->a = ctx->h;
        ctx->pc = 0x05B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05B0: L_05B0: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(180);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x05B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05B2: L_05B2: {
        // LD A,L
        GBRT_COUNT_NATIVE(180);
        ctx->a = ctx->l;
        ctx->pc = 0x05B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05B3: L_05B3: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(180);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x05B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05B5: L_05B5: {
        // LD A,H
        GBRT_COUNT_NATIVE(180);
        ctx->a = ctx->h;
        ctx->pc = 0x05B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05B6: L_05B6: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(180);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x05B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05B8: L_05B8: {
        // RET
        GBRT_COUNT_NATIVE(180);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region spawn_setup_one_region: bank 0x00, 7 instruction(s) in 1 routine(s):
//   spawn_setup_one              0x05B9-0x05CB  exact
// ---------------------------------------------------------------------------
void func_05b9(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x05B9: L_05B9: {
        // CALL 0x05A2
        GBRT_COUNT_NATIVE(181);
        gbrt_timed_call(ctx, 0x05A2, 0x05BC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[180] && gb_rom_bank_of(ctx, 0x05A2) == 0x00) return func_05a2(ctx);
        return;
    }
    case 0x05BC: L_05BC: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(181);
        ctx->de = 0x0001;
        ctx->pc = 0x05BF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05BF: L_05BF: {
        // LD HL,0xD609
        GBRT_COUNT_NATIVE(181);
        ctx->hl = 0xD609;
        ctx->pc = 0x05C2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05C2: L_05C2: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(181);
        gbrt_timed_call(ctx, 0x0561, 0x05C5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[179] && gb_rom_bank_of(ctx, 0x0561) == 0x00) return func_0561(ctx);
        return;
    }
    case 0x05C5: L_05C5: {
        // LD BC,0x4A98
        GBRT_COUNT_NATIVE(181);
        ctx->bc = 0x4A98;
        ctx->pc = 0x05C8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05C8: L_05C8: {
        // CALL 0x09B9
        GBRT_COUNT_NATIVE(181);
        gbrt_timed_call(ctx, 0x09B9, 0x05CB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[25] && gb_rom_bank_of(ctx, 0x09B9) == 0x00) return func_09b9(ctx);
        return;
    }
    case 0x05CB: L_05CB: {
        // RET
        GBRT_COUNT_NATIVE(181);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region spawn_setup_two_region: bank 0x00, 10 instruction(s) in 1 routine(s):
//   spawn_setup_two              0x05CC-0x05E4  exact
// ---------------------------------------------------------------------------
void func_05cc(gb_context* ctx) { spawn_setup_two_region(ctx); }
static void spawn_setup_two_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x05CC: L_05CC: {
        // CALL 0x05A2
        GBRT_COUNT_NATIVE(182);
        gbrt_timed_call(ctx, 0x05A2, 0x05CF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[180] && gb_rom_bank_of(ctx, 0x05A2) == 0x00) return func_05a2(ctx);
        return;
    }
    case 0x05CF: L_05CF: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(182);
        ctx->de = 0x0001;
        ctx->pc = 0x05D2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05D2: L_05D2: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(182);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x05D5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05D5: L_05D5: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(182);
        gbrt_timed_call(ctx, 0x0561, 0x05D8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[179] && gb_rom_bank_of(ctx, 0x0561) == 0x00) return func_0561(ctx);
        return;
    }
    case 0x05D8: L_05D8: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(182);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x05DB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05DB: L_05DB: {
        // AND A
        GBRT_COUNT_NATIVE(182);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x05DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05DC: L_05DC: {
        // JR Z,6
        GBRT_COUNT_NATIVE(182);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x05E4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[182] && gb_rom_bank_of(ctx, 0x05E4) == 0x00) goto L_05E4;
            return;
        }
        gbrt_timed_jump(ctx, 0x05DE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05DE: L_05DE: {
        // LD BC,0x4AA1
        GBRT_COUNT_NATIVE(182);
        ctx->bc = 0x4AA1;
        ctx->pc = 0x05E1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05E1: L_05E1: {
        // CALL 0x09B9
        GBRT_COUNT_NATIVE(182);
        gbrt_timed_call(ctx, 0x09B9, 0x05E4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[25] && gb_rom_bank_of(ctx, 0x09B9) == 0x00) return func_09b9(ctx);
        return;
    }
    case 0x05E4: L_05E4: {
        // RET
        GBRT_COUNT_NATIVE(182);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_05e4(gb_context* ctx) { spawn_setup_two_region(ctx); }

// ---------------------------------------------------------------------------
// Region spawn_setup_three_region: bank 0x00, 7 instruction(s) in 1 routine(s):
//   spawn_setup_three            0x05E5-0x05F7  exact
// ---------------------------------------------------------------------------
void func_05e5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x05E5: L_05E5: {
        // CALL 0x05A2
        GBRT_COUNT_NATIVE(183);
        gbrt_timed_call(ctx, 0x05A2, 0x05E8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[180] && gb_rom_bank_of(ctx, 0x05A2) == 0x00) return func_05a2(ctx);
        return;
    }
    case 0x05E8: L_05E8: {
        // LD DE,0x0003
        GBRT_COUNT_NATIVE(183);
        ctx->de = 0x0003;
        ctx->pc = 0x05EB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05EB: L_05EB: {
        // LD HL,0xD541
        GBRT_COUNT_NATIVE(183);
        ctx->hl = 0xD541;
        ctx->pc = 0x05EE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05EE: L_05EE: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(183);
        gbrt_timed_call(ctx, 0x0561, 0x05F1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[179] && gb_rom_bank_of(ctx, 0x0561) == 0x00) return func_0561(ctx);
        return;
    }
    case 0x05F1: L_05F1: {
        // LD BC,0x4AAA
        GBRT_COUNT_NATIVE(183);
        ctx->bc = 0x4AAA;
        ctx->pc = 0x05F4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x05F4: L_05F4: {
        // CALL 0x09B9
        GBRT_COUNT_NATIVE(183);
        gbrt_timed_call(ctx, 0x09B9, 0x05F7);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[25] && gb_rom_bank_of(ctx, 0x09B9) == 0x00) return func_09b9(ctx);
        return;
    }
    case 0x05F7: L_05F7: {
        // RET
        GBRT_COUNT_NATIVE(183);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region player_box_region: bank 0x00, 43 instruction(s) in 1 routine(s):
//   player_collision_box         0x1C2F-0x1C80  reconstructed
// ---------------------------------------------------------------------------
void func_1c2f(gb_context* ctx) { player_box_region(ctx); }
static void player_box_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1C2F: L_1C2F: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x1C32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C32: L_1C32: {
        // LD D,A
        GBRT_COUNT_NATIVE(184);
        ctx->d = ctx->a;
        ctx->pc = 0x1C33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C33: L_1C33: {
        // LD E,0x1C
        GBRT_COUNT_NATIVE(184);
        ctx->e = 0x1C;
        ctx->pc = 0x1C35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C35: L_1C35: {
        // LD A,(0xDFA4)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFA4, 16);
        ctx->pc = 0x1C38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C38: L_1C38: {
        // AND A
        GBRT_COUNT_NATIVE(184);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x1C39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C39: L_1C39: {
        // JR Z,2
        GBRT_COUNT_NATIVE(184);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C3D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[184] && gb_rom_bank_of(ctx, 0x1C3D) == 0x00) goto L_1C3D;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C3B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C3B: L_1C3B: {
        // LD E,0x12
        GBRT_COUNT_NATIVE(184);
        ctx->e = 0x12;
        ctx->pc = 0x1C3D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C3D: L_1C3D: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x1C3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C3F: L_1C3F: {
        // CP 0x17
        GBRT_COUNT_NATIVE(184);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x1C41;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C41: L_1C41: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(184);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C45, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[184] && gb_rom_bank_of(ctx, 0x1C45) == 0x00) goto L_1C45;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C43, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C43: L_1C43: {
        // LD E,0x0A
        GBRT_COUNT_NATIVE(184);
        ctx->e = 0x0A;
        ctx->pc = 0x1C45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C45: L_1C45: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x1C47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C47: L_1C47: {
        // SUB D
        GBRT_COUNT_NATIVE(184);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C48: L_1C48: {
        // SUB E
        GBRT_COUNT_NATIVE(184);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x1C49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C49: L_1C49: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(184);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C4B: L_1C4B: {
        // LD (0xDC7B),A
        GBRT_COUNT_NATIVE(184);
        gb_timed_fast_write8(ctx, 0xDC7B, ctx->a, 16);
        ctx->pc = 0x1C4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C4E: L_1C4E: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x1C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C50: L_1C50: {
        // SUB D
        GBRT_COUNT_NATIVE(184);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C51: L_1C51: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(184);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C53;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C53: L_1C53: {
        // LD (0xDC7A),A
        GBRT_COUNT_NATIVE(184);
        gb_timed_fast_write8(ctx, 0xDC7A, ctx->a, 16);
        ctx->pc = 0x1C56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C56: L_1C56: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x1C59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C59: L_1C59: {
        // LD D,A
        GBRT_COUNT_NATIVE(184);
        ctx->d = ctx->a;
        ctx->pc = 0x1C5A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C5A: L_1C5A: {
        // LD C,0x04
        GBRT_COUNT_NATIVE(184);
        ctx->c = 0x04;
        ctx->pc = 0x1C5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C5C: L_1C5C: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x1C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C5E: L_1C5E: {
        // CP 0x17
        GBRT_COUNT_NATIVE(184);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x1C60;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C60: L_1C60: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(184);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C64, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[184] && gb_rom_bank_of(ctx, 0x1C64) == 0x00) goto L_1C64;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C62, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C62: L_1C62: {
        // LD C,0x0C
        GBRT_COUNT_NATIVE(184);
        ctx->c = 0x0C;
        ctx->pc = 0x1C64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C64: L_1C64: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x1C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C66: L_1C66: {
        // SUB D
        GBRT_COUNT_NATIVE(184);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C67: L_1C67: {
        // ADD A,C
        GBRT_COUNT_NATIVE(184);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x1C68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C68: L_1C68: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(184);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C6A: L_1C6A: {
        // LD (0xDC78),A
        GBRT_COUNT_NATIVE(184);
        gb_timed_fast_write8(ctx, 0xDC78, ctx->a, 16);
        ctx->pc = 0x1C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C6D: L_1C6D: {
        // LD C,0x04
        GBRT_COUNT_NATIVE(184);
        ctx->c = 0x04;
        ctx->pc = 0x1C6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C6F: L_1C6F: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x1C71;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C71: L_1C71: {
        // CP 0x17
        GBRT_COUNT_NATIVE(184);
        gb_cp8(ctx, 0x17);
        ctx->pc = 0x1C73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C73: L_1C73: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(184);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1C77, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[184] && gb_rom_bank_of(ctx, 0x1C77) == 0x00) goto L_1C77;
            return;
        }
        gbrt_timed_jump(ctx, 0x1C75, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C75: L_1C75: {
        // LD C,0x14
        GBRT_COUNT_NATIVE(184);
        ctx->c = 0x14;
        ctx->pc = 0x1C77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C77: L_1C77: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(184);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x1C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C79: L_1C79: {
        // SUB D
        GBRT_COUNT_NATIVE(184);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1C7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C7A: L_1C7A: {
        // SUB C
        GBRT_COUNT_NATIVE(184);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x1C7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C7B: L_1C7B: {
        // ADD A,0x32
        GBRT_COUNT_NATIVE(184);
        gb_add8(ctx, 0x32);
        ctx->pc = 0x1C7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C7D: L_1C7D: {
        // LD (0xDC79),A
        GBRT_COUNT_NATIVE(184);
        gb_timed_fast_write8(ctx, 0xDC79, ctx->a, 16);
        ctx->pc = 0x1C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1C80: L_1C80: {
        // RET
        GBRT_COUNT_NATIVE(184);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1c3d(gb_context* ctx) { player_box_region(ctx); }
void func_1c45(gb_context* ctx) { player_box_region(ctx); }
void func_1c64(gb_context* ctx) { player_box_region(ctx); }
void func_1c77(gb_context* ctx) { player_box_region(ctx); }

// ---------------------------------------------------------------------------
// Region table_index_region: bank 0x00, 12 instruction(s) in 1 routine(s):
//   table_row_address            0x1CE5-0x1CF1  exact
// ---------------------------------------------------------------------------
void func_1ce5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1CE5: L_1CE5: {
        // PUSH DE
        GBRT_COUNT_NATIVE(185);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x1CE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CE6: L_1CE6: {
        // LD L,A
        GBRT_COUNT_NATIVE(185);
        ctx->l = ctx->a;
        ctx->pc = 0x1CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CE7: L_1CE7: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(185);
        ctx->h = 0x00;
        ctx->pc = 0x1CE9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CE9: L_1CE9: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(185);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x1CEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CEA: L_1CEA: {
        // LD D,H
        GBRT_COUNT_NATIVE(185);
        ctx->d = ctx->h;
        ctx->pc = 0x1CEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CEB: L_1CEB: {
        // LD E,L
        GBRT_COUNT_NATIVE(185);
        ctx->e = ctx->l;
        ctx->pc = 0x1CEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CEC: L_1CEC: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(185);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x1CED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CED: L_1CED: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(185);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x1CEE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CEE: L_1CEE: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(185);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x1CEF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CEF: L_1CEF: {
        // POP DE
        GBRT_COUNT_NATIVE(185);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1CF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CF0: L_1CF0: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(185);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x1CF1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1CF1: L_1CF1: {
        // RET
        GBRT_COUNT_NATIVE(185);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region store_position_region: bank 0x00, 13 instruction(s) in 1 routine(s):
//   store_work_position          0x2202-0x2212  exact
// ---------------------------------------------------------------------------
void func_2202(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2202: L_2202: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(186);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x2204;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2204: L_2204: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(186);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2205;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2205: L_2205: {
        // INC E
        GBRT_COUNT_NATIVE(186);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x2206;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2206: L_2206: {
        // LDH A,(0xFFAD)
        GBRT_COUNT_NATIVE(186);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAD, 12);
        ctx->pc = 0x2208;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2208: L_2208: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(186);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2209;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2209: L_2209: {
        // INC E
        GBRT_COUNT_NATIVE(186);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x220A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x220A: L_220A: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(186);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x220C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x220C: L_220C: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(186);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x220D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x220D: L_220D: {
        // INC E
        GBRT_COUNT_NATIVE(186);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x220E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x220E: L_220E: {
        // LDH A,(0xFFAF)
        GBRT_COUNT_NATIVE(186);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAF, 12);
        ctx->pc = 0x2210;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2210: L_2210: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(186);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2211;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2211: L_2211: {
        // INC E
        GBRT_COUNT_NATIVE(186);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x2212;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2212: L_2212: {
        // RET
        GBRT_COUNT_NATIVE(186);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region record_writer_region: bank 0x00, 16 instruction(s) in 1 routine(s):
//   record_writer_fixed_tail     0x1B33-0x1B45  exact
// ---------------------------------------------------------------------------
void func_1b33(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1B33: L_1B33: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(187);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B34: L_1B34: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(187);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B35: L_1B35: {
        // INC E
        GBRT_COUNT_NATIVE(187);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B36: L_1B36: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(187);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B37: L_1B37: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(187);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B38: L_1B38: {
        // INC E
        GBRT_COUNT_NATIVE(187);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B39: L_1B39: {
        // LD A,0xA7
        GBRT_COUNT_NATIVE(187);
        ctx->a = 0xA7;
        ctx->pc = 0x1B3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B3B: L_1B3B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(187);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B3C: L_1B3C: {
        // INC E
        GBRT_COUNT_NATIVE(187);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B3D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B3D: L_1B3D: {
        // LD A,0x57
        GBRT_COUNT_NATIVE(187);
        ctx->a = 0x57;
        ctx->pc = 0x1B3F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B3F: L_1B3F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(187);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B40: L_1B40: {
        // INC E
        GBRT_COUNT_NATIVE(187);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B41: L_1B41: {
        // LD A,0x1E
        GBRT_COUNT_NATIVE(187);
        ctx->a = 0x1E;
        ctx->pc = 0x1B43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B43: L_1B43: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(187);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B44: L_1B44: {
        // INC E
        GBRT_COUNT_NATIVE(187);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B45: L_1B45: {
        // RET
        GBRT_COUNT_NATIVE(187);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region oam_clear_region: bank 0x00, 7 instruction(s) in 1 routine(s):
//   shadow_oam_clear             0x0BCF-0x0BD9  exact
// ---------------------------------------------------------------------------
void func_0bcf(gb_context* ctx) { oam_clear_region(ctx); }
static void oam_clear_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0BCF: L_0BCF: {
        // LD HL,0xC000
        GBRT_COUNT_NATIVE(188);
        ctx->hl = 0xC000;
        ctx->pc = 0x0BD2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD2: L_0BD2: {
        // XOR A
        GBRT_COUNT_NATIVE(188);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0BD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD3: L_0BD3: {
        // LD B,0xA0
        GBRT_COUNT_NATIVE(188);
        ctx->b = 0xA0;
        ctx->pc = 0x0BD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD5: L_0BD5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(188);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0BD6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD6: L_0BD6: {
        // DEC B
        GBRT_COUNT_NATIVE(188);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0BD7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD7: L_0BD7: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(188);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BD5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[188] && gb_rom_bank_of(ctx, 0x0BD5) == 0x00) goto L_0BD5;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BD9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD9: L_0BD9: {
        // RET
        GBRT_COUNT_NATIVE(188);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0bd5(gb_context* ctx) { oam_clear_region(ctx); }

// ---------------------------------------------------------------------------
// Region bg_map_fill_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   first_map_fill               0x0BDA-0x0BE4  exact
// ---------------------------------------------------------------------------
void func_0bda(gb_context* ctx) { bg_map_fill_region(ctx); }
static void bg_map_fill_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0BDA: L_0BDA: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(189);
        ctx->a = 0x00;
        ctx->pc = 0x0BDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BDC: L_0BDC: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(189);
        ctx->hl = 0x9800;
        ctx->pc = 0x0BDF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BDF: L_0BDF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(189);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0BE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE0: L_0BE0: {
        // BIT 2,H
        GBRT_COUNT_NATIVE(189);
        gb_bit(ctx, 2, ctx->h);
        ctx->pc = 0x0BE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE2: L_0BE2: {
        // JR Z,-5
        GBRT_COUNT_NATIVE(189);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BDF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[189] && gb_rom_bank_of(ctx, 0x0BDF) == 0x00) goto L_0BDF;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE4: L_0BE4: {
        // RET
        GBRT_COUNT_NATIVE(189);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0bdc(gb_context* ctx) { bg_map_fill_region(ctx); }
void func_0bdf(gb_context* ctx) { bg_map_fill_region(ctx); }

// ---------------------------------------------------------------------------
// Region bg_map_clear_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   second_map_fill              0x0BE5-0x0BEF  exact
// ---------------------------------------------------------------------------
void func_0be5(gb_context* ctx) { bg_map_clear_region(ctx); }
static void bg_map_clear_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0BE5: L_0BE5: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(190);
        ctx->a = 0x00;
        ctx->pc = 0x0BE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE7: L_0BE7: {
        // LD HL,0x9C00
        GBRT_COUNT_NATIVE(190);
        ctx->hl = 0x9C00;
        ctx->pc = 0x0BEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BEA: L_0BEA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(190);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0BEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BEB: L_0BEB: {
        // BIT 5,H
        GBRT_COUNT_NATIVE(190);
        gb_bit(ctx, 5, ctx->h);
        ctx->pc = 0x0BED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BED: L_0BED: {
        // JR Z,-5
        GBRT_COUNT_NATIVE(190);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BEA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[190] && gb_rom_bank_of(ctx, 0x0BEA) == 0x00) goto L_0BEA;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BEF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BEF: L_0BEF: {
        // RET
        GBRT_COUNT_NATIVE(190);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0be7(gb_context* ctx) { bg_map_clear_region(ctx); }
void func_0bea(gb_context* ctx) { bg_map_clear_region(ctx); }

// ---------------------------------------------------------------------------
// Region byte_double_copy_region: bank 0x00, 10 instruction(s) in 1 routine(s):
//   byte_doubling_copy           0x0BF0-0x0BFA  exact
// ---------------------------------------------------------------------------
void func_0bf0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0BF0: L_0BF0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(191);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0BF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF1: L_0BF1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(191);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF2: L_0BF2: {
        // INC DE
        GBRT_COUNT_NATIVE(191);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF3: L_0BF3: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(191);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF4: L_0BF4: {
        // INC DE
        GBRT_COUNT_NATIVE(191);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0BF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF5: L_0BF5: {
        // DEC BC
        GBRT_COUNT_NATIVE(191);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x0BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF6: L_0BF6: {
        // LD A,B
        GBRT_COUNT_NATIVE(191);
        ctx->a = ctx->b;
        ctx->pc = 0x0BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF7: L_0BF7: {
        // OR C
        GBRT_COUNT_NATIVE(191);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x0BF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF8: L_0BF8: {
        // JR NZ,-10
        GBRT_COUNT_NATIVE(191);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BF0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[191] && gb_rom_bank_of(ctx, 0x0BF0) == 0x00) goto L_0BF0;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BFA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFA: L_0BFA: {
        // RET
        GBRT_COUNT_NATIVE(191);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region divide_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   divide_byte                  0x0BFB-0x0C02  exact
// ---------------------------------------------------------------------------
void func_0bfb(gb_context* ctx) { divide_region(ctx); }
static void divide_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0BFB: L_0BFB: {
        // LD E,0xFF
        GBRT_COUNT_NATIVE(192);
        ctx->e = 0xFF;
        ctx->pc = 0x0BFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFD: L_0BFD: {
        // INC E
        GBRT_COUNT_NATIVE(192);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFE: L_0BFE: {
        // SUB C
        GBRT_COUNT_NATIVE(192);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x0BFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFF: L_0BFF: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(192);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0BFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[192] && gb_rom_bank_of(ctx, 0x0BFD) == 0x00) goto L_0BFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x0C01, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C01: L_0C01: {
        // ADD A,C
        GBRT_COUNT_NATIVE(192);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x0C02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C02: L_0C02: {
        // RET
        GBRT_COUNT_NATIVE(192);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0bfd(gb_context* ctx) { divide_region(ctx); }

// ---------------------------------------------------------------------------
// Region modulo_region: bank 0x00, 4 instruction(s) in 1 routine(s):
//   remainder_byte               0x0C03-0x0C07  exact
// ---------------------------------------------------------------------------
void func_0c03(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0C03: L_0C03: {
        // SUB C
        GBRT_COUNT_NATIVE(193);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x0C04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C04: L_0C04: {
        // JR NC,-3
        GBRT_COUNT_NATIVE(193);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0C03, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[193] && gb_rom_bank_of(ctx, 0x0C03) == 0x00) goto L_0C03;
            return;
        }
        gbrt_timed_jump(ctx, 0x0C06, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C06: L_0C06: {
        // ADD A,C
        GBRT_COUNT_NATIVE(193);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x0C07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C07: L_0C07: {
        // RET
        GBRT_COUNT_NATIVE(193);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region scroll_state_reset: bank 0x00, 70 instruction(s) in 1 routine(s):
//   scroll_state_reset           0x0C08-0x0CA8  exact
// ---------------------------------------------------------------------------
void func_0c08(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0C08: L_0C08: {
        // SUB A
        GBRT_COUNT_NATIVE(194);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x0C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C09: L_0C09: {
        // LD H,A
        GBRT_COUNT_NATIVE(194);
        ctx->h = ctx->a;
        ctx->pc = 0x0C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0A: L_0C0A: {
        // LD L,A
        GBRT_COUNT_NATIVE(194);
        ctx->l = ctx->a;
        ctx->pc = 0x0C0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0B: L_0C0B: {
        // LD A,L
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->l;
        ctx->pc = 0x0C0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0C: L_0C0C: {
        // LD (0xC0AA),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0AA, ctx->a, 16);
        ctx->pc = 0x0C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0F: L_0C0F: {
        // LD A,H
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->h;
        ctx->pc = 0x0C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C10: L_0C10: {
        // LD (0xC0AB),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0AB, ctx->a, 16);
        ctx->pc = 0x0C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C13: L_0C13: {
        // LD A,L
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->l;
        ctx->pc = 0x0C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C14: L_0C14: {
        // LD (0xC0AC),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0AC, ctx->a, 16);
        ctx->pc = 0x0C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C17: L_0C17: {
        // LD A,H
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->h;
        ctx->pc = 0x0C18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C18: L_0C18: {
        // LD (0xC0AD),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0AD, ctx->a, 16);
        ctx->pc = 0x0C1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1B: L_0C1B: {
        // LD A,L
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->l;
        ctx->pc = 0x0C1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1C: L_0C1C: {
        // LD (0xC0AE),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0AE, ctx->a, 16);
        ctx->pc = 0x0C1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1F: L_0C1F: {
        // LD A,H
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->h;
        ctx->pc = 0x0C20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C20: L_0C20: {
        // LD (0xC0AF),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0AF, ctx->a, 16);
        ctx->pc = 0x0C23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C23: L_0C23: {
        // LD A,L
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->l;
        ctx->pc = 0x0C24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C24: L_0C24: {
        // LD (0xC0B0),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0B0, ctx->a, 16);
        ctx->pc = 0x0C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C27: L_0C27: {
        // LD A,H
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->h;
        ctx->pc = 0x0C28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C28: L_0C28: {
        // LD (0xC0B1),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0B1, ctx->a, 16);
        ctx->pc = 0x0C2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2B: L_0C2B: {
        // LD A,L
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->l;
        ctx->pc = 0x0C2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2C: L_0C2C: {
        // LD (0xC0B8),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0B8, ctx->a, 16);
        ctx->pc = 0x0C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2F: L_0C2F: {
        // LD A,H
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->h;
        ctx->pc = 0x0C30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C30: L_0C30: {
        // LD (0xC0B9),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0B9, ctx->a, 16);
        ctx->pc = 0x0C33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C33: L_0C33: {
        // LD A,L
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->l;
        ctx->pc = 0x0C34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C34: L_0C34: {
        // LD (0xC0BA),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0BA, ctx->a, 16);
        ctx->pc = 0x0C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C37: L_0C37: {
        // LD A,H
        GBRT_COUNT_NATIVE(194);
        ctx->a = ctx->h;
        ctx->pc = 0x0C38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C38: L_0C38: {
        // LD (0xC0BB),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0BB, ctx->a, 16);
        ctx->pc = 0x0C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3B: L_0C3B: {
        // LDH (0xFF9C),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFF9C, ctx->a, 12);
        ctx->pc = 0x0C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3D: L_0C3D: {
        // LDH (0xFF9D),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFF9D, ctx->a, 12);
        ctx->pc = 0x0C3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3F: L_0C3F: {
        // LDH (0xFF9E),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFF9E, ctx->a, 12);
        ctx->pc = 0x0C41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C41: L_0C41: {
        // LDH (0xFF9F),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFF9F, ctx->a, 12);
        ctx->pc = 0x0C43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C43: L_0C43: {
        // LD (0xDFC3),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC3, ctx->a, 16);
        ctx->pc = 0x0C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C46: L_0C46: {
        // LD (0xDFC2),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC2, ctx->a, 16);
        ctx->pc = 0x0C49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C49: L_0C49: {
        // LDH (0xFF9A),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFF9A, ctx->a, 12);
        ctx->pc = 0x0C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C4B: L_0C4B: {
        // LDH (0xFF9B),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFF9B, ctx->a, 12);
        ctx->pc = 0x0C4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C4D: L_0C4D: {
        // LD (0xDFBD),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFBD, ctx->a, 16);
        ctx->pc = 0x0C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C50: L_0C50: {
        // LD (0xDFBE),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFBE, ctx->a, 16);
        ctx->pc = 0x0C53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C53: L_0C53: {
        // LDH (0xFF91),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFF91, ctx->a, 12);
        ctx->pc = 0x0C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C55: L_0C55: {
        // LD (0xC0B4),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0B4, ctx->a, 16);
        ctx->pc = 0x0C58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C58: L_0C58: {
        // LD (0xC0B6),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0B6, ctx->a, 16);
        ctx->pc = 0x0C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C5B: L_0C5B: {
        // LD (0xC0A2),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0A2, ctx->a, 16);
        ctx->pc = 0x0C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C5E: L_0C5E: {
        // LD (0xC0A4),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0A4, ctx->a, 16);
        ctx->pc = 0x0C61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C61: L_0C61: {
        // LD (0xC0A0),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0A0, ctx->a, 16);
        ctx->pc = 0x0C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C64: L_0C64: {
        // LD (0xC0A1),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0A1, ctx->a, 16);
        ctx->pc = 0x0C67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C67: L_0C67: {
        // LD (0xC0A6),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0A6, ctx->a, 16);
        ctx->pc = 0x0C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C6A: L_0C6A: {
        // LD (0xC0A8),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0A8, ctx->a, 16);
        ctx->pc = 0x0C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C6D: L_0C6D: {
        // LD (0xC0B2),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xC0B2, ctx->a, 16);
        ctx->pc = 0x0C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C70: L_0C70: {
        // LD (0xDFBE),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFBE, ctx->a, 16);
        ctx->pc = 0x0C73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C73: L_0C73: {
        // LD (0xDFBD),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFBD, ctx->a, 16);
        ctx->pc = 0x0C76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C76: L_0C76: {
        // LD (0xDFC0),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC0, ctx->a, 16);
        ctx->pc = 0x0C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C79: L_0C79: {
        // LD (0xDFBF),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFBF, ctx->a, 16);
        ctx->pc = 0x0C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C7C: L_0C7C: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(194);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0C7E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C7E: L_0C7E: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(194);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C80: L_0C80: {
        // LD (0xDFC1),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC1, ctx->a, 16);
        ctx->pc = 0x0C83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C83: L_0C83: {
        // LD (0xDFC4),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC4, ctx->a, 16);
        ctx->pc = 0x0C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C86: L_0C86: {
        // LD (0xDFC5),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC5, ctx->a, 16);
        ctx->pc = 0x0C89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C89: L_0C89: {
        // LD (0xDFC6),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC6, ctx->a, 16);
        ctx->pc = 0x0C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C8C: L_0C8C: {
        // LD (0xDFC7),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC7, ctx->a, 16);
        ctx->pc = 0x0C8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C8F: L_0C8F: {
        // LD (0xDC72),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDC72, ctx->a, 16);
        ctx->pc = 0x0C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C92: L_0C92: {
        // LD (0xDC73),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDC73, ctx->a, 16);
        ctx->pc = 0x0C95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C95: L_0C95: {
        // LD (0xDFC8),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xDFC8, ctx->a, 16);
        ctx->pc = 0x0C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C98: L_0C98: {
        // LDH (0xFFA0),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA0, ctx->a, 12);
        ctx->pc = 0x0C9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9A: L_0C9A: {
        // LDH (0xFFA1),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA1, ctx->a, 12);
        ctx->pc = 0x0C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9C: L_0C9C: {
        // LDH (0xFFA2),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA2, ctx->a, 12);
        ctx->pc = 0x0C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9E: L_0C9E: {
        // LDH (0xFFA3),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA3, ctx->a, 12);
        ctx->pc = 0x0CA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA0: L_0CA0: {
        // LDH (0xFFA4),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA4, ctx->a, 12);
        ctx->pc = 0x0CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA2: L_0CA2: {
        // LDH (0xFFA5),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA5, ctx->a, 12);
        ctx->pc = 0x0CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA4: L_0CA4: {
        // LDH (0xFFA6),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA6, ctx->a, 12);
        ctx->pc = 0x0CA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA6: L_0CA6: {
        // LDH (0xFFA7),A
        GBRT_COUNT_NATIVE(194);
        gb_timed_fast_write8(ctx, 0xFFA7, ctx->a, 12);
        ctx->pc = 0x0CA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA8: L_0CA8: {
        // RET
        GBRT_COUNT_NATIVE(194);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region alt_scroll_copy_region: bank 0x00, 5 instruction(s) in 1 routine(s):
//   scroll_register_copy         0x0E87-0x0E91  exact
// ---------------------------------------------------------------------------
void func_0e87(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0E87: L_0E87: {
        // LD A,(0xC0A2)
        GBRT_COUNT_NATIVE(195);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0A2, 16);
        ctx->pc = 0x0E8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8A: L_0E8A: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(195);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8C: L_0E8C: {
        // LD A,(0xC0A4)
        GBRT_COUNT_NATIVE(195);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0A4, 16);
        ctx->pc = 0x0E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8F: L_0E8F: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(195);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E91: L_0E91: {
        // RET
        GBRT_COUNT_NATIVE(195);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region tile_put_region: bank 0x00, 4 instruction(s) in 1 routine(s):
//   put_character_tile           0x026C-0x0271  exact
// ---------------------------------------------------------------------------
void func_026c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x026C: L_026C: {
        // CALL 0x0272
        GBRT_COUNT_NATIVE(196);
        gbrt_timed_call(ctx, 0x0272, 0x026F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[115] && gb_rom_bank_of(ctx, 0x0272) == 0x00) return func_0272(ctx);
        return;
    }
    case 0x026F: L_026F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(196);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0270;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0270: L_0270: {
        // INC DE
        GBRT_COUNT_NATIVE(196);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0271: L_0271: {
        // RET
        GBRT_COUNT_NATIVE(196);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region endless_vblank_wait_region: bank 0x00, 2 instruction(s) in 1 routine(s):
//   endless_vblank_wait          0x03B1-0x03B5  reconstructed
// ---------------------------------------------------------------------------
void func_03b1(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x03B1: L_03B1: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(197);
        gbrt_timed_call(ctx, 0x14A1, 0x03B4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[156] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x03B4: L_03B4: {
        // JR -5
        GBRT_COUNT_NATIVE(197);
        gbrt_timed_jump(ctx, 0x03B1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[197] && gb_rom_bank_of(ctx, 0x03B1) == 0x00) goto L_03B1;
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region farcall_wrappers_region: bank 0x00, 4 instruction(s) in 3 routine(s):
//   far_call_wrapper_4b88        0x0454-0x0458  exact
//   far_call_wrapper_bank2       0x0459-0x0459  exact
//   far_call_wrapper_bank2_return 0x045D-0x045D  exact
// ---------------------------------------------------------------------------
void func_0454(gb_context* ctx) { farcall_wrappers_region(ctx); }
static void farcall_wrappers_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0454: L_0454: {
        // RST 08H
        GBRT_COUNT_NATIVE(198);
        gbrt_timed_rst(ctx, 0x0008, 0x0455);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x0458: L_0458: {
        // RET
        GBRT_COUNT_NATIVE(198);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0459: L_0459: {
        // RST 08H
        GBRT_COUNT_NATIVE(199);
        gbrt_timed_rst(ctx, 0x0008, 0x045A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x045D: L_045D: {
        // RET
        GBRT_COUNT_NATIVE(200);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0459(gb_context* ctx) { farcall_wrappers_region(ctx); }
void func_045d(gb_context* ctx) { farcall_wrappers_region(ctx); }

// ---------------------------------------------------------------------------
// Region farcall_wrapper_three_region: bank 0x00, 2 instruction(s) in 1 routine(s):
//   far_call_wrapper_4bdc        0x045E-0x0462  exact
// ---------------------------------------------------------------------------
void func_045e(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x045E: L_045E: {
        // RST 08H
        GBRT_COUNT_NATIVE(201);
        gbrt_timed_rst(ctx, 0x0008, 0x045F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x0462: L_0462: {
        // RET
        GBRT_COUNT_NATIVE(201);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region sequence_start_region: bank 0x00, 6 instruction(s) in 1 routine(s):
//   sequence_start               0x04D3-0x04E1  exact
// ---------------------------------------------------------------------------
void func_04d3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x04D3: L_04D3: {
        // LD HL,0x2EDD
        GBRT_COUNT_NATIVE(202);
        ctx->hl = 0x2EDD;
        ctx->pc = 0x04D6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04D6: L_04D6: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(202);
        gbrt_timed_call(ctx, 0x2D56, 0x04D9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x04D9: L_04D9: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(202);
        ctx->a = 0x02;
        ctx->pc = 0x04DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04DB: L_04DB: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(202);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x04DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x04DE: L_04DE: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(202);
        gbrt_timed_call(ctx, 0x454B, 0x04E1);
        return;
    }
    case 0x04E1: L_04E1: {
        // RET
        GBRT_COUNT_NATIVE(202);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region fixed_point_step_region: bank 0x00, 21 instruction(s) in 1 routine(s):
//   fixed_point_step             0x2932-0x294B  reconstructed
// ---------------------------------------------------------------------------
void func_2932(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x2932: L_2932: {
        // PUSH HL
        GBRT_COUNT_NATIVE(203);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x2933;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2933: L_2933: {
        // INC HL
        GBRT_COUNT_NATIVE(203);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x2934;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2934: L_2934: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(203);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x2935;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2935: L_2935: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(203);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x2936;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2936: L_2936: {
        // LD B,A
        GBRT_COUNT_NATIVE(203);
        ctx->b = ctx->a;
        ctx->pc = 0x2937;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2937: L_2937: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(203);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x2939;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2939: L_2939: {
        // DEC HL
        GBRT_COUNT_NATIVE(203);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x293A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x293A: L_293A: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(203);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x293B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x293B: L_293B: {
        // LD A,B
        GBRT_COUNT_NATIVE(203);
        ctx->a = ctx->b;
        ctx->pc = 0x293C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x293C: L_293C: {
        // SWAP A
        GBRT_COUNT_NATIVE(203);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x293E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x293E: L_293E: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(203);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x2940;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2940: L_2940: {
        // LD B,A
        GBRT_COUNT_NATIVE(203);
        ctx->b = ctx->a;
        ctx->pc = 0x2941;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2941: L_2941: {
        // POP HL
        GBRT_COUNT_NATIVE(203);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2942;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2942: L_2942: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(203);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x2943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2943: L_2943: {
        // SUB B
        GBRT_COUNT_NATIVE(203);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x2944;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2944: L_2944: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(203);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2945;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2945: L_2945: {
        // PUSH AF
        GBRT_COUNT_NATIVE(203);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2946;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2946: L_2946: {
        // LD BC,0x0003
        GBRT_COUNT_NATIVE(203);
        ctx->bc = 0x0003;
        ctx->pc = 0x2949;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2949: L_2949: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(203);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x294A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x294A: L_294A: {
        // POP AF
        GBRT_COUNT_NATIVE(203);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x294B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x294B: L_294B: {
        // RET
        GBRT_COUNT_NATIVE(203);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region bank_restore_tail_region: bank 0x00, 2 instruction(s) in 1 routine(s):
//   bank_restore_tail            0x22A9-0x22AC  exact
// ---------------------------------------------------------------------------
void func_22a9(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x22A9: L_22A9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(204);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x22AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x22AC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x22AC: L_22AC: {
        // RET
        GBRT_COUNT_NATIVE(204);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region oam_pointer_tail_region: bank 0x00, 1 instruction(s) in 1 routine(s):
//   oam_pointer_tail             0x2997-0x2997  exact
// ---------------------------------------------------------------------------
void func_2997(gb_context* ctx) {
    // RET
    GBRT_COUNT_NATIVE(205);
    gbrt_timed_ret(ctx);
}

// ---------------------------------------------------------------------------
// Region sprite_step_region: bank 0x00, 52 instruction(s) in 1 routine(s):
//   sprite_bounce_step           0x28EC-0x2931  reconstructed
// ---------------------------------------------------------------------------
void func_28ec(gb_context* ctx) { sprite_step_region(ctx); }
static void sprite_step_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x28EC: L_28EC: {
        // PUSH HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x28ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28ED: L_28ED: {
        // INC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x28EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28EE: L_28EE: {
        // INC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x28EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28EF: L_28EF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(206);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x28F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F0: L_28F0: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x28F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F1: L_28F1: {
        // LD C,A
        GBRT_COUNT_NATIVE(206);
        ctx->c = ctx->a;
        ctx->pc = 0x28F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F2: L_28F2: {
        // DEC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x28F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F3: L_28F3: {
        // DEC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x28F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F4: L_28F4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(206);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x28F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F5: L_28F5: {
        // AND A
        GBRT_COUNT_NATIVE(206);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x28F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F6: L_28F6: {
        // JR Z,15
        GBRT_COUNT_NATIVE(206);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x2907, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[206] && gb_rom_bank_of(ctx, 0x2907) == 0x00) goto L_2907;
            return;
        }
        gbrt_timed_jump(ctx, 0x28F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F8: L_28F8: {
        // LD A,C
        GBRT_COUNT_NATIVE(206);
        ctx->a = ctx->c;
        ctx->pc = 0x28F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28F9: L_28F9: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(206);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x28FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FB: L_28FB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x28FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FC: L_28FC: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x28FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FD: L_28FD: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(206);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x28FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x28FF: L_28FF: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2900;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2900: L_2900: {
        // LD A,C
        GBRT_COUNT_NATIVE(206);
        ctx->a = ctx->c;
        ctx->pc = 0x2901;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2901: L_2901: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(206);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x2903;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2903: L_2903: {
        // SWAP A
        GBRT_COUNT_NATIVE(206);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x2905;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2905: L_2905: {
        // JR 26
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_jump(ctx, 0x2921, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[206] && gb_rom_bank_of(ctx, 0x2921) == 0x00) goto L_2921;
        return;
    }
    case 0x2907: L_2907: {
        // LD A,C
        GBRT_COUNT_NATIVE(206);
        ctx->a = ctx->c;
        ctx->pc = 0x2908;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2908: L_2908: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(206);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x290A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290A: L_290A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x290B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290B: L_290B: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x290C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290C: L_290C: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(206);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x290E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290E: L_290E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x290F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x290F: L_290F: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(206);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x2911;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2911: L_2911: {
        // JR Z,7
        GBRT_COUNT_NATIVE(206);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x291A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[206] && gb_rom_bank_of(ctx, 0x291A) == 0x00) goto L_291A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2913, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2913: L_2913: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(206);
        ctx->a = 0x00;
        ctx->pc = 0x2915;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2915: L_2915: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2916;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2916: L_2916: {
        // DEC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x2917;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2917: L_2917: {
        // DEC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_dec16(ctx, &ctx->hl);
        ctx->pc = 0x2918;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2918: L_2918: {
        // JR 21
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_jump(ctx, 0x292F, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[206] && gb_rom_bank_of(ctx, 0x292F) == 0x00) goto L_292F;
        return;
    }
    case 0x291A: L_291A: {
        // LD A,C
        GBRT_COUNT_NATIVE(206);
        ctx->a = ctx->c;
        ctx->pc = 0x291B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x291B: L_291B: {
        // AND 0xF0
        GBRT_COUNT_NATIVE(206);
        gb_and8(ctx, 0xF0);
        ctx->pc = 0x291D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x291D: L_291D: {
        // SWAP A
        GBRT_COUNT_NATIVE(206);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x291F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x291F: L_291F: {
        // CPL
        GBRT_COUNT_NATIVE(206);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x2920;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2920: L_2920: {
        // INC A
        GBRT_COUNT_NATIVE(206);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x2921;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2921: L_2921: {
        // POP HL
        GBRT_COUNT_NATIVE(206);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2922;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2922: L_2922: {
        // ADD A,(HL)
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_add8(ctx, v);
        ctx->pc = 0x2923;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2923: L_2923: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x2924;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2924: L_2924: {
        // CP 0xB0
        GBRT_COUNT_NATIVE(206);
        gb_cp8(ctx, 0xB0);
        ctx->pc = 0x2926;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2926: L_2926: {
        // JR C,2
        GBRT_COUNT_NATIVE(206);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x292A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[206] && gb_rom_bank_of(ctx, 0x292A) == 0x00) goto L_292A;
            return;
        }
        gbrt_timed_jump(ctx, 0x2928, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2928: L_2928: {
        // LD (HL),0xB0
        GBRT_COUNT_NATIVE(206);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xB0);
        gb_tick(ctx, 1);
        ctx->pc = 0x292A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292A: L_292A: {
        // INC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292B: L_292B: {
        // INC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292C: L_292C: {
        // INC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292D: L_292D: {
        // INC HL
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x292E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x292E: L_292E: {
        // RET
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x292F: L_292F: {
        // INC (HL)
        GBRT_COUNT_NATIVE(206);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x2930;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2930: L_2930: {
        // JR -24
        GBRT_COUNT_NATIVE(206);
        gbrt_timed_jump(ctx, 0x291A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[206] && gb_rom_bank_of(ctx, 0x291A) == 0x00) goto L_291A;
        return;
    }
    }
}
void func_2907(gb_context* ctx) { sprite_step_region(ctx); }
void func_291a(gb_context* ctx) { sprite_step_region(ctx); }
void func_2921(gb_context* ctx) { sprite_step_region(ctx); }
void func_2928(gb_context* ctx) { sprite_step_region(ctx); }
void func_292a(gb_context* ctx) { sprite_step_region(ctx); }
void func_292f(gb_context* ctx) { sprite_step_region(ctx); }

// ---------------------------------------------------------------------------
// Region stat_window_split_region: bank 0x00, 31 instruction(s) in 1 routine(s):
//   stat_window_split            0x13D1-0x1401  reconstructed
// ---------------------------------------------------------------------------
void func_13d1(gb_context* ctx) { stat_window_split_region(ctx); }
static void stat_window_split_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x13D1: L_13D1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(207);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x13D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D2: L_13D2: {
        // PUSH DE
        GBRT_COUNT_NATIVE(207);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x13D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D3: L_13D3: {
        // PUSH BC
        GBRT_COUNT_NATIVE(207);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x13D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D4: L_13D4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(207);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x13D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D5: L_13D5: {
        // LD A,(0xC3EC)
        GBRT_COUNT_NATIVE(207);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3EC, 16);
        ctx->pc = 0x13D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D8: L_13D8: {
        // AND A
        GBRT_COUNT_NATIVE(207);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x13D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D9: L_13D9: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(207);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[207] && gb_rom_bank_of(ctx, 0x13E3) == 0x00) goto L_13E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x13DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DB: L_13DB: {
        // CALL 0x13B0
        GBRT_COUNT_NATIVE(207);
        gbrt_timed_call(ctx, 0x13B0, 0x13DE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[212] && gb_rom_bank_of(ctx, 0x13B0) == 0x00) return func_13b0(ctx);
        return;
    }
    case 0x13DE: L_13DE: {
        // POP HL
        GBRT_COUNT_NATIVE(207);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DF: L_13DF: {
        // POP BC
        GBRT_COUNT_NATIVE(207);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E0: L_13E0: {
        // POP DE
        GBRT_COUNT_NATIVE(207);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E1: L_13E1: {
        // POP AF
        GBRT_COUNT_NATIVE(207);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x13E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E2: L_13E2: {
        // RETI
        GBRT_COUNT_NATIVE(207);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x13E3: L_13E3: {
        // XOR A
        GBRT_COUNT_NATIVE(207);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x13E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E4: L_13E4: {
        // LD (0xC3EC),A
        GBRT_COUNT_NATIVE(207);
        gb_timed_fast_write8(ctx, 0xC3EC, ctx->a, 16);
        ctx->pc = 0x13E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E7: L_13E7: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(207);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x13E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E9: L_13E9: {
        // AND 0x03
        GBRT_COUNT_NATIVE(207);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x13EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EB: L_13EB: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(207);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[207] && gb_rom_bank_of(ctx, 0x13E7) == 0x00) goto L_13E7;
            return;
        }
        gbrt_timed_jump(ctx, 0x13ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13ED: L_13ED: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(207);
        ctx->a = 0xC8;
        ctx->pc = 0x13EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EF: L_13EF: {
        // LDH (0xFF4A),A
        GBRT_COUNT_NATIVE(207);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F1: L_13F1: {
        // LDH (0xFF4B),A
        GBRT_COUNT_NATIVE(207);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4B, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F3: L_13F3: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(207);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x13F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F5: L_13F5: {
        // RES 5,A
        GBRT_COUNT_NATIVE(207);
        ctx->a &= static_cast<u8>(~0x20);
        ctx->pc = 0x13F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F7: L_13F7: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(207);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F9: L_13F9: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(207);
        ctx->a = 0x7F;
        ctx->pc = 0x13FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FB: L_13FB: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(207);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FD: L_13FD: {
        // POP HL
        GBRT_COUNT_NATIVE(207);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FE: L_13FE: {
        // POP BC
        GBRT_COUNT_NATIVE(207);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FF: L_13FF: {
        // POP DE
        GBRT_COUNT_NATIVE(207);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1400: L_1400: {
        // POP AF
        GBRT_COUNT_NATIVE(207);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1401: L_1401: {
        // RETI
        GBRT_COUNT_NATIVE(207);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}
void func_13e3(gb_context* ctx) { stat_window_split_region(ctx); }
void func_13e7(gb_context* ctx) { stat_window_split_region(ctx); }

// ---------------------------------------------------------------------------
// Region stat_handler_region_a: bank 0x00, 19 instruction(s) in 1 routine(s):
//   stat_sprite_cut              0x1331-0x134F  reconstructed
// ---------------------------------------------------------------------------
void func_1331(gb_context* ctx) { stat_handler_region_a(ctx); }
static void stat_handler_region_a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1331: L_1331: {
        // PUSH AF
        GBRT_COUNT_NATIVE(208);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1332;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1332: L_1332: {
        // PUSH DE
        GBRT_COUNT_NATIVE(208);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x1333;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1333: L_1333: {
        // PUSH BC
        GBRT_COUNT_NATIVE(208);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1334;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1334: L_1334: {
        // PUSH HL
        GBRT_COUNT_NATIVE(208);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1335;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1335: L_1335: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(208);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x1337;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1337: L_1337: {
        // AND 0x03
        GBRT_COUNT_NATIVE(208);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x1339;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1339: L_1339: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(208);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1335, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[208] && gb_rom_bank_of(ctx, 0x1335) == 0x00) goto L_1335;
            return;
        }
        gbrt_timed_jump(ctx, 0x133B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x133B: L_133B: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(208);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x133D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x133D: L_133D: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(208);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x133F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x133F: L_133F: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(208);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1341;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1341: L_1341: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(208);
        ctx->a = 0x7F;
        ctx->pc = 0x1343;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1343: L_1343: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(208);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1345;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1345: L_1345: {
        // LD HL,0x1350
        GBRT_COUNT_NATIVE(208);
        ctx->hl = 0x1350;
        ctx->pc = 0x1348;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1348: L_1348: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(208);
        gbrt_timed_call(ctx, 0x0B1F, 0x134B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x134B: L_134B: {
        // POP HL
        GBRT_COUNT_NATIVE(208);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x134C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x134C: L_134C: {
        // POP BC
        GBRT_COUNT_NATIVE(208);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x134D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x134D: L_134D: {
        // POP DE
        GBRT_COUNT_NATIVE(208);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x134E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x134E: L_134E: {
        // POP AF
        GBRT_COUNT_NATIVE(208);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x134F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x134F: L_134F: {
        // RETI
        GBRT_COUNT_NATIVE(208);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}
void func_1335(gb_context* ctx) { stat_handler_region_a(ctx); }

// ---------------------------------------------------------------------------
// Region stat_handler_region_b: bank 0x00, 14 instruction(s) in 1 routine(s):
//   stat_bar_then_cut            0x1350-0x1365  reconstructed
// ---------------------------------------------------------------------------
void func_1350(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1350: L_1350: {
        // PUSH AF
        GBRT_COUNT_NATIVE(209);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1351;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1351: L_1351: {
        // PUSH DE
        GBRT_COUNT_NATIVE(209);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x1352;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1352: L_1352: {
        // PUSH BC
        GBRT_COUNT_NATIVE(209);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1353;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1353: L_1353: {
        // PUSH HL
        GBRT_COUNT_NATIVE(209);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1354;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1354: L_1354: {
        // CALL 0x13B0
        GBRT_COUNT_NATIVE(209);
        gbrt_timed_call(ctx, 0x13B0, 0x1357);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[212] && gb_rom_bank_of(ctx, 0x13B0) == 0x00) return func_13b0(ctx);
        return;
    }
    case 0x1357: L_1357: {
        // LD A,0x73
        GBRT_COUNT_NATIVE(209);
        ctx->a = 0x73;
        ctx->pc = 0x1359;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1359: L_1359: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(209);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x135B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x135B: L_135B: {
        // LD HL,0x1331
        GBRT_COUNT_NATIVE(209);
        ctx->hl = 0x1331;
        ctx->pc = 0x135E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x135E: L_135E: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(209);
        gbrt_timed_call(ctx, 0x0B1F, 0x1361);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x1361: L_1361: {
        // POP HL
        GBRT_COUNT_NATIVE(209);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1362;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1362: L_1362: {
        // POP BC
        GBRT_COUNT_NATIVE(209);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1363;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1363: L_1363: {
        // POP DE
        GBRT_COUNT_NATIVE(209);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1364;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1364: L_1364: {
        // POP AF
        GBRT_COUNT_NATIVE(209);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1365;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1365: L_1365: {
        // RETI
        GBRT_COUNT_NATIVE(209);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region stat_handler_region_c: bank 0x00, 24 instruction(s) in 1 routine(s):
//   stat_playfield               0x1366-0x1390  reconstructed
// ---------------------------------------------------------------------------
void func_1366(gb_context* ctx) { stat_handler_region_c(ctx); }
static void stat_handler_region_c(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1366: L_1366: {
        // PUSH AF
        GBRT_COUNT_NATIVE(210);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1367;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1367: L_1367: {
        // PUSH DE
        GBRT_COUNT_NATIVE(210);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x1368;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1368: L_1368: {
        // PUSH BC
        GBRT_COUNT_NATIVE(210);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1369;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1369: L_1369: {
        // PUSH HL
        GBRT_COUNT_NATIVE(210);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x136A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x136A: L_136A: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(210);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x136C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x136C: L_136C: {
        // AND 0x03
        GBRT_COUNT_NATIVE(210);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x136E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x136E: L_136E: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(210);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x136A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[210] && gb_rom_bank_of(ctx, 0x136A) == 0x00) goto L_136A;
            return;
        }
        gbrt_timed_jump(ctx, 0x1370, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1370: L_1370: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(210);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x1372;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1372: L_1372: {
        // AND 0xF7
        GBRT_COUNT_NATIVE(210);
        gb_and8(ctx, 0xF7);
        ctx->pc = 0x1374;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1374: L_1374: {
        // OR 0x02
        GBRT_COUNT_NATIVE(210);
        gb_or8(ctx, 0x02);
        ctx->pc = 0x1376;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1376: L_1376: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(210);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1378;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1378: L_1378: {
        // LD A,(0xC0A0)
        GBRT_COUNT_NATIVE(210);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0A0, 16);
        ctx->pc = 0x137B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x137B: L_137B: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(210);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x137D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x137D: L_137D: {
        // LD A,(0xC0A1)
        GBRT_COUNT_NATIVE(210);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0A1, 16);
        ctx->pc = 0x1380;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1380: L_1380: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(210);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1382;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1382: L_1382: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(210);
        ctx->a = 0x7F;
        ctx->pc = 0x1384;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1384: L_1384: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(210);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1386;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1386: L_1386: {
        // LD HL,0x13C5
        GBRT_COUNT_NATIVE(210);
        ctx->hl = 0x13C5;
        ctx->pc = 0x1389;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1389: L_1389: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(210);
        gbrt_timed_call(ctx, 0x0B1F, 0x138C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x138C: L_138C: {
        // POP HL
        GBRT_COUNT_NATIVE(210);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x138D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x138D: L_138D: {
        // POP BC
        GBRT_COUNT_NATIVE(210);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x138E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x138E: L_138E: {
        // POP DE
        GBRT_COUNT_NATIVE(210);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x138F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x138F: L_138F: {
        // POP AF
        GBRT_COUNT_NATIVE(210);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1390;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1390: L_1390: {
        // RETI
        GBRT_COUNT_NATIVE(210);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}
void func_136a(gb_context* ctx) { stat_handler_region_c(ctx); }

// ---------------------------------------------------------------------------
// Region stat_handler_region_d: bank 0x00, 19 instruction(s) in 1 routine(s):
//   stat_sprite_cut_then_bar     0x1391-0x13AF  reconstructed
// ---------------------------------------------------------------------------
void func_1391(gb_context* ctx) { stat_handler_region_d(ctx); }
static void stat_handler_region_d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x1391: L_1391: {
        // PUSH AF
        GBRT_COUNT_NATIVE(211);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1392;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1392: L_1392: {
        // PUSH DE
        GBRT_COUNT_NATIVE(211);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x1393;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1393: L_1393: {
        // PUSH BC
        GBRT_COUNT_NATIVE(211);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1394;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1394: L_1394: {
        // PUSH HL
        GBRT_COUNT_NATIVE(211);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1395;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1395: L_1395: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(211);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x1397;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1397: L_1397: {
        // AND 0x03
        GBRT_COUNT_NATIVE(211);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x1399;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1399: L_1399: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(211);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1395, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[211] && gb_rom_bank_of(ctx, 0x1395) == 0x00) goto L_1395;
            return;
        }
        gbrt_timed_jump(ctx, 0x139B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x139B: L_139B: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(211);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x139D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x139D: L_139D: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(211);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x139F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x139F: L_139F: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(211);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13A1: L_13A1: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(211);
        ctx->a = 0x7F;
        ctx->pc = 0x13A3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13A3: L_13A3: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(211);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13A5: L_13A5: {
        // LD HL,0x13C5
        GBRT_COUNT_NATIVE(211);
        ctx->hl = 0x13C5;
        ctx->pc = 0x13A8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13A8: L_13A8: {
        // CALL 0x0B1F
        GBRT_COUNT_NATIVE(211);
        gbrt_timed_call(ctx, 0x0B1F, 0x13AB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[165] && gb_rom_bank_of(ctx, 0x0B1F) == 0x00) return func_0b1f(ctx);
        return;
    }
    case 0x13AB: L_13AB: {
        // POP HL
        GBRT_COUNT_NATIVE(211);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13AC: L_13AC: {
        // POP BC
        GBRT_COUNT_NATIVE(211);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13AD: L_13AD: {
        // POP DE
        GBRT_COUNT_NATIVE(211);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13AE: L_13AE: {
        // POP AF
        GBRT_COUNT_NATIVE(211);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x13AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13AF: L_13AF: {
        // RETI
        GBRT_COUNT_NATIVE(211);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}
void func_1395(gb_context* ctx) { stat_handler_region_d(ctx); }

// ---------------------------------------------------------------------------
// Region hblank_wait_region: bank 0x00, 11 instruction(s) in 1 routine(s):
//   status_bar_on                0x13B0-0x13C4  reconstructed
// ---------------------------------------------------------------------------
void func_13b0(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x13B0: L_13B0: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(212);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x13B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13B2: L_13B2: {
        // AND 0x03
        GBRT_COUNT_NATIVE(212);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x13B4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13B4: L_13B4: {
        // JP NZ,0x13B0
        GBRT_COUNT_NATIVE(212);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13B0, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[212] && gb_rom_bank_of(ctx, 0x13B0) == 0x00) goto L_13B0;
            return;
        }
        gbrt_timed_jump(ctx, 0x13B7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13B7: L_13B7: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(212);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x13B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13B9: L_13B9: {
        // OR 0x08
        GBRT_COUNT_NATIVE(212);
        gb_or8(ctx, 0x08);
        ctx->pc = 0x13BB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13BB: L_13BB: {
        // AND 0xFD
        GBRT_COUNT_NATIVE(212);
        gb_and8(ctx, 0xFD);
        ctx->pc = 0x13BD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13BD: L_13BD: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(212);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13BF: L_13BF: {
        // SUB A
        GBRT_COUNT_NATIVE(212);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x13C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13C0: L_13C0: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(212);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13C2: L_13C2: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(212);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x13C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13C4: L_13C4: {
        // RET
        GBRT_COUNT_NATIVE(212);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region stat_handler_region_e: bank 0x00, 10 instruction(s) in 1 routine(s):
//   stat_bar                     0x13C5-0x13D0  reconstructed
// ---------------------------------------------------------------------------
void func_13c5(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x13C5: L_13C5: {
        // PUSH AF
        GBRT_COUNT_NATIVE(213);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x13C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13C6: L_13C6: {
        // PUSH DE
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x13C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13C7: L_13C7: {
        // PUSH BC
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x13C8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13C8: L_13C8: {
        // PUSH HL
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x13C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13C9: L_13C9: {
        // CALL 0x13B0
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_call(ctx, 0x13B0, 0x13CC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[212] && gb_rom_bank_of(ctx, 0x13B0) == 0x00) return func_13b0(ctx);
        return;
    }
    case 0x13CC: L_13CC: {
        // POP HL
        GBRT_COUNT_NATIVE(213);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13CD: L_13CD: {
        // POP BC
        GBRT_COUNT_NATIVE(213);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13CE: L_13CE: {
        // POP DE
        GBRT_COUNT_NATIVE(213);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13CF: L_13CF: {
        // POP AF
        GBRT_COUNT_NATIVE(213);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x13D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D0: L_13D0: {
        // RETI
        GBRT_COUNT_NATIVE(213);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region window_overlay_region: bank 0x00, 228 instruction(s) in 4 routine(s):
//   window_overlay_update        0x07B4-0x088F  reconstructed
//   bank6_byte_read              0x1AD7-0x1AEB  exact
//   scaled_record_copy           0x1B0E-0x1B32  reconstructed
//   metasprite_dispatch          0x1B58-0x1BC2  reconstructed
// ---------------------------------------------------------------------------
void func_07b4(gb_context* ctx) { window_overlay_region(ctx); }
static void window_overlay_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x07B4: L_07B4: {
        // LD HL,0x9E00
        GBRT_COUNT_NATIVE(214);
        ctx->hl = 0x9E00;
        ctx->pc = 0x07B7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07B7: L_07B7: {
        // LD DE,0xDCD2
        GBRT_COUNT_NATIVE(214);
        ctx->de = 0xDCD2;
        ctx->pc = 0x07BA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07BA: L_07BA: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x07BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07BB: L_07BB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x07BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07BC: L_07BC: {
        // INC DE
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x07BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07BD: L_07BD: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x07BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07BE: L_07BE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x07BF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07BF: L_07BF: {
        // INC DE
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x07C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07C0: L_07C0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x07C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07C1: L_07C1: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x07C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07C2: L_07C2: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x01;
        ctx->pc = 0x07C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07C4: L_07C4: {
        // LD (0xC3EC),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xC3EC, ctx->a, 16);
        ctx->pc = 0x07C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07C7: L_07C7: {
        // LD A,(0xDC95)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDC95, 16);
        ctx->pc = 0x07CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07CA: L_07CA: {
        // AND A
        GBRT_COUNT_NATIVE(214);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x07CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07CB: L_07CB: {
        // JP NZ,0x0849
        GBRT_COUNT_NATIVE(214);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0849, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[214] && gb_rom_bank_of(ctx, 0x0849) == 0x00) goto L_0849;
            return;
        }
        gbrt_timed_jump(ctx, 0x07CE, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07CE: L_07CE: {
        // CALL 0x0777
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_call(ctx, 0x0777, 0x07D1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[83] && gb_rom_bank_of(ctx, 0x0777) == 0x00) return func_0777(ctx);
        return;
    }
    case 0x07D1: L_07D1: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x07D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07D4: L_07D4: {
        // AND A
        GBRT_COUNT_NATIVE(214);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x07D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07D5: L_07D5: {
        // JR Z,126
        GBRT_COUNT_NATIVE(214);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0855, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[214] && gb_rom_bank_of(ctx, 0x0855) == 0x00) goto L_0855;
            return;
        }
        gbrt_timed_jump(ctx, 0x07D7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07D7: L_07D7: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x07DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07DA: L_07DA: {
        // AND A
        GBRT_COUNT_NATIVE(214);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x07DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07DB: L_07DB: {
        // JR Z,13
        GBRT_COUNT_NATIVE(214);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x07EA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[214] && gb_rom_bank_of(ctx, 0x07EA) == 0x00) goto L_07EA;
            return;
        }
        gbrt_timed_jump(ctx, 0x07DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07DD: L_07DD: {
        // LD A,0x23
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x23;
        ctx->pc = 0x07DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07DF: L_07DF: {
        // LD (0xDF6D),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF6D, ctx->a, 16);
        ctx->pc = 0x07E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07E2: L_07E2: {
        // LD A,0x19
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x19;
        ctx->pc = 0x07E4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07E4: L_07E4: {
        // LD (0xDF64),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF64, ctx->a, 16);
        ctx->pc = 0x07E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07E7: L_07E7: {
        // JP 0x0814
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_jump(ctx, 0x0814, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[214] && gb_rom_bank_of(ctx, 0x0814) == 0x00) goto L_0814;
        return;
    }
    case 0x07EA: L_07EA: {
        // LD A,0x8C
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x8C;
        ctx->pc = 0x07EC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07EC: L_07EC: {
        // LD (0xDF6D),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF6D, ctx->a, 16);
        ctx->pc = 0x07EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07EF: L_07EF: {
        // LD A,0x19
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x19;
        ctx->pc = 0x07F1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07F1: L_07F1: {
        // LD (0xDF64),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF64, ctx->a, 16);
        ctx->pc = 0x07F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07F4: L_07F4: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x07F6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07F6: L_07F6: {
        // BIT 6,A
        GBRT_COUNT_NATIVE(214);
        gb_bit(ctx, 6, ctx->a);
        ctx->pc = 0x07F8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07F8: L_07F8: {
        // JR Z,10
        GBRT_COUNT_NATIVE(214);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0804, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[214] && gb_rom_bank_of(ctx, 0x0804) == 0x00) goto L_0804;
            return;
        }
        gbrt_timed_jump(ctx, 0x07FA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07FA: L_07FA: {
        // LD A,0x32
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x32;
        ctx->pc = 0x07FC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07FC: L_07FC: {
        // LD (0xDF6D),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF6D, ctx->a, 16);
        ctx->pc = 0x07FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x07FF: L_07FF: {
        // LD A,0x23
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x23;
        ctx->pc = 0x0801;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0801: L_0801: {
        // LD (0xDF64),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF64, ctx->a, 16);
        ctx->pc = 0x0804;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0804: L_0804: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x0806;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0806: L_0806: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(214);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x0808;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0808: L_0808: {
        // JR Z,10
        GBRT_COUNT_NATIVE(214);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0814, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[214] && gb_rom_bank_of(ctx, 0x0814) == 0x00) goto L_0814;
            return;
        }
        gbrt_timed_jump(ctx, 0x080A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x080A: L_080A: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0xF0;
        ctx->pc = 0x080C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x080C: L_080C: {
        // LD (0xDF6D),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF6D, ctx->a, 16);
        ctx->pc = 0x080F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x080F: L_080F: {
        // LD A,0x23
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x23;
        ctx->pc = 0x0811;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0811: L_0811: {
        // LD (0xDF64),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF64, ctx->a, 16);
        ctx->pc = 0x0814;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0814: L_0814: {
        // LD A,(0xDF6D)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6D, 16);
        ctx->pc = 0x0817;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0817: L_0817: {
        // LD B,A
        GBRT_COUNT_NATIVE(214);
        ctx->b = ctx->a;
        ctx->pc = 0x0818;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0818: L_0818: {
        // LD A,(0xDF6C)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF6C, 16);
        ctx->pc = 0x081B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x081B: L_081B: {
        // ADD A,B
        GBRT_COUNT_NATIVE(214);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x081C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x081C: L_081C: {
        // LD (0xDF6C),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF6C, ctx->a, 16);
        ctx->pc = 0x081F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x081F: L_081F: {
        // LDH A,(0xFFF8)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF8, 12);
        ctx->pc = 0x0821;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0821: L_0821: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(214);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x0823;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0823: L_0823: {
        // LDH (0xFFF8),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xFFF8, ctx->a, 12);
        ctx->pc = 0x0825;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0825: L_0825: {
        // LDH A,(0xFFF9)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF9, 12);
        ctx->pc = 0x0827;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0827: L_0827: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(214);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x0829;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0829: L_0829: {
        // LDH (0xFFF9),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xFFF9, ctx->a, 12);
        ctx->pc = 0x082B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x082B: L_082B: {
        // LD A,(0xC0BA)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0BA, 16);
        ctx->pc = 0x082E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x082E: L_082E: {
        // LD B,A
        GBRT_COUNT_NATIVE(214);
        ctx->b = ctx->a;
        ctx->pc = 0x082F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x082F: L_082F: {
        // LD A,(0xDF7C)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7C, 16);
        ctx->pc = 0x0832;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0832: L_0832: {
        // SUB B
        GBRT_COUNT_NATIVE(214);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x0833;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0833: L_0833: {
        // SUB 0x4A
        GBRT_COUNT_NATIVE(214);
        gb_sub8(ctx, 0x4A);
        ctx->pc = 0x0835;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0835: L_0835: {
        // LD (0xDF65),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF65, ctx->a, 16);
        ctx->pc = 0x0838;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0838: L_0838: {
        // LDH (0xFF4A),A
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x083A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x083A: L_083A: {
        // LD A,(0xC0B8)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xC0B8, 16);
        ctx->pc = 0x083D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x083D: L_083D: {
        // LD B,A
        GBRT_COUNT_NATIVE(214);
        ctx->b = ctx->a;
        ctx->pc = 0x083E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x083E: L_083E: {
        // LD A,(0xDF7A)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF7A, 16);
        ctx->pc = 0x0841;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0841: L_0841: {
        // SUB B
        GBRT_COUNT_NATIVE(214);
        gb_sub8(ctx, ctx->b);
        ctx->pc = 0x0842;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0842: L_0842: {
        // SUB 0x16
        GBRT_COUNT_NATIVE(214);
        gb_sub8(ctx, 0x16);
        ctx->pc = 0x0844;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0844: L_0844: {
        // LD (0xDF66),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF66, ctx->a, 16);
        ctx->pc = 0x0847;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0847: L_0847: {
        // LDH (0xFF4B),A
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4B, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0849;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0849: L_0849: {
        // CALL 0x0890
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_call(ctx, 0x0890, 0x084C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[218] && gb_rom_bank_of(ctx, 0x0890) == 0x00) return func_0890(ctx);
        return;
    }
    case 0x084C: L_084C: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x084E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x084E: L_084E: {
        // SET 6,A
        GBRT_COUNT_NATIVE(214);
        ctx->a |= 0x40;
        ctx->pc = 0x0850;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0850: L_0850: {
        // SET 5,A
        GBRT_COUNT_NATIVE(214);
        ctx->a |= 0x20;
        ctx->pc = 0x0852;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0852: L_0852: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0854;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0854: L_0854: {
        // RET
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0855: L_0855: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x0857;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0857: L_0857: {
        // SET 6,A
        GBRT_COUNT_NATIVE(214);
        ctx->a |= 0x40;
        ctx->pc = 0x0859;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0859: L_0859: {
        // SET 5,A
        GBRT_COUNT_NATIVE(214);
        ctx->a |= 0x20;
        ctx->pc = 0x085B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x085B: L_085B: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x085D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x085D: L_085D: {
        // LD A,(0xC3F8)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F8, 16);
        ctx->pc = 0x0860;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0860: L_0860: {
        // AND A
        GBRT_COUNT_NATIVE(214);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0861;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0861: L_0861: {
        // JR Z,36
        GBRT_COUNT_NATIVE(214);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0887, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[214] && gb_rom_bank_of(ctx, 0x0887) == 0x00) goto L_0887;
            return;
        }
        gbrt_timed_jump(ctx, 0x0863, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0863: L_0863: {
        // CALL 0x0890
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_call(ctx, 0x0890, 0x0866);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[218] && gb_rom_bank_of(ctx, 0x0890) == 0x00) return func_0890(ctx);
        return;
    }
    case 0x0866: L_0866: {
        // CALL 0x17DE
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_call(ctx, 0x17DE, 0x0869);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[34] && gb_rom_bank_of(ctx, 0x17DE) == 0x00) return func_17de(ctx);
        return;
    }
    case 0x0869: L_0869: {
        // LD A,(0xDF65)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF65, 16);
        ctx->pc = 0x086C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x086C: L_086C: {
        // DEC A
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x086D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x086D: L_086D: {
        // LD (0xDF65),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF65, ctx->a, 16);
        ctx->pc = 0x0870;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0870: L_0870: {
        // JR NZ,20
        GBRT_COUNT_NATIVE(214);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0886, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[214] && gb_rom_bank_of(ctx, 0x0886) == 0x00) goto L_0886;
            return;
        }
        gbrt_timed_jump(ctx, 0x0872, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0872: L_0872: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x08;
        ctx->pc = 0x0874;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0874: L_0874: {
        // LD (0xDF65),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xDF65, ctx->a, 16);
        ctx->pc = 0x0877;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0877: L_0877: {
        // LD A,(0xC3F9)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F9, 16);
        ctx->pc = 0x087A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x087A: L_087A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(214);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x087C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x087C: L_087C: {
        // LD (0xC3F9),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xC3F9, ctx->a, 16);
        ctx->pc = 0x087F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x087F: L_087F: {
        // LD A,(0xC3F8)
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F8, 16);
        ctx->pc = 0x0882;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0882: L_0882: {
        // DEC A
        GBRT_COUNT_NATIVE(214);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x0883;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0883: L_0883: {
        // LD (0xC3F8),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xC3F8, ctx->a, 16);
        ctx->pc = 0x0886;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0886: L_0886: {
        // RET
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0887: L_0887: {
        // LD A,0x7F
        GBRT_COUNT_NATIVE(214);
        ctx->a = 0x7F;
        ctx->pc = 0x0889;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0889: L_0889: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(214);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x088B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x088B: L_088B: {
        // XOR A
        GBRT_COUNT_NATIVE(214);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x088C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x088C: L_088C: {
        // LD (0xC3EC),A
        GBRT_COUNT_NATIVE(214);
        gb_timed_fast_write8(ctx, 0xC3EC, ctx->a, 16);
        ctx->pc = 0x088F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x088F: L_088F: {
        // RET
        GBRT_COUNT_NATIVE(214);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1AD7: L_1AD7: {
        // PUSH BC
        GBRT_COUNT_NATIVE(215);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1AD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AD8: L_1AD8: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(215);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8F, 12);
        ctx->pc = 0x1ADA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ADA: L_1ADA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(215);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1ADB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ADB: L_1ADB: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(215);
        ctx->a = 0x06;
        ctx->pc = 0x1ADD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ADD: L_1ADD: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(215);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1ADF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ADF: L_1ADF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(215);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AE2) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AE2: L_1AE2: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(215);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AE3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AE3: L_1AE3: {
        // POP AF
        GBRT_COUNT_NATIVE(215);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1AE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AE4: L_1AE4: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(215);
        gb_timed_fast_write8(ctx, 0xFF8F, ctx->a, 12);
        ctx->pc = 0x1AE6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AE6: L_1AE6: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(215);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AE9) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AE9: L_1AE9: {
        // LD A,C
        GBRT_COUNT_NATIVE(215);
        ctx->a = ctx->c;
        ctx->pc = 0x1AEA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AEA: L_1AEA: {
        // POP BC
        GBRT_COUNT_NATIVE(215);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AEB: L_1AEB: {
        // RET
        GBRT_COUNT_NATIVE(215);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1B0E: L_1B0E: {
        // PUSH BC
        GBRT_COUNT_NATIVE(216);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B0F: L_1B0F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(216);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B10: L_1B10: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(216);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B11: L_1B11: {
        // INC E
        GBRT_COUNT_NATIVE(216);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B12: L_1B12: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(216);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B13: L_1B13: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(216);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B14: L_1B14: {
        // INC E
        GBRT_COUNT_NATIVE(216);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B15: L_1B15: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(216);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B16;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B16: L_1B16: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(216);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B17: L_1B17: {
        // INC E
        GBRT_COUNT_NATIVE(216);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B18: L_1B18: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(216);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B19: L_1B19: {
        // INC HL
        GBRT_COUNT_NATIVE(216);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1B1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B1A: L_1B1A: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(216);
        ctx->a = gb_timed_fast_read8(ctx, 0xDED9, 16);
        ctx->pc = 0x1B1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B1D: L_1B1D: {
        // CPL
        GBRT_COUNT_NATIVE(216);
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        ctx->pc = 0x1B1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B1E: L_1B1E: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(216);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x1B20;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B20: L_1B20: {
        // JR Z,8
        GBRT_COUNT_NATIVE(216);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1B2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[216] && gb_rom_bank_of(ctx, 0x1B2A) == 0x00) goto L_1B2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x1B22, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B22: L_1B22: {
        // LD B,A
        GBRT_COUNT_NATIVE(216);
        ctx->b = ctx->a;
        ctx->pc = 0x1B23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B23: L_1B23: {
        // SLA C
        GBRT_COUNT_NATIVE(216);
        ctx->c = gb_sla(ctx, ctx->c);
        ctx->pc = 0x1B25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B25: L_1B25: {
        // SLA C
        GBRT_COUNT_NATIVE(216);
        ctx->c = gb_sla(ctx, ctx->c);
        ctx->pc = 0x1B27;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B27: L_1B27: {
        // DEC B
        GBRT_COUNT_NATIVE(216);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x1B28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B28: L_1B28: {
        // JR NZ,-7
        GBRT_COUNT_NATIVE(216);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1B23, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[216] && gb_rom_bank_of(ctx, 0x1B23) == 0x00) goto L_1B23;
            return;
        }
        gbrt_timed_jump(ctx, 0x1B2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B2A: L_1B2A: {
        // LD A,C
        GBRT_COUNT_NATIVE(216);
        ctx->a = ctx->c;
        ctx->pc = 0x1B2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B2B: L_1B2B: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(216);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B2C: L_1B2C: {
        // INC E
        GBRT_COUNT_NATIVE(216);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B2D: L_1B2D: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(216);
        ctx->a = 0x00;
        ctx->pc = 0x1B2F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B2F: L_1B2F: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(216);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B30: L_1B30: {
        // INC E
        GBRT_COUNT_NATIVE(216);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x1B31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B31: L_1B31: {
        // POP BC
        GBRT_COUNT_NATIVE(216);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1B32;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B32: L_1B32: {
        // RET
        GBRT_COUNT_NATIVE(216);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1B58: L_1B58: {
        // PUSH AF
        GBRT_COUNT_NATIVE(217);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B59: L_1B59: {
        // PUSH HL
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1B5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B5A: L_1B5A: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B5B: L_1B5B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B5C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B5C: L_1B5C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B5D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B5D: L_1B5D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B5E: L_1B5E: {
        // LD D,A
        GBRT_COUNT_NATIVE(217);
        ctx->d = ctx->a;
        ctx->pc = 0x1B5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B5F: L_1B5F: {
        // LD HL,0xFFAA
        GBRT_COUNT_NATIVE(217);
        ctx->hl = 0xFFAA;
        ctx->pc = 0x1B62;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B62: L_1B62: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B63: L_1B63: {
        // SUB D
        GBRT_COUNT_NATIVE(217);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1B64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B64: L_1B64: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B65: L_1B65: {
        // PUSH BC
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1B66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B66: L_1B66: {
        // INC BC
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B67: L_1B67: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B68: L_1B68: {
        // POP BC
        GBRT_COUNT_NATIVE(217);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1B69;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B69: L_1B69: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B6A: L_1B6A: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B6B: L_1B6B: {
        // AND 0xFE
        GBRT_COUNT_NATIVE(217);
        gb_and8(ctx, 0xFE);
        ctx->pc = 0x1B6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B6D: L_1B6D: {
        // LD D,A
        GBRT_COUNT_NATIVE(217);
        ctx->d = ctx->a;
        ctx->pc = 0x1B6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B6E: L_1B6E: {
        // LD HL,0xFFAE
        GBRT_COUNT_NATIVE(217);
        ctx->hl = 0xFFAE;
        ctx->pc = 0x1B71;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B71: L_1B71: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B72: L_1B72: {
        // SUB D
        GBRT_COUNT_NATIVE(217);
        gb_sub8(ctx, ctx->d);
        ctx->pc = 0x1B73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B73: L_1B73: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B74: L_1B74: {
        // POP HL
        GBRT_COUNT_NATIVE(217);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1B75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B75: L_1B75: {
        // POP AF
        GBRT_COUNT_NATIVE(217);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1B76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B76: L_1B76: {
        // LD D,A
        GBRT_COUNT_NATIVE(217);
        ctx->d = ctx->a;
        ctx->pc = 0x1B77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B77: L_1B77: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B78: L_1B78: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(217);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x1B7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B7A: L_1B7A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B7B: L_1B7B: {
        // INC BC
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x1B7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B7C: L_1B7C: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B7D: L_1B7D: {
        // DEC A
        GBRT_COUNT_NATIVE(217);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x1B7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B7E: L_1B7E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B7F: L_1B7F: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B80;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B80: L_1B80: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B81: L_1B81: {
        // LD HL,0x5F23
        GBRT_COUNT_NATIVE(217);
        ctx->hl = 0x5F23;
        ctx->pc = 0x1B84;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B84: L_1B84: {
        // ADD A,L
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x1B85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B85: L_1B85: {
        // LD L,A
        GBRT_COUNT_NATIVE(217);
        ctx->l = ctx->a;
        ctx->pc = 0x1B86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B86: L_1B86: {
        // LD A,H
        GBRT_COUNT_NATIVE(217);
        ctx->a = ctx->h;
        ctx->pc = 0x1B87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B87: L_1B87: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(217);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x1B89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B89: L_1B89: {
        // LD H,A
        GBRT_COUNT_NATIVE(217);
        ctx->h = ctx->a;
        ctx->pc = 0x1B8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B8A: L_1B8A: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(217);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x1B8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B8C: L_1B8C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1B8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B8D: L_1B8D: {
        // ADD A,L
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x1B8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B8E: L_1B8E: {
        // LD L,A
        GBRT_COUNT_NATIVE(217);
        ctx->l = ctx->a;
        ctx->pc = 0x1B8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B8F: L_1B8F: {
        // LD A,H
        GBRT_COUNT_NATIVE(217);
        ctx->a = ctx->h;
        ctx->pc = 0x1B90;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B90: L_1B90: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(217);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x1B92;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B92: L_1B92: {
        // LD H,A
        GBRT_COUNT_NATIVE(217);
        ctx->h = ctx->a;
        ctx->pc = 0x1B93;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B93: L_1B93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(217);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1B94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B94: L_1B94: {
        // LD C,A
        GBRT_COUNT_NATIVE(217);
        ctx->c = ctx->a;
        ctx->pc = 0x1B95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B95: L_1B95: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1B96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B96: L_1B96: {
        // POP HL
        GBRT_COUNT_NATIVE(217);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1B97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B97: L_1B97: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(217);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x1B99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B99: L_1B99: {
        // AND 0x04
        GBRT_COUNT_NATIVE(217);
        gb_and8(ctx, 0x04);
        ctx->pc = 0x1B9B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B9B: L_1B9B: {
        // RET NZ
        GBRT_COUNT_NATIVE(217);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x1B9C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B9C: L_1B9C: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(217);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x1B9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1B9E: L_1B9E: {
        // AND 0x03
        GBRT_COUNT_NATIVE(217);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x1BA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BA0: L_1BA0: {
        // SWAP A
        GBRT_COUNT_NATIVE(217);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x1BA2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BA2: L_1BA2: {
        // ADD A,A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x1BA3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BA3: L_1BA3: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(217);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x1BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BA5: L_1BA5: {
        // PUSH HL
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1BA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BA6: L_1BA6: {
        // LD L,D
        GBRT_COUNT_NATIVE(217);
        ctx->l = ctx->d;
        ctx->pc = 0x1BA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BA7: L_1BA7: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(217);
        ctx->h = 0x00;
        ctx->pc = 0x1BA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BA9: L_1BA9: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(217);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x1BAA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BAA: L_1BAA: {
        // LD A,L
        GBRT_COUNT_NATIVE(217);
        ctx->a = ctx->l;
        ctx->pc = 0x1BAB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BAB: L_1BAB: {
        // ADD A,0x9A
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, 0x9A);
        ctx->pc = 0x1BAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BAD: L_1BAD: {
        // LD L,A
        GBRT_COUNT_NATIVE(217);
        ctx->l = ctx->a;
        ctx->pc = 0x1BAE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BAE: L_1BAE: {
        // LD A,H
        GBRT_COUNT_NATIVE(217);
        ctx->a = ctx->h;
        ctx->pc = 0x1BAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BAF: L_1BAF: {
        // ADC A,0x52
        GBRT_COUNT_NATIVE(217);
        gb_adc8(ctx, 0x52);
        ctx->pc = 0x1BB1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BB1: L_1BB1: {
        // LD H,A
        GBRT_COUNT_NATIVE(217);
        ctx->h = ctx->a;
        ctx->pc = 0x1BB2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BB2: L_1BB2: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(217);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1BB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BB3: L_1BB3: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1BB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BB4: L_1BB4: {
        // ADD A,0x11
        GBRT_COUNT_NATIVE(217);
        gb_add8(ctx, 0x11);
        ctx->pc = 0x1BB6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BB6: L_1BB6: {
        // LD L,A
        GBRT_COUNT_NATIVE(217);
        ctx->l = ctx->a;
        ctx->pc = 0x1BB7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BB7: L_1BB7: {
        // LD A,H
        GBRT_COUNT_NATIVE(217);
        ctx->a = ctx->h;
        ctx->pc = 0x1BB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BB8: L_1BB8: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(217);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x1BBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BBA: L_1BBA: {
        // LD H,A
        GBRT_COUNT_NATIVE(217);
        ctx->h = ctx->a;
        ctx->pc = 0x1BBB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BBB: L_1BBB: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(217);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x1BBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BBD: L_1BBD: {
        // OR (HL)
        GBRT_COUNT_NATIVE(217);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_or8(ctx, v);
        ctx->pc = 0x1BBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BBE: L_1BBE: {
        // LDH (0xFFBA),A
        GBRT_COUNT_NATIVE(217);
        gb_timed_fast_write8(ctx, 0xFFBA, ctx->a, 12);
        ctx->pc = 0x1BC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC0: L_1BC0: {
        // POP HL
        GBRT_COUNT_NATIVE(217);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1BC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC1: L_1BC1: {
        // PUSH BC
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x1BC2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1BC2: L_1BC2: {
        // RET
        GBRT_COUNT_NATIVE(217);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_07ea(gb_context* ctx) { window_overlay_region(ctx); }
void func_0804(gb_context* ctx) { window_overlay_region(ctx); }
void func_0814(gb_context* ctx) { window_overlay_region(ctx); }
void func_0849(gb_context* ctx) { window_overlay_region(ctx); }
void func_0855(gb_context* ctx) { window_overlay_region(ctx); }
void func_0886(gb_context* ctx) { window_overlay_region(ctx); }
void func_0887(gb_context* ctx) { window_overlay_region(ctx); }
void func_1ad7(gb_context* ctx) { window_overlay_region(ctx); }
void func_1b0e(gb_context* ctx) { window_overlay_region(ctx); }
void func_1b23(gb_context* ctx) { window_overlay_region(ctx); }
void func_1b2a(gb_context* ctx) { window_overlay_region(ctx); }
void func_1b58(gb_context* ctx) { window_overlay_region(ctx); }
void func_1b76(gb_context* ctx) { window_overlay_region(ctx); }

// ---------------------------------------------------------------------------
// Region window_position_region: bank 0x00, 14 instruction(s) in 1 routine(s):
//   window_position              0x0890-0x08A8  exact
// ---------------------------------------------------------------------------
void func_0890(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0890: L_0890: {
        // LD A,(0xDF65)
        GBRT_COUNT_NATIVE(218);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF65, 16);
        ctx->pc = 0x0893;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0893: L_0893: {
        // LDH (0xFF4A),A
        GBRT_COUNT_NATIVE(218);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4A, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0895;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0895: L_0895: {
        // LD A,(0xDF66)
        GBRT_COUNT_NATIVE(218);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF66, 16);
        ctx->pc = 0x0898;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0898: L_0898: {
        // LDH (0xFF4B),A
        GBRT_COUNT_NATIVE(218);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4B, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x089A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x089A: L_089A: {
        // LD A,(0xDF65)
        GBRT_COUNT_NATIVE(218);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF65, 16);
        ctx->pc = 0x089D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x089D: L_089D: {
        // LD B,A
        GBRT_COUNT_NATIVE(218);
        ctx->b = ctx->a;
        ctx->pc = 0x089E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x089E: L_089E: {
        // LD A,(0xC3F8)
        GBRT_COUNT_NATIVE(218);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3F8, 16);
        ctx->pc = 0x08A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x08A1: L_08A1: {
        // ADD A,A
        GBRT_COUNT_NATIVE(218);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x08A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x08A2: L_08A2: {
        // ADD A,A
        GBRT_COUNT_NATIVE(218);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x08A3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x08A3: L_08A3: {
        // ADD A,A
        GBRT_COUNT_NATIVE(218);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x08A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x08A4: L_08A4: {
        // ADD A,B
        GBRT_COUNT_NATIVE(218);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x08A5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x08A5: L_08A5: {
        // DEC A
        GBRT_COUNT_NATIVE(218);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x08A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x08A6: L_08A6: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(218);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF45, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x08A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x08A8: L_08A8: {
        // RET
        GBRT_COUNT_NATIVE(218);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
