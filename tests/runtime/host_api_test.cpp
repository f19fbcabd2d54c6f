// The host API: refusals that leave the current machine untouched, the tick
// frame, the joypad interrupt, the hook settings and the level start's
// failure path.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host_api.h"
#include "support/test_image.h"

namespace {

// A 1 MiB MBC5 image whose program selects the given P1 lines and then
// spins in place.
std::vector<u8> spinning_image(u8 p1_select = 0x20) {
    auto image = test_image::make(DV_IMAGE_SIZE, 0x19, 0x80, 0x05);
    test_image::put(image, 0x100, {0x3E, p1_select, 0xE0, 0x00, 0x18, 0xFE});  // LD A,n; LDH (0),A; JR -2
    return image;
}

u32 read_u32(const u8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (u32(p[3]) << 24); }

class HostApi : public ::testing::Test {
protected:
    void SetUp() override { dv_close(); }
    void TearDown() override { dv_close(); }
    std::vector<u8> frame = std::vector<u8>(DV_FRAME_CAPACITY);
};

TEST_F(HostApi, LoadRefusesAnythingButOneMebibyteAndKeepsTheCurrentMachine) {
    auto image = spinning_image();
    ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    gb_context* current = dv_current();
    current->wram[0x10] = 0x5A;

    EXPECT_EQ(dv_load(nullptr, DV_IMAGE_SIZE), 0);
    EXPECT_EQ(dv_load(image.data(), DV_IMAGE_SIZE - 1), 0);
    std::vector<u8> bigger(DV_IMAGE_SIZE + 1, 0);
    EXPECT_EQ(dv_load(bigger.data(), bigger.size()), 0);
    EXPECT_EQ(dv_load(image.data(), 0), 0);

    EXPECT_EQ(dv_current(), current);
    EXPECT_EQ(current->wram[0x10], 0x5A);
}

TEST_F(HostApi, TickRefusesBadArgumentsWithoutTouchingTheJoypad) {
    EXPECT_EQ(dv_tick(0xFF, frame.data(), frame.size()), 0u);  // no machine
    auto image = spinning_image();
    ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    EXPECT_EQ(dv_tick(0xFF, frame.data(), DV_FRAME_CAPACITY - 1), 0u);
    EXPECT_EQ(dv_tick(0xFF, nullptr, DV_FRAME_CAPACITY), 0u);
    EXPECT_EQ(g_joypad_dpad, 0xFF);
    EXPECT_EQ(g_joypad_buttons, 0xFF);
}

TEST_F(HostApi, TickWritesHeaderPictureAndTheSamplesOfItsCycles) {
    auto image = spinning_image();
    ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    const u32 cycles_before = dv_current()->cycles;
    size_t written = dv_tick(0, frame.data(), frame.size());
    ASSERT_GT(written, 0u);
    const u32 samples = read_u32(frame.data());
    EXPECT_EQ(written, DV_FRAME_SAMPLES_OFFSET + 4u * samples);
    // 70,224 cycles at 44,100 Hz are 738.35 samples; a tick may overrun by
    // its last instruction.
    EXPECT_GE(samples, 737u);
    EXPECT_LE(samples, 740u);
    EXPECT_GE(dv_current()->cycles - cycles_before, u32{GB_CYCLES_PER_FRAME});
    for (size_t i = 0; i < 160 * 144; i++) {
        ASSERT_EQ(frame[DV_FRAME_HEADER_BYTES + i * 4 + 3], 255) << "alpha of pixel " << i;
    }
}

TEST_F(HostApi, NewPressOfASelectedLineRequestsTheJoypadInterrupt) {
    struct Case {
        u8 select;       // value the guest writes to P1
        u8 buttons;      // pressed on the second tick
        bool interrupt;  // IF bit 4 after it
    };
    const Case cases[] = {
        {0x20, DV_BUTTON_RIGHT, true},  {0x20, DV_BUTTON_DOWN, true}, {0x20, DV_BUTTON_A, false},
        {0x10, DV_BUTTON_RIGHT, false}, {0x10, DV_BUTTON_START, true}, {0x30, DV_BUTTON_A, false},
    };
    for (const Case& c : cases) {
        auto image = spinning_image(c.select);
        ASSERT_EQ(dv_load(image.data(), image.size()), 1);
        ASSERT_GT(dv_tick(0, frame.data(), frame.size()), 0u);  // the guest selects its lines
        dv_current()->io[IO_IF] &= ~INT_JOYPAD;
        ASSERT_GT(dv_tick(c.buttons, frame.data(), frame.size()), 0u);
        EXPECT_EQ((dv_current()->io[IO_IF] & INT_JOYPAD) != 0, c.interrupt)
            << "select " << int(c.select) << " buttons " << int(c.buttons);
        // Holding or releasing never requests it.
        dv_current()->io[IO_IF] &= ~INT_JOYPAD;
        ASSERT_GT(dv_tick(c.buttons, frame.data(), frame.size()), 0u);
        ASSERT_GT(dv_tick(0, frame.data(), frame.size()), 0u);
        EXPECT_EQ(dv_current()->io[IO_IF] & INT_JOYPAD, 0);
    }
}

TEST_F(HostApi, HookSettingsAcceptOnlyTheirRanges) {
    EXPECT_EQ(dorvex_request_start_scene(31), 0);
    EXPECT_EQ(dorvex_request_start_scene(254), 0);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);
    EXPECT_EQ(dorvex_request_start_scene(30), 1);
    EXPECT_EQ(dorvex_start_scene_pending(), 1);
    EXPECT_EQ(dorvex_request_start_scene(255), 1);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);

    EXPECT_EQ(dorvex_set_initial_lives(7), 1);
    EXPECT_EQ(dorvex_set_initial_lives(10), 0);
    EXPECT_EQ(dorvex_initial_lives(), 7);
    EXPECT_EQ(dorvex_set_initial_lives(0), 1);
    EXPECT_EQ(dorvex_initial_lives(), 0);
}

TEST_F(HostApi, SceneHooksWriteTheRequestAndConsumeItOnce) {
    auto image = spinning_image();
    ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    gb_context* ctx = dv_current();
    EXPECT_EQ(dorvex_apply_start_scene(ctx, 9), 9);  // nothing pending
    EXPECT_EQ(dorvex_scene_intro_previous(8), 8);

    ASSERT_EQ(dorvex_request_start_scene(12), 1);
    EXPECT_EQ(dorvex_apply_start_scene(ctx, 9), 12);
    EXPECT_EQ(ctx->hram[DORVEX_SCENE_NUMBER_ADDR - 0xFF80], 12);
    EXPECT_EQ(dorvex_start_scene_pending(), 1);  // still pending until the intro store
    EXPECT_EQ(dorvex_scene_intro_previous(11), 12);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);
    EXPECT_EQ(dorvex_scene_intro_previous(11), 11);
}

TEST_F(HostApi, ApplyLivesWritesWorkRamBankOneWhateverIsMapped) {
    auto image = spinning_image();
    ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    gb_context* ctx = dv_current();
    ctx->wram_bank = 3;
    dv_apply_lives(0);
    dv_apply_lives(10);
    EXPECT_EQ(ctx->wram[0x1F87], 0);
    dv_apply_lives(5);
    EXPECT_EQ(ctx->wram[0x1F87], 5);
    EXPECT_EQ(ctx->wram[0x3F87], 0);
}

TEST_F(HostApi, CloseWithoutAMachineResetsTheInputs) {
    g_joypad_dpad = 0x00;
    g_joypad_buttons = 0x00;
    dv_close();
    EXPECT_EQ(g_joypad_dpad, 0xFF);
    EXPECT_EQ(g_joypad_buttons, 0xFF);
    EXPECT_EQ(dv_current(), nullptr);
}

TEST_F(HostApi, LevelStartRefusesBadScenesAndMissingMachine) {
    EXPECT_EQ(dv_start_level(0), 0);  // nothing loaded
    auto image = spinning_image();
    ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    gb_context* current = dv_current();
    EXPECT_EQ(dv_start_level(31), 0);
    EXPECT_EQ(dv_current(), current);
}

// An image whose program never reaches the hook sites: the level start gives
// up after its tick limit and the previous game goes on exactly as it was.
TEST_F(HostApi, LevelStartThatNeverConsumesTheRequestKeepsTheOldMachine) {
    auto image = spinning_image();
    ASSERT_EQ(dv_load(image.data(), image.size()), 1);
    ASSERT_GT(dv_tick(0, frame.data(), frame.size()), 0u);
    gb_context* current = dv_current();
    current->wram[0x100] = 0xA5;
    const u32 cycles = current->cycles;

    EXPECT_EQ(dv_start_level(3), 0);
    EXPECT_EQ(dv_current(), current);
    EXPECT_EQ(current->wram[0x100], 0xA5);
    EXPECT_EQ(current->cycles, cycles);
    EXPECT_EQ(dorvex_start_scene_pending(), 0);
    EXPECT_EQ(g_joypad_dpad, 0xFF);
}

}  // namespace
