#include "ui/InfoMessageManager.h"

#include "platform/Reflect.h"
#include "ui/Widgets.h"

void InfoMessageManager::Awake() {
    instance = this;
    if (infoMessageUI) infoMessageUI->SetActive(false);
}

void InfoMessageManager::Start() {
    if (pending_.empty()) return;
    std::string all;
    for (const std::string& m : pending_) all += (all.empty() ? "" : "\n") + m;
    pending_.clear();
    OpenInfoMessageUI(all);
}

void InfoMessageManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InfoMessageManager::OpenInfoMessageUI(const std::string& message) {
    if (infoText) infoText->text = message;
    if (infoMessageUI) infoMessageUI->SetActive(true);
}

void InfoMessageManager::CloseInfoMessageUI() {
    if (infoText) infoText->text.clear();
    if (infoMessageUI) infoMessageUI->SetActive(false);
}

void InfoMessageManager::Tell(const std::string& message) {
    if (instance && instance->started())
        instance->OpenInfoMessageUI(message);
    else
        pending_.push_back(message);
}

InfoMessageManager* BuildInfoMessage(GameObject* canvas) {
    GameObject* holder = ui::Node(canvas, "InfoMessageManager");
    auto* m = holder->AddComponent<InfoMessageManager>();
    ui::Panel p =
        ui::MakePanel(canvas, "InfoMessageUI", {620, 380}, "Notice", [m] { m->CloseInfoMessageUI(); });
    Label* text = ui::Text(p.card, "InfoText", {0, 10}, "", 30, palette::kText);
    text->maxWidth = 540;
    ui::TextButton(p.card, "InfoOkBtn", {0, -125}, {240, 88}, "OK", [m] { m->CloseInfoMessageUI(); });
    // Above every other panel: a message may come while one is open.
    ui::SetSortingOrder(p.root, ui::layer::kMessage);
    m->infoMessageUI = p.root;
    m->infoText = text;
    return m;
}

BW_REFLECT(InfoMessageManager) {
    r.field("infoMessageUI", &InfoMessageManager::infoMessageUI);
    r.field("infoText", &InfoMessageManager::infoText);
    r.op("OpenInfoMessageUI", &InfoMessageManager::OpenInfoMessageUI);
    r.op("CloseInfoMessageUI", &InfoMessageManager::CloseInfoMessageUI);
}
