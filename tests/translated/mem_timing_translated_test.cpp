// Blargg's mem_timing run through its translation from the cartridge image: it
// must pass exactly as it does in the interpreter.
#include <gtest/gtest.h>

#include "support/blargg_translated.h"

using namespace translated_harness;

namespace {
const BlarggCase kCase{"blargg/mem_timing/mem_timing.gb", 600, "Passed"};
}

TEST(mem_timing_translated, PassesWithTheSameSerialTextAsTheInterpreter) { blargg_passes_translated(kCase); }

TEST(mem_timing_translated, MatchesTheInterpreterInstructionByInstruction) {
    blargg_matches_interpreter_in_lockstep(kCase, 300000);
}

TEST(mem_timing_translated, ChangedByteSwitchesOffExactlyItsRegion) {
    blargg_changed_byte_switches_off_one_region(kCase, 100000);
}
