// The player sprite's per-frame routines of bank 3 on the home-bank image:
// the screen position (03:583A, far call 0x1A1C), the tile upload's next
// quarter (03:584F, far call 0x1A0B), the quarter-plus-one helper
// (03:585B, called directly) and the scene-0x15 shift of the screen y
// (03:5862, far call 0x19FA).
// Tables of cases against the interpreter, checked for the bytes the
// routines are there to write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kScene15Stub = 0x19FA, kScreenPosStub = 0x1A1C, kQuarterStub = 0x1A0B;
constexpr u16 kQuarterPlusOne = 0x585B;
const u16 kScreenY = kit::guest_addr("player_screen_y");
const u16 kScreenX = kit::guest_addr("player_screen_x");
const u16 kYOffset = kit::guest_addr("scene15_y_offset");
const u16 kPanelFlag = kit::guest_addr("status_panel_flag");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kCameraX = kit::guest_addr("camera_x");
const u16 kCameraY = kit::guest_addr("camera_y");
const u16 kFrameState = kit::guest_addr("actor_frame_state");

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = base_builder().build();
    return img;
}

class Bank03PlayerSpriteFrame : public kit::TranslatedTest {
protected:
    Bank03PlayerSpriteFrame()
        : TranslatedTest(image(), {"adjust_screen_y_scene15", "compute_player_screen_pos",
                                   "advance_actor_tile_quarter", "quarter_plus_one"}) {}
};

// The screen y moves up by scene15_y_offset only in scene 0x15 while the
// status-panel flag is set (modulo 256).
TEST_F(Bank03PlayerSpriteFrame, Scene15ShiftNeedsTheSceneAndTheFlag) {
    struct Row {
        const char* name;
        u8 scene, flag, offset, y, y_after;
    };
    const Row rows[] = {
        {"scene 0x15, flag set", 0x15, 1, 6, 0x50, 0x4A},
        {"scene 0x15, flag 0", 0x15, 0, 6, 0x50, 0x50},
        {"scene 0x14, flag set", 0x14, 1, 6, 0x50, 0x50},
        {"scene 0x16, flag set", 0x16, 0x80, 6, 0x50, 0x50},
        {"below 0", 0x15, 0x80, 0x60, 0x50, 0xF0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kScene15Stub;
        k.spans = {"adjust_screen_y_scene15"};
        k.setup = [r](gb_context* c) {
            kit::bus_write(c, guest::scene_number, r.scene);
            kit::bus_write(c, kPanelFlag, r.flag);
            kit::bus_write(c, kYOffset, r.offset);
            kit::bus_write(c, kScreenY, r.y);
            kit::bus_write(c, kScreenX, 0x33);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kScreenY), r.y_after);
            EXPECT_EQ(kit::ram(t, kScreenX), 0x33);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// The screen position: the low bytes of player_x and player_y less the
// camera's, modulo 256; the high bytes play no part.
TEST_F(Bank03PlayerSpriteFrame, ScreenPositionFromTheLowBytes) {
    struct Row {
        const char* name;
        u16 player_x, player_y, camera_x, camera_y;
        u8 screen_x, screen_y;
    };
    const Row rows[] = {
        {"on the screen", 0x0150, 0x0180, 0x0100, 0x0110, 0x50, 0x70},
        {"x across a camera page", 0x0210, 0x0090, 0x01F0, 0x0020, 0x20, 0x70},
        {"high bytes far apart", 0x0530, 0x0745, 0x0020, 0x0140, 0x10, 0x05},
        {"left of the camera", 0x0100, 0x0100, 0x0108, 0x0101, 0xF8, 0xFF},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kScreenPosStub;
        k.spans = {"compute_player_screen_pos"};
        k.setup = [r](gb_context* c) {
            kit::bus_write16(c, kPlayerX, r.player_x);
            kit::bus_write16(c, kPlayerY, r.player_y);
            kit::bus_write16(c, kCameraX, r.camera_x);
            kit::bus_write16(c, kCameraY, r.camera_y);
            kit::bus_write(c, kScreenX, 0x99);
            kit::bus_write(c, kScreenY, 0x99);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kScreenX), r.screen_x);
            EXPECT_EQ(kit::ram(t, kScreenY), r.screen_y);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// The tile upload's next quarter: the staged bit 7 cleared, the quarter + 1
// modulo 4 (bits 2-6 dropped the same way).
TEST_F(Bank03PlayerSpriteFrame, TileQuarterMovesOnModuloFour) {
    const u8 rows[][2] = {{0x83, 0x00}, {0x01, 0x02}, {0x7F, 0x00}, {0x02, 0x03}, {0x80, 0x01}, {0x00, 0x01}, {0x4D, 0x02}};
    std::vector<kit::Case> cases;
    for (const auto& r : rows) {
        const u8 before = r[0], after = r[1];
        kit::Case k;
        k.name = "state " + std::to_string(before);
        k.entry = kQuarterStub;
        k.spans = {"advance_actor_tile_quarter"};
        k.setup = [before](gb_context* c) { kit::bus_write(c, kFrameState, before); };
        k.check = [after](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kFrameState), after);
            EXPECT_EQ(t->a, after) << "the stub hands back the routine's A";
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// The quarter-plus-one helper: L = (A >> 2, bit 7 kept) + 1; A and the
// other registers stay.
TEST_F(Bank03PlayerSpriteFrame, QuarterPlusOneShiftsArithmetically) {
    const u8 rows[][2] = {{0xF8, 0xFF}, {0x10, 0x05}, {0x7F, 0x20}, {0x80, 0xE1}, {0x00, 0x01}, {0xFF, 0x00}};
    std::vector<kit::Case> cases;
    for (const auto& r : rows) {
        const u8 a = r[0], l = r[1];
        kit::Case k;
        k.name = "A " + std::to_string(a);
        k.entry = kQuarterPlusOne;
        k.spans = {"quarter_plus_one"};
        k.setup = [a](gb_context* c) {
            c->a = a;
            c->bc = 0x1234;
            c->de = 0x5678;
            c->h = 0x9A;
        };
        k.check = [a, l](gb_context* t) {
            EXPECT_EQ(t->l, l);
            EXPECT_EQ(t->a, a);
            EXPECT_EQ(t->h, 0x9A);
            EXPECT_EQ(t->bc, 0x1234);
            EXPECT_EQ(t->de, 0x5678);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

// The screen position and the quarter in lockstep with the interpreter.
TEST_F(Bank03PlayerSpriteFrame, InLockstep) {
    kit::RoutineCall pos;
    pos.entry = kScreenPosStub;
    pos.spans = {"compute_player_screen_pos"};
    pos.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 2);
        kit::bus_write16(c, kPlayerX, 0x0210);
        kit::bus_write16(c, kPlayerY, 0x0090);
        kit::bus_write16(c, kCameraX, 0x01F0);
        kit::bus_write16(c, kCameraY, 0x0020);
    };
    kit::run_routine_lockstep(image(), pos, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kScreenX), 0x20);
        EXPECT_EQ(kit::ram(t, kScreenY), 0x70);
    });
    kit::RoutineCall quarter;
    quarter.entry = kQuarterStub;
    quarter.spans = {"advance_actor_tile_quarter"};
    quarter.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 2);
        kit::bus_write(c, kFrameState, 0x83);
    };
    kit::run_routine_lockstep(image(), quarter, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kFrameState), 0x00); });
}

}  // namespace
