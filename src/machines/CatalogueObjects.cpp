/*
 * Turns catalogue entries into machine and rail objects, and turns used objects back into fresh
 * ones. Making and resetting share one routine that copies the entry into the object's record; the
 * parts and counters peculiar to a kind are left to its behaviour's row. Registration checks the
 * rows first and then adds one prefab per catalogue name, so the behaviours have to be registered
 * before it runs.
 */
#include "machines/CatalogueObjects.h"

#include <string>

#include "board/MachineStatus.h"
#include "content/Content.h"
#include "core/Behaviours.h"
#include "flow/Prefabs.h"
#include "machines/MachineCommon.h"
#include "platform/Animation.h"
#include "platform/Render.h"

namespace {
// Overwrites the record in place, for new and reused objects alike. A field added to the entry and
// copied here therefore reaches both; state that is not in the entry must be reset separately.
void FillRecord(MachineStatus* ms, const CatalogueEntry& e) {
    ms->isRail = e.isRail;
    ms->objName = e.name;
    ms->machineName = e.machineName;
    ms->engName = e.engName;
    ms->info = e.info;
    ms->engInfo = e.engInfo;
    ms->abilInfo = e.abilInfo;
    ms->engAbilInfo = e.engAbilInfo;
    ms->grade = e.grade;
    ms->sellPrice = e.sellPrice;
    ms->machineSprite = e.sprite;
    ms->speed = e.speed;
    ms->defaultSpeed = e.defaultSpeed;
    ms->productionItemName = e.productionItemName;
    ms->maxDurability = e.maxDurability;
    ms->currentDurability = e.currentDurability;
    ms->equipSlotNumber = MachineStatus::kNotPlaced;
}
}  // namespace

GameObject* MakeCatalogueObject(const CatalogueEntry& e) {
    // Looked up before anything is created, so a behaviour with no row throws without leaving a
    // half-built object behind.
    const BehaviourRow& row = Behaviours().Of(e);
    GameObject* root = Engine::Get().CreateObject(e.name);
    root->transform.localScale = {e.placement.scale[0], e.placement.scale[1]};
    auto* ms = root->AddComponent<MachineStatus>();
    // Filled before the row builds, so the builder can already read the record.
    FillRecord(ms, e);
    row.build(root, ms, e);
    return root;
}

// Does nothing for a null object or one without a record.
void ResetToTemplate(GameObject* object, const CatalogueEntry& e) {
    auto* ms = object ? object->GetComponent<MachineStatus>() : nullptr;
    if (!ms) return;
    FillRecord(ms, e);
    ms->isEquip = false;
    // A machine without a durability display has none (a rail), as when it was made.
    if (!ms->parentDurability) ms->currentDurability = 0;
    // Written after the correction above, so the text shows the final value.
    if (ms->durabilityText) ms->durabilityText->text = std::to_string(ms->currentDurability);
    ms->StopSmoke();
    if (ms->smokeParticle) ms->smokeParticle->gameObject->SetActive(false);
    // Unlike creation, a missing row or a row without a reset is simply skipped here.
    if (const BehaviourRow* row = Behaviours().Find(e.behaviour); row && row->reset) row->reset(object, ms);
    if (WorkAnimation* anim = machine::WorkAnimationOf(object)) {
        anim->speed = machine::kBaseRate;
        anim->Restart();
    }
}

void RegisterCatalogueObjects() {
    // A kind whose behaviour no area built stops the start with its name.
    Behaviours().Check(content::Kinds(), "content/catalogue.json");
    for (const CatalogueEntry& kind : content::Kinds().kinds) {
        std::string name = kind.name;
        // The name is captured by value because the factory outlives this loop. The entry is
        // looked up afresh at each creation, and a name no longer found gives null.
        RegisterPrefab(name, [name](Engine&) -> GameObject* {
            const CatalogueEntry* e = content::Kinds().Find(name);
            return e ? MakeCatalogueObject(*e) : nullptr;
        });
    }
}
