// Translated guest code, unit bank00_low. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline u8 gb_fast_read8(gb_context* ctx, u16 addr);
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
static inline void gb_pack_flags(gb_context* ctx);
static void vblank_wait_region(gb_context* ctx);
static void divide_hl_by_c_region(gb_context* ctx);
static void multiply_hl_region(gb_context* ctx);
static void divide_a_by_c_region(gb_context* ctx);
static void data_unpacker(gb_context* ctx);
static void farcall_return_region(gb_context* ctx);
static void joypad_stat_region(gb_context* ctx);
static void lcd_control_region(gb_context* ctx);
static void oam_dma_copy_region(gb_context* ctx);
static void oam_clear_region(gb_context* ctx);
static void bg_map_fill_region(gb_context* ctx);
static void bg_map_clear_region(gb_context* ctx);
static void divide_region(gb_context* ctx);
static void stat_window_split_region(gb_context* ctx);
void func_1516(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);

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
        GBRT_COUNT_NATIVE(0);
        ctx->a = ctx->e;
        ctx->pc = 0x14B4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B4: L_14B4: {
        // SRL D
        GBRT_COUNT_NATIVE(0);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14B6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B6: L_14B6: {
        // RRA
        GBRT_COUNT_NATIVE(0);
        gb_rra(ctx);
        ctx->pc = 0x14B7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B7: L_14B7: {
        // SRL D
        GBRT_COUNT_NATIVE(0);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14B9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B9: L_14B9: {
        // RRA
        GBRT_COUNT_NATIVE(0);
        gb_rra(ctx);
        ctx->pc = 0x14BA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BA: L_14BA: {
        // SRL D
        GBRT_COUNT_NATIVE(0);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14BC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BC: L_14BC: {
        // RRA
        GBRT_COUNT_NATIVE(0);
        gb_rra(ctx);
        ctx->pc = 0x14BD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BD: L_14BD: {
        // SRL D
        GBRT_COUNT_NATIVE(0);
        ctx->d = gb_srl(ctx, ctx->d);
        ctx->pc = 0x14BF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14BF: L_14BF: {
        // RRA
        GBRT_COUNT_NATIVE(0);
        gb_rra(ctx);
        ctx->pc = 0x14C0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C0: L_14C0: {
        // LD E,A
        GBRT_COUNT_NATIVE(0);
        ctx->e = ctx->a;
        ctx->pc = 0x14C1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C1: L_14C1: {
        // RET
        GBRT_COUNT_NATIVE(0);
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
        GBRT_COUNT_NATIVE(1);
        ctx->a = ctx->l;
        ctx->pc = 0x14C3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C3: L_14C3: {
        // SRL H
        GBRT_COUNT_NATIVE(1);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14C5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C5: L_14C5: {
        // RRA
        GBRT_COUNT_NATIVE(1);
        gb_rra(ctx);
        ctx->pc = 0x14C6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C6: L_14C6: {
        // SRL H
        GBRT_COUNT_NATIVE(1);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14C8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C8: L_14C8: {
        // RRA
        GBRT_COUNT_NATIVE(1);
        gb_rra(ctx);
        ctx->pc = 0x14C9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14C9: L_14C9: {
        // SRL H
        GBRT_COUNT_NATIVE(1);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14CB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CB: L_14CB: {
        // RRA
        GBRT_COUNT_NATIVE(1);
        gb_rra(ctx);
        ctx->pc = 0x14CC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CC: L_14CC: {
        // SRL H
        GBRT_COUNT_NATIVE(1);
        ctx->h = gb_srl(ctx, ctx->h);
        ctx->pc = 0x14CE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CE: L_14CE: {
        // RRA
        GBRT_COUNT_NATIVE(1);
        gb_rra(ctx);
        ctx->pc = 0x14CF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14CF: L_14CF: {
        // LD L,A
        GBRT_COUNT_NATIVE(1);
        ctx->l = ctx->a;
        ctx->pc = 0x14D0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D0: L_14D0: {
        // RET
        GBRT_COUNT_NATIVE(1);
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
        GBRT_COUNT_NATIVE(4);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x1498;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1498: L_1498: {
        // RST 08H
        GBRT_COUNT_NATIVE(4);
        gbrt_timed_rst(ctx, 0x0008, 0x1499);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) return rst_08(ctx);
        return;
    }
    case 0x149C: L_149C: {
        // LD A,(0xC2E6)
        GBRT_COUNT_NATIVE(4);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E6) : ctx->wram[0x02E6]);
        gb_tick(ctx, 1);
        ctx->pc = 0x149F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x149F: L_149F: {
        // POP HL
        GBRT_COUNT_NATIVE(4);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x14A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A0: L_14A0: {
        // RET
        GBRT_COUNT_NATIVE(4);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x14A1: L_14A1: {
        // XOR A
        GBRT_COUNT_NATIVE(5);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x14A2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A2: L_14A2: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(5);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8C, v);
            ctx->hram[0x0C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x14A4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A4: L_14A4: {
        // LDH A,(0xFF8C)
        GBRT_COUNT_NATIVE(5);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8C) : ctx->hram[0x0C]);
        gb_tick(ctx, 1);
        ctx->pc = 0x14A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A6: L_14A6: {
        // AND A
        GBRT_COUNT_NATIVE(5);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x14A7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A7: L_14A7: {
        // JR Z,-5
        GBRT_COUNT_NATIVE(5);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x14A4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[5] && gb_rom_bank_of(ctx, 0x14A4) == 0x00) goto L_14A4;
            return;
        }
        gbrt_timed_jump(ctx, 0x14A9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14A9: L_14A9: {
        // RET
        GBRT_COUNT_NATIVE(5);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x14D1: L_14D1: {
        // PUSH BC
        GBRT_COUNT_NATIVE(2);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x14D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D2: L_14D2: {
        // LD C,A
        GBRT_COUNT_NATIVE(2);
        ctx->c = ctx->a;
        ctx->pc = 0x14D3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D3: L_14D3: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(2);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x14D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D5: L_14D5: {
        // PUSH AF
        GBRT_COUNT_NATIVE(2);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x14D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D6: L_14D6: {
        // LD A,C
        GBRT_COUNT_NATIVE(2);
        ctx->a = ctx->c;
        ctx->pc = 0x14D7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D7: L_14D7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(2);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x14D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14D9: L_14D9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(2);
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
        GBRT_COUNT_NATIVE(2);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x14DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14DD: L_14DD: {
        // LD E,A
        GBRT_COUNT_NATIVE(2);
        ctx->e = ctx->a;
        ctx->pc = 0x14DE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14DE: L_14DE: {
        // LD D,(HL)
        GBRT_COUNT_NATIVE(2);
        gb_tick(ctx, 7);
        ctx->d = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x14DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14DF: L_14DF: {
        // POP AF
        GBRT_COUNT_NATIVE(2);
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
        GBRT_COUNT_NATIVE(2);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x14E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14E2: L_14E2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(2);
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
        GBRT_COUNT_NATIVE(2);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x14E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14E6: L_14E6: {
        // RET
        GBRT_COUNT_NATIVE(2);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1506: L_1506: {
        // LD C,0x64
        GBRT_COUNT_NATIVE(3);
        ctx->c = 0x64;
        ctx->pc = 0x1508;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1508: L_1508: {
        // CALL 0x1516
        GBRT_COUNT_NATIVE(3);
        gbrt_timed_call(ctx, 0x1516, 0x150B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[8] && gb_rom_bank_of(ctx, 0x1516) == 0x00) return func_1516(ctx);
        return;
    }
    case 0x150B: L_150B: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x150C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x150C: L_150C: {
        // INC HL
        GBRT_COUNT_NATIVE(3);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x150D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x150D: L_150D: {
        // LD C,0x0A
        GBRT_COUNT_NATIVE(3);
        ctx->c = 0x0A;
        ctx->pc = 0x150F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x150F: L_150F: {
        // CALL 0x1516
        GBRT_COUNT_NATIVE(3);
        gbrt_timed_call(ctx, 0x1516, 0x1512);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[8] && gb_rom_bank_of(ctx, 0x1516) == 0x00) return func_1516(ctx);
        return;
    }
    case 0x1512: L_1512: {
        // LD (HL),B
        GBRT_COUNT_NATIVE(3);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->b);
        gb_tick(ctx, 1);
        ctx->pc = 0x1513;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1513: L_1513: {
        // INC HL
        GBRT_COUNT_NATIVE(3);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1514;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1514: L_1514: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(3);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x1515;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1515: L_1515: {
        // RET
        GBRT_COUNT_NATIVE(3);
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
        GBRT_COUNT_NATIVE(6);
        ctx->b = 0xFF;
        ctx->pc = 0x14E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14E9: L_14E9: {
        // INC B
        GBRT_COUNT_NATIVE(6);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x14EA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EA: L_14EA: {
        // LD A,L
        GBRT_COUNT_NATIVE(6);
        ctx->a = ctx->l;
        ctx->pc = 0x14EB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EB: L_14EB: {
        // SUB C
        GBRT_COUNT_NATIVE(6);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x14EC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EC: L_14EC: {
        // LD L,A
        GBRT_COUNT_NATIVE(6);
        ctx->l = ctx->a;
        ctx->pc = 0x14ED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14ED: L_14ED: {
        // LD A,H
        GBRT_COUNT_NATIVE(6);
        ctx->a = ctx->h;
        ctx->pc = 0x14EE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14EE: L_14EE: {
        // SBC A,0x00
        GBRT_COUNT_NATIVE(6);
        gb_sbc8(ctx, 0x00);
        ctx->pc = 0x14F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F0: L_14F0: {
        // LD H,A
        GBRT_COUNT_NATIVE(6);
        ctx->h = ctx->a;
        ctx->pc = 0x14F1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F1: L_14F1: {
        // JR NC,-10
        GBRT_COUNT_NATIVE(6);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x14E9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[6] && gb_rom_bank_of(ctx, 0x14E9) == 0x00) goto L_14E9;
            return;
        }
        gbrt_timed_jump(ctx, 0x14F3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F3: L_14F3: {
        // LD A,L
        GBRT_COUNT_NATIVE(6);
        ctx->a = ctx->l;
        ctx->pc = 0x14F4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F4: L_14F4: {
        // ADD A,C
        GBRT_COUNT_NATIVE(6);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x14F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F5: L_14F5: {
        // RET
        GBRT_COUNT_NATIVE(6);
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
        GBRT_COUNT_NATIVE(7);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x14F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F7: L_14F7: {
        // LD D,H
        GBRT_COUNT_NATIVE(7);
        ctx->d = ctx->h;
        ctx->pc = 0x14F8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F8: L_14F8: {
        // LD E,L
        GBRT_COUNT_NATIVE(7);
        ctx->e = ctx->l;
        ctx->pc = 0x14F9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14F9: L_14F9: {
        // LD HL,0x0000
        GBRT_COUNT_NATIVE(7);
        ctx->hl = 0x0000;
        ctx->pc = 0x14FC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14FC: L_14FC: {
        // LD A,C
        GBRT_COUNT_NATIVE(7);
        ctx->a = ctx->c;
        ctx->pc = 0x14FD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14FD: L_14FD: {
        // AND A
        GBRT_COUNT_NATIVE(7);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x14FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14FE: L_14FE: {
        // JR Z,4
        GBRT_COUNT_NATIVE(7);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1504, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[7] && gb_rom_bank_of(ctx, 0x1504) == 0x00) goto L_1504;
            return;
        }
        gbrt_timed_jump(ctx, 0x1500, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1500: L_1500: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(7);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x1501;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1501: L_1501: {
        // DEC C
        GBRT_COUNT_NATIVE(7);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x1502;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1502: L_1502: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(7);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x1500, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[7] && gb_rom_bank_of(ctx, 0x1500) == 0x00) goto L_1500;
            return;
        }
        gbrt_timed_jump(ctx, 0x1504, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1504: L_1504: {
        // POP DE
        GBRT_COUNT_NATIVE(7);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1505;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1505: L_1505: {
        // RET
        GBRT_COUNT_NATIVE(7);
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
        GBRT_COUNT_NATIVE(8);
        ctx->b = 0xFF;
        ctx->pc = 0x1518;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1518: L_1518: {
        // INC B
        GBRT_COUNT_NATIVE(8);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x1519;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1519: L_1519: {
        // SUB C
        GBRT_COUNT_NATIVE(8);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x151A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x151A: L_151A: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(8);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x1518, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[8] && gb_rom_bank_of(ctx, 0x1518) == 0x00) goto L_1518;
            return;
        }
        gbrt_timed_jump(ctx, 0x151C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x151C: L_151C: {
        // ADD A,C
        GBRT_COUNT_NATIVE(8);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x151D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x151D: L_151D: {
        // RET
        GBRT_COUNT_NATIVE(8);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_1518(gb_context* ctx) { divide_a_by_c_region(ctx); }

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
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0CAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CAB: L_0CAB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CAC: L_0CAC: {
        // CP 0x52
        GBRT_COUNT_NATIVE(9);
        gb_cp8(ctx, 0x52);
        ctx->pc = 0x0CAE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CAE: L_0CAE: {
        // JP NZ,0x0CD4
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CD4) == 0x00) goto L_0CD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CB1, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB1: L_0CB1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB2: L_0CB2: {
        // CP 0x4E
        GBRT_COUNT_NATIVE(9);
        gb_cp8(ctx, 0x4E);
        ctx->pc = 0x0CB4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB4: L_0CB4: {
        // JP NZ,0x0CD4
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CD4) == 0x00) goto L_0CD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CB7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB7: L_0CB7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CB8: L_0CB8: {
        // CP 0x43
        GBRT_COUNT_NATIVE(9);
        gb_cp8(ctx, 0x43);
        ctx->pc = 0x0CBA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CBA: L_0CBA: {
        // JP Z,0x0CC8
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CC8, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CC8) == 0x00) goto L_0CC8;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CBD, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CBD: L_0CBD: {
        // CP 0x58
        GBRT_COUNT_NATIVE(9);
        gb_cp8(ctx, 0x58);
        ctx->pc = 0x0CBF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CBF: L_0CBF: {
        // JP NZ,0x0CD4
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD4, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CD4) == 0x00) goto L_0CD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CC2, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CC2: L_0CC2: {
        // LD BC,0x0003
        GBRT_COUNT_NATIVE(9);
        ctx->bc = 0x0003;
        ctx->pc = 0x0CC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CC5: L_0CC5: {
        // JP 0x0CCB
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0CCB, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0CCB) == 0x00) goto L_0CCB;
        return;
    }
    case 0x0CC8: L_0CC8: {
        // LD BC,0x0012
        GBRT_COUNT_NATIVE(9);
        ctx->bc = 0x0012;
        ctx->pc = 0x0CCB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCB: L_0CCB: {
        // POP HL
        GBRT_COUNT_NATIVE(9);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0CCC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCC: L_0CCC: {
        // ADD HL,BC
        GBRT_COUNT_NATIVE(9);
        gb_add16(ctx, ctx->bc);
        ctx->pc = 0x0CCD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCD: L_0CCD: {
        // SCF
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CCF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CCF: L_0CCF: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CD0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD0: L_0CD0: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CD1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD1: L_0CD1: {
        // JP 0x0CEC
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0CEC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0CEC) == 0x00) goto L_0CEC;
        return;
    }
    case 0x0CD4: L_0CD4: {
        // POP HL
        GBRT_COUNT_NATIVE(9);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0CD5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD5: L_0CD5: {
        // RST 00H
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_rst(ctx, 0x0000, 0x0CD6);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[80]) return rst_00(ctx);
        return;
    }
    case 0x0CD6: L_0CD6: {
        // RET
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0CD7: L_0CD7: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD8: L_0CD8: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CD9: L_0CD9: {
        // JP 0x0D14
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0D14, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0D14) == 0x00) goto L_0D14;
        return;
    }
    case 0x0CDC: L_0CDC: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CDD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CDD: L_0CDD: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CDE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CDE: L_0CDE: {
        // JP 0x0D19
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0D19, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0D19) == 0x00) goto L_0D19;
        return;
    }
    case 0x0CE1: L_0CE1: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CE2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE2: L_0CE2: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CE3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE3: L_0CE3: {
        // JP 0x0D1E
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0D1E, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0D1E) == 0x00) goto L_0D1E;
        return;
    }
    case 0x0CE6: L_0CE6: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CE7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE7: L_0CE7: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CEB, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CEB) == 0x00) goto L_0CEB;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CE9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CE9: L_0CE9: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CEA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CEA: L_0CEA: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CEB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CEB: L_0CEB: {
        // RET NC
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CED;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CED: L_0CED: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CF1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CF1) == 0x00) goto L_0CF1;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CEF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CEF: L_0CEF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF0: L_0CF0: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CF1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF1: L_0CF1: {
        // JR C,20
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D07) == 0x00) goto L_0D07;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CF3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF3: L_0CF3: {
        // PUSH AF
        GBRT_COUNT_NATIVE(9);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0CF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF4: L_0CF4: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF5: L_0CF5: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF6: L_0CF6: {
        // INC DE
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0CF7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF7: L_0CF7: {
        // POP AF
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0CF9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CF9: L_0CF9: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CFD) == 0x00) goto L_0CFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CFB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFB: L_0CFB: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0CFC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFC: L_0CFC: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0CFD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFD: L_0CFD: {
        // JR C,8
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D07, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D07) == 0x00) goto L_0D07;
            return;
        }
        gbrt_timed_jump(ctx, 0x0CFF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CFF: L_0CFF: {
        // PUSH AF
        GBRT_COUNT_NATIVE(9);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0D00;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D00: L_0D00: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D01: L_0D01: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0D02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D02: L_0D02: {
        // INC DE
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D03: L_0D03: {
        // POP AF
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0CEC, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0CEC) == 0x00) goto L_0CEC;
        return;
    }
    case 0x0D07: L_0D07: {
        // LD BC,0x0002
        GBRT_COUNT_NATIVE(9);
        ctx->bc = 0x0002;
        ctx->pc = 0x0D0A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0A: L_0D0A: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0B: L_0D0B: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D0F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D0F) == 0x00) goto L_0D0F;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D0D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0D: L_0D0D: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0E: L_0D0E: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D0F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D0F: L_0D0F: {
        // JR C,27
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D2C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D2C) == 0x00) goto L_0D2C;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D11, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D11: L_0D11: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D12;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D12: L_0D12: {
        // JR Z,-61
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CD7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CD7) == 0x00) goto L_0CD7;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D14, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D14: L_0D14: {
        // RL C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_rl(ctx, ctx->c);
        ctx->pc = 0x0D16;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D16: L_0D16: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D17;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D17: L_0D17: {
        // JR Z,-61
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CDC, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CDC) == 0x00) goto L_0CDC;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D19, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D19: L_0D19: {
        // JR NC,66
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D5D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D1B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1B: L_0D1B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1C: L_0D1C: {
        // JR Z,-61
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CE1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CE1) == 0x00) goto L_0CE1;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D1E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1E: L_0D1E: {
        // DEC C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0D1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D1F: L_0D1F: {
        // PUSH HL
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0D20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D20: L_0D20: {
        // RL C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_rl(ctx, ctx->c);
        ctx->pc = 0x0D22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D22: L_0D22: {
        // LD L,A
        GBRT_COUNT_NATIVE(9);
        ctx->l = ctx->a;
        ctx->pc = 0x0D23;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D23: L_0D23: {
        // LD A,C
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->c;
        ctx->pc = 0x0D24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D24: L_0D24: {
        // CP 0x09
        GBRT_COUNT_NATIVE(9);
        gb_cp8(ctx, 0x09);
        ctx->pc = 0x0D26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D26: L_0D26: {
        // LD A,L
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->l;
        ctx->pc = 0x0D27;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D27: L_0D27: {
        // POP HL
        GBRT_COUNT_NATIVE(9);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0D28;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D28: L_0D28: {
        // JR Z,111
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D99, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D99) == 0x00) goto L_0D99;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D2A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D2A: L_0D2A: {
        // JR 49
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0D5D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
        return;
    }
    case 0x0D2C: L_0D2C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D2D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D2D: L_0D2D: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D31, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D31) == 0x00) goto L_0D31;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D2F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D2F: L_0D2F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D30: L_0D30: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D31;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D31: L_0D31: {
        // JR NC,22
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D33, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D33: L_0D33: {
        // INC C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0D34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D34: L_0D34: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D35;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D35: L_0D35: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D39, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D39) == 0x00) goto L_0D39;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D37, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D37: L_0D37: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D38: L_0D38: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D39;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D39: L_0D39: {
        // JR NC,34
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D5D, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D3B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3B: L_0D3B: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0D3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3C: L_0D3C: {
        // INC HL
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x0D3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3D: L_0D3D: {
        // INC C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0D3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3E: L_0D3E: {
        // DEC C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0D3F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D3F: L_0D3F: {
        // JR Z,-91
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0CE6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0CE6) == 0x00) goto L_0CE6;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D41, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D41: L_0D41: {
        // PUSH AF
        GBRT_COUNT_NATIVE(9);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0D42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D42: L_0D42: {
        // LD A,C
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->c;
        ctx->pc = 0x0D43;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D43: L_0D43: {
        // ADD A,0x08
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, 0x08);
        ctx->pc = 0x0D45;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D45: L_0D45: {
        // LD C,A
        GBRT_COUNT_NATIVE(9);
        ctx->c = ctx->a;
        ctx->pc = 0x0D46;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D46: L_0D46: {
        // POP AF
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0D5D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0D5D) == 0x00) goto L_0D5D;
        return;
    }
    case 0x0D49: L_0D49: {
        // PUSH AF
        GBRT_COUNT_NATIVE(9);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0D4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4A: L_0D4A: {
        // LD A,E
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->e;
        ctx->pc = 0x0D4B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4B: L_0D4B: {
        // SCF
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0D4E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4E: L_0D4E: {
        // LD L,A
        GBRT_COUNT_NATIVE(9);
        ctx->l = ctx->a;
        ctx->pc = 0x0D4F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D4F: L_0D4F: {
        // LD A,D
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->d;
        ctx->pc = 0x0D50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D50: L_0D50: {
        // SBC A,B
        GBRT_COUNT_NATIVE(9);
        gb_sbc8(ctx, ctx->b);
        ctx->pc = 0x0D51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D51: L_0D51: {
        // LD H,A
        GBRT_COUNT_NATIVE(9);
        ctx->h = ctx->a;
        ctx->pc = 0x0D52;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D52: L_0D52: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D53: L_0D53: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0D54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D54: L_0D54: {
        // INC DE
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0D55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D55: L_0D55: {
        // DEC C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0D56;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D56: L_0D56: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D52, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D52) == 0x00) goto L_0D52;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D58, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D58: L_0D58: {
        // POP HL
        GBRT_COUNT_NATIVE(9);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0D59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D59: L_0D59: {
        // INC HL
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x0D5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D5A: L_0D5A: {
        // POP AF
        GBRT_COUNT_NATIVE(9);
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
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0CEC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0CEC) == 0x00) goto L_0CEC;
        return;
    }
    case 0x0D5D: L_0D5D: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D5E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D5E: L_0D5E: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D62, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D62) == 0x00) goto L_0D62;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D60, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D60: L_0D60: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D61: L_0D61: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D62;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D62: L_0D62: {
        // JR NC,-27
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D64, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D64: L_0D64: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D65;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D65: L_0D65: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D69, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D69) == 0x00) goto L_0D69;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D67, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D67: L_0D67: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D68;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D68: L_0D68: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D69;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D69: L_0D69: {
        // RL B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D6B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6B: L_0D6B: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D6C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6C: L_0D6C: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D70, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D70) == 0x00) goto L_0D70;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D6E, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6E: L_0D6E: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D6F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D6F: L_0D6F: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D70;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D70: L_0D70: {
        // JR C,14
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D80, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D80) == 0x00) goto L_0D80;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D72, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D72: L_0D72: {
        // INC B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x0D73;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D73: L_0D73: {
        // DEC B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0D74;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D74: L_0D74: {
        // JR NZ,-45
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D76, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D76: L_0D76: {
        // INC B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_inc8(ctx, ctx->b);
        ctx->pc = 0x0D77;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D77: L_0D77: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D78;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D78: L_0D78: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D7C, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D7C) == 0x00) goto L_0D7C;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D7A, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7A: L_0D7A: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7B: L_0D7B: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D7C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7C: L_0D7C: {
        // RL B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D7E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D7E: L_0D7E: {
        // JR -55
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0D49, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
        return;
    }
    case 0x0D80: L_0D80: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D81;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D81: L_0D81: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D85, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D85) == 0x00) goto L_0D85;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D83, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D83: L_0D83: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D84: L_0D84: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D85;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D85: L_0D85: {
        // RL B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D87;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D87: L_0D87: {
        // SET 2,B
        GBRT_COUNT_NATIVE(9);
        ctx->b |= 0x04;
        ctx->pc = 0x0D89;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D89: L_0D89: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8A: L_0D8A: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D8E, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D8E) == 0x00) goto L_0D8E;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D8C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8C: L_0D8C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8D: L_0D8D: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D8E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D8E: L_0D8E: {
        // JR C,-71
        GBRT_COUNT_NATIVE(9);
        if (ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0D49, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D90, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D90: L_0D90: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D91;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D91: L_0D91: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D95, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D95) == 0x00) goto L_0D95;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D93, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D93: L_0D93: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0D94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D94: L_0D94: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0D95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D95: L_0D95: {
        // RL B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0D97;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D97: L_0D97: {
        // JR -80
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0D49, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0D49) == 0x00) goto L_0D49;
        return;
    }
    case 0x0D99: L_0D99: {
        // LD BC,0x0004
        GBRT_COUNT_NATIVE(9);
        ctx->bc = 0x0004;
        ctx->pc = 0x0D9C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D9C: L_0D9C: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0D9D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D9D: L_0D9D: {
        // JR NZ,2
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0DA1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0DA1) == 0x00) goto L_0DA1;
            return;
        }
        gbrt_timed_jump(ctx, 0x0D9F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0D9F: L_0D9F: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA0: L_0DA0: {
        // ADC A,A
        GBRT_COUNT_NATIVE(9);
        gb_adc8(ctx, ctx->a);
        ctx->pc = 0x0DA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA1: L_0DA1: {
        // RL B
        GBRT_COUNT_NATIVE(9);
        ctx->b = gb_rl(ctx, ctx->b);
        ctx->pc = 0x0DA3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA3: L_0DA3: {
        // DEC C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0DA4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA4: L_0DA4: {
        // JP NZ,0x0D9C
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0D9C, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0D9C) == 0x00) goto L_0D9C;
            return;
        }
        gbrt_timed_jump(ctx, 0x0DA7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA7: L_0DA7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(9);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA8: L_0DA8: {
        // LD A,B
        GBRT_COUNT_NATIVE(9);
        ctx->a = ctx->b;
        ctx->pc = 0x0DA9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DA9: L_0DA9: {
        // ADD A,0x03
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, 0x03);
        ctx->pc = 0x0DAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAB: L_0DAB: {
        // ADD A,A
        GBRT_COUNT_NATIVE(9);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0DAC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAC: L_0DAC: {
        // LD C,A
        GBRT_COUNT_NATIVE(9);
        ctx->c = ctx->a;
        ctx->pc = 0x0DAD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAD: L_0DAD: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAE: L_0DAE: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DAF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DAF: L_0DAF: {
        // INC DE
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0DB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB0: L_0DB0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(9);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB1: L_0DB1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(9);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB2: L_0DB2: {
        // INC DE
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0DB3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB3: L_0DB3: {
        // DEC C
        GBRT_COUNT_NATIVE(9);
        ctx->c = gb_dec8(ctx, ctx->c);
        ctx->pc = 0x0DB4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB4: L_0DB4: {
        // JP NZ,0x0DAD
        GBRT_COUNT_NATIVE(9);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0DAD, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[9] && gb_rom_bank_of(ctx, 0x0DAD) == 0x00) goto L_0DAD;
            return;
        }
        gbrt_timed_jump(ctx, 0x0DB7, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DB7: L_0DB7: {
        // JP 0x0CF7
        GBRT_COUNT_NATIVE(9);
        gbrt_timed_jump(ctx, 0x0CF7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[9] && gb_rom_bank_of(ctx, 0x0CF7) == 0x00) goto L_0CF7;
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
        GBRT_COUNT_NATIVE(10);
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
        GBRT_COUNT_NATIVE(10);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1470: L_1470: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(10);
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
        GBRT_COUNT_NATIVE(10);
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
    GBRT_COUNT_NATIVE(11);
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
        GBRT_COUNT_NATIVE(12);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B20: L_0B20: {
        // LD A,0xC3
        GBRT_COUNT_NATIVE(12);
        ctx->a = 0xC3;
        ctx->pc = 0x0B22;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B22: L_0B22: {
        // LD (0xC2D4),A
        GBRT_COUNT_NATIVE(12);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D4, v);
            ctx->wram[0x02D4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B25: L_0B25: {
        // LD A,L
        GBRT_COUNT_NATIVE(12);
        ctx->a = ctx->l;
        ctx->pc = 0x0B26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B26: L_0B26: {
        // LD (0xC2D5),A
        GBRT_COUNT_NATIVE(12);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D5, v);
            ctx->wram[0x02D5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B29: L_0B29: {
        // LD A,H
        GBRT_COUNT_NATIVE(12);
        ctx->a = ctx->h;
        ctx->pc = 0x0B2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2A: L_0B2A: {
        // LD (0xC2D6),A
        GBRT_COUNT_NATIVE(12);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D6, v);
            ctx->wram[0x02D6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2D: L_0B2D: {
        // EI
        GBRT_COUNT_NATIVE(12);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B2E: L_0B2E: {
        // RET
        GBRT_COUNT_NATIVE(12);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0B3B: L_0B3B: {
        // PUSH BC
        GBRT_COUNT_NATIVE(13);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0B3C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3C: L_0B3C: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(13);
        ctx->c = 0x00;
        ctx->pc = 0x0B3E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3E: L_0B3E: {
        // LD A,0x20
        GBRT_COUNT_NATIVE(13);
        ctx->a = 0x20;
        ctx->pc = 0x0B40;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B40: L_0B40: {
        // LD (C),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B41: L_0B41: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B42: L_0B42: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B43: L_0B43: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B44: L_0B44: {
        // LD B,A
        GBRT_COUNT_NATIVE(13);
        ctx->b = ctx->a;
        ctx->pc = 0x0B45;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B45: L_0B45: {
        // LD A,0x10
        GBRT_COUNT_NATIVE(13);
        ctx->a = 0x10;
        ctx->pc = 0x0B47;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B47: L_0B47: {
        // LD (C),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B48: L_0B48: {
        // LD A,B
        GBRT_COUNT_NATIVE(13);
        ctx->a = ctx->b;
        ctx->pc = 0x0B49;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B49: L_0B49: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(13);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x0B4B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4B: L_0B4B: {
        // SWAP A
        GBRT_COUNT_NATIVE(13);
        ctx->a = gb_swap(ctx, ctx->a);
        ctx->pc = 0x0B4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4D: L_0B4D: {
        // LD B,A
        GBRT_COUNT_NATIVE(13);
        ctx->b = ctx->a;
        ctx->pc = 0x0B4E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4E: L_0B4E: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B4F: L_0B4F: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B50: L_0B50: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B51: L_0B51: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B52: L_0B52: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B53: L_0B53: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B54: L_0B54: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B55: L_0B55: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B56: L_0B56: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B57: L_0B57: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B58: L_0B58: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B59: L_0B59: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5A: L_0B5A: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5B: L_0B5B: {
        // LD A,(C)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B5C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5C: L_0B5C: {
        // AND 0x0F
        GBRT_COUNT_NATIVE(13);
        gb_and8(ctx, 0x0F);
        ctx->pc = 0x0B5E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5E: L_0B5E: {
        // OR B
        GBRT_COUNT_NATIVE(13);
        gb_or8(ctx, ctx->b);
        ctx->pc = 0x0B5F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B5F: L_0B5F: {
        // CPL
        GBRT_COUNT_NATIVE(13);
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
        GBRT_COUNT_NATIVE(13);
        ctx->b = ctx->a;
        ctx->pc = 0x0B61;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B61: L_0B61: {
        // LD A,0x30
        GBRT_COUNT_NATIVE(13);
        ctx->a = 0x30;
        ctx->pc = 0x0B63;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B63: L_0B63: {
        // LD (C),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B64: L_0B64: {
        // LDH A,(0xFF8A)
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8A) : ctx->hram[0x0A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B66: L_0B66: {
        // XOR B
        GBRT_COUNT_NATIVE(13);
        gb_xor8(ctx, ctx->b);
        ctx->pc = 0x0B67;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B67: L_0B67: {
        // AND B
        GBRT_COUNT_NATIVE(13);
        gb_and8(ctx, ctx->b);
        ctx->pc = 0x0B68;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B68: L_0B68: {
        // LDH (0xFF8B),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8B, v);
            ctx->hram[0x0B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6A: L_0B6A: {
        // LD A,B
        GBRT_COUNT_NATIVE(13);
        ctx->a = ctx->b;
        ctx->pc = 0x0B6B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6B: L_0B6B: {
        // LDH (0xFF8A),A
        GBRT_COUNT_NATIVE(13);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8A, v);
            ctx->hram[0x0A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6D: L_0B6D: {
        // POP BC
        GBRT_COUNT_NATIVE(13);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0B6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B6E: L_0B6E: {
        // RET
        GBRT_COUNT_NATIVE(13);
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
        GBRT_COUNT_NATIVE(14);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B30: L_0B30: {
        // LD A,0xD9
        GBRT_COUNT_NATIVE(14);
        ctx->a = 0xD9;
        ctx->pc = 0x0B32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B32: L_0B32: {
        // LD (0xC2D4),A
        GBRT_COUNT_NATIVE(14);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2D4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2D4, v);
            ctx->wram[0x02D4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B35;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B35: L_0B35: {
        // EI
        GBRT_COUNT_NATIVE(14);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B36;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B36: L_0B36: {
        // RET
        GBRT_COUNT_NATIVE(14);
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
        GBRT_COUNT_NATIVE(15);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0B38;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B38: L_0B38: {
        // RET
        GBRT_COUNT_NATIVE(15);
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
        GBRT_COUNT_NATIVE(16);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0B3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B3A: L_0B3A: {
        // RET
        GBRT_COUNT_NATIVE(16);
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
        GBRT_COUNT_NATIVE(17);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0B88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B88: L_0B88: {
        // DI
        GBRT_COUNT_NATIVE(17);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B89: L_0B89: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(17);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF90) : ctx->hram[0x10]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8B: L_0B8B: {
        // OR 0x80
        GBRT_COUNT_NATIVE(17);
        gb_or8(ctx, 0x80);
        ctx->pc = 0x0B8D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B8D: L_0B8D: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(17);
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
        GBRT_COUNT_NATIVE(17);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF90, v);
            ctx->hram[0x10] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B91: L_0B91: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(17);
        ctx->a = 0x01;
        ctx->pc = 0x0B93;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B93: L_0B93: {
        // LDH (0xFF8D),A
        GBRT_COUNT_NATIVE(17);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8D, v);
            ctx->hram[0x0D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0B95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B95: L_0B95: {
        // POP AF
        GBRT_COUNT_NATIVE(17);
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
        GBRT_COUNT_NATIVE(17);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B97;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B97: L_0B97: {
        // RET
        GBRT_COUNT_NATIVE(17);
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
        GBRT_COUNT_NATIVE(18);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0B99;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B99: L_0B99: {
        // DI
        GBRT_COUNT_NATIVE(18);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x0B9A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9A: L_0B9A: {
        // LDH A,(0xFF40)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x0B9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9C: L_0B9C: {
        // BIT 7,A
        GBRT_COUNT_NATIVE(18);
        gb_bit(ctx, 7, ctx->a);
        ctx->pc = 0x0B9E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B9E: L_0B9E: {
        // JR Z,31
        GBRT_COUNT_NATIVE(18);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BBF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[18] && gb_rom_bank_of(ctx, 0x0BBF) == 0x00) goto L_0BBF;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BA0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA0: L_0BA0: {
        // LD A,(0xFFFF)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 15);
        ctx->a = gb_read8(ctx, 0xFFFF);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BA3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA3: L_0BA3: {
        // LDH (0xFF8E),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8E, v);
            ctx->hram[0x0E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0BA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA5: L_0BA5: {
        // RES 0,A
        GBRT_COUNT_NATIVE(18);
        ctx->a &= static_cast<u8>(~0x01);
        ctx->pc = 0x0BA7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BA7: L_0BA7: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(18);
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
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x44] : gb_read8(ctx, 0xFF44));
        gb_tick(ctx, 1);
        ctx->pc = 0x0BAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAB: L_0BAB: {
        // CP 0x91
        GBRT_COUNT_NATIVE(18);
        gb_cp8(ctx, 0x91);
        ctx->pc = 0x0BAD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAD: L_0BAD: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(18);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BA9, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[18] && gb_rom_bank_of(ctx, 0x0BA9) == 0x00) goto L_0BA9;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BAF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BAF: L_0BAF: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF90) : ctx->hram[0x10]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB1: L_0BB1: {
        // AND 0x7F
        GBRT_COUNT_NATIVE(18);
        gb_and8(ctx, 0x7F);
        ctx->pc = 0x0BB3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB3: L_0BB3: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(18);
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
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF90, v);
            ctx->hram[0x10] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB7: L_0BB7: {
        // LDH A,(0xFF8E)
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8E) : ctx->hram[0x0E]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BB9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BB9: L_0BB9: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(18);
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
        GBRT_COUNT_NATIVE(18);
        ctx->a = 0x00;
        ctx->pc = 0x0BBD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBD: L_0BBD: {
        // LDH (0xFF8D),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8D, v);
            ctx->hram[0x0D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0BBF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BBF: L_0BBF: {
        // LD HL,0x8000
        GBRT_COUNT_NATIVE(18);
        ctx->hl = 0x8000;
        ctx->pc = 0x0BC2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC2: L_0BC2: {
        // LD DE,0x8001
        GBRT_COUNT_NATIVE(18);
        ctx->de = 0x8001;
        ctx->pc = 0x0BC5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC5: L_0BC5: {
        // LD BC,0x1FFF
        GBRT_COUNT_NATIVE(18);
        ctx->bc = 0x1FFF;
        ctx->pc = 0x0BC8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BC8: L_0BC8: {
        // LD A,0xAA
        GBRT_COUNT_NATIVE(18);
        ctx->a = 0xAA;
        ctx->pc = 0x0BCA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCA: L_0BCA: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(18);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCB: L_0BCB: {
        // RST 00H
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_rst(ctx, 0x0000, 0x0BCC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[80]) return rst_00(ctx);
        return;
    }
    case 0x0BCC: L_0BCC: {
        // EI
        GBRT_COUNT_NATIVE(18);
        ctx->ei_pending = 1;
        ctx->pc = 0x0BCD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BCD: L_0BCD: {
        // POP AF
        GBRT_COUNT_NATIVE(18);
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
        GBRT_COUNT_NATIVE(18);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0ba9(gb_context* ctx) { lcd_control_region(ctx); }
void func_0bbf(gb_context* ctx) { lcd_control_region(ctx); }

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
        GBRT_COUNT_NATIVE(19);
        ctx->c = 0x80;
        ctx->pc = 0x0B71;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B71: L_0B71: {
        // LD B,0x0A
        GBRT_COUNT_NATIVE(19);
        ctx->b = 0x0A;
        ctx->pc = 0x0B73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B73: L_0B73: {
        // LD HL,0x0B7D
        GBRT_COUNT_NATIVE(19);
        ctx->hl = 0x0B7D;
        ctx->pc = 0x0B76;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B76: L_0B76: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(19);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0B77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B77: L_0B77: {
        // LD (C),A
        GBRT_COUNT_NATIVE(19);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B78: L_0B78: {
        // INC C
        GBRT_COUNT_NATIVE(19);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x0B79;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B79: L_0B79: {
        // DEC B
        GBRT_COUNT_NATIVE(19);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0B7A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B7A: L_0B7A: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(19);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0B76, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[19] && gb_rom_bank_of(ctx, 0x0B76) == 0x00) goto L_0B76;
            return;
        }
        gbrt_timed_jump(ctx, 0x0B7C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B7C: L_0B7C: {
        // RET
        GBRT_COUNT_NATIVE(19);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0b76(gb_context* ctx) { oam_dma_copy_region(ctx); }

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
        GBRT_COUNT_NATIVE(20);
        ctx->hl = 0xC000;
        ctx->pc = 0x0BD2;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD2: L_0BD2: {
        // XOR A
        GBRT_COUNT_NATIVE(20);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0BD3;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD3: L_0BD3: {
        // LD B,0xA0
        GBRT_COUNT_NATIVE(20);
        ctx->b = 0xA0;
        ctx->pc = 0x0BD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD5: L_0BD5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(20);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0BD6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD6: L_0BD6: {
        // DEC B
        GBRT_COUNT_NATIVE(20);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0BD7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD7: L_0BD7: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(20);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BD5, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[20] && gb_rom_bank_of(ctx, 0x0BD5) == 0x00) goto L_0BD5;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BD9, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BD9: L_0BD9: {
        // RET
        GBRT_COUNT_NATIVE(20);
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
        GBRT_COUNT_NATIVE(21);
        ctx->a = 0x00;
        ctx->pc = 0x0BDC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BDC: L_0BDC: {
        // LD HL,0x9800
        GBRT_COUNT_NATIVE(21);
        ctx->hl = 0x9800;
        ctx->pc = 0x0BDF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BDF: L_0BDF: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(21);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0BE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE0: L_0BE0: {
        // BIT 2,H
        GBRT_COUNT_NATIVE(21);
        gb_bit(ctx, 2, ctx->h);
        ctx->pc = 0x0BE2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE2: L_0BE2: {
        // JR Z,-5
        GBRT_COUNT_NATIVE(21);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BDF, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[21] && gb_rom_bank_of(ctx, 0x0BDF) == 0x00) goto L_0BDF;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BE4, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE4: L_0BE4: {
        // RET
        GBRT_COUNT_NATIVE(21);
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
        GBRT_COUNT_NATIVE(22);
        ctx->a = 0x00;
        ctx->pc = 0x0BE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BE7: L_0BE7: {
        // LD HL,0x9C00
        GBRT_COUNT_NATIVE(22);
        ctx->hl = 0x9C00;
        ctx->pc = 0x0BEA;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BEA: L_0BEA: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(22);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0BEB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BEB: L_0BEB: {
        // BIT 5,H
        GBRT_COUNT_NATIVE(22);
        gb_bit(ctx, 5, ctx->h);
        ctx->pc = 0x0BED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BED: L_0BED: {
        // JR Z,-5
        GBRT_COUNT_NATIVE(22);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BEA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[22] && gb_rom_bank_of(ctx, 0x0BEA) == 0x00) goto L_0BEA;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BEF, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BEF: L_0BEF: {
        // RET
        GBRT_COUNT_NATIVE(22);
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
        GBRT_COUNT_NATIVE(23);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0BF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF1: L_0BF1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF2: L_0BF2: {
        // INC DE
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0BF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF3: L_0BF3: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(23);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x0BF4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF4: L_0BF4: {
        // INC DE
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x0BF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF5: L_0BF5: {
        // DEC BC
        GBRT_COUNT_NATIVE(23);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x0BF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF6: L_0BF6: {
        // LD A,B
        GBRT_COUNT_NATIVE(23);
        ctx->a = ctx->b;
        ctx->pc = 0x0BF7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF7: L_0BF7: {
        // OR C
        GBRT_COUNT_NATIVE(23);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x0BF8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BF8: L_0BF8: {
        // JR NZ,-10
        GBRT_COUNT_NATIVE(23);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0BF0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[23] && gb_rom_bank_of(ctx, 0x0BF0) == 0x00) goto L_0BF0;
            return;
        }
        gbrt_timed_jump(ctx, 0x0BFA, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFA: L_0BFA: {
        // RET
        GBRT_COUNT_NATIVE(23);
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
        GBRT_COUNT_NATIVE(24);
        ctx->e = 0xFF;
        ctx->pc = 0x0BFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFD: L_0BFD: {
        // INC E
        GBRT_COUNT_NATIVE(24);
        ctx->e = gb_inc8(ctx, ctx->e);
        ctx->pc = 0x0BFE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFE: L_0BFE: {
        // SUB C
        GBRT_COUNT_NATIVE(24);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x0BFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0BFF: L_0BFF: {
        // JR NC,-4
        GBRT_COUNT_NATIVE(24);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0BFD, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[24] && gb_rom_bank_of(ctx, 0x0BFD) == 0x00) goto L_0BFD;
            return;
        }
        gbrt_timed_jump(ctx, 0x0C01, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C01: L_0C01: {
        // ADD A,C
        GBRT_COUNT_NATIVE(24);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x0C02;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C02: L_0C02: {
        // RET
        GBRT_COUNT_NATIVE(24);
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
        GBRT_COUNT_NATIVE(25);
        gb_sub8(ctx, ctx->c);
        ctx->pc = 0x0C04;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C04: L_0C04: {
        // JR NC,-3
        GBRT_COUNT_NATIVE(25);
        if (!ctx->flag_c) {
            gbrt_timed_jump(ctx, 0x0C03, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[25] && gb_rom_bank_of(ctx, 0x0C03) == 0x00) goto L_0C03;
            return;
        }
        gbrt_timed_jump(ctx, 0x0C06, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C06: L_0C06: {
        // ADD A,C
        GBRT_COUNT_NATIVE(25);
        gb_add8(ctx, ctx->c);
        ctx->pc = 0x0C07;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C07: L_0C07: {
        // RET
        GBRT_COUNT_NATIVE(25);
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
        GBRT_COUNT_NATIVE(26);
        gb_sub8(ctx, ctx->a);
        ctx->pc = 0x0C09;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C09: L_0C09: {
        // LD H,A
        GBRT_COUNT_NATIVE(26);
        ctx->h = ctx->a;
        ctx->pc = 0x0C0A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0A: L_0C0A: {
        // LD L,A
        GBRT_COUNT_NATIVE(26);
        ctx->l = ctx->a;
        ctx->pc = 0x0C0B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0B: L_0C0B: {
        // LD A,L
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->l;
        ctx->pc = 0x0C0C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0C: L_0C0C: {
        // LD (0xC0AA),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AA, v);
            ctx->wram[0x00AA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C0F: L_0C0F: {
        // LD A,H
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->h;
        ctx->pc = 0x0C10;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C10: L_0C10: {
        // LD (0xC0AB),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AB, v);
            ctx->wram[0x00AB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C13: L_0C13: {
        // LD A,L
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->l;
        ctx->pc = 0x0C14;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C14: L_0C14: {
        // LD (0xC0AC),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AC, v);
            ctx->wram[0x00AC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C17: L_0C17: {
        // LD A,H
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->h;
        ctx->pc = 0x0C18;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C18: L_0C18: {
        // LD (0xC0AD),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AD, v);
            ctx->wram[0x00AD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C1B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1B: L_0C1B: {
        // LD A,L
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->l;
        ctx->pc = 0x0C1C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1C: L_0C1C: {
        // LD (0xC0AE),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AE, v);
            ctx->wram[0x00AE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C1F: L_0C1F: {
        // LD A,H
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->h;
        ctx->pc = 0x0C20;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C20: L_0C20: {
        // LD (0xC0AF),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0AF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0AF, v);
            ctx->wram[0x00AF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C23: L_0C23: {
        // LD A,L
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->l;
        ctx->pc = 0x0C24;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C24: L_0C24: {
        // LD (0xC0B0),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B0, v);
            ctx->wram[0x00B0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C27;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C27: L_0C27: {
        // LD A,H
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->h;
        ctx->pc = 0x0C28;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C28: L_0C28: {
        // LD (0xC0B1),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B1, v);
            ctx->wram[0x00B1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C2B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2B: L_0C2B: {
        // LD A,L
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->l;
        ctx->pc = 0x0C2C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2C: L_0C2C: {
        // LD (0xC0B8),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B8, v);
            ctx->wram[0x00B8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C2F: L_0C2F: {
        // LD A,H
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->h;
        ctx->pc = 0x0C30;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C30: L_0C30: {
        // LD (0xC0B9),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B9, v);
            ctx->wram[0x00B9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C33;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C33: L_0C33: {
        // LD A,L
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->l;
        ctx->pc = 0x0C34;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C34: L_0C34: {
        // LD (0xC0BA),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0BA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0BA, v);
            ctx->wram[0x00BA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C37: L_0C37: {
        // LD A,H
        GBRT_COUNT_NATIVE(26);
        ctx->a = ctx->h;
        ctx->pc = 0x0C38;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C38: L_0C38: {
        // LD (0xC0BB),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0BB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0BB, v);
            ctx->wram[0x00BB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3B: L_0C3B: {
        // LDH (0xFF9C),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9C, v);
            ctx->hram[0x1C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3D: L_0C3D: {
        // LDH (0xFF9D),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9D, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9D, v);
            ctx->hram[0x1D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C3F: L_0C3F: {
        // LDH (0xFF9E),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9E, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9E, v);
            ctx->hram[0x1E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C41: L_0C41: {
        // LDH (0xFF9F),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9F, v);
            ctx->hram[0x1F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C43;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C43: L_0C43: {
        // LD (0xDFC3),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C46;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C46: L_0C46: {
        // LD (0xDFC2),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC2, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C49;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C49: L_0C49: {
        // LDH (0xFF9A),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9A, v);
            ctx->hram[0x1A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C4B: L_0C4B: {
        // LDH (0xFF9B),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF9B, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF9B, v);
            ctx->hram[0x1B] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C4D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C4D: L_0C4D: {
        // LD (0xDFBD),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C50;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C50: L_0C50: {
        // LD (0xDFBE),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C53;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C53: L_0C53: {
        // LDH (0xFF91),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF91, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF91, v);
            ctx->hram[0x11] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C55;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C55: L_0C55: {
        // LD (0xC0B4),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B4, v);
            ctx->wram[0x00B4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C58;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C58: L_0C58: {
        // LD (0xC0B6),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B6, v);
            ctx->wram[0x00B6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C5B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C5B: L_0C5B: {
        // LD (0xC0A2),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A2, v);
            ctx->wram[0x00A2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C5E: L_0C5E: {
        // LD (0xC0A4),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A4, v);
            ctx->wram[0x00A4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C61: L_0C61: {
        // LD (0xC0A0),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A0, v);
            ctx->wram[0x00A0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C64: L_0C64: {
        // LD (0xC0A1),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A1, v);
            ctx->wram[0x00A1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C67: L_0C67: {
        // LD (0xC0A6),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A6, v);
            ctx->wram[0x00A6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C6A: L_0C6A: {
        // LD (0xC0A8),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0A8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0A8, v);
            ctx->wram[0x00A8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C6D: L_0C6D: {
        // LD (0xC0B2),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC0B2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC0B2, v);
            ctx->wram[0x00B2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C70;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C70: L_0C70: {
        // LD (0xDFBE),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C73: L_0C73: {
        // LD (0xDFBD),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBD, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBD] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C76;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C76: L_0C76: {
        // LD (0xDFC0),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C79;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C79: L_0C79: {
        // LD (0xDFBF),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFBF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFBF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FBF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C7C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C7C: L_0C7C: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(26);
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
        GBRT_COUNT_NATIVE(26);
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
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C83: L_0C83: {
        // LD (0xDFC4),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC4, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C86;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C86: L_0C86: {
        // LD (0xDFC5),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC5, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C89: L_0C89: {
        // LD (0xDFC6),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C8C: L_0C8C: {
        // LD (0xDFC7),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC7, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC7] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C8F: L_0C8F: {
        // LD (0xDC72),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC72, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC72, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C72] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C92: L_0C92: {
        // LD (0xDC73),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDC73, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDC73, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0C73] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C95: L_0C95: {
        // LD (0xDFC8),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFC8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFC8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FC8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C98: L_0C98: {
        // LDH (0xFFA0),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA0, v);
            ctx->hram[0x20] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9A: L_0C9A: {
        // LDH (0xFFA1),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA1, v);
            ctx->hram[0x21] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9C: L_0C9C: {
        // LDH (0xFFA2),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA2, v);
            ctx->hram[0x22] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0C9E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0C9E: L_0C9E: {
        // LDH (0xFFA3),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA3, v);
            ctx->hram[0x23] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA0: L_0CA0: {
        // LDH (0xFFA4),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA4, v);
            ctx->hram[0x24] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA2: L_0CA2: {
        // LDH (0xFFA5),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA5, v);
            ctx->hram[0x25] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA4: L_0CA4: {
        // LDH (0xFFA6),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA6, v);
            ctx->hram[0x26] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA6: L_0CA6: {
        // LDH (0xFFA7),A
        GBRT_COUNT_NATIVE(26);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFA7, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFA7, v);
            ctx->hram[0x27] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0CA8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0CA8: L_0CA8: {
        // RET
        GBRT_COUNT_NATIVE(26);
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
        GBRT_COUNT_NATIVE(27);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0A2) : ctx->wram[0x00A2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E8A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8A: L_0E8A: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(27);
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
        GBRT_COUNT_NATIVE(27);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC0A4) : ctx->wram[0x00A4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E8F: L_0E8F: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(27);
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
        GBRT_COUNT_NATIVE(27);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}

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
        GBRT_COUNT_NATIVE(28);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x13D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D2: L_13D2: {
        // PUSH DE
        GBRT_COUNT_NATIVE(28);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x13D3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D3: L_13D3: {
        // PUSH BC
        GBRT_COUNT_NATIVE(28);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x13D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D4: L_13D4: {
        // PUSH HL
        GBRT_COUNT_NATIVE(28);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x13D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D5: L_13D5: {
        // LD A,(0xC3EC)
        GBRT_COUNT_NATIVE(28);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC3EC) : ctx->wram[0x03EC]);
        gb_tick(ctx, 1);
        ctx->pc = 0x13D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D8: L_13D8: {
        // AND A
        GBRT_COUNT_NATIVE(28);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x13D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13D9: L_13D9: {
        // JR NZ,8
        GBRT_COUNT_NATIVE(28);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[28] && gb_rom_bank_of(ctx, 0x13E3) == 0x00) goto L_13E3;
            return;
        }
        gbrt_timed_jump(ctx, 0x13DB, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DB: L_13DB: {
        // CALL 0x13B0
        GBRT_COUNT_NATIVE(28);
        gbrt_timed_call(ctx, 0x13B0, 0x13DE);
        return;
    }
    case 0x13DE: L_13DE: {
        // POP HL
        GBRT_COUNT_NATIVE(28);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13DF: L_13DF: {
        // POP BC
        GBRT_COUNT_NATIVE(28);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E0: L_13E0: {
        // POP DE
        GBRT_COUNT_NATIVE(28);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E1: L_13E1: {
        // POP AF
        GBRT_COUNT_NATIVE(28);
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
        GBRT_COUNT_NATIVE(28);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x13E3: L_13E3: {
        // XOR A
        GBRT_COUNT_NATIVE(28);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x13E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E4: L_13E4: {
        // LD (0xC3EC),A
        GBRT_COUNT_NATIVE(28);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EC, v);
            ctx->wram[0x03EC] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x13E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E7: L_13E7: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(28);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x13E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13E9: L_13E9: {
        // AND 0x03
        GBRT_COUNT_NATIVE(28);
        gb_and8(ctx, 0x03);
        ctx->pc = 0x13EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EB: L_13EB: {
        // JR NZ,-6
        GBRT_COUNT_NATIVE(28);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x13E7, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[28] && gb_rom_bank_of(ctx, 0x13E7) == 0x00) goto L_13E7;
            return;
        }
        gbrt_timed_jump(ctx, 0x13ED, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13ED: L_13ED: {
        // LD A,0xC8
        GBRT_COUNT_NATIVE(28);
        ctx->a = 0xC8;
        ctx->pc = 0x13EF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13EF: L_13EF: {
        // LDH (0xFF4A),A
        GBRT_COUNT_NATIVE(28);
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
        GBRT_COUNT_NATIVE(28);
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
        GBRT_COUNT_NATIVE(28);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x40] : gb_read8(ctx, 0xFF40));
        gb_tick(ctx, 1);
        ctx->pc = 0x13F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F5: L_13F5: {
        // RES 5,A
        GBRT_COUNT_NATIVE(28);
        ctx->a &= static_cast<u8>(~0x20);
        ctx->pc = 0x13F7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13F7: L_13F7: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(28);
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
        GBRT_COUNT_NATIVE(28);
        ctx->a = 0x7F;
        ctx->pc = 0x13FB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FB: L_13FB: {
        // LDH (0xFF45),A
        GBRT_COUNT_NATIVE(28);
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
        GBRT_COUNT_NATIVE(28);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FE: L_13FE: {
        // POP BC
        GBRT_COUNT_NATIVE(28);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x13FF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x13FF: L_13FF: {
        // POP DE
        GBRT_COUNT_NATIVE(28);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1400;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1400: L_1400: {
        // POP AF
        GBRT_COUNT_NATIVE(28);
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
        GBRT_COUNT_NATIVE(28);
        gbrt_timed_reti(ctx);
        return;
    }
    }
}
void func_13e3(gb_context* ctx) { stat_window_split_region(ctx); }
void func_13e7(gb_context* ctx) { stat_window_split_region(ctx); }

// ---------------------------------------------------------------------------
// Unit helpers.
// ---------------------------------------------------------------------------

// Work RAM and high RAM directly (trace hook first), everything else and
// every access during OAM DMA through the bus.
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value) {
    if (addr < 0x8000 || ctx->oam_dma_active) {
        gb_write8(ctx, addr, value);
        return;
    }
    u8* cell;
    if (addr >= 0xD000 && addr <= 0xDFFF) cell = &ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    else if (addr >= 0xC000 && addr <= 0xCFFF) cell = &ctx->wram[addr - 0xC000];
    else if (addr >= 0xFF80 && addr <= 0xFFFE) cell = &ctx->hram[addr - 0xFF80];
    else {
        gb_write8(ctx, addr, value);
        return;
    }
    if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, addr, value);
    *cell = value;
}

// Work RAM and high RAM directly; a few picture-unit registers and DIV
// directly only behind the benchmark switch; everything else through the bus.
static inline u8 gb_fast_read8(gb_context* ctx, u16 addr) {
    if (ctx->oam_dma_active || addr < 0x8000) return gb_read8(ctx, addr);
    if (addr >= 0xC000 && addr <= 0xCFFF) return ctx->wram[addr - 0xC000];
    if (addr >= 0xD000 && addr <= 0xDFFF) return ctx->wram[(ctx->wram_bank << 12) | (addr - 0xD000)];
    if (addr >= 0xFF80 && addr <= 0xFFFE) return ctx->hram[addr - 0xFF80];
    if (gbrt_benchmark_fast_tick_enabled == 1) {
        if (addr == 0xFF44) return ctx->io[0x44];
        if (addr >= 0xFF40 && addr <= 0xFF4B) return ctx->io[addr & 0x4F];
        if (addr == 0xFF04) return static_cast<u8>(ctx->divider >> 8);
    }
    return gb_read8(ctx, addr);
}

// F from the four flag bytes, for PUSH AF.
static inline void gb_pack_flags(gb_context* ctx) {
    ctx->f = static_cast<u8>((ctx->flag_z ? 0x80 : 0) | (ctx->flag_n ? 0x40 : 0) | (ctx->flag_h ? 0x20 : 0) |
                             (ctx->flag_c ? 0x10 : 0));
}
