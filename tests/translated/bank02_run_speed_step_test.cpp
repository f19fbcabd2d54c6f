// Bank 2's run speed step (02:5C55, through 0x2D00 in the game) and
// vertical move step (02:5DC6), on the home-bank image with bank 1's
// horizontal move and jump control: tables of speeds and
// buttons, and of vertical speeds, fractions, directions and positions
// around the band's limits, each row against the interpreter and checked
// against what it must give; one row of each in lockstep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_variables.h"
#include "support/level_movement_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace level_movement;

namespace {

constexpr u16 kRunSpeed = 0x5C55, kRunSpeedStub = 0x2D00, kVerticalMove = 0x5DC6;
constexpr u16 kSpeed = 0xFFCB, kSpeedClass = 0xFFD2, kVSpeed = 0xFFC9, kVFraction = 0xFFCA, kDirection = 0xFFD4;
constexpr u16 kSavedY = 0xFFE4, kFraction = 0xFFCC;
// Direction bits, used both for the held buttons in the speed rows and for the direction byte in
// the vertical move rows.
constexpr u8 kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;

// ---------------------------------------------------------------- run speed

struct SpeedRow {
    u8 held, speed, after;
};
// Right adds 2 up to the cap 0x24 and wins over left. Left takes off 4 and no direction takes off
// 2, both down to the floor 4. From 0x07, left would reach 3 and gives 4; from 0x00 the result is
// also 4, not a wrapped 0xFC. Right has no floor, so 0x00 becomes 0x02. Held 0x0F has no direction
// bit and counts as nothing held.
const SpeedRow kSpeedRows[] = {
    {kRight, 0x22, 0x24}, {kRight, 0x23, 0x24}, {kRight, 0x24, 0x24}, {kRight, 0x00, 0x02},
    {kRight | kLeft, 0x10, 0x12},
    {kLeft, 0x09, 0x05}, {kLeft, 0x08, 0x04}, {kLeft, 0x07, 0x04}, {kLeft, 0x03, 0x04}, {kLeft, 0x00, 0x04},
    {0, 0x07, 0x05}, {0, 0x06, 0x04}, {0, 0x05, 0x04}, {0, 0x01, 0x04}, {0x0F, 0x00, 0x04},
};

// The player well right of the camera (the left-edge check passes), the
// horizontal move's direction 0 (it moves nothing), ROM bank 2.
void put_speed(gb_context* c, const SpeedRow& r) {
    kit::bus_write(c, guest::joypad_held, r.held);
    kit::bus_write(c, kSpeed, r.speed);
    // Starts at a value other than 0, so that the clearing expect_speed asks for can be seen.
    kit::bus_write(c, kSpeedClass, 2);
    kit::bus_write(c, kDirection, 0);
    kit::bus_write16(c, guest::camera_x, 0x0100);
    kit::bus_write16(c, guest::object_x, 0x0180);
    kit::bus_write(c, guest::scene_number, 5);
    // From a fraction of 0, one horizontal move leaves the low four bits of the speed it used.
    // Speed 0x22 raised to 0x24 leaves 4; the old speed would leave 2, and a second move 8.
    kit::bus_write(c, kFraction, 0);
}
void expect_speed(const gb_context* t, const SpeedRow& r) {
    EXPECT_EQ(kit::ram(t, kSpeed), r.after);
    EXPECT_EQ(kit::ram(t, kSpeedClass), 0);
    EXPECT_EQ(kit::ram(t, kFraction), r.after & 0x0F) << "the horizontal move, once: the new speed's fraction";
}

class Bank02RunSpeedStep : public kit::TranslatedTest {
protected:
    Bank02RunSpeedStep() : TranslatedTest(image(), {"run_speed_step", "run_speed_step_tail", "vertical_move_step"}) {}
};

TEST_F(Bank02RunSpeedStep, RightRaisesToTheCapLeftAndNothingLowerToTheFloor) {
    std::vector<kit::Case> cases;
    for (const SpeedRow& r : kSpeedRows) {
        kit::Case c;
        c.name = "held " + std::to_string(r.held) + ", speed " + std::to_string(r.speed);
        c.entry = kRunSpeed;
        // The tail reaches bank 1's jump control (jump_start), which runs native.
        c.spans = {"run_speed_step", "run_speed_step_tail", "jump_start"};
        c.max_interpreted_share = 0.75;  // bank 1's stand-ins and the call of 0x2D22
        c.setup = [&r](gb_context* m) { put_speed(m, r); };
        c.check = [&r](gb_context* t) { expect_speed(t, r); };
        cases.push_back(c);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// Through 0x2D00 from bank 1, and in lockstep.
TEST_F(Bank02RunSpeedStep, FarCallAndLockstep) {
    // Left from 0x08, which lands exactly on the floor: 0x08 - 4 = 0x04.
    const SpeedRow& r = kSpeedRows[6];
    kit::RoutineCall call;
    call.entry = kRunSpeedStub;
    call.spans = {"run_speed_step", "run_speed_step_tail"};
    call.max_interpreted_share = 0.75;
    call.setup = [&r](gb_context* m) {
        // The stub is entered with bank 1 mapped and must come back with bank 1 mapped, although
        // the routine itself lies in bank 2.
        kit::map_rom_bank(m, 1);
        put_speed(m, r);
    };
    kit::run_checked(image(), call, [&r](gb_context* t) {
        expect_speed(t, r);
        EXPECT_EQ(t->rom_bank, 1);
        kit::expect_mapped_bank_is_current(t);
    });
    // The same call object is used again with a new entry and setup, while the spans and the
    // interpreted share carry over. The direct entry does not pass through 0x2D00, so the setup
    // has to map bank 2 itself.
    call.entry = kRunSpeed;
    call.setup = [&r](gb_context* m) {
        kit::map_rom_bank(m, 2);
        put_speed(m, r);
    };
    kit::run_routine_lockstep(image(), call, [&r](gb_context* t) { expect_speed(t, r); });
}

// ------------------------------------------------------------ vertical move

struct MoveRow {
    const char* name;
    u8 speed, fraction, direction;
    // y is the position before the move, and saved is the copy that replaces it when the low byte
    // of the moved position is 0x82 or more.
    u16 y, saved;
    u16 y_after;
    u8 fraction_after, pixels;
};
// Speed plus fraction makes 32 units a pixel, with the carry kept: 0xFF + 0x0F = 0x10E gives 8
// pixels and leaves 0x0E. After the move, a low byte of 0x82 or more brings back the saved copy.
// The result is then held between 0x3E and 0xA8 by a signed 16-bit comparison that replaces only
// the low byte: 0x0130 is too large and becomes 0x01A8, 0xFF70 is negative and becomes 0xFF3E.
const MoveRow kMoveRows[] = {
    {"sum 0x0F: no pixel", 0x00, 0x0F, kDown, 0x0060, 0x0070, 0x0060, 0x0F, 0},
    {"speed 0x20: one pixel down", 0x20, 0x00, kDown, 0x0060, 0x0070, 0x0061, 0x00, 1},
    {"speed 0xFF, fraction 0x0F: eight pixels, 0x0E left", 0xFF, 0x0F, kDown, 0x0060, 0x0070, 0x0068, 0x0E, 8},
    {"up", 0x20, 0x08, kUp, 0x0060, 0x0070, 0x005F, 0x08, 1},
    {"up and down: no move", 0x40, 0x00, kUp | kDown, 0x0060, 0x0070, 0x0060, 0x00, 2},
    {"0x0081 kept", 0x00, 0x00, 0, 0x0081, 0x0070, 0x0081, 0x00, 0},
    {"0x0082 restored", 0x00, 0x00, 0, 0x0082, 0x0070, 0x0070, 0x00, 0},
    {"0x003D raised to 0x3E", 0x00, 0x00, 0, 0x003D, 0x0070, 0x003E, 0x00, 0},
    {"0x003E kept", 0x00, 0x00, 0, 0x003E, 0x0070, 0x003E, 0x00, 0},
    {"0x00A8: a low byte past 0x81, restored", 0x00, 0x00, 0, 0x00A8, 0x0070, 0x0070, 0x00, 0},
    {"a restored 0x00B0 lowered to 0xA8", 0x00, 0x00, 0, 0x0090, 0x00B0, 0x00A8, 0x00, 0},
    {"0x0130: the low byte only, 0x01A8", 0x00, 0x00, 0, 0x0130, 0x0070, 0x01A8, 0x00, 0},
    {"0xFF70: the low byte only, 0xFF3E", 0x00, 0x00, 0, 0xFF70, 0x0070, 0xFF3E, 0x00, 0},
    {"moved down onto 0x0082: restored", 0x20, 0x00, kDown, 0x0081, 0x0077, 0x0077, 0x00, 1},
};

void put_move(gb_context* c, const MoveRow& r) {
    kit::bus_write(c, kVSpeed, r.speed);
    kit::bus_write(c, kVFraction, r.fraction);
    kit::bus_write(c, kDirection, r.direction);
    kit::bus_write16(c, guest::object_y, r.y);
    kit::bus_write16(c, kSavedY, r.saved);
    // Marker values for the registers: B and DE must survive every call, HL every call that does
    // not restore the saved copy.
    c->hl = 0x4242;
    c->de = 0x1357;
    c->b = 0x99;
}
void expect_move(const gb_context* t, const MoveRow& r) {
    EXPECT_EQ(kit::ram16(t, guest::object_y), r.y_after);
    EXPECT_EQ(kit::ram(t, kVFraction), r.fraction_after);
    // C holds the pixel count even when nothing moves: with up and down both set, 0x40 gives 2
    // while the position stays at 0x0060.
    EXPECT_EQ(t->c, r.pixels) << "C = the whole pixels";
    EXPECT_EQ(t->b, 0x99);
    EXPECT_EQ(t->de, 0x1357);
    // Works out from the row alone whether the restore happens. Only a plain down move is added
    // in; the one row that goes up starts at 0x0060, far enough from 0x82 for its pixel not to
    // matter. A new row going up near 0x82 would need its pixels taken off here.
    const bool restored = (static_cast<u8>(r.y + (r.direction == kDown ? r.pixels : 0)) >= 0x82);
    // HL keeps the saved copy as it was read, before the limits apply: a saved 0x00B0 stays in HL
    // while the object's Y becomes 0x00A8.
    EXPECT_EQ(t->hl, restored ? r.saved : 0x4242) << "HL: the restored copy, or kept";
}

TEST_F(Bank02RunSpeedStep, VerticalMoveKeepsObjectYInItsBand) {
    std::vector<kit::Case> cases;
    for (const MoveRow& r : kMoveRows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kVerticalMove;
        c.spans = {"vertical_move_step"};
        c.setup = [&r](gb_context* m) { put_move(m, r); };
        c.check = [&r](gb_context* t) { expect_move(t, r); };
        cases.push_back(c);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

TEST_F(Bank02RunSpeedStep, VerticalMoveMatchesTheInterpreterAtEveryInstruction) {
    // The rows are picked by index: the sum that carries past 8 bits, the down move that ends on
    // 0x0082 and is restored, and the negative position raised by its low byte. Reordering
    // kMoveRows would change which ones run here.
    for (const MoveRow* r : {&kMoveRows[2], &kMoveRows[13], &kMoveRows[12]}) {
        SCOPED_TRACE(r->name);
        kit::RoutineCall call;
        call.entry = kVerticalMove;
        call.spans = {"vertical_move_step"};
        // r is a pointer and is captured by value, so the lambda keeps pointing at the table row
        // and not at the loop variable.
        call.setup = [r](gb_context* m) {
            kit::map_rom_bank(m, 2);
            put_move(m, *r);
        };
        kit::run_routine_lockstep(image(), call, [r](gb_context* t) { expect_move(t, *r); });
    }
}

}  // namespace
