// The board part of the play scene: the building with its first storey, the board managers,
// the inventory and the panels; and the board's console hooks.
#include <nlohmann/json.hpp>

#include "board/BoardPanels.h"
#include "board/CreateSlotItemManager.h"
#include "board/MachineStatus.h"
#include "board/RailDirection.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "board/StoppedLines.h"
#include "content/Content.h"
#include "core/Links.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "core/World.h"
#include "flow/Rails.h"
#include "machines/MachineState.h"
#include "platform/Console.h"
#include "platform/Input.h"
#include "selling/SalesLog.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "shops/InventoryManager.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"

namespace {
// The sky stays behind the building wherever the camera goes.
class SkyFollow : public Component {
  public:
    // The sky has no parent in BuildBuilding, so the camera's position can go straight into its
    // local position. It is copied again on every Update, which keeps the two together while the
    // camera moves.
    void Update(float) override {
        gameObject->transform.localPosition = Engine::Get().input().cameraPosition;
    }
};

// Gives an empty array when no StoppedLines object exists. A stop without a machine is reported
// with a null "machine" and not left out, so each stop still gives one entry.
nlohmann::json StoppedFloors() {
    nlohmann::json out = nlohmann::json::array();
    if (StoppedLines::instance)
        for (const StoppedLines::Stop& s : StoppedLines::instance->stops())
            out.push_back({{"floor", s.floor},
                           {"machine", s.machine ? nlohmann::json(s.machine->name) : nlohmann::json(nullptr)},
                           {"why", s.worn ? "worn" : "waiting"}});
    return out;
}

// Makes the objects from the outside in: sky, building, storey, roof, then the managers. The
// managers come last because SlotManager is filled from slots that MakeFloor has to create first.
void BuildBuilding(Engine& e) {
    const FloorsContent& f = content::Floors();

    GameObject* sky = e.CreateObject("Sky");
    sky->AddComponent<SkyFollow>();
    auto* skyPicture = sky->AddComponent<SpriteRenderer>();
    skyPicture->sprite = f.themeSprites[0][0];
    skyPicture->size = f.skySize;
    skyPicture->sortingOrder = world::order::kSky;

    GameObject* building = e.CreateObject("Building");
    building->tag = "Building";
    building->transform.localPosition = {0, world::kBuildingOriginY};
    // Children of the building are placed in building units, not world units. A child at local y 2
    // stands at kBuildingOriginY + 2 * kBuildingUnit in the world, and firstStoreyY below is
    // scaled the same way.
    building->transform.localScale = {world::kBuildingUnit, world::kBuildingUnit};
    auto* manager = building->AddComponent<BuildingManager>();
    manager->buildingImages[0] = skyPicture;

    manager->buildingGround = MakeGround(e, building);

    GameObject* storey = MakeFloor(e);
    // Parent first, then position: the local position is read against the building, and setting it
    // last overrides anything SetParent does to it.
    storey->SetParent(building);
    storey->transform.localPosition = {0, f.firstStoreyY};
    manager->floors.push_back(storey);

    SpriteRenderer* roofPicture = MakeRoof(e, building);
    manager->roof = roofPicture->gameObject;
    manager->buildingImages[2] = roofPicture;

    // The board starts with the first storey's slots.
    GameObject* managers = e.CreateObject("BoardManagers");
    auto* board = managers->AddComponent<SlotManager>();
    std::vector<Slot*> slots;
    // Relies on MakeFloor putting the slots under the storey's first child. PlanFloorRepair climbs
    // the same two levels, from slot to holder to storey, so another nesting would break both.
    storey->children()[0]->GetComponentsInChildren<Slot>(slots);
    // The order of this list matters later: a slot's index is the number SlotsState reports, and
    // PlanFloorRepair counts floors by the order in which their slots appear.
    board->AddSlot(slots);
    managers->AddComponent<CreateSlotItemManager>();
    managers->AddComponent<RailDirection>();
    managers->AddComponent<StoppedLines>();
    managers->AddComponent<InventoryManager>();
    managers->AddComponent<GachaManager>();
}

// An object without a MachineStatus gives only its kind and whether it is shown, so a reader must
// expect the other keys to be absent.
nlohmann::json Record(GameObject* o) {
    auto* m = o->GetComponent<MachineStatus>();
    nlohmann::json j = {{"kind", o->name}, {"shown", o->activeInHierarchy()}};
    if (!m) return j;
    j["grade"] = m->grade;
    j["currentDurability"] = m->currentDurability;
    j["maxDurability"] = m->maxDurability;
    j["productionItemName"] = m->productionItemName;
    j["isEquip"] = m->isEquip;
    j["equipSlotNumber"] = m->equipSlotNumber;
    return j;
}

// One entry per slot, in board order, with "number" as the index. An empty rail or machine place
// is written as null, while "arrow" is missing altogether when the slot has no arrow.
nlohmann::json SlotsState() {
    nlohmann::json list = nlohmann::json::array();
    auto* board = SlotManager::instance;
    if (!board) return list;
    for (size_t i = 0; i < board->slots.size(); ++i) {
        Slot* s = board->slots[i];
        // Highlight and arrow are judged by alpha, not by the active flag: a picture with alpha 0
        // counts as not shown even though its object exists.
        nlohmann::json j = {{"number", i}, {"highlighted", s->slotImg && s->slotImg->color.a > 0}};
        if (s->arrow) j["arrow"] = {{"shown", s->arrow->color.a > 0}, {"flipX", s->arrow->flipX}};
        if (s->rail) {
            auto* m = s->rail->GetComponent<MachineStatus>();
            auto* picture = PictureOf(s->rail);
            // A rail without a MachineStatus reports speed 0 and kNotPlaced. The inner pair of
            // coordinates becomes a JSON array, not an object, because its first element is not a
            // string.
            j["rail"] = {
                {"kind", s->rail->name},
                {"leftCheck", RailLeftCheck(s->rail)},
                {"flipX", picture && picture->flipX},
                {"speed", m ? m->speed : 0.f},
                {"equipSlotNumber", m ? m->equipSlotNumber : MachineStatus::kNotPlaced},
                {"position", {s->rail->transform.localPosition.x, s->rail->transform.localPosition.y}}};
        } else {
            j["rail"] = nullptr;
        }
        if (s->machine) {
            nlohmann::json mj = Record(s->machine);
            // This is the offset inside the slot, since Attach makes the machine a child of the
            // slot; it is not a world position.
            mj["position"] = {s->machine->transform.localPosition.x, s->machine->transform.localPosition.y};
            // The counters have to be added before the next line, which copies mj into the slot's
            // entry; later changes to mj would not show there.
            DescribeMachineCounters(s->machine, mj);
            j["machine"] = mj;
        } else {
            j["machine"] = nullptr;
        }
        list.push_back(j);
    }
    return list;
}
}  // namespace

// The sales log is reached through Get() and not made with the scene, so it is emptied here to
// keep sales from an earlier board out of this one.
void BuildBoard(Engine& e) {
    SalesLog::Get().Clear();
    BuildBuilding(e);
    BuildBoardPanels(e);
    // The back key leaves either mode the way the cancel button does.
    auto leave = [] { links::EndBuildMode(); };
    // The test looks the manager up through its instance each time it runs. Holding a pointer
    // taken now would leave it dangling once the scene's objects are destroyed.
    ui::AddMode({"buildMode",
                 [] { return CreateSlotItemManager::instance && CreateSlotItemManager::instance->buildMode; },
                 leave});
    ui::AddMode({"railDirectionMode",
                 [] { return RailDirection::instance && RailDirection::instance->railDirectionMode; },
                 leave});
}

// The hooks capture no scene object and find the managers when they are called, so they can be
// installed before a board exists and keep working when it is rebuilt.
void InstallBoardConsole(Console& c) {
    c.slotResolver = [](int n) -> GameObject* {
        auto* board = SlotManager::instance;
        Slot* s = board ? board->SlotAt(n) : nullptr;
        return s ? s->gameObject : nullptr;
    };
    AddStateSection("slots", [](nlohmann::json& s) { s["slots"] = SlotsState(); });
    // The board's and the shops' panels beside the shell's: {name: shown}.
    AddStateSection("board.panels", [](nlohmann::json& s) {
        // Other sections may already have put panels here, so entries are added and not assigned
        // as a whole. When the key is missing, operator[] creates a null value, which the next
        // line turns into an empty object.
        nlohmann::json& panels = s["panels"];
        if (!panels.is_object()) panels = nlohmann::json::object();
        auto add = [&panels](const char* name, const GameObject* o) {
            // A panel that was not built gets no key, while one that is hidden, itself or through
            // a parent, is written as false.
            if (o) panels[name] = o->activeInHierarchy();
        };
        if (auto* ui = UIManager::instance) {
            add("inventoryUI", ui->inventoryUI);
            add("selectItemUI", ui->selectItemUI);
            add("slotItemUI", ui->slotItemUI);
            add("repairUI", ui->repairUI);
            add("yesOrNoUI_machine", ui->yesOrNoUI_machine);
            add("yesOrNoUI_rail", ui->yesOrNoUI_rail);
            add("yesOrNoUI_inven", ui->yesOrNoUI_inven);
            add("selectDoughUI", ui->selectDoughUI);
            add("selectBreadUI", ui->selectBreadUI);
        }
    });
    AddStateSection("board", [](nlohmann::json& s) {
        auto* b = CreateSlotItemManager::instance;
        auto* d = RailDirection::instance;
        // The section is written even without its managers: it then reads buildMode false,
        // buildObj null, slot -1 and railDirectionMode false.
        s["board"] = {
            {"buildMode", b && b->buildMode},
            {"buildObj", b && b->buildObj ? nlohmann::json(b->buildObj->name) : nlohmann::json(nullptr)},
            {"slot", b && b->slot ? b->slot->Number() : -1},
            {"railDirectionMode", d && d->railDirectionMode},
            {"stoppedFloors", StoppedFloors()}};
    });
    AddStateSection("sales", [](nlohmann::json& s) { s["sales"] = SalesLog::Get().ToJson(); });
}
