// The DMA engines and the monochrome OAM corruption: the OAM DMA started by
// FF46, the colour model's VRAM DMA (HDMA, FF51-FF55) in its general-purpose
// and h-blank forms, and the OAM row garbling caused by CPU accesses to
// FE00-FEFF while the picture unit scans OAM.
#pragma once

#include "gb.h"

// ---------------------------------------------------------------------------
// OAM DMA
// ---------------------------------------------------------------------------
// FF46 write (the bus has caught the picture unit up first): records the
// page and arms the 8-cycle start delay. A running transfer continues
// through the delay and is then restarted from byte 0 with the new page.
void gb_oam_dma_start(gb_context* ctx, u8 value);
// Advances the start delay and the transfer by n CPU cycles.
void gb_step_oam_dma(gb_context* ctx, u32 n);
// The byte-copying part: one byte per 4 cycles of the running transfer.
void gb_oam_dma_copy(gb_context* ctx, u32 n);

// ---------------------------------------------------------------------------
// HDMA (CGB native only)
// ---------------------------------------------------------------------------
// FF55 write (after a picture-unit catch-up).
void gb_hdma_start(gb_context* ctx, u8 value);
// The picture unit calls this when a visible line enters h-blank.
void gbrt_hdma_hblank(gb_context* ctx);
// Moves one 16-byte block.
void gb_hdma_copy_block(gb_context* ctx);
// What FF55 reads.
u8 gb_hdma_status(const gb_context* ctx);
// Rewrites FF51-FF55 in io from the transfer state.
void gb_hdma_refresh_registers(gb_context* ctx);

// ---------------------------------------------------------------------------
// OAM corruption (monochrome models only)
// ---------------------------------------------------------------------------
// True while the picture unit scans OAM; *row receives the byte offset
// (8..152) of the row being accessed.
bool gb_oam_bug_row(const gb_context* ctx, u32* row);
// Write form (writes, 16-bit increments and decrements, PUSH) for an access
// to addr; only FE00-FEFF has an effect.
void gb_oam_bug_write(gb_context* ctx, u16 addr);
// Read form (reads, POP, LD A,(HL+/-)) for an access to addr.
void gb_oam_bug_read(gb_context* ctx, u16 addr);
