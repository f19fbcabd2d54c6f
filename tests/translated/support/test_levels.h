// The test levels of the home-bank images: a scene table and one level
// header for the scene loop's stand-in scene set-up, in the form the scene
// set-up reads, shared by the tests and the benchmark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "image_builder.h"
#include "unpacker_stream.h"

namespace test_levels {

// The test levels: scene_table at 06:471C, one 10-byte record per scene
// 0x00-0x1F, each naming the one 65-byte level header at 06:7000 and with
// intro byte 0xFF (no start work; tests change it in the image); the header
// names plain tiles, palettes, an empty object type list, a spawn table of
// one end entry, the init routine 01:7F00 (a stand-in that notes what it
// sees, then returns), the frame handler 0x065F, the vertical-blank routine
// 02:78A0 (a stand-in that counts its calls; both stand-ins are in
// fixtures/home_bank_scene_stand_ins.sm83) and music 0x406B, all data in
// bank 1, and the map with its metatile records (bank 0x38) and the camera's
// bounds, which the scroll engine of every level frame reads. Every entry of cut_scene_table names
// one end record in bank 6, so every cut-scene returns at once; the message
// and game-over screens' text tables name one short text in bank 5 ("OK")
// for every language.
constexpr int kScenes = 0x20;
constexpr int kCutScenes = 17;
constexpr uint16_t kCutSceneEnd = 0x7FF0;
constexpr uint16_t kScreenText = 0x7E00;
constexpr uint16_t kLevelHeader = 0x7000;
constexpr uint16_t kSceneInit = 0x7F00;
constexpr uint16_t kLevelVblankRoutine = 0x78A0;  // bank 2
constexpr uint16_t kLevelVblankCalls = 0xDAE6;    // WRAM bank 1: its count
constexpr uint16_t kLevelMusic = 0x406B;
// The level's map and metatile records, in bank 0x38: the map, 32 columns
// of 0x20 metatiles (map_column_height, the header's byte 0), each byte
// naming one of the metatiles 0x00-0x3F by its column and row (distinct
// along any strip of 12); the second map block, the tile records
// (metatile_tile_table, 0xD7FD), packed: 0x100 bytes, the records of those
// 64 metatiles, so that it ends at 0xD8FC, short of the record block the
// stand-ins mark from 0xDAE0 and the sound data's marks from 0xDAFF (a plain 0x400
// bytes would run over them); the third block, the attribute records of
// WRAM bank 2 (metatile_attribute_table, 0xDA30), 0x400 plain bytes. Every
// record byte differs from the others of its table.
constexpr uint8_t kLevelDataBank = 0x38;
constexpr uint16_t kLevelMap = 0x4000, kPackedBlock2 = 0x4400, kAttributeRecords = 0x4800;
constexpr int kMapColumns = 32, kMapHeight = 0x20;
inline uint8_t map_value(int column, int row) { return static_cast<uint8_t>((5 * column + row) & 0x3F); }
inline uint8_t tile_record_byte(int index, int k) { return static_cast<uint8_t>(4 * index + k); }
inline uint8_t attribute_record_byte(int index, int k) { return static_cast<uint8_t>((4 * index + k) ^ 0xA5); }
inline std::vector<uint8_t> level_map() {
    std::vector<uint8_t> m;
    for (int c = 0; c < kMapColumns; c++)
        for (int r = 0; r < kMapHeight; r++) m.push_back(map_value(c, r));
    return m;
}
inline std::vector<uint8_t> packed_block_2() {
    unpacker_stream::Stream s(unpacker_stream::Signature::Rnx);
    for (int n = 0; n < 0x40; n++)
        for (int k = 0; k < 4; k++) s.literal(tile_record_byte(n, k));
    s.end(false);
    return s.bytes;
}
inline std::vector<uint8_t> attribute_records() {
    std::vector<uint8_t> a;
    for (int n = 0; n < 0x100; n++)
        for (int k = 0; k < 4; k++) a.push_back(attribute_record_byte(n, k));
    return a;
}
// The camera's bounds: the map is 0x200 pixels wide and high, the screen
// 160 x 144, so camera_x stops at 0x0160 and camera_y at 0x0178 - 8.
constexpr uint16_t kCameraXMax = 0x0160, kCameraYBound = 0x0178;
// The screen shake's offsets of camera_y, rows 0-7 (screen_shake_table).
constexpr int16_t kShakeRows[8] = {3, -2, 5, -7, 1, -1, 4, -4};
inline std::vector<uint8_t> scene_table_records() {
    std::vector<uint8_t> t(kScenes * 10, 0);
    for (int s = 0; s < kScenes; s++) {
        t[static_cast<size_t>(s * 10)] = static_cast<uint8_t>(kLevelHeader & 0xFF);
        t[static_cast<size_t>(s * 10 + 1)] = static_cast<uint8_t>(kLevelHeader >> 8);
        t[static_cast<size_t>(s * 10 + 6)] = 0xFF;
    }
    return t;
}
// Image offset of scene s's intro byte (record byte 6, bank 6).
inline size_t intro_byte_offset(int scene) { return 6u * 0x4000u + (0x4722u - 0x4000u) + 10u * static_cast<unsigned>(scene); }
inline std::vector<uint8_t> level_header() {
    std::vector<uint8_t> h(65, 0);
    auto word = [&h](size_t at, uint16_t v) {
        h[at] = static_cast<uint8_t>(v & 0xFF);
        h[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    h[0] = 0x20;                    // map width
    word(1, 0x0050);                // start x
    word(3, 0x0060);                // start y
    word(18, 0x7E00);               // object type list (bank 1): empty
    word(20, 0x7E10);               // spawn table (bank 1): one end entry
    h[22] = 1;
    h[23] = 1;
    word(24, 0x7C00);               // tiles: plain bytes in bank 1
    h[26] = 1;
    word(27, kLevelMap);            // map, second block (packed) and third block
    h[29] = kLevelDataBank;
    word(30, kPackedBlock2);
    h[32] = kLevelDataBank;
    word(33, kAttributeRecords);
    h[35] = kLevelDataBank;
    word(36, kCameraXMax);          // camera_x_max
    word(38, kCameraYBound);        // camera_y_bound
    word(50, 0x065F);               // frame handler
    word(52, kLevelVblankRoutine);  // vertical-blank routine (vblank_scene_routine)
    word(54, kSceneInit);           // init routine
    h[57] = 1;                      // palettes (bank 1), short of the plain map bytes from 0x7C00
    word(58, 0x7A00);
    h[60] = 1;
    word(61, 0x7A40);
    word(63, kLevelMusic);          // music
    return h;
}

// The level's colours: the background set at 01:7A00 and the object set at
// 01:7A40 (64 bytes each, colour k = 0x0421 x k + 0x0842 with bit 15
// clear), and the common object palettes of bank 0x13 (0x20 bytes) that the
// set-up lays over the start of the object set.
constexpr uint16_t kLevelPalettes = 0x7A00;
inline uint16_t level_colour(int k) { return static_cast<uint16_t>((0x0421 * k + 0x0842) & 0x7FFF); }
inline uint16_t common_object_colour(int k) { return static_cast<uint16_t>((0x1CE7 + 0x0C63 * k) & 0x7FFF); }
inline std::vector<uint8_t> colour_bytes(uint16_t (*colour)(int), int count) {
    std::vector<uint8_t> v;
    for (int k = 0; k < count; k++) {
        v.push_back(static_cast<uint8_t>(colour(k) & 0xFF));
        v.push_back(static_cast<uint8_t>(colour(k) >> 8));
    }
    return v;
}

// Adds the scene table, the header and the bank-1 data it names.
inline void add_to(kit::ImageBuilder& b) {
    std::vector<uint8_t> spawn_end(8, 0);
    spawn_end[4] = 0xFF;
    b.patch("scene_table", scene_table_records())
        .patch("common_object_palettes", colour_bytes(common_object_colour, 16))
        .patch_at(1, kLevelPalettes, colour_bytes(level_colour, 64), "the level's palettes")
        .patch_at(6, kLevelHeader, level_header(), "the test levels' header")
        .patch_at(kLevelDataBank, kLevelMap, level_map(), "the level's map")
        .patch_at(kLevelDataBank, kPackedBlock2, packed_block_2(), "the packed second map block")
        .patch_at(kLevelDataBank, kAttributeRecords, attribute_records(), "the level's attribute records")
        .patch_at(1, 0x7E00, {0xFF}, "the empty object type list")
        .patch_at(1, 0x7E10, spawn_end, "the spawn table's end entry");
    std::vector<uint8_t> cut_scenes;
    for (int k = 0; k < kCutScenes; k++) {
        cut_scenes.push_back(static_cast<uint8_t>(kCutSceneEnd & 0xFF));
        cut_scenes.push_back(static_cast<uint8_t>(kCutSceneEnd >> 8));
    }
    std::vector<uint8_t> shake;
    for (int16_t v : kShakeRows) {
        shake.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
        shake.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    b.patch("screen_shake_table", shake);
    b.patch("cut_scene_table", cut_scenes).patch_at(6, kCutSceneEnd, {0xFF, 0xFF}, "the end record of every cut-scene");
    const std::vector<uint8_t> texts = {kScreenText & 0xFF, kScreenText >> 8, kScreenText & 0xFF,
                                        kScreenText >> 8,   kScreenText & 0xFF, kScreenText >> 8};
    b.patch("message_screen_texts", texts)
        .patch("game_over_texts", texts)
        .patch_at(5, kScreenText, {'O' - 0x1F, 'K' - 0x1F, 0xFF}, "the screens' text");
}

}  // namespace test_levels
