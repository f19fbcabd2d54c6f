// Process start and application assembly.
#include "run.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "app_config.h"
#include "asset_table.h"
#include "commands.h"
#include "data_lock.h"
#include "desktop_app.h"
#include "saves/container.h"

namespace dorvex {

namespace {

using platform::app_handle;
using platform::run_event;
using platform::window_event;
using platform::window_handle;

constexpr std::size_t config_thread_stack = 8 * 1024 * 1024;

platform::command_route route_of(std::string_view name) {
  switch (command_mode(name)) {
    case CommandMode::Inline: return platform::command_route::inline_call;
    case CommandMode::Worker: return platform::command_route::worker;
    case CommandMode::Blocking: return platform::command_route::blocking;
    case CommandMode::Unknown: break;
  }
  return platform::command_route::unknown;
}

platform::command_output run_command(Services& services, const std::string& name, platform::command_input input) {
  CommandRequest request =
      input.too_large  ? CommandRequest::unread_oversized(input.raw)
      : input.raw      ? CommandRequest::from_bytes(std::vector<std::uint8_t>(input.bytes.begin(), input.bytes.end()))
      : input.json_text ? CommandRequest::from_json_text(std::move(*input.json_text))
                        : CommandRequest::from_json(std::move(input.json));
  CommandReply reply = command_dispatcher(services, name, std::move(request));
  switch (reply.kind) {
    case CommandReply::Kind::Json: return platform::command_output::value(std::move(reply.value));
    // The frame (or export) buffer itself becomes the answer.
    case CommandReply::Kind::Bytes: return platform::command_output::raw(std::move(reply.bytes));
    case CommandReply::Kind::Error: return platform::command_output::failure(std::move(reply.error));
    case CommandReply::Kind::NotFound: break;
  }
  return platform::command_output::unknown();
}

// The page writes an export through the framework's write_file: the largest
// export must fit under the same limit.
static_assert(CONTAINER_MAX_BYTES <= MAX_REQUEST_BODY);

// The autosave's failure text, or nothing when it succeeded.
std::optional<std::string> autosave_failure() {
  Status status = autosave(default_services());
  if (status.ok()) return std::nullopt;
  return status.error();
}

void autosave_on_close(window_handle& window, window_event& event) {
  platform::guard_close_with_autosave(autosave_failure, window, event);
}

void autosave_on_exit(app_handle& app, run_event& event) {
  platform::guard_exit_with_autosave(autosave_failure, app, event);
}

// The one standard-error line after a fatal error on the configuration
// thread; a multi-line reason is folded onto that line. Allocates nothing, so
// it also works when the failure was running out of memory.
void report_context_failure(const char* reason) {
  std::fputs("Creating the generated application context failed fatally", stderr);
  if (reason) {
    std::fputs(": ", stderr);
    for (const char* p = reason; *p; ++p) std::fputc(*p == '\n' || *p == '\r' ? ' ' : *p, stderr);
  }
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

platform::app_commands player_commands(Services& services) {
  platform::app_commands commands;
  commands.route = route_of;
  commands.run = [&services](const std::string& name, platform::command_input input) {
    return run_command(services, name, std::move(input));
  };
  commands.body_limit = MAX_REQUEST_BODY;
  commands.streams_body = takes_file_bytes;
  return commands;
}

void run() { run(config::build_app_context); }

void run(context_builder build) {
  platform::app_builder builder;
  builder.plugin(platform::plugin_kind::dialog);
  builder.plugin(platform::plugin_kind::fs);
  builder.invoke_handler(player_commands(default_services()));
  builder.on_window_event(autosave_on_close);
  // A second launch of the window shows the first one; a second player that
  // gets as far as the game's data (no session bus, or the loopback host) is
  // turned away before it touches anything.
  builder.single_instance(true);
  builder.before_start([] {
    Services& services = default_services();
    return hold_data_lock_for_process(services.app, services.fs);
  });

  std::optional<config::app_context> context;
  bool failed = false;
  auto thread_error = platform::run_on_thread_with_stack(config_thread_stack, "gen-app-context", [&] {
    try {
      context = build(platform::asset_table(platform::embedded_assets()));
    } catch (const std::exception& e) {
      report_context_failure(e.what());
      failed = true;
    } catch (...) {
      report_context_failure(nullptr);
      failed = true;
    }
  });
  if (thread_error) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", thread_error->c_str());
    std::exit(EXIT_FAILURE);
  }
  if (failed || !context) std::_Exit(101);

  auto built = builder.build(std::move(*context));
  if (built.index() == 1) {
    std::fprintf(stderr, "Could not start Dorvex Player: %s\n", std::get<1>(built).c_str());
    std::exit(EXIT_FAILURE);
  }
  std::get<0>(built)->run(autosave_on_exit);
}

}  // namespace dorvex
