#pragma once
// What each machine behaviour of the catalogue does, one row per behaviour. The area that owns a
// behaviour adds its row as the program starts (machines/ the producers, kneaders, ovens and the
// rest, flow/ the rails, selling/ the stand); callers ask through the catalogue entry of a kind,
// so a new kind with a known behaviour is content alone.
#include <array>
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Catalogue.h"

class GameObject;
class MachineStatus;

// An input the chosen recipe of a machine lacks now.
struct Shortage {
    std::string item;  // "Egg", "Flour", "Milk" (units a kneader counts) or a dough's item name
    int have = 0, need = 0;
};

// What a machine that waits for its inputs has of them now.
struct Intake {
    long long counted = 0;  // a figure that changes whenever an input comes in
    bool canMake = true;    // it holds enough for its next product
};

// Which choice the slot panel offers for a kind's product.
enum class RecipeChoice { None, Dough, Bread };

struct BehaviourRow {
    // Adds the behaviour's parts (picture, triggers, counters and its component) to a new object
    // of the kind, whose record is already filled.
    std::function<void(GameObject* root, MachineStatus* record, const CatalogueEntry& kind)> build = nullptr;
    // Puts the behaviour's counters back as `build` left them; the record is reset already.
    std::function<void(GameObject* root, MachineStatus* record)> reset = nullptr;
    // Writes the behaviour's counters and switches into the console's view of a machine.
    std::function<void(GameObject* root, nlohmann::json& out)> describe = nullptr;
    RecipeChoice recipe = RecipeChoice::None;
    // What waiting means for the badge; empty for a kind that never waits for an input.
    std::function<Intake(GameObject* root, const MachineStatus& record)> intake = nullptr;
    // The inputs its chosen recipe lacks now; empty for a kind without one.
    std::function<std::vector<Shortage>(GameObject* root, const MachineStatus& record)> lacking = nullptr;

    bool HasRecipeChoice() const { return recipe != RecipeChoice::None; }
};

class BehaviourTable {
  public:
    // Adds or replaces the row of a behaviour; true, so that a file can add its rows while the
    // program starts (`static const bool added = Behaviours().Add(...)`).
    bool Add(Behaviour behaviour, BehaviourRow row);
    const BehaviourRow* Find(Behaviour behaviour) const;
    // The row of a kind's behaviour; a ContentError naming the kind and the behaviour when no
    // area registered it.
    const BehaviourRow& Of(const CatalogueEntry& kind) const;
    // Refuses a catalogue with a kind whose behaviour no area registered (ContentError naming
    // the file, the kind and the behaviour).
    void Check(const Catalogue& catalogue, std::string_view file) const;

  private:
    std::array<std::optional<BehaviourRow>, kBehaviourCount> rows_;
};

// The game's table, filled by the areas' rows as the program starts.
BehaviourTable& Behaviours();

// The row of the kind of that catalogue name, or nullptr (an unknown name or no row).
const BehaviourRow* BehaviourOfKind(std::string_view kindName);
