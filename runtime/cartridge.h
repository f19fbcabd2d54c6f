// Cartridge image installation: the owned image copy, header decoding,
// external RAM sizing, MBC1 multicart detection and the ROM patch lookup
// through which every ROM byte of the bus is read.
#pragma once

#include "gb.h"

// One run of replacement bytes over the image, [start, start + length).
struct gb_data_mod_entry {
    u64 start;
    u64 length;
    u8* bytes;
};

// ROM patch table owned by a context; entries are sorted by start offset.
struct gb_data_mod {
    u64 count;
    gb_data_mod_entry* entries;
};

// Header offsets used by the loader.
enum {
    GB_HEADER_LOGO = 0x0104,
    GB_HEADER_LOGO_SIZE = 48,
    GB_HEADER_CART_TYPE = 0x0147,
    GB_HEADER_RAM_SIZE = 0x0149,
    GB_HEADER_MIN_IMAGE = 330,          // shorter images are copied but not decoded
    GB_MULTICART_LOGO_OFFSET = 0x40104, // the logo copy in bank 0x10
};

// The 48-byte bitmap every valid cartridge header holds at 0x0104-0x0133.
extern const u8 gb_header_logo[GB_HEADER_LOGO_SIZE];

// Battery-backed cartridge types (RAM and, for clock types, the clock persist).
bool gb_cart_has_battery(u8 cart_type);
// MBC3 types whose clock counts and persists.
bool gb_cart_has_clock(u8 cart_type);
// External RAM size for a cartridge type and header byte 0x149 (0 = none).
u64 gb_cart_ext_ram_size(u8 cart_type, u8 ram_size_code);
// MBC1 multicart wiring test on a whole image.
bool gb_cart_detect_mbc1_multicart(const u8* image, size_t length, u8 cart_type);

// Frees the attached ROM patch table, if any, and detaches it.
void gbrt_data_mod_unload(gb_context* ctx);
// Frees a table: every entry's bytes, then the array, then the table.
void gbrt_data_mod_free(gb_data_mod* table);
// One image byte, patched unless bypass; 0xFF beyond the image.
u8 gbrt_data_mod_read_rom(gb_context* ctx, u64 offset, bool bypass);

// gbrt_data_mod_read_rom(ctx, offset, false) for the bus: the image byte
// straight away when no patch table is attached.
static inline u8 gbrt_rom_byte(gb_context* ctx, u64 offset) {
    if (ctx->data_mod == nullptr && ctx->rom != nullptr) return offset < ctx->rom_size ? ctx->rom[offset] : 0xFF;
    return gbrt_data_mod_read_rom(ctx, offset, false);
}
