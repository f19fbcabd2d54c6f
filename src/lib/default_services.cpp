/*
 * Builds the shared services on first use and keeps them afterwards.
 */
#include "services.h"

namespace dorvex {

services& default_services() {
    static xdg_app_paths app;
    static services services{app, core(), native_runtime(), posix_file_ops()};
    return services;
}

} // namespace dorvex
