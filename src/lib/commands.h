// The page's eleven commands, independent of any window framework.
//
// How the platform layer uses this:
//   1. On a command from the page, call command_mode_of(name).
//      - unknown: answer with the framework's not-found error; nothing of the
//        shell runs.
//      - direct: call command_dispatcher on the delivering thread.
//      - worker (`tick`): call command_dispatcher on a worker thread.
//      - blocking (`start_level`): call command_dispatcher on a thread of the
//        blocking pool (it may hold CORE for a level start of up to 5,000
//        frames) and answer when it returns.
//   2. Build the request from the page's call: command_request::from_json for a
//      JSON body (an absent body is JSON null), command_request::from_bytes for
//      a raw body. The JSON body of a command that takes_file_bytes may instead
//      go unparsed, once checked to be well-formed, as
//      command_request::from_json_text. Read no body longer than
//      MAX_REQUEST_BODY: a longer one is sent on unread as
//      command_request::unread_oversized, and the command answers it.
//   3. Send the reply: json -> the value serialised; bytes -> the raw response
//      body, unwrapped; error -> the text as the call's error.
//   The window-close and exit handlers call autosave(services) on the main
//   thread: a failure text vetoes the close/exit and is broadcast as the
//   event "save-error".
// command_dispatcher never throws; it may be called from any thread at once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "result.h"
#include "services.h"

namespace dorvex {

enum class command_mode { unknown, direct, worker, blocking };

command_mode command_mode_of(std::string_view name);

struct command_request {
    bool raw = false;
    nlohmann::json json;             // when !raw and no json_text
    std::vector<std::uint8_t> bytes; // when raw
    // When !raw: the JSON body as sent, not parsed into json. Only the
    // commands that take file bytes get their body this way (see
    // takes_file_bytes); body_bytes reads it element by element.
    std::optional<std::string> json_text;
    // The body was longer than MAX_REQUEST_BODY and was not read; json and
    // bytes are empty.
    bool too_large = false;

    static command_request from_json(nlohmann::json value) {
        command_request r;
        r.json = std::move(value);
        return r;
    }
    // Well-formed JSON text (the carriers check it before it gets here).
    static command_request from_json_text(std::string text) {
        command_request r;
        r.json_text = std::move(text);
        return r;
    }
    static command_request from_bytes(std::vector<std::uint8_t> body) {
        command_request r;
        r.raw = true;
        r.bytes = std::move(body);
        return r;
    }
    // A body the transport did not read because it is longer than any valid
    // request; raw tells which kind the page declared.
    static command_request unread_oversized(bool raw) {
        command_request r;
        r.raw = raw;
        r.too_large = true;
        return r;
    }
};

enum class reply_kind { json, bytes, error, not_found };

struct command_reply {
    reply_kind kind = reply_kind::json;
    nlohmann::json value;            // json
    std::vector<std::uint8_t> bytes; // bytes
    std::string error;               // error, not_found

    static command_reply json(nlohmann::json v) {
        command_reply r;
        r.value = std::move(v);
        return r;
    }
    static command_reply raw(std::vector<std::uint8_t> b) {
        command_reply r;
        r.kind = reply_kind::bytes;
        r.bytes = std::move(b);
        return r;
    }
    static command_reply failure(std::string text) {
        command_reply r;
        r.kind = reply_kind::error;
        r.error = std::move(text);
        return r;
    }
};

// Runs one command to completion and gives its answer.
command_reply command_dispatcher(services& services, std::string_view name, command_request request);

// Writes the running game to auto.state (nothing when no game is loaded).
status autosave(services& services);

// The reader of file bytes sent as a raw body or as a JSON array.
inline constexpr std::size_t BODY_CAP = 1048576;
// The commands whose request is file bytes (load_rom, import_save).
bool takes_file_bytes(std::string_view name);
// The longest body of a valid request: file bytes as a JSON array of BODY_CAP
// elements in any ordinary formatting. Sixteen bytes an element leave room for
// three digits, a comma, a line break and indentation: the array written with
// ", " takes five bytes an element, one number a line under four spaces nine.
// Every other command's body is far shorter.
inline constexpr std::size_t MAX_REQUEST_BODY = 16 * BODY_CAP;
// The command's answer to a body longer than MAX_REQUEST_BODY, for the
// commands that take no file bytes (those answer FILE_TOO_LARGE).
std::string request_too_large(std::string_view command);
result<std::vector<std::uint8_t>> body_bytes(const command_request& request, std::size_t cap);
result<std::uint8_t> json_byte(const nlohmann::json& element);

// Texts of the command layer.
inline constexpr const char* EXPECTED_FILE_BYTES = "Expected file bytes.";
inline constexpr const char* INVALID_FILE_BYTES = "Invalid file bytes.";
inline constexpr const char* FILE_TOO_LARGE = "The selected file is too large.";

} // namespace dorvex
