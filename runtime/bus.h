// The guest address space as the CPU sees it. The exported accessors
// (gb_read8, gb_write8, gb_read16, gb_write16, gb_bus_read, gb_bus_write) are
// declared in gb.h; these are the bus services used inside the runtime.
#pragma once

#include "gb.h"

// Plain read for the DMA engines: no access rules, no side effects.
u8 gb_dma_source_read(gb_context* ctx, u16 addr);
// True when a CPU access to addr collides with a running or starting OAM DMA.
bool gb_dma_bus_conflict(gb_context* ctx, u16 addr);
// The OAM write lock imposed by the picture unit.
bool gb_oam_locked(gb_context* ctx);
// The VRAM read lock and write lock, and the OAM read lock.
bool gb_vram_read_locked(gb_context* ctx);
bool gb_vram_write_locked(gb_context* ctx);
bool gb_oam_read_locked(gb_context* ctx);

// The cell of work RAM (C000-DFFF, and its echo up to FDFF) or high RAM
// (FF80-FFFE) that a CPU access to addr reaches; null for every other address.
// While no OAM DMA runs or is starting (gb_plain_ram_cell) nothing can
// collide with such an access, and a read has no other effect.
[[gnu::always_inline]] inline const u8* gb_ram_cell(const gb_context* ctx, u16 addr) {
    if (addr >= 0xC000 && addr < 0xFE00) {
        if (addr >= 0xE000) addr = static_cast<u16>(addr - 0x2000);
        if (addr < 0xD000) return ctx->wram + (addr - 0xC000);
        return ctx->wram + (addr - 0xD000) + 0x1000 * (ctx->wram_bank & 7);
    }
    if (addr >= 0xFF80 && addr < 0xFFFF) return ctx->hram + (addr - 0xFF80);
    return nullptr;
}
[[gnu::always_inline]] inline const u8* gb_plain_ram_cell(const gb_context* ctx, u16 addr) {
    if (!gb_oam_dma_idle(ctx)) return nullptr;
    return gb_ram_cell(ctx, addr);
}
