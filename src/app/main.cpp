// The bakeworks executable: the windowed or headless runner over the game library.
#include <SDL.h>

#include <exception>
#include <iostream>
#include <string>

#include "core/Game.h"
#include "core/GameWindow.h"
#include "platform/Runner.h"

int main(int argc, char** argv) {
    RunOptions options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    options.windowMemory = GameWindowMemory();
    try {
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
