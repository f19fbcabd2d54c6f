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
    switch (command_mode_of(name)) {
    case command_mode::direct: return platform::command_route::inline_call;
    case command_mode::worker: return platform::command_route::worker;
    case command_mode::blocking: return platform::command_route::blocking;
    case command_mode::unknown: break;
    }
    return platform::command_route::unknown;
}

platform::command_output run_command(services& services, const std::string& name, platform::command_input input) {
    command_request request = input.too_large ? command_request::unread_oversized(input.raw)
        : input.raw ? command_request::from_bytes(std::vector<std::uint8_t>(input.bytes.begin(), input.bytes.end()))
        : input.json_text ? command_request::from_json_text(std::move(*input.json_text))
                          : command_request::from_json(std::move(input.json));
    command_reply reply = command_dispatcher(services, name, std::move(request));
    switch (reply.kind) {
    case reply_kind::json: return platform::command_output::value(std::move(reply.value));
    // The frame (or export) buffer itself becomes the answer.
    case reply_kind::bytes: return platform::command_output::raw(std::move(reply.bytes));
    case reply_kind::error: return platform::command_output::failure(std::move(reply.error));
    case reply_kind::not_found: break;
    }
    return platform::command_output::unknown();
}

// The page writes an export through the framework's write_file: the largest
// export must fit under the same limit.
static_assert(CONTAINER_MAX_BYTES <= MAX_REQUEST_BODY);

status autosave_now() { return autosave(default_services()); }

void autosave_on_close(window_handle& window, window_event& event) {
    platform::guard_close_with_autosave(autosave_now, window, event);
}

void autosave_on_exit(app_handle& app, run_event& event) {
    platform::guard_exit_with_autosave(autosave_now, app, event);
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

} // namespace

platform::app_commands player_commands(services& services) {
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
        services& services = default_services();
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
    if (!thread_error) {
        std::fprintf(stderr, "unable to create thread with 8MiB stack: %s\n", thread_error.error().c_str());
        std::exit(EXIT_FAILURE);
    }
    if (failed || !context) std::_Exit(101);

    auto built = builder.build(std::move(*context));
    if (!built) {
        std::fprintf(stderr, "Could not start Dorvex Player: %s\n", built.error().c_str());
        std::exit(EXIT_FAILURE);
    }
    (*built)->run(autosave_on_exit);
}

} // namespace dorvex
