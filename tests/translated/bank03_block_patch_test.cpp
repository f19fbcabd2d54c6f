// Bank 3's block patch of scene 0x0E (03:5650, through the fixed far call
// 0x1AC6 in the game), on the home-bank image with eight patch bytes of its
// own at 03:5648: only BC = 0xC838 writes them, as two runs of four around
// four bytes it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kPatch = 0x5650, kStub = 0x1AC6;
const u16 kPatchBytes = kit::guest_addr("c838_patch_bytes");
constexpr u16 kBlock = 0xC830;  // 0xC830-0xC84F watched
const std::vector<u8> kBytes = {0x91, 0x92, 0x93, 0x94, 0xA5, 0xA6, 0xA7, 0xA8};

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = builder().patch_at(3, kPatchBytes, kBytes, "the block's patch bytes").build();
    return img;
}

u8 old_byte(u16 a) { return static_cast<u8>(a - kBlock + 0x10); }

void put(gb_context* c, u16 bc) {
    for (u16 a = kBlock; a < kBlock + 0x20; ++a) kit::bus_write(c, a, old_byte(a));
    c->bc = bc;
    c->de = 0x4D5E;
}

// The block after a call with `bc`: patched at 0xC838-0xC83B and
// 0xC840-0xC843 for 0xC838 only.
void expect_block(const gb_context* t, u16 bc) {
    for (u16 a = kBlock; a < kBlock + 0x20; ++a) {
        u8 want = old_byte(a);
        if (bc == 0xC838 && a >= 0xC838 && a < 0xC83C) want = kBytes[a - 0xC838];
        if (bc == 0xC838 && a >= 0xC840 && a < 0xC844) want = kBytes[4 + a - 0xC840];
        EXPECT_EQ(kit::ram(t, a), want) << "byte " << a;
    }
    EXPECT_EQ(t->de, 0x4D5E) << "DE kept";
}

class Bank03BlockPatch : public kit::TranslatedTest {
protected:
    Bank03BlockPatch() : TranslatedTest(image(), {"patch_c838_block"}) {}
};

TEST_F(Bank03BlockPatch, OnlyTheAddress0xC838IsPatched) {
    std::vector<kit::Case> cases;
    for (u16 bc : {u16{0xC838}, u16{0xC839}, u16{0xC938}, u16{0x3838}}) {
        kit::Case c;
        c.name = "BC " + std::to_string(bc);
        c.entry = kPatch;
        c.spans = {"patch_c838_block"};
        c.setup = [bc](gb_context* m) { put(m, bc); };
        c.check = [bc](gb_context* t) {
            expect_block(t, bc);
            if (bc == 0xC838) {
                EXPECT_EQ(t->bc, 0xC848);
                EXPECT_EQ(t->hl, kPatchBytes + 8);
            } else {
                EXPECT_EQ(t->bc, bc) << "nothing else done";
                EXPECT_EQ(t->flag_z, 0);
            }
        };
        cases.push_back(c);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

// Through 0x1AC6 from bank 1 (the scene's place patch loop), and in
// lockstep.
TEST_F(Bank03BlockPatch, FarCallAndLockstepPatchTheBlock) {
    kit::RoutineCall call;
    call.entry = kStub;
    call.spans = {"patch_c838_block"};
    call.max_interpreted_share = 0.0;
    call.setup = [](gb_context* m) {
        kit::map_rom_bank(m, 1);
        put(m, 0xC838);
    };
    kit::run_checked(image(), call, [](gb_context* t) {
        expect_block(t, 0xC838);
        EXPECT_EQ(t->rom_bank, 1);
        kit::expect_mapped_bank_is_current(t);
    });
    call.entry = kPatch;
    call.setup = [](gb_context* m) {
        kit::map_rom_bank(m, 3);
        put(m, 0xC838);
    };
    kit::run_routine_lockstep(image(), call, [](gb_context* t) { expect_block(t, 0xC838); });
}

}  // namespace
