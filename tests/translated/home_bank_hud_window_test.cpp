// The HUD tile load, the window overlay and window position, the bank-6
// byte read, the record copy and writers, the metasprite writer dispatch,
// the table index, the tile and buffer services, the work-byte reset, the
// small routines and the two main-region tails, on the synthetic cartridge:
// run translated and compared with the interpreter, either at the return
// (routine harness) or at every instruction boundary (lockstep), and their
// outcomes checked.
//
// The image is the home-bank one without the scene stand-ins, with
// fixtures/hud_stand_ins.sm83 (the window attributes 06:4B15, the lives
// digits 03:5687, the window scroll 06:4A6A, the main-region routine that
// runs on into 0x2997, bank 1's sprite-grid writers), and the data the
// routines read: the HUD graphics at
// 04:66C1, 04:65F5 and 13:6278 (unpacked by the real data unpacker), the
// tile block at 04:62A2, the writer table 01:5F23, the object type table
// 01:529A with two type records, and a byte of bank 6.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/home_bank_image.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"

using namespace home_bank;

namespace {

constexpr u16 kWriterLog = 0xDAF0;    // HL low, HL high, D, height, attributes, writer
constexpr u16 kDigitsBank = 0xDAF6;   // ROM bank the lives-digit call was made from
constexpr u16 kScrollCalls = 0xDAF7;  // calls of 06:4A6A
constexpr u8 kCallerBank = 0x3D;
constexpr u8 kBank6Byte = 0x9C;

std::vector<u8> pattern(size_t n, u8 seed) {
    std::vector<u8> v(n);
    for (size_t k = 0; k < n; ++k) v[k] = static_cast<u8>(seed + 7 * k + (k >> 3));
    return v;
}
const std::vector<u8> kPart1 = pattern(200, 0x11);
const std::vector<u8> kPart2 = pattern(200, 0x5A);
const std::vector<u8> kPart3 = pattern(64, 0xC3);
const std::vector<u8> kTileBlock = pattern(0x300, 0x27);  // stops short of 04:65F5
constexpr u8 kBufferMark = 0x4E;  // tile_map_buffer beyond the unpacked bytes

// Writers for widths 1-3, four flip selections each, at 01:7A00 + 4 n.
std::vector<u8> writer_table() {
    std::vector<u8> t;
    for (int n = 0; n < 12; ++n) {
        const u16 a = static_cast<u16>(0x7A00 + 4 * n);
        t.push_back(a & 0xFF);
        t.push_back(a >> 8);
    }
    return t;
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        kit::ImageBuilder()
            .listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank02"})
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

u8 rd(const gb_context* c, u16 a) { return a >= 0xFF80 ? hram(c, a) : wram1(c, a); }
u8 vram(const gb_context* c, int bank, u16 a) { return c->vram[bank * 0x2000 + (a - 0x8000)]; }
void wr(gb_context* c, u16 a, u8 v) { gb_write8(c, a, v); }
void map_bank(gb_context* c, u8 bank) {
    c->hram[0x0F] = bank;  // current_rom_bank, then the register
    gb_write8(c, 0x2000, bank);
}
u32 mapped_bank(gb_context* c) { return gb_resolve_rom_bank(c, 0x4000); }
void select_vram_bank(gb_context* c, u8 bank) {
    c->hram[0x7C] = bank;  // vram_bank_shadow, then VBK
    gb_write8(c, 0xFF4F, bank);
}
void flags(gb_context* c, bool z, bool n, bool h, bool cy) {
    c->flag_z = z;
    c->flag_n = n;
    c->flag_h = h;
    c->flag_c = cy;
}

class HomeBankHudWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(image_built().ok()) << image_built().report(); }
};

// Calls `entry` on a translated and an all-interpreted machine (LCD off,
// interrupts off, the return trap as return address) and steps both one
// instruction at a time to the return, comparing every boundary.
struct LockstepRun {
    std::string difference;
    bool returned = false;
    kit::Counted counted;
    test_image::context_ptr translated, interpreted;
};
LockstepRun lockstep_call(u16 entry, const std::function<void(gb_context*)>& setup, uint64_t max_steps = 400000) {
    LockstepRun r;
    r.translated = machine(image_built().bytes, true);
    r.interpreted = machine(image_built().bytes, false);
    if (!r.translated || !r.interpreted) {
        r.difference = "no machine";
        return r;
    }
    const u16 trap = image_built().return_trap;
    for (gb_context* c : {r.translated.get(), r.interpreted.get()}) {
        gb_write8(c, 0xFF40, 0x00);
        c->ime = 0;
        setup(c);
        c->sp = 0xC0EE;
        gb_write8(c, 0xC0EE, trap & 0xFF);
        gb_write8(c, 0xC0EF, trap >> 8);
        c->pc = entry;
    }
    const kit::CountMark from = kit::mark(r.translated.get());
    Lockstep ls(r.translated.get(), r.interpreted.get());
    r.difference = ls.until_pc(trap, max_steps);
    r.returned = r.translated->pc == trap && r.translated->sp == 0xC0F0;
    r.counted = kit::since(from, r.translated.get());
    return r;
}

// ---------------------------------------------------------------------------
// HUD tile load, entered with VRAM bank 0 and with VRAM bank 1 selected.

TEST_F(HomeBankHudWindow, HudLoadInLockstepFromEitherVramBank) {
    for (u8 entry_vbk : {0, 1}) {
        SCOPED_TRACE(entry_vbk ? "VRAM bank 1 on entry" : "VRAM bank 0 on entry");
        const LockstepRun r = lockstep_call(0x2B75, [entry_vbk](gb_context* c) {
            map_bank(c, kCallerBank);
            for (int bank : {0, 1}) {  // marks the load must clear or leave alone
                select_vram_bank(c, static_cast<u8>(bank));
                for (u16 a = 0x9C00; a < 0xA000; a += 0x55) wr(c, a, 0x77);
                wr(c, 0x96FF, 0xA5);
                wr(c, 0x9740, 0xA5);
            }
            select_vram_bank(c, entry_vbk);
            for (u16 a = 0xDE7C; a <= 0xDEA3; ++a) wr(c, a, 0x55);
            wr(c, 0xDF87, 3);  // lives_count
        });
        ASSERT_EQ(r.difference, "");
        ASSERT_TRUE(r.returned);
        EXPECT_GT(r.counted.native_in("load_hud_tiles"), 30u);
        const gb_context* t = r.translated.get();

        for (u16 k = 0; k < 0xC0; ++k) ASSERT_EQ(vram(t, 1, 0x9000 + k), kPart1[k]) << "part 1 at " << k;
        for (u16 k = 0; k < 200; ++k) ASSERT_EQ(vram(t, 1, 0x90C0 + k), kPart2[k]) << "part 2 at " << k;
        for (u16 k = 0; k < 64; ++k) ASSERT_EQ(vram(t, 1, 0x9700 + k), kPart3[k]) << "part 3 at " << k;
        EXPECT_EQ(vram(t, 1, 0x96FF), 0xA5);
        EXPECT_EQ(vram(t, 1, 0x9740), 0xA5);
        EXPECT_EQ(vram(t, 0, 0x9000), 0x00) << "graphics go to bank 1 only";

        const int other = entry_vbk ? 0 : 1;
        for (u16 a = 0x9C00; a < 0xA000; ++a) {
            ASSERT_EQ(vram(t, entry_vbk, a), 0x00) << "window map of the entry bank at " << a;
            if (other == 1) ASSERT_EQ(vram(t, 1, a), 0x0F) << "attributes at " << a;
        }
        if (other == 0) EXPECT_EQ(vram(t, 0, 0x9C00), 0x77) << "bank 0 untouched when bank 1 is selected";

        EXPECT_EQ(t->vram_bank, entry_vbk);
        EXPECT_EQ(hram(t, 0xFFFC), entry_vbk);
        EXPECT_EQ(mapped_bank(r.translated.get()), kCallerBank);
        EXPECT_EQ(hram(t, 0xFF8F), kCallerBank);
        EXPECT_EQ(rd(t, kDigitsBank), kCallerBank) << "the caller's bank is back before the lives digits";

        // The row buffer: cleared, the frame tiles, the lives digit.
        for (u16 a = 0xDE7C; a <= 0xDEA3; ++a) {
            u8 want = 0;
            if (a == 0xDE80) want = 0x0C;
            if (a == 0xDE81) want = 0x0D;
            if (a == 0xDE94) want = 0x0E;
            if (a == 0xDE95) want = 0x0F;
            if (a == 0xDE96) want = 0x01;
            if (a == 0xDE97) want = 0x73;
            EXPECT_EQ(rd(t, a), want) << "hud_row_buffer at " << a;
        }
    }
}

// ---------------------------------------------------------------------------
// Window overlay: both modes, every speed choice, the carry, the scroll's
// last row and the wrapping LY-compare line.

struct OverlayCase {
    const char* name;
    u8 paused, follow, inside, buttons, fraction, player_y_low, player_y_high;
    u8 rows, y_shadow;
    // expected
    u8 speed, rate, new_fraction, new_player_low, new_player_high, wy, wx, lyc, rows_after, y_after, active_after;
};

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
    for (const OverlayCase& k : cases) {
        SCOPED_TRACE(k.name);
        const LockstepRun r = lockstep_call(0x07B4, [&k](gb_context* c) {
            wr(c, 0xDCD2, 0x31);
            wr(c, 0xDCD3, 0x32);
            wr(c, 0xDCD4, 0x33);
            wr(c, 0xC3EC, 0);
            wr(c, 0xDC95, k.paused);
            wr(c, 0xDF67, k.follow);
            wr(c, 0xDCCF, k.inside);
            c->hram[0x0A] = k.buttons;  // joypad_held
            wr(c, 0xDF6C, k.fraction);
            wr(c, 0xDF6D, 0);
            wr(c, 0xDF64, 0);
            c->hram[0x78] = k.player_y_low;
            c->hram[0x79] = k.player_y_high;
            wr(c, 0xDF7A, 0x60);
            wr(c, 0xDF7C, 0x90);
            wr(c, 0xC0B8, 0x20);
            wr(c, 0xC0BA, 0x10);
            wr(c, 0xDF65, k.y_shadow);
            wr(c, 0xDF66, 0x30);
            wr(c, 0xC3F8, k.rows);
            wr(c, 0xC3F9, 0x18);
            wr(c, 0xFF4A, 0);
            wr(c, 0xFF4B, 0);
            wr(c, 0xFF45, 0);
            wr(c, kScrollCalls, 0);
        });
        ASSERT_EQ(r.difference, "");
        ASSERT_TRUE(r.returned);
        EXPECT_GT(r.counted.native_in("window_overlay_update"), 10u);
        gb_context* t = r.translated.get();
        EXPECT_EQ(vram(t, 0, 0x9E00), 0x31);
        EXPECT_EQ(vram(t, 0, 0x9E01), 0x32);
        EXPECT_EQ(vram(t, 0, 0x9E02), 0x33);
        EXPECT_EQ(rd(t, 0xC3EC), k.active_after);
        EXPECT_EQ(rd(t, 0xDF6D), k.speed);
        EXPECT_EQ(rd(t, 0xDF64), k.rate);
        EXPECT_EQ(rd(t, 0xDF6C), k.new_fraction);
        EXPECT_EQ(hram(t, 0xFFF8), k.new_player_low);
        EXPECT_EQ(hram(t, 0xFFF9), k.new_player_high);
        EXPECT_EQ(gb_read8(t, 0xFF4A), k.wy);
        EXPECT_EQ(gb_read8(t, 0xFF4B), k.wx);
        EXPECT_EQ(gb_read8(t, 0xFF45), k.lyc);
        EXPECT_EQ(rd(t, 0xC3F8), k.rows_after);
        EXPECT_EQ(rd(t, 0xDF65), k.y_after);
        const bool scrolled_row = !k.paused && !k.follow && k.rows;
        EXPECT_EQ(rd(t, kScrollCalls), scrolled_row ? 1 : 0);
        EXPECT_EQ(rd(t, 0xC3F9), scrolled_row && k.y_shadow == 1 ? 0x20 : 0x18);
        if (k.active_after) EXPECT_EQ(gb_read8(t, 0xFF40) & 0x60, 0x60) << "window on, map 0x9C00";
    }
}

// The scroll mode to its end: the first row takes y_shadow passes, the next
// eight, then one pass parks LYC at 0x7F and clears the active flag.
TEST_F(HomeBankHudWindow, ScrollModeLiftsTheWindowAway) {
    auto t = machine(image_built().bytes, true);
    ASSERT_TRUE(t);
    const u16 trap = image_built().return_trap;
    gb_context* c = t.get();
    gb_write8(c, 0xFF40, 0x00);
    c->ime = 0;
    wr(c, 0xDC95, 0);
    wr(c, 0xDF67, 0);
    wr(c, 0xDF65, 3);
    wr(c, 0xC3F8, 2);
    wr(c, 0xC3F9, 0);
    const kit::CountMark from = kit::mark(c);
    int passes = 0;
    for (; passes < 40 && gb_read8(c, 0xFF45) != 0x7F; ++passes) {
        c->sp = 0xC0EE;
        gb_write8(c, 0xC0EE, trap & 0xFF);
        gb_write8(c, 0xC0EF, trap >> 8);
        c->pc = 0x07B4;
        ASSERT_TRUE(run_to(c, trap, 100000));
    }
    EXPECT_EQ(passes, 3 + 8 + 1);
    EXPECT_EQ(rd(c, 0xC3F9), 16);
    EXPECT_EQ(rd(c, 0xC3EC), 0);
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
        c->pc = 0x07C3;
    }
    // The case is really missing and the head's span is on.
    const int span = kit::span_named("window_overlay_update");
    ASSERT_GE(span, 0);
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    EXPECT_EQ(ls.step(), "");
    EXPECT_EQ(t->bc, 0xECEA);
    EXPECT_EQ(t->pc, 0x07C6);
    EXPECT_EQ(ls.step(), "");
    EXPECT_EQ(t->pc, 0x95FA) << "0x07C6 decodes as JP 0x95FA";
    EXPECT_EQ(kit::since(from, t.get()).native_in("window_overlay_update"), 0u) << "not the head case";
    EXPECT_EQ(kit::since(from, t.get()).interpreted, 2u);
    // The same region's real instruction starts stay native.
    const LockstepRun r = lockstep_call(0x07B4, [](gb_context* c) { wr(c, 0xDC95, 1); });
    EXPECT_EQ(r.difference, "");
    EXPECT_GT(r.counted.native_in("window_overlay_update"), 0u);
}

// ---------------------------------------------------------------------------
// Metasprite writer dispatch into bank 1's writers, in lockstep.

struct SpriteCase {
    const char* name;
    u16 entry;
    u8 type, height, width, flips;
    u8 writer, attributes, y_after, x_after;  // writer 0: none runs
};

TEST_F(HomeBankHudWindow, MetaspriteDispatchInLockstep) {
    const SpriteCase cases[] = {
        {"placed 2 x 3, x-flip", 0x1B58, 0x05, 2, 3, 1, 0x31, 0x23, 0x30, 0x44},
        {"unplaced 1 x 1, y-flip, type 0x85", 0x1B76, 0x85, 1, 1, 2, 0x12, 0xC4, 0x40, 0x50},
        {"placed 1 x 2, both flips", 0x1B58, 0x05, 1, 2, 3, 0x23, 0x63, 0x38, 0x48},
        {"flip selection 5: nothing", 0x1B58, 0x05, 2, 3, 5, 0x00, 0x05, 0x30, 0x44},
    };
    for (const SpriteCase& k : cases) {
        SCOPED_TRACE(k.name);
        const LockstepRun r = lockstep_call(k.entry, [&k](gb_context* c) {
            map_bank(c, 1);
            wr(c, 0xC200, k.height);
            wr(c, 0xC201, k.width);
            c->bc = 0xC200;
            c->a = k.type;
            c->hl = 0xC345;
            c->de = 0x1234;
            c->hram[0x2A] = 0x40;  // work_pointer low: y
            c->hram[0x2E] = 0x50;  // work_position + 2: x
            c->hram[0x3A] = k.flips;
            for (u16 a = kWriterLog; a < kWriterLog + 6; ++a) wr(c, a, 0);
        });
        ASSERT_EQ(r.difference, "");
        ASSERT_TRUE(r.returned);
        EXPECT_GT(r.counted.native_in("metasprite_dispatch"), 10u);
        gb_context* t = r.translated.get();
        EXPECT_EQ(hram(t, 0xFFAA), k.y_after);
        EXPECT_EQ(hram(t, 0xFFAE), k.x_after);
        EXPECT_EQ(hram(t, 0xFFBA), k.attributes);
        EXPECT_EQ(rd(t, kWriterLog + 5), k.writer);
        if (k.writer) {
            EXPECT_EQ(rd(t, kWriterLog + 0), 0x45) << "HL as on entry";
            EXPECT_EQ(rd(t, kWriterLog + 1), 0xC3);
            EXPECT_EQ(rd(t, kWriterLog + 2), k.type) << "D = the type";
            EXPECT_EQ(rd(t, kWriterLog + 3), k.height);
            EXPECT_EQ(rd(t, kWriterLog + 4), k.attributes);
            EXPECT_EQ(t->bc, 0x7A00 + 4 * (4 * (k.width - 1) + k.flips)) << "BC = the writer";
        }
    }
}

// ---------------------------------------------------------------------------
// Single services at their return, with the interpreter's machine compared
// whole. Each case's setup runs on both machines.

struct ServiceCase {
    const char* name;
    u16 entry;
    std::function<void(gb_context*)> setup;
    std::function<void(gb_context*)> check;
    const char* span;
    double interpreted_share = 0.0;
    bool native = true;  // false: reached by falling through interpreted code
};

void run_cases(const std::vector<ServiceCase>& cases) {
    for (const ServiceCase& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = k.entry;
        call.setup = [&k](gb_context* c) {
            map_bank(c, kCallerBank);
            k.setup(c);
        };
        call.sp = 0xCF00;  // clear of every buffer the cases write
        if (k.native) call.spans = {k.span};
        call.require_spans_on = k.native;
        call.max_interpreted_share = k.interpreted_share;
        const kit::RoutineRun run = kit::run_routine(image_built(), call);
        EXPECT_TRUE(kit::matches_interpreter(run, call));
        ASSERT_TRUE(run.returned) << run.difference;
        if (k.native) EXPECT_GT(run.counted.native_in(k.span), 0u);
        k.check(run.translated.get());
    }
}

TEST_F(HomeBankHudWindow, RecordsAndTableIndex) {
    std::vector<ServiceCase> cases = {
        {"row 0 is the table", 0x1CE5,
         [](gb_context* c) { c->a = 0; c->de = 0x4722; c->bc = 0x5566; flags(c, true, true, true, true); },
         [](gb_context* c) {
             EXPECT_EQ(c->hl, 0x4722);
             EXPECT_EQ(c->de, 0x4722);
             EXPECT_EQ(c->bc, 0x5566);
             EXPECT_TRUE(c->flag_z) << "Z kept";
             EXPECT_FALSE(c->flag_n);
         }, "table_row_address"},
        {"row 255", 0x1CE5, [](gb_context* c) { c->a = 255; c->de = 0x471C; flags(c, false, false, false, false); },
         [](gb_context* c) {
             EXPECT_EQ(c->hl, 0x5112);
             EXPECT_EQ(c->a, 255);
             EXPECT_EQ(c->de, 0x471C);
             EXPECT_FALSE(c->flag_z);
         }, "table_row_address"},
        {"work position at 0xDD42", 0x2202,
         [](gb_context* c) {
             for (int k = 0; k < 4; ++k) c->hram[0x2C + k] = static_cast<u8>(0xA0 + k);
             c->de = 0xDD42; c->hl = 0x1357; c->bc = 0x2468;
         },
         [](gb_context* c) {
             for (int k = 0; k < 4; ++k) EXPECT_EQ(rd(c, static_cast<u16>(0xDD42 + k)), 0xA0 + k);
             EXPECT_EQ(c->de, 0xDD46);
             EXPECT_EQ(c->a, 0xA3);
             EXPECT_EQ(c->hl, 0x1357);
             EXPECT_EQ(c->bc, 0x2468);
         }, "store_work_position"},
        {"work position at 0xC0FE wraps in its page", 0x2202,
         [](gb_context* c) {
             for (int k = 0; k < 4; ++k) c->hram[0x2C + k] = static_cast<u8>(0xB0 + k);
             wr(c, 0xC100, 0xEE);
             c->de = 0xC0FE;
         },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xC0FE), 0xB0);
             EXPECT_EQ(rd(c, 0xC0FF), 0xB1);
             EXPECT_EQ(rd(c, 0xC000), 0xB2);
             EXPECT_EQ(rd(c, 0xC001), 0xB3);
             EXPECT_EQ(rd(c, 0xC100), 0xEE);
             EXPECT_EQ(c->de, 0xC002);
         }, "store_work_position"},
        {"record with the fixed tail", 0x1B33,
         [](gb_context* c) { wr(c, 0xC300, 0x12); wr(c, 0xC301, 0x34); c->hl = 0xC300; c->de = 0xDD50; c->bc = 0x0102; },
         [](gb_context* c) {
             const u8 want[5] = {0x12, 0x34, 0xA7, 0x57, 0x1E};
             for (int k = 0; k < 5; ++k) EXPECT_EQ(rd(c, static_cast<u16>(0xDD50 + k)), want[k]);
             EXPECT_EQ(c->hl, 0xC302);
             EXPECT_EQ(c->de, 0xDD55);
             EXPECT_EQ(c->a, 0x1E);
             EXPECT_EQ(c->bc, 0x0102);
         }, "record_writer_fixed_tail"},
        {"masked record on 0x10, 0x85", 0x1B46,
         [](gb_context* c) {
             wr(c, 0xC300, 0x10); wr(c, 0xC301, 0x85); wr(c, 0xC302, 0x99); wr(c, 0xC303, 0x98);
             c->hl = 0xC300; c->de = 0xDD50; flags(c, false, false, false, true);
         },
         [](gb_context* c) {
             const u8 want[5] = {0x10, 0x85, 0x05, 0x00, 0x00};
             for (int k = 0; k < 5; ++k) EXPECT_EQ(rd(c, static_cast<u16>(0xDD50 + k)), want[k]);
             EXPECT_EQ(c->hl, 0xC304);
             EXPECT_EQ(c->de, 0xDD55);
             EXPECT_EQ(c->a, 0);
             EXPECT_FALSE(c->flag_c);
         }, "record_writer_masked"},
        {"bank-6 byte", 0x1AD7,
         [](gb_context* c) { c->hl = 0x4123; c->bc = 0x1122; c->de = 0x3344; flags(c, true, false, true, true); },
         [](gb_context* c) {
             EXPECT_EQ(c->a, kBank6Byte);
             EXPECT_EQ(mapped_bank(c), kCallerBank);
             EXPECT_EQ(hram(c, 0xFF8F), kCallerBank);
             EXPECT_TRUE(c->flag_z && c->flag_h && c->flag_c && !c->flag_n) << "flags of entry";
             EXPECT_EQ(c->hl, 0x4123);
             EXPECT_EQ(c->bc, 0x1122);
             EXPECT_EQ(c->de, 0x3344);
         }, "bank6_byte_read"},
    };
    // The scaled copy of byte 3 = 0x05 at difficulties 0-3, the last at a
    // destination that wraps inside its page.
    const u8 scaled[4] = {0x50, 0x14, 0x05, 0x00};
    for (u8 d = 0; d < 4; ++d) {
        const u16 dest = d == 3 ? 0xDDFC : 0xDD60;
        cases.push_back({"scaled copy", 0x1B0E,
                         [d, dest](gb_context* c) {
                             wr(c, 0xC300, 0x21); wr(c, 0xC301, 0x22); wr(c, 0xC302, 0x23); wr(c, 0xC303, 0x05);
                             wr(c, 0xDED9, d);
                             c->hl = 0xC300; c->de = dest; c->bc = 0xBEEF;
                         },
                         [d, dest, scaled](gb_context* c) {
                             SCOPED_TRACE(d);
                             auto at = [dest](int k) { return static_cast<u16>((dest & 0xFF00) | ((dest + k) & 0xFF)); };
                             EXPECT_EQ(rd(c, at(0)), 0x21);
                             EXPECT_EQ(rd(c, at(1)), 0x22);
                             EXPECT_EQ(rd(c, at(2)), 0x23);
                             EXPECT_EQ(rd(c, at(3)), scaled[d]);
                             EXPECT_EQ(rd(c, at(4)), 0x00);
                             EXPECT_EQ(c->hl, 0xC304);
                             EXPECT_EQ(c->de, at(5));
                             EXPECT_EQ(c->bc, 0xBEEF);
                             EXPECT_EQ(c->a, 0);
                         },
                         "scaled_record_copy"});
    }
    run_cases(cases);
}

TEST_F(HomeBankHudWindow, TileAndBufferServices) {
    run_cases({
        {"shade four pairs", 0x3E25,
         [](gb_context* c) {
             const u8 in[8] = {0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF};
             for (int k = 0; k < 8; ++k) wr(c, static_cast<u16>(0xC300 + k), in[k]);
             wr(c, 0xC308, 0x5A);
             c->hl = 0xC300; c->bc = 4;
         },
         [](gb_context* c) {
             const u8 out[8] = {0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};
             for (int k = 0; k < 8; ++k) EXPECT_EQ(rd(c, static_cast<u16>(0xC300 + k)), out[k]) << k;
             EXPECT_EQ(rd(c, 0xC308), 0x5A);
             EXPECT_EQ(c->hl, 0xC308);
             EXPECT_EQ(c->bc, 0);
             EXPECT_EQ(c->de, 0xFFFF) << "the last pair as read";
         }, "shade_tile_rows"},
        {"fill 80 bytes", 0x3700,
         [](gb_context* c) {
             for (u16 a = 0xD5E0; a <= 0xD632; ++a) wr(c, a, 0x66);
             c->a = 0; c->de = 0xD5E1; c->bc = 0x0077;
         },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xD5E0), 0x66);
             for (u16 a = 0xD5E1; a <= 0xD630; ++a) ASSERT_EQ(rd(c, a), 0) << a;
             EXPECT_EQ(rd(c, 0xD631), 0x66);
             EXPECT_EQ(c->hl, 0xD631);
             EXPECT_EQ(c->b, 0);
             EXPECT_EQ(c->c, 0x77);
             EXPECT_EQ(c->de, 0xD5E1);
             EXPECT_TRUE(c->flag_z);
         }, "fill_80_bytes"},
        {"text buffer reset", 0x3E05,
         [](gb_context* c) {
             for (u16 a = 0xCC34; a <= 0xCC71; ++a) wr(c, a, 0x11);
             c->hram[0x38] = 0x80; c->hram[0x39] = 0xCC;
             c->hl = 0x1234;
         },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xCC34), 0x11);
             for (u16 a = 0xCC35; a <= 0xCC70; ++a) ASSERT_EQ(rd(c, a), 0xC5) << a;
             EXPECT_EQ(rd(c, 0xCC71), 0x11);
             EXPECT_EQ(hram(c, 0xFFB8), 0x35);
             EXPECT_EQ(hram(c, 0xFFB9), 0xCC);
             EXPECT_EQ(rd(c, 0xDEC8), 1);
             EXPECT_EQ(c->hl, 0x1234);
             EXPECT_EQ(c->a, 1);
             EXPECT_EQ(c->b, 0);
             EXPECT_EQ(c->de, 0xCC35);
         }, "reset_text_buffer"},
        {"fixed tile block from bank 3", 0x3AC1,
         [](gb_context* c) {
             map_bank(c, 3);
             gb_write8(c, 0xFF40, 0x00);
             c->bc = 0x0300;  // the plain-copy unpacker copies BC bytes
             for (u16 a = 0xC835 + 0x300; a < 0xC835 + 0x3B0; ++a) wr(c, a, kBufferMark);
             flags(c, false, true, false, true);
         },
         [](gb_context* c) {
             for (u16 k = 0; k < 0x3B0; ++k) {
                 const u8 want = k < 0x300 ? kTileBlock[k] : kBufferMark;
                 ASSERT_EQ(rd(c, static_cast<u16>(0xC835 + k)), want) << k;
                 ASSERT_EQ(vram(c, c->vram_bank, static_cast<u16>(0x8C50 + k)), want) << k;
             }
             EXPECT_EQ(mapped_bank(c), 3u);
             EXPECT_EQ(c->a, 3);
             EXPECT_TRUE(c->flag_n && c->flag_c && !c->flag_z) << "flags of entry";
             EXPECT_EQ(c->bc, 0);
             EXPECT_EQ(c->hl, 0xCBE5);
             EXPECT_EQ(c->de, 0x9000);
         }, "load_fixed_tile_block", 0.8},
    });
}

TEST_F(HomeBankHudWindow, SmallRoutinesAndTails) {
    run_cases({
        {"work-byte reset", 0x2D11,
         [](gb_context* c) {
             c->hram[0x5C] = 0x01; c->hram[0x5B] = 0x02; c->hram[0x60] = 0x03; wr(c, 0xDFAD, 0x04);
             c->hram[0x5D] = 0x99; c->bc = 0x1111; c->de = 0x2222; c->hl = 0x3333;
         },
         [](gb_context* c) {
             EXPECT_EQ(hram(c, 0xFFDC), 0xFF);
             EXPECT_EQ(hram(c, 0xFFDB), 0x20);
             EXPECT_EQ(hram(c, 0xFFE0), 0x20);
             EXPECT_EQ(rd(c, 0xDFAD), 0);
             EXPECT_EQ(hram(c, 0xFFDD), 0x99);
             EXPECT_EQ(c->a, 0x20);
             EXPECT_TRUE(c->flag_z && !c->flag_n && !c->flag_h && !c->flag_c);
             EXPECT_EQ(c->bc, 0x1111);
             EXPECT_EQ(c->de, 0x2222);
             EXPECT_EQ(c->hl, 0x3333);
         }, "reset_work_bytes"},
        {"fixed-point step 0x50, 0x0C, 0x08", 0x2932,
         [](gb_context* c) { wr(c, 0xC310, 0x50); wr(c, 0xC311, 0x0C); wr(c, 0xC312, 0x08); c->hl = 0xC310; },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xC310), 0x4F);
             EXPECT_EQ(rd(c, 0xC311), 0x04);
             EXPECT_EQ(rd(c, 0xC312), 0x08);
             EXPECT_EQ(c->hl, 0xC313);
             EXPECT_FALSE(c->flag_c);
         }, "fixed_point_step"},
        {"fixed-point step from 0 wraps", 0x2932,
         [](gb_context* c) { wr(c, 0xC310, 0x00); wr(c, 0xC311, 0x0C); wr(c, 0xC312, 0x08); c->hl = 0xC310; },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xC310), 0xFF);
             EXPECT_EQ(rd(c, 0xC311), 0x04);
             EXPECT_EQ(c->hl, 0xC313);
             EXPECT_TRUE(c->flag_c);
         }, "fixed_point_step"},
        {"character tile", 0x026C,
         [](gb_context* c) {
             c->a = 0x41;
             c->de = 0xC320;
             c->hram[0x30] = 0xA0;  // text_tile_base
             c->hram[0x32] = 0x00;  // no translation
         },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xC320), 0xC1);
             EXPECT_EQ(c->a, 0xC1);
             EXPECT_EQ(c->de, 0xC321);
         }, "put_character_tile", 0.5},
        // The main-region routines fall through into the tails (no control
        // transfer in between): the sprite-pattern loader's list step runs
        // native and hands its successor 0x22A9 to the tail's own region;
        // the OAM pointer store is a stand-in, so the interpreter runs the
        // tail after it. Entered at their own address the tails run native.
        {"bank restore after an 0xFF, through the list step", 0x2293,
         [](gb_context* c) { wr(c, 0xC4A7, 0x05); wr(c, 0xC330, 0xFF); c->hl = 0xC330; },
         [](gb_context* c) {
             EXPECT_EQ(c->a, kCallerBank) << "the bank saved on entry";
             EXPECT_EQ(c->hl, 0xC330) << "left at the end byte";
             EXPECT_EQ(mapped_bank(c), kCallerBank);
             EXPECT_EQ(hram(c, 0xFF8F), kCallerBank);
         }, "bank_restore_tail"},
        {"bank restore entered at 0x22A9", 0x22A9,
         [](gb_context* c) { c->hram[0x0F] = 0x07; c->a = 0x07; },
         [](gb_context* c) { EXPECT_EQ(mapped_bank(c), 0x07u); }, "bank_restore_tail"},
        {"OAM pointer store", 0x2991, [](gb_context* c) { c->hl = 0xC0A4; },
         [](gb_context* c) {
             EXPECT_EQ(hram(c, 0xFFB0), 0xA4);
             EXPECT_EQ(hram(c, 0xFFB1), 0xC0);
         }, "oam_pointer_tail", 1.0, false},
        {"OAM pointer tail entered at 0x2997", 0x2997, [](gb_context* c) { c->hl = 0x1111; },
         [](gb_context* c) { EXPECT_EQ(c->hl, 0x1111); }, "oam_pointer_tail"},
        {"far-call wrapper to 01:4B88", 0x0454, [](gb_context* c) { c->bc = 0x4455; },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xDAF9), 0x44) << "B reached the target";
             EXPECT_EQ(mapped_bank(c), kCallerBank);
         }, "far_call_wrapper_4b88", 0.9},
        {"far-call wrapper to bank 2", 0x0459, [](gb_context* c) { c->de = 0x6677; },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xDAFB), 0x66) << "D reached the target";
             EXPECT_EQ(mapped_bank(c), kCallerBank);
         }, "far_call_wrapper_bank2", 0.9},
        {"far-call wrapper to 01:4BDC", 0x045E, [](gb_context* c) { c->bc = 0x4455; },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xDAFA), 0x55) << "C reached the target";
             EXPECT_EQ(mapped_bank(c), kCallerBank);
         }, "far_call_wrapper_4bdc", 0.9},
        {"sequence start", 0x04D3,
         [](gb_context* c) { map_bank(c, 1); wr(c, 0xDFAF, 0); wr(c, 0xDAFE, 0); },
         [](gb_context* c) {
             EXPECT_EQ(rd(c, 0xDF5E), 0xDD);
             EXPECT_EQ(rd(c, 0xDF5F), 0x2E);
             EXPECT_EQ(rd(c, 0xDFAF), 2);
             EXPECT_EQ(rd(c, 0xDAFE), 1) << "0x454B in the mapped bank";
         }, "sequence_start", 0.7},
        {"lone return at 0x31CE", 0x31CE, [](gb_context* c) { c->de = 0x2222; },
         [](gb_context* c) { EXPECT_EQ(c->de, 0x2222); }, "lone_return_31ce"},
    });
}

// The endless wait: frame after frame in the vertical-blank wait, never
// leaving it, the same on both machines.
TEST_F(HomeBankHudWindow, EndlessWaitKeepsWaiting) {
    auto t = machine(image_built().bytes, true);
    auto i = machine(image_built().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* c : {t.get(), i.get()}) {
        c->sp = 0xC0F0;
        c->pc = 0x03B1;
    }
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    const std::string d = ls.until([](const gb_context* c) { return c->pc >= 0x4000; }, 60000);
    EXPECT_EQ(d, "");
    EXPECT_LT(t->pc, 0x4000);
    EXPECT_GE(t->sp, 0xC0E0) << "no stack growth";
    EXPECT_GT(kit::since(from, t.get()).native_in("endless_vblank_wait"), 0u);
}

}  // namespace
