// The runner's scripted joypad: buttons held over ranges of frames, given on
// the command line as BUTTON[+BUTTON...]@FIRST[-LAST] (frames counted from 0,
// both ends held; for example START@20-39 or A+RIGHT@100-160).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct press {
    uint8_t buttons = 0; // dv_buttons bits: a set bit is held
    int first = 0, last = 0;
};

// One press; empty when `text` is not of the form above (an unknown button,
// no frame, a range that ends before it starts).
std::optional<press> parse_press(const std::string& text);

// The buttons held in frame `frame`: every press over it.
uint8_t buttons_in(const std::vector<press>& presses, int frame);

} // namespace runner
