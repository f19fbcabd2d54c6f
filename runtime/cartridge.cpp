// Cartridge image installation and the ROM patch lookup.
#include "cartridge.h"
#include "regions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "persistence.h"
#include "status_lines.h"

const u8 gb_header_logo[GB_HEADER_LOGO_SIZE] = {
    0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83, 0x00, 0x0C, 0x00, 0x0D,
    0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E, 0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99,
    0xBB, 0xBB, 0x67, 0x63, 0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E,
};

bool gb_cart_has_battery(u8 cart_type) {
    switch (cart_type) {
    case 0x03:
    case 0x06:
    case 0x09:
    case 0x0D:
    case 0x0F:
    case 0x10:
    case 0x13:
    case 0x1B:
    case 0x1E:
    case 0x22:
    case 0xFF: return true;
    default: return false;
    }
}

bool gb_cart_has_clock(u8 cart_type) { return cart_type == 0x0F || cart_type == 0x10; }

u64 gb_cart_ext_ram_size(u8 cart_type, u8 ram_size_code) {
    if (cart_type == 0x05 || cart_type == 0x06) return 512; // MBC2's built-in nibble RAM
    switch (ram_size_code) {
    case 1: return 2048;
    case 2: return 8192;
    case 3: return 32768;
    case 4: return 131072;
    case 5: return 65536;
    default: return 0;
    }
}

bool gb_cart_detect_mbc1_multicart(const u8* image, size_t length, u8 cart_type) {
    if (!image || length < GB_MULTICART_LOGO_OFFSET + GB_HEADER_LOGO_SIZE) return false;
    if (cart_type < 0x01 || cart_type > 0x03) return false;
    return std::memcmp(image + GB_MULTICART_LOGO_OFFSET, gb_header_logo, GB_HEADER_LOGO_SIZE) == 0;
}

static void clear_cart_clock(gb_context* ctx) {
    ctx->rtc_s = ctx->rtc_m = ctx->rtc_h = ctx->rtc_dl = ctx->rtc_dh = 0;
    std::memset(ctx->rtc_latched, 0, sizeof ctx->rtc_latched);
    ctx->rtc_latch_armed = 0;
    ctx->rtc_cycles = 0;
    ctx->rtc_running = 1;
}

// Copies an image into zeroed memory, leaving out the stretches of whole
// memory pages that are zero in the image: those already read as zero, and
// a large zeroed block comes fresh from the system, where a page nobody
// writes takes no memory. A sparse image (test images are mostly empty
// banks) then keeps only its used pages resident.
static void copy_image(u8* copy, const u8* data, size_t size) {
    constexpr uintptr_t k_page = 4096;
    size_t at = 0;
    while (at < size) {
        // Up to the next page boundary of the copy.
        const uintptr_t next = (reinterpret_cast<uintptr_t>(copy + at) | (k_page - 1)) + 1;
        const size_t end = std::min(size, at + static_cast<size_t>(next - reinterpret_cast<uintptr_t>(copy + at)));
        // Every byte ORed together, eight at a time.
        u64 any = 0;
        size_t i = at;
        for (; i + 8 <= end; i += 8) {
            u64 word;
            std::memcpy(&word, data + i, sizeof word);
            any |= word;
        }
        for (; i < end; i++) any |= data[i];
        if (any != 0) std::memcpy(copy + at, data + at, end - at);
        at = end;
    }
}

static bool install_image(gb_context* ctx, const u8* data, size_t size) {
    if (!ctx) return false;
    gbrt_data_mod_unload(ctx);

    std::free(ctx->rom);
    ctx->rom = nullptr;
    ctx->rom_size = 0;
    // malloc(0) may legally return null; an empty image still gets a copy.
    u8* copy = static_cast<u8*>(std::calloc(size ? size : 1, 1));
    if (!copy) return false;
    if (size) {
        if (!data) {
            std::free(copy);
            return false;
        }
        copy_image(copy, data, size);
    }
    ctx->rom = copy;
    ctx->rom_size = size;
    clear_cart_clock(ctx);

    if (size < GB_HEADER_MIN_IMAGE) return true;

    ctx->cart_type = copy[GB_HEADER_CART_TYPE];
    ctx->mbc1_multicart = gb_cart_detect_mbc1_multicart(copy, size, ctx->cart_type) ? 1 : 0;

    std::free(ctx->ext_ram);
    ctx->ext_ram = nullptr;
    ctx->ext_ram_size = 0;
    u64 ram_size = gb_cart_ext_ram_size(ctx->cart_type, copy[GB_HEADER_RAM_SIZE]);
    if (ram_size == 0) return true;
    u8* ram = static_cast<u8*>(std::calloc(ram_size, 1));
    if (!ram) return true;
    ctx->ext_ram = ram;
    ctx->ext_ram_size = ram_size;
    gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] Allocated %zu bytes for External RAM\n", static_cast<size_t>(ram_size));

    if (gb_cart_has_battery(ctx->cart_type)) {
        gb_load_battery_ram(ctx);
        gb_load_rtc(ctx);
    }
    return true;
}

bool gb_context_load_rom(gb_context* ctx, const u8* data, size_t size) {
    if (!install_image(ctx, data, size)) return false;
    // Translated routines whose source bytes differ from this image are
    // switched off for this context; their addresses run in the interpreter.
    gbrt_check_spans(ctx);
    return true;
}

void gbrt_data_mod_free(gb_data_mod* table) {
    if (!table) return;
    for (u64 i = 0; i < table->count; ++i) std::free(table->entries[i].bytes);
    std::free(table->entries);
    std::free(table);
}

void gbrt_data_mod_unload(gb_context* ctx) {
    if (!ctx) return;
    gbrt_data_mod_free(ctx->data_mod);
    ctx->data_mod = nullptr;
}

u8 gbrt_data_mod_read_rom(gb_context* ctx, u64 offset, bool bypass) {
    if (!ctx || !ctx->rom || offset >= ctx->rom_size) return 0xFF;
    const gb_data_mod* table = ctx->data_mod;
    if (!bypass && table) {
        for (u64 i = 0; i < table->count; ++i) {
            const gb_data_mod_entry& e = table->entries[i];
            if (e.start > offset) break;
            if (offset - e.start < e.length) return e.bytes[offset - e.start];
        }
    }
    return ctx->rom[offset];
}
