// The option menus' item handlers, their value stepper and text writers,
// and the cursor steppers and placers of the start-up screens and menus
// (guest/bank03/option_items.sm83, option_menus.sm83, title_screens.sm83),
// called one at a time, translated and compared with the interpreter: the
// stepper's button order and clamps, each handler's exit codes, effects and
// sound requests, the password cleared by a difficulty change only, the
// padded tune name, the hexadecimal digit tiles, the record selection, the
// cursor wraps of both steppers and the cursor places.
//
// The image is the home-bank one with the start-up screens' listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// Runs small Game Boy routines one at a time from the entry addresses below and checks the
// registers and guest memory they leave. A test turns its rows or values into kit::Case objects
// through at(): the setup calls quiet() first and then plants the inputs, the check reads the
// results, and run_cases takes the whole list with the one image from image_built(). The entries
// lie in the switchable ROM window (0x4000 to 0x7FFF), so bank 3 must be mapped before a call,
// which quiet() does. Sound effects are read back through queued(), which relies on quiet() having
// emptied the queue.
constexpr u16 kStepValue = 0x7AFB, kStartItem = 0x7A52, kPasswordItem = 0x7A71, kMusicSwitch = 0x7A7F;
constexpr u16 kDifficultyItem = 0x7A8B, kMusicTest = 0x7AA5, kSoundTest = 0x7ADD, kPaddedName = 0x7A36;
constexpr u16 kHexDigit = 0x7A14, kSelectRecord = 0x7B3B, kStepVertical = 0x7822, kStepHorizontal = 0x7859;
constexpr u16 kTitleCursor = 0x7882, kVariantCursor = 0x7897;
// The variables' addresses are looked up by name when the program starts. The entry addresses
// above are literals, so they have to be changed by hand if the routines move in the bank.
const u16 kCursor = kit::guest_addr("menu_cursor");
const u16 kExit = kit::guest_addr("options_exit_code");
const u16 kMusicOff = kit::guest_addr("music_off_setting");
const u16 kMusicIndex = kit::guest_addr("music_test_index");
const u16 kSoundIndex = kit::guest_addr("sound_test_index");
// The tests use six bytes from here: the five of the code, then the accepted flag at offset 5.
const u16 kEntry = kit::guest_addr("password_entry");
// The byte at this address is the number of effects queued; the effect numbers follow it from the
// next address on.
const u16 kQueue = guest::sound_effect_queue;

// Buttons as joypad_pressed and joypad_held show them.
constexpr u8 kA = 0x01, kB = 0x02, kSelect = 0x04, kStart = 0x08, kRight = 0x10, kLeft = 0x20, kUp = 0x40, kDown = 0x80;

// The home-bank image (its start-up screens' listing holds the title's
// cursor routines).
const kit::BuiltImage& image_built() {
    // Built on the first call and kept for the rest of the run, so the fixture and the tests share
    // one image and the returned reference stays valid.
    static const kit::BuiltImage img = builder().build();
    return img;
}

// Gives the base class the shared image and the names of three routines: the stepper, an item
// handler and a cursor stepper.
class Bank03OptionItems : public kit::TranslatedTest {
protected:
    Bank03OptionItems()
        : TranslatedTest(image_built(), {"step_option_value", "start_item_handler", "step_menu_cursor_horizontal"}) {}
};

// The effects queued (RST 0x10), in order.
std::vector<u8> queued(const gb_context* t) {
    // A count of 2 followed by the bytes 5 and 7 gives {5, 7}; a count of 0 gives an empty list,
    // which is how a row states that no effect was played.
    std::vector<u8> q;
    // The second bound stops the read after four entries, so a wild count cannot walk on through
    // the memory behind the queue.
    for (u8 k = 0; k < kit::ram(t, kQueue) && k < 4; ++k) q.push_back(kit::ram(t, static_cast<u16>(kQueue + 1 + k)));
    return q;
}

// No vertical blank takes the queue or the request away while a case runs.
void quiet(gb_context* c, u8 pressed, u8 held) {
    // The entry addresses repeat in every switchable bank, so without this the call would run
    // whatever bank happened to be mapped.
    kit::map_rom_bank(c, 3);
    c->ime = 0;
    // 0xFFFF is the interrupt enable register. Clearing it as well as the master flag means that
    // no interrupt source is left enabled even if a routine turned the master flag on.
    kit::bus_write(c, 0xFFFF, 0x00);
    // A zero count is enough to empty the queue: old entries behind it are not read by queued().
    kit::set_ram(c, kQueue, 0);
    kit::set_ram(c, guest::joypad_pressed, pressed);
    kit::set_ram(c, guest::joypad_held, held);
}

// The name and the spans are taken by value and moved into the case, while the setup and the check
// are copied. The spans are the names of the routines the case is meant to reach.
kit::Case at(std::string name, u16 entry, const kit::Setup& setup, const kit::Check& check, std::vector<std::string> spans) {
    kit::Case c{std::move(name), entry, setup, check, std::move(spans)};
    return c;
}

// The stepper alone: A of B values, the buttons newly pressed; the new
// value, the effects and C = the buttons.
TEST_F(Bank03OptionItems, StepperTriesLeftBRightAInOrderUntilOneChangesTheValue) {
    // The count is the number of values, so the highest one is count - 1. The changed flag decides
    // whether effect 5 is expected, apart from the value itself.
    struct Row {
        const char* name;
        u8 value, count, pressed, result;
        bool changed;
    };
    // Both clamps are tried from either side: with 3 values, Left on 0 and Right on 2 leave the
    // value alone, whereas B on 2 gives 1. The rows with two buttons fix the order of the tries.
    const Row rows[] = {
        {"Left on 0: no change, no effect", 0, 3, kLeft, 0, false},
        {"Left and Right on 0: Left cannot, Right raises", 0, 3, kLeft | kRight, 1, true},
        {"Left and Right on 1: Left lowers, Right not tried", 1, 3, kLeft | kRight, 0, true},
        {"B lowers", 2, 3, kB, 1, true},
        {"Right on the last value: no change", 2, 3, kRight, 2, false},
        {"A raises", 0, 2, kA, 1, true},
        {"A on the last value: no change", 1, 2, kA, 1, false},
        {"Right and A on the one but last: one step", 12, 14, kRight | kA, 13, true},
        {"Up, Down, Start and Select step nothing", 1, 3, kUp | kDown | kStart | kSelect, 1, false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        // The steppers a row reaches: down for Left or B, up for Right or A
        // unless a step down already changed the value.
        std::vector<std::string> spans = {"step_option_value"};
        // The mask leaves a bit such as 0x20 or 0x02, and the conversion to bool makes either of
        // them true.
        const bool down = r.pressed & (kLeft | kB);
        if (down) spans.push_back("decrement_clamped");
        // A step down succeeds just when the value is above 0. With Left and Right on 1 the value
        // drops to 0 and the raise is not reached; on 0 the lowering fails, so both steppers are
        // listed.
        if ((r.pressed & (kRight | kA)) && !(down && r.value > 0)) spans.push_back("increment_clamped");
        cases.push_back(at(r.name, kStepValue,
                           [r](gb_context* c) {
                               // Held buttons are left at 0 although some are newly pressed, so a
                               // result here cannot come from joypad_held.
                               quiet(c, r.pressed, 0);
                               // The stepper takes its value and count in registers and returns
                               // the new value in A; the handlers are what tie it to a variable in
                               // memory.
                               c->a = r.value;
                               c->b = r.count;
                           },
                           [r](gb_context* t) {
                               EXPECT_EQ(t->a, r.result);
                               EXPECT_EQ(t->c, r.pressed);
                               EXPECT_EQ(queued(t), r.changed ? std::vector<u8>{5} : std::vector<u8>{});
                           },
                           spans));
    }
    kit::run_cases(image_built(), cases);
}

// The start and password items: exit codes and effect 6 on A, B or Start;
// the start item with Up held: code 3, no effect; other buttons nothing.
TEST_F(Bank03OptionItems, StartAndPasswordItemsEndTheMenuWithTheirCodes) {
    // The held buttons are separate from the pressed ones because the start item looks at both: B
    // alone is an ordinary start with code 1, but B while Up is held gives code 3.
    struct Row {
        const char* name;
        u16 entry;
        const char* span;
        u8 pressed, held, code;
        std::vector<u8> effects;
    };
    // Up pressed alone, even though it is then held too, ends nothing: it modifies A, B or Start
    // and is no trigger itself. The password item gives code 2 with or without Up.
    const Row rows[] = {
        {"start: A", kStartItem, "start_item_handler", kA, kA, 1, {6}},
        {"start: Start", kStartItem, "start_item_handler", kStart, kStart, 1, {6}},
        {"start: B with Up held", kStartItem, "start_item_handler", kB, kB | kUp, 3, {}},
        {"start: Up pressed alone", kStartItem, "start_item_handler", kUp, kUp, 0, {}},
        {"start: Select", kStartItem, "start_item_handler", kSelect, kSelect, 0, {}},
        {"password: B", kPasswordItem, "password_item_handler", kB, kB, 2, {6}},
        {"password: Start with Up held", kPasswordItem, "password_item_handler", kStart, kStart | kUp, 2, {6}},
        {"password: Right", kPasswordItem, "password_item_handler", kRight, kRight, 0, {}},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back(at(r.name, r.entry,
                           [r](gb_context* c) {
                               quiet(c, r.pressed, r.held);
                               // Zero stands for no exit, so a row that expects 0 checks that the
                               // handler left the code alone.
                               kit::set_ram(c, kExit, 0);
                           },
                           [r](gb_context* t) {
                               EXPECT_EQ(kit::ram(t, kExit), r.code);
                               EXPECT_EQ(queued(t), r.effects);
                           },
                           {r.span}));
    kit::run_cases(image_built(), cases);
}

// The setting handlers: music switch (2 values), difficulty (3 values; a
// change clears the entered password, no change keeps it).
TEST_F(Bank03OptionItems, SettingHandlersStepTheirValues) {
    // The variable's address is part of the row, which lets one setup and one check serve both the
    // music switch and the difficulty.
    struct Row {
        const char* name;
        u16 entry;
        const char* span;
        u16 var;
        u8 value, pressed, result;
        bool password_cleared;
    };
    const u16 kDifficulty = guest::difficulty_level;
    // What counts for the password is a change of value, not a button: Right takes difficulty 0 to
    // 1 and clears it, but Right on 2 is clamped and keeps it. The music rows expect it kept even
    // when their value changes.
    const Row rows[] = {
        {"music switch: Right on 0", kMusicSwitch, "music_switch_item_handler", kMusicOff, 0, kRight, 1, false},
        {"music switch: A on 1 stays", kMusicSwitch, "music_switch_item_handler", kMusicOff, 1, kA, 1, false},
        {"difficulty: Right from 0", kDifficultyItem, "difficulty_item_handler", kDifficulty, 0, kRight, 1, true},
        {"difficulty: B from 2", kDifficultyItem, "difficulty_item_handler", kDifficulty, 2, kB, 1, true},
        {"difficulty: Right on 2 keeps the password", kDifficultyItem, "difficulty_item_handler", kDifficulty, 2, kRight, 2,
         false},
        {"difficulty: Left on 0 keeps the password", kDifficultyItem, "difficulty_item_handler", kDifficulty, 0, kLeft, 0,
         false},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back(at(r.name, r.entry,
                           [r](gb_context* c) {
                               quiet(c, r.pressed, r.pressed);
                               kit::set_ram(c, r.var, r.value);
                               // The six bytes become 1 to 6, all different and none zero, so both
                               // a cleared byte and a byte written by mistake show up in the
                               // check.
                               for (u16 k = 0; k < 6; ++k) kit::set_ram(c, static_cast<u16>(kEntry + k), static_cast<u8>(k + 1));
                           },
                           [r](gb_context* t) {
                               EXPECT_EQ(kit::ram(t, r.var), r.result);
                               for (u16 k = 0; k < 5; ++k)
                                   EXPECT_EQ(kit::ram(t, static_cast<u16>(kEntry + k)), r.password_cleared ? 0 : k + 1) << k;
                               // The flag byte must still be 6 in all rows, including those that
                               // clear the code, so the clearing has to stop after five bytes.
                               EXPECT_EQ(kit::ram(t, static_cast<u16>(kEntry + 5)), 6) << "the accepted flag after the code";
                           },
                           {r.span}));
    kit::run_cases(image_built(), cases);
}

// The music test: the index stepped first, then Start requests 0F:4065 + 3
// x index, or 0F:4053 when that tune was the last request; the request's
// argument is C as the stepper leaves it (the buttons pressed); the sound
// test: Start queues index + 1 after the step. HL and DE kept.
TEST_F(Bank03OptionItems, MusicAndSoundTestsPlayTheSteppedIndexOnStart) {
    // The last field read by the setup is the address of the previous request, and the result is
    // the index after the step, which is also the one that gets played.
    struct Row {
        const char* name;
        u16 entry;
        const char* span;
        u8 index, pressed;
        u16 last;
        u8 result;
        u16 request;  // 0: none
        std::vector<u8> effects;
    };
    // Index 4 gives 0x4065 + 12 = 0x4071, and with Right as well the index is 5 first, giving
    // 0x4074. Index 13 gives 0x408C: if that was the last request, 0x4053 is sent instead, but a
    // last request of 0x418C differs in its high byte, so both bytes must be compared. For the
    // sound test, Left takes 7 to 6, which queues effect 5 for the step and then 6 + 1 = 7.
    const Row rows[] = {
        {"music: Start plays tune 4", kMusicTest, "music_test_item_handler", 4, kStart, 0x4068, 4, 0x4071, {}},
        {"music: Start and Right play tune 5", kMusicTest, "music_test_item_handler", 4, kStart | kRight, 0x4068, 5, 0x4074,
         {5}},
        {"music: Start on the tune last requested silences", kMusicTest, "music_test_item_handler", 13, kStart, 0x408C, 13,
         0x4053, {}},
        {"music: the same low byte, another tune", kMusicTest, "music_test_item_handler", 13, kStart, 0x418C, 13, 0x408C, {}},
        {"music: Right on 13 stays, no request", kMusicTest, "music_test_item_handler", 13, kRight, 0x4068, 13, 0, {}},
        {"sound: Start plays 1 + index", kSoundTest, "sound_test_item_handler", 7, kStart, 0x4068, 7, 0, {8}},
        {"sound: Start and Left play the lowered index", kSoundTest, "sound_test_item_handler", 7, kStart | kLeft, 0x4068, 6,
         0, {5, 7}},
        {"sound: A on 20 stays, no Start", kSoundTest, "sound_test_item_handler", 20, kA, 0x4068, 20, 0, {}},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        // Both handlers share the setup and the check, so the entry address picks which index
        // variable is planted and read back.
        const u16 var = r.entry == kMusicTest ? kMusicIndex : kSoundIndex;
        cases.push_back(at(r.name, r.entry,
                           [r, var](gb_context* c) {
                               quiet(c, r.pressed, r.pressed);
                               kit::set_ram(c, var, r.index);
                               kit::set_ram16(c, guest::last_sound_call, r.last);
                               // The address 0x1234 and the request byte 0x77 match no row's
                               // expected request, so finding them unchanged afterwards means that
                               // nothing was requested.
                               kit::set_ram16(c, guest::sound_call_address, 0x1234);
                               kit::set_ram(c, guest::sound_call_request, 0x77);
                               // The registers get distinct values, so a swapped or lost half of
                               // DE or HL would be seen. C starts as 0xC1, which no row presses,
                               // so finding the buttons there shows that the call put them in.
                               c->b = 0xB1;
                               c->c = 0xC1;
                               c->d = 0xD1;
                               c->e = 0xE1;
                               c->h = 0x91;
                               c->l = 0xA1;
                           },
                           [r, var](gb_context* t) {
                               EXPECT_EQ(kit::ram(t, var), r.result);
                               EXPECT_EQ(queued(t), r.effects);
                               const u16 address = kit::ram16(t, guest::sound_call_address);
                               EXPECT_EQ(address, r.request ? r.request : 0x1234);
                               // The argument holds all the pressed buttons, not just Start: Start
                               // with Right gives 0x08 + 0x10 = 0x18.
                               EXPECT_EQ(kit::ram(t, guest::sound_call_request), r.request ? r.pressed : 0x77);
                               // The silencing request is remembered as well: after it the last
                               // request is 0x4053, no longer the tune's own address.
                               if (r.request) EXPECT_EQ(kit::ram16(t, guest::last_sound_call), r.request);
                               EXPECT_EQ(t->d << 8 | t->e, 0xD1E1);
                               EXPECT_EQ(t->h << 8 | t->l, 0x91A1);
                               EXPECT_EQ(t->c, r.pressed);
                           },
                           {r.span}));
    }
    kit::run_cases(image_built(), cases);
}

// Tune names to 18 tiles (code + 0x9D, blanks 0xBD after); the sound
// number's digit tiles.
TEST_F(Bank03OptionItems, TextWritersMakeTheirTiles) {
    // Source and target are 0x100 bytes apart, well beyond the 19 bytes of the longest string with
    // its end mark, so writing the tiles cannot disturb the codes still to be read.
    constexpr u16 kString = 0xC600, kOut = 0xC700;
    struct Name {
        const char* name;
        std::vector<u8> codes;
    };
    // The lengths cover both ends: no codes at all, where the whole field is blanks, and 18 codes,
    // where no blank is left to write.
    const Name names[] = {{"empty", {}}, {"three codes", {0x01, 0x20, 0x62}}, {"18 codes", std::vector<u8>(18, 0x11)}};
    std::vector<kit::Case> cases;
    for (const Name& n : names)
        cases.push_back(at(std::string("padded name: ") + n.name, kPaddedName,
                           [n](gb_context* c) {
                               quiet(c, 0, 0);
                               for (size_t k = 0; k < n.codes.size(); ++k)
                                   kit::set_ram(c, static_cast<u16>(kString + k), n.codes[k]);
                               // 0xFF ends the string. For the empty name it is the first byte,
                               // and for 18 codes it lies at offset 18.
                               kit::set_ram(c, static_cast<u16>(kString + n.codes.size()), 0xFF);
                               // Two bytes beyond the 18 tiles are filled too, so that a write
                               // past the field can be noticed.
                               for (u16 k = 0; k < 20; ++k) kit::set_ram(c, static_cast<u16>(kOut + k), 0x55);
                               c->h = kString >> 8;
                               c->l = kString & 0xFF;
                               c->d = kOut >> 8;
                               c->e = kOut & 0xFF;
                           },
                           [n](gb_context* t) {
                               for (u16 k = 0; k < 18; ++k) {
                                   // Code 0x01 becomes 0x9E and 0x62 becomes 0xFF, the highest
                                   // tile. Code 0x20 becomes 0xBD, the same tile as the padding.
                                   const u8 want = k < n.codes.size() ? static_cast<u8>(n.codes[k] + 0x9D) : 0xBD;
                                   EXPECT_EQ(kit::ram(t, static_cast<u16>(kOut + k)), want) << k;
                               }
                               EXPECT_EQ(kit::ram(t, static_cast<u16>(kOut + 18)), 0x55);
                               EXPECT_EQ(t->d << 8 | t->e, kOut + 18);
                               // HL ends one past the end mark, so for three codes it is 0xC604,
                               // the byte where a following string would start.
                               EXPECT_EQ(t->h << 8 | t->l, kString + n.codes.size() + 1);
                               // B counts the blanks down to 0; with no blank to write it
                               // still holds the string's length.
                               EXPECT_EQ(t->b, n.codes.size() == 18 ? 18 : 0);
                           },
                           {"print_padded_name"}));
    struct Digit {
        u8 value, tile;
    };
    // The low four bits select the digit: 0xF2 gives 0xCD + 2 = 0xCF. Digits from 10 up start
    // again at 0xDE rather than following 0xD6, so 0x3F gives 0xDE + 5 = 0xE3. The lambdas below
    // copy d because the cases run after this loop has ended.
    for (const Digit d : {Digit{0x00, 0xCD}, Digit{0x09, 0xD6}, Digit{0x0A, 0xDE}, Digit{0xF2, 0xCF}, Digit{0x3F, 0xE3}})
        cases.push_back(at("digit of " + std::to_string(d.value), kHexDigit,
                           [d](gb_context* c) {
                               quiet(c, 0, 0);
                               c->a = d.value;
                               c->h = kOut >> 8;
                               c->l = kOut & 0xFF;
                           },
                           [d](gb_context* t) {
                               EXPECT_EQ(kit::ram(t, kOut), d.tile);
                               EXPECT_EQ(t->h << 8 | t->l, kOut + 1);
                           },
                           {"put_hex_digit_tile"}));
    kit::run_cases(image_built(), cases);
}

// The highlighted record: 8 bytes a step, HL kept on record 0, A = 0.
TEST_F(Bank03OptionItems, SelectItemRecordStepsEightBytesPerItem) {
    std::vector<kit::Case> cases;
    // Cursor 1 stays within the page at 0x77F8, while cursor 3 reaches 0x77F0 + 24 = 0x7808. The
    // carry must therefore go into H, which an addition to L alone would lose.
    for (u8 cursor : {0, 1, 3})
        cases.push_back(at("cursor " + std::to_string(cursor), kSelectRecord,
                           [cursor](gb_context* c) {
                               quiet(c, 0, 0);
                               kit::set_ram(c, kCursor, cursor);
                               c->h = 0x77;
                               c->l = 0xF0;
                           },
                           [cursor](gb_context* t) {
                               EXPECT_EQ(t->h << 8 | t->l, 0x77F0 + 8 * cursor);
                               EXPECT_EQ(t->a, 0);
                           },
                           {"select_item_record"}));
    kit::run_cases(image_built(), cases);
}

// Both cursor steppers (B choices): one step for two buttons of the same
// direction, none for opposite ones, wraps both ways, effect 5 on a change.
TEST_F(Bank03OptionItems, CursorSteppersWrapAndPlayOnAChange) {
    // The count is passed in B and the cursor lives in menu_cursor, so unlike the option stepper
    // the result is read from memory and not from A.
    struct Row {
        const char* name;
        u16 entry;
        const char* span;
        u8 count, cursor, pressed, result;
    };
    // Select acts as Right in the one stepper and as Down in the other. The ends wrap where the
    // option values clamp: with 3 choices Right on 2 gives 0 and Left on 0 gives 2. Each stepper
    // also ignores the other one's direction buttons.
    const Row rows[] = {
        {"side by side: Right", kStepHorizontal, "step_menu_cursor_horizontal", 3, 0, kRight, 1},
        {"side by side: Right with Select once", kStepHorizontal, "step_menu_cursor_horizontal", 3, 0, kRight | kSelect, 1},
        {"side by side: Select alone", kStepHorizontal, "step_menu_cursor_horizontal", 3, 1, kSelect, 2},
        {"side by side: Right with Left none", kStepHorizontal, "step_menu_cursor_horizontal", 3, 1, kRight | kLeft, 1},
        {"side by side: Right on 2 of 3 wraps", kStepHorizontal, "step_menu_cursor_horizontal", 3, 2, kRight, 0},
        {"side by side: Left on 0 of 3 wraps", kStepHorizontal, "step_menu_cursor_horizontal", 3, 0, kLeft, 2},
        {"side by side: Up and Down move nothing", kStepHorizontal, "step_menu_cursor_horizontal", 2, 1, kUp | kDown, 1},
        {"listed: Down", kStepVertical, "step_menu_cursor_vertical", 4, 0, kDown, 1},
        {"listed: Down with Select once", kStepVertical, "step_menu_cursor_vertical", 4, 1, kDown | kSelect, 2},
        {"listed: Down on 3 of 4 wraps", kStepVertical, "step_menu_cursor_vertical", 4, 3, kDown, 0},
        {"listed: Up on 0 of 4 wraps", kStepVertical, "step_menu_cursor_vertical", 4, 0, kUp, 3},
        {"listed: Up with Down none", kStepVertical, "step_menu_cursor_vertical", 3, 2, kUp | kDown, 2},
        {"listed: Left and Right move nothing", kStepVertical, "step_menu_cursor_vertical", 3, 2, kLeft | kRight, 2},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back(at(r.name, r.entry,
                           [r](gb_context* c) {
                               quiet(c, r.pressed, r.pressed);
                               kit::set_ram(c, kCursor, r.cursor);
                               c->b = r.count;
                           },
                           [r](gb_context* t) {
                               EXPECT_EQ(kit::ram(t, kCursor), r.result);
                               // The expected effect follows from the row itself: a wrap counts as
                               // a change and plays 5, but opposite buttons that leave the cursor
                               // in place play nothing.
                               EXPECT_EQ(queued(t), r.result != r.cursor ? std::vector<u8>{5} : std::vector<u8>{});
                           },
                           {r.span}));
    kit::run_cases(image_built(), cases);
}

// The cursor places: (y, x) in the low bytes of player_y and player_x.
TEST_F(Bank03OptionItems, CursorPlacesFollowTheChoice) {
    struct Row {
        u16 entry;
        const char* span;
        u8 cursor, y, x;
    };
    // The rows beyond the real choices fix the fallback: the title places 7 like 1, at x 0x50, and
    // the variant screen places 0xFF like 2, at x 0x80. The y stays the same for all choices of a
    // screen.
    const Row rows[] = {
        {kTitleCursor, "place_title_cursor", 0, 0x90, 0x08},  {kTitleCursor, "place_title_cursor", 1, 0x90, 0x50},
        {kTitleCursor, "place_title_cursor", 7, 0x90, 0x50},  {kVariantCursor, "place_text_variant_cursor", 0, 0x58, 0x20},
        {kVariantCursor, "place_text_variant_cursor", 1, 0x58, 0x50}, {kVariantCursor, "place_text_variant_cursor", 2, 0x58, 0x80},
        {kVariantCursor, "place_text_variant_cursor", 0xFF, 0x58, 0x80},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows)
        cases.push_back(at(std::string(r.span) + " " + std::to_string(r.cursor), r.entry,
                           [r](gb_context* c) {
                               quiet(c, 0, 0);
                               kit::set_ram(c, kCursor, r.cursor);
                               // Both words start with a nonzero high byte, so a routine that
                               // stored 16 bits would be caught: y must go from 0x5678 to 0x5690
                               // on the title, keeping its 0x56.
                               kit::set_ram16(c, guest::player_x, 0x1234);
                               kit::set_ram16(c, guest::player_y, 0x5678);
                           },
                           [r](gb_context* t) {
                               EXPECT_EQ(kit::ram16(t, guest::player_y), 0x5600 | r.y) << "only the low byte";
                               EXPECT_EQ(kit::ram16(t, guest::player_x), 0x1200 | r.x) << "only the low byte";
                           },
                           {r.span}));
    kit::run_cases(image_built(), cases);
}

}  // namespace
