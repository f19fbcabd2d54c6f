// The synthetic cartridge of the bank-4 object tests: the home-bank image
// (every landed bank's listings, bank 4's among them) with
// fixtures/object_behaviour_stand_ins.sm83 (counting bank-3 hit and type
// handlers, the object scan driver in bank 0x3F), behaviour rows naming the bank-4 behaviours
// (16-byte rows at 03:5067: behaviour, then hit handler), one object type
// whose record names the counting type handler, and popup_frame_table.
#pragma once

#include <cstdint>
#include <vector>

#include "gb.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_builder.h"

namespace objects {

// Behaviour classes (record byte +8) of the test rows.
enum Class : uint8_t {
    kPatrol = 0,
    kMoveLeft = 1,
    kPopup = 2,
    kPhase0 = 3,
    kPhase18 = 4,
    kScreenEdge = 5,
    kOnceScene = 6,
    kOnceThree = 7,
    kClasses = 8,
};
constexpr uint16_t kBehaviours[kClasses] = {0x4849, 0x488E, 0x48BF, 0x46A2, 0x46AC, 0x466D, 0x617B, 0x6163};

// The stand-ins' counters and entries.
constexpr uint16_t kPassesLeft = 0xC880;
constexpr uint16_t kHitCalls = 0xC881;   // + record number
constexpr uint16_t kTypeCalls = 0xC889;  // + record number
constexpr uint16_t kHitBank = 0xC891;
constexpr uint16_t kHitHandler = 0x4F00;   // bank 3
constexpr uint16_t kTypeHandler = 0x4F10;  // bank 3
constexpr uint8_t kDriverBank = 0x3F;
constexpr uint16_t kDriver = 0x4000;
constexpr uint16_t kDriverStop = 0x7F00;
constexpr uint16_t kTypeRecord = 0x5400;  // bank 1

// popup_frame_table: entry i is 0x60 + i.
inline uint8_t popup_frame(int i) { return static_cast<uint8_t>(0x60 + i); }

inline std::vector<uint8_t> behaviour_rows() {
    std::vector<uint8_t> t(16 * kClasses, 0);
    for (int c = 0; c < kClasses; ++c) {
        t[16 * c] = kBehaviours[c] & 0xFF;
        t[16 * c + 1] = kBehaviours[c] >> 8;
        t[16 * c + 2] = kHitHandler & 0xFF;
        t[16 * c + 3] = kHitHandler >> 8;
    }
    return t;
}

inline kit::BuiltImage build() {
    std::vector<uint8_t> type_record(0x10, 0);
    type_record[0x0C] = kTypeHandler & 0xFF;
    type_record[0x0D] = kTypeHandler >> 8;
    std::vector<uint8_t> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(popup_frame(i));
    return home_bank::builder()
        .with_listing(home_bank::kCellProbes)
        .without_stand_in(home_bank::kCellLookup)
        .stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), behaviour_rows(), "behaviour rows 0-7")
        .patch("object_type_table", {kTypeRecord & 0xFF, kTypeRecord >> 8})
        .patch_at(1, kTypeRecord, type_record, "the object type record")
        .patch("popup_frame_table", frames)
        .build();
}

inline const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

// A RET in bank 3 among the stand-in handlers: the set-up routine of the
// plain rows below.
constexpr uint16_t kSetUpRet = 0x4F2B;

// An image for running one behaviour at a time: the behaviour rows of every
// kind up to `last_kind` name `behaviour` (a RET, so the kinds an object
// makes do nothing on their own) and the set-up RET, and every object type
// uses the counting type handler.
inline kit::ImageBuilder plain_rows_builder(uint8_t last_kind, uint16_t behaviour) {
    std::vector<uint8_t> rows(16 * (last_kind + 1), 0);
    for (int k = 0; k <= last_kind; ++k) {
        rows[16 * k] = behaviour & 0xFF;
        rows[16 * k + 1] = behaviour >> 8;
        rows[16 * k + 2] = kHitHandler & 0xFF;
        rows[16 * k + 3] = kHitHandler >> 8;
        rows[16 * k + 4] = kSetUpRet & 0xFF;
        rows[16 * k + 5] = kSetUpRet >> 8;
    }
    std::vector<uint8_t> type_record(0x10, 0);
    type_record[0x0C] = kTypeHandler & 0xFF;
    type_record[0x0D] = kTypeHandler >> 8;
    std::vector<uint8_t> types;
    for (int k = 0; k < 0x40; ++k) {
        types.push_back(kTypeRecord & 0xFF);
        types.push_back(kTypeRecord >> 8);
    }
    kit::ImageBuilder b = home_bank::builder();
    b.stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")})
        .patch_at(3, kit::guest_addr("behaviour_class_table"), rows, "behaviour rows")
        .patch("object_type_table", types)
        .patch_at(1, kTypeRecord, type_record, "the object type record");
    return b;
}

// Record n of object_records.
inline uint16_t record(int n) { return static_cast<uint16_t>(guest::object_records + 16 * n); }

// The spawn slot of the record under test: 0x40 or above, so the despawn
// check frees the record (status 0) once it is outside the window.
constexpr uint8_t kSlot = 0x45;

// Record n holds `bytes` (its slot byte +4 live), every other record is
// free, work_pointer addresses it; the despawn window is x in (0, 0x0FFF],
// y in (0, 0x1000] (biased by 0xC8); the player's box touches nothing; the
// counters of the stand-in handlers are 0.
inline void live_record(gb_context* c, int n, const uint8_t (&bytes)[16]) {
    for (uint16_t a = guest::object_records; a < guest::object_records + 128; ++a) kit::bus_write(c, a, 0xFD);
    for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<uint16_t>(record(n) + k), bytes[k]);
    kit::bus_write(c, static_cast<uint16_t>(guest::object_spawn_slots + bytes[4]), 0xFF);
    kit::bus_write16(c, kit::guest_addr("work_pointer"), record(n));
    const uint16_t bounds[4] = {0x0000, 0x0FFF, 0x0000, 0x1000};
    const uint16_t window = kit::guest_addr("despawn_bounds");
    for (int k = 0; k < 4; ++k) kit::bus_write16(c, static_cast<uint16_t>(window + 2 * k), bounds[k]);
    const uint16_t box = kit::guest_addr("player_box");
    for (int k = 0; k < 4; ++k) kit::bus_write(c, static_cast<uint16_t>(box + k), 0x00);
    const uint16_t hit_flags = kit::guest_addr("object_hit_flags");
    for (int k = 0; k < 8; ++k) {
        kit::bus_write(c, static_cast<uint16_t>(hit_flags + k), 0);
        kit::bus_write(c, static_cast<uint16_t>(kHitCalls + k), 0);
        kit::bus_write(c, static_cast<uint16_t>(kTypeCalls + k), 0);
    }
}

// A small map: 0x20 cells per column, column n's cells from
// tile_map_buffer + 0x20 * n, every cell `fill`.
constexpr uint16_t kColumnCells = 0x20;
inline uint16_t cell(int column, int row) {
    return static_cast<uint16_t>(guest::tile_map_buffer + kColumnCells * column + row);
}
inline void small_map(gb_context* c, uint8_t fill) {
    const uint16_t columns = kit::guest_addr("map_column_offsets");
    for (int n = 0; n < 0x20; ++n)
        kit::bus_write16(c, static_cast<uint16_t>(columns + 2 * n), static_cast<uint16_t>(kColumnCells * n));
    kit::bus_write16(c, kit::guest_addr("scene_map_number"), kColumnCells);
    for (uint16_t a = guest::tile_map_buffer; a < cell(0x20, 0); ++a) kit::bus_write(c, a, fill);
}

}  // namespace objects
