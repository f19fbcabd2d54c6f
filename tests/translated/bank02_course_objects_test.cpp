// Scene 0x0B's course objects: the frame's update (02:6BD9: drop, hit,
// move, then the exchange pass), the speed exchange of touching objects
// (02:6CD6), the records freed at the set-up (02:6E62), the placement
// (02:6E71, and 02:6EC9 after the scan) and the free-record search (02:6F3A),
// each a table of cases against the course's rules.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/course_objects_image.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

// The last placement address lies inside the placement routine, past its scan of the records, so a
// case entering there supplies course_gap itself.
constexpr u16 kUpdate = 0x6BD9, kExchange = 0x6CD6, kClear = 0x6E62, kPlace = 0x6E71, kPlaceAfterScan = 0x6EC9, kFindFree = 0x6F3A;
const u16 kObjects = kit::guest_addr("course_objects");
const u16 kDistance = kit::guest_addr("course_distance");
const u16 kLevel = kit::guest_addr("difficulty_level");
const u16 kRecord = kit::guest_addr("course_record");
const u16 kGap = kit::guest_addr("course_gap");
const u16 kIndex = kit::guest_addr("course_object_index");
const u16 kOther = kit::guest_addr("course_other_index");

class Bank02CourseObjects : public kit::TranslatedTest {
protected:
    Bank02CourseObjects()
        : TranslatedTest(course_objects::image_built(), {"update_course_objects", "exchange_course_object_speeds",
                                                         "clear_course_objects",
                                                         "place_course_object", "find_free_course_object"}) {}
};

// Mirrors the seven bytes of a record in memory: type at 0, speed at 1, y at 2 and 3, fraction at
// 4, x at 5 and 6. Type 0 marks a free record, so a default Record is a free one with all bytes 0.
// Speed and fraction count sixteenths of a unit of y.
struct Record {
    u8 type = 0, speed = 0;
    u16 y = 0;
    u8 fraction = 0;
    u16 x = 0;
};
using Records = std::array<Record, 3>;

// Records are 7 bytes apart. An index of 3 is also used: it gives the address just past the last
// record, where the loops over the records end.
u16 record_at(int k) { return static_cast<u16>(kObjects + 7 * k); }

void put_records(gb_context* m, const Records& r) {
    for (int k = 0; k < 3; k++) {
        const u16 at = record_at(k);
        kit::set_ram(m, at, r[k].type);
        kit::set_ram(m, static_cast<u16>(at + 1), r[k].speed);
        kit::set_ram16(m, static_cast<u16>(at + 2), r[k].y);
        kit::set_ram(m, static_cast<u16>(at + 4), r[k].fraction);
        kit::set_ram16(m, static_cast<u16>(at + 5), r[k].x);
    }
}

// The inverse of put_records. The values are listed in the order of Record's fields, so the two
// have to change together.
Record record_of(const gb_context* t, int k) {
    const u16 at = record_at(k);
    return {kit::ram(t, at), kit::ram(t, static_cast<u16>(at + 1)), kit::ram16(t, static_cast<u16>(at + 2)),
            kit::ram(t, static_cast<u16>(at + 4)), kit::ram16(t, static_cast<u16>(at + 5))};
}

void expect_record(const gb_context* t, int k, const Record& want) {
    // Names the record in a failure message, since the same five comparisons run for each of the
    // three.
    SCOPED_TRACE("record " + std::to_string(k));
    const Record got = record_of(t, k);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.speed, want.speed);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.fraction, want.fraction);
    EXPECT_EQ(got.x, want.x);
}

const u16 kSpeed = kit::guest_addr("course_speed");
const u16 kCooldown = kit::guest_addr("damage_cooldown");
const u16 kImmunity = kit::guest_addr("damage_immunity_count");

// The update with the player at course_distance 0x0480 (x 0x50 unless the
// row says otherwise), the gauge at 0x40 and 3 health: one object in
// record 0, the others free. Widths: type 1 0x10, type 2 0x18, type 3 0x20.
TEST_F(Bank02CourseObjects, UpdateDropsHitsAndMovesAnObject) {
    constexpr u16 kAt = 0x0480;
    struct Row {
        const char* name;
        Record before;
        // A dropped object only loses its type: speed, y, fraction and x stay as they were,
        // because the drop comes before the move.
        Record after;  // type 0: dropped
        bool hit;
        // The defaults let a row name only what differs; a row that sets the cooldown has to spell
        // out the two fields before it.
        u8 player_x = 0x50;
        u16 distance = kAt;
        u8 cooldown = 0;
    };
    // A move adds speed and fraction in 8 bits: 0x18 + 0x0A = 0x22 moves y by 2 and leaves 2,
    // while 0xF8 + 0x0C wraps to 0x04 and moves nothing. An object 0x30 or more behind is dropped;
    // a lead is judged by its low byte, dropped at 0x28 but kept at 0x80 of 0x0100's sort, namely
    // 0. Hits are tested only 0x1E or 0x1F behind, on the position before the move: 0x20 behind
    // moves to 0x1F and still does not hit.
    const Row rows[] = {
        {"0x2F behind: moves, not tested", {1, 0x18, 0x0451, 0x0A, 0x0050}, {1, 0x18, 0x0453, 0x02, 0x0050}, false},
        {"0x30 behind: dropped before it moves", {1, 0x18, 0x0450, 0x0A, 0x0050}, {0, 0x18, 0x0450, 0x0A, 0x0050}, false},
        {"0x130 behind: dropped", {1, 0x10, 0x0350, 0, 0x0050}, {0, 0x10, 0x0350, 0, 0x0050}, false},
        {"0x1E behind, one pixel under the width: a hit, and it moves", {1, 0x10, 0x0462, 0, 0x005F},
         {1, 0x10, 0x0463, 0, 0x005F}, true},
        {"0x1F behind, the width away: no hit", {1, 0x10, 0x0461, 0, 0x0060}, {1, 0x10, 0x0462, 0, 0x0060}, false},
        {"0x1F behind, one pixel under the width to the left", {1, 0x10, 0x0461, 0, 0x0041},
         {1, 0x10, 0x0462, 0, 0x0041}, true},
        {"0x1D behind, level sideways: not tested", {1, 0x10, 0x0463, 0, 0x0050}, {1, 0x10, 0x0464, 0, 0x0050}, false},
        {"0x20 behind, level sideways: not tested", {1, 0x10, 0x0460, 0, 0x0050}, {1, 0x10, 0x0461, 0, 0x0050}, false},
        {"level with the player: not tested", {1, 0x10, 0x0480, 0, 0x0050}, {1, 0x10, 0x0481, 0, 0x0050}, false},
        {"x 0x0150 against 0x50: only the low bytes count", {1, 0x10, 0x0462, 0, 0x0150},
         {1, 0x10, 0x0463, 0, 0x0150}, true},
        {"x 0x00F0 against 0x10: 0xE0 apart", {3, 0x10, 0x0462, 0, 0x00F0}, {3, 0x10, 0x0463, 0, 0x00F0}, false, 0x10},
        {"type 3: 0x1F away hits", {3, 0x10, 0x0462, 0, 0x006F}, {3, 0x10, 0x0463, 0, 0x006F}, true},
        {"type 2: 0x18 away does not", {2, 0x10, 0x0462, 0, 0x0068}, {2, 0x10, 0x0463, 0, 0x0068}, false},
        {"type 2: 0x17 away hits", {2, 0x10, 0x0462, 0, 0x0039}, {2, 0x10, 0x0463, 0, 0x0039}, true},
        {"a hit while the player cools down still empties the gauge", {1, 0x10, 0x0462, 0, 0x0050},
         {1, 0x10, 0x0463, 0, 0x0050}, true, 0x50, kAt, 5},
        {"a lead of 0x27: kept", {1, 0x10, 0x04A7, 0, 0x0050}, {1, 0x10, 0x04A8, 0, 0x0050}, false},
        {"a lead of 0x28: dropped", {1, 0x10, 0x04A8, 0, 0x0050}, {0, 0x10, 0x04A8, 0, 0x0050}, false},
        {"a lead of 0x100: kept (its low byte is 0)", {1, 0x10, 0x0580, 0, 0x0050}, {1, 0x10, 0x0581, 0, 0x0050}, false},
        {"a lead of 0x128: dropped", {1, 0x10, 0x05A8, 0, 0x0050}, {0, 0x10, 0x05A8, 0, 0x0050}, false},
        {"a lead of 0x210: kept (its low byte is 0x10)", {1, 0x10, 0x0690, 0, 0x0050}, {1, 0x10, 0x0691, 0, 0x0050}, false},
        {"speed 0xF8 with 0x0C: the carry is lost", {1, 0xF8, 0x0470, 0x0C, 0x0050}, {1, 0xF8, 0x0470, 0x04, 0x0050},
         false},
        {"a stray high nibble in the fraction is dropped", {1, 0x10, 0x0470, 0xF3, 0x0050},
         {1, 0x10, 0x0471, 0x03, 0x0050}, false},
        {"y carries into its high byte", {1, 0x20, 0x00FF, 0, 0x0050}, {1, 0x20, 0x0101, 0, 0x0050}, false, 0x50, 0x0110},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kUpdate;
        c.spans = {"update_course_objects"};
        // The damage routine is expected to run only in the rows that hit.
        if (r.hit) c.spans.push_back("player_damage");
        c.max_interpreted_share = 0.3;  // the hit's sound request
        c.setup = [r](gb_context* m) {
            put_records(m, {r.before, Record{}, Record{}});
            kit::set_ram16(m, kDistance, r.distance);
            kit::set_ram(m, guest::player_x, r.player_x);
            // The objects mostly have an x high byte of 0, so a 16-bit comparison would find them
            // about 0x100 away and miss the hits these rows expect.
            kit::set_ram(m, static_cast<u16>(guest::player_x + 1), 0x01);
            kit::set_ram(m, kSpeed, 0x40);
            kit::set_ram(m, guest::health, 3);
            kit::set_ram(m, kCooldown, r.cooldown);
            kit::set_ram(m, kImmunity, 0);
        };
        c.check = [r](gb_context* t) {
            expect_record(t, 0, r.after);
            EXPECT_EQ(kit::ram(t, record_at(1)), 0);
            // A hit empties the gauge whether or not the player is cooling down.
            EXPECT_EQ(kit::ram(t, kSpeed), r.hit ? 0 : 0x40);
            // Health drops from 3 to 2 only when the hit meets a cooldown of 0; in the row with a
            // cooldown of 5 it stays at 3.
            EXPECT_EQ(kit::ram(t, guest::health), r.hit && !r.cooldown ? 2 : 3);
            EXPECT_EQ(kit::ram16(t, kRecord), record_at(2)) << "the last record's address";
            // The index has counted past the last record, while the record address still points at
            // the last one.
            EXPECT_EQ(kit::ram(t, kIndex), 3);
        };
        cases.push_back(c);
    }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

// The exchange pass runs on the positions after this frame's moves, from
// each object in use in turn; dropped and free records take no part.
TEST_F(Bank02CourseObjects, UpdateExchangesSpeedsAfterTheMoves) {
    constexpr u16 kAt = 0x0480;
    struct Row {
        const char* name;
        Records before;
        std::array<u8, 3> want_speeds;
        std::array<u8, 3> want_types;
    };
    // Speeds move the objects first. In the first row 0x0470 + 1 meets 0x0471, so each object sees
    // the other level with it and the two exchanges cancel out. In the second row the objects end
    // at 0x0471 and 0x0470: only the one ahead exchanges, so the swap stays. In the third, record
    // 2 moves from 0x046F by 2 to 0x0471 and swaps with record 0 when its own turn comes.
    const Row rows[] = {
        {"level after the moves: exchanged from both sides, kept",
         {Record{1, 0x10, 0x0470, 0, 0x50}, Record{2, 0x00, 0x0471, 0, 0x60}, Record{}}, {0x10, 0x00, 0}, {1, 2, 0}},
        {"level before the moves, one unit apart after: exchanged once",
         {Record{1, 0x10, 0x0470, 0, 0x50}, Record{2, 0x00, 0x0470, 0, 0x60}, Record{}}, {0x00, 0x10, 0}, {1, 2, 0}},
        {"the later record one unit ahead: exchanged once",
         {Record{1, 0x00, 0x0470, 0, 0x50}, Record{}, Record{3, 0x20, 0x046F, 0, 0x40}}, {0x20, 0, 0x00}, {1, 0, 3}},
        {"32 pixels apart: no exchange",
         {Record{1, 0x00, 0x0470, 0, 0x50}, Record{2, 0x20, 0x046F, 0, 0x70}, Record{}}, {0x00, 0x20, 0}, {1, 2, 0}},
        {"one unit ahead of an object dropped this frame: no exchange",
         {Record{1, 0x00, 0x0451, 0, 0x50}, Record{2, 0x20, 0x0450, 0, 0x50}, Record{}}, {0x00, 0x20, 0}, {1, 0, 0}},
        {"all three free", {}, {0, 0, 0}, {0, 0, 0}},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kUpdate;
        c.spans = {"update_course_objects"};
        // The exchange routine is called only for objects still in use, so with all three records
        // free it must not be expected.
        if (r.want_types[0] || r.want_types[1] || r.want_types[2]) c.spans.push_back("exchange_course_object_speeds");
        c.setup = [r](gb_context* m) {
            put_records(m, r.before);
            kit::set_ram16(m, kDistance, kAt);
            // No object in these rows is 0x1E or 0x1F behind, so none is tested for a hit and the
            // gauge has to keep its 0x40.
            kit::set_ram(m, guest::player_x, 0x90);
            kit::set_ram(m, kSpeed, 0x40);
            // Values that cannot be the final ones: the pass has to write the last record's
            // address and index 3 even when all the records are free.
            kit::set_ram16(m, kRecord, 0xEEEE);
            kit::set_ram(m, kIndex, 0xEE);
        };
        c.check = [r](gb_context* t) {
            for (int k = 0; k < 3; k++) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(k) + 1)), r.want_speeds[k]) << "speed of record " << k;
                EXPECT_EQ(kit::ram(t, record_at(k)), r.want_types[k]) << "type of record " << k;
            }
            EXPECT_EQ(kit::ram(t, kSpeed), 0x40);
            EXPECT_EQ(kit::ram16(t, kRecord), record_at(2));
            EXPECT_EQ(kit::ram(t, kIndex), 3);
        };
        cases.push_back(c);
    }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

// The current object is record 0 (speed 0x11); record 1 (speed 0x22) and
// record 2 (speed 0x33) lie where each row puts them.
TEST_F(Bank02CourseObjects, TouchingObjectsExchangeSpeeds) {
    struct Row {
        const char* name;
        u16 y0, x0;
        u8 type1;
        u16 y1, x1;
        u8 type2;
        u16 y2, x2;
        u8 want0, want1, want2;
    };
    // An exchange needs the other record in use, less than 0x20 between the two x, and the current
    // object level with the other or one unit ahead. Both distances are full 16-bit values: 0x0100
    // apart in x or 0x0101 in y is not touching, although the low bytes alone would pass. In the
    // last row record 0 takes 0x22 from record 1 and then trades it for 0x33 with record 2, which
    // leaves 0x33, 0x11, 0x22.
    const Row rows[] = {
        {"level, 0x1F apart", 0x0100, 0x0050, 1, 0x0100, 0x0031, 0, 0, 0, 0x22, 0x11, 0x33},
        {"level, 0x20 apart: no", 0x0100, 0x0050, 1, 0x0100, 0x0030, 0, 0, 0, 0x11, 0x22, 0x33},
        {"level, the other 0x1F to the right", 0x0100, 0x0050, 1, 0x0100, 0x006F, 0, 0, 0, 0x22, 0x11, 0x33},
        {"level, 0x20 to the right: no", 0x0100, 0x0050, 1, 0x0100, 0x0070, 0, 0, 0, 0x11, 0x22, 0x33},
        {"level, x 0x0110 against 0x0010: no", 0x0100, 0x0110, 1, 0x0100, 0x0010, 0, 0, 0, 0x11, 0x22, 0x33},
        {"one unit ahead of the other", 0x0100, 0x0050, 2, 0x00FF, 0x0050, 0, 0, 0, 0x22, 0x11, 0x33},
        {"two units ahead: no", 0x0100, 0x0050, 2, 0x00FE, 0x0050, 0, 0, 0, 0x11, 0x22, 0x33},
        {"one unit behind: no", 0x0100, 0x0050, 2, 0x0101, 0x0050, 0, 0, 0, 0x11, 0x22, 0x33},
        {"0x101 units ahead: no", 0x0201, 0x0050, 2, 0x0100, 0x0050, 0, 0, 0, 0x11, 0x22, 0x33},
        {"a free record is passed", 0x0100, 0x0050, 0, 0x0100, 0x0050, 0, 0, 0, 0x11, 0x22, 0x33},
        {"two others in turn", 0x0100, 0x0050, 1, 0x0100, 0x0040, 3, 0x00FF, 0x0060, 0x33, 0x11, 0x22},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kExchange;
        c.spans = {"exchange_course_object_speeds"};
        c.setup = [r](gb_context* m) {
            // Three different speeds, so the result shows which records traded and in which order.
            put_records(m, {Record{1, 0x11, r.y0, 0, r.x0}, Record{r.type1, 0x22, r.y1, 0, r.x1},
                            Record{r.type2, 0x33, r.y2, 0, r.x2}});
            // The current object's position is given here as well as in its record. The two have
            // to agree, as they would for an object the update has just handled.
            kit::set_ram16(m, guest::object_y, r.y0);
            kit::set_ram16(m, guest::object_x, r.x0);
            kit::set_ram16(m, kRecord, record_at(0));
            kit::set_ram(m, kIndex, 0);
            kit::set_ram(m, kOther, 0xEE);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(0) + 1)), r.want0);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(1) + 1)), r.want1);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(2) + 1)), r.want2);
            // All three indices have been tried by the end, whether or not an exchange took place.
            EXPECT_EQ(kit::ram(t, kOther), 3);
            EXPECT_EQ(kit::ram(t, record_at(1)), r.type1) << "types stay";
        };
        cases.push_back(c);
    }
    // The current object as record 1: record 0 is passed over as the other,
    // record 1 is not met against itself.
    kit::Case c;
    c.name = "current record 1, level with record 0";
    c.entry = kExchange;
    c.spans = {"exchange_course_object_speeds"};
    c.setup = [](gb_context* m) {
        put_records(m, {Record{1, 0x11, 0x0100, 0, 0x0050}, Record{2, 0x22, 0x0100, 0, 0x0050}, Record{}});
        kit::set_ram16(m, guest::object_y, 0x0100);
        kit::set_ram16(m, guest::object_x, 0x0050);
        kit::set_ram16(m, kRecord, record_at(1));
        kit::set_ram(m, kIndex, 1);
    };
    c.check = [](gb_context* t) {
        // One exchange swaps the two speeds. A second one between the same records would put 0x11
        // and 0x22 back, so this also shows that it happened only once.
        EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(0) + 1)), 0x22);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(1) + 1)), 0x11);
    };
    cases.push_back(c);
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

TEST_F(Bank02CourseObjects, ClearFreesTheThreeRecordsOnly) {
    kit::Case c;
    c.name = "three records in use";
    c.entry = kClear;
    c.spans = {"clear_course_objects"};
    c.setup = [](gb_context* m) {
        // Fills the 21 bytes of the records and one byte on each side, so that a write outside the
        // records would show.
        for (u16 a = static_cast<u16>(kObjects - 1); a <= record_at(3); a++) kit::set_ram(m, a, 0x55);
    };
    c.check = [](gb_context* t) {
        for (u16 a = static_cast<u16>(kObjects - 1); a <= record_at(3); a++) {
            // Freeing a record clears its type byte alone; the other six bytes keep their old
            // contents.
            const bool type = a == record_at(0) || a == record_at(1) || a == record_at(2);
            EXPECT_EQ(kit::ram(t, a), type ? 0 : 0x55) << std::hex << a;
        }
        EXPECT_EQ(t->a, 0);
        EXPECT_EQ(t->b, 0);
        // The registers at the return are checked too: the step of 7 between records in DE, and HL
        // just past the third record.
        EXPECT_EQ(t->de, 7);
        EXPECT_EQ(t->hl, record_at(3));
    };
    kit::run_cases(course_objects::image_built(), {c}, kit::from_rom_bank(2));
}

TEST_F(Bank02CourseObjects, FindFreeGivesTheFirstFreeRecordOrClearsCarry) {
    struct Row {
        const char* name;
        std::array<u8, 3> types;
        // The routine answers in the carry flag: set when a free record was found, clear when
        // there is none.
        bool found;
        // With no free record this is 3, and HL then points past the last record, so a caller has
        // to look at the carry before using either.
        u8 index;
    };
    const Row rows[] = {
        {"all free", {0, 0, 0}, true, 0},
        {"the second", {1, 0, 0}, true, 1},
        {"the third", {3, 2, 0}, true, 2},
        {"none", {1, 2, 3}, false, 3},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kFindFree;
        c.spans = {"find_free_course_object"};
        c.setup = [r](gb_context* m) {
            for (int k = 0; k < 3; k++) kit::set_ram(m, record_at(k), r.types[k]);
            // The carry starts as the opposite of the expected answer, so a routine that leaves
            // the flag alone fails.
            m->flag_c = r.found ? 0 : 1;
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(t->flag_c, r.found ? 1 : 0);
            EXPECT_EQ(t->b, r.index);
            EXPECT_EQ(t->hl, record_at(r.index));
            EXPECT_EQ(t->de, 7);
            EXPECT_EQ(t->flag_n, 0);
            // The other results depend on how the search ended: A is checked only when all three
            // records were in use, and then holds the count 3.
            if (r.found) {
                EXPECT_EQ(t->flag_h, 0);
            } else {
                EXPECT_EQ(t->a, 3);
            }
        };
        cases.push_back(c);
    }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

// The random generator behind 0x1497: the 32-bit state shifts left, the new
// bit 0 = NOT(bit 31 XOR bit 21 XOR bit 1 XOR bit 0); the byte is the low one.
u8 next_random(u32& s) {
    const u32 bit = ~((s >> 31) ^ (s >> 21) ^ (s >> 1) ^ s) & 1;
    s = (s << 1) | bit;
    return static_cast<u8>(s & 0xFF);
}

void set_random(gb_context* c, u32 state) {
    // The state is stored low byte first, so its first byte is also the random byte last given
    // out. random_of reads it back in the same order.
    for (int k = 0; k < 4; k++) kit::set_ram(c, static_cast<u16>(guest::random_state + k), static_cast<u8>(state >> (8 * k)), 0);
}

u32 random_of(const gb_context* t) {
    u32 s = 0;
    for (int k = 0; k < 4; k++) s |= static_cast<u32>(kit::ram(t, static_cast<u16>(guest::random_state + k))) << (8 * k);
    return s;
}

// The object the rules place for a random state and a base speed.
Record placed(u32 state, u8 base, u16 distance) {
    // The order of these draws is part of the rule: the first byte makes the type, the second the
    // speed and the third x.
    const u8 r0 = next_random(state), r1 = next_random(state), r2 = next_random(state);
    next_random(state);
    // The type is 1 to 3, and the speed is cut to 8 bits, so a high base can wrap. x lies between
    // 0x10 and 0x8F, which always leaves its high byte 0.
    return {static_cast<u8>((r0 & 0x0F) % 3 + 1), static_cast<u8>((r1 & 7) + base), distance, 0,
            static_cast<u16>((r2 & 0x7F) + 0x10)};
}

TEST_F(Bank02CourseObjects, PlacementWaitsForAClearCourseAndTheSmallestGap) {
    constexpr u16 kAt = 0x0480;
    struct Row {
        const char* name;
        u16 entry;
        u8 level;
        Records before;
        u16 gap_before;  // only read at 0x6EC9
        // The record that should receive the object, which is the first free one and not the one
        // next to the nearest object.
        int placed_at;   // -1: nothing placed
        u16 want_gap;
    };
    const Record behind1{2, 0x20, kAt - 1, 5, 0x40};
    // The gap is the smallest distance of an object in use behind course_distance. An object is
    // placed when the gap reaches the spacing of the difficulty, 0x30 at 0, 1 at 1 and 0x0100 at
    // 2, or when it is 0, as with all records free. An object level or ahead ends the scan with a
    // gap of 0xFFFF, and that blocks the placement however large it is. Objects 0x40 and 0x200
    // behind give a gap of 0x40, enough at difficulty 0, so record 1 is filled.
    const Row rows[] = {
        {"all free: placed in record 0, the gap stays 0", kPlace, 0, {}, 0, 0, 0x0000},
        {"a free record's old bytes are all replaced (x high byte 0)", kPlace, 0,
         {Record{0, 0x33, 0x1234, 0x0F, 0x5577}, Record{}, Record{}}, 0, 0, 0x0000},
        {"a gap equal to the smallest (1)", kPlace, 1, {behind1, Record{}, Record{}}, 0, 1, 0x0001},
        {"a gap below the smallest (0x30)", kPlace, 0, {Record{1, 8, kAt - 0x2F, 0, 0}, Record{}, Record{}}, 0, -1, 0x002F},
        {"a gap of 0x30 at difficulty 0", kPlace, 0, {Record{}, Record{1, 8, kAt - 0x30, 0, 0}, Record{}}, 0, 0, 0x0030},
        {"level with course_distance blocks; the scan stops there", kPlace, 1,
         {Record{1, 8, kAt, 0, 0}, Record{1, 8, kAt - 0x200, 0, 0}, Record{}}, 0, -1, 0xFFFF},
        {"ahead blocks", kPlace, 1, {Record{}, Record{}, Record{3, 8, kAt + 0x300, 0, 0}}, 0, -1, 0xFFFF},
        {"the smallest of two gaps decides", kPlace, 0,
         {Record{1, 8, kAt - 0x200, 0, 0}, Record{}, Record{2, 8, kAt - 0x20, 0, 0}}, 0, -1, 0x0020},
        {"the smallest first, then a larger one", kPlace, 0,
         {Record{2, 8, kAt - 0x40, 0, 0}, Record{}, Record{1, 8, kAt - 0x200, 0, 0}}, 0, 1, 0x0040},
        {"large enough but no record free", kPlace, 0,
         {Record{1, 8, kAt - 0x90, 0, 0}, Record{2, 8, kAt - 0x80, 0, 0}, Record{3, 8, kAt - 0x100, 0, 0}}, 0, -1,
         0x0080},
        {"high bytes first: 0x00FF against 0x0100", kPlace, 2, {Record{1, 8, kAt - 0xFF, 0, 0}, Record{}, Record{}}, 0,
         -1, 0x00FF},
        {"0x0100 against 0x0100; the speed wraps", kPlace, 2, {Record{1, 8, kAt - 0x100, 0, 0}, Record{}, Record{}}, 0,
         1, 0x0100},
        {"0x0200 against 0x0100 (low bytes below)", kPlace, 2, {Record{}, Record{}, Record{1, 8, kAt - 0x200, 0, 0}}, 0,
         0, 0x0200},
        {"the row address wraps into 0x7005", kPlaceAfterScan, course_objects::kWrappedSpacing.level, {}, 0, 0, 0x0000},
        {"entered after the scan with a gap of 0", kPlaceAfterScan, 2, {Record{1, 8, kAt, 0, 0}, Record{}, Record{}}, 0,
         1, 0x0000},
        {"entered after the scan with a small gap", kPlaceAfterScan, 2, {}, 0x00F0, -1, 0x00F0},
    };
    // The second random byte AND 7 is 0, 0, 4 and 3 for these states: the
    // last gives the speed its low bits.
    constexpr u32 kSeeds[] = {0x12345678, 0xA5F00F5A, 0x00000001, 0x0F1E2D3C};
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        for (u32 seed : kSeeds) {
            kit::Case c;
            // The seed is part of the name because each row runs once for each seed.
            c.name = std::string(r.name) + ", seed " + std::to_string(seed);
            c.entry = r.entry;
            c.spans = {"place_course_object"};
            // The search for a free record runs whenever the gap is large enough, even if it then
            // finds none. The row with three records in use and a gap of 0x0080 is that case, so
            // it is picked out by its gap; a new row that shares this value has to reach the
            // search too.
            if (r.placed_at >= 0 || r.want_gap == 0x0080) c.spans.push_back("find_free_course_object");
            c.max_interpreted_share = 0.6;  // the home random, divide and remainder routines
            c.setup = [r, seed](gb_context* m) {
                put_records(m, r.before);
                kit::set_ram16(m, kDistance, kAt);
                kit::set_ram(m, kLevel, r.level);
                // Matters for the cases that enter after the scan. Those that enter at the start
                // have the gap worked out from the records.
                kit::set_ram16(m, kGap, r.gap_before);
                set_random(m, seed);
            };
            c.check = [r, seed](gb_context* t) {
                // Starts from the base speed of the wrapped table row, which the loop replaces
                // when the row's difficulty is among the regular spacings.
                u8 base = course_objects::kWrappedSpacing.speed;
                for (const auto& s : course_objects::kSpacing)
                    if (s.level == r.level) base = s.speed;
                EXPECT_EQ(kit::ram16(t, kGap), r.want_gap);
                for (int k = 0; k < 3; k++)
                    expect_record(t, k, k == r.placed_at ? placed(seed, base, kAt) : r.before[k]);
                u32 s = seed;
                // A refused placement must leave the generator alone, with the seed still in
                // memory; a placed object advances it by four steps, one more than placed() uses
                // for the record's fields.
                if (r.placed_at >= 0)
                    for (int k = 0; k < 4; k++) next_random(s);
                EXPECT_EQ(random_of(t), s) << "four random bytes per placement";
            };
            cases.push_back(c);
        }
    kit::run_cases(course_objects::image_built(), cases, kit::from_rom_bank(2));
}

}  // namespace
