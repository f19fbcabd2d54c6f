// The savestate file: layout, round trips, every refusal and its message,
// truncated files, restored fields that would index memory out of range,
// write failures that show only when the file is flushed, and names already
// taken, which are never written through or over.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "apu.h"
#include "gb.h"
#include "ppu.h"
#include "savestate.h"
#include "support/file_size_limit.h"

namespace {

// Saves whole machines through gb_context_save_state_file, inspects or damages the bytes, and
// feeds them back to gb_context_load_state_file. Machine owns a context, scramble fills it with
// repeatable state, and Snapshot copies out what a load could touch. The refusal tests load a
// damaged copy of one scrambled machine's file into a machine scrambled from another seed, so even
// a partly applied load shows as a difference from the earlier Snapshot. gtest's output capture is
// global: a CaptureStdout or CaptureStderr has to be closed by its GetCaptured call before the
// next one of that stream begins.
constexpr size_t kHeader = 56;
constexpr size_t kBody = 1256;
// The sum of the sections without external RAM: 56 + 1256 + 32768 WRAM + 16384 VRAM + 160 OAM +
// 127 HRAM + 129 I/O + 161520 picture unit + 192 sound unit = 212592. A change to a section's size
// moves this total and the offsets counted back from it.
constexpr size_t kFullSizeNoExtRam = 212592;

// Every 256-byte page repeats the same i * 31 pattern shifted by its page number, and salt shifts
// the whole image, so salts 1 and 2 give images of one size with different contents. Bytes 0x147
// and 0x149, the cartridge type and RAM size of the header, are set last; size must be greater
// than 0x149.
std::vector<u8> make_image(size_t size, u8 cart_type, u8 ram_code, u8 salt = 0) {
    std::vector<u8> image(size);
    for (size_t i = 0; i < size; ++i) image[i] = static_cast<u8>(i * 31 + (i >> 8) + salt);
    image[0x147] = cart_type;
    image[0x149] = ram_code;
    return image;
}

std::string temp_path(const std::string& name) {
    return ::testing::TempDir() + "savestate_" + std::to_string(getpid()) + "_" + name;
}

// A file that cannot be opened reads as an empty vector, not an error; the caller of read_testrom
// relies on that to notice a missing ROM.
std::vector<u8> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::vector<u8>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The runtime only ever creates its file new; saving again under one name
// clears the name first, as the player does with its scratch file.
int save_anew(gb_context* ctx, const std::string& path) {
    std::remove(path.c_str());
    return gb_context_save_state_file(ctx, path.c_str());
}

bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Little-endian: bytes 47 42 53 56 give 0x56534247. The top byte is widened to u32 first, because
// as an int a value of 0x80 or more would be shifted into the sign bit.
u32 get32(const std::vector<u8>& b, size_t at) {
    return static_cast<u32>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<u32>(b[at + 3]) << 24));
}
void put32(std::vector<u8>& b, size_t at, u32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
}

// The context is loaded from this object's own copy of the image. The destructor body runs before
// the members are destroyed, so those bytes are still alive while gb_context_destroy works. ctx is
// null if creation failed, which some tests assert first.
struct Machine {
    std::vector<u8> image;
    gb_context* ctx = nullptr;
    Machine(const std::vector<u8>& img, const gb_config* config = dorvex_default_config()) : image(img) {
        ctx = gb_context_create(config);
        if (ctx) {
            gb_context_load_rom(ctx, image.data(), image.size());
            ctx->cart_type = image[0x147];
            gb_context_reset(ctx, true);
        }
    }
    ~Machine() { gb_context_destroy(ctx); }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
};

// Everything a load may change, to prove that a refused load changed nothing.
struct Snapshot {
    // The vectors are deep copies, so a Snapshot stays as it was while the context changes. ppu
    // and apu are taken as the raw bytes of the whole struct, so a field added to them is covered
    // without a change here.
    std::vector<u8> body, ext, wram, vram, oam, hram, io, ppu, apu;
    u32 pending, to_sample;
    u16 divider_start;
    u8 carry_start, speed_start;

    // body is sized to kBody up front because gb_serialize_state writes straight into it, so kBody
    // has to follow the body's real size. A machine without external RAM has size 0 and gives an
    // empty ext; ext_ram_size must match the memory really attached, because that many bytes are
    // read.
    explicit Snapshot(const gb_context* ctx)
        : body(kBody), ext(ctx->ext_ram, ctx->ext_ram + ctx->ext_ram_size), wram(ctx->wram, ctx->wram + GB_WRAM_SIZE),
          vram(ctx->vram, ctx->vram + GB_VRAM_SIZE), oam(ctx->oam, ctx->oam + GB_OAM_SIZE),
          hram(ctx->hram, ctx->hram + GB_HRAM_SIZE), io(ctx->io, ctx->io + GB_IO_SIZE),
          ppu(reinterpret_cast<const u8*>(ctx->ppu), reinterpret_cast<const u8*>(ctx->ppu) + sizeof(gb_ppu)),
          apu(reinterpret_cast<const u8*>(ctx->apu), reinterpret_cast<const u8*>(ctx->apu) + sizeof(gb_apu)),
          pending(ctx->audio_pending_cycles), to_sample(ctx->audio_cycles_to_sample),
          divider_start(ctx->audio_divider_start), carry_start(ctx->audio_carry_start),
          speed_start(ctx->audio_speed_start) {
        gb_serialize_state(ctx, body.data());
    }
    // The machine state proper, without the lazy-audio run.
    bool same_machine(const Snapshot& o) const {
        return body == o.body && ext == o.ext && wram == o.wram && vram == o.vram && oam == o.oam && hram == o.hram &&
               io == o.io && ppu == o.ppu && apu == o.apu;
    }
    bool operator==(const Snapshot& o) const {
        return body == o.body && ext == o.ext && wram == o.wram && vram == o.vram && oam == o.oam && hram == o.hram &&
               io == o.io && ppu == o.ppu && apu == o.apu && pending == o.pending && to_sample == o.to_sample &&
               divider_start == o.divider_start && carry_start == o.carry_start && speed_start == o.speed_start;
    }
};

// Fills a machine with state that differs from a fresh one everywhere it can.
void scramble(gb_context* ctx, u32 seed) {
    // The same seed gives the same bytes, so failures repeat, and tests give source and target
    // different seeds so that their memories differ before the load.
    std::mt19937 rng(seed);
    auto fill = [&](u8* p, size_t n) {
        for (size_t i = 0; i < n; ++i) p[i] = static_cast<u8>(rng());
    };
    fill(ctx->wram, GB_WRAM_SIZE);
    fill(ctx->vram, GB_VRAM_SIZE);
    fill(ctx->oam, GB_OAM_SIZE);
    fill(ctx->hram, GB_HRAM_SIZE);
    fill(ctx->io, GB_IO_SIZE);
    if (ctx->ext_ram) fill(ctx->ext_ram, ctx->ext_ram_size);
    fill(ctx->ppu->color_index, sizeof(ctx->ppu->color_index));
    fill(ctx->ppu->bg_palette_ram, 64);
    ctx->ppu->scx = static_cast<u8>(rng());
    ctx->ppu->line = 77;
    ctx->ppu->ly = 77;
    ctx->ppu->mode = 3;
    ctx->ppu->dot = 100;
    ctx->ppu->sprites = 3;
    ctx->ppu->sprite_oam_index[0] = 39;
    // These go through gb_audio_write, not straight into io, so that the sound unit's own state
    // changes too; the earlier fill only touched the raw register bytes.
    gb_audio_write(ctx, 0xFF24, 0x35);
    gb_audio_write(ctx, 0xFF12, 0xF3);
    gb_audio_write(ctx, 0xFF14, 0x87);
    ctx->apu->ch1_duty_pos = 5;
    ctx->apu->sample_phase = 4000000;
    ctx->a = 0x12; ctx->f = 0xB0; ctx->b = 0x34; ctx->c = 0x56; ctx->d = 0x78; ctx->e = 0x9A;
    ctx->h = 0xBC; ctx->l = 0xDE; ctx->sp = 0xCFF0; ctx->pc = 0x4321;
    ctx->flag_z = 1; ctx->flag_c = 1; ctx->ime = 1; ctx->halted = 1; ctx->exit_flag = 1;
    ctx->double_speed = 1; ctx->speed_carry = 1;
    ctx->config.reserved12 = 4242;
    std::strcpy(ctx->save_name, "OVERRIDE");
    ctx->rom_bank = 3; ctx->ram_bank = 1; ctx->wram_bank = 5; ctx->vram_bank = 1;
    ctx->rtc_mapped = 1; ctx->rtc_register = 0x0A; ctx->rtc_s = 30; ctx->rtc_latched[4] = 0x41;
    // 0x3FFFFF = 4194303 is the highest clock count below a whole second of 4194304 cycles.
    ctx->rtc_cycles = 0x3FFFFF; ctx->dispatch_carried32 = 0xDEADBEEF; ctx->dispatch_carried16 = 0xBEEF;
    // tima_reload 0x83 is accepted with its top bit set, while 5 and 0x85 are both refused, so the
    // load must look past that bit when it checks the range.
    ctx->divider = 0x1FF3; ctx->tima_reload = 0x83; ctx->oam_dma_index = 17; ctx->oam_dma_remaining = 300;
    ctx->hdma_source = 0x1230; ctx->hdma_dest = 0x8800; ctx->stall_cycles = 64; ctx->serial_remaining = 999;
    // The picture unit lags by 100 cycles, a distance the load accepts; it refuses one that lags
    // by nearly the whole counter.
    ctx->cycles = 0xFEDCBA98; ctx->ppu_synced_cycles = 0xFEDCBA98 - 100;
    ctx->total_cycles = 0x1122334455667788ull; ctx->frame_cycles = 7000;
    ctx->lcd_spans = 9; ctx->lcd_off_cycles = 1ull << 40; ctx->total_fallbacks = 5; ctx->interpreted_cycles = 77;
    ctx->session_table[3] = gb_interpreter_session{1, 2, 0x4000, 10, 20, 30, 40};
    ctx->session_table[15] = gb_interpreter_session{1, 0xFFFF, 0xFFFF, ~0ull, 1, 2, 3};
    ctx->frame_count = 123456789;
}

class SavestateTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Removal results are ignored: a name may be listed several times or never have been
        // created. std::remove takes away a link itself, not its target, so the planted links are
        // cleaned up as well.
        for (const auto& p : paths) std::remove(p.c_str());
    }
    std::string path(const std::string& name) {
        paths.push_back(temp_path(name));
        return paths.back();
    }
    std::vector<std::string> paths;
};

TEST_F(SavestateTest, FileLayoutAndSize) {
    Machine m(make_image(0x8000, 0x00, 0));
    ASSERT_NE(m.ctx, nullptr);
    const std::string p = path("layout.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(m.ctx, p.c_str()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[GBRT] Saved state to " + p + "\n");
    const std::vector<u8> bytes = read_file(p);
    ASSERT_EQ(bytes.size(), kFullSizeNoExtRam);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "GBSV");
    // Pairs of header offset and expected u32: version 9, image size, external RAM size, the sizes
    // of WRAM, VRAM, OAM, HRAM, I/O, picture unit and sound unit, then a reserved word. Offsets 8
    // and 12 are left out because they hold the image hash, checked below.
    struct { size_t offset; u32 value; } fields[] = {
        {4, 9}, {16, 0x8000}, {20, 0}, {24, 32768}, {28, 16384}, {32, 160}, {36, 127}, {40, 129}, {44, 161520},
        {48, 192}, {52, 0},
    };
    for (const auto& f : fields) EXPECT_EQ(get32(bytes, f.offset), f.value) << "header offset " << f.offset;
    const u64 hash = get32(bytes, 8) | (static_cast<u64>(get32(bytes, 12)) << 32);
    EXPECT_EQ(hash, gb_savestate_image_hash(m.ctx));
    // The body begins with the register file F, A, C, B, E, D, L, H.
    EXPECT_EQ(bytes[kHeader + 0], m.ctx->f);
    EXPECT_EQ(bytes[kHeader + 1], m.ctx->a);
    // Memories follow the body in order; the sound record closes the file.
    EXPECT_EQ(std::memcmp(&bytes[kHeader + kBody], m.ctx->wram, GB_WRAM_SIZE), 0);
    EXPECT_EQ(std::memcmp(&bytes[kFullSizeNoExtRam - 192], m.ctx->apu, 192), 0);

    Machine with_ram(make_image(0x8000, 0x03, 2));
    ASSERT_EQ(with_ram.ctx->ext_ram_size, 8192u);
    const std::string q = path("layout_ram.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(with_ram.ctx, q.c_str()), 1);
    testing::internal::GetCapturedStdout();
    const std::vector<u8> ram_bytes = read_file(q);
    EXPECT_EQ(ram_bytes.size(), kFullSizeNoExtRam + 8192);
    EXPECT_EQ(get32(ram_bytes, 20), 8192u);
}

TEST_F(SavestateTest, SaveLoadSaveIsByteIdenticalAndRestoresEverything) {
    // Cartridge type 0 runs without external RAM and type 3 with it, so the optional section is
    // tested both absent and present. Both rounds use the same two names, which is why the saves
    // go through save_anew.
    for (u8 cart : {0x00, 0x03}) {
        const std::vector<u8> image = make_image(0x8000, cart, cart ? 3 : 0);
        Machine a(image), b(image);
        ASSERT_NE(a.ctx, nullptr);
        scramble(a.ctx, 99 + cart);
        const std::string first = path("first.state"), second = path("second.state");
        testing::internal::CaptureStdout();
        ASSERT_EQ(save_anew(a.ctx, first), 1);
        ASSERT_EQ(gb_context_load_state_file(b.ctx, first.c_str()), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("[GBRT] Loaded state from " + first + "\n"), std::string::npos);

        EXPECT_TRUE(Snapshot(a.ctx).body == Snapshot(b.ctx).body);
        Snapshot sa(a.ctx), sb(b.ctx);
        EXPECT_EQ(sa.wram, sb.wram);
        EXPECT_EQ(sa.ext, sb.ext);
        EXPECT_EQ(sa.ppu, sb.ppu);
        EXPECT_EQ(sa.apu, sb.apu);
        EXPECT_EQ(b.ctx->total_cycles, 0x1122334455667788ull);
        EXPECT_STREQ(b.ctx->save_name, "OVERRIDE");
        EXPECT_EQ(b.ctx->session_table[15].calls, ~0ull);
        EXPECT_EQ(b.ctx->config.reserved12, 4242u);
        // The lazy-audio run is recomputed from the restored clock state.
        EXPECT_EQ(b.ctx->audio_pending_cycles, 0u);
        EXPECT_EQ(b.ctx->audio_divider_start, 0x1FF3);
        EXPECT_EQ(b.ctx->audio_carry_start, 1);
        EXPECT_EQ(b.ctx->audio_speed_start, 1);

        testing::internal::CaptureStdout();
        ASSERT_EQ(save_anew(b.ctx, second), 1);
        testing::internal::GetCapturedStdout();
        // Comparing whole files also covers body fields that no line above names: one that
        // scramble changed and that is saved but not loaded would differ in the second file.
        EXPECT_EQ(read_file(first), read_file(second)) << "cart " << int(cart);
    }
}

TEST_F(SavestateTest, SavingBringsTheSoundUnitUpToDate) {
    Machine m(make_image(0x8000, 0x00, 0));
    // Plants 500 cycles the sound unit has not been run for yet. The save must run them first, or
    // the file would hold a stale sound record and the cycles would be lost on load, since a load
    // starts with nothing pending.
    m.ctx->audio_pending_cycles = 500;
    m.ctx->audio_divider_start = 0x0100;
    const std::string p = path("sync.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(m.ctx, p.c_str()), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m.ctx->audio_pending_cycles, 0u);
    // 0xA0 is the offset inside the 192-byte sound record, so the word lies at 212592 - 192 + 160
    // = 212560. A new machine has generated nothing before, so it reads exactly 500.
    EXPECT_EQ(get32(read_file(p), kFullSizeNoExtRam - 192 + 0xA0), 500u) << "cycles_generated in the file";
}

// A finished frame nobody has asked for yet goes into the file in RGB, as it
// would have been converted at once: whether it still lies in the working
// frame or was parked before the next frame's drawing.
TEST_F(SavestateTest, SavingConvertsAFinishedFrame) {
    for (const u8 owed : {1, 2}) {
        Machine m(make_image(0x8000, 0x00, 0));
        gb_ppu* ppu = m.ctx->ppu;
        for (u32 i = 0; i < PPU_PIXELS; i++) ppu->frame_bgr555[i] = static_cast<u16>(i * 977u);
        if (owed == 2) {
            ppu_park_frame(ppu);
            // Wiping the working frame stands for the next frame's drawing and proves that the
            // conversion reads the parked pixels.
            std::memset(ppu->frame_bgr555, 0, sizeof ppu->frame_bgr555);
        }
        m.ctx->frame_rgb_owed = owed;
        const std::string p = path(owed == 1 ? "frame-1.state" : "frame-2.state");
        testing::internal::CaptureStdout();
        ASSERT_EQ(gb_context_save_state_file(m.ctx, p.c_str()), 1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(m.ctx->frame_rgb_owed, 0);
        const std::vector<u8> file = read_file(p);
        // The picture unit record sits just before the sound record, at 212592 - 192 - 161520 =
        // 50880; frame_rgba is then found by its place in the struct.
        const size_t rgba_at = kFullSizeNoExtRam - 192 - sizeof(gb_ppu) + offsetof(gb_ppu, frame_rgba);
        // Both ends and two pixels between are sampled, four bytes each. Pixel 12345 holds 12345 *
        // 977 = 12061065, cut to 16 bits 2441, and must appear converted at rgba_at + 49380.
        for (u32 i : {0u, 1u, 12345u, PPU_PIXELS - 1u})
            EXPECT_EQ(get32(file, rgba_at + 4 * i), ppu_bgr555_to_rgba(static_cast<u16>(i * 977u))) << int(owed) << " " << i;
    }
}

struct Refusal {
    const char* name;
    size_t offset;   // byte to change (file offset)
    u32 value;       // written as u32 at offset, or truncation length
    bool truncate;
    std::string message; // %s is replaced by the path
};

TEST_F(SavestateTest, EveryRefusalHasItsMessageAndChangesNothing) {
    const std::vector<u8> image = make_image(0x8000, 0x00, 0);
    Machine source(image);
    scramble(source.ctx, 5);
    const std::string good = path("good.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(source.ctx, good.c_str()), 1);
    testing::internal::GetCapturedStdout();
    const std::vector<u8> valid = read_file(good);

    // A case changes a single word or the length, so the message shows which check fired. The
    // magic word 0x56534247 is GBSV read little-endian; flipping its lowest bit turns the G into
    // F. Two of the lengths fall one byte short of an edge: 55 of 56 header bytes, and 1311 of the
    // 1312 in header plus body.
    const Refusal cases[] = {
        {"magic", 0, 0x56534247 ^ 1, false, "[GBRT] Savestate has invalid magic: %s\n"},
        {"version 8", 4, 8, false, "[GBRT] Savestate version mismatch for %s (got 8, expected 9)\n"},
        {"hash", 8, 0x01020304, false, "[GBRT] Savestate ROM mismatch for %s\n"},
        {"image size", 16, 0x4000, false, "[GBRT] Savestate ROM mismatch for %s\n"},
        {"ext ram", 20, 8192, false, "[GBRT] Savestate memory layout mismatch for %s\n"},
        {"wram", 24, 16384, false, "[GBRT] Savestate memory layout mismatch for %s\n"},
        {"vram", 28, 8192, false, "[GBRT] Savestate memory layout mismatch for %s\n"},
        {"oam", 32, 0, false, "[GBRT] Savestate memory layout mismatch for %s\n"},
        {"hram", 36, 128, false, "[GBRT] Savestate memory layout mismatch for %s\n"},
        {"io", 40, 128, false, "[GBRT] Savestate memory layout mismatch for %s\n"},
        {"ppu", 44, 0, false, "[GBRT] Savestate PPU layout mismatch for %s\n"},
        {"apu", 48, 191, false, "[GBRT] Savestate APU layout mismatch for %s\n"},
        {"no header", 0, 55, true, "[GBRT] Failed to read savestate header: %s\n"},
        {"empty", 0, 0, true, "[GBRT] Failed to read savestate header: %s\n"},
        {"short body", 0, kHeader + kBody - 1, true, ""},
        {"inside wram", 0, kHeader + kBody + 100, true, "[GBRT] Failed to load savestate data: %s\n"},
        {"inside apu", 0, kFullSizeNoExtRam - 1, true, "[GBRT] Failed to load savestate data: %s\n"},
    };
    for (const Refusal& c : cases) {
        std::vector<u8> bytes = valid;
        if (c.truncate) {
            bytes.resize(c.value);
        } else {
            put32(bytes, c.offset, c.value);
        }
        // c is a reference into cases, so &c - cases is its index and gives each case its own
        // file; a loop by value would break this.
        const std::string p = path(std::string("refused_") + std::to_string(&c - cases));
        write_file(p, bytes);
        Machine target(image);
        scramble(target.ctx, 17);
        const Snapshot before(target.ctx);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(gb_context_load_state_file(target.ctx, p.c_str()), 0) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        std::string expected = c.message;
        if (const size_t at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, p);
        EXPECT_EQ(err, expected) << c.name;
        EXPECT_TRUE(Snapshot(target.ctx) == before) << c.name;
    }

    // A missing file.
    Machine target(image);
    testing::internal::CaptureStderr();
    EXPECT_EQ(gb_context_load_state_file(target.ctx, "/nonexistent-dir/x.state"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[GBRT] Failed to open savestate for reading: /nonexistent-dir/x.state\n");
}

TEST_F(SavestateTest, AFileOfAnotherImageIsRefusedEvenWithTheSameSize) {
    // Salt 1 and salt 2 give images of 0x8000 bytes with the same cartridge bytes, so only the
    // hash can tell the two apart.
    Machine a(make_image(0x8000, 0x00, 0, 1)), b(make_image(0x8000, 0x00, 0, 2));
    const std::string p = path("other.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(a.ctx, p.c_str()), 1);
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(gb_context_load_state_file(b.ctx, p.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[GBRT] Savestate ROM mismatch for " + p + "\n");
    // The same image with external RAM attached refuses a file without it.
    Machine c(make_image(0x8000, 0x00, 0, 1));
    // c has the image of a, so the hash check passes and the refusal must come from the external
    // RAM size: 0 in the file, 8192 here.
    c.ctx->ext_ram = static_cast<u8*>(std::calloc(1, 8192));
    c.ctx->ext_ram_size = 8192;
    testing::internal::CaptureStderr();
    EXPECT_EQ(gb_context_load_state_file(c.ctx, p.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[GBRT] Savestate memory layout mismatch for " + p + "\n");
}

TEST_F(SavestateTest, TruncationAnywhereLeavesTheContextUnchanged) {
    // A small cartridge keeps each load cheap; external RAM adds a section.
    const std::vector<u8> image = make_image(0x150, 0x00, 2);
    Machine source(image);
    ASSERT_EQ(source.ctx->ext_ram_size, 8192u);
    scramble(source.ctx, 3);
    const std::string p = path("truncated.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(source.ctx, p.c_str()), 1);
    testing::internal::GetCapturedStdout();
    const std::vector<u8> full = read_file(p);

    Machine target(image);
    scramble(target.ctx, 4);
    const Snapshot before(target.ctx);
    // Every length through the header and body, each section edge and its
    // neighbours, and a prime stride through the sections.
    std::vector<size_t> lengths;
    // Lengths 0 to 1313 cover every cut inside header and body, the cut exactly after them at
    // 1312, and one byte beyond.
    for (size_t n = 0; n <= kHeader + kBody + 1; ++n) lengths.push_back(n);
    size_t edge = kHeader + kBody;
    // Sections in file order, external RAM first. edge starts at 1312 and walks through 9504,
    // 42272, 58656 and so on to the end at 220784.
    for (size_t size : {size_t{8192}, size_t{GB_WRAM_SIZE}, size_t{GB_VRAM_SIZE}, size_t{GB_OAM_SIZE},
                        size_t{GB_HRAM_SIZE}, size_t{GB_IO_SIZE}, sizeof(gb_ppu), size_t{192}}) {
        for (size_t d : {size_t{0}, size_t{1}, size_t{2}}) {
            lengths.push_back(edge + d);
            if (edge >= d) lengths.push_back(edge - d);
        }
        edge += size;
    }
    ASSERT_EQ(edge, full.size());
    for (size_t n = kHeader + kBody; n < full.size(); n += 1009) lengths.push_back(n);
    lengths.push_back(full.size() - 1);

    // One target and one Snapshot serve every length: each load must leave the target unchanged,
    // so the first that does not stops the test through the ASSERT.
    for (size_t n : lengths) {
        if (n >= full.size()) continue;
        write_file(p, std::vector<u8>(full.begin(), full.begin() + static_cast<long>(n)));
        testing::internal::CaptureStderr();
        ASSERT_EQ(gb_context_load_state_file(target.ctx, p.c_str()), 0) << n;
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(Snapshot(target.ctx) == before) << "length " << n;
    }
    // The whole file loads; extra bytes after it are ignored; the reserved
    // header word is not checked.
    std::vector<u8> longer = full;
    longer.insert(longer.end(), {1, 2, 3, 4});
    put32(longer, 52, 0xFFFFFFFF);
    write_file(p, longer);
    testing::internal::CaptureStdout();
    EXPECT_EQ(gb_context_load_state_file(target.ctx, p.c_str()), 1);
    testing::internal::GetCapturedStdout();
    // same_machine is used instead of == because a successful load recomputes the pending audio
    // run from the clock state and does not copy it from the source.
    EXPECT_TRUE(Snapshot(target.ctx).same_machine(Snapshot(source.ctx)));
}

// bytes are laid over the valid file at offset within the chosen section, so a multi-byte field is
// listed lowest byte first: {0xA0, 0x86, 0x01, 0} is 0x186A0 = 100000.
struct BadField {
    const char* name;
    size_t offset; // within its section
    int section;   // 0 body, 1 picture unit, 2 sound unit
    std::vector<u8> bytes;
    const char* message;
};

TEST_F(SavestateTest, RestoredIndexFieldsOutOfRangeAreRefused) {
    const std::vector<u8> image = make_image(0x8000, 0x00, 0);
    Machine source(image);
    scramble(source.ctx, 8);
    const std::string good = path("index.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(source.ctx, good.c_str()), 1);
    testing::internal::GetCapturedStdout();
    const std::vector<u8> valid = read_file(good);
    const size_t ppu_at = kFullSizeNoExtRam - 192 - sizeof(gb_ppu);
    const size_t apu_at = kFullSizeNoExtRam - 192;
    const char* memory = "[GBRT] Savestate memory layout mismatch for %s\n";
    const char* picture = "[GBRT] Savestate PPU layout mismatch for %s\n";
    const char* sound = "[GBRT] Savestate APU layout mismatch for %s\n";

    const BadField cases[] = {
        {"wram bank 0", 0x163, 0, {0}, memory},
        {"wram bank 8", 0x163, 0, {8}, memory},
        {"vram bank 2", 0x164, 0, {2}, memory},
        {"clock register 0x0D", 0x16C, 0, {0x0D}, memory},
        {"clock mapped without a register", 0x16B, 0, {1, 0}, memory},
        {"oam dma index past OAM", 0x188, 0, {161}, memory},
        {"save name without terminator", 0x120, 0, std::vector<u8>(64, 'A'), memory},
        {"TIMA reload state 5", 0x182, 0, {5}, memory},
        {"TIMA reload state 0x85", 0x182, 0, {0x85}, memory},
        {"clock cycles of a whole second", 0x1B8, 0, {0, 0, 0x40, 0, 0, 0, 0, 0}, memory},
        {"clock cycles beyond reason", 0x1B8, 0, {0, 0, 0, 0, 0, 0, 0, 0x80}, memory},
        {"picture unit far behind the clock", 0x1DC, 0, {0, 0, 0, 0}, memory},
        {"line 154", offsetof(gb_ppu, line), 1, {154}, picture},
        {"LY 200", offsetof(gb_ppu, ly), 1, {200}, picture},
        {"drawing on line 150", offsetof(gb_ppu, ly), 1, {150, 150}, picture},
        {"mode 4", offsetof(gb_ppu, mode), 1, {4, 0, 0, 0}, picture},
        {"visible mode 7", offsetof(gb_ppu, visible_mode), 1, {7}, picture},
        {"irq mode 9", offsetof(gb_ppu, irq_mode), 1, {9}, picture},
        {"dot 100000", offsetof(gb_ppu, dot), 1, {0xA0, 0x86, 0x01, 0}, picture},
        {"pixel 161", offsetof(gb_ppu, pixel_x), 1, {161, 0}, picture},
        {"11 objects", offsetof(gb_ppu, sprites), 1, {11}, picture},
        {"object index 40", offsetof(gb_ppu, sprite_oam_index) + 9, 1, {40}, picture},
        {"object height 9", offsetof(gb_ppu, sprite_height), 1, {9}, picture},
        {"hblank 1000 dots", offsetof(gb_ppu, hblank_dots), 1, {0xE8, 0x03}, picture},
        {"duty position 8", offsetof(gb_apu, ch1_duty_pos), 2, {8, 0, 0, 0}, sound},
        {"duty position -1", offsetof(gb_apu, ch2_duty_pos), 2, {0xFF, 0xFF, 0xFF, 0xFF}, sound},
        {"wave position 32", offsetof(gb_apu, ch3_position), 2, {32, 0, 0, 0}, sound},
        {"volume 16", offsetof(gb_apu, ch4_volume), 2, {16, 0, 0, 0}, sound},
        {"envelope timer 9", offsetof(gb_apu, ch2_envelope_timer), 2, {9, 0, 0, 0}, sound},
        {"sweep timer -1", offsetof(gb_apu, sweep_timer), 2, {0xFF, 0xFF, 0xFF, 0xFF}, sound},
        {"sequencer step 8", offsetof(gb_apu, frame_seq_step), 2, {8, 0, 0, 0}, sound},
        {"sample phase at the threshold", offsetof(gb_apu, sample_phase), 2, {0, 0, 0x40, 0}, sound},
    };
    for (const BadField& c : cases) {
        std::vector<u8> bytes = valid;
        const size_t base = c.section == 0 ? kHeader : c.section == 1 ? ppu_at : apu_at;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<long>(base + c.offset));
        const std::string p = path("bad_field");
        write_file(p, bytes);
        Machine target(image);
        scramble(target.ctx, 21);
        const Snapshot before(target.ctx);
        testing::internal::CaptureStderr();
        EXPECT_EQ(gb_context_load_state_file(target.ctx, p.c_str()), 0) << c.name;
        std::string expected = c.message;
        expected.replace(expected.find("%s"), 2, p);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), expected) << c.name;
        EXPECT_TRUE(Snapshot(target.ctx) == before) << c.name;
    }
}

TEST_F(SavestateTest, ARestoredConfigurationIsNormalised) {
    const std::vector<u8> image = make_image(0x8000, 0x00, 0);
    Machine source(image);
    // DMG together with cgb_compat 1 is a pair that contradicts itself; the load keeps the model
    // and clears the flag instead of refusing the file.
    source.ctx->config.model = GB_MODEL_DMG;
    source.ctx->config.cgb_compat = 1;
    source.ctx->config.rtc_fixed_time = 77;
    const std::string p = path("config.state");
    testing::internal::CaptureStdout();
    ASSERT_EQ(gb_context_save_state_file(source.ctx, p.c_str()), 1);
    Machine target(image);
    ASSERT_EQ(gb_context_load_state_file(target.ctx, p.c_str()), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(target.ctx->config.model, static_cast<u32>(GB_MODEL_DMG));
    EXPECT_EQ(target.ctx->config.cgb_compat, 0) << "compatibility mode only exists on the CGB model";
    EXPECT_EQ(target.ctx->config.rtc_fixed_time, 77u);

    // The flag is still 1 in the source, so with the CGB model it comes through unchanged. This
    // shows that the flag does reach the file and that the model decides whether the load keeps
    // it.
    source.ctx->config.model = GB_MODEL_CGB;
    testing::internal::CaptureStdout();
    ASSERT_EQ(save_anew(source.ctx, p), 1);
    ASSERT_EQ(gb_context_load_state_file(target.ctx, p.c_str()), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(target.ctx->config.cgb_compat, 1);
}

TEST_F(SavestateTest, MissingPrerequisitesGiveZeroSilently) {
    Machine m(make_image(0x8000, 0x00, 0));
    gb_context* bare = gb_context_create(dorvex_default_config());
    const std::string p = path("never.state");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(gb_context_save_state_file(m.ctx, ""), 0);
    EXPECT_EQ(gb_context_save_state_file(m.ctx, nullptr), 0);
    EXPECT_EQ(gb_context_save_state_file(nullptr, p.c_str()), 0);
    EXPECT_EQ(gb_context_save_state_file(bare, p.c_str()), 0);
    // p does not exist, yet no message about opening it may appear, so the check for a loaded ROM
    // has to come before the file is opened.
    EXPECT_EQ(gb_context_load_state_file(bare, p.c_str()), 0);
    EXPECT_EQ(gb_context_load_state_file(m.ctx, ""), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(file_exists(p));
    gb_context_destroy(bare);
}

TEST_F(SavestateTest, AFailedWriteLeavesNoFileBehind) {
    Machine m(make_image(0x8000, 0x00, 0));
    const std::string p = path("failed.state");
    // External RAM declared but missing: the write fails after opening.
    m.ctx->ext_ram_size = 2048;
    testing::internal::CaptureStderr();
    EXPECT_EQ(gb_context_save_state_file(m.ctx, p.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[GBRT] Failed to write savestate: " + p + "\n");
    m.ctx->ext_ram_size = 0;
    EXPECT_FALSE(file_exists(p));

    testing::internal::CaptureStderr();
    EXPECT_EQ(gb_context_save_state_file(m.ctx, "/nonexistent-dir/x.state"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[GBRT] Failed to open savestate for writing: /nonexistent-dir/x.state\n");
}

// What stands at a name, without following a link.
std::string entry_at(const std::string& p) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) {
        char target[512] = {};
        ssize_t n = ::readlink(p.c_str(), target, sizeof target - 1);
        return "link to " + std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
    }
    if (S_ISFIFO(st.st_mode)) return "FIFO";
    if (S_ISDIR(st.st_mode)) return "directory";
    if (S_ISREG(st.st_mode)) return "file of " + std::to_string(st.st_size) + " bytes";
    return "something else";
}

TEST_F(SavestateTest, ATakenNameIsNeverWrittenThroughOrOverwritten) {
    Machine m(make_image(0x8000, 0x00, 0));
    const std::string outside = path("outside.bin"), nowhere = path("nowhere.bin");
    const std::vector<u8> precious(3000, 0x5A);
    write_file(outside, precious);
    // Each plant puts something different at the name. An ASSERT inside a lambda leaves only that
    // lambda, so a failed plant is reported but the loop goes on.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"a file", [&](const std::string& at) { write_file(at, std::vector<u8>(10, 0x55)); }},
        {"a link to a file", [&](const std::string& at) { ASSERT_EQ(::symlink(outside.c_str(), at.c_str()), 0); }},
        {"a dangling link", [&](const std::string& at) { ASSERT_EQ(::symlink(nowhere.c_str(), at.c_str()), 0); }},
        {"a FIFO", [&](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        const std::string at = path(std::string("taken_") + std::to_string(&c - cases) + ".state");
        c.plant(at);
        const std::string before = entry_at(at);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        // For the FIFO, a save that simply opened it for writing would wait for a reader that
        // never comes, so a regression there hangs the test.
        EXPECT_EQ(gb_context_save_state_file(m.ctx, at.c_str()), 0) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[GBRT] Failed to open savestate for writing: " + at + "\n")
            << c.what;
        EXPECT_EQ(entry_at(at), before) << c.what << ": the name was changed";
        // A save that followed the links would show here and in the next check: it would replace
        // the 3000 bytes of outside or create nowhere.
        EXPECT_EQ(read_file(outside), precious) << c.what;
        EXPECT_FALSE(file_exists(nowhere)) << c.what;
    }
}

TEST_F(SavestateTest, AnErrorThatShowsOnlyAtTheFlushIsAFailedSave) {
    Machine m(make_image(0x8000, 0x00, 0));
    const std::string p = path("cut_short.state");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    int saved;
    {
        // The whole file goes out at the flush, which the limit cuts short.
        FileSizeLimit limit(4096);
        if (!limit.ok()) {
            // Both captures are closed before the skip, which returns from the test and would
            // otherwise leave the output redirected.
            testing::internal::GetCapturedStdout();
            testing::internal::GetCapturedStderr();
            GTEST_SKIP() << "cannot lower the file size limit";
        }
        saved = gb_context_save_state_file(m.ctx, p.c_str());
    }
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no success line";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[GBRT] Failed to write savestate: " + p + "\n");
    EXPECT_FALSE(file_exists(p)) << "the partial file stays behind";
}

// Real machines: a colour demo and a picture test run in chunks of uneven
// length; at every stop the saved state loads into a fresh machine, saves
// back byte for byte, and both machines then run on identically.
std::vector<u8> read_testrom(const char* relative) {
    const char* env = std::getenv("DORVEX_TESTROMS");
    const std::string dir = env && env[0] ? env : DORVEX_DEFAULT_TESTROMS;
    return read_file(dir + "/" + relative);
}

// Runs n cycles, starting a new frame whenever one finishes, as a host does.
void run_for(gb_context* ctx, u32 n) {
    const u32 start = ctx->cycles;
    // The difference is unsigned, so it holds across the counter's wrap: from 0xFFFFFF00 to
    // 0x00000100 is 0x200 = 512 cycles. The loop calls gb_run_cycles only with at least 1 cycle
    // left, which matters because a budget of 0 means no limit.
    while (ctx->cycles - start < n) {
        gb_run_cycles(ctx, n - (ctx->cycles - start));
        // With frame_ready set, gb_run_cycles returns at once with 0 cycles run, so without this
        // reset the loop would never end.
        if (ctx->frame_ready) gb_reset_frame(ctx);
    }
}

TEST_F(SavestateTest, RunningMachinesRestoreAndRunOnIdentically) {
    // A copy, so the shared default configuration keeps its model; runs points at dmg, which
    // therefore has to outlive the loop.
    gb_config dmg = *dorvex_default_config();
    dmg.model = GB_MODEL_DMG;
    const struct { const char* rom; const gb_config* config; } runs[] = {
        {"homebrew/back-to-color/back-to-color.gbc", dorvex_default_config()},
        {"acid2/cgb-acid2.gbc", dorvex_default_config()},
        {"acid2/dmg-acid2.gb", &dmg},
    };
    for (const auto& run : runs) {
        const char* rom = run.rom;
        const std::vector<u8> image = read_testrom(rom);
        // The skip leaves the whole test, so the ROMs listed after a missing one are not run
        // either.
        if (image.empty()) GTEST_SKIP() << "test ROM not present: " << rom;
        Machine a(image, run.config);
        ASSERT_NE(a.ctx, nullptr);
        std::mt19937 rng(2024);
        std::uniform_int_distribution<u32> chunk(1, 40000);
        const std::string first = path("run_a.state"), second = path("run_b.state");
        // A stop runs two chunks of 1 to 40000 cycles, so 60 stops come to about 120 * 20000 = 2.4
        // million cycles, some 34 frames of 70224. Uneven chunks put the stops at varied points
        // within a frame.
        for (int stop = 0; stop < 60; ++stop) {
            run_for(a.ctx, chunk(rng));
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            ASSERT_EQ(save_anew(a.ctx, first), 1);
            Machine b(image, run.config);
            const int loaded = gb_context_load_state_file(b.ctx, first.c_str());
            const std::string err = testing::internal::GetCapturedStderr();
            ASSERT_EQ(loaded, 1) << rom << " stop " << stop << ": " << err;
            ASSERT_EQ(save_anew(b.ctx, second), 1);
            ASSERT_EQ(read_file(first), read_file(second)) << rom << " stop " << stop;
            const u32 more = chunk(rng);
            // a goes on from its live state and b from the file, with the same chunk, so anything
            // the file leaves out that affects the saved state shows in the second comparison.
            run_for(a.ctx, more);
            run_for(b.ctx, more);
            ASSERT_EQ(save_anew(a.ctx, first), 1);
            ASSERT_EQ(save_anew(b.ctx, second), 1);
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(read_file(first), read_file(second)) << rom << ": diverged after restore at stop " << stop;
        }
        EXPECT_GT(a.ctx->frame_count, 20u);
    }
}

} // namespace
