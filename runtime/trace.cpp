// Diagnostics: debug switches and limits. All are off in this program.
#include "gb.h"

u64 gbrt_instruction_limit = 0;
u64 gbrt_instruction_count = 0;
void (*gbrt_instruction_limit_callback)(void) = nullptr;
u8 gbrt_trace_enabled = 0;
u8 gbrt_dispatch_fallback_tracking_enabled = 0;
u8 gbrt_test_breakpoint_enabled = 0;
u8 gbrt_benchmark_fast_tick_enabled = 0;
