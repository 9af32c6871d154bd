/*
 * Lets the player see and change the keys of every registered action, and registers the HUD's own
 * actions. Build makes one page of row objects, and KeysCard::Update refills them every frame from
 * KeyActions() and KeyBindings, so a page turn, a new key or a language change needs no separate
 * refresh. A tap on a row hands KeyBindings a capture callback, and the next key comes back
 * through it to Bind. RegisterHudKeys ties each action to the same buttons and panels that taps
 * use. The card is found through KeysCard::instance, so opening or closing it does nothing until
 * BuildKeysCard has run.
 */
#include "ui/KeysCard.h"

#include <algorithm>
#include <cmath>

#include "board/RailDirection.h"
#include "board/Undo.h"
#include "content/Content.h"
#include "core/World.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "ui/CameraHandler.h"
#include "ui/KeyBindings.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/StatisticsPanel.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace ui {
namespace {
// Sets both the number of row objects made in Build and the paging arithmetic. The rows have to
// fit between the hint and the foot buttons, so a larger value needs a taller card or a smaller
// kRowPitch.
constexpr int kRowsPerPage = 9;
constexpr float kCardW = 700, kCardH = 1180, kRowPitch = 96;

// A rounded button whose caption the card rewrites (not a keyed one: it shows key names).
Button* CaptionButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
                      Color text, Label** caption, std::function<void()> onClick) {
    // The button goes on the background's own object, which lets Build fetch the Image from the
    // returned button later.
    Image* bg = Card(parent, name, pos, size, fill, 22, palette::kOutline, 3);
    auto* b = bg->gameObject->AddComponent<Button>();
    // The button is at least 88 high even when its background is lower. The rows' 80-high buttons
    // get 88, which still stays within the 96 row pitch, so neighbouring rows don't overlap.
    b->size = {size.x, std::max(size.y, 88.f)};
    b->onClick = std::move(onClick);
    *caption = Text(bg->gameObject, "Caption", {0, 0}, "", 26, text, TextAlign::Center, FontFace::Title);
    (*caption)->maxWidth = size.x - 16;
    (*caption)->minFontSize = 20;
    return b;
}

// Rule for changes here: waitingFor and KeyBindings' capture belong together. waitingFor drives
// what the card shows and capture decides where the next key goes, so leave the waiting state
// through StopWaiting and not by clearing one of them.
class KeysCard : public Component {
  public:
    BW_INSTANCE(KeysCard);
    GameObject* root = nullptr;
    Label* title = nullptr;
    Label* hint = nullptr;
    Label* pageText = nullptr;
    Label* defaultsText = nullptr;
    // The parts of one row that Update rewrites. A row is not tied to an action: it stands for
    // whatever ActionAt gives for its number on the current page.
    struct Row {
        GameObject* node = nullptr;
        Label* name = nullptr;
        Label* keys = nullptr;
        Label* off = nullptr;
        Image* keysBg = nullptr;
    };
    std::vector<Row> rows;
    // Counted from 0 and kept below Pages(); only the page text adds 1.
    int page = 0;
    std::string waitingFor;  // the action whose new key the card waits for

    void Awake() override { instance = this; }
    // The instance is cleared only if it is still this card, so a newer card stays registered. The
    // capture callback holds a pointer to this card and must not outlive it.
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
        if (KeyBindings::instance) KeyBindings::instance->capture = nullptr;
    }
    // Rounds up, and gives one page even for an empty list: 18 actions give 26 / 9 = 2 pages, 19
    // give 27 / 9 = 3. The minimum of 1 also keeps Turn from dividing by zero.
    int Pages() const { return std::max(1, int(KeyActions().size() + kRowsPerPage - 1) / kRowsPerPage); }
    const KeyAction* ActionAt(int row) const {
        // On page 1, row 2 is action 1 * 9 + 2 = 11. Rows past the end of the list on the last
        // page get null, which callers take as an empty row.
        const size_t i = size_t(page * kRowsPerPage + row);
        return i < KeyActions().size() ? &KeyActions()[i] : nullptr;
    }
    // A tap on another row while one is waiting simply moves the wait there, since both waitingFor
    // and capture are overwritten.
    void Wait(int row) {
        const KeyAction* a = ActionAt(row);
        KeyBindings* kb = KeyBindings::instance;
        if (!a || !kb) return;
        if (waitingFor == a->id) {  // a second tap lets it be
            StopWaiting();
            return;
        }
        waitingFor = a->id;
        // The callback runs after this call has returned, so it keeps its own copy of the id
        // instead of a pointer into the action list.
        const std::string id = a->id;
        kb->capture = [this, id](const KeyChord& k) {
            // Cleared before the key is looked at, so the row stops asking for a key whether the
            // new one is bound or Escape leaves the old one. Escape together with Ctrl or Alt is
            // not a refusal and gets bound like another key.
            waitingFor.clear();
            // Escape lets it be: the key stays as it was.
            if (k.code == keys::kEscape && !k.ctrl && !k.alt) return;
            if (KeyBindings::instance) KeyBindings::instance->Bind(id, k);
        };
    }
    void StopWaiting() {
        waitingFor.clear();
        if (KeyBindings::instance) KeyBindings::instance->capture = nullptr;
    }
    void TurnOff(int row) {
        // Ends any wait first, even one on another row; otherwise the next key pressed would still
        // be bound after this tap.
        StopWaiting();
        if (const KeyAction* a = ActionAt(row); a && KeyBindings::instance)
            KeyBindings::instance->TurnOff(a->id);
    }
    void Turn(int by) {
        StopWaiting();
        // Wraps at both ends. Adding Pages() keeps the sum from going negative: with 3 pages, page
        // 0 and -1 give (0 - 1 + 3) % 3 = 2.
        page = (page + by + Pages()) % Pages();
    }
    void Update(float) override {
        // A hidden card costs nothing per frame; its texts are brought up to date on the first
        // update after it is shown.
        if (!root || !root->activeInHierarchy()) return;
        KeyBindings* kb = KeyBindings::instance;
        title->text = Tr("단축키", "Keys");
        hint->text = waitingFor.empty()
                         ? Tr("키를 눌러 바꾸고, \"끄기\"로 끌 수 있습니다.",
                              "Tap a key to change it; \"Off\" turns it off.")
                         : Tr("새 키를 누르세요 (Esc: 그대로 두기)", "Press the new key (Esc: leave it)");
        pageText->text = std::to_string(page + 1) + " / " + std::to_string(Pages());
        defaultsText->text = Tr("기본 키로", "Standard keys");
        for (int i = 0; i < int(rows.size()); ++i) {
            const KeyAction* a = ActionAt(i);
            Row& r = rows[i];
            // Hides the rows left over on the last page, and shows them again when a fuller page
            // comes up.
            r.node->SetActive(a != nullptr);
            if (!a) continue;
            r.name->text = Tr(a->kr, a->en);
            const std::string names = kb ? kb->KeyNames(a->id) : "";
            // Compared by action id and not by row number, so the highlight belongs to the action
            // itself.
            const bool waiting = waitingFor == a->id;
            // Waiting comes before the key names: the old key is still bound at this point, but
            // showing it would hide the prompt.
            r.keys->text = waiting         ? Tr("키를 누르세요", "Press a key")
                           : names.empty() ? Tr("없음", "None")
                                           : names;
            r.keysBg->color = waiting ? palette::kGold : palette::kCream;
            r.off->text = Tr("끄기", "Off");
        }
    }
};

void Build(GameObject* canvas) {
    Panel p = MakePanel(canvas, "KeysUI", {kCardW, kCardH}, "Keys", [] { CloseKeysCard(); });
    auto* card = p.root->AddComponent<KeysCard>();
    card->root = p.root;
    card->title = p.title;
    // The title is rewritten in the player's language each frame: no keyed text under it.
    if (auto* keyed = p.title->gameObject->GetComponent<LocallzedText>()) keyed->enabled = false;
    GameObject* c = p.card;
    // Positions count from the card's centre, so the top edge is at 1180 / 2 = 590.
    const float top = kCardH / 2;
    card->hint = Text(c, "KeysHint", {0, top - 128}, "", 24, palette::kMuted, TextAlign::Center);
    card->hint->maxWidth = kCardW - 60;
    for (int i = 0; i < kRowsPerPage; ++i) {
        // Row 0 lies at 590 - 200 = 390 and row 8 at 390 - 8 * 96 = -378. The last background ends
        // at -378 - 44 = -422, above the foot buttons, whose top edge is at -510 + 44 = -466.
        const float y = top - 200 - i * kRowPitch;
        KeysCard::Row r;
        r.node = Node(c, "KeyRow" + std::to_string(i), {0, y});
        Card(r.node, "RowBg", {0, 0}, {kCardW - 40, kRowPitch - 8}, palette::kCard, 20, palette::kCardEdge,
             2);
        // The name starts at -350 + 34 = -316 and may run 300 wide, to -16. The key button covers
        // -2 to 202 and the off button 216 to 320, so the three never touch; widening one means
        // moving the others.
        r.name = Text(r.node, "KeyName", {-kCardW / 2 + 34, 0}, "", 26, palette::kText, TextAlign::Left,
                      FontFace::Title);
        r.name->maxWidth = 300;
        r.name->minFontSize = 20;
        // The click handlers keep the row number, not an action, and Wait and TurnOff look the
        // action up at the tap. That is why the same nine buttons serve every page.
        Button* keysBtn =
            CaptionButton(r.node, "KeyBtn" + std::to_string(i), {100, 0}, {204, 80}, palette::kCream,
                          palette::kText, &r.keys, [card, i] { card->Wait(i); });
        r.keysBg = keysBtn->gameObject->GetComponent<Image>();
        CaptionButton(r.node, "KeyOffBtn" + std::to_string(i), {268, 0}, {104, 80}, palette::kBlue,
                      palette::kTextLight, &r.off, [card, i] { card->TurnOff(i); });
        // The row is copied into the list. That is fine after CaptionButton has filled r.keys and
        // r.off, because the row holds only pointers to the labels.
        card->rows.push_back(r);
    }
    const float foot = -top + 80;
    // Receives the captions of the two arrow buttons in turn. They are the same in both languages,
    // so they are written once here and the card keeps no pointer to them.
    Label* unused = nullptr;
    CaptionButton(c, "KeysPrevBtn", {-285, foot}, {88, 88}, palette::kCream, palette::kText, &unused,
                  [card] { card->Turn(-1); });
    unused->text = "<";
    card->pageText =
        Text(c, "KeysPage", {-185, foot}, "", 26, palette::kText, TextAlign::Center, FontFace::Title);
    CaptionButton(c, "KeysNextBtn", {-85, foot}, {88, 88}, palette::kCream, palette::kText, &unused,
                  [card] { card->Turn(1); });
    unused->text = ">";
    CaptionButton(c, "KeysDefaultsBtn", {175, foot}, {290, 88}, palette::kAccent, palette::kTextLight,
                  &card->defaultsText, [card] {
                      // A wait left running would bind the next key over the defaults just
                      // restored.
                      card->StopWaiting();
                      if (KeyBindings::instance) KeyBindings::instance->RestoreDefaults();
                  });
    SetSortingOrder(p.root, layer::kPanel + 5);  // over the panel it was opened from
    p.root->SetActive(false);
}

// The camera's height between two storeys, in world units.
float StoreyStep() {
    const auto& f = content::Floors().floors;
    // The gap between the first two floors stands for every storey, so the grid assumes even
    // spacing. With fewer than two floors there is no gap to measure and the configured storey
    // size is used.
    const float building = f.size() >= 2 ? f[1].storeyY - f[0].storeyY : content::Floors().storeySize.y;
    return building * world::kBuildingUnit / world::kWorldUnit;
}

// The view one storey up (+1) or down (-1), onto the storey grid, within the building; not while a
// panel holds the camera.
void MoveStorey(int by) {
    CameraHandler* c = CameraHandler::instance;
    if (!c || AnyPanelHoldingCamera()) return;
    const float step = StoreyStep();
    // Also guards the division below.
    if (step <= 0) return;
    const float low = c->Low(), top = c->High();
    const float from = c->Position().y;
    // Snaps to the nearest storey before moving. With low 10 and step 4, a view at 17 is 1.75
    // storeys up, rounds to 2, and one up gives 3, that is 22.
    const float n = std::round((from - low) / step) + float(by);
    // The clamp may leave the view off the grid at the top, and the rounding recovers it. With low
    // 0, step 4 and top 10, going up from 8 stops at 10; going down from there rounds 2.5 to 3 and
    // lands on 8. The x position goes to 0.
    c->SetPosition({0, std::clamp(low + n * step, low, top)});
}

// The key of a panel the HUD opens with a button: closes it when it is the top panel, else presses
// the button (which does nothing while another panel covers the HUD).
std::function<void()> Toggle(std::string panel, std::string button) {
    return [panel, button] {
        UIManager* m = UIManager::instance;
        const PanelEntry* top = m ? m->TopPanel() : nullptr;
        if (top && top->name == panel) {
            // Returns even when the panel has no close action, so the key never presses the button
            // lying under its own panel.
            if (top->close) top->close();
            return;
        }
        PressHudButton(button);
    };
}

// Enter on a confirmation: the button `name` of the panel's own.
std::function<void()> PressIn(std::string panel, std::string name) {
    return [panel, name] {
        // Everything is looked up when the key is pressed, so this can be registered before the
        // panel is built. A missing panel, root or button makes the key do nothing.
        const PanelEntry* e = FindPanel(panel);
        GameObject* root = e && e->root ? e->root() : nullptr;
        GameObject* o = root ? root->FindChild(name) : nullptr;
        // A hidden or disabled button is not pressed, so Enter can't answer a choice the panel
        // isn't offering at the moment.
        Button* b = o && o->activeInHierarchy() ? o->GetComponent<Button>() : nullptr;
        if (b && b->interactable && b->onClick) b->onClick();
    };
}

// Modifiers are off unless given: K(keys::Letter('Z'), true) is Ctrl+Z, and K(keys::kEnter, false,
// true) is Alt+Enter.
KeyChord K(int code, bool ctrl = false, bool alt = false) {
    return {code, ctrl, alt};
}
}  // namespace

void BuildKeysCard(GameObject* canvas) {
    Build(canvas);
}

void OpenKeysCard() {
    KeysCard* c = KeysCard::instance;
    if (!c || !c->root) return;
    c->page = 0;
    // Starts on the first page with no wait left over from an earlier showing.
    c->StopWaiting();
    c->root->SetActive(true);
    SetDragging(false);
}

void CloseKeysCard() {
    KeysCard* c = KeysCard::instance;
    if (!c || !c->root) return;
    // Without this, the first key pressed after closing would still go to the capture and change a
    // binding.
    c->StopWaiting();
    c->root->SetActive(false);
    SetDragging(true);
}

bool KeysCardShown() {
    return KeysCard::instance && KeysCard::instance->root && KeysCard::instance->root->activeInHierarchy();
}

bool PressHudButton(const std::string& name) {
    GameObject* o = Engine::Get().Find(name);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    // Gives false for a name that isn't found, a disabled button, one with no action, or while a
    // panel holds the camera.
    if (!b || !b->interactable || !b->onClick || AnyPanelHoldingCamera()) return false;
    b->onClick();
    return true;
}

void RegisterHudKeys() {
    // The root is fetched on each call, so the panel may be registered before the card exists.
    AddPanel({"keysUI", [] { return KeysCard::instance ? KeysCard::instance->root : nullptr; },
              [] { CloseKeysCard(); }, true});
    auto L = [](char c) { return K(keys::Letter(c)); };
    // Opens the card directly and not through a HUD button, so unlike the Toggle actions it also
    // works over another panel.
    AddKeyAction({"keys", "단축키 보기", "Keys", key_group::kPanels, {K(keys::kF1), K(keys::kSlash)}, [] {
                      if (KeysCardShown())
                          CloseKeysCard();
                      else
                          OpenKeysCard();
                  }});
    // The first string is the id that Bind and TurnOff receive. The names given to Toggle must
    // match the registered panel and the button object exactly: with a wrong panel name the key
    // can't close it, and with a wrong button name it can't open it.
    AddKeyAction({"inventory",
                  "창고",
                  "Inventory",
                  key_group::kPanels,
                  {L('I')},
                  Toggle("inventoryUI", "InventoryBtn")});
    AddKeyAction({"gacha", "뽑기", "Gacha", key_group::kPanels, {L('G')}, Toggle("gachaUI", "GachaBtn")});
    AddKeyAction({"shop", "상점", "Shop", key_group::kPanels, {L('S')}, Toggle("shopUI", "ShopBtn")});
    AddKeyAction({"secretShop",
                  "비밀 상점 (열렸을 때)",
                  "Secret shop (while open)",
                  key_group::kPanels,
                  {L('E')},
                  Toggle("secretShopUI", "SecretShopBtn")});
    AddKeyAction(
        {"recipes", "레시피 북", "Recipe book", key_group::kPanels, {L('R')}, Toggle("menuUI", "MenuBtn")});
    AddKeyAction({"floors",
                  "층 추가",
                  "Add floor",
                  key_group::kPanels,
                  {L('F')},
                  Toggle("extensionBuildingUI", "FloorsBtn")});
    AddKeyAction(
        {"settings", "설정", "Settings", key_group::kPanels, {L('O')}, Toggle("settingUI", "SettingsBtn")});
    // As the earnings meter's tap opens it (not over another panel); again, it closes.
    AddKeyAction({"statistics", "통계", "Statistics", key_group::kPanels, {L('P')}, [] {
                      StatisticsPanel* panel = StatisticsPanel::instance;
                      const PanelEntry* top = UIManager::instance ? UIManager::instance->TopPanel() : nullptr;
                      if (!panel) return;
                      if (top && top->name == "statisticsUI")
                          panel->CloseStatisticsUI();
                      else if (!AnyPanelHoldingCamera())
                          panel->OpenStatisticsUI();
                  }});
    AddKeyAction({"turnRails", "레일 방향 바꾸기", "Turn rails mode", key_group::kBoard, {L('T')}, [] {
                      // Again: out of the mode, as its cancel button does.
                      if (RailDirection::instance && RailDirection::instance->railDirectionMode) {
                          if (UIManager::instance) UIManager::instance->DisabledCancelBtn();
                      } else {
                          PressHudButton("RailDirectionBtn");
                      }
                  }});
    AddKeyAction(
        {"undo", "되돌리기", "Undo", key_group::kBoard, {K(keys::Letter('Z'), true)}, [] { undo::Take(); }});
    AddKeyAction({"storeyUp",
                  "한 층 위로",
                  "View up a storey",
                  key_group::kView,
                  {K(keys::kUp), K(keys::kPageUp)},
                  [] { MoveStorey(1); }});
    AddKeyAction({"storeyDown",
                  "한 층 아래로",
                  "View down a storey",
                  key_group::kView,
                  {K(keys::kDown), K(keys::kPageDown)},
                  [] { MoveStorey(-1); }});
    // Works on the top panel only, through the table filled at the end of this function. With no
    // panel open, or one without an entry there, Enter does nothing.
    AddKeyAction({"confirm",
                  "확인 / 오프라인 수익 받기",
                  "Confirm / collect earnings",
                  key_group::kAnswers,
                  {K(keys::kEnter), K(keys::kKeypadEnter)},
                  [] {
                      UIManager* m = UIManager::instance;
                      const PanelEntry* top = m ? m->TopPanel() : nullptr;
                      if (const auto* confirm = top ? PanelConfirm(top->name) : nullptr) (*confirm)();
                  }});
    AddKeyAction({"back", "취소 / 뒤로", "Cancel / back", key_group::kAnswers, {K(keys::kEscape)}, [] {
                      Engine::Get().input().BackKey();
                  }});
    // Alt+Enter shares its key code with the plain Enter of "confirm"; only the modifier tells the
    // two apart.
    AddKeyAction({"fullscreen",
                  "전체 화면",
                  "Full screen",
                  key_group::kWindow,
                  {K(keys::kF11), K(keys::kEnter, false, true)},
                  [] { Engine::Get().input().toggleFullscreen = true; }});
    // This is not a key action, so it doesn't appear on the card and can't be changed there. Three
    // notches up make three single moves, each snapped and clamped by MoveStorey.
    Engine::Get().input().wheelHandler = [](int notches) {
        // The wheel moves the view like the arrow keys, a storey a notch (not over a panel).
        for (int i = 0; i < std::abs(notches); ++i) MoveStorey(notches > 0 ? 1 : -1);
    };

    // Enter on each confirmation does what its first button does.
    SetPanelConfirm("yesOrNoUI_machine", PressIn("yesOrNoUI_machine", "YesBtn"));
    // The panel name is needed twice: first as the key matched against the top panel, then inside
    // PressIn to find the root that holds the button.
    SetPanelConfirm("yesOrNoUI_rail", PressIn("yesOrNoUI_rail", "YesBtn"));
    SetPanelConfirm("yesOrNoUI_inven", PressIn("yesOrNoUI_inven", "YesBtn"));
    SetPanelConfirm("repairUI", PressIn("repairUI", "RepairOkBtn"));
    SetPanelConfirm("offlineRevenueUi", PressIn("offlineRevenueUi", "RevenueBtn"));
    SetPanelConfirm("gachaResultUI", PressIn("gachaResultUI", "ResultOkBtn"));
    SetPanelConfirm("gachaUI2", PressIn("gachaUI2", "BoxDoneBtn"));
    SetPanelConfirm("infoMessageUI", PressIn("infoMessageUI", "InfoOkBtn"));
    SetPanelConfirm("levelUpUI", PressIn("levelUpUI", "LevelUpOkBtn"));
}
}  // namespace ui

// Static operations, since both functions find the card themselves and need no KeyBindings object.
BW_REFLECT_MORE(KeyBindings, Card) {
    r.staticOp("OpenKeysCard", &ui::OpenKeysCard);
    r.staticOp("CloseKeysCard", &ui::CloseKeysCard);
}
