// The home bank's boot on a synthetic cartridge: the listings' own bytes with
// small stand-ins for the other banks. The level start and the starting lives
// reach the game through the translated hook sites, and through the
// interpreter's hooks when the regions that hold them are switched off by
// changed image bytes; the boot path runs in lockstep with the interpreter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/home_bank_image.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

constexpr u16 kSceneNumber = 0xFFE8, kPreviousScene = 0xDF62, kIntroPrevious = 0xDFCA, kLives = 0xDF87,
              kHealthMax = 0xDEF1, kDifficulty = 0xDED9, kBootFirstPass = 0xC2F2, kCurrentBank = 0xFF8F;
constexpr u16 kSceneLoopWait = 0x24DD;  // inside the stand-in scene loop
const char* const kHookRegions[] = {"boot", "game_init"};

enum class Mode { translated, hooks_span_off };
const char* mode_name(Mode m) { return m == Mode::translated ? "translated" : "hook regions off"; }

// The image with the hook sites' regions switched off: one instruction in
// each replaced by instructions with the same effect, flags and cycles
// (0x0A78 LD A,1 after A = 1 becomes two NOPs, 0x0AC3 XOR A after A = 0 with
// those flags becomes NOP).
std::vector<u8> image_for(Mode mode) {
    std::vector<u8> img = image();
    if (mode == Mode::hooks_span_off) {
        EXPECT_EQ(img[0x0A78], 0x3E);
        EXPECT_EQ(img[0x0A79], 0x01);
        EXPECT_EQ(img[0x0AC3], 0xAF);
        img[0x0A78] = 0x00;
        img[0x0A79] = 0x00;
        img[0x0AC3] = 0x00;
    }
    return img;
}

// Checks which of the hook regions the current machine runs translated.
void expect_hook_regions(const gb_context* ctx, Mode mode) {
    for (const char* name : kHookRegions) {
        int r = region_index(name);
        ASSERT_GE(r, 0) << name;
        ASSERT_NE(ctx->span_off, nullptr);
        EXPECT_EQ(ctx->span_off[r], mode == Mode::translated ? 0 : 1) << name << " (" << mode_name(mode) << ")";
    }
    int far = region_index("far_call");
    ASSERT_GE(far, 0);
    EXPECT_EQ(ctx->span_off[far], 0) << "other regions stay on";
}

class HomeBankBoot : public ::testing::Test {
protected:
    void SetUp() override {
        if (image().empty()) GTEST_SKIP() << "dorvex-translate not built; the test image needs it";
        if (region_index("boot") < 0) GTEST_SKIP() << "generated/ holds no home-bank unit";
        dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
        dorvex_set_initial_lives(0);
    }
    void TearDown() override {
        dv_close();
        dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
        dorvex_set_initial_lives(0);
        g_joypad_dpad = 0xFF;
        g_joypad_buttons = 0xFF;
    }
    // Ticks with Start held until the boot has entered the scene loop.
    bool boot_with_start(int max_ticks = 120) {
        std::vector<u8> frame(DV_FRAME_CAPACITY);
        for (int i = 0; i < max_ticks; i++) {
            if (dv_tick(DV_BUTTON_START, frame.data(), frame.size()) == 0) return false;
            if (wram1(dv_current(), kBootFirstPass) == 1) return true;
        }
        return false;
    }
    // A machine on the image outside the host API (the joypad reads Start).
    static gb_context* machine(const std::vector<u8>& img, bool translated, u32 model = GB_MODEL_CGB) {
        gb_context* ctx = test_image::boot(img, model);
        if (!ctx) return nullptr;
        gbrt_check_spans(ctx);
        if (!translated) set_all_regions(ctx, 1);
        g_joypad_dpad = 0xFF;
        g_joypad_buttons = static_cast<u8>(~(DV_BUTTON_START >> 4));
        return ctx;
    }
};

struct Destroy {
    void operator()(gb_context* c) const { gb_context_destroy(c); }
};
using Machine = std::unique_ptr<gb_context, Destroy>;

TEST_F(HomeBankBoot, LevelStartReachesTheSceneWithItsStartWorkMarkedDone) {
    for (Mode mode : {Mode::translated, Mode::hooks_span_off}) {
        const auto img = image_for(mode);
        for (u8 scene : {u8{0}, u8{1}, u8{30}}) {
            SCOPED_TRACE(std::string(mode_name(mode)) + ", scene " + std::to_string(scene));
            ASSERT_EQ(dv_load(img.data(), img.size()), 1);
            ASSERT_EQ(dv_start_level(scene), 1);
            const gb_context* ctx = dv_current();
            expect_hook_regions(ctx, mode);
            EXPECT_EQ(hram(ctx, kSceneNumber), scene);
            EXPECT_EQ(wram1(ctx, kPreviousScene), static_cast<u8>(scene - 1));
            EXPECT_EQ(wram1(ctx, kIntroPrevious), scene);
            EXPECT_EQ(wram1(ctx, kLives), kLivesTable[1]);
            EXPECT_EQ(wram1(ctx, kBootFirstPass), 1);
            EXPECT_EQ(hram(ctx, kCurrentBank), 1);
            EXPECT_EQ(dorvex_start_scene_pending(), 0);
        }
    }
}

TEST_F(HomeBankBoot, LevelStartFailsAndKeepsTheOldMachineWhenTheHooksNeverFire) {
    auto img = image();
    img[0x0100] = 0x18;  // JR -2: the cartridge entry never reaches the boot
    img[0x0101] = 0xFE;
    ASSERT_EQ(dv_load(img.data(), img.size()), 1);
    gb_context* old = dv_current();
    old->wram[0x0123] = 0x5C;
    EXPECT_EQ(dv_start_level(4), 0);
    EXPECT_EQ(dv_current(), old);
    EXPECT_EQ(old->wram[0x0123], 0x5C);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);
}

TEST_F(HomeBankBoot, StartingLivesSettingReplacesTheTableByteOnANewGame) {
    for (Mode mode : {Mode::translated, Mode::hooks_span_off}) {
        const auto img = image_for(mode);
        for (u8 lives = 0; lives <= 9; lives++) {
            SCOPED_TRACE(std::string(mode_name(mode)) + ", setting " + std::to_string(lives));
            ASSERT_EQ(dorvex_set_initial_lives(lives), 1);
            ASSERT_EQ(dv_load(img.data(), img.size()), 1);
            ASSERT_TRUE(boot_with_start());
            const gb_context* ctx = dv_current();
            expect_hook_regions(ctx, mode);
            EXPECT_EQ(wram1(ctx, kLives), lives == 0 ? kLivesTable[1] : lives);
            // No level request: the plain new game of scene 0.
            EXPECT_EQ(hram(ctx, kSceneNumber), 0);
            EXPECT_EQ(wram1(ctx, kPreviousScene), 0xFF);
            EXPECT_EQ(wram1(ctx, kIntroPrevious), 0xFF);
            EXPECT_EQ(wram1(ctx, kHealthMax), 4);
            EXPECT_EQ(wram1(ctx, 0xDF86), 4);  // health = health_max
        }
    }
}

// The three sites charge the plain instructions' cycles whether or not a
// hook changes the value, translated and interpreted alike.
TEST_F(HomeBankBoot, HookSitesTakeThePlainCyclesAndApplyTheHooks) {
    struct Site {
        u16 pc, next;
        u32 cycles;
    };
    const Site sites[] = {{0x0A58, 0x0A5A, 12}, {0x0A5E, 0x0A61, 16}, {0x0A8A, 0x0A8B, 8}};
    for (bool translated : {true, false}) {
        for (bool hooked : {false, true}) {
            SCOPED_TRACE(std::string(translated ? "translated" : "interpreted") + (hooked ? ", hooked" : ", plain"));
            Machine m(machine(image(), translated));
            ASSERT_TRUE(m);
            gb_context* ctx = m.get();
            dorvex_request_start_scene(hooked ? 7 : DV_NO_SCENE_REQUEST);
            dorvex_set_initial_lives(hooked ? 4 : 0);
            ctx->hram[kSceneNumber - 0xFF80] = 2;
            ctx->wram[0x1000 + (kDifficulty - 0xD000)] = 1;
            for (const Site& s : sites) {
                ctx->pc = s.pc;
                ctx->hl = 0x0ACA;
                const u64 before = ctx->total_cycles;
                step(ctx);
                EXPECT_EQ(ctx->total_cycles - before, s.cycles) << "site " << std::hex << s.pc;
                EXPECT_EQ(ctx->pc, s.next);
                if (s.pc == 0x0A58) {
                    EXPECT_EQ(dorvex_start_scene_pending(), hooked ? 1 : 0) << "pending until 0x0A5E";
                }
            }
            EXPECT_EQ(ctx->a, hooked ? 4 : kLivesTable[1]);
            EXPECT_EQ(hram(ctx, kSceneNumber), hooked ? 7 : 2);
            EXPECT_EQ(wram1(ctx, kIntroPrevious), hooked ? 7 : 2);
            EXPECT_EQ(dorvex_start_scene_pending(), 0);
        }
    }
}

TEST_F(HomeBankBoot, MonochromeConsoleGoesToTheFixedScreenInBankSix) {
    Machine m(machine(image(), true, GB_MODEL_DMG));
    ASSERT_TRUE(m);
    gb_context* ctx = m.get();
    ASSERT_EQ(ctx->a, 0x01);
    for (int i = 0; i < 200 && ctx->pc != 0x6C8A; i++) {
        ASSERT_NE(ctx->pc, 0x09D8) << "warm start reached";
        step(ctx);
    }
    ASSERT_EQ(ctx->pc, 0x6C8A);
    EXPECT_EQ(hram(ctx, kCurrentBank), 6);
    EXPECT_EQ(ctx->rom_bank, 6);
    for (int i = 0; i < 100; i++) step(ctx);
    EXPECT_EQ(ctx->pc, 0x6C8A) << "the screen never returns";
}

TEST_F(HomeBankBoot, WarmStartClearsHighRamAndBothWorkRamBanks) {
    for (bool translated : {true, false}) {
        SCOPED_TRACE(translated ? "translated" : "interpreted");
        Machine m(machine(image(), translated));
        ASSERT_TRUE(m);
        gb_context* ctx = m.get();
        std::fill(ctx->wram, ctx->wram + 0x8000, 0x5A);  // banks 2-7 keep theirs
        std::fill(ctx->hram, ctx->hram + 0x7F, 0x5A);
        ctx->io[0x80] = 0x1F;
        ASSERT_TRUE(run_to(ctx, 0x09F8, 200000));
        EXPECT_EQ(ctx->sp, 0xC100);
        EXPECT_EQ(ctx->ime, 0);
        EXPECT_EQ(ctx->io[0x80], 0) << "IE";
        EXPECT_EQ(std::count(ctx->wram, ctx->wram + 0x2000, 0), 0x2000) << "banks 0 and 1";
        EXPECT_EQ(std::count(ctx->hram, ctx->hram + 0x7F, 0), 0x7F);
        EXPECT_EQ(std::count(ctx->wram + 0x2000, ctx->wram + 0x8000, 0x5A), 0x6000);
    }
}

TEST_F(HomeBankBoot, HealthMaxFollowsTheDifficultyAtTheNewGame) {
    const std::pair<u8, u8> cases[] = {{1, 4}, {2, 3}, {3, 4}, {0, 4}};
    for (auto [difficulty, health_max] : cases) {
        for (bool translated : {true, false}) {
            SCOPED_TRACE("difficulty " + std::to_string(difficulty) + (translated ? " translated" : " interpreted"));
            Machine m(machine(image(), translated));
            ASSERT_TRUE(m);
            gb_context* ctx = m.get();
            ASSERT_TRUE(run_to(ctx, 0x0A46, 400000));
            ctx->wram[0x1000 + (kDifficulty - 0xD000)] = difficulty;
            ASSERT_TRUE(run_to(ctx, 0x0A58, 1000));
            EXPECT_EQ(wram1(ctx, kHealthMax), health_max);
            ASSERT_TRUE(run_to(ctx, kSceneLoopWait, 1000));
            const u8 index = static_cast<u8>(difficulty);
            if (index < 3) {
                EXPECT_EQ(wram1(ctx, kLives), kLivesTable[index]) << "0x0AC9 + difficulty";
            }
            EXPECT_EQ(wram1(ctx, 0xDF86), health_max);
        }
    }
}

// The hardware re-initialisation's own effects, seen when the boot reaches
// the scene loop.
TEST_F(HomeBankBoot, HardwareInitialisationLeavesBanksInterruptsAndTimers) {
    Machine m(machine(image(), true));
    ASSERT_TRUE(m);
    gb_context* ctx = m.get();
    ASSERT_TRUE(run_to(ctx, 0x0B1E, 400000));  // the RET of 0x0ACC, first call
    EXPECT_EQ(hram(ctx, kCurrentBank), 1);
    EXPECT_EQ(ctx->rom_bank, 1);
    EXPECT_EQ(hram(ctx, 0xFFFA), 1);
    EXPECT_EQ(ctx->wram_bank, 1);
    EXPECT_EQ(hram(ctx, 0xFFFC), 0);
    EXPECT_EQ(ctx->vram_bank, 0);
    EXPECT_EQ(hram(ctx, 0xFF90), 0x43);
    EXPECT_EQ(ctx->io[0x80], 0x03) << "IE";
    EXPECT_EQ(ctx->io[0x41] & 0x78, 0x40) << "only the LY=LYC source";
    EXPECT_EQ(ctx->io[0x06], 0x77);
    EXPECT_EQ(ctx->io[0x07] & 0x07, 0x04);
    EXPECT_EQ(ctx->ime, 1);
    EXPECT_EQ(wram1(ctx, 0xC2D4), 0xD9) << "STAT vector is a reti";
}

// Translated and interpreted boot, one instruction at a time, from the
// cartridge entry into the scene loop (starting lives set: the setting is
// not consumed, so both machines see it).
TEST_F(HomeBankBoot, BootPathMatchesTheInterpreterAtEveryInstruction) {
    dorvex_set_initial_lives(7);
    Machine t(machine(image(), true)), i(machine(image(), false));
    ASSERT_TRUE(t && i);
    ASSERT_EQ(t->span_off[region_index("boot")], 0);
    u64 steps = 0;
    bool reached = false;
    for (; steps < 600000 && !reached; steps++) {
        step(t.get());
        step(i.get());
        std::string d = difference(t.get(), i.get());
        ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
        reached = t->pc == kSceneLoopWait;
    }
    ASSERT_TRUE(reached) << "scene loop not reached in " << steps << " steps";
    // The listings' code ran translated: only the stand-ins' instructions
    // (the title loop, the VRAM fill's set-up) went to the interpreter.
    EXPECT_GT(steps, 110000u) << "both clear loops and the VRAM fill";
    EXPECT_GE(i->interpreted_instructions, steps - 10);
    EXPECT_LT(t->interpreted_instructions * 20, i->interpreted_instructions);
    EXPECT_EQ(wram1(t.get(), kLives), 7);
    EXPECT_EQ(wram1(t.get(), kBootFirstPass), 1);
}

}  // namespace
