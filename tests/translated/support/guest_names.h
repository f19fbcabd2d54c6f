// The guest's own names for its variables: the listings' variables.inc
// files (guest/*/variables.inc) name every shared location in work RAM and
// high RAM once, and tests name them the same way instead of writing their
// addresses again.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

// The address the listings' variables.inc files give `name`. Throws
// std::out_of_range, naming it, when no variables.inc names it.
uint16_t guest_addr(const std::string& name);

}  // namespace kit
