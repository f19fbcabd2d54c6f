// Bank 1's scene-entry and level set-ups (01:4618, 01:483C, 01:4929,
// 01:4965, 01:49E3, 01:49F2), translated and compared with the interpreter
// through the routine harness with bank 1 mapped, as the level data's
// computed transfers reach them: the player's entry position, the sequence
// started, the scene-entry bytes, the split each one arms, set-up A's three
// frame bytes, created object position and actor block, the level work
// bytes reset and set-up B's map stamps in scene 0x0E.
//
// The image is the home-bank one with the real player placement 06:68A3,
// the real 0x2D56, 0x0B1F, 0x2C8D (its patterns at 04:645E), 0x03B6 and
// 0x1BCA (one object type record for type 0x18), and
// fixtures/level_setup_stand_ins.sm83: set-up B's bytes 0x49AF-0x49B2 that
// no listing gives, and a logging 03:5650 behind 0x1AC6. Every object
// record is in use, so the object creation 0x2167 writes no record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/call_log.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/status_split.h"
#include "support/translated_test.h"
#include "support/scene_tile_patterns.h"

using namespace home_bank;

namespace {

const u16 kWorkArea = kit::guest_addr("level_work_area");
const u16 kRestart = kit::guest_addr("previous_scene");
const u16 kEntryMode = kit::guest_addr("entry_motion_mode");
const u16 kTransition = kit::guest_addr("scene_exit_byte");
const u16 kPlaceX = kit::guest_addr("player_place_x");
const u16 kPlaceY = kit::guest_addr("player_place_y");
const u16 kScripted = kit::guest_addr("scripted_input_armed");
const u16 kFrameSelector = kit::guest_addr("frame_selector");
const u16 kWorkPosition = kit::guest_addr("work_position");
const u16 kOffsetTarget = kit::guest_addr("camera_offset_target");
const u16 kLookOffset = kit::guest_addr("look_offset_x");
const u16 kAnchorX = kit::guest_addr("camera_anchor_x");
const u16 kFirstScan = kit::guest_addr("first_scan_type");
const u16 kStamps = kit::guest_addr("stamp_position_table");
const u16 kSpriteMaps = kit::guest_addr("sprite_map_pointers");
constexpr u16 kSetupA = 0x4618, kSequenceScene = 0x483C, kWorkReset = 0x4929, kSetupB = 0x4965,
              kClearFlags = 0x49E3, kSetupC = 0x49F2;
constexpr u16 kCallLog = 0xC600;
constexpr u16 kNoSequence = 0x5555;
constexpr u16 kTypeRecord = 0x4D36, kFrameList = 0x4D4A;  // bank 1, past the frame wait
constexpr u16 kFrameBytes = 0xC700;                      // type 0x18's sprite map (work RAM)
constexpr u8 kEntryTypeA = 0x18;
constexpr u16 kPatternsTo = 0x9140;  // where 0x2C8D unpacks, in VRAM bank 1
constexpr u8 kVramBank0Fill = 0x88, kVramBank1Fill = 0x99;

u8 frame_byte(int frame) { return static_cast<u8>(0x60 + frame); }

// Five stamp positions, distinct low bytes, in tile_map_buffer.
constexpr u16 kStampAt[5] = {0xC850, 0xC861, 0xC872, 0xC883, 0xC894};

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = [] {
        // Type 0x18's record: the frame list at +0x0A; frames 0-3 give the
        // offsets 0x10 + frame into its sprite map, no x or y offset.
        std::vector<u8> types;
        for (int t = 0; t <= kEntryTypeA; ++t) {
            types.push_back(kTypeRecord & 0xFF);
            types.push_back(kTypeRecord >> 8);
        }
        std::vector<u8> record(20, 0);
        record[0x0A] = kFrameList & 0xFF;
        record[0x0B] = kFrameList >> 8;
        std::vector<u8> frames;
        for (int f = 0; f < 4; ++f)
            for (u8 b : {static_cast<u8>(0x10 + f), u8{0}, u8{0}, u8{0}}) frames.push_back(b);
        std::vector<u8> stamps;
        for (u16 a : kStampAt) {
            stamps.push_back(a & 0xFF);
            stamps.push_back(a >> 8);
        }
        return builder()
            .without_listing("block_patch.sm83")
            .stand_ins({kit::fixture("level_setup_stand_ins.sm83")})
            .patch("object_type_table", types)
            .patch_at(1, kTypeRecord, record, "object type 0x18's record")
            .patch_at(1, kFrameList, frames, "type 0x18's frame list")
            .patch("stamp_position_table", stamps)
            .patch_at(4, kit::kScenePatternsAt, kit::scene_tile_patterns().bytes, "the patterns of the home tile load")
            .build();
    }();
    return built;
}

std::vector<u8> call_log(const gb_context* c) { return kit::logged_calls(c, kCallLog); }

class Bank01LevelSetups : public kit::TranslatedTest {
protected:
    Bank01LevelSetups()
        : TranslatedTest(image(), {"scene_entry_setup_a", "sequence_scene_setup", "level_work_reset",
                                   "scene_entry_setup_b", "scene_entry_setup_b_tail", "clear_level_flags",
                                   "scene_entry_setup_c"},
                         {"stand_in_stamp_block"}) {}
};

// Bank 1 mapped, the LCD off, every object record in use, the call log
// empty; the entry position (0x02D0, 0x0108), the player elsewhere; the
// scene-entry bytes, the work area and the split at values none of the
// set-ups writes.
void base(gb_context* c, u8 restart, u8 scene) {
    kit::map_rom_bank(c, 1);
    kit::map_wram_bank(c, 1);
    kit::bus_write(c, 0xFF40, 0x00);
    kit::bus_write(c, kCallLog, 0);
    for (int r = 0; r < 8; ++r) kit::bus_write(c, static_cast<u16>(guest::object_records + 16 * r + 4), 0x20);
    kit::bus_write(c, kRestart, restart);
    kit::bus_write(c, guest::scene_number, scene);
    kit::bus_write16(c, kPlaceX, 0x02D0);
    kit::bus_write16(c, kPlaceY, 0x0108);
    kit::bus_write16(c, guest::player_x, 0x10E0);
    kit::bus_write16(c, guest::player_y, 0x0020);
    kit::bus_write16(c, guest::sequence_address, kNoSequence);
    for (u16 a : {kTransition, kEntryMode, kScripted, u16{0xDEF3}, u16{0xDEF4}}) kit::bus_write(c, a, 0x44);
    kit::bus_write(c, guest::fall_test_guard, 0);
    for (u16 a = static_cast<u16>(kWorkArea - 1); a <= kWorkArea + 0x14; ++a) kit::bus_write(c, a, 0x5A);
    kit::bus_write(c, 0xFF45, 0x10);
    for (u8 bank : {1, 0}) {
        kit::select_vram_bank(c, bank);
        for (u16 a = 0x9100; a < 0x9200; ++a) kit::bus_write(c, a, bank ? kVramBank1Fill : kVramBank0Fill);
    }
    kit::bus_write16(c, kSpriteMaps + 2 * kEntryTypeA, kFrameBytes);
    for (int f = 0; f < 4; ++f) kit::bus_write(c, static_cast<u16>(kFrameBytes + 0x10 + f), frame_byte(f));
}

std::vector<u8> vram_n(const gb_context* t, int bank, u16 addr, size_t n) {
    std::vector<u8> out;
    for (size_t k = 0; k < n; ++k) out.push_back(kit::vram(t, bank, static_cast<u16>(addr + k)));
    return out;
}

u8 work(const gb_context* t, int k) { return kit::ram(t, static_cast<u16>(kWorkArea + k)); }

// Set-up A with A = 3: 0xDCCF-0xDCD1 the bytes of type 0x18's frames 3, 1
// and 2, A kept at 0xDCD4, entry mode 1. Placed (restart 0): the object and
// the actor block at (0x02D0 + 0x38, 0x0108 - 0x10) = (0x0308, 0x00F8),
// both sums carrying; with restart 5 the player stays at (0x10E0, 0x0020),
// no sequence and 0xDFAF untouched, the position from there.
TEST_F(Bank01LevelSetups, SetUpAPlacesThePlayerAndFillsTheActorBlock) {
    struct Row {
        const char* name;
        u8 restart;
        bool placed;
    };
    std::vector<kit::Case> cases;
    for (const Row r : {Row{"restart 0: placed", 0x00, true}, Row{"restart 5: not placed", 0x05, false}}) {
        kit::Case k;
        k.name = r.name;
        k.entry = kSetupA;
        k.spans = {"scene_entry_setup_a", "metasprite_setup", "status_split_setup"};
        if (r.placed) k.spans.push_back("init_player_position");
        k.max_interpreted_share = 0.2;  // the far calls' return paths
        k.setup = [r](gb_context* c) {
            base(c, r.restart, 0x04);
            c->a = 3;
        };
        k.check = [r](gb_context* t) {
            const u16 px = r.placed ? 0x02D0 : 0x10E0, py = r.placed ? 0x0108 : 0x0020;
            const u16 ox = static_cast<u16>(px + 0x38), oy = static_cast<u16>(py - 0x10);
            EXPECT_EQ(kit::ram16(t, guest::player_x), px);
            EXPECT_EQ(kit::ram16(t, guest::player_y), py);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), r.placed ? 0x2E6C : kNoSequence);
            EXPECT_EQ(kit::ram(t, kTransition), r.placed ? 2 : 0x44);
            EXPECT_EQ(work(t, 0), frame_byte(3));
            EXPECT_EQ(work(t, 1), frame_byte(1));
            EXPECT_EQ(work(t, 2), frame_byte(2));
            EXPECT_EQ(work(t, 3), 0x5A) << "0xDCD3 untouched";
            EXPECT_EQ(work(t, 5), 3) << "A kept at 0xDCD4";
            EXPECT_EQ(kit::ram(t, kFrameSelector), 2);
            EXPECT_EQ(kit::ram(t, kEntryMode), 1);
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(kWorkPosition + 2)), ox) << "the object's x";
            EXPECT_EQ(kit::ram16(t, kWorkPosition), oy) << "the object's y";
            for (int copy = 0; copy < 2; ++copy) {
                EXPECT_EQ(kit::ram16(t, static_cast<u16>(kWorkArea + 6 + 4 * copy)), ox) << "copy " << copy;
                EXPECT_EQ(kit::ram16(t, static_cast<u16>(kWorkArea + 8 + 4 * copy)), oy) << "copy " << copy;
            }
            EXPECT_EQ(work(t, 0x0E), 0x5A) << "0xDCDD untouched";
            const u8 block[] = {3, 0, 0xFF, 0xFF, 0};
            for (int i = 0; i < 5; ++i) EXPECT_EQ(work(t, 0x0F + i), block[i]) << std::hex << kWorkArea + 0x0F + i;
            EXPECT_EQ(work(t, 0x14), 0x5A) << "0xDCE3 untouched";
            EXPECT_TRUE(kit::status_split_armed(t));
            EXPECT_EQ(kit::ram(t, guest::fall_test_guard), 1);
            EXPECT_EQ(kit::ram(t, 0xDEF3), 0);
            EXPECT_EQ(kit::ram(t, 0xDEF4), 0);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// Set-ups B and C by restart byte and scene: where the player goes, the
// sequence, 0xDFAF, entry mode 1 (B) or 3 (C), scripted input off, the fall
// test off and the split armed by both. B with restart 0x0D clears the five
// flags and stops; in scene 0x0E it stamps the positions of the set flags,
// in table order; C with restart 0x10 places the player at (0x0170, 0x0070)
// and stops, A still the restart byte it compared. C always, and B in scene
// 0x10 only, unpack the home tile patterns into VRAM bank 1 (bank 0 and VBK
// as they were). The far call returns with the flags of C's own compare
// with 0x10 (0x146D pops the AF pushed on the way in), so restart 0x0F
// comes back with the carry set.
TEST_F(Bank01LevelSetups, SetUpsBAndCByRestartAndScene) {
    struct Row {
        const char* name;
        u16 entry;
        u8 restart, scene, flags;  // flags: bit i sets 0xDCCF + i
        u16 x, y, sequence;
        std::vector<u8> stamps;
        bool cleared;
        bool patterns;  // the home tile load 0x2C8D ran
        int a = -1;     // A at the return, where the path leaves it known
    };
    const u16 kNoMove = 0x10E0, kNoMoveY = 0x0020;
    const Row rows[] = {
        {"B, scene 4", kSetupB, 0x00, 0x04, 0x1F, 0x02D0, 0x0108, 0x2E6C, {}, false, false},
        {"B, scene 7: 0x2E81", kSetupB, 0x00, 0x07, 0x00, 0x02D0, 0x0108, 0x2E81, {}, false, false},
        {"B, scene 0x10", kSetupB, 0xFF, 0x10, 0x00, 0x0078, 0x0068, 0x2E6C, {}, false, true},
        {"B, restart 0x0D", kSetupB, 0x0D, 0x10, 0x1F, kNoMove, kNoMoveY, kNoSequence, {}, true, true},
        {"B, scene 0x0E, no flag", kSetupB, 0x05, 0x0E, 0x00, 0x02D0, 0x0108, 0x2E6C, {}, false, false},
        {"B, scene 0x0E, all flags", kSetupB, 0x05, 0x0E, 0x1F, 0x02D0, 0x0108, 0x2E6C,
         {0x50, 0x61, 0x72, 0x83, 0x94}, false, false},
        {"B, scene 0x0E, flags 1 and 4", kSetupB, 0x05, 0x0E, 0x12, 0x02D0, 0x0108, 0x2E6C, {0x61, 0x94}, false, false},
        {"C, restart 0", kSetupC, 0x00, 0x04, 0x00, 0x02D0, 0x0108, 0x2E7A, {}, false, true, 0x02},
        {"C, restart 0x0F: carry set at the far call's return", kSetupC, 0x0F, 0x04, 0x00, 0x02D0, 0x0108, 0x2E7A, {},
         false, true, 0x02},
        {"C, restart 0x10", kSetupC, 0x10, 0x04, 0x00, 0x0170, 0x0070, kNoSequence, {}, false, true, 0x10},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = {r.entry == kSetupB ? "scene_entry_setup_b" : "scene_entry_setup_c", "status_split_setup"};
        if (r.sequence != kNoSequence) k.spans.push_back("set_sequence_pointer");
        k.max_interpreted_share = 0.35;  // the far calls' return paths and the stand-ins
        k.setup = [r](gb_context* c) {
            base(c, r.restart, r.scene);
            for (int i = 0; i < 5; ++i) kit::bus_write(c, static_cast<u16>(kWorkArea + i), (r.flags >> i) & 1 ? 0x01 : 0x00);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, guest::player_x), r.x);
            EXPECT_EQ(kit::ram16(t, guest::player_y), r.y);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), r.sequence);
            EXPECT_EQ(kit::ram(t, kTransition), r.sequence != kNoSequence ? 2 : 0x44);
            EXPECT_EQ(call_log(t), r.stamps);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(work(t, i), r.cleared ? 0 : ((r.flags >> i) & 1)) << "flag " << i;
            EXPECT_EQ(work(t, 5), 0x5A) << "0xDCD4 untouched";
            EXPECT_EQ(kit::ram(t, kEntryMode), r.entry == kSetupB ? 1 : 3);
            EXPECT_EQ(kit::ram(t, kScripted), 0);
            EXPECT_EQ(kit::ram(t, guest::fall_test_guard), 1);
            EXPECT_TRUE(kit::status_split_armed(t));
            const std::vector<u8>& loaded = kit::scene_tile_patterns().out;
            const std::vector<u8> untouched(loaded.size(), kVramBank1Fill);
            EXPECT_EQ(vram_n(t, 1, kPatternsTo, loaded.size()), r.patterns ? loaded : untouched)
                << "the home tile load";
            EXPECT_EQ(vram_n(t, 0, kPatternsTo, loaded.size()), std::vector<u8>(loaded.size(), kVramBank0Fill))
                << "VRAM bank 0 untouched";
            EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
            EXPECT_EQ(kit::bus_read(t, 0xFF4F) & 1, 0) << "VBK back from its shadow";
            if (r.a >= 0) EXPECT_EQ(t->a, r.a) << "A at the return";
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The resets: the level work reset (the split, the fall test off, the
// camera offsets 0x0A, camera_anchor_x = player_x, 0 to 0xDCCF-0xDCD4);
// the flag clear (0xDCCF-0xDCD3 only; BC ends at 0xDCD4, DE at 0); the
// sequence scene (0xDCCF = 0, first_scan_type 0x27, the fall test off,
// sequence 0x2D72, LYC 0x73 with the STAT vector to 0x1331).
TEST_F(Bank01LevelSetups, ResetsClearTheirWorkBytes) {
    std::vector<kit::Case> cases;
    {
        kit::Case k;
        k.name = "level work reset";
        k.entry = kWorkReset;
        k.spans = {"level_work_reset", "status_split_setup"};
        k.setup = [](gb_context* c) {
            base(c, 0, 4);
            kit::bus_write(c, kOffsetTarget, 0x33);
            kit::bus_write(c, kLookOffset, 0x33);
        };
        k.check = [](gb_context* t) {
            EXPECT_TRUE(kit::status_split_armed(t));
            EXPECT_EQ(kit::ram(t, guest::fall_test_guard), 1);
            EXPECT_EQ(kit::ram(t, kOffsetTarget), 0x0A);
            EXPECT_EQ(kit::ram(t, kLookOffset), 0x0A);
            EXPECT_EQ(kit::ram16(t, kAnchorX), 0x10E0);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kWorkArea - 1)), 0x5A);
            for (int i = 0; i < 6; ++i) EXPECT_EQ(work(t, i), 0) << i;
            EXPECT_EQ(work(t, 6), 0x5A);
        };
        cases.push_back(k);
    }
    {
        kit::Case k;
        k.name = "flag clear";
        k.entry = kClearFlags;
        k.spans = {"clear_level_flags"};
        k.setup = [](gb_context* c) { base(c, 0, 4); };
        k.check = [](gb_context* t) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kWorkArea - 1)), 0x5A);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(work(t, i), 0) << i;
            EXPECT_EQ(work(t, 5), 0x5A);
            EXPECT_EQ(t->bc, kWorkArea + 5);
            EXPECT_EQ(t->de, 0);
            EXPECT_FALSE(kit::status_split_armed(t));
            EXPECT_EQ(kit::ram(t, guest::fall_test_guard), 0);
        };
        cases.push_back(k);
    }
    {
        kit::Case k;
        k.name = "sequence scene";
        k.entry = kSequenceScene;
        k.spans = {"sequence_scene_setup", "set_sequence_pointer"};
        k.setup = [](gb_context* c) { base(c, 0, 4); };
        k.check = [](gb_context* t) {
            EXPECT_EQ(work(t, 0), 0);
            EXPECT_EQ(work(t, 1), 0x5A);
            EXPECT_EQ(kit::ram(t, kFirstScan), 0x27);
            EXPECT_EQ(kit::ram(t, guest::fall_test_guard), 1);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), 0x2D72);
            EXPECT_EQ(kit::io_register(t, 0xFF45), 0x73);
            EXPECT_EQ(kit::ram(t, guest::stat_jump_vector), 0xC3) << "JP";
            EXPECT_EQ(kit::ram16(t, static_cast<u16>(guest::stat_jump_vector + 1)),
                      kit::guest_addr("sequence_split_handler"));
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// Every set-up in lockstep with the interpreter, on its longest path.
TEST_F(Bank01LevelSetups, SetUpsInLockstep) {
    struct Run {
        u16 entry;
        u8 restart, scene, flags;
        std::vector<std::string> spans;
    };
    const Run runs[] = {
        {kSetupA, 0x00, 0x04, 0x00, {"scene_entry_setup_a"}},
        {kSetupB, 0x05, 0x0E, 0x15, {"scene_entry_setup_b", "scene_entry_setup_b_tail"}},
        {kSetupB, 0x0D, 0x10, 0x1F, {"scene_entry_setup_b", "clear_level_flags"}},
        {kSetupC, 0x00, 0x04, 0x00, {"scene_entry_setup_c"}},
        {kWorkReset, 0x00, 0x04, 0x1F, {"level_work_reset"}},
        {kSequenceScene, 0x00, 0x04, 0x1F, {"sequence_scene_setup"}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.entry);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = r.spans;
        call.max_interpreted_share = 0.35;
        call.setup = [r](gb_context* c) {
            base(c, r.restart, r.scene);
            c->a = 1;
            for (int i = 0; i < 5; ++i) kit::bus_write(c, static_cast<u16>(kWorkArea + i), (r.flags >> i) & 1);
        };
        kit::run_routine_lockstep(image(), call);
    }
}

}  // namespace
