/*
 * Keeps a registry of settings rows and pages and builds the settings card from it. The
 * AddSettings functions only store entries, each with a `build` callback; SettingsLayout later
 * picks the rows of the shown page, splits them into sheets that fit the screen and runs the
 * callbacks to make the nodes. Paging and page changes write just the registry's `page` and
 * `sheet`, and the next Refresh sees the difference and lays everything out again. That shared
 * registry is the only link between the callers and the panel.
 */
#include "ui/SettingsPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "ui/Localization.h"
#include "ui/Widgets.h"

namespace ui {
namespace {
// `at.name` is the page's id, the value rows carry in `at.page`; its own `at.page` names the
// parent that SettingsBack returns to.
struct PageEntry {
    SettingsPlace at;
    std::string titleKey;
};

struct Registry {
    std::vector<SettingsRow> rows;
    std::vector<PageEntry> pages;
    // Grows with every registration or clearing. Refresh compares it with the revision it last
    // built, so a change to the lists that skips it would not show.
    int revision = 0;
    // An empty string is the main page.
    std::string page;  // shown
    int sheet = 0;
};

Registry& Reg() {
    static Registry r;
    return r;
}

// Adds an entry, or replaces the one of the same name where it stands, so registering twice gives
// no double row and keeps its turn among equal orders. `name` comes separately, copied by the
// callers before they move the item in.
template <class T>
void Put(std::vector<T>& list, T item, const std::string& name) {
    ++Reg().revision;
    for (T& e : list)
        if (e.at.name == name) {
            e = std::move(item);
            return;
        }
    list.push_back(std::move(item));
}

const PageEntry* FindPage(const std::string& name) {
    for (const PageEntry& p : Reg().pages)
        if (p.at.name == name) return &p;
    return nullptr;
}

// The rows of one page in their order (registration order breaks ties).
std::vector<const SettingsRow*> RowsOf(const std::string& page) {
    // The pointers lead into the registry's own vector and hold only until the next registration,
    // so a `build` run from this list must not add rows.
    std::vector<const SettingsRow*> out;
    for (const SettingsRow& r : Reg().rows)
        if (r.at.page == page) out.push_back(&r);
    std::stable_sort(out.begin(), out.end(),
                     [](const SettingsRow* a, const SettingsRow* b) { return a->at.order < b->at.order; });
    return out;
}

constexpr float kHeader = 110, kGap = 14, kBottom = 30, kHeading = 44, kFooter = 104;
constexpr float kCardWidth = 620, kScreenWidth = 700, kScreenHeight = 1200;

// Height a heading takes above row `i`: 44 + 14 = 58 when its section differs from the row before
// or the row opens a sheet, 0 when it has no section. Planning, measuring and drawing all ask
// here, which keeps them in agreement. Row 0 must be passed as first on its sheet, since otherwise
// `sections[i - 1]` would be read before the start.
float HeadingCost(const std::vector<std::string>& sections, int i, bool firstOnSheet) {
    if (sections[i].empty()) return 0;
    if (!firstOnSheet && sections[i] == sections[i - 1]) return 0;
    return kHeading + kGap;
}

// Keeps a choice row's buttons showing which one is chosen.
class ChoiceMarks : public Component {
  public:
    std::function<int()> current;
    std::function<std::string(int)> text;
    std::vector<Image*> fills;
    std::vector<Label*> captions;
    void Update(float) override {
        // With no `current` callback n is -1, which matches no button, so none is marked.
        const int n = current ? current() : -1;
        for (int i = 0; i < int(fills.size()); ++i) {
            if (text) captions[i]->text = text(i);
            fills[i]->color = i == n ? palette::kAccent : palette::kCard;
            fills[i]->outlineWidth = i == n ? 4.f : 2.f;
            captions[i]->color = i == n ? palette::kTextLight : palette::kText;
        }
    }
};

// The on/off switch of a switch row: the knob right and green when on.
class SwitchMark : public Component {
  public:
    std::function<bool()> value;
    Image* track = nullptr;
    GameObject* knob = nullptr;
    Label* mark = nullptr;
    float travel = 0;
    void Update(float) override {
        const bool on = value && value();
        track->color = on ? palette::kGreen : palette::kCardEdge;
        knob->transform.localPosition.x = on ? travel : -travel;
        // Said in a letter as well as a colour and a side.
        mark->text = on ? "I" : "O";
        mark->color = on ? palette::kTextLight : palette::kText;
        mark->gameObject->transform.localPosition.x = on ? -travel : travel;
    }
};

// Rebuilds the card's content when something it was built from has changed. The `built` fields
// record the last layout's inputs; the revision starts at -1, which the registry's never is, so
// the first Refresh always lays out.
class SettingsLayout : public Component {
  public:
    GameObject* card = nullptr;
    Image* cardImage = nullptr;
    GameObject* header = nullptr;
    Label* title = nullptr;
    GameObject* close = nullptr;
    GameObject* content = nullptr;
    int builtRevision = -1;
    float builtScale = 0;
    std::string builtPage;
    int builtSheet = -1;
    void Update(float) override { Refresh(); }
    void Refresh();

  private:
    void Lay();
};

// Lives on the HUD (always shown), so a hidden panel is laid out again before it opens.
class SettingsWatch : public Component {
  public:
    SettingsLayout* layout = nullptr;
    void Update(float) override {
        if (layout) layout->Refresh();
    }
};

void SettingsLayout::Refresh() {
    Registry& r = Reg();
    if (!r.page.empty() && !FindPage(r.page)) r.page.clear(), r.sheet = 0;
    const float s = InterfaceScale();
    // Called every frame, by the panel and by SettingsWatch, so the usual case has to end here.
    // Values inside the rows are not compared: the marks on switches and choices update
    // themselves.
    if (builtRevision == r.revision && builtScale == s && builtPage == r.page && builtSheet == r.sheet)
        return;
    Lay();
}

// Works in card units, so the screen limits are divided by the scale. At 1.25 the card is min(620,
// 700 / 1.25) = 560 wide and at most 960 high.
void SettingsLayout::Lay() {
    Registry& r = Reg();
    const float s = InterfaceScale();
    const float width = std::min(kCardWidth, kScreenWidth / s);
    const float rowWidth = width - 60;
    const float maxHeight = kScreenHeight / s;

    std::vector<const SettingsRow*> rows = RowsOf(r.page);
    std::vector<float> heights;
    std::vector<std::string> sections;
    for (const SettingsRow* row : rows) {
        heights.push_back(row->height);
        sections.push_back(row->at.section);
    }
    SettingsSheetPlan plan = PlanSettingsSheets(heights, sections, maxHeight - kHeader - kBottom);
    const bool paged = plan.sheets.size() > 1;
    // The page buttons take room too, so a page that overflows is planned again with less. At
    // scale 1.25 the first try has 960 - 110 - 30 = 820: seven plain rows of 112 + 14 need 882, so
    // they are split again into 716, giving sheets of five and two. Less room never gives fewer
    // sheets, so `paged` still holds.
    if (paged) plan = PlanSettingsSheets(heights, sections, maxHeight - kHeader - kBottom - kFooter);
    // The sheet count can shrink after a scale or row change. An empty page gives 0, and the
    // drawing below then skips its rows.
    r.sheet = std::clamp(r.sheet, 0, std::max(0, int(plan.sheets.size()) - 1));

    // Every sheet of a page gets the card of its tallest, so the buttons stay put while paging.
    auto sheetHeight = [&](const std::vector<int>& sheet) {
        float h = 0;
        for (size_t k = 0; k < sheet.size(); ++k)
            h += heights[sheet[k]] + kGap + HeadingCost(sections, sheet[k], k == 0);
        return h;
    };
    float body = 0;
    for (const auto& sheet : plan.sheets) body = std::max(body, sheetHeight(sheet));
    const float height = kHeader + body + (paged ? kFooter : 0) + kBottom;

    cardImage->size = {width, height};
    card->transform.localScale = Vec2{1, 1} * PanelScale({width, height});
    header->GetComponent<Image>()->size = {width - 24, 80};
    header->transform.localPosition = {0, height / 2 - 52};
    title->gameObject->transform.localPosition = {0, height / 2 - 52};
    close->transform.localPosition = {width / 2 - 40, height / 2 - 40};
    const PageEntry* page = FindPage(r.page);
    const std::string titleKey = page ? page->titleKey : "Settings";
    if (auto* lt = title->gameObject->GetComponent<LocallzedText>()) {
        lt->key = titleKey;
        lt->Refresh();
    }
    // The centred title leaves 150 free on each side; the Back button reaches 84 + 64 = 148 in
    // from the left edge.
    title->maxWidth = width - 300;
    title->minFontSize = 26;

    if (content) {
        content->SetActive(false);  // gone from taps and name look-ups at once
        Engine::Get().Destroy(content);
    }
    content = Node(card, "SettingsContent");
    if (page) {
        Button* back = TextButton(
            content, "SettingsBackBtn", {-width / 2 + 84, height / 2 - 52}, {128, 72}, "Back",
            [] { SettingsBack(); }, ButtonStyle::Plain, 26);
        back->size = {128, 88};
    }
    // y grows upwards: `top` is the upper edge of the next free space and nodes are placed by
    // their centres. On a card 874 high it starts at 437 - 110 = 327, so a first row of 112 is
    // centred at 271 and the next begins at 201.
    float top = height / 2 - kHeader;
    const float left = -rowWidth / 2;
    if (!plan.sheets.empty()) {
        const std::vector<int>& sheet = plan.sheets[r.sheet];
        for (size_t k = 0; k < sheet.size(); ++k) {
            const int i = sheet[k];
            if (HeadingCost(sections, i, k == 0) > 0) {
                KeyedText(content, "SectionHeading", {left + 6, top - kHeading / 2}, sections[i], 26,
                          palette::kMuted, TextAlign::Left, FontFace::Title);
                top -= kHeading + kGap;
            }
            GameObject* node = Node(content, rows[i]->at.name + "Row", {0, top - heights[i] / 2});
            if (rows[i]->build) rows[i]->build(node, rowWidth);
            top -= heights[i] + kGap;
        }
    }
    if (paged) {
        const float y = -height / 2 + kBottom + 44;
        const int n = int(plan.sheets.size());
        // Room between them for the sheet's number.
        const float w = std::min(180.f, (rowWidth - 100) / 2);
        // The buttons only change the number; the content holding them is replaced by a later
        // Refresh, not in the middle of their own click. The first sheet has no Previous and the
        // last no Next, so the number stays in range.
        if (r.sheet > 0)
            TextButton(
                content, "SettingsPrevBtn", {-rowWidth / 2 + w / 2, y}, {w, 88}, "Previous",
                [] { --Reg().sheet; }, ButtonStyle::Secondary, 26);
        if (r.sheet < n - 1)
            TextButton(
                content, "SettingsNextBtn", {rowWidth / 2 - w / 2, y}, {w, 88}, "Next", [] { ++Reg().sheet; },
                ButtonStyle::Secondary, 26);
        Text(content, "SettingsSheetText", {0, y}, std::to_string(r.sheet + 1) + " / " + std::to_string(n),
             26, palette::kText, TextAlign::Center, FontFace::Title);
    }
    // Stored after the clamp above, so a corrected sheet number does not cause another layout on
    // the next frame.
    builtRevision = r.revision;
    builtScale = s;
    builtPage = r.page;
    builtSheet = r.sheet;
}

Image* RowCard(GameObject* row, float width, float height) {
    return Card(row, "RowBg", {0, 0}, {width, height}, palette::kCream, 24, palette::kCardEdge, 2);
}
}  // namespace

// Fills sheets greedily in row order; both lists must be equally long. With 200 available, two
// plain rows cost 126 each and 252 is too much, so the second opens a new sheet. A row taller than
// `available` still gets a sheet to itself rather than being dropped, and no rows give no sheets.
SettingsSheetPlan PlanSettingsSheets(const std::vector<float>& rowHeights,
                                     const std::vector<std::string>& sections, float available) {
    SettingsSheetPlan plan;
    float used = 0;
    for (int i = 0; i < int(rowHeights.size()); ++i) {
        const bool fresh = plan.sheets.empty() || plan.sheets.back().empty();
        float cost = rowHeights[i] + kGap + HeadingCost(sections, i, fresh);
        if (!fresh && used + cost > available) {
            plan.sheets.emplace_back();
            used = 0;
            // Opening a sheet repeats the section's heading, so the cost is worked out anew.
            cost = rowHeights[i] + kGap + HeadingCost(sections, i, true);
        }
        if (plan.sheets.empty()) plan.sheets.emplace_back();
        plan.sheets.back().push_back(i);
        used += cost;
    }
    return plan;
}

void AddSettingsRow(SettingsRow row) {
    const std::string name = row.at.name;
    Put(Reg().rows, std::move(row), name);
}

void AddSettingsSwitch(SettingsPlace at, const std::string& key, const std::string& captionKey,
                       std::function<bool()> value, std::function<void()> toggle) {
    SettingsRow row{at, 112, {}};
    const std::string name = at.name;
    // Runs again at every layout, long after this function has returned, so everything is captured
    // by value and the state has to come from `value`, not from the nodes. The 112 here must match
    // the row's height above, by which the layout spaces the rows.
    row.build = [=](GameObject* node, float width) {
        // The whole row is the button: a big target, and the switch on it shows the value.
        Image* bg = Card(node, name, {0, 0}, {width, 112}, palette::kCream, 24, palette::kCardEdge, 2);
        auto* b = bg->gameObject->AddComponent<Button>();
        b->size = {width, 112};
        b->onClick = toggle;
        GameObject* o = bg->gameObject;
        const float left = -width / 2 + 25;
        Label* l =
            KeyedText(o, "RowLabel", {left, 20}, key, 32, palette::kText, TextAlign::Left, FontFace::Title);
        // The text ends 165 short of the right edge, and the track begins 82 + 58 = 140 from it.
        l->maxWidth = width - 190;
        l->minFontSize = 24;
        Label* c = KeyedText(o, "RowCaption", {left, -24}, captionKey, 24, palette::kMuted, TextAlign::Left);
        c->maxWidth = width - 190;
        c->minFontSize = 20;
        auto* sw = o->AddComponent<SwitchMark>();
        sw->value = value;
        sw->track =
            Card(o, "Track", {width / 2 - 82, 0}, {116, 64}, palette::kCardEdge, 32, palette::kOutline, 3);
        sw->knob =
            Card(sw->track->gameObject, "Knob", {0, 0}, {50, 50}, palette::kCard, 25, palette::kOutline, 3)
                ->gameObject;
        sw->mark = Text(sw->track->gameObject, "Mark", {0, 0}, "O", 24, palette::kText, TextAlign::Center,
                        FontFace::Title);
        // 26 plus half the knob is 51 of the track's half width of 58, leaving 7 at the side, the
        // same as above and below the knob.
        sw->travel = 26;
        // Sets the knob and colours now, so the row does not show its defaults until the first
        // update.
        sw->Update(0);
    };
    AddSettingsRow(std::move(row));
}

void AddSettingsChoice(SettingsPlace at, const std::string& key, int count,
                       std::function<std::string(int)> text, std::function<int()> current,
                       std::function<void(int)> choose) {
    constexpr float kHeight = 168;
    SettingsRow row{at, kHeight, {}};
    const std::string name = at.name;
    row.build = [=](GameObject* node, float width) {
        RowCard(node, width, kHeight);
        KeyedText(node, "RowLabel", {-width / 2 + 25, 46}, key, 30, palette::kText, TextAlign::Left,
                  FontFace::Title);
        auto* marks = node->AddComponent<ChoiceMarks>();
        marks->current = current;
        marks->text = text;
        const int n = count;
        constexpr float kSpace = 10;
        // Shares the width left after 12 at each side and 10 between buttons. Three choices in 560
        // get (560 - 24 - 20) / 3 = 172 each, centred at -182, 0 and 182. The max keeps a count of
        // 0 from dividing by zero.
        const float each = (width - 24 - kSpace * (n - 1)) / std::max(1, n);
        for (int i = 0; i < n; ++i) {
            const float x = -width / 2 + 12 + each / 2 + i * (each + kSpace);
            Button* b = TextButton(
                node, name + std::to_string(i), {x, -30}, {each, 88}, "", [choose, i] { choose(i); },
                ButtonStyle::Plain, 26);
            Image* fill = b->gameObject->GetComponent<Image>();
            Label* cap = Text(b->gameObject, "Caption", {0, 0}, "", 26, palette::kText, TextAlign::Center,
                              FontFace::Title);
            cap->maxWidth = each - 12;
            cap->minFontSize = 20;
            cap->wrap = false;  // "100%" in a chip of six is one word
            // Both lists grow together, as ChoiceMarks uses one index for a button's fill and its
            // caption.
            marks->fills.push_back(fill);
            marks->captions.push_back(cap);
        }
        marks->Update(0);
    };
    AddSettingsRow(std::move(row));
}

void AddSettingsButton(SettingsPlace at, const std::string& key, std::function<void()> onClick) {
    constexpr float kHeight = 96;
    SettingsRow row{at, kHeight, {}};
    const std::string name = at.name;
    row.build = [=](GameObject* node, float width) {
        TextButton(node, name, {0, 0}, {std::min(width, 420.f), kHeight}, key, onClick, ButtonStyle::Primary,
                   30);
    };
    AddSettingsRow(std::move(row));
}

// Registers a page twice under one name: as a page, for its title and way back, and as a row on
// its parent page that opens it.
void AddSettingsPage(SettingsPlace at, const std::string& titleKey, const std::string& captionKey) {
    const std::string name = at.name;
    Put(Reg().pages, PageEntry{at, titleKey}, name);
    SettingsRow row{at, 112, {}};
    row.build = [=](GameObject* node, float width) {
        Image* bg = Card(node, name, {0, 0}, {width, 112}, palette::kCream, 24, palette::kCardEdge, 2);
        auto* b = bg->gameObject->AddComponent<Button>();
        b->size = {width, 112};
        b->onClick = [name] { OpenSettingsPage(name); };
        const float left = -width / 2 + 25;
        Label* l = KeyedText(bg->gameObject, "RowLabel", {left, 20}, titleKey, 32, palette::kText,
                             TextAlign::Left, FontFace::Title);
        l->maxWidth = width - 120;
        l->minFontSize = 24;
        Label* c = KeyedText(bg->gameObject, "RowCaption", {left, -24}, captionKey, 24, palette::kMuted,
                             TextAlign::Left);
        c->maxWidth = width - 120;
        c->minFontSize = 20;
        Text(bg->gameObject, "Arrow", {width / 2 - 46, 0}, ">", 44, palette::kText, TextAlign::Center,
             FontFace::Title);
    };
    AddSettingsRow(std::move(row));
}

// Raises the revision instead of resetting it, so a panel already built notices that its rows are
// gone.
void ClearSettings() {
    Registry& r = Reg();
    r.rows.clear();
    r.pages.clear();
    r.page.clear();
    r.sheet = 0;
    ++r.revision;
}

const std::string& SettingsPage() {
    return Reg().page;
}

int SettingsSheet() {
    return Reg().sheet;
}

void OpenSettingsPage(const std::string& name) {
    Registry& r = Reg();
    // An unknown name opens the main page.
    r.page = name.empty() || FindPage(name) ? name : std::string();
    r.sheet = 0;
}

std::vector<std::string> SettingsPages() {
    std::vector<std::string> out{""};
    for (const PageEntry& p : Reg().pages) out.push_back(p.at.name);
    return out;
}

// Goes up one level, to the first sheet of the parent page. On the main page it changes nothing
// and returns false.
bool SettingsBack() {
    Registry& r = Reg();
    const PageEntry* p = FindPage(r.page);
    if (!p) return false;
    r.page = p->at.page;
    r.sheet = 0;
    return true;
}

GameObject* BuildSettingsPanel(GameObject* canvas, std::function<void()> close) {
    Panel p = MakePanel(canvas, "SettingUI", {kCardWidth, 600}, "Settings", std::move(close));
    auto* layout = p.root->AddComponent<SettingsLayout>();
    layout->card = p.card;
    layout->cardImage = p.card->GetComponent<Image>();
    layout->header = p.card->FindChild("Header");
    layout->title = p.title;
    layout->close = p.close->gameObject;
    // Replaces the provisional height of 600 straight away with one measured from the rows
    // registered so far; later ones are picked up through the revision.
    layout->Refresh();
    if (canvas) {
        GameObject* watch = Node(canvas, "SettingsWatch");
        watch->AddComponent<SettingsWatch>()->layout = layout;
    }
    // Each opening starts from the main page.
    struct Reset : Component {
        // Resetting on hiding rather than on opening lets SettingsWatch lay out the main page
        // while the panel is out of sight.
        void OnDisable() override { OpenSettingsPage(""); }
    };
    p.root->AddComponent<Reset>();
    return p.root;
}
}  // namespace ui
