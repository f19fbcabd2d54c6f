// Blargg's combined test ROMs print their results on screen as well: once a
// ROM has reported, its picture must show the same text as the reference
// screenshot. Both are thresholded to black and white first, since the
// references were taken with other palettes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "romtools.h"

namespace {

// Runs each listed ROM on an emulated machine, then compares the frame it ends on with a PNG,
// pixel by pixel in black and white. Data goes from a kCases entry through the test body, which
// loads the ROM and the picture, to differing_rows, whose list of rows decides the result. An
// entry without a failure reason needs that list empty; one with a reason needs it non-empty. A
// missing ROM skips the case, while an unreadable or wrongly sized reference fails it.
struct screen_case {
    const char* rom;
    const char* reference;
    romtools::model model;
    int max_frames;
    const char* expected_failure;  // null: must match
};

using M = romtools::model;

const screen_case kCases[] = {
    {"blargg/cpu_instrs/cpu_instrs.gb", "blargg/cpu_instrs/cpu_instrs-dmg-cgb.png", M::cgb, 3000, nullptr},
    {"blargg/cpu_instrs/cpu_instrs.gb", "blargg/cpu_instrs/cpu_instrs-dmg-cgb.png", M::dmg, 5000, nullptr},
    {"blargg/instr_timing/instr_timing.gb", "blargg/instr_timing/instr_timing-dmg-cgb.png", M::cgb, 300, nullptr},
    {"blargg/mem_timing/mem_timing.gb", "blargg/mem_timing/mem_timing-dmg-cgb.png", M::cgb, 600, nullptr},
    {"blargg/mem_timing-2/mem_timing.gb", "blargg/mem_timing-2/mem_timing-dmg-cgb.png", M::cgb, 600, nullptr},
    {"blargg/halt_bug.gb", "blargg/halt_bug-dmg-cgb.png", M::cgb, 600, nullptr},
    {"blargg/interrupt_time/interrupt_time.gb", "blargg/interrupt_time/interrupt_time-cgb.png", M::cgb, 600, nullptr},
    {"blargg/oam_bug/oam_bug.gb", "blargg/oam_bug/oam_bug-dmg.png", M::dmg, 2000, nullptr},
    {"blargg/cgb_sound/cgb_sound.gb", "blargg/cgb_sound/cgb_sound-cgb.png", M::cgb, 3000,
     "the sound unit leaves out hardware quirks that several sub-tests check (see the sound conformance list)"},
    {"blargg/dmg_sound/dmg_sound.gb", "blargg/dmg_sound/dmg_sound-dmg.png", M::dmg, 3000,
     "the sound unit leaves out hardware quirks that several sub-tests check (see the sound conformance list)"},
};

// Weighted brightness with weights that sum to 1000, so black gives 0 and white 255; the top byte
// of the pixel is ignored. Pure green gives 255 * 587 / 1000 = 149 and counts as light, pure red
// gives 76 and counts as dark.
bool dark(uint32_t pixel) {
    const uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    return (r * 299 + g * 587 + b * 114) / 1000 < 128;
}

// Rows that differ after thresholding, as "row: columns" lines.
std::vector<std::string> differing_rows(const uint32_t* frame, const std::vector<uint32_t>& reference) {
    std::vector<std::string> rows;
    for (int y = 0; y < GB_SCREEN_HEIGHT; y++) {
        std::string columns;
        int count = 0;
        for (int x = 0; x < GB_SCREEN_WIDTH; x++) {
            // One index serves both pictures, so the reference must hold a full screen of pixels;
            // the test asserts its size before it calls here.
            const int i = y * GB_SCREEN_WIDTH + x;
            if (dark(frame[i]) != dark(reference[i])) {
                // Counting goes on past eight, so the message has the true total but lists only
                // the first eight columns.
                if (count++ < 8) columns += " " + std::to_string(x);
            }
        }
        if (count) rows.push_back("row " + std::to_string(y) + ": " + std::to_string(count) + " pixels at" + columns);
    }
    return rows;
}

class BlarggScreen : public ::testing::TestWithParam<screen_case> {};

TEST_P(BlarggScreen, ShowsTheReferenceText) {
    const screen_case& c = GetParam();
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    if (dir.empty()) GTEST_SKIP() << "test ROMs not found (set DORVEX_TESTROMS or provide ../shared/testroms)";
    auto image = romtools::read_file(dir + "/" + c.rom);
    if (!image) GTEST_SKIP() << "test ROM not present: " << c.rom;
    std::vector<uint32_t> reference;
    int width = 0, height = 0;
    ASSERT_TRUE(romtools::read_png(dir + "/" + c.reference, reference, width, height)) << c.reference;
    ASSERT_EQ(width, GB_SCREEN_WIDTH);
    ASSERT_EQ(height, GB_SCREEN_HEIGHT);

    romtools::runner runner(*image, c.model);
    ASSERT_TRUE(runner.ok());
    // The returned outcome is not looked at: the picture alone decides this test.
    runner.run_until_result(c.max_frames);
    // A few more frames, so the last line of text is on screen.
    for (int i = 0; i < 30; i++) runner.run_frame();
    ASSERT_NE(runner.frame(), nullptr);

    const std::vector<std::string> rows = differing_rows(runner.frame(), reference);
    // An entry with a reason is checked the other way round, so a ROM that starts to match fails
    // here until its reason is removed.
    if (c.expected_failure) {
        EXPECT_FALSE(rows.empty()) << c.rom << " now matches; remove it from the expected failures ("
                                   << c.expected_failure << ")";
        return;
    }
    std::string report;
    for (const std::string& row : rows) report += "\n  " + row;
    EXPECT_TRUE(rows.empty()) << c.rom << " differs from " << c.reference << " in " << rows.size() << " rows:"
                              << report;
}

// GoogleTest wants unique names made of letters, digits and underscores. The model suffix keeps
// the two cpu_instrs entries apart; blargg/halt_bug.gb on the colour model becomes
// blargg_halt_bug_gb_cgb.
std::string case_name(const ::testing::TestParamInfo<screen_case>& info) {
    std::string name = info.param.rom;
    for (char& ch : name) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name + (info.param.model == M::cgb ? "_cgb" : "_dmg");
}

INSTANTIATE_TEST_SUITE_P(Roms, BlarggScreen, ::testing::ValuesIn(kCases), case_name);

}  // namespace
