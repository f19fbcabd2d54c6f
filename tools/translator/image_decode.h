// Second input of the translator: a cartridge image and its entry points,
// decoded by recursive descent. Jumps, calls, RST and both sides of
// conditional branches are followed; targets only known at run time (JP (HL),
// returns) are left to the dispatcher.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program.h"

namespace dorvex::translate {

struct ImageEntry {
    uint32_t bank;
    uint16_t addr;
};

struct ImageOptions {
    std::string unit_prefix = "image_";
    // Entry points besides the vectors (0x0000-0x0060 in steps of 8 and
    // 0x0100 in bank 0), which are always used.
    std::vector<ImageEntry> entries;
    // Largest stretch of one bank a region function covers (bytes; a power of
    // two up to 0x4000). Transfers between regions go through the dispatcher.
    uint32_t region_span = 0x4000;
};

// Parses "BB:AAAA" or "AAAA" (bank 0 below 0x4000, bank 1 above).
ImageEntry parse_image_entry(const std::string& text);

// Decodes the image into one unit per bank. Every decoded branch or call
// target and every entry point becomes an entry stub.
Program decode_image(const std::vector<uint8_t>& image, const ImageOptions& options);

} // namespace dorvex::translate
