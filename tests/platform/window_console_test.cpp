// The window's keys: by their place on the keyboard to the game, and none of them while the console
// is open (typing there never presses a key of the game).
#include <gtest/gtest.h>

#include <sstream>

#include "EngineTestKit.h"
#include "platform/Console.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/WindowConsole.h"

namespace {
SDL_Event Key(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    return e;
}

class WindowKeys : public EngineTest {
  protected:
    std::ostringstream out;
    Console console{engine, out};
    WindowConsole wc;
    std::vector<std::string> heard;
    void SetUp() override {
        engine.input().keyHandler = [this](const KeyChord& k) { heard.push_back(keys::Name(k)); };
    }
    void Send(const SDL_Event& e) { RouteKeyEvent(e, wc, console, engine.input()); }
    std::vector<std::string> Heard() {
        heard.clear();
        engine.input().DispatchKeys();
        return heard;
    }
};

TEST_F(WindowKeys, GoToTheGameByPlaceAndNeverWhileTheConsoleIsOpen) {
    // A Korean layout types Hangul at the letters' places: the key is its place, whatever the symbol.
    Send(Key(SDL_SCANCODE_I, 0x3151 /* ㅑ */));
    Send(Key(SDL_SCANCODE_Z, 'z', KMOD_LCTRL));
    Send(Key(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT));
    Send(Key(SDL_SCANCODE_I, 'i', 0, true));  // held down: not again
    EXPECT_EQ(Heard(), (std::vector<std::string>{"I", "Ctrl+Z", "Alt+Enter"}));

    Send(Key(SDL_SCANCODE_GRAVE, '`'));
    ASSERT_TRUE(wc.open);
    for (SDL_Scancode sc :
         {SDL_SCANCODE_S, SDL_SCANCODE_T, SDL_SCANCODE_A, SDL_SCANCODE_F1, SDL_SCANCODE_SLASH})
        Send(Key(sc, 0));
    Send(Typed("sta"));
    Send(Typed("te"));
    Send(Typed("`"));
    EXPECT_EQ(wc.line, "state");
    Send(Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE));
    EXPECT_EQ(wc.line, "stat");
    Send(Key(SDL_SCANCODE_RETURN, SDLK_RETURN));
    EXPECT_EQ(wc.line, "");
    Send(Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));  // closes the console, and is no back key
    EXPECT_FALSE(wc.open);
    EXPECT_TRUE(Heard().empty()) << "a key typed into the console reached the game";
    EXPECT_FALSE(engine.input().GetBackKeyDown());

    Send(Typed("x"));  // text while it is closed goes nowhere
    EXPECT_EQ(wc.line, "");
    Send(Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE));
    EXPECT_EQ(Heard(), std::vector<std::string>{"Escape"});
}
}  // namespace
