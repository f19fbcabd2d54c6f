// The base of a translated-code test fixture: the test's synthetic image,
// the routines it needs from generated/, the stand-ins its image may drop,
// and the process-wide host state put back before and after every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "image_builder.h"

namespace kit {

// Puts the process-wide host state back to its start: both joypad lines
// released, no start-scene request, no starting-lives setting.
void reset_host_state();

class TranslatedTest : public ::testing::Test {
protected:
    // `image`: the test's image, built once per process. `spans`: routines
    // without which generated/ has nothing for the test to run on (each
    // test skips, naming the one missing). `may_drop`: names of stand-ins the
    // image may drop because a listing now holds their routine; any other
    // dropped stand-in fails the test.
    explicit TranslatedTest(const BuiltImage& image, std::vector<std::string> spans = {},
                            std::vector<std::string> may_drop = {})
        : image_(image), spans_(std::move(spans)), may_drop_(std::move(may_drop)) {}

    // Resets the host state; fails when the image has a problem, skips when
    // a needed routine is missing, fails on a dropped stand-in not allowed.
    void SetUp() override;
    void TearDown() override;

private:
    const BuiltImage& image_;
    std::vector<std::string> spans_, may_drop_;
};

}  // namespace kit
