// "localizedText.json" as the content loader reads it (both languages, every key once).
#include "ContentTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::FuzzContentFile(data, size, "localizedText.json",
                                 [](const std::string& path) { LoadLocalizedText(path); });
}
