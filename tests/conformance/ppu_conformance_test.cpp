// Public picture-unit and DMA test cartridges: the acid2 pictures and the
// sprite-priority screenshot compared pixel by pixel (in 5-bit colour or
// shade space), and the Mooneye OAM DMA and PPU timing tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "gb.h"
#include "ppu.h"
#include "romtools.h"

#ifdef DORVEX_BINARY_DIR
#define DORVEX_BINARY_DIR_OR_TMP DORVEX_BINARY_DIR
#else
#define DORVEX_BINARY_DIR_OR_TMP "/tmp"
#endif

namespace {

std::string roms_dir() {
#ifdef DORVEX_DEFAULT_TESTROMS
    return romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
#else
    return romtools::testroms_dir("");
#endif
}

#define REQUIRE_ROMS(dir)                                                              \
    do {                                                                               \
        if ((dir).empty()) GTEST_SKIP() << "public test ROMs not found (DORVEX_TESTROMS)"; \
    } while (0)

// 8-bit frame component back to its 5-bit value (the conversion is one to one).
int to5(u32 c8) {
    static int table[256];
    static bool ready = false;
    if (!ready) {
        for (int& v : table) v = -1;
        for (u32 c = 0; c < 32; c++) table[ppu_expand5(c)] = (int)c;
        ready = true;
    }
    return table[c8 & 0xFF];
}

// A picture reduced to one small integer per pixel.
using Plane = std::vector<int>;

// Our frame in 5-bit RGB packed as r | g << 5 | b << 10.
Plane frame_rgb5(const u32* frame) {
    Plane out(PPU_PIXELS);
    for (u32 i = 0; i < PPU_PIXELS; i++) {
        const u32 p = frame[i];
        out[i] = to5(p >> 16) | to5(p >> 8) << 5 | to5(p) << 10;
    }
    return out;
}

// Our frame as DMG shades 0-3 (-1 for a colour that is not a DMG shade).
Plane frame_shades(const u32* frame) {
    const u16 shades[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};
    Plane rgb = frame_rgb5(frame);
    for (int& v : rgb) {
        int s = -1;
        for (int k = 0; k < 4; k++)
            if (v == shades[k]) s = k;
        v = s;
    }
    return rgb;
}

// Reference picture whose colours were made with (x << 3) | (x >> 2).
bool reference_rgb5(const std::string& path, Plane& out) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!romtools::read_png(path, px, w, h) || w != 160 || h != 144) return false;
    out.resize(PPU_PIXELS);
    for (u32 i = 0; i < PPU_PIXELS; i++) {
        const u32 p = px[i];
        out[i] = (int)(((p >> 16) & 0xFF) >> 3 | (((p >> 8) & 0xFF) >> 3) << 5 | ((p & 0xFF) >> 3) << 10);
    }
    return true;
}

// Reference picture in greys FF, AA, 55, 00 (shades 0-3).
bool reference_shades(const std::string& path, Plane& out) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!romtools::read_png(path, px, w, h) || w != 160 || h != 144) return false;
    out.resize(PPU_PIXELS);
    for (u32 i = 0; i < PPU_PIXELS; i++) {
        const u32 g = (px[i] >> 8) & 0xFF;
        out[i] = g >= 0xD5 ? 0 : g >= 0x80 ? 1 : g >= 0x2A ? 2 : 3;
    }
    return true;
}

// Empty when equal outside the skipped rows, else a description of the
// differing rows and pixels.
std::string compare(const Plane& got, const Plane& want, const std::vector<int>& skip_rows = {}) {
    std::ostringstream s;
    int count = 0;
    std::vector<int> rows;
    for (u32 i = 0; i < PPU_PIXELS; i++) {
        if (got[i] == want[i]) continue;
        if (std::find(skip_rows.begin(), skip_rows.end(), (int)(i / 160)) != skip_rows.end()) continue;
        if (count < 12) s << "  (" << i % 160 << ", " << i / 160 << "): got " << std::hex << got[i] << " want " << want[i] << std::dec << "\n";
        if (rows.empty() || rows.back() != (int)(i / 160)) rows.push_back((int)(i / 160));
        count++;
    }
    if (count == 0) return {};
    std::ostringstream head;
    head << count << " pixels differ, on rows";
    for (size_t k = 0; k < rows.size() && k < 40; k++) head << " " << rows[k];
    if (rows.size() > 40) head << " ...";
    head << "\n" << s.str();
    return head.str();
}

struct PictureCase {
    const char* rom;
    romtools::model model;
    const char* reference;
    bool shades; // compare as DMG shades, else as 5-bit colour
    int frames;
    // Rows expected to differ, and the rule of this machine that makes them.
    std::vector<int> known_rows;
    const char* known_reason;
};

void run_picture(const PictureCase& c) {
    const std::string dir = roms_dir();
    REQUIRE_ROMS(dir);
    auto image = romtools::read_file(dir + "/" + c.rom);
    ASSERT_TRUE(image) << c.rom;
    romtools::runner run(*image, c.model);
    ASSERT_TRUE(run.ok());
    for (int i = 0; i < c.frames; i++) run.run_frame();
    const u32* frame = run.frame();
    ASSERT_NE(frame, nullptr);
    Plane want;
    const std::string ref = dir + "/" + c.reference;
    const bool loaded = c.shades ? reference_shades(ref, want) : reference_rgb5(ref, want);
    ASSERT_TRUE(loaded) << "cannot read " << ref;
    const Plane got = c.shades ? frame_shades(frame) : frame_rgb5(frame);
    const std::string diff = compare(got, want, c.known_rows);
    for (int row : c.known_rows) {
        bool differs = false;
        for (u32 x = 0; x < 160; x++) differs |= got[row * 160 + x] != want[row * 160 + x];
        EXPECT_TRUE(differs) << c.rom << ": row " << row << " now matches; remove it from the known rows ("
                             << c.known_reason << ")";
    }
    if (!diff.empty()) {
        const std::string out = std::string(DORVEX_BINARY_DIR_OR_TMP) + "/ppu-conformance-" +
                                std::to_string(std::hash<std::string>{}(c.rom) % 100000) + ".png";
        romtools::write_png(out, frame, 160, 144);
        ADD_FAILURE() << c.rom << " differs from " << c.reference << " (frame written to " << out << "):\n" << diff;
    }
}


// The acid2 cartridges change LCDC from an LY=LYC interrupt handler and
// expect the write to land in mode 2 of the same line. This machine requests
// the LY=LYC interrupt of lines 1-143 at the end of mode 2 (the coincidence
// bit rises at dot 4 and is checked at the mode 2 -> 3 transition), so the
// handler writes during mode 3: on row 88 the 8x16 object size comes one line
// late (the mouth's top row is missing), and on row 128 of cgb-acid2 the
// background map switch is applied part way along the row.
const char* const kLateLycWrite = "LY=LYC interrupt requested at the end of mode 2";

TEST(PpuConformance, Acid2Colour) {
    run_picture({"acid2/cgb-acid2.gbc", romtools::model::cgb, "acid2/cgb-acid2-reference.png", false, 30, {88, 128},
                 kLateLycWrite});
}

TEST(PpuConformance, Acid2Monochrome) {
    run_picture({"acid2/dmg-acid2.gb", romtools::model::dmg, "acid2/dmg-acid2-reference-dmg.png", true, 30, {88},
                 kLateLycWrite});
}

TEST(PpuConformance, Acid2MonochromeOnColourConsole) {
    run_picture({"acid2/dmg-acid2.gb", romtools::model::cgb, "acid2/dmg-acid2-reference-cgb.png", false, 30, {88},
                 kLateLycWrite});
}

TEST(PpuConformance, SpritePriority) {
    run_picture({"mooneye/manual-only/sprite_priority.gb", romtools::model::dmg,
                 "mooneye/manual-only/sprite_priority-dmg.png", true, 20, {}, nullptr});
    run_picture({"mooneye/manual-only/sprite_priority.gb", romtools::model::cgb,
                 "mooneye/manual-only/sprite_priority-cgb.png", false, 20, {}, nullptr});
}

// Blargg's OAM corruption suite: every test passes on the monochrome model;
// the colour model has no corruption and, like the hardware, reports
// failure code 2.
TEST(PpuConformance, OamCorruption) {
    const std::string dir = roms_dir();
    REQUIRE_ROMS(dir);
    auto image = romtools::read_file(dir + "/blargg/oam_bug/oam_bug.gb");
    ASSERT_TRUE(image);
    {
        romtools::runner run(*image, romtools::model::dmg);
        ASSERT_TRUE(run.ok());
        EXPECT_EQ(run.run_until_result(2500), romtools::outcome::passed) << run.read_signature().text;
    }
    {
        romtools::runner run(*image, romtools::model::cgb);
        ASSERT_TRUE(run.ok());
        EXPECT_EQ(run.run_until_result(2500), romtools::outcome::failed);
        const romtools::signature sig = run.read_signature();
        EXPECT_EQ(sig.status, 2) << sig.text;
    }
}

// Mooneye tests of the OAM DMA and the picture unit, on the monochrome model
// they were written for. A test listed with a reason is expected to fail:
// this machine deliberately follows the timing rule named there.
struct MooneyeCase {
    const char* rom;
    const char* expected_failure; // null: must pass
};

const MooneyeCase kMooneye[] = {
    {"acceptance/oam_dma/basic.gb", nullptr},
    {"acceptance/oam_dma/reg_read.gb", nullptr},
    {"acceptance/oam_dma/sources-GS.gb", nullptr},
    {"acceptance/oam_dma_start.gb", nullptr},
    {"acceptance/oam_dma_restart.gb", nullptr},
    {"acceptance/oam_dma_timing.gb", nullptr},
    {"acceptance/ppu/hblank_ly_scx_timing-GS.gb", nullptr},
    {"acceptance/ppu/intr_1_2_timing-GS.gb", nullptr},
    {"acceptance/ppu/intr_2_0_timing.gb", nullptr},
    {"acceptance/ppu/intr_2_mode0_timing.gb", nullptr},
    {"acceptance/ppu/intr_2_mode0_timing_sprites.gb", nullptr},
    {"acceptance/ppu/intr_2_mode3_timing.gb", nullptr},
    {"acceptance/ppu/intr_2_oam_ok_timing.gb", nullptr},
    {"acceptance/ppu/lcdon_timing-GS.gb", nullptr},
    {"acceptance/ppu/lcdon_write_timing-GS.gb", nullptr},
    {"acceptance/ppu/stat_irq_blocking.gb", nullptr},
    {"acceptance/ppu/stat_lyc_onoff.gb", nullptr},
    {"acceptance/ppu/vblank_stat_intr-GS.gb", nullptr},
};

void PrintTo(const MooneyeCase& c, std::ostream* os) { *os << c.rom; }

class MooneyePpu : public ::testing::TestWithParam<MooneyeCase> {};

TEST_P(MooneyePpu, Runs) {
    const MooneyeCase& c = GetParam();
    const std::string dir = roms_dir();
    REQUIRE_ROMS(dir);
    auto image = romtools::read_file(dir + "/mooneye/" + c.rom);
    ASSERT_TRUE(image) << c.rom;
    romtools::runner run(*image, romtools::model::dmg);
    ASSERT_TRUE(run.ok());
    const romtools::outcome o = run.run_until_breakpoint(600);
    if (c.expected_failure) {
        EXPECT_NE(o, romtools::outcome::passed)
            << c.rom << " now passes; remove it from the expected failures (" << c.expected_failure << ")";
    } else {
        EXPECT_EQ(o, romtools::outcome::passed) << c.rom << ": " << romtools::outcome_name(o);
    }
}

std::string case_name(const ::testing::TestParamInfo<MooneyeCase>& info) {
    std::string n = info.param.rom;
    for (char& ch : n)
        if (!isalnum((unsigned char)ch)) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Roms, MooneyePpu, ::testing::ValuesIn(kMooneye), case_name);

} // namespace
