// The two picture screens that wait for a button (03:7E86 and 03:7EB2),
// translated and compared with the interpreter, run frame by frame under a
// button script: only A, B or Start ends the wait (Select and the
// directions never do, a press in the first waited frame does at once);
// every sprite hidden and the sprite pointer back at the shadow OAM's first
// entry, game mode 0, the LCD off at the return; the sound
// requests: 0F:408C with the caller's C, and 0F:4053 with argument 0 even
// when it was the last request (forgotten first). One run in lockstep.
//
// The image is the home-bank one, which holds the picture screens' listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_harness.h"
#include "support/scripted_run.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kMusicScreen = 0x7E86, kSilentScreen = 0x7EB2;

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = builder().build();
    return img;
}

class Bank03PictureScreens : public kit::TranslatedTest {
protected:
    Bank03PictureScreens()
        : TranslatedTest(image_built(), {"init_screen_sprites", "button_wait_picture_screen"}) {}
};

// As a home screen calls them: ROM bank 3, the LCD on, the vertical blank
// on; sprites showing; C = 0x3C; the last request `last`.
kit::RoutineCall picture_call(u16 entry, u16 last) {
    kit::RoutineCall call;
    call.entry = entry;
    call.spans = {entry == kMusicScreen ? "init_screen_sprites" : "button_wait_picture_screen"};
    call.max_interpreted_share = 0.05;
    call.setup = [last](gb_context* c) {
        kit::map_rom_bank(c, 3);
        kit::map_wram_bank(c, 1);
        kit::set_ram(c, guest::lcdc_shadow, 0x93);
        kit::bus_write(c, 0xFF40, 0x93);
        kit::bus_write(c, 0xFF0F, 0x00);
        kit::bus_write(c, 0xFFFF, 0x01);
        c->ime = 1;
        for (u16 k = 0; k < 10; ++k) kit::set_ram(c, static_cast<u16>(0xFF80 + k), image_built().bytes.at(0x0B7D + k));
        kit::set_ram(c, guest::stat_jump_vector, 0xD9);
        kit::set_ram16(c, guest::sound_call_address, 0);
        kit::set_ram(c, guest::sound_call_request, 0);
        kit::set_ram16(c, guest::last_sound_call, last);
        kit::set_ram(c, guest::game_mode, 9);
        for (u16 k = 0; k < 0xA0; ++k) kit::set_ram(c, static_cast<u16>(0xC000 + k), 0x40);
        c->c = 0x3C;
    };
    return call;
}

// From this frame on the screens wait (the picture and the LCD's switch-on
// fade come first).
constexpr int kWaiting = 50;

TEST_F(Bank03PictureScreens, OnlyABOrStartEndsTheWait) {
    using namespace kit;
    struct Row {
        const char* name;
        u16 entry;
        ButtonScript script;
        int first_frame;  // the return comes after this frame
    };
    const ButtonScript directions_then_b = ButtonScript{}
                                               .press(kWaiting, kButtonSelect)
                                               .press(kWaiting + 2, kButtonLeft | kButtonRight | kButtonUp | kButtonDown)
                                               .press(kWaiting + 4, kButtonSelect | kButtonDown)
                                               .press(kWaiting + 10, kButtonB);
    const Row rows[] = {
        {"music: A at once", kMusicScreen, ButtonScript{}.press(kWaiting, kButtonA), kWaiting},
        {"music: Select and directions, then B", kMusicScreen, directions_then_b, kWaiting + 10},
        {"silent: Start at once", kSilentScreen, ButtonScript{}.press(kWaiting, kButtonStart), kWaiting},
        {"silent: Select and directions, then B", kSilentScreen, directions_then_b, kWaiting + 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ScriptedRun run = run_scripted(image_built(), picture_call(r.entry, 0x4068), r.script, false, 300);
        ASSERT_TRUE(run.run.returned) << run.run.difference;
        EXPECT_GE(run.frames, r.first_frame);
        const gb_context* t = run.run.translated.get();
        EXPECT_EQ(kit::ram(t, guest::game_mode), 0);
        EXPECT_EQ(kit::io_register(t, 0xFF40) & 0x80, 0) << "the LCD off";
        for (u16 k = 0; k < 40; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(0xC000 + 4 * k)), 0) << "sprite " << k << " hidden";
        EXPECT_EQ(kit::ram16(t, kit::guest_addr("oam_write_pointer")), 0xC000) << "the shadow OAM's first entry";
    }
}

// The sound requests: the last request after the screen, and for the
// silencing the argument the vertical blank passed with it (a repeated
// 0F:4053 request would have become 0F:405C with argument 2).
TEST_F(Bank03PictureScreens, SoundRequestsOfBothScreens) {
    using namespace kit;
    struct Row {
        const char* name;
        u16 entry, last, request;
    };
    const Row rows[] = {
        {"music: 0F:408C", kMusicScreen, 0x4068, 0x408C},
        {"silent: 0F:4053", kSilentScreen, 0x4068, 0x4053},
        {"silent: 0F:4053 again, though it was the last", kSilentScreen, 0x4053, 0x4053},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ScriptedRun run =
            run_scripted(image_built(), picture_call(r.entry, r.last), ButtonScript{}.press(kWaiting, kButtonA), false, 300);
        ASSERT_TRUE(run.run.returned) << run.run.difference;
        const gb_context* t = run.run.translated.get();
        EXPECT_EQ(kit::ram16(t, guest::last_sound_call), r.request);
        if (r.entry == kSilentScreen) EXPECT_EQ(kit::ram(t, guest::sound_call_request), 0x00);
    }
}

TEST_F(Bank03PictureScreens, SilentScreenMatchesTheInterpreterAtEveryInstruction) {
    using namespace kit;
    const ScriptedRun run = run_scripted(image_built(), picture_call(kSilentScreen, 0x4053),
                                         ButtonScript{}.press(kWaiting, kButtonSelect).press(kWaiting + 2, kButtonB), true, 120);
    ASSERT_TRUE(run.run.returned) << run.run.difference;
}

}  // namespace
