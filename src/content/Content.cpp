/*
 * Supplies the parsed content tables in two ways: the accessors in namespace content keep one copy
 * each for the whole process, read from the platform's data root, while LoadContent builds a
 * fresh, uncached set under a root the caller picks. An accessor whose table is checked against
 * another calls that one's accessor inside its load lambda, so a first Shops() pulls in Kinds(),
 * which pulls in Items(). A loader's exception passes through to the caller that triggered the
 * read.
 */
#include "content/Content.h"

#include <memory>

#include "platform/Paths.h"

namespace {
// Pictures are looked for under the data root, so a missing one stops start-up by name.
ContentOptions Checked() {
    ContentOptions options;
    options.assetsRoot = Paths::DataRoot();
    return options;
}

std::string File(const char* name) {
    return Paths::DataFile(std::string("content/") + name);
}

// One cached value per file; a failed read throws and is tried again on the next call.
template <class T, class Load>
const T& Cached(std::unique_ptr<T>& slot, Load load) {
    // The slot is assigned only after load() has returned, so a throw leaves it null. Nothing
    // resets it afterwards, so the returned reference stays good between calls.
    if (!slot) slot = std::make_unique<T>(load());
    return *slot;
}
}  // namespace

namespace content {
const ItemCatalogue& Items() {
    static std::unique_ptr<ItemCatalogue> items;
    return Cached(items, [] { return LoadItems(File("items.json"), Checked()); });
}

const Catalogue& Kinds() {
    static std::unique_ptr<Catalogue> kinds;
    return Cached(kinds, [] { return LoadCatalogue(File("catalogue.json"), Items(), Checked()); });
}

const InventoryDefaults& NewGame() {
    static std::unique_ptr<InventoryDefaults> defaults;
    // Kinds() has itself filled the Items() cache by the time it returns, so the order in which
    // these arguments are evaluated makes no difference.
    return Cached(defaults, [] { return LoadInventoryDefaults(File("inventory.json"), Kinds(), Items()); });
}

const FloorsContent& Floors() {
    static std::unique_ptr<FloorsContent> floors;
    return Cached(floors, [] { return LoadFloors(File("floors.json"), Checked()); });
}

const TutorialSteps& Tutorial() {
    static std::unique_ptr<TutorialSteps> steps;
    return Cached(steps,
                  [] { return LoadTutorialSteps(File("tutorial.json"), kTutorialStepOperations, Kinds()); });
}

const ShopsContent& Shops() {
    static std::unique_ptr<ShopsContent> shops;
    return Cached(shops, [] { return LoadShops(File("shops.json"), Kinds()); });
}

const StandContent& Stand() {
    static std::unique_ptr<StandContent> stand;
    return Cached(stand, [] { return LoadStand(File("stand.json"), Items(), Checked()); });
}

const GoalsContent& Goals() {
    static std::unique_ptr<GoalsContent> goals;
    return Cached(goals, [] { return LoadGoals(File("goals.json")); });
}

const MergesContent& Merges() {
    static std::unique_ptr<MergesContent> merges;
    return Cached(merges, [] { return LoadMerges(File("merges.json"), Kinds()); });
}

}  // namespace content

// The order of the loads matters: the catalogue is checked against content.items, and the
// inventory against both, so each table must be filled before it is passed on.
GameContent LoadContent(const std::string& dataRoot, const ContentOptions& options) {
    const std::string folder = dataRoot + "/content/";
    GameContent content;
    content.items = LoadItems(folder + "items.json", options);
    content.catalogue = LoadCatalogue(folder + "catalogue.json", content.items, options);
    content.inventory = LoadInventoryDefaults(folder + "inventory.json", content.catalogue, content.items);
    content.text = LoadLocalizedText(folder + "localizedText.json");
    content.stand = LoadStand(folder + "stand.json", content.items, options);
    return content;
}
