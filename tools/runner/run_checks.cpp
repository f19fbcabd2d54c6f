/*
 * Collects expectations before a run, samples the watched bytes during it and judges them at the
 * end. The expect methods validate their text first and store nothing when they refuse it.
 * after_frame has to be called as frames finish, or results finds no sample to compare with the
 * byte's final value.
 */
#include "run_checks.h"

#include <charconv>
#include <cstdio>

#include "regions.h"

namespace runner {

bool run_checks::expect_routine(const std::string& name) {
    // Refusing unknown names here is what lets results cast the index to unsigned without testing
    // it again.
    if (gbrt_span_index(name.c_str()) < 0) return false;
    routines_.push_back(name);
    return true;
}

bool run_checks::expect_advance(const std::string& text) {
    const size_t at = text.find('@');
    if (at == std::string::npos) return false;
    unsigned addr = 0;
    int frame = 0;
    const char* a_end = text.data() + at;
    const char* f_end = text.data() + text.size();
    auto [a_ptr, a_ec] = std::from_chars(text.data(), a_end, addr, 16);
    // "C000@60" gives address 0xC000 and frame 60. Base 16 parsing takes no prefix, so "0xC000@60"
    // stops at the x and is refused below.
    auto [f_ptr, f_ec] = std::from_chars(a_end + 1, f_end, frame);
    if (at == 0 || a_ec != std::errc() || a_ptr != a_end || addr > 0xFFFF) return false;
    if (at + 1 == text.size() || f_ec != std::errc() || f_ptr != f_end || frame < 0) return false;
    advances_.push_back(advance{static_cast<uint16_t>(addr), frame, std::nullopt});
    return true;
}

void run_checks::after_frame(gb_context* ctx, int frame) {
    for (advance& a : advances_)
        if (a.frame == frame) a.seen = gb_read8(ctx, a.addr);
}

std::vector<run_checks::outcome> run_checks::results(gb_context* ctx) const {
    std::vector<outcome> out;
    char line[200];
    for (const std::string& name : routines_) {
        const u64 n = gbrt_native_count(static_cast<u32>(gbrt_span_index(name.c_str())));
        // Without counting, a zero would say nothing about the routine, so this case gets its own
        // message and still fails.
        if (!gbrt_native_count_enabled())
            std::snprintf(line, sizeof line, "routine %s: this build does not count native instructions", name.c_str());
        else if (n == 0)
            std::snprintf(line, sizeof line, "routine %s never ran natively", name.c_str());
        else
            std::snprintf(line, sizeof line, "routine %s ran %llu instructions natively", name.c_str(),
                          static_cast<unsigned long long>(n));
        out.push_back(outcome{gbrt_native_count_enabled() && n > 0, line});
    }
    for (const advance& a : advances_) {
        // Frames count from 0: a run of 60 frames ends with frame 59, so a check at frame 60 has
        // no sample and fails.
        if (!a.seen) {
            std::snprintf(line, sizeof line, "byte 0x%04X: the run ended before frame %d", a.addr, a.frame);
            out.push_back(outcome{false, line});
            continue;
        }
        const uint8_t end = gb_read8(ctx, a.addr);
        // The cast takes the difference modulo 256: 0xFE to 0x03 is 5 ahead and holds, 0x05 to
        // 0x04 is 255 and fails, as does an unchanged byte with 0.
        const int ahead = static_cast<uint8_t>(end - *a.seen);
        std::snprintf(line, sizeof line, "byte 0x%04X: 0x%02X after frame %d, 0x%02X at the end (%s)", a.addr, *a.seen,
                      a.frame, end, ahead >= 1 && ahead <= 127 ? "counted up" : "did not count up");
        out.push_back(outcome{ahead >= 1 && ahead <= 127, line});
    }
    return out;
}

} // namespace runner
