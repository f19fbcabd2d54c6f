/*
 * Turns a command name and its request into one call of a command body and one reply.
 * command_dispatcher catches whatever run throws; run matches the name, extracts the arguments,
 * calls the body and lets the type of the result choose the reply overload. File bytes pass
 * through body_bytes, which takes them raw, as unparsed JSON text or as a parsed array; the text
 * is streamed through a byte_array_reader that lives for one call. Both JSON forms judge an
 * element with json_byte, so they accept the same arrays.
 */
#include "commands.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "command_bodies.h"
#include "saves/recovery.h"

namespace dorvex {

using nlohmann::json;

// The names here must stay in step with those in run: a name missing here is reported as unknown,
// and run then skips its size refusal for it.
command_mode command_mode_of(std::string_view name) {
    if (name == "tick") return command_mode::worker;
    if (name == "start_level") return command_mode::blocking;
    for (std::string_view n : {"load_rom", "load_recent", "recent_available", "unload_rom", "save_game", "restore_game",
                               "export_save", "import_save", "set_starting_lives"}) {
        if (name == n) return command_mode::direct;
    }
    return command_mode::unknown;
}

result<std::uint8_t> json_byte(const json& element) {
    // Only a plain non-negative integer literal is a byte: 1.0, -0 and 1e0
    // arrive as other number kinds and are refused.
    if (!element.is_number_unsigned()) return fail(INVALID_FILE_BYTES);
    // The value is compared at 64 bits, before narrowing; as a byte, 256 would already have become
    // 0.
    auto v = element.get<std::uint64_t>();
    if (v > 255) return fail(INVALID_FILE_BYTES);
    return static_cast<std::uint8_t>(v);
}

// run lets an oversized request for these two names through, so that body_bytes answers it with
// FILE_TOO_LARGE.
bool takes_file_bytes(std::string_view name) { return name == "load_rom" || name == "import_save"; }

namespace {

// Reads JSON text that should be an array of bytes, event by event, straight
// into bytes: no parsed document is built, so whatever its length and spacing
// a body costs no more than the bytes it holds. Counting stops at element
// cap + 1. A refused element does not end the count: an array longer than the
// cap is too large whatever its elements.
class byte_array_reader : public nlohmann::json_sax<json> {
public:
    // cap is a number of array elements, not a length of text.
    explicit byte_array_reader(std::size_t cap) : cap_(cap) {}

    std::vector<std::uint8_t> bytes;
    const char* error = nullptr;  // set when the text was refused
    bool invalid_element = false; // an element was not a byte

    // Each parser event is reduced to scalar, open or close. Returning true continues the parse
    // and returning false ends it at once.
    bool null() override { return scalar(std::nullopt); }
    bool boolean(bool) override { return scalar(std::nullopt); }
    // The value keeps its signed kind inside json(v), so json_byte refuses it even where it equals
    // a byte, as with -0.
    bool number_integer(number_integer_t v) override { return number(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return number(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return number(json(v)); }
    bool string(string_t&) override { return scalar(std::nullopt); }
    bool binary(binary_t&) override { return scalar(std::nullopt); }
    // A key can only occur inside an object that open has already counted as a refused element, so
    // it adds nothing.
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        error = INVALID_FILE_BYTES;
        return false;
    }

private:
    bool number(const json& value) {
        auto b = json_byte(value);
        return scalar(b ? std::optional<std::uint8_t>(*b) : std::nullopt);
    }
    // A value that is not an array or object; nothing when it is no byte.
    bool scalar(std::optional<std::uint8_t> byte) {
        // At depth 0 the whole text is a single value, such as 5, and not an array.
        if (depth_ == 0) return refuse(EXPECTED_FILE_BYTES);
        if (depth_ > 1) return true; // inside an element already refused
        return element(byte);
    }
    // A nested array or object counts as one element when it opens, and its contents are skipped.
    // In [1,[2,3],4] the count ends at 3: 1, the inner array and 4; the inner array makes the
    // result invalid.
    bool open(bool array) {
        if (depth_ == 0 && !array) return refuse(EXPECTED_FILE_BYTES);
        if (depth_ == 1 && !element(std::nullopt)) return false;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }
    bool element(std::optional<std::uint8_t> byte) {
        // Counting comes before the validity test so that size outranks content. With a cap of 2,
        // ["x",1,2] first marks an invalid element, then reaches count 3 and is refused as too
        // large.
        if (++count_ > cap_) return refuse(FILE_TOO_LARGE);
        if (invalid_element) return true;
        if (!byte) {
            invalid_element = true;
            // Swapping with an empty vector releases the reserved memory, which clear() would
            // keep; the bytes are of no use once one element is invalid.
            std::vector<std::uint8_t>().swap(bytes);
            return true;
        }
        bytes.push_back(*byte);
        return true;
    }
    bool refuse(const char* text) {
        error = text;
        return false;
    }

    std::size_t cap_;
    std::size_t depth_ = 0; // 1 inside the array itself
    // Includes refused elements, so it can exceed bytes.size().
    std::size_t count_ = 0;
};

// The reservation follows the text length but never exceeds cap: [1,2,3] is 7 characters long and
// reserves room for 4 bytes.
result<std::vector<std::uint8_t>> stream_bytes(const std::string& text, std::size_t cap) {
    byte_array_reader reader(cap);
    // Every element takes at least two bytes of text but the last.
    reader.bytes.reserve(std::min(cap, text.size() / 2 + 1));
    // The returned bool can be ignored, because every callback that returns false has set error
    // first.
    json::sax_parse(text, &reader);
    // error is tested before invalid_element, so malformed or oversized text is reported as such
    // even when an earlier element was invalid.
    if (reader.error) return fail(reader.error);
    if (reader.invalid_element) return fail(INVALID_FILE_BYTES);
    // bytes is a member of a local object, so without std::move it would be copied.
    return std::move(reader.bytes);
}

} // namespace

result<std::vector<std::uint8_t>> body_bytes(const command_request& request, std::size_t cap) {
    // An unread body was longer than any array of cap bytes can be written.
    if (request.too_large) return fail(FILE_TOO_LARGE);
    if (request.raw) {
        if (request.bytes.size() > cap) return fail(FILE_TOO_LARGE);
        return request.bytes;
    }
    // This must come before the array test: a request made from JSON text leaves json null, which
    // would be refused as not being an array.
    if (request.json_text) return stream_bytes(*request.json_text, cap);
    if (!request.json.is_array()) return fail(EXPECTED_FILE_BYTES);
    // The size is tested before any element is read, which gives an oversized array the same
    // answer here as in the streamed form.
    if (request.json.size() > cap) return fail(FILE_TOO_LARGE);
    std::vector<std::uint8_t> out;
    out.reserve(request.json.size());
    for (const auto& element : request.json) {
        auto b = json_byte(element);
        if (!b) return b.take_error();
        out.push_back(*b);
    }
    return out;
}

std::string request_too_large(std::string_view command) {
    return "The request to " + std::string(command) + " is too large.";
}

namespace {

std::string argument_error(std::string_view command, std::string_view key, std::string_view what) {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + std::string(what);
}

// Argument extraction as the framework does it: by key from a JSON object.
result<std::uint8_t> byte_argument(const command_request& r, std::string_view command, const char* key) {
    // An absent body arrives as JSON null and is refused here, so a command with arguments cannot
    // run without them.
    if (r.raw || !r.json.is_object())
        return fail(argument_error(command, key, "command arguments must be a JSON object"));
    auto it = r.json.find(key);
    if (it == r.json.end()) return fail(argument_error(command, key, "missing required key " + std::string(key)));
    const json& v = *it;
    // Signed integers are admitted too, unlike in json_byte, so -0 passes as 0 here while 1.0 is
    // refused.
    bool whole = v.is_number_unsigned() || v.is_number_integer();
    if (!whole) return fail(argument_error(command, key, "expected an integer from 0 to 255"));
    // An unsigned value is cut to 256 before the cast, so one beyond the signed range cannot turn
    // negative: 300 and the largest 64-bit value both become 256 and fail the range test below.
    std::int64_t n = v.is_number_unsigned()
        ? static_cast<std::int64_t>(std::min<std::uint64_t>(v.get<std::uint64_t>(), 256))
        : v.get<std::int64_t>();
    if (n < 0 || n > 255) return fail(argument_error(command, key, "expected an integer from 0 to 255"));
    return static_cast<std::uint8_t>(n);
}

result<bool> bool_argument(const command_request& r, std::string_view command, const char* key) {
    if (r.raw || !r.json.is_object())
        return fail(argument_error(command, key, "command arguments must be a JSON object"));
    auto it = r.json.find(key);
    if (it == r.json.end()) return fail(argument_error(command, key, "missing required key " + std::string(key)));
    // Nothing is converted: 0, 1 and the string "true" are refused.
    if (!it->is_boolean()) return fail(argument_error(command, key, "expected a boolean"));
    return it->get<bool>();
}

// Success without a value is sent as JSON null.
command_reply reply(status st) {
    if (!st) return command_reply::failure(st.error());
    return command_reply::json(nullptr);
}

command_reply reply(result<std::string> r) {
    if (!r) return command_reply::failure(r.error());
    return command_reply::json(std::move(*r));
}

command_reply reply(result<std::vector<std::uint8_t>> r) {
    if (!r) return command_reply::failure(r.error());
    return command_reply::raw(std::move(*r));
}

command_reply run(services& s, std::string_view name, const command_request& request) {
    // Unknown names are left out so that they still end in the not-found reply, whatever the size
    // of their body.
    if (request.too_large && command_mode_of(name) != command_mode::unknown && !takes_file_bytes(name))
        return command_reply::failure(request_too_large(name));
    if (name == "tick") {
        auto buttons = byte_argument(request, name, "buttons");
        if (!buttons) return command_reply::failure(buttons.error());
        return reply(tick_command(s, *buttons));
    }
    if (name == "start_level") {
        auto scene = byte_argument(request, name, "scene");
        if (!scene) return command_reply::failure(scene.error());
        return reply(start_level_command(s, *scene));
    }
    if (name == "load_rom") {
        auto bytes = body_bytes(request, BODY_CAP);
        if (!bytes) return command_reply::failure(bytes.error());
        return reply(load_rom_bytes(s, *bytes));
    }
    if (name == "load_recent") return reply(load_recent(s));
    // A plain bool cannot fail, so it needs no reply overload.
    if (name == "recent_available") return command_reply::json(recent_available(s));
    if (name == "unload_rom") return reply(unload_rom(s));
    if (name == "save_game") {
        auto automatic = bool_argument(request, name, "automatic");
        if (!automatic) return command_reply::failure(automatic.error());
        return reply(save_game(s, *automatic));
    }
    if (name == "restore_game") return reply(restore_game(s));
    if (name == "export_save") return reply(export_save(s));
    if (name == "import_save") {
        auto bytes = body_bytes(request, BODY_CAP);
        if (!bytes) return command_reply::failure(bytes.error());
        return reply(import_save(s, *bytes));
    }
    if (name == "set_starting_lives") {
        // Both arguments are read before the body is called, so a bad applyCurrent changes
        // nothing; if both are bad, lives is the one reported.
        auto lives = byte_argument(request, name, "lives");
        if (!lives) return command_reply::failure(lives.error());
        auto apply = bool_argument(request, name, "applyCurrent");
        if (!apply) return command_reply::failure(apply.error());
        return reply(set_starting_lives(s, *lives, *apply));
    }
    command_reply r;
    // A kind of its own lets the caller tell an unknown command from one that ran and failed.
    r.kind = reply_kind::not_found;
    r.error = "command " + std::string(name) + " not found";
    return r;
}

} // namespace

// An exception that comes out of core_lock::with has already poisoned the lock. This call reports
// the exception's text; later calls through that lock get GAME_STATE_UNAVAILABLE.
command_reply command_dispatcher(services& services, std::string_view name, command_request request) {
    try {
        return run(services, name, request);
    } catch (const std::exception& e) {
        return command_reply::failure("The command " + std::string(name) + " failed: " + e.what());
    } catch (...) {
        return command_reply::failure("The command " + std::string(name) + " failed.");
    }
}

} // namespace dorvex
