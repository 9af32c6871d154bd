#pragma once
// The sections of the console's `state` snapshot. Each area adds its own keys when its scene part
// is set up (AddStateSection("slots", ...)); GameState() runs them all, in name order, into one
// JSON object. The schema is docs/state.md.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

using StateSection = std::function<void(nlohmann::json& state)>;
// Adds (or replaces) the section `name`.
void AddStateSection(const std::string& name, StateSection section);
nlohmann::json GameState();
