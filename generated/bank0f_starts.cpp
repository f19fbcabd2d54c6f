// Translated guest code, unit bank0f_starts. Written by dorvex-translate; do not edit.
#include "translated_unit.h"

#pragma GCC diagnostic ignored "-Wunused-label"

static void fades(gb_context* ctx);
static void pulse1_tone(gb_context* ctx);
static void note_hook_command(gb_context* ctx);
static void sound_starts(gb_context* ctx);
void func_0f_40b0(gb_context* ctx);
void func_0f_4544(gb_context* ctx);
void func_0f_457b(gb_context* ctx);
void func_0f_477a(gb_context* ctx);

// ---------------------------------------------------------------------------
// Region fades: bank 0x0F, 69 instruction(s) in 8 routine(s):
//   fade_in_slot                 0x405C-0x405E  exact
//   duty_cycle_command           0x466E-0x4676  reconstructed
//   duty_cycle_step              0x4677-0x468F  reconstructed
//   set_duty_command             0x4690-0x46A6  reconstructed
//   start_volume_sequence        0x46A7-0x46B6  reconstructed
//   volume_sequence_command      0x46B7-0x46D4  reconstructed
//   fade_music_out               0x4953-0x4958  reconstructed
//   fade_music_in                0x4959-0x4963  reconstructed
// ---------------------------------------------------------------------------
void func_0f_405c(gb_context* ctx) { fades(ctx); }
static void fades(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x405C: L_405C: {
        // JP 0x4959
        GBRT_COUNT_NATIVE(1006);
        gbrt_timed_jump(ctx, 0x4959, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1013] && gb_rom_bank_of(ctx, 0x4959) == 0x0F) goto L_4959;
        return;
    }
    case 0x466E: L_466E: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1007);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x466F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x466F: L_466F: {
        // INC DE
        GBRT_COUNT_NATIVE(1007);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4670;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4670: L_4670: {
        // LD L,0x2F
        GBRT_COUNT_NATIVE(1007);
        ctx->l = 0x2F;
        ctx->pc = 0x4672;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4672: L_4672: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1007);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4673;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4673: L_4673: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1007);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x4674;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4674: L_4674: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(1007);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x4676;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4676: L_4676: {
        // RET
        GBRT_COUNT_NATIVE(1007);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4677: L_4677: {
        // LD L,0x30
        GBRT_COUNT_NATIVE(1008);
        ctx->l = 0x30;
        ctx->pc = 0x4679;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4679: L_4679: {
        // DEC (HL)
        GBRT_COUNT_NATIVE(1008);
        u16 addr = ctx->hl;
        u8 v = gb_dec8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x467A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467A: L_467A: {
        // RET NZ
        GBRT_COUNT_NATIVE(1008);
        if (!ctx->flag_z) {
            gbrt_timed_ret_cc(ctx);
            return;
        }
        gbrt_timed_jump(ctx, 0x467B, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467B: L_467B: {
        // DEC L
        GBRT_COUNT_NATIVE(1008);
        ctx->l = gb_dec8(ctx, ctx->l);
        ctx->pc = 0x467C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467C: L_467C: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1008);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x467D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467D: L_467D: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1008);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x467E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467E: L_467E: {
        // INC (HL)
        GBRT_COUNT_NATIVE(1008);
        u16 addr = ctx->hl;
        u8 v = gb_inc8(ctx, gb_timed_read8(ctx, addr, 7));
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x467F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x467F: L_467F: {
        // LD A,(HL)
        GBRT_COUNT_NATIVE(1008);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->hl);
        gb_tick(ctx, 1);
        ctx->pc = 0x4680;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4680: L_4680: {
        // DEC A
        GBRT_COUNT_NATIVE(1008);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4681;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4681: L_4681: {
        // JR Z,13
        GBRT_COUNT_NATIVE(1008);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4690, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1009] && gb_rom_bank_of(ctx, 0x4690) == 0x0F) goto L_4690;
            return;
        }
        gbrt_timed_jump(ctx, 0x4683, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4683: L_4683: {
        // DEC A
        GBRT_COUNT_NATIVE(1008);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4684;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4684: L_4684: {
        // JR Z,14
        GBRT_COUNT_NATIVE(1008);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4694, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1009] && gb_rom_bank_of(ctx, 0x4694) == 0x0F) goto L_4694;
            return;
        }
        gbrt_timed_jump(ctx, 0x4686, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4686: L_4686: {
        // DEC A
        GBRT_COUNT_NATIVE(1008);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x4687;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4687: L_4687: {
        // JR Z,15
        GBRT_COUNT_NATIVE(1008);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4698, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1009] && gb_rom_bank_of(ctx, 0x4698) == 0x0F) goto L_4698;
            return;
        }
        gbrt_timed_jump(ctx, 0x4689, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4689: L_4689: {
        // DEC A
        GBRT_COUNT_NATIVE(1008);
        ctx->a = gb_dec8(ctx, ctx->a);
        ctx->pc = 0x468A;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468A: L_468A: {
        // JR Z,8
        GBRT_COUNT_NATIVE(1008);
        if (ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x4694, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1009] && gb_rom_bank_of(ctx, 0x4694) == 0x0F) goto L_4694;
            return;
        }
        gbrt_timed_jump(ctx, 0x468C, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468C: L_468C: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(1008);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x468E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x468E: L_468E: {
        // JR 0
        GBRT_COUNT_NATIVE(1008);
        gbrt_timed_jump(ctx, 0x4690, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1009] && gb_rom_bank_of(ctx, 0x4690) == 0x0F) goto L_4690;
        return;
    }
    case 0x4690: L_4690: {
        // LD L,0x80
        GBRT_COUNT_NATIVE(1009);
        ctx->l = 0x80;
        ctx->pc = 0x4692;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4692: L_4692: {
        // JR 6
        GBRT_COUNT_NATIVE(1009);
        gbrt_timed_jump(ctx, 0x469A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1009] && gb_rom_bank_of(ctx, 0x469A) == 0x0F) goto L_469A;
        return;
    }
    case 0x4694: L_4694: {
        // LD L,0xC0
        GBRT_COUNT_NATIVE(1009);
        ctx->l = 0xC0;
        ctx->pc = 0x4696;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4696: L_4696: {
        // JR 2
        GBRT_COUNT_NATIVE(1009);
        gbrt_timed_jump(ctx, 0x469A, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1009] && gb_rom_bank_of(ctx, 0x469A) == 0x0F) goto L_469A;
        return;
    }
    case 0x4698: L_4698: {
        // LD L,0x00
        GBRT_COUNT_NATIVE(1009);
        ctx->l = 0x00;
        ctx->pc = 0x469A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469A: L_469A: {
        // LD A,H
        GBRT_COUNT_NATIVE(1009);
        ctx->a = ctx->h;
        ctx->pc = 0x469B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469B: L_469B: {
        // CP 0xDC
        GBRT_COUNT_NATIVE(1009);
        gb_cp8(ctx, 0xDC);
        ctx->pc = 0x469D;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469D: L_469D: {
        // LD A,L
        GBRT_COUNT_NATIVE(1009);
        ctx->a = ctx->l;
        ctx->pc = 0x469E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x469E: L_469E: {
        // JR NZ,3
        GBRT_COUNT_NATIVE(1009);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x46A3, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1009] && gb_rom_bank_of(ctx, 0x46A3) == 0x0F) goto L_46A3;
            return;
        }
        gbrt_timed_jump(ctx, 0x46A0, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A0: L_46A0: {
        // LDH (0xFF11),A
        GBRT_COUNT_NATIVE(1009);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF11, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x46A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A2: L_46A2: {
        // RET
        GBRT_COUNT_NATIVE(1009);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x46A3: L_46A3: {
        // LD (0xFF16),A
        GBRT_COUNT_NATIVE(1009);
        gb_tick(ctx, 15);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF16, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x46A6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46A6: L_46A6: {
        // RET
        GBRT_COUNT_NATIVE(1009);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x46A7: L_46A7: {
        // LD (0xDC64),A
        GBRT_COUNT_NATIVE(1010);
        gb_timed_fast_write8(ctx, 0xDC64, ctx->a, 16);
        ctx->pc = 0x46AA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AA: L_46AA: {
        // LD A,L
        GBRT_COUNT_NATIVE(1010);
        ctx->a = ctx->l;
        ctx->pc = 0x46AB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AB: L_46AB: {
        // LD (0xDC60),A
        GBRT_COUNT_NATIVE(1010);
        gb_timed_fast_write8(ctx, 0xDC60, ctx->a, 16);
        ctx->pc = 0x46AE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AE: L_46AE: {
        // LD A,H
        GBRT_COUNT_NATIVE(1010);
        ctx->a = ctx->h;
        ctx->pc = 0x46AF;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46AF: L_46AF: {
        // LD (0xDC61),A
        GBRT_COUNT_NATIVE(1010);
        gb_timed_fast_write8(ctx, 0xDC61, ctx->a, 16);
        ctx->pc = 0x46B2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B2: L_46B2: {
        // CALL 0x477A
        GBRT_COUNT_NATIVE(1010);
        gbrt_timed_call(ctx, 0x477A, 0x46B5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1056] && gb_rom_bank_of(ctx, 0x477A) == 0x0F) return func_0f_477a(ctx);
        return;
    }
    case 0x46B5: L_46B5: {
        // JR 15
        GBRT_COUNT_NATIVE(1010);
        gbrt_timed_jump(ctx, 0x46C6, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1011] && gb_rom_bank_of(ctx, 0x46C6) == 0x0F) goto L_46C6;
        return;
    }
    case 0x46B7: L_46B7: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1011);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x46B8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46B8: L_46B8: {
        // LD (0xDC64),A
        GBRT_COUNT_NATIVE(1011);
        gb_timed_fast_write8(ctx, 0xDC64, ctx->a, 16);
        ctx->pc = 0x46BB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46BB: L_46BB: {
        // INC DE
        GBRT_COUNT_NATIVE(1011);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x46BC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46BC: L_46BC: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1011);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x46BD;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46BD: L_46BD: {
        // LD (0xDC60),A
        GBRT_COUNT_NATIVE(1011);
        gb_timed_fast_write8(ctx, 0xDC60, ctx->a, 16);
        ctx->pc = 0x46C0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C0: L_46C0: {
        // INC DE
        GBRT_COUNT_NATIVE(1011);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x46C1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C1: L_46C1: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1011);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x46C2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C2: L_46C2: {
        // LD (0xDC61),A
        GBRT_COUNT_NATIVE(1011);
        gb_timed_fast_write8(ctx, 0xDC61, ctx->a, 16);
        ctx->pc = 0x46C5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C5: L_46C5: {
        // INC DE
        GBRT_COUNT_NATIVE(1011);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x46C6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C6: L_46C6: {
        // XOR A
        GBRT_COUNT_NATIVE(1011);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x46C7;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46C7: L_46C7: {
        // LD (0xDC62),A
        GBRT_COUNT_NATIVE(1011);
        gb_timed_fast_write8(ctx, 0xDC62, ctx->a, 16);
        ctx->pc = 0x46CA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CA: L_46CA: {
        // LD A,0x00
        GBRT_COUNT_NATIVE(1011);
        ctx->a = 0x00;
        ctx->pc = 0x46CC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CC: L_46CC: {
        // LD (0xDC63),A
        GBRT_COUNT_NATIVE(1011);
        gb_timed_fast_write8(ctx, 0xDC63, ctx->a, 16);
        ctx->pc = 0x46CF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46CF: L_46CF: {
        // LD A,0x01
        GBRT_COUNT_NATIVE(1011);
        ctx->a = 0x01;
        ctx->pc = 0x46D1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D1: L_46D1: {
        // LD (0xDC65),A
        GBRT_COUNT_NATIVE(1011);
        gb_timed_fast_write8(ctx, 0xDC65, ctx->a, 16);
        ctx->pc = 0x46D4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x46D4: L_46D4: {
        // RET
        GBRT_COUNT_NATIVE(1011);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4953: L_4953: {
        // LD HL,0x7A5E
        GBRT_COUNT_NATIVE(1012);
        ctx->hl = 0x7A5E;
        ctx->pc = 0x4956;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4956: L_4956: {
        // JP 0x46A7
        GBRT_COUNT_NATIVE(1012);
        gbrt_timed_jump(ctx, 0x46A7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1010] && gb_rom_bank_of(ctx, 0x46A7) == 0x0F) goto L_46A7;
        return;
    }
    case 0x4959: L_4959: {
        // PUSH AF
        GBRT_COUNT_NATIVE(1013);
        gb_pack_flags(ctx);
        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));
        ctx->pc = 0x495A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x495A: L_495A: {
        // CALL 0x40B0
        GBRT_COUNT_NATIVE(1013);
        gbrt_timed_call(ctx, 0x40B0, 0x495D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1050] && gb_rom_bank_of(ctx, 0x40B0) == 0x0F) return func_0f_40b0(ctx);
        return;
    }
    case 0x495D: L_495D: {
        // POP AF
        GBRT_COUNT_NATIVE(1013);
        u16 v = gbrt_timed_pop16(ctx);
        ctx->af = static_cast<u16>(v & 0xFFF0);
        ctx->flag_z = (v >> 7) & 1;
        ctx->flag_n = (v >> 6) & 1;
        ctx->flag_h = (v >> 5) & 1;
        ctx->flag_c = (v >> 4) & 1;
        ctx->pc = 0x495E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x495E: L_495E: {
        // LD HL,0x7A68
        GBRT_COUNT_NATIVE(1013);
        ctx->hl = 0x7A68;
        ctx->pc = 0x4961;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4961: L_4961: {
        // JP 0x46A7
        GBRT_COUNT_NATIVE(1013);
        gbrt_timed_jump(ctx, 0x46A7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1010] && gb_rom_bank_of(ctx, 0x46A7) == 0x0F) goto L_46A7;
        return;
    }
    }
}
void func_0f_466e(gb_context* ctx) { fades(ctx); }
void func_0f_4677(gb_context* ctx) { fades(ctx); }
void func_0f_4690(gb_context* ctx) { fades(ctx); }
void func_0f_4694(gb_context* ctx) { fades(ctx); }
void func_0f_4698(gb_context* ctx) { fades(ctx); }
void func_0f_469a(gb_context* ctx) { fades(ctx); }
void func_0f_46a3(gb_context* ctx) { fades(ctx); }
void func_0f_46a7(gb_context* ctx) { fades(ctx); }
void func_0f_46b7(gb_context* ctx) { fades(ctx); }
void func_0f_46c6(gb_context* ctx) { fades(ctx); }
void func_0f_4953(gb_context* ctx) { fades(ctx); }
void func_0f_4959(gb_context* ctx) { fades(ctx); }

// ---------------------------------------------------------------------------
// Region pulse1_tone: bank 0x0F, 11 instruction(s) in 2 routine(s):
//   pulse1_tone_slot             0x4062-0x4064  exact
//   set_pulse1_tone              0x409B-0x40AF  reconstructed
// ---------------------------------------------------------------------------
void func_0f_4062(gb_context* ctx) { pulse1_tone(ctx); }
static void pulse1_tone(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4062: L_4062: {
        // JP 0x409B
        GBRT_COUNT_NATIVE(1014);
        gbrt_timed_jump(ctx, 0x409B, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1015] && gb_rom_bank_of(ctx, 0x409B) == 0x0F) goto L_409B;
        return;
    }
    case 0x409B: L_409B: {
        // LD A,B
        GBRT_COUNT_NATIVE(1015);
        ctx->a = ctx->b;
        ctx->pc = 0x409C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409C: L_409C: {
        // LD (0xDC06),A
        GBRT_COUNT_NATIVE(1015);
        gb_timed_fast_write8(ctx, 0xDC06, ctx->a, 16);
        ctx->pc = 0x409F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x409F: L_409F: {
        // LD A,C
        GBRT_COUNT_NATIVE(1015);
        ctx->a = ctx->c;
        ctx->pc = 0x40A0;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A0: L_40A0: {
        // LD (0xDC05),A
        GBRT_COUNT_NATIVE(1015);
        gb_timed_fast_write8(ctx, 0xDC05, ctx->a, 16);
        ctx->pc = 0x40A3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A3: L_40A3: {
        // LD A,0xF0
        GBRT_COUNT_NATIVE(1015);
        ctx->a = 0xF0;
        ctx->pc = 0x40A5;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A5: L_40A5: {
        // LD (0xDC32),A
        GBRT_COUNT_NATIVE(1015);
        gb_timed_fast_write8(ctx, 0xDC32, ctx->a, 16);
        ctx->pc = 0x40A8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40A8: L_40A8: {
        // LD (0xDC33),A
        GBRT_COUNT_NATIVE(1015);
        gb_timed_fast_write8(ctx, 0xDC33, ctx->a, 16);
        ctx->pc = 0x40AB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AB: L_40AB: {
        // LD A,0xC0
        GBRT_COUNT_NATIVE(1015);
        ctx->a = 0xC0;
        ctx->pc = 0x40AD;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AD: L_40AD: {
        // LDH (0xFF11),A
        GBRT_COUNT_NATIVE(1015);
        gb_tick(ctx, 11);
        u8 v = ctx->a;
        gb_write8(ctx, 0xFF11, v);
        gb_tick(ctx, 1);
        ctx->pc = 0x40AF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40AF: L_40AF: {
        // RET
        GBRT_COUNT_NATIVE(1015);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_409b(gb_context* ctx) { pulse1_tone(ctx); }

// ---------------------------------------------------------------------------
// Region note_hook_command: bank 0x0F, 24 instruction(s) in 1 routine(s):
//   note_hook_command            0x40D2-0x40EF  reconstructed
// ---------------------------------------------------------------------------
void func_0f_40d2(gb_context* ctx) { note_hook_command(ctx); }
static void note_hook_command(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x40D2: L_40D2: {
        // LD L,0x3C
        GBRT_COUNT_NATIVE(1016);
        ctx->l = 0x3C;
        ctx->pc = 0x40D4;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D4: L_40D4: {
        // XOR A
        GBRT_COUNT_NATIVE(1016);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x40D5;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D5: L_40D5: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x40D6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D6: L_40D6: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x40D7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D7: L_40D7: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1016);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x40D8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D8: L_40D8: {
        // INC DE
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x40D9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40D9: L_40D9: {
        // AND A
        GBRT_COUNT_NATIVE(1016);
        gb_and8(ctx, ctx->a);
        ctx->pc = 0x40DA;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40DA: L_40DA: {
        // JR NZ,5
        GBRT_COUNT_NATIVE(1016);
        if (!ctx->flag_z) {
            gbrt_timed_jump(ctx, 0x40E1, 12);
            if (ctx->yield_flag || ctx->exit_flag) return;
            if (!off[1016] && gb_rom_bank_of(ctx, 0x40E1) == 0x0F) goto L_40E1;
            return;
        }
        gbrt_timed_jump(ctx, 0x40DC, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40DC: L_40DC: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(1016);
        ctx->l = 0x04;
        ctx->pc = 0x40DE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40DE: L_40DE: {
        // RES 5,(HL)
        GBRT_COUNT_NATIVE(1016);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v &= static_cast<u8>(~0x20);
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x40E0;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E0: L_40E0: {
        // RET
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x40E1: L_40E1: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x40E2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E2: L_40E2: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1016);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x40E3;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E3: L_40E3: {
        // INC DE
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x40E4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E4: L_40E4: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x40E5;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E5: L_40E5: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1016);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x40E6;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E6: L_40E6: {
        // INC DE
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x40E7;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E7: L_40E7: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x40E8;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E8: L_40E8: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1016);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x40E9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40E9: L_40E9: {
        // INC DE
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x40EA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40EA: L_40EA: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1016);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x40EB;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40EB: L_40EB: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(1016);
        ctx->l = 0x04;
        ctx->pc = 0x40ED;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40ED: L_40ED: {
        // SET 5,(HL)
        GBRT_COUNT_NATIVE(1016);
        u16 addr = ctx->hl;
        u8 v = gb_timed_read8(ctx, addr, 11);
        v |= 0x20;
        gb_write8(ctx, addr, v);
        gb_tick(ctx, 4);
        ctx->pc = 0x40EF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x40EF: L_40EF: {
        // RET
        GBRT_COUNT_NATIVE(1016);
        gbrt_timed_ret(ctx);
        return;
    }
    }
}
void func_0f_40e1(gb_context* ctx) { note_hook_command(ctx); }

// ---------------------------------------------------------------------------
// Region sound_starts: bank 0x0F, 224 instruction(s) in 24 routine(s):
//   start_sound_by_number_slot   0x4056-0x4058  exact
//   song_4ddf_slot               0x406B-0x406D  exact
//   song_5207_slot               0x4071-0x4073  exact
//   song_5698_slot               0x4074-0x4076  exact
//   song_60e7_slot               0x4080-0x4082  exact
//   song_6b83_slot               0x4089-0x408B  exact
//   sound_by_number_slot         0x4098-0x409A  exact
//   start_music_channel          0x48F0-0x4915  reconstructed
//   sound_by_number_jump         0x4916-0x4918  exact
//   start_sound_by_number        0x4919-0x4952  reconstructed
//   song_4b24                    0x4B24-0x4B42  exact
//   song_4ddf                    0x4DDF-0x4DFD  exact
//   song_4f47                    0x4F47-0x4F65  exact
//   song_5207                    0x5207-0x5225  exact
//   song_5698                    0x5698-0x56B6  exact
//   song_5864                    0x5864-0x5882  exact
//   song_5b6d                    0x5B6D-0x5B8B  exact
//   song_5e60                    0x5E60-0x5E7E  exact
//   song_60e7                    0x60E7-0x60FF  exact
//   song_63fc                    0x63FC-0x641A  exact
//   song_67d5                    0x67D5-0x67F3  exact
//   song_6b83                    0x6B83-0x6BA1  exact
//   song_6d8a                    0x6D8A-0x6DA8  exact
//   song_6e68                    0x6E68-0x6E86  exact
// ---------------------------------------------------------------------------
void func_0f_4056(gb_context* ctx) { sound_starts(ctx); }
static void sound_starts(gb_context* ctx) {
    const u8* const off = gbrt_span_flags(ctx);
    (void)off;
    switch (ctx->pc) {
    default: // entered only with a pc of this region
    case 0x4056: L_4056: {
        // JP 0x4916
        GBRT_COUNT_NATIVE(1017);
        gbrt_timed_jump(ctx, 0x4916, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1025] && gb_rom_bank_of(ctx, 0x4916) == 0x0F) goto L_4916;
        return;
    }
    case 0x406B: L_406B: {
        // JP 0x4DDF
        GBRT_COUNT_NATIVE(1018);
        gbrt_timed_jump(ctx, 0x4DDF, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1028] && gb_rom_bank_of(ctx, 0x4DDF) == 0x0F) goto L_4DDF;
        return;
    }
    case 0x4071: L_4071: {
        // JP 0x5207
        GBRT_COUNT_NATIVE(1019);
        gbrt_timed_jump(ctx, 0x5207, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1030] && gb_rom_bank_of(ctx, 0x5207) == 0x0F) goto L_5207;
        return;
    }
    case 0x4074: L_4074: {
        // JP 0x5698
        GBRT_COUNT_NATIVE(1020);
        gbrt_timed_jump(ctx, 0x5698, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1031] && gb_rom_bank_of(ctx, 0x5698) == 0x0F) goto L_5698;
        return;
    }
    case 0x4080: L_4080: {
        // JP 0x60E7
        GBRT_COUNT_NATIVE(1021);
        gbrt_timed_jump(ctx, 0x60E7, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1035] && gb_rom_bank_of(ctx, 0x60E7) == 0x0F) goto L_60E7;
        return;
    }
    case 0x4089: L_4089: {
        // JP 0x6B83
        GBRT_COUNT_NATIVE(1022);
        gbrt_timed_jump(ctx, 0x6B83, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1038] && gb_rom_bank_of(ctx, 0x6B83) == 0x0F) goto L_6B83;
        return;
    }
    case 0x4098: L_4098: {
        // JP 0x4919
        GBRT_COUNT_NATIVE(1023);
        gbrt_timed_jump(ctx, 0x4919, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1026] && gb_rom_bank_of(ctx, 0x4919) == 0x0F) goto L_4919;
        return;
    }
    case 0x48F0: L_48F0: {
        // LD H,0xDC
        GBRT_COUNT_NATIVE(1024);
        ctx->h = 0xDC;
        ctx->pc = 0x48F2;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F2: L_48F2: {
        // JR 13
        GBRT_COUNT_NATIVE(1024);
        gbrt_timed_jump(ctx, 0x4901, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x4901) == 0x0F) goto L_4901;
        return;
    }
    case 0x48F4: L_48F4: {
        // LD H,0xDD
        GBRT_COUNT_NATIVE(1024);
        ctx->h = 0xDD;
        ctx->pc = 0x48F6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48F6: L_48F6: {
        // JR 9
        GBRT_COUNT_NATIVE(1024);
        gbrt_timed_jump(ctx, 0x4901, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x4901) == 0x0F) goto L_4901;
        return;
    }
    case 0x48F8: L_48F8: {
        // LD H,0xDE
        GBRT_COUNT_NATIVE(1024);
        ctx->h = 0xDE;
        ctx->pc = 0x48FA;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FA: L_48FA: {
        // XOR A
        GBRT_COUNT_NATIVE(1024);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x48FB;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FB: L_48FB: {
        // LD (0xDC65),A
        GBRT_COUNT_NATIVE(1024);
        gb_timed_fast_write8(ctx, 0xDC65, ctx->a, 16);
        ctx->pc = 0x48FE;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x48FE: L_48FE: {
        // LD (0xDC52),A
        GBRT_COUNT_NATIVE(1024);
        gb_timed_fast_write8(ctx, 0xDC52, ctx->a, 16);
        ctx->pc = 0x4901;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4901: L_4901: {
        // CALL 0x457B
        GBRT_COUNT_NATIVE(1024);
        gbrt_timed_call(ctx, 0x457B, 0x4904);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1054] && gb_rom_bank_of(ctx, 0x457B) == 0x0F) return func_0f_457b(ctx);
        return;
    }
    case 0x4904: L_4904: {
        // LD L,0x27
        GBRT_COUNT_NATIVE(1024);
        ctx->l = 0x27;
        ctx->pc = 0x4906;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4906: L_4906: {
        // LD (HL),0x01
        GBRT_COUNT_NATIVE(1024);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x01);
        gb_tick(ctx, 1);
        ctx->pc = 0x4908;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4908: L_4908: {
        // LD L,0x02
        GBRT_COUNT_NATIVE(1024);
        ctx->l = 0x02;
        ctx->pc = 0x490A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490A: L_490A: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1024);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x490B;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490B: L_490B: {
        // LD (HL+),A
        GBRT_COUNT_NATIVE(1024);
        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);
        ctx->pc = 0x490C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490C: L_490C: {
        // INC DE
        GBRT_COUNT_NATIVE(1024);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x490D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490D: L_490D: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1024);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x490E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490E: L_490E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1024);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x490F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x490F: L_490F: {
        // INC DE
        GBRT_COUNT_NATIVE(1024);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x4910;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4910: L_4910: {
        // LD L,0x00
        GBRT_COUNT_NATIVE(1024);
        ctx->l = 0x00;
        ctx->pc = 0x4912;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4912: L_4912: {
        // LD (HL),E
        GBRT_COUNT_NATIVE(1024);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->e);
        gb_tick(ctx, 1);
        ctx->pc = 0x4913;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4913: L_4913: {
        // INC L
        GBRT_COUNT_NATIVE(1024);
        ctx->l = gb_inc8(ctx, ctx->l);
        ctx->pc = 0x4914;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4914: L_4914: {
        // LD (HL),D
        GBRT_COUNT_NATIVE(1024);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->d);
        gb_tick(ctx, 1);
        ctx->pc = 0x4915;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4915: L_4915: {
        // RET
        GBRT_COUNT_NATIVE(1024);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4916: L_4916: {
        // JP 0x4098
        GBRT_COUNT_NATIVE(1025);
        gbrt_timed_jump(ctx, 0x4098, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1023] && gb_rom_bank_of(ctx, 0x4098) == 0x0F) goto L_4098;
        return;
    }
    case 0x4919: L_4919: {
        // LD HL,0xDF27
        GBRT_COUNT_NATIVE(1026);
        ctx->hl = 0xDF27;
        ctx->pc = 0x491C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491C: L_491C: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x491D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491D: L_491D: {
        // LD C,A
        GBRT_COUNT_NATIVE(1026);
        ctx->c = ctx->a;
        ctx->pc = 0x491E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x491E: L_491E: {
        // LD L,0x38
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x38;
        ctx->pc = 0x4920;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4920: L_4920: {
        // LD (HL),0x11
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0x11);
        gb_tick(ctx, 1);
        ctx->pc = 0x4922;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4922: L_4922: {
        // XOR A
        GBRT_COUNT_NATIVE(1026);
        gb_xor8(ctx, ctx->a);
        ctx->pc = 0x4923;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4923: L_4923: {
        // LD L,0x04
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x04;
        ctx->pc = 0x4925;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4925: L_4925: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4926;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4926: L_4926: {
        // LD L,0x0B
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x0B;
        ctx->pc = 0x4928;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4928: L_4928: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4929;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4929: L_4929: {
        // LD L,0x2F
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x2F;
        ctx->pc = 0x492B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492B: L_492B: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x492C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492C: L_492C: {
        // LD L,0x2C
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x2C;
        ctx->pc = 0x492E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492E: L_492E: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x492F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x492F: L_492F: {
        // LD L,0x0E
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x0E;
        ctx->pc = 0x4931;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4931: L_4931: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4932;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4932: L_4932: {
        // INC A
        GBRT_COUNT_NATIVE(1026);
        ctx->a = gb_inc8(ctx, ctx->a);
        ctx->pc = 0x4933;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4933: L_4933: {
        // LD L,0x0A
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x0A;
        ctx->pc = 0x4935;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4935: L_4935: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4936;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4936: L_4936: {
        // LD L,0x0D
        GBRT_COUNT_NATIVE(1026);
        ctx->l = 0x0D;
        ctx->pc = 0x4938;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4938: L_4938: {
        // LD (HL),0xF4
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 11);
        gb_fast_write8(ctx, ctx->hl, 0xF4);
        gb_tick(ctx, 1);
        ctx->pc = 0x493A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493A: L_493A: {
        // LD DE,0xDF02
        GBRT_COUNT_NATIVE(1026);
        ctx->de = 0xDF02;
        ctx->pc = 0x493D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493D: L_493D: {
        // LD A,C
        GBRT_COUNT_NATIVE(1026);
        ctx->a = ctx->c;
        ctx->pc = 0x493E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493E: L_493E: {
        // ADD A,A
        GBRT_COUNT_NATIVE(1026);
        gb_add8(ctx, ctx->a);
        ctx->pc = 0x493F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x493F: L_493F: {
        // ADD A,0x34
        GBRT_COUNT_NATIVE(1026);
        gb_add8(ctx, 0x34);
        ctx->pc = 0x4941;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4941: L_4941: {
        // LD L,A
        GBRT_COUNT_NATIVE(1026);
        ctx->l = ctx->a;
        ctx->pc = 0x4942;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4942: L_4942: {
        // LD A,0x72
        GBRT_COUNT_NATIVE(1026);
        ctx->a = 0x72;
        ctx->pc = 0x4944;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4944: L_4944: {
        // ADC A,0x00
        GBRT_COUNT_NATIVE(1026);
        gb_adc8(ctx, 0x00);
        ctx->pc = 0x4946;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4946: L_4946: {
        // LD H,A
        GBRT_COUNT_NATIVE(1026);
        ctx->h = ctx->a;
        ctx->pc = 0x4947;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4947: L_4947: {
        // LD A,(HL+)
        GBRT_COUNT_NATIVE(1026);
        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);
        ctx->pc = 0x4948;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4948: L_4948: {
        // LD (DE),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->de, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4949;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4949: L_4949: {
        // INC DE
        GBRT_COUNT_NATIVE(1026);
        gbrt_timed_inc16(ctx, &ctx->de);
        ctx->pc = 0x494A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494A: L_494A: {
        // LD A,L
        GBRT_COUNT_NATIVE(1026);
        ctx->a = ctx->l;
        ctx->pc = 0x494B;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494B: L_494B: {
        // LD L,E
        GBRT_COUNT_NATIVE(1026);
        ctx->l = ctx->e;
        ctx->pc = 0x494C;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494C: L_494C: {
        // LD E,A
        GBRT_COUNT_NATIVE(1026);
        ctx->e = ctx->a;
        ctx->pc = 0x494D;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494D: L_494D: {
        // LD A,H
        GBRT_COUNT_NATIVE(1026);
        ctx->a = ctx->h;
        ctx->pc = 0x494E;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494E: L_494E: {
        // LD H,D
        GBRT_COUNT_NATIVE(1026);
        ctx->h = ctx->d;
        ctx->pc = 0x494F;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x494F: L_494F: {
        // LD D,A
        GBRT_COUNT_NATIVE(1026);
        ctx->d = ctx->a;
        ctx->pc = 0x4950;
        gb_tick(ctx, 4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4950: L_4950: {
        // LD A,(DE)
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        ctx->a = gb_fast_read8(ctx, ctx->de);
        gb_tick(ctx, 1);
        ctx->pc = 0x4951;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4951: L_4951: {
        // LD (HL),A
        GBRT_COUNT_NATIVE(1026);
        gb_tick(ctx, 7);
        gb_fast_write8(ctx, ctx->hl, ctx->a);
        gb_tick(ctx, 1);
        ctx->pc = 0x4952;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4952: L_4952: {
        // RET
        GBRT_COUNT_NATIVE(1026);
        gbrt_timed_ret(ctx);
        return;
    }
    case 0x4B24: L_4B24: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1027);
        ctx->a = 0x70;
        ctx->pc = 0x4B26;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B26: L_4B26: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1027);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x4B29;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B29: L_4B29: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1027);
        ctx->a = 0xB4;
        ctx->pc = 0x4B2B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2B: L_4B2B: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1027);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x4B2E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B2E: L_4B2E: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1027);
        gbrt_timed_call(ctx, 0x4544, 0x4B31);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x4B31: L_4B31: {
        // LD DE,0x4B43
        GBRT_COUNT_NATIVE(1027);
        ctx->de = 0x4B43;
        ctx->pc = 0x4B34;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B34: L_4B34: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1027);
        gbrt_timed_call(ctx, 0x48F0, 0x4B37);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x4B37: L_4B37: {
        // LD DE,0x4B67
        GBRT_COUNT_NATIVE(1027);
        ctx->de = 0x4B67;
        ctx->pc = 0x4B3A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B3A: L_4B3A: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1027);
        gbrt_timed_call(ctx, 0x48F4, 0x4B3D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x4B3D: L_4B3D: {
        // LD DE,0x4B55
        GBRT_COUNT_NATIVE(1027);
        ctx->de = 0x4B55;
        ctx->pc = 0x4B40;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4B40: L_4B40: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1027);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x4DDF: L_4DDF: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1028);
        ctx->a = 0x70;
        ctx->pc = 0x4DE1;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE1: L_4DE1: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1028);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x4DE4;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE4: L_4DE4: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1028);
        ctx->a = 0xB4;
        ctx->pc = 0x4DE6;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE6: L_4DE6: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1028);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x4DE9;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DE9: L_4DE9: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1028);
        gbrt_timed_call(ctx, 0x4544, 0x4DEC);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x4DEC: L_4DEC: {
        // LD DE,0x4DFE
        GBRT_COUNT_NATIVE(1028);
        ctx->de = 0x4DFE;
        ctx->pc = 0x4DEF;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DEF: L_4DEF: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1028);
        gbrt_timed_call(ctx, 0x48F0, 0x4DF2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x4DF2: L_4DF2: {
        // LD DE,0x4E04
        GBRT_COUNT_NATIVE(1028);
        ctx->de = 0x4E04;
        ctx->pc = 0x4DF5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DF5: L_4DF5: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1028);
        gbrt_timed_call(ctx, 0x48F4, 0x4DF8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x4DF8: L_4DF8: {
        // LD DE,0x4E1C
        GBRT_COUNT_NATIVE(1028);
        ctx->de = 0x4E1C;
        ctx->pc = 0x4DFB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4DFB: L_4DFB: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1028);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x4F47: L_4F47: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1029);
        ctx->a = 0x70;
        ctx->pc = 0x4F49;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F49: L_4F49: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1029);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x4F4C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4C: L_4F4C: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1029);
        ctx->a = 0xB4;
        ctx->pc = 0x4F4E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F4E: L_4F4E: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1029);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x4F51;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F51: L_4F51: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1029);
        gbrt_timed_call(ctx, 0x4544, 0x4F54);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x4F54: L_4F54: {
        // LD DE,0x4F66
        GBRT_COUNT_NATIVE(1029);
        ctx->de = 0x4F66;
        ctx->pc = 0x4F57;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F57: L_4F57: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1029);
        gbrt_timed_call(ctx, 0x48F0, 0x4F5A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x4F5A: L_4F5A: {
        // LD DE,0x4F92
        GBRT_COUNT_NATIVE(1029);
        ctx->de = 0x4F92;
        ctx->pc = 0x4F5D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F5D: L_4F5D: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1029);
        gbrt_timed_call(ctx, 0x48F4, 0x4F60);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x4F60: L_4F60: {
        // LD DE,0x4F7C
        GBRT_COUNT_NATIVE(1029);
        ctx->de = 0x4F7C;
        ctx->pc = 0x4F63;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x4F63: L_4F63: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1029);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x5207: L_5207: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1030);
        ctx->a = 0x70;
        ctx->pc = 0x5209;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5209: L_5209: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1030);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x520C;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520C: L_520C: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1030);
        ctx->a = 0xB4;
        ctx->pc = 0x520E;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x520E: L_520E: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1030);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x5211;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5211: L_5211: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1030);
        gbrt_timed_call(ctx, 0x4544, 0x5214);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x5214: L_5214: {
        // LD DE,0x5227
        GBRT_COUNT_NATIVE(1030);
        ctx->de = 0x5227;
        ctx->pc = 0x5217;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5217: L_5217: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1030);
        gbrt_timed_call(ctx, 0x48F0, 0x521A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x521A: L_521A: {
        // LD DE,0x5241
        GBRT_COUNT_NATIVE(1030);
        ctx->de = 0x5241;
        ctx->pc = 0x521D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x521D: L_521D: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1030);
        gbrt_timed_call(ctx, 0x48F4, 0x5220);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x5220: L_5220: {
        // LD DE,0x525B
        GBRT_COUNT_NATIVE(1030);
        ctx->de = 0x525B;
        ctx->pc = 0x5223;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5223: L_5223: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1030);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x5698: L_5698: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1031);
        ctx->a = 0x70;
        ctx->pc = 0x569A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569A: L_569A: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1031);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x569D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569D: L_569D: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1031);
        ctx->a = 0xB4;
        ctx->pc = 0x569F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x569F: L_569F: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1031);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x56A2;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A2: L_56A2: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1031);
        gbrt_timed_call(ctx, 0x4544, 0x56A5);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x56A5: L_56A5: {
        // LD DE,0x56B7
        GBRT_COUNT_NATIVE(1031);
        ctx->de = 0x56B7;
        ctx->pc = 0x56A8;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56A8: L_56A8: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1031);
        gbrt_timed_call(ctx, 0x48F0, 0x56AB);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x56AB: L_56AB: {
        // LD DE,0x56C7
        GBRT_COUNT_NATIVE(1031);
        ctx->de = 0x56C7;
        ctx->pc = 0x56AE;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56AE: L_56AE: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1031);
        gbrt_timed_call(ctx, 0x48F4, 0x56B1);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x56B1: L_56B1: {
        // LD DE,0x56D7
        GBRT_COUNT_NATIVE(1031);
        ctx->de = 0x56D7;
        ctx->pc = 0x56B4;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x56B4: L_56B4: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1031);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x5864: L_5864: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1032);
        ctx->a = 0x70;
        ctx->pc = 0x5866;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5866: L_5866: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1032);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x5869;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5869: L_5869: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1032);
        ctx->a = 0xB4;
        ctx->pc = 0x586B;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586B: L_586B: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1032);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x586E;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x586E: L_586E: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1032);
        gbrt_timed_call(ctx, 0x4544, 0x5871);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x5871: L_5871: {
        // LD DE,0x5883
        GBRT_COUNT_NATIVE(1032);
        ctx->de = 0x5883;
        ctx->pc = 0x5874;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5874: L_5874: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1032);
        gbrt_timed_call(ctx, 0x48F0, 0x5877);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x5877: L_5877: {
        // LD DE,0x58A3
        GBRT_COUNT_NATIVE(1032);
        ctx->de = 0x58A3;
        ctx->pc = 0x587A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x587A: L_587A: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1032);
        gbrt_timed_call(ctx, 0x48F4, 0x587D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x587D: L_587D: {
        // LD DE,0x5893
        GBRT_COUNT_NATIVE(1032);
        ctx->de = 0x5893;
        ctx->pc = 0x5880;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5880: L_5880: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1032);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x5B6D: L_5B6D: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1033);
        ctx->a = 0x70;
        ctx->pc = 0x5B6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B6F: L_5B6F: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1033);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x5B72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B72: L_5B72: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1033);
        ctx->a = 0xB4;
        ctx->pc = 0x5B74;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B74: L_5B74: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1033);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x5B77;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B77: L_5B77: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1033);
        gbrt_timed_call(ctx, 0x4544, 0x5B7A);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x5B7A: L_5B7A: {
        // LD DE,0x5B8C
        GBRT_COUNT_NATIVE(1033);
        ctx->de = 0x5B8C;
        ctx->pc = 0x5B7D;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B7D: L_5B7D: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1033);
        gbrt_timed_call(ctx, 0x48F0, 0x5B80);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x5B80: L_5B80: {
        // LD DE,0x5B9C
        GBRT_COUNT_NATIVE(1033);
        ctx->de = 0x5B9C;
        ctx->pc = 0x5B83;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B83: L_5B83: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1033);
        gbrt_timed_call(ctx, 0x48F4, 0x5B86);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x5B86: L_5B86: {
        // LD DE,0x5BAC
        GBRT_COUNT_NATIVE(1033);
        ctx->de = 0x5BAC;
        ctx->pc = 0x5B89;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5B89: L_5B89: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1033);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x5E60: L_5E60: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1034);
        ctx->a = 0x70;
        ctx->pc = 0x5E62;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E62: L_5E62: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1034);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x5E65;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E65: L_5E65: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1034);
        ctx->a = 0xB4;
        ctx->pc = 0x5E67;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E67: L_5E67: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1034);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x5E6A;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E6A: L_5E6A: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1034);
        gbrt_timed_call(ctx, 0x4544, 0x5E6D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x5E6D: L_5E6D: {
        // LD DE,0x5E7F
        GBRT_COUNT_NATIVE(1034);
        ctx->de = 0x5E7F;
        ctx->pc = 0x5E70;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E70: L_5E70: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1034);
        gbrt_timed_call(ctx, 0x48F0, 0x5E73);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x5E73: L_5E73: {
        // LD DE,0x5E93
        GBRT_COUNT_NATIVE(1034);
        ctx->de = 0x5E93;
        ctx->pc = 0x5E76;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E76: L_5E76: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1034);
        gbrt_timed_call(ctx, 0x48F4, 0x5E79);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x5E79: L_5E79: {
        // LD DE,0x5EA7
        GBRT_COUNT_NATIVE(1034);
        ctx->de = 0x5EA7;
        ctx->pc = 0x5E7C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x5E7C: L_5E7C: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1034);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x60E7: L_60E7: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1035);
        ctx->a = 0x70;
        ctx->pc = 0x60E9;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60E9: L_60E9: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1035);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x60EC;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EC: L_60EC: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1035);
        ctx->a = 0xB4;
        ctx->pc = 0x60EE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60EE: L_60EE: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1035);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x60F1;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F1: L_60F1: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1035);
        gbrt_timed_call(ctx, 0x4544, 0x60F4);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x60F4: L_60F4: {
        // LD DE,0x6100
        GBRT_COUNT_NATIVE(1035);
        ctx->de = 0x6100;
        ctx->pc = 0x60F7;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60F7: L_60F7: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1035);
        gbrt_timed_call(ctx, 0x48F4, 0x60FA);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x60FA: L_60FA: {
        // LD DE,0x6110
        GBRT_COUNT_NATIVE(1035);
        ctx->de = 0x6110;
        ctx->pc = 0x60FD;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x60FD: L_60FD: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1035);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x63FC: L_63FC: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1036);
        ctx->a = 0x70;
        ctx->pc = 0x63FE;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x63FE: L_63FE: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1036);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x6401;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6401: L_6401: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1036);
        ctx->a = 0xB4;
        ctx->pc = 0x6403;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6403: L_6403: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1036);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x6406;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6406: L_6406: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1036);
        gbrt_timed_call(ctx, 0x4544, 0x6409);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x6409: L_6409: {
        // LD DE,0x641B
        GBRT_COUNT_NATIVE(1036);
        ctx->de = 0x641B;
        ctx->pc = 0x640C;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x640C: L_640C: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1036);
        gbrt_timed_call(ctx, 0x48F0, 0x640F);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x640F: L_640F: {
        // LD DE,0x642B
        GBRT_COUNT_NATIVE(1036);
        ctx->de = 0x642B;
        ctx->pc = 0x6412;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6412: L_6412: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1036);
        gbrt_timed_call(ctx, 0x48F4, 0x6415);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x6415: L_6415: {
        // LD DE,0x643B
        GBRT_COUNT_NATIVE(1036);
        ctx->de = 0x643B;
        ctx->pc = 0x6418;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6418: L_6418: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1036);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x67D5: L_67D5: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1037);
        ctx->a = 0x70;
        ctx->pc = 0x67D7;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67D7: L_67D7: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1037);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x67DA;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DA: L_67DA: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1037);
        ctx->a = 0xB4;
        ctx->pc = 0x67DC;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DC: L_67DC: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1037);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x67DF;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67DF: L_67DF: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1037);
        gbrt_timed_call(ctx, 0x4544, 0x67E2);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x67E2: L_67E2: {
        // LD DE,0x67F4
        GBRT_COUNT_NATIVE(1037);
        ctx->de = 0x67F4;
        ctx->pc = 0x67E5;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67E5: L_67E5: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1037);
        gbrt_timed_call(ctx, 0x48F0, 0x67E8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x67E8: L_67E8: {
        // LD DE,0x6804
        GBRT_COUNT_NATIVE(1037);
        ctx->de = 0x6804;
        ctx->pc = 0x67EB;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67EB: L_67EB: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1037);
        gbrt_timed_call(ctx, 0x48F4, 0x67EE);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x67EE: L_67EE: {
        // LD DE,0x6814
        GBRT_COUNT_NATIVE(1037);
        ctx->de = 0x6814;
        ctx->pc = 0x67F1;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x67F1: L_67F1: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1037);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x6B83: L_6B83: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1038);
        ctx->a = 0x70;
        ctx->pc = 0x6B85;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B85: L_6B85: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1038);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x6B88;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B88: L_6B88: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1038);
        ctx->a = 0xB4;
        ctx->pc = 0x6B8A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8A: L_6B8A: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1038);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x6B8D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B8D: L_6B8D: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1038);
        gbrt_timed_call(ctx, 0x4544, 0x6B90);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x6B90: L_6B90: {
        // LD DE,0x6BA2
        GBRT_COUNT_NATIVE(1038);
        ctx->de = 0x6BA2;
        ctx->pc = 0x6B93;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B93: L_6B93: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1038);
        gbrt_timed_call(ctx, 0x48F0, 0x6B96);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x6B96: L_6B96: {
        // LD DE,0x6BB8
        GBRT_COUNT_NATIVE(1038);
        ctx->de = 0x6BB8;
        ctx->pc = 0x6B99;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B99: L_6B99: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1038);
        gbrt_timed_call(ctx, 0x48F4, 0x6B9C);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x6B9C: L_6B9C: {
        // LD DE,0x6BCE
        GBRT_COUNT_NATIVE(1038);
        ctx->de = 0x6BCE;
        ctx->pc = 0x6B9F;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6B9F: L_6B9F: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1038);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x6D8A: L_6D8A: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1039);
        ctx->a = 0x70;
        ctx->pc = 0x6D8C;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8C: L_6D8C: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1039);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x6D8F;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D8F: L_6D8F: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1039);
        ctx->a = 0xB4;
        ctx->pc = 0x6D91;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D91: L_6D91: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1039);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x6D94;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D94: L_6D94: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1039);
        gbrt_timed_call(ctx, 0x4544, 0x6D97);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x6D97: L_6D97: {
        // LD DE,0x6DA9
        GBRT_COUNT_NATIVE(1039);
        ctx->de = 0x6DA9;
        ctx->pc = 0x6D9A;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6D9A: L_6D9A: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1039);
        gbrt_timed_call(ctx, 0x48F0, 0x6D9D);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x6D9D: L_6D9D: {
        // LD DE,0x6DB1
        GBRT_COUNT_NATIVE(1039);
        ctx->de = 0x6DB1;
        ctx->pc = 0x6DA0;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA0: L_6DA0: {
        // CALL 0x48F8
        GBRT_COUNT_NATIVE(1039);
        gbrt_timed_call(ctx, 0x48F8, 0x6DA3);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    case 0x6DA3: L_6DA3: {
        // LD DE,0x6DB9
        GBRT_COUNT_NATIVE(1039);
        ctx->de = 0x6DB9;
        ctx->pc = 0x6DA6;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6DA6: L_6DA6: {
        // JP 0x48F4
        GBRT_COUNT_NATIVE(1039);
        gbrt_timed_jump(ctx, 0x48F4, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x6E68: L_6E68: {
        // LD A,0x70
        GBRT_COUNT_NATIVE(1040);
        ctx->a = 0x70;
        ctx->pc = 0x6E6A;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6A: L_6E6A: {
        // LD (0xDC49),A
        GBRT_COUNT_NATIVE(1040);
        gb_timed_fast_write8(ctx, 0xDC49, ctx->a, 16);
        ctx->pc = 0x6E6D;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6D: L_6E6D: {
        // LD A,0xB4
        GBRT_COUNT_NATIVE(1040);
        ctx->a = 0xB4;
        ctx->pc = 0x6E6F;
        gb_tick(ctx, 8);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E6F: L_6E6F: {
        // LD (0xDC48),A
        GBRT_COUNT_NATIVE(1040);
        gb_timed_fast_write8(ctx, 0xDC48, ctx->a, 16);
        ctx->pc = 0x6E72;
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E72: L_6E72: {
        // CALL 0x4544
        GBRT_COUNT_NATIVE(1040);
        gbrt_timed_call(ctx, 0x4544, 0x6E75);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1052] && gb_rom_bank_of(ctx, 0x4544) == 0x0F) return func_0f_4544(ctx);
        return;
    }
    case 0x6E75: L_6E75: {
        // LD DE,0x6E88
        GBRT_COUNT_NATIVE(1040);
        ctx->de = 0x6E88;
        ctx->pc = 0x6E78;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E78: L_6E78: {
        // CALL 0x48F0
        GBRT_COUNT_NATIVE(1040);
        gbrt_timed_call(ctx, 0x48F0, 0x6E7B);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F0) == 0x0F) goto L_48F0;
        return;
    }
    case 0x6E7B: L_6E7B: {
        // LD DE,0x6EA0
        GBRT_COUNT_NATIVE(1040);
        ctx->de = 0x6EA0;
        ctx->pc = 0x6E7E;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E7E: L_6E7E: {
        // CALL 0x48F4
        GBRT_COUNT_NATIVE(1040);
        gbrt_timed_call(ctx, 0x48F4, 0x6E81);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F4) == 0x0F) goto L_48F4;
        return;
    }
    case 0x6E81: L_6E81: {
        // LD DE,0x6EB8
        GBRT_COUNT_NATIVE(1040);
        ctx->de = 0x6EB8;
        ctx->pc = 0x6E84;
        gb_tick(ctx, 12);
        if (ctx->yield_flag || ctx->exit_flag) return;
        [[fallthrough]];
    }
    case 0x6E84: L_6E84: {
        // JP 0x48F8
        GBRT_COUNT_NATIVE(1040);
        gbrt_timed_jump(ctx, 0x48F8, 16);
        if (ctx->yield_flag || ctx->exit_flag) return;
        if (!off[1024] && gb_rom_bank_of(ctx, 0x48F8) == 0x0F) goto L_48F8;
        return;
    }
    }
}
void func_0f_406b(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4071(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4074(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4080(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4089(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4098(gb_context* ctx) { sound_starts(ctx); }
void func_0f_48f0(gb_context* ctx) { sound_starts(ctx); }
void func_0f_48f4(gb_context* ctx) { sound_starts(ctx); }
void func_0f_48f8(gb_context* ctx) { sound_starts(ctx); }
void func_0f_48fa(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4901(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4916(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4919(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4929(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4b24(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4ddf(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4f47(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4f4c(gb_context* ctx) { sound_starts(ctx); }
void func_0f_4f51(gb_context* ctx) { sound_starts(ctx); }
void func_0f_5207(gb_context* ctx) { sound_starts(ctx); }
void func_0f_5698(gb_context* ctx) { sound_starts(ctx); }
void func_0f_5864(gb_context* ctx) { sound_starts(ctx); }
void func_0f_586b(gb_context* ctx) { sound_starts(ctx); }
void func_0f_5b6d(gb_context* ctx) { sound_starts(ctx); }
void func_0f_5e60(gb_context* ctx) { sound_starts(ctx); }
void func_0f_5e67(gb_context* ctx) { sound_starts(ctx); }
void func_0f_5e73(gb_context* ctx) { sound_starts(ctx); }
void func_0f_60e7(gb_context* ctx) { sound_starts(ctx); }
void func_0f_63fc(gb_context* ctx) { sound_starts(ctx); }
void func_0f_67d5(gb_context* ctx) { sound_starts(ctx); }
void func_0f_67dc(gb_context* ctx) { sound_starts(ctx); }
void func_0f_67df(gb_context* ctx) { sound_starts(ctx); }
void func_0f_67e5(gb_context* ctx) { sound_starts(ctx); }
void func_0f_6b83(gb_context* ctx) { sound_starts(ctx); }
void func_0f_6b90(gb_context* ctx) { sound_starts(ctx); }
void func_0f_6b99(gb_context* ctx) { sound_starts(ctx); }
void func_0f_6d8a(gb_context* ctx) { sound_starts(ctx); }
void func_0f_6e68(gb_context* ctx) { sound_starts(ctx); }
void func_0f_6e84(gb_context* ctx) { sound_starts(ctx); }
