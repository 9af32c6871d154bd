/*
 * Keeps callbacks by name in one map and builds the snapshot by running them in turn on a shared
 * JSON object.
 */
#include "core/StateSections.h"

#include <map>

namespace {
std::map<std::string, StateSection>& Sections() {
    // Built on first use, so registration does not depend on static initialisation order.
    static std::map<std::string, StateSection> s;
    return s;
}
}  // namespace

void AddStateSection(const std::string& name, StateSection section) {
    Sections()[name] = std::move(section);
}

nlohmann::json GameState() {
    nlohmann::json s = nlohmann::json::object();
    for (auto& [name, fn] : Sections()) fn(s);
    return s;
}
