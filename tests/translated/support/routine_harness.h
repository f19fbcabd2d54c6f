// Runs one guest routine on two machines built from the same synthetic
// image, one with the translated code and one with every check span
// switched off (all of it interpreted), each from the call to the routine's
// return, and compares the whole machines afterwards: registers, flags and
// cycles, the timer and sound accounting (with the sound unit synced on
// both), every memory, the I/O registers and the picture and sound records.
//
// The call pushes the image's return trap (an LD B,B no listing covers) as
// the return address; with the test breakpoint on, the trap hands control
// back at once, so both machines stop exactly where the routine returned.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gb.h"
#include "image_builder.h"
#include "native_count.h"
#include "runtime/support/test_image.h"

namespace kit {

using Setup = std::function<void(gb_context*)>;

struct RoutineCall {
    uint16_t entry = 0;
    // Registers, flags, memory and I/O before the call, done the same way on
    // both machines (after the reset, before the return address is pushed).
    Setup setup;
    // SP before the return address is pushed: the game's own stack top, in
    // the fixed work-RAM bank, so routines that switch banks keep it.
    uint16_t sp = 0xC100;
    // Check spans (routine names) the test relies on. Empty: the span that
    // holds the entry.
    std::vector<std::string> spans;
    // Largest share of the translated machine's instructions the
    // interpreter may run (the return trap not counted).
    double max_interpreted_share = 0.0;
    bool require_spans_on = true;       // off only for tests of switch-off itself
    uint32_t max_frames = 600;          // the routine must return within this many frames
    uint32_t model = GB_MODEL_CGB;
};

struct RoutineRun {
    bool returned = false;              // both machines reached the trap
    std::string difference;             // first difference, "" when the machines agree
    std::vector<std::string> spans;     // the relied-on spans (the call's, or the entry's)
    std::vector<std::string> spans_off; // relied-on spans switched off (or unknown)
    Counted counted;                    // the translated machine's instructions, trap excluded
    uint64_t cycles = 0;                // cycles from the call to the return (translated)
    test_image::context_ptr translated, interpreted;
};

// Calls the routine on one machine: the call's setup, SP, the trap pushed as
// the return address, pc at the entry.
void enter(gb_context* ctx, const RoutineCall& call, uint16_t trap);

// Calls the routine on one machine (enter) and runs it to the trap; false
// when it does not get there within call.max_frames. The test breakpoint
// must be on (run_routine turns it on).
bool run_to_return(gb_context* ctx, const RoutineCall& call, uint16_t trap);

// Turns the test breakpoint on for its lifetime.
struct BreakpointOn {
    uint8_t saved;
    BreakpointOn();
    ~BreakpointOn();
};

// Runs the routine on both machines. Never fails a test by itself.
RoutineRun run_routine(const BuiltImage& image, const RoutineCall& call);

// The two machines of a run, booted on the image: the translated one with
// every span the image matches on, the other with every span switched off;
// `spans` and `spans_off` filled in from the call. False, with the reason in
// `difference`, when there is no image or it cannot be installed.
bool boot_pair(const BuiltImage& image, const RoutineCall& call, RoutineRun& run);

// Whether a run did what the call asks: both returned, the machines agree,
// the relied-on spans were on and the interpreted share stayed in bound.
::testing::AssertionResult matches_interpreter(const RoutineRun& run, const RoutineCall& call);

// Whether every relied-on span of the run that was on ran at least one
// instruction natively (for calls whose spans are all on their path).
::testing::AssertionResult spans_ran_natively(const RoutineRun& run);

// The first difference between two machines, "" when none.
std::string machine_difference_of(const gb_context* a, const gb_context* b);

} // namespace kit
