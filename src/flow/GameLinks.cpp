#include "flow/GameLinks.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Reflect.h"

#if __has_include("core/PlayerManager.h")
#include "core/PlayerManager.h"
#define BW_FLOW_HAVE_PLAYER 1
#endif
#if __has_include("ui/SoundManager.h")
#include "ui/SoundManager.h"
#define BW_FLOW_HAVE_SOUND 1
#endif
#if __has_include("ui/CameraHandler.h")
#include "ui/CameraHandler.h"
#define BW_FLOW_HAVE_CAMERA 1
#endif

namespace {
GameObject* gFallbackMachine = nullptr;
uint64_t gFallbackId = 0;

// An operation of another area's manager by its documented name; nothing when that manager is
// not in the build or not in the scene.
void CallByName(const char* cls, const char* op, const std::vector<nlohmann::json>& args = {}) {
    const ClassInfo* ci = Registry::Get().Find(cls);
    if (!ci) return;
    auto it = ci->ops.find(op);
    if (it == ci->ops.end() || it->second.arity != args.size()) return;
    void* self = ci->instance ? ci->instance() : nullptr;
    if (!self && !it->second.isStatic) return;
    it->second.call(self, args);
}

bool Alive(GameObject* o, uint64_t id) {
    if (!o || !Engine::Exists()) return false;
    for (auto& p : Engine::Get().Objects())
        if (p.get() == o) return p->id() == id && !p->destroyed();
    return false;
}
}  // namespace

namespace flowlinks {

void AddExp([[maybe_unused]] int exp) {
#ifdef BW_FLOW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) p->SetNextExp(exp);
#endif
}

void AddDollar([[maybe_unused]] int dollar) {
#ifdef BW_FLOW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) p->SetDollar(dollar);
#endif
}

void AddTempDollar([[maybe_unused]] float dollar) {
#ifdef BW_FLOW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) p->tempDollar += dollar;
#endif
}

float PlayerLevel() {
#ifdef BW_FLOW_HAVE_PLAYER
    if (auto* p = PlayerManager::instance) return p->level;
#endif
    return 1.f;
}

void PlaySound([[maybe_unused]] int index) {
#ifdef BW_FLOW_HAVE_SOUND
    if (auto* s = SoundManager::instance) s->SoundPlay(index);
#endif
}

void DollarFloatingText(const std::string&, const std::string&, GameObject*) {}

void RefreshRepairText() { CallByName("UIManager", "SetRepairText"); }

void SaveBoard() { CallByName("SlotManager", "Save"); }

void SetCameraDragging([[maybe_unused]] bool allowed) {
#ifdef BW_FLOW_HAVE_CAMERA
    if (auto* c = CameraHandler::instance) c->bDragging = allowed;
#endif
}

void SetFallbackMachine(GameObject* machine) {
    gFallbackMachine = machine;
    gFallbackId = machine ? machine->id() : 0;
}

GameObject* SelectedMachine() { return Alive(gFallbackMachine, gFallbackId) ? gFallbackMachine : nullptr; }

}  // namespace flowlinks
