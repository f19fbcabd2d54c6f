// The synthetic cartridge of the sound driver's tests: the home bank's and
// bank 0x0F's listings and the driver's ROM tables made by the tests, with
// values no real table needs to have.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gb.h"
#include <gtest/gtest.h>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/image_builder.h"
#include "support/routine_cases.h"
#include "support/sound_driver_data.h"
#include "support/sound_writes.h"

namespace sound_driver {

constexpr u8 kSoundBank = 0x0F;
constexpr u8 kPulse1 = 0xDC, kPulse2 = 0xDD, kWave = 0xDE, kNumbered = 0xDF;
constexpr u8 kPages[4] = {kPulse1, kPulse2, kWave, kNumbered};

// wave_level_table: entries 0-3 are the image's own (made distinct here),
// then 25 %, 50 % and 100 % four times each.
inline std::vector<u8> wave_levels() {
    return {0x91, 0x92, 0x93, 0x94, 0x60, 0x60, 0x60, 0x60, 0x40, 0x40, 0x40, 0x40, 0x20, 0x20, 0x20, 0x20};
}

// note_frequency_table: entry n is 0x0200 + 0x13 n, 80 entries.
inline u16 note_frequency(u8 n) { return static_cast<u16>(0x0200 + 0x13 * n); }
inline std::vector<u8> note_frequencies() {
    std::vector<u8> t;
    for (u8 n = 0; n < 0x50; n++) {
        t.push_back(static_cast<u8>(note_frequency(n) & 0xFF));
        t.push_back(static_cast<u8>(note_frequency(n) >> 8));
    }
    return t;
}

// channel_command_table: the routines of the sequence commands 0x60-0x84.
using sound_data::command_routines;

// note_offset_list_table: list k at 0x6000 + 0x111 k (28 lists).
inline std::vector<u8> note_offset_lists() {
    std::vector<u8> t;
    for (u16 k = 0; k < 28; k++) {
        const u16 list = static_cast<u16>(0x6000 + 0x111 * k);
        t.push_back(static_cast<u8>(list & 0xFF));
        t.push_back(static_cast<u8>(list >> 8));
    }
    return t;
}

inline kit::ImageBuilder builder() {
    kit::ImageBuilder b;
    b.listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank0f"})
        .patch("wave_level_table", wave_levels())
        .patch("note_frequency_table", note_frequencies())
        .patch("channel_command_table", command_routines())
        .patch("note_offset_list_table", note_offset_lists());
    return b;
}

inline const kit::BuiltImage& image() {
    static const kit::BuiltImage img = builder().build();
    return img;
}

// A field of the record in page `page`.
inline u16 field(u8 page, u8 offset) { return static_cast<u16>(page << 8 | offset); }
inline u8 chan(const char* name) { return static_cast<u8>(kit::guest_addr(name)); }

// The state every driver call starts from: ROM bank 0x0F mapped the game's
// way, WRAM bank 1, interrupts off, the four records and the driver
// variables zero.
inline void driver_state(gb_context* ctx) {
    kit::map_rom_bank(ctx, kSoundBank);
    kit::map_wram_bank(ctx, 1);
    ctx->ime = 0;
    for (u8 page : kPages)
        for (u8 k = 0; k < 0x42; k++) kit::set_ram(ctx, field(page, k), 0);
    for (u16 a = 0xDC42; a <= 0xDC65; a++) kit::set_ram(ctx, a, 0);
}

// The writes both silencing routines make: NRx2 = 0, then NRx4 =
// 0x80 on the four channels, NR30 = 0, the wave pattern into wave RAM (at
// `pattern`; 0, the boot's value: the image's bytes 0x0000-0x000F, given
// as `wave`), and unless the music is paused NR30 = 0x80 and NR34 = 0x80.
inline kit::SoundWrites silencing_writes(bool paused, const std::vector<u8>& wave) {
    kit::SoundWrites w;
    for (u16 r : {0xFF12, 0xFF17, 0xFF1C, 0xFF21}) w.push_back({r, 0x00});
    for (u16 r : {0xFF14, 0xFF19, 0xFF1E, 0xFF23}) w.push_back({r, 0x80});
    w.push_back({0xFF1A, 0x00});
    for (u16 k = 0; k < 16; k++) w.push_back({static_cast<u16>(0xFF30 + k), wave[k]});
    if (!paused) {
        w.push_back({0xFF1A, 0x80});
        w.push_back({0xFF1E, 0x80});
    }
    return w;
}

// The home bank's first sixteen bytes, the wave pattern at address 0.
inline std::vector<u8> boot_wave() { return {image().bytes.begin(), image().bytes.begin() + 16}; }

// Each case run with kit::run_cases, and its sound-register writes (a
// translated run of its own) expected to be `writes` of the same index.
inline void run_cases_with_writes(const kit::BuiltImage& img, const std::vector<kit::Case>& cases,
                                  const std::vector<kit::SoundWrites>& writes) {
    for (size_t k = 0; k < cases.size(); k++) {
        SCOPED_TRACE(cases[k].name);
        EXPECT_EQ(kit::sound_writes_of(img, kit::call_of(cases[k])), writes[k]);
    }
    kit::run_cases(img, cases);
}

}  // namespace sound_driver
