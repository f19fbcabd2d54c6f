// The door check of the player logic (01:6CC7), translated and compared with
// the interpreter with bank 1 mapped: the guards before Up, the door cell of
// scene 0x0E, the stored door bytes and the input script of the walk in,
// with the default place for a door whose second word is zero.
//
// The image is the home-bank one without its scene stand-ins, plus fixtures/door_entry_stand_ins.sm83:
// the row search 01:6B14 runs its listed scene selection, and the stand-in
// row loops behind it give the test's result and door bytes; the cell probe
// 04:42EC gives the test's cell. The home bank's set_sequence_pointer
// (0x2D56) runs as itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/door_rows.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kCrouch = kit::guest_addr("action_state");
const u16 kJumpPhase = kit::guest_addr("player_jump_phase");
const u16 kTrigger = kit::guest_addr("door_trigger");
const u16 kDestination = kit::guest_addr("door_destination");
const u16 kTail = kit::guest_addr("door_data_tail");
const u16 kSpawnFlag = kit::guest_addr("spawn_list_scene_flag");
const u16 kProbeOffset = kit::guest_addr("map_probe_offset");
const u16 kScript = kit::guest_addr("sequence_address");
const u16 kDoorScript = kit::guest_addr("door_script");
const u16 kDefaultScript = kit::guest_addr("door_script_default");
const u16 kSpeed = kit::guest_addr("move_speed");
const u16 kSubpixel = kit::guest_addr("move_subpixel");
const u16 kSpeedMode = kit::guest_addr("speed_mode");
const u16 kPlatform = kit::guest_addr("platform_index");
constexpr u16 kDoorCheck = 0x6CC7;
// What the stand-ins note and read.
constexpr u16 kLookups = 0xCB60, kLookupResult = 0xCB61, kDoorBytes = 0xCB62, kProbeY = 0xCB68, kCell = 0xCB6A;
constexpr u8 kUp = 0x40;

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = [] {
        kit::ImageBuilder b = home_bank::base_builder();
        b.without_listing("map_cell_probes.sm83")  // its stand-in notes the probe's input
            .stand_ins({kit::fixture("door_entry_stand_ins.sm83")});
        return doors::with_loop_jumps(b).build();
    }();
    return built;
}

class Bank01DoorEntry : public kit::TranslatedTest {
protected:
    Bank01DoorEntry() : TranslatedTest(image(), {"door_entry_check"}) {}
};

struct Player {
    u8 carried = 0xFF, crouch = 0, jump_phase = 0, trigger = 0, held = kUp, scene = 0x05;
    u8 result = 0x83, cell = 0x36;
    std::vector<u8> door = {0x34, 0x12, 0x78, 0x56, 0xAA, 0xBB};
    u16 y = 0x0090;
};

void put(gb_context* c, const Player& p) {
    kit::bus_write(c, kCarried, p.carried);
    kit::bus_write(c, kCrouch, p.crouch);
    kit::bus_write(c, kJumpPhase, p.jump_phase);
    kit::bus_write(c, kTrigger, p.trigger);
    kit::bus_write(c, guest::joypad_held, p.held);
    kit::bus_write(c, guest::scene_number, p.scene);
    kit::bus_write(c, kPlatform, 0xFF);
    kit::bus_write16(c, guest::object_y, p.y);
    kit::bus_write(c, kLookups, 0);
    kit::bus_write(c, kLookupResult, p.result);
    for (size_t k = 0; k < p.door.size(); ++k) kit::bus_write(c, static_cast<u16>(kDoorBytes + k), p.door[k]);
    kit::bus_write(c, kCell, p.cell);
    kit::bus_write16(c, kProbeOffset, 0x1111);
    kit::bus_write16(c, kProbeY, 0x2222);
    for (u16 a = 0; a < 4; ++a) kit::bus_write(c, static_cast<u16>(kDestination + a), 0x5A);
    kit::bus_write16(c, kTail, 0x5A5A);
    kit::bus_write(c, kSpawnFlag, 0x01);
    kit::bus_write16(c, kScript, 0);
    kit::bus_write(c, kSpeed, 0x20);
    kit::bus_write(c, kSubpixel, 0x07);
    kit::bus_write(c, kSpeedMode, 0x02);
    kit::bus_write(c, guest::script_step, 0x10);
}

// Nothing happened: no search, nothing stored, the player moves on.
void expect_untouched(const gb_context* t, u8 trigger, u8 lookups) {
    EXPECT_EQ(kit::ram(t, kLookups), lookups) << "row searches";
    EXPECT_EQ(kit::ram(t, kTrigger), trigger);
    EXPECT_EQ(kit::ram(t, kDestination), 0x5A);
    EXPECT_EQ(kit::ram(t, kSpawnFlag), 0x01);
    EXPECT_EQ(kit::ram16(t, kScript), 0);
    EXPECT_EQ(kit::ram(t, kSpeed), 0x20);
    EXPECT_EQ(kit::ram(t, guest::script_step), 0x10);
}

// A door taken: the trigger, the six bytes, the stop and the script.
void expect_door(const gb_context* t, const Player& p, u8 word_low, u8 word_high, u16 script) {
    EXPECT_EQ(kit::ram(t, kLookups), 1);
    EXPECT_EQ(kit::ram(t, kTrigger), p.result);
    EXPECT_EQ(kit::ram(t, kDestination), p.door[0]);
    EXPECT_EQ(kit::ram(t, static_cast<u16>(kDestination + 1)), p.door[1]);
    EXPECT_EQ(kit::ram(t, static_cast<u16>(kDestination + 2)), word_low);
    EXPECT_EQ(kit::ram(t, static_cast<u16>(kDestination + 3)), word_high);
    EXPECT_EQ(kit::ram(t, kTail), p.door[4]);
    EXPECT_EQ(kit::ram(t, static_cast<u16>(kTail + 1)), p.door[5]);
    EXPECT_EQ(kit::ram(t, kSpawnFlag), 0);
    EXPECT_EQ(kit::ram(t, kSpeed), 0);
    EXPECT_EQ(kit::ram(t, kSubpixel), 0);
    EXPECT_EQ(kit::ram(t, kSpeedMode), 0);
    EXPECT_EQ(kit::ram(t, guest::script_step), 0);
    EXPECT_EQ(kit::ram16(t, kScript), script) << "the walk-in script";
}

// A call of the door check with the player's bytes.
kit::Case door_case(const std::string& name, const Player& p, kit::Check check) {
    kit::Case c;
    c.name = name;
    c.entry = kDoorCheck;
    c.spans = {"door_entry_check"};
    c.max_interpreted_share = 0.4;  // the row search's and the probe's stand-ins
    c.setup = [p](gb_context* ctx) { put(ctx, p); };
    c.check = std::move(check);
    return c;
}

template <typename F>
Player with(F change) {
    Player p;
    change(p);
    return p;
}

TEST_F(Bank01DoorEntry, GuardsBeforeTheRowSearch) {
    struct Row {
        const char* name;
        Player player;
        u8 lookups;
    };
    const Row rows[] = {
        {"carrying object 0", with([](Player& p) { p.carried = 0; }), 0},
        {"crouching", with([](Player& p) { p.crouch = 1; }), 0},
        {"in a jump", with([](Player& p) { p.jump_phase = 0x10; }), 0},
        {"a door already", with([](Player& p) { p.trigger = 0x85; }), 0},
        {"no Up", with([](Player& p) { p.held = 0xBF; }), 0},
        {"Up, no row", with([](Player& p) { p.result = 0; }), 1},
        {"scene 0x0E, cell 0x35", with([](Player& p) { p.scene = 0x0E; p.cell = 0x35; }), 0},
        {"scene 0x0E, cell 0x38", with([](Player& p) { p.scene = 0x0E; p.cell = 0x38; }), 0},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows)
        table.push_back(door_case(r.name, r.player, [r](gb_context* t) { expect_untouched(t, r.player.trigger, r.lookups); }));
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

TEST_F(Bank01DoorEntry, DoorTakenStoresItsBytesAndStartsTheWalkIn) {
    struct Row {
        const char* name;
        Player player;
        bool probes;
    };
    const Row rows[] = {
        {"scene 5", Player{}, false},
        {"to scene 0: trigger 0x80", with([](Player& p) { p.result = 0x80; }), false},
        {"only Up held among others", with([](Player& p) { p.held = 0xFF; }), false},
        {"second word 0x0100", with([](Player& p) { p.door[2] = 0x00; p.door[3] = 0x01; }), false},
        {"second word 0x0001", with([](Player& p) { p.door[2] = 0x01; p.door[3] = 0x00; }), false},
        {"scene 0x0E, cell 0x36", with([](Player& p) { p.scene = 0x0E; }), true},
        {"scene 0x0E, cell 0x37", with([](Player& p) { p.scene = 0x0E; p.cell = 0x37; p.y = 0x0008; }), true},
        {"scene 0x0F: no cell test", with([](Player& p) { p.scene = 0x0F; p.cell = 0x00; }), false},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        table.push_back(door_case(r.name, r.player, [r](gb_context* t) {
            expect_door(t, r.player, r.player.door[2], r.player.door[3], kDoorScript);
            if (r.probes) {
                EXPECT_EQ(kit::ram16(t, kProbeOffset), 0xFFEE) << "18 pixels up";
                EXPECT_EQ(kit::ram16(t, kProbeY), static_cast<u16>(r.player.y - 18));
            } else {
                EXPECT_EQ(kit::ram16(t, kProbeOffset), 0x1111) << "no cell test";
                EXPECT_EQ(kit::ram16(t, kProbeY), 0x2222);
            }
        }));
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// A door whose second word is zero gets 0x68 and the byte at 0x0000.
TEST_F(Bank01DoorEntry, DoorWithoutItsOwnPlaceGetsTheDefault) {
    const u8 first_rom_byte = image().bytes.at(0);
    for (u8 scene : {u8{0x05}, u8{0x0E}}) {
        Player p;
        p.scene = scene;
        p.door = {0x10, 0x02, 0x00, 0x00, 0x01, 0x02};
        const kit::Case c = door_case("scene " + std::to_string(scene), p, [p, first_rom_byte](gb_context* t) {
            expect_door(t, p, 0x68, first_rom_byte, kDefaultScript);
        });
        kit::run_cases(image(), {c}, kit::from_rom_bank(1));
        kit::RoutineCall call = kit::call_of(c, kit::from_rom_bank(1));
        kit::run_routine_lockstep(image(), call, c.check);
    }
}

}  // namespace
