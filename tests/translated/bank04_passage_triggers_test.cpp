// Bank 4's passages and its two small services at the bank's head. The
// Up and Down checks are called past their first instruction (whose flag
// address no description gives) with A holding that flag, on a small map:
// the player's column 4, y 0x80, so the Up probe reads row 5 and the Down
// probe row 8. Rows of cases against the interpreter with the outcome the
// checks are meant to give; the backward copy on overlapping blocks; the
// right-edge clamp at and around its bound. Last, level frames of the test
// level in lockstep, where the player logic far-calls both checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host_api.h"
#include "savestate.h"
#include "support/door_rows.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/scripted_run.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kUpCheck = 0x404B, kDownCheck = 0x40E6;
const u16 kObjectX = kit::guest_addr("object_x");
const u16 kObjectY = kit::guest_addr("object_y");
const u16 kRange = kit::guest_addr("trigger_cell_range");
const u16 kDirection = kit::guest_addr("trigger_direction");
const u16 kUpFlag = kit::guest_addr("passage_up_flag");
const u16 kDownFlag = kit::guest_addr("passage_down_flag");
const u16 kHold = kit::guest_addr("hold_state");
const u16 kDownBlock = kit::guest_addr("down_check_block");
const u16 kCarried = kit::guest_addr("carried_object_index");
const u16 kStep = kit::guest_addr("script_step");
const u16 kJoypad = kit::guest_addr("joypad_held");
const u16 kScene = kit::guest_addr("scene_number");
const u16 kStartState = kit::guest_addr("movement_state_at_start");
const u16 kSubstate = kit::guest_addr("object_substate");
const u16 kState = kit::guest_addr("object_state");
const u16 kFall = kit::guest_addr("player_fall_state");
const u16 kStateByte = kit::guest_addr("player_state_byte");
const u16 kSceneState = kit::guest_addr("passage_scene_state");
const u16 kBounds = kit::guest_addr("blocking_tile_range");
const u16 kBoundsUp = kit::guest_addr("passage_bounds_up");
const u16 kBoundsDown = kit::guest_addr("passage_bounds_down");
const u16 kBoundsShared = kit::guest_addr("passage_bounds_shared");
const u16 kProbeOffset = kit::guest_addr("map_probe_y_offset");
constexpr u8 kUp = 0x40, kDown = 0x80, kB = 0x02, kA = 0x01;

// The objects' image with the four bytes before the Down check's RET at
// 04:418D, which no description gives, as NOPs.
const kit::BuiltImage& image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::builder();
        b.with_listing(home_bank::kCellProbes).without_stand_in(home_bank::kCellLookup);
        b.stand_ins({kit::fixture("object_behaviour_stand_ins.sm83")});
        b.patch_at(4, 0x4189, {0x00, 0x00, 0x00, 0x00}, "the bytes before 04:418D");
        return b.build();
    }();
    return img;
}

// The player (in the work area) at column 4, y 0x80; every map cell 0x29,
// the Up cell (row 5) and the Down cell (row 8) as given; passages 0x30 to
// 0x38; nothing that holds a check back; the action bytes and scene 0x0A's
// bounds set to values a check would change.
struct World {
    u8 up_cell = 0x29, down_cell = 0x29;
    u8 lowest = 0x30, highest = 0x38;
    u8 joypad = 0;
    u8 scene = 0x03;
};
void world(gb_context* c, const World& w) {
    objects::small_map(c, 0x29);
    kit::bus_write(c, objects::cell(4, 5), w.up_cell);
    kit::bus_write(c, objects::cell(4, 8), w.down_cell);
    kit::bus_write16(c, kObjectX, 0x0047);
    kit::bus_write16(c, kObjectY, 0x0080);
    kit::bus_write(c, kRange, w.highest);
    kit::bus_write(c, static_cast<u16>(kRange + 1), w.lowest);
    for (u16 a : {kDirection, kUpFlag, kDownFlag, kHold, kDownBlock, kStep}) kit::bus_write(c, a, 0);
    kit::bus_write(c, kCarried, 0xFF);
    kit::bus_write16(c, kProbeOffset, 0xEEEE);
    kit::bus_write(c, kJoypad, w.joypad);
    kit::bus_write(c, kScene, w.scene);
    for (u16 a : {kStartState, kSubstate, kState, kFall, kStateByte, kSceneState}) kit::bus_write(c, a, 0x5A);
    for (int k = 0; k < 8; ++k) kit::bus_write(c, static_cast<u16>(kBounds + k), static_cast<u8>(0xB0 + k));
    for (int k = 0; k < 4; ++k) {
        kit::bus_write(c, static_cast<u16>(kBoundsDown + k), static_cast<u8>(0xD0 + k));
        kit::bus_write(c, static_cast<u16>(kBoundsShared + k), static_cast<u8>(0xE0 + k));
        kit::bus_write(c, static_cast<u16>(kBoundsUp + k), static_cast<u8>(0xF0 + k));
    }
}

class Bank04PassageTriggers : public kit::TranslatedTest {
protected:
    Bank04PassageTriggers()
        : TranslatedTest(image(), {"up_trigger_check", "down_trigger_check", "read_trigger_cell_range",
                                   "copy_block_backward", "clamp_object_x_to_screen"}) {}
};

enum Fired { None, Up, Down };

struct Row {
    const char* name;
    u16 entry;
    World w;
    Fired want;
    std::function<void(gb_context*)> more = {};
    u8 first_flag = 0;
};

void run(const std::vector<Row>& rows) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.setup = [r](gb_context* c) {
            world(c, r.w);
            if (r.more) r.more(c);
            c->a = r.first_flag;
        };
        k.check = [r](gb_context* t) {
            const bool up = r.want == Up, down = r.want == Down;
            EXPECT_EQ(kit::ram(t, kDirection), up ? 1 : down ? 2 : 0);
            if (r.want != None) {  // a row that fires starts with both flags clear
                EXPECT_EQ(kit::ram(t, kUpFlag), up ? 1 : 0);
                EXPECT_EQ(kit::ram(t, kDownFlag), down ? 1 : 0);
            }
            if (r.want != None) {  // the probe's offset: 48 pixels up, one down
                EXPECT_EQ(kit::ram16(t, kProbeOffset), up ? 0xFFD0 : 0x0001);
            }
            EXPECT_EQ(kit::ram(t, kStartState), r.want == None ? 0x5A : 0x00);
            EXPECT_EQ(kit::ram(t, kSubstate), up ? 0x00 : 0x5A);
            EXPECT_EQ(kit::ram(t, kState), up ? 0x00 : 0x5A);
            EXPECT_EQ(kit::ram(t, kFall), down ? 0x00 : 0x5A);
            EXPECT_EQ(kit::ram(t, kStateByte), down ? 0x00 : 0x5A);
            u8 joypad = r.w.joypad;
            if (up) joypad &= 0xFE;
            if (down) joypad &= 0x7E;
            EXPECT_EQ(kit::ram(t, kJoypad), joypad);
            const bool swap = r.want != None && r.w.scene == 0x0A;
            EXPECT_EQ(kit::ram(t, kSceneState), swap ? (up ? 2 : 1) : 0x5A);
            for (int i = 0; i < 8; ++i) {
                u8 want = static_cast<u8>(0xB0 + i);
                if (swap) want = static_cast<u8>(i < 4 ? (up ? 0xF0 : 0xD0) + i : 0xE0 + i - 4);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kBounds + i)), want) << "bound " << i;
            }
        };
        k.spans = {r.entry == kUpCheck ? "up_trigger_check" : "down_trigger_check"};
        if (r.want != None) k.spans.insert(k.spans.end(), {"read_trigger_cell_range", "map_cell_under_object"});
        k.max_interpreted_share = 0.4;
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

void set(gb_context* c, u16 a, u8 v) { kit::bus_write(c, a, v); }

TEST_F(Bank04PassageTriggers, UpCheck) {
    run({
        {"Up at the lowest value", kUpCheck, {.up_cell = 0x30, .joypad = kUp | kA}, Up},
        {"Up at the highest value", kUpCheck, {.up_cell = 0x38, .joypad = kUp}, Up},
        {"Up between", kUpCheck, {.up_cell = 0x33, .joypad = kUp | kA | kB}, Up},
        {"below the range", kUpCheck, {.up_cell = 0x2F, .joypad = kUp}, None},
        {"above the range", kUpCheck, {.up_cell = 0x39, .joypad = kUp}, None},
        {"no passage in the scene", kUpCheck, {.up_cell = 0x00, .lowest = 0x00, .highest = 0x00, .joypad = kUp}, None},
        {"lowest above highest", kUpCheck, {.up_cell = 0x34, .lowest = 0x38, .highest = 0x30, .joypad = kUp}, None},
        {"Up not held", kUpCheck, {.up_cell = 0x33, .joypad = kDown}, None},
        {"the cell below does not count", kUpCheck, {.down_cell = 0x33, .joypad = kUp}, None},
        {"scene 0x0A swaps the bounds", kUpCheck, {.up_cell = 0x33, .joypad = kUp, .scene = 0x0A}, Up},
        {"the first flag", kUpCheck, {.up_cell = 0x33, .joypad = kUp}, None, {}, 0x01},
        {"a hold", kUpCheck, {.up_cell = 0x33, .joypad = kUp}, None, [](gb_context* c) { set(c, kHold, 1); }},
        {"a Down passage running", kUpCheck, {.up_cell = 0x33, .joypad = kUp}, None,
         [](gb_context* c) { set(c, kDownFlag, 1); }},
        {"an Up passage running", kUpCheck, {.up_cell = 0x33, .joypad = kUp}, None,
         [](gb_context* c) { set(c, kUpFlag, 1); }},
        {"carrying", kUpCheck, {.up_cell = 0x33, .joypad = kUp}, None, [](gb_context* c) { set(c, kCarried, 2); }},
        {"script running", kUpCheck, {.up_cell = 0x33, .joypad = kUp}, None, [](gb_context* c) { set(c, kStep, 1); }},
        {"the down block does not matter", kUpCheck, {.up_cell = 0x33, .joypad = kUp}, Up,
         [](gb_context* c) { set(c, kDownBlock, 1); }},
    });
}

TEST_F(Bank04PassageTriggers, DownCheck) {
    run({
        {"Down at the lowest value", kDownCheck, {.down_cell = 0x30, .joypad = kDown | kA}, Down},
        {"Down at the highest value", kDownCheck, {.down_cell = 0x38, .joypad = kDown | kUp}, Down},
        {"Down with B", kDownCheck, {.down_cell = 0x33, .joypad = kDown | kB}, None},
        {"below the range", kDownCheck, {.down_cell = 0x2F, .joypad = kDown}, None},
        {"above the range", kDownCheck, {.down_cell = 0x39, .joypad = kDown}, None},
        {"no passage in the scene", kDownCheck, {.down_cell = 0x00, .lowest = 0x00, .highest = 0x00, .joypad = kDown},
         None},
        {"Down not held", kDownCheck, {.down_cell = 0x33, .joypad = kUp}, None},
        {"the cell above does not count", kDownCheck, {.up_cell = 0x33, .joypad = kDown}, None},
        {"scene 0x0A swaps the bounds", kDownCheck, {.down_cell = 0x33, .joypad = kDown, .scene = 0x0A}, Down},
        {"the first flag", kDownCheck, {.down_cell = 0x33, .joypad = kDown}, None, {}, 0x80},
        {"the down block", kDownCheck, {.down_cell = 0x33, .joypad = kDown}, None,
         [](gb_context* c) { set(c, kDownBlock, 1); }},
        {"an Up passage of the same frame", kDownCheck, {.down_cell = 0x33, .joypad = kDown | kUp}, None,
         [](gb_context* c) { set(c, kUpFlag, 1); }},
        {"carrying", kDownCheck, {.down_cell = 0x33, .joypad = kDown}, None, [](gb_context* c) { set(c, kCarried, 0); }},
        {"script running", kDownCheck, {.down_cell = 0x33, .joypad = kDown}, None,
         [](gb_context* c) { set(c, kStep, 0x10); }},
        {"a hold does not matter", kDownCheck, {.down_cell = 0x33, .joypad = kDown}, Down,
         [](gb_context* c) { set(c, kHold, 1); }},
    });
}

// The range reader alone: carry and Z, B lowest and C highest.
TEST_F(Bank04PassageTriggers, RangeReader) {
    std::vector<kit::Case> cases;
    for (u8 highest : {0x00, 0x01, 0x9C}) {
        char name[32];
        std::snprintf(name, sizeof name, "highest 0x%02X", highest);
        kit::Case k;
        k.name = name;
        k.entry = 0x418E;
        k.spans = {"read_trigger_cell_range"};
        k.setup = [highest](gb_context* c) {
            kit::bus_write(c, kRange, highest);
            kit::bus_write(c, static_cast<u16>(kRange + 1), 0x17);
            c->b = 0xEE;
            c->c = 0xEE;
        };
        k.check = [highest](gb_context* t) {
            EXPECT_EQ(t->flag_c, highest ? 1 : 0);
            EXPECT_EQ(t->flag_z, highest ? 0 : 1);
            EXPECT_EQ(t->c, highest ? highest : 0xEE);
            EXPECT_EQ(t->b, highest ? 0x17 : 0xEE);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The backward copy: every source byte read before the overlapping
// destination above it overwrites it; one byte; a count whose high byte
// counts too; HL and DE come back.
TEST_F(Bank04PassageTriggers, BackwardCopy) {
    struct Copy {
        const char* name;
        u16 from, to, count;
    };
    constexpr u16 kSize = 0x400;
    const Copy copies[] = {{"one byte", 0xC900, 0xC940, 1},
                           {"overlapping, three up", 0xC900, 0xC903, 8},
                           {"apart", 0xC900, 0xC980, 0x20},
                           {"onto itself", 0xC904, 0xC904, 4},
                           {"0x200 bytes, overlapping one page up", 0xC900, 0xCA00, 0x200}};
    auto pattern = [](u16 i) { return static_cast<u8>((i * 7) ^ (i >> 8) ^ 0x5A); };
    std::vector<kit::Case> cases;
    for (const Copy& r : copies) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x4000;
        k.spans = {"copy_block_backward"};
        k.setup = [r, pattern](gb_context* c) {
            for (u16 i = 0; i < kSize; ++i) kit::bus_write(c, static_cast<u16>(0xC900 + i), pattern(i));
            c->h = static_cast<u8>(r.from >> 8);
            c->l = static_cast<u8>(r.from);
            c->d = static_cast<u8>(r.to >> 8);
            c->e = static_cast<u8>(r.to);
            c->b = static_cast<u8>(r.count >> 8);
            c->c = static_cast<u8>(r.count);
        };
        k.check = [r, pattern](gb_context* t) {
            std::vector<u8> before(kSize), want(kSize);
            for (u16 i = 0; i < kSize; ++i) before[i] = want[i] = pattern(i);
            for (u16 i = 0; i < r.count; ++i) want[r.to - 0xC900 + i] = before[r.from - 0xC900 + i];
            for (u16 i = 0; i < kSize; ++i)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(0xC900 + i)), want[i]) << "0x" << std::hex << 0xC900 + i;
            EXPECT_EQ(t->hl, r.from);
            EXPECT_EQ(t->de, r.to);
            EXPECT_EQ(t->bc, 0);
            EXPECT_EQ(t->a, 0);
            EXPECT_EQ(t->flag_z, 1);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

// The clamp: camera x + 0xA0 at most in scenes 0x0D and 0x1E, unless
// clamp_off.
TEST_F(Bank04PassageTriggers, RightEdgeClamp) {
    struct Clamp {
        const char* name;
        u8 scene, off;
        u16 x, want;
    };
    const u16 kBound = 0x03F0 + 0xA0;  // camera x 0x03F0: the bound's low byte carries into the high byte
    const Clamp rows[] = {
        {"scene 0x0D, one past", 0x0D, 0, kBound + 1, kBound},
        {"scene 0x1E, far past", 0x1E, 0, 0x0800, kBound},
        {"at the bound", 0x0D, 0, kBound, kBound},
        {"one below", 0x1E, 0, kBound - 1, kBound - 1},
        {"below by the high byte", 0x0D, 0, 0x03FF, 0x03FF},
        {"another scene", 0x0C, 0, 0x0800, 0x0800},
        {"clamp off", 0x1E, 1, 0x0800, 0x0800},
    };
    std::vector<kit::Case> cases;
    for (const Clamp& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x4016;
        k.spans = {"clamp_object_x_to_screen"};
        k.setup = [r](gb_context* c) {
            kit::bus_write(c, kScene, r.scene);
            kit::bus_write(c, kit::guest_addr("clamp_off"), r.off);
            kit::bus_write16(c, kit::guest_addr("camera_x"), 0x03F0);
            kit::bus_write16(c, kObjectX, r.x);
        };
        k.check = [r](gb_context* t) { EXPECT_EQ(kit::ram16(t, kObjectX), r.want); };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(4));
}

TEST_F(Bank04PassageTriggers, InLockstep) {
    struct Call {
        u16 entry;
        World w;
        const char* span;
    };
    const Call calls[] = {{kUpCheck, {.up_cell = 0x33, .joypad = kUp, .scene = 0x0A}, "up_trigger_check"},
                          {kDownCheck, {.down_cell = 0x33, .joypad = kDown, .scene = 0x0A}, "down_trigger_check"}};
    for (const Call& k : calls) {
        kit::RoutineCall call;
        call.entry = k.entry;
        call.setup = [k](gb_context* c) {
            kit::map_rom_bank(c, 4);
            world(c, k.w);
            c->a = 0;
        };
        call.spans = {k.span};
        call.max_interpreted_share = 0.4;
        kit::run_routine_lockstep(image(), call);
    }
}

// The test level (scene 1) on the real level frame routine and bank 1's
// player logic, which far-calls the Up check (01:6525 to 04:4048) and the
// Down check (01:6529 to 04:40E3, the far call's low byte put back to 0xE3)
// every frame. The checks' first instructions are stand-in bytes
// (fixtures/passage_check_heads.sm83: their flags at 0xDFF5 and 0xDFF6),
// the door row search finds no row, the cell probes are bank 4's own.
constexpr u16 kUpHeadFlag = 0xDFF5, kDownHeadFlag = 0xDFF6;
const kit::BuiltImage& frames_image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::builder();
        b.with_listing(home_bank::kCellProbes)
            .without_stand_in(home_bank::kCellLookup)
            .without_stand_in(home_bank::kPassageCalls)
            .without(home_bank::kFarCallLowByte)
            .patch_at(1, 0x652A, {0xE3}, "the low byte of the far call at 01:6529: the Down check")
            .stand_ins({kit::fixture("passage_check_heads.sm83")});
        doors::with_loop_jumps(b);
        return b.build();
    }();
    return img;
}

// Two machines, translated and interpreted, from one saved state of a
// level at its frame wait, run a frame at a time in lockstep with the
// buttons held in that frame.
class FramePair {
public:
    FramePair(const std::vector<u8>& img, gb_context* from)
        : t_(home_bank::machine(img, true)), i_(home_bank::machine(img, false)) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("dorvex-passage-frames-" + std::to_string(::getpid()) + ".state"))
                                     .string();
        std::filesystem::remove(path);
        ok_ = gb_context_save_state_file(from, path.c_str()) == 1 && gb_context_load_state_file(t_.get(), path.c_str()) == 1 &&
              gb_context_load_state_file(i_.get(), path.c_str()) == 1;
        std::filesystem::remove(path);
        for (int m = 0; m < 2; ++m) machine(m)->joypad_source = lines_[m];
        mark_ = kit::mark(t_.get());
    }
    ~FramePair() {
        for (int m = 0; m < 2; ++m) machine(m)->joypad_source = nullptr;
    }
    bool ok() const { return ok_; }
    // One level frame: from the frame wait through frame_counter's step to
    // the next frame wait.
    ::testing::AssertionResult frame(u8 buttons) {
        for (int m = 0; m < 2; ++m) kit::joypad_lines_of(buttons, lines_[m]);
        const u8 counter = kit::ram(t_.get(), guest::frame_counter);
        kit::Lockstep both(t_.get(), i_.get());
        const std::string d = both.until(
            [counter](const gb_context* c) {
                return kit::ram(c, guest::frame_counter) != counter && !c->halted && c->pc >= 0x14A4 && c->pc <= 0x14A8;
            },
            2000000);
        if (!d.empty()) return ::testing::AssertionFailure() << d;
        return ::testing::AssertionSuccess();
    }
    gb_context* t() const { return t_.get(); }
    u8 ram(u16 a) const { return kit::ram(t_.get(), a); }
    void write(u16 a, u8 v) {
        for (int m = 0; m < 2; ++m) kit::set_ram(machine(m), a, v);
    }
    kit::Counted counted() const { return kit::since(mark_, t_.get()); }

private:
    gb_context* machine(int m) const { return m ? i_.get() : t_.get(); }
    test_image::context_ptr t_, i_;
    u8 lines_[2][2] = {};
    bool ok_ = false;
    kit::CountMark mark_;
};

// Up in level frames: nothing while the scene has no passage or the cell 48
// pixels above the player lies outside the range; with Up and Down held and
// both the cell above and the cell under the player in the range, the Up
// check fires (trigger_direction 1, 0xDFB9 = 1) and the Down check of the
// same frame stops at 0xDFB9 (0xDFB8 stays 0). Prints the native share of
// these frames (the kit's count).
TEST_F(Bank04PassageTriggers, UpFiresInLevelFrames) {
    ASSERT_TRUE(frames_image().ok()) << frames_image().report();
    ASSERT_TRUE(frames_image().dropped.empty()) << frames_image().report();
    const std::vector<u8>& img = frames_image().bytes;
    ASSERT_EQ(dv_load(img.data(), img.size()), 1);
    ASSERT_EQ(dv_start_level(1), 1);
    gb_context* ctx = dv_current();
    ASSERT_TRUE(home_bank::run_to_frame_wait(ctx));
    FramePair pair(img, ctx);
    dv_close();
    ASSERT_TRUE(pair.ok());
    ASSERT_TRUE(pair.frame(0));

    // The cells the checks probe: the player's column, 48 pixels above its
    // y and one below.
    const u16 x = kit::ram16(pair.t(), guest::player_x), y = kit::ram16(pair.t(), guest::player_y);
    const u16 column = kit::ram16(pair.t(), static_cast<u16>(kit::guest_addr("map_column_offsets") + 2 * (x >> 4)));
    const u8 above = kit::ram(pair.t(), static_cast<u16>(guest::tile_map_buffer + column + static_cast<u8>((y - 0x30) >> 4)));
    const u8 below = kit::ram(pair.t(), static_cast<u16>(guest::tile_map_buffer + column + static_cast<u8>((y + 1) >> 4)));
    for (u16 a : {kUpHeadFlag, kDownHeadFlag, kDirection, kUpFlag, kDownFlag}) pair.write(a, 0);
    const u8 kButtonUpDown = kit::kButtonUp | kit::kButtonDown;

    pair.write(kRange, 0);
    ASSERT_TRUE(pair.frame(kit::kButtonUp));
    EXPECT_EQ(pair.ram(kDirection), 0) << "no passage in the scene";

    pair.write(kRange, static_cast<u8>(above + 1));
    pair.write(static_cast<u16>(kRange + 1), static_cast<u8>(above + 1));
    ASSERT_TRUE(pair.frame(kit::kButtonUp));
    EXPECT_EQ(pair.ram(kDirection), 0) << "the cell above (" << int{above} << ") outside the range";

    pair.write(kRange, std::max(above, below));
    pair.write(static_cast<u16>(kRange + 1), std::min(above, below));
    pair.write(kUpHeadFlag, 1);
    ASSERT_TRUE(pair.frame(kit::kButtonUp));
    EXPECT_EQ(pair.ram(kDirection), 0) << "the Up check's first flag";
    pair.write(kUpHeadFlag, 0);

    ASSERT_TRUE(pair.frame(kButtonUpDown));
    EXPECT_EQ(pair.ram(kDirection), 1) << "Up fires first";
    EXPECT_EQ(pair.ram(kUpFlag), 1);
    EXPECT_EQ(pair.ram(kDownFlag), 0) << "the Down check of the same frame returns at 0xDFB9";

    const kit::Counted counted = pair.counted();
    const double share = 1.0 - counted.interpreted_share();
    std::printf("[ passage frames ] %llu instructions native, %llu interpreted: native share %.4f\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                share);
    RecordProperty("native_share", std::to_string(share));
    for (const char* span : {"up_trigger_check", "down_trigger_check", "read_trigger_cell_range", "map_cell_under_object",
                             "player_state_logic", "level_frame"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
}

}  // namespace
