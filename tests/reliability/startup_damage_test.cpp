// Save files that read but hold what the game never writes, started as a player starts the game:
// a record given twice, values that do not convert, values outside their range, several damaged
// files at once. Each row says what the game must hold afterwards and what the player is told, in
// order; a second start must hold the same and tell nothing (the repair was written back).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/KeyValueStore.h"
#include "save/SaveTestXml.h"
#include "selling/SalesStandManager.h"
#include "shops/BuildingManager.h"
#include "tutorial/Tutorial.h"
#include "ui/SoundManager.h"

namespace {

namespace fs = std::filesystem;
using Attrs = std::vector<std::pair<std::string, std::string>>;  // attribute, plain value

// The attributes keep the order of `plain`, and rows below rely on it: they reach into a record by
// index, as in `attributes[4].stored`. Values are given in plain text and pass through `Enc` here,
// so a row that overwrites `stored` by hand must call `Enc` itself.
XmlRecord Record(const std::string& element, const Attrs& plain) {
    XmlRecord r{element, {}};
    for (const auto& [name, value] : plain) r.attributes.push_back({name, Enc(value)});
    return r;
}

// The index is the slot number. `kProducts` runs parallel to it, so slot 2 holds the grinder and
// makes Flour1. Reordering one list without the other gives a slot the wrong product.
const char* const kMachines[] = {"1_MilkCow", "1_Chicken", "1_Grinder_Black", "1_Kneader_White",
                                 "1_Oven_Black"};
const char* const kProducts[] = {"Milk1", "Egg1", "Flour1", "Dough1", "Baguette"};

// MaxSpace must stay last, because the oversized MaxSpace rows overwrite `a.back()`. Level 7,
// 12300 dollars and space 25 differ from the values a reset or correction gives (level 1, 0
// dollars, space 20), so a check can tell a kept value from a repaired one.
Attrs PlayerAttrs(const std::string& dollar = "12300") {
    return {{"Level", "7"}, {"CurrentExp", "40"}, {"Dollar", dollar}, {"Gold", "4"}, {"MaxSpace", "25"}};
}
std::string PlayerXml(const Attrs& a) {
    return BuildXml("currentPlayerData", {Record("PlayerData", a)});
}
// The starting line after some play: five slots, each a rail and a machine worn to 480.
std::vector<XmlRecord> BoardRecords() {
    // In these records SlotNumber is attribute 0 and Durability is attribute 4; the rows that
    // damage a single field index them that way.
    std::vector<XmlRecord> out;
    for (int i = 0; i < 5; ++i)
        out.push_back(Record("SlotData", {{"SlotNumber", std::to_string(i)},
                                          {"RailName", "1_Rail"},
                                          {"LeftCheck", "False"},
                                          {"MachineName", kMachines[i]},
                                          {"Durability", "480"},
                                          {"ProductionItemName", kProducts[i]}}));
    return out;
}
// Items 0 to 4 are the machines of slots 0 to 4 and items 5 to 9 are their rails, so slot s owns
// items s and s + 5. The checks on `items[4]` and `items[9]` rest on this order.
std::vector<XmlRecord> InventoryRecords() {
    std::vector<XmlRecord> out;
    auto add = [&](const std::string& name, int slot) {
        // SlotNumber is the item's place in the inventory, read from the size before the push, so
        // it runs from 0 to 9. EquipSlotNumber, attribute 4, is the board slot the item stands on;
        // the rail of slot 4 has 9 and 4.
        out.push_back(Record("InvenData", {{"SlotNumber", std::to_string(out.size())},
                                           {"ItemName", name},
                                           {"Durability", "480"},
                                           {"IsEquip", "True"},
                                           {"EquipSlotNumber", std::to_string(slot)}}));
    };
    // All machines go in before the first rail. Adding them in pairs would put slot 4's oven at
    // index 8 instead of 4 and break the checks that look items up by index.
    for (int i = 0; i < 5; ++i) add(kMachines[i], i);
    for (int i = 0; i < 5; ++i) add("1_Rail", i);
    return out;
}

// An inventory record of an item that is placed (slot 0-998) or stored (999).
XmlRecord Item(const std::string& name, int durability, int slot) {
    // IsEquip is worked out from the slot, so this helper cannot make a record that contradicts
    // itself; rows that need one build it with `Record`. There is no SlotNumber here, which puts
    // EquipSlotNumber at index 3, not 4 as in `InventoryRecords`.
    return Record("InvenData", {{"ItemName", name},
                                {"Durability", std::to_string(durability)},
                                {"IsEquip", slot == 999 ? "False" : "True"},
                                {"EquipSlotNumber", std::to_string(slot)}});
}

// The building of WriteGame: the third storey, the first theme.
XmlRecord BuildingRecord(const std::string& floor = "3", const std::string& theme = "0",
                         const std::string& snow = "False") {
    // One `snow` value sets both snow flags. The defaults are the saved game's building, so a row
    // that repeats the record can pass other values for the second one and see which of the two
    // was used.
    return Record(
        "BuildingData",
        {{"CurrentFloor", floor}, {"ThemeNum", theme}, {"HasSnowCityNight", snow}, {"HasSnowCityDay", snow}});
}

// A saved game: every file, each saved twice so that its backup is a good copy of it.
void WriteGame(const TestFolder& dir) {
    // The board's five slots, the ten inventory items and the building's third floor agree with
    // each other, so an undamaged start has nothing to correct. There is no Tutorial.xml here; the
    // row that needs one writes it.
    const std::map<std::string, std::string> files = {
        {"Player.xml", PlayerXml(PlayerAttrs())},
        {"Slot.xml", BuildXml("currentSlotData", BoardRecords())},
        {"Inventory.xml", BuildXml("currentInvenData", InventoryRecords())},
        {"Building.xml", BuildXml("currentBuildingData", {BuildingRecord()})},
        {"Setting.xml",
         BuildXml("currentSoundData", {Record("SoundData", {{"EnvSound", "3"}, {"BgmSound", "2"}})})},
    };
    for (const auto& [name, xml] : files) {
        // File and backup get the same text. A row that damages just the main file therefore
        // leaves a good copy to restore from, and a row that wants the values corrected in place
        // has to remove or spoil the backup too.
        WriteText(dir / name, xml);
        WriteText(dir / (name + ".bak"), xml);
    }
}

// The first record element of a file, repeated right after it.
void RepeatFirstRecord(const fs::path& file) {
    std::string xml = ReadText(file);
    // The record is taken to be one indented line. `to` points just past its line break, so the
    // copy is a whole line, indentation included, and the file is still well-formed XML with one
    // record too many.
    std::size_t from = xml.find("  <"), to = xml.find('\n', from) + 1;
    xml.insert(to, xml.substr(from, to - from));
    WriteText(file, xml);
}

// Rail and machine count separately: the saved board's five full slots give 10, and 8 once slot 4
// is emptied. Empty slots of a higher floor add nothing. It reads the live `SlotManager`, so a
// game must be running.
int Placed() {
    int n = 0;
    for (Slot* s : SlotManager::instance->slots) n += (s->rail != nullptr) + (s->machine != nullptr);
    return n;
}

// One row of the start-up table. `damage` works on the files before a game exists, while `expect`
// reads the running game's managers and so can be called only while that game is alive.
struct StartCase {
    std::string what;
    std::function<void(const TestFolder&)> damage;  // after WriteGame
    // Called once per start, so it must not change the game or depend on which start it is in.
    std::function<void()> expect;                   // checked after both starts
    // Compared as a whole, so an empty list means that nothing may be told. Its length is also the
    // least number of files that must have been kept aside.
    std::vector<std::string> told;                  // the first start's notices, in order
    TestGame::Options options = {};                 // of both starts
};

// "Restored" means the backup took the file's place; "corrected" means the file's own record was
// used with its bad values replaced. The rows tell the two outcomes apart by these exact texts.
const std::string kPlayerRestored = "Player data could not be read and was restored from the backup.";
const std::string kPlayerCorrected = "Player data had invalid values, which were corrected.";
const std::string kBoardCorrected = "Your factory layout had invalid values, which were corrected.";
const std::string kInventoryCorrected = "The inventory had invalid values, which were corrected.";

// Slot 4's oven and rail are in storage, the other slots as saved.
void SlotFourInStorage() {
    // The shared outcome of the two rows whose board record for slot 4 names a slot that does not
    // exist. Eight placed parts are the other four slots' rails and machines.
    EXPECT_EQ(TestGame::S(4)->machine, nullptr);
    EXPECT_EQ(TestGame::S(4)->rail, nullptr);
    EXPECT_EQ(Placed(), 8);
    // Nothing may be lost on the way to storage. The assertion also guards the indexing below,
    // where 4 is the oven and 9 is the rail of the same slot.
    ASSERT_EQ(TestGame::Inv().items.size(), 10u);
    for (GameObject* o : {TestGame::Inv().items[4], TestGame::Inv().items[9]}) {
        EXPECT_FALSE(TestGame::Rec(o)->isEquip) << o->name;
        EXPECT_EQ(TestGame::Rec(o)->equipSlotNumber, 999) << o->name;
    }
}

// Builds the fixed rows first, then appends those that differ by a single value. Nothing here
// touches a file or a game: the functions in the rows run later, one row at a time, from the test.
std::vector<StartCase> Cases() {
    std::vector<StartCase> cases = {
        {"a board record repeated, no backup",
         [](const TestFolder& dir) {
             // With the backup gone the doubled board has to be repaired from its own records. The
             // next row does the same damage but leaves the backup, and there the file is replaced
             // instead of corrected.
             RepeatFirstRecord(dir / "Slot.xml");
             fs::remove(dir / "Slot.xml.bak");
         },
         [] {
             // Every slot is back with its own machine, and nothing is stranded in the inventory.
             ASSERT_EQ(Placed(), 10);
             // Name and durability together show that the slot got its own item back: 480 is the
             // saved wear, so a fresh machine of the same name would fail here.
             for (int i = 0; i < 5; ++i) {
                 ASSERT_NE(TestGame::S(i)->machine, nullptr) << i;
                 EXPECT_EQ(TestGame::S(i)->machine->name, kMachines[i]);
                 EXPECT_EQ(TestGame::Rec(TestGame::S(i)->machine)->currentDurability, 480);
             }
             for (GameObject* o : TestGame::Inv().items) EXPECT_TRUE(TestGame::Rec(o)->isEquip) << o->name;
         },
         {kBoardCorrected}},
        {"a board record repeated, with a clean backup",
         [](const TestFolder& dir) { RepeatFirstRecord(dir / "Slot.xml"); },
         [] { EXPECT_EQ(Placed(), 10); },
         {"Your factory layout could not be read and was restored from the backup."}},
        {"an empty Dollar is the lenient zero and the backup stays unused",
         [](const TestFolder& dir) { WriteText(dir / "Player.xml", PlayerXml(PlayerAttrs(""))); },
         [] {
             // The backup still says 12300, so 0 proves that the main file was the one used. An
             // empty value counts as a readable zero, unlike the "NaN" rows further down, where a
             // clean backup wins.
             EXPECT_EQ(TestGame::Player().dollar, 0);
             EXPECT_EQ(TestGame::Player().level, 7);
         },
         {}},
        {"Level, Dollar, MaxSpace out of range and a damaged backup",
         [](const TestFolder& dir) {
             // Each field is judged by itself: Level -3 becomes 1 and MaxSpace -1 becomes 20,
             // while Gold 4 is in range and survives.
             WriteText(dir / "Player.xml",
                       PlayerXml({{"Level", "-3"}, {"Dollar", "NaN"}, {"Gold", "4"}, {"MaxSpace", "-1"}}));
             // The backup breaks off inside a tag, so it cannot be parsed and the main file's
             // values are all there is to work from.
             WriteText(dir / "Player.xml.bak", "<currentPlayerData><PlayerData");
         },
         [] {
             EXPECT_EQ(TestGame::Player().level, 1);
             EXPECT_EQ(TestGame::Player().dollar, 0);  // the lenient value, nothing better being left
             EXPECT_EQ(TestGame::Player().gold, 4);
             EXPECT_EQ(TestGame::Inv().maxSpace, 20);
         },
         {kPlayerCorrected}},
        {"Level NaN, MaxSpace 0, no backup",
         [](const TestFolder& dir) {
             // Zero is not a valid capacity either and is raised to 20. Dollar 50 is neither the
             // saved 12300 nor a default, so finding it again shows that the valid field came from
             // this file.
             WriteText(dir / "Player.xml",
                       PlayerXml({{"Level", "NaN"}, {"Dollar", "50"}, {"MaxSpace", "0"}}));
             fs::remove(dir / "Player.xml.bak");
         },
         [] {
             EXPECT_EQ(TestGame::Player().level, 1);
             EXPECT_EQ(TestGame::Player().dollar, 50);
             EXPECT_EQ(TestGame::Inv().maxSpace, 20);
         },
         {kPlayerCorrected}},
        {"CurrentFloor 2147483647, ThemeNum 7",
         [](const TestFolder& dir) {
             // Both values are whole numbers that fit 32 bits, so they convert without trouble and
             // it is the range check that has to catch them.
             WriteText(
                 dir / "Building.xml",
                 BuildXml("currentBuildingData",
                          {Record("BuildingData", {{"CurrentFloor", "2147483647"}, {"ThemeNum", "7"}})}));
             fs::remove(dir / "Building.xml.bak");
         },
         [] {
             EXPECT_EQ(BuildingManager::instance->currentFloor, 11);  // the top of the floor table
             EXPECT_EQ(BuildingManager::instance->themeNum, 2);
             // The board follows the corrected floor, not the saved one. In this table floor 2 has
             // 5 slots, floor 3 has 10 and floor 11 has 50, that is (floor - 1) * 5.
             EXPECT_EQ(SlotManager::instance->slots.size(), 50u);
         },
         {"The building had invalid values, which were corrected."}},
        {"CurrentFloor -1",
         [](const TestFolder& dir) {
             WriteText(dir / "Building.xml",
                       BuildXml("currentBuildingData", {Record("BuildingData", {{"CurrentFloor", "-1"}})}));
             fs::remove(dir / "Building.xml.bak");
         },
         [] {
             // The lower end of the floor range is 2, not 0 or 1, and it brings the five slots of
             // the starting line.
             EXPECT_EQ(BuildingManager::instance->currentFloor, 2);
             EXPECT_EQ(SlotManager::instance->slots.size(), 5u);
         },
         {"The building had invalid values, which were corrected."}},
        {"sound levels 9 and -1",
         [](const TestFolder& dir) {
             WriteText(dir / "Setting.xml",
                       BuildXml("currentSoundData",
                                {Record("SoundData", {{"EnvSound", "9"}, {"BgmSound", "-1"}})}));
             fs::remove(dir / "Setting.xml.bak");
         },
         [] {
             // Each level goes to the nearest end of its range: 9 comes down to 5 and -1 comes up
             // to 0.
             EXPECT_EQ(SoundManager::instance->envSound, 5);
             EXPECT_EQ(SoundManager::instance->bgmSound, 0);
         },
         {"Sound settings had invalid values, which were corrected."}},
        {"an EquipSlotNumber that is no slot, and a stored item marked for a slot",
         [](const TestFolder& dir) {
             auto records = InventoryRecords();
             // This record and the next contradict themselves in opposite ways: one is placed on a
             // slot that cannot exist, the other is stored but names slot 2. They become items 10
             // and 11.
             records.push_back(Record("InvenData", {{"ItemName", "2_Oven_Blue"},
                                                    {"Durability", "300"},
                                                    {"IsEquip", "True"},
                                                    {"EquipSlotNumber", "-5"}}));
             records.push_back(Record("InvenData", {{"ItemName", "1_Rail"},
                                                    {"Durability", "0"},
                                                    {"IsEquip", "False"},
                                                    {"EquipSlotNumber", "2"}}));
             WriteText(dir / "Inventory.xml", BuildXml("currentInvenData", records));
             fs::remove(dir / "Inventory.xml.bak");
         },
         [] {
             // Both items are still owned, 10 + 2 = 12, and both end as plainly stored ones with
             // slot 999. The repair changes where an item is, not whether the player has it.
             ASSERT_EQ(TestGame::Inv().items.size(), 12u);
             for (GameObject* o : {TestGame::Inv().items[10], TestGame::Inv().items[11]}) {
                 EXPECT_FALSE(TestGame::Rec(o)->isEquip) << o->name;
                 EXPECT_EQ(TestGame::Rec(o)->equipSlotNumber, 999) << o->name;
             }
             EXPECT_EQ(Placed(), 10);
         },
         {"The inventory had invalid values, which were corrected."}},
        {"100,000 inventory records",
         [](const TestFolder& dir) {
             auto records = InventoryRecords();
             // `resize` keeps the ten real records at the front and fills up with 99,990 stored
             // rails, so the cut to 2000 items falls on the filler and the board stays complete.
             records.resize(100'000, Record("InvenData", {{"ItemName", "1_Rail"},
                                                          {"Durability", "0"},
                                                          {"IsEquip", "False"},
                                                          {"EquipSlotNumber", "999"}}));
             WriteText(dir / "Inventory.xml", BuildXml("currentInvenData", records));
             fs::remove(dir / "Inventory.xml.bak");
         },
         [] {
             EXPECT_EQ(TestGame::Inv().items.size(), 2000u);
             EXPECT_EQ(Placed(), 10);
         },
         {"The inventory had invalid values, which were corrected."}},
        {"a board record missing: the records after it still go to their own slots",
         [](const TestFolder& dir) {
             auto board = BoardRecords();
             // Slots 0, 1, 3 and 4 remain, so the record at position 2 now says slot 3. Loading by
             // position instead of by SlotNumber would put the oven's neighbour on the wrong slot.
             board.erase(board.begin() + 2);
             WriteText(dir / "Slot.xml", BuildXml("currentSlotData", board));
         },
         [] {
             for (int i : {0, 1, 3, 4}) {
                 ASSERT_NE(TestGame::S(i)->machine, nullptr) << i;
                 EXPECT_EQ(TestGame::S(i)->machine->name, kMachines[i]);
             }
             // The inventory still says that the grinder stands on slot 2. The board decides, so
             // the grinder goes to storage, and since a missing record is no damage nothing is
             // told and the backup is not used.
             EXPECT_EQ(TestGame::S(2)->machine, nullptr);
             EXPECT_FALSE(TestGame::Rec(TestGame::Inv().items[2])->isEquip);  // the grinder, in storage
         },
         {}},
        {"a board saved before the inventory's last save (a kill between the two)",
         [](const TestFolder& dir) {
             // The inventory has the oven placed in slot 4; the board, one save older, not yet.
             auto board = BoardRecords();
             // The record has a rail but no MachineName, as a slot is saved before its machine is
             // installed. File and inventory are each valid alone; just their combination
             // disagrees.
             board[4] =
                 Record("SlotData", {{"SlotNumber", "4"}, {"RailName", "1_Rail"}, {"LeftCheck", "False"}});
             WriteText(dir / "Slot.xml", BuildXml("currentSlotData", board));
         },
         [] {
             EXPECT_EQ(TestGame::S(4)->machine, nullptr);
             GameObject* oven = TestGame::Inv().items[4];
             ASSERT_EQ(oven->name, "1_Oven_Black");
             // Back in storage, where it can be installed again, not placed on no slot.
             EXPECT_FALSE(TestGame::Rec(oven)->isEquip);
             EXPECT_EQ(TestGame::Rec(oven)->equipSlotNumber, 999);
         },
         {}},
        {"Player.xml with a second record, no backup: the first wins",
         [](const TestFolder& dir) {
             // The second record differs in Dollar alone, so 12300 afterwards can only have come
             // from the first. A later record that overwrote the earlier one would show 999999999.
             WriteText(dir / "Player.xml",
                       BuildXml("currentPlayerData", {Record("PlayerData", PlayerAttrs()),
                                                      Record("PlayerData", PlayerAttrs("999999999"))}));
             fs::remove(dir / "Player.xml.bak");
         },
         [] {
             EXPECT_EQ(TestGame::Player().dollar, 12300);
             EXPECT_EQ(TestGame::Player().level, 7);
         },
         {kPlayerCorrected}},
        {"Building.xml with a second record, no backup",
         [](const TestFolder& dir) {
             // The second record differs in floor, theme and both snow flags, so a mixture of the
             // two records would show up as well as a plain overwrite.
             WriteText(dir / "Building.xml", BuildXml("currentBuildingData",
                                                      {BuildingRecord(), BuildingRecord("11", "2", "True")}));
             fs::remove(dir / "Building.xml.bak");
         },
         [] {
             EXPECT_EQ(BuildingManager::instance->currentFloor, 3);
             EXPECT_EQ(BuildingManager::instance->themeNum, 0);
             EXPECT_FALSE(BuildingManager::instance->hasSnowCityNight);
             EXPECT_EQ(SlotManager::instance->slots.size(), 10u);
         },
         {"The building had invalid values, which were corrected."}},
        {"Setting.xml with 100,000 records, no backup",
         [](const TestFolder& dir) {
             std::vector<XmlRecord> records(100'000,
                                            Record("SoundData", {{"EnvSound", "1"}, {"BgmSound", "5"}}));
             // The first record is the odd one out: 4 and 0 must survive the 99,999 records after
             // it that say 1 and 5.
             records[0] = Record("SoundData", {{"EnvSound", "4"}, {"BgmSound", "0"}});
             WriteText(dir / "Setting.xml", BuildXml("currentSoundData", records));
             fs::remove(dir / "Setting.xml.bak");
         },
         [] {
             EXPECT_EQ(SoundManager::instance->envSound, 4);
             EXPECT_EQ(SoundManager::instance->bgmSound, 0);
         },
         {"Sound settings had invalid values, which were corrected."}},
        {"Tutorial.xml with a second record, the tutorial not done",
         [](const TestFolder& dir) {
             // The first record says the tutorial is done and the second says it is not. If the
             // last one won, the player would be sent through the tutorial again.
             WriteText(dir / "Tutorial.xml",
                       BuildXml("currentTutorialData", {Record("TutorialData", {{"IsCheck", "True"}}),
                                                        Record("TutorialData", {{"IsCheck", "False"}})}));
         },
         [] { EXPECT_TRUE(Tutorial::instance->isCheck); },  // and the game went to the play scene
         {"Tutorial progress had invalid values, which were corrected."},
         {.tutorialSeen = false}},
        {"an inventory record repeated, two stored rails alike, a second machine on a slot, no backup",
         [](const TestFolder& dir) {
             auto records = InventoryRecords();
             // An exact copy of a placed item's record is dropped, since one slot cannot hold the
             // same machine twice. Stored items have no such limit, so the two equal rails below
             // both count.
             records.push_back(records[0]);              // the milk cow on slot 0 again: a copy of the record
             records.push_back(Item("1_Rail", 0, 999));  // two stored rails alike: two rails owned
             records.push_back(Item("1_Rail", 0, 999));
             records.push_back(Item("2_Oven_Blue", 300, 4));  // an oven of its own where the oven stands
             WriteText(dir / "Inventory.xml", BuildXml("currentInvenData", records));
             fs::remove(dir / "Inventory.xml.bak");
         },
         [] {
             // Ten saved items plus four added records, less the repeated cow, make 13. With the
             // copy gone the rails are items 10 and 11, and the blue oven is item 12.
             ASSERT_EQ(TestGame::Inv().items.size(), 13u);
             EXPECT_EQ(Placed(), 10);
             EXPECT_EQ(TestGame::S(0)->machine->name, "1_MilkCow");
             EXPECT_EQ(TestGame::S(4)->machine->name, "1_Oven_Black");
             int stored = 0;
             for (GameObject* o : TestGame::Inv().items) stored += !TestGame::Rec(o)->isEquip;
             // The two rails and the blue oven. The oven lost slot 4 to the one the board names
             // there, but it stays owned and keeps its own durability of 300.
             EXPECT_EQ(stored, 3);
             GameObject* blue = TestGame::Inv().items[12];
             ASSERT_EQ(blue->name, "2_Oven_Blue");
             EXPECT_EQ(TestGame::Rec(blue)->equipSlotNumber, 999);
             EXPECT_EQ(TestGame::Rec(blue)->currentDurability, 300);
         },
         {kInventoryCorrected}},
        {"a board SlotNumber 99, no backup: its oven and rail go to storage",
         [](const TestFolder& dir) {
             auto board = BoardRecords();
             // Attribute 0 is SlotNumber. Record 4 is the oven's slot, so slots 0 to 3 keep valid
             // records.
             board[4].attributes[0].stored = Enc("99");
             WriteText(dir / "Slot.xml", BuildXml("currentSlotData", board));
             fs::remove(dir / "Slot.xml.bak");
             auto records = InventoryRecords();  // the inventory says 99 too
             // Items 4 and 9 are the oven and the rail of slot 4, and attribute 4 is their
             // EquipSlotNumber. Board and inventory now agree on a slot that does not exist, so
             // comparing the two would find nothing wrong.
             records[4].attributes[4].stored = Enc("99");
             records[9].attributes[4].stored = Enc("99");
             WriteText(dir / "Inventory.xml", BuildXml("currentInvenData", records));
         },
         SlotFourInStorage,
         {kBoardCorrected}},
        {"a board SlotNumber -1, no backup: its oven and rail go to storage",
         [](const TestFolder& dir) {
             auto board = BoardRecords();
             // Here the inventory is left alone and still places oven and rail on slot 4. The
             // outcome must match the row above, although this time the two files disagree.
             board[4].attributes[0].stored = Enc("-1");
             WriteText(dir / "Slot.xml", BuildXml("currentSlotData", board));
             fs::remove(dir / "Slot.xml.bak");
         },
         SlotFourInStorage,
         {kBoardCorrected}},
        {"durabilities -1 and past the kind's maximum, no backups",
         [](const TestFolder& dir) {
             auto board = BoardRecords();
             // Attribute 4 is Durability. The two values lie just outside the range at either end:
             // -1 below zero, and 501 one past the chicken's 500.
             board[0].attributes[4].stored = Enc("-1");
             board[1].attributes[4].stored = Enc("501");  // a first-grade chicken lasts 500
             WriteText(dir / "Slot.xml", BuildXml("currentSlotData", board));
             auto records = InventoryRecords();
             records.push_back(Item("2_Oven_Blue", -1, 999));
             records.push_back(Item("3_Aircon(L)", 5000, 999));
             records.push_back(Item("1_Rail", 500, 999));  // a rail does not wear: as a new game has it
             WriteText(dir / "Inventory.xml", BuildXml("currentInvenData", records));
             for (const char* name : {"Slot.xml.bak", "Inventory.xml.bak"}) fs::remove(dir / name);
         },
         [] {
             // The inventory says 480 for both machines, so 0 and 500 show that the board's
             // durability is the one a placed machine gets, after it is brought into range.
             EXPECT_EQ(TestGame::Rec(TestGame::S(0)->machine)->currentDurability, 0);
             EXPECT_EQ(TestGame::Rec(TestGame::S(1)->machine)->currentDurability, 500);
             ASSERT_EQ(TestGame::Inv().items.size(), 13u);
             // Stored items are limited by their own kind: the oven's -1 becomes 0 and the
             // aircon's 5000 becomes 1200. All three added items are still owned.
             EXPECT_EQ(TestGame::Rec(TestGame::Inv().items[10])->currentDurability, 0);
             EXPECT_EQ(TestGame::Rec(TestGame::Inv().items[11])->currentDurability, 1200);
             EXPECT_EQ(Placed(), 10);
         },
         {kInventoryCorrected, kBoardCorrected}},
        {"a damaged Slot.xml.bak beside a good file",
         [](const TestFolder& dir) { WriteText(dir / "Slot.xml.bak", "<currentSlotData><SlotData"); },
         [] { EXPECT_EQ(Placed(), 10); },
         {"The backup of your factory layout was damaged and was set aside; nothing was lost."}},
        {"a Player.xml.bak with a second record beside a good file",
         [](const TestFolder& dir) { RepeatFirstRecord(dir / "Player.xml.bak"); },
         [] { EXPECT_EQ(TestGame::Player().dollar, 12300); },
         {"The backup of player data was damaged and was set aside; nothing was lost."}},
        {"Player.xml and its backup, Inventory.xml and Setting.xml damaged together",
         [](const TestFolder& dir) {
             // Player data loses both copies and must start anew, while the inventory and the
             // sound settings lose just the main file. One file's failure may not decide what
             // happens to the others.
             for (const char* name : {"Player.xml", "Player.xml.bak", "Inventory.xml", "Setting.xml"})
                 WriteText(dir / name, "garbage");
         },
         [] {
             EXPECT_EQ(TestGame::Player().level, 1);        // a new game's progress ...
             EXPECT_EQ(TestGame::Inv().items.size(), 10u);  // ... but the inventory from its backup
             EXPECT_EQ(SoundManager::instance->envSound, 3);
         },
         // The player's progress first, the sound settings last.
         {"Player data could not be read and was reset.",
          "The inventory could not be read and was restored from the backup.",
          "Sound settings could not be read and were restored from the backup."}},
    };
    // Dollar values that decipher but do not convert: the backup's 12,300 wins.
    for (const char* plain : {"NaN", "Infinity", "-Infinity", "1E+400"}) {
        // These rows outlive the loop, so the lambda captures `plain` by value; the pointer stays
        // valid because it refers to a string literal.
        cases.push_back(
            {std::string("Dollar ") + plain + " with a clean backup",
             [plain](const TestFolder& dir) { WriteText(dir / "Player.xml", PlayerXml(PlayerAttrs(plain))); },
             [] {
                 EXPECT_EQ(TestGame::Player().dollar, 12300);
                 EXPECT_EQ(TestGame::Player().level, 7);
             },
             {kPlayerRestored}});
    }
    // MaxSpace beyond 32 bits or a million digits: the lenient zero, then the least capacity.
    for (std::string plain : {std::string("2147483648"), std::string(1'000'000, '7')}) {
        // 2147483648 is one more than a signed 32-bit integer holds. The row is named by the digit
        // count, 10 or 1000000, so that a failure does not print a million digits.
        cases.push_back({"MaxSpace of " + std::to_string(plain.size()) + " digits, no backup",
                         [plain](const TestFolder& dir) {
                             Attrs a = PlayerAttrs();
                             // The last attribute is MaxSpace. The string is captured by value
                             // because the loop variable is gone when the row runs.
                             a.back().second = plain;
                             WriteText(dir / "Player.xml", PlayerXml(a));
                             fs::remove(dir / "Player.xml.bak");
                         },
                         [] {
                             EXPECT_EQ(TestGame::Inv().maxSpace, 20);
                             // There is no backup left, so 12300 must come from the same record: a
                             // hopeless MaxSpace does not take the other fields with it.
                             EXPECT_EQ(TestGame::Player().dollar, 12300);
                         },
                         {kPlayerCorrected}});
    }
    return cases;
}

// Runs each row in a folder of its own: write a good game, damage it, start, check, then start
// again over what the first start left behind.
TEST(DamagedSavesAtStartUp, EachIsRepairedOrRestoredToldOnceAndKept) {
    for (const StartCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        // A row that fails to start ends there; the rows after it still run.
        [&] {
            TestFolder dir;
            WriteGame(dir);
            // The damage comes after the whole game is written; the other way round `WriteGame`
            // would overwrite it with good files.
            c.damage(dir);
            {
                // The inner block ends the first game before the folder is listed and a second
                // game opens the same files. The managers are reached through static instances, so
                // two games must not overlap.
                TestGame game(dir.path(), c.options);
                ASSERT_TRUE(game.Start());
                EXPECT_EQ(TestGame::Told(), c.told);
                // A failed assertion inside `expect` returns from that function alone, so the
                // second start is still tried and reported.
                c.expect();
            }
            // Whatever was not used as it was is kept beside the game, byte for byte.
            int keptAside = 0;
            for (const std::string& name : dir.Names())
                keptAside += name.find(".damaged-") != std::string::npos;
            // A lower bound, not an exact count, because one notice can stand for two bad files:
            // when Player.xml and its backup are both garbage, the player reads a single line
            // about them.
            EXPECT_GE(keptAside, int(c.told.size()));
            TestGame again(dir.path(), c.options);
            ASSERT_TRUE(again.Start());
            // Were the repair made in memory alone, the damaged file would be found again here and
            // its notice repeated. The same `expect` then shows that what was written back is the
            // repaired state.
            EXPECT_EQ(TestGame::Told(), std::vector<std::string>{}) << "told a second time";
            c.expect();
        }();
    }
}

// The sales stand's stock in the key-value store holding what the game never writes: each bad
// count reads as 0, is written back as 0 and told once; the good counts beside it stay.
TEST(DamagedStoreValuesAtStartUp, EachBadStockCountIsSetToZeroAndToldOnce) {
    const std::string told = "Some of the sales stand's stock could not be read and was set to 0.";
    struct Case {
        const char* what;
        // Pasted into the UPDATE as it stands, so the quotes belong to the value and choose its
        // SQLite type: '12' with quotes is a text and is refused, although it looks like a number.
        const char* sql;  // the value of "pieNum", as SQL
    } cases[] = {
        {"a text", "'twelve'"},
        {"a number as text", "'12'"},
        {"a negative number", "-5"},
        {"one more than the cap", "1000001"},
        {"more than any board holds", "2147483647"},
        {"beyond 32 bits", "9000000000"},
        {"a real number", "2.5"},
        {"a blob", "x'0102'"},
    };
    // The type must be right as well as the range: 2.5 is not rounded to 2, and 1000001 is not
    // lowered to the cap of 1000000. Each of these values ends as 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        WriteGame(dir);
        {
            // The block closes the store before SQLite opens the same file directly, so the two
            // never hold it at once.
            KeyValueStore kv;
            ASSERT_TRUE(kv.Open(dir.path()).ok);
            kv.SetInt("tartNum", 6);
            // The row has to exist first: an UPDATE that matches no key still returns SQLITE_OK,
            // and the test would then run without any damage. The 6 tarts are the good count that
            // must survive.
            kv.SetInt("pieNum", 1);
        }
        // The values are planted through SQLite itself because `SetInt` writes integers and could
        // not store a text, a real number or a blob.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "bakeworks.db").c_str(), &db), SQLITE_OK);
        const std::string update = std::string("UPDATE prefs SET value = ") + c.sql + " WHERE key = 'pieNum'";
        ASSERT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // The first start repairs and tells, the second must find the repaired value and say
        // nothing. Each game ends with its pass through the loop, before the next one opens the
        // database.
        for (int start = 0; start < 2; ++start) {
            TestGame game(dir.path());
            ASSERT_TRUE(game.Start());
            EXPECT_EQ(TestGame::Told(),
                      start == 0 ? std::vector<std::string>{told} : std::vector<std::string>{});
            auto* m = SalesStandManager::instance;
            EXPECT_EQ(m->counts[std::size_t(SalesStandManager::IndexOf("Pie"))], 0);
            EXPECT_EQ(m->counts[std::size_t(SalesStandManager::IndexOf("Tart"))], 6);
            // The used space is the sum of the repaired counts, 0 pies + 6 tarts. Had the -5 been
            // added in before it was corrected, this would be 1.
            EXPECT_EQ(m->currentSpace, 6);
        }
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir.path()).ok);
        // The fallback of -1 tells a stored 0 from a missing key: deleting the bad row instead of
        // writing 0 would give -1 here.
        EXPECT_EQ(kv.GetInt("pieNum", -1), 0);
    }
}

}  // namespace
