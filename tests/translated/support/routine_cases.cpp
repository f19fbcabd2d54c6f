/*
 * Turns rows of a call table into checked harness runs. For each row, run_cases has call_of merge
 * the row with the table's shared part into one RoutineCall, and run_checked runs it and hands
 * over the translated machine. Verdicts are non-fatal expectations, so a failing row does not stop
 * the rows after it.
 */
#include "routine_cases.h"

#include <gtest/gtest.h>

#include "guest_memory.h"
#include "guest_names.h"

namespace kit {

RoutineRun run_checked(const BuiltImage& image, const RoutineCall& call, const Check& check) {
    RoutineRun run = run_routine(image, call);
    EXPECT_TRUE(matches_interpreter(run, call));
    // Also runs when the machines differ, since returned says only that both reached the trap.
    if (run.returned && check) check(run.translated.get());
    return run;
}

void expect_mapped_bank_is_current(gb_context* t) {
    EXPECT_EQ(mapped_rom_bank(t), ram(t, guest_addr("current_rom_bank"))) << "the mapped bank is current_rom_bank";
}

Shared from_rom_bank(u8 bank) {
    Shared shared;
    shared.setup = [bank](gb_context* c) { map_rom_bank(c, bank); };
    shared.check = expect_mapped_bank_is_current;
    return shared;
}

RoutineCall call_of(const Case& c, const Shared& shared) {
    RoutineCall call;
    call.entry = c.entry;
    // Both setups are copied into the closure, so the call does not depend on the row's lifetime;
    // the row's own runs last and can override the shared one.
    call.setup = [shared_setup = shared.setup, own = c.setup](gb_context* ctx) {
        if (shared_setup) shared_setup(ctx);
        if (own) own(ctx);
    };
    call.sp = shared.sp;
    call.spans = c.spans;
    call.max_interpreted_share = c.max_interpreted_share;
    call.require_spans_on = c.require_spans_on;
    call.max_frames = c.max_frames;
    return call;
}

void run_cases(const BuiltImage& image, const std::vector<Case>& cases, const Shared& shared) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoutineRun run = run_checked(image, call_of(c, shared), [&](gb_context* t) {
            if (shared.check) shared.check(t);
            if (c.check) c.check(t);
        });
        if (c.require_spans_on) { EXPECT_TRUE(spans_ran_natively(run)); }
    }
}

}  // namespace kit
