// Level start-up and sprite set-up routines of the home bank on the
// synthetic cartridge, run translated and compared with the interpreter: the
// map-buffer fill (including a start at or past the buffer's end, which
// follows the guest bytes through the whole address space), the scene-record
// load, the metasprite set-up, the sprite-pointer store and the banked byte
// read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;
using translated_harness::step;

namespace {

const u16 kSceneMapWidth = kit::guest_addr("scene_map_width");
constexpr u8 kCallerBank = 9;
constexpr u8 kMarker = 0x5A;

// What the scene-record load's copy starts from at 0xDFE0-0xDFE3: no byte
// the scene set-up leaves at 0xDFD8-0xDFDB from the test levels' header.
constexpr u8 kCopyMarker = 0x5A;

// object_type_table (01:529A): types 0 and 5 at 01:7C00, types 1-4 at 01:6800
// (no list there); the record's
// frame list (+0x0A) starts at 01:7CFC so that entry 1 lies across the page
// (0x7D00). Entries: +0/+1 offset, +2 x offset, +3 y offset.
std::vector<u8> type_table() {
    std::vector<u8> t;
    for (int type = 0; type < 6; ++type) {
        const u16 record = type == 0 || type == 5 ? 0x7C00 : 0x6800;
        t.push_back(record & 0xFF);
        t.push_back(record >> 8);
    }
    return t;
}
const std::vector<u8> kTypeRecord = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFC, 0x7C};
const std::vector<u8> kFrameList = {0x11, 0x11, 0x22, 0x33,   // entry 0
                                    0x34, 0x12, 0x00, 0xF0,   // entry 1
                                    0xFF, 0xFF, 0x05, 0x7F};  // entry 2
constexpr u8 kBankedByte = 0x9C;                               // at 12:5000

const kit::BuiltImage& setup_image() {
    static const kit::BuiltImage image =
        builder()
            .stand_ins({kit::fixture("player_stand_ins.sm83")})
            .patch("object_type_table", type_table())
            .patch_at(1, 0x7C00, kTypeRecord, "object type 5's record")
            .patch_at(1, 0x7CFC, kFrameList, "object type 5's frame list")
            .patch_at(0x12, 0x5000, {kBankedByte}, "a byte for the banked read")
            .build();
    return image;
}

void select_caller_bank(gb_context* ctx) {
    kit::map_rom_bank(ctx, kCallerBank);
    kit::bus_write(ctx, 0xFF70, 1);
}
void set_flags(gb_context* ctx, bool z, bool n, bool h, bool c) {
    ctx->flag_z = z;
    ctx->flag_n = n;
    ctx->flag_h = h;
    ctx->flag_c = c;
}
void expect_flags(const gb_context* ctx, bool z, bool n, bool h, bool c) {
    EXPECT_EQ(ctx->flag_z, z);
    EXPECT_EQ(ctx->flag_n, n);
    EXPECT_EQ(ctx->flag_h, h);
    EXPECT_EQ(ctx->flag_c, c);
}
void expect_caller_bank(const gb_context* ctx) {
    EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kCallerBank);
    EXPECT_EQ(ctx->rom_bank, kCallerBank);
}

class HomeBankLevelSetup : public kit::TranslatedTest {
protected:
    HomeBankLevelSetup() : TranslatedTest(setup_image()) {}
};

// The fill writes 0xFF from DE up to the scene's end (0xD4DD in scenes
// 0x19-0x1C, 0xD7FD otherwise), exclusive, then exactly 0xC76D-0xC834; the
// bytes either side keep their marker. A = 0xFF, BC = 0, HL = 0xC835, DE
// kept, Z set.
TEST_F(HomeBankLevelSetup, MapBufferFillRunsToTheScenesEnd) {
    struct Case {
        u8 scene;
        u16 de, end;
    };
    const Case cases[] = {{0x1A, 0xD000, 0xD4DD}, {0x05, 0xD000, 0xD7FD}, {0x05, 0xD7FC, 0xD7FD},
                          {0x19, 0xD4DC, 0xD4DD}, {0x1B, 0xC900, 0xD4DD}, {0x1C, 0xD4DC, 0xD4DD},
                          {0x18, 0xD4DC, 0xD7FD}, {0x1D, 0xC835, 0xD7FD}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " from " + std::to_string(c.de));
        kit::RoutineCall call;
        call.entry = 0x1C81;
        call.setup = [&c](gb_context* ctx) {
            kit::bus_write(ctx, 0xFF70, 1);
            for (u32 a = 0xC700; a < 0xD900; ++a) kit::bus_write(ctx, static_cast<u16>(a), kMarker);
            kit::bus_write(ctx, guest::scene_number, c.scene);
            ctx->de = c.de;
            ctx->bc = 0x1234;
        };
        const kit::RoutineRun run = kit::run_checked(setup_image(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_GT(run.counted.native_in("map_buffer_fill"), 5u * (c.end - c.de));
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::ram(ctx, 0xC76C), kMarker);
        for (u16 a = 0xC76D; a <= 0xC834; ++a) ASSERT_EQ(kit::ram(ctx, a), 0xFF) << std::hex << a;
        if (c.de > 0xC835) { EXPECT_EQ(kit::ram(ctx, 0xC835), kMarker); }
        if (c.de > 0xC836) { EXPECT_EQ(kit::ram(ctx, static_cast<u16>(c.de - 1)), kMarker); }
        for (u32 a = c.de; a < c.end; ++a) ASSERT_EQ(kit::ram(ctx, static_cast<u16>(a)), 0xFF) << std::hex << a;
        EXPECT_EQ(kit::ram(ctx, c.end), kMarker);
        EXPECT_EQ(ctx->a, 0xFF);
        EXPECT_EQ(ctx->bc, 0x0000);
        EXPECT_EQ(ctx->hl, 0xC835);
        EXPECT_EQ(ctx->de, c.de);
        EXPECT_EQ(ctx->flag_z, 1);
    }
}

// A start at the end (count 0) or past it (the count wraps): the first loop
// writes before it tests, so it runs 65,536 or 0x10000 - (DE - end) times,
// through the stack, the I/O registers (the bank register, SVBK, LCDC, DMA
// and the rest) and high RAM, and stops with HL at the scene's end. Both
// machines are run to the guard fill (0x1CA9) and compared there: the
// translation does what the guest bytes do, natively all the way.
TEST_F(HomeBankLevelSetup, MapBufferFillFromItsEndFollowsTheGuestBytes) {
    struct Case {
        u8 scene;
        u16 de, end;
        u64 before_loop;  // instructions before the first write: the scene tests and the count
    };
    const Case cases[] = {{0x05, 0xD7FD, 0xD7FD, 19}, {0x1A, 0xD7FC, 0xD4DD, 14}, {0x1C, 0xD4DE, 0xD4DD, 18}};
    constexpr u16 kGuardFill = 0x1CA9;
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " from " + std::to_string(c.de));
        auto t = machine(setup_image().bytes, true), i = machine(setup_image().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            kit::bus_write(ctx, 0xFF70, 1);
            kit::bus_write(ctx, guest::scene_number, c.scene);
            kit::bus_write(ctx, 0xFFFF, 0x00);
            ctx->ime = 0;
            ctx->de = c.de;
            ctx->sp = 0xC0F0;
            ctx->pc = 0x1C81;
        }
        const kit::CountMark from = kit::mark(t.get());
        u64 steps_t = 0, steps_i = 0;
        while (t->pc != kGuardFill && steps_t < 1000000) step(t.get()), ++steps_t;
        while (i->pc != kGuardFill && steps_i < 1000000) step(i.get()), ++steps_i;
        ASSERT_EQ(t->pc, kGuardFill);
        ASSERT_EQ(i->pc, kGuardFill);
        EXPECT_EQ(steps_t, steps_i);
        // The sound unit is caught up lazily; sync both before comparing.
        gbrt_audio_sync(t.get());
        gbrt_audio_sync(i.get());
        EXPECT_EQ(kit::machine_difference_of(t.get(), i.get()), "");
        const u32 writes = 0x10000 - static_cast<u16>(c.de - c.end);
        EXPECT_EQ(native_since(from, "map_buffer_fill"), c.before_loop + 6u * writes) << "all of it native";
        EXPECT_EQ(t->hl, c.end);
        EXPECT_EQ(t->bc, 0x0000);
        EXPECT_EQ(t->wram[0x0100], 0xFF) << "0xC100, the stack's top, written on the way round";
    }
}

// The scene-record load: the game-state reset runs in bank 1, the scene
// set-up in bank 6, the four record bytes are copied, and the caller's bank
// comes back with A = the last byte copied and the caller's flags.
TEST_F(HomeBankLevelSetup, SceneRecordLoadCopiesTheRecordBytesAndRestoresTheBank) {
    kit::RoutineCall call;
    call.entry = 0x1CB5;
    call.setup = [](gb_context* ctx) {
        select_caller_bank(ctx);
        kit::bus_write(ctx, guest::scene_number, 0x05);
        for (u16 a = 0xDFD8; a <= 0xDFE3; ++a) kit::bus_write(ctx, a, a >= 0xDFE0 ? kCopyMarker : 0);
        kit::bus_write(ctx, guest::failure_flag, 0x55);
        kit::bus_write(ctx, guest::scene_change_request, 0x12);
        ctx->bc = 0x1111;
        ctx->de = 0x2222;
        ctx->hl = 0x3333;
        set_flags(ctx, true, false, true, true);
    };
    call.spans = {"scene_record_load", "rst08", "far_call", "far_call_return", "reset_game_state"};
    call.max_interpreted_share = 0.5;
    const kit::RoutineRun run = kit::run_checked(setup_image(), call);
    EXPECT_EQ(run.counted.native_in("scene_record_load"), 19u);
    const gb_context* ctx = run.translated.get();
    EXPECT_EQ(kit::ram(ctx, guest::failure_flag), 0) << "the game-state reset ran";
    EXPECT_EQ(kit::ram(ctx, guest::scene_change_request), 0xFF) << "the game-state reset ran";
    for (int k = 0; k < 4; ++k) {
        EXPECT_NE(kit::ram(ctx, static_cast<u16>(0xDFE0 + k)), kCopyMarker) << k;
        EXPECT_EQ(kit::ram(ctx, static_cast<u16>(0xDFE0 + k)), kit::ram(ctx, static_cast<u16>(0xDFD8 + k))) << k;
    }
    EXPECT_EQ(ctx->a, kit::ram(ctx, 0xDFDB));
    expect_flags(ctx, true, false, true, true);
    expect_caller_bank(ctx);
    // The scene set-up ran with bank 6: it found the test levels' header
    // through scene_table (map width 0x20) and returns its init routine.
    EXPECT_EQ(kit::ram(ctx, kSceneMapWidth), test_levels::level_header()[0]) << "scene_map_width";
    EXPECT_EQ(ctx->bc, test_levels::kSceneInit) << "as the scene set-up leaves it";
}

// The level start-up's two steps (scene-record load, then the fill) driven
// from bank 0x3F, in lockstep with the interpreter, with a vertical blank
// raised before instruction k for a spread of k: between the shadow and
// register writes of every bank switch of the far call and of the load. The
// machines agree at every boundary; the load and the fill run natively; the
// driver's bank is mapped at the end; the copy and the fill are done.
TEST_F(HomeBankLevelSetup, LevelStartUpWithAVerticalBlankAnywhereMatchesTheInterpreter) {
    constexpr u16 kDriver = 0x4020, kAfterLoad = 0x4023, kStop = 0x4029;
    constexpr u8 kDriverBank = 0x3F;
    for (int k = 0; k < 60; k += 3) {
        SCOPED_TRACE(k);
        auto t = machine(setup_image().bytes, true), i = machine(setup_image().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            kit::bus_write(ctx, 0xFF70, 1);
            kit::set_ram(ctx, guest::wram_bank_shadow, 1);
            ctx->hram[0] = 0xC9;  // the sprite DMA routine that game mode 0 calls: a lone RET
            kit::bus_write(ctx, guest::game_mode, 0);
            kit::bus_write(ctx, 0xFF40, 0x00);
            kit::set_ram(ctx, guest::lcdc_shadow, 0x00);
            kit::map_rom_bank(ctx, kDriverBank);
            kit::bus_write(ctx, guest::scene_number, 0x05);
            for (u32 a = 0xC700; a < 0xD900; ++a) kit::bus_write(ctx, static_cast<u16>(a), kMarker);
            kit::bus_write(ctx, 0xFFFF, 0x01);
            kit::bus_write(ctx, 0xFF0F, 0x00);
            ctx->ime = 1;
            ctx->sp = 0xC100;
            ctx->pc = kDriver;
        }
        Lockstep both(t.get(), i.get());
        const kit::CountMark from = kit::mark(t.get());
        int steps = 0;
        bool loaded = false;
        for (; steps < 400000 && t->pc != kStop; ++steps) {
            if (steps == k) {
                t->io[0x0F] |= 0x01;
                i->io[0x0F] |= 0x01;
            }
            // The scene set-up inside the load fills the whole map buffer
            // itself; the marks go in again once the load has returned, so
            // that they show what the driver's own fill writes.
            if (!loaded && t->pc == kAfterLoad && !t->halted) {
                loaded = true;
                for (gb_context* ctx : {t.get(), i.get()})
                    for (u32 a = 0xC700; a < 0xD900; ++a) kit::bus_write(ctx, static_cast<u16>(a), kMarker);
            }
            const std::string d = both.step();
            ASSERT_EQ(d, "");
        }
        EXPECT_TRUE(loaded);
        ASSERT_EQ(t->pc, kStop);
        EXPECT_EQ(native_since(from, "scene_record_load"), 19u);
        EXPECT_GT(native_since(from, "map_buffer_fill"), 6u * (0xD7FD - 0xD7F0) + 200u);
        EXPECT_EQ(t->rom_bank, kDriverBank);
        EXPECT_EQ(kit::ram(t.get(), guest::current_rom_bank), kDriverBank);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(kit::ram(t.get(), static_cast<u16>(0xDFE0 + b)), kit::ram(t.get(), static_cast<u16>(0xDFD8 + b))) << b;
        EXPECT_EQ(kit::ram(t.get(), 0xD7EF), kMarker);
        for (u16 a = 0xD7F0; a < 0xD7FD; ++a) EXPECT_EQ(kit::ram(t.get(), a), 0xFF) << std::hex << a;
        EXPECT_EQ(kit::ram(t.get(), 0xD7FD), kMarker);
        EXPECT_EQ(kit::ram(t.get(), 0xC835), kMarker);
        EXPECT_EQ(kit::ram(t.get(), 0xC834), 0xFF);
    }
}

// Metasprite set-up with bank 1 mapped for the tables: the type's word from
// 0xC100 + 2 * type plus the frame entry's offset in HL, the record in BC,
// the anchors moved (8-bit), 2 * type in 0xFFAC; A, the flags and the
// caller's bank come back. Type 0x85 and selector 65 select what type 5 and
// selector 1 do; anchor x 0xF8 + 8 wraps to 0 and leaves 0xFFAF alone.
TEST_F(HomeBankLevelSetup, MetaspriteSetupPicksTheFrameEntry) {
    struct Case {
        const char* name;
        u8 type, selector, y_in, x_in;
        u16 hl;
        u8 x_out, y_out, d, e;
        bool flags;
    };
    const Case cases[] = {
        {"type 5, frame 1 across the page", 0x05, 1, 0x40, 0xF8, 0x3579, 0x00, 0x40, 0xF0, 0x0B, false},
        {"type 0x85, selector 65: the same entry", 0x85, 65, 0x40, 0xF8, 0x3579, 0x00, 0x40, 0xF0, 0x0B, true},
        {"type 5, frame 2", 0x05, 2, 0x20, 0x30, 0x2344, 0x3D, 0xAF, 0x7F, 0x0B, true},
        {"type 0, frame 0", 0x00, 0, 0x20, 0x30, 0x1A2B, 0x5A, 0x63, 0x33, 0x01, false},
        {"type 0x80, selector 64: type 0, frame 0", 0x80, 64, 0x20, 0x30, 0x1A2B, 0x5A, 0x63, 0x33, 0x01, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x1BCA;
        call.setup = [&c](gb_context* ctx) {
            select_caller_bank(ctx);
            kit::bus_write(ctx, 0xC100, 0x1A);  // type 0's word: 0x091A
            kit::bus_write(ctx, 0xC101, 0x09);
            kit::bus_write(ctx, 0xC10A, 0x45);  // type 5's word: 0x2345
            kit::bus_write(ctx, 0xC10B, 0x23);
            kit::bus_write(ctx, 0xFFBB, c.selector);
            kit::bus_write(ctx, 0xFFAA, c.y_in);
            kit::bus_write(ctx, guest::pattern_load_end_high, 0x6B);
            kit::bus_write(ctx, 0xFFAE, c.x_in);
            kit::bus_write(ctx, 0xFFAF, 0x6F);
            ctx->a = c.type;
            set_flags(ctx, c.flags, !c.flags, c.flags, !c.flags);
        };
        const kit::RoutineRun run = kit::run_checked(setup_image(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("metasprite_setup"), 74u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(ctx->hl, c.hl);
        EXPECT_EQ(ctx->bc, 0x7C00);
        EXPECT_EQ(ctx->d, c.d);
        EXPECT_EQ(ctx->e, c.e);
        EXPECT_EQ(kit::ram(ctx, 0xFFAC), static_cast<u8>(2 * c.type));
        EXPECT_EQ(kit::ram(ctx, 0xFFAE), c.x_out);
        EXPECT_EQ(kit::ram(ctx, 0xFFAF), 0x6F);
        EXPECT_EQ(kit::ram(ctx, 0xFFAA), c.y_out);
        EXPECT_EQ(kit::ram(ctx, guest::pattern_load_end_high), 0x6B);
        EXPECT_EQ(ctx->a, c.type);
        expect_flags(ctx, c.flags, !c.flags, c.flags, !c.flags);
        expect_caller_bank(ctx);
    }
}

// The pointer store and the banked byte read: the store puts HL in
// oam_write_pointer (A = H, flags kept); the read fetches the byte at HL in
// bank [0xFFBA] into E (a home-bank address reads the home bank) and gives
// back A = the caller's bank, its flags, and D, H, L untouched.
TEST_F(HomeBankLevelSetup, PointerStoreAndBankedByteRead) {
    {
        kit::RoutineCall call;
        call.entry = 0x1BC3;
        call.setup = [](gb_context* ctx) {
            ctx->hl = 0xC010;
            ctx->bc = 0x0102;
            set_flags(ctx, true, true, false, true);
        };
        const kit::RoutineRun run = kit::run_checked(setup_image(), call);
        EXPECT_EQ(run.counted.native_in("store_oam_pointer"), 5u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::ram(ctx, 0xFFB0), 0x10);
        EXPECT_EQ(kit::ram(ctx, 0xFFB1), 0xC0);
        EXPECT_EQ(ctx->a, 0xC0);
        EXPECT_EQ(ctx->hl, 0xC010);
        EXPECT_EQ(ctx->bc, 0x0102);
        expect_flags(ctx, true, true, false, true);
    }
    struct Case {
        u16 hl;
        u8 want;
        bool flags;
    };
    const Case cases[] = {{0x5000, kBankedByte, false}, {0x0150, setup_image().bytes.at(0x0150), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hl);
        kit::RoutineCall call;
        call.entry = 0x1AEC;
        call.setup = [&c](gb_context* ctx) {
            select_caller_bank(ctx);
            kit::bus_write(ctx, 0xFFBA, 0x12);
            ctx->hl = c.hl;
            ctx->bc = 0x0B0C;
            ctx->de = 0x0D0E;
            set_flags(ctx, c.flags, !c.flags, c.flags, !c.flags);
        };
        const kit::RoutineRun run = kit::run_checked(setup_image(), call);
        EXPECT_EQ(run.counted.native_in("banked_byte_read"), 10u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(ctx->e, c.want);
        EXPECT_EQ(ctx->d, 0x0D);
        EXPECT_EQ(ctx->hl, c.hl);
        EXPECT_EQ(ctx->bc, 0x0B0C);
        EXPECT_EQ(ctx->a, kCallerBank);
        expect_flags(ctx, c.flags, !c.flags, c.flags, !c.flags);
        expect_caller_bank(ctx);
    }
}

}  // namespace
