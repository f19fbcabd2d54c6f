/*
 * Steps a translated and an interpreted machine one instruction at a time until they differ or a
 * stop point is reached. The waiting calls share run_until, which tests the stop condition on the
 * translated machine and then calls step. step runs each machine through its own MachineRequest
 * before comparing them. An empty string means they agreed.
 */
#include "lockstep.h"

#include <cstdio>

#include "translated_harness.h"

namespace kit {

void MachineRequest::step(gb_context* ctx) {
    dorvex_request_start_scene(pending_ ? scene_ : static_cast<u8>(DV_NO_SCENE_REQUEST));
    translated_harness::step(ctx);
    // Read before the next line clears the posted request, or every request would look consumed.
    pending_ = dorvex_start_scene_pending() != 0;
    dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
}

std::string Lockstep::step() {
    const u16 pc = translated->pc;
    const bool was_pending = translated_request.pending();
    translated_request.step(translated);
    interpreted_request.step(interpreted);
    ++steps;
    // Uses the pc saved before the step, since running the instruction moves it.
    if (was_pending && !translated_request.pending()) consumed_at = pc;
    std::string d = translated_harness::difference(translated, interpreted);
    if (d.empty() && translated_request.pending() != interpreted_request.pending())
        d = "the request is consumed on one machine only";
    return d.empty() ? d : "step " + std::to_string(steps) + ": " + d;
}

std::string Lockstep::run_until(const Stop& done, uint64_t max_steps, const std::string& what) {
    for (uint64_t k = 0;; ++k) {
        // Tested ahead of the step budget, so max_steps of 2 allows three tests around two steps.
        if (done(translated)) return "";
        if (k == max_steps) break;
        std::string d = step();
        if (!d.empty()) return d;
    }
    char where[96];
    std::snprintf(where, sizeof where, " not reached in %llu steps: stopped at pc 0x%04X (ROM bank 0x%02X%s)",
                  static_cast<unsigned long long>(max_steps), translated->pc, gb_resolve_rom_bank(translated, 0x4000),
                  translated->halted ? ", halted" : "");
    return what + where;
}

std::string Lockstep::until(const Stop& done, uint64_t max_steps) { return run_until(done, max_steps, "the stop point"); }

std::string Lockstep::until_pc(u16 pc, uint64_t max_steps) {
    char what[16];
    std::snprintf(what, sizeof what, "pc 0x%04X", pc);
    return run_until([pc](const gb_context* c) { return c->pc == pc && !c->halted; }, max_steps, what);
}

std::string Lockstep::until_raising_vblank(u16 at, bool enable_ime, const Stop& done, uint64_t max_steps,
                                           VblankSeen& seen) {
    return until(
        [&](const gb_context* c) {
            // The stop test runs between steps, so both machines are changed before the next
            // comparison. If `seen` arrives already raised, nothing is raised again.
            if (!seen.raised && c->pc == at) {
                for (gb_context* m : {translated, interpreted}) {
                    if (enable_ime) m->ime = 1;
                    m->io[0x0F] |= 0x01;
                }
                seen.raised = true;
            }
            if (seen.raised && c->pc == 0x0DBA) ++seen.handler_runs;
            return done(c);
        },
        max_steps);
}

}  // namespace kit
