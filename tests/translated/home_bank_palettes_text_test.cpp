// The colour-palette loads, the fade-in from white and the text and tile-map
// expander on the synthetic cartridge: each run translated and compared with
// the interpreter (the whole machine at the return, or every instruction
// boundary in lockstep), and checked against what it must leave behind.
//
// The image is the home-bank one (its scene stand-ins run the fade-in's
// level frames; bank 6's fade step 06:4C8A is the real one)
// with the drivers of fixtures/palettes_text_drivers.sm83 in the spare bank
// 0x32 and this test's data: a palette block at 13:5000, the texts, the
// variant lines and the character translation table of bank 5, and the text
// pointers the bank-5 text callers read in bank 0x32.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/level_map.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u8 kDriverBank = 0x32;
constexpr u16 kFadeDriver = 0x4100, kFadeDriverStop = 0x4103;
constexpr u16 kFadeLevelDriver = 0x4105, kFadeLevelDriverStop = 0x4108;
constexpr u16 kVariantTextDriver = 0x410A, kVariantTextDriverStop = 0x410D;
constexpr u16 kPaletteLoadDriver = 0x410F, kPaletteLoadDriverStop = 0x4112;

const u16 kRowCount = kit::guest_addr("text_row_count");
const u16 kLayout = kit::guest_addr("text_layout_flags");
const u16 kTileBase = kit::guest_addr("text_tile_base");
const u16 kTranslate = kit::guest_addr("text_translate_flag");
const u16 kFadeFrameFlag = kit::guest_addr("fade_frame_flag");
const u16 kShownBackgroundPalettes = kit::guest_addr("shown_background_palettes");

// The palette block the loads copy: 256 bytes at 13:5000.
constexpr u8 kPaletteBank = 0x13;
constexpr u16 kPaletteSource = 0x5000;
u8 palette_source(int k) { return static_cast<u8>(k * 37 + 11); }

// Bank 5: the texts from 0x4800, the variant lines from 0x5800.
constexpr u8 kTextBank = 0x05;
constexpr u16 kTexts = 0x4800, kVariantLines = 0x5800;
// Bank 0x32: a text pointer (0x3910) and a three-word table (0x3930).
constexpr u16 kTextPointer = 0x5000, kVariantTextTable = 0x5010;

constexpr u16 kDest = 0xCA00;  // fixed work-RAM bank
constexpr u8 kUntouched = 0xEE;

// Character codes of a line of one-column characters (0x20-0x5F).
std::vector<u8> codes(const std::string& s) {
    std::vector<u8> v;
    for (char ch : s) v.push_back(static_cast<u8>(ch - 0x1F));
    return v;
}
std::vector<u8> operator+(std::vector<u8> a, const std::vector<u8>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The variant lines: entry n, variant v (each ended by 0x00).
const char* const kVariants[3][3] = {{"ZERO A", "ZERO B", "ZERO C"}, {"ONE A", "ONE B", "ONE C"}, {"TWO A", "TWO B", "TWO C"}};

// char_translation_table: index k becomes 0x3F - k (8 bits).
u8 translated_index(u8 k) { return static_cast<u8>(0x3F - k); }

// The rows of a framed text: top, edges, bottom.
const std::string kTop = "[" + std::string(18, '\\') + "]";
const std::string kBottom = "a" + std::string(18, '`') + "_";
std::string framed(const std::string& inner) { return "b" + inner + "^"; }
std::string pad(int left, const std::string& s, int right) { return std::string(left, ' ') + s + std::string(right, ' '); }

struct TextCase {
    const char* name;
    std::vector<u8> text;
    u8 layout;   // bit 0 frame, bit 1 centre
    u8 variant;  // text_variant_index
    std::vector<std::string> rows;
};

const std::vector<TextCase>& text_cases() {
    static const std::vector<TextCase> cases = {
        {"a text that starts with 0xFF", {0xFF}, 0, 0, {}},
        {"a text that starts with 0xFF, framed", {0xFF}, 1, 0, {kTop, kBottom}},
        {"a line that is only 0x00", {0x00, 0xFF}, 0, 0, {pad(20, "", 0)}},
        {"a line that is only 0x00, framed", {0x00, 0xFF}, 1, 0, {kTop, framed(pad(18, "", 0)), kBottom}},
        {"five columns centred: 7 blanks left, 8 right", codes("HELLO") + std::vector<u8>{0xFF}, 2, 0,
         {pad(7, "HELLO", 8)}},
        {"five columns, not centred", codes("HELLO") + std::vector<u8>{0xFF}, 0, 0, {pad(0, "HELLO", 15)}},
        {"twenty columns centred: no padding", codes("ABCDEFGHIJKLMNOPQRST") + std::vector<u8>{0xFF}, 2, 0,
         {"ABCDEFGHIJKLMNOPQRST"}},
        {"eighteen columns framed and centred: no padding", codes("ABCDEFGHIJKLMNOPQR") + std::vector<u8>{0xFF}, 3, 0,
         {kTop, framed("ABCDEFGHIJKLMNOPQR"), kBottom}},
        {"three columns framed and centred", codes("ABC") + std::vector<u8>{0xFF}, 3, 0,
         {kTop, framed(pad(7, "ABC", 8)), kBottom}},
        // 0x41 two blanks, 0xFE an E and 0x5D, 0xA2 A A, 0xE2 E A, 0x60 a blank and 0x3F.
        {"two-column codes", {0x41, 0xFE, 0xA2, 0xE2, 0x60, 0x00, 0xFF}, 0, 0, {pad(0, "  E]AAEA ?", 10)}},
        // The edges of the code classes: 0x01 a blank, 0x40 '_' (one column);
        // 0x41 two blanks, 0x80 a blank and '_'; 0x81 A and a blank, 0xC0 A
        // and '_'; 0xC1 E and a blank.
        {"code class edges", {0x01, 0x40, 0x41, 0x80, 0x81, 0xC0, 0xC1, 0xFF}, 0, 0, {pad(0, " _   _A A_E ", 8)}},
        {"a variant line followed by 0xFF: the variant row and a blank row", {0xFE, 0x01, 0xFF}, 0, 1,
         {pad(0, "ONE B", 15), pad(20, "", 0)}},
        {"a variant line followed by 0x00: the string goes on after it",
         std::vector<u8>{0xFE, 0x00, 0x00} + codes("END") + std::vector<u8>{0x00, 0xFF}, 2, 2,
         {pad(7, "ZERO C", 7), pad(20, "", 0), pad(8, "END", 9)}},
        // 6 x 43 + 2 x 1 - 256 = 4: entry 0's third address.
        {"variant line 43 wraps inside the table", {0xFE, 43, 0xFF}, 0, 1, {pad(0, "ZERO C", 14), pad(20, "", 0)}},
        {"lines and a variant line, framed and centred",
         codes("TOP") + std::vector<u8>{0x00, 0xFE, 0x02} + codes("X") + std::vector<u8>{0x00, 0xFF}, 3, 0,
         {kTop, framed(pad(7, "TOP", 8)), framed(pad(6, "TWO A", 7)), framed(pad(8, "X", 9)), kBottom}},
    };
    return cases;
}

// Where each text case's bytes lie in bank 5.
std::map<std::string, u16> text_addresses() {
    std::map<std::string, u16> at;
    u16 a = kTexts;
    for (const TextCase& c : text_cases()) {
        at[c.name] = a;
        a = static_cast<u16>(a + c.text.size());
    }
    return at;
}
std::vector<u8> text_block() {
    std::vector<u8> block;
    for (const TextCase& c : text_cases()) block = block + c.text;
    return block;
}

// Lines the row writer, the translation case and the bank-5 text callers
// read, after the expander's texts.
constexpr u16 kLineAfterZero = 0x4C00;    // "AB", 0x00, then the next line
constexpr u16 kLineEndingText = 0x4C10;   // "CD", 0xFF
constexpr u16 kTranslatedText = 0x4C20;   // "A", 0xFF
constexpr u16 kScoreText = 0x4C30;        // "SCORE", 0xFF
constexpr u16 kLanguageTexts = 0x4C40;    // "EN", "FR", "DE", each then 0xFF (3 bytes apart)

// The variant lines and line_variant_table (entries 0-2).
std::vector<u8> variant_lines(std::vector<u16>& addresses) {
    std::vector<u8> block;
    for (auto& entry : kVariants)
        for (const char* line : entry) {
            addresses.push_back(static_cast<u16>(kVariantLines + block.size()));
            block = block + codes(line) + std::vector<u8>{0x00};
        }
    return block;
}

kit::BuiltImage build_image() {
    std::vector<u8> palettes, translation;
    for (int k = 0; k < 256; k++) palettes.push_back(palette_source(k));
    for (u8 k = 0; k < 0x48; k++) translation.push_back(translated_index(k));  // characters 0x20-0x67
    std::vector<u16> line_addresses;
    const std::vector<u8> lines = variant_lines(line_addresses);
    std::vector<u8> table;
    for (u16 a : line_addresses) {
        table.push_back(static_cast<u8>(a & 0xFF));
        table.push_back(static_cast<u8>(a >> 8));
    }
    auto words = [](std::initializer_list<u16> ws) {
        std::vector<u8> v;
        for (u16 w : ws) {
            v.push_back(static_cast<u8>(w & 0xFF));
            v.push_back(static_cast<u8>(w >> 8));
        }
        return v;
    };
    kit::ImageBuilder b = builder();
    b.stand_ins({kit::fixture("palettes_text_drivers.sm83")})
        .patch_at(kPaletteBank, kPaletteSource, palettes, "the palette block")
        .patch("line_variant_table", table)
        .patch("char_translation_table", translation)
        .patch_at(kTextBank, kVariantLines, lines, "the variant lines")
        .patch_at(kTextBank, kTexts, text_block(), "the expander's texts")
        .patch_at(kTextBank, kLineAfterZero, codes("AB") + std::vector<u8>{0x00} + codes("NEXT") + std::vector<u8>{0xFF},
                  "a line ended by 0x00")
        .patch_at(kTextBank, kLineEndingText, codes("CD") + std::vector<u8>{0xFF}, "a line ended by 0xFF")
        .patch_at(kTextBank, kTranslatedText, codes("A") + std::vector<u8>{0xFF}, "a text for the translation")
        .patch_at(kTextBank, kScoreText, codes("SCORE") + std::vector<u8>{0xFF}, "a text behind a pointer")
        .patch_at(kTextBank, kLanguageTexts,
                  codes("EN") + std::vector<u8>{0xFF} + codes("FR") + std::vector<u8>{0xFF} + codes("DE") +
                      std::vector<u8>{0xFF},
                  "a text per language")
        .patch_at(kDriverBank, kTextPointer, words({kScoreText}), "a text pointer")
        .patch_at(kDriverBank, kVariantTextTable,
                  words({kLanguageTexts, static_cast<u16>(kLanguageTexts + 3), static_cast<u16>(kLanguageTexts + 6)}),
                  "a three-word text table");
    return b.build();
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = build_image();
    return img;
}

// Work RAM of a bank (0 the fixed one), high RAM.
u16 colour(const gb_context* c, u16 a) { return kit::ram16(c, a, 2); }
void set_colour(gb_context* c, u16 a, u16 v) { kit::set_ram16(c, a, v, 2); }
void set_flags(gb_context* c, bool z, bool n, bool h, bool cy) {
    c->flag_z = z;
    c->flag_n = n;
    c->flag_h = h;
    c->flag_c = cy;
}

// The rows written from kDest against the expected characters (tile = base
// + character - 0x20), and the byte after them left alone.
void expect_rows(const gb_context* c, u16 dest, const std::vector<std::string>& rows, u8 base) {
    for (size_t r = 0; r < rows.size(); r++) {
        ASSERT_EQ(rows[r].size(), 20u) << "row " << r << " of the expectation";
        for (size_t k = 0; k < 20; k++) {
            const u16 at = static_cast<u16>(dest + 20 * r + k);
            const u8 want = static_cast<u8>(base + (static_cast<u8>(rows[r][k]) - 0x20));
            ASSERT_EQ(kit::ram(c, at, 1), want) << "row " << r << " column " << k << ": '" << rows[r][k] << "'";
        }
    }
    EXPECT_EQ(kit::ram(c, static_cast<u16>(dest + 20 * rows.size()), 1), kUntouched) << "the byte after the rows";
}

void fill_dest(gb_context* c) {
    for (u16 a = kDest; a < kDest + 0x100; a++) kit::set_ram(c, a, kUntouched, 0);
}

class HomeBankPalettesText : public kit::TranslatedTest {
protected:
    HomeBankPalettesText() : TranslatedTest(image_built()) {}
};

// ---------------------------------------------------------------------------
// Palette loads

struct PaletteCase {
    const char* name;
    u16 entry;
    u8 count;                     // C
    u16 dest;                     // DE (0x19D5: HL)
    u8 caller_wram;               // the WRAM bank selected at the call
    std::vector<std::string> spans;
    std::function<void(const gb_context*)> check;
};

// The loads from the caller's banks (ROM 0x32, WRAM 3, or WRAM 2 for the
// white fill alone), each through the routine harness with no instruction
// interpreted: the copy (C = 0 meaning 256, and running on past 64 bytes),
// the white fill of the shown set, what they leave untouched, both banks back
// with the entry flags and A = the bank written back last, BC, DE and HL as
// the copy and the fill leave them.
TEST_F(HomeBankPalettesText, PaletteLoadsCopyFillWhiteAndGiveTheBanksBack) {
    auto copied = [](const gb_context* c, u16 dest, int n) {
        for (int k = 0; k < n; k++)
            ASSERT_EQ(kit::ram(c, static_cast<u16>(dest + k), 2), palette_source(k)) << "copied byte " << k;
    };
    auto white = [](const gb_context* c, u16 from, int words) {
        for (int k = 0; k < words; k++) ASSERT_EQ(colour(c, static_cast<u16>(from + 2 * k)), 0x7FFF) << "word " << k;
    };
    auto marked = [](const gb_context* c, u16 from, u16 to) {
        for (u16 a = from; a < to; a++) ASSERT_EQ(kit::ram(c, a, 2), 0x5A) << std::hex << a;
    };
    const std::vector<PaletteCase> cases = {
        {"background set, 64 bytes", 0x196B, 0x40, 0xD020, 3, {"background_palette_load", "white_fill"},
         [&](const gb_context* c) {
             copied(c, 0xD020, 0x40);
             marked(c, 0xD060, 0xD0E0);
             white(c, 0xD0E0, 32);
             marked(c, 0xD120, 0xD200);
             EXPECT_EQ(kit::ram(c, kShownBackgroundPalettes, 2), 0xFF);
             EXPECT_EQ(kit::ram(c, 0xD0E1, 2), 0x7F);
             EXPECT_EQ(c->a, kDriverBank) << "the ROM bank, written back last";
             EXPECT_EQ(c->de, 0xD060);
             EXPECT_EQ(c->hl, 0xD120);
         }},
        {"background set, C = 0 copies 256 bytes", 0x196B, 0x00, 0xD020, 3, {"background_palette_load", "white_fill"},
         [&](const gb_context* c) {
             copied(c, 0xD020, 0xC0);
             white(c, 0xD0E0, 32);  // over the copy's last 64 bytes
             marked(c, 0xD120, 0xD200);
             EXPECT_EQ(c->de, 0xD120);
         }},
        {"background set, 80 bytes run on into the object targets", 0x196B, 0x50, 0xD020, 3,
         {"background_palette_load", "white_fill"},
         [&](const gb_context* c) {
             copied(c, 0xD020, 0x50);
             marked(c, 0xD070, 0xD0E0);
             white(c, 0xD0E0, 32);
         }},
        {"object set, 64 bytes", 0x1997, 0x40, 0xD060, 3, {"object_palette_load", "palette_far_copy", "white_fill"},
         [&](const gb_context* c) {
             marked(c, 0xD020, 0xD060);
             copied(c, 0xD060, 0x40);
             marked(c, 0xD0A0, 0xD120);
             white(c, 0xD120, 32);
             marked(c, 0xD160, 0xD200);
             EXPECT_EQ(c->a, 3) << "the WRAM bank, written back last";
             EXPECT_EQ(c->de, 0xD0A0);
             EXPECT_EQ(c->hl, 0xD160);
         }},
        {"far copy straight into the shown object set", 0x19B1, 0x20, 0xD120, 3, {"palette_far_copy"},
         [&](const gb_context* c) {
             marked(c, 0xD020, 0xD120);
             copied(c, 0xD120, 0x20);
             marked(c, 0xD140, 0xD200);
             EXPECT_EQ(c->a, kDriverBank);
             EXPECT_EQ(c->de, 0xD140);
         }},
    };
    for (const PaletteCase& pc : cases) {
        SCOPED_TRACE(pc.name);
        kit::RoutineCall call;
        call.entry = pc.entry;
        call.spans = pc.spans;
        call.setup = [&pc](gb_context* c) {
            for (int bank : {2, 3})
                for (u16 a = 0xD000; a < 0xD400; a++) kit::set_ram(c, a, bank == 2 ? 0x5A : 0x33, bank);
            kit::map_rom_bank(c, kDriverBank);
            kit::map_wram_bank(c, pc.caller_wram);
            c->b = kPaletteBank;
            c->c = pc.count;
            c->hl = kPaletteSource;
            c->de = pc.dest;
            set_flags(c, true, false, true, true);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        pc.check(c);
        EXPECT_EQ(c->c, 0);
        EXPECT_EQ(c->rom_bank, kDriverBank);
        EXPECT_EQ(kit::ram(c, guest::current_rom_bank), kDriverBank);
        EXPECT_EQ(c->wram_bank, pc.caller_wram);
        EXPECT_EQ(kit::ram(c, guest::wram_bank_shadow), pc.caller_wram);
        EXPECT_TRUE(c->flag_z && !c->flag_n && c->flag_h && c->flag_c) << "the entry flags";
        for (u16 a = 0xD000; a < 0xD400; a++) ASSERT_EQ(kit::ram(c, a, 3), 0x33) << "WRAM bank 3 at " << std::hex << a;
    }
}

// The white fill on its own, WRAM bank 2 selected: C words (0 = 256) of
// 0xFF, 0x7F from HL, HL after them, nothing beyond.
TEST_F(HomeBankPalettesText, WhiteFillWritesCWordsAndLeavesHlAfterThem) {
    struct Case {
        u8 count;
        int words;
    };
    for (const Case& wc : {Case{3, 3}, Case{0x20, 0x20}, Case{0, 256}}) {
        SCOPED_TRACE(wc.words);
        kit::RoutineCall call;
        call.entry = 0x19D5;
        call.setup = [&wc](gb_context* c) {
            for (u16 a = 0xD000; a < 0xD600; a++) kit::set_ram(c, a, 0x5A, 2);
            kit::map_wram_bank(c, 2);
            c->hl = 0xD200;
            c->c = wc.count;
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        for (int k = 0; k < wc.words; k++) ASSERT_EQ(colour(c, static_cast<u16>(0xD200 + 2 * k)), 0x7FFF) << k;
        EXPECT_EQ(kit::ram(c, static_cast<u16>(0xD200 + 2 * wc.words), 2), 0x5A);
        EXPECT_EQ(kit::ram(c, 0xD1FF, 2), 0x5A);
        EXPECT_EQ(c->hl, 0xD200 + 2 * wc.words);
        EXPECT_EQ(c->c, 0);
    }
}

// The background load called from a bank-0x32 driver with the vertical
// blank let in at its bank switches (between each shadow and its register,
// in the copy, before the banks go back): the handler, which selects WRAM
// bank 1 and 2 itself and puts the shadows' banks back, runs in the middle;
// the machines agree at every instruction and the copy still lands in WRAM
// bank 2 with the banks given back.
TEST_F(HomeBankPalettesText, PaletteLoadWithAVerticalBlankInsideMatchesTheInterpreter) {
    for (u16 at : {u16{0x1974}, u16{0x197B}, u16{0x197E}, u16{0x1988}, u16{0x198E}, u16{0x1993}}) {
        SCOPED_TRACE(at);
        auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* c : {t.get(), i.get()}) {
            for (int bank : {2, 3})
                for (u16 a = 0xD000; a < 0xD200; a++) kit::set_ram(c, a, bank == 2 ? 0x5A : 0x33, bank);
            c->hram[0] = 0xC9;  // the sprite DMA: a lone RET
            kit::bus_write(c, 0xFFFF, 0x01);
            c->io[0x0F] = 0;
            c->ime = 0;
            kit::map_rom_bank(c, kDriverBank);
            kit::map_wram_bank(c, 3);
            c->b = kPaletteBank;
            c->c = 0x40;
            c->hl = kPaletteSource;
            c->de = 0xD020;
            c->sp = 0xC100;
            c->pc = kPaletteLoadDriver;
        }
        Lockstep both(t.get(), i.get());
        Lockstep::VblankSeen seen;
        const kit::CountMark from = kit::mark(t.get());
        const std::string d = both.until_raising_vblank(
            at, true, [](const gb_context* c) { return c->pc == kPaletteLoadDriverStop; }, 200000, seen);
        ASSERT_EQ(d, "");
        EXPECT_TRUE(seen.raised);
        EXPECT_EQ(seen.handler_runs, 1);
        for (int k = 0; k < 0x40; k++) ASSERT_EQ(kit::ram(t.get(), static_cast<u16>(0xD020 + k), 2), palette_source(k)) << k;
        for (int k = 0; k < 32; k++) ASSERT_EQ(colour(t.get(), static_cast<u16>(0xD0E0 + 2 * k)), 0x7FFF) << k;
        for (u16 a = 0xD000; a < 0xD200; a++) ASSERT_EQ(kit::ram(t.get(), a, 3), 0x33) << std::hex << a;
        EXPECT_EQ(t->rom_bank, kDriverBank);
        EXPECT_EQ(t->wram_bank, 3);
        EXPECT_EQ(kit::ram(t.get(), guest::wram_bank_shadow), 3);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_EQ(counted.native_in("background_palette_load"), 10u + 5u * 0x40u + 10u) << "every instruction native";
        EXPECT_GT(counted.native_in("vblank_handler"), 0u);
    }
}

// ---------------------------------------------------------------------------
// Fade-in

// Colours of the target sets, low byte first: black, white, a red, a green,
// a blue, a grey, then a spread of the rest.
u16 target_colour(int n) {
    switch (n) {
    case 0: return 0x0000;
    case 1: return 0x7FFF;
    case 2: return 0x001F;
    case 3: return 0x03E0;
    case 4: return 0x7C00;
    case 5: return 0x4210;
    default: return static_cast<u16>((n * 0x0C63 + 0x0421) & 0x7FFF);
    }
}
// A component moved by d and held to 0-31.
u16 stepped(u16 c, int d) {
    auto comp = [d](int v) { return std::min(31, v + d); };
    return static_cast<u16>(comp(c & 0x1F) | comp((c >> 5) & 0x1F) << 5 | comp((c >> 10) & 0x1F) << 10);
}

struct FadeRun {
    std::string difference;
    bool stopped = false;
    std::vector<int> offsets;                 // D at each call of the step
    std::vector<std::pair<int, int>> banks;   // ROM bank, WRAM bank at each call of the step
    std::vector<std::vector<u16>> shown;      // the 96 shown colours after each step
    std::vector<int> handler_runs;            // vertical blanks between the calls of the step (and after the last)
    std::vector<std::pair<int, int>> frame_banks;  // ROM, WRAM bank at each level frame
    std::vector<int> frames_after_step;       // level frames between a step and the next
    kit::Counted counted;
    test_image::context_ptr t, i;
};

// The fade-in from a bank-0x32 driver (0x1474, or 0x1481 with a level frame
// per step), the LCD off at the start, the caller's WRAM bank 3, the target
// sets filled and the shown sets black; both machines stepped together.
FadeRun run_fade(bool level_frames) {
    FadeRun r;
    r.t = machine(image_built().bytes, true);
    r.i = machine(image_built().bytes, false);
    if (!r.t || !r.i) {
        r.difference = "no machine";
        return r;
    }
    for (gb_context* c : {r.t.get(), r.i.get()}) {
        for (int n = 0; n < 96; n++) {
            set_colour(c, static_cast<u16>(0xD020 + 2 * n), target_colour(n));
            set_colour(c, static_cast<u16>(0xD0E0 + 2 * n), 0x0000);
        }
        kit::bus_write(c, 0xFF40, 0x00);
        c->hram[0x10] = 0x03;  // lcdc_shadow
        c->hram[0] = 0xC9;     // the sprite DMA: a lone RET
        kit::bus_write(c, 0xFFFF, 0x01);
        c->io[0x0F] = 0;
        c->ime = 0;
        kit::set_ram(c, kFadeFrameFlag, level_frames ? 0 : 1, 0);  // the routines set it
        // A level for the level frames: no frame handler of its own (the lone
        // RET 0x2997), every object record free.
        kit::set_ram(c, guest::scene_frame_handler, 0x97, 0);
        kit::set_ram(c, 0xC481, 0x29, 0);
        for (u16 a = 0xDD42; a <= 0xDDC1; a++) kit::set_ram(c, a, 0xFD, 1);
        level_map::put_map(c);  // the player's collision in the level frame needs a map
        kit::map_rom_bank(c, kDriverBank);
        kit::map_wram_bank(c, 3);
        c->sp = 0xC100;
        c->pc = level_frames ? kFadeLevelDriver : kFadeDriver;
    }
    const u16 stop = level_frames ? kFadeLevelDriverStop : kFadeDriverStop;
    gb_context* t = r.t.get();
    Lockstep both(t, r.i.get());
    int runs = 0, frames = 0;
    bool in_step = false;
    const kit::CountMark from = kit::mark(t);
    r.difference = both.until(
        [&](const gb_context* c) {
            if (c->halted) return false;
            if (c->pc == 0x4C8A && c->rom_bank == 6) {
                if (!r.offsets.empty()) {
                    r.handler_runs.push_back(runs);
                    r.frames_after_step.push_back(frames);
                }
                runs = frames = 0;
                r.offsets.push_back(c->d);
                r.banks.push_back({static_cast<int>(c->rom_bank), static_cast<int>(c->wram_bank)});
                in_step = true;
            }
            if (in_step && c->pc == 0x18B6) {
                std::vector<u16> shown;
                for (int n = 0; n < 96; n++) shown.push_back(colour(c, static_cast<u16>(0xD0E0 + 2 * n)));
                r.shown.push_back(shown);
                in_step = false;
            }
            if (c->pc == 0x0DBA) ++runs;
            if (c->pc == 0x2661) {
                ++frames;
                r.frame_banks.push_back({static_cast<int>(c->rom_bank), static_cast<int>(c->wram_bank)});
            }
            return c->pc == stop && c->rom_bank == kDriverBank;  // not the sound driver's 0F:4108
        },
        6000000);
    r.stopped = t->pc == stop && t->rom_bank == kDriverBank;
    r.handler_runs.push_back(runs);
    r.frames_after_step.push_back(frames);
    r.counted = kit::since(from, t);
    return r;
}

// The fade-in through 0x1474 (no level frames): 32 steps with the offsets
// 0x1F down to 0, each with WRAM bank 2 and ROM bank 6 and one vertical
// blank; the first shows every colour white, the step with offset 5 shows
// black as 0x14A5, the last the targets exactly; the caller's banks come
// back; in lockstep with the interpreter throughout.
TEST_F(HomeBankPalettesText, FadeInStepsThirtyTwoTimesFromWhiteToTheTargets) {
    const FadeRun r = run_fade(false);
    ASSERT_EQ(r.difference, "");
    ASSERT_TRUE(r.stopped);
    std::vector<int> want_offsets;
    for (int d = 0x1F; d >= 0; d--) want_offsets.push_back(d);
    EXPECT_EQ(r.offsets, want_offsets);
    for (const auto& b : r.banks) EXPECT_EQ(b, (std::pair<int, int>{6, 2}));
    EXPECT_EQ(r.handler_runs, std::vector<int>(32, 1)) << "one vertical blank per step";
    EXPECT_TRUE(r.frame_banks.empty()) << "no level frame";
    ASSERT_EQ(r.shown.size(), 32u);
    for (int n = 0; n < 96; n++) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.shown[0][static_cast<size_t>(n)], 0x7FFF) << "offset 0x1F: white";
        EXPECT_EQ(r.shown[26][static_cast<size_t>(n)], stepped(target_colour(n), 5));
        EXPECT_EQ(r.shown[31][static_cast<size_t>(n)], target_colour(n)) << "offset 0: the target";
    }
    EXPECT_EQ(r.shown[26][0], 0x14A5) << "black + 5";
    const gb_context* t = r.t.get();
    EXPECT_EQ(kit::ram(t, kFadeFrameFlag, 0), 0);
    EXPECT_TRUE(t->io[0x40] & 0x80) << "LCD on";
    EXPECT_EQ(t->rom_bank, kDriverBank);
    EXPECT_EQ(kit::ram(t, guest::current_rom_bank), kDriverBank);
    EXPECT_EQ(t->wram_bank, 3);
    EXPECT_EQ(kit::ram(t, guest::wram_bank_shadow), 3);
    // 3 to start, 15 a step, 2 between steps, 4 to end.
    EXPECT_EQ(r.counted.native_in("fade_in_steps"), 3u + 32u * 15u + 31u * 2u + 4u);
    EXPECT_GT(r.counted.native_in("fade_palette_color"), 0u) << "bank 6's colour fade step runs translated";
    std::printf("[ share    ] fade-in from the driver: %llu native, %llu interpreted (the bank-6 step's loop and the other "
                "banks' stand-ins; %.1f %% native)\n",
                static_cast<unsigned long long>(r.counted.native_total),
                static_cast<unsigned long long>(r.counted.interpreted), 100.0 * (1.0 - r.counted.interpreted_share()));
}

// The fade-in through 0x1481: after each step exactly one level frame, run
// with ROM bank 1 and WRAM bank 1; the level frame waits for a vertical
// blank of its own, so each step takes two; the targets shown at the end.
TEST_F(HomeBankPalettesText, FadeInWithTheFrameFlagRunsOneLevelFramePerStep) {
    const FadeRun r = run_fade(true);
    ASSERT_EQ(r.difference, "");
    ASSERT_TRUE(r.stopped);
    ASSERT_EQ(r.offsets.size(), 32u);
    EXPECT_EQ(r.offsets.front(), 0x1F);
    EXPECT_EQ(r.offsets.back(), 0);
    EXPECT_EQ(r.frames_after_step, std::vector<int>(32, 1));
    ASSERT_EQ(r.frame_banks.size(), 32u);
    for (const auto& b : r.frame_banks) EXPECT_EQ(b, (std::pair<int, int>{1, 1}));
    for (const auto& b : r.banks) EXPECT_EQ(b, (std::pair<int, int>{6, 2}));
    ASSERT_EQ(r.handler_runs.size(), 32u);
    for (int runs : r.handler_runs) EXPECT_GE(runs, 2) << "the step's vertical blank and the level frame's";
    for (int n = 0; n < 96; n++) EXPECT_EQ(r.shown.back()[static_cast<size_t>(n)], target_colour(n)) << n;
    const gb_context* t = r.t.get();
    EXPECT_EQ(kit::ram(t, kFadeFrameFlag, 0), 1);
    EXPECT_EQ(t->rom_bank, kDriverBank);
    EXPECT_EQ(t->wram_bank, 3);
    EXPECT_EQ(r.counted.native_in("fade_in_steps"), 3u + 32u * 22u + 31u * 2u + 4u);
    EXPECT_GT(r.counted.native_in("level_frame"), 0u);
}

// ---------------------------------------------------------------------------
// Text expander

kit::RoutineCall text_call(u16 entry, const std::function<void(gb_context*)>& setup) {
    kit::RoutineCall call;
    call.entry = entry;
    call.spans = {"text_expander", "text_row_writer", "character_tile", "put_character_tile"};
    call.setup = [setup](gb_context* c) {
        fill_dest(c);
        kit::map_rom_bank(c, kTextBank);
        setup(c);
    };
    return call;
}

// The expander's cases, each through the routine harness (every instruction
// native): the rows (frame, padding, centring, two-column codes, variant
// lines and the wrapped entry offset), text_row_count, HL after the last row
// written, DE after the last text row, the three settings kept in high RAM.
TEST_F(HomeBankPalettesText, ExpanderWritesRowsOfTwentyTiles) {
    const auto at = text_addresses();
    constexpr u8 kBase = 0x80;
    uint64_t native = 0, interpreted = 0;
    for (const TextCase& tc : text_cases()) {
        SCOPED_TRACE(tc.name);
        kit::RoutineCall call = text_call(0x0289, [&](gb_context* c) {
            c->a = tc.layout;
            c->b = 0;
            c->c = kBase;
            c->de = at.at(tc.name);
            c->hl = kDest;
            kit::set_ram(c, guest::text_variant_index, tc.variant, 1);
        });
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        expect_rows(c, kDest, tc.rows, kBase);
        const bool framed_text = tc.layout & 1;
        const size_t text_rows = tc.rows.size() - (framed_text ? 2 : 0);
        EXPECT_EQ(kit::ram(c, kRowCount), tc.rows.size());
        EXPECT_EQ(c->hl, kDest + 20 * tc.rows.size());
        EXPECT_EQ(c->de, kDest + 20 * (text_rows + (framed_text ? 1 : 0)));
        EXPECT_EQ(kit::ram(c, kLayout), tc.layout);
        EXPECT_EQ(kit::ram(c, kTileBase), kBase);
        EXPECT_EQ(kit::ram(c, kTranslate), 0);
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    EXPECT_EQ(interpreted, 0u);
    std::printf("[ share    ] the expander's %zu texts: %llu native, %llu interpreted (%.1f %% native)\n",
                text_cases().size(), static_cast<unsigned long long>(native), static_cast<unsigned long long>(interpreted),
                native + interpreted ? 100.0 * static_cast<double>(native) / static_cast<double>(native + interpreted) : 0.0);
}

// Two lines straight into the BG map at 0x9800 with the LCD off: the rows go
// back to back, so the second continues at column 20 of the first map row.
TEST_F(HomeBankPalettesText, RowsGoBackToBackWithoutAMapStride) {
    kit::RoutineCall call = text_call(0x0289, [](gb_context* c) {
        kit::bus_write(c, 0xFF40, 0x00);
        kit::bus_write(c, 0xFF4F, 0x00);
        for (u16 a = 0x9800; a < 0x9880; a++) c->vram[a - 0x8000] = kUntouched;
        c->a = 0;
        c->bc = 0x0080;
        c->de = kLineAfterZero;  // "AB", 0x00, "NEXT", 0xFF
        c->hl = 0x9800;
    });
    const kit::RoutineRun run = kit::run_checked(image_built(), call);
    const gb_context* c = run.translated.get();
    const std::string want = pad(0, "AB", 18) + pad(0, "NEXT", 16);
    for (size_t k = 0; k < want.size(); k++)
        ASSERT_EQ(c->vram[0x1800 + k], static_cast<u8>(0x80 + want[k] - 0x20)) << k;
    EXPECT_EQ(c->vram[0x1800 + 40], kUntouched);
    EXPECT_EQ(c->hl, 0x9828);
}

// With translation on, every character goes through char_translation_table
// (index k becomes 0x3F - k), the frame pieces and the padding blanks too,
// and the tile base addition wraps: base 0xC5 and index 0x3F give tile 0x04.
TEST_F(HomeBankPalettesText, TranslationMapsFramePaddingAndTextAndTheBaseWraps) {
    constexpr u8 kBase = 0xC5;
    kit::RoutineCall call = text_call(0x0289, [](gb_context* c) {
        c->a = 3;
        c->b = 1;
        c->c = kBase;
        c->de = kTranslatedText;  // "A"
        c->hl = kDest;
    });
    const kit::RoutineRun run = kit::run_checked(image_built(), call);
    const gb_context* c = run.translated.get();
    auto tile = [](char ch) { return static_cast<u8>(kBase + translated_index(static_cast<u8>(ch - 0x20))); };
    const std::vector<std::string> rows = {kTop, framed(pad(8, "A", 9)), kBottom};
    for (size_t r = 0; r < rows.size(); r++)
        for (size_t k = 0; k < 20; k++)
            ASSERT_EQ(kit::ram(c, static_cast<u16>(kDest + 20 * r + k), 0), tile(rows[r][k])) << r << " " << k;
    EXPECT_EQ(kit::ram(c, kDest + 21, 0), 0x04) << "the padding blank: index 0x3F + 0xC5";
    EXPECT_EQ(kit::ram(c, kDest, 0), 0xC9) << "the top-left corner: 0x5B -> index 0x04";
    EXPECT_EQ(kit::ram(c, kTranslate), 1);
}

// Character to tile on its own: the index, the translation, the wrap; BC,
// DE and HL kept.
TEST_F(HomeBankPalettesText, CharacterToTile) {
    struct Case {
        u8 ch, base, translate, tile;
    };
    const Case cases[] = {{0x41, 0x80, 0, 0xA1}, {0x5F, 0xC5, 0, 0x04}, {0x20, 0xC5, 1, 0x04}, {0x41, 0x10, 1, 0x2E}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.ch));
        kit::RoutineCall call = text_call(0x0272, [&k](gb_context* c) {
            c->a = k.ch;
            kit::set_ram(c, kTileBase, k.base);
            kit::set_ram(c, kTranslate, k.translate);
            c->bc = 0x1122;
            c->de = 0x3344;
            c->hl = 0x5566;
        });
        call.spans = {"character_tile"};
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        EXPECT_EQ(c->a, k.tile);
        EXPECT_EQ(c->bc, 0x1122);
        EXPECT_EQ(c->de, 0x3344);
        EXPECT_EQ(c->hl, 0x5566);
    }
}

// The row writer on its own: a line ended by 0x00 leaves HL after it, one
// ended by 0xFF (or the 0xFF alone, an empty line) leaves HL on the 0xFF;
// DE + 20, text_row_count + 1, the settings read from high RAM.
TEST_F(HomeBankPalettesText, RowWriterLeavesHlAfterTheZeroOrOnTheEnd) {
    struct Case {
        const char* name;
        u16 line;
        u8 layout;
        std::string row;
        u16 hl;
    };
    const Case cases[] = {
        {"ended by 0x00", kLineAfterZero, 0, pad(0, "AB", 18), static_cast<u16>(kLineAfterZero + 3)},
        {"ended by 0xFF, centred", kLineEndingText, 2, pad(9, "CD", 9), static_cast<u16>(kLineEndingText + 2)},
        {"the 0xFF alone, framed", static_cast<u16>(kLineEndingText + 2), 1, framed(pad(18, "", 0)),
         static_cast<u16>(kLineEndingText + 2)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call = text_call(0x030A, [&k](gb_context* c) {
            kit::set_ram(c, kLayout, k.layout);
            kit::set_ram(c, kTileBase, 0x80);
            kit::set_ram(c, kTranslate, 0);
            kit::set_ram(c, kRowCount, 4);
            c->hl = k.line;
            c->de = kDest;
        });
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        expect_rows(c, kDest, {k.row}, 0x80);
        EXPECT_EQ(c->hl, k.hl);
        EXPECT_EQ(c->de, kDest + 20);
        EXPECT_EQ(kit::ram(c, kRowCount), 5);
    }
}

// The bank-5 text callers from the caller's bank 0x32: 0x3910 through the
// text pointer at HL, 0x3930 through word text_variant_index of the table
// at DE; tile base 0xBD, no frame, no centring, no translation; the caller's
// bank and flags back, A = its bank.
TEST_F(HomeBankPalettesText, BankFiveTextCallersExpandWithFixedSettingsAndGiveTheBankBack) {
    struct Case {
        const char* name;
        u16 entry;
        u8 variant;
        std::string row;
    };
    const Case cases[] = {{"through a text pointer", 0x3910, 2, pad(0, "SCORE", 15)},
                          {"language 0", 0x3930, 0, pad(0, "EN", 18)},
                          {"language 1", 0x3930, 1, pad(0, "FR", 18)},
                          {"language 2", 0x3930, 2, pad(0, "DE", 18)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call;
        call.entry = k.entry;
        call.spans = {k.entry == 0x3910 ? "expand_text_at_pointer" : "expand_variant_text", "text_expander",
                      "text_row_writer", "character_tile", "put_character_tile"};
        call.setup = [&k](gb_context* c) {
            fill_dest(c);
            kit::map_rom_bank(c, kDriverBank);
            kit::set_ram(c, guest::text_variant_index, k.variant, 1);
            kit::set_ram(c, kLayout, 0x03);
            kit::set_ram(c, kTranslate, 0x01);
            if (k.entry == 0x3910) {
                c->hl = kTextPointer;
                c->de = kDest;
            } else {
                c->hl = kDest;
                c->de = kVariantTextTable;
            }
            set_flags(c, false, true, false, true);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* c = run.translated.get();
        expect_rows(c, kDest, {k.row}, 0xBD);
        EXPECT_EQ(kit::ram(c, kRowCount), 1);
        EXPECT_EQ(kit::ram(c, kLayout), 0);
        EXPECT_EQ(kit::ram(c, kTileBase), 0xBD);
        EXPECT_EQ(kit::ram(c, kTranslate), 0);
        EXPECT_EQ(c->hl, kDest + 20);
        EXPECT_EQ(c->de, kDest + 20);
        EXPECT_EQ(c->rom_bank, kDriverBank);
        EXPECT_EQ(kit::ram(c, guest::current_rom_bank), kDriverBank);
        EXPECT_EQ(c->a, kDriverBank);
        EXPECT_TRUE(!c->flag_z && c->flag_n && !c->flag_h && c->flag_c) << "the entry flags";
    }
}

// A text expansion in lockstep with the interpreter from a bank-0x32 driver
// (0x3930, language 1) with the display on and the vertical blank let in
// between the bank's shadow and register writes, in the middle of a row and
// at the caller's bank restore: the handler runs in the middle and the
// expansion still lands, with the caller's bank back.
TEST_F(HomeBankPalettesText, ExpansionWithAVerticalBlankInsideMatchesTheInterpreter) {
    for (u16 at : {u16{0x3948}, u16{0x0350}, u16{0x3956}}) {
        SCOPED_TRACE(at);
        auto t = machine(image_built().bytes, true), i = machine(image_built().bytes, false);
        ASSERT_TRUE(t && i);
        for (gb_context* c : {t.get(), i.get()}) {
            fill_dest(c);
            c->hram[0] = 0xC9;
            kit::bus_write(c, 0xFFFF, 0x01);
            c->io[0x0F] = 0;
            c->ime = 0;
            kit::map_rom_bank(c, kDriverBank);
            kit::map_wram_bank(c, 1);
            kit::set_ram(c, guest::text_variant_index, 1, 1);
            c->hl = kDest;
            c->de = kVariantTextTable;
            c->sp = 0xC100;
            c->pc = kVariantTextDriver;
        }
        Lockstep both(t.get(), i.get());
        Lockstep::VblankSeen seen;
        const kit::CountMark from = kit::mark(t.get());
        const std::string d = both.until_raising_vblank(
            at, true, [](const gb_context* c) { return c->pc == kVariantTextDriverStop; }, 200000, seen);
        ASSERT_EQ(d, "");
        EXPECT_TRUE(seen.raised);
        EXPECT_EQ(seen.handler_runs, 1);
        expect_rows(t.get(), kDest, {pad(0, "FR", 18)}, 0xBD);
        EXPECT_EQ(t->rom_bank, kDriverBank);
        const kit::Counted counted = kit::since(from, t.get());
        for (const char* span : {"expand_variant_text", "text_expander", "text_row_writer", "character_tile"})
            EXPECT_GT(counted.native_in(span), 0u) << span;
    }
}

}  // namespace
