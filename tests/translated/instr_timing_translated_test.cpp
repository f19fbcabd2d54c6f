// Blargg's instr_timing run through its translation from the cartridge image: it
// must pass exactly as it does in the interpreter.
#include <gtest/gtest.h>

#include "support/blargg_translated.h"

using namespace translated_harness;

namespace {
const BlarggCase kCase{"blargg/instr_timing/instr_timing.gb", 300, "Passed"};
}

TEST(instr_timing_translated, PassesWithTheSameSerialTextAsTheInterpreter) { blargg_passes_translated(kCase); }

TEST(instr_timing_translated, MatchesTheInterpreterInstructionByInstruction) {
    blargg_matches_interpreter_in_lockstep(kCase, 300000);
}

TEST(instr_timing_translated, ChangedByteSwitchesOffExactlyItsRegion) {
    blargg_changed_byte_switches_off_one_region(kCase, 100000);
}
