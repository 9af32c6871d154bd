#pragma once
// Every advert reward and timed bonus, one row each: its number (the reward type an advert pays and
// the console names), the bonus manager's flag it sets while it lasts, for how long, its button on
// the HUD and its picture, its texts in both languages, its gold price and what it grants. The bonus
// manager, the bonus buttons, the advert-information panel, the advert's payment and its receiver
// all read this table; a new bonus is a row here and its grant.
#include <string>
#include <vector>

namespace bonuses {

// The numbers of the rows that named operations stand for (ADBonusManager.DoubleCrtBtn, ...).
constexpr int kCritical = 0, kSpeed = 1, kRepairAll = 2, kGachaBox = 3, kOfflineRevenue = 6, kDollar = 7;

// Who is paid when the advert ends: checked again then, so a reward whose receiver has gone (a
// scene change) is not paid to its successor.
enum class Receiver { Bonuses, Gacha, Offline };

struct Row {
    int number = 0;
    // The ADBonusManager flag the bonus sets while it lasts (its console name), empty for none; a
    // flag with `cooldown` runs after the grant, refusing the bonus until it ends.
    std::string flag;
    bool cooldown = false;
    float seconds = 0;
    // Its button on the HUD's bonus row, from the left, and its picture; empty for rewards the
    // player asks for elsewhere (the gacha's boxes, the offline revenue).
    std::string button, sprite;
    // Its name and the advert-information panel's offer (empty: the button asks for the advert
    // itself, no panel); what the player is told when it begins and when it ends.
    std::string titleKr, titleEn, offerKr, offerEn, beginKr, beginEn, endKr, endEn;
    // The key action that presses its button.
    std::string keyId, keyKr, keyEn;
    int goldPrice = 0;  // on the advert-information panel; 0: for an advert only
    Receiver receiver = Receiver::Bonuses;
};

const std::vector<Row>& Table();
// The row of a reward number, or nullptr.
const Row* Find(int number);

}  // namespace bonuses
