// The level loop's player work on the synthetic cartridge: the player
// checks, the damage cool-down, the edge clamp, the actor frame update, the
// attached-object placement and the collision box, run by a driver in the
// spare bank 0x3F for 16 frames in lockstep with the interpreter (a vertical
// blank raised inside the work every frame); and the sprite bounce step and
// the cool-down alone against the interpreter through the routine harness.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::step;

namespace {

const u16 kObjectState = kit::guest_addr("object_state");
const u16 kFallFlag = kit::guest_addr("fall_flag");
const u16 kCountdown = kit::guest_addr("message_countdown");
const u16 kSecondMessage = kit::guest_addr("second_message_pointer");
const u16 kPlayerBox = kit::guest_addr("player_box");
const u16 kAttachedObjectIndex = kit::guest_addr("attached_object_index");
const u16 kPlayerLowBox = kit::guest_addr("player_low_box");
const u16 kSceneXLimit = kit::guest_addr("scene_x_limit");
// Call counters that the lockstep test reads once after its last frame and expects to stand at 16,
// one call per frame. The frame baseline leaves both bytes alone, so the counts build up across
// frames.
constexpr u16 kStageCalls = 0xDAF0, kSpriteSetupCalls = 0xDAF3;
constexpr u8 kDriverBank = 0x3F;
// The driver (fixtures/player_stand_ins.sm83): the loop head with the frame
// wait, then one call per routine; each call's return address.
constexpr u16 kLoopHead = 0x4000, kAfterWait = 0x4003, kFrameEnd = 0x4015;
// CALL is three bytes long, so the return addresses lie 3 apart from 0x4003 on. The first equals
// kAfterWait and the last equals kFrameEnd; a call added to the driver changes this list,
// kFrameEnd and the factor 7 in the bank_checks bound.
const u16 kReturns[] = {0x4003, 0x4006, 0x4009, 0x400C, 0x400F, 0x4012, 0x4015};
const char* const kSpans[] = {"player_checks",      "damage_countdown",      "horizontal_clamp",
                              "actor_frame_update", "attached_object_place", "player_collision_box"};

// Anchor table 11:6CB4, (x, y) per entry; entry 3 is (0x04, 0xFE).
const std::vector<u8> kAnchors = {0x00, 0x00, 0x7F, 0x80, 0xF0, 0x05, 0x04, 0xFE};

kit::ImageBuilder player_builder() {
    kit::ImageBuilder b = builder();
    b.stand_ins({kit::fixture("player_stand_ins.sm83")}).patch("actor_anchor_table", kAnchors);
    return b;
}
// The image is built on the first call and then shared by the fixture and the cases, so it is
// const and each machine is made from its bytes.
const kit::BuiltImage& player_image() {
    static const kit::BuiltImage image = player_builder().build();
    return image;
}

// Every frame starts from this state: a player in play at (0x50, 0x80) with
// the camera at (0x0110, 0x0020), nothing due, Left and Right held, no
// attached object, the actor's tiles part-way through their upload (so the
// frame staging leaves the shown frame, whose id picks the anchor entry, as
// it is); records filled with 0xEE.
void frame_baseline(gb_context* ctx) {
    kit::bus_write(ctx, guest::player_state, 0);
    kit::bus_write(ctx, guest::failure_flag, 0);
    kit::bus_write(ctx, kFallFlag, 0);
    kit::bus_write(ctx, guest::fall_test_guard, 0);           // fall-test guard
    kit::bus_write(ctx, guest::scene_number, 0x05);        // scene
    kit::bus_write16(ctx, guest::player_y_copy, 0x0050);    // reference height
    kit::bus_write16(ctx, guest::player_y, 0x0080);    // player_y
    kit::bus_write16(ctx, guest::player_x, 0x0050);    // player_x
    // The actor's screen position is added to the camera to place it in the world: y 0x0020 + 0x40
    // = 0x0060 and x 0x0110 + 0x30 = 0x0140. The placement rows below start from these two sums.
    kit::bus_write(ctx, guest::actor_anchor, 0x40);        // actor y, x on screen
    kit::bus_write(ctx, 0xDE79, 0x30);
    kit::bus_write(ctx, guest::health, 3);           // health
    // A start value of 5 makes one run of the cool-down visible as 4, and tells it apart from a
    // cool-down that was cleared.
    kit::bus_write(ctx, guest::damage_cooldown, 5);
    kit::bus_write(ctx, kCountdown, 0);
    // Marker bytes, read back as the word 0x2211, that show whether the message step has replaced
    // the pointer.
    kit::bus_write(ctx, kSecondMessage, 0x11);
    kit::bus_write(ctx, kSecondMessage + 1, 0x22);
    kit::bus_write16(ctx, guest::sequence_address, 0x0000);    // no input script
    kit::bus_write16(ctx, guest::object_x, 0x0050);    // object_x
    // The clamp's right limit lies 0x98 above this value: 0x0100 + 0x98 = 0x0198.
    kit::bus_write16(ctx, kSceneXLimit, 0x0100);    // right limit 0x0198
    // Both direction bits are set, 0x20 for Left and 0x10 for Right, so a clamp shows which one it
    // took away and that the other stayed.
    kit::bus_write(ctx, guest::joypad_held, 0x30);
    // A non-zero marker: the clamp writes 0 here, so 0x77 afterwards means that it did not act.
    kit::bus_write(ctx, kObjectState, 0x77);
    kit::bus_write(ctx, kAttachedObjectIndex, 0xFF);        // no attached object
    kit::bus_write(ctx, guest::actor_flip, 0);           // facing right
    // Entry 3 holds x 0x04 and y 0xFE. The placement adds 8 to the x and 2 to the y, giving
    // offsets of 12 and 0, the latter because 0xFE + 2 wraps to 0 in a byte.
    kit::bus_write16(ctx, 0xC495, 3);         // anchor entry 3
    kit::bus_write(ctx, guest::actor_frame_state, 0x01);        // a quarter upload under way: the staging keeps the shown frame
    kit::bus_write16(ctx, guest::camera_x, 0x0110);    // camera x
    kit::bus_write16(ctx, guest::camera_y, 0x0020);    // camera y
    kit::bus_write(ctx, kPlayerLowBox, 0);
    // 0x80 bytes are eight records of 16. Refilling them in every frame keeps a placement in one
    // row from being taken for a write in the next.
    for (u16 a = guest::object_records; a < guest::object_records + 0x80; ++a) kit::bus_write(ctx, a, 0xEE);
}

std::vector<u8> box_of(const gb_context* ctx) {
    return {kit::ram(ctx, kPlayerBox), kit::ram(ctx, kPlayerBox + 1), kit::ram(ctx, kPlayerBox + 2), kit::ram(ctx, kPlayerBox + 3)};
}
// The box for the baseline position. Byte 1 is the 0x6E that the box routine returns in A, and
// byte 2 is byte 0 plus the 0x1C it returns in E: 0x76 + 0x1C = 0x92.
const std::vector<u8> kBox = {0x76, 0x6E, 0x92, 0x76};

// One row of the frame table. set changes the baseline on both machines just after the frame wait;
// check looks at the translated machine alone, since the lockstep comparison already ties the
// interpreter to it.
struct Frame {
    const char* name;
    std::function<void(gb_context*)> set;
    std::function<void(const gb_context*)> check;
};

// A record left as the baseline filled it.
void expect_untouched(const gb_context* ctx, int index) {
    for (int k = 0; k < 16; ++k) EXPECT_EQ(kit::ram(ctx, static_cast<u16>(guest::object_records + 16 * index + k)), 0xEE) << index << "+" << k;
}

// A row's position is its frame number, and it also fixes the instruction at which the vertical
// blank comes in. Moving a row therefore changes where its work is interrupted, and adding one
// means changing the 16 used in the lockstep test as well.
const std::vector<Frame>& frames() {
    static const std::vector<Frame> f = {
        {"in play, nothing due",
         [](gb_context*) {},
         [](const gb_context* c) {
             EXPECT_EQ(box_of(c), kBox);
             EXPECT_EQ(kit::ram(c, guest::failure_flag), 0);
             EXPECT_EQ(kit::ram(c, guest::player_state), 0);
             EXPECT_EQ(kit::ram(c, kFallFlag), 0);
             EXPECT_EQ(kit::ram(c, guest::damage_cooldown), 4);
             EXPECT_EQ(kit::ram(c, guest::joypad_held), 0x30);
             EXPECT_EQ(kit::ram(c, kObjectState), 0x77);
             for (int r = 0; r < 8; ++r) expect_untouched(c, r);
         }},
        {"out of play: only the failure flag",
         [](gb_context* c) {
             // State 3 is combined with inputs that would set off the other checks: a running
             // message count, health 0xFF, a position inside the band and a height past the fall
             // line. A step that ran in spite of the state would change one of the values checked
             // below.
             kit::bus_write(c, guest::player_state, 3);
             kit::bus_write(c, kCountdown, 5);
             kit::bus_write(c, guest::health, 0xFF);
             kit::bus_write(c, guest::actor_anchor, 170);
             kit::bus_write16(c, guest::player_y, 0x00C9);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::failure_flag), 1);
             EXPECT_EQ(kit::ram(c, guest::player_state), 3);
             EXPECT_EQ(kit::ram(c, kCountdown), 5);
             EXPECT_EQ(kit::ram(c, kFallFlag), 0);
             EXPECT_EQ(kit::ram(c, guest::damage_cooldown), 4) << "the cool-down is a call of its own";
             EXPECT_EQ(kit::ram16(c, kSecondMessage), 0x2211);
         }},
        {"fall: player_y 0xC8 is not below",
         [](gb_context* c) { kit::bus_write16(c, guest::player_y, 0x00C8); },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, kFallFlag), 0); }},
        {"fall: player_y 0xC9 is",
         [](gb_context* c) { kit::bus_write16(c, guest::player_y, 0x00C9); },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, kFallFlag), 1); }},
        {"fall: not tested in scene 0x15",
         [](gb_context* c) {
             // The same height that raises the fall flag in the row before, so the scene number
             // alone accounts for the flag staying 0.
             kit::bus_write16(c, guest::player_y, 0x00C9);
             kit::bus_write(c, guest::scene_number, 0x15);
         },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, kFallFlag), 0); }},
        {"band 159",
         [](gb_context* c) {
             // The last position before the band, which runs from 160 to 199. The count going from
             // 2 to 1 proves that the checks after the band test still ran.
             kit::bus_write(c, guest::actor_anchor, 159);
             kit::bus_write(c, kCountdown, 2);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::player_state), 0);
             EXPECT_EQ(kit::ram(c, kCountdown), 1);
         }},
        {"band 160 ends the checks",
         [](gb_context* c) {
             // Health 0xFF and a running count are set so that an early end can be seen. Had the
             // checks gone on, the count would be 1 and the health step would have made the state
             // 1, as in the row for 200.
             kit::bus_write(c, guest::actor_anchor, 160);
             kit::bus_write(c, guest::health, 0xFF);
             kit::bus_write(c, kCountdown, 2);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::player_state), 3);
             EXPECT_EQ(kit::ram(c, kCountdown), 2);
             EXPECT_EQ(kit::ram(c, guest::damage_cooldown), 4) << "the health step did not run";
             EXPECT_EQ(kit::ram(c, guest::failure_flag), 0) << "the failure follows a frame later";
         }},
        {"band 199",
         [](gb_context* c) { kit::bus_write(c, guest::actor_anchor, 199); },
         [](const gb_context* c) { EXPECT_EQ(kit::ram(c, guest::player_state), 3); }},
        {"band 200, health used up",
         [](gb_context* c) {
             // The first position past the band, so the checks go on to the health step. The
             // baseline's 5 would leave the cool-down at 4 after its own call; finding 0 shows
             // that the health step changed it first.
             kit::bus_write(c, guest::actor_anchor, 200);
             kit::bus_write(c, guest::health, 0xFF);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::player_state), 1);
             EXPECT_EQ(kit::ram(c, guest::damage_cooldown), 0);
         }},
        {"message count-down reaches 0",
         [](gb_context* c) { kit::bus_write(c, kCountdown, 1); },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, kCountdown), 0);
             EXPECT_EQ(kit::ram(c, kSecondMessage), 0xD4);
             EXPECT_EQ(kit::ram(c, kSecondMessage + 1), 0x60);
         }},
        {"clamp at x 7",
         [](gb_context* c) { kit::bus_write16(c, guest::object_x, 0x0007); },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::joypad_held), 0x10);
             EXPECT_EQ(kit::ram(c, kObjectState), 0);
         }},
        {"no clamp at x 8",
         [](gb_context* c) { kit::bus_write16(c, guest::object_x, 0x0008); },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::joypad_held), 0x30);
             EXPECT_EQ(kit::ram(c, kObjectState), 0x77);
         }},
        {"clamp at x 0x198",
         [](gb_context* c) { kit::bus_write16(c, guest::object_x, 0x0198); },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::joypad_held), 0x20);
             EXPECT_EQ(kit::ram(c, kObjectState), 0);
         }},
        {"no clamp at x 0x197; the lower box",
         [](gb_context* c) {
             kit::bus_write16(c, guest::object_x, 0x0197);
             kit::bus_write(c, kPlayerLowBox, 1);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::joypad_held), 0x30);
             EXPECT_EQ(kit::ram(c, kObjectState), 0x77);
             // Only the last byte differs from the ordinary box, 0x80 in place of 0x76.
             EXPECT_EQ(box_of(c), (std::vector<u8>{0x76, 0x6E, 0x92, 0x80}));
         }},
        {"no clamp while a script runs; record 0 placed facing right",
         [](gb_context* c) {
             // x 7 is clamped in an earlier row, so the keys and the object state surviving here
             // is due to the non-zero script address.
             kit::bus_write16(c, guest::object_x, 0x0007);
             kit::bus_write16(c, guest::sequence_address, 0x2D00);
             kit::bus_write(c, kAttachedObjectIndex, 0);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram(c, guest::joypad_held), 0x30);
             EXPECT_EQ(kit::ram(c, kObjectState), 0x77);
             EXPECT_EQ(kit::ram16(c, guest::object_records), 0x0060) << "camera y + 0x40 + (0xFE + 2 = 0)";
             EXPECT_EQ(kit::ram16(c, guest::object_records + 2), 0x014C) << "camera x + 0x30 + 0x0C";
             // The placement writes bytes 0 to 3 (y and x) and byte 7 (the facing) of the chosen
             // record. The loops around byte 7 hold the rest of the record to its filler.
             for (int k = 4; k < 7; ++k) EXPECT_EQ(kit::ram(c, static_cast<u16>(guest::object_records + k)), 0xEE);
             EXPECT_EQ(kit::ram(c, guest::object_records + 7), 0);
             for (int k = 8; k < 16; ++k) EXPECT_EQ(kit::ram(c, static_cast<u16>(guest::object_records + k)), 0xEE);
             for (int r = 1; r < 8; ++r) expect_untouched(c, r);
         }},
        {"scene 0x17 box; record 2 placed facing left",
         [](gb_context* c) {
             kit::bus_write(c, guest::scene_number, 0x17);
             kit::bus_write(c, kPlayerLowBox, 1);
             kit::bus_write(c, guest::actor_flip, 1);
             kit::bus_write(c, kAttachedObjectIndex, 2);
         },
         [](const gb_context* c) {
             EXPECT_EQ(box_of(c), (std::vector<u8>{0x7E, 0x5E, 0x92, 0x88}));
             // Records are 16 bytes long, so index 2 starts 32 bytes in. A wrong index scale would
             // write into a neighbour, which the last loop of this check would catch.
             const u16 rec = guest::object_records + 2 * 16;
             EXPECT_EQ(kit::ram16(c, rec), 0x0060);
             EXPECT_EQ(kit::ram16(c, rec + 2), 0x0134) << "camera x + 0x30 - 0x0C";
             EXPECT_EQ(kit::ram(c, rec + 7), 1);
             for (int r : {0, 1, 3, 4, 5, 6, 7}) expect_untouched(c, r);
         }},
    };
    return f;
}

class HomeBankPlayerChecks : public kit::TranslatedTest {
protected:
    HomeBankPlayerChecks() : TranslatedTest(player_image()) {}
};

// The driver runs the player work for 16 frames on the translated and the
// all-interpreted machine, one instruction at a time, compared after each.
// Each frame's inputs go in after the frame wait; a vertical blank is raised
// at a different instruction of the work in every frame (and when the frame
// wait polls), so the handler interrupts the routines all over, bank
// switches included. After every service the driver's bank is mapped and in
// current_rom_bank; after every frame the outcomes of the frame's row hold.
TEST_F(HomeBankPlayerChecks, SixteenFramesOfPlayerWorkMatchTheInterpreter) {
    auto t = machine(player_image().bytes, true), i = machine(player_image().bytes, false);
    ASSERT_TRUE(t && i);
    // Both machines need exactly the same start, because the comparison begins with the first
    // instruction and would report a difference in the setup as one in the code.
    for (gb_context* c : {t.get(), i.get()}) {
        kit::bus_write(c, 0xFF70, 1);
        kit::set_ram(c, guest::wram_bank_shadow, 1);
        c->hram[0] = 0xC9;  // the sprite DMA routine that game mode 0 calls: a lone RET
        kit::bus_write(c, guest::game_mode, 0);
        // With the LCD off the hardware produces no vertical blanks of its own, so those that
        // arrive are the ones the loop below raises, at instructions it chooses.
        kit::bus_write(c, 0xFF40, 0x00);
        kit::set_ram(c, guest::lcdc_shadow, 0x00);
        kit::map_rom_bank(c, kDriverBank);
        // Only the vertical-blank interrupt is enabled and nothing is pending, so the work starts
        // without an interrupt waiting.
        kit::bus_write(c, 0xFFFF, 0x01);
        kit::bus_write(c, 0xFF0F, 0x00);
        c->ime = 1;
        c->sp = 0xC100;
        c->pc = kLoopHead;
        frame_baseline(c);
    }
    Lockstep both(t.get(), i.get());
    const kit::CountMark from = kit::mark(t.get());
    const std::vector<Frame>& rows = frames();
    ASSERT_EQ(rows.size(), 16u);
    // The count starts at -1 because the driver begins with a frame wait; the first return from it
    // makes the frame 0.
    int frame = -1, work_steps = 0, bank_checks = 0, raised_inside = 0;
    bool in_work = false, wait_raised = false;
    // The step limit ends a run that hangs, for example in the frame wait. The assertion on the
    // frame number after the loop then reports the pc where it stopped.
    for (int k = 0; k < 400000 && frame < 16; ++k) {
        // The pc is read before the step, so the tests below act on the instruction that is about
        // to run, with the previous one already compared.
        const u16 pc = t->pc;
        for (u16 r : kReturns)
            if (pc == r) {
                ASSERT_EQ(t->rom_bank, kDriverBank) << "frame " << frame << " at " << std::hex << pc;
                ASSERT_EQ(kit::ram(t.get(), guest::current_rom_bank), kDriverBank);
                ++bank_checks;
            }
        // An interrupt taken at this address brings the pc back to it after the handler returns.
        // The in_work test keeps such a second arrival from starting another frame.
        if (pc == kAfterWait && !in_work) {
            wait_raised = false;
            ++frame;
            // The 17th return from the frame wait only confirms that frame 15 completed and that
            // the bank is still right. Leaving here keeps rows[16], past the end of the table,
            // from being read.
            if (frame == 16) break;
            SCOPED_TRACE(rows[frame].name);
            for (gb_context* c : {t.get(), i.get()}) {
                frame_baseline(c);
                rows[frame].set(c);
            }
            in_work = true;
            work_steps = 0;
        }
        if (in_work) {
            // A vertical blank part-way through the work: instruction 7 * frame + 3.
            if (work_steps == 7 * frame + 3) {
                // The request bit is set on both machines between steps, so both see the interrupt
                // at the same instruction and stay in lockstep.
                t->io[0x0F] |= 0x01;
                i->io[0x0F] |= 0x01;
                ++raised_inside;
            }
            ++work_steps;
            // The row is checked on arrival at the return of the last call, before the driver's
            // next instruction. Clearing in_work lets the following frame wait have its own
            // vertical blank.
            if (pc == kFrameEnd) {
                SCOPED_TRACE(rows[frame].name);
                rows[frame].check(t.get());
                in_work = false;
            }
        } else if (pc == 0x14A4 && !wait_raised) {
            t->io[0x0F] |= 0x01;  // the frame wait polls: let the frame end
            i->io[0x0F] |= 0x01;
            wait_raised = true;
        }
        const std::string d = both.step();
        ASSERT_EQ(d, "") << "frame " << frame;
    }
    ASSERT_EQ(frame, 16) << "stopped at pc " << std::hex << t->pc;
    EXPECT_EQ(raised_inside, 16);
    // Seven returns in each of 16 frames and one more make 113. This is a lower bound because an
    // interrupt taken at a return address makes the loop see that address twice.
    EXPECT_GE(bank_checks, 16 * 7 + 1) << "every return of the 16 frames and the 17th frame wait";
    if (kit::span_at(0, 0x155C) < 0) { EXPECT_EQ(kit::ram(t.get(), kStageCalls), 16); }  // while stood in
    if (kit::span_at(0, 0x178F) < 0) { EXPECT_EQ(kit::ram(t.get(), kSpriteSetupCalls), 16); }
    const kit::Counted counted = kit::since(from, t.get());
    EXPECT_GE(counted.native_in("adjust_screen_y_scene15"), 16u * 4) << "the bank-3 step ran natively each frame, with bank 3 mapped";
    RecordProperty("native_instructions", std::to_string(counted.native_total));
    RecordProperty("interpreted_instructions", std::to_string(counted.interpreted));
    u64 player_work = 0;
    for (const char* s : kSpans) {
        EXPECT_GT(native_since(from, s), 0u) << s;
        player_work += native_since(from, s);
    }
    RecordProperty("player_work_native_instructions", std::to_string(player_work));
    // The cool-down runs natively every frame: three instructions when the
    // count is 0, six otherwise.
    EXPECT_GE(native_since(from, "damage_countdown"), 16u * 3);
}

// What the callers rely on, routine by routine: the registers each one
// returns and keeps (the whole machine is compared with the interpreter as
// well). The baseline frame state, from bank 9 with distinct registers.
TEST_F(HomeBankPlayerChecks, RoutinesReturnTheRegistersTheirCallersRelyOn) {
    struct Case {
        const char* name;
        u16 entry;
        const char* span;
        std::function<void(gb_context*)> set;
        std::function<void(const gb_context*)> check;
    };
    const Case cases[] = {
        {"collision box: A left edge, C left margin, D camera x, E height; B, H, L kept", 0x1C2F, "player_collision_box",
         [](gb_context*) {},
         [](const gb_context* c) {
             EXPECT_EQ(c->a, 0x6E);
             // C, D and E are working values left over on return, D being the low byte of the
             // camera's x, 0x0110. They are pinned here because callers go on using them.
             EXPECT_EQ(c->c, 0x04);
             EXPECT_EQ(c->d, 0x10);
             EXPECT_EQ(c->e, 0x1C);
             EXPECT_EQ(c->b, 0x11);
             EXPECT_EQ(c->hl, 0x5566);
         }},
        {"edge clamp: HL = object_x, DE = the right limit, BC kept", 0x2390, "horizontal_clamp",
         [](gb_context*) {},
         [](const gb_context* c) {
             // HL and DE come back as values, not addresses: the baseline x 0x0050 and the limit
             // 0x0100 + 0x98.
             EXPECT_EQ(c->hl, 0x0050);
             EXPECT_EQ(c->de, 0x0198);
             EXPECT_EQ(c->bc, 0x1122);
         }},
        {"edge clamp during a script: nothing", 0x2390, "horizontal_clamp",
         [](gb_context* c) { kit::bus_write16(c, guest::sequence_address, 0x0001); },
         [](const gb_context* c) {
             // The script test leaves before HL, DE or BC is loaded, so they still hold what the
             // setup put in them.
             EXPECT_EQ(c->hl, 0x5566);
             EXPECT_EQ(c->de, 0x3344);
             EXPECT_EQ(c->bc, 0x1122);
         }},
        {"placement with no object: A = 0xFF, nothing else", 0x23D7, "attached_object_place",
         [](gb_context*) {},
         [](const gb_context* c) {
             EXPECT_EQ(c->a, 0xFF);
             EXPECT_EQ(c->bc, 0x1122);
             EXPECT_EQ(c->de, 0x3344);
             EXPECT_EQ(c->hl, 0x5566);
             for (int r = 0; r < 8; ++r) expect_untouched(c, r);
         }},
        {"placement facing left: HL = record + 8, B, C offsets, D, E signs, A facing", 0x23D7, "attached_object_place",
         [](gb_context* c) {
             kit::bus_write(c, kAttachedObjectIndex, 2);
             kit::bus_write(c, guest::actor_flip, 1);
         },
         [](const gb_context* c) {
             // HL ends one past the facing byte at offset 7. B with D and C with E are the y and x
             // offsets with their sign bytes: 0xFFF4 is -12, and 0x0140 - 12 gives the record's x
             // of 0x0134.
             EXPECT_EQ(c->hl, guest::object_records + 2 * 16 + 8);
             EXPECT_EQ(c->b, 0x00);
             EXPECT_EQ(c->c, 0xF4);
             EXPECT_EQ(c->d, 0x00);
             EXPECT_EQ(c->e, 0xFF);
             EXPECT_EQ(c->a, 1);
             EXPECT_EQ(kit::ram16(c, 0xFFAA), 0x0060) << "actor world y";
             EXPECT_EQ(kit::ram16(c, 0xFFAC), 0x0140) << "actor world x";
             EXPECT_EQ(kit::ram(c, 0xFFB2), 1);
         }},
        {"placement facing right, both camera sums carry into the high byte", 0x23D7, "attached_object_place",
         [](gb_context* c) {
             kit::bus_write(c, kAttachedObjectIndex, 2);
             // The low bytes overflow in both sums: 0xF0 + 0x40 = 0x130 and 0xE0 + 0x30 = 0x110.
             // Losing the carry would give 0x0130 and 0x0210 in place of 0x0230 and 0x0310.
             kit::bus_write16(c, guest::camera_y, 0x01F0);
             kit::bus_write16(c, guest::camera_x, 0x02E0);
         },
         [](const gb_context* c) {
             EXPECT_EQ(kit::ram16(c, 0xFFAA), 0x0230) << "actor world y: 0x01F0 + 0x40";
             EXPECT_EQ(kit::ram16(c, 0xFFAC), 0x0310) << "actor world x: 0x02E0 + 0x30";
             const u16 record = guest::object_records + 2 * 16;
             EXPECT_EQ(kit::ram16(c, record), 0x0230) << "record y: world y + 0";
             EXPECT_EQ(kit::ram16(c, record + 2), 0x031C) << "record x: world x + 12";
             EXPECT_EQ(kit::ram(c, record + 7), 0) << "facing right";
             EXPECT_EQ(c->a, 0);
         }},
        {"player checks, out of play: B, C kept", 0x2998, "player_checks",
         [](gb_context* c) { kit::bus_write(c, guest::player_state, 3); },
         [](const gb_context* c) { EXPECT_EQ(c->bc, 0x1122); }},
        {"player checks, every step: B, C kept", 0x2998, "player_checks",
         [](gb_context* c) {
             // A count of 1 and health 0xFF make the message step and the health step both act in
             // one call, the longest way through that these cases take while BC must survive.
             kit::bus_write(c, kCountdown, 1);
             kit::bus_write(c, guest::health, 0xFF);
         },
         [](const gb_context* c) {
             EXPECT_EQ(c->bc, 0x1122);
             EXPECT_EQ(kit::ram(c, guest::player_state), 1);
             EXPECT_EQ(kit::ram16(c, kSecondMessage), 0x60D4);
         }},
        {"frame update: the caller's bank, A and flags back", 0x27C5, "actor_frame_update",
         [](gb_context*) {},
         [](const gb_context* c) {
             // A returns the number of the restored bank, not the 0x77 it was loaded with, while
             // the four flags match the ones set before the call.
             EXPECT_EQ(c->a, 9);
             EXPECT_EQ(c->flag_z, 1);
             EXPECT_EQ(c->flag_n, 0);
             EXPECT_EQ(c->flag_h, 1);
             EXPECT_EQ(c->flag_c, 0);
             EXPECT_EQ(c->rom_bank, 9);
             EXPECT_EQ(kit::ram(c, guest::current_rom_bank), 9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.spans = {c.span};
        call.max_interpreted_share = 0.8;  // the frame update's callees are stand-ins
        call.setup = [&c](gb_context* ctx) {
            // WRAM bank 1 is selected first because the baseline writes into the switchable range
            // from 0xD000. The case's own changes follow the baseline, which would otherwise
            // overwrite them.
            kit::bus_write(ctx, 0xFF70, 1);
            // Bank 9 differs from the bank 3 used inside the frame update, so a bank that was not
            // put back shows up.
            kit::map_rom_bank(ctx, 9);
            frame_baseline(ctx);
            c.set(ctx);
            ctx->a = 0x77;
            ctx->bc = 0x1122;
            ctx->de = 0x3344;
            ctx->hl = 0x5566;
            ctx->flag_z = 1;
            ctx->flag_n = 0;
            ctx->flag_h = 1;
            ctx->flag_c = 0;
        };
        const kit::RoutineRun run = kit::run_checked(player_image(), call);
        EXPECT_GT(run.counted.native_in(c.span), 0u);
        if (c.entry == 0x27C5) { EXPECT_GT(run.counted.native_in("adjust_screen_y_scene15"), 0u) << "the bank-3 step ran, with bank 3"; }
        c.check(run.translated.get());
    }
}

// The cool-down alone: 0 stays 0 with Z set; otherwise one less, Z only at
// 0; the other registers kept.
TEST_F(HomeBankPlayerChecks, DamageCountdownStopsAtZero) {
    struct Case {
        u8 before, after;
        u64 instructions;
    };
    // 0 and 1 both end at 0 with Z set, and only the instruction count separates the early return
    // from a real decrement. 0x80 becoming 0x7F shows that the count is unsigned: a test of the
    // sign would have treated it as finished.
    const Case cases[] = {{0, 0, 3}, {1, 0, 6}, {0x80, 0x7F, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        kit::RoutineCall call;
        call.entry = 0x2A19;
        call.setup = [&c](gb_context* ctx) {
            kit::bus_write(ctx, 0xFF70, 1);
            kit::bus_write(ctx, guest::damage_cooldown, c.before);
            ctx->bc = 0x1234;
            ctx->de = 0x5678;
            ctx->hl = 0x9ABC;
        };
        const kit::RoutineRun run = kit::run_checked(player_image(), call);
        EXPECT_EQ(run.counted.native_in("damage_countdown"), c.instructions);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::ram(ctx, guest::damage_cooldown), c.after);
        EXPECT_EQ(ctx->a, c.after);
        EXPECT_EQ(ctx->flag_z, c.after == 0);
        EXPECT_EQ(ctx->bc, 0x1234);
        EXPECT_EQ(ctx->de, 0x5678);
        EXPECT_EQ(ctx->hl, 0x9ABC);
    }
}

// One frame of a list sprite's motion (group at 0xC1A1: Y, direction,
// fraction, speed; 0xC1A5 is the entry's X): the table gives the group
// before and after, and A (the new Y before parking). HL comes back at the
// group + 4, C = the fraction sum, B, D and E kept. The parking step 0x2928
// entered by itself parks and moves HL on.
TEST_F(HomeBankPlayerChecks, BounceStepRisesFallsAndParks) {
    struct Case {
        const char* name;
        u16 entry;
        u8 in[4], out[4];
        u8 a;
    };
    const Case cases[] = {
        {"rising", 0x28EC, {0x60, 0, 0x0C, 0x14}, {0x5E, 0, 0x00, 0x12}, 0x5E},
        {"rising, speed 1 turns", 0x28EC, {0x60, 0, 0x0F, 0x01}, {0x5F, 1, 0x00, 0x00}, 0x5F},
        {"rising, an odd fraction kept", 0x28EC, {0x60, 0, 0x03, 0x14}, {0x5F, 0, 0x07, 0x12}, 0x5F},
        {"falling", 0x28EC, {0x9E, 1, 0x08, 0x0A}, {0x9F, 1, 0x02, 0x0C}, 0x9F},
        {"falling past the bottom parks", 0x28EC, {0xAF, 1, 0x00, 0x30}, {0xB0, 1, 0x00, 0x32}, 0xB2},
        {"parked stays parked", 0x28EC, {0xB0, 1, 0x00, 0x10}, {0xB0, 1, 0x00, 0x12}, 0xB1},
        {"a rise through 0 parks", 0x28EC, {0x01, 0, 0x00, 0x20}, {0xB0, 0, 0x00, 0x1E}, 0xFF},
        {"speed sum wraps", 0x28EC, {0x40, 1, 0x0F, 0xF8}, {0x40, 1, 0x07, 0xFA}, 0x40},
        {"the parking step alone", 0x2928, {0x50, 0, 0x03, 0x04}, {0xB0, 0, 0x03, 0x04}, 0x99},
    };
    constexpr u16 kGroup = 0xC1A1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.setup = [&c](gb_context* ctx) {
            for (int k = 0; k < 4; ++k) kit::bus_write(ctx, static_cast<u16>(kGroup + k), c.in[k]);
            // A marker in the byte after the group, the entry's X. HL must end pointing at it, and
            // the value must still be there.
            kit::bus_write(ctx, kGroup + 4, 0x5A);
            ctx->a = 0x99;
            ctx->bc = 0x4321;
            ctx->de = 0x8765;
            ctx->hl = kGroup;
        };
        const kit::RoutineRun run = kit::run_checked(player_image(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_GT(run.counted.native_in("sprite_bounce_step"), 0u);
        const gb_context* ctx = run.translated.get();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(kit::ram(ctx, static_cast<u16>(kGroup + k)), c.out[k]) << k;
        EXPECT_EQ(kit::ram(ctx, kGroup + 4), 0x5A);
        EXPECT_EQ(ctx->hl, kGroup + 4);
        EXPECT_EQ(ctx->a, c.a);
        EXPECT_EQ(ctx->b, 0x43);
        EXPECT_EQ(ctx->de, 0x8765);
        // The parking step does not form the sum, so C is checked against it only for the full
        // routine. The cast wraps the sum to a byte, as in the row where 0x0F + 0xF8 gives 0x07.
        if (c.entry == 0x28EC) { EXPECT_EQ(ctx->c, static_cast<u8>(c.in[2] + c.in[3])); }
    }
}

}  // namespace
