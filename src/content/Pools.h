#pragma once
// The list of sub-pools ("content/pools.json"): the name and start count of every pool, in the
// order the pool builds them.
#include <functional>
#include <string>
#include <vector>

struct PoolEntry {
    std::string name;
    int count = 0;
    // For a template that may not be registered yet: left out instead of failing. No shipped entry uses it.
    bool optional = false;
};

// Reads and checks the list: every entry has a name and a count 0..1000, no name twice, every
// item and catalogue kind of the content (content::Items(), content::Kinds()) and every effect
// the game asks for is there, and every name (optional ones
// aside) has a registered template. Throws ContentError naming the file and the entry.
std::vector<PoolEntry> LoadPoolList(const std::string& path,
                                    const std::function<bool(const std::string&)>& registered);

// The pool names the game's code asks for, beyond the items and catalogue kinds.
extern const std::vector<std::string> kEffectPoolNames;
