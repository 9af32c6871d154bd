// A whole console run over a bare engine: every line of the input is one command. The run
// ends, every answer is one JSON object on one line, and a bad command is an error answer.
#include <sstream>

#include "FuzzSupport.h"
#include "platform/Console.h"
#include "platform/Engine.h"

namespace {
// Frames a script may run: "wait 1e9" must not hold the fuzzer for game days.
constexpr int kMaxFrames = 300;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script = fuzz::Text(data, size);
    Engine engine;
    engine.RegisterScene("InGame", [](Engine& e) { e.CreateObject("Board"); });
    std::ostringstream out;
    Console console(engine, out);
    // No board: every slot number is looked up, and none is found.
    console.slotResolver = [](int) -> GameObject* { return nullptr; };

    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        // Screenshots write files wherever the line says; they are not input handling.
        std::vector<std::string> words = Console::Split(line, nullptr);
        if (!words.empty() && words[0] == "screenshot") continue;
        console.Enqueue(line);
    }
    for (int frame = 0; frame < kMaxFrames && !engine.quitRequested(); ++frame) {
        if (!console.Pump()) break;
        engine.Tick(0.02f);
    }

    std::istringstream answers(out.str());
    int errors = 0;
    while (std::getline(answers, line)) {
        json j;
        try {
            j = json::parse(line);
        } catch (const json::exception& e) {
            fuzz::Fail("an answer that is not JSON: " + line);
        }
        fuzz::Check(j.is_object() && !j.empty(), "an answer that is not a JSON object: " + line);
        if (j.contains("error")) {
            ++errors;
            fuzz::Check(j["error"].is_string() && !j["error"].get<std::string>().empty(),
                        "an empty error: " + line);
        }
    }
    fuzz::Check(errors == console.errorCount(), "errors printed and counted differ");
    fuzz::Check(console.failed() == (errors > 0), "failed() disagrees with the errors printed");
    return 0;
}
