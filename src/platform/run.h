// Process start: assembles the desktop application and runs it.
#pragma once

#include "app_config.h"
#include "asset_table.h"
#include "command_channel.h"
#include "services.h"

namespace dorvex {

// The page's eleven commands as the framework runs them, over the given
// services: their routes, their bodies and the longest request body they
// accept. `run()` installs them over default_services().
platform::app_commands player_commands(services& services);

// Never returns: the application's event loop owns the main thread until the
// process ends.
[[noreturn]] void run();

// What builds the application context on the configuration thread from the
// embedded asset table; `run()` uses config::build_app_context.
using context_builder = config::app_context (*)(platform::asset_table);

// The same start with another context builder, so tests can make the
// configuration step fail for real. The program itself never calls it.
[[noreturn]] void run(context_builder build);

} // namespace dorvex
