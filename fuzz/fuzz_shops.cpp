// "shops.json": the dollar store's offers and the secret shop's wait, checked against the real
// catalogue.
#include "ContentTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Catalogue& catalogue = fuzz::RealCatalogue();
    return fuzz::FuzzContentFile(data, size, "shops.json",
                                 [&catalogue](const std::string& path) { LoadShops(path, catalogue); });
}
