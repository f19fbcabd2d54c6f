/*
 * Runs the player as a GTK window with a WebKit view, or without a window behind a loopback host.
 * app_builder::build wires one impl object, which owns the event hub, the thread pools and the
 * command channel, and then creates the window or starts the host. In window mode the page loads
 * its assets and posts its commands through a custom URI scheme; answers and hub events may come
 * from other threads and are brought back to the main thread before they touch WebKit. Exit
 * requests from code, signals or a destroyed window meet in request_exit, where the run handler
 * may veto them. run_until_exit must follow a successful build and reports ready, runs the loop
 * and reports exit.
 */
#include "desktop_app.h"

#include <fcntl.h>
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "file_access.h"
#include "loopback_host.h"
#include "task_pool.h"

namespace dorvex::platform {

// ---------------------------------------------------------------------------
// Command line, data directory, configuration thread

result<launch_options> parse_launch_options(const std::vector<std::string>& args) {
    // Later arguments win over earlier ones: "--loopback-host=8080 --loopback-host" ends with port
    // 0. One unknown argument fails the whole parse, and with it the build.
    launch_options o;
    for (const auto& a : args) {
        if (a == "--loopback-host") {
            o.loopback = true;
            o.loopback_port = 0;
        } else if (a.rfind("--loopback-host=", 0) == 0) {
            // 16 is the length of "--loopback-host=", so what remains is the port text alone.
            std::string port = a.substr(16);
            // The length and digit checks come before std::stoul, which would throw on text
            // without digits or on a number out of its range. At most 99999 reaches the last test:
            // "65535" passes, "65536" is refused.
            if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
                std::stoul(port) > 65535)
                return fail("Invalid port in " + a);
            o.loopback = true;
            o.loopback_port = static_cast<std::uint16_t>(std::stoul(port));
        } else {
            return fail("Unknown argument " + a);
        }
    }
    return o;
}

// Reads the arguments from the kernel's record, so no caller has to pass argc and argv down.
// Entries are separated by NUL bytes: "player\0--loopback-host\0" gives one result,
// "--loopback-host". An unreadable file gives an empty list.
std::vector<std::string> process_arguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        // A last entry without its NUL still counts and runs to the end of the text. An empty
        // argument between two NULs is kept as an empty string.
        if (end == std::string::npos) end = all.size();
        args.emplace_back(all.substr(start, end - start));
        start = end + 1;
    }
    // The first entry is the program itself, which parse_launch_options would refuse as unknown.
    if (!args.empty()) args.erase(args.begin());
    return args;
}

// Follows the XDG rule that a relative XDG_DATA_HOME is ignored. With it unset and HOME=/home/u,
// the identifier "player" gives /home/u/.local/share/player. The path is only put together here;
// the directory is not created.
std::string app_local_data_dir(const std::string& identifier) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr && home[0] == '/' ? home : g_get_home_dir()) + "/.local/share";
    }
    return base + "/" + identifier;
}

// Runs fn on a new thread with the given stack size and blocks until it has returned, so fn may
// use the caller's locals by reference. Nothing carries an exception across to the caller, so fn
// must not throw.
status run_on_thread_with_stack(std::size_t stack_bytes, const char* name, const std::function<void()>& fn) {
    pthread_attr_t attr;
    // The pthread calls return their error code instead of setting errno, so strerror gets the
    // return value.
    if (int err = pthread_attr_init(&attr)) return fail(std::strerror(err));
    // Refused when the size is below the system's minimum stack; the attribute object must then be
    // destroyed on this path too.
    if (int err = pthread_attr_setstacksize(&attr, stack_bytes)) {
        pthread_attr_destroy(&attr);
        return fail(std::strerror(err));
    }
    // Lives on the caller's stack and is read by the new thread; the join below keeps it alive
    // long enough.
    struct start {
        const std::function<void()>* fn;
        const char* name;
    } s{&fn, name};
    pthread_t thread;
    int err = pthread_create(
        &thread, &attr,
        [](void* p) -> void* {
            auto* s = static_cast<start*>(p);
            // Linux takes at most 15 characters here. With a longer name the call fails and the
            // thread merely keeps its old name.
            if (s->name) pthread_setname_np(pthread_self(), s->name);
            (*s->fn)();
            return nullptr;
        },
        &s);
    pthread_attr_destroy(&attr);
    if (err) return fail(std::strerror(err));
    pthread_join(thread, nullptr);
    return success();
}

// Saves before the window may close. A successful save leaves the event alone, so the close goes
// on; a failed one vetoes it and tells the page why.
void guard_close_with_autosave(const autosave_fn& autosave, window_handle& window, window_event& event) {
    if (event.type != window_event::kind::close_requested) return;
    if (auto saved = autosave(); !saved) {
        // The veto comes before the message, so it stands whatever becomes of the emit.
        event.prevent_close();
        window.emit("save-error", saved.error()); // a failed delivery leaves the veto in place
    }
}

// The same guard for exit requests. Where both guards are installed, closing the window saves
// twice: once for the close and again when on_destroyed asks for the exit.
void guard_exit_with_autosave(const autosave_fn& autosave, app_handle& app, run_event& event) {
    if (event.type != run_event::kind::exit_requested) return;
    if (auto saved = autosave(); !saved) {
        event.prevent_exit();
        app.emit("save-error", saved.error());
    }
}

// ---------------------------------------------------------------------------
// The application

namespace {

// Makes a JavaScript string literal out of any bytes. Everything beyond ASCII is escaped, so line
// separators such as U+2028 cannot break the script, and invalid UTF-8 becomes the replacement
// character instead of an exception.
std::string js_string(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

// Runs fn on the main thread (the default main context).
void on_main_thread(std::function<void()> fn) {
    // GLib owns the box from here and deletes it after the call. When the calling thread owns the
    // default context, or can acquire it, fn runs before this returns; otherwise it is queued, so
    // whatever it captures must live until then.
    auto* boxed = new std::function<void()>(std::move(fn));
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer p) -> gboolean {
            (*static_cast<std::function<void()>*>(p))();
            // Removes the source after one run; otherwise a queued fn would be called again and
            // again.
            return G_SOURCE_REMOVE;
        },
        boxed, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

// -- exit signals ---------------------------------------------------------------
//
// The first SIGINT, SIGTERM or SIGHUP is an exit request like any other: it
// reaches the event loop through a pipe and runs the autosave, which may veto
// it. Nobody can answer a vetoed signal, and a system that is shutting down
// follows with SIGKILL, so every further one ends the process at once, from
// the handler itself: nothing more is written, whatever the main thread is
// doing or waiting for.

std::atomic<int> exit_signals{0};
// Entry 0 is the read end that the main loop watches, entry 1 the write end that the handler uses.
// Both stay -1 until the pipe is made.
int exit_signal_pipe[2] = {-1, -1};
// An atomic built on a lock could deadlock if the signal arrived while the interrupted thread held
// that lock.
static_assert(std::atomic<int>::is_always_lock_free, "used from a signal handler");

// Returns string literals only, without allocating, because on_exit_signal calls it inside the
// handler.
const char* exit_signal_name(int sig) {
    switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "signal";
    }
}

// Async-signal-safe: write(2) only.
void write_all_to_stderr(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = ::write(STDERR_FILENO, text, left);
        // An interrupted write is tried again and a partial one goes on from where it stopped; any
        // other failure gives up, since the process is about to end anyway.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Passes the first signal to the main loop through the pipe and ends the process on the next one.
// May use async-signal-safe calls only: no allocation, no locks, no stdio.
extern "C" void on_exit_signal(int sig) {
    // The handler can interrupt code that has just failed and has not read errno yet, so the value
    // is put back before returning.
    const int saved_errno = errno;
    // fetch_add returns the count before this signal, so exactly one caller sees 0 even when
    // signals arrive on several threads. A veto does not reset the count: after a vetoed SIGTERM,
    // the next SIGINT ends the process.
    if (exit_signals.fetch_add(1) == 0) {
        const unsigned char byte = static_cast<unsigned char>(sig);
        if (::write(exit_signal_pipe[1], &byte, 1) < 0) {
            // Full or gone: a request is on its way already, or nobody listens.
        }
        errno = saved_errno;
        return;
    }
    // _exit runs no destructors and no atexit handlers. The status follows the shell's habit of
    // 128 plus the signal number: SIGTERM, 15, gives 143.
    write_all_to_stderr("Dorvex Player ended at once on a second exit signal (");
    write_all_to_stderr(exit_signal_name(sig));
    write_all_to_stderr(") while the exit request before it was held up; nothing more was saved.\n");
    ::_exit(128 + sig);
}

// Installs the handler (once per process) and starts counting anew; the pipe's
// read end, or -1 when it cannot be made.
int install_exit_signals() {
    // Tried once per process, and a failure is remembered. Without the pipe no handler is
    // installed, so the signals keep the effect they had before.
    static const bool made = ::pipe2(exit_signal_pipe, O_CLOEXEC | O_NONBLOCK) == 0;
    if (!made) return -1;
    unsigned char stale[64];
    // Drops bytes left by an earlier run, which would otherwise look like a new exit request. The
    // pipe is non-blocking, so the loop ends once it is empty.
    while (::read(exit_signal_pipe[0], stale, sizeof stale) > 0) {}
    // Makes the next signal a first one again, which may be vetoed.
    exit_signals = 0;
    struct sigaction action {};
    action.sa_handler = on_exit_signal;
    // Lets interrupted system calls resume, so that code elsewhere need not expect EINTR from the
    // first signal.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
    return exit_signal_pipe[0];
}

} // namespace

// The one object behind an application. It is also the window handle, the app handle and the
// picker service, so handlers and the channel are given this object itself. Member order matters:
// the channel holds pointers to the pools, the hub and the file scope and is declared after them,
// and the host uses the channel and comes after that, so each is destroyed before what it uses.
struct application::impl : window_handle, app_handle, picker_service {
    config::app_context ctx;
    launch_options launch;
    std::vector<plugin_kind> plugins;
    app_commands commands;
    window_event_handler window_handler;
    run_event_handler run_handler;

    event_hub hub;
    file_scope files;
    // hardware_concurrency may return 0 when the number is unknown; the pool then gets 2.
    task_pool workers{std::max(2u, std::thread::hardware_concurrency()),
                      std::max(2u, std::thread::hardware_concurrency()), std::chrono::seconds(10), "dorvex-worker"};
    task_pool blocking{0, 64, std::chrono::seconds(10), "dorvex-blocking"};
    std::unique_ptr<command_channel> chan;
    std::unique_ptr<loopback_host> host;

    GMainLoop* loop = nullptr;
    GtkWidget* window = nullptr;
    WebKitWebView* view = nullptr;
    WebKitWebContext* web_context = nullptr;
    // 0 stands for no subscription.
    std::uint64_t window_sink = 0;
    std::vector<guint> signal_sources;
    GtkApplication* single = nullptr; // the single-instance registration, when asked for
    // Set when another instance took this launch over: build then stops before making a window,
    // and run_until_exit returns 0 at once.
    bool handed_over = false;
    std::optional<int> exit_code;
    // Becomes true once, when an exit request has passed the run handler, and is not taken back.
    bool exiting = false;

    // Takes things down from the outside in: first the sources of new work (signals, activation,
    // host), then the pools that may still be running commands, then the window.
    ~impl() override {
        for (guint id : signal_sources) g_source_remove(id);
        if (single) g_object_unref(single);
        if (host) host->stop();
        workers.shutdown();
        blocking.shutdown();
        if (window_sink) hub.unsubscribe(window_sink);
        if (window) gtk_widget_destroy(window);
        if (web_context) g_object_unref(web_context);
        // Destroying the window runs on_destroyed and through it request_exit, which may still
        // quit the loop, so the loop is released last.
        if (loop) g_main_loop_unref(loop);
    }

    // window_handle / app_handle
    const std::string& label() const override { return ctx.windows.front().label; }
    // Turns the payload into text once, here, and hands it to the hub. Invalid UTF-8 is replaced
    // rather than thrown on. The result is true whether or not a page is listening.
    bool emit(const std::string& event, const nlohmann::json& payload) override {
        hub.emit_all(event, payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return true;
    }
    void exit(int code) override { request_exit(code); }

    bool has(plugin_kind k) const { return std::find(plugins.begin(), plugins.end(), k) != plugins.end(); }

    // Asks the run handler, then records the code and stops the loop. A veto changes nothing, so a
    // later request asks again. Before run_until_exit has set the handler, nobody can veto.
    void request_exit(std::optional<int> code) {
        // Once an exit is granted its code stands: request_exit(3) followed by request_exit(5)
        // ends with 3.
        if (exiting) return;
        run_event ev;
        ev.type = run_event::kind::exit_requested;
        ev.code = code;
        if (run_handler) run_handler(*this, ev);
        if (ev.exit_prevented) return;
        exiting = true;
        exit_code = code.value_or(0);
        // Has no lasting effect on a loop that is not running yet, which is why run_until_exit
        // checks exiting before it starts the loop.
        if (loop) g_main_loop_quit(loop);
    }

    // -- single instance ----------------------------------------------------

    // Registers the application on the session bus. Where another instance
    // holds the name already, asks it to show its window and notes that this
    // launch was handed over. Without a session bus (or when registering
    // fails) every launch is an instance of its own.
    void register_single_instance() {
        single = gtk_application_new(ctx.identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS);
        GApplication* g = G_APPLICATION(single);
        GError* error = nullptr;
        if (!g_application_register(g, nullptr, &error)) {
            std::fprintf(stderr, "Dorvex Player: not registered as a single instance: %s\n", error->message);
            g_error_free(error);
            return;
        }
        if (g_application_get_is_remote(g)) {
            g_application_activate(g);
            // This process ends soon without running a main loop, so the activation message must
            // be pushed out now or it could be lost.
            if (GDBusConnection* bus = g_application_get_dbus_connection(g))
                g_dbus_connection_flush_sync(bus, nullptr, nullptr);
            handed_over = true;
            return;
        }
        // Another launch asked this one to show itself.
        g_signal_connect(single, "activate", G_CALLBACK(+[](GApplication*, gpointer self) {
                             auto* d = static_cast<impl*>(self);
                             // Activation can come before create_window has run or after the
                             // window is gone; window is null in both cases.
                             if (d->window) gtk_window_present(GTK_WINDOW(d->window));
                         }),
                         this);
    }

    // -- the window ---------------------------------------------------------

    void deliver_to_page(const std::string& name, const std::string& payload_json) {
        // Deliveries are queued on the main loop, so one may run after on_destroyed has cleared
        // the view.
        if (!view) return;
        // The payload reaches the page as a string holding JSON, not as an object. A page that has
        // not defined the hook yet skips the call, and the event is not kept for later.
        std::string script =
            "window.__dorvexEmit && window.__dorvexEmit(" + js_string(name) + ", " + js_string(payload_json) + ");";
        webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    // Builds the web context, the view and the window, in that order, then connects the signals
    // and the hub, and loads the page last, so its first request finds everything in place.
    status create_window() {
        const config::window_config& w = ctx.windows.front();
        std::string data_dir = app_local_data_dir(ctx.identifier);
        std::string web_data = data_dir + "/webview";
        std::string web_cache = std::string(g_get_user_cache_dir()) + "/" + ctx.identifier + "/webview";
        WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
            "base-data-directory", web_data.c_str(), "base-cache-directory", web_cache.c_str(), nullptr);
        web_context = webkit_web_context_new_with_website_data_manager(data);
        // The context holds its own reference to the data manager from here on.
        g_object_unref(data);
        webkit_web_context_register_uri_scheme(
            web_context, std::string(config::page_scheme).c_str(),
            [](WebKitURISchemeRequest* request, gpointer self) { static_cast<impl*>(self)->on_scheme(request); }, this,
            nullptr);
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(web_context);
        // Registered as secure, the scheme is not treated as insecure content; the next call
        // allows CORS requests to it.
        webkit_security_manager_register_uri_scheme_as_secure(security, std::string(config::page_scheme).c_str());
        webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(config::page_scheme).c_str());

        view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(web_context));
        WebKitSettings* settings = webkit_web_view_get_settings(view);
        webkit_settings_set_enable_javascript(settings, TRUE);
        webkit_settings_set_enable_developer_extras(settings, FALSE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
        // Any value turns this on, even an empty one.
        if (std::getenv("DORVEX_WEBVIEW_CONSOLE"))
            webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
        // GDK wants components from 0 to 1: 51 becomes 0.2. The divisor is a floating-point one
        // because an integer division would give 0 for everything below 255.
        GdkRGBA bg{w.background.r / 255.0, w.background.g / 255.0, w.background.b / 255.0, w.background.a / 255.0};
        webkit_web_view_set_background_color(view, &bg);
        // Keeps the view on the application's own pages. TRUE tells WebKit that the decision has
        // been made here, FALSE leaves it to the default handling.
        g_signal_connect(view, "decide-policy",
                         G_CALLBACK(+[](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                        gpointer) -> gboolean {
                             if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
                                 webkit_policy_decision_ignore(decision);
                                 return TRUE;
                             }
                             if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
                                 auto* action = webkit_navigation_policy_decision_get_navigation_action(
                                     WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                                 const char* uri =
                                     webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
                                 // The slash belongs to the test: without it, a longer host name
                                 // that merely begins with the page's origin would match as well.
                                 std::string prefix = std::string(config::page_origin) + "/";
                                 if (uri == nullptr || std::string(uri).rfind(prefix, 0) != 0) {
                                     webkit_policy_decision_ignore(decision);
                                     return TRUE;
                                 }
                             }
                             return FALSE;
                         }),
                         nullptr);

        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(window), w.title.c_str());
        gtk_window_set_default_size(GTK_WINDOW(window), w.width, w.height);
        GdkGeometry hints{};
        hints.min_width = w.min_width;
        hints.min_height = w.min_height;
        gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &hints, GDK_HINT_MIN_SIZE);
        gtk_window_set_resizable(GTK_WINDOW(window), w.resizable);
        gtk_window_set_decorated(GTK_WINDOW(window), w.decorations);
        if (!ctx.default_icon.rgba.empty()) {
            // g_bytes_new copies the pixels, so the icon does not depend on the configuration's
            // buffer.
            GBytes* bytes = g_bytes_new(ctx.default_icon.rgba.data(), ctx.default_icon.rgba.size());
            // Expects rows of 4 bytes per pixel without padding: an icon 32 pixels wide has a row
            // stride of 128, and the buffer must hold width * height * 4 bytes.
            GdkPixbuf* icon = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, ctx.default_icon.width,
                                                        ctx.default_icon.height, ctx.default_icon.width * 4);
            gtk_window_set_icon(GTK_WINDOW(window), icon);
            g_object_unref(icon);
            g_bytes_unref(bytes);
        }
        // The window's own background matches the page until the page has drawn.
        GtkCssProvider* css = gtk_css_provider_new();
        char css_text[96];
        // Components 16, 32 and 48 give #102030. The alpha value is left out, and the text needs
        // 38 bytes with its terminator.
        std::snprintf(css_text, sizeof css_text, "window { background-color: #%02x%02x%02x; }", w.background.r,
                      w.background.g, w.background.b);
        gtk_css_provider_load_from_data(css, css_text, -1, nullptr);
        gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(css),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_unref(css);
        gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));

        // TRUE stops GTK from destroying the window, FALSE lets it go on; destruction then leads
        // to on_destroyed.
        g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                             return static_cast<impl*>(self)->on_close_request() ? TRUE : FALSE;
                         }),
                         this);
        g_signal_connect(window, "destroy",
                         G_CALLBACK(+[](GtkWidget*, gpointer self) { static_cast<impl*>(self)->on_destroyed(); }),
                         this);
        g_signal_connect(window, "focus-in-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                             static_cast<impl*>(self)->send_window_event(window_event::kind::focused);
                             // FALSE passes the event on, so GTK still does its own focus
                             // handling.
                             return FALSE;
                         }),
                         this);
        g_signal_connect(window, "focus-out-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                             static_cast<impl*>(self)->send_window_event(window_event::kind::unfocused);
                             return FALSE;
                         }),
                         this);

        // The hub may call this on whichever thread emits, while WebKit may be used on the main
        // thread only. Name and payload are captured as copies because the references need not
        // outlive the call.
        window_sink = hub.subscribe([this](const std::string& name, const std::string& payload) {
            on_main_thread([this, name, payload] { deliver_to_page(name, payload); });
        });

        std::string page = std::string(config::page_origin) + "/" + w.page;
        webkit_web_view_load_uri(view, page.c_str());
        if (w.visible) gtk_widget_show_all(window);
        if (w.focus) gtk_window_present(GTK_WINDOW(window));
        return success();
    }

    // Only informs the handler: a veto set on this event is ignored, unlike in on_close_request.
    void send_window_event(window_event::kind k) {
        window_event ev;
        ev.type = k;
        if (window_handler) window_handler(*this, ev);
    }

    // True: the close is vetoed.
    bool on_close_request() {
        window_event ev;
        ev.type = window_event::kind::close_requested;
        if (window_handler) window_handler(*this, ev);
        return ev.close_prevented;
    }

    void on_destroyed() {
        send_window_event(window_event::kind::destroyed);
        if (window_sink) hub.unsubscribe(window_sink);
        window_sink = 0;
        // GTK is already tearing the widgets down, so the pointers are cleared for deliveries,
        // activations and pickers that run later, and for the destructor.
        window = nullptr;
        view = nullptr;
        // The last window is gone: the application is asked to exit.
        request_exit(std::nullopt);
    }

    // -- the page's scheme -----------------------------------------------------

    static void finish(WebKitURISchemeRequest* request, channel_reply reply,
                       const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        // The response reads the answer's own buffer, which it frees when done:
        // a frame reaches WebKit without being copied.
        const std::size_t size = reply.body.size();
        // The size is read before the move and the data pointer after it: a short string keeps its
        // bytes inside the object, so moving it changes their address.
        auto* owner = new byte_buffer(std::move(reply.body));
        GBytes* bytes = g_bytes_new_with_free_func(
            owner->data(), size, [](gpointer p) { delete static_cast<byte_buffer*>(p); }, owner);
        GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
        WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
        webkit_uri_scheme_response_set_status(response, reply.status, nullptr);
        if (!reply.content_type.empty())
            webkit_uri_scheme_response_set_content_type(response, reply.content_type.c_str());
        SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(headers, "Cache-Control", "no-store");
        soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
        if (!reply.content_type.empty())
            soup_message_headers_append(headers, "Content-Type", reply.content_type.c_str());
        for (const auto& [k, v] : extra) soup_message_headers_append(headers, k.c_str(), v.c_str());
        // The response takes ownership of the headers, so they are not freed here.
        webkit_uri_scheme_response_set_http_headers(response, headers);
        webkit_uri_scheme_request_finish_with_response(request, response);
        g_object_unref(response);
        g_object_unref(stream);
        g_bytes_unref(bytes);
    }

    // Answers each request of the page's scheme: a POST below /ipc/ becomes a command and may be
    // answered later, while anything else is an asset and is answered before this returns.
    void on_scheme(WebKitURISchemeRequest* request) {
        const char* uri_text = webkit_uri_scheme_request_get_uri(request);
        const char* path_text = webkit_uri_scheme_request_get_path(request);
        std::string uri = uri_text ? uri_text : "";
        std::string path = path_text ? path_text : "";
        std::string prefix = std::string(config::page_origin) + "/";
        // The scheme handler also sees other hosts under the same scheme; they get 404.
        if (uri.rfind(prefix, 0) != 0) return finish(request, {404, "text/plain; charset=utf-8", "Not found"});
        const char* method_text = webkit_uri_scheme_request_get_http_method(request);
        std::string method = method_text ? method_text : "GET";

        if (path.rfind("/ipc/", 0) == 0) {
            if (method != "POST") return finish(request, channel_reply::empty(405));
            // Skips the 5 characters of "/ipc/", so "/ipc/ping" names the command "ping". A
            // malformed escape or an empty name is a 404.
            auto name = percent_decode(path.substr(5));
            if (!name || name->empty()) return finish(request, channel_reply::empty(404));
            channel_request req;
            req.name = *name;
            if (SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(request)) {
                if (const char* ct = soup_message_headers_get_one(h, "Content-Type")) req.content_type = ct;
                if (const char* args = soup_message_headers_get_one(h, "X-Dorvex-Args")) req.args_header = args;
            }
            if (GInputStream* body = webkit_uri_scheme_request_get_http_body(request)) {
                // No more than the longest valid request is kept: a longer body is
                // dropped as soon as it passes the limit, and the command is told so.
                const std::size_t limit = chan->body_limit();
                char buf[65536];
                for (;;) {
                    gssize n = g_input_stream_read(body, buf, sizeof buf, nullptr, nullptr);
                    if (n <= 0) break;
                    // Checked before appending, so the kept body never passes the limit. With a
                    // limit of 100 and 60 bytes held, 40 more are kept and 41 drop the whole body.
                    if (req.body.size() + static_cast<std::size_t>(n) > limit) {
                        // Swapping with an empty string gives the memory back, which clear() need
                        // not do.
                        std::string().swap(req.body);
                        req.too_large = true;
                        break;
                    }
                    req.body.append(buf, static_cast<std::size_t>(n));
                }
                g_object_unref(body);
            }
            // The answer may come after this callback has returned. This reference keeps the
            // request alive until then, and the completion, which runs exactly once, releases it
            // on the main thread.
            g_object_ref(request);
            chan->handle(std::move(req), [request](channel_reply reply) {
                on_main_thread([request, reply = std::move(reply)]() mutable {
                    finish(request, std::move(reply));
                    g_object_unref(request);
                });
            });
            return;
        }
        if (method != "GET" && method != "HEAD") return finish(request, channel_reply::empty(405));
        auto data = ctx.assets.read(path);
        if (!data) return finish(request, {404, "text/plain; charset=utf-8", "Not found"});
        std::string type(content_type_for(path));
        std::vector<std::pair<std::string, std::string>> extra;
        // Compares the beginning only, so a type followed by a charset still counts as HTML and
        // gets the policy.
        if (type.rfind("text/html", 0) == 0)
            extra.emplace_back("Content-Security-Policy", config::content_security_policy(config::page_origin));
        finish(request, {200, type, std::move(*data)}, extra);
    }

    // -- pickers -----------------------------------------------------------------

    void pick(bool save, const picker_options& options, std::function<void(std::optional<std::string>)> done) {
        // Moves to the main thread, as GTK requires. The options are captured by value because the
        // caller's object may be gone when this runs; done is called later, from the response
        // handler.
        on_main_thread([this, save, options, done = std::move(done)]() mutable {
            GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
                options.title ? options.title->c_str() : nullptr, window ? GTK_WINDOW(window) : nullptr,
                save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
            GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
            gtk_file_chooser_set_select_multiple(fc, FALSE);
            if (save) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
            for (const auto& [name, exts] : options.filters) {
                GtkFileFilter* filter = gtk_file_filter_new();
                gtk_file_filter_set_name(filter, name.c_str());
                for (const auto& ext : exts) {
                    // Case-insensitive pattern: "gbc" -> "*.[gG][bB][cC]".
                    std::string pattern = "*.";
                    for (char ch : ext) {
                        // The cast matters: isalpha is undefined for negative values, which a
                        // plain char above 127 can have.
                        if (std::isalpha(static_cast<unsigned char>(ch))) {
                            pattern += '[';
                            pattern += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                            pattern += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                            pattern += ']';
                        } else if (ch == '*') {
                            // A star stays a wildcard, so the extension "*" gives "*.*". Brackets
                            // and question marks are dropped, as they would act as pattern syntax:
                            // "t?r" becomes "*.[tT][rR]".
                            pattern += '*';
                        } else if (ch != '[' && ch != ']' && ch != '?') {
                            pattern += ch;
                        }
                    }
                    gtk_file_filter_add_pattern(filter, pattern.c_str());
                }
                gtk_file_chooser_add_filter(fc, filter);
            }
            // A directory is simply opened. For a file, saving suggests its name and opening
            // selects it. Saving with "/home/u/a.txt" starts in /home/u with the name a.txt; the
            // relative "a.txt" sets the name only.
            if (options.default_path && !options.default_path->empty()) {
                const std::string& p = *options.default_path;
                if (g_file_test(p.c_str(), G_FILE_TEST_IS_DIR)) {
                    gtk_file_chooser_set_current_folder(fc, p.c_str());
                } else if (save) {
                    gchar* dir = g_path_get_dirname(p.c_str());
                    gchar* base = g_path_get_basename(p.c_str());
                    if (g_path_is_absolute(p.c_str())) gtk_file_chooser_set_current_folder(fc, dir);
                    gtk_file_chooser_set_current_name(fc, base);
                    g_free(dir);
                    g_free(base);
                } else if (g_path_is_absolute(p.c_str())) {
                    gtk_file_chooser_set_filename(fc, p.c_str());
                }
            }
            // The callback is tied to the chooser and deleted with it, so it lives exactly as long
            // as an answer can come.
            auto* boxed = new std::function<void(std::optional<std::string>)>(std::move(done));
            g_object_set_data_full(G_OBJECT(chooser), "dorvex-done", boxed, [](gpointer p) {
                delete static_cast<std::function<void(std::optional<std::string>)>*>(p);
            });
            g_signal_connect(chooser, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer) {
                                 auto* cb = static_cast<std::function<void(std::optional<std::string>)>*>(
                                     g_object_get_data(G_OBJECT(dialog), "dorvex-done"));
                                 std::optional<std::string> path;
                                 // Any other response, such as cancelling or closing the dialog,
                                 // leaves the path empty, and done is still called.
                                 if (response == GTK_RESPONSE_ACCEPT) {
                                     if (gchar* f = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
                                         path = f;
                                         g_free(f);
                                     }
                                 }
                                 (*cb)(path);
                                 // Drops the reference from creation and may free the callback
                                 // with the dialog, so it has to come after the call.
                                 g_object_unref(dialog);
                             }),
                             nullptr);
            gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
            gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
        });
    }
    void open(const picker_options& options, std::function<void(std::optional<std::string>)> done) override {
        pick(false, options, std::move(done));
    }
    void save(const picker_options& options, std::function<void(std::optional<std::string>)> done) override {
        pick(true, options, std::move(done));
    }
};

app_builder::app_builder() = default;

// Naming a kind twice makes no difference, since build only asks whether it is present.
app_builder& app_builder::plugin(plugin_kind kind) {
    plugins_.push_back(kind);
    return *this;
}

app_builder& app_builder::invoke_handler(app_commands commands) {
    commands_ = std::move(commands);
    return *this;
}

app_builder& app_builder::on_window_event(window_event_handler handler) {
    window_handler_ = std::move(handler);
    return *this;
}

// Options given here replace the command line: build then does not read the process arguments at
// all.
app_builder& app_builder::launch(launch_options options) {
    launch_ = options;
    return *this;
}

// The check runs after the single-instance test and before the window or the host starts, so a
// launch that is handed over skips it, and a failure ends the build with its error.
app_builder& app_builder::before_start(start_check check) {
    start_check_ = std::move(check);
    return *this;
}

app_builder& app_builder::single_instance(bool on) {
    single_instance_ = on;
    return *this;
}

// Copies the builder's settings into a new application and starts it up to the point where only
// the main loop is missing. Each early return with an error destroys the half-built application,
// whose destructor copes with parts that were never made.
result<std::unique_ptr<application>> app_builder::build(config::app_context context) {
    launch_options launch;
    if (launch_) {
        launch = *launch_;
    } else {
        auto parsed = parse_launch_options(process_arguments());
        if (!parsed) return parsed.take_error();
        launch = *parsed;
    }
    if (context.windows.empty()) return fail("the configuration has no window");

    std::unique_ptr<application> app(new application());
    application::impl& d = *app->impl_;
    d.ctx = std::move(context);
    d.launch = launch;
    d.plugins = plugins_;
    d.commands = commands_;
    d.window_handler = window_handler_;
    d.loop = g_main_loop_new(nullptr, FALSE);

    // The channel gets plain pointers into d, which owns the channel and so outlives it.
    channel_services s;
    s.app = d.commands;
    s.workers = &d.workers;
    s.blocking = &d.blocking;
    s.events = &d.hub;
    if (launch.loopback) {
        // No pickers and no file access over HTTP; tests stub them in the page.
        s.grants = loopback_grants();
        s.transport_name = "loopback host";
    } else {
        s.grants = d.ctx.granted_commands;
        s.files = d.has(plugin_kind::fs) ? &d.files : nullptr;
        s.pickers = d.has(plugin_kind::dialog) ? static_cast<picker_service*>(&d) : nullptr;
        s.transport_name = "window";
    }
    d.chan = std::make_unique<command_channel>(std::move(s));

    if (!launch.loopback) {
        // GTK is initialised for the window only, so the loopback host runs on a machine without a
        // display.
        if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open the display");
        if (single_instance_) {
            d.register_single_instance();
            // A success without a window: the caller still calls run_until_exit, which prints a
            // note and returns 0.
            if (d.handed_over) return app;
        }
    }
    if (start_check_) {
        if (auto checked = start_check_(); !checked) return checked.take_error();
    }
    if (launch.loopback) {
        d.host = std::make_unique<loopback_host>(
            *d.chan, d.hub, d.ctx.assets,
            [](std::string_view origin) { return config::content_security_policy(origin); },
            loopback_options{.port = launch.loopback_port});
        if (auto started = d.host->start(); !started) return started.take_error();
    } else {
        if (auto created = d.create_window(); !created) return created.take_error();
    }
    return app;
}

application::application() : impl_(std::make_unique<impl>()) {}
application::~application() = default;

// Runs the application until an exit is granted and returns its code. The handler sees ready
// first, then any exit requests, and exit last, when nothing can be vetoed any more.
int application::run_until_exit(run_event_handler handler) {
    impl& d = *impl_;
    if (d.handed_over) {
        std::printf("Dorvex Player is already running: its window was brought to the front.\n");
        std::fflush(stdout);
        return 0;
    }
    // Set before the signals are installed and before ready, so that no exit request from either
    // misses the handler.
    d.run_handler = std::move(handler);
    // Interrupt, termination and hang-up (the session ending) are exit requests.
    const int signals = install_exit_signals();
    if (signals >= 0) {
        d.signal_sources.push_back(g_unix_fd_add(
            signals, G_IO_IN,
            +[](gint fd, GIOCondition, gpointer self) -> gboolean {
                unsigned char bytes[64];
                // Empties the pipe, since the source keeps firing while bytes remain. The signal
                // number in the byte is not used: whichever it was, the exit request carries no
                // code.
                while (::read(fd, bytes, sizeof bytes) > 0) {}
                static_cast<impl*>(self)->request_exit(std::nullopt);
                // Keeps the source for the whole run; its id is stored so that the destructor can
                // remove it.
                return G_SOURCE_CONTINUE;
            },
            &d));
    }
    {
        run_event ready;
        ready.type = run_event::kind::ready;
        if (d.run_handler) d.run_handler(d, ready);
    }
    if (d.host) {
        std::printf("DORVEX_LOOPBACK_URL %s\n", d.host->url().c_str());
        // Stdout is fully buffered when it goes to a pipe, so without the flush a waiting reader
        // would not see the address while the loop runs.
        std::fflush(stdout);
    }
    // The ready handler may already have been granted an exit. Starting the loop then would hang,
    // because the earlier quit does not carry over.
    if (!d.exiting) g_main_loop_run(d.loop);
    run_event done;
    done.type = run_event::kind::exit;
    done.code = d.exit_code;
    if (d.run_handler) d.run_handler(d, done);
    return d.exit_code.value_or(0);
}

// Does not return. std::exit does not unwind the stack, so the impl is destroyed by hand first to
// stop the host and the pools in order.
void application::run(run_event_handler handler) {
    int code = run_until_exit(std::move(handler));
    impl_.reset();
    std::exit(code);
}

void application::request_exit(std::optional<int> code) { impl_->request_exit(code); }
// Null in loopback mode, after a handed-over launch and once the window has been destroyed; the
// same holds for web_view.
GtkWidget* application::main_window() const { return impl_->window; }
WebKitWebView* application::web_view() const { return impl_->view; }
event_hub& application::events() { return impl_->hub; }
command_channel& application::channel() { return *impl_->chan; }
const config::app_context& application::context() const { return impl_->ctx; }
// Has a value in loopback mode only.
std::optional<std::string> application::loopback_url() const {
    if (!impl_->host) return std::nullopt;
    return impl_->host->url();
}

} // namespace dorvex::platform
