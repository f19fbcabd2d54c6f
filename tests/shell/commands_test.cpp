// The command layer: argument and body checks, every command's error texts,
// and the poisoned lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "lib/command_bodies.h"
#include "lib/commands.h"
#include "lib/rom_check.h"
#include "saves/container.h"
#include "saves/recovery.h"
#include "saves/store.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

using nlohmann::json;
using Kind = reply_kind;

// The cap is inclusive: BODY_CAP bytes pass and one more is refused. An empty body is no error at
// this level; load_rom refuses it later for its size.
TEST(BodyBytes, RawBodiesUpToTheCapPass) {
    struct Case {
        std::size_t size;
        const char* error; // null: accepted
    } cases[] = {{0, nullptr}, {1, nullptr}, {BODY_CAP, nullptr}, {BODY_CAP + 1, FILE_TOO_LARGE}};
    for (const auto& c : cases) {
        std::vector<std::uint8_t> body(c.size, 0xA5);
        auto r = body_bytes(command_request::from_bytes(body), BODY_CAP);
        if (c.error == nullptr) {
            ASSERT_TRUE(r.ok()) << c.size;
            EXPECT_EQ(*r, body);
        } else {
            ASSERT_FALSE(r.ok()) << c.size;
            EXPECT_EQ(r.error(), c.error);
        }
    }
}

TEST(BodyBytes, JsonBodiesAreArraysOfPlainByteIntegers) {
    // Two texts divide the refusals: EXPECTED_FILE_BYTES when the value is no array,
    // INVALID_FILE_BYTES when an element is no byte. How a number is written counts, so 1.0, 1e0
    // and -0 are refused although they equal 1 or 0. 18446744073709551615 is 2^64 - 1, whose low
    // byte is 255; narrowing it before the range check would let it through.
    struct Case {
        const char* body;
        const char* error;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"[]", nullptr, {}},
        {"[0, 1, 127, 255]", nullptr, {0, 1, 127, 255}},
        {"[1, 256]", INVALID_FILE_BYTES, {}},
        {"[1.0]", INVALID_FILE_BYTES, {}},
        {"[0.5]", INVALID_FILE_BYTES, {}},
        {"[1e0]", INVALID_FILE_BYTES, {}},
        {"[-1]", INVALID_FILE_BYTES, {}},
        {"[-0]", INVALID_FILE_BYTES, {}},
        {"[\"1\"]", INVALID_FILE_BYTES, {}},
        {"[true]", INVALID_FILE_BYTES, {}},
        {"[null]", INVALID_FILE_BYTES, {}},
        {"[[1]]", INVALID_FILE_BYTES, {}},
        {"[18446744073709551615]", INVALID_FILE_BYTES, {}},
        {"{}", EXPECTED_FILE_BYTES, {}},
        {"{\"0\": 1}", EXPECTED_FILE_BYTES, {}},
        {"\"abc\"", EXPECTED_FILE_BYTES, {}},
        {"12", EXPECTED_FILE_BYTES, {}},
        {"true", EXPECTED_FILE_BYTES, {}},
        {"null", EXPECTED_FILE_BYTES, {}},
        {" [ 0 ,\n\t1 ]\n", nullptr, {0, 1}},
        {"[1, [2], 3]", INVALID_FILE_BYTES, {}},
        {"[1, {\"a\": [1]}]", INVALID_FILE_BYTES, {}},
        {"[[]]", INVALID_FILE_BYTES, {}},
    };
    // The same rules for a parsed document and for the text read as a stream.
    for (const auto& c : cases) {
        // Each case goes through both readers, because the page must get the same answer whether
        // its array was parsed first or read as a stream.
        for (bool text : {false, true}) {
            auto r = body_bytes(text ? command_request::from_json_text(c.body)
                                     : command_request::from_json(json::parse(c.body)),
                                BODY_CAP);
            const std::string what = std::string(c.body) + (text ? " (text)" : " (parsed)");
            if (c.error == nullptr) {
                ASSERT_TRUE(r.ok()) << what << ": " << r.error();
                EXPECT_EQ(*r, c.bytes) << what;
            } else {
                ASSERT_FALSE(r.ok()) << what;
                EXPECT_EQ(r.error(), c.error) << what;
            }
        }
    }
}

// [v,v,...] with n copies of value between open and close, joined by separator.
std::string array_text(std::size_t n, const std::string& value, const std::string& separator,
                       const std::string& open = "[", const std::string& close = "]") {
    std::string s = open;
    // Room for n values and n separators, one separator more than is used. With n = 0 the loop
    // does nothing and the result is just open and close.
    s.reserve(n * (value.size() + separator.size()) + open.size() + close.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i) s += separator;
        s += value;
    }
    return s + close;
}

TEST(BodyBytes, ArrayTextIsCountedElementByElementWhateverItsSpacing) {
    struct Case {
        const char* what;
        std::string text;
        const char* error; // null: BODY_CAP bytes of 255
    };
    // "255, " takes five characters for one byte, so the accepted texts are far longer than
    // BODY_CAP: the cap counts elements, not characters. In the row with "x", substr(1) drops the
    // second opening bracket, which leaves one array of BODY_CAP + 1 elements with the bad one in
    // front.
    const Case cases[] = {
        {"a space after each comma", array_text(BODY_CAP, "255", ", "), nullptr},
        {"one number a line", array_text(BODY_CAP, "255", ",\n    ", "[\n    ", "\n]"), nullptr},
        {"one element over", array_text(BODY_CAP + 1, "255", ", "), FILE_TOO_LARGE},
        // Too large wins over a refused element, as when the length is known first.
        {"one element over, the first no byte", "[\"x\", " + array_text(BODY_CAP, "1", ", ").substr(1),
         FILE_TOO_LARGE},
        // The reading stops at the first element past the cap: what follows is never looked at.
        {"text that breaks off past the cap", array_text(BODY_CAP + 1, "1", ",", "[", ", }{"), FILE_TOO_LARGE},
    };
    for (const auto& c : cases) {
        auto r = body_bytes(command_request::from_json_text(c.text), BODY_CAP);
        if (c.error == nullptr) {
            ASSERT_TRUE(r.ok()) << c.what << ": " << r.error();
            EXPECT_EQ(r->size(), BODY_CAP) << c.what;
            // Size and count together prove that no element was lost, split or misread at a
            // separator.
            EXPECT_EQ(std::count(r->begin(), r->end(), 255), static_cast<std::ptrdiff_t>(BODY_CAP)) << c.what;
        } else {
            ASSERT_FALSE(r.ok()) << c.what;
            EXPECT_EQ(r.error(), c.error) << c.what;
        }
    }
}

TEST(BodyBytes, ArrayLengthIsCheckedBeforeAnyElement) {
    json at_cap = json::array();
    // The mask keeps each element a valid byte, so the array at the cap passes on its length and
    // its content alike.
    for (std::size_t i = 0; i < BODY_CAP; ++i) at_cap.push_back(i & 0xFF);
    auto ok = body_bytes(command_request::from_json(at_cap), BODY_CAP);
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok->size(), BODY_CAP);
    // 300 & 0xFF is 44. An index above 255 is checked because the pattern has started again there.
    EXPECT_EQ((*ok)[300], 300 & 0xFF);

    // Carries two faults at once, a first element that is no byte and a length one over the cap.
    // The answer tells which check came first, and it has to be the length.
    json over = at_cap;
    over[0] = "not a byte";
    over.push_back(1);
    auto r = body_bytes(command_request::from_json(over), BODY_CAP);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), FILE_TOO_LARGE);
}

TEST(BodyBytes, UnreadOversizedBodiesAreAnsweredBeforeAnythingRuns) {
    // The transport reads no body longer than any valid request; the command
    // answers without the lock (poisoned here, so a body that ran would say so).
    for (bool raw : {true, false}) {
        for (const char* name : {"load_rom", "import_save", "tick", "start_level", "load_recent", "recent_available",
                                 "unload_rom", "save_game", "restore_game", "export_save", "set_starting_lives"}) {
            // A fresh rig for each command and body kind, so runtime calls or a data directory
            // left by one case cannot be blamed on the next.
            ShellRig rig;
            rig.poison();
            // The two commands that take a file answer with the text about files; the others name
            // the command in theirs. The conversion to std::string is needed since == on two char
            // pointers would compare addresses.
            const std::string file_bytes = name == std::string("load_rom") || name == std::string("import_save")
                                               ? FILE_TOO_LARGE
                                               : request_too_large(name);
            auto reply = command_dispatcher(rig.services, name, command_request::unread_oversized(raw));
            ASSERT_EQ(reply.kind, reply_kind::error) << name << (raw ? " raw" : " json");
            EXPECT_EQ(reply.error, file_bytes) << name << (raw ? " raw" : " json");
            EXPECT_TRUE(rig.runtime.calls.empty()) << name;
            // The rig does not create its data directory up front, so its mere existence would
            // mean that a command had begun to work.
            EXPECT_FALSE(std::filesystem::exists(rig.dir)) << name << ": the data directory was touched";
        }
    }
    ShellRig rig;
    // The name is looked up before the size is judged: an unknown command is not found, however
    // long its body.
    auto unknown = command_dispatcher(rig.services, "nope", command_request::unread_oversized(true));
    EXPECT_EQ(unknown.kind, reply_kind::not_found);
}

TEST(Dispatch, ModesAndUnknownNames) {
    // tick and start_level are the two commands that leave the direct route. A new command has to
    // be added to the list below, or its mode goes untested.
    EXPECT_EQ(command_mode_of("tick"), command_mode::worker);
    EXPECT_EQ(command_mode_of("start_level"), command_mode::blocking);
    for (const char* name : {"load_rom", "load_recent", "recent_available", "unload_rom", "save_game",
                             "restore_game", "export_save", "import_save", "set_starting_lives"})
        EXPECT_EQ(command_mode_of(name), command_mode::direct) << name;
    // Names match exactly, so a capital letter or a trailing blank makes them unknown. The shell's
    // own autosave function is not offered to the page as a command.
    for (const char* name : {"", "Tick", "tick ", "autosave", "run"}) EXPECT_EQ(command_mode_of(name), command_mode::unknown);

    ShellRig rig;
    // The dispatcher must agree with the mode table: a name unknown there reaches no command body
    // here.
    auto r = rig.call("Tick", {{"buttons", 0}});
    EXPECT_EQ(r.kind, reply_kind::not_found);
    EXPECT_TRUE(rig.runtime.calls.empty());
}

TEST(Dispatch, ArgumentChecksRefuseBeforeTheBodyRuns) {
    // Each row breaks one rule: a missing, null or misspelt key, a wrong type, a number that does
    // not fit a byte, or a raw body where an object is due. A flag has to be a real boolean, so 1
    // is refused for `automatic`. Scene 300 fails here, while 31 and 255 fit a byte and are
    // refused by the command itself, as the error table shows.
    struct Case {
        const char* command;
        std::function<command_reply(ShellRig&)> send;
    } cases[] = {
        {"tick missing", [](ShellRig& r) { return r.call("tick", json::object()); }},
        {"tick null", [](ShellRig& r) { return r.call("tick", nullptr); }},
        {"tick 256", [](ShellRig& r) { return r.call("tick", {{"buttons", 256}}); }},
        {"tick -1", [](ShellRig& r) { return r.call("tick", {{"buttons", -1}}); }},
        {"tick 1.5", [](ShellRig& r) { return r.call("tick", {{"buttons", 1.5}}); }},
        {"tick string", [](ShellRig& r) { return r.call("tick", {{"buttons", "1"}}); }},
        {"tick Buttons", [](ShellRig& r) { return r.call("tick", {{"Buttons", 1}}); }},
        {"tick raw", [](ShellRig& r) { return r.call_raw("tick", {1}); }},
        {"start_level 300", [](ShellRig& r) { return r.call("start_level", {{"scene", 300}}); }},
        {"start_level bool", [](ShellRig& r) { return r.call("start_level", {{"scene", true}}); }},
        {"save_game int", [](ShellRig& r) { return r.call("save_game", {{"automatic", 1}}); }},
        {"save_game missing", [](ShellRig& r) { return r.call("save_game", json::object()); }},
        {"lives only", [](ShellRig& r) { return r.call("set_starting_lives", {{"lives", 3}}); }},
        {"lives 256", [](ShellRig& r) { return r.call("set_starting_lives", {{"lives", 256}, {"applyCurrent", false}}); }},
        {"applyCurrent null",
         [](ShellRig& r) { return r.call("set_starting_lives", {{"lives", 3}, {"applyCurrent", nullptr}}); }},
    };
    for (const auto& c : cases) {
        ShellRig rig;
        rig.poison(); // a body that ran would answer "Game state unavailable"
        auto reply = c.send(rig);
        EXPECT_EQ(reply.kind, reply_kind::error) << c.command;
        // The exact wording is left open; what counts is that some text comes back and that it is
        // not the one a body would give on the poisoned lock.
        EXPECT_NE(reply.error, GAME_STATE_UNAVAILABLE) << c.command;
        EXPECT_FALSE(reply.error.empty()) << c.command;
        EXPECT_TRUE(rig.runtime.calls.empty()) << c.command;
    }
}

// One row per error text a command can give, with the state that leads to it.
struct ErrorCase {
    const char* label;
    std::function<void(ShellRig&)> setup;
    std::function<command_reply(ShellRig&)> send;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }

// Returns a vector of its own, which lets a row shorten it or flip a bit without touching the next
// row.
std::vector<std::uint8_t> image() { return accepted_image(); }
void loaded(ShellRig& r) { r.load_game(); }
// Names the untouched rig: no game loaded and no image stored.
void nothing(ShellRig&) {}
// Puts an accepted image on disk without loading it, the state in which load_recent and
// start_level have to fetch the image themselves.
void stored_image(ShellRig& r) { r.write(LAST_ROM_FILE, accepted_image()); }

class CommandErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CommandErrors, AnswersTheText) {
    // Most rows need an image whose size and digest the build accepts; without one they would fail
    // for a reason that has nothing to do with the row.
    if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
    const auto& c = GetParam();
    ShellRig rig;
    c.setup(rig);
    auto reply = c.send(rig);
    ASSERT_EQ(reply.kind, reply_kind::error) << c.label;
    EXPECT_EQ(reply.error, c.expected) << c.label;
}

// Pairs of rows fix the order of the checks. An image one byte short is told about its size, one
// of the right size with a flipped bit about its digest. Scene 31 is refused even with nothing
// stored, while scene 1 in the same state asks for the ROM, so the range comes first. An import
// over the cap gets its size error without a game, but a well-formed one is told to open a ROM. A
// row added here should set up everything that earlier checks ask for, or it will get their text.
const ErrorCase kErrorCases[] = {
    // tick
    {"tick poisoned", [](ShellRig& r) { r.load_game(); r.poison(); },
     [](ShellRig& r) { return r.call("tick", {{"buttons", 0}}); }, GAME_STATE_UNAVAILABLE},
    {"tick no game", nothing, [](ShellRig& r) { return r.call("tick", {{"buttons", 0}}); }, CHOOSE_A_ROM_FIRST},
    {"tick after unload", [](ShellRig& r) { r.load_game(); ASSERT_EQ(r.call("unload_rom").kind, reply_kind::json); },
     [](ShellRig& r) { return r.call("tick", {{"buttons", 0}}); }, CHOOSE_A_ROM_FIRST},
    {"tick short frame", [](ShellRig& r) { r.load_game(); r.runtime.tick_result_override = 7; },
     [](ShellRig& r) { return r.call("tick", {{"buttons", 0}}); }, NO_FRAME},
    {"tick long frame", [](ShellRig& r) { r.load_game(); r.runtime.tick_result_override = 108553; },
     [](ShellRig& r) { return r.call("tick", {{"buttons", 0}}); }, NO_FRAME},
    // load_rom
    {"load_rom object", nothing, [](ShellRig& r) { return r.call("load_rom", json::object()); }, EXPECTED_FILE_BYTES},
    {"load_rom string", nothing, [](ShellRig& r) { return r.call("load_rom", "bytes"); }, EXPECTED_FILE_BYTES},
    {"load_rom 256", nothing, [](ShellRig& r) { return r.call("load_rom", json::parse("[1,256]")); }, INVALID_FILE_BYTES},
    {"load_rom too large", nothing,
     [](ShellRig& r) { return r.call_raw("load_rom", std::vector<std::uint8_t>(BODY_CAP + 1)); }, FILE_TOO_LARGE},
    {"load_rom empty", nothing, [](ShellRig& r) { return r.call_raw("load_rom", {}); }, ROM_WRONG_SIZE},
    {"load_rom short", nothing,
     [](ShellRig& r) { auto b = image(); b.pop_back(); return r.call_raw("load_rom", b); },
     ROM_WRONG_SIZE},
    {"load_rom other image", nothing,
     [](ShellRig& r) { auto b = image(); b[0x8000] ^= 1; return r.call_raw("load_rom", b); }, ROM_WRONG_DIGEST},
    {"load_rom poisoned", [](ShellRig& r) { r.poison(); }, [](ShellRig& r) { return r.call_raw("load_rom", image()); },
     GAME_STATE_UNAVAILABLE},
    {"load_rom refused", [](ShellRig& r) { r.runtime.refuse_load = true; },
     [](ShellRig& r) { return r.call_raw("load_rom", image()); }, COULD_NOT_INITIALIZE},
    {"load_rom over a game that cannot be saved", [](ShellRig& r) { r.load_game(); r.runtime.refuse_save = true; },
     [](ShellRig& r) { return r.call_raw("load_rom", image()); }, CAPTURE_FAILED},
    // load_recent
    {"load_recent nothing stored", nothing, [](ShellRig& r) { return r.call("load_recent"); }, LAST_ROM_UNAVAILABLE},
    {"load_recent stored directory", [](ShellRig& r) { std::filesystem::create_directories(r.dir / LAST_ROM_FILE); },
     [](ShellRig& r) { return r.call("load_recent"); }, LAST_ROM_UNAVAILABLE},
    {"load_recent stored too long",
     [](ShellRig& r) { auto b = image(); b.resize(b.size() + 4096); r.write(LAST_ROM_FILE, b); },
     [](ShellRig& r) { return r.call("load_recent"); }, ROM_WRONG_SIZE},
    {"load_recent stored other image",
     [](ShellRig& r) { auto b = image(); b[5] ^= 1; r.write(LAST_ROM_FILE, b); },
     [](ShellRig& r) { return r.call("load_recent"); }, ROM_WRONG_DIGEST},
    {"load_recent poisoned", [](ShellRig& r) { stored_image(r); r.poison(); },
     [](ShellRig& r) { return r.call("load_recent"); }, GAME_STATE_UNAVAILABLE},
    // unload_rom
    {"unload poisoned", [](ShellRig& r) { r.poison(); }, [](ShellRig& r) { return r.call("unload_rom"); },
     GAME_STATE_UNAVAILABLE},
    {"unload save fails", [](ShellRig& r) { r.load_game(); r.runtime.refuse_save = true; },
     [](ShellRig& r) { return r.call("unload_rom"); }, CAPTURE_FAILED},
    // start_level
    {"start_level 31", nothing, [](ShellRig& r) { return r.call("start_level", {{"scene", 31}}); }, CHOOSE_A_LEVEL},
    {"start_level 255", nothing, [](ShellRig& r) { return r.call("start_level", {{"scene", 255}}); }, CHOOSE_A_LEVEL},
    {"start_level poisoned", [](ShellRig& r) { r.poison(); },
     [](ShellRig& r) { return r.call("start_level", {{"scene", 1}}); }, GAME_STATE_UNAVAILABLE},
    {"start_level nothing stored", nothing, [](ShellRig& r) { return r.call("start_level", {{"scene", 1}}); },
     CHOOSE_YOUR_ROM_FIRST},
    {"start_level stored other image", [](ShellRig& r) { auto b = image(); b[9] ^= 1; r.write(LAST_ROM_FILE, b); },
     [](ShellRig& r) { return r.call("start_level", {{"scene", 1}}); }, ROM_WRONG_DIGEST},
    {"start_level runtime refuses image", [](ShellRig& r) { stored_image(r); r.runtime.refuse_load = true; },
     [](ShellRig& r) { return r.call("start_level", {{"scene", 1}}); }, COULD_NOT_INITIALIZE},
    {"start_level fails from the menu", [](ShellRig& r) { stored_image(r); r.runtime.refuse_start_level = true; },
     [](ShellRig& r) { return r.call("start_level", {{"scene", 30}}); }, LEVEL_NOT_STARTED},
    {"start_level fails in a game", [](ShellRig& r) { r.load_game(); r.runtime.refuse_start_level = true; },
     [](ShellRig& r) { return r.call("start_level", {{"scene", 2}}); }, LEVEL_NOT_STARTED},
    {"start_level autosave fails", [](ShellRig& r) { r.load_game(); r.runtime.refuse_save = true; },
     [](ShellRig& r) { return r.call("start_level", {{"scene", 2}}); }, CAPTURE_FAILED},
    // save_game
    {"save_game poisoned manual", [](ShellRig& r) { r.poison(); },
     [](ShellRig& r) { return r.call("save_game", {{"automatic", false}}); }, GAME_STATE_UNAVAILABLE},
    {"save_game poisoned automatic", [](ShellRig& r) { r.poison(); },
     [](ShellRig& r) { return r.call("save_game", {{"automatic", true}}); }, GAME_STATE_UNAVAILABLE},
    {"save_game manual no game", nothing, [](ShellRig& r) { return r.call("save_game", {{"automatic", false}}); },
     OPEN_A_ROM_FIRST},
    {"save_game capture unverified", [](ShellRig& r) { r.load_game(); r.runtime.refuse_validate = true; },
     [](ShellRig& r) { return r.call("save_game", {{"automatic", false}}); }, CAPTURE_UNVERIFIED},
    // restore_game
    {"restore poisoned", [](ShellRig& r) { r.poison(); }, [](ShellRig& r) { return r.call("restore_game"); },
     GAME_STATE_UNAVAILABLE},
    {"restore no game", nothing, [](ShellRig& r) { return r.call("restore_game"); }, OPEN_A_ROM_FIRST},
    {"restore nothing saved", loaded, [](ShellRig& r) { return r.call("restore_game"); }, NO_MANUAL_SAVE},
    {"restore both damaged",
     [](ShellRig& r) {
         // The game has to be loaded first, otherwise the answer would be OPEN_A_ROM_FIRST and the
         // damaged files would not be reached.
         r.load_game();
         r.write(QUICK_STATE, {1, 2, 3});
         // Both files have to be unusable for this text. Damaged saves are reported just like
         // saves that do not exist, as the row above this one shows.
         r.write(QUICK_BACKUP_STATE, {4, 5, 6});
     },
     [](ShellRig& r) { return r.call("restore_game"); }, NO_MANUAL_SAVE},
    // export_save
    {"export poisoned", [](ShellRig& r) { r.poison(); }, [](ShellRig& r) { return r.call("export_save"); },
     GAME_STATE_UNAVAILABLE},
    {"export no game", nothing, [](ShellRig& r) { return r.call("export_save"); }, OPEN_A_ROM_FIRST},
    {"export capture fails", [](ShellRig& r) { r.load_game(); r.runtime.refuse_save = true; },
     [](ShellRig& r) { return r.call("export_save"); }, CAPTURE_FAILED},
    // import_save
    {"import object", nothing, [](ShellRig& r) { return r.call("import_save", json::object()); }, EXPECTED_FILE_BYTES},
    {"import 1.0", nothing, [](ShellRig& r) { return r.call("import_save", json::parse("[1.0]")); }, INVALID_FILE_BYTES},
    {"import too large without a game", nothing,
     [](ShellRig& r) { return r.call_raw("import_save", std::vector<std::uint8_t>(BODY_CAP + 1)); }, FILE_TOO_LARGE},
    {"import poisoned", [](ShellRig& r) { r.poison(); },
     [](ShellRig& r) { return r.call_raw("import_save", r.container(1)); }, GAME_STATE_UNAVAILABLE},
    {"import no game", nothing, [](ShellRig& r) { return r.call_raw("import_save", r.container(1)); }, OPEN_A_ROM_FIRST},
    {"import raw savestate", loaded,
     [](ShellRig& r) { return r.call_raw("import_save", FakeRuntime::savestate(r.image_digest, 3)); }, NOT_AN_EXPORT},
    {"import other image", loaded,
     [](ShellRig& r) { auto b = r.container(3); b[8] = b[8] == 'a' ? 'b' : 'a'; return r.call_raw("import_save", b); },
     OTHER_ROM},
    {"import refused by the runtime", loaded,
     [](ShellRig& r) { return r.call_raw("import_save", build_container(std::vector<std::uint8_t>{'G', 'B', 'S', 'V'})); },
     STATE_INCOMPATIBLE},
    {"import stored but not restorable", [](ShellRig& r) { r.load_game(); r.runtime.refuse_restore = true; },
     [](ShellRig& r) { return r.call_raw("import_save", r.container(3)); }, COULD_NOT_RESTORE},
    // set_starting_lives
    {"lives poisoned", [](ShellRig& r) { r.poison(); },
     [](ShellRig& r) { return r.call("set_starting_lives", {{"lives", 3}, {"applyCurrent", false}}); },
     GAME_STATE_UNAVAILABLE},
    {"lives 10", nothing,
     [](ShellRig& r) { return r.call("set_starting_lives", {{"lives", 10}, {"applyCurrent", true}}); },
     LIVES_OUT_OF_RANGE},
};

// GoogleTest allows letters, digits and underscores in these names and wants them unique, so two
// labels must differ in more than punctuation or blanks.
INSTANTIATE_TEST_SUITE_P(EveryText, CommandErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) {
                             std::string n = info.param.label;
                             // "start_level 31" becomes start_level_31. The cast in the test below
                             // is needed because isalnum is undefined for the negative values a
                             // plain char can hold.
                             for (auto& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Written out as literals here, because the other tests compare against the constants themselves
// and would follow any change in them without failing.
TEST(CommandErrors, TextsAreVerbatim) {
    // The page shows these as they are; a stray change is a visible fault.
    EXPECT_STREQ(GAME_STATE_UNAVAILABLE, "Game state unavailable");
    EXPECT_EQ(std::string(GAME_STATE_UNAVAILABLE).size(), 22u);
    // \xE2\x80\x93 is the UTF-8 form of the dash between 1 and 9. The literal is split after it
    // since a hex escape takes in all hex digits that follow, so an unbroken "\x939" would be read
    // as one number too big for a char.
    EXPECT_EQ(std::string(LIVES_OUT_OF_RANGE), "Choose game default (0) or 1\xE2\x80\x93" "9 starting lives.");
}

TEST(DataDirectoryErrors, ReachThePageUnchanged) {
    if (!image_is_accepted()) GTEST_SKIP();
    ShellRig rig;
    // The application directory's place is taken by a plain file.
    std::filesystem::create_directories(rig.base);
    { std::ofstream(rig.base / APPLICATION_IDENTIFIER) << "x"; }
    // Three commands that need the data directory for different reasons, to store an image or to
    // read the stored one. They must report the same system error instead of texts such as
    // LAST_ROM_UNAVAILABLE.
    for (const char* command : {"load_rom", "start_level", "load_recent"}) {
        command_reply r = std::string(command) == "load_rom" ? rig.call_raw(command, accepted_image())
                       : std::string(command) == "start_level" ? rig.call(command, {{"scene", 1}})
                                                               : rig.call(command);
        ASSERT_EQ(r.kind, reply_kind::error) << command;
        // With a plain file in the middle of a path the system answers ENOTDIR, and its text is
        // passed on without a prefix.
        EXPECT_EQ(r.error, os_error_text(ENOTDIR)) << command;
    }
    auto avail = rig.call("recent_available");
    // This command is a yes-or-no question, so the same obstacle gives a plain false and no error.
    EXPECT_EQ(avail.value, json(false));
    // Holds for load_rom as well, although it was sent an accepted image: the directory error
    // comes before the runtime is handed anything.
    EXPECT_TRUE(rig.runtime.calls.empty());
}

TEST(PoisonedLock, EveryTakerAnswersUnavailableAndNothingRuns) {
    if (!image_is_accepted()) GTEST_SKIP();
    ShellRig rig;
    rig.load_game();
    // Game and image are put in place while the lock still works, so that a missing game or ROM
    // cannot be the reason for a refusal below.
    rig.write(LAST_ROM_FILE, accepted_image());
    rig.poison();
    // Forgets the calls made while loading, so that the empty list at the end speaks for the
    // poisoned phase alone.
    rig.runtime.calls.clear();
    // Taken after the last write of the setup; comparing it at the end shows that the refused
    // commands added or removed no file.
    auto before = rig.listing();

    // The commands run while this list is being built, in the order written. Their arguments are
    // valid ones, so nothing but the lock can refuse them.
    std::vector<std::pair<std::string, command_reply>> replies = {
        {"tick", rig.call("tick", {{"buttons", 255}})},
        {"load_rom", rig.call_raw("load_rom", accepted_image())},
        {"load_recent", rig.call("load_recent")},
        {"save_game auto", rig.call("save_game", {{"automatic", true}})},
        {"save_game manual", rig.call("save_game", {{"automatic", false}})},
        {"restore_game", rig.call("restore_game")},
        {"export_save", rig.call("export_save")},
        {"import_save", rig.call_raw("import_save", rig.container(1))},
        {"unload_rom", rig.call("unload_rom")},
        {"set_starting_lives", rig.call("set_starting_lives", {{"lives", 3}, {"applyCurrent", true}})},
        {"start_level", rig.call("start_level", {{"scene", 3}})},
    };
    for (const auto& [name, r] : replies) {
        EXPECT_EQ(r.kind, reply_kind::error) << name;
        EXPECT_EQ(r.error, GAME_STATE_UNAVAILABLE) << name;
    }
    // Called directly as a function and not through the dispatcher, so its result is checked apart
    // from the replies above.
    auto saved = autosave(rig.services);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), GAME_STATE_UNAVAILABLE);

    auto avail = rig.call("recent_available");
    ASSERT_EQ(avail.kind, reply_kind::json);
    // Answers as usual because it works without the lock. It is true thanks to the image stored
    // before the poisoning.
    EXPECT_EQ(avail.value, json(true));
    // Checks before the lock still answer their own texts.
    EXPECT_EQ(rig.call("start_level", {{"scene", 31}}).error, CHOOSE_A_LEVEL);
    // The cap is checked before the lock is taken, so a large body is refused for its size even
    // now.
    EXPECT_EQ(rig.call_raw("import_save", std::vector<std::uint8_t>(BODY_CAP + 1)).error, FILE_TOO_LARGE);

    EXPECT_TRUE(rig.runtime.calls.empty());
    EXPECT_EQ(rig.listing(), before);
}

TEST(PoisonedLock, AFailingHolderPoisonsAndItsCallerGetsAnError) {
    if (!image_is_accepted()) GTEST_SKIP();
    ShellRig rig;
    rig.load_game();
    // The exception leaves the runtime in the middle of a tick while the lock is held, which is
    // the event that poisons it.
    rig.runtime.throw_in_tick = true;
    auto r = rig.call("tick", {{"buttons", 0}});
    ASSERT_EQ(r.kind, reply_kind::error);
    // The caller is not left without an answer: the message of the exception is part of the error
    // text it gets.
    EXPECT_NE(r.error.find("the machine stopped"), std::string::npos) << r.error;
    EXPECT_TRUE(rig.core.poisoned());
    // The runtime works again from here on, so the refusal of the next tick can only come from the
    // lock, which stays poisoned once the cause is gone.
    rig.runtime.throw_in_tick = false;
    EXPECT_EQ(rig.call("tick", {{"buttons", 0}}).error, GAME_STATE_UNAVAILABLE);
}

} // namespace
} // namespace dorvex::testing
