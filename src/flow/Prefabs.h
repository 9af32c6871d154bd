#pragma once
// Templates of everything the pool hands out. A template is a builder that makes one fresh
// object of its kind (with its children and components, fields filled); the pool copies a
// template by calling its builder. Each area registers its own templates under their pool
// names, before the start scene builds the pool:
//
//   BW_PREFAB("Floor") { return BuildFloor(e); }
//
// or RegisterPrefab("Floor", BuildFloor) from any code that runs first.
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"

using PrefabBuilder = std::function<GameObject*(Engine&)>;

// Registers (or replaces) the template named `name`.
void RegisterPrefab(const std::string& name, PrefabBuilder builder);
bool HasPrefab(const std::string& name);
// The registered builder, or nullptr.
const PrefabBuilder* FindPrefab(const std::string& name);
// A fresh object from the template (shown, not yet awake), or nullptr for an unknown name.
GameObject* MakePrefab(const std::string& name);
std::vector<std::string> PrefabNames();

#define BW_PREFAB_CAT2(a, b) a##b
#define BW_PREFAB_CAT(a, b) BW_PREFAB_CAT2(a, b)
#define BW_PREFAB(Name)                                                                 \
    static GameObject* BW_PREFAB_CAT(bw_prefab_build_, __LINE__)(Engine & e);           \
    [[maybe_unused]] static const bool BW_PREFAB_CAT(bw_prefab_registered_, __LINE__) = \
        (RegisterPrefab(Name, &BW_PREFAB_CAT(bw_prefab_build_, __LINE__)), true);       \
    static GameObject* BW_PREFAB_CAT(bw_prefab_build_, __LINE__)([[maybe_unused]] Engine & e)
