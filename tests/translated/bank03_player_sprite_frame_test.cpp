// The scene-0x15 shift of the player's screen y (03:5862, far call 0x19FA)
// on the home-bank image.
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
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kScene15Stub = 0x19FA;
const u16 kScreenY = kit::guest_addr("player_screen_y");
const u16 kScreenX = kit::guest_addr("player_screen_x");
const u16 kYOffset = kit::guest_addr("scene15_y_offset");
const u16 kPanelFlag = kit::guest_addr("status_panel_flag");

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = builder().build();
    return img;
}

class Bank03PlayerSpriteFrame : public kit::TranslatedTest {
protected:
    Bank03PlayerSpriteFrame()
        : TranslatedTest(image(), {"adjust_screen_y_scene15"}) {}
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

}  // namespace
