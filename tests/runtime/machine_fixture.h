// Small machines for bus, banking and clock tests: a context of a chosen
// model holding a synthetic cartridge image whose banks identify themselves.
#pragma once

#include <cstdlib>
#include <cstring>
#include <vector>

#include "gb.h"

namespace machine_fixture {

// The 48-byte header logo (the bitmap every valid cartridge holds at 0x0104).
inline const u8 kLogo[48] = {
    0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83,
    0x00, 0x0C, 0x00, 0x0D, 0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E,
    0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99, 0xBB, 0xBB, 0x67, 0x63,
    0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E,
};

// An image of `size` bytes whose every 16 KiB bank starts with its bank
// number (low byte, then high byte) and is otherwise filled with a pattern
// that differs per bank; the header carries the type and RAM size codes.
inline std::vector<u8> make_image(size_t size, u8 cart_type, u8 ram_code = 0) {
    std::vector<u8> image(size, 0);
    for (size_t i = 0; i < size; ++i) image[i] = static_cast<u8>((i * 7 + (i >> 14) * 13) & 0xFF);
    for (size_t bank = 0; bank * 0x4000 < size; ++bank) {
        size_t base = bank * 0x4000;
        image[base] = static_cast<u8>(bank & 0xFF);
        if (base + 1 < size) image[base + 1] = static_cast<u8>(bank >> 8);
    }
    if (size >= 0x150) {
        std::memcpy(&image[0x104], kLogo, sizeof kLogo);
        std::memset(&image[0x134], 'T', 8);
        image[0x147] = cart_type;
        image[0x149] = ram_code;
    }
    return image;
}

// Bank number shown by the first two bytes of the window at `window`
// (0x0000 or 0x4000).
inline u32 bank_at(gb_context* ctx, u16 window) {
    return static_cast<u32>(gb_read8(ctx, window) | (gb_read8(ctx, static_cast<u16>(window + 1)) << 8));
}

enum class Model { Dmg, CgbNative, CgbCompat };

struct Machine {
    gb_context* ctx = nullptr;

    explicit Machine(Model model = Model::CgbNative, const std::vector<u8>* image = nullptr) {
        gb_config config = *dorvex_default_config();
        config.model = model == Model::Dmg ? GB_MODEL_DMG : GB_MODEL_CGB;
        config.cgb_compat = model == Model::CgbCompat ? 1 : 0;
        ctx = gb_context_create(&config);
        if (ctx && image) {
            gb_context_load_rom(ctx, image->data(), image->size());
            gb_context_reset(ctx, true);
        }
    }
    ~Machine() { gb_context_destroy(ctx); }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Removes the picture unit so that the register-only access rules apply.
    void drop_picture_unit() {
        std::free(ctx->ppu);
        ctx->ppu = nullptr;
    }
};

} // namespace machine_fixture
