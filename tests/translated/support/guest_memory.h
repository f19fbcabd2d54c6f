// Reading and writing a machine's memory in tests, in two ways that are
// named apart:
//
// - bus_read / bus_write: through the bus, as the guest's own instruction
//   would, with the ROM, VRAM, work-RAM and cartridge-RAM banks mapped now
//   and I/O registers with their effects (a write to 0x2000 switches the ROM
//   bank);
// - ram / set_ram: straight into work RAM or high RAM, whatever the bank
//   registers say: 0xC000-0xCFFF, 0xD000-0xDFFF of the WRAM bank given
//   (bank 1, where the game keeps its variables, unless told), and
//   0xFF80-0xFFFE. Any other address throws std::out_of_range.
//
// 16-bit forms read and write low byte first, as the guest stores words.
#pragma once

#include <cstdint>

#include "gb.h"

namespace kit {

u8 bus_read(gb_context* ctx, u16 addr);
u16 bus_read16(gb_context* ctx, u16 addr);
void bus_write(gb_context* ctx, u16 addr, u8 value);
void bus_write16(gb_context* ctx, u16 addr, u16 value);

u8 ram(const gb_context* ctx, u16 addr, int wram_bank = 1);
u16 ram16(const gb_context* ctx, u16 addr, int wram_bank = 1);
void set_ram(gb_context* ctx, u16 addr, u8 value, int wram_bank = 1);
void set_ram16(gb_context* ctx, u16 addr, u16 value, int wram_bank = 1);

// VRAM of bank 0 or 1 at 0x8000-0x9FFF, whichever bank VBK selects.
u8 vram(const gb_context* ctx, int bank, u16 addr);
// The byte an I/O register (0xFF00-0xFF7F) holds, as stored: no read
// effects, no bits the bus would fill in.
u8 io_register(const gb_context* ctx, u16 addr);

// The ROM bank mapped at 0x4000-0x7FFF now.
u32 mapped_rom_bank(const gb_context* ctx);
// Maps ROM bank `bank` the game's way: current_rom_bank, then the bank
// register.
void map_rom_bank(gb_context* ctx, u8 bank);
// Maps WRAM bank `bank` at 0xD000 the game's way: wram_bank_shadow, then
// SVBK.
void map_wram_bank(gb_context* ctx, u8 bank);
// Selects VRAM bank `bank` the game's way: vram_bank_shadow, then VBK.
void select_vram_bank(gb_context* ctx, u8 bank);

}  // namespace kit
