// Linked as an object into the tests and tools that count the translated
// instructions run per check span (gbrt_counted). It defines the switch that
// native_count_off.cpp defines as 0 in the runtime library, so the library's
// member is never taken and the count is on from the start; the player and
// the benchmarks, which link none of this, never count.
#include "span_table.h"

extern const u8 gbrt_native_counting = 1;
