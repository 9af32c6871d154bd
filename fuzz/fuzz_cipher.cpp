// The save-field cipher: any stored text either deciphers or fails with one of its three
// reasons, and every plain text comes back from its stored form.
#include "FuzzSupport.h"
#include "save/DataEncryptDecrypt.h"

namespace {
const std::string kOtherKey = "0123456789abcdef0123456789abcdef";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);

    for (std::string_view key : {DataEncryptDecrypt::BuildKey(), std::string_view(kOtherKey)}) {
        CipherFailure why = static_cast<CipherFailure>(-1);
        std::optional<std::string> plain = DataEncryptDecrypt::Decrypt(text, key, &why);
        if (!plain) {
            fuzz::Check(why == CipherFailure::NotBase64 || why == CipherFailure::NotWholeBlocks ||
                            why == CipherFailure::BadPadding,
                        "a failure without its reason");
            fuzz::CheckMessage(Describe(why), "Describe");
            continue;
        }
        // Deciphered: enciphering the plain text again gives a text that deciphers to it.
        std::optional<std::string> back =
            DataEncryptDecrypt::Decrypt(DataEncryptDecrypt::encryData(*plain, key), key);
        fuzz::Check(back == plain, "a deciphered text does not survive a second round");
    }

    // As a plain text: the stored form has the padded length and comes back unchanged.
    std::string stored = DataEncryptDecrypt::encryData(text);
    fuzz::Check(stored.size() == (16 * (text.size() / 16 + 1) + 2) / 3 * 4, "stored length");
    fuzz::Check(stored.find_first_of("\r\n ") == std::string::npos, "line break in a stored text");
    fuzz::Check(DataEncryptDecrypt::Decrypt(stored) == text, "round trip");
    return 0;
}
