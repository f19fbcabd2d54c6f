// What a headless run must show, checked when it ends: a translated routine
// that ran (--expect-routine NAME), a guest byte that counted up over the
// run's later frames (--expect-advance ADDR@FRAME). The runner fails with a
// message for each that does not hold, so a script can assert that a
// synthetic image really ran the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gb.h"

namespace runner {

class run_checks {
public:
    // A routine of the translation, by its listing's name: it must run at
    // least one instruction natively (the counting runtime counts them).
    // False when the translation has no routine of that name.
    bool expect_routine(const std::string& name);
    // ADDR@FRAME, ADDR in hex: the guest byte at ADDR (read through the bus)
    // after the last frame must be ahead of its value after frame FRAME
    // (counted from 0) by 1 to 127, modulo 256. False when `text` is not of
    // that form.
    bool expect_advance(const std::string& text);

    bool empty() const { return routines_.empty() && advances_.empty(); }

    // Notes the watched bytes after frame `frame` has run.
    void after_frame(gb_context* ctx, int frame);
    // One line for each check: what it saw, and whether it held.
    struct outcome {
        bool held = false;
        std::string text;
    };
    std::vector<outcome> results(gb_context* ctx) const;

private:
    struct advance {
        uint16_t addr = 0;
        int frame = 0;
        std::optional<uint8_t> seen; // the byte after `frame`
    };
    std::vector<std::string> routines_;
    std::vector<advance> advances_;
};

} // namespace runner
