// Bank 4's pushable block (from 04:4EC5; its first bytes 04:4EA8-4EC4 run
// from stand-in bytes, fixtures/block_behaviour_head.sm83) and the
// spawn-entry write-back it ends with (04:4DF1), with their copies 0x2000
// higher. The write-back as a table of records, windows, list scenes and
// slots; the block as a table of frames (ground under either corner, the
// fall, the landing, the hold's row and input tests, the push to 22 pixels
// beyond the player on either side and the state it reaches); every entry
// of the copies against its lower address from one prepared state; and a
// level's object scan in which bank 3's block routine starts the hold, the
// block is pushed into place and its list entry follows it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/object_behaviour_image.h"
#include "support/object_scan_pair.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

using objects::cell;
using objects::record;

constexpr u16 kSave = 0x4DF1, kSaveCopy = 0x6DF1;
constexpr u16 kBlock = 0x4EC5, kBlockCopy = 0x6EC5;
constexpr u16 kHead = 0x4EA8, kHeadCopy = 0x6EA8;  // the stand-in first bytes
constexpr u16 kBlockTypeRecord = 0x5400;           // bank 1
constexpr u8 kBlockHeight = 0x10;
constexpr u8 kFloor = 0x30;  // floor_cell_high
constexpr u8 kEmpty = 0x50;  // every other map cell
constexpr u8 kUnset = 0xEE;  // the list bytes before a call
constexpr int kN = 2;        // the record under test

const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kSceneNumber = kit::guest_addr("scene_number");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kStep = kit::guest_addr("script_step");
const u16 kTimer = kit::guest_addr("object_timer");
const u16 kCounter = kit::guest_addr("object_counter");
const u16 kMarker = kit::guest_addr("object_state");
const u16 kParam = kit::guest_addr("object_param");
const u16 kSlotWork = kit::guest_addr("active_spawn_slot");
const u16 kHold = kit::guest_addr("hold_state");
const u16 kHeld = kit::guest_addr("held_record");
const u16 kSide = kit::guest_addr("player_side");
const u16 kDirection = kit::guest_addr("player_direction_flags");
const u16 kSavedState = kit::guest_addr("player_saved_state");
const u16 kSavedSpeed = kit::guest_addr("player_saved_speed");
const u16 kJoypad = kit::guest_addr("joypad_held");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kAnimStep = kit::guest_addr("anim_step");
const u16 kFloorHigh = kit::guest_addr("floor_cell_high");
const u16 kStanding = kit::guest_addr("standing_object_index");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kVertical = kit::guest_addr("player_vertical_state");
const u16 kStepKind = 0xFFF5;  // where the movement step keeps its B
const u16 kShared = kit::guest_addr("spawn_buffer_shared");
const u16 kList19 = kit::guest_addr("spawn_buffer_19");
const u16 kList1B = kit::guest_addr("spawn_buffer_1b");
const u16 kList1C = kit::guest_addr("spawn_buffer_default");

// Behaviour class 0 runs the block from its stand-in head, class 1 the copy;
// every object type is the block's: its type routine 03:71B2, height 0x10.
kit::BuiltImage build() {
    const u16 heads[2] = {kHead, kHeadCopy};
    std::vector<u8> rows(32, 0);
    for (int k = 0; k < 2; ++k) {
        rows[16 * k] = heads[k] & 0xFF;
        rows[16 * k + 1] = heads[k] >> 8;
        rows[16 * k + 2] = objects::kHitHandler & 0xFF;
        rows[16 * k + 3] = objects::kHitHandler >> 8;
        rows[16 * k + 4] = objects::kSetUpRet & 0xFF;
        rows[16 * k + 5] = objects::kSetUpRet >> 8;
    }
    std::vector<u8> type_record(0x11, 0);
    type_record[0x0C] = 0xB2;
    type_record[0x0D] = 0x71;
    type_record[0x10] = kBlockHeight;
    std::vector<u8> types;
    for (int k = 0; k < 0x40; ++k) {
        types.push_back(kBlockTypeRecord & 0xFF);
        types.push_back(kBlockTypeRecord >> 8);
    }
    return home_bank::builder()
        .with_listing(home_bank::kCellProbes)
        .without_stand_in(home_bank::kCellLookup)
        .stand_ins({kit::fixture("object_behaviour_stand_ins.sm83"), kit::fixture("block_object_middle.sm83"),
                    kit::fixture("block_behaviour_head.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows 0-1: the block, its copy")
        .patch("object_type_table", types)
        .patch_at(1, kBlockTypeRecord, type_record, "the block's type record")
        .build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

u8 rec(const gb_context* t, int n, int k) { return kit::ram(t, static_cast<u16>(record(n) + k)); }
u16 rec16(const gb_context* t, int n, int k) { return kit::ram16(t, static_cast<u16>(record(n) + k)); }
u8 queued(const gb_context* t, int n = 0) {
    return kit::ram(t, guest::sound_effect_queue) > n ? kit::ram(t, static_cast<u16>(guest::sound_effect_queue + 1 + n)) : 0;
}

// The scene lists (0xD4DD-0xD6F8) all kUnset, so a write shows.
void unset_lists(gb_context* c) {
    kit::map_wram_bank(c, 1);
    for (u16 a = kList1C; a < 0xD700; ++a) kit::bus_write(c, a, kUnset);
}

class Bank04BlockSpawnEntry : public kit::TranslatedTest {
protected:
    Bank04BlockSpawnEntry()
        : TranslatedTest(image(), {"save_object_spawn_entry", "save_object_spawn_entry_copy", "block_object_behaviour",
                                   "block_object_behaviour_copy"}) {}
};

// ---------------------------------------------------------------------
// The spawn-entry write-back.

struct Entry {
    u8 slot = 0x45;
    u16 y = 0x0080, x = 0x0100;
    u8 b8 = 0x10, b9 = 0x00, b13 = 0x5C;
    bool inside = true;
    u8 scene = 0x0C;
    int n = kN;
};

// Record n as the block's frame left it, with A = slot - 0x40 and the
// flags of that subtraction; outside the window its x is 0x1800.
void entry_world(gb_context* c, const Entry& e) {
    const u16 x = e.inside ? e.x : 0x1800;
    const u8 bytes[16] = {static_cast<u8>(e.y), static_cast<u8>(e.y >> 8), static_cast<u8>(x), static_cast<u8>(x >> 8),
                          e.slot, 0x07, 0x66, 0x01, e.b8, e.b9, 0x0A, 0x0B, 0x0C, e.b13, 0x08, 0x10};
    objects::live_record(c, e.n, bytes);
    unset_lists(c);
    kit::bus_write(c, kSceneNumber, e.scene);
    kit::map_rom_bank(c, 4);
    c->a = static_cast<u8>(e.slot - 0x40);
    c->flag_z = c->a == 0;
    c->flag_n = 1;
    c->flag_h = 0;
    c->flag_c = e.slot < 0x40;
    c->bc = 0x1234;
    c->de = 0xC320;
    c->hl = 0xC300;
}

// The list base the scene selects; 0 for none.
u16 base_of(u8 scene) {
    switch (scene) {
    case 0x0C:
    case 0x0F:
    case 0x18:
    case 0x1A: return kShared;
    case 0x19: return kList19;
    case 0x1B: return kList1B;
    case 0x1C: return kList1C;
    default: return 0;
    }
}

struct EntryRow {
    const char* name;
    Entry e;
    bool updated;
    u16 at = 0;  // where the entry is written (0: the scene's list base + (slot - 0x40) x 16, 8-bit)
};

void run_entry_rows(const std::vector<EntryRow>& rows, u16 entry) {
    std::vector<kit::Case> cases;
    for (const EntryRow& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = entry;
        k.setup = [r](gb_context* c) { entry_world(c, r.e); };
        k.check = [r](gb_context* t) {
            const Entry& e = r.e;
            const u16 rec_at = record(e.n);
            const u16 at = r.at ? r.at : static_cast<u16>(base_of(e.scene) + static_cast<u8>((e.slot - 0x40) * 16));
            const u16 x = e.inside ? e.x : 0x1800;
            if (r.updated) {
                EXPECT_EQ(kit::ram16(t, at), e.y) << "entry +0/+1";
                EXPECT_EQ(kit::ram16(t, static_cast<u16>(at + 2)), x) << "entry +2/+3";
                EXPECT_EQ(kit::ram(t, static_cast<u16>(at + 13)), e.b13) << "entry +13";
                if (at >= kList1C && at < 0xD700) {
                    for (int k2 : {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15})
                        EXPECT_EQ(kit::ram(t, static_cast<u16>(at + k2)), kUnset) << "entry +" << k2 << " untouched";
                }
                EXPECT_EQ(rec(t, e.n, 4), e.slot) << "the record stays";
                EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + e.slot)), 0xFF);
                EXPECT_EQ(t->a, e.b13);
                EXPECT_EQ(t->de, static_cast<u16>(rec_at + 14));
                EXPECT_EQ(t->hl, static_cast<u16>(at + 14));
            } else {
                for (u16 a = kList1C; a < 0xD700; ++a)
                    if (kit::ram(t, a) != kUnset) ADD_FAILURE() << "list byte " << a << " written";
                EXPECT_EQ(rec(t, e.n, 4), 0xFD) << "the record is free";
                EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::object_spawn_slots + e.slot)), 0x00) << "the slot may spawn again";
                EXPECT_EQ(rec16(t, e.n, 0), e.y);
                EXPECT_EQ(t->a, static_cast<u8>(e.slot - 0x40)) << "AF as it came";
                EXPECT_EQ(t->flag_n, 1);
                EXPECT_EQ(t->b, 0xC4);
                EXPECT_EQ(t->c, e.slot);
            }
        };
        k.spans = {entry == kSave ? "save_object_spawn_entry" : "save_object_spawn_entry_copy"};
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

std::vector<EntryRow> entry_rows() {
    const u16 rec4 = static_cast<u16>(record(kN) + 4);
    return {
        {"inside, scene 0x0C", Entry{}, true},
        {"inside, scene 0x18", Entry{.scene = 0x18}, true},
        {"inside, scene 0x0F", Entry{.scene = 0x0F}, true},
        {"inside, scene 0x1A", Entry{.scene = 0x1A}, true},
        {"inside, scene 0x19", Entry{.scene = 0x19}, true},
        {"inside, scene 0x1B", Entry{.scene = 0x1B}, true},
        {"inside, scene 0x1C", Entry{.scene = 0x1C}, true},
        {"outside, +8 0x15 and +9 0x20: as inside", Entry{.b8 = 0x15, .b9 = 0x20, .inside = false}, true},
        {"outside, +8 0x15 and +9 0x21: freed", Entry{.b8 = 0x15, .b9 = 0x21, .inside = false}, false},
        {"outside, +8 0x14 and +9 0x20: freed", Entry{.b8 = 0x14, .b9 = 0x20, .inside = false}, false},
        {"outside, +8 0x20 and +9 0x20: freed", Entry{.b8 = 0x20, .b9 = 0x20, .inside = false}, false},
        {"outside, +8 0x20 and +9 0x15: freed", Entry{.b8 = 0x20, .b9 = 0x15, .inside = false}, false},
        {"outside, +8 0x16 and +9 0x20: freed", Entry{.b8 = 0x16, .b9 = 0x20, .inside = false}, false},
        {"outside, slot 0x4F: freed, status 0 at 0xC44F", Entry{.slot = 0x4F, .inside = false}, false},
        {"slot 0x40: offset 0", Entry{.slot = 0x40}, true},
        {"slot 0x4F: offset 0xF0, carried into the high byte", Entry{.slot = 0x4F}, true, static_cast<u16>(kShared + 0xF0)},
        {"slot 0x50: the offset wraps to 0", Entry{.slot = 0x50}, true, kShared},
        {"slot 0x53: offset 0x30", Entry{.slot = 0x53, .scene = 0x1B}, true, static_cast<u16>(kList1B + 0x30)},
        {"scene 0x0B: no list, at the record's +4 plus the offset", Entry{.scene = 0x0B}, true, static_cast<u16>(rec4 + 0x50)},
        {"scene 0x00: no list", Entry{.slot = 0x41, .scene = 0x00}, true, static_cast<u16>(rec4 + 0x10)},
        {"scene 0x0B, outside with 0x15/0x20: no list", Entry{.b8 = 0x15, .b9 = 0x20, .inside = false, .scene = 0x0B}, true,
         static_cast<u16>(rec4 + 0x50)},
        {"record 7: its +4 at 0xDDB6", Entry{.slot = 0x47, .n = 7}, true},
    };
}

TEST_F(Bank04BlockSpawnEntry, SpawnEntryWriteBack) { run_entry_rows(entry_rows(), kSave); }

TEST_F(Bank04BlockSpawnEntry, SpawnEntryCopyWriteBack) { run_entry_rows(entry_rows(), kSaveCopy); }

// ---------------------------------------------------------------------
// The block, one frame from 0x4EC5 (or its copy) with the record loaded.

struct Block {
    u16 x = 0x0100, y = 0x0080;
    u8 step = 0x00, marker = 0x00, param = 0x04;
    u8 left = kFloor, right = kFloor;  // the cells at x - 10 and x + 10 (row y >> 4)
    u8 hold = 0x00, side = 0x00, direction = 0x10, joypad = 0x10, anim = 0x20;
    u16 player_x = 0x00E0, player_y = 0x0080;
    int n = kN;
    u8 slot = objects::kSlot;
};

// The block's record live and in the work area, H = object_x's high byte,
// the map of kEmpty cells with the two probed cells, scene 0x0C, no sound
// queued, the movement step's B marked 0xEE, the hold's bytes as given and
// the saved state and speed bytes 0x5A, 0x5B.
void block_world(gb_context* c, const Block& b) {
    const u8 bytes[16] = {static_cast<u8>(b.y), static_cast<u8>(b.y >> 8), static_cast<u8>(b.x), static_cast<u8>(b.x >> 8),
                          b.slot, 0x00, 0x66, 0x01, 0x00, b.step, 0x05, 0x03, b.marker, b.param, 0x08, 0x10};
    objects::live_record(c, b.n, bytes);
    objects::small_map(c, kEmpty);
    const int row = (b.y >> 4) & 0x1F;
    kit::bus_write(c, cell(static_cast<u16>(b.x - 10) >> 4 & 0x1F, row), b.left);
    kit::bus_write(c, cell(static_cast<u16>(b.x + 10) >> 4 & 0x1F, row), b.right);
    kit::bus_write(c, kFloorHigh, kFloor);
    unset_lists(c);
    kit::bus_write(c, kSceneNumber, 0x0C);
    kit::bus_write16(c, kObjectY, b.y);
    kit::bus_write16(c, kObjectX, b.x);
    kit::bus_write(c, kSlotWork, b.slot);
    kit::bus_write(c, kit::guest_addr("object_flags"), 0x01);
    kit::bus_write(c, kStep, b.step);
    kit::bus_write(c, kTimer, 0x05);
    kit::bus_write(c, kCounter, 0x03);
    kit::bus_write(c, kMarker, b.marker);
    kit::bus_write(c, kParam, b.param);
    kit::bus_write(c, kHold, b.hold);
    kit::bus_write16(c, kHeld, b.marker ? record(b.n) : 0x1234);
    kit::bus_write(c, kSide, b.side);
    kit::bus_write(c, kDirection, b.direction);
    kit::bus_write(c, kJoypad, b.joypad);
    kit::bus_write(c, kAnimStep, b.anim);
    kit::bus_write(c, kSavedState, 0x5A);
    kit::bus_write(c, kSavedSpeed, 0x5B);
    kit::bus_write16(c, kPlayerX, b.player_x);
    kit::bus_write16(c, kPlayerY, b.player_y);
    kit::bus_write(c, guest::sound_effect_queue, 0);
    kit::bus_write(c, kStepKind, 0xEE);
    kit::map_rom_bank(c, 4);
    c->a = 0x21;
    c->bc = 0x0203;
    c->de = 0xC320;
    c->h = static_cast<u8>(b.x >> 8);
    c->l = 0x99;
    c->flag_z = 0;
    c->flag_n = 1;
    c->flag_h = 0;
    c->flag_c = 1;
}

// What one frame leaves. want_x / want_y: kAny where the movement step moves the block.
constexpr u16 kAny = 0xFFFF;
struct BlockRow {
    const char* name;
    Block b;
    bool fell;
    u16 want_x;
    u8 want_hold;
    u8 want_marker;
    bool sound7 = false;
    bool let_go = false;  // the saved state and speed bytes cleared
};

void expect_block_frame(gb_context* t, const BlockRow& r) {
    const Block& b = r.b;
    // The work area went back into the record, and the record's position into its list entry.
    const u16 x = kit::ram16(t, kObjectX), y = kit::ram16(t, kObjectY);
    EXPECT_EQ(rec16(t, b.n, 2), x);
    EXPECT_EQ(rec16(t, b.n, 0), y);
    const u16 entry = static_cast<u16>(kShared + static_cast<u8>((b.slot - 0x40) * 16));
    EXPECT_EQ(kit::ram16(t, entry), y) << "list entry y";
    EXPECT_EQ(kit::ram16(t, static_cast<u16>(entry + 2)), x) << "list entry x";
    EXPECT_EQ(kit::ram(t, static_cast<u16>(entry + 13)), rec(t, b.n, 13)) << "list entry +13";
    if (r.want_x != kAny) {
        EXPECT_EQ(x, r.want_x);
    }
    EXPECT_EQ(kit::ram(t, kHold), r.want_hold) << "hold_state";
    EXPECT_EQ(rec(t, b.n, 12), r.want_marker) << "the hold marker";
    EXPECT_EQ(kit::ram(t, kStepKind), r.fell ? 0x03 : 0xEE) << "the movement step";
    if (r.fell) {
        EXPECT_EQ(rec(t, b.n, 13), b.param | 0x80) << "bit 7 of object_param on a falling frame";
        const bool dropped = b.marker != 0;
        EXPECT_EQ(kit::ram16(t, kHeld), dropped ? 0x0000 : 0x1234);
        EXPECT_EQ(queued(t), 0x0D) << "the fall's start queues 0x0D only";
    } else {
        EXPECT_EQ(y, static_cast<u16>(b.y & 0xFFF0)) << "y low aligned to 16";
        EXPECT_EQ(rec(t, b.n, 9), 0) << "script_step";
        EXPECT_EQ(rec(t, b.n, 10), 0) << "object_timer";
        EXPECT_EQ(rec(t, b.n, 11), 0) << "object_counter";
        EXPECT_EQ(rec(t, b.n, 13), b.param);
        EXPECT_EQ(queued(t), r.sound7 ? 0x07 : 0x00) << "sound 7 on the landing frame only";
        EXPECT_EQ(kit::ram16(t, kHeld), b.marker ? record(b.n) : 0x1234);
    }
    EXPECT_EQ(kit::ram(t, kSavedState), r.let_go ? 0x00 : 0x5A);
    EXPECT_EQ(kit::ram(t, kSavedSpeed), r.let_go ? 0x00 : 0x5B);
    EXPECT_EQ(rec(t, b.n, 4), b.slot) << "inside the window: the record stays";
}

void run_block_rows(const std::vector<BlockRow>& rows, u16 entry) {
    std::vector<kit::Case> cases;
    for (const BlockRow& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = entry;
        k.setup = [r](gb_context* c) { block_world(c, r.b); };
        k.check = [r](gb_context* t) { expect_block_frame(t, r); };
        k.spans = {entry == kBlock ? "block_object_behaviour" : "block_object_behaviour_copy", "save_object_spawn_entry",
                   "map_cell_at_object"};
        k.max_interpreted_share = 0.5;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The ground under the block: a cell at or below floor_cell_high under
// either corner carries it; with both above it falls.
std::vector<BlockRow> ground_rows() {
    return {
        {"both cells at the limit: stands, y aligned", Block{.y = 0x0087}, false, 0x0100, 0, 0},
        {"left cell at the limit alone carries", Block{.y = 0x008F, .right = kFloor + 1}, false, 0x0100, 0, 0},
        {"right cell alone carries", Block{.left = kEmpty, .right = 0x00}, false, 0x0100, 0, 0},
        {"both one above the limit: falls", Block{.y = 0x0087, .left = kFloor + 1, .right = kFloor + 1}, true, kAny, 0, 0},
        {"falling while held: let go", Block{.marker = 1, .left = kEmpty, .right = kEmpty, .hold = 1}, true, kAny, 0, 0},
        {"falling while held in state 2: let go", Block{.marker = 1, .left = kEmpty, .right = kEmpty, .hold = 2}, true, kAny, 0, 0},
        {"falling, not held: the hold's bytes kept", Block{.param = 0x84, .left = kEmpty, .right = kEmpty, .hold = 2}, true, kAny,
         2, 0},
        {"landing after a fall: sound 7", Block{.y = 0x0089, .step = 0x20}, false, 0x0100, 0, 0, true},
        {"standing held, not falling before: no sound", Block{.marker = 1, .hold = 1, .anim = 0x10}, false, 0x0100, 1, 1},
        {"object_x - 10 wraps: x restored", Block{.x = 0x0004, .left = kEmpty, .right = kFloor}, false, 0x0004, 0, 0},
        {"object_x + 10 wraps: x restored", Block{.x = 0xFFFA, .left = kEmpty, .right = kFloor}, false, 0xFFFA, 0, 0},
    };
}

// The hold: the player's row, the Left/Right input against the facing, the
// animation step, the push to 22 pixels beyond player_x on either side.
std::vector<BlockRow> hold_rows() {
    return {
        {"on the player's row at y 0x0040: pushed on", Block{.y = 0x0040, .marker = 1, .hold = 1, .player_x = 0x00F0, .player_y = 0x0040},
         false, 0x0101, 1, 1},
        {"off the player's row (low byte): state 3", Block{.marker = 1, .hold = 1, .player_y = 0x0090}, false, 0x0100, 3, 1},
        {"off the player's row (high byte): state 3", Block{.marker = 1, .hold = 2, .player_y = 0x0180}, false, 0x0100, 3, 1},
        {"input off the facing in state 2: let go",
         Block{.marker = 1, .hold = 2, .joypad = 0x00, .anim = 0x50, .player_x = 0x00EA}, false, 0x0100, 3, 0, false, true},
        {"input off the facing in state 3: let go",
         Block{.marker = 1, .hold = 3, .joypad = 0x20}, false, 0x0100, 3, 0, false, true},
        {"input off the facing in state 1: pushed on", Block{.marker = 1, .hold = 1, .joypad = 0x00, .player_x = 0x00F0}, false,
         0x0101, 1, 1},
        {"other buttons held: only Left/Right count", Block{.marker = 1, .hold = 1, .joypad = 0xD1, .player_x = 0x00F0}, false,
         0x0101, 1, 1},
        {"state 2 with the facing held: nothing more", Block{.marker = 1, .hold = 2, .anim = 0x50, .player_x = 0x00F0}, false,
         0x0100, 2, 1},
        {"animation step 0x10: no push", Block{.marker = 1, .hold = 1, .anim = 0x1F, .player_x = 0x00F0}, false, 0x0100, 1, 1},
        {"right: one pixel at step 0x20", Block{.marker = 1, .hold = 1, .player_x = 0x00F0}, false, 0x0101, 1, 1},
        {"right: across the high byte", Block{.x = 0x00FF, .marker = 1, .hold = 1, .player_x = 0x00F0}, false, 0x0100, 1, 1},
        {"right: in place at step 0x40, state 1", Block{.marker = 1, .hold = 1, .anim = 0x4F, .player_x = 0x00EA}, false, 0x0100,
         1, 1},
        {"right: in place at step 0x50, state 2", Block{.marker = 1, .hold = 1, .anim = 0x50, .player_x = 0x00EA}, false, 0x0100,
         2, 1},
        {"right: one short at step 0x50 moves on", Block{.marker = 1, .hold = 1, .anim = 0x50, .player_x = 0x00EB}, false, 0x0101,
         1, 1},
        {"right: beyond its place, not moved back", Block{.marker = 1, .hold = 1, .anim = 0x60, .player_x = 0x00E0}, false, 0x0100,
         2, 1},
        {"right: beyond by the high byte", Block{.x = 0x0200, .marker = 1, .hold = 1, .anim = 0x60, .player_x = 0x01E0}, false,
         0x0200, 2, 1},
        {"left: one pixel, across the high byte",
         Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .player_x = 0x0110}, false, 0x00FF, 1, 1},
        {"left: same high byte, one pixel",
         Block{.x = 0x0104, .marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .player_x = 0x0119}, false,
         0x0103, 1, 1},
        {"left: in place at step 0x60, state 2",
         Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .anim = 0x60, .player_x = 0x0116}, false,
         0x0100, 2, 1},
        {"left: in place at step 0x20, state 1",
         Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .anim = 0x20, .player_x = 0x0116}, false,
         0x0100, 1, 1},
        {"left: beyond its place, not moved back",
         Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .anim = 0x50, .player_x = 0x0210}, false,
         0x0100, 2, 1},
        {"left: player_x below 22 wraps, in place at once",
         Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .anim = 0x50, .player_x = 0x0010}, false,
         0x0100, 2, 1},
        {"not held: no hold test", Block{.hold = 1, .player_y = 0x0090}, false, 0x0100, 1, 0},
        {"record 7: its slot at 0xDDB6", Block{.marker = 1, .hold = 1, .player_x = 0x00F0, .n = 7}, false, 0x0101, 1, 1},
        {"slot 0x4F: its entry at 0xD695", Block{.marker = 1, .hold = 1, .player_x = 0x00F0, .slot = 0x4F}, false, 0x0101, 1, 1},
    };
}

TEST_F(Bank04BlockSpawnEntry, BlockGround) { run_block_rows(ground_rows(), kBlock); }
TEST_F(Bank04BlockSpawnEntry, BlockHold) { run_block_rows(hold_rows(), kBlock); }
TEST_F(Bank04BlockSpawnEntry, BlockCopyGroundAndHold) {
    std::vector<BlockRow> rows = ground_rows();
    for (const BlockRow& r : hold_rows()) rows.push_back(r);
    run_block_rows(rows, kBlockCopy);
}

// ---------------------------------------------------------------------
// Every entry of the copies against its lower address, from one prepared
// state: the two translated machines agree in registers, flags, cycles
// and memory, apart from the return addresses pushed below the stack top.

// A work-RAM driver for entries that expect words on the stack: pushes
// them, sets HL and jumps to the entry. It lies in the stack's page below
// the stack top, among the bytes the comparison leaves out.
constexpr u16 kDriver = 0xC0C0;
constexpr u16 kLeftOutFrom = 0xC0C0;

void write_driver(gb_context* c, const std::vector<u16>& pushed, u16 hl, u16 entry) {
    u16 at = kDriver;
    auto put = [&](u8 v) { kit::bus_write(c, at++, v); };
    for (u16 w : pushed) {
        put(0x21), put(static_cast<u8>(w & 0xFF)), put(static_cast<u8>(w >> 8));  // ld hl,w
        put(0xE5);                                                              // push hl
    }
    put(0x21), put(static_cast<u8>(hl & 0xFF)), put(static_cast<u8>(hl >> 8));
    put(0xC3), put(static_cast<u8>(entry & 0xFF)), put(static_cast<u8>(entry >> 8));  // jp entry
}

struct CopyRow {
    std::string name;
    u16 copy;
    std::function<void(gb_context*)> world;
    std::vector<u16> pushed = {};
    u16 hl = 0;
    // Entered from the work-RAM driver and leaving the copy within its
    // first instructions (0x6E3A, the update path of 0x6E67), the copy's
    // part runs in the interpreter's stretch in this run; the lockstep test
    // runs it natively, one instruction at a time.
    bool native_here = true;
};

kit::RoutineCall call_at(const CopyRow& r, u16 entry, const char* span) {
    kit::RoutineCall call;
    call.require_spans_on = r.native_here;
    const bool driven = !r.pushed.empty();
    call.entry = driven ? kDriver : entry;
    call.setup = [r, entry, driven](gb_context* c) {
        r.world(c);
        if (driven) write_driver(c, r.pushed, r.hl, entry);
    };
    call.spans = {span};
    call.max_interpreted_share = 0.5;
    return call;
}

void expect_copy_runs_as_lower(const CopyRow& r, const char* copy_span, const char* lower_span) {
    SCOPED_TRACE(r.name);
    kit::RoutineCall upper = call_at(r, r.copy, copy_span), lower = call_at(r, static_cast<u16>(r.copy - 0x2000), lower_span);
    kit::RoutineRun up = kit::run_routine(image(), upper), low = kit::run_routine(image(), lower);
    ASSERT_TRUE(kit::matches_interpreter(up, upper));
    ASSERT_TRUE(kit::matches_interpreter(low, lower));
    if (r.native_here) {
        EXPECT_TRUE(kit::spans_ran_natively(up));
        EXPECT_GT(up.counted.native_in(copy_span), 0u);
    }
    EXPECT_EQ(up.cycles, low.cycles);
    gb_context* u = up.translated.get();
    const gb_context* l = low.translated.get();
    for (u16 a = kLeftOutFrom; a < upper.sp; ++a) kit::set_ram(u, a, kit::ram(l, a));
    EXPECT_EQ(kit::machine_difference_of(u, l), "");
}

std::vector<CopyRow> spawn_copy_rows() {
    const u16 rec4 = static_cast<u16>(record(kN) + 4);
    auto with = [](Entry e, std::function<void(gb_context*)> more = {}) {
        return [e, more](gb_context* c) {
            entry_world(c, e);
            if (more) more(c);
        };
    };
    const Entry out{.b8 = 0x15, .b9 = 0x20, .inside = false};
    return {
        {"0x6DF1 inside", 0x6DF1, with(Entry{})},
        {"0x6DF1 outside, freed", 0x6DF1, with(Entry{.inside = false})},
        {"0x6DF1 outside, kept by 0x15/0x20", 0x6DF1, with(out)},
        {"0x6DF1 scene 0x1C", 0x6DF1, with(Entry{.scene = 0x1C})},
        {"0x6DF1 scene 0x0B", 0x6DF1, with(Entry{.scene = 0x0B})},
        {"0x6E19 +9 is 0x20: the update", 0x6E19,
         with(out, [](gb_context* c) {
             c->a = 0x20;
             c->flag_z = 1;
         }),
         {0x0540}, rec4},
        {"0x6E19 +9 other: freed", 0x6E19,
         with(out, [](gb_context* c) {
             c->a = 0x21;
             c->flag_z = 0;
         }),
         {0x0540}, rec4},
        {"0x6E3A: the shared list", 0x6E3A, with(Entry{}), {0x5000}, kShared, false},
        {"0x6E67 scene 0x1B", 0x6E67,
         with(Entry{.scene = 0x1B}, [](gb_context* c) {
             c->a = 0x1B;
             c->flag_z = 1;
         }),
         {0x5000}, rec4, false},
        {"0x6E67 scene 0x1C", 0x6E67,
         with(Entry{.scene = 0x1C}, [](gb_context* c) {
             c->a = 0x1C;
             c->flag_z = 0;
         }),
         {0x5000}, rec4},
        {"0x6E88: the copy's second byte on", 0x6E88,
         with(Entry{}, [](gb_context* c) {
             c->a = 0x80;
             c->de = static_cast<u16>(record(kN) + 1);
             c->hl = static_cast<u16>(kShared + 0x51);
         })},
    };
}

TEST_F(Bank04BlockSpawnEntry, SpawnEntryCopyEntriesRunAsLower) {
    for (const CopyRow& r : spawn_copy_rows()) expect_copy_runs_as_lower(r, "save_object_spawn_entry_copy", "save_object_spawn_entry");
}

// The block copy's entries at instruction starts.
const std::vector<u16>& block_copy_entries() {
    static const std::vector<u16> list = {
        0x6EC5, 0x6EDE, 0x6EEA, 0x6F00, 0x6F03, 0x6F04, 0x6F06, 0x6F08, 0x6F0F, 0x6F10, 0x6F1D, 0x6F1F, 0x6F20,
        0x6F2C, 0x6F2F, 0x6F32, 0x6F34, 0x6F3B, 0x6F3D, 0x6F3F, 0x6F4F, 0x6F5F, 0x6F67, 0x6F6A, 0x6F6D, 0x6F77,
        0x6F81, 0x6F87, 0x6F9A, 0x6FAA, 0x6FAE, 0x6FB0, 0x6FB4, 0x6FB6, 0x6FB9, 0x6FBA, 0x6FBF, 0x6FC0, 0x6FC2,
        0x6FC4, 0x6FC8, 0x6FCA, 0x6FCC, 0x6FD0, 0x6FDB, 0x6FDE, 0x6FE5, 0x6FEA, 0x6FF6, 0x6FF8, 0x6FFE, 0x7000};
    return list;
}

TEST_F(Bank04BlockSpawnEntry, BlockCopyEntriesRunAsLower) {
    // Held and pushing right from a frame that has the hold's bytes set
    // (H = the high byte of player_x + 22, as the code before leaves it).
    const Block pushing{.marker = 1, .hold = 1, .anim = 0x50, .player_x = 0x00F0};
    for (u16 e : block_copy_entries()) {
        char name[48];
        std::snprintf(name, sizeof name, "block copy at 0x%04X", e);
        CopyRow r{name, e, [pushing](gb_context* c) { block_world(c, pushing); }};
        expect_copy_runs_as_lower(r, "block_object_behaviour_copy", "block_object_behaviour");
    }
    // The routine's start on the other paths: the fall held, the landing,
    // the push left, the let-go.
    const Block others[] = {
        Block{.marker = 1, .left = kEmpty, .right = kEmpty, .hold = 1},
        Block{.y = 0x0089, .step = 0x20},
        Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .player_x = 0x0110},
        Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .anim = 0x60, .player_x = 0x0116},
        Block{.marker = 1, .hold = 2, .joypad = 0x00},
        Block{.marker = 1, .hold = 1, .player_y = 0x0090},
    };
    int k = 0;
    for (const Block& b : others) {
        CopyRow r{"block copy start, variant " + std::to_string(k++), kBlockCopy, [b](gb_context* c) { block_world(c, b); }};
        expect_copy_runs_as_lower(r, "block_object_behaviour_copy", "block_object_behaviour");
    }
}

// ---------------------------------------------------------------------
// Instruction by instruction against the interpreter, copies included.

TEST_F(Bank04BlockSpawnEntry, InLockstep) {
    struct L {
        u16 entry;
        std::function<void(gb_context*)> setup;
        const char* span;
    };
    const L calls[] = {
        {kSave, [](gb_context* c) { entry_world(c, Entry{.b8 = 0x15, .b9 = 0x20, .inside = false}); }, "save_object_spawn_entry"},
        {kSaveCopy, [](gb_context* c) { entry_world(c, Entry{.slot = 0x4F, .scene = 0x19}); }, "save_object_spawn_entry_copy"},
        {kSaveCopy, [](gb_context* c) { entry_world(c, Entry{.inside = false}); }, "save_object_spawn_entry_copy"},
        {kBlock, [](gb_context* c) { block_world(c, Block{.marker = 1, .hold = 1, .player_x = 0x00F0}); }, "block_object_behaviour"},
        {kBlock, [](gb_context* c) { block_world(c, Block{.marker = 1, .left = kEmpty, .right = kEmpty, .hold = 1}); },
         "block_object_behaviour"},
        {kBlockCopy,
         [](gb_context* c) {
             block_world(c, Block{.marker = 1, .hold = 1, .side = 1, .direction = 0x20, .joypad = 0x20, .anim = 0x60,
                                  .player_x = 0x0116});
         },
         "block_object_behaviour_copy"},
        {kBlockCopy, [](gb_context* c) { block_world(c, Block{.y = 0x0089, .step = 0x20}); }, "block_object_behaviour_copy"},
    };
    for (const L& l : calls) {
        kit::RoutineCall call;
        call.entry = l.entry;
        call.setup = l.setup;
        call.spans = {l.span};
        call.max_interpreted_share = 0.5;
        kit::run_routine_lockstep(image(), call);
    }
    // Every entry of the copy of the write-back, from the driver where it expects words pushed.
    for (CopyRow r : spawn_copy_rows()) {
        SCOPED_TRACE(r.name);
        r.native_here = true;
        kit::run_routine_lockstep(image(), call_at(r, r.copy, "save_object_spawn_entry_copy"));
    }
}

// ---------------------------------------------------------------------
// A level's object scan: bank 3's block routine (through the type
// dispatch in the stand-in head) starts the hold as the player walks into
// the block on its row; from animation step 0x30 the block moves a pixel
// a pass to player_x + 22, and at step 0x50 the push is complete
// (hold_state 2); each pass writes the block's position back into its
// entry of the scene's list, 0xD5A5 + 16 x (slot - 0x40).

constexpr u16 kScanX = 0x0060, kScanY = 0x0080, kScanPlayerX = 0x0050;

void scan_world(gb_context* c, u8 behaviour_class) {
    const u8 bytes[16] = {static_cast<u8>(kScanY), static_cast<u8>(kScanY >> 8), static_cast<u8>(kScanX),
                          static_cast<u8>(kScanX >> 8), objects::kSlot, 0x00, 0x00, 0x00, behaviour_class, 0x00, 0x00, 0x00,
                          0x00, 0x00, 0x08, 0x10};
    objects::live_record(c, 0, bytes);
    objects::small_map(c, kEmpty);
    for (int col = 0; col < 0x20; ++col) kit::bus_write(c, cell(col, kScanY >> 4), 0x10);
    kit::bus_write(c, kFloorHigh, kFloor);
    unset_lists(c);
    kit::bus_write(c, kSceneNumber, 0x0C);
    kit::bus_write16(c, kPlayerX, kScanPlayerX);
    kit::bus_write16(c, kPlayerY, kScanY);
    kit::bus_write16(c, kit::guest_addr("saved_player_x"), kScanPlayerX);
    kit::bus_write(c, kStanding, 0xFF);
    kit::bus_write(c, kCarried, 0xFF);
    kit::bus_write(c, kVertical, 0x00);
    kit::bus_write(c, kHold, 0x00);
    kit::bus_write(c, kSide, 0x00);
    kit::bus_write(c, kDirection, 0x00);
    kit::bus_write(c, kJoypad, 0x10);
    kit::bus_write(c, kAnimStep, 0x30);
    kit::bus_write(c, guest::sound_effect_queue, 0);
}

void run_scan(u8 behaviour_class, const char* block_span) {
    objects::ScanPair pair(image().bytes, [behaviour_class](gb_context* c) { scan_world(c, behaviour_class); });
    const u16 entry = static_cast<u16>(kShared + 16 * (objects::kSlot - 0x40));
    const u16 target = kScanPlayerX + 22;
    // The first pass: the hold starts, the block moves one pixel.
    ASSERT_TRUE(pair.passes(1));
    EXPECT_EQ(pair.ram(kHold), 1) << "bank 3's block routine starts the hold";
    EXPECT_EQ(pair.ram16(kHeld), record(0));
    EXPECT_EQ(pair.ram(kSide), 0) << "the player is left of the block";
    EXPECT_EQ(pair.ram(kDirection), 0x10);
    EXPECT_EQ(pair.ram(static_cast<u16>(record(0) + 12)), 1) << "held";
    EXPECT_EQ(pair.ram16(static_cast<u16>(record(0) + 2)), kScanX + 1);
    EXPECT_EQ(pair.ram16(static_cast<u16>(entry + 2)), kScanX + 1) << "the list entry follows";
    // On to its place, one pixel a pass; there at step 0x30 the state stays 1.
    ASSERT_TRUE(pair.passes(target - kScanX));
    EXPECT_EQ(pair.ram16(static_cast<u16>(record(0) + 2)), target);
    EXPECT_EQ(pair.ram(kHold), 1);
    // Step 0x50: the push is complete.
    pair.write(kAnimStep, 0x50);
    ASSERT_TRUE(pair.passes(1));
    EXPECT_EQ(pair.ram(kHold), 2);
    EXPECT_EQ(pair.ram16(static_cast<u16>(record(0) + 2)), target) << "not moved past its place";
    EXPECT_EQ(pair.ram16(entry), kScanY);
    EXPECT_EQ(pair.ram16(static_cast<u16>(entry + 2)), target) << "written back into 0xD5A5 + 16 x (slot - 0x40)";
    EXPECT_EQ(pair.ram(static_cast<u16>(entry + 13)), 0x00);
    EXPECT_EQ(pair.ram(static_cast<u16>(entry + 4)), kUnset);
    EXPECT_EQ(pair.ram(static_cast<u16>(record(0) + 4)), objects::kSlot);
    pair.expect_native({block_span, "save_object_spawn_entry", "block_object_handler", "map_cell_at_object"});
    const kit::Counted k = pair.counted();
    std::printf("[ block push scan, %s ] %llu native, %llu interpreted: native share %.4f\n", block_span,
                static_cast<unsigned long long>(k.native_total), static_cast<unsigned long long>(k.interpreted),
                pair.native_share());
    ::testing::Test::RecordProperty(std::string("native_share_") + block_span, std::to_string(pair.native_share()));
}

TEST_F(Bank04BlockSpawnEntry, ScanPushesTheBlockIntoPlace) { run_scan(0, "block_object_behaviour"); }

TEST_F(Bank04BlockSpawnEntry, ScanWithTheRowNamingTheCopy) { run_scan(1, "block_object_behaviour_copy"); }

}  // namespace
