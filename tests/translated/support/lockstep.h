// Two machines on one image, one translated and one interpreted, stepped
// one instruction at a time and compared after every instruction, each with
// its own start-scene request.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gb.h"
#include "host_api.h"

namespace kit {

// The start-scene request is one process-wide byte, and the first machine
// that passes 0x0A5E consumes it. Two machines run side by side keep one
// each: step() posts this machine's request before its instruction, notes
// whether it is still pending afterwards, and leaves none posted.
class MachineRequest {
public:
    explicit MachineRequest(u8 scene = DV_NO_SCENE_REQUEST) : scene_(scene), pending_(scene != DV_NO_SCENE_REQUEST) {}
    void step(gb_context* ctx);
    bool pending() const { return pending_; }

private:
    u8 scene_;
    bool pending_;
};

// A translated and an interpreted machine stepped together, each with its
// own start-scene request, compared after every instruction.
struct Lockstep {
    using Stop = std::function<bool(const gb_context*)>;

    gb_context* translated;
    gb_context* interpreted;
    MachineRequest translated_request, interpreted_request;
    uint64_t steps = 0;
    u16 consumed_at = 0;  // pc of the instruction that consumed the request

    Lockstep(gb_context* t, gb_context* i, u8 request = DV_NO_SCENE_REQUEST)
        : translated(t), interpreted(i), translated_request(request), interpreted_request(request) {}

    // One instruction on each; the first difference, "" when they agree.
    std::string step();
    // Steps until `done` holds for the translated machine (checked before
    // each step and once more after the last). "" only when it was reached
    // with the machines agreeing all the way; otherwise the first difference,
    // or, when max_steps ran out first, what was not reached and the pc the
    // run stopped at.
    std::string until(const Stop& done, uint64_t max_steps);
    // until() with the stop point "the translated machine is about to run
    // `pc`" (not halted).
    std::string until_pc(u16 pc, uint64_t max_steps);

    // What until_raising_vblank saw: whether the interrupt was raised, and
    // how many times the vertical-blank handler (0x0DBA) was entered since.
    struct VblankSeen {
        bool raised = false;
        int handler_runs = 0;
    };
    // Like until(), but the first time the translated machine is about to
    // run `at`, the vertical-blank interrupt is raised on both machines (IF
    // bit 0, and IME too when `enable_ime`): for checks that a routine
    // interrupted at a given instruction still agrees with the interpreter.
    std::string until_raising_vblank(u16 at, bool enable_ime, const Stop& done, uint64_t max_steps, VblankSeen& seen);

private:
    std::string run_until(const Stop& done, uint64_t max_steps, const std::string& what);
};

}  // namespace kit
