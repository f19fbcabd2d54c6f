// Fuzz target for the savestate loader: each input patches and cuts a valid
// savestate file; whatever the loader accepts must then run without touching
// memory out of bounds (build with the sanitizers).
//
// Run with -close_fd_mask=3: every refused input prints its refusal.
//
// Input: u32 cut length (taken modulo the file size + 1; 0 keeps the whole
// file), then any number of 4-byte patches: a region selector (header and
// body, the picture unit's state fields, the sound unit's record, or the whole
// file), a u16 offset within that region, and the byte value.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gb.h"
#include "savestate.h"

namespace {

struct Fixture {
    std::vector<u8> image;
    std::vector<u8> valid;
    std::string path;

    Fixture() : image(0x8000, 0x00) {
        image[0x147] = 0x03; // MBC1 with RAM and battery
        image[0x149] = 0x02; // 8 KiB
        path = "/tmp/dorvex_savestate_fuzz_" + std::to_string(getpid()) + ".state";
        gb_context* ctx = make_context();
        gb_run_cycles(ctx, 3 * GB_CYCLES_PER_FRAME + 1234);
        // The runtime only creates its file new.
        std::remove(path.c_str());
        gb_context_save_state_file(ctx, path.c_str());
        gb_context_destroy(ctx);
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (f) {
            int c;
            while ((c = std::fgetc(f)) != EOF) valid.push_back(static_cast<u8>(c));
            std::fclose(f);
        }
    }

    gb_context* make_context() const {
        gb_context* ctx = gb_context_create(dorvex_default_config());
        gb_context_load_rom(ctx, image.data(), image.size());
        ctx->cart_type = image[0x147];
        gb_context_reset(ctx, true);
        return ctx;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture fixture;
    if (fixture.valid.empty() || size < 4) return 0;
    std::vector<u8> bytes = fixture.valid;
    const u32 cut = static_cast<u32>(data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<u32>(data[3]) << 24));
    const size_t apu_at = bytes.size() - 192;
    const size_t ppu_at = apu_at - 161520;
    for (size_t i = 4; i + 4 <= size; i += 4) {
        const size_t within = static_cast<size_t>(data[i + 1] | (data[i + 2] << 8));
        size_t offset;
        switch (data[i] & 3) {
        case 0: offset = within % (GB_SAVESTATE_HEADER_SIZE + GB_SAVESTATE_BODY_SIZE); break;
        case 1: offset = ppu_at + within % 0x66; break; // everything before the pixels
        case 2: offset = apu_at + within % 192; break;
        default: offset = (within * 4 + (data[i] >> 2)) % bytes.size(); break;
        }
        bytes[offset] = data[i + 3];
    }
    const size_t keep = cut % (bytes.size() + 1);
    if (keep != 0) bytes.resize(keep);

    std::FILE* f = std::fopen(fixture.path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    gb_context* ctx = fixture.make_context();
    if (gb_context_load_state_file(ctx, fixture.path.c_str())) {
        // Whatever was accepted must run: a frame through every unit.
        gb_run_cycles(ctx, GB_CYCLES_PER_FRAME);
        std::remove(fixture.path.c_str());
        gb_context_save_state_file(ctx, fixture.path.c_str());
    }
    gb_context_destroy(ctx);
    return 0;
}
