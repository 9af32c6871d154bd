#pragma once
// The dollar store's offers and the secret shop's timing ("content/shops.json"). Plain data.
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "content/Reader.h"

struct ShopsContent {
    // Catalogue names the dollar store sells, in row order (at least one, none twice): the kinds
    // the catalogue sells in the store, each once.
    std::vector<std::string> storeOffers;
    // Seconds the secret shop waits before each opening.
    float openStdTime = 600;
};

// Reads and checks "shops.json" against the catalogue. Throws ContentError naming the file,
// the entry and the field.
ShopsContent LoadShops(const std::string& path, const Catalogue& catalogue);
