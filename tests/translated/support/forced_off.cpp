// DORVEX_FORCE_SPANS_OFF=1 in the environment switches every translated
// routine off in this test process, so that a test about translated code can
// be seen to fail without it.
#include <cstdlib>
#include <cstring>

#include "trace.h"

namespace {

const bool forced = [] {
    const char* v = std::getenv("DORVEX_FORCE_SPANS_OFF");
    if (v && std::strcmp(v, "1") == 0) gbrt_force_spans_off = 1;
    return true;
}();

} // namespace
