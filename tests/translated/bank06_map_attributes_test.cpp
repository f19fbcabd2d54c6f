// Bank 6's attribute fills of the two background maps in VRAM bank 1
// (guest/bank06/map_attribute_fills.sm83): the window map 0x9C00-0x9FFF
// with 0x0F and the map 0x9800-0x9BFF with E, run translated and compared
// with the interpreter, with the LCD off; each map's 1024 bytes, nothing
// else written, the VRAM bank put back whatever the caller had, the
// registers and the cycles; a fill in lockstep.
//
// The image is the home-bank one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

using kit::flags_of;

constexpr u16 kWindowFill = 0x4B15, kBgFill = 0x4B8F;
constexpr u16 kVbk = 0xFF4F;
constexpr u8 kUntouched = 0x55;

class Bank06MapAttributes : public kit::TranslatedTest {
protected:
    Bank06MapAttributes() : TranslatedTest(built(), {"fill_window_map_attributes", "fill_bg_map_attributes"}) {}
};

struct FillRow {
    const char* name;
    u16 entry;
    u8 shadow, vbk;  // vram_bank_shadow and VBK at entry
    u8 e;
    u16 map;         // the map filled
    u8 value;
    u32 cycles;      // from the entry to the return, at normal speed
};
const FillRow kFillRows[] = {
    {"window map, as the HUD load calls it (VRAM bank 1)", kWindowFill, 1, 1, 0x83, 0x9C00, 0x0F, 45188},
    {"window map from VRAM bank 0", kWindowFill, 0, 0, 0x83, 0x9C00, 0x0F, 45188},
    {"map 0x9800 with E = 0x83 from VRAM bank 0", kBgFill, 0, 0, 0x83, 0x9800, 0x83, 41092},
    {"map 0x9800 with E = 0x00 from VRAM bank 1", kBgFill, 1, 1, 0x00, 0x9800, 0x00, 41092},
    {"VBK 1 but the shadow 0: both 0 afterwards", kBgFill, 0, 1, 0x5A, 0x9800, 0x5A, 41092},
};

// ROM bank 6, the LCD off, both VRAM banks' maps kUntouched, the banks of
// the row, D = 0x3C, E from the row, the flags 0x70.
void fill_state(gb_context* c, const FillRow& r) {
    kit::map_rom_bank(c, 6);
    kit::bus_write(c, 0xFF40, 0x00);
    for (int bank = 0; bank < 2; ++bank)
        for (u32 a = 0x9700; a < 0xA000; ++a) c->vram[bank * 0x2000 + (a - 0x8000)] = kUntouched;
    kit::set_ram(c, guest::vram_bank_shadow, r.shadow);
    kit::bus_write(c, kVbk, r.vbk);
    c->d = 0x3C;
    c->e = r.e;
    c->flag_z = 0;
    c->flag_n = 1;
    c->flag_h = 1;
    c->flag_c = 1;
}

// The row's map in VRAM bank 1 all `value`, every other map byte of both
// banks untouched; the shadow and VBK the shadow's value; HL one past the
// map, BC = 0, A the shadow with the flags of entry, D and E kept.
void expect_filled(gb_context* t, const FillRow& r) {
    for (int bank = 0; bank < 2; ++bank)
        for (u32 a = 0x9700; a < 0xA000; ++a) {
            const bool filled = bank == 1 && a >= r.map && a < r.map + 0x400u;
            ASSERT_EQ(kit::vram(t, bank, static_cast<u16>(a)), filled ? r.value : kUntouched)
                << "VRAM bank " << bank << " at " << std::hex << a;
        }
    EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), r.shadow);
    EXPECT_EQ(kit::io_register(t, kVbk) & 1, r.shadow);
    EXPECT_EQ(t->hl, r.map + 0x400);
    EXPECT_EQ(t->bc, 0);
    EXPECT_EQ(t->a, r.shadow);
    EXPECT_EQ(flags_of(t), 0x70);
    EXPECT_EQ(t->d, 0x3C);
    EXPECT_EQ(t->e, r.e);
}

TEST_F(Bank06MapAttributes, FillsSetEveryAttributeOfTheirMapAndPutTheVramBankBack) {
    for (const FillRow& r : kFillRows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.setup = [r](gb_context* c) { fill_state(c, r); };
        call.spans = {r.entry == kWindowFill ? "fill_window_map_attributes" : "fill_bg_map_attributes"};
        const kit::RoutineRun run = kit::run_checked(built(), call, [r](gb_context* t) { expect_filled(t, r); });
        EXPECT_EQ(run.cycles, r.cycles);
        EXPECT_EQ(run.counted.native_in(call.spans[0]), 7u + 6 * 1024 + 4);
    }
}

// A fill one instruction at a time against the interpreter (a return to the
// dispatcher after every instruction, so the loop resumes at each of its
// instructions).
TEST_F(Bank06MapAttributes, FillInLockstep) {
    const FillRow& r = kFillRows[0];
    kit::RoutineCall call;
    call.entry = r.entry;
    call.setup = [r](gb_context* c) { fill_state(c, r); };
    call.spans = {"fill_window_map_attributes"};
    kit::run_routine_lockstep(built(), call, [r](gb_context* t) { expect_filled(t, r); });
}

}  // namespace
