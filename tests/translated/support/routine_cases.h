// The one way the translated-code tests call a routine and judge it: run it
// translated and interpreted (routine_harness.h), expect the verdict of
// matches_interpreter (returned, machines alike, relied-on spans on,
// interpreted share in bound), and hand the translated machine to the test's
// own check of the outcome.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gb.h"
#include "image_builder.h"
#include "routine_harness.h"

namespace kit {

// A check of a routine's outcome on the translated machine at its return.
using Check = std::function<void(gb_context*)>;

// Runs the call and expects it to match the interpreter; when both machines
// returned, `check` gets the translated machine. The run is returned for
// its counts and cycles.
RoutineRun run_checked(const BuiltImage& image, const RoutineCall& call, const Check& check = {});

// One row of a table of calls. Every span it names is on its path: each
// must run natively.
struct Case {
    std::string name = {};
    uint16_t entry = 0;
    Setup setup = {};
    Check check = {};
    // Check spans (routine names) the case relies on; empty: the span that
    // holds the entry.
    std::vector<std::string> spans = {};
    double max_interpreted_share = 0.0;
    bool require_spans_on = true;  // off for a case that reaches its code through interpreted code
    uint32_t max_frames = 600;
};

// What every case of a table shares: a set-up run before each case's own,
// a check run before each case's own, and the stack top of the call.
struct Shared {
    Setup setup = {};
    Check check = {};
    uint16_t sp = 0xC100;
};

// Expects the ROM bank mapped at 0x4000 to be the one current_rom_bank names.
void expect_mapped_bank_is_current(gb_context* t);

// What a table of calls made from ROM bank `bank` shares: the bank mapped
// the game's way first, and expect_mapped_bank_is_current at each return.
Shared from_rom_bank(u8 bank);

// The call a case makes, with what the table shares.
RoutineCall call_of(const Case& c, const Shared& shared = {});

// run_checked for every case, each under its name, and each relied-on span
// of a case that requires its spans on ran natively.
void run_cases(const BuiltImage& image, const std::vector<Case>& cases, const Shared& shared = {});

}  // namespace kit
