// The one-file form of a whole save (an export, a snapshot): what it writes reads back equal, and
// every kind of bad file is refused as a whole with its one reason, before anything is used.
#include <gtest/gtest.h>
#include <zstd.h>

#include <nlohmann/json.hpp>

#include "TestFolder.h"
#include "save/DataEncryptDecrypt.h"
#include "save/SaveArchive.h"
#include "save/SaveFiles.h"
#include "save/SaveFormat.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
// Hands back the stored bytes untouched, so what goes into the archive is what the writers put on
// disk.
std::string FileText(const fs::path& p) {
    return ReadWholeFile(p).bytes;
}

// A save as the writers make it: a player, a board, an inventory, and two store values.
SaveArchive MidGame(const TestFolder& dir) {
    // The checks here are EXPECT, since ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(WritePlayerData({PlayerData(13, 580, 29894, 90, 30)}, dir / "Player.xml").ok);
    EXPECT_TRUE(
        WriteSlotData({SlotData(0, "1_Rail", "1_Oven_Black", true, 300, "Bread1")}, dir / "Slot.xml").ok);
    // The rail and the oven stand on slot 0 with the same durability, 300 for the oven, that
    // Slot.xml gives. The chicken is in storage, yet the summary counts it as a machine too.
    EXPECT_TRUE(WriteInventoryData({{0, "1_Rail", 500, true, 0},
                                    {1, "1_Oven_Black", 300, true, 0},
                                    {2, "1_Chicken", 500, false, 999}},
                                   dir / "Inventory.xml")
                    .ok);
    SaveArchive a;
    a.game = "0.1.0";
    a.saveFormat = kSaveFormatVersion;
    a.takenAt = "2027-01-04T07:30:00Z";
    a.kind = "export";
    a.playSeconds = 5400;
    a.awaySeconds = 7200;
    for (const char* f : {"Player.xml", "Slot.xml", "Inventory.xml"}) a.files[f] = FileText(dir / f);
    a.store["SaveLastTime"] = std::string("2027-01-04T07:30:00Z");
    a.store["baguetteNum"] = 4;
    return a;
}

// The body of an encoded save, to be changed and signed again (a file made by hand, or by another
// build), so that the check after the checksum is the one that speaks.
json Body(const std::string& encoded) {
    // The search for the line end starts at "sha256", so it finds the second line's end and not
    // the first's: in "bakeworks-save 1\nsha256 ..." the first '\n' is at 16 and "sha256" at 17.
    // What follows is binary and may hold '\n' bytes of its own, so the frame can't be found from
    // the back.
    const std::string frame = encoded.substr(encoded.find('\n', encoded.find("sha256")) + 1);
    // The size is known only if the frame records it, as one made by ZSTD_compress in a single
    // call does. For other input zstd returns a huge error value, and the string could not be
    // made, so only pass a good encoded save.
    std::string plain(ZSTD_getFrameContentSize(frame.data(), frame.size()), '\0');
    plain.resize(ZSTD_decompress(plain.data(), plain.size(), frame.data(), frame.size()));
    return json::parse(plain);
}
// The checksum is taken over the compressed bytes, not the JSON, and the form number stands
// outside it. That lets a test change the form or any field and still have a matching checksum.
std::string Signed(const json& body, int form = kArchiveFormat) {
    const std::string dump = body.dump();
    // Room for the worst case first, then cut to the size really written; spare zero bytes left at
    // the end would be hashed and stored as part of the body.
    std::string text(ZSTD_compressBound(dump.size()), '\0');
    text.resize(ZSTD_compress(text.data(), text.size(), dump.data(), dump.size(), 1));
    return "bakeworks-save " + std::to_string(form) + "\nsha256 " + DataEncryptDecrypt::Sha256Hex(text) +
           "\n" + text;
}
}  // namespace

TEST(SaveArchive, WhatIsWrittenReadsBackEqualWithItsSummary) {
    TestFolder dir;
    const SaveArchive a = MidGame(dir);
    const std::string bytes = EncodeArchive(a);
    // The first two lines take 17 + 7 + 64 + 1 = 89 bytes, so the 80 shown on failure are still
    // text and not compressed data.
    ASSERT_EQ(bytes.rfind("bakeworks-save 1\nsha256 ", 0), 0u) << bytes.substr(0, 80);
    const ArchiveRead r = DecodeArchive(bytes);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.archive, a);
    // The files go as they are stored: enciphered, never in the clear.
    EXPECT_EQ(Body(bytes).dump().find("29894"), std::string::npos);
    EXPECT_EQ(bytes.find(DataEncryptDecrypt::BuildKey()), std::string::npos);
    const SaveSummary s = Summarise(r.archive);
    EXPECT_TRUE(s.hasPlayer);
    EXPECT_EQ(s.level, 13);
    EXPECT_EQ(s.dollar, 29894);
    EXPECT_EQ(s.gold, 90);
    EXPECT_EQ(s.machines, 2);  // the oven and the chicken; the rail is not a machine
}

TEST(SaveArchive, EveryKindOfBadFileIsRefusedWithItsReason) {
    TestFolder dir;
    const std::string good = EncodeArchive(MidGame(dir));
    // As long as a real key, so that only its value differs.
    const std::string otherKey(DataEncryptDecrypt::kKeyLength, 'x');
    struct Case {
        // Each file is built by a function, called inside the loop, so a failure while making it
        // is reported under the case's name.
        const char* what;
        std::function<std::string()> make;
        ArchiveProblem problem;
        const char* says;  // in the message
    };
    const Case cases[] = {
        {"empty", [] { return std::string(); }, ArchiveProblem::NotASave, "not a saved game"},
        {"another program's file", [] { return std::string("<?xml version=\"1.0\"?>\n<doc/>\n"); },
         ArchiveProblem::NotASave, "not a saved game"},
        {"cut in half", [&] { return good.substr(0, good.size() / 2); }, ArchiveProblem::Damaged, "checksum"},
        {"cut after the first line", [&] { return good.substr(0, good.find('\n') + 1); },
         ArchiveProblem::Damaged, "no checksum"},
        {"a body that is not compressed, signed as good",
         [&] {
             // The two header lines are written by hand because Signed would compress the text.
             // With a matching checksum the reader gets as far as decompressing.
             const std::string text = Body(good).dump();
             return "bakeworks-save 1\nsha256 " + DataEncryptDecrypt::Sha256Hex(text) + "\n" + text;
         },
         ArchiveProblem::Damaged, "decompress"},
        {"one byte changed",
         [&] {
             std::string b = good;
             // Flipping the lowest bit always changes the byte and keeps the length, so nothing
             // but the checksum can tell.
             b[b.size() - 10] ^= 1;
             return b;
         },
         ArchiveProblem::Damaged, "checksum"},
        {"a newer form", [&] { return Signed(Body(good), kArchiveFormat + 1); }, ArchiveProblem::Newer,
         "form 2"},
        {"a newer save format",
         [&] {
             // The form in the first line stays at this build's; only the number inside the body
             // is newer.
             json b = Body(good);
             b["saveFormat"] = kSaveFormatVersion + 1;
             return Signed(b);
         },
         ArchiveProblem::Newer, "save format"},
        {"another build's key",
         [&] {
             json b = Body(good);
             // Only the check text is enciphered with the other key. The files still read with
             // this build's, so the refusal has to come from this field.
             b["keyCheck"] = DataEncryptDecrypt::encryData("bakeworks save key check", otherKey);
             return Signed(b);
         },
         ArchiveProblem::OtherKey, "another save key"},
        {"a file that does not read, signed as good",
         [&] {
             json b = Body(good);
             // Both files are bad here, but this case looks only for the first name; the check
             // after the loop looks for both.
             b["files"]["Player.xml"] = "<currentPlayerData><PlayerData Level=\"!!\"/></currentPlayerData>";
             b["files"]["Slot.xml"] = "not xml";
             return Signed(b);
         },
         ArchiveProblem::DamagedFile, "Player.xml"},
        {"a file the game does not save",
         [&] {
             json b = Body(good);
             // The name alone is enough for a refusal, whatever the file holds. This one would
             // also lead out of the save folder.
             b["files"]["../../.bashrc"] = "echo";
             return Signed(b);
         },
         ArchiveProblem::Damaged, "does not save"},
        {"a stored real number",
         [&] {
             json b = Body(good);
             // The same value is accepted as the whole number 4 in the good save, so it is the
             // fraction that is refused.
             b["store"]["baguetteNum"] = 1.5;
             return Signed(b);
         },
         ArchiveProblem::Damaged, "baguetteNum"},
        {"a field missing",
         [&] {
             json b = Body(good);
             b.erase("files");
             return Signed(b);
         },
         ArchiveProblem::Damaged, "missing"},
        {"huge", [] { return "bakeworks-save 1\n" + std::string(kArchiveMaxBytes, ' '); },
         ArchiveProblem::TooLarge, "too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case is 17 bytes over the limit: a first line of 17 with its '\n', then
        // kArchiveMaxBytes spaces.
        const ArchiveRead r = DecodeArchive(c.make());
        EXPECT_EQ(int(r.problem), int(c.problem)) << r.message;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_TRUE(r.archive.files.empty()) << "a refused file gave its contents";
        // Holds for the wrong key's message as well: it may say that the key differs, but not show
        // this build's.
        EXPECT_EQ(r.message.find(DataEncryptDecrypt::BuildKey()), std::string::npos);
        EXPECT_FALSE(ProblemText(r.problem).empty());
    }
    // Two damaged files are both named in the one message.
    json b = Body(good);
    b["files"]["Player.xml"] = "x";
    b["files"]["Slot.xml"] = "y";
    // Passes only if decoding goes on after the first damaged file and gathers the names; stopping
    // there would leave Slot.xml out.
    const ArchiveRead both = DecodeArchive(Signed(b));
    EXPECT_NE(both.message.find("Player.xml"), std::string::npos) << both.message;
    EXPECT_NE(both.message.find("Slot.xml"), std::string::npos) << both.message;
}

TEST(SaveArchive, AFileTooLargeIsNotReadAtAll) {
    TestFolder dir;
    {
        // Seeking past the end and writing one byte gives a file of kArchiveMaxBytes + 2 bytes
        // without filling a buffer that large. The block closes the stream, so the byte is on file
        // before the read below.
        std::ofstream big(dir / "big.bwsave", std::ios::binary);
        big.seekp(std::streamoff(kArchiveMaxBytes) + 1);
        big.put('\n');
    }
    const ArchiveRead r = ReadArchiveFile(dir / "big.bwsave");
    EXPECT_EQ(int(r.problem), int(ArchiveProblem::TooLarge)) << r.message;
    // A file that is not there has its own reason, apart from one that was read and found not to
    // be a save.
    EXPECT_EQ(int(ReadArchiveFile(dir / "none.bwsave").problem), int(ArchiveProblem::Unreadable));
}
