// The vertical-blank handler on the synthetic cartridge: one frame run
// translated and compared with the interpreter through the routine harness
// (registers, flags, cycles and every memory), for the game modes the home
// bank holds and a banked one, the tone value, the pending driver call, the
// effect queue and the random step; and the handler arriving between a
// shadow write and its register write, in lockstep. The real sound driver
// runs: its calls (slot, A, B, C) are noted as its entry slots are entered
// (kit::sound_run_of), and its records show what the calls did.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "host_api.h"
#include "ppu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_writes.h"
#include "support/translated_test.h"
#include "support/start_up_presses.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::set_all_regions;
using translated_harness::step;

namespace {

constexpr u16 kHandler = 0x0DBA;
const u16 kToneLow = kit::guest_addr("sound_tone_low");
const u16 kToneHigh = kit::guest_addr("sound_tone_high");
// The mark the sprite DMA's stand-in leaves (HRAM recorder below), and the
// scroll a level publishes for its vertical blank. The HUD rows are the real
// upload's: the first tile of hud_row_buffer (kHudTile, WRAM bank 1) lands at
// 0x9E00.
constexpr u16 kDmaMark = 0xDAF9;
constexpr u8 kPublishedScx = 0x21, kPublishedScy = 0x43;
constexpr u16 kHudRowInMap = 0x9E00;
constexpr u8 kHudTile = 0xA5;
constexpr u8 kTick = 0x4A, kEffect = 0x56, kTone = 0x62;
// Interrupted code's state: ROM bank 5 and WRAM bank 3, both selected the
// proper way.
constexpr u8 kRomBank = 5, kWramBank = 3;
// The bank of the test drivers, and where the bank-switch driver (a copy of
// its bytes at 31:4040) runs: in work RAM, so that its own switch of the ROM
// bank does not change the code under it.
constexpr u8 kDriverBank = 0x31;
constexpr u16 kSwitchSource = 0x4040, kSwitchLength = 15, kSwitchInRam = 0xCE00;
// Instructions of the handler on its shortest path, and what each optional
// step adds.
constexpr u64 kHandlerBase = 72, kToneSteps = 5, kRequestSteps = 5, kEffectSteps = 9;

struct LogEntry {
    u8 slot, a, b, c;
    bool check_a;
};

std::vector<std::array<u8, 4>> log_of(const kit::DriverCalls& calls) {
    std::vector<std::array<u8, 4>> out;
    for (const kit::DriverCall& d : calls) out.push_back({d.slot, d.a, d.b, d.c});
    return out;
}
const u16 kNumberActive = kit::guest_addr("sound_number_active");

void write_wram_bank(gb_context* ctx, u8 bank, u16 addr, u8 v) {
    ctx->wram[(addr < 0xD000) ? addr - 0xC000 : bank * 0x1000u + (addr - 0xD000)] = v;
}

// The background and object sets of palette_display_buffer: byte k of the
// 128 in WRAM bank 2, and other bytes at the same addresses of the bank the
// interrupted code has selected; palette RAM cleared.
u8 shown_palette_byte(int k) { return static_cast<u8>(0x81 + 3 * k); }
void set_shown_palettes(gb_context* ctx) {
    for (int k = 0; k < 128; k++) {
        write_wram_bank(ctx, 2, static_cast<u16>(guest::palette_display_buffer + k), shown_palette_byte(k));
        write_wram_bank(ctx, kWramBank, static_cast<u16>(guest::palette_display_buffer + k), 0x11);
    }
    for (int k = 0; k < 64; k++) ctx->ppu->bg_palette_ram[k] = ctx->ppu->obj_palette_ram[k] = 0;
}
// Both sets in palette RAM, from WRAM bank 2.
void expect_palettes_uploaded(const gb_context* ctx) {
    for (int k = 0; k < 64; k++) {
        ASSERT_EQ(ctx->ppu->bg_palette_ram[k], shown_palette_byte(k)) << "background palette byte " << k;
        ASSERT_EQ(ctx->ppu->obj_palette_ram[k], shown_palette_byte(64 + k)) << "object palette byte " << k;
    }
}

// The state an interrupted main line leaves, with the LCD off so that no
// further interrupt comes, and a recorder as the sprite DMA routine.
void interrupted_state(gb_context* ctx) {
    kit::map_rom_bank(ctx, kRomBank);
    kit::map_wram_bank(ctx, kWramBank);
    kit::bus_write(ctx, 0xFF40, 0x00);
    kit::set_ram(ctx, guest::lcdc_shadow, 0x03);
    kit::bus_write(ctx, 0xFF42, 0x12);
    kit::bus_write(ctx, 0xFF43, 0x34);
    ctx->io[0x80] = 0x01;
    ctx->io[0x0F] = 0x00;
    ctx->ime = 0;
    // ld a,1; ld (kDmaMark),a; ret
    const u8 dma[] = {0x3E, 0x01, 0xEA, kDmaMark & 0xFF, kDmaMark >> 8, 0xC9};
    for (size_t k = 0; k < sizeof dma; k++) ctx->hram[k] = dma[k];
    ctx->af = 0x5A00;
    ctx->flag_z = 1;
    ctx->flag_n = 0;
    ctx->flag_h = 1;
    ctx->flag_c = 1;
    ctx->bc = 0x1122;
    ctx->de = 0x3344;
    ctx->hl = 0x5566;
}

void set_random(gb_context* ctx, u32 s) {
    for (int k = 0; k < 4; k++) write_wram_bank(ctx, 1, static_cast<u16>(guest::random_state + k), static_cast<u8>(s >> (8 * k)));
}
u32 random_of(const gb_context* ctx) {
    u32 s = 0;
    for (int k = 0; k < 4; k++) s |= static_cast<u32>(kit::ram(ctx, static_cast<u16>(guest::random_state + k))) << (8 * k);
    return s;
}

class HomeBankVblank : public kit::TranslatedTest {
protected:
    HomeBankVblank() : TranslatedTest(built(), {"vblank_handler"}) {}
};

// One frame per case, translated against the interpreter, with what the
// frame must do checked on the translated machine: the driver called in the
// order tone, pending call, newest effect, tick; the request consumed; one
// entry taken from the queue; random_state one step on; the game mode's
// routine with bank 2; IE = 3 and LCDC from its shadow; registers, ROM and
// WRAM banks as the interrupted code had them; vblank_flag set last.
TEST_F(HomeBankVblank, OneFrameDoesItsStepsInOrderAndMatchesTheInterpreter) {
    struct Case {
        const char* name;
        u8 mode;
        bool tone;             // tone 0x1234 on
        u16 request;           // pending driver call (0 = none), argument 2
        u8 count;              // effects queued: 7, 8, 9, 10 in that order
        u32 random_in, random_out;
        std::vector<LogEntry> log;
    };
    const Case cases[] = {
        {"mode 0, nothing pending, random 0 -> 1", 0, false, 0, 0, 0x00000000, 0x00000001, {{kTick, 0, 0, 0, false}}},
        {"random 1 -> 2", 0, false, 0, 0, 0x00000001, 0x00000002, {{kTick, 0, 0, 0, false}}},
        {"random bit 31 alone -> 0", 0, false, 0, 0, 0x80000000, 0x00000000, {{kTick, 0, 0, 0, false}}},
        {"random bit 21 feeds back", 0, false, 0, 0, 0x00200000, 0x00400000, {{kTick, 0, 0, 0, false}}},
        {"random all ones stay", 0, false, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, {{kTick, 0, 0, 0, false}}},
        {"pending call with argument 2", 0, false, 0x405C, 0, 0x12345678, 0x2468ACF0,
         {{0x5C, 2, 0, 0, true}, {kTick, 0, 0, 0, false}}},
        {"three effects: the newest starts", 0, false, 0, 3, 0, 1, {{kEffect, 9, 0, 0, true}, {kTick, 0, 0, 0, false}}},
        {"one effect", 0, false, 0, 1, 0, 1, {{kEffect, 7, 0, 0, true}, {kTick, 0, 0, 0, false}}},
        {"tone on: C and B from 0xC2F5/0xC2F6", 0, true, 0, 0, 0, 1, {{kTone, 0, 0x12, 0x34, false}, {kTick, 0, 0, 0, false}}},
        {"everything at once, in order", 0, true, 0x406B, 4, 0, 1,
         {{kTone, 0, 0x12, 0x34, false}, {0x6B, 2, 0, 0, true}, {kEffect, 10, 0, 0, true}, {kTick, 0, 0, 0, false}}},
        {"game mode 4: sprites, actor tiles, HUD rows", 4, false, 0, 0, 0, 1, {{kTick, 0, 0, 0, false}}},
        {"banked game mode 1", 1, false, 0, 0, 0, 1, {{kTick, 0, 0, 0, false}}},
        {"banked game mode 10", 10, false, 0, 0, 0, 1, {{kTick, 0, 0, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = kHandler;
        call.spans = {"vblank_handler", "random_step"};
        if (c.mode == 0) call.spans.push_back("vblank_mode0");
        if (c.mode == 4) call.spans.push_back("vblank_mode_hud");
        if (c.mode == 1) call.spans.push_back("level_vblank");
        if (c.mode == 10) call.spans.push_back("mode10_vblank_routine");
        call.max_interpreted_share = 0.5;
        call.setup = [&c](gb_context* ctx) {
            interrupted_state(ctx);
            write_wram_bank(ctx, 1, guest::game_mode, c.mode);
            write_wram_bank(ctx, 1, guest::sound_driver_enabled, c.tone ? 1 : 0);
            write_wram_bank(ctx, 1, kToneLow, 0x34);
            write_wram_bank(ctx, 1, kToneHigh, 0x12);
            write_wram_bank(ctx, 1, guest::sound_call_request, 2);
            write_wram_bank(ctx, 1, guest::sound_call_address, static_cast<u8>(c.request & 0xFF));
            write_wram_bank(ctx, 1, guest::sound_call_address_high, static_cast<u8>(c.request >> 8));
            write_wram_bank(ctx, 1, guest::sound_effect_queue, c.count);
            write_wram_bank(ctx, 1, guest::hud_row_buffer, kHudTile);
            for (u8 k = 0; k < 4; k++) write_wram_bank(ctx, 1, static_cast<u16>(guest::sound_effect_entries + k), static_cast<u8>(7 + k));
            set_random(ctx, c.random_in);
            set_shown_palettes(ctx);
            // A level's frame not finished yet: its routine only publishes
            // the scroll.
            kit::set_ram(ctx, kit::guest_addr("scroll_published_scx"), kPublishedScx);
            kit::set_ram(ctx, kit::guest_addr("scroll_published_scy"), kPublishedScy);
            write_wram_bank(ctx, 1, kit::guest_addr("frame_ready_flag"), 0);
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        const u64 handler_steps = kHandlerBase + (c.tone ? kToneSteps : 0) + (c.request ? kRequestSteps : 0) +
                                  (c.count ? kEffectSteps : 0);
        EXPECT_EQ(run.counted.native_in("vblank_handler"), handler_steps) << "every instruction of the handler native";
        EXPECT_EQ(run.counted.native_in("random_step"), 23u);

        const gb_context* t = run.translated.get();
        const kit::SoundRun sound = kit::sound_run_of(built(), call);
        const auto log = log_of(sound.calls);
        // What the real driver made of them: the newest effect plays on the
        // sound-number record, a fade-in runs its volume sequence with the
        // argument as its step length, the song's first channel is on its
        // list, the tone's duty went to NR11 first, and the tick wrote NR51 once.
        EXPECT_EQ(kit::ram(t, kNumberActive), c.count ? 6 + c.count : 0);
        EXPECT_EQ(kit::ram(t, kit::guest_addr("volume_seq_running")), c.request == 0x405C ? 1 : 0);
        if (c.request == 0x405C) { EXPECT_EQ(kit::ram(t, kit::guest_addr("volume_seq_step_frames")), 2); }
        EXPECT_EQ(kit::ram16(t, kit::guest_addr("pulse1_record")) == sound_data::kSongs[1].lists[0] + 2, c.request == 0x406B);
        if (c.tone) {
            ASSERT_FALSE(sound.writes.empty());
            EXPECT_EQ(sound.writes.front(), (kit::SoundWrite{0xFF11, 0xC0}));
        }
        EXPECT_EQ(kit::writes_to(sound.writes, 0xFF25).size(), 1u);
        ASSERT_EQ(log.size(), c.log.size());
        for (size_t k = 0; k < log.size(); k++) {
            SCOPED_TRACE("driver call " + std::to_string(k));
            EXPECT_EQ(log[k][0], c.log[k].slot);
            if (c.log[k].check_a) {
                EXPECT_EQ(log[k][1], c.log[k].a);
            }
            if (c.log[k].slot == kTone) {
                EXPECT_EQ(log[k][2], c.log[k].b);
                EXPECT_EQ(log[k][3], c.log[k].c);
            }
        }
        EXPECT_EQ(kit::ram(t, guest::sound_call_address), 0);
        EXPECT_EQ(kit::ram(t, guest::sound_call_address_high), 0);
        EXPECT_EQ(kit::ram(t, guest::sound_call_request), 2) << "the argument byte stays";
        EXPECT_EQ(kit::ram(t, guest::sound_effect_queue), c.count ? c.count - 1 : 0);
        EXPECT_EQ(random_of(t), c.random_out);
        // What the game mode's routine did; the palettes came from WRAM bank 2.
        if (c.mode == 0 || c.mode == 4) {
            EXPECT_EQ(t->io[0x42], 0);
            EXPECT_EQ(t->io[0x43], 0);
            EXPECT_EQ(kit::ram(t, kDmaMark), 1) << "the sprite DMA ran";
            EXPECT_EQ(t->vram[kHudRowInMap - 0x8000], c.mode == 4 ? kHudTile : 0);
        } else if (c.mode == 1) {
            // The level's routine 0x0E92 on an unfinished frame: the published
            // scroll into SCX and SCY, and nothing more.
            EXPECT_EQ(run.counted.native_in("level_vblank"), 10u);
            EXPECT_EQ(t->io[0x43], kPublishedScx);
            EXPECT_EQ(t->io[0x42], kPublishedScy);
            EXPECT_EQ(kit::ram(t, kDmaMark), 0) << "no sprite DMA";
        } else {
            // Mode 10's real routine has no row pending.
            EXPECT_EQ(t->io[0x42], 0x12);
            EXPECT_EQ(t->io[0x43], 0x34);
        }
        expect_palettes_uploaded(t);
        EXPECT_EQ(run.counted.native_in("upload_cgb_palettes"), 2 * 134u);
        EXPECT_EQ(t->io[0x80], 0x03) << "IE: vertical blank and STAT";
        EXPECT_EQ(t->io[0x40], 0x03) << "LCDC from its shadow";
        EXPECT_EQ(kit::ram(t, guest::vblank_flag), 1);
        EXPECT_EQ(t->ime, 1);
        // What the interrupted code relies on.
        EXPECT_EQ(t->a, 0x5A);
        EXPECT_EQ(t->flag_z, 1);
        EXPECT_EQ(t->flag_n, 0);
        EXPECT_EQ(t->flag_h, 1);
        EXPECT_EQ(t->flag_c, 1);
        EXPECT_EQ(t->bc, 0x1122);
        EXPECT_EQ(t->de, 0x3344);
        EXPECT_EQ(t->hl, 0x5566);
        EXPECT_EQ(t->sp, call.sp);
        EXPECT_EQ(t->rom_bank, kRomBank);
        EXPECT_EQ(kit::ram(t, guest::current_rom_bank), kRomBank);
        EXPECT_EQ(t->wram_bank, kWramBank);
        EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), kWramBank);
    }
}

// Five effects queued in one frame, then five frames: the fifth request is
// lost, the frames start 4, 3, 2, 1 and then nothing; the tick runs every
// frame and random_state moves one step a frame.
TEST_F(HomeBankVblank, FiveQueuedEffectsPlayNewestFirstOnePerFrame) {
    kit::RoutineCall call;
    call.entry = 0x4000;  // bank 0x31: five RST 10, then five calls of the handler
    call.spans = {"rst10", "rst10_queue", "vblank_handler", "vblank_mode0", "random_step"};
    call.max_interpreted_share = 0.5;
    call.setup = [](gb_context* ctx) {
        interrupted_state(ctx);
        kit::map_rom_bank(ctx, kDriverBank);  // the driver's bank, mapped the game's way
        set_random(ctx, 0);
    };
    const kit::RoutineRun run = kit::run_checked(built(), call);
    const gb_context* t = run.translated.get();
    const std::vector<std::array<u8, 2>> want = {{kEffect, 4}, {kTick, 0}, {kEffect, 3}, {kTick, 0}, {kEffect, 2},
                                                 {kTick, 0},   {kEffect, 1}, {kTick, 0}, {kTick, 0}};
    const kit::SoundRun sound = kit::sound_run_of(built(), call);
    EXPECT_EQ(kit::writes_to(sound.writes, 0xFF25).size(), 5u) << "the tick's NR51, once a frame";
    const auto log = log_of(sound.calls);
    ASSERT_EQ(log.size(), want.size());
    for (size_t k = 0; k < want.size(); k++) {
        EXPECT_EQ(log[k][0], want[k][0]) << k;
        if (want[k][0] == kEffect) {
            EXPECT_EQ(log[k][1], want[k][1]) << k;
        }
    }
    EXPECT_EQ(kit::ram(t, guest::sound_effect_queue), 0);
    for (u8 k = 0; k < 4; k++) EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::sound_effect_entries + k)), k + 1) << "entries stay";
    // 0 -> 1 -> 2 -> 4 -> 9 -> 0x12 (new bits 1, 0, 0, 1, 0).
    EXPECT_EQ(random_of(t), 0x12u);
    EXPECT_EQ(run.counted.native_in("rst10_queue"), 4 * 18u + 9u);
    EXPECT_EQ(run.counted.native_in("vblank_handler"), 5 * kHandlerBase + 4 * kEffectSteps);
}

// A vertical blank between a shadow write and its register write, one
// instruction at a time against the interpreter: after a ROM-bank shadow
// write the handler leaves the new bank selected (it writes the register
// from current_rom_bank); after a WRAM-bank shadow write it selects the bank
// the saved shadow names. Either way the switch completes as the code
// meant. The driver runs from work RAM (its bytes copied from bank 0x31);
// only it and the handler's stand-ins run in the interpreter.
TEST_F(HomeBankVblank, InterruptBetweenShadowAndRegisterWritesMatchesTheInterpreter) {
    constexpr u16 kSwitch = kSwitchInRam, kEnd = kSwitch + 13;
    struct Case {
        const char* name;
        u16 inject;
        u8 rom_at_resume, wram_at_resume;  // banks selected when the interrupted write runs
    };
    const Case cases[] = {
        {"after the ROM-bank shadow write", kSwitch + 4, 5, 1},
        {"after the WRAM-bank shadow write", kSwitch + 11, 5, 3},
    };
    // Instructions the handler's stand-ins run interpreted: none (the bank
    // switch's 6 run in work RAM, whose executor the count leaves out). The
    // computed call, the status-bar split, the random byte (with its inline
    // far call and the generator's step), the palette uploads and the sound
    // driver's tick are listings and run natively.
    constexpr u64 kInterpreted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            interrupted_state(ctx);
            kit::map_rom_bank(ctx, 1);
            kit::map_wram_bank(ctx, 1);
            ctx->sp = 0xC100;
            ctx->ime = 1;
            for (u16 k = 0; k < kSwitchLength; k++)
                ctx->wram[kSwitch - 0xC000 + k] = image()[kDriverBank * 0x4000u + (kSwitchSource - 0x4000) + k];
            ctx->pc = kSwitch;
        }
        bool injected = false, checked = false;
        const kit::CountMark from = kit::mark(t.get());
        u64 steps = 0;
        for (; steps < 2000 && t->pc != kEnd; steps++) {
            if (!injected && t->pc == c.inject) {
                t->io[0x0F] |= 0x01;
                i->io[0x0F] |= 0x01;
                injected = true;
            } else if (injected && !checked && t->pc == c.inject) {
                checked = true;
                EXPECT_EQ(kit::ram(t.get(), guest::vblank_flag), 1) << "the handler ran in between";
                EXPECT_EQ(t->rom_bank, c.rom_at_resume);
                EXPECT_EQ(t->wram_bank, c.wram_at_resume);
            }
            step(t.get());
            step(i.get());
            const std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
        }
        ASSERT_EQ(t->pc, kEnd) << "after " << steps << " steps";
        EXPECT_TRUE(checked);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_EQ(counted.native_in("int_vblank"), 1u);
        EXPECT_EQ(counted.native_in("vblank_handler"), kHandlerBase);
        EXPECT_EQ(counted.native_in("computed_call"), 1u);
        EXPECT_EQ(counted.native_in("random_byte"), 5u);
        EXPECT_EQ(counted.native_in("far_call_return"), 4u);
        EXPECT_EQ(counted.native_in("random_step"), 23u);
        EXPECT_EQ(counted.native_in("upload_cgb_palettes"), 2 * 134u);
        EXPECT_EQ(counted.interpreted, kInterpreted) << "only the stand-ins are interpreted";
        EXPECT_GT(counted.native_in("sound_frame_tick"), 0u);
        EXPECT_EQ(t->rom_bank, 5);
        EXPECT_EQ(kit::ram(t.get(), guest::current_rom_bank), 5);
        EXPECT_EQ(t->wram_bank, 3);
        EXPECT_EQ(kit::ram(t.get(), guest::wram_bank_shadow), 3);
        EXPECT_EQ(t->sp, 0xC100);
    }
}

// The booted game (through the host API, into a level): ten ticks are ten
// frames, each clocked by the handler run natively on its shortest path,
// plus the one driver call posted before them, made once; IE ends as 3;
// random_state is twenty steps on (the generator's rule applied here); the
// scene loop made ten passes, one level frame each, and the level's own
// vertical-blank routine did each frame's work and stepped random_state once more. The count starts and
// ends at the level frame's wait for the vertical blank, outside any
// handler run.
TEST_F(HomeBankVblank, EveryTickOfTheBootedGameIsClockedByTheHandler) {
    ASSERT_EQ(dv_load(image().data(), image().size()), 1);
    ASSERT_EQ(dv_start_level(1), 1);
    gb_context* ctx = dv_current();
    ASSERT_EQ(kit::ram(ctx, guest::game_mode), 1) << "the level set-up ran";
    constexpr u16 kLoopPoll = 0x14A4;  // the poll of vblank_flag in the wait for the vertical blank
    const u16 kFrameCounter = kit::guest_addr("frame_counter");  // frame_counter, one up per level frame
    ASSERT_TRUE(run_to(ctx, kLoopPoll, 100000));
    write_wram_bank(ctx, 1, guest::sound_call_request, 0);
    write_wram_bank(ctx, 1, guest::sound_call_address, 0x6B);
    write_wram_bank(ctx, 1, guest::sound_call_address_high, 0x40);
    u32 want = random_of(ctx);
    const u8 frames_before = kit::ram(ctx, kFrameCounter);
    const u8 work_before = kit::ram(ctx, kit::guest_addr("vblank_work_count"));
    const kit::CountMark from = kit::mark(ctx);
    constexpr int kTicks = 10;
    std::vector<u8> frame(DV_FRAME_CAPACITY);
    for (int k = 0; k < kTicks; k++) ASSERT_GT(dv_tick(0, frame.data(), frame.size()), 0u);
    ctx = dv_current();
    ASSERT_TRUE(run_to(ctx, kLoopPoll, 100000));
    EXPECT_EQ(native_since(from, "vblank_handler"), kTicks * kHandlerBase + kRequestSteps);
    // The random generator steps twice a frame: in the handler, and at the
    // end of the level's routine (0x0E92), which did a finished frame's work
    // at every tick.
    EXPECT_EQ(native_since(from, "random_step"), 2 * kTicks * 23u);
    EXPECT_EQ(static_cast<u8>(kit::ram(ctx, kit::guest_addr("vblank_work_count")) - work_before), kTicks);
    EXPECT_EQ(static_cast<u8>(kit::ram(ctx, kFrameCounter) - frames_before), kTicks);
    EXPECT_EQ(native_since(from, "scene_loop"), kTicks * 22u) << "ten passes of the loop, 22 instructions each";
    // The posted call started song 0F:4DDF once, at the first frame: its
    // first channel is on its list, and its first note length (the quiet
    // pattern's 0x30 frames), read at the first tick, has counted down one
    // at each of the nine ticks since.
    const u16 pulse1 = kit::guest_addr("pulse1_record");
    EXPECT_EQ(kit::ram16(ctx, pulse1), sound_data::kSongs[1].lists[0] + 2);
    EXPECT_EQ(kit::ram(ctx, static_cast<u16>(pulse1 + kit::guest_addr("chan_length_counter"))), 0x30 - (kTicks - 1));
    EXPECT_EQ(kit::ram(ctx, guest::sound_call_address), 0);
    EXPECT_EQ(kit::ram(ctx, guest::sound_call_address_high), 0);
    EXPECT_EQ(ctx->io[0x80], 0x03);
    for (int k = 0; k < 2 * kTicks; k++) {
        const u32 bit = ~((want >> 31) ^ (want >> 21) ^ (want >> 1) ^ want) & 1u;
        want = (want << 1) | bit;
    }
    EXPECT_EQ(random_of(ctx), want);
    dv_close();
}

// The booted game in lockstep, from the cartridge entry into the scene loop
// and on for three frames, each vertical blank arriving where the LCD puts
// it: the machines agree at every instruction, the handler runs natively
// each frame. The silencing request the boot leaves pending is replaced by
// the level's music, which the scene set-up requests while the scene loop
// keeps interrupts off; the music is made at the first frame (A = 0) and not
// again.
TEST_F(HomeBankVblank, BootedGameMatchesTheInterpreterOverThreeFrames) {
    g_joypad_dpad = 0xFF;
    constexpr u16 kLoopPoll = 0x24D2, kReti = 0x0E67;
    auto t = machine(image(), true), i = machine(image(), false);
    ASSERT_TRUE(t && i);
    Lockstep run(t.get(), i.get());
    // Past the boot screen, the text-variant choice and the title: the kit's
    // start-up presses by the translated machine's clock, then Start held.
    std::string d;
    for (u64 k = 0; k < kit::kStartUpSteps && d.empty() && !(t->pc == kLoopPoll && !t->halted); ++k) {
        g_joypad_buttons = kit::start_up_line(t.get());
        d = run.step();
    }
    g_joypad_buttons = kit::start_held_line();
    ASSERT_TRUE(d.empty()) << d;
    ASSERT_EQ(t->pc, kLoopPoll);
    EXPECT_EQ(kit::ram(t.get(), guest::sound_call_address) | (kit::ram(t.get(), guest::sound_call_address_high) << 8), 0x4053) << "the boot's request";
    kit::DriverCalls calls;
    u16 from_pc = t->pc;
    u8 from_bank = static_cast<u8>(t->rom_bank);
    auto noting_calls_until_reti = [&](const gb_context* c) {
        if (kit::enters_driver_slot(from_pc, from_bank, c)) calls.push_back({static_cast<u8>(c->pc & 0xFF), c->a, c->b, c->c});
        from_pc = c->pc;
        from_bank = static_cast<u8>(c->rom_bank);
        return c->pc == kReti;
    };
    const kit::CountMark from = kit::mark(t.get());
    for (int frame = 0; frame < 3; frame++) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        d = run.until(noting_calls_until_reti, 200000);
        ASSERT_TRUE(d.empty()) << d;
        d = run.step();
        ASSERT_TRUE(d.empty()) << d;
        EXPECT_EQ(kit::ram(t.get(), guest::vblank_flag), 1);
        EXPECT_EQ(t->io[0x80], 0x03);
    }
    const kit::Counted counted = kit::since(from, t.get());
    EXPECT_EQ(counted.native_in("vblank_handler"), 3 * kHandlerBase + kRequestSteps);
    EXPECT_EQ(counted.native_in("int_vblank"), 3u);
    const auto log = log_of(calls);
    ASSERT_EQ(log.size(), 4u) << "the request, then three ticks";
    EXPECT_EQ(log[0][0], 0x6B);
    EXPECT_EQ(log[0][1], 0);
    for (size_t k = 1; k < log.size(); k++) EXPECT_EQ(log[k][0], kTick) << k;
    EXPECT_EQ(kit::ram16(t.get(), kit::guest_addr("pulse1_record")), sound_data::kSongs[1].lists[0] + 2) << "song 0F:4DDF started";
    EXPECT_EQ(kit::ram(t.get(), guest::sound_call_address), 0);
    EXPECT_EQ(kit::ram(t.get(), guest::last_sound_call) | (kit::ram(t.get(), guest::last_sound_call_high) << 8), 0x406B) << "last_sound_call";
    g_joypad_buttons = 0xFF;
}

}  // namespace
