// The contact test 04:423C between the record at work_pointer and
// player_box, on the bank-4 object image (support/object_behaviour_image.h):
// a table of boxes at and around each of the four edges, half-width 0,
// positions that only meet through their low bytes, the five bytes that
// keep the hit service from running the handler, and the record (not the
// work area) being what is tested; then one contact in lockstep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::record;

constexpr u16 kContact = 0x423C;
const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kPlayerBox = kit::guest_addr("player_box");
const u16 kHitFlags = kit::guest_addr("object_hit_flags");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kBlocking[5] = {kit::guest_addr("hit_blocked"), kit::guest_addr("scene_exit_byte"),
                          kit::guest_addr("jump_blocked"), kit::guest_addr("y_lift_pending"),
                          kit::guest_addr("y_drop_pending")};

// The object: record x 0x0160, y 0x0180 against the camera at (0x0110,
// 0x0120): sx 0x50, d 0x80 - 0x20 + 0x32 = 0x92; half-width 8 and height
// 0x10 put its edges at left 0x7A, right 0x8A, top 0x82, base 0x92.
struct Object {
    u16 x = 0x0160, y = 0x0180;
    u8 half_width = 0x08, height = 0x10;
    u16 camera_x = 0x0110, camera_y = 0x0120;
};
// player_box: right, left, bottom, top.
struct Box {
    u8 right = 0x80, left = 0x78, bottom = 0x88, top = 0x84;
};

void put(gb_context* c, int n, const Object& o, const Box& b) {
    const u16 r = record(n);
    for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(r + k), 0x00);
    kit::bus_write16(c, r, o.y);
    kit::bus_write16(c, static_cast<u16>(r + 2), o.x);
    kit::bus_write(c, static_cast<u16>(r + 8), objects::kPatrol);
    kit::bus_write(c, static_cast<u16>(r + 0x0E), o.half_width);
    kit::bus_write(c, static_cast<u16>(r + 0x0F), o.height);
    kit::bus_write16(c, kWorkPointer, r);
    kit::bus_write16(c, guest::camera_x, o.camera_x);
    kit::bus_write16(c, guest::camera_y, o.camera_y);
    const u8 box[4] = {b.right, b.left, b.bottom, b.top};
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<u16>(kPlayerBox + k), box[k]);
    for (u16 a : kBlocking) kit::bus_write(c, a, 0);
    for (int k = 0; k < 8; ++k) {
        kit::bus_write(c, static_cast<u16>(kHitFlags + k), 0);
        kit::bus_write(c, static_cast<u16>(objects::kHitCalls + k), 0);
    }
}

class Bank04ObjectContact : public kit::TranslatedTest {
protected:
    Bank04ObjectContact() : TranslatedTest(objects::image(), {"test_object_player_contact"}) {}
};

enum Outcome { kContactMade, kMissCarry, kMissNoCarry };

// Each edge at, just inside and just outside the object's, on record 3.
TEST_F(Bank04ObjectContact, EdgesAreTestedAsTheBoxesMeet) {
    struct Row {
        const char* name;
        Object object;
        Box box;
        Outcome outcome;
    };
    Object thin;
    thin.half_width = 0;  // left and right edge both 0x82
    Object far;
    far.x = 0x0260;  // 256 pixels right of the other rows: the same low byte
    far.y = 0x0280;
    Object wrapped;
    wrapped.x = 0x0100;  // sx 0xF0: edges 0x1A and 0x2A after the wrap
    const Row rows[] = {
        {"overlap", {}, {}, kContactMade},
        {"player right on the object's left edge", {}, {0x7A, 0x60, 0x88, 0x84}, kContactMade},
        {"player right one short of it", {}, {0x79, 0x60, 0x88, 0x84}, kMissCarry},
        {"player left one inside the object's right edge", {}, {0x90, 0x89, 0x88, 0x84}, kContactMade},
        {"player left on the object's right edge", {}, {0x90, 0x8A, 0x88, 0x84}, kMissNoCarry},
        {"player bottom on the object's top", {}, {0x80, 0x78, 0x82, 0x70}, kContactMade},
        {"player bottom one above it", {}, {0x80, 0x78, 0x81, 0x70}, kMissCarry},
        {"player top one above the object's base", {}, {0x80, 0x78, 0xA0, 0x91}, kContactMade},
        {"player top on the object's base", {}, {0x80, 0x78, 0xA0, 0x92}, kMissNoCarry},
        {"half-width 0: left < 0x82 <= right", thin, {0x82, 0x81, 0x88, 0x84}, kContactMade},
        {"half-width 0: left on 0x82", thin, {0x90, 0x82, 0x88, 0x84}, kMissNoCarry},
        {"half-width 0: right below 0x82", thin, {0x81, 0x70, 0x88, 0x84}, kMissCarry},
        {"only the low bytes take part", far, {}, kContactMade},
        {"screen coordinates wrap", wrapped, {0x20, 0x18, 0x88, 0x84}, kContactMade},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kContact;
        k.setup = [r](gb_context* c) { put(c, 3, r.object, r.box); };
        k.check = [r](gb_context* t) {
            const bool made = r.outcome == kContactMade;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 3)), made ? 1 : 0) << "object_hit_flags of record 3";
            for (int n : {0, 2, 4}) EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + n)), 0) << n;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kHitCalls + 3)), made ? 1 : 0) << "hit handler";
            if (made) {
                EXPECT_EQ(kit::ram(t, objects::kHitBank), 3) << "the handler runs with bank 3";
            } else {
                EXPECT_EQ(t->flag_c, r.outcome == kMissCarry ? 1 : 0) << "carry of the failed test";
            }
        };
        k.spans = {"test_object_player_contact"};
        if (r.outcome == kContactMade) {
            k.spans = {"test_object_player_contact", "object_record_index", "behaviour_handler_call"};
            k.max_interpreted_share = 0.2;  // the stand-in hit handler
        }
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// A blocking byte skips only the handler: the flag is set all the same.
// And the record is tested, not the work area's copy of its position.
TEST_F(Bank04ObjectContact, BlockingBytesSkipOnlyTheHandler) {
    std::vector<kit::Case> cases;
    for (int b = 0; b < 5; ++b) {
        kit::Case k;
        k.name = "blocking byte " + std::to_string(b);
        k.entry = kContact;
        k.spans = {"test_object_player_contact"};
        k.setup = [b](gb_context* c) {
            put(c, 6, {}, {});
            kit::bus_write(c, kBlocking[b], b == 1 ? 0x80 : 0x01);
        };
        k.check = [](gb_context* t) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 6)), 1);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kHitCalls + 6)), 0);
        };
        cases.push_back(k);
    }
    kit::Case work;
    work.name = "the work area's x far away: the record's x counts";
    work.entry = kContact;
    work.spans = {"test_object_player_contact"};
    work.max_interpreted_share = 0.2;
    work.setup = [](gb_context* c) {
        put(c, 0, {}, {});
        kit::bus_write16(c, kObjectX, 0x0900);
    };
    work.check = [](gb_context* t) { EXPECT_EQ(kit::ram(t, kHitFlags), 1); };
    cases.push_back(work);
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

TEST_F(Bank04ObjectContact, ContactInLockstep) {
    kit::RoutineCall call;
    call.entry = kContact;
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 4);
        put(c, 5, {}, {});
    };
    call.spans = {"test_object_player_contact", "behaviour_handler_call"};
    call.max_interpreted_share = 0.2;
    kit::run_routine_lockstep(objects::image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kHitFlags + 5)), 1);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(objects::kHitCalls + 5)), 1);
    });
}

}  // namespace
