// How much of a run the translated code ran: per ROM bank, the instructions
// run native (counted per check span by the counting runtime, gbrt_counted)
// and interpreted (from the dispatcher's fallback places, which the run must
// track), and the places where the interpreter was entered most.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gb.h"

namespace romtools {

struct bank_coverage {
    uint32_t bank = 0;
    uint64_t native = 0;
    uint64_t interpreted = 0;
};

struct interpreter_place {
    uint32_t bank = 0;
    uint16_t pc = 0;
    uint32_t reason = 0;       // why the dispatcher had no translation there
    uint64_t hits = 0;         // times the interpreter was entered there
    uint64_t instructions = 0; // instructions it ran from there
};

struct coverage {
    bool counted = false;             // native counts were compiled in
    std::vector<bank_coverage> banks; // ascending bank, banks with any instruction
    uint64_t native = 0, interpreted = 0;
    uint64_t unattributed = 0;          // interpreted where no place was recorded
    std::vector<interpreter_place> top; // most instructions first
};

// Starts counting: clears the native counts and turns fallback tracking on
// (the caller's context must be fresh, or its interpreter totals are taken
// as they are).
void start_coverage();
// Reads the counts for ctx; `top` places at most.
coverage read_coverage(const gb_context* ctx, size_t top = 12);
// A table for people: per bank, then the places.
std::string format_coverage(const coverage& c);

} // namespace romtools
