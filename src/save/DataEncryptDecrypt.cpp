#include "save/DataEncryptDecrypt.h"

#include <SDL.h>
#include <openssl/evp.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#ifndef BAKEWORKS_SAVE_KEY
#error "BAKEWORKS_SAVE_KEY must be defined by the build"
#endif
// sizeof counts the terminating NUL of the literal, so 32 characters give 33.
static_assert(sizeof(BAKEWORKS_SAVE_KEY) == DataEncryptDecrypt::kKeyLength + 1,
              "BAKEWORKS_SAVE_KEY must be exactly 32 characters");

namespace {

// The AES block size in bytes: the most that padding can add, and the unit every cipher text must
// be a multiple of.
constexpr int kBlock = 16;

// libcrypto, loaded when a save field is first enciphered or deciphered: linked, it cost every
// start about 4 ms before the first frame.
struct Crypto {
    decltype(&EVP_CIPHER_CTX_new) ctxNew;
    decltype(&EVP_CIPHER_CTX_free) ctxFree;
    decltype(&EVP_aes_256_ecb) aes256ecb;
    decltype(&EVP_EncryptInit_ex) encryptInit;
    decltype(&EVP_EncryptUpdate) encryptUpdate;
    decltype(&EVP_EncryptFinal_ex) encryptFinal;
    decltype(&EVP_DecryptInit_ex) decryptInit;
    decltype(&EVP_DecryptUpdate) decryptUpdate;
    decltype(&EVP_DecryptFinal_ex) decryptFinal;
    decltype(&EVP_EncodeBlock) encodeBlock;
    decltype(&EVP_DecodeBlock) decodeBlock;
    decltype(&EVP_Digest) digest;
    decltype(&EVP_sha256) sha256;

    // Empty when it is all there, else why not.
    std::string Load() {
        void* library = SDL_LoadObject(BAKEWORKS_CRYPTO_LIBRARY);
        if (!library) return SDL_GetError();
        bool ok = true;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(library, name));
            ok = ok && fn;
        };
        get(ctxNew, "EVP_CIPHER_CTX_new");
        get(ctxFree, "EVP_CIPHER_CTX_free");
        get(aes256ecb, "EVP_aes_256_ecb");
        get(encryptInit, "EVP_EncryptInit_ex");
        get(encryptUpdate, "EVP_EncryptUpdate");
        get(encryptFinal, "EVP_EncryptFinal_ex");
        get(decryptInit, "EVP_DecryptInit_ex");
        get(decryptUpdate, "EVP_DecryptUpdate");
        get(decryptFinal, "EVP_DecryptFinal_ex");
        get(encodeBlock, "EVP_EncodeBlock");
        get(decodeBlock, "EVP_DecodeBlock");
        get(digest, "EVP_Digest");
        get(sha256, "EVP_sha256");
        return ok ? std::string() : std::string(BAKEWORKS_CRYPTO_LIBRARY " lacks a function");
    }
};

// Without the cipher no save can be read or written: the game stops with why, touching nothing.
const Crypto& Lib() {
    // Both statics are set up once, on the first call, and crypto must come first because Load
    // fills it. A failed load is remembered too: later calls throw the same reason without trying
    // again.
    static Crypto crypto;
    static const std::string problem = crypto.Load();
    if (!problem.empty()) throw std::runtime_error("cannot load the save cipher: " + problem);
    return crypto;
}

// A context exists only after Lib() has succeeded, so the call here does not throw; unique_ptr
// skips the deleter for null.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { Lib().ctxFree(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

CtxPtr NewContext(std::string_view key, bool encrypt) {
    // The init functions take a bare pointer and read 32 bytes from it, so the length has to be
    // checked before the call.
    if (key.size() != DataEncryptDecrypt::kKeyLength)
        throw std::invalid_argument("save-field key must be 32 bytes");
    const Crypto& c = Lib();
    CtxPtr ctx(c.ctxNew());
    if (!ctx) throw std::bad_alloc();
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    // ECB takes no IV; PKCS#7 padding is the EVP default.
    int ok = encrypt ? c.encryptInit(ctx.get(), c.aes256ecb(), nullptr, k, nullptr)
                     : c.decryptInit(ctx.get(), c.aes256ecb(), nullptr, k, nullptr);
    // EVP calls return 1 for success. On a throw the CtxPtr frees the context.
    if (ok != 1) throw std::runtime_error("AES-256-ECB is not available");
    return ctx;
}

// One context a direction, set up for its key once and started again for each value with no
// cipher or key given, which keeps both: a new context per value (the key's schedule, and OpenSSL
// 3 looking the cipher up) cost some 30,000 instructions, more than the value's own work.
EVP_CIPHER_CTX* ContextFor(std::string_view key, bool encrypt) {
    struct Kept {
        std::string key;
        CtxPtr ctx;
    };
    static thread_local Kept kept[2];
    Kept& k = kept[encrypt ? 1 : 0];
    if (!k.ctx || k.key != key) {
        k.ctx = NewContext(key, encrypt);
        k.key = std::string(key);
        return k.ctx.get();
    }
    const Crypto& c = Lib();
    int ok = encrypt ? c.encryptInit(k.ctx.get(), nullptr, nullptr, nullptr, nullptr)
                     : c.decryptInit(k.ctx.get(), nullptr, nullptr, nullptr, nullptr);
    if (ok != 1) throw std::runtime_error("AES-256-ECB is not available");
    return k.ctx.get();
}

bool IsBase64Space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// "=" is left out on purpose of the check in DecodeBase64: found anywhere but in the counted
// padding, it makes the text invalid.
bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Strict standard Base64: full 4-character groups, "=" only as the last one or two characters.
std::optional<std::string> DecodeBase64(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsBase64Space(c)) clean.push_back(c);
    if (clean.size() % 4 != 0) return std::nullopt;
    // "QUI=" gives pad 1 and "QQ==" gives 2. "QQ=A" also gives 1, but then the loop below still
    // reaches its "=" and rejects the text.
    std::size_t pad = 0;
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++pad;
    for (std::size_t i = 0; i + pad < clean.size(); ++i)
        if (!IsBase64Char(clean[i])) return std::nullopt;
    // Empty text is valid Base64 for no bytes; Decrypt then turns it down as not whole blocks.
    if (clean.empty()) return std::string();

    // Four characters make three bytes. For "QQ==" the buffer and n are both 3, and taking off the
    // pad of 2 leaves the one real byte.
    std::string out(clean.size() / 4 * 3, '\0');
    int n = Lib().decodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                              reinterpret_cast<const unsigned char*>(clean.data()),
                              static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the bytes that stand for the "=" padding too.
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

}  // namespace

const char* Describe(CipherFailure failure) {
    switch (failure) {
        case CipherFailure::NotBase64:
            return "not Base64";
        case CipherFailure::NotWholeBlocks:
            return "not a whole number of cipher blocks";
        case CipherFailure::BadPadding:
            return "bad padding, probably another key";
    }
    return "unknown cipher failure";
}

// The view points into a string literal, so it stays valid for the whole run.
std::string_view DataEncryptDecrypt::BuildKey() {
    return BAKEWORKS_SAVE_KEY;
}

std::string DataEncryptDecrypt::encryData(const std::string& toEncrypt) {
    // A save writes the same few hundred values again and again (names, flags, counts), and ECB
    // gives the same text for the same value: a cipher context per field was most of a save's
    // cost. Bounded, so a long session's changing counts cannot grow it.
    static thread_local std::unordered_map<std::string, std::string> recent;
    if (auto it = recent.find(toEncrypt); it != recent.end()) return it->second;
    std::string text = encryData(toEncrypt, BuildKey());
    if (recent.size() >= 4096) recent.clear();
    recent.emplace(toEncrypt, text);
    return text;
}

std::optional<std::string> DataEncryptDecrypt::Decrypt(const std::string& toDecrypt) {
    return Decrypt(toDecrypt, BuildKey());
}

std::string DataEncryptDecrypt::encryData(const std::string& toEncrypt, std::string_view key) {
    EVP_CIPHER_CTX* ctx = ContextFor(key, true);
    std::string cipher(toEncrypt.size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    int len = 0, tail = 0;
    if (Lib().encryptUpdate(ctx, out, &len, reinterpret_cast<const unsigned char*>(toEncrypt.data()),
                            static_cast<int>(toEncrypt.size())) != 1 ||
        Lib().encryptFinal(ctx, out + len, &tail) != 1)
        throw std::runtime_error("AES-256-ECB encryption failed");
    cipher.resize(static_cast<std::size_t>(len + tail));

    std::string text(cipher.size() / 3 * 4 + 4 + 1, '\0');
    int n = Lib().encodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(cipher.data()),
                              static_cast<int>(cipher.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::optional<std::string> DataEncryptDecrypt::Decrypt(const std::string& toDecrypt, std::string_view key,
                                                       CipherFailure* why) {
    auto fail = [why](CipherFailure f) -> std::optional<std::string> {
        if (why) *why = f;
        return std::nullopt;
    };
    if (key.size() != kKeyLength) throw std::invalid_argument("save-field key must be 32 bytes");
    std::optional<std::string> bytes = DecodeBase64(toDecrypt);
    if (!bytes) return fail(CipherFailure::NotBase64);
    // A padded cipher text is never empty.
    if (bytes->empty() || bytes->size() % kBlock != 0) return fail(CipherFailure::NotWholeBlocks);

    EVP_CIPHER_CTX* ctx = ContextFor(key, false);
    std::string plain(bytes->size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int len = 0, tail = 0;
    if (Lib().decryptUpdate(ctx, out, &len, reinterpret_cast<const unsigned char*>(bytes->data()),
                            static_cast<int>(bytes->size())) != 1)
        return fail(CipherFailure::BadPadding);
    if (Lib().decryptFinal(ctx, out + len, &tail) != 1) return fail(CipherFailure::BadPadding);
    plain.resize(static_cast<std::size_t>(len + tail));
    return plain;
}

std::string DataEncryptDecrypt::Sha256Hex(std::string_view bytes) {
    unsigned char sum[32];
    unsigned int n = 0;
    if (Lib().digest(bytes.data(), bytes.size(), sum, &n, Lib().sha256(), nullptr) != 1 || n != sizeof sum)
        throw std::runtime_error("SHA-256 is not available");
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : sum) {
        hex.push_back(kHex[c >> 4]);
        hex.push_back(kHex[c & 15]);
    }
    return hex;
}
