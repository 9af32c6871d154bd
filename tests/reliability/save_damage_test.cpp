// Damaged save files, every reader alike: each way a file breaks is named in the message
// (file, record, attribute, reason), and a damaged file gives no records at all.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <functional>
#include <pugixml.hpp>

#include "TestFolder.h"
#include "reliability/DamageKit.h"
#include "save/DataEncryptDecrypt.h"
#include "save/SaveFiles.h"
#include "save/SaveTestXml.h"
#include "save/TextForms.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    ReadStatus status = ReadStatus::Missing;
    std::string message;
    std::size_t records = 0;
    std::size_t repairs = 0;  // lenient values that did not convert
};

// One of the six files, seen the same way whatever its record type.
struct SaveFile {
    std::string name;  // "Player.xml"
    std::string root, element;
    std::vector<std::string> attributes;  // the attributes the reader reads, in writing order
    std::function<Outcome(const fs::path&)> read;
    std::function<void(const fs::path&)> writeGood;  // two records carrying every attribute
    // Both files read, with equal records.
    std::function<bool(const fs::path&, const fs::path&)> sameRecords;
    // The file reads as one record with every field empty.
    std::function<bool(const fs::path&)> oneEmptyRecord;
};

template <class Record>
SaveFile Make(std::string name, std::string root, std::string element, std::vector<std::string> attributes,
              ReadResult<Record> (*read)(const fs::path&),
              FileStatus (*write)(const std::vector<Record>&, const fs::path&), Record sample) {
    return {name,
            root,
            element,
            attributes,
            [read](const fs::path& p) {
                ReadResult<Record> r = read(p);
                if (r.status == ReadStatus::Damaged) {
                    EXPECT_TRUE(r.records.empty()) << r.message;
                }
                return Outcome{r.status, r.message, r.records.size(), r.repairs.count};
            },
            [write, sample](const fs::path& p) {
                ASSERT_TRUE(write({sample, sample}, p).ok);
            },
            [read](const fs::path& a, const fs::path& b) {
                ReadResult<Record> ra = read(a), rb = read(b);
                return ra.ok() && rb.ok() && ra.records == rb.records;
            },
            [read](const fs::path& p) {
                ReadResult<Record> r = read(p);
                return r.ok() && r.records.size() == 1 && r.records[0] == Record();
            }};
}

const std::vector<SaveFile>& Files() {
    static const std::vector<SaveFile> files{
        Make("Player.xml", "currentPlayerData", "PlayerData",
             {"Level", "CurrentExp", "Dollar", "Gold", "MaxSpace"}, ReadPlayerData, WritePlayerData,
             PlayerData(7, 12.5, 300, 4, 20)),
        Make("Slot.xml", "currentSlotData", "SlotData",
             {"SlotNumber", "RailName", "LeftCheck", "MachineName", "Durability", "ProductionItemName"},
             ReadSlotData, WriteSlotData, SlotData(1, "1_Rail", "1_Oven_Black", true, 85, "Baguette")),
        Make("Inventory.xml", "currentInvenData", "InvenData",
             {"ItemName", "Durability", "IsEquip", "EquipSlotNumber"}, ReadInventoryData, WriteInventoryData,
             InventoryData(0, "2_Oven_Blue", 85, true, 3)),
        Make("Building.xml", "currentBuildingData", "BuildingData",
             {"CurrentFloor", "ThemeNum", "HasSnowCityNight", "HasSnowCityDay"}, ReadBuildingData,
             WriteBuildingData, BuildingData(3, 2, true, true)),
        Make("Setting.xml", "currentSoundData", "SoundData", {"EnvSound", "BgmSound"}, ReadSoundData,
             WriteSoundData, SoundData(2, 1)),
        Make("Tutorial.xml", "currentTutorialData", "TutorialData", {"IsCheck"}, ReadTutorialData,
             WriteTutorialData, TutorialData(true)),
    };
    return files;
}

const SaveFile& File(const std::string& name) {
    for (const SaveFile& f : Files())
        if (f.name == name) return f;
    throw std::logic_error("no save file " + name);
}

// Edits the stored form of record `record` (from 1) of a written file.
void EditFile(const fs::path& path, const std::function<void(pugi::xml_node record)>& edit, int record) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    int n = 0;
    for (pugi::xml_node e : doc.document_element().children())
        if (++n == record) edit(e);
    ASSERT_TRUE(doc.save_file(path.c_str()));
}

void SetStored(const fs::path& path, int record, const std::string& attribute, const std::string& stored) {
    EditFile(
        path, [&](pugi::xml_node e) { e.attribute(attribute.c_str()).set_value(stored.c_str()); }, record);
}

// The stored form of one cipher block that deciphers to `block` under the build's key,
// padding or not: what a file damaged inside a block looks like.
std::string StoredBlock(const std::string& block) {
    EXPECT_EQ(block.size(), 16u);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    unsigned char out[32];
    int len = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(DataEncryptDecrypt::BuildKey().data());
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, out, &len, reinterpret_cast<const unsigned char*>(block.data()), 16);
    EVP_CIPHER_CTX_free(ctx);
    unsigned char text[32];
    int n = EVP_EncodeBlock(text, out, len);
    return std::string(reinterpret_cast<char*>(text), static_cast<std::size_t>(n));
}

std::string Base64(const std::string& bytes) {
    std::string text(bytes.size() / 3 * 4 + 8, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

TEST(DamagedSaveFiles, AFileCutShortAtAnyEighthIsNotXml) {
    for (const SaveFile& f : Files()) {
        TestFolder dir;
        f.writeGood(dir / f.name);
        const std::string whole = ReadText(dir / f.name);
        for (std::size_t eighth = 0; eighth < 8; ++eighth) {
            SCOPED_TRACE(f.name + " cut at " + std::to_string(eighth) + "/8");
            WriteText(dir / f.name, CutAt(whole, eighth));
            Outcome r = f.read(dir / f.name);
            EXPECT_EQ(r.status, ReadStatus::Damaged);
            EXPECT_EQ(r.message.rfind(f.name + ": not XML (", 0), 0u) << r.message;
        }
    }
}

TEST(DamagedSaveFiles, AValueThatDoesNotDecipherIsNamedWithItsRecordAndReason) {
    struct Damage {
        const char* what;
        std::function<std::string(const std::string& stored)> damage;
        const char* reason;
    };
    const Damage damages[] = {
        {"character outside Base64", [](const std::string& s) { return s.substr(0, 3) + "!" + s.substr(4); },
         "not Base64"},
        {"17 cipher bytes", [](const std::string&) { return Base64(std::string(17, 'x')); }, "cipher blocks"},
        {"last byte of the block says 0 bytes of padding",
         [](const std::string&) { return StoredBlock(std::string(15, 'a') + '\0'); }, "bad padding"},
        {"padding longer than a block",
         [](const std::string&) { return StoredBlock(std::string(15, 'a') + '\x11'); }, "bad padding"},
        {"padding bytes that disagree",
         [](const std::string&) { return StoredBlock(std::string(13, 'a') + "\x03\x02\x03"); },
         "bad padding"},
        {"another key",
         [](const std::string& s) {
             return DataEncryptDecrypt::encryData(DataEncryptDecrypt::Decrypt(s).value(), kOtherKey);
         },
         "bad padding"},
    };
    for (const SaveFile& f : Files()) {
        // The last attribute of the second record: the first record and the attributes
        // before it are good, and must not be returned.
        const std::string& attribute = f.attributes.back();
        for (const Damage& d : damages) {
            SCOPED_TRACE(f.name + " / " + d.what);
            TestFolder dir;
            f.writeGood(dir / f.name);
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file((dir / f.name).c_str()));
            std::string stored = doc.document_element().last_child().attribute(attribute.c_str()).value();
            SetStored(dir / f.name, 2, attribute, d.damage(stored));
            Outcome r = f.read(dir / f.name);
            EXPECT_EQ(r.status, ReadStatus::Damaged);
            EXPECT_EQ(r.message.rfind(f.name + ": ", 0), 0u) << r.message;
            EXPECT_TRUE(
                HasWords(r.message, {"attribute " + attribute, "record 2", "does not decipher", d.reason}));
        }
    }
}

TEST(DamagedSaveFiles, AnAttributeGivenTwiceIsNamed) {
    for (const SaveFile& f : Files()) {
        for (const std::string& attribute : {f.attributes.front(), f.attributes.back()}) {
            SCOPED_TRACE(f.name + " / " + attribute);
            TestFolder dir;
            f.writeGood(dir / f.name);
            EditFile(
                dir / f.name,
                [&](pugi::xml_node e) {
                    // A second copy with a value that reads well on its own.
                    e.append_attribute(attribute.c_str()).set_value(e.attribute(attribute.c_str()).value());
                },
                1);
            Outcome r = f.read(dir / f.name);
            EXPECT_EQ(r.status, ReadStatus::Damaged);
            EXPECT_TRUE(HasWords(r.message, {f.name, "attribute " + attribute, "record 1", "twice"}));
        }
    }
}

TEST(DamagedSaveFiles, AnElementWithoutAttributesIsTheEmptyRecord) {
    // Absent attributes leave their fields empty; even the strict ones are only strict
    // about the values they find.
    for (const SaveFile& f : Files()) {
        SCOPED_TRACE(f.name);
        TestFolder dir;
        WriteText(dir / f.name, "<" + f.root + "><" + f.element + "/></" + f.root + ">");
        EXPECT_TRUE(f.oneEmptyRecord(dir / f.name));
    }
}

TEST(DamagedSaveFiles, AStrictNumberOutOfRangeFailsTheRead) {
    for (const char* plain : {"2147483648", "-2147483649", "4294967296", "99999999999999999999", "1e3"}) {
        SCOPED_TRACE(plain);
        TestFolder dir;
        File("Slot.xml").writeGood(dir / "Slot.xml");
        SetStored(dir / "Slot.xml", 2, "SlotNumber", Enc(plain));
        Outcome r = File("Slot.xml").read(dir / "Slot.xml");
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_TRUE(HasWords(r.message, {"Slot.xml", "attribute SlotNumber", "record 2", "not an integer",
                                         std::string("\"") + plain + "\""}));
    }
}

TEST(DamagedSaveFiles, ALenientNumberOutOfRangeReadsAsIfAbsent) {
    // Never wrapped, never infinite, never NaN: the field keeps its empty value. Unlike an absent
    // value it is noted as a repair, so that start-up prefers a backup that reads clean.
    struct Case {
        const char* file;
        const char* attribute;
        const char* plain;
    } cases[] = {
        {"Player.xml", "Level", "3.5e38"},          // beyond a float
        {"Player.xml", "CurrentExp", "1e309"},      // beyond a double
        {"Player.xml", "Dollar", "NaN"},            //
        {"Player.xml", "Gold", "-Infinity"},        //
        {"Player.xml", "MaxSpace", "2147483648"},   //
        {"Slot.xml", "Durability", "99999999999"},  //
        {"Inventory.xml", "Durability", "-2147483649"},
        {"Inventory.xml", "EquipSlotNumber", "4294967295"},  // -1 if it wrapped
        {"Building.xml", "CurrentFloor", "4294967298"},      // 2 if it wrapped
        {"Building.xml", "HasSnowCityDay", "2"},
        {"Setting.xml", "BgmSound", "18446744073709551617"},  // 1 if it wrapped
        {"Tutorial.xml", "IsCheck", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.attribute + "=" + c.plain);
        const SaveFile& f = File(c.file);
        TestFolder dir;
        f.writeGood(dir / "bad.xml");
        SetStored(dir / "bad.xml", 1, c.attribute, Enc(c.plain));
        f.writeGood(dir / "absent.xml");
        EditFile(
            dir / "absent.xml", [&](pugi::xml_node e) { e.remove_attribute(c.attribute); }, 1);
        EXPECT_TRUE(f.sameRecords(dir / "bad.xml", dir / "absent.xml"));
        EXPECT_EQ(f.read(dir / "bad.xml").repairs, 1u);
        EXPECT_EQ(f.read(dir / "absent.xml").repairs, 0u);
    }
}

TEST(DamagedStoredValues, EdgesOfBase64AndOfTheCipherBlocks) {
    struct Case {
        const char* what;
        std::string stored;
        CipherFailure why;
    } cases[] = {
        {"only padding", "====", CipherFailure::NotBase64},
        {"three padding characters", "A===", CipherFailure::NotBase64},
        {"padding before a character", "AA=A", CipherFailure::NotBase64},
        {"a second group of padding", Enc("True") + "====", CipherFailure::NotBase64},
        {"a zero byte", std::string("AAAA\0AAA", 8), CipherFailure::NotBase64},
        {"a letter outside ASCII", "\xc3\xa9" + Enc("True").substr(2), CipherFailure::NotBase64},
        {"15 cipher bytes", Base64(std::string(15, 'x')), CipherFailure::NotWholeBlocks},
        {"33 cipher bytes", Base64(std::string(33, 'x')), CipherFailure::NotWholeBlocks},
        {"a whole text block whose padding block is lost", StoredBlock(std::string(16, 'x')),
         CipherFailure::BadPadding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CipherFailure why{};
        EXPECT_EQ(DataEncryptDecrypt::Decrypt(c.stored, DataEncryptDecrypt::BuildKey(), &why), std::nullopt);
        EXPECT_EQ(why, c.why);
    }
    // A block of nothing but padding is the empty text, as the writer makes it.
    EXPECT_EQ(DataEncryptDecrypt::Decrypt(StoredBlock(std::string(16, '\x10'))), "");
}

TEST(DamagedTextForms, NumbersThatAreNotQuiteNumbersDoNotParse) {
    // What a damaged or hand-edited value may decipher to. None of these may reach a field.
    const std::string texts[] = {
        std::string("12\0", 3),      // a zero byte after the digits
        "\xef\xbc\x91\xef\xbc\x92",  // full-width digits
        "\xc2\xa0"
        "5",                                    // a no-break space in front
        std::string(10'000'000, '9'),           // 10 MB of digits
        "0." + std::string(10'000, '0') + "1",  // too small for any float
        "1e-400",
    };
    for (const std::string& t : texts) {
        SCOPED_TRACE(t.substr(0, 16));
        EXPECT_EQ(ParseInt(t), std::nullopt);
        EXPECT_EQ(ParseDouble(t), std::nullopt);
        EXPECT_EQ(ParseFloat(t), std::nullopt);
    }
    // Leading zeros are digits like any other.
    EXPECT_EQ(ParseInt(std::string(40, '0') + "7"), 7);
}

TEST(DamagedSaveFiles, VeryLargeFilesReadOrFailWithAShortMessage) {
    TestFolder dir;
    // 50 MB of good records: all of them read.
    {
        File("Setting.xml").writeGood(dir / "one.xml");
        std::string good = ReadText(dir / "one.xml");
        std::size_t from = good.find("<SoundData"), to = good.find("/>", from) + 2;
        const std::string record = good.substr(from, to - from) + "\n";
        std::string big = "<currentSoundData>\n";
        const std::size_t count = 50'000'000 / record.size();
        big.reserve(count * record.size() + 64);
        for (std::size_t i = 0; i < count; ++i) big += record;
        WriteText(dir / "Setting.xml", big + "</currentSoundData>\n");
        Outcome r = File("Setting.xml").read(dir / "Setting.xml");
        EXPECT_EQ(r.status, ReadStatus::Ok) << r.message;
        EXPECT_EQ(r.records, count);
    }
    // One attribute of 50 MB that is Base64 but no cipher text of this key.
    {
        WriteText(dir / "Player.xml",
                  BuildXml("currentPlayerData", {{"PlayerData", {{"Level", std::string(50'000'000, 'A')}}}}));
        Outcome r = File("Player.xml").read(dir / "Player.xml");
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_EQ(r.message.rfind("Player.xml: attribute Level of record 1 does not decipher (", 0), 0u)
            << r.message;
    }
    // A strict value that deciphers to 10 MB of digits: the message quotes only its start.
    {
        WriteText(
            dir / "Slot.xml",
            BuildXml("currentSlotData", {{"SlotData", {{"SlotNumber", Enc(std::string(10'000'000, '7'))}}}}));
        Outcome r = File("Slot.xml").read(dir / "Slot.xml");
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_TRUE(HasWords(r.message, {"SlotNumber", "record 1", "not an integer", "777..."}));
        EXPECT_LT(r.message.size(), 200u);
    }
    // A text of 40 MB is a text: it reads whole.
    {
        const std::string name(40'000'000, 'R');
        ASSERT_TRUE(
            WriteSlotData({SlotData(0, name, std::nullopt, false, 0, std::nullopt)}, dir / "Slot.xml").ok);
        ReadResult<SlotData> r = ReadSlotData(dir / "Slot.xml");
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.records.at(0).railName, name);
    }
}

}  // namespace
