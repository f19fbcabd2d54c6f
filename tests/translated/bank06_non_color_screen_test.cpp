// Bank 6's screen for a console without colour
// (guest/bank06/non_color_screen.sm83): a monochrome machine boots from the
// cartridge entry into it, in lockstep with the interpreter, and it leaves
// the LCD on with the fixed palette, every interrupt off, the font at
// 0x9000, the nine text rows in the map (a space left at 0, every other
// code less 0x20, modulo 256) and the rest of VRAM as the LCD-off routine
// filled it; then the jump to itself keeps the frames coming.
//
// The image is the home-bank one with a font and a text in bank 6.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kScreen = 0x6C8A, kForever = 0x6CF0;
// Map rows of the nine text rows.
constexpr int kRows[9] = {1, 3, 6, 7, 8, 9, 11, 12, 13};

u8 font_byte(int k) { return static_cast<u8>(k * 13 + 7); }
// Text code k (row k / 20): spaces, a code below 0x20 and one above 0x5A
// among ordinary ones.
u8 text_code(int k) {
    if (k % 7 == 3) return 0x20;
    if (k == 25) return 0x05;
    if (k == 26) return 0x7F;
    return static_cast<u8>(0x21 + k % 0x3A);
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        std::vector<u8> font, text;
        for (int k = 0; k < 0x3B0; ++k) font.push_back(font_byte(k));
        for (int k = 0; k < 180; ++k) text.push_back(text_code(k));
        return builder().patch("mono_font", font).patch("mono_text", text).build();
    }();
    return img;
}

class Bank06NonColorScreen : public kit::TranslatedTest {
protected:
    Bank06NonColorScreen() : TranslatedTest(image_built(), {"non_color_console_screen", "write_text_row"}) {}
};

// The byte of the map 0x9800 (VRAM bank 0) the screen leaves at cell
// (row, column).
u8 map_cell(int row, int col) {
    for (int k = 0; k < 9; ++k)
        if (kRows[k] == row && col < 20) {
            const u8 code = text_code(20 * k + col);
            return code == 0x20 ? 0 : static_cast<u8>(code - 0x20);
        }
    return 0;
}

TEST_F(Bank06NonColorScreen, MonochromeBootShowsTheTextAndStays) {
    test_image::context_ptr t(machine(image_built().bytes, true, GB_MODEL_DMG)),
        i(machine(image_built().bytes, false, GB_MODEL_DMG));
    ASSERT_TRUE(t && i);
    Lockstep both(t.get(), i.get());
    ASSERT_EQ(both.until_pc(kScreen, 400), "");
    const kit::CountMark from = kit::mark(t.get());
    ASSERT_EQ(both.until_pc(kForever, 400000), "");
    for (int k = 0; k < 50; ++k) ASSERT_EQ(both.step(), "");
    EXPECT_EQ(t->pc, kForever);
    const kit::Counted counted = kit::since(from, t.get());
    // Nine rows: LD B and RET, six instructions a code and two more (SUB,
    // the store) for every code but a space.
    int spaces = 0;
    for (int k = 0; k < 180; ++k) spaces += text_code(k) == 0x20;
    EXPECT_EQ(counted.native_in("write_text_row"), static_cast<u64>(9 * 2 + 180 * 6 + 2 * (180 - spaces)));
    EXPECT_GT(counted.native_in("non_color_console_screen"), 41u);

    gb_context* c = t.get();
    EXPECT_EQ(kit::io_register(c, 0xFF40), 0x81);
    EXPECT_EQ(kit::io_register(c, 0xFF47), 0xE4);
    EXPECT_EQ(kit::io_register(c, 0xFF42), 0);
    EXPECT_EQ(kit::io_register(c, 0xFF43), 0);
    EXPECT_EQ(kit::bus_read(c, 0xFFFF), 0);
    EXPECT_EQ(c->ime, 0);
    EXPECT_EQ(c->a, 0x81);
    EXPECT_EQ(c->bc, 0);
    EXPECT_EQ(c->de, 0x99B4);
    EXPECT_EQ(c->hl, 0x6DB6);
    for (u32 a = 0x8000; a < 0xA000; ++a) {
        u8 want = 0xAA;
        if (a >= 0x9000 && a < 0x93B0) want = font_byte(static_cast<int>(a - 0x9000));
        if (a >= 0x9800 && a < 0x9C00) want = map_cell(static_cast<int>((a - 0x9800) / 32), static_cast<int>((a - 0x9800) % 32));
        ASSERT_EQ(kit::vram(c, 0, static_cast<u16>(a)), want) << std::hex << a;
    }
    EXPECT_EQ(kit::vram(c, 0, 0x9865), 0xE5) << "code 0x05, less 0x20 modulo 256";
    EXPECT_EQ(kit::vram(c, 0, 0x9866), 0x5F) << "code 0x7F: a tile past the font";

    // Frames keep coming, the machine at the jump.
    const u64 frames = c->frame_count;
    for (int k = 0; k < 3; ++k) {
        if (c->frame_ready) gb_reset_frame(c);
        gb_run_cycles_until(c, GB_CYCLES_PER_FRAME, 0);
    }
    EXPECT_GE(c->frame_count, frames + 2);
    EXPECT_EQ(c->pc, kForever);
}

}  // namespace
