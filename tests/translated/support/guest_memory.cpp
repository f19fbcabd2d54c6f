/*
 * One template, cell, turns a work-RAM or high-RAM address into a reference to the context's own
 * byte; ram, set_ram and their 16-bit forms all go through it, so its range checks cover them. The
 * bank-mapping functions combine a direct store to the game's shadow byte with a bus write to the
 * register, so that later guest code finds both changed.
 */
#include "guest_memory.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "banking.h"
#include "guest_names.h"

namespace kit {
namespace {

std::string hex(const char* what, int value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s 0x%04X", what, value);
    return buf;
}

// The byte of work RAM or high RAM at addr.
template <typename Context>
auto& cell(Context* ctx, u16 addr, int wram_bank) {
    if (addr >= 0xFF80 && addr <= 0xFFFE) return ctx->hram[addr - 0xFF80];
    // Below 0xD000 wram_bank is ignored, even when it is out of range.
    if (addr >= 0xC000 && addr < 0xD000) return ctx->wram[addr - 0xC000];
    if (addr >= 0xD000 && addr < 0xE000) {
        if (wram_bank < 1 || wram_bank > 7) throw std::out_of_range(hex("no work-RAM bank", wram_bank));
        // For example, 0xD123 in bank 3 is wram[0x3000 + 0x123].
        return ctx->wram[0x1000 * wram_bank + (addr - 0xD000)];
    }
    throw std::out_of_range(hex("neither work RAM nor high RAM:", addr));
}

}  // namespace

u8 bus_read(gb_context* ctx, u16 addr) { return gb_read8(ctx, addr); }
u16 bus_read16(gb_context* ctx, u16 addr) {
    return static_cast<u16>(gb_read8(ctx, addr) | gb_read8(ctx, static_cast<u16>(addr + 1)) << 8);
}
void bus_write(gb_context* ctx, u16 addr, u8 value) { gb_write8(ctx, addr, value); }
void bus_write16(gb_context* ctx, u16 addr, u16 value) {
    gb_write8(ctx, addr, static_cast<u8>(value & 0xFF));
    gb_write8(ctx, static_cast<u16>(addr + 1), static_cast<u8>(value >> 8));
}

u8 ram(const gb_context* ctx, u16 addr, int wram_bank) { return cell(ctx, addr, wram_bank); }
u16 ram16(const gb_context* ctx, u16 addr, int wram_bank) {
    return static_cast<u16>(ram(ctx, addr, wram_bank) | ram(ctx, static_cast<u16>(addr + 1), wram_bank) << 8);
}
void set_ram(gb_context* ctx, u16 addr, u8 value, int wram_bank) { cell(ctx, addr, wram_bank) = value; }
void set_ram16(gb_context* ctx, u16 addr, u16 value, int wram_bank) {
    // Each byte is checked on its own: at 0xDFFF the low byte is stored before the high byte's
    // address, 0xE000, throws.
    set_ram(ctx, addr, static_cast<u8>(value & 0xFF), wram_bank);
    set_ram(ctx, static_cast<u16>(addr + 1), static_cast<u8>(value >> 8), wram_bank);
}

u8 vram(const gb_context* ctx, int bank, u16 addr) {
    if (bank < 0 || bank > 1) throw std::out_of_range(hex("no VRAM bank", bank));
    if (addr < 0x8000 || addr >= 0xA000) throw std::out_of_range(hex("not VRAM:", addr));
    return ctx->vram[0x2000 * bank + (addr - 0x8000)];
}

u8 io_register(const gb_context* ctx, u16 addr) {
    if (addr < 0xFF00 || addr >= 0xFF80) throw std::out_of_range(hex("not an I/O register:", addr));
    return ctx->io[addr - 0xFF00];
}

u32 mapped_rom_bank(const gb_context* ctx) { return gb_rom_bank_of(ctx, 0x4000); }

void map_rom_bank(gb_context* ctx, u8 bank) {
    set_ram(ctx, guest_addr("current_rom_bank"), bank);
    // On an MBC5 this register holds the low eight bits of the bank number; the ninth, set at
    // 0x3000, stays as it was.
    gb_write8(ctx, 0x2000, bank);
}

void map_wram_bank(gb_context* ctx, u8 bank) {
    // The shadow goes to WRAM bank 1 by default, whichever bank is mapped at the time.
    set_ram(ctx, guest_addr("wram_bank_shadow"), bank);
    gb_write8(ctx, 0xFF70, bank);
}

void select_vram_bank(gb_context* ctx, u8 bank) {
    set_ram(ctx, guest_addr("vram_bank_shadow"), bank);
    gb_write8(ctx, 0xFF4F, bank);
}

}  // namespace kit
