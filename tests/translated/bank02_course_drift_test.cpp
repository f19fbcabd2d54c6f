// Scene 0x0B's drift (02:6B2F) and its two fraction routines (02:6BB5,
// 02:6BCA), against the rules of the course: the segment's strength scaled
// by difficulty (as it is at 2, halved at 0, less a quarter otherwise), then
// by the gauge (5 x (gauge >> 1) x (strength >> 1) / 112, kept in 8 bits),
// and taken through the player's sixteenths in the direction it faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/course_objects_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kSteer = 0x6A4F, kDrift = 0x6B2F, kFractionSub = 0x6BB5, kFractionAdd = 0x6BCA;
const u16 kSpeed = kit::guest_addr("course_speed");
const u16 kBlock = kit::guest_addr("course_block");
// One byte per block, the segment's kind; course_block is the index and can exceed 0xFF.
const u16 kMap = kit::guest_addr("course_map");
const u16 kDriftOut = kit::guest_addr("course_drift");
const u16 kLevel = kit::guest_addr("difficulty_level");
const u16 kFraction = kit::guest_addr("move_fraction");
const u16 kDirection = kit::guest_addr("object_direction");

class Bank02CourseDrift : public kit::TranslatedTest {
protected:
    Bank02CourseDrift()
        : TranslatedTest(course_objects::image_built(),
                         {"mode3_steer", "apply_course_drift", "drift_fraction_sub", "drift_fraction_add"}) {}
};

// What one push leaves behind: the low byte of x, the sixteenths (0 to 15) and the scaled strength
// that the routine stores in course_drift.
struct Outcome {
    u8 x, fraction, drift;
};

// The push as the course's rules give it, for the table's segment kinds.
Outcome drift_model(u8 kind, u8 level, u8 speed, u8 fraction, u8 direction, u8 x) {
    // Only the low three bits of the kind choose the entry, so 0x81 reads the same one as 1.
    const u8 flags = course_objects::kDrift[kind & 7][0];
    u8 b = course_objects::kDrift[kind & 7][1];
    if (level == 0) b = static_cast<u8>(b >> 1);
    else if (level != 2) b = static_cast<u8>(b - (b >> 2));
    // A segment without flags leaves x and the sixteenths alone, yet the drift is still reported
    // as 0.
    if (flags == 0) return {x, fraction, 0};
    // Both factors lose their lowest bit, so a gauge or a strength of 1 gives no push at all. The
    // mask keeps the product to 16 bits, which large factors can exceed: 5 x 127 x 127 = 80645.
    const u32 product = (5u * (speed >> 1) * (b >> 1)) & 0xFFFF;
    // The quotient can pass 255 and only its low byte is kept: 300 becomes 300 - 256 = 44.
    b = static_cast<u8>(product / 112);
    // Bit 0x10 alone means a push to the right; any other flags that are not 0 push left.
    const bool right = flags & 0x10;
    // The sixteenths grow only when the player faces the way of the push. Facing the other way, or
    // neither way, takes the subtracting path.
    const bool add = right ? (direction & 0x10) : (direction & 0x20);
    u8 v, e;
    if (add) {
        v = static_cast<u8>(fraction + b);
        e = static_cast<u8>(v >> 4);
    } else {
        v = static_cast<u8>(fraction - b);
        // The high nibble tells how many whole pixels were borrowed: 3 - 0x25 is 0xDE, so 16 - 13
        // = 3 pixels and 0x0E sixteenths. The mask turns the 16 of a zero nibble into 0, which is
        // right when nothing was borrowed and also loses a borrow of exactly 16.
        e = static_cast<u8>((16 - (v >> 4)) & 0x0F);
    }
    // The flags alone decide which way x moves, even when the player faces against the push.
    // Facing only chose between adding and subtracting. x wraps within its byte.
    return {static_cast<u8>(right ? x + e : x - e), static_cast<u8>(v & 0x0F), b};
}

TEST_F(Bank02CourseDrift, SegmentPushesThePlayerByStrengthDifficultyAndGauge) {
    struct Row {
        const char* name;
        u16 block;
        u8 kind, level, speed, fraction, direction, x;
    };
    const Row rows[] = {
        {"a segment that does not push", 0x0010, 0, 2, 0x6F, 0x05, 0x10, 0x50},
        {"right, facing right: the sixteenths grow", 0x0010, 1, 2, 0x6F, 0x0B, 0x10, 0x50},
        {"right, facing left: the sixteenths shrink", 0x0010, 1, 2, 0x6F, 0x03, 0x20, 0x50},
        {"left, facing left: the sixteenths grow", 0x0010, 2, 2, 0x40, 0x0F, 0x20, 0x50},
        {"left, facing right", 0x0010, 2, 2, 0x40, 0x00, 0x10, 0x50},
        {"facing neither way: taken from the sixteenths", 0x0010, 2, 2, 0x40, 0x07, 0x00, 0x50},
        {"a gauge of 1: the product is 0", 0x0010, 1, 2, 0x01, 0x09, 0x10, 0x50},
        {"difficulty 0 halves a strength of 1 to 0", 0x0010, 3, 0, 0x6F, 0x04, 0x10, 0x50},
        {"difficulty 1 keeps a strength of 3", 0x0010, 4, 1, 0x6F, 0x04, 0x10, 0x50},
        {"difficulty 1 takes a quarter of 0x40", 0x0010, 1, 1, 0x6F, 0x04, 0x10, 0x50},
        {"difficulty 7 as 1", 0x0010, 1, 7, 0x6F, 0x04, 0x10, 0x50},
        {"difficulty 0 halves 0x40", 0x0010, 1, 0, 0x6F, 0x04, 0x10, 0x50},
        {"a strength of 2: halved to 1 for the product", 0x0010, 6, 2, 0x6F, 0x04, 0x10, 0x50},
        {"the quotient 300 keeps 44", 0x0010, 5, 2, 0x6A, 0x00, 0x20, 0x80},
        {"flags 0x01 push left", 0x0010, 7, 2, 0x6F, 0x00, 0x10, 0x50},
        {"x = 3 pushed left wraps", 0x0010, 2, 2, 0x6F, 0x00, 0x10, 0x03},
        {"the block's low byte carries into the map's page", 0x0150, 1, 2, 0x6F, 0x0B, 0x10, 0x50},
        {"kind 0x81 reads kind 1's entry", 0x0020, 0x81, 2, 0x6F, 0x0B, 0x10, 0x50},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kDrift;
        c.spans = {"apply_course_drift"};
        const u8 flags = course_objects::kDrift[r.kind & 7][0];
        // The same test as in drift_model: a pushing segment runs exactly one of the two fraction
        // routines, and one without flags runs neither.
        if (flags) c.spans.push_back((flags & 0x10 ? r.direction & 0x10 : r.direction & 0x20) ? "drift_fraction_add" : "drift_fraction_sub");
        c.max_interpreted_share = 0.5;  // the home multiply and divide
        c.setup = [r](gb_context* m) {
            kit::set_ram16(m, kBlock, r.block);
            // Clears the cells up to 0x17F, which covers the largest block used, 0x0150. An index
            // that lost its high byte would then read kind 0 from a cleared cell instead of the
            // row's kind.
            for (u16 k = 0; k < 0x180; k++) kit::set_ram(m, static_cast<u16>(kMap + k), 0x00);
            // Has to follow the clearing loop, which would otherwise wipe the kind again.
            kit::set_ram(m, static_cast<u16>(kMap + r.block), r.kind);
            kit::set_ram(m, kLevel, r.level);
            kit::set_ram(m, kSpeed, r.speed);
            kit::set_ram(m, kFraction, r.fraction);
            kit::set_ram(m, kDirection, r.direction);
            kit::set_ram(m, guest::object_x, r.x);
            // A nonzero high byte shows whether a carry or borrow leaks out of the low byte, as in
            // the row where x = 3 wraps.
            kit::set_ram(m, static_cast<u16>(guest::object_x + 1), 0x01);
            // The rows that expect a drift of 0 pass only if the routine really stores that 0.
            kit::set_ram(m, kDriftOut, 0xEE);
        };
        c.check = [r](gb_context* t) {
            const Outcome want = drift_model(r.kind, r.level, r.speed, r.fraction, r.direction, r.x);
            EXPECT_EQ(kit::ram(t, guest::object_x), want.x);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_x + 1)), 0x01) << "the high byte is not touched";
            EXPECT_EQ(kit::ram(t, kFraction), want.fraction);
            EXPECT_EQ(kit::ram(t, kDriftOut), want.drift);
        };
        cases.push_back(c);
    }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

// The outcomes the rules name for the two fraction routines.
TEST_F(Bank02CourseDrift, FractionRoutinesCarryAndBorrowWholePixels) {
    struct Row {
        const char* name;
        u16 entry;
        u8 fraction, strength;
        u8 want_fraction, want_pixels;
    };
    // The results are literals, so these rows check the arithmetic apart from drift_model. 0x37 +
    // 0x01 = 0x38 gives 3 pixels and 8 sixteenths: the old high nibble is not masked off before
    // the sum. 0 - 0xF0 = 0x10 gives 16 - 1 = 15 pixels.
    const Row rows[] = {
        {"add: 0x0F + 0xF1 loses the carry", kFractionAdd, 0x0F, 0xF1, 0x00, 0},
        {"add: 0x07 + 0x25", kFractionAdd, 0x07, 0x25, 0x0C, 2},
        {"add: a stray high nibble counts", kFractionAdd, 0x37, 0x01, 0x08, 3},
        {"sub: 3 - 0x25", kFractionSub, 0x03, 0x25, 0x0E, 3},
        {"sub: 0 - 0xF0 borrows 15", kFractionSub, 0x00, 0xF0, 0x00, 15},
        {"sub: 0 - 0xF1 loses the 16 borrowed", kFractionSub, 0x00, 0xF1, 0x0F, 0},
        {"sub: nothing borrowed", kFractionSub, 0x09, 0x04, 0x05, 0},
        {"sub: 0 - 1", kFractionSub, 0x00, 0x01, 0x0F, 1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = r.entry;
        c.spans = {r.entry == kFractionAdd ? "drift_fraction_add" : "drift_fraction_sub"};
        c.setup = [r](gb_context* m) {
            kit::set_ram(m, kFraction, r.fraction);
            // The strength goes in through B. The 0x5A in C, like the values in HL and D, is a
            // marker that must come back unchanged.
            m->bc = static_cast<u16>(r.strength << 8 | 0x5A);
            m->hl = 0x1234;
            m->d = 0x77;
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kFraction), r.want_fraction);
            EXPECT_EQ(t->e, r.want_pixels);
            // The pixel count is left in A as well as in E.
            EXPECT_EQ(t->a, r.want_pixels);
            EXPECT_EQ(t->bc, static_cast<u16>(r.strength << 8 | 0x5A)) << "B and C kept";
            EXPECT_EQ(t->hl, 0x1234);
            EXPECT_EQ(t->d, 0x77);
        };
        cases.push_back(c);
    }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

// The steering's order: momentum (acceleration 6, deceleration 8), the
// screen clamp, the drift, the clamp again (so an edge costs the gauge twice).
TEST_F(Bank02CourseDrift, SteeringMovesClampsDriftsAndClampsAgain) {
    struct Row {
        const char* name;
        u8 kind, x, speed;
        u8 want_x, want_speed, want_drift;
    };
    // In the first row x is put back to 0 and the gauge falls once by 8, 0x40 to 0x38; the segment
    // does not push, so the drift is 0. In the second row no edge is touched and the gauge keeps
    // 0x6F.
    const Row rows[] = {
        {"past the left border: 0, and the edge costs 8", 0, 0xF8, 0x40, 0x00, 0x38, 0x00},
        {"on the course with a push to the right", 1, 0x50, 0x6F, 0, 0x6F, 0},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kSteer;
        c.spans = {"mode3_steer", "update_horizontal_speed", "clamp_course_x", "apply_course_drift"};
        c.max_interpreted_share = 0.6;
        c.setup = [r](gb_context* m) {
            kit::set_ram16(m, kBlock, 0x0010);
            kit::set_ram(m, static_cast<u16>(kMap + 0x10), r.kind);
            // Difficulty 2 leaves the segment's strength as the table has it.
            kit::set_ram(m, kLevel, 2);
            kit::set_ram(m, kSpeed, r.speed);
            kit::set_ram(m, kFraction, 0);
            kit::set_ram(m, kDirection, 0x10);
            kit::set_ram(m, guest::object_x, r.x);
            kit::set_ram(m, static_cast<u16>(guest::object_x + 1), 0x00);
            // No speed from an earlier frame and no button held, so the momentum step starts from
            // rest.
            kit::set_ram(m, kit::guest_addr("move_speed"), 0);
            kit::set_ram(m, kit::guest_addr("joypad_held"), 0);
            kit::set_ram(m, kDriftOut, 0xEE);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kit::guest_addr("move_acceleration")), 6);
            EXPECT_EQ(kit::ram(t, kit::guest_addr("move_deceleration")), 8);
            EXPECT_EQ(kit::ram(t, kSpeed), r.want_speed);
            if (r.kind == 0) {
                EXPECT_EQ(kit::ram(t, guest::object_x), r.want_x);
                EXPECT_EQ(kit::ram(t, kDriftOut), r.want_drift);
            } else {
                // The model can be given the starting gauge because this row touches no edge
                // before the drift is worked out. Level 2, no sixteenths and direction 0x10 repeat
                // the set-up.
                EXPECT_EQ(kit::ram(t, kDriftOut), drift_model(r.kind, 2, r.speed, 0, 0x10, r.x).drift);
            }
        };
        cases.push_back(c);
    }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

}  // namespace
