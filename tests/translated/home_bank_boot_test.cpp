// The home bank's boot on a synthetic cartridge: the listings' own bytes with
// small stand-ins for the other banks. The level start and the starting lives
// reach the game through the translated hook sites, and through the
// interpreter's hooks when the regions that hold them are switched off by
// changed image bytes; the boot path runs in lockstep with the interpreter,
// a level request pending, and every test counts what ran natively.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"
#include "support/start_up_presses.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

const u16 kIntroPrevious = kit::guest_addr("scene_intro_previous");
const u16 kHealthMax = kit::guest_addr("health_max");
const u16 kBootFirstPass = kit::guest_addr("boot_first_pass");
const u16 kPasswordAccepted = kit::guest_addr("password_accepted");
const u16 kBgStreamState = kit::guest_addr("bg_stream_state");
constexpr u16 kSceneLoop = 0x24D2;      // the scene loop's entry
constexpr u16 kPasswordCall = 0x0A54;   // the RST 08 of the password check
constexpr u16 kTrampolineRet = 0x1473;  // the far call's return trampoline, last instruction
const char* const kHookRegions[] = {"boot", "game_init"};

enum class Mode { translated, hooks_span_off };
const char* mode_name(Mode m) { return m == Mode::translated ? "translated" : "hook regions off"; }

// The image with the hook sites' regions switched off: one instruction in
// each replaced by instructions with the same effect, flags and cycles
// (0x0A78 LD A,1 after A = 1 becomes two NOPs, 0x0AC3 XOR A after A = 0 with
// those flags becomes NOP).
std::vector<u8> image_for(Mode mode, const std::vector<u8>& base = image()) {
    std::vector<u8> img = base;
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

// Checks who ran the hook sites since `from`: the translated routines, or
// (their regions switched off) the interpreter, while the hardware
// initialisation and the far calls ran natively either way.
void expect_hook_sites_ran(const kit::CountMark& from, Mode mode) {
    for (const char* name : kHookRegions) {
        if (mode == Mode::translated) {
            EXPECT_GT(native_since(from, name), 0u) << name << " ran natively";
        } else {
            EXPECT_EQ(native_since(from, name), 0u) << name << ": the interpreter applied the hooks";
        }
    }
    EXPECT_GT(native_since(from, "hw_init"), 0u) << "other regions ran natively";
    EXPECT_GT(native_since(from, "far_call"), 0u) << "other regions ran natively";
}

class HomeBankBoot : public kit::TranslatedTest {
protected:
    HomeBankBoot() : TranslatedTest(built(), {"boot"}) {}
    void TearDown() override {
        dv_close();
        TranslatedTest::TearDown();
    }
    // Ticks with the kit's start-up presses (the boot screen, the text-variant
    // choice and the title each take a new press of Start) until the boot has
    // gone through the scene loop into the level set-up (game_mode 1, which
    // the variant choice also leaves before the title: health_max, cleared by
    // the boot and set after the title, tells the two apart).
    bool boot_with_start(int max_ticks = 600) {
        std::vector<u8> frame(DV_FRAME_CAPACITY);
        for (int i = 0; i < max_ticks; i++) {
            if (dv_tick(kit::start_up_buttons(static_cast<u64>(i)), frame.data(), frame.size()) == 0) return false;
            const gb_context* ctx = dv_current();
            if (kit::ram(ctx, guest::game_mode) == 1 && kit::ram(ctx, kHealthMax) != 0) return true;
        }
        return false;
    }
    // A machine on the image outside the host API (the joypad reads Start).
    static gb_context* machine(const std::vector<u8>& img, bool translated, u32 model = GB_MODEL_CGB) {
        gb_context* ctx = test_image::boot(img, model);
        if (!ctx) return nullptr;
        gbrt_check_spans(ctx);
        if (!translated) set_all_regions(ctx, 1);
        hold_start(true);
        return ctx;
    }
    static void hold_start(bool held) {
        g_joypad_dpad = 0xFF;
        g_joypad_buttons = held ? kit::start_held_line() : 0xFF;
    }
    // The kit's start-up presses by the machine's clock: a new press of
    // Start every other frame for the boot screen, the variant and the title.
    static void pulse_start(const gb_context* ctx) {
        g_joypad_dpad = 0xFF;
        g_joypad_buttons = kit::start_up_line(ctx);
    }
    // Steps one machine to pc with Start pulsed (past the start-up screens), then
    // holds Start again. False when max_steps pass first.
    static bool run_pulsing_to(gb_context* ctx, u16 pc, uint64_t max_steps) {
        bool reached = false;
        for (uint64_t k = 0; k < max_steps && !reached; ++k) {
            if (ctx->pc == pc && !ctx->halted) reached = true;
            else {
                pulse_start(ctx);
                translated_harness::step(ctx);
            }
        }
        hold_start(true);
        return reached;
    }
};

TEST_F(HomeBankBoot, LevelStartReachesTheSceneWithItsStartWorkMarkedDone) {
    for (Mode mode : {Mode::translated, Mode::hooks_span_off}) {
        const auto img = image_for(mode);
        for (u8 scene : {u8{0}, u8{1}, u8{30}}) {
            SCOPED_TRACE(std::string(mode_name(mode)) + ", scene " + std::to_string(scene));
            ASSERT_EQ(dv_load(img.data(), img.size()), 1);
            const kit::CountMark from = kit::mark(dv_current());
            ASSERT_EQ(dv_start_level(scene), 1);
            const gb_context* ctx = dv_current();
            expect_hook_regions(ctx, mode);
            expect_hook_sites_ran(from, mode);
            EXPECT_EQ(kit::ram(ctx, guest::scene_number), scene);
            EXPECT_EQ(kit::ram(ctx, guest::previous_scene), static_cast<u8>(scene - 1));
            EXPECT_EQ(kit::ram(ctx, kIntroPrevious), scene);
            EXPECT_EQ(kit::ram(ctx, guest::lives_count), kLivesTable[1]);
            EXPECT_EQ(kit::ram(ctx, kBootFirstPass), 0) << "set by the boot, cleared by the scene loop";
            // Between two frames the level runs with ROM bank 1 (at the tick's
            // end the main line may be inside a far call of the level frame).
            ASSERT_TRUE(run_to_frame_wait(dv_current()));
            EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1);
            EXPECT_EQ(dorvex_start_scene_pending(), 0);
        }
    }
}

// The translated boot runs, but the password check never returns (here it
// spins in place), so the hook sites are never reached: the level start
// gives up after its ticks and keeps the old machine as it was.
TEST_F(HomeBankBoot, LevelStartFailsAndKeepsTheOldMachineWhenTheHooksNeverFire) {
    auto img = image();
    const size_t password_check = 3 * 0x4000u + (0x7D11 - 0x4000u);
    img[password_check] = 0x18;  // JR -2
    img[password_check + 1] = 0xFE;
    ASSERT_EQ(dv_load(img.data(), img.size()), 1);
    gb_context* old = dv_current();
    old->wram[0x0123] = 0x5C;
    const u64 old_cycles = old->total_cycles;
    const kit::CountMark from = kit::mark(old);
    EXPECT_EQ(dv_start_level(4), 0);
    EXPECT_EQ(dv_current(), old);
    EXPECT_EQ(old->wram[0x0123], 0x5C);
    EXPECT_EQ(old->pc, 0x0100);
    EXPECT_EQ(old->total_cycles, old_cycles);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);
    // The fresh machine's boot ran natively up to the password check.
    for (const char* name : {"boot", "hw_init", "far_call", "copy_bytes_loop"}) {
        EXPECT_GT(native_since(from, name), 0u) << name;
    }
}

// A new game with each starting-lives setting, with no password (difficulty
// 1) and with a password of difficulty 2 (scene 12): the setting replaces the
// table byte that the difficulty picks, and 0 leaves it. The table bytes
// differ from every setting.
TEST_F(HomeBankBoot, StartingLivesSettingReplacesTheTableByteOnANewGame) {
    const kit::BuiltImage password = with_password(12, 2);
    ASSERT_TRUE(password.ok()) << password.report();
    ASSERT_TRUE(password.dropped.empty()) << password.report();
    struct Game {
        const char* name;
        const std::vector<u8>& img;
        u8 difficulty, scene;
    };
    const Game games[] = {{"no password", image(), 1, 0}, {"password for scene 12, difficulty 2", password.bytes, 2, 12}};
    for (const Game& g : games) {
        for (Mode mode : {Mode::translated, Mode::hooks_span_off}) {
            const auto img = image_for(mode, g.img);
            for (u8 lives = 0; lives <= 9; lives++) {
                SCOPED_TRACE(std::string(g.name) + ", " + mode_name(mode) + ", setting " + std::to_string(lives));
                ASSERT_EQ(dorvex_set_initial_lives(lives), 1);
                ASSERT_EQ(dv_load(img.data(), img.size()), 1);
                const kit::CountMark from = kit::mark(dv_current());
                ASSERT_TRUE(boot_with_start());
                const gb_context* ctx = dv_current();
                expect_hook_regions(ctx, mode);
                expect_hook_sites_ran(from, mode);
                EXPECT_EQ(kit::ram(ctx, guest::lives_count), lives == 0 ? kLivesTable[g.difficulty] : lives);
                EXPECT_EQ(kit::ram(ctx, guest::difficulty_level), g.difficulty);
                // No level request: the plain new game of scene 0, or the password's.
                EXPECT_EQ(kit::ram(ctx, guest::scene_number), g.scene);
                EXPECT_EQ(kit::ram(ctx, guest::previous_scene), static_cast<u8>(g.scene - 1));
                EXPECT_EQ(kit::ram(ctx, kIntroPrevious), static_cast<u8>(g.scene - 1));
                EXPECT_EQ(kit::ram(ctx, kHealthMax), 4);
                EXPECT_EQ(kit::ram(ctx, guest::health), 4);  // health = health_max
            }
        }
    }
}

// The three sites charge the plain instructions' cycles whether or not a
// hook changes the value. Each site runs as one instruction on a translated
// and an interpreted machine, each with its own request, compared after it:
// natively on the one, through the interpreter's hook on the other.
TEST_F(HomeBankBoot, HookSitesTakeThePlainCyclesAndApplyTheHooks) {
    struct Site {
        u16 pc, next;
        u32 cycles;
        const char* routine;
    };
    const Site sites[] = {{0x0A58, 0x0A5A, 12, "boot"}, {0x0A5E, 0x0A61, 16, "boot"}, {0x0A8A, 0x0A8B, 8, "game_init"}};
    for (bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "hooked" : "plain");
        test_image::context_ptr t(machine(image(), true)), i(machine(image(), false));
        ASSERT_TRUE(t && i);
        Lockstep run(t.get(), i.get(), hooked ? 7 : DV_NO_SCENE_REQUEST);
        dorvex_set_initial_lives(hooked ? 4 : 0);
        for (gb_context* ctx : {t.get(), i.get()}) {
            kit::set_ram(ctx, guest::scene_number, 2);
            ctx->wram[0x1000 + (guest::difficulty_level - 0xD000)] = 1;
        }
        for (const Site& s : sites) {
            SCOPED_TRACE("site " + std::to_string(s.pc));
            for (gb_context* ctx : {t.get(), i.get()}) {
                ctx->pc = s.pc;
                ctx->hl = 0x0ACA;
            }
            const u64 t_before = t->total_cycles, i_before = i->total_cycles;
            const u64 i_interpreted = i->interpreted_instructions;
            const kit::CountMark from = kit::mark(t.get());
            const std::string d = run.step();
            EXPECT_TRUE(d.empty()) << d;
            const kit::Counted counted = kit::since(from, t.get());
            EXPECT_EQ(counted.native_in(s.routine), 1u) << "the site ran natively";
            EXPECT_EQ(counted.interpreted, 0u);
            EXPECT_EQ(i->interpreted_instructions - i_interpreted, 1u) << "and through the interpreter's hook";
            EXPECT_EQ(t->total_cycles - t_before, s.cycles);
            EXPECT_EQ(i->total_cycles - i_before, s.cycles);
            EXPECT_EQ(t->pc, s.next);
            EXPECT_EQ(i->pc, s.next);
            if (s.pc == 0x0A58) {
                EXPECT_EQ(run.translated_request.pending(), hooked) << "pending until 0x0A5E";
                EXPECT_EQ(run.interpreted_request.pending(), hooked) << "pending until 0x0A5E";
            }
        }
        for (const gb_context* ctx : {t.get(), i.get()}) {
            EXPECT_EQ(ctx->a, hooked ? 4 : kLivesTable[1]);
            EXPECT_EQ(kit::ram(ctx, guest::scene_number), hooked ? 7 : 2);
            EXPECT_EQ(kit::ram(ctx, kIntroPrevious), hooked ? 7 : 2);
        }
        EXPECT_FALSE(run.translated_request.pending());
        EXPECT_FALSE(run.interpreted_request.pending());
        EXPECT_EQ(run.consumed_at, hooked ? 0x0A5E : 0);
        EXPECT_EQ(dorvex_start_scene_pending(), 0);
    }
}

// The cartridge entry and the colour test run natively, in lockstep with the
// interpreter, into bank 6's fixed screen, which ends in a jump to itself.
TEST_F(HomeBankBoot, MonochromeConsoleGoesToTheFixedScreenInBankSix) {
    test_image::context_ptr t(machine(image(), true, GB_MODEL_DMG)), i(machine(image(), false, GB_MODEL_DMG));
    ASSERT_TRUE(t && i);
    ASSERT_EQ(t->a, 0x01);
    Lockstep run(t.get(), i.get());
    const kit::CountMark from = kit::mark(t.get());
    for (int k = 0; k < 200 && t->pc != 0x6C8A; k++) {
        ASSERT_NE(t->pc, 0x09D8) << "warm start reached";
        const std::string d = run.step();
        ASSERT_TRUE(d.empty()) << d;
    }
    ASSERT_EQ(t->pc, 0x6C8A);
    const kit::Counted counted = kit::since(from, t.get());
    EXPECT_EQ(counted.interpreted, 0u) << "nothing before the fixed screen is interpreted";
    EXPECT_GT(counted.native_in("boot"), 0u);
    EXPECT_EQ(kit::ram(t.get(), guest::current_rom_bank), 6);
    EXPECT_EQ(t->rom_bank, 6);
    ASSERT_EQ(run.until_pc(0x6CF0, 400000), "");
    for (int k = 0; k < 100; k++) {
        const std::string d = run.step();
        ASSERT_TRUE(d.empty()) << d;
    }
    EXPECT_EQ(t->pc, 0x6CF0) << "the screen never returns";
}

// From the cartridge entry to the end of the clear loops, in lockstep with
// the interpreter and every instruction native.
TEST_F(HomeBankBoot, WarmStartClearsHighRamAndBothWorkRamBanks) {
    test_image::context_ptr t(machine(image(), true)), i(machine(image(), false));
    ASSERT_TRUE(t && i);
    for (gb_context* ctx : {t.get(), i.get()}) {
        std::fill(ctx->wram, ctx->wram + 0x8000, 0x5A);  // banks 2-7 keep theirs
        std::fill(ctx->hram, ctx->hram + 0x7F, 0x5A);
        ctx->io[0x80] = 0x1F;
    }
    Lockstep run(t.get(), i.get());
    const kit::CountMark from = kit::mark(t.get());
    const std::string d = run.until_pc(0x09F8, 200000);
    ASSERT_TRUE(d.empty()) << d;
    const kit::Counted counted = kit::since(from, t.get());
    EXPECT_EQ(counted.interpreted, 0u);
    EXPECT_EQ(counted.native_total, run.steps) << "every instruction ran natively";
    for (const gb_context* ctx : {t.get(), i.get()}) {
        SCOPED_TRACE(ctx == t.get() ? "translated" : "interpreted");
        EXPECT_EQ(ctx->sp, 0xC100);
        EXPECT_EQ(ctx->ime, 0);
        EXPECT_EQ(ctx->io[0x80], 0) << "IE";
        EXPECT_EQ(std::count(ctx->wram, ctx->wram + 0x2000, 0), 0x2000) << "banks 0 and 1";
        EXPECT_EQ(std::count(ctx->hram, ctx->hram + 0x7F, 0), 0x7F);
        EXPECT_EQ(std::count(ctx->wram + 0x2000, ctx->wram + 0x8000, 0x5A), 0x6000);
    }
}

// The difficulty set when 0x0A46 runs picks health_max there and the lives
// table byte at 0x0AC9 + difficulty in the per-game initialisation (3 reads
// the first byte after the table). In lockstep from 0x0A46 to the scene loop.
TEST_F(HomeBankBoot, HealthMaxFollowsTheDifficultyAtTheNewGame) {
    const std::pair<u8, u8> cases[] = {{1, 4}, {2, 3}, {3, 4}, {0, 4}};
    for (auto [difficulty, health_max] : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        test_image::context_ptr t(machine(image(), true)), i(machine(image(), false));
        ASSERT_TRUE(t && i);
        ASSERT_TRUE(run_pulsing_to(t.get(), 0x0A46, kit::kStartUpSteps));
        ASSERT_TRUE(run_pulsing_to(i.get(), 0x0A46, kit::kStartUpSteps));
        ASSERT_EQ(difference(t.get(), i.get()), "");
        for (gb_context* ctx : {t.get(), i.get()}) ctx->wram[0x1000 + (guest::difficulty_level - 0xD000)] = difficulty;
        Lockstep run(t.get(), i.get());
        const kit::CountMark from = kit::mark(t.get());
        std::string d = run.until_pc(0x0A58, 1000);
        ASSERT_TRUE(d.empty()) << d;
        for (const gb_context* ctx : {t.get(), i.get()}) EXPECT_EQ(kit::ram(ctx, kHealthMax), health_max);
        d = run.until_pc(kSceneLoop, 1000);
        ASSERT_TRUE(d.empty()) << d;
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_GT(counted.native_in("boot"), 0u) << "the health_max choice ran natively";
        EXPECT_GT(counted.native_in("game_init"), 0u) << "the table read ran natively";
        for (const gb_context* ctx : {t.get(), i.get()}) {
            SCOPED_TRACE(ctx == t.get() ? "translated" : "interpreted");
            const u8 index = static_cast<u8>(difficulty);
            EXPECT_EQ(kit::ram(ctx, guest::lives_count), image()[0x0AC9 + index]) << "0x0AC9 + difficulty";
            if (index < 3) {
                EXPECT_EQ(kit::ram(ctx, guest::lives_count), kLivesTable[index]) << "0x0AC9 + difficulty";
            }
            EXPECT_EQ(kit::ram(ctx, guest::health), health_max);
        }
    }
}

// The hardware re-initialisation through the routine harness, called with
// another ROM, WRAM and VRAM bank selected and the LCD already off (so LCD
// off does not wait for a line), on the boot's stack in WRAM bank 0:
// translated against the interpreter, with 0x0ACC, LCD off and the RST 00
// copy behind its VRAM fill, the DMA routine's copy, the STAT handler's
// removal and the scroll-state reset (all 70 of its instructions: SCY, SCX
// and the streaming bytes back to 0) native; only the stand-ins it calls are
// interpreted.
TEST_F(HomeBankBoot, HardwareInitialisationLeavesBanksInterruptsAndTimers) {
    kit::RoutineCall call;
    call.entry = 0x0ACC;
    call.sp = 0xC100;
    call.setup = [](gb_context* ctx) {
        kit::bus_write(ctx, 0xFF40, 0x00);
        kit::set_ram(ctx, guest::lcdc_shadow, 0x00);
        kit::map_rom_bank(ctx, 5);
        kit::map_wram_bank(ctx, 3);
        kit::select_vram_bank(ctx, 1);
        ctx->io[0x80] = 0;
        ctx->ime = 0;
        kit::bus_write(ctx, 0xFF42, 0x21);
        kit::bus_write(ctx, 0xFF43, 0x43);
        kit::set_ram(ctx, kBgStreamState, 0x65);
    };
    call.spans = {"hw_init",      "lcd_off",          "copy_bytes_vector", "copy_bytes_loop",
                  "oam_dma_copy", "stat_handler_off", "scroll_state_reset"};
    call.max_interpreted_share = 0.01;
    const kit::RoutineRun run = kit::run_checked(built(), call);
    const gb_context* ctx = run.translated.get();
    EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1);
    EXPECT_EQ(ctx->rom_bank, 1);
    EXPECT_EQ(kit::ram(ctx, guest::wram_bank_shadow), 1);
    EXPECT_EQ(ctx->wram_bank, 1);
    EXPECT_EQ(kit::ram(ctx, guest::vram_bank_shadow), 0);
    EXPECT_EQ(ctx->vram_bank, 0);
    EXPECT_EQ(kit::ram(ctx, guest::lcdc_shadow), 0x43);
    EXPECT_EQ(ctx->io[0x40] & 0x80, 0) << "LCD off";
    EXPECT_EQ(ctx->io[0x80], 0x03) << "IE";
    EXPECT_EQ(ctx->io[0x41] & 0x78, 0x40) << "only the LY=LYC source";
    EXPECT_EQ(ctx->io[0x06], 0x77);
    EXPECT_EQ(ctx->io[0x07] & 0x07, 0x04);
    EXPECT_EQ(ctx->ime, 1);
    EXPECT_EQ(kit::ram(ctx, guest::stat_jump_vector), 0xD9) << "STAT vector is a reti";
    EXPECT_EQ(run.counted.native_in("scroll_state_reset"), 70u);
    EXPECT_EQ(ctx->io[0x42], 0) << "SCY";
    EXPECT_EQ(ctx->io[0x43], 0) << "SCX";
    EXPECT_EQ(kit::ram(ctx, kBgStreamState), 0) << "streaming state";
    const u8 dma_routine[10] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(kit::ram(ctx, static_cast<u16>(0xFF80 + k)), dma_routine[k]) << "DMA routine byte " << k;
    // The fill went to VRAM bank 0, selected before the LCD-off call.
    EXPECT_EQ(std::count(ctx->vram, ctx->vram + 0x1800, 0xAA), 0x1800) << "tiles of bank 0";
    EXPECT_EQ(std::count(ctx->vram + 0x2000, ctx->vram + 0x4000, 0xAA), 0) << "bank 1 untouched";
}

// Translated and interpreted boot, one instruction at a time, from the
// cartridge entry into the scene loop, without and with a level request
// (each machine with its own, so the hook sites' effects are compared too),
// and with a starting-lives setting (not consumed, so both machines see it).
TEST_F(HomeBankBoot, BootPathMatchesTheInterpreterAtEveryInstruction) {
    dorvex_set_initial_lives(7);
    for (u8 request : {u8{DV_NO_SCENE_REQUEST}, u8{9}}) {
        const bool requested = request != DV_NO_SCENE_REQUEST;
        SCOPED_TRACE(requested ? "scene 9 requested" : "no request");
        test_image::context_ptr t(machine(image(), true)), i(machine(image(), false));
        ASSERT_TRUE(t && i);
        ASSERT_EQ(t->span_off[region_index("boot")], 0);
        Lockstep run(t.get(), i.get(), request);
        const kit::CountMark from = kit::mark(t.get());
        // Start pulsed by the translated machine's clock, the same for both
        // (they step together), so that the boot screen takes it.
        std::string d;
        for (u64 k = 0; k < kit::kStartUpSteps && d.empty() && !(t->pc == kSceneLoop && !t->halted); ++k) {
            pulse_start(t.get());
            d = run.step();
        }

        hold_start(true);
        ASSERT_TRUE(d.empty()) << d;
        ASSERT_EQ(t->pc, kSceneLoop);
        const u64 steps = run.steps;
        // The listings' code ran translated, the boot, variant and title
        // screens' too: only the stand-ins' instructions (the VRAM fill's
        // set-up, the boot screen's button-sequence check) went to the
        // interpreter.
        // (Steps of a halted machine run no instruction: about a third of
        // them now, with the boot screen's frames.)
        EXPECT_GT(steps, 110000u) << "both clear loops and the VRAM fill";
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_GE(i->interpreted_instructions + 10, counted.native_total + counted.interpreted);
        EXPECT_LT(t->interpreted_instructions * 20, i->interpreted_instructions);
        for (const char* name : {"cartridge_entry", "boot", "game_init", "hw_init", "far_call", "copy_bytes_loop",
                                 "scene_screen_setup", "text_variant_select_screen", "title_menu_screen"}) {
            EXPECT_GT(counted.native_in(name), 0u) << name;
        }
        std::printf("[ share    ] boot to the scene loop: %llu native, %llu interpreted (%.3f %% interpreted)\n",
                    static_cast<unsigned long long>(counted.native_total),
                    static_cast<unsigned long long>(counted.interpreted), 100.0 * counted.interpreted_share());
        EXPECT_EQ(run.consumed_at, requested ? 0x0A5E : 0) << "the request is consumed at the intro store";
        for (const gb_context* ctx : {t.get(), i.get()}) {
            SCOPED_TRACE(ctx == t.get() ? "translated" : "interpreted");
            EXPECT_EQ(kit::ram(ctx, guest::lives_count), 7);
            EXPECT_EQ(kit::ram(ctx, kBootFirstPass), 1);
            EXPECT_EQ(kit::ram(ctx, guest::scene_number), requested ? 9 : 0);
            EXPECT_EQ(kit::ram(ctx, guest::previous_scene), requested ? 8 : 0xFF);
            EXPECT_EQ(kit::ram(ctx, kIntroPrevious), requested ? 9 : 0xFF);
        }
    }
}

// A password for scene 12 (difficulty 2) sets scene_number before the hook
// sites; a level request still wins at 0x0A58, and 0x0A5E marks the
// requested scene's start work done. Without a request the password's scene
// stands. In lockstep from the password check's far call to the scene loop.
TEST_F(HomeBankBoot, RequestedSceneBeatsThePasswordsScene) {
    const kit::BuiltImage password = with_password(12, 2);
    ASSERT_TRUE(password.ok()) << password.report();
    ASSERT_TRUE(password.dropped.empty()) << password.report();
    struct Case {
        u8 request;
        u8 scene, previous, intro;
    };
    const Case cases[] = {
        {DV_NO_SCENE_REQUEST, 12, 11, 11},
        {7, 7, 6, 7},
        {0, 0, 0xFF, 0},
        {30, 30, 29, 30},
    };
    for (const Case& c : cases) {
        const bool requested = c.request != DV_NO_SCENE_REQUEST;
        SCOPED_TRACE("request " + std::to_string(c.request));
        test_image::context_ptr t(machine(password.bytes, true)), i(machine(password.bytes, false));
        ASSERT_TRUE(t && i);
        ASSERT_TRUE(run_pulsing_to(t.get(), kPasswordCall, kit::kStartUpSteps));
        ASSERT_TRUE(run_pulsing_to(i.get(), kPasswordCall, kit::kStartUpSteps));
        ASSERT_EQ(difference(t.get(), i.get()), "");
        Lockstep run(t.get(), i.get(), c.request);
        const kit::CountMark from = kit::mark(t.get());
        std::string d = run.until_pc(0x0A58, 1000);
        ASSERT_TRUE(d.empty()) << d;
        for (const gb_context* ctx : {t.get(), i.get()}) {
            EXPECT_EQ(kit::ram(ctx, guest::scene_number), 12) << "the password's scene";
            EXPECT_EQ(kit::ram(ctx, guest::difficulty_level), 2);
            EXPECT_EQ(kit::ram(ctx, kPasswordAccepted), 1);
        }
        d = run.until_pc(kSceneLoop, 2000);
        ASSERT_TRUE(d.empty()) << d;
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_GT(counted.native_in("boot"), 0u) << "the hook sites ran natively";
        EXPECT_GT(counted.native_in("game_init"), 0u);
        EXPECT_EQ(run.consumed_at, requested ? 0x0A5E : 0);
        for (const gb_context* ctx : {t.get(), i.get()}) {
            SCOPED_TRACE(ctx == t.get() ? "translated" : "interpreted");
            EXPECT_EQ(kit::ram(ctx, guest::scene_number), c.scene);
            EXPECT_EQ(kit::ram(ctx, guest::previous_scene), c.previous);
            EXPECT_EQ(kit::ram(ctx, kIntroPrevious), c.intro);
            EXPECT_EQ(kit::ram(ctx, guest::lives_count), kLivesTable[2]) << "the password's difficulty picks the table byte";
            EXPECT_EQ(kit::ram(ctx, kHealthMax), 4) << "chosen before the password set difficulty 2";
        }
    }
}

// An OAM DMA running when the first hook site reads scene_number: the read
// takes the bus (high RAM stays readable), the hook's store of a request goes
// straight into high RAM, and the work-RAM stores after it take the bus too.
// Translated against the interpreter at every instruction, the sites native.
// From video RAM (started before the password check's return, so running
// before 0x0A58 begins) nothing collides and the new game goes on to the
// scene loop. From work RAM (the shadow OAM, started at 0x0A58 itself, so
// running from that instruction's eighth cycle, before its read) the two
// work-RAM stores collide with it and are lost, while scene_number takes the
// hook's value and the request is consumed all the same.
TEST_F(HomeBankBoot, HookSitesApplyWithAnOamDmaRunning) {
    struct Dma {
        const char* name;
        u8 page;
        u16 start_at;
        bool collides;
    };
    const Dma dmas[] = {
        {"from video RAM, started before the trampoline's RET", 0x80, kTrampolineRet, false},
        {"from work RAM, started at 0x0A58", 0xC0, 0x0A58, true},
    };
    constexpr u8 kMarker = 0x5C;
    for (const Dma& dma : dmas) {
        for (u8 request : {u8{DV_NO_SCENE_REQUEST}, u8{5}}) {
            const bool requested = request != DV_NO_SCENE_REQUEST;
            SCOPED_TRACE(std::string(dma.name) + (requested ? ", scene 5 requested" : ", no request"));
            test_image::context_ptr t(machine(image(), true)), i(machine(image(), false));
            ASSERT_TRUE(t && i);
            for (gb_context* ctx : {t.get(), i.get()}) {
                ASSERT_TRUE(run_pulsing_to(ctx, kPasswordCall, kit::kStartUpSteps));
                ASSERT_TRUE(run_to(ctx, dma.start_at, 1000));
                ctx->wram[0x1000 + (guest::previous_scene - 0xD000)] = kMarker;
                ctx->wram[0x1000 + (kIntroPrevious - 0xD000)] = kMarker;
                kit::bus_write(ctx, 0xFF46, dma.page);
            }
            ASSERT_EQ(difference(t.get(), i.get()), "");
            Lockstep run(t.get(), i.get(), request);
            std::string d = run.until_pc(0x0A58, 10);
            ASSERT_TRUE(d.empty()) << d;
            if (dma.start_at != 0x0A58) {
                EXPECT_TRUE(t->oam_dma_active) << "running before 0x0A58 begins";
            }
            const kit::CountMark from = kit::mark(t.get());
            const u64 before = t->total_cycles;
            d = run.step();
            ASSERT_TRUE(d.empty()) << d;
            // 12 CPU cycles; the boot has switched to double speed, at which
            // the cycle counters advance by half.
            EXPECT_EQ(t->double_speed, 1);
            EXPECT_EQ(t->total_cycles - before, 6u);
            EXPECT_TRUE(t->oam_dma_active);
            EXPECT_TRUE(i->oam_dma_active);
            for (const gb_context* ctx : {t.get(), i.get()}) {
                EXPECT_EQ(ctx->a, requested ? 5 : 0) << "the value read, or the request";
                EXPECT_EQ(kit::ram(ctx, guest::scene_number), requested ? 5 : 0);
            }
            EXPECT_EQ(run.translated_request.pending(), requested) << "pending until 0x0A5E";
            d = run.until_pc(0x0A61, 10);  // 0x0A5A, 0x0A5B, 0x0A5E
            ASSERT_TRUE(d.empty()) << d;
            EXPECT_TRUE(t->oam_dma_active) << "still running at 0x0A5E";
            const kit::Counted counted = kit::since(from, t.get());
            EXPECT_EQ(counted.native_in("boot"), 4u) << "the sites and the store between them ran natively";
            EXPECT_EQ(counted.interpreted, 0u);
            EXPECT_FALSE(run.translated_request.pending());
            EXPECT_EQ(run.consumed_at, requested ? 0x0A5E : 0);
            if (dma.collides) {
                for (const gb_context* ctx : {t.get(), i.get()}) {
                    EXPECT_EQ(kit::ram(ctx, guest::previous_scene), kMarker) << "the store collided with the DMA";
                    EXPECT_EQ(kit::ram(ctx, kIntroPrevious), kMarker) << "the store collided with the DMA";
                }
                continue;
            }
            d = run.until_pc(kSceneLoop, 2000);
            ASSERT_TRUE(d.empty()) << d;
            for (const gb_context* ctx : {t.get(), i.get()}) {
                SCOPED_TRACE(ctx == t.get() ? "translated" : "interpreted");
                EXPECT_EQ(kit::ram(ctx, guest::scene_number), requested ? 5 : 0);
                EXPECT_EQ(kit::ram(ctx, guest::previous_scene), requested ? 4 : 0xFF);
                EXPECT_EQ(kit::ram(ctx, kIntroPrevious), requested ? 5 : 0xFF);
                EXPECT_EQ(kit::ram(ctx, guest::lives_count), kLivesTable[1]);
                EXPECT_EQ(kit::ram(ctx, kBootFirstPass), 1);
            }
        }
    }
}

}  // namespace
