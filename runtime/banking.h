// Cartridge banking: the memory bank controllers' register decode, the
// external RAM and MBC3 clock window at A000-BFFF, and ROM bank resolution
// (gb_resolve_rom_bank, declared in gb.h).
#pragma once

#include "gb.h"

enum gb_cart_family {
    GB_CART_NONE, // no controller: fixed mapping
    GB_CART_MBC1,
    GB_CART_MBC2,
    GB_CART_MBC3,
    GB_CART_MBC5,
    GB_CART_GENERIC, // unknown types: one 5-bit bank register
};

gb_cart_family gb_cart_family_of(u8 cart_type);
static inline gb_cart_family gb_cart_family_inline(u8 cart_type) {
    switch (cart_type) {
    case 0x00:
    case 0x08:
    case 0x09: return GB_CART_NONE;
    case 0x01:
    case 0x02:
    case 0x03: return GB_CART_MBC1;
    case 0x05:
    case 0x06: return GB_CART_MBC2;
    case 0x0F:
    case 0x10:
    case 0x11:
    case 0x12:
    case 0x13: return GB_CART_MBC3;
    case 0x19:
    case 0x1A:
    case 0x1B:
    case 0x1C:
    case 0x1D:
    case 0x1E: return GB_CART_MBC5;
    default: return GB_CART_GENERIC;
    }
}

// The bank gb_rom_bank_of maps at addr, below 0x8000.
static inline u32 gb_rom_bank_mapped(const gb_context* ctx, u16 addr) {
    const bool fixed_area = addr < 0x4000;
    const u64 banks = ctx->rom_size / 0x4000;
    if (banks == 0) return 0;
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

// gb_resolve_rom_bank for the bus, inline.
[[gnu::always_inline]] static inline u32 gb_rom_bank_of(const gb_context* ctx, u16 addr) {
    if (!ctx || addr >= 0x8000) return 0;
    // Only an MBC1 (cartridge types 1-3) maps anything but bank 0 at
    // 0000-3FFF; translated code asks about fixed addresses there on every
    // jump, and this much folds into the call site.
    if (addr < 0x4000 && static_cast<u8>(ctx->cart_type - 1) > 2) return 0;
    return gb_rom_bank_mapped(ctx, addr);
}

// A direct view of the two ROM windows (0000-3FFF and 4000-7FFF) as the
// controller maps them, for reads that would otherwise resolve the bank on
// every byte. A window is null when its bytes must come through the patch
// table (a table is attached) or lie partly beyond the image. The view holds
// while the controller state, the image and the patch table it was made from
// are unchanged; gb_rom_view_current tells. A view depends on nothing else,
// so one made for any context serves every context in the same state.
struct gb_rom_view {
    const u8* window[2];
    u32 bank[2]; // the mapped bank numbers (gb_resolve_rom_bank)
    u64 key;
    u16 rom_bank;
    const u8* rom;
    u64 rom_size;
    const gb_data_mod* data_mod;
};

// The controller state the mapping depends on: the eight controller bytes
// from cart_type to rtc_register as one word (the RAM and clock bytes among
// them only cost a needless remake when they change), and the plain bank
// register of unknown controller types.
static_assert(offsetof(gb_context, rtc_register) == offsetof(gb_context, cart_type) + 7,
              "the controller bytes are contiguous");
static inline u64 gb_rom_view_key(const gb_context* ctx) {
    u64 word;
    __builtin_memcpy(&word, &ctx->cart_type, sizeof word);
    return word;
}

// The controller part of gb_rom_view_current, and the image copy (which
// tells one context's view from another's): enough while the context's image
// and patch table are known to be the same (guest code changes neither).
static inline bool gb_rom_view_banks_current(const gb_context* ctx, const gb_rom_view& view) {
    return view.key == gb_rom_view_key(ctx) && view.rom_bank == ctx->rom_bank && view.rom == ctx->rom;
}

static inline bool gb_rom_view_current(const gb_context* ctx, const gb_rom_view& view) {
    return gb_rom_view_banks_current(ctx, view) && view.rom_size == ctx->rom_size && view.data_mod == ctx->data_mod;
}

// Fills the view for the context's current state.
void gb_rom_view_make(const gb_context* ctx, gb_rom_view* view);

// A write to 0000-7FFF: the controller's register decode.
void gb_cart_write_register(gb_context* ctx, u16 addr, u8 value);
// Reads and writes of A000-BFFF: external RAM or a latched clock register.
u8 gb_cart_ram_read(gb_context* ctx, u16 addr);
void gb_cart_ram_write(gb_context* ctx, u16 addr, u8 value);
