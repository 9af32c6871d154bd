// The start scene, the "Loading" chooser and the tutorial scene.
#include "core/SceneParts.h"
#include "platform/Engine.h"
#include "ui/Widgets.h"

void BuildStartScene(Engine& e) {
    CreateShellPersistents(e);
    CreatePool(e);
    e.LoadScene("Loading");
}

void BuildLoadingScene(Engine& e) { e.LoadScene("InGame"); }

void BuildTutorialScene(Engine& e) { e.LoadScene("InGame"); }

void CreateShellPersistents(Engine&) {}
void BuildCameraAndCanvases(Engine& e) { ui::Canvas(e); ui::WorldCanvas(e); }
void BuildHud(Engine&) {}
