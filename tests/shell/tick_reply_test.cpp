// The tick's frame on its way out: the buffer the runtime wrote is the one
// the command channel hands to the carrier, cut to the frame's length, with
// no copy between the program's commands and the channel.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "command_channel.h"
#include "lib/commands.h"
#include "run.h"
#include "support/shell_support.h"

using namespace dorvex::platform;

namespace {

// The test runtime, remembering where it was asked to write each frame.
struct recording_runtime : dorvex::testing::FakeRuntime {
  const std::uint8_t* last_out = nullptr;
  std::size_t last_result = 0;
  std::size_t tick(std::uint8_t buttons, std::uint8_t* out, std::size_t capacity) override {
    last_out = out;
    last_result = FakeRuntime::tick(buttons, out, capacity);
    return last_result;
  }
};

TEST(TickReply, TheRuntimesBufferIsTheAnswer) {
  if (!dorvex::testing::image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
  dorvex::testing::ShellRig rig;
  recording_runtime runtime;
  dorvex::services services{rig.app, rig.core, runtime, rig.files};
  auto loaded = dorvex::command_dispatcher(services, "load_rom",
                                           dorvex::command_request::from_bytes(dorvex::testing::accepted_image()));
  ASSERT_EQ(loaded.kind, dorvex::reply_kind::json) << loaded.error;

  task_pool workers{1, 1, std::chrono::seconds(1), "test-worker"};
  task_pool blocking{0, 1, std::chrono::seconds(1), "test-blocking"};
  event_hub hub;
  channel_services s;
  s.app = player_commands(services);
  s.workers = &workers;
  s.blocking = &blocking;
  s.events = &hub;
  command_channel channel(std::move(s));
  for (int buttons : {0, 0x81, 255}) {
    std::promise<channel_reply> answer;
    auto future = answer.get_future();
    channel.handle({"tick", "application/json", nlohmann::json({{"buttons", buttons}}).dump(), {}},
                   [&answer](channel_reply r) { answer.set_value(std::move(r)); });
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    channel_reply reply = future.get();
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(reply.content_type, "application/octet-stream");
    ASSERT_EQ(reply.body.size(), runtime.last_result);
    EXPECT_EQ(static_cast<const void*>(reply.body.data()), static_cast<const void*>(runtime.last_out))
        << "the frame was copied on its way to the carrier";
    EXPECT_EQ(static_cast<unsigned char>(reply.body.data()[8]), buttons) << "not this tick's picture";
  }
}

}  // namespace
