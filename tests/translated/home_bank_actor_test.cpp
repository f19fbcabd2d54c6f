// The player's actor and the object sprite patterns on the synthetic
// cartridge: the player frame routine 0x34FF with its hold counters, the
// frame-id lookup 0x357C, the animation step 0x35B5/0x35B2, the frame
// staging 0x155C and the actor sprite set-up 0x178F, and the sprite-pattern
// loader 0x2272 (through its bank-1 wrapper 0x225E), run translated and
// compared with the interpreter: single routines through the routine harness
// (whole machine at the return), frames of staging and tile upload in
// lockstep (every instruction boundary).
//
// The image is the home-bank one (the bank-3 actor logic and its frame
// variant test, the bank-1 movement state, the bank-6 attribute copy
// 06:4D39, the flag routine and writer 0x1889/0x17F2 are the real ones) with the frame driver of
// fixtures/actor_drivers.sm83 in bank 0x30, and the data: anim_limit_table, the frame lists and nine
// frame records in bank 9 whose tiles lie in banks 0x20-0x28, the size
// classes (the image's frame shapes, with the attribute rows of bank 8) and
// tile lists of the home bank, and four object types at 01:529A
// with their lists (bank 0x14), pattern blocks (bank 0x12, one of them
// packed) and tile-index maps (bank 0x13).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"
#include "support/unpacker_stream.h"
#include "trace.h"

using namespace home_bank;

namespace {

constexpr u8 kDriverBank = 0x30;
constexpr u16 kFrameDriver = 0x4000;
constexpr u8 kCallerBank = 0x3D;

// Guest variables.
const u16 kFrameId = kit::guest_addr("actor_frame_id");
const u16 kHold75 = kit::guest_addr("player_hold_counters");
const u16 kHold81 = kit::guest_addr("sequence_hold_counter");
const u16 kHold82 = kit::guest_addr("up_b_hold_counter");
const u16 kHold83 = kit::guest_addr("b_hold_counter");
const u16 kFlipRequest = kit::guest_addr("actor_flip_request");
const u16 kBehind = kit::guest_addr("actor_behind_background");
const u16 kDrawColumns = kit::guest_addr("actor_draw_columns");
const u16 kDrawRows = kit::guest_addr("actor_draw_rows");
const u16 kStagedSize = kit::guest_addr("actor_staged_size");
const u16 kShownSize = kit::guest_addr("actor_shown_size");
const u16 kStagedX = kit::guest_addr("actor_staged_x");
const u16 kStagedY = kit::guest_addr("actor_staged_y");
const u16 kShownX = kit::guest_addr("actor_shown_x");
const u16 kShownY = kit::guest_addr("actor_shown_y");
const u16 kStagedFlip = kit::guest_addr("actor_staged_flip");
const u16 kShownFrame = kit::guest_addr("actor_shown_frame");
const u16 kLastFrame = kit::guest_addr("actor_last_frame");
const u16 kPreviousFrame = kit::guest_addr("actor_previous_frame");
const u16 kSources = kit::guest_addr("actor_tile_sources");
const u16 kTileList = kit::guest_addr("actor_tile_list");
const u16 kColumns = kit::guest_addr("actor_columns");
const u16 kRows = kit::guest_addr("actor_rows");
const u16 kHalfWidth = kit::guest_addr("actor_half_width");
const u16 kHeight = kit::guest_addr("actor_height");
constexpr u16 kAnchorX = 0xDE79;
const u16 kSequence = kit::guest_addr("anim_sequence");
const u16 kStep = kit::guest_addr("anim_step");
const u16 kAttached = kit::guest_addr("attached_object_index");
const u16 kSpriteY = kit::guest_addr("actor_sprite_y");
const u16 kSpriteX = kit::guest_addr("actor_sprite_x");
const u16 kFlags = kit::guest_addr("actor_attribute_flags");
const u16 kRowSkip = kit::guest_addr("actor_row_skip");
const u16 kTypeListBank = kit::guest_addr("object_type_list_bank");
// What the actor logic (03:67D6) reads to choose a sequence.
constexpr u16 kActorLogic = 0x67D6;
const u16 kPushState = kit::guest_addr("push_state");
const u16 kCrouch = kit::guest_addr("crouch_state");
const u16 kPose = kit::guest_addr("object_pose");
const u16 kDirection = kit::guest_addr("object_direction");
constexpr u8 kPushSequence = 0x1F;  // push_state 1 selects and steps it
// The staged frame's attribute bytes: two 16-byte halves in WRAM bank 2.
const u16 kAttributes = kit::guest_addr("frame_attribute_buffer");
constexpr u8 kNoAttribute = 0xEE;  // what the halves hold before a staging

// anim_limit_table: sequence 0 steps of 2 calls, 1 of 5, 2 of 3 with a
// companion (bit 7), 3 and 4 of 2, 5 of one call (0), then 2 up to the push
// sequence 0x1F, which steps like 1 (5 calls).
std::vector<u8> limits() {
    std::vector<u8> l = {0x02, 0x05, 0x83, 0x02, 0x02, 0x00};
    l.resize(kPushSequence, 0x02);
    l.push_back(0x05);
    return l;
}
const std::vector<u8> kLimits = limits();
// The frame lists (09:4084 + offset) of sequences 0-5 and 0x1F (1's frames);
// the sequences between share sequence 0's; 0xFF00 ends a list.
struct FrameList {
    u16 offset;
    std::vector<u16> ids;
};
const std::vector<FrameList> kLists = {
    {0x00, {0x0000, 0xFF00}},
    {0x10, {0x0001, 0x0002, 0x0003, 0xFF00}},
    {0x20, {0x0004, 0x0005, 0xFF00}},
    {0x30, {0x0010, 0x0006, 0xFF00}},
    {0x40, std::vector<u16>(16, 0x0007)},  // sixteen steps, no end
    {0x60, {0x0000, 0x0001, 0xFF00}},
    {0x70, {0x0001, 0x0002, 0x0003, 0xFF00}},
};
// The frame ids with records: 0-7 and 0x10. Frame id f's tiles lie in bank
// 0x20 + index (0x28 for 0x10), tile k at 0x5000 + 16 k.
int frame_index(u16 id) { return id < 8 ? id : 8; }
u8 frame_tile_bank(u16 id) { return static_cast<u8>(0x20 + frame_index(id)); }
u16 tile_address(int k) { return static_cast<u16>(0x5000 + 16 * k); }
u8 tile_byte(u16 id, int k, int j) {
    const int first = frame_index(id) * 16 + k;  // unique per tile
    return static_cast<u8>(j == 0 ? first : first + 0x35 * j);
}
u8 record_x(u16 id) { return static_cast<u8>(0x10 + id); }
u8 record_y(u16 id) { return static_cast<u8>(0x30 + id); }
u8 record_class(u16 id) { return static_cast<u8>(id % 3); }
std::vector<u8> frame_record(u16 id) {
    std::vector<u8> r = {record_x(id), record_y(id), record_class(id)};
    for (int k = 0; k < 16; ++k) {
        r.push_back(static_cast<u8>(frame_tile_bank(id) - 2));  // the tile's bank, less 2
        r.push_back(static_cast<u8>(tile_address(k) & 0xFF));
        r.push_back(static_cast<u8>(tile_address(k) >> 8));
    }
    return r;
}
const u16 kFrameIds[] = {0, 1, 2, 3, 4, 5, 6, 7, 0x10};

// Size classes (rows, columns): the shared image's frame shapes, 4 x 4,
// 2 x 3, 3 x 5.
const std::vector<u8>& kSizes = kFrameShapes;
constexpr u16 kListsBuffer0 = 0x16BF, kListsBuffer0Flipped = 0x171F, kListsBuffer1 = 0x16EF, kListsBuffer1Flipped = 0x174F, kAlternateList = 0x177F;

// Object types 5-8 (records at 01:6000 + 0x20 x (t - 5)): 5 three plain
// tiles with the map 1 0 2 3; 6 two plain tiles, map 2 0 1; 7 forty plain
// bytes (two whole tiles and a half), map 1 2 3 0; 8 a packed block of four
// tiles (its length field says nothing), map 4 1.
constexpr u8 kPatternBank = 0x12, kMapBank = 0x13, kListBank = 0x14;
u8 pattern_byte(int type, int j) { return static_cast<u8>(type * 0x40 + j * 3 + 1); }
struct TypeData {
    int type;
    u16 length;              // the length field (plain copies)
    std::vector<u8> block;   // what lies at the pattern address
    std::vector<u8> map;
};
std::vector<TypeData> type_data() {
    std::vector<TypeData> d;
    auto plain = [](int type, int bytes) {
        std::vector<u8> b;
        for (int j = 0; j < bytes; ++j) b.push_back(pattern_byte(type, j));
        return b;
    };
    d.push_back({5, 48, plain(5, 48), {1, 0, 2, 3}});
    d.push_back({6, 32, plain(6, 32), {2, 0, 1}});
    d.push_back({7, 40, plain(7, 40), {1, 2, 3, 0}});
    unpacker_stream::Stream s(unpacker_stream::Signature::Rnx);
    for (int j = 0; j < 16; ++j) s.literal(pattern_byte(8, j));
    s.match(48, 16, true);  // the first tile three times more
    s.end(false);
    d.push_back({8, 0x0999, s.bytes, {4, 1}});
    return d;
}
// The packed type's 64 unpacked bytes.
u8 packed_byte(int j) { return pattern_byte(8, j % 16); }
constexpr u16 kTypeRecords = 0x6700;  // inside the door tables: data in the game
u16 pattern_address(int type) { return static_cast<u16>(0x4000 + 0x100 * (type - 5)); }
u16 map_address(int type) { return static_cast<u16>(0x4000 + 0x10 * (type - 5)); }
// Type lists in bank 0x14.
struct TypeList {
    u16 at;
    std::vector<u8> types;  // ended by 0xFF
};
const TypeList kEmptyList = {0x4000, {0xFF}}, kTwoTypes = {0x4010, {5, 6, 0xFF}},
               kPartialTile = {0x4020, {7, 6, 0xFF}}, kTwiceAndPacked = {0x4030, {5, 8, 5, 0xFF}},
               kHighType = {0x4040, {0x85, 0xFF}}, kAcross8100 = {0x4050, {5, 5, 5, 5, 5, 6, 0xFF}};

kit::ImageBuilder actor_builder() {
    kit::ImageBuilder b = builder();
    b.stand_ins({kit::fixture("actor_drivers.sm83")});
    b.patch("anim_limit_table", kLimits);
    std::vector<u8> offsets;
    for (size_t k = 0; k < kLists.size(); ++k) {
        const FrameList& l = kLists[k];
        if (k + 1 == kLists.size()) offsets.resize(2 * kPushSequence, 0x00);
        offsets.push_back(static_cast<u8>(l.offset & 0xFF));
        offsets.push_back(static_cast<u8>(l.offset >> 8));
        std::vector<u8> ids;
        for (u16 id : l.ids) {
            ids.push_back(static_cast<u8>(id & 0xFF));
            ids.push_back(static_cast<u8>(id >> 8));
        }
        b.patch_at(9, static_cast<u16>(0x4084 + l.offset), ids, "a frame list");
    }
    b.patch("actor_frame_table", offsets);
    for (u16 id : kFrameIds) {
        b.patch_at(9, static_cast<u16>(0x4354 + 51 * id), frame_record(id), "a frame record");
        std::vector<u8> tiles;
        for (int k = 0; k < 16; ++k)
            for (int j = 0; j < 16; ++j) tiles.push_back(tile_byte(id, k, j));
        b.patch_at(frame_tile_bank(id), tile_address(0), tiles, "a frame's tiles");
    }
    std::vector<u8> lists;
    for (int k = 0; k < 0xC0; ++k) lists.push_back(static_cast<u8>(0x40 + k));
    b.patch("actor_tile_lists", lists);
    std::vector<u8> alternate(16, 0x3F);
    b.patch("alternate_actor_tile_list", alternate);

    std::vector<u8> table(0x100, 0);
    for (const TypeData& t : type_data()) {
        const u16 rec = static_cast<u16>(kTypeRecords + 0x20 * (t.type - 5));
        table[static_cast<size_t>(2 * t.type)] = static_cast<u8>(rec & 0xFF);
        table[static_cast<size_t>(2 * t.type + 1)] = static_cast<u8>(rec >> 8);
        std::vector<u8> r(0x14, 0);
        r[2] = static_cast<u8>(t.length & 0xFF);
        r[3] = static_cast<u8>(t.length >> 8);
        r[4] = static_cast<u8>(pattern_address(t.type) & 0xFF);
        r[5] = static_cast<u8>(pattern_address(t.type) >> 8);
        r[6] = static_cast<u8>(t.map.size());
        r[7] = 0;
        r[8] = static_cast<u8>(map_address(t.type) & 0xFF);
        r[9] = static_cast<u8>(map_address(t.type) >> 8);
        r[0x12] = kPatternBank;
        r[0x13] = kMapBank;
        b.patch_at(1, rec, r, "an object type record");
        b.patch_at(kPatternBank, pattern_address(t.type), t.block, "a pattern block");
        b.patch_at(kMapBank, map_address(t.type), t.map, "a tile-index map");
    }
    b.patch("object_type_table", table);
    for (const TypeList* l : {&kEmptyList, &kTwoTypes, &kPartialTile, &kTwiceAndPacked, &kHighType, &kAcross8100})
        b.patch_at(kListBank, l->at, l->types, "an object type list");
    return b;
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = actor_builder().build();
    return img;
}

class HomeBankActor : public kit::TranslatedTest {
protected:
    HomeBankActor() : TranslatedTest(image_built(), {"stage_actor_frame"}) {}
};

struct Case {
    const char* name;
    u16 entry;
    u8 bank;  // mapped for the call
    std::function<void(gb_context*)> setup;
    std::function<void(gb_context*)> check;
    std::vector<std::string> spans;
    double interpreted_share = 0.0;
};

// The kit's case: the bank mapped before the case's own set-up.
kit::Case with_bank(const Case& c) {
    return {c.name, c.entry,
            [c](gb_context* ctx) {
                kit::map_rom_bank(ctx, c.bank);
                c.setup(ctx);
            },
            c.check, c.spans, c.interpreted_share};
}

kit::RoutineRun run_case(const Case& c) { return kit::run_checked(image_built(), kit::call_of(with_bank(c))); }

// The cases, and the mapped bank is current_rom_bank at each return.
void run_cases(const std::vector<Case>& cases) {
    std::vector<kit::Case> with_banks;
    for (const Case& c : cases) with_banks.push_back(with_bank(c));
    kit::Shared shared;
    shared.check = kit::expect_mapped_bank_is_current;
    kit::run_cases(image_built(), with_banks, shared);
}

// ---------------------------------------------------------------- staging

// The actor state before a staging: every byte of it distinct, sixteen tile
// sources of 0xA5 and the shown frame's list and sizes of 0x5A, the shown
// frame 0x1111, the frame staged last 0x0002 and the one before it 0x0003.
void actor_state(gb_context* c, u8 phase, u16 frame, u8 select, u8 staged_flip, u8 flip_request) {
    kit::bus_write(c, guest::actor_frame_state, phase);
    kit::bus_write16(c, kFrameId, frame);
    kit::bus_write(c, kFlipRequest, flip_request);
    kit::bus_write(c, kDrawColumns, 0x61);
    kit::bus_write(c, kDrawRows, 0x62);
    kit::bus_write(c, guest::actor_buffer_select, select);
    kit::bus_write(c, kStagedSize, 1);
    kit::bus_write(c, kShownSize, 2);
    kit::bus_write(c, guest::actor_flip, 0x66);
    kit::bus_write(c, kStagedX, 0x05);
    kit::bus_write(c, kStagedY, 0x06);
    kit::bus_write(c, kShownX, 0x77);
    kit::bus_write(c, kShownY, 0x88);
    kit::bus_write(c, kStagedFlip, staged_flip);
    kit::bus_write16(c, kShownFrame, 0x1111);
    kit::bus_write16(c, kLastFrame, 0x0002);
    kit::bus_write16(c, kPreviousFrame, 0x0003);
    for (u16 a = kSources; a < kTileList; ++a) kit::bus_write(c, a, 0xA5);
    for (u16 a = kTileList; a < guest::actor_anchor; ++a) kit::bus_write(c, a, 0x5A);
    for (u16 a = kAttributes; a < kAttributes + 0x20; ++a) kit::set_ram(c, a, kNoAttribute, 2);
    kit::map_wram_bank(c, 1);
}

// The attribute bytes of `frame` (frame_attribute_table's row of its id,
// rows x columns of its class) in the half the buffer select names
// (0xD000 for 0, 0xD010 otherwise), each row reversed when the staged flip
// is set; with `rest`, every other byte of both halves as actor_state left
// it; the WRAM bank the game had (1) selected again.
void expect_attributes(const gb_context* t, u16 frame, bool rest) {
    const u8 rows = kSizes[2 * record_class(frame)], columns = kSizes[2 * record_class(frame) + 1];
    const bool mirrored = kit::ram(t, kStagedFlip) != 0;
    const u16 half = static_cast<u16>(kAttributes + (kit::ram(t, guest::actor_buffer_select) ? 0x10 : 0));
    for (int k = 0; k < 0x20; ++k) {
        const u16 a = static_cast<u16>(kAttributes + k);
        const int n = a - half, i = n / columns, j = n % columns;
        if (n >= 0 && n < rows * columns) {
            EXPECT_EQ(kit::ram(t, a, 2), frame_attribute_byte(frame, i * columns + (mirrored ? columns - 1 - j : j)))
                << "attribute byte " << std::hex << a;
        } else if (rest) {
            EXPECT_EQ(kit::ram(t, a, 2), kNoAttribute) << "attribute byte " << std::hex << a;
        }
    }
    EXPECT_EQ(t->wram_bank, 1);
    EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 1);
}

// The staged frame's record went in: offsets, class, the sixteen sources
// with their bank byte + 1; its attribute bytes copied.
void expect_staged(const gb_context* t, u16 frame) {
    EXPECT_EQ(kit::ram(t, kStagedX), record_x(frame));
    EXPECT_EQ(kit::ram(t, kStagedY), record_y(frame));
    EXPECT_EQ(kit::ram(t, kStagedSize), record_class(frame));
    EXPECT_EQ(kit::ram(t, kShownSize), record_class(frame)) << "taken at the end of every staging";
    for (int k = 0; k < 16; ++k) {
        const u16 e = static_cast<u16>(kSources + 3 * k);
        EXPECT_EQ(kit::ram(t, e), static_cast<u8>(frame_tile_bank(frame) - 1)) << "source " << k;
        EXPECT_EQ(kit::ram16(t, static_cast<u16>(e + 1)), tile_address(k)) << "source " << k;
    }
    EXPECT_EQ(kit::ram16(t, kLastFrame), frame);
    EXPECT_EQ(kit::ram16(t, kPreviousFrame), 0x0002) << "the frame staged last before";
    expect_attributes(t, frame, true);
    EXPECT_EQ(kit::ram(t, guest::current_rom_bank), kCallerBank);
}

// Phases 1-3 (bit 7 ignored): nothing written, no far call; a restage
// (0x80) of frame 0x0010, whose record lies at 09:4354 + 0x330: the staged
// frame replaced, what is shown kept; normal stagings for each buffer and
// flip: the frame staged last is shown (its x offset negated when its flip
// is set), its tile list from the table of that buffer and flip and its
// sizes from its class, the buffer select inverted (0x01 becomes 0xFE).
TEST_F(HomeBankActor, StagingPhasesRestageAndNormalStaging) {
    std::vector<Case> cases;
    for (u8 phase : {0x01, 0x02, 0x03, 0x81}) {
        cases.push_back({"an upload under way", 0x155C, kCallerBank,
                         [phase](gb_context* c) { actor_state(c, phase, 0x0004, 0x00, 1, 1); },
                         [phase](gb_context* t) {
                             EXPECT_EQ(kit::ram(t, guest::actor_frame_state), phase);
                             EXPECT_EQ(kit::ram(t, guest::actor_buffer_select), 0x00);
                             EXPECT_EQ(kit::ram(t, kStagedX), 0x05);
                             EXPECT_EQ(kit::ram(t, kStagedSize), 1);
                             EXPECT_EQ(kit::ram(t, kShownSize), 2);
                             EXPECT_EQ(kit::ram(t, kStagedFlip), 1);
                             EXPECT_EQ(kit::ram16(t, kLastFrame), 0x0002);
                             EXPECT_EQ(kit::ram16(t, kPreviousFrame), 0x0003);
                             for (u16 a = kSources; a < guest::actor_anchor; ++a)
                                 ASSERT_EQ(kit::ram(t, a), a < kTileList ? 0xA5 : 0x5A) << std::hex << a;
                             for (u16 a = kAttributes; a < kAttributes + 0x20; ++a)
                                 ASSERT_EQ(kit::ram(t, a, 2), kNoAttribute) << "attribute byte " << std::hex << a;
                         },
                         {"stage_actor_frame"}});
    }
    cases.push_back({"restage of frame 0x0010", 0x155C, kCallerBank,
                     [](gb_context* c) { actor_state(c, 0x80, 0x0010, 0x00, 0, 1); },
                     [](gb_context* t) {
                         expect_staged(t, 0x0010);
                         EXPECT_EQ(kit::ram(t, kStagedFlip), 1) << "the flip requested";
                         EXPECT_EQ(kit::ram(t, guest::actor_frame_state), 0x80);
                         EXPECT_EQ(kit::ram(t, guest::actor_buffer_select), 0x00);
                         EXPECT_EQ(kit::ram(t, guest::actor_flip), 0x66);
                         EXPECT_EQ(kit::ram(t, kShownX), 0x77);
                         EXPECT_EQ(kit::ram(t, kShownY), 0x88);
                         EXPECT_EQ(kit::ram16(t, kShownFrame), 0x1111);
                         for (u16 a = kTileList; a < guest::actor_anchor; ++a) EXPECT_EQ(kit::ram(t, a), 0x5A) << std::hex << a;
                     },
                     {"stage_actor_frame"}, 0.2});
    struct Normal {
        const char* name;
        u8 select, staged_flip;
        u16 table;
        u8 shown_x, select_after;
    };
    const Normal normals[] = {
        {"buffer 0, unflipped", 0x00, 0, kListsBuffer0, 0x05, 0xFF},
        {"buffer 0, flipped", 0x00, 1, kListsBuffer0Flipped, 0xFB, 0xFF},
        {"buffer 1, unflipped", 0xFF, 0, kListsBuffer1, 0x05, 0x00},
        {"buffer 1 (select 0x01), flipped", 0x01, 0x20, kListsBuffer1Flipped, 0xFB, 0xFE},
    };
    for (const Normal& n : normals) {
        cases.push_back({n.name, 0x155C, kCallerBank,
                         [n](gb_context* c) { actor_state(c, 0x00, 0x0010, n.select, n.staged_flip, 0); },
                         [n](gb_context* t) {
                             expect_staged(t, 0x0010);
                             EXPECT_EQ(kit::ram(t, kStagedFlip), 0) << "the flip requested";
                             EXPECT_EQ(kit::ram(t, guest::actor_frame_state), 0x00);
                             EXPECT_EQ(kit::ram(t, kShownX), n.shown_x);
                             EXPECT_EQ(kit::ram(t, kShownY), 0x06);
                             EXPECT_EQ(kit::ram(t, guest::actor_flip), n.staged_flip);
                             EXPECT_EQ(kit::ram16(t, kTileList), n.table + 16 * 2) << "list 2 (the class shown)";
                             EXPECT_EQ(kit::ram(t, kRows), 3);
                             EXPECT_EQ(kit::ram(t, kHeight), 24);
                             EXPECT_EQ(kit::ram(t, kColumns), 5);
                             EXPECT_EQ(kit::ram(t, kHalfWidth), 20);
                             EXPECT_EQ(kit::ram16(t, kShownFrame), 0x0002) << "the frame staged last";
                             EXPECT_EQ(kit::ram(t, guest::actor_buffer_select), n.select_after);
                         },
                         {"stage_actor_frame"}, 0.2});
    }
    run_cases(cases);
}

// Sizes of every class, in a normal staging of a class-0 frame after one of
// the class given (the multiplier of the record address is the home bank's
// 0x14F6, so frame 7 lies at 09:4354 + 357).
TEST_F(HomeBankActor, StagingTakesTheShownClassSizes) {
    struct Row {
        u8 shown_class, rows, columns, height, half_width;
    };
    const Row rows[] = {{0, 4, 4, 32, 16}, {1, 2, 3, 16, 12}, {2, 3, 5, 24, 20}};
    std::vector<Case> cases;
    for (const Row& r : rows) {
        cases.push_back({"a shown class", 0x155C, kCallerBank,
                         [r](gb_context* c) {
                             actor_state(c, 0x00, 0x0007, 0x00, 0, 0);
                             kit::bus_write(c, kShownSize, r.shown_class);
                         },
                         [r](gb_context* t) {
                             expect_staged(t, 0x0007);
                             EXPECT_EQ(kit::ram16(t, kTileList), kListsBuffer0 + 16 * r.shown_class);
                             EXPECT_EQ(kit::ram(t, kRows), r.rows);
                             EXPECT_EQ(kit::ram(t, kColumns), r.columns);
                             EXPECT_EQ(kit::ram(t, kHeight), r.height);
                             EXPECT_EQ(kit::ram(t, kHalfWidth), r.half_width);
                         },
                         {"stage_actor_frame", "multiply_hl_by_c"}, 0.2});
    }
    run_cases(cases);
}

// ---------------------------------------------------- animation and lookup

// The animation step on the table's length and on A (0x35B2): the counter
// runs below the length; at its end a pending upload (0xDF72 not 0) becomes
// a restage request and the next step starts, back at step 0 after a list's
// last entry (high byte 0xFF) and after step 15; a length of 0 lasts one
// call. The caller's bank is mapped again.
TEST_F(HomeBankActor, AnimationStepCountsAndMovesOn) {
    struct Row {
        const char* name;
        u16 entry;
        u8 a, sequence, step, phase;
        u8 step_after, phase_after;
    };
    const Row rows[] = {
        {"length 3: counter 0 -> 1", 0x35B5, 0, 2, 0x00, 2, 0x01, 2},
        {"length 3: counter 1 -> 2", 0x35B5, 0, 2, 0x01, 2, 0x02, 2},
        {"length 3: the third call moves to step 1", 0x35B5, 0, 2, 0x02, 0, 0x10, 0},
        {"a step ending with 0xDF72 = 2 asks for a restage", 0x35B5, 0, 2, 0x02, 2, 0x10, 0x80},
        {"the last entry's next is the end: step 0", 0x35B5, 0, 2, 0x12, 0, 0x00, 0},
        {"step 15 wraps to step 0", 0x35B5, 0, 4, 0xF1, 3, 0x00, 0x80},
        {"length 0 lasts one call", 0x35B5, 0, 5, 0x00, 0, 0x10, 0},
        {"length 5 from A: counter 3 -> 4", 0x35B2, 5, 2, 0x03, 1, 0x04, 1},
        {"length 5 from A: counter 4 ends the step", 0x35B2, 5, 2, 0x04, 1, 0x10, 0x80},
    };
    std::vector<Case> cases;
    for (const Row& r : rows) {
        cases.push_back({r.name, r.entry, kCallerBank,
                         [r](gb_context* c) {
                             c->a = r.a;
                             kit::bus_write(c, kSequence, r.sequence);
                             kit::bus_write(c, kStep, r.step);
                             kit::bus_write(c, guest::actor_frame_state, r.phase);
                         },
                         [r](gb_context* t) {
                             EXPECT_EQ(kit::ram(t, kStep), r.step_after);
                             EXPECT_EQ(kit::ram(t, guest::actor_frame_state), r.phase_after);
                             EXPECT_EQ(kit::ram(t, kSequence), r.sequence);
                             EXPECT_EQ(kit::mapped_rom_bank(t), kCallerBank);
                         },
                         {"animation_step"}});
    }
    run_cases(cases);
}

// The frame-id lookup, entered with ROM bank 3 (it calls 03:6CE3 there):
// the id of the sequence's step, the companion sequence's while an object
// is attached (0xFFE1 not 0xFF) and the sequence's limit byte has bit 7;
// ROM bank 1 mapped afterwards.
TEST_F(HomeBankActor, FrameIdLookupReadsTheStepsFrameAndLeavesBank1) {
    struct Row {
        const char* name;
        u8 sequence, step, attached;
        u16 id;
    };
    const Row rows[] = {
        {"sequence 1, step 2", 1, 0x23, 0xFF, 0x0003},
        {"sequence 2, nothing attached: its own", 2, 0x10, 0xFF, 0x0005},
        {"sequence 2, attached: its companion 3", 2, 0x00, 0x02, 0x0010},
        {"sequence 1, attached: no companion", 1, 0x00, 0x02, 0x0001},
    };
    std::vector<Case> cases;
    for (const Row& r : rows) {
        cases.push_back({r.name, 0x357C, 3,
                         [r](gb_context* c) {
                             kit::bus_write(c, kSequence, r.sequence);
                             kit::bus_write(c, kStep, r.step);
                             kit::bus_write(c, kAttached, r.attached);
                             kit::bus_write16(c, kFrameId, 0xEEEE);
                         },
                         [r](gb_context* t) {
                             EXPECT_EQ(kit::ram16(t, kFrameId), r.id);
                             EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 1);
                             EXPECT_EQ(kit::mapped_rom_bank(t), 1u);
                             EXPECT_EQ(kit::ram(t, kSequence), r.sequence);
                         },
                         {"frame_id_lookup"}, 0.4});
    }
    run_cases(cases);
}

// The trace of the actor's variables (on while a trace file is open) sees
// the bank-9 selection of the lookup as a write of 9 to current_rom_bank at pc
// 0x3599 (the translated store sets the next pc only after its access), and
// the frame id's two bytes at their stores' own pcs; nothing else. The
// guest state matches the interpreter's at every instruction.
TEST_F(HomeBankActor, LookupsBankSelectionReachesTheActorTraceAt3599) {
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    char trace_name[] = "actor-trace";
    char* const saved_path = gbrt_ppu_trace_path;
    gbrt_ppu_trace_path = trace_name;  // the trace is on while a path is set
    for (gb_context* c : {t.get(), i.get()}) {
        kit::bus_write(c, 0xFF40, 0x00);
        c->ime = 0;
        kit::map_rom_bank(c, 3);
        kit::bus_write(c, kSequence, 1);
        kit::bus_write(c, kStep, 0x10);
        kit::bus_write(c, kAttached, 0xFF);
        c->sp = 0xC0F0;
        c->pc = 0x357C;
    }
    t->ppu_trace_file = file;
    Lockstep ls(t.get(), i.get());
    EXPECT_EQ(ls.until_pc(0x35B1, 2000), "");
    t->ppu_trace_file = nullptr;
    gbrt_ppu_trace_path = saved_path;
    std::rewind(file);
    std::vector<std::string> lines;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        const std::string l(line);
        if (l.rfind("[ANIM-WRITE] ", 0) == 0) lines.push_back(l.substr(0, l.find(" hl=")));
    }
    std::fclose(file);
    const std::vector<std::string> want = {
        "[ANIM-WRITE] frame=1 pc=3599 bank=0 addr=FF8F val=09",
        "[ANIM-WRITE] frame=1 pc=35A3 bank=0 addr=DF73 val=02",
        "[ANIM-WRITE] frame=1 pc=35A7 bank=0 addr=DF74 val=00",
    };
    EXPECT_EQ(lines, want);
}

// The player frame routine from bank 1: the actor logic with bank 3, then
// the hold counters (0xDF82 to 0x32 with Up and B held and 0xDF81 to 10 in
// sequences 0x2F and 0x31, both 0 in any other; 0xDF75 to 5; 0xDF83 to 0x32
// with B held in sequences 3, 9 and 0x0F, else 0), then the frame id, ROM
// bank 1 mapped at the return. The actor logic keeps the sequence shown:
// standing, 0x2F, or 0x31 in movement state 3 facing right; the crouch
// phase 3 steps 3, 9 (state 3 facing left) or 0x0F (facing right); phase 4
// steps 5.
TEST_F(HomeBankActor, PlayerFrameRoutineCountsHoldsAndLooksUpTheFrame) {
    constexpr u8 kRight = 0x10, kLeft = 0x20;
    struct Row {
        const char* name;
        u8 sequence, buttons;
        u8 crouch, pose, direction;  // what the actor logic reads
        u8 c75, c81, c82, c83;        // before
        u8 c75_after, c81_after, c82_after, c83_after;
    };
    const Row rows[] = {
        {"0x2F, Up and B", 0x2F, 0x42, 0, 0, 0, 2, 3, 0x10, 7, 3, 4, 0x11, 0},
        {"0x31, Up and B, every count at its cap", 0x31, 0x42, 0, 3, kRight, 5, 10, 0x32, 7, 5, 10, 0x32, 0},
        {"0x2F, Up without B", 0x2F, 0x40, 0, 0, 0, 0, 3, 0x10, 7, 1, 4, 0x00, 0},
        {"another sequence", 0x05, 0x42, 4, 0, 0, 4, 3, 0x10, 7, 5, 0, 0x00, 0},
        {"sequence 3, B", 0x03, 0x02, 3, 0, 0, 4, 3, 0x10, 0x20, 5, 0, 0x00, 0x21},
        {"sequence 9, B, 0xDF83 at its cap", 0x09, 0x02, 3, 3, kLeft, 4, 3, 0x10, 0x32, 5, 0, 0x00, 0x32},
        {"sequence 0x0F without B", 0x0F, 0x40, 3, 3, kRight, 4, 3, 0x10, 0x20, 5, 0, 0x00, 0},
    };
    std::vector<Case> cases;
    for (const Row& r : rows) {
        cases.push_back({r.name, 0x34FF, 1,
                         [r](gb_context* c) {
                             kit::bus_write(c, kSequence, r.sequence);
                             kit::bus_write(c, kStep, 0x00);
                             kit::bus_write(c, kAttached, 0xFF);
                             kit::bus_write(c, kCrouch, r.crouch);
                             kit::bus_write(c, kPose, r.pose);
                             kit::bus_write(c, kDirection, r.direction);
                             kit::bus_write(c, guest::joypad_held, r.buttons);
                             kit::bus_write(c, kHold75, r.c75);
                             kit::bus_write(c, kHold81, r.c81);
                             kit::bus_write(c, kHold82, r.c82);
                             kit::bus_write(c, kHold83, r.c83);
                         },
                         [r](gb_context* t) {
                             EXPECT_EQ(kit::ram(t, kSequence), r.sequence);
                             EXPECT_EQ(kit::ram(t, kHold75), r.c75_after);
                             EXPECT_EQ(kit::ram(t, kHold81), r.c81_after);
                             EXPECT_EQ(kit::ram(t, kHold82), r.c82_after);
                             EXPECT_EQ(kit::ram(t, kHold83), r.c83_after);
                             EXPECT_EQ(kit::mapped_rom_bank(t), 1u);
                         },
                         r.crouch ? std::vector<std::string>{"player_frame", "actor_logic", "crouch_poses",
                                                             "frame_id_lookup", "animation_step"}
                                  : std::vector<std::string>{"player_frame", "actor_logic", "select_standing_anim",
                                                             "frame_id_lookup"},
                         0.3});
    }
    // Sequence 1's step 0 (length 5) in crouch phase 1: the logic's step
    // leaves counter 1, and frame 1 is looked up.
    cases.push_back({"the frame looked up", 0x34FF, 1,
                     [](gb_context* c) {
                         kit::bus_write(c, kSequence, 1);
                         kit::bus_write(c, kCrouch, 1);
                         kit::bus_write(c, kStep, 0x00);
                         kit::bus_write(c, kAttached, 0xFF);
                         kit::bus_write16(c, kFrameId, 0xEEEE);
                     },
                     [](gb_context* t) {
                         EXPECT_EQ(kit::ram(t, kStep), 0x01);
                         EXPECT_EQ(kit::ram(t, kCrouch), 1);
                         EXPECT_EQ(kit::ram16(t, kFrameId), 0x0001);
                     },
                     {"player_frame", "crouch_poses", "frame_id_lookup", "animation_step"}, 0.3});
    run_cases(cases);
}

// ------------------------------------------------------- sprite set-up

// The sprite set-up up to the actor metasprite writer 0x17F2: the
// flag bits, the first sprite's Y and X around the anchor (8-bit), no row
// skip, the shown frame's columns and rows, the tile list (the alternate one
// while bit 2 of 0xDF77 is set) in DE and the writer's start at 0xC000 +
// the low byte of oam_write_pointer in HL; and the whole call, writer
// included, against the interpreter.
TEST_F(HomeBankActor, SpriteSetUpPlacesTheShownFrame) {
    struct Row {
        const char* name;
        u8 cooldown, anchor_y, anchor_x, shown_x, shown_y, flip, behind, oam_low;
        u8 sprite_y, sprite_x, flags;
        u16 list;
    };
    const Row rows[] = {
        {"0xDF77 = 0x04: the alternate list", 0x04, 0x50, 0x60, 0x05, 0xFE, 0, 0, 0x24, 0x47, 0x61, 0x00,
         kAlternateList},
        {"0xDF77 = 0x03: the frame's own list", 0x03, 0x50, 0x60, 0x05, 0xFE, 1, 0, 0x00, 0x47, 0x61, 0x20, 0x1234},
        {"0xDF77 = 0x0C, mirrored, behind", 0x0C, 0x50, 0x60, 0xFB, 0x00, 1, 1, 0x9C, 0x49, 0x57, 0xA0,
         kAlternateList},
        {"Y and X wrap in 8 bits", 0x00, 0x05, 0x03, 0x00, 0x00, 0, 0, 0x10, 0xFE, 0xFF, 0x00, 0x1234},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto setup = [&r](gb_context* c) {
            kit::bus_write(c, guest::damage_cooldown, r.cooldown);
            kit::bus_write(c, guest::actor_anchor, r.anchor_y);
            kit::bus_write(c, kAnchorX, r.anchor_x);
            kit::bus_write(c, kHeight, 0x18);
            kit::bus_write(c, kHalfWidth, 0x0C);
            kit::bus_write(c, kShownX, r.shown_x);
            kit::bus_write(c, kShownY, r.shown_y);
            kit::bus_write(c, guest::actor_flip, r.flip);
            kit::bus_write(c, kBehind, r.behind);
            kit::bus_write16(c, kTileList, 0x1234);
            kit::bus_write(c, kColumns, 3);
            kit::bus_write(c, kRows, 2);
            kit::bus_write(c, kRowSkip, 0x77);
            kit::bus_write(c, guest::oam_write_pointer, r.oam_low);
            kit::bus_write(c, static_cast<u16>(guest::oam_write_pointer + 1), 0xC0);
        };
        // Up to the writer, on the translated machine.
        auto t = machine(image_built().bytes, true);
        ASSERT_TRUE(t);
        gb_context* c = t.get();
        kit::map_rom_bank(c, kCallerBank);
        setup(c);
        c->sp = 0xC0F0;
        c->pc = 0x178F;
        ASSERT_TRUE(run_to(c, 0x17F2, 5000));
        EXPECT_EQ(kit::ram(c, kSpriteY), r.sprite_y);
        EXPECT_EQ(kit::ram(c, kSpriteX), r.sprite_x);
        EXPECT_EQ(kit::ram(c, kFlags), r.flags);
        EXPECT_EQ(kit::ram(c, kRowSkip), 0);
        EXPECT_EQ(kit::ram(c, kDrawColumns), 3);
        EXPECT_EQ(kit::ram(c, kDrawRows), 2);
        EXPECT_EQ(c->de, r.list);
        EXPECT_EQ(c->hl, 0xC000 + r.oam_low);
        EXPECT_EQ(kit::mapped_rom_bank(c), kCallerBank);
        // The whole call.
        kit::RoutineRun run = run_case({r.name, 0x178F, kCallerBank, setup, nullptr, {"actor_sprite_setup"}, 0.5});
        EXPECT_EQ(run.counted.native_in("actor_sprite_setup"), r.cooldown & 0x04 ? 36u : 35u);
    }
}

// ------------------------------------------------- frames in lockstep

// Twenty game frames of the driver, translated and interpreted in lockstep:
// the upload of one quarter, the player frame routine, the staging, the
// sprite set-up and the quarter advance, the push sequence 0x1F that the
// actor logic steps once a frame (steps of five calls, frames 1, 2, 3). Steps that end while a quarter is due ask for restages;
// after every normal staging but the first, the buffer now shown (the
// first while the select is not 0, else the second) holds, in VRAM bank 1,
// the sixteen tiles of the frame now shown, each from its own bank; VRAM
// bank 0 is left alone.
TEST_F(HomeBankActor, FramesOfStagingAndUploadMatchTheInterpreter) {
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* c : {t.get(), i.get()}) {
        kit::bus_write(c, 0xFF40, 0x00);  // LCD off: every VRAM write lands
        c->ime = 0;
        for (u32 k = 0; k < 0x4000; ++k) c->vram[k] = 0x5A;
        kit::map_rom_bank(c, kDriverBank);
        kit::bus_write(c, kSequence, kPushSequence);
        kit::bus_write(c, kPushState, 1);
        kit::bus_write(c, kStep, 0x00);
        kit::bus_write(c, kAttached, 0xFF);
        kit::bus_write(c, guest::actor_frame_state, 0);
        kit::bus_write(c, guest::actor_buffer_select, 0);
        kit::bus_write16(c, kLastFrame, 0x0777);  // nothing staged yet
        kit::map_wram_bank(c, 1);
        c->sp = 0xC100;
        c->pc = kFrameDriver;
    }
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    gb_context* c = t.get();
    int normal = 0, restages = 0, shown_checked = 0, logic_calls = 0;
    u8 select = 0;
    u16 last = 0x0777;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        ASSERT_EQ(ls.step(), "");
        ASSERT_EQ(ls.until(
                      [&logic_calls](const gb_context* m) {
                          if (m->pc == kActorLogic && kit::mapped_rom_bank(m) == 3) ++logic_calls;
                          return m->pc == kFrameDriver && !m->halted;
                      },
                      200000),
                  "");
        const bool toggled = kit::ram(c, guest::actor_buffer_select) != select;
        const bool staged = kit::ram16(c, kLastFrame) != last || toggled;
        if (toggled) {
            ++normal;
            const u16 shown = kit::ram16(c, kShownFrame);
            EXPECT_EQ(shown, last) << "the frame staged last is shown";
            if (shown != 0x0777) {
                ++shown_checked;
                const u16 buffer = kit::ram(c, guest::actor_buffer_select) ? 0x8010 : 0x8110;
                for (int k = 0; k < 16; ++k)
                    for (int j = 0; j < 16; ++j) {
                        const u16 a = static_cast<u16>(buffer + 16 * k + j);
                        ASSERT_EQ(kit::vram(c, 1, a), tile_byte(shown, k, j)) << "tile " << k << " byte " << j;
                    }
            }
        } else if (staged) {
            ++restages;
        }
        if (staged) {
            EXPECT_EQ(kit::ram(c, guest::actor_frame_state), 1) << "a staging is followed by quarter 1";
            expect_attributes(c, kit::ram16(c, kLastFrame), false);
        }
        select = kit::ram(c, guest::actor_buffer_select);
        last = kit::ram16(c, kLastFrame);
        EXPECT_EQ(kit::ram(c, guest::current_rom_bank), kDriverBank);
    }
    EXPECT_EQ(normal, 5);
    EXPECT_EQ(restages, 3);
    EXPECT_EQ(shown_checked, 4);
    EXPECT_EQ(logic_calls, 20) << "the actor logic once a frame";
    EXPECT_EQ(kit::ram(c, kSequence), kPushSequence);
    for (u32 k = 0; k < 0x2000; ++k) ASSERT_EQ(c->vram[k], 0x5A) << "VRAM bank 0 at " << std::hex << (0x8000 + k);

    const kit::Counted counted = kit::since(from, t.get());
    for (const char* span : {"player_frame", "actor_logic", "push_poses", "frame_id_lookup", "animation_step",
                             "stage_actor_frame",
                             "actor_sprite_setup", "dorvex_upload_actor_tile_quarter", "far_call",
                             "copy_frame_attributes", "far_copy_1958"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    EXPECT_EQ(counted.native_in("frame_id_lookup"), 20u * 30u) << "thirty instructions a lookup";
    EXPECT_LT(counted.interpreted_share(), 0.15) << "only the stand-ins run interpreted";
    std::printf("[ share    ] 20 actor frames: %llu native, %llu interpreted (%.1f%% native)\n",
                static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), 100.0 * (1.0 - counted.interpreted_share()));
}

// ------------------------------------------------------ pattern loading

// What the loader leaves for a list: pattern bytes per type in VRAM, the
// maps at 0xC300, the pointer entries and the state bytes.
struct Loaded {
    u16 vram_at;       // where the type's patterns start
    int type;          // whose pattern bytes
    int bytes;
};
struct LoaderRow {
    const char* name;
    const TypeList* list;
    u8 vram_bank;
    std::vector<Loaded> patterns;
    std::vector<u8> maps;                            // from 0xC300
    std::vector<std::pair<u8, u16>> pointers;        // type, map address
    u16 vram_end, map_end;
    u8 tile_base;
};

// Through the bank-1 wrapper 0x225E from bank 0x3D with the list in bank
// 0x14: an empty list writes nothing; two types stack their patterns from
// 0x8010 and the second's map entries are raised by the first's three
// tiles; a block of forty bytes moves the VRAM pointer by forty but the
// tile base by two; a packed block counts the bytes it unpacked to; a type
// listed twice is loaded twice and its pointer names the second copy; zero
// map entries stay 0; type 0x85 reads type 5's record (the doubling is 8
// bits) but has its own pointer entry at 0xC20A; patterns go to the VRAM
// bank the caller selected. Pointer entries of other types keep their
// bytes.
TEST_F(HomeBankActor, PatternLoaderStacksTypesAndRebasesTheirMaps) {
    const std::vector<LoaderRow> rows = {
        {"empty list", &kEmptyList, 0, {}, {}, {}, 0x8010, 0xC300, 0},
        {"two types", &kTwoTypes, 0, {{0x8010, 5, 48}, {0x8040, 6, 32}}, {1, 0, 2, 3, 5, 0, 4},
         {{5, 0xC300}, {6, 0xC304}}, 0x8060, 0xC307, 5},
        {"a half tile", &kPartialTile, 0, {{0x8010, 7, 40}, {0x8038, 6, 32}}, {1, 2, 3, 0, 4, 0, 3},
         {{7, 0xC300}, {6, 0xC304}}, 0x8058, 0xC307, 4},
        {"listed twice, and packed", &kTwiceAndPacked, 0, {{0x8010, 5, 48}, {0x8040, 8, 64}, {0x8080, 5, 48}},
         {1, 0, 2, 3, 7, 4, 8, 0, 9, 10}, {{5, 0xC306}, {8, 0xC304}}, 0x80B0, 0xC30A, 10},
        {"type 0x85, into VRAM bank 1", &kHighType, 1, {{0x8010, 5, 48}}, {1, 0, 2, 3}, {{0x85, 0xC300}}, 0x8040,
         0xC304, 3},
        // The fifth copy runs from 0x80D0 to 0x8100: the bytes written are
        // 0x30 whatever the high bytes of its start and end.
        {"five copies up to 0x8100, then one more type", &kAcross8100, 0,
         {{0x8010, 5, 48}, {0x8040, 5, 48}, {0x8070, 5, 48}, {0x80A0, 5, 48}, {0x80D0, 5, 48}, {0x8100, 6, 32}},
         {1, 0, 2, 3, 4, 0, 5, 6, 7, 0, 8, 9, 10, 0, 11, 12, 13, 0, 14, 15, 17, 0, 16},
         {{5, 0xC310}, {6, 0xC314}}, 0x8120, 0xC317, 17},
    };
    std::vector<Case> cases;
    for (const LoaderRow& r : rows) {
        cases.push_back(
            {r.name, 0x225E, kCallerBank,
             [&r](gb_context* c) {
                 kit::bus_write(c, 0xFF40, 0x00);
                 for (u32 k = 0; k < 0x4000; ++k) c->vram[k] = 0x5A;
                 kit::select_vram_bank(c, r.vram_bank);  // vram_bank_shadow, then VBK
                 for (u16 a = 0xC100; a < 0xC400; ++a) kit::bus_write(c, a, 0xEE);
                 kit::bus_write(c, kTypeListBank, kListBank);
                 c->hl = r.list->at;
                 c->flag_z = 1;
                 c->flag_c = 1;
             },
             [&r](gb_context* t) {
                 for (const Loaded& p : r.patterns)
                     for (int j = 0; j < p.bytes; ++j) {
                         const u8 want = p.type == 8 ? packed_byte(j) : pattern_byte(p.type, j);
                         ASSERT_EQ(kit::vram(t, r.vram_bank, static_cast<u16>(p.vram_at + j)), want)
                             << "type " << p.type << " byte " << j;
                     }
                 for (u16 a = 0x8000; a < 0x9800; ++a) {
                     bool loaded = false;
                     for (const Loaded& p : r.patterns) loaded |= a >= p.vram_at && a < p.vram_at + p.bytes;
                     if (!loaded) {
                         ASSERT_EQ(kit::vram(t, r.vram_bank, a), 0x5A) << std::hex << a;
                     }
                     ASSERT_EQ(kit::vram(t, 1 - r.vram_bank, a), 0x5A) << "the other VRAM bank at " << std::hex << a;
                 }
                 for (size_t k = 0; k < r.maps.size(); ++k)
                     EXPECT_EQ(kit::ram(t, static_cast<u16>(0xC300 + k)), r.maps[k]) << "map byte " << k;
                 EXPECT_EQ(kit::ram(t, static_cast<u16>(0xC300 + r.maps.size())), 0xEE);
                 for (u16 type = 0; type < 0x100; ++type) {
                     const u16 at = static_cast<u16>(0xC100 + 2 * type);
                     u16 want = 0xEEEE;
                     for (const auto& p : r.pointers)
                         if (p.first == type) want = p.second;
                     ASSERT_EQ(kit::ram16(t, at), want) << "pointer of type " << type;
                 }
                 EXPECT_EQ(kit::ram16(t, 0xFFAA), r.vram_end);
                 EXPECT_EQ(kit::ram(t, 0xFFAC), r.tile_base);
                 EXPECT_EQ(kit::ram16(t, 0xFFAE), r.map_end);
                 EXPECT_EQ(kit::mapped_rom_bank(t), kCallerBank);
                 EXPECT_EQ(t->a, kCallerBank);
                 EXPECT_TRUE(t->flag_z && t->flag_c) << "the caller's flags";
                 EXPECT_EQ(t->vram_bank, r.vram_bank);
             },
             {"pattern_loader", "pattern_loader_type", "wrap_225e"}, 0.0});
    }
    // Not every list reaches every type routine: the spans are relied on to
    // be on, not to run in each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::run_checked(image_built(), kit::call_of(with_bank(c)), c.check);
    }
}

}  // namespace
