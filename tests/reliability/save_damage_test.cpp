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

// What a read gave, without the record type, so that one table and one set of tests can serve all
// six files.
struct Outcome {
    ReadStatus status = ReadStatus::Missing;
    std::string message;
    std::size_t records = 0;
    std::size_t repairs = 0;  // lenient values that did not convert
};

// One of the six files, seen the same way whatever its record type.
struct SaveFile {
    std::string name;  // "Player.xml"
    // Used to write a file by hand where the writer would not produce the wanted form.
    std::string root, element;
    // Damages() relies on this order: it takes the last entry as the attribute that is read after
    // all the others are found good.
    std::vector<std::string> attributes;  // the attributes the reader reads, in writing order
    std::function<Outcome(const fs::path&)> read;
    // Takes any path, not only one that ends in the file's own name.
    std::function<void(const fs::path&)> writeGood;  // two records carrying every attribute
    // Both files read, with equal records.
    std::function<bool(const fs::path&, const fs::path&)> sameRecords;
    // The file reads as one record with every field empty.
    std::function<bool(const fs::path&)> oneEmptyRecord;
};

// Hides the record type behind std::function. The lambdas hold the function pointers and the
// sample by value, because they are called long after Make has returned.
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
                    // Checked here so that every read made through the table also proves that a
                    // damaged file hands out no records.
                    EXPECT_TRUE(r.records.empty()) << r.message;
                }
                return Outcome{r.status, r.message, r.records.size(), r.repairs.count};
            },
            [write, sample](const fs::path& p) {
                // Two equal records let a test spoil one while the other stays good. ASSERT_TRUE
                // leaves only this lambda on failure, not the calling test, so callers that depend
                // on the file check it with a read.
                ASSERT_TRUE(write({sample, sample}, p).ok);
            },
            [read](const fs::path& a, const fs::path& b) {
                // Both reads must succeed. Two failed reads would each give an empty list, and
                // those would compare equal.
                ReadResult<Record> ra = read(a), rb = read(b);
                return ra.ok() && rb.ok() && ra.records == rb.records;
            },
            [read](const fs::path& p) {
                ReadResult<Record> r = read(p);
                // A default-constructed record is what "empty" means here.
                return r.ok() && r.records.size() == 1 && r.records[0] == Record();
            }};
}

// Built once and never changed, so the references that File() hands out stay valid. The
// constructor arguments do not follow the attribute order everywhere: SlotData takes the machine
// name before the left check, and InventoryData starts with a number that has no attribute in the
// list.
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
    // A mistyped name in a table ends the test with this message instead of quietly skipping the
    // row.
    throw std::logic_error("no save file " + name);
}

// Edits the stored form of record `record` (from 1) of a written file.
void EditFile(const fs::path& path, const std::function<void(pugi::xml_node record)>& edit, int record) {
    // Works on the XML as it lies on disk, so the values that the edit sees and sets are the
    // enciphered ones.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    int n = 0;
    // pugixml leaves comments and the declaration out of the tree by default, so the count covers
    // the record elements. If the file has fewer records than asked for, the edit does not run and
    // the file is saved with its content unchanged.
    for (pugi::xml_node e : doc.document_element().children())
        if (++n == record) edit(e);
    ASSERT_TRUE(doc.save_file(path.c_str()));
}

void SetStored(const fs::path& path, int record, const std::string& attribute, const std::string& stored) {
    // The attribute has to exist already: pugixml gives an empty handle for a missing one, and
    // setting a value on that does nothing.
    EditFile(
        path, [&](pugi::xml_node e) { e.attribute(attribute.c_str()).set_value(stored.c_str()); }, record);
}

// Re-enciphers every attribute of a written file under another key.
void Rekey(const fs::path& path) {
    // The plain values stay the same and the stored ones are still Base64 of whole cipher blocks,
    // so only the padding can give the wrong key away. The file must have been written under the
    // usual key, since the deciphered value is used without a check.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.c_str()));
    for (pugi::xml_node e : doc.document_element().children())
        for (pugi::xml_attribute a : e.attributes())
            a.set_value(
                DataEncryptDecrypt::encryData(*DataEncryptDecrypt::Decrypt(a.value()), kOtherKey).c_str());
    ASSERT_TRUE(doc.save_file(path.c_str()));
}

// One way to damage a good file of two records, and what its read must say.
struct Damage {
    std::string file;  // one of the six
    std::string what;
    std::function<void(const fs::path&)> damage;
    // Compared with the front of the message. The rows written out by hand give all they expect
    // here, while the generated ones give little more than the file name and leave the rest to
    // words.
    std::string starts;                   // the message's start
    std::vector<std::string> words = {};  // and what it holds besides
};

// The ways a stored value fails to decipher, and the reason named.
struct CipherDamage {
    const char* what;
    // A plain function pointer, so the lambdas in the table may not capture anything. Some of them
    // ignore the stored value and build a new one.
    std::string (*damage)(const std::string& stored);
    const char* reason;
};
// The padding rows follow from the rule for 16-byte blocks: the last byte says how many bytes are
// padding, from 1 to 16, and all of those bytes hold that number. 15 letters and a 0 claim no
// padding, 0x11 claims 17 bytes, and 3, 2, 3 claims three bytes of which the middle one disagrees.
// 17 cipher bytes are one more than a block.
const CipherDamage kCipherDamages[] = {
    {"character outside Base64", [](const std::string& s) { return s.substr(0, 3) + "!" + s.substr(4); },
     "not Base64"},
    {"17 cipher bytes", [](const std::string&) { return Base64(std::string(17, 'x')); }, "cipher blocks"},
    {"last byte of the block says 0 bytes of padding",
     [](const std::string&) { return StoredBlock(std::string(15, 'a') + '\0'); }, "bad padding"},
    {"padding longer than a block",
     [](const std::string&) { return StoredBlock(std::string(15, 'a') + '\x11'); }, "bad padding"},
    {"padding bytes that disagree",
     [](const std::string&) { return StoredBlock(std::string(13, 'a') + "\x03\x02\x03"); }, "bad padding"},
    {"another key",
     [](const std::string& s) {
         return DataEncryptDecrypt::encryData(DataEncryptDecrypt::Decrypt(s).value(), kOtherKey);
     },
     "bad padding"},
};

// Collects the rows in three parts: exact messages written by hand, then 16 rows for each of the
// six files (8 cuts, 6 cipher damages, 2 repeated attributes), then slot numbers that are no int.
// Of those, 2147483648 is one above the largest int, 4294967296 would wrap to 0, and 1e3 is small
// enough but not written as an integer. Nothing is damaged here; the test runs each row's function
// later on a fresh file.
std::vector<Damage> Damages() {
    using Path = const fs::path&;
    std::vector<Damage> rows = {
        {"Player.xml", "not XML", [](Path p) { WriteText(p, "PlayerData Level=7"); },
         "Player.xml: not XML ("},
        {"Slot.xml", "empty", [](Path p) { WriteText(p, ""); }, "Slot.xml: not XML ("},
        {"Inventory.xml", "cut in half",
         [](Path p) { WriteText(p, ReadText(p).substr(0, ReadText(p).size() / 2)); },
         "Inventory.xml: not XML ("},
        {"Building.xml", "three bytes short",
         [](Path p) { WriteText(p, ReadText(p).substr(0, ReadText(p).size() - 3)); },
         "Building.xml: not XML ("},
        {"Setting.xml", "another file's root", [](Path p) { WriteText(p, "<currentSlotData/>"); },
         "Setting.xml: root element currentSoundData missing"},
        {"Tutorial.xml", "written under another key", Rekey,
         "Tutorial.xml: attribute IsCheck of record 1 does not decipher (bad padding, probably another key)"},
        {"Player.xml", "written under another key", Rekey,
         "Player.xml: attribute Level of record 1 does not decipher"},
        {"Player.xml", "Base64 of no cipher blocks",
         [](Path p) {
             // The first record is good, which shows that records are counted from 1 and that the
             // second is the one named. Eight Base64 characters ending in two pad signs hold 4
             // bytes, less than one cipher block.
             WriteText(p, BuildXml("currentPlayerData", {{"PlayerData", {{"Level", Enc("1")}}},
                                                         {"PlayerData", {{"Gold", "Z29sZA=="}}}}));
         },
         "Player.xml: attribute Gold of record 2 does not decipher (not a whole number of cipher blocks)"},
        {"Slot.xml", "not Base64 in the third record",
         [](Path p) {
             // An asterisk is outside the Base64 alphabet. Two good records and two good
             // attributes come before it, so the message has to carry the right record number and
             // attribute name.
             WriteText(p, BuildXml("currentSlotData", {{"SlotData", {{"SlotNumber", Enc("0")}}},
                                                       {"SlotData", {{"SlotNumber", Enc("1")}}},
                                                       {"SlotData",
                                                        {{"SlotNumber", Enc("2")},
                                                         {"RailName", Enc("1_Rail")},
                                                         {"LeftCheck", "not*base64"}}}}));
         },
         "Slot.xml: attribute LeftCheck of record 3 does not decipher (not Base64)"},
        {"Slot.xml", "a slot number that is a word",
         [](Path p) {
             // This value deciphers well and fails only when it is converted, so the message can
             // quote the plain text.
             WriteText(p, BuildXml("currentSlotData", {{"SlotData", {{"SlotNumber", Enc("0")}}},
                                                       {"SlotData", {{"SlotNumber", Enc("one")}}}}));
         },
         "Slot.xml: attribute SlotNumber of record 2 is not an integer (\"one\")"},
        {"Slot.xml", "a strict boolean that is a digit",
         [](Path p) {
             // Only True and False are accepted for this attribute. The same "1" in the IsCheck
             // attribute of Tutorial.xml is merely counted as a repair, as a later test shows.
             WriteText(p, BuildXml("currentSlotData", {{"SlotData",
                                                        {{"SlotNumber", Enc("0")},
                                                         {"RailName", Enc("1_Rail")},
                                                         {"LeftCheck", Enc("1")}}}}));
         },
         "Slot.xml: attribute LeftCheck of record 1 is not True or False (\"1\")"},
        {"Inventory.xml", "a strict boolean with control bytes",
         [](Path p) {
             // The line break and the control byte each come out as a question mark, which keeps
             // the message on one line.
             WriteText(
                 p, BuildXml("currentInvenData",
                             {{"InvenData", {{"ItemName", Enc("1_Rail")}, {"IsEquip", Enc("yes\n\x01")}}}}));
         },
         "Inventory.xml: attribute IsEquip of record 1 is not True or False (\"yes??\")"},
        {"Inventory.xml", "not Base64 in the last attribute",
         [](Path p) {
             // IsEquip is left out and must not be complained about: the reader passes over it and
             // reaches the last attribute. Four characters are a proper Base64 length, so it is
             // the characters themselves that are refused.
             WriteText(p, BuildXml("currentInvenData", {{"InvenData",
                                                         {{"ItemName", Enc("1_Rail")},
                                                          {"Durability", Enc("1")},
                                                          {"EquipSlotNumber", "%%%%"}}}}));
         },
         "Inventory.xml: attribute EquipSlotNumber of record 1 does not decipher (not Base64)"},
        {"Building.xml", "a folder",
         [](Path p) {
             // The file has to go first, since a folder cannot be created under a name that is
             // taken. The path still exists, so the read must say Damaged and not Missing.
             fs::remove(p);
             fs::create_directory(p);
         },
         "cannot read Building.xml: Is a directory"},
    };
    for (const SaveFile& f : Files()) {
        // The lambda takes the loop's number by value, because it runs after this loop has ended.
        // No cut leaves a complete document, so every one of them ends as "not XML".
        for (std::size_t eighth = 0; eighth < 8; ++eighth)
            rows.push_back({f.name, "cut at " + std::to_string(eighth) + "/8",
                            [eighth](Path p) { WriteText(p, CutAt(ReadText(p), eighth)); },
                            f.name + ": not XML ("});
        // The last attribute of the second record: the first record and the attributes before it
        // are good, and must not be returned.
        const std::string attribute = f.attributes.back();
        for (const CipherDamage& d : kCipherDamages)
            rows.push_back({f.name,
                            d.what,
                            [attribute, d](Path p) {
                                pugi::xml_document doc;
                                ASSERT_TRUE(doc.load_file(p.c_str()));
                                // A good file holds two records, so the last child is record 2.
                                // The value is copied out before SetStored loads and saves the
                                // file through a document of its own.
                                const std::string stored =
                                    doc.document_element().last_child().attribute(attribute.c_str()).value();
                                SetStored(p, 2, attribute, d.damage(stored));
                            },
                            f.name + ": ",
                            {"attribute " + attribute, "record 2", "does not decipher", d.reason}});
        // Tutorial.xml has a single attribute, so its first and last are the same and it gets this
        // row twice.
        for (const std::string& twice : {f.attributes.front(), f.attributes.back()})
            rows.push_back(
                {f.name,
                 twice + " given twice",
                 [twice](Path p) {
                     // pugixml loads an element with a repeated attribute without complaint, and a
                     // lookup by name finds just the first. The reader therefore has to look for
                     // the second copy itself.
                     EditFile(
                         p,
                         [&](pugi::xml_node e) {
                             // A second copy with a value that reads well on its own.
                             e.append_attribute(twice.c_str()).set_value(e.attribute(twice.c_str()).value());
                         },
                         1);
                 },
                 f.name + ": ",
                 {"attribute " + twice, "record 1", "twice"}});
    }
    // A strict number out of range fails the read.
    for (std::string plain : {"2147483648", "-2147483649", "4294967296", "99999999999999999999", "1e3"})
        rows.push_back({"Slot.xml",
                        "SlotNumber " + plain,
                        [plain](Path p) { SetStored(p, 2, "SlotNumber", Enc(plain)); },
                        "Slot.xml: ",
                        {"attribute SlotNumber", "record 2", "not an integer", "\"" + plain + "\""}});
    return rows;
}

TEST(DamagedSaveFiles, EachDamageIsNamedWithWhereAndWhyAndGivesNoRecords) {
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.file + " / " + d.what);
        TestFolder dir;
        const SaveFile& f = File(d.file);
        f.writeGood(dir / d.file);
        // Shows that the file was good before the damage, so that what follows is caused by the
        // damage alone. It also catches a failed write.
        ASSERT_EQ(f.read(dir / d.file).status, ReadStatus::Ok);
        d.damage(dir / d.file);
        Outcome r = f.read(dir / d.file);
        // That no records come with this status is checked inside the read function that Make
        // builds.
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_EQ(r.message.rfind(d.starts, 0), 0u) << r.message;
        EXPECT_TRUE(HasWords(r.message, d.words));
    }
}

TEST(DamagedSaveFiles, AnElementWithoutAttributesIsTheEmptyRecord) {
    // Absent attributes leave their fields empty; even the strict ones are only strict
    // about the values they find.
    for (const SaveFile& f : Files()) {
        SCOPED_TRACE(f.name);
        TestFolder dir;
        // Written by hand with the file's own root and element names, because the good files carry
        // every attribute.
        WriteText(dir / f.name, "<" + f.root + "><" + f.element + "/></" + f.root + ">");
        EXPECT_TRUE(f.oneEmptyRecord(dir / f.name));
    }
}

TEST(DamagedSaveFiles, ALenientNumberOutOfRangeReadsAsIfAbsent) {
    // Never wrapped, never infinite, never NaN: the field keeps its empty value. Unlike an absent
    // value it is noted as a repair, so that start-up prefers a backup that reads clean.
    struct Case {
        // Strictness belongs to the attribute, not to the file: Durability in Slot.xml is lenient,
        // while SlotNumber in the same file fails the whole read.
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
        // Only record 1 is spoiled. Record 2 stays good in both files, so the comparison also
        // shows that the bad value does not disturb its neighbour.
        SetStored(dir / "bad.xml", 1, c.attribute, Enc(c.plain));
        f.writeGood(dir / "absent.xml");
        EditFile(
            dir / "absent.xml", [&](pugi::xml_node e) { e.remove_attribute(c.attribute); }, 1);
        // This also requires both reads to succeed, so a lenient value that does not convert may
        // not make the file Damaged.
        EXPECT_TRUE(f.sameRecords(dir / "bad.xml", dir / "absent.xml"));
        // Exactly one: a single value in a single record was spoiled, and the repair count is the
        // only thing that tells this file from the one without the attribute.
        EXPECT_EQ(f.read(dir / "bad.xml").repairs, 1u);
        EXPECT_EQ(f.read(dir / "absent.xml").repairs, 0u);
    }
}

TEST(DamagedSaveFiles, VeryLargeFilesReadOrFailWithAShortMessage) {
    TestFolder dir;
    // 50 MB of good records: all of them read.
    {
        File("Setting.xml").writeGood(dir / "one.xml");
        std::string good = ReadText(dir / "one.xml");
        // Cuts the first record out of a file made by the real writer, from its tag up to and
        // including the "/>" that closes it. This works because a record is one element without
        // children and the stored values are Base64, which has no ">".
        std::size_t from = good.find("<SoundData"), to = good.find("/>", from) + 2;
        const std::string record = good.substr(from, to - from) + "\n";
        std::string big = "<currentSoundData>\n";
        // Rounds down to whole records, so the same count can be compared with what the reader
        // returns.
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
        // 50 million characters divide by 4 and decode to 37500000 bytes, which is exactly 2343750
        // blocks of 16. The alphabet and the length are therefore both right, and the value can be
        // refused only after it has been deciphered.
        WriteText(dir / "Player.xml",
                  BuildXml("currentPlayerData", {{"PlayerData", {{"Level", std::string(50'000'000, 'A')}}}}));
        Outcome r = File("Player.xml").read(dir / "Player.xml");
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_EQ(r.message.rfind("Player.xml: attribute Level of record 1 does not decipher (", 0), 0u)
            << r.message;
    }
    // A strict value that deciphers to 10 MB of digits: the message quotes only its start.
    {
        // The value is properly enciphered, so it gets as far as the integer conversion before it
        // fails.
        WriteText(
            dir / "Slot.xml",
            BuildXml("currentSlotData", {{"SlotData", {{"SlotNumber", Enc(std::string(10'000'000, '7'))}}}}));
        Outcome r = File("Slot.xml").read(dir / "Slot.xml");
        EXPECT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_TRUE(HasWords(r.message, {"SlotNumber", "record 1", "not an integer", "777..."}));
        // Quoting the value whole would make a message of 10 MB. The limit leaves room for the
        // file, the record, the attribute, the reason and a short piece of the value.
        EXPECT_LT(r.message.size(), 200u);
    }
    // A text of 40 MB is a text: it reads whole.
    {
        const std::string name(40'000'000, 'R');
        // Goes through the real writer, so the long text is enciphered and deciphered again on its
        // way back.
        ASSERT_TRUE(
            WriteSlotData({SlotData(0, name, std::nullopt, false, 0, std::nullopt)}, dir / "Slot.xml").ok);
        // Calls the typed reader directly, because Outcome carries only the number of records and
        // the name itself has to be compared.
        ReadResult<SlotData> r = ReadSlotData(dir / "Slot.xml");
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.records.at(0).railName, name);
    }
}

}  // namespace
