// What game mode 3's set-up reads from the cartridge, for the test images:
// an empty object type list at 0x3894, the palette sets of bank 0x13,
// small packed tiles and map rows for
// the graphics loader (0x37D2), and the course's row buffers as packed
// streams of known bytes: tile numbers for map_row_offsets (0x0A:4AB8) and
// attributes for WRAM bank 2 at 0xD260 (0x0A:5508), the first 0x340 bytes
// of each (every kind's upper block and the lower blocks of kinds 0-1).
#pragma once

#include <cstdint>
#include <vector>

#include "image_builder.h"
#include "unpacker_stream.h"

namespace course_data {

// The byte a row buffer holds at `addr` in WRAM bank `bank` (0 for the fixed
// page): distinct for nearby addresses and for the banks.
inline uint8_t buffer_byte(uint16_t addr, int bank) { return static_cast<uint8_t>(addr * 7 + bank * 31 + 3); }

constexpr uint16_t kPackedRowBytes = 0x340;

inline std::vector<uint8_t> packed(uint16_t first, int bank, uint16_t count) {
    unpacker_stream::Stream s(unpacker_stream::Signature::Rnx);
    for (uint16_t k = 0; k < count; k++) s.literal(buffer_byte(static_cast<uint16_t>(first + k), bank));
    s.end(false);
    return s.bytes;
}

// Byte k of the set-up's palette sets in bank 0x13: background (set 0) at
// 0x5838, objects (set 1) at 0x4FB8, 64 bytes each.
inline uint8_t palette_byte(int set, int k) { return static_cast<uint8_t>(0x91 + 5 * k + 0x40 * set); }
inline std::vector<uint8_t> palette_set(int set) {
    std::vector<uint8_t> v;
    for (int k = 0; k < 0x40; k++) v.push_back(palette_byte(set, k));
    return v;
}

inline void add_to(kit::ImageBuilder& b) {
    unpacker_stream::Stream small(unpacker_stream::Signature::Rnx);
    small.literal(0x00);
    small.end(false);
    b.patch_at(0, 0x3894, {0xFF}, "game mode 3's object type list: none")
        .patch_at(0x0D, 0x4E18, small.bytes, "game mode 3's tiles (packed)")
        .patch_at(0x12, 0x5A00, small.bytes, "game mode 3's map rows (packed)")
        .patch_at(0x11, 0x6ADC, small.bytes, "game mode 3's bank-1 tiles (packed)")
        .patch_at(0x12, 0x5AE0, small.bytes, "game mode 3's map attributes (packed)")
        .patch_at(0x0A, 0x4AB8, packed(0xC4B1, 0, kPackedRowBytes), "the course's row tiles (packed)")
        .patch_at(0x0A, 0x5508, packed(0xD260, 2, kPackedRowBytes), "the course's row attributes (packed)")
        .patch_at(0x13, 0x5838, palette_set(0), "game mode 3's background palettes")
        .patch_at(0x13, 0x4FB8, palette_set(1), "game mode 3's object palettes");
}

}  // namespace course_data
