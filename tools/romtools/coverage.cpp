/*
 * Sums native instruction counts per check span and interpreted counts per fallback site into
 * totals by ROM bank, and prints them as a table. start_coverage has to come before the run, since
 * it clears the counts and switches on the site tracking that read_coverage relies on afterwards.
 * format_coverage works from that result alone and needs no context.
 */
#include "coverage.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "regions.h"

namespace romtools {

void start_coverage() {
    gbrt_reset_native_counts();
    gbrt_dispatch_fallback_tracking_enabled = 1;
}

coverage read_coverage(const gb_context* ctx, size_t top) {
    coverage c;
    c.counted = gbrt_native_count_enabled() != 0;
    std::map<uint32_t, bank_coverage> banks;
    for (u32 i = 0; i < gbrt_span_count(); ++i) {
        const u64 n = gbrt_native_count(i);
        // Indexing the map creates an entry, so a zero count has to be skipped first or idle banks
        // would get rows.
        if (!n) continue;
        bank_coverage& b = banks[gbrt_span_bank(i)];
        b.bank = gbrt_span_bank(i);
        b.native += n;
        c.native += n;
    }
    uint64_t attributed = 0;
    for (u16 i = 0; i < ctx->fallback_site_count; ++i) {
        const gb_fallback_site& s = ctx->fallback_sites[i];
        if (!s.used) continue;
        bank_coverage& b = banks[s.bank];
        b.bank = s.bank;
        b.interpreted += s.instructions;
        attributed += s.instructions;
        c.top.push_back(interpreter_place{s.bank, s.pc, s.reason, s.hits, s.instructions});
    }
    c.interpreted = ctx->interpreted_instructions;
    // With a total of 100 and 70 found at sites, 30 remain. The comparison keeps the unsigned
    // subtraction from wrapping if the sites add up to more than the total.
    c.unattributed = c.interpreted > attributed ? c.interpreted - attributed : 0;
    for (auto& [bank, b] : banks) c.banks.push_back(b);
    // Sorting comes before the cut to `top`, so the largest places survive it. Ties go by bank and
    // then pc, which makes the order repeatable.
    std::sort(c.top.begin(), c.top.end(), [](const interpreter_place& a, const interpreter_place& b) {
        if (a.instructions != b.instructions) return a.instructions > b.instructions;
        if (a.bank != b.bank) return a.bank < b.bank;
        return a.pc < b.pc;
    });
    if (c.top.size() > top) c.top.resize(top);
    return c;
}

std::string format_coverage(const coverage& c) {
    std::string out;
    char line[160];
    if (!c.counted) out += "coverage: this build does not count native instructions\n";
    out += "bank      native  interpreted  native share\n";
    auto row = [&](const char* bank, uint64_t native, uint64_t interpreted) {
        const uint64_t all = native + interpreted;
        // 300 native and 100 interpreted print 75.00%; a row without instructions prints 0.00%
        // instead of dividing by zero.
        std::snprintf(line, sizeof line, "%-4s %11llu  %11llu  %11.2f%%\n", bank,
                      static_cast<unsigned long long>(native), static_cast<unsigned long long>(interpreted),
                      all ? 100.0 * static_cast<double>(native) / static_cast<double>(all) : 0.0);
        out += line;
    };
    for (const bank_coverage& b : c.banks) {
        char name[8];
        std::snprintf(name, sizeof name, "%02X", b.bank);
        row(name, b.native, b.interpreted);
    }
    // These have no known bank. The "all" row below already includes them, as c.interpreted is the
    // context's own total.
    if (c.unattributed) row("?", 0, c.unattributed);
    row("all", c.native, c.interpreted);
    if (!c.top.empty()) {
        out += "most interpreted places (bank:pc, reason, entries, instructions):\n";
        for (const interpreter_place& p : c.top) {
            std::snprintf(line, sizeof line, "  %02X:%04X  %u  %llu  %llu\n", p.bank, p.pc, p.reason,
                          static_cast<unsigned long long>(p.hits), static_cast<unsigned long long>(p.instructions));
            out += line;
        }
    }
    return out;
}

} // namespace romtools
