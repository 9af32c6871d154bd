// "catalogue.json": the machine and rail kinds, checked against the real items.
#include "ContentTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ItemCatalogue& items = fuzz::RealItems();
    return fuzz::FuzzContentFile(data, size, "catalogue.json", [&items](const std::string& path) {
        LoadCatalogue(path, items, fuzz::WithAssets());
    });
}
