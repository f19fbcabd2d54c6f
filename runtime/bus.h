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
