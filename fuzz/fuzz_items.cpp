// "items.json": the item names, recipes and bread values.
#include "ContentTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::FuzzContentFile(data, size, "items.json",
                                 [](const std::string& path) { LoadItems(path, fuzz::WithAssets()); });
}
