// Machine lifecycle: post-boot state per model, configuration normalisation,
// what a reset keeps and what it clears.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "gb.h"
#include "support/test_image.h"

namespace {

using ContextPtr = test_image::context_ptr;

// With no configuration the caller must still get a whole machine: model 0, both the sound and
// picture units allocated, and the register values a monochrome boot ROM leaves behind.
TEST(Context, NullConfigurationIsAMonochromeConsoleWithSound) {
    ContextPtr ctx(gb_context_create(nullptr));
    ASSERT_TRUE(ctx);
    EXPECT_EQ(ctx->config.model, 0u);
    EXPECT_EQ(ctx->config.apu_enabled, 1);
    EXPECT_EQ(ctx->config.serial_completes, 1);
    EXPECT_EQ(ctx->config.reserved12, 100u);
    EXPECT_EQ(ctx->af, 0x01B0);
    EXPECT_EQ(ctx->bc, 0x0013);
    EXPECT_EQ(ctx->de, 0x00D8);
    EXPECT_EQ(ctx->hl, 0x014D);
    // The divider counts in 16 bits and DIV shows its upper half, so 0xABCC here and 0xAB in the
    // register have to change together.
    EXPECT_EQ(ctx->divider, 0xABCC);
    EXPECT_EQ(ctx->io[IO_DIV], 0xAB);
    EXPECT_EQ(ctx->io[IO_SC], 0x7E);
    EXPECT_EQ(ctx->io[IO_DMA], 0xFF);
    EXPECT_NE(ctx->apu, nullptr);
    EXPECT_NE(ctx->ppu, nullptr);
    EXPECT_EQ(ctx->sp, 0xFFFE);
    EXPECT_EQ(ctx->pc, 0x0100);
    EXPECT_EQ(ctx->rtc_running, 1);
    EXPECT_EQ(ctx->dispatch_reserved, 0xFF);
}

TEST(Context, DefaultConfigurationIsTheColourConsole) {
    // The shared default is read through a const pointer. Tests that want a variant copy the
    // struct first, so no change leaks into another test.
    const gb_config* config = dorvex_default_config();
    EXPECT_EQ(config->model, 1u);
    EXPECT_EQ(config->cgb_compat, 0);
    EXPECT_EQ(config->apu_enabled, 1);
    EXPECT_EQ(config->serial_completes, 1);
    EXPECT_EQ(config->reserved5, 1);
    EXPECT_EQ(config->reserved6, 1);
    EXPECT_EQ(config->reserved12, 100u);

    ContextPtr ctx(gb_context_create(config));
    ASSERT_TRUE(ctx);
    EXPECT_EQ(ctx->af, 0x1180);
    EXPECT_EQ(ctx->bc, 0x0000);
    EXPECT_EQ(ctx->de, 0xFF56);
    EXPECT_EQ(ctx->hl, 0x000D);
    EXPECT_EQ(ctx->divider, 0);
    EXPECT_EQ(ctx->io[IO_KEY1], 0x7E);
    EXPECT_EQ(ctx->io[IO_VBK], 0xFE);
    EXPECT_EQ(ctx->io[IO_SVBK], 0xF8);
    EXPECT_EQ(ctx->io[IO_IF], 0xE1);
    EXPECT_EQ(ctx->io[GB_IO_IE], 0);
    // The flags are also held unpacked, beside AF. The low byte of 0x1180 is 0x80, which is bit 7
    // alone, so Z must be 1 and the half-carry and carry copies 0.
    EXPECT_EQ(ctx->flag_z, 1);
    EXPECT_EQ(ctx->flag_h, 0);
    EXPECT_EQ(ctx->flag_c, 0);
}

TEST(Context, CompatibilityModeIsClearedUnlessColourModel) {
    gb_config config = *dorvex_default_config();
    // Model 2 is neither the monochrome 0 nor the colour 1. The compatibility request is dropped
    // when the context is created, and the boot registers fall back to the monochrome set.
    config.model = 2;
    config.cgb_compat = 1;
    ContextPtr ctx(gb_context_create(&config));
    ASSERT_TRUE(ctx);
    EXPECT_EQ(ctx->config.cgb_compat, 0);
    EXPECT_EQ(ctx->af, 0x01B0);  // behaves as a DMG
}

TEST(Context, SoundUnitOnlyWhenEnabledIsExactlyOne) {
    // The value 2 shows that the setting is compared with 1 and not merely tested for being
    // non-zero.
    for (u8 value : {u8{0}, u8{2}}) {
        gb_config config = *dorvex_default_config();
        config.apu_enabled = value;
        ContextPtr ctx(gb_context_create(&config));
        ASSERT_TRUE(ctx);
        EXPECT_EQ(ctx->apu, nullptr) << "apu_enabled " << int(value);
    }
}

// Compatibility mode takes B, D, E, H and L from the cartridge's title.
TEST(Context, CompatibilityRegistersFollowTheTitleChecksum) {
    struct Case {
        u8 old_licensee;
        char new_licensee[2];
        u8 title_sum;  // the title is one byte holding this value
        u8 b;
        u16 hl;
    };
    // B takes the title sum when the old licensee is 0x01, or when it is 0x33 and the new code is
    // "01". Any other licensee here gives B = 0, even with a sum of 0x43. HL follows B: 0x43 and
    // 0x58 lead to 0x991A, while 0x10 and 0 lead to 0x007C.
    const Case cases[] = {
        {0x01, {0, 0}, 0x43, 0x43, 0x991A}, {0x01, {0, 0}, 0x58, 0x58, 0x991A}, {0x01, {0, 0}, 0x10, 0x10, 0x007C},
        {0x33, {'0', '1'}, 0x58, 0x58, 0x991A}, {0x33, {'0', '2'}, 0x58, 0x00, 0x007C},
        {0x00, {0, 0}, 0x43, 0x00, 0x007C},
    };
    for (const Case& c : cases) {
        auto image = test_image::make(0x8000, 0x00, 0x00);
        image[0x134] = c.title_sum;
        image[0x14B] = c.old_licensee;
        image[0x144] = static_cast<u8>(c.new_licensee[0]);
        image[0x145] = static_cast<u8>(c.new_licensee[1]);
        gb_config config = *dorvex_default_config();
        config.cgb_compat = 1;
        ContextPtr ctx(gb_context_create(&config));
        ASSERT_TRUE(ctx);
        ASSERT_TRUE(gb_context_load_rom(ctx.get(), image.data(), image.size()));
        // The cartridge header is not there yet when the context is created, so a full reset has
        // to follow the load before the registers can reflect the title.
        gb_context_reset(ctx.get(), true);
        EXPECT_EQ(ctx->b, c.b) << "licensee " << int(c.old_licensee) << " sum " << int(c.title_sum);
        EXPECT_EQ(ctx->c, 0);
        EXPECT_EQ(ctx->de, 0x0008);
        EXPECT_EQ(ctx->hl, c.hl) << "licensee " << int(c.old_licensee) << " sum " << int(c.title_sum);
    }
}

TEST(Context, PartialResetKeepsRegistersAndMemoryButClearsIo) {
    ContextPtr ctx(gb_context_create(dorvex_default_config()));
    ASSERT_TRUE(ctx);
    ctx->pc = 0x1234;
    ctx->sp = 0xC100;
    ctx->bc = 0xBEEF;
    // Offset 0x2345 lies in the third 4 KiB bank of the flat array, so the check reaches past the
    // banks a reset maps.
    ctx->wram[0x2345] = 0x77;
    ctx->vram[0x1000] = 0x66;
    ctx->cycles = 123456;
    ctx->frame_count = 42;
    // Both bank numbers differ from 1 beforehand, so finding 1 afterwards proves that even a
    // partial reset rewrites them.
    ctx->rom_bank = 5;
    ctx->wram_bank = 3;
    ctx->io[IO_TAC] = 0xFD;
    gb_context_reset(ctx.get(), false);
    EXPECT_EQ(ctx->pc, 0x1234);
    EXPECT_EQ(ctx->sp, 0xC100);
    EXPECT_EQ(ctx->bc, 0xBEEF);
    EXPECT_EQ(ctx->wram[0x2345], 0x77);
    EXPECT_EQ(ctx->vram[0x1000], 0x66);
    EXPECT_EQ(ctx->cycles, 123456u);
    EXPECT_EQ(ctx->frame_count, 0u);
    EXPECT_EQ(ctx->rom_bank, 1);
    EXPECT_EQ(ctx->wram_bank, 1);
    EXPECT_EQ(ctx->io[IO_TAC], 0);
    EXPECT_EQ(ctx->io[GB_IO_IE], 0);
}

TEST(Context, DestroyingNullOrAUnitlessContextIsSafe) {
    gb_context_destroy(nullptr);
    gb_config config = *dorvex_default_config();
    config.apu_enabled = 0;
    // A raw pointer is used because the test destroys the context itself; an owning pointer would
    // destroy it a second time.
    gb_context* ctx = gb_context_create(&config);
    ASSERT_NE(ctx, nullptr);
    std::free(ctx->ppu);
    // The field must be nulled after the free, or the destroy call below would be handed a
    // dangling pointer.
    ctx->ppu = nullptr;
    EXPECT_EQ(gb_get_framebuffer(ctx), nullptr);
    gb_context_destroy(ctx);
}

}  // namespace
