// The synthetic cartridge of the home-bank tests: the bytes of the home
// bank's listings (guest/bank00), with the stand-ins of
// fixtures/home_bank_stand_ins.sm83 wherever the listings place nothing, on a
// 1 MiB MBC5 image. Both listings are assembled by the translator itself.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gb.h"
#include "host_api.h"
#include "regions.h"
#include "runtime/support/test_image.h"
#include "support/translated_harness.h"

namespace home_bank {

constexpr u8 kLivesTable[3] = {5, 3, 2};  // initial_lives_table at 0x0AC9

inline std::string translator_path() { return std::string(DORVEX_BINARY_DIR) + "/tools/translator/dorvex-translate"; }

// Assembles the listing files (or a directory of them) and returns the
// sparse image as offset -> byte. Empty when the translator fails.
inline std::map<uint32_t, uint8_t> assemble(const std::string& args, const std::string& tag) {
    namespace fs = std::filesystem;
    fs::path out = fs::temp_directory_path() / ("dorvex-home-bank-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string cmd = "\"" + translator_path() + "\" " + args + " --out \"" + out.string() + "\" --sparse-image \"" +
                      (out / "image.txt").string() + "\"";
    std::map<uint32_t, uint8_t> bytes;
    if (std::system(cmd.c_str()) == 0) {
        std::ifstream in(out / "image.txt");
        std::string line;
        while (std::getline(in, line)) {
            size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            uint32_t offset = static_cast<uint32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
            std::istringstream words(line.substr(colon + 1));
            std::string b;
            while (words >> b) bytes[offset++] = static_cast<uint8_t>(std::stoul(b, nullptr, 16));
        }
    }
    fs::remove_all(out);
    return bytes;
}

// The image, built once per process; empty when the translator is missing.
inline const std::vector<u8>& image() {
    static const std::vector<u8> built = [] {
        std::vector<u8> none;
        if (!std::filesystem::exists(translator_path())) return none;
        const std::string src = DORVEX_SOURCE_DIR;
        auto guest = assemble("--listings \"" + src + "/guest/bank00\"", "guest");
        auto stand_ins = assemble("--listing \"" + src + "/tests/translated/fixtures/home_bank_stand_ins.sm83\"", "stand-ins");
        if (guest.empty() || stand_ins.empty()) return none;
        auto image = test_image::make(DV_IMAGE_SIZE, 0x19, 0x80, 0x05);
        for (auto [offset, b] : stand_ins)
            if (!guest.count(offset)) image.at(offset) = b;
        for (auto [offset, b] : guest) image.at(offset) = b;
        for (int i = 0; i < 3; i++)
            if (!guest.count(0x0AC9 + i)) image[0x0AC9 + i] = kLivesTable[i];
        return image;
    }();
    return built;
}

inline int region_index(const char* name) {
    for (u32 i = 0; i < gbrt_span_count(); ++i)
        if (std::string(gbrt_span_name(i)) == name) return static_cast<int>(i);
    return -1;
}

// Guest memory seen through WRAM bank 1 / high RAM, whatever is mapped.
inline u8 wram1(const gb_context* ctx, u16 addr) {
    return addr < 0xD000 ? ctx->wram[addr - 0xC000] : ctx->wram[0x1000 + (addr - 0xD000)];
}
inline u8 hram(const gb_context* ctx, u16 addr) { return ctx->hram[addr - 0xFF80]; }

// Steps one instruction at a time until pc is reached (before it runs).
// False when max_steps pass first.
inline bool run_to(gb_context* ctx, u16 pc, uint64_t max_steps) {
    for (uint64_t i = 0; i < max_steps; ++i) {
        if (ctx->pc == pc && !ctx->halted) return true;
        translated_harness::step(ctx);
    }
    return ctx->pc == pc;
}

}  // namespace home_bank
