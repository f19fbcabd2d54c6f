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

// A write to 0000-7FFF: the controller's register decode.
void gb_cart_write_register(gb_context* ctx, u16 addr, u8 value);
// Reads and writes of A000-BFFF: external RAM or a latched clock register.
u8 gb_cart_ram_read(gb_context* ctx, u16 addr);
void gb_cart_ram_write(gb_context* ctx, u16 addr, u8 value);
