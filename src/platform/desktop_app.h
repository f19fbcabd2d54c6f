// The desktop application framework of the shell: a builder that takes the
// plug-ins, the command handler and the window-event handler, and an
// application that owns the GTK window with its web view (or, for tests and
// development, the loopback host without a window) and runs the event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "lib/result.h"
#include "command_channel.h"
#include "event_hub.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;

namespace dorvex::platform {

enum class plugin_kind { dialog, fs };

// What a window event handler may look at and do.
class window_handle {
public:
    virtual ~window_handle() = default;
    virtual const std::string& label() const = 0;
    // Sends a named event with a JSON payload to every listener of the
    // application (the page and any event stream); false when it could not be sent.
    virtual bool emit(const std::string& event, const nlohmann::json& payload) = 0;
};

struct window_event {
    enum class kind { close_requested, destroyed, focused, unfocused };
    kind type = kind::close_requested;
    // Close requests only: keep the window open.
    void prevent_close() { close_prevented = true; }
    bool close_prevented = false;
};

class app_handle {
public:
    virtual ~app_handle() = default;
    virtual bool emit(const std::string& event, const nlohmann::json& payload) = 0;
    // Asks the application to exit with the code (an exit request follows).
    virtual void exit(int code) = 0;
};

struct run_event {
    enum class kind { ready, exit_requested, exit };
    kind type = kind::ready;
    std::optional<int> code; // exit_requested: the requested code, when there is one
    // Exit requests only: keep the application running.
    void prevent_exit() { exit_prevented = true; }
    bool exit_prevented = false;
};

using window_event_handler = std::function<void(window_handle&, window_event&)>;
using run_event_handler = std::function<void(app_handle&, run_event&)>;

// Runs before the application goes away: the autosave; nothing on success,
// its error text on failure.
using autosave_fn = std::function<status()>;
// On a close request, runs the autosave; when it fails, vetoes the close and
// sends "save-error" with the text to every listener. Other events: nothing.
void guard_close_with_autosave(const autosave_fn& autosave, window_handle& window, window_event& event);
// The same for an exit request (the requested exit code is not looked at).
void guard_exit_with_autosave(const autosave_fn& autosave, app_handle& app, run_event& event);

// What the command line asks for. Only `--loopback-host[=PORT]` is understood;
// it runs the loopback host instead of the window.
struct launch_options {
    bool loopback = false;
    std::uint16_t loopback_port = 0;
};
// Nothing on an argument it does not understand (an error text then).
result<launch_options> parse_launch_options(const std::vector<std::string>& args);
// This process's arguments after the program name.
std::vector<std::string> process_arguments();

// The per-application data directory: $XDG_DATA_HOME/<identifier>, or
// ~/.local/share/<identifier> when the variable is unset or not absolute.
std::string app_local_data_dir(const std::string& identifier);

// Runs fn on a new thread with the given stack size and waits for it. An
// error text (the system's) when the thread cannot be started.
status run_on_thread_with_stack(std::size_t stack_bytes, const char* name, const std::function<void()>& fn);

class application;

// Runs once start-up has got as far as bringing up the window or the
// loopback host, just before it does: an error text stops the start.
using start_check = std::function<status()>;

class app_builder {
public:
    app_builder();
    app_builder& plugin(plugin_kind kind);
    app_builder& invoke_handler(app_commands commands);
    app_builder& on_window_event(window_event_handler handler);
    // Overrides the command line (tests).
    app_builder& launch(launch_options options);
    app_builder& before_start(start_check check);
    // The window as a single-instance application on the session bus (where
    // there is one): a second launch brings the first one's window to the
    // front and ends without a window of its own. No effect on the loopback
    // host.
    app_builder& single_instance(bool on);
    // The application, or the framework's error text.
    result<std::unique_ptr<application>> build(config::app_context context);

private:
    std::vector<plugin_kind> plugins_;
    app_commands commands_;
    window_event_handler window_handler_;
    std::optional<launch_options> launch_;
    start_check start_check_;
    bool single_instance_ = false;
};

class application {
public:
    ~application();
    // Runs the event loop until the application exits, then ends the process
    // with the exit code.
    [[noreturn]] void run(run_event_handler handler);
    // Runs the event loop until the application exits; returns the exit code.
    // SIGINT, SIGTERM and SIGHUP are exit requests; once one has come, the
    // next one ends the process at once (status 128 + the signal), whatever
    // the first one's exit request is waiting for.
    // When another instance took over this launch (its window came to the
    // front: see app_builder::single_instance), it ends at once with status 0.
    int run_until_exit(run_event_handler handler);

    // Runs an exit request as a signal or the session's end would.
    void request_exit(std::optional<int> code);

    // For tests and tools.
    GtkWidget* main_window() const;
    WebKitWebView* web_view() const;
    event_hub& events();
    command_channel& channel();
    const config::app_context& context() const;
    std::optional<std::string> loopback_url() const;

    struct impl;

private:
    friend class app_builder;
    application();
    std::unique_ptr<impl> impl_;
};

} // namespace dorvex::platform
