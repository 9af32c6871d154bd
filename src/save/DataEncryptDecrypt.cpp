#include "save/DataEncryptDecrypt.h"

#include <openssl/evp.h>

#include <memory>
#include <new>
#include <stdexcept>

#ifndef BAKEWORKS_SAVE_KEY
#error "BAKEWORKS_SAVE_KEY must be defined by the build"
#endif
static_assert(sizeof(BAKEWORKS_SAVE_KEY) == DataEncryptDecrypt::kKeyLength + 1,
              "BAKEWORKS_SAVE_KEY must be exactly 32 characters");

namespace {

constexpr int kBlock = 16;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

CtxPtr NewContext(std::string_view key, bool encrypt) {
    if (key.size() != DataEncryptDecrypt::kKeyLength)
        throw std::invalid_argument("save-field key must be 32 bytes");
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::bad_alloc();
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    // ECB takes no IV; PKCS#7 padding is the EVP default.
    int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr)
                     : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, k, nullptr);
    if (ok != 1) throw std::runtime_error("AES-256-ECB is not available");
    return ctx;
}

bool IsBase64Space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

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
    std::size_t pad = 0;
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++pad;
    for (std::size_t i = 0; i + pad < clean.size(); ++i)
        if (!IsBase64Char(clean[i])) return std::nullopt;
    if (clean.empty()) return std::string();

    std::string out(clean.size() / 4 * 3, '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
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

std::string_view DataEncryptDecrypt::BuildKey() {
    return BAKEWORKS_SAVE_KEY;
}

std::string DataEncryptDecrypt::encryData(const std::string& toEncrypt) {
    return encryData(toEncrypt, BuildKey());
}

std::optional<std::string> DataEncryptDecrypt::Decrypt(const std::string& toDecrypt) {
    return Decrypt(toDecrypt, BuildKey());
}

std::string DataEncryptDecrypt::encryData(const std::string& toEncrypt, std::string_view key) {
    CtxPtr ctx = NewContext(key, true);
    std::string cipher(toEncrypt.size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    int len = 0, tail = 0;
    if (EVP_EncryptUpdate(ctx.get(), out, &len, reinterpret_cast<const unsigned char*>(toEncrypt.data()),
                          static_cast<int>(toEncrypt.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + len, &tail) != 1)
        throw std::runtime_error("AES-256-ECB encryption failed");
    cipher.resize(static_cast<std::size_t>(len + tail));

    std::string text(cipher.size() / 3 * 4 + 4 + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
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

    CtxPtr ctx = NewContext(key, false);
    std::string plain(bytes->size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int len = 0, tail = 0;
    if (EVP_DecryptUpdate(ctx.get(), out, &len, reinterpret_cast<const unsigned char*>(bytes->data()),
                          static_cast<int>(bytes->size())) != 1)
        return fail(CipherFailure::BadPadding);
    if (EVP_DecryptFinal_ex(ctx.get(), out + len, &tail) != 1) return fail(CipherFailure::BadPadding);
    plain.resize(static_cast<std::size_t>(len + tail));
    return plain;
}
