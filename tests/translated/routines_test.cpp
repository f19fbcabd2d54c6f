// The region frame on fixtures/routines.sm83 (linked into this test): calls,
// jumps and RST inside a region continue in it, a call into another region
// branches into that region's stub, and a routine whose bytes differ from the
// image is switched off alone, so only its own instructions leave native
// code; everything is compared with the interpreter by the routine harness.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "regions.h"
#include "support/image_builder.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

namespace {

const kit::BuiltImage& fixture_image() {
    static const kit::BuiltImage image = kit::ImageBuilder().listings({kit::fixture("routines.sm83")}).build();
    return image;
}

constexpr uint16_t kCaller = 0x0200, kResult = 0xC100;
const char* const kRoutines[] = {"add_two", "caller", "add_ten", "prepare", "counted", "double"};

kit::RoutineCall call_caller() {
    kit::RoutineCall call;
    call.entry = kCaller;
    for (const char* r : kRoutines) call.spans.push_back(r);
    return call;
}

class Routines : public kit::TranslatedTest {
protected:
    Routines() : TranslatedTest(fixture_image(), {"caller"}) {}
};

// Dispatch passes counted through the instruction-limit bookkeeping (one per
// pass), with a limit no run reaches.
struct PassCount {
    u64 saved_limit = gbrt_instruction_limit, saved_count = gbrt_instruction_count;
    PassCount() {
        gbrt_instruction_limit = ~0ull;
        gbrt_instruction_count = 0;
    }
    ~PassCount() {
        gbrt_instruction_limit = saved_limit;
        gbrt_instruction_count = saved_count;
    }
    u64 passes() const { return gbrt_instruction_count; }
};

} // namespace

TEST_F(Routines, EveryTransferInsideTheRegionAndIntoTheOtherStaysNative) {
    kit::RoutineCall call = call_caller();
    kit::RoutineRun run = kit::run_checked(fixture_image(), call);
    ASSERT_TRUE(run.returned);
    const gb_context* t = run.translated.get();
    const uint8_t want[6] = {11, 22, 24, 0x42, 0, 3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(t->wram[kResult - 0xC000 + k], want[k]) << "result byte " << k;
    EXPECT_EQ(run.counted.interpreted, 0u);
    for (const char* r : kRoutines) EXPECT_GT(run.counted.native_in(r), 0u) << r;

    // One dispatch pass for the call and one after each of the five returns
    // (the last lands on the trap): the calls, the jump, the RST and the run
    // into the next routine never go back to the dispatcher.
    kit::BreakpointOn breakpoint;
    test_image::context_ptr m(test_image::boot(fixture_image().bytes));
    ASSERT_NE(m, nullptr);
    PassCount count;
    ASSERT_TRUE(kit::run_to_return(m.get(), call, fixture_image().return_trap));
    EXPECT_EQ(count.passes(), 6u);
}

namespace {

struct OffCase {
    const char* routine;      // switched off by the changed byte
    uint16_t addr;            // a byte of it, changed in the image
    uint8_t byte;
    uint64_t interpreted;     // its instructions on this path
};

class SwitchedOff : public Routines, public ::testing::WithParamInterface<OffCase> {};

} // namespace

TEST_P(SwitchedOff, OnlyThatRoutineRunsInTheInterpreter) {
    const OffCase& c = GetParam();
    kit::BuiltImage image = fixture_image();
    image.bytes.at(c.addr) = c.byte;
    kit::RoutineCall call = call_caller();
    call.spans.clear();
    for (const char* r : kRoutines)
        if (std::string(r) != c.routine) call.spans.push_back(r);
    call.max_interpreted_share = 1.0;  // the count below is exact
    kit::RoutineRun run = kit::run_checked(image, call);
    ASSERT_TRUE(run.returned);
    ASSERT_EQ(run.spans_off.size(), 0u);
    const gb_context* t = run.translated.get();
    EXPECT_EQ(t->span_off[kit::span_named(c.routine)], 1);
    EXPECT_EQ(run.counted.interpreted, c.interpreted);
    EXPECT_EQ(run.counted.native_in(c.routine), 0u);
    for (const char* r : kRoutines)
        if (std::string(r) != c.routine) { EXPECT_GT(run.counted.native_in(r), 0u) << r << " left native code too"; }
}

INSTANTIATE_TEST_SUITE_P(
    Routines, SwitchedOff,
    ::testing::Values(OffCase{"add_ten", 0x0301, 11, 2},    // called inside the region
                      OffCase{"double", 0x0400, 0x80, 2},   // called from the other region's caller
                      OffCase{"add_two", 0x0019, 0x04, 3},  // reached by RST
                      OffCase{"counted", 0x0504, 0x04, 7},  // run into from `prepare`, loops twice
                      OffCase{"caller", 0x0201, 2, 14}),    // the calls go native from the interpreter
    [](const ::testing::TestParamInfo<OffCase>& info) { return std::string(info.param.routine); });
