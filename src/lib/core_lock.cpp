#include "core_lock.h"

namespace dorvex {

Core& core() {
    static Core instance;
    return instance;
}

} // namespace dorvex
