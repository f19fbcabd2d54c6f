// The door row search's head (01:6B14), translated and compared with the
// interpreter with bank 1 mapped: no search while the player stands on an
// object, the door table and row loop each scene with doors picks, and no
// search in a scene without doors.
//
// The image is the home-bank one without its scene stand-ins, plus
// fixtures/door_entry_stand_ins.sm83, whose row loops stand in for the
// game's (their bytes are not listed): they note the table (HL) and row size
// they were given and answer with the test's trigger byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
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

const u16 kPlatform = kit::guest_addr("platform_index");
constexpr u16 kLookup = 0x6B14;
// What the stand-in loops note and answer.
constexpr u16 kSearches = 0xCB60, kAnswer = 0xCB61, kDoorBytes = 0xCB62, kRowSize = 0xCB6D, kTable = 0xCB6E;

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = [] {
        kit::ImageBuilder b = home_bank::base_builder();
        b.without_listing("map_cell_probes.sm83")  // the fixture's cell probe stands there
            .stand_ins({kit::fixture("door_entry_stand_ins.sm83")});
        return doors::with_loop_jumps(b).build();
    }();
    return built;
}

class Bank01DoorLookup : public kit::TranslatedTest {
protected:
    Bank01DoorLookup() : TranslatedTest(image(), {"door_trigger_lookup", "door_trigger_lookup_none"}) {}
};

// The spans a search in the k-th scene of the order runs through (the
// platform test and every scene block up to its own).
std::vector<std::string> spans_to(size_t k) {
    std::vector<std::string> spans = {"door_trigger_lookup"};
    char name[40];
    for (size_t j = 1; j <= k && j < doors::scene_tables().size(); ++j) {
        std::snprintf(name, sizeof name, "door_table_select_%02x", doors::scene_tables()[j].scene);
        spans.push_back(name);
    }
    return spans;
}

kit::Case lookup_case(const std::string& name, u8 scene, u8 platform, kit::Check check) {
    kit::Case c;
    c.name = name;
    c.entry = kLookup;
    c.max_interpreted_share = 0.7;  // the scene's JP and the stand-in loop
    c.setup = [scene, platform](gb_context* ctx) {
        kit::bus_write(ctx, guest::scene_number, scene);
        kit::bus_write(ctx, kPlatform, platform);
        kit::bus_write(ctx, kSearches, 0);
        kit::bus_write(ctx, kAnswer, 0x85);
        kit::bus_write(ctx, kRowSize, 0x5A);
        kit::bus_write16(ctx, kTable, 0x5A5A);
        ctx->hl = 0x1234;
        ctx->a = 0x77;
        ctx->flag_n = 0;
    };
    c.check = std::move(check);
    return c;
}

// No row searched: A = 0 by SUB A (Z and N set), HL as it was.
void expect_no_search(gb_context* t) {
    EXPECT_EQ(kit::ram(t, kSearches), 0) << "row searches";
    EXPECT_EQ(t->a, 0);
    EXPECT_EQ(t->flag_z, 1) << "SUB A";
    EXPECT_EQ(t->flag_n, 1) << "SUB A";
    EXPECT_EQ(t->hl, 0x1234);
    EXPECT_EQ(kit::ram16(t, kTable), 0x5A5A);
}

// Every scene with doors: its table in HL and the loop of its row size,
// whose answer comes back.
TEST_F(Bank01DoorLookup, EachDoorSceneSearchesItsTable) {
    std::vector<kit::Case> table;
    const auto& scenes = doors::scene_tables();
    for (size_t k = 0; k < scenes.size(); ++k) {
        const doors::SceneTable s = scenes[k];
        char name[40];
        std::snprintf(name, sizeof name, "scene 0x%02X", s.scene);
        kit::Case c = lookup_case(name, s.scene, 0xFF, [s](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kSearches), 1) << "row searches";
            EXPECT_EQ(kit::ram16(t, kTable), s.table) << "door table";
            EXPECT_EQ(kit::ram(t, kRowSize), s.row_size) << "row loop";
            EXPECT_EQ(t->a, 0x85) << "the loop's answer";
            EXPECT_EQ(t->hl, kDoorBytes);
        });
        c.spans = spans_to(k);
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// On an object (any platform_index but 0xFF) no table is searched, even in
// a scene with doors; a scene without doors gets A = 0 after every block.
TEST_F(Bank01DoorLookup, NoSearchOnAnObjectOrWithoutDoors) {
    std::vector<kit::Case> table;
    for (u8 platform : {u8{0x00}, u8{0x07}, u8{0xFE}}) {
        char name[40];
        std::snprintf(name, sizeof name, "platform 0x%02X in scene 6", platform);
        kit::Case c = lookup_case(name, 0x06, platform, expect_no_search);
        c.spans = {"door_trigger_lookup", "door_trigger_lookup_none"};
        table.push_back(c);
    }
    for (u8 scene : {u8{0x0A}, u8{0x0B}, u8{0x0C}, u8{0x0D}, u8{0x10}, u8{0x14}, u8{0x15}, u8{0x16}, u8{0x17},
                     u8{0x18}, u8{0x1D}, u8{0x1E}, u8{0x86}, u8{0xFF}}) {
        char name[40];
        std::snprintf(name, sizeof name, "scene 0x%02X", scene);
        kit::Case c = lookup_case(name, scene, 0xFF, expect_no_search);
        c.spans = spans_to(doors::scene_tables().size());
        c.spans.push_back("door_trigger_lookup_none");
        table.push_back(c);
    }
    kit::run_cases(image(), table, kit::from_rom_bank(1));
}

// Translated and interpreted step by step: the first and the last scene of
// the order, a scene without doors, and the platform exit.
TEST_F(Bank01DoorLookup, LockstepWithTheInterpreter) {
    struct Row {
        const char* name;
        u8 scene, platform;
    };
    const Row rows[] = {{"scene 6", 0x06, 0xFF}, {"scene 5", 0x05, 0xFF}, {"scene 0x10", 0x10, 0xFF},
                        {"on an object", 0x19, 0x02}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kit::Case c = lookup_case(r.name, r.scene, r.platform, {});
        c.spans = {"door_trigger_lookup"};
        kit::run_routine_lockstep(image(), kit::call_of(c, kit::from_rom_bank(1)));
    }
}

}  // namespace
