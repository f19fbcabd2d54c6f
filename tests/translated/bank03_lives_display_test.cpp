// The status bar's numbers (03:5687, through the home bank's far call
// 0x1AB5) on the home-bank image: the lives as two digit tiles and the
// hearts, checked byte by byte over the whole of hud_row_buffer, against
// the interpreter, and once in lockstep.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kStub = kit::guest_addr("lives_digits_far");
const u16 kBuffer = kit::guest_addr("hud_row_buffer");
const u16 kLives = kit::guest_addr("lives_count");
const u16 kHealth = kit::guest_addr("health");
const u16 kHealthMax = kit::guest_addr("health_max");
constexpr u16 kBufferSize = 40;
constexpr u8 kUntouched = 0xEE;
// Row 1, columns 7 and 8: the digits; rows 0 and 1 from column 10: the
// hearts' upper and lower tiles.
constexpr u16 kTens = 20 + 7, kOnes = 20 + 8, kHeartTop = 10, kHeartBottom = 20 + 10;

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = base_builder().build();
    return img;
}

class Bank03LivesDisplay : public kit::TranslatedTest {
protected:
    Bank03LivesDisplay() : TranslatedTest(image(), {"put_lives_digits"}) {}
};

struct Row {
    const char* name;
    u8 lives, health, health_max;
    u8 tens, ones;  // digit tiles
    int full;       // hearts drawn full, from the left
};

// The buffer the routine should leave: kUntouched everywhere but the two
// digits and health_max hearts, the first `full` of them full.
std::vector<u8> expected(const Row& r) {
    std::vector<u8> b(kBufferSize, kUntouched);
    b[kTens] = r.tens;
    b[kOnes] = r.ones;
    for (int i = 0; i < r.health_max; ++i) {
        b[kHeartTop + i] = i < r.full ? 0x10 : 0x12;
        b[kHeartBottom + i] = i < r.full ? 0x11 : 0x13;
    }
    return b;
}

kit::Setup setup_of(const Row& r) {
    return [r](gb_context* c) {
        for (u16 i = 0; i < kBufferSize; ++i) kit::bus_write(c, static_cast<u16>(kBuffer + i), kUntouched);
        kit::bus_write(c, kLives, r.lives);
        kit::bus_write(c, kHealth, r.health);
        kit::bus_write(c, kHealthMax, r.health_max);
    };
}

void check_buffer(const gb_context* t, const Row& r) {
    const std::vector<u8> want = expected(r);
    for (u16 i = 0; i < kBufferSize; ++i)
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kBuffer + i)), want[i]) << "hud_row_buffer + " << i;
    EXPECT_EQ(t->hl, static_cast<u16>(kBuffer + kOnes + 1)) << "HL after the ones digit";
}

// Lives as tens + 2 and ones + 2 (no clamp: 0xFF shows 25 and 5); a heart
// full while its number is below the health, all empty at 0 and from 0x81
// on; health_max hearts and no byte beyond.
TEST_F(Bank03LivesDisplay, DigitsAndHearts) {
    const Row rows[] = {
        {"3 lives, health 2 of 3", 3, 2, 3, 0x02, 0x05, 2},
        {"game over value 0xFF", 0xFF, 2, 3, 0x1B, 0x07, 2},
        {"no lives", 0, 1, 4, 0x02, 0x02, 1},
        {"99 lives", 99, 4, 4, 0x0B, 0x0B, 4},
        {"100 lives", 100, 3, 4, 0x0C, 0x02, 3},
        {"health 0", 10, 0, 4, 0x03, 0x02, 0},
        {"health used up (0xFF)", 10, 0xFF, 4, 0x03, 0x02, 0},
        {"health 0x90", 10, 0x90, 4, 0x03, 0x02, 0},
        {"health above the limit", 10, 0x7F, 3, 0x03, 0x02, 3},
        {"health at the limit", 10, 4, 4, 0x03, 0x02, 4},
        {"one heart", 10, 1, 1, 0x03, 0x02, 1},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kStub;
        k.spans = {"put_lives_digits"};
        k.setup = setup_of(r);
        k.check = [r](gb_context* t) { check_buffer(t, r); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

// BC walks the rows with 16-bit steps: with 0x70 full hearts (health above
// them) the lower tile of heart 0x66 goes to 0xDF00, across the page from
// its upper tile at 0xDEEC, and the walk back up borrows into B again. The
// hearts run on over work RAM (health_max itself at 0xDEF1 included, read
// once before the walk): upper tiles from 0xDE86 on (0x10, each over the
// lower tile of the heart 0x14 before it), the last 0x14 lower tiles 0x11
// up to 0xDF09; nothing below the buffer or beyond.
TEST_F(Bank03LivesDisplay, HeartWalkCarriesAcrossAPage) {
    constexpr u8 kHearts = 0x70;
    constexpr u16 kFrom = 0xDE00, kTo = 0xDF10;
    kit::Case k;
    k.name = "0x70 hearts";
    k.entry = kStub;
    k.spans = {"put_lives_digits"};
    k.setup = [](gb_context* c) {
        for (u16 a = kFrom; a < kTo; ++a) kit::bus_write(c, a, kUntouched);
        kit::bus_write(c, kLives, 10);
        kit::bus_write(c, kHealth, kHearts + 1);
        kit::bus_write(c, kHealthMax, kHearts);
    };
    k.check = [](gb_context* t) {
        const u16 top = static_cast<u16>(kBuffer + kHeartTop), bottom = static_cast<u16>(kBuffer + kHeartBottom);
        for (u16 a = kFrom; a < kTo; ++a) {
            u8 want = kUntouched;
            if (a == kBuffer + kTens) want = 0x03;
            if (a == kBuffer + kOnes) want = 0x02;
            if (a >= top && a < top + kHearts) want = 0x10;
            if (a >= top + kHearts && a < bottom + kHearts) want = 0x11;
            EXPECT_EQ(kit::ram(t, a), want) << "at " << a;
        }
    };
    kit::run_cases(image(), {k}, kit::from_rom_bank(2));
}

// One call in lockstep with the interpreter, instruction by instruction,
// both kinds of heart on the way.
TEST_F(Bank03LivesDisplay, InLockstep) {
    const Row r{"lockstep", 0x2A, 2, 3, 0x06, 0x04, 2};
    kit::RoutineCall call;
    call.entry = kStub;
    call.spans = {"put_lives_digits"};
    const kit::Setup put = setup_of(r);
    call.setup = [put](gb_context* c) {
        kit::map_rom_bank(c, 2);
        put(c);
    };
    const kit::RoutineRun run = kit::run_routine_lockstep(image(), call, [r](gb_context* t) { check_buffer(t, r); });
    EXPECT_GT(run.counted.native_in("put_lives_digits"), 50u);
    std::printf("lives digits through 0x1AB5: %llu native, %llu interpreted\n",
                static_cast<unsigned long long>(run.counted.native_total),
                static_cast<unsigned long long>(run.counted.interpreted));
}

}  // namespace
