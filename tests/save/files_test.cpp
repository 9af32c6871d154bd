/*
 * Exercises the file layer in a test folder: a replacing write goes through a temporary file and
 * leaves either the old contents or the new, a bad file can be moved aside under a numbered name,
 * and a read tells a missing file from one that fails. Several tests compare the complete folder
 * listing as well as contents, so that a stray temporary or backup shows up. Failures are set
 * through static FileFaults calls, and a ScopedFileFaults object is created before them in each
 * test that uses them.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "TestFolder.h"

namespace {

TEST(Files, AtomicWriteKeepsThePreviousFileAsBackup) {
    TestFolder dir;
    auto file = dir / "Player.xml";
    ASSERT_TRUE(AtomicWrite(file, "one").ok);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Player.xml"});
    ASSERT_TRUE(AtomicWrite(file, "two").ok);
    ASSERT_TRUE(AtomicWrite(file, "three").ok);
    EXPECT_EQ(ReadText(file), "three");
    EXPECT_EQ(ReadText(dir / "Player.xml.bak"), "two");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Player.xml", "Player.xml.bak"}));

    // Without a backup step the old copy stays as it was: "two", not the "three" being replaced.
    // Empty contents are an ordinary write, so the file remains and holds nothing.
    ASSERT_TRUE(AtomicWrite(file, "", KeepBackup::No).ok);
    EXPECT_EQ(ReadText(file), "");
    EXPECT_EQ(ReadText(dir / "Player.xml.bak"), "two");
}

TEST(Files, ALeftoverTemporaryIsNeitherReadNorInTheWay) {
    TestFolder dir;
    auto file = dir / "Slot.xml";
    ASSERT_TRUE(AtomicWrite(file, "good").ok);
    WriteText(TemporaryPath(file), "half a fi");  // as a crash mid-write leaves it
    EXPECT_EQ(ReadWholeFile(file).bytes, "good");
    // The leftover sits at the very path this write uses for its own temporary, so it has to be
    // overwritten; the rename then takes it out of the listing.
    ASSERT_TRUE(AtomicWrite(file, "better").ok);
    EXPECT_EQ(ReadText(file), "better");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Slot.xml", "Slot.xml.bak"}));
}

// Every injected failure: the write reports it, the file and its backup are as before, no
// temporary is left, and the next write goes through.
TEST(Files, NoInjectedFailureLosesTheSavedFile) {
    // `message` is only the expected start of the report. `nth` is the call of that kind that
    // fails, and `mode` decides whether later calls fail too.
    struct Case {
        const char* name;
        FileOp op;
        int nth;
        FaultMode mode;
        const char* message;
    } cases[] = {
        {"first write", FileOp::Write, 1, FaultMode::Once, "cannot write Player.xml.tmp: Input/output error"},
        {"every write", FileOp::Write, 1, FaultMode::FromThenOn, "cannot write Player.xml.tmp"},
        {"flush", FileOp::Flush, 1, FaultMode::Once, "cannot flush Player.xml.tmp: Input/output error"},
        {"every flush", FileOp::Flush, 1, FaultMode::FromThenOn, "cannot flush Player.xml.tmp"},
        {"rename", FileOp::Rename, 1, FaultMode::Once, "cannot replace Player.xml: Input/output error"},
        {"every rename", FileOp::Rename, 1, FaultMode::FromThenOn, "cannot replace Player.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        auto file = dir / "Player.xml";
        // Two different saves, so that a failed write which had already touched the backup would
        // show "old" there instead of "older".
        ASSERT_TRUE(AtomicWrite(file, "older").ok);
        ASSERT_TRUE(AtomicWrite(file, "old").ok);
        ScopedFileFaults faults;
        // Set only after the preparing writes, so that call 1 falls in the write under test.
        FileFaults::FailNth(c.op, c.nth, c.mode);

        FileStatus s = AtomicWrite(file, "new");
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.message.rfind(c.message, 0), 0u) << s.message;
        EXPECT_EQ(ReadText(file), "old");
        EXPECT_EQ(ReadText(dir / "Player.xml.bak"), "older");
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Player.xml", "Player.xml.bak"}));

        FileStatus again = AtomicWrite(file, "newer");
        // A Once fault is used up by the first attempt, so this write succeeds; FromThenOn still
        // fails it, until Clear.
        EXPECT_EQ(again.ok, c.mode == FaultMode::Once) << again.message;
        FileFaults::Clear();
        ASSERT_TRUE(AtomicWrite(file, "newest").ok);
        EXPECT_EQ(ReadText(file), "newest");
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Player.xml", "Player.xml.bak"}));
    }
}

TEST(Files, AFullDiskLeavesTheOldFile) {
    // The new text has 25 bytes, so with room for 3 the write starts and stops partway; both cases
    // must give the same report.
    for (std::uintmax_t room : {0u, 3u}) {  // nothing fits, or the write is cut short
        SCOPED_TRACE(room);
        TestFolder dir;
        auto file = dir / "Inventory.xml";
        ASSERT_TRUE(AtomicWrite(file, "the saved inventory").ok);
        ScopedFileFaults faults;
        FileFaults::FillDisk(room);
        FileStatus s = AtomicWrite(file, "a longer, newer inventory");
        EXPECT_EQ(s.message, "cannot write Inventory.xml.tmp: No space left on device");
        EXPECT_EQ(ReadText(file), "the saved inventory");
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"Inventory.xml"});
        FileFaults::FillDisk(1000);  // space freed
        EXPECT_TRUE(AtomicWrite(file, "a longer, newer inventory").ok);
        EXPECT_EQ(ReadText(file), "a longer, newer inventory");
    }
}

TEST(Files, ABackupThatCannotMoveUpStaysOneSaveOlder) {
    TestFolder dir;
    auto file = dir / "Slot.xml";
    ASSERT_TRUE(AtomicWrite(file, "1").ok);
    ASSERT_TRUE(AtomicWrite(file, "2").ok);
    ScopedFileFaults faults;
    FileFaults::FailNth(FileOp::Rename, 2);  // the first rename puts the new file in place
    // Still a success, because the new contents are in place before the backup is touched. The
    // price is that "2" is lost: the file holds "3" and the backup still "1".
    EXPECT_TRUE(AtomicWrite(file, "3").ok);
    EXPECT_EQ(FileFaults::Seen(FileOp::Rename), 2);
    EXPECT_EQ(ReadText(file), "3");
    EXPECT_EQ(ReadText(dir / "Slot.xml.bak"), "1");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Slot.xml", "Slot.xml.bak"}));
}

TEST(Files, MoveAsideNeverReplacesAnEarlierCopy) {
    TestFolder dir;
    auto file = dir / "Player.xml";
    // With number 1 taken, the next free ones are used: 2, then 3.
    WriteText(dir / "Player.xml.damaged-1", "first");
    WriteText(file, "second");
    MovedAside m = MoveAside(file);
    ASSERT_TRUE(m.ok) << m.message;
    EXPECT_EQ(m.movedTo, dir / "Player.xml.damaged-2");
    WriteText(file, "third");
    EXPECT_EQ(MoveAside(file).movedTo, dir / "Player.xml.damaged-3");
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-1"), "first");
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-2"), "second");
    EXPECT_EQ(ReadText(dir / "Player.xml.damaged-3"), "third");
    EXPECT_FALSE(FileExists(file));

    MovedAside missing = MoveAside(dir / "Nothing.xml");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "cannot move aside Nothing.xml: No such file or directory");
}

TEST(Files, ReadWholeFileTellsMissingFromUnreadable) {
    TestFolder dir;
    EXPECT_EQ(ReadWholeFile(dir / "none").status, FileRead::Status::Missing);
    EXPECT_FALSE(FileExists(dir / "none"));
    // The explicit length 4 keeps the zero byte and what follows it; built from the literal alone,
    // the string would end after "a".
    std::string bytes("a\0b\xff", 4);
    WriteText(dir / "f", bytes);
    EXPECT_TRUE(FileExists(dir / "f"));
    EXPECT_EQ(ReadWholeFile(dir / "f").bytes, bytes);
    std::filesystem::create_directory(dir / "d");
    FileRead d = ReadWholeFile(dir / "d");
    // Failed, not Missing: recovery takes a missing file without a backup for a first run, which
    // would hide a read error.
    EXPECT_EQ(d.status, FileRead::Status::Failed);
    EXPECT_EQ(d.message, "cannot read d: Is a directory");
}

}  // namespace
