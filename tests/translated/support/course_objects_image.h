// The synthetic cartridge of game mode 3's object, drift and sprite tests:
// the home-bank image with every listing (the course's own routines in
// place of its logging stand-ins) and the course's cartridge tables made by
// the tests: the objects' hit widths, the placement rows, the drift table
// of segment kinds 0-7, the sprites' size, row and edge tables, and stand-in
// bytes for the two stretches of 02:7005 that no description gives.
#pragma once

#include <cstdint>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"

namespace course_objects {

// course_object_width_table, types 1-3.
constexpr uint8_t kWidth[4] = {0, 0x10, 0x18, 0x20};

// course_spacing_table rows (smallest gap, base speed) of levels 0-2.
struct Spacing {
    uint8_t level;
    uint16_t row_at;
    uint16_t gap;
    uint8_t speed;
};
const Spacing kSpacing[] = {
    {0, 0x6F31, 0x0030, 0x08},
    {1, 0x6F34, 0x0001, 0x12},
    {2, 0x6F37, 0x0100, 0xFC},
};
// Level 0x9C's row address wraps: 3 x 0x9C = 0xD4 in 8 bits, + 0x31 carries
// into 0x6F, so its row is the code bytes at 02:7005 (LD A,L; AND 0x07):
// smallest gap 0xE67D, base speed 7.
constexpr Spacing kWrappedSpacing = {0x9C, 0x7005, 0xE67D, 0x07};

// course_drift_table: (flags, strength) of segment kinds 0-7.
const uint8_t kDrift[8][2] = {{0x00, 0x40}, {0x10, 0x40}, {0x20, 0x40}, {0x10, 0x01},
                              {0x30, 0x03}, {0xEF, 0xFE}, {0x10, 0x02}, {0x01, 0x7F}};

// Sprite tables: size pairs per band of types 1-2, 3 and the markers; the
// base row of each band; each band's 8 row offsets (at kOffsetRows + 8 x
// band); the (width, left) pairs of kind k at kEdgeRows + 0x80 x k, one per
// row from 0x38 (rows 0-0x3F).
constexpr uint16_t kOffsetRows = 0x7200, kEdgeRows = 0x7300;
inline uint8_t size_byte(int table, int band, int k) { return static_cast<uint8_t>(0x11 * (table + 1) + 2 * band + k); }
constexpr uint8_t kBandRow[5] = {0x00, 0x08, 0x14, 0x20, 0x28};
inline uint8_t row_offset(int band, int d) { return static_cast<uint8_t>(band + 2 * d); }
inline uint8_t edge_width(int kind, int row) { return static_cast<uint8_t>(0x30 + kind * 8 + row); }
inline uint8_t edge_left(int kind, int row) { return static_cast<uint8_t>(0x04 + kind + row / 2); }

inline std::vector<uint8_t> le16(const std::vector<uint16_t>& w) {
    std::vector<uint8_t> b;
    for (uint16_t x : w) b.insert(b.end(), {static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(x >> 8)});
    return b;
}

// The stretches of 02:7005 no description gives, as the described steps:
// 0x7064 the left edge added to q (B) into object_x, then on to 0x7076;
// 0x7070 x = 0, q = 0; 0x70AB the size pair copied, the sprite routine
// called, DE kept in course_sprite_de.
const std::vector<uint8_t> kProjectTail1 = {0xE1, 0x23, 0x7E, 0x80, 0xE0, 0xCD, 0x18, 0x0A, 0x00, 0x00,
                                            0x00, 0x00, 0x06, 0x00, 0x18, 0xF0, 0x00, 0x00};
const std::vector<uint8_t> kProjectTail2 = {0x2A, 0xE0, 0xD5, 0x7E, 0xE0, 0xD6, 0xCD, 0x9A, 0x38, 0x7A,
                                            0xE0, 0xDA, 0x7B, 0xE0, 0xD9, 0xC9, 0x00, 0x00, 0x00, 0x00};

inline void add_tables(kit::ImageBuilder& b) {
    b.patch_at(2, 0x6D43, {kWidth[1], kWidth[2], kWidth[3]}, "course_object_width_table, types 1-3");
    for (const Spacing& s : kSpacing)
        b.patch_at(2, s.row_at, {static_cast<uint8_t>(s.gap & 0xFF), static_cast<uint8_t>(s.gap >> 8), s.speed},
                   "a course_spacing_table row");
    std::vector<uint8_t> drift;
    for (const auto& d : kDrift) drift.insert(drift.end(), {d[0], d[1]});
    b.patch_at(2, kit::guest_addr("course_drift_table"), drift, "course_drift_table, kinds 0-7");
    std::vector<uint8_t> sizes, offsets;
    std::vector<uint16_t> offset_rows, edges;
    for (int t = 0; t < 3; t++)
        for (int band = 0; band < 5; band++)
            for (int k = 0; k < 2; k++) sizes.push_back(size_byte(t, band, k));
    for (int band = 0; band < 5; band++) {
        offset_rows.push_back(static_cast<uint16_t>(kOffsetRows + 8 * band));
        for (int d = 0; d < 8; d++) offsets.push_back(row_offset(band, d));
    }
    b.patch_at(2, kit::guest_addr("course_object_sizes"), sizes, "the size pairs of types 1-2, 3 and the markers")
        .patch_at(2, kit::guest_addr("course_band_row_table"),
                  std::vector<uint8_t>(std::begin(kBandRow), std::end(kBandRow)), "course_band_row_table")
        .patch_at(2, kit::guest_addr("course_band_offset_table"), le16(offset_rows), "course_band_offset_table")
        .patch_at(2, kOffsetRows, offsets, "the bands' row offsets");
    for (int kind = 0; kind < 8; kind++) {
        edges.push_back(static_cast<uint16_t>(kEdgeRows + 0x80 * kind));
        std::vector<uint8_t> pairs;
        for (int row = 0; row < 0x40; row++) pairs.insert(pairs.end(), {edge_width(kind, row), edge_left(kind, row)});
        b.patch_at(2, static_cast<uint16_t>(kEdgeRows + 0x80 * kind), pairs, "a segment kind's edge pairs");
    }
    b.patch_at(2, kit::guest_addr("course_edge_table"), le16(edges), "course_edge_table, kinds 0-7")
        .patch_at(2, 0x7064, kProjectTail1, "02:7064-7075, stand-in bytes")
        .patch_at(2, 0x70AB, kProjectTail2, "02:70AB-70BE, stand-in bytes");
}

inline const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::builder();
        add_tables(b);
        return b.build();
    }();
    return img;
}

// The same with the home sprite routine 0x389A left to a stand-in
// (fixtures/course_sprite_stand_in.sm83) that notes each call's sprite (the
// home bank's other sprite writers and its byte table go with it).
constexpr uint16_t kSpriteCount = 0xD9FF, kSpriteLog = 0xDA00;
inline const kit::BuiltImage& sprites_image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::builder();
        b.without_listing("sprite_writers.sm83").without_listing("gaps.sm83").stand_ins({kit::fixture("course_sprite_stand_in.sm83")});
        add_tables(b);
        return b.build();
    }();
    return img;
}

// One call of the sprite routine as the stand-in noted it.
struct Sprite {
    uint8_t y, x, size0, size1, type, band;
    uint16_t de;
};
inline std::vector<Sprite> sprites_of(const gb_context* t) {
    std::vector<Sprite> v;
    for (int k = 0; k < kit::ram(t, kSpriteCount) && k < 8; k++) {
        const uint16_t at = static_cast<uint16_t>(kSpriteLog + 8 * k);
        auto b = [t, at](int i) { return kit::ram(t, static_cast<uint16_t>(at + i)); };
        v.push_back({b(0), b(1), b(2), b(3), b(4), b(5), static_cast<uint16_t>(b(6) | b(7) << 8)});
    }
    return v;
}

}  // namespace course_objects
