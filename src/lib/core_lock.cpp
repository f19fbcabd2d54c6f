/*
 * Builds the process's one core_lock on the first call to core().
 */
#include "core_lock.h"

namespace dorvex {

core_lock& core() {
    static core_lock instance;
    return instance;
}

} // namespace dorvex
