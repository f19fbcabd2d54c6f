/*
 * Runs a routine on both machines side by side, so a difference is reported where it arises and
 * not only at the return. It shares boot_pair, enter and the verdict functions with the
 * run-to-completion harness, but records the expectations itself.
 */
#include "routine_lockstep.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "apu.h"
#include "lockstep.h"
#include "native_count.h"

namespace kit {

RoutineRun run_routine_lockstep(const BuiltImage& image, const RoutineCall& call, const Check& check, uint64_t max_steps) {
    RoutineRun run;
    if (boot_pair(image, call, run)) {
        gb_context* t = run.translated.get();
        gb_context* i = run.interpreted.get();
        const u16 trap = image.return_trap;
        enter(t, call, trap);
        enter(i, call, trap);
        const u32 start = t->cycles;
        const CountMark from = mark(t);
        Lockstep both(t, i);
        // Stops at the trap before executing it, so unlike run_routine no instruction or cycles
        // need taking off.
        run.difference = both.until_pc(trap, max_steps);
        run.counted = since(from, t);
        run.cycles = t->cycles - start;
        run.returned = t->pc == trap && !t->halted && t->sp == call.sp && i->sp == call.sp;
        // A difference found on the way is kept, since it tells more than the failed return that
        // follows from it.
        if (run.difference.empty() && !run.returned) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "stopped at pc 0x%04X with SP 0x%04X, not returned to SP 0x%04X", t->pc, t->sp,
                          call.sp);
            run.difference = buf;
        }
        if (run.difference.empty()) {
            gbrt_audio_sync(t);
            gbrt_audio_sync(i);
            run.difference = machine_difference_of(t, i);
        }
    }
    // Also reports a failed boot, which leaves returned false and the reason in difference.
    EXPECT_TRUE(matches_interpreter(run, call));
    if (call.require_spans_on) { EXPECT_TRUE(spans_ran_natively(run)); }
    if (run.returned && check) check(run.translated.get());
    return run;
}

}  // namespace kit
