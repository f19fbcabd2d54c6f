#include "commands.h"

#include <exception>
#include <optional>

#include "command_bodies.h"
#include "saves/recovery.h"

namespace dorvex {

using nlohmann::json;

CommandMode command_mode(std::string_view name) {
    if (name == "tick") return CommandMode::Worker;
    if (name == "start_level") return CommandMode::Blocking;
    for (std::string_view n : {"load_rom", "load_recent", "recent_available", "unload_rom", "save_game",
                               "restore_game", "export_save", "import_save", "set_starting_lives"}) {
        if (name == n) return CommandMode::Inline;
    }
    return CommandMode::Unknown;
}

Result<std::uint8_t> json_byte(const json& element) {
    // Only a plain non-negative integer literal is a byte: 1.0, -0 and 1e0
    // arrive as other number kinds and are refused.
    if (!element.is_number_unsigned()) return fail(INVALID_FILE_BYTES);
    auto v = element.get<std::uint64_t>();
    if (v > 255) return fail(INVALID_FILE_BYTES);
    return static_cast<std::uint8_t>(v);
}

Result<std::vector<std::uint8_t>> body_bytes(const CommandRequest& request, std::size_t cap) {
    // An unread body was longer than any array of cap bytes can be written.
    if (request.too_large) return fail(FILE_TOO_LARGE);
    if (request.raw) {
        if (request.bytes.size() > cap) return fail(FILE_TOO_LARGE);
        return request.bytes;
    }
    if (!request.json.is_array()) return fail(EXPECTED_FILE_BYTES);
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
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " +
           std::string(what);
}

// Argument extraction as the framework does it: by key from a JSON object.
Result<std::uint8_t> byte_argument(const CommandRequest& r, std::string_view command, const char* key) {
    if (r.raw || !r.json.is_object())
        return fail(argument_error(command, key, "command arguments must be a JSON object"));
    auto it = r.json.find(key);
    if (it == r.json.end()) return fail(argument_error(command, key, "missing required key " + std::string(key)));
    const json& v = *it;
    bool whole = v.is_number_unsigned() || v.is_number_integer();
    if (!whole) return fail(argument_error(command, key, "expected an integer from 0 to 255"));
    std::int64_t n = v.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(v.get<std::uint64_t>(), 256))
                                            : v.get<std::int64_t>();
    if (n < 0 || n > 255) return fail(argument_error(command, key, "expected an integer from 0 to 255"));
    return static_cast<std::uint8_t>(n);
}

Result<bool> bool_argument(const CommandRequest& r, std::string_view command, const char* key) {
    if (r.raw || !r.json.is_object())
        return fail(argument_error(command, key, "command arguments must be a JSON object"));
    auto it = r.json.find(key);
    if (it == r.json.end()) return fail(argument_error(command, key, "missing required key " + std::string(key)));
    if (!it->is_boolean()) return fail(argument_error(command, key, "expected a boolean"));
    return it->get<bool>();
}

CommandReply reply(Status st) {
    if (!st) return CommandReply::failure(st.error());
    return CommandReply::json(nullptr);
}

CommandReply reply(Result<std::string> r) {
    if (!r) return CommandReply::failure(r.error());
    return CommandReply::json(std::move(*r));
}

CommandReply reply(Result<std::vector<std::uint8_t>> r) {
    if (!r) return CommandReply::failure(r.error());
    return CommandReply::raw(std::move(*r));
}

CommandReply run(Services& s, std::string_view name, const CommandRequest& request) {
    if (request.too_large && command_mode(name) != CommandMode::Unknown && name != "load_rom" &&
        name != "import_save")
        return CommandReply::failure(request_too_large(name));
    if (name == "tick") {
        auto buttons = byte_argument(request, name, "buttons");
        if (!buttons) return CommandReply::failure(buttons.error());
        return reply(tick_command(s, *buttons));
    }
    if (name == "start_level") {
        auto scene = byte_argument(request, name, "scene");
        if (!scene) return CommandReply::failure(scene.error());
        return reply(start_level_command(s, *scene));
    }
    if (name == "load_rom") {
        auto bytes = body_bytes(request, BODY_CAP);
        if (!bytes) return CommandReply::failure(bytes.error());
        return reply(load_rom_bytes(s, *bytes));
    }
    if (name == "load_recent") return reply(load_recent(s));
    if (name == "recent_available") return CommandReply::json(recent_available(s));
    if (name == "unload_rom") return reply(unload_rom(s));
    if (name == "save_game") {
        auto automatic = bool_argument(request, name, "automatic");
        if (!automatic) return CommandReply::failure(automatic.error());
        return reply(save_game(s, *automatic));
    }
    if (name == "restore_game") return reply(restore_game(s));
    if (name == "export_save") return reply(export_save(s));
    if (name == "import_save") {
        auto bytes = body_bytes(request, BODY_CAP);
        if (!bytes) return CommandReply::failure(bytes.error());
        return reply(import_save(s, *bytes));
    }
    if (name == "set_starting_lives") {
        auto lives = byte_argument(request, name, "lives");
        if (!lives) return CommandReply::failure(lives.error());
        auto apply = bool_argument(request, name, "applyCurrent");
        if (!apply) return CommandReply::failure(apply.error());
        return reply(set_starting_lives(s, *lives, *apply));
    }
    CommandReply r;
    r.kind = CommandReply::Kind::NotFound;
    r.error = "command " + std::string(name) + " not found";
    return r;
}

} // namespace

CommandReply command_dispatcher(Services& services, std::string_view name, CommandRequest request) {
    try {
        return run(services, name, request);
    } catch (const std::exception& e) {
        return CommandReply::failure("The command " + std::string(name) + " failed: " + e.what());
    } catch (...) {
        return CommandReply::failure("The command " + std::string(name) + " failed.");
    }
}

} // namespace dorvex
