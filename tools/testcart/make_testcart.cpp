// dorvex-make-testcart: writes the project's own 1 MiB test cartridge.
//
// The program is hand-assembled SM83 code for a colour console (CGB flag
// 0x80, MBC5). It turns the LCD on with a checkerboard background and a
// square sprite, moves the sprite with the direction pad, scrolls the
// background while B is held and sounds a 440 Hz tone on channel 2 while A
// is held. Each switchable bank starts with its own bank number.
//
// Usage: dorvex-make-testcart OUTPUT

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t IMAGE_SIZE = 1u << 20;
constexpr std::size_t BANK_SIZE = 0x4000;

// Places bytes at an address; relative jumps name a label that is resolved
// at the end.
class Image {
public:
    Image() : rom_(IMAGE_SIZE, 0xFF) {}

    void at(std::uint16_t address) { pc_ = address; }
    void emit(std::initializer_list<std::uint8_t> bytes) {
        for (auto b : bytes) rom_.at(pc_++) = b;
    }
    void label(const std::string& name) { labels_[name] = pc_; }
    // JR/JR cc with a label: opcode then the signed displacement.
    void jr(std::uint8_t opcode, const std::string& target) {
        emit({opcode, 0x00});
        fixups_.push_back({static_cast<std::uint16_t>(pc_ - 1), target});
    }
    // A 16-bit operand (little-endian) naming a label.
    void word(std::uint8_t opcode, const std::string& target) {
        emit({opcode, 0x00, 0x00});
        words_.push_back({static_cast<std::uint16_t>(pc_ - 2), target});
    }
    void resolve() {
        for (auto& [where, name] : fixups_) {
            int delta = static_cast<int>(labels_.at(name)) - static_cast<int>(where + 1);
            if (delta < -128 || delta > 127) throw std::runtime_error("jump out of range: " + name);
            rom_[where] = static_cast<std::uint8_t>(delta);
        }
        for (auto& [where, name] : words_) {
            rom_[where] = static_cast<std::uint8_t>(labels_.at(name));
            rom_[where + 1] = static_cast<std::uint8_t>(labels_.at(name) >> 8);
        }
    }
    std::vector<std::uint8_t>& bytes() { return rom_; }

private:
    std::vector<std::uint8_t> rom_;
    std::uint16_t pc_ = 0;
    std::map<std::string, std::uint16_t> labels_;
    std::vector<std::pair<std::uint16_t, std::string>> fixups_;
    std::vector<std::pair<std::uint16_t, std::string>> words_;
};

void header(Image& m) {
    m.at(0x0100);
    m.emit({0x00});             // nop
    m.emit({0xC3, 0x50, 0x01}); // jp $0150
    // Logo bitmap that every cartridge carries at 0x0104.
    m.emit({0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83, 0x00, 0x0C, 0x00, 0x0D,
            0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E, 0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99,
            0xBB, 0xBB, 0x67, 0x63, 0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E});
    // 0x0134: title, 11 characters.
    m.emit({'D', 'V', 'X', ' ', 'T', 'E', 'S', 'T', 'C', 'A', 'R'});
    m.emit({'D', 'V', 'X', 'T'}); // 0x013F manufacturer code
    m.emit({0x80});               // 0x0143 CGB flag: colour enhanced
    m.emit({'0', '0'});           // 0x0144 new licensee
    m.emit({0x00});               // 0x0146 no SGB functions
    m.emit({0x19});               // 0x0147 MBC5
    m.emit({0x05});               // 0x0148 ROM 1 MiB (64 banks)
    m.emit({0x00});               // 0x0149 no cartridge RAM
    m.emit({0x01});               // 0x014A overseas
    m.emit({0x33});               // 0x014B use the new licensee code
    m.emit({0x00});               // 0x014C version
}

void program(Image& m) {
    m.at(0x0150);
    m.emit({0xF3});             // di
    m.emit({0x31, 0xFE, 0xFF}); // ld sp,$FFFE

    // The LCD may only be switched off in vertical blank.
    m.label("wait_vblank");
    m.emit({0xF0, 0x44});      // ldh a,(LY)
    m.emit({0xFE, 0x90});      // cp 144
    m.jr(0x38, "wait_vblank"); // jr c,wait_vblank
    m.emit({0xAF});            // xor a
    m.emit({0xE0, 0x40});      // ldh (LCDC),a

    // Clear VRAM bank 1 (attributes: palette 0) and then bank 0.
    m.emit({0x3E, 0x01});       // ld a,1
    m.emit({0xE0, 0x4F});       // ldh (VBK),a
    m.word(0xCD, "clear_vram"); // call clear_vram
    m.emit({0xAF});             // xor a
    m.emit({0xE0, 0x4F});       // ldh (VBK),a
    m.word(0xCD, "clear_vram"); // call clear_vram

    // Tile 1: solid colour 1 (low plane set). Tile 2: colour 3 border around
    // colour 2. Tile 0 stays blank.
    m.emit({0x21, 0x10, 0x80}); // ld hl,$8010
    m.emit({0x06, 0x08});       // ld b,8
    m.label("tile1");
    m.emit({0x3E, 0xFF}); // ld a,$FF
    m.emit({0x22});       // ld (hl+),a
    m.emit({0xAF});       // xor a
    m.emit({0x22});       // ld (hl+),a
    m.emit({0x05});       // dec b
    m.jr(0x20, "tile1");  // jr nz,tile1
    // hl = $8020 now: tile 2
    m.emit({0x3E, 0xFF}); // ld a,$FF
    m.emit({0x22, 0x22}); // ld (hl+),a x2 (top row, colour 3)
    m.emit({0x06, 0x06}); // ld b,6
    m.label("tile2");
    m.emit({0x3E, 0x81}); // ld a,$81
    m.emit({0x22});       // ld (hl+),a   low plane: edges only
    m.emit({0x3E, 0xFF}); // ld a,$FF
    m.emit({0x22});       // ld (hl+),a   high plane: everything
    m.emit({0x05});       // dec b
    m.jr(0x20, "tile2");  // jr nz,tile2
    m.emit({0x22, 0x22}); // ld (hl+),a x2 (bottom row, a = $FF)

    // Background map $9800: tile (x xor y) and 1, a checkerboard.
    m.emit({0x21, 0x00, 0x98}); // ld hl,$9800
    m.emit({0x16, 0x00});       // ld d,0        (row)
    m.label("map_row");
    m.emit({0x1E, 0x00}); // ld e,0        (column)
    m.label("map_col");
    m.emit({0x7B});        // ld a,e
    m.emit({0xAA});        // xor d
    m.emit({0xE6, 0x01});  // and 1
    m.emit({0x22});        // ld (hl+),a
    m.emit({0x1C});        // inc e
    m.emit({0x7B});        // ld a,e
    m.emit({0xFE, 0x20});  // cp 32
    m.jr(0x20, "map_col"); // jr nz,map_col
    m.emit({0x14});        // inc d
    m.emit({0x7A});        // ld a,d
    m.emit({0xFE, 0x20});  // cp 32
    m.jr(0x20, "map_row"); // jr nz,map_row

    // Background palette 0 and object palette 0 (auto-increment from 0).
    m.emit({0x3E, 0x80});       // ld a,$80
    m.emit({0xE0, 0x68});       // ldh (BCPS),a
    m.word(0x21, "bg_palette"); // ld hl,bg_palette
    m.emit({0x06, 0x08});       // ld b,8
    m.label("bg_pal");
    m.emit({0x2A});       // ld a,(hl+)
    m.emit({0xE0, 0x69}); // ldh (BCPD),a
    m.emit({0x05});       // dec b
    m.jr(0x20, "bg_pal"); // jr nz,bg_pal
    m.emit({0x3E, 0x80}); // ld a,$80
    m.emit({0xE0, 0x6A}); // ldh (OCPS),a
    m.emit({0x06, 0x08}); // ld b,8        (hl = obj_palette)
    m.label("obj_pal");
    m.emit({0x2A});        // ld a,(hl+)
    m.emit({0xE0, 0x6B});  // ldh (OCPD),a
    m.emit({0x05});        // dec b
    m.jr(0x20, "obj_pal"); // jr nz,obj_pal

    // OAM: hide all 40 objects, then place object 0 mid-screen with tile 2.
    m.emit({0x21, 0x00, 0xFE}); // ld hl,$FE00
    m.emit({0x06, 0xA0});       // ld b,160
    m.emit({0xAF});             // xor a
    m.label("oam_clear");
    m.emit({0x22});             // ld (hl+),a
    m.emit({0x05});             // dec b
    m.jr(0x20, "oam_clear");    // jr nz,oam_clear
    m.emit({0x21, 0x00, 0xFE}); // ld hl,$FE00
    m.emit({0x36, 0x60});       // ld (hl),96    Y (screen row 80)
    m.emit({0x23});             // inc hl
    m.emit({0x36, 0x58});       // ld (hl),88    X (screen column 80)
    m.emit({0x23});             // inc hl
    m.emit({0x36, 0x02});       // ld (hl),2     tile
    m.emit({0x23});             // inc hl
    m.emit({0x36, 0x00});       // ld (hl),0     attributes: palette 0

    // Sound on, full volume both sides, every channel to both outputs.
    m.emit({0x3E, 0x80}); // ld a,$80
    m.emit({0xE0, 0x26}); // ldh (NR52),a
    m.emit({0x3E, 0x77}); // ld a,$77
    m.emit({0xE0, 0x24}); // ldh (NR50),a
    m.emit({0x3E, 0xFF}); // ld a,$FF
    m.emit({0xE0, 0x25}); // ldh (NR51),a
    m.emit({0x3E, 0x80}); // ld a,$80      duty 50%
    m.emit({0xE0, 0x16}); // ldh (NR21),a
    m.emit({0xAF});       // xor a
    m.emit({0xE0, 0x80}); // ldh ($FF80),a tone flag: silent
    m.emit({0xE0, 0x43}); // ldh (SCX),a
    m.emit({0xE0, 0x42}); // ldh (SCY),a
    m.emit({0xE0, 0xFF}); // ldh (IE),a

    // LCD on: BG and objects on, tiles at $8000, map at $9800.
    m.emit({0x3E, 0x93}); // ld a,$93
    m.emit({0xE0, 0x40}); // ldh (LCDC),a

    // Once per frame, at the start of vertical blank.
    m.label("frame");
    m.emit({0xF0, 0x44}); // ldh a,(LY)
    m.emit({0xFE, 0x90}); // cp 144
    m.jr(0x20, "frame");  // jr nz,frame

    // Direction pad into b (bit set = pressed: 0 right, 1 left, 2 up, 3 down).
    m.emit({0x3E, 0x20}); // ld a,$20      select the directions (P14 low)
    m.emit({0xE0, 0x00}); // ldh (P1),a
    m.emit({0xF0, 0x00}); // ldh a,(P1)
    m.emit({0xF0, 0x00}); // ldh a,(P1)
    m.emit({0x2F});       // cpl
    m.emit({0xE6, 0x0F}); // and $0F
    m.emit({0x47});       // ld b,a
    // Buttons into c (0 A, 1 B, 2 Select, 3 Start).
    m.emit({0x3E, 0x10}); // ld a,$10      select the buttons (P15 low)
    m.emit({0xE0, 0x00}); // ldh (P1),a
    m.emit({0xF0, 0x00}); // ldh a,(P1)
    m.emit({0xF0, 0x00}); // ldh a,(P1)
    m.emit({0x2F});       // cpl
    m.emit({0xE6, 0x0F}); // and $0F
    m.emit({0x4F});       // ld c,a
    m.emit({0x3E, 0x30}); // ld a,$30      deselect both
    m.emit({0xE0, 0x00}); // ldh (P1),a

    // Move the sprite one pixel per frame.
    m.emit({0x21, 0x00, 0xFE}); // ld hl,$FE00   Y
    m.emit({0xCB, 0x50});       // bit 2,b       up
    m.emit({0x28, 0x01});       // jr z,+1
    m.emit({0x35});             // dec (hl)
    m.emit({0xCB, 0x58});       // bit 3,b       down
    m.emit({0x28, 0x01});       // jr z,+1
    m.emit({0x34});             // inc (hl)
    m.emit({0x23});             // inc hl        X
    m.emit({0xCB, 0x48});       // bit 1,b       left
    m.emit({0x28, 0x01});       // jr z,+1
    m.emit({0x35});             // dec (hl)
    m.emit({0xCB, 0x40});       // bit 0,b       right
    m.emit({0x28, 0x01});       // jr z,+1
    m.emit({0x34});             // inc (hl)

    // B held: scroll the background one pixel to the left per frame.
    m.emit({0xCB, 0x49});    // bit 1,c
    m.jr(0x28, "no_scroll"); // jr z,no_scroll
    m.emit({0xF0, 0x43});    // ldh a,(SCX)
    m.emit({0x3C});          // inc a
    m.emit({0xE0, 0x43});    // ldh (SCX),a
    m.label("no_scroll");

    // A held: 440 Hz on channel 2; released: its DAC off.
    m.emit({0xCB, 0x41});     // bit 0,c
    m.jr(0x28, "silent");     // jr z,silent
    m.emit({0xF0, 0x80});     // ldh a,($FF80)
    m.emit({0xA7});           // and a
    m.jr(0x20, "sound_done"); // jr nz,sound_done  (already sounding)
    m.emit({0x3E, 0xF0});     // ld a,$F0      volume 15, no envelope
    m.emit({0xE0, 0x17});     // ldh (NR22),a
    m.emit({0x3E, 0xD6});     // ld a,$D6      period $6D6: 131072/(2048-1750) Hz
    m.emit({0xE0, 0x18});     // ldh (NR23),a
    m.emit({0x3E, 0x86});     // ld a,$86      trigger, period high bits 6
    m.emit({0xE0, 0x19});     // ldh (NR24),a
    m.emit({0x3E, 0x01});     // ld a,1
    m.emit({0xE0, 0x80});     // ldh ($FF80),a
    m.jr(0x18, "sound_done"); // jr sound_done
    m.label("silent");
    m.emit({0xF0, 0x80});     // ldh a,($FF80)
    m.emit({0xA7});           // and a
    m.jr(0x28, "sound_done"); // jr z,sound_done
    m.emit({0xAF});           // xor a
    m.emit({0xE0, 0x17});     // ldh (NR22),a  DAC off silences the channel
    m.emit({0xE0, 0x80});     // ldh ($FF80),a
    m.label("sound_done");

    // Wait for the end of line 144 so one blank is handled once.
    m.label("leave_line");
    m.emit({0xF0, 0x44});     // ldh a,(LY)
    m.emit({0xFE, 0x90});     // cp 144
    m.jr(0x28, "leave_line"); // jr z,leave_line
    m.jr(0x18, "frame");      // jr frame

    // clear_vram: zero $8000-$9FFF of the selected VRAM bank.
    m.label("clear_vram");
    m.emit({0x21, 0x00, 0x80}); // ld hl,$8000
    m.label("clear_loop");
    m.emit({0xAF});           // xor a
    m.emit({0x22});           // ld (hl+),a
    m.emit({0x7C});           // ld a,h
    m.emit({0xFE, 0xA0});     // cp $A0
    m.jr(0x20, "clear_loop"); // jr nz,clear_loop
    m.emit({0xC9});           // ret

    // Colours, RGB555 little-endian: white, orange, dark green, black.
    m.label("bg_palette");
    m.emit({0xFF, 0x7F, 0x1F, 0x02, 0x80, 0x02, 0x00, 0x00});
    // Objects: (transparent), white, red, blue.
    m.label("obj_palette");
    m.emit({0x00, 0x00, 0xFF, 0x7F, 0x1F, 0x00, 0x00, 0x7C});
}

void checksums(std::vector<std::uint8_t>& rom) {
    std::uint8_t h = 0;
    for (std::size_t i = 0x134; i <= 0x14C; ++i) h = static_cast<std::uint8_t>(h - rom[i] - 1);
    rom[0x14D] = h;
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < rom.size(); ++i)
        if (i != 0x14E && i != 0x14F) sum = static_cast<std::uint16_t>(sum + rom[i]);
    rom[0x14E] = static_cast<std::uint8_t>(sum >> 8);
    rom[0x14F] = static_cast<std::uint8_t>(sum);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    Image image;
    header(image);
    program(image);
    image.resolve();
    auto& rom = image.bytes();
    for (std::size_t bank = 1; bank < IMAGE_SIZE / BANK_SIZE; ++bank)
        rom[bank * BANK_SIZE] = static_cast<std::uint8_t>(bank);
    checksums(rom);

    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    bool ok = std::fwrite(rom.data(), 1, rom.size(), out) == rom.size();
    ok = (std::fclose(out) == 0) && ok;
    if (!ok) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
