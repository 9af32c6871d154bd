#pragma once
// Save files and stored values built by hand, for what the writers would never produce.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <utility>
#include <vector>

#include "save/DataEncryptDecrypt.h"

struct XmlAttr {
    std::string name;
    std::string stored;  // the value as it stands in the file
};
struct XmlRecord {
    std::string element;
    std::vector<XmlAttr> attributes;
};

// A key other than the build's: what a save written by another build holds.
inline const std::string kOtherKey = "0123456789abcdef0123456789abcdef";

inline std::string Enc(const std::string& plain) {
    return DataEncryptDecrypt::encryData(plain);
}

inline std::string BuildXml(const std::string& root, const std::vector<XmlRecord>& records) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + ">\n";
    for (const XmlRecord& r : records) {
        xml += "  <" + r.element;
        for (const XmlAttr& a : r.attributes) xml += " " + a.name + "=\"" + a.stored + "\"";
        xml += " />\n";
    }
    return xml + "</" + root + ">\n";
}

// Base64 of any bytes (the stored form of cipher bytes that no key wrote).
inline std::string Base64(const std::string& bytes) {
    std::string text(bytes.size() / 3 * 4 + 8, '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

// The stored form of one cipher block that deciphers to `block` under the build's key, padding
// or not: what a value damaged inside a block looks like.
inline std::string StoredBlock(const std::string& block) {
    EXPECT_EQ(block.size(), 16u);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    unsigned char out[32];
    int len = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(DataEncryptDecrypt::BuildKey().data());
    EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_EncryptUpdate(ctx, out, &len, reinterpret_cast<const unsigned char*>(block.data()), 16);
    EVP_CIPHER_CTX_free(ctx);
    return Base64(std::string(reinterpret_cast<char*>(out), static_cast<std::size_t>(len)));
}
