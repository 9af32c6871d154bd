/*
 * Turns the command line into run options, then plays the game in one of two loops: headless, with
 * a fixed time step per frame, or in an SDL window, with frames paced by a clock. Both loops take
 * script lines one at a time from the same reader, hand each to the console once it is idle, pump
 * the console and then tick the engine. The windowed loop also feeds window, pointer and key
 * events into the engine's input, carries out the window changes the game asks for there, and
 * draws. Saves are synced to disk during both loops and again after them.
 */
#include "platform/Runner.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/FramePacer.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/PictureCache.h"
#include "platform/Presentation.h"
#include "platform/Render.h"
#include "platform/WindowConsole.h"

namespace {
// Saves replace their files at once; this puts them on the disk about once a second.
class SyncPump {
  public:
    // Cheap to call on each frame, as the time gate turns most calls away. `last_` moves on before
    // the flush, so a sync that fails is not tried again on the very next call but a second later
    // at the earliest.
    void Tick() {
        auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::seconds(1)) return;
        last_ = now;
        Flush();
    }
    // Ignores the time gate, so the loops can call it once they have ended, for saves made since
    // the last sync. A failure is only reported and the game goes on.
    void Flush() {
        if (PendingSyncs() == 0) return;
        if (FileStatus s = SyncPendingWrites(); !s)
            std::cerr << "bakeworks: cannot sync saves: " << s.message << "\n";
    }

  private:
    // Starts at construction, not at zero, so the first sync comes no sooner than a second into
    // the run.
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

const char* kUsage =
    "usage: bakeworks [--headless] [--save-dir DIR] [--lang kr|en] [--seed N]\n"
    "                 [--clock \"YYYY-MM-DD HH:MM:SS\"] [--adverts SETTINGS] [--script FILE|-]\n"
    "                 [--export FILE | --import FILE]\n"
    "                 [--help] [--version [--verbose]]\n"
    "  --headless   run with no window and no sound, fixed frames, as fast as possible\n"
    "  --save-dir   folder for the save files (default: $XDG_DATA_HOME/bakeworks)\n"
    "  --lang       text language (default: from the system locale)\n"
    "  --seed       seed of the random source\n"
    "  --clock      start the local wall clock at this time (it then stands still unless moved)\n"
    "  --adverts    how the two local advert providers behave, e.g. first=unready,second=failing\n"
    "               (each ready, unready or failing; default: $BAKEWORKS_ADVERTS, else both ready)\n"
    "  --script     run console commands from FILE (or standard input), then exit\n"
    "  --export     write the whole save into FILE (one file to take elsewhere), then exit\n"
    "  --import     replace the save with the one in FILE (the current one is kept as a backup), then exit\n"
    "  --version    the version; with --verbose also how this machine would draw the window\n";

// Without --seed the steady clock's count is used, so runs differ. The test is on `seedGiven` and
// not on the value, which keeps 0 usable as a seed.
EngineConfig ConfigFor(const RunOptions& o, bool headless) {
    EngineConfig c;
    c.headless = headless;
    c.seed = o.seedGiven ? o.seed : uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    return c;
}

// Runs before `setup` in both modes, so setup finds the save folder, clock and adverts in place.
// The clock is replaced only when --clock was given; the advert service is set in either case.
void ApplyCommon(Engine& engine, const RunOptions& o) {
    if (!o.saveDir.empty()) Paths::SetSaveFolder(o.saveDir);
    if (o.clock) engine.SetClock(std::make_unique<ManualClock>(*o.clock));
    engine.SetAdverts(adverts::MakeLocalService(o.adverts));
}

// Reads script lines: a whole file up front, or standard input as lines arrive.
class ScriptSource {
  public:
    // An empty path means no script, and "-" leaves reading to Next. A file is split into lines
    // here; the last line counts even without a line break after it. On failure the reason is kept
    // in `error_`, so callers must look at error() before they use the source.
    explicit ScriptSource(const std::string& path) : path_(path) {
        if (path.empty() || path == "-") return;
        // A folder opens like a file but reads as nothing: it must be an error, not an empty script.
        FileRead file = ReadWholeFile(path);
        if (!file.ok()) {
            // For a missing file the path says enough; other failures add their message in
            // brackets.
            error_ = "cannot open script \"" + path + "\"" +
                     (file.status == FileRead::Status::Missing ? std::string() : " (" + file.message + ")");
            return;
        }
        std::istringstream in(file.bytes);
        std::string line;
        while (std::getline(in, line)) lines_.push_back(line);
    }
    // Says that a script was given, not that lines remain: it stays true after the last one. Both
    // loops rely on this to tell a finished script from a run without one.
    bool active() const { return !path_.empty(); }
    const std::string& error() const { return error_; }
    // Returns false at the end of the script. With "-" it waits until a line or the end of input
    // arrives, and the calling loop waits with it.
    bool Next(std::string& line) {
        if (path_ == "-") {
            if (!std::getline(std::cin, line)) return false;
        } else {
            if (lines_.empty()) return false;
            line = lines_.front();
            lines_.pop_front();
        }
        // Editors may start a UTF-8 file with a byte-order mark; it is not part of the first command.
        if (first_ && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // Cleared after the first line whatever it held, so the same three bytes on a later line
        // are left alone.
        first_ = false;
        return true;
    }

  private:
    std::string path_, error_;
    std::deque<std::string> lines_;
    bool first_ = true;
};
}  // namespace

// Returns nothing when the game should start, otherwise the exit code: 0 after --help or
// --version, 2 for a bad option. Arguments are handled from left to right, so a bad one before
// --help still ends with 2.
std::optional<int> ParseOptions(int argc, char** argv, RunOptions& o) {
    // Read before the arguments, so --adverts is parsed on top of it. An empty variable counts as
    // unset, while a bad one ends the run even if --adverts is given too.
    if (const char* env = std::getenv("BAKEWORKS_ADVERTS"); env && *env) {
        std::string why;
        if (!adverts::ParseSettings(env, o.adverts, why)) {
            std::cerr << "bakeworks: BAKEWORKS_ADVERTS: " << why << "\n";
            return 2;
        }
    }
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves `i` onto it, so the loop's own step lands on the
        // option after it: for "--seed 5 --headless", `i` goes from 1 to 2 here and then to 3. The
        // value is taken whatever it looks like, which lets "--script -" work.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "bakeworks: " << name << " needs a value\n" << kUsage;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--version") {
            std::cout << "bakeworks " << BAKEWORKS_VERSION << "\n";
            // Searches all the arguments because --verbose may stand on either side of --version,
            // and the return below ends the parsing before a later one would be reached.
            for (int k = 1; k < argc; ++k)
                if (std::strcmp(argv[k], "--verbose") == 0)
                    std::cout << "drawing: " << presentation::Probe() << "\n";
            return 0;
        } else if (a == "--verbose") {
            // Only says more with --version.
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--save-dir") {
            const char* v = value("--save-dir");
            if (!v) return 2;
            o.saveDir = v;
        } else if (a == "--lang") {
            const char* v = value("--lang");
            if (!v) return 2;
            o.lang = v;
            if (o.lang != "kr" && o.lang != "en") {
                std::cerr << "bakeworks: --lang must be kr or en\n";
                return 2;
            }
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return 2;
            // Digits only: no sign, nothing beyond 64 bits, so a seed always means what it says.
            const char* end = v + std::strlen(v);
            // Parsing stops at the first character that is not a digit, so both the error and the
            // stopping place are checked: "12" ends at `end`, "12x" stops at the x, "-1" matches
            // nothing, and 18446744073709551616 is out of range.
            auto [stop, ec] = std::from_chars(v, end, o.seed);
            if (!*v || ec != std::errc() || stop != end) {
                std::cerr << "bakeworks: --seed needs a whole number from 0 to 18446744073709551615\n";
                return 2;
            }
            o.seedGiven = true;
        } else if (a == "--clock") {
            const char* v = value("--clock");
            if (!v) return 2;
            o.clock = ClockText::Parse(v);
            if (!o.clock) {
                std::cerr << "bakeworks: --clock needs \"YYYY-MM-DD HH:MM:SS\"\n";
                return 2;
            }
        } else if (a == "--adverts") {
            const char* v = value("--adverts");
            if (!v) return 2;
            std::string why;
            if (!adverts::ParseSettings(v, o.adverts, why)) {
                std::cerr << "bakeworks: --adverts: " << why << "\n";
                return 2;
            }
        } else if (a == "--export" || a == "--import") {
            // The two options share this branch, so the option's own text is passed on for the
            // "needs a value" message.
            const char* v = value(a.c_str());
            if (!v) return 2;
            (a == "--export" ? o.exportFile : o.importFile) = v;
            // Checked after each of the two is stored, so the clash is found in whichever order
            // they come. Giving the same option twice just keeps the last file.
            if (!o.exportFile.empty() && !o.importFile.empty()) {
                std::cerr << "bakeworks: --export and --import cannot be given together\n";
                return 2;
            }
        } else if (a == "--script") {
            const char* v = value("--script");
            if (!v) return 2;
            o.script = v;
        } else {
            std::cerr << "bakeworks: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    return std::nullopt;
}

// Returns 1 if the script cannot be read or the console reports a failure, otherwise 0. The script
// is checked before an engine exists, so a wrong path starts nothing. Without a script the loop
// runs until the engine is asked to quit.
int RunHeadless(const RunOptions& options, const GameSetup& setup) {
    ScriptSource script(options.script);
    if (!script.error().empty()) {
        std::cout << json{{"error", script.error()}}.dump() << std::endl;
        return 1;
    }
    Engine engine(ConfigFor(options, true));
    ApplyCommon(engine, options);
    Console console(engine, std::cout);
    setup(engine, console, options);
    // The same step goes into each tick however long the frame really took, so game time depends
    // on the number of ticks and not on the machine's speed.
    const float dt = options.headlessFrame;
    SyncPump sync;
    for (uint64_t frame = 0;; ++frame) {
        // These frames run without any wait, so even the clock reading inside Tick is done only on
        // each 64th.
        if (frame % 64 == 0) sync.Tick();
        // Checked before the next script line is taken, so lines after a command that quits are
        // not run.
        if (engine.quitRequested()) break;
        // A new line is queued only when the console is idle, so a command that takes several
        // frames holds back the lines after it.
        if (console.idle() && script.active()) {
            std::string line;
            // Reached only with an idle console, so the last command has finished by the time the
            // script's end stops the loop.
            if (!script.Next(line)) break;
            console.Enqueue(line);
        }
        bool busy = console.Pump();
        // Under a script the engine is ticked only while Pump reports work in hand. Ten lines that
        // each finish within their Pump therefore cause no tick at all, and a script's timing
        // rests on its commands alone. Without a script each pass ticks.
        if (busy || !script.active()) engine.Tick(dt);
    }
    sync.Flush();
    return console.failed() ? 1 : 0;
}

namespace {
// The window's clock: waits end early when an event arrives (which stays in the queue).
class SdlPacingClock : public PacingClock {
  public:
    // Seconds since this clock was made. The frame report at the end of the windowed run uses the
    // same reading as its elapsed time.
    double Now() override { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    void WaitFor(double seconds) override {
        // SDL takes whole milliseconds, so the wait is rounded up: 0.0042 s becomes 5 ms. Rounded
        // down, it could end before the frame is due, and a timeout of 0 would return at once and
        // keep the loop spinning, hence the minimum of 1.
        SDL_WaitEventTimeout(nullptr, std::max(1, int(std::ceil(seconds * 1000))));
    }

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

// The window's icon (the launcher's comes from the desktop entry).
void SetIcon(SDL_Window* window) {
    // If the picture cannot be loaded, the window simply keeps its default icon. SDL makes its own
    // copy, so the surface can be freed right away.
    if (SDL_Surface* icon = PictureCache::LoadSvg(Paths::DataFile("assets/icons/bakeworks.svg"), 64, 64)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

// The usable area of every display (without panels and docks), the first one first.
std::vector<DisplayArea> Displays() {
    std::vector<DisplayArea> out;
    // SDL returns a negative count on failure, which skips the loop and gives an empty list.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // Falls back to the display's full bounds when the usable ones are unknown. A display with
        // neither is left out.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
            out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

// An unknown power state counts as not being on battery.
bool OnBattery() {
    return SDL_GetPowerInfo(nullptr, nullptr) == SDL_POWERSTATE_ON_BATTERY;
}
}  // namespace

// Opens things in a fixed order: SDL, the save folder, the window, its renderer, then the engine.
// Each early return undoes what was opened before it and gives 1.
int RunWindowed(const RunOptions& options, const GameSetup& setup) {
    ScriptSource script(options.script);
    if (!script.error().empty()) {
        std::cout << json{{"error", script.error()}}.dump() << std::endl;
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "bakeworks: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first one. "1"
    // asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The window's place is kept in the save folder: it must be known before the window opens.
    if (!options.saveDir.empty()) Paths::SetSaveFolder(options.saveDir);
    const WindowMemory& memory = options.windowMemory;
    // Needs SDL's video part running, because the displays are asked for here. Without a `load`
    // function a default placement goes in.
    const window::Placed placed = window::Place(memory.load ? memory.load() : WindowPlacement{}, Displays());
    const WindowPlacement& at = placed.placement;
    SDL_Window* window = SDL_CreateWindow("Bakeworks", at.x, at.y, at.width, at.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::cerr << "bakeworks: cannot open a window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, window::kMinWidth, window::kMinHeight);
    // The window is created at its normal size and enlarged only afterwards, so it has that size
    // to go back to.
    if (at.maximised) SDL_MaximizeWindow(window);
    if (at.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Keys go to the game as keys: an input method must not take them (the console turns it on).
    SDL_StopTextInput();
    WindowPlacement normal = at;  // the last place and size it had neither maximised nor full screen
    // A saved place that could not be used is written over with the one used at once.
    if (placed.replaced) {
        std::cerr << "bakeworks: the saved window place lies off every display or has no usable size; "
                     "opening at the default size\n";
        if (memory.save) memory.save(normal);
    }
    const presentation::Choice drawing = presentation::CreateRenderer(window);
    SDL_Renderer* sdlr = drawing.renderer;
    if (sdlr) std::cerr << "bakeworks: drawing with " << drawing.description << "\n";
    if (!sdlr) {
        std::cerr << "bakeworks: cannot draw: " << SDL_GetError() << "\n";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // The portrait canvas is scaled to the window and letterboxed, keeping its aspect.
    SDL_RenderSetLogicalSize(sdlr, int(Input::kWidth), int(Input::kHeight));
    // Declared outside the block so that the result outlives it. The block's end destroys the
    // engine, the console and the pacer while the SDL renderer and window still exist.
    int code = 0;
    {
        Engine engine(ConfigFor(options, false));
        engine.SetAudio(OpenAudio(false));  // the device opens with the first sound
        ApplyCommon(engine, options);
        Console console(engine, std::cout);
        WindowConsole wc;
        // This function and the overlay below hold `wc` by reference, so it must live for as long
        // as either can be called.
        console.echo = [&](const std::string& s) { wc.Add(s); };
        // Passing false leaves the SDL renderer with this function, which destroys it at the end.
        auto renderer = std::make_unique<Renderer>(sdlr, false);
        renderer->overlay = [&](Renderer& r) { wc.Draw(r); };
        setup(engine, console, options);

        // Benchmarks pin the pacing mode: BAKEWORKS_PACING=focused|battery|unfocused.
        const char* pinEnv = std::getenv("BAKEWORKS_PACING");
        // When empty, battery and focus follow the system. When set, focus events are ignored and
        // the battery question is answered by the text: "battery" gives true, anything else false.
        // "unfocused" is applied once, right after the pacer is made.
        const std::string pinned = pinEnv ? pinEnv : "";
        SdlPacingClock pacingClock;
        FramePacer pacer(
            pacingClock,
            pinned.empty() ? std::function<bool()>(OnBattery) : [pinned] { return pinned == "battery"; });
        if (pinned == "unfocused") pacer.SetFocused(false);
        SyncPump sync;
        // Start-up benchmark: BAKEWORKS_EXIT_AFTER_FIRST_FRAME=1 leaves at once after the first presented
        // frame, skipping the teardown, so the process's lifetime is its time to the first frame; with
        // BAKEWORKS_FIRST_FRAME_STAMP=FILE it first writes the steady clock's reading (ns) into FILE.
        const char* exitEnv = std::getenv("BAKEWORKS_EXIT_AFTER_FIRST_FRAME");
        const bool exitAfterFirstFrame = exitEnv && std::strcmp(exitEnv, "1") == 0;
        const char* stampEnv = std::getenv("BAKEWORKS_FIRST_FRAME_STAMP");
        // Without a script `scriptDone` is true from the start, so the test that ends a scripted
        // run must also ask active().
        bool running = true, scriptDone = !script.active();
        Input& in = engine.input();
        // What the game sees of the window, and its last normal place and size.
        auto readWindow = [&] {
            const Uint32 flags = SDL_GetWindowFlags(window);
            Input::Window& w = in.window;
            w.exists = true;
            SDL_GetWindowPosition(window, &w.x, &w.y);
            SDL_GetWindowSize(window, &w.width, &w.height);
            w.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
            w.maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
            // `normal` changes only while the window is in its plain state. A window of 540x960
            // that is maximised to 1920x1050 leaves it at 540x960, which is the size used on
            // leaving full screen and the one saved at exit.
            if (!w.fullscreen && !w.maximised && !(flags & SDL_WINDOW_MINIMIZED)) {
                normal.x = w.x;
                normal.y = w.y;
                normal.width = w.width;
                normal.height = w.height;
            }
        };
        // Lets the first tick see the window's state even if no window event has come in.
        readWindow();
        auto setShown = [&](bool shown) {
            // Several events can report one change, such as restored, shown and exposed in a row;
            // only the first pauses or resumes the engine.
            if (shown == pacer.shown()) return;
            engine.Pause(!shown);
            pacer.SetShown(shown);
            if (shown) pacer.Restart();
        };
        while (running) {
            SDL_Event ev;
            // The queue is emptied before anything is drawn. This is also where an event that cut
            // a pacing wait short gets handled.
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT:
                        engine.Quit();
                        running = false;
                        break;
                    case SDL_WINDOWEVENT:
                        switch (ev.window.event) {
                            case SDL_WINDOWEVENT_MINIMIZED:
                            case SDL_WINDOWEVENT_HIDDEN:
                                setShown(false);
                                break;
                            case SDL_WINDOWEVENT_RESTORED:
                            case SDL_WINDOWEVENT_SHOWN:
                            case SDL_WINDOWEVENT_EXPOSED:
                                setShown(true);
                                readWindow();
                                break;
                            case SDL_WINDOWEVENT_MOVED:
                            case SDL_WINDOWEVENT_SIZE_CHANGED:
                            case SDL_WINDOWEVENT_MAXIMIZED:
                                readWindow();
                                break;
                            case SDL_WINDOWEVENT_FOCUS_GAINED:
                                if (pinned.empty()) pacer.SetFocused(true);
                                break;
                            case SDL_WINDOWEVENT_FOCUS_LOST:
                                if (pinned.empty()) pacer.SetFocused(false);
                                break;
                            default:
                                break;
                        }
                        break;
                    case SDL_RENDER_TARGETS_RESET:
                    case SDL_RENDER_DEVICE_RESET:
                        renderer->BackdropLost();
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        // With a logical size set on the renderer, SDL gives pointer positions in
                        // canvas units and not in window pixels, so they are passed on unchanged.
                        if (ev.button.button == SDL_BUTTON_LEFT)
                            in.PointerDown({float(ev.button.x), float(ev.button.y)});
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (ev.button.button == SDL_BUTTON_LEFT)
                            in.PointerUp({float(ev.button.x), float(ev.button.y)});
                        break;
                    case SDL_MOUSEMOTION:
                        in.PointerMove({float(ev.motion.x), float(ev.motion.y)});
                        break;
                    case SDL_KEYDOWN:
                    case SDL_TEXTINPUT:
                        RouteKeyEvent(ev, wc, console, in);
                        break;
                    case SDL_MOUSEWHEEL: {
                        // SDL reverses the sign when the system uses flipped scrolling. Turning it
                        // back gives the game the same direction on each system.
                        const int notches =
                            ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
                        // While the in-window console is open, the wheel does not reach the game.
                        if (!wc.open && notches != 0) in.Wheel(notches);
                        break;
                    }
                    default:
                        break;
                }
            }
            // A `break` inside the switch leaves only the switch, so the outer loop is ended here,
            // after the remaining events were handled and before another frame starts.
            if (!running || engine.quitRequested()) break;
            // Passed on before Due is asked, so a change made in the last tick already counts for
            // this wait.
            pacer.SetBatterySaver(in.batterySaver);
            // Minimised, hidden, or early: sleep until the next frame or a window event.
            if (!pacer.Due()) {
                pacer.WaitUntilDue();
                // Goes back to the events instead of on to drawing, because the wait may have
                // ended for an event and not because a frame is due.
                continue;
            }
            // Unlike the headless run, the step comes from the pacer and can differ from frame to
            // frame.
            const float dt = float(pacer.BeginFrame());
            // At most one line is taken per frame, and the engine ticks on each frame, so ten
            // short commands spread over at least ten frames here.
            if (!scriptDone && console.idle()) {
                std::string line;
                if (script.Next(line))
                    console.Enqueue(line);
                else
                    scriptDone = true;
            }
            console.Pump();
            // Comes after Pump and asks for an idle console, so the script's last command is
            // finished before the window closes.
            if (scriptDone && script.active() && console.idle()) break;
            if (in.keepScreenAwake)
                SDL_DisableScreenSaver();
            else
                SDL_EnableScreenSaver();
            engine.Tick(dt);
            // The game asks for window changes through flags in the input. They are carried out
            // after the tick and before drawing, so the new shape shows in the same frame;
            // clearing the flag makes one request toggle once.
            if (in.toggleFullscreen) {
                // Desktop full screen: the canvas stays letterboxed at its shape.
                in.toggleFullscreen = false;
                const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
                SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                // Back in a window: the place and size it had (not every desktop gives them back).
                if (full && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)) {
                    // Left out for a window that comes back maximised, as `normal` holds its size
                    // from before that.
                    SDL_SetWindowSize(window, normal.width, normal.height);
                    SDL_SetWindowPosition(window, normal.x, normal.y);
                }
                readWindow();
            }
            if (in.placeRequested) {
                in.placeRequested = false;
                // Full screen and the maximised state are left first, because a size or position
                // is meant for a plain window. The size below is raised to the minimum if the
                // request is smaller; the position is used as given.
                SDL_SetWindowFullscreen(window, 0);
                SDL_RestoreWindow(window);
                SDL_SetWindowSize(window, std::max(window::kMinWidth, in.requestedPlace.width),
                                  std::max(window::kMinHeight, in.requestedPlace.height));
                SDL_SetWindowPosition(window, in.requestedPlace.x, in.requestedPlace.y);
                readWindow();
            }
            renderer->Draw(engine);
            SDL_RenderPresent(sdlr);
            if (exitAfterFirstFrame) {
                // Read straight after presenting, so the time spent writing the stamp file is not
                // part of it.
                const auto presented = std::chrono::steady_clock::now().time_since_epoch();
                if (stampEnv && *stampEnv)
                    std::ofstream(stampEnv)
                        << std::chrono::duration_cast<std::chrono::nanoseconds>(presented).count() << "\n";
                // Ends the process without running destructors. The stamp is still complete,
                // because the temporary stream above closes its file at the end of its own
                // statement.
                std::_Exit(0);
            }
            if (pacer.frames() == 1) SetIcon(window);  // after the first frame: not on the way to it
            sync.Tick();
        }
        if (memory.save) {
            // Reads the window a last time while it still exists. What is saved is the normal
            // place and size plus the two state flags, so the next start can open at that size and
            // then maximise or go full screen again.
            readWindow();
            WindowPlacement left = normal;
            left.known = true;
            left.fullscreen = in.window.fullscreen;
            left.maximised = in.window.maximised;
            memory.save(left);
        }
        // A quit event or command has already told the engine; a loop ended by the script running
        // out has not.
        if (!engine.quitRequested()) engine.Quit();
        // Comes after the placement is saved and the engine has quit, so files written by either
        // are synced too.
        sync.Flush();
        // The window benchmark reads how many frames were drawn in how long.
        if (const char* report = std::getenv("BAKEWORKS_FRAME_REPORT"); report && *report)
            std::ofstream(report) << "frames " << pacer.frames() << " seconds " << pacingClock.Now()
                                  << " backdrops " << renderer->backdropRedraws() << "\n";
        code = console.failed() ? 1 : 0;
        // The renderer's cached textures belong to `sdlr`, so it has to go before
        // SDL_DestroyRenderer below.
        renderer.reset();
        // Puts a plain Audio in place of the one opened above while SDL is still running.
        engine.SetAudio(std::make_unique<Audio>());
    }
    SDL_DestroyRenderer(sdlr);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}
