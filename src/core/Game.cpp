#include "core/Game.h"

#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Render.h"

void SetupGame(Engine& engine, Console&, const RunOptions&) {
    engine.RegisterScene("Start", [](Engine& e) {
        GameObject* title = e.CreateObject("Title");
        title->screenSpace = true;
        auto* l = title->AddComponent<Label>();
        l->text = "Bakeworks";
        l->fontSize = 64;
        l->face = FontFace::Title;
    });
    engine.LoadSceneNow("Start");
}
