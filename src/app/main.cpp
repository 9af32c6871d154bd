// The bakeworks executable: the windowed or headless runner over the game library.
#include <SDL.h>

#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Game.h"
#include "core/GameWindow.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Runner.h"
#include "save/Prefs.h"
#include "save/SaveBook.h"

namespace {
// --export / --import: the save moved in or out without starting the game; one JSON line says how.
int MoveSave(const RunOptions& options) {
    if (!options.saveDir.empty()) Paths::SetSaveFolder(options.saveDir);
    const bool out = !options.exportFile.empty();
    const saves::Outcome o = out ? saves::Export(options.exportFile) : saves::Import(options.importFile);
    ClosePrefs();
    SyncPendingWrites();
    if (o.ok)
        std::cout << nlohmann::json{{out ? "exported" : "imported",
                                     out ? options.exportFile : options.importFile}}
                         .dump()
                  << std::endl;
    else
        std::cout << nlohmann::json{{"error", o.message}}.dump() << std::endl;
    return o.ok ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    options.windowMemory = GameWindowMemory();
    try {
        if (!options.exportFile.empty() || !options.importFile.empty()) return MoveSave(options);
        return options.headless ? RunHeadless(options, SetupGame) : RunWindowed(options, SetupGame);
    } catch (const std::exception& e) {
        // A broken content file (or anything else that cannot be played around) stops the game
        // with its message; nothing saved is touched.
        std::string message = std::string("Bakeworks cannot start: ") + e.what();
        std::cerr << "bakeworks: " << e.what() << "\n";
        if (!options.headless)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bakeworks", message.c_str(), nullptr);
        return 1;
    }
}
