// The sliding puzzle's data on the home-bank image (scene 0x1D, game mode
// 2): the settings rows, the random move's tables, the cursor-frame
// template, the picture the graphics loader 0x366F reads (packed tiles, the
// time bar's nine images, the tile map and the attribute map), stand-in
// bytes for the stretches of the cursor glide 02:636D and of the
// vertical-blank routine 02:677C that their listings leave to the image
// (fixtures/puzzle_glide_gaps.sm83, fixtures/puzzle_vblank_gaps.sm83) and, for tests
// that run the puzzle's own vertical blank, entry 2 of the game-mode table
// pointed at 02:677C.
#pragma once

#include <cstdint>
#include <vector>

#include "support/guest_names.h"
#include "support/home_bank_builder.h"
#include "support/unpacker_stream.h"

namespace puzzle_image {

// One row per difficulty_level: grid size, piece tiles, frames a time unit
// (low, high). Difficulty 1 (the boot's) is the 4 x 4 board of 4-tile
// pieces with 8 frames a unit; 0 a 3 x 3 board of 5-tile pieces, 2 a 4 x 4
// board of 3-tile pieces (a board smaller than the 16 x 16 area) with 0x110
// frames a unit.
struct Settings {
    uint8_t grid, tiles;
    uint16_t unit_frames;
};
constexpr Settings kSettings[3] = {{3, 5, 0x000C}, {4, 4, 0x0008}, {4, 3, 0x0110}};

constexpr uint16_t kStepTable = 0x6682, kReverseTable = 0x668A, kTemplate = 0x6772;
// Corner 0x10, edge 0x11, centre empty.
inline const std::vector<uint8_t> kFrameTemplate = {0x10, 0x11, 0x10, 0x11, 0x04, 0x11, 0x10, 0x11, 0x10};

// The picture's tile map (12:4FA4 to tile_map_buffer) and attribute map
// (12:50A4 to 0xD5E1): a distinct byte for every position of each.
inline uint8_t picture_tile(int k) { return static_cast<uint8_t>(k ^ 0xA5); }
inline uint8_t picture_attribute(int k) { return static_cast<uint8_t>((k * 5 + 0x31) & 0xFF); }
// The time bar's images (05:756A to time_bar_graphics): byte k of the 0x90.
inline uint8_t bar_byte(int k) { return static_cast<uint8_t>(0x80 + k); }

inline std::vector<uint8_t> settings_rows() {
    std::vector<uint8_t> v;
    for (const Settings& s : kSettings)
        v.insert(v.end(), {s.grid, s.tiles, static_cast<uint8_t>(s.unit_frames & 0xFF), static_cast<uint8_t>(s.unit_frames >> 8)});
    return v;
}

inline std::vector<uint8_t> packed_run(uint8_t value, int length) {
    unpacker_stream::Stream s(unpacker_stream::Signature::Rnx);
    s.literal(value);
    s.match(length - 1, 1);
    s.end(false);
    return s.bytes;
}

inline std::vector<uint8_t> packed_bar_images() {
    unpacker_stream::Stream s(unpacker_stream::Signature::Rnx);
    for (int k = 0; k < 0x90; ++k) s.literal(bar_byte(k));
    s.end(false);
    return s.bytes;
}

inline kit::ImageBuilder& add_to(kit::ImageBuilder& b) {
    std::vector<uint8_t> tiles, attributes;
    for (int k = 0; k < 0x100; ++k) {
        tiles.push_back(picture_tile(k));
        attributes.push_back(picture_attribute(k));
    }
    b.stand_ins({kit::fixture("puzzle_glide_gaps.sm83"), kit::fixture("puzzle_vblank_gaps.sm83")})
        .patch_at(2, static_cast<uint16_t>(kit::guest_addr("puzzle_settings_table")), settings_rows(), "puzzle settings rows")
        .patch_at(2, kStepTable, {0x8E, 0x66, 0x96, 0x66, 0x9E, 0x66, 0xA6, 0x66}, "the random move's step routines")
        .patch_at(2, kReverseTable, {1, 0, 3, 2}, "the random move's reverse directions")
        .patch_at(2, kTemplate, kFrameTemplate, "cursor frame template")
        .patch_at(0x0B, 0x4920, packed_run(0x3C, 0x40), "puzzle tiles (packed)")
        .patch_at(0x05, 0x756A, packed_bar_images(), "time bar images (packed)")
        .patch_at(0x05, 0x7512, packed_run(0x66, 0x20), "puzzle tiles 0xF7 on (packed)")
        .patch_at(0x12, 0x4FA4, tiles, "picture tile map")
        .patch_at(0x12, 0x50A4, attributes, "picture attribute map");
    return b;
}

// The shared image with the puzzle's data.
inline const kit::BuiltImage& built() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::builder();
        return add_to(b).build();
    }();
    return img;
}

// The same with the puzzle's vertical-blank routine behind game mode 2.
inline const kit::BuiltImage& with_mode2_vblank() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::builder();
        kit::BuiltImage out = add_to(b).build();
        const uint16_t entry = static_cast<uint16_t>(kit::guest_addr("game_mode_vblank_table") + 2 * 2);
        if (out.ok()) {
            out.bytes[entry] = 0x7C;
            out.bytes[entry + 1u] = 0x67;
        }
        return out;
    }();
    return img;
}

// The sprite DMA routine in high RAM at 0xFF80, where the boot copies it
// from ROM 0x0B7D: the puzzle's vertical blank calls it.
inline void put_oam_dma(gb_context* c) {
    for (int k = 0; k < 10; ++k) c->hram[k] = built().bytes[0x0B7D + k];
}

}  // namespace puzzle_image
