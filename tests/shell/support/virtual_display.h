// A private X server for the window tests, so they never open a window on
// anyone's desktop.
#pragma once

#include <optional>
#include <string>

namespace virtual_display {

// Starts a private Xvfb and points DISPLAY at it. With allow_existing, an
// existing $DISPLAY is used when Xvfb cannot start. Returns an explanation
// when no display is available.
std::optional<std::string> start(bool allow_existing);

// Stops the private Xvfb, if one was started.
void stop();

}  // namespace virtual_display
