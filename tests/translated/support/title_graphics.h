// The title graphics of the home-bank images: what the boot's title loader
// (0x3E8F) unpacks before it calls the title screen (the font through
// 0x3AC1, tiles, tile map and attribute map), packed as the data unpacker
// reads them, since the loader passes no byte counts; the screen's
// palettes (13:6078) and its one-line text (title_line_text, 05:7502); and
// the three button sequences (04:6275, 04:627D, 04:6283) that the screen the
// loader then calls (04:619A) checks every frame. None of them holds Start,
// so the boot's Start presses leave button_code_stage alone.
#pragma once

#include <cstdint>
#include <vector>

#include "guest_memory.h"
#include "image_builder.h"
#include "unpacker_stream.h"

namespace title_graphics {

// The button sequences, as whole joypad_pressed bytes (bit 7 Down, 6 Up,
// 5 Left, 4 Right, 3 Start, 2 Select, 1 B, 0 A), each ended by 0: the first
// with a repeated entry, the second with a combined press, the third with
// an entry (Up) that opens the first as well.
constexpr uint16_t kSequence1 = 0x6275, kSequence2 = 0x627D, kSequence3 = 0x6283;
inline const std::vector<uint8_t>& sequence(int k) {
    static const std::vector<uint8_t> s[3] = {
        {0x40, 0x40, 0x80, 0x80, 0x01},  // Up, Up, Down, Down, A
        {0x20, 0x03, 0x10},              // Left, A with B, Right
        {0x02, 0x40, 0x04},              // B, Up, Select
    };
    return s[k];
}

// The joypad_pressed bits of the kit's buttons (scripted_run.h: the
// directions in the low nibble, the buttons in the high one).
inline uint8_t pressed_bits(uint8_t kit_buttons) {
    return static_cast<uint8_t>((kit_buttons << 4) | (kit_buttons >> 4));
}

// The boot screen keeps its frame count (the frames it has run, so the
// calls of the check so far) on the stack while it waits for the vertical
// blank: the word above the return address 0x6201 of that wait, found among
// the stack's first 0x20 words from SP; -1 while no screen frame waits.
inline int waiting_screen_frames(const gb_context* c) {
    const uint32_t end = c->sp >= 0xFF80 ? 0xFFFF : c->sp >= 0xC000 && c->sp < 0xE000 ? 0xE000 : 0;
    const int bank = c->wram_bank ? c->wram_bank : 1;
    for (uint32_t at = c->sp; at + 4 <= end && at < c->sp + 0x40u; at += 2)
        if (kit::ram16(c, static_cast<uint16_t>(at), bank) == 0x6201) return kit::ram16(c, static_cast<uint16_t>(at + 2), bank);
    return -1;
}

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
    std::vector<uint8_t> sequences(kSequence3 + 8 - kSequence1, 0x00);
    const uint16_t starts[3] = {kSequence1, kSequence2, kSequence3};
    for (int k = 0; k < 3; ++k)
        for (size_t i = 0; i < sequence(k).size(); ++i) sequences[starts[k] - kSequence1 + i] = sequence(k)[i];
    b.patch_at(0x04, kSequence1, sequences, "button sequences");
    b.patch_at(0x13, 0x6078, boot_palettes(), "boot screen palettes");
    b.patch("title_line_text", {0x21, 0x22, 0x23, 0xFF});
    for (const Source& s : sources()) b.patch_at(s.bank, s.addr, s.stream.bytes, s.what);
}

}  // namespace title_graphics
