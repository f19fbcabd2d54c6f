// Cartridge controllers: register writes in, banks and RAM cells out.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "banking.h"
#include "machine_fixture.h"

using namespace machine_fixture;

namespace {

// Checks how cartridge controllers turn bus writes into ROM banks, external RAM cells and clock
// registers. One parameterized test replays the table rows: a row gives the header type and image
// size, its writes go through gb_write8 in order, and the resolver and the bus must then agree on
// both ROM windows. The later tests drive the same registers by hand and compare context fields
// with what the guest reads. State carries over from write to write, so their order is part of
// what is checked.
struct BankCase {
    // Becomes part of the generated test name, so it must be unique in the table and use letters,
    // digits or underscores.
    std::string name;
    u8 cart_type;
    size_t rom_size;
    // Written straight into the context, since these images hold no logo copy in bank 16 that
    // would make detection set it.
    bool multicart;
    std::vector<std::pair<u16, u8>> writes;
    u32 expect_fixed; // bank seen at 0000-3FFF
    u32 expect_switch; // bank seen at 4000-7FFF
};

class BankTable : public ::testing::TestWithParam<BankCase> {};

TEST_P(BankTable, RegisterWritesSelectBanks) {
    const BankCase& c = GetParam();
    std::vector<u8> image = make_image(c.rom_size, c.cart_type);
    Machine m(Model::CgbNative, &image);
    ASSERT_NE(m.ctx, nullptr);
    // Set before the first write, so bank numbers computed during the writes already use the
    // multicart layout.
    m.ctx->mbc1_multicart = c.multicart ? 1 : 0;
    for (auto [addr, value] : c.writes) gb_write8(m.ctx, addr, value);

    // Both ends of each 16 KiB window are probed, so a wrong limit at 3FFF or 4000 shows up as
    // well as a wrong bank.
    EXPECT_EQ(gb_resolve_rom_bank(m.ctx, 0x0000), c.expect_fixed);
    EXPECT_EQ(gb_resolve_rom_bank(m.ctx, 0x3FFF), c.expect_fixed);
    EXPECT_EQ(gb_resolve_rom_bank(m.ctx, 0x4000), c.expect_switch);
    EXPECT_EQ(gb_resolve_rom_bank(m.ctx, 0x7FFF), c.expect_switch);
    // The bus reads through the same resolution.
    EXPECT_EQ(bank_at(m.ctx, 0x0000), c.expect_fixed);
    EXPECT_EQ(bank_at(m.ctx, 0x4000), c.expect_switch);
    // Above the ROM area no bank is ever reported.
    EXPECT_EQ(gb_resolve_rom_bank(m.ctx, 0x8000), 0u);
    EXPECT_EQ(gb_resolve_rom_bank(m.ctx, 0xFFFF), 0u);
}

// 64 banks of 16 KiB, so bank 0x7F wraps to 0x3F; the 256 KiB size below has 16, where 0x13 wraps
// to 3.
constexpr size_t k1M = 1u << 20;
constexpr size_t k256K = 256u << 10;

// MBC1 puts the upper register above five low bits: upper 1 with low 0, which counts as 1, gives
// 0x21, and mode 1 shows 0x20 in the fixed window. Multicart shifts the upper bits by four and
// keeps four low bits, but its zero test still sees five: low 0x10 with upper 1 gives 0x10, while
// low 0 gives 0x11. MBC5 accepts bank 0 and has a ninth bit: 0x100 + 5 is 0x105 in 512 banks and
// wraps to 5 in 64.
INSTANTIATE_TEST_SUITE_P(
    Controllers, BankTable,
    ::testing::Values(
        BankCase{"Mbc1Reset", 0x01, k1M, false, {}, 0, 1},
        BankCase{"Mbc1ZeroMapsOne", 0x01, k1M, false, {{0x2000, 0x00}}, 0, 1},
        BankCase{"Mbc1KeepsFiveBits", 0x01, k1M, false, {{0x2000, 0x20}}, 0, 1},
        BankCase{"Mbc1Bank1F", 0x01, k1M, false, {{0x3FFF, 0x1F}}, 0, 0x1F},
        BankCase{"Mbc1UpperBitsMode0", 0x01, k1M, false, {{0x4000, 0x01}, {0x2000, 0x00}}, 0, 0x21},
        BankCase{"Mbc1UpperBitsMode1", 0x01, k1M, false, {{0x4000, 0x01}, {0x2000, 0x00}, {0x6000, 0x01}}, 0x20, 0x21},
        BankCase{"Mbc1UpperBits3", 0x03, k1M, false, {{0x5FFF, 0x03}, {0x2000, 0x05}, {0x7FFF, 0x01}}, 0x20, 0x25},
        BankCase{"Mbc1SmallRomWraps", 0x01, k256K, false, {{0x4000, 0x01}, {0x6000, 0x01}}, 0, 1},
        BankCase{"Mbc1SmallRomLowWraps", 0x01, k256K, false, {{0x2000, 0x13}}, 0, 3},
        BankCase{"Mbc1MulticartGroupBank0", 0x01, k1M, true, {{0x2000, 0x10}, {0x4000, 0x01}}, 0, 0x10},
        BankCase{"Mbc1MulticartZeroIsOne", 0x01, k1M, true, {{0x2000, 0x00}, {0x4000, 0x01}}, 0, 0x11},
        BankCase{"Mbc1MulticartMode1", 0x01, k1M, true, {{0x4000, 0x02}, {0x2000, 0x03}, {0x6000, 0x01}}, 0x20, 0x23},
        BankCase{"Mbc2SelectViaBit8", 0x05, k256K, false, {{0x0100, 0x0A}}, 0, 0x0A},
        BankCase{"Mbc2EnableDoesNotSwitch", 0x06, k256K, false, {{0x0000, 0x05}}, 0, 1},
        BankCase{"Mbc2ZeroIsOne", 0x05, k256K, false, {{0x2100, 0x00}}, 0, 1},
        BankCase{"Mbc2HighAreaIgnored", 0x05, k256K, false, {{0x4100, 0x03}, {0x6100, 0x03}}, 0, 1},
        BankCase{"Mbc2FourBits", 0x05, k256K, false, {{0x3F00, 0xF7}}, 0, 7},
        BankCase{"Mbc3Bank7FWraps", 0x13, k1M, false, {{0x2000, 0x7F}}, 0, 0x3F},
        BankCase{"Mbc3ZeroIsOne", 0x11, k1M, false, {{0x2000, 0x00}}, 0, 1},
        BankCase{"Mbc3Bank25", 0x10, k1M, false, {{0x3000, 0x25}}, 0, 0x25},
        BankCase{"Mbc5BankZero", 0x19, k1M, false, {{0x2000, 0x00}}, 0, 0},
        BankCase{"Mbc5LowByte", 0x1B, k1M, false, {{0x2FFF, 0x3A}}, 0, 0x3A},
        BankCase{"Mbc5NinthBitWraps", 0x1E, k1M, false, {{0x2000, 0x05}, {0x3000, 0x01}}, 0, 0x05},
        BankCase{"Mbc5NinthBitBigRom", 0x19, 8u << 20, false, {{0x2000, 0x05}, {0x3000, 0x01}}, 0, 0x105},
        BankCase{"Mbc5HighRegisterOneBit", 0x19, 8u << 20, false, {{0x3000, 0xFE}, {0x2000, 0x02}}, 0, 0x02},
        BankCase{"NoControllerFixed", 0x00, 32u << 10, false, {{0x2000, 0x05}}, 0, 1},
        BankCase{"NoControllerOneBank", 0x00, 16u << 10, false, {}, 0, 0},
        BankCase{"GenericRegister", 0x20, k256K, false, {{0x2000, 0x03}}, 0, 3},
        BankCase{"GenericZeroIsOne", 0x20, k256K, false, {{0x2000, 0x20}}, 0, 1}),
    [](const ::testing::TestParamInfo<BankCase>& info) { return info.param.name; });

TEST(BankResolution, ShortImagesAndNullContext) {
    EXPECT_EQ(gb_resolve_rom_bank(nullptr, 0x4000), 0u);
    std::vector<u8> image = make_image(0x3FFF, 0x01);
    Machine m(Model::CgbNative, &image);
    // Asks for bank 5, which an image shorter than one bank can't supply, so the resolver falls
    // back to 0.
    gb_write8(m.ctx, 0x2000, 0x05);
    EXPECT_EQ(gb_resolve_rom_bank(m.ctx, 0x4000), 0u);
    // Offsets beyond the image read as 0xFF instead of out of bounds.
    EXPECT_EQ(gb_read8(m.ctx, 0x4000), 0x00); // bank 0 mirrored; byte 0 is the bank number
    // Offset 0x3FFF equals the image length, so it is the first byte past the end; 7FFF reaches
    // the same offset through bank 0.
    EXPECT_EQ(gb_read8(m.ctx, 0x3FFF), 0xFF);
    EXPECT_EQ(gb_read8(m.ctx, 0x7FFF), 0xFF);
}

TEST(BankRecompute, RomBankFieldFollowsWrites) {
    std::vector<u8> image = make_image(k1M, 0x01);
    Machine m(Model::CgbNative, &image);
    gb_write8(m.ctx, 0x2000, 0x07);
    EXPECT_EQ(m.ctx->rom_bank, 7);
    // The upper register joins the low bits already held: 1 * 32 + 7 is 0x27.
    gb_write8(m.ctx, 0x4000, 0x01);
    EXPECT_EQ(m.ctx->rom_bank, 0x27);
    gb_write8(m.ctx, 0x0000, 0x0A); // enable also recomputes
    EXPECT_EQ(m.ctx->rom_bank, 0x27);

    std::vector<u8> mbc5 = make_image(k1M, 0x19);
    Machine m5(Model::CgbNative, &mbc5);
    gb_write8(m5.ctx, 0x2000, 0x00);
    EXPECT_EQ(m5.ctx->rom_bank, 0);
    gb_write8(m5.ctx, 0x2000, 0x44);
    EXPECT_EQ(m5.ctx->rom_bank, 0x04); // 0x44 modulo 64 banks
}

// --- External RAM --------------------------------------------------------

TEST(ExternalRam, Mbc1RamBankFollowsMode) {
    std::vector<u8> image = make_image(k1M, 0x03, 3); // 32 KiB RAM
    Machine m(Model::CgbNative, &image);
    ASSERT_EQ(m.ctx->ext_ram_size, 32768u);
    gb_write8(m.ctx, 0x0000, 0x0A);
    gb_write8(m.ctx, 0x4000, 0x02);
    EXPECT_EQ(m.ctx->ram_bank, 0); // mode 0: always bank 0
    gb_write8(m.ctx, 0xA010, 0x11);
    EXPECT_EQ(m.ctx->ext_ram[0x10], 0x11);

    gb_write8(m.ctx, 0x6000, 0x01); // mode 1 takes over the upper bits
    EXPECT_EQ(m.ctx->ram_bank, 2);
    gb_write8(m.ctx, 0xA010, 0x22);
    EXPECT_EQ(m.ctx->ext_ram[2 * 0x2000 + 0x10], 0x22);
    gb_write8(m.ctx, 0x4000, 0x03); // in mode 1 the upper register moves the RAM bank too
    EXPECT_EQ(m.ctx->ram_bank, 3);
    // The upper register still holds 3; leaving mode 1 is enough to bring bank 0 back with its
    // earlier byte.
    gb_write8(m.ctx, 0x6000, 0x00);
    EXPECT_EQ(m.ctx->ram_bank, 0);
    EXPECT_EQ(gb_read8(m.ctx, 0xA010), 0x11);
}

TEST(ExternalRam, DisabledOrMissingReadsFF) {
    std::vector<u8> image = make_image(k1M, 0x03, 2);
    Machine m(Model::CgbNative, &image);
    // Stored behind the bus, because the latch is still closed and a guest write would be dropped.
    m.ctx->ext_ram[5] = 0x42;
    EXPECT_EQ(gb_read8(m.ctx, 0xA005), 0xFF); // latch disabled after reset
    gb_write8(m.ctx, 0xA005, 0x99);
    EXPECT_EQ(m.ctx->ext_ram[5], 0x42);
    gb_write8(m.ctx, 0x1FFF, 0x1A); // only the low nibble counts
    EXPECT_EQ(gb_read8(m.ctx, 0xA005), 0x42);
    gb_write8(m.ctx, 0x0000, 0x0B);
    EXPECT_EQ(gb_read8(m.ctx, 0xA005), 0xFF);

    // RAM code 0 means no external RAM, so opening the latch must not make the area readable.
    std::vector<u8> none = make_image(k1M, 0x03, 0);
    Machine n(Model::CgbNative, &none);
    gb_write8(n.ctx, 0x0000, 0x0A);
    EXPECT_EQ(gb_read8(n.ctx, 0xA000), 0xFF);
    gb_write8(n.ctx, 0xA000, 0x12); // dropped, nothing to crash on
    EXPECT_EQ(gb_read8(n.ctx, 0xBFFF), 0xFF);
}

TEST(ExternalRam, SmallRamRepeatsAndBanksWrap) {
    std::vector<u8> image = make_image(k1M, 0x1A, 1); // MBC5, 2 KiB
    Machine m(Model::CgbNative, &image);
    gb_write8(m.ctx, 0x0000, 0x0A);
    gb_write8(m.ctx, 0xA001, 0x5A);
    // Offset 0x801 modulo 0x800 is 1, and so is 0x1801 in the next read.
    EXPECT_EQ(gb_read8(m.ctx, 0xA801), 0x5A);
    EXPECT_EQ(gb_read8(m.ctx, 0xB801), 0x5A);
    gb_write8(m.ctx, 0x4000, 0x0F);
    // The register keeps the number as written; the wrap is applied when RAM is accessed.
    EXPECT_EQ(m.ctx->ram_bank, 15);
    EXPECT_EQ(gb_read8(m.ctx, 0xA001), 0x5A); // 15 * 8 KiB wraps onto the 2 KiB RAM

    std::vector<u8> big = make_image(k1M, 0x1B, 3); // 32 KiB: bank 5 wraps to bank 1
    Machine b(Model::CgbNative, &big);
    gb_write8(b.ctx, 0x0000, 0x0A);
    gb_write8(b.ctx, 0x4000, 0x05);
    gb_write8(b.ctx, 0xA000, 0x77);
    EXPECT_EQ(b.ctx->ext_ram[0x2000], 0x77);
}

// The header grants 8 KiB, but without a controller nothing takes the enable write, so the RAM
// exists and stays out of reach.
TEST(ExternalRam, NoControllerRamStaysDisabled) {
    std::vector<u8> image = make_image(32u << 10, 0x08, 2);
    Machine m(Model::CgbNative, &image);
    ASSERT_EQ(m.ctx->ext_ram_size, 8192u);
    gb_write8(m.ctx, 0x0000, 0x0A);
    gb_write8(m.ctx, 0xA000, 0x12);
    EXPECT_EQ(m.ctx->ext_ram[0], 0);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0xFF);
}

// MBC2 decodes 0000-3FFF by address bit 8: clear reaches the RAM enable, set reaches the bank
// register.
TEST(ExternalRam, Mbc2NibblesMirrorEvery512Bytes) {
    std::vector<u8> image = make_image(k256K, 0x06, 3); // header size code ignored
    Machine m(Model::CgbNative, &image);
    ASSERT_EQ(m.ctx->ext_ram_size, 512u);
    gb_write8(m.ctx, 0x0100, 0x0A); // bit 8 set: a bank select, not the enable
    EXPECT_EQ(m.ctx->ram_enabled, 0);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0xFF);
    gb_write8(m.ctx, 0x0000, 0x0A);
    ASSERT_EQ(m.ctx->ram_enabled, 1);
    // Four bits are kept: 0xA5 is stored as 0x05 and read as 0xF5, with the upper nibble set. A3FF
    // and BFFF reach the same cell, since 0x3FF and 0x1FFF modulo 0x200 are both 0x1FF.
    gb_write8(m.ctx, 0xA1FF, 0xA5);
    EXPECT_EQ(m.ctx->ext_ram[0x1FF], 0x05);
    EXPECT_EQ(gb_read8(m.ctx, 0xA3FF), 0xF5);
    EXPECT_EQ(gb_read8(m.ctx, 0xBFFF), 0xF5);
    gb_write8(m.ctx, 0x4000, 0x00); // writes above 3FFF change nothing
    EXPECT_EQ(m.ctx->ram_enabled, 1);
}

// --- MBC3 clock registers -------------------------------------------------

class Mbc3Clock : public ::testing::Test {
protected:
    // Declared before m because members are built in declaration order and m is given this
    // vector's address.
    std::vector<u8> image = make_image(k1M, 0x10, 3);
    Machine m{Model::CgbNative, &image};
    // The RAM enable also gates the clock registers, so it has to be open before a test maps one.
    void SetUp() override { gb_write8(m.ctx, 0x0000, 0x0A); }
    void latch() {
        gb_write8(m.ctx, 0x6000, 0x00);
        gb_write8(m.ctx, 0x6000, 0x01);
    }
};

// Values 00-03 pick a RAM bank and 08-0C a clock register. Both appear at A000-BFFF, so rtc_mapped
// tells which one an access reaches.
TEST_F(Mbc3Clock, MappingSwitchesBetweenRamAndRegisters) {
    gb_write8(m.ctx, 0x4000, 0x03);
    gb_write8(m.ctx, 0xA000, 0x33);
    EXPECT_EQ(m.ctx->ext_ram[3 * 0x2000], 0x33);
    gb_write8(m.ctx, 0x4000, 0x08);
    EXPECT_EQ(m.ctx->rtc_mapped, 1);
    EXPECT_EQ(m.ctx->rtc_register, 0x08);
    gb_write8(m.ctx, 0x4000, 0x05); // neither RAM bank nor register: ignored
    EXPECT_EQ(m.ctx->rtc_mapped, 1);
    EXPECT_EQ(m.ctx->ram_bank, 3);
    gb_write8(m.ctx, 0x4000, 0x0D);
    EXPECT_EQ(m.ctx->rtc_register, 0x08);
    gb_write8(m.ctx, 0x4000, 0x03);
    EXPECT_EQ(m.ctx->rtc_mapped, 0);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0x33);
}

TEST_F(Mbc3Clock, LiveWritesAreReducedAndReadsShowTheLatch) {
    // Seconds and minutes are stored modulo 60 and hours modulo 24: 75 becomes 15, 125 becomes 5
    // and 30 becomes 6. The day registers take these values unchanged.
    struct { u8 reg; u8 written; u8 stored; } cases[] = {
        {0x08, 75, 15}, {0x09, 59, 59}, {0x09, 125, 5}, {0x0A, 30, 6}, {0x0B, 0xFE, 0xFE}, {0x0C, 0xC1, 0xC1},
    };
    for (auto c : cases) {
        gb_write8(m.ctx, 0x4000, c.reg);
        gb_write8(m.ctx, 0xA000, c.written);
        // Listed in register order so that 0x08 to 0x0C index it from 0, and rebuilt after each
        // write to pick up the new value.
        u8 live[] = {m.ctx->rtc_s, m.ctx->rtc_m, m.ctx->rtc_h, m.ctx->rtc_dl, m.ctx->rtc_dh};
        EXPECT_EQ(live[c.reg - 0x08], c.stored) << "register " << int(c.reg) << " value " << int(c.written);
    }
    // Until latched the guest still sees the old (zero) copy.
    gb_write8(m.ctx, 0x4000, 0x08);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0x00);
    latch();
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 15);
    gb_write8(m.ctx, 0xA000, 20);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 15); // live write leaves the latch alone
    gb_write8(m.ctx, 0x4000, 0x0C);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0xC1);
    // Disabled RAM hides the registers too.
    gb_write8(m.ctx, 0x0000, 0x00);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0xFF);
}

TEST_F(Mbc3Clock, LatchNeedsZeroThenOne) {
    // Set directly, so a later read of 0 proves that no copy was made and 10 that one was.
    m.ctx->rtc_s = 10;
    gb_write8(m.ctx, 0x4000, 0x08);
    gb_write8(m.ctx, 0x6000, 0x01); // 1 without 0: nothing
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0);
    gb_write8(m.ctx, 0x6000, 0x00);
    gb_write8(m.ctx, 0x6000, 0x00); // 0, 0 disarms
    gb_write8(m.ctx, 0x6000, 0x01);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0);
    gb_write8(m.ctx, 0x6000, 0x00);
    gb_write8(m.ctx, 0x6000, 0x02); // other values disarm
    gb_write8(m.ctx, 0x6000, 0x01);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0);
    latch();
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 10);
}

// Bit 6 of DH is the halt flag: 0x40 stops the clock; 0x01 clears the flag, which restarts it, and
// keeps bit 0.
TEST_F(Mbc3Clock, DhHaltBitStopsAndStartsTheClock) {
    gb_write8(m.ctx, 0x4000, 0x0C);
    gb_write8(m.ctx, 0xA000, 0x40);
    EXPECT_EQ(m.ctx->rtc_running, 0);
    gb_write8(m.ctx, 0xA000, 0x01);
    EXPECT_EQ(m.ctx->rtc_running, 1);
    EXPECT_EQ(m.ctx->rtc_dh, 0x01);
}

} // namespace
