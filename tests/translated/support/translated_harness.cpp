/*
 * Builds a ROM image from hex text and runs two machines side by side until their states part. The
 * lockstep loop steps both, compares them and stops at the first mismatch, so the two contexts
 * must agree before it starts. Which regions are switched off is not compared, so one machine can
 * run translated code and the other the interpreter. Results come back as text, where an empty
 * string means agreement.
 */
#include "translated_harness.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "regions.h"

namespace translated_harness {

// Each line is a hex offset, a colon and hex bytes for consecutive addresses: "0150: 3E 01" sets
// 0x150 to 0x3E and 0x151 to 0x01. Lines without a colon are skipped and bytes at or past size are
// dropped.
std::vector<uint8_t> image_from_sparse(const std::string& path, size_t size) {
    std::ifstream in(path);
    if (!in) return {};
    std::vector<uint8_t> image(size, 0);
    std::string line;
    while (std::getline(in, line)) {
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        size_t offset = std::stoul(line.substr(0, colon), nullptr, 16);
        std::istringstream bytes(line.substr(colon + 1));
        std::string b;
        while (bytes >> b) {
            if (offset < size) image[offset] = static_cast<uint8_t>(std::stoul(b, nullptr, 16));
            ++offset;
        }
    }
    // ROM only, 32 KiB header fields; the rest of the header is left zero.
    if (size > 0x149) {
        // Written after the lines are read, so these zeros win over header bytes the file lists.
        image[0x147] = 0x00;
        image[0x148] = 0x00;
        image[0x149] = 0x00;
    }
    return image;
}

void set_all_regions(gb_context* ctx, uint8_t off) {
    // The loop writes through span_off, so a context without one goes through the span check
    // first.
    if (!ctx->span_off) gbrt_check_spans(ctx);
    for (uint32_t i = 0; i < gbrt_span_count(); ++i) ctx->span_off[i] = off;
}

void step(gb_context* ctx) {
    if (ctx->frame_ready) gb_reset_frame(ctx);
    gb_run_cycles(ctx, 1);
}

namespace {

std::string mem_diff(const char* name, const u8* a, const u8* b, size_t n) {
    // Two null memories count as equal; a single null is reported before memcmp could read it.
    if (!a || !b) return (a == b) ? "" : std::string(name) + " missing on one side";
    if (std::memcmp(a, b, n) == 0) return "";
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%s[0x%04zX]: %02X vs %02X", name, i, a[i], b[i]);
            return buf;
        }
    return "";
}

} // namespace

std::string difference(const gb_context* a, const gb_context* b) {
    char buf[160];
// Returns from the enclosing function at the first unequal field, so the order below decides what
// is reported; the pc shown is a's.
#define DORVEX_CMP(field)                                                                                            \
    if (a->field != b->field) {                                                                                      \
        std::snprintf(buf, sizeof buf, #field ": 0x%llX vs 0x%llX (pc 0x%04X)", (unsigned long long)a->field,       \
                      (unsigned long long)b->field, a->pc);                                                          \
        return buf;                                                                                                  \
    }
    DORVEX_CMP(pc)
    DORVEX_CMP(sp)
    DORVEX_CMP(a)
    DORVEX_CMP(f)
    DORVEX_CMP(b)
    DORVEX_CMP(c)
    DORVEX_CMP(d)
    DORVEX_CMP(e)
    DORVEX_CMP(h)
    DORVEX_CMP(l)
    DORVEX_CMP(flag_z)
    DORVEX_CMP(flag_n)
    DORVEX_CMP(flag_h)
    DORVEX_CMP(flag_c)
    DORVEX_CMP(ime)
    DORVEX_CMP(ei_pending)
    DORVEX_CMP(halted)
    DORVEX_CMP(stopped)
    DORVEX_CMP(halt_bug)
    DORVEX_CMP(cycles)
    DORVEX_CMP(total_cycles)
    DORVEX_CMP(frame_cycles)
    DORVEX_CMP(divider)
    DORVEX_CMP(rom_bank)
    DORVEX_CMP(ram_bank)
    DORVEX_CMP(wram_bank)
    DORVEX_CMP(vram_bank)
    DORVEX_CMP(ext_ram_size)
#undef DORVEX_CMP
    std::string d;
    if (!(d = mem_diff("wram", a->wram, b->wram, GB_WRAM_SIZE)).empty()) return d;
    if (!(d = mem_diff("hram", a->hram, b->hram, GB_HRAM_SIZE)).empty()) return d;
    if (!(d = mem_diff("io", a->io, b->io, GB_IO_SIZE)).empty()) return d;
    if (!(d = mem_diff("vram", a->vram, b->vram, GB_VRAM_SIZE)).empty()) return d;
    if (!(d = mem_diff("oam", a->oam, b->oam, GB_OAM_SIZE)).empty()) return d;
    // Both sizes were found equal above, so a's size fits b's buffer too.
    if (!(d = mem_diff("ext_ram", a->ext_ram, b->ext_ram, a->ext_ram_size)).empty()) return d;
    return "";
}

std::string lockstep(gb_context* a, gb_context* b, uint64_t steps) {
    for (uint64_t i = 0; i < steps; ++i) {
        step(a);
        step(b);
        std::string d = difference(a, b);
        // Steps count from 0, so "step 0" is a mismatch after the first pass.
        if (!d.empty()) return "step " + std::to_string(i) + ": " + d;
    }
    return "";
}

} // namespace translated_harness
