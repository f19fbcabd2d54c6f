/*
 * Measures native and interpreted work over part of a run by subtracting two readings of running
 * counters. mark takes the first reading; since takes the second and returns the differences.
 * Per-span vectors are indexed by span number, the same index span_named and span_at return.
 */
#include "native_count.h"

#include "regions.h"

namespace kit {

int span_named(const std::string& name) { return gbrt_span_index(name.c_str()); }

int span_at(uint32_t bank, uint16_t addr) {
    for (u32 i = 0; i < gbrt_span_count(); ++i)
        if (gbrt_span_bank(i) == bank && addr >= gbrt_span_first(i) && addr <= gbrt_span_last(i)) return static_cast<int>(i);
    return -1;
}

CountMark mark(const gb_context* ctx) {
    CountMark m;
    for (u32 i = 0; i < gbrt_span_count(); ++i) m.native.push_back(gbrt_native_count(i));
    m.interpreted = ctx->interpreted_instructions;
    return m;
}

double Counted::interpreted_share() const {
    // With 30 native and 10 interpreted instructions the share is 10 / 40 = 0.25.
    const uint64_t all = native_total + interpreted;
    return all ? static_cast<double>(interpreted) / static_cast<double>(all) : 0.0;
}

uint64_t Counted::native_in(const std::string& span) const {
    int k = span_named(span);
    // An unknown name gives 0, the same as a span that ran nothing.
    return k >= 0 && static_cast<size_t>(k) < native.size() ? native[static_cast<size_t>(k)] : 0;
}

Counted since(const CountMark& from, const gb_context* ctx) {
    Counted c;
    for (u32 i = 0; i < gbrt_span_count(); ++i) {
        // A span the mark does not hold counts from 0.
        const uint64_t before = i < from.native.size() ? from.native[i] : 0;
        c.native.push_back(gbrt_native_count(i) - before);
        c.native_total += c.native.back();
    }
    c.interpreted = ctx->interpreted_instructions - from.interpreted;
    return c;
}

bool counting() { return gbrt_native_count_enabled() != 0; }

} // namespace kit
