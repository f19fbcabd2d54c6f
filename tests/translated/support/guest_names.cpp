/*
 * Resolves a variable's name to its address by merging the constants of every variables.inc one
 * level below the guest directory into a single map.
 */
#include "guest_names.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

#include "image_builder.h"
#include "listing.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

std::map<std::string, int64_t> read_names() {
    std::vector<std::string> files;
    for (const fs::directory_entry& d : fs::directory_iterator(guest_dir()))
        if (fs::exists(d.path() / "variables.inc")) files.push_back((d.path() / "variables.inc").string());
    std::map<std::string, int64_t> names;
    // Each file is read on its own, and a name given twice keeps the value read last.
    for (const std::string& f : files)
        for (const auto& [name, value] : dorvex::translate::read_listings({f}).constants) names[name] = value;
    return names;
}

}  // namespace

uint16_t guest_addr(const std::string& name) {
    // Built on the first call, so initialisers of globals may call this too.
    static const std::map<std::string, int64_t> names = read_names();
    auto it = names.find(name);
    if (it == names.end()) throw std::out_of_range("no variables.inc under " + guest_dir() + " names '" + name + "'");
    return static_cast<uint16_t>(it->second);
}

}  // namespace kit
