// The title graphics of the home-bank images: what the boot's title loader
// (0x3E8F) unpacks before it calls the title screen (the font through
// 0x3AC1, tiles, tile map and attribute map), packed as the data unpacker
// reads them, since the loader passes no byte counts; the screen's
// palettes (13:6078) and its one-line text (title_line_text, 05:7502); and a stand-in for the button-sequence check that the
// screen the loader then calls (04:619A) runs every frame
// (fixtures/boot_screen_stand_ins.sm83).
#pragma once

#include <cstdint>
#include <vector>

#include "image_builder.h"
#include "unpacker_stream.h"

namespace title_graphics {

// What the stand-in of the button-sequence check leaves in WRAM bank 1.
constexpr uint16_t kSequenceCalls = 0xDAF8;   // 16-bit: its calls
constexpr uint16_t kPressedAtCount = 0xDAFA;  // 16-bit: the screen's frame count (before the step) at the last press

struct Source {
    uint8_t bank;
    uint16_t addr;
    uint16_t dest;  // where the loader puts it
    const char* what;
    unpacker_stream::Stream stream;
};

// A stream of `len` bytes: the literals, then the literals repeated.
inline unpacker_stream::Stream repeated(const std::vector<uint8_t>& literals, int len) {
    unpacker_stream::Stream s(unpacker_stream::Signature::Rnx);
    for (uint8_t b : literals) s.literal(b);
    int left = len - static_cast<int>(literals.size());
    while (left > 0) {
        const int n = left > 256 ? 256 : left;
        s.match(n, static_cast<int>(literals.size()));
        left -= n;
    }
    s.end(false);
    return s;
}

// The font (04:62A2) is 0x3B0 bytes, all the font copy takes; the others
// are short.
inline const std::vector<Source>& sources() {
    static const std::vector<Source> s = {
        {0x04, 0x62A2, 0xC835, "font", repeated({0x81, 0x01, 0x7E, 0x42, 0xFF, 0x00, 0x18, 0xC3}, 0x3B0)},
        {0x10, 0x6E88, 0x9000, "title tiles", repeated({0x11, 0x22, 0x33, 0x44, 0x55}, 0x20)},
        {0x12, 0x7564, 0xCC1D, "title tile map", repeated({0x90, 0x91, 0x92}, 0x28)},
        {0x13, 0x69FC, 0xD005, "title attribute map", repeated({0x05, 0x06}, 0x14)},
    };
    return s;
}

// The boot screen's 0x40 palette bytes: 0x40 + k.
inline std::vector<uint8_t> boot_palettes() {
    std::vector<uint8_t> p;
    for (int k = 0; k < 0x40; ++k) p.push_back(static_cast<uint8_t>(0x40 + k));
    return p;
}

inline void add_to(kit::ImageBuilder& b) {
    b.stand_ins({kit::fixture("boot_screen_stand_ins.sm83")});
    b.patch_at(0x13, 0x6078, boot_palettes(), "boot screen palettes");
    b.patch("title_line_text", {0x21, 0x22, 0x23, 0xFF});
    for (const Source& s : sources()) b.patch_at(s.bank, s.addr, s.stream.bytes, s.what);
}

}  // namespace title_graphics
