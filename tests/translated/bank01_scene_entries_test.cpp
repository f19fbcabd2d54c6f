// Bank 1's scene services from 01:4A72 up, translated and compared with the
// interpreter through the routine harness with bank 1 mapped, as the home
// bank and the level data reach them: the level work area cleared and the
// spawn buffer chosen by scene; entry set-ups D and E (start of the game
// and re-entries: player position, sequence, the scene-entry bytes, the
// icon tiles in VRAM bank 1 and the kind-0x3D slots); the spawn-kind
// removal over a spawn table; the three tile copies into VRAM bank 1; the
// two spawn frame handlers with the scrolling tile animation; the item
// icons; the frame wait (both entries, LCD on and off, a STAT interrupt in
// the frame); the tile address and the entry-motion step.
//
// The image is the home-bank one (bank 4's rise step is its listing; the
// status-bar split and the HBlank copy are bank 1's own, the copies run with
// the LCD on) and bank
// 1's tile graphics 0x4CA5-0x4CC4 and 0x4CF7-0x4D06. Spawn tables, records
// and tile strips lie in work RAM, set by each case.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/status_split.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"
#include "support/scene_tile_patterns.h"

using namespace home_bank;

namespace {

const u16 kWorkArea = kit::guest_addr("level_work_area");
const u16 kBufferPointer = kit::guest_addr("spawn_buffer_pointer");
const u16 kIconSlot = kit::guest_addr("item_icon_slot");
const u16 kIconFlagA = kit::guest_addr("item_icon_flag_a");
const u16 kIconFlagB = kit::guest_addr("item_icon_flag_b");
const u16 kSceneAtEntry = kit::guest_addr("scene_at_loop_entry");
const u16 kRestart = kit::guest_addr("previous_scene");
const u16 kEntryMode = kit::guest_addr("entry_motion_mode");
const u16 kTransition = kit::guest_addr("scene_exit_byte");
const u16 kPlaceX = kit::guest_addr("player_place_x");
const u16 kPlaceY = kit::guest_addr("player_place_y");
const u16 kKind3dFlag = kit::guest_addr("kind_3d_removed");
const u16 kCounterA = kit::guest_addr("spawn_handler_counter");
const u16 kPhase = kit::guest_addr("scroll_tiles_phase");
const u16 kStrip1 = kit::guest_addr("scroll_strip_1");
const u16 kStrip2 = kit::guest_addr("scroll_strip_2");
const u16 kVramShadow = kit::guest_addr("vram_bank_shadow");
const u16 kTileIn = kit::guest_addr("tile_number_in");
const u16 kBehind = kit::guest_addr("actor_behind_background");
const u16 kVblankFlag = kit::guest_addr("vblank_flag");
const u16 kSpawnPointer = kit::guest_addr("spawn_table_pointer");
const u16 kSpawnBank = kit::guest_addr("spawn_table_bank");
const u16 kPushState = kit::guest_addr("push_state");
const u16 kSharedBuffer = kit::guest_addr("spawn_buffer_shared");
constexpr u16 kSpawnTable = 0xC8C0;  // 8-byte records, the kind at +6
constexpr u16 kTilePairB = 0x4CA5, kTileC = 0x4CF7, kCopyD = 0x4D07;
constexpr u32 kFrame = 70224;  // cycles per frame at single speed

u8 tile_pair_byte(int k) { return static_cast<u8>(0xB0 + k); }
// The home tile load that set-up D runs unpacks 04:645E to 0x9140 of VRAM
// bank 1.
const unpacker_stream::Stream& bank4_patterns() { return kit::scene_tile_patterns(); }
u8 tile_c_byte(int k) { return static_cast<u8>(0x3C ^ (k * 7)); }

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = [] {
        std::vector<u8> pair, single;
        for (int k = 0; k < 0x20; ++k) pair.push_back(tile_pair_byte(k));
        for (int k = 0; k < 0x10; ++k) single.push_back(tile_c_byte(k));
        return builder()
            .patch_at(1, kTilePairB, pair, "bank 1's icon tile pair")
            .patch_at(1, kTileC, single, "bank 1's single icon tile")
            .patch_at(4, 0x645E, bank4_patterns().bytes, "the patterns of the home tile load")
            .build();
    }();
    return built;
}

std::vector<u8> vram_n(const gb_context* c, int bank, u16 addr, int n) {
    std::vector<u8> out;
    for (int k = 0; k < n; ++k) out.push_back(kit::vram(c, bank, static_cast<u16>(addr + k)));
    return out;
}

// Bank 1 mapped, the LCD off (VRAM open), every object
// record in use (the spawner creates nothing), no push.
void base(gb_context* c) {
    kit::map_rom_bank(c, 1);
    kit::map_wram_bank(c, 1);
    kit::bus_write(c, 0xFF40, 0x00);
    kit::bus_write(c, kPushState, 0);
    for (int r = 0; r < 8; ++r) kit::bus_write(c, static_cast<u16>(guest::object_records + 16 * r + 4), 0x20);
}

// A spawn table in work RAM (at `at`): records with these kinds, then the
// end byte.
void spawn_table(gb_context* c, const std::vector<u8>& kinds, const std::vector<u8>& slots, u16 at = kSpawnTable) {
    kit::bus_write16(c, kSpawnPointer, at);
    kit::bus_write(c, kSpawnBank, 1);
    for (size_t i = 0; i < kinds.size(); ++i) {
        kit::bus_write(c, static_cast<u16>(at + 8 * i + 6), kinds[i]);
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + i), slots[i]);
    }
    kit::bus_write(c, static_cast<u16>(at + 8 * kinds.size() + 6), 0xFF);
    kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + kinds.size()), 0x77);
}

class Bank01SceneEntries : public kit::TranslatedTest {
protected:
    Bank01SceneEntries()
        : TranslatedTest(image(), {"clear_level_work_area", "select_spawn_buffer", "scene_entry_setup_d",
                                   "remove_spawn_kind", "wait_frames", "spawn_frame_handler_b"}) {}
};

// The work area cleared between its neighbours; the buffer by scene, first
// match in the table's order, low byte first, nothing else written.
TEST_F(Bank01SceneEntries, WorkAreaClearAndSpawnBufferChoice) {
    std::vector<kit::Case> cases;
    {
        kit::Case k;
        k.name = "work area cleared";
        k.entry = 0x4BFB;
        k.spans = {"clear_level_work_area"};
        k.setup = [](gb_context* c) {
            base(c);
            for (u16 a = static_cast<u16>(kWorkArea - 1); a <= kWorkArea + 0x2C; ++a) kit::bus_write(c, a, 0x5A);
        };
        k.check = [](gb_context* t) {
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kWorkArea - 1)), 0x5A);
            for (u16 a = kWorkArea; a < kWorkArea + 0x2C; ++a) EXPECT_EQ(kit::ram(t, a), 0) << std::hex << a;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kWorkArea + 0x2C)), 0x5A) << "0xDCFB keeps its value";
            EXPECT_EQ(t->bc, 0);
            EXPECT_EQ(t->a, 0);
            EXPECT_EQ(t->hl, 0xDCFA);
            EXPECT_EQ(t->de, 0xDCFB);
        };
        cases.push_back(k);
    }
    const std::pair<u8, u16> scenes[] = {{0x18, 0xD5A5}, {0x0C, 0xD5A5}, {0x0F, 0xD5A5}, {0x19, 0xD609},
                                         {0x1A, 0xD5A5}, {0x1B, 0xD541}, {0x00, 0xD4DD}, {0x1C, 0xD4DD},
                                         {0x0D, 0xD4DD}, {0xFF, 0xD4DD}};
    for (const auto& [scene, buffer] : scenes) {
        kit::Case k;
        k.name = "scene " + std::to_string(scene);
        k.entry = 0x4BA7;
        k.spans = {"select_spawn_buffer"};
        k.setup = [scene = scene](gb_context* c) {
            base(c);
            kit::bus_write(c, guest::scene_number, scene);
            for (u16 a = static_cast<u16>(kBufferPointer - 1); a <= kBufferPointer + 2; ++a) kit::bus_write(c, a, 0x66);
        };
        k.check = [buffer = buffer](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kBufferPointer), buffer);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kBufferPointer - 1)), 0x66);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kBufferPointer + 2)), 0x66);
            EXPECT_EQ(t->hl, buffer);
            EXPECT_EQ(t->a, buffer >> 8);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The entry set-ups. D at the start of the game clears the five level
// flags, starts 0x2EC3 and neither places the player nor touches 0xDFAF or
// the slots; on a re-entry it places the player, picks the scene's
// sequence, sets 0xDFAF = 2 and, with 0xDCD3 set, removes the kind-0x3D
// slots. E always places the player and starts 0x2E6C. Both set entry mode
// 1, copy the icon pair into VRAM bank 1 (0x9490 for D, 0x9140 for E; VBK
// back from its shadow, bank 0 untouched) and arm the status-bar split.
TEST_F(Bank01SceneEntries, EntrySetUpsPlaceThePlayerAndStartTheirSequence) {
    struct Entry {
        const char* name;
        u16 entry;
        u8 restart, scene, kind3d;
        u16 sequence;
        bool placed;
    };
    const Entry entries[] = {
        {"D, start of the game", 0x4AA8, 0xFF, 0x04, 0x01, 0x2EC3, false},
        {"D, re-entry in scene 4, kind 0x3D removed", 0x4AA8, 0x05, 0x04, 0x01, 0x2EA8, true},
        {"D, re-entry in scene 3", 0x4AA8, 0x0D, 0x03, 0x00, 0x2ECA, true},
        {"D, re-entry in scene 7", 0x4AA8, 0x10, 0x07, 0x00, 0x2E6C, true},
        {"E, restart byte 0xFF", 0x4B54, 0xFF, 0x04, 0x01, 0x2E6C, true},
    };
    const std::vector<u8> kinds = {0x3D, 0x42, 0x3D, 0x11};
    const std::vector<u8> slots = {0x00, 0x00, 0xFE, 0x01};
    std::vector<kit::Case> cases;
    for (const Entry& e : entries) {
        kit::Case k;
        k.name = e.name;
        k.entry = e.entry;
        k.spans = {e.entry == 0x4AA8 ? "scene_entry_setup_d" : "scene_entry_setup_e",
                   e.entry == 0x4AA8 ? "copy_tiles_to_vram1_b" : "copy_tiles_to_vram1_c", "set_sequence_pointer"};
        if (e.placed) k.spans.push_back("init_player_position");
        if (e.entry == 0x4AA8 && e.restart != 0xFF && e.kind3d) k.spans.push_back("remove_spawn_kind");
        k.max_interpreted_share = 0.3;  // the far calls' return paths, the stand-ins
        k.setup = [e, kinds, slots](gb_context* c) {
            base(c);
            kit::bus_write(c, kRestart, e.restart);
            kit::bus_write(c, guest::scene_number, e.scene);
            for (u16 a = 0xDCCF; a <= 0xDCD2; ++a) kit::bus_write(c, a, 0x5A);
            kit::bus_write(c, kKind3dFlag, e.kind3d);
            kit::bus_write16(c, kPlaceX, 0x0345);
            kit::bus_write16(c, kPlaceY, 0x0178);
            kit::bus_write16(c, guest::player_x, 0x1111);
            kit::bus_write16(c, guest::player_y, 0x2222);
            kit::bus_write(c, kTransition, 0x44);
            kit::bus_write(c, kEntryMode, 0x44);
            kit::bus_write(c, guest::fall_test_guard, 0x00);
            kit::bus_write16(c, guest::sequence_address, 0x5555);
            spawn_table(c, kinds, slots);
            kit::bus_write(c, kVramShadow, 0);
            kit::select_vram_bank(c, 1);
            for (u16 a = 0x9140; a < 0x9160; ++a) kit::bus_write(c, a, 0x99);
            for (u16 a = 0x9490; a < 0x94B0; ++a) kit::bus_write(c, a, 0x99);
            kit::select_vram_bank(c, 0);
            for (u16 a = 0x9140; a < 0x9160; ++a) kit::bus_write(c, a, 0x88);
            for (u16 a = 0x9490; a < 0x94B0; ++a) kit::bus_write(c, a, 0x88);
            kit::select_vram_bank(c, 1);
            kit::bus_write(c, kVramShadow, 0);  // VBK 1, its shadow 0
        };
        k.check = [e, kinds, slots](gb_context* t) {
            const bool d = e.entry == 0x4AA8;
            const bool start = d && e.restart == 0xFF;
            EXPECT_EQ(kit::ram(t, kEntryMode), 1);
            EXPECT_EQ(kit::ram(t, guest::fall_test_guard), d ? 1 : 0);
            EXPECT_EQ(kit::ram16(t, guest::sequence_address), e.sequence);
            EXPECT_EQ(kit::ram(t, kTransition), start ? 0x44 : 2);
            EXPECT_EQ(kit::ram16(t, guest::player_x), e.placed ? 0x0345 : 0x1111);
            EXPECT_EQ(kit::ram16(t, guest::player_y), e.placed ? 0x0178 : 0x2222);
            for (u16 a = 0xDCCF; a <= 0xDCD2; ++a) EXPECT_EQ(kit::ram(t, a), start ? 0 : 0x5A) << std::hex << a;
            EXPECT_EQ(kit::ram(t, kKind3dFlag), start ? 0 : e.kind3d);
            const bool removes = d && !start && e.kind3d;
            for (size_t i = 0; i < kinds.size(); ++i)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + i)),
                          removes && kinds[i] == 0x3D ? 0xF9 : slots[i]) << "slot " << i;
            EXPECT_TRUE(kit::status_split_armed(t)) << "the status-bar split armed";
            const u16 dest = d ? 0x9490 : 0x9140;
            std::vector<u8> pair;
            for (int k = 0; k < 0x20; ++k) pair.push_back(tile_pair_byte(k));
            EXPECT_EQ(vram_n(t, 1, dest, 0x20), pair);
            if (d) {
                const std::vector<u8>& loaded = bank4_patterns().out;
                EXPECT_EQ(vram_n(t, 1, 0x9140, static_cast<int>(loaded.size())), loaded) << "the home tile load";
            }
            EXPECT_EQ(vram_n(t, 0, dest, 0x20), std::vector<u8>(0x20, 0x88)) << "VRAM bank 0 untouched";
            EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, 0) << "VBK from the shadow";
            EXPECT_EQ(kit::ram(t, kVramShadow), 0);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The removal from each entry over one table: the kind's slots become 0xF9
// whatever they held, others keep theirs; the end byte stops the walk (the
// slot after it untouched). Registers at the end: A = E = 0xFF, D = the
// kind, BC = slot of the end record, HL = the end byte.
TEST_F(Bank01SceneEntries, SpawnKindRemovalMarksTheKindsSlots) {
    const std::vector<u8> kinds = {0x3D, 0x42, 0x46, 0x43, 0x46, 0x3D, 0x00};
    const std::vector<u8> slots = {0x00, 0xFE, 0x01, 0x00, 0x02, 0xFE, 0x00};
    const std::pair<u16, u8> entries[] = {{0x4B14, 0x3D}, {0x4B18, 0x42}, {0x4B1C, 0x46}, {0x4B20, 0x43}};
    std::vector<kit::Case> cases;
    for (const auto& [entry, kind] : entries) {
        kit::Case k;
        k.name = "kind " + std::to_string(kind);
        k.entry = entry;
        k.spans = {"remove_spawn_kind", "far_read_0463"};
        k.setup = [kinds, slots](gb_context* c) {
            base(c);
            spawn_table(c, kinds, slots);
        };
        k.check = [kinds, slots, kind = kind](gb_context* t) {
            for (size_t i = 0; i < kinds.size(); ++i)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + i)),
                          kinds[i] == kind ? 0xF9 : slots[i]) << "slot " << i;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kinds.size())), 0x77);
            EXPECT_EQ(t->a, 0xFF);
            EXPECT_EQ(t->e, 0xFF);
            EXPECT_EQ(t->d, kind);
            EXPECT_EQ(t->bc, 0xC400 + kinds.size());
            EXPECT_EQ(t->hl, kSpawnTable + 8 * kinds.size() + 6);
        };
        cases.push_back(k);
    }
    {
        kit::Case k;
        k.name = "empty table: nothing written";
        k.entry = 0x4B14;
        k.spans = {"remove_spawn_kind", "far_read_0463"};
        k.setup = [](gb_context* c) {
            base(c);
            spawn_table(c, {}, {});
            kit::bus_write(c, guest::object_spawn_slots, 0x00);
        };
        k.check = [](gb_context* t) {
            EXPECT_EQ(kit::ram(t, guest::object_spawn_slots), 0x00);
            EXPECT_EQ(t->c, 0);
        };
        cases.push_back(k);
    }
    {
        // 0xC9FC + 6 and each step of 8 carry into the high byte.
        kit::Case k;
        k.name = "a table whose kind bytes cross pages";
        k.entry = 0x4B1C;
        k.spans = {"remove_spawn_kind", "far_read_0463"};
        k.setup = [kinds, slots](gb_context* c) {
            base(c);
            for (u16 a = 0xC9F0; a < 0xCA40; ++a) kit::bus_write(c, a, 0x46);
            spawn_table(c, kinds, slots, 0xC9FC);
        };
        k.check = [kinds, slots](gb_context* t) {
            for (size_t i = 0; i < kinds.size(); ++i)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + i)),
                          kinds[i] == 0x46 ? 0xF9 : slots[i]) << "slot " << i;
            EXPECT_EQ(t->hl, 0xC9FC + 8 * kinds.size() + 6);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The three copies: 0x20 bytes to VRAM bank 1, VBK and its shadow back to
// the shadow's value on entry whatever VBK held; the last one's second tile
// is its own code.
TEST_F(Bank01SceneEntries, TileCopiesIntoVramBankOne) {
    std::vector<u8> pair, third;
    for (int k = 0; k < 0x20; ++k) pair.push_back(tile_pair_byte(k));
    for (int k = 0; k < 0x10; ++k) third.push_back(tile_c_byte(k));
    for (int k = 0; k < 0x10; ++k) third.push_back(image().bytes.at(0x4000u + (kCopyD - 0x4000u) + static_cast<unsigned>(k)));
    struct Copy {
        const char* name;
        u16 entry;
        u16 dest;
        std::vector<u8> bytes;
        u8 shadow;
    };
    const Copy copies[] = {
        {"b, shadow 0 with VBK 1", 0x4CC5, 0x9490, pair, 0},
        {"c, shadow 0 with VBK 1", 0x4CDE, 0x9140, pair, 0},
        {"d, shadow 1", 0x4D07, 0x9140, third, 1},
        {"d, shadow 0 with VBK 1", 0x4D07, 0x9140, third, 0},
    };
    std::vector<kit::Case> cases;
    for (const Copy& p : copies) {
        kit::Case k;
        k.name = p.name;
        k.entry = p.entry;
        k.spans = {p.entry == 0x4CC5 ? "copy_tiles_to_vram1_b" : p.entry == 0x4CDE ? "copy_tiles_to_vram1_c"
                                                                                     : "copy_tiles_to_vram1_d"};
        k.setup = [p](gb_context* c) {
            base(c);
            for (int b = 0; b < 2; ++b) {
                kit::select_vram_bank(c, static_cast<u8>(b));
                for (u16 a = static_cast<u16>(p.dest - 1); a <= p.dest + 0x20; ++a) kit::bus_write(c, a, 0x99);
            }
            kit::select_vram_bank(c, 1);
            kit::bus_write(c, kVramShadow, p.shadow);
        };
        k.check = [p](gb_context* t) {
            EXPECT_EQ(vram_n(t, 1, p.dest, 0x20), p.bytes);
            EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(p.dest - 1)), 0x99);
            EXPECT_EQ(kit::vram(t, 1, static_cast<u16>(p.dest + 0x20)), 0x99);
            EXPECT_EQ(vram_n(t, 0, p.dest, 0x20), std::vector<u8>(0x20, 0x99));
            EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, p.shadow);
            EXPECT_EQ(kit::ram(t, kVramShadow), p.shadow);
            EXPECT_EQ(t->a, p.shadow);
            EXPECT_EQ(t->bc, 0);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// Three spawn records at 0xD5A5, their status bytes 0: the spawner copies
// each visited record's point into work_position, so the point left there
// tells how many records it was given.
void spawn_records(gb_context* c) {
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(kSharedBuffer + 16 * r + k), 0);
        for (int k = 0; k < 4; ++k)
            kit::bus_write(c, static_cast<u16>(kSharedBuffer + 16 * r + k), static_cast<u8>(0x10 * (r + 1) + k));
        kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + 0x40 + r), 0);
    }
    kit::bus_write16(c, guest::work_position, 0x5A5A);
    kit::bus_write16(c, static_cast<u16>(guest::work_position + 2), 0x5A5A);
    kit::bus_write16(c, guest::object_x, 0x1234);
    kit::bus_write16(c, guest::object_y, 0x5678);
}
void expect_spawned_over(const gb_context* t, int records) {
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::work_position + k)), 0x10 * records + k) << "work_position +" << k;
    EXPECT_EQ(kit::ram16(t, guest::object_x), 0);
    EXPECT_EQ(kit::ram16(t, guest::object_y), 0);
}

// Handler A: the hazard check, one record spawned, objects' position
// cleared; on an odd frame the counter steps round 0-0x2F (values above
// 0x30 count on through 0xFF and 0), on an even frame it stays.
TEST_F(Bank01SceneEntries, SpawnHandlerACountsOnOddFrames) {
    struct Row {
        u8 frame, before, after;
    };
    const Row rows[] = {{0x01, 0x05, 0x06}, {0x03, 0x2F, 0x00}, {0x02, 0x2F, 0x2F}, {0x00, 0x05, 0x05},
                        {0x01, 0x30, 0x31}, {0xFF, 0xFF, 0x00}};
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = "frame " + std::to_string(r.frame) + " counter " + std::to_string(r.before);
        k.entry = 0x4A72;
        k.spans = {"spawn_frame_handler_a", "hazard_cell_check", "pushed_object_step", "object_spawner"};
        k.max_interpreted_share = 0.5;  // the second far call, bank 2's step
        k.setup = [r](gb_context* c) {
            base(c);
            spawn_records(c);
            kit::bus_write(c, guest::frame_counter, r.frame);
            kit::bus_write(c, kCounterA, r.before);
            kit::bus_write16(c, 0xDCD4, 0);
            // The player invincible: the hazard check returns after its first test.
            kit::bus_write(c, kit::guest_addr("invincibility_mode"), 2);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kCounterA), r.after);
            expect_spawned_over(t, 1);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// Handler B and its tile animation. From player_x + 0x50 >= 0x0310 (8-bit
// sums, the carry out of the high byte lost) the four 16-byte windows go
// to 0x9020/0x8F70 (strip 1) and 0x9030/0x8F80 (strip 2), each 2 x phase
// bytes into its strip, and the phase steps down modulo 16; left of it
// nothing is copied. Two records spawned either way.
TEST_F(Bank01SceneEntries, SpawnHandlerBAnimatesTheScrollingTiles) {
    struct Row {
        const char* name;
        u16 x;
        u8 phase;
        bool copies;
        u8 phase_after;
    };
    const Row rows[] = {
        {"x 0x02BF: left of the threshold", 0x02BF, 0x00, false, 0x00},
        {"x 0x02C0, phase 0", 0x02C0, 0x00, true, 0x0F},
        {"x 0x0400, phase 0x23", 0x0400, 0x23, true, 0x02},
        {"x 0x0300, phase 0x0F: the last window", 0x0300, 0x0F, true, 0x0E},
        {"x 0xFFC0: the sum wraps to 0x0010", 0xFFC0, 0x05, false, 0x05},
        {"x 0x02C1, phase 1: the sum 0x0311, high bytes equal", 0x02C1, 0x01, true, 0x00},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x4C82;
        k.spans = {"spawn_frame_handler_b", "animate_scroll_tiles", "pushed_object_step", "object_spawner"};
        if (r.copies) k.spans.push_back("hblank_vram_copy");
        k.max_interpreted_share = 0.5;  // bank 2's step
        k.setup = [r](gb_context* c) {
            base(c);
            kit::bus_write(c, 0xFF40, 0x91);  // the LCD on: the HBlank copies wait for their blanks
            spawn_records(c);
            kit::bus_write16(c, guest::player_x, r.x);
            kit::bus_write(c, kPhase, r.phase);
            for (int k = 0; k < 0x40; ++k) {
                kit::bus_write(c, static_cast<u16>(kStrip1 + k), static_cast<u8>(k));
                kit::bus_write(c, static_cast<u16>(kStrip2 + k), static_cast<u8>(0x80 + k));
            }
            kit::select_vram_bank(c, 0);
            kit::bus_write(c, kVramShadow, 0);
            for (u16 a = 0x8F70; a <= 0x9040; ++a) kit::bus_write(c, a, 0xEE);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kPhase), r.phase_after);
            expect_spawned_over(t, 2);
            const int n = 2 * (r.phase & 0x0F);
            auto window = [n](u8 base_value, int from) {
                std::vector<u8> w;
                for (int k = 0; k < 16; ++k) w.push_back(static_cast<u8>(base_value + n + from + k));
                return w;
            };
            const std::vector<u8> untouched(16, 0xEE);
            EXPECT_EQ(vram_n(t, 0, 0x9020, 16), r.copies ? window(0x00, 0) : untouched);
            EXPECT_EQ(vram_n(t, 0, 0x8F70, 16), r.copies ? window(0x00, 16) : untouched);
            EXPECT_EQ(vram_n(t, 0, 0x9030, 16), r.copies ? window(0x80, 0) : untouched);
            EXPECT_EQ(vram_n(t, 0, 0x8F80, 16), r.copies ? window(0x80, 16) : untouched);
            EXPECT_EQ(kit::vram(t, 0, 0x9040), 0xEE);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The icons: with the flag clear both tiles 0 (also never shown before);
// any non-zero flag shows the pair, A's 0x14/0x15 only in scene 5 exactly;
// the attributes in VRAM bank 1 untouched.
TEST_F(Bank01SceneEntries, ItemIconsFollowTheirFlags) {
    struct Row {
        const char* name;
        u16 entry;
        u8 flag, scene, left, right;
    };
    const Row rows[] = {
        {"A clear", 0x4B88, 0x00, 0x05, 0x00, 0x00}, {"A in scene 5", 0x4B88, 0x01, 0x05, 0x14, 0x15},
        {"A in scene 0x15", 0x4B88, 0x01, 0x15, 0x49, 0x4A}, {"A flag 0x80", 0x4B88, 0x80, 0x00, 0x49, 0x4A},
        {"B clear", 0x4BDC, 0x00, 0x05, 0x00, 0x00}, {"B set", 0x4BDC, 0x01, 0x05, 0x49, 0x4A},
        {"B flag 0x80 in scene 5", 0x4BDC, 0x80, 0x05, 0x49, 0x4A},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = {r.entry == 0x4B88 ? "draw_item_icon_a" : "draw_item_icon_b"};
        k.setup = [r](gb_context* c) {
            base(c);
            kit::bus_write(c, r.entry == 0x4B88 ? kIconFlagA : kIconFlagB, r.flag);
            kit::bus_write(c, r.entry == 0x4B88 ? kIconFlagB : kIconFlagA, 0x01);
            kit::bus_write(c, kSceneAtEntry, r.scene);
            kit::select_vram_bank(c, 1);
            for (u16 a = 0x9E11; a <= 0x9E14; ++a) kit::bus_write(c, a, 0x07);
            kit::select_vram_bank(c, 0);
            for (u16 a = 0x9E11; a <= 0x9E14; ++a) kit::bus_write(c, a, 0x33);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(vram_n(t, 0, static_cast<u16>(kIconSlot - 1), 4), (std::vector<u8>{0x33, r.left, r.right, 0x33}));
            EXPECT_EQ(vram_n(t, 1, static_cast<u16>(kIconSlot - 1), 4), std::vector<u8>(4, 0x07));
            EXPECT_EQ(t->hl, kIconSlot + 1);
            EXPECT_EQ(t->a, r.right);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// The tile address under the signed addressing; HL and DE kept; and the
// entry-motion step clearing 0xDFAB after the bank-4 step (which set it).
TEST_F(Bank01SceneEntries, TileAddressAndEntryMotionStep) {
    const std::pair<u8, u16> tiles[] = {{0x7F, 0x97F0}, {0x80, 0x8800}, {0xFF, 0x8FF0}, {0x00, 0x9000}, {0x01, 0x9010}};
    std::vector<kit::Case> cases;
    for (const auto& [tile, address] : tiles) {
        kit::Case k;
        k.name = "tile " + std::to_string(tile);
        k.entry = 0x4C65;
        k.spans = {"tile_data_address"};
        k.setup = [tile = tile](gb_context* c) {
            base(c);
            kit::bus_write(c, kTileIn, tile);
            c->hl = 0x1357;
            c->de = 0x2468;
        };
        k.check = [tile = tile, address = address](gb_context* t) {
            EXPECT_EQ(t->bc, address);
            EXPECT_EQ(t->hl, 0x1357);
            EXPECT_EQ(t->de, 0x2468);
            EXPECT_EQ(t->a, tile & 0x7F);
        };
        cases.push_back(k);
    }
    // The far call reaches bank 4's rise step: here in its descent, which
    // moves the player down one pixel on even frames only.
    struct Step {
        u8 before, frame;
        u16 y;
    };
    for (const Step& r : {Step{0x00, 0x00, 0x0100}, Step{0x55, 0x02, 0x0100}, Step{0x55, 0x01, 0x00FF}}) {
        kit::Case k;
        k.name = "entry-motion step, 0xDFAB " + std::to_string(r.before) + ", frame " + std::to_string(r.frame);
        k.entry = 0x4BF2;
        k.spans = {"entry_motion_front_step", "player_rise_step"};
        k.setup = [r](gb_context* c) {
            base(c);
            kit::bus_write(c, kBehind, r.before);
            kit::bus_write(c, guest::frame_counter, r.frame);
            kit::bus_write(c, kit::guest_addr("player_rise_active"), 1);
            kit::bus_write(c, kit::guest_addr("player_rise_phase"), 3);
            kit::bus_write16(c, guest::player_y, 0x00FF);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kBehind), 0);
            EXPECT_EQ(t->a, 0);
            EXPECT_EQ(kit::ram16(t, guest::player_y), r.y);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(1));
}

// A machine whose vertical-blank handler runs (game mode 0, the OAM DMA
// routine in high RAM, no sound call), the LCD as asked, the STAT handler a
// bare RETI; `stat_line`: a LYC interrupt at that line as well.
void frame_machine(gb_context* c, bool lcd_on, int stat_line = -1) {
    base(c);
    for (u16 k = 0; k < 10; ++k) kit::set_ram(c, static_cast<u16>(0xFF80 + k), image().bytes.at(0x0B7D + k));
    kit::set_ram(c, guest::stat_jump_vector, 0xD9);
    kit::set_ram(c, guest::game_mode, 0);
    kit::set_ram16(c, guest::sound_call_address, 0);
    kit::set_ram(c, guest::sound_call_request, 0);
    kit::set_ram16(c, guest::last_sound_call, 0x4068);
    kit::set_ram(c, guest::lcdc_shadow, lcd_on ? 0x91 : 0x11);
    kit::bus_write(c, 0xFF40, lcd_on ? 0x91 : 0x11);
    kit::bus_write(c, 0xFF41, stat_line >= 0 ? 0x40 : 0x00);
    if (stat_line >= 0) kit::bus_write(c, 0xFF45, static_cast<u8>(stat_line));
    kit::bus_write(c, 0xFF0F, 0);
    kit::bus_write(c, 0xFFFF, stat_line >= 0 ? 0x03 : 0x01);
    c->ime = 1;
}

// The frame wait: B vertical blanks (0: 256) with the LCD on, ending each
// at a vertical blank (at line 144) even with a STAT interrupt in every
// frame; B passes and no HALT with the LCD off. Entered at 0x4D28 with A
// not 0, the first pass ends at the first interrupt of any kind: with B = 1
// at the STAT line, before the vertical blank.
TEST_F(Bank01SceneEntries, WaitFramesWaitsForVerticalBlanks) {
    struct Row {
        const char* name;
        u16 entry;
        bool lcd;
        int stat_line;
        u8 b, a;
        uint64_t min_frames, max_frames;  // whole frames the wait may take
        int end_line;                     // the line the last pass ended at (144: a vertical blank), -1: none
    };
    const Row rows[] = {
        {"B 1", 0x4D20, true, -1, 1, 0, 0, 1, 144},
        {"B 3", 0x4D20, true, -1, 3, 0, 2, 3, 144},
        {"B 0: 256 frames", 0x4D20, true, -1, 0, 0, 255, 256, 144},
        {"B 2, a STAT interrupt at line 0x40 each frame", 0x4D20, true, 0x40, 2, 0, 1, 2, 144},
        {"LCD off, B 5: no wait", 0x4D20, false, -1, 5, 0, 0, 0, -1},
        {"entered at 0x4D28, A 0", 0x4D28, true, -1, 1, 0, 0, 1, 144},
        {"entered at 0x4D28, A 1: ends at the STAT line", 0x4D28, true, 0x8F, 1, 1, 0, 1, 0x8F},
        {"entered at 0x4D28, A 0 with the carry set: the STAT line does not end it", 0x4D28, true, 0x8F, 1, 0, 0, 1, 144},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = {"wait_frames"};
        call.max_frames = 300;
        call.setup = [r](gb_context* c) {
            frame_machine(c, r.lcd, r.stat_line);
            c->b = r.b;
            c->a = r.a;
            c->flag_c = 1;  // the caller's flags: only the flag byte decides
            kit::bus_write(c, kVblankFlag, 0);
        };
        const kit::RoutineRun run = kit::run_checked(image(), call);
        gb_context* t = run.translated.get();
        EXPECT_EQ(t->b, 0);
        EXPECT_GE(run.cycles, r.min_frames * kFrame);
        EXPECT_LE(run.cycles, r.max_frames * kFrame + (r.lcd ? kFrame / 8 : 0) + 400);
        const int ly = kit::bus_read(t, 0xFF44);
        if (r.end_line == 144) {
            // Returned after a vertical-blank handler: it runs from line 144
            // into the first lines of the next frame.
            EXPECT_TRUE(ly >= 144 || ly < 8) << "LY " << ly;
        } else if (r.end_line >= 0) {
            EXPECT_GE(ly, r.end_line);
            EXPECT_LE(ly, r.end_line + 1);
        }
        if (!r.lcd) { EXPECT_LT(run.cycles, 400u) << "no HALT"; }
    }
}

// Lockstep: every entry set-up, one pass of each handler, two frames of
// the wait, the removal and the icons, instruction by instruction.
TEST_F(Bank01SceneEntries, LockstepOverTheRoutines) {
    struct Run {
        const char* name;
        u16 entry;
        const char* span;
        kit::Setup setup;
    };
    const Run runs[] = {
        {"set-up D, start of the game", 0x4AA8, "scene_entry_setup_d", [](gb_context* c) { base(c); kit::bus_write(c, kRestart, 0xFF); }},
        {"set-up D, re-entry removing kind 0x3D", 0x4AA8, "scene_entry_setup_d",
         [](gb_context* c) {
             base(c);
             kit::bus_write(c, kRestart, 0x05);
             kit::bus_write(c, guest::scene_number, 0x04);
             kit::bus_write(c, kKind3dFlag, 1);
             spawn_table(c, {0x3D, 0x11}, {0, 0});
         }},
        {"set-up E", 0x4B54, "scene_entry_setup_e", [](gb_context* c) { base(c); kit::bus_write(c, guest::scene_number, 0x03); }},
        {"handler A, odd frame", 0x4A72, "spawn_frame_handler_a",
         [](gb_context* c) {
             base(c);
             spawn_records(c);
             kit::bus_write(c, guest::frame_counter, 1);
         }},
        {"handler B, tiles copied", 0x4C82, "spawn_frame_handler_b",
         [](gb_context* c) {
             base(c);
             spawn_records(c);
             kit::bus_write16(c, guest::player_x, 0x0400);
             kit::bus_write(c, 0xFF40, 0x91);
         }},
        {"wait, two frames", 0x4D20, "wait_frames",
         [](gb_context* c) {
             frame_machine(c, true, 0x40);
             c->b = 2;
         }},
        {"work area", 0x4BFB, "clear_level_work_area", base},
        {"icon A", 0x4B88, "draw_item_icon_a", [](gb_context* c) { base(c); kit::bus_write(c, kIconFlagA, 1); }},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = r.entry;
        call.spans = {r.span};
        call.setup = r.setup;
        call.max_interpreted_share = 1.0;
        kit::run_routine_lockstep(image(), call);
    }
}

}  // namespace
