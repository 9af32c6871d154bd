/*
 * Turns the tutorial's JSON into a TutorialSteps value, checking it as it reads. The two prize
 * names are looked up in the catalogue first, then the steps are read in order and held against
 * the steps before them and the allowed operations. A broken rule goes to FailField with the
 * field's name, and the code after such a call relies on it throwing.
 */
#include "content/TutorialSteps.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/Catalogue.h"

namespace {
// E is named by the caller, since it cannot be deduced from a nested braced list. A pose of "wave"
// fails with a message listing talk, point and cheer.
template <class E>
E Choice(const ContentEntry& entry, std::string_view field,
         const std::vector<std::pair<const char*, E>>& names) {
    const std::string v = entry.NonEmptyText(field);
    std::string known;
    for (const auto& [n, e] : names) {
        if (v == n) return e;
        known += (known.empty() ? "" : ", ") + Quote(n);
    }
    entry.FailField(field, Quote(v) + " is not one of " + known);
}
}  // namespace

TutorialSteps LoadTutorialSteps(const std::string& path, const std::vector<std::string>& operations,
                                const Catalogue& kinds) {
    const nlohmann::json doc = ReadContentFile(path);
    const ContentEntry top(path, "", doc);
    TutorialSteps out;
    out.railKind = top.NonEmptyText("railPrize");
    const CatalogueEntry* rail = kinds.Find(out.railKind);
    if (!rail || !rail->isRail)
        top.FailField("railPrize", Quote(out.railKind) + " is not a rail of the catalogue");
    out.machineKind = top.NonEmptyText("machinePrize");
    const CatalogueEntry* machine = kinds.Find(out.machineKind);
    if (!machine || machine->isRail)
        top.FailField("machinePrize", Quote(out.machineKind) + " is not a machine of the catalogue");

    out.railSpeed = top.Number("railSpeed", 0.05f, 3);

    for (const ContentEntry& e : ContentEntries(top, "steps", "name")) {
        TutorialStep s;
        s.name = e.NonEmptyText("name");
        // The step is not in the list yet, so it cannot match itself; of two equal names the later
        // one is reported.
        for (const TutorialStep& before : out.steps)
            if (before.name == s.name) e.FailField("name", Quote(s.name) + " names two steps");
        s.krText = e.NonEmptyText("kr");
        s.enText = e.NonEmptyText("en");
        s.delay = e.Number("delay", 0.005f, 0.5f);
        s.pose = Choice<TutorialStep::Pose>(e, "pose",
                                            {{"talk", TutorialStep::Pose::Talk},
                                             {"point", TutorialStep::Pose::Point},
                                             {"cheer", TutorialStep::Pose::Cheer}});
        // A button and its operation come together or not at all, so an empty press later also
        // means an empty operation.
        if (e.Has("press")) {
            s.press = e.NonEmptyText("press");
            s.operation = e.NonEmptyText("operation");
            if (std::find(operations.begin(), operations.end(), s.operation) == operations.end())
                e.FailField("operation", "unknown step operation " + Quote(s.operation));
        } else if (e.Has("operation")) {
            e.FailField("operation", "needs the button that calls it (\"press\")");
        }
        out.steps.push_back(std::move(s));
    }
    // Must come before the next check, because back() on an empty vector is undefined.
    if (out.steps.empty()) top.FailField("steps", "needs at least one step");
    if (!out.steps.back().press.empty())
        top.FailField("steps", "the last step must end with a tap on its bubble, not a button");
    return out;
}
