/*
 * Holds the player's level, experience and currencies in memory and keeps the player file in step
 * with them. Load fills the fields through the recovery code and settles a leftover payment;
 * afterwards SetNextExp, SetDollar and SetGold each add an amount, refresh the matching text and
 * call Save. Save writes nothing until Load has run, so Load has to come first.
 */
#include "core/PlayerManager.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "core/History.h"
#include "core/LevelUpUI.h"
#include "core/Links.h"
#include "core/StorePayment.h"
#include "platform/Paths.h"
#include "platform/Reflect.h"
#include "save/SaveNotices.h"
#include "save/SaveRecovery.h"
#include "save/SaveRules.h"
#include "save/TextForms.h"
#include "ui/InfoMessageManager.h"
#include "ui/Localization.h"

// Level 1 needs 3 * 1 = 3 and level 13 needs 39 * 169 = 6591. From there the bands apply: level 14
// uses e = 5 and d = 1, giving (5 * 14) * (14 * 15) = 14700.
double ExperienceFor(float level) {
    const float L = level;
    if (L <= 13) return (3.f * L) * (L * L);
    // Factor and addend of each ten-level band above 13; everything above 83 uses the last.
    float e = 40, d = 8;
    if (L <= 23)
        e = 5, d = 1;
    else if (L <= 33)
        e = 10, d = 2;
    else if (L <= 43)
        e = 15, d = 3;
    else if (L <= 53)
        e = 20, d = 4;
    else if (L <= 63)
        e = 25, d = 5;
    else if (L <= 73)
        e = 30, d = 6;
    else if (L <= 83)
        e = 35, d = 7;
    const float product = (e * L) * (L * (L + d));
    return product;
}

std::string LevelCaption(float level) {
    return "LEVEL " + FloatToText(level);
}

int32_t DefaultMaxSpace() {
    // The content file is read on the first call and the result kept for the rest of the run.
    // Parsing is told not to throw, so malformed JSON falls through to 20 just like a missing file
    // or a non-integer value.
    static const int32_t value = [] {
        auto text = Paths::ReadDataFile("content/inventory.json");
        if (text) {
            auto j = nlohmann::json::parse(*text, nullptr, false);
            if (j.is_object() && j.contains("maxSpace") && j["maxSpace"].is_number_integer())
                return j["maxSpace"].get<int32_t>();
        }
        return int32_t(20);
    }();
    return value;
}

void PlayerManager::Awake() {
    instance = this;
}

void PlayerManager::OnDestroy() {
    // Clears the pointer only if it is still this object, so a manager that has already taken over
    // stays registered.
    if (instance == this) instance = nullptr;
}

int32_t PlayerManager::MaxSpace() const {
    // A negative capacity means there is no inventory to ask; 0 counts as a real answer.
    if (const int places = links::InventoryCapacity(); places >= 0) return places;
    return savedMaxSpace_ >= 0 ? savedMaxSpace_ : DefaultMaxSpace();
}

void PlayerManager::Load() {
    // Set before anything else because settling a payment below calls Save, which would otherwise
    // return without writing.
    saveFileRead = true;
    const std::string file = Paths::SaveFolder() + std::string(kPlayerFileName);
    LoadRules<PlayerData> rules{WritePlayerData, [](std::vector<PlayerData>& records, Repairs& repairs) {
                                    CheckPlayer(records, repairs, {DefaultMaxSpace()});
                                }};
    Recovered<PlayerData> got = LoadWithRecovery(file, ReadPlayerData, rules);
    TellRecovery(file, got);
    if (got.useDefaults()) {
        level = 1;
        currentExp = 0;
        nextExp = 3;
        dollar = kNewGameDollars;
        gold = 0;
    } else {
        path = file;
        // Each record overwrites the one before, so with several in the file the last one wins.
        for (const PlayerData& d : got.records) {
            level = d.level;
            currentExp = d.currentExp;
            dollar = d.dollar;
            gold = d.gold;
            savedMaxSpace_ = d.maxSpace;
            links::SetInventoryCapacity(d.maxSpace);
        }
        // The threshold is not part of the record; it is derived from the level just read.
        SetNextExpAmount();
    }
    // A payment from the sales stand that a kill interrupted is settled before anything is paid.
    SettlePendingPayment(*this);
    links::RefreshPlayerTexts();
}

void PlayerManager::Save() {
    if (!saveFileRead) return;
    const std::string file = Paths::SaveFolder() + std::string(kPlayerFileName);
    // Every sale saves: a full disk is told once while it lasts, not once a sale.
    ReportSave(file,
               WritePlayerData(
                   {PlayerData(level, currentExp, dollar + heldDollar, gold + heldGold, MaxSpace())}, file));
}

void PlayerManager::SetNextExpAmount() {
    nextExp = ExperienceFor(level);
}

void PlayerManager::SetNextExp(int32_t exp) {
    currentExp += double(exp);
    if (HistoryManager::instance) HistoryManager::instance->NoteExp(exp);
    // One call raises the level by one at most. At level 1 with 2 experience, adding 5 gives 7,
    // which reaches 3: the level becomes 2, experience 0 and the next threshold 24. All this
    // precedes Save, so the file gets the new level.
    if (currentExp >= nextExp) {
        currentExp = 0;  // the surplus does not carry over
        level += 1;
        SetNextExpAmount();
        if (LevelUpUI::instance) LevelUpUI::instance->OpenLevelUpUI_Ani(level);
    }
    links::RefreshLevelText();
    Save();
}

// The amount is added to the balance, so a negative one spends.
void PlayerManager::SetDollar(int32_t amount) {
    dollar += double(amount);
    links::PulseDollarText();
    Save();
}

void PlayerManager::SetGold(int32_t amount) {
    gold += double(amount);
    links::RefreshGoldText();
    Save();
}

BW_REFLECT(PlayerManager) {
    r.field("tempDollar", &PlayerManager::tempDollar);
    r.field("level", &PlayerManager::level);
    r.field("currentExp", &PlayerManager::currentExp);
    r.field("nextExp", &PlayerManager::nextExp);
    r.field("dollar", &PlayerManager::dollar);
    r.field("gold", &PlayerManager::gold);
    r.field("path", &PlayerManager::path);
    r.op("Load", &PlayerManager::Load);
    r.op("Save", &PlayerManager::Save);
    r.op("SetNextExp", &PlayerManager::SetNextExp);
    r.op("SetNextExpAmount", &PlayerManager::SetNextExpAmount);
    r.op("SetDollar", &PlayerManager::SetDollar);
    r.op("SetGold", &PlayerManager::SetGold);
}
