// "tutorial.json": the tutorial's steps, checked against the step operations and the real
// catalogue.
#include "ContentTarget.h"
#include "content/TutorialSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Catalogue& catalogue = fuzz::RealCatalogue();
    return fuzz::FuzzContentFile(data, size, "tutorial.json", [&catalogue](const std::string& path) {
        LoadTutorialSteps(path, kTutorialStepOperations, catalogue);
    });
}
