#pragma once
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Math.h"

class Engine;
class GameObject;
using json = nlohmann::json;

// The automation console: one command per line, '#' starts a comment. Commands that answer print
// one JSON object on one line; a bad command prints {"error": "..."} and marks the run failed.
// Commands that take game time (wait, frames, tap, drag) block the queue until that time has run;
// the runner calls Pump() once before every frame.
class Console {
  public:
    explicit Console(Engine& engine, std::ostream& out);

    void Enqueue(const std::string& line);
    // Runs queued commands until one needs frames to pass. Returns false when nothing is queued or running.
    bool Pump();
    bool idle() const { return queue_.empty() && !blocked(); }
    bool failed() const { return failed_; }
    int errorCount() const { return errors_; }

    // Game hooks: the snapshot of `state`, `spawn ITEM X Y`, and what `tap slot N` presses.
    std::function<json()> stateProvider;
    std::function<std::string(const std::string& item, Vec2 world)> spawnHandler;  // "" or an error
    std::function<GameObject*(int slot)> slotResolver;
    // Extra commands: name -> handler(args) returning json to print (null: prints nothing).
    std::map<std::string, std::function<json(const std::vector<std::string>&)>> commands;
    // Output hook for the in-window console.
    std::function<void(const std::string&)> echo;

    // Splits a line into words; "quoted text" stays one word (quotes kept so it reads as text).
    static std::vector<std::string> Split(const std::string& line, std::string* error);
    static json ParseValue(const std::string& word);
    // `text` in quotes for an error message: at most its first kQuoted characters (a line can be
    // 100 MB long), "..." marking the cut.
    static constexpr std::size_t kQuoted = 200;
    static std::string Quote(const std::string& text);

  private:
    void Run(const std::string& line);
    void Print(const json& j);
    void Error(const std::string& message);
    bool blocked() const;
    void Tap(Vec2 screen);
    json CallOp(const std::string& target, const std::vector<std::string>& args);
    json GetField(const std::string& target);
    void SetField(const std::string& target, const std::string& value);
    json Clock(const std::vector<std::string>& args);

    Engine& engine_;
    std::ostream& out_;
    std::deque<std::string> queue_;
    bool failed_ = false;
    int errors_ = 0;
    // Blocking state.
    double waitUntil_ = -1;
    long framesLeft_ = 0;
    struct Gesture {
        Vec2 from, to;
        double start = 0, seconds = 0;
        int phase = 0;  // 0 none, 1 going down, 2 moving, 3 released
    } gesture_;
};
