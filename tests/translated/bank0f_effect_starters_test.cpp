// The noise effect starters and noise notes (0F:73AA-0F:7A49) with the
// driver's own 0F:737D, run translated on the synthetic cartridge and
// compared with the interpreter: every member's list addresses, priority
// time, step rate, immediate NR42/NR44 writes, registers and cycle total
// from the family's table; and the six addresses behind the starters that
// name no routine, which run in the interpreter and return.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_driver_image.h"
#include "support/sound_writes.h"
#include "support/translated_test.h"

using namespace sound_driver;

namespace {

const u16 kTime = kit::guest_addr("sfx_time_left"), kNr43List = kit::guest_addr("noise_nr43_list");
const u16 kIndex = kit::guest_addr("noise_list_index"), kActive = kit::guest_addr("noise_list_active");
const u16 kCountdown = kit::guest_addr("noise_step_countdown"), kPeriod = kit::guest_addr("noise_step_period");
const u16 kPanning = kit::guest_addr("noise_panning"), kAttenuation = kit::guest_addr("noise_attenuation");

struct Member {
    u16 entry;
    int time;                  // -1: a noise note, sfx_time_left left alone
    std::array<u8, 4> lists;   // 0xDC57-0xDC5A
    u8 nr42, nr44;             // written at once (0: none)
    bool panning, rate;
    u32 cycles;                // with center_noise_panning's 40 where called
};
const Member kMembers[] = {
    {0x737D, 0x13, {0x73, 0x61, 0x00, 0x00}, 0xF2, 0x80, true, false, 280},
    {0x73AA, 0x13, {0x73, 0x61, 0x00, 0x00}, 0xF1, 0x80, true, false, 280},
    {0x73D7, 0x08, {0x73, 0xF9, 0x74, 0x01}, 0, 0, false, false, 176},
    {0x7408, 0x0F, {0x74, 0x4C, 0x74, 0x66}, 0, 0, false, false, 176},
    {0x742A, 0x0F, {0x74, 0x59, 0x74, 0x66}, 0, 0, false, false, 176},
    {0x7473, 0x04, {0x74, 0x95, 0x74, 0x9B}, 0, 0, false, false, 176},
    {0x74A0, 0x0A, {0x74, 0xC2, 0x74, 0xCE}, 0, 0, false, false, 176},
    {0x74D9, 0x0F, {0x75, 0x03, 0x00, 0x00}, 0xF2, 0x82, false, false, 216},
    {0x750D, 0x0F, {0x75, 0x2F, 0x75, 0x37}, 0, 0, false, false, 176},
    {0x753E, 0x0F, {0x75, 0x60, 0x75, 0x68}, 0, 0, false, false, 176},
    {0x756F, 0x0F, {0x75, 0x91, 0x75, 0x95}, 0, 0, false, false, 176},
    {0x7598, 0x0F, {0x75, 0xBA, 0x75, 0xC0}, 0, 0, false, false, 176},
    {0x75C5, 0x08, {0x75, 0xE7, 0x75, 0xED}, 0, 0, false, false, 176},
    {0x75F2, 0x04, {0x76, 0x14, 0x76, 0x1B}, 0, 0, false, false, 176},
    {0x7621, 0x0A, {0x76, 0x43, 0x76, 0x4C}, 0, 0, false, false, 176},
    {0x7654, 0x32, {0x76, 0x7F, 0x76, 0x89}, 0, 0, false, true, 220},
    {0x7692, 0x19, {0x76, 0xB4, 0x76, 0xBA}, 0, 0, false, false, 176},
    {0x7926, -1, {0x78, 0xDF, 0x78, 0xE7}, 0, 0, false, false, 152},
    {0x7943, -1, {0x79, 0x60, 0x79, 0x66}, 0, 0, false, false, 152},
    {0x796B, -1, {0x79, 0x88, 0x79, 0x90}, 0, 0, false, false, 152},
    {0x7997, -1, {0x79, 0x17, 0x79, 0x1F}, 0, 0, false, false, 152},
    {0x79B4, -1, {0x79, 0x08, 0x79, 0x10}, 0, 0, false, false, 152},
    {0x79D1, -1, {0x78, 0xF9, 0x79, 0x01}, 0, 0, false, false, 152},
    {0x79EE, -1, {0x78, 0xEE, 0x78, 0xF4}, 0, 0, false, false, 152},
    {0x7A0B, -1, {0x7A, 0x28, 0x7A, 0x2B}, 0, 0, false, false, 152},
    {0x7A2D, -1, {0x7A, 0x4A, 0x7A, 0x4D}, 0, 0, false, false, 152},
};

std::string routine_of(const Member& m) {
    char name[40];
    std::snprintf(name, sizeof name, m.time < 0 ? "noise_note_%04x" : "start_sound_effect_%04x", m.entry);
    return name;
}

class Bank0fEffectStarters : public kit::TranslatedTest {
protected:
    Bank0fEffectStarters() : TranslatedTest(image(), {"start_sound_effect_73aa", "noise_note_7a2d"}) {}
};

// Each member after another effect that set a step rate (0F:7654's, 3) and
// left its index and lists: step 0 of the member's lists, its priority
// time (a note leaves the effect's), the rate kept unless it is 0F:7654,
// the panning only where it calls center_noise_panning; A = the byte stored
// to 0xDC5A, F = 0x00 (0x80 after 0F:7654), B to L kept.
TEST_F(Bank0fEffectStarters, EveryMemberPrimesItsListsFromTheTable) {
    for (const Member& m : kMembers) {
        kit::Case k;
        char name[24];
        std::snprintf(name, sizeof name, "0F:%04X", m.entry);
        k.name = name;
        k.entry = m.entry;
        k.spans = {routine_of(m)};
        k.max_interpreted_share = m.panning ? 0.2 : 0.0;  // center_noise_panning's stand-in
        k.setup = [](gb_context* c) {
            driver_state(c);
            kit::set_ram(c, kTime, 0x21);
            kit::set_ram(c, kIndex, 7);
            kit::set_ram(c, kPeriod, 3);
            kit::set_ram(c, kCountdown, 2);
            kit::set_ram(c, kPanning, 0x08);
            kit::set_ram(c, kAttenuation, 5);
            for (u16 a = kNr43List; a < kNr43List + 4; a++) kit::set_ram(c, a, 0x55);
            c->bc = 0x1122;
            c->de = 0x3344;
            c->hl = 0x5566;
            c->flag_c = 1;
        };
        k.check = [m](gb_context* t) {
            for (int b = 0; b < 4; b++) EXPECT_EQ(kit::ram(t, static_cast<u16>(kNr43List + b)), m.lists[b]) << "list byte " << b;
            EXPECT_EQ(kit::ram(t, kIndex), 0);
            EXPECT_EQ(kit::ram(t, kActive), 1);
            EXPECT_EQ(kit::ram(t, kTime), m.time < 0 ? 0x21 : m.time);
            EXPECT_EQ(kit::ram(t, kPeriod), 3);
            EXPECT_EQ(kit::ram(t, kCountdown), m.rate ? 0 : 2);
            EXPECT_EQ(kit::ram(t, kPanning), m.panning ? 0x88 : 0x08);
            EXPECT_EQ(kit::ram(t, kAttenuation), 5);
            EXPECT_EQ(t->a, m.lists[3]);
            EXPECT_EQ(t->flag_z, m.rate ? 1 : 0);
            EXPECT_EQ(t->flag_n, 0);
            EXPECT_EQ(t->flag_h, 0);
            EXPECT_EQ(t->flag_c, 0);
            EXPECT_EQ(t->bc, 0x1122);
            EXPECT_EQ(t->de, 0x3344);
            EXPECT_EQ(t->hl, 0x5566);
        };
        const kit::RoutineRun run = kit::run_checked(image(), kit::call_of(k), k.check);
        EXPECT_EQ(run.cycles, m.cycles) << name;
        kit::SoundWrites want;
        if (m.nr42) want = {{0xFF21, m.nr42}, {0xFF23, m.nr44}};
        EXPECT_EQ(kit::sound_writes_of(image(), kit::call_of(k)), want) << name;
    }
}

// The addresses behind the starters that the original's translation names
// but holds no routine for run in the interpreter: entered with a RET byte
// there, they return and the run goes on; the last noise note before them
// still runs natively on the same image.
TEST_F(Bank0fEffectStarters, AddressesWithoutARoutineRunInTheInterpreter) {
    const u16 addresses[6] = {0x7BB7, 0x7C66, 0x7E4F, 0x7F3E, 0x7FFA, 0x7FFE};
    kit::ImageBuilder b = builder();
    for (u16 a : addresses) b.patch_at(kSoundBank, a, {0xC9}, "a RET where no routine is");
    const kit::BuiltImage img = b.build();
    ASSERT_TRUE(img.ok()) << img.report();
    for (u16 a : addresses) {
        kit::RoutineCall call;
        call.entry = a;
        call.setup = driver_state;
        call.require_spans_on = false;
        call.max_interpreted_share = 1.0;
        const kit::RoutineRun run = kit::run_routine(img, call);
        EXPECT_TRUE(run.returned) << std::hex << a;
        EXPECT_EQ(run.difference, "") << std::hex << a;
        EXPECT_EQ(run.cycles, 16u) << std::hex << a;
        EXPECT_GT(run.counted.interpreted, 0u);
    }
    kit::RoutineCall note;
    note.entry = 0x7A2D;
    note.spans = {"noise_note_7a2d"};
    note.setup = driver_state;
    kit::run_checked(img, note, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kNr43List), 0x7A); });
}

}  // namespace
