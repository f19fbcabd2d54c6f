// What every command body works with: the lock, the runtime, the files and
// the application's data directory.
#pragma once

#include "core_lock.h"
#include "data_dir.h"
#include "file_ops.h"
#include "host_runtime.h"

namespace dorvex {

struct Services {
    AppPaths& app;
    Core& core;
    HostRuntime& runtime;
    FileOps& fs;
};

// The application's own: XDG data directory, the process-wide CORE, the
// real runtime and the real file system.
Services& default_services();

} // namespace dorvex
