// How much of a run the translated code ran: the native instructions the
// counting build (gbrt_counted) records per check span, against the
// instructions the interpreter ran.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gb.h"

namespace kit {

// Index of the check span of the routine named `name`, or -1.
int span_named(const std::string& name);
// Index of the span whose routine holds the instruction bytes at bank:addr
// (bank 0 for home-bank and high-RAM addresses), or -1.
int span_at(uint32_t bank, uint16_t addr);

// A point in a run to count from.
struct CountMark {
    std::vector<uint64_t> native;   // per span
    uint64_t interpreted = 0;       // the context's interpreted instructions
};
CountMark mark(const gb_context* ctx);

struct Counted {
    std::vector<uint64_t> native;   // per span, since the mark
    uint64_t native_total = 0;
    uint64_t interpreted = 0;
    // Interpreted instructions over all instructions run (0 when none ran).
    double interpreted_share() const;
    uint64_t native_in(const std::string& span) const;
};
Counted since(const CountMark& from, const gb_context* ctx);

// True in a build that counts (tests link gbrt_counted).
bool counting();

} // namespace kit
