/*
 * Parses a scripted press into a button mask and an inclusive frame range, and works out which
 * buttons are down in a given frame. parse_press refuses the whole text if one part fails, so
 * buttons_in can take its ranges as ordered and only has to OR the masks that cover the frame.
 */
#include "joypad_script.h"

#include <cctype>
#include <charconv>

#include "host_api.h"

namespace runner {
namespace {

std::optional<uint8_t> button_named(std::string name) {
    // Matching ignores case. The cast matters because toupper is undefined for negative char
    // values.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const struct {
        const char* name;
        uint8_t bit;
    } kButtons[] = {{"RIGHT", DV_BUTTON_RIGHT},   {"LEFT", DV_BUTTON_LEFT},  {"UP", DV_BUTTON_UP},
                    {"DOWN", DV_BUTTON_DOWN},     {"A", DV_BUTTON_A},        {"B", DV_BUTTON_B},
                    {"SELECT", DV_BUTTON_SELECT}, {"START", DV_BUTTON_START}};
    for (const auto& b : kButtons)
        if (name == b.name) return b.bit;
    return std::nullopt;
}

// A whole decimal frame number.
std::optional<int> frame_number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "20x" is only caught by ptr != end.
    if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

} // namespace

std::optional<press> parse_press(const std::string& text) {
    const size_t at = text.find('@');
    if (at == std::string::npos) return std::nullopt;
    press p;
    const std::string names = text.substr(0, at);
    // "A+RIGHT" yields A, then RIGHT. An empty name, as in "A++B" or after a trailing +, matches
    // no button and ends the parse.
    for (size_t from = 0;;) {
        const size_t plus = names.find('+', from);
        const auto bit = button_named(names.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
        if (!bit) return std::nullopt;
        p.buttons |= *bit;
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    const std::string frames = text.substr(at + 1);
    const size_t dash = frames.find('-');
    // Without a dash, substr takes the whole text and last copies first, so "@20" covers frame 20
    // alone. In "1-2-3" the last part is "2-3", which frame_number refuses.
    const auto first = frame_number(frames.substr(0, dash));
    const auto last = dash == std::string::npos ? first : frame_number(frames.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    p.first = *first;
    p.last = *last;
    return p;
}

uint8_t buttons_in(const std::vector<press>& presses, int frame) {
    uint8_t held = 0;
    for (const press& p : presses)
        if (frame >= p.first && frame <= p.last) held |= p.buttons;
    return held;
}

} // namespace runner
