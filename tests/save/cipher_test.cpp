/*
 * Checks the cipher for stored save values from both sides: texts are encrypted and read back, and
 * altered or foreign stored text is refused with a reason. Expected results come from length
 * arithmetic, from fixed answers under a second key, and from the openssl command where it is
 * installed. The helpers at the end put bytes into hex and exchange text with that command through
 * two files in a test folder. The tests share no data, but one of them runs its steps in a set
 * order because it looks for state carried from one call to the next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "SaveTestXml.h"
#include "TestFolder.h"
#include "save/DataEncryptDecrypt.h"

namespace {

TEST(Cipher, RoundTripsAndHasThePaddedLength) {
    // The last entry passes its length of 3 explicitly; built from the literal alone, the string
    // would stop at the zero byte and hold just "a".
    const std::string texts[] = {
        "",                                  // still one whole block of padding
        "True",                              //
        "1_Oven_Black",                      //
        "0123456789abcdef",                  // exactly one block: gains a second one
        "0123456789abcdef0123456789abcde",   // 31 bytes
        "0123456789abcdef0123456789abcdef",  // 32 bytes
        "크림 크루아상",                     // Korean, multi-byte UTF-8
        std::string("a\0b", 3),              // embedded zero byte
    };
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        std::string stored = DataEncryptDecrypt::encryData(t);
        // Padding adds 1 to 16 bytes, so a text that fills its blocks gains another: 31 bytes give
        // 32, while 32 bytes give 48.
        std::size_t cipherBytes = 16 * (t.size() / 16 + 1);
        // Base64 turns each started group of 3 bytes into 4 characters: 16 bytes give 18 / 3 * 4 =
        // 24, and 48 give 50 / 3 * 4 = 64.
        EXPECT_EQ(stored.size(), (cipherBytes + 2) / 3 * 4);
        EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(DataEncryptDecrypt::Decrypt(stored), t);
        EXPECT_EQ(DataEncryptDecrypt::encryData(t), stored) << "must be deterministic";
    }
}

// The ending follows from the bytes left over after groups of three: 16 cipher bytes leave one,
// hence "=="; 32 leave two, hence a single "="; 48 leave none, so 64 characters need no padding.
TEST(Cipher, ShortTextsGiveTwentyFourCharactersEndingInPadding) {
    std::string stored = DataEncryptDecrypt::encryData("True");
    EXPECT_EQ(stored.size(), 24u);
    EXPECT_EQ(stored.substr(22), "==");
    EXPECT_EQ(DataEncryptDecrypt::encryData(std::string(16, 'x')).size(), 44u);
    EXPECT_EQ(DataEncryptDecrypt::encryData(std::string(16, 'x')).back(), '=');
    EXPECT_EQ(DataEncryptDecrypt::encryData(std::string(32, 'x')).size(), 64u);
}

// Known answers under a fixed key, so the cipher is checked even where no openssl tool is.
TEST(Cipher, MatchesKnownAnswersUnderAGivenKey) {
    struct Case {
        std::string plain, stored;
    } cases[] = {
        {"True", "Wx/pw0KYDKS9E51hpmvtxQ=="},
        {"", "iqNiQf3o3wVNwyXGxpW4ng=="},
        {"한국어 0123456789", "8B6ZBx8NL+jbpzg+B4HbyCA9APA969At32E9ue6yKog="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataEncryptDecrypt::encryData(c.plain, kOtherKey), c.stored);
        EXPECT_EQ(DataEncryptDecrypt::Decrypt(c.stored, kOtherKey), c.plain);
    }
}

// The cipher keeps its set-up between values: a value never sees the key, the direction or the
// failure of the one before it.
TEST(Cipher, EachValueStandsAloneWhateverCameBefore) {
    // Both keys are passed explicitly in the steps below, so a switch of key between neighbouring
    // calls is visible in the table.
    const std::string build = std::string(DataEncryptDecrypt::BuildKey());
    const std::string trueStored = DataEncryptDecrypt::encryData("True", build);
    const std::string longStored = "8B6ZBx8NL+jbpzg+B4HbyCA9APA969At32E9ue6yKog=";  // under kOtherKey
    struct Step {
        const char* name;
        bool encrypt;
        std::string in, key;
        std::optional<std::string> out;  // nothing: refused
    } steps[] = {
        {"under the other key", true, "True", kOtherKey, "Wx/pw0KYDKS9E51hpmvtxQ=="},
        {"then the build key", true, "True", build, trueStored},
        {"back to the other key", true, "한국어 0123456789", kOtherKey, longStored},
        {"read under the wrong key", false, longStored, build, std::nullopt},
        {"read under its own after that", false, longStored, kOtherKey, "한국어 0123456789"},
        {"a lost padding block", false, StoredBlock(std::string(16, 'x')), build, std::nullopt},
        {"a good value after it", false, trueStored, build, "True"},
        {"writing after reading", true, "", kOtherKey, "iqNiQf3o3wVNwyXGxpW4ng=="},
    };
    // The order of the steps is the test: each refused read is followed by a good one, and writing
    // follows reading. Sorting or splitting the table would lose those transitions.
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        if (st.encrypt)
            EXPECT_EQ(DataEncryptDecrypt::encryData(st.in, st.key), st.out);
        else
            EXPECT_EQ(DataEncryptDecrypt::Decrypt(st.in, st.key), st.out);
    }
}

TEST(Cipher, IgnoresWhiteSpaceInsideTheStoredText) {
    std::string stored = DataEncryptDecrypt::encryData("Dough10");
    // The cuts at 5 and 14 are not multiples of four, so the white space falls inside Base64
    // groups as well as at both ends.
    std::string spaced =
        " " + stored.substr(0, 5) + "\r\n" + stored.substr(5, 9) + "\t " + stored.substr(14) + "\n";
    EXPECT_EQ(DataEncryptDecrypt::Decrypt(spaced), "Dough10");
}

// Every way a stored value fails, each with its reason: the edges of Base64 and of the cipher blocks.
TEST(Cipher, RejectsWhatItDidNotWrite) {
    // "300" fits one block, so this is 24 characters ending in "==". Most edits below keep that
    // length, so the row fails for its named reason and not for its size.
    const std::string good = DataEncryptDecrypt::encryData("300");
    struct Case {
        const char* name;
        std::string stored;
        CipherFailure why;
    } cases[] = {
        {"character outside the alphabet", "*" + good.substr(1), CipherFailure::NotBase64},
        {"URL-safe alphabet", "-_" + good.substr(2), CipherFailure::NotBase64},
        {"length not a multiple of four", good.substr(0, 23), CipherFailure::NotBase64},
        {"padding in the middle", good.substr(0, 4) + "==" + good.substr(6), CipherFailure::NotBase64},
        {"three padding characters", good.substr(0, 21) + "===", CipherFailure::NotBase64},
        {"only padding", "====", CipherFailure::NotBase64},
        {"three padding characters after one", "A===", CipherFailure::NotBase64},
        {"padding before a character", "AA=A", CipherFailure::NotBase64},
        {"a second group of padding", Enc("True") + "====", CipherFailure::NotBase64},
        {"a zero byte", std::string("AAAA\0AAA", 8), CipherFailure::NotBase64},
        {"a letter outside ASCII", "\xc3\xa9" + Enc("True").substr(2), CipherFailure::NotBase64},
        {"20 decoded bytes", "AAAAAAAAAAAAAAAAAAAAAAAAAAA=", CipherFailure::NotWholeBlocks},
        {"15 cipher bytes", Base64(std::string(15, 'x')), CipherFailure::NotWholeBlocks},
        {"33 cipher bytes", Base64(std::string(33, 'x')), CipherFailure::NotWholeBlocks},
        {"empty", "", CipherFailure::NotWholeBlocks},
        {"only white space", " \n", CipherFailure::NotWholeBlocks},
        {"another key", DataEncryptDecrypt::encryData("300", kOtherKey), CipherFailure::BadPadding},
        {"a whole text block whose padding block is lost", StoredBlock(std::string(16, 'x')),
         CipherFailure::BadPadding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for every row, so a reason left by the previous row cannot satisfy the check.
        CipherFailure why{};
        // The "another key" row is caught by its padding alone: the last block, deciphered with
        // the wrong key, must not happen to end in valid padding. Key and text are fixed, so the
        // outcome repeats from run to run, but changing either calls for a fresh look at this row.
        EXPECT_EQ(DataEncryptDecrypt::Decrypt(c.stored, DataEncryptDecrypt::BuildKey(), &why), std::nullopt);
        EXPECT_EQ(why, c.why);
        // The reason is optional: the same input must be refused when the caller passes neither
        // key nor pointer.
        EXPECT_EQ(DataEncryptDecrypt::Decrypt(c.stored), std::nullopt);
    }
    // A block of nothing but padding is the empty text, as the writer makes it.
    EXPECT_EQ(DataEncryptDecrypt::Decrypt(StoredBlock(std::string(16, '\x10'))), "");
}

TEST(Cipher, RefusesAKeyOfTheWrongLength) {
    EXPECT_EQ(DataEncryptDecrypt::BuildKey().size(), 32u);
    EXPECT_THROW(DataEncryptDecrypt::encryData("x", "short"), std::invalid_argument);
    // A bad key throws, whereas bad stored text gives nullopt. "AAAA" decodes to 3 bytes and would
    // be refused anyway, so this also shows that the key error wins.
    EXPECT_THROW(DataEncryptDecrypt::Decrypt("AAAA", std::string(33, 'k')), std::invalid_argument);
}

// ---- the same cipher as the openssl command line ----------------------------------------

std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Taking the bytes as unsigned keeps the shift within 0 to 15 for values above 0x7f: 0xe9
    // gives 14 and 9, written "e9".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool HaveOpenssl() {
    return std::system("openssl version >/dev/null 2>&1") == 0;
}

// Runs `openssl enc` on `input` and returns its output.
std::string Openssl(const TestFolder& dir, bool decrypt, const std::string& input) {
    // The text travels in a file, so spaces, Korean letters and the empty text need no shell
    // quoting.
    WriteText(dir / "in", input);
    // -K takes the raw key in hex, with no password derivation, and -A keeps the Base64 on one
    // line, as encryData writes it.
    std::string cmd = std::string("openssl enc ") + (decrypt ? "-d " : "") + "-aes-256-ecb -nosalt -K " +
                      Hex(DataEncryptDecrypt::BuildKey()) + " -base64 -A -in '" + (dir / "in").string() +
                      "' -out '" + (dir / "out").string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return ReadText(dir / "out");
}

TEST(Cipher, InteroperatesWithTheOpensslCommand) {
    if (!HaveOpenssl()) GTEST_SKIP() << "openssl command not installed";
    TestFolder dir;
    for (std::string plain : {"True", "12.5", "", "0123456789abcdef", "초코 케이크 2_Oven_Blue"}) {
        SCOPED_TRACE(plain);
        // Both directions are needed: a fault shared by our writer and reader would pass a plain
        // round trip.
        EXPECT_EQ(Openssl(dir, true, DataEncryptDecrypt::encryData(plain)), plain);
        EXPECT_EQ(DataEncryptDecrypt::Decrypt(Openssl(dir, false, plain)), plain);
    }
}

}  // namespace
