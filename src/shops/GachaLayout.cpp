/*
 * Lays out the gacha card from fixed coordinates, leaving behaviour to the caller. BuildCard
 * places the notes and calls back for the two draw sections, which BuildDrawSection can fill with
 * price buttons made by PriceButton. What a click does comes in through the `action` callback, and
 * the price labels go back to the caller, who sets the dollar amounts.
 */
#include "shops/GachaLayout.h"

#include "shops/GachaOdds.h"

namespace gacha_layout {

Label* PriceButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const char* icon,
                   std::function<void()> onClick, ui::ButtonStyle style, Button** out) {
    // The button's own text stays empty; the amount is a separate label, moved 20 to the right to
    // leave room for the icon. On a button 180 wide the icon's centre is at -56, 34 in from the
    // left edge.
    Button* b = ui::TextButton(parent, name, pos, size, "", std::move(onClick), style);
    ui::Picture(b->gameObject, "Icon", {-size.x / 2 + 34, 0}, {44, 44}, icon);
    // One line, however long the amount.
    Label* amount = ui::Text(b->gameObject, "Amount", {20, 0}, "", 30, palette::kTextLight, TextAlign::Center,
                             FontFace::Title);
    if (out) *out = b;
    return amount;
}

DrawPrices BuildDrawSection(GameObject* card, float y, bool rail,
                            const std::function<std::function<void()>(const std::string& name)>& action) {
    Image* box = ui::Card(card, rail ? "RailSection" : "MachineSection", {0, y}, {620, 320}, palette::kCream,
                          28, palette::kCardEdge, 3);
    GameObject* s = box->gameObject;
    ui::Picture(s, "Icon", {-262, 118}, rail ? Vec2{64, 16} : Vec2{56, 56},
                rail ? "assets/art/machines/1_Rail.svg" : "assets/art/machines/1_Oven_Pink.svg");
    auto key = [&](const std::string& name, Vec2 pos, const std::string& text, float size, Color color,
                   TextAlign align) {
        ui::KeyedText(s, name, pos, text, size, color, align, FontFace::Title);
    };
    key("Title", {-222, 118}, rail ? "Rail Gacha" : "Machine Gacha", 32, palette::kText, TextAlign::Left);
    key("DollarHead", {10, 66}, "Dollars", 22, kNote, TextAlign::Center);
    key("GoldHead", {205, 66}, "Gold", 22, kNote, TextAlign::Center);
    const std::string prefix = rail ? "Rail" : "Machine";
    auto price = [&](const std::string& what, Vec2 pos, bool gold) {
        // The name both labels the object and selects its action: a rail section's gold button for
        // boxes is "RailBoxGoldBtn". `action` is called once per button during layout, and the
        // function it returns runs on the click.
        const std::string name = prefix + what + (gold ? "GoldBtn" : "DollarBtn");
        return PriceButton(s, name, pos, {180, 88}, gold ? kGoldIcon : kDollarIcon, action(name),
                           gold ? ui::ButtonStyle::Secondary : ui::ButtonStyle::Primary);
    };
    DrawPrices p;
    key("BoxLabel", {-290, 10}, "3 Boxes", 26, palette::kText, TextAlign::Left);
    p.boxDollar = price("Box", {10, 10}, false);
    p.boxGold = price("Box", {205, 10}, true);
    key("OnceLabel", {-290, -92}, "Draw Once", 26, palette::kText, TextAlign::Left);
    p.onceDollar = price("Once", {10, -92}, false);
    p.onceGold = price("Once", {205, -92}, true);
    // Both gold draws cost the same constant, so they can be filled here.
    p.boxGold->text = p.onceGold->text = gacha::PlainPrice(gacha::kGoldDrawPrice);
    return p;
}

void BuildCard(GameObject* card, const std::function<void(float y, bool rail)>& section) {
    auto note = [&](const std::string& name, Vec2 pos, const std::string& key, Color color, TextAlign align,
                    float maxWidth) {
        ui::KeyedText(card, name, pos, key, 24, color, align, FontFace::Body)->maxWidth = maxWidth;
    };
    ui::Picture(card, "Capsule", {-210, 320}, {150, 188}, "assets/art/gacha/capsule_machine.svg");
    note("Intro", {-110, 360}, "3 Boxes: open one free, and one more for an ad or 5 gold.", palette::kText,
         TextAlign::Left, 400);
    note("GoldNote", {-110, 270}, "Paying with gold gives grade 2 or 3 only.", kNote, TextAlign::Left, 400);
    // Sections are 320 high, so centres at 50 and -290 leave a gap of 20 between them. Changing
    // that height means moving these and the note below.
    section(50, false);
    section(-290, true);
    note("WhereNote", {0, -495}, "What you get goes to your inventory.", kNote, TextAlign::Center, 620);
}

}  // namespace gacha_layout
