/*
 * Checks the AES text cipher against the openssl command line and against itself. OpensslEncrypt
 * rebuilds the expected cipher text from the salt and initialisation vector that AES exposes, so a
 * change of key derivation, padding or mode shows up as a mismatch. The other tests cover the
 * round trip and the inputs Decrypt refuses; its ok flag speaks for the form of the input, not for
 * the password.
 */
#include "src/language/AES.h"

#include "engine/sys/Base64.h"
#include "tests/engine/sys/OpensslCli.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvane {
namespace {

using zvtest::Hex;
using zvtest::RunOpenssl;
using zvtest::Text;

// The cipher text the openssl command line makes of plain under password: the same key
// derivation, zero padding to whole blocks, AES-128-CBC without its own padding.
std::string OpensslEncrypt(const std::string& plain, const std::string& password) {
    // Password and salt go over in hex, so their bytes need no quoting on the command line.
    const auto key = RunOpenssl(
        "kdf -binary -keylen 16 -kdfopt digest:SHA1 -kdfopt hexpass:" + Hex(Text(password)) +
        " -kdfopt hexsalt:" + Hex(Text(AES::SaltKey())) + " -kdfopt iter:1000 PBKDF2");
    EXPECT_TRUE(key);
    engine::Bytes padded = Text(plain);
    // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16 and 0 stay 0.
    padded.resize((padded.size() + 15) / 16 * 16, 0);
    if (padded.empty()) {
        return "";
    }
    const auto cipher = RunOpenssl(
        "enc -aes-128-cbc -nopad -K " + Hex(*key) + " -iv " + Hex(Text(AES::VIKey())), padded);
    EXPECT_TRUE(cipher);
    return engine::Base64::Encode(*cipher);
}

TEST(AESTest, EncryptMatchesOpenssl) {
    ASSERT_EQ(AES::SaltKey().size(), 16u);
    ASSERT_EQ(AES::VIKey().size(), 16u);
    const std::string texts[] = {"", "0123456789abcdef", "0123456789abcdefg",
                                 "{\"Currency\":{\"coins\":120}}", "日本語のテキスト"};
    for (const std::string& text : texts) {
        const CipherResult result = AES::Encrypt(text, "s3cretpw");
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.text, OpensslEncrypt(text, "s3cretpw")) << text;
    }
    // A full block gets no extra padding block: 16 bytes are 24 Base64 characters, while 17 bytes
    // pad to 32 and give 44.
    EXPECT_EQ(AES::Encrypt("0123456789abcdef", "pw").text.size(), 24u);
    EXPECT_EQ(AES::Encrypt("0123456789abcdefg", "pw").text.size(), 44u);
}

TEST(AESTest, DecryptReversesEncryptAndDropsTrailingNuls) {
    // The explicit length 5 keeps the two NULs, which a plain literal would lose.
    const std::string texts[] = {"", "a", "0123456789abcdef", "漢字 and more text here",
                                 std::string("nul\0\0", 5)};
    for (const std::string& text : texts) {
        const CipherResult back = AES::Decrypt(AES::Encrypt(text, "pw").text, "pw");
        ASSERT_TRUE(back.ok) << back.error;
        // For "nul\0\0" the last other character is at 2, so three are kept. For "" the search
        // gives npos, and npos + 1 wraps to 0, an empty text.
        EXPECT_EQ(back.text, text.substr(0, text.find_last_not_of('\0') + 1));
    }
    // Cipher text made by openssl reads back too.
    EXPECT_EQ(AES::Decrypt(OpensslEncrypt("from openssl", "other"), "other").text, "from openssl");
}

TEST(AESTest, WrongPasswordOrDamagedBlocksGiveMeaninglessText) {
    const std::string plain = "{\"Currency\":{\"coins\":120}, \"Player\":{\"bomb\":2}}";
    const std::string cipher = AES::Encrypt(plain, "right").text;
    const CipherResult wrong = AES::Decrypt(cipher, "wrong");
    EXPECT_TRUE(wrong.ok);
    EXPECT_NE(wrong.text, plain);

    auto bytes = *engine::Base64::Decode(cipher);
    // Flips one bit in the first block. The length stays a whole number of blocks, so Decrypt
    // still reports ok and only the text differs.
    bytes[3] ^= 0x40;
    const CipherResult damaged = AES::Decrypt(engine::Base64::Encode(bytes), "right");
    EXPECT_TRUE(damaged.ok);
    EXPECT_NE(damaged.text, plain);
}

TEST(AESTest, DecryptFailsOnlyOnBadBase64OrPartialBlocks) {
    EXPECT_FALSE(AES::Decrypt("not base64!", "pw").ok);
    // 24 bytes are one and a half blocks and are refused; the 32 below are two whole ones.
    EXPECT_FALSE(AES::Decrypt(engine::Base64::Encode(engine::Bytes(24, 1)), "pw").ok);
    EXPECT_TRUE(AES::Decrypt(engine::Base64::Encode(engine::Bytes(32, 1)), "pw").ok);
    const CipherResult empty = AES::Decrypt("", "pw");
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.text, "");
}

}  // namespace
}  // namespace zorvane
