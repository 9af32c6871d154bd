/*
 * Keeps the console's lines, draws them, and sorts key and text events between the console and the
 * game. RouteKeyEvent edits the typed line and on Enter copies it to the history and queues it
 * with Console. The open flag decides who gets a key, and Draw shows nothing while it is false.
 */
#include "platform/WindowConsole.h"

#include <cstring>

#include "platform/Console.h"
#include "platform/Input.h"
#include "platform/Render.h"

void WindowConsole::Add(const std::string& s) {
    history.push_back(s);
    while (history.size() > 8) history.pop_front();
}

void WindowConsole::Draw(Renderer& r) {
    if (!open) return;
    r.FillRoundedRect({10, 900, 700, 370}, 16, Color{0.1f, 0.07f, 0.04f, 0.85f});
    // Eight rows, the most that Add keeps, run from 930 to 930 + 7 * 34 = 1168, clear of the typed
    // line at 1240.
    float y = 930;
    for (auto& h : history) {
        r.DrawText(h.size() > 80 ? h.substr(0, 77) + "..." : h, {24, y}, 20, Color::Hex(0xf4f1ea),
                   TextAlign::Left, FontFace::Body);
        y += 34;
    }
    r.DrawText("> " + line + "_", {24, 1240}, 24, Color::Hex(0xf5c84c), TextAlign::Left, FontFace::Body);
}

bool RouteKeyEvent(const SDL_Event& ev, WindowConsole& wc, Console& console, Input& in) {
    if (ev.type == SDL_TEXTINPUT) {
        // The key that opens the console can also arrive as text, so a lone ` is dropped here.
        if (wc.open && std::strcmp(ev.text.text, "`") != 0) wc.line += ev.text.text;
        return true;
    }
    if (ev.type != SDL_KEYDOWN) return false;
    const SDL_Scancode sc = ev.key.keysym.scancode;
    const Uint16 mod = ev.key.keysym.mod;
    const bool ctrl = (mod & KMOD_CTRL) != 0, alt = (mod & KMOD_ALT) != 0;
    if (sc == SDL_SCANCODE_GRAVE && !ctrl && !alt) {
        wc.open = !wc.open;
        // Text input (and with it an input method) is on only while the console is open, so the
        // game's keys are never taken for the composition of a character.
        if (wc.open)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    } else if (wc.open) {
        if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) {
            wc.Add("> " + wc.line);
            console.Enqueue(wc.line);
            wc.line.clear();
        } else if (sc == SDL_SCANCODE_BACKSPACE && !wc.line.empty()) {
            while (!wc.line.empty() && (wc.line.back() & 0xC0) == 0x80) wc.line.pop_back();
            // The loop above removed the trailing bytes of a UTF-8 character (binary 10xxxxxx);
            // this removes its first byte. A three-byte character takes two rounds and this, an
            // ASCII letter only this.
            if (!wc.line.empty()) wc.line.pop_back();
        } else if (sc == SDL_SCANCODE_ESCAPE) {
            wc.open = false;
            SDL_StopTextInput();
        }
    } else if (ev.key.keysym.sym == SDLK_AC_BACK) {
        in.BackKey();
    } else if (!ev.key.repeat) {
        in.KeyDown({int(sc), ctrl, alt});
    }
    return true;
}
