// The calls the shell makes into the guest machine runtime, behind one
// interface so that the shell's logic can be exercised against a stand-in.
// Every call must be made while CORE is held.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dorvex {

class host_runtime {
public:
    virtual ~host_runtime() = default;
    virtual int load(const std::uint8_t* image, std::size_t length) = 0;
    virtual void close() = 0;
    virtual std::size_t tick(std::uint8_t buttons, std::uint8_t* out, std::size_t capacity) = 0;
    virtual int start_level(std::uint8_t scene) = 0;
    virtual int save(const char* path) = 0;
    virtual int validate(const char* path) = 0;
    virtual int restore(const char* path) = 0;
    virtual void apply_lives(std::uint8_t lives) = 0;
    virtual int set_initial_lives(std::uint8_t lives) = 0;
};

// The real runtime (the dv_* host API of gbrt).
host_runtime& native_runtime();

inline constexpr std::size_t TICK_BUFFER_BYTES = 108552;
inline constexpr std::size_t ROM_IMAGE_BYTES = 1048576;
inline constexpr int MAX_SCENE = 30;

} // namespace dorvex
