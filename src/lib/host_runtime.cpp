/*
 * Passes each host_runtime call straight to the matching C function of the host API. It adds no
 * state, checks or locking, so the caller must hold CORE and interpret the returned numbers
 * itself; the command bodies, for example, take 0 from load or start_level as failure.
 */
#include "host_runtime.h"

#include "host_api.h"

namespace dorvex {

namespace {

class native_host_runtime final : public host_runtime {
public:
    int load(const std::uint8_t* image, std::size_t length) override { return dv_load(image, length); }
    void close() override { dv_close(); }
    std::size_t tick(std::uint8_t buttons, std::uint8_t* out, std::size_t capacity) override {
        return dv_tick(buttons, out, capacity);
    }
    int start_level(std::uint8_t scene) override { return dv_start_level(scene); }
    int save(const char* path) override { return dv_save(path); }
    int validate(const char* path) override { return dv_validate(path); }
    int restore(const char* path) override { return dv_restore(path); }
    void apply_lives(std::uint8_t lives) override { dv_apply_lives(lives); }
    int set_initial_lives(std::uint8_t lives) override { return dorvex_set_initial_lives(lives); }
};

} // namespace

host_runtime& native_runtime() {
    static native_host_runtime runtime;
    return runtime;
}

} // namespace dorvex
