// The sales stand's part of the play scene: the manager, the stock drawer with its four customers,
// the bottom menu's stand button, and the `stand` section of the console's state.
//
// The drawer rises from the bottom bar and leaves the top of the board in play (drawing layer
// ui::layer::kDrawer, under every panel); on a finger: the close button is 88 px, each customer
// (the tap target) 164 × 300, each shelf tile 104 px.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "core/Links.h"
#include "core/SceneParts.h"
#include "core/StateSections.h"
#include "core/World.h"
#include "platform/Animation.h"
#include "selling/SalesStandManager.h"
#include "ui/HudLayout.h"
#include "ui/KeyBindings.h"
#include "ui/KeysCard.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
// The drawer's card, in canvas units: from just above the bottom bar up to y 135.
constexpr Vec2 kCardPos{0, -185}, kCardSize{712, 640};
constexpr float kColumns[SalesStandManager::kSlots] = {-261, -87, 87, 261};
constexpr float kCustomerY = 72;               // centre of a customer slot (card units)
constexpr Vec2 kCustomerSize{164, 300};        // the slot, and the customer's tap target
constexpr float kShelfRows[2] = {-150, -258};  // centres of the two rows of tiles
constexpr float kTile = 104;
constexpr Vec2 kBubbleSize{150, 109};                          // order_bubble.svg (176 × 128) at 0.85
constexpr Vec2 kBubblePos{6, 88};                              // in the slot
constexpr Vec2 kWell{kBubblePos.x - 28, kBubblePos.y + 7.6f};  // the bubble's round well
constexpr Vec2 kPill{kBubblePos.x + 36, kBubblePos.y + 7.6f};  // and its quantity pill

// Slides the drawer up into place each time it is shown, and lifts the board with it: the first
// storey stays in sight above the drawer.
class SlideIn : public Component {
  public:
    Vec2 home;
    float top = 0;    // the drawer's top edge above its holder's origin, at 100 %
    float floor = 0;  // the first storey's floor, canvas y at the lowest view
    void OnEnable() override {
        age_ = Animator::Instant() ? kSeconds : 0;  // reduced motion: in place at once
        Update(0);
        // The holder moves and scales with the interface scale.
        const GameObject* holder = gameObject->parent();
        const float y = holder ? holder->WorldPosition().y : 0, scale = holder ? holder->WorldScale().y : 1;
        lift_ = (y + top * scale + 12 - floor) / world::kWorldUnit;
        links::LiftView(lift_);
    }
    void OnDisable() override { links::LiftView(-lift_); }
    void Update(float dt) override {
        age_ = std::min(age_ + dt, kSeconds);
        const float u = age_ / kSeconds, ease = 1 - (1 - u) * (1 - u);
        gameObject->transform.localPosition = {home.x, home.y - 80 * (1 - ease)};
    }

  private:
    static constexpr float kSeconds = 0.2f;
    float age_ = 0;
    float lift_ = 0;  // world units
};

GameObject* Tile(GameObject* shelf, const std::string& name, const std::string& back,
                 const std::string& bread, Label** count) {
    Image* tile = ui::Picture(shelf, name, {0, 0}, {kTile, kTile}, back);
    if (!bread.empty()) {
        // The bread sits on the shelf at 62 % of the cell, its base on the plank.
        const float side = kTile * 0.62f;
        ui::Picture(tile->gameObject, "Bread", {0, kTile * (64 - 58) / 128.f}, {side, side}, bread);
        Label* l = ui::Text(tile->gameObject, "Count", {0, -kTile * (108 - 64) / 128.f + 2}, "0", 26,
                            palette::kTextLight, TextAlign::Center, FontFace::Title);
        l->outlineWidth = 3;
        l->outlineColor = palette::kOutline;
        *count = l;
    }
    tile->gameObject->SetActive(false);
    return tile->gameObject;
}

void BuildCustomer(GameObject* card, SalesStandManager* m, int n) {
    CustomerSlot& s = m->sales[std::size_t(n - 1)];
    const Vec2 at{kColumns[n - 1], kCustomerY};
    // A green rim round the seat while the stock can fill the order.
    Image* glow =
        ui::Card(card, "Ready" + std::to_string(n), at, {kCustomerSize.x + 12, kCustomerSize.y + 12},
                 palette::kGreen, 28, Color::Clear(), 0);
    glow->gameObject->SetActive(false);
    s.readyMark = glow->gameObject;
    Image* seat = ui::Card(card, "Seat" + std::to_string(n), at, kCustomerSize, palette::kCream, 22,
                           palette::kCardEdge, 2);
    // The customer is the button: a tap serves the order when the stock can fill it.
    GameObject* who = seat->gameObject;
    // A clear picture the size of the seat: the tap target sits on the drawer's layer.
    GameObject* obj = ui::Card(who, "Customer" + std::to_string(n), {0, 0}, kCustomerSize, Color::Clear(), 0,
                               Color::Clear(), 0)
                          ->gameObject;
    auto* b = obj->AddComponent<Button>();
    b->size = kCustomerSize;
    b->onClick = [m, n] { m->ClickSales(n); };
    b->operation = "SalesStandManager.ClickSales" + std::to_string(n);
    s.salesObj = obj;
    s.salesHumanImg =
        ui::Picture(obj, "Human", {0, -18}, {140, 140}, content::Stand().customers.front().sprite);
    ui::Picture(obj, "Bubble", kBubblePos, kBubbleSize, "assets/art/stand/order_bubble.svg");
    s.salesBreadImg =
        ui::Picture(obj, "Bread", kWell, {64, 64}, content::Items().Sprite(SalesStandManager::BreadAt(0)));
    s.readyPill = ui::Card(obj, "Pill", kPill, {52, 36}, palette::kCream, 18, Color::Clear(), 0);
    GameObject* pill = s.readyPill->gameObject;
    ui::Text(pill, "Times", {-12, -1}, "×", 22, palette::kText, TextAlign::Center, FontFace::Title);
    s.salesNumText =
        ui::Text(pill, "Quantity", {8, 0}, "1", 28, palette::kText, TextAlign::Center, FontFace::Title);
    s.salesFill = ui::Bar(obj, "Patience", {0, -104}, {136, 18}, palette::kAccent);
    s.salesFill->fillAmount = 1;
    s.patienceMark =
        ui::Text(obj, "PatienceMark", {78, -104}, "", 24, palette::kRed, TextAlign::Left, FontFace::Title);
    s.patienceMark->color = palette::kText;
    s.statusText =
        ui::Text(obj, "Status", {0, -132}, "", 22, palette::kText, TextAlign::Center, FontFace::Title);
    s.statusText->maxWidth = 156;
    obj->SetActive(false);
}

void BuildDrawer(GameObject* canvas, SalesStandManager* m, BottomMenu* menu) {
    // Above the bottom bar at every interface scale.
    GameObject* holder = ui::Node(canvas, "SalesStandHolder");
    ui::PlaceOnHud(holder, ui::HudRow::OverBar);
    GameObject* root = ui::Node(holder, "SalesStandUI", kCardPos);
    auto* slide = root->AddComponent<SlideIn>();
    slide->home = kCardPos;
    // The first storey's floor, seen from the lowest view, goes a little above the drawer's top.
    const FloorsContent& floors = content::Floors();
    slide->floor =
        world::kBuildingOriginY + (floors.firstStoreyY - floors.storeySize.y / 2) * world::kBuildingUnit;
    slide->top = kCardPos.y + kCardSize.y / 2;
    Image* card = ui::Card(root, "Card", {0, 0}, kCardSize, palette::kCard, 32, palette::kOutline, 4);
    card->raycastTarget = true;
    GameObject* c = card->gameObject;
    const float top = kCardSize.y / 2;
    ui::Card(c, "Header", {0, top - 46}, {kCardSize.x - 24, 76}, palette::kGold, 24, Color::Clear(), 0);
    Label* title = ui::KeyedText(c, "Title", {-324, top - 46}, "Sales Stand", 34, palette::kOutline,
                                 TextAlign::Left, FontFace::Title);
    title->maxWidth = 250;
    Image* chip =
        ui::Card(c, "Total", {110, top - 46}, {230, 58}, palette::kCream, 29, palette::kCardEdge, 2);
    ui::KeyedText(chip->gameObject, "Caption", {-100, 0}, "Stock", 24, palette::kText, TextAlign::Left,
                  FontFace::Title);
    m->totalText = ui::Text(chip->gameObject, "TotalText", {100, 0}, "0/0", 30, palette::kText,
                            TextAlign::Right, FontFace::Title);
    Button* close = ui::IconButton(c, "CloseBtn", {kCardSize.x / 2 - 56, top - 46}, {88, 88},
                                   "assets/art/ui/btn_close.svg", [menu] { menu->BottomMenu1(); });
    close->operation = "BottomMenu.BottomMenu1";
    close->gameObject->name = "SalesStandCloseBtn";

    for (int n = 1; n <= SalesStandManager::kSlots; ++n) BuildCustomer(c, m, n);

    // The shelf: eight places in two rows, filled by SetBreadObj with the tiles of the level.
    ui::Card(c, "Shelf", {0, (kShelfRows[0] + kShelfRows[1]) / 2}, {kCardSize.x - 24, 226},
             Color::Hex(0xf6e6c8), 22, palette::kCardEdge, 2);
    GameObject* shelf = ui::Node(c, "Tiles");
    for (float y : kShelfRows)
        for (float x : kColumns) m->shelfPlaces.push_back({x, y});
    m->FitTable();
    for (int i = 0; i < SalesStandManager::Breads(); ++i)
        m->breadsObj.push_back(
            Tile(shelf, "Tile" + SalesStandManager::BreadAt(i), "assets/art/stand/stock_tile.svg",
                 content::Items().Sprite(SalesStandManager::BreadAt(i)), &m->countTexts[std::size_t(i)]));
    for (int f = 0; f < StandContent::kFillers; ++f)
        m->breadsObj.push_back(
            Tile(shelf, "Filler" + std::to_string(f + 1), "assets/art/stand/stock_empty.svg", {}, nullptr));
    // Customers come whether or not a stand stands on the board; the shelf says what it needs.
    Image* hint = ui::Card(c, "NoStandHint", {0, (kShelfRows[0] + kShelfRows[1]) / 2}, {620, 96},
                           Color{0.23f, 0.15f, 0.08f, 0.9f}, 24, palette::kOutline, 2);
    Label* hintText = ui::KeyedText(hint->gameObject, "Text", {0, 0},
                                    "Install a sales stand in the factory to stock breads.", 24,
                                    palette::kTextLight, TextAlign::Center, FontFace::Title);
    hintText->maxWidth = 580;
    m->noStandHint = hint->gameObject;
    ui::SetSortingOrder(root, ui::layer::kDrawer);
    root->SetActive(false);
    m->salesStandUI = root;
}

// The bottom menu's stand button, at the left edge above the bottom bar; a badge counts the
// customers whose orders the stock can fill. It steps aside while the drawer is open.
void BuildButton(GameObject* canvas, BottomMenu* menu) {
    GameObject* holder = menu->gameObject;
    Image* pill = ui::Card(holder, "StandBtn", {-264, ui::layout::kGroundRowY}, {168, 100}, palette::kCard,
                           30, palette::kOutline, 3);
    auto* b = pill->gameObject->AddComponent<Button>();
    b->size = {168, 100};
    b->onClick = [menu] { menu->BottomMenu1(); };
    b->operation = "BottomMenu.BottomMenu1";
    ui::Picture(pill->gameObject, "Icon", {-44, 4}, {78, 78}, "assets/art/machines/1_SalesStand.svg");
    // Two lines in English ("Sales / Stand"), one in Korean.
    Label* caption = ui::KeyedText(pill->gameObject, "Caption", {36, 0}, "Sales Stand", 26, palette::kText,
                                   TextAlign::Center, FontFace::Title);
    caption->maxWidth = 88;
    Image* badge =
        ui::Card(pill->gameObject, "Waiting", {70, 44}, {40, 40}, palette::kGreen, 20, palette::kOutline, 2);
    menu->waitingText = ui::Text(badge->gameObject, "Count", {0, 0}, "", 24, palette::kTextLight,
                                 TextAlign::Center, FontFace::Title);
    menu->waitingBadge = badge->gameObject;
    badge->gameObject->SetActive(false);
    menu->button = pill->gameObject;
    // "isOpen": the button slides down out of the drawer's way, and back.
    menu->animator = holder->AddComponent<Animator>();
    GameObject* button = pill->gameObject;
    const Vec2 home = button->transform.localPosition;
    Animator::Clip away;
    away.duration = 0.15f;
    away.apply = [button, home](float u) { button->transform.localPosition = {home.x, home.y - 160 * u}; };
    away.onEnd = [button, home] {
        button->SetActive(false);
        button->transform.localPosition = home;
    };
    Animator::Clip back;
    back.duration = 0.2f;
    back.apply = [button, home](float u) {
        if (u == 0) button->SetActive(true);
        const float e = 1 - (1 - u) * (1 - u);
        button->transform.localPosition = {home.x, home.y - 160 * (1 - e)};
    };
    menu->animator->AddClip("isOpen=true", away);
    menu->animator->AddClip("isOpen=false", back);
    ui::SetSortingOrder(holder, ui::layer::kHud);
    ui::PlaceOnHud(holder, ui::HudRow::Ground);
    (void)canvas;
}

nlohmann::json StandState() {
    auto* m = SalesStandManager::instance;
    if (!m) return nullptr;
    nlohmann::json stock = nlohmann::json::object();
    for (int i = 0; i < SalesStandManager::Breads(); ++i)
        stock[SalesStandManager::BreadAt(i)] = m->counts[std::size_t(i)];
    nlohmann::json customers = nlohmann::json::array();
    for (int n = 1; n <= SalesStandManager::kSlots; ++n) {
        const CustomerSlot& s = m->sales[std::size_t(n - 1)];
        const auto& cast = content::Stand().customers;
        customers.push_back({{"slot", n},
                             {"shown", s.salesObj && s.salesObj->activeSelf()},
                             {"customer", s.ranHuman >= 0 && std::size_t(s.ranHuman) < cast.size()
                                              ? nlohmann::json(cast[std::size_t(s.ranHuman)].name)
                                              : nlohmann::json(nullptr)},
                             {"reqBreadName", s.reqBreadName},
                             {"reqNum", s.reqNum},
                             {"saleCnt", s.saleCnt},
                             {"stdRan", s.stdRan},
                             {"canServe", m->CanServe(n)}});
    }
    return {{"currentSpace", m->currentSpace},
            {"maxSpace", m->maxSpace},
            {"shown", m->salesStandUI && m->salesStandUI->activeSelf()},
            {"stockRead", m->StockRead()},
            {"stock", stock},
            {"customers", customers}};
}
}  // namespace

void BuildSalesStand(Engine& e) {
    GameObject* canvas = ui::Canvas(e);
    auto* m = e.CreateObject("SalesStandManager")->AddComponent<SalesStandManager>();
    auto* menu = ui::Node(canvas, "BottomMenu")->AddComponent<BottomMenu>();
    BuildButton(canvas, menu);
    BuildDrawer(canvas, m, menu);
    AddStateSection("stand", [](nlohmann::json& s) { s["stand"] = StandState(); });
    // One of the panels: the back key closes the drawer as its button does. The drawer leaves the
    // board free to drag, lifted above it.
    ui::AddPanel(
        {"salesStandUI",
         [] { return SalesStandManager::instance ? SalesStandManager::instance->salesStandUI : nullptr; },
         [] {
             if (BottomMenu::instance && !BottomMenu::instance->isOpen1) BottomMenu::instance->BottomMenu1();
         },
         false});
    ui::AddKeyAction({"standDrawer",
                      "판매대 서랍",
                      "Sales stand drawer",
                      ui::key_group::kPanels,
                      {{keys::Letter('D')}},
                      [] {
                          if (ui::PanelShown("salesStandUI")) {
                              if (const ui::PanelEntry* p = ui::FindPanel("salesStandUI"); p && p->close)
                                  p->close();
                          } else {
                              ui::PressHudButton("StandBtn");
                          }
                      }});
}
