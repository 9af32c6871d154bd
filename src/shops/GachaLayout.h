#pragma once
// The gacha panel's draw sections, laid out once for the real panel and for the tutorial's mock-up
// of it, with the captions' colour and the currency icons they share.
#include <functional>
#include <string>

#include "ui/Widgets.h"

namespace gacha_layout {
inline const Color kNote = Color::Hex(0x7a5c3c);  // notes and captions: 5.9 : 1 on the cards
inline const char* const kDollarIcon = "assets/art/fx/dollar.svg";
inline const char* const kGoldIcon = "assets/art/fx/gold.svg";

// A button showing a currency icon and an amount; returns the amount's label (empty).
Label* PriceButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const char* icon,
                   std::function<void()> onClick, ui::ButtonStyle style, Button** out = nullptr);

// The amounts of a draw section's four price buttons. The gold ones are filled in; the dollar ones
// are their user's to fill.
struct DrawPrices {
    Label *boxDollar = nullptr, *boxGold = nullptr, *onceDollar = nullptr, *onceGold = nullptr;
};

// One draw section of the gacha panel: machines or rails, the three boxes and the single draw, in
// dollars and gold. `action(name)` gives the action of each price button, named
// "<Machine|Rail><Box|Once><Dollar|Gold>Btn".
DrawPrices BuildDrawSection(GameObject* card, float y, bool rail,
                            const std::function<std::function<void()>(const std::string& name)>& action);

// The gacha card's contents below its title: the capsule and its notes, the machines' and the
// rails' draw sections (`section(y, rail)` lays each out, with BuildDrawSection) and the note on
// where prizes go.
void BuildCard(GameObject* card, const std::function<void(float y, bool rail)>& section);
}  // namespace gacha_layout
