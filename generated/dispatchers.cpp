// Page dispatchers: guest pc and mapped bank -> the entry stub of a region
// with a case for that pc, or the interpreter. Written by dorvex-translate;
// do not edit.
#include "dispatchers.h"
#include "gb.h"
#include "regions.h"

void func_0150(gb_context* ctx);
void func_0154(gb_context* ctx);
void func_016c(gb_context* ctx);
void func_0185(gb_context* ctx);
void func_022a(gb_context* ctx);
void func_040e(gb_context* ctx);
void func_0463(gb_context* ctx);
void func_0978(gb_context* ctx);
void func_09a8(gb_context* ctx);
void func_09ca(gb_context* ctx);
void func_0a80(gb_context* ctx);
void func_0acc(gb_context* ctx);
void func_0b1f(gb_context* ctx);
void func_0b2f(gb_context* ctx);
void func_0b37(gb_context* ctx);
void func_0b39(gb_context* ctx);
void func_0b3b(gb_context* ctx);
void func_0b6f(gb_context* ctx);
void func_0b87(gb_context* ctx);
void func_0b98(gb_context* ctx);
void func_0bcf(gb_context* ctx);
void func_0bda(gb_context* ctx);
void func_0be5(gb_context* ctx);
void func_0bf0(gb_context* ctx);
void func_0bfb(gb_context* ctx);
void func_0c03(gb_context* ctx);
void func_0c08(gb_context* ctx);
void func_0caa(gb_context* ctx);
void func_0dba(gb_context* ctx);
void func_0e7e(gb_context* ctx);
void func_0e87(gb_context* ctx);
void func_13d1(gb_context* ctx);
void func_1402(gb_context* ctx);
void func_1436(gb_context* ctx);
void func_146d(gb_context* ctx);
void func_1474(gb_context* ctx);
void func_1481(gb_context* ctx);
void func_148e(gb_context* ctx);
void func_1496(gb_context* ctx);
void func_1497(gb_context* ctx);
void func_14a1(gb_context* ctx);
void func_14aa(gb_context* ctx);
void func_14b3(gb_context* ctx);
void func_14c2(gb_context* ctx);
void func_14d1(gb_context* ctx);
void func_14e7(gb_context* ctx);
void func_14f6(gb_context* ctx);
void func_1506(gb_context* ctx);
void func_1516(gb_context* ctx);
void func_151e(gb_context* ctx);
void func_1548(gb_context* ctx);
void func_17de(gb_context* ctx);
void func_18e0(gb_context* ctx);
void func_1958(gb_context* ctx);
void func_19e0(gb_context* ctx);
void func_225e(gb_context* ctx);
void func_2bde(gb_context* ctx);
void func_2bec(gb_context* ctx);
void func_2cde(gb_context* ctx);
void func_2f12(gb_context* ctx);
void func_3359(gb_context* ctx);
void func_34da(gb_context* ctx);
void func_34eb(gb_context* ctx);
void func_370a(gb_context* ctx);
void func_371e(gb_context* ctx);
void func_38fd(gb_context* ctx);
void func_3f7e(gb_context* ctx);
void func_3f92(gb_context* ctx);
void func_3fad(gb_context* ctx);
void func_3fe9(gb_context* ctx);
void func_ff80(gb_context* ctx);
void gb_main(gb_context* ctx);
void int_joypad(gb_context* ctx);
void int_lcd_stat(gb_context* ctx);
void int_serial(gb_context* ctx);
void int_timer(gb_context* ctx);
void int_vblank(gb_context* ctx);
void rst_00(gb_context* ctx);
void rst_08(gb_context* ctx);
void rst_10(gb_context* ctx);
void rst_18(gb_context* ctx);
void rst_20(gb_context* ctx);
void rst_28(gb_context* ctx);
void rst_30(gb_context* ctx);

void dorvex_dispatch_00(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0000:
        if (bank == 0x00) {
            if (!off[80]) return rst_00(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0008:
        if (bank == 0x00) {
            if (!off[68]) return rst_08(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0010:
        if (bank == 0x00) {
            if (!off[69]) return rst_10(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0018: case 0x0019: case 0x001A: case 0x001B: case 0x001C: case 0x001D:
        if (bank == 0x00) {
            if (!off[70]) return rst_18(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0020: case 0x0021: case 0x0022: case 0x0023: case 0x0024: case 0x0025:
        if (bank == 0x00) {
            if (!off[71]) return rst_20(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0028: case 0x0029: case 0x002A: case 0x002B: case 0x002C: case 0x002D:
    case 0x002E:
        if (bank == 0x00) {
            if (!off[72]) return rst_28(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0030: case 0x0031: case 0x0032: case 0x0033: case 0x0034:
        if (bank == 0x00) {
            if (!off[73]) return rst_30(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0040:
        if (bank == 0x00) {
            if (!off[74]) return int_vblank(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0048:
        if (bank == 0x00) {
            if (!off[75]) return int_lcd_stat(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0050:
        if (bank == 0x00) {
            if (!off[76]) return int_timer(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0058:
        if (bank == 0x00) {
            if (!off[77]) return int_serial(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0060:
        if (bank == 0x00) {
            if (!off[78]) return int_joypad(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_01(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0100: case 0x0101:
        if (bank == 0x00) {
            if (!off[29]) return gb_main(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0150:
        if (bank == 0x00) {
            if (!off[30]) return func_0150(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0154: case 0x0155: case 0x0157: case 0x0159: case 0x015C: case 0x015E:
    case 0x015F: case 0x0162: case 0x0163: case 0x0165: case 0x0168: case 0x016B:
        if (bank == 0x00) {
            if (!off[66]) return func_0154(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x016C: case 0x016D: case 0x016F: case 0x0170: case 0x0172: case 0x0174:
    case 0x0177: case 0x0178: case 0x017B: case 0x017E: case 0x017F: case 0x0181:
    case 0x0184:
        if (bank == 0x00) {
            if (!off[52]) return func_016c(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0185: case 0x0187: case 0x0188: case 0x018A: case 0x018C: case 0x018F:
    case 0x0192: case 0x0195: case 0x0196: case 0x0198: case 0x019B:
        if (bank == 0x00) {
            if (!off[53]) return func_0185(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_02(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x022A: case 0x022C: case 0x022F:
        if (bank == 0x00) {
            if (!off[39]) return func_022a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_03(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_04(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x040E: case 0x0411:
        if (bank == 0x00) {
            if (!off[40]) return func_040e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0463: case 0x0465: case 0x0466: case 0x0467: case 0x0469: case 0x046C:
    case 0x046D: case 0x046E: case 0x0470: case 0x0473:
        if (bank == 0x00) {
            if (!off[41]) return func_0463(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_05(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_06(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_07(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_08(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_09(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0978: case 0x097B: case 0x097E: case 0x097F: case 0x0981: case 0x0983:
    case 0x0986: case 0x0988: case 0x098B: case 0x098E: case 0x0991: case 0x0994:
    case 0x0997: case 0x099A: case 0x099D: case 0x099E: case 0x09A0: case 0x09A3:
    case 0x09A7:
        if (bank == 0x00) {
            if (!off[34]) return func_0978(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x09A8: case 0x09AA: case 0x09AB: case 0x09AD: case 0x09AF: case 0x09B2:
    case 0x09B5: case 0x09B6: case 0x09B9: case 0x09BB: case 0x09BC: case 0x09BE:
    case 0x09C0: case 0x09C3: case 0x09C6: case 0x09C7:
        if (bank == 0x00) {
            if (!off[46]) return func_09a8(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x09CA: case 0x09CC: case 0x09CE: case 0x09D0: case 0x09D2: case 0x09D5:
    case 0x09D8: case 0x09D9: case 0x09DC: case 0x09DD: case 0x09E0: case 0x09E2:
    case 0x09E3: case 0x09E4: case 0x09E6: case 0x09E9: case 0x09EA: case 0x09ED:
    case 0x09F0: case 0x09F1: case 0x09F2: case 0x09F3: case 0x09F4: case 0x09F5:
    case 0x09F6: case 0x09F8: case 0x09FC: case 0x09FF:
        if (bank == 0x00) {
            if (!off[31]) return func_09ca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0A01: case 0x0A02: case 0x0A03: case 0x0A06: case 0x0A09: case 0x0A0B:
    case 0x0A0D: case 0x0A10: case 0x0A13: case 0x0A16: case 0x0A17: case 0x0A19:
    case 0x0A1C: case 0x0A1D: case 0x0A20: case 0x0A23: case 0x0A27: case 0x0A29:
    case 0x0A2C: case 0x0A2E: case 0x0A31: case 0x0A34: case 0x0A37: case 0x0A3A:
    case 0x0A3C: case 0x0A3F: case 0x0A42: case 0x0A46: case 0x0A48: case 0x0A4B:
    case 0x0A4D: case 0x0A4F: case 0x0A50: case 0x0A51: case 0x0A54: case 0x0A58:
    case 0x0A5A: case 0x0A5B: case 0x0A5E: case 0x0A61: case 0x0A64: case 0x0A67:
    case 0x0A69: case 0x0A6B: case 0x0A6E: case 0x0A71: case 0x0A73: case 0x0A75:
    case 0x0A78: case 0x0A7A: case 0x0A7D:
        if (bank == 0x00) {
            if (!off[31]) return func_09ca(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0A80: case 0x0A83: case 0x0A85: case 0x0A86: case 0x0A88: case 0x0A89:
    case 0x0A8A: case 0x0A8B: case 0x0A8E: case 0x0A8F: case 0x0A92: case 0x0A95:
    case 0x0A98: case 0x0A99: case 0x0A9C: case 0x0A9F: case 0x0AA1: case 0x0AA4:
    case 0x0AA6: case 0x0AA9: case 0x0AAB: case 0x0AAE: case 0x0AAF: case 0x0AB2:
    case 0x0AB5: case 0x0AB8: case 0x0ABB: case 0x0ABE: case 0x0AC1: case 0x0AC3:
    case 0x0AC4: case 0x0AC5: case 0x0AC6: case 0x0AC8:
        if (bank == 0x00) {
            if (!off[32]) return func_0a80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0ACC: case 0x0ACE: case 0x0AD1: case 0x0AD3: case 0x0AD5: case 0x0AD7:
    case 0x0AD9: case 0x0ADA: case 0x0ADC: case 0x0ADE: case 0x0AE1: case 0x0AE3:
    case 0x0AE5: case 0x0AE8: case 0x0AEB: case 0x0AEE: case 0x0AF1: case 0x0AF3:
    case 0x0AF5: case 0x0AF7: case 0x0AF9: case 0x0AFB: case 0x0AFE: case 0x0AFF:
        if (bank == 0x00) {
            if (!off[33]) return func_0acc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0B01: case 0x0B03: case 0x0B05: case 0x0B07: case 0x0B09: case 0x0B0B:
    case 0x0B0D: case 0x0B0F: case 0x0B11: case 0x0B13: case 0x0B15: case 0x0B17:
    case 0x0B1A: case 0x0B1B: case 0x0B1E:
        if (bank == 0x00) {
            if (!off[33]) return func_0acc(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B1F: case 0x0B20: case 0x0B22: case 0x0B25: case 0x0B26: case 0x0B29:
    case 0x0B2A: case 0x0B2D: case 0x0B2E:
        if (bank == 0x00) {
            if (!off[12]) return func_0b1f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B2F: case 0x0B30: case 0x0B32: case 0x0B35: case 0x0B36:
        if (bank == 0x00) {
            if (!off[14]) return func_0b2f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B37: case 0x0B38:
        if (bank == 0x00) {
            if (!off[15]) return func_0b37(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B39: case 0x0B3A:
        if (bank == 0x00) {
            if (!off[16]) return func_0b39(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B3B: case 0x0B3C: case 0x0B3E: case 0x0B40: case 0x0B41: case 0x0B42:
    case 0x0B43: case 0x0B44: case 0x0B45: case 0x0B47: case 0x0B48: case 0x0B49:
    case 0x0B4B: case 0x0B4D: case 0x0B4E: case 0x0B4F: case 0x0B50: case 0x0B51:
    case 0x0B52: case 0x0B53: case 0x0B54: case 0x0B55: case 0x0B56: case 0x0B57:
    case 0x0B58: case 0x0B59: case 0x0B5A: case 0x0B5B: case 0x0B5C: case 0x0B5E:
    case 0x0B5F: case 0x0B60: case 0x0B61: case 0x0B63: case 0x0B64: case 0x0B66:
    case 0x0B67: case 0x0B68: case 0x0B6A: case 0x0B6B: case 0x0B6D: case 0x0B6E:
        if (bank == 0x00) {
            if (!off[13]) return func_0b3b(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B6F: case 0x0B71: case 0x0B73: case 0x0B76: case 0x0B77: case 0x0B78:
    case 0x0B79: case 0x0B7A: case 0x0B7C:
        if (bank == 0x00) {
            if (!off[19]) return func_0b6f(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B87: case 0x0B88: case 0x0B89: case 0x0B8B: case 0x0B8D: case 0x0B8F:
    case 0x0B91: case 0x0B93: case 0x0B95: case 0x0B96: case 0x0B97:
        if (bank == 0x00) {
            if (!off[17]) return func_0b87(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0B98: case 0x0B99: case 0x0B9A: case 0x0B9C: case 0x0B9E: case 0x0BA0:
    case 0x0BA3: case 0x0BA5: case 0x0BA7: case 0x0BA9: case 0x0BAB: case 0x0BAD:
    case 0x0BAF: case 0x0BB1: case 0x0BB3: case 0x0BB5: case 0x0BB7: case 0x0BB9:
    case 0x0BBB: case 0x0BBD: case 0x0BBF: case 0x0BC2: case 0x0BC5: case 0x0BC8:
    case 0x0BCA: case 0x0BCB: case 0x0BCC: case 0x0BCD: case 0x0BCE:
        if (bank == 0x00) {
            if (!off[18]) return func_0b98(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BCF: case 0x0BD2: case 0x0BD3: case 0x0BD5: case 0x0BD6: case 0x0BD7:
    case 0x0BD9:
        if (bank == 0x00) {
            if (!off[20]) return func_0bcf(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BDA: case 0x0BDC: case 0x0BDF: case 0x0BE0: case 0x0BE2: case 0x0BE4:
        if (bank == 0x00) {
            if (!off[21]) return func_0bda(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BE5: case 0x0BE7: case 0x0BEA: case 0x0BEB: case 0x0BED: case 0x0BEF:
        if (bank == 0x00) {
            if (!off[22]) return func_0be5(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BF0: case 0x0BF1: case 0x0BF2: case 0x0BF3: case 0x0BF4: case 0x0BF5:
    case 0x0BF6: case 0x0BF7: case 0x0BF8: case 0x0BFA:
        if (bank == 0x00) {
            if (!off[23]) return func_0bf0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0BFB: case 0x0BFD: case 0x0BFE: case 0x0BFF:
        if (bank == 0x00) {
            if (!off[24]) return func_0bfb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0C01: case 0x0C02:
        if (bank == 0x00) {
            if (!off[24]) return func_0bfb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0C03: case 0x0C04: case 0x0C06: case 0x0C07:
        if (bank == 0x00) {
            if (!off[25]) return func_0c03(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0C08: case 0x0C09: case 0x0C0A: case 0x0C0B: case 0x0C0C: case 0x0C0F:
    case 0x0C10: case 0x0C13: case 0x0C14: case 0x0C17: case 0x0C18: case 0x0C1B:
    case 0x0C1C: case 0x0C1F: case 0x0C20: case 0x0C23: case 0x0C24: case 0x0C27:
    case 0x0C28: case 0x0C2B: case 0x0C2C: case 0x0C2F: case 0x0C30: case 0x0C33:
    case 0x0C34: case 0x0C37: case 0x0C38: case 0x0C3B: case 0x0C3D: case 0x0C3F:
    case 0x0C41: case 0x0C43: case 0x0C46: case 0x0C49: case 0x0C4B: case 0x0C4D:
    case 0x0C50: case 0x0C53: case 0x0C55: case 0x0C58: case 0x0C5B: case 0x0C5E:
    case 0x0C61: case 0x0C64: case 0x0C67: case 0x0C6A: case 0x0C6D: case 0x0C70:
    case 0x0C73: case 0x0C76: case 0x0C79: case 0x0C7C: case 0x0C7E: case 0x0C80:
    case 0x0C83: case 0x0C86: case 0x0C89: case 0x0C8C: case 0x0C8F: case 0x0C92:
    case 0x0C95: case 0x0C98: case 0x0C9A: case 0x0C9C: case 0x0C9E: case 0x0CA0:
    case 0x0CA2: case 0x0CA4: case 0x0CA6: case 0x0CA8:
        if (bank == 0x00) {
            if (!off[26]) return func_0c08(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0CAA: case 0x0CAB: case 0x0CAC: case 0x0CAE: case 0x0CB1: case 0x0CB2:
    case 0x0CB4: case 0x0CB7: case 0x0CB8: case 0x0CBA: case 0x0CBD: case 0x0CBF:
    case 0x0CC2: case 0x0CC5: case 0x0CC8: case 0x0CCB: case 0x0CCC: case 0x0CCD:
    case 0x0CCE: case 0x0CCF: case 0x0CD0: case 0x0CD1: case 0x0CD4: case 0x0CD5:
    case 0x0CD6: case 0x0CD7: case 0x0CD8: case 0x0CD9: case 0x0CDC: case 0x0CDD:
    case 0x0CDE: case 0x0CE1: case 0x0CE2: case 0x0CE3: case 0x0CE6: case 0x0CE7:
    case 0x0CE9: case 0x0CEA: case 0x0CEB: case 0x0CEC: case 0x0CED: case 0x0CEF:
    case 0x0CF0: case 0x0CF1: case 0x0CF3: case 0x0CF4: case 0x0CF5: case 0x0CF6:
    case 0x0CF7: case 0x0CF8: case 0x0CF9: case 0x0CFB: case 0x0CFC: case 0x0CFD:
    case 0x0CFF:
        if (bank == 0x00) {
            if (!off[9]) return func_0caa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0D00: case 0x0D01: case 0x0D02: case 0x0D03: case 0x0D04: case 0x0D07:
    case 0x0D0A: case 0x0D0B: case 0x0D0D: case 0x0D0E: case 0x0D0F: case 0x0D11:
    case 0x0D12: case 0x0D14: case 0x0D16: case 0x0D17: case 0x0D19: case 0x0D1B:
    case 0x0D1C: case 0x0D1E: case 0x0D1F: case 0x0D20: case 0x0D22: case 0x0D23:
    case 0x0D24: case 0x0D26: case 0x0D27: case 0x0D28: case 0x0D2A: case 0x0D2C:
    case 0x0D2D: case 0x0D2F: case 0x0D30: case 0x0D31: case 0x0D33: case 0x0D34:
    case 0x0D35: case 0x0D37: case 0x0D38: case 0x0D39: case 0x0D3B: case 0x0D3C:
    case 0x0D3D: case 0x0D3E: case 0x0D3F: case 0x0D41: case 0x0D42: case 0x0D43:
    case 0x0D45: case 0x0D46: case 0x0D47: case 0x0D49: case 0x0D4A: case 0x0D4B:
    case 0x0D4C: case 0x0D4D: case 0x0D4E: case 0x0D4F: case 0x0D50: case 0x0D51:
    case 0x0D52: case 0x0D53: case 0x0D54: case 0x0D55: case 0x0D56: case 0x0D58:
    case 0x0D59: case 0x0D5A: case 0x0D5B: case 0x0D5D: case 0x0D5E: case 0x0D60:
    case 0x0D61: case 0x0D62: case 0x0D64: case 0x0D65: case 0x0D67: case 0x0D68:
    case 0x0D69: case 0x0D6B: case 0x0D6C: case 0x0D6E: case 0x0D6F: case 0x0D70:
    case 0x0D72: case 0x0D73: case 0x0D74: case 0x0D76: case 0x0D77: case 0x0D78:
    case 0x0D7A: case 0x0D7B: case 0x0D7C: case 0x0D7E: case 0x0D80: case 0x0D81:
    case 0x0D83: case 0x0D84: case 0x0D85: case 0x0D87: case 0x0D89: case 0x0D8A:
    case 0x0D8C: case 0x0D8D: case 0x0D8E: case 0x0D90: case 0x0D91: case 0x0D93:
    case 0x0D94: case 0x0D95: case 0x0D97: case 0x0D99: case 0x0D9C: case 0x0D9D:
    case 0x0D9F: case 0x0DA0: case 0x0DA1: case 0x0DA3: case 0x0DA4: case 0x0DA7:
    case 0x0DA8: case 0x0DA9: case 0x0DAB: case 0x0DAC: case 0x0DAD: case 0x0DAE:
    case 0x0DAF: case 0x0DB0: case 0x0DB1: case 0x0DB2: case 0x0DB3: case 0x0DB4:
    case 0x0DB7:
        if (bank == 0x00) {
            if (!off[9]) return func_0caa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0DBA: case 0x0DBB: case 0x0DBC: case 0x0DBD: case 0x0DBE: case 0x0DC0:
    case 0x0DC1: case 0x0DC3: case 0x0DC5: case 0x0DC7: case 0x0DC9: case 0x0DCB:
    case 0x0DCD: case 0x0DD0: case 0x0DD2: case 0x0DD4: case 0x0DD7: case 0x0DD8:
    case 0x0DD9: case 0x0DDB: case 0x0DDE: case 0x0DDF: case 0x0DE0: case 0x0DE1:
    case 0x0DE2: case 0x0DE4: case 0x0DE5: case 0x0DE7: case 0x0DE9: case 0x0DEC:
    case 0x0DEF: case 0x0DF0: case 0x0DF2: case 0x0DF5: case 0x0DF8: case 0x0DFA:
    case 0x0DFB: case 0x0DFD: case 0x0DFF:
        if (bank == 0x00) {
            if (!off[64]) return func_0dba(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0e(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x0E01: case 0x0E04: case 0x0E07: case 0x0E08: case 0x0E0A: case 0x0E0C:
    case 0x0E0E: case 0x0E11: case 0x0E14: case 0x0E15: case 0x0E17: case 0x0E1A:
    case 0x0E1B: case 0x0E1E: case 0x0E1F: case 0x0E22: case 0x0E25: case 0x0E26:
    case 0x0E29: case 0x0E2A: case 0x0E2B: case 0x0E2D: case 0x0E2E: case 0x0E31:
    case 0x0E34: case 0x0E37: case 0x0E3A: case 0x0E3D: case 0x0E3E: case 0x0E40:
    case 0x0E41: case 0x0E44: case 0x0E46: case 0x0E47: case 0x0E49: case 0x0E4A:
    case 0x0E4B: case 0x0E4E: case 0x0E4F: case 0x0E52: case 0x0E54: case 0x0E57:
    case 0x0E5A: case 0x0E5C: case 0x0E5E: case 0x0E5F: case 0x0E61: case 0x0E63:
    case 0x0E64: case 0x0E65: case 0x0E66: case 0x0E67:
        if (bank == 0x00) {
            if (!off[64]) return func_0dba(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0E7E: case 0x0E7F: case 0x0E81: case 0x0E83: case 0x0E86:
        if (bank == 0x00) {
            if (!off[65]) return func_0e7e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x0E87: case 0x0E8A: case 0x0E8C: case 0x0E8F: case 0x0E91:
        if (bank == 0x00) {
            if (!off[27]) return func_0e87(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_0f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_10(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_11(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_12(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_13(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x13D1: case 0x13D2: case 0x13D3: case 0x13D4: case 0x13D5: case 0x13D8:
    case 0x13D9: case 0x13DB: case 0x13DE: case 0x13DF: case 0x13E0: case 0x13E1:
    case 0x13E2: case 0x13E3: case 0x13E4: case 0x13E7: case 0x13E9: case 0x13EB:
    case 0x13ED: case 0x13EF: case 0x13F1: case 0x13F3: case 0x13F5: case 0x13F7:
    case 0x13F9: case 0x13FB: case 0x13FD: case 0x13FE: case 0x13FF:
        if (bank == 0x00) {
            if (!off[28]) return func_13d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_14(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1400: case 0x1401:
        if (bank == 0x00) {
            if (!off[28]) return func_13d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1402: case 0x1404: case 0x1405: case 0x1407: case 0x1409: case 0x140C:
    case 0x140F: case 0x1410: case 0x1413: case 0x1415: case 0x1416: case 0x1418:
    case 0x141A: case 0x141D: case 0x1420: case 0x1421: case 0x1424: case 0x1426:
    case 0x1427: case 0x1429: case 0x142B: case 0x142E: case 0x1431: case 0x1432:
        if (bank == 0x00) {
            if (!off[47]) return func_1402(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1436: case 0x1437: case 0x143A: case 0x143B: case 0x143E: case 0x143F:
    case 0x1442: case 0x1443: case 0x1446: case 0x1447: case 0x1448: case 0x1449:
    case 0x144A: case 0x144B: case 0x144C: case 0x144D: case 0x144E: case 0x1450:
    case 0x1451: case 0x1452: case 0x1454: case 0x1457: case 0x145A: case 0x145B:
    case 0x145C: case 0x145F: case 0x1460: case 0x1463: case 0x1464: case 0x1467:
    case 0x1468: case 0x146B: case 0x146C:
        if (bank == 0x00) {
            if (!off[35]) return func_1436(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x146D: case 0x146E: case 0x1470: case 0x1473:
        if (bank == 0x00) {
            if (!off[10]) return func_146d(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1474: case 0x1477: case 0x1479: case 0x147C: case 0x1480:
        if (bank == 0x00) {
            if (!off[36]) return func_1474(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1481: case 0x1484: case 0x1486: case 0x1489: case 0x148D:
        if (bank == 0x00) {
            if (!off[37]) return func_1481(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x148E: case 0x1492: case 0x1495:
        if (bank == 0x00) {
            if (!off[38]) return func_148e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1496:
        if (bank == 0x00) {
            if (!off[11]) return func_1496(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1497: case 0x1498: case 0x149C: case 0x149F: case 0x14A0:
        if (bank == 0x00) {
            if (!off[4]) return func_1497(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14A1: case 0x14A2: case 0x14A4: case 0x14A6: case 0x14A7: case 0x14A9:
        if (bank == 0x00) {
            if (!off[5]) return func_14a1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14AA: case 0x14AB: case 0x14AC: case 0x14AD: case 0x14AE: case 0x14AF:
    case 0x14B0: case 0x14B2:
        if (bank == 0x00) {
            if (!off[79]) return func_14aa(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14B3: case 0x14B4: case 0x14B6: case 0x14B7: case 0x14B9: case 0x14BA:
    case 0x14BC: case 0x14BD: case 0x14BF: case 0x14C0: case 0x14C1:
        if (bank == 0x00) {
            if (!off[0]) return func_14b3(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14C2: case 0x14C3: case 0x14C5: case 0x14C6: case 0x14C8: case 0x14C9:
    case 0x14CB: case 0x14CC: case 0x14CE: case 0x14CF: case 0x14D0:
        if (bank == 0x00) {
            if (!off[1]) return func_14c2(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14D1: case 0x14D2: case 0x14D3: case 0x14D5: case 0x14D6: case 0x14D7:
    case 0x14D9: case 0x14DC: case 0x14DD: case 0x14DE: case 0x14DF: case 0x14E0:
    case 0x14E2: case 0x14E5: case 0x14E6:
        if (bank == 0x00) {
            if (!off[2]) return func_14d1(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14E7: case 0x14E9: case 0x14EA: case 0x14EB: case 0x14EC: case 0x14ED:
    case 0x14EE: case 0x14F0: case 0x14F1: case 0x14F3: case 0x14F4: case 0x14F5:
        if (bank == 0x00) {
            if (!off[6]) return func_14e7(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x14F6: case 0x14F7: case 0x14F8: case 0x14F9: case 0x14FC: case 0x14FD:
    case 0x14FE:
        if (bank == 0x00) {
            if (!off[7]) return func_14f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_15(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1500: case 0x1501: case 0x1502: case 0x1504: case 0x1505:
        if (bank == 0x00) {
            if (!off[7]) return func_14f6(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1506: case 0x1508: case 0x150B: case 0x150C: case 0x150D: case 0x150F:
    case 0x1512: case 0x1513: case 0x1514: case 0x1515:
        if (bank == 0x00) {
            if (!off[3]) return func_1506(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1516: case 0x1518: case 0x1519: case 0x151A: case 0x151C: case 0x151D:
        if (bank == 0x00) {
            if (!off[8]) return func_1516(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x151E: case 0x1521: case 0x1523: case 0x1525: case 0x1528: case 0x1529:
    case 0x152B: case 0x152D: case 0x152F: case 0x1531: case 0x1534: case 0x1535:
    case 0x1537: case 0x1538: case 0x153A: case 0x153C: case 0x153E: case 0x153F:
    case 0x1541: case 0x1542: case 0x1544: case 0x1545: case 0x1547:
        if (bank == 0x00) {
            if (!off[67]) return func_151e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x1548: case 0x154A: case 0x154B: case 0x154D: case 0x154F: case 0x1552:
    case 0x1555: case 0x1556: case 0x1558: case 0x155B:
        if (bank == 0x00) {
            if (!off[54]) return func_1548(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_16(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_17(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x17DE: case 0x17E0: case 0x17E1: case 0x17E3: case 0x17E5: case 0x17E8:
    case 0x17EB: case 0x17EC: case 0x17EE: case 0x17F1:
        if (bank == 0x00) {
            if (!off[55]) return func_17de(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_18(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x18E0: case 0x18E2: case 0x18E5: case 0x18E8: case 0x18E9: case 0x18EB:
    case 0x18EE: case 0x18F1:
        if (bank == 0x00) {
            if (!off[45]) return func_18e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_19(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1958: case 0x195A: case 0x195B: case 0x195D: case 0x195F: case 0x1962:
    case 0x1963: case 0x1964: case 0x1965: case 0x1967: case 0x196A:
        if (bank == 0x00) {
            if (!off[44]) return func_1958(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x19E0: case 0x19E1: case 0x19E2: case 0x19E4: case 0x19E7: case 0x19E8:
    case 0x19E9: case 0x19EB: case 0x19EC: case 0x19EE: case 0x19F0: case 0x19F3:
    case 0x19F6: case 0x19F7: case 0x19FA: case 0x19FC: case 0x19FD: case 0x19FF:
        if (bank == 0x00) {
            if (!off[51]) return func_19e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1a(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x1A01: case 0x1A04: case 0x1A07: case 0x1A08: case 0x1A0B: case 0x1A0D:
    case 0x1A0E: case 0x1A10: case 0x1A12: case 0x1A15: case 0x1A18: case 0x1A19:
    case 0x1A1C: case 0x1A1E: case 0x1A1F: case 0x1A21: case 0x1A23: case 0x1A26:
    case 0x1A29: case 0x1A2A: case 0x1A2D: case 0x1A2F: case 0x1A30: case 0x1A32:
    case 0x1A34: case 0x1A37: case 0x1A3A: case 0x1A3B: case 0x1A3E: case 0x1A40:
    case 0x1A41: case 0x1A43: case 0x1A45: case 0x1A48: case 0x1A4B: case 0x1A4C:
    case 0x1A4F: case 0x1A51: case 0x1A52: case 0x1A54: case 0x1A56: case 0x1A59:
    case 0x1A5C: case 0x1A5D: case 0x1A60: case 0x1A62: case 0x1A63: case 0x1A65:
    case 0x1A67: case 0x1A6A: case 0x1A6D: case 0x1A6E: case 0x1A71: case 0x1A73:
    case 0x1A74: case 0x1A76: case 0x1A78: case 0x1A7B: case 0x1A7E: case 0x1A7F:
    case 0x1A82: case 0x1A84: case 0x1A85: case 0x1A87: case 0x1A89: case 0x1A8C:
    case 0x1A8F: case 0x1A90: case 0x1A93: case 0x1A95: case 0x1A96: case 0x1A98:
    case 0x1A9A: case 0x1A9D: case 0x1AA0: case 0x1AA1: case 0x1AA4: case 0x1AA6:
    case 0x1AA7: case 0x1AA9: case 0x1AAB: case 0x1AAE: case 0x1AB1: case 0x1AB2:
    case 0x1AB5: case 0x1AB7: case 0x1AB8: case 0x1ABA: case 0x1ABC: case 0x1ABF:
    case 0x1AC2: case 0x1AC3: case 0x1AC6: case 0x1AC8: case 0x1AC9: case 0x1ACB:
    case 0x1ACD: case 0x1AD0: case 0x1AD3: case 0x1AD4:
        if (bank == 0x00) {
            if (!off[51]) return func_19e0(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1b(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1c(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1d(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_1f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_20(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_21(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_22(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x225E: case 0x2260: case 0x2261: case 0x2263: case 0x2265: case 0x2268:
    case 0x226B: case 0x226C: case 0x226E: case 0x2271:
        if (bank == 0x00) {
            if (!off[56]) return func_225e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_23(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_24(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_25(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_26(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_27(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_28(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_29(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2a(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2b(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2BDE: case 0x2BE0: case 0x2BE3: case 0x2BE4: case 0x2BE7: case 0x2BEA:
    case 0x2BEB:
        if (bank == 0x00) {
            if (!off[81]) return func_2bde(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2BEC: case 0x2BEF: case 0x2BF1: case 0x2BF2: case 0x2BF3: case 0x2BF5:
    case 0x2BF6: case 0x2BF7: case 0x2BF9: case 0x2BFA: case 0x2BFB: case 0x2BFD:
    case 0x2BFE:
        if (bank == 0x00) {
            if (!off[82]) return func_2bec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2c(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2C00: case 0x2C01: case 0x2C02: case 0x2C04: case 0x2C05: case 0x2C06:
    case 0x2C08: case 0x2C09:
        if (bank == 0x00) {
            if (!off[82]) return func_2bec(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x2CDE: case 0x2CE0: case 0x2CE1: case 0x2CE3: case 0x2CE5: case 0x2CE8:
    case 0x2CEB: case 0x2CEC: case 0x2CEF: case 0x2CF1: case 0x2CF2: case 0x2CF4:
    case 0x2CF6: case 0x2CF9: case 0x2CFC: case 0x2CFD:
        if (bank == 0x00) {
            if (!off[48]) return func_2cde(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2d(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2D00: case 0x2D02: case 0x2D03: case 0x2D05: case 0x2D07: case 0x2D0A:
    case 0x2D0D: case 0x2D0E:
        if (bank == 0x00) {
            if (!off[48]) return func_2cde(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_2f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x2F12: case 0x2F14: case 0x2F15: case 0x2F17: case 0x2F19: case 0x2F1C:
    case 0x2F1F: case 0x2F20: case 0x2F23: case 0x2F25: case 0x2F26: case 0x2F28:
    case 0x2F2A: case 0x2F2D: case 0x2F30: case 0x2F31: case 0x2F34: case 0x2F36:
    case 0x2F37: case 0x2F39: case 0x2F3B: case 0x2F3E: case 0x2F41: case 0x2F42:
        if (bank == 0x00) {
            if (!off[49]) return func_2f12(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_30(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_31(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_32(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_33(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3359: case 0x335B: case 0x335C: case 0x335E: case 0x3360: case 0x3363:
    case 0x3364: case 0x3365: case 0x3366: case 0x3367: case 0x3368: case 0x336A:
    case 0x336B: case 0x336C: case 0x336D: case 0x336E: case 0x336F: case 0x3371:
    case 0x3374: case 0x3375:
        if (bank == 0x00) {
            if (!off[43]) return func_3359(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_34(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x34DA: case 0x34DC: case 0x34DD: case 0x34DF: case 0x34E1: case 0x34E4:
    case 0x34E7: case 0x34E8:
        if (bank == 0x00) {
            if (!off[50]) return func_34da(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x34EB: case 0x34ED: case 0x34EE: case 0x34F0: case 0x34F2: case 0x34F5:
    case 0x34F8: case 0x34F9: case 0x34FB: case 0x34FE:
        if (bank == 0x00) {
            if (!off[57]) return func_34eb(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_35(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_36(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_37(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x370A: case 0x370C: case 0x370D: case 0x370F: case 0x3711: case 0x3714:
    case 0x3717: case 0x3718: case 0x371A: case 0x371D:
        if (bank == 0x00) {
            if (!off[58]) return func_370a(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x371E: case 0x3720: case 0x3721: case 0x3723: case 0x3725: case 0x3728:
    case 0x3729: case 0x372A: case 0x372B: case 0x372C: case 0x372E: case 0x3731:
        if (bank == 0x00) {
            if (!off[42]) return func_371e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_38(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x38FD: case 0x38FE:
        if (bank == 0x00) {
            if (!off[63]) return func_38fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_39(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3901: case 0x3904: case 0x3907: case 0x3908: case 0x390B:
        if (bank == 0x00) {
            if (!off[63]) return func_38fd(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3a(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3b(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3c(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3d(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_3f(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0x3F7E: case 0x3F80: case 0x3F81: case 0x3F83: case 0x3F85: case 0x3F88:
    case 0x3F8B: case 0x3F8C: case 0x3F8E: case 0x3F91:
        if (bank == 0x00) {
            if (!off[59]) return func_3f7e(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3F92: case 0x3F93: case 0x3F94: case 0x3F95: case 0x3F98: case 0x3F9A:
    case 0x3F9D: case 0x3F9E: case 0x3FA0: case 0x3FA1: case 0x3FA2: case 0x3FA4:
    case 0x3FA5: case 0x3FA6: case 0x3FA7: case 0x3FAA: case 0x3FAB: case 0x3FAC:
        if (bank == 0x00) {
            if (!off[60]) return func_3f92(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3FAD: case 0x3FB0: case 0x3FB1: case 0x3FB3: case 0x3FB6: case 0x3FB8:
    case 0x3FBB: case 0x3FBC: case 0x3FBE: case 0x3FC1: case 0x3FC4: case 0x3FC5:
    case 0x3FC7: case 0x3FCA: case 0x3FCB: case 0x3FCD: case 0x3FD0: case 0x3FD2:
    case 0x3FD4: case 0x3FD5: case 0x3FD8: case 0x3FD9: case 0x3FDC: case 0x3FDD:
    case 0x3FE0: case 0x3FE1: case 0x3FE4: case 0x3FE5: case 0x3FE8:
        if (bank == 0x00) {
            if (!off[61]) return func_3fad(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    case 0x3FE9: case 0x3FEB: case 0x3FEE: case 0x3FF0: case 0x3FF3: case 0x3FF6:
    case 0x3FF8: case 0x3FFB:
        if (bank == 0x00) {
            if (!off[62]) return func_3fe9(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_40(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_41(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_42(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_43(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_44(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_45(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_46(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_47(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_48(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_49(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4a(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4b(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4c(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4d(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_4f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_50(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_51(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_52(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_53(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_54(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_55(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_56(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_57(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_58(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_59(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5a(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5b(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5c(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5d(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_5f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_60(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_61(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_62(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_63(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_64(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_65(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_66(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_67(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_68(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_69(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6a(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6b(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6c(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6d(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_6f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_70(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_71(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_72(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_73(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_74(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_75(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_76(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_77(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_78(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_79(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7a(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7b(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7c(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7d(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7e(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_7f(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
void dorvex_dispatch_ff(gb_context* ctx, u16 pc, u32 bank) {
    const u8* const off = gbrt_span_flags(ctx);
    switch (pc) {
    case 0xFF80: case 0xFF82: case 0xFF84: case 0xFF86: case 0xFF87: case 0xFF89:
        if (bank == 0x00) {
            if (!off[83]) return func_ff80(ctx);
            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0);
        }
        return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);
    default:
        break;
    }
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);
}
