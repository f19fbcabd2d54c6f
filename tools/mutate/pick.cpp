// dorvex-mutate-pick: draws one-instruction mutations of a unit's listings
// and checks each with the translator; the mutation run (mutate.py) applies
// them one by one.
//
//   dorvex-mutate-pick --listings DIR --scratch DIR --unit UNIT --count N --seed S
//   dorvex-mutate-pick --listings DIR --scratch DIR --mutation FILE:ADDR=TEXT...
//   dorvex-mutate-pick --listings DIR --units
//
// Prints one JSON line per mutation taken (stdout) and one line per draw it
// skips, with the reason (stderr). --scratch is a folder the tool may empty:
// each draw is tried on a copy of the listings there, never on DIR.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mutations.h"

namespace fs = std::filesystem;
using namespace dorvex;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: dorvex-mutate-pick --listings DIR --scratch DIR --unit UNIT --count N --seed S [--file F]...\n"
                 "       dorvex-mutate-pick --listings DIR --scratch DIR --mutation FILE:ADDR=TEXT...\n"
                 "       dorvex-mutate-pick --listings DIR --units\n");
    return 2;
}

std::string describe(const mutate::Mutation& m) {
    char addr[16];
    std::snprintf(addr, sizeof addr, "%02X:%04X", m.bank, m.addr);
    return m.file + ":" + std::to_string(m.line) + " " + addr + " " + m.kind + " '" + m.before + "' -> '" + m.after +
        "'";
}

} // namespace

int main(int argc, char** argv) {
    std::string listings_dir, scratch, unit;
    std::vector<std::string> given;
    std::vector<std::string> files; // --file: draw only in these listings (relative to DIR)
    long count = 0;
    unsigned long long seed = 0;
    bool list_units = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "dorvex-mutate-pick: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--listings")
            listings_dir = value();
        else if (a == "--scratch")
            scratch = value();
        else if (a == "--unit")
            unit = value();
        else if (a == "--count")
            count = std::strtol(value().c_str(), nullptr, 10);
        else if (a == "--seed")
            seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--mutation")
            given.push_back(value());
        else if (a == "--file")
            files.push_back(value());
        else if (a == "--units")
            list_units = true;
        else
            return usage();
    }
    if (listings_dir.empty() || (!list_units && (scratch.empty() || (unit.empty() && given.empty())))) return usage();
    try {
        const mutate::Listings listings(listings_dir);
        if (list_units) {
            for (const std::string& u : mutate::unit_names(listings)) std::printf("%s\n", u.c_str());
            return 0;
        }
        // The scratch copy of the listings, where each draw is tried.
        if (fs::weakly_canonical(scratch) == fs::weakly_canonical(listings_dir)) {
            std::fprintf(stderr, "dorvex-mutate-pick: --scratch must not be the listings folder\n");
            return 2;
        }
        fs::remove_all(scratch);
        fs::create_directories(fs::path(scratch).parent_path());
        fs::copy(listings_dir, scratch, fs::copy_options::recursive);

        std::vector<mutate::Mutation> taken;
        for (const std::string& g : given) {
            const size_t colon = g.rfind(':', g.find('=')), eq = g.find('=');
            if (colon == std::string::npos || eq == std::string::npos || eq < colon) {
                std::fprintf(stderr, "dorvex-mutate-pick: --mutation wants FILE:ADDR=TEXT, not '%s'\n", g.c_str());
                return 2;
            }
            const uint16_t addr =
                static_cast<uint16_t>(std::strtoul(g.substr(colon + 1, eq - colon - 1).c_str(), nullptr, 16));
            mutate::Mutation m = mutate::given(listings, g.substr(0, colon), addr, g.substr(eq + 1));
            const std::string why = mutate::check(listings, m, scratch);
            if (!why.empty()) {
                std::fprintf(stderr, "dorvex-mutate-pick: %s: %s\n", describe(m).c_str(), why.c_str());
                return 1;
            }
            taken.push_back(m);
        }
        if (!unit.empty()) {
            std::mt19937_64 rng(seed);
            long drawn = 0;
            for (const mutate::Mutation& m : mutate::candidates(listings, unit, rng)) {
                if (drawn == count) break;
                if (!files.empty() && std::find(files.begin(), files.end(), m.file) == files.end()) continue;
                const std::string why = mutate::check(listings, m, scratch);
                if (!why.empty()) {
                    std::fprintf(stderr, "skipped %s: %s\n", describe(m).c_str(), why.c_str());
                    continue;
                }
                taken.push_back(m);
                ++drawn;
            }
            if (drawn < count)
                std::fprintf(stderr, "only %ld mutations of %s pass the translator (%ld asked for)\n", drawn,
                             unit.c_str(), count);
        }
        int id = 0;
        for (const mutate::Mutation& m : taken) std::printf("%s\n", mutate::to_json(m, ++id).c_str());
        fs::remove_all(scratch);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvex-mutate-pick: %s\n", e.what());
        return 1;
    }
    return 0;
}
