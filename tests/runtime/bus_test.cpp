// The memory map: regions, banking, echo and unusable areas, the register
// table, the picture unit's locks and the OAM DMA bus conflicts.
#include <gtest/gtest.h>

#include <vector>

#include "bus.h"
#include "machine_fixture.h"
#include "ppu.h"

using namespace machine_fixture;

namespace {

// Checks what a CPU access reaches across the address space. A typical test plants bytes straight
// in the context's arrays, goes through gb_read8 or gb_write8 and compares the two, which tells
// banking, mirroring, masking and refused accesses apart. Picture unit modes and OAM DMA state are
// set by hand too, so locks and bus conflicts can be tested at a chosen moment without running the
// clock. Several tests switch the screen off first, because a lock would otherwise hide the effect
// under test.
class Bus : public ::testing::Test {
protected:
    // MBC5 with 64 ROM banks and 32 KiB of RAM, so there are banks to switch in both the ROM and
    // the RAM area.
    std::vector<u8> image = make_image(1u << 20, 0x1B, 3);
};

TEST_F(Bus, WorkRamBanksThroughSvbk) {
    Machine m(Model::CgbNative, &image);
    // Fills each 4 KiB bank with its own number, so a read tells which bank answered.
    for (u32 i = 0; i < GB_WRAM_SIZE; ++i) m.ctx->wram[i] = static_cast<u8>(i >> 12);
    EXPECT_EQ(gb_read8(m.ctx, 0xC000), 0);
    EXPECT_EQ(gb_read8(m.ctx, 0xD000), 1); // bank 1 after reset
    // Three bits count, and 0 stands for bank 1 both in use and when read back. The upper five
    // bits read as 1: 0xFA selects bank 2 and returns 0xF8 | 2.
    struct { u8 written; u8 bank; u8 reads_back; } cases[] = {
        {0x00, 1, 0xF9}, {0x01, 1, 0xF9}, {0x05, 5, 0xFD}, {0x07, 7, 0xFF}, {0xFA, 2, 0xFA}, {0x08, 1, 0xF9},
    };
    for (auto c : cases) {
        gb_write8(m.ctx, 0xFF70, c.written);
        EXPECT_EQ(m.ctx->wram_bank, c.bank) << int(c.written);
        EXPECT_EQ(gb_read8(m.ctx, 0xFF70), c.reads_back) << int(c.written);
        EXPECT_EQ(gb_read8(m.ctx, 0xDFFF), c.bank) << int(c.written);
    }
    gb_write8(m.ctx, 0xFF70, 3);
    gb_write8(m.ctx, 0xD123, 0x42);
    EXPECT_EQ(m.ctx->wram[3 * 0x1000 + 0x123], 0x42);
    // C000-CFFF stays on bank 0 although bank 3 is selected.
    gb_write8(m.ctx, 0xC123, 0x24);
    EXPECT_EQ(m.ctx->wram[0x123], 0x24);
}

// Echo addresses sit 0x2000 above their work-RAM cell: FDFF is DDFF, offset 0xDFF of the selected
// bank, so with bank 2 it is 0x2DFF in the array.
TEST_F(Bus, EchoAreaMirrorsWorkRam) {
    Machine m(Model::CgbNative, &image);
    m.ctx->wram[0x123] = 0x9C;
    EXPECT_EQ(gb_read8(m.ctx, 0xE123), 0x9C);
    gb_write8(m.ctx, 0xFF70, 2);
    gb_write8(m.ctx, 0xFDFF, 0x31);
    EXPECT_EQ(m.ctx->wram[2 * 0x1000 + 0xDFF], 0x31);
    EXPECT_EQ(gb_read8(m.ctx, 0xDDFF), 0x31);
    gb_write8(m.ctx, 0xF000, 0x77);
    EXPECT_EQ(gb_read8(m.ctx, 0xD000), 0x77);
}

TEST_F(Bus, UnusableAreaReadsFFAndDropsWrites) {
    for (Model model : {Model::Dmg, Model::CgbNative}) {
        Machine m(model, &image);
        gb_write8(m.ctx, 0xFF40, 0x00); // picture unit idle
        // Copies of two nearby arrays, taken before the writes, so a stray store into either shows
        // up after the loop.
        std::vector<u8> oam_before(m.ctx->oam, m.ctx->oam + GB_OAM_SIZE);
        std::vector<u8> hram_before(m.ctx->hram, m.ctx->hram + GB_HRAM_SIZE);
        for (u32 addr = 0xFEA0; addr <= 0xFEFF; ++addr) {
            gb_write8(m.ctx, static_cast<u16>(addr), 0x12);
            EXPECT_EQ(gb_read8(m.ctx, static_cast<u16>(addr)), 0xFF) << std::hex << addr;
        }
        EXPECT_EQ(std::vector<u8>(m.ctx->oam, m.ctx->oam + GB_OAM_SIZE), oam_before);
        EXPECT_EQ(std::vector<u8>(m.ctx->hram, m.ctx->hram + GB_HRAM_SIZE), hram_before);
        // OAM itself is writable while idle.
        gb_write8(m.ctx, 0xFE9F, 0x66);
        EXPECT_EQ(gb_read8(m.ctx, 0xFE9F), 0x66);
    }
}

TEST_F(Bus, HighRamInterruptEnableAndWideAccess) {
    Machine m(Model::CgbNative, &image);
    gb_write8(m.ctx, 0xFF80, 0x11);
    gb_write8(m.ctx, 0xFFFE, 0x22);
    EXPECT_EQ(m.ctx->hram[0], 0x11);
    EXPECT_EQ(m.ctx->hram[126], 0x22);
    gb_write8(m.ctx, 0xFFFF, 0xFF);
    EXPECT_EQ(m.ctx->io[GB_IO_IE], 0xFF); // all eight bits
    EXPECT_EQ(gb_read8(m.ctx, 0xFFFF), 0xFF);

    gb_write8(m.ctx, 0xFFFF, 0x1D);
    // The second byte of a word read at FFFF wraps to 0000, so it comes from the start of the ROM.
    EXPECT_EQ(gb_read16(m.ctx, 0xFFFF), static_cast<u16>(0x1D | (image[0] << 8)));
    gb_write16(m.ctx, 0xC0FF, 0xBEEF);
    EXPECT_EQ(m.ctx->wram[0xFF], 0xEF);
    EXPECT_EQ(m.ctx->wram[0x100], 0xBE);
    EXPECT_EQ(gb_read16(m.ctx, 0xC0FF), 0xBEEF);
    // The high byte of a write at FFFF goes to 0000: a cartridge register.
    gb_write16(m.ctx, 0xFFFF, 0x0A05);
    EXPECT_EQ(m.ctx->io[GB_IO_IE], 0x05);
    EXPECT_EQ(m.ctx->ram_enabled, 1);
}

TEST_F(Bus, SimpleRegisterRules) {
    Machine cgb(Model::CgbNative, &image);
    Machine dmg(Model::Dmg, &image);
    for (gb_context* ctx : {cgb.ctx, dmg.ctx}) {
        gb_write8(ctx, 0xFF0F, 0xFF);
        // Five interrupt flags are stored; reads add the three unused upper bits, so 0x04 comes
        // back as 0xE4.
        EXPECT_EQ(ctx->io[IO_IF], 0x1F);
        gb_write8(ctx, 0xFF0F, 0x04);
        EXPECT_EQ(gb_read8(ctx, 0xFF0F), 0xE4);
        // Plain bytes without a device keep what was written.
        for (u16 addr : {0xFF03, 0xFF08, 0xFF0E, 0xFF4C, 0xFF4E, 0xFF50, 0xFF57, 0xFF67, 0xFF6D, 0xFF71, 0xFF7F}) {
            gb_write8(ctx, addr, 0x5A);
            EXPECT_EQ(gb_read8(ctx, addr), 0x5A) << std::hex << addr;
        }
        gb_write8(ctx, 0xFF01, 0x3C);
        EXPECT_EQ(gb_read8(ctx, 0xFF01), 0x3C);
    }
    gb_write8(cgb.ctx, 0xFF02, 0x81);
    // Unused bits read as 1, and the colour model has one fewer: 0x81 | 0x7C is 0xFD, while the
    // DMG's 0x81 | 0x7E is 0xFF.
    EXPECT_EQ(gb_read8(cgb.ctx, 0xFF02), 0xFD);
    gb_write8(dmg.ctx, 0xFF02, 0x81);
    EXPECT_EQ(gb_read8(dmg.ctx, 0xFF02), 0xFF);
    gb_write8(dmg.ctx, 0xFF02, 0x00);
    EXPECT_EQ(gb_read8(dmg.ctx, 0xFF02), 0x7E);
}

TEST_F(Bus, JoypadComposition) {
    Machine m(Model::CgbNative, &image);
    // These globals outlive the test, so they are saved here and put back at the end.
    const u8 saved_dpad = g_joypad_dpad, saved_buttons = g_joypad_buttons;
    g_joypad_dpad = 0xFA;    // Right (bit 0) and Up (bit 2) held, active low
    g_joypad_buttons = 0xF6; // bits 0 and 3 clear: A and Start held
    // A clear bit 4 selects the directions, a clear bit 5 the buttons, and bits 6 and 7 read as 1.
    // For 0x20 that is 0xC0 | 0x20 | 0x0A, or 0xEA; with both selected the nibbles 0xA and 0x6 AND
    // to 0x2.
    struct { u8 select; u8 expected; } cases[] = {
        {0x20, 0xEA}, // directions selected
        {0x10, 0xD6}, // buttons selected
        {0x00, 0xC2}, // both: lines AND together
        {0x30, 0xFF}, // neither
        {0xFF, 0xFF},
    };
    for (auto c : cases) {
        gb_write8(m.ctx, 0xFF00, c.select);
        EXPECT_EQ(m.ctx->io[IO_P1], c.select);
        EXPECT_EQ(gb_read8(m.ctx, 0xFF00), c.expected) << std::hex << int(c.select);
    }
    const u8 source[2] = {0xF7, 0xFE}; // Down; A
    // While set, this pointer takes the place of the globals: directions first, then buttons. The
    // array is a local that dies before m does, hence the reset to null below.
    m.ctx->joypad_source = source;
    gb_write8(m.ctx, 0xFF00, 0x20);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF00), 0xE7);
    gb_write8(m.ctx, 0xFF00, 0x10);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF00), 0xDE);
    m.ctx->joypad_source = nullptr;
    g_joypad_dpad = saved_dpad;
    g_joypad_buttons = saved_buttons;
}

TEST_F(Bus, SpeedAndVramBankRegisters) {
    Machine m(Model::CgbNative, &image);
    gb_write8(m.ctx, 0xFF4D, 0x01);
    // Bit 0 is the stored request, bit 7 the current speed, and the six bits between read as 1:
    // 0x7E | 0x01 at normal speed, 0x80 | 0x7E once double_speed is set.
    EXPECT_EQ(gb_read8(m.ctx, 0xFF4D), 0x7F);
    m.ctx->double_speed = 1;
    gb_write8(m.ctx, 0xFF4D, 0x00);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF4D), 0xFE);
    gb_write8(m.ctx, 0xFF4D, 0xFF);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF4D), 0xFF);
    EXPECT_EQ(m.ctx->io[IO_KEY1], 0x01);

    gb_write8(m.ctx, 0xFF40, 0x00); // picture unit idle so VRAM is open
    m.ctx->vram[0x0010] = 0xA0;
    m.ctx->vram[0x2010] = 0xB1;
    EXPECT_EQ(gb_read8(m.ctx, 0xFF4F), 0xFE);
    EXPECT_EQ(gb_read8(m.ctx, 0x8010), 0xA0);
    gb_write8(m.ctx, 0xFF4F, 0x03);
    // Bit 0 alone selects the bank, so 0x03 means bank 1. That bank begins at 0x2000 in the array,
    // which puts 9FFF at 0x3FFF.
    EXPECT_EQ(m.ctx->vram_bank, 1);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF4F), 0xFF);
    EXPECT_EQ(gb_read8(m.ctx, 0x8010), 0xB1);
    gb_write8(m.ctx, 0x9FFF, 0x44);
    EXPECT_EQ(m.ctx->vram[0x3FFF], 0x44);
}

// Registers that only a colour console in colour mode (or, for some, any
// colour console) has: their behaviour on each model.
TEST_F(Bus, ColourRegistersByModel) {
    // Several expected values show masks at work: FF52 and FF54 keep the upper nibble, FF53 keeps
    // five bits, and FF75 keeps bits 4-6 with the rest read as 1, so 0x10 gives 0x9F.
    struct Case {
        u16 addr;
        u8 write;
        u8 native_read;
        u8 compat_read;
        u8 dmg_read;
    } cases[] = {
        {0xFF4D, 0x01, 0x7F, 0xFF, 0xFF}, {0xFF4F, 0x01, 0xFF, 0xFF, 0xFF}, {0xFF51, 0x12, 0x12, 0xFF, 0xFF},
        {0xFF52, 0x3F, 0x30, 0xFF, 0xFF}, {0xFF53, 0xFF, 0x1F, 0xFF, 0xFF}, {0xFF54, 0x2A, 0x20, 0xFF, 0xFF},
        {0xFF56, 0x01, 0x3E, 0xFF, 0xFF}, {0xFF6C, 0x00, 0xFE, 0xFF, 0xFF}, {0xFF70, 0x03, 0xFB, 0xFF, 0xFF},
        {0xFF72, 0x9A, 0x9A, 0x9A, 0xFF}, {0xFF73, 0x9B, 0x9B, 0x9B, 0xFF}, {0xFF74, 0x9C, 0x9C, 0xFF, 0xFF},
        {0xFF75, 0xFF, 0xFF, 0xFF, 0xFF}, {0xFF75, 0x10, 0x9F, 0x9F, 0xFF},
    };
    for (Model model : {Model::CgbNative, Model::CgbCompat, Model::Dmg}) {
        Machine m(model, &image);
        for (const Case& c : cases) {
            // Noted before the write, because a read of FF alone can't show that FF4F and FF70
            // left the banks as they were.
            const u8 wram_bank = m.ctx->wram_bank, vram_bank = m.ctx->vram_bank;
            gb_write8(m.ctx, c.addr, c.write);
            const u8 expected = model == Model::CgbNative ? c.native_read
                              : model == Model::CgbCompat ? c.compat_read
                                                          : c.dmg_read;
            EXPECT_EQ(gb_read8(m.ctx, c.addr), expected) << std::hex << c.addr << " model " << int(model);
            if (model != Model::CgbNative) {
                EXPECT_EQ(m.ctx->wram_bank, wram_bank);
                EXPECT_EQ(m.ctx->vram_bank, vram_bank);
            }
        }
        if (model == Model::CgbNative) {
            // Built from the four writes to FF51-FF54: 0x12 and 0x30 form the source, 0x1F and
            // 0x20 the destination on top of 0x8000.
            EXPECT_EQ(m.ctx->hdma_source, 0x1230);
            EXPECT_EQ(m.ctx->hdma_dest, 0x9F20);
        } else {
            EXPECT_EQ(m.ctx->hdma_source, 0);
        }
    }
}

TEST_F(Bus, PcmRegistersAreReadOnly) {
    Machine cgb(Model::CgbNative, &image);
    Machine dmg(Model::Dmg, &image);
    EXPECT_EQ(gb_read8(dmg.ctx, 0xFF76), 0xFF);
    EXPECT_EQ(gb_read8(dmg.ctx, 0xFF77), 0xFF);
    gb_write8(cgb.ctx, 0xFF76, 0x55);
    EXPECT_NE(cgb.ctx->io[IO_PCM12], 0x55);
    EXPECT_EQ(gb_read8(cgb.ctx, 0xFF76), 0x00); // sound unit silent after reset
    cgb.drop_picture_unit();
    std::free(cgb.ctx->apu);
    // Cleared so that the read below finds no sound unit rather than a freed one; without a unit
    // the register reads 0.
    cgb.ctx->apu = nullptr;
    EXPECT_EQ(gb_read8(cgb.ctx, 0xFF77), 0x00);
}

// --- Locks imposed by the picture unit -----------------------------------

struct LockCase {
    // The unit's internal mode, which can differ from the visible mode and STAT around a mode
    // change.
    u32 mode;
    u8 visible;
    u8 stat_bits;
    bool vram_read_refused;
    bool vram_write_refused;
    bool oam_read_refused;
    bool oam_write_refused;
};

// The rows follow four rules. A VRAM read is refused when the internal or the visible mode is 3, a
// VRAM write when the visible mode is 3. An OAM read is refused when the internal or the visible
// mode is 2 or 3, an OAM write when the visible mode is 3 or both modes are 2. As modes 2 and 3
// begin, reads therefore lock before writes do.
TEST_F(Bus, PictureUnitLocks) {
    const LockCase cases[] = {
        // mode, visible, STAT bits: vram read, vram write, oam read, oam write
        {0, 0, 0, false, false, false, false},
        {1, 1, 1, false, false, false, false},
        {2, 2, 2, false, false, true, true},
        {3, 3, 3, true, true, true, true},
        {3, 2, 2, true, false, true, false},  // mode already 3, STAT still says 2
        {2, 0, 0, false, false, true, false}, // mode 2 not yet visible
        {0, 3, 3, true, true, true, true},    // STAT still shows 3
        {0, 2, 2, false, false, true, false}, // visible 2 without mode 2
    };
    Machine m(Model::CgbNative, &image);
    for (const LockCase& c : cases) {
        m.ctx->ppu->mode = c.mode;
        m.ctx->ppu->visible_mode = c.visible;
        // Replaces the two mode bits and keeps the rest of STAT.
        m.ctx->io[IO_STAT] = static_cast<u8>((m.ctx->io[IO_STAT] & ~3) | c.stat_bits);
        // Planted again for each row, since an accepted write in the row before has changed these
        // bytes.
        m.ctx->vram[0x100] = 0x11;
        m.ctx->oam[0x10] = 0x22;
        EXPECT_EQ(gb_read8(m.ctx, 0x8100), c.vram_read_refused ? 0xFF : 0x11) << c.mode << "/" << int(c.visible);
        EXPECT_EQ(gb_read8(m.ctx, 0xFE10), c.oam_read_refused ? 0xFF : 0x22) << c.mode << "/" << int(c.visible);
        gb_write8(m.ctx, 0x8100, 0x33);
        gb_write8(m.ctx, 0xFE10, 0x44);
        EXPECT_EQ(m.ctx->vram[0x100], c.vram_write_refused ? 0x11 : 0x33) << c.mode << "/" << int(c.visible);
        EXPECT_EQ(m.ctx->oam[0x10], c.oam_write_refused ? 0x22 : 0x44) << c.mode << "/" << int(c.visible);
    }
}

// With no picture unit to ask, the mode bits in STAT decide alone: 2 closes OAM, 3 closes OAM and
// VRAM, for reads and writes alike.
TEST_F(Bus, LocksWithoutPictureUnitFollowStat) {
    Machine m(Model::CgbNative, &image);
    m.drop_picture_unit();
    struct { u8 stat_bits; bool vram_locked; bool oam_locked; } cases[] = {
        {0, false, false}, {1, false, false}, {2, false, true}, {3, true, true},
    };
    for (auto c : cases) {
        m.ctx->io[IO_STAT] = c.stat_bits;
        m.ctx->vram[0] = 1;
        m.ctx->oam[0] = 2;
        EXPECT_EQ(gb_read8(m.ctx, 0x8000), c.vram_locked ? 0xFF : 1);
        EXPECT_EQ(gb_read8(m.ctx, 0xFE00), c.oam_locked ? 0xFF : 2);
        gb_write8(m.ctx, 0x8000, 5);
        gb_write8(m.ctx, 0xFE00, 6);
        EXPECT_EQ(m.ctx->vram[0], c.vram_locked ? 1 : 5);
        EXPECT_EQ(m.ctx->oam[0], c.oam_locked ? 2 : 6);
    }
    // Picture registers still read and write without the unit.
    gb_write8(m.ctx, 0xFF42, 0x12);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF42), 0x12);
}

// --- OAM DMA bus conflicts -----------------------------------------------

void start_running_dma(gb_context* ctx, u8 page, u8 moved) {
    // Puts the context in mid-transfer directly, so no start delay has to pass. The byte in flight
    // is the one last moved: page 0xC1 with 3 moved means C102.
    ctx->oam_dma_active = 1;
    ctx->oam_dma_source = page;
    ctx->oam_dma_source_written = page;
    ctx->oam_dma_index = moved;
    // 160 bytes at 4 cycles make 640; after 3 bytes 628 remain.
    ctx->oam_dma_remaining = static_cast<u16>(640 - 4 * moved);
}

// On the DMG a blocked read returns the byte in flight, here 0x5C from C102. ROM, work RAM and its
// echo are blocked together, and OAM reads FF because the transfer is filling it.
TEST_F(Bus, DmgDmaConflictReturnsTheByteInFlight) {
    Machine m(Model::Dmg, &image);
    gb_write8(m.ctx, 0xFF40, 0x00);
    m.ctx->wram[0x102] = 0x5C;
    m.ctx->vram[0x0000] = 0x7E;
    m.ctx->hram[0] = 0x99;
    m.ctx->wram[0x000] = 0x01;
    start_running_dma(m.ctx, 0xC1, 3);

    EXPECT_EQ(gb_read8(m.ctx, 0x4000), 0x5C);
    EXPECT_EQ(gb_read8(m.ctx, 0xC000), 0x5C);
    EXPECT_EQ(gb_read8(m.ctx, 0xE000), 0x5C);
    EXPECT_EQ(gb_read8(m.ctx, 0x8000), 0x7E); // VRAM is another bus
    EXPECT_EQ(gb_read8(m.ctx, 0xFE00), 0xFF);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF80), 0x99);
    gb_write8(m.ctx, 0xC000, 0xAA);
    EXPECT_EQ(m.ctx->wram[0], 0x01);
    gb_write8(m.ctx, 0xFE00, 0xAA);
    EXPECT_EQ(m.ctx->oam[0], 0x00);
    gb_write8(m.ctx, 0xFF80, 0x98);
    EXPECT_EQ(m.ctx->hram[0], 0x98);
    gb_write8(m.ctx, 0xFF01, 0x42); // I/O stays reachable
    EXPECT_EQ(m.ctx->io[IO_SB], 0x42);

    m.ctx->oam_dma_index = 0; // nothing moved yet
    EXPECT_EQ(gb_read8(m.ctx, 0x4000), 0xFF);

    // A DMA from VRAM blocks only VRAM.
    start_running_dma(m.ctx, 0x80, 1);
    m.ctx->vram[0] = 0x3D;
    // One byte moved means 8000 is in flight, which is why a read of 9000 returns vram[0].
    EXPECT_EQ(gb_read8(m.ctx, 0x9000), 0x3D);
    EXPECT_EQ(gb_read8(m.ctx, 0xC000), 0x01);
    EXPECT_EQ(gb_read8(m.ctx, 0xFE00), 0xFF);

    // A source in the echo area reads the work-RAM byte below it.
    start_running_dma(m.ctx, 0xE1, 3);
    EXPECT_EQ(gb_read8(m.ctx, 0x0000), 0x5C);
}

// The colour model differs from the DMG here: a blocked read gives FF instead of the byte in
// flight, ROM and work RAM sit on separate buses, and OAM stays readable during the transfer.
TEST_F(Bus, CgbDmaConflictBlocksOnlyTheSourceBus) {
    Machine m(Model::CgbNative, &image);
    gb_write8(m.ctx, 0xFF40, 0x00);
    m.ctx->wram[0x1000] = 0x10;
    m.ctx->vram[0x0000] = 0x20;
    m.ctx->oam[0] = 0x30;
    start_running_dma(m.ctx, 0xC1, 3);
    EXPECT_EQ(gb_read8(m.ctx, 0xD000), 0xFF);
    EXPECT_EQ(gb_read8(m.ctx, 0xF000), 0xFF);
    EXPECT_EQ(bank_at(m.ctx, 0x4000), 1u);
    EXPECT_EQ(gb_read8(m.ctx, 0x8000), 0x20);
    EXPECT_EQ(gb_read8(m.ctx, 0xFE00), 0x30);
    EXPECT_EQ(gb_read8(m.ctx, 0xFF0F) & 0xE0, 0xE0);

    // From ROM the external bus is taken: cartridge RAM and ROM both block.
    start_running_dma(m.ctx, 0x40, 3);
    gb_write8(m.ctx, 0x2000, 0x05); // dropped: no bank switch
    EXPECT_EQ(m.ctx->bank_low, 1);
    EXPECT_EQ(gb_read8(m.ctx, 0x0000), 0xFF);
    EXPECT_EQ(gb_read8(m.ctx, 0xA000), 0xFF);
    EXPECT_EQ(gb_read8(m.ctx, 0xD000), 0x10);
}

TEST_F(Bus, DmaStartDelayConflictsInItsLastFourCycles) {
    for (Model model : {Model::Dmg, Model::CgbNative}) {
        Machine m(model, &image);
        m.ctx->wram[0] = 0x42;
        // Pending but not yet active: no byte has moved, so a blocked read gives FF on both
        // models. A delay of 5 leaves the bus free, while 4 and 1 block it.
        m.ctx->oam_dma_pending = 1;
        m.ctx->oam_dma_source_written = 0xC0;
        m.ctx->oam_dma_delay = 5;
        EXPECT_EQ(gb_read8(m.ctx, 0xC000), 0x42);
        m.ctx->oam_dma_delay = 4;
        EXPECT_EQ(gb_read8(m.ctx, 0xC000), 0xFF);
        m.ctx->oam_dma_delay = 1;
        EXPECT_EQ(gb_read8(m.ctx, 0xC000), 0xFF);
        EXPECT_TRUE(gb_dma_bus_conflict(m.ctx, 0xC000));
        // I/O and high RAM stay reachable during a conflict, FF46 included.
        EXPECT_FALSE(gb_dma_bus_conflict(m.ctx, 0xFF46));
        EXPECT_FALSE(gb_dma_bus_conflict(m.ctx, 0xFFFE));
    }
}

// The transfer reads past the picture unit's locks, yet it still follows the selected banks and
// the cartridge's RAM enable.
TEST_F(Bus, DmaSourceReadHasNoAccessRules) {
    Machine m(Model::CgbNative, &image);
    m.ctx->io[IO_STAT] |= 3; // VRAM locked for the CPU
    m.ctx->ppu->mode = 3;
    m.ctx->vram[0x2005] = 0x61;
    m.ctx->vram_bank = 1;
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0x8005), 0x61);
    m.ctx->ext_ram[0x2003] = 0x62;
    m.ctx->ram_bank = 1;
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0xA003), 0xFF); // RAM latch closed
    m.ctx->ram_enabled = 1;
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0xA003), 0x62);
    m.ctx->wram[0x1FFF] = 0x63;
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0xDFFF), 0x63);
    // FDFF folds down to DDFF, offset 0xDFF of work-RAM bank 1.
    m.ctx->wram[0x1DFF] = 0x64;
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0xFDFF), 0x64);
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0xFE00), 0xFF);
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0xFF80), 0xFF);
    EXPECT_EQ(gb_dma_source_read(m.ctx, 0x4000), 1);
}

} // namespace
