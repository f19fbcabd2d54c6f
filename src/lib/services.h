// What every command body works with: the lock, the runtime, the files and
// the application's data directory.
#pragma once

#include "core_lock.h"
#include "data_dir.h"
#include "file_ops.h"
#include "host_runtime.h"

namespace dorvex {

struct services {
    app_paths& app;
    core_lock& core;
    host_runtime& runtime;
    file_ops& fs;
};

// The application's own: XDG data directory, the process-wide CORE, the
// real runtime and the real file system.
services& default_services();

} // namespace dorvex
