/*
 * Takes a request from the page, runs it and hands a channel_reply to the done callback. Names
 * that start with "plugin:" go to handle_framework, which requires a grant and answers events,
 * dialogs and file access itself. Other names go to handle_app, which asks the application for a
 * route, decodes the body by its media type and runs the command inline or on a task pool. Because
 * of the pools and the pickers, done may be called after handle has returned and on another
 * thread.
 */
#include "command_channel.h"

#include <cctype>
#include <cstdio>
#include <ostream>

namespace dorvex::platform {

namespace {

// The media type of a Content-Type value, without parameters, lower-cased.
std::string media_type(std::string_view content_type) {
    // Without a semicolon, find gives npos and substr keeps the whole text. " Application/JSON ;
    // charset=utf-8" is cut at the semicolon, trimmed and lower-cased to "application/json".
    auto semi = content_type.find(';');
    std::string_view t = content_type.substr(0, semi);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    std::string r(t);
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string invalid_args(const std::string& command, const std::string& key, const std::string& why) {
    return "invalid args `" + key + "` for command `" + command + "`: " + why;
}

// The string argument `key` of a JSON object, or an error text.
result<std::string> string_arg(const std::string& command, const nlohmann::json& args, const std::string& key) {
    if (!args.is_object()) return fail(invalid_args(command, key, "expected an object"));
    auto it = args.find(key);
    if (it == args.end()) return fail(invalid_args(command, key, "missing"));
    if (!it->is_string()) return fail(invalid_args(command, key, "expected a string"));
    return it->get<std::string>();
}

// Whether text is one JSON value with nothing after it but white space. The
// parser takes a NUL byte for the end of its input and would ignore what
// follows one; a NUL is never valid in JSON text, not even inside a string.
bool well_formed_json(std::string_view text) {
    // accept only checks the syntax and builds no value, which suits large bodies that are handed
    // on as text.
    return text.find('\0') == std::string_view::npos && nlohmann::json::accept(text);
}

// Parses a request's JSON text; discarded when it is not well-formed. The
// parser would read "-0" as the integer 0, as if no sign had been written; it
// is kept as the floating-point negative zero it is (as the page's own
// JSON.parse reads it), so that every check that wants a plain unsigned
// integer refuses it.
nlohmann::json parse_json(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(
        text,
        [](int, nlohmann::json::parse_event_t event, nlohmann::json& value) {
            // A plain "0" is stored as unsigned and "-5" is not zero, so neither is changed; only
            // "-0" arrives as a signed integer equal to 0.
            if (event == nlohmann::json::parse_event_t::value && value.is_number_integer() &&
                !value.is_number_unsigned() && value.get<std::int64_t>() == 0)
                value = -0.0;
            // True tells the parser to keep the value; false would drop it from the result.
            return true;
        },
        false);
}

} // namespace

const char* byte_buffer::data() const {
    // The pointer refers to the storage held by this buffer, so it is valid only while the buffer
    // lives and is not changed.
    return std::visit([](const auto& s) { return reinterpret_cast<const char*>(s.data()); }, store_);
}

std::size_t byte_buffer::size() const {
    return std::visit([](const auto& s) { return s.size(); }, store_);
}

std::ostream& operator<<(std::ostream& out, const byte_buffer& b) { return out << b.view(); }

channel_reply channel_reply::json(const nlohmann::json& v) {
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw here. The output is compact and non-ASCII text is left
    // unescaped.
    return {200, "application/json", v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}
channel_reply channel_reply::bytes(byte_buffer b) { return {200, "application/octet-stream", std::move(b)}; }
channel_reply channel_reply::error(std::string text) { return {500, "text/plain; charset=utf-8", std::move(text)}; }
channel_reply channel_reply::empty(int status) { return {status, {}, {}}; }

// With only these grants, dialog and file requests are refused by the grant check in
// handle_framework before their arguments are looked at.
std::set<std::string> loopback_grants() { return {"plugin:event|listen", "plugin:event|unlisten"}; }

// Returns nothing when an escape is cut short or has a non-hexadecimal digit, so no partly decoded
// text gets out. A plus sign is kept as it is, not turned into a space.
std::optional<std::string> percent_decode(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '%') {
            out += c;
            continue;
        }
        // Both digits must be present: in "%41" the last index is 2 and passes, while "%4" fails
        // here.
        if (i + 2 >= in.size()) return std::nullopt;
        auto hex = [](char h) -> int {
            if (h >= '0' && h <= '9') return h - '0';
            if (h >= 'a' && h <= 'f') return h - 'a' + 10;
            if (h >= 'A' && h <= 'F') return h - 'A' + 10;
            return -1;
        };
        int hi = hex(in[i + 1]), lo = hex(in[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "%C3", 12 * 16 + 3 gives the byte 195. The result is raw bytes and is not checked to
        // be UTF-8.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

std::string percent_encode(std::string_view in) {
    std::string out;
    // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes. The
    // unsigned type keeps isalnum defined and makes %02X print exactly two digits.
    for (unsigned char c : in) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating NUL.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Lenient by design of its checks: a field that is missing or has the wrong type keeps its
// default, and no error is reported.
picker_options parse_picker_options(const nlohmann::json& args) {
    picker_options o;
    const nlohmann::json* src = &args;
    // The options may be wrapped in an "options" object or stand directly in the arguments; the
    // wrapped form wins when present.
    if (args.is_object() && args.contains("options") && args["options"].is_object()) src = &args["options"];
    if (!src->is_object()) return o;
    if (auto it = src->find("title"); it != src->end() && it->is_string()) o.title = it->get<std::string>();
    if (auto it = src->find("defaultPath"); it != src->end() && it->is_string())
        o.default_path = it->get<std::string>();
    if (auto it = src->find("filters"); it != src->end() && it->is_array()) {
        for (const auto& f : *it) {
            if (!f.is_object()) continue;
            std::string name = f.contains("name") && f["name"].is_string() ? f["name"].get<std::string>() : "";
            std::vector<std::string> exts;
            if (f.contains("extensions") && f["extensions"].is_array())
                for (const auto& e : f["extensions"])
                    if (e.is_string()) exts.push_back(e.get<std::string>());
            // A filter without a usable name or extensions is still added, with those parts empty;
            // only entries that are not objects are skipped.
            o.filters.emplace_back(std::move(name), std::move(exts));
        }
    }
    return o;
}

channel_reply reply_for(const std::string& name, command_output out) {
    switch (out.type) {
    case command_output::kind::json: return channel_reply::json(out.json);
    case command_output::kind::bytes: return channel_reply::bytes(std::move(out.bytes));
    case command_output::kind::error: return channel_reply::error(std::move(out.error));
    // Leaves the switch for the reply below, which also covers a kind outside the listed ones.
    case command_output::kind::not_found: break;
    }
    return channel_reply::error("command " + name + " not found");
}

command_channel::command_channel(channel_services services) : services_(std::move(services)) {}

void command_channel::handle(channel_request request, std::function<void(channel_reply)> done) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    if (request.name.rfind("plugin:", 0) == 0) {
        handle_framework(std::move(request), std::move(done));
    } else {
        handle_app(std::move(request), std::move(done));
    }
}

void command_channel::handle_app(channel_request request, std::function<void(channel_reply)> done) {
    command_route route = services_.app.route ? services_.app.route(request.name) : command_route::unknown;
    // Decided before the body is decoded, so an unknown command gets the same answer whatever its
    // body holds.
    if (route == command_route::unknown || !services_.app.run) {
        done(reply_for(request.name, command_output::unknown()));
        return;
    }
    command_input input;
    input.too_large = request.too_large;
    // An oversized request counts as having a body even when the text is empty. Without a content
    // type it is therefore refused below as unsupported, while one with an accepted type reaches
    // the command with too_large set.
    const bool has_body = request.too_large || !request.body.empty();
    std::string type = media_type(request.content_type);
    if (type == "application/octet-stream") {
        input.raw = true;
        input.bytes = std::move(request.body);
    } else if (type == "application/json" || (type.empty() && !has_body)) {
        // A body that was not read is not parsed either: the command answers it.
        if (!request.body.empty()) {
            // A command that streams its body gets the checked text in json_text and parses it
            // itself; the others get a parsed value in input.json.
            const bool streams = services_.app.streams_body && services_.app.streams_body(request.name);
            bool valid;
            if (streams) {
                valid = well_formed_json(request.body);
                if (valid) input.json_text = std::move(request.body);
            } else {
                input.json = parse_json(request.body);
                valid = !input.json.is_discarded();
            }
            if (!valid) {
                done(channel_reply::error("The arguments of " + request.name + " are not valid JSON."));
                return;
            }
        }
    } else {
        done(channel_reply::error("The arguments of " + request.name + " have an unsupported type."));
        return;
    }

    // done is copied into the closure, not moved, because it is needed again below if the pool
    // refuses the work. The closure is mutable so that the input can be moved into run, which
    // means it may run only once.
    auto body = [run = services_.app.run, name = request.name, input = std::move(input), done]() mutable {
        command_output out;
        try {
            out = run(name, std::move(input));
        } catch (const std::exception& e) {
            // A standard exception becomes an error reply, so it does not escape into the pool's
            // thread and leave the page waiting.
            out = command_output::failure(e.what());
        }
        done(reply_for(name, std::move(out)));
    };
    // A route that is neither worker nor blocking gives no pool and runs on the calling thread.
    // The same happens when the pool for the route was not supplied.
    task_pool* pool = route == command_route::worker ? services_.workers
        : route == command_route::blocking           ? services_.blocking
                                                     : nullptr;
    if (pool == nullptr) {
        body();
        return;
    }
    // The posted function holds only a shared pointer, so copying it does not copy the input, and
    // the closure lives until the work is done.
    auto shared = std::make_shared<decltype(body)>(std::move(body));
    if (!pool->post([shared] { (*shared)(); })) done(channel_reply::error("The application is shutting down."));
}

void command_channel::handle_framework(channel_request request, std::function<void(channel_reply)> done) {
    const std::string& name = request.name;
    // Comes before any parsing, so a command that is not granted gets the same refusal whatever
    // its arguments are. The full name, prefix included, is looked up.
    if (services_.grants.count(name) == 0) {
        done(channel_reply::error(name + " not allowed"));
        return;
    }
    if (request.too_large) {
        done(channel_reply::error("The arguments of " + name + " are too large."));
        return;
    }
    const bool is_write = name == "plugin:fs|write_file";
    nlohmann::json args;
    if (is_write) {
        // The bytes are the body; the path travels in the argument header.
        if (!request.args_header) {
            done(channel_reply::error(invalid_args("write_file", "path", "missing")));
            return;
        }
        // The header carries JSON in percent-encoded form, which keeps paths with non-ASCII
        // characters within what a header can hold.
        auto decoded = percent_decode(*request.args_header);
        if (decoded) args = parse_json(*decoded);
        if (!decoded || args.is_discarded()) {
            done(channel_reply::error(invalid_args("write_file", "path", "the argument header is not valid")));
            return;
        }
        if (media_type(request.content_type) != "application/octet-stream") {
            done(channel_reply::error(invalid_args("write_file", "data", "expected raw bytes")));
            return;
        }
    } else if (!request.body.empty()) {
        if (media_type(request.content_type) != "application/json") {
            done(channel_reply::error("The arguments of " + name + " must be a JSON object."));
            return;
        }
        args = parse_json(request.body);
        if (args.is_discarded()) {
            done(channel_reply::error("The arguments of " + name + " are not valid JSON."));
            return;
        }
    }
    // A missing body and a body of "null" both become an empty object, so a command that needs an
    // argument reports it as missing, and the dialogs use their defaults.
    if (args.is_null()) args = nlohmann::json::object();

    if (name == "plugin:event|listen") {
        auto ev = string_arg("listen", args, "event");
        if (!ev) return done(channel_reply::error(ev.error()));
        // The mutex guards the counter, so that concurrent requests get different numbers. The
        // event name is required but not stored.
        std::lock_guard lock(listeners_mutex_);
        return done(channel_reply::json(next_listener_++));
    }
    // listen records nothing but the next number, so there is nothing to remove here.
    if (name == "plugin:event|unlisten") return done(channel_reply::json(nullptr));

    if (name == "plugin:dialog|open" || name == "plugin:dialog|save") {
        if (services_.pickers == nullptr || services_.files == nullptr) {
            return done(channel_reply::error(name + " is not available in the " + services_.transport_name + "."));
        }
        const bool open = name == "plugin:dialog|open";
        picker_options options = parse_picker_options(args);
        file_scope* files = services_.files;
        // Runs when the user has answered the dialog. It keeps a plain pointer to the file scope,
        // which must therefore outlive an open dialog.
        auto finish = [files, open, done](std::optional<std::string> path) {
            // A cancelled dialog answers null and grants no access.
            if (!path) return done(channel_reply::json(nullptr));
            // Access is granted before the reply goes out, so the page can use the path as soon as
            // it has it. Opening grants reading and saving grants writing.
            if (open)
                files->allow_read(*path);
            else
                files->allow_write(*path);
            done(channel_reply::json(*path));
        };
        if (open)
            services_.pickers->open(options, finish);
        else
            services_.pickers->save(options, finish);
        return;
    }

    if (services_.files == nullptr) {
        return done(channel_reply::error(name + " is not available in the " + services_.transport_name + "."));
    }
    // Error texts use the part after the bar: "plugin:fs|stat" becomes "stat".
    const std::string short_name = name.substr(name.find('|') + 1);
    auto path = string_arg(short_name, args, "path");
    if (!path) return done(channel_reply::error(path.error()));
    const std::string& p = *path;

    if (name == "plugin:fs|stat") {
        auto r = services_.files->stat(p);
        if (!r) return done(channel_reply::error(r.error()));
        const file_info& info = *r;
        nlohmann::json j = {{"size", info.size},
                            {"isFile", info.is_file},
                            {"isDirectory", info.is_directory},
                            {"mtime", info.mtime_ms ? nlohmann::json(*info.mtime_ms) : nlohmann::json(nullptr)}};
        return done(channel_reply::json(j));
    }
    if (name == "plugin:fs|read_file") {
        auto r = services_.files->read_file(p);
        if (!r) return done(channel_reply::error(r.error()));
        return done(channel_reply::bytes(std::move(*r)));
    }
    if (is_write) {
        // The body goes to the file scope as received; only the path came from the header.
        auto written = services_.files->write_file(p, request.body);
        if (!written) return done(channel_reply::error(written.error()));
        return done(channel_reply::json(nullptr));
    }
    // Reached by a granted name that matches no branch above, and only once its arguments have
    // passed the path check.
    done(channel_reply::error("command " + name + " not found"));
}

} // namespace dorvex::platform
