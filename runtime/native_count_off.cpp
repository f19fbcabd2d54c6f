// The count of translated instructions switched off: the runtime library's
// own definition, taken only by programs that do not link
// native_count_on.cpp (gbrt_counted) in its place. Nothing else may live in
// this file, or the library would take it along with the other definition.
#include "span_table.h"

extern const u8 gbrt_native_counting = 0;
