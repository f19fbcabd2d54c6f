// Cartridge banking: the memory bank controllers' register decode, the
// external RAM and MBC3 clock window at A000-BFFF, and ROM bank resolution
// (gb_resolve_rom_bank, declared in gb.h).
#pragma once

#include "gb.h"

enum gb_cart_family {
    GB_CART_NONE,    // no controller: fixed mapping
    GB_CART_MBC1,
    GB_CART_MBC2,
    GB_CART_MBC3,
    GB_CART_MBC5,
    GB_CART_GENERIC, // unknown types: one 5-bit bank register
};

gb_cart_family gb_cart_family_of(u8 cart_type);
static inline gb_cart_family gb_cart_family_inline(u8 cart_type) {
    switch (cart_type) {
    case 0x00: case 0x08: case 0x09: return GB_CART_NONE;
    case 0x01: case 0x02: case 0x03: return GB_CART_MBC1;
    case 0x05: case 0x06: return GB_CART_MBC2;
    case 0x0F: case 0x10: case 0x11: case 0x12: case 0x13: return GB_CART_MBC3;
    case 0x19: case 0x1A: case 0x1B: case 0x1C: case 0x1D: case 0x1E: return GB_CART_MBC5;
    default: return GB_CART_GENERIC;
    }
}

// gb_resolve_rom_bank for the bus, inline.
static inline u32 gb_rom_bank_of(const gb_context* ctx, u16 addr) {
    if (!ctx || addr >= 0x8000) return 0;
    const u64 banks = ctx->rom_size / 0x4000;
    if (banks == 0) return 0;
    const bool fixed_area = addr < 0x4000;
    u64 bank = 0;
    switch (gb_cart_family_inline(ctx->cart_type)) {
    case GB_CART_MBC1: {
        const unsigned shift = ctx->mbc1_multicart ? 4 : 5;
        const u64 upper = static_cast<u64>(ctx->bank_high & 3) << shift;
        if (fixed_area) {
            bank = ctx->mbc1_mode ? upper : 0;
        } else {
            u64 low = ctx->bank_low & (ctx->mbc1_multicart ? 0x0F : 0x1F);
            if ((ctx->bank_low & 0x1F) == 0) low = 1;
            bank = low | upper;
        }
        break;
    }
    case GB_CART_MBC2:
        if (!fixed_area) {
            bank = ctx->bank_low & 0x0F;
            if (bank == 0) bank = 1;
        }
        break;
    case GB_CART_MBC3:
        if (!fixed_area) {
            bank = ctx->bank_low & 0x7F;
            if (bank == 0) bank = 1;
        }
        break;
    case GB_CART_MBC5:
        if (!fixed_area) bank = ctx->bank_low | (static_cast<u64>(ctx->bank_high & 1) << 8);
        break;
    case GB_CART_NONE:
        if (!fixed_area) bank = banks == 1 ? 0 : 1;
        break;
    case GB_CART_GENERIC:
        if (!fixed_area) bank = ctx->rom_bank;
        break;
    }
    // Bank counts are nearly always powers of two: mask instead of dividing.
    if ((banks & (banks - 1)) == 0) return static_cast<u32>(bank & (banks - 1));
    return static_cast<u32>(bank % banks);
}


// A write to 0000-7FFF: the controller's register decode.
void gb_cart_write_register(gb_context* ctx, u16 addr, u8 value);
// Reads and writes of A000-BFFF: external RAM or a latched clock register.
u8 gb_cart_ram_read(gb_context* ctx, u16 addr);
void gb_cart_ram_write(gb_context* ctx, u16 addr, u8 value);
