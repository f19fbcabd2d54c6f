// The scene set-up from the scene table and the level's start-up frames on
// the synthetic cartridge: a scene_table at 06:471C whose records point at
// 65-byte level headers (plain map, tiles, palettes, an empty type list, a
// spawn table of one end entry, a lone RET as init routine, frame handler
// 0x065F, music 0x406B), with the real unpacker, palette loads and fade-in,
// a stand-in for the map fill and the scene stand-ins of the home-bank image
// (the bank-3 routines and what the level frame reaches). Run translated and
// compared with the interpreter (whole machine, or instruction by
// instruction), and checked against what the set-up and the start-up frames
// must leave behind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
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
#include "support/unpacker_stream.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::step;

namespace {

const u16 kBgTileCount = kit::guest_addr("bg_tile_count");
const u16 kLifeLostRestart = kit::guest_addr("life_lost_restart");
const u16 kMusicOffFlag = kit::guest_addr("music_off_flag");
const u16 kObjectPaletteBuffer = kit::guest_addr("object_palette_buffer");
const u16 kPaletteBuffers = kit::guest_addr("palette_buffers");
const u16 kStartupFrameRoutineHigh = kit::guest_addr("startup_frame_routine_high");

// Where the test data lies.
constexpr u16 kHeaders = 0x7100;      // bank 6: header of scene k at kHeaders + 65 k
constexpr u16 kInitRoutine = 0x786F;  // a lone RET in the driver region
constexpr u16 kDriver = 0x7860, kDriverStop = 0x786D;
constexpr u8 kDriverBank = 0x34;  // the spare bank that holds the driver
constexpr u16 kFrameRoutine = 0x7E80;  // bank 1: notes its call, waits for the vertical blank
constexpr u8 kMapBank = 0x20, kBlock2Bank = 0x21, kBlock3Bank = 0x22, kTilesBank = 0x23, kPaletteBank = 0x24,
             kListBank = 0x25;
constexpr u16 kMusic = 0x406B, kHandler = 0x065F;
constexpr u8 kWidthZeroScene = 0x08;  // its header has map width 0
constexpr int kScenes = 31;

// What the stand-ins note (work RAM bank 0).
constexpr u16 kFrameCalls = 0xC3C0, kFrameBank = 0xC3C1, kFar57B7Calls = 0xC3C2;

u8 map_byte(int i) { return static_cast<u8>(i * 5 + 1); }
u8 block2_byte(int i) { return static_cast<u8>(i * 3 + 2); }
u8 block3_byte(int i) { return static_cast<u8>(i * 11 + 3); }
u8 tile_byte(int i) { return static_cast<u8>(i * 13 + 4); }
u8 palette_byte(int i) { return static_cast<u8>(i * 9 + 5); }
u8 common_palette_byte(int i) { return static_cast<u8>(0xA0 + i); }

void put16(std::vector<u8>& h, int at, u16 v) {
    h[static_cast<size_t>(at)] = static_cast<u8>(v & 0xFF);
    h[static_cast<size_t>(at) + 1] = static_cast<u8>(v >> 8);
}

// The level header of a scene: every byte different (per position and per
// scene) except the pointers, banks and routines the set-up follows.
std::vector<u8> header(int scene) {
    std::vector<u8> h(65);
    for (int i = 0; i < 65; ++i) h[static_cast<size_t>(i)] = static_cast<u8>(0x31 + 7 * i + 3 * scene);
    if (scene == kWidthZeroScene) h[0] = 0;
    put16(h, 18, 0x4000);  // object type list: empty (0xFF)
    put16(h, 20, 0x4010);  // spawn table: one end entry
    h[22] = kListBank;
    h[23] = kListBank;
    put16(h, 24, 0x4000);
    h[26] = kTilesBank;
    put16(h, 27, 0x4000);
    h[29] = kMapBank;
    put16(h, 30, 0x4000);
    h[32] = kBlock2Bank;
    put16(h, 33, 0x4000);
    h[35] = kBlock3Bank;
    put16(h, 50, kHandler);
    put16(h, 52, test_levels::kLevelVblankRoutine);  // the level's vertical blank calls it
    put16(h, 54, kInitRoutine);
    h[57] = kPaletteBank;
    put16(h, 58, 0x4000);
    h[60] = kPaletteBank;
    put16(h, 61, 0x4040);
    put16(h, 63, kMusic);
    return h;
}

std::vector<u8> pattern(int n, u8 (*f)(int)) {
    std::vector<u8> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = f(i);
    return v;
}

// The first 0x200 bytes of the map, packed (R N X): the first 256 as
// literals, then one back-reference of 256 bytes 256 back (map_byte repeats
// every 256 bytes).
std::vector<u8> packed_short_map() {
    unpacker_stream::Stream s(unpacker_stream::Signature::Rnx);
    for (int i = 0; i < 0x100; ++i) s.literal(map_byte(i));
    s.match(0x100, 0x100, true);
    s.end(false);
    EXPECT_EQ(s.out, pattern(0x200, map_byte));
    return s.bytes;
}

// The home-bank image with the scene data and this test's stand-ins; the
// level map is plain data (`short_map` false; the unpacker copies it as it
// stands) or a packed map that unpacks to 0x200 bytes.
kit::BuiltImage build_image(bool short_map) {
    std::vector<u8> table, headers;
    for (int k = 0; k < kScenes; ++k) {
        const u16 at = static_cast<u16>(kHeaders + 65 * k);
        const std::vector<u8> rec = {static_cast<u8>(at & 0xFF), static_cast<u8>(at >> 8), 'S', 'C', 'N', 'E',
                                     0xFF, 0x01, '0', '1'};
        table.insert(table.end(), rec.begin(), rec.end());
        const std::vector<u8> h = header(k);
        headers.insert(headers.end(), h.begin(), h.end());
    }
    kit::ImageBuilder b = base_builder();
    b.stand_ins({kit::fixture("scene_setup_stand_ins.sm83"), kit::fixture("home_bank_scene_stand_ins.sm83"),
                  kit::fixture(kPassageCalls)})
        .patch("scene_table", table)
        .patch("common_object_palettes", pattern(0x20, common_palette_byte))
        .patch_at(6, kHeaders, headers, "level headers")
        .patch_at(kMapBank, 0x4000, short_map ? packed_short_map() : pattern(0xF00, map_byte),
                  short_map ? "packed level map" : "plain level map")
        .patch_at(kBlock2Bank, 0x4000, pattern(0x400, block2_byte), "second map block")
        .patch_at(kBlock3Bank, 0x4000, pattern(0x400, block3_byte), "WRAM-bank-2 block")
        .patch_at(kTilesBank, 0x4000, pattern(0x200, tile_byte), "background tile patterns")
        .patch_at(kPaletteBank, 0x4000, pattern(0x80, palette_byte), "level palettes")
        .patch_at(kListBank, 0x4000, {0xFF}, "empty object type list")
        .patch_at(kListBank, 0x4010, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, "spawn table end entry");
    return b.build();
}

const kit::BuiltImage& scene_image() {
    static const kit::BuiltImage image = build_image(false);
    return image;
}
const kit::BuiltImage& short_map_image() {
    static const kit::BuiltImage image = build_image(true);
    return image;
}

u8 marker(u16 addr) { return static_cast<u8>(0x80 | ((addr * 7) & 0x7F)); }

enum class SceneClass { A, B, C };

// position_limits and position_limit_sets (0xDFD8-0xDFF7) after the set-up:
// the bytes header bytes 7-14 reach in the scene's class; the others keep
// what they held.
std::map<u16, u8> limit_bytes(SceneClass c, const std::vector<u8>& h) {
    std::map<u16, u8> m = {{0xDFD8, h[7]}, {0xDFE4, h[7]}, {0xDFD9, h[8]}, {0xDFE5, h[8]}};
    auto to = [&m](u8 v, std::initializer_list<u16> addrs) {
        for (u16 a : addrs) m[a] = v;
    };
    switch (c) {
    case SceneClass::A:
        to(h[7], {0xDFDA, 0xDFE6});
        to(h[8], {0xDFDB, 0xDFE7});
        to(h[9], {0xDFDC, 0xDFDD, 0xDFE8, 0xDFE9});
        to(h[10], {0xDFDE, 0xDFDF, 0xDFEA, 0xDFEB});
        to(h[11], {0xDFEC});
        to(h[12], {0xDFED});
        to(h[13], {0xDFEE});
        to(h[14], {0xDFEF});
        break;
    case SceneClass::B:
        to(h[7], {0xDFEC});
        to(h[9], {0xDFDA, 0xDFE6});
        to(h[10], {0xDFDB, 0xDFE7});
        to(h[11], {0xDFDC, 0xDFE8, 0xDFDD, 0xDFE9});
        to(h[12], {0xDFDE, 0xDFEA, 0xDFDF, 0xDFEB});
        to(h[14], {0xDFED, 0xDFEF});
        break;
    case SceneClass::C:
        to(h[9], {0xDFDA, 0xDFE6, 0xDFEE, 0xDFF6});
        to(h[10], {0xDFDB, 0xDFE7, 0xDFEF, 0xDFF7});
        to(h[11], {0xDFDC});
        to(h[12], {0xDFDE});
        to(h[13], {0xDFDD});
        to(h[14], {0xDFDF});
        break;
    }
    return m;
}

// The state the set-up starts from, as 0x1CB5 leaves it: ROM bank 6
// mapped, WRAM bank 1, LCD off, interrupts off; every destination holds a
// marker, so a byte written and a byte kept are told apart.
void set_up_entry_state(gb_context* ctx, u8 scene, u8 life_lost, u16 last_sound) {
    kit::bus_write(ctx, 0xFF40, 0x00);
    ctx->ime = 0;
    kit::map_rom_bank(ctx, 0x06);
    kit::map_wram_bank(ctx, 0x01);
    kit::bus_write(ctx, 0xFF4F, 0x00);
    kit::set_ram(ctx, guest::scene_number, scene);
    for (u16 a = 0xC76C; a <= 0xCFFF; ++a) kit::set_ram(ctx, a, 0x5A, 0);
    for (int bank : {1, 2})
        for (u16 a = 0xD000; a <= 0xDFFF; ++a) kit::set_ram(ctx, a, marker(a), bank);
    for (u16 a = 0xC480; a <= 0xC4AC; ++a) kit::set_ram(ctx, a, marker(a), 0);
    // Object records free and spawn slots clear, as the level set-up leaves them.
    for (u16 a = 0xDD42; a <= 0xDDC1; ++a) kit::set_ram(ctx, a, 0xFD, 1);
    for (u16 a = 0xC400; a <= 0xC47F; ++a) kit::set_ram(ctx, a, 0x00, 0);
    for (u16 a = 0x8000; a < 0xA000; ++a) ctx->vram[a - 0x8000] = 0x44;
    for (u16 a = 0xFFF6; a <= 0xFFF9; ++a) kit::set_ram(ctx, a, marker(a));
    kit::set_ram(ctx, kMusicOffFlag, 0, 1);  // music_off_flag: off would replace the music by 0x4053
    kit::set_ram(ctx, kLifeLostRestart, life_lost, 0);
    kit::set_ram(ctx, guest::last_sound_call, static_cast<u8>(last_sound & 0xFF), 0);
    kit::set_ram(ctx, guest::last_sound_call_high, static_cast<u8>(last_sound >> 8), 0);
    for (u16 a = 0xC2E0; a <= 0xC2E2; ++a) kit::set_ram(ctx, a, 0, 0);
    for (u16 a = 0xC3C0; a <= 0xC3C8; ++a) kit::set_ram(ctx, a, 0, 0);
    ctx->bc = 0x5151;
    ctx->de = 0x6262;
    ctx->hl = 0x7373;
}

// A stand-in gives way to the real routine once its listing is in guest/
// (the map fill's has); the tests ask only what the routines' interfaces
// promise, so that they hold with either.
class HomeBankSceneSetup : public kit::TranslatedTest {
protected:
    HomeBankSceneSetup() : TranslatedTest(scene_image(), {}, {"stand_in_map_fill"}) {}
};

kit::RoutineCall scene_setup_call(u8 scene, u8 life_lost = 0, u16 last_sound = 0x4000) {
    kit::RoutineCall call;
    call.entry = 0x1CF2;
    call.setup = [=](gb_context* ctx) { set_up_entry_state(ctx, scene, life_lost, last_sound); };
    call.spans = {"scene_setup", "copy_bytes_vector", "copy_bytes_loop", "sound_request", "bank_restore"};
    // The stand-ins (map fill, bank-3 routines) run in the
    // interpreter: about 6 % of the run.
    call.max_interpreted_share = 0.1;
    return call;
}

// The set-up over the classes of scenes and its edges: the header's bytes in
// all their places, bytes 9-14 by class (A: 0x00-0x04, 0x0A, 0x0E, 0x0F; B:
// 0x11-0x13; C: the rest, 0x05 and 0x10 among them), the three map blocks,
// the cleared background map and the tiles, the palettes (four common
// object palettes in scene 0x15, three elsewhere), the music, the tile
// count, 0xDF90 = 5, map width 0, the banks back and BC = the init routine;
// the object records (0xFD), spawn slots (0) and 0xDF4A-0xDF4C as they were.
TEST_F(HomeBankSceneSetup, SetUpTurnsTheHeaderIntoTheLevelState) {
    struct Case {
        u8 scene;
        SceneClass cls;
    };
    // Each class's first and last scene and the scenes next to a class edge
    // (0x04/0x05 below five, 0x0A/0x0B, 0x10 between the lists).
    const Case cases[] = {{0x02, SceneClass::A},          {0x04, SceneClass::A}, {0x0A, SceneClass::A},
                          {0x0E, SceneClass::A},          {0x0F, SceneClass::A}, {0x11, SceneClass::B},
                          {0x12, SceneClass::B},          {0x13, SceneClass::B}, {0x05, SceneClass::C},
                          {0x0B, SceneClass::C},          {0x10, SceneClass::C}, {0x15, SceneClass::C},
                          {kWidthZeroScene, SceneClass::C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        const std::vector<u8> h = header(c.scene);
        const kit::RoutineCall call = scene_setup_call(c.scene);
        const kit::RoutineRun run = kit::run_checked(scene_image(), call);
        // The set-up's own instructions run natively (a bound, not the listing's count).
        EXPECT_GT(run.counted.native_in("scene_setup"), 300u);
        const gb_context* ctx = run.translated.get();
        auto w1 = [ctx](u16 a) { return kit::ram(ctx, a, 1); };
        auto w2 = [ctx](u16 a) { return kit::ram(ctx, a, 2); };

        // Bytes 0-8.
        EXPECT_EQ(w1(0xDF93), h[0]);
        EXPECT_EQ(w1(0xDF94), 0);
        for (u16 a : {0xDF7A, 0xC485, 0xC487, 0xDFC4, 0xDC72}) {
            EXPECT_EQ(w1(a), h[1]) << std::hex << a;
            EXPECT_EQ(w1(static_cast<u16>(a + 1)), h[2]) << std::hex << a;
        }
        EXPECT_EQ(kit::ram(ctx, guest::player_x), h[1]);
        EXPECT_EQ(kit::ram(ctx, 0xFFF7), h[2]);
        for (u16 a : {0xDF7C, 0xDFA2, 0xDC6E, 0xDC70}) {
            EXPECT_EQ(w1(a), h[3]) << std::hex << a;
            EXPECT_EQ(w1(static_cast<u16>(a + 1)), h[4]) << std::hex << a;
        }
        EXPECT_EQ(kit::ram(ctx, guest::player_y), h[3]);
        EXPECT_EQ(kit::ram(ctx, 0xFFF9), h[4]);
        EXPECT_EQ(w1(0xDFCE), h[5]);
        EXPECT_EQ(w1(0xDFCF), h[6]);
        // Bytes 7-14 by class.
        const std::map<u16, u8> limits = limit_bytes(c.cls, h);
        for (u16 a = 0xDFD8; a <= 0xDFF7; ++a) {
            const auto it = limits.find(a);
            EXPECT_EQ(w1(a), it != limits.end() ? it->second : marker(a)) << std::hex << a;
        }
        // Bytes 15-53 (17 not read).
        const std::vector<std::pair<u16, int>> copies = {
            {0xDFFC, 15}, {0xDFFD, 16}, {0xC49B, 18}, {0xC49C, 19}, {0xC49D, 20}, {0xC49E, 21}, {0xDC74, 20},
            {0xDC75, 21}, {0xC4A7, 22}, {0xC4A8, 23}, {0xC49F, 24}, {0xC4A0, 25}, {0xC4A9, 26}, {0xC4A1, 27},
            {0xC4A2, 28}, {0xC4AA, 29}, {0xC4A3, 30}, {0xC4A4, 31}, {0xC4AB, 32}, {0xC4A5, 33}, {0xC4A6, 34},
            {0xC4AC, 35}, {0xDF91, 36}, {0xDF92, 37}, {0xDF8C, 38}, {0xDF8D, 39}, {0xDF55, 48}, {0xDF56, 49},
            {0xC480, 50}, {0xC481, 51}, {0xDC96, 52}, {0xDC97, 53}};
        for (const auto& [a, i] : copies) EXPECT_EQ(w1(a), h[static_cast<size_t>(i)]) << std::hex << a;
        for (int k = 0; k < 8; ++k) EXPECT_EQ(w1(static_cast<u16>(0xDF42 + k)), h[static_cast<size_t>(40 + k)]);
        EXPECT_EQ(w1(0xDF41), marker(0xDF41));
        for (u16 a = 0xDF4A; a <= 0xDF4C; ++a) EXPECT_EQ(w1(a), marker(a)) << std::hex << a;
        for (u16 a = 0xDD42; a <= 0xDDC1; ++a) ASSERT_EQ(w1(a), 0xFD) << std::hex << a;
        for (u16 a = 0xC400; a <= 0xC47F; ++a) ASSERT_EQ(w1(a), 0x00) << std::hex << a;
        EXPECT_EQ(w1(0xDC76), 0x00);
        EXPECT_EQ(w1(0xDC77), 0xC4);
        EXPECT_EQ(w1(0xC480) | (w1(0xC481) << 8), kHandler);
        // The map: plain data, 0xFF up to 0xD7FC, the 200 bytes before it 0xFF.
        for (int i = 0; i < 0xF00; ++i) {
            const u16 a = static_cast<u16>(0xC835 + i);
            ASSERT_EQ(w1(a), map_byte(i)) << std::hex << a;
        }
        for (u16 a = 0xC835 + 0xF00; a <= 0xD7FC; ++a) ASSERT_EQ(w1(a), 0xFF) << std::hex << a;
        for (u16 a = 0xC76D; a <= 0xC834; ++a) ASSERT_EQ(w1(a), 0xFF) << std::hex << a;
        EXPECT_EQ(w1(0xC76C), 0x5A);
        for (int i = 0; i < 0x400; ++i) {
            ASSERT_EQ(w1(static_cast<u16>(0xD7FD + i)), block2_byte(i)) << i;
            ASSERT_EQ(w2(static_cast<u16>(0xDA30 + i)), block3_byte(i)) << i;
        }
        EXPECT_EQ(w2(0xDA2F), marker(0xDA2F));
        EXPECT_EQ(w2(0xDE30), marker(0xDE30));
        // Background map cleared, tiles at 0x8800, nothing else in VRAM.
        for (u16 a = 0x9800; a <= 0x9BFF; ++a) ASSERT_EQ(kit::vram(ctx, 0, a), 0) << std::hex << a;
        EXPECT_EQ(kit::vram(ctx, 0, 0x97FF), 0x44);
        EXPECT_EQ(kit::vram(ctx, 0, 0x9C00), 0x44);
        for (int i = 0; i < 0x200; ++i) ASSERT_EQ(kit::vram(ctx, 0, static_cast<u16>(0x8800 + i)), tile_byte(i)) << i;
        EXPECT_EQ(kit::vram(ctx, 0, 0x87FF), 0x44);
        EXPECT_EQ(kit::vram(ctx, 0, 0x8A00), 0x44);
        // Tile count 0x200 / 16 in both places (bg_tile_count held a marker).
        EXPECT_EQ(w1(0xDF54), 0x20);
        EXPECT_EQ(w1(0xDC66), 0x20);
        EXPECT_EQ(w1(0xDF90), 0x05);
        // Palettes in WRAM bank 2: the level's two blocks, the common object
        // palettes over the start of the second, the two white buffers.
        const int common = c.scene == 0x15 ? 0x20 : 0x18;
        for (int i = 0; i < 0x40; ++i) {
            EXPECT_EQ(w2(static_cast<u16>(0xD020 + i)), palette_byte(i)) << i;
            EXPECT_EQ(w2(static_cast<u16>(0xD060 + i)), i < common ? common_palette_byte(i) : palette_byte(0x40 + i))
                << i;
        }
        for (u16 a = 0xD0E0; a < 0xD160; a += 2) {
            EXPECT_EQ(w2(a), 0xFF) << std::hex << a;
            EXPECT_EQ(w2(static_cast<u16>(a + 1)), 0x7F) << std::hex << a;
        }
        // Music 0x406B requested with argument 0.
        EXPECT_EQ(kit::ram(ctx, guest::sound_call_request, 0), 0x00);
        EXPECT_EQ(kit::ram(ctx, guest::sound_call_address, 0) | (kit::ram(ctx, guest::sound_call_address_high, 0) << 8), kMusic);
        // The bank-3 routines: the tile set-up's first bytes (a stand-in) ran
        // once and led into its listing, which rebased the metatile numbers
        // by bg_tile_count, 0 at the call (the block check above); the map
        // columns are multiples of the width from column -3 to 336 (all 0
        // in the width-0 scene).
        EXPECT_EQ(kit::ram(ctx, kFar57B7Calls, 0), 1);
        const u16 columns = kit::guest_addr("map_column_offsets");
        for (int col : {-3, -2, -1, 0, 1, 2, 100, 336}) {
            const u16 a = static_cast<u16>(columns + 2 * col);
            EXPECT_EQ(w1(a) | (w1(static_cast<u16>(a + 1)) << 8), static_cast<u16>(col * h[0])) << "column " << col;
        }
        // Banks back, BC = the init routine.
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 0x06);
        EXPECT_EQ(ctx->rom_bank, 0x06);
        EXPECT_EQ(kit::ram(ctx, guest::wram_bank_shadow), 0x01);
        EXPECT_EQ(ctx->wram_bank, 0x01);
        EXPECT_EQ(ctx->bc, kInitRoutine);
    }
}

// The music: a request through 0x3FB8 unless a life was lost, where 0x3FAD
// restarts it and life_lost_restart goes back to 0. With the same music as
// the last request and no lost life, 0x3FB8 asks for 0F:405C with argument 2
// instead and keeps the record.
TEST_F(HomeBankSceneSetup, MusicRestartsOnlyAfterALostLife) {
    struct Case {
        const char* name;
        u8 life_lost;
        u16 last;
        u16 requested;
        u8 argument;
    };
    const Case cases[] = {{"new music", 0, 0x4000, kMusic, 0x00},
                          {"same music goes on", 0, kMusic, 0x405C, 0x02},
                          {"same music after a lost life", 1, kMusic, kMusic, 0x00},
                          {"new music after a lost life", 1, 0x4000, kMusic, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kit::RoutineCall call = scene_setup_call(0x07, c.life_lost, c.last);
        const kit::RoutineRun run = kit::run_checked(scene_image(), call);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::ram(ctx, guest::sound_call_request, 0), c.argument);
        EXPECT_EQ(kit::ram(ctx, guest::sound_call_address, 0) | (kit::ram(ctx, guest::sound_call_address_high, 0) << 8), c.requested);
        EXPECT_EQ(kit::ram(ctx, guest::last_sound_call, 0) | (kit::ram(ctx, guest::last_sound_call_high, 0) << 8), kMusic);
        EXPECT_EQ(kit::ram(ctx, kLifeLostRestart, 0), 0);
    }
}

// Scenes 0x19-0x1C end the 0xFF fill after the map at 0xD4DC, the others at
// 0xD7FC, with a packed map that unpacks to 0x200 bytes.
TEST_F(HomeBankSceneSetup, FillAfterTheMapEndsByScene) {
    const auto& img = short_map_image();
    ASSERT_TRUE(img.ok()) << img.report();
    {
        auto m = machine(img.bytes, true);
        ASSERT_TRUE(m);
        const int k = kit::span_named("scene_setup");
        ASSERT_GE(k, 0);
        ASSERT_EQ(m->span_off[k], 0) << "the set-up is switched off";
    }
    struct Case {
        u8 scene;
        u16 last_ff;
    };
    const Case cases[] = {{0x19, 0xD4DC}, {0x1C, 0xD4DC}, {0x18, 0xD7FC}, {0x1D, 0xD7FC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        kit::RoutineCall call = scene_setup_call(c.scene);
        call.max_interpreted_share = 0.6;  // the stand-in fill runs longer after a short map
        const kit::RoutineRun run = kit::run_checked(img, call);
        const gb_context* ctx = run.translated.get();
        for (int i = 0; i < 0x200; ++i) ASSERT_EQ(kit::ram(ctx, static_cast<u16>(0xC835 + i), 1), map_byte(i));
        for (u16 a = 0xC835 + 0x200; a <= c.last_ff; ++a) ASSERT_EQ(kit::ram(ctx, a, 1), 0xFF) << std::hex << a;
        for (u16 a = static_cast<u16>(c.last_ff + 1); a <= 0xD7FC; ++a)
            ASSERT_EQ(kit::ram(ctx, a, 1), marker(a)) << std::hex << a;
        for (u16 a = 0xC76D; a <= 0xC834; ++a) ASSERT_EQ(kit::ram(ctx, a, 1), 0xFF) << std::hex << a;
        // The second block still starts at 0xD7FD.
        EXPECT_EQ(kit::ram(ctx, 0xD7FD, 1), block2_byte(0));
    }
}

// What the start-up frames see and leave, from one machine stepped an
// instruction at a time next to the all-interpreted one.
struct StartUpRun {
    std::string difference;
    bool returned = false;
    std::vector<std::pair<u8, u8>> uploads;  // per call of 0x1314: bank shadow, buffer select
    std::vector<int> upload_register_banks;  // the ROM bank mapped at each call of 0x1314
    std::vector<int> frame_register_banks;   // the ROM bank mapped at each start-up routine call
    int frames_with_lcd_off = 0;             // start-up routine calls that found LCDC bit 7 clear
    int ly_at_lcd_off = -1;                  // LY when the LCDC write that switches the LCD off runs
    kit::Counted counted;
    test_image::context_ptr translated, interpreted;
};

// Calls 0x18F2 (return address `ret`) on both machines from the level
// set-up's exit state and steps them together to the return.
StartUpRun run_start_up(u8 select, u8 lcdc_shadow, u8 ie, u8 caller_bank, u16 ret, bool flags) {
    StartUpRun r;
    const auto& img = scene_image();
    r.translated = machine(img.bytes, true);
    r.interpreted = machine(img.bytes, false);
    if (!r.translated || !r.interpreted) {
        r.difference = "no machine";
        return r;
    }
    for (gb_context* ctx : {r.translated.get(), r.interpreted.get()}) {
        kit::bus_write(ctx, 0xFF40, 0x00);
        kit::set_ram(ctx, guest::lcdc_shadow, lcdc_shadow);
        kit::set_ram(ctx, guest::lcd_enabled_flag, 0);
        ctx->hram[0] = 0xC9;  // the OAM DMA routine: a lone RET
        ctx->ime = 0;
        ctx->io[0x0F] = 0;
        ctx->io[0x80] = ie;  // IE
        kit::bus_write(ctx, 0xFFFF, ie);
        kit::set_ram(ctx, guest::game_mode, 1, 0);  // game mode 1: the bank-2 stand-in at vertical blank
        kit::set_ram(ctx, 0xC48C, select, 0);
        kit::set_ram(ctx, 0xC4AE, kFrameRoutine & 0xFF, 0);
        kit::set_ram(ctx, kStartupFrameRoutineHigh, kFrameRoutine >> 8, 0);
        kit::set_ram(ctx, 0xC4B0, 0x01, 0);
        for (u16 a = 0xC3C0; a <= 0xC3C8; ++a) kit::set_ram(ctx, a, 0, 0);
        kit::map_rom_bank(ctx, caller_bank);
        ctx->bc = 0x9A3C;
        ctx->de = 0x1111;
        ctx->hl = 0x2222;
        ctx->flag_z = flags;
        ctx->flag_n = !flags;
        ctx->flag_h = flags;
        ctx->flag_c = !flags;
        ctx->sp = 0xC0F0;
        kit::bus_write(ctx, 0xC0EF, static_cast<u8>(ret >> 8));
        kit::bus_write(ctx, 0xC0EE, static_cast<u8>(ret & 0xFF));
        ctx->sp = 0xC0EE;
        ctx->pc = 0x18F2;
    }
    gb_context* t = r.translated.get();
    gb_context* i = r.interpreted.get();
    const kit::CountMark from = kit::mark(t);
    for (uint64_t n = 0; n < 3000000; ++n) {
        if (t->pc == ret && t->sp == 0xC0F0) {
            r.returned = true;
            break;
        }
        if (t->pc == 0x1314 && !t->halted) {
            r.uploads.push_back({kit::ram(t, guest::current_rom_bank), kit::ram(t, guest::actor_buffer_select)});
            r.upload_register_banks.push_back(t->rom_bank);
        }
        if (t->pc == kFrameRoutine && !t->halted) {
            r.frame_register_banks.push_back(t->rom_bank);
            if (!(t->io[0x40] & 0x80)) ++r.frames_with_lcd_off;
        }
        if (t->pc == 0x193B && !t->halted) {
            const u8 ly_t = kit::bus_read(t, 0xFF44), ly_i = kit::bus_read(i, 0xFF44);
            r.ly_at_lcd_off = ly_t == ly_i ? ly_t : -2;
        }
        step(t);
        step(i);
        const std::string d = difference(t, i);
        if (!d.empty()) {
            r.difference = "step " + std::to_string(n) + ": " + d;
            break;
        }
    }
    r.counted = kit::since(from, t);
    return r;
}

// The start-up frames: LCD on, sixteen uploads each with bank 2 selected
// again (the first nine and every other one of the last seven to the half
// 0xC48C held at entry, which ends inverted), eight calls of the routine at
// 0xC4AE with the bank in 0xC4B0, the LCD off at line 0x91 with every other
// LCDC bit as the shadow had it, IE as before, lcd_enabled_flag 0, IME
// clear, the caller's bank back with A = its number and the caller's flags,
// B = 0 and C kept. In lockstep with the interpreter throughout.
TEST_F(HomeBankSceneSetup, StartUpFramesUploadRunEightFramesAndSwitchTheLcdOff) {
    struct Case {
        u8 select;
        u8 lcdc_shadow;
        u8 ie;
        u8 caller_bank;
        bool flags;
    };
    const Case cases[] = {{0x00, 0x63, 0x03, 0x07, true}, {0x5A, 0xE7, 0x0B, 0x01, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.select));
        const StartUpRun r = run_start_up(c.select, c.lcdc_shadow, c.ie, c.caller_bank, kDriverStop, c.flags);
        ASSERT_TRUE(r.difference.empty()) << r.difference;
        ASSERT_TRUE(r.returned);
        const gb_context* ctx = r.translated.get();
        const u8 x = c.select, inv = static_cast<u8>(c.select ^ 0xFF);
        ASSERT_EQ(r.uploads.size(), 16u);
        for (size_t k = 0; k < 16; ++k) {
            const u8 want = k < 9 ? x : ((k - 9) % 2 == 0 ? x : inv);
            EXPECT_EQ(r.uploads[k].first, 0x02) << k;
            EXPECT_EQ(r.upload_register_banks[k], 0x02) << k;
            EXPECT_EQ(r.uploads[k].second, want) << k;
        }
        EXPECT_EQ(kit::ram(ctx, 0xC48C, 0), inv);
        ASSERT_EQ(r.frame_register_banks.size(), 8u);
        for (int b : r.frame_register_banks) EXPECT_EQ(b, 0x01);
        EXPECT_EQ(r.frames_with_lcd_off, 0);
        EXPECT_EQ(kit::ram(ctx, kFrameCalls, 0), 8);
        EXPECT_EQ(kit::ram(ctx, kFrameBank, 0), 0x01);
        EXPECT_EQ(r.ly_at_lcd_off, 0x91);
        EXPECT_EQ(ctx->io[0x40], c.lcdc_shadow & 0x7F);
        EXPECT_EQ(kit::ram(ctx, guest::lcdc_shadow), c.lcdc_shadow & 0x7F);
        EXPECT_EQ(ctx->io[0x80], 0x03) << "IE as the vertical-blank handler last set it";
        EXPECT_EQ(kit::ram(ctx, guest::lcd_enabled_flag), 0);
        EXPECT_EQ(ctx->ime, 0);
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), c.caller_bank);
        EXPECT_EQ(ctx->rom_bank, c.caller_bank);
        EXPECT_EQ(ctx->a, c.caller_bank);
        EXPECT_EQ(ctx->flag_z, c.flags);
        EXPECT_EQ(ctx->flag_n, !c.flags);
        EXPECT_EQ(ctx->flag_h, c.flags);
        EXPECT_EQ(ctx->flag_c, !c.flags);
        EXPECT_EQ(ctx->b, 0);
        EXPECT_EQ(ctx->c, 0x3C);
        EXPECT_EQ(r.counted.native_in("start_up_routine_call"), 8u * 5u);
        EXPECT_GT(r.counted.native_in("level_start_up_frames"), 16u * 11u);
    }
}

// Set-up, start-up frames and the level fade-in in a row (the driver at
// 34:7860, which reaches the set-up with bank 6 and the start-up frames with
// bank 1 through inline far calls), translated and interpreted in
// lockstep, with vertical-blank
// interrupts let in at points inside the set-up: its first store, between a
// ROM bank's shadow and register writes, between the WRAM bank's shadow and
// SVBK writes, and just before it maps the caller's bank again. The
// machines agree at every instruction; the level ends with the LCD on, the
// 32 fade steps each running a level frame, the shown palettes equal to the
// level's word for word, 0x406B requested once and the init routine in BC.
TEST_F(HomeBankSceneSetup, SetUpStartUpAndFadeInMatchTheInterpreterWithInterruptsInside) {
    const u16 raise_at[] = {0x1D0A, 0x1FBF, 0x1FF6, 0x2050};
    for (u16 at : raise_at) {
        SCOPED_TRACE(at);
        const auto& img = scene_image();
        auto t = machine(img.bytes, true), i = machine(img.bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            set_up_entry_state(ctx, 0x07, 0, 0x4000);
            kit::set_ram(ctx, guest::lcdc_shadow, 0x63);
            ctx->hram[0] = 0xC9;
            kit::set_ram(ctx, guest::game_mode, 1, 0);
            // Game mode 1 from the start: the level's vertical blank (0x0E92)
            // calls the scene's routine of the level before, until the set-up
            // puts this level's there.
            kit::set_ram16(ctx, kit::guest_addr("vblank_scene_routine"), test_levels::kLevelVblankRoutine, 1);
            kit::set_ram(ctx, 0xC48C, 0, 0);
            kit::set_ram(ctx, 0xC4AE, kFrameRoutine & 0xFF, 0);
            kit::set_ram(ctx, kStartupFrameRoutineHigh, kFrameRoutine >> 8, 0);
            kit::set_ram(ctx, 0xC4B0, 0x01, 0);
            // No top band: the vertical blank's status split (02:4C1E) would
            // otherwise copy a band of the marker bytes' height (0xDEF8)
            // with interrupts on, longer than a frame.
            kit::set_ram(ctx, 0xDEF7, 0, 1);
            // Three hearts, as the boot sets health_max: the status bar's
            // lives digits (03:5687) in each level frame draw that many.
            kit::set_ram(ctx, kit::guest_addr("health_max"), 3, 1);
            ctx->io[0x0F] = 0;
            kit::bus_write(ctx, 0xFFFF, 0x01);
            kit::map_rom_bank(ctx, kDriverBank);
            ctx->sp = 0xC0F0;
            ctx->pc = kDriver;
        }
        const kit::CountMark from = kit::mark(t.get());
        const u8 frames_before = kit::ram(t.get(), guest::frame_counter);
        bool raised = false, saw_music = false;
        int music_requests = 0, fade_steps = 0, level_frames = 0;
        uint64_t n = 0;
        for (; n < 4000000 && t->pc != kDriverStop; ++n) {
            if (!t->halted && t->pc == 0x4C8A && t->rom_bank == 6) ++fade_steps;
            if (!t->halted && t->pc == 0x2661) ++level_frames;
            if (!raised && t->pc == at) {
                for (gb_context* ctx : {t.get(), i.get()}) {
                    ctx->ime = 1;
                    ctx->io[0x0F] |= 0x01;
                }
                raised = true;
            }
            const bool pending = kit::ram(t.get(), guest::sound_call_address_high, 0) != 0;
            step(t.get());
            step(i.get());
            const std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << n << ": " << d;
            const bool now = kit::ram(t.get(), guest::sound_call_address_high, 0) != 0;
            if (!pending && now) {
                ++music_requests;
                saw_music |= (kit::ram(t.get(), guest::sound_call_address, 0) | (kit::ram(t.get(), guest::sound_call_address_high, 0) << 8)) == kMusic;
            }
        }
        ASSERT_EQ(t->pc, kDriverStop) << "after " << n << " steps";
        ASSERT_TRUE(raised);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_GT(counted.native_in("scene_setup"), 300u);
        EXPECT_GT(counted.native_in("level_start_up_frames"), 16u * 11u);
        EXPECT_EQ(counted.native_in("start_up_routine_call"), 8u * 5u);
        EXPECT_GT(counted.native_in("level_frame"), 0u);
        EXPECT_GT(counted.native_in("fade_in_steps"), 0u);
        EXPECT_GT(counted.native_in("background_palette_load"), 0u);
        EXPECT_GT(counted.native_in("object_palette_load"), 0u);
        EXPECT_GT(counted.native_in("vblank_handler"), 0u);
        EXPECT_TRUE(saw_music);
        EXPECT_EQ(music_requests, 1);
        EXPECT_EQ(t->bc, kInitRoutine);
        EXPECT_EQ(t->io[0x40] & 0x80, 0x80);
        EXPECT_EQ(kit::ram(t.get(), guest::lcd_enabled_flag), 1);
        EXPECT_EQ(kit::ram(t.get(), kFrameCalls, 0), 8) << "the start-up frames";
        EXPECT_EQ(fade_steps, 32);
        EXPECT_EQ(level_frames, 32) << "one level frame per fade step";
        EXPECT_EQ(static_cast<u8>(kit::ram(t.get(), guest::frame_counter) - frames_before), 32) << "frame_counter";
        // The last step (offset 0) shows the targets word for word: the fade
        // step copies at offset 0, bit 15 included.
        for (u16 k = 0; k < 0xC0; k += 2) {
            const u16 target = static_cast<u16>(kit::ram(t.get(), static_cast<u16>(0xD020 + k), 2) |
                                                kit::ram(t.get(), static_cast<u16>(0xD021 + k), 2) << 8);
            const u16 shown = static_cast<u16>(kit::ram(t.get(), static_cast<u16>(0xD0E0 + k), 2) |
                                               kit::ram(t.get(), static_cast<u16>(0xD0E1 + k), 2) << 8);
            ASSERT_EQ(shown, target) << "colour " << k / 2;
        }
        EXPECT_EQ(kit::ram(t.get(), kPaletteBuffers, 2), palette_byte(0));
        EXPECT_EQ(kit::ram(t.get(), kObjectPaletteBuffer, 2), common_palette_byte(0));
        EXPECT_EQ(kit::ram(t.get(), kBgTileCount, 1), 0x20);
    }
}

}  // namespace
