// The mutation tool's draws on a small listing: each kind of mutation changes
// the one instruction it names in the way its kind says, keeps every length
// and comment in place, and a draw the translator would refuse is refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "mutations.h"
#include "program.h"

namespace {

namespace fs = std::filesystem;
using dorvex::mutate::Listings;
using dorvex::mutate::Mutation;

// One instruction of every kind the tool mutates, and some it leaves alone.
// 0208 is a jump target, so the two stores before it cannot trade places
// (their lengths differ); the two at 0209 can.
const char* kListing = R"(.unit fixture_unit
.region fixture_region 00
.routine fixture exact
.entry 0200
0200: ld a,$05        ; five
0202: cp $80          ; the limit
0204: jr nz,$0208
0206: ldh ($90),a     ; store one
0208: ld (hl+),a      ; store two
0209: ld ($C000),a    ; store three
020C: ld (de),a       ; store four
020D: and a
020E: swap a
0210: ld hl,$C123
0213: ret
)";

class MutationDraws : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dorvex-mutations-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "listings");
        std::ofstream(dir_ / "listings" / "fixture.sm83") << kListing;
        fs::copy(dir_ / "listings", dir_ / "scratch", fs::copy_options::recursive);
        listings_ = std::make_unique<Listings>((dir_ / "listings").string());
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<Mutation> draws(uint64_t seed) {
        std::mt19937_64 rng(seed);
        return dorvex::mutate::candidates(*listings_, "fixture_unit", rng);
    }
    std::string check(const Mutation& m) { return dorvex::mutate::check(*listings_, m, (dir_ / "scratch").string()); }
    std::vector<uint8_t> original(uint16_t addr) {
        const dorvex::translate::Instruction* i = listings_->program().units.at(0).regions.at(0).find(addr);
        return std::vector<uint8_t>(i->bytes, i->bytes + i->length);
    }

    fs::path dir_;
    std::unique_ptr<Listings> listings_;
};

TEST_F(MutationDraws, EachInstructionGetsTheKindsThatFitIt) {
    std::set<std::pair<int, std::string>> got;
    for (const Mutation& m : draws(1)) got.insert({m.addr, m.kind});
    const std::set<std::pair<int, std::string>> want = {
        {0x0200, "immediate"},     {0x0202, "immediate"}, {0x0202, "flags"},      {0x0204, "condition"},
        {0x0206, "store-address"}, {0x0206, "store-swap"}, {0x0208, "store-address"}, {0x0208, "store-swap"},
        {0x0209, "store-address"}, {0x0209, "store-swap"}, {0x020C, "store-address"}, {0x020D, "flags"},
        {0x020E, "flags"},         {0x0210, "immediate"}};
    EXPECT_EQ(got, want);
}

TEST_F(MutationDraws, EveryDrawChangesItsInstructionAsItsKindSays) {
    // Many seeds, so that every variant of every kind is drawn.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        for (const Mutation& m : draws(seed)) {
            SCOPED_TRACE(m.kind + " at " + std::to_string(m.addr) + ": " + m.before + " -> " + m.after);
            const bool swap_over_target = m.kind == "store-swap" && m.addr == 0x0206;
            const std::string why = check(m);
            if (swap_over_target) {
                // The jump target 0208 would fall inside the moved LDH.
                EXPECT_EQ(why, "the entry func_0208 at 0208 falls inside a moved instruction");
                continue;
            }
            ASSERT_EQ(why, "");
            ASSERT_FALSE(m.placed.empty());
            const std::vector<uint8_t> was = original(m.addr), now = m.placed[0].bytes;
            if (m.kind != "store-swap") {
                ASSERT_EQ(now.size(), was.size());
            }
            if (m.kind == "immediate") {
                EXPECT_EQ(now[0], was[0]);
                EXPECT_NE(std::vector<uint8_t>(now.begin() + 1, now.end()), std::vector<uint8_t>(was.begin() + 1, was.end()));
            } else if (m.kind == "condition") {
                EXPECT_EQ(now[0] & ~0x18, was[0] & ~0x18); // another of NZ, Z, NC, C
                EXPECT_NE(now[0], was[0]);
                EXPECT_EQ(now[1], was[1]);                  // the same target
            } else if (m.kind == "flags") {
                // Another operation on the same operand: the opcode's low
                // three bits (the operand) and the rest of the bytes stay.
                const size_t k = was[0] == 0xCB ? 1 : 0;
                EXPECT_EQ(now[0] == 0xCB, k == 1);
                EXPECT_EQ(now[k] & 0xC7, was[k] & 0xC7);
                EXPECT_NE(now[k], was[k]);
                if (k == 0 && was.size() == 2) {
                    EXPECT_EQ(now[1], was[1]);
                }
            } else if (m.kind == "store-address") {
                if (was[0] == 0xE0) {
                    EXPECT_EQ(std::abs(now[1] - was[1]), 1);
                } else if (was[0] == 0xEA) {
                    EXPECT_EQ(std::abs((now[1] | now[2] << 8) - (was[1] | was[2] << 8)), 1);
                } else {
                    EXPECT_TRUE(std::set<int>({0x02, 0x12, 0x22, 0x32, 0x77}).count(now[0]));
                }
                EXPECT_NE(now, was);
            } else if (m.kind == "store-swap") {
                ASSERT_EQ(m.placed.size(), 2u);
                const uint16_t next = static_cast<uint16_t>(m.addr + was.size());
                EXPECT_EQ(now, original(next));
                EXPECT_EQ(m.placed[1].addr, m.addr + original(next).size());
                EXPECT_EQ(m.placed[1].bytes, was);
                ASSERT_EQ(m.edits.size(), 2u);
                if (m.addr == 0x0209) {
                    // Each store keeps its comment; the second line starts
                    // where the moved store now ends.
                    EXPECT_EQ(m.edits[0].text, "0209: ld (de),a       ; store four");
                    EXPECT_EQ(m.edits[1].text, "020A: ld ($C000),a    ; store three");
                }
            } else {
                ADD_FAILURE() << "unknown kind";
            }
            if (m.kind != "store-swap") {
                ASSERT_EQ(m.edits.size(), 1u);
                EXPECT_EQ(m.edits[0].line, m.line);
                // The comment stays with the line.
                const std::string& old_line = listings_->lines("fixture.sm83").at(static_cast<size_t>(m.line - 1));
                const size_t c = old_line.find(';');
                if (c != std::string::npos) {
                    EXPECT_NE(m.edits[0].text.find(old_line.substr(c)), std::string::npos);
                }
            }
        }
    }
}

TEST_F(MutationDraws, TheSameSeedDrawsTheSameMutations) {
    auto texts = [&](uint64_t seed) {
        std::vector<std::string> out;
        for (const Mutation& m : draws(seed)) out.push_back(dorvex::mutate::to_json(m, 0));
        return out;
    };
    EXPECT_EQ(texts(7), texts(7));
    EXPECT_NE(texts(7), texts(8));
}

TEST_F(MutationDraws, AGivenMutationMustKeepTheLength) {
    const Mutation m = dorvex::mutate::given(*listings_, "fixture.sm83", 0x0202, "cp $7F");
    EXPECT_EQ(check(m), "");
    EXPECT_EQ(m.edits.at(0).text, "0202: cp $7F          ; the limit");
    EXPECT_THROW(dorvex::mutate::given(*listings_, "fixture.sm83", 0x0202, "cp a"), dorvex::translate::TranslateError);
    EXPECT_THROW(dorvex::mutate::given(*listings_, "fixture.sm83", 0x0203, "cp $7F"), dorvex::translate::TranslateError);
    // The same bytes written another way is no mutation.
    EXPECT_NE(check(dorvex::mutate::given(*listings_, "fixture.sm83", 0x0202, "cp 128")), "");
}

} // namespace

// An upper copy (.copy) has no lines of its own: its instructions are the
// lower lines' bytes, so only the lower lines are drawn (and a mutation of
// one changes both).
TEST(MutationCopies, OnlyTheLowerLinesAreDrawn) {
    const fs::path dir = fs::temp_directory_path() / ("dorvex-mutations-copy-" + std::to_string(::getpid()));
    fs::create_directories(dir / "listings");
    std::ofstream(dir / "listings" / "copy.sm83") << ".unit copy_unit\n.region low 04\n.routine body exact\n"
                                        "4000: ld a,$05\n4002: cp $80\n4004: ret\n"
                                        ".routine body_copy exact\n.entry 6000\n.copy 6000-6004\n";
    fs::copy(dir / "listings", dir / "scratch", fs::copy_options::recursive);
    Listings listings((dir / "listings").string());
    std::mt19937_64 rng(7);
    const std::vector<Mutation> draws = dorvex::mutate::candidates(listings, "copy_unit", rng);
    ASSERT_FALSE(draws.empty());
    for (const Mutation& m : draws) {
        EXPECT_LT(m.addr, 0x6000) << m.kind;
        // The copy's bytes change with the lower line's: not a byte outside
        // the mutation.
        EXPECT_EQ(dorvex::mutate::check(listings, m, (dir / "scratch").string()), "") << m.kind << " at " << m.addr;
    }
    fs::remove_all(dir);
}
