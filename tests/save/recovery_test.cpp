/*
 * Checks how loading a save file chooses between the file, its .bak backup and defaults, and what
 * the choice leaves on disk. The tests save records or write broken text by hand, call
 * LoadWithRecovery, then compare the outcome kind, the records, the messages and the folder.
 * Several then load or save again, because what one load leaves behind must work for the next
 * start. Loads given kPlayerRules also cover single values that do not convert and have to be
 * corrected. The last tests cover the file names in the messages and the Korean particle that
 * follows them.
 */
#include <gtest/gtest.h>

#include "SaveTestXml.h"
#include "TestFolder.h"
#include "save/SaveRecovery.h"
#include "save/SaveRules.h"

namespace {

// GoogleTest builds a new fixture object for each test, so no test sees files another one left.
class Recovery : public ::testing::Test {
  protected:
    // Must stay declared before the two paths: members are initialised in declaration order, and
    // both paths are built from it.
    TestFolder dir;
    std::filesystem::path file = dir / "Player.xml";
    std::filesystem::path backup = dir / "Player.xml.bak";

    // Two saves, so that the backup holds the first.
    void SaveTwice() {
        // Level 3 with 500 dollars is written first and becomes the backup when level 4 with 900
        // dollars replaces it. A failed ASSERT returns from this helper only; the calling test
        // would still go on.
        ASSERT_TRUE(WritePlayerData({{3, 10, 500, 1, 20}}, file).ok);
        ASSERT_TRUE(WritePlayerData({{4, 20, 900, 2, 20}}, file).ok);
    }
    // The same values as the two saves above; change them together. The order is level,
    // experience, dollars, gold, inventory space.
    const PlayerData first{3, 10, 500, 1, 20};
    const PlayerData second{4, 20, 900, 2, 20};
};

TEST_F(Recovery, AGoodFileLoadsQuietly) {
    SaveTwice();
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::Loaded);
    EXPECT_EQ(r.records, std::vector<PlayerData>{second});
    EXPECT_TRUE(r.message.empty());
    EXPECT_FALSE(r.useDefaults());
}

TEST_F(Recovery, NoFileAtAllIsAFirstRun) {
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::FirstRun);
    EXPECT_TRUE(r.useDefaults());
    EXPECT_TRUE(r.message.empty());
    // Loading alone creates nothing, neither a file of defaults nor a backup.
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(Recovery, ADamagedFileIsSetAsideAndTheBackupRestored) {
    SaveTwice();
    // Cut off in the middle of an attribute, so the XML parser itself rejects it.
    WriteText(file, "<currentPlayerData><PlayerData Level=");
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::RestoredFromBackup);
    EXPECT_EQ(r.records, std::vector<PlayerData>{first});
    EXPECT_EQ(r.message, "Player data could not be read and was restored from the backup.");
    EXPECT_EQ(r.messageKr, "플레이어 정보를 읽을 수 없어 백업에서 복구했습니다.");
    EXPECT_NE(r.detail.find("Player.xml: not XML"), std::string::npos) << r.detail;
    EXPECT_NE(r.detail.find("kept as Player.xml.damaged-1"), std::string::npos) << r.detail;

    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{"Player.xml", "Player.xml.bak", "Player.xml.damaged-1"}));
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-1"), "<currentPlayerData><PlayerData Level=");
    // The restore copies the backup and leaves it in place, so two good files exist again at once.
    EXPECT_EQ(ReadText(file), ReadText(backup));
    // The next start finds a good file, and the next save keeps the restored one as backup.
    EXPECT_EQ(LoadWithRecovery(file, ReadPlayerData).kind, LoadKind::Loaded);
    ASSERT_TRUE(WritePlayerData({second}, file).ok);
    EXPECT_EQ(ReadPlayerData(backup).records, std::vector<PlayerData>{first});
}

// The backup is examined even when the main file is good; otherwise its damage would show only on
// the day it is needed. The kind stays Loaded, so only the message tells of it.
TEST_F(Recovery, ADamagedBackupBesideAGoodFileIsSetAsideAndToldOnce) {
    SaveTwice();
    WriteText(backup, "<currentPlayerData><PlayerData Level=");
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::Loaded);
    EXPECT_EQ(r.records, std::vector<PlayerData>{second});
    // The name stands inside the sentence here and is in lower case, "player data", while the
    // restore message begins with it as "Player data".
    EXPECT_EQ(r.message, "The backup of player data was damaged and was set aside; nothing was lost.");
    EXPECT_EQ(r.messageKr, "플레이어 정보 백업이 손상되어 따로 보관했습니다. 잃은 것은 없습니다.");
    EXPECT_NE(r.detail.find("Player.xml.bak: not XML"), std::string::npos) << r.detail;
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Player.xml", "Player.xml.bak.damaged-1"}));
    EXPECT_EQ(ReadText(dir / "Player.xml.bak.damaged-1"), "<currentPlayerData><PlayerData Level=");
    // The next start finds no backup; the next save makes a good one.
    EXPECT_TRUE(LoadWithRecovery(file, ReadPlayerData).message.empty());
    ASSERT_TRUE(WritePlayerData({second}, file).ok);
    EXPECT_TRUE(LoadWithRecovery(file, ReadPlayerData).message.empty());
    // The save turned the file it replaced into the new backup. That file already held the second
    // record, so both now hold the same.
    EXPECT_EQ(ReadPlayerData(backup).records, std::vector<PlayerData>{second});
}

TEST_F(Recovery, AFileMissingBesideItsBackupIsRestored) {
    SaveTwice();
    std::filesystem::remove(file);  // as a crash between setting aside and restoring leaves it
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::RestoredFromBackup);
    // The price of a restore is the latest save: the player is back at level 3 with 500 dollars,
    // not level 4 with 900.
    EXPECT_EQ(r.records, std::vector<PlayerData>{first});
    EXPECT_TRUE(FileExists(file));
}

TEST_F(Recovery, DamageInBothGivesDefaultsAndKeepsBothAside) {
    SaveTwice();
    WriteText(file, "garbage");
    // Well-formed XML this time, so the damage comes to light only when the Level value is
    // deciphered. The two files fail at different stages and both must count as damaged.
    WriteText(backup, "<currentPlayerData><PlayerData Level=\"AAAA\"/></currentPlayerData>");
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::Reset);
    EXPECT_TRUE(r.useDefaults());
    EXPECT_TRUE(r.records.empty());
    EXPECT_EQ(r.message, "Player data could not be read and was reset.");
    EXPECT_FALSE(r.messageKr.empty());
    EXPECT_NE(r.detail.find("Player.xml.bak: attribute Level of record 1 does not decipher"),
              std::string::npos)
        << r.detail;
    // No Player.xml is listed: a reset hands back no records and writes no defaults. Saving them
    // is left to the caller, as the next step does.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Player.xml.bak.damaged-1", "Player.xml.damaged-1"}));
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-1"), "garbage");

    // The game saves its defaults and goes on; a second damage does not replace the first copy.
    ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 300, 0, 20)}, file).ok);
    EXPECT_EQ(LoadWithRecovery(file, ReadPlayerData).kind, LoadKind::Loaded);
    WriteText(file, "garbage again");
    // Reset again, not a restore: the save of the defaults found no file to replace and so made no
    // backup.
    EXPECT_EQ(LoadWithRecovery(file, ReadPlayerData).kind, LoadKind::Reset);
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-1"), "garbage");
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-2"), "garbage again");
}

TEST_F(Recovery, StartUpGoesOnWhenTheDamagedFileCannotBeSetAside) {
    SaveTwice();
    WriteText(file, "garbage");
    // Set up after SaveTwice, so that the first rename counted is the load's own and not one made
    // by a save.
    ScopedFileFaults faults;
    FileFaults::FailNth(FileOp::Rename, 1);  // the move aside
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::RestoredFromBackup);
    EXPECT_EQ(r.records, std::vector<PlayerData>{first});
    EXPECT_NE(r.detail.find("cannot move aside Player.xml"), std::string::npos) << r.detail;
    // The backup is not replaced by the damaged file.
    EXPECT_EQ(ReadPlayerData(file).records, std::vector<PlayerData>{first});
    EXPECT_EQ(ReadPlayerData(backup).records, std::vector<PlayerData>{first});
}

// A player file whose Dollar is `dollar` (plain text), the other values those of `second`.
std::string PlayerWithDollar(const std::string& dollar) {
    // Each value is enciphered properly, so a bad dollar text passes the XML and deciphering
    // stages and fails only when it is converted to a number.
    return BuildXml("currentPlayerData", {{"PlayerData",
                                           {{"Level", Enc("4")},
                                            {"CurrentExp", Enc("20")},
                                            {"Dollar", Enc(dollar)},
                                            {"Gold", Enc("2")},
                                            {"MaxSpace", Enc("20")}}}});
}

// The writer puts corrected records back into the file; the check changes the records in place and
// is given the repairs to report to.
const LoadRules<PlayerData> kPlayerRules{
    WritePlayerData, [](std::vector<PlayerData>& r, Repairs& repairs) { CheckPlayer(r, repairs, {20}); }};

TEST_F(Recovery, AValueThatDoesNotConvertGivesWayToACleanBackup) {
    // Words some number parsers accept, a value beyond the range of a double (about 1.8E+308), and
    // a thousands separator.
    for (const char* dollar : {"NaN", "Infinity", "-Infinity", "1E+400", "12,300"}) {
        SCOPED_TRACE(dollar);
        // A folder for each round, so that the set-aside copy is damaged-1 every time and no
        // backup carries over.
        TestFolder folder;
        const auto f = folder / "Player.xml";
        ASSERT_TRUE(WritePlayerData({first}, f).ok);
        ASSERT_TRUE(WritePlayerData({first}, f).ok);  // the backup holds 500 dollars
        WriteText(f, PlayerWithDollar(dollar));
        Recovered<PlayerData> r = LoadWithRecovery(f, ReadPlayerData, kPlayerRules);
        EXPECT_EQ(r.kind, LoadKind::RestoredFromBackup);
        // The whole record comes from the backup, level 3 included. The good values of the damaged
        // file (level 4, 20 experience) are not mixed with the backup's dollars.
        EXPECT_EQ(r.records, std::vector<PlayerData>{first});
        EXPECT_EQ(r.message, "Player data could not be read and was restored from the backup.");
        EXPECT_NE(r.detail.find("attribute Dollar of record 1 is not a number"), std::string::npos)
            << r.detail;
        EXPECT_EQ(ReadText(folder / "Player.xml.damaged-1"), PlayerWithDollar(dollar));
        EXPECT_EQ(LoadWithRecovery(f, ReadPlayerData, kPlayerRules).kind, LoadKind::Loaded);
    }
}

TEST_F(Recovery, WithoutACleanBackupTheRepairedRecordsAreUsedAndWrittenBackClean) {
    const std::string found = PlayerWithDollar("NaN");
    // Three ways to have no clean backup: none at all, one that is not XML, and one with the same
    // bad value. All must end in the same repair.
    for (const char* backupHolds : {"nothing", "garbage", "NaN too"}) {
        SCOPED_TRACE(backupHolds);
        TestFolder folder;
        const auto f = folder / "Player.xml";
        WriteText(f, found);
        if (std::string(backupHolds) == "garbage") WriteText(folder / "Player.xml.bak", "garbage");
        if (std::string(backupHolds) == "NaN too") WriteText(folder / "Player.xml.bak", found);
        Recovered<PlayerData> r = LoadWithRecovery(f, ReadPlayerData, kPlayerRules);
        EXPECT_EQ(r.kind, LoadKind::Repaired);
        EXPECT_FALSE(r.useDefaults());
        // The lenient value: dollars 0, the rest as read.
        EXPECT_EQ(r.records, (std::vector<PlayerData>{{4, 20, 0, 2, 20}}));
        EXPECT_EQ(r.message, "Player data had invalid values, which were corrected.");
        EXPECT_EQ(r.messageKr, "플레이어 정보를 읽는 중 잘못된 값을 바로잡았습니다.");
        // Kept as found; the file itself now reads clean, so the next start tells nothing.
        EXPECT_EQ(ReadText(folder / "Player.xml.damaged-1"), found);
        EXPECT_EQ(FileExists(folder / "Player.xml.bak.damaged-1"), std::string(backupHolds) != "nothing");
        // A bad backup was moved aside, and the write-back does not make a new one out of the
        // unrepaired file.
        EXPECT_FALSE(FileExists(folder / "Player.xml.bak"));
        Recovered<PlayerData> next = LoadWithRecovery(f, ReadPlayerData, kPlayerRules);
        EXPECT_EQ(next.kind, LoadKind::Loaded);
        // Reading the written file gives the repaired records again, so the correction is not lost
        // or repeated at the next start.
        EXPECT_EQ(next.records, r.records);
    }
}

TEST_F(Recovery, WhenTheFileIsDamagedABackupThatNeedsRepairsIsBetterThanNothing) {
    WriteText(file, "garbage");
    WriteText(backup, PlayerWithDollar("NaN"));
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData, kPlayerRules);
    // Reported as a restore although the backup's dollars had to be corrected from NaN to 0: where
    // the records came from decides the kind.
    EXPECT_EQ(r.kind, LoadKind::RestoredFromBackup);
    EXPECT_EQ(r.records, (std::vector<PlayerData>{{4, 20, 0, 2, 20}}));
    // Both originals are kept aside, and the new Player.xml holds the corrected record. No .bak
    // remains until a later save makes one.
    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{"Player.xml", "Player.xml.bak.damaged-1", "Player.xml.damaged-1"}));
    EXPECT_EQ(LoadWithRecovery(file, ReadPlayerData, kPlayerRules).kind, LoadKind::Loaded);
}

TEST_F(Recovery, AbsentAndEmptyValuesAreTheLenientReadingNotARepair) {
    SaveTwice();
    // An empty value, one of blanks only, and a record with no Dollar attribute at all. Each reads
    // as 0 without a message, unlike "NaN", which also gives 0 but counts as a repair.
    for (const std::string& xml :
         {PlayerWithDollar(""), PlayerWithDollar("  "),
          BuildXml("currentPlayerData", {{"PlayerData", {{"Level", Enc("4")}, {"MaxSpace", Enc("20")}}}})}) {
        WriteText(file, xml);
        Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData, kPlayerRules);
        EXPECT_EQ(r.kind, LoadKind::Loaded);
        ASSERT_EQ(r.records.size(), 1u);
        EXPECT_EQ(r.records[0].dollar, 0);
        EXPECT_TRUE(r.message.empty());
    }
    EXPECT_EQ(ReadPlayerData(backup).records, std::vector<PlayerData>{first});  // never needed
}

TEST_F(Recovery, ARepairThatCannotBeWrittenBackLeavesTheFileAsFound) {
    const std::string found = PlayerWithDollar("NaN");
    WriteText(file, found);
    {
        ScopedFileFaults faults;
        // No byte can be written from here on, so the corrected file cannot be stored.
        FileFaults::FillDisk(0);
        Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData, kPlayerRules);
        EXPECT_EQ(r.kind, LoadKind::Repaired);  // the game still gets the repaired records
        EXPECT_EQ(r.records.at(0).dollar, 0);
        EXPECT_NE(r.detail.find("not written back"), std::string::npos) << r.detail;
    }
    // Neither a damaged-1 copy nor a partly written file remains. Had the original been moved away
    // with nothing put in its place, the next start would see no file and no backup, the same as a
    // first run.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Player.xml"});
    EXPECT_EQ(ReadText(file), found);
}

TEST_F(Recovery, EveryFileHasItsOwnPlayerFacingName) {
    // Not XML and without a backup, so the load ends in the reset message, which shows the name
    // given to this file.
    WriteText(dir / "Slot.xml", "x");
    EXPECT_EQ(LoadWithRecovery(dir / "Slot.xml", ReadSlotData).message,
              "Your factory layout could not be read and was reset.");
    WriteText(dir / "Setting.xml", "x");
    EXPECT_EQ(LoadWithRecovery(dir / "Setting.xml", ReadSoundData).messageKr,
              "사운드 설정을 읽을 수 없어 초기화했습니다.");
    // A good file with a bad backup leads to the other message, so the name is tried in both
    // sentences.
    ASSERT_TRUE(WriteSoundData({SoundData(2, 1)}, dir / "Setting.xml").ok);
    WriteText(dir / "Setting.xml.bak", "x");
    EXPECT_EQ(LoadWithRecovery(dir / "Setting.xml", ReadSoundData).messageKr,
              "사운드 설정 백업이 손상되어 따로 보관했습니다. 잃은 것은 없습니다.");
    ASSERT_TRUE(WriteTutorialData({TutorialData(true)}, dir / "Tutorial.xml").ok);
    WriteText(dir / "Tutorial.xml.bak", "x");
    EXPECT_EQ(LoadWithRecovery(dir / "Tutorial.xml", ReadTutorialData).message,
              "The backup of tutorial progress was damaged and was set aside; nothing was lost.");
}

// The Korean names take the object particle their last syllable is read with, a file the game
// has no name for included: "을" after a final consonant, "를" after a vowel.
TEST_F(Recovery, KoreanNamesTakeTheParticleOfTheirLastSyllable) {
    const struct {
        const char* file;
        const char* kr;
    } files[] = {
        {"Player.xml", "플레이어 정보를"},      {"Slot.xml", "공장 배치를"},
        {"Inventory.xml", "창고 정보를"},       {"Building.xml", "건물 정보를"},
        {"Setting.xml", "사운드 설정을"},       {"Tutorial.xml", "튜토리얼 진행 상황을"},
        {"Other.xml", "저장 파일 Other.xml을"},
    };
    for (const auto& f : files) {
        std::string kr;
        // The name comes through the second argument with its particle attached. None of these
        // files is written here: the file name alone decides it.
        ContentsOf(dir / f.file, &kr);
        EXPECT_EQ(kr, f.kr) << f.file;
    }
    // Digits and Latin letters follow their Korean reading: 2 is "이", ending in a vowel, 3 is "삼"
    // and 10 is "십", ending in consonants. An empty noun gets the bare "를".
    const struct {
        const char* noun;
        const char* withParticle;
    } nouns[] = {
        {"빵", "빵을"},       {"반죽기", "반죽기를"},     {"레일", "레일을"},
        {"Save2", "Save2를"}, {"Save3", "Save3을"},       {"Save10", "Save10을"},
        {"Data", "Data를"},   {"Save.bin", "Save.bin을"}, {"", "를"},
    };
    for (const auto& n : nouns) EXPECT_EQ(WithObjectParticle(n.noun), n.withParticle) << n.noun;
}

}  // namespace
