// The level start and the starting lives, end to end through the hook sites,
// on a synthetic image whose stand-in boot path passes the three hook
// instructions the way the game's new-game code does. No region is
// translated for this image, so the interpreter applies the hooks.
#include <gtest/gtest.h>

#include <vector>

#include "host_api.h"
#include "support/test_image.h"

namespace {

constexpr u8 kTableLives = 3;  // initial_lives_table byte for difficulty 1

std::vector<u8> boot_path_image() {
    auto image = test_image::make(DV_IMAGE_SIZE, 0x19, 0x80, 0x05);
    test_image::put(image, 0x0100, {0xC3, 0x50, 0x01});  // JP 0x0150
    test_image::put(image, 0x0150, {
        0xAF,              // XOR A
        0xE0, 0xE8,        // LDH (0xE8),A       scene_number = 0
        0x3E, 0x01,        // LD A,1
        0xEA, 0xD9, 0xDE,  // LD (0xDED9),A      difficulty_level = 1
        0xC3, 0x58, 0x0A,  // JP 0x0A58
    });
    test_image::put(image, 0x0A58, {
        0xF0, 0xE8,        // 0A58 LDH A,(0xE8)     hook: start scene
        0x3D,              // 0A5A DEC A
        0xEA, 0x62, 0xDF,  // 0A5B LD (0xDF62),A    previous_scene
        0xEA, 0xCA, 0xDF,  // 0A5E LD (0xDFCA),A    hook: intro of the previous scene
        0xCD, 0x80, 0x0A,  // 0A61 CALL 0x0A80      lives initialisation
        0x18, 0xFE,        // 0A64 JR -2            (the scene loop would follow)
    });
    test_image::put(image, 0x0A80, {
        0xFA, 0xD9, 0xDE,  // 0A80 LD A,(0xDED9)
        0x21, 0xC9, 0x0A,  // 0A83 LD HL,0x0AC9
        0x85,              // 0A86 ADD A,L
        0x6F,              // 0A87 LD L,A
        0x00, 0x00,        // 0A88 NOP; NOP
        0x7E,              // 0A8A LD A,(HL)        hook: initial lives
        0xEA, 0x87, 0xDF,  // 0A8B LD (0xDF87),A    lives_count
        0xC9,              // 0A8E RET
    });
    test_image::put(image, 0x0AC9, {5, kTableLives, 2});
    return image;
}

u8 wram1(u16 addr) { return dv_current()->wram[0x1000 + (addr - 0xD000)]; }
u8 scene_number() { return dv_current()->hram[DORVEX_SCENE_NUMBER_ADDR - 0xFF80]; }

class LevelStart : public ::testing::Test {
protected:
    void SetUp() override {
        image = boot_path_image();
        ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    }
    void TearDown() override {
        dv_close();
        dorvex_set_initial_lives(0);
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; i++) ASSERT_GT(dv_tick(0, frame.data(), frame.size()), 0u);
    }
    std::vector<u8> image;
    std::vector<u8> frame = std::vector<u8>(DV_FRAME_CAPACITY);
};

TEST_F(LevelStart, WithoutARequestTheSitesDoThePlainInstructions) {
    tick();
    EXPECT_EQ(scene_number(), 0);
    EXPECT_EQ(wram1(0xDF62), 0xFF);  // scene - 1
    EXPECT_EQ(wram1(0xDFCA), 0xFF);
    EXPECT_EQ(wram1(0xDF87), kTableLives);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);
}

TEST_F(LevelStart, ReachesTheRequestedSceneAndConsumesTheRequest) {
    for (u8 scene : {u8{0}, u8{1}, u8{30}}) {
        ASSERT_EQ(dv_start_level(scene), 1) << "scene " << int(scene);
        EXPECT_EQ(scene_number(), scene);
        EXPECT_EQ(wram1(0xDF62), static_cast<u8>(scene - 1));
        EXPECT_EQ(wram1(0xDFCA), scene);
        EXPECT_EQ(dorvex_start_scene_pending(), 0);
        EXPECT_EQ(g_joypad_dpad, 0xFF);
    }
}

TEST_F(LevelStart, StartingLivesSettingReachesTheLivesCounter) {
    for (u8 lives = 0; lives <= 9; lives++) {
        ASSERT_EQ(dorvex_set_initial_lives(lives), 1);
        ASSERT_EQ(dv_load(image.data(), image.size()), 1);
        tick();
        EXPECT_EQ(wram1(0xDF87), lives == 0 ? kTableLives : lives) << "setting " << int(lives);
    }
}

// Runs exactly one instruction in the interpreter: a run budget of one cycle
// raises the yield flag during its first clock step.
u32 interpret_one(gb_context* ctx, u16 pc) {
    ctx->yield_flag = 0;
    ctx->run_budget = 1;
    ctx->run_start = ctx->cycles;
    const u32 before = ctx->cycles;
    gb_interpret(ctx, pc);
    ctx->run_budget = 0;
    ctx->yield_flag = 0;
    return ctx->cycles - before;
}

// The sites charge exactly what the plain instructions charge, whether or not
// a hook changes the value.
TEST_F(LevelStart, HookSitesTakeThePlainInstructionsCycles) {
    struct Case {
        u16 pc;
        u32 cycles;
        u16 next;
    };
    const Case cases[] = {{0x0A58, 12, 0x0A5A}, {0x0A5E, 16, 0x0A61}, {0x0A8A, 8, 0x0A8B}};
    gb_context* ctx = dv_current();
    for (bool hooked : {false, true}) {
        dorvex_request_start_scene(hooked ? 7 : DV_NO_SCENE_REQUEST);
        dorvex_set_initial_lives(hooked ? 4 : 0);
        ctx->hram[DORVEX_SCENE_NUMBER_ADDR - 0xFF80] = 2;
        for (const Case& c : cases) {
            ctx->hl = 0x0ACA;
            EXPECT_EQ(interpret_one(ctx, c.pc), c.cycles) << "site " << c.pc << " hooked " << hooked;
            EXPECT_EQ(ctx->pc, c.next);
        }
        EXPECT_EQ(ctx->a, hooked ? 4 : kTableLives);
        EXPECT_EQ(scene_number(), hooked ? 7 : 2);
        EXPECT_EQ(wram1(0xDFCA), hooked ? 7 : 2);  // the request itself, or A unchanged
        EXPECT_EQ(dorvex_start_scene_pending(), 0);
    }
    dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
}

// Other code at a site's address is not a hook site: a pending request stays
// untouched.
TEST_F(LevelStart, OtherCodeAtTheSiteAddressesIsLeftAlone) {
    auto other = boot_path_image();
    other[0x0A59] = 0xE9;  // LDH A,(0xE9) instead of LDH A,(0xE8)
    ASSERT_EQ(dv_load(other.data(), other.size()), 1);
    gb_context* ctx = dv_current();
    ctx->hram[0x69] = 0x42;
    ASSERT_EQ(dorvex_request_start_scene(5), 1);
    EXPECT_EQ(interpret_one(ctx, 0x0A58), 12u);
    EXPECT_EQ(ctx->a, 0x42);
    EXPECT_EQ(scene_number(), 0);
    EXPECT_EQ(dorvex_start_scene_pending(), 1);
    dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
}

}  // namespace
