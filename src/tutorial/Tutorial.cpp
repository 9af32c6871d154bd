#include "tutorial/Tutorial.h"

#include <iostream>

#include "core/Links.h"
#include "core/SceneParts.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/SaveBook.h"
#include "save/SaveNotices.h"
#include "save/SaveRecovery.h"
#include "save/SaveRules.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

void CreateTutorialPersistents(Engine& e) {
    e.CreateObject("Tutorial")->AddComponent<Tutorial>();
}

bool links::TutorialSeen() {
    return Tutorial::instance && Tutorial::instance->Seen();
}

void Tutorial::Awake() {
    if (!HoldPersistentInstance(this)) return;
    // A restored save says itself whether the tutorial was seen; without the file it was not.
    static const bool reloads = (saves::AddReload([] {
                                     if (!instance) return;
                                     instance->isCheck = false;
                                     instance->Load();
                                 }),
                                 true);
    (void)reloads;
}

void Tutorial::Start() {
    // Start runs in the first frame, after its delayed calls: this one comes in the second.
    Engine::Get().Invoke(this, 0, [this] { Seen(); });
}

bool Tutorial::Seen() {
    if (!loaded_) Load();
    return isCheck;
}

void Tutorial::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the holder that stayed.
    if (instance == this) instance = nullptr;
}

void Tutorial::Load() {
    loaded_ = true;
    const std::string file = Paths::SaveFolder() + std::string(kTutorialFileName);
    Recovered<TutorialData> got =
        LoadWithRecovery(file, ReadTutorialData, LoadRules<TutorialData>{WriteTutorialData, CheckTutorial});
    TellRecovery(file, got);
    if (got.useDefaults()) return;  // the flag keeps its value: the tutorial runs
    path = file;
    for (const TutorialData& d : got.records) isCheck = d.isCheck;
}

void Tutorial::Save() {
    const std::string file = Paths::SaveFolder() + std::string(kTutorialFileName);
    ReportSave(file, WriteTutorialData({TutorialData(isCheck)}, file));
}

BW_REFLECT(Tutorial) {
    r.field("isCheck", &Tutorial::isCheck);
    r.field("path", &Tutorial::path);
    r.op("Load", &Tutorial::Load);
    r.op("Save", &Tutorial::Save);
}
