// The player's work-area load and store (01:7493, 01:74EC), the object-state
// reset (01:7522, whose first instruction the interpreter runs), the
// game-state reset (01:61C5) and the scene-row query (01:637C), translated
// and compared with the interpreter through the routine harness with bank 1
// mapped: each byte they move or set, the bytes they must leave alone, and
// each in lockstep.
//
// The image is the home-bank one without its test levels: its scene_table
// rows carry bytes 7-9 of this test, and 01:6266 three difficulty bytes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kLoad = 0x7493, kStore = 0x74EC, kResetObjects = 0x7522, kResetGame = 0x61C5, kRowFlag = 0x637C;
const u16 kSceneTable = kit::guest_addr("scene_table");
const u16 kDifficultyTable = kit::guest_addr("difficulty_byte_table");
const u16 kDifficulty = kit::guest_addr("difficulty_level");
const u16 kDifficultyByte = kit::guest_addr("difficulty_byte");
const u16 kLabel = kit::guest_addr("scene_level_chars");
const u16 kLives = kit::guest_addr("lives_count");
const u16 kHealth = kit::guest_addr("health");
const u16 kPlatform = kit::guest_addr("platform_index");
const u8 kDifficultyBytes[3] = {0x31, 0x42, 0x53};

// Row bytes 7-9 of scene s: byte 7 is 0 for every third scene.
u8 row_flag(int s) { return s % 3 == 0 ? 0 : static_cast<u8>(0x80 | s); }
u8 row_label(int s, int k) { return static_cast<u8>((k == 0 ? 0x40 : 0x60) + s); }

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = [] {
        std::vector<u8> rows(0x20 * 10, 0);
        for (int s = 0; s < 0x20; ++s) {
            rows[static_cast<size_t>(s * 10 + 7)] = row_flag(s);
            rows[static_cast<size_t>(s * 10 + 8)] = row_label(s, 0);
            rows[static_cast<size_t>(s * 10 + 9)] = row_label(s, 1);
        }
        return home_bank::base_builder()
            .patch("scene_table", rows)
            .patch_at(1, kDifficultyTable, {kDifficultyBytes[0], kDifficultyBytes[1], kDifficultyBytes[2]},
                      "difficulty_byte_table")
            .build();
    }();
    return built;
}

class Bank01PlayerResets : public kit::TranslatedTest {
protected:
    Bank01PlayerResets()
        : TranslatedTest(image(), {"swap_object_work_area", "swap_object_work_area_store", "reset_object_state",
                                   "reset_game_state", "scene_row_flag"}) {}
};

// Every byte the load reads or writes, each a value of its own.
void fill(gb_context* c, u8 base) {
    kit::map_rom_bank(c, 1);
    for (u16 a = 0xFFC6; a <= 0xFFFB; ++a) kit::bus_write(c, a, static_cast<u8>(base + (a - 0xFFC6)));
    for (u16 a = 0xDF70; a <= 0xDFB0; ++a) kit::bus_write(c, a, static_cast<u8>(base + 0x40 + (a - 0xDF70)));
}

// Load: (work-area byte, where it comes from); the position bytes also go
// to the two copies.
const std::pair<u16, u16> kLoadMap[] = {
    {0xFFCD, 0xFFF6}, {0xFFCE, 0xFFF7}, {0xFFCF, 0xFFF8}, {0xFFD0, 0xFFF9}, {0xFFE2, 0xFFF6}, {0xFFE3, 0xFFF7},
    {0xFFE4, 0xFFF8}, {0xFFE5, 0xFFF9}, {0xDF7A, 0xFFF6}, {0xDF7B, 0xFFF7}, {0xDF7C, 0xFFF8}, {0xDF7D, 0xFFF9},
    {0xFFC9, 0xFFE0}, {0xFFCA, 0xDFAD}, {0xFFC8, 0xFFDB}, {0xFFDE, 0xFFDB}, {0xFFDF, 0xFFDC}, {0xFFE7, 0xDF90},
    {0xFFCB, 0xDF7E}, {0xFFCC, 0xDF7F}, {0xFFD4, 0xDFAC}, {0xFFD2, 0xDF80}};
// Store: (where the player keeps it, work-area byte).
const std::pair<u16, u16> kStoreMap[] = {{0xFFF6, 0xFFCD}, {0xFFF7, 0xFFCE}, {0xFFF8, 0xFFCF}, {0xFFF9, 0xFFD0},
                                         {0xFFE0, 0xFFC9}, {0xDFAD, 0xFFCA}, {0xDF7E, 0xFFCB}, {0xDF7F, 0xFFCC},
                                         {0xDFAC, 0xFFD4}, {0xDF80, 0xFFD2}, {0xFFDB, 0xFFC8}, {0xFFDC, 0xFFDF}};
// Work-area bytes neither routine touches.
const u16 kUntouched[] = {0xFFC6, 0xFFC7, 0xFFD1, 0xFFD3, 0xFFD5, 0xFFD6, 0xFFD7,
                          0xFFD8, 0xFFD9, 0xFFDA, 0xFFDD, 0xFFE1, 0xFFFA};

TEST_F(Bank01PlayerResets, LoadPutsThePlayerInTheWorkAreaWithItsCopies) {
    for (u8 base : {u8{0x10}, u8{0x9F}}) {
        SCOPED_TRACE(static_cast<int>(base));
        kit::RoutineCall call;
        call.entry = kLoad;
        call.spans = {"swap_object_work_area"};
        call.setup = [base](gb_context* c) { fill(c, base); };
        kit::run_checked(image(), call, [base](gb_context* t) {
            for (const auto& [to, from] : kLoadMap) {
                const u8 want = from >= 0xFF00 ? static_cast<u8>(base + (from - 0xFFC6))
                                               : static_cast<u8>(base + 0x40 + (from - 0xDF70));
                EXPECT_EQ(kit::ram(t, to), want) << std::hex << to << " from " << from;
            }
            EXPECT_EQ(kit::ram(t, 0xFFF5), 3);
            EXPECT_EQ(kit::ram(t, 0xFFE6), 0x1C);
            for (u16 a : kUntouched) EXPECT_EQ(kit::ram(t, a), static_cast<u8>(base + (a - 0xFFC6))) << std::hex << a;
            // The player's own bytes stay.
            for (u16 a = 0xFFF6; a <= 0xFFF9; ++a) EXPECT_EQ(kit::ram(t, a), static_cast<u8>(base + (a - 0xFFC6)));
            EXPECT_EQ(t->a, static_cast<u8>(base + 0x40 + (0xDF80 - 0xDF70))) << "A: the last byte loaded";
            EXPECT_EQ(t->rom_bank, 1);
        });
    }
}

// The example of the description: x 0x0123, y 0x0045 in; the logic moves x
// to 0x0130; the store gives the player 0x0130 while the copies keep 0x0123.
TEST_F(Bank01PlayerResets, StoreGivesTheWorkAreaBackAndLeavesTheCopies) {
    for (u8 base : {u8{0x10}, u8{0x9F}}) {
        SCOPED_TRACE(static_cast<int>(base));
        kit::RoutineCall call;
        call.entry = kStore;
        call.spans = {"swap_object_work_area_store"};
        call.setup = [base](gb_context* c) {
            fill(c, base);
            kit::bus_write16(c, guest::object_x, 0x0130);
            kit::bus_write16(c, 0xFFE2, 0x0123);
            kit::bus_write16(c, 0xDF7A, 0x0123);
        };
        kit::run_checked(image(), call, [base](gb_context* t) {
            auto at = [base](u16 a) {
                if (a == 0xFFCD) return u8{0x30};
                if (a == 0xFFCE) return u8{0x01};
                return a >= 0xFF00 ? static_cast<u8>(base + (a - 0xFFC6)) : static_cast<u8>(base + 0x40 + (a - 0xDF70));
            };
            for (const auto& [to, from] : kStoreMap) EXPECT_EQ(kit::ram(t, to), at(from)) << std::hex << to;
            EXPECT_EQ(kit::ram16(t, guest::player_x), 0x0130);
            EXPECT_EQ(kit::ram16(t, 0xFFE2), 0x0123);
            EXPECT_EQ(kit::ram16(t, 0xDF7A), 0x0123);
            // Not stored back: the copies, 0xFFDE, 0xFFE4-0xFFE7, 0xFFF5, 0xDF7C/0xDF7D, 0xDF90.
            for (u16 a : {u16{0xFFDE}, u16{0xFFE4}, u16{0xFFE5}, u16{0xFFE6}, u16{0xFFE7}, u16{0xFFF5}})
                EXPECT_EQ(kit::ram(t, a), at(a)) << std::hex << a;
            for (u16 a : {u16{0xDF7C}, u16{0xDF7D}, u16{0xDF90}}) EXPECT_EQ(kit::ram(t, a), at(a)) << std::hex << a;
            for (u16 a : kUntouched) EXPECT_EQ(kit::ram(t, a), at(a)) << std::hex << a;
            EXPECT_EQ(t->a, at(0xFFDF)) << "A: the last byte stored";
        });
    }
}

TEST_F(Bank01PlayerResets, LoadAndStoreInLockstep) {
    for (const auto& [entry, span] : {std::pair{kLoad, "swap_object_work_area"}, std::pair{kStore, "swap_object_work_area_store"}}) {
        kit::RoutineCall call;
        call.entry = entry;
        call.spans = {span};
        call.setup = [](gb_context* c) { fill(c, 0x21); };
        kit::run_routine_lockstep(image(), call);
    }
}

// The object-state reset's lists: cleared bytes, then the set ones.
const u16 kClearedByObjectReset[] = {
    0xDF8B, 0xDFAE, 0xDF80, 0xDFAF, 0xDFA6, 0xDFA7, 0xDFA4, 0xFFD1, 0xDFA5, 0xDFA1, 0xDF77, 0xDF76,
    0xDFA8, 0xDF81, 0xDF75, 0xDF82, 0xDF83, 0xFFDB, 0xDF5E, 0xDF5F, 0xDF6A, 0xDF6B, 0xDF6E, 0xDF6F,
    0xDC94, 0xDF71, 0xFFC8, 0xFFC9, 0xFFCB, 0xFFCA, 0xFFCC, 0xDF7F, 0xDFAD, 0xFFE0, 0xDF7E, 0xFFF5,
    0xFFC7, 0xFFC6, 0xDFB4, 0xDFB5, 0xDFB6, 0xDFB7, 0xDECC, 0xDECD, 0xDECE, 0xDECF, 0xDED0, 0xDED1,
    0xDED2, 0xDED3, 0xDED5, 0xDF70, 0xDF67, 0xDF68, 0xDF69, 0xDC67, 0xC3DC, 0xDFAB};
const std::pair<u16, u8> kSetByObjectReset[] = {{0xDFBC, 0xC8}, {0xDFAC, 0x10}, {0xDFC9, 0x10}, {0xDFD7, 0x01},
                                                {0xFFDF, 0xFF}, {0xDF72, 0x80}, {0xFFE1, 0xFF}};
// Neighbours of those bytes that it leaves alone.
const u16 kKeptByObjectReset[] = {0xDF5C, 0xDF6C, 0xDF6D, 0xDF73, 0xDF78, 0xDFA0, 0xDFB0, 0xDED4, 0xDED6,
                                  0xDC93, 0xDC95, 0xC3DB, 0xFFCD, 0xFFD2, 0xFFDC, 0xFFDE, 0xFFE2, 0xDFD8};

void mark_object_state(gb_context* c) {
    kit::map_rom_bank(c, 1);
    for (u16 a : kClearedByObjectReset) kit::bus_write(c, a, 0x5A);
    for (const auto& [a, v] : kSetByObjectReset) kit::bus_write(c, a, 0x5A);
    for (u16 a : kKeptByObjectReset) kit::bus_write(c, a, 0xA5);
    c->flag_z = 0;
    c->flag_n = 1;
    c->flag_h = 1;
    c->flag_c = 1;
}

void expect_object_state_reset(gb_context* t) {
    for (u16 a : kClearedByObjectReset) EXPECT_EQ(kit::ram(t, a), 0) << std::hex << a;
    for (const auto& [a, v] : kSetByObjectReset) EXPECT_EQ(kit::ram(t, a), v) << std::hex << a;
    for (u16 a : kKeptByObjectReset) EXPECT_EQ(kit::ram(t, a), 0xA5) << std::hex << a;
    EXPECT_EQ(t->a, 0xFF);
    EXPECT_EQ(t->flag_z, 1);
    EXPECT_EQ(t->flag_n, 0);
    EXPECT_EQ(t->flag_h, 0);
    EXPECT_EQ(t->flag_c, 0);
    EXPECT_EQ(t->rom_bank, 1);
}

// Called at 0x7522, which has no case: the interpreter runs the routine to
// its return. Stepped, with a yield after every instruction, the translated
// cases take over after the XOR A and end in the same state.
TEST_F(Bank01PlayerResets, ObjectStateResetRunsInTheInterpreterAndResumesTranslated) {
    kit::RoutineCall call;
    call.entry = kResetObjects;
    call.spans = {"reset_object_state"};
    call.setup = mark_object_state;
    call.max_interpreted_share = 1.0;
    const kit::RoutineRun run = kit::run_checked(image(), call, expect_object_state_reset);
    EXPECT_EQ(run.counted.native_in("reset_object_state"), 0u) << "no case at 0x7522";
    const kit::RoutineRun stepped = kit::run_routine_lockstep(image(), call, expect_object_state_reset);
    EXPECT_EQ(stepped.counted.native_in("reset_object_state"), 75u) << "every instruction after the XOR A";
}

// The game-state reset's cleared bytes, in its order.
const u16 kClearedByGameReset[] = {0xDF59, 0xDC95, 0xDF5B, 0xDF5A, 0xDF9B, 0xDF9C, 0xDF5E, 0xDF5F, 0xDF77, 0xDFD5,
                                   0xC483, 0xDF8A, 0xC485, 0xC486, 0xC487, 0xC488, 0xDC6E, 0xDC6F, 0xDC70, 0xDC71,
                                   0xC482, 0xDFB8, 0xDFB9, 0xC2D9, 0xDFCC, 0xDFCD, 0xDDC2, 0xC2EA, 0xDEF2, 0xDEDC,
                                   0xDEDD, 0xDEE8, 0xC2ED, 0xC2EF, 0xC2EE, 0xC3E2, 0xC3DF, 0xC3E0, 0xC4AD};
const u16 kKeptByGameReset[] = {0xDF58, 0xDF5C, 0xDF5D, 0xDF9D, 0xDF76, 0xDFD6, 0xC484, 0xC489, 0xDC6D, 0xDC72,
                                0xDFBA, 0xC2D8, 0xC2DA, 0xDFCE, 0xDDC1, 0xC2EB, 0xC2EC, 0xC2F0, 0xC3DE, 0xC3E3,
                                0xC4AC, 0xC4AE, 0xDF85, 0xDEE9, 0xDEDB};

TEST_F(Bank01PlayerResets, GameStateResetClearsItsBytesAndReadsTheTables) {
    struct Case {
        u8 scene, difficulty;
    };
    // Scene 0x19's row bytes 8 and 9 lie in the next page (0x4818/0x4819).
    for (const Case k : {Case{0x01, 0}, Case{0x05, 1}, Case{0x19, 2}, Case{0x00, 2}}) {
        SCOPED_TRACE("scene " + std::to_string(k.scene) + " difficulty " + std::to_string(k.difficulty));
        kit::RoutineCall call;
        call.entry = kResetGame;
        call.setup = [k](gb_context* c) {
            kit::map_rom_bank(c, 1);
            for (u16 a : kClearedByGameReset) kit::bus_write(c, a, 0x5A);
            for (u16 a : kKeptByGameReset) kit::bus_write(c, a, 0xA5);
            kit::bus_write(c, guest::scene_change_request, 0x12);
            kit::bus_write(c, kPlatform, 0x03);
            kit::bus_write(c, kDifficultyByte, 0x00);
            kit::bus_write16(c, kLabel, 0x0000);
            kit::bus_write(c, guest::scene_number, k.scene);
            kit::bus_write(c, kDifficulty, k.difficulty);
            kit::bus_write(c, kLives, 0x07);
            kit::bus_write(c, kHealth, 0x09);
            c->bc = 0xBC12;
        };
        call.spans = {"reset_game_state", "table_row_address", "bank6_byte_read"};
        call.max_interpreted_share = 0.0;
        kit::run_checked(image(), call, [k](gb_context* t) {
            for (u16 a : kClearedByGameReset) EXPECT_EQ(kit::ram(t, a), 0) << std::hex << a;
            for (u16 a : kKeptByGameReset) EXPECT_EQ(kit::ram(t, a), 0xA5) << std::hex << a;
            EXPECT_EQ(kit::ram(t, guest::scene_change_request), 0xFF);
            EXPECT_EQ(kit::ram(t, kPlatform), 0xFF);
            EXPECT_EQ(kit::ram(t, kDifficultyByte), kDifficultyBytes[k.difficulty]);
            EXPECT_EQ(kit::ram(t, kLabel), row_label(k.scene, 0));
            EXPECT_EQ(kit::ram(t, kLabel + 1), row_label(k.scene, 1));
            EXPECT_EQ(t->a, row_label(k.scene, 1));
            EXPECT_EQ(t->hl, kSceneTable + 9 + 10 * k.scene);
            EXPECT_EQ(t->de, kSceneTable + 8);
            EXPECT_EQ(t->bc, 0xBC12);
            EXPECT_EQ(kit::ram(t, guest::scene_number), k.scene);
            EXPECT_EQ(kit::ram(t, kDifficulty), k.difficulty);
            EXPECT_EQ(kit::ram(t, kLives), 0x07);
            EXPECT_EQ(kit::ram(t, kHealth), 0x09);
            EXPECT_EQ(t->rom_bank, 1) << "bank 1 mapped again after the bank-6 reads";
        });
    }
}

TEST_F(Bank01PlayerResets, GameStateResetInLockstep) {
    kit::RoutineCall call;
    call.entry = kResetGame;
    call.spans = {"reset_game_state", "table_row_address", "bank6_byte_read"};
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 1);
        kit::bus_write(c, guest::scene_number, 0x1A);
        kit::bus_write(c, kDifficulty, 1);
    };
    kit::run_routine_lockstep(image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kLabel), row_label(0x1A, 0));
        EXPECT_EQ(kit::ram(t, kDifficultyByte), kDifficultyBytes[1]);
    });
}

// Carry when byte 7 of the scene's row is not 0; AND A when it is 0 (so Z
// for scene 0). A = B = the scene, DE kept, HL at the byte.
TEST_F(Bank01PlayerResets, SceneRowFlagTellsByte7) {
    for (u8 scene : {u8{0x00}, u8{0x01}, u8{0x03}, u8{0x05}, u8{0x1A}, u8{0x1B}}) {
        SCOPED_TRACE(static_cast<int>(scene));
        kit::RoutineCall call;
        call.entry = kRowFlag;
        call.setup = [scene](gb_context* c) {
            kit::map_rom_bank(c, 1);
            c->a = scene;
            c->de = 0xD00D;
            c->flag_c = row_flag(scene) == 0;  // the opposite of the answer
            c->flag_z = 1;
        };
        call.spans = {"scene_row_flag", "table_row_address", "bank6_byte_read"};
        kit::run_checked(image(), call, [scene](gb_context* t) {
            EXPECT_EQ(t->flag_c, row_flag(scene) != 0);
            EXPECT_EQ(t->a, scene);
            EXPECT_EQ(t->b, scene);
            EXPECT_EQ(t->de, 0xD00D);
            EXPECT_EQ(t->hl, kSceneTable + 7 + 10 * scene);
            if (row_flag(scene) == 0) { EXPECT_EQ(t->flag_z, scene == 0); }
            EXPECT_EQ(t->rom_bank, 1);
        });
    }
    kit::RoutineCall call;
    call.entry = kRowFlag;
    call.spans = {"scene_row_flag", "table_row_address", "bank6_byte_read"};
    call.setup = [](gb_context* c) {
        kit::map_rom_bank(c, 1);
        c->a = 0x04;
    };
    kit::run_routine_lockstep(image(), call);
}

}  // namespace
