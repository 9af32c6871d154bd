/*
 * Keeps the window's place in the key-value store between runs and lets the console see and move
 * the window. The load and save functions are handed out as a pair by GameWindowMemory. The
 * component never touches the window itself: it reads the state held in Input and leaves its
 * requests there.
 */
#include "core/GameWindow.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/StateSections.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "save/Prefs.h"

namespace {
constexpr std::string_view kX = "Window.x", kY = "Window.y", kWidth = "Window.width",
                           kHeight = "Window.height", kMaximised = "Window.maximised",
                           kFullscreen = "Window.fullscreen";
}  // namespace

WindowPlacement LoadWindowPlacement() {
    KeyValueStore& s = Prefs();
    WindowPlacement p;
    // All four or nothing: a part missing (or not a number) is no place at all.
    for (std::string_view k : {kX, kY, kWidth, kHeight})
        if (!s.HasKey(k) || s.GetString(k, "?") != "?") return p;
    // Set only after the four checks; an early return leaves the placement as it was constructed.
    p.known = true;
    p.x = s.GetInt(kX);
    p.y = s.GetInt(kY);
    p.width = s.GetInt(kWidth);
    p.height = s.GetInt(kHeight);
    // These two are not among the required keys, and anything but a stored 1 counts as off.
    p.maximised = s.GetInt(kMaximised) == 1;
    p.fullscreen = s.GetInt(kFullscreen) == 1;
    return p;
}

void SaveWindowPlacement(const WindowPlacement& p) {
    KeyValueStore& s = Prefs();
    s.SetInt(kX, p.x);
    s.SetInt(kY, p.y);
    s.SetInt(kWidth, p.width);
    s.SetInt(kHeight, p.height);
    s.SetInt(kMaximised, p.maximised ? 1 : 0);
    s.SetInt(kFullscreen, p.fullscreen ? 1 : 0);
    if (FileStatus st = s.Save(); !st)
        std::cerr << "bakeworks: cannot save the window's place: " << st.message << "\n";
}

WindowMemory GameWindowMemory() {
    return {LoadWindowPlacement, SaveWindowPlacement};
}

void GameWindow::Awake() {
    // A second copy removes its whole object, so the first stays the only instance across scenes.
    if (instance && instance != this) {
        Engine::Get().Destroy(gameObject);
        return;
    }
    instance = this;
    gameObject->persistent = true;
    AddStateSection("window", [](nlohmann::json& s) {
        const Input::Window& w = Engine::Get().input().window;
        // A run without a window gets no "window" entry at all, rather than one full of zeros.
        if (!w.exists) return;
        s["window"] = {{"x", w.x},
                       {"y", w.y},
                       {"width", w.width},
                       {"height", w.height},
                       {"fullscreen", w.fullscreen},
                       {"maximised", w.maximised}};
    });
}

void GameWindow::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameWindow::ToggleFullscreen() {
    // Only raises a flag; the switch happens where Input's requests are served.
    Engine::Get().input().toggleFullscreen = true;
}

void GameWindow::Place(int x, int y, int width, int height) {
    Input& in = Engine::Get().input();
    // The two closing flags ask for a window neither maximised nor full screen.
    in.requestedPlace = {true, x, y, width, height, false, false};
    in.placeRequested = true;
}

BW_REFLECT(GameWindow) {
    r.op("ToggleFullscreen", &GameWindow::ToggleFullscreen);
    r.op("Place", &GameWindow::Place);
}
