#pragma once
// The item and machine catalogues, read once from the data root on first use.
// A broken content file throws ContentError naming the file and the entry.
#include "board/CatalogueData.h"
#include "machines/ItemData.h"

const ItemCatalogue& ItemContent();
const Catalogue& CatalogueContent();
