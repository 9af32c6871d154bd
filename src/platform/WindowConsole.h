#pragma once
// The in-window console: ` (by its place on the keyboard) opens a command line at the bottom of the
// screen. While it is open every key and every character typed is its own: none reaches the game.
#include <SDL.h>

#include <deque>
#include <string>

class Console;
class Input;
class Renderer;

struct WindowConsole {
    bool open = false;
    std::string line;
    std::deque<std::string> history;
    void Add(const std::string& s);
    void Draw(Renderer& r);
};

// A key or text event of the window, for the console or for the game (Input::KeyDown); other
// events are left alone. Returns whether it was one of the two.
bool RouteKeyEvent(const SDL_Event& ev, WindowConsole& wc, Console& console, Input& in);
