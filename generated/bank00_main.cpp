// Translated guest code, unit bank00_main. Written by dorvex-translate; do not edit.
#include <cstdio>

#include "alu.h"
#include "banking.h"
#include "gb.h"
#include "host_api.h"
#include "regions.h"
#include "timed.h"
#include "trace.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static inline u8 gb_fast_read8(gb_context* ctx, u16 addr);
static inline void gb_fast_write8(gb_context* ctx, u16 addr, u8 value);
static inline u8 gb_timed_read8(gb_context* ctx, u16 addr, u32 lead);
static inline void gb_pack_flags(gb_context* ctx);
static void home_main_region(gb_context* ctx);
static void copy_bytes_region(gb_context* ctx);
void func_0b2f(gb_context* ctx);
void func_0b6f(gb_context* ctx);
void func_0b87(gb_context* ctx);
void func_0b98(gb_context* ctx);
void func_0bcf(gb_context* ctx);
void func_0bda(gb_context* ctx);
void func_0be5(gb_context* ctx);
void func_0c08(gb_context* ctx);
void func_1496(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region home_main_region: bank 0x00, 808 instruction(s) in 50 routine(s):
//   cartridge_entry              0x0100-0x0103  exact
//   start_jump                   0x0150-0x0152  exact
//   boot                         0x09CA-0x0A7F  reconstructed
//   game_init                    0x0A80-0x0AC8  reconstructed
//   hw_init                      0x0ACC-0x0B1E  reconstructed
//   object_slot_setup            0x0978-0x09A7  reconstructed
//   far_call                     0x1436-0x146C  reconstructed
//   fade_in                      0x1474-0x1480  reconstructed
//   fade_in_level                0x1481-0x148D  reconstructed
//   fade_out                     0x148E-0x1495  exact
//   select_bank_tail             0x022A-0x022F  reconstructed
//   bank_register_tail           0x040E-0x0411  exact
//   far_read_0463                0x0463-0x0473  reconstructed
//   far_read_371e                0x371E-0x3731  reconstructed
//   far_read_3359                0x3359-0x3375  reconstructed
//   far_copy_1958                0x1958-0x196A  reconstructed
//   bank6_calls                  0x18E0-0x18F1  exact
//   far_stubs_09a8               0x09A8-0x09C9  reconstructed
//   far_stubs_1402               0x1402-0x1434  reconstructed
//   far_stubs_2cde               0x2CDE-0x2D10  reconstructed
//   far_stubs_2f12               0x2F12-0x2F44  exact
//   far_stubs_34da               0x34DA-0x34EA  reconstructed
//   bank_restore                 0x19E0-0x1AD6  exact
//   wrap_016c                    0x016C-0x0184  reconstructed
//   wrap_0185                    0x0185-0x019B  reconstructed
//   wrap_1548                    0x1548-0x155B  reconstructed
//   wrap_17de                    0x17DE-0x17F1  exact
//   wrap_225e                    0x225E-0x2271  reconstructed
//   wrap_34eb                    0x34EB-0x34FE  reconstructed
//   wrap_370a                    0x370A-0x371D  reconstructed
//   wrap_3f7e                    0x3F7E-0x3F91  reconstructed
//   rst10_queue                  0x3F92-0x3FAC  reconstructed
//   sound_request                0x3FAD-0x3FE8  reconstructed
//   sound_silence_request        0x3FE9-0x3FFB  reconstructed
//   sound_tone_stop              0x38FD-0x390B  reconstructed
//   vblank_handler               0x0DBA-0x0E67  reconstructed
//   vblank_mode0                 0x0E7E-0x0E86  reconstructed
//   vblank_mode_hud              0x0154-0x016B  reconstructed
//   random_step                  0x151E-0x1547  reconstructed
//   rst08                        0x0008-0x000A  exact
//   rst10                        0x0010-0x0012  exact
//   rst18                        0x0018-0x001D  exact
//   rst20                        0x0020-0x0025  exact
//   rst28                        0x0028-0x002E  exact
//   rst30                        0x0030-0x0034  exact
//   int_vblank                   0x0040-0x0042  exact
//   int_lcd_stat                 0x0048-0x004A  exact
//   int_timer                    0x0050-0x0050  exact
//   int_serial                   0x0058-0x0058  exact
//   int_joypad                   0x0060-0x0060  exact
// ---------------------------------------------------------------------------
void rst_08(gb_context* ctx) { home_main_region(ctx); }
static void home_main_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0008: L_0008: {
        // JP 0x1436
        GBRT_COUNT_NATIVE(68);
        gbrt_timed_jump(ctx, 0x1436, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[35] && gb_rom_bank_of(ctx, 0x1436) == 0x00) goto L_1436;
        return;
    }
    case 0x0010: L_0010: {
        // JP 0x3F92
        GBRT_COUNT_NATIVE(69);
        gbrt_timed_jump(ctx, 0x3F92, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[60] && gb_rom_bank_of(ctx, 0x3F92) == 0x00) goto L_3F92;
        return;
    }
    case 0x0018: L_0018: {
        // ADD A,L
        GBRT_COUNT_NATIVE(70);
        gb_add8(ctx, ctx->l);
        ctx->pc = 0x0019;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0019: L_0019: {
        // LD L,A
        GBRT_COUNT_NATIVE(70);
        ctx->l = ctx->a;
        ctx->pc = 0x001A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001A: L_001A: {
        // ADC A,H
        GBRT_COUNT_NATIVE(70);
        gb_adc8(ctx, ctx->h);
        ctx->pc = 0x001B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001B: L_001B: {
        // SUB L
        GBRT_COUNT_NATIVE(70);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x001C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001C: L_001C: {
        // LD H,A
        GBRT_COUNT_NATIVE(70);
        ctx->h = ctx->a;
        ctx->pc = 0x001D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x001D: L_001D: {
        // RET
        GBRT_COUNT_NATIVE(70);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0020: L_0020: {
        // ADD A,E
        GBRT_COUNT_NATIVE(71);
        gb_add8(ctx, ctx->e);
        ctx->pc = 0x0021;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0021: L_0021: {
        // LD E,A
        GBRT_COUNT_NATIVE(71);
        ctx->e = ctx->a;
        ctx->pc = 0x0022;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0022: L_0022: {
        // ADC A,D
        GBRT_COUNT_NATIVE(71);
        gb_adc8(ctx, ctx->d);
        ctx->pc = 0x0023;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0023: L_0023: {
        // SUB E
        GBRT_COUNT_NATIVE(71);
        gb_sub8(ctx, ctx->e);
        ctx->pc = 0x0024;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0024: L_0024: {
        // LD D,A
        GBRT_COUNT_NATIVE(71);
        ctx->d = ctx->a;
        ctx->pc = 0x0025;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0025: L_0025: {
        // RET
        GBRT_COUNT_NATIVE(71);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0028: L_0028: {
        // PUSH AF
        GBRT_COUNT_NATIVE(72);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0029;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0029: L_0029: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(72);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x002A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002A: L_002A: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(72);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x002B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002B: L_002B: {
        // INC DE
        GBRT_COUNT_NATIVE(72);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x002C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002C: L_002C: {
        // POP AF
        GBRT_COUNT_NATIVE(72);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x002D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002D: L_002D: {
        // DEC BC
        GBRT_COUNT_NATIVE(72);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x002E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x002E: L_002E: {
        // RET
        GBRT_COUNT_NATIVE(72);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0030: L_0030: {
        // PUSH HL
        GBRT_COUNT_NATIVE(73);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0031;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0031: L_0031: {
        // PUSH DE
        GBRT_COUNT_NATIVE(73);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0032;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0032: L_0032: {
        // POP HL
        GBRT_COUNT_NATIVE(73);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0033;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0033: L_0033: {
        // POP DE
        GBRT_COUNT_NATIVE(73);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0034;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0034: L_0034: {
        // RET
        GBRT_COUNT_NATIVE(73);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0040: L_0040: {
        // JP 0x0DBA
        GBRT_COUNT_NATIVE(74);
        gbrt_timed_jump(ctx, 0x0DBA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[64] && gb_rom_bank_of(ctx, 0x0DBA) == 0x00) goto L_0DBA;
        return;
    }
    case 0x0048: L_0048: {
        // JP 0xC2D4
        GBRT_COUNT_NATIVE(75);
        gbrt_timed_jump(ctx, 0xC2D4, 16);
        return;
    }
    case 0x0050: L_0050: {
        // RETI
        GBRT_COUNT_NATIVE(76);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0058: L_0058: {
        // RETI
        GBRT_COUNT_NATIVE(77);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0060: L_0060: {
        // RETI
        GBRT_COUNT_NATIVE(78);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0100: L_0100: {
        // NOP
        GBRT_COUNT_NATIVE(29);
        ctx->pc = 0x0101;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0101: L_0101: {
        // JP 0x0150
        GBRT_COUNT_NATIVE(29);
        gbrt_timed_jump(ctx, 0x0150, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[30] && gb_rom_bank_of(ctx, 0x0150) == 0x00) goto L_0150;
        return;
    }
    case 0x0150: L_0150: {
        // JP 0x09CA
        GBRT_COUNT_NATIVE(30);
        gbrt_timed_jump(ctx, 0x09CA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[31] && gb_rom_bank_of(ctx, 0x09CA) == 0x00) goto L_09CA;
        return;
    }
    case 0x0154: L_0154: {
        // XOR A
        GBRT_COUNT_NATIVE(66);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0155;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0155: L_0155: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(66);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0157;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0157: L_0157: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(66);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0159;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0159: L_0159: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(66);
        gbrt_timed_call(ctx, 0xFF80, 0x015C);
        return;
    }
    case 0x015C: L_015C: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(66);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x015E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x015E: L_015E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(66);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x015F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x015F: L_015F: {
        // CALL 0x1314
        GBRT_COUNT_NATIVE(66);
        gbrt_timed_call(ctx, 0x1314, 0x0162);
        return;
    }
    case 0x0162: L_0162: {
        // POP AF
        GBRT_COUNT_NATIVE(66);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0163;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0163: L_0163: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(66);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0165;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0165: L_0165: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(66);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0168;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0168) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0168: L_0168: {
        // CALL 0x1413
        GBRT_COUNT_NATIVE(66);
        gbrt_timed_call(ctx, 0x1413, 0x016B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x1413) == 0x00) goto L_1413;
        return;
    }
    case 0x016B: L_016B: {
        // RET
        GBRT_COUNT_NATIVE(66);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x016C: L_016C: {
        // LD C,A
        GBRT_COUNT_NATIVE(52);
        ctx->c = ctx->a;
        ctx->pc = 0x016D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x016D: L_016D: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x016F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x016F: L_016F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(52);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0170;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0170: L_0170: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(52);
        ctx->a = 0x01;
        ctx->pc = 0x0172;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0172: L_0172: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0174;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0174: L_0174: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0177;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0177) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0177: L_0177: {
        // LD A,C
        GBRT_COUNT_NATIVE(52);
        ctx->a = ctx->c;
        ctx->pc = 0x0178;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0178: L_0178: {
        // CALL 0x1BCA
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_call(ctx, 0x1BCA, 0x017B);
        return;
    }
    case 0x017B: L_017B: {
        // CALL 0x1B58
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_call(ctx, 0x1B58, 0x017E);
        return;
    }
    case 0x017E: L_017E: {
        // POP AF
        GBRT_COUNT_NATIVE(52);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x017F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x017F: L_017F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0181;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0181: L_0181: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(52);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0184;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0184) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0184: L_0184: {
        // RET
        GBRT_COUNT_NATIVE(52);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0185: L_0185: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(53);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0187;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0187: L_0187: {
        // PUSH AF
        GBRT_COUNT_NATIVE(53);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0188;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0188: L_0188: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(53);
        ctx->a = 0x01;
        ctx->pc = 0x018A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x018A: L_018A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(53);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x018C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x018C: L_018C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(53);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x018F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x018F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x018F: L_018F: {
        // CALL 0x7522
        GBRT_COUNT_NATIVE(53);
        gbrt_timed_call(ctx, 0x7522, 0x0192);
        return;
    }
    case 0x0192: L_0192: {
        // CALL 0x61C5
        GBRT_COUNT_NATIVE(53);
        gbrt_timed_call(ctx, 0x61C5, 0x0195);
        return;
    }
    case 0x0195: L_0195: {
        // POP AF
        GBRT_COUNT_NATIVE(53);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0196;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0196: L_0196: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(53);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0198;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0198: L_0198: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(53);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x019B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x019B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x019B: L_019B: {
        // RET
        GBRT_COUNT_NATIVE(53);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x022A: L_022A: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(39);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x022C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x022C: L_022C: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(39);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x022F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x022F) != 0x00) return;
        [[fallthrough]];
    }
    case 0x022F: L_022F: {
        // RET
        GBRT_COUNT_NATIVE(39);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x040E: L_040E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(40);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0411;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0411) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0411: L_0411: {
        // RET
        GBRT_COUNT_NATIVE(40);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0463: L_0463: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(41);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0465;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0465: L_0465: {
        // PUSH AF
        GBRT_COUNT_NATIVE(41);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0466;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0466: L_0466: {
        // LD A,E
        GBRT_COUNT_NATIVE(41);
        ctx->a = ctx->e;
        ctx->pc = 0x0467;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0467: L_0467: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(41);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0469;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0469: L_0469: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(41);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x046C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x046C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x046C: L_046C: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(41);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x046D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x046D: L_046D: {
        // POP AF
        GBRT_COUNT_NATIVE(41);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x046E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x046E: L_046E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(41);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0470;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0470: L_0470: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(41);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0473;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0473) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0473: L_0473: {
        // RET
        GBRT_COUNT_NATIVE(41);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0978: L_0978: {
        // CALL 0x43FD
        GBRT_COUNT_NATIVE(34);
        gbrt_timed_call(ctx, 0x43FD, 0x097B);
        return;
    }
    case 0x097B: L_097B: {
        // LD A,(0xFF8F)
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x097E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x097E: L_097E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(34);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x097F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x097F: L_097F: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(34);
        ctx->a = 0x03;
        ctx->pc = 0x0981;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0981: L_0981: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0983;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0983: L_0983: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0986;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0986) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0986: L_0986: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(34);
        ctx->a = 0x00;
        ctx->pc = 0x0988;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0988: L_0988: {
        // LD (0xFFCD),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCD, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCD, v);
            ctx->hram[0x4D] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x098B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x098B: L_098B: {
        // LD (0xFFCE),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCE, v);
            ctx->hram[0x4E] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x098E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x098E: L_098E: {
        // LD (0xFFCF),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFCF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFCF, v);
            ctx->hram[0x4F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0991;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0991: L_0991: {
        // LD (0xFFD0),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD0, v);
            ctx->hram[0x50] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0994;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0994: L_0994: {
        // LD HL,0xD5A5
        GBRT_COUNT_NATIVE(34);
        ctx->hl = 0xD5A5;
        ctx->pc = 0x0997;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0997: L_0997: {
        // LD DE,0x0001
        GBRT_COUNT_NATIVE(34);
        ctx->de = 0x0001;
        ctx->pc = 0x099A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x099A: L_099A: {
        // CALL 0x0561
        GBRT_COUNT_NATIVE(34);
        gbrt_timed_call(ctx, 0x0561, 0x099D);
        return;
    }
    case 0x099D: L_099D: {
        // POP AF
        GBRT_COUNT_NATIVE(34);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x099E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x099E: L_099E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09A0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09A0: L_09A0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(34);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09A3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09A3: L_09A3: {
        // RST 08H
        GBRT_COUNT_NATIVE(34);
        gbrt_timed_rst(ctx, 0x0008, 0x09A4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x09A7: L_09A7: {
        // RET
        GBRT_COUNT_NATIVE(34);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x09A8: L_09A8: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(46);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x09AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AA: L_09AA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(46);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x09AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AB: L_09AB: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(46);
        ctx->a = 0x02;
        ctx->pc = 0x09AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AD: L_09AD: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(46);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09AF: L_09AF: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(46);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09B2) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09B2: L_09B2: {
        // CALL 0x4C14
        GBRT_COUNT_NATIVE(46);
        gbrt_timed_call(ctx, 0x4C14, 0x09B5);
        return;
    }
    case 0x09B5: L_09B5: {
        // POP BC
        GBRT_COUNT_NATIVE(46);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x09B6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09B6: L_09B6: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(46);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x09B9: L_09B9: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(46);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x09BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09BB: L_09BB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(46);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x09BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09BC: L_09BC: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(46);
        ctx->a = 0x02;
        ctx->pc = 0x09BE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09BE: L_09BE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(46);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09C0: L_09C0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(46);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09C3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09C3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09C3: L_09C3: {
        // CALL 0x4ABC
        GBRT_COUNT_NATIVE(46);
        gbrt_timed_call(ctx, 0x4ABC, 0x09C6);
        return;
    }
    case 0x09C6: L_09C6: {
        // POP BC
        GBRT_COUNT_NATIVE(46);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x09C7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09C7: L_09C7: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(46);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x09CA: L_09CA: {
        // CP 0x11
        GBRT_COUNT_NATIVE(31);
        gb_cp8(ctx, 0x11);
        ctx->pc = 0x09CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09CC: L_09CC: {
        // JR Z,10
        GBRT_COUNT_NATIVE(31);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x09D8, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[31] && gb_rom_bank_of(ctx, 0x09D8) == 0x00) goto L_09D8;
            return;
        }
        gbrt_timed_jump(ctx, 0x09CE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09CE: L_09CE: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x06;
        ctx->pc = 0x09D0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09D0: L_09D0: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x09D2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09D2: L_09D2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09D5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x09D5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x09D5: L_09D5: {
        // JP 0x6C8A
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_jump(ctx, 0x6C8A, 16);
        return;
    }
    case 0x09D8: L_09D8: {
        // DI
        GBRT_COUNT_NATIVE(31);
        ctx->ime = 0;
        ctx->ei_pending = 0;
        ctx->pc = 0x09D9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09D9: L_09D9: {
        // LD SP,0xC100
        GBRT_COUNT_NATIVE(31);
        ctx->sp = 0xC100;
        ctx->pc = 0x09DC;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09DC: L_09DC: {
        // XOR A
        GBRT_COUNT_NATIVE(31);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x09DD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09DD: L_09DD: {
        // LD (0xFFFF),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x09E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E0: L_09E0: {
        // LD C,0x80
        GBRT_COUNT_NATIVE(31);
        ctx->c = 0x80;
        ctx->pc = 0x09E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E2: L_09E2: {
        // LD (C),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x09E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E3: L_09E3: {
        // INC C
        GBRT_COUNT_NATIVE(31);
        ctx->c = gb_inc8(ctx, ctx->c);
        ctx->pc = 0x09E4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E4: L_09E4: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(31);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x09E2, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[31] && gb_rom_bank_of(ctx, 0x09E2) == 0x00) goto L_09E2;
            return;
        }
        gbrt_timed_jump(ctx, 0x09E6, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E6: L_09E6: {
        // LD HL,0xC000
        GBRT_COUNT_NATIVE(31);
        ctx->hl = 0xC000;
        ctx->pc = 0x09E9;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09E9: L_09E9: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x09EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09EA: L_09EA: {
        // LD DE,0xC001
        GBRT_COUNT_NATIVE(31);
        ctx->de = 0xC001;
        ctx->pc = 0x09ED;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09ED: L_09ED: {
        // LD BC,0x2000
        GBRT_COUNT_NATIVE(31);
        ctx->bc = 0x2000;
        ctx->pc = 0x09F0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F0: L_09F0: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(31);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x09F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F1: L_09F1: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x09F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F2: L_09F2: {
        // INC DE
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x09F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F3: L_09F3: {
        // DEC BC
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x09F4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F4: L_09F4: {
        // LD A,B
        GBRT_COUNT_NATIVE(31);
        ctx->a = ctx->b;
        ctx->pc = 0x09F5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F5: L_09F5: {
        // OR C
        GBRT_COUNT_NATIVE(31);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x09F6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F6: L_09F6: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(31);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x09F0, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[31] && gb_rom_bank_of(ctx, 0x09F0) == 0x00) goto L_09F0;
            return;
        }
        gbrt_timed_jump(ctx, 0x09F8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x09F8: L_09F8: {
        // RST 08H
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_rst(ctx, 0x0008, 0x09F9);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x09FC: L_09FC: {
        // CALL 0x0ACC
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x0ACC, 0x09FF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[33] && gb_rom_bank_of(ctx, 0x0ACC) == 0x00) goto L_0ACC;
        return;
    }
    case 0x09FF: L_09FF: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A01: L_0A01: {
        // PUSH AF
        GBRT_COUNT_NATIVE(31);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0A02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A02: L_0A02: {
        // XOR A
        GBRT_COUNT_NATIVE(31);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A03;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A03: L_0A03: {
        // LD (0xDDC3),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDDC3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDDC3, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0DC3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A06;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A06: L_0A06: {
        // CALL 0x3FE9
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x3FE9, 0x0A09);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[62] && gb_rom_bank_of(ctx, 0x3FE9) == 0x00) goto L_3FE9;
        return;
    }
    case 0x0A09: L_0A09: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x0F;
        ctx->pc = 0x0A0B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A0B: L_0A0B: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A0D: L_0A0D: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A10;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A10) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A10: L_0A10: {
        // CALL 0x4059
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x4059, 0x0A13);
        return;
    }
    case 0x0A13: L_0A13: {
        // CALL 0x4053
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x4053, 0x0A16);
        return;
    }
    case 0x0A16: L_0A16: {
        // POP AF
        GBRT_COUNT_NATIVE(31);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0A17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A17: L_0A17: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A19: L_0A19: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A1C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A1C: L_0A1C: {
        // XOR A
        GBRT_COUNT_NATIVE(31);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A1D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A1D: L_0A1D: {
        // LD (0xC2FF),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2FF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2FF, v);
            ctx->wram[0x02FF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A20: L_0A20: {
        // CALL 0x3E8F
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x3E8F, 0x0A23);
        return;
    }
    case 0x0A23: L_0A23: {
        // RST 08H
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_rst(ctx, 0x0008, 0x0A24);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x0A27: L_0A27: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x01;
        ctx->pc = 0x0A29;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A29: L_0A29: {
        // LD (0xDED9),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED9, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED9, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED9] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A2C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A2C: L_0A2C: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x00;
        ctx->pc = 0x0A2E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A2E: L_0A2E: {
        // LD (0xDEDA),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEDA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEDA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EDA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A31: L_0A31: {
        // LD (0xC3DE),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3DE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3DE, v);
            ctx->wram[0x03DE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A34: L_0A34: {
        // LD (0xDED8),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDED8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDED8, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0ED8] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A37: L_0A37: {
        // LD (0xC3EB),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EB, v);
            ctx->wram[0x03EB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A3A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A3A: L_0A3A: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x00;
        ctx->pc = 0x0A3C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A3C: L_0A3C: {
        // LD (0xFFE8),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFE8, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFE8, v);
            ctx->hram[0x68] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A3F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A3F: L_0A3F: {
        // LD (0xDEE6),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEE6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEE6, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EE6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A42: L_0A42: {
        // RST 08H
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_rst(ctx, 0x0008, 0x0A43);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x0A46: L_0A46: {
        // LD B,0x04
        GBRT_COUNT_NATIVE(31);
        ctx->b = 0x04;
        ctx->pc = 0x0A48;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A48: L_0A48: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED9) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A4B: L_0A4B: {
        // CP 0x02
        GBRT_COUNT_NATIVE(31);
        gb_cp8(ctx, 0x02);
        ctx->pc = 0x0A4D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A4D: L_0A4D: {
        // JR NZ,1
        GBRT_COUNT_NATIVE(31);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0A50, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[31] && gb_rom_bank_of(ctx, 0x0A50) == 0x00) goto L_0A50;
            return;
        }
        gbrt_timed_jump(ctx, 0x0A4F, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A4F: L_0A4F: {
        // DEC B
        GBRT_COUNT_NATIVE(31);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0A50;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A50: L_0A50: {
        // LD A,B
        GBRT_COUNT_NATIVE(31);
        ctx->a = ctx->b;
        ctx->pc = 0x0A51;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A51: L_0A51: {
        // LD (0xDEF1),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEF1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEF1, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EF1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A54: L_0A54: {
        // RST 08H
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_rst(ctx, 0x0008, 0x0A55);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x0A58: L_0A58: {
        // LDH A,(0xFFE8)
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFE8) : ctx->hram[0x68]);
        gb_tick(ctx, 1);
        ctx->a = dorvex_apply_start_scene(ctx, ctx->a);
        ctx->pc = 0x0A5A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A5A: L_0A5A: {
        // DEC A
        GBRT_COUNT_NATIVE(31);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x0A5B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A5B: L_0A5B: {
        // LD (0xDF62),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF62, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF62, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F62] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A5E: L_0A5E: {
        // LD (0xDFCA),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = dorvex_scene_intro_previous(ctx->a);
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDFCA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDFCA, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0FCA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A61: L_0A61: {
        // CALL 0x0A80
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x0A80, 0x0A64);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[32] && gb_rom_bank_of(ctx, 0x0A80) == 0x00) goto L_0A80;
        return;
    }
    case 0x0A64: L_0A64: {
        // CALL 0x3FE9
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x3FE9, 0x0A67);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[62] && gb_rom_bank_of(ctx, 0x3FE9) == 0x00) goto L_3FE9;
        return;
    }
    case 0x0A67: L_0A67: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x0F;
        ctx->pc = 0x0A69;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A69: L_0A69: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A6B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A6B: L_0A6B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A6E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A6E: L_0A6E: {
        // CALL 0x4053
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_call(ctx, 0x4053, 0x0A71);
        return;
    }
    case 0x0A71: L_0A71: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x01;
        ctx->pc = 0x0A73;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A73: L_0A73: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A75;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A75: L_0A75: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0A78) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0A78: L_0A78: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(31);
        ctx->a = 0x01;
        ctx->pc = 0x0A7A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A7A: L_0A7A: {
        // LD (0xC2F2),A
        GBRT_COUNT_NATIVE(31);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2F2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2F2, v);
            ctx->wram[0x02F2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A7D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A7D: L_0A7D: {
        // JP 0x24D2
        GBRT_COUNT_NATIVE(31);
        gbrt_timed_jump(ctx, 0x24D2, 16);
        return;
    }
    case 0x0A80: L_0A80: {
        // LD A,(0xDED9)
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED9) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A83: L_0A83: {
        // ADD A,0xC9
        GBRT_COUNT_NATIVE(32);
        gb_add8(ctx, 0xC9);
        ctx->pc = 0x0A85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A85: L_0A85: {
        // LD L,A
        GBRT_COUNT_NATIVE(32);
        ctx->l = ctx->a;
        ctx->pc = 0x0A86;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A86: L_0A86: {
        // ADC A,0x0A
        GBRT_COUNT_NATIVE(32);
        gb_adc8(ctx, 0x0A);
        ctx->pc = 0x0A88;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A88: L_0A88: {
        // SUB L
        GBRT_COUNT_NATIVE(32);
        gb_sub8(ctx, ctx->l);
        ctx->pc = 0x0A89;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A89: L_0A89: {
        // LD H,A
        GBRT_COUNT_NATIVE(32);
        ctx->h = ctx->a;
        ctx->pc = 0x0A8A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8A: L_0A8A: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        if (u8 lives = dorvex_initial_lives()) ctx->a = lives;
        ctx->pc = 0x0A8B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8B: L_0A8B: {
        // LD (0xDF87),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF87, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF87, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F87] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8E: L_0A8E: {
        // XOR A
        GBRT_COUNT_NATIVE(32);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A8F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A8F: L_0A8F: {
        // LD (0xFFD3),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFD3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFD3, v);
            ctx->hram[0x53] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A92;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A92: L_0A92: {
        // LD A,(0xDEF1)
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF1) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0A95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A95: L_0A95: {
        // LD (0xDF86),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF86, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF86, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F86] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A98: L_0A98: {
        // XOR A
        GBRT_COUNT_NATIVE(32);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0A99;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A99: L_0A99: {
        // LD (0xDF5A),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF5A, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF5A, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F5A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A9C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A9C: L_0A9C: {
        // LD (0xDF59),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF59, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF59, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F59] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0A9F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0A9F: L_0A9F: {
        // LD A,0xFF
        GBRT_COUNT_NATIVE(32);
        ctx->a = 0xFF;
        ctx->pc = 0x0AA1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA1: L_0AA1: {
        // LD (0xDF85),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF85, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF85, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F85] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AA4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA4: L_0AA4: {
        // LD A,0xF4
        GBRT_COUNT_NATIVE(32);
        ctx->a = 0xF4;
        ctx->pc = 0x0AA6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA6: L_0AA6: {
        // LD (0xDF88),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF88, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF88, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F88] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AA9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AA9: L_0AA9: {
        // LD A,0x0E
        GBRT_COUNT_NATIVE(32);
        ctx->a = 0x0E;
        ctx->pc = 0x0AAB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AAB: L_0AAB: {
        // LD (0xDF89),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDF89, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDF89, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0F89] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AAE: L_0AAE: {
        // XOR A
        GBRT_COUNT_NATIVE(32);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0AAF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AAF: L_0AAF: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E1, v);
            ctx->wram[0x02E1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AB2: L_0AB2: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E2, v);
            ctx->wram[0x02E2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AB5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AB5: L_0AB5: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E3, v);
            ctx->wram[0x02E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AB8: L_0AB8: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E4, v);
            ctx->wram[0x02E4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0ABB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ABB: L_0ABB: {
        // LD (0xC2E5),A
        GBRT_COUNT_NATIVE(32);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E5, v);
            ctx->wram[0x02E5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0ABE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ABE: L_0ABE: {
        // LD HL,0xDC9A
        GBRT_COUNT_NATIVE(32);
        ctx->hl = 0xDC9A;
        ctx->pc = 0x0AC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC1: L_0AC1: {
        // LD B,0x20
        GBRT_COUNT_NATIVE(32);
        ctx->b = 0x20;
        ctx->pc = 0x0AC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC3: L_0AC3: {
        // XOR A
        GBRT_COUNT_NATIVE(32);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0AC4;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC4: L_0AC4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(32);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x0AC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC5: L_0AC5: {
        // DEC B
        GBRT_COUNT_NATIVE(32);
        ctx->b = gb_dec8(ctx, ctx->b);
        ctx->pc = 0x0AC6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC6: L_0AC6: {
        // JR NZ,-4
        GBRT_COUNT_NATIVE(32);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0AC4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[32] && gb_rom_bank_of(ctx, 0x0AC4) == 0x00) goto L_0AC4;
            return;
        }
        gbrt_timed_jump(ctx, 0x0AC8, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AC8: L_0AC8: {
        // RET
        GBRT_COUNT_NATIVE(32);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0ACC: L_0ACC: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x01;
        ctx->pc = 0x0ACE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ACE: L_0ACE: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0AD1) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0AD1: L_0AD1: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD3: L_0AD3: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x01;
        ctx->pc = 0x0AD5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD5: L_0AD5: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD7: L_0AD7: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AD9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AD9: L_0AD9: {
        // XOR A
        GBRT_COUNT_NATIVE(33);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0ADA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ADA: L_0ADA: {
        // LDH (0xFFFC),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFC, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFC, v);
            ctx->hram[0x7C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0ADC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ADC: L_0ADC: {
        // LDH (0xFF4F),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF4F, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0ADE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0ADE: L_0ADE: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_call(ctx, 0x0B98, 0x0AE1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[18] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x0AE1: L_0AE1: {
        // LD A,0x43
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x43;
        ctx->pc = 0x0AE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AE3: L_0AE3: {
        // LDH (0xFF90),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF90, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF90, v);
            ctx->hram[0x10] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0AE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AE5: L_0AE5: {
        // CALL 0x0B6F
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_call(ctx, 0x0B6F, 0x0AE8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[19] && gb_rom_bank_of(ctx, 0x0B6F) == 0x00) return func_0b6f(ctx);
        return;
    }
    case 0x0AE8: L_0AE8: {
        // CALL 0x0B2F
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_call(ctx, 0x0B2F, 0x0AEB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[14] && gb_rom_bank_of(ctx, 0x0B2F) == 0x00) return func_0b2f(ctx);
        return;
    }
    case 0x0AEB: L_0AEB: {
        // CALL 0x0BDA
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_call(ctx, 0x0BDA, 0x0AEE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[21] && gb_rom_bank_of(ctx, 0x0BDA) == 0x00) return func_0bda(ctx);
        return;
    }
    case 0x0AEE: L_0AEE: {
        // CALL 0x0C08
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_call(ctx, 0x0C08, 0x0AF1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[26] && gb_rom_bank_of(ctx, 0x0C08) == 0x00) return func_0c08(ctx);
        return;
    }
    case 0x0AF1: L_0AF1: {
        // LDH A,(0xFF41)
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        ctx->a = ((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x41] : gb_read8(ctx, 0xFF41));
        gb_tick(ctx, 1);
        ctx->pc = 0x0AF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF3: L_0AF3: {
        // AND 0x87
        GBRT_COUNT_NATIVE(33);
        gb_and8(ctx, 0x87);
        ctx->pc = 0x0AF5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF5: L_0AF5: {
        // OR 0x40
        GBRT_COUNT_NATIVE(33);
        gb_or8(ctx, 0x40);
        ctx->pc = 0x0AF7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF7: L_0AF7: {
        // LDH (0xFF41),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF41, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AF9: L_0AF9: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x03;
        ctx->pc = 0x0AFB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AFB: L_0AFB: {
        // LD (0xFFFF),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0AFE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AFE: L_0AFE: {
        // XOR A
        GBRT_COUNT_NATIVE(33);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0AFF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0AFF: L_0AFF: {
        // LDH (0xFF47),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF47, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B01: L_0B01: {
        // LDH (0xFF48),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF48, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B03: L_0B03: {
        // LDH (0xFF49),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF49, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B05;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B05: L_0B05: {
        // LDH (0xFF02),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF02, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B07: L_0B07: {
        // LD A,0x80
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x80;
        ctx->pc = 0x0B09;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B09: L_0B09: {
        // LDH (0xFF02),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF02, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B0B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B0B: L_0B0B: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x00;
        ctx->pc = 0x0B0D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B0D: L_0B0D: {
        // LDH (0xFF05),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF05, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B0F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B0F: L_0B0F: {
        // LD A,0x77
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x77;
        ctx->pc = 0x0B11;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B11: L_0B11: {
        // LDH (0xFF06),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF06, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B13;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B13: L_0B13: {
        // LD A,0x04
        GBRT_COUNT_NATIVE(33);
        ctx->a = 0x04;
        ctx->pc = 0x0B15;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B15: L_0B15: {
        // LDH (0xFF07),A
        GBRT_COUNT_NATIVE(33);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF07, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0B17;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B17: L_0B17: {
        // CALL 0x0BE5
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_call(ctx, 0x0BE5, 0x0B1A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[22] && gb_rom_bank_of(ctx, 0x0BE5) == 0x00) return func_0be5(ctx);
        return;
    }
    case 0x0B1A: L_0B1A: {
        // EI
        GBRT_COUNT_NATIVE(33);
        ctx->ei_pending = 1;
        ctx->pc = 0x0B1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0B1B: L_0B1B: {
        // CALL 0x0BCF
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_call(ctx, 0x0BCF, 0x0B1E);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[20] && gb_rom_bank_of(ctx, 0x0BCF) == 0x00) return func_0bcf(ctx);
        return;
    }
    case 0x0B1E: L_0B1E: {
        // RET
        GBRT_COUNT_NATIVE(33);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x0DBA: L_0DBA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(64);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBB: L_0DBB: {
        // PUSH BC
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x0DBC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBC: L_0DBC: {
        // PUSH DE
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x0DBD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBD: L_0DBD: {
        // PUSH HL
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0DBE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DBE: L_0DBE: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFA) : ctx->hram[0x7A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DC0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC0: L_0DC0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(64);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DC1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC1: L_0DC1: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(64);
        ctx->a = 0x01;
        ctx->pc = 0x0DC3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC3: L_0DC3: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DC5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC5: L_0DC5: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DC7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC7: L_0DC7: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(64);
        ctx->a = 0x03;
        ctx->pc = 0x0DC9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DC9: L_0DC9: {
        // LDH (0xFFFF),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFFFF, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DCB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DCB: L_0DCB: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(64);
        ctx->a = 0x02;
        ctx->pc = 0x0DCD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DCD: L_0DCD: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0DD0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0DD0: L_0DD0: {
        // LDH A,(0xFF90)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF90) : ctx->hram[0x10]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD2: L_0DD2: {
        // LDH (0xFF40),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF40, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD4: L_0DD4: {
        // LD A,(0xC2D7)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2D7) : ctx->wram[0x02D7]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DD7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD7: L_0DD7: {
        // ADD A,A
        GBRT_COUNT_NATIVE(64);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x0DD8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD8: L_0DD8: {
        // LD E,A
        GBRT_COUNT_NATIVE(64);
        ctx->e = ctx->a;
        ctx->pc = 0x0DD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DD9: L_0DD9: {
        // LD D,0x00
        GBRT_COUNT_NATIVE(64);
        ctx->d = 0x00;
        ctx->pc = 0x0DDB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DDB: L_0DDB: {
        // LD HL,0x0E68
        GBRT_COUNT_NATIVE(64);
        ctx->hl = 0x0E68;
        ctx->pc = 0x0DDE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DDE: L_0DDE: {
        // ADD HL,DE
        GBRT_COUNT_NATIVE(64);
        gb_add16(ctx, ctx->de);
        ctx->pc = 0x0DDF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DDF: L_0DDF: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(64);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x0DE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE0: L_0DE0: {
        // LD H,(HL)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 7);
        ctx->h = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE1: L_0DE1: {
        // LD L,A
        GBRT_COUNT_NATIVE(64);
        ctx->l = ctx->a;
        ctx->pc = 0x0DE2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE2: L_0DE2: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE4: L_0DE4: {
        // PUSH AF
        GBRT_COUNT_NATIVE(64);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE5: L_0DE5: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(64);
        ctx->a = 0x02;
        ctx->pc = 0x0DE7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE7: L_0DE7: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DE9: L_0DE9: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0DEC) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0DEC: L_0DEC: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x1496, 0x0DEF);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[11] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x0DEF: L_0DEF: {
        // POP AF
        GBRT_COUNT_NATIVE(64);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0DF0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DF0: L_0DF0: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DF2: L_0DF2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DF5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0DF5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0DF5: L_0DF5: {
        // CALL 0x1424
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x1424, 0x0DF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[47] && gb_rom_bank_of(ctx, 0x1424) == 0x00) goto L_1424;
        return;
    }
    case 0x0DF8: L_0DF8: {
        // LDH A,(0xFFFA)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFFFA) : ctx->hram[0x7A]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0DFA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFA: L_0DFA: {
        // PUSH AF
        GBRT_COUNT_NATIVE(64);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x0DFB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFB: L_0DFB: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(64);
        ctx->a = 0x02;
        ctx->pc = 0x0DFD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFD: L_0DFD: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0DFF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0DFF: L_0DFF: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E01: L_0E01: {
        // CALL 0x18E0
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x18E0, 0x0E04);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[45] && gb_rom_bank_of(ctx, 0x18E0) == 0x00) goto L_18E0;
        return;
    }
    case 0x0E04: L_0E04: {
        // CALL 0x18E9
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x18E9, 0x0E07);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[45] && gb_rom_bank_of(ctx, 0x18E9) == 0x00) goto L_18E9;
        return;
    }
    case 0x0E07: L_0E07: {
        // POP AF
        GBRT_COUNT_NATIVE(64);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0E08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E08: L_0E08: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E0A: L_0E0A: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E0C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E0C: L_0E0C: {
        // LD A,0x0F
        GBRT_COUNT_NATIVE(64);
        ctx->a = 0x0F;
        ctx->pc = 0x0E0E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E0E: L_0E0E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E11;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0E11) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0E11: L_0E11: {
        // LD A,(0xC2E5)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E5) : ctx->wram[0x02E5]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E14: L_0E14: {
        // AND A
        GBRT_COUNT_NATIVE(64);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0E15;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E15: L_0E15: {
        // JR Z,11
        GBRT_COUNT_NATIVE(64);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0E22, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[64] && gb_rom_bank_of(ctx, 0x0E22) == 0x00) goto L_0E22;
            return;
        }
        gbrt_timed_jump(ctx, 0x0E17, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E17: L_0E17: {
        // LD A,(0xC2F5)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2F5) : ctx->wram[0x02F5]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E1A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1A: L_0E1A: {
        // LD C,A
        GBRT_COUNT_NATIVE(64);
        ctx->c = ctx->a;
        ctx->pc = 0x0E1B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1B: L_0E1B: {
        // LD A,(0xC2F6)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2F6) : ctx->wram[0x02F6]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1E: L_0E1E: {
        // LD B,A
        GBRT_COUNT_NATIVE(64);
        ctx->b = ctx->a;
        ctx->pc = 0x0E1F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E1F: L_0E1F: {
        // CALL 0x4062
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x4062, 0x0E22);
        return;
    }
    case 0x0E22: L_0E22: {
        // LD A,(0xC2E1)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E1) : ctx->wram[0x02E1]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E25: L_0E25: {
        // LD L,A
        GBRT_COUNT_NATIVE(64);
        ctx->l = ctx->a;
        ctx->pc = 0x0E26;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E26: L_0E26: {
        // LD A,(0xC2E2)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E2) : ctx->wram[0x02E2]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E29: L_0E29: {
        // LD H,A
        GBRT_COUNT_NATIVE(64);
        ctx->h = ctx->a;
        ctx->pc = 0x0E2A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2A: L_0E2A: {
        // OR L
        GBRT_COUNT_NATIVE(64);
        gb_or8(ctx, ctx->l);
        ctx->pc = 0x0E2B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2B: L_0E2B: {
        // JR Z,13
        GBRT_COUNT_NATIVE(64);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0E3A, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[64] && gb_rom_bank_of(ctx, 0x0E3A) == 0x00) goto L_0E3A;
            return;
        }
        gbrt_timed_jump(ctx, 0x0E2D, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2D: L_0E2D: {
        // XOR A
        GBRT_COUNT_NATIVE(64);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0E2E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E2E: L_0E2E: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E1, v);
            ctx->wram[0x02E1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E31: L_0E31: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E2, v);
            ctx->wram[0x02E2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E34: L_0E34: {
        // LD A,(0xC2E0)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E0) : ctx->wram[0x02E0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E37: L_0E37: {
        // CALL 0x1496
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x1496, 0x0E3A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[11] && gb_rom_bank_of(ctx, 0x1496) == 0x00) return func_1496(ctx);
        return;
    }
    case 0x0E3A: L_0E3A: {
        // LD A,(0xC2DA)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2DA) : ctx->wram[0x02DA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E3D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E3D: L_0E3D: {
        // AND A
        GBRT_COUNT_NATIVE(64);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x0E3E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E3E: L_0E3E: {
        // JR Z,15
        GBRT_COUNT_NATIVE(64);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x0E4F, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[64] && gb_rom_bank_of(ctx, 0x0E4F) == 0x00) goto L_0E4F;
            return;
        }
        gbrt_timed_jump(ctx, 0x0E40, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E40: L_0E40: {
        // DEC A
        GBRT_COUNT_NATIVE(64);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x0E41;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E41: L_0E41: {
        // LD (0xC2DA),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2DA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2DA, v);
            ctx->wram[0x02DA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E44;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E44: L_0E44: {
        // ADD A,0xDB
        GBRT_COUNT_NATIVE(64);
        gb_add8(ctx, 0xDB);
        ctx->pc = 0x0E46;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E46: L_0E46: {
        // LD L,A
        GBRT_COUNT_NATIVE(64);
        ctx->l = ctx->a;
        ctx->pc = 0x0E47;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E47: L_0E47: {
        // LD H,0xC2
        GBRT_COUNT_NATIVE(64);
        ctx->h = 0xC2;
        ctx->pc = 0x0E49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E49: L_0E49: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E4A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E4A: L_0E4A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x0E4B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E4B: L_0E4B: {
        // CALL 0x4056
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x4056, 0x0E4E);
        return;
    }
    case 0x0E4E: L_0E4E: {
        // POP HL
        GBRT_COUNT_NATIVE(64);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E4F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E4F: L_0E4F: {
        // CALL 0x404A
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x404A, 0x0E52);
        return;
    }
    case 0x0E52: L_0E52: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E54;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E54: L_0E54: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E57;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x0E57) != 0x00) return;
        [[fallthrough]];
    }
    case 0x0E57: L_0E57: {
        // CALL 0x1497
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_call(ctx, 0x1497, 0x0E5A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[4] && gb_rom_bank_of(ctx, 0x1497) == 0x00) return func_1497(ctx);
        return;
    }
    case 0x0E5A: L_0E5A: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(64);
        ctx->a = 0x01;
        ctx->pc = 0x0E5C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E5C: L_0E5C: {
        // LDH (0xFF8C),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8C, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8C, v);
            ctx->hram[0x0C] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E5E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E5E: L_0E5E: {
        // POP AF
        GBRT_COUNT_NATIVE(64);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0E5F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E5F: L_0E5F: {
        // LDH (0xFFFA),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFFFA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFFFA, v);
            ctx->hram[0x7A] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x0E61;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E61: L_0E61: {
        // LDH (0xFF70),A
        GBRT_COUNT_NATIVE(64);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF70, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E63: L_0E63: {
        // POP HL
        GBRT_COUNT_NATIVE(64);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E64;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E64: L_0E64: {
        // POP DE
        GBRT_COUNT_NATIVE(64);
        ctx->de = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E65: L_0E65: {
        // POP BC
        GBRT_COUNT_NATIVE(64);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x0E66;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E66: L_0E66: {
        // POP AF
        GBRT_COUNT_NATIVE(64);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x0E67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E67: L_0E67: {
        // RETI
        GBRT_COUNT_NATIVE(64);
        gbrt_timed_reti(ctx);
        return;
    }
    case 0x0E7E: L_0E7E: {
        // XOR A
        GBRT_COUNT_NATIVE(65);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x0E7F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E7F: L_0E7F: {
        // LDH (0xFF42),A
        GBRT_COUNT_NATIVE(65);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF42, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E81: L_0E81: {
        // LDH (0xFF43),A
        GBRT_COUNT_NATIVE(65);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF43, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x0E83;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x0E83: L_0E83: {
        // CALL 0xFF80
        GBRT_COUNT_NATIVE(65);
        gbrt_timed_call(ctx, 0xFF80, 0x0E86);
        return;
    }
    case 0x0E86: L_0E86: {
        // RET
        GBRT_COUNT_NATIVE(65);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1402: L_1402: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1404;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1404: L_1404: {
        // PUSH AF
        GBRT_COUNT_NATIVE(47);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1405;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1405: L_1405: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(47);
        ctx->a = 0x02;
        ctx->pc = 0x1407;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1407: L_1407: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1409;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1409: L_1409: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x140C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x140C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x140C: L_140C: {
        // CALL 0x4CC5
        GBRT_COUNT_NATIVE(47);
        gbrt_timed_call(ctx, 0x4CC5, 0x140F);
        return;
    }
    case 0x140F: L_140F: {
        // POP BC
        GBRT_COUNT_NATIVE(47);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1410;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1410: L_1410: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(47);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1413: L_1413: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1415;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1415: L_1415: {
        // PUSH AF
        GBRT_COUNT_NATIVE(47);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1416;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1416: L_1416: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(47);
        ctx->a = 0x02;
        ctx->pc = 0x1418;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1418: L_1418: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x141A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x141A: L_141A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x141D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x141D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x141D: L_141D: {
        // CALL 0x4CA8
        GBRT_COUNT_NATIVE(47);
        gbrt_timed_call(ctx, 0x4CA8, 0x1420);
        return;
    }
    case 0x1420: L_1420: {
        // POP BC
        GBRT_COUNT_NATIVE(47);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1421;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1421: L_1421: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(47);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1424: L_1424: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1426;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1426: L_1426: {
        // PUSH AF
        GBRT_COUNT_NATIVE(47);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1427;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1427: L_1427: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(47);
        ctx->a = 0x02;
        ctx->pc = 0x1429;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1429: L_1429: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x142B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x142B: L_142B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(47);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x142E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x142E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x142E: L_142E: {
        // CALL 0x4C1E
        GBRT_COUNT_NATIVE(47);
        gbrt_timed_call(ctx, 0x4C1E, 0x1431);
        return;
    }
    case 0x1431: L_1431: {
        // POP BC
        GBRT_COUNT_NATIVE(47);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1432;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1432: L_1432: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(47);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1436: L_1436: {
        // LD A,L
        GBRT_COUNT_NATIVE(35);
        ctx->a = ctx->l;
        ctx->pc = 0x1437;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1437: L_1437: {
        // LD (0xDEED),A
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEED, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEED, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EED] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x143A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143A: L_143A: {
        // LD A,H
        GBRT_COUNT_NATIVE(35);
        ctx->a = ctx->h;
        ctx->pc = 0x143B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143B: L_143B: {
        // LD (0xDEEE),A
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEEE, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEEE, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EEE] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x143E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143E: L_143E: {
        // LD A,D
        GBRT_COUNT_NATIVE(35);
        ctx->a = ctx->d;
        ctx->pc = 0x143F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x143F: L_143F: {
        // LD (0xDEF0),A
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEF0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEF0, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EF0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1442;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1442: L_1442: {
        // LD A,E
        GBRT_COUNT_NATIVE(35);
        ctx->a = ctx->e;
        ctx->pc = 0x1443;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1443: L_1443: {
        // LD (0xDEEF),A
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xDEEF, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xDEEF, v);
            ctx->wram[(ctx->wram_bank << 12) | 0x0EEF] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1446;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1446: L_1446: {
        // POP HL
        GBRT_COUNT_NATIVE(35);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1447;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1447: L_1447: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(35);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x1448;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1448: L_1448: {
        // LD E,A
        GBRT_COUNT_NATIVE(35);
        ctx->e = ctx->a;
        ctx->pc = 0x1449;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1449: L_1449: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(35);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x144A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144A: L_144A: {
        // LD D,A
        GBRT_COUNT_NATIVE(35);
        ctx->d = ctx->a;
        ctx->pc = 0x144B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144B: L_144B: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(35);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x144C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144C: L_144C: {
        // PUSH HL
        GBRT_COUNT_NATIVE(35);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x144D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144D: L_144D: {
        // LD L,A
        GBRT_COUNT_NATIVE(35);
        ctx->l = ctx->a;
        ctx->pc = 0x144E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x144E: L_144E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1450;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1450: L_1450: {
        // PUSH AF
        GBRT_COUNT_NATIVE(35);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1451;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1451: L_1451: {
        // LD A,L
        GBRT_COUNT_NATIVE(35);
        ctx->a = ctx->l;
        ctx->pc = 0x1452;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1452: L_1452: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1454;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1454: L_1454: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1457;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1457) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1457: L_1457: {
        // LD HL,0x146D
        GBRT_COUNT_NATIVE(35);
        ctx->hl = 0x146D;
        ctx->pc = 0x145A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145A: L_145A: {
        // PUSH HL
        GBRT_COUNT_NATIVE(35);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x145B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145B: L_145B: {
        // PUSH DE
        GBRT_COUNT_NATIVE(35);
        gbrt_timed_push16(ctx, ctx->de);
        ctx->pc = 0x145C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145C: L_145C: {
        // LD A,(0xDEF0)
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEF0) : ctx->wram[(ctx->wram_bank << 12) | 0x0EF0]);
        gb_tick(ctx, 1);
        ctx->pc = 0x145F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x145F: L_145F: {
        // LD D,A
        GBRT_COUNT_NATIVE(35);
        ctx->d = ctx->a;
        ctx->pc = 0x1460;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1460: L_1460: {
        // LD A,(0xDEEF)
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEEF) : ctx->wram[(ctx->wram_bank << 12) | 0x0EEF]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1463;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1463: L_1463: {
        // LD E,A
        GBRT_COUNT_NATIVE(35);
        ctx->e = ctx->a;
        ctx->pc = 0x1464;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1464: L_1464: {
        // LD A,(0xDEEE)
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEEE) : ctx->wram[(ctx->wram_bank << 12) | 0x0EEE]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1467;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1467: L_1467: {
        // LD H,A
        GBRT_COUNT_NATIVE(35);
        ctx->h = ctx->a;
        ctx->pc = 0x1468;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1468: L_1468: {
        // LD A,(0xDEED)
        GBRT_COUNT_NATIVE(35);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDEED) : ctx->wram[(ctx->wram_bank << 12) | 0x0EED]);
        gb_tick(ctx, 1);
        ctx->pc = 0x146B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x146B: L_146B: {
        // LD L,A
        GBRT_COUNT_NATIVE(35);
        ctx->l = ctx->a;
        ctx->pc = 0x146C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x146C: L_146C: {
        // RET
        GBRT_COUNT_NATIVE(35);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1474: L_1474: {
        // CALL 0x0B87
        GBRT_COUNT_NATIVE(36);
        gbrt_timed_call(ctx, 0x0B87, 0x1477);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x0B87) == 0x00) return func_0b87(ctx);
        return;
    }
    case 0x1477: L_1477: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(36);
        ctx->a = 0x00;
        ctx->pc = 0x1479;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1479: L_1479: {
        // LD (0xC3EB),A
        GBRT_COUNT_NATIVE(36);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EB, v);
            ctx->wram[0x03EB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x147C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x147C: L_147C: {
        // RST 08H
        GBRT_COUNT_NATIVE(36);
        gbrt_timed_rst(ctx, 0x0008, 0x147D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x1480: L_1480: {
        // RET
        GBRT_COUNT_NATIVE(36);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1481: L_1481: {
        // CALL 0x0B87
        GBRT_COUNT_NATIVE(37);
        gbrt_timed_call(ctx, 0x0B87, 0x1484);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[17] && gb_rom_bank_of(ctx, 0x0B87) == 0x00) return func_0b87(ctx);
        return;
    }
    case 0x1484: L_1484: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(37);
        ctx->a = 0x01;
        ctx->pc = 0x1486;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1486: L_1486: {
        // LD (0xC3EB),A
        GBRT_COUNT_NATIVE(37);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC3EB, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC3EB, v);
            ctx->wram[0x03EB] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1489;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1489: L_1489: {
        // RST 08H
        GBRT_COUNT_NATIVE(37);
        gbrt_timed_rst(ctx, 0x0008, 0x148A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x148D: L_148D: {
        // RET
        GBRT_COUNT_NATIVE(37);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x148E: L_148E: {
        // RST 08H
        GBRT_COUNT_NATIVE(38);
        gbrt_timed_rst(ctx, 0x0008, 0x148F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[68]) goto L_0008;
        return;
    }
    case 0x1492: L_1492: {
        // CALL 0x0B98
        GBRT_COUNT_NATIVE(38);
        gbrt_timed_call(ctx, 0x0B98, 0x1495);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[18] && gb_rom_bank_of(ctx, 0x0B98) == 0x00) return func_0b98(ctx);
        return;
    }
    case 0x1495: L_1495: {
        // RET
        GBRT_COUNT_NATIVE(38);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x151E: L_151E: {
        // LD A,(0xC2E9)
        GBRT_COUNT_NATIVE(67);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E9) : ctx->wram[0x02E9]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1521;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1521: L_1521: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1523;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1523: L_1523: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1525;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1525: L_1525: {
        // LD HL,0xC2E8
        GBRT_COUNT_NATIVE(67);
        ctx->hl = 0xC2E8;
        ctx->pc = 0x1528;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1528: L_1528: {
        // XOR (HL)
        GBRT_COUNT_NATIVE(67);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_xor8(ctx, v);
        ctx->pc = 0x1529;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1529: L_1529: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x152B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x152B: L_152B: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x152D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x152D: L_152D: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x152F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x152F: L_152F: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1531;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1531: L_1531: {
        // LD HL,0xC2E6
        GBRT_COUNT_NATIVE(67);
        ctx->hl = 0xC2E6;
        ctx->pc = 0x1534;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1534: L_1534: {
        // XOR (HL)
        GBRT_COUNT_NATIVE(67);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_xor8(ctx, v);
        ctx->pc = 0x1535;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1535: L_1535: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x1537;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1537: L_1537: {
        // XOR (HL)
        GBRT_COUNT_NATIVE(67);
        gb_tick(ctx, 7);
        u8 v = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        gb_xor8(ctx, v);
        ctx->pc = 0x1538;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1538: L_1538: {
        // XOR 0x01
        GBRT_COUNT_NATIVE(67);
        gb_xor8(ctx, 0x01);
        ctx->pc = 0x153A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153A: L_153A: {
        // SRL A
        GBRT_COUNT_NATIVE(67);
        ctx->a = gb_srl(ctx, ctx->a);
        ctx->pc = 0x153C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153C: L_153C: {
        // RL (HL)
        GBRT_COUNT_NATIVE(67);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x153E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153E: L_153E: {
        // INC HL
        GBRT_COUNT_NATIVE(67);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x153F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x153F: L_153F: {
        // RL (HL)
        GBRT_COUNT_NATIVE(67);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x1541;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1541: L_1541: {
        // INC HL
        GBRT_COUNT_NATIVE(67);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1542;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1542: L_1542: {
        // RL (HL)
        GBRT_COUNT_NATIVE(67);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x1544;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1544: L_1544: {
        // INC HL
        GBRT_COUNT_NATIVE(67);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x1545;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1545: L_1545: {
        // RL (HL)
        GBRT_COUNT_NATIVE(67);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v = gb_rl(ctx, v);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x1547;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1547: L_1547: {
        // RET
        GBRT_COUNT_NATIVE(67);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1548: L_1548: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(54);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x154A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154A: L_154A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(54);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x154B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154B: L_154B: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(54);
        ctx->a = 0x02;
        ctx->pc = 0x154D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154D: L_154D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(54);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x154F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x154F: L_154F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(54);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1552;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1552) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1552: L_1552: {
        // CALL 0x5F2E
        GBRT_COUNT_NATIVE(54);
        gbrt_timed_call(ctx, 0x5F2E, 0x1555);
        return;
    }
    case 0x1555: L_1555: {
        // POP AF
        GBRT_COUNT_NATIVE(54);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1556;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1556: L_1556: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(54);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1558;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1558: L_1558: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(54);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x155B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x155B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x155B: L_155B: {
        // RET
        GBRT_COUNT_NATIVE(54);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x17DE: L_17DE: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(55);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x17E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E0: L_17E0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(55);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x17E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E1: L_17E1: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(55);
        ctx->a = 0x06;
        ctx->pc = 0x17E3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E3: L_17E3: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(55);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x17E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17E5: L_17E5: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(55);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x17E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x17E8) != 0x00) return;
        [[fallthrough]];
    }
    case 0x17E8: L_17E8: {
        // CALL 0x4A6A
        GBRT_COUNT_NATIVE(55);
        gbrt_timed_call(ctx, 0x4A6A, 0x17EB);
        return;
    }
    case 0x17EB: L_17EB: {
        // POP AF
        GBRT_COUNT_NATIVE(55);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x17EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17EC: L_17EC: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(55);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x17EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x17EE: L_17EE: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(55);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x17F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x17F1) != 0x00) return;
        [[fallthrough]];
    }
    case 0x17F1: L_17F1: {
        // RET
        GBRT_COUNT_NATIVE(55);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x18E0: L_18E0: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(45);
        ctx->a = 0x06;
        ctx->pc = 0x18E2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18E2: L_18E2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(45);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x18E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x18E5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x18E5: L_18E5: {
        // CALL 0x4E2D
        GBRT_COUNT_NATIVE(45);
        gbrt_timed_call(ctx, 0x4E2D, 0x18E8);
        return;
    }
    case 0x18E8: L_18E8: {
        // RET
        GBRT_COUNT_NATIVE(45);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x18E9: L_18E9: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(45);
        ctx->a = 0x06;
        ctx->pc = 0x18EB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x18EB: L_18EB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(45);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x18EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x18EE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x18EE: L_18EE: {
        // CALL 0x4E39
        GBRT_COUNT_NATIVE(45);
        gbrt_timed_call(ctx, 0x4E39, 0x18F1);
        return;
    }
    case 0x18F1: L_18F1: {
        // RET
        GBRT_COUNT_NATIVE(45);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x1958: L_1958: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(44);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x195A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195A: L_195A: {
        // PUSH AF
        GBRT_COUNT_NATIVE(44);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x195B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195B: L_195B: {
        // LD A,0x08
        GBRT_COUNT_NATIVE(44);
        ctx->a = 0x08;
        ctx->pc = 0x195D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195D: L_195D: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(44);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x195F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x195F: L_195F: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(44);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1962;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1962) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1962: L_1962: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(44);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x1963;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1963: L_1963: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(44);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x1964;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1964: L_1964: {
        // POP AF
        GBRT_COUNT_NATIVE(44);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x1965;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1965: L_1965: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(44);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1967;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1967: L_1967: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(44);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x196A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x196A) != 0x00) return;
        [[fallthrough]];
    }
    case 0x196A: L_196A: {
        // RET
        GBRT_COUNT_NATIVE(44);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x19E0: L_19E0: {
        // LD C,A
        GBRT_COUNT_NATIVE(51);
        ctx->c = ctx->a;
        ctx->pc = 0x19E1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E1: L_19E1: {
        // LD A,B
        GBRT_COUNT_NATIVE(51);
        ctx->a = ctx->b;
        ctx->pc = 0x19E2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E2: L_19E2: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x19E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E4: L_19E4: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x19E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x19E7) != 0x00) return;
        [[fallthrough]];
    }
    case 0x19E7: L_19E7: {
        // LD A,C
        GBRT_COUNT_NATIVE(51);
        ctx->a = ctx->c;
        ctx->pc = 0x19E8;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19E8: L_19E8: {
        // RET
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x19E9: L_19E9: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x19EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19EB: L_19EB: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x19EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19EC: L_19EC: {
        // LD A,0x06
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x06;
        ctx->pc = 0x19EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19EE: L_19EE: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x19F0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19F0: L_19F0: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x19F3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x19F3) != 0x00) return;
        [[fallthrough]];
    }
    case 0x19F3: L_19F3: {
        // CALL 0x5110
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5110, 0x19F6);
        return;
    }
    case 0x19F6: L_19F6: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x19F7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19F7: L_19F7: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x19FA: L_19FA: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x19FC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19FC: L_19FC: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x19FD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19FD: L_19FD: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x19FF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x19FF: L_19FF: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A01;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A01: L_1A01: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A04;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A04) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A04: L_1A04: {
        // CALL 0x5862
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5862, 0x1A07);
        return;
    }
    case 0x1A07: L_1A07: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A08;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A08: L_1A08: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A0B: L_1A0B: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A0D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A0D: L_1A0D: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A0E: L_1A0E: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A10;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A10: L_1A10: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A12;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A12: L_1A12: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A15) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A15: L_1A15: {
        // CALL 0x584F
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x584F, 0x1A18);
        return;
    }
    case 0x1A18: L_1A18: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A19: L_1A19: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A1C: L_1A1C: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A1E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A1E: L_1A1E: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A1F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A1F: L_1A1F: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A21;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A21: L_1A21: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A23;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A23: L_1A23: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A26) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A26: L_1A26: {
        // CALL 0x583A
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x583A, 0x1A29);
        return;
    }
    case 0x1A29: L_1A29: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A2A: L_1A2A: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A2D: L_1A2D: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A2F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A2F: L_1A2F: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A30;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A30: L_1A30: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A32;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A32: L_1A32: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A34;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A34: L_1A34: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A37) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A37: L_1A37: {
        // CALL 0x57B7
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x57B7, 0x1A3A);
        return;
    }
    case 0x1A3A: L_1A3A: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A3B: L_1A3B: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A3E: L_1A3E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A40;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A40: L_1A40: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A41;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A41: L_1A41: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A43;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A43: L_1A43: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A45;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A45: L_1A45: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A48;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A48) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A48: L_1A48: {
        // CALL 0x58C2
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x58C2, 0x1A4B);
        return;
    }
    case 0x1A4B: L_1A4B: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A4C: L_1A4C: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A4F: L_1A4F: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A51: L_1A51: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A52;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A52: L_1A52: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A54;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A54: L_1A54: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A56;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A56: L_1A56: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A59;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A59) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A59: L_1A59: {
        // CALL 0x5930
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5930, 0x1A5C);
        return;
    }
    case 0x1A5C: L_1A5C: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A5D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A5D: L_1A5D: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A60: L_1A60: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A62;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A62: L_1A62: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A63;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A63: L_1A63: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A65;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A65: L_1A65: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A67;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A67: L_1A67: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A6A) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A6A: L_1A6A: {
        // CALL 0x5879
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5879, 0x1A6D);
        return;
    }
    case 0x1A6D: L_1A6D: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A6E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A6E: L_1A6E: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A71: L_1A71: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A73;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A73: L_1A73: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A74;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A74: L_1A74: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A76;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A76: L_1A76: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A78;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A78: L_1A78: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A7B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A7B) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A7B: L_1A7B: {
        // CALL 0x5979
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5979, 0x1A7E);
        return;
    }
    case 0x1A7E: L_1A7E: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A7F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A7F: L_1A7F: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A82: L_1A82: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A84;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A84: L_1A84: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A85: L_1A85: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A87;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A87: L_1A87: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A89;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A89: L_1A89: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A8C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A8C: L_1A8C: {
        // CALL 0x59D6
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x59D6, 0x1A8F);
        return;
    }
    case 0x1A8F: L_1A8F: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1A90;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A90: L_1A90: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1A93: L_1A93: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A95;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A95: L_1A95: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1A96;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A96: L_1A96: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1A98;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A98: L_1A98: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1A9A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1A9A: L_1A9A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1A9D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1A9D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1A9D: L_1A9D: {
        // CALL 0x56E1
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x56E1, 0x1AA0);
        return;
    }
    case 0x1AA0: L_1AA0: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AA1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA1: L_1AA1: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1AA4: L_1AA4: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AA6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA6: L_1AA6: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AA7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA7: L_1AA7: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1AA9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AA9: L_1AA9: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1AAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AAB: L_1AAB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AAE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AAE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AAE: L_1AAE: {
        // CALL 0x5AD9
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5AD9, 0x1AB1);
        return;
    }
    case 0x1AB1: L_1AB1: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AB2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AB2: L_1AB2: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1AB5: L_1AB5: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AB7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AB7: L_1AB7: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AB8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AB8: L_1AB8: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1ABA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ABA: L_1ABA: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ABC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ABC: L_1ABC: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1ABF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1ABF) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1ABF: L_1ABF: {
        // CALL 0x5687
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5687, 0x1AC2);
        return;
    }
    case 0x1AC2: L_1AC2: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AC3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AC3: L_1AC3: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x1AC6: L_1AC6: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AC8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AC8: L_1AC8: {
        // PUSH AF
        GBRT_COUNT_NATIVE(51);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x1AC9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AC9: L_1AC9: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(51);
        ctx->a = 0x03;
        ctx->pc = 0x1ACB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ACB: L_1ACB: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x1ACD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1ACD: L_1ACD: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(51);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x1AD0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x1AD0) != 0x00) return;
        [[fallthrough]];
    }
    case 0x1AD0: L_1AD0: {
        // CALL 0x5650
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_call(ctx, 0x5650, 0x1AD3);
        return;
    }
    case 0x1AD3: L_1AD3: {
        // POP BC
        GBRT_COUNT_NATIVE(51);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x1AD4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x1AD4: L_1AD4: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(51);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x225E: L_225E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(56);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2260;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2260: L_2260: {
        // PUSH AF
        GBRT_COUNT_NATIVE(56);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2261;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2261: L_2261: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(56);
        ctx->a = 0x01;
        ctx->pc = 0x2263;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2263: L_2263: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(56);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2265;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2265: L_2265: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(56);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2268;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2268) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2268: L_2268: {
        // CALL 0x2272
        GBRT_COUNT_NATIVE(56);
        gbrt_timed_call(ctx, 0x2272, 0x226B);
        return;
    }
    case 0x226B: L_226B: {
        // POP AF
        GBRT_COUNT_NATIVE(56);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x226C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x226C: L_226C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(56);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x226E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x226E: L_226E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(56);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2271;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2271) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2271: L_2271: {
        // RET
        GBRT_COUNT_NATIVE(56);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x2CDE: L_2CDE: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE0: L_2CE0: {
        // PUSH AF
        GBRT_COUNT_NATIVE(48);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2CE1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE1: L_2CE1: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(48);
        ctx->a = 0x02;
        ctx->pc = 0x2CE3;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE3: L_2CE3: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2CE5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CE5: L_2CE5: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2CE8) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2CE8: L_2CE8: {
        // CALL 0x5E73
        GBRT_COUNT_NATIVE(48);
        gbrt_timed_call(ctx, 0x5E73, 0x2CEB);
        return;
    }
    case 0x2CEB: L_2CEB: {
        // POP BC
        GBRT_COUNT_NATIVE(48);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2CEC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CEC: L_2CEC: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(48);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2CEF: L_2CEF: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CF1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF1: L_2CF1: {
        // PUSH AF
        GBRT_COUNT_NATIVE(48);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2CF2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF2: L_2CF2: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(48);
        ctx->a = 0x02;
        ctx->pc = 0x2CF4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF4: L_2CF4: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2CF6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CF6: L_2CF6: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2CF9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2CF9) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2CF9: L_2CF9: {
        // CALL 0x5C48
        GBRT_COUNT_NATIVE(48);
        gbrt_timed_call(ctx, 0x5C48, 0x2CFC);
        return;
    }
    case 0x2CFC: L_2CFC: {
        // POP BC
        GBRT_COUNT_NATIVE(48);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2CFD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2CFD: L_2CFD: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(48);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2D00: L_2D00: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D02;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D02: L_2D02: {
        // PUSH AF
        GBRT_COUNT_NATIVE(48);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2D03;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D03: L_2D03: {
        // LD A,0x02
        GBRT_COUNT_NATIVE(48);
        ctx->a = 0x02;
        ctx->pc = 0x2D05;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D05: L_2D05: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2D07;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D07: L_2D07: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(48);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2D0A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2D0A) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2D0A: L_2D0A: {
        // CALL 0x5C55
        GBRT_COUNT_NATIVE(48);
        gbrt_timed_call(ctx, 0x5C55, 0x2D0D);
        return;
    }
    case 0x2D0D: L_2D0D: {
        // POP BC
        GBRT_COUNT_NATIVE(48);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2D0E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2D0E: L_2D0E: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(48);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2F12: L_2F12: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F14;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F14: L_2F14: {
        // PUSH AF
        GBRT_COUNT_NATIVE(49);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2F15;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F15: L_2F15: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(49);
        ctx->a = 0x03;
        ctx->pc = 0x2F17;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F17: L_2F17: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2F19;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F19: L_2F19: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F1C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F1C) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F1C: L_2F1C: {
        // CALL 0x5C40
        GBRT_COUNT_NATIVE(49);
        gbrt_timed_call(ctx, 0x5C40, 0x2F1F);
        return;
    }
    case 0x2F1F: L_2F1F: {
        // POP BC
        GBRT_COUNT_NATIVE(49);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2F20;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F20: L_2F20: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(49);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2F23: L_2F23: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F25;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F25: L_2F25: {
        // PUSH AF
        GBRT_COUNT_NATIVE(49);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2F26;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F26: L_2F26: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(49);
        ctx->a = 0x03;
        ctx->pc = 0x2F28;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F28: L_2F28: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2F2A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F2A: L_2F2A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F2D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F2D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F2D: L_2F2D: {
        // CALL 0x5E00
        GBRT_COUNT_NATIVE(49);
        gbrt_timed_call(ctx, 0x5E00, 0x2F30);
        return;
    }
    case 0x2F30: L_2F30: {
        // POP BC
        GBRT_COUNT_NATIVE(49);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2F31;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F31: L_2F31: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(49);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x2F34: L_2F34: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F36;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F36: L_2F36: {
        // PUSH AF
        GBRT_COUNT_NATIVE(49);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x2F37;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F37: L_2F37: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(49);
        ctx->a = 0x03;
        ctx->pc = 0x2F39;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F39: L_2F39: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x2F3B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F3B: L_2F3B: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(49);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x2F3E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x2F3E) != 0x00) return;
        [[fallthrough]];
    }
    case 0x2F3E: L_2F3E: {
        // CALL 0x65DB
        GBRT_COUNT_NATIVE(49);
        gbrt_timed_call(ctx, 0x65DB, 0x2F41);
        return;
    }
    case 0x2F41: L_2F41: {
        // POP BC
        GBRT_COUNT_NATIVE(49);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x2F42;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x2F42: L_2F42: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(49);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x3359: L_3359: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x335B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x335B: L_335B: {
        // PUSH AF
        GBRT_COUNT_NATIVE(43);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x335C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x335C: L_335C: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(43);
        ctx->a = 0x01;
        ctx->pc = 0x335E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x335E: L_335E: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3360;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3360: L_3360: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3363;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3363) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3363: L_3363: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x3364;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3364: L_3364: {
        // ADD A,D
        GBRT_COUNT_NATIVE(43);
        gb_add8(ctx, ctx->d);
        ctx->pc = 0x3365;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3365: L_3365: {
        // LD L,A
        GBRT_COUNT_NATIVE(43);
        ctx->l = ctx->a;
        ctx->pc = 0x3366;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3366: L_3366: {
        // INC BC
        GBRT_COUNT_NATIVE(43);
        gbrt_timed_inc16(ctx, &ctx->bc);
        ctx->pc = 0x3367;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3367: L_3367: {
        // LD A,(BC)
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->bc);
        gb_tick(ctx, 1);
        ctx->pc = 0x3368;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3368: L_3368: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(43);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x336A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336A: L_336A: {
        // LD H,A
        GBRT_COUNT_NATIVE(43);
        ctx->h = ctx->a;
        ctx->pc = 0x336B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336B: L_336B: {
        // DEC BC
        GBRT_COUNT_NATIVE(43);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x336C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336C: L_336C: {
        // LD E,(HL)
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 7);
        ctx->e = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x336D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336D: L_336D: {
        // LD D,H
        GBRT_COUNT_NATIVE(43);
        ctx->d = ctx->h;
        ctx->pc = 0x336E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336E: L_336E: {
        // POP AF
        GBRT_COUNT_NATIVE(43);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x336F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x336F: L_336F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3371;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3371: L_3371: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(43);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3374;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3374) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3374: L_3374: {
        // LD A,E
        GBRT_COUNT_NATIVE(43);
        ctx->a = ctx->e;
        ctx->pc = 0x3375;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3375: L_3375: {
        // RET
        GBRT_COUNT_NATIVE(43);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x34DA: L_34DA: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(50);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x34DC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34DC: L_34DC: {
        // PUSH AF
        GBRT_COUNT_NATIVE(50);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x34DD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34DD: L_34DD: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(50);
        ctx->a = 0x01;
        ctx->pc = 0x34DF;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34DF: L_34DF: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(50);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34E1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34E1: L_34E1: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(50);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34E4) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34E4: L_34E4: {
        // CALL 0x65A4
        GBRT_COUNT_NATIVE(50);
        gbrt_timed_call(ctx, 0x65A4, 0x34E7);
        return;
    }
    case 0x34E7: L_34E7: {
        // POP BC
        GBRT_COUNT_NATIVE(50);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x34E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34E8: L_34E8: {
        // JP 0x19E0
        GBRT_COUNT_NATIVE(50);
        gbrt_timed_jump(ctx, 0x19E0, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[51] && gb_rom_bank_of(ctx, 0x19E0) == 0x00) goto L_19E0;
        return;
    }
    case 0x34EB: L_34EB: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(57);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x34ED;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34ED: L_34ED: {
        // PUSH AF
        GBRT_COUNT_NATIVE(57);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x34EE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34EE: L_34EE: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(57);
        ctx->a = 0x01;
        ctx->pc = 0x34F0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34F0: L_34F0: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(57);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34F2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34F2: L_34F2: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(57);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34F5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34F5) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34F5: L_34F5: {
        // CALL 0x3382
        GBRT_COUNT_NATIVE(57);
        gbrt_timed_call(ctx, 0x3382, 0x34F8);
        return;
    }
    case 0x34F8: L_34F8: {
        // POP AF
        GBRT_COUNT_NATIVE(57);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x34F9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34F9: L_34F9: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(57);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x34FB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x34FB: L_34FB: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(57);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x34FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x34FE) != 0x00) return;
        [[fallthrough]];
    }
    case 0x34FE: L_34FE: {
        // RET
        GBRT_COUNT_NATIVE(57);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x370A: L_370A: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(58);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x370C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x370C: L_370C: {
        // PUSH AF
        GBRT_COUNT_NATIVE(58);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x370D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x370D: L_370D: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(58);
        ctx->a = 0x01;
        ctx->pc = 0x370F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x370F: L_370F: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(58);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3711;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3711: L_3711: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(58);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3714;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3714) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3714: L_3714: {
        // CALL 0x76C5
        GBRT_COUNT_NATIVE(58);
        gbrt_timed_call(ctx, 0x76C5, 0x3717);
        return;
    }
    case 0x3717: L_3717: {
        // POP AF
        GBRT_COUNT_NATIVE(58);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3718;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3718: L_3718: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(58);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x371A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x371A: L_371A: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(58);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x371D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x371D) != 0x00) return;
        [[fallthrough]];
    }
    case 0x371D: L_371D: {
        // RET
        GBRT_COUNT_NATIVE(58);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x371E: L_371E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(42);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3720;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3720: L_3720: {
        // PUSH AF
        GBRT_COUNT_NATIVE(42);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3721;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3721: L_3721: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(42);
        ctx->a = 0x01;
        ctx->pc = 0x3723;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3723: L_3723: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(42);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3725;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3725: L_3725: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(42);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3728;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3728) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3728: L_3728: {
        // LD C,(HL)
        GBRT_COUNT_NATIVE(42);
        gb_tick(ctx, 7);
        ctx->c = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x3729;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3729: L_3729: {
        // INC HL
        GBRT_COUNT_NATIVE(42);
        gbrt_timed_inc16(ctx, &ctx->hl);
        ctx->pc = 0x372A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372A: L_372A: {
        // LD B,(HL)
        GBRT_COUNT_NATIVE(42);
        gb_tick(ctx, 7);
        ctx->b = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x372B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372B: L_372B: {
        // POP AF
        GBRT_COUNT_NATIVE(42);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x372C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372C: L_372C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(42);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x372E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x372E: L_372E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(42);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3731;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3731) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3731: L_3731: {
        // RET
        GBRT_COUNT_NATIVE(42);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x38FD: L_38FD: {
        // XOR A
        GBRT_COUNT_NATIVE(63);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x38FE;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x38FE: L_38FE: {
        // LD (0xC2F5),A
        GBRT_COUNT_NATIVE(63);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2F5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2F5, v);
            ctx->wram[0x02F5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3901;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3901: L_3901: {
        // LD (0xC2F6),A
        GBRT_COUNT_NATIVE(63);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2F6, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2F6, v);
            ctx->wram[0x02F6] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3904;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3904: L_3904: {
        // CALL 0x14A1
        GBRT_COUNT_NATIVE(63);
        gbrt_timed_call(ctx, 0x14A1, 0x3907);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[5] && gb_rom_bank_of(ctx, 0x14A1) == 0x00) return func_14a1(ctx);
        return;
    }
    case 0x3907: L_3907: {
        // XOR A
        GBRT_COUNT_NATIVE(63);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x3908;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3908: L_3908: {
        // LD (0xC2E5),A
        GBRT_COUNT_NATIVE(63);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E5, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E5, v);
            ctx->wram[0x02E5] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x390B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x390B: L_390B: {
        // RET
        GBRT_COUNT_NATIVE(63);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3F7E: L_3F7E: {
        // LDH A,(0xFF8F)
        GBRT_COUNT_NATIVE(59);
        gb_tick(ctx, 11);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xFF8F) : ctx->hram[0x0F]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F80;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F80: L_3F80: {
        // PUSH AF
        GBRT_COUNT_NATIVE(59);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x3F81;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F81: L_3F81: {
        // LD A,0x03
        GBRT_COUNT_NATIVE(59);
        ctx->a = 0x03;
        ctx->pc = 0x3F83;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F83: L_3F83: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(59);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3F85;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F85: L_3F85: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(59);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3F88) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3F88: L_3F88: {
        // CALL 0x7EEA
        GBRT_COUNT_NATIVE(59);
        gbrt_timed_call(ctx, 0x7EEA, 0x3F8B);
        return;
    }
    case 0x3F8B: L_3F8B: {
        // POP AF
        GBRT_COUNT_NATIVE(59);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x3F8C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F8C: L_3F8C: {
        // LDH (0xFF8F),A
        GBRT_COUNT_NATIVE(59);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xFF8F, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xFF8F, v);
            ctx->hram[0x0F] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3F8E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F8E: L_3F8E: {
        // LD (0x2000),A
        GBRT_COUNT_NATIVE(59);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0x2000, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F91;
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (gb_rom_bank_of(ctx, 0x3F91) != 0x00) return;
        [[fallthrough]];
    }
    case 0x3F91: L_3F91: {
        // RET
        GBRT_COUNT_NATIVE(59);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3F92: L_3F92: {
        // PUSH HL
        GBRT_COUNT_NATIVE(60);
        gbrt_timed_push16(ctx, ctx->hl);
        ctx->pc = 0x3F93;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F93: L_3F93: {
        // PUSH BC
        GBRT_COUNT_NATIVE(60);
        gbrt_timed_push16(ctx, ctx->bc);
        ctx->pc = 0x3F94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F94: L_3F94: {
        // LD C,A
        GBRT_COUNT_NATIVE(60);
        ctx->c = ctx->a;
        ctx->pc = 0x3F95;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F95: L_3F95: {
        // LD A,(0xC2DA)
        GBRT_COUNT_NATIVE(60);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2DA) : ctx->wram[0x02DA]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3F98;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F98: L_3F98: {
        // CP 0x04
        GBRT_COUNT_NATIVE(60);
        gb_cp8(ctx, 0x04);
        ctx->pc = 0x3F9A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F9A: L_3F9A: {
        // JP Z,0x3FAA
        GBRT_COUNT_NATIVE(60);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FAA, 16);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[60] && gb_rom_bank_of(ctx, 0x3FAA) == 0x00) goto L_3FAA;
            return;
        }
        gbrt_timed_jump(ctx, 0x3F9D, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F9D: L_3F9D: {
        // LD B,A
        GBRT_COUNT_NATIVE(60);
        ctx->b = ctx->a;
        ctx->pc = 0x3F9E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3F9E: L_3F9E: {
        // LD A,0xDB
        GBRT_COUNT_NATIVE(60);
        ctx->a = 0xDB;
        ctx->pc = 0x3FA0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA0: L_3FA0: {
        // ADD A,B
        GBRT_COUNT_NATIVE(60);
        gb_add8(ctx, ctx->b);
        ctx->pc = 0x3FA1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA1: L_3FA1: {
        // LD L,A
        GBRT_COUNT_NATIVE(60);
        ctx->l = ctx->a;
        ctx->pc = 0x3FA2;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA2: L_3FA2: {
        // LD H,0xC2
        GBRT_COUNT_NATIVE(60);
        ctx->h = 0xC2;
        ctx->pc = 0x3FA4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA4: L_3FA4: {
        // LD (HL),C
        GBRT_COUNT_NATIVE(60);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->c);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FA5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA5: L_3FA5: {
        // LD A,B
        GBRT_COUNT_NATIVE(60);
        ctx->a = ctx->b;
        ctx->pc = 0x3FA6;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA6: L_3FA6: {
        // INC A
        GBRT_COUNT_NATIVE(60);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x3FA7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FA7: L_3FA7: {
        // LD (0xC2DA),A
        GBRT_COUNT_NATIVE(60);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2DA, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2DA, v);
            ctx->wram[0x02DA] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FAA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FAA: L_3FAA: {
        // POP BC
        GBRT_COUNT_NATIVE(60);
        ctx->bc = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3FAB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FAB: L_3FAB: {
        // POP HL
        GBRT_COUNT_NATIVE(60);
        ctx->hl = gbrt_timed_pop16(ctx);
        ctx->pc = 0x3FAC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FAC: L_3FAC: {
        // RET
        GBRT_COUNT_NATIVE(60);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3FAD: L_3FAD: {
        // LD A,(0xDED8)
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED8) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FB0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB0: L_3FB0: {
        // AND A
        GBRT_COUNT_NATIVE(61);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x3FB1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB1: L_3FB1: {
        // JR Z,3
        GBRT_COUNT_NATIVE(61);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FB6, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[61] && gb_rom_bank_of(ctx, 0x3FB6) == 0x00) goto L_3FB6;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FB3, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB3: L_3FB3: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(61);
        ctx->de = 0x4053;
        ctx->pc = 0x3FB6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FB6: L_3FB6: {
        // JR 28
        GBRT_COUNT_NATIVE(61);
        gbrt_timed_jump(ctx, 0x3FD4, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[61] && gb_rom_bank_of(ctx, 0x3FD4) == 0x00) goto L_3FD4;
        return;
    }
    case 0x3FB8: L_3FB8: {
        // LD A,(0xDED8)
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xDED8) : ctx->wram[(ctx->wram_bank << 12) | 0x0ED8]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FBB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FBB: L_3FBB: {
        // AND A
        GBRT_COUNT_NATIVE(61);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x3FBC;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FBC: L_3FBC: {
        // JR Z,3
        GBRT_COUNT_NATIVE(61);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FC1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[61] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) goto L_3FC1;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FBE, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FBE: L_3FBE: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(61);
        ctx->de = 0x4053;
        ctx->pc = 0x3FC1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC1: L_3FC1: {
        // LD A,(0xC2E3)
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E3) : ctx->wram[0x02E3]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FC4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC4: L_3FC4: {
        // CP E
        GBRT_COUNT_NATIVE(61);
        gb_cp8(ctx, ctx->e);
        ctx->pc = 0x3FC5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC5: L_3FC5: {
        // JR NZ,13
        GBRT_COUNT_NATIVE(61);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FD4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[61] && gb_rom_bank_of(ctx, 0x3FD4) == 0x00) goto L_3FD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FC7, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FC7: L_3FC7: {
        // LD A,(0xC2E4)
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        ctx->a = (ctx->oam_dma_active ? gb_read8(ctx, 0xC2E4) : ctx->wram[0x02E4]);
        gb_tick(ctx, 1);
        ctx->pc = 0x3FCA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FCA: L_3FCA: {
        // CP D
        GBRT_COUNT_NATIVE(61);
        gb_cp8(ctx, ctx->d);
        ctx->pc = 0x3FCB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FCB: L_3FCB: {
        // JR NZ,7
        GBRT_COUNT_NATIVE(61);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x3FD4, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[61] && gb_rom_bank_of(ctx, 0x3FD4) == 0x00) goto L_3FD4;
            return;
        }
        gbrt_timed_jump(ctx, 0x3FCD, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FCD: L_3FCD: {
        // LD DE,0x405C
        GBRT_COUNT_NATIVE(61);
        ctx->de = 0x405C;
        ctx->pc = 0x3FD0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD0: L_3FD0: {
        // LD C,0x02
        GBRT_COUNT_NATIVE(61);
        ctx->c = 0x02;
        ctx->pc = 0x3FD2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD2: L_3FD2: {
        // JR 8
        GBRT_COUNT_NATIVE(61);
        gbrt_timed_jump(ctx, 0x3FDC, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[61] && gb_rom_bank_of(ctx, 0x3FDC) == 0x00) goto L_3FDC;
        return;
    }
    case 0x3FD4: L_3FD4: {
        // LD A,E
        GBRT_COUNT_NATIVE(61);
        ctx->a = ctx->e;
        ctx->pc = 0x3FD5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD5: L_3FD5: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E3, v);
            ctx->wram[0x02E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FD8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD8: L_3FD8: {
        // LD A,D
        GBRT_COUNT_NATIVE(61);
        ctx->a = ctx->d;
        ctx->pc = 0x3FD9;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FD9: L_3FD9: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E4, v);
            ctx->wram[0x02E4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FDC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FDC: L_3FDC: {
        // LD A,E
        GBRT_COUNT_NATIVE(61);
        ctx->a = ctx->e;
        ctx->pc = 0x3FDD;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FDD: L_3FDD: {
        // LD (0xC2E1),A
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E1, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E1, v);
            ctx->wram[0x02E1] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FE0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE0: L_3FE0: {
        // LD A,D
        GBRT_COUNT_NATIVE(61);
        ctx->a = ctx->d;
        ctx->pc = 0x3FE1;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE1: L_3FE1: {
        // LD (0xC2E2),A
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E2, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E2, v);
            ctx->wram[0x02E2] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE4: L_3FE4: {
        // LD A,C
        GBRT_COUNT_NATIVE(61);
        ctx->a = ctx->c;
        ctx->pc = 0x3FE5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE5: L_3FE5: {
        // LD (0xC2E0),A
        GBRT_COUNT_NATIVE(61);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E0, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E0, v);
            ctx->wram[0x02E0] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FE8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FE8: L_3FE8: {
        // RET
        GBRT_COUNT_NATIVE(61);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x3FE9: L_3FE9: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(62);
        ctx->a = 0x00;
        ctx->pc = 0x3FEB;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FEB: L_3FEB: {
        // LD (0xC2E3),A
        GBRT_COUNT_NATIVE(62);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E3, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E3, v);
            ctx->wram[0x02E3] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FEE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FEE: L_3FEE: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(62);
        ctx->a = 0x00;
        ctx->pc = 0x3FF0;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF0: L_3FF0: {
        // LD (0xC2E4),A
        GBRT_COUNT_NATIVE(62);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        if (ctx->oam_dma_active) {
            gb_write8(ctx, 0xC2E4, v);
        } else {
            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0xC2E4, v);
            ctx->wram[0x02E4] = v;
        }
        gb_tick(ctx, 1);
        ctx->pc = 0x3FF3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF3: L_3FF3: {
        // LD DE,0x4053
        GBRT_COUNT_NATIVE(62);
        ctx->de = 0x4053;
        ctx->pc = 0x3FF6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF6: L_3FF6: {
        // LD C,0x00
        GBRT_COUNT_NATIVE(62);
        ctx->c = 0x00;
        ctx->pc = 0x3FF8;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x3FF8: L_3FF8: {
        // CALL 0x3FC1
        GBRT_COUNT_NATIVE(62);
        gbrt_timed_call(ctx, 0x3FC1, 0x3FFB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[61] && gb_rom_bank_of(ctx, 0x3FC1) == 0x00) goto L_3FC1;
        return;
    }
    case 0x3FFB: L_3FFB: {
        // RET
        GBRT_COUNT_NATIVE(62);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void rst_10(gb_context* ctx) { home_main_region(ctx); }
void rst_18(gb_context* ctx) { home_main_region(ctx); }
void rst_20(gb_context* ctx) { home_main_region(ctx); }
void rst_28(gb_context* ctx) { home_main_region(ctx); }
void rst_30(gb_context* ctx) { home_main_region(ctx); }
void int_vblank(gb_context* ctx) { home_main_region(ctx); }
void int_lcd_stat(gb_context* ctx) { home_main_region(ctx); }
void int_timer(gb_context* ctx) { home_main_region(ctx); }
void int_serial(gb_context* ctx) { home_main_region(ctx); }
void int_joypad(gb_context* ctx) { home_main_region(ctx); }
void gb_main(gb_context* ctx) { home_main_region(ctx); }
void func_0150(gb_context* ctx) { home_main_region(ctx); }
void func_0154(gb_context* ctx) { home_main_region(ctx); }
void func_016c(gb_context* ctx) { home_main_region(ctx); }
void func_0185(gb_context* ctx) { home_main_region(ctx); }
void func_022a(gb_context* ctx) { home_main_region(ctx); }
void func_040e(gb_context* ctx) { home_main_region(ctx); }
void func_0463(gb_context* ctx) { home_main_region(ctx); }
void func_0978(gb_context* ctx) { home_main_region(ctx); }
void func_097b(gb_context* ctx) { home_main_region(ctx); }
void func_09a8(gb_context* ctx) { home_main_region(ctx); }
void func_09b9(gb_context* ctx) { home_main_region(ctx); }
void func_09ca(gb_context* ctx) { home_main_region(ctx); }
void func_09d8(gb_context* ctx) { home_main_region(ctx); }
void func_09e2(gb_context* ctx) { home_main_region(ctx); }
void func_09f0(gb_context* ctx) { home_main_region(ctx); }
void func_0a3a(gb_context* ctx) { home_main_region(ctx); }
void func_0a50(gb_context* ctx) { home_main_region(ctx); }
void func_0a80(gb_context* ctx) { home_main_region(ctx); }
void func_0ac4(gb_context* ctx) { home_main_region(ctx); }
void func_0acc(gb_context* ctx) { home_main_region(ctx); }
void func_0dba(gb_context* ctx) { home_main_region(ctx); }
void func_0e22(gb_context* ctx) { home_main_region(ctx); }
void func_0e3a(gb_context* ctx) { home_main_region(ctx); }
void func_0e4f(gb_context* ctx) { home_main_region(ctx); }
void func_0e7e(gb_context* ctx) { home_main_region(ctx); }
void func_1402(gb_context* ctx) { home_main_region(ctx); }
void func_1413(gb_context* ctx) { home_main_region(ctx); }
void func_1424(gb_context* ctx) { home_main_region(ctx); }
void func_1436(gb_context* ctx) { home_main_region(ctx); }
void func_1474(gb_context* ctx) { home_main_region(ctx); }
void func_1481(gb_context* ctx) { home_main_region(ctx); }
void func_148e(gb_context* ctx) { home_main_region(ctx); }
void func_151e(gb_context* ctx) { home_main_region(ctx); }
void func_1548(gb_context* ctx) { home_main_region(ctx); }
void func_17de(gb_context* ctx) { home_main_region(ctx); }
void func_18e0(gb_context* ctx) { home_main_region(ctx); }
void func_18e9(gb_context* ctx) { home_main_region(ctx); }
void func_1958(gb_context* ctx) { home_main_region(ctx); }
void func_19e0(gb_context* ctx) { home_main_region(ctx); }
void func_19e9(gb_context* ctx) { home_main_region(ctx); }
void func_19fa(gb_context* ctx) { home_main_region(ctx); }
void func_1a0b(gb_context* ctx) { home_main_region(ctx); }
void func_1a1c(gb_context* ctx) { home_main_region(ctx); }
void func_1a2d(gb_context* ctx) { home_main_region(ctx); }
void func_1a3e(gb_context* ctx) { home_main_region(ctx); }
void func_1a4f(gb_context* ctx) { home_main_region(ctx); }
void func_1a60(gb_context* ctx) { home_main_region(ctx); }
void func_1a71(gb_context* ctx) { home_main_region(ctx); }
void func_1a82(gb_context* ctx) { home_main_region(ctx); }
void func_1a93(gb_context* ctx) { home_main_region(ctx); }
void func_1aa4(gb_context* ctx) { home_main_region(ctx); }
void func_1ab5(gb_context* ctx) { home_main_region(ctx); }
void func_1ac6(gb_context* ctx) { home_main_region(ctx); }
void func_225e(gb_context* ctx) { home_main_region(ctx); }
void func_2cde(gb_context* ctx) { home_main_region(ctx); }
void func_2cef(gb_context* ctx) { home_main_region(ctx); }
void func_2d00(gb_context* ctx) { home_main_region(ctx); }
void func_2f12(gb_context* ctx) { home_main_region(ctx); }
void func_2f23(gb_context* ctx) { home_main_region(ctx); }
void func_2f34(gb_context* ctx) { home_main_region(ctx); }
void func_3359(gb_context* ctx) { home_main_region(ctx); }
void func_34da(gb_context* ctx) { home_main_region(ctx); }
void func_34eb(gb_context* ctx) { home_main_region(ctx); }
void func_370a(gb_context* ctx) { home_main_region(ctx); }
void func_371e(gb_context* ctx) { home_main_region(ctx); }
void func_38fd(gb_context* ctx) { home_main_region(ctx); }
void func_3f7e(gb_context* ctx) { home_main_region(ctx); }
void func_3f92(gb_context* ctx) { home_main_region(ctx); }
void func_3faa(gb_context* ctx) { home_main_region(ctx); }
void func_3fad(gb_context* ctx) { home_main_region(ctx); }
void func_3fb6(gb_context* ctx) { home_main_region(ctx); }
void func_3fb8(gb_context* ctx) { home_main_region(ctx); }
void func_3fc1(gb_context* ctx) { home_main_region(ctx); }
void func_3fd4(gb_context* ctx) { home_main_region(ctx); }
void func_3fdc(gb_context* ctx) { home_main_region(ctx); }
void func_3fe9(gb_context* ctx) { home_main_region(ctx); }
void rst_38(gb_context* ctx) {
    // 0x0038 has no case: the interpreter runs it.
    gbrt_execute_dispatch_fallback(ctx, gb_rom_bank_of(ctx, ctx->pc), ctx->pc, GB_FALLBACK_NO_ROW, 0);
}

// ---------------------------------------------------------------------------
// Region copy_bytes_region: bank 0x00, 9 instruction(s) in 2 routine(s):
//   copy_bytes_loop              0x14AA-0x14B2  reconstructed
//   copy_bytes_vector            0x0000-0x0002  exact
// ---------------------------------------------------------------------------
void rst_00(gb_context* ctx) { copy_bytes_region(ctx); }
static void copy_bytes_region(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x0000: L_0000: {
        // JP 0x14AA
        GBRT_COUNT_NATIVE(80);
        gbrt_timed_jump(ctx, 0x14AA, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[79] && gb_rom_bank_of(ctx, 0x14AA) == 0x00) goto L_14AA;
        return;
    }
    case 0x14AA: L_14AA: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(79);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x14AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AB: L_14AB: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(79);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x14AC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AC: L_14AC: {
        // INC DE
        GBRT_COUNT_NATIVE(79);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x14AD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AD: L_14AD: {
        // DEC BC
        GBRT_COUNT_NATIVE(79);
        gbrt_timed_dec16(ctx, &ctx->bc);
        ctx->pc = 0x14AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AE: L_14AE: {
        // LD A,B
        GBRT_COUNT_NATIVE(79);
        ctx->a = ctx->b;
        ctx->pc = 0x14AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14AF: L_14AF: {
        // OR C
        GBRT_COUNT_NATIVE(79);
        gb_or8(ctx, ctx->c);
        ctx->pc = 0x14B0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B0: L_14B0: {
        // JR NZ,-8
        GBRT_COUNT_NATIVE(79);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x14AA, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[79] && gb_rom_bank_of(ctx, 0x14AA) == 0x00) goto L_14AA;
            return;
        }
        gbrt_timed_jump(ctx, 0x14B2, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x14B2: L_14B2: {
        // RET
        GBRT_COUNT_NATIVE(79);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_14aa(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14ab(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14ae(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14af(gb_context* ctx) { copy_bytes_region(ctx); }
void func_14b0(gb_context* ctx) { copy_bytes_region(ctx); }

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

// A bus read in the last cycle of its machine cycle.
static inline u8 gb_timed_read8(gb_context* ctx, u16 addr, u32 lead) {
    gb_tick(ctx, lead);
    u8 value = gb_read8(ctx, addr);
    gb_tick(ctx, 1);
    return value;
}

// F from the four flag bytes, for PUSH AF.
static inline void gb_pack_flags(gb_context* ctx) {
    ctx->f = static_cast<u8>((ctx->flag_z ? 0x80 : 0) | (ctx->flag_n ? 0x40 : 0) | (ctx->flag_h ? 0x20 : 0) |
                             (ctx->flag_c ? 0x10 : 0));
}
