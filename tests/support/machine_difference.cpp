// Field-by-field comparison of two machines (see machine_difference.h).
#include "support/machine_difference.h"

#include <cstring>

#include "apu.h"
#include "ppu.h"

// Checks one part after another and stops at the first mismatch, so the answer names the earliest
// difference in this order and says nothing about later parts.
std::string machine_difference(const gb_context* a, const gb_context* b) {
    // Registers and flags are compared as one block of 24 bytes, so this depends on the fields at
    // the start of gb_context; moving or adding one there changes what is covered.
    if (std::memcmp(a, b, 24) != 0) return "CPU registers and flags";
    if (a->ime != b->ime || a->halted != b->halted || a->double_speed != b->double_speed ||
        a->speed_carry != b->speed_carry)
        return "CPU state";
    if (a->cycles != b->cycles || a->total_cycles != b->total_cycles || a->frame_cycles != b->frame_cycles)
        return "cycles " + std::to_string(a->cycles) + " vs " + std::to_string(b->cycles);
    if (a->divider != b->divider || a->tima_reload != b->tima_reload) return "timer";
    if (a->ppu_synced_cycles != b->ppu_synced_cycles) return "picture-unit sync point";
    // The start values count only while cycles are pending; with none pending they may differ.
    // Testing a alone is enough, as the pending counts were just found equal.
    if (a->audio_pending_cycles != b->audio_pending_cycles || a->audio_cycles_to_sample != b->audio_cycles_to_sample ||
        (a->audio_pending_cycles != 0 && (a->audio_divider_start != b->audio_divider_start ||
                                          a->audio_carry_start != b->audio_carry_start ||
                                          a->audio_speed_start != b->audio_speed_start)))
        return "sound accounting";
    if (a->lcd_off_cycles != b->lcd_off_cycles || a->frame_lcd_off_cycles != b->frame_lcd_off_cycles)
        return "LCD-off statistics";
    if (std::memcmp(a->io, b->io, GB_IO_SIZE) != 0) return "I/O registers";
    if (std::memcmp(a->hram, b->hram, GB_HRAM_SIZE) != 0) return "high RAM";
    if (std::memcmp(a->wram, b->wram, GB_WRAM_SIZE) != 0) return "work RAM";
    if (std::memcmp(a->vram, b->vram, GB_VRAM_SIZE) != 0) return "video RAM";
    if (std::memcmp(a->oam, b->oam, GB_OAM_SIZE) != 0) return "OAM";
    // A record present on one side only is a difference, two absent ones are equal, and memcmp
    // runs only when both exist.
    if ((a->ppu == nullptr) != (b->ppu == nullptr) || (a->ppu && std::memcmp(a->ppu, b->ppu, sizeof(gb_ppu)) != 0))
        return "picture unit";
    if ((a->apu == nullptr) != (b->apu == nullptr) || (a->apu && std::memcmp(a->apu, b->apu, sizeof(gb_apu)) != 0))
        return "sound unit";
    return "";
}
