// Synthetic cartridge images for runtime tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "gb.h"

namespace test_image {

struct context_deleter {
    void operator()(gb_context* ctx) const { gb_context_destroy(ctx); }
};
// A context destroyed when it goes out of scope.
using context_ptr = std::unique_ptr<gb_context, context_deleter>;

// A zero-filled image with a plausible header: ROM only unless a cartridge
// type is given, CGB flag as given, and a valid header checksum.
inline std::vector<uint8_t> make(size_t size = 0x8000, uint8_t cart_type = 0x00, uint8_t cgb_flag = 0x80,
                                 uint8_t rom_size_code = 0x00, uint8_t ram_size_code = 0x00) {
    std::vector<uint8_t> image(size, 0x00);
    if (size < 0x150) return image;
    image[0x143] = cgb_flag;
    image[0x147] = cart_type;
    image[0x148] = rom_size_code;
    image[0x149] = ram_size_code;
    uint8_t sum = 0;
    for (int i = 0x134; i <= 0x14C; i++) sum = static_cast<uint8_t>(sum - image[i] - 1);
    image[0x14D] = sum;
    return image;
}

inline void put(std::vector<uint8_t>& image, size_t at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) image.at(at++) = b;
}

// Creates a context for the model with the image installed and a full reset.
inline gb_context* boot(const std::vector<uint8_t>& image, uint32_t model = GB_MODEL_CGB) {
    gb_config config = *dorvex_default_config();
    config.model = model;
    gb_context* ctx = gb_context_create(&config);
    if (!ctx) return nullptr;
    if (!gb_context_load_rom(ctx, image.data(), image.size())) {
        gb_context_destroy(ctx);
        return nullptr;
    }
    ctx->cart_type = image.size() > 0x147 ? image[0x147] : 0;
    gb_context_reset(ctx, true);
    return ctx;
}

}  // namespace test_image
