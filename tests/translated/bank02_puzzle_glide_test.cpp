// The puzzle cursor's glide 02:636D (game mode 2), one call per row, as the
// move step calls it: each axis either glides 2 pixels towards its target
// whatever the d-pad holds, or, arrived, takes one cell along the held
// direction (Left before Right, Up before Down) when the new target stays
// below grid x piece pixels; the other axis is independent; DE and HL are
// kept. The stretches its listing leaves to the image (the horizontal axis,
// the vertical axis once arrived) run the test image's stand-in bytes in
// the interpreter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/puzzle_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kEntry = 0x636D;
const u16 kShownX = kit::guest_addr("puzzle_cursor_x"), kShownY = kit::guest_addr("puzzle_cursor_y"),
          kTargetX = kit::guest_addr("puzzle_cursor_target_x"), kTargetY = kit::guest_addr("puzzle_cursor_target_y"),
          kPixels = kit::guest_addr("puzzle_piece_pixels"), kGrid = kit::guest_addr("puzzle_grid_size"),
          kHeld = kit::guest_addr("joypad_held");
constexpr u8 kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;
constexpr u16 kDe = 0x1234, kHl = 0x5678;

struct Cursor {
    u8 shown_x, target_x, shown_y, target_y;
};

struct Row {
    const char* name;
    u8 pixels, grid, held;
    Cursor before, after;
};

// 4 x 4 boards of 32-pixel pieces (limit 128) unless a row says otherwise.
const std::vector<Row> kRows = {
    {"Left at target x 0 wraps and is refused", 32, 4, kLeft, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"Right at target x 96 reaches the limit and is refused", 32, 4, kRight, {96, 96, 0, 0}, {96, 96, 0, 0}},
    {"Right at 64 takes 96; the shown x waits a frame", 32, 4, kRight, {64, 64, 0, 0}, {64, 96, 0, 0}},
    {"gliding right: 66 to 68", 32, 4, kRight, {66, 96, 0, 0}, {68, 96, 0, 0}},
    {"40-pixel pieces: shown x 40 to 38 whatever the d-pad, y takes Down", 40, 3, kRight | kDown, {40, 0, 0, 0},
     {38, 0, 0, 40}},
    {"shown y 40 to 38 whatever the d-pad, x takes Right", 40, 3, kUp | kRight, {0, 0, 40, 0}, {0, 40, 38, 0}},
    {"shown y 0 to 2 towards 64", 32, 4, 0, {32, 32, 0, 64}, {32, 32, 2, 64}},
    {"both axes gliding, both up a step", 32, 4, kLeft | kUp, {30, 32, 94, 96}, {32, 32, 96, 96}},
    {"Up at target y 0 is refused", 32, 4, kUp, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"Down at target y 96 is refused", 32, 4, kDown, {0, 0, 96, 96}, {0, 0, 96, 96}},
    {"Down at 64 takes 96", 32, 4, kDown, {0, 0, 64, 64}, {0, 0, 64, 96}},
    {"Left and Right held: Left", 32, 4, kLeft | kRight, {32, 32, 0, 0}, {32, 0, 0, 0}},
    {"Up and Down held: Up", 32, 4, kUp | kDown, {0, 0, 32, 32}, {0, 0, 32, 0}},
    {"a diagonal moves both targets", 32, 4, kRight | kDown, {32, 32, 32, 32}, {32, 64, 32, 64}},
    {"24-pixel pieces: Right at 72 reaches the limit 96", 24, 4, kRight | kDown, {72, 72, 48, 48}, {72, 72, 48, 72}},
    {"nothing held, arrived: nothing moves", 32, 4, 0, {64, 64, 32, 32}, {64, 64, 32, 32}},
};

void put(gb_context* c, const Cursor& k) {
    kit::set_ram(c, kShownX, k.shown_x);
    kit::set_ram(c, kTargetX, k.target_x);
    kit::set_ram(c, kShownY, k.shown_y);
    kit::set_ram(c, kTargetY, k.target_y);
}

class Bank02PuzzleGlide : public kit::TranslatedTest {
protected:
    Bank02PuzzleGlide()
        : TranslatedTest(puzzle_image::built(), {"move_puzzle_cursor", "cursor_glide_vertical", "cursor_glide_store"}) {}
};

TEST_F(Bank02PuzzleGlide, EachAxisGlidesOrTakesTheHeldDirectionWithinTheBoard) {
    std::vector<kit::Case> cases;
    for (const Row& r : kRows) {
        kit::Case c;
        c.name = r.name;
        c.entry = kEntry;
        c.spans = {"move_puzzle_cursor", "cursor_glide_vertical"};
        if (r.before.shown_y != r.before.target_y) c.spans.push_back("cursor_glide_store");
        // Most of the instructions run are the stand-in bytes: 7 of the
        // 20 to 80 a call runs are listed.
        c.max_interpreted_share = 0.95;
        c.setup = [r](gb_context* m) {
            kit::set_ram(m, kPixels, r.pixels);
            kit::set_ram(m, kGrid, r.grid);
            kit::set_ram(m, kHeld, r.held);
            put(m, r.before);
            m->de = kDe;
            m->hl = kHl;
        };
        c.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kShownX), r.after.shown_x);
            EXPECT_EQ(kit::ram(t, kTargetX), r.after.target_x);
            EXPECT_EQ(kit::ram(t, kShownY), r.after.shown_y);
            EXPECT_EQ(kit::ram(t, kTargetY), r.after.target_y);
            EXPECT_EQ(t->b, r.pixels);
            EXPECT_EQ(t->de, kDe);
            EXPECT_EQ(t->hl, kHl);
        };
        cases.push_back(c);
    }
    kit::run_cases(puzzle_image::built(), cases, kit::from_rom_bank(2));
    for (const kit::Case& c : cases) kit::run_routine_lockstep(puzzle_image::built(), kit::call_of(c, kit::from_rom_bank(2)), c.check);
}

}  // namespace
