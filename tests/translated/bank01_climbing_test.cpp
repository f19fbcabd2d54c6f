// The player's climbing (01:6D5B climb_start_check with set_climb_direction,
// 01:7079 climb_step, 01:6E8A climb_end_check with the floor entries),
// translated and compared with the interpreter with bank 1 mapped and the
// player in the work area: the guards, the start tests of plain and floor
// scenes, turns, the step, the end of a climb with its new y and the floor
// changes, and lockstep over a start and an end.
//
// The image is the home-bank one without scene stand-ins: bank 4's cell
// probes (04:4316, 04:42EC) run as themselves over a small map at 0xC835
// (level_map.h: 0x20 cells a column). The player stands at x 0x58 (column
// 5); y 0x80 is the top of row 8, so the cell one pixel up is row 7's.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/level_map.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

const u16 kDirection = kit::guest_addr("climb_direction");
const u16 kDirectionCopy = kit::guest_addr("climb_direction_copy");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kAction = kit::guest_addr("action_state");
const u16 kPlatform = kit::guest_addr("platform_index");
const u16 kJumpPhase = kit::guest_addr("player_jump_phase");
const u16 kContact = kit::guest_addr("object_contact_flag");
const u16 kHeld = kit::guest_addr("joypad_held");
const u16 kScene = kit::guest_addr("scene_number");
const u16 kStep = kit::guest_addr("script_step");
const u16 kSpeed = kit::guest_addr("move_speed");
const u16 kSubpixel = kit::guest_addr("move_subpixel");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kProbeOffset = kit::guest_addr("map_probe_offset");
const u16 kCellPointer = kit::guest_addr("map_cell_pointer");
const u16 kFloor = kit::guest_addr("floor_number");
const u16 kBounds = kit::guest_addr("floor_cell_bounds");
const u16 kRows = kit::guest_addr("floor_rows");
const u16 kBaseY = kit::guest_addr("floor_base_y");
const u16 kCameraOffset = kit::guest_addr("camera_offset");
const u16 kCameraTarget = kit::guest_addr("camera_offset_target");
constexpr u16 kStart = 0x6D5B, kStepEntry = 0x7079, kEnd = 0x6E8A, kEnterFloor2 = 0x6FB5;
constexpr u8 kDown = 0x80, kUp = 0x40;
constexpr int kColumn = 5;
constexpr u16 kX = 0x0058;

// The climb bounds 0xDFDC-0xDFDF: start down 0x40-0x42, start up 0x44-0x46,
// go on 0x40-0x46 in a plain scene; single values in a floor scene.
constexpr u8 kDownLow = 0x40, kUpLow = 0x44, kDownHigh = 0x42, kUpHigh = 0x46;
// Floor rows: row n holds n0 + 1 .. n0 + 8 (0x11.., 0x21.., 0x31..).
u8 row_byte(int floor, int k) { return static_cast<u8>(floor * 0x10 + 1 + k); }

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = home_bank::base_builder().build();
    return built;
}

class Bank01Climbing : public kit::TranslatedTest {
protected:
    Bank01Climbing()
        : TranslatedTest(image(), {"climb_start_check", "set_climb_direction", "climb_step", "climb_end_check",
                                   "enter_floor_1", "enter_floor_2", "enter_floor_3"}) {}
};

// A player at rest on the ground of scene 0x20 (plain), in the climb's
// way: cells under (row 8) and one pixel above (row 7) the player.
struct Player {
    u8 scene = 0x20, held = 0, direction = 0, floor = 1;
    u8 carried = 0xFF, action = 0, platform = 0xFF, jump_phase = 0, contact = 0, step = 0;
    u8 below = 0x60, above = 0x60;
    u16 y = 0x0080;
};

template <typename F>
Player with(F change) {
    Player p;
    change(p);
    return p;
}

void put(gb_context* c, const Player& p) {
    level_map::put_map(c);
    level_map::set_cell(c, kColumn, static_cast<u8>(p.y >> 4), p.below);
    level_map::set_cell(c, kColumn, static_cast<u8>((p.y - 1) >> 4), p.above);
    if ((p.y >> 4) == ((p.y - 1) >> 4)) level_map::set_cell(c, kColumn, static_cast<u8>(p.y >> 4), p.below);
    const u8 bounds[8] = {0x30, 0x31, 0x32, 0x33, kDownLow, kUpLow, kDownHigh, kUpHigh};
    for (u16 k = 0; k < 8; ++k) kit::bus_write(c, static_cast<u16>(kBounds + k), bounds[k]);
    for (int f = 1; f <= 3; ++f)
        for (int k = 0; k < 8; ++k) kit::bus_write(c, static_cast<u16>(kRows + 8 * (f - 1) + k), row_byte(f, k));
    kit::bus_write(c, kScene, p.scene);
    kit::bus_write(c, kHeld, p.held);
    kit::bus_write(c, kDirection, p.direction);
    kit::bus_write(c, kDirectionCopy, 0xEE);
    kit::bus_write(c, kFloor, p.floor);
    kit::bus_write(c, kCarried, p.carried);
    kit::bus_write(c, kAction, p.action);
    kit::bus_write(c, kPlatform, p.platform);
    kit::bus_write(c, kJumpPhase, p.jump_phase);
    kit::bus_write(c, kContact, p.contact);
    kit::bus_write(c, kStep, p.step);
    kit::bus_write(c, kSpeed, 0x18);
    kit::bus_write(c, kSubpixel, 0x07);
    kit::bus_write16(c, kObjectX, kX);
    kit::bus_write16(c, kObjectY, p.y);
    kit::bus_write16(c, kProbeOffset, 0x1234);
    kit::bus_write16(c, kCellPointer, 0xBEEF);
    kit::bus_write16(c, kBaseY, 0x5555);
    kit::bus_write(c, kCameraOffset, 0x0A);
    kit::bus_write(c, kCameraTarget, 0x20);
}

kit::Case climb_case(const std::string& name, u16 entry, const Player& p, const std::vector<std::string>& spans, kit::Check check) {
    kit::Case c;
    c.name = name;
    c.entry = entry;
    c.spans = spans;
    c.setup = [p](gb_context* ctx) { put(ctx, p); };
    c.check = std::move(check);
    return c;
}

// The stop that comes with every new direction.
void expect_direction_set(const gb_context* t, u8 direction) {
    EXPECT_EQ(kit::ram(t, kDirection), direction);
    EXPECT_EQ(kit::ram(t, kDirectionCopy), direction);
    EXPECT_EQ(kit::ram(t, kStep), 0);
    EXPECT_EQ(kit::ram(t, kSpeed), 0);
    EXPECT_EQ(kit::ram(t, kSubpixel), 0);
}

void expect_no_direction_change(const gb_context* t, const Player& p) {
    EXPECT_EQ(kit::ram(t, kDirection), p.direction);
    EXPECT_EQ(kit::ram(t, kDirectionCopy), 0xEE);
    EXPECT_EQ(kit::ram(t, kSpeed), 0x18);
    EXPECT_EQ(kit::ram16(t, kObjectY), p.y);
}

// What climb_start_check leaves: the direction set (0 = none) and object_y;
// `probes` counts the cells it read: 0, the one under the player (1), or
// also the one above (2, with map_probe_offset 0xFFFF).
struct StartRow {
    const char* name;
    Player player;
    u8 direction;
    int dy, probes;
};

TEST_F(Bank01Climbing, StartTests) {
    const StartRow rows[] = {
        // The guards: nothing at all, not even a look at the map.
        {"carrying", with([](Player& p) { p.carried = 2; p.held = kDown; p.below = kDownLow; }), 0, 0, 0},
        {"crouching", with([](Player& p) { p.action = 1; p.held = kDown; p.below = kDownLow; }), 0, 0, 0},
        {"on an object", with([](Player& p) { p.platform = 3; p.held = kDown; p.below = kDownLow; }), 0, 0, 0},
        {"in the air", with([](Player& p) { p.jump_phase = 0x20; p.held = kDown; p.below = kDownLow; }), 0, 0, 0},
        {"nothing held", with([](Player& p) { p.below = kDownLow; p.above = kUpLow; }), 0, 0, 0},
        // Down in a plain scene: the cell under the player within 0x40-0x42.
        {"plain, Down, cell 0x40", with([](Player& p) { p.held = kDown; p.below = 0x40; }), 1, +2, 1},
        {"plain, Down, cell 0x41", with([](Player& p) { p.held = kDown; p.below = 0x41; }), 1, +2, 1},
        {"plain, Down, cell 0x42", with([](Player& p) { p.held = kDown; p.below = 0x42; }), 1, +2, 1},
        {"plain, Down, cell 0x3F", with([](Player& p) { p.held = kDown; p.below = 0x3F; }), 0, 0, 1},
        {"plain, Down, cell 0x43", with([](Player& p) { p.held = kDown; p.below = 0x43; }), 0, 0, 1},
        {"plain, Down in a jump still starts", with([](Player& p) { p.held = kDown; p.below = 0x41; p.step = 0x10; }), 1, +2, 1},
        {"Down, object contact", with([](Player& p) { p.held = kDown; p.below = 0x41; p.contact = 0x81; }), 0, 0, 0},
        {"Down across the high byte", with([](Player& p) { p.held = kDown; p.below = 0x40; p.y = 0x00FF; }), 1, +2, 1},
        // Down in floor scenes: only the two values.
        {"scene 0, Down, cell 0x40", with([](Player& p) { p.scene = 0x00; p.held = kDown; p.below = 0x40; }), 1, +2, 1},
        {"scene 4, Down, cell 0x42", with([](Player& p) { p.scene = 0x04; p.held = kDown; p.below = 0x42; }), 1, +2, 1},
        {"scene 0x0A, Down, cell 0x41", with([](Player& p) { p.scene = 0x0A; p.held = kDown; p.below = 0x41; }), 0, 0, 1},
        {"scene 5 is plain: cell 0x41", with([](Player& p) { p.scene = 0x05; p.held = kDown; p.below = 0x41; }), 1, +2, 1},
        // Up: the cell one pixel higher, only from the ground.
        {"plain, Up, cell 0x44 above", with([](Player& p) { p.held = kUp; p.above = 0x44; }), 2, -2, 2},
        {"plain, Up, cell 0x45 above", with([](Player& p) { p.held = kUp; p.above = 0x45; }), 2, -2, 2},
        {"plain, Up, cell 0x46 above", with([](Player& p) { p.held = kUp; p.above = 0x46; }), 2, -2, 2},
        {"plain, Up, cell 0x47 above", with([](Player& p) { p.held = kUp; p.above = 0x47; }), 0, 0, 2},
        {"plain, Up, cell 0x43 above", with([](Player& p) { p.held = kUp; p.above = 0x43; }), 0, 0, 2},
        {"plain, Up, 0x44 under, not above", with([](Player& p) { p.held = kUp; p.below = 0x44; }), 0, 0, 2},
        {"Up in a jump", with([](Player& p) { p.held = kUp; p.above = 0x44; p.step = 0x10; }), 0, 0, 0},
        {"Up, object contact", with([](Player& p) { p.held = kUp; p.above = 0x44; p.contact = 1; }), 0, 0, 0},
        {"Up across the high byte", with([](Player& p) { p.held = kUp; p.above = 0x46; p.y = 0x0100; }), 2, -2, 2},
        {"scene 0x13, Up, cell 0x46", with([](Player& p) { p.scene = 0x13; p.held = kUp; p.above = 0x46; }), 2, -2, 2},
        {"scene 0x0E, Up, cell 0x44", with([](Player& p) { p.scene = 0x0E; p.held = kUp; p.above = 0x44; }), 2, -2, 2},
        {"scene 0x11, Up, cell 0x45", with([](Player& p) { p.scene = 0x11; p.held = kUp; p.above = 0x45; }), 0, 0, 2},
        // Both held: Down's test first, Up's in the same call when it fails.
        {"both, both cells", with([](Player& p) { p.held = kDown | kUp; p.below = 0x40; p.above = 0x44; }), 1, +2, 1},
        {"both, only the cell above", with([](Player& p) { p.held = kDown | kUp; p.above = 0x44; }), 2, -2, 2},
    };
    std::vector<kit::Case> table;
    for (const StartRow& r : rows) {
        table.push_back(climb_case(r.name, kStart, r.player, {"climb_start_check"}, [r](gb_context* t) {
            if (r.direction) {
                expect_direction_set(t, r.direction);
                EXPECT_EQ(kit::ram16(t, kObjectY), static_cast<u16>(r.player.y + r.dy));
            } else {
                expect_no_direction_change(t, r.player);
                EXPECT_EQ(kit::ram(t, kStep), r.player.step);
            }
            const u16 under = level_map::cell_address(kX, static_cast<u8>(r.player.y >> 4));
            const u16 above = level_map::cell_address(kX, static_cast<u8>((r.player.y - 1) >> 4));
            EXPECT_EQ(kit::ram16(t, kCellPointer), r.probes == 0 ? 0xBEEF : r.probes == 1 ? under : above);
            EXPECT_EQ(kit::ram16(t, kProbeOffset), r.probes == 2 ? 0xFFFF : 0x1234);
        }));
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// During a climb: plain scenes turn on Down or Up (Down first), floor
// scenes keep the direction; no cell is read and object_y stays.
TEST_F(Bank01Climbing, TurnsDuringAClimb) {
    struct Row {
        const char* name;
        Player player;
        u8 direction;  // 0: unchanged
    };
    const Row rows[] = {
        {"plain, up, Down", with([](Player& p) { p.direction = 2; p.held = kDown; }), 1},
        {"plain, down, Up", with([](Player& p) { p.direction = 1; p.held = kUp; }), 2},
        {"plain, down, Down", with([](Player& p) { p.direction = 1; p.held = kDown; }), 1},
        {"plain, up, both", with([](Player& p) { p.direction = 2; p.held = kDown | kUp; }), 1},
        {"plain, up, nothing", with([](Player& p) { p.direction = 2; }), 0},
        {"plain, guard: carrying", with([](Player& p) { p.direction = 2; p.held = kDown; p.carried = 0; }), 0},
        {"scene 0x12, up, Down", with([](Player& p) { p.scene = 0x12; p.direction = 2; p.held = kDown; }), 0},
        {"scene 0x0F, down, Up", with([](Player& p) { p.scene = 0x0F; p.direction = 1; p.held = kUp; }), 0},
        {"scene 0, down, Up", with([](Player& p) { p.scene = 0x00; p.direction = 1; p.held = kUp; }), 0},
        {"scene 0x14 is plain", with([](Player& p) { p.scene = 0x14; p.direction = 1; p.held = kUp; }), 2},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        table.push_back(climb_case(r.name, kStart, r.player, {"climb_start_check"}, [r](gb_context* t) {
            if (r.direction) {
                expect_direction_set(t, r.direction);
                EXPECT_EQ(kit::ram16(t, kObjectY), r.player.y);
            } else {
                expect_no_direction_change(t, r.player);
            }
            EXPECT_EQ(kit::ram16(t, kCellPointer), 0xBEEF) << "no cell read";
        }));
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

TEST_F(Bank01Climbing, StepMovesOnePixel) {
    struct Row {
        u8 direction;
        u16 y, after;
    };
    const Row rows[] = {{2, 0x0080, 0x007F}, {2, 0x0100, 0x00FF}, {1, 0x0080, 0x0081},
                        {1, 0x00FF, 0x0100}, {0, 0x0080, 0x0080}, {3, 0x0080, 0x0080}};
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        Player p;
        p.direction = r.direction;
        p.y = r.y;
        const std::string name = "direction " + std::to_string(r.direction) + ", y " + std::to_string(r.y);
        table.push_back(climb_case(name, kStepEntry, p, {"climb_step"}, [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kObjectY), r.after);
            EXPECT_EQ(kit::ram(t, kDirection), r.direction);
        }));
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// The floor after an end, with the bytes its entry copies: every floor entry
// writes floor_base_y = object_y and camera_offset_target = camera_offset.
void expect_floor(const gb_context* t, u8 floor, const u8 bounds[8], u16 y) {
    EXPECT_EQ(kit::ram(t, kFloor), floor);
    for (u16 k = 0; k < 8; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(kBounds + k)), bounds[k]) << "bound byte " << k;
    EXPECT_EQ(kit::ram16(t, kBaseY), y);
    EXPECT_EQ(kit::ram(t, kCameraTarget), 0x0A);
}

void expect_floor_unchanged(const gb_context* t, u8 floor) {
    const u8 bounds[8] = {0x30, 0x31, 0x32, 0x33, kDownLow, kUpLow, kDownHigh, kUpHigh};
    EXPECT_EQ(kit::ram(t, kFloor), floor);
    for (u16 k = 0; k < 8; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(kBounds + k)), bounds[k]) << "bound byte " << k;
    EXPECT_EQ(kit::ram16(t, kBaseY), 0x5555);
    EXPECT_EQ(kit::ram(t, kCameraTarget), 0x20);
}

// Whether a climb goes on at the cell under the player, and how it ends in a
// plain scene: up on the next multiple of 16 keeping the speed, down with
// the speed cleared; the floor stays.
TEST_F(Bank01Climbing, EndInPlainScenes) {
    struct Row {
        const char* name;
        Player player;
        bool ends;
        u16 y_after;
    };
    const Row rows[] = {
        {"not climbing", with([](Player& p) { p.below = 0x60; }), false, 0x0080},
        {"direction 3", with([](Player& p) { p.direction = 3; }), false, 0x0080},
        {"up, cell 0x40", with([](Player& p) { p.direction = 2; p.below = 0x40; }), false, 0x0080},
        {"up, cell 0x46", with([](Player& p) { p.direction = 2; p.below = 0x46; }), false, 0x0080},
        {"down, cell 0x43", with([](Player& p) { p.direction = 1; p.below = 0x43; }), false, 0x0080},
        {"up, cell 0x3F", with([](Player& p) { p.direction = 2; p.below = 0x3F; p.y = 0x0047; }), true, 0x0050},
        {"up, cell 0x47 at y 0x40", with([](Player& p) { p.direction = 2; p.below = 0x47; p.y = 0x0040; }), true, 0x0050},
        {"up, y 0xFF", with([](Player& p) { p.direction = 2; p.y = 0x00FF; }), true, 0x0100},
        {"down, cell 0x60", with([](Player& p) { p.direction = 1; p.y = 0x0093; }), true, 0x0093},
        {"down, floor 2 stays", with([](Player& p) { p.direction = 1; p.floor = 2; }), true, 0x0080},
        {"up, floor 1 stays", with([](Player& p) { p.direction = 2; p.floor = 1; }), true, 0x0090},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        table.push_back(climb_case(r.name, kEnd, r.player, {"climb_end_check"}, [r](gb_context* t) {
            const bool looked = r.player.direction == 1 || r.player.direction == 2;
            EXPECT_EQ(kit::ram16(t, kCellPointer),
                      looked ? level_map::cell_address(kX, static_cast<u8>(r.player.y >> 4)) : 0xBEEF);
            EXPECT_EQ(kit::ram(t, kDirection), r.ends ? 0 : r.player.direction);
            EXPECT_EQ(kit::ram16(t, kObjectY), r.y_after);
            const bool stopped = r.ends && r.player.direction == 1;
            EXPECT_EQ(kit::ram(t, kSpeed), stopped ? 0 : 0x18);
            EXPECT_EQ(kit::ram(t, kSubpixel), stopped ? 0 : 0x07);
            expect_floor_unchanged(t, r.player.floor);
        }));
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// In floor scenes: the go-on test takes 0x40 and 0x42 alone, also going up;
// the end moves the player to a floor by floor_number and the scene.
TEST_F(Bank01Climbing, EndInFloorScenes) {
    const u8 row1[8] = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18};
    const u8 row2[8] = {0x21, 0x22, 0x23, 0x24, 0x15, 0x16, 0x17, 0x18};  // climb bounds of floor 1
    const u8 row3[8] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38};
    struct Row {
        const char* name;
        Player player;
        int floor;  // 0: no end; -1: ends, floor unchanged; else the new floor
        u16 y_after;
    };
    const Row rows[] = {
        {"up, cell 0x40 goes on", with([](Player& p) { p.scene = 0x01; p.direction = 2; p.below = 0x40; }), 0, 0x0080},
        {"down, cell 0x42 goes on", with([](Player& p) { p.scene = 0x0E; p.direction = 1; p.below = 0x42; }), 0, 0x0080},
        {"up, cell 0x41 ends", with([](Player& p) { p.scene = 0x01; p.direction = 2; p.floor = 2; p.below = 0x41; }), -1, 0x0090},
        {"up, cell 0x44 ends", with([](Player& p) { p.scene = 0x0F; p.direction = 2; p.floor = 3; p.below = 0x44; }), -1, 0x0090},
        {"down from floor 1: floor 1 again", with([](Player& p) { p.scene = 0x00; p.direction = 1; p.floor = 1; }), 1, 0x0080},
        {"down from floor 2: floor 1", with([](Player& p) { p.scene = 0x11; p.direction = 1; p.floor = 2; }), 1, 0x0080},
        {"down from floor 3: floor 2", with([](Player& p) { p.scene = 0x12; p.direction = 1; p.floor = 3; }), 2, 0x0080},
        {"down from floor 0: floor 2", with([](Player& p) { p.scene = 0x0A; p.direction = 1; p.floor = 0; }), 2, 0x0080},
        {"up from floor 1: floor 2", with([](Player& p) { p.scene = 0x04; p.direction = 2; p.floor = 1; p.y = 0x0047; }), 2, 0x0050},
        {"up from floor 2 in 0x11: floor 3", with([](Player& p) { p.scene = 0x11; p.direction = 2; p.floor = 2; }), 3, 0x0090},
        {"up from floor 3 in 0x13: floor 3 again", with([](Player& p) { p.scene = 0x13; p.direction = 2; p.floor = 3; }), 3, 0x0090},
        {"up from floor 0 in 0x12: floor 3", with([](Player& p) { p.scene = 0x12; p.direction = 2; p.floor = 0; }), 3, 0x0090},
        {"up from floor 2 in 0x0A: stays", with([](Player& p) { p.scene = 0x0A; p.direction = 2; p.floor = 2; }), -1, 0x0090},
        {"up from floor 2 in 0x00: stays", with([](Player& p) { p.scene = 0x00; p.direction = 2; p.floor = 2; }), -1, 0x0090},
        {"up from floor 3 in 0x03: stays", with([](Player& p) { p.scene = 0x03; p.direction = 2; p.floor = 3; }), -1, 0x0090},
        {"up from floor 2 in 0x0E: stays", with([](Player& p) { p.scene = 0x0E; p.direction = 2; p.floor = 2; }), -1, 0x0090},
        {"up from floor 2 in 0x0F: stays", with([](Player& p) { p.scene = 0x0F; p.direction = 2; p.floor = 2; }), -1, 0x0090},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        std::vector<std::string> spans = {"climb_end_check"};
        if (r.floor == 1) spans.push_back("enter_floor_1");
        if (r.floor == 2) spans.push_back("enter_floor_2");
        if (r.floor == 3) spans.push_back("enter_floor_3");
        table.push_back(climb_case(r.name, kEnd, r.player, spans, [r, row1, row2, row3](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kDirection), r.floor == 0 ? r.player.direction : 0);
            EXPECT_EQ(kit::ram16(t, kObjectY), r.y_after);
            const bool stopped = r.floor != 0 && r.player.direction == 1;
            EXPECT_EQ(kit::ram(t, kSpeed), stopped ? 0 : 0x18);
            if (r.floor <= 0) expect_floor_unchanged(t, r.player.floor);
            if (r.floor == 1) expect_floor(t, 1, row1, r.y_after);
            if (r.floor == 2) expect_floor(t, 2, row2, r.y_after);
            if (r.floor == 3) expect_floor(t, 3, row3, r.y_after);
        }));
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// enter_floor_2 in a plain scene takes floor 2's own climb bounds.
TEST_F(Bank01Climbing, SecondFloorOfAPlainScene) {
    const u8 own[8] = {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28};
    const u8 floor_ones[8] = {0x21, 0x22, 0x23, 0x24, 0x15, 0x16, 0x17, 0x18};
    std::vector<kit::Case> table;
    for (u8 scene : {u8{0x05}, u8{0x10}, u8{0x14}, u8{0x0E}, u8{0x13}, u8{0x0A}}) {
        Player p;
        p.scene = scene;
        p.y = 0x0123;
        const bool floor_scene = scene == 0x0E || scene == 0x13 || scene == 0x0A;
        table.push_back(climb_case("scene " + std::to_string(scene), kEnterFloor2, p, {"enter_floor_2"},
                             [floor_scene, own, floor_ones](gb_context* t) {
                                 expect_floor(t, 2, floor_scene ? floor_ones : own, 0x0123);
                             }));
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// Lockstep over a climb's start (both tests and the direction set) and over
// an end with a floor change.
TEST_F(Bank01Climbing, Lockstep) {
    const kit::Case starts = climb_case("Up after a failed Down", kStart,
                                  with([](Player& p) { p.held = kDown | kUp; p.above = 0x45; }), {"climb_start_check"}, {});
    kit::run_routine_lockstep(image(), kit::call_of(starts, kit::from_rom_bank(1)));
    const kit::Case ends = climb_case("up to floor 3", kEnd, with([](Player& p) {
                                    p.scene = 0x12; p.direction = 2; p.floor = 2; }),
                                {"climb_end_check"}, {});
    kit::run_routine_lockstep(image(), kit::call_of(ends, kit::from_rom_bank(1)));
    const kit::Case plain_end = climb_case("plain up end", kEnd, with([](Player& p) { p.direction = 2; p.y = 0x0047; }),
                                     {"climb_end_check"}, {});
    kit::run_routine_lockstep(image(), kit::call_of(plain_end, kit::from_rom_bank(1)));
    const kit::Case step = climb_case("step", kStepEntry, with([](Player& p) { p.direction = 2; }), {"climb_step"}, {});
    kit::run_routine_lockstep(image(), kit::call_of(step, kit::from_rom_bank(1)));
}

}  // namespace
