/*
 * Builds the production part of the scene, which is the recipe panels.
 */
#include "core/SceneParts.h"
#include "machines/RecipePanels.h"

void BuildProduction(Engine& e) {
    BuildRecipePanels(e);
}
