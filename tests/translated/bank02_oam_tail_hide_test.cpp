// Bank 2's hiding of the shadow OAM's tail (02:5F2E and its run of 40
// groups), on the home-bank image: called directly with bank 2 mapped and
// through the fixed far call 0x1548 from another bank, each first entry to
// hide as a row; every row also in lockstep with the interpreter. The run's
// groups of entries 0-15 and group 16's store have no translation, so a
// start there runs in the interpreter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

constexpr u16 kHide = 0x5F2E, kFarCall = 0x1548;
constexpr u16 kRun = 0x5F3F, kRunTranslatedFrom = 0x5F80;
constexpr u16 kOamSize = 0xA0;

// Last frame's sprites: every byte of the shadow OAM non-zero and its own,
// and the four bytes after it, which nothing may touch.
u8 old_byte(u16 offset) { return static_cast<u8>(0x40 + offset); }
void fill_oam(gb_context* c) {
    for (u16 k = 0; k < kOamSize + 4; ++k) kit::bus_write(c, static_cast<u16>(guest::shadow_oam + k), old_byte(k));
}

// Y = 0 from the entry at `first` on, every other byte as it was.
void expect_hidden_from(const gb_context* c, u8 first) {
    for (u16 k = 0; k < kOamSize + 4; ++k) {
        const bool hidden = k < kOamSize && k % 4 == 0 && k >= first;
        EXPECT_EQ(kit::ram(c, static_cast<u16>(guest::shadow_oam + k)), hidden ? 0 : old_byte(k)) << "offset " << k;
    }
}

// Instructions of a call from the entry: the 12 of the head, then one per
// byte of the run from the group of `first` to the RET. A start below
// 0x5F80 hands the run to the interpreter, which goes on to the RET (it
// stops only at a taken transfer).
double interpreted_share(u8 first) {
    const double run = kOamSize - first + 1.0;
    return kRun + first < kRunTranslatedFrom ? run / (12.0 + run) + 1e-9 : 0.0;
}

class Bank02OamTailHide : public kit::TranslatedTest {
protected:
    Bank02OamTailHide() : TranslatedTest(built(), {"hide_oam_entries", "hide_oam_run"}) {}
};

const u8 kFirsts[] = {0x00, 0x40, 0x44, 0x80, 0x9C, 0xA0};

kit::RoutineCall hide_call(u8 first, u16 entry) {
    kit::RoutineCall call;
    call.entry = entry;
    call.spans = {"hide_oam_entries"};
    if (first >= kRunTranslatedFrom - kRun) call.spans.push_back("hide_oam_run");
    call.max_interpreted_share = interpreted_share(first);
    call.setup = [first](gb_context* c) {
        fill_oam(c);
        kit::set_ram(c, guest::oam_write_pointer, first);
        kit::set_ram(c, static_cast<u16>(guest::oam_write_pointer + 1), 0xC1);  // not looked at
        kit::bus_write16(c, 0xC0F0, 0x1234);
    };
    return call;
}

// Each first entry: entries 0 (all), 16 (a start without translation), 17
// (the first group start with one), 32, 39 (the last alone) and 0xA0
// (straight onto the RET: nothing). The head leaves A = 0, HL just past the
// last entry and DE = the group it jumped to.
TEST_F(Bank02OamTailHide, YBytesFromTheFirstEntryToHideAreZeroAndNothingElseChanges) {
    std::vector<kit::Case> cases;
    for (u8 first : kFirsts) {
        const kit::RoutineCall call = hide_call(first, kHide);
        kit::Case c;
        c.name = "first entry offset " + std::to_string(first);
        c.entry = kHide;
        c.setup = call.setup;
        c.spans = call.spans;
        c.max_interpreted_share = call.max_interpreted_share;
        c.check = [first](gb_context* t) {
            expect_hidden_from(t, first);
            EXPECT_EQ(t->a, 0);
            EXPECT_EQ(t->hl, 0xC0A0);
            EXPECT_EQ(t->de, kRun + first);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::oam_write_pointer + 1)), 0xC1);
        };
        cases.push_back(c);
    }
    kit::Shared shared = kit::from_rom_bank(2);
    kit::run_cases(built(), cases, shared);
}

// Through 0x1548 from bank 5: bank 2 mapped for the run, bank 5 (and A = 5)
// back for the caller, the same entries hidden.
TEST_F(Bank02OamTailHide, FarCallFromAnotherBankHidesAndGivesItsBankBack) {
    for (u8 first : {u8{0x00}, u8{0x44}}) {
        SCOPED_TRACE(first);
        kit::RoutineCall call = hide_call(first, kFarCall);
        call.spans.push_back("wrap_1548");
        call.max_interpreted_share = 0.9;  // the stub's far-call path and, from entry 0, the run
        const kit::Setup fill = call.setup;
        call.setup = [fill](gb_context* c) {
            kit::map_rom_bank(c, 5);
            fill(c);
        };
        kit::run_checked(built(), call, [first](gb_context* t) {
            expect_hidden_from(t, first);
            EXPECT_EQ(t->a, 5);
            EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 5);
            kit::expect_mapped_bank_is_current(t);
        });
    }
}

// Every row in lockstep: the head's computed jump, the interpreted groups
// and the translated ones agree with the interpreter at every instruction.
TEST_F(Bank02OamTailHide, EveryFirstEntryMatchesTheInterpreterAtEveryInstruction) {
    for (u8 first : kFirsts) {
        SCOPED_TRACE(first);
        kit::RoutineCall call = hide_call(first, kHide);
        const kit::Setup fill = call.setup;
        call.setup = [fill](gb_context* c) {
            kit::map_rom_bank(c, 2);
            fill(c);
        };
        kit::run_routine_lockstep(built(), call, [first](gb_context* t) { expect_hidden_from(t, first); });
    }
}

}  // namespace
