// Bank 6's colour palettes (guest/bank06/palette_upload.sm83,
// palette_stepping.sm83 and hud_palette_and_fade_out.sm83): the upload of
// the shown colours into palette RAM in every vertical blank, the fade step
// with its frame wait, the colour-range offset, the 192-byte buffer copy,
// the HUD palette and the fade-out to white, run translated and compared with the
// interpreter, their outcomes checked against a model of the colour
// arithmetic; the upload resumed inside its unrolled run and with writes
// that fall in mode 3; the wait with an HDMA transfer pending and after a
// STAT interrupt; the home bank's fade-in from white frame by frame; and
// lockstep runs with a vertical blank in the middle of a step.
//
// The image is the home-bank one, with the HUD palette's colours: its
// vertical-blank handler 0x0DBA calls the real uploads through 0x18E0 and
// 0x18E9, and its fade-in 0x18A0 calls the real step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ppu.h"
#include "support/guest_flags.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/sound_writes.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

using kit::set_flags;
using kit::flags_of;

constexpr u16 kUploadBackground = 0x4E2D, kUploadObjects = 0x4E39;
constexpr u16 kStep = 0x4C8A, kWait = 0x4D29, kRange = 0x4C77, kCopy = 0x4C10;
constexpr u16 kFadeIn = 0x1474;      // LCD on, then the fade-in from white 0x18A0
constexpr u16 kAfterFadeStep = 0x18B6;  // the fade-in's instruction after its CALL of the step
const u16 kShown = guest::palette_display_buffer;
const u16 kBase = guest::palette_base_buffer;
const u16 kSourcePointer = kit::guest_addr("palette_source_pointer");
const u16 kOffsetLevel = kit::guest_addr("palette_offset_level");
constexpr u16 kBcps = 0xFF68, kOcps = 0xFF6A, kLcdc = 0xFF40, kHdma5 = 0xFF55;
constexpr u8 kUntouched = 0xEE;

// hud_palette_data: four colours, eight bytes no other colour here has.
const std::vector<u8> kHudPalette = {0x21, 0x43, 0x65, 0x07, 0xA9, 0x4B, 0xED, 0x2F};

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = builder().patch("hud_palette_data", kHudPalette).build();
    return img;
}

class Bank06Palettes : public kit::TranslatedTest {
protected:
    Bank06Palettes()
        : TranslatedTest(image_built(), {"upload_cgb_palettes", "step_palette_buffers", "halt_until_vblank",
                                         "offset_palette_range", "copy_palette_buffer", "load_hud_palette",
                                         "fade_to_white"}) {}
};

// Colour words: red bits 0-4, green 5-9, blue 10-14.
constexpr u16 rgb(int r, int g, int b) { return static_cast<u16>(r | g << 5 | b << 10); }
// A channel moved by the signed offset: up and held at 31, or down and held at 0.
int offset_channel(int v, u8 d) { return d & 0x80 ? std::max(0, v - (256 - d)) : std::min(31, v + d); }
// A colour moved by the offset; offset 0 leaves the word as it is, bit 15 included.
u16 offset_colour(u16 w, u8 d) {
    if (d == 0) return w;
    return rgb(offset_channel(w & 0x1F, d), offset_channel(w >> 5 & 0x1F, d), offset_channel(w >> 10 & 0x1F, d));
}
// Base colour n (of 96 or more): every channel value turns up.
u16 base_colour(int n) { return static_cast<u16>((n * 0x2F5B + 0x1234) & 0x7FFF); }
// Byte k of the shown sets' pattern in a WRAM bank: no two banks alike.
u8 shown_byte(int bank, int k) { return static_cast<u8>(0x40 * bank + 7 * k + 1); }

// The LCD off, palette RAM all kUntouched, the shown sets' pattern in WRAM
// banks 1 and 2, the bank given selected.
void palette_state(gb_context* c, u8 wram_bank) {
    kit::bus_write(c, kLcdc, 0x00);
    for (int k = 0; k < 64; ++k) c->ppu->bg_palette_ram[k] = c->ppu->obj_palette_ram[k] = kUntouched;
    for (int bank = 1; bank <= 2; ++bank)
        for (int k = 0; k < 128; ++k) kit::set_ram(c, static_cast<u16>(kShown + k), shown_byte(bank, k), bank);
    kit::map_wram_bank(c, wram_bank);
}

// ------------------------------------------------------------------ upload

struct UploadRow {
    const char* name;
    u16 entry;
    u8 wram_bank;
    bool objects;     // object palette RAM (else background)
    u16 hl;           // HL at entry (used by the entries inside the run)
    u8 index;         // the index register before the call (the entries set 0x80 themselves)
    int first, count; // the source bytes moved, from byte `first` of the shown sets
    u16 hl_after;
};
const UploadRow kUploadRows[] = {
    {"background set from WRAM bank 2", kUploadBackground, 2, false, 0x1234, 0x9F, 0, 64, 0xD120},
    {"object set from WRAM bank 2", kUploadObjects, 2, true, 0x1234, 0x9F, 64, 64, 0xD160},
    {"WRAM bank 1 selected: bank 1's bytes", kUploadBackground, 1, false, 0x1234, 0x80, 0, 64, 0xD120},
    {"entered at 0x4E28: two bytes at the index", 0x4E28, 2, false, 0xD0F0, 0x85, 0x10, 2, 0xD0F2},
    {"entered at 0x4E18: ten bytes, the index wraps", 0x4E18, 2, true, 0xD130, 0xBB, 0x50, 10, 0xD13A},
};

// Palette RAM after the row: `count` bytes from the index on (wrapping at
// 64), the rest untouched; the index register past them, auto-increment on.
void expect_uploaded(const gb_context* t, const UploadRow& r) {
    const u8* ram = r.objects ? t->ppu->obj_palette_ram : t->ppu->bg_palette_ram;
    const u8* other = r.objects ? t->ppu->bg_palette_ram : t->ppu->obj_palette_ram;
    const bool whole = r.count == 64;
    const int start = whole ? 0 : r.index & 0x3F;
    for (int k = 0; k < 64; ++k) {
        const int n = (k - start + 64) % 64;
        const u8 want = n < r.count ? shown_byte(r.wram_bank, r.first + n) : kUntouched;
        ASSERT_EQ(ram[k], want) << "palette byte " << k;
        ASSERT_EQ(other[k], kUntouched) << "the other palette RAM, byte " << k;
    }
    EXPECT_EQ(kit::bus_read(const_cast<gb_context*>(t), r.objects ? kOcps : kBcps) & 0xBF, 0x80 | ((start + r.count) & 0x3F));
}

// Entered with ROM bank 6 mapped: palette RAM, HL past the bytes, C the data
// register, A the last byte, B, D, E and the flags kept.
TEST_F(Bank06Palettes, UploadSendsTheShownSetToItsPaletteRam) {
    std::vector<kit::Case> cases;
    for (const UploadRow& r : kUploadRows)
        cases.push_back({r.name, r.entry,
                         [r](gb_context* c) {
                             palette_state(c, r.wram_bank);
                             kit::bus_write(c, r.objects ? kOcps : kBcps, r.index);
                             c->hl = r.hl;
                             c->c = r.objects ? 0x6B : 0x69;
                             c->b = 0x5B;
                             c->de = 0xD1E2;
                             set_flags(c, 0xB0);
                         },
                         [r](gb_context* t) {
                             expect_uploaded(t, r);
                             EXPECT_EQ(t->hl, r.hl_after);
                             EXPECT_EQ(t->c, r.objects ? 0x6B : 0x69);
                             EXPECT_EQ(t->a, shown_byte(r.wram_bank, r.first + r.count - 1));
                             EXPECT_EQ(t->b, 0x5B);
                             EXPECT_EQ(t->de, 0xD1E2);
                             EXPECT_EQ(flags_of(t), 0xB0);
                         },
                         {"upload_cgb_palettes"}});
    kit::run_cases(image_built(), cases, kit::from_rom_bank(6));
}

// A return to the dispatcher after every instruction: after the tenth write
// the index stands at 10 and byte 10 is not yet written; resumed at 0x4DC0,
// the rest lands at its own indices.
TEST_F(Bank06Palettes, UploadResumedInsideTheRunLosesNoByte) {
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    kit::BreakpointOn breakpoint;
    kit::RoutineCall call;
    call.entry = kUploadBackground;
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 6);
        palette_state(c, 2);
    };
    const u16 trap = image_built().return_trap;
    kit::enter(t.get(), call, trap);
    kit::enter(i.get(), call, trap);
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep both(t.get(), i.get());
    ASSERT_EQ(both.until_pc(0x4DC0, 200), "");
    EXPECT_EQ(kit::bus_read(t.get(), kBcps) & 0xBF, 0x8A);
    EXPECT_EQ(t->ppu->bg_palette_ram[9], shown_byte(2, 9));
    EXPECT_EQ(t->ppu->bg_palette_ram[10], kUntouched);
    ASSERT_EQ(both.until_pc(trap, 400), "");
    expect_uploaded(t.get(), kUploadRows[0]);
    EXPECT_EQ(kit::since(from, t.get()).native_in("upload_cgb_palettes"), 134u);
}

// The LCD on from line 0: the run crosses the mode-3 stretches of its first
// lines. A write in mode 3 leaves its byte as it was, the index still moves
// on: every byte holds either its own source byte or the old value, some of
// each, and the index wraps to 0.
TEST_F(Bank06Palettes, UploadWriteInModeThreeIsDroppedAndTheIndexMovesOn) {
    kit::RoutineCall call;
    call.entry = kUploadBackground;
    call.spans = {"upload_cgb_palettes"};
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 6);
        palette_state(c, 2);
        kit::bus_write(c, kLcdc, 0x91);
    };
    kit::run_checked(image_built(), call, [](gb_context* t) {
        int dropped = 0;
        for (int k = 0; k < 64; ++k) {
            const u8 v = t->ppu->bg_palette_ram[k];
            if (v == kUntouched) {
                ++dropped;
                continue;
            }
            EXPECT_EQ(v, shown_byte(2, k)) << "byte " << k << " at its own index";
        }
        EXPECT_GT(dropped, 0) << "some writes fell in mode 3";
        EXPECT_LT(dropped, 64);
        EXPECT_EQ(kit::bus_read(t, kBcps) & 0xBF, 0x80);
    });
}

// --------------------------------------------------------------- the step

// WRAM bank 2 selected (as the callers leave it), the LCD on, the vertical
// blank enabled with IME on, game mode 0 with a lone RET as its sprite DMA;
// the 96 base colours (the first one `first`), the shown ones 0x7FFF.
void step_state(gb_context* c, u16 first, u8 d) {
    kit::map_rom_bank(c, 6);
    palette_state(c, 2);
    for (int n = 0; n < 96; ++n) {
        kit::set_ram16(c, static_cast<u16>(kBase + 2 * n), n == 0 ? first : base_colour(n), 2);
        kit::set_ram16(c, static_cast<u16>(kShown + 2 * n), 0x7FFF, 2);
    }
    kit::bus_write(c, kLcdc, 0x91);
    kit::set_ram(c, guest::lcdc_shadow, 0x91);  // the handler writes LCDC from it
    c->hram[0] = 0xC9;
    kit::set_ram(c, guest::game_mode, 0);
    kit::set_ram(c, guest::vblank_flag, 0);
    c->io[0x80] = 0x01;
    c->io[0x0F] = 0x00;
    c->ime = 1;
    c->d = d;
    c->e = 0x37;
    c->bc = 0x1122;
}

// All 96 shown colours from the base moved by D, and the first two sets in
// palette RAM: the vertical blank the step waited for uploaded them.
void expect_shown(const gb_context* t, u16 first, u8 d) {
    for (int n = 0; n < 96; ++n) {
        const u16 want = offset_colour(n == 0 ? first : base_colour(n), d);
        ASSERT_EQ(kit::ram16(t, static_cast<u16>(kShown + 2 * n), 2), want) << "shown colour " << n;
        ASSERT_EQ(kit::ram16(t, static_cast<u16>(kBase + 2 * n), 2), n == 0 ? first : base_colour(n)) << "base " << n;
        if (n < 64) {
            const u8* ram = n < 32 ? t->ppu->bg_palette_ram : t->ppu->obj_palette_ram;
            const int k = 2 * (n % 32);
            ASSERT_EQ(ram[k] | ram[k + 1] << 8, want) << "palette RAM colour " << n;
        }
    }
}

struct StepRow {
    const char* name;
    u16 first;
    u8 d;
    u16 want;  // the first shown colour
};
const StepRow kStepRows[] = {
    {"0x7C1F, D 0", 0x7C1F, 0x00, 0x7C1F},
    {"0x7C1F, D 1: green 1", 0x7C1F, 0x01, 0x7C3F},
    {"0x7C1F, D 0xFF: blue and red 30", 0x7C1F, 0xFF, 0x781E},
    {"0x7C1F, D 31: white", 0x7C1F, 0x1F, 0x7FFF},
    {"black, D 0x80", 0x0000, 0x80, 0x0000},
    {"D 0x7F: white", 0x1234, 0x7F, 0x7FFF},
    {"channels of 30, D 1: 31", rgb(30, 30, 30), 0x01, 0x7FFF},
    {"channels of 3, D 0xFD: 0", rgb(3, 3, 3), 0xFD, 0x0000},
    {"channels of 3, D 0xFC: 0", rgb(3, 3, 3), 0xFC, 0x0000},
    {"D 0 keeps bit 15", 0x8421, 0x00, 0x8421},
};

// One step from its entry to its return after the vertical blank: the shown
// colours and palette RAM; HL = 0xD1A0, the source pointer 0xD0E0, E = 0, D
// kept, A = vblank_flag = 1 and the flags of AND A.
TEST_F(Bank06Palettes, StepMovesEveryColourByTheOffsetAndShowsItAfterTheVerticalBlank) {
    std::vector<kit::Case> cases;
    for (const StepRow& r : kStepRows)
        cases.push_back({r.name, kStep, [r](gb_context* c) { step_state(c, r.first, r.d); },
                         [r](gb_context* t) {
                             EXPECT_EQ(kit::ram16(t, kShown, 2), r.want);
                             expect_shown(t, r.first, r.d);
                             EXPECT_EQ(t->hl, 0xD1A0);
                             EXPECT_EQ(kit::ram16(t, kSourcePointer), 0xD0E0);
                             EXPECT_EQ(t->e, 0);
                             EXPECT_EQ(t->d, r.d);
                             EXPECT_EQ(t->a, 1);
                             EXPECT_EQ(kit::ram(t, guest::vblank_flag), 1);
                             EXPECT_EQ(flags_of(t), 0x20);
                             EXPECT_EQ(t->wram_bank, 2);
                         },
                         {"step_palette_buffers", "halt_until_vblank", "fade_palette_color", "upload_cgb_palettes",
                          "vblank_handler"},
                         0.01});
    kit::run_cases(image_built(), cases);
}

// With no channel held at a limit and no interrupt, a step takes 53,456
// cycles from its first instruction through its jump into the wait.
TEST_F(Bank06Palettes, StepWithoutALimitTakesItsCycles) {
    auto t = machine(image_built().bytes, true);
    ASSERT_TRUE(t);
    kit::RoutineCall call;
    call.entry = kStep;
    call.setup = [](gb_context* c) {
        step_state(c, rgb(1, 2, 3), 0x02);
        for (int n = 0; n < 96; ++n) kit::set_ram16(c, static_cast<u16>(kBase + 2 * n), rgb(n % 29, (n + 5) % 29, (n + 9) % 29), 2);
        c->ime = 0;
    };
    kit::BreakpointOn breakpoint;
    kit::enter(t.get(), call, image_built().return_trap);
    const u32 start = t->cycles;
    const kit::CountMark from = kit::mark(t.get());
    ASSERT_TRUE(run_to(t.get(), kWait, 100000));
    EXPECT_EQ(t->cycles - start, 53456u);
    EXPECT_EQ(kit::since(from, t.get()).native_in("step_palette_buffers"), 6u + 96 * 3 + 1);
}

// ---------------------------------------------------------------- the wait

struct WaitSeen {
    int halts = 0;               // HALTs executed
    bool halted_with_hdma = false;  // a HALT while HDMA5 read other than 0xFF
    int polls = 0;               // reads of HDMA5
};

// The wait from its entry to its return in lockstep, noting every HALT and
// every poll of HDMA5.
WaitSeen run_wait(const kit::Setup& setup) {
    WaitSeen seen;
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    EXPECT_TRUE(t && i);
    if (!t || !i) return seen;
    kit::BreakpointOn breakpoint;
    kit::RoutineCall call;
    call.entry = kWait;
    call.setup = setup;
    const u16 trap = image_built().return_trap;
    kit::enter(t.get(), call, trap);
    kit::enter(i.get(), call, trap);
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep both(t.get(), i.get());
    for (int k = 0; k < 400000 && !(t->pc == trap && !t->halted); ++k) {
        if (!t->halted && t->pc == 0x4D31) {
            ++seen.halts;
            if (kit::bus_read(t.get(), kHdma5) != 0xFF) seen.halted_with_hdma = true;
        }
        if (!t->halted && t->pc == 0x4D2C) ++seen.polls;
        const std::string d = both.step();
        EXPECT_EQ(d, "");
        if (!d.empty()) return seen;
    }
    EXPECT_EQ(t->pc, trap);
    EXPECT_EQ(t->a, 1);
    EXPECT_EQ(flags_of(t.get()), 0x20);
    EXPECT_EQ(kit::ram(t.get(), guest::vblank_flag), 1);
    EXPECT_GE(kit::since(from, t.get()).native_in("halt_until_vblank"), 8u);
    return seen;
}

// vblank_flag already 1 at the call: cleared first, so the wait still lasts
// to the next vertical blank (one HALT). An H-blank HDMA of four blocks
// pending: the wait polls HDMA5 until it reads 0xFF and only then halts. A
// STAT interrupt (LYC 0x40) wakes the CPU before the vertical blank: the
// flag still 0, the wait halts again.
TEST_F(Bank06Palettes, WaitHaltsOnlyWithNoHdmaPendingAndAgainAfterAnotherInterrupt) {
    const auto common = [](gb_context* c) {
        kit::map_rom_bank(c, 6);
        kit::bus_write(c, kLcdc, 0x00);
        kit::bus_write(c, kLcdc, 0x91);
        c->hram[0] = 0xC9;
        kit::set_ram(c, guest::game_mode, 0);
        c->io[0x80] = 0x01;
        c->io[0x0F] = 0x00;
        c->ime = 1;
    };
    {
        SCOPED_TRACE("flag already set");
        const WaitSeen seen = run_wait([&](gb_context* c) {
            common(c);
            kit::set_ram(c, guest::vblank_flag, 1);
        });
        EXPECT_EQ(seen.halts, 1);
    }
    {
        SCOPED_TRACE("HDMA pending");
        const WaitSeen seen = run_wait([&](gb_context* c) {
            common(c);
            kit::bus_write(c, 0xFF51, 0xC8);
            kit::bus_write(c, 0xFF52, 0x00);
            kit::bus_write(c, 0xFF53, 0x08);
            kit::bus_write(c, 0xFF54, 0x00);
            kit::bus_write(c, kHdma5, 0x83);
        });
        EXPECT_EQ(seen.halts, 1);
        EXPECT_FALSE(seen.halted_with_hdma);
        EXPECT_GT(seen.polls, 1) << "HDMA5 polled until the transfer ended";
    }
    {
        SCOPED_TRACE("STAT wake first");
        const WaitSeen seen = run_wait([&](gb_context* c) {
            common(c);
            kit::bus_write(c, guest::stat_jump_vector, 0xD9);  // RETI
            kit::bus_write(c, 0xFF45, 0x40);
            kit::bus_write(c, 0xFF41, 0x40);
            c->io[0x80] = 0x03;
        });
        EXPECT_EQ(seen.halts, 2);
    }
}

// ------------------------------------------------------ range and copy

// copy_palette_buffer, shown to base: the 192 bytes, HL and DE 192 on, B =
// 0, A the last byte, Z and N set, H clear, C as it was (both values).
TEST_F(Bank06Palettes, CopyMakesTheBaseTheShownColours) {
    std::vector<kit::Case> cases;
    for (u8 carry : {0, 1})
        cases.push_back({carry ? "carry set" : "carry clear", kCopy,
                         [carry](gb_context* c) {
                             kit::map_rom_bank(c, 6);
                             kit::map_wram_bank(c, 2);
                             for (int k = 0; k < 192; ++k) {
                                 kit::set_ram(c, static_cast<u16>(kShown + k), static_cast<u8>(k * 5 + 3), 2);
                                 kit::set_ram(c, static_cast<u16>(kBase + k), kUntouched, 2);
                             }
                             kit::set_ram(c, static_cast<u16>(kBase - 1), kUntouched, 2);
                             c->hl = kShown;
                             c->de = kBase;
                             c->flag_c = carry;
                         },
                         [carry](gb_context* t) {
                             for (int k = 0; k < 192; ++k)
                                 ASSERT_EQ(kit::ram(t, static_cast<u16>(kBase + k), 2), static_cast<u8>(k * 5 + 3)) << k;
                             EXPECT_EQ(kit::ram(t, static_cast<u16>(kBase - 1), 2), kUntouched);
                             EXPECT_EQ(t->hl, kShown + 192);
                             EXPECT_EQ(t->de, kBase + 192);
                             EXPECT_EQ(t->b, 0);
                             EXPECT_EQ(t->a, static_cast<u8>(191 * 5 + 3));
                             EXPECT_EQ(flags_of(t), 0xC0 | (carry ? 0x10 : 0));
                         },
                         {"copy_palette_buffer"}});
    kit::run_cases(image_built(), cases);
}

// offset_palette_range: E colours (0: 256) from BC to HL, each moved by D,
// no wait; the colour after them untouched; palette_offset_level = D, the
// source pointer and HL past the colours, E = 0, D kept.
TEST_F(Bank06Palettes, RangeOffsetsItsColoursWithoutWaiting) {
    struct Row {
        const char* name;
        u8 e, d;
        u16 bc, hl;
    };
    const Row rows[] = {
        {"two colours, D 3", 2, 0x03, 0xD020, 0xD300},
        {"E 0: 256 colours, D 0xF8", 0, 0xF8, 0xD400, 0xD800},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back({r.name, kRange,
                         [r](gb_context* c) {
                             kit::map_rom_bank(c, 6);
                             kit::map_wram_bank(c, 2);
                             const int n = r.e ? r.e : 256;
                             for (int k = 0; k <= n; ++k) {
                                 kit::set_ram16(c, static_cast<u16>(r.bc + 2 * k), base_colour(k), 2);
                                 kit::set_ram16(c, static_cast<u16>(r.hl + 2 * k), 0xEEEE, 2);
                             }
                             kit::set_ram(c, kOffsetLevel, 0x55);
                             c->bc = r.bc;
                             c->hl = r.hl;
                             c->d = r.d;
                             c->e = r.e;
                             c->ime = 0;
                         },
                         [r](gb_context* t) {
                             const int n = r.e ? r.e : 256;
                             for (int k = 0; k < n; ++k)
                                 ASSERT_EQ(kit::ram16(t, static_cast<u16>(r.hl + 2 * k), 2), offset_colour(base_colour(k), r.d)) << k;
                             EXPECT_EQ(kit::ram16(t, static_cast<u16>(r.hl + 2 * n), 2), 0xEEEE);
                             EXPECT_EQ(kit::ram(t, kOffsetLevel), r.d);
                             EXPECT_EQ(kit::ram16(t, kSourcePointer), r.bc + 2 * n);
                             EXPECT_EQ(t->hl, r.hl + 2 * n);
                             EXPECT_EQ(t->e, 0);
                             EXPECT_EQ(t->d, r.d);
                         },
                         {"offset_palette_range", "fade_palette_color"}});
    kit::run_cases(image_built(), cases);
}

// ------------------------------------------------------------ the fade-in

// The home bank's fade-in from white (0x1474: LCD on, then 0x18A0): after
// each of its 32 steps, D = 31 down to 0, palette RAM shows the base moved
// by that step's D; at the end the base itself. The whole fade-in also
// matches the interpreter.
TEST_F(Bank06Palettes, FadeInFromWhiteShowsEachStepAfterItsVerticalBlank) {
    const kit::Setup setup = [](gb_context* c) {
        step_state(c, base_colour(0), 0);
        kit::map_rom_bank(c, 1);
        kit::map_wram_bank(c, 1);
        kit::set_ram(c, guest::wram_bank_shadow, 1);
        kit::bus_write(c, kLcdc, 0x00);
        kit::set_ram(c, guest::lcdc_shadow, 0x11);
    };
    auto t = machine(image_built().bytes, true);
    ASSERT_TRUE(t);
    {
        kit::BreakpointOn breakpoint;
        kit::RoutineCall call;
        call.entry = kFadeIn;
        call.setup = setup;
        kit::enter(t.get(), call, image_built().return_trap);
        for (int step = 31; step >= 0; --step) {
            SCOPED_TRACE("D " + std::to_string(step));
            ASSERT_TRUE(run_to(t.get(), kAfterFadeStep, 2000000));
            ASSERT_EQ(t->d, step);
            expect_shown(t.get(), base_colour(0), static_cast<u8>(step));
            translated_harness::step(t.get());
        }
    }
    kit::RoutineCall call;
    call.entry = kFadeIn;
    call.setup = setup;
    call.spans = {"step_palette_buffers", "halt_until_vblank", "upload_cgb_palettes", "fade_palette_color"};
    call.max_interpreted_share = 0.01;
    call.max_frames = 60;
    kit::run_checked(image_built(), call, [](gb_context* r) {
        expect_shown(r, base_colour(0), 0);
        EXPECT_EQ(r->wram_bank, 1);
    });
}

// ------------------------------------------------ HUD palette, fade-out

constexpr u16 kHudPaletteLoad = 0x4B72, kFadeOut = 0x4BCA;
constexpr u16 kAfterFadeOutStep = 0x4BEF;  // the fade-out's instruction after its CALL of the step
constexpr u16 kPalette7 = 0xD058;

// load_hud_palette from WRAM bank 1 or 3: the eight bytes into bank 2's
// 0xD058-0xD05F and nowhere else (the buffers around them, the same
// addresses of the caller's bank); the caller's bank selected again in SVBK
// and its shadow; HL = 0x4B3A, DE = 0xD060, B = 0, C kept, A the caller's
// bank and the flags from the pushed AF.
TEST_F(Bank06Palettes, HudPaletteFillsBackgroundPaletteSevenOfTheBase) {
    std::vector<kit::Case> cases;
    for (u8 bank : {1, 3})
        cases.push_back({"from WRAM bank " + std::to_string(bank), kHudPaletteLoad,
                         [bank](gb_context* c) {
                             kit::map_rom_bank(c, 6);
                             for (int b : {1, 2, 3})
                                 for (u16 a = 0xD000; a < 0xD1A0; ++a) kit::set_ram(c, a, static_cast<u8>(a * 3 + b), b);
                             kit::map_wram_bank(c, bank);
                             c->c = 0x9C;
                             set_flags(c, 0x50);
                         },
                         [bank](gb_context* t) {
                             for (int b : {1, 2, 3})
                                 for (u16 a = 0xD000; a < 0xD1A0; ++a) {
                                     const bool palette7 = b == 2 && a >= kPalette7 && a < kPalette7 + 8;
                                     const u8 want = palette7 ? kHudPalette[a - kPalette7] : static_cast<u8>(a * 3 + b);
                                     ASSERT_EQ(kit::ram(t, a, b), want) << "WRAM bank " << b << " at " << std::hex << a;
                                 }
                             EXPECT_EQ(t->wram_bank, bank);
                             EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), bank);
                             EXPECT_EQ(t->hl, 0x4B3A);
                             EXPECT_EQ(t->de, 0xD060);
                             EXPECT_EQ(t->b, 0);
                             EXPECT_EQ(t->c, 0x9C);
                             EXPECT_EQ(t->a, bank);
                             EXPECT_EQ(flags_of(t), 0x50);
                         },
                         {"load_hud_palette"}});
    kit::run_cases(image_built(), cases);
}

// The state of a fade-out: step_state's machine (LCD on, vertical blanks
// taken) with the caller in WRAM bank 3 and the shown colours those of the
// base moved by 3 (what the screen shows when it begins), the sound log
// empty.
void fade_out_state(gb_context* c) {
    step_state(c, 0x7C1F, 0);
    for (int n = 0; n < 96; ++n) {
        kit::set_ram16(c, static_cast<u16>(kShown + 2 * n), offset_colour(n == 0 ? 0x7C1F : base_colour(n), 3), 2);
        kit::set_ram16(c, static_cast<u16>(kBase + 2 * n), 0x0000, 2);
    }
    kit::map_wram_bank(c, 3);
    set_flags(c, 0x90);
}
u16 shown_at_start(int n) { return offset_colour(n == 0 ? 0x7C1F : base_colour(n), 3); }

// With the LCD off the fade-out returns after its first three
// instructions: A = LCDC, Z and H set, N clear, C kept; no sound request,
// the buffers and the WRAM bank as they were.
TEST_F(Bank06Palettes, FadeOutWithTheLcdOffDoesNothing) {
    kit::RoutineCall call;
    call.entry = kFadeOut;
    call.spans = {"fade_to_white"};
    call.setup = [](gb_context* c) {
        fade_out_state(c);
        kit::bus_write(c, kLcdc, 0x11);
        kit::set_ram16(c, guest::sound_call_address, 0x1234);
    };
    const kit::RoutineRun run = kit::run_checked(image_built(), call, [](gb_context* t) {
        EXPECT_EQ(t->a, 0x11);
        EXPECT_EQ(flags_of(t), 0xB0);
        EXPECT_EQ(kit::ram16(t, guest::sound_call_address), 0x1234);
        EXPECT_EQ(t->wram_bank, 3);
        for (int n = 0; n < 96; ++n) {
            ASSERT_EQ(kit::ram16(t, static_cast<u16>(kShown + 2 * n), 2), shown_at_start(n)) << n;
            ASSERT_EQ(kit::ram16(t, static_cast<u16>(kBase + 2 * n), 2), 0x0000) << n;
        }
    });
    EXPECT_EQ(run.counted.native_in("fade_to_white"), 3u);
}

// With the LCD on: the sound-driver call 0F:405F with argument 2 made in the
// first vertical blank; the k-th step's colours (k = 1..32) the base raised
// by k - 1, in palette RAM after that step's vertical blank; the return right
// after the 34th vertical blank; the base then the colours shown at the
// start, every shown colour and palette RAM white; WRAM bank 3 selected
// again; B = 0, D = 0x1F, E = 0xE0, HL = 0xD1A0, A = 3 and the flags that
// were pushed with it.
TEST_F(Bank06Palettes, FadeOutRaisesTheShownColoursToWhiteOverThirtyFourFrames) {
    {
        auto t = machine(image_built().bytes, true);
        ASSERT_TRUE(t);
        kit::BreakpointOn breakpoint;
        kit::RoutineCall call;
        call.entry = kFadeOut;
        call.setup = fade_out_state;
        kit::enter(t.get(), call, image_built().return_trap);
        for (int step = 0; step <= 31; ++step) {
            SCOPED_TRACE("D " + std::to_string(step));
            ASSERT_TRUE(run_to(t.get(), kAfterFadeOutStep, 2000000));
            for (int n = 0; n < 64; ++n) {
                const u8* ram = n < 32 ? t->ppu->bg_palette_ram : t->ppu->obj_palette_ram;
                const int k = 2 * (n % 32);
                ASSERT_EQ(ram[k] | ram[k + 1] << 8, offset_colour(shown_at_start(n), static_cast<u8>(step))) << "colour " << n;
            }
            translated_harness::step(t.get());
        }
    }
    kit::RoutineCall call;
    call.entry = kFadeOut;
    call.setup = fade_out_state;
    call.spans = {"fade_to_white", "copy_palette_buffer", "step_palette_buffers", "halt_until_vblank", "upload_cgb_palettes"};
    call.max_interpreted_share = 0.01;
    call.max_frames = 60;
    const kit::RoutineRun run = kit::run_checked(image_built(), call, [](gb_context* t) {
        for (int n = 0; n < 96; ++n) {
            ASSERT_EQ(kit::ram16(t, static_cast<u16>(kBase + 2 * n), 2), shown_at_start(n)) << "base " << n;
            ASSERT_EQ(kit::ram16(t, static_cast<u16>(kShown + 2 * n), 2), 0x7FFF) << "shown " << n;
        }
        for (int k = 0; k < 64; ++k) {
            ASSERT_EQ(t->ppu->bg_palette_ram[k], k % 2 ? 0x7F : 0xFF) << k;
            ASSERT_EQ(t->ppu->obj_palette_ram[k], k % 2 ? 0x7F : 0xFF) << k;
        }
        EXPECT_EQ(kit::ram16(t, guest::sound_call_address), 0) << "taken by the vertical blank";
        EXPECT_EQ(t->wram_bank, 3);
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 3);
        EXPECT_EQ(t->b, 0);
        EXPECT_EQ(t->d, 0x1F);
        EXPECT_EQ(t->e, 0xE0);
        EXPECT_EQ(t->hl, 0xD1A0);
        EXPECT_EQ(t->a, 3);
        EXPECT_EQ(flags_of(t), 0x30) << "those of BIT 7 on the LCD's bit, the carry of entry";
    });
    EXPECT_EQ(run.counted.native_in("int_vblank"), 34u) << "34 vertical blanks";
    // The sound driver's calls: the request (the fade out, 0F:405F, with a
    // step length of 2) in the first vertical blank, then a tick in each.
    const kit::SoundRun sound = kit::sound_run_of(image_built(), call, 3000000);
    ASSERT_EQ(sound.calls.size(), 35u) << "34 driver ticks and the request";
    EXPECT_EQ(sound.calls[0].slot, 0x5F) << "the request, in the first vertical blank";
    EXPECT_EQ(sound.calls[0].a, 2);
    for (size_t k = 1; k < sound.calls.size(); k++) EXPECT_EQ(sound.calls[k].slot, 0x4A) << "driver call " << k;
}

// --------------------------------------------------------------- lockstep

// The upload, the copy and a step one instruction at a time against the
// interpreter; the step's vertical blank raised in the middle of its colour
// loop (the handler uploads a half-done buffer and the step goes on), and at
// its wait. The native share of these runs is the kit's count.
TEST_F(Bank06Palettes, UploadCopyAndStepInLockstepWithAVerticalBlankInside) {
    u64 native = 0, interpreted = 0;
    const auto add = [&](const kit::Counted& c) {
        native += c.native_total;
        interpreted += c.interpreted;
    };
    {
        kit::RoutineCall call;
        call.entry = kUploadObjects;
        call.spans = {"upload_cgb_palettes"};
        call.setup = [](gb_context* c) {
            kit::map_rom_bank(c, 6);
            palette_state(c, 2);
        };
        add(kit::run_routine_lockstep(image_built(), call, [](gb_context* t) { expect_uploaded(t, kUploadRows[1]); }).counted);
        call.entry = kCopy;
        call.spans = {"copy_palette_buffer"};
        call.setup = [](gb_context* c) {
            kit::map_rom_bank(c, 6);
            palette_state(c, 2);
            c->hl = kShown;
            c->de = kBase;
        };
        add(kit::run_routine_lockstep(image_built(), call, [](gb_context* t) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kBase + 127), 2), shown_byte(2, 127));
            }).counted);
    }
    const u16 trap = image_built().return_trap;
    for (u16 inject : {0x4C9C, 0x4CD0, 0x4D33}) {
        SCOPED_TRACE(inject);
        auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
        ASSERT_TRUE(t && i);
        kit::BreakpointOn breakpoint;
        kit::RoutineCall call;
        call.entry = kStep;
        call.setup = [](gb_context* c) { step_state(c, 0x7C1F, 0x05); };
        kit::enter(t.get(), call, trap);
        kit::enter(i.get(), call, trap);
        const kit::CountMark from = kit::mark(t.get());
        kit::Lockstep both(t.get(), i.get());
        kit::Lockstep::VblankSeen seen;
        ASSERT_EQ(both.until_raising_vblank(inject, false, [trap](const gb_context* c) { return c->pc == trap && !c->halted; },
                                            3000000, seen),
                  "");
        EXPECT_TRUE(seen.raised);
        EXPECT_GE(seen.handler_runs, 1);
        expect_shown(t.get(), 0x7C1F, 0x05);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_GT(counted.native_in("step_palette_buffers"), 96u);
        EXPECT_GT(counted.native_in("upload_cgb_palettes"), 134u);
        add(counted);
    }
    const double share = native + interpreted ? static_cast<double>(native) / static_cast<double>(native + interpreted) : 0;
    std::printf("[ share    ] bank 6's palettes: %llu instructions native, %llu interpreted (%.2f%% native)\n",
                static_cast<unsigned long long>(native), static_cast<unsigned long long>(interpreted), 100.0 * share);
    RecordProperty("native_share", std::to_string(share));
    EXPECT_GT(share, 0.9);
}

}  // namespace
