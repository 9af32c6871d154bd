#include "core/SceneParts.h"

void BuildProduction(Engine&) {}
