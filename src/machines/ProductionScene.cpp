#include "ads/ADBonusManager.h"
#include "core/SceneParts.h"
#include "machines/RecipePanels.h"

void BuildProduction(Engine& e) {
    e.CreateObject("ADBonusManager")->AddComponent<ADBonusManager>();
    BuildRecipePanels(e);
}
