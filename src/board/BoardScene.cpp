#include "core/SceneParts.h"
#include "platform/Console.h"

void BuildBoard(Engine&) {}
void InstallBoardConsole(Console&) {}
