// Compares two machines field by field, statistics left out (they count
// steps, which differ between ways of running the same machine).
#pragma once

#include <string>

#include "gb.h"

// The first part of the machine in which a and b differ, or "" when they
// are the same: CPU, clock and timer, sound accounting, LCD-off time, I/O,
// every memory, the picture and sound records.
std::string machine_difference(const gb_context* a, const gb_context* b);
