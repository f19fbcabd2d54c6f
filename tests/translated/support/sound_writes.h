// The ordered record of a machine's sound-register writes (NR10-NR52 and
// wave RAM, 0xFF10-0xFF3F), kept by the test harness: the runtime has no
// observer of its own, so the harness steps the machine one instruction at a
// time and notes the store each instruction makes there before it runs
// (LDH, LD (C), LD (nn), LD (BC)/(DE)/(HL) and their HL+/HL- forms).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "gb.h"
#include "image_builder.h"
#include "routine_harness.h"

namespace kit {

struct SoundWrite {
    u16 addr = 0;
    u8 value = 0;
    bool operator==(const SoundWrite& o) const { return addr == o.addr && value == o.value; }
};
std::ostream& operator<<(std::ostream& os, const SoundWrite& w);

using SoundWrites = std::vector<SoundWrite>;

// Steps one instruction (translated_harness::step) and appends the
// sound-register write it made, if any.
void step_recording(gb_context* ctx, SoundWrites& record);

// Calls the routine on a translated machine booted on the image (with
// every routine the image matches on) and runs it to its return, one
// instruction at a time; the writes in order. Empty, with a failure, when it
// does not return within `max_steps`.
SoundWrites sound_writes_of(const BuiltImage& image, const RoutineCall& call, uint64_t max_steps = 200000);

// The calls the sound driver's entry slots (0F:404A-0F:409A, every third
// byte) receive, in order: the slot's low address byte and A, B and C as it
// is entered, noted by the same stepping as the writes.
struct DriverCall {
    u8 slot = 0, a = 0, b = 0, c = 0;
};
using DriverCalls = std::vector<DriverCall>;

// Whether the instruction just run, at `from_pc` with ROM bank `from_bank`,
// entered a slot of the driver's entry table from outside the driver.
bool enters_driver_slot(u16 from_pc, u8 from_bank, const gb_context* ctx);

// Steps one instruction like step_recording and, when it lands from outside
// the driver on a slot of its entry table with ROM bank 0x0F mapped,
// appends the call.
void step_noting_calls(gb_context* ctx, SoundWrites& record, DriverCalls& calls);

// Like sound_writes_of, with the driver's calls as well.
struct SoundRun {
    SoundWrites writes;
    DriverCalls calls;
};
SoundRun sound_run_of(const BuiltImage& image, const RoutineCall& call, uint64_t max_steps = 200000);

// Only the writes to `addr`, in order (the values).
std::vector<u8> writes_to(const SoundWrites& record, u16 addr);

}  // namespace kit
