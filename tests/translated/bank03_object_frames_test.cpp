// The object frame handlers of bank 3, each called the game's way: through
// the home type dispatch 0x3416 for an object record whose type names the
// handler. The image is the home-bank one with object types 0x01-0x0D at
// 01:7F00 (one 16-byte type record each: +0x0A the frame list, +0x0C the
// handler), a frame list of three entries and its end mark at 01:7E80, and
// four distinct bytes in object_frame_table. Tables of cases against the
// interpreter with the outcome each handler is meant to give; repeated calls
// of the blinking and paused handlers in lockstep.
#include <gtest/gtest.h>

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

constexpr u16 kDispatch = 0x3416;  // the home type dispatch
const u16 kWorkPointer = kit::guest_addr("work_pointer");
const u16 kHeld = kit::guest_addr("attached_object_index");
const u16 kOverride = kit::guest_addr("object_frame_override");
const u16 kPause = kit::guest_addr("anim_pause_length");
const u16 kFrameCounter = kit::guest_addr("frame_counter");
const u16 kRecord = static_cast<u16>(guest::object_records + 2 * 0x10);  // record 2
constexpr u8 kSlot = 0x35;                                                // its spawn slot
constexpr u16 kTypeRecords = 0x7F00, kFrameList = 0x7E80;
const std::vector<u8> kFrameTable = {0x13, 0x24, 0x35, 0x46};

// The handlers, by the object type that names each.
struct Handler {
    u8 type;
    u16 addr;
    const char* span;
};
const Handler kHeldFrame{0x01, 0x6618, "held_object_frame"};
const Handler kListAnim{0x02, 0x663F, "list_anim_every_5"};
const Handler kCounted{0x03, 0x6649, "counted_anim_every_13"};
const Handler kLoneRet{0x04, 0x6651, "counted_anim_every_13"};
const Handler kZeroFrame{0x05, 0x6652, "state_zero_frame"};
const Handler kBlink{0x06, 0x6661, "blink_expire"};
const Handler kFieldBits{0x07, 0x6686, "field_bits_frame"};
const Handler kPaused{0x08, 0x66B8, "paused_anim"};
const Handler kStateFrame{0x09, 0x66EB, "state_frame"};
const Handler kCopyFrame{0x0A, 0x6726, "state_copy_frame"};
const Handler kPlatform3{0x0B, 0x6737, "platform_object_frames"};
const Handler kPlatform2{0x0C, 0x674B, "platform_object_frames"};
const Handler kExpire{0x0D, 0x67A2, "expire_anim"};
const Handler kAll[] = {kHeldFrame, kListAnim,  kCounted,  kLoneRet,   kZeroFrame, kBlink,  kFieldBits,
                        kPaused,    kStateFrame, kCopyFrame, kPlatform3, kPlatform2, kExpire};

const kit::BuiltImage& image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::base_builder();
        std::vector<u8> types(2 * 0x0E, 0x00);
        std::vector<u8> records(16 * 0x0E, 0x00);
        for (const Handler& h : kAll) {
            const u16 rec = static_cast<u16>(kTypeRecords + 16 * h.type);
            types[2 * h.type] = static_cast<u8>(rec);
            types[2 * h.type + 1] = static_cast<u8>(rec >> 8);
            u8* r = &records[16 * h.type];
            r[0x0A] = static_cast<u8>(kFrameList);
            r[0x0B] = static_cast<u8>(kFrameList >> 8);
            r[0x0C] = static_cast<u8>(h.addr);
            r[0x0D] = static_cast<u8>(h.addr >> 8);
        }
        b.patch("object_type_table", types);
        b.patch_at(1, kTypeRecords, records, "the handlers' type records");
        b.patch_at(1, kFrameList, {0x50, 0, 0, 0, 0x51, 0, 0, 0, 0x52, 0, 0, 0, 0xFF, 0, 0, 0}, "the frame list");
        b.patch("object_frame_table", kFrameTable);
        return b.build();
    }();
    return img;
}

u16 field(int offset) { return static_cast<u16>(kRecord + offset); }

// The record: the handler's type, y 0x0140, slot kSlot, the given frame,
// display, +9, +0x0A, +0x0C and +0x0D bytes; nothing held, no override.
struct Record {
    u8 frame = 0x00, display = 0x00, f9 = 0x00, fa = 0x00, fc = 0x00, fd = 0x00;
};

void put(gb_context* c, const Handler& h, const Record& r) {
    const u8 bytes[16] = {0x40, 0x01, 0x60, 0x00, kSlot, h.type, r.frame, r.display,
                          0x00, r.f9,   r.fa, 0x00, r.fc,  r.fd,   0x00,    0x00};
    for (int i = 0; i < 16; ++i) kit::bus_write(c, field(i), bytes[i]);
    kit::bus_write(c, kWorkPointer, static_cast<u8>(kRecord));
    kit::bus_write(c, static_cast<u16>(kWorkPointer + 1), static_cast<u8>(kRecord >> 8));
    kit::bus_write(c, kHeld, 0xFF);
    kit::bus_write(c, kOverride, 0x00);
    kit::bus_write(c, guest::sound_effect_queue, 0);
    kit::bus_write(c, static_cast<u16>(guest::object_spawn_slots + kSlot), 0x01);
    c->h = 0x12;  // the dispatch keeps the caller's HL
    c->l = 0x34;
}

bool parked(const gb_context* t) { return kit::ram(t, field(0)) == 0x1F && kit::ram(t, field(1)) == 0x1F; }
bool removed(const gb_context* t) {
    return kit::ram(t, field(4)) == 0xFD && kit::ram(t, static_cast<u16>(guest::object_spawn_slots + kSlot)) == 0xF9;
}
u8 queued(const gb_context* t) {
    return kit::ram(t, guest::sound_effect_queue) == 0 ? 0 : kit::ram(t, static_cast<u16>(guest::sound_effect_queue + 1));
}

// What a row expects after the handler: the frame, display, +9 and +0x0D
// bytes, whether the object is parked or removed, and the effect queued.
struct Want {
    u8 frame, display, f9, fd;
    bool parked = false, removed = false;
    u8 effect = 0;
};

struct Row {
    const char* name;
    Handler handler;
    Record record;
    Want want;
    std::function<void(gb_context*)> extra = {};
};

void run_rows(const std::vector<Row>& rows, double max_interpreted = 0.0) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kDispatch;
        k.spans = {"type_dispatch", r.handler.span};
        k.max_interpreted_share = max_interpreted;
        k.setup = [r](gb_context* c) {
            put(c, r.handler, r.record);
            if (r.extra) r.extra(c);
        };
        k.check = [r](gb_context* t) {
            EXPECT_EQ(kit::ram(t, field(6)), r.want.frame) << "frame byte";
            EXPECT_EQ(kit::ram(t, field(7)), r.want.display) << "display byte";
            EXPECT_EQ(kit::ram(t, field(9)), r.want.f9) << "+9";
            EXPECT_EQ(kit::ram(t, field(0x0D)), r.want.fd) << "+0x0D";
            EXPECT_EQ(parked(t), r.want.parked) << "parked";
            EXPECT_EQ(removed(t), r.want.removed) << "removed";
            EXPECT_EQ(queued(t), r.want.effect) << "sound effect";
            EXPECT_EQ(t->h, 0x12);
            EXPECT_EQ(t->l, 0x34);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases, kit::from_rom_bank(2));
}

class Bank03ObjectFrames : public kit::TranslatedTest {
protected:
    Bank03ObjectFrames()
        : TranslatedTest(image(), {"held_object_frame", "list_anim_every_5", "counted_anim_every_13",
                                   "state_zero_frame", "blink_expire", "field_bits_frame", "paused_anim",
                                   "state_frame", "state_copy_frame", "platform_object_frames", "expire_anim"}) {}
};

void hold(gb_context* c, u8 index) { kit::bus_write(c, kHeld, index); }
void override_on(gb_context* c) { kit::bus_write(c, kOverride, 0x01); }
void frame_counter(gb_context* c, u8 v) { kit::bus_write(c, kFrameCounter, v); }

// Fixed frames: the held object's, the state tests and the state copy.
TEST_F(Bank03ObjectFrames, FixedFramesFromState) {
    std::vector<Row> rows = {
        {"nothing held: 1", kHeldFrame, {0x77}, {0x01, 0, 0, 0}},
        {"record 2 held: 0", kHeldFrame, {0x77}, {0x00, 0, 0, 0}, [](gb_context* c) { hold(c, 2); }},
        {"record 3 held: 1", kHeldFrame, {0x77}, {0x01, 0, 0, 0}, [](gb_context* c) { hold(c, 3); }},
        {"record 0 held: 1", kHeldFrame, {0x77}, {0x01, 0, 0, 0}, [](gb_context* c) { hold(c, 0); }},
        {"lone RET keeps the byte", kLoneRet, {0x57, 0x04, 0x09}, {0x57, 0x04, 0x09, 0}},
        {"+0x0A 0: 0", kZeroFrame, {0x55, 0, 0, 0x00}, {0x00, 0, 0, 0}},
        {"+0x0A 0x80: 1", kZeroFrame, {0x55, 0, 0, 0x80}, {0x01, 0, 0, 0}},
        {"copy of +9", kCopyFrame, {0x00, 0, 0x5A}, {0x5A, 0, 0x5A, 0}},
    };
    // The state frame: 1, 2, 1, 0 for 1-4, parked at 5, 1 at 6, 0 for 0 and 7 on.
    const u8 states[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xFF};
    const u8 frames[] = {0x00, 0x01, 0x02, 0x01, 0x00, 0x33, 0x01, 0x00, 0x00, 0x00};
    static std::vector<std::string> names;
    names.reserve(std::size(states));
    for (size_t i = 0; i < std::size(states); ++i) {
        names.push_back("state " + std::to_string(states[i]));
        Want w{frames[i], 0, states[i], 0};
        w.parked = states[i] == 5;
        rows.push_back({names.back().c_str(), kStateFrame, {0x33, 0, states[i]}, w});
    }
    run_rows(rows);
}

// The field-bits frame: the override first, then a running +9, then bits 4-5
// of +0x0A through object_frame_table (the other bits ignored).
TEST_F(Bank03ObjectFrames, FieldBitsFrame) {
    run_rows({
        {"override", kFieldBits, {0x66, 0, 0x05, 0x30}, {0x02, 0, 0x05, 0}, override_on},
        {"override, +9 0", kFieldBits, {0x66, 0, 0x00, 0x30}, {0x02, 0, 0x00, 0}, override_on},
        {"+9 running", kFieldBits, {0x66, 0, 0x01, 0x30}, {0x00, 0, 0x01, 0}},
        {"bits 0", kFieldBits, {0x66, 0, 0x00, 0xCF}, {kFrameTable[0], 0, 0x00, 0}},
        {"bits 1", kFieldBits, {0x66, 0, 0x00, 0x1F}, {kFrameTable[1], 0, 0x00, 0}},
        {"bits 2", kFieldBits, {0x66, 0, 0x00, 0xA0}, {kFrameTable[2], 0, 0x00, 0}},
        {"bits 3", kFieldBits, {0x66, 0, 0x00, 0x30}, {kFrameTable[3], 0, 0x00, 0}},
    });
}

// The steppers the animating handlers reach: a step takes delay + 1 calls;
// the list handler restarts at the end mark, the counted ones at frame B.
TEST_F(Bank03ObjectFrames, AnimatedFrames) {
    run_rows({
        {"list: delay left", kListAnim, {0x31}, {0x21, 0, 0, 0}},
        {"list: step", kListAnim, {0x00}, {0x41, 0, 0, 0}},
        {"list: end mark restarts", kListAnim, {0x02}, {0x40, 0, 0, 0}},
        {"counted: delay left", kCounted, {0x51}, {0x41, 0, 0, 0}},
        {"counted: step", kCounted, {0x01}, {0xC2, 0, 0, 0}},
        {"counted: frame 3 restarts at 0", kCounted, {0x03}, {0xC0, 0, 0, 0}},
    });
}

// Blink and expire: +7 is 4 while bit 3 of the new counter is set; the call
// that makes the counter 0x40 removes the object for good.
TEST_F(Bank03ObjectFrames, BlinkAndExpire) {
    // Its first instruction runs in the interpreter.
    run_rows({
                 {"0 to 1", kBlink, {0x10, 0xAB, 0x00}, {0x10, 0x00, 0x01, 0}},
                 {"7 to 8", kBlink, {0x10, 0xAB, 0x07}, {0x10, 0x04, 0x08, 0}},
                 {"0x0F to 0x10", kBlink, {0x10, 0xAB, 0x0F}, {0x10, 0x00, 0x10, 0}},
                 {"0x17 to 0x18", kBlink, {0x10, 0x00, 0x17}, {0x10, 0x04, 0x18, 0}},
                 {"0x3F to 0x40 removes", kBlink, {0x10, 0xAB, 0x3F}, {0x10, 0xAB, 0x40, 0, false, true}},
                 {"0x40 to 0x41", kBlink, {0x10, 0xAB, 0x40}, {0x10, 0x00, 0x41, 0}},
                 {"0xFF to 0", kBlink, {0x10, 0xAB, 0xFF}, {0x10, 0x00, 0x00, 0}},
             },
             0.1);
}

// Animation with a pause: the countdown queues effect 0x0B only on the call
// that ends it; at 0 the list animates with +7 bit 2 clear, and its wrap
// restarts the pause with bit 2 set.
TEST_F(Bank03ObjectFrames, PausedAnimation) {
    auto pause = [](gb_context* c) { kit::bus_write(c, kPause, 0x27); };
    run_rows({
        {"2 to 1", kPaused, {0x11, 0xFF, 0x02}, {0x11, 0xFF, 0x01, 0}, pause},
        {"1 to 0 queues 0x0B", kPaused, {0x11, 0xFF, 0x01}, {0x11, 0xFF, 0x00, 0, false, false, 0x0B}, pause},
        {"0: delay left", kPaused, {0x31, 0xFF, 0x00}, {0x21, 0xFB, 0x00, 0}, pause},
        {"0: step", kPaused, {0x01, 0xFF, 0x00}, {0x82, 0xFB, 0x00, 0}, pause},
        {"0: wrap restarts the pause", kPaused, {0x02, 0x00, 0x00}, {0x80, 0x04, 0x27, 0}, pause},
    });
}

// The platform handlers act only at +0x0C = 2; they animate until the whole
// frame byte is 3 (6737) or 2 (674B), then blink with frame_counter and count
// +0x0D down, parking the object at 0.
TEST_F(Bank03ObjectFrames, PlatformFrames) {
    auto fc = [](u8 v) { return [v](gb_context* c) { frame_counter(c, v); }; };
    run_rows({
        {"+0x0C 1: nothing", kPlatform3, {0x01, 0x0B, 0, 0, 0x01, 0x05}, {0x01, 0x0B, 0, 0x05}, fc(0)},
        {"frame 1 animates", kPlatform3, {0x01, 0x0B, 0, 0, 0x02, 0x05}, {0x82, 0x0B, 0, 0x05}, fc(0)},
        {"frame 3, counter left, animates", kPlatform3, {0x13, 0x0B, 0, 0, 0x02, 0x05}, {0x03, 0x0B, 0, 0x05}, fc(0)},
        {"frame 3, counter 0: set bit 2", kPlatform3, {0x03, 0x0B, 0, 0, 0x02, 0x05}, {0x03, 0x0F, 0, 0x04}, fc(4)},
        {"frame 3, counter 2: AND 3", kPlatform3, {0x03, 0x0F, 0, 0, 0x02, 0x05}, {0x03, 0x03, 0, 0x04}, fc(6)},
        {"frame 3, counter 1: kept", kPlatform3, {0x03, 0xFB, 0, 0, 0x02, 0x05}, {0x03, 0xFB, 0, 0x04}, fc(1)},
        {"+0x0D 1 parks", kPlatform3, {0x03, 0x0B, 0, 0, 0x02, 0x01}, {0x03, 0x03, 0, 0x00, true}, fc(3 + 3)},
        {"+0x0D 0 wraps", kPlatform3, {0x03, 0x0B, 0, 0, 0x02, 0x00}, {0x03, 0x0B, 0, 0xFF}, fc(3)},
        {"frame 2 animates", kPlatform3, {0x02, 0x0B, 0, 0, 0x02, 0x05}, {0x80, 0x0B, 0, 0x05}, fc(0)},
        {"674B: frame 3, counter left, animates", kPlatform2, {0x13, 0x0B, 0, 0, 0x02, 0x05}, {0x03, 0x0B, 0, 0x05}, fc(0)},
        {"674B: frame 2 counts", kPlatform2, {0x02, 0x0B, 0, 0, 0x02, 0x05}, {0x02, 0x0F, 0, 0x04}, fc(0)},
    });
}

// The expiry animation: at +0x0D = 3 on every 8th frame the frame byte counts
// up, and the entry at 4 x the whole byte (8-bit) ending the list parks it.
TEST_F(Bank03ObjectFrames, ExpiryAnimation) {
    auto fc = [](u8 v) { return [v](gb_context* c) { frame_counter(c, v); }; };
    run_rows({
        {"+0x0D 2: nothing", kExpire, {0x01, 0, 0, 0, 0, 0x02}, {0x01, 0, 0, 0x02}, fc(0)},
        {"frame counter 4: nothing", kExpire, {0x01, 0, 0, 0, 0, 0x03}, {0x01, 0, 0, 0x03}, fc(4)},
        {"1 to 2", kExpire, {0x01, 0, 0, 0, 0, 0x03}, {0x02, 0, 0, 0x03}, fc(8)},
        {"2 to 3 parks", kExpire, {0x02, 0, 0, 0, 0, 0x03}, {0x03, 0, 0, 0x03, true}, fc(0)},
        {"0x42 to 0x43 parks (offset 0x0C)", kExpire, {0x42, 0, 0, 0, 0, 0x03}, {0x43, 0, 0, 0x03, true}, fc(0xF0)},
        {"0x3F to 0x40 (offset 0)", kExpire, {0x3F, 0, 0, 0, 0, 0x03}, {0x40, 0, 0, 0x03}, fc(0)},
    });
}

// In lockstep, one call each down the paths that end an object or restart
// an animation: removal, the pause's restart, parking.
TEST_F(Bank03ObjectFrames, EndingPathsInLockstep) {
    struct Call {
        Handler handler;
        Record record;
        u8 frame_counter;
        bool removed, parked;
    };
    const Call calls[] = {
        {kBlink, {0x10, 0x00, 0x3F}, 0, true, false},
        {kPaused, {0x02, 0x00, 0x00}, 0, false, false},
        {kPlatform3, {0x03, 0x0B, 0, 0, 0x02, 0x01}, 2, false, true},
        {kExpire, {0x02, 0, 0, 0, 0, 0x03}, 0, false, true},
        {kStateFrame, {0x33, 0, 0x05}, 0, false, true},
    };
    for (const Call& k : calls) {
        SCOPED_TRACE(k.handler.span);
        kit::RoutineCall call;
        call.entry = kDispatch;
        call.spans = {"type_dispatch", k.handler.span};
        call.max_interpreted_share = 0.1;
        call.setup = [k](gb_context* c) {
            kit::map_rom_bank(c, 2);
            put(c, k.handler, k.record);
            frame_counter(c, k.frame_counter);
            kit::bus_write(c, kPause, 0x03);
        };
        kit::run_routine_lockstep(image(), call, [k](gb_context* t) {
            EXPECT_EQ(removed(t), k.removed);
            EXPECT_EQ(parked(t), k.parked);
        });
    }
}

}  // namespace
