/*
 * Turns lists of save records into XML documents of enciphered attributes and back again. A typed
 * writer hands WriteRecords a lambda that fills one element per record, and the finished text goes
 * to WriteSaveFile in one piece. On the way back, ReadRecords loads the file and ReadRecordsIn
 * parses the bytes, with a fill functor pulling the fields through a RecordReader. The path reader
 * and the bytes reader of a file type share that functor, so both judge the same content alike. A
 * read ends as Ok with notes on values that fell back, as Damaged with no records, or as Missing.
 */
#include "save/SaveFiles.h"

#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <type_traits>

#include "save/DataEncryptDecrypt.h"
#include "save/SaveUnit.h"
#include "save/TextForms.h"

namespace fs = std::filesystem;

namespace {

// ---- writing ---------------------------------------------------------------------------

class RecordWriter {
  public:
    explicit RecordWriter(pugi::xml_node element) : element_(element) {}
    // Appends without looking for an attribute of the same name, so a fill must set a name only
    // once per record: RecordReader::Plain fails a record that repeats a name it reads.
    void Set(const char* attribute, const std::string& plain) {
        element_.append_attribute(attribute).set_value(DataEncryptDecrypt::encryData(plain).c_str());
    }
    // An absent text is written as the empty text.
    void Set(const char* attribute, const std::optional<std::string>& plain) {
        // The file cannot tell absent from empty after this. A caller that needs the difference
        // must leave the attribute out, as WriteSlotData does for an absent rail name.
        Set(attribute, plain.value_or(std::string()));
    }

  private:
    pugi::xml_node element_;
};

// Calls fill(out, record, index) for each record in list order, with the index counted from 0. An
// empty list still writes the root element, so it reads back as Ok with no records and not as
// Missing.
template <class Record, class Fill>
FileStatus WriteRecords(const fs::path& path, const char* root, const char* element,
                        const std::vector<Record>& records, Fill fill) {
    pugi::xml_document doc;
    // The declaration has to be the first node of the document. With one present, pugixml does not
    // add its own default declaration, which would lack the encoding.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node rootNode = doc.append_child(root);
    for (std::size_t i = 0; i < records.size(); ++i) {
        RecordWriter out(rootNode.append_child(element));
        fill(out, records[i], i);
    }
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return WriteSaveFile(path, text.str());
}

// ---- reading ---------------------------------------------------------------------------

// Deciphered values can be anything; keep messages short and printable.
std::string Shown(const std::string& value) {
    std::string out = "\"";
    for (std::size_t i = 0; i < value.size() && i < 32; ++i) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (value.size() > 32) out += "...";
    return out + "\"";
}

// The empty string is blank as well, since the search finds nothing in it.
bool IsBlank(const std::string& value) {
    return value.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

// Reads the listed attributes of one record element. The first failure is kept and every
// later call does nothing, so a reader can chain its fields with &&.
class RecordReader {
  public:
    // Keeps a reference to the repairs, which must outlive the reader; ReadRecordsIn passes the
    // list inside its own result. The number is used only to name the record in messages.
    RecordReader(pugi::xml_node element, std::size_t number, Repairs& repairs)
        : element_(element), number_(number), repairs_(repairs) {}

    // A present attribute sets the field even when its text is empty; an absent one leaves the
    // field as it was, which is std::nullopt in a new record.
    bool Text(const char* attribute, std::optional<std::string>& field) {
        std::optional<std::string> plain;
        if (!Plain(attribute, plain)) return false;
        if (plain) field = std::move(*plain);
        return true;
    }

    // A value that does not parse leaves the field as it is, and is noted as a repair unless it
    // is empty.
    template <class T>
    bool Lenient(const char* attribute, T& field) {
        std::optional<std::string> plain;
        if (!Plain(attribute, plain)) return false;
        // The order matters: TryParse fills the field on success, and only a failed parse is
        // tested for blankness. A Dollar of "abc" in the first record keeps 0 and notes: attribute
        // Dollar of record 1 is not a number ("abc"). False comes back only from Plain, so a bad
        // number never ends the read here.
        if (plain && !TryParse(*plain, field) && !IsBlank(*plain))
            repairs_.Add(Place(attribute) + " " + NotA<T>() + " (" + Shown(*plain) + ")");
        return true;
    }

    // A value that does not parse fails the whole read.
    template <class T>
    bool Strict(const char* attribute, T& field) {
        std::optional<std::string> plain;
        if (!Plain(attribute, plain)) return false;
        // Unlike Lenient, a blank text is not excused here. An absent attribute still passes and
        // keeps the default, which is what lets an empty slot without LeftCheck be read.
        if (plain && !TryParse(*plain, field)) return Fail(attribute, NotA<T>() + " (" + Shown(*plain) + ")");
        return true;
    }

    const std::string& error() const { return error_; }

  private:
    template <class T>
    static std::string NotA() {
        // bool has to be tested first, because std::is_integral_v is true for bool too and the
        // message would speak of an integer.
        if (std::is_same_v<T, bool>) return "is not True or False";
        if (std::is_integral_v<T>) return "is not an integer";
        return "is not a number";
    }
    std::string Place(const char* attribute) const {
        return std::string("attribute ") + attribute + " of record " + std::to_string(number_);
    }

    // Deciphers a present attribute; an absent one gives no value and no error.
    bool Plain(const char* attribute, std::optional<std::string>& plain) {
        pugi::xml_attribute a = element_.attribute(attribute);
        if (!a) return true;
        // The XML library reads a repeated attribute without a word; it is not well-formed.
        for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
            if (std::strcmp(b.name(), attribute) == 0) return Fail(attribute, "is given twice");
        CipherFailure why{};
        plain = DataEncryptDecrypt::Decrypt(a.value(), DataEncryptDecrypt::BuildKey(), &why);
        if (!plain) return Fail(attribute, std::string("does not decipher (") + Describe(why) + ")");
        return true;
    }

    // Returns false in every case, so a caller can fail in one return statement. It overwrites
    // error_, so the first failure is the one reported because the && chains stop at the first
    // false.
    bool Fail(const char* attribute, const std::string& why) {
        error_ = Place(attribute) + " " + why;
        return false;
    }

    pugi::xml_node element_;
    std::size_t number_;
    Repairs& repairs_;
    std::string error_;
};

// All or nothing: one record that fails makes the whole file Damaged, and the records read before
// it are dropped. The name serves only as the prefix of the message.
template <class Record, class Fill>
ReadResult<Record> ReadRecordsIn(const std::string& name, std::string_view bytes, const char* root,
                                 Fill fill) {
    ReadResult<Record> result;
    // Clears what was gathered so far, so that a Damaged result carries neither a partial list nor
    // repairs of records nobody gets.
    auto damaged = [&](const std::string& why) {
        result.status = ReadStatus::Damaged;
        result.records.clear();
        result.repairs = {};
        result.message = name + ": " + why;
        return result;
    };

    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    // Zero bytes end here too, since pugixml reports a document without an element as an error. An
    // empty file is therefore Damaged, not an empty list.
    if (!parsed) {
        return damaged(std::string("not XML (") + parsed.description() + " at byte " +
                       std::to_string(parsed.offset) + ")");
    }
    pugi::xml_node rootNode = doc.child(root);
    // Catches well-formed XML of another kind, such as the board's document read as player data.
    if (!rootNode) return damaged(std::string("root element ") + root + " missing");

    std::size_t number = 0;
    for (pugi::xml_node element : rootNode.children()) {
        // Stray text between the elements is skipped and not counted. The element's own name is
        // not compared, so any child element of the root is read as a record.
        if (element.type() != pugi::node_element) continue;
        RecordReader in(element, ++number, result.repairs);
        // A new record for every element: a field that is absent or does not convert keeps the
        // default from here, not the value of the record before.
        Record record;
        if (!fill(in, record)) return damaged(in.error());
        result.records.push_back(std::move(record));
    }
    result.status = ReadStatus::Ok;
    return result;
}

template <class Record, class Fill>
ReadResult<Record> ReadRecords(const fs::path& path, const char* root, Fill fill) {
    FileRead file = ReadWholeFile(path);
    // The default result has the status Missing and no message, so a file that does not exist is
    // kept apart from one that cannot be read.
    if (file.status == FileRead::Status::Missing) return {};
    if (!file.ok()) {  // the file layer names the file
        ReadResult<Record> result;
        result.status = ReadStatus::Damaged;
        result.message = file.message;
        return result;
    }
    return ReadRecordsIn<Record>(path.filename().string(), file.bytes, root, fill);
}

}  // namespace

void Repairs::Add(std::string note) {
    // Only the text is limited; the count goes up for every note. After six calls there are four
    // notes and a count of 6, and Summary ends in "; and 2 more".
    if (notes.size() < kKept) notes.push_back(std::move(note));
    ++count;
}

std::string Repairs::Summary() const {
    std::string out;
    for (const std::string& n : notes) out += (out.empty() ? "" : "; ") + n;
    if (count > notes.size()) out += "; and " + std::to_string(count - notes.size()) + " more";
    return out;
}

// ---- the six files ---------------------------------------------------------------------

FileStatus WritePlayerData(const std::vector<PlayerData>& playerDatas, const fs::path& filePath) {
    // Root and attribute names must match those on the reading side. A renamed attribute would
    // raise no error there: it counts as absent, and the field stays at 0.
    return WriteRecords(filePath, "currentPlayerData", "PlayerData", playerDatas,
                        [](RecordWriter& out, const PlayerData& d, std::size_t) {
                            out.Set("Level", FloatToText(d.level));
                            out.Set("CurrentExp", DoubleToText(d.currentExp));
                            out.Set("Dollar", DoubleToText(d.dollar));
                            out.Set("Gold", DoubleToText(d.gold));
                            out.Set("MaxSpace", IntToText(d.maxSpace));
                        });
}

namespace {
// Being Lenient does not excuse everything: an attribute that is repeated or does not decipher
// still fails the file. The chain's order decides which of several failures is reported.
const auto kPlayerFill = [](RecordReader& in, PlayerData& d) {
    return in.Lenient("Level", d.level) && in.Lenient("CurrentExp", d.currentExp) &&
           in.Lenient("Dollar", d.dollar) && in.Lenient("Gold", d.gold) && in.Lenient("MaxSpace", d.maxSpace);
};
}  // namespace

ReadResult<PlayerData> ReadPlayerData(const fs::path& filePath) {
    return ReadRecords<PlayerData>(filePath, "currentPlayerData", kPlayerFill);
}

ReadResult<PlayerData> ReadPlayerDataText(std::string_view bytes, const std::string& name) {
    return ReadRecordsIn<PlayerData>(name, bytes, "currentPlayerData", kPlayerFill);
}

FileStatus WriteSlotData(const std::vector<SlotData>& slotDatas, const fs::path& filePath) {
    return WriteRecords(filePath, "currentSlotData", "SlotData", slotDatas,
                        [](RecordWriter& out, const SlotData& d, std::size_t) {
                            out.Set("SlotNumber", IntToText(d.slotNumber));
                            // Absence is stored by leaving the attributes out, so that RailName
                            // reads back as std::nullopt and not as an empty name. The leftCheck
                            // of a record without a rail is not stored and reads back as false.
                            if (d.railName) {
                                out.Set("RailName", d.railName);
                                out.Set("LeftCheck", BoolToText(d.leftCheck));
                            }
                            if (d.machineName) {
                                out.Set("MachineName", d.machineName);
                                out.Set("Durability", IntToText(d.currentDurability));
                                out.Set("ProductionItemName", d.productionItemName);
                            }
                        });
}

namespace {
// Parts that the writer left out pass as absent, so an element with only SlotNumber gives an empty
// slot. A LeftCheck that is present but does not parse makes the whole board Damaged, while a bad
// Durability stays 0 with a note.
const auto kSlotFill = [](RecordReader& in, SlotData& d) {
    return in.Strict("SlotNumber", d.slotNumber) && in.Text("RailName", d.railName) &&
           in.Strict("LeftCheck", d.leftCheck) && in.Text("MachineName", d.machineName) &&
           in.Lenient("Durability", d.currentDurability) &&
           in.Text("ProductionItemName", d.productionItemName);
};
}  // namespace

ReadResult<SlotData> ReadSlotData(const fs::path& filePath) {
    return ReadRecords<SlotData>(filePath, "currentSlotData", kSlotFill);
}

ReadResult<SlotData> ReadSlotDataText(std::string_view bytes, const std::string& name) {
    return ReadRecordsIn<SlotData>(name, bytes, "currentSlotData", kSlotFill);
}

FileStatus WriteInventoryData(const std::vector<InventoryData>& inventoryDatas, const fs::path& filePath) {
    return WriteRecords(filePath, "currentInvenData", "InvenData", inventoryDatas,
                        [](RecordWriter& out, const InventoryData& d, std::size_t position) {
                            // The position comes from WriteRecords, so the numbers run from 0
                            // without gaps whatever the records hold.
                            out.Set("SlotNumber", IntToText(static_cast<std::int32_t>(position)));
                            out.Set("ItemName", d.itemName);
                            out.Set("Durability", IntToText(d.currentDurability));
                            out.Set("IsEquip", BoolToText(d.isEquip));
                            out.Set("EquipSlotNumber", IntToText(d.equipSlotNumber));
                        });
}

namespace {
// Since SlotNumber is skipped, slotNumber is 0 in every record read; callers must go by the index
// in the list.
const auto kInventoryFill = [](RecordReader& in, InventoryData& d) {
    return in.Text("ItemName", d.itemName) && in.Lenient("Durability", d.currentDurability) &&
           in.Strict("IsEquip", d.isEquip) && in.Lenient("EquipSlotNumber", d.equipSlotNumber);
};
}  // namespace

ReadResult<InventoryData> ReadInventoryData(const fs::path& filePath) {
    // SlotNumber is not read: the list order is the inventory order.
    return ReadRecords<InventoryData>(filePath, "currentInvenData", kInventoryFill);
}

ReadResult<InventoryData> ReadInventoryDataText(std::string_view bytes, const std::string& name) {
    return ReadRecordsIn<InventoryData>(name, bytes, "currentInvenData", kInventoryFill);
}

FileStatus WriteBuildingData(const std::vector<BuildingData>& buildingDatas, const fs::path& filePath) {
    return WriteRecords(filePath, "currentBuildingData", "BuildingData", buildingDatas,
                        [](RecordWriter& out, const BuildingData& d, std::size_t) {
                            out.Set("CurrentFloor", IntToText(d.currentFloor));
                            out.Set("ThemeNum", IntToText(d.themeNum));
                            out.Set("HasSnowCityNight", BoolToText(d.hasSnowCityNight));
                            out.Set("HasSnowCityDay", BoolToText(d.hasSnowCityDay));
                        });
}

namespace {
// The two flags are lenient, unlike the board's LeftCheck and the inventory's IsEquip: a value
// that does not parse leaves false and a note, and the building still loads.
const auto kBuildingFill = [](RecordReader& in, BuildingData& d) {
    return in.Lenient("CurrentFloor", d.currentFloor) && in.Lenient("ThemeNum", d.themeNum) &&
           in.Lenient("HasSnowCityNight", d.hasSnowCityNight) &&
           in.Lenient("HasSnowCityDay", d.hasSnowCityDay);
};
}  // namespace

ReadResult<BuildingData> ReadBuildingData(const fs::path& filePath) {
    return ReadRecords<BuildingData>(filePath, "currentBuildingData", kBuildingFill);
}

ReadResult<BuildingData> ReadBuildingDataText(std::string_view bytes, const std::string& name) {
    return ReadRecordsIn<BuildingData>(name, bytes, "currentBuildingData", kBuildingFill);
}

FileStatus WriteSoundData(const std::vector<SoundData>& soundDatas, const fs::path& filePath) {
    return WriteRecords(filePath, "currentSoundData", "SoundData", soundDatas,
                        [](RecordWriter& out, const SoundData& d, std::size_t) {
                            out.Set("EnvSound", IntToText(d.envSound));
                            out.Set("BgmSound", IntToText(d.bgmSound));
                        });
}

namespace {
// A volume that does not convert becomes 0 with a repair note. No range is checked here, so a
// number outside the expected range passes as it is.
const auto kSoundFill = [](RecordReader& in, SoundData& d) {
    return in.Lenient("EnvSound", d.envSound) && in.Lenient("BgmSound", d.bgmSound);
};
}  // namespace

ReadResult<SoundData> ReadSoundData(const fs::path& filePath) {
    return ReadRecords<SoundData>(filePath, "currentSoundData", kSoundFill);
}

ReadResult<SoundData> ReadSoundDataText(std::string_view bytes, const std::string& name) {
    return ReadRecordsIn<SoundData>(name, bytes, "currentSoundData", kSoundFill);
}

FileStatus WriteTutorialData(const std::vector<TutorialData>& tutorialDatas, const fs::path& filePath) {
    return WriteRecords(filePath, "currentTutorialData", "TutorialData", tutorialDatas,
                        [](RecordWriter& out, const TutorialData& d, std::size_t) {
                            out.Set("IsCheck", BoolToText(d.isCheck));
                        });
}

namespace {
const auto kTutorialFill = [](RecordReader& in, TutorialData& d) { return in.Lenient("IsCheck", d.isCheck); };
}  // namespace

ReadResult<TutorialData> ReadTutorialData(const fs::path& filePath) {
    return ReadRecords<TutorialData>(filePath, "currentTutorialData", kTutorialFill);
}

ReadResult<TutorialData> ReadTutorialDataText(std::string_view bytes, const std::string& name) {
    return ReadRecordsIn<TutorialData>(name, bytes, "currentTutorialData", kTutorialFill);
}

// Parses the bytes in full with the reader for that name and throws the records away. Values that
// only needed a repair do not count as damage, because the read is still Ok.
std::string SaveFileDamage(const std::string& name, std::string_view bytes) {
    auto damage = [](const auto& read) { return read.ok() ? std::string() : read.message; };
    // substr(1) drops the leading "/" of the constant, so the name must be the bare file name in
    // exactly this spelling.
    if (name == kPlayerFileName.substr(1)) return damage(ReadPlayerDataText(bytes, name));
    if (name == kSlotFileName.substr(1)) return damage(ReadSlotDataText(bytes, name));
    if (name == kInventoryFileName.substr(1)) return damage(ReadInventoryDataText(bytes, name));
    if (name == kBuildingFileName.substr(1)) return damage(ReadBuildingDataText(bytes, name));
    if (name == kSettingFileName.substr(1)) return damage(ReadSoundDataText(bytes, name));
    if (name == kTutorialFileName.substr(1)) return damage(ReadTutorialDataText(bytes, name));
    // An unknown name is refused without looking at the bytes.
    return name + ": not a save file of the game";
}
