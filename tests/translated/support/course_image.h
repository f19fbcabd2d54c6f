// The synthetic cartridge of game mode 3's course tests: the home-bank image
// with the course's stand-ins (fixtures/course_stand_ins.sm83, each noting
// its id in a call log; the mode-3 routines of bank 2's tail and the
// course's gauge, digits, objects, drift and sprites, which have tests of their own, are
// left out for them, so that the order of the course's calls shows), the rows of course_row_table for difficulty levels
// 0-2 and for the wrapped level 0x50, and the row-block tables of the
// course's picture. Kind k's upper block (60 bytes) lies in the fixed page,
// kind 7's in the 0xD000 page; kind k's lower block (120 bytes) by k AND 3.
#pragma once

#include <cstdint>
#include <vector>

#include "support/course_data.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"

namespace course {

const uint16_t kCallCount = 0xDACF, kCallLog = 0xDAD0;

inline uint16_t upper_source(int kind) { return kind == 7 ? 0xD100 : static_cast<uint16_t>(0xC4B1 + 60 * kind); }
inline uint16_t lower_source(int kind) { return static_cast<uint16_t>(0xC700 + 120 * (kind & 3)); }
constexpr uint16_t kAttributeOffset = 0x0DAF;

// course_row_table rows: time units, goal low, goal high.
struct Settings {
    uint8_t level;
    uint16_t row_at;  // where the level's row lies in bank 2
    uint8_t time_units;
    uint16_t goal;
};
const Settings kSettings[] = {
    {0, 0x6F28, 0x30, 0x0040},
    {1, 0x6F2B, 0x25, 0x0123},
    {2, 0x6F2E, 0x1A, 0x0205},
    {0x50, 0x7018, 0x11, 0x3344},  // 3 x 0x50 = 0xF0, 0x28 + 0xF0 carries into 0x6F
};

inline std::vector<uint8_t> words(const std::vector<uint16_t>& w) {
    std::vector<uint8_t> b;
    for (uint16_t x : w) b.insert(b.end(), {static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(x >> 8)});
    return b;
}

// The course image's builder, for tests that patch more into it.
inline kit::ImageBuilder image_builder() {
    std::vector<uint16_t> upper, lower;
    for (int k = 0; k < 8; k++) upper.push_back(upper_source(k));
    for (int k = 0; k < 4; k++) lower.push_back(lower_source(k));
    kit::ImageBuilder b = home_bank::builder();
    b.without_listing("course_builder.sm83")
        .without_listing("mode3_layers_timer.sm83")
        .without_listing("course_drift.sm83")
        .without_listing("course_objects.sm83")
        .without_listing("course_placement.sm83")
        .without_listing("course_sprites.sm83")
        .without_listing("course_steering.sm83")
        .without_listing("course_gauge.sm83")
        .without_listing("course_digits.sm83")
        .stand_ins({kit::fixture("course_stand_ins.sm83")})
        .patch_at(2, kit::guest_addr("course_upper_rows_table"), words(upper), "the upper row blocks of kinds 0-7")
        .patch_at(2, kit::guest_addr("course_lower_rows_table"), words(lower), "the lower row blocks of kinds 0-3");
    for (const Settings& s : kSettings)
        b.patch_at(2, s.row_at, {s.time_units, static_cast<uint8_t>(s.goal & 0xFF), static_cast<uint8_t>(s.goal >> 8)},
                   "a course_row_table row");
    return b;
}

inline const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = image_builder().build();
    return img;
}

using course_data::buffer_byte;

// Fills the row buffers: the fixed page from 0xC4B1, and every bank's 0xD000
// page (bank 1 below the game's variables only).
inline void fill_buffers(gb_context* c) {
    for (uint16_t a = 0xC4B1; a < 0xC900; a++) c->wram[a - 0xC000] = buffer_byte(a, 0);
    for (int bank = 1; bank < 8; bank++)
        for (uint16_t a = 0xD000; a < (bank == 1 ? 0xDA00 : 0xE000); a++)
            c->wram[bank * 0x1000 + (a - 0xD000)] = buffer_byte(a, bank);
}

// The ids the stand-ins logged, in order.
inline std::vector<int> call_log(const gb_context* t) {
    std::vector<int> log;
    for (int k = 0; k < kit::ram(t, kCallCount) && k < 32; k++) log.push_back(kit::ram(t, static_cast<uint16_t>(kCallLog + k)));
    return log;
}

// A machine as game mode 3 runs it: bank 2 mapped, WRAM bank 1, VRAM bank
// 0, the LCD on, the vertical blank enabled with the sprite DMA routine in
// high RAM (waits for the vertical blank end), the STAT vector a RETI.
inline void mode3_machine(gb_context* c) {
    static const uint8_t kDma[10] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
    for (int k = 0; k < 10; k++) c->hram[k] = kDma[k];
    kit::set_ram(c, kit::guest_addr("stat_jump_vector"), 0xD9);
    kit::set_ram(c, kit::guest_addr("game_mode"), 3);
    kit::set_ram(c, kit::guest_addr("health_max"), 3);  // as the boot sets it: the hearts the status bar draws
    kit::map_rom_bank(c, 2);
    kit::map_wram_bank(c, 1);
    kit::select_vram_bank(c, 0);
    kit::set_ram(c, kit::guest_addr("lcdc_shadow"), 0x93);
    kit::bus_write(c, 0xFF40, 0x93);
    kit::set_ram(c, kit::guest_addr("lcd_enabled_flag"), 1);
    kit::bus_write(c, 0xFFFF, 0x01);
    c->io[0x0F] = 0;
    c->ime = 1;
}

// Runs the machine (LCD on) to the start of the given mode of line `line`
// (of its first mode for a line of the vertical blank).
inline void wait_for(gb_context* ctx, uint8_t line, uint8_t mode) {
    auto stat_mode = [ctx] { return kit::bus_read(ctx, 0xFF41) & 3; };
    const uint8_t first_mode = line >= 144 ? 1 : 2;
    for (int k = 0; k < 200000 && !(kit::bus_read(ctx, 0xFF44) == line && stat_mode() == first_mode); k++) gb_tick(ctx, 4);
    for (int k = 0; k < 2000 && stat_mode() != mode; k++) gb_tick(ctx, 4);
}

// Counts the bytes of map rows 7-15 (both VRAM banks) that do not hold the
// blocks of `kind` (upper tiles read in WRAM bank `upper_bank` where they
// lie in the 0xD000 page); columns 20-31 must keep `fill`.
inline int wrong_course_rows(const gb_context* t, int kind, int upper_bank, uint8_t fill) {
    const uint16_t up = upper_source(kind & 7), low = lower_source(kind);
    int wrong = 0;
    for (int row = 0; row < 9; row++)
        for (int col = 0; col < 32; col++) {
            const uint16_t at = static_cast<uint16_t>(0x98E0 + 32 * row + col);
            const uint16_t src = row < 3 ? static_cast<uint16_t>(up + 20 * row + col) : static_cast<uint16_t>(low + 20 * (row - 3) + col);
            const int tile_bank = row < 3 && up >= 0xD000 ? upper_bank : 0;
            const uint8_t tile = col < 20 ? buffer_byte(src, tile_bank) : fill;
            const uint8_t attr = col < 20 ? buffer_byte(static_cast<uint16_t>(src + kAttributeOffset), 2) : fill;
            wrong += kit::vram(t, 0, at) != tile;
            wrong += kit::vram(t, 1, at) != attr;
        }
    return wrong;
}

}  // namespace course
