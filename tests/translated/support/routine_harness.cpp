/*
 * Runs a routine to completion first on the translated machine, then on the interpreted one, and
 * compares the two only at the end. boot_pair makes the machines and settles which spans the run
 * relies on, run_to_return drives each one through enter to the trap, and run_routine fills a
 * RoutineRun with counts, cycles and the first difference. Failures travel as text in that record;
 * matches_interpreter and spans_ran_natively turn it into test verdicts afterwards.
 */
#include "routine_harness.h"

#include <algorithm>
#include <cstdio>

#include "apu.h"
#include "opcodes.h"
#include "regions.h"
#include "support/machine_difference.h"
#include "translated_harness.h"

namespace kit {

// The earlier setting is kept and put back by the destructor, so nested instances unwind
// correctly.
BreakpointOn::BreakpointOn() : saved(gbrt_test_breakpoint_enabled) { gbrt_test_breakpoint_enabled = 1; }
BreakpointOn::~BreakpointOn() { gbrt_test_breakpoint_enabled = saved; }

void enter(gb_context* ctx, const RoutineCall& call, uint16_t trap) {
    if (call.setup) call.setup(ctx);
    ctx->sp = call.sp;
    // Lays out the return address as a CALL would: with sp 0xC100 the high byte goes to 0xC0FF,
    // the low byte to 0xC0FE, and SP becomes 0xC0FE. The routine's RET then brings SP back to
    // 0xC100, which run_to_return tests for. SP and pc are set after the setup, so values it gave
    // them are lost.
    gb_write8(ctx, static_cast<u16>(ctx->sp - 1), static_cast<u8>(trap >> 8));
    gb_write8(ctx, static_cast<u16>(ctx->sp - 2), static_cast<u8>(trap & 0xFF));
    ctx->sp = static_cast<u16>(ctx->sp - 2);
    ctx->pc = call.entry;
    ctx->halted = 0;
}

bool run_to_return(gb_context* ctx, const RoutineCall& call, uint16_t trap) {
    enter(ctx, call, trap);
    // The trap is a one-byte instruction that does get executed, so a returned machine stands one
    // past it.
    const u16 stop = static_cast<u16>(trap + 1);
    for (uint32_t frame = 0; frame <= call.max_frames; ++frame) {
        if (ctx->frame_ready) gb_reset_frame(ctx);
        gb_run_cycles_until(ctx, GB_CYCLES_PER_FRAME, stop);
        // The address alone is not enough: a routine that gets here with an unbalanced stack has
        // not returned to its caller, so SP must match as well.
        if (ctx->pc == stop && ctx->sp == call.sp) return true;
    }
    return false;
}

std::string machine_difference_of(const gb_context* a, const gb_context* b) {
    std::string d = translated_harness::difference(a, b);
    // The second comparison is consulted only when the first finds nothing, so its text never
    // replaces an earlier difference.
    if (d.empty()) d = machine_difference(a, b);
    return d;
}

bool boot_pair(const BuiltImage& image, const RoutineCall& call, RoutineRun& run) {
    if (image.bytes.empty() || !image.return_trap) {
        run.difference = "no image";
        return false;
    }
    run.translated.reset(test_image::boot(image.bytes, call.model));
    run.interpreted.reset(test_image::boot(image.bytes, call.model));
    if (!run.translated || !run.interpreted) {
        run.difference = "the image could not be installed";
        return false;
    }
    gb_context* t = run.translated.get();
    gbrt_check_spans(t);
    translated_harness::set_all_regions(run.interpreted.get(), 1);

    run.spans = call.spans;
    if (run.spans.empty()) {
        // When no span holds the entry, the placeholder text takes the name's place; it matches no
        // span, so the loop below lists it as off and a call that requires its spans fails with
        // that text.
        int k = span_at(0, call.entry);
        run.spans.push_back(k >= 0 ? gbrt_span_name(static_cast<u32>(k)) : "(no routine holds the entry)");
    }
    for (const std::string& s : run.spans) {
        int k = span_named(s);
        // An unknown name gives a negative index, which must be ruled out before span_off is
        // indexed.
        if (k < 0 || t->span_off[k]) run.spans_off.push_back(s);
    }
    return true;
}

RoutineRun run_routine(const BuiltImage& image, const RoutineCall& call) {
    RoutineRun run;
    if (!boot_pair(image, call, run)) return run;
    // Stays on for both runs below and is restored on leaving the function.
    BreakpointOn breakpoint;
    gb_context* t = run.translated.get();
    gb_context* i = run.interpreted.get();

    const u32 start = t->cycles;
    const CountMark before = mark(t);
    const bool t_returned = run_to_return(t, call, image.return_trap);
    run.counted = since(before, t);
    run.cycles = t->cycles - start;
    // The trap itself: one interpreted LD B,B, whose cycles the interpreter
    // charges.
    if (t_returned) {
        // The guard keeps the count from going below zero.
        if (run.counted.interpreted > 0) --run.counted.interpreted;
        run.cycles -= gb_opcodes[0x40].cycles;
    }
    const bool i_returned = run_to_return(i, call, image.return_trap);
    run.returned = t_returned && i_returned;
    if (!t_returned) {
        run.difference = "the translated machine never returned";
    } else if (!i_returned) {
        run.difference = "the interpreted machine never returned";
    } else {
        // The sound unit is stepped lazily, and the two ways of running can
        // split its pending cycles differently; every observer syncs it
        // first, and so does the comparison.
        gbrt_audio_sync(t);
        gbrt_audio_sync(i);
        run.difference = machine_difference_of(t, i);
    }
    return run;
}

::testing::AssertionResult matches_interpreter(const RoutineRun& run, const RoutineCall& call) {
    char entry[16];
    std::snprintf(entry, sizeof entry, "0x%04X", call.entry);
    // Tested first because the share and span checks rest on instruction counts.
    if (!counting()) return ::testing::AssertionFailure() << "this test must link the counting runtime (gbrt_counted)";
    if (!run.returned || !run.difference.empty())
        return ::testing::AssertionFailure() << "routine " << entry << ": " << run.difference;
    if (call.require_spans_on && !run.spans_off.empty()) {
        std::string names;
        for (const std::string& s : run.spans_off) names += (names.empty() ? "" : ", ") + s;
        return ::testing::AssertionFailure() << "routine " << entry << " ran without its translation: " << names << " switched off";
    }

    // With the default bound of 0.0 a single interpreted instruction fails the call; with a bound
    // of 0.01, 3 interpreted beside 297 native still pass.
    if (run.counted.interpreted_share() > call.max_interpreted_share)
        return ::testing::AssertionFailure() << "routine " << entry << ": the interpreter ran " << run.counted.interpreted << " of "
                                             << run.counted.interpreted + run.counted.native_total << " instructions (bound "
                                             << call.max_interpreted_share << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult spans_ran_natively(const RoutineRun& run) {
    // Spans that are off are passed over here, as matches_interpreter reports them when the call
    // requires them.
    for (const std::string& s : run.spans)
        if (std::find(run.spans_off.begin(), run.spans_off.end(), s) == run.spans_off.end() && run.counted.native_in(s) == 0)
            return ::testing::AssertionFailure() << s << " ran no instruction natively";
    return ::testing::AssertionSuccess();
}

} // namespace kit
