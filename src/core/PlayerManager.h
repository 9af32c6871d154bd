#pragma once
#include <cstdint>
#include <string>

#include "platform/Engine.h"

// The player's level, experience and the two currencies. Every change writes the player file.
class PlayerManager : public Component {
  public:
    BW_INSTANCE(PlayerManager);
    static constexpr double kNewGameDollars = 300;  // a new game's balance
    // False until Load has read the save file: a Save before that would replace the saved
    // game with empty or new-game values, so it writes nothing.
    bool saveFileRead = false;
    float tempDollar = 0;  // dollars earned since the earnings meter last restarted; not saved
    float level = 1;
    double currentExp = 0;
    double nextExp = 3;
    double dollar = kNewGameDollars;
    double gold = 0;
    // Spent but not yet written: the player file keeps these until the purchase they pay for has
    // put its item into the inventory file (a paid three-box draw until its first box opens), so a
    // game ended in between keeps the money. Not saved themselves.
    double heldDollar = 0, heldGold = 0;
    std::string path;  // the player file last read

    void Awake() override;
    void OnDestroy() override;
    void Load();
    void Save();
    void SetNextExp(int32_t exp);
    void SetNextExpAmount();
    void SetDollar(int32_t tempDollar);
    void SetGold(int32_t tempGold);

    // The inventory capacity written with the player record: the inventory manager's when it
    // exists, else the last one read from the file, else the new game's.
    int32_t MaxSpace() const;

  private:
    int32_t savedMaxSpace_ = -1;  // from the file, for when there is no inventory manager
};

// Experience needed to leave `level`: a banded cubic, computed in single precision in exactly the
// grouping the game has always used, so that large levels round the same way.
double ExperienceFor(float level);

// "LEVEL 7": a level as a plain number.
std::string LevelCaption(float level);

// The new game's inventory capacity: "maxSpace" of content/inventory.json, else 20.
int32_t DefaultMaxSpace();
