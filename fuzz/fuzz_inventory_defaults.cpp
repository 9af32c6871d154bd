// "inventory.json": the new game's inventory and board, checked against the real catalogue.
#include "ContentTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Catalogue& catalogue = fuzz::RealCatalogue();
    return fuzz::FuzzContentFile(data, size, "inventory.json", [&catalogue](const std::string& path) {
        LoadInventoryDefaults(path, catalogue, fuzz::RealItems());
    });
}
