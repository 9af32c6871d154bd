#pragma once
// Merges ("content/merges.json"): three stored objects of one catalogue kind make one of the next
// grade, for a price in dollars set by the grade that comes out. Plain data.
#include <string>
#include <string_view>
#include <vector>

#include "content/Catalogue.h"
#include "content/Reader.h"

struct MergeEntry {
    std::string from;  // catalogue name of the three that go in
    std::string to;    // catalogue name of the one that comes out, one grade higher
    int dollars = 0;   // its grade's price
};

struct MergesContent {
    static constexpr int kInputs = 3;
    std::vector<MergeEntry> merges;  // the file's order, which the merge panel keeps
    const MergeEntry* From(std::string_view from) const;
};

// Reads and checks "merges.json" against the catalogue: a price for grades 2 and 3 only, rising
// with the grade; every merge's kinds in the catalogue, the result one grade above what goes in,
// its grade priced, and no kind merged two ways. Throws ContentError naming the file, the entry
// and the field.
MergesContent LoadMerges(const std::string& path, const Catalogue& catalogue);
