// The text screens and the cut-scene player on a synthetic cartridge of
// their own: the listings they run with (the vertical-blank handler, the
// far call, the LCD switches, the joypad, the unpacker, the sound requests,
// bank 2's status-bar step, sprite hiding and game mode 9's vertical blank,
// bank 6's palette upload, bank 1's frame wait, the sound driver of bank
// 0x0F with its quiet music), the stand-ins of fixtures/screens_stand_ins.sm83
// (the picture loaders, the palette copy, the fade steps, game mode 9's
// vertical blanks counted before bank 2's own routine and the show-and-wait
// step, which note
// their calls at 0xC600-), and the tables, texts and page records the
// routines read. The texts go through fixtures/screens_text_rows.sm83, an
// expander that copies rows of tiles as they stand in the text, so that each
// test chooses its tiles; one more image runs the real text expander on
// texts of characters. The routines run translated and interpreted, compared at
// their return or at every instruction boundary, and their outcomes checked:
// text rows and where they go, the window's height, LYC and frames, the
// typing frames of a cut-scene, its skip and read-on, and the banks put back.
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

namespace {

// What the stand-ins note (fixtures/screens_stand_ins.sm83).
constexpr u16 kExpanderLog = 0xC600;  // calls, then A, B, C, E, D, L, H, bank of the last
constexpr u16 kPatternLog = 0xC610;   // calls, then L, H, bank of the last
constexpr u16 kPaletteLog = 0xC620;   // calls, then L, H, B, C, E, D per call
constexpr u16 kPictureLog = 0xC640;   // calls, then the descriptor 0xFFAE-0xFFB8 and the bank per call
constexpr u16 kShowLog = 0xC690;      // calls, then the bank of the last
constexpr u16 kPictureSetups = 0xC692;
constexpr u16 kVblanks = 0xC698;      // vertical blanks of game modes 0 and 9

// Guest variables.
const u16 kRowCount = kit::guest_addr("text_row_count");
const u16 kWorkByteD5 = kit::guest_addr("work_byte_d5");
const u16 kPageText = kit::guest_addr("page_text");
const u16 kSource = kit::guest_addr("text_print_source");
const u16 kDestination = kit::guest_addr("text_destination");
const u16 kRowsToPrint = kit::guest_addr("text_rows_to_print");
const u16 kRowTilesLeft = kit::guest_addr("text_row_tiles_left");
const u16 kWindowRowsFree = kit::guest_addr("text_window_rows_free");
const u16 kHurryBlocked = kit::guest_addr("text_hurry_blocked");
const u16 kSceneChars = kit::guest_addr("scene_level_chars");
const u16 kWindowFlag = kit::guest_addr("message_window_flag");
const u16 kWindowRows = kit::guest_addr("message_window_rows");
const u16 kSelector = kit::guest_addr("cut_scene_selector");
const u16 kPanel = kit::guest_addr("panel_map_buffer");
const u16 kAttributeBuffer = kit::guest_addr("screen_attribute_buffer");
const u16 kWindowBuffer = kit::guest_addr("text_window_buffer");

// The entries.
constexpr u16 kMessageScreen = 0x00B0, kMessageWindow = 0x020E, kGameOver = 0x3EF6, kFixedScreen = 0x3BC9, kFixedLine = 0x3ED6, kCutScene = 0x3C5F;
// Places in the cut-scene player: after the printer's step, the frame loop.
constexpr u16 kAfterPrinter = 0x3D5B;

constexpr u8 kCallerBank = 0x07;  // the bank a caller has mapped

// A row of 20 tiles counting up from `first`; a text for the stand-in
// expander: the row count, then the rows.
std::vector<u8> row(u8 first) {
    std::vector<u8> r;
    for (int k = 0; k < 20; ++k) r.push_back(static_cast<u8>(first + k));
    return r;
}
std::vector<u8> text(const std::vector<std::vector<u8>>& rows) {
    std::vector<u8> t{static_cast<u8>(rows.size())};
    for (const auto& r : rows) t.insert(t.end(), r.begin(), r.end());
    return t;
}
std::vector<u8> words(const std::vector<u16>& ws) {
    std::vector<u8> out;
    for (u16 w : ws) {
        out.push_back(static_cast<u8>(w & 0xFF));
        out.push_back(static_cast<u8>(w >> 8));
    }
    return out;
}

// Bank-5 texts of the message and game-over screens (one row each, per
// language) and their tables in the home bank.
const std::vector<u16> kMessageTexts = {0x5000, 0x5100, 0x5200};
const std::vector<u16> kGameOverTexts = {0x5300, 0x5400, 0x5500};
u8 message_first(int v) { return static_cast<u8>(0x20 + 0x20 * v); }
u8 game_over_first(int v) { return static_cast<u8>(0x81 + 0x10 * v); }
// The fixed texts: three rows and one row.
const std::vector<std::vector<u8>> kEndingRows = {row(0x01), row(0x21), row(0x41)};
const std::vector<std::vector<u8>> kTitleRows = {row(0x61)};
// The message window's texts and their table (bank 5): three, five and one
// rows, one text per language.
const std::vector<u16> kWindowTable = {0x5700, 0x5800, 0x5900};
constexpr u16 kWindowTableAt = 0x5600;
const std::vector<std::vector<std::vector<u8>>> kWindowTexts = {
    {row(0x30), row(0x50), row(0x70)},
    {row(0x31), row(0x51), row(0x71), row(0x91), row(0xB1)},
    {row(0x32)},
};
// The game-over picture's two maps as the unpacker copies them (plain).
std::vector<u8> pattern(size_t n, u8 seed) {
    std::vector<u8> v(n);
    for (size_t k = 0; k < n; ++k) v[k] = static_cast<u8>(seed + 7 * k + (k >> 3));
    return v;
}
const std::vector<u8> kGameOverMap = pattern(0x147, 0x13);
const std::vector<u8> kGameOverAttributes = pattern(0x7E, 0x71);

// Cut-scenes: offset 0x00 is an end record at once; 0x04 has three pages
// with texts (4 rows, 1 row, 1 row) and an end; 0x20 a page with one row
// and a page without text. Records in bank 6, texts in bank 5 (the language
// 1 entries; 0x6E00 and 0x6F00 are texts no test should reach).
constexpr u16 kEndRecord = 0x7FF0;
constexpr u16 kScene04 = 0x6000, kScene20 = 0x6100;
constexpr u16 kNoText = 0xFFFF;
struct Page {
    u16 patterns, map, attributes, palette;
    u8 pattern_bank, map_bank, attribute_bank, palette_bank;
    u16 text;  // language 1
};
std::vector<u8> record(const Page& p) {
    std::vector<u8> r = {0x00, 0x00, 0x00};
    for (u8 b : words({p.patterns, p.map, p.attributes, p.palette})) r.push_back(b);
    for (u8 b : {p.pattern_bank, p.map_bank, p.attribute_bank, p.palette_bank}) r.push_back(b);
    const u16 other0 = p.text == kNoText ? kNoText : 0x6E00, other2 = p.text == kNoText ? kNoText : 0x6F00;
    for (u8 b : words({other0, p.text, other2})) r.push_back(b);
    return r;
}
const Page kPage1 = {0x4100, 0x4200, 0x4300, 0x4440, 0x11, 0x12, 0x13, 0x14, 0x6010};
const Page kPage2 = {0x4500, 0x4600, 0x4700, 0x4880, 0x15, 0x16, 0x17, 0x18, 0x6200};
const Page kPage3 = {0x4900, 0x4A00, 0x4B00, 0x4CC0, 0x19, 0x1A, 0x1B, 0x1C, 0x6300};
const Page kPageA = {0x5100, 0x5200, 0x5300, 0x5480, 0x0A, 0x0B, 0x0C, 0x0D, 0x6400};
// No text: the palette address's low byte (which the set-up leaves as the
// rows to print) is 0, so the page has nothing to type.
const Page kPageB = {0x5500, 0x5600, 0x5700, 0x5800, 0x0E, 0x0F, 0x10, 0x11, kNoText};
constexpr u8 kBlank = 0xC5;
std::vector<u8> blanks_after(std::vector<u8> r) {
    for (size_t k = 1; k < r.size(); ++k) r[k] = kBlank;
    return r;
}
// Page 1: a row of two letters with two blanks between them, then blanks;
// two rows of letters; a letter and blanks. Page 2: a blank, three letters,
// blanks. Page A: a letter and blanks.
const std::vector<std::vector<u8>> kPage1Rows = {
    {0x41, kBlank, kBlank, 0x42, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank,
     kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank},
    row(0x50), row(0x70), blanks_after(row(0x43))};
const std::vector<std::vector<u8>> kPage2Rows = {
    {kBlank, 0x44, 0x45, 0x46, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank,
     kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank, kBlank}};
const std::vector<std::vector<u8>> kPage3Rows = {row(0x10)};
const std::vector<std::vector<u8>> kPageARows = {blanks_after(row(0x50))};

std::vector<u8> game_mode_table() {
    std::vector<u8> t;
    for (int mode = 0; mode <= 10; ++mode) {
        const u16 routine = mode == 0 ? 0x7F00 : mode == 9 ? 0x7F08 : 0x7000;
        t.push_back(static_cast<u8>(routine & 0xFF));
        t.push_back(static_cast<u8>(routine >> 8));
    }
    return t;
}

std::vector<u8> cut_scene_table() {
    std::vector<u16> t(17, kEndRecord);
    t[0x04 / 2] = kScene04;
    t[0x20 / 2] = kScene20;
    return words(t);
}

// The listings of both images, the real expander with them or not.
kit::ImageBuilder image_base(bool real_expander) {
    std::vector<std::string> files;
    for (const char* f : {"vectors.sm83", "copy_bytes.sm83", "far_calls.sm83", "frame_services.sm83", "joypad_stat.sm83",
                          "lcd_switching.sm83", "screen_clears.sm83", "data_unpacker.sm83", "sound_requests.sm83",
                          "stat_handler.sm83", "tile_services.sm83", "oam_dma.sm83", "vblank.sm83", "text_screens.sm83",
                          "cut_scenes.sm83"})
        files.push_back(kit::guest_dir() + "/bank00/" + f);
    if (real_expander)
        for (const char* f : {"text_expander.sm83", "small_routines.sm83"}) files.push_back(kit::guest_dir() + "/bank00/" + f);
    files.push_back(kit::guest_dir() + "/bank02/status_bars.sm83");
    files.push_back(kit::guest_dir() + "/bank02/oam_tail_hide.sm83");
    files.push_back(kit::guest_dir() + "/bank02/game_mode_vblanks.sm83");
    files.push_back(kit::guest_dir() + "/bank06/palette_upload.sm83");
    files.push_back(kit::guest_dir() + "/bank01/frame_wait.sm83");
    std::vector<std::string> stand_ins = {kit::fixture("home_bank_stand_ins.sm83"), kit::fixture("screens_stand_ins.sm83")};
    if (!real_expander) stand_ins.push_back(kit::fixture("screens_text_rows.sm83"));
    kit::ImageBuilder b;
    b.listings(files).stand_ins(stand_ins).patch("game_mode_vblank_table", game_mode_table());
    sound_data::add_driver(b);
    return b;
}

kit::BuiltImage build_image() {
    kit::ImageBuilder b = image_base(false);
    b.patch("message_screen_texts", words(kMessageTexts))
        .patch("game_over_texts", words(kGameOverTexts))
        .patch("cut_scene_table", cut_scene_table())
        .patch("ending_screen_text", text(kEndingRows))
        .patch("title_line_text", text(kTitleRows))
        .patch_at(5, kWindowTableAt, words(kWindowTable), "the message window's text table")
        .patch_at(0x12, 0x4148, kGameOverMap, "the game-over tile map")
        .patch_at(0x12, 0x7ECC, kGameOverAttributes, "the game-over attribute map")
        .patch_at(6, kEndRecord, {0xFF, 0xFF}, "an end record")
        .patch_at(5, kPage1.text, text(kPage1Rows), "page 1's text")
        .patch_at(5, kPage2.text, text(kPage2Rows), "page 2's text")
        .patch_at(5, kPage3.text, text(kPage3Rows), "page 3's text")
        .patch_at(5, kPageA.text, text(kPageARows), "page A's text");
    for (int v = 0; v < 3; ++v) {
        b.patch_at(5, kMessageTexts[v], text({row(message_first(v))}), "a message screen text");
        b.patch_at(5, kGameOverTexts[v], text({row(game_over_first(v))}), "a game-over text");
        b.patch_at(5, kWindowTable[v], text(kWindowTexts[v]), "a message window text");
    }
    std::vector<u8> scene04, scene20;
    for (const Page& p : {kPage1, kPage2, kPage3})
        for (u8 x : record(p)) scene04.push_back(x);
    for (const Page& p : {kPageA, kPageB})
        for (u8 x : record(p)) scene20.push_back(x);
    scene04.push_back(0xFF);
    scene04.push_back(0xFF);
    scene20.push_back(0xFF);
    scene20.push_back(0xFF);
    b.patch_at(6, kScene04, scene04, "cut-scene 0x04").patch_at(6, kScene20, scene20, "cut-scene 0x20");
    return b.build();
}

const kit::BuiltImage& screens_image() {
    static const kit::BuiltImage image = build_image();
    return image;
}

// The image with the real text expander: texts of characters (codes
// 0x01-0x40 stand for the characters 0x20-0x5F) for each language, and a
// character table in bank 5 that maps index i to 0x80 + i.
std::vector<u8> chars(const std::string& text) {
    std::vector<u8> out;
    for (char ch : text) out.push_back(static_cast<u8>(ch - 0x1F));
    out.push_back(0xFF);
    return out;
}
std::string numbered(const char* word, int v) { return std::string(word) + static_cast<char>('0' + v); }
kit::BuiltImage build_real_text_image() {
    kit::ImageBuilder b = image_base(true);
    std::vector<u8> translation;
    for (int k = 0; k < 0x60; ++k) translation.push_back(static_cast<u8>(0x80 + k));
    b.patch("message_screen_texts", words(kMessageTexts))
        .patch("game_over_texts", words(kGameOverTexts))
        .patch("char_translation_table", translation)
        .patch_at(5, kWindowTableAt, words(kWindowTable), "the message window's text table");
    for (int v = 0; v < 3; ++v) {
        b.patch_at(5, kMessageTexts[v], chars(numbered("GO", v)), "a message screen text");
        b.patch_at(5, kGameOverTexts[v], chars(numbered("GAME", v)), "a game-over text");
        b.patch_at(5, kWindowTable[v], chars(numbered("HI", v)), "a message window text");
    }
    return b.build();
}
const kit::BuiltImage& real_text_image() {
    static const kit::BuiltImage image = build_real_text_image();
    return image;
}

// A row of 20 tiles as the expander lays out `text` (characters 0x20-0x5F)
// centred, with `tile` giving a character's tile; framed with the edges
// 0x62 and 0x5E (18 columns inside) or unframed.
std::vector<u8> centred(const std::string& text, bool framed, const std::function<u8(char)>& tile) {
    const int width = framed ? 18 : 20;
    const int pad = width - static_cast<int>(text.size());
    std::vector<u8> r;
    if (framed) r.push_back(tile(0x62));
    for (int k = 0; k < pad / 2; ++k) r.push_back(tile(' '));
    for (char ch : text) r.push_back(tile(ch));
    for (int k = 0; k < pad - pad / 2; ++k) r.push_back(tile(' '));
    if (framed) r.push_back(tile(0x5E));
    return r;
}
std::vector<u8> frame_row(char left, char edge, char right, const std::function<u8(char)>& tile) {
    std::vector<u8> r{tile(left)};
    for (int k = 0; k < 18; ++k) r.push_back(tile(edge));
    r.push_back(tile(right));
    return r;
}

std::vector<u8> peek_n(const gb_context* ctx, u16 a, size_t n) {
    std::vector<u8> out;
    for (size_t k = 0; k < n; ++k) out.push_back(kit::ram(ctx, static_cast<u16>(a + k)));
    return out;
}
std::vector<u8> vram_n(const gb_context* ctx, int bank, u16 a, size_t n) {
    std::vector<u8> out;
    for (size_t k = 0; k < n; ++k) out.push_back(kit::vram(ctx, bank, static_cast<u16>(a + k)));
    return out;
}
void fill_vram(gb_context* ctx, int bank, u16 a, size_t n, u8 v) {
    for (size_t k = 0; k < n; ++k) ctx->vram[bank * 0x2000 + (a - 0x8000) + k] = v;
}
std::vector<u8> flat(const std::vector<std::vector<u8>>& rows) {
    std::vector<u8> out;
    for (const auto& r : rows) out.insert(out.end(), r.begin(), r.end());
    return out;
}

// The joypad lines (d-pad, buttons; a clear bit is a pressed button) that
// both machines read.
u8 g_pad[2] = {0xFF, 0xFF};
constexpr u8 kA = 0x01, kB = 0x02, kStart = 0x08;
void hold(u8 buttons) { g_pad[1] = static_cast<u8>(~buttons); }

// The machine as the screens find it: the sprite DMA routine in high RAM
// (as the boot copies it from 0x0B7D), a caller's ROM bank 7 mapped, WRAM
// bank 1, VRAM bank 0, the STAT vector a plain return, no sound call
// pending, game mode 0, the logs empty, the joypad on g_pad with nothing
// held; `lcd_on` with vertical-blank interrupts on.
void set_machine(gb_context* ctx, bool lcd_on) {
    for (u16 k = 0; k < 10; ++k) kit::set_ram(ctx, static_cast<u16>(0xFF80 + k), screens_image().bytes.at(0x0B7D + k));
    kit::set_ram(ctx, guest::current_rom_bank, kCallerBank);
    kit::bus_write(ctx, 0x2000, kCallerBank);
    kit::map_wram_bank(ctx, 1);
    kit::select_vram_bank(ctx, 0);
    kit::set_ram(ctx, guest::stat_jump_vector, 0xD9);
    kit::set_ram(ctx, guest::game_mode, 0);
    kit::set_ram(ctx, guest::scene_number, 1);
    kit::set_ram16(ctx, guest::sound_call_address, 0);
    kit::set_ram(ctx, guest::sound_call_request, 0);
    kit::set_ram16(ctx, guest::last_sound_call, 0x4068);
    for (u16 a = 0xC600; a < 0xC6A0; ++a) kit::set_ram(ctx, a, 0);
    kit::set_ram(ctx, guest::lcdc_shadow, lcd_on ? 0x91 : 0x11);
    kit::bus_write(ctx, 0xFF40, lcd_on ? 0x91 : 0x11);
    kit::bus_write(ctx, 0xFF41, 0x00);  // no STAT interrupt sources
    kit::bus_write(ctx, 0xFF0F, 0);
    kit::bus_write(ctx, 0xFFFF, lcd_on ? 0x01 : 0x00);
    ctx->ime = lcd_on ? 1 : 0;
    hold(0);
    ctx->joypad_source = g_pad;
}

class HomeBankScreens : public kit::TranslatedTest {
protected:
    HomeBankScreens() : TranslatedTest(screens_image(), {"cut_scene_player"}) {}
    void SetUp() override {
        TranslatedTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The image with the real text expander, which some tests run on.
        ASSERT_TRUE(real_text_image().ok()) << real_text_image().report();
        ASSERT_TRUE(real_text_image().dropped.empty()) << real_text_image().report();
        hold(0);
    }
    void TearDown() override {
        hold(0);
        TranslatedTest::TearDown();
    }
};

// The message screen for each language: the BG map blanked with tile 0xC5
// but for row 9, where the language's text goes (centred, font at 0xC5,
// read in bank 5); 0xFFD5 = 0; the attribute map cleared in VRAM bank 1 with
// VRAM bank 0 back; the show-and-wait step called in bank 3; the caller's
// bank back.
TEST_F(HomeBankScreens, MessageScreenShowsTheLanguagesLine) {
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE("language " + std::to_string(v));
        kit::RoutineCall call;
        call.entry = kMessageScreen;
        call.setup = [v](gb_context* ctx) {
            set_machine(ctx, false);
            kit::set_ram(ctx, guest::text_variant_index, static_cast<u8>(v));
            kit::set_ram(ctx, kWorkByteD5, 0x5A);
            fill_vram(ctx, 0, 0x9800, 0x400, 0x11);
            fill_vram(ctx, 1, 0x9800, 0x400, 0x22);
        };
        call.max_interpreted_share = 0.6;  // the stand-ins: expander, attribute clear (1,024 bytes), show-and-wait
        const kit::RoutineRun run = kit::run_checked(screens_image(), call);
        const gb_context* ctx = run.translated.get();
        EXPECT_GT(run.counted.native_in("first_map_fill"), 0x400u) << "the map fill runs natively";
        EXPECT_EQ(kit::ram(ctx, kExpanderLog), 1);
        EXPECT_EQ(peek_n(ctx, kExpanderLog + 1, 8),
                  (std::vector<u8>{0x02, 0x00, 0xC5, static_cast<u8>(kMessageTexts[v] & 0xFF),
                                   static_cast<u8>(kMessageTexts[v] >> 8), 0x20, 0x99, 0x05}));
        std::vector<u8> map(0x400, 0xC5);
        const std::vector<u8> line = row(message_first(v));
        std::copy(line.begin(), line.end(), map.begin() + 0x120);
        EXPECT_EQ(vram_n(ctx, 0, 0x9800, 0x400), map);
        EXPECT_EQ(vram_n(ctx, 1, 0x9800, 0x400), std::vector<u8>(0x400, 0x00)) << "attributes cleared";
        EXPECT_EQ(kit::ram(ctx, guest::vram_bank_shadow), 0);
        EXPECT_EQ(kit::ram(ctx, kWorkByteD5), 0);
        EXPECT_EQ(kit::ram(ctx, kShowLog), 1);
        EXPECT_EQ(kit::ram(ctx, kShowLog + 1), 0x03) << "the show-and-wait step runs in bank 3";
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kCallerBank);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
    }
}

// The game-over screen for each language and two pairs of scene
// characters: the BG map blanked with 0xC5; the picture's patterns from
// 0B:63EC; its maps unpacked into tile_map_buffer (0x147 bytes) and 0xCC1D
// (0x7E bytes), the bytes after them untouched; the picture set-up 06:48F7;
// the language's text on row 17 with the scene characters + 0xA5 over
// columns 14 and 15 (0xFF and 0x00 wrap as bytes); the show-and-wait step in
// bank 3; the caller's bank back.
TEST_F(HomeBankScreens, GameOverScreenShowsItsPictureTextAndSceneCharacters) {
    struct Case {
        int language;
        u8 chars[2];
    };
    const Case cases[] = {{0, {0x31, 0x32}}, {1, {0x5A, 0x5B}}, {2, {0x20, 0x41}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language));
        kit::RoutineCall call;
        call.entry = kGameOver;
        call.setup = [&c](gb_context* ctx) {
            set_machine(ctx, false);
            kit::set_ram(ctx, guest::text_variant_index, static_cast<u8>(c.language));
            kit::set_ram(ctx, kSceneChars, c.chars[0]);
            kit::set_ram(ctx, kSceneChars + 1, c.chars[1]);
            for (u16 a = guest::tile_map_buffer; a < guest::tile_map_buffer + 0x150; ++a) kit::set_ram(ctx, a, 0xEE);
            for (u16 a = kAttributeBuffer; a < kAttributeBuffer + 0x80; ++a) kit::set_ram(ctx, a, 0xEE);
            fill_vram(ctx, 0, 0x9800, 0x400, 0x11);
        };
        call.max_interpreted_share = 0.2;
        const kit::RoutineRun run = kit::run_checked(screens_image(), call);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(peek_n(ctx, kPatternLog, 4), (std::vector<u8>{1, 0xEC, 0x63, 0x0B}));
        EXPECT_EQ(peek_n(ctx, guest::tile_map_buffer, kGameOverMap.size()), kGameOverMap);
        EXPECT_EQ(kit::ram(ctx, guest::tile_map_buffer + 0x147), 0xEE);
        EXPECT_EQ(peek_n(ctx, kAttributeBuffer, kGameOverAttributes.size()), kGameOverAttributes);
        EXPECT_EQ(kit::ram(ctx, kAttributeBuffer + 0x7E), 0xEE);
        EXPECT_EQ(kit::ram(ctx, kPictureSetups), 1);
        const u16 t = kGameOverTexts[static_cast<size_t>(c.language)];
        EXPECT_EQ(peek_n(ctx, kExpanderLog, 9),
                  (std::vector<u8>{1, 0x02, 0x00, 0xC5, static_cast<u8>(t & 0xFF), static_cast<u8>(t >> 8), 0x20, 0x9A, 0x05}));
        std::vector<u8> map(0x400, 0xC5);
        std::vector<u8> line = row(game_over_first(c.language));
        line[14] = static_cast<u8>(c.chars[0] + 0xA5);
        line[15] = static_cast<u8>(c.chars[1] + 0xA5);
        std::copy(line.begin(), line.end(), map.begin() + 0x220);
        EXPECT_EQ(vram_n(ctx, 0, 0x9800, 0x400), map);
        EXPECT_EQ(peek_n(ctx, kShowLog, 2), (std::vector<u8>{1, 0x03}));
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kCallerBank);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
    }
}

// The two fixed texts: 0x3BC9 fills the 0x1000 bytes from tile_map_buffer
// with 0xC5 before the three rows of 05:7236 go in (0xD835 after it
// untouched); 0x3ED6 puts the row of 05:7502 there without a clear. Both
// return DE = HL = the byte after the rows and give the caller's bank back.
TEST_F(HomeBankScreens, FixedTextsLayOutTheMapBuffer) {
    struct Case {
        u16 entry;
        u16 text;
        const std::vector<std::vector<u8>>* rows;
        u8 rest;  // what follows the rows up to 0xD834
    };
    const Case cases[] = {{kFixedScreen, 0x7236, &kEndingRows, 0xC5}, {kFixedLine, 0x7502, &kTitleRows, 0x77}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        kit::RoutineCall call;
        call.entry = c.entry;
        call.setup = [](gb_context* ctx) {
            set_machine(ctx, false);
            for (u32 a = guest::tile_map_buffer; a <= 0xD835; ++a) kit::set_ram(ctx, static_cast<u16>(a), 0x77);
        };
        call.max_interpreted_share = 0.95;  // the stand-in expander's row copy outweighs the routine
        const kit::RoutineRun run = kit::run_checked(screens_image(), call);
        const gb_context* ctx = run.translated.get();
        const std::vector<u8> rows = flat(*c.rows);
        const u16 end = static_cast<u16>(guest::tile_map_buffer + rows.size());
        EXPECT_EQ(peek_n(ctx, kExpanderLog, 9),
                  (std::vector<u8>{1, 0x02, 0x00, 0xC5, static_cast<u8>(c.text & 0xFF), static_cast<u8>(c.text >> 8), 0x35,
                                   0xC8, 0x05}));
        EXPECT_EQ(peek_n(ctx, guest::tile_map_buffer, rows.size()), rows);
        EXPECT_EQ(peek_n(ctx, end, 0xD835 - end), std::vector<u8>(0xD835 - end, c.rest));
        EXPECT_EQ(kit::ram(ctx, 0xD835), 0x77) << "one byte past the buffer's 0x1000";
        EXPECT_EQ(ctx->hl, end);
        EXPECT_EQ(ctx->de, end);
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kCallerBank);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
    }
}

// The message window with the table in bank 5 or in work RAM, each
// language (three, five and one rows) and A, B or Start with B held from the
// start, and once in scene 0x15: the text framed, centred and translated at
// tile base 0x14 into panel_map_buffer (bank 5 mapped); the window's height
// the rows written, shown by the status-bar step (LYC = 8 x rows - 1, the
// rows in BG map 0x9C00) but not in scene 0x15; closed after the 30 frames
// of the wait and the first frame of the button wait, 33 vertical blanks in
// all; the caller's bank back.
TEST_F(HomeBankScreens, MessageWindowShowsTheTextUntilAOrBIsHeld) {
    struct Case {
        const char* name;
        int language;
        bool table_in_ram;
        u8 held;
        u8 scene;
    };
    const Case cases[] = {
        {"language 0, A held", 0, false, kA, 0x01},
        {"language 1, table in work RAM, B held", 1, true, kB, 0x01},
        {"language 2, Start and B held", 2, false, static_cast<u8>(kStart | kB), 0x01},
        {"scene 0x15, A held", 0, false, kA, 0x15},
    };
    constexpr u16 kRamTable = 0xC700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = kMessageWindow;
        call.setup = [&c](gb_context* ctx) {
            set_machine(ctx, true);
            hold(c.held);
            kit::set_ram(ctx, guest::text_variant_index, static_cast<u8>(c.language));
            kit::set_ram(ctx, guest::scene_number, c.scene);
            for (u16 k = 0; k < 0x80; ++k) kit::set_ram(ctx, static_cast<u16>(kPanel + k), 0x66);
            for (size_t k = 0; k < kWindowTable.size(); ++k) kit::set_ram16(ctx, static_cast<u16>(kRamTable + 2 * k), kWindowTable[k]);
            fill_vram(ctx, 0, 0x9C00, 0x400, 0x11);
            kit::bus_write(ctx, 0xFF45, 0x99);
            ctx->de = c.table_in_ram ? kRamTable : kWindowTableAt;
        };
        call.spans = {"message_window", "message_window_panel", "wait_frames"};
        call.max_interpreted_share = 0.5;  // the stand-ins: expander, vertical-blank services
        const kit::RoutineRun run = kit::run_checked(screens_image(), call);
        const gb_context* ctx = run.translated.get();
        const auto& rows = kWindowTexts[static_cast<size_t>(c.language)];
        const u16 t = kWindowTable[static_cast<size_t>(c.language)];
        EXPECT_EQ(peek_n(ctx, kExpanderLog, 9),
                  (std::vector<u8>{1, 0x03, 0x01, 0x14, static_cast<u8>(t & 0xFF), static_cast<u8>(t >> 8), 0xFD, 0xD6, 0x05}));
        EXPECT_EQ(peek_n(ctx, kPanel, 20 * rows.size()), flat(rows));
        EXPECT_EQ(kit::ram(ctx, static_cast<u16>(kPanel + 20 * rows.size())), 0x66);
        EXPECT_EQ(kit::ram(ctx, kWindowRows), rows.size());
        EXPECT_EQ(kit::ram(ctx, kWindowFlag), 0);
        EXPECT_EQ(kit::ram(ctx, kVblanks), 33);
        const bool drawn = c.scene != 0x15;
        EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF45), drawn ? 8 * rows.size() - 1 : 0x99);
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(vram_n(ctx, 0, static_cast<u16>(0x9C00 + 32 * r), 20), drawn ? rows[r] : std::vector<u8>(20, 0x11))
                << "window row " << r;
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), kCallerBank);
        EXPECT_EQ(ctx->rom_bank, kCallerBank);
    }
}

// The window's wait is bank 1's real frame wait. The home listing enters it
// at 01:4D20 (the far call's operands at 0x024F); bank 1 names 01:4D28, the
// store into vblank_flag, with A = the caller's L after the far call. Both
// images: with a STAT interrupt at line 0x85 (after the LY poll's line 0x81,
// before the vertical blank; later frames have it at the status bar's line)
// the wait from 0x4D20 finds vblank_flag 0 at that interrupt and sleeps on:
// 33 vertical blanks as without it. From 0x4D28 the first pass ends at that
// interrupt (L is not 0): one vertical blank fewer. The home span holding
// the patched operand switches off; the wait itself runs native.
TEST_F(HomeBankScreens, MessageWindowWaitsThroughBothFrameWaitEntries) {
    struct Case {
        const char* name;
        u8 low;
        int stat_line;
        u8 vblanks;
    };
    const Case cases[] = {
        {"0x4D20", 0x20, -1, 33},
        {"0x4D20, STAT at line 0x85", 0x20, 0x85, 33},
        {"0x4D28", 0x28, -1, 33},
        {"0x4D28, STAT at line 0x85", 0x28, 0x85, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::BuiltImage img = screens_image();
        img.bytes.at(0x024F) = c.low;
        kit::RoutineCall call;
        call.entry = kMessageWindow;
        call.setup = [&c](gb_context* ctx) {
            set_machine(ctx, true);
            hold(kA);
            kit::set_ram(ctx, guest::text_variant_index, 0);
            kit::set_ram(ctx, guest::scene_number, 0x01);
            kit::bus_write(ctx, 0xFF45, c.stat_line >= 0 ? static_cast<u8>(c.stat_line) : 0x99);
            if (c.stat_line >= 0) {
                kit::bus_write(ctx, 0xFF41, 0x40);
                kit::bus_write(ctx, 0xFFFF, 0x03);
            }
            ctx->de = kWindowTableAt;
        };
        call.spans = {"message_window", "wait_frames"};
        call.max_interpreted_share = c.low == 0x20 ? 0.5 : 0.9;
        const kit::RoutineRun run = kit::run_checked(img, call);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::ram(ctx, kVblanks), c.vblanks);
        EXPECT_EQ(kit::ram(ctx, kWindowFlag), 0);
        EXPECT_GT(run.counted.native_in("wait_frames"), 0u);
    }
}

// The screens' rows through the real expander: the message window frames
// and centres its one line with the characters translated (index i to
// 0x80 + i) at tile base 0x14, three rows in all, so the status-bar step
// sets LYC = 0x17 and draws the three rows at 0x9C00; the message screen
// centres its line on row 9 and the game-over screen on row 17 with the
// font at 0xC5 (character c as tile c + 0xA5), the scene characters over
// columns 14 and 15.
TEST_F(HomeBankScreens, RealExpanderLaysOutTheScreensRows) {
    const auto translated = [](char c) { return static_cast<u8>(0x14 + 0x80 + (c - 0x20)); };
    const auto font = [](char c) { return static_cast<u8>(c + 0xA5); };
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE("language " + std::to_string(v));
        {
            SCOPED_TRACE("message window");
            kit::RoutineCall call;
            call.entry = kMessageWindow;
            call.setup = [v](gb_context* ctx) {
                set_machine(ctx, true);
                hold(kA);
                kit::set_ram(ctx, guest::text_variant_index, static_cast<u8>(v));
                kit::bus_write(ctx, 0xFF45, 0x99);
                ctx->de = kWindowTableAt;
            };
            call.spans = {"message_window", "message_window_panel", "text_expander"};
            call.max_interpreted_share = 0.5;
            const kit::RoutineRun run = kit::run_checked(real_text_image(), call);
            const gb_context* ctx = run.translated.get();
            const std::vector<std::vector<u8>> rows = {frame_row(0x5B, 0x5C, 0x5D, translated),
                                                       centred(numbered("HI", v), true, translated),
                                                       frame_row(0x61, 0x60, 0x5F, translated)};
            EXPECT_EQ(peek_n(ctx, kPanel, 60), flat(rows));
            EXPECT_EQ(kit::ram(ctx, kWindowRows), 3);
            EXPECT_EQ(kit::bus_read(run.translated.get(), 0xFF45), 0x17);
            for (size_t r = 0; r < rows.size(); ++r)
                EXPECT_EQ(vram_n(ctx, 0, static_cast<u16>(0x9C00 + 32 * r), 20), rows[r]) << "window row " << r;
        }
        {
            SCOPED_TRACE("message screen");
            kit::RoutineCall call;
            call.entry = kMessageScreen;
            call.setup = [v](gb_context* ctx) {
                set_machine(ctx, false);
                kit::set_ram(ctx, guest::text_variant_index, static_cast<u8>(v));
            };
            call.spans = {"failure_message_screen", "text_expander"};
            call.max_interpreted_share = 0.6;
            const kit::RoutineRun run = kit::run_checked(real_text_image(), call);
            EXPECT_EQ(vram_n(run.translated.get(), 0, 0x9920, 20), centred(numbered("GO", v), false, font));
            EXPECT_EQ(vram_n(run.translated.get(), 0, 0x9900, 32), std::vector<u8>(32, 0xC5));
        }
        {
            SCOPED_TRACE("game-over screen");
            kit::RoutineCall call;
            call.entry = kGameOver;
            call.setup = [v](gb_context* ctx) {
                set_machine(ctx, false);
                kit::set_ram(ctx, guest::text_variant_index, static_cast<u8>(v));
                kit::set_ram(ctx, kSceneChars, '1');
                kit::set_ram(ctx, kSceneChars + 1, '7');
            };
            call.spans = {"game_over_screen", "text_expander"};
            call.max_interpreted_share = 0.2;
            const kit::RoutineRun run = kit::run_checked(real_text_image(), call);
            std::vector<u8> line = centred(numbered("GAME", v), false, font);
            line[14] = font('1');
            line[15] = font('7');
            EXPECT_EQ(vram_n(run.translated.get(), 0, 0x9A20, 20), line);
        }
    }
}

// Both machines from a routine's entry (the return trap pushed, bank and
// state as the setup leaves them).
void start_at(gb_context* ctx, u16 entry) {
    ctx->sp = 0xC100;
    kit::set_ram16(ctx, 0xC0FE, screens_image().return_trap);
    ctx->sp = 0xC0FE;
    ctx->pc = entry;
}

// The message window in lockstep with only Start held at first: LY polled
// every 32 cycles and the window shown on line 0x81; the status-bar step
// sets LYC = 0x17 for its three rows; Start does not close it; B held from
// the 45th vertical blank closes it in that frame, and it returns two
// vertical blanks later.
TEST_F(HomeBankScreens, MessageWindowInLockstepWaitsForLine0x81AndForAOrB) {
    auto t = machine(screens_image().bytes, true), i = machine(screens_image().bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* ctx : {t.get(), i.get()}) {
        set_machine(ctx, true);
        kit::set_ram(ctx, guest::text_variant_index, 0);
        ctx->de = kWindowTableAt;
        start_at(ctx, kMessageWindow);
    }
    hold(kStart);
    const kit::CountMark from = kit::mark(t.get());
    Lockstep ls(t.get(), i.get());
    gb_context* ctx = t.get();
    std::vector<u64> polls;
    int ly_at_show = -1, lyc_seen = -1, flag_at_44 = -1, flag_at_46 = -1;
    u8 last_count = 0;
    for (u64 k = 0; k < 3000000 && ctx->pc != screens_image().return_trap; ++k) {
        if (!ctx->halted) {
            if (ctx->pc == 0x023C) polls.push_back(ctx->total_cycles);
            if (ctx->pc == 0x0242 && ly_at_show < 0) ly_at_show = kit::bus_read(ctx, 0xFF44);
            if (ctx->pc == 0x4C40 && ctx->rom_bank == 2 && lyc_seen < 0) lyc_seen = kit::bus_read(ctx, 0xFF45);
        }
        const u8 count = kit::ram(ctx, kVblanks);
        if (count != last_count) {
            last_count = count;
            if (count == 44) flag_at_44 = kit::ram(ctx, kWindowFlag);
            if (count == 45) hold(static_cast<u8>(kStart | kB));
            if (count == 46) flag_at_46 = kit::ram(ctx, kWindowFlag);
        }
        ASSERT_EQ(ls.step(), "");
    }
    ASSERT_EQ(ctx->pc, screens_image().return_trap);
    EXPECT_EQ(kit::ram(ctx, kVblanks), 47);
    ASSERT_GT(polls.size(), 2u);
    for (size_t k = 1; k < polls.size(); ++k) EXPECT_EQ(polls[k] - polls[k - 1], 32u) << "poll " << k;
    EXPECT_EQ(ly_at_show, 0x81);
    EXPECT_EQ(lyc_seen, 0x17);
    EXPECT_EQ(flag_at_44, 1) << "Start alone keeps the window";
    EXPECT_EQ(flag_at_46, 0) << "B closes it in the frame it is seen";
    const kit::Counted counted = kit::since(from, ctx);
    EXPECT_GT(counted.native_in("message_window_panel"), polls.size() * 3);
}

// A cut-scene whose first record is an end record returns at once: IE as
// on entry, ROM bank 1 (shadow and register), game mode 9 and the selector
// kept, every sprite's Y = 0 (the other sprite bytes untouched), the LCD
// still off, no palette or picture loaded.
TEST_F(HomeBankScreens, CutSceneWithAnEndRecordReturnsAtOnce) {
    for (u8 selector : {u8{0x00}, u8{0x1E}}) {
        SCOPED_TRACE(selector);
        kit::RoutineCall call;
        call.entry = kCutScene;
        call.setup = [selector](gb_context* ctx) {
            set_machine(ctx, false);
            kit::bus_write(ctx, 0xFFFF, 0x1D);
            for (u16 a = 0xC000; a < 0xC0A0; ++a) kit::set_ram(ctx, a, 0x77);
            ctx->e = selector;
            ctx->d = 0x99;
        };
        call.spans = {"cut_scene_player"};
        call.max_interpreted_share = 0.9;  // the sprite hiding, 40 entries
        const kit::RoutineRun run = kit::run_checked(screens_image(), call);
        gb_context* ctx = run.translated.get();
        EXPECT_EQ(kit::bus_read(ctx, 0xFFFF), 0x1D);
        EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1);
        EXPECT_EQ(ctx->rom_bank, 1);
        EXPECT_EQ(kit::ram(ctx, guest::game_mode), 9);
        EXPECT_EQ(kit::ram(ctx, kSelector), selector);
        for (u16 a = 0xC000; a < 0xC0A0; ++a) EXPECT_EQ(kit::ram(ctx, a), (a & 3) == 0 ? 0x00 : 0x77) << std::hex << a;
        EXPECT_EQ(kit::bus_read(ctx, 0xFF40), 0x11);
        EXPECT_EQ(kit::ram(ctx, kPaletteLog), 0);
        EXPECT_EQ(kit::ram(ctx, kPictureLog), 0);
    }
}

// One frame of a cut-scene, seen after the printer's step: the page (pictures
// loaded so far), frame_counter and the printer's state.
struct Arrival {
    int page;
    u8 frame, rows, tiles_left, rows_free, blocked;
    u16 destination;
    std::vector<u8> window;  // text_window_buffer
};
using Script = std::function<void(const gb_context*, const Arrival&)>;

// Runs cut-scene `selector` on both machines in lockstep from a machine
// with the LCD off, IE = 0x05, language 1, sprites and BG rows 0-2 marked,
// a music routine last requested and nothing pending; the script sees every
// arrival after the printer's step and sets the buttons for the frames
// after it. Fills `arrivals` and `driver_calls` (the sound driver's entries
// called, but its tick and tone, with A); returns the first difference or "".
using DriverCall = std::vector<u8>;
std::string run_cut_scene(gb_context* t, gb_context* i, u8 selector, const Script& script, std::vector<Arrival>* arrivals,
                          std::vector<DriverCall>* driver_calls, const std::function<void(gb_context*)>& extra = nullptr) {
    for (gb_context* ctx : {t, i}) {
        set_machine(ctx, false);
        kit::bus_write(ctx, 0xFFFF, 0x05);
        kit::set_ram(ctx, guest::text_variant_index, 1);
        kit::set_ram(ctx, guest::game_mode, 1);
        for (u16 a = 0xC000; a < 0xC0A0; ++a) kit::set_ram(ctx, a, 0x77);
        fill_vram(ctx, 0, 0x9800, 0x60, 0x11);
        if (extra) extra(ctx);
        ctx->e = selector;
        start_at(ctx, kCutScene);
    }
    hold(0);
    Lockstep ls(t, i);
    for (u64 k = 0; k < 20000000 && t->pc != screens_image().return_trap; ++k) {
        if (t->pc == kAfterPrinter && !t->halted) {
            Arrival a{kit::ram(t, kPictureLog), kit::ram(t, guest::frame_counter), kit::ram(t, kRowsToPrint), kit::ram(t, kRowTilesLeft),
                      kit::ram(t, kWindowRowsFree), kit::ram(t, kHurryBlocked), kit::ram16(t, kDestination),
                      peek_n(t, kWindowBuffer, 60)};
            script(t, a);
            arrivals->push_back(a);
        }
        if (!t->halted && t->rom_bank == 0x0F && t->pc >= 0x404A && t->pc <= 0x406B && t->pc != 0x404A && t->pc != 0x4062)
            driver_calls->push_back({static_cast<u8>(t->pc & 0xFF), t->a});
        std::string d = ls.step();
        if (!d.empty()) return d;
    }
    if (t->pc != screens_image().return_trap) {
        std::string d = "the cut-scene did not return; pc " + std::to_string(t->pc) + ", arrivals " + std::to_string(arrivals->size());
        if (!arrivals->empty())
            d += ", last: page " + std::to_string(arrivals->back().page) + " frame " + std::to_string(arrivals->back().frame);
        return d;
    }
    return "";
}

// The frames of page `page` in which a tile was typed (the count of tiles
// typed went up since the frame before), for a page of `rows` rows.
std::vector<int> typed_frames(const std::vector<Arrival>& arrivals, int page, int rows) {
    std::vector<int> out;
    int before = 0;
    for (const Arrival& a : arrivals) {
        if (a.page != page) continue;
        const int typed = 20 * (rows - a.rows) + (20 - a.tiles_left);
        if (typed > before) out.push_back(a.frame);
        before = typed;
    }
    return out;
}
std::vector<int> every_other(int from, int to) {
    std::vector<int> v;
    for (int f = from; f <= to; f += 2) v.push_back(f);
    return v;
}
std::vector<int> each(int from, int to) {
    std::vector<int> v;
    for (int f = from; f <= to; ++f) v.push_back(f);
    return v;
}
std::vector<int> concat(const std::vector<std::vector<int>>& parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}
const Arrival* at(const std::vector<Arrival>& arrivals, int page, int frame) {
    for (const Arrival& a : arrivals)
        if (a.page == page && a.frame == frame) return &a;
    return nullptr;
}

// Cut-scene 0x04 in lockstep with language 1: page 1 (four rows) types its
// first row with no button (letters every 8th frame from frame 8, blanks
// every 2nd), rows 2 and 3 with A held (one a frame), then waits with the
// window full while A stays held; a fresh A clears the window and blocks
// the hurry, so row 4 types at the plain pace until A is let go; then B
// hurries it; the page waits until A is pressed. Page 2 types its blank in
// frame 2 and its letters in frames 8 and 16; Start in frame 18 ends the
// cut-scene (page 3 is never loaded). Each page: its palette (0x196B: the
// record's address and bank, 64 bytes to 0xD020) and picture (0x3AF6 with
// the record's fields, bank 5), its text expanded for language 1, the music
// asked for again (0F:405C with 2); at the end IE, bank 1, game mode 9, LCD
// off.
TEST_F(HomeBankScreens, TwoPagesAndASkipMatchTheInterpreter) {
    auto t = machine(screens_image().bytes, true), i = machine(screens_image().bytes, false);
    ASSERT_TRUE(t && i);
    const kit::CountMark from = kit::mark(t.get());
    std::vector<Arrival> arrivals;
    const Script script = [](const gb_context*, const Arrival& a) {
        if (a.page == 1) {
            if (a.frame == 48) hold(kA);
            if (a.frame == 98) hold(0);
            if (a.frame == 99) hold(kA);
            if (a.frame == 108) hold(0);
            if (a.frame == 110) hold(kB);
            if (a.frame == 130) hold(0);
            if (a.frame == 131) hold(kA);
            if (a.frame == 132) hold(0);
        } else if (a.page == 2 && a.frame == 17) {
            hold(kStart);
        }
    };
    std::vector<DriverCall> driver_calls;
    ASSERT_EQ(run_cut_scene(t.get(), i.get(), 0x04, script, &arrivals, &driver_calls), "");
    gb_context* ctx = t.get();
    const kit::Counted counted = kit::since(from, ctx);

    // Page 1.
    const std::vector<int> row1 = concat({{8, 10, 12, 16}, every_other(18, 48)});
    EXPECT_EQ(typed_frames(arrivals, 1, 4), concat({row1, each(49, 88), {104, 106, 108, 110}, each(111, 126)}));
    const Arrival* full = at(arrivals, 1, 99);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->rows_free, 0) << "the window full";
    EXPECT_EQ(full->window, flat({kPage1Rows[0], kPage1Rows[1], kPage1Rows[2]}));
    EXPECT_EQ(vram_n(ctx, 0, 0x9800, 20), std::vector<u8>(20, 0xAA)) << "the fade-out's LCD off filled VRAM";
    const Arrival* cleared = at(arrivals, 1, 100);
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->window, std::vector<u8>(60, kBlank)) << "cleared by the fresh press";
    EXPECT_EQ(cleared->rows_free, 3);
    EXPECT_EQ(cleared->blocked, 1);
    EXPECT_EQ(cleared->destination, kWindowBuffer);
    const Arrival* unblocked = at(arrivals, 1, 109);
    ASSERT_NE(unblocked, nullptr);
    EXPECT_EQ(unblocked->blocked, 0) << "A and B both released";
    const Arrival* done = at(arrivals, 1, 131);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->rows, 0);
    EXPECT_EQ(std::vector<u8>(done->window.begin(), done->window.begin() + 20), kPage1Rows[3]);
    EXPECT_EQ(arrivals.back().page, 2);
    // Page 2, and the skip.
    EXPECT_EQ(typed_frames(arrivals, 2, 1), (std::vector<int>{2, 8, 16}));
    EXPECT_EQ(arrivals.back().frame, 18);
    EXPECT_EQ(kit::ram(ctx, kPictureLog), 2) << "page 3 never loaded";
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const Page& page = p == 0 ? kPage1 : kPage2;
        const std::vector<u8> pal = peek_n(ctx, static_cast<u16>(kPaletteLog + 1 + 6 * p), 6);
        EXPECT_EQ(pal, (std::vector<u8>{static_cast<u8>(page.palette & 0xFF), static_cast<u8>(page.palette >> 8),
                                        page.palette_bank, 0x40, 0x20, 0xD0}));
        const std::vector<u8> pic = peek_n(ctx, static_cast<u16>(kPictureLog + 1 + 12 * p), 12);
        const std::vector<u8> want = {static_cast<u8>(page.patterns & 0xFF), static_cast<u8>(page.patterns >> 8),
                                      static_cast<u8>(page.map & 0xFF), static_cast<u8>(page.map >> 8),
                                      page.pattern_bank, page.map_bank,
                                      static_cast<u8>(page.text & 0xFF), static_cast<u8>(page.text >> 8),
                                      static_cast<u8>(page.attributes & 0xFF), static_cast<u8>(page.attributes >> 8),
                                      page.attribute_bank, 0x05};
        EXPECT_EQ(pic, want);
    }
    EXPECT_EQ(kit::ram(ctx, kPaletteLog), 2);
    EXPECT_EQ(kit::ram(ctx, kExpanderLog), 2);
    EXPECT_EQ(peek_n(ctx, kExpanderLog + 1, 8), (std::vector<u8>{0x02, 0x00, 0xC5, 0x00, 0x62, 0x35, 0xC8, 0x05}));
    EXPECT_EQ(driver_calls, (std::vector<DriverCall>{{0x5C, 0x02}, {0x5C, 0x02}})) << "the music again, on each page";
    // The end.
    EXPECT_EQ(kit::bus_read(ctx, 0xFFFF), 0x05);
    EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1);
    EXPECT_EQ(ctx->rom_bank, 1);
    EXPECT_EQ(kit::ram(ctx, guest::game_mode), 9);
    EXPECT_EQ(kit::ram(ctx, kSelector), 0x04);
    EXPECT_EQ(kit::bus_read(ctx, 0xFF40) & 0x80, 0) << "LCD off";
    for (const char* span : {"cut_scene_player", "text_printer", "text_window_setup"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
    std::printf("[ share    ] cut-scene 0x04, two pages and a skip: %llu native, %llu interpreted (%.1f %%)\n",
                static_cast<unsigned long long>(counted.native_total), static_cast<unsigned long long>(counted.interpreted),
                100.0 * counted.interpreted_share());
    EXPECT_LT(counted.interpreted_share(), 0.25);
}

// Cut-scene 0x20 in lockstep: Start pressed while page A types neither ends
// the cut-scene nor hurries the typing; once the row is typed, Start reads
// on. Page B has no text: SCY = 0x10, no expansion, nothing typed, and Start
// reads on to the end. A driver call pending at page A's start is left to
// the vertical-blank handler (no music asked for again); at page B's start
// none is pending and the music is asked for again.
TEST_F(HomeBankScreens, CutScene0x20ReadsOnWithStartAndShowsAPageWithoutText) {
    auto t = machine(screens_image().bytes, true), i = machine(screens_image().bytes, false);
    ASSERT_TRUE(t && i);
    const kit::CountMark from = kit::mark(t.get());
    std::vector<Arrival> arrivals;
    int scy_on_page_b = -1;
    const Script script = [&scy_on_page_b](const gb_context* ctx, const Arrival& a) {
        if (a.page == 1) {
            if (a.frame == 9) hold(kStart);
            if (a.frame == 10) hold(0);
            if (a.frame == 50) hold(kStart);
            if (a.frame == 51) hold(0);
        } else if (a.page == 2) {
            if (a.frame == 1) scy_on_page_b = kit::bus_read(const_cast<gb_context*>(ctx), 0xFF42);
            if (a.frame == 5) hold(kStart);
        }
    };
    const auto pending = [](gb_context* ctx) {
        kit::set_ram16(ctx, guest::sound_call_address, 0x4068);
        kit::set_ram(ctx, guest::sound_call_request, 0x07);
    };
    std::vector<DriverCall> driver_calls;
    ASSERT_EQ(run_cut_scene(t.get(), i.get(), 0x20, script, &arrivals, &driver_calls, pending), "");
    gb_context* ctx = t.get();
    EXPECT_EQ(typed_frames(arrivals, 1, 1), concat({{8}, every_other(10, 46)}));
    const Arrival* read_on = at(arrivals, 1, 51);
    ASSERT_NE(read_on, nullptr);
    EXPECT_EQ(arrivals.back().page, 2);
    EXPECT_EQ(arrivals.back().frame, 6);
    EXPECT_EQ(typed_frames(arrivals, 2, 0), std::vector<int>{});
    for (const Arrival& a : arrivals)
        if (a.page == 2) { EXPECT_EQ(a.rows, 0) << "nothing to type"; }
    EXPECT_EQ(scy_on_page_b, 0x10);
    EXPECT_EQ(kit::ram(ctx, kExpanderLog), 1) << "no expansion for page B";
    EXPECT_EQ(kit::ram(ctx, kPictureLog), 2);
    EXPECT_EQ(kit::ram16(ctx, static_cast<u16>(kPictureLog + 1 + 12 + 6)), kNoText);
    EXPECT_EQ(driver_calls, (std::vector<DriverCall>{{0x68, 0x07}, {0x5C, 0x02}}))
        << "the pending call made, then the music again on page B";
    EXPECT_EQ(kit::bus_read(ctx, 0xFFFF), 0x05);
    EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 1);
    EXPECT_EQ(kit::ram(ctx, kSelector), 0x20);
    const kit::Counted counted = kit::since(from, ctx);
    for (const char* span : {"cut_scene_player", "text_printer", "text_window_setup"})
        EXPECT_GT(counted.native_in(span), 0u) << span;
}

}  // namespace
