// Every bank switch in the listings writes the high-RAM shadow first and the
// register right after it, from the same A: `current_rom_bank` then the
// ROM-bank register, `vram_bank_shadow` then VBK, `wram_bank_shadow` then
// SVBK. The interrupt handlers rewrite the registers from the shadows, so a
// switch written the other way round loses its bank to an interrupt that
// falls between the two writes, which no run without such an interrupt
// shows. Read over the listings themselves, the rule holds at every site
// but the few written otherwise on purpose, listed below with the reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "listing.h"
#include "program.h"
#include "support/image_builder.h"

namespace {

using namespace dorvex::translate;

// The register an instruction writes from A, with the shadow that goes with
// it: LD (a16),A into the ROM-bank register range 0x2000-0x3FFF, LDH or LD
// (a16) into VBK or SVBK. Returns 0 for any other instruction.
uint16_t bank_register_written(const Instruction& in) {
    if (in.bytes[0] == 0xEA) {
        const uint16_t at = static_cast<uint16_t>(in.bytes[1] | in.bytes[2] << 8);
        if (at >= 0x2000 && at < 0x4000) return 0x2000;
        if (at == 0xFF4F || at == 0xFF70) return at;
    }
    if (in.bytes[0] == 0xE0 && (in.bytes[1] == 0x4F || in.bytes[1] == 0x70))
        return static_cast<uint16_t>(0xFF00 | in.bytes[1]);
    return 0;
}

// The high-RAM address an instruction stores A to (LDH (a8),A or LD
// (a16),A into 0xFF80-0xFFFE), or 0.
uint16_t high_ram_written(const Instruction& in) {
    if (in.bytes[0] == 0xE0 && in.bytes[1] >= 0x80 && in.bytes[1] != 0xFF)
        return static_cast<uint16_t>(0xFF00 | in.bytes[1]);
    if (in.bytes[0] == 0xEA && in.bytes[2] == 0xFF && in.bytes[1] >= 0x80 && in.bytes[1] != 0xFF)
        return static_cast<uint16_t>(0xFF00 | in.bytes[1]);
    return 0;
}

std::string where(uint32_t bank, uint16_t addr) {
    std::ostringstream s;
    s << std::hex << std::uppercase << std::setfill('0') << std::setw(2) << bank << ':' << std::setw(4) << addr;
    return s.str();
}

// Register writes that have no shadow write right before them, by design.
struct Exception {
    uint32_t bank;
    uint16_t addr;
    const char* why;
};
const Exception kExceptions[] = {
    {0x00, 0x040E, "the tail of 0x03E2: writes the bank register only, nothing calls it on its own"},
    {0x00, 0x0ACE, "hardware re-initialisation: bank 1 to the register first, then to the shadow"},
    {0x00, 0x0DCD, "vertical-blank handler: bank 2 to the register alone, the shadow keeps the game's bank"},
    {0x00, 0x0E0E, "vertical-blank handler: bank 0x0F to the register alone for the sound steps"},
    {0x00, 0x0E54, "vertical-blank handler: the register rewritten from the shadow before it returns"},
    {0x00, 0x18E2, "bank 6 for the background palette upload, only inside the vertical-blank handler"},
    {0x00, 0x18EB, "bank 6 for the object palette upload, only inside the vertical-blank handler"},
    {0x00, 0x22A9, "the end of 0x2296: the saved bank went to the shadow at 0x22A7, in the region before"},
    {0x02, 0x421D, "game mode 4's map upload: VBK 0 without the shadow (its caller restores both)"},
    {0x02, 0x426B, "game mode 4's map upload: VBK 1 without the shadow"},
    {0x02, 0x42C4, "game mode 4's map upload: VBK 0 without the shadow on the way out"},
};

TEST(BankSwitchOrder, EveryRegisterWriteFollowsItsShadowFromTheSameA) {
    const Program p = read_listings(find_listings(kit::guest_dir()));
    const std::map<uint16_t, uint16_t> shadow_of = {
        {0x2000, static_cast<uint16_t>(p.constants.at("current_rom_bank"))},
        {0xFF4F, static_cast<uint16_t>(p.constants.at("vram_bank_shadow"))},
        {0xFF70, static_cast<uint16_t>(p.constants.at("wram_bank_shadow"))},
    };
    int sites = 0;
    std::vector<std::string> breaking;
    for (const Unit& u : p.units)
        for (const Region& r : u.regions)
            for (size_t k = 0; k < r.instructions.size(); ++k) {
                const Instruction& in = r.instructions[k];
                const uint16_t reg = bank_register_written(in);
                if (!reg) continue;
                ++sites;
                const Instruction* before = k > 0 ? &r.instructions[k - 1] : nullptr;
                const bool adjacent = before && before->span == in.span && before->addr + before->length == in.addr;
                if (!adjacent || high_ram_written(*before) != shadow_of.at(reg))
                    breaking.push_back(where(r.bank, in.addr) + " (" + in.origin + ")");
            }
    EXPECT_GT(sites, 50) << "the listings' bank switches were not found";
    std::string list;
    for (const std::string& b : breaking) {
        bool excepted = false;
        for (const Exception& e : kExceptions) excepted |= b.rfind(where(e.bank, e.addr) + " ", 0) == 0;
        if (!excepted) list += "\n  " + b;
    }
    EXPECT_TRUE(list.empty()) << "register written without its shadow right before:" << list;
    // Every exception is still a register write without its shadow.
    for (const Exception& e : kExceptions) {
        bool found = false;
        for (const std::string& b : breaking) found |= b.rfind(where(e.bank, e.addr) + " ", 0) == 0;
        EXPECT_TRUE(found) << where(e.bank, e.addr) << " is no such write any more: " << e.why;
    }
}

}  // namespace
