// Shared body of the tests that run a Blargg ROM through its translation
// (linked into the test binary) and through the interpreter alone.
#pragma once

#include <string>

namespace translated_harness {

struct BlarggCase {
    const char* rom;     // path below the test ROM folder
    int max_frames;      // frame limit for a result
    const char* expect;  // serial text that a pass contains
};

// Each runs one check and reports through GoogleTest assertions.
void blargg_passes_translated(const BlarggCase& c);
void blargg_matches_interpreter_in_lockstep(const BlarggCase& c, unsigned long long steps);
void blargg_changed_byte_switches_off_one_region(const BlarggCase& c, unsigned long long steps);

} // namespace translated_harness
