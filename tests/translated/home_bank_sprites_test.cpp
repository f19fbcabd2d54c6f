// The home bank's sprite writers on the synthetic cartridge, translated and
// compared with the interpreter: the actor's flag bits (0x1889) and
// metasprite writer (0x17F2), the camera-relative single sprite (0x294C),
// the trailing sprites and particles of scenes 6-9 (0x285C), and the three
// metasprite drawers (0x389A, 0x38D2, 0x39CD), each at its return through
// the routine harness with the shadow OAM it leaves checked byte for byte;
// then one whole frame of sprites in lockstep, with vertical blanks taken
// inside the writers.
//
// The image is the home-bank one without the scene stand-ins, plus
// fixtures/sprite_writers_stand_ins.sm83 (bank 1's metasprite writers, the
// frame driver in bank 0x31) and the bank-1 data the metasprite set-up reads: object_type_table with four types, their
// records and frame tables, and the writer table 01:5F23. The tile lists
// behind sprite_map_pointers are written to work RAM by each test.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// Guest locations the tests set and read.
const u16 kActorColumns = kit::guest_addr("actor_draw_columns");
const u16 kActorRows = kit::guest_addr("actor_draw_rows");
const u16 kBehind = kit::guest_addr("actor_behind_background");
const u16 kRowY = kit::guest_addr("actor_sprite_y");
const u16 kColumnX = kit::guest_addr("actor_sprite_x");
const u16 kFlagBits = kit::guest_addr("actor_attribute_flags");
const u16 kRowSkip = kit::guest_addr("actor_row_skip");
const u16 kTrailTiles = kit::guest_addr("trail_tiles");
const u16 kTrailIndex = kit::guest_addr("trail_index");
const u16 kParticlesOn = kit::guest_addr("particles_active");
const u16 kTrail = kit::guest_addr("trail_history");
const u16 kParticles = kit::guest_addr("particle_records");
const u16 kParticleTile = kit::guest_addr("particle_tile");
const u16 kTypeOffset = kit::guest_addr("object_type_offset");
const u16 kObjectFrame = kit::guest_addr("object_sprite_frame");
const u16 kBlockTileOffset = kit::guest_addr("block_tile_offset");
constexpr u16 kActorList = 0xC340;
constexpr u8 kFill = 0xEE;  // what the shadow OAM holds before a run

// Bank 1: the four object types and their records. A record gives the size
// pair at +0/+1, the frame table at +0x0A and the attribute byte at +0x11;
// a frame entry is the tile list offset (16-bit), the x and the y offset.
struct Type {
    u8 number;
    u16 record, frames;
    u8 rows, columns, attributes;
    std::vector<std::array<u8, 4>> frame_entries;
    u16 tile_list;                // in work RAM, through sprite_map_pointers
    std::vector<u8> tiles;
};
const std::vector<Type> kTypes = {
    // The player (0x39CD): 2 x 1, four frames two tiles apart.
    {0x0A, 0x5400, 0x5500, 2, 1, 0x02, {{0, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}, {6, 0, 0, 0}}, 0xC300,
     {0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}},
    // The type-0x0E sprite (0x38D2): 1 x 2, frame 0 shifted right 2, up 2.
    {0x0E, 0x5420, 0x5510, 1, 2, 0x03, {{0, 0, 0x02, 0xFE}}, 0xC310, {0x50, 0x51}},
    // The active object's type with object_type_offset 1 (0x389A): frame 1
    // three tiles on, its middle tile empty.
    {0x0F, 0x5440, 0x5520, 0, 0, 0x05, {{0, 0, 0, 0}, {3, 0, 0, 0}}, 0xC320, {0x60, 0x61, 0x62, 0x63, 0x00, 0x65}},
    // The particle type 0x2C: frame 0's first tile is the particle tile.
    {0x2C, 0x5460, 0x5540, 1, 1, 0x00, {{0, 0, 0, 0}}, 0xC330, {0x70}},
};
constexpr u16 kWriters = 0x7C00;  // bank 1: the writer of width w at 0x7C00 + 4 (w - 1)

kit::BuiltImage build_image() {
    kit::ImageBuilder b = base_builder();
    b.stand_ins({kit::fixture("sprite_writers_stand_ins.sm83")});
    std::vector<u8> table(2 * 0x2D, 0);
    for (const Type& t : kTypes) {
        table[2 * t.number] = t.record & 0xFF;
        table[2 * t.number + 1] = t.record >> 8;
        std::vector<u8> record(0x12, 0);
        record[0] = t.rows;
        record[1] = t.columns;
        record[0x0A] = t.frames & 0xFF;
        record[0x0B] = t.frames >> 8;
        record[0x11] = t.attributes;
        b.patch_at(1, t.record, record, "an object type record");
        std::vector<u8> frames;
        for (const auto& f : t.frame_entries) frames.insert(frames.end(), f.begin(), f.end());
        b.patch_at(1, t.frames, frames, "an object type's frame table");
    }
    b.patch("object_type_table", table);
    std::vector<u8> writers;
    for (int width = 1; width <= 4; ++width)
        for (int flips = 0; flips < 4; ++flips) {
            const u16 w = static_cast<u16>(kWriters + 4 * (width - 1));
            writers.push_back(w & 0xFF);
            writers.push_back(w >> 8);
        }
    b.patch_at(1, 0x5F23, writers, "the metasprite writer table");
    return b.build();
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = build_image();
    return img;
}

u16 pointer(const gb_context* c) { return kit::ram16(c, guest::oam_write_pointer); }

void set_flags(gb_context* c, bool z, bool n, bool h, bool cy) {
    c->flag_z = z;
    c->flag_n = n;
    c->flag_h = h;
    c->flag_c = cy;
}

// The shadow OAM filled with kFill, the pointer at `at`, the tile lists of
// the four types and their sprite_map_pointers words.
void sprite_state(gb_context* c, u16 at) {
    for (u16 a = guest::shadow_oam; a < guest::shadow_oam + 0xA0; ++a) kit::bus_write(c, a, kFill);
    kit::bus_write16(c, guest::oam_write_pointer, at);
    for (const Type& t : kTypes) {
        kit::bus_write16(c, static_cast<u16>(0xC100 + 2 * t.number), t.tile_list);
        for (size_t k = 0; k < t.tiles.size(); ++k) kit::bus_write(c, static_cast<u16>(t.tile_list + k), t.tiles[k]);
    }
}

using Entry = std::array<u8, 4>;  // Y, X, tile, attributes

// The shadow OAM expected: kFill everywhere but the entries given (from
// entry `first` on) and the bytes `patch` sets.
std::vector<u8> oam_with(u8 first, const std::vector<Entry>& entries,
                         const std::vector<std::pair<u16, u8>>& patch = {}) {
    std::vector<u8> oam(0xA0, kFill);
    for (size_t k = 0; k < entries.size(); ++k)
        for (int b = 0; b < 4; ++b) oam[4 * (first + k) + b] = entries[k][b];
    for (const auto& [a, v] : patch) oam[a - guest::shadow_oam] = v;
    return oam;
}
std::vector<u8> oam_of(const gb_context* c) {
    return std::vector<u8>(c->wram, c->wram + 0xA0);
}

class HomeBankSprites : public kit::TranslatedTest {
protected:
    HomeBankSprites() : TranslatedTest(image_built(), {"actor_metasprite_writer", "effect_sprites"}) {}
};

// ---------------------------------------------------------------------------
// The actor's flag bits: 0x20 for a mirrored frame, 0x80 behind the
// background, in 0xFFC4 and in A.
TEST_F(HomeBankSprites, ActorFlagBitsFollowFlipAndPriority) {
    struct Case {
        u8 flip, behind, want;
    };
    const Case cases[] = {{0, 0, 0x00}, {1, 0, 0x20}, {0, 1, 0x80}, {0xFF, 0x40, 0xA0}};
    for (const Case& k : cases) {
        SCOPED_TRACE("flip " + std::to_string(k.flip) + ", behind " + std::to_string(k.behind));
        kit::RoutineCall call;
        call.entry = 0x1889;
        call.setup = [&k](gb_context* c) {
            kit::bus_write(c, guest::actor_flip, k.flip);
            kit::bus_write(c, kBehind, k.behind);
            kit::set_ram(c, kFlagBits, 0x5A);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(kit::ram(run.translated.get(), kFlagBits), k.want);
        EXPECT_EQ(run.translated->a, k.want);
    }
}

// ---------------------------------------------------------------------------
// The actor's metasprite writer entered directly. The attribute tables in
// WRAM bank 2: 0xD000 + k holds 0x40 + k, 0xD010 + k holds 0x10 + k, so an
// entry's attribute byte tells which table and which byte it took. The
// caller runs with WRAM bank 3 and the flags Z and H set.
struct ActorCase {
    const char* name;
    u16 hl;
    u8 columns, rows, select, flag_bits, skip;
    std::vector<u8> tiles;
    // expected
    u8 first_entry;
    std::vector<Entry> entries;
    bool full;              // stopped for lack of room
    u16 pointer_after;
    u8 columns_after, rows_after, x_after, y_after;
};

TEST_F(HomeBankSprites, ActorWriterPlacesTilesWithTheOtherBuffersAttributes) {
    const ActorCase cases[] = {
        {"2 x 2 from buffer select 0: attributes from 0xD010, bit 3 on", guest::shadow_oam, 2, 2, 0x00, 0x00, 0,
         {0x11, 0x12, 0x13, 0x14}, 0,
         {{0x40, 0x20, 0x11, 0x18}, {0x40, 0x28, 0x12, 0x19}, {0x48, 0x20, 0x13, 0x1A}, {0x48, 0x28, 0x14, 0x1B}},
         false, 0xC010, 2, 0, 0x20, 0x50},
        {"select 0xFF: from 0xD000, flip and priority bits on every entry", guest::shadow_oam + 8, 3, 1, 0xFF, 0xA0, 0,
         {0x21, 0x22, 0x23}, 2, {{0x40, 0x20, 0x21, 0xE8}, {0x40, 0x28, 0x22, 0xE9}, {0x40, 0x30, 0x23, 0xEA}},
         false, 0xC014, 3, 0, 0x20, 0x48},
        {"tile 0 first: one entry at the second column, first attribute byte", guest::shadow_oam, 2, 1, 0x00, 0x00, 0,
         {0x00, 0x12}, 0, {{0x40, 0x28, 0x12, 0x18}}, false, 0xC004, 2, 0, 0x20, 0x48},
        {"row skip 2: the second row starts three bytes on", guest::shadow_oam, 1, 2, 0x01, 0x20, 2, {0x31, 0x32, 0x33, 0x34}, 0,
         {{0x40, 0x20, 0x31, 0x68}, {0x48, 0x20, 0x34, 0x69}}, false, 0xC008, 1, 0, 0x20, 0x50},
        {"two entries fit exactly: done at 0xC0A0", guest::shadow_oam + 0x98, 2, 1, 0x00, 0x00, 0, {0x41, 0x42}, 38,
         {{0x40, 0x20, 0x41, 0x18}, {0x40, 0x28, 0x42, 0x19}}, false, 0xC0A0, 2, 0, 0x20, 0x48},
        {"out of room after two of three: carry, pointer kept, one column left", guest::shadow_oam + 0x98, 3, 1, 0x00, 0x00, 0,
         {0x51, 0x52, 0x53}, 38, {{0x40, 0x20, 0x51, 0x18}, {0x40, 0x28, 0x52, 0x19}}, true, 0xC077, 1, 1, 0x30,
         0x40},
    };
    for (const ActorCase& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = 0x17F2;
        call.setup = [&k](gb_context* c) {
            sprite_state(c, 0xC077);
            kit::map_wram_bank(c, 3);
            for (u16 j = 0; j < 16; ++j) {
                kit::set_ram(c, static_cast<u16>(0xD000 + j), static_cast<u8>(0x40 + j), 2);
                kit::set_ram(c, static_cast<u16>(0xD010 + j), static_cast<u8>(0x10 + j), 2);
            }
            for (size_t j = 0; j < k.tiles.size(); ++j) kit::bus_write(c, static_cast<u16>(kActorList + j), k.tiles[j]);
            kit::bus_write(c, kActorColumns, k.columns);
            kit::bus_write(c, kActorRows, k.rows);
            kit::bus_write(c, guest::actor_buffer_select, k.select);
            kit::set_ram(c, kRowY, 0x40);
            kit::set_ram(c, kColumnX, 0x20);
            kit::set_ram(c, kFlagBits, k.flag_bits);
            kit::set_ram(c, kRowSkip, k.skip);
            c->hl = k.hl;
            c->de = kActorList;
            set_flags(c, true, false, true, false);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(oam_of(t), oam_with(k.first_entry, k.entries));
        EXPECT_EQ(pointer(t), k.pointer_after);
        EXPECT_EQ(t->flag_c, k.full ? 1 : 0) << "carry only for lack of room";
        EXPECT_EQ(t->flag_z, 1) << "Z as on entry";
        EXPECT_EQ(t->flag_h, k.full ? 0 : 1) << "H as on entry, or cleared with the carry set";
        EXPECT_EQ(t->a, 3) << "A = the WRAM bank restored";
        EXPECT_EQ(t->wram_bank, 3);
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 3);
        EXPECT_EQ(kit::ram(t, kActorColumns), k.columns_after);
        EXPECT_EQ(kit::ram(t, kActorRows), k.rows_after);
        EXPECT_EQ(kit::ram(t, kColumnX), k.x_after);
        EXPECT_EQ(kit::ram(t, kRowY), k.y_after);
    }
}

// ---------------------------------------------------------------------------
// The camera-relative single sprite, record A of the table at 0xC800, with
// the camera at x 0x0100, y 0x0020 and the tile 0x33. An entry is committed
// only for x - camera x in 0-0x9F; otherwise only its Y byte is written.
struct CameraCase {
    const char* name;
    u8 index;
    u16 y, x, at;
    // expected
    u16 pointer_after;
    std::vector<std::pair<u16, u8>> bytes;  // written into the shadow OAM
};

TEST_F(HomeBankSprites, CameraSpriteCommitsOnlyVisibleColumns) {
    const CameraCase cases[] = {
        {"x at the camera: X 8", 0, 0x0130, 0x0100, 0xC000, 0xC004,
         {{0xC000, 0x18}, {0xC001, 0x08}, {0xC002, 0x33}, {0xC003, 0x00}}},
        {"record 31, x camera + 0x9F: X 0xA7; y above the camera wraps", 31, 0x0110, 0x019F, 0xC010, 0xC014,
         {{0xC010, 0xF8}, {0xC011, 0xA7}, {0xC012, 0x33}, {0xC013, 0x00}}},
        {"x camera + 0xA0: Y written, not committed", 5, 0x0140, 0x01A0, 0xC020, 0xC020, {{0xC020, 0x28}}},
        {"x camera - 1: Y written, not committed", 7, 0x0150, 0x00FF, 0xC020, 0xC020, {{0xC020, 0x38}}},
        {"no room at 0xC0A0: nothing written", 2, 0x0130, 0x0120, 0xC0A0, 0xC0A0, {}},
    };
    for (const CameraCase& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = 0x294C;
        call.setup = [&k](gb_context* c) {
            sprite_state(c, k.at);
            kit::bus_write16(c, guest::camera_x, 0x0100);
            kit::bus_write16(c, guest::camera_y, 0x0020);
            for (u16 r = 0; r < 32; ++r) {  // every other record far off screen
                kit::bus_write16(c, static_cast<u16>(0xC800 + 4 * r), 0x0000);
                kit::bus_write16(c, static_cast<u16>(0xC802 + 4 * r), 0x0500);
            }
            kit::bus_write16(c, static_cast<u16>(0xC800 + 4 * k.index), k.y);
            kit::bus_write16(c, static_cast<u16>(0xC802 + 4 * k.index), k.x);
            kit::set_ram(c, 0xFFAE, 0x33);
            c->a = k.index;
            c->de = 0xC800;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(oam_of(t), oam_with(0, {}, k.bytes));
        EXPECT_EQ(pointer(t), k.pointer_after);
    }
}

// ---------------------------------------------------------------------------
// The effect sprites of scenes 6-9. Camera at x 0x0100, y 0x0020; trail
// record r holds y 0x0040 + r (OAM Y 0x28 + r) and an x far right of the
// camera (not drawn) unless a case places it; trail tiles 0x21, 0x22, 0x23. The particles: 12
// records, drawn with the tile of type 0x2C (0x70) and palette 4, each then
// moved once.
using Record = std::array<u8, 8>;
std::vector<Record> particles_before() {
    std::vector<Record> p = {
        {0x00, 0x68, 0x00, 0x0F, 0x01, 0x9C, 0x00, 0x17},  // rising at speed 1: turns, falling at 0
        {0x80, 0xAF, 0x01, 0x08, 0x20, 0x50, 0x00, 0x00},  // falls past 0xB0: parked at 0xB0
        {0x00, 0xB0, 0x02, 0x00, 0x05, 0x40, 0x0F, 0x01},  // falling at 0xB0 stays; x fraction carries
        {0x80, 0x10, 0x00, 0x04, 0x24, 0x02, 0x00, 0x30},  // rising; x wraps below 0
        {0x00, 0x01, 0x00, 0x00, 0x30, 0x9C, 0x08, 0x09},  // rises above the top: parked at 0xB0
        {0x80, 0x68, 0x00, 0x00, 0x24, 0x9C, 0x00, 0x05},
    };
    for (u8 k = 6; k < 12; ++k) p.push_back({0x00, static_cast<u8>(0x60 + k), 0x00, 0x00, 0x2A, static_cast<u8>(0x90 + k), 0x00, 0x02});
    return p;
}
std::vector<Record> particles_after() {
    std::vector<Record> p = {
        {0x00, 0x67, 0x01, 0x00, 0x00, 0x9B, 0x07, 0x17}, {0x80, 0xB0, 0x01, 0x08, 0x22, 0x50, 0x00, 0x00},
        {0x00, 0xB0, 0x02, 0x05, 0x07, 0x3F, 0x00, 0x01}, {0x80, 0x0E, 0x00, 0x08, 0x22, 0xFF, 0x00, 0x30},
        {0x00, 0xB0, 0x00, 0x00, 0x2E, 0x9B, 0x01, 0x09}, {0x80, 0x66, 0x00, 0x04, 0x22, 0x9C, 0x05, 0x05},
    };
    for (u8 k = 6; k < 12; ++k) p.push_back({0x00, static_cast<u8>(0x5E + k), 0x00, 0x0A, 0x28, static_cast<u8>(0x90 + k), 0x02, 0x02});
    return p;
}
Entry particle_entry(const Record& r) { return {r[1], r[5], 0x70, 0x04}; }

struct EffectCase {
    const char* name;
    u8 scene, index, particles_on;
    std::vector<std::pair<u8, u16>> trail_x;  // records placed at these x
    u16 at;
    // expected
    u8 first_entry;
    std::vector<Entry> entries;
    std::vector<std::pair<u16, u8>> bytes;  // uncommitted Y bytes left behind
    u16 pointer_after;
    int moved;  // particles drawn and moved
};

TEST_F(HomeBankSprites, EffectSpritesDrawTrailsAndMoveParticles) {
    const std::vector<Record> before = particles_before(), after = particles_after();
    std::vector<Entry> all_particles;
    for (const Record& r : before) all_particles.push_back(particle_entry(r));
    std::vector<Entry> trail_and_particles = {{0x46, 0x08, 0x21, 0x00}};
    trail_and_particles.insert(trail_and_particles.end(), all_particles.begin(), all_particles.end());
    const EffectCase cases[] = {
        {"scene 5: nothing", 0x05, 2, 1, {{30, 0x0100}, {26, 0x0110}, {22, 0x0120}}, 0xC000, 0, {}, {}, 0xC000, 0},
        {"scene 0x0A: nothing", 0x0A, 2, 1, {{30, 0x0100}, {26, 0x0110}, {22, 0x0120}}, 0xC000, 0, {}, {}, 0xC000, 0},
        {"scene 6, index 2: records 30, 26, 22 at camera x, + 0x9F, + 0xA0", 0x06, 2, 0,
         {{30, 0x0100}, {26, 0x019F}, {22, 0x01A0}}, 0xC000, 0, {{0x46, 0x08, 0x21, 0x00}, {0x42, 0xA7, 0x22, 0x00}},
         {{0xC008, 0x3E}}, 0xC008, 0},
        {"scene 9, index 0x10: records 12, 8, 4; camera x - 1 not drawn", 0x09, 0x10, 0,
         {{12, 0x00FF}, {8, 0x0150}, {4, 0x0110}}, 0xC040, 16, {{0x30, 0x58, 0x22, 0x00}, {0x2C, 0x18, 0x23, 0x00}},
         {}, 0xC048, 0},
        {"scene 8 with particles: one trail, then all twelve particles", 0x08, 2, 1, {{30, 0x0100}}, 0xC000, 0,
         trail_and_particles, {}, 0xC034, 12},
        {"38 entries in use: two trails, the third and the particles find no room", 0x06, 2, 1,
         {{30, 0x0110}, {26, 0x0120}, {22, 0x0130}}, 0xC098, 38,
         {{0x46, 0x18, 0x21, 0x00}, {0x42, 0x28, 0x22, 0x00}}, {}, 0xC0A0, 0},
        {"room for three particles: the other nine stay where they are", 0x07, 2, 1, {{30, 0x0110}, {26, 0x0120}},
         0xC08C, 35,
         {{0x46, 0x18, 0x21, 0x00}, {0x42, 0x28, 0x22, 0x00}, all_particles[0], all_particles[1], all_particles[2]},
         {}, 0xC0A0, 3},
    };
    for (const EffectCase& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = 0x285C;
        call.setup = [&k, &before](gb_context* c) {
            kit::map_rom_bank(c, 1);
            sprite_state(c, k.at);
            kit::bus_write(c, guest::scene_number, k.scene);
            kit::bus_write16(c, guest::camera_x, 0x0100);
            kit::bus_write16(c, guest::camera_y, 0x0020);
            for (u16 r = 0; r < 32; ++r) {
                kit::bus_write16(c, static_cast<u16>(kTrail + 4 * r), static_cast<u16>(0x0040 + r));
                kit::bus_write16(c, static_cast<u16>(kTrail + 4 * r + 2), 0x0400);
            }
            for (const auto& [r, x] : k.trail_x) kit::bus_write16(c, static_cast<u16>(kTrail + 4 * r + 2), x);
            kit::bus_write(c, kTrailTiles, 0x21);
            kit::bus_write(c, kTrailTiles + 1, 0x22);
            kit::bus_write(c, kTrailTiles + 2, 0x23);
            kit::bus_write(c, kTrailIndex, k.index);
            kit::bus_write(c, kParticlesOn, k.particles_on);
            for (size_t p = 0; p < before.size(); ++p)
                for (int b = 0; b < 8; ++b) kit::bus_write(c, static_cast<u16>(kParticles + 8 * p + b), before[p][b]);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(oam_of(t), oam_with(k.first_entry, k.entries, k.bytes));
        EXPECT_EQ(pointer(t), k.pointer_after);
        for (size_t p = 0; p < before.size(); ++p) {
            const Record& want = static_cast<int>(p) < k.moved ? after[p] : before[p];
            for (int b = 0; b < 8; ++b)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kParticles + 8 * p + b)), want[b]) << "particle " << p << " +" << b;
        }
        if (k.particles_on && k.scene >= 6 && k.scene <= 9) {
            EXPECT_EQ(kit::ram(t, kParticleTile), 0x70);
        }
        EXPECT_EQ(t->rom_bank, 1);
    }
}

// ---------------------------------------------------------------------------
// The metasprite drawers, called with ROM bank 5 mapped and the flags Z and
// C set: each draws its type through the set-up and emission with bank 1,
// then maps bank 5 again and returns A = 5 with the caller's flags.
struct DrawerCase {
    const char* name;
    u16 entry;
    u8 frame_counter;
    // expected
    u8 first_entry;
    std::vector<Entry> entries;
    u16 pointer_after;
    u8 high_bytes;  // 0xFFAB and 0xFFAF afterwards
    bool others_hidden;
};

TEST_F(HomeBankSprites, DrawersPlaceTheirTypesWithBankOne) {
    const DrawerCase cases[] = {
        {"0x389A: type 0x0F frame 1 at the object's low bytes, 1 x 3 from 0xFFD5", 0x389A, 0, 4,
         {{0x48, 0x6C, 0x63, 0x05}, {0x48, 0x7C, 0x65, 0x05}}, 0xC018, 0x00, false},
        {"0x38D2: type 0x0E on line 0x78 at player_x's low byte", 0x38D2, 0, 4,
         {{0x7E, 0x32, 0x50, 0x03}, {0x7E, 0x3A, 0x51, 0x03}}, 0xC018, 0x00, false},
        {"0x39CD, frame counter 0x0B: frame 2 first, the rest hidden", 0x39CD, 0x0B, 0,
         {{0x50, 0x34, 0x44, 0x02}, {0x58, 0x34, 0x45, 0x02}}, 0xC008, 0x55, true},
        {"0x39CD, frame counter 0x0C: frame 3", 0x39CD, 0x0C, 0,
         {{0x50, 0x34, 0x46, 0x02}, {0x58, 0x34, 0x47, 0x02}}, 0xC008, 0x55, true},
        {"0x39CD, frame counter 0xF3: frame 0", 0x39CD, 0xF3, 0,
         {{0x50, 0x34, 0x40, 0x02}, {0x58, 0x34, 0x41, 0x02}}, 0xC008, 0x55, true},
    };
    for (const DrawerCase& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = k.entry;
        call.spans = {k.entry == 0x389A ? "object_sprite" : k.entry == 0x38D2 ? "fixed_line_sprite" : "player_sprite",
                      "metasprite_setup", "metasprite_dispatch"};
        if (k.entry == 0x39CD) call.spans.insert(call.spans.end(), {"wrap_1548", "hide_oam_entries"});
        // Bank 1's writers run interpreted, and for 0x39CD the hiding's
        // groups below entry 17, which have no translation.
        call.max_interpreted_share = k.entry == 0x39CD ? 0.75 : 0.6;
        call.setup = [&k](gb_context* c) {
            kit::map_rom_bank(c, 5);
            sprite_state(c, 0xC010);
            kit::bus_write16(c, guest::object_y, 0x1240);
            kit::bus_write16(c, guest::object_x, 0x3470);
            kit::bus_write(c, kTypeOffset, 1);
            kit::bus_write(c, kObjectFrame, 3);
            kit::set_ram(c, 0xFFD5, 1);  // rows
            kit::set_ram(c, kBlockTileOffset, 3);  // columns
            kit::bus_write16(c, guest::player_x, 0x0230);
            kit::bus_write16(c, guest::player_y, 0x0150);
            kit::bus_write(c, guest::frame_counter, k.frame_counter);
            kit::set_ram(c, guest::pattern_load_end_high, 0x55);
            kit::set_ram(c, 0xFFAF, 0x55);
            set_flags(c, true, false, false, true);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        std::vector<u8> want = oam_with(k.first_entry, k.entries);
        if (k.others_hidden)
            for (size_t e = k.entries.size(); e < 40; ++e) want[4 * e] = 0x00;
        EXPECT_EQ(oam_of(t), want);
        EXPECT_EQ(pointer(t), k.pointer_after);
        EXPECT_EQ(kit::ram(t, guest::pattern_load_end_high), k.high_bytes);
        EXPECT_EQ(kit::ram(t, 0xFFAF), k.high_bytes);
        EXPECT_EQ(t->rom_bank, 5);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), 5);
        EXPECT_EQ(t->a, 5);
        EXPECT_EQ(t->flag_z, 1);
        EXPECT_EQ(t->flag_c, 1);
        EXPECT_EQ(t->flag_n, 0);
        EXPECT_EQ(t->flag_h, 0);
    }
}

// ---------------------------------------------------------------------------
// One frame of sprites from the driver in bank 0x31, translated and
// interpreted in lockstep, with the LCD on and a vertical blank forced in
// the middle of the actor writer (WRAM bank 2 selected) and another in the
// particle loop: the pointer at 0xC000, the actor (2 x 2, mirrored, its
// first tile empty), the effect sprites of scene 7 (records 30 and 26
// visible, 22 not; all twelve particles), the active object, the type-0x0E
// sprite and the hiding of the rest. The shadow OAM comes out as it would
// without the interrupts.
TEST_F(HomeBankSprites, FrameOfSpritesMatchesTheInterpreterAcrossVerticalBlanks) {
    constexpr u16 kDriver = 0x4100, kReturn = 0x412B, kDriverBank = 0x31;
    constexpr u16 kInsideActor = 0x183C, kInsideParticles = 0x28D1;
    auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    const std::vector<Record> before = particles_before(), after = particles_after();
    for (gb_context* c : {t.get(), i.get()}) {
        kit::map_rom_bank(c, kDriverBank);
        kit::map_wram_bank(c, 1);
        sprite_state(c, 0xC077);
        for (u16 j = 0; j < 16; ++j) kit::set_ram(c, static_cast<u16>(0xD010 + j), static_cast<u8>(0x10 + j), 2);
        const u8 actor[] = {0x00, 0x12, 0x13, 0x14};
        for (u16 j = 0; j < 4; ++j) kit::bus_write(c, static_cast<u16>(kActorList + j), actor[j]);
        kit::bus_write(c, kActorColumns, 2);
        kit::bus_write(c, kActorRows, 2);
        kit::bus_write(c, guest::actor_buffer_select, 0);
        kit::bus_write(c, guest::actor_flip, 1);
        kit::bus_write(c, kBehind, 0);
        kit::set_ram(c, kRowY, 0x40);
        kit::set_ram(c, kColumnX, 0x20);
        kit::set_ram(c, kRowSkip, 0);
        kit::bus_write(c, guest::scene_number, 0x07);
        kit::bus_write16(c, guest::camera_x, 0x0100);
        kit::bus_write16(c, guest::camera_y, 0x0020);
        for (u16 r = 0; r < 32; ++r) {
            kit::bus_write16(c, static_cast<u16>(kTrail + 4 * r), static_cast<u16>(0x0040 + r));
            kit::bus_write16(c, static_cast<u16>(kTrail + 4 * r + 2), 0x0400);
        }
        kit::bus_write16(c, static_cast<u16>(kTrail + 4 * 30 + 2), 0x0100);
        kit::bus_write16(c, static_cast<u16>(kTrail + 4 * 26 + 2), 0x019F);
        kit::bus_write(c, kTrailTiles, 0x21);
        kit::bus_write(c, kTrailTiles + 1, 0x22);
        kit::bus_write(c, kTrailTiles + 2, 0x23);
        kit::bus_write(c, kTrailIndex, 2);
        kit::bus_write(c, kParticlesOn, 1);
        for (size_t p = 0; p < before.size(); ++p)
            for (int b = 0; b < 8; ++b) kit::bus_write(c, static_cast<u16>(kParticles + 8 * p + b), before[p][b]);
        kit::bus_write16(c, guest::object_y, 0x1240);
        kit::bus_write16(c, guest::object_x, 0x3470);
        kit::bus_write(c, kTypeOffset, 1);
        kit::bus_write(c, kObjectFrame, 3);
        kit::bus_write16(c, guest::player_x, 0x0230);
        // LCD on, the vertical-blank interrupt enabled, game mode 0 with a
        // lone RET as the sprite DMA routine.
        kit::bus_write(c, guest::game_mode, 0);
        c->hram[0] = 0xC9;
        kit::set_ram(c, guest::lcdc_shadow, 0x91);
        kit::bus_write(c, 0xFF40, 0x91);
        c->io[0x0F] = 0x00;
        c->io[0x80] = 0x01;
        c->ime = 1;
        // The driver returns to a JR to itself in bank 0x31.
        c->sp = 0xC0FE;
        kit::bus_write16(c, 0xC0FE, kReturn);
        c->pc = kDriver;
    }
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    int forced = 0;
    std::string d;
    for (u16 at : {kInsideActor, kInsideParticles}) {
        d = ls.until_pc(at, 200000);
        ASSERT_EQ(d, "");
        if (at == kInsideActor) {
            EXPECT_EQ(t->wram_bank, 2) << "the writer runs with WRAM bank 2";
        }
        t->io[0x0F] |= 0x01;
        i->io[0x0F] |= 0x01;
        ++forced;
        d = ls.step();
        ASSERT_EQ(d, "");
    }
    // (0x412B of bank 0x31, not the sound driver's tick at 0F:412B)
    d = ls.until([](const gb_context* c) { return c->pc == kReturn && c->rom_bank == kDriverBank; }, 400000);
    ASSERT_EQ(d, "");
    const kit::Counted counted = kit::since(from, t.get());

    std::vector<Entry> entries = {{0x40, 0x28, 0x12, 0x38}, {0x48, 0x20, 0x13, 0x39}, {0x48, 0x28, 0x14, 0x3A},
                                  {0x46, 0x08, 0x21, 0x00}, {0x42, 0xA7, 0x22, 0x00}};
    for (const Record& r : before) entries.push_back(particle_entry(r));
    entries.insert(entries.end(), {{0x48, 0x6C, 0x63, 0x05}, {0x48, 0x7C, 0x65, 0x05}, {0x7E, 0x32, 0x50, 0x03},
                                   {0x7E, 0x3A, 0x51, 0x03}});
    std::vector<u8> want = oam_with(0, entries);
    for (size_t e = entries.size(); e < 40; ++e) want[4 * e] = 0x00;
    EXPECT_EQ(oam_of(t.get()), want);
    EXPECT_EQ(pointer(t.get()), 0xC000 + 4 * entries.size());
    for (size_t p = 0; p < after.size(); ++p)
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(kit::ram(t.get(), static_cast<u16>(kParticles + 8 * p + b)), after[p][b]) << "particle " << p;
    EXPECT_EQ(kit::ram(t.get(), kActorRows), 0);
    EXPECT_EQ(kit::ram(t.get(), kFlagBits), 0x20);
    EXPECT_EQ(t->wram_bank, 1);
    EXPECT_EQ(kit::ram(t.get(), guest::wram_bank_shadow), 1);
    EXPECT_EQ(t->rom_bank, kDriverBank);
    EXPECT_EQ(forced, 2);
    EXPECT_EQ(counted.native_in("int_vblank"), 2u) << "both vertical blanks served";

    // Every instruction of the writers native: the actor writer's 192 (set-up
    // 18, the first row 14 + 37 + 20, the second 37 + 37 + 21, done 8), the
    // effect sprites' 371 (scene test 5, three trails 21, the particle test
    // 3, the particle tile 8, the loop's set-up 5, twelve particles of 27,
    // the pointer store 5).
    EXPECT_EQ(counted.native_in("actor_metasprite_writer"), 192u);
    EXPECT_EQ(counted.native_in("effect_sprites"), 371u);
    for (const char* span : {"actor_attribute_flags", "camera_sprite", "object_sprite", "fixed_line_sprite",
                             "sprite_bounce_step", "fixed_point_step", "metasprite_setup", "metasprite_dispatch"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    std::printf("[ native ] a frame of sprites: %llu native, %llu interpreted (share %.4f; the driver, bank 1's "
                "writers, the hiding's first groups and the handler's stand-ins)\n",
                static_cast<unsigned long long>(counted.native_total),
                static_cast<unsigned long long>(counted.interpreted), counted.interpreted_share());
    EXPECT_LT(counted.interpreted_share(), 0.5);
}

}  // namespace
