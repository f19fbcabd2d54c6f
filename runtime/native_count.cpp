// Whether this runtime library counts the translated instructions run per
// check span: compiled into each library with that library's choice, the
// one its translated units were compiled with (DORVEX_NATIVE_COUNT; see
// runtime/CMakeLists.txt).
#include "regions.h"

u8 gbrt_native_count_enabled() {
#ifdef DORVEX_NATIVE_COUNT
    return 1;
#else
    return 0;
#endif
}
