#pragma once
// The interface kit every panel is built from, so that all panels share one look: rounded cards
// over a dimmed screen, the close button in the same corner, big touch targets, readable text.
#include <functional>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Render.h"
#include "ui/Numbers.h"

namespace palette {
inline const Color kOutline = Color::Hex(0x5a3a1e);
inline const Color kCream = Color::Hex(0xfff4e0);
inline const Color kCard = Color::Hex(0xfffaf0);
inline const Color kCardEdge = Color::Hex(0xe8cfa8);
inline const Color kText = Color::Hex(0x5a3a1e);
inline const Color kTextLight = Color::Hex(0xfffaf0);
// Button fills carry light text: each at least 4.5:1 against kTextLight.
inline const Color kAccent = Color::Hex(0xb4560f);  // main action (burnt orange)
inline const Color kGreen = Color::Hex(0x3c8a43);   // 4.1:1: only text from 24 px on it
inline const Color kBlue = Color::Hex(0x2f6fb5);
inline const Color kRed = Color::Hex(0xb83a36);
inline const Color kGold = Color::Hex(0xf5c84c);
inline const Color kMuted = Color::Hex(0x85684b);  // secondary text: 4.7:1 on cream
inline const Color kDim = Color{0.12f, 0.07f, 0.03f, 0.55f};
inline const Color kExp = Color::Hex(0x7cc6f2);
}  // namespace palette

namespace ui {
// Drawing layers of the interface. Inside one layer the hierarchy decides: later siblings and
// children draw over earlier ones.
namespace layer {
constexpr int kHud = 10, kPanel = 100, kLevelUp = 150, kLoading = 250, kMessage = 300;
constexpr int kAdvert = 400;  // the full-screen advert card, over everything
// A drawer that leaves the board in play (the sales stand's): over the HUD, under every panel.
constexpr int kDrawer = 30;
}  // namespace layer

// The band of the screen that belongs to the board (canvas y, the centre at 0): the HUD's controls
// stay above and below it (the top cards and the earnings row with the secret shop's door; the
// ground row with the stand, the bonuses and the rail turner; the bottom bar), so nothing on a
// storey the player must tap is ever under one. Panels and drawers open over it.
namespace layout {
constexpr float kBoardViewTop = 374, kBoardViewBottom = -390;
constexpr float kEarningsRowY = kBoardViewTop + 48;   // controls up to 96 high
constexpr float kGroundRowY = kBoardViewBottom - 50;  // controls up to 100 high
}  // namespace layout

// The screen canvas (tag "UICanvas"): every interface object hangs under it.
GameObject* Canvas(Engine& e);
// The world-space layer for floating texts (tag "Canvas").
GameObject* WorldCanvas(Engine& e);

GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos = {});
Label* Text(GameObject* parent, const std::string& name, Vec2 pos, const std::string& text, float size = 28,
            Color color = palette::kText, TextAlign align = TextAlign::Center,
            FontFace face = FontFace::Body);
// A keyed label: shows `englishKey`, localized when it first runs and whenever it is shown.
Label* KeyedText(GameObject* parent, const std::string& name, Vec2 pos, const std::string& englishKey,
                 float size = 28, Color color = palette::kText, TextAlign align = TextAlign::Center,
                 FontFace face = FontFace::Body);
Image* Card(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color = palette::kCard,
            float radius = 24, Color edge = palette::kCardEdge, float edgeWidth = 4);
Image* Picture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite);

enum class ButtonStyle { Primary, Secondary, Danger, Plain };
// A rounded button with a (keyed) caption. Minimum touch size 88x88 is the caller's job.
Button* TextButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& englishKey, std::function<void()> onClick,
                   ButtonStyle style = ButtonStyle::Primary, float textSize = 28);
Button* IconButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& sprite, std::function<void()> onClick);

// A progress bar; returns the fill image (set fillAmount 0..1).
Image* Bar(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
           Color back = palette::kCardEdge);

struct Panel {
    GameObject* root = nullptr;  // full-screen, dims and blocks what lies below; show/hide this
    GameObject* card = nullptr;  // the card; put content under it (origin at its centre)
    Label* title = nullptr;
    Button* close = nullptr;  // top-right corner of the card, same place on every panel
};
// A hidden panel with a title and a close button calling onClose.
Panel MakePanel(GameObject* parent, const std::string& name, Vec2 cardSize, const std::string& titleKey,
                std::function<void()> onClose, Vec2 cardPos = {0, 0});

// A panel whose card pops in under `openTrigger` (showing the root first) and out under
// `closeTrigger` (hiding the root at the end), on an animator added to the card.
Animator* CardMotion(GameObject* root, GameObject* card, const std::string& openTrigger,
                     const std::string& closeTrigger);

// Three grade stars; ShowGrade shows the first n (any other n hides all).
std::vector<GameObject*> Stars(GameObject* parent, const std::string& name, Vec2 pos, float size = 40);
void ShowGrade(const std::vector<GameObject*>& stars, int n);

// Puts every picture, label and particle effect under `root` (itself included) on one layer.
void SetSortingOrder(GameObject* root, int order);

// The interface scale the player chose (0.8-1.5; 1 by default), set by the game's settings.
float InterfaceScale();
void SetInterfaceScale(float scale);
// The statuses' colour-safe palette is chosen (ui/Statuses.h reads it).
bool ColourSafe();
void SetColourSafe(bool on);

// The scale a panel's card of this size shows at: the interface scale, but above 100 % no larger
// than fits the screen (and never below 100 % for that).
float PanelScale(Vec2 cardSize);

// Null-safe showing: a part a fixture or an earlier step never built is simply not there.
inline void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
// On screen: the object and every parent are shown.
inline bool Shown(const GameObject* o) {
    return o && o->activeInHierarchy();
}
// Switched on itself, whether or not its parent is shown (a card's part while the card is away).
inline bool SwitchedOn(const GameObject* o) {
    return o && o->activeSelf();
}

}  // namespace ui

// The start scene's look, shared by the loading overlay, the loading screens and the tutorial:
// sky, the emblem, and a cream card; returns the card's node (the backdrop's without the card).
GameObject* BuildLoadingBackdrop(GameObject* parent, bool withCard);
