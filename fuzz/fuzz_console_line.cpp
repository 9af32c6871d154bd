// One console line cut into words, each word read as a value.
#include "FuzzSupport.h"
#include "platform/Console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line = fuzz::Text(data, size);
    std::string error;
    std::vector<std::string> words = Console::Split(line, &error);
    if (!error.empty()) {
        fuzz::Check(words.empty(), "words along with an error");
        fuzz::CheckMessage(error, "Split");
    }
    for (const std::string& w : words) {
        fuzz::Check(!w.empty(), "an empty word");
        fuzz::Check(w.front() != '#', "a comment became a word");
        json v = Console::ParseValue(w);
        fuzz::Check(v.is_string() || v.is_boolean() || v.is_number(),
                    "a word read as " + std::string(v.type_name()));
        if (v.is_number_float())
            fuzz::Check(std::isfinite(v.get<double>()), "a word read as a non-finite number");
        // What the console prints must be JSON, whatever bytes the word held.
        (void)v.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    (void)Console::ParseValue(line);
    return 0;
}
