// The HUD tile load, the window overlay and window position, the bank-6
// byte read, the record copy and writers, the metasprite writer dispatch,
// the table index, the tile and buffer services, the work-byte reset, the
// small routines and the two main-region tails, on the synthetic cartridge:
// run translated and compared with the interpreter, either at the return
// (routine harness) or at every instruction boundary (lockstep), and their
// outcomes checked.
//
// The image is the home-bank one without the scene stand-ins, with
// fixtures/hud_stand_ins.sm83 (the window attributes 06:4B15, the window
// scroll 06:4A6A, bank 1's sprite-grid writers), bank 3's status bar
// numbers (03:5687), bank 1's item icon writers (the far-call trampolines' targets), and the
// data the routines read: the HUD graphics at 04:66C1, 04:65F5 and
// 13:6278 (unpacked by the real data unpacker), the tile block at 04:62A2,
// the writer table 01:5F23, the object type table 01:529A with two type
// records, and a byte of bank 6.
#include <gtest/gtest.h>

#include <functional>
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
using kit::bus_read;
using kit::bus_write;
using kit::map_rom_bank;
using kit::mapped_rom_bank;
using kit::ram;
using kit::ram16;
using kit::vram;

namespace {

const u16 kPauseActive = kit::guest_addr("pause_active");
const u16 kFollowMode = kit::guest_addr("window_follow_mode");
const u16 kStepFraction = kit::guest_addr("vertical_step_fraction");
const u16 kStepSpeed = kit::guest_addr("vertical_step_speed");
const u16 kStepRate = kit::guest_addr("table_step_rate");
const u16 kSavedX = kit::guest_addr("player_saved_x");
const u16 kSavedY = kit::guest_addr("player_saved_y");
const u16 kWindowY = kit::guest_addr("window_y_shadow");
const u16 kWindowX = kit::guest_addr("window_x_shadow");
const u16 kWindowActive = kit::guest_addr("window_overlay_active");
const u16 kRowsLeft = kit::guest_addr("window_rows_left");
const u16 kScrollOffset = kit::guest_addr("window_scroll_offset");
const u16 kTextDirty = kit::guest_addr("text_window_dirty");
const u16 kAnchorY = kit::guest_addr("sprite_anchor_y");
const u16 kAnchorX = kit::guest_addr("sprite_anchor_x");
const u16 kFlipAttributes = kit::guest_addr("sprite_flip_attributes");
const u16 kTextDestination = kit::guest_addr("text_destination");
const u16 kTextTileBase = kit::guest_addr("text_tile_base");
const u16 kTextTranslate = kit::guest_addr("text_translate_flag");
const u16 kPlatformIndex = kit::guest_addr("platform_index");

// The log takes six bytes, 0xDAF0 to 0xDAF5, and its last one names the writer. The sprite test
// zeroes them before each call, so a 0 left there means that no writer ran. The scroll counter at
// 0xDAF7 lies past the log, and the two tests can't disturb each other's bytes.
constexpr u16 kWriterLog = 0xDAF0;    // HL low, HL high, D, height, attributes, writer
constexpr u16 kScrollCalls = 0xDAF7;  // calls of 06:4A6A
// The bank mapped when most routines are entered. It is none of the banks patched into the image
// (0, 1, 4, 6 and 0x13), so a routine that switches to one of those and fails to switch back shows
// up in the bank checks.
constexpr u8 kCallerBank = 0x3D;
constexpr u8 kBank6Byte = 0x9C;

// Byte k is seed + 7k + k/8, cut to eight bits. With seed 0x11 the bytes begin 0x11, 0x18, and
// byte 8 is 0x11 + 56 + 1 = 0x4A. The k/8 term matters for long blocks: 7k alone repeats after 256
// bytes, while with it byte k + 256 differs from byte k by 32, so a copy that is off by a whole
// page can't pass.
std::vector<u8> pattern(size_t n, u8 seed) {
    std::vector<u8> v(n);
    for (size_t k = 0; k < n; ++k) v[k] = static_cast<u8>(seed + 7 * k + (k >> 3));
    return v;
}
// Part 1 has 200 bytes, but the load test compares just the first 0xC0 of them, because part 2 is
// expected from 0x90C0 on, 0xC0 bytes after the start of part 1.
const std::vector<u8> kPart1 = pattern(200, 0x11);
const std::vector<u8> kPart2 = pattern(200, 0x5A);
const std::vector<u8> kPart3 = pattern(64, 0xC3);
// The block ends at 0x62A2 + 0x300 = 0x65A2, below part 2 at 0x65F5, which in turn ends at 0x66BD,
// below part 1 at 0x66C1. Making one of them longer needs this sum done again, since they share
// bank 4.
const std::vector<u8> kTileBlock = pattern(0x300, 0x27);  // stops short of 04:65F5
constexpr u8 kBufferMark = 0x4E;  // tile_map_buffer beyond the unpacked bytes

// Writers for widths 1-3, four flip selections each, at 01:7A00 + 4 n.
std::vector<u8> writer_table() {
    std::vector<u8> t;
    // Entry n is found from the sprite as 4 * (width - 1) + flip selection. Width 3 with selection
    // 1 gives n = 9 and the address 0x7A24, stored as 0x24, 0x7A because the guest reads words low
    // byte first.
    for (int n = 0; n < 12; ++n) {
        const u16 a = static_cast<u16>(0x7A00 + 4 * n);
        t.push_back(a & 0xFF);
        t.push_back(a >> 8);
    }
    return t;
}

// The image is built at the first call and then shared by reference, because a function-local
// static is initialised once. Tests must treat it as read-only.
const kit::BuiltImage& image_built() {
    // An object type goes through two steps: the word at 0x529A + 2 * type points to a record, and
    // the attribute bits are at offset 0x11 in that record. Type 0x05 leads to 0x6000 and its bits
    // at 0x6011. Type 0x85 has the table offset 0x10A, which no longer fits in a byte, so it also
    // covers an index that needs sixteen bits.
    static const kit::BuiltImage img =
        kit::ImageBuilder()
            .listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank02", kit::guest_dir() + "/bank06/palette_upload.sm83",
                       kit::guest_dir() + "/bank01/item_icons.sm83", kit::guest_dir() + "/bank03/lives_display.sm83"})
            .stand_ins({kit::fixture("home_bank_stand_ins.sm83"), kit::fixture("hud_stand_ins.sm83")})
            .patch("initial_lives_table", {kLivesTable[0], kLivesTable[1], kLivesTable[2]})
            .patch("game_mode_vblank_table", game_mode_table())
            .patch_at(4, 0x66C1, kPart1, "HUD graphics, part 1")
            .patch_at(4, 0x65F5, kPart2, "HUD graphics, part 2")
            .patch_at(0x13, 0x6278, kPart3, "HUD graphics, part 3")
            .patch_at(4, 0x62A2, kTileBlock, "fixed tile block")
            .patch_at(1, 0x5F23, writer_table(), "sprite-grid writer table")
            .patch_at(1, 0x529A + 2 * 0x05, {0x00, 0x60}, "object type 0x05")
            .patch_at(1, 0x529A + 2 * 0x85, {0x00, 0x61}, "object type 0x85")
            .patch_at(1, 0x6011, {0x03}, "type 0x05 attribute bits")
            .patch_at(1, 0x6111, {0x84}, "type 0x85 attribute bits")
            .patch_at(6, 0x4123, {kBank6Byte}, "a byte of bank 6")
            .patch_at(0, 0x045A, {0x40, 0x7F, 0x02}, "the bank-2 wrapper's far-call operands")
            .build();
    return img;
}

// The arguments follow the order Z, N, H, C. The context holds each flag in its own field, so
// setting them leaves the accumulator alone and a setup may call this before or after it loads A.
void flags(gb_context* c, bool z, bool n, bool h, bool cy) {
    c->flag_z = z;
    c->flag_n = n;
    c->flag_h = h;
    c->flag_c = cy;
}

// GoogleTest constructs a new fixture object for each test, but the constructor passes the same
// built image every time.
class HomeBankHudWindow : public kit::TranslatedTest {
protected:
    // The sequence start's stand-in gives way to its listing.
    HomeBankHudWindow() : TranslatedTest(image_built(), {}, {"stand_in_sequence_start"}) {}
};

// Calls `entry` with the LCD and interrupts off, in lockstep with the
// interpreter to its return (kit::run_routine_lockstep); `check` gets the
// translated machine. The stand-ins it reaches run interpreted, in any share.
kit::RoutineRun lockstep_call(u16 entry, const kit::Setup& setup, const std::vector<std::string>& spans,
                              const kit::Check& check = {}) {
    kit::RoutineCall call;
    call.entry = entry;
    // The case's setup is captured by reference, which is enough because the run finishes before
    // lockstep_call returns. It runs last, after the LCD and interrupts are off, so it can write
    // VRAM freely and can still override either setting.
    call.setup = [&setup](gb_context* c) {
        // With the LCD off the picture hardware never holds VRAM, so the writes of the setup and
        // of the routine land whatever the timing.
        bus_write(c, 0xFF40, 0x00);
        c->ime = 0;
        setup(c);
    };
    call.sp = 0xC0F0;
    call.spans = spans;
    // A limit of 1.0 accepts a run that was interpreted from start to end. That is why the tests
    // look at the native count of a span afterwards: without it, a routine that never ran
    // translated would still pass.
    call.max_interpreted_share = 1.0;
    return kit::run_routine_lockstep(image_built(), call, check);
}

// ---------------------------------------------------------------------------
// HUD tile load, entered with VRAM bank 0 and with VRAM bank 1 selected.

TEST_F(HomeBankHudWindow, HudLoadInLockstepFromEitherVramBank) {
    // The load's result depends on the VRAM bank selected when it is called, so both are tried.
    // The tile graphics have to arrive in bank 1 either way, while the window map is cleared in
    // the bank of entry.
    for (u8 entry_vbk : {0, 1}) {
        SCOPED_TRACE(entry_vbk ? "VRAM bank 1 on entry" : "VRAM bank 0 on entry");
        const kit::Setup setup = [entry_vbk](gb_context* c) {
            map_rom_bank(c, kCallerBank);
            for (int bank : {0, 1}) {  // marks the load must clear or leave alone
                kit::select_vram_bank(c, static_cast<u8>(bank));
                // A step of 0x55 spreads 13 marks over the map, from 0x9C00 to 0x9FFC, so that a
                // clear that starts late or stops early leaves some of them behind.
                for (u16 a = 0x9C00; a < 0xA000; a += 0x55) bus_write(c, a, 0x77);
                // These two bytes sit directly before and after part 3, whose 64 bytes fill 0x9700
                // to 0x973F. They catch a copy that is one byte too long at either end.
                bus_write(c, 0x96FF, 0xA5);
                bus_write(c, 0x9740, 0xA5);
            }
            // This has to come after the loop, which leaves bank 1 selected.
            kit::select_vram_bank(c, entry_vbk);
            // The 0x55 filler makes the clearing visible: each of the 40 bytes that gets no tile
            // must read 0 afterwards.
            for (u16 a = guest::hud_row_buffer; a < guest::hud_row_buffer + 40; ++a) bus_write(c, a, 0x55);
            bus_write(c, guest::lives_count, 3);
            bus_write(c, guest::health, 2);
            bus_write(c, kit::guest_addr("health_max"), 3);
        };
        const kit::Check check = [entry_vbk](gb_context* t) {
            for (u16 k = 0; k < 0xC0; ++k) ASSERT_EQ(vram(t, 1, 0x9000 + k), kPart1[k]) << "part 1 at " << k;
            for (u16 k = 0; k < 200; ++k) ASSERT_EQ(vram(t, 1, 0x90C0 + k), kPart2[k]) << "part 2 at " << k;
            for (u16 k = 0; k < 64; ++k) ASSERT_EQ(vram(t, 1, 0x9700 + k), kPart3[k]) << "part 3 at " << k;
            EXPECT_EQ(vram(t, 1, 0x96FF), 0xA5);
            EXPECT_EQ(vram(t, 1, 0x9740), 0xA5);
            // The setup writes nothing at 0x9000, so this relies on the machine starting with that
            // byte at 0 in bank 0.
            EXPECT_EQ(vram(t, 0, 0x9000), 0x00) << "graphics go to bank 1 only";

            // With bank 0 on entry, its map ends as 0x00 and the attributes in bank 1 as 0x0F.
            // With bank 1 on entry, the zeros are expected in bank 1 and bank 0 must still hold
            // the mark the setup put at 0x9C00.
            const int other = entry_vbk ? 0 : 1;
            for (u16 a = 0x9C00; a < 0xA000; ++a) {
                ASSERT_EQ(vram(t, entry_vbk, a), 0x00) << "window map of the entry bank at " << a;
                if (other == 1) { ASSERT_EQ(vram(t, 1, a), 0x0F) << "attributes at " << a; }
            }
            if (other == 0) { EXPECT_EQ(vram(t, 0, 0x9C00), 0x77) << "bank 0 untouched when bank 1 is selected"; }

            // Both the hardware state and its copy in RAM are checked, here for the VRAM bank and
            // below for the ROM bank. If the two disagreed, later code that restores a bank from
            // the copy would select the wrong one.
            EXPECT_EQ(t->vram_bank, entry_vbk);
            EXPECT_EQ(ram(t, guest::vram_bank_shadow), entry_vbk);
            EXPECT_EQ(mapped_rom_bank(t), kCallerBank);
            EXPECT_EQ(ram(t, guest::current_rom_bank), kCallerBank);

            // The row buffer: cleared, the frame tiles, then the status bar's
            // numbers: the lives 03 as digit tiles 2 and 5 (row 1, columns 7
            // and 8), two full hearts and one empty of three (row 0 from
            // column 10, their lower halves in row 1).
            for (u16 k = 0; k < 40; ++k) {
                // The index is 20 * row + column. So 0x1B = 27 is row 1, column 7, and 0x1E = 30
                // is row 1, column 10, directly below 0x0A. Positions not named here must have
                // been cleared to 0.
                u8 want = 0;
                if (k == 0x04) want = 0x0C;
                if (k == 0x05) want = 0x0D;
                if (k == 0x18) want = 0x0E;
                if (k == 0x19) want = 0x0F;
                if (k == 0x1A) want = 0x01;
                if (k == 0x1B) want = 0x02;
                if (k == 0x1C) want = 0x05;
                if (k == 0x0A || k == 0x0B) want = 0x10;
                if (k == 0x1E || k == 0x1F) want = 0x11;
                if (k == 0x0C) want = 0x12;
                if (k == 0x20) want = 0x13;
                EXPECT_EQ(ram(t, static_cast<u16>(guest::hud_row_buffer + k)), want) << "hud_row_buffer + " << k;
            }
        };
        const kit::RoutineRun r = lockstep_call(0x2B75, setup, {"load_hud_tiles"}, check);
        // The lower bound shows that the translated code did the work, as lockstep_call itself
        // accepts an interpreted run.
        EXPECT_GT(r.counted.native_in("load_hud_tiles"), 30u);
        EXPECT_GT(r.counted.native_in("put_lives_digits"), 3u * 21u);
    }
}

// ---------------------------------------------------------------------------
// Window overlay: both modes, every speed choice, the carry, the scroll's
// last row and the wrapping LY-compare line.

struct OverlayCase {
    // The first fields are what the setup writes, and those from speed on are what one call must
    // leave behind. The array is filled by position, so a new field has to be added at the same
    // place in every case.
    const char* name;
    // The two halves of the player's position are stored at player_y and player_y + 1, low byte
    // first. They sit above the fraction: a carry out of the fraction moves the low half up by
    // one, and a carry from there moves the high half.
    u8 paused, follow, inside, buttons, fraction, player_y_low, player_y_high;
    u8 rows, y_shadow;
    // expected
    u8 speed, rate, new_fraction, new_player_low, new_player_high, wy, wx, lyc, rows_after, y_after, active_after;
};

// The new fraction is the old one plus the speed. With 0xF0 and a speed of 0xF0 the sum is 0x1E0:
// 0xE0 stays and the carry takes the player's low byte from 0x10 to 0x11. With 0xF0 + 0x23 = 0x113
// and a low byte of 0xFF, the carry runs on into the high byte, giving 0x0100. The held keys
// choose the speed outside, and inside it is 0x23 both with keys held and without.
TEST_F(HomeBankHudWindow, WindowOverlayPassesInLockstep) {
    // Object at (0x60, 0x90), camera at (0x20, 0x10): follow-mode window at
    // y 0x36, x 0x2A. Shadows of the other modes: y 0x10, x 0x30.
    const OverlayCase cases[] = {
        {"paused: position only", 1, 1, 0, 0xC0, 0x40, 0x10, 0x00, 5, 0x10,
         0x00, 0x00, 0x40, 0x10, 0x00, 0x10, 0x30, 0x37, 5, 0x10, 1},
        {"paused: LYC wraps", 1, 0, 0, 0, 0, 0, 0, 0x20, 0x10,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x30, 0x0F, 0x20, 0x10, 1},
        {"follow inside", 0, 1, 1, 0xC0, 0x10, 0x10, 0x00, 5, 0x10,
         0x23, 0x19, 0x33, 0x10, 0x00, 0x36, 0x2A, 0x36 + 40 - 1, 5, 0x36, 1},
        {"follow outside, no keys", 0, 1, 0, 0, 0x10, 0x10, 0x00, 5, 0x10,
         0x8C, 0x19, 0x9C, 0x10, 0x00, 0x36, 0x2A, 0x36 + 40 - 1, 5, 0x36, 1},
        {"follow outside, Up", 0, 1, 0, 0x40, 0x10, 0x10, 0x00, 5, 0x10,
         0x32, 0x23, 0x42, 0x10, 0x00, 0x36, 0x2A, 0x36 + 40 - 1, 5, 0x36, 1},
        {"follow outside, Up and Down", 0, 1, 0, 0xC0, 0xF0, 0x10, 0x00, 5, 0x10,
         0xF0, 0x23, 0xE0, 0x11, 0x00, 0x36, 0x2A, 0x36 + 40 - 1, 5, 0x36, 1},
        {"follow inside, carry into the high byte", 0, 1, 1, 0, 0xF0, 0xFF, 0x00, 5, 0x10,
         0x23, 0x19, 0x13, 0x00, 0x01, 0x36, 0x2A, 0x36 + 40 - 1, 5, 0x36, 1},
        {"scroll: last row, y 1", 0, 0, 0, 0, 0, 0, 0, 1, 0x01,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x30, 0x08, 0, 0x08, 1},
        {"scroll: no rows left", 0, 0, 0, 0, 0, 0, 0, 0, 0x08,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7F, 0, 0x08, 0},
    };
    // The LY-compare value is the window's y plus 8 lines for each row, minus 1. Five rows at 0x10
    // give 16 + 40 - 1 = 0x37. With 0x20 rows the sum is 0x10F and just 0x0F is kept. When no rows
    // are left the line is 0x7F instead.
    for (const OverlayCase& k : cases) {
        SCOPED_TRACE(k.name);
        const kit::Setup setup = [&k](gb_context* c) {
            // The three digits must turn up at 0x9E00 to 0x9E02 in each case, the paused ones and
            // the one with no rows left included, so they are copied whichever mode runs.
            bus_write(c, guest::timer_digits, 0x31);
            bus_write(c, guest::timer_digits + 1, 0x32);
            bus_write(c, guest::timer_digits + 2, 0x33);
            bus_write(c, kWindowActive, 0);
            bus_write(c, kPauseActive, k.paused);
            bus_write(c, kFollowMode, k.follow);
            bus_write(c, guest::area_inside_flag, k.inside);
            kit::set_ram(c, guest::joypad_held, k.buttons);
            bus_write(c, kStepFraction, k.fraction);
            // Speed and rate start at 0 because the paused and scroll cases expect them untouched,
            // while the follow cases must store a value other than 0.
            bus_write(c, kStepSpeed, 0);
            bus_write(c, kStepRate, 0);
            kit::set_ram(c, guest::player_y, k.player_y_low);
            kit::set_ram(c, guest::player_y + 1, k.player_y_high);
            bus_write(c, kSavedX, 0x60);
            bus_write(c, kSavedY, 0x90);
            bus_write(c, guest::camera_x, 0x20);
            bus_write(c, guest::camera_y, 0x10);
            bus_write(c, kWindowY, k.y_shadow);
            bus_write(c, kWindowX, 0x30);
            bus_write(c, kRowsLeft, k.rows);
            bus_write(c, kScrollOffset, 0x18);
            // The window position and LY-compare registers start at 0, so the values checked for
            // them were written during the call.
            bus_write(c, 0xFF4A, 0);
            bus_write(c, 0xFF4B, 0);
            bus_write(c, 0xFF45, 0);
            bus_write(c, kScrollCalls, 0);
        };
        const kit::Check check = [&k](gb_context* t) {
            EXPECT_EQ(vram(t, 0, 0x9E00), 0x31);
            EXPECT_EQ(vram(t, 0, 0x9E01), 0x32);
            EXPECT_EQ(vram(t, 0, 0x9E02), 0x33);
            EXPECT_EQ(ram(t, kWindowActive), k.active_after);
            EXPECT_EQ(ram(t, kStepSpeed), k.speed);
            EXPECT_EQ(ram(t, kStepRate), k.rate);
            EXPECT_EQ(ram(t, kStepFraction), k.new_fraction);
            EXPECT_EQ(ram(t, guest::player_y), k.new_player_low);
            EXPECT_EQ(ram(t, guest::player_y + 1), k.new_player_high);
            EXPECT_EQ(bus_read(t, 0xFF4A), k.wy);
            EXPECT_EQ(bus_read(t, 0xFF4B), k.wx);
            EXPECT_EQ(bus_read(t, 0xFF45), k.lyc);
            EXPECT_EQ(ram(t, kRowsLeft), k.rows_after);
            EXPECT_EQ(ram(t, kWindowY), k.y_after);
            // The scroll routine of bank 6 is called when neither pausing nor following applies
            // and rows remain. The other cases must leave its counter at 0.
            const bool scrolled_row = !k.paused && !k.follow && k.rows;
            EXPECT_EQ(ram(t, kScrollCalls), scrolled_row ? 1 : 0);
            // The offset moves on by 8, one tile row, when the pass finishes a row, which is when
            // the y shadow was 1: 0x18 becomes 0x20. In the other cases it keeps its value.
            EXPECT_EQ(ram(t, kScrollOffset), scrolled_row && k.y_shadow == 1 ? 0x20 : 0x18);
            // Bit 5 of LCDC turns the window on and bit 6 selects its map at 0x9C00. The setup
            // cleared the whole register, so both bits were set during the call.
            if (k.active_after) { EXPECT_EQ(bus_read(t, 0xFF40) & 0x60, 0x60) << "window on, map 0x9C00"; }
        };
        const kit::RoutineRun r = lockstep_call(0x07B4, setup, {"window_overlay_update"}, check);
        EXPECT_GT(r.counted.native_in("window_overlay_update"), 10u);
    }
}

// The scroll mode to its end: the first row takes y_shadow passes, the next
// eight, then one pass parks LYC at 0x7F and clears the active flag.
TEST_F(HomeBankHudWindow, ScrollModeLiftsTheWindowAway) {
    // This test runs the translated machine alone and keeps its state from one pass to the next,
    // which the lockstep cases, each a single call, don't do.
    auto t = machine(image_built().bytes, true);
    ASSERT_TRUE(t);
    const u16 trap = image_built().return_trap;
    gb_context* c = t.get();
    bus_write(c, 0xFF40, 0x00);
    c->ime = 0;
    bus_write(c, kPauseActive, 0);
    bus_write(c, kFollowMode, 0);
    bus_write(c, kWindowY, 3);
    bus_write(c, kRowsLeft, 2);
    bus_write(c, kScrollOffset, 0);
    const kit::CountMark from = kit::mark(c);
    int passes = 0;
    for (; passes < 40 && bus_read(c, 0xFF45) != 0x7F; ++passes) {
        // The stack is set up again for each pass, because the return pops the address and moves
        // SP to 0xC0F0. The trap address goes in low byte first, where RET expects it.
        c->sp = 0xC0EE;
        bus_write(c, 0xC0EE, trap & 0xFF);
        bus_write(c, 0xC0EF, trap >> 8);
        c->pc = 0x07B4;
        ASSERT_TRUE(run_to(c, trap, 100000));
    }
    // The y shadow counts 3, 2, 1, then is reloaded with 8 for the second row, and one more pass
    // finds no rows left. The loop counts that last pass too, which gives 12.
    EXPECT_EQ(passes, 3 + 8 + 1);
    // Two finished rows move the offset by 8 each.
    EXPECT_EQ(ram(c, kScrollOffset), 16);
    EXPECT_EQ(ram(c, kWindowActive), 0);
    EXPECT_GT(kit::since(from, c).native_in("window_overlay_update"), 0u);
}

// A pc inside the overlay's code that starts no instruction (the operand of
// LD A,0x01 at 0x07C2) runs in the interpreter: LD BC,0xECEA, then the JP
// that the following bytes decode as, exactly as the interpreter does.
TEST_F(HomeBankHudWindow, PcWithoutACaseRunsInTheInterpreter) {
    auto t = machine(image_built().bytes, true);
    auto i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* c : {t.get(), i.get()}) {
        c->ime = 0;
        // Read from 0x07C2, the bytes 3E 01 EA EC C3 are LD A,0x01 and a store to 0xC3EC. Read
        // from 0x07C3, they become 01 EA EC, which is LD BC,0xECEA, followed at 0x07C6 by C3 FA
        // 95, which is JP 0x95FA.
        c->pc = 0x07C3;
    }
    // The case is really missing and the head's span is on.
    const int span = kit::span_named("window_overlay_update");
    // A misspelt or renamed span would make the zero count below pass for the wrong reason, so the
    // name has to be known first.
    ASSERT_GE(span, 0);
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    EXPECT_EQ(ls.step(), "");
    EXPECT_EQ(t->bc, 0xECEA);
    EXPECT_EQ(t->pc, 0x07C6);
    EXPECT_EQ(ls.step(), "");
    EXPECT_EQ(t->pc, 0x95FA) << "0x07C6 decodes as JP 0x95FA";
    EXPECT_EQ(kit::since(from, t.get()).native_in("window_overlay_update"), 0u) << "not the head case";
    // Two steps were taken and both must be counted as interpreted.
    EXPECT_EQ(kit::since(from, t.get()).interpreted, 2u);
    // The same region's real instruction starts stay native.
    lockstep_call(0x07B4, [](gb_context* c) { bus_write(c, kPauseActive, 1); }, {"window_overlay_update"});
}

// ---------------------------------------------------------------------------
// Metasprite writer dispatch into bank 1's writers, in lockstep.

struct SpriteCase {
    // Each case is one call through either of two entries: 0x1B58 moves the anchor before
    // dispatching and 0x1B76 leaves it where it was.
    const char* name;
    u16 entry;
    u8 type, height, width, flips;
    // The writer's number has the width in its high digit and the flip selection in its low one,
    // so 0x31 is width 3 with selection 1. The attributes join the type's bits with the selection
    // shifted up to bits 5 and 6: 0x03 with selection 1 gives 0x23, and 0x84 with selection 2
    // gives 0xC4.
    u8 writer, attributes, y_after, x_after;  // writer 0: none runs
};

// A placed sprite has its anchor moved up by 8 for each unit of height and left by 4 for each unit
// of width. For 2 x 3, (y, x) goes from (0x40, 0x50) to (0x30, 0x44). Selection 5 has no writer,
// but the anchor still moves and the selection byte stays 0x05.
TEST_F(HomeBankHudWindow, MetaspriteDispatchInLockstep) {
    const SpriteCase cases[] = {
        {"placed 2 x 3, x-flip", 0x1B58, 0x05, 2, 3, 1, 0x31, 0x23, 0x30, 0x44},
        {"unplaced 1 x 1, y-flip, type 0x85", 0x1B76, 0x85, 1, 1, 2, 0x12, 0xC4, 0x40, 0x50},
        {"placed 1 x 2, both flips", 0x1B58, 0x05, 1, 2, 3, 0x23, 0x63, 0x38, 0x48},
        {"flip selection 5: nothing", 0x1B58, 0x05, 2, 3, 5, 0x00, 0x05, 0x30, 0x44},
    };
    for (const SpriteCase& k : cases) {
        SCOPED_TRACE(k.name);
        const kit::Setup setup = [&k](gb_context* c) {
            // The type table, the writer table and the writers are in bank 1, so it has to be
            // mapped in place of the caller's bank.
            map_rom_bank(c, 1);
            bus_write(c, 0xC200, k.height);
            bus_write(c, 0xC201, k.width);
            // BC points to the size bytes, height first and width after it.
            c->bc = 0xC200;
            c->a = k.type;
            c->hl = 0xC345;
            // D starts as 0x12, which none of the cases uses as a type, so the type found in the
            // log was put into D by the dispatch.
            c->de = 0x1234;
            kit::set_ram(c, kAnchorY, 0x40);
            kit::set_ram(c, kAnchorX, 0x50);
            kit::set_ram(c, kFlipAttributes, k.flips);
            for (u16 a = kWriterLog; a < kWriterLog + 6; ++a) bus_write(c, a, 0);
        };
        const kit::Check check = [&k](gb_context* t) {
            EXPECT_EQ(ram(t, kAnchorY), k.y_after);
            EXPECT_EQ(ram(t, kAnchorX), k.x_after);
            EXPECT_EQ(ram(t, kFlipAttributes), k.attributes);
            EXPECT_EQ(ram(t, kWriterLog + 5), k.writer);
            // When no writer runs, the rest of the log and BC have nothing to show and are left
            // unchecked.
            if (k.writer) {
                EXPECT_EQ(ram(t, kWriterLog + 0), 0x45) << "HL as on entry";
                EXPECT_EQ(ram(t, kWriterLog + 1), 0xC3);
                EXPECT_EQ(ram(t, kWriterLog + 2), k.type) << "D = the type";
                EXPECT_EQ(ram(t, kWriterLog + 3), k.height);
                EXPECT_EQ(ram(t, kWriterLog + 4), k.attributes);
                // For width 3 and selection 1 this is 0x7A00 + 4 * 9 = 0x7A24, the address taken
                // from entry 9 of the patched table.
                EXPECT_EQ(t->bc, 0x7A00 + 4 * (4 * (k.width - 1) + k.flips)) << "BC = the writer";
            }
        };
        const kit::RoutineRun r = lockstep_call(k.entry, setup, {"metasprite_dispatch"}, check);
        EXPECT_GT(r.counted.native_in("metasprite_dispatch"), 10u);
    }
}

// ---------------------------------------------------------------------------
// Single services at their return, with the interpreter's machine compared
// whole. Each case's setup runs on both machines.

// The cases of this test: called from bank 0x3D with the stack clear of
// every buffer the cases write.
void run_cases(const std::vector<kit::Case>& cases) {
    // The shared setup has to take effect before a case's own: the fixed tile block case maps bank
    // 3 and expects to find bank 3 again at its return.
    kit::Shared shared;
    shared.setup = [](gb_context* c) { map_rom_bank(c, kCallerBank); };
    // The stack grows down from 0xCF00. The nearest buffer byte below it is the guard at 0xCC71,
    // and the 80-byte fill lies above, from 0xD5E0 on.
    shared.sp = 0xCF00;
    kit::run_cases(image_built(), cases, shared);
}

// Besides the result, most checks look at registers the routine should hand back unchanged, since
// callers can depend on them. The setups load those with recognisable values such as 0x1357 or
// 0xBEEF.
TEST_F(HomeBankHudWindow, RecordsAndTableIndex) {
    std::vector<kit::Case> cases = {
        {"row 0 is the table", 0x1CE5,
         [](gb_context* c) { c->a = 0; c->de = 0x4722; c->bc = 0x5566; flags(c, true, true, true, true); },
         [](gb_context* c) {
             EXPECT_EQ(c->hl, 0x4722);
             EXPECT_EQ(c->de, 0x4722);
             EXPECT_EQ(c->bc, 0x5566);
             EXPECT_TRUE(c->flag_z) << "Z kept";
             EXPECT_FALSE(c->flag_n);
         }, {"table_row_address"}},
        {"row 255", 0x1CE5, [](gb_context* c) { c->a = 255; c->de = 0x471C; flags(c, false, false, false, false); },
         [](gb_context* c) {
             // A row is 10 bytes long: 255 * 10 = 0x9F6, and 0x471C + 0x9F6 = 0x5112. The largest
             // index shows that the product is formed in sixteen bits.
             EXPECT_EQ(c->hl, 0x5112);
             EXPECT_EQ(c->a, 255);
             EXPECT_EQ(c->de, 0x471C);
             EXPECT_FALSE(c->flag_z);
         }, {"table_row_address"}},
        {"work position at 0xDD42", 0x2202,
         [](gb_context* c) {
             for (int k = 0; k < 4; ++k) kit::set_ram(c, static_cast<u16>(guest::work_position + k), 0xA0 + k);
             c->de = 0xDD42; c->hl = 0x1357; c->bc = 0x2468;
         },
         [](gb_context* c) {
             for (int k = 0; k < 4; ++k) EXPECT_EQ(ram(c, static_cast<u16>(0xDD42 + k)), 0xA0 + k);
             // DE ends just past the record, ready for the next one, and A holds the last byte
             // copied.
             EXPECT_EQ(c->de, 0xDD46);
             EXPECT_EQ(c->a, 0xA3);
             EXPECT_EQ(c->hl, 0x1357);
             EXPECT_EQ(c->bc, 0x2468);
         }, {"store_work_position"}},
        {"work position at 0xC0FE wraps in its page", 0x2202,
         [](gb_context* c) {
             for (int k = 0; k < 4; ++k) kit::set_ram(c, static_cast<u16>(guest::work_position + k), 0xB0 + k);
             // This guard is where the third byte would go if DE were advanced as a whole. The
             // routine steps E alone, so that byte lands at 0xC000 instead.
             bus_write(c, 0xC100, 0xEE);
             c->de = 0xC0FE;
         },
         [](gb_context* c) {
             EXPECT_EQ(ram(c, 0xC0FE), 0xB0);
             EXPECT_EQ(ram(c, 0xC0FF), 0xB1);
             EXPECT_EQ(ram(c, 0xC000), 0xB2);
             EXPECT_EQ(ram(c, 0xC001), 0xB3);
             EXPECT_EQ(ram(c, 0xC100), 0xEE);
             EXPECT_EQ(c->de, 0xC002);
         }, {"store_work_position"}},
        {"record with the fixed tail", 0x1B33,
         [](gb_context* c) { bus_write(c, 0xC300, 0x12); bus_write(c, 0xC301, 0x34); c->hl = 0xC300; c->de = 0xDD50; c->bc = 0x0102; },
         [](gb_context* c) {
             // The source supplies just the first two bytes, and the other three are constants
             // from the routine. That is why HL moves by 2 while DE moves by 5.
             const u8 want[5] = {0x12, 0x34, 0xA7, 0x57, 0x1E};
             for (int k = 0; k < 5; ++k) EXPECT_EQ(ram(c, static_cast<u16>(0xDD50 + k)), want[k]);
             EXPECT_EQ(c->hl, 0xC302);
             EXPECT_EQ(c->de, 0xDD55);
             EXPECT_EQ(c->a, 0x1E);
             EXPECT_EQ(c->bc, 0x0102);
         }, {"record_writer_fixed_tail"}},
        {"masked record on 0x10, 0x85", 0x1B46,
         [](gb_context* c) {
             bus_write(c, 0xC300, 0x10); bus_write(c, 0xC301, 0x85); bus_write(c, 0xC302, 0x99); bus_write(c, 0xC303, 0x98);
             // The carry is set on entry, so finding it clear afterwards is the routine's own
             // doing.
             c->hl = 0xC300; c->de = 0xDD50; flags(c, false, false, false, true);
         },
         [](gb_context* c) {
             // Four source bytes are consumed, as HL shows, but the values 0x99 and 0x98 don't
             // appear in the record.
             const u8 want[5] = {0x10, 0x85, 0x05, 0x00, 0x00};
             for (int k = 0; k < 5; ++k) EXPECT_EQ(ram(c, static_cast<u16>(0xDD50 + k)), want[k]);
             EXPECT_EQ(c->hl, 0xC304);
             EXPECT_EQ(c->de, 0xDD55);
             EXPECT_EQ(c->a, 0);
             EXPECT_FALSE(c->flag_c);
         }, {"record_writer_masked"}},
        {"plain record, wrapping inside its page", 0x1AFE,
         [](gb_context* c) {
             bus_write(c, 0xC300, 0x81); bus_write(c, 0xC301, 0x92); bus_write(c, 0xC302, 0xA3); bus_write(c, 0xC303, 0xB4);
             // Both bytes begin as 0xEE. The one at 0xDD00 must be replaced by the fourth source
             // byte, 0xB4, and the one at 0xDE00 must survive, which shows where the write went
             // after 0xDDFF.
             bus_write(c, 0xDD00, 0xEE); bus_write(c, 0xDE00, 0xEE);
             c->hl = 0xC300; c->de = 0xDDFD; c->bc = 0x7788; flags(c, false, true, true, true);
         },
         [](gb_context* c) {
             const u8 want[5] = {0x81, 0x92, 0xA3, 0xB4, 0x00};
             const u16 at[5] = {0xDDFD, 0xDDFE, 0xDDFF, 0xDD00, 0xDD01};
             for (int k = 0; k < 5; ++k) EXPECT_EQ(ram(c, at[k]), want[k]) << k;
             EXPECT_EQ(ram(c, 0xDE00), 0xEE) << "D is never advanced";
             EXPECT_EQ(c->hl, 0xC304);
             EXPECT_EQ(c->de, 0xDD02);
             EXPECT_EQ(c->bc, 0x7788);
             EXPECT_EQ(c->a, 0);
             EXPECT_FALSE(c->flag_c);
         }, {"record_writer_plain"}},
        {"bank-6 byte", 0x1AD7,
         [](gb_context* c) { c->hl = 0x4123; c->bc = 0x1122; c->de = 0x3344; flags(c, true, false, true, true); },
         [](gb_context* c) {
             // The value comes from bank 6, yet afterwards the caller's bank is mapped, and the
             // flags and the other register pairs are as they were. The result in A is the one
             // visible change.
             EXPECT_EQ(c->a, kBank6Byte);
             EXPECT_EQ(mapped_rom_bank(c), kCallerBank);
             EXPECT_EQ(ram(c, guest::current_rom_bank), kCallerBank);
             EXPECT_TRUE(c->flag_z && c->flag_h && c->flag_c && !c->flag_n) << "flags of entry";
             EXPECT_EQ(c->hl, 0x4123);
             EXPECT_EQ(c->bc, 0x1122);
             EXPECT_EQ(c->de, 0x3344);
         }, {"bank6_byte_read"}},
    };
    // The scaled copy of byte 3 = 0x05 at difficulties 0-3, the last at a
    // destination that wraps inside its page.
    const u8 scaled[4] = {0x50, 0x14, 0x05, 0x00};
    // Byte 3 is scaled by the difficulty while bytes 0 to 2 are copied as they are. For 0x05 the
    // results are 0x50, 0x14, 0x05 and 0x00, that is 16, 4, 1 and 0 times the value.
    for (u8 d = 0; d < 4; ++d) {
        // From 0xDDFC, four bytes reach the end of the page, so the closing zero falls on 0xDD00
        // and DE ends at 0xDD01.
        const u16 dest = d == 3 ? 0xDDFC : 0xDD60;
        cases.push_back({"scaled copy", 0x1B0E,
                         [d, dest](gb_context* c) {
                             // The lambdas hold d and dest by value because the cases run after
                             // the loop, when those variables are gone.
                             bus_write(c, 0xC300, 0x21); bus_write(c, 0xC301, 0x22); bus_write(c, 0xC302, 0x23); bus_write(c, 0xC303, 0x05);
                             bus_write(c, guest::difficulty_level, d);
                             c->hl = 0xC300; c->de = dest; c->bc = 0xBEEF;
                         },
                         [d, dest, scaled](gb_context* c) {
                             SCOPED_TRACE(d);
                             // Wraps the low byte and keeps the high one, as the routine does: for
                             // 0xDDFC, at(4) is 0xDD00.
                             auto at = [dest](int k) { return static_cast<u16>((dest & 0xFF00) | ((dest + k) & 0xFF)); };
                             EXPECT_EQ(ram(c, at(0)), 0x21);
                             EXPECT_EQ(ram(c, at(1)), 0x22);
                             EXPECT_EQ(ram(c, at(2)), 0x23);
                             EXPECT_EQ(ram(c, at(3)), scaled[d]);
                             EXPECT_EQ(ram(c, at(4)), 0x00);
                             EXPECT_EQ(c->hl, 0xC304);
                             EXPECT_EQ(c->de, at(5));
                             EXPECT_EQ(c->bc, 0xBEEF);
                             EXPECT_EQ(c->a, 0);
                         },
                         {"scaled_record_copy"}});
    }
    run_cases(cases);
}

TEST_F(HomeBankHudWindow, TileAndBufferServices) {
    run_cases({
        {"shade four pairs", 0x3E25,
         [](gb_context* c) {
             // Each pair is one tile row, low bit plane first, and the four pairs are rows of
             // colours 0, 1, 2 and 3. Colours 0 and 1 become 1 and 2, while 2 and 3 stay as they
             // are.
             const u8 in[8] = {0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF};
             for (int k = 0; k < 8; ++k) bus_write(c, static_cast<u16>(0xC300 + k), in[k]);
             // BC counts pairs, so 4 covers eight bytes. This ninth byte must not change.
             bus_write(c, 0xC308, 0x5A);
             c->hl = 0xC300; c->bc = 4;
         },
         [](gb_context* c) {
             const u8 out[8] = {0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};
             for (int k = 0; k < 8; ++k) EXPECT_EQ(ram(c, static_cast<u16>(0xC300 + k)), out[k]) << k;
             EXPECT_EQ(ram(c, 0xC308), 0x5A);
             EXPECT_EQ(c->hl, 0xC308);
             EXPECT_EQ(c->bc, 0);
             EXPECT_EQ(c->de, 0xFFFF) << "the last pair as read";
         }, {"shade_tile_rows"}},
        {"fill 80 bytes", 0x3700,
         [](gb_context* c) {
             // The filler reaches beyond the 80 bytes from 0xD5E1 to 0xD630 on both sides, so the
             // bytes at 0xD5E0 and 0xD631 show whether the fill starts and stops at the right
             // place.
             for (u16 a = 0xD5E0; a <= 0xD632; ++a) bus_write(c, a, 0x66);
             c->a = 0; c->de = 0xD5E1; c->bc = 0x0077;
         },
         [](gb_context* c) {
             EXPECT_EQ(ram(c, 0xD5E0), 0x66);
             for (u16 a = 0xD5E1; a <= 0xD630; ++a) ASSERT_EQ(ram(c, a), 0) << a;
             EXPECT_EQ(ram(c, 0xD631), 0x66);
             EXPECT_EQ(c->hl, 0xD631);
             EXPECT_EQ(c->b, 0);
             // C keeps its value, so a caller may hold something in it across the fill.
             EXPECT_EQ(c->c, 0x77);
             EXPECT_EQ(c->de, 0xD5E1);
             EXPECT_TRUE(c->flag_z);
         }, {"fill_80_bytes"}},
        {"text buffer reset", 0x3E05,
         [](gb_context* c) {
             // The buffer is the 60 bytes from 0xCC35 to 0xCC70, with one guard byte at each end.
             for (u16 a = 0xCC34; a <= 0xCC71; ++a) bus_write(c, a, 0x11);
             // The write position starts outside the buffer, which makes its return to 0xCC35
             // visible.
             kit::set_ram16(c, kTextDestination, 0xCC80);
             c->hl = 0x1234;
         },
         [](gb_context* c) {
             EXPECT_EQ(ram(c, 0xCC34), 0x11);
             for (u16 a = 0xCC35; a <= 0xCC70; ++a) ASSERT_EQ(ram(c, a), 0xC5) << a;
             EXPECT_EQ(ram(c, 0xCC71), 0x11);
             EXPECT_EQ(ram16(c, kTextDestination), 0xCC35);
             EXPECT_EQ(ram(c, kTextDirty), 1);
             EXPECT_EQ(c->hl, 0x1234);
             EXPECT_EQ(c->a, 1);
             EXPECT_EQ(c->b, 0);
             EXPECT_EQ(c->de, 0xCC35);
         }, {"reset_text_buffer"}},
        {"fixed tile block from bank 3", 0x3AC1,
         [](gb_context* c) {
             map_rom_bank(c, 3);
             bus_write(c, 0xFF40, 0x00);
             c->bc = 0x0300;  // the plain-copy unpacker copies BC bytes
             // The unpacked data fills 0x300 bytes of the buffer, but the copy to VRAM takes
             // 0x3B0. The marks fill the last 0xB0 bytes so that they too have a known value when
             // they arrive there.
             for (u16 a = 0xC835 + 0x300; a < 0xC835 + 0x3B0; ++a) bus_write(c, a, kBufferMark);
             flags(c, false, true, false, true);
         },
         [](gb_context* c) {
             for (u16 k = 0; k < 0x3B0; ++k) {
                 const u8 want = k < 0x300 ? kTileBlock[k] : kBufferMark;
                 ASSERT_EQ(ram(c, static_cast<u16>(0xC835 + k)), want) << k;
                 ASSERT_EQ(vram(c, c->vram_bank, static_cast<u16>(0x8C50 + k)), want) << k;
             }
             EXPECT_EQ(mapped_rom_bank(c), 3u);
             EXPECT_EQ(c->a, 3);
             EXPECT_TRUE(c->flag_n && c->flag_c && !c->flag_z) << "flags of entry";
             EXPECT_EQ(c->bc, 0);
             // Both pointers end 0x3B0 bytes past their start: 0xC835 becomes 0xCBE5 and 0x8C50
             // becomes 0x9000.
             EXPECT_EQ(c->hl, 0xCBE5);
             EXPECT_EQ(c->de, 0x9000);
         }, {"load_fixed_tile_block"}, 0.8},
    });
}

TEST_F(HomeBankHudWindow, SmallRoutinesAndTails) {
    run_cases({
        {"work-byte reset", 0x2D11,
         [](gb_context* c) {
             // The starting values differ from the results, so that each of the four bytes must
             // really be written. The frame counter set next is a bystander that has to keep its
             // 0x99.
             kit::set_ram(c, kPlatformIndex, 0x01); kit::set_ram(c, 0xFFDB, 0x02); kit::set_ram(c, 0xFFE0, 0x03); bus_write(c, 0xDFAD, 0x04);
             kit::set_ram(c, guest::frame_counter, 0x99); c->bc = 0x1111; c->de = 0x2222; c->hl = 0x3333;
         },
         [](gb_context* c) {
             EXPECT_EQ(ram(c, kPlatformIndex), 0xFF);
             EXPECT_EQ(ram(c, 0xFFDB), 0x20);
             EXPECT_EQ(ram(c, 0xFFE0), 0x20);
             EXPECT_EQ(ram(c, 0xDFAD), 0);
             EXPECT_EQ(ram(c, guest::frame_counter), 0x99);
             EXPECT_EQ(c->a, 0x20);
             // Z is set although A ends as 0x20. Loads don't change flags on this CPU, so they
             // needn't match the last value in A.
             EXPECT_TRUE(c->flag_z && !c->flag_n && !c->flag_h && !c->flag_c);
             EXPECT_EQ(c->bc, 0x1111);
             EXPECT_EQ(c->de, 0x2222);
             EXPECT_EQ(c->hl, 0x3333);
         }, {"reset_work_bytes"}},
        {"fixed-point step 0x50, 0x0C, 0x08", 0x2932,
         [](gb_context* c) { bus_write(c, 0xC310, 0x50); bus_write(c, 0xC311, 0x0C); bus_write(c, 0xC312, 0x08); c->hl = 0xC310; },
         [](gb_context* c) {
             // The first byte goes down by one, and HL ends just past the three bytes. The carry
             // is clear here and set in the next case, where the same step takes the first byte
             // from 0x00 to 0xFF.
             EXPECT_EQ(ram(c, 0xC310), 0x4F);
             EXPECT_EQ(ram(c, 0xC311), 0x04);
             EXPECT_EQ(ram(c, 0xC312), 0x08);
             EXPECT_EQ(c->hl, 0xC313);
             EXPECT_FALSE(c->flag_c);
         }, {"fixed_point_step"}},
        {"fixed-point step from 0 wraps", 0x2932,
         [](gb_context* c) { bus_write(c, 0xC310, 0x00); bus_write(c, 0xC311, 0x0C); bus_write(c, 0xC312, 0x08); c->hl = 0xC310; },
         [](gb_context* c) {
             EXPECT_EQ(ram(c, 0xC310), 0xFF);
             EXPECT_EQ(ram(c, 0xC311), 0x04);
             EXPECT_EQ(c->hl, 0xC313);
             EXPECT_TRUE(c->flag_c);
         }, {"fixed_point_step"}},
        {"character tile", 0x026C,
         [](gb_context* c) {
             c->a = 0x41;
             c->de = 0xC320;
             kit::set_ram(c, kTextTileBase, 0xA0);
             kit::set_ram(c, kTextTranslate, 0x00);  // no translation
         },
         [](gb_context* c) {
             // 0xC1 is the tile base 0xA0 plus 0x21, the distance of 0x41 from the space character
             // 0x20.
             EXPECT_EQ(ram(c, 0xC320), 0xC1);
             EXPECT_EQ(c->a, 0xC1);
             EXPECT_EQ(c->de, 0xC321);
         }, {"put_character_tile"}, 0.5},
        // The main-region routines fall through into the tails (no control
        // transfer in between): the sprite-pattern loader's list step runs
        // native and hands its successor 0x22A9 to the tail's own region,
        // and so does the single sprite's pointer store with 0x2997. Entered
        // at their own address the tails run native.
        {"bank restore after an 0xFF, through the list step", 0x2293,
         [](gb_context* c) { bus_write(c, 0xC4A7, 0x05); bus_write(c, 0xC330, 0xFF); c->hl = 0xC330; },
         [](gb_context* c) {
             // The list's first byte is already the end mark, so nothing is loaded and the step
             // goes straight to putting the bank back.
             EXPECT_EQ(c->a, kCallerBank) << "the bank saved on entry";
             EXPECT_EQ(c->hl, 0xC330) << "left at the end byte";
             EXPECT_EQ(mapped_rom_bank(c), kCallerBank);
             EXPECT_EQ(ram(c, guest::current_rom_bank), kCallerBank);
         }, {"bank_restore_tail"}},
        {"bank restore entered at 0x22A9", 0x22A9,
         [](gb_context* c) { kit::set_ram(c, guest::current_rom_bank, 0x07); c->a = 0x07; },
         [](gb_context* c) { EXPECT_EQ(mapped_rom_bank(c), 0x07u); }, {"bank_restore_tail"}},
        {"OAM pointer store, the single sprite's last step", 0x2991, [](gb_context* c) { c->hl = 0xC0A4; },
         [](gb_context* c) {
             EXPECT_EQ(ram16(c, guest::oam_write_pointer), 0xC0A4);
         }, {"camera_sprite"}},
        {"OAM pointer tail entered at 0x2997", 0x2997, [](gb_context* c) { c->hl = 0x1111; },
         [](gb_context* c) { EXPECT_EQ(c->hl, 0x1111); }, {"oam_pointer_tail"}},
        // The trampolines' targets are bank 1's item icon writers: with
        // their flags set the icon's two tiles reach the status bar (LCD
        // off, VRAM open), scene 5 (0xC3E3) picking the pair 0x14/0x15.
        {"far-call wrapper to 01:4B88", 0x0454,
         [](gb_context* c) {
             // The icon is written straight to the status bar in VRAM, which needs the LCD off as
             // in lockstep_call. The shared setup of these cases doesn't do that.
             bus_write(c, 0xFF40, 0x00);
             bus_write(c, kit::guest_addr("item_icon_flag_a"), 0x01);
             bus_write(c, kit::guest_addr("scene_at_loop_entry"), 0x05);
         },
         [](gb_context* c) {
             EXPECT_EQ(vram(c, 0, kit::guest_addr("item_icon_slot")), 0x14);
             EXPECT_EQ(vram(c, 0, static_cast<u16>(kit::guest_addr("item_icon_slot") + 1)), 0x15);
             EXPECT_EQ(mapped_rom_bank(c), kCallerBank);
         }, {"far_call_wrapper_4b88", "draw_item_icon_a"}, 0.9},
        {"far-call wrapper to bank 2", 0x0459, [](gb_context* c) { c->de = 0x6677; },
         [](gb_context* c) {
             EXPECT_EQ(ram(c, 0xDAFB), 0x66) << "D reached the target";
             EXPECT_EQ(mapped_rom_bank(c), kCallerBank);
         }, {"far_call_wrapper_bank2"}, 0.9},
        {"far-call wrapper to 01:4BDC", 0x045E,
         [](gb_context* c) {
             bus_write(c, 0xFF40, 0x00);
             bus_write(c, kit::guest_addr("item_icon_flag_b"), 0x01);
         },
         [](gb_context* c) {
             // The second icon has its own flag and tile pair but goes to the same slot as the
             // first, and this case sets no scene.
             EXPECT_EQ(vram(c, 0, kit::guest_addr("item_icon_slot")), 0x49);
             EXPECT_EQ(vram(c, 0, static_cast<u16>(kit::guest_addr("item_icon_slot") + 1)), 0x4A);
             EXPECT_EQ(mapped_rom_bank(c), kCallerBank);
         }, {"far_call_wrapper_4bdc", "draw_item_icon_b"}, 0.9},
        {"sequence start", 0x04D3,
         [](gb_context* c) { map_rom_bank(c, 1); bus_write(c, guest::scene_exit_byte, 0); bus_write(c, 0xDAFE, 0); },
         [](gb_context* c) {
             // Read low byte first, the two bytes are 0x2EDD. This case maps bank 1 over the
             // caller's bank because the routine calls 0x454B in whichever bank is mapped.
             EXPECT_EQ(ram(c, guest::sequence_address), 0xDD);
             EXPECT_EQ(ram(c, guest::sequence_address + 1), 0x2E);
             EXPECT_EQ(ram(c, guest::scene_exit_byte), 2);
             EXPECT_EQ(ram(c, 0xDAFE), 1) << "0x454B in the mapped bank";
         }, {"sequence_start"}, 0.7},
        {"lone return at 0x31CE", 0x31CE, [](gb_context* c) { c->de = 0x2222; },
         [](gb_context* c) { EXPECT_EQ(c->de, 0x2222); }, {"lone_return_31ce"}},
    });
}

// The endless wait: frame after frame in the vertical-blank wait, never
// leaving it, the same on both machines.
TEST_F(HomeBankHudWindow, EndlessWaitKeepsWaiting) {
    auto t = machine(image_built().bytes, true);
    auto i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    // No return address is put on the stack, because the routine isn't expected to return.
    for (gb_context* c : {t.get(), i.get()}) {
        c->sp = 0xC0F0;
        c->pc = 0x03B1;
    }
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    for (int k = 0; k < 60000; ++k) {
        // The wait and what it calls lie in the fixed bank below 0x4000, so a pc above that means
        // control has escaped. Checking before each step reports the first instruction that did.
        ASSERT_LT(t->pc, 0x4000) << "left the wait after " << k << " instructions";
        ASSERT_EQ(ls.step(), "");
    }
    EXPECT_LT(t->pc, 0x4000);
    // At most 16 bytes may be in use below the starting 0xC0F0. A wait that left something on the
    // stack each time round would go past that.
    EXPECT_GE(t->sp, 0xC0E0) << "no stack growth";
    EXPECT_GT(kit::since(from, t.get()).native_in("endless_vblank_wait"), 0u);
}

}  // namespace
