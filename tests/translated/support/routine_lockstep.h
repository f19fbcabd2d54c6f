// A routine called as the routine harness calls it (the return trap pushed
// as the return address), run on the translated and the all-interpreted
// machine one instruction at a time to its return, the two compared at every
// instruction boundary and whole at the end.
#pragma once

#include <cstdint>

#include "image_builder.h"
#include "routine_cases.h"
#include "routine_harness.h"

namespace kit {

// Runs the call in lockstep to its return (the trap, with SP back where the
// call left it) within max_steps instructions and expects what
// matches_interpreter asks, and, where the call requires its spans on, that
// each of them ran natively; when both machines returned, `check` gets the
// translated machine. The run is returned for its counts and cycles.
RoutineRun run_routine_lockstep(const BuiltImage& image, const RoutineCall& call, const Check& check = {},
                                uint64_t max_steps = 400000);

}  // namespace kit
