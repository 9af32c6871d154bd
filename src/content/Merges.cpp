/*
 * Turns the merge file into a list checked against the catalogue, in which an input name occurs at
 * most once. Prices are gathered first, because each merge takes its price from the grade of its
 * result. The first broken rule throws, so a partly filled list is not returned.
 */
#include "content/Merges.h"

#include <map>
#include <nlohmann/json.hpp>

// The pointer leads into `merges` and dangles once that vector reallocates or is destroyed.
const MergeEntry* MergesContent::From(std::string_view from) const {
    for (const MergeEntry& m : merges)
        if (m.from == from) return &m;
    return nullptr;
}

MergesContent LoadMerges(const std::string& path, const Catalogue& catalogue) {
    const nlohmann::json doc = ReadContentFile(path);
    const ContentEntry top(path, "", doc);
    std::map<int, int> price;  // by the grade that comes out
    for (const ContentEntry& entry : ContentEntries(top, "prices", "grade", "prices")) {
        const int grade = entry.Int("grade", 2, 3);
        if (price.count(grade))
            entry.FailField("grade", "grade " + std::to_string(grade) + " is priced twice");
        price[grade] = entry.Int("dollars", 1, 100000000);
    }
    // The counts come first because price[2] on a missing grade would insert a price of 0, which
    // the lookup below would then accept.
    if (price.count(2) && price.count(3) && price[3] <= price[2])
        top.FailField("prices", "grade 3 must cost more than grade 2");

    MergesContent out;
    for (const ContentEntry& entry : ContentEntries(top, "merges", "from", "merges")) {
        MergeEntry m;
        m.from = entry.NonEmptyText("from");
        m.to = entry.NonEmptyText("to");
        const CatalogueEntry* in = catalogue.Find(m.from);
        const CatalogueEntry* made = catalogue.Find(m.to);
        if (!in) entry.FailField("from", "unknown catalogue name " + Quote(m.from));
        if (!made) entry.FailField("to", "unknown catalogue name " + Quote(m.to));
        if (out.From(m.from)) entry.FailField("from", Quote(m.from) + " is merged twice");
        // A grade 3 input would need a grade 4 result, which cannot be priced because prices stop
        // at 3.
        if (made->grade != in->grade + 1)
            entry.FailField("to", Quote(m.to) + " is grade " + std::to_string(made->grade) + ", not " +
                                      std::to_string(in->grade + 1));
        auto p = price.find(made->grade);
        if (p == price.end())
            entry.FailField("to", "grade " + std::to_string(made->grade) + " has no price under \"prices\"");
        m.dollars = p->second;
        out.merges.push_back(std::move(m));
    }
    return out;
}
