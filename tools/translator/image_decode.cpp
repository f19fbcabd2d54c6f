/*
 * Turns a banked cartridge image into a Program by following control flow from known start
 * addresses, so bytes that no path reaches are not decoded. A work queue of bank and address pairs
 * feeds the decoder, and each decoded instruction queues its jump target and its fall-through. The
 * results are then cut into fixed-size windows that become regions, gathered into one unit per
 * bank. Text entries parsed here supply extra start addresses for code the walk cannot find
 * itself.
 */
#include "image_decode.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include "sm83.h"

namespace dorvex::translate {

// Takes either a bare hex address, where "4100" means bank 1 and "0150" bank 0, or a bank and
// address, as in "3:4A00". The exceptions stoul throws on empty or oversized numbers end in the
// same message as the range checks.
ImageEntry parse_image_entry(const std::string& text) {
    size_t colon = text.find(':');
    auto hex = [](const std::string& t) {
        size_t used = 0;
        unsigned long v = std::stoul(t, &used, 16);
        // stoul stops quietly at the first character that is not hex, so "12G" would otherwise
        // pass as 12.
        if (used != t.size()) throw TranslateError("");
        return v;
    };
    try {
        if (colon == std::string::npos) {
            unsigned long a = hex(text);
            if (a > 0xFFFF) throw TranslateError("");
            return ImageEntry{a < 0x4000 ? 0u : 1u, static_cast<uint16_t>(a)};
        }
        unsigned long b = hex(text.substr(0, colon));
        unsigned long a = hex(text.substr(colon + 1));
        if (a > 0x7FFF || b > 0x1FF || (a < 0x4000 && b != 0)) throw TranslateError("");
        return ImageEntry{static_cast<uint32_t>(b), static_cast<uint16_t>(a)};
    } catch (const std::exception&) {
        throw TranslateError("bad entry '" + text + "' (expected BB:AAAA in 0000-7FFF, bank 0 below 4000)");
    }
}

Program decode_image(const std::vector<uint8_t>& image, const ImageOptions& options) {
    if (image.size() < 0x8000 || image.size() % 0x4000 != 0)
        throw TranslateError("image size must be a multiple of 16 KiB and at least 32 KiB");
    uint32_t span = options.region_span;
    // A power of two up to 0x4000 divides 0x4000 evenly, so no window straddles the boundary
    // between the two banks' address ranges.
    if (span < 0x100 || span > 0x4000 || (span & (span - 1)) != 0)
        throw TranslateError("region span must be a power of two from 0x100 to 0x4000");
    const uint32_t banks = static_cast<uint32_t>(image.size() / 0x4000);

    using Key = std::pair<uint32_t, uint16_t>; // bank, address
    // Ordered by bank, then address; the grouping below relies on visiting each window's
    // instructions in ascending order.
    std::map<Key, Instruction> decoded;
    std::set<Key> targets;
    std::deque<Key> work;
    auto push = [&](uint32_t bank, uint16_t addr, bool is_target) {
        // Addresses from 8000 up are not backed by the image, so flow into them ends here.
        if (addr >= 0x8000) return;
        std::vector<uint32_t> in;
        if (addr < 0x4000)
            in.push_back(0);
        else if (bank != 0)
            in.push_back(bank);
        else
            for (uint32_t b = 1; b < banks; ++b) in.push_back(b); // mapped bank unknown: every bank
        for (uint32_t b : in) {
            // Recorded even if the address is already decoded, since a later jump may land on code
            // first reached by falling through.
            if (is_target) targets.insert({b, addr});
            if (!decoded.count({b, addr})) work.push_back({b, addr});
        }
    };
    // The RST and interrupt vectors, then the cartridge entry point at 0100, are entered by
    // hardware or by one-byte calls.
    for (uint16_t v = 0; v <= 0x38; v += 8) push(0, v, true);
    for (uint16_t v = 0x40; v <= 0x60; v += 8) push(0, v, true);
    push(0, 0x100, true);
    for (const ImageEntry& e : options.entries) {
        if (e.bank >= banks) throw TranslateError("entry bank beyond the image");
        push(e.bank, e.addr, true);
    }

    while (!work.empty()) {
        auto [bank, addr] = work.front();
        work.pop_front();
        // An address can be queued several times before its first decoding.
        if (decoded.count({bank, addr})) continue;
        uint32_t offset;
        if (!image_offset(bank, addr, &offset)) continue;
        uint8_t bytes[3] = {0, 0, 0};
        bytes[0] = image[offset];
        uint8_t length = bytes[0] == 0xCB ? 2 : gb_opcodes[bytes[0]].length;
        // The instruction must lie inside one window of the address space,
        // or its bytes would come from another bank at run time.
        uint32_t window_end = addr < 0x4000 ? 0x4000 : 0x8000;
        // A three-byte instruction at 3FFD ends exactly at 4000 and is kept; at 3FFE it is
        // dropped.
        if (addr + length > window_end) continue;
        for (int i = 1; i < length; ++i) bytes[i] = image[offset + i];
        Instruction insn;
        insn.addr = addr;
        insn.length = length;
        std::copy(bytes, bytes + 3, insn.bytes);
        char origin[48];
        std::snprintf(origin, sizeof origin, "image %02X:%04X", bank, addr);
        insn.origin = origin;
        decoded[{bank, addr}] = insn;
        Flow f = flow_of(bytes, addr);
        if (f.target) push(bank, *f.target, true);
        // Running from bank 0 past 3FFF passes bank 0 with address 4000, which push expands to
        // every other bank.
        if (f.falls_through) push(bank, static_cast<uint16_t>(addr + length), false);
    }

    // Group into regions: one per bank and window of `span` bytes.
    Program program;
    std::map<uint32_t, Unit> units;
    std::map<std::pair<uint32_t, uint32_t>, Region> regions;
    for (auto& [key, insn] : decoded) {
        auto [bank, addr] = key;
        // With a span of 0x100, address 4150 in bank 1 falls in window 0x41, named region_01_4100.
        uint32_t window = addr / span;
        Region& r = regions[{bank, window}];
        if (r.instructions.empty()) {
            char name[48];
            std::snprintf(name, sizeof name, "region_%02x_%04x", bank, window * span);
            r.name = name;
            r.bank = bank;
            r.origin = insn.origin;
        }
        insn.span = 0;
        r.instructions.push_back(insn);
        if (targets.count(key)) r.entries[addr] = default_stub_name(bank, addr);
    }
    for (auto& [key, r] : regions) {
        // A window reached only by falling through from another window still
        // needs an entry so the dispatcher can enter it.
        if (r.entries.empty())
            r.entries[r.instructions.front().addr] = default_stub_name(r.bank, r.instructions.front().addr);
        // The whole window is one check span.
        Span s;
        s.name = r.name;
        s.origin = r.origin;
        s.first = r.instructions.front().addr;
        // The last instruction need not reach furthest, because decodings may overlap: three bytes
        // at 4000 end at 4003, one byte at 4001 ends at 4002.
        for (const Instruction& i : r.instructions) s.end = std::max<uint32_t>(s.end, i.addr + i.length);
        r.spans.push_back(s);
        Unit& u = units[key.first];
        if (u.name.empty()) {
            char name[48];
            std::snprintf(name, sizeof name, "%sbank%02x", options.unit_prefix.c_str(), key.first);
            u.name = name;
        }
        // The region is moved out, so nothing may read it from the map after this.
        u.regions.push_back(std::move(r));
    }
    // Every bank gets its unit, even without code, so the file set depends
    // only on the image size.
    for (uint32_t b = 0; b < banks; ++b) {
        Unit& u = units[b];
        if (u.name.empty()) {
            char name[48];
            std::snprintf(name, sizeof name, "%sbank%02x", options.unit_prefix.c_str(), b);
            u.name = name;
        }
    }
    for (auto& [bank, u] : units) program.units.push_back(std::move(u));
    finalize_program(program);
    return program;
}

} // namespace dorvex::translate
