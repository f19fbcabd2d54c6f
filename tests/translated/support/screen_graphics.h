// The start-up screens' graphics in the home-bank images: what the screen
// loaders of the text-variant screen (0x3981), the title picture (0x3E3E),
// the menus (0x3A06) and the password screen (0x3A46) unpack, as small
// packed streams where a loader passes no byte count (plain sources are
// read by count and stay the image's zeros), and the screens' object-type
// list empty. With them the real screens build themselves in a few frames.
#pragma once

#include <cstdint>
#include <vector>

#include "image_builder.h"
#include "title_graphics.h"

namespace screen_graphics {

struct Packed {
    uint8_t bank;
    uint16_t addr;
    const char* what;
    unpacker_stream::Stream stream;
};

inline const std::vector<Packed>& sources() {
    using title_graphics::repeated;
    static const std::vector<Packed> s = {
        {0x13, 0x6490, "variant screen tile map", repeated({0xA1, 0xA2, 0xA3}, 0x168)},
        {0x0C, 0x7FD8, "variant screen attributes", repeated({0x01, 0x02}, 0x20)},
        {0x0A, 0x7394, "title picture", repeated({0x0F, 0xF0, 0x3C}, 0x1000)},
        {0x11, 0x59A0, "menu tiles", repeated({0x66, 0x99}, 0x100)},
        {0x10, 0x7B08, "password tiles 0x9F on", repeated({0x12, 0x34}, 0x60)},
    };
    return s;
}

inline void add_to(kit::ImageBuilder& b) {
    for (const Packed& p : sources()) b.patch_at(p.bank, p.addr, p.stream.bytes, p.what);
    b.patch("screen_object_types", {0xFF});
}

}  // namespace screen_graphics
