#include "services.h"

namespace dorvex {

Services& default_services() {
    static XdgAppPaths app;
    static Services services{app, core(), native_runtime(), posix_file_ops()};
    return services;
}

} // namespace dorvex
