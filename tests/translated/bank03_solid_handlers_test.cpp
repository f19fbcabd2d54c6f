// Bank 3's touch handlers that make objects solid: the two push-backs
// (03:6DFE, 03:6FAC) and the three platforms (03:6FE5, 03:7059, and
// 03:70C5, whose translated tail starts at 03:70E0), each called the
// game's way: through the home touch dispatch 0x304D for a record whose
// kind's row of the touch-handler table names it. The object's top comes
// from its type record in bank 1 (through 0x3732); the head of 03:70C5 and
// the grab test 03:7171 are stand-ins (fixtures/grab_platform_stand_ins.sm83).
// Tables of cases against the interpreter with the outcome each handler is
// meant to give, and each handler once in lockstep.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_builder.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kDispatch = 0x304D;  // the home touch dispatch
const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kPlayerX = kit::guest_addr("player_x");
const u16 kPlayerY = kit::guest_addr("player_y");
const u16 kStartX = kit::guest_addr("player_start_x");
const u16 kVertical = kit::guest_addr("player_vertical_state");
const u16 kPlatform = kit::guest_addr("player_platform_index");
const u16 kWindowFlag = kit::guest_addr("pushback_window_flag");
const u16 kJumpBlocked = kit::guest_addr("jump_blocked");
const u16 kTouchFlags = kit::guest_addr("object_touch_flags");
const u16 kSavedFraction = kit::guest_addr("saved_motion_fraction");
const u16 kJumpStartSpeed = kit::guest_addr("jump_start_speed");
// The grab test's stand-in: its calls and the 0xFFAA it saw.
constexpr u16 kGrabCalls = 0xC8F0, kGrabSawIndex = 0xC8F1;

// The object: at y 0x0140, x 0x0260, type 3, whose type record gives a top
// offset of 0x20: its top is 0x0120.
constexpr u8 kType = 0x03;
constexpr u16 kTypeRecord = 0x7F40;  // bank 1
constexpr u8 kTopOffset = 0x20;
constexpr u16 kObjectY = 0x0140, kObjectX = 0x0260, kTop = kObjectY - kTopOffset;
constexpr u16 kStartXValue = 0x0351;  // another high byte than the player's
constexpr u8 kSlot = 0x21;

struct Handler {
    u8 kind;
    u16 addr;
    std::vector<std::string> spans;
};
const Handler kPushWide{0x01, 0x6DFE, {"pushback_wide"}};
const Handler kPushNarrow{0x02, 0x6FAC, {"pushback_narrow"}};
const Handler kPushNarrowLow{0x02, 0x6FAC, {"pushback_narrow", "pushback_narrow_low"}};
const Handler kLatch{0x03, 0x6FE5, {"platform_latch"}};
const Handler kOffset{0x04, 0x7059, {"platform_offset"}};
const Handler kGrab{0x05, 0x70C5, {"grab_platform"}};

kit::BuiltImage build_image() {
    kit::ImageBuilder b = home_bank::base_builder();
    // The grab test 03:7171 is a stand-in that the rows steer, so the
    // listing of the player contact tests stays out.
    b.without_listing("player_contact_tests.sm83");
    b.stand_ins({kit::fixture("grab_platform_stand_ins.sm83")});
    std::vector<u8> rows(16 * 6, 0xEE);
    for (const Handler* h : {&kPushWide, &kPushNarrow, &kLatch, &kOffset, &kGrab}) {
        rows[16 * h->kind] = static_cast<u8>(h->addr);
        rows[16 * h->kind + 1] = static_cast<u8>(h->addr >> 8);
    }
    b.patch("touch_handler_table", rows);
    std::vector<u8> types;
    for (int t = 0; t <= kType; ++t) {
        types.push_back(static_cast<u8>(kTypeRecord));
        types.push_back(static_cast<u8>(kTypeRecord >> 8));
    }
    b.patch("object_type_table", types);
    std::vector<u8> record(0x11, 0x00);
    record[0x10] = kTopOffset;
    b.patch_at(1, kTypeRecord, record, "the object's type record");
    return b.build();
}

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = build_image();
    return img;
}

class Bank03SolidHandlers : public kit::TranslatedTest {
protected:
    Bank03SolidHandlers()
        : TranslatedTest(image(), {"pushback_wide", "pushback_narrow", "pushback_narrow_low", "platform_latch",
                                   "platform_offset", "grab_platform"}) {}
};

u16 record_at(int index) { return static_cast<u16>(guest::object_records + 0x10 * index); }
u16 ram16(const gb_context* t, u16 addr) {
    return static_cast<u16>(kit::ram(t, addr) | kit::ram(t, static_cast<u16>(addr + 1)) << 8);
}

// The touch: record `index` of kind h at (y, kObjectX) with its state byte
// and +0x0D; the player at (x, player_y), free (vertical state 0x20,
// standing on nothing), the record's touch flag set.
struct Touch {
    u16 player_x = kObjectX, player_y = kTop;
    u16 y = kObjectY;
    u8 state = 0x00, fd = 0x00;
    u8 vertical = 0x20, platform = 0xFF, window = 0x01;
    int index = 5;
};

void put(gb_context* c, const Handler& h, const Touch& t) {
    const u16 rec = record_at(t.index);
    const u8 bytes[16] = {static_cast<u8>(t.y), static_cast<u8>(t.y >> 8), static_cast<u8>(kObjectX),
                          static_cast<u8>(kObjectX >> 8), kSlot, kType, t.state, 0x00, h.kind, 0x00, 0x00, 0x00, 0x00,
                          t.fd, 0x00, 0x00};
    for (int i = 0; i < 16; ++i) kit::bus_write(c, static_cast<u16>(rec + i), bytes[i]);
    kit::bus_write16(c, kWorkPointer, rec);
    kit::bus_write16(c, kPlayerX, t.player_x);
    kit::bus_write16(c, kPlayerY, t.player_y);
    kit::bus_write16(c, kStartX, kStartXValue);
    kit::bus_write(c, kVertical, t.vertical);
    kit::bus_write(c, kPlatform, t.platform);
    kit::bus_write(c, kWindowFlag, t.window);
    kit::bus_write(c, kJumpBlocked, 0x00);
    kit::bus_write(c, kSavedFraction, 0x33);
    kit::bus_write(c, kJumpStartSpeed, 0x44);
    for (u16 i = 0; i < 8; ++i) kit::bus_write(c, static_cast<u16>(kTouchFlags + i), 0x01);
    kit::bus_write(c, kGrabCalls, 0x00);
    kit::bus_write(c, kGrabSawIndex, 0xEE);
}

struct Row {
    std::string name;
    const Handler* handler;
    Touch touch;
    std::function<void(const gb_context*, const Touch&)> check;
};

// The rows call each handler directly, in the state the touch dispatch
// leaves (HL = the record, B its high byte, A its low byte, C = A + 8, DE =
// the handler, ROM bank 3 mapped), so that its clearing of jump_blocked,
// which the dispatch itself requires to be 0, shows.
void run_rows(const std::vector<Row>& rows, double share = 0.0) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.handler->addr;
        k.spans = r.handler->spans;
        k.max_interpreted_share = share;
        k.setup = [r](gb_context* c) {
            put(c, *r.handler, r.touch);
            kit::bus_write(c, kJumpBlocked, 0x01);
            const u16 rec = record_at(r.touch.index);
            c->hl = rec;
            c->b = static_cast<u8>(rec >> 8);
            c->a = static_cast<u8>(rec);
            c->c = static_cast<u8>(rec + 8);
            c->de = r.handler->addr;
        };
        k.check = [r](gb_context* t) {
            r.check(t, r.touch);
            EXPECT_EQ(ram16(t, record_at(r.touch.index)), r.touch.y) << "the record's y";
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(3));
}

// A push-back's outcome: player_x back at player_start_x or kept, the
// vertical state 0x20 or kept.
std::function<void(const gb_context*, const Touch&)> pushes(bool back, bool state) {
    return [back, state](const gb_context* t, const Touch& r) {
        EXPECT_EQ(ram16(t, kPlayerX), back ? kStartXValue : r.player_x) << "player_x";
        EXPECT_EQ(ram16(t, kPlayerY), r.player_y) << "player_y";
        EXPECT_EQ(kit::ram(t, kVertical), state ? 0x20 : r.vertical) << "vertical state";
        EXPECT_EQ(kit::ram(t, kPlatform), r.platform);
    };
}

// 03:6DFE: with the window flag 0 the push-back alone; else the push-back
// from 0x13 pixels away (low bytes, either side) and the vertical state
// 0x20 either way.
TEST_F(Bank03SolidHandlers, WidePushBack) {
    auto at = [](u16 x, u8 window = 0x01) {
        Touch t;
        t.player_x = x;
        t.window = window;
        t.vertical = 0x07;
        return t;
    };
    run_rows({
        {"window flag 0", &kPushWide, at(0x0265, 0x00), pushes(true, false)},
        {"window flag 0, far away", &kPushWide, at(0x0290, 0x00), pushes(true, false)},
        {"0x12 right", &kPushWide, at(0x0272), pushes(false, true)},
        {"0x13 right", &kPushWide, at(0x0273), pushes(true, true)},
        {"0x12 left", &kPushWide, at(0x024E), pushes(false, true)},
        {"0x13 left", &kPushWide, at(0x024D), pushes(true, true)},
        {"on the object's x", &kPushWide, at(0x0260), pushes(false, true)},
        {"0x112 right: low bytes only", &kPushWide, at(0x0372), pushes(false, true)},
        {"0x90 right reads as 0x70 left", &kPushWide, at(0x02F0), pushes(true, true)},
    });
}

// 03:6FAC: a record y low byte from 0x51 up, the push-back alone; below,
// the push-back from 9 pixels away and the vertical state 0x20.
TEST_F(Bank03SolidHandlers, NarrowPushBack) {
    auto at = [](u16 x, u16 y) {
        Touch t;
        t.player_x = x;
        t.y = y;
        t.vertical = 0x07;
        return t;
    };
    run_rows({
        {"y low 0x51", &kPushNarrowLow, at(0x0260, 0x0151), pushes(true, false)},
        {"y low 0xFF", &kPushNarrowLow, at(0x0261, 0x00FF), pushes(true, false)},
        {"y low 0x50, 9 right", &kPushNarrow, at(0x0269, 0x0150), pushes(true, true)},
        {"y low 0x50, 8 right", &kPushNarrow, at(0x0268, 0x0150), pushes(false, true)},
        {"9 left", &kPushNarrow, at(0x0257, 0x0240), pushes(true, true)},
        {"8 left", &kPushNarrow, at(0x0258, 0x0240), pushes(false, true)},
        {"0x108 right: low bytes only", &kPushNarrow, at(0x0368, 0x0140), pushes(false, true)},
    });
}

// A landing's outcome: on the record (its index, vertical state 0,
// jump_blocked 0, player_y = the top) or nothing changed.
std::function<void(const gb_context*, const Touch&)> lands(bool landed, u16 top = kTop, bool through_dispatch = false) {
    return [landed, top, through_dispatch](const gb_context* t, const Touch& r) {
        EXPECT_EQ(kit::ram(t, kPlatform), landed ? r.index : r.platform) << "platform index";
        EXPECT_EQ(kit::ram(t, kVertical), landed ? 0x00 : r.vertical) << "vertical state";
        if (!through_dispatch) {
            EXPECT_EQ(kit::ram(t, kJumpBlocked), landed ? 0x00 : 0x01) << "jump_blocked";
        }
        EXPECT_EQ(ram16(t, kPlayerY), landed ? top : r.player_y) << "player_y";
        EXPECT_EQ(ram16(t, kPlayerX), r.player_x) << "player_x";
    };
}

Touch player_at(u16 y, int index = 5) {
    Touch t;
    t.player_y = y;
    t.index = index;
    return t;
}
Touch with(Touch t, const std::function<void(Touch&)>& change) {
    change(t);
    return t;
}

// The landing window, the same for the three platforms: from 1 above the
// top to 3 below it (the distance's low byte: 256 below lands too), only
// for a free player.
TEST_F(Bank03SolidHandlers, LandingWindow) {
    std::vector<Row> rows;
    for (const Handler* h : {&kLatch, &kOffset}) {
        const std::string n = h == &kLatch ? "6FE5 " : "7059 ";
        rows.push_back({n + "on the top", h, player_at(kTop), lands(true)});
        rows.push_back({n + "1 above", h, player_at(kTop - 1), lands(true)});
        rows.push_back({n + "2 above", h, player_at(kTop - 2), lands(false)});
        rows.push_back({n + "3 below", h, player_at(kTop + 3), lands(true)});
        rows.push_back({n + "4 below", h, player_at(kTop + 4), lands(false)});
        rows.push_back({n + "256 below", h, player_at(kTop + 0x100), lands(true)});
        rows.push_back({n + "record 2", h, player_at(kTop + 1, 2), lands(true)});
        rows.push_back({n + "vertical state 0", h, with(player_at(kTop), [](Touch& t) { t.vertical = 0; }), lands(false)});
        rows.push_back({n + "vertical state 0x21", h, with(player_at(kTop), [](Touch& t) { t.vertical = 0x21; }),
                        lands(false)});
        rows.push_back({n + "on record 3 already", h, with(player_at(kTop), [](Touch& t) { t.platform = 3; }),
                        lands(false)});
    }
    run_rows(rows);
}

// 03:6FE5: only a record in state 0 carries the player (it is marked at
// +0x0D the first time); any other state releases the player (0x2D11).
TEST_F(Bank03SolidHandlers, PlatformWithState) {
    auto latch = [](u8 fd_after) {
        return [fd_after](const gb_context* t, const Touch& r) {
            lands(true)(t, r);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(r.index) + 0x0D)), fd_after) << "+0x0D";
        };
    };
    auto released = [](const gb_context* t, const Touch& r) {
        EXPECT_EQ(kit::ram(t, kPlatform), 0xFF);
        EXPECT_EQ(kit::ram(t, kVertical), 0x20);
        EXPECT_EQ(kit::ram(t, kSavedFraction), 0x00);
        EXPECT_EQ(kit::ram(t, kJumpStartSpeed), 0x20);
        EXPECT_EQ(ram16(t, kPlayerY), r.player_y);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(record_at(r.index) + 0x0D)), r.fd);
    };
    auto state = [](u8 s, u8 fd = 0) {
        return with(player_at(kTop), [s, fd](Touch& t) {
            t.state = s;
            t.fd = fd;
            t.vertical = 0x00;
            t.platform = 0x05;
        });
    };
    auto free_state = [](u8 s, u8 fd) {
        return with(player_at(kTop + 2), [s, fd](Touch& t) {
            t.state = s;
            t.fd = fd;
        });
    };
    run_rows({
        {"state 0x10: lands, +0x0D marked", &kLatch, free_state(0x10, 0x00), latch(0x01)},
        {"+0x0D already 1", &kLatch, free_state(0x00, 0x01), latch(0x01)},
        {"+0x0D 0x80 kept", &kLatch, free_state(0x00, 0x80), latch(0x80)},
        {"state 0x01 releases", &kLatch, state(0x01), released},
        {"state 0x0F releases", &kLatch, state(0x0F, 0x01), released},
        {"state 0x21 releases", &kLatch, state(0x21), released},
    });
}

// 03:7059 adds 16 on both sides: a top below 0x0110 carries into the high
// byte and still lands exactly on it.
TEST_F(Bank03SolidHandlers, OffsetPlatformAcrossAPage) {
    constexpr u16 kLowTop = 0x00F8;
    auto low = [](u16 player_y) {
        Touch t;
        t.y = kLowTop + kTopOffset;
        t.player_y = player_y;
        return t;
    };
    run_rows({
        {"on the top", &kOffset, low(kLowTop), lands(true, kLowTop)},
        {"3 below (the +16 carries)", &kOffset, low(kLowTop + 3), lands(true, kLowTop)},
        {"1 above", &kOffset, low(kLowTop - 1), lands(true, kLowTop)},
        {"8 below", &kOffset, low(kLowTop + 8), lands(false)},
    });
}

// 03:70C5: the grab test first (with the record's index in 0xFFAA), then
// within 12 pixels of the object's x (the 16-bit distance) the landing, and
// from 12 on the record's touch flag cleared instead.
TEST_F(Bank03SolidHandlers, GrabPlatform) {
    auto near = [](bool landed) {
        return [landed](const gb_context* t, const Touch& r) {
            lands(landed)(t, r);
            EXPECT_EQ(kit::ram(t, kGrabCalls), 1) << "the grab test ran once";
            EXPECT_EQ(kit::ram(t, kGrabSawIndex), r.index) << "with the record's index in 0xFFAA";
            for (int i = 0; i < 8; ++i) EXPECT_EQ(kit::ram(t, static_cast<u16>(kTouchFlags + i)), 1) << i;
        };
    };
    auto away = [](const gb_context* t, const Touch& r) {
        lands(false)(t, r);
        EXPECT_EQ(kit::ram(t, kGrabCalls), 1);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kTouchFlags + i)), i == r.index ? 0 : 1) << "touch flag " << i;
    };
    auto at = [](u16 x, u16 y = kTop, int index = 5) {
        Touch t;
        t.player_x = x;
        t.player_y = y;
        t.index = index;
        return t;
    };
    run_rows(
        {
            {"on the x", &kGrab, at(kObjectX), near(true)},
            {"11 left", &kGrab, at(kObjectX - 11), near(true)},
            {"12 left", &kGrab, at(kObjectX - 12), away},
            {"11 right", &kGrab, at(kObjectX + 11), near(true)},
            {"12 right", &kGrab, at(kObjectX + 12), away},
            {"0xFB left: the high byte's sign", &kGrab, at(kObjectX - 0xFB), away},
            {"0x105 right: a positive high byte", &kGrab, at(kObjectX + 0x105), near(true)},
            {"near, 4 below the top", &kGrab, at(kObjectX + 2, kTop + 4), near(false)},
            {"near, record 0", &kGrab, at(kObjectX - 3, kTop - 1, 0), near(true)},
            {"12 left, record 7", &kGrab, at(kObjectX - 12, kTop, 7), away},
        },
        0.5);
}

// Each handler once in lockstep with the interpreter, instruction by
// instruction, through the touch dispatch, which puts work_pointer back.
TEST_F(Bank03SolidHandlers, InLockstep) {
    const Row rows[] = {
        {"6DFE", &kPushWide, with(Touch{}, [](Touch& t) { t.player_x = 0x0273; }), pushes(true, true)},
        {"6FAC", &kPushNarrow, with(Touch{}, [](Touch& t) { t.player_x = 0x0257; }), pushes(true, true)},
        {"6FE5", &kLatch, player_at(kTop + 2), lands(true, kTop, true)},
        {"7059", &kOffset, player_at(kTop - 1), lands(true, kTop, true)},
        {"70C5", &kGrab, player_at(kTop + 3), lands(true, kTop, true)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        kit::RoutineCall call;
        call.entry = kDispatch;
        call.spans = r.handler->spans;
        call.spans.push_back("behaviour_handler_call");
        call.max_interpreted_share = r.handler == &kGrab ? 0.5 : 0.0;
        call.setup = [r](gb_context* c) {
            kit::map_rom_bank(c, 4);
            put(c, *r.handler, r.touch);
        };
        const kit::RoutineRun run = kit::run_routine_lockstep(image(), call, [r](gb_context* t) {
            r.check(t, r.touch);
            EXPECT_EQ(ram16(t, kWorkPointer), record_at(r.touch.index)) << "work_pointer restored";
        });
        for (const std::string& s : r.handler->spans) EXPECT_GT(run.counted.native_in(s), 0u) << s;
        std::printf("%s through the dispatch: %llu native, %llu interpreted\n", r.name.c_str(),
                    static_cast<unsigned long long>(run.counted.native_total),
                    static_cast<unsigned long long>(run.counted.interpreted));
    }
}

}  // namespace
