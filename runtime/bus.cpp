// The guest's 64 KiB address space: region decode, the I/O register table,
// the picture unit's VRAM/OAM locks and the OAM DMA bus conflicts.
#include "bus.h"

#include "apu.h"
#include "banking.h"
#include "cartridge.h"
#include "clock.h"
#include "dma.h"
#include "ppu.h"
#include "ppu_quiet.h"
#include "trace.h"

namespace {

// Routes each guest access to the memory or device behind its address. gb_read8 and gb_write8
// enter gb_bus_read and gb_bus_write, which first test for a collision with OAM DMA and then
// compare the address against rising region limits, handing FF00-FF7F to io_read and io_write. The
// clock may leave the picture unit behind, so VRAM and OAM accesses and I/O writes bring it up to
// the current cycle before they test a lock or change state. Writes that can move a coming event
// also zero clock_quiet.
bool in_range(u16 addr, u16 lo, u16 hi) { return addr >= lo && addr <= hi; }

u8 stat_mode_bits(const gb_context* ctx) { return ctx->io[IO_STAT] & 3; }

// Bank 5 at address 0x4123 becomes image offset 0x14000 + 0x123 = 0x14123. The byte is fetched
// through gbrt_rom_byte rather than from the image directly.
u8 read_rom(gb_context* ctx, u16 addr) {
    const u64 bank = gb_rom_bank_of(ctx, addr);
    return gbrt_rom_byte(ctx, bank * 0x4000 + (addr & 0x3FFF));
}

// Returns a reference so that reads and writes share the bank arithmetic: 0x8010 in bank 1 is cell
// 0x2010. No lock is tested here; the caller does that.
u8& vram_cell(gb_context* ctx, u16 addr) { return ctx->vram[(addr - 0x8000) + 0x2000 * (ctx->vram_bank & 1)]; }

// C000-CFFF is always the first 4 KiB, and D000-DFFF follows wram_bank: D010 in bank 3 is cell
// 0x3010. Echo addresses must be lowered by 0x2000 before the call, or the index runs past the
// bank.
u8& wram_cell(gb_context* ctx, u16 addr) {
    if (addr < 0xD000) return ctx->wram[addr - 0xC000];
    return ctx->wram[(addr - 0xD000) + 0x1000 * (ctx->wram_bank & 7)];
}

// The three CGB buses an OAM DMA can occupy.
enum cgb_bus { BUS_EXTERNAL, BUS_VIDEO, BUS_WORK_RAM };

cgb_bus bus_of_address(u16 addr) {
    if (addr >= 0x8000 && addr <= 0x9FFF) return BUS_VIDEO;
    if (addr >= 0xC000) return BUS_WORK_RAM;
    return BUS_EXTERNAL;
}

// Classifies a DMA source by its high byte. Pages from 0xE0 up count as work RAM, which matches
// the way high source addresses are folded down elsewhere.
cgb_bus bus_of_page(u8 page) {
    if (page >= 0x80 && page <= 0x9F) return BUS_VIDEO;
    if (page >= 0xC0) return BUS_WORK_RAM;
    return BUS_EXTERNAL;
}

// What a CPU read gets when it collides with the OAM DMA.
u8 conflict_read_value(gb_context* ctx, u16 addr) {
    if (gb_is_cgb(ctx)) return 0xFF;
    // A transfer that is only starting, or has an index of 0, has no previous byte to show on the
    // bus.
    if (!ctx->oam_dma_active || addr >= 0xFE00 || ctx->oam_dma_index == 0) return 0xFF;
    // The CPU sees the byte just before the transfer's index: source page 0xC1 with index 5 gives
    // 0xC104.
    u32 source = ctx->oam_dma_source * 0x100u + ctx->oam_dma_index - 1u;
    // Sources in the echo area and above are folded onto work RAM, so page 0xFE reads from 0xDE00.
    if (source >= 0xE000) source -= 0x2000;
    return gb_dma_source_read(ctx, static_cast<u16>(source));
}

u8 joypad_lines(const gb_context* ctx, int which) {
    if (ctx->joypad_source) return ctx->joypad_source[which];
    return which == 0 ? g_joypad_dpad : g_joypad_buttons;
}

// Whether the picture unit's registers already read what they would after
// gb_ppu_catch_up: it is left behind inside a line's drawing, where the dots
// it is owed end before the drawing can (so LY, STAT and the palette data
// ports keep their values), and no h-blank DMA stall waits to be charged. A
// register read then needs no catch-up; the owed dots are drawn later in one
// run, with the same registers and memories as now, since every write that
// could change them catches the unit up first.
bool ppu_reads_settled(const gb_context* ctx) {
    const gb_ppu* ppu = ctx->ppu;
    if (!ppu || !(ppu->lcdc & 0x80) || ppu->mode != PPU_MODE_DRAW) return false;
    if (ctx->stall_cycles != 0 && !ctx->stall_guard) return false;
    if (!gb_oam_dma_idle(ctx) || gbrt_force_full_tick == 1) return false;
    // The comparison is strict: once the owed dots reach the quiet limit, a register read must
    // catch the unit up.
    return ctx->cycles - ctx->ppu_synced_cycles < ppu_draw_quiet_dots(ppu, ctx);
}

// Catching up must come before the read, or LY and STAT could be returned as they stood at an
// earlier cycle. Without a picture unit the plain I/O byte stands in.
u8 ppu_register_or_stored(gb_context* ctx, u16 addr) {
    if (!ppu_reads_settled(ctx)) gb_ppu_catch_up(ctx);
    if (ctx->ppu) return ppu_read_register(ctx->ppu, addr);
    return ctx->io[addr - 0xFF00];
}

void ppu_register_write(gb_context* ctx, u16 addr, u8 value) {
    if (ctx->ppu)
        ppu_write_register(ctx->ppu, ctx, addr, value);
    else
        ctx->io[addr - 0xFF00] = value;
}

u8 io_read(gb_context* ctx, u16 addr) {
    u8* io = ctx->io;
    const u8 index = static_cast<u8>(addr - 0xFF00);
    const bool native = gb_is_cgb_native(ctx);
    const bool cgb = gb_is_cgb(ctx);
    switch (index) {
    case IO_P1: {
        const u8 select = io[IO_P1];
        u8 value = select | 0xCF;
        // A select bit of 0 chooses its group. With both chosen the two groups are ANDed, so a
        // line that is low in either one reads low.
        if (!(select & 0x10)) value &= joypad_lines(ctx, 0);
        if (!(select & 0x20)) value &= joypad_lines(ctx, 1);
        return value;
    }
    case IO_DIV: return static_cast<u8>(ctx->divider >> 8);
    // The three bits without an interrupt source read as ones; the write side stores only the low
    // five, so a stored 0x01 reads back as 0xE1.
    case IO_IF: return io[IO_IF] | 0xE0;
    case IO_DMA: return ppu_register_or_stored(ctx, addr);
    case IO_KEY1: return native ? static_cast<u8>(0x7E | (ctx->double_speed ? 0x80 : 0) | (io[IO_KEY1] & 1)) : 0xFF;
    case IO_VBK: return native ? static_cast<u8>((ctx->vram_bank & 1) | 0xFE) : 0xFF;
    case IO_HDMA1:
    case IO_HDMA2:
    case IO_HDMA3:
    case IO_HDMA4: return native ? io[index] : 0xFF;
    case IO_HDMA5: return gb_hdma_status(ctx);
    case IO_RP:
        if (!cgb) return 0xFF;
        return (ctx->config.cgb_compat & 1) ? 0xFF : 0x3E;
    case IO_OPRI:
        if (!native) return 0xFF;
        // The picture unit's copy wins when there is one, since that is the copy io_write updates
        // first.
        return static_cast<u8>((ctx->ppu ? (ctx->ppu->opri & 1) : (io[IO_OPRI] & 1)) | 0xFE);
    case IO_SVBK: return native ? io[IO_SVBK] : 0xFF;
    case IO_UNDOC72:
    case IO_UNDOC73: return cgb ? io[index] : 0xFF;
    case IO_UNDOC74: return native ? io[index] : 0xFF;
    // Only bits 4-6 are stored, so after writing 0x00 this reads 0x8F, and after 0xFF it reads
    // 0xFF.
    case IO_UNDOC75: return cgb ? static_cast<u8>(io[index] | 0x8F) : 0xFF;
    case IO_PCM12:
    case IO_PCM34:
        if (!cgb) return 0xFF;
        if (!ctx->apu) return 0;
        // Sound output is brought up to date first, so the amplitudes belong to the current cycle.
        gbrt_audio_sync(ctx);
        return index == IO_PCM12 ? gb_audio_read_pcm12(ctx->apu) : gb_audio_read_pcm34(ctx->apu);
    default: break;
    }
    if (in_range(addr, 0xFF10, 0xFF3F)) {
        gbrt_audio_sync(ctx);
        return gb_audio_read(ctx, addr);
    }
    if (in_range(addr, 0xFF40, 0xFF4B) || in_range(addr, 0xFF68, 0xFF6B)) return ppu_register_or_stored(ctx, addr);
    return io[index];
}

// Whether a write to the register changes what the clock plans its quiet
// span around (see clock_quiet in gb.h): the serial, timer, interrupt and
// DMA registers, and the picture unit's LCDC, STAT and LYC, which decide its
// events. (Sound registers are synced first, which plans afresh anyway.)
// Scroll, window and palette registers, banks and the joypad select do not:
// they change what the picture unit draws, never when its next event comes.
bool reshapes_clock_plan(u16 addr) {
    switch (static_cast<u8>(addr - 0xFF00)) {
    case IO_SC:
    case IO_DIV:
    case IO_TIMA:
    case IO_TMA:
    case IO_TAC:
    case IO_IF:
    case IO_LCDC:
    case IO_STAT:
    case IO_LYC:
    case IO_DMA:
    case IO_KEY1:
    case IO_HDMA5: return true;
    default: return false;
    }
}

void io_write(gb_context* ctx, u16 addr, u8 value) {
    // Registers such as OPRI, VBK and HDMA5 change what a drawing line that
    // the clock left behind would still draw: bring it up to this cycle.
    gb_ppu_catch_up(ctx);
    // Cleared before the register handlers run, so a quiet span planned around the old register
    // value cannot outlive the write.
    if (reshapes_clock_plan(addr)) ctx->clock_quiet = 0;
    u8* io = ctx->io;
    const u8 index = static_cast<u8>(addr - 0xFF00);
    const bool native = gb_is_cgb_native(ctx);
    const bool cgb = gb_is_cgb(ctx);
    switch (index) {
    case IO_SC: gb_write_sc(ctx, value); return;
    case IO_DIV: gb_write_div(ctx); return;
    case IO_TIMA: gb_write_tima(ctx, value); return;
    case IO_TMA: gb_write_tma(ctx, value); return;
    case IO_TAC: gb_write_tac(ctx, value); return;
    case IO_IF: io[IO_IF] = value & 0x1F; return;
    case IO_DMA:
        // Logged before the start, while the context still describes the state ahead of the new
        // transfer.
        gb_log_dma_start(ctx, value);
        gb_oam_dma_start(ctx, value);
        return;
    case IO_KEY1:
        if (native) io[IO_KEY1] = value & 1;
        return;
    case IO_VBK:
        if (native) {
            ctx->vram_bank = value & 1;
            // Unused bits are stored as ones; the live bank is vram_bank, which is also what
            // io_read reports.
            io[IO_VBK] = value | 0xFE;
        }
        return;
    case IO_HDMA1:
        if (native) {
            io[IO_HDMA1] = value;
            // Each half replaces its own byte of the source and keeps the other: 0xC1 here and
            // then 0x2F to HDMA2 give 0xC120, the low four bits being dropped.
            ctx->hdma_source = static_cast<u16>((value << 8) | (ctx->hdma_source & 0xF0));
        }
        return;
    case IO_HDMA2:
        if (native) {
            io[IO_HDMA2] = value & 0xF0;
            ctx->hdma_source = static_cast<u16>((ctx->hdma_source & 0xFF00) | (value & 0xF0));
        }
        return;
    case IO_HDMA3:
        if (native) {
            io[IO_HDMA3] = value & 0x1F;
            // The destination is forced into VRAM whatever the guest writes: 0xFF here keeps 0x1F
            // and yields 0x9F00 plus the low byte already set, so it stays within 8000-9FF0.
            ctx->hdma_dest = static_cast<u16>(0x8000 | ((value & 0x1F) << 8) | (ctx->hdma_dest & 0xF0));
        }
        return;
    case IO_HDMA4:
        if (native) {
            io[IO_HDMA4] = value & 0xF0;
            ctx->hdma_dest = static_cast<u16>(0x8000 | (ctx->hdma_dest & 0x1F00) | (value & 0xF0));
        }
        return;
    case IO_HDMA5:
        gb_ppu_catch_up(ctx);
        gb_hdma_start(ctx, value);
        return;
    case IO_RP:
        if (native) io[IO_RP] = value | 0x3E;
        return;
    case IO_OPRI:
        if (native && ctx->ppu) {
            ctx->ppu->opri = value & 1;
            io[IO_OPRI] = value | 0xFE;
        }
        return;
    case IO_SVBK:
        if (native) {
            const u8 bank = value & 7;
            // Bank 0 selects bank 1, so D000-DFFF does not alias the fixed area; writing 0 then
            // reads back as 0xF9.
            ctx->wram_bank = bank ? bank : 1;
            io[IO_SVBK] = ctx->wram_bank | 0xF8;
        }
        return;
    case IO_UNDOC72:
    case IO_UNDOC73:
        if (cgb) io[index] = value;
        return;
    case IO_UNDOC74:
        if (native) io[index] = value;
        return;
    case IO_UNDOC75:
        if (cgb) io[index] = value & 0x70;
        return;
    case IO_PCM12:
    case IO_PCM34: return;
    default: break;
    }
    if (in_range(addr, 0xFF10, 0xFF3F)) {
        // Samples due before this cycle must be produced with the old register values, so the sync
        // comes before the write.
        gbrt_audio_sync(ctx);
        gb_audio_write(ctx, addr, value);
        return;
    }
    if (in_range(addr, 0xFF40, 0xFF4B) || in_range(addr, 0xFF68, 0xFF6B)) {
        ppu_register_write(ctx, addr, value);
        return;
    }
    io[index] = value;
}

} // namespace

// With a picture unit, either its internal mode or its visible mode being 3 blocks reads, so the
// lock covers the cycles where the two disagree. Callers must have caught the unit up.
bool gb_vram_read_locked(gb_context* ctx) {
    if (ctx->ppu) return ctx->ppu->mode == 3 || ctx->ppu->visible_mode == 3;
    return stat_mode_bits(ctx) == 3;
}

// Goes by the STAT mode bits alone, so near a mode change a write may be accepted while a read is
// still blocked.
bool gb_vram_write_locked(gb_context* ctx) { return stat_mode_bits(ctx) == 3; }

bool gb_oam_read_locked(gb_context* ctx) {
    if (ctx->ppu) return ctx->ppu->mode == 2 || ctx->ppu->visible_mode == 2 || ctx->ppu->visible_mode == 3;
    // Bit 1 of STAT is set in modes 2 and 3 and clear in 0 and 1, so one test covers both locked
    // modes.
    return (ctx->io[IO_STAT] & 2) != 0;
}

bool gb_oam_locked(gb_context* ctx) {
    // Mode 2 locks writes only while the internal and visible modes agree on it, which is narrower
    // than the read lock.
    if (ctx->ppu) return ctx->ppu->visible_mode == 3 || (ctx->ppu->visible_mode == 2 && ctx->ppu->mode == 2);
    return (ctx->io[IO_STAT] & 2) != 0;
}

bool gb_dma_bus_conflict(gb_context* ctx, u16 addr) {
    // A requested transfer already occupies the bus once its remaining delay is below 5.
    const bool starting = ctx->oam_dma_pending && ctx->oam_dma_delay < 5;
    if (!ctx->oam_dma_active && !starting) return false;
    if (addr == 0xFF00 + IO_DMA || in_range(addr, 0xFF80, 0xFFFE)) return false;
    // A running transfer keeps its own source page even if a new one has been requested; the
    // written page counts only when none is active.
    const u8 page = ctx->oam_dma_active ? ctx->oam_dma_source : ctx->oam_dma_source_written;
    const bool video = in_range(addr, 0x8000, 0x9FFF);
    if (gb_is_cgb(ctx)) {
        if (addr >= 0xFE00) return false;
        // Only the bus in use collides: with source page 0xC0, reading 0x0150 goes through but
        // reading 0xC000 does not.
        return bus_of_address(addr) == bus_of_page(page);
    }
    if (addr >= 0xFF00) return false;
    if (addr >= 0xFE00) return true;
    // Outside CGB mode there are two buses, VRAM and everything else. With source page 0xC0, ROM
    // at 0x0150 collides too, while 0x8000 stays reachable.
    if (page >= 0x80 && page <= 0x9F) return video;
    return !video;
}

// Ignores the VRAM lock, and so can be used while the picture unit is drawing. Missing or disabled
// memory reads 0xFF, and the echo area recurses once onto work RAM.
u8 gb_dma_source_read(gb_context* ctx, u16 addr) {
    if (addr < 0x8000) return read_rom(ctx, addr);
    if (addr < 0xA000) return ctx->vram ? vram_cell(ctx, addr) : 0xFF;
    if (addr < 0xC000) {
        if (!ctx->ram_enabled || !ctx->ext_ram || ctx->ext_ram_size == 0) return 0xFF;
        return ctx->ext_ram[(static_cast<u64>(ctx->ram_bank) * 0x2000 + (addr - 0xA000u)) % ctx->ext_ram_size];
    }
    if (addr < 0xE000) return wram_cell(ctx, addr);
    if (addr < 0xFE00) return gb_dma_source_read(ctx, static_cast<u16>(addr - 0x2000));
    return 0xFF;
}

// No OAM DMA running or starting: no access can collide with it.
static inline bool dma_idle(const gb_context* ctx) { return gb_oam_dma_idle(ctx); }

u8 gb_bus_read(gb_context* ctx, u16 addr, bool oam_model) {
    // Tested ahead of the region decode, since a collision replaces the result and skips the
    // target's side effects.
    if (!dma_idle(ctx) && gb_dma_bus_conflict(ctx, addr)) return conflict_read_value(ctx, addr);
    if (addr < 0x8000) return read_rom(ctx, addr);
    if (addr < 0xA000) {
        // The lock depends on the picture unit's mode at this very cycle, so it must catch up
        // before the test.
        gb_ppu_catch_up(ctx);
        return gb_vram_read_locked(ctx) ? 0xFF : vram_cell(ctx, addr);
    }
    if (addr < 0xC000) return gb_cart_ram_read(ctx, addr);
    if (addr < 0xE000) return wram_cell(ctx, addr);
    if (addr < 0xFE00) return gb_bus_read(ctx, static_cast<u16>(addr - 0x2000), oam_model);
    if (addr < 0xFF00) {
        gb_ppu_catch_up(ctx);
        // Runs before the lock and range tests, so it also sees accesses to FEA0-FEFF and those
        // that end up reading 0xFF.
        if (oam_model) gb_oam_bug_read(ctx, addr);
        if (addr >= 0xFEA0 || gb_oam_read_locked(ctx)) return 0xFF;
        return ctx->oam[addr - 0xFE00];
    }
    if (addr < 0xFF80) return io_read(ctx, addr);
    if (addr < 0xFFFF) return ctx->hram[addr - 0xFF80];
    return ctx->io[GB_IO_IE];
}

void gb_bus_write(gb_context* ctx, u16 addr, u8 value, bool oam_model) {
    // A colliding write is dropped before any logging or register decode.
    if (!dma_idle(ctx) && gb_dma_bus_conflict(ctx, addr)) return;
    if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, addr, value);
    if (addr < 0x8000) {
        gb_cart_write_register(ctx, addr, value);
    } else if (addr < 0xA000) {
        gb_ppu_catch_up(ctx);
        const bool accepted = !gb_vram_write_locked(ctx);
        if (ctx->ppu_trace_file) gb_log_vram_write(ctx, addr, value, accepted, accepted ? "cpu" : "mode-blocked");
        if (accepted) vram_cell(ctx, addr) = value;
    } else if (addr < 0xC000) {
        gb_cart_ram_write(ctx, addr, value);
    } else if (addr < 0xE000) {
        wram_cell(ctx, addr) = value;
    } else if (addr < 0xFE00) {
        // The echo write re-enters with the mirrored address: 0xE123 lands in 0xC123.
        gb_bus_write(ctx, static_cast<u16>(addr - 0x2000), value, oam_model);
    } else if (addr < 0xFF00) {
        gb_ppu_catch_up(ctx);
        if (oam_model) gb_oam_bug_write(ctx, addr);
        if (addr >= 0xFEA0) return;
        const bool accepted = !gb_oam_locked(ctx);
        if (ctx->ppu_trace_file) gb_log_oam_write(ctx, addr, value, accepted, accepted ? "cpu" : "mode-blocked");
        if (accepted) ctx->oam[addr - 0xFE00] = value;
    } else if (addr < 0xFF80) {
        io_write(ctx, addr, value);
    } else if (addr < 0xFFFF) {
        ctx->hram[addr - 0xFF80] = value;
    } else {
        ctx->io[GB_IO_IE] = value;
        // The interrupt enable register lies outside io_write, so the clock's plan has to be
        // dropped here.
        ctx->clock_quiet = 0;
    }
}

u8 gb_read8(gb_context* ctx, u16 addr) { return gb_bus_read(ctx, addr, true); }

void gb_write8(gb_context* ctx, u16 addr, u8 value) { gb_bus_write(ctx, addr, value, true); }

// Two ordered byte reads, low byte first, each with its own conflict and lock checks. The second
// address wraps, so a read at 0xFFFF takes its high byte from 0x0000.
u16 gb_read16(gb_context* ctx, u16 addr) {
    const u8 lo = gb_read8(ctx, addr);
    const u8 hi = gb_read8(ctx, static_cast<u16>(addr + 1));
    return static_cast<u16>(lo | (hi << 8));
}

// The low byte goes first: 0x1234 at 0xC000 stores 0x34 there and then 0x12 at 0xC001. The order
// matters when the target is a register, as the first write can change what the second one meets.
void gb_write16(gb_context* ctx, u16 addr, u16 value) {
    gb_write8(ctx, addr, static_cast<u8>(value & 0xFF));
    gb_write8(ctx, static_cast<u16>(addr + 1), static_cast<u8>(value >> 8));
}
