/*
 * Runs a building that grows one storey at a time and wears one of three picture sets. Awake takes
 * starting numbers and sprites from the content tables, Load then replays the saved state, and
 * from there purchases and theme changes are written back through Save. A bought storey and a
 * reloaded one both go through AddStorey, so they come out alike. ApplyThemePictures sets themeNum
 * and repaints what already stands, while AddStorey reads it to paint what is new. The Make
 * functions further down only build objects and leave the manager's state alone.
 */
#include "shops/BuildingManager.h"

#include "board/Slot.h"
#include "board/Undo.h"
#include "content/Content.h"
#include "core/Links.h"
#include "core/World.h"
#include "flow/Prefabs.h"
#include "platform/Paths.h"
#include "platform/Physics.h"
#include "platform/Reflect.h"
#include "save/SaveFiles.h"
#include "save/SaveNotices.h"
#include "save/SaveRecovery.h"
#include "save/SaveRules.h"
#include "save/SaveUnit.h"
#include "selling/ArrivalPoint.h"
#include "shops/FloorTable.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

// ---- FloorController ----

void FloorController::ChangeFloorImage(int n) {
    // With no building, an unknown theme or an empty sprite name the storey keeps the picture it
    // has, so a gap in the theme table doesn't blank it.
    auto* manager = BuildingManager::instance;
    const auto* sprites = manager ? manager->SpritesFor(n) : nullptr;
    if (!sprites || !floorImg || (*sprites)[6].empty()) return;
    floorImg->sprite = (*sprites)[6];
}

// ---- BuildingManager ----

void BuildingManager::Awake() {
    // Must run before Load: the sprite sets filled here are what Load paints with, and the numbers
    // taken from the content replace the ones in the class.
    instance = this;
    const FloorsContent& f = content::Floors();
    currentFloor = f.initialFloor;
    maxFloor = f.maxFloor;
    for (size_t i = 0; i < 7; ++i) {
        // The row order is a contract with SpritesFor: row 0 is the default, 1 winter night, 2
        // winter day. The table needs these three rows of seven names each.
        defaultSprites[i] = f.themeSprites[0][i];
        winterNightSprites[i] = f.themeSprites[1][i];
        winterDaySprites[i] = f.themeSprites[2][i];
    }
}

// Clears the pointer only if it is still this object's, so a building that woke later and took
// over instance isn't lost when the older one goes.
void BuildingManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// In each set, index 2 is the roof, 4 the ground, 5 the entrance and 6 a storey's floor picture.
// The returned pointer refers to this object's own array, so don't keep it past the building's
// life.
const std::array<std::string, 7>* BuildingManager::SpritesFor(int n) const {
    switch (n) {
        case 0:
            return &defaultSprites;
        case 1:
            return &winterNightSprites;
        case 2:
            return &winterDaySprites;
        default:
            return nullptr;
    }
}

void BuildingManager::Save() {
    if (!saveFileRead) return;
    // The whole state is a single record. Storeys aren't listed one by one, since Load can rebuild
    // them from currentFloor.
    std::vector<BuildingData> records{BuildingData(currentFloor, themeNum, hasSnowCityNight, hasSnowCityDay)};
    const std::string file = Paths::SaveFolder() + std::string(kBuildingFileName);
    ReportSave(file, WriteBuildingData(records, file));
    // Counts writes that were tried, whether or not they succeeded; calls turned away above aren't
    // counted.
    ++saveCount;
}

// Takes a storey from the pool, places it by its row and moves the roof above it. Neither
// currentFloor nor the money changes here, which is what lets Load use it to replay storeys
// already paid for. Returns nullptr when the pool gives nothing.
GameObject* BuildingManager::AddStorey(const FloorRow& row) {
    links::SetCameraMaxDis(row.cameraRange);
    GameObject* floor = links::PopFromPool("Floor");
    if (!floor) return nullptr;
    GameObject* building = Engine::Get().FindWithTag("Building");
    floor->SetParent(building ? building : gameObject);
    floor->transform.localPosition = {0, row.storeyY};
    floor->transform.localScale = {1, 1};
    floor->SetActive(true);
    floors.push_back(floor);
    // The template carries the default theme's picture, so a storey added under a winter theme has
    // to be repainted here.
    if (auto* fc = floor->GetComponent<FloorController>()) fc->ChangeFloorImage(themeNum);
    // Relies on MakeFloor creating "Slots" before any other child; a child put ahead of it would
    // be handed to the board instead.
    if (!floor->children().empty()) links::AddStoreySlots(floor->children()[0]);
    if (roof) roof->transform.localPosition = {0, row.roofY};
    return floor;
}

void BuildingManager::Load() {
    saveFileRead = true;
    const std::string file = Paths::SaveFolder() + std::string(kBuildingFileName);
    const FloorsContent& table = content::Floors();
    // Captured by value in the check below, so the check holds its own copy of the limits.
    const BuildingRules limits{table.initialFloor, table.maxFloor, int32_t(table.themeSprites.size())};
    // Slots of lost storeys are gone: the board puts their items back into storage.
    auto loaded = LoadWithRecovery(
        file, ReadBuildingData,
        LoadRules<BuildingData>{WriteBuildingData, [limits](auto& records, Repairs& repairs) {
                                    CheckBuilding(records, repairs, limits);
                                }});
    TellRecovery(file, loaded);
    // Without usable records the values from Awake stay, and saving is already allowed because
    // saveFileRead was set above.
    if (loaded.useDefaults()) return;
    path = file;
    // Each record overwrites the one before, so the last one counts; Save writes just one.
    for (const BuildingData& rec : loaded.records) {
        currentFloor = rec.currentFloor;
        themeNum = rec.themeNum;
        hasSnowCityNight = rec.hasSnowCityNight;
        hasSnowCityDay = rec.hasSnowCityDay;
    }
    // Comes before the storeys are added, because AddStorey paints each of them from themeNum.
    ApplyThemePictures(themeNum);
    // currentFloor is the row of the next storey to buy, so the rows below it, from 2 up, are the
    // ones already bought. A saved 5 replays rows 2, 3 and 4; a saved 2 adds nothing.
    if (currentFloor >= 3) {
        for (int f = 2; f <= currentFloor - 1; ++f)
            if (const FloorRow* row = FloorRowFor(f)) AddStorey(*row);
    }
}

void BuildingManager::OpenExtensionBuildingUI() {
    // The level can be fractional: 2.9 is refused, 3 passes.
    const float level = links::Level();
    if (level < 3) {
        links::Info("3레벨부터 건물을 올릴 수 있습니다.");
        return;
    }
    // The panel opens first because AmountSet may close it again. Dragging is therefore switched
    // off only if the panel is still open afterwards; otherwise it would stay off with no panel to
    // close.
    if (extensionBuildingUI) extensionBuildingUI->SetActive(true);
    AmountSet(currentFloor, level);
    if (extensionBuildingUI && extensionBuildingUI->activeSelf()) links::SetDragging(false);
}

void BuildingManager::AmountSet(int floor, float level) {
    // At the top no price is shown, whatever the table or the level says.
    if (floor >= maxFloor) {
        if (extensionBuildingUI) extensionBuildingUI->SetActive(false);
        links::Info("건물을 더이상 올릴 수 없습니다.", "Can't add any more.");
        return;
    }
    // A missing row and a level that is too low end the same way: the panel closes and the level
    // message is shown.
    const FloorRow* row = FloorRowFor(floor);
    if (row && level >= float(row->level)) {
        if (amountText) amountText->text = ui::Amount(row->price);
        return;
    }
    if (extensionBuildingUI) extensionBuildingUI->SetActive(false);
    links::Info(FloorLevelMessage(level, IsKorean()));
}

// Checks everything again instead of relying on the open panel, since level and money are read at
// the moment of buying. The order is limit and level, then dollars, then whether saving works, and
// nothing is spent until all have passed.
void BuildingManager::CreateFloor() {
    const int f = currentFloor;
    const FloorRow* row = FloorRowFor(f);
    if (f >= maxFloor || !row || links::Level() < float(row->level)) {
        Save();
        return;
    }
    if (links::Dollar() < double(row->price)) {
        CloseExtensionBuildingUI();
        links::Info("금액이 부족합니다.", "The amount is not enough.");
        Save();
        return;
    }
    // Asked before any money moves, so a purchase that couldn't be stored isn't started.
    if (!SavingPossible()) {
        CloseExtensionBuildingUI();
        return;
    }
    SaveUnit unit;  // the price and the floor reach the files together
    links::SpendDollar(double(row->price));
    links::SavePlayer();
    // Uses the row chosen before the increment. With currentFloor 4, row 4 is built and 5 is
    // stored, and the next Load replays rows 2 to 4.
    AddStorey(*row);
    currentFloor += 1;
    CloseExtensionBuildingUI();
    Save();
}

// The counterpart of OpenExtensionBuildingUI: it gives dragging back, so closing the panel by
// hiding the object alone would leave the board locked.
void BuildingManager::CloseExtensionBuildingUI() {
    if (extensionBuildingUI) extensionBuildingUI->SetActive(false);
    links::SetDragging(true);
}

// Shows a buy button just for the themes not yet owned. It reads the flags Load fills in, so call
// it after Load.
void BuildingManager::CheckTheme() {
    if (snowNightBuyBtn) snowNightBuyBtn->SetActive(!hasSnowCityNight);
    if (snowDayBuyBtn) snowDayBuyBtn->SetActive(!hasSnowCityDay);
}

namespace {
// Shared by both winter themes. `owned` refers to the building's own flag, so setting it here is
// what Save then writes.
void BuyTheme(BuildingManager& b, bool& owned, GameObject* buyBtn) {
    if (owned) {
        if (buyBtn) buyBtn->SetActive(false);
        return;
    }
    if (links::Gold() < 50) {
        links::Info("금액이 부족합니다.", "The amount is not enough.");
        return;
    }
    // As with floors, the purchase stops here, before gold is touched, if it couldn't be stored.
    if (!SavingPossible()) return;
    {
        SaveUnit unit;  // the gold and the theme reach the files together
        links::SpendGold(50);
        links::SetGold(0);
        // Has to be set before Save below, or the file would record the theme as not bought.
        owned = true;
        links::SavePlayer();
        b.Save();
    }
    links::Info("구매 완료.", "Purchase complete.");
    if (buyBtn) buyBtn->SetActive(false);
}
}  // namespace

void BuildingManager::BuySnowCityNight() {
    BuyTheme(*this, hasSnowCityNight, snowNightBuyBtn);
}

void BuildingManager::BuySnowCityDay() {
    BuyTheme(*this, hasSnowCityDay, snowDayBuyBtn);
}

// Changes the look and themeNum without saving, checking ownership or offering an undo, so that
// Load, ApplyTheme and the undo step can share it. An unknown n returns before anything changes.
void BuildingManager::ApplyThemePictures(int n) {
    const auto* sprites = SpritesFor(n);
    if (!sprites) return;
    if (snow) {
        if (n == 0) {
            snow->Stop();
            snow->gameObject->SetActive(false);
        } else {
            // The object is made active before its effect is played; the other branch goes the
            // opposite way, stopping first and then hiding.
            snow->gameObject->SetActive(true);
            snow->Play();
        }
    }
    themeNum = n;
    // Index 1 is left out because no picture in buildingImages uses it. Empty names are skipped,
    // so a theme may leave a part as it was.
    for (size_t i : {size_t(0), size_t(2), size_t(3)})
        if (buildingImages[i] && !(*sprites)[i].empty()) buildingImages[i]->sprite = (*sprites)[i];
    if (buildingGround && !(*sprites)[4].empty()) buildingGround->sprite = (*sprites)[4];
    if (buildingEntSprite && !(*sprites)[5].empty()) buildingEntSprite->sprite = (*sprites)[5];
    for (GameObject* f : floors)
        if (auto* fc = f->GetComponent<FloorController>()) fc->ChangeFloorImage(n);
}

bool BuildingManager::Owns(int n) const {
    return n == 0 || (n == 1 && hasSnowCityNight) || (n == 2 && hasSnowCityDay);
}

void BuildingManager::ApplyTheme(int n) {
    // A winter theme is worn only once bought.
    if (!SpritesFor(n) || !Owns(n)) return;
    // Read before ApplyThemePictures overwrites themeNum; the undo step needs the old value.
    const int before = themeNum;
    ApplyThemePictures(n);
    Save();
    links::Info("테마가 적용되었습니다.", "The theme has been applied.");
    // Choosing the theme already worn still saves and shows the message, but there is nothing to
    // take back.
    if (before == n) return;
    undo::Step step;
    step.refusal = [] { return BuildingManager::instance ? board::Said{} : board::Said{"", "Can't undo."}; };
    step.apply = [before] {
        // Looks the building up when the undo runs instead of capturing `this`, as the building
        // may be gone by then. It also bypasses ApplyTheme, so undoing doesn't offer another undo.
        if (BuildingManager* b = BuildingManager::instance) {
            b->ApplyThemePictures(before);
            b->Save();
        }
    };
    undo::Offer(std::move(step));
}

// ---- the storey template ----

GameObject* MakeFloor(Engine& e) {
    const FloorsContent& f = content::Floors();
    GameObject* floor = e.CreateObject("Floor");
    auto* controller = floor->AddComponent<FloorController>();

    // The first child holds the board slots, left to right.
    GameObject* slots = e.CreateObject("Slots", floor);
    for (size_t i = 0; i < f.slotXs.size(); ++i) {
        GameObject* so = e.CreateObject("Slot" + std::to_string(i), slots);
        so->transform.localPosition = {f.slotXs[i], f.slotY};
        auto* slot = so->AddComponent<Slot>();
        auto* highlight = so->AddComponent<Image>();
        highlight->size = f.cellSize;
        highlight->cornerRadius = 16;
        highlight->color = Slot::kCleared;
        highlight->sortingOrder = world::order::kSlot;
        slot->slotImg = highlight;
        auto* button = so->AddComponent<Button>();
        button->size = f.cellSize;
        button->operation = "Slot.BuildItem";
        button->pressScale = 1;
        // Captures the pointer by value, since the loop variable ends with this pass. Slot and
        // button sit on the same object.
        button->onClick = [slot] { slot->Tapped(); };

        slot->cell = MakeCellPicture(e, so);

        GameObject* arrow = e.CreateObject("Arrow", so);
        arrow->tag = "Arrow";
        arrow->transform.localPosition = f.arrowPosition;
        auto* arrowPicture = arrow->AddComponent<SpriteRenderer>();
        arrowPicture->sprite = "assets/art/board/arrow.svg";
        arrowPicture->size = f.arrowSize;
        // Starts fully transparent: alpha 0 hides the arrow while its object stays active.
        arrowPicture->color = Color{1, 1, 1, 0};
        arrowPicture->sortingOrder = world::order::kOverlay;
        slot->arrow = arrowPicture;
    }

    GameObject* picture = e.CreateObject("FloorImg", floor);
    auto* floorImg = picture->AddComponent<SpriteRenderer>();
    floorImg->sprite = f.themeSprites[0][6];
    floorImg->size = f.storeySize;
    floorImg->sortingOrder = world::order::kStorey;
    // Without this link ChangeFloorImage would do nothing and the storey would keep the default
    // picture.
    controller->floorImg = floorImg;

    // Each storey sells at the right end of its own line.
    MakeArrivalBasket(e, floor, "ArrivalPoint")->AddComponent<ArrivalPoint>();
    return floor;
}

SpriteRenderer* MakeGround(Engine& e, GameObject* building) {
    const FloorsContent& f = content::Floors();
    // The ground meets the first storey's floor; plain soil goes on below the picture.
    const float storeyBottom = f.firstStoreyY - f.storeySize.y / 2;
    GameObject* ground = e.CreateObject("Ground", building);
    // The picture's top 12% overlaps the storey and 88% hangs below. For a ground 100 high its
    // centre lies 38 below the storey's bottom edge, its top 12 above and its lower edge 88 below.
    // The 600-high soil then centres at 382 below, which puts its top at 82, an overlap of 6.
    ground->transform.localPosition = {f.groundPosition.x,
                                       storeyBottom - f.groundSize.y / 2 + f.groundSize.y * 0.12f};
    auto* groundPicture = ground->AddComponent<SpriteRenderer>();
    groundPicture->sprite = f.themeSprites[0][4];
    groundPicture->size = f.groundSize;
    groundPicture->sortingOrder = world::order::kBuilding;
    GameObject* soil = e.CreateObject("Soil", building);
    // Its top runs a little under the picture, so no seam shows where a scaled window rounds
    // the two edges apart.
    soil->transform.localPosition = {0, storeyBottom - f.groundSize.y * 0.88f - 300 + 6};
    auto* soilFill = soil->AddComponent<Image>();
    soilFill->size = {f.groundSize.x, 600};
    soilFill->color = Color::Hex(0x8a5a32);
    // One step behind the ground picture, so the overlapping strip stays hidden.
    soilFill->sortingOrder = world::order::kBuilding - 1;
    return groundPicture;
}

SpriteRenderer* MakeRoof(Engine& e, GameObject* building) {
    const FloorsContent& f = content::Floors();
    GameObject* roof = e.CreateObject("Roof", building);
    // Position for the first storey only; AddStorey moves the manager's roof to its row's roofY as
    // the building grows.
    roof->transform.localPosition = {0, f.roofY};
    auto* roofPicture = roof->AddComponent<SpriteRenderer>();
    roofPicture->sprite = f.themeSprites[0][2];
    roofPicture->size = f.roofSize;
    roofPicture->sortingOrder = world::order::kStorey + 1;
    return roofPicture;
}

GameObject* MakeCellPicture(Engine& e, GameObject* slotObject) {
    const FloorsContent& f = content::Floors();
    GameObject* cell = e.CreateObject("Cell", slotObject);
    cell->transform.localPosition = f.cellPosition;
    auto* cellPicture = cell->AddComponent<SpriteRenderer>();
    cellPicture->sprite = "assets/art/building/slot.svg";
    cellPicture->size = f.cellSize;
    // One step above the slot's highlight, which is drawn at kSlot.
    cellPicture->sortingOrder = world::order::kSlot + 1;
    return cell;
}

GameObject* MakeArrivalBasket(Engine& e, GameObject* storey, const std::string& name) {
    const FloorsContent& f = content::Floors();
    GameObject* arrival = e.CreateObject(name, storey);
    arrival->transform.localPosition = f.arrivalPosition;
    arrival->layer = world::kMachineLayer;
    auto* basket = arrival->AddComponent<SpriteRenderer>();
    basket->sprite = "assets/art/building/arrival.svg";
    basket->size = f.arrivalSize;
    basket->sortingOrder = world::order::kMachine;
    auto* area = arrival->AddComponent<Collider>();
    area->bodyType = BodyType::Static;
    // As a static trigger it reports what enters without blocking it. Its size and offset come
    // from their own content values, so the catching area can differ from the picture.
    area->isTrigger = true;
    area->size = f.arrivalArea;
    area->offset = f.arrivalAreaOffset;
    return arrival;
}

// The name has to match the one AddStorey asks the pool for.
BW_PREFAB("Floor") {
    return MakeFloor(e);
}

BW_REFLECT(BuildingManager) {
    r.field("extensionBuildingUI", &BuildingManager::extensionBuildingUI);
    r.field("amountText", &BuildingManager::amountText);
    r.field("roof", &BuildingManager::roof);
    // Exposes just the number of added storeys, not the objects.
    r.getter("floors", [](BuildingManager& b) { return int(b.floors.size()); });
    r.field("currentFloor", &BuildingManager::currentFloor);
    r.field("maxFloor", &BuildingManager::maxFloor);
    r.field("themeNum", &BuildingManager::themeNum);
    r.field("hasSnowCityNight", &BuildingManager::hasSnowCityNight);
    r.field("hasSnowCityDay", &BuildingManager::hasSnowCityDay);
    r.field("snowNightBuyBtn", &BuildingManager::snowNightBuyBtn);
    r.field("snowDayBuyBtn", &BuildingManager::snowDayBuyBtn);
    r.field("path", &BuildingManager::path);
    r.op("Load", &BuildingManager::Load);
    r.op("Save", &BuildingManager::Save);
    r.op("OpenExtensionBuildingUI", &BuildingManager::OpenExtensionBuildingUI);
    r.op("AmountSet", &BuildingManager::AmountSet);
    r.op("CreateFloor", &BuildingManager::CreateFloor);
    r.op("CloseExtensionBuildingUI", &BuildingManager::CloseExtensionBuildingUI);
    r.op("CheckTheme", &BuildingManager::CheckTheme);
    r.op("BuySnowCityNight", &BuildingManager::BuySnowCityNight);
    r.op("BuySnowCityDay", &BuildingManager::BuySnowCityDay);
    r.op("ApplyTheme", &BuildingManager::ApplyTheme);
}

BW_REFLECT(FloorController) {
    r.op("ChangeFloorImage", &FloorController::ChangeFloorImage);
}
