// Bank 1's status-bar split (01:454B), the scene set-up tails that arm it
// (01:455B and the entries 01:485E, 01:4868) and the bank-1 tile pair upload
// (01:4A59), translated and compared with the interpreter through the
// routine harness with bank 1 mapped, as the scene set-ups call them.
//
// The image is the home-bank one with the real STAT installer 0x0B1F and
// the real tile loader 0x2C8D; the tile pair is test data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"
#include "support/unpacker_stream.h"

using namespace home_bank;

namespace {

const u16 kTriggerState = kit::guest_addr("trigger_state");
const u16 kCheckState = kit::guest_addr("position_check_state");
const u16 kSplitHandler = kit::guest_addr("status_split_handler");
constexpr u16 kSplit = 0x454B, kTail = 0x455B, kTilesThenTail = 0x485E, kTriggerThenTail = 0x4868, kTileUpload = 0x4A59;
constexpr u16 kLyc = 0xFF45, kStat = 0xFF41, kIe = 0xFFFF, kLcdc = 0xFF40;
constexpr u16 kTileDest = 0x9490;

// 32 bytes no VRAM byte of the image starts with.
std::vector<u8> tile_pair() {
    std::vector<u8> t;
    for (int i = 0; i < 32; ++i) t.push_back(static_cast<u8>(0xA5 ^ (i * 11 + 3)));
    return t;
}

// The scene patterns at 04:645E that the home loader 0x2C8D unpacks into
// VRAM bank 1 from 0x9140, packed: 0x30 bytes.
const unpacker_stream::Stream& scene_patterns() {
    static const unpacker_stream::Stream s = [] {
        unpacker_stream::Stream p(unpacker_stream::Signature::Rnx);
        for (u8 b : {0x81, 0x42, 0x24, 0x18}) p.literal(b);
        p.match(0x2C, 4);
        p.end(false);
        return p;
    }();
    return s;
}
constexpr u16 kScenePatterns = 0x9140;

const kit::BuiltImage& with_tile_pair() {
    static const kit::BuiltImage image = builder()
                                             .patch("vram1_tile_pair", tile_pair())
                                             .patch_at(4, 0x645E, scene_patterns().bytes, "scene patterns")
                                             .build();
    return image;
}

bool scene_patterns_loaded(const gb_context* t) {
    const std::vector<u8>& want = scene_patterns().out;
    for (size_t k = 0; k < want.size(); ++k)
        if (kit::vram(t, 1, static_cast<u16>(kScenePatterns + k)) != want[k]) return false;
    return true;
}

class Bank01StatusSplit : public kit::TranslatedTest {
protected:
    Bank01StatusSplit()
        : TranslatedTest(with_tile_pair(),
                         {"status_split_setup", "scene_setup_tail", "scene_tail_entries", "copy_tiles_to_vram1"}) {}
};

// A machine before a scene's set-up: the LCD off, no interrupt enabled
// (0x0B1F leaves IME on), another split, the STAT vector a RETI, the fall
// test on and both trigger states at 2. STAT and LCDC noted at 0xC0F0/F1.
void before_setup(gb_context* c) {
    kit::bus_write(c, kLcdc, 0x00);
    kit::bus_write(c, kIe, 0x00);
    kit::set_ram(c, 0xC0F0, kit::io_register(c, kStat));
    kit::set_ram(c, 0xC0F1, kit::io_register(c, kLcdc));
    kit::bus_write(c, kLyc, 0x10);
    kit::bus_write(c, guest::stat_jump_vector, 0xD9);
    kit::bus_write16(c, guest::stat_jump_vector + 1, 0x0000);
    kit::bus_write(c, guest::fall_test_guard, 0);
    kit::bus_write(c, kTriggerState, 2);
    kit::bus_write(c, kCheckState, 2);
}

void expect_split_armed(gb_context* t) {
    EXPECT_EQ(kit::io_register(t, kLyc), 0x7F);
    EXPECT_EQ(kit::ram(t, guest::stat_jump_vector), 0xC3) << "JP";
    EXPECT_EQ(kit::ram16(t, guest::stat_jump_vector + 1), kSplitHandler);
}

// Each entry against what it must leave: the split armed by all, the fall
// test switched off by the tails, and one trigger state cleared by each of
// the two entries; STAT, IE and LCDC are left as they were.
TEST_F(Bank01StatusSplit, EntriesArmTheSplitAndResetTheirState) {
    struct Row {
        const char* name;
        u16 entry;
        u8 guard, trigger, check;
        std::vector<std::string> spans;
        bool tiles;
    };
    const Row rows[] = {
        {"the split alone", kSplit, 0, 2, 2, {"status_split_setup"}, false},
        {"the tail", kTail, 1, 2, 2, {"scene_setup_tail", "status_split_setup"}, false},
        {"tiles, the check's state, the tail", kTilesThenTail, 1, 2, 0,
         {"scene_tail_entries", "scene_setup_tail", "status_split_setup"}, true},
        {"the trigger's state, the tail", kTriggerThenTail, 1, 0, 2,
         {"scene_tail_entries", "scene_setup_tail", "status_split_setup"}, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = r.spans;
        k.setup = before_setup;
        k.check = [r](gb_context* t) {
            expect_split_armed(t);
            EXPECT_EQ(kit::ram(t, guest::fall_test_guard), r.guard);
            EXPECT_EQ(kit::ram(t, kTriggerState), r.trigger);
            EXPECT_EQ(kit::ram(t, kCheckState), r.check);
            EXPECT_EQ(kit::bus_read(t, kIe), 0x00) << "IE is the vertical blank's to set";
            EXPECT_EQ(scene_patterns_loaded(t), r.tiles) << "0x2C8D's patterns in VRAM bank 1";
            EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, 0) << "VRAM bank restored";
        };
        cases.push_back(k);
    }
    kit::Shared shared = kit::from_rom_bank(1);
    shared.check = [](gb_context* t) {
        EXPECT_EQ(kit::io_register(t, kStat) & 0x78, kit::ram(t, 0xC0F0) & 0x78) << "STAT's sources untouched";
        EXPECT_EQ(kit::io_register(t, kLcdc), kit::ram(t, 0xC0F1)) << "LCDC untouched";
    };
    kit::run_cases(with_tile_pair(), cases, shared);
}

// The two entries in lockstep with the interpreter, through the home tile
// loader and the STAT installer.
TEST_F(Bank01StatusSplit, EntriesInLockstep) {
    for (const u16 entry : {kTilesThenTail, kTriggerThenTail}) {
        SCOPED_TRACE(entry);
        kit::RoutineCall call;
        call.entry = entry;
        call.spans = {"scene_tail_entries", "scene_setup_tail", "status_split_setup"};
        call.setup = [](gb_context* c) {
            kit::map_rom_bank(c, 1);
            before_setup(c);
        };
        kit::run_routine_lockstep(with_tile_pair(), call, [entry](gb_context* t) {
            expect_split_armed(t);
            EXPECT_EQ(scene_patterns_loaded(t), entry == kTilesThenTail);
        });
    }
}

// The tile pair into VRAM bank 1 at 0x9490, whatever the bank VBK held,
// and the game's bank selected again from its shadow; bank 0 untouched.
TEST_F(Bank01StatusSplit, TilePairReachesVramBankOne) {
    struct Row {
        const char* name;
        u8 shadow, vbk;
    };
    std::vector<kit::Case> cases;
    for (const Row r : {Row{"shadow 0, VBK 0", 0, 0}, Row{"shadow 1, VBK 1", 1, 1},
                        Row{"shadow 0, VBK 1: VBK back to 0", 0, 1}}) {
        kit::Case k;
        k.name = r.name;
        k.entry = kTileUpload;
        k.spans = {"copy_tiles_to_vram1"};
        k.setup = [r](gb_context* c) {
            kit::bus_write(c, kLcdc, 0x00);  // the set-up runs with VRAM open
            for (int bank = 0; bank < 2; ++bank) {
                kit::bus_write(c, 0xFF4F, static_cast<u8>(bank));
                for (u16 a = kTileDest - 0x10; a < kTileDest + 0x30; ++a) kit::bus_write(c, a, 0x3C);
            }
            kit::bus_write(c, guest::vram_bank_shadow, r.shadow);
            kit::bus_write(c, 0xFF4F, r.vbk);
        };
        k.check = [r](gb_context* t) {
            const std::vector<u8> pair = tile_pair();
            for (u16 i = 0; i < 32; ++i) {
                EXPECT_EQ(kit::vram(t, 1, kTileDest + i), pair[i]) << "byte " << i;
                EXPECT_EQ(kit::vram(t, 0, kTileDest + i), 0x3C) << "bank 0, byte " << i;
            }
            EXPECT_EQ(kit::vram(t, 1, kTileDest - 1), 0x3C);
            EXPECT_EQ(kit::vram(t, 1, kTileDest + 32), 0x3C);
            EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), r.shadow);
            EXPECT_EQ(kit::io_register(t, 0xFF4F) & 1, r.shadow) << "VBK from the shadow";
            EXPECT_EQ(t->bc, 0x0000);
            EXPECT_EQ(t->de, kTileDest + 32);
            EXPECT_EQ(t->hl, kTileUpload);
            EXPECT_EQ(t->a, r.shadow);
        };
        cases.push_back(k);
    }
    kit::run_cases(with_tile_pair(), cases, kit::from_rom_bank(1));
}

}  // namespace
