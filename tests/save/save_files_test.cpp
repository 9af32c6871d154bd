/*
 * Checks the save-file writers and readers from both sides, on real files in a folder each test
 * makes for itself. Round trips compare the records that come back with those written. ReadLayout
 * looks at a written file through pugixml instead of the project's readers, so a mistake made
 * alike in a writer and its reader still shows. Hand-built XML shows what a reader makes of
 * absent, damaged or unknown values, and a simulated full disk shows what a failed write leaves
 * behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>

#include "SaveTestXml.h"
#include "TestFolder.h"
#include "save/SaveFiles.h"

namespace {

// The writer and the reader come in as function pointers, so one helper serves all the record
// types. It uses EXPECT because ASSERT only works in a function that returns void. After a failure
// it still returns whatever records it has, perhaps none.
template <class Record>
std::vector<Record> RoundTrip(const TestFolder& dir, const std::vector<Record>& records,
                              FileStatus (*write)(const std::vector<Record>&, const std::filesystem::path&),
                              ReadResult<Record> (*read)(const std::filesystem::path&), const char* name) {
    auto path = dir / name;
    EXPECT_TRUE(write(records, path).ok);
    ReadResult<Record> r = read(path);
    EXPECT_EQ(r.status, ReadStatus::Ok) << r.message;
    return r.records;
}

TEST(SaveFiles, EveryFileRoundTrips) {
    TestFolder dir;
    // The second player holds 1.0 / 3, which comes back from its 15-digit text as a different
    // double. The two lists would therefore be unequal as a whole, so the first player is compared
    // as a record and the second by chosen fields.
    std::vector<PlayerData> players{{7, 12.5, 300, 0, 20}, {1.5e7f, 1.0 / 3, 1.5e15, -2, -1}};
    EXPECT_EQ(RoundTrip(dir, players, WritePlayerData, ReadPlayerData, "Player.xml")[0], players[0]);
    // Writing under the same name again also covers replacing a file that already exists.
    std::vector<PlayerData> players2 = RoundTrip(dir, players, WritePlayerData, ReadPlayerData, "Player.xml");
    // ASSERT stops the test here, since players2[1] would read past the end of a shorter list.
    ASSERT_EQ(players2.size(), 2u);
    EXPECT_EQ(players2[1].currentExp, 0.333333333333333);  // 15 digits are kept, no more
    EXPECT_EQ(players2[1].dollar, 1.5e15);

    // An empty slot, a full one, a rail alone and a machine without a rail. The empty slot carries
    // false and 0 because its file element holds nothing but the number: any other durability
    // there would be lost on the way. The Korean name checks that text beyond ASCII comes back
    // unchanged.
    std::vector<SlotData> slots{
        {0, std::nullopt, std::nullopt, false, 0, std::nullopt},
        {1, "1_Rail", "2_Oven_Blue", true, 85, "Baguette"},
        {2, "3_Rail(L)", std::nullopt, false, 0, std::nullopt},
        {3, std::nullopt, "1_Kneader_Pink", false, 0, "초코 반죽"},
    };
    EXPECT_EQ(RoundTrip(dir, slots, WriteSlotData, ReadSlotData, "Slot.xml"), slots);

    // SlotNumber is not read back: every record comes back with 0.
    std::vector<InventoryData> items{{0, "1_Rail", 100, true, 1}, {0, "2_Oven_Blue", 85, false, 999}};
    // Whole lists can be compared because both records were built with SlotNumber 0; any other
    // number would make them unequal.
    EXPECT_EQ(RoundTrip(dir, items, WriteInventoryData, ReadInventoryData, "Inventory.xml"), items);

    std::vector<BuildingData> building{{3, 2, true, false}};
    EXPECT_EQ(RoundTrip(dir, building, WriteBuildingData, ReadBuildingData, "Building.xml"), building);

    std::vector<SoundData> sound{{2, 1}};
    EXPECT_EQ(RoundTrip(dir, sound, WriteSoundData, ReadSoundData, "Setting.xml"), sound);

    std::vector<TutorialData> tutorial{TutorialData(true)};
    EXPECT_EQ(RoundTrip(dir, tutorial, WriteTutorialData, ReadTutorialData, "Tutorial.xml"), tutorial);

    // A list without records must still give a file that reads as Ok, so "nothing saved" stays
    // distinct from a missing file.
    EXPECT_TRUE(RoundTrip<SoundData>(dir, {}, WriteSoundData, ReadSoundData, "Empty.xml").empty());
}

// Each attribute of each element, in file order, deciphered.
using Layout = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

// Vectors, not maps, hold the result, so a changed order or a doubled attribute makes the
// comparison fail. A value that cannot be deciphered becomes "?", which shows up in the caller's
// comparison instead of ending the test.
Layout ReadLayout(const std::filesystem::path& path, const char* root) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str()));
    EXPECT_STREQ(doc.document_element().name(), root);
    Layout out;
    for (pugi::xml_node e : doc.document_element().children()) {
        // The element goes in before its attributes, because the inner loop appends to out.back().
        // An element without attributes is thus listed too.
        out.push_back({e.name(), {}});
        for (pugi::xml_attribute a : e.attributes())
            out.back().second.push_back({a.name(), DataEncryptDecrypt::Decrypt(a.value()).value_or("?")});
    }
    return out;
}

// Empty slots write their number alone, while the slot with a rail and a machine writes all six
// attributes, ProductionItemName included although that record has no product.
TEST(SaveFiles, BoardWritesOnlyWhatEachSlotHolds) {
    TestFolder dir;
    std::vector<SlotData> board{
        {0, std::nullopt, std::nullopt, false, 0, std::nullopt},
        {1, "1_Rail", "1_Oven_Black", true, 100, std::nullopt},
        {2, std::nullopt, std::nullopt, false, 0, std::nullopt},
    };
    ASSERT_TRUE(WriteSlotData(board, dir / "Slot.xml").ok);
    Layout expected{
        {"SlotData", {{"SlotNumber", "0"}}},
        {"SlotData",
         {{"SlotNumber", "1"},
          {"RailName", "1_Rail"},
          {"LeftCheck", "True"},
          {"MachineName", "1_Oven_Black"},
          {"Durability", "100"},
          {"ProductionItemName", ""}}},
        {"SlotData", {{"SlotNumber", "2"}}},
    };
    EXPECT_EQ(ReadLayout(dir / "Slot.xml", "currentSlotData"), expected);
}

TEST(SaveFiles, OtherFilesKeepTheirAttributeOrderAndTextForms) {
    TestFolder dir;
    // The values pick out the text forms: 12.5 stays plain, while 1e15 needs 16 digits and turns
    // into "1E+15".
    ASSERT_TRUE(WritePlayerData({{7, 0, 12.5, 1e15, 20}}, dir / "Player.xml").ok);
    EXPECT_EQ(ReadLayout(dir / "Player.xml", "currentPlayerData"), (Layout{{"PlayerData",
                                                                            {{"Level", "7"},
                                                                             {"CurrentExp", "0"},
                                                                             {"Dollar", "12.5"},
                                                                             {"Gold", "1E+15"},
                                                                             {"MaxSpace", "20"}}}}));

    // The inventory's SlotNumber is the position in the list, whatever the record says.
    ASSERT_TRUE(WriteInventoryData({{5, "1_Rail", 90, false, 999}, {5, std::nullopt, 0, true, 3}},
                                   dir / "Inventory.xml")
                    .ok);
    // Both records say 5, yet 0 and 1 are written. The second has no item but still gets an
    // ItemName attribute, unlike an empty board slot, which leaves its names out.
    EXPECT_EQ(ReadLayout(dir / "Inventory.xml", "currentInvenData"), (Layout{{"InvenData",
                                                                              {{"SlotNumber", "0"},
                                                                               {"ItemName", "1_Rail"},
                                                                               {"Durability", "90"},
                                                                               {"IsEquip", "False"},
                                                                               {"EquipSlotNumber", "999"}}},
                                                                             {"InvenData",
                                                                              {{"SlotNumber", "1"},
                                                                               {"ItemName", ""},
                                                                               {"Durability", "0"},
                                                                               {"IsEquip", "True"},
                                                                               {"EquipSlotNumber", "3"}}}}));

    ASSERT_TRUE(WriteBuildingData({{2, 1, false, true}}, dir / "Building.xml").ok);
    // The two flags differ, as do the two sound values below, so swapped attributes are caught. A
    // round trip would miss a swap made in both directions.
    EXPECT_EQ(ReadLayout(dir / "Building.xml", "currentBuildingData"),
              (Layout{{"BuildingData",
                       {{"CurrentFloor", "2"},
                        {"ThemeNum", "1"},
                        {"HasSnowCityNight", "False"},
                        {"HasSnowCityDay", "True"}}}}));
    ASSERT_TRUE(WriteSoundData({{2, 1}}, dir / "Setting.xml").ok);
    EXPECT_EQ(ReadLayout(dir / "Setting.xml", "currentSoundData"),
              (Layout{{"SoundData", {{"EnvSound", "2"}, {"BgmSound", "1"}}}}));
    ASSERT_TRUE(WriteTutorialData({TutorialData(false)}, dir / "Tutorial.xml").ok);
    EXPECT_EQ(ReadLayout(dir / "Tutorial.xml", "currentTutorialData"),
              (Layout{{"TutorialData", {{"IsCheck", "False"}}}}));
}

TEST(SaveFiles, ReadersFillWhatTheyFindAndSkipTheRest) {
    TestFolder dir;
    // No Gold; a Dollar that is no number; an unknown attribute; another element name;
    // layout comments and text between the records.
    WriteText(dir / "Player.xml",
              "<currentPlayerData><!-- hand-made -->\n"
              "<PlayerData Level=\"" +
                  Enc("4") + "\" Dollar=\"" + Enc("lots") + "\" CurrentExp=\"" + Enc("2.5") +
                  "\" MaxSpace=\"" + Enc("30") +
                  "\" Extra=\"not even Base64!\"/>\n"
                  "<Whatever Level=\"" +
                  Enc("9") + "\"/></currentPlayerData>");
    // Attributes are found by name, not by position: Dollar stands before CurrentExp here. One bad
    // value costs only its own field, and the file as a whole still reads as Ok.
    ReadResult<PlayerData> p = ReadPlayerData(dir / "Player.xml");
    ASSERT_EQ(p.status, ReadStatus::Ok) << p.message;
    // Two records: the comment and the line breaks count for nothing, and the oddly named element
    // counts as a player.
    ASSERT_EQ(p.records.size(), 2u);
    EXPECT_EQ(p.records[0], PlayerData(4, 2.5, 0, 0, 30));
    EXPECT_EQ(p.records[1], PlayerData(9, 0, 0, 0, 0));

    // A deciphered "true" in any letter case is a true LeftCheck; no names means nothing placed.
    WriteText(dir / "Slot.xml", BuildXml("currentSlotData", {{"SlotData",
                                                              {{"SlotNumber", Enc(" 4")},
                                                               {"RailName", Enc("1_Rail")},
                                                               {"LeftCheck", Enc("tRUE")},
                                                               {"Durability", Enc("x")}}}}));
    // The slot's number comes from the attribute, blank and all (" 4" gives 4), though this is the
    // first element. Durability "x" is no number and leaves 0.
    ReadResult<SlotData> s = ReadSlotData(dir / "Slot.xml");
    ASSERT_EQ(s.status, ReadStatus::Ok) << s.message;
    EXPECT_EQ(s.records.at(0), SlotData(4, "1_Rail", std::nullopt, true, 0, std::nullopt));

    // The inventory's SlotNumber is never read, not even deciphered.
    WriteText(dir / "Inventory.xml",
              BuildXml("currentInvenData",
                       {{"InvenData",
                         {{"SlotNumber", "???"}, {"IsEquip", Enc("False")}, {"Durability", Enc("")}}}}));
    ReadResult<InventoryData> i = ReadInventoryData(dir / "Inventory.xml");
    ASSERT_EQ(i.status, ReadStatus::Ok) << i.message;
    EXPECT_EQ(i.records.at(0), InventoryData(0, std::nullopt, 0, false, 0));

    // A file that does not exist has a status of its own, apart from one that was read.
    EXPECT_EQ(ReadTutorialData(dir / "Nowhere.xml").status, ReadStatus::Missing);
}

TEST(SaveFiles, AWriteThatFailsSaysSoAndKeepsTheOldFile) {
    TestFolder dir;
    ASSERT_TRUE(WriteSoundData({{2, 1}}, dir / "Setting.xml").ok);
    ScopedFileFaults faults;
    // The fault is set only after the first write, which has to succeed so that there is an old
    // file to keep.
    FileFaults::FillDisk(0);
    FileStatus s = WriteSoundData({{0, 0}}, dir / "Setting.xml");
    EXPECT_FALSE(s.ok);
    // The message names the .tmp file: the new contents go there first, so running out of space
    // does not touch Setting.xml.
    EXPECT_EQ(s.message, "cannot write Setting.xml.tmp: No space left on device");
    // The old 2 and 1 must come back, not the 0 and 0 of the failed write. at(0) throws on an
    // empty list, so a lost file fails the test cleanly.
    EXPECT_EQ(ReadSoundData(dir / "Setting.xml").records.at(0), SoundData(2, 1));
}

}  // namespace
