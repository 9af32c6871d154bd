#pragma once
#include <optional>
#include <string>
#include <string_view>

// Why a stored value could not be turned back into its plain text.
enum class CipherFailure {
    NotBase64,       // a character outside the alphabet, or a broken length or padding
    NotWholeBlocks,  // the decoded bytes are not a whole number of 16-byte blocks
    BadPadding,      // deciphered, but the padding is wrong: almost always another key
};

// Short lower-case phrase for messages, e.g. "not Base64".
const char* Describe(CipherFailure failure);

// The save-field cipher: AES-256-ECB with PKCS#7 padding, stored as Base64 with no line breaks.
// Every call sets up its own cipher context; only the build key's encryData remembers its recent
// results (the same value always gives the same text).
// Failures are reported as an empty optional, never thrown.
struct DataEncryptDecrypt {
    static constexpr std::size_t kKeyLength = 32;

    // The key compiled into this build (BAKEWORKS_SAVE_KEY).
    static std::string_view BuildKey();

    static std::string encryData(const std::string& toEncrypt);
    static std::optional<std::string> Decrypt(const std::string& toDecrypt);

    // Same, under an explicit 32-byte key (files written by another build, tests).
    // A key of any other length is a programming error: std::invalid_argument.
    static std::string encryData(const std::string& toEncrypt, std::string_view key);
    static std::optional<std::string> Decrypt(const std::string& toDecrypt, std::string_view key,
                                              CipherFailure* why = nullptr);

    // The SHA-256 of `bytes` in lower-case hex (the checksum of an exported save).
    static std::string Sha256Hex(std::string_view bytes);
};
