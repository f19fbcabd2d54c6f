// Image installation: copies of any length, header decoding, external RAM
// sizing, multicart detection and the ROM patch lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cartridge.h"
#include "machine_fixture.h"

using namespace machine_fixture;

namespace {

// Loads images into a context and checks the state that comes out: the ROM copy, header fields,
// external RAM, the multicart flag, clock state and the patch table. Contexts start without an
// image, so a test can plant stale values before the load and see which survive. One image may be
// loaded over another, and the later load has to replace what the earlier one left behind. The
// context is destroyed with its scope, also when an ASSERT ends a test early.
struct Fresh {
    gb_context* ctx = gb_context_create(dorvex_default_config());
    ~Fresh() { gb_context_destroy(ctx); }
};

TEST(ImageInstall, AnyLengthIsCopiedWithoutReadingPastIt) {
    // Each image sits at the very end of a heap block so that a read past it
    // would land outside the allocation (visible under a memory checker).
    const size_t lengths[] = {0, 1, 2, 329, 330, 331, 0x147, 0x148, 0x3FFF, 0x4001, 0x40133, 0x40134, 0x40135};
    // The lengths cluster around limits that matter: the 330 bytes needed for the header, the 16
    // KiB bank size and 0x40134, where a logo copy in bank 16 ends.
    for (size_t len : lengths) {
        Fresh f;
        ASSERT_NE(f.ctx, nullptr);
        // Padded to 0x150 so that the header fits; the first len bytes are what gets handed over.
        std::vector<u8> full = make_image(len < 0x150 ? 0x150 : len, 0x01);
        u8* block = static_cast<u8*>(std::malloc(len ? len : 1));
        std::memcpy(block, full.data(), len);
        ASSERT_TRUE(gb_context_load_rom(f.ctx, block, len)) << len;
        // Freed before the checks, so the context has to own its copy.
        std::free(block);
        EXPECT_EQ(f.ctx->rom_size, len);
        EXPECT_EQ(std::memcmp(f.ctx->rom, full.data(), len), 0) << len;
        // Every ROM address reads something sane, 0xFF beyond the copy.
        for (u32 addr : {0x0000u, 0x0147u, 0x3FFFu, 0x4000u, 0x7FFFu}) {
            u8 expected = addr < len ? full[addr] : 0xFF;
            if (addr >= 0x4000) {
                // Takes the bank from the resolver and checks that the bus uses it: bank 1 and
                // address 7FFF give offset 0x7FFF, which lies past a 0x4001-byte image.
                u64 offset = static_cast<u64>(gb_resolve_rom_bank(f.ctx, addr)) * 0x4000 + (addr & 0x3FFF);
                expected = offset < len ? full[offset] : 0xFF;
            }
            EXPECT_EQ(gb_read8(f.ctx, static_cast<u16>(addr)), expected) << len << " @" << addr;
        }
    }
}

TEST(ImageInstall, HeaderIsReadFrom330Bytes) {
    std::vector<u8> image = make_image(0x150, 0x03, 2);
    Fresh a;
    // A marker that survives if the header isn't read: 330 bytes replace it, while 329 leave it in
    // place and allocate no RAM.
    a.ctx->cart_type = 0x77;
    ASSERT_TRUE(gb_context_load_rom(a.ctx, image.data(), 330));
    EXPECT_EQ(a.ctx->cart_type, 0x03);
    EXPECT_EQ(a.ctx->ext_ram_size, 8192u);

    Fresh b;
    b.ctx->cart_type = 0x77;
    ASSERT_TRUE(gb_context_load_rom(b.ctx, image.data(), 329));
    EXPECT_EQ(b.ctx->rom_size, 329u);
    EXPECT_EQ(b.ctx->cart_type, 0x77);
    EXPECT_EQ(b.ctx->ext_ram, nullptr);
}

TEST(ImageInstall, ExternalRamSizes) {
    // The code picks the size, though not in rising order: 4 means 128 KiB and 5 means 64 KiB.
    // Codes 6 and 0xFF give none, and the MBC2 types 05 and 06 get 512 bytes whatever the code
    // says.
    struct Case { u8 type; u8 code; u64 size; } cases[] = {
        {0x00, 0, 0},     {0x00, 1, 2048},   {0x03, 2, 8192},  {0x03, 3, 32768}, {0x1B, 4, 131072},
        {0x1B, 5, 65536}, {0x03, 6, 0},      {0x03, 0, 0},     {0x05, 0, 512},   {0x06, 4, 512},
        {0x13, 0xFF, 0},
    };
    for (auto c : cases) {
        std::vector<u8> image = make_image(0x8000, c.type, c.code);
        Fresh f;
        ASSERT_TRUE(gb_context_load_rom(f.ctx, image.data(), image.size()));
        EXPECT_EQ(f.ctx->ext_ram_size, c.size) << "type " << int(c.type) << " code " << int(c.code);
        EXPECT_EQ(f.ctx->ext_ram != nullptr, c.size != 0);
        if (f.ctx->ext_ram) {
            // ASSERT stops at the first nonzero byte instead of reporting thousands.
            for (u64 i = 0; i < c.size; ++i) ASSERT_EQ(f.ctx->ext_ram[i], 0) << i;
        }
    }
}

TEST(ImageInstall, BatteryAndClockTypeLists) {
    const u8 battery[] = {0x03, 0x06, 0x09, 0x0D, 0x0F, 0x10, 0x13, 0x1B, 0x1E, 0x22, 0xFF};
    int count = 0;
    for (int t = 0; t < 256; ++t) {
        bool listed = std::find(std::begin(battery), std::end(battery), t) != std::end(battery);
        EXPECT_EQ(gb_cart_has_battery(static_cast<u8>(t)), listed) << t;
        EXPECT_EQ(gb_cart_has_clock(static_cast<u8>(t)), t == 0x0F || t == 0x10) << t;
        count += listed;
    }
    // Guards the list itself as well: a duplicate entry there would leave fewer than 11 matches.
    EXPECT_EQ(count, 11);
}

TEST(ImageInstall, MulticartNeedsTheLogoCopyInBank16) {
    std::vector<u8> image = make_image(1u << 20, 0x01);
    {
        Fresh f;
        gb_context_load_rom(f.ctx, image.data(), image.size());
        EXPECT_EQ(f.ctx->mbc1_multicart, 0);
    }
    // Bank 16 begins at 16 * 0x4000, or 0x40000, and the logo sits at 0x104 within it.
    std::memcpy(&image[0x40104], kLogo, sizeof kLogo);
    for (u8 type : {0x01, 0x02, 0x03}) {
        image[0x147] = type;
        Fresh f;
        gb_context_load_rom(f.ctx, image.data(), image.size());
        EXPECT_EQ(f.ctx->mbc1_multicart, 1) << int(type);
    }
    image[0x147] = 0x19; // not MBC1
    {
        Fresh f;
        // Planted stale, since the load must clear the flag and not merely leave it unset.
        f.ctx->mbc1_multicart = 1;
        gb_context_load_rom(f.ctx, image.data(), image.size());
        EXPECT_EQ(f.ctx->mbc1_multicart, 0);
    }
    image[0x147] = 0x01;
    image[0x40133] ^= 0x01; // last logo byte differs
    {
        Fresh f;
        gb_context_load_rom(f.ctx, image.data(), image.size());
        EXPECT_EQ(f.ctx->mbc1_multicart, 0);
    }
    image[0x40133] ^= 0x01;
    {
        Fresh f; // one byte short of holding the whole logo copy
        gb_context_load_rom(f.ctx, image.data(), 0x40133);
        EXPECT_EQ(f.ctx->mbc1_multicart, 0);
    }
    {
        Fresh f;
        // Exactly long enough: the logo's last byte is at 0x40133.
        gb_context_load_rom(f.ctx, image.data(), 0x40134);
        EXPECT_EQ(f.ctx->mbc1_multicart, 1);
    }
}

TEST(ImageInstall, SecondImageReplacesTheFirstAndClearsTheClock) {
    std::vector<u8> first = make_image(0x8000, 0x10, 3);
    std::vector<u8> second = make_image(0x10000, 0x1B, 1);
    second[0x200] = 0xAB;
    Fresh f;
    ASSERT_TRUE(gb_context_load_rom(f.ctx, first.data(), first.size()));
    // From here to rtc_running the fields are moved away from their fresh values, so one that the
    // second load fails to reset shows up.
    f.ctx->ext_ram[0] = 0x55;
    f.ctx->rtc_s = 5;
    f.ctx->rtc_dh = 0x40;
    f.ctx->rtc_latched[2] = 9;
    f.ctx->rtc_latch_armed = 1;
    f.ctx->rtc_cycles = 1234;
    f.ctx->rtc_running = 0;

    ASSERT_TRUE(gb_context_load_rom(f.ctx, second.data(), second.size()));
    EXPECT_EQ(f.ctx->rom_size, second.size());
    EXPECT_EQ(f.ctx->rom[0x200], 0xAB);
    EXPECT_EQ(f.ctx->cart_type, 0x1B);
    EXPECT_EQ(f.ctx->ext_ram_size, 2048u);
    EXPECT_EQ(f.ctx->ext_ram[0], 0); // fresh RAM, not the first cartridge's
    EXPECT_EQ(f.ctx->rtc_s, 0);
    EXPECT_EQ(f.ctx->rtc_dh, 0);
    EXPECT_EQ(f.ctx->rtc_latched[2], 0);
    EXPECT_EQ(f.ctx->rtc_latch_armed, 0);
    EXPECT_EQ(f.ctx->rtc_cycles, 0u);
    // Goes back to running even though the new cartridge type has no clock.
    EXPECT_EQ(f.ctx->rtc_running, 1);

    // A header without RAM drops the previous RAM.
    std::vector<u8> third = make_image(0x8000, 0x01, 0);
    ASSERT_TRUE(gb_context_load_rom(f.ctx, third.data(), third.size()));
    EXPECT_EQ(f.ctx->ext_ram, nullptr);
    EXPECT_EQ(f.ctx->ext_ram_size, 0u);
}

TEST(ImageInstall, SparseImagesAreCopiedWhole) {
    // The copy leaves out stretches of zero pages: the bytes either side of
    // every page edge, wherever the copy's pages fall, must still arrive.
    struct Case {
        const char* name;
        size_t size;
        std::vector<size_t> set; // the non-zero bytes
        bool edges;              // and both sides of every 4 KiB edge
    };
    const Case cases[] = {
        {"all zero", 0x100000, {}, false},
        {"first and last byte", 0x100000, {0, 0xFFFFF}, false},
        {"both sides of every 4 KiB edge", 0x40000, {}, true},
        {"a lone byte in a late bank", 0x100000, {0xC1234}, false},
        {"shorter than a page", 100, {99}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<u8> image(c.size, 0);
        std::vector<size_t> set = c.set;
        if (c.edges)
            for (size_t edge = 0x1000; edge < c.size; edge += 0x1000) set.insert(set.end(), {edge - 1, edge});
        // XOR with the 4 KiB page number makes bytes from different pages differ, so a misplaced
        // page is noticed. Page 0x5A would give 0, and no case sets a byte there.
        for (size_t at : set) image[at] = static_cast<u8>(0x5A ^ (at >> 12));
        Fresh f;
        // A dense image first, so that the sparse one replaces real bytes.
        std::vector<u8> dense = make_image(c.size, 0x00);
        ASSERT_TRUE(gb_context_load_rom(f.ctx, dense.data(), dense.size()));
        ASSERT_TRUE(gb_context_load_rom(f.ctx, image.data(), image.size()));
        ASSERT_EQ(f.ctx->rom_size, c.size);
        EXPECT_EQ(std::memcmp(f.ctx->rom, image.data(), c.size), 0);
    }
}

// Built with calloc and malloc because the context takes the table over and frees it at the next
// load. It covers 0x100-0x103 with E0-E3 and 0x200-0x201 with E8-E9, distinct values that tell the
// entries apart.
gb_data_mod* make_patch_table() {
    auto* table = static_cast<gb_data_mod*>(std::calloc(1, sizeof(gb_data_mod)));
    table->count = 2;
    table->entries = static_cast<gb_data_mod_entry*>(std::calloc(2, sizeof(gb_data_mod_entry)));
    const u64 starts[] = {0x100, 0x200};
    const u64 lengths[] = {4, 2};
    for (int i = 0; i < 2; ++i) {
        table->entries[i].start = starts[i];
        table->entries[i].length = lengths[i];
        table->entries[i].bytes = static_cast<u8*>(std::malloc(lengths[i]));
        for (u64 k = 0; k < lengths[i]; ++k) table->entries[i].bytes[k] = static_cast<u8>(0xE0 + i * 8 + k);
    }
    return table;
}

TEST(RomPatches, PatchedBytesReplaceTheImageUnlessBypassed) {
    std::vector<u8> image = make_image(0x8000, 0x00);
    Fresh f;
    gb_context_load_rom(f.ctx, image.data(), image.size());
    f.ctx->data_mod = make_patch_table();
    // Runs from before the first patch to after the second, gap included, so both ends of each
    // range are checked.
    for (u64 off = 0xF0; off < 0x210; ++off) {
        u8 expected = image[off];
        if (off >= 0x100 && off < 0x104) expected = static_cast<u8>(0xE0 + (off - 0x100));
        if (off >= 0x200 && off < 0x202) expected = static_cast<u8>(0xE8 + (off - 0x200));
        EXPECT_EQ(gbrt_data_mod_read_rom(f.ctx, off, false), expected) << off;
        EXPECT_EQ(gbrt_data_mod_read_rom(f.ctx, off, true), image[off]) << off;
    }
    // The bus reads through the patches.
    EXPECT_EQ(gb_read8(f.ctx, 0x0101), 0xE1);
    // The first offset past the image reads FF, and so does a null context.
    EXPECT_EQ(gbrt_data_mod_read_rom(f.ctx, image.size(), false), 0xFF);
    EXPECT_EQ(gbrt_data_mod_read_rom(nullptr, 0, false), 0xFF);

    // Installing an image detaches (and frees) the table.
    gb_context_load_rom(f.ctx, image.data(), image.size());
    EXPECT_EQ(f.ctx->data_mod, nullptr);
    EXPECT_EQ(gb_read8(f.ctx, 0x0101), image[0x101]);
}

} // namespace
