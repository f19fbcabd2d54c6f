/*
 * Resets the host's process-wide state around each test and lets SetUp decide from the image and
 * the generated routines whether the test fails or skips.
 */
#include "translated_test.h"

#include "gb.h"
#include "host_api.h"
#include "native_count.h"

namespace kit {

void reset_host_state() {
    g_joypad_dpad = 0xFF;
    g_joypad_buttons = 0xFF;
    dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
    dorvex_set_initial_lives(0);
}

void TranslatedTest::SetUp() {
    reset_host_state();
    ASSERT_TRUE(image_.ok()) << "the test image could not be built:\n" << image_.report();
    for (const std::string& s : spans_)
        if (span_named(s) < 0) GTEST_SKIP() << "generated/ holds no routine '" << s << "'";
    for (const std::string& d : image_.dropped) {
        bool allowed = false;
        // The quotes make the match exact: allowing foo does not allow a dropped 'foo_bar'.
        for (const std::string& name : may_drop_) allowed |= d.find("'" + name + "'") != std::string::npos;
        EXPECT_TRUE(allowed) << d;
    }
}

void TranslatedTest::TearDown() { reset_host_state(); }

}  // namespace kit
