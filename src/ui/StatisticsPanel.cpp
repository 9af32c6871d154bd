/*
 * Shows the recorded play history on two pages: a chart of earnings with the breads sold most and
 * running totals, and a row for each floor. BuildStatisticsPanel makes the objects once and keeps
 * pointers to them in the component; Refresh then reads HistoryManager and changes only texts,
 * sizes, positions and visibility. The tabs set the page or the span and refresh at once, and
 * Update refreshes at intervals while the panel is open. The drawing methods use most of those
 * pointers unchecked, so the whole panel must be built before the first Refresh.
 */
#include "ui/StatisticsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "content/Content.h"
#include "core/Links.h"
#include "core/StateSections.h"
#include "platform/Reflect.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using history::Span;

// ---- texts ----

namespace stats {
// An empty result from ui::Amount becomes "0", so a figure on the panel is not left blank.
std::string AmountText(double amount) {
    const std::string t = ui::Amount(amount);
    return t.empty() ? "0" : t;
}

std::string RateText(double perMinute) {
    // Written as a negated comparison so that NaN also ends here, along with zero and negative
    // rates.
    if (!(perMinute > 0)) return "0";
    if (perMinute >= 10) return AmountText(perMinute);
    char buf[16];
    // Rounds halves up to one decimal: 2.34 gives floor(23.9) / 10 = 2.3, and 9.97 gives "10.0". A
    // rate below 0.05 shows as "0.0", not "0". Rates of 10 or more have already left through
    // AmountText, so the buffer is ample.
    std::snprintf(buf, sizeof buf, "%.1f", std::floor(perMinute * 10 + 0.5) / 10);
    return buf;
}

std::string PlayTimeText(double seconds) {
    // The cast binds before the division, so part seconds and then part minutes are dropped:
    // 3725.9 seconds become 3725, then 62 minutes, then 1 h 2 min. Negative time counts as 0.
    const long long minutes = (long long)std::max(0.0, seconds) / 60, h = minutes / 60, m = minutes % 60;
    if (h > 0)
        return Tr(std::to_string(h) + "시간 " + std::to_string(m) + "분",
                  std::to_string(h) + " h " + std::to_string(m) + " min");
    return Tr(std::to_string(m) + "분", std::to_string(m) + " min");
}

std::string FloorName(int floor) {
    // Floors are numbered from 0 in the data and from 1 on screen.
    return Tr(std::to_string(floor + 1) + "층", "Floor " + std::to_string(floor + 1));
}
}  // namespace stats

namespace {
// The chart's plot, in the chart card's units.
constexpr float kPlotLeft = -226, kPlotWidth = 512, kPlotBottom = -92, kPlotHeight = 176;
constexpr float kBarWidth = StatisticsPanel::kBarWidth;
// Floor f's row sits at 226 - 70 * f. BuildFloors places the rows by these two numbers and
// DrawFloors uses them again to put the customers' line under the last row, so the two stay in
// step.
constexpr float kFirstFloorY = 226, kFloorStep = 70;
const Color kWorking = palette::kGreen;
const Color kWaiting = palette::kBlue;
const Color kWorn = Color::Hex(0xc77c12);  // amber, like the worn badge
// The orange at 28 % over the chart's cream, opaque: columns that touch leave no seams.
const Color kArea = Color::Hex(0xeac8a5);
// Indexed by state, in the same order as the colours and names in BuildFloors and the seconds in a
// floor's history. A null entry means the state gets a plain disc in place of a picture.
const char* const kShapeSprites[history::kStates] = {nullptr, "assets/art/ui/badge_waiting.svg",
                                                     "assets/art/ui/badge_worn.svg"};

// A label whose text follows the language: set again at every refresh.
Label* Word(StatisticsPanel* sp, GameObject* parent, const std::string& name, Vec2 pos, const char* kr,
            const char* en, float size, Color color = palette::kText, TextAlign align = TextAlign::Center,
            FontFace face = FontFace::Title) {
    Label* l = ui::Text(parent, name, pos, Tr(kr, en), size, color, align, face);
    // Refresh writes every label in this list again, so a text set on one of them elsewhere lasts
    // only until the next refresh. Labels that show figures are made with ui::Text instead.
    sp->words.push_back({l, kr, en});
    return l;
}

// A tab: a rounded button whose fill says whether it is the one chosen.
Button* Tab(StatisticsPanel* sp, GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
            const char* kr, const char* en, std::function<void()> onClick) {
    // The button's own text stays empty: the visible caption is a child label from Word, so it
    // follows the language, and Choose finds it by the name "Caption" to recolour it.
    Button* b = ui::TextButton(parent, name, pos, size, "", std::move(onClick), ui::ButtonStyle::Plain);
    Label* caption = Word(sp, b->gameObject, "Caption", {0, 0}, kr, en, 26);
    caption->maxWidth = size.x - 16;
    return b;
}

void Choose(Button* tab, bool chosen) {
    if (!tab) return;
    if (auto* im = tab->gameObject->GetComponent<Image>())
        im->color = chosen ? palette::kAccent : palette::kCard;
    if (GameObject* c = tab->gameObject->FindChild("Caption"))
        if (auto* l = c->GetComponent<Label>()) l->color = chosen ? palette::kTextLight : palette::kText;
}

// A plain rectangle of the chart (no corners, no outline: a fill the renderer draws directly).
Image* Rect(GameObject* parent, Color c) {
    // Starts hidden at 1 by 1; Place gives it its real position and size and shows it.
    Image* im = ui::Card(parent, "Px", {0, 0}, {1, 1}, c, 0, Color::Clear(), 0);
    im->gameObject->SetActive(false);
    return im;
}

void Place(Image* im, float x, float y, float w, float h) {
    // x and y are the lower left corner, while the node's position is its centre, hence the added
    // halves: a column 8 wide starting at -226 is centred at -222.
    im->gameObject->transform.localPosition = {x + w / 2, y + h / 2};
    im->size = {w, h};
    im->gameObject->SetActive(true);
}

// 1, 2 or 5 times a power of ten, at least `v`.
double NiceMax(double v) {
    // Nothing to scale by (zero, or NaN) still needs a top above zero, because DrawChart divides
    // by the result.
    if (!(v > 0)) return 10;
    // The largest power of ten not above v. For 340 it is 100, so the loop tries 100 and 200 and
    // stops at 500. The 0.999 lets a value a hair over a step, such as 200.1, stay on 200;
    // DrawChart caps the column that then sticks out.
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (f * p >= v * 0.999) return f * p;
    return 10 * p;
}

// Indexed by span, then by label from left to right, then by language with Korean first.
const char* const kSpanWords[3][3][2] = {
    {{"60분 전", "60 min ago"}, {"30분", "30 min"}, {"지금", "now"}},
    {{"24시간 전", "24 h ago"}, {"12시간", "12 h"}, {"지금", "now"}},
    {{"30일 전", "30 days ago"}, {"15일", "15 days"}, {"지금", "now"}},
};
}  // namespace

// ---- the component ----

void StatisticsPanel::Awake() {
    instance = this;
}

void StatisticsPanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StatisticsPanel::Update(float dt) {
    // While the panel is hidden no time is counted and nothing is drawn, so its texts may be old
    // until OpenStatisticsUI refreshes them.
    if (!statisticsUI || !statisticsUI->activeSelf()) return;
    sinceRefresh_ += dt;
    if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

void StatisticsPanel::OpenStatisticsUI() {
    if (!statisticsUI) return;
    // Dragging is off for as long as the panel is open; CloseStatisticsUI turns it on again, so a
    // way of hiding the panel that skips that method would leave it off.
    links::SetDragging(false);
    statisticsUI->SetActive(true);
    Refresh();
}

void StatisticsPanel::CloseStatisticsUI() {
    // Closing a panel that is already hidden must not touch dragging, so this check comes first.
    if (!statisticsUI || !statisticsUI->activeSelf()) return;
    links::SetDragging(true);
    statisticsUI->SetActive(false);
}

void StatisticsPanel::SetSpan(int s) {
    // The span is cast to history::Span and indexes kSpanWords, so a number outside 0 to 2 is
    // dropped and the old span stays.
    if (s < 0 || s > 2) return;
    span = s;
    Refresh();
}

void StatisticsPanel::SetPage(int p) {
    if (p < 0 || p > 1) return;
    page = p;
    Refresh();
}

void StatisticsPanel::ShowTabs() {
    for (int i = 0; i < 2; ++i) Choose(pageTabs[size_t(i)], i == page);
    for (int i = 0; i < 3; ++i) Choose(spanTabs[size_t(i)], i == span);
    if (earningsPage) earningsPage->SetActive(page == 0);
    if (floorsPage) floorsPage->SetActive(page == 1);
}

void StatisticsPanel::Refresh() {
    // Restarts the interval for every caller, so a tap on a tab also puts off the next timed
    // refresh.
    sinceRefresh_ = 0;
    for (const Worded& w : words) w.label->text = Tr(w.kr, w.en);
    ShowTabs();
    // Without a history manager the panel still draws, from empty rows and columns, and shows its
    // "nothing yet" texts and zeros.
    const HistoryManager* h = HistoryManager::instance;
    const Span s = Span(span);
    const history::Row sum = h ? h->Sum(s) : history::Row();
    // Only the page in view is drawn. The other keeps its old contents, which is why SetPage has
    // to refresh after switching.
    if (page == 0) {
        DrawChart(h ? h->Chart(s) : std::vector<history::Column>());
        DrawBreads(sum);
        DrawTotals();
    } else {
        DrawFloors(sum);
    }
}

void StatisticsPanel::DrawChart(const std::vector<history::Column>& columns) {
    const int n = int(columns.size());
    double top = 0;
    bool any = false;
    // Columns can cover different amounts of play, so values are compared as rates: 30 dollars in
    // 20 seconds is 90 a minute.
    auto perMinute = [](long long v, double seconds) { return seconds > 0 ? double(v) * 60 / seconds : 0.0; };
    for (const history::Column& c : columns) {
        // A column without play time is a gap, not a zero: it neither affects the scale nor hides
        // the "no play" text.
        if (!(c.seconds > 0)) continue;
        any = true;
        // Both lines share one scale, so the higher of the two rates sets it.
        top = std::max({top, perMinute(c.dollars, c.seconds), perMinute(c.exp, c.seconds)});
    }
    top = NiceMax(top);
    if (chartEmpty) chartEmpty->gameObject->SetActive(!any);
    axisLabels[0]->text = stats::AmountText(top);
    axisLabels[1]->text = stats::RateText(top / 2);
    axisLabels[2]->text = "0";
    for (int i = 0; i < 3; ++i)
        timeLabels[size_t(i)]->text = Tr(kSpanWords[span][i][0], kSpanWords[span][i][1]);
    // The full width is divided among this span's columns: 64 of them would be 8 units each. The
    // max keeps an empty chart from dividing by zero.
    const float w = kPlotWidth / float(std::max(1, n));
    auto draw = [&](Series& series, bool dollarsLine, float thick) {
        float lastY = 0;
        bool last = false;
        for (size_t i = 0; i < series.tops.size(); ++i) {
            // There are rectangles enough for the longest span, so the ones past n are hidden. The
            // order of the test matters: columns[i] is read only once i is known to be in range.
            const bool on = int(i) < n && columns[i].seconds > 0;
            if (!on) {
                series.tops[i]->gameObject->SetActive(false);
                series.links[i]->gameObject->SetActive(false);
                if (!series.area.empty()) series.area[i]->gameObject->SetActive(false);
                // Forgets the last height, so the line breaks at a gap and no upright joins the
                // columns on either side of it.
                last = false;
                continue;
            }
            const history::Column& c = columns[i];
            const double v = perMinute(dollarsLine ? c.dollars : c.exp, c.seconds);
            // With a top of 500, a rate of 340 stands 176 * 0.68, about 120 units high. The min
            // holds a value slightly over the rounded top inside the plot.
            const float y = kPlotHeight * float(std::min(1.0, v / top));
            const float x = kPlotLeft + w * float(i);
            // The strip is centred on y. The extra half unit of width overlaps the next column, so
            // rounding leaves no thin gap between them.
            Place(series.tops[i], x, kPlotBottom + y - thick / 2, w + 0.5f, thick);
            // The fill ends at the underside of the strip. At y = 0 that would be negative, so it
            // is held at 0. The experience series has no fill and its list is empty.
            if (!series.area.empty())
                Place(series.area[i], x, kPlotBottom, w + 0.5f, std::max(0.f, y - thick / 2));
            // Joins two heights with an upright at the column's left edge, reaching from the
            // underside of the lower strip to the top of the higher: from 40 to 100 with thickness
            // 4 it starts at 38 and is 64 tall. Steps of 1 unit or less are covered by the strips
            // themselves.
            if (last && std::abs(lastY - y) > 1)
                Place(series.links[i], x - thick / 2, kPlotBottom + std::min(lastY, y) - thick / 2, thick,
                      std::abs(lastY - y) + thick);
            else
                series.links[i]->gameObject->SetActive(false);
            lastY = y;
            last = true;
        }
    };
    draw(dollars, true, 4);
    draw(exp, false, 3);
}

void StatisticsPanel::DrawBreads(const history::Row& sum) {
    std::vector<std::pair<long long, std::string>> sold;
    for (const auto& [name, count] : sum.byBread)
        if (count > 0) sold.emplace_back(count, name);
    // Most sold first; equal counts go by name, so tied breads keep their places from one refresh
    // to the next.
    std::sort(sold.begin(), sold.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    if (breadsEmpty) breadsEmpty->gameObject->SetActive(sold.empty());
    // The best seller fills its bar and the others are measured against it: with 200 and 50 sold,
    // the bars are 1.0 and 0.25.
    const long long most = sold.empty() ? 1 : sold.front().first;
    for (size_t i = 0; i < breads.size(); ++i) {
        BreadRowParts& r = breads[i];
        const bool on = i < sold.size();
        r.row->SetActive(on);
        if (!on) continue;
        // A bread in the history that the item table does not know still gets its row, with its
        // recorded name as the text and no picture.
        const ItemEntry* item = content::Items().Find(sold[i].second);
        r.picture->sprite = item ? item->sprite : std::string();
        r.picture->gameObject->SetActive(item != nullptr);
        r.name->text = item ? Tr(item->korName, item->engName) : sold[i].second;
        r.bar->fillAmount = float(double(sold[i].first) / double(most));
        r.count->text = stats::AmountText(double(sold[i].first));
    }
}

void StatisticsPanel::DrawTotals() {
    // These totals take no span, so the span tabs do not change them. Their order must match the
    // words in BuildTotals, since the two are tied together only by index.
    const history::Totals t =
        HistoryManager::instance ? HistoryManager::instance->TotalsNow() : history::Totals();
    totals[0]->text = stats::PlayTimeText(t.seconds);
    totals[1]->text = stats::AmountText(double(t.breads));
    totals[2]->text = stats::AmountText(double(t.dollarsEarned));
    totals[3]->text = stats::AmountText(double(t.gachaDraws));
    totals[4]->text = stats::AmountText(double(t.bestMinute));
}

void StatisticsPanel::DrawFloors(const history::Row& sum) {
    // An unknown number of storeys counts as one. Storeys beyond kFloorRows have no row and are
    // not shown.
    const int storeys = links::Storeys().value_or(1);
    for (int f = 0; f < kFloorRows; ++f) {
        FloorRowParts& r = floors[size_t(f)];
        const bool on = f < storeys;
        r.row->SetActive(on);
        if (!on) continue;
        r.name->text = stats::FloorName(f);
        // A floor with no record gets an empty row, which gives a rate of 0 and the "No machines
        // at work" text.
        auto it = sum.floors.find(f);
        const history::FloorRow row = it != sum.floors.end() ? it->second : history::FloorRow();
        // Divides by the whole span's play time, not the floor's machine time, so the rates of
        // different floors can be compared and added up.
        const double rate = sum.seconds > 0 ? double(row.dollars) * 60 / sum.seconds : 0;
        r.rate->text = Tr("분당 " + stats::RateText(rate) + "달러", stats::RateText(rate) + " dollars / min");
        const double all = row.seconds[0] + row.seconds[1] + row.seconds[2];
        r.idle->gameObject->SetActive(!(all > 0));
        float x = -kBarWidth / 2;
        for (int k = 0; k < history::kStates; ++k) {
            // Each state takes its share of the bar: 30, 20 and 10 seconds fill a half, a third
            // and a sixth, laid from the left edge. With no time at all the width is 0 and every
            // part is hidden.
            const float width = all > 0 ? kBarWidth * float(row.seconds[size_t(k)] / all) : 0;
            Image* seg = r.segments[size_t(k)];
            Image* shape = r.shapes[size_t(k)];
            // A sliver under half a unit is left out and x does not move on, so the next part
            // closes up the space.
            if (width < 0.5f) {
                seg->gameObject->SetActive(false);
                shape->gameObject->SetActive(false);
                continue;
            }
            seg->gameObject->transform.localPosition = {x + width / 2, 0};
            seg->size = {width, 48};
            seg->gameObject->SetActive(true);
            // The shape says the state without its colour, where the part is wide enough for it.
            shape->gameObject->transform.localPosition = {x + width / 2, 0};
            // The widest shape is 32 units, so a part of 40 leaves it a small margin on both
            // sides.
            shape->gameObject->SetActive(width >= 40);
            x += width;
        }
    }
    // Under the last storey shown.
    customersText->gameObject->transform.localPosition.y =
        kFirstFloorY - kFloorStep * float(std::min(storeys, kFloorRows)) - 10;
    // Only once customers bought something in the span: a tower without a stand has none.
    customersText->gameObject->SetActive(sum.customerBreads > 0);
    // Worked out over the same play time as the floors' rates, so the two can be set side by side.
    const double perMinute = sum.seconds > 0 ? double(sum.customerDollars) * 60 / sum.seconds : 0;
    customersText->text = Tr("판매대 손님: 분당 " + stats::RateText(perMinute) + "달러",
                             "Customers at the stand: " + stats::RateText(perMinute) + " dollars / min");
}

// ---- building ----

namespace {
void BuildChart(GameObject* page, StatisticsPanel* sp) {
    Image* card =
        ui::Card(page, "ChartCard", {0, 150}, {620, 320}, palette::kCream, 24, palette::kCardEdge, 3);
    GameObject* c = card->gameObject;
    // The legend says which line is which by its look as well as its colour.
    Image* swatch = ui::Card(c, "DollarsSwatch", {-270, 130}, {36, 22}, kArea, 0, Color::Clear(), 0);
    ui::Card(swatch->gameObject, "Edge", {0, 9}, {36, 4}, palette::kAccent, 0, Color::Clear(), 0);
    Word(sp, c, "DollarsLegend", {-244, 130}, "분당 달러", "Dollars a minute", 22, palette::kText,
         TextAlign::Left, FontFace::Body);
    ui::Card(c, "ExpSwatch", {30, 130}, {36, 3}, palette::kBlue, 0, Color::Clear(), 0);
    Word(sp, c, "ExpLegend", {56, 130}, "분당 경험치", "Experience a minute", 22, palette::kText,
         TextAlign::Left, FontFace::Body);
    // Grid: the bottom, the middle and the top of the scale.
    for (int i = 0; i < 3; ++i) {
        // The three lines fall at -92, -4 and 84, the same span of heights that DrawChart scales
        // its columns to.
        const float y = kPlotBottom + kPlotHeight * float(i) / 2;
        ui::Card(c, "Grid", {kPlotLeft + kPlotWidth / 2, y}, {kPlotWidth, 2}, palette::kCardEdge, 0,
                 Color::Clear(), 0);
        Label* l = ui::Text(c, "Axis", {kPlotLeft - 8, y}, "", 22, palette::kMuted, TextAlign::Right,
                            FontFace::Title);
        // The grid is built from the bottom up while axisLabels runs from the top down, so i = 0
        // fills entry 2, the "0" label.
        sp->axisLabels[size_t(2 - i)] = l;
    }
    const float xs[3] = {kPlotLeft, kPlotLeft + kPlotWidth / 2, kPlotLeft + kPlotWidth};
    const TextAlign aligns[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (int i = 0; i < 3; ++i)
        sp->timeLabels[size_t(i)] =
            ui::Text(c, "Time", {xs[i], kPlotBottom - 26}, "", 22, palette::kMuted, aligns[i]);
    sp->chartEmpty = Word(sp, c, "ChartEmpty", {kPlotLeft + kPlotWidth / 2, kPlotBottom + kPlotHeight / 2},
                          "아직 기록된 플레이가 없습니다", "No play recorded yet", 26, palette::kMuted);
    GameObject* plot = ui::Node(c, "Plot");
    // Room for the span with the most columns, because DrawChart reuses these rectangles and makes
    // no new ones.
    const int most = std::max({HistoryManager::Columns(Span::Hour), HistoryManager::Columns(Span::Day),
                               HistoryManager::Columns(Span::Month)});
    // The fills are made first, then the dollars line, then the experience line, and that is their
    // order among the plot's children. DrawChart needs `links` to be as long as `tops`, and `area`
    // as long or empty.
    for (int i = 0; i < most; ++i) sp->dollars.area.push_back(Rect(plot, kArea));
    for (int i = 0; i < most; ++i) {
        sp->dollars.links.push_back(Rect(plot, palette::kAccent));
        sp->dollars.tops.push_back(Rect(plot, palette::kAccent));
    }
    for (int i = 0; i < most; ++i) {
        sp->exp.links.push_back(Rect(plot, palette::kBlue));
        sp->exp.tops.push_back(Rect(plot, palette::kBlue));
    }
}

void BuildBreads(GameObject* page, StatisticsPanel* sp) {
    Word(sp, page, "BreadsTitle", {-300, -40}, "가장 많이 팔린 빵", "Breads sold most", 26, palette::kText,
         TextAlign::Left);
    sp->breadsEmpty = Word(sp, page, "BreadsEmpty", {0, -140}, "아직 팔린 빵이 없습니다",
                           "No breads sold yet", 24, palette::kMuted, TextAlign::Center, FontFace::Body);
    for (int i = 0; i < StatisticsPanel::kTopBreads; ++i) {
        StatisticsPanel::BreadRowParts& r = sp->breads[size_t(i)];
        r.row = ui::Node(page, "BreadRow" + std::to_string(i), {0, -86.f - 46.f * float(i)});
        r.picture = ui::Picture(r.row, "Picture", {-280, 0}, {42, 42}, "");
        r.name = ui::Text(r.row, "Name", {-250, 0}, "", 24, palette::kText, TextAlign::Left, FontFace::Body);
        // The name starts at -250 and so ends by -40, just short of the bar, whose left edge is 90
        // - 125 = -35.
        r.name->maxWidth = 210;
        r.name->minFontSize = 20;
        r.bar = ui::Bar(r.row, "Bar", {90, 0}, {250, 26}, palette::kAccent);
        r.count =
            ui::Text(r.row, "Count", {300, 0}, "", 24, palette::kText, TextAlign::Right, FontFace::Title);
    }
}

void BuildTotals(GameObject* page, StatisticsPanel* sp) {
    Image* card =
        ui::Card(page, "TotalsCard", {0, -445}, {620, 260}, palette::kCream, 24, palette::kCardEdge, 3);
    GameObject* c = card->gameObject;
    // In the order in which DrawTotals fills `totals`.
    const char* const words[5][2] = {{"플레이 시간", "Time played"},
                                     {"팔린 빵", "Breads sold"},
                                     {"번 달러", "Dollars earned"},
                                     {"뽑기 횟수", "Gacha draws"},
                                     {"최고의 1분", "Best minute"}};
    for (int i = 0; i < 5; ++i) {
        // Two columns, with a new line every second entry: i = 3 lands at (150, -2) and i = 4 at
        // (-150, -86). That leaves the cell at (150, -86) free for the button below.
        const float x = i % 2 == 0 ? -150 : 150, y = 82.f - 84.f * float(i / 2);
        Word(sp, c, "TotalLabel", {x, y + 18}, words[i][0], words[i][1], 22, palette::kMuted,
             TextAlign::Center, FontFace::Body);
        sp->totals[size_t(i)] =
            ui::Text(c, "Total", {x, y - 16}, "", 30, palette::kText, TextAlign::Center, FontFace::Title);
    }
    // The HUD's meter measures from its last restart; its tap opens this panel, so it restarts here.
    Button* again = ui::TextButton(
        c, "RestartMeterBtn", {150, -86}, {270, 80}, "",
        [] {
            // The manager is looked up at the tap, so the button does nothing when there is none.
            if (UIManager::instance) UIManager::instance->ResetEarningsPerSecondTime();
        },
        ui::ButtonStyle::Primary);
    again->operation = "UIManager.ResetEarningsPerSecondTime";
    Label* cap = Word(sp, again->gameObject, "Caption", {0, 0}, "수익 측정 다시 시작", "Restart the meter",
                      24, palette::kTextLight);
    cap->maxWidth = 250;
    cap->minFontSize = 20;
}

void BuildFloors(GameObject* page, StatisticsPanel* sp) {
    // The legend: each state's colour with its shape.
    const char* const names[history::kStates][2] = {
        {"작동", "Working"}, {"재료 대기", "Waiting"}, {"고장", "Worn out"}};
    const Color colours[history::kStates] = {kWorking, kWaiting, kWorn};
    for (int k = 0; k < history::kStates; ++k) {
        // The entries start at -290, -85 and 120. A chip reaches to x + 42 and its text begins at
        // x + 50, a gap of 8.
        const float x = -290.f + 205.f * float(k);
        Image* chip = ui::Card(page, "LegendChip", {x + 20, 290}, {44, 36}, colours[k], 8, Color::Clear(), 0);
        if (kShapeSprites[k])
            ui::Picture(chip->gameObject, "Shape", {0, 0}, {30, 30}, kShapeSprites[k]);
        else
            ui::Card(chip->gameObject, "Shape", {0, 0}, {20, 20}, palette::kCard, 10, palette::kOutline, 2);
        Word(sp, page, "LegendText", {x + 50, 290}, names[k][0], names[k][1], 22, palette::kText,
             TextAlign::Left, FontFace::Body);
    }
    // All the rows are made now; DrawFloors shows as many as the tower has storeys, so a new
    // storey needs no rebuilding.
    for (int f = 0; f < StatisticsPanel::kFloorRows; ++f) {
        StatisticsPanel::FloorRowParts& r = sp->floors[size_t(f)];
        r.row = ui::Node(page, "FloorRow" + std::to_string(f), {0, kFirstFloorY - kFloorStep * float(f)});
        r.name =
            ui::Text(r.row, "Name", {-300, 13}, "", 24, palette::kText, TextAlign::Left, FontFace::Title);
        r.rate =
            ui::Text(r.row, "Rate", {-300, -16}, "", 20, palette::kMuted, TextAlign::Left, FontFace::Body);
        r.rate->maxWidth = 170;
        r.rate->minFontSize = 20;
        // Six units larger each way than the area the segments fill, which leaves a rim of 3
        // around them.
        GameObject* bar = ui::Card(r.row, "Bar", {100, 0}, {kBarWidth + 6, 54}, palette::kCardEdge, 10,
                                   palette::kOutline, 2)
                              ->gameObject;
        for (int k = 0; k < history::kStates; ++k) {
            r.segments[size_t(k)] = Rect(bar, colours[k]);
            r.segments[size_t(k)]->size = {1, 48};
        }
        // A second loop, so that every shape comes after all the segments among the bar's children
        // and none has a later segment on top of it in that order.
        for (int k = 0; k < history::kStates; ++k) {
            if (kShapeSprites[k]) {
                r.shapes[size_t(k)] = ui::Picture(bar, "Shape", {0, 0}, {32, 32}, kShapeSprites[k]);
            } else {
                r.shapes[size_t(k)] =
                    ui::Card(bar, "Shape", {0, 0}, {22, 22}, palette::kCard, 11, palette::kOutline, 2);
            }
            r.shapes[size_t(k)]->gameObject->SetActive(false);
        }
        r.idle = Word(sp, bar, "Idle", {0, 0}, "기계 없음", "No machines at work", 22, palette::kMuted,
                      TextAlign::Center, FontFace::Body);
    }
    // The height given here is only a start: DrawFloors moves the line under the last row shown,
    // to 226 - 70 - 10 = 146 for a single storey.
    sp->customersText = ui::Text(page, "CustomersText", {-300, -548}, "", 24, palette::kText, TextAlign::Left,
                                 FontFace::Body);
}
}  // namespace

StatisticsPanel* BuildStatisticsPanel(GameObject* canvas) {
    // The component sits on an object of its own, so hiding the panel's root does not deactivate
    // the object that runs Update.
    auto* sp = Engine::Get().CreateObject("StatisticsPanel")->AddComponent<StatisticsPanel>();
    ui::Panel p =
        ui::MakePanel(canvas, "StatisticsUI", {680, 1220}, "Statistics", [sp] { sp->CloseStatisticsUI(); });
    p.close->operation = "StatisticsPanel.CloseStatisticsUI";
    GameObject* card = p.card;
    const char* const pages[2][2] = {{"수익", "Earnings"}, {"층별", "By floor"}};
    for (int i = 0; i < 2; ++i) {
        sp->pageTabs[size_t(i)] =
            Tab(sp, card, "StatsPageTab" + std::to_string(i), {-155.f + 310.f * float(i), 470}, {300, 88},
                pages[i][0], pages[i][1], [sp, i] { sp->SetPage(i); });
        // Names the method the click calls, under the name BW_REFLECT registers below; the strings
        // must change together.
        sp->pageTabs[size_t(i)]->operation = "StatisticsPanel.SetPage";
    }
    const char* const spans[3][2] = {{"1시간", "Hour"}, {"1일", "Day"}, {"30일", "Month"}};
    for (int i = 0; i < 3; ++i) {
        sp->spanTabs[size_t(i)] =
            Tab(sp, card, "StatsSpanTab" + std::to_string(i), {-206.f + 206.f * float(i), 374}, {196, 88},
                spans[i][0], spans[i][1], [sp, i] { sp->SetSpan(i); });
        sp->spanTabs[size_t(i)]->operation = "StatisticsPanel.SetSpan";
    }
    sp->earningsPage = ui::Node(card, "EarningsPage");
    BuildChart(sp->earningsPage, sp);
    BuildBreads(sp->earningsPage, sp);
    BuildTotals(sp->earningsPage, sp);
    sp->floorsPage = ui::Node(card, "FloorsPage");
    BuildFloors(sp->floorsPage, sp);
    // Set only after both pages exist. Update, OpenStatisticsUI and CloseStatisticsUI do nothing
    // while it is null, so they cannot reach a half-built panel.
    sp->statisticsUI = p.root;
    ui::SetSortingOrder(p.root, ui::layer::kPanel);
    ui::AddPanel(
        {"statisticsUI",
         [] { return StatisticsPanel::instance ? StatisticsPanel::instance->statisticsUI : nullptr; },
         [] {
             if (StatisticsPanel::instance) StatisticsPanel::instance->CloseStatisticsUI();
         }});
    // Reports the labels' texts as last drawn, not fresh history. Rows are tested by their own
    // active flag, so the rows of the page out of view are still listed, with the values of that
    // page's last refresh.
    AddStateSection("statistics", [](nlohmann::json& s) {
        const StatisticsPanel* panel = StatisticsPanel::instance;
        if (!panel) return;
        nlohmann::json floors = nlohmann::json::array();
        for (const auto& r : panel->floors)
            if (r.row->activeSelf()) floors.push_back({{"name", r.name->text}, {"rate", r.rate->text}});
        nlohmann::json breads = nlohmann::json::array();
        for (const auto& r : panel->breads)
            if (r.row->activeSelf()) breads.push_back({{"name", r.name->text}, {"count", r.count->text}});
        nlohmann::json totals = nlohmann::json::array();
        for (const Label* l : panel->totals) totals.push_back(l->text);
        s["statistics"] = {{"page", panel->page},
                           {"span", panel->span},
                           {"axis", panel->axisLabels[0]->text},
                           {"breads", breads},
                           {"floors", floors},
                           {"totals", totals},
                           {"customers", panel->customersText->text}};
    });
    return sp;
}

BW_REFLECT(StatisticsPanel) {
    r.field("statisticsUI", &StatisticsPanel::statisticsUI);
    r.field("page", &StatisticsPanel::page, false);
    r.field("span", &StatisticsPanel::span, false);
    r.op("OpenStatisticsUI", &StatisticsPanel::OpenStatisticsUI);
    r.op("CloseStatisticsUI", &StatisticsPanel::CloseStatisticsUI);
    r.op("SetSpan", &StatisticsPanel::SetSpan);
    r.op("SetPage", &StatisticsPanel::SetPage);
    r.op("Refresh", &StatisticsPanel::Refresh);
}
