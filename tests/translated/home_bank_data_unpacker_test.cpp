// The compressed-data unpacker (0x0CAA) on the synthetic cartridge. A
// test-side encoder writes streams under both signatures (R N C with its
// 18-byte header, R N X with its 3-byte one) from a list of codes and keeps
// the bytes they stand for; each stream, run translated and compared with
// the interpreter through the routine harness, must unpack to exactly those
// bytes. The edge rows run the same way; the lockstep runs every path of the
// routine one instruction at a time with vertical blanks taken inside it;
// and pcs inside the routine's bytes that are no instruction start of it are
// dispatched and run as the interpreter runs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "opcodes.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_harness.h"
#include "support/translated_test.h"
#include "support/unpacker_stream.h"

using namespace home_bank;
using translated_harness::difference;
using translated_harness::step;
using unpacker_stream::Signature;
using unpacker_stream::Stream;

namespace {

constexpr u16 kUnpack = 0x0CAA, kUnpackLast = 0x0DB9;
constexpr u16 kSource = 0xC300;  // streams in work RAM (bank 0, then bank 1)
constexpr u16 kDest = 0x8000;    // output into VRAM with the LCD off, as the game's tile loaders do
constexpr size_t kDestRoom = 0x2000;

// Every code: literals, the three-bit short copy, each length code (3, 4,
// 5, 6, 7, 8 and the length byte, 0xF8 and 0xF9 among them), literal runs
// of n = 0, 7 and 15, every offset-code form (high parts 0-15, so more than
// 3,840 bytes come first), a chunk end that goes on, and the final end.
// `shift` literals at the front move every later code to another place in
// the bit bytes.
Stream every_code(Signature sig, int shift = 0, u8 header_fill = 0x00) {
    Stream s(sig, header_fill);
    for (int k = 0; k < 24 + shift; ++k) s.literal(static_cast<u8>(0x30 + k * 5));
    s.match(2, 1);
    s.match(2, 17);
    s.match(2, 24);
    s.match(3, 5);
    s.match(4, 9);
    s.match(5, 2);
    s.match(6, 30);
    s.match(7, 7);
    s.match(8, 1);
    s.run(0, 0x11);
    s.run(15, 0x90);
    s.run(7, 0x40);
    s.literal(0x7E);
    s.match(8, 1);
    s.end(true);
    s.match(200, 97, true);
    for (int k = 0; k < 15; ++k) s.match(250, 97 + k);
    s.match(256, 3, true);  // length byte 0xF8
    s.match(1, 5, true);    // length byte 0xF9
    s.match(7, 40, true);   // 0xFF
    s.match(2, 300, true);  // 0xFA, a two-byte copy from beyond the short code's reach
    for (int h = 0; h < 16; ++h) {
        s.literal(static_cast<u8>(0xA0 + h));
        s.match(3 + (h % 6), h * 256 + 1 + (h * 37) % 256);
    }
    s.end(true);
    s.literal(0x5A);
    s.end(false);
    EXPECT_TRUE(s.valid) << "a back-reference before the output";
    return s;
}

// The stream of the lockstep: every code again (about 5,000 bytes of
// output), each code family at every place in the bit bytes, so that a
// refill falls on each bit read.
Stream every_path(Signature sig) {
    Stream s(sig, 0x21, 3);
    for (int k = 0; k < 9; ++k) s.literal(static_cast<u8>(0x61 + k));
    s.match(2, 3);
    s.run(0, 0x33);
    s.run(1, 0x55);
    for (int k = 0; k < 16; ++k) s.match(250, 30 + k);
    for (int k = 0; k < 120; ++k) {
        s.literal(static_cast<u8>(k));
        s.match(2 + k % 8, (k % 16) * 256 + 1 + (3 * k) % 256, k % 8 == 7);
        if (k % 3 == 1) s.end(true);
        if (k % 10 == 4) s.run(k % 16, static_cast<u8>(k));
    }
    s.end(false);
    EXPECT_TRUE(s.valid) << "a back-reference before the output";
    return s;
}

// Stream bytes at kSource (the two low WRAM banks, bank 1 selected), the
// LCD off so every VRAM write lands, and the registers of the call.
void place(gb_context* ctx, const std::vector<u8>& src, u16 bc) {
    kit::bus_write(ctx, 0xFF40, 0x00);
    kit::set_ram(ctx, guest::lcdc_shadow, 0x00);  // lcdc_shadow: the vertical blank keeps the LCD off
    kit::bus_write(ctx, 0xFF70, 1);
    for (size_t k = 0; k < src.size(); ++k) kit::bus_write(ctx, static_cast<u16>(kSource + k), src[k]);
    ctx->hl = kSource;
    ctx->de = kDest;
    ctx->bc = bc;
    ctx->a = 0x99;
    ctx->flag_c = 1;
    ctx->flag_z = 1;
}

std::vector<u8> vram_out(const gb_context* ctx, size_t n) {
    return std::vector<u8>(ctx->vram, ctx->vram + n);  // VRAM bank 0 from 0x8000
}

class HomeBankDataUnpacker : public kit::TranslatedTest {
protected:
    HomeBankDataUnpacker() : TranslatedTest(built(), {"data_unpacker"}) {}
};

// Streams made with every code under both signatures unpack to the bytes
// they stand for (4,900 of them, back-references up to 4,096 bytes back), on
// the translated machine exactly as on the interpreter; the whole routine
// runs native. DE ends one past the last byte, HL one past the last stream
// byte, BC = 0 and the carry clear. The RNC header's fifteen bytes change
// nothing.
TEST_F(HomeBankDataUnpacker, EveryCodeUnpacksToItsInput) {
    struct Case {
        const char* name;
        Stream s;
    };
    const Case cases[] = {
        {"RNC", every_code(Signature::Rnc)},
        {"RNC, other header bytes", every_code(Signature::Rnc, 0, 0xE7)},
        {"RNX", every_code(Signature::Rnx)},
        {"RNX, codes shifted by three literals", every_code(Signature::Rnx, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.s.out.size(), kDestRoom);
        ASSERT_GT(c.s.out.size(), 15u * 256u + 256u);
        kit::RoutineCall call;
        call.entry = kUnpack;
        call.setup = [&c](gb_context* ctx) { place(ctx, c.s.bytes, 0x1234); };
        call.max_frames = 60;
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        EXPECT_GT(run.counted.native_in("data_unpacker"), 10000u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(vram_out(ctx, c.s.out.size()), c.s.out);
        EXPECT_EQ(ctx->de, kDest + c.s.out.size());
        EXPECT_EQ(ctx->hl, kSource + c.s.bytes.size());
        EXPECT_EQ(ctx->bc, 0x0000);
        EXPECT_EQ(ctx->flag_c, 0);
        EXPECT_EQ(ctx->sp, call.sp);
    }
}

// The edge rows, each against the interpreter: the 8-byte example, plain
// data behind a near-signature, a first bit byte whose dropped bits are
// set, runs of 12 and 72 bytes, the length bytes 0xF8 (256 bytes) and 0xF9
// (1 byte), and a chunk end followed by a 1 that goes on.
TEST_F(HomeBankDataUnpacker, EdgeRows) {
    struct Case {
        const char* name;
        std::vector<u8> src;
        u16 bc;
        std::vector<u8> want;
        size_t consumed;  // stream bytes taken
    };
    std::vector<Case> cases;
    cases.push_back({"the 8-byte example", {0x52, 0x4E, 0x58, 0x1B, 0x41, 0x00, 0xC0, 0x00}, 0x0777, {0x41, 0x41, 0x41}, 8});
    {
        std::vector<u8> plain = {0x52, 0x4E, 0x41, 0x52, 0x4E, 0x43, 0x00, 0xFF, 0x10};
        for (int k = 0; k < 40; ++k) plain.push_back(static_cast<u8>(k * 3));
        cases.push_back({"0x52 0x4E 0x41: plain, BC bytes from the first", plain, 0x0031, plain, 0x31});
    }
    {
        // First bit byte 0x3F: its top two bits are skipped, the first code
        // is 1 1 1 1 with the length byte 0 (an end), then 1 (go on), then
        // 1 0 1 1 1 (a run); with 0xFF in their place the stream means the
        // same.
        for (u8 dropped : {0, 3}) {
            Stream s(Signature::Rnx, 0, dropped);
            s.end(true);
            s.run(2, 0x44);
            s.end(false);
            EXPECT_EQ(s.bytes[3], dropped ? 0xFF : 0x3F);
            cases.push_back({dropped ? "first bit byte 0xFF" : "first bit byte 0x3F", s.bytes, 0, s.out, s.bytes.size()});
        }
    }
    for (int n : {0, 15}) {
        Stream s(Signature::Rnc);
        s.run(n, static_cast<u8>(0x20 + n));
        s.end(false);
        EXPECT_EQ(s.out.size(), n == 0 ? 12u : 72u);
        cases.push_back({n == 0 ? "run n = 0: 12 bytes" : "run n = 15: 72 bytes", s.bytes, 0, s.out, s.bytes.size()});
    }
    for (int len : {256, 1}) {
        Stream s(Signature::Rnx);
        s.literal(0x7E);
        s.literal(0x81);
        s.match(len, 2, true);
        EXPECT_TRUE(s.valid);
        EXPECT_EQ(s.bytes[s.length_byte_at], len == 256 ? 0xF8 : 0xF9);
        s.end(false);
        cases.push_back({len == 256 ? "length byte 0xF8: 256 bytes" : "length byte 0xF9: 1 byte", s.bytes, 0, s.out, s.bytes.size()});
    }
    {
        Stream s(Signature::Rnx);
        s.literal(0x7E);
        s.match(8, 1);  // offset 1, length 8 after one 0x7E: nine 0x7E
        s.end(true);
        s.literal(0x01);
        s.end(false);
        EXPECT_TRUE(s.valid);
        EXPECT_EQ(s.out, std::vector<u8>({0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x01}));
        cases.push_back({"end then 1 continues", s.bytes, 0, s.out, s.bytes.size()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool plain = c.src[2] != 0x43 && c.src[2] != 0x58;
        kit::RoutineCall call;
        call.entry = kUnpack;
        call.setup = [&c](gb_context* ctx) {
            place(ctx, c.src, c.bc);
            for (size_t k = 0; k < 0x200; ++k) ctx->vram[k] = 0xEE;
        };
        if (plain) call.spans = {"data_unpacker", "copy_bytes_vector", "copy_bytes_loop"};
        const kit::RoutineRun run = kit::run_checked(built(), call);
        EXPECT_EQ(run.counted.interpreted, 0u);
        const gb_context* ctx = run.translated.get();
        EXPECT_EQ(vram_out(ctx, c.want.size()), c.want);
        EXPECT_EQ(ctx->vram[c.want.size()], 0xEE) << "one byte too many";
        EXPECT_EQ(ctx->de, kDest + c.want.size());
        EXPECT_EQ(ctx->hl, kSource + c.consumed);
        EXPECT_EQ(ctx->bc, 0x0000);
        if (plain) {
            EXPECT_EQ(ctx->a, 0);
            EXPECT_EQ(ctx->flag_z, 1);
        } else {
            EXPECT_EQ(ctx->flag_c, 0);
        }
    }
}

// Data in a switchable ROM bank that the caller maps: the routine reads it
// there and switches no bank.
TEST_F(HomeBankDataUnpacker, ReadsTheBankTheCallerMapped) {
    const Stream s = every_path(Signature::Rnc);
    const kit::BuiltImage img = builder().patch_at(0x0B, 0x5B28, s.bytes, "packed tiles").build();
    ASSERT_TRUE(img.ok()) << img.report();
    kit::RoutineCall call;
    call.entry = kUnpack;
    call.setup = [](gb_context* ctx) {
        place(ctx, {}, 0);
        kit::map_rom_bank(ctx, 0x0B);
        ctx->hl = 0x5B28;
    };
    const kit::RoutineRun run = kit::run_checked(img, call);
    const gb_context* ctx = run.translated.get();
    EXPECT_EQ(vram_out(ctx, s.out.size()), s.out);
    EXPECT_EQ(ctx->hl, 0x5B28 + s.bytes.size());
    EXPECT_EQ(kit::ram(ctx, guest::current_rom_bank), 0x0B);
    EXPECT_EQ(gb_resolve_rom_bank(const_cast<gb_context*>(ctx), 0x4000), 0x0Bu);
}

// The instruction starts of the routine, read from the image: one after the
// other from 0x0CAA to 0x0DB9.
std::set<u16> instruction_starts(const std::vector<u8>& img) {
    std::set<u16> starts;
    for (u32 pc = kUnpack; pc <= kUnpackLast;) {
        starts.insert(static_cast<u16>(pc));
        const u8 op = img[pc];
        pc += op == 0xCB ? 2 : gb_opcodes[op].length;
    }
    return starts;
}

// Every path of the routine in lockstep with the interpreter, one
// instruction at a time: both signatures and the plain copy, with a
// vertical blank raised at three points inside each run (the handler, game
// mode 0, runs between two of the routine's instructions and returns into
// it). The machines agree at every boundary, every one of the 188
// instruction starts is run on the translated machine, natively, and the
// output is the stream's.
TEST_F(HomeBankDataUnpacker, EveryPathInLockstepWithVerticalBlanksInside) {
    const std::set<u16> starts = instruction_starts(image());
    ASSERT_EQ(starts.size(), 188u);
    EXPECT_EQ(*starts.rbegin(), 0x0DB7);
    constexpr u16 kLoop = 0x780F, kSp = 0xDFF0;
    struct Case {
        const char* name;
        std::vector<u8> src, want;
        u16 bc;
        std::vector<uint64_t> raise_at;
    };
    std::vector<u8> plain = {0x52, 0x4E, 0x42};
    for (int k = 0; k < 200; ++k) plain.push_back(static_cast<u8>(0xC0 ^ k));
    const Stream rnc = every_path(Signature::Rnc), rnx = every_path(Signature::Rnx);
    const Case cases[] = {
        {"RNC", rnc.bytes, rnc.out, 0, {3, 700, 9000}},
        {"RNX", rnx.bytes, rnx.out, 0, {12, 2500, 7000}},
        {"plain", plain, plain, static_cast<u16>(plain.size()), {1, 500, 1100}},
    };
    std::set<u16> visited;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            place(ctx, c.src, c.bc);
            ctx->sp = kSp;
            kit::bus_write(ctx, kSp - 1, kLoop >> 8);
            kit::bus_write(ctx, kSp - 2, kLoop & 0xFF);
            ctx->sp = kSp - 2;
            ctx->pc = kUnpack;
            kit::set_ram(ctx, guest::vblank_flag, 0);
            ctx->hram[0] = 0xC9;  // the sprite DMA routine the game mode calls: a lone RET
            kit::bus_write(ctx, guest::game_mode, 0);  // game mode 0
            ctx->io[0x0F] = 0x00;
            ctx->io[0x80] = 0x01;  // IE: vertical blank only
            ctx->ime = 1;
        }
        const kit::CountMark from = kit::mark(t.get());
        int handled = 0;
        uint64_t steps = 0;
        for (; steps < 200000 && t->pc != kLoop; ++steps) {
            for (uint64_t r : c.raise_at)
                if (steps == r) {
                    ASSERT_GE(t->pc, kUnpack) << "the interrupt must come inside the routine";
                    t->io[0x0F] |= 0x01;
                    i->io[0x0F] |= 0x01;
                }
            if (t->pc >= kUnpack && t->pc <= kUnpackLast) visited.insert(t->pc);
            const u8 flag = kit::ram(t.get(), guest::vblank_flag);
            step(t.get());
            step(i.get());
            const std::string d = difference(t.get(), i.get());
            ASSERT_TRUE(d.empty()) << "step " << steps << ": " << d;
            if (kit::ram(t.get(), guest::vblank_flag) == 1 && flag == 0) {
                ++handled;
                kit::set_ram(t.get(), guest::vblank_flag, 0);
                kit::set_ram(i.get(), guest::vblank_flag, 0);
            }
        }
        ASSERT_EQ(t->pc, kLoop);
        EXPECT_EQ(handled, 3);
        EXPECT_EQ(t->sp, kSp);
        EXPECT_EQ(vram_out(t.get(), c.want.size()), c.want);
        const kit::Counted counted = kit::since(from, t.get());
        EXPECT_GT(counted.native_in("data_unpacker"), 0u);
        EXPECT_GT(counted.native_in("vblank_handler"), 0u);
    }
    std::vector<u16> missed;
    for (u16 pc : starts)
        if (!visited.count(pc)) missed.push_back(pc);
    std::string listed;
    for (u16 pc : missed) listed += " " + std::to_string(pc);
    EXPECT_TRUE(missed.empty()) << missed.size() << " instruction starts never run:" << listed;
    for (u16 pc : visited) EXPECT_TRUE(starts.count(pc)) << "ran 0x" << std::hex << pc << ", no instruction start";
}

// Pcs inside the routine's bytes: 0x0D16 is an instruction start (the bit
// read after the rotate) and runs in the routine's own case; 0x0D13 and
// 0x0D1D (operands that also decode as jumps, to 0x11CB and 0xE50D) and
// 0x0D7F (an operand 0xC9, a return) have no case, and the translated
// machine runs their real bytes in the interpreter, exactly as the
// all-interpreted one does: a pc without a case of its own does not run
// someone else's instruction.
TEST_F(HomeBankDataUnpacker, PcsInsideTheRoutineRunTheirOwnBytes) {
    struct Case {
        u16 pc;
        bool native;
        u16 next;  // pc after the one instruction
        int steps;
    };
    const Case cases[] = {{0x0D16, true, 0x0D17, 12}, {0x0D13, false, 0x11CB, 6}, {0x0D1D, false, 0xE50D, 3}, {0x0D7F, false, 0x780F, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pc);
        auto t = machine(image(), true), i = machine(image(), false);
        ASSERT_TRUE(t && i);
        for (gb_context* ctx : {t.get(), i.get()}) {
            place(ctx, {0x80, 0x12, 0x34, 0x56}, 0);
            ctx->a = 0x40;
            ctx->bc = 0x0002;
            ctx->sp = 0xDFF0;
            kit::bus_write(ctx, 0xDFF0, 0x0F);
            kit::bus_write(ctx, 0xDFF1, 0x78);
            ctx->pc = c.pc;
            ctx->ime = 0;
        }
        const kit::CountMark from = kit::mark(t.get());
        const uint64_t interpreted_before = t->interpreted_instructions;
        step(t.get());
        step(i.get());
        ASSERT_EQ(difference(t.get(), i.get()), "");
        EXPECT_EQ(t->pc, c.next);
        if (c.native) {
            EXPECT_EQ(kit::since(from, t.get()).native_in("data_unpacker"), 1u);
        } else {
            EXPECT_EQ(t->interpreted_instructions, interpreted_before + 1);
        }
        ASSERT_EQ(translated_harness::lockstep(t.get(), i.get(), static_cast<uint64_t>(c.steps)), "");
    }
}

}  // namespace
