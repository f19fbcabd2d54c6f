// Scene 0x0B's object and marker sprites (02:6F51, 02:6F86, 02:6FB0,
// 02:6FE1 and 02:7005), the home sprite routine 0x389A a stand-in that
// notes what each call gives it and moves DE on: the band
// and row of the distance behind course_distance, x scaled to the course's
// width at that row, the size pair of the type and band, the order the
// records are visited in, the DE carried from sprite to sprite, and the
// markers' places.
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

using namespace course_objects;

constexpr u16 kDrawObjects = 0x6F51, kDrawObject = 0x6F86, kDrawMarkers = 0x6FB0;
const u16 kObjects = kit::guest_addr("course_objects");
const u16 kDistance = kit::guest_addr("course_distance");
const u16 kBlock = kit::guest_addr("course_block");
const u16 kMap = kit::guest_addr("course_map");
const u16 kBand = kit::guest_addr("course_object_band");
const u16 kType = kit::guest_addr("course_sprite_type");
const u16 kSize = kit::guest_addr("object_sprite_size");
const u16 kKeptDe = kit::guest_addr("course_sprite_de");
const u16 kFraction = kit::guest_addr("course_object_fraction");
const std::vector<std::string> kSpans = {"draw_course_object", "project_course_sprite", "course_sprite_size_table"};

class Bank02CourseSprites : public kit::TranslatedTest {
protected:
    Bank02CourseSprites()
        : TranslatedTest(sprites_image(), {"draw_course_objects", "draw_course_object", "draw_course_markers",
                                         "draw_course_marker", "project_course_sprite"}) {}
};

// Where the rules put a sprite `distance` units behind (already halved for
// a marker) at sideways position x, of `type`, on segment `kind`.
struct Place {
    // The fields after band mean something only when drawn is true.
    bool drawn;
    u8 band, row, x, size0, size1;
};
// A band covers eight units, and five bands are drawn: 39 behind is band 4 with 7 units over, 40
// is band 5 and gives no sprite. The cast to a byte belongs to the rule, since 0x801 >> 3 = 0x100
// has to come out as band 0.
Place place_of(u16 distance, u8 x, u8 type, u8 kind) {
    const u8 band = static_cast<u8>(distance >> 3);
    if (band >= 5) return {false, band, 0, 0, 0, 0};
    const u8 c = static_cast<u8>(kBandRow[band] + row_offset(band, distance & 7));
    // x runs from 0 to 160 across the course: 0 lands on the left edge, and 160 gives back the
    // full width, thus the right edge. Larger values such as 0xFF go past it and are not limited.
    const u8 q = static_cast<u8>(((edge_width(kind, c) * x) & 0xFFFF) / 160);
    // Type 3 and the markers' type 4 have size tables of their own; all other types share table 0.
    const int table = type == 3 ? 1 : type == 4 ? 2 : 0;
    return {true, band, static_cast<u8>(c + 0x38), static_cast<u8>(q + edge_left(kind, c)), size_byte(table, band, 0),
            size_byte(table, band, 1)};
}

// Sets the block and the kind of that one map cell. The block is given apart from course_distance,
// so a case can show that the kind is looked up by course_block.
void put_map(gb_context* m, u16 block, u8 kind) {
    kit::set_ram16(m, kBlock, block);
    kit::set_ram(m, static_cast<u16>(kMap + block), kind);
}

// 0xEE marks a byte the routine has not written. This has to come before a case's own values, and
// the count of 0 empties the list of noted sprites.
void blank_work_bytes(gb_context* m) {
    for (u16 a : {kBand, kType, kSize, static_cast<u16>(kSize + 1), kFraction}) kit::set_ram(m, a, 0xEE);
    kit::set_ram(m, kSpriteCount, 0);
    kit::set_ram16(m, guest::object_y, 0xEEEE);
    kit::set_ram16(m, guest::object_x, 0xEEEE);
}

// The sprite routine's call `s` against the place the rules give.
void expect_sprite(const Sprite& s, const Place& p, u8 type) {
    EXPECT_TRUE(p.drawn);
    EXPECT_EQ(s.y, p.row);
    EXPECT_EQ(s.x, p.x);
    EXPECT_EQ(s.size0, p.size0);
    EXPECT_EQ(s.size1, p.size1);
    EXPECT_EQ(s.type, type);
    EXPECT_EQ(s.band, p.band);
}

TEST_F(Bank02CourseSprites, ObjectStandsAtItsBandRowAndScaledX) {
    struct Row {
        const char* name;
        u8 type;
        u16 distance, y;
        u8 x, kind;
        u16 block;
    };
    // The distance behind is course_distance less the record's y: 0x0300 - 0x02E1 is 31, so band 3
    // with 7 units over. Block 0x0150 needs both bytes of course_block to find its map cell.
    const Row rows[] = {
        {"at course_distance: band 0, first row", 1, 0x0300, 0x0300, 0x50, 2, 0x0060},
        {"7 behind", 2, 0x0300, 0x02F9, 0x50, 2, 0x0060},
        {"8 behind: band 1", 2, 0x0300, 0x02F8, 0x50, 2, 0x0060},
        {"39 behind: band 4, the last drawn", 3, 0x0300, 0x02D9, 0x50, 2, 0x0060},
        {"40 behind: band 5 written, nothing drawn", 3, 0x0300, 0x02D8, 0x50, 2, 0x0060},
        {"0x801 behind: band 0x100 keeps 0 in its low byte", 1, 0x0900, 0x00FF, 0x50, 2, 0x0060},
        {"x = 0: the left edge", 1, 0x0300, 0x02F0, 0x00, 4, 0x0060},
        {"x = 0xA0: the right edge", 1, 0x0300, 0x02F0, 0xA0, 4, 0x0060},
        {"x = 0xFF", 3, 0x0300, 0x02F0, 0xFF, 7, 0x0060},
        {"the kind under the player over a page", 2, 0x0300, 0x02E1, 0x33, 6, 0x0150},
        {"any other type takes the first size table", 7, 0x0300, 0x02E1, 0x33, 1, 0x0010},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kDrawObject;
        c.spans = kSpans;
        // From 40 units on, the size table is taken off the list of spans; 39 behind still needs
        // it for band 4.
        if (static_cast<u16>(r.distance - r.y) >= 40) c.spans.pop_back();
        c.max_interpreted_share = 0.8;  // the home divide, the stand-ins
        c.setup = [r](gb_context* m) {
            blank_work_bytes(m);
            // A record is seven bytes: type at 0, y as a word at 2, the fraction at 4, x as a word
            // at 5. The high byte 1 in x shows that it is copied but takes no part in the scaling.
            kit::set_ram(m, kObjects, r.type);
            kit::set_ram(m, static_cast<u16>(kObjects + 1), 0x44);
            kit::set_ram16(m, static_cast<u16>(kObjects + 2), r.y);
            kit::set_ram(m, static_cast<u16>(kObjects + 4), 0x09);
            kit::set_ram16(m, static_cast<u16>(kObjects + 5), static_cast<u16>(0x0100 | r.x));
            kit::set_ram16(m, kDistance, r.distance);
            put_map(m, r.block, r.kind);
            kit::set_ram16(m, kKeptDe, 0x5678);
            m->hl = kObjects;
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kType), r.type);
            EXPECT_EQ(kit::ram(t, kFraction), 0x09);
            // Drawing replaces only the low bytes of object_y and object_x by screen places; the
            // high bytes keep what came from the record.
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_y + 1)), r.y >> 8);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_x + 1)), 0x01);
            const Place p = place_of(static_cast<u16>(r.distance - r.y), r.x, r.type, r.kind);
            // The band is stored before the test for drawing, so 5 is expected here even with no
            // sprite.
            EXPECT_EQ(kit::ram(t, kBand), p.band);
            const std::vector<Sprite> drawn = sprites_of(t);
            ASSERT_EQ(drawn.size(), p.drawn ? 1u : 0u);
            if (!p.drawn) return;
            expect_sprite(drawn[0], p, r.type);
            EXPECT_EQ(drawn[0].de, 0x5678) << "DE from course_sprite_de";
            EXPECT_EQ(kit::ram16(t, kKeptDe), 0x5779) << "DE kept after the sprite routine";
            EXPECT_EQ(kit::ram(t, guest::object_y), p.row);
            EXPECT_EQ(kit::ram(t, guest::object_x), p.x);
        };
        cases.push_back(c);
    }
    // Ahead of course_distance: the work bytes filled, the band untouched.
    kit::Case ahead;
    ahead.name = "one unit ahead";
    ahead.entry = kDrawObject;
    ahead.spans = {"draw_course_object"};
    ahead.setup = [](gb_context* m) {
        blank_work_bytes(m);
        kit::set_ram(m, kObjects, 2);
        kit::set_ram16(m, static_cast<u16>(kObjects + 2), 0x0301);
        kit::set_ram16(m, static_cast<u16>(kObjects + 5), 0x0040);
        kit::set_ram16(m, kDistance, 0x0300);
        m->hl = kObjects;
    };
    // 0x0300 - 0x0301 would wrap to 0xFFFF. The band still at 0xEE shows that the routine returned
    // before storing one, though after copying the record.
    ahead.check = [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kType), 2);
        EXPECT_EQ(kit::ram16(t, guest::object_y), 0x0301);
        EXPECT_EQ(kit::ram16(t, guest::object_x), 0x0040);
        EXPECT_EQ(kit::ram(t, kBand), 0xEE);
        EXPECT_TRUE(sprites_of(t).empty());
    };
    cases.push_back(ahead);
    kit::Case free_record;
    free_record.name = "a free record";
    free_record.entry = kDrawObject;
    free_record.spans = {"draw_course_object"};
    free_record.setup = [](gb_context* m) {
        blank_work_bytes(m);
        kit::set_ram(m, kObjects, 0);
        m->hl = kObjects;
    };
    // Type 0 ends the routine earlier than a record ahead does: not even the type is copied.
    free_record.check = [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kType), 0xEE);
        EXPECT_EQ(kit::ram(t, kBand), 0xEE);
    };
    cases.push_back(free_record);
    kit::run_cases(sprites_image(), cases, kit::from_rom_bank(2));
}

// Records 0, 1, 2 forward on an even frame, backward on an odd one: the
// last one drawn is the one the sprite work bytes show. With all three free
// the DE given is kept as it came.
TEST_F(Bank02CourseSprites, RecordsAreVisitedInAlternatingOrder) {
    struct Row {
        const char* name;
        u8 frame;
        bool in_use;
        // Index of the record drawn last, or -1 for none; the check derives the whole order from
        // it.
        int last;
    };
    const Row rows[] = {
        {"even frame", 0x10, true, 2},
        {"odd frame", 0x11, true, 0},
        {"all free", 0x11, false, -1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kDrawObjects;
        c.spans = {"draw_course_objects", "draw_course_object"};
        c.max_interpreted_share = 0.8;
        c.setup = [r](gb_context* m) {
            blank_work_bytes(m);
            for (int k = 0; k < 3; k++) {
                // Records 0, 1 and 2 lie 0, 6 and 12 units behind, with types 1 to 3 and x 0x20,
                // 0x40 and 0x60, so each noted sprite can be told from the others.
                const u16 at = static_cast<u16>(kObjects + 7 * k);
                kit::set_ram(m, at, r.in_use ? static_cast<u8>(k + 1) : 0);
                kit::set_ram16(m, static_cast<u16>(at + 2), static_cast<u16>(0x0300 - 6 * k));
                kit::set_ram16(m, static_cast<u16>(at + 5), static_cast<u16>(0x20 * (k + 1)));
            }
            kit::set_ram16(m, kDistance, 0x0300);
            put_map(m, 0x0060, 3);
            kit::set_ram(m, guest::frame_counter, r.frame);
            m->de = 0x1234;
        };
        c.check = [r](gb_context* t) {
            const std::vector<Sprite> drawn = sprites_of(t);
            if (r.last < 0) {
                EXPECT_EQ(kit::ram(t, kType), 0xEE);
                EXPECT_TRUE(drawn.empty());
                // With nothing drawn, the DE given on entry must still have been stored.
                EXPECT_EQ(kit::ram16(t, kKeptDe), 0x1234);
                return;
            }
            ASSERT_EQ(drawn.size(), 3u);
            for (int n = 0; n < 3; n++) {
                SCOPED_TRACE("sprite " + std::to_string(n));
                const int k = r.last == 2 ? n : 2 - n;
                expect_sprite(drawn[n], place_of(static_cast<u16>(6 * k), static_cast<u8>(0x20 * (k + 1)),
                                                 static_cast<u8>(k + 1), 3),
                              static_cast<u8>(k + 1));
                // The three calls see 0x1234, 0x1335 and 0x1436, and 0x1537 is left at the end.
                EXPECT_EQ(drawn[n].de, 0x1234 + 0x0101 * n) << "DE carried from the sprite before";
            }
            EXPECT_EQ(kit::ram16(t, kKeptDe), 0x1234 + 0x0101 * 3);
        };
        cases.push_back(c);
    }
    kit::run_cases(sprites_image(), cases, kit::from_rom_bank(2));
}

// The right marker at every multiple of 0x100, the left one at every odd
// multiple of 0x80, each in bands of 16 units.
TEST_F(Bank02CourseSprites, MarkersStandOnTheEdgesAtTheirMultiples) {
    struct Row {
        const char* name;
        u16 distance;
        bool right_drawn, left_drawn;
        u8 want_band;
    };
    // Halving makes a band 16 units deep: 0x4F >> 1 is 39, band 4, and 0x50 >> 1 is 40, band 5.
    // Each marker is thus drawn over 0x50 units, and as the two stand 0x80 apart, they are never
    // drawn together.
    const Row rows[] = {
        {"0x0000: the right marker in band 0", 0x0300, true, false, 0},
        {"0x4F: the right marker in band 4", 0x034F, true, false, 4},
        {"0x50: band 5, nothing drawn", 0x0350, false, false, 5},
        {"0x80: the left marker in band 0", 0x0380, false, true, 0},
        {"0xCF: the left marker in band 4", 0x03CF, false, true, 4},
        {"0xD0: band 5", 0x03D0, false, false, 5},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kDrawMarkers;
        c.spans = {"draw_course_markers", "draw_course_marker"};
        c.max_interpreted_share = 0.8;
        c.setup = [r](gb_context* m) {
            blank_work_bytes(m);
            kit::set_ram16(m, kDistance, r.distance);
            // Block 0x70 is not 0x0300 >> 3 = 0x60, so the kind has to come from course_block.
            put_map(m, 0x0070, 5);
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kType), 4);
            EXPECT_EQ(kit::ram(t, kFraction), 0);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_x + 1)), 0);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_y + 1)), r.distance >> 8) << "the left marker's y last";
            // The left marker's y is 0x80 in the page of the distance. Undrawn, that low byte
            // stays; drawn, the screen row replaces it.
            if (!r.left_drawn) EXPECT_EQ(kit::ram(t, guest::object_y), 0x80);
            const u16 low = r.distance & 0xFF;
            const std::vector<Sprite> drawn = sprites_of(t);
            ASSERT_EQ(drawn.size(), r.right_drawn || r.left_drawn ? 1u : 0u);
            // The right marker uses x 0xA0 and the left one x 0, the two ends of the scaling in
            // place_of.
            if (r.right_drawn) expect_sprite(drawn[0], place_of(static_cast<u16>(low >> 1), 0xA0, 4, 5), 4);
            if (r.left_drawn) expect_sprite(drawn[0], place_of(static_cast<u16>((low - 0x80) >> 1), 0x00, 4, 5), 4);
            // The left marker comes second, so its band is the one left over. When it is still
            // ahead, as at 0x034F, it stores none and the right marker's band 4 remains.
            EXPECT_EQ(kit::ram(t, kBand), r.want_band);
        };
        cases.push_back(c);
    }
    kit::run_cases(sprites_image(), cases, kit::from_rom_bank(2));
}

}  // namespace
