// Translated guest code, unit bank01_low. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void scene_entry_setup_d(gb_context* ctx);
static void remove_spawn_kind(gb_context* ctx);
static void vram1_tile_copies(gb_context* ctx);
static void wait_frames(gb_context* ctx);
static void tile_data_address(gb_context* ctx);
static void draw_item_icon_a(gb_context* ctx);
static void draw_item_icon_b(gb_context* ctx);
static void bank01_type_data_region(gb_context* ctx);
static void metasprite_writer_w1_xflip(gb_context* ctx);
static void metasprite_writer_w1_yflip(gb_context* ctx);
static void metasprite_writer_w1_xyflip(gb_context* ctx);
static void metasprite_writer_w2(gb_context* ctx);
static void metasprite_writer_w2_xflip(gb_context* ctx);
static void metasprite_writer_w2_yflip(gb_context* ctx);
static void metasprite_writer_w2_xyflip(gb_context* ctx);
static void metasprite_writer_w3(gb_context* ctx);
static void metasprite_writer_w3_xflip(gb_context* ctx);
static void metasprite_writer_w3_yflip(gb_context* ctx);
static void metasprite_writer_w3_xyflip(gb_context* ctx);
static void metasprite_writer_w4(gb_context* ctx);
static void select_spawn_buffer(gb_context* ctx);
static void spawn_frame_handler_a(gb_context* ctx);
static void spawn_frame_handler_b(gb_context* ctx);
void func_01_41a8(gb_context* ctx);
void func_01_43fd(gb_context* ctx);
void func_01_454b(gb_context* ctx);
void func_01_4b14(gb_context* ctx);
void func_01_4c08(gb_context* ctx);
void func_01_4cc5(gb_context* ctx);
void func_01_4cde(gb_context* ctx);
void func_0463(gb_context* ctx);
void func_0561(gb_context* ctx);
void func_2c8d(gb_context* ctx);
void func_2d56(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region scene_entry_setup_d: bank 0x01, 45 instruction(s) in 1 routine(s):
//   scene_entry_setup_d          0x4AA8-0x4B13  reconstructed
// ---------------------------------------------------------------------------
void func_01_4aa8(gb_context* ctx) { scene_entry_setup_d(ctx); }
static void scene_entry_setup_d(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4AA8: L_4AA8: {
        // CALL 0x4CC5
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_call(ctx, 0x4CC5, 0x4AAB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[424] && gb_rom_bank_of(ctx, 0x4CC5) == 0x01) return func_01_4cc5(ctx);
        return;
    }
    case 0x4AAB: L_4AAB: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(421);
        ctx->a = 0x01;
        ctx->pc = 0x4AAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AAD: L_4AAD: {
        // LD (0xDFCD),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDFCD, ctx->a, 16);
        ctx->pc = 0x4AB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB0: L_4AB0: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(421);
        ctx->a = 0x01;
        ctx->pc = 0x4AB2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB2: L_4AB2: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x4AB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB5: L_4AB5: {
        // LD A,(0xDF62)
        GBRT_COUNT_NATIVE(421);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF62, 16);
        ctx->pc = 0x4AB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AB8: L_4AB8: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(421);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4ABA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABA: L_4ABA: {
        // JR Z,51
        GBRT_COUNT_NATIVE(421);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AEF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[421] && gb_rom_bank_of(ctx, 0x4AEF) == 0x01) goto L_4AEF;
            return;
        }
        gbrt_timed_jump(ctx, 0x4ABC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABC: L_4ABC: {
        // LD A,(0xDFB1)
        GBRT_COUNT_NATIVE(421);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB1, 16);
        ctx->pc = 0x4ABF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ABF: L_4ABF: {
        // LD H,A
        GBRT_COUNT_NATIVE(421);
        ctx->h = ctx->a;
        ctx->pc = 0x4AC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC0: L_4AC0: {
        // LD A,(0xDFB0)
        GBRT_COUNT_NATIVE(421);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB0, 16);
        ctx->pc = 0x4AC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC3: L_4AC3: {
        // LD L,A
        GBRT_COUNT_NATIVE(421);
        ctx->l = ctx->a;
        ctx->pc = 0x4AC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC4: L_4AC4: {
        // LD A,(0xDFB3)
        GBRT_COUNT_NATIVE(421);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB3, 16);
        ctx->pc = 0x4AC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC7: L_4AC7: {
        // LD D,A
        GBRT_COUNT_NATIVE(421);
        ctx->d = ctx->a;
        ctx->pc = 0x4AC8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AC8: L_4AC8: {
        // LD A,(0xDFB2)
        GBRT_COUNT_NATIVE(421);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB2, 16);
        ctx->pc = 0x4ACB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACB: L_4ACB: {
        // LD E,A
        GBRT_COUNT_NATIVE(421);
        ctx->e = ctx->a;
        ctx->pc = 0x4ACC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ACC: L_4ACC: {
        // RST 08H
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_rst(ctx, 0x0008, 0x4ACD);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4AD9: L_4AD9: {
        // LD HL,0x2ECA
        GBRT_COUNT_NATIVE(421);
        ctx->hl = 0x2ECA;
        ctx->pc = 0x4ADC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADC: L_4ADC: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(421);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x4ADE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4ADE: L_4ADE: {
        // CP 0x04
        GBRT_COUNT_NATIVE(421);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x4AE0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE0: L_4AE0: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(421);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AE5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[421] && gb_rom_bank_of(ctx, 0x4AE5) == 0x01) goto L_4AE5;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AE2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE2: L_4AE2: {
        // LD HL,0x2EA8
        GBRT_COUNT_NATIVE(421);
        ctx->hl = 0x2EA8;
        ctx->pc = 0x4AE5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AE5: L_4AE5: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_call(ctx, 0x2D56, 0x4AE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4AE8: L_4AE8: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(421);
        ctx->a = 0x02;
        ctx->pc = 0x4AEA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AEA: L_4AEA: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x4AED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AED: L_4AED: {
        // JR 22
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_jump(ctx, 0x4B05, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[421] && gb_rom_bank_of(ctx, 0x4B05) == 0x01) goto L_4B05;
        return;
    }
    case 0x4AEF: L_4AEF: {
        // XOR A
        GBRT_COUNT_NATIVE(421);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4AF0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF0: L_4AF0: {
        // LD (0xDCCF),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDCCF, ctx->a, 16);
        ctx->pc = 0x4AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF3: L_4AF3: {
        // LD (0xDCD1),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDCD1, ctx->a, 16);
        ctx->pc = 0x4AF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF6: L_4AF6: {
        // LD (0xDCD2),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDCD2, ctx->a, 16);
        ctx->pc = 0x4AF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AF9: L_4AF9: {
        // LD (0xDCD3),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDCD3, ctx->a, 16);
        ctx->pc = 0x4AFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFC: L_4AFC: {
        // LD (0xDCD0),A
        GBRT_COUNT_NATIVE(421);
        gb_timed_fast_write8(ctx, 0xDCD0, ctx->a, 16);
        ctx->pc = 0x4AFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AFF: L_4AFF: {
        // LD HL,0x2EC3
        GBRT_COUNT_NATIVE(421);
        ctx->hl = 0x2EC3;
        ctx->pc = 0x4B02;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B02: L_4B02: {
        // CALL 0x2D56
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_call(ctx, 0x2D56, 0x4B05);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[222] && gb_rom_bank_of(ctx, 0x2D56) == 0x00) return func_2d56(ctx);
        return;
    }
    case 0x4B05: L_4B05: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_call(ctx, 0x454B, 0x4B08);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[286] && gb_rom_bank_of(ctx, 0x454B) == 0x01) return func_01_454b(ctx);
        return;
    }
    case 0x4B08: L_4B08: {
        // CALL 0x2C8D
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_call(ctx, 0x2C8D, 0x4B0B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[88] && gb_rom_bank_of(ctx, 0x2C8D) == 0x00) return func_2c8d(ctx);
        return;
    }
    case 0x4B0B: L_4B0B: {
        // LD A,(0xDCD3)
        GBRT_COUNT_NATIVE(421);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD3, 16);
        ctx->pc = 0x4B0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0E: L_4B0E: {
        // AND A
        GBRT_COUNT_NATIVE(421);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4B0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B0F: L_4B0F: {
        // RET Z
        GBRT_COUNT_NATIVE(421);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4B10, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B10: L_4B10: {
        // CALL 0x4B14
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_call(ctx, 0x4B14, 0x4B13);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[422] && gb_rom_bank_of(ctx, 0x4B14) == 0x01) return func_01_4b14(ctx);
        return;
    }
    case 0x4B13: L_4B13: {
        // RET
        GBRT_COUNT_NATIVE(421);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4ab8(gb_context* ctx) { scene_entry_setup_d(ctx); }
void func_01_4abc(gb_context* ctx) { scene_entry_setup_d(ctx); }
void func_01_4ae0(gb_context* ctx) { scene_entry_setup_d(ctx); }
void func_01_4ae5(gb_context* ctx) { scene_entry_setup_d(ctx); }
void func_01_4aea(gb_context* ctx) { scene_entry_setup_d(ctx); }
void func_01_4aef(gb_context* ctx) { scene_entry_setup_d(ctx); }
void func_01_4b05(gb_context* ctx) { scene_entry_setup_d(ctx); }

// ---------------------------------------------------------------------------
// Region remove_spawn_kind: bank 0x01, 39 instruction(s) in 1 routine(s):
//   remove_spawn_kind            0x4B14-0x4B53  reconstructed
// ---------------------------------------------------------------------------
void func_01_4b14(gb_context* ctx) { remove_spawn_kind(ctx); }
static void remove_spawn_kind(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4B14: L_4B14: {
        // LD D,0x3D
        GBRT_COUNT_NATIVE(422);
        ctx->d = 0x3D;
        ctx->pc = 0x4B16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B16: L_4B16: {
        // JR 10
        GBRT_COUNT_NATIVE(422);
        gbrt_timed_jump(ctx, 0x4B22, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[422] && gb_rom_bank_of(ctx, 0x4B22) == 0x01) goto L_4B22;
        return;
    }
    case 0x4B18: L_4B18: {
        // LD D,0x42
        GBRT_COUNT_NATIVE(422);
        ctx->d = 0x42;
        ctx->pc = 0x4B1A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1A: L_4B1A: {
        // JR 6
        GBRT_COUNT_NATIVE(422);
        gbrt_timed_jump(ctx, 0x4B22, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[422] && gb_rom_bank_of(ctx, 0x4B22) == 0x01) goto L_4B22;
        return;
    }
    case 0x4B1C: L_4B1C: {
        // LD D,0x46
        GBRT_COUNT_NATIVE(422);
        ctx->d = 0x46;
        ctx->pc = 0x4B1E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B1E: L_4B1E: {
        // JR 2
        GBRT_COUNT_NATIVE(422);
        gbrt_timed_jump(ctx, 0x4B22, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[422] && gb_rom_bank_of(ctx, 0x4B22) == 0x01) goto L_4B22;
        return;
    }
    case 0x4B20: L_4B20: {
        // LD D,0x43
        GBRT_COUNT_NATIVE(422);
        ctx->d = 0x43;
        ctx->pc = 0x4B22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B22: L_4B22: {
        // LD A,(0xC49E)
        GBRT_COUNT_NATIVE(422);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49E, 16);
        ctx->pc = 0x4B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B25: L_4B25: {
        // LD H,A
        GBRT_COUNT_NATIVE(422);
        ctx->h = ctx->a;
        ctx->pc = 0x4B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B26: L_4B26: {
        // LD A,(0xC49D)
        GBRT_COUNT_NATIVE(422);
        ctx->a = gb_timed_fast_read8(ctx, 0xC49D, 16);
        ctx->pc = 0x4B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B29: L_4B29: {
        // LD L,A
        GBRT_COUNT_NATIVE(422);
        ctx->l = ctx->a;
        ctx->pc = 0x4B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2A: L_4B2A: {
        // LD A,L
        GBRT_COUNT_NATIVE(422);
        ctx->a = ctx->l;
        ctx->pc = 0x4B2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2B: L_4B2B: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(422);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x4B2D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2D: L_4B2D: {
        // LD L,A
        GBRT_COUNT_NATIVE(422);
        ctx->l = ctx->a;
        ctx->pc = 0x4B2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2E: L_4B2E: {
        // LD A,H
        GBRT_COUNT_NATIVE(422);
        ctx->a = ctx->h;
        ctx->pc = 0x4B2F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2F: L_4B2F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(422);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4B31;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B31: L_4B31: {
        // LD H,A
        GBRT_COUNT_NATIVE(422);
        ctx->h = ctx->a;
        ctx->pc = 0x4B32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B32: L_4B32: {
        // XOR A
        GBRT_COUNT_NATIVE(422);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4B33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B33: L_4B33: {
        // LD C,A
        GBRT_COUNT_NATIVE(422);
        ctx->c = ctx->a;
        ctx->pc = 0x4B34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B34: L_4B34: {
        // LD B,0xC4
        GBRT_COUNT_NATIVE(422);
        ctx->b = 0xC4;
        ctx->pc = 0x4B36;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B36: L_4B36: {
        // LD A,(0xC4A8)
        GBRT_COUNT_NATIVE(422);
        ctx->a = gb_timed_fast_read8(ctx, 0xC4A8, 16);
        ctx->pc = 0x4B39;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B39: L_4B39: {
        // LD E,A
        GBRT_COUNT_NATIVE(422);
        ctx->e = ctx->a;
        ctx->pc = 0x4B3A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B3A: L_4B3A: {
        // CALL 0x0463
        GBRT_COUNT_NATIVE(422);
        gbrt_timed_call(ctx, 0x0463, 0x4B3D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[20] && gb_rom_bank_of(ctx, 0x0463) == 0x00) return func_0463(ctx);
        return;
    }
    case 0x4B3D: L_4B3D: {
        // LD A,E
        GBRT_COUNT_NATIVE(422);
        ctx->a = ctx->e;
        ctx->pc = 0x4B3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B3E: L_4B3E: {
        // CP 0xFF
        GBRT_COUNT_NATIVE(422);
        gb_cp8(ctx, 0xFF);
        ctx->pc = 0x4B40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B40: L_4B40: {
        // JR Z,17
        GBRT_COUNT_NATIVE(422);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B53, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[422] && gb_rom_bank_of(ctx, 0x4B53) == 0x01) goto L_4B53;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B42, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B42: L_4B42: {
        // CP D
        GBRT_COUNT_NATIVE(422);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4B43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B43: L_4B43: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(422);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B48, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[422] && gb_rom_bank_of(ctx, 0x4B48) == 0x01) goto L_4B48;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B45, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B45: L_4B45: {
        // LD A,0xF9
        GBRT_COUNT_NATIVE(422);
        ctx->a = 0xF9;
        ctx->pc = 0x4B47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B47: L_4B47: {
        // LD (BC),A
        GBRT_COUNT_NATIVE(422);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->bc, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B48: L_4B48: {
        // INC C
        GBRT_COUNT_NATIVE(422);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x4B49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B49: L_4B49: {
        // LD A,L
        GBRT_COUNT_NATIVE(422);
        ctx->a = ctx->l;
        ctx->pc = 0x4B4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B4A: L_4B4A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(422);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x4B4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B4C: L_4B4C: {
        // LD L,A
        GBRT_COUNT_NATIVE(422);
        ctx->l = ctx->a;
        ctx->pc = 0x4B4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B4D: L_4B4D: {
        // LD A,H
        GBRT_COUNT_NATIVE(422);
        ctx->a = ctx->h;
        ctx->pc = 0x4B4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B4E: L_4B4E: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(422);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4B50;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B50: L_4B50: {
        // LD H,A
        GBRT_COUNT_NATIVE(422);
        ctx->h = ctx->a;
        ctx->pc = 0x4B51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B51: L_4B51: {
        // JR -29
        GBRT_COUNT_NATIVE(422);
        gbrt_timed_jump(ctx, 0x4B36, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[422] && gb_rom_bank_of(ctx, 0x4B36) == 0x01) goto L_4B36;
        return;
    }
    case 0x4B53: L_4B53: {
        // RET
        GBRT_COUNT_NATIVE(422);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4b18(gb_context* ctx) { remove_spawn_kind(ctx); }
void func_01_4b1c(gb_context* ctx) { remove_spawn_kind(ctx); }
void func_01_4b20(gb_context* ctx) { remove_spawn_kind(ctx); }
void func_01_4b22(gb_context* ctx) { remove_spawn_kind(ctx); }
void func_01_4b36(gb_context* ctx) { remove_spawn_kind(ctx); }
void func_01_4b47(gb_context* ctx) { remove_spawn_kind(ctx); }
void func_01_4b48(gb_context* ctx) { remove_spawn_kind(ctx); }
void func_01_4b53(gb_context* ctx) { remove_spawn_kind(ctx); }

// ---------------------------------------------------------------------------
// Region scene_entry_setup_e: bank 0x01, 18 instruction(s) in 1 routine(s):
//   scene_entry_setup_e          0x4B54-0x4B7E  reconstructed
// ---------------------------------------------------------------------------
void func_01_4b54(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4B54: L_4B54: {
        // CALL 0x4CDE
        GBRT_COUNT_NATIVE(423);
        gbrt_timed_call(ctx, 0x4CDE, 0x4B57);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[425] && gb_rom_bank_of(ctx, 0x4CDE) == 0x01) return func_01_4cde(ctx);
        return;
    }
    case 0x4B57: L_4B57: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(423);
        ctx->a = 0x01;
        ctx->pc = 0x4B59;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B59: L_4B59: {
        // LD (0xDEF5),A
        GBRT_COUNT_NATIVE(423);
        gb_timed_fast_write8(ctx, 0xDEF5, ctx->a, 16);
        ctx->pc = 0x4B5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B5C: L_4B5C: {
        // LD A,(0xDFB1)
        GBRT_COUNT_NATIVE(423);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB1, 16);
        ctx->pc = 0x4B5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B5F: L_4B5F: {
        // LD H,A
        GBRT_COUNT_NATIVE(423);
        ctx->h = ctx->a;
        ctx->pc = 0x4B60;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B60: L_4B60: {
        // LD A,(0xDFB0)
        GBRT_COUNT_NATIVE(423);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB0, 16);
        ctx->pc = 0x4B63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B63: L_4B63: {
        // LD L,A
        GBRT_COUNT_NATIVE(423);
        ctx->l = ctx->a;
        ctx->pc = 0x4B64;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B64: L_4B64: {
        // LD A,(0xDFB3)
        GBRT_COUNT_NATIVE(423);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB3, 16);
        ctx->pc = 0x4B67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B67: L_4B67: {
        // LD D,A
        GBRT_COUNT_NATIVE(423);
        ctx->d = ctx->a;
        ctx->pc = 0x4B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B68: L_4B68: {
        // LD A,(0xDFB2)
        GBRT_COUNT_NATIVE(423);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFB2, 16);
        ctx->pc = 0x4B6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B6B: L_4B6B: {
        // LD E,A
        GBRT_COUNT_NATIVE(423);
        ctx->e = ctx->a;
        ctx->pc = 0x4B6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B6C: L_4B6C: {
        // RST 08H
        GBRT_COUNT_NATIVE(423);
        gbrt_timed_rst(ctx, 0x0008, 0x4B6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4B76: L_4B76: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(423);
        ctx->a = 0x02;
        ctx->pc = 0x4B78;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B78: L_4B78: {
        // LD (0xDFAF),A
        GBRT_COUNT_NATIVE(423);
        gb_timed_fast_write8(ctx, 0xDFAF, ctx->a, 16);
        ctx->pc = 0x4B7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B7B: L_4B7B: {
        // CALL 0x454B
        GBRT_COUNT_NATIVE(423);
        gbrt_timed_call(ctx, 0x454B, 0x4B7E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[286] && gb_rom_bank_of(ctx, 0x454B) == 0x01) return func_01_454b(ctx);
        return;
    }
    case 0x4B7E: L_4B7E: {
        // RET
        GBRT_COUNT_NATIVE(423);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region vram1_tile_copies: bank 0x01, 39 instruction(s) in 3 routine(s):
//   copy_tiles_to_vram1_b        0x4CC5-0x4CDD  reconstructed
//   copy_tiles_to_vram1_c        0x4CDE-0x4CF6  reconstructed
//   copy_tiles_to_vram1_d        0x4D07-0x4D1F  reconstructed
// ---------------------------------------------------------------------------
void func_01_4cc5(gb_context* ctx) { vram1_tile_copies(ctx); }
static void vram1_tile_copies(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4CC5: L_4CC5: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(424);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4CC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC7: L_4CC7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(424);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4CC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CC8: L_4CC8: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(424);
        ctx->a = 0x01;
        ctx->pc = 0x4CCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCA: L_4CCA: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(424);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCC: L_4CCC: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(424);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CCE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CCE: L_4CCE: {
        // LD HL,0x4CA5
        GBRT_COUNT_NATIVE(424);
        ctx->hl = 0x4CA5;
        ctx->pc = 0x4CD1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD1: L_4CD1: {
        // LD DE,0x9490
        GBRT_COUNT_NATIVE(424);
        ctx->de = 0x9490;
        ctx->pc = 0x4CD4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD4: L_4CD4: {
        // LD BC,0x0020
        GBRT_COUNT_NATIVE(424);
        ctx->bc = 0x0020;
        ctx->pc = 0x4CD7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD7: L_4CD7: {
        // RST 00H
        GBRT_COUNT_NATIVE(424);
        gbrt_timed_rst(ctx, 0x0000, 0x4CD8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4CD8: L_4CD8: {
        // POP AF
        GBRT_COUNT_NATIVE(424);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4CD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CD9: L_4CD9: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(424);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4CDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDB: L_4CDB: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(424);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CDD: L_4CDD: {
        // RET
        GBRT_COUNT_NATIVE(424);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4CDE: L_4CDE: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(425);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4CE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE0: L_4CE0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(425);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE1: L_4CE1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(425);
        ctx->a = 0x01;
        ctx->pc = 0x4CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE3: L_4CE3: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(425);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4CE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE5: L_4CE5: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(425);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CE7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CE7: L_4CE7: {
        // LD HL,0x4CA5
        GBRT_COUNT_NATIVE(425);
        ctx->hl = 0x4CA5;
        ctx->pc = 0x4CEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CEA: L_4CEA: {
        // LD DE,0x9140
        GBRT_COUNT_NATIVE(425);
        ctx->de = 0x9140;
        ctx->pc = 0x4CED;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CED: L_4CED: {
        // LD BC,0x0020
        GBRT_COUNT_NATIVE(425);
        ctx->bc = 0x0020;
        ctx->pc = 0x4CF0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF0: L_4CF0: {
        // RST 00H
        GBRT_COUNT_NATIVE(425);
        gbrt_timed_rst(ctx, 0x0000, 0x4CF1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4CF1: L_4CF1: {
        // POP AF
        GBRT_COUNT_NATIVE(425);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF2: L_4CF2: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(425);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF4: L_4CF4: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(425);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4CF6: L_4CF6: {
        // RET
        GBRT_COUNT_NATIVE(425);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4D07: L_4D07: {
        // LDH A,(0xFFFC)
        GBRT_COUNT_NATIVE(426);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFFC, 12);
        ctx->pc = 0x4D09;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D09: L_4D09: {
        // PUSH AF
        GBRT_COUNT_NATIVE(426);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x4D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0A: L_4D0A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(426);
        ctx->a = 0x01;
        ctx->pc = 0x4D0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0C: L_4D0C: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(426);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4D0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D0E: L_4D0E: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(426);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D10: L_4D10: {
        // LD HL,0x4CF7
        GBRT_COUNT_NATIVE(426);
        ctx->hl = 0x4CF7;
        ctx->pc = 0x4D13;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D13: L_4D13: {
        // LD DE,0x9140
        GBRT_COUNT_NATIVE(426);
        ctx->de = 0x9140;
        ctx->pc = 0x4D16;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D16: L_4D16: {
        // LD BC,0x0020
        GBRT_COUNT_NATIVE(426);
        ctx->bc = 0x0020;
        ctx->pc = 0x4D19;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D19: L_4D19: {
        // RST 00H
        GBRT_COUNT_NATIVE(426);
        gbrt_timed_rst(ctx, 0x0000, 0x4D1A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4D1A: L_4D1A: {
        // POP AF
        GBRT_COUNT_NATIVE(426);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x4D1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1B: L_4D1B: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(426);
        gb_timed_fast_write8(ctx, 0xFFFC, ctx->a, 12);
        ctx->pc = 0x4D1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1D: L_4D1D: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(426);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x4D1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D1F: L_4D1F: {
        // RET
        GBRT_COUNT_NATIVE(426);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4cde(gb_context* ctx) { vram1_tile_copies(ctx); }
void func_01_4cea(gb_context* ctx) { vram1_tile_copies(ctx); }
void func_01_4d07(gb_context* ctx) { vram1_tile_copies(ctx); }
void func_01_4d19(gb_context* ctx) { vram1_tile_copies(ctx); }

// ---------------------------------------------------------------------------
// Region wait_frames: bank 0x01, 12 instruction(s) in 1 routine(s):
//   wait_frames                  0x4D20-0x4D35  exact
// ---------------------------------------------------------------------------
void func_01_4d20(gb_context* ctx) { wait_frames(ctx); }
static void wait_frames(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4D20: L_4D20: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(427);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x4D22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D22: L_4D22: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(427);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x4D24;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D24: L_4D24: {
        // JP Z,0x4D32
        GBRT_COUNT_NATIVE(427);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D32, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[427] && gb_rom_bank_of(ctx, 0x4D32) == 0x01) goto L_4D32;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D27, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D27: L_4D27: {
        // XOR A
        GBRT_COUNT_NATIVE(427);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4D28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D28: L_4D28: {
        // LD (0xFF8C),A
        GBRT_COUNT_NATIVE(427);
        gb_timed_fast_write8(ctx, 0xFF8C, ctx->a, 16);
        ctx->pc = 0x4D2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2B: L_4D2B: {
        // HALT
        GBRT_COUNT_NATIVE(427);
        gbrt_execute_halt(ctx, 0x4D2C, 4);
        return;
    }
    case 0x4D2C: L_4D2C: {
        // LD A,(0xFF8C)
        GBRT_COUNT_NATIVE(427);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8C, 16);
        ctx->pc = 0x4D2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D2F: L_4D2F: {
        // AND A
        GBRT_COUNT_NATIVE(427);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4D30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D30: L_4D30: {
        // JR Z,-7
        GBRT_COUNT_NATIVE(427);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D2B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[427] && gb_rom_bank_of(ctx, 0x4D2B) == 0x01) goto L_4D2B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D32, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D32: L_4D32: {
        // DEC B
        GBRT_COUNT_NATIVE(427);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x4D33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D33: L_4D33: {
        // JR NZ,-21
        GBRT_COUNT_NATIVE(427);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4D20, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[427] && gb_rom_bank_of(ctx, 0x4D20) == 0x01) goto L_4D20;
            return;
        }
        gbrt_timed_jump(ctx, 0x4D35, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4D35: L_4D35: {
        // RET
        GBRT_COUNT_NATIVE(427);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4d28(gb_context* ctx) { wait_frames(ctx); }
void func_01_4d2b(gb_context* ctx) { wait_frames(ctx); }
void func_01_4d32(gb_context* ctx) { wait_frames(ctx); }

// ---------------------------------------------------------------------------
// Region tile_data_address: bank 0x01, 20 instruction(s) in 1 routine(s):
//   tile_data_address            0x4C65-0x4C81  reconstructed
// ---------------------------------------------------------------------------
void func_01_4c65(gb_context* ctx) { tile_data_address(ctx); }
static void tile_data_address(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C65: L_4C65: {
        // PUSH HL
        GBRT_COUNT_NATIVE(428);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x4C66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C66: L_4C66: {
        // PUSH DE
        GBRT_COUNT_NATIVE(428);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x4C67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C67: L_4C67: {
        // LD DE,0x9000
        GBRT_COUNT_NATIVE(428);
        ctx->de = 0x9000;
        ctx->pc = 0x4C6A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6A: L_4C6A: {
        // LDH A,(0xFFD5)
        GBRT_COUNT_NATIVE(428);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD5, 12);
        ctx->pc = 0x4C6C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6C: L_4C6C: {
        // CP 0x80
        GBRT_COUNT_NATIVE(428);
        gb_cp8(ctx, 0x80);
        ctx->pc = 0x4C6E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C6E: L_4C6E: {
        // JR C,5
        GBRT_COUNT_NATIVE(428);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x4C75, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[428] && gb_rom_bank_of(ctx, 0x4C75) == 0x01) goto L_4C75;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C70, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C70: L_4C70: {
        // SUB 0x80
        GBRT_COUNT_NATIVE(428);
        gb_sub8(ctx, 0x80);
        ctx->pc = 0x4C72;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C72: L_4C72: {
        // LD DE,0x8800
        GBRT_COUNT_NATIVE(428);
        ctx->de = 0x8800;
        ctx->pc = 0x4C75;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C75: L_4C75: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(428);
        ctx->h = 0x00;
        ctx->pc = 0x4C77;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C77: L_4C77: {
        // LD L,A
        GBRT_COUNT_NATIVE(428);
        ctx->l = ctx->a;
        ctx->pc = 0x4C78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C78: L_4C78: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(428);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4C79;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C79: L_4C79: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(428);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4C7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7A: L_4C7A: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(428);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4C7B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7B: L_4C7B: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(428);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4C7C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7C: L_4C7C: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(428);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x4C7D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7D: L_4C7D: {
        // LD C,L
        GBRT_COUNT_NATIVE(428);
        ctx->c = ctx->l;
        ctx->pc = 0x4C7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7E: L_4C7E: {
        // LD B,H
        GBRT_COUNT_NATIVE(428);
        ctx->b = ctx->h;
        ctx->pc = 0x4C7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C7F: L_4C7F: {
        // POP DE
        GBRT_COUNT_NATIVE(428);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4C80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C80: L_4C80: {
        // POP HL
        GBRT_COUNT_NATIVE(428);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x4C81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C81: L_4C81: {
        // RET
        GBRT_COUNT_NATIVE(428);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4c75(gb_context* ctx) { tile_data_address(ctx); }

// ---------------------------------------------------------------------------
// Region entry_motion_front_step: bank 0x01, 4 instruction(s) in 1 routine(s):
//   entry_motion_front_step      0x4BF2-0x4BFA  exact
// ---------------------------------------------------------------------------
void func_01_4bf2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4BF2: L_4BF2: {
        // RST 08H
        GBRT_COUNT_NATIVE(429);
        gbrt_timed_rst(ctx, 0x0008, 0x4BF3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4BF6: L_4BF6: {
        // SUB A
        GBRT_COUNT_NATIVE(429);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x4BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF7: L_4BF7: {
        // LD (0xDFAB),A
        GBRT_COUNT_NATIVE(429);
        gb_timed_fast_write8(ctx, 0xDFAB, ctx->a, 16);
        ctx->pc = 0x4BFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFA: L_4BFA: {
        // RET
        GBRT_COUNT_NATIVE(429);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region draw_item_icon_a: bank 0x01, 18 instruction(s) in 1 routine(s):
//   draw_item_icon_a             0x4B88-0x4BA6  exact
// ---------------------------------------------------------------------------
void func_01_4b88(gb_context* ctx) { draw_item_icon_a(ctx); }
static void draw_item_icon_a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4B88: L_4B88: {
        // LD A,(0xDCCF)
        GBRT_COUNT_NATIVE(430);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCCF, 16);
        ctx->pc = 0x4B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8B: L_4B8B: {
        // AND A
        GBRT_COUNT_NATIVE(430);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4B8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8C: L_4B8C: {
        // JR Z,18
        GBRT_COUNT_NATIVE(430);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BA0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[430] && gb_rom_bank_of(ctx, 0x4BA0) == 0x01) goto L_4BA0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B8E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B8E: L_4B8E: {
        // LD A,(0xC3E3)
        GBRT_COUNT_NATIVE(430);
        ctx->a = gb_timed_fast_read8(ctx, 0xC3E3, 16);
        ctx->pc = 0x4B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B91: L_4B91: {
        // CP 0x05
        GBRT_COUNT_NATIVE(430);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x4B93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B93: L_4B93: {
        // LD A,0x14
        GBRT_COUNT_NATIVE(430);
        ctx->a = 0x14;
        ctx->pc = 0x4B95;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B95: L_4B95: {
        // JR Z,2
        GBRT_COUNT_NATIVE(430);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4B99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[430] && gb_rom_bank_of(ctx, 0x4B99) == 0x01) goto L_4B99;
            return;
        }
        gbrt_timed_jump(ctx, 0x4B97, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B97: L_4B97: {
        // LD A,0x49
        GBRT_COUNT_NATIVE(430);
        ctx->a = 0x49;
        ctx->pc = 0x4B99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B99: L_4B99: {
        // LD HL,0x9E12
        GBRT_COUNT_NATIVE(430);
        ctx->hl = 0x9E12;
        ctx->pc = 0x4B9C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9C: L_4B9C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(430);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4B9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9D: L_4B9D: {
        // INC A
        GBRT_COUNT_NATIVE(430);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4B9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9E: L_4B9E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(430);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4B9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B9F: L_4B9F: {
        // RET
        GBRT_COUNT_NATIVE(430);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4BA0: L_4BA0: {
        // LD HL,0x9E12
        GBRT_COUNT_NATIVE(430);
        ctx->hl = 0x9E12;
        ctx->pc = 0x4BA3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA3: L_4BA3: {
        // SUB A
        GBRT_COUNT_NATIVE(430);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x4BA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA4: L_4BA4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(430);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA5: L_4BA5: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(430);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA6: L_4BA6: {
        // RET
        GBRT_COUNT_NATIVE(430);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4b99(gb_context* ctx) { draw_item_icon_a(ctx); }
void func_01_4ba0(gb_context* ctx) { draw_item_icon_a(ctx); }

// ---------------------------------------------------------------------------
// Region draw_item_icon_b: bank 0x01, 14 instruction(s) in 1 routine(s):
//   draw_item_icon_b             0x4BDC-0x4BF1  exact
// ---------------------------------------------------------------------------
void func_01_4bdc(gb_context* ctx) { draw_item_icon_b(ctx); }
static void draw_item_icon_b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4BDC: L_4BDC: {
        // LD A,(0xDCD7)
        GBRT_COUNT_NATIVE(431);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCD7, 16);
        ctx->pc = 0x4BDF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDF: L_4BDF: {
        // AND A
        GBRT_COUNT_NATIVE(431);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x4BE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE0: L_4BE0: {
        // JR Z,9
        GBRT_COUNT_NATIVE(431);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BEB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[431] && gb_rom_bank_of(ctx, 0x4BEB) == 0x01) goto L_4BEB;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BE2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE2: L_4BE2: {
        // LD HL,0x9E12
        GBRT_COUNT_NATIVE(431);
        ctx->hl = 0x9E12;
        ctx->pc = 0x4BE5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE5: L_4BE5: {
        // LD A,0x49
        GBRT_COUNT_NATIVE(431);
        ctx->a = 0x49;
        ctx->pc = 0x4BE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE7: L_4BE7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(431);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4BE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE8: L_4BE8: {
        // INC A
        GBRT_COUNT_NATIVE(431);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4BE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BE9: L_4BE9: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(431);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEA: L_4BEA: {
        // RET
        GBRT_COUNT_NATIVE(431);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4BEB: L_4BEB: {
        // LD HL,0x9E12
        GBRT_COUNT_NATIVE(431);
        ctx->hl = 0x9E12;
        ctx->pc = 0x4BEE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEE: L_4BEE: {
        // SUB A
        GBRT_COUNT_NATIVE(431);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x4BEF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BEF: L_4BEF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(431);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4BF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF0: L_4BF0: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(431);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4BF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BF1: L_4BF1: {
        // RET
        GBRT_COUNT_NATIVE(431);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4be0(gb_context* ctx) { draw_item_icon_b(ctx); }
void func_01_4bea(gb_context* ctx) { draw_item_icon_b(ctx); }
void func_01_4beb(gb_context* ctx) { draw_item_icon_b(ctx); }

// ---------------------------------------------------------------------------
// Region bank01_type_data_region: bank 0x01, 155 instruction(s) in 3 routine(s):
//   jump_start                   0x7210-0x7277  reconstructed
//   vertical_step                0x7426-0x7492  reconstructed
//   metasprite_writer_w1         0x5668-0x56A4  reconstructed
// ---------------------------------------------------------------------------
void func_01_5668(gb_context* ctx) { bank01_type_data_region(ctx); }
static void bank01_type_data_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5668: L_5668: {
        // LD D,H
        GBRT_COUNT_NATIVE(434);
        ctx->d = ctx->h;
        ctx->pc = 0x5669;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5669: L_5669: {
        // LD E,L
        GBRT_COUNT_NATIVE(434);
        ctx->e = ctx->l;
        ctx->pc = 0x566A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566A: L_566A: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x566C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566C: L_566C: {
        // LD H,A
        GBRT_COUNT_NATIVE(434);
        ctx->h = ctx->a;
        ctx->pc = 0x566D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566D: L_566D: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x566F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x566F: L_566F: {
        // LD L,A
        GBRT_COUNT_NATIVE(434);
        ctx->l = ctx->a;
        ctx->pc = 0x5670;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5670: L_5670: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5672;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5672: L_5672: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(434);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5674: L_5674: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5676;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5676: L_5676: {
        // LD B,A
        GBRT_COUNT_NATIVE(434);
        ctx->b = ctx->a;
        ctx->pc = 0x5677;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5677: L_5677: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5679;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5679: L_5679: {
        // LD C,A
        GBRT_COUNT_NATIVE(434);
        ctx->c = ctx->a;
        ctx->pc = 0x567A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567A: L_567A: {
        // LD A,L
        GBRT_COUNT_NATIVE(434);
        ctx->a = ctx->l;
        ctx->pc = 0x567B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567B: L_567B: {
        // CP 0x9C
        GBRT_COUNT_NATIVE(434);
        gb_cp8(ctx, 0x9C);
        ctx->pc = 0x567D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567D: L_567D: {
        // JR Z,3
        GBRT_COUNT_NATIVE(434);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5682, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[434] && gb_rom_bank_of(ctx, 0x5682) == 0x01) goto L_5682;
            return;
        }
        gbrt_timed_jump(ctx, 0x567F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x567F: L_567F: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(434);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5682, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5682: L_5682: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(434);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5683;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5683: L_5683: {
        // AND A
        GBRT_COUNT_NATIVE(434);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5684;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5684: L_5684: {
        // JR Z,9
        GBRT_COUNT_NATIVE(434);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x568F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[434] && gb_rom_bank_of(ctx, 0x568F) == 0x01) goto L_568F;
            return;
        }
        gbrt_timed_jump(ctx, 0x5686, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5686: L_5686: {
        // LD A,C
        GBRT_COUNT_NATIVE(434);
        ctx->a = ctx->c;
        ctx->pc = 0x5687;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5687: L_5687: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(434);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5688;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5688: L_5688: {
        // LD A,B
        GBRT_COUNT_NATIVE(434);
        ctx->a = ctx->b;
        ctx->pc = 0x5689;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5689: L_5689: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(434);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x568A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568A: L_568A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(434);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x568B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568B: L_568B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(434);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x568C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568C: L_568C: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x568E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568E: L_568E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(434);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x568F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x568F: L_568F: {
        // LD A,B
        GBRT_COUNT_NATIVE(434);
        ctx->a = ctx->b;
        ctx->pc = 0x5690;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5690: L_5690: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(434);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5692;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5692: L_5692: {
        // LD B,A
        GBRT_COUNT_NATIVE(434);
        ctx->b = ctx->a;
        ctx->pc = 0x5693;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5693: L_5693: {
        // INC DE
        GBRT_COUNT_NATIVE(434);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5694;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5694: L_5694: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5696;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5696: L_5696: {
        // LD B,A
        GBRT_COUNT_NATIVE(434);
        ctx->b = ctx->a;
        ctx->pc = 0x5697;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5697: L_5697: {
        // LD A,C
        GBRT_COUNT_NATIVE(434);
        ctx->a = ctx->c;
        ctx->pc = 0x5698;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5698: L_5698: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(434);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x569A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569A: L_569A: {
        // LD C,A
        GBRT_COUNT_NATIVE(434);
        ctx->c = ctx->a;
        ctx->pc = 0x569B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569B: L_569B: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x569D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569D: L_569D: {
        // DEC A
        GBRT_COUNT_NATIVE(434);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x569E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569E: L_569E: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(434);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x56A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A0: L_56A0: {
        // JR NZ,-40
        GBRT_COUNT_NATIVE(434);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x567A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[434] && gb_rom_bank_of(ctx, 0x567A) == 0x01) goto L_567A;
            return;
        }
        gbrt_timed_jump(ctx, 0x56A2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A2: L_56A2: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(434);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    case 0x7210: L_7210: {
        // LD A,(0xDF67)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF67, 16);
        ctx->pc = 0x7213;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7213: L_7213: {
        // AND A
        GBRT_COUNT_NATIVE(432);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7214;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7214: L_7214: {
        // RET NZ
        GBRT_COUNT_NATIVE(432);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7215, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7215: L_7215: {
        // LD A,(0xDF76)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF76, 16);
        ctx->pc = 0x7218;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7218: L_7218: {
        // AND A
        GBRT_COUNT_NATIVE(432);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7219;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7219: L_7219: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(432);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7226, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[432] && gb_rom_bank_of(ctx, 0x7226) == 0x01) goto L_7226;
            return;
        }
        gbrt_timed_jump(ctx, 0x721B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x721B: L_721B: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x721D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x721D: L_721D: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(432);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x721F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x721F: L_721F: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(432);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7226, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[432] && gb_rom_bank_of(ctx, 0x7226) == 0x01) goto L_7226;
            return;
        }
        gbrt_timed_jump(ctx, 0x7221, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7221: L_7221: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(432);
        ctx->a = 0x01;
        ctx->pc = 0x7223;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7223: L_7223: {
        // LD (0xDF76),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xDF76, ctx->a, 16);
        ctx->pc = 0x7226;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7226: L_7226: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7228;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7228: L_7228: {
        // AND A
        GBRT_COUNT_NATIVE(432);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7229;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7229: L_7229: {
        // JP NZ,0x7426
        GBRT_COUNT_NATIVE(432);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7426, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x7426) == 0x01) goto L_7426;
            return;
        }
        gbrt_timed_jump(ctx, 0x722C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x722C: L_722C: {
        // LD A,(0xDF76)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xDF76, 16);
        ctx->pc = 0x722F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x722F: L_722F: {
        // CP 0x00
        GBRT_COUNT_NATIVE(432);
        gb_cp8(ctx, 0x00);
        ctx->pc = 0x7231;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7231: L_7231: {
        // RET Z
        GBRT_COUNT_NATIVE(432);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7232, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7232: L_7232: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF8A, 12);
        ctx->pc = 0x7234;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7234: L_7234: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(432);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x7236;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7236: L_7236: {
        // RET Z
        GBRT_COUNT_NATIVE(432);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x7237, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7237: L_7237: {
        // LD A,(0xDFAE)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xDFAE, 16);
        ctx->pc = 0x723A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x723A: L_723A: {
        // AND A
        GBRT_COUNT_NATIVE(432);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x723B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x723B: L_723B: {
        // RET NZ
        GBRT_COUNT_NATIVE(432);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x723C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x723C: L_723C: {
        // LDH A,(0xFFD1)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD1, 12);
        ctx->pc = 0x723E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x723E: L_723E: {
        // CP 0x06
        GBRT_COUNT_NATIVE(432);
        gb_cp8(ctx, 0x06);
        ctx->pc = 0x7240;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7240: L_7240: {
        // JR Z,8
        GBRT_COUNT_NATIVE(432);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x724A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[432] && gb_rom_bank_of(ctx, 0x724A) == 0x01) goto L_724A;
            return;
        }
        gbrt_timed_jump(ctx, 0x7242, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7242: L_7242: {
        // LDH A,(0xFFD1)
        GBRT_COUNT_NATIVE(432);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD1, 12);
        ctx->pc = 0x7244;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7244: L_7244: {
        // CP 0x05
        GBRT_COUNT_NATIVE(432);
        gb_cp8(ctx, 0x05);
        ctx->pc = 0x7246;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7246: L_7246: {
        // JR NZ,15
        GBRT_COUNT_NATIVE(432);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7257, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[432] && gb_rom_bank_of(ctx, 0x7257) == 0x01) goto L_7257;
            return;
        }
        gbrt_timed_jump(ctx, 0x7248, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7248: L_7248: {
        // JR 4
        GBRT_COUNT_NATIVE(432);
        gbrt_timed_jump(ctx, 0x724E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[432] && gb_rom_bank_of(ctx, 0x724E) == 0x01) goto L_724E;
        return;
    }
    case 0x724A: L_724A: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(432);
        ctx->a = 0x10;
        ctx->pc = 0x724C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x724C: L_724C: {
        // JR 2
        GBRT_COUNT_NATIVE(432);
        gbrt_timed_jump(ctx, 0x7250, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[432] && gb_rom_bank_of(ctx, 0x7250) == 0x01) goto L_7250;
        return;
    }
    case 0x724E: L_724E: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(432);
        ctx->a = 0x20;
        ctx->pc = 0x7250;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7250: L_7250: {
        // LDH (0xFFD4),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xFFD4, ctx->a, 12);
        ctx->pc = 0x7252;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7252: L_7252: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(432);
        ctx->a = 0x01;
        ctx->pc = 0x7254;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7254: L_7254: {
        // LD (0xDFA8),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xDFA8, ctx->a, 16);
        ctx->pc = 0x7257;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7257: L_7257: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(432);
        ctx->a = 0xFF;
        ctx->pc = 0x7259;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7259: L_7259: {
        // LDH (0xFFDF),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xFFDF, ctx->a, 12);
        ctx->pc = 0x725B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725B: L_725B: {
        // XOR A
        GBRT_COUNT_NATIVE(432);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x725C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725C: L_725C: {
        // LD (0xDF76),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xDF76, ctx->a, 16);
        ctx->pc = 0x725F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x725F: L_725F: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(432);
        ctx->a = 0x10;
        ctx->pc = 0x7261;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7261: L_7261: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x7263;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7263: L_7263: {
        // LDH (0xFFDE),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xFFDE, ctx->a, 12);
        ctx->pc = 0x7265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7265: L_7265: {
        // LD A,0x3B
        GBRT_COUNT_NATIVE(432);
        ctx->a = 0x3B;
        ctx->pc = 0x7267;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7267: L_7267: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7269;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7269: L_7269: {
        // LDH (0xFFE0),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xFFE0, ctx->a, 12);
        ctx->pc = 0x726B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726B: L_726B: {
        // XOR A
        GBRT_COUNT_NATIVE(432);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x726C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726C: L_726C: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x726E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x726E: L_726E: {
        // LD (0xDFAD),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xDFAD, ctx->a, 16);
        ctx->pc = 0x7271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7271: L_7271: {
        // LD (0xDFA4),A
        GBRT_COUNT_NATIVE(432);
        gb_timed_fast_write8(ctx, 0xDFA4, ctx->a, 16);
        ctx->pc = 0x7274;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7274: L_7274: {
        // CALL 0x7426
        GBRT_COUNT_NATIVE(432);
        gbrt_timed_call(ctx, 0x7426, 0x7277);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[433] && gb_rom_bank_of(ctx, 0x7426) == 0x01) goto L_7426;
        return;
    }
    case 0x7277: L_7277: {
        // RET
        GBRT_COUNT_NATIVE(432);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x7426: L_7426: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7428;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7428: L_7428: {
        // LD C,A
        GBRT_COUNT_NATIVE(433);
        ctx->c = ctx->a;
        ctx->pc = 0x7429;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7429: L_7429: {
        // LDH A,(0xFFCA)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCA, 12);
        ctx->pc = 0x742B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742B: L_742B: {
        // ADD A,C
        GBRT_COUNT_NATIVE(433);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x742C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742C: L_742C: {
        // LD C,A
        GBRT_COUNT_NATIVE(433);
        ctx->c = ctx->a;
        ctx->pc = 0x742D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742D: L_742D: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(433);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x742F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x742F: L_742F: {
        // LDH (0xFFCA),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFCA, ctx->a, 12);
        ctx->pc = 0x7431;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7431: L_7431: {
        // LD A,C
        GBRT_COUNT_NATIVE(433);
        ctx->a = ctx->c;
        ctx->pc = 0x7432;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7432: L_7432: {
        // SWAP A
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x7434;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7434: L_7434: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(433);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x7436;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7436: L_7436: {
        // LD C,A
        GBRT_COUNT_NATIVE(433);
        ctx->c = ctx->a;
        ctx->pc = 0x7437;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7437: L_7437: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x7439;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7439: L_7439: {
        // CP 0x10
        GBRT_COUNT_NATIVE(433);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x743B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743B: L_743B: {
        // JR Z,13
        GBRT_COUNT_NATIVE(433);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x744A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x744A) == 0x01) goto L_744A;
            return;
        }
        gbrt_timed_jump(ctx, 0x743D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743D: L_743D: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x743F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x743F: L_743F: {
        // ADD A,C
        GBRT_COUNT_NATIVE(433);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x7440;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7440: L_7440: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x7442;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7442: L_7442: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7444;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7444: L_7444: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(433);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x7446;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7446: L_7446: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x7448;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7448: L_7448: {
        // JR 11
        GBRT_COUNT_NATIVE(433);
        gbrt_timed_jump(ctx, 0x7455, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[433] && gb_rom_bank_of(ctx, 0x7455) == 0x01) goto L_7455;
        return;
    }
    case 0x744A: L_744A: {
        // LDH A,(0xFFCF)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFCF, 12);
        ctx->pc = 0x744C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744C: L_744C: {
        // SUB C
        GBRT_COUNT_NATIVE(433);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x744D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744D: L_744D: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x744F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x744F: L_744F: {
        // LDH A,(0xFFD0)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFD0, 12);
        ctx->pc = 0x7451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7451: L_7451: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(433);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x7453;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7453: L_7453: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x7455;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7455: L_7455: {
        // LDH A,(0xFFF5)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF5, 12);
        ctx->pc = 0x7457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7457: L_7457: {
        // LD C,A
        GBRT_COUNT_NATIVE(433);
        ctx->c = ctx->a;
        ctx->pc = 0x7458;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7458: L_7458: {
        // LDH A,(0xFFC8)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC8, 12);
        ctx->pc = 0x745A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x745A: L_745A: {
        // CP 0x10
        GBRT_COUNT_NATIVE(433);
        gb_cp8(ctx, 0x10);
        ctx->pc = 0x745C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x745C: L_745C: {
        // JR Z,40
        GBRT_COUNT_NATIVE(433);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7486, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x7486) == 0x01) goto L_7486;
            return;
        }
        gbrt_timed_jump(ctx, 0x745E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x745E: L_745E: {
        // LD A,(0xC489)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xC489, 16);
        ctx->pc = 0x7461;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7461: L_7461: {
        // AND A
        GBRT_COUNT_NATIVE(433);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x7462;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7462: L_7462: {
        // JR NZ,11
        GBRT_COUNT_NATIVE(433);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x746F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x746F) == 0x01) goto L_746F;
            return;
        }
        gbrt_timed_jump(ctx, 0x7464, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7464: L_7464: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7466: L_7466: {
        // ADD A,C
        GBRT_COUNT_NATIVE(433);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x7467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7467: L_7467: {
        // CP 0x38
        GBRT_COUNT_NATIVE(433);
        gb_cp8(ctx, 0x38);
        ctx->pc = 0x7469;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7469: L_7469: {
        // JR C,23
        GBRT_COUNT_NATIVE(433);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7482, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x7482) == 0x01) goto L_7482;
            return;
        }
        gbrt_timed_jump(ctx, 0x746B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x746B: L_746B: {
        // LD A,0x38
        GBRT_COUNT_NATIVE(433);
        ctx->a = 0x38;
        ctx->pc = 0x746D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x746D: L_746D: {
        // JR 19
        GBRT_COUNT_NATIVE(433);
        gbrt_timed_jump(ctx, 0x7482, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[433] && gb_rom_bank_of(ctx, 0x7482) == 0x01) goto L_7482;
        return;
    }
    case 0x746F: L_746F: {
        // LD B,0x3F
        GBRT_COUNT_NATIVE(433);
        ctx->b = 0x3F;
        ctx->pc = 0x7471;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7471: L_7471: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x7473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7473: L_7473: {
        // CP 0x15
        GBRT_COUNT_NATIVE(433);
        gb_cp8(ctx, 0x15);
        ctx->pc = 0x7475;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7475: L_7475: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(433);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x7479, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x7479) == 0x01) goto L_7479;
            return;
        }
        gbrt_timed_jump(ctx, 0x7477, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7477: L_7477: {
        // LD B,0x6F
        GBRT_COUNT_NATIVE(433);
        ctx->b = 0x6F;
        ctx->pc = 0x7479;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7479: L_7479: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x747B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747B: L_747B: {
        // ADD A,C
        GBRT_COUNT_NATIVE(433);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x747C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747C: L_747C: {
        // CP B
        GBRT_COUNT_NATIVE(433);
        gb_cp8(ctx, ctx->b);
        ctx->pc = 0x747D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747D: L_747D: {
        // JR C,3
        GBRT_COUNT_NATIVE(433);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7482, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x7482) == 0x01) goto L_7482;
            return;
        }
        gbrt_timed_jump(ctx, 0x747F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x747F: L_747F: {
        // LD A,B
        GBRT_COUNT_NATIVE(433);
        ctx->a = ctx->b;
        ctx->pc = 0x7480;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7480: L_7480: {
        // JR 0
        GBRT_COUNT_NATIVE(433);
        gbrt_timed_jump(ctx, 0x7482, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[433] && gb_rom_bank_of(ctx, 0x7482) == 0x01) goto L_7482;
        return;
    }
    case 0x7482: L_7482: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7484;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7484: L_7484: {
        // JR 12
        GBRT_COUNT_NATIVE(433);
        gbrt_timed_jump(ctx, 0x7492, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[433] && gb_rom_bank_of(ctx, 0x7492) == 0x01) goto L_7492;
        return;
    }
    case 0x7486: L_7486: {
        // LDH A,(0xFFC9)
        GBRT_COUNT_NATIVE(433);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFC9, 12);
        ctx->pc = 0x7488;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7488: L_7488: {
        // SUB C
        GBRT_COUNT_NATIVE(433);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x7489;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7489: L_7489: {
        // JR NC,5
        GBRT_COUNT_NATIVE(433);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x7490, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[433] && gb_rom_bank_of(ctx, 0x7490) == 0x01) goto L_7490;
            return;
        }
        gbrt_timed_jump(ctx, 0x748B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748B: L_748B: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(433);
        ctx->a = 0x20;
        ctx->pc = 0x748D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748D: L_748D: {
        // LDH (0xFFC8),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFC8, ctx->a, 12);
        ctx->pc = 0x748F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x748F: L_748F: {
        // XOR A
        GBRT_COUNT_NATIVE(433);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x7490;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7490: L_7490: {
        // LDH (0xFFC9),A
        GBRT_COUNT_NATIVE(433);
        gb_timed_fast_write8(ctx, 0xFFC9, ctx->a, 12);
        ctx->pc = 0x7492;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x7492: L_7492: {
        // RET
        GBRT_COUNT_NATIVE(433);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_567a(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_5682(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_5687(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_568f(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7210(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7221(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7226(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7236(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_724a(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_724e(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7250(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7252(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7257(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7426(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_744a(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7455(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_746f(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7479(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_747f(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7480(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7482(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7486(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7490(gb_context* ctx) { bank01_type_data_region(ctx); }
void func_01_7492(gb_context* ctx) { bank01_type_data_region(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w1_xflip: bank 0x01, 51 instruction(s) in 1 routine(s):
//   metasprite_writer_w1_xflip   0x56A5-0x56EF  reconstructed
// ---------------------------------------------------------------------------
void func_01_56a5(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }
static void metasprite_writer_w1_xflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x56A5: L_56A5: {
        // LD A,L
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->l;
        ctx->pc = 0x56A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A6: L_56A6: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(435);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x56A8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A8: L_56A8: {
        // LD L,A
        GBRT_COUNT_NATIVE(435);
        ctx->l = ctx->a;
        ctx->pc = 0x56A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A9: L_56A9: {
        // LD A,H
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->h;
        ctx->pc = 0x56AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AA: L_56AA: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(435);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x56AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AC: L_56AC: {
        // LD D,A
        GBRT_COUNT_NATIVE(435);
        ctx->d = ctx->a;
        ctx->pc = 0x56AD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AD: L_56AD: {
        // LD E,L
        GBRT_COUNT_NATIVE(435);
        ctx->e = ctx->l;
        ctx->pc = 0x56AE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AE: L_56AE: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x56B0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B0: L_56B0: {
        // LD H,A
        GBRT_COUNT_NATIVE(435);
        ctx->h = ctx->a;
        ctx->pc = 0x56B1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B1: L_56B1: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x56B3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B3: L_56B3: {
        // LD L,A
        GBRT_COUNT_NATIVE(435);
        ctx->l = ctx->a;
        ctx->pc = 0x56B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B4: L_56B4: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x56B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B6: L_56B6: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(435);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x56B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B8: L_56B8: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x56BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BA: L_56BA: {
        // LD B,A
        GBRT_COUNT_NATIVE(435);
        ctx->b = ctx->a;
        ctx->pc = 0x56BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BB: L_56BB: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x56BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BD: L_56BD: {
        // LD C,A
        GBRT_COUNT_NATIVE(435);
        ctx->c = ctx->a;
        ctx->pc = 0x56BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BE: L_56BE: {
        // LD A,L
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->l;
        ctx->pc = 0x56BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56BF: L_56BF: {
        // CP 0x9C
        GBRT_COUNT_NATIVE(435);
        gb_cp8(ctx, 0x9C);
        ctx->pc = 0x56C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C1: L_56C1: {
        // JR Z,3
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56C6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x56C6) == 0x01) goto L_56C6;
            return;
        }
        gbrt_timed_jump(ctx, 0x56C3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C3: L_56C3: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(435);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x56C6, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C6: L_56C6: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(435);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x56C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C7: L_56C7: {
        // AND A
        GBRT_COUNT_NATIVE(435);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x56C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56C8: L_56C8: {
        // JR Z,9
        GBRT_COUNT_NATIVE(435);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56D3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x56D3) == 0x01) goto L_56D3;
            return;
        }
        gbrt_timed_jump(ctx, 0x56CA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CA: L_56CA: {
        // LD A,C
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->c;
        ctx->pc = 0x56CB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CB: L_56CB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x56CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CC: L_56CC: {
        // LD A,B
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->b;
        ctx->pc = 0x56CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CD: L_56CD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x56CE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CE: L_56CE: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(435);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x56CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56CF: L_56CF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x56D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D0: L_56D0: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x56D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D2: L_56D2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x56D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D3: L_56D3: {
        // LD A,B
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->b;
        ctx->pc = 0x56D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D4: L_56D4: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(435);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x56D6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D6: L_56D6: {
        // LD B,A
        GBRT_COUNT_NATIVE(435);
        ctx->b = ctx->a;
        ctx->pc = 0x56D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D7: L_56D7: {
        // DEC DE
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x56D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D8: L_56D8: {
        // LD A,E
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->e;
        ctx->pc = 0x56D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56D9: L_56D9: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(435);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x56DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DB: L_56DB: {
        // JR NC,1
        GBRT_COUNT_NATIVE(435);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x56DE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x56DE) == 0x01) goto L_56DE;
            return;
        }
        gbrt_timed_jump(ctx, 0x56DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DD: L_56DD: {
        // INC D
        GBRT_COUNT_NATIVE(435);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x56DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DE: L_56DE: {
        // LD E,A
        GBRT_COUNT_NATIVE(435);
        ctx->e = ctx->a;
        ctx->pc = 0x56DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56DF: L_56DF: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x56E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E1: L_56E1: {
        // LD B,A
        GBRT_COUNT_NATIVE(435);
        ctx->b = ctx->a;
        ctx->pc = 0x56E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E2: L_56E2: {
        // LD A,C
        GBRT_COUNT_NATIVE(435);
        ctx->a = ctx->c;
        ctx->pc = 0x56E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E3: L_56E3: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(435);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x56E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E5: L_56E5: {
        // LD C,A
        GBRT_COUNT_NATIVE(435);
        ctx->c = ctx->a;
        ctx->pc = 0x56E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E6: L_56E6: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x56E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E8: L_56E8: {
        // DEC A
        GBRT_COUNT_NATIVE(435);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x56E9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56E9: L_56E9: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(435);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x56EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56EB: L_56EB: {
        // JR NZ,-47
        GBRT_COUNT_NATIVE(435);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56BE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[435] && gb_rom_bank_of(ctx, 0x56BE) == 0x01) goto L_56BE;
            return;
        }
        gbrt_timed_jump(ctx, 0x56ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56ED: L_56ED: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(435);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_56be(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }
void func_01_56c3(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }
void func_01_56c6(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }
void func_01_56cd(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }
void func_01_56d3(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }
void func_01_56de(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }
void func_01_56e1(gb_context* ctx) { metasprite_writer_w1_xflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w1_yflip: bank 0x01, 57 instruction(s) in 1 routine(s):
//   metasprite_writer_w1_yflip   0x56F0-0x5743  reconstructed
// ---------------------------------------------------------------------------
void func_01_56f0(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
static void metasprite_writer_w1_yflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x56F0: L_56F0: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x56F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F2: L_56F2: {
        // DEC A
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x56F3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F3: L_56F3: {
        // LD E,A
        GBRT_COUNT_NATIVE(436);
        ctx->e = ctx->a;
        ctx->pc = 0x56F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F4: L_56F4: {
        // XOR A
        GBRT_COUNT_NATIVE(436);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x56F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F5: L_56F5: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(436);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x56F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F7: L_56F7: {
        // DEC E
        GBRT_COUNT_NATIVE(436);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x56F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56F8: L_56F8: {
        // JP NZ,0x56F5
        GBRT_COUNT_NATIVE(436);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x56F5, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[436] && gb_rom_bank_of(ctx, 0x56F5) == 0x01) goto L_56F5;
            return;
        }
        gbrt_timed_jump(ctx, 0x56FB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FB: L_56FB: {
        // ADD A,L
        GBRT_COUNT_NATIVE(436);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x56FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FC: L_56FC: {
        // LD E,A
        GBRT_COUNT_NATIVE(436);
        ctx->e = ctx->a;
        ctx->pc = 0x56FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FD: L_56FD: {
        // LD A,H
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->h;
        ctx->pc = 0x56FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56FE: L_56FE: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(436);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5700;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5700: L_5700: {
        // LD D,A
        GBRT_COUNT_NATIVE(436);
        ctx->d = ctx->a;
        ctx->pc = 0x5701;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5701: L_5701: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5703;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5703: L_5703: {
        // LD H,A
        GBRT_COUNT_NATIVE(436);
        ctx->h = ctx->a;
        ctx->pc = 0x5704;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5704: L_5704: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5706;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5706: L_5706: {
        // LD L,A
        GBRT_COUNT_NATIVE(436);
        ctx->l = ctx->a;
        ctx->pc = 0x5707;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5707: L_5707: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5709;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5709: L_5709: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(436);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x570B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570B: L_570B: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x570D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570D: L_570D: {
        // LD B,A
        GBRT_COUNT_NATIVE(436);
        ctx->b = ctx->a;
        ctx->pc = 0x570E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x570E: L_570E: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5710;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5710: L_5710: {
        // LD C,A
        GBRT_COUNT_NATIVE(436);
        ctx->c = ctx->a;
        ctx->pc = 0x5711;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5711: L_5711: {
        // LD A,L
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->l;
        ctx->pc = 0x5712;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5712: L_5712: {
        // CP 0x9C
        GBRT_COUNT_NATIVE(436);
        gb_cp8(ctx, 0x9C);
        ctx->pc = 0x5714;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5714: L_5714: {
        // JR Z,3
        GBRT_COUNT_NATIVE(436);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5719, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[436] && gb_rom_bank_of(ctx, 0x5719) == 0x01) goto L_5719;
            return;
        }
        gbrt_timed_jump(ctx, 0x5716, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5716: L_5716: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(436);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5719, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5719: L_5719: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x571A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571A: L_571A: {
        // AND A
        GBRT_COUNT_NATIVE(436);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x571B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571B: L_571B: {
        // JR Z,9
        GBRT_COUNT_NATIVE(436);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5726, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[436] && gb_rom_bank_of(ctx, 0x5726) == 0x01) goto L_5726;
            return;
        }
        gbrt_timed_jump(ctx, 0x571D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571D: L_571D: {
        // LD A,C
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->c;
        ctx->pc = 0x571E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571E: L_571E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x571F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x571F: L_571F: {
        // LD A,B
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->b;
        ctx->pc = 0x5720;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5720: L_5720: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5721;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5721: L_5721: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(436);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5722;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5722: L_5722: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5723;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5723: L_5723: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5725;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5725: L_5725: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5726;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5726: L_5726: {
        // LD A,B
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->b;
        ctx->pc = 0x5727;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5727: L_5727: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(436);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5729;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5729: L_5729: {
        // LD B,A
        GBRT_COUNT_NATIVE(436);
        ctx->b = ctx->a;
        ctx->pc = 0x572A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572A: L_572A: {
        // INC DE
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x572B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572B: L_572B: {
        // LD A,E
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->e;
        ctx->pc = 0x572C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572C: L_572C: {
        // SUB 0x02
        GBRT_COUNT_NATIVE(436);
        gb_sub8(ctx, 0x02);
        ctx->pc = 0x572E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572E: L_572E: {
        // LD E,A
        GBRT_COUNT_NATIVE(436);
        ctx->e = ctx->a;
        ctx->pc = 0x572F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x572F: L_572F: {
        // LD A,D
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->d;
        ctx->pc = 0x5730;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5730: L_5730: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(436);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5732;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5732: L_5732: {
        // LD D,A
        GBRT_COUNT_NATIVE(436);
        ctx->d = ctx->a;
        ctx->pc = 0x5733;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5733: L_5733: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5735;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5735: L_5735: {
        // LD B,A
        GBRT_COUNT_NATIVE(436);
        ctx->b = ctx->a;
        ctx->pc = 0x5736;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5736: L_5736: {
        // LD A,C
        GBRT_COUNT_NATIVE(436);
        ctx->a = ctx->c;
        ctx->pc = 0x5737;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5737: L_5737: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(436);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5739;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5739: L_5739: {
        // LD C,A
        GBRT_COUNT_NATIVE(436);
        ctx->c = ctx->a;
        ctx->pc = 0x573A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573A: L_573A: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x573C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573C: L_573C: {
        // DEC A
        GBRT_COUNT_NATIVE(436);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x573D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573D: L_573D: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(436);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x573F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x573F: L_573F: {
        // JR NZ,-48
        GBRT_COUNT_NATIVE(436);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5711, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[436] && gb_rom_bank_of(ctx, 0x5711) == 0x01) goto L_5711;
            return;
        }
        gbrt_timed_jump(ctx, 0x5741, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5741: L_5741: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(436);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_56f5(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_5700(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_5711(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_5719(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_571a(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_571b(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_5721(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_5726(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_572a(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_572f(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }
void func_01_573a(gb_context* ctx) { metasprite_writer_w1_yflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w1_xyflip: bank 0x01, 56 instruction(s) in 1 routine(s):
//   metasprite_writer_w1_xyflip  0x5744-0x5796  reconstructed
// ---------------------------------------------------------------------------
void func_01_5744(gb_context* ctx) { metasprite_writer_w1_xyflip(ctx); }
static void metasprite_writer_w1_xyflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5744: L_5744: {
        // LD A,L
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->l;
        ctx->pc = 0x5745;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5745: L_5745: {
        // ADD A,0x00
        GBRT_COUNT_NATIVE(437);
        gb_add8(ctx, 0x00);
        ctx->pc = 0x5747;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5747: L_5747: {
        // LD L,A
        GBRT_COUNT_NATIVE(437);
        ctx->l = ctx->a;
        ctx->pc = 0x5748;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5748: L_5748: {
        // JR NC,1
        GBRT_COUNT_NATIVE(437);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x574B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[437] && gb_rom_bank_of(ctx, 0x574B) == 0x01) goto L_574B;
            return;
        }
        gbrt_timed_jump(ctx, 0x574A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574A: L_574A: {
        // INC H
        GBRT_COUNT_NATIVE(437);
        ctx->h = gb_inc8(ctx, ctx->h);
        ctx->pc = 0x574B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574B: L_574B: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x574D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574D: L_574D: {
        // DEC A
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x574E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574E: L_574E: {
        // LD E,A
        GBRT_COUNT_NATIVE(437);
        ctx->e = ctx->a;
        ctx->pc = 0x574F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x574F: L_574F: {
        // XOR A
        GBRT_COUNT_NATIVE(437);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5750;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5750: L_5750: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(437);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x5752;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5752: L_5752: {
        // DEC E
        GBRT_COUNT_NATIVE(437);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x5753;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5753: L_5753: {
        // JP NZ,0x5750
        GBRT_COUNT_NATIVE(437);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5750, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[437] && gb_rom_bank_of(ctx, 0x5750) == 0x01) goto L_5750;
            return;
        }
        gbrt_timed_jump(ctx, 0x5756, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5756: L_5756: {
        // ADD A,L
        GBRT_COUNT_NATIVE(437);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5757;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5757: L_5757: {
        // LD E,A
        GBRT_COUNT_NATIVE(437);
        ctx->e = ctx->a;
        ctx->pc = 0x5758;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5758: L_5758: {
        // LD A,H
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->h;
        ctx->pc = 0x5759;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5759: L_5759: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(437);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x575B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575B: L_575B: {
        // LD D,A
        GBRT_COUNT_NATIVE(437);
        ctx->d = ctx->a;
        ctx->pc = 0x575C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575C: L_575C: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x575E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575E: L_575E: {
        // LD H,A
        GBRT_COUNT_NATIVE(437);
        ctx->h = ctx->a;
        ctx->pc = 0x575F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x575F: L_575F: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5761;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5761: L_5761: {
        // LD L,A
        GBRT_COUNT_NATIVE(437);
        ctx->l = ctx->a;
        ctx->pc = 0x5762;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5762: L_5762: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5764;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5764: L_5764: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(437);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5766;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5766: L_5766: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5768;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5768: L_5768: {
        // LD B,A
        GBRT_COUNT_NATIVE(437);
        ctx->b = ctx->a;
        ctx->pc = 0x5769;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5769: L_5769: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x576B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576B: L_576B: {
        // LD C,A
        GBRT_COUNT_NATIVE(437);
        ctx->c = ctx->a;
        ctx->pc = 0x576C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576C: L_576C: {
        // LD A,L
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->l;
        ctx->pc = 0x576D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576D: L_576D: {
        // CP 0x9C
        GBRT_COUNT_NATIVE(437);
        gb_cp8(ctx, 0x9C);
        ctx->pc = 0x576F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x576F: L_576F: {
        // JR Z,3
        GBRT_COUNT_NATIVE(437);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5774, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[437] && gb_rom_bank_of(ctx, 0x5774) == 0x01) goto L_5774;
            return;
        }
        gbrt_timed_jump(ctx, 0x5771, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5771: L_5771: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(437);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5774, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5774: L_5774: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(437);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5775;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5775: L_5775: {
        // AND A
        GBRT_COUNT_NATIVE(437);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5776;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5776: L_5776: {
        // JR Z,9
        GBRT_COUNT_NATIVE(437);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5781, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[437] && gb_rom_bank_of(ctx, 0x5781) == 0x01) goto L_5781;
            return;
        }
        gbrt_timed_jump(ctx, 0x5778, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5778: L_5778: {
        // LD A,C
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->c;
        ctx->pc = 0x5779;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5779: L_5779: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(437);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x577A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577A: L_577A: {
        // LD A,B
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->b;
        ctx->pc = 0x577B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577B: L_577B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(437);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x577C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577C: L_577C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(437);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x577D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577D: L_577D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(437);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x577E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x577E: L_577E: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5780;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5780: L_5780: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(437);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5781;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5781: L_5781: {
        // LD A,B
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->b;
        ctx->pc = 0x5782;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5782: L_5782: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(437);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5784;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5784: L_5784: {
        // LD B,A
        GBRT_COUNT_NATIVE(437);
        ctx->b = ctx->a;
        ctx->pc = 0x5785;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5785: L_5785: {
        // DEC DE
        GBRT_COUNT_NATIVE(437);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5786;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5786: L_5786: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5788;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5788: L_5788: {
        // LD B,A
        GBRT_COUNT_NATIVE(437);
        ctx->b = ctx->a;
        ctx->pc = 0x5789;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5789: L_5789: {
        // LD A,C
        GBRT_COUNT_NATIVE(437);
        ctx->a = ctx->c;
        ctx->pc = 0x578A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578A: L_578A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(437);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x578C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578C: L_578C: {
        // LD C,A
        GBRT_COUNT_NATIVE(437);
        ctx->c = ctx->a;
        ctx->pc = 0x578D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578D: L_578D: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x578F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x578F: L_578F: {
        // DEC A
        GBRT_COUNT_NATIVE(437);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5790;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5790: L_5790: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(437);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5792;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5792: L_5792: {
        // JR NZ,-40
        GBRT_COUNT_NATIVE(437);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x576C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[437] && gb_rom_bank_of(ctx, 0x576C) == 0x01) goto L_576C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5794, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5794: L_5794: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(437);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_574b(gb_context* ctx) { metasprite_writer_w1_xyflip(ctx); }
void func_01_5750(gb_context* ctx) { metasprite_writer_w1_xyflip(ctx); }
void func_01_576c(gb_context* ctx) { metasprite_writer_w1_xyflip(ctx); }
void func_01_5774(gb_context* ctx) { metasprite_writer_w1_xyflip(ctx); }
void func_01_577e(gb_context* ctx) { metasprite_writer_w1_xyflip(ctx); }
void func_01_5781(gb_context* ctx) { metasprite_writer_w1_xyflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w2: bank 0x01, 56 instruction(s) in 1 routine(s):
//   metasprite_writer_w2         0x5797-0x57E5  reconstructed
// ---------------------------------------------------------------------------
void func_01_5797(gb_context* ctx) { metasprite_writer_w2(ctx); }
static void metasprite_writer_w2(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5797: L_5797: {
        // LD D,H
        GBRT_COUNT_NATIVE(438);
        ctx->d = ctx->h;
        ctx->pc = 0x5798;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5798: L_5798: {
        // LD E,L
        GBRT_COUNT_NATIVE(438);
        ctx->e = ctx->l;
        ctx->pc = 0x5799;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5799: L_5799: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x579B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579B: L_579B: {
        // LD H,A
        GBRT_COUNT_NATIVE(438);
        ctx->h = ctx->a;
        ctx->pc = 0x579C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579C: L_579C: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x579E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579E: L_579E: {
        // LD L,A
        GBRT_COUNT_NATIVE(438);
        ctx->l = ctx->a;
        ctx->pc = 0x579F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x579F: L_579F: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x57A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A1: L_57A1: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(438);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x57A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A3: L_57A3: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x57A5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A5: L_57A5: {
        // LD B,A
        GBRT_COUNT_NATIVE(438);
        ctx->b = ctx->a;
        ctx->pc = 0x57A6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A6: L_57A6: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x57A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A8: L_57A8: {
        // LD C,A
        GBRT_COUNT_NATIVE(438);
        ctx->c = ctx->a;
        ctx->pc = 0x57A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57A9: L_57A9: {
        // LD A,L
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->l;
        ctx->pc = 0x57AA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AA: L_57AA: {
        // CP 0x98
        GBRT_COUNT_NATIVE(438);
        gb_cp8(ctx, 0x98);
        ctx->pc = 0x57AC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AC: L_57AC: {
        // JR Z,3
        GBRT_COUNT_NATIVE(438);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57B1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[438] && gb_rom_bank_of(ctx, 0x57B1) == 0x01) goto L_57B1;
            return;
        }
        gbrt_timed_jump(ctx, 0x57AE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57AE: L_57AE: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(438);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x57B1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B1: L_57B1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(438);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x57B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B2: L_57B2: {
        // AND A
        GBRT_COUNT_NATIVE(438);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x57B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B3: L_57B3: {
        // JR Z,9
        GBRT_COUNT_NATIVE(438);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57BE, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[438] && gb_rom_bank_of(ctx, 0x57BE) == 0x01) goto L_57BE;
            return;
        }
        gbrt_timed_jump(ctx, 0x57B5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B5: L_57B5: {
        // LD A,C
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->c;
        ctx->pc = 0x57B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B6: L_57B6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57B7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B7: L_57B7: {
        // LD A,B
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->b;
        ctx->pc = 0x57B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B8: L_57B8: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57B9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57B9: L_57B9: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(438);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x57BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BA: L_57BA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BB: L_57BB: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x57BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BD: L_57BD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BE: L_57BE: {
        // LD A,B
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->b;
        ctx->pc = 0x57BF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57BF: L_57BF: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(438);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x57C1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C1: L_57C1: {
        // LD B,A
        GBRT_COUNT_NATIVE(438);
        ctx->b = ctx->a;
        ctx->pc = 0x57C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C2: L_57C2: {
        // INC DE
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x57C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C3: L_57C3: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(438);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x57C4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C4: L_57C4: {
        // AND A
        GBRT_COUNT_NATIVE(438);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x57C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C5: L_57C5: {
        // JR Z,9
        GBRT_COUNT_NATIVE(438);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57D0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[438] && gb_rom_bank_of(ctx, 0x57D0) == 0x01) goto L_57D0;
            return;
        }
        gbrt_timed_jump(ctx, 0x57C7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C7: L_57C7: {
        // LD A,C
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->c;
        ctx->pc = 0x57C8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C8: L_57C8: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57C9: L_57C9: {
        // LD A,B
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->b;
        ctx->pc = 0x57CA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CA: L_57CA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CB: L_57CB: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(438);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x57CC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CC: L_57CC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CD: L_57CD: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x57CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57CF: L_57CF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x57D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D0: L_57D0: {
        // LD A,B
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->b;
        ctx->pc = 0x57D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D1: L_57D1: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(438);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x57D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D3: L_57D3: {
        // LD B,A
        GBRT_COUNT_NATIVE(438);
        ctx->b = ctx->a;
        ctx->pc = 0x57D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D4: L_57D4: {
        // INC DE
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x57D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D5: L_57D5: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x57D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D7: L_57D7: {
        // LD B,A
        GBRT_COUNT_NATIVE(438);
        ctx->b = ctx->a;
        ctx->pc = 0x57D8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D8: L_57D8: {
        // LD A,C
        GBRT_COUNT_NATIVE(438);
        ctx->a = ctx->c;
        ctx->pc = 0x57D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57D9: L_57D9: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(438);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x57DB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DB: L_57DB: {
        // LD C,A
        GBRT_COUNT_NATIVE(438);
        ctx->c = ctx->a;
        ctx->pc = 0x57DC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DC: L_57DC: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x57DE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DE: L_57DE: {
        // DEC A
        GBRT_COUNT_NATIVE(438);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x57DF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57DF: L_57DF: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(438);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x57E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E1: L_57E1: {
        // JR NZ,-58
        GBRT_COUNT_NATIVE(438);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57A9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[438] && gb_rom_bank_of(ctx, 0x57A9) == 0x01) goto L_57A9;
            return;
        }
        gbrt_timed_jump(ctx, 0x57E3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57E3: L_57E3: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(438);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_579c(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57a9(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57b1(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57b5(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57b7(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57b9(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57be(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57c2(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57c4(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57c9(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57cb(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57cd(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57d0(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57dc(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57de(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57df(gb_context* ctx) { metasprite_writer_w2(ctx); }
void func_01_57e3(gb_context* ctx) { metasprite_writer_w2(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w2_xflip: bank 0x01, 62 instruction(s) in 1 routine(s):
//   metasprite_writer_w2_xflip   0x57EB-0x5842  reconstructed
// ---------------------------------------------------------------------------
void func_01_57eb(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
static void metasprite_writer_w2_xflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x57EB: L_57EB: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(439);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x57ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57ED: L_57ED: {
        // LD D,A
        GBRT_COUNT_NATIVE(439);
        ctx->d = ctx->a;
        ctx->pc = 0x57EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EE: L_57EE: {
        // LD E,L
        GBRT_COUNT_NATIVE(439);
        ctx->e = ctx->l;
        ctx->pc = 0x57EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57EF: L_57EF: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x57F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F1: L_57F1: {
        // LD H,A
        GBRT_COUNT_NATIVE(439);
        ctx->h = ctx->a;
        ctx->pc = 0x57F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F2: L_57F2: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x57F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F4: L_57F4: {
        // LD L,A
        GBRT_COUNT_NATIVE(439);
        ctx->l = ctx->a;
        ctx->pc = 0x57F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F5: L_57F5: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x57F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F7: L_57F7: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(439);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x57F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57F9: L_57F9: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x57FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FB: L_57FB: {
        // LD B,A
        GBRT_COUNT_NATIVE(439);
        ctx->b = ctx->a;
        ctx->pc = 0x57FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FC: L_57FC: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x57FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FE: L_57FE: {
        // LD C,A
        GBRT_COUNT_NATIVE(439);
        ctx->c = ctx->a;
        ctx->pc = 0x57FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x57FF: L_57FF: {
        // LD A,L
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->l;
        ctx->pc = 0x5800;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5800: L_5800: {
        // CP 0x98
        GBRT_COUNT_NATIVE(439);
        gb_cp8(ctx, 0x98);
        ctx->pc = 0x5802;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5802: L_5802: {
        // JR Z,3
        GBRT_COUNT_NATIVE(439);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5807, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x5807) == 0x01) goto L_5807;
            return;
        }
        gbrt_timed_jump(ctx, 0x5804, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5804: L_5804: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(439);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5807, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5807: L_5807: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(439);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5808;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5808: L_5808: {
        // AND A
        GBRT_COUNT_NATIVE(439);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5809;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5809: L_5809: {
        // JR Z,9
        GBRT_COUNT_NATIVE(439);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5814, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x5814) == 0x01) goto L_5814;
            return;
        }
        gbrt_timed_jump(ctx, 0x580B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580B: L_580B: {
        // LD A,C
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->c;
        ctx->pc = 0x580C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580C: L_580C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x580D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580D: L_580D: {
        // LD A,B
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->b;
        ctx->pc = 0x580E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580E: L_580E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x580F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x580F: L_580F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(439);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5810;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5810: L_5810: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5811;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5811: L_5811: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5813;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5813: L_5813: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5814;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5814: L_5814: {
        // LD A,B
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->b;
        ctx->pc = 0x5815;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5815: L_5815: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(439);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5817;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5817: L_5817: {
        // LD B,A
        GBRT_COUNT_NATIVE(439);
        ctx->b = ctx->a;
        ctx->pc = 0x5818;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5818: L_5818: {
        // DEC DE
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5819;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5819: L_5819: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(439);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x581A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581A: L_581A: {
        // AND A
        GBRT_COUNT_NATIVE(439);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x581B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581B: L_581B: {
        // JR Z,9
        GBRT_COUNT_NATIVE(439);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5826, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x5826) == 0x01) goto L_5826;
            return;
        }
        gbrt_timed_jump(ctx, 0x581D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581D: L_581D: {
        // LD A,C
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->c;
        ctx->pc = 0x581E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581E: L_581E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x581F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x581F: L_581F: {
        // LD A,B
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->b;
        ctx->pc = 0x5820;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5820: L_5820: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5821;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5821: L_5821: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(439);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5822;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5822: L_5822: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5823;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5823: L_5823: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5825;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5825: L_5825: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5826;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5826: L_5826: {
        // LD A,B
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->b;
        ctx->pc = 0x5827;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5827: L_5827: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(439);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5829;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5829: L_5829: {
        // LD B,A
        GBRT_COUNT_NATIVE(439);
        ctx->b = ctx->a;
        ctx->pc = 0x582A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582A: L_582A: {
        // DEC DE
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x582B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582B: L_582B: {
        // LD A,E
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->e;
        ctx->pc = 0x582C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582C: L_582C: {
        // ADD A,0x04
        GBRT_COUNT_NATIVE(439);
        gb_add8(ctx, 0x04);
        ctx->pc = 0x582E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x582E: L_582E: {
        // JR NC,1
        GBRT_COUNT_NATIVE(439);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x5831, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x5831) == 0x01) goto L_5831;
            return;
        }
        gbrt_timed_jump(ctx, 0x5830, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5830: L_5830: {
        // INC D
        GBRT_COUNT_NATIVE(439);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x5831;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5831: L_5831: {
        // LD E,A
        GBRT_COUNT_NATIVE(439);
        ctx->e = ctx->a;
        ctx->pc = 0x5832;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5832: L_5832: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5834;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5834: L_5834: {
        // LD B,A
        GBRT_COUNT_NATIVE(439);
        ctx->b = ctx->a;
        ctx->pc = 0x5835;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5835: L_5835: {
        // LD A,C
        GBRT_COUNT_NATIVE(439);
        ctx->a = ctx->c;
        ctx->pc = 0x5836;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5836: L_5836: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(439);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5838;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5838: L_5838: {
        // LD C,A
        GBRT_COUNT_NATIVE(439);
        ctx->c = ctx->a;
        ctx->pc = 0x5839;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5839: L_5839: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x583B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583B: L_583B: {
        // DEC A
        GBRT_COUNT_NATIVE(439);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x583C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583C: L_583C: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(439);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x583E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x583E: L_583E: {
        // JR NZ,-65
        GBRT_COUNT_NATIVE(439);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x57FF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[439] && gb_rom_bank_of(ctx, 0x57FF) == 0x01) goto L_57FF;
            return;
        }
        gbrt_timed_jump(ctx, 0x5840, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5840: L_5840: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(439);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_57f7(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_57f9(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_57ff(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5800(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5802(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5807(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5814(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_581b(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5826(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5830(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5831(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_5838(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }
void func_01_583e(gb_context* ctx) { metasprite_writer_w2_xflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w2_yflip: bank 0x01, 72 instruction(s) in 1 routine(s):
//   metasprite_writer_w2_yflip   0x5843-0x58A8  reconstructed
// ---------------------------------------------------------------------------
void func_01_5843(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
static void metasprite_writer_w2_yflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5843: L_5843: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5845;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5845: L_5845: {
        // DEC A
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5846;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5846: L_5846: {
        // LD E,A
        GBRT_COUNT_NATIVE(440);
        ctx->e = ctx->a;
        ctx->pc = 0x5847;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5847: L_5847: {
        // XOR A
        GBRT_COUNT_NATIVE(440);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x5848;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5848: L_5848: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(440);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x584A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584A: L_584A: {
        // DEC E
        GBRT_COUNT_NATIVE(440);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x584B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584B: L_584B: {
        // JP NZ,0x5848
        GBRT_COUNT_NATIVE(440);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5848, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[440] && gb_rom_bank_of(ctx, 0x5848) == 0x01) goto L_5848;
            return;
        }
        gbrt_timed_jump(ctx, 0x584E, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584E: L_584E: {
        // ADD A,L
        GBRT_COUNT_NATIVE(440);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x584F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x584F: L_584F: {
        // LD E,A
        GBRT_COUNT_NATIVE(440);
        ctx->e = ctx->a;
        ctx->pc = 0x5850;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5850: L_5850: {
        // LD A,H
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->h;
        ctx->pc = 0x5851;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5851: L_5851: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(440);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5853;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5853: L_5853: {
        // LD D,A
        GBRT_COUNT_NATIVE(440);
        ctx->d = ctx->a;
        ctx->pc = 0x5854;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5854: L_5854: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5856;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5856: L_5856: {
        // LD H,A
        GBRT_COUNT_NATIVE(440);
        ctx->h = ctx->a;
        ctx->pc = 0x5857;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5857: L_5857: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5859;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5859: L_5859: {
        // LD L,A
        GBRT_COUNT_NATIVE(440);
        ctx->l = ctx->a;
        ctx->pc = 0x585A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585A: L_585A: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x585C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585C: L_585C: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(440);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x585E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x585E: L_585E: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5860;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5860: L_5860: {
        // LD B,A
        GBRT_COUNT_NATIVE(440);
        ctx->b = ctx->a;
        ctx->pc = 0x5861;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5861: L_5861: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5863;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5863: L_5863: {
        // LD C,A
        GBRT_COUNT_NATIVE(440);
        ctx->c = ctx->a;
        ctx->pc = 0x5864;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5864: L_5864: {
        // LD A,L
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->l;
        ctx->pc = 0x5865;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5865: L_5865: {
        // CP 0x98
        GBRT_COUNT_NATIVE(440);
        gb_cp8(ctx, 0x98);
        ctx->pc = 0x5867;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5867: L_5867: {
        // JR Z,3
        GBRT_COUNT_NATIVE(440);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x586C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[440] && gb_rom_bank_of(ctx, 0x586C) == 0x01) goto L_586C;
            return;
        }
        gbrt_timed_jump(ctx, 0x5869, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5869: L_5869: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(440);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x586C, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586C: L_586C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(440);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x586D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586D: L_586D: {
        // AND A
        GBRT_COUNT_NATIVE(440);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x586E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586E: L_586E: {
        // JR Z,9
        GBRT_COUNT_NATIVE(440);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5879, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[440] && gb_rom_bank_of(ctx, 0x5879) == 0x01) goto L_5879;
            return;
        }
        gbrt_timed_jump(ctx, 0x5870, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5870: L_5870: {
        // LD A,C
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->c;
        ctx->pc = 0x5871;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5871: L_5871: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5872;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5872: L_5872: {
        // LD A,B
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->b;
        ctx->pc = 0x5873;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5873: L_5873: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5874;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5874: L_5874: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(440);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5875;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5875: L_5875: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5876;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5876: L_5876: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5878;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5878: L_5878: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5879;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5879: L_5879: {
        // LD A,B
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->b;
        ctx->pc = 0x587A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587A: L_587A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(440);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x587C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587C: L_587C: {
        // LD B,A
        GBRT_COUNT_NATIVE(440);
        ctx->b = ctx->a;
        ctx->pc = 0x587D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587D: L_587D: {
        // INC DE
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x587E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587E: L_587E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(440);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x587F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587F: L_587F: {
        // AND A
        GBRT_COUNT_NATIVE(440);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5880;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5880: L_5880: {
        // JR Z,9
        GBRT_COUNT_NATIVE(440);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x588B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[440] && gb_rom_bank_of(ctx, 0x588B) == 0x01) goto L_588B;
            return;
        }
        gbrt_timed_jump(ctx, 0x5882, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5882: L_5882: {
        // LD A,C
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->c;
        ctx->pc = 0x5883;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5883: L_5883: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5884;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5884: L_5884: {
        // LD A,B
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->b;
        ctx->pc = 0x5885;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5885: L_5885: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5886;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5886: L_5886: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(440);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5887;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5887: L_5887: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5888;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5888: L_5888: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x588A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588A: L_588A: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x588B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588B: L_588B: {
        // LD A,B
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->b;
        ctx->pc = 0x588C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588C: L_588C: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(440);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x588E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588E: L_588E: {
        // LD B,A
        GBRT_COUNT_NATIVE(440);
        ctx->b = ctx->a;
        ctx->pc = 0x588F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x588F: L_588F: {
        // INC DE
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5890;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5890: L_5890: {
        // LD A,E
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->e;
        ctx->pc = 0x5891;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5891: L_5891: {
        // SUB 0x04
        GBRT_COUNT_NATIVE(440);
        gb_sub8(ctx, 0x04);
        ctx->pc = 0x5893;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5893: L_5893: {
        // LD E,A
        GBRT_COUNT_NATIVE(440);
        ctx->e = ctx->a;
        ctx->pc = 0x5894;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5894: L_5894: {
        // LD A,D
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->d;
        ctx->pc = 0x5895;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5895: L_5895: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(440);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5897;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5897: L_5897: {
        // LD D,A
        GBRT_COUNT_NATIVE(440);
        ctx->d = ctx->a;
        ctx->pc = 0x5898;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5898: L_5898: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x589A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589A: L_589A: {
        // LD B,A
        GBRT_COUNT_NATIVE(440);
        ctx->b = ctx->a;
        ctx->pc = 0x589B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589B: L_589B: {
        // LD A,C
        GBRT_COUNT_NATIVE(440);
        ctx->a = ctx->c;
        ctx->pc = 0x589C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589C: L_589C: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(440);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x589E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589E: L_589E: {
        // LD C,A
        GBRT_COUNT_NATIVE(440);
        ctx->c = ctx->a;
        ctx->pc = 0x589F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x589F: L_589F: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x58A1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A1: L_58A1: {
        // DEC A
        GBRT_COUNT_NATIVE(440);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x58A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A2: L_58A2: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(440);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x58A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A4: L_58A4: {
        // JR NZ,-66
        GBRT_COUNT_NATIVE(440);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5864, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[440] && gb_rom_bank_of(ctx, 0x5864) == 0x01) goto L_5864;
            return;
        }
        gbrt_timed_jump(ctx, 0x58A6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58A6: L_58A6: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(440);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5848(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
void func_01_584f(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
void func_01_5864(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
void func_01_5869(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
void func_01_586c(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
void func_01_5879(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
void func_01_587f(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }
void func_01_588b(gb_context* ctx) { metasprite_writer_w2_yflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w2_xyflip: bank 0x01, 64 instruction(s) in 1 routine(s):
//   metasprite_writer_w2_xyflip  0x58B3-0x590D  reconstructed
// ---------------------------------------------------------------------------
void func_01_58b3(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }
static void metasprite_writer_w2_xyflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x58B3: L_58B3: {
        // LD E,A
        GBRT_COUNT_NATIVE(441);
        ctx->e = ctx->a;
        ctx->pc = 0x58B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B4: L_58B4: {
        // XOR A
        GBRT_COUNT_NATIVE(441);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x58B5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B5: L_58B5: {
        // ADD A,0x02
        GBRT_COUNT_NATIVE(441);
        gb_add8(ctx, 0x02);
        ctx->pc = 0x58B7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B7: L_58B7: {
        // DEC E
        GBRT_COUNT_NATIVE(441);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x58B8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58B8: L_58B8: {
        // JP NZ,0x58B5
        GBRT_COUNT_NATIVE(441);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58B5, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x58B5) == 0x01) goto L_58B5;
            return;
        }
        gbrt_timed_jump(ctx, 0x58BB, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BB: L_58BB: {
        // ADD A,L
        GBRT_COUNT_NATIVE(441);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x58BC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BC: L_58BC: {
        // LD E,A
        GBRT_COUNT_NATIVE(441);
        ctx->e = ctx->a;
        ctx->pc = 0x58BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BD: L_58BD: {
        // LD A,H
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->h;
        ctx->pc = 0x58BE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58BE: L_58BE: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(441);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x58C0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C0: L_58C0: {
        // LD D,A
        GBRT_COUNT_NATIVE(441);
        ctx->d = ctx->a;
        ctx->pc = 0x58C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C1: L_58C1: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x58C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C3: L_58C3: {
        // LD H,A
        GBRT_COUNT_NATIVE(441);
        ctx->h = ctx->a;
        ctx->pc = 0x58C4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C4: L_58C4: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x58C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C6: L_58C6: {
        // LD L,A
        GBRT_COUNT_NATIVE(441);
        ctx->l = ctx->a;
        ctx->pc = 0x58C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C7: L_58C7: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x58C9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58C9: L_58C9: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(441);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x58CB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58CB: L_58CB: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x58CD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58CD: L_58CD: {
        // LD B,A
        GBRT_COUNT_NATIVE(441);
        ctx->b = ctx->a;
        ctx->pc = 0x58CE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58CE: L_58CE: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x58D0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D0: L_58D0: {
        // LD C,A
        GBRT_COUNT_NATIVE(441);
        ctx->c = ctx->a;
        ctx->pc = 0x58D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D1: L_58D1: {
        // LD A,L
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->l;
        ctx->pc = 0x58D2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D2: L_58D2: {
        // CP 0x98
        GBRT_COUNT_NATIVE(441);
        gb_cp8(ctx, 0x98);
        ctx->pc = 0x58D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D4: L_58D4: {
        // JR Z,3
        GBRT_COUNT_NATIVE(441);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58D9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x58D9) == 0x01) goto L_58D9;
            return;
        }
        gbrt_timed_jump(ctx, 0x58D6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D6: L_58D6: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(441);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x58D9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58D9: L_58D9: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(441);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x58DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DA: L_58DA: {
        // AND A
        GBRT_COUNT_NATIVE(441);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x58DB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DB: L_58DB: {
        // JR Z,9
        GBRT_COUNT_NATIVE(441);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58E6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x58E6) == 0x01) goto L_58E6;
            return;
        }
        gbrt_timed_jump(ctx, 0x58DD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DD: L_58DD: {
        // LD A,C
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->c;
        ctx->pc = 0x58DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DE: L_58DE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58DF: L_58DF: {
        // LD A,B
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->b;
        ctx->pc = 0x58E0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E0: L_58E0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E1: L_58E1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(441);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x58E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E2: L_58E2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E3: L_58E3: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x58E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E5: L_58E5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E6: L_58E6: {
        // LD A,B
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->b;
        ctx->pc = 0x58E7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E7: L_58E7: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(441);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x58E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58E9: L_58E9: {
        // LD B,A
        GBRT_COUNT_NATIVE(441);
        ctx->b = ctx->a;
        ctx->pc = 0x58EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EA: L_58EA: {
        // DEC DE
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x58EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EB: L_58EB: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(441);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x58EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EC: L_58EC: {
        // AND A
        GBRT_COUNT_NATIVE(441);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x58ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58ED: L_58ED: {
        // JR Z,9
        GBRT_COUNT_NATIVE(441);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58F8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x58F8) == 0x01) goto L_58F8;
            return;
        }
        gbrt_timed_jump(ctx, 0x58EF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58EF: L_58EF: {
        // LD A,C
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->c;
        ctx->pc = 0x58F0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F0: L_58F0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F1: L_58F1: {
        // LD A,B
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->b;
        ctx->pc = 0x58F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F2: L_58F2: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F3: L_58F3: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(441);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x58F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F4: L_58F4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F5: L_58F5: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x58F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F7: L_58F7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x58F8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F8: L_58F8: {
        // LD A,B
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->b;
        ctx->pc = 0x58F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58F9: L_58F9: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(441);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x58FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FB: L_58FB: {
        // LD B,A
        GBRT_COUNT_NATIVE(441);
        ctx->b = ctx->a;
        ctx->pc = 0x58FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FC: L_58FC: {
        // DEC DE
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x58FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FD: L_58FD: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x58FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x58FF: L_58FF: {
        // LD B,A
        GBRT_COUNT_NATIVE(441);
        ctx->b = ctx->a;
        ctx->pc = 0x5900;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5900: L_5900: {
        // LD A,C
        GBRT_COUNT_NATIVE(441);
        ctx->a = ctx->c;
        ctx->pc = 0x5901;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5901: L_5901: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(441);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5903;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5903: L_5903: {
        // LD C,A
        GBRT_COUNT_NATIVE(441);
        ctx->c = ctx->a;
        ctx->pc = 0x5904;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5904: L_5904: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5906;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5906: L_5906: {
        // DEC A
        GBRT_COUNT_NATIVE(441);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5907;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5907: L_5907: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(441);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5909;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5909: L_5909: {
        // JR NZ,-58
        GBRT_COUNT_NATIVE(441);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x58D1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[441] && gb_rom_bank_of(ctx, 0x58D1) == 0x01) goto L_58D1;
            return;
        }
        gbrt_timed_jump(ctx, 0x590B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x590B: L_590B: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(441);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_58b5(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }
void func_01_58cd(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }
void func_01_58d1(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }
void func_01_58d9(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }
void func_01_58e6(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }
void func_01_58f8(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }
void func_01_58ff(gb_context* ctx) { metasprite_writer_w2_xyflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w3: bank 0x01, 64 instruction(s) in 1 routine(s):
//   metasprite_writer_w3         0x5918-0x596E  reconstructed
// ---------------------------------------------------------------------------
void func_01_5918(gb_context* ctx) { metasprite_writer_w3(ctx); }
static void metasprite_writer_w3(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5918: L_5918: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(442);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x591A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591A: L_591A: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x591C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591C: L_591C: {
        // LD B,A
        GBRT_COUNT_NATIVE(442);
        ctx->b = ctx->a;
        ctx->pc = 0x591D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591D: L_591D: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x591F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x591F: L_591F: {
        // LD C,A
        GBRT_COUNT_NATIVE(442);
        ctx->c = ctx->a;
        ctx->pc = 0x5920;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5920: L_5920: {
        // LD A,L
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->l;
        ctx->pc = 0x5921;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5921: L_5921: {
        // CP 0x94
        GBRT_COUNT_NATIVE(442);
        gb_cp8(ctx, 0x94);
        ctx->pc = 0x5923;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5923: L_5923: {
        // JR Z,3
        GBRT_COUNT_NATIVE(442);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5928, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[442] && gb_rom_bank_of(ctx, 0x5928) == 0x01) goto L_5928;
            return;
        }
        gbrt_timed_jump(ctx, 0x5925, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5925: L_5925: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(442);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5928, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5928: L_5928: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(442);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5929;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5929: L_5929: {
        // AND A
        GBRT_COUNT_NATIVE(442);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x592A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592A: L_592A: {
        // JR Z,9
        GBRT_COUNT_NATIVE(442);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5935, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[442] && gb_rom_bank_of(ctx, 0x5935) == 0x01) goto L_5935;
            return;
        }
        gbrt_timed_jump(ctx, 0x592C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592C: L_592C: {
        // LD A,C
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->c;
        ctx->pc = 0x592D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592D: L_592D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x592E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592E: L_592E: {
        // LD A,B
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->b;
        ctx->pc = 0x592F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x592F: L_592F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5930;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5930: L_5930: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(442);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5931;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5931: L_5931: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5932;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5932: L_5932: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5934;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5934: L_5934: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5935;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5935: L_5935: {
        // LD A,B
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->b;
        ctx->pc = 0x5936;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5936: L_5936: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(442);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5938;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5938: L_5938: {
        // LD B,A
        GBRT_COUNT_NATIVE(442);
        ctx->b = ctx->a;
        ctx->pc = 0x5939;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5939: L_5939: {
        // INC DE
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x593A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593A: L_593A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(442);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x593B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593B: L_593B: {
        // AND A
        GBRT_COUNT_NATIVE(442);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x593C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593C: L_593C: {
        // JR Z,9
        GBRT_COUNT_NATIVE(442);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5947, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[442] && gb_rom_bank_of(ctx, 0x5947) == 0x01) goto L_5947;
            return;
        }
        gbrt_timed_jump(ctx, 0x593E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593E: L_593E: {
        // LD A,C
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->c;
        ctx->pc = 0x593F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x593F: L_593F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5940;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5940: L_5940: {
        // LD A,B
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->b;
        ctx->pc = 0x5941;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5941: L_5941: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5942;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5942: L_5942: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(442);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5943;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5943: L_5943: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5944;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5944: L_5944: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5946;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5946: L_5946: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5947;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5947: L_5947: {
        // LD A,B
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->b;
        ctx->pc = 0x5948;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5948: L_5948: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(442);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x594A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594A: L_594A: {
        // LD B,A
        GBRT_COUNT_NATIVE(442);
        ctx->b = ctx->a;
        ctx->pc = 0x594B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594B: L_594B: {
        // INC DE
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x594C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594C: L_594C: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(442);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x594D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594D: L_594D: {
        // AND A
        GBRT_COUNT_NATIVE(442);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x594E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x594E: L_594E: {
        // JR Z,9
        GBRT_COUNT_NATIVE(442);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5959, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[442] && gb_rom_bank_of(ctx, 0x5959) == 0x01) goto L_5959;
            return;
        }
        gbrt_timed_jump(ctx, 0x5950, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5950: L_5950: {
        // LD A,C
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->c;
        ctx->pc = 0x5951;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5951: L_5951: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5952: L_5952: {
        // LD A,B
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->b;
        ctx->pc = 0x5953;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5953: L_5953: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5954;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5954: L_5954: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(442);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5955;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5955: L_5955: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5956;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5956: L_5956: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5958;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5958: L_5958: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5959;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5959: L_5959: {
        // LD A,B
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->b;
        ctx->pc = 0x595A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595A: L_595A: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(442);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x595C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595C: L_595C: {
        // LD B,A
        GBRT_COUNT_NATIVE(442);
        ctx->b = ctx->a;
        ctx->pc = 0x595D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595D: L_595D: {
        // INC DE
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x595E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x595E: L_595E: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5960;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5960: L_5960: {
        // LD B,A
        GBRT_COUNT_NATIVE(442);
        ctx->b = ctx->a;
        ctx->pc = 0x5961;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5961: L_5961: {
        // LD A,C
        GBRT_COUNT_NATIVE(442);
        ctx->a = ctx->c;
        ctx->pc = 0x5962;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5962: L_5962: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(442);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5964;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5964: L_5964: {
        // LD C,A
        GBRT_COUNT_NATIVE(442);
        ctx->c = ctx->a;
        ctx->pc = 0x5965;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5965: L_5965: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5967;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5967: L_5967: {
        // DEC A
        GBRT_COUNT_NATIVE(442);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5968;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5968: L_5968: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(442);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x596A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596A: L_596A: {
        // JR NZ,-76
        GBRT_COUNT_NATIVE(442);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5920, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[442] && gb_rom_bank_of(ctx, 0x5920) == 0x01) goto L_5920;
            return;
        }
        gbrt_timed_jump(ctx, 0x596C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x596C: L_596C: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(442);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5920(gb_context* ctx) { metasprite_writer_w3(ctx); }
void func_01_5928(gb_context* ctx) { metasprite_writer_w3(ctx); }
void func_01_5930(gb_context* ctx) { metasprite_writer_w3(ctx); }
void func_01_5935(gb_context* ctx) { metasprite_writer_w3(ctx); }
void func_01_5947(gb_context* ctx) { metasprite_writer_w3(ctx); }
void func_01_5959(gb_context* ctx) { metasprite_writer_w3(ctx); }
void func_01_595c(gb_context* ctx) { metasprite_writer_w3(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w3_xflip: bank 0x01, 64 instruction(s) in 1 routine(s):
//   metasprite_writer_w3_xflip   0x5988-0x59DD  reconstructed
// ---------------------------------------------------------------------------
void func_01_5988(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
static void metasprite_writer_w3_xflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5988: L_5988: {
        // LD A,L
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->l;
        ctx->pc = 0x5989;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5989: L_5989: {
        // CP 0x94
        GBRT_COUNT_NATIVE(443);
        gb_cp8(ctx, 0x94);
        ctx->pc = 0x598B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598B: L_598B: {
        // JR Z,3
        GBRT_COUNT_NATIVE(443);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5990, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x5990) == 0x01) goto L_5990;
            return;
        }
        gbrt_timed_jump(ctx, 0x598D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x598D: L_598D: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(443);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5990, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5990: L_5990: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(443);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5991;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5991: L_5991: {
        // AND A
        GBRT_COUNT_NATIVE(443);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5992;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5992: L_5992: {
        // JR Z,9
        GBRT_COUNT_NATIVE(443);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x599D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x599D) == 0x01) goto L_599D;
            return;
        }
        gbrt_timed_jump(ctx, 0x5994, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5994: L_5994: {
        // LD A,C
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->c;
        ctx->pc = 0x5995;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5995: L_5995: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5996;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5996: L_5996: {
        // LD A,B
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->b;
        ctx->pc = 0x5997;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5997: L_5997: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5998;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5998: L_5998: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(443);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5999;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5999: L_5999: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x599A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599A: L_599A: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x599C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599C: L_599C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x599D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599D: L_599D: {
        // LD A,B
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->b;
        ctx->pc = 0x599E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x599E: L_599E: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(443);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x59A0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A0: L_59A0: {
        // LD B,A
        GBRT_COUNT_NATIVE(443);
        ctx->b = ctx->a;
        ctx->pc = 0x59A1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A1: L_59A1: {
        // DEC DE
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x59A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A2: L_59A2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(443);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x59A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A3: L_59A3: {
        // AND A
        GBRT_COUNT_NATIVE(443);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x59A4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A4: L_59A4: {
        // JR Z,9
        GBRT_COUNT_NATIVE(443);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59AF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x59AF) == 0x01) goto L_59AF;
            return;
        }
        gbrt_timed_jump(ctx, 0x59A6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A6: L_59A6: {
        // LD A,C
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->c;
        ctx->pc = 0x59A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A7: L_59A7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A8: L_59A8: {
        // LD A,B
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->b;
        ctx->pc = 0x59A9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59A9: L_59A9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AA: L_59AA: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(443);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x59AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AB: L_59AB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AC: L_59AC: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x59AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AE: L_59AE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59AF: L_59AF: {
        // LD A,B
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->b;
        ctx->pc = 0x59B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B0: L_59B0: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(443);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x59B2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B2: L_59B2: {
        // LD B,A
        GBRT_COUNT_NATIVE(443);
        ctx->b = ctx->a;
        ctx->pc = 0x59B3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B3: L_59B3: {
        // DEC DE
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x59B4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B4: L_59B4: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(443);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x59B5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B5: L_59B5: {
        // AND A
        GBRT_COUNT_NATIVE(443);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x59B6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B6: L_59B6: {
        // JR Z,9
        GBRT_COUNT_NATIVE(443);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59C1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x59C1) == 0x01) goto L_59C1;
            return;
        }
        gbrt_timed_jump(ctx, 0x59B8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B8: L_59B8: {
        // LD A,C
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->c;
        ctx->pc = 0x59B9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59B9: L_59B9: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59BA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BA: L_59BA: {
        // LD A,B
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->b;
        ctx->pc = 0x59BB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BB: L_59BB: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BC: L_59BC: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(443);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x59BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BD: L_59BD: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59BE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59BE: L_59BE: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x59C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C0: L_59C0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x59C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C1: L_59C1: {
        // LD A,B
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->b;
        ctx->pc = 0x59C2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C2: L_59C2: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(443);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x59C4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C4: L_59C4: {
        // LD B,A
        GBRT_COUNT_NATIVE(443);
        ctx->b = ctx->a;
        ctx->pc = 0x59C5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C5: L_59C5: {
        // DEC DE
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x59C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C6: L_59C6: {
        // LD A,E
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->e;
        ctx->pc = 0x59C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C7: L_59C7: {
        // ADD A,0x06
        GBRT_COUNT_NATIVE(443);
        gb_add8(ctx, 0x06);
        ctx->pc = 0x59C9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59C9: L_59C9: {
        // JR NC,1
        GBRT_COUNT_NATIVE(443);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x59CC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x59CC) == 0x01) goto L_59CC;
            return;
        }
        gbrt_timed_jump(ctx, 0x59CB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CB: L_59CB: {
        // INC D
        GBRT_COUNT_NATIVE(443);
        ctx->d = gb_inc8(ctx, ctx->d);
        ctx->pc = 0x59CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CC: L_59CC: {
        // LD E,A
        GBRT_COUNT_NATIVE(443);
        ctx->e = ctx->a;
        ctx->pc = 0x59CD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CD: L_59CD: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x59CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59CF: L_59CF: {
        // LD B,A
        GBRT_COUNT_NATIVE(443);
        ctx->b = ctx->a;
        ctx->pc = 0x59D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D0: L_59D0: {
        // LD A,C
        GBRT_COUNT_NATIVE(443);
        ctx->a = ctx->c;
        ctx->pc = 0x59D1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D1: L_59D1: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(443);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x59D3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D3: L_59D3: {
        // LD C,A
        GBRT_COUNT_NATIVE(443);
        ctx->c = ctx->a;
        ctx->pc = 0x59D4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D4: L_59D4: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x59D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D6: L_59D6: {
        // DEC A
        GBRT_COUNT_NATIVE(443);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x59D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D7: L_59D7: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(443);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x59D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59D9: L_59D9: {
        // JR NZ,-83
        GBRT_COUNT_NATIVE(443);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5988, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[443] && gb_rom_bank_of(ctx, 0x5988) == 0x01) goto L_5988;
            return;
        }
        gbrt_timed_jump(ctx, 0x59DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59DB: L_59DB: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(443);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5990(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_599d(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_59a0(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_59af(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_59c1(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_59cb(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_59cc(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_59cd(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }
void func_01_59d6(gb_context* ctx) { metasprite_writer_w3_xflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w3_yflip: bank 0x01, 87 instruction(s) in 1 routine(s):
//   metasprite_writer_w3_yflip   0x59DE-0x5A55  reconstructed
// ---------------------------------------------------------------------------
void func_01_59de(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
static void metasprite_writer_w3_yflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x59DE: L_59DE: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x59E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E0: L_59E0: {
        // DEC A
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x59E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E1: L_59E1: {
        // LD E,A
        GBRT_COUNT_NATIVE(444);
        ctx->e = ctx->a;
        ctx->pc = 0x59E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E2: L_59E2: {
        // XOR A
        GBRT_COUNT_NATIVE(444);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x59E3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E3: L_59E3: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(444);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x59E5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E5: L_59E5: {
        // DEC E
        GBRT_COUNT_NATIVE(444);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x59E6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E6: L_59E6: {
        // JP NZ,0x59E3
        GBRT_COUNT_NATIVE(444);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59E3, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[444] && gb_rom_bank_of(ctx, 0x59E3) == 0x01) goto L_59E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x59E9, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59E9: L_59E9: {
        // ADD A,L
        GBRT_COUNT_NATIVE(444);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x59EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EA: L_59EA: {
        // LD E,A
        GBRT_COUNT_NATIVE(444);
        ctx->e = ctx->a;
        ctx->pc = 0x59EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EB: L_59EB: {
        // LD A,H
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->h;
        ctx->pc = 0x59EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EC: L_59EC: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(444);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x59EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EE: L_59EE: {
        // LD D,A
        GBRT_COUNT_NATIVE(444);
        ctx->d = ctx->a;
        ctx->pc = 0x59EF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59EF: L_59EF: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x59F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F1: L_59F1: {
        // LD H,A
        GBRT_COUNT_NATIVE(444);
        ctx->h = ctx->a;
        ctx->pc = 0x59F2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F2: L_59F2: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x59F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F4: L_59F4: {
        // LD L,A
        GBRT_COUNT_NATIVE(444);
        ctx->l = ctx->a;
        ctx->pc = 0x59F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F5: L_59F5: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x59F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F7: L_59F7: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(444);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x59F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59F9: L_59F9: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x59FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FB: L_59FB: {
        // LD B,A
        GBRT_COUNT_NATIVE(444);
        ctx->b = ctx->a;
        ctx->pc = 0x59FC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FC: L_59FC: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x59FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FE: L_59FE: {
        // LD C,A
        GBRT_COUNT_NATIVE(444);
        ctx->c = ctx->a;
        ctx->pc = 0x59FF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x59FF: L_59FF: {
        // LD A,L
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->l;
        ctx->pc = 0x5A00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A00: L_5A00: {
        // CP 0x94
        GBRT_COUNT_NATIVE(444);
        gb_cp8(ctx, 0x94);
        ctx->pc = 0x5A02;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A02: L_5A02: {
        // JR Z,3
        GBRT_COUNT_NATIVE(444);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[444] && gb_rom_bank_of(ctx, 0x5A07) == 0x01) goto L_5A07;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A04, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A04: L_5A04: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(444);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5A07, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A07: L_5A07: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(444);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A08: L_5A08: {
        // AND A
        GBRT_COUNT_NATIVE(444);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A09: L_5A09: {
        // JR Z,9
        GBRT_COUNT_NATIVE(444);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A14, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[444] && gb_rom_bank_of(ctx, 0x5A14) == 0x01) goto L_5A14;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A0B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0B: L_5A0B: {
        // LD A,C
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->c;
        ctx->pc = 0x5A0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0C: L_5A0C: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0D: L_5A0D: {
        // LD A,B
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->b;
        ctx->pc = 0x5A0E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0E: L_5A0E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A0F: L_5A0F: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(444);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A10: L_5A10: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A11: L_5A11: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5A13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A13: L_5A13: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A14: L_5A14: {
        // LD A,B
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->b;
        ctx->pc = 0x5A15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A15: L_5A15: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(444);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5A17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A17: L_5A17: {
        // LD B,A
        GBRT_COUNT_NATIVE(444);
        ctx->b = ctx->a;
        ctx->pc = 0x5A18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A18: L_5A18: {
        // INC DE
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5A19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A19: L_5A19: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(444);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1A: L_5A1A: {
        // AND A
        GBRT_COUNT_NATIVE(444);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1B: L_5A1B: {
        // JR Z,9
        GBRT_COUNT_NATIVE(444);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A26, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[444] && gb_rom_bank_of(ctx, 0x5A26) == 0x01) goto L_5A26;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A1D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1D: L_5A1D: {
        // LD A,C
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->c;
        ctx->pc = 0x5A1E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1E: L_5A1E: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A1F: L_5A1F: {
        // LD A,B
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->b;
        ctx->pc = 0x5A20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A20: L_5A20: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A21;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A21: L_5A21: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(444);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A22;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A22: L_5A22: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A23: L_5A23: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5A25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A25: L_5A25: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A26: L_5A26: {
        // LD A,B
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->b;
        ctx->pc = 0x5A27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A27: L_5A27: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(444);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5A29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A29: L_5A29: {
        // LD B,A
        GBRT_COUNT_NATIVE(444);
        ctx->b = ctx->a;
        ctx->pc = 0x5A2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2A: L_5A2A: {
        // INC DE
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5A2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2B: L_5A2B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(444);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2C: L_5A2C: {
        // AND A
        GBRT_COUNT_NATIVE(444);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2D: L_5A2D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(444);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A38, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[444] && gb_rom_bank_of(ctx, 0x5A38) == 0x01) goto L_5A38;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A2F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A2F: L_5A2F: {
        // LD A,C
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->c;
        ctx->pc = 0x5A30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A30: L_5A30: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A31: L_5A31: {
        // LD A,B
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->b;
        ctx->pc = 0x5A32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A32: L_5A32: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A33: L_5A33: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(444);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A34: L_5A34: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A35: L_5A35: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5A37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A37: L_5A37: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A38: L_5A38: {
        // LD A,B
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->b;
        ctx->pc = 0x5A39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A39: L_5A39: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(444);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5A3B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3B: L_5A3B: {
        // LD B,A
        GBRT_COUNT_NATIVE(444);
        ctx->b = ctx->a;
        ctx->pc = 0x5A3C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3C: L_5A3C: {
        // INC DE
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5A3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3D: L_5A3D: {
        // LD A,E
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->e;
        ctx->pc = 0x5A3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A3E: L_5A3E: {
        // SUB 0x06
        GBRT_COUNT_NATIVE(444);
        gb_sub8(ctx, 0x06);
        ctx->pc = 0x5A40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A40: L_5A40: {
        // LD E,A
        GBRT_COUNT_NATIVE(444);
        ctx->e = ctx->a;
        ctx->pc = 0x5A41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A41: L_5A41: {
        // LD A,D
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->d;
        ctx->pc = 0x5A42;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A42: L_5A42: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(444);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x5A44;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A44: L_5A44: {
        // LD D,A
        GBRT_COUNT_NATIVE(444);
        ctx->d = ctx->a;
        ctx->pc = 0x5A45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A45: L_5A45: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5A47;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A47: L_5A47: {
        // LD B,A
        GBRT_COUNT_NATIVE(444);
        ctx->b = ctx->a;
        ctx->pc = 0x5A48;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A48: L_5A48: {
        // LD A,C
        GBRT_COUNT_NATIVE(444);
        ctx->a = ctx->c;
        ctx->pc = 0x5A49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A49: L_5A49: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(444);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5A4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4B: L_5A4B: {
        // LD C,A
        GBRT_COUNT_NATIVE(444);
        ctx->c = ctx->a;
        ctx->pc = 0x5A4C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4C: L_5A4C: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5A4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4E: L_5A4E: {
        // DEC A
        GBRT_COUNT_NATIVE(444);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5A4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A4F: L_5A4F: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(444);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5A51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A51: L_5A51: {
        // JR NZ,-84
        GBRT_COUNT_NATIVE(444);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x59FF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[444] && gb_rom_bank_of(ctx, 0x59FF) == 0x01) goto L_59FF;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A53, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A53: L_5A53: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(444);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_59e3(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_59ff(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a00(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a02(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a07(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a11(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a14(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a26(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a38(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }
void func_01_5a51(gb_context* ctx) { metasprite_writer_w3_yflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w3_xyflip: bank 0x01, 77 instruction(s) in 1 routine(s):
//   metasprite_writer_w3_xyflip  0x5A62-0x5ACC  reconstructed
// ---------------------------------------------------------------------------
void func_01_5a62(gb_context* ctx) { metasprite_writer_w3_xyflip(ctx); }
static void metasprite_writer_w3_xyflip(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5A62: L_5A62: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(445);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x5A64;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A64: L_5A64: {
        // DEC E
        GBRT_COUNT_NATIVE(445);
        ctx->e = gb_dec8(ctx, ctx->e);
        ctx->pc = 0x5A65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A65: L_5A65: {
        // JP NZ,0x5A62
        GBRT_COUNT_NATIVE(445);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A62, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[445] && gb_rom_bank_of(ctx, 0x5A62) == 0x01) goto L_5A62;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A68, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A68: L_5A68: {
        // ADD A,L
        GBRT_COUNT_NATIVE(445);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x5A69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A69: L_5A69: {
        // LD E,A
        GBRT_COUNT_NATIVE(445);
        ctx->e = ctx->a;
        ctx->pc = 0x5A6A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6A: L_5A6A: {
        // LD A,H
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->h;
        ctx->pc = 0x5A6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6B: L_5A6B: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(445);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x5A6D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6D: L_5A6D: {
        // LD D,A
        GBRT_COUNT_NATIVE(445);
        ctx->d = ctx->a;
        ctx->pc = 0x5A6E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A6E: L_5A6E: {
        // LDH A,(0xFFB1)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB1, 12);
        ctx->pc = 0x5A70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A70: L_5A70: {
        // LD H,A
        GBRT_COUNT_NATIVE(445);
        ctx->h = ctx->a;
        ctx->pc = 0x5A71;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A71: L_5A71: {
        // LDH A,(0xFFB0)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFB0, 12);
        ctx->pc = 0x5A73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A73: L_5A73: {
        // LD L,A
        GBRT_COUNT_NATIVE(445);
        ctx->l = ctx->a;
        ctx->pc = 0x5A74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A74: L_5A74: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5A76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A76: L_5A76: {
        // LDH (0xFFAC),A
        GBRT_COUNT_NATIVE(445);
        gb_timed_fast_write8(ctx, 0xFFAC, ctx->a, 12);
        ctx->pc = 0x5A78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A78: L_5A78: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5A7A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7A: L_5A7A: {
        // LD B,A
        GBRT_COUNT_NATIVE(445);
        ctx->b = ctx->a;
        ctx->pc = 0x5A7B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7B: L_5A7B: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5A7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7D: L_5A7D: {
        // LD C,A
        GBRT_COUNT_NATIVE(445);
        ctx->c = ctx->a;
        ctx->pc = 0x5A7E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7E: L_5A7E: {
        // LD A,L
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->l;
        ctx->pc = 0x5A7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A7F: L_5A7F: {
        // CP 0x94
        GBRT_COUNT_NATIVE(445);
        gb_cp8(ctx, 0x94);
        ctx->pc = 0x5A81;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A81: L_5A81: {
        // JR Z,3
        GBRT_COUNT_NATIVE(445);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A86, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[445] && gb_rom_bank_of(ctx, 0x5A86) == 0x01) goto L_5A86;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A83: L_5A83: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(445);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5A86, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A86: L_5A86: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(445);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A87;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A87: L_5A87: {
        // AND A
        GBRT_COUNT_NATIVE(445);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A88;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A88: L_5A88: {
        // JR Z,9
        GBRT_COUNT_NATIVE(445);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A93, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[445] && gb_rom_bank_of(ctx, 0x5A93) == 0x01) goto L_5A93;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A8A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8A: L_5A8A: {
        // LD A,C
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->c;
        ctx->pc = 0x5A8B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8B: L_5A8B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8C: L_5A8C: {
        // LD A,B
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->b;
        ctx->pc = 0x5A8D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8D: L_5A8D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8E: L_5A8E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(445);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A8F: L_5A8F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A90: L_5A90: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A92: L_5A92: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A93: L_5A93: {
        // LD A,B
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->b;
        ctx->pc = 0x5A94;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A94: L_5A94: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(445);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5A96;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A96: L_5A96: {
        // LD B,A
        GBRT_COUNT_NATIVE(445);
        ctx->b = ctx->a;
        ctx->pc = 0x5A97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A97: L_5A97: {
        // DEC DE
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5A98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A98: L_5A98: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(445);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5A99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A99: L_5A99: {
        // AND A
        GBRT_COUNT_NATIVE(445);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5A9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9A: L_5A9A: {
        // JR Z,9
        GBRT_COUNT_NATIVE(445);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AA5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[445] && gb_rom_bank_of(ctx, 0x5AA5) == 0x01) goto L_5AA5;
            return;
        }
        gbrt_timed_jump(ctx, 0x5A9C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9C: L_5A9C: {
        // LD A,C
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->c;
        ctx->pc = 0x5A9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9D: L_5A9D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5A9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9E: L_5A9E: {
        // LD A,B
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->b;
        ctx->pc = 0x5A9F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5A9F: L_5A9F: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA0: L_5AA0: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(445);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA1: L_5AA1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA2: L_5AA2: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA4: L_5AA4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA5: L_5AA5: {
        // LD A,B
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->b;
        ctx->pc = 0x5AA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA6: L_5AA6: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(445);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5AA8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA8: L_5AA8: {
        // LD B,A
        GBRT_COUNT_NATIVE(445);
        ctx->b = ctx->a;
        ctx->pc = 0x5AA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AA9: L_5AA9: {
        // DEC DE
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5AAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAA: L_5AAA: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(445);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAB: L_5AAB: {
        // AND A
        GBRT_COUNT_NATIVE(445);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5AAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAC: L_5AAC: {
        // JR Z,9
        GBRT_COUNT_NATIVE(445);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AB7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[445] && gb_rom_bank_of(ctx, 0x5AB7) == 0x01) goto L_5AB7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AAE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAE: L_5AAE: {
        // LD A,C
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->c;
        ctx->pc = 0x5AAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AAF: L_5AAF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB0: L_5AB0: {
        // LD A,B
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->b;
        ctx->pc = 0x5AB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB1: L_5AB1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB2: L_5AB2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(445);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB3: L_5AB3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AB4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB4: L_5AB4: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5AB6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB6: L_5AB6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB7: L_5AB7: {
        // LD A,B
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->b;
        ctx->pc = 0x5AB8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AB8: L_5AB8: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(445);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5ABA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABA: L_5ABA: {
        // LD B,A
        GBRT_COUNT_NATIVE(445);
        ctx->b = ctx->a;
        ctx->pc = 0x5ABB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABB: L_5ABB: {
        // DEC DE
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_dec16(ctx, &ctx->de);
        ctx->pc = 0x5ABC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABC: L_5ABC: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABE: L_5ABE: {
        // LD B,A
        GBRT_COUNT_NATIVE(445);
        ctx->b = ctx->a;
        ctx->pc = 0x5ABF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ABF: L_5ABF: {
        // LD A,C
        GBRT_COUNT_NATIVE(445);
        ctx->a = ctx->c;
        ctx->pc = 0x5AC0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC0: L_5AC0: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(445);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5AC2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC2: L_5AC2: {
        // LD C,A
        GBRT_COUNT_NATIVE(445);
        ctx->c = ctx->a;
        ctx->pc = 0x5AC3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC3: L_5AC3: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5AC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC5: L_5AC5: {
        // DEC A
        GBRT_COUNT_NATIVE(445);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5AC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC6: L_5AC6: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(445);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5AC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AC8: L_5AC8: {
        // JR NZ,-76
        GBRT_COUNT_NATIVE(445);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5A7E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[445] && gb_rom_bank_of(ctx, 0x5A7E) == 0x01) goto L_5A7E;
            return;
        }
        gbrt_timed_jump(ctx, 0x5ACA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ACA: L_5ACA: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(445);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5a7e(gb_context* ctx) { metasprite_writer_w3_xyflip(ctx); }
void func_01_5a86(gb_context* ctx) { metasprite_writer_w3_xyflip(ctx); }
void func_01_5a93(gb_context* ctx) { metasprite_writer_w3_xyflip(ctx); }
void func_01_5aa5(gb_context* ctx) { metasprite_writer_w3_xyflip(ctx); }
void func_01_5ab7(gb_context* ctx) { metasprite_writer_w3_xyflip(ctx); }

// ---------------------------------------------------------------------------
// Region metasprite_writer_w4: bank 0x01, 78 instruction(s) in 1 routine(s):
//   metasprite_writer_w4         0x5AD9-0x5B3F  reconstructed
// ---------------------------------------------------------------------------
void func_01_5ad9(gb_context* ctx) { metasprite_writer_w4(ctx); }
static void metasprite_writer_w4(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x5AD9: L_5AD9: {
        // LDH A,(0xFFAE)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAE, 12);
        ctx->pc = 0x5ADB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADB: L_5ADB: {
        // LD B,A
        GBRT_COUNT_NATIVE(446);
        ctx->b = ctx->a;
        ctx->pc = 0x5ADC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADC: L_5ADC: {
        // LDH A,(0xFFAA)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAA, 12);
        ctx->pc = 0x5ADE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADE: L_5ADE: {
        // LD C,A
        GBRT_COUNT_NATIVE(446);
        ctx->c = ctx->a;
        ctx->pc = 0x5ADF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5ADF: L_5ADF: {
        // LD A,L
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->l;
        ctx->pc = 0x5AE0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE0: L_5AE0: {
        // CP 0x90
        GBRT_COUNT_NATIVE(446);
        gb_cp8(ctx, 0x90);
        ctx->pc = 0x5AE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE2: L_5AE2: {
        // JR Z,3
        GBRT_COUNT_NATIVE(446);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AE7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x5AE7) == 0x01) goto L_5AE7;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE4: L_5AE4: {
        // JP NC,0x1BC3
        GBRT_COUNT_NATIVE(446);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1BC3, 16);
            return;
        }
        gbrt_timed_jump(ctx, 0x5AE7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE7: L_5AE7: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE8: L_5AE8: {
        // AND A
        GBRT_COUNT_NATIVE(446);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5AE9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AE9: L_5AE9: {
        // JR Z,9
        GBRT_COUNT_NATIVE(446);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5AF4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x5AF4) == 0x01) goto L_5AF4;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AEB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEB: L_5AEB: {
        // LD A,C
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->c;
        ctx->pc = 0x5AEC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEC: L_5AEC: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AED: L_5AED: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5AEE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEE: L_5AEE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AEF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AEF: L_5AEF: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF0: L_5AF0: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF1: L_5AF1: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF3: L_5AF3: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF4: L_5AF4: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5AF5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF5: L_5AF5: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(446);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5AF7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF7: L_5AF7: {
        // LD B,A
        GBRT_COUNT_NATIVE(446);
        ctx->b = ctx->a;
        ctx->pc = 0x5AF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF8: L_5AF8: {
        // INC DE
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5AF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AF9: L_5AF9: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5AFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFA: L_5AFA: {
        // AND A
        GBRT_COUNT_NATIVE(446);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5AFB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFB: L_5AFB: {
        // JR Z,9
        GBRT_COUNT_NATIVE(446);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B06, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x5B06) == 0x01) goto L_5B06;
            return;
        }
        gbrt_timed_jump(ctx, 0x5AFD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFD: L_5AFD: {
        // LD A,C
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->c;
        ctx->pc = 0x5AFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFE: L_5AFE: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5AFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5AFF: L_5AFF: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5B00;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B00: L_5B00: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B01: L_5B01: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B02: L_5B02: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B03: L_5B03: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B05: L_5B05: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B06: L_5B06: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5B07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B07: L_5B07: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(446);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5B09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B09: L_5B09: {
        // LD B,A
        GBRT_COUNT_NATIVE(446);
        ctx->b = ctx->a;
        ctx->pc = 0x5B0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0A: L_5B0A: {
        // INC DE
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5B0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0B: L_5B0B: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0C: L_5B0C: {
        // AND A
        GBRT_COUNT_NATIVE(446);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5B0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0D: L_5B0D: {
        // JR Z,9
        GBRT_COUNT_NATIVE(446);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B18, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x5B18) == 0x01) goto L_5B18;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B0F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B0F: L_5B0F: {
        // LD A,C
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->c;
        ctx->pc = 0x5B10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B10: L_5B10: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B11: L_5B11: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5B12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B12: L_5B12: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B13: L_5B13: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B14: L_5B14: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B15: L_5B15: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5B17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B17: L_5B17: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B18;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B18: L_5B18: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5B19;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B19: L_5B19: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(446);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5B1B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1B: L_5B1B: {
        // LD B,A
        GBRT_COUNT_NATIVE(446);
        ctx->b = ctx->a;
        ctx->pc = 0x5B1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1C: L_5B1C: {
        // INC DE
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5B1D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1D: L_5B1D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1E: L_5B1E: {
        // AND A
        GBRT_COUNT_NATIVE(446);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x5B1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B1F: L_5B1F: {
        // JR Z,9
        GBRT_COUNT_NATIVE(446);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5B2A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x5B2A) == 0x01) goto L_5B2A;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B21, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B21: L_5B21: {
        // LD A,C
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->c;
        ctx->pc = 0x5B22;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B22: L_5B22: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B23: L_5B23: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5B24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B24: L_5B24: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B25: L_5B25: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(446);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x5B26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B26: L_5B26: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B27: L_5B27: {
        // LDH A,(0xFFBA)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFBA, 12);
        ctx->pc = 0x5B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B29: L_5B29: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x5B2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2A: L_5B2A: {
        // LD A,B
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->b;
        ctx->pc = 0x5B2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2B: L_5B2B: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(446);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5B2D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2D: L_5B2D: {
        // LD B,A
        GBRT_COUNT_NATIVE(446);
        ctx->b = ctx->a;
        ctx->pc = 0x5B2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2E: L_5B2E: {
        // INC DE
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x5B2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B2F: L_5B2F: {
        // LDH A,(0xFFAC)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFAC, 12);
        ctx->pc = 0x5B31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B31: L_5B31: {
        // LD B,A
        GBRT_COUNT_NATIVE(446);
        ctx->b = ctx->a;
        ctx->pc = 0x5B32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B32: L_5B32: {
        // LD A,C
        GBRT_COUNT_NATIVE(446);
        ctx->a = ctx->c;
        ctx->pc = 0x5B33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B33: L_5B33: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(446);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x5B35;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B35: L_5B35: {
        // LD C,A
        GBRT_COUNT_NATIVE(446);
        ctx->c = ctx->a;
        ctx->pc = 0x5B36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B36: L_5B36: {
        // LDH A,(0xFF98)
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_timed_fast_read8(ctx, 0xFF98, 12);
        ctx->pc = 0x5B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B38: L_5B38: {
        // DEC A
        GBRT_COUNT_NATIVE(446);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x5B39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B39: L_5B39: {
        // LDH (0xFF98),A
        GBRT_COUNT_NATIVE(446);
        gb_timed_fast_write8(ctx, 0xFF98, ctx->a, 12);
        ctx->pc = 0x5B3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3B: L_5B3B: {
        // JR NZ,-94
        GBRT_COUNT_NATIVE(446);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x5ADF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[446] && gb_rom_bank_of(ctx, 0x5ADF) == 0x01) goto L_5ADF;
            return;
        }
        gbrt_timed_jump(ctx, 0x5B3D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B3D: L_5B3D: {
        // JP 0x1BC3
        GBRT_COUNT_NATIVE(446);
        gbrt_timed_jump(ctx, 0x1BC3, 16);
        return;
    }
    }
}
void func_01_5adf(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5ae0(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5ae7(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5af4(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5afa(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5b00(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5b06(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5b18(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5b21(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5b2a(gb_context* ctx) { metasprite_writer_w4(ctx); }
void func_01_5b38(gb_context* ctx) { metasprite_writer_w4(ctx); }

// ---------------------------------------------------------------------------
// Region clear_level_work_area: bank 0x01, 6 instruction(s) in 1 routine(s):
//   clear_level_work_area        0x4BFB-0x4C07  reconstructed
// ---------------------------------------------------------------------------
void func_01_4bfb(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4BFB: L_4BFB: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(447);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x4BFE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BFE: L_4BFE: {
        // LD DE,0xDCD0
        GBRT_COUNT_NATIVE(447);
        ctx->de = 0xDCD0;
        ctx->pc = 0x4C01;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C01: L_4C01: {
        // LD BC,0x002B
        GBRT_COUNT_NATIVE(447);
        ctx->bc = 0x002B;
        ctx->pc = 0x4C04;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C04: L_4C04: {
        // LD (HL),0x00
        GBRT_COUNT_NATIVE(447);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x00);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C06: L_4C06: {
        // RST 00H
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_rst(ctx, 0x0000, 0x4C07);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[142]) return rst_00(ctx);
        return;
    }
    case 0x4C07: L_4C07: {
        // RET
        GBRT_COUNT_NATIVE(447);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// Region select_spawn_buffer: bank 0x01, 80 instruction(s) in 2 routine(s):
//   select_spawn_buffer          0x4BA7-0x4BDB  reconstructed
//   animate_scroll_tiles         0x4C08-0x4C64  reconstructed
// ---------------------------------------------------------------------------
void func_01_4ba7(gb_context* ctx) { select_spawn_buffer(ctx); }
static void select_spawn_buffer(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4BA7: L_4BA7: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(448);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFE8, 12);
        ctx->pc = 0x4BA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BA9: L_4BA9: {
        // CP 0x18
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x18);
        ctx->pc = 0x4BAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAB: L_4BAB: {
        // JR Z,35
        GBRT_COUNT_NATIVE(448);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BD0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x4BD0) == 0x01) goto L_4BD0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BAD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAD: L_4BAD: {
        // CP 0x0C
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x0C);
        ctx->pc = 0x4BAF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BAF: L_4BAF: {
        // JR Z,31
        GBRT_COUNT_NATIVE(448);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BD0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x4BD0) == 0x01) goto L_4BD0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BB1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB1: L_4BB1: {
        // CP 0x0F
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x0F);
        ctx->pc = 0x4BB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB3: L_4BB3: {
        // JR Z,27
        GBRT_COUNT_NATIVE(448);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BD0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x4BD0) == 0x01) goto L_4BD0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BB5, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB5: L_4BB5: {
        // CP 0x19
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x19);
        ctx->pc = 0x4BB7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB7: L_4BB7: {
        // JR Z,13
        GBRT_COUNT_NATIVE(448);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BC6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x4BC6) == 0x01) goto L_4BC6;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BB9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BB9: L_4BB9: {
        // CP 0x1A
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x1A);
        ctx->pc = 0x4BBB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBB: L_4BBB: {
        // JR Z,19
        GBRT_COUNT_NATIVE(448);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BD0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x4BD0) == 0x01) goto L_4BD0;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BBD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBD: L_4BBD: {
        // CP 0x1B
        GBRT_COUNT_NATIVE(448);
        gb_cp8(ctx, 0x1B);
        ctx->pc = 0x4BBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BBF: L_4BBF: {
        // JR Z,10
        GBRT_COUNT_NATIVE(448);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4BCB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[448] && gb_rom_bank_of(ctx, 0x4BCB) == 0x01) goto L_4BCB;
            return;
        }
        gbrt_timed_jump(ctx, 0x4BC1, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC1: L_4BC1: {
        // LD HL,0xD4DD
        GBRT_COUNT_NATIVE(448);
        ctx->hl = 0xD4DD;
        ctx->pc = 0x4BC4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC4: L_4BC4: {
        // JR 13
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_jump(ctx, 0x4BD3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[448] && gb_rom_bank_of(ctx, 0x4BD3) == 0x01) goto L_4BD3;
        return;
    }
    case 0x4BC6: L_4BC6: {
        // LD HL,0xD609
        GBRT_COUNT_NATIVE(448);
        ctx->hl = 0xD609;
        ctx->pc = 0x4BC9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BC9: L_4BC9: {
        // JR 8
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_jump(ctx, 0x4BD3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[448] && gb_rom_bank_of(ctx, 0x4BD3) == 0x01) goto L_4BD3;
        return;
    }
    case 0x4BCB: L_4BCB: {
        // LD HL,0xD541
        GBRT_COUNT_NATIVE(448);
        ctx->hl = 0xD541;
        ctx->pc = 0x4BCE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BCE: L_4BCE: {
        // JR 3
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_jump(ctx, 0x4BD3, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[448] && gb_rom_bank_of(ctx, 0x4BD3) == 0x01) goto L_4BD3;
        return;
    }
    case 0x4BD0: L_4BD0: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(448);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x4BD3;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD3: L_4BD3: {
        // LD A,L
        GBRT_COUNT_NATIVE(448);
        ctx->a = ctx->l;
        ctx->pc = 0x4BD4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD4: L_4BD4: {
        // LD (0xDC6C),A
        GBRT_COUNT_NATIVE(448);
        gb_timed_fast_write8(ctx, 0xDC6C, ctx->a, 16);
        ctx->pc = 0x4BD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD7: L_4BD7: {
        // LD A,H
        GBRT_COUNT_NATIVE(448);
        ctx->a = ctx->h;
        ctx->pc = 0x4BD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BD8: L_4BD8: {
        // LD (0xDC6D),A
        GBRT_COUNT_NATIVE(448);
        gb_timed_fast_write8(ctx, 0xDC6D, ctx->a, 16);
        ctx->pc = 0x4BDB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4BDB: L_4BDB: {
        // RET
        GBRT_COUNT_NATIVE(448);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4C08: L_4C08: {
        // LDH A,(0xFFF6)
        GBRT_COUNT_NATIVE(449);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF6, 12);
        ctx->pc = 0x4C0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0A: L_4C0A: {
        // ADD A,0x50
        GBRT_COUNT_NATIVE(449);
        gb_add8(ctx, 0x50);
        ctx->pc = 0x4C0C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0C: L_4C0C: {
        // LD L,A
        GBRT_COUNT_NATIVE(449);
        ctx->l = ctx->a;
        ctx->pc = 0x4C0D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0D: L_4C0D: {
        // LDH A,(0xFFF7)
        GBRT_COUNT_NATIVE(449);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFF7, 12);
        ctx->pc = 0x4C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C0F: L_4C0F: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(449);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4C11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C11: L_4C11: {
        // LD H,A
        GBRT_COUNT_NATIVE(449);
        ctx->h = ctx->a;
        ctx->pc = 0x4C12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C12: L_4C12: {
        // LD DE,0x0310
        GBRT_COUNT_NATIVE(449);
        ctx->de = 0x0310;
        ctx->pc = 0x4C15;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C15: L_4C15: {
        // LD A,H
        GBRT_COUNT_NATIVE(449);
        ctx->a = ctx->h;
        ctx->pc = 0x4C16;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C16: L_4C16: {
        // CP D
        GBRT_COUNT_NATIVE(449);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x4C17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C17: L_4C17: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(449);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4C1B, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[449] && gb_rom_bank_of(ctx, 0x4C1B) == 0x01) goto L_4C1B;
            return;
        }
        gbrt_timed_jump(ctx, 0x4C19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C19: L_4C19: {
        // LD A,L
        GBRT_COUNT_NATIVE(449);
        ctx->a = ctx->l;
        ctx->pc = 0x4C1A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1A: L_4C1A: {
        // CP E
        GBRT_COUNT_NATIVE(449);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x4C1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1B: L_4C1B: {
        // RET C
        GBRT_COUNT_NATIVE(449);
        if (ctx->flag_c) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4C1C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1C: L_4C1C: {
        // LD BC,0x9020
        GBRT_COUNT_NATIVE(449);
        ctx->bc = 0x9020;
        ctx->pc = 0x4C1F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C1F: L_4C1F: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(449);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x4C22;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C22: L_4C22: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(449);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C23: L_4C23: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(449);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4C25;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C25: L_4C25: {
        // LD L,A
        GBRT_COUNT_NATIVE(449);
        ctx->l = ctx->a;
        ctx->pc = 0x4C26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C26: L_4C26: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(449);
        ctx->h = 0x00;
        ctx->pc = 0x4C28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C28: L_4C28: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(449);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4C29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C29: L_4C29: {
        // LD A,L
        GBRT_COUNT_NATIVE(449);
        ctx->a = ctx->l;
        ctx->pc = 0x4C2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2A: L_4C2A: {
        // ADD A,0x7D
        GBRT_COUNT_NATIVE(449);
        gb_add8(ctx, 0x7D);
        ctx->pc = 0x4C2C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2C: L_4C2C: {
        // LD E,A
        GBRT_COUNT_NATIVE(449);
        ctx->e = ctx->a;
        ctx->pc = 0x4C2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2D: L_4C2D: {
        // LD A,H
        GBRT_COUNT_NATIVE(449);
        ctx->a = ctx->h;
        ctx->pc = 0x4C2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C2E: L_4C2E: {
        // ADC A,0xD6
        GBRT_COUNT_NATIVE(449);
        gb_adc8(ctx, 0xD6);
        ctx->pc = 0x4C30;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C30: L_4C30: {
        // LD D,A
        GBRT_COUNT_NATIVE(449);
        ctx->d = ctx->a;
        ctx->pc = 0x4C31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C31: L_4C31: {
        // LD H,D
        GBRT_COUNT_NATIVE(449);
        ctx->h = ctx->d;
        ctx->pc = 0x4C32;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C32: L_4C32: {
        // LD L,E
        GBRT_COUNT_NATIVE(449);
        ctx->l = ctx->e;
        ctx->pc = 0x4C33;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C33: L_4C33: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_call(ctx, 0x41A8, 0x4C36);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x4C36: L_4C36: {
        // LD BC,0x8F70
        GBRT_COUNT_NATIVE(449);
        ctx->bc = 0x8F70;
        ctx->pc = 0x4C39;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C39: L_4C39: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_call(ctx, 0x41A8, 0x4C3C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x4C3C: L_4C3C: {
        // LD BC,0x9030
        GBRT_COUNT_NATIVE(449);
        ctx->bc = 0x9030;
        ctx->pc = 0x4C3F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C3F: L_4C3F: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(449);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x4C42;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C42: L_4C42: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(449);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C43: L_4C43: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(449);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4C45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C45: L_4C45: {
        // LD L,A
        GBRT_COUNT_NATIVE(449);
        ctx->l = ctx->a;
        ctx->pc = 0x4C46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C46: L_4C46: {
        // LD H,0x00
        GBRT_COUNT_NATIVE(449);
        ctx->h = 0x00;
        ctx->pc = 0x4C48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C48: L_4C48: {
        // ADD HL,HL
        GBRT_COUNT_NATIVE(449);
        gb_add16(ctx, ctx->hl);
        ctx->pc = 0x4C49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C49: L_4C49: {
        // LD A,L
        GBRT_COUNT_NATIVE(449);
        ctx->a = ctx->l;
        ctx->pc = 0x4C4A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4A: L_4C4A: {
        // ADD A,0xBD
        GBRT_COUNT_NATIVE(449);
        gb_add8(ctx, 0xBD);
        ctx->pc = 0x4C4C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4C: L_4C4C: {
        // LD E,A
        GBRT_COUNT_NATIVE(449);
        ctx->e = ctx->a;
        ctx->pc = 0x4C4D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4D: L_4C4D: {
        // LD A,H
        GBRT_COUNT_NATIVE(449);
        ctx->a = ctx->h;
        ctx->pc = 0x4C4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C4E: L_4C4E: {
        // ADC A,0xD6
        GBRT_COUNT_NATIVE(449);
        gb_adc8(ctx, 0xD6);
        ctx->pc = 0x4C50;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C50: L_4C50: {
        // LD D,A
        GBRT_COUNT_NATIVE(449);
        ctx->d = ctx->a;
        ctx->pc = 0x4C51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C51: L_4C51: {
        // LD H,D
        GBRT_COUNT_NATIVE(449);
        ctx->h = ctx->d;
        ctx->pc = 0x4C52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C52: L_4C52: {
        // LD L,E
        GBRT_COUNT_NATIVE(449);
        ctx->l = ctx->e;
        ctx->pc = 0x4C53;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C53: L_4C53: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_call(ctx, 0x41A8, 0x4C56);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x4C56: L_4C56: {
        // LD BC,0x8F80
        GBRT_COUNT_NATIVE(449);
        ctx->bc = 0x8F80;
        ctx->pc = 0x4C59;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C59: L_4C59: {
        // CALL 0x41A8
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_call(ctx, 0x41A8, 0x4C5C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[269] && gb_rom_bank_of(ctx, 0x41A8) == 0x01) return func_01_41a8(ctx);
        return;
    }
    case 0x4C5C: L_4C5C: {
        // LD HL,0xDCCF
        GBRT_COUNT_NATIVE(449);
        ctx->hl = 0xDCCF;
        ctx->pc = 0x4C5F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C5F: L_4C5F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(449);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C60;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C60: L_4C60: {
        // DEC A
        GBRT_COUNT_NATIVE(449);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4C61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C61: L_4C61: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(449);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x4C63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C63: L_4C63: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(449);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C64: L_4C64: {
        // RET
        GBRT_COUNT_NATIVE(449);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4bab(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4bc6(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4bc9(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4bcb(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4bd0(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4bd3(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4c08(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4c1b(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4c1c(gb_context* ctx) { select_spawn_buffer(ctx); }
void func_01_4c28(gb_context* ctx) { select_spawn_buffer(ctx); }

// ---------------------------------------------------------------------------
// Region spawn_frame_handler_a: bank 0x01, 25 instruction(s) in 1 routine(s):
//   spawn_frame_handler_a        0x4A72-0x4AA7  reconstructed
// ---------------------------------------------------------------------------
void func_01_4a72(gb_context* ctx) { spawn_frame_handler_a(ctx); }
static void spawn_frame_handler_a(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4A72: L_4A72: {
        // RST 08H
        GBRT_COUNT_NATIVE(450);
        gbrt_timed_rst(ctx, 0x0008, 0x4A73);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4A7A: L_4A7A: {
        // CALL 0x43FD
        GBRT_COUNT_NATIVE(450);
        gbrt_timed_call(ctx, 0x43FD, 0x4A7D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[284] && gb_rom_bank_of(ctx, 0x43FD) == 0x01) return func_01_43fd(ctx);
        return;
    }
    case 0x4A7D: L_4A7D: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(450);
        ctx->hl = 0x0000;
        ctx->pc = 0x4A80;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A80: L_4A80: {
        // LD A,L
        GBRT_COUNT_NATIVE(450);
        ctx->a = ctx->l;
        ctx->pc = 0x4A81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A81: L_4A81: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(450);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4A83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A83: L_4A83: {
        // LD A,H
        GBRT_COUNT_NATIVE(450);
        ctx->a = ctx->h;
        ctx->pc = 0x4A84;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A84: L_4A84: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(450);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4A86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A86: L_4A86: {
        // LD A,L
        GBRT_COUNT_NATIVE(450);
        ctx->a = ctx->l;
        ctx->pc = 0x4A87;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A87: L_4A87: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(450);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4A89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A89: L_4A89: {
        // LD A,H
        GBRT_COUNT_NATIVE(450);
        ctx->a = ctx->h;
        ctx->pc = 0x4A8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8A: L_4A8A: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(450);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x4A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8C: L_4A8C: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(450);
        ctx->de = 0x0001;
        ctx->pc = 0x4A8F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A8F: L_4A8F: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(450);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x4A92;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A92: L_4A92: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(450);
        gbrt_timed_call(ctx, 0x0561, 0x4A95);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[179] && gb_rom_bank_of(ctx, 0x0561) == 0x00) return func_0561(ctx);
        return;
    }
    case 0x4A95: L_4A95: {
        // LDH A,(0xFFDD)
        GBRT_COUNT_NATIVE(450);
        ctx->a = gb_timed_fast_read8(ctx, 0xFFDD, 12);
        ctx->pc = 0x4A97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A97: L_4A97: {
        // BIT 0,A
        GBRT_COUNT_NATIVE(450);
        gb_bit(ctx, 0, ctx->a);
        ctx->pc = 0x4A99;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A99: L_4A99: {
        // RET Z
        GBRT_COUNT_NATIVE(450);
        if (ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x4A9A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9A: L_4A9A: {
        // LD A,(0xDCDA)
        GBRT_COUNT_NATIVE(450);
        ctx->a = gb_timed_fast_read8(ctx, 0xDCDA, 16);
        ctx->pc = 0x4A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9D: L_4A9D: {
        // ADD A,0x01
        GBRT_COUNT_NATIVE(450);
        gb_add8(ctx, 0x01);
        ctx->pc = 0x4A9F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4A9F: L_4A9F: {
        // CP 0x30
        GBRT_COUNT_NATIVE(450);
        gb_cp8(ctx, 0x30);
        ctx->pc = 0x4AA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA1: L_4AA1: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(450);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4AA4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[450] && gb_rom_bank_of(ctx, 0x4AA4) == 0x01) goto L_4AA4;
            return;
        }
        gbrt_timed_jump(ctx, 0x4AA3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA3: L_4AA3: {
        // XOR A
        GBRT_COUNT_NATIVE(450);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4AA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA4: L_4AA4: {
        // LD (0xDCDA),A
        GBRT_COUNT_NATIVE(450);
        gb_timed_fast_write8(ctx, 0xDCDA, ctx->a, 16);
        ctx->pc = 0x4AA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4AA7: L_4AA7: {
        // RET
        GBRT_COUNT_NATIVE(450);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4aa1(gb_context* ctx) { spawn_frame_handler_a(ctx); }
void func_01_4aa4(gb_context* ctx) { spawn_frame_handler_a(ctx); }

// ---------------------------------------------------------------------------
// Region spawn_frame_handler_b: bank 0x01, 16 instruction(s) in 1 routine(s):
//   spawn_frame_handler_b        0x4C82-0x4CA4  reconstructed
// ---------------------------------------------------------------------------
void func_01_4c82(gb_context* ctx) { spawn_frame_handler_b(ctx); }
static void spawn_frame_handler_b(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4C82: L_4C82: {
        // CALL 0x4C08
        GBRT_COUNT_NATIVE(451);
        gbrt_timed_call(ctx, 0x4C08, 0x4C85);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[449] && gb_rom_bank_of(ctx, 0x4C08) == 0x01) return func_01_4c08(ctx);
        return;
    }
    case 0x4C85: L_4C85: {
        // CALL 0x43FD
        GBRT_COUNT_NATIVE(451);
        gbrt_timed_call(ctx, 0x43FD, 0x4C88);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[284] && gb_rom_bank_of(ctx, 0x43FD) == 0x01) return func_01_43fd(ctx);
        return;
    }
    case 0x4C88: L_4C88: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(451);
        ctx->hl = 0x0000;
        ctx->pc = 0x4C8B;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8B: L_4C8B: {
        // LD A,L
        GBRT_COUNT_NATIVE(451);
        ctx->a = ctx->l;
        ctx->pc = 0x4C8C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8C: L_4C8C: {
        // LDH (0xFFCD),A
        GBRT_COUNT_NATIVE(451);
        gb_timed_fast_write8(ctx, 0xFFCD, ctx->a, 12);
        ctx->pc = 0x4C8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8E: L_4C8E: {
        // LD A,H
        GBRT_COUNT_NATIVE(451);
        ctx->a = ctx->h;
        ctx->pc = 0x4C8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C8F: L_4C8F: {
        // LDH (0xFFCE),A
        GBRT_COUNT_NATIVE(451);
        gb_timed_fast_write8(ctx, 0xFFCE, ctx->a, 12);
        ctx->pc = 0x4C91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C91: L_4C91: {
        // LD A,L
        GBRT_COUNT_NATIVE(451);
        ctx->a = ctx->l;
        ctx->pc = 0x4C92;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C92: L_4C92: {
        // LDH (0xFFCF),A
        GBRT_COUNT_NATIVE(451);
        gb_timed_fast_write8(ctx, 0xFFCF, ctx->a, 12);
        ctx->pc = 0x4C94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C94: L_4C94: {
        // LD A,H
        GBRT_COUNT_NATIVE(451);
        ctx->a = ctx->h;
        ctx->pc = 0x4C95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C95: L_4C95: {
        // LDH (0xFFD0),A
        GBRT_COUNT_NATIVE(451);
        gb_timed_fast_write8(ctx, 0xFFD0, ctx->a, 12);
        ctx->pc = 0x4C97;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C97: L_4C97: {
        // LD DE,0x0002
        GBRT_COUNT_NATIVE(451);
        ctx->de = 0x0002;
        ctx->pc = 0x4C9A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C9A: L_4C9A: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(451);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x4C9D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4C9D: L_4C9D: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(451);
        gbrt_timed_call(ctx, 0x0561, 0x4CA0);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[179] && gb_rom_bank_of(ctx, 0x0561) == 0x00) return func_0561(ctx);
        return;
    }
    case 0x4CA0: L_4CA0: {
        // RST 08H
        GBRT_COUNT_NATIVE(451);
        gbrt_timed_rst(ctx, 0x0008, 0x4CA1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[130]) return rst_08(ctx);
        return;
    }
    case 0x4CA4: L_4CA4: {
        // RET
        GBRT_COUNT_NATIVE(451);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_01_4ca0(gb_context* ctx) { spawn_frame_handler_b(ctx); }
