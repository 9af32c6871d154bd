#pragma once
// The dollar store's offers and the secret shop's timing ("content/shops.json"). Plain data.
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/Reader.h"

struct ShopsContent {
    // Catalogue names the dollar store sells, in row order (1 to kMaxStoreOffers, none twice).
    std::vector<std::string> storeOffers;
    // Seconds the secret shop waits before each opening.
    float openStdTime = 600;

    static constexpr int kMaxStoreOffers = 6;  // what the store panel shows at once
};

// Reads and checks "shops.json" against the catalogue. Throws ContentError naming the file,
// the entry and the field.
ShopsContent LoadShops(const std::string& path, const Catalogue& catalogue);
