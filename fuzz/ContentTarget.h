#pragma once
// The body of the content-file targets: the loader either returns or throws a ContentError
// whose message names the file. Any other exception escapes and is a finding.
#include <functional>
#include <string>

#include "FuzzSupport.h"
#include "content/Content.h"

namespace fuzz {

inline int FuzzContentFile(const uint8_t* data, size_t size, const std::string& fileName,
                           const std::function<void(const std::string& path)>& load) {
    std::filesystem::path path =
        WriteFile(Scratch() / fileName, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        load(path.string());
    } catch (const ContentError& e) {
        const std::string message = e.what();
        Check(!message.empty() && message.find(fileName) != std::string::npos,
              "message does not name " + fileName + ": " + message);
    }
    return 0;
}

// The game's own content, which the loaders under test check references against.
inline const ItemCatalogue& RealItems() {
    static const ItemCatalogue items = LoadItems(BAKEWORKS_SOURCE_DIR "/content/items.json");
    return items;
}
inline const Catalogue& RealCatalogue() {
    static const Catalogue catalogue =
        LoadCatalogue(BAKEWORKS_SOURCE_DIR "/content/catalogue.json", RealItems());
    return catalogue;
}
// Sprites are looked up under the source tree, so the checks of picture paths run too.
inline ContentOptions WithAssets() {
    ContentOptions options;
    options.assetsRoot = BAKEWORKS_SOURCE_DIR;
    return options;
}

}  // namespace fuzz
