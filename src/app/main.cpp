// The bakeworks executable: the windowed or headless runner over the game library.
#include "core/Game.h"
#include "platform/Runner.h"

int main(int argc, char** argv) {
    RunOptions options;
    if (auto code = ParseOptions(argc, argv, options)) return *code;
    return options.headless ? RunHeadless(options, SetupGame) : RunWindowed(options, SetupGame);
}
