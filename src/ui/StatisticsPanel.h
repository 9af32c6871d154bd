#pragma once
// The statistics panel, opened from the earnings meter and from the menu: income and experience
// a minute over the last hour, day or month of play (a line chart), the breads sold most, each
// storey's income and how its machines spent their time (a bar per storey: working, waiting,
// worn out, each its own colour and shape), and the totals since the start. Everything comes from
// the history (core/History.h); the panel draws with the interface kit's cards and labels.
#include <array>
#include <string>
#include <vector>

#include "core/History.h"
#include "platform/Engine.h"
#include "platform/Render.h"

namespace stats {
// Amounts and rates as every screen of the history shows them: the one place to change the form.
std::string AmountText(double amount);
// Per minute: one decimal below 10 ("2.5"), whole above ("1,234").
std::string RateText(double perMinute);
// "12 h 5 min" / "12시간 5분": a played time.
std::string PlayTimeText(double seconds);
// "Floor 3" / "3층" for storey index 2.
std::string FloorName(int floor);
}  // namespace stats

class StatisticsPanel : public Component {
  public:
    BW_INSTANCE(StatisticsPanel);
    static constexpr int kTopBreads = 5;
    static constexpr int kFloorRows = 11;
    static constexpr double kRefreshSeconds = 1;
    static constexpr float kBarWidth = 404;  // a storey's bar of machine time

    GameObject* statisticsUI = nullptr;  // the panel (shown while up)
    int page = 0;                        // 0 earnings, 1 storeys
    int span = 0;                        // 0 the last hour, 1 day, 2 month

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

    void OpenStatisticsUI();
    void CloseStatisticsUI();
    void SetSpan(int s);
    void SetPage(int p);
    // Draws what the history holds now into the panel.
    void Refresh();

    // ---- the parts, made by BuildStatisticsPanel ----
    struct Series {
        std::vector<Image*> tops, links;  // a step per column and the rise between columns
        std::vector<Image*> area;         // the fill under the dollars' line
    };
    struct FloorRowParts {
        GameObject* row = nullptr;
        Label* name = nullptr;
        Label* rate = nullptr;
        std::array<Image*, history::kStates> segments{};
        std::array<Image*, history::kStates> shapes{};
        Label* idle = nullptr;  // no machine time in the span
    };
    struct BreadRowParts {
        GameObject* row = nullptr;
        Image* picture = nullptr;
        Label* name = nullptr;
        Image* bar = nullptr;
        Label* count = nullptr;
    };
    GameObject* earningsPage = nullptr;
    GameObject* floorsPage = nullptr;
    std::array<Button*, 2> pageTabs{};
    std::array<Button*, 3> spanTabs{};
    Series dollars, exp;
    std::array<Label*, 3> axisLabels{};  // top, middle, bottom
    std::array<Label*, 3> timeLabels{};  // left, middle, right
    Label* chartEmpty = nullptr;
    Label* breadsEmpty = nullptr;
    std::array<BreadRowParts, kTopBreads> breads{};
    std::array<Label*, 5> totals{};  // play time, breads, dollars, draws, best minute
    std::array<FloorRowParts, kFloorRows> floors{};
    Label* customersText = nullptr;
    // Labels whose text follows the language, set again at every refresh.
    struct Worded {
        Label* label;
        const char* kr;
        const char* en;
    };
    std::vector<Worded> words;

  private:
    void ShowTabs();
    void DrawChart(const std::vector<history::Column>& columns);
    void DrawBreads(const history::Row& sum);
    void DrawFloors(const history::Row& sum);
    void DrawTotals();
    double sinceRefresh_ = 0;
};

StatisticsPanel* BuildStatisticsPanel(GameObject* canvas);
