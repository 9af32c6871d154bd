// "stand.json": the customer cast, the level bands and the order sizes, checked against the real
// items (pictures too).
#include "ContentTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::FuzzContentFile(data, size, "stand.json", [](const std::string& path) {
        LoadStand(path, fuzz::RealItems(), fuzz::WithAssets());
    });
}
