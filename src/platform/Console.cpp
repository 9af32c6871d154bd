/*
 * Carries out text commands on the engine, its input and the reflected classes. Pump takes lines
 * off the queue and hands them to Run, which splits a line, picks a branch by the first word and
 * prints an answer or an error. The two share the blocking state: commands set waitUntil_,
 * framesLeft_ or gesture_, blocked() reads them, and Pump works them off, so calling Pump more or
 * less than once a frame would upset counts and drags. Helpers throw on a bad target or value, and
 * Run turns that into an error answer in one place.
 */
#include "platform/Console.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/Reflect.h"
#include "platform/Render.h"

Console::Console(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

void Console::Enqueue(const std::string& line) {
    queue_.push_back(line);
}

// Invalid UTF-8 is replaced here, where the library would throw by default. Run's catch block
// prints through this method too, and an exception raised there would leave Run. The echo hook
// gets the same text without the line break.
void Console::Print(const json& j) {
    std::string s = j.dump(-1, ' ', false, json::error_handler_t::replace);
    out_ << s << "\n";
    out_.flush();
    if (echo) echo(s);
}

namespace {
// The first `most` characters of `text` (UTF-8; a stray byte counts as one), "..." marking a cut.
std::string Cut(const std::string& text, std::size_t most) {
    // Characters are counted at their first byte, so the cut falls in front of a whole character.
    // With most = 200, a text of 200 characters comes back as it is, and a longer one is cut where
    // character 201 begins.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (++chars > most) return text.substr(0, i) + "...";
    }
    return text;
}
}  // namespace

void Console::Error(const std::string& message) {
    // The mark stays set whatever succeeds later.
    failed_ = true;
    ++errors_;
    // Game hooks may quote what they were given too: no answer grows with the line.
    Print(json{{"error", Cut(message, 4 * kQuoted)}});
}

std::string Console::Quote(const std::string& text) {
    return "\"" + Cut(text, kQuoted) + "\"";
}

// The 1e-9 forgives rounding in the summed engine time: a wait until 2.5 ends at 2.4999999999 and
// does not cost another frame.
bool Console::blocked() const {
    if (framesLeft_ > 0) return true;
    if (waitUntil_ >= 0 && engine_.time() + 1e-9 < waitUntil_) return true;
    return gesture_.phase != 0;
}

bool Console::Pump() {
    Input& in = engine_.input();
    // A gesture in progress moves the pointer frame by frame.
    if (gesture_.phase == 1) {
        // Run has already sent the press and a frame has passed since. The phases advance by at
        // most one per Pump, so press, movement and release fall into separate frames.
        in.PointerMove(gesture_.from);
        gesture_.phase = 2;
    } else if (gesture_.phase == 2) {
        // The share of the drag's time that has passed: 0.25 s into a 1 s drag from x 100 to x 300
        // puts the pointer at x 150. A duration of zero counts as finished, which also avoids
        // dividing by it.
        double u = gesture_.seconds > 0 ? (engine_.time() - gesture_.start) / gesture_.seconds : 1;
        if (u >= 1 - 1e-9) {
            in.PointerUp(gesture_.to);
            // Phase 3 holds the queue for one more frame, so the release has been through a frame
            // before the next command runs.
            gesture_.phase = 3;
        } else {
            in.PointerMove(gesture_.from + (gesture_.to - gesture_.from) * float(u));
        }
    } else if (gesture_.phase == 3) {
        gesture_.phase = 0;
    }
    // The frame that ends a count has run when this is called: go on with the next command then.
    if (framesLeft_ > 0 && --framesLeft_ > 0) return true;
    if (waitUntil_ >= 0) {
        if (engine_.time() + 1e-9 < waitUntil_) return true;
        waitUntil_ = -1;
    }
    if (gesture_.phase != 0) return true;
    while (!queue_.empty() && !blocked()) {
        // Copied and taken off the queue before it runs, so a handler may call Enqueue. Lines
        // added that way run in this same loop unless something blocks.
        std::string line = queue_.front();
        queue_.pop_front();
        Run(line);
    }
    return !idle();
}

// A '#' starts a comment only where a word would begin: a#b stays one word. A quote, too, is
// special only at the start of a word. Unterminated text returns no words, just as a blank line
// does, so the caller has to look at the error as well.
std::vector<std::string> Console::Split(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace((unsigned char)line[i])) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            w += '"';
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash takes the next character as it is, except that \n becomes a line
                // break; an escaped quote therefore does not end the text.
                if (c == '\\' && i < line.size()) {
                    char n = line[i++];
                    w += n == 'n' ? '\n' : n;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                if (error) *error = "unterminated quoted text";
                return {};
            }
            w += '"';
        } else {
            while (i < line.size() && !std::isspace((unsigned char)line[i])) w += line[i++];
        }
        words.push_back(w);
    }
    return words;
}

// Readings are tried from narrow to wide. 5 becomes an integer, 5.0 a double and "5" in quotes a
// text; a whole number beyond 64 bits falls through to a double, and nan or inf, not being finite,
// end up as text.
json Console::ParseValue(const std::string& w) {
    if (w.size() >= 2 && w.front() == '"' && w.back() == '"') return w.substr(1, w.size() - 2);
    if (w == "true") return true;
    if (w == "false") return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but does not reset it on success, so it is cleared
    // first. *end == 0 demands that the whole word was used, which 12px fails.
    errno = 0;
    long long iv = std::strtoll(w.c_str(), &end, 10);
    if (!w.empty() && *end == 0 && errno == 0) return iv;
    errno = 0;
    double dv = std::strtod(w.c_str(), &end);
    if (!w.empty() && *end == 0 && errno == 0 && std::isfinite(dv)) return dv;
    return w;  // a bare word is text
}

// For arguments that must be numbers. A quoted number fails at its quote, and one too large for a
// double turns infinite and is refused. `out` is written even on failure.
static bool ParseNumber(const std::string& w, double& out) {
    char* end = nullptr;
    out = std::strtod(w.c_str(), &end);
    return !w.empty() && *end == 0 && std::isfinite(out);
}

// Splits at the first dot and wants text on both sides: A.b.c gives A and b.c, while .b and A. are
// refused.
static bool SplitTarget(const std::string& t, std::string& cls, std::string& member) {
    size_t dot = t.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 >= t.size()) return false;
    cls = t.substr(0, dot);
    member = t.substr(dot + 1);
    return true;
}

static void* InstanceOf(const ClassInfo& ci) {
    void* self = ci.instance ? ci.instance() : nullptr;
    if (!self)
        throw ReflectError(ci.name + " has no instance in scene \"" + Engine::Get().currentScene() + "\"");
    return self;
}

namespace {
// "Class.member" -> the class's registry entry and the member's name.
std::pair<const ClassInfo*, std::string> Resolve(const std::string& target, const char* memberWord) {
    std::string cls, name;
    if (!SplitTarget(target, cls, name))
        throw ReflectError(std::string("expected Class.") + memberWord + ", got " + Console::Quote(target));
    const ClassInfo* ci = Registry::Get().Find(cls);
    if (!ci) throw ReflectError("unknown class " + Console::Quote(cls));
    return {ci, name};
}

// The field pointer refers to the entry in the class's own table, not to a copy.
std::pair<const ClassInfo*, const ClassInfo::Field*> FieldOf(const std::string& target) {
    auto [ci, name] = Resolve(target, "field");
    auto it = ci->fields.find(name);
    if (it == ci->fields.end()) throw ReflectError("unknown field " + Console::Quote(target));
    return {ci, &it->second};
}
}  // namespace

json Console::CallOp(const std::string& target, const std::vector<std::string>& args) {
    auto [ci, name] = Resolve(target, "Operation");
    auto it = ci->ops.find(name);
    if (it == ci->ops.end()) throw ReflectError("unknown operation " + Console::Quote(target));
    // Name and argument count are checked before an instance is looked for, so these mistakes are
    // reported whichever scene is running.
    if (args.size() != it->second.arity)
        throw ReflectError(target + " takes " + std::to_string(it->second.arity) + " argument(s), got " +
                           std::to_string(args.size()));
    std::vector<json> values;
    for (auto& a : args) values.push_back(ParseValue(a));
    // A static operation gets a null self and so works without an instance in the scene.
    void* self = it->second.isStatic ? nullptr : InstanceOf(*ci);
    return it->second.call(self, values);
}

json Console::GetField(const std::string& target) {
    auto [ci, f] = FieldOf(target);
    return f->get(InstanceOf(*ci));
}

void Console::SetField(const std::string& target, const std::string& value) {
    auto [ci, f] = FieldOf(target);
    if (!f->set) throw ReflectError(target + " is read-only");
    f->set(InstanceOf(*ci), ParseValue(value));
}

json Console::Clock(const std::vector<std::string>& args) {
    if (args.size() > 1) throw ReflectError("clock takes at most one argument");
    if (args.size() == 1) {
        // Check the argument before taking control: a bad one leaves the clock as it was.
        const std::string& a = args[0];
        int64_t next;
        double secs;
        // The sign alone does not make a step: the rest must be a number too, otherwise the word
        // goes on to the date reader.
        if ((a[0] == '+' || a[0] == '-') && ParseNumber(a, secs)) {
            // Checked before rounding: a step near the 64-bit limit would overflow the sum.
            if (std::fabs(secs) > double(ClockText::kMax))
                throw ReflectError("clock would leave years 1..9999");
            // Steps are rounded to whole seconds, halves away from zero: +1.5 moves the clock by
            // 2.
            next = engine_.clock().Now() + int64_t(std::llround(secs));
            if (next < ClockText::kMin || next > ClockText::kMax)
                throw ReflectError("clock would leave years 1..9999");
        } else {
            std::string text = a.size() >= 2 && a.front() == '"' ? a.substr(1, a.size() - 2) : a;
            auto t = ClockText::Parse(text);
            if (!t) throw ReflectError("clock: expected \"YYYY-MM-DD HH:MM:SS\", got " + Quote(text));
            next = *t;
        }
        // Taking control of the clock freezes it.
        auto* manual = dynamic_cast<ManualClock*>(&engine_.clock());
        // A ManualClock already in place is kept, and its UTC offset with it. A new one passes to
        // the engine; the raw pointer stays good because moving a unique_ptr does not move the
        // object.
        if (!manual) {
            auto m = std::make_unique<ManualClock>(next);
            manual = m.get();
            engine_.SetClock(std::move(m));
        }
        manual->Set(next);
    }
    return json{{"clock", ClockText::Format(engine_.clock().Now())}};
}

void Console::Tap(Vec2 screen) {
    engine_.input().PointerDown(screen);
    engine_.input().PointerUp(screen);
    framesLeft_ = 2;  // the press and release are seen by the next frame; one more lets handlers run
}

void Console::Run(const std::string& line) {
    std::string splitError;
    std::vector<std::string> w = Split(line, &splitError);
    // Has to come before the test for no words, or a broken quote would pass silently as a blank
    // line.
    if (!splitError.empty()) return Error(splitError + ": " + Quote(line));
    if (w.empty()) return;
    const std::string& cmd = w[0];
    std::vector<std::string> args(w.begin() + 1, w.end());
    try {
        if (cmd == "wait") {
            double s;
            if (args.size() != 1 || !ParseNumber(args[0], s) || s < 0) return Error("usage: wait SECONDS");
            // Kept as the engine time at which to go on: wait 0.5 at time 2.0 stores 2.5. wait 0
            // does not block.
            waitUntil_ = engine_.time() + s;
        } else if (cmd == "frames") {
            double n;
            // A count beyond a long cannot be converted to one.
            if (args.size() != 1 || !ParseNumber(args[0], n) || n < 0 || n != std::floor(n) ||
                n >= double(std::numeric_limits<long>::max()))
                return Error("usage: frames N");
            framesLeft_ = long(n);
        } else if (cmd == "call") {
            if (args.empty()) return Error("usage: call Class.Operation [args...]");
            std::vector<std::string> rest(args.begin() + 1, args.end());
            json r = CallOp(args[0], rest);
            if (!r.is_null()) Print(json{{args[0], r}});
        } else if (cmd == "get") {
            if (args.size() != 1) return Error("usage: get Class.field");
            Print(json{{args[0], GetField(args[0])}});
        } else if (cmd == "set") {
            if (args.size() != 2) return Error("usage: set Class.field VALUE");
            SetField(args[0], args[1]);
        } else if (cmd == "tap") {
            // With one argument, "slot" is an object name like any other.
            if (args.size() == 2 && args[0] == "slot") {
                double n;
                if (!ParseNumber(args[1], n) || n != std::floor(n) ||
                    std::fabs(n) > std::numeric_limits<int>::max())
                    return Error("usage: tap slot N");
                GameObject* o = slotResolver ? slotResolver(int(n)) : nullptr;
                if (!o) return Error("no slot " + Quote(args[1]));
                Tap(engine_.input().WorldToScreen(o->WorldPosition()));
                return;
            }
            if (args.size() != 1) return Error("usage: tap NAME | tap slot N");
            // A bare 42 or true reads as a number or a boolean; the word itself is then the name,
            // so an object called 42 can be found.
            std::string name =
                ParseValue(args[0]).is_string() ? ParseValue(args[0]).get<std::string>() : args[0];
            GameObject* o = engine_.Find(name);
            if (!o) return Error("no shown object named " + Quote(name));
            Vec2 p = o->screenSpace ? Input::CanvasToScreen(o->WorldPosition())
                                    : engine_.input().WorldToScreen(o->WorldPosition());
            Tap(p);
        } else if (cmd == "drag") {
            double v[5];
            if (args.size() != 5) return Error("usage: drag X1 Y1 X2 Y2 SECONDS");
            for (int i = 0; i < 5; ++i)
                if (!ParseNumber(args[i], v[i])) return Error("usage: drag X1 Y1 X2 Y2 SECONDS");
            // The press goes out now and Pump does the rest. A negative duration counts as 0,
            // which releases at the end point on the second Pump after this one.
            gesture_ = {{float(v[0]), float(v[1])},
                        {float(v[2]), float(v[3])},
                        engine_.time(),
                        std::max(0.0, v[4]),
                        1};
            engine_.input().PointerDown(gesture_.from);
        } else if (cmd == "key") {
            if (args.size() != 1)
                return Error("usage: key back | key NAME (e.g. key I, key ctrl+z, key F11)");
            // Compared with its quotes still on, so only the bare word is the back key; in quotes
            // it is looked up as a key name.
            if (args[0] == "back") {
                engine_.input().BackKey();
            } else {
                std::string name =
                    ParseValue(args[0]).is_string() ? ParseValue(args[0]).get<std::string>() : args[0];
                std::optional<KeyChord> k = keys::Parse(name);
                if (!k) return Error("unknown key " + Quote(name));
                engine_.input().KeyDown(*k);
            }
            // Tick hands out keys through DispatchKeys, so a frame has to pass before the next
            // command can see the effect.
            framesLeft_ = 1;
        } else if (cmd == "spawn") {
            double x, y;
            if (args.size() != 3 || !ParseNumber(args[1], x) || !ParseNumber(args[2], y))
                return Error("usage: spawn ITEM X Y");
            if (!spawnHandler)
                return Error("spawn is not available in scene \"" + engine_.currentScene() + "\"");
            std::string item = ParseValue(args[0]).get<std::string>();
            std::string err = spawnHandler(item, {float(x), float(y)});
            if (!err.empty()) return Error(err);
        } else if (cmd == "state") {
            if (!args.empty()) return Error("usage: state");
            json s = stateProvider ? stateProvider() : json::object();
            // Written after the snapshot, so it wins over an entry of the same name from the game.
            s["scene"] = engine_.currentScene();
            Print(s);
        } else if (cmd == "scene") {
            if (args.empty()) {
                Print(json{{"scene", engine_.currentScene()}});
            } else if (args.size() == 1) {
                std::string name = ParseValue(args[0]).get<std::string>();
                if (!engine_.HasScene(name)) return Error("unknown scene " + Quote(name));
                engine_.LoadScene(name);
                // LoadScene only notes the name and Tick switches at its end; after this one frame
                // the next command works on the new scene.
                framesLeft_ = 1;
            } else {
                return Error("usage: scene [NAME]");
            }
        } else if (cmd == "clock") {
            Print(Clock(args));
        } else if (cmd == "pause" || cmd == "resume") {
            if (!args.empty()) return Error("usage: " + cmd);
            engine_.Pause(cmd == "pause");
        } else if (cmd == "quit") {
            engine_.Quit();
        } else if (cmd == "screenshot") {
            if (args.size() != 1) return Error("usage: screenshot FILE.png");
            std::string path = ParseValue(args[0]).get<std::string>();
            std::string err;
            if (!SaveScreenshot(engine_, path, &err)) return Error(err);
            Print(json{{"screenshot", path}});
        } else if (auto it = commands.find(cmd); it != commands.end()) {
            // Looked up after the built-in commands, so a handler registered under a built-in name
            // is not reached. Handlers get the raw words, with the quotes still on quoted text.
            json r = it->second(args);
            if (!r.is_null()) Print(r);
        } else {
            Error("unknown command " + Quote(cmd));
        }
    } catch (const std::exception& e) {
        Error(e.what());
    }
}
