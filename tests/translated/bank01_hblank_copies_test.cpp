// Bank 1's HBlank-timed tile copies: the 16-byte copy 01:41A8 and the end
// of the longer copy from 01:4228 (entered after a run's first steps, which
// a stand-in at 01:4221 makes), translated and compared with the
// interpreter through the routine harness with the LCD on, entered at each
// PPU mode. The waits read STAT, so the translated code must charge every
// instruction's cycles for the writes to land on the same lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kTileCopy = 0x41A8, kRunStart = 0x4221;
constexpr u16 kStat = 0xFF41, kLy = 0xFF44, kLcdc = 0xFF40;
constexpr u16 kSource = 0xC800;
constexpr u8 kUntouched = 0x5A;

const kit::BuiltImage& image_with_run_start() {
    static const kit::BuiltImage image = builder().stand_ins({kit::fixture("hblank_copy_stand_ins.sm83")}).build();
    return image;
}

class Bank01HblankCopies : public kit::TranslatedTest {
protected:
    Bank01HblankCopies() : TranslatedTest(image_with_run_start(), {"hblank_vram_copy", "hblank_copy_tail"}) {}
};

u8 source_byte(int i) { return static_cast<u8>(i * 7 + 0x31); }

enum class At { HBlankStart, MidHBlank, OamSearch, Drawing, VBlank };

u8 mode_of(At at) {
    switch (at) {
    case At::HBlankStart:
    case At::MidHBlank: return 0;
    case At::VBlank: return 1;
    case At::OamSearch: return 2;
    case At::Drawing: return 3;
    }
    return 0;
}

// The LCD on and the interrupts off, 23 source bytes in work RAM, the
// destination page and its neighbour filled, and the machine advanced to
// the given mode on line `line` (in VBlank: on line 0x92).
void prepare(gb_context* c, u16 dest, At at, u8 line) {
    kit::bus_write(c, 0xFFFF, 0x00);
    kit::bus_write(c, kLcdc, 0x00);
    for (u16 a = 0x9000; a < 0x9200; ++a) kit::bus_write(c, a, kUntouched);
    kit::bus_write(c, kLcdc, 0x91);
    for (int i = 0; i < 23; ++i) kit::bus_write(c, static_cast<u16>(kSource + i), source_byte(i));
    const u8 want_line = at == At::VBlank ? 0x92 : line;
    while (kit::bus_read(c, kLy) != want_line) gb_tick(c, 4);
    // A line's first cycles read as mode 0: an HBlank is looked for after
    // the line's drawing.
    if (mode_of(at) == 0)
        while ((kit::bus_read(c, kStat) & 3) != 3) gb_tick(c, 4);
    while ((kit::bus_read(c, kStat) & 3) != mode_of(at)) gb_tick(c, 4);
    if (at == At::MidHBlank) gb_tick(c, 80);
    c->hl = kSource;
    c->bc = dest;
}

// The 16-byte copy from each PPU mode and to three places in a page: every
// byte lands, the destination wraps inside its page until the final INC BC,
// and the copy starts at the next HBlank, never in the one under way: the
// first run on the line after the entry's, the second on the line after
// that (from VBlank: lines 0 and 1 of the next frame).
TEST_F(Bank01HblankCopies, TileCopyLandsEveryByteFromEveryMode) {
    struct Row {
        const char* name;
        At at;
        u16 dest;
        u16 end_bc;
        u8 end_ly;
        u8 lyc = 0x99;  // a line the copies never reach
    };
    const Row rows[] = {
        {"at an HBlank's start", At::HBlankStart, 0x9000, 0x9010, 0x12},
        {"mid-HBlank: waits for the next one", At::MidHBlank, 0x9000, 0x9010, 0x12},
        {"in the OAM search", At::OamSearch, 0x9000, 0x9010, 0x11},
        {"while drawing", At::Drawing, 0x9000, 0x9010, 0x11},
        {"in VBlank: lines 0 and 1", At::VBlank, 0x9000, 0x9010, 0x01},
        {"a page's last tile: the final INC BC carries", At::OamSearch, 0x90F0, 0x9100, 0x11},
        {"from 0x90F8: wraps inside the page", At::OamSearch, 0x90F8, 0x9008, 0x11},
        {"from 0x90F5: the first run's last INC C wraps", At::OamSearch, 0x90F5, 0x9005, 0x11},
        // The waits look at the mode bits only: LY = LYC on either run's
        // line (STAT bit 2 set there) moves no run.
        {"LYC on the second run's line", At::OamSearch, 0x9000, 0x9010, 0x11, 0x11},
        {"LYC on the first run's line", At::OamSearch, 0x9000, 0x9010, 0x11, 0x10},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kTileCopy;
        k.spans = {"hblank_vram_copy"};
        k.setup = [r](gb_context* c) {
            prepare(c, r.dest, r.at, 0x10);
            kit::bus_write(c, 0xFF45, r.lyc);
        };
        k.check = [r](gb_context* t) {
            std::vector<u16> written;
            for (int i = 0; i < 16; ++i) {
                const u16 a = static_cast<u16>((r.dest & 0xFF00) | ((r.dest + i) & 0xFF));
                written.push_back(a);
                EXPECT_EQ(kit::vram(t, 0, a), source_byte(i)) << "byte " << i;
            }
            for (u16 a = 0x9000; a < 0x9200; ++a) {
                bool mine = false;
                for (u16 w : written) mine = mine || w == a;
                if (!mine) EXPECT_EQ(kit::vram(t, 0, a), kUntouched) << std::hex << a;
            }
            EXPECT_EQ(t->hl, kSource + 16);
            EXPECT_EQ(t->bc, r.end_bc);
            EXPECT_EQ(t->a, source_byte(15));
            EXPECT_EQ(kit::bus_read(t, kLy), r.end_ly);
        };
        cases.push_back(k);
    }
    kit::run_cases(image_with_run_start(), cases, kit::from_rom_bank(1));
}

// The longer copy's end: runs of 9, 9 and 5 bytes, 23 in all, with INC BC
// after the 7th (a tile's end) and after the last. From 0x90F9 the first
// INC BC crosses into the next page; from 0x90E9 the last one does. Begun
// on the last visible line, the copy ends on line 1 of the next frame.
TEST_F(Bank01HblankCopies, LongerCopyCrossesIntoTheNextTile) {
    struct Row {
        const char* name;
        u16 from, bc_after;
        u16 untouched;  // a byte the copy must skip
        const char* why;
        u8 line = 0x20, end_ly = 0x22;  // the first run's line, the last run's
    };
    std::vector<kit::Case> cases;
    for (const Row& r : {Row{"from 0x90F9", 0x90F9, 0x9110, 0x9000, "the 7th byte's INC BC carries"},
                         Row{"from 0x90E9", 0x90E9, 0x9100, 0x90E8, "nothing before the start"},
                         // The first run on the last visible line: the
                         // second waits through the vertical blank for line
                         // 0, the third takes line 1.
                         Row{"across the vertical blank", 0x9000, 0x9017, 0x9017, "nothing past the copy", 0x8F,
                             0x01}}) {
        kit::Case k;
        k.name = r.name;
        k.entry = kRunStart;
        k.spans = {"hblank_copy_tail"};
        k.max_interpreted_share = 0.1;  // the stand-in's four instructions
        k.setup = [r](gb_context* c) { prepare(c, r.from, At::OamSearch, r.line); };
        k.check = [r](gb_context* t) {
            for (int i = 0; i < 23; ++i) {
                const u16 a = static_cast<u16>(r.from + i);
                EXPECT_EQ(kit::vram(t, 0, a), source_byte(i)) << "byte " << i;
            }
            EXPECT_EQ(kit::vram(t, 0, r.untouched), kUntouched) << r.why;
            EXPECT_EQ(kit::vram(t, 0, static_cast<u16>(r.from + 23)), kUntouched) << "nothing past the copy";
            EXPECT_EQ(t->hl, kSource + 23);
            EXPECT_EQ(t->bc, r.bc_after) << "the last INC BC";
            EXPECT_EQ(t->a, source_byte(22));
            EXPECT_EQ(kit::bus_read(t, kLy), r.end_ly) << "three runs on consecutive lines";
        };
        cases.push_back(k);
    }
    kit::run_cases(image_with_run_start(), cases, kit::from_rom_bank(1));
}

// Both copies in lockstep with the interpreter: one entered mid-HBlank, one
// in VBlank.
TEST_F(Bank01HblankCopies, CopiesInLockstep) {
    struct Row {
        u16 entry;
        At at;
        std::vector<std::string> spans;
    };
    for (const Row& r : {Row{kTileCopy, At::MidHBlank, {"hblank_vram_copy"}},
                         Row{kRunStart, At::VBlank, {"hblank_copy_tail"}}}) {
        SCOPED_TRACE(r.entry);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = r.spans;
        call.max_interpreted_share = 0.1;
        call.setup = [r](gb_context* c) {
            kit::map_rom_bank(c, 1);
            prepare(c, 0x9020, r.at, 0x30);
        };
        kit::run_routine_lockstep(image_with_run_start(), call, [](gb_context* t) {
            EXPECT_EQ(kit::vram(t, 0, 0x9020), source_byte(0));
            EXPECT_EQ(kit::vram(t, 0, 0x902F), source_byte(15));
        });
    }
}

}  // namespace
