// The page -> shell command channel, shared by the desktop window and the
// loopback test host: decodes a command request (name, body, argument
// header), checks the framework-command grants, runs the command on the right
// thread and turns its outcome into an HTTP-shaped answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "event_hub.h"
#include "file_access.h"
#include "task_pool.h"

namespace dorvex::platform {

// Bytes that stay in the container that produced them, a string or a byte
// vector, so that an answer travels from the command that made it to the
// carrier without being copied on the way.
class byte_buffer {
public:
    byte_buffer() = default;
    byte_buffer(std::string bytes) : store_(std::move(bytes)) {}
    byte_buffer(std::vector<std::uint8_t> bytes) : store_(std::move(bytes)) {}
    byte_buffer(const char* text) : store_(std::string(text)) {}

    const char* data() const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data(), size()}; }
    std::string str() const { return std::string(view()); }

    friend bool operator==(const byte_buffer& a, std::string_view b) { return a.view() == b; }
    friend std::ostream& operator<<(std::ostream& out, const byte_buffer& b);

private:
    std::variant<std::string, std::vector<std::uint8_t>> store_;
};

// The longest request body the carriers read when the application names
// none: larger ones are refused unread.
inline constexpr std::size_t default_body_limit = 4 * 1024 * 1024;

// What the page sent with an application command.
struct command_input {
    bool raw = false;
    nlohmann::json json; // when !raw (null when the page sent no body)
    std::string bytes;   // when raw
    // When !raw, for a command named by app_commands::streams_body: the JSON
    // body as sent, well-formed but not parsed (json stays null).
    std::optional<std::string> json_text;
    // The body was longer than any valid request and was not read: json and
    // bytes are empty, raw tells which kind the page declared.
    bool too_large = false;
};

// What an application command answered.
struct command_output {
    enum class kind { json, bytes, error, not_found };
    kind type = kind::json;
    nlohmann::json json;
    byte_buffer bytes;
    std::string error;

    static command_output value(nlohmann::json v) { return {kind::json, std::move(v), {}, {}}; }
    static command_output raw(byte_buffer b) { return {kind::bytes, nullptr, std::move(b), {}}; }
    static command_output failure(std::string t) { return {kind::error, nullptr, {}, std::move(t)}; }
    static command_output unknown() { return {kind::not_found, nullptr, {}, {}}; }
};

// Where an application command runs: inline on the delivering thread, on a
// worker thread, on the blocking pool; or it is not a command at all.
enum class command_route { unknown, inline_call, worker, blocking };

struct app_commands {
    std::function<command_route(std::string_view name)> route;
    std::function<command_output(const std::string& name, command_input input)> run;
    // The longest body that a valid request of any command, the application's
    // or the framework's, can have. The carriers read no more than this; a
    // longer body reaches the command as too_large.
    std::size_t body_limit = default_body_limit;
    // Commands whose JSON body is handed over as text (command_input::json_text)
    // after a check that it is well-formed, for the command to read as a
    // stream: a long array of bytes then never becomes a parsed document. Null:
    // every JSON body is parsed.
    std::function<bool(std::string_view name)> streams_body{};
};

// One answer of the channel.
struct channel_reply {
    int status = 200;
    std::string content_type; // empty when there is no body
    byte_buffer body;

    static channel_reply json(const nlohmann::json& v);
    static channel_reply bytes(byte_buffer b);
    static channel_reply error(std::string text);
    static channel_reply empty(int status);
};

// One request of the channel, already taken apart by the transport.
struct channel_request {
    std::string name;         // decoded command name
    std::string content_type; // as sent, may be empty
    std::string body;
    std::optional<std::string> args_header; // X-Dorvex-Args, still percent-encoded
    // The body was longer than the channel's body_limit() and was not read
    // (body is empty).
    bool too_large = false;
};

// The native pickers; each answers on the thread the channel expects
// completions on (any thread is fine for the channel itself).
struct picker_options {
    std::optional<std::string> title;
    std::vector<std::pair<std::string, std::vector<std::string>>> filters; // name, extensions
    std::optional<std::string> default_path;
};

class picker_service {
public:
    virtual ~picker_service() = default;
    virtual void open(const picker_options& options, std::function<void(std::optional<std::string>)> done) = 0;
    virtual void save(const picker_options& options, std::function<void(std::optional<std::string>)> done) = 0;
};

// Framework commands the page may call over the loopback host (the window's
// come from the configuration). Every other "plugin:" command is refused with
// an error text.
std::set<std::string> loopback_grants();

struct channel_services {
    app_commands app;
    task_pool* workers = nullptr;
    task_pool* blocking = nullptr;
    event_hub* events = nullptr;
    file_scope* files = nullptr;       // null: file commands not offered
    picker_service* pickers = nullptr; // null: pickers not offered
    std::set<std::string> grants;
    std::string transport_name; // used in refusal texts
};

class command_channel {
public:
    explicit command_channel(channel_services services);

    // Handles one request; done is called exactly once, possibly on another
    // thread and possibly before handle returns.
    void handle(channel_request request, std::function<void(channel_reply)> done);

    const channel_services& services() const { return services_; }
    // The longest request body the carriers read; see app_commands::body_limit.
    std::size_t body_limit() const { return services_.app.body_limit; }

private:
    void handle_app(channel_request request, std::function<void(channel_reply)> done);
    void handle_framework(channel_request request, std::function<void(channel_reply)> done);

    channel_services services_;
    std::mutex listeners_mutex_;
    std::uint64_t next_listener_ = 1;
};

// Percent-decoding of one URL component; nothing when an escape is malformed.
std::optional<std::string> percent_decode(std::string_view in);
std::string percent_encode(std::string_view in);

// The picker options in the page's argument object ({options: {...}}).
picker_options parse_picker_options(const nlohmann::json& args);

// Converts an application command's outcome into the channel's answer; raw
// bytes are moved, not copied.
channel_reply reply_for(const std::string& name, command_output out);

} // namespace dorvex::platform
