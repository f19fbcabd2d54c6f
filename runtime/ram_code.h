// The RAM-code executors inside the runtime (the exported ones are declared
// in gb.h).
#pragma once

#include "gb.h"

struct gb_owed_clock;

// gbrt_try_execute_ram_stub for the interpreter: the executor charges its
// cycles to the interpreter's owed clock (owed_clock.h).
int gbrt_try_execute_ram_stub_owed(gb_context* ctx, u16 pc, gb_owed_clock& clock);
