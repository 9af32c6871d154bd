// Linked into every test program: it runs headless, without a sound card, and keeps its picture
// cache in the build folder, whether ctest or a person started it. What the environment already
// says wins.
#include <cstdlib>

namespace {
const bool kSet = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("XDG_CACHE_HOME", BAKEWORKS_TEST_CACHE, 0);
    return true;
}();
}  // namespace
