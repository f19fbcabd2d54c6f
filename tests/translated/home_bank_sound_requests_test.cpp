// The home bank's sound requests on the synthetic cartridge, each run
// translated and compared with the interpreter through the routine harness:
// RST 10's effect queue at every fill level, the driver-call requests with
// the repeat filter and music_off_flag (each twice in a row where that
// matters), the silencing request, and the stop of the tone value, which
// takes one real frame (the vertical-blank handler still passes the zeroed
// value in it). The real sound driver runs: its calls (slot, A, B, C) are
// noted as its entry slots are entered (kit::sound_run_of).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_writes.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

const u16 kMusicOff = kit::guest_addr("music_off_flag");
const u16 kToneLow = kit::guest_addr("sound_tone_low");
const u16 kToneHigh = kit::guest_addr("sound_tone_high");
// Drivers in bank 0x31 that call 0x3FC1, 0x3FAD or 0x3FB8 twice in a row.
constexpr u8 kDriverBank = 0x31;
constexpr u16 kTwice3FC1 = 0x4020, kTwice3FAD = 0x4027, kTwice3FB8 = 0x402E;

// Distinct registers and flags, WRAM bank 1, interrupts off.
void caller_state(gb_context* ctx) {
    kit::bus_write(ctx, 0xFF70, 1);
    kit::set_ram(ctx, guest::wram_bank_shadow, 1);
    ctx->ime = 0;
    ctx->bc = 0x1122;
    ctx->de = 0x3344;
    ctx->hl = 0x5566;
    ctx->flag_z = 1;
    ctx->flag_n = 1;
    ctx->flag_h = 0;
    ctx->flag_c = 1;
}

class HomeBankSoundRequests : public kit::TranslatedTest {
protected:
    HomeBankSoundRequests() : TranslatedTest(built(), {"sound_request"}) {}
};

// RST 10 with 0 to 4 effects already queued: the effect goes in at the
// count and the count rises, unless four are queued (then nothing changes
// and A = 4); BC, DE and HL kept. All of it runs natively.
TEST_F(HomeBankSoundRequests, Rst10QueuesUntilFourAndKeepsTheRegisters) {
    constexpr u8 kEffect = 0x21;
    for (u8 count = 0; count <= 4; count++) {
        SCOPED_TRACE("count " + std::to_string(count));
        kit::RoutineCall call;
        call.entry = 0x0010;
        call.spans = {"rst10", "rst10_queue"};
        call.setup = [count](gb_context* ctx) {
            caller_state(ctx);
            ctx->a = kEffect;
            kit::bus_write(ctx, guest::sound_effect_queue, count);
            for (u8 k = 0; k < 4; k++) kit::bus_write(ctx, static_cast<u16>(guest::sound_effect_entries + k), static_cast<u8>(0xE0 + k));
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_EQ(run.counted.native_in("rst10_queue"), count < 4 ? 18u : 9u);
        const gb_context* t = run.translated.get();
        const bool full = count == 4;
        EXPECT_EQ(kit::ram(t, guest::sound_effect_queue), full ? 4 : count + 1);
        EXPECT_EQ(t->a, full ? 4 : count + 1);
        for (u8 k = 0; k < 4; k++)
            EXPECT_EQ(kit::ram(t, static_cast<u16>(guest::sound_effect_entries + k)), k == count ? kEffect : 0xE0 + k) << "entry " << int(k);
        EXPECT_EQ(t->bc, 0x1122);
        EXPECT_EQ(t->de, 0x3344);
        EXPECT_EQ(t->hl, 0x5566);
    }
}

// The driver-call requests. Each case runs its entry (or a stand-in driver
// that calls it twice in a row) and checks the request slot, the routine
// recorded as the last one, and what the caller gets back.
TEST_F(HomeBankSoundRequests, RequestsFollowTheRepeatFilterAndTheMusicOffFlag) {
    struct Case {
        const char* name;
        u16 entry;
        u16 de;
        u8 c;
        u8 music_off;
        u16 last;
        u16 want_request;
        u8 want_arg;
        u16 want_last;
        std::vector<std::string> spans;
    };
    const std::vector<std::string> requests = {"sound_request"};
    const Case cases[] = {
        {"0x3FC1 twice with 0x406B: the second becomes 0x405C, 2", kTwice3FC1, 0x406B, 0, 0, 0, 0x405C, 2, 0x406B, requests},
        {"0x3FC1 with another routine records it", 0x3FC1, 0x4074, 0, 0, 0x406B, 0x4074, 0, 0x4074, requests},
        {"0x3FC1 with the last routine", 0x3FC1, 0x406B, 7, 0, 0x406B, 0x405C, 2, 0x406B, requests},
        {"0x3FAD twice with 0x406B requests it both times", kTwice3FAD, 0x406B, 0, 0, 0, 0x406B, 0, 0x406B, requests},
        {"0x3FAD with music off asks for 0x4053", kTwice3FAD, 0x406B, 5, 1, 0, 0x4053, 5, 0x4053, requests},
        {"0x3FB8 passes the filter", 0x3FB8, 0x406B, 0, 0, 0x406B, 0x405C, 2, 0x406B, requests},
        {"0x3FB8 twice with music off: 0x4053, then 0x405C, 2", kTwice3FB8, 0x406B, 0, 1, 0, 0x405C, 2, 0x4053, requests},
        {"0x3FD4 records and requests", 0x3FD4, 0x4080, 3, 0, 0x4080, 0x4080, 3, 0x4080, requests},
        {"0x3FE9 after a request of 0x4053 still requests it", 0x3FE9, 0x1234, 9, 0, 0x4053, 0x4053, 0, 0x4053,
         {"sound_silence_request", "sound_request"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.spans = c.spans;
        call.max_interpreted_share = 0.5;  // the drivers' calls and RET
        call.setup = [&c](gb_context* ctx) {
            caller_state(ctx);
            if (c.entry >= 0x4000) {  // a driver: its bank mapped the game's way
                kit::map_rom_bank(ctx, kDriverBank);
            }
            ctx->de = c.de;
            ctx->c = c.c;
            kit::bus_write(ctx, kMusicOff, c.music_off);
            kit::bus_write16(ctx, guest::last_sound_call, c.last);
            kit::bus_write16(ctx, guest::sound_call_address, 0x4FFF);
            kit::bus_write(ctx, guest::sound_call_request, 0xEE);
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram16(t, guest::sound_call_address), c.want_request);
        EXPECT_EQ(kit::ram(t, guest::sound_call_request), c.want_arg);
        EXPECT_EQ(kit::ram16(t, guest::last_sound_call), c.want_last);
        EXPECT_EQ(t->a, c.want_arg) << "A = the argument stored";
        EXPECT_EQ(t->c, c.want_arg);
        EXPECT_EQ(t->de, c.want_request) << "DE = the routine stored";
        EXPECT_EQ(t->hl, 0x5566);
        EXPECT_EQ(t->b, 0x11);
    }
}

// 0x3FDC stores routine and argument without looking at the last routine,
// and keeps B, DE, HL and every flag (both flag settings).
TEST_F(HomeBankSoundRequests, RequestStoreKeepsFlagsAndTheLastRoutine) {
    for (u8 flags : {0x0u, 0xFu}) {
        SCOPED_TRACE("flags " + std::to_string(flags));
        kit::RoutineCall call;
        call.entry = 0x3FDC;
        call.spans = {"sound_request"};
        call.setup = [flags](gb_context* ctx) {
            caller_state(ctx);
            ctx->de = 0x405F;
            ctx->c = 2;
            ctx->flag_z = flags & 1;
            ctx->flag_n = (flags >> 1) & 1;
            ctx->flag_h = (flags >> 2) & 1;
            ctx->flag_c = (flags >> 3) & 1;
            kit::bus_write16(ctx, guest::last_sound_call, 0x406B);
        };
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram16(t, guest::sound_call_address), 0x405F);
        EXPECT_EQ(kit::ram(t, guest::sound_call_request), 2);
        EXPECT_EQ(kit::ram16(t, guest::last_sound_call), 0x406B);
        EXPECT_EQ(t->a, 2);
        EXPECT_EQ(t->de, 0x405F);
        EXPECT_EQ(t->b, 0x11);
        EXPECT_EQ(t->hl, 0x5566);
        EXPECT_EQ(t->flag_z, flags & 1);
        EXPECT_EQ(t->flag_n, (flags >> 1) & 1);
        EXPECT_EQ(t->flag_h, (flags >> 2) & 1);
        EXPECT_EQ(t->flag_c, (flags >> 3) & 1);
    }
}

// 0x38FD with the tone on: the value goes to 0, one real frame passes (the
// LCD on, the vertical blank served by the real handler), in which the
// driver's tone routine is called with B = C = 0, then the tone is off and
// A = 0.
TEST_F(HomeBankSoundRequests, ToneStopWaitsOneFrameWithTheValueZeroed) {
    kit::RoutineCall call;
    call.entry = 0x38FD;
    call.spans = {"sound_tone_stop", "vblank_handler", "vblank_mode0", "random_step"};
    call.max_interpreted_share = 0.5;
    call.max_frames = 3;
    call.setup = [](gb_context* ctx) {
        caller_state(ctx);
        kit::bus_write(ctx, 0xFF40, 0x91);
        kit::set_ram(ctx, guest::lcdc_shadow, 0x91);
        ctx->hram[0] = 0xC9;  // the sprite DMA routine: a lone RET
        kit::map_rom_bank(ctx, 1);
        kit::bus_write(ctx, guest::sound_driver_enabled, 1);
        kit::bus_write(ctx, kToneLow, 0x34);
        kit::bus_write(ctx, kToneHigh, 0x12);
        ctx->io[0x80] = 0x01;
        ctx->io[0x0F] = 0x00;
        ctx->ime = 1;
    };
    const kit::RoutineRun run = kit::run_checked(built(), call);
    EXPECT_EQ(run.counted.native_in("sound_tone_stop"), 7u);
    EXPECT_GT(run.counted.native_in("vblank_handler"), 0u);
    const gb_context* t = run.translated.get();
    const kit::SoundRun sound = kit::sound_run_of(built(), call, 400000);
    ASSERT_EQ(sound.calls.size(), 2u) << "one frame: the tone routine, then the tick";
    EXPECT_EQ(sound.calls[0].slot, 0x62);
    EXPECT_EQ(sound.calls[0].b, 0) << "B";
    EXPECT_EQ(sound.calls[0].c, 0) << "C";
    EXPECT_EQ(sound.calls[1].slot, 0x4A);
    // The tone routine put frequency 0 in the pulse-1 record and the duty
    // in NR11 first; the tick wrote NR13 from it (0) and NR51.
    const u16 pulse1 = kit::guest_addr("pulse1_record");
    EXPECT_EQ(kit::ram16(t, static_cast<u16>(pulse1 + kit::guest_addr("chan_frequency"))), 0);
    ASSERT_FALSE(sound.writes.empty());
    EXPECT_EQ(sound.writes.front(), (kit::SoundWrite{0xFF11, 0xC0}));
    EXPECT_EQ(kit::writes_to(sound.writes, 0xFF13), std::vector<u8>{0x00});
    EXPECT_EQ(kit::writes_to(sound.writes, 0xFF25).size(), 1u);
    EXPECT_EQ(kit::ram(t, guest::sound_driver_enabled), 0);
    EXPECT_EQ(kit::ram(t, kToneLow), 0);
    EXPECT_EQ(kit::ram(t, kToneHigh), 0);
    EXPECT_EQ(t->a, 0);
}

}  // namespace
