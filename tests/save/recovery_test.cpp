#include <gtest/gtest.h>

#include "TestFolder.h"
#include "save/SaveRecovery.h"

namespace {

class Recovery : public ::testing::Test {
  protected:
    TestFolder dir;
    std::filesystem::path file = dir / "Player.xml";
    std::filesystem::path backup = dir / "Player.xml.bak";

    // Two saves, so that the backup holds the first.
    void SaveTwice() {
        ASSERT_TRUE(WritePlayerData({{3, 10, 500, 1, 20}}, file).ok);
        ASSERT_TRUE(WritePlayerData({{4, 20, 900, 2, 20}}, file).ok);
    }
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
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(Recovery, ADamagedFileIsSetAsideAndTheBackupRestored) {
    SaveTwice();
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
    EXPECT_EQ(ReadText(file), ReadText(backup));
    // The next start finds a good file, and the next save keeps the restored one as backup.
    EXPECT_EQ(LoadWithRecovery(file, ReadPlayerData).kind, LoadKind::Loaded);
    ASSERT_TRUE(WritePlayerData({second}, file).ok);
    EXPECT_EQ(ReadPlayerData(backup).records, std::vector<PlayerData>{first});
}

TEST_F(Recovery, AFileMissingBesideItsBackupIsRestored) {
    SaveTwice();
    std::filesystem::remove(file);  // as a crash between setting aside and restoring leaves it
    Recovered<PlayerData> r = LoadWithRecovery(file, ReadPlayerData);
    EXPECT_EQ(r.kind, LoadKind::RestoredFromBackup);
    EXPECT_EQ(r.records, std::vector<PlayerData>{first});
    EXPECT_TRUE(FileExists(file));
}

TEST_F(Recovery, DamageInBothGivesDefaultsAndKeepsBothAside) {
    SaveTwice();
    WriteText(file, "garbage");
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
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Player.xml.bak.damaged-1", "Player.xml.damaged-1"}));
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-1"), "garbage");

    // The game saves its defaults and goes on; a second damage does not replace the first copy.
    ASSERT_TRUE(WritePlayerData({PlayerData(1, 0, 300, 0, 20)}, file).ok);
    EXPECT_EQ(LoadWithRecovery(file, ReadPlayerData).kind, LoadKind::Loaded);
    WriteText(file, "garbage again");
    EXPECT_EQ(LoadWithRecovery(file, ReadPlayerData).kind, LoadKind::Reset);
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-1"), "garbage");
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-2"), "garbage again");
}

TEST_F(Recovery, StartUpGoesOnWhenTheDamagedFileCannotBeSetAside) {
    SaveTwice();
    WriteText(file, "garbage");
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

TEST_F(Recovery, EveryFileHasItsOwnPlayerFacingName) {
    WriteText(dir / "Slot.xml", "x");
    EXPECT_EQ(LoadWithRecovery(dir / "Slot.xml", ReadSlotData).message,
              "The factory board could not be read and was reset.");
    WriteText(dir / "Setting.xml", "x");
    EXPECT_EQ(LoadWithRecovery(dir / "Setting.xml", ReadSoundData).messageKr,
              "사운드 설정을 읽을 수 없어 초기화했습니다.");
}

}  // namespace
