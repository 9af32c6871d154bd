#include "board/StoppedLines.h"

#include <algorithm>
#include <array>

#include "board/MachineStatus.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "content/Catalogue.h"
#include "content/Content.h"
#include "core/World.h"
#include "machines/KneaderController.h"
#include "machines/OvenController.h"
#include "platform/Reflect.h"
#include "platform/Render.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Toast.h"
#include "ui/Widgets.h"

namespace {
// Checked a few times a second: a stop a quarter of a second late is still told at once.
constexpr double kLookEvery = 0.25;

std::string NameOf(GameObject* machine) {
    auto* m = machine ? machine->GetComponent<MachineStatus>() : nullptr;
    if (!m) return "";
    const bool kr = IsKorean();
    return OneLineName(kr ? m->machineName : m->engName, content::Kinds().Find(m->objName), kr);
}

// The inputs a kneader (egg, flour, milk) or an oven (its dough) has counted, in the order
// InputIndex numbers them; false for other machines.
bool Counters(GameObject* machine, std::array<int, 4>& out) {
    if (auto* k = machine->GetComponent<KneaderController>()) {
        out = {k->eggCnt, k->flourCnt, k->milkCnt, 0};
        return true;
    }
    if (auto* o = machine->GetComponent<OvenController>()) {
        out = {0, 0, 0, o->doughCnt};
        return true;
    }
    return false;
}

int InputIndex(const std::string& item) {
    return item == "Egg" ? 0 : item == "Flour" ? 1 : item == "Milk" ? 2 : 3;
}
}  // namespace

void StoppedLines::Awake() {
    instance = this;
}

void StoppedLines::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StoppedLines::Update(float dt) {
    now_ += dt;
    if (now_ >= nextLook_) {
        nextLook_ = now_ + kLookEvery;
        Look();
    }
    Toast* toast = Toast::instance;
    if (!toast) return;
    if (!showing_.empty()) {
        shownFor_ += dt;
        if (toast->line() != showing_) {
            showing_.clear();  // gone by itself, or replaced by another line
        } else if (ui::AnyPanelUp()) {
            // The toast sits over the lower screen: it steps aside for a panel opened over it.
            toast->Hide();
            if (shownFor_ < kReadSeconds) waiting_.insert(waiting_.begin(), showing_);
            showing_.clear();
        }
    }
    // One notice at a time, and none over a panel: a second floor that stops while the first is
    // told, or while a panel is up, waits its turn.
    if (!waiting_.empty() && !toast->shown() && !ui::AnyPanelUp()) {
        toast->Show(waiting_.front(), kNoticeSeconds);
        showing_ = waiting_.front();
        shownFor_ = 0;
        waiting_.erase(waiting_.begin());
    }
}

void StoppedLines::Look() {
    std::vector<Stop> now;
    std::vector<GameObject*> storeys;  // in the order their slots come: the lowest first
    std::unordered_map<const GameObject*, Watch> seen;
    if (SlotManager::instance)
        for (Slot* slot : SlotManager::instance->slots) {
            GameObject* slots = slot && slot->gameObject ? slot->gameObject->parent() : nullptr;
            GameObject* storey = slots ? slots->parent() : nullptr;
            if (!storey) continue;
            auto at = std::find(storeys.begin(), storeys.end(), storey);
            const int floor = int(at - storeys.begin()) + 1;
            if (at == storeys.end()) storeys.push_back(storey);
            GameObject* machine = slot->machine;
            auto* ms = machine ? machine->GetComponent<MachineStatus>() : nullptr;
            if (!ms) continue;
            Stop stop;
            stop.floor = floor;
            stop.machine = machine;
            if (ms->maxDurability > 0 && ms->currentDurability < 1) {
                stop.worn = true;
            } else if (std::array<int, 4> c{}; Counters(machine, c)) {
                Watch w = watch_.count(machine) ? watch_[machine] : Watch{c, {now_, now_, now_, now_}};
                for (int i = 0; i < 4; ++i)
                    if (w.counts[i] != c[i]) w.counts[i] = c[i], w.since[i] = now_;
                seen[machine] = w;
                // Starved: an input it lacks has not moved for the whole wait. Another input that
                // keeps coming does not make the line run.
                stop.shortages = ShortOf(machine);
                std::erase_if(stop.shortages, [&](const Shortage& sh) {
                    return now_ - w.since[InputIndex(sh.item)] < kStarvedSeconds;
                });
                if (stop.shortages.empty()) continue;
            } else {
                continue;
            }
            // The first reason found on a floor is the one told.
            if (now.empty() || now.back().floor != floor) now.push_back(std::move(stop));
        }
    watch_ = std::move(seen);  // machines taken off the board are forgotten

    for (const Stop& s : now) {
        const bool before =
            std::any_of(stops_.begin(), stops_.end(), [&](const Stop& o) { return o.floor == s.floor; });
        if (!before) waiting_.push_back(NoticeText(s));
    }
    stops_ = std::move(now);
    for (size_t i = 0; i < storeys.size(); ++i) {
        const Stop* s = nullptr;
        for (const Stop& o : stops_)
            if (o.floor == int(i) + 1) s = &o;
        GameObject* flag = s || flags_.count(storeys[i]) ? FlagOf(storeys[i]) : nullptr;
        if (!flag) continue;
        flag->SetActive(s != nullptr);
        if (s) SetFlagText(flag, FlagText(*s));
    }
}

namespace {
constexpr float kFlagLeft = -305;  // the wall's left edge as drawn, inside the storey's frame
constexpr float kFlagPad = 28;
constexpr float kFlagMaxWidth = 300;  // clear of the second cell's machine bubble
constexpr float kFlagTextSize = 22;
}  // namespace

// The card grows with its text, from the wall's left edge.
void StoppedLines::SetFlagText(GameObject* flag, const std::string& text) {
    Label* label = flag->GetComponentInChildren<Label>(true);
    Image* card = flag->FindChild("FlagCard") ? flag->FindChild("FlagCard")->GetComponent<Image>() : nullptr;
    if (!label || !card) return;
    label->text = text;
    const float width =
        std::min(kFlagMaxWidth, MeasureTextWidth(text, kFlagTextSize, FontFace::Title) + kFlagPad);
    card->size.x = width;
    card->gameObject->transform.localPosition.x = kFlagLeft + width / 2;
    label->gameObject->transform.localPosition.x = kFlagLeft + width / 2;
    label->maxWidth = width - kFlagPad / 2;
}

GameObject* StoppedLines::FlagOf(GameObject* storey) {
    if (auto it = flags_.find(storey); it != flags_.end()) return it->second;
    // Over the wall's top left corner, above the first cell: the machines' bubbles are further right.
    GameObject* flag = ui::Node(storey, "StoppedFlag", {0, 70});
    Image* card = ui::Card(flag, "FlagCard", {0, 0}, {170, 40}, palette::kRed, 20, palette::kCream, 2);
    card->sortingOrder = world::order::kOverlay + 3;
    Label* text = ui::Text(flag, "FlagText", {0, 0}, "", kFlagTextSize, palette::kTextLight,
                           TextAlign::Center, FontFace::Title);
    text->sortingOrder = world::order::kOverlay + 4;
    flags_[storey] = flag;
    return flag;
}

std::string StoppedLines::NoticeText(const Stop& s) {
    const std::string floor = std::to_string(s.floor);
    const std::string name = NameOf(s.machine);
    if (s.worn)
        return Tr(floor + "층이 멈췄습니다: " + name + "의 내구도가 다 닳았습니다.",
                  "Floor " + floor + " has stopped: the " + name + " is worn out.");
    if (s.shortages.empty()) return Tr(floor + "층이 멈췄습니다.", "Floor " + floor + " has stopped.");
    const Shortage& first = s.shortages.front();
    const ShortageWords w = WordsOf(first.item);
    return Tr(floor + "층이 멈췄습니다: " + name + KoreanParticle(name, "이", "가") + " " + w.kr +
                  KoreanParticle(w.kr, "을", "를") + " 기다립니다 (" + KoreanCount(w, first.need) + " 중 " +
                  KoreanCount(w, first.have) + ").",
              "Floor " + floor + " has stopped: the " + name + " is waiting for " + w.en + " (" +
                  std::to_string(first.have) + " of " + std::to_string(first.need) + ").");
}

std::string StoppedLines::FlagText(const Stop& s) {
    if (s.worn) return Tr("멈춤: 내구도 0", "Stopped: worn out");
    if (s.shortages.empty()) return Tr("멈춤", "Stopped");
    return Tr("멈춤: ", "Stopped: ") + ShortWord(s.shortages.front());
}

BW_REFLECT(StoppedLines) {
    // The stopped floors' numbers, lowest first.
    r.getter("stoppedFloors", [](StoppedLines& l) {
        std::vector<int> out;
        for (const StoppedLines::Stop& s : l.stops()) out.push_back(s.floor);
        return out;
    });
}
