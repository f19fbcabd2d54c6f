// Bank 6's two player routines (guest/bank06/player_damage.sm83 and
// player_position.sm83), run translated and compared with the interpreter:
// a hit on the player (the immunity and cool-down tests, health down by C
// and held at 0xFF once used up, the sound effect through the home bank's
// queue, the protection period), and the player placed at a position with
// the camera focus following.
//
// The image is the home-bank one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

using kit::flags_of;

constexpr u16 kDamage = 0x4A40, kPlace = 0x68A3;
const u16 kImmunity = kit::guest_addr("damage_immunity_count");
const u16 kSavedX = kit::guest_addr("player_saved_x");
const u16 kSavedY = kit::guest_addr("player_saved_y");
const u16 kFocusX = kit::guest_addr("camera_focus_x");
const u16 kFocusXPrevious = kit::guest_addr("camera_focus_x_previous");
const u16 kFocusY = kit::guest_addr("camera_focus_y");
const u16 kFocusYPrevious = kit::guest_addr("camera_focus_y_previous");
const u16 kFocusYTarget = kit::guest_addr("camera_focus_y_target");
const u16 kAnchorX = kit::guest_addr("camera_anchor_x");
constexpr u8 kHitSound = 0x0F;

class Bank06Player : public kit::TranslatedTest {
protected:
    Bank06Player() : TranslatedTest(built(), {"damage_player_06", "init_player_position"}) {}
};

// ------------------------------------------------------------------ damage

struct DamageRow {
    const char* name;
    u8 immunity, cooldown, health, c;
    u8 queued;  // effects already in the queue
    // Outcome.
    u8 health_after, cooldown_after;
    bool sound;  // effect 0x0F queued
};
const DamageRow kDamageRows[] = {
    {"immunity count 2: nothing", 2, 0, 3, 1, 0, 3, 0, false},
    {"cool-down 1: nothing", 0, 1, 3, 1, 0, 3, 1, false},
    {"immunity count 1 still hurts", 1, 0, 3, 1, 0, 2, 0x78, true},
    {"health 3, C 1", 0, 0, 3, 1, 0, 2, 0x78, true},
    {"health 1, C 1: 0 is not used up", 0, 0, 1, 1, 0, 0, 0x78, true},
    {"health 0, C 1: used up, no protection", 0, 0, 0, 1, 0, 0xFF, 0, true},
    {"health 2, C 3: bit 7 set, used up", 0, 0, 2, 3, 0, 0xFF, 0, true},
    {"health 0xFF, C 1: used up again", 0, 0, 0xFF, 1, 0, 0xFF, 0, true},
    {"C 0: health kept, the sound and the protection all the same", 0, 0, 5, 0, 0, 5, 0x78, true},
    {"health 0x80, C 0: bit 7 set, stored as 0xFF", 0, 0, 0x80, 0, 0, 0xFF, 0, true},
    {"two effects queued: the hit's goes third", 0, 0, 3, 1, 2, 2, 0x78, true},
    {"queue full: the effect dropped, the rest as usual", 0, 0, 3, 1, 4, 2, 0x78, false},
};

// Health, cool-down and immunity after the row; the sound queue one longer
// with 0x0F last, or as it was; BC, DE and HL kept.
TEST_F(Bank06Player, DamageTakesHealthQueuesTheSoundAndStartsTheProtection) {
    std::vector<kit::Case> cases;
    for (const DamageRow& r : kDamageRows)
        cases.push_back({r.name, kDamage,
                         [r](gb_context* c) {
                             kit::map_rom_bank(c, 6);
                             kit::map_wram_bank(c, 1);
                             kit::set_ram(c, kImmunity, r.immunity);
                             kit::set_ram(c, guest::damage_cooldown, r.cooldown);
                             kit::set_ram(c, guest::health, r.health);
                             kit::set_ram(c, guest::sound_effect_queue, r.queued);
                             for (u8 k = 0; k < 4; ++k)
                                 kit::set_ram(c, static_cast<u16>(guest::sound_effect_entries + k), static_cast<u8>(0x21 + k));
                             c->b = 0x5A;
                             c->c = r.c;
                             c->de = 0x1234;
                             c->hl = 0x5678;
                         },
                         [r](gb_context* t) {
                             EXPECT_EQ(kit::ram(t, guest::health), r.health_after);
                             EXPECT_EQ(kit::ram(t, guest::damage_cooldown), r.cooldown_after);
                             EXPECT_EQ(kit::ram(t, kImmunity), r.immunity);
                             EXPECT_EQ(kit::ram(t, guest::sound_effect_queue), r.queued + (r.sound ? 1 : 0));
                             for (u8 k = 0; k < 4; ++k) {
                                 const u8 want = r.sound && k == r.queued ? kHitSound : static_cast<u8>(0x21 + k);
                                 EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::sound_effect_entries + k)), want) << "queue entry " << int{k};
                             }
                             EXPECT_EQ(t->b, 0x5A);
                             EXPECT_EQ(t->c, r.c);
                             EXPECT_EQ(t->de, 0x1234);
                             EXPECT_EQ(t->hl, 0x5678);
                         },
                         {"damage_player_06"}});
    kit::run_cases(built(), cases, kit::from_rom_bank(6));
}

// ---------------------------------------------------------------- position

struct PlaceRow {
    const char* name;
    u16 x, y;
    u8 wram_bank;
};
const PlaceRow kPlaceRows[] = {
    {"x 0x0170, y 0x0070, WRAM bank 1", 0x0170, 0x0070, 1},
    {"x 0xFEDC, y 0x1234, WRAM bank 3: the stores above 0xD000 there", 0xFEDC, 0x1234, 3},
};

// x in player_x, the saved copy and both horizontal focus words; y in
// player_y, the saved copy, player_y_copy and both vertical focus words,
// unchanged; the focus target and camera_anchor_x kept; the stores above
// 0xD000 in the bank selected only; A = D, BC, DE, HL and the flags kept;
// 304 cycles.
TEST_F(Bank06Player, PlacementPutsThePlayerAndTheCameraFocusThere) {
    for (const PlaceRow& r : kPlaceRows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = kPlace;
        call.spans = {"init_player_position"};
        call.setup = [r](gb_context* c) {
            kit::map_rom_bank(c, 6);
            for (int bank : {1, 3})
                for (u16 a : {kSavedX, kSavedY, guest::player_y_copy, kFocusY, kFocusYPrevious, kFocusYTarget, kAnchorX})
                    kit::set_ram16(c, a, 0xAAAA, bank);
            kit::set_ram16(c, kFocusX, 0xBBBB);
            kit::set_ram16(c, kFocusXPrevious, 0xBBBB);
            kit::map_wram_bank(c, r.wram_bank);
            c->hl = r.x;
            c->de = r.y;
            c->bc = 0x9876;
            c->flag_z = 1;
            c->flag_n = 0;
            c->flag_h = 1;
            c->flag_c = 0;
        };
        const kit::RoutineRun run = kit::run_checked(built(), call, [r](gb_context* t) {
            const int other = r.wram_bank == 1 ? 3 : 1;
            EXPECT_EQ(kit::ram16(t, guest::player_x), r.x);
            EXPECT_EQ(kit::ram16(t, guest::player_y), r.y);
            EXPECT_EQ(kit::ram16(t, kFocusX), r.x);
            EXPECT_EQ(kit::ram16(t, kFocusXPrevious), r.x);
            for (u16 a : {kSavedX}) EXPECT_EQ(kit::ram16(t, a, r.wram_bank), r.x);
            for (u16 a : {kSavedY, guest::player_y_copy, kFocusY, kFocusYPrevious}) {
                EXPECT_EQ(kit::ram16(t, a, r.wram_bank), r.y) << std::hex << a;
                EXPECT_EQ(kit::ram16(t, a, other), 0xAAAA) << std::hex << a << " in the other bank";
            }
            EXPECT_EQ(kit::ram16(t, kFocusYTarget, r.wram_bank), 0xAAAA);
            EXPECT_EQ(kit::ram16(t, kAnchorX, r.wram_bank), 0xAAAA);
            EXPECT_EQ(t->a, r.y >> 8);
            EXPECT_EQ(t->bc, 0x9876);
            EXPECT_EQ(t->de, r.y);
            EXPECT_EQ(t->hl, r.x);
            EXPECT_EQ(flags_of(t), 0xA0);
        });
        EXPECT_EQ(run.cycles, 304u);
    }
}

}  // namespace
