// Bank 6's switch to double speed (guest/bank06/double_speed.sm83), run
// translated and compared with the interpreter: from single speed it arms
// KEY1, deselects the joypad lines, stops and waits for the new speed, with
// IE cleared meanwhile and put back; at double speed it returns at once and
// writes nothing. One instruction at a time against the interpreter, the
// STOP and the wait after it included.
//
// The image is the home-bank one.
#include <gtest/gtest.h>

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

constexpr u16 kSwitch = 0x4BAB, kStop = 0x4BBD;
constexpr u16 kKey1 = 0xFF4D, kP1 = 0xFF00, kIe = 0xFFFF;

class Bank06DoubleSpeed : public kit::TranslatedTest {
protected:
    Bank06DoubleSpeed() : TranslatedTest(built(), {"switch_to_double_speed"}) {}
};

// As the colour boot calls it: interrupts off, ROM bank 6; IE, P1's select
// bits and the speed of the row; BC, DE and the flags set.
void switch_state(gb_context* c, bool double_speed, u8 ie) {
    kit::map_rom_bank(c, 6);
    c->double_speed = double_speed ? 1 : 0;
    kit::bus_write(c, kIe, ie);
    kit::bus_write(c, kP1, 0x10);
    c->ime = 0;
    c->bc = 0x1234;
    c->de = 0x5678;
    c->flag_z = 1;
    c->flag_n = 1;
    c->flag_h = 0;
    c->flag_c = 1;
}

// From single speed: double speed on, KEY1 bit 7 set and bit 0 clear, IE
// as before, P1's select bits written 0x00 at the end, HL = 0xFF4D, A the
// old IE with the flags pushed along with it (those of BIT 7 on the old
// speed: Z and H set, N clear, C kept), BC and DE
// kept. Already at double speed: back after three instructions with the
// flags of BIT 7 (Z and N clear, H set, C kept) and IE, P1 and KEY1 as they
// were.
TEST_F(Bank06DoubleSpeed, SwitchesOnceAndThenWritesNothing) {
    struct Row {
        const char* name;
        bool double_speed;
        u8 ie;
    };
    const Row rows[] = {
        {"single speed, IE 0", false, 0x00},
        {"single speed, IE 0x1F", false, 0x1F},
        {"already double speed", true, 0x05},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back({r.name, kSwitch, [r](gb_context* c) { switch_state(c, r.double_speed, r.ie); },
                         [r](gb_context* t) {
                             EXPECT_EQ(t->double_speed, 1);
                             EXPECT_EQ(kit::bus_read(t, kKey1) & 0x81, 0x80);
                             EXPECT_EQ(kit::bus_read(t, kIe), r.ie);
                             EXPECT_EQ(kit::bus_read(t, kP1) & 0x30, r.double_speed ? 0x10 : 0x00);
                             EXPECT_EQ(t->hl, 0xFF4D);
                             EXPECT_EQ(t->bc, 0x1234);
                             EXPECT_EQ(t->de, 0x5678);
                             if (r.double_speed) {
                                 EXPECT_EQ(flags_of(t), 0x30);
                             } else {
                                 EXPECT_EQ(t->a, r.ie);
                                 EXPECT_EQ(flags_of(t), 0xB0);
                             }
                         },
                         {"switch_to_double_speed"}});
    kit::run_cases(built(), cases);
    // The path at double speed is its first three instructions.
    kit::RoutineCall call = kit::call_of(cases[2]);
    EXPECT_EQ(kit::run_checked(built(), call).counted.native_in("switch_to_double_speed"), 3u);
}

// In lockstep with the interpreter, a return to the dispatcher after every
// instruction (the STOP returns there anyway and the region resumes at
// 0x4BBF through another of its stubs): at the STOP the switch is armed,
// IE is 0 and both joypad lines are deselected; the run ends at double speed.
TEST_F(Bank06DoubleSpeed, StopAndTheWaitAfterItMatchTheInterpreterStepByStep) {
    kit::RoutineCall call;
    call.entry = kSwitch;
    call.setup = [](gb_context* c) { switch_state(c, false, 0x1F); };
    call.spans = {"switch_to_double_speed"};
    auto t = machine(built().bytes, true), i = machine(built().bytes, false);
    ASSERT_TRUE(t && i);
    kit::BreakpointOn breakpoint;
    const u16 trap = built().return_trap;
    kit::enter(t.get(), call, trap);
    kit::enter(i.get(), call, trap);
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep both(t.get(), i.get());
    ASSERT_EQ(both.until_pc(kStop, 50), "");
    EXPECT_EQ(kit::bus_read(t.get(), kKey1) & 0x81, 0x01);
    EXPECT_EQ(kit::bus_read(t.get(), kIe), 0x00);
    EXPECT_EQ(kit::bus_read(t.get(), kP1) & 0x30, 0x30);
    EXPECT_EQ(t->double_speed, 0);
    ASSERT_EQ(both.until_pc(trap, 50), "");
    EXPECT_EQ(t->double_speed, 1);
    EXPECT_EQ(kit::bus_read(t.get(), kIe), 0x1F);
    EXPECT_EQ(kit::since(from, t.get()).native_in("switch_to_double_speed"), 18u);
    kit::run_routine_lockstep(built(), call, [](gb_context* r) { EXPECT_EQ(r->double_speed, 1); });
}

}  // namespace
