// Bank 1's input-script stepper (01:778F step_sequence), translated and
// compared with the interpreter through the routine harness with bank 1
// mapped, as the level frame calls it after the joypad read: one call per
// frame, the script's state carried from frame to frame. Tables of single
// steps (counting, advancing, the three commands, the 8-bit entry offset),
// whole scripts frame by frame, and lockstep over every command.
//
// The image is the home-bank one; scripts are written to work RAM. The
// command 0xFD's routine is bank 1's event routine 01:7868 (message 0x614C,
// the timer's frames set to 1); the restart runs set_sequence_pointer
// (0x2D56) as itself.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

const u16 kStep = kit::guest_addr("sequence_pointer");
const u16 kAddress = kit::guest_addr("sequence_address");
const u16 kFrames = kit::guest_addr("sequence_frames");
const u16 kHeld = kit::guest_addr("joypad_held");
const u16 kPressed = kit::guest_addr("joypad_pressed");
const u16 kMessage = kit::guest_addr("message_pointer");
constexpr u16 kStepSequence = 0x778F;
constexpr u16 kScript = 0xC880;
constexpr u8 kRealHeld = 0x09, kRealPressed = 0x08;  // Start + A held, Start newly pressed

const kit::BuiltImage& image() { return home_bank::built(); }

class Bank01InputScripts : public kit::TranslatedTest {
protected:
    Bank01InputScripts() : TranslatedTest(image(), {"step_sequence"}) {}
};

// The script's state between frames.
struct State {
    u8 step = 0, frames = 0;
    u16 address = kScript;
};

// A script just started by set_sequence_pointer: step 0, its first byte as
// the frames left.
State started(const std::vector<u8>& script) { return State{0, script.at(0), kScript}; }

void put(gb_context* c, const std::vector<u8>& script, const State& s) {
    kit::map_rom_bank(c, 1);
    for (size_t i = 0; i < script.size(); ++i) kit::bus_write(c, static_cast<u16>(kScript + i), script[i]);
    kit::bus_write(c, kStep, s.step);
    kit::bus_write16(c, kAddress, s.address);
    kit::bus_write(c, kFrames, s.frames);
    kit::bus_write(c, kHeld, kRealHeld);
    kit::bus_write(c, kPressed, kRealPressed);
    kit::bus_write16(c, kMessage, 0x5555);
}

// What a frame leaves.
struct Frame {
    u8 held, pressed;
    State after;
};

Frame run_frame(const std::vector<u8>& script, const State& s, const char* name = "") {
    SCOPED_TRACE(name);
    kit::RoutineCall call;
    call.entry = kStepSequence;
    call.spans = {"step_sequence"};
    call.setup = [&script, s](gb_context* c) { put(c, script, s); };
    call.max_interpreted_share = 0.35;  // a 0xFD command's event routine is partly interpreted
    Frame f{};
    kit::run_checked(image(), call, [&](gb_context* t) {
        f.held = kit::ram(t, kHeld);
        f.pressed = kit::ram(t, kPressed);
        f.after = State{kit::ram(t, kStep), kit::ram(t, kFrames), kit::ram16(t, kAddress)};
    });
    return f;
}

TEST_F(Bank01InputScripts, OneStep) {
    // Entries: (3, Right) (5, Up) (FF) at +4, (FE) at +6, (FD, 7868) at +8.
    const std::vector<u8> script = {0x03, 0x10, 0x05, 0x40, 0xFF, 0x00, 0xFE, 0x00, 0xFD, 0x00, 0x68, 0x78, 0x02, 0x80};
    struct Row {
        const char* name;
        State before;
        u8 held, pressed;
        State after;
        u16 message = 0x5555;
    };
    const Row rows[] = {
        {"no script: the real buttons stay", {0, 3, 0x0000}, kRealHeld, kRealPressed, {0, 3, 0x0000}},
        {"counting on entry 0", {0, 3, kScript}, 0x10, 0x10, {0, 2, kScript}},
        {"counting on entry 1", {1, 1, kScript}, 0x40, 0x40, {1, 0, kScript}},
        {"advance to a count: its buttons at once", {0, 0, kScript}, 0x40, 0x40, {1, 5, kScript}},
        {"advance to 0xFF: no buttons, no script", {1, 0, kScript}, 0x00, 0x00, {2, 0, 0x0000}},
        {"advance to 0xFE: the real buttons, step 0, the first count", {2, 0, kScript}, kRealHeld, kRealPressed,
         {0, 3, kScript}},
        {"advance to 0xFD: no buttons, the routine runs, its entry skipped", {3, 0, kScript}, 0x00, 0x00,
         {5, 0, kScript}, 0x614C},
        {"after the routine's entry: the next count", {5, 0, kScript}, 0x80, 0x80, {6, 2, kScript}},
    };
    for (const Row& r : rows) {
        const Frame f = run_frame(script, r.before, r.name);
        EXPECT_EQ(f.held, r.held) << r.name;
        EXPECT_EQ(f.pressed, r.pressed) << r.name;
        EXPECT_EQ(f.after.step, r.after.step) << r.name;
        EXPECT_EQ(f.after.frames, r.after.frames) << r.name;
        EXPECT_EQ(f.after.address, r.after.address) << r.name;
    }
}

// The 0xFD routine really ran, and its RET came back to the caller.
TEST_F(Bank01InputScripts, CommandFdRunsTheNamedRoutine) {
    const std::vector<u8> script = {0x00, 0x00, 0xFD, 0x00, 0x68, 0x78, 0xFF, 0x00};
    kit::RoutineCall call;
    call.entry = kStepSequence;
    call.spans = {"step_sequence", "event_message_614c"};
    call.max_interpreted_share = 0.35;
    call.setup = [&script](gb_context* c) { put(c, script, State{}); };
    kit::run_checked(image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram16(t, kMessage), 0x614C);
        EXPECT_EQ(kit::ram(t, kHeld), 0x00);
        EXPECT_EQ(kit::ram(t, kStep), 2);
    });
}

// Step 127 reads the entry at +254; the next advance, step 128, reads +0.
TEST_F(Bank01InputScripts, TheEntryOffsetIsEightBits) {
    std::vector<u8> script(256, 0x00);
    script[0] = 0x07;
    script[1] = 0x44;
    script[254] = 0x02;
    script[255] = 0x11;
    Frame f = run_frame(script, State{127, 2, kScript});
    EXPECT_EQ(f.held, 0x11);
    EXPECT_EQ(f.after.frames, 1);
    f = run_frame(script, State{127, 0, kScript});
    EXPECT_EQ(f.held, 0x44);
    EXPECT_EQ(f.after.step, 128);
    EXPECT_EQ(f.after.frames, 0x07);
    f = run_frame(script, State{128, 1, kScript});
    EXPECT_EQ(f.held, 0x44) << "counting at step 128 reads +1 as well";
}

// Whole scripts from their start, frame by frame: the buttons each frame
// sees (kRealHeld where the real ones stay).
TEST_F(Bank01InputScripts, ScriptsFrameByFrame) {
    struct Script {
        const char* name;
        std::vector<u8> bytes;
        std::vector<u8> frames;
        bool running_after;
    };
    const Script scripts[] = {
        {"Right for 3, then Left, then the end", {0x03, 0x10, 0x00, 0x20, 0xFF, 0x00}, {0x10, 0x10, 0x10, 0x20, 0x00}, false},
        {"a first count 0 never shows entry 0", {0x00, 0x10, 0x01, 0x20, 0xFF, 0x00}, {0x20, 0x20, 0x00}, false},
        {"count n: n + 1 frames", {0x01, 0x10, 0x02, 0x40, 0xFF, 0x00}, {0x10, 0x40, 0x40, 0x40, 0x00}, false},
        {"restart: one frame of real buttons, then from entry 0",
         {0x02, 0x10, 0x00, 0x20, 0xFE, 0x00},
         {0x10, 0x10, 0x20, kRealHeld, 0x10, 0x10, 0x20, kRealHeld},
         true},
        {"0xFD: one frame without buttons, then the entry after the address",
         {0x01, 0x10, 0xFD, 0x00, 0x68, 0x78, 0x00, 0x80, 0xFF, 0x00},
         {0x10, 0x00, 0x80, 0x00},
         false},
    };
    for (const Script& s : scripts) {
        State state = started(s.bytes);
        for (size_t i = 0; i < s.frames.size(); ++i) {
            const Frame f = run_frame(s.bytes, state, s.name);
            EXPECT_EQ(f.held, s.frames[i]) << s.name << ", frame " << i;
            EXPECT_EQ(f.pressed, s.frames[i] == kRealHeld ? kRealPressed : s.frames[i]) << s.name << ", frame " << i;
            state = f.after;
        }
        EXPECT_EQ(state.address != 0, s.running_after) << s.name;
    }
}

// A first byte that is a command value counts as frames: 0xFD gives entry
// 0's buttons on 253 frames, then the script goes on to entry 1.
TEST_F(Bank01InputScripts, ACommandValueFirstIsAFrameCount) {
    const std::vector<u8> script = {0xFD, 0x04, 0x00, 0x40, 0xFF, 0x00};
    State state = started(script);
    int shown = 0;
    Frame f{};
    do {
        f = run_frame(script, state);
        if (f.held == 0x04) ++shown;
        state = f.after;
    } while (f.held == 0x04 && shown < 300 && !::testing::Test::HasFailure());
    EXPECT_EQ(shown, 253);
    EXPECT_EQ(f.held, 0x40);
    EXPECT_EQ(state.step, 1);
}

TEST_F(Bank01InputScripts, Lockstep) {
    const std::vector<u8> script = {0x01, 0x10, 0x00, 0x20, 0xFD, 0x00, 0x68, 0x78, 0xFE, 0x00, 0xFF, 0x00};
    const State states[] = {{0, 1, kScript}, {0, 0, kScript}, {1, 0, kScript}, {3, 0, kScript}, {4, 0, kScript}, {5, 0, kScript}};
    for (const State& s : states) {
        kit::RoutineCall call;
        call.entry = kStepSequence;
        call.spans = {"step_sequence"};
        call.max_interpreted_share = 0.35;
        call.setup = [&script, s](gb_context* c) { put(c, script, s); };
        const kit::RoutineRun run = kit::run_routine_lockstep(image(), call);
        EXPECT_GT(run.counted.native_in("step_sequence"), 0u);
        std::cout << "lockstep at step " << int(s.step) << ", frames " << int(s.frames) << ": step_sequence "
                  << run.counted.native_in("step_sequence") << " native, " << run.counted.native_total << " in all, "
                  << run.counted.interpreted << " interpreted\n";
    }
}

}  // namespace
