// Running cartridge images headlessly: load an image on a chosen console
// model, run it frame by frame or until it reports a result, and read what it
// reports (serial text, the result signature in cartridge RAM, the LD B,B
// breakpoint with the Fibonacci registers, the picture).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gb.h"

namespace romtools {

// The largest cartridge image the runtime's controllers address: MBC5's 512
// ROM banks of 16 KiB. Bytes past it could never be mapped.
inline constexpr size_t max_image_bytes = size_t{512} * 0x4000;

// Reads a cartridge image: a regular file of 1 to max_image_bytes bytes. It
// is opened without blocking, so a FIFO or a device never stalls the open,
// and never read past that size. On failure, *why (when given) says what is
// wrong with the file.
std::optional<std::vector<uint8_t>> read_file(const std::string& path, std::string* why = nullptr);

// The folder of public test ROMs: $DORVEX_TESTROMS, else the given default.
// Empty when neither exists.
std::string testroms_dir(const char* fallback);

enum class model { dmg, cgb };

enum class outcome {
    running, // no result yet
    passed,  // serial "Passed", signature status 0, or Fibonacci breakpoint
    failed,  // serial "Failed", signature status non-zero, other breakpoint
};

struct signature {
    bool valid = false; // A001-A003 hold DE B0 61
    uint8_t status = 0; // A000
    std::string text;   // zero-terminated text from A004
};

class runner {
public:
    runner(const std::vector<uint8_t>& image, model m);
    ~runner();
    runner(const runner&) = delete;
    runner& operator=(const runner&) = delete;

    bool ok() const { return ctx_ != nullptr; }
    gb_context* context() { return ctx_; }

    // Runs one video frame's worth of cycles (70,224).
    void run_frame();
    // Runs until a result or the frame limit; returns the outcome.
    outcome run_until_result(int max_frames);
    // Runs with the LD B,B breakpoint on, pass by pass, until the first
    // LD B,B or the frame limit. Passed when B,C,D,E,H,L are 3,5,8,13,21,34.
    outcome run_until_breakpoint(int max_frames);

    const std::string& serial_text() const { return serial_; }
    signature read_signature() const;
    int frames_run() const { return frames_; }

    // The last finished frame, 160x144 pixels 0xFFRRGGBB (null without one).
    const uint32_t* frame() const;

private:
    static void on_serial(gb_context* ctx, uint8_t byte);
    outcome result_from_channels() const;

    gb_context* ctx_ = nullptr;
    std::string serial_;
    int frames_ = 0;
};

// Writes 160x144 0xFFRRGGBB pixels as an RGB PNG. False on failure or when
// the build has no PNG support.
bool write_png(const std::string& path, const uint32_t* pixels, int width, int height);
// Reads a PNG into 0xFFRRGGBB pixels.
bool read_png(const std::string& path, std::vector<uint32_t>& pixels, int& width, int& height);

const char* outcome_name(outcome o);

} // namespace romtools
