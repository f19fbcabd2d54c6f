// Driving the desktop window from a test on the test's own thread: running
// GLib's main context until a condition holds or for a while, and running a
// script in the page and taking its result.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace window_driving {

// Runs the default main context until `done` holds (checked before each
// iteration); false when timeout_ms pass first.
bool pump_until(const std::function<bool()>& done, int timeout_ms);

// Runs the default main context for `ms` milliseconds.
void pump_for(int ms);

// Runs an async function body in the view's page and returns its result as
// JSON. A script that throws or does not finish within timeout_ms fails the
// current test (naming the script) and gives null; its late result, if any,
// is dropped safely.
nlohmann::json page_eval(WebKitWebView* view, const std::string& body, int timeout_ms);

}  // namespace window_driving
