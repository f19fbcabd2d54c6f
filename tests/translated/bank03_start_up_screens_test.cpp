// The start-up screens as the boot runs them: the text-variant choice, the
// title, the options and hidden menus and the password entry screen, with a
// scripted joypad. The boot through the host API, translated (frame by
// frame, the state checked between the presses); the title with a trip
// through each menu in lockstep with the interpreter; the title returning
// at once after an accepted password.
//
// The image is the home-bank one with menu tables naming the real item
// handlers, one-character texts, the option name tables, 14 tune names and
// two password records (five zero symbols: difficulty 1, scene 5; 1, 2, 3,
// 4, 0: difficulty 2, scene 9).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host_api.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/native_count.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/scripted_run.h"
#include "support/title_graphics.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kTitle = 0x7764;
constexpr u16 kStartItem = 0x7A52, kPasswordItem = 0x7A71, kMusicSwitch = 0x7A7F, kDifficultyItem = 0x7A8B;
constexpr u16 kMusicTest = 0x7AA5, kSoundTest = 0x7ADD;
const u16 kCursor = kit::guest_addr("menu_cursor");
const u16 kExit = kit::guest_addr("options_exit_code");
const u16 kMusicIndex = kit::guest_addr("music_test_index");
const u16 kSoundIndex = kit::guest_addr("sound_test_index");
const u16 kEntry = kit::guest_addr("password_entry");
const u16 kAccepted = kit::guest_addr("password_accepted");
const u16 kVariant = guest::text_variant_index;

// Bank 3's free bytes in front of the option tables hold the text groups
// (three bank-5 text addresses each); bank 5 holds one-character texts.
constexpr u16 kGroups = 0x7B67, kTexts = 0x5100;
constexpr u16 kItemGroup = kGroups, kNameGroups = kGroups + 6;  // 5 name groups after the items'

std::vector<u8> words(std::initializer_list<u16> ws) {
    std::vector<u8> v;
    for (u16 w : ws) {
        v.push_back(static_cast<u8>(w & 0xFF));
        v.push_back(static_cast<u8>(w >> 8));
    }
    return v;
}

// An item record: text destination, text group, cursor y and x, handler.
std::vector<u8> item(u16 dest, u8 y, u8 x, u16 handler) {
    std::vector<u8> r = words({dest, kItemGroup});
    r.push_back(y);
    r.push_back(x);
    const std::vector<u8> h = words({handler});
    r.insert(r.end(), h.begin(), h.end());
    return r;
}

// The palette tables of bank 0x13 that the screens copy into WRAM bank 2:
// background palettes to 0xD020 (home 0x196B), object palettes to 0xD060
// (home 0x1997), 0x40 bytes each.
struct PaletteTable {
    u16 addr;
    u8 first;  // byte k is first + k
    const char* what;
};
constexpr PaletteTable kVariantBackground{0x6038, 0x40, "variant screen background palettes"};
constexpr PaletteTable kTitleBackground{0x61B8, 0x80, "title background palettes"};
constexpr PaletteTable kScreenObjects{0x4F38, 0xC0, "start-up screens' object palettes"};
constexpr PaletteTable kMenuBackground{0x60F8, 0x00, "menu background palettes"};
constexpr PaletteTable kPaletteTables[] = {kVariantBackground, kTitleBackground, kScreenObjects, kMenuBackground};
std::vector<u8> palette_bytes(const PaletteTable& pt) {
    std::vector<u8> v;
    for (int k = 0; k < 0x40; ++k) v.push_back(static_cast<u8>(pt.first + k));
    return v;
}

// The menu screen's maps (20 x 18 bytes each, plain): tiles in bank 0x12,
// attributes in bank 0x13; byte k of a map is first + k % 0x30.
constexpr u16 kMenuTileMap = 0x7A88, kMenuAttributes = 0x6650;
constexpr u8 kMenuTileFirst = 0x40, kMenuAttributeFirst = 0x01;
std::vector<u8> menu_map_bytes(u8 first) {
    std::vector<u8> v;
    for (int k = 0; k < 20 * 18; ++k) v.push_back(static_cast<u8>(first + k % 0x30));
    return v;
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = builder();
        b.without("password_table").patch("password_table", password_table({{0, 0, 0, 0, 0, 1, 5}, {1, 2, 3, 4, 0, 2, 9}}));
        // Options: start, password, difficulty, music test; hidden: music
        // switch, sound test, start.
        std::vector<u8> options, hidden;
        const u16 handlers[4] = {kStartItem, kPasswordItem, kDifficultyItem, kMusicTest};
        for (int i = 0; i < 4; ++i) {
            const std::vector<u8> r = item(static_cast<u16>(0x9842 + 0x40 * i), static_cast<u8>(0x28 + 16 * i), 0x10, handlers[i]);
            options.insert(options.end(), r.begin(), r.end());
        }
        const u16 hidden_handlers[3] = {kMusicSwitch, kSoundTest, kStartItem};
        for (int i = 0; i < 3; ++i) {
            const std::vector<u8> r = item(static_cast<u16>(0x9842 + 0x40 * i), static_cast<u8>(0x30 + 16 * i), 0x18, hidden_handlers[i]);
            hidden.insert(hidden.end(), r.begin(), r.end());
        }
        options.push_back(0);
        options.push_back(0);
        hidden.push_back(0);
        hidden.push_back(0);
        b.patch("options_menu_table", options).patch("hidden_menu_table", hidden);
        // Texts: one character each (code 0x21 + k), a line end and the end.
        std::vector<u8> texts;
        for (int k = 0; k < 6; ++k) {
            texts.push_back(static_cast<u8>(0x21 + k));
            texts.push_back(0x00);
            texts.push_back(0xFF);
        }
        b.patch_at(5, kTexts, texts, "one-character texts");
        const auto text = [](int k) { return static_cast<u16>(kTexts + 3 * k); };
        // Groups: the items', then music on/off and the three difficulties'.
        std::vector<u8> groups = words({text(0), text(1), text(2)});
        for (int g = 0; g < 5; ++g) {
            const std::vector<u8> w = words({text(g % 3), text(3), text(4 + g % 2)});
            groups.insert(groups.end(), w.begin(), w.end());
        }
        b.patch_at(3, kGroups, groups, "text groups");
        b.patch("title_text_table", words({text(3), text(4), text(5)}));
        std::vector<u8> names = words({kNameGroups, static_cast<u16>(kNameGroups + 6), static_cast<u16>(kNameGroups + 12),
                                       static_cast<u16>(kNameGroups + 18), static_cast<u16>(kNameGroups + 24)});
        // 14 tune names: tune n has n % 5 + 1 characters n + 1.
        std::vector<u8> strings;
        std::vector<u16> starts;
        for (int n = 0; n < 14; ++n) {
            starts.push_back(static_cast<u16>(0x7BBD + strings.size()));
            for (int k = 0; k <= n % 5; ++k) strings.push_back(static_cast<u8>(n + 1));
            strings.push_back(0xFF);
        }
        for (u16 s : starts) {
            const std::vector<u8> w = words({s});
            names.insert(names.end(), w.begin(), w.end());
        }
        names.insert(names.end(), strings.begin(), strings.end());
        b.patch("option_name_tables", names);
        // The screens' palettes in bank 0x13, 0x40 bytes each, no byte alike
        // within a table or between two.
        for (const PaletteTable& pt : kPaletteTables) b.patch_at(0x13, pt.addr, palette_bytes(pt), pt.what);
        // The menus' tile and attribute maps, copied plainly by home 0x3A06.
        b.patch_at(0x12, kMenuTileMap, menu_map_bytes(kMenuTileFirst), "menu tile map");
        b.patch_at(0x13, kMenuAttributes, menu_map_bytes(kMenuAttributeFirst), "menu attribute map");
        return b.build();
    }();
    return img;
}

class Bank03StartUpScreens : public kit::TranslatedTest {
protected:
    Bank03StartUpScreens()
        : TranslatedTest(image_built(), {"title_menu_screen", "text_variant_select_screen", "options_menu", "menu_loop"}) {}
    void TearDown() override {
        dv_close();
        TranslatedTest::TearDown();
    }
};

// The host's frames with the buttons given, as the player presses them.
struct Player {
    std::vector<u8> frame = std::vector<u8>(DV_FRAME_CAPACITY);
    bool ok = true;
    void idle(int frames) {
        for (int i = 0; i < frames && ok; ++i) ok = dv_tick(0, frame.data(), frame.size()) != 0;
    }
    // One frame pressed, then `after` frames released.
    void press(u8 buttons, int after = 6) {
        if (ok) ok = dv_tick(buttons, frame.data(), frame.size()) != 0;
        idle(after);
    }
    // Released until the boot screen (04:619A) has run `frames` frames, as
    // the count it keeps while it waits tells.
    void idle_until_boot_frames(u16 frames) {
        for (int i = 0; i < 2000 && ok && title_graphics::waiting_screen_frames(dv_current()) < frames; ++i) idle(1);
    }
};
u8 ram(u16 addr) { return kit::ram(dv_current(), addr); }
u16 ram16(u16 addr) { return kit::ram16(dv_current(), addr); }
// The boot screen's frames so far while it runs; -1 once it has left.
int boot_frames() { return title_graphics::waiting_screen_frames(dv_current()); }

// Start pressed for one frame so that the boot screen reads it in its
// frame `frame` (its count after the step); returns the frame that read it
// as joypad_pressed shows (Start, bit 3): the screen waiting with that
// count, or the frame after the last wait when the press ended the screen.
u16 press_start_in_boot_frame(Player& p, u16 frame) {
    p.idle_until_boot_frames(static_cast<u16>(frame - 1));
    const int before = boot_frames();
    EXPECT_EQ(before, frame - 1);
    p.press(DV_BUTTON_START, 0);
    EXPECT_EQ(ram(guest::joypad_pressed), 0x08) << "Start read by the screen";
    const int after = boot_frames();
    p.idle(1);
    return static_cast<u16>(after >= 0 ? after : before + 1);
}

// Boot with a scripted player: the variant choice, the options menu, a
// difficulty step, the music test twice, the password screen and a code.
TEST_F(Bank03StartUpScreens, BootWalksThroughTheScreensWithAScriptedJoypad) {
    ASSERT_EQ(dv_load(image_built().bytes.data(), image_built().bytes.size()), 1);
    const kit::CountMark from = kit::mark(dv_current());
    Player p;
    // The boot screen: Start in its frame 0x77 is not looked at; the screen
    // goes on, and a later Start ends it; IE is the boot's again.
    EXPECT_EQ(press_start_in_boot_frame(p, 0x77), 0x77);
    EXPECT_EQ(boot_frames(), 0x78) << "still running";
    EXPECT_EQ(press_start_in_boot_frame(p, 0x7A), 0x7A);
    p.idle(10);
    EXPECT_EQ(boot_frames(), -1) << "ended in frame 0x7A";
    EXPECT_EQ(kit::bus_read(dv_current(), 0xFFFF), 0x03) << "the boot's IE";
    p.idle(150);
    ASSERT_EQ(ram(guest::game_mode), 0) << "the variant screen's loop";
    const u8 starts = kit::ram(dv_current(), sound_data::kSoundStarts);
    // Right, Right, A: the third text variant.
    p.press(DV_BUTTON_RIGHT);
    EXPECT_EQ(ram(kCursor), 1);
    p.press(DV_BUTTON_RIGHT);
    EXPECT_EQ(ram(kCursor), 2);
    p.press(DV_BUTTON_A, 150);
    EXPECT_EQ(ram(kVariant), 2);
    EXPECT_EQ(static_cast<u8>(ram(sound_data::kSoundStarts) - starts), 3) << "effects 5, 5 and 6";
    EXPECT_EQ(ram(sound_data::kLastSoundNumber), 6);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ram(guest::game_mode), 0) << "the title's loop";
    EXPECT_EQ(ram(kCursor), 0);
    // Title choice 1: the options menu.
    p.press(DV_BUTTON_RIGHT);
    p.press(DV_BUTTON_A, 150);
    EXPECT_EQ(ram(guest::game_mode), 5);
    EXPECT_EQ(ram(kCursor), 0);
    // Down twice to the difficulty (the boot's 1): Right gives 2 and clears
    // the code.
    for (u16 k = 0; k < 5; ++k) kit::set_ram(dv_current(), static_cast<u16>(kEntry + k), 3);
    EXPECT_EQ(ram(guest::difficulty_level), 1);
    p.press(DV_BUTTON_DOWN);
    p.press(DV_BUTTON_DOWN);
    p.press(DV_BUTTON_RIGHT);
    EXPECT_EQ(ram(guest::difficulty_level), 2);
    for (u16 k = 0; k < 5; ++k) EXPECT_EQ(ram(static_cast<u16>(kEntry + k)), 0) << k;
    // The music test: Start plays tune 0 (0F:4065), Start again silences.
    p.press(DV_BUTTON_DOWN);
    EXPECT_EQ(ram(kCursor), 3);
    p.press(DV_BUTTON_START);
    EXPECT_EQ(ram16(guest::last_sound_call), 0x4065);
    p.press(DV_BUTTON_START);
    EXPECT_EQ(ram16(guest::last_sound_call), 0x4053);
    EXPECT_EQ(ram(kMusicIndex), 0);
    // Up twice to the password item; A opens the password screen.
    p.press(DV_BUTTON_UP);
    p.press(DV_BUTTON_UP);
    EXPECT_EQ(ram(kCursor), 1);
    p.press(DV_BUTTON_A, 150);
    EXPECT_EQ(ram(guest::game_mode), 7);
    EXPECT_EQ(ram(kExit), 2);
    // The code 1, 2, 3, 4, 0, then Start.
    for (int pos = 0; pos < 4; ++pos) {
        for (int k = 0; k <= pos; ++k) p.press(DV_BUTTON_UP);
        p.press(DV_BUTTON_RIGHT);
    }
    for (u16 k = 0; k < 5; ++k) EXPECT_EQ(ram(static_cast<u16>(kEntry + k)), k < 4 ? k + 1 : 0) << k;
    p.press(DV_BUTTON_START, 200);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ram(kAccepted), 1);
    EXPECT_EQ(ram(guest::difficulty_level), 2);
    EXPECT_EQ(ram(guest::scene_number), 9) << "the title returned at once, the boot's check found the code again";
    EXPECT_EQ(ram(guest::previous_scene), 8);
    const kit::Counted counted = kit::since(from, dv_current());
    for (const char* span : {"text_variant_select_screen", "title_menu_screen", "options_menu", "menu_loop",
                             "setup_menu_screen", "draw_option_values", "difficulty_item_handler", "music_test_item_handler",
                             "password_item_handler", "password_entry_screen", "password_check"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
}

// The boot alone: the code of five zero symbols (difficulty 1, scene 5).
TEST_F(Bank03StartUpScreens, BootWithNoCodeEnteredAppliesTheZeroCode) {
    ASSERT_EQ(dv_load(image_built().bytes.data(), image_built().bytes.size()), 1);
    Player p;
    // Start in the boot screen's frame 0x78, the first it looks at, ends it.
    EXPECT_EQ(press_start_in_boot_frame(p, 0x78), 0x78);
    p.idle(10);
    EXPECT_EQ(boot_frames(), -1) << "ended in frame 0x78";
    p.idle(150);
    p.press(DV_BUTTON_START, 150);
    EXPECT_EQ(ram(kVariant), 0);
    p.press(DV_BUTTON_START, 60);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(ram(guest::scene_number), 5);
    EXPECT_EQ(ram(guest::previous_scene), 4);
    EXPECT_EQ(ram(guest::difficulty_level), 1);
    EXPECT_EQ(ram(kAccepted), 1);
}

// The title as the boot calls it (ROM bank 3, the LCD off, the vertical
// blank on), run to its return under a script.
kit::RoutineCall title_call(u8 accepted) {
    kit::RoutineCall call;
    call.entry = kTitle;
    call.spans = {"title_menu_screen", "setup_title_screen", "load_title_graphics", "step_menu_cursor_horizontal"};
    // The far-call returns inside the home loaders and the first instruction
    // after each interrupt return run in the interpreter.
    call.max_interpreted_share = 0.05;
    call.max_frames = 2000;
    call.setup = [accepted](gb_context* c) {
        kit::map_rom_bank(c, 3);
        kit::map_wram_bank(c, 1);
        kit::set_ram(c, guest::lcdc_shadow, 0x11);
        kit::bus_write(c, 0xFF40, 0x11);
        kit::bus_write(c, 0xFF0F, 0x00);
        kit::bus_write(c, 0xFFFF, 0x01);
        c->ime = 1;
        for (u16 k = 0; k < 10; ++k) kit::set_ram(c, static_cast<u16>(0xFF80 + k), image_built().bytes.at(0x0B7D + k));
        kit::set_ram(c, guest::stat_jump_vector, 0xD9);
        kit::set_ram16(c, guest::sound_call_address, 0);
        kit::set_ram(c, guest::sound_call_request, 0);
        kit::set_ram16(c, guest::last_sound_call, 0x4068);
        kit::set_ram(c, guest::game_mode, 9);
        kit::set_ram(c, kAccepted, accepted);
        kit::set_ram(c, kVariant, 1);
        kit::set_ram(c, kCursor, 1);
    };
    return call;
}

// The text-variant choice as the boot calls it, with the title's machine.
kit::RoutineCall variant_call() {
    kit::RoutineCall call = title_call(0);
    call.entry = 0x7696;
    call.spans = {"text_variant_select_screen", "place_text_variant_cursor", "step_menu_cursor_horizontal"};
    return call;
}

// Each screen's palettes, copied whole from their tables in bank 0x13 into
// WRAM bank 2: the variant's and the title's own background palettes, the
// object palettes both share; VRAM bank 0 selected again, in the shadow and
// VBK, after the attribute map (the LCD switch-off at the return fills the
// selected bank). Each screen left with B at its first frames.
TEST_F(Bank03StartUpScreens, ScreensCopyTheirPalettesFromBank0x13) {
    struct Case {
        const char* name;
        kit::RoutineCall call;
        PaletteTable background;
    };
    const Case cases[] = {{"text-variant choice", variant_call(), kVariantBackground},
                          {"title", title_call(0), kTitleBackground}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::ButtonScript script;
        script.press(60, kit::kButtonB);
        const kit::ScriptedRun run = kit::run_scripted(image_built(), c.call, script, false, 160);
        ASSERT_TRUE(run.run.returned) << run.run.difference;
        const gb_context* t = run.run.translated.get();
        for (auto [dest, table] : {std::pair<u16, PaletteTable>{0xD020, c.background}, {0xD060, kScreenObjects}}) {
            const std::vector<u8> want = palette_bytes(table);
            for (u16 k = 0; k < 0x40; ++k)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(dest + k), 2), want[k]) << table.what << ", byte " << k;
        }
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
        EXPECT_EQ(kit::io_register(t, 0xFF4F) & 0x01, 0) << "VBK";
    }
}

// The menus' graphics (03:7915, LCD off): the tile map on the BG map in
// VRAM bank 0, the attribute map on it in VRAM bank 1, each row of 20 bytes
// at its 32-byte row; the VRAM bank the caller had comes back; the menu's
// background palettes and the screens' object palettes in WRAM bank 2.
TEST_F(Bank03StartUpScreens, MenuGraphicsPutEachMapInItsVramBank) {
    kit::RoutineCall call = title_call(0);
    call.entry = 0x7915;
    call.spans = {"load_menu_graphics"};
    kit::run_checked(image_built(), call, [](gb_context* t) {
        const std::vector<u8> tiles = menu_map_bytes(kMenuTileFirst), attributes = menu_map_bytes(kMenuAttributeFirst);
        for (int r = 0; r < 18; ++r)
            for (int c = 0; c < 20; ++c) {
                const u16 at = static_cast<u16>(0x9800 + 32 * r + c);
                ASSERT_EQ(kit::vram(t, 0, at), tiles[20 * r + c]) << "row " << r << ", column " << c;
                ASSERT_EQ(kit::vram(t, 1, at), attributes[20 * r + c]) << "row " << r << ", column " << c;
            }
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 0);
        EXPECT_EQ(kit::io_register(t, 0xFF4F) & 0x01, 0);
        for (auto [dest, table] : {std::pair<u16, PaletteTable>{0xD020, kMenuBackground}, {0xD060, kScreenObjects}}) {
            const std::vector<u8> want = palette_bytes(table);
            for (u16 k = 0; k < 0x40; ++k)
                EXPECT_EQ(kit::ram(t, static_cast<u16>(dest + k), 2), want[k]) << table.what << ", byte " << k;
        }
    });
}

// Each screen change: the fade out, the building, the fade in.
constexpr int kChange = 100;

// Title choice 0 at once: the return, in lockstep.
TEST_F(Bank03StartUpScreens, TitleChoiceZeroReturnsInLockstep) {
    using namespace kit;
    ButtonScript script;
    script.press(60, kButtonRight).press(62, kButtonLeft).press(64, kButtonB);
    const ScriptedRun run = run_scripted(image_built(), title_call(0), script, true, 160);
    ASSERT_TRUE(run.run.returned) << run.run.difference;
    const gb_context* t = run.run.translated.get();
    EXPECT_EQ(kit::ram(t, guest::game_mode), 0);
    EXPECT_EQ(kit::ram(t, kCursor), 0);
    EXPECT_EQ(kit::io_register(t, 0xFF40) & 0x80, 0) << "the LCD off";
}

// Title choice 1 into the options menu and out by its start item, then
// choice 0: the return (the title's rebuilding clears the exit code again).
// Frame by frame, the machines compared at the return.
TEST_F(Bank03StartUpScreens, TitleRunsTheOptionsMenuAndComesBack) {
    using namespace kit;
    ButtonScript script;
    int f = 60;
    script.press(f, kButtonRight).press(f += 2, kButtonA);  // options
    script.press(f += kChange, kButtonA);                  // its start item
    script.press(f += 2 * kChange, kButtonA);              // choice 0: return
    const ScriptedRun run = run_scripted(image_built(), title_call(0), script, false, f + kChange);
    ASSERT_TRUE(run.run.returned) << run.run.difference;
    const gb_context* t = run.run.translated.get();
    EXPECT_GE(run.frames, f) << "back only on the last press";
    EXPECT_EQ(kit::ram(t, guest::game_mode), 0);
    EXPECT_EQ(kit::ram(t, kExit), 0);
    for (const char* span : {"options_menu", "menu_loop", "setup_menu_screen", "load_menu_graphics", "start_item_handler"})
        EXPECT_GT(run.run.counted.native_in(span), 0u) << span;
}

// Title choice 0 with Up held into the hidden menu (game mode 6, the
// driver's stop routine requested), a sound test there, out by its start
// item with Up held; then choice 0 with Up released: the return.
// Frame by frame, the machines compared at the return.
TEST_F(Bank03StartUpScreens, TitleChoiceZeroWithUpHeldOpensTheHiddenMenu) {
    using namespace kit;
    ButtonScript script;
    int f = 60;
    script.from.push_back({f, kButtonUp});
    script.from.push_back({f + 2, kButtonUp | kButtonStart});    // choice 0, Up held
    script.from.push_back({f += 3, 0});
    script.press(f += kChange, kButtonDown).press(f += 2, kButtonRight);  // sound test 1
    script.press(f += 2, kButtonStart);                                   // effect 2
    // Up held (it steps back to the music switch), Down twice to the start
    // item with Up still held, then B: code 3.
    script.from.push_back({f += 2, kButtonUp});
    for (int k = 0; k < 2; ++k) {
        script.from.push_back({f += 2, kButtonUp | kButtonDown});
        script.from.push_back({f += 2, kButtonUp});
    }
    script.from.push_back({f += 2, kButtonUp | kButtonB});
    script.from.push_back({f += 1, 0});
    script.press(f += 2 * kChange, kButtonA);                            // choice 0: return
    const ScriptedRun run = run_scripted(image_built(), title_call(0), script, false, f + kChange);
    ASSERT_TRUE(run.run.returned) << run.run.difference;
    const gb_context* t = run.run.translated.get();
    EXPECT_EQ(kit::ram(t, guest::game_mode), 0);
    EXPECT_EQ(kit::ram(t, kSoundIndex), 1);
    for (const char* span : {"hidden_menu", "menu_loop", "sound_test_item_handler", "start_item_handler"})
        EXPECT_GT(run.run.counted.native_in(span), 0u) << span;
}

// With a password accepted the title returns at once: no screen, game mode
// 0, the LCD left off.
TEST_F(Bank03StartUpScreens, TitleReturnsAtOnceAfterAnAcceptedPassword) {
    const kit::ScriptedRun run = kit::run_scripted(image_built(), title_call(1), {});
    ASSERT_TRUE(run.run.returned) << run.run.difference;
    const gb_context* t = run.run.translated.get();
    EXPECT_EQ(run.frames, 1);
    EXPECT_EQ(kit::ram(t, guest::game_mode), 0);
    EXPECT_EQ(kit::ram(t, kCursor), 1) << "untouched";
    EXPECT_EQ(kit::io_register(t, 0xFF40) & 0x80, 0);
}

}  // namespace
