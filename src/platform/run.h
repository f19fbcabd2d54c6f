// Process start: assembles the desktop application and runs it.
#pragma once

namespace dorvex {

// Never returns: the application's event loop owns the main thread until the
// process ends.
[[noreturn]] void run();

}  // namespace dorvex
