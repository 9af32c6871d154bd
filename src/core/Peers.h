#pragma once
// Reaching managers of other areas by their documented names, for the few places where the shell
// drives a part that may not be in the scene (or in the build) yet: the loading routine's steps, the
// inventory capacity in the player record, the inventory button. Each call is a no-op when the class,
// its instance or the member is absent, and says so by its result.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Calls a no-argument operation. Returns false when it is not there; an exception it throws goes on.
bool CallIfPresent(std::string_view cls, std::string_view op);
std::optional<nlohmann::json> FieldIfPresent(std::string_view cls, std::string_view field);
bool SetFieldIfPresent(std::string_view cls, std::string_view field, const nlohmann::json& value);
