// The project's test cartridge: a well-formed colour-console MBC5 image,
// the image the build accepts by default, and a program that draws, moves
// its sprite with the pad, scrolls with B and sounds a tone while A is held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "host_api.h"
#include "lib/host_runtime.h"
#include "lib/rom_check.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TestCartridge, HeaderIsWellFormed) {
    const Bytes& rom = accepted_image();
    ASSERT_EQ(rom.size(), ROM_IMAGE_BYTES);
    EXPECT_EQ(rom[0x100], 0x00);
    EXPECT_EQ(rom[0x101], 0xC3) << "entry jumps over the header";
    // Little-endian operand of the jump: bytes 50 01 give 0x0150, the first address past the
    // header.
    EXPECT_EQ(rom[0x102] | rom[0x103] << 8, 0x0150);
    EXPECT_EQ(rom[0x143], 0x80) << "CGB flag";
    EXPECT_EQ(rom[0x147], 0x19) << "MBC5";
    EXPECT_EQ(rom[0x148], 0x05) << "1 MiB";
    std::uint8_t h = 0;
    // Each step subtracts the byte and one more, wrapping at 8 bits; 25 zero bytes, for example,
    // would give 0xE7.
    for (int i = 0x134; i <= 0x14C; ++i) h = static_cast<std::uint8_t>(h - rom[i] - 1);
    EXPECT_EQ(rom[0x14D], h) << "header checksum";
    std::uint16_t sum = 0;
    // The two checksum bytes are left out because they hold the result, which is stored high byte
    // first.
    for (std::size_t i = 0; i < rom.size(); ++i)
        if (i != 0x14E && i != 0x14F) sum = static_cast<std::uint16_t>(sum + rom[i]);
    EXPECT_EQ(rom[0x14E] << 8 | rom[0x14F], sum) << "global checksum";
    // 64 banks of 0x4000 bytes make up the 1 MiB, and each after the first starts with its own
    // number.
    for (int bank = 1; bank < 64; ++bank) EXPECT_EQ(rom[bank * 0x4000], bank);
}

TEST(TestCartridge, IsTheDefaultAcceptedImage) {
#ifdef DORVEX_ROM_DIGEST_IS_TESTCART
    EXPECT_EQ(sha256_hex(accepted_image()), EXPECTED_ROM_DIGEST);
#else
    GTEST_SKIP() << "the build accepts another image";
#endif
}

struct Pixel {
    std::uint8_t r, g, b;
    bool operator==(const Pixel&) const = default;
};

class Running : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(dv_load(accepted_image().data(), accepted_image().size()), 1);
        frame.resize(TICK_BUFFER_BYTES);
        // Clearing VRAM with the LCD off takes several frames' time; the
        // picture is up once the sprite shows.
        for (int i = 0; i < 60 && sprite_left(80) < 0; ++i) run(1, 0);
        ASSERT_GE(sprite_left(80), 0) << "the program never showed its picture";
        run(1, 0);
    }
    void TearDown() override { dv_close(); }
    // Runs `n` ticks with `buttons` held; collects the samples.
    void run(int n, std::uint8_t buttons) {
        samples.clear();
        for (int i = 0; i < n; ++i) {
            std::size_t len = dv_tick(buttons, frame.data(), frame.size());
            // 8 bytes of header plus 160 * 144 * 4 of picture make 92168; the samples follow.
            ASSERT_GE(len, 92168u);
            std::uint32_t count;
            std::memcpy(&count, frame.data(), 4);
            for (std::uint32_t s = 0; s < 2 * count; ++s) {
                std::int16_t v;
                std::memcpy(&v, frame.data() + 92168 + 2 * s, 2);
                samples.push_back(v);
            }
        }
    }
    Pixel at(int x, int y) const {
        // Row-major, four bytes a pixel after the 8-byte header: (83, 84) starts at 8 + 4 * 13523
        // = 54100.
        const std::uint8_t* p = frame.data() + 8 + 4 * (y * 160 + x);
        return {p[0], p[1], p[2]};
    }
    // Leftmost column of the sprite's blue border on row y, or -1.
    int sprite_left(int y) const {
        for (int x = 0; x < 160; ++x)
            if (at(x, y) == Pixel{0, 0, 255}) return x;
        return -1;
    }
    int sample_range() const {
        if (samples.empty()) return 0;
        auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
        return *hi - *lo;
    }
    Bytes frame;
    std::vector<std::int16_t> samples;
};

// Orange's green is level 16 of a 5-bit channel scaled to 8 bits: 16 * 255 / 31 truncates to 131.
const Pixel WHITE{255, 255, 255}, ORANGE{255, 16 * 255 / 31, 0}, RED{255, 0, 0}, BLUE{0, 0, 255};

TEST_F(Running, DrawsACheckerboardAndTheSprite) {
    EXPECT_EQ(at(0, 0), WHITE);
    EXPECT_EQ(at(8, 0), ORANGE);
    EXPECT_EQ(at(0, 8), ORANGE);
    EXPECT_EQ(at(8, 8), WHITE);
    EXPECT_EQ(at(80, 80), BLUE);
    EXPECT_EQ(at(83, 84), RED);
}

// Expects about a pixel per tick, give or take one: 10 ticks right put the edge near 90, then 20
// left near 70.
TEST_F(Running, ThePadMovesTheSprite) {
    const int y = 80;
    ASSERT_EQ(sprite_left(y), 80);
    run(10, DV_BUTTON_RIGHT);
    run(1, 0);
    int moved = sprite_left(y) - 80;
    EXPECT_GE(moved, 9);
    EXPECT_LE(moved, 11);
    run(20, DV_BUTTON_LEFT);
    run(1, 0);
    EXPECT_NEAR(sprite_left(y), 80 + moved - 20, 1);
}

// The checkerboard repeats every 16 pixels, so the hold must not scroll by a multiple of that, or
// the corner would be white again.
TEST_F(Running, BScrollsTheBackground) {
    run(8, DV_BUTTON_B);
    run(1, 0);
    EXPECT_NE(at(0, 0), WHITE);
}

TEST_F(Running, ATone) {
    run(5, 0);
    int quiet = sample_range();
    run(5, DV_BUTTON_A);
    int tone = sample_range();
    EXPECT_GT(tone, 2000);
    EXPECT_LT(quiet, tone / 4);
    // run() clears the samples, so the first five ticks let the tone die away and only the second
    // five are measured.
    run(5, 0);
    run(5, 0);
    EXPECT_LT(sample_range(), tone / 4) << "silent again once A is released";
}

} // namespace
} // namespace dorvex::testing
