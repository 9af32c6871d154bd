// "localizedText.json" as the localization manager parses it: a table, or a
// std::runtime_error that names the file. Nothing else may escape.
#include <stdexcept>

#include "FuzzSupport.h"
#include "ui/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        LocalizationData d = LocalizationManager::Parse(fuzz::Text(data, size));
        (void)d;
    } catch (const std::runtime_error& e) {
        fuzz::Check(std::string(e.what()).rfind("localizedText.json", 0) == 0,
                    std::string("message does not name the file: ") + e.what());
    }
    return 0;
}
