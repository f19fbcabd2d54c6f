// Bank 4's patrol trail (04:58D0: object_y, object_x into the entry of
// patrol_trail_index, four bytes an entry from 0xD5FD, the index one on
// and wrapped at 0x20) and placement (04:58F7: object_x = patrol_x,
// object_y = patrol_y + the signed y offset of the wobble pair, the x
// offset read and dropped). Each case is one call, run translated and
// interpreted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kTrail = 0x58D0, kPlace = 0x58F7;
constexpr u16 kWobble = 0x57A7;  // 64 pairs of signed x, y offsets, the cartridge's: stand-ins here

// Pair i: x offset 0x55 (never used), y offset wobble_y(i).
u8 wobble_y(int i) {
    switch (i) {
    case 0: return 0x80;
    case 1: return 0x7F;
    case 2: return 0x00;
    case 0x3F: return 0xFF;
    default: return static_cast<u8>(i);
    }
}

kit::BuiltImage build() {
    std::vector<u8> table;
    for (int i = 0; i < 0x40; ++i) {
        table.push_back(0x55);
        table.push_back(wobble_y(i));
    }
    return home_bank::builder().patch_at(4, kWobble, table, "the patrol's wobble table").build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build();
    return img;
}

const u16 kIndex = kit::guest_addr("patrol_trail_index");
const u16 kStep = kit::guest_addr("patrol_wobble_step");
const u16 kPatrolX = kit::guest_addr("patrol_x");
const u16 kPatrolY = kit::guest_addr("patrol_y");
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
constexpr u16 kRing = 0xD5FD;

class Bank04PatrolTrailPlacement : public kit::TranslatedTest {
protected:
    Bank04PatrolTrailPlacement() : TranslatedTest(image(), {"record_patrol_trail", "set_patrol_position"}) {}
};

// The entry written and the index after; the bytes around it untouched.
TEST_F(Bank04PatrolTrailPlacement, TrailEntryAndIndex) {
    struct T {
        u8 index;
        u16 at;
        u8 after;
    };
    const std::vector<T> rows = {
        {0x00, 0xD5FD, 0x01}, {0x01, 0xD601, 0x02}, {0x1F, 0xD679, 0x00},
        {0x20, 0xD67D, 0x01},  // past the ring
        {0x3F, 0xD6F9, 0x00}, {0x40, 0xD5FD, 0x01}, {0xC1, 0xD601, 0x02},
    };
    std::vector<kit::Case> cases;
    for (const T& r : rows) {
        kit::Case k;
        k.name = "index " + std::to_string(r.index);
        k.entry = kTrail;
        k.spans = {"record_patrol_trail"};
        k.setup = [r](gb_context* c) {
            kit::map_wram_bank(c, 1);
            for (u16 a = kRing - 4; a < 0xD700; ++a) kit::set_ram(c, a, 0xEE);
            kit::set_ram(c, kIndex, r.index);
            kit::set_ram16(c, kObjectY, 0x1234);
            kit::set_ram16(c, kObjectX, 0x5678);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kIndex), r.after);
            const u8 want[4] = {0x34, 0x12, 0x78, 0x56};
            for (u16 a = kRing - 4; a < 0xD700; ++a) {
                const bool in = a >= r.at && a < r.at + 4;
                ASSERT_EQ(kit::ram(t, a), in ? want[a - r.at] : 0xEE) << std::hex << a;
            }
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The anchor plus the y offset, sign-extended, the x offset dropped.
TEST_F(Bank04PatrolTrailPlacement, PlacementAtTheAnchorWithTheWobble) {
    struct P {
        const char* name;
        u8 step;
        u16 patrol_y;
        u16 want_y;
    };
    const std::vector<P> rows = {
        {"offset 0x80 on 0x0010", 0x00, 0x0010, 0xFF90},
        {"offset 0x7F on 0x00F0", 0x01, 0x00F0, 0x016F},
        {"offset 0", 0x02, 0x8000, 0x8000},
        {"offset 0x10 on 0xFFF8: the carry out dropped", 0x10, 0xFFF8, 0x0008},
        {"last pair, -1", 0x3F, 0x0100, 0x00FF},
    };
    std::vector<kit::Case> cases;
    for (const P& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kPlace;
        k.spans = {"set_patrol_position"};
        k.setup = [r](gb_context* c) {
            kit::map_wram_bank(c, 1);
            kit::set_ram(c, kStep, r.step);
            kit::set_ram16(c, kPatrolX, 0x12F0);
            kit::set_ram16(c, kPatrolY, r.patrol_y);
            kit::set_ram16(c, kObjectX, 0xAAAA);
            kit::set_ram16(c, kObjectY, 0xBBBB);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kObjectX), 0x12F0);
            EXPECT_EQ(kit::ram16(t, kObjectY), r.want_y);
            EXPECT_EQ(kit::ram(t, kStep), r.step);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

}  // namespace
