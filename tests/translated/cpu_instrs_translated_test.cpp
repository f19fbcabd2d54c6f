// Blargg's cpu_instrs run through its translation from the cartridge image: it
// must pass exactly as it does in the interpreter.
#include <gtest/gtest.h>

#include "support/blargg_translated.h"

using namespace translated_harness;

namespace {
const BlarggCase kCase{"blargg/cpu_instrs/cpu_instrs.gb", 3000, "Passed"};
}

TEST(cpu_instrs_translated, PassesWithTheSameSerialTextAsTheInterpreter) { blargg_passes_translated(kCase); }

TEST(cpu_instrs_translated, MatchesTheInterpreterInstructionByInstruction) {
    blargg_matches_interpreter_in_lockstep(kCase, 300000);
}

TEST(cpu_instrs_translated, ChangedByteSwitchesOffExactlyItsRegion) {
    blargg_changed_byte_switches_off_one_region(kCase, 100000);
}
