// The player's ground and walking in bank 1: surface_type_update (01:65D4)
// and surface_speed_class (01:65A4), walk_speed_step (01:70A5) with
// apply_walk_speed (01:71A7), its reversed entry (01:71A3), step_left and
// step_right, translated and compared with the interpreter with bank 1
// mapped, as the player logic calls them: the classes of every surface, the
// table entry of each cell, the latch, the acceleration and its caps, the
// braking, the fraction carried, the facing and the camera offset.
//
// The image is the home-bank one plus fixtures/level_movement_stand_ins.sm83
// and fixtures/cell_lookup_stand_in.sm83 (the cell lookup 04:4316 over a
// one-row map at 0xC835: the cell of object_x >> 4), with surface_type_table
// and top_speed_table filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/level_movement_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

const u16 kSurface = kit::guest_addr("surface_type");
const u16 kDirection = kit::guest_addr("move_direction");
const u16 kSpeed = kit::guest_addr("move_speed");
const u16 kSubpixel = kit::guest_addr("move_subpixel");
const u16 kSpeedMode = kit::guest_addr("speed_mode");
const u16 kTopSpeed = kit::guest_addr("top_speed");
const u16 kDeceleration = kit::guest_addr("move_deceleration");
const u16 kAcceleration = kit::guest_addr("move_acceleration");
const u16 kPanel = kit::guest_addr("status_panel_flag");
const u16 kCaps = kit::guest_addr("slow_run_threshold");
const u16 kHoldCounter = kit::guest_addr("player_hold_counters");
const u16 kTopZero = kit::guest_addr("action_state");
const u16 kLatchLock = kit::guest_addr("direction_latch_lock");
const u16 kSlopeBits = kit::guest_addr("player_move_direction");
const u16 kOffsetRight = kit::guest_addr("camera_offset_right");
const u16 kOffsetLeft = kit::guest_addr("camera_offset_left");
const u16 kOffsetTarget = kit::guest_addr("camera_offset_target");
const u16 kOffsetLock = kit::guest_addr("camera_offset_lock");
const u16 kFacingLeft = kit::guest_addr("player_facing_left");
constexpr u16 kSpeedClass = 0x65A4, kSurfaceUpdate = 0x65D4, kWalk = 0x70A5, kHalve = 0x7198;
constexpr u16 kApplyReversed = 0x71A3, kApply = 0x71A7;
constexpr u16 kUnreachedBlock = 0x70C2;  // walk_speed_step's block that nothing jumps to

constexpr u8 kRight = 0x10, kLeft = 0x20, kB = 0x02;
// surface_type_table: entry n for the cells 4n to 4n + 3.
const std::vector<u8> kSurfaceTable = {0x00, 0x03, 0x04, 0x05, 0x06, 0x07, 0x01, 0x02, 0x10, 0x0E};
// top_speed_table: speed_mode 0, 1, 2, then the byte no mode selects.
const std::vector<u8> kTopSpeeds = {0x18, 0x30, 0x0C, 0x77};
constexpr u8 kOffsetRightValue = 0x28, kOffsetLeftValue = 0x58;
// The byte after the table (the first of the door tables): never a surface.
constexpr u16 kPastSurfaceTable = 0x6605;

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = home_bank::builder()
                                             .without_listing("map_cell_probes.sm83")  // the stand-in cell lookup stands for bank 4's
                                             .stand_ins({kit::fixture("level_movement_stand_ins.sm83"), kit::fixture("cell_lookup_stand_in.sm83")})
                                             .patch("surface_type_table", kSurfaceTable)
                                             .patch("top_speed_table", kTopSpeeds)
                                             .patch_at(1, kPastSurfaceTable, {0x33}, "the byte after surface_type_table")
                                             .build();
    return built;
}

class Bank01Walking : public kit::TranslatedTest {
protected:
    Bank01Walking()
        : TranslatedTest(image(), {"surface_speed_class", "surface_type_update", "walk_speed_step", "halve_deceleration",
                                   "apply_walk_speed", "step_left", "step_right"}) {}
};

// ---- the surface type and its class ----

struct CellRow {
    const char* name;
    u8 step, platform, cell, type;
    bool probes;
};

TEST_F(Bank01Walking, SurfaceTypeFromTheCellUnderThePlayer) {
    const CellRow rows[] = {
        {"cell 0: entry 0", 0, 0xFF, 0x00, kSurfaceTable[0], true},
        {"cell 3: entry 0", 0, 0xFF, 0x03, kSurfaceTable[0], true},
        {"cell 4: entry 1", 0, 0xFF, 0x04, kSurfaceTable[1], true},
        {"cell 0x0B: entry 2", 0, 0xFF, 0x0B, kSurfaceTable[2], true},
        {"cell 0x14: entry 5", 0, 0xFF, 0x14, kSurfaceTable[5], true},
        {"cell 0x24: entry 9", 0, 0xFF, 0x24, kSurfaceTable[9], true},
        {"cell 0x27: entry 9", 0, 0xFF, 0x27, kSurfaceTable[9], true},
        {"cell 0x28: none", 0, 0xFF, 0x28, 0, true},
        {"cell 0xFF: none", 0, 0xFF, 0xFF, 0, true},
        {"in the air", 0x10, 0xFF, 0x04, 0, false},
        {"on object 0", 0, 0x00, 0x04, 0, false},
        {"on object 3 in the air", 0x20, 0x03, 0x04, 0, false},
    };
    std::vector<kit::Case> table;
    for (const CellRow& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kSurfaceUpdate;
        c.spans = {"surface_type_update"};
        c.max_interpreted_share = 0.5;  // the cell lookup's stand-in
        c.setup = [r](gb_context* ctx) {
            kit::bus_write(ctx, guest::script_step, r.step);
            kit::bus_write(ctx, kit::guest_addr("platform_index"), r.platform);
            kit::bus_write16(ctx, guest::object_x, 0x0234);  // cell 0x23 of the row
            kit::bus_write(ctx, static_cast<u16>(level_movement::kCellMap + 0x23), r.cell);
            kit::bus_write16(ctx, level_movement::kCellAddress, 0xBEEF);
            kit::bus_write(ctx, kSurface, 0x5A);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSurface), r.type);
            EXPECT_EQ(t->a, r.type) << "A holds the stored value";
            EXPECT_EQ(kit::ram16(t, level_movement::kCellAddress), r.probes ? level_movement::kCellMap + 0x23 : 0xBEEF)
                << (r.probes ? "the cell was looked up" : "no far call");
        };
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

TEST_F(Bank01Walking, SpeedClassOfEverySurfaceAndDirection) {
    struct Row {
        u8 type, direction, speed_class;
    };
    const Row rows[] = {
        {0, 0x30, 0}, {3, kRight, 1}, {3, 0x30, 1}, {3, kLeft, 2}, {3, 0x00, 2}, {4, kLeft, 1},   {4, 0x30, 1},
        {4, kRight, 2}, {4, 0x00, 2}, {5, 0x00, 3}, {6, 0x30, 3}, {1, 0x30, 0}, {2, 0x30, 0}, {7, kRight, 0},
        {0xFF, kLeft, 0},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = "type " + std::to_string(r.type) + ", direction " + std::to_string(r.direction);
        c.entry = kSpeedClass;
        c.spans = {"surface_speed_class"};
        c.setup = [r](gb_context* ctx) {
            kit::bus_write(ctx, kSurface, r.type);
            kit::bus_write(ctx, kDirection, r.direction);
            ctx->a = 0xA5;
        };
        c.check = [r](gb_context* t) { EXPECT_EQ(t->a, r.speed_class); };
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// ---- walking ----

// The walking bytes before a step, with defaults for a standing player on
// plain ground, the caller's deceleration 2 and acceleration 4.
struct Walker {
    u8 held = 0, speed = 0, subpixel = 0, direction = 0, mode = 0, surface = 0;
    u8 panel = 0, caps = 0, top_zero = 0, latch_lock = 0, offset_lock = 0;
    u8 facing_left = 0x77, deceleration = 2, acceleration = 4;
    u16 x = 0x0180;
};

// What a step leaves.
struct Walked {
    u8 speed, subpixel, direction, top;
    u16 x;
    // The facing byte and camera_offset_target after it (0x77 / 0x99 unchanged).
    u8 facing_left, offset_target;
};
constexpr u8 kUnchanged = 0x77, kTargetUnchanged = 0x99;

void put(gb_context* c, const Walker& w) {
    kit::bus_write(c, guest::joypad_held, w.held);
    kit::bus_write(c, kSpeed, w.speed);
    kit::bus_write(c, kSubpixel, w.subpixel);
    kit::bus_write(c, kDirection, w.direction);
    kit::bus_write(c, kSpeedMode, w.mode);
    kit::bus_write(c, kSurface, w.surface);
    kit::bus_write(c, kPanel, w.panel);
    kit::bus_write(c, kCaps, w.caps);
    kit::bus_write(c, kTopZero, w.top_zero);
    kit::bus_write(c, kLatchLock, w.latch_lock);
    kit::bus_write(c, kOffsetLock, w.offset_lock);
    kit::bus_write(c, kFacingLeft, w.facing_left);
    kit::bus_write(c, kDeceleration, w.deceleration);
    kit::bus_write(c, kAcceleration, w.acceleration);
    kit::bus_write16(c, guest::object_x, w.x);
    kit::bus_write(c, kOffsetRight, kOffsetRightValue);
    kit::bus_write(c, kOffsetLeft, kOffsetLeftValue);
    kit::bus_write(c, kOffsetTarget, kTargetUnchanged);
    kit::bus_write(c, kHoldCounter, 0x44);
    kit::bus_write(c, kTopSpeed, 0x66);
    kit::bus_write(c, guest::script_step, 0);
    kit::bus_write(c, guest::scene_number, 0x05);
}

void expect_walked(const gb_context* t, const Walked& e) {
    EXPECT_EQ(kit::ram(t, kSpeed), e.speed) << "move_speed";
    EXPECT_EQ(kit::ram(t, kSubpixel), e.subpixel) << "move_subpixel";
    EXPECT_EQ(kit::ram(t, kDirection), e.direction) << "move_direction";
    EXPECT_EQ(kit::ram(t, kTopSpeed), e.top) << "top_speed";
    EXPECT_EQ(kit::ram16(t, guest::object_x), e.x) << "object_x";
    EXPECT_EQ(kit::ram(t, kFacingLeft), e.facing_left) << "player_facing_left";
    EXPECT_EQ(kit::ram(t, kOffsetTarget), e.offset_target) << "camera_offset_target";
}

struct WalkRow {
    const char* name;
    Walker before;
    Walked after;
};

Walker walker(u8 held, u8 speed, u8 direction, u8 subpixel = 0) {
    Walker w;
    w.held = held;
    w.speed = speed;
    w.direction = direction;
    w.subpixel = subpixel;
    return w;
}
template <typename F>
Walker with(Walker w, F change) {
    change(w);
    return w;
}

void run_walk_rows(u16 entry, const std::vector<WalkRow>& rows,
                   const std::vector<std::string>& spans = {"walk_speed_step", "apply_walk_speed"}) {
    std::vector<kit::Case> table;
    for (const WalkRow& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = entry;
        c.spans = spans;
        c.setup = [r](gb_context* ctx) { put(ctx, r.before); };
        c.check = [r](gb_context* t) { expect_walked(t, r.after); };
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

constexpr u8 kR = 0, kL = 1;  // facing bytes after a step right / left

TEST_F(Bank01Walking, AccelerationLatchAndTopSpeed) {
    run_walk_rows(kWalk, {
        // From a standstill the held direction is latched and the speed
        // grows in the same frame; a step of 0 pixels still turns the facing.
        {"standstill, Right", walker(kRight, 0, 0), {4, 4, kRight, 0x18, 0x0180, kR, kOffsetRightValue}},
        {"standstill, Left", walker(kLeft, 0, 0x10), {4, 4, kLeft, 0x18, 0x0180, kL, kOffsetLeftValue}},
        // The fraction carries: 0x0E + 0x18 = 0x26, two pixels right.
        {"at the top speed, 16-bit x", with(walker(kRight, 0x16, kRight, 0x0E), [](Walker& w) { w.x = 0x00FF; }),
         {0x18, 0x06, kRight, 0x18, 0x0101, kR, kOffsetRightValue}},
        {"left over the high byte", with(walker(kLeft, 0x0C, kLeft, 0x0F), [](Walker& w) { w.x = 0x0100; }),
         {0x10, 0x0F, kLeft, 0x18, 0x00FF, kL, kOffsetLeftValue}},
        // Left and Right from a standstill: one pixel left, then one right.
        {"Left and Right", walker(0x30, 0, 0, 0x0E), {4, 2, 0x30, 0x18, 0x0180, kR, kOffsetRightValue}},
        // Nothing held, nothing latched: the speed grows to the top, nothing moves.
        {"nothing latched", walker(0, 0x16, 0, 0x0F), {0x18, 0x07, 0, 0x18, 0x0180, kUnchanged, kTargetUnchanged}},
        // A new direction only from a standstill; moving, it brakes first.
        {"no latch while moving", walker(kRight, 0x05, 0, 0), {0x03, 0x03, 0, 0x18, 0x0180, kUnchanged, kTargetUnchanged}},
        {"latch locked", with(walker(kRight, 0, 0), [](Walker& w) { w.latch_lock = 1; }),
         {0, 0, 0, 0x18, 0x0180, kUnchanged, kTargetUnchanged}},
        {"speed_mode 1", with(walker(kRight, 0x2E, kRight), [](Walker& w) { w.mode = 1; }),
         {0x30, 0x00, kRight, 0x30, 0x0183, kR, kOffsetRightValue}},
        {"speed_mode 2", with(walker(kRight, 0x2E, kRight), [](Walker& w) { w.mode = 2; }),
         {0x0C, 0x0C, kRight, 0x0C, 0x0180, kR, kOffsetRightValue}},
        // Classes of the ground: 1 = 8, 2 = 0x20, 3 = 0x14, whatever the mode.
        {"class 1 ground", with(walker(kRight, 0x20, kRight), [](Walker& w) { w.surface = 3; w.mode = 1; }),
         {0x08, 0x08, kRight, 0x08, 0x0180, kR, kOffsetRightValue}},
        {"class 2 ground", with(walker(kRight, 0x20, kRight), [](Walker& w) { w.surface = 4; w.mode = 1; }),
         {0x20, 0x00, kRight, 0x20, 0x0182, kR, kOffsetRightValue}},
        {"class 3 ground", with(walker(kLeft, 0x20, kLeft), [](Walker& w) { w.surface = 6; w.mode = 1; }),
         {0x14, 0x04, kLeft, 0x14, 0x017F, kL, kOffsetLeftValue}},
        // action_state: top speed 0, so accelerating stops at once.
        {"top speed 0, accelerating", with(walker(kRight, 0x10, kRight), [](Walker& w) { w.top_zero = 1; }),
         {0, 0, kRight, 0, 0x0180, kR, kOffsetRightValue}},
        // The caps of slow_run_threshold: 6, or 0x12 with B held, then the top.
        {"cap 6", with(walker(kRight, 0x04, kRight), [](Walker& w) { w.caps = 1; w.mode = 1; }),
         {0x06, 0x06, kRight, 0x30, 0x0180, kR, kOffsetRightValue}},
        {"cap 6 from above", with(walker(kRight, 0x10, kRight), [](Walker& w) { w.caps = 1; w.mode = 1; }),
         {0x06, 0x06, kRight, 0x30, 0x0180, kR, kOffsetRightValue}},
        {"under cap 6", with(walker(kRight, 0x01, kRight), [](Walker& w) { w.caps = 1; w.mode = 1; }),
         {0x05, 0x05, kRight, 0x30, 0x0180, kR, kOffsetRightValue}},
        {"cap 0x12 with B", with(walker(kRight | kB, 0x10, kRight), [](Walker& w) { w.caps = 1; w.mode = 1; }),
         {0x12, 0x02, kRight, 0x30, 0x0181, kR, kOffsetRightValue}},
        {"under cap 0x12", with(walker(kRight | kB, 0x0C, kRight), [](Walker& w) { w.caps = 1; w.mode = 1; }),
         {0x10, 0x00, kRight, 0x30, 0x0181, kR, kOffsetRightValue}},
        {"cap 0x12, then the top", with(walker(kRight | kB, 0x10, kRight), [](Walker& w) { w.caps = 1; w.mode = 2; }),
         {0x0C, 0x0C, kRight, 0x0C, 0x0180, kR, kOffsetRightValue}},
        {"cap 6, then the top 0", with(walker(kRight, 0x02, kRight), [](Walker& w) { w.caps = 1; w.top_zero = 1; }),
         {0, 0, kRight, 0, 0x0180, kR, kOffsetRightValue}},
    });
}

// Latching a direction clears the hold counter of the player's frame logic.
TEST_F(Bank01Walking, LatchClearsTheHoldCounter) {
    struct Row {
        const char* name;
        Walker before;
        u8 counter;
    };
    const Row rows[] = {
        {"latched from a standstill", walker(kLeft, 0, 0), 0x00},
        {"moving: no latch", walker(kLeft, 0x08, kLeft), 0x44},
        {"nothing held", walker(0, 0, 0), 0x44},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kWalk;
        c.spans = {"walk_speed_step"};
        c.setup = [r](gb_context* ctx) { put(ctx, r.before); };
        c.check = [r](gb_context* t) { EXPECT_EQ(kit::ram(t, kHoldCounter), r.counter); };
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

TEST_F(Bank01Walking, BrakingReleasedAndReversed) {
    run_walk_rows(kWalk, {
        {"released", walker(0, 0x10, kRight), {0x0E, 0x0E, kRight, 0x18, 0x0180, kR, kOffsetRightValue}},
        {"reversed: twice", walker(kLeft, 0x10, kRight), {0x0C, 0x0C, kRight, 0x18, 0x0180, kR, kOffsetRightValue}},
        {"second direction added", walker(0x30, 0x10, kRight, 0x08), {0x0E, 0x06, kRight, 0x18, 0x0181, kR, kOffsetRightValue}},
        {"reversed to exactly 0", walker(kLeft, 0x04, kRight), {0, 0, kRight, 0x18, 0x0180, kR, kOffsetRightValue}},
        {"reversed past 0", walker(kLeft, 0x03, kRight, 0x05), {0, 0x05, kRight, 0x18, 0x0180, kR, kOffsetRightValue}},
        {"released to 1", walker(0, 0x03, kLeft), {0x01, 0x01, kLeft, 0x18, 0x0180, kL, kOffsetLeftValue}},
        // The brake does not apply the top speed: above it, the speed only falls.
        {"above the top, released", with(walker(0, 0x30, kRight), [](Walker& w) { w.surface = 3; }),
         {0x2E, 0x0E, kRight, 0x08, 0x0182, kR, kOffsetRightValue}},
        {"top speed 0, braking", with(walker(0, 0x10, kLeft), [](Walker& w) { w.top_zero = 1; }),
         {0x0E, 0x0E, kLeft, 0, 0x0180, kL, kOffsetLeftValue}},
        // The status panel: acceleration 4, deceleration 6, speed_mode 1, and no facing left.
        {"panel, reversed", with(walker(kLeft, 0x10, kRight), [](Walker& w) { w.panel = 1; w.deceleration = 1; }),
         {0x04, 0x04, kRight, 0x30, 0x0180, kR, kOffsetRightValue}},
        {"panel, left", with(walker(kLeft, 0x10, kLeft), [](Walker& w) { w.panel = 1; w.acceleration = 1; }),
         {0x14, 0x04, kLeft, 0x30, 0x017F, kUnchanged, kOffsetLeftValue}},
        // Locked camera offset: the facing still turns.
        {"offset locked, left", with(walker(kLeft, 0x20, kLeft), [](Walker& w) { w.offset_lock = 1; w.mode = 1; }),
         {0x24, 0x04, kLeft, 0x30, 0x017E, kL, kTargetUnchanged}},
        {"offset locked, right", with(walker(kRight, 0x20, kRight), [](Walker& w) { w.offset_lock = 1; w.mode = 1; }),
         {0x24, 0x04, kRight, 0x30, 0x0182, kR, kTargetUnchanged}},
    });
}

// The knock-back's entry turns both directions round; the plain entry moves
// by move_speed and move_subpixel alone.
TEST_F(Bank01Walking, ApplyAndItsReversedEntry) {
    const std::vector<WalkRow> plain = {
        {"right 2", walker(0, 0x20, kRight, 0x01), {0x20, 0x01, kRight, 0x66, 0x0182, kR, kOffsetRightValue}},
        {"carry dropped", walker(0, 0xF8, kLeft, 0x0A), {0xF8, 0x02, kLeft, 0x66, 0x0180, kL, kOffsetLeftValue}},
        {"no direction", walker(0, 0x20, 0, 0x03), {0x20, 0x03, 0, 0x66, 0x0180, kUnchanged, kTargetUnchanged}},
    };
    const std::vector<WalkRow> reversed = {
        {"right turned left", walker(0, 0x20, kRight), {0x20, 0x00, kRight, 0x66, 0x017E, kR, kOffsetRightValue}},
        {"left turned right", walker(0, 0x1F, kLeft, 0x01), {0x1F, 0x00, kLeft, 0x66, 0x0182, kL, kOffsetLeftValue}},
        {"both: neither", walker(0, 0x10, 0x30), {0x10, 0x00, 0x30, 0x66, 0x0180, kUnchanged, kTargetUnchanged}},
    };
    run_walk_rows(kApply, plain, {"apply_walk_speed"});
    run_walk_rows(kApplyReversed, reversed, {"apply_walk_speed"});
}

// The block nothing jumps to, entered at its first instruction: on ground
// the direction does not suit, the deceleration is halved, and halved again
// on even frames; then the step goes on as usual.
TEST_F(Bank01Walking, DeadBlockHalvesTheDeceleration) {
    struct Row {
        const char* name;
        u8 surface, slope_bits, frame, deceleration_after;
    };
    const Row rows[] = {
        {"type 3, bit 4: kept", 3, 0x10, 0, 8},  {"type 1, bit 4: kept", 1, 0x10, 0, 8},
        {"type 4, bit 5: kept", 4, 0x20, 0, 8},  {"type 2, bit 5: kept", 2, 0x20, 0, 8},
        {"type 3, bit 5 only: odd frame", 3, 0x20, 1, 4}, {"type 4, bit 4 only: even frame", 4, 0x10, 2, 2},
        {"type 0: even frame", 0, 0x30, 0, 2},   {"type 5: odd frame", 5, 0x30, 3, 4},
    };
    std::vector<kit::Case> table;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kUnreachedBlock;
        c.spans = {"walk_speed_step", "apply_walk_speed"};
        if (r.deceleration_after != 8) c.spans.push_back("halve_deceleration");
        c.setup = [r](gb_context* ctx) {
            Walker w = walker(0, 0x20, kRight);
            w.surface = r.surface;
            w.deceleration = 8;
            put(ctx, w);
            kit::bus_write(ctx, kSlopeBits, r.slope_bits);
            kit::bus_write(ctx, guest::frame_counter, r.frame);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kDeceleration), r.deceleration_after);
            EXPECT_EQ(kit::ram(t, kSpeed), static_cast<u8>(0x20 - r.deceleration_after)) << "released: braked by it";
        };
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
    kit::Case halve;
    halve.entry = kHalve;
    halve.spans = {"halve_deceleration"};
    halve.setup = [](gb_context* ctx) { kit::bus_write(ctx, kDeceleration, 0x07); };
    halve.check = [](gb_context* t) { EXPECT_EQ(kit::ram(t, kDeceleration), 0x03); };
    kit::run_cases(image(), {halve}, kit::from_rom_bank(1));
}

// Frames of walking in lockstep with the interpreter: a start to the right,
// a reversal that brakes to a stop, and the new direction latched.
TEST_F(Bank01Walking, WalkingFramesInLockstep) {
    Walker w = walker(kRight, 0, 0);
    u16 x = 0;
    for (int frame = 0; frame < 24; ++frame) {
        const u8 held = frame < 10 ? kRight : kLeft;
        kit::RoutineCall call;
        call.entry = kWalk;
        call.spans = {"walk_speed_step", "apply_walk_speed", "surface_speed_class"};
        call.setup = [&w, held](gb_context* c) {
            kit::map_rom_bank(c, 1);
            w.held = held;
            put(c, w);
        };
        Walker after = w;
        kit::run_routine_lockstep(image(), call, [&after, &x](gb_context* t) {
            after.speed = kit::ram(t, kSpeed);
            after.subpixel = kit::ram(t, kSubpixel);
            after.direction = kit::ram(t, kDirection);
            after.x = kit::ram16(t, guest::object_x);
            x = after.x;
        });
        w = after;
        if (frame == 5) {
            EXPECT_EQ(w.speed, 0x18) << "at the top after six frames";
        }
        if (frame == 15) {
            EXPECT_EQ(w.direction, kRight) << "still braking";
        }
    }
    EXPECT_EQ(w.direction, kLeft) << "latched once stopped";
    EXPECT_LT(x, 0x01C0);
    EXPECT_GT(x, 0x0180);
}

}  // namespace
