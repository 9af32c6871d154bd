#pragma once
// The version of the save folder's format, kept in the key-value store ("SaveFormat"). A folder
// written by an earlier version is brought up to this one a step at a time when the store opens,
// before anything reads it: each step takes version n to n + 1 and changes only what n + 1 added.
//   1: the six files and the store as the first releases wrote them (no "SaveFormat" key)
//   2: the store counts play time and time away ("PlayTime", "TimeAway", whole seconds)
#include <filesystem>
#include <string_view>

class KeyValueStore;

inline constexpr int kSaveFormatVersion = 2;
inline constexpr std::string_view kSaveFormatKey = "SaveFormat";
inline constexpr std::string_view kPlayTimeKey = "PlayTime";
inline constexpr std::string_view kTimeAwayKey = "TimeAway";

// The folder's version: the key, else 1 (a folder from before the key, or a new one).
int SaveFormatOf(const KeyValueStore& store);

// Runs every step from the folder's version to kSaveFormatVersion on `store` (values only, to be
// saved by the caller). A newer version is left as it is and logged. False when it is newer.
bool UpgradeSaveFormat(KeyValueStore& store);
