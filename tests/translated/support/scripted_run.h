// A routine that waits for the player inside itself (a screen's frame
// loop), called on both machines of a routine run with the joypad lines of a
// script, one button byte per frame, the same on both machines at the same
// cycle: frame by frame to its return and the whole machines compared then,
// or in lockstep, compared after every instruction.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "apu.h"
#include "gb.h"
#include "lockstep.h"
#include "native_count.h"
#include "routine_harness.h"

namespace kit {

// dv_buttons bits, as the joypad lines show them.
constexpr uint8_t kButtonRight = 0x01, kButtonLeft = 0x02, kButtonUp = 0x04, kButtonDown = 0x08;
constexpr uint8_t kButtonA = 0x10, kButtonB = 0x20, kButtonSelect = 0x40, kButtonStart = 0x80;

// A button byte per frame: each entry holds from its first frame on, until
// the next one.
struct ButtonScript {
    std::vector<std::pair<int, uint8_t>> from;
    uint8_t at(int frame) const {
        uint8_t b = 0;
        for (const auto& [f, v] : from)
            if (frame >= f) b = v;
        return b;
    }
    // Presses `buttons` for one frame at `frame`, released again after it.
    ButtonScript& press(int frame, uint8_t buttons) {
        from.push_back({frame, buttons});
        from.push_back({frame + 1, 0});
        return *this;
    }
};

// The lines P1 shows for a button byte (0 = pressed).
inline void joypad_lines_of(uint8_t buttons, uint8_t* lines) {
    lines[0] = static_cast<uint8_t>(0xF0 | (~buttons & 0x0F));
    lines[1] = static_cast<uint8_t>(0xF0 | (~(buttons >> 4) & 0x0F));
}

struct ScriptedRun {
    RoutineRun run;
    int frames = 0;  // frames until the return
};

// Runs the call on both machines under the script to its return (within
// `max_frames`) and judges it with matches_interpreter. Run frame by frame,
// `after_frame` sees the translated machine after each of its frames before
// the return, with the frame's number (from 0).
inline ScriptedRun run_scripted(const BuiltImage& image, const RoutineCall& call, const ButtonScript& script,
                                bool lockstep = false, int max_frames = 600,
                                const std::function<void(gb_context*, int)>& after_frame = {}) {
    ScriptedRun r;
    BreakpointOn breakpoint;
    if (!boot_pair(image, call, r.run)) return r;
    gb_context* machines[2] = {r.run.translated.get(), r.run.interpreted.get()};
    uint8_t lines[2][2];
    const uint16_t trap = image.return_trap;
    for (int m = 0; m < 2; ++m) {
        machines[m]->joypad_source = lines[m];
        joypad_lines_of(script.at(0), lines[m]);
        enter(machines[m], call, trap);
    }
    const CountMark from = mark(machines[0]);
    const uint32_t start = machines[0]->cycles;
    if (lockstep) {
        Lockstep both(machines[0], machines[1]);
        const uint64_t limit = static_cast<uint64_t>(max_frames) * GB_CYCLES_PER_FRAME;
        gb_context* t = machines[0];
        while (!(t->pc == trap && !t->halted && t->sp == call.sp) && t->cycles - start < limit) {
            r.frames = static_cast<int>((t->cycles - start) / GB_CYCLES_PER_FRAME);
            for (auto& l : lines) joypad_lines_of(script.at(r.frames), l);
            r.run.difference = both.step();
            if (!r.run.difference.empty()) break;
        }
        r.run.returned = t->pc == trap && !t->halted && t->sp == call.sp && machines[1]->sp == call.sp;
    } else {
        const uint16_t stop = static_cast<uint16_t>(trap + 1);
        bool done[2] = {false, false};
        for (r.frames = 0; r.frames < max_frames && !(done[0] && done[1]); ++r.frames) {
            for (int m = 0; m < 2; ++m) {
                if (done[m]) continue;
                joypad_lines_of(script.at(r.frames), lines[m]);
                if (machines[m]->frame_ready) gb_reset_frame(machines[m]);
                gb_run_cycles_until(machines[m], GB_CYCLES_PER_FRAME, stop);
                done[m] = machines[m]->pc == stop && machines[m]->sp == call.sp;
                if (m == 0 && !done[m] && after_frame) after_frame(machines[m], r.frames);
            }
        }
        r.run.returned = done[0] && done[1];
    }
    for (gb_context* m : machines) m->joypad_source = nullptr;
    r.run.counted = since(from, machines[0]);
    // Run frame by frame the machines stop after the return trap, which the
    // interpreter ran; it is not the routine's.
    if (!lockstep && r.run.returned && r.run.counted.interpreted) --r.run.counted.interpreted;
    if (!r.run.returned && r.run.difference.empty()) r.run.difference = "no return";
    if (r.run.difference.empty()) {
        for (gb_context* m : machines) gbrt_audio_sync(m);
        r.run.difference = machine_difference_of(machines[0], machines[1]);
    }
    EXPECT_TRUE(matches_interpreter(r.run, call));
    return r;
}

}  // namespace kit
