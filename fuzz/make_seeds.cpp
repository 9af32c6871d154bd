// Writes the seed corpora of the fuzz targets: real files made by the game's own writers
// under the build's key, the content files as shipped, and a few broken ones beside them.
//   fuzz_make_seeds fuzz/corpus
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "save/DataEncryptDecrypt.h"
#include "save/SaveArchive.h"
#include "save/SaveFiles.h"

namespace fs = std::filesystem;

namespace {

// The corpus folder. main sets it before the first seed function runs; Put writes below it and
// ImportSeeds also reads finished seeds back from it.
fs::path gRoot;

// Each target has its own sub-folder. A seed of the same name is overwritten and everything else
// stays, so a renamed seed leaves its old file behind.
void Put(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(gRoot / target);
    std::ofstream(gRoot / target / name, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes with the game's writer into a scratch folder, then files the bytes as a seed.
template <class Record>
void SaveSeed(const std::string& target, const std::string& name, const std::vector<Record>& records,
              FileStatus (*write)(const std::vector<Record>&, const fs::path&)) {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path scratch = fs::temp_directory_path() / ("bakeworks-seeds-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    fs::path p = scratch / name;
    // A writer that fails ends the whole run with status 1, so no seed is filed from a half-made
    // file.
    if (!write(records, p)) {
        std::fprintf(stderr, "cannot write %s\n", p.c_str());
        std::exit(1);
    }
    Put(target, name, Slurp(p));
    fs::remove_all(scratch);
}

void SaveFileSeeds() {
    SaveSeed<PlayerData>("player_data", "new-game.xml", {{1, 0, 300, 0, 20}}, WritePlayerData);
    SaveSeed<PlayerData>("player_data", "mid-game.xml", {{17, 1234.5, 98765432.25, 12, 45}}, WritePlayerData);
    // The only player seed with more than one record, with numbers far enough apart in size (1e15,
    // 1e-5) to try the exponent forms of the text.
    SaveSeed<PlayerData>("player_data", "two-records.xml", {{3, 0.1, 1e15, 1e-5, 0}, {4, 2, 3, 4, 5}},
                         WritePlayerData);
    // The optional names come in different mixes: slot 0 has all three, slot 1 only the first,
    // slot 3 none. The reader thus meets both present and absent fields.
    SaveSeed<SlotData>("slot_data", "default-board.xml",
                       {{0, "1_Rail", "1_Chicken", false, 100, "Egg1"},
                        {1, "1_Rail", std::nullopt, true, 0, std::nullopt},
                        {2, "2_Rail", "1_Oven_Black", true, 85, "Baguette"},
                        {3, std::nullopt, std::nullopt, false, 0, std::nullopt}},
                       WriteSlotData);
    SaveSeed<SlotData>("slot_data", "empty-board.xml", {}, WriteSlotData);
    SaveSeed<InventoryData>(
        "inventory_data", "items.xml",
        {{0, "1_Rail", 100, true, 0}, {1, "1_Chicken", 90, true, 0}, {2, "3_Aircon(L)", 100, false, 999}},
        WriteInventoryData);
    SaveSeed<BuildingData>("building_data", "building.xml", {{3, 2, true, false}}, WriteBuildingData);
    SaveSeed<SoundData>("sound_data", "setting.xml", {{2, 1}}, WriteSoundData);
    SaveSeed<TutorialData>("tutorial_data", "done.xml", {TutorialData(true)}, WriteTutorialData);
    SaveSeed<TutorialData>("tutorial_data", "not-done.xml", {TutorialData(false)}, WriteTutorialData);
    // A value the writer never makes: another key.
    Put("tutorial_data", "other-key.xml",
        "<currentTutorialData><TutorialData IsCheck=\"" +
            DataEncryptDecrypt::encryData("True", "0123456789abcdef0123456789abcdef") +
            "\"/></currentTutorialData>");
}

void CipherAndTextSeeds() {
    // The list includes the padding edges: the empty text still takes one whole block (16 bytes,
    // 24 base64 characters), and the 16-byte text takes a second one (32 bytes, 44 characters).
    int n = 0;
    for (std::string plain : {"True", "12.5", "", "0123456789abcdef", "1_Oven_Black", "크림 크루아상"})
        Put("cipher", "stored-" + std::to_string(++n), DataEncryptDecrypt::encryData(plain));
    Put("cipher", "not-base64", "*not base64*");
    // Proper base64, but 20 bytes are not a multiple of the 16-byte block, so this aims at a
    // different failure than the seed above.
    Put("cipher", "twenty-bytes", "AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    // Numbering restarts, giving value-1 to value-16 by place in the list. The integers include
    // the smallest 32-bit value and 2147483648, one past the largest.
    n = 0;
    for (std::string plain : {"300", "12.5", "-0.5", "1E+15", "1.5E+15", "1E-05", "-2147483648", "2147483648",
                              "True", "tRUE", "False", " 7\n", "1.234568E+07", "NaN", "Infinity", "0x10"})
        Put("text_forms", "value-" + std::to_string(++n), plain);
}

// Seed names here are free: FuzzContentFile copies the bytes to the file name the loader expects.
void ContentSeeds(const fs::path& source) {
    const fs::path content = source / "content";
    // Read once and filed twice, because two targets parse this same file through different code.
    const std::string text = Slurp(content / "localizedText.json");
    Put("localization", "shipped.json", text);
    Put("localization", "small.json",
        R"({"engItems":[{"key":"Close","value":"Close"}],"korItems":[{"key":"Close","value":"닫기"}]})");
    // Cut off inside an object, so it fails as JSON. The broken content_text seed is well-formed
    // instead and has wrong types, which gets past the parser to the loader's own checks.
    Put("localization", "broken.json", R"({"engItems":[],"korItems":[{"key":"Close")");
    Put("content_text", "shipped.json", text);
    Put("content_text", "broken.json", R"({"engItems":[{"key":1}],"korItems":{}})");
    Put("items", "shipped.json", Slurp(content / "items.json"));
    Put("items", "broken.json", "{\"items\": [");
    Put("catalogue", "shipped.json", Slurp(content / "catalogue.json"));
    Put("catalogue", "broken.json", "[{\"name\": \"1_Rail\"}]");
    Put("inventory_defaults", "shipped.json", Slurp(content / "inventory.json"));
    Put("inventory_defaults", "broken.json", "{\"maxSpace\": -1, \"items\": []}");
    Put("shops", "shipped.json", Slurp(content / "shops.json"));
    Put("shops", "broken.json", "{\"dollarStore\": {\"offers\": [{\"name\": \"1_Rail\"}, {\"name\": 7}]}}");
    Put("stand", "shipped.json", Slurp(content / "stand.json"));
    Put("stand", "broken.json", "{\"customers\": [], \"bands\": [{\"from\": 2}]}");
    Put("tutorial_steps", "shipped.json", Slurp(content / "tutorial.json"));
    Put("tutorial_steps", "broken.json",
        R"({"railPrize":"1_Rail","machinePrize":"2_MilkCow","railSpeed":0.5,"steps":[{"name":"a","kr":"가","en":"a","delay":0.04,"pose":"talk","press":"GachaBtn","operation":"Tutorial2_2"}]})");
}

void KeyValueSeeds() {
    fs::path scratch = fs::temp_directory_path() / ("bakeworks-seeds-kv-" + std::to_string(::getpid()));
    // A folder left under a reused process id would otherwise lend its old database to the seed.
    fs::remove_all(scratch);
    {
        // The inner block ends the store's life before Slurp reads its file, so the bytes are not
        // taken from under a live store.
        KeyValueStore store;
        store.Open(scratch);
        // fuzz_kv_store asks for these two keys by name, one as an integer and one as text.
        store.SetInt("baguetteNum", 4);
        store.SetString("SaveLastTime", "2026-01-02 03:04:05");
    }
    Put("kv_store", "bakeworks.db", Slurp(scratch / KeyValueStore::kFileName));
    Put("kv_store", "text.db", "this is not a database at all");
    fs::remove_all(scratch);
}

// A whole save in the one-file form: the files of SaveFileSeeds and a store value, and cut short.
void ImportSeeds() {
    SaveArchive a;
    a.game = "0.1.0";
    a.saveFormat = 2;
    a.takenAt = "2027-01-04T07:30:00Z";
    a.kind = "export";
    a.playSeconds = 600;
    // The archive is keyed by the save's file name, not the seed's. SaveFileSeeds must have run
    // already, or these entries would be empty.
    a.files["Player.xml"] = Slurp(gRoot / "player_data" / "mid-game.xml");
    a.files["Building.xml"] = Slurp(gRoot / "building_data" / "building.xml");
    a.store["baguetteNum"] = 4;
    a.store["SaveLastTime"] = std::string("2027-01-04T07:30:00Z");
    const std::string bytes = EncodeArchive(a);
    Put("import_file", "mid-game.bwsave", bytes);
    // Half the bytes, rounded down: the start looks right and the end is gone.
    Put("import_file", "cut-short.bwsave", bytes.substr(0, bytes.size() / 2));
}

void ConsoleSeeds() {
    // Each line becomes a console_line seed, and all of them together, in this order, one script.
    // Keep "quit" last: the script target stops pumping once the engine is asked to quit. Its 300
    // frames of 0.02 also limit how much waiting fits in.
    const char* lines[] = {
        "get PlayerManager.dollar",
        "set PlayerManager.dollar 300",
        "call PlayerManager.SetDollar 25",
        "call LocalizationManager.GetLocalizedValue \"Close\"",
        "wait 0.5",
        "frames 3",
        "tap slot 2",
        "tap \"Button Close\"",
        "drag 100 200 100 900 0.5",
        "key back",
        "spawn Egg1 1.5 -2",
        "state",
        "scene",
        "scene InGame",
        "clock \"2026-01-02 03:04:05\"",
        "clock +3600",
        "pause",
        "resume",
        "# a comment",
        "set LocalizationManager.language \"kr\\n\" # trailing comment",
        "\"unterminated",
        "quit",
    };
    int n = 0;
    std::string script;
    for (const char* line : lines) {
        Put("console_line", "line-" + std::to_string(++n), line);
        // The script target splits its input at line breaks, so each command needs its own.
        script += std::string(line) + "\n";
    }
    Put("console_script", "every-command.txt", script);
    Put("console_script", "clock.txt",
        "clock\nclock \"2026-01-01\"\nclock +86400\nclock -60\nwait 1\nclock\n");
    // One bad use per line: an unknown command, a negative wait, a fractional frame count, a slot
    // that is no number, an unknown key and a scene the target never registers.
    Put("console_script", "errors.txt",
        "frobnicate\nwait -1\nframes 1.5\ntap slot x\nkey front\nscene Nowhere\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
        return 2;
    }
    gRoot = argv[1];
    SaveFileSeeds();
    // Must follow SaveFileSeeds, whose files it packs.
    ImportSeeds();
    CipherAndTextSeeds();
    // The source folder is fixed when the tool is built, so the working directory does not matter
    // for the shipped content.
    ContentSeeds(BAKEWORKS_SOURCE_DIR);
    KeyValueSeeds();
    ConsoleSeeds();
    return 0;
}
