// The page's eleven commands, independent of any window framework.
//
// How the platform layer uses this:
//   1. On a command from the page, call command_mode(name).
//      - Unknown: answer with the framework's not-found error; nothing of the
//        shell runs.
//      - Inline: call command_dispatcher on the delivering thread.
//      - Worker (`tick`): call command_dispatcher on a worker thread.
//      - Blocking (`start_level`): call command_dispatcher on a thread of the
//        blocking pool (it may hold CORE for a level start of up to 5,000
//        frames) and answer when it returns.
//   2. Build the request from the page's call: CommandRequest::from_json for a
//      JSON body (an absent body is JSON null), CommandRequest::from_bytes for
//      a raw body. The JSON body of a command that takes_file_bytes may instead
//      go unparsed, once checked to be well-formed, as
//      CommandRequest::from_json_text. Read no body longer than
//      MAX_REQUEST_BODY: a longer one is sent on unread as
//      CommandRequest::unread_oversized, and the command answers it.
//   3. Send the reply: Json -> the value serialised; Bytes -> the raw response
//      body, unwrapped; Error -> the text as the call's error.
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

enum class CommandMode { Unknown, Inline, Worker, Blocking };

CommandMode command_mode(std::string_view name);

struct CommandRequest {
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

    static CommandRequest from_json(nlohmann::json value) {
        CommandRequest r;
        r.json = std::move(value);
        return r;
    }
    // Well-formed JSON text (the carriers check it before it gets here).
    static CommandRequest from_json_text(std::string text) {
        CommandRequest r;
        r.json_text = std::move(text);
        return r;
    }
    static CommandRequest from_bytes(std::vector<std::uint8_t> body) {
        CommandRequest r;
        r.raw = true;
        r.bytes = std::move(body);
        return r;
    }
    // A body the transport did not read because it is longer than any valid
    // request; raw tells which kind the page declared.
    static CommandRequest unread_oversized(bool raw) {
        CommandRequest r;
        r.raw = raw;
        r.too_large = true;
        return r;
    }
};

struct CommandReply {
    enum class Kind { Json, Bytes, Error, NotFound };
    Kind kind = Kind::Json;
    nlohmann::json value;            // Json
    std::vector<std::uint8_t> bytes; // Bytes
    std::string error;               // Error, NotFound

    static CommandReply json(nlohmann::json v) {
        CommandReply r;
        r.value = std::move(v);
        return r;
    }
    static CommandReply raw(std::vector<std::uint8_t> b) {
        CommandReply r;
        r.kind = Kind::Bytes;
        r.bytes = std::move(b);
        return r;
    }
    static CommandReply failure(std::string text) {
        CommandReply r;
        r.kind = Kind::Error;
        r.error = std::move(text);
        return r;
    }
};

// Runs one command to completion and gives its answer.
CommandReply command_dispatcher(Services& services, std::string_view name, CommandRequest request);

// Writes the running game to auto.state (nothing when no game is loaded).
Status autosave(Services& services);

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
Result<std::vector<std::uint8_t>> body_bytes(const CommandRequest& request, std::size_t cap);
Result<std::uint8_t> json_byte(const nlohmann::json& element);

// Texts of the command layer.
inline constexpr const char* EXPECTED_FILE_BYTES = "Expected file bytes.";
inline constexpr const char* INVALID_FILE_BYTES = "Invalid file bytes.";
inline constexpr const char* FILE_TOO_LARGE = "The selected file is too large.";

} // namespace dorvex
