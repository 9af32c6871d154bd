// Start-up on save files that hold what the game never writes: the real game, headless and
// in-process, from its set-up until the play scene has loaded and run two seconds (so the
// auto-save of what was read is in the figure), on each kind of hostile file beside a plain saved
// factory. Headless, the loading routine's designed 0.5 s steps take no wall time, so the figure is
// the work the files cost.
//
//   hostile_saves_bench [--runs N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "TestFolder.h"
#include "save/SaveTestXml.h"

namespace fs = std::filesystem;

namespace {

void WritePlayerWith(const fs::path& dir, const std::string& attribute, const std::string& plain) {
    std::vector<XmlAttr> attrs;
    for (const char* a : {"Level", "CurrentExp", "Dollar", "Gold", "MaxSpace"})
        attrs.push_back({a, Enc(a == attribute ? plain : std::string(a) == "Level" ? "7" : "20")});
    WriteText(dir / "Player.xml", BuildXml("currentPlayerData", {{"PlayerData", attrs}}));
}

std::string Repeated(const std::string& root, const XmlRecord& record, std::size_t count) {
    std::vector<XmlRecord> records(count, record);
    return BuildXml(root, records);
}

struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;  // over a saved one-storey factory
};

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    if (argc == 3 && std::string(argv[1]) == "--runs") runs = std::max(1, std::atoi(argv[2]));
    const fs::path dir = fs::temp_directory_path() / ("bakeworks-hostile-" + std::to_string(::getpid()));
    const Case cases[] = {
        {"a saved factory (no damage)", [](const fs::path&) {}},
        {"MaxSpace of a million digits",
         [](const fs::path& d) { WritePlayerWith(d, "MaxSpace", std::string(1'000'000, '7')); }},
        {"MaxSpace 2147483647", [](const fs::path& d) { WritePlayerWith(d, "MaxSpace", "2147483647"); }},
        {"CurrentFloor 2147483647",
         [](const fs::path& d) {
             WriteText(
                 d / "Building.xml",
                 BuildXml("currentBuildingData", {{"BuildingData", {{"CurrentFloor", Enc("2147483647")}}}}));
         }},
        {"100,000 inventory records",
         [](const fs::path& d) {
             WriteText(d / "Inventory.xml", Repeated("currentInvenData",
                                                     {"InvenData",
                                                      {{"ItemName", Enc("1_Rail")},
                                                       {"Durability", Enc("0")},
                                                       {"IsEquip", Enc("False")},
                                                       {"EquipSlotNumber", Enc("999")}}},
                                                     100'000));
         }},
        {"100,000 board records, all for slot 0",
         [](const fs::path& d) {
             WriteText(
                 d / "Slot.xml",
                 Repeated("currentSlotData",
                          {"SlotData", {{"SlotNumber", Enc("0")}, {"RailName", Enc("1_Rail")}}}, 100'000));
         }},
    };
    std::printf("start-up to the loaded play scene plus 2 s of play, median of %d runs (ms)\n", runs);
    std::printf("%-40s %8s %8s\n", "save files", "median", "max");
    for (const Case& c : cases) {
        std::vector<double> ms;
        for (int r = 0; r < runs; ++r) {
            bench::WriteFactory(dir, 1, PlayerData(7, 0, 5000, 10, 20), 400);
            c.damage(dir);
            auto t0 = std::chrono::steady_clock::now();
            {
                bench::Game game(dir);
                if (!game.loaded()) {
                    std::fprintf(stderr, "hostile_saves_bench: %s: the play scene did not load\n", c.what);
                    return 1;
                }
                for (int i = 0; i < 100; ++i) game.engine.Tick(0.02f);
            }
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-40s %8.1f %8.1f\n", c.what, ms[ms.size() / 2], ms.back());
    }
    fs::remove_all(dir);
    return 0;
}
