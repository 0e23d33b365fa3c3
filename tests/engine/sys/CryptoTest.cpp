/*
 * Checks AES-128-CBC, DES-ECB and PBKDF2 in Crypto against the openssl command line, which has to
 * be installed with its legacy provider. Ciphers are compared in both directions: Crypto's output
 * must equal openssl's, and that same cipher text must decrypt to the expected bytes, so a mistake
 * made alike in encryption and decryption still shows. Bad arguments and damaged input are
 * expected to come back as results with an error text.
 */
#include "engine/sys/Crypto.h"

#include "tests/engine/sys/OpensslCli.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using zvtest::Hex;
using zvtest::RunOpenssl;
using zvtest::Text;

// Text gives one byte per character, so the AES key and the IV have the 16 bytes AES-128-CBC
// needs, and the DES key has 8.
const Bytes kKey = Text("0123456789abcdef");
const Bytes kIv = Text("fedcba9876543210");
const Bytes kDesKey = Text("8bytekey");

// Printable text, NULs and high bytes, cut to the lengths that matter around block edges.
Bytes Plain(size_t length) {
    Bytes plain(length);
    for (size_t i = 0; i < length; ++i) {
        // 37 is odd, so the sequence repeats only after 256 bytes and no two blocks in these tests
        // are equal; Plain(3) is 11, 48, 85.
        plain[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    return plain;
}

std::string AesArguments(const char* direction, bool pkcs7) {
    // openssl enc pads with PKCS#7 unless told otherwise; with -nopad the input must already be
    // whole blocks.
    return std::string("enc -aes-128-cbc ") + direction + " -K " + Hex(kKey) + " -iv " + Hex(kIv) +
           (pkcs7 ? "" : " -nopad");
}

TEST(CryptoTest, AesCbcMatchesOpensslCommandLine) {
    // PKCS#7 adds at least one byte: lengths 0 and 15 encrypt to 16 bytes, but 16 grows to 32.
    for (size_t length : {0, 1, 15, 16, 17, 33, 64}) {
        SCOPED_TRACE(length);
        const Bytes plain = Plain(length);
        const std::optional<Bytes> expected = RunOpenssl(AesArguments("-e", true), plain);
        ASSERT_TRUE(expected) << "openssl enc failed";

        const CryptoResult encrypted = Crypto::AesCbcEncrypt(kKey, kIv, plain, Padding::PKCS7);
        ASSERT_TRUE(encrypted.ok) << encrypted.error;
        EXPECT_EQ(Hex(encrypted.bytes), Hex(*expected));

        const CryptoResult decrypted = Crypto::AesCbcDecrypt(kKey, kIv, *expected, Padding::PKCS7);
        ASSERT_TRUE(decrypted.ok) << decrypted.error;
        EXPECT_EQ(decrypted.bytes, plain);
    }
}

TEST(CryptoTest, AesZeroPaddingFillsTheLastBlockWithNulsAndKeepsThemOnDecrypt) {
    for (size_t length : {0, 1, 16, 17, 31}) {
        SCOPED_TRACE(length);
        Bytes padded = Plain(length);
        // Rounds up to whole blocks: 17 becomes 32, while 0 and 16 stay as they are, so zero
        // padding adds no extra block.
        padded.resize((length + 15) / 16 * 16, 0);
        const std::optional<Bytes> expected = RunOpenssl(AesArguments("-e", false), padded);
        ASSERT_TRUE(expected) << "openssl enc failed";

        const CryptoResult encrypted =
            Crypto::AesCbcEncrypt(kKey, kIv, Plain(length), Padding::Zeros);
        ASSERT_TRUE(encrypted.ok) << encrypted.error;
        EXPECT_EQ(Hex(encrypted.bytes), Hex(*expected));

        const CryptoResult decrypted =
            Crypto::AesCbcDecrypt(kKey, kIv, encrypted.bytes, Padding::Zeros);
        ASSERT_TRUE(decrypted.ok) << decrypted.error;
        // Padding NULs can't be told from data, so the result is compared with padded: a plain
        // text of 17 bytes comes back as 32.
        EXPECT_EQ(decrypted.bytes, padded);
    }
}

TEST(CryptoTest, AesWrongKeyFailsUnderPkcs7AndGivesOtherBytesUnderZeros) {
    Bytes otherKey = kKey;
    // One flipped bit is enough for AES, which uses all 128 key bits. In a DES key the lowest bit
    // of each byte is parity and would change nothing.
    otherKey[0] ^= 1;
    const Bytes plain = Text("a secret round of kanji");

    const CryptoResult pkcs7 = Crypto::AesCbcEncrypt(kKey, kIv, plain, Padding::PKCS7);
    const CryptoResult wrongPkcs7 =
        Crypto::AesCbcDecrypt(otherKey, kIv, pkcs7.bytes, Padding::PKCS7);
    // A wrong key can still yield valid padding by chance, roughly once in 256 keys. The inputs
    // here are fixed, so the outcome is the same on each run, but changing the key or the text may
    // turn this check around.
    EXPECT_FALSE(wrongPkcs7.ok);
    EXPECT_FALSE(wrongPkcs7.error.empty());
    EXPECT_TRUE(wrongPkcs7.bytes.empty());

    const CryptoResult zeros = Crypto::AesCbcEncrypt(kKey, kIv, plain, Padding::Zeros);
    const CryptoResult wrongZeros =
        Crypto::AesCbcDecrypt(otherKey, kIv, zeros.bytes, Padding::Zeros);
    // Without padding to verify, decryption has no sign of a wrong key: it succeeds with the same
    // length, and only the content differs.
    ASSERT_TRUE(wrongZeros.ok) << wrongZeros.error;
    EXPECT_EQ(wrongZeros.bytes.size(), zeros.bytes.size());
    EXPECT_NE(Bytes(wrongZeros.bytes.begin(), wrongZeros.bytes.begin() + 16),
              Bytes(plain.begin(), plain.begin() + 16));
}

TEST(CryptoTest, BadArgumentsAndDamagedInputAreErrors) {
    const Bytes cipher = Crypto::AesCbcEncrypt(kKey, kIv, Plain(20), Padding::PKCS7).bytes;
    Bytes cut = cipher;
    cut.pop_back();
    Bytes damagedTail = cipher;
    // Changing one byte of the last cipher block garbles that whole block on decryption, and with
    // it the padding.
    damagedTail.back() ^= 0x55;
    const Bytes shortKey(15, 1);
    const Bytes longIv(17, 1);

    struct Case {
        const char* name;
        CryptoResult result;
    };
    // The calls run while this array is built; the loop only looks at their results. Each entry
    // breaks one rule: key or IV length, whole blocks (cut has 31 bytes), valid padding, or, for
    // DES, at least one block, since padded cipher text is never empty.
    const Case cases[] = {
        {"short key", Crypto::AesCbcEncrypt(shortKey, kIv, Plain(4), Padding::PKCS7)},
        {"long iv", Crypto::AesCbcDecrypt(kKey, longIv, cipher, Padding::Zeros)},
        {"cut, pkcs7", Crypto::AesCbcDecrypt(kKey, kIv, cut, Padding::PKCS7)},
        {"cut, zeros", Crypto::AesCbcDecrypt(kKey, kIv, cut, Padding::Zeros)},
        {"damaged padding", Crypto::AesCbcDecrypt(kKey, kIv, damagedTail, Padding::PKCS7)},
        {"des key of 16 bytes", Crypto::DesEcbDecrypt(kKey, Plain(8))},
        {"des cut block", Crypto::DesEcbDecrypt(kDesKey, Plain(12))},
        {"des empty", Crypto::DesEcbDecrypt(kDesKey, {})},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result.ok) << c.name;
        EXPECT_FALSE(c.result.error.empty()) << c.name;
    }
}

TEST(CryptoTest, DesEcbMatchesOpensslCommandLine) {
    // Single DES lives in openssl's legacy provider. Naming a provider stops the default one from
    // loading by itself, so both are named.
    const std::string arguments =
        "enc -des-ecb -provider legacy -provider default -K " + Hex(kDesKey);
    // The blocks are 8 bytes here, and padding again adds at least one byte: 5 encrypts to 8, 8 to
    // 16 and 23 to 24.
    for (size_t length : {0, 5, 8, 16, 23}) {
        SCOPED_TRACE(length);
        const Bytes plain = Plain(length);
        const std::optional<Bytes> expected = RunOpenssl(arguments + " -e", plain);
        ASSERT_TRUE(expected) << "openssl enc failed";

        const CryptoResult encrypted = Crypto::DesEcbEncrypt(kDesKey, plain);
        ASSERT_TRUE(encrypted.ok) << encrypted.error;
        EXPECT_EQ(Hex(encrypted.bytes), Hex(*expected));

        const CryptoResult decrypted = Crypto::DesEcbDecrypt(kDesKey, *expected);
        ASSERT_TRUE(decrypted.ok) << decrypted.error;
        EXPECT_EQ(decrypted.bytes, plain);
    }
}

TEST(CryptoTest, Pbkdf2HmacSha1MatchesOpensslCommandLine) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        size_t length;
    };
    // SHA-1 yields 20 bytes per derived block, so these lengths cover exactly one block, a
    // shortened one, and 32 bytes, which need a second block cut to 12.
    const Case cases[] = {
        {"password", "salt", 1, 20},
        {"store password", "0123456789ABCDEF", 1000, 16},
        {"p\xC3\xA4sswort \xE6\xBC\xA2", "0123456789ABCDEF", 1000, 16},
        {"", "0123456789ABCDEF", 2, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        // Password and salt travel as hex because RunOpenssl does no shell quoting: the space in
        // "store password" would split the argument.
        const std::optional<Bytes> expected =
            RunOpenssl("kdf -binary -keylen " + std::to_string(c.length) +
                       " -kdfopt digest:SHA1 -kdfopt hexpass:" + Hex(Text(c.password)) +
                       " -kdfopt hexsalt:" + Hex(Text(c.salt)) +
                       " -kdfopt iter:" + std::to_string(c.iterations) + " PBKDF2");
        ASSERT_TRUE(expected) << "openssl kdf failed";
        EXPECT_EQ(Hex(Crypto::Pbkdf2HmacSha1(c.password, Text(c.salt), c.iterations, c.length)),
                  Hex(*expected));
    }
    // The function returns plain bytes with no error field, so a refused iteration count shows as
    // an empty result.
    EXPECT_TRUE(Crypto::Pbkdf2HmacSha1("password", Text("salt"), 0, 16).empty());
}

}  // namespace
}  // namespace engine
