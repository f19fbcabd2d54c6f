// Battery RAM and clock persistence through mock host callbacks: the save
// name, loads with the legacy title fallback, clock records (accepted,
// refused, advanced by the time passed), saves and their refusals, and the
// port teardown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gb.h"
#include "persistence.h"

namespace {

// The mock host's storage and call log.
struct Host {
    // Both stores are keyed by the name the runtime passes in. Tests seed them before installing
    // the callbacks and inspect them after a save; calls keeps the order of requests, including
    // those that fail.
    std::map<std::string, std::vector<u8>> battery;
    std::map<std::string, std::vector<u8>> clock;
    std::vector<std::string> calls;
    bool fail_saves = false;
};
// The callbacks are plain function pointers and cannot capture a test object, so their state lives
// in a global. SetUp replaces it before each test, and tests that loop over cases reset it
// themselves.
Host g_host;

// The call is logged before the lookup, so a failed attempt still shows which name was tried. A
// stored size that differs from the requested length counts as nothing found, which is why seeded
// RAM must match the cartridge's size.
bool load_battery(gb_context*, const char* name, u8* buffer, size_t length) {
    g_host.calls.push_back(std::string("load_battery:") + name);
    auto it = g_host.battery.find(name);
    if (it == g_host.battery.end() || it->second.size() != length) return false;
    std::memcpy(buffer, it->second.data(), length);
    return true;
}
bool save_battery(gb_context*, const char* name, const u8* data, size_t length) {
    g_host.calls.push_back(std::string("save_battery:") + name);
    // A simulated failure is logged but leaves earlier stored data as it was.
    if (g_host.fail_saves) return false;
    g_host.battery[name].assign(data, data + length);
    return true;
}
bool load_rtc(gb_context*, const char* name, u8* record, size_t length) {
    g_host.calls.push_back(std::string("load_rtc:") + name);
    for (size_t i = 0; i < length; ++i)
        if (record[i] != 0) return false; // the buffer must arrive zero-filled
    auto it = g_host.clock.find(name);
    if (it == g_host.clock.end() || it->second.size() != length) return false;
    std::memcpy(record, it->second.data(), length);
    return true;
}
bool save_rtc(gb_context*, const char* name, const u8* record, size_t length) {
    g_host.calls.push_back(std::string("save_rtc:") + name);
    if (g_host.fail_saves) return false;
    g_host.clock[name].assign(record, record + length);
    return true;
}

// The slots are filled by position: four unused ones, then battery load and save, then clock load
// and save. A change in the field order of gb_platform_callbacks must be followed here.
const gb_platform_callbacks kAllSlots = {nullptr, nullptr, nullptr, nullptr, load_battery, save_battery, load_rtc, save_rtc};

// Builds a zero-filled 32 KiB image. A title shorter than 16 characters is ended by the zeros
// after it, while a 16-character title fills its field from 0x134 to 0x143 with no terminator.
std::vector<u8> make_image(u8 cart_type, u8 ram_code, const char* title) {
    std::vector<u8> image(0x8000, 0);
    std::memcpy(&image[0x134], title, std::min<size_t>(std::strlen(title), 16));
    image[0x147] = cart_type;
    image[0x149] = ram_code;
    return image;
}

// A clock record as the host would have stored it.
std::vector<u8> rtc_record(u32 version, u64 time, u64 cycles, std::vector<u8> live, std::vector<u8> latched = {0, 0, 0, 0, 0},
                           const char* magic = "CTRG") {
    // The 40-byte layout is magic at 0, version at 4, saved time at 8, cycles at 16, live
    // registers at 24, latched registers at 29 and the latch-armed byte at 34. Numbers are
    // little-endian, and bytes from 34 on stay zero here.
    std::vector<u8> r(40, 0);
    std::memcpy(r.data(), magic, 4);
    for (int i = 0; i < 4; ++i) r[4 + i] = static_cast<u8>(version >> (8 * i));
    for (int i = 0; i < 8; ++i) r[8 + i] = static_cast<u8>(time >> (8 * i));
    for (int i = 0; i < 8; ++i) r[16 + i] = static_cast<u8>(cycles >> (8 * i));
    // Both register groups are ordered seconds, minutes, hours, low day byte, high day byte. At
    // most five values may be given in each; an empty latched list leaves zeros.
    std::copy(live.begin(), live.end(), r.begin() + 24);
    std::copy(latched.begin(), latched.end(), r.begin() + 29);
    return r;
}

// Owns a context with the image loaded but no callbacks, so a test can still set save_name before
// install() triggers the loads. A test that destroys ctx itself must put a live context back,
// because the destructor writes through it.
struct Machine {
    std::vector<u8> image;
    gb_context* ctx;
    Machine(const std::vector<u8>& img, const gb_config* config = dorvex_default_config()) : image(img) {
        ctx = gb_context_create(config);
        // Swallows what the ROM load prints. GoogleTest allows one stdout capture at a time, so a
        // test must finish its own before it builds a Machine or calls install().
        testing::internal::CaptureStdout();
        gb_context_load_rom(ctx, image.data(), image.size());
        testing::internal::GetCapturedStdout();
        ctx->cart_type = image[0x147];
    }
    ~Machine() {
        std::memset(&ctx->callbacks, 0, sizeof(ctx->callbacks)); // no destruction-time save
        gb_context_destroy(ctx);
    }
    // Installs the mock slots; returns what the loads printed on stdout.
    std::string install() {
        testing::internal::CaptureStdout();
        gb_set_platform_callbacks(ctx, &kAllSlots);
        return testing::internal::GetCapturedStdout();
    }
};

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override { g_host = Host{}; }
};

TEST_F(PersistenceTest, SaveNameComesFromTheOverrideOrTheTitle) {
    struct Case { const char* title; const char* override_name; const char* name; };
    const Case cases[] = {
        {"ABC", "", "ABC"},
        {"\x01" "ABC", "", "UNKNOWN_GAME"},
        {"", "", "UNKNOWN_GAME"},
        {"AB\x7F" "CD", "", "AB"},
        {"SIXTEEN CHARS OK", "", "SIXTEEN CHARS OK"},
        {"ABC", "MYSAVE", "MYSAVE"},
    };
    // The title is cut at the first unprintable character: "AB\x7FCD" gives "AB", and a title that
    // starts with one gives UNKNOWN_GAME. An empty save_name means no override.
    for (const Case& c : cases) {
        Machine m(make_image(0x03, 2, c.title));
        std::strcpy(m.ctx->save_name, c.override_name);
        char name[64];
        // The filler lets the last check prove that byte 63 is written as zero even when the name
        // is short.
        std::memset(name, 'x', sizeof(name));
        gb_persistence_name(m.ctx, name);
        EXPECT_STREQ(name, c.name) << c.title;
        EXPECT_EQ(name[63], 0);
    }
    // An image without a full header has no title.
    gb_context* ctx = gb_context_create(dorvex_default_config());
    // The image ends inside the title field, at 0x140. The bytes from 0x134 on are printable, yet
    // they must not be used as a title.
    const std::vector<u8> tiny(0x140, 'A');
    gb_context_load_rom(ctx, tiny.data(), tiny.size());
    char title[17];
    gb_title_save_name(ctx, title);
    EXPECT_STREQ(title, "UNKNOWN_GAME");
    EXPECT_EQ(gb_title_name_differs(ctx, "UNKNOWN_GAME"), 0);
    EXPECT_EQ(gb_title_name_differs(ctx, "OTHER"), 1);
    gb_context_destroy(ctx);
}

TEST_F(PersistenceTest, BatteryRamLoadsUnderTheSaveNameWithTheTitleFallback) {
    Machine m(make_image(0x03, 2, "ABC"));
    // RAM size code 2 means 8192 bytes, and the mock refuses a load of any other length.
    g_host.battery["ABC"] = std::vector<u8>(8192, 0x5A);
    EXPECT_EQ(m.install(), "[GBRT] Loaded battery RAM for 'ABC'\n");
    EXPECT_EQ(m.ctx->ext_ram[100], 0x5A);

    // With an override that has nothing stored, the title name is tried next.
    Machine o(make_image(0x03, 2, "ABC"));
    std::strcpy(o.ctx->save_name, "NEWNAME");
    EXPECT_EQ(o.install(), "[GBRT] Loaded battery RAM for 'ABC' via legacy title fallback\n");
    // The log spans both machines: the first entry comes from m, which finds its data at once, and
    // the other two from o, whose override is tried before the title.
    EXPECT_EQ(g_host.calls, (std::vector<std::string>{"load_battery:ABC", "load_battery:NEWNAME",
                                                       "load_battery:ABC"}));
}

TEST_F(PersistenceTest, BatteryLoadRunsOnlyForBatteryCartridgesWithRam) {
    // The decision needs both a battery type and some RAM. Type 0x06 has RAM built into its
    // controller, so it loads even with RAM code 0, while 0x03 with code 0 does not.
    struct Case { u8 type; u8 ram; bool loads; };
    const Case cases[] = {{0x03, 2, true}, {0x01, 2, false}, {0x03, 0, false}, {0x06, 0, true}, {0x1B, 3, true},
                          {0xFF, 1, true}, {0x1A, 3, false}};
    for (const Case& c : cases) {
        g_host = Host{};
        Machine m(make_image(c.type, c.ram, "GAME"));
        m.install();
        // Nothing is stored, so each load fails, but the attempt is logged. rfind with position 0
        // acts as a starts-with test.
        const bool called = !g_host.calls.empty() && g_host.calls[0].rfind("load_battery:", 0) == 0;
        EXPECT_EQ(called, c.loads) << std::hex << int(c.type) << "/" << int(c.ram);
    }
}

TEST_F(PersistenceTest, ClockRecordIsAppliedAndAdvancedByTheTimePassed) {
    gb_config config = *dorvex_default_config();
    // A fixed host time makes the elapsed time exact: 1000001 - 1000000 is one second.
    config.rtc_use_fixed_time = 1;
    config.rtc_fixed_time = 1000001;
    // 23:59:59 on day 511 saved one second ago.
    g_host.clock["CLOCK"] = rtc_record(2, 1000000, 0x7FFFFF, {59, 59, 23, 0xFF, 0x01}, {1, 2, 3, 4, 5});
    Machine m(make_image(0x10, 2, "CLOCK"), &config);
    const std::string out = m.install();
    EXPECT_NE(out.find("[GBRT] Loaded RTC data for 'CLOCK' (serialization v2)\n"), std::string::npos);
    EXPECT_EQ(m.ctx->rtc_s, 0);
    EXPECT_EQ(m.ctx->rtc_m, 0);
    EXPECT_EQ(m.ctx->rtc_h, 0);
    EXPECT_EQ(m.ctx->rtc_dl, 0);
    EXPECT_EQ(m.ctx->rtc_dh, 0x80) << "day carry set, day bit 8 clear";
    // The latched values 1 to 5 from the record are gone: advancing the clock copies the new live
    // registers over them.
    const u8 latched[5] = {0, 0, 0, 0, 0x80};
    EXPECT_EQ(std::memcmp(m.ctx->rtc_latched, latched, 5), 0);
    // One second is 0x400000 cycles, so 0x7FFFFF holds one whole second and 0x3FFFFF more. The
    // whole second is dropped and not added to the clock, which is why rtc_s is 0 and not 1.
    EXPECT_EQ(m.ctx->rtc_cycles, 0x3FFFFFu) << "only the cycles within the second";
    EXPECT_EQ(m.ctx->rtc_running, 1);
}

TEST_F(PersistenceTest, HaltedOrSameTimeClocksGainNothing) {
    gb_config config = *dorvex_default_config();
    config.rtc_use_fixed_time = 1;
    config.rtc_fixed_time = 5000;
    struct Case { u64 saved; u8 dh; u32 version; u8 seconds_after; u8 running; };
    const Case cases[] = {
        {4000, 0x40, 2, 10, 0}, // halted: no time added
        {5000, 0x00, 2, 10, 1}, // same fixed time: nothing added
        {0, 0x00, 1, 10, 1},    // no stored time
        {4990, 0x00, 1, 20, 1}, // version 1 decodes alike
        {6000, 0x00, 2, 10, 1}, // saved in the future: nothing
    };
    // The seconds register is enough to expose a wrong advance: 1000 seconds on the halted clock
    // would show 50, and 5000 seconds counted from a saved time of 0 would show 30. Only 4990 to
    // 5000 adds time, 10 + 10 giving 20.
    for (const Case& c : cases) {
        g_host = Host{};
        g_host.clock["CLOCK"] = rtc_record(c.version, c.saved, 0, {10, 0, 0, 0, c.dh});
        Machine m(make_image(0x0F, 0, "CLOCK"), &config);
        const std::string out = m.install();
        EXPECT_EQ(m.ctx->rtc_s, c.seconds_after) << c.saved;
        EXPECT_EQ(m.ctx->rtc_running, c.running) << c.saved;
        EXPECT_NE(out.find("(serialization v" + std::to_string(c.version) + ")"), std::string::npos) << out;
    }
}

TEST_F(PersistenceTest, ARefusedClockRecordSuppressesEverySaveAfterwards) {
    for (const char* magic : {"CTRG", "XTRG"}) {
        g_host = Host{};
        // Each pass breaks one field only: the right magic with version 3, then a wrong magic with
        // version 2.
        g_host.clock["CLOCK"] = rtc_record(std::strcmp(magic, "CTRG") == 0 ? 3 : 2, 0, 0, {1, 2, 3, 4, 0}, {}, magic);
        Machine m(make_image(0x10, 2, "CLOCK"));
        testing::internal::CaptureStderr();
        m.install();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[GBRT] Rejected RTC data for 'CLOCK': unsupported magic or version; automatic persistence "
                  "overwrite suppressed\n");
        EXPECT_EQ(m.ctx->persistence_rejected, 1);
        EXPECT_EQ(m.ctx->rtc_s, 0) << "nothing applied";

        // Clearing the log here means that any later entry would be a save that reached the host
        // despite the refusal.
        g_host.calls.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(gb_context_save_battery_snapshot(m.ctx, m.ctx->ext_ram, 8192), 0);
        EXPECT_EQ(gb_context_save_ram(m.ctx), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[GBRT] Refusing to overwrite persistence after a rejected load\n"
                  "[GBRT] Refusing to overwrite persistence after a rejected load\n");
        EXPECT_TRUE(g_host.calls.empty());

        // Destruction saves nothing and says why.
        gb_context* ctx = m.ctx;
        testing::internal::CaptureStderr();
        gb_context_destroy(ctx);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[GBRT] Automatic persistence save suppressed because persisted data was rejected during load\n");
        EXPECT_TRUE(g_host.calls.empty());
        m.ctx = gb_context_create(dorvex_default_config()); // for the fixture's destructor
    }
}

TEST_F(PersistenceTest, ClockRecordFallsBackToTheTitleName) {
    // The saved time 0 prevents any advance, so the seconds must come back as exactly 12. RAM code
    // 0 keeps battery calls out of the log compared below.
    g_host.clock["CLOCK"] = rtc_record(2, 0, 0, {12, 0, 0, 0, 0});
    Machine m(make_image(0x10, 0, "CLOCK"));
    std::strcpy(m.ctx->save_name, "RENAMED");
    EXPECT_EQ(m.install(), "[GBRT] Loaded RTC data for 'CLOCK' via legacy title fallback\n");
    EXPECT_EQ(m.ctx->rtc_s, 12);
    EXPECT_EQ(g_host.calls, (std::vector<std::string>{"load_rtc:RENAMED", "load_rtc:CLOCK"}));

    // Nothing under either name: silence, nothing applied.
    g_host = Host{};
    Machine n(make_image(0x10, 0, "CLOCK"));
    std::strcpy(n.ctx->save_name, "RENAMED");
    testing::internal::CaptureStderr();
    EXPECT_EQ(n.install(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(n.ctx->persistence_rejected, 0);
}

TEST_F(PersistenceTest, IgnoredClockRecordsAreNotRead) {
    gb_config config = *dorvex_default_config();
    config.rtc_ignore_persisted = 1;
    g_host.clock["CLOCK"] = rtc_record(2, 0, 0, {9, 9, 9, 9, 0});
    Machine m(make_image(0x10, 0, "CLOCK"), &config);
    EXPECT_EQ(m.install(), "[GBRT] RTC persistence load explicitly ignored\n");
    EXPECT_EQ(m.ctx->rtc_s, 0);
}

TEST_F(PersistenceTest, SavingWritesBatteryAndClockAndReportsEach) {
    gb_config config = *dorvex_default_config();
    config.rtc_use_fixed_time = 1;
    // Eight different bytes make a wrong byte order or a truncated time visible in the stored
    // record.
    config.rtc_fixed_time = 0x0102030405060708ull;
    Machine m(make_image(0x10, 2, "CLOCK"), &config);
    m.install();
    m.ctx->ext_ram[0] = 0xAB;
    m.ctx->rtc_s = 7;
    m.ctx->rtc_dh = 0x41;
    m.ctx->rtc_latched[2] = 9;
    m.ctx->rtc_latch_armed = 1;
    m.ctx->rtc_cycles = 0x123456;
    testing::internal::CaptureStdout();
    EXPECT_EQ(gb_context_save_ram(m.ctx), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[GBRT] Saved battery RAM for 'CLOCK'\n[GBRT] Saved RTC data for 'CLOCK' (serialization v2)\n");
    EXPECT_EQ(g_host.battery["CLOCK"][0], 0xAB);
    const std::vector<u8> expected = rtc_record(2, 0x0102030405060708ull, 0x123456, {7, 0, 0, 0, 0x41}, {0, 0, 9, 0, 0});
    // This is a copy. rtc_record has no argument for the latch-armed byte, so byte 34 is checked
    // alone and cleared before the whole comparison, while the host's record keeps it for the
    // parse below.
    std::vector<u8> stored = g_host.clock["CLOCK"];
    ASSERT_EQ(stored.size(), 40u);
    EXPECT_EQ(stored[34], 1) << "latch armed";
    stored[34] = 0;
    EXPECT_EQ(stored, expected);

    // A record written by the runtime reads back.
    gb_rtc_state state;
    u32 version = 0;
    ASSERT_EQ(gb_parse_rtc_record(g_host.clock["CLOCK"].data(), &state, &version), 1);
    EXPECT_EQ(version, 2u);
    EXPECT_EQ(state.cycles, 0x123456u);
    EXPECT_EQ(state.latched[2], 9);

    g_host.fail_saves = true;
    testing::internal::CaptureStdout();
    // The clock save is still attempted after the battery save has failed, so both messages
    // appear.
    EXPECT_EQ(gb_context_save_ram(m.ctx), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[GBRT] Failed to save battery RAM for 'CLOCK'\n[GBRT] Failed to save RTC data for 'CLOCK'\n");
}

TEST_F(PersistenceTest, SaveResultsWithoutClockOrSlots) {
    Machine plain(make_image(0x03, 2, "PLAIN"));
    plain.install();
    testing::internal::CaptureStdout();
    EXPECT_EQ(gb_context_save_ram(plain.ctx), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_host.clock.count("PLAIN"), 0u);

    // A clock cartridge without the clock slot: the battery is saved, the
    // result is still a failure.
    Machine clock(make_image(0x10, 2, "CLOCK"));
    // install() would set every slot, so this machine gets its own table with the clock save
    // removed.
    gb_platform_callbacks slots = kAllSlots;
    slots.save_rtc = nullptr;
    testing::internal::CaptureStdout();
    gb_set_platform_callbacks(clock.ctx, &slots);
    EXPECT_EQ(gb_context_save_ram(clock.ctx), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_host.battery.count("CLOCK"), 1u);

    // Wrong snapshot length, no data, no external RAM.
    EXPECT_EQ(gb_context_save_battery_snapshot(plain.ctx, plain.ctx->ext_ram, 100), 0);
    EXPECT_EQ(gb_context_save_battery_snapshot(plain.ctx, nullptr, 8192), 0);
    Machine none(make_image(0x10, 0, "CLOCK"));
    none.install();
    EXPECT_EQ(gb_context_save_ram(none.ctx), 0);
}

TEST_F(PersistenceTest, DestructionSavesBatteryRamOnce) {
    Machine m(make_image(0x03, 2, "AUTO"));
    m.install();
    m.ctx->ext_ram[5] = 0x77;
    gb_context* ctx = m.ctx;
    testing::internal::CaptureStdout();
    // The callbacks are still installed, so destruction writes the RAM. Comparing the complete
    // output shows that it happens once.
    gb_context_destroy(ctx);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[GBRT] Saved battery RAM for 'AUTO'\n");
    EXPECT_EQ(g_host.battery["AUTO"][5], 0x77);
    m.ctx = gb_context_create(dorvex_default_config());
}

TEST(RtcAdvance, CarriesThroughEveryUnit) {
    struct Case { u8 s, m, h, dl, dh; u64 n; u8 s2, m2, h2, dl2, dh2; };
    const Case cases[] = {
        {59, 59, 23, 0xFF, 0x01, 1, 0, 0, 0, 0x00, 0x80},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {30, 0, 0, 0, 0, 45, 15, 1, 0, 0, 0},
        {0, 0, 0, 0xFF, 0x00, 86400, 0, 0, 0, 0x00, 0x01},
        {0, 0, 0, 0, 0x80, 60, 0, 1, 0, 0, 0x80},          // carry stays set
        {0, 0, 0, 0, 0x40, 3600, 0, 0, 1, 0, 0x40},        // halt bit kept
        {0, 0, 0, 0, 0x3E, 1, 1, 0, 0, 0, 0x00},           // other DH bits cleared
        {0, 0, 0, 0, 0, 86400ull * 1024, 0, 0, 0, 0, 0x80}, // two wraps of the day counter
    };
    // Seconds carry upwards, so 30 + 45 gives 1 minute 15. The day counter has nine bits: 1024
    // days wrap it twice and leave day 0 with the carry bit set once. That bit stays set until
    // something else clears it.
    for (const Case& c : cases) {
        gb_context* ctx = gb_context_create(dorvex_default_config());
        ctx->rtc_s = c.s; ctx->rtc_m = c.m; ctx->rtc_h = c.h; ctx->rtc_dl = c.dl; ctx->rtc_dh = c.dh;
        // The filler shows that an advance rewrites all five latched registers. For zero seconds
        // the latched values are not checked.
        std::memset(ctx->rtc_latched, 0xEE, 5);
        gb_rtc_advance_seconds(ctx, c.n);
        const u8 got[5] = {ctx->rtc_s, ctx->rtc_m, ctx->rtc_h, ctx->rtc_dl, ctx->rtc_dh};
        const u8 want[5] = {c.s2, c.m2, c.h2, c.dl2, c.dh2};
        EXPECT_EQ(std::memcmp(got, want, 5), 0) << "n=" << c.n << " -> " << int(got[0]) << ":" << int(got[1]) << ":"
                                                << int(got[2]) << " d" << int(got[3]) << " dh" << int(got[4]);
        if (c.n != 0) {
            EXPECT_EQ(std::memcmp(ctx->rtc_latched, want, 5), 0) << c.n;
        }
        gb_context_destroy(ctx);
    }
}

TEST(RtcRecord, ParsingAcceptsVersionsOneAndTwoOnly) {
    struct Case { const char* magic; u32 version; int ok; };
    const Case cases[] = {{"CTRG", 1, 1}, {"CTRG", 2, 1}, {"CTRG", 3, 0}, {"CTRG", 0, 0}, {"ctrg", 2, 0}};
    for (const Case& c : cases) {
        // Live and latched values run on from 1 to 10, so checking the last live byte (5) and the
        // first latched byte (6) pins the boundary between the groups.
        const std::vector<u8> r = rtc_record(c.version, 5, 6, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, c.magic);
        gb_rtc_state state{};
        u32 version = 0;
        EXPECT_EQ(gb_parse_rtc_record(r.data(), &state, &version), c.ok) << c.magic << c.version;
        if (c.ok) {
            EXPECT_EQ(version, c.version);
            EXPECT_EQ(state.saved_time, 5u);
            EXPECT_EQ(state.live[4], 5);
            EXPECT_EQ(state.latched[0], 6);
        }
    }
}

// The port: extensions popped from the top, then the module, each logged.
std::vector<std::string> g_port_log;
void port_log(void* user, int level, const char* name, const char* text) {
    g_port_log.push_back(std::string(static_cast<const char*>(user)) + "|" + std::to_string(level) + "|" + name + "|" +
                         text);
}
// The area argument is reported only when it is null. The expected log has no such mark, so each
// hook must be given a real area.
void deactivate(void* user, void* area) {
    g_port_log.push_back(std::string("hook ") + static_cast<const char*>(user) + (area ? "" : " (no area)"));
}

TEST(Port, DetachDeactivatesExtensionsTopDownThenTheModule) {
    g_port_log.clear();
    gb_context* ctx = gb_context_create(dorvex_default_config());
    gbrt_port* port = static_cast<gbrt_port*>(std::calloc(1, sizeof(gbrt_port)));
    port->module = {"mod", const_cast<char*>("M"), deactivate};
    port->logger = {const_cast<char*>("L"), port_log};
    // Entries are name, user pointer and hook, while the logger puts its user pointer first. The
    // second extension has no hook, so it is logged without a hook call; for the others the hook
    // runs before the log line.
    port->extensions[0] = {"first", const_cast<char*>("E1"), deactivate};
    port->extensions[1] = {"second", const_cast<char*>("E2"), nullptr};
    port->extension_count = 2;
    ctx->port = port;
    gbrt_port_detach(ctx);
    EXPECT_EQ(ctx->port, nullptr);
    EXPECT_EQ(g_port_log, (std::vector<std::string>{"L|0|second|extension deactivated", "hook E1",
                                                    "L|0|first|extension deactivated", "hook M",
                                                    "L|0|mod|module deactivated"}));
    gbrt_port_detach(ctx); // nothing attached: nothing happens
    EXPECT_EQ(g_port_log.size(), 5u);
    gb_context_destroy(ctx);
}

} // namespace
