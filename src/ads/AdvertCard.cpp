/*
 * Shows a full-screen card with one bread or machine for a given number of seconds, then tells the
 * caller that it was closed. Open keeps the callback and the start time, Present fills in the
 * picture and texts, and Update counts down on the engine's time and swaps the countdown for the
 * close button. Close hides the card and runs the callback. BuildAdvertCard makes the objects and
 * wires them into the component, which registers itself as the stage of the engine's adverts.
 */
#include "ads/AdvertCard.h"

#include <cmath>
#include <vector>

#include "content/Content.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "ui/Localization.h"
#include "ui/Panels.h"
#include "ui/Widgets.h"

namespace {
// The common form of breads and machines, with both languages, so that Present need not know which
// it shows.
struct Showcase {
    std::string name, sprite, korName, engName, info, engInfo;
};

// Every oven bread and every grade-3 machine, taken in turn (a bread, then a machine).
const std::vector<Showcase>& Showcases() {
    // Built on the first call and kept for the rest of the run, so the content must be loaded
    // before the first advert; later changes to it would not appear here.
    static const std::vector<Showcase> list = [] {
        std::vector<Showcase> breads, machines, out;
        for (const ItemEntry& it : content::Items().items)
            if (it.kind == ItemKind::Bread && it.flavour == Flavour::Plain)
                breads.push_back({it.name, it.sprite, it.korName, it.engName, it.info, it.engInfo});
        // Rails are left out even at grade 3.
        for (const CatalogueEntry& k : content::Kinds().kinds)
            if (!k.isRail && k.grade == 3)
                machines.push_back({k.name, k.sprite, k.machineName, k.engName, k.info, k.engInfo});
        // Runs to the longer list's length, and the shorter one simply drops out: three breads and
        // one machine give bread, machine, bread, bread.
        for (size_t i = 0; i < std::max(breads.size(), machines.size()); ++i) {
            if (i < breads.size()) out.push_back(breads[i]);
            if (i < machines.size()) out.push_back(machines[i]);
        }
        return out;
    }();
    return list;
}

// The picture swings 10 units to either side of its resting height, one full swing in 1.6 s.
constexpr float kBobPixels = 10, kBobSeconds = 1.6f;
}  // namespace

// The panel entry looks the card up through instance on each call, so it yields null once the card
// is destroyed and holds no stale pointer.
void AdvertCard::Awake() {
    instance = this;
    // One of the panels: it holds the camera, and closes itself on the back key.
    ui::AddPanel({"advertCard", [] { return instance ? instance->card : nullptr; }, {}, true});
    // The card may not be wired yet: BuildAdvertCard assigns it as its last step.
    if (card) card->SetActive(false);
    Engine::Get().adverts().SetStage(this);
}

// Only the current card takes itself off the stage; one that was already replaced leaves its
// successor registered.
void AdvertCard::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    Engine::Get().adverts().SetStage(nullptr);
}

// An advert of 5 s opened at 10.0 has 2.5 s left at 12.5. It stays at 0 once time is up, and is 0
// when nothing shows.
double AdvertCard::Remaining() const {
    if (!showing()) return 0;
    return std::max(0.0, seconds_ - (Engine::Get().time() - openedAt_));
}

// Returns false when an advert already shows or no card is wired; the callback is then dropped
// uncalled and the running advert is untouched. On true the callback is kept for Close, which
// calls it without a test, so it must not be empty.
bool AdvertCard::Open(double seconds, std::function<void()> closed) {
    if (showing() || !card) return false;
    closed_ = std::move(closed);
    seconds_ = seconds;
    openedAt_ = Engine::Get().time();
    Present();
    card->SetActive(true);
    ui::SetDragging(false);  // the board stays still under the advert
    // Sets the countdown, hint and button for this advert at once, instead of leaving the last
    // one's state up until the next frame. It has to follow SetActive, since Update stops early
    // when nothing shows.
    Update(0);
    return true;
}

// With nothing to show it leaves the picture and texts as they are, and the advert still runs.
void AdvertCard::Present() {
    const std::vector<Showcase>& list = Showcases();
    if (list.empty()) return;
    // Where the turn starts comes from the wall clock, so each run opens on another picture.
    if (next_ < 0) next_ = int(Engine::Get().clock().UtcNow() % int64_t(list.size()));
    // A negative next_ means no start was chosen yet. From then on it only counts up and the
    // remainder wraps it: with 14 entries, 13 is followed by 14 % 14 = 0.
    const Showcase& s = list[size_t(next_++) % list.size()];
    showcase = s.name;
    if (picture) picture->sprite = s.sprite;
    if (caption) caption->text = Tr(s.korName, s.engName);
    if (tagline) tagline->text = Tr(s.info, s.engInfo);
}

void AdvertCard::Close() {
    // A second call finds nothing showing, so each Open gets its callback once.
    if (!showing()) return;
    if (card) card->SetActive(false);
    ui::SetDragging(true);
    // The callback is moved out and the member cleared before the call, because the callback may
    // open the next advert. Clearing afterwards would wipe out the one that Open had just stored.
    std::function<void()> closed = std::move(closed_);
    closed_ = nullptr;
    closed();
}

void AdvertCard::Update(float) {
    // The runner may have replaced the providers since this card was made.
    Engine& e = Engine::Get();
    e.adverts().SetStage(this);
    if (!showing()) return;
    // The back key ends the advert through the same Close as the button. Returning here keeps the
    // rest of the step off a card that is already hidden.
    if (e.input().GetBackKeyDown()) return Close();
    const double left = Remaining();
    // The small tolerance absorbs rounding in the summed frame times, so the end does not slip by
    // a frame.
    const bool done = left <= 1e-6;
    // Countdown and close button share one place on the card, so just one of them may be on.
    if (countdown) countdown->SetActive(!done);
    if (closeBtn) closeBtn->SetActive(done);
    // Rounded up, so 4.2 s reads "5" and "1" stays until the time is over. Taking off the
    // tolerance first keeps a hair above 5 from reading "6".
    if (countdownText) countdownText->text = std::to_string(int(std::ceil(left - 1e-6)));
    if (hintText)
        hintText->text = done ? Tr("광고를 닫으면 보상을 받습니다.", "Close the ad to get your reward.")
                              : Tr("광고가 끝나면 보상을 받습니다.", "Your reward comes when the ad ends.");
    if (picture) {
        // Measured from the opening, so each advert starts with the picture at rest. After 0.4 s,
        // a quarter swing, the sine is 1 and y is pictureY + 10.
        const double t = e.time() - openedAt_;
        picture->gameObject->transform.localPosition.y =
            pictureY + kBobPixels * float(std::sin(t * 6.2831853 / kBobSeconds));
    }
}

// The component sits on the root and the visible card is a child, so hiding the card leaves the
// component's own object active and ready for the next Open.
AdvertCard* BuildAdvertCard(Engine& e) {
    GameObject* root = e.CreateObject("AdvertCanvas");
    root->screenSpace = true;
    root->persistent = true;
    auto* m = root->AddComponent<AdvertCard>();
    GameObject* card = ui::Node(root, "AdvertCard");
    // Coordinates follow the stage pictures' boxes (720 x 1280, see docs/art-catalogue.md).
    Image* back = ui::Picture(card, "AdvertStage", {0, 0}, {720, 1280}, "assets/art/ads/showcase_back.svg");
    back->raycastTarget = true;  // nothing below takes a tap while the advert shows
    m->picture = ui::Picture(card, "AdvertPicture", {0, -10}, {320, 320}, "");
    // Must equal the y given to the picture above: Update overwrites that position and swings
    // around this value.
    m->pictureY = -10;
    ui::Picture(card, "AdvertRibbon", {0, 0}, {720, 1280}, "assets/art/ads/showcase_front.svg");
    m->caption = ui::Text(card, "AdvertCaption", {0, -344}, "", 36, palette::kTextLight, TextAlign::Center,
                          FontFace::Title);
    m->caption->outlineWidth = 3;
    m->caption->outlineColor = palette::kOutline;
    m->caption->maxWidth = 400;

    // The tagline and the hint are children of this box, so their positions count from its centre
    // and move with it.
    Image* about =
        ui::Card(card, "AdvertAbout", {0, -492}, {600, 150}, palette::kCard, 28, palette::kOutline, 3);
    m->tagline = ui::Text(about->gameObject, "AdvertTagline", {0, 22}, "", 26, palette::kText);
    m->tagline->maxWidth = 560;
    m->hintText = ui::Text(about->gameObject, "AdvertHint", {0, -42}, "", 24, Color::Hex(0xb0581c));
    m->hintText->maxWidth = 560;

    Image* badge =
        ui::Card(card, "AdvertBadge", {-262, 560}, {150, 56}, palette::kText, 28, palette::kCream, 3);
    ui::KeyedText(badge->gameObject, "AdvertBadgeText", {0, 0}, "Ad", 26, palette::kTextLight,
                  TextAlign::Center, FontFace::Title);
    Image* ring =
        ui::Card(card, "AdvertCountdown", {290, 460}, {96, 96}, palette::kText, 48, palette::kCream, 4);
    m->countdown = ring->gameObject;
    // The "5" is only a starting text; Open's call to Update replaces it before the first advert
    // is seen.
    m->countdownText = ui::Text(m->countdown, "AdvertCountdownText", {0, 0}, "5", 44, palette::kTextLight,
                                TextAlign::Center, FontFace::Title);
    // Same position and size as the countdown it replaces. The handler keeps a bare pointer to the
    // component, which lives on the root of the button's own tree.
    Button* close = ui::IconButton(card, "AdvertCloseBtn", {290, 460}, {96, 96},
                                   "assets/art/ui/btn_close.svg", [m] { m->Close(); });
    // Names the operation registered at the end of the file; the two must stay the same.
    close->operation = "AdvertCard.Close";
    m->closeBtn = close->gameObject;
    ui::SetSortingOrder(card, ui::layer::kAdvert);
    card->SetActive(false);
    // Assigned last: Open refuses while card is null, so no advert can start on a half-built tree.
    m->card = card;
    return m;
}

// The remaining time has no field of its own, so it is offered as a getter that works it out on
// each read. Close is the same method the button calls, callback included.
BW_REFLECT(AdvertCard) {
    r.field("card", &AdvertCard::card);
    r.field("caption", &AdvertCard::caption);
    r.field("countdownText", &AdvertCard::countdownText);
    r.field("closeBtn", &AdvertCard::closeBtn);
    r.field("showcase", &AdvertCard::showcase, false);
    r.getter("remaining", [](AdvertCard& c) { return c.Remaining(); });
    r.op("Close", &AdvertCard::Close);
}
