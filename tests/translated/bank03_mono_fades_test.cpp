// The monochrome fades of bank 3: the steps (03:5A5C in, 03:5AA1 out), their
// set-ups (03:5A46, 03:5A92) and the two 60-frame fades (03:5A34, 03:5A10)
// under the home bank's vertical-blank handler, on the home-bank image with
// a four-entry mono_fade_table (and the real sound driver of bank 0x0F).
// Tables of cases and whole fades against the interpreter; a step called
// twenty times in a row writes on calls 1, 7, 13 and 19 only.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kFadeOut = 0x5A10, kFadeIn = 0x5A34, kReset = 0x5A46, kStepIn = 0x5A5C, kStartOut = 0x5A92,
              kStepOut = 0x5AA1;
const u16 kTable = kit::guest_addr("mono_fade_table");
const u16 kPointer = kit::guest_addr("mono_fade_pointer");
const u16 kTimer = kit::guest_addr("mono_fade_timer");
const u16 kDisabled = kit::guest_addr("mono_fade_disabled");
constexpr u16 kBgp = 0xFF47, kObp0 = 0xFF48, kObp1 = 0xFF49;
// The music's volume sequence, which the sound driver's fade out (slot
// 0F:405F) points at the fade-out sequence with A as its step length.
const u16 kVolumeSeqPointer = kit::guest_addr("volume_seq_pointer");
const u16 kVolumeSeqStepFrames = kit::guest_addr("volume_seq_step_frames");

// Whether the driver's fade out was started with a step length of 4.
bool music_fade_out_started(gb_context* t) {
    return kit::ram16(t, kVolumeSeqPointer) == kit::guest_addr("fade_out_sequence") &&
        kit::ram(t, kVolumeSeqStepFrames) == 4;
}

// Entry k: BGP and OBP1, then OBP0.
constexpr std::array<std::array<u8, 2>, 4> kEntries = {{{0x1B, 0x2C}, {0x4E, 0x5F}, {0x93, 0xA4}, {0xE4, 0xD0}}};
u16 entry_address(int k) { return static_cast<u16>(kTable + 2 * k); }
const u16 kTableEnd = entry_address(4);

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = builder();
        std::vector<u8> table;
        for (const auto& e : kEntries) table.insert(table.end(), e.begin(), e.end());
        b.patch("mono_fade_table", table);
        return b.build();
    }();
    return img;
}

class Bank03MonoFades : public kit::TranslatedTest {
protected:
    Bank03MonoFades()
        : TranslatedTest(image(), {"fade_out_mono", "fade_in_mono", "reset_mono_fade", "step_mono_fade_in",
                                   "start_mono_fade_out", "step_mono_fade_out"}) {}
};

constexpr u8 kBefore = 0x77;  // the registers before a call

struct Fade {
    u8 disabled = 0, timer = 0;
    u16 pointer = 0;
};

void put(gb_context* c, const Fade& f) {
    kit::map_rom_bank(c, 3);
    kit::map_wram_bank(c, 1);
    for (u16 r : {kBgp, kObp0, kObp1}) kit::bus_write(c, r, kBefore);
    kit::bus_write(c, kDisabled, f.disabled);
    kit::bus_write(c, kTimer, f.timer);
    kit::bus_write16(c, kPointer, f.pointer);
}

void expect_palettes(gb_context* t, int entry) {
    const u8 bgp = entry < 0 ? kBefore : kEntries[entry][0], obp0 = entry < 0 ? kBefore : kEntries[entry][1];
    EXPECT_EQ(kit::bus_read(t, kBgp), bgp);
    EXPECT_EQ(kit::bus_read(t, kObp1), bgp);
    EXPECT_EQ(kit::bus_read(t, kObp0), obp0);
}

// A step writes the entry at (in) or before (out) the pointer only when the
// timer is 0 and the pointer is not at the walk's end; then the timer is 6;
// every step ends one lower. A disabled fade does nothing at all.
TEST_F(Bank03MonoFades, StepsWriteOnlyAtTimerZeroAndStopAtTheEnd) {
    struct Row {
        const char* name;
        u16 entry;
        Fade before;
        int written;  // entry written, -1 none
        u16 pointer_after;
        u8 timer_after;
    };
    const Row rows[] = {
        {"in: first entry", kStepIn, {0, 0, entry_address(0)}, 0, entry_address(1), 5},
        {"in: last entry", kStepIn, {0, 0, entry_address(3)}, 3, kTableEnd, 5},
        {"in: at the end", kStepIn, {0, 0, kTableEnd}, -1, kTableEnd, 5},
        {"in: timer running", kStepIn, {0, 3, entry_address(1)}, -1, entry_address(1), 2},
        {"in: timer 1", kStepIn, {0, 1, entry_address(1)}, -1, entry_address(1), 0},
        {"in: disabled", kStepIn, {1, 0, entry_address(0)}, -1, entry_address(0), 0},
        {"out: last entry", kStepOut, {0, 0, kTableEnd}, 3, entry_address(3), 5},
        {"out: first entry", kStepOut, {0, 0, entry_address(1)}, 0, entry_address(0), 5},
        {"out: at the start", kStepOut, {0, 0, entry_address(0)}, -1, entry_address(0), 5},
        {"out: timer running", kStepOut, {0, 6, kTableEnd}, -1, kTableEnd, 5},
        {"out: disabled", kStepOut, {2, 4, kTableEnd}, -1, kTableEnd, 4},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = {r.entry == kStepIn ? "step_mono_fade_in" : "step_mono_fade_out"};
        k.setup = [r](gb_context* c) { put(c, r.before); };
        k.check = [r](gb_context* t) {
            expect_palettes(t, r.written);
            EXPECT_EQ(kit::bus_read16(t, kPointer), r.pointer_after);
            EXPECT_EQ(kit::bus_read(t, kTimer), r.timer_after);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

TEST_F(Bank03MonoFades, SetUpsPlaceThePointerAndClearTheTimer) {
    kit::Case reset;
    reset.name = "fade in set-up";
    reset.entry = kReset;
    reset.spans = {"reset_mono_fade"};
    reset.setup = [](gb_context* c) { put(c, {0, 4, 0x1234}); };
    reset.check = [](gb_context* t) {
        for (u16 r : {kBgp, kObp0, kObp1}) EXPECT_EQ(kit::bus_read(t, r), 0x00);
        EXPECT_EQ(kit::bus_read16(t, kPointer), entry_address(0));
        EXPECT_EQ(kit::bus_read(t, kTimer), 0);
    };
    kit::Case start_out = reset;
    start_out.name = "fade out set-up";
    start_out.entry = kStartOut;
    start_out.spans = {"start_mono_fade_out"};
    start_out.check = [](gb_context* t) {
        expect_palettes(t, -1);
        EXPECT_EQ(kit::bus_read16(t, kPointer), kTableEnd);
        EXPECT_EQ(kit::bus_read(t, kTimer), 0);
    };
    kit::run_cases(image(), {reset, start_out}, kit::from_rom_bank(3));
}

// Twenty calls of each step on one machine from a fresh start: the
// registers change on calls 1, 7, 13 and 19 (entries 0-3 in, 3-0 out), and
// the interpreter agrees after every call (fade state and cycles).
TEST_F(Bank03MonoFades, TwentyStepsChangeTheRegistersOnCalls1_7_13And19) {
    for (bool in : {true, false}) {
        SCOPED_TRACE(in ? "in" : "out");
        kit::RoutineCall call;
        call.entry = in ? kStepIn : kStepOut;
        call.spans = {in ? "step_mono_fade_in" : "step_mono_fade_out"};
        kit::RoutineRun run;
        ASSERT_TRUE(kit::boot_pair(image(), call, run)) << run.difference;
        ASSERT_TRUE(run.spans_off.empty());
        gb_context* t = run.translated.get();
        gb_context* i = run.interpreted.get();
        for (gb_context* m : {t, i}) put(m, {0, 0, in ? entry_address(0) : kTableEnd});
        const kit::BreakpointOn breakpoint;
        const u16 trap = image().return_trap;
        const kit::CountMark from = kit::mark(t);
        std::vector<int> changed_on;
        for (int n = 1; n <= 20; ++n) {
            const u8 bgp = kit::bus_read(t, kBgp);
            ASSERT_TRUE(kit::run_to_return(t, call, trap));
            ASSERT_TRUE(kit::run_to_return(i, call, trap));
            for (u16 a : {kBgp, kObp0, kObp1, kTimer, kPointer, static_cast<u16>(kPointer + 1)})
                ASSERT_EQ(kit::bus_read(t, a), kit::bus_read(i, a)) << "call " << n << ", address " << a;
            ASSERT_EQ(t->total_cycles, i->total_cycles) << "call " << n;
            if (kit::bus_read(t, kBgp) != bgp) {
                changed_on.push_back(n);
                expect_palettes(t, in ? static_cast<int>(changed_on.size()) - 1 : 4 - static_cast<int>(changed_on.size()));
            }
        }
        EXPECT_EQ(changed_on, (std::vector<int>{1, 7, 13, 19}));
        EXPECT_EQ(kit::since(from, t).interpreted, 20u) << "only the return trap, once a call";
    }
}

// The whole fades under the vertical-blank handler (game mode 1): 60 frames,
// the last entry of the walk shown at the end, BC = 0; the fade out's sound
// call (0F:405F with A = 4) made by the handler. Disabled, the fade in still
// takes its frames but shows only the zeros of its set-up.
TEST_F(Bank03MonoFades, WholeFadesEndOnTheLastEntryOfTheirWalk) {
    struct Row {
        const char* name;
        u16 entry;
        u8 disabled;
        int shown;  // the entry shown at the end, -1 the set-up's zeros
        bool sound_call;
    };
    const Row rows[] = {
        {"fade in", kFadeIn, 0, 3, false},
        {"fade out", kFadeOut, 0, 0, true},
        {"fade in, disabled", kFadeIn, 1, -1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.sp = 0xCFF0;
        call.spans = {r.entry == kFadeIn ? "fade_in_mono" : "fade_out_mono",
                      r.entry == kFadeIn ? "step_mono_fade_in" : "step_mono_fade_out"};
        call.max_interpreted_share = 0.01;  // the driver's untranslated slots
        call.max_frames = 70;
        call.setup = [r](gb_context* c) {
            put(c, {r.disabled, 3, 0x1234});
            kit::set_ram(c, guest::lcdc_shadow, 0x91);
            kit::bus_write(c, 0xFF40, 0x91);
            kit::bus_write(c, 0xFF0F, 0x00);
            kit::bus_write(c, 0xFFFF, 0x01);
            c->ime = 1;
            c->hram[0] = 0xC9;  // the sprite DMA routine a lone RET
            kit::set_ram(c, guest::game_mode, 1);
            kit::set_ram16(c, guest::sound_call_address, 0);
            kit::set_ram16(c, kVolumeSeqPointer, 0);
            kit::set_ram(c, kVolumeSeqStepFrames, 0);
        };
        const kit::RoutineRun run = kit::run_checked(image(), call, [&r](gb_context* t) {
            if (r.shown < 0) {
                for (u16 reg : {kBgp, kObp0, kObp1}) EXPECT_EQ(kit::bus_read(t, reg), 0x00);
                EXPECT_EQ(kit::bus_read(t, kTimer), 0) << "the timer never moved";
            } else {
                expect_palettes(t, r.shown);
            }
            EXPECT_EQ(t->bc, 0x0000);
            EXPECT_EQ(music_fade_out_started(t), r.sound_call);
        });
        // 60 waits of a frame each (the fade out one more before its set-up).
        EXPECT_GE(run.cycles, 60u * 70224u - 70224u);
        EXPECT_LT(run.cycles, 62u * 70224u);
    }
}

}  // namespace
