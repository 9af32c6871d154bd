#include "core/SceneParts.h"
#include "platform/Console.h"

void CreatePool(Engine&) {}
void InstallFlowConsole(Console&) {}
