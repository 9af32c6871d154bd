/*
 * Keeps one process-wide map from template name to builder, which registration fills and lookups
 * read without adding entries.
 */
#include "flow/Prefabs.h"

#include <map>

namespace {
// Function-local so that templates registered from static initialisers of any file find it.
std::map<std::string, PrefabBuilder>& Registry() {
    static std::map<std::string, PrefabBuilder> r;
    return r;
}
}  // namespace

void RegisterPrefab(const std::string& name, PrefabBuilder builder) {
    // A later registration under the same name wins.
    Registry()[name] = std::move(builder);
}

bool HasPrefab(const std::string& name) {
    return Registry().count(name) != 0;
}

const PrefabBuilder* FindPrefab(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

GameObject* MakePrefab(const std::string& name) {
    // A registered builder may itself be empty, and calling an empty std::function throws, so both
    // are checked.
    const PrefabBuilder* b = FindPrefab(name);
    return b && *b ? (*b)(Engine::Get()) : nullptr;
}

std::vector<std::string> PrefabNames() {
    std::vector<std::string> names;
    for (auto& [n, b] : Registry()) names.push_back(n);
    return names;
}
