// Game mode 3's course builder on test strings and scripts of its own: the
// script's runs appended again and again (through 0x1496) until fewer than
// 50 blocks remain, then 0, 1, 2, 3, 0, ... up to course_length exactly;
// and the string append on its own (C = 0: 256 times).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

// The routines' entries.
constexpr u16 kBuild = 0x79B2, kAppend = 0x7AA4;
const u16 kStrings = kit::guest_addr("course_code_strings"), kCourse = kit::guest_addr("course_buffer"),
          kLength = kit::guest_addr("course_length"), kWorkPointer = kit::guest_addr("work_pointer");
constexpr u16 kScriptBytes = 15;  // course_script up to the mode-3 vertical blank at 0x7AD4
constexpr u8 kUntouched = 0xEE;

// The seven strings at their places in course_code_strings (offsets from
// 0x7A28), each ended by 0xFF: kind 0's; kind 1's start, middle, end;
// kind 2's start, middle, end.
struct Piece {
    u16 offset;
    std::vector<u8> codes;
};
const std::vector<Piece> kPieces = {
    {0x00, {0x11, 0x12, 0x13}},        // kind 0
    {0x05, {0x21}},                    // kind 1 start
    {0x39, {0x22, 0x23}},              // kind 1 middle
    {0x1F, {0x24}},                    // kind 1 end
    {0x12, {0x31, 0x32}},              // kind 2 start
    {0x3E, {0x33}},                    // kind 2 middle
    {0x2C, {0x34, 0x35, 0x36}},        // kind 2 end
};

std::vector<u8> strings_area() {
    std::vector<u8> area(0x43, 0x5A);
    for (const Piece& p : kPieces) {
        for (size_t k = 0; k < p.codes.size(); ++k) area[p.offset + k] = p.codes[k];
        area[p.offset + p.codes.size()] = 0xFF;
    }
    return area;
}

// What one script item appends.
std::vector<u8> run_of(u8 item) {
    const int kind = item >> 6;
    const int count = (item & 0x3F) ? (item & 0x3F) : 256;
    std::vector<u8> out;
    auto add = [&out](const Piece& p, int times) {
        for (int t = 0; t < times; ++t) out.insert(out.end(), p.codes.begin(), p.codes.end());
    };
    if (kind == 0) add(kPieces[0], count);
    if (kind == 1) add(kPieces[1], 1), add(kPieces[2], count), add(kPieces[3], 1);
    if (kind == 2) add(kPieces[4], 1), add(kPieces[5], count), add(kPieces[6], 1);
    return out;
}

// The course as described: runs while fewer than length - 50 blocks are
// written (the script again after its 0xFF), then the rest filled 0-3.
// `written` is where work_pointer stays.
struct Course {
    std::vector<u8> bytes;
    size_t written = 0;
    bool kind_ran[3] = {false, false, false};
};
Course expected_course(const std::vector<u8>& script, u16 length) {
    Course c;
    size_t at = 0;
    do {
        if (script[at] == 0xFF) at = 0;
        c.kind_ran[script[at] >> 6] = true;
        const std::vector<u8> run = run_of(script[at++]);
        c.bytes.insert(c.bytes.end(), run.begin(), run.end());
    } while (c.bytes.size() < static_cast<size_t>(length - 50));
    c.written = c.bytes.size();
    for (u8 v = 0; c.bytes.size() < length; v = (v + 1) & 3) c.bytes.push_back(v);
    return c;
}

// The image with the strings, the run routines' table and `script`.
kit::BuiltImage image_for(const std::vector<u8>& script) {
    std::vector<u8> s = script;
    s.resize(kScriptBytes, 0xFF);
    return builder()
        .patch("course_code_strings", strings_area())
        .patch("course_run_routines", {0x6B, 0x7A, 0x72, 0x7A, 0x8B, 0x7A})
        .patch("course_script", s)
        .build();
}

// A script of all three kinds, 25 blocks a pass, and one of a single run
// of 51 blocks (17 x kind 0).
const std::vector<u8> kMixed = {0x03, 0x42, 0x85, 0xFF};
const std::vector<u8> kLong = {0x11, 0xFF};

const kit::BuiltImage& mixed_image() {
    static const kit::BuiltImage img = image_for(kMixed);
    return img;
}
const kit::BuiltImage& long_image() {
    static const kit::BuiltImage img = image_for(kLong);
    return img;
}

class Bank02CourseBuilder : public kit::TranslatedTest {
protected:
    Bank02CourseBuilder()
        : TranslatedTest(mixed_image(), {"build_course", "append_plain_run", "append_capped_run_1",
                                         "append_capped_run_2", "append_code_string"}) {}
};

kit::Case build_case(const std::string& name, const std::vector<u8>& script, u16 length) {
    kit::Case c;
    c.name = name;
    c.entry = kBuild;
    c.spans = {"build_course", "append_code_string"};
    const Course want = expected_course(script, length);
    const char* runs[3] = {"append_plain_run", "append_capped_run_1", "append_capped_run_2"};
    for (int kind = 0; kind < 3; ++kind)
        if (want.kind_ran[kind]) c.spans.push_back(runs[kind]);
    c.setup = [length](gb_context* m) {
        for (u16 k = 0; k < 0x600; ++k) kit::set_ram(m, static_cast<u16>(kCourse + k), kUntouched);
        kit::set_ram16(m, kLength, length, 0);
    };
    c.check = [script, length](gb_context* t) {
        const Course want = expected_course(script, length);
        for (size_t k = 0; k < want.bytes.size(); ++k)
            ASSERT_EQ(kit::ram(t, static_cast<u16>(kCourse + k)), want.bytes[k]) << "block " << k;
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kCourse + length)), kUntouched) << "nothing past the course";
        EXPECT_EQ(kit::ram16(t, kWorkPointer), kCourse + want.written) << "the filling leaves work_pointer";
    };
    return c;
}

// Lengths around the mixed script's passes: the stop at the first run that
// reaches length - 50 and the filling after it; 140 needs a second pass of
// the script; a 16-bit length (0x0120: the limit's low byte borrows); one
// run of 51 blocks that reaches 102 exactly ends without filling; 0x0150
// (limit 0x011E) goes on while the high byte written is below the limit's,
// whatever the low bytes say.
TEST_F(Bank02CourseBuilder, CourseRunsTheScriptAgainAndFillsTheRestUpToItsLength) {
    const std::vector<kit::Case> mixed = {
        build_case("length 51: one run, then the fill", kMixed, 51),
        build_case("length 84: the fill after 34", kMixed, 84),
        build_case("length 140: the script again", kMixed, 140),
        build_case("length 0x0120", kMixed, 0x0120),
        build_case("length 0x0150: the high bytes decide", kMixed, 0x0150),
    };
    kit::run_cases(mixed_image(), mixed, kit::from_rom_bank(2));
    kit::run_cases(long_image(), {build_case("51 blocks reach 102 exactly", kLong, 102)}, kit::from_rom_bank(2));
    // The cases reach what their names say.
    EXPECT_EQ(expected_course(kMixed, 51).written, 9u);
    EXPECT_EQ(expected_course(kMixed, 84).written, 34u);
    EXPECT_EQ(expected_course(kMixed, 140).written, 90u);
    EXPECT_EQ(expected_course(kLong, 102).written, 102u);
    kit::run_routine_lockstep(mixed_image(), kit::call_of(mixed[2], kit::from_rom_bank(2)), mixed[2].check);
}

// The string at DE appended C times at work_pointer (C = 0: 256 times),
// work_pointer behind it; C = 0, DE kept, HL the end, A its high byte.
TEST_F(Bank02CourseBuilder, AppendCopiesItsStringCountTimes) {
    std::vector<kit::Case> cases;
    for (int count : {1, 3, 256}) {
        kit::Case c;
        c.name = std::to_string(count) + " times";
        c.entry = kAppend;
        c.spans = {"append_code_string"};
        const u16 string = static_cast<u16>(kStrings + kPieces[2].offset);
        const u16 start = 0xD203;
        c.setup = [count, string, start](gb_context* m) {
            for (u16 k = 0; k < 0x300; ++k) kit::set_ram(m, static_cast<u16>(start + k), kUntouched);
            kit::set_ram16(m, kWorkPointer, start);
            m->de = string;
            m->c = static_cast<u8>(count);
        };
        c.check = [count, string, start](gb_context* t) {
            const u16 end = static_cast<u16>(start + 2 * count);
            for (int k = 0; k < 2 * count; ++k)
                ASSERT_EQ(kit::ram(t, static_cast<u16>(start + k)), kPieces[2].codes[k % 2]) << k;
            EXPECT_EQ(kit::ram(t, end), kUntouched);
            EXPECT_EQ(kit::ram16(t, kWorkPointer), end);
            EXPECT_EQ(t->hl, end);
            EXPECT_EQ(t->a, end >> 8);
            EXPECT_EQ(t->c, 0);
            EXPECT_EQ(t->de, string);
        };
        cases.push_back(c);
    }
    kit::run_cases(mixed_image(), cases, kit::from_rom_bank(2));
}

}  // namespace
