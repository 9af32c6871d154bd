/*
 * Tells the player what a newly reached level opens. The content tables of breads, doughs and
 * floors are searched for rows at that level, or for the nearest higher level that has some, and
 * the result becomes a headline with further lines below it. Opening the panel fills in its
 * picture and texts first and then fires the animation trigger; while a gacha result is on screen
 * the level is held back and the per-frame update opens it later. The builder creates the widgets
 * and hands them to the component, which must happen before the first opening can show anything.
 */
#include "core/LevelUpUI.h"

#include <algorithm>
#include <cmath>

#include "content/Content.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/TextForms.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/RecipeTexts.h"
#include "ui/Widgets.h"

void LevelUpUI::Awake() {
    instance = this;
}

void LevelUpUI::OnDestroy() {
    // Clears the pointer only if it is still this object, so destroying an older panel after a
    // newer one has woken leaves the newer one registered.
    if (instance == this) instance = nullptr;
}

// Gathers what opens at exactly this level, in table order. Recipes with an unlock level of 0 or
// below are never reported, while floors are matched on the level alone.
LevelOpening OpensAtLevel(int level) {
    LevelOpening o;
    const ItemCatalogue& items = content::Items();
    for (const BreadRecipe& r : items.breads)
        if (r.unlockLevel > 0 && r.unlockLevel == level) o.breads.push_back(r.bread);
    for (const DoughRecipe& r : items.doughs)
        if (r.unlockLevel > 0 && r.unlockLevel == level) o.doughs.push_back(r.dough);
    for (const FloorRow& f : content::Floors().floors)
        if (f.level == level) o.floors.push_back(f.currentFloor);
    return o;
}

// Finds the lowest opening level strictly above the given one, or 0 when none is left. With
// openings at 3, 5 and 8, level 4.5 gives 5 and level 5 gives 8.
int NextOpeningLevel(float level) {
    int next = 0;
    auto consider = [&](int l) {
        if (float(l) > level && (next == 0 || l < next)) next = l;
    };
    for (const BreadRecipe& r : content::Items().breads) consider(r.unlockLevel);
    for (const DoughRecipe& r : content::Items().doughs) consider(r.unlockLevel);
    for (const FloorRow& f : content::Floors().floors) consider(f.level);
    return next;
}

namespace {
std::string Names(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& i : items) out += (out.empty() ? "" : ", ") + ui::ItemName(i);
    return out;
}

// One line per kind of thing the level opens: the breads, the doughs, the highest floor.
std::vector<std::string> Lines(const LevelOpening& o) {
    std::vector<std::string> lines;
    if (!o.breads.empty())
        lines.push_back(Tr("새 빵: ", o.breads.size() > 1 ? "New breads: " : "New bread: ") +
                        Names(o.breads));
    if (!o.doughs.empty())
        lines.push_back(Tr("새 반죽: ", o.doughs.size() > 1 ? "New doughs: " : "New dough: ") +
                        Names(o.doughs));
    if (!o.floors.empty()) {
        const std::string f = std::to_string(*std::max_element(o.floors.begin(), o.floors.end()));
        lines.push_back(Tr(f + "층까지 올릴 수 있습니다", "You can build up to floor " + f));
    }
    return lines;
}

// Joins the lines from index `from` on with line breaks. A `from` at or past the end gives an
// empty text, which is what a level with a single line needs for its second label.
std::string Joined(const std::vector<std::string>& lines, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < lines.size(); ++i) out += (i > from ? "\n" : "") + lines[i];
    return out;
}

// The levels at which the oven's recipes open, each once, in order.
std::vector<int> UnlockLevels() {
    std::vector<int> levels;
    for (const BreadRecipe& r : content::Items().breads)
        if (r.unlockLevel > 0) levels.push_back(r.unlockLevel);
    std::sort(levels.begin(), levels.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first. A level left in
    // twice would push every later level on to the wrong picture.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}
}  // namespace

// Picks the headline and the text under it. A whole level that opens something puts its first line
// in the headline and the rest below. A fractional level, or one that opens nothing, announces the
// next opening instead: at level 4 with openings at 3 and 6, the headline names level 6.
LevelUpLines LevelUpText(float lv) {
    const int whole = int(lv);
    if (float(whole) == lv) {
        const std::vector<std::string> now = Lines(OpensAtLevel(whole));
        if (!now.empty()) return {now.front(), Joined(now, 1)};
    }
    const int next = NextOpeningLevel(lv);
    if (next == 0) return {"", Tr("모든 레시피가 열렸습니다.", "Every recipe is open.")};
    const std::string n = std::to_string(next);
    return {Tr(n + "레벨이 되면", "Coming at level " + n), Joined(Lines(OpensAtLevel(next)), 0)};
}

void LevelUpUI::OpenLevelUpUI_Ani(float lv) {
    // Not over a gacha result: the player would lose sight of what they drew. The newest level
    // waits until the result is closed.
    if (ui::PanelShown("gachaResultUI")) {
        // A single slot: a second level gained during the same gacha result overwrites the first.
        waitingLevel_ = lv;
        return;
    }
    // Must be reset before the panel is shown, otherwise Update would open the same level again on
    // the next frame.
    waitingLevel_ = 0;
    // Pictures from the previous opening are still active, so all are hidden before at most one is
    // turned on below.
    for (GameObject* b : bakerys)
        if (b) b->SetActive(false);
    if (recipeArt) recipeArt->gameObject->SetActive(false);
    const int whole = int(lv);
    // A fractional level such as 2.5 opens nothing itself, so it gets an empty opening and ends up
    // with the decoration instead of a picture.
    const LevelOpening opens = float(whole) == lv ? OpensAtLevel(whole) : LevelOpening{};
    if (!opens.breads.empty()) {
        // The k-th recipe level has its own picture while there is one, else the bread's.
        const std::vector<int> levels = UnlockLevels();
        // The search always succeeds, since a bread opening here put this level in the list. With
        // breads at 1, 3, 3 and 6 the list is 1, 3, 6, so level 3 gives k = 1, the second picture.
        const auto k = std::size_t(std::find(levels.begin(), levels.end(), whole) - levels.begin());
        if (k < bakerys.size() && bakerys[k]) {
            bakerys[k]->SetActive(true);
        } else if (recipeArt) {
            recipeArt->sprite = content::Items().Sprite(opens.breads.front());
            recipeArt->gameObject->SetActive(true);
        }
    } else if (!opens.doughs.empty() && recipeArt) {
        recipeArt->sprite = content::Items().Sprite(opens.doughs.front());
        recipeArt->gameObject->SetActive(true);
    }
    const LevelUpLines text = LevelUpText(lv);
    if (infoText1) infoText1->text = text.first;
    if (infoText2) infoText2->text = text.second;
    // The decoration fills the picture's place whenever no bread picture is shown.
    if (noRecipeArt) {
        // Reads back the active flags set above, so it has to run after the picture is chosen. A
        // dough's picture counts as well as a bread's.
        bool any = false;
        for (GameObject* b : bakerys) any = any || (b && b->activeSelf());
        any = any || (recipeArt && recipeArt->gameObject->activeSelf());
        noRecipeArt->SetActive(!any);
    }
    if (levelText) levelText->text = "LEVEL " + FloatToText(lv);
    if (animator) animator->SetTrigger("LevelUp_Open");
}

void LevelUpUI::Update(float) {
    // Zero means no level is waiting. The check runs each frame, so the held level appears on the
    // first update after the gacha result closes.
    if (waitingLevel_ > 0 && !ui::PanelShown("gachaResultUI")) OpenLevelUpUI_Ani(waitingLevel_);
}

void LevelUpUI::CloseLevelUpUI_Ani() {
    if (animator) animator->SetTrigger("LevelUp_Close");
}

LevelUpUI* BuildLevelUpPanel(GameObject* canvas) {
    GameObject* holder = ui::Node(canvas, "LevelUpUIManager");
    auto* m = holder->AddComponent<LevelUpUI>();
    ui::Panel p = ui::MakePanel(canvas, "LevelUpUI", {600, 840}, "Level Up!",
                                [m] { m->CloseLevelUpUI_Ani(); }, {0, -40});
    GameObject* card = p.card;
    // A ribbon over the card's top edge carries the title, clear of the close button.
    p.title->gameObject->SetActive(false);
    card->FindChild("Header")->SetActive(false);
    ui::Picture(card, "Banner", {-20, 415}, {430, 124}, "assets/art/ui/levelup_banner.svg");
    Label* title = ui::KeyedText(card, "BannerTitle", {-20, 423}, "Level Up!", 40, palette::kTextLight,
                                 TextAlign::Center, FontFace::Title);
    title->outlineWidth = 3;
    title->outlineColor = palette::kOutline;
    m->levelText = ui::Text(card, "LevelText", {0, 275}, "LEVEL 2", 64, palette::kAccent, TextAlign::Center,
                            FontFace::Title);
    m->levelText->outlineWidth = 3;
    m->levelText->outlineColor = palette::kOutline;
    // The picture well.
    ui::Card(card, "PictureWell", {0, 45}, {380, 380}, palette::kCream, 40, palette::kCardEdge, 4);
    // Loads pictures numbered from 1 until the first missing file, so a gap in the numbering hides
    // all later ones. File n lands at index n - 1, the position OpenLevelUpUI_Ani looks up by
    // recipe level; adding a recipe level in between shifts which picture each later level shows.
    for (int n = 1;; ++n) {
        std::string sprite = "assets/art/levelup/bakery_" + std::to_string(n) + ".svg";
        if (!FileExists(Paths::DataFile(sprite))) break;
        Image* pic = ui::Picture(card, "Bakery" + std::to_string(n), {0, 45}, {350, 350}, sprite);
        pic->gameObject->SetActive(false);
        m->bakerys.push_back(pic->gameObject);
    }
    m->recipeArt = ui::Picture(card, "RecipeArt", {0, 45}, {300, 300}, "");
    m->recipeArt->gameObject->SetActive(false);
    GameObject* deco = ui::Node(card, "NoRecipeArt", {0, 45});
    ui::Picture(deco, "Star", {0, 0}, {210, 210}, "assets/art/fx/star.svg");
    ui::Picture(deco, "Sparkle1", {-115, 105}, {84, 84}, "assets/art/fx/sparkle.svg");
    ui::Picture(deco, "Sparkle2", {120, -80}, {64, 64}, "assets/art/fx/sparkle.svg");
    ui::Picture(deco, "Sparkle3", {-100, -110}, {48, 48}, "assets/art/fx/sparkle.svg");
    m->noRecipeArt = deco;
    m->infoText1 =
        ui::Text(card, "InfoText1", {0, -182}, "", 32, palette::kText, TextAlign::Center, FontFace::Title);
    m->infoText1->maxWidth = 540;
    m->infoText1->minFontSize = 24;
    m->infoText2 = ui::Text(card, "InfoText2", {0, -242}, "", 28, palette::kText);
    m->infoText2->maxWidth = 540;
    ui::TextButton(card, "LevelUpOkBtn", {0, -340}, {280, 96}, "OK", [m] { m->CloseLevelUpUI_Ani(); });
    ui::SetSortingOrder(p.root, ui::layer::kLevelUp);
    // These two names must stay the same as the triggers set by OpenLevelUpUI_Ani and
    // CloseLevelUpUI_Ani.
    m->animator = AddPanelMotion(p.root, "LevelUp_Open", "LevelUp_Close");
    return m;
}

BW_REFLECT(LevelUpUI) {
    r.field("animator", &LevelUpUI::animator, false);
    r.field("levelText", &LevelUpUI::levelText);
    r.field("infoText1", &LevelUpUI::infoText1);
    r.field("infoText2", &LevelUpUI::infoText2);
    r.field("bakerys", &LevelUpUI::bakerys, false);
    r.getter("panel", [](LevelUpUI& u) { return u.panel(); });
    r.op("OpenLevelUpUI_Ani", &LevelUpUI::OpenLevelUpUI_Ani);
    r.op("CloseLevelUpUI_Ani", &LevelUpUI::CloseLevelUpUI_Ani);
}
