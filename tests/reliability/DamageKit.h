#pragma once
// Shared by the malformed-input tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Messages are checked by their key words, so rewording a message does not break a test
// while losing the fact that it names.
inline testing::AssertionResult HasWords(const std::string& message, const std::vector<std::string>& words) {
    for (const std::string& w : words)
        if (message.find(w) == std::string::npos)
            return testing::AssertionFailure() << "\"" << w << "\" missing from: " << message;
    return testing::AssertionSuccess();
}

// The first `eighth` eighths of `whole`, 0 to 7: empty up to nearly all of it.
inline std::string CutAt(const std::string& whole, std::size_t eighth) {
    return whole.substr(0, whole.size() * eighth / 8);
}
