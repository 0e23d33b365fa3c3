/*
 * Encrypts and decrypts text with DES in ECB mode, carried as Base64, and builds a report that
 * compares this with the AES class. Failures come back as a result with a reason, so the report
 * can try one cipher after the other.
 */
#include "src/devtools/Example.h"

#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"

#include <fmt/format.h>

namespace zorvane {

namespace {

// A view of the same memory, not a copy: the text must outlive it.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

CipherResult Example::Decrypt(std::string_view toDecrypt, std::string_view obfuscKey) {
    // The cipher works on raw bytes, so the Base64 layer comes off first.
    const auto cipher = engine::Base64::Decode(toDecrypt);
    if (!cipher) {
        return {false, {}, "The input is not a valid Base-64 string."};
    }
    const engine::CryptoResult plain = engine::Crypto::DesEcbDecrypt(Bytes(obfuscKey), *cipher);
    if (!plain.ok) {
        return {false, {}, plain.error};
    }
    return {true, std::string(plain.bytes.begin(), plain.bytes.end()), {}};
}

CipherResult Example::Encrypt(std::string_view toEncrypt, std::string_view obfuscKey) {
    const engine::CryptoResult cipher =
        engine::Crypto::DesEcbEncrypt(Bytes(obfuscKey), Bytes(toEncrypt));
    if (!cipher.ok) {
        return {false, {}, cipher.error};
    }
    return {true, engine::Base64::Encode(cipher.bytes), {}};
}

std::string Example::CipherComparison(std::string_view enciphered, std::string_view dataPassword,
                                      std::string_view examplePassword,
                                      std::string_view roundText) {
    // AES is tried first and DES only when it fails, so the error reported below is the one from
    // DES.
    CipherResult sample = AES::Decrypt(enciphered, dataPassword);
    if (!sample.ok) {
        sample = Decrypt(enciphered, dataPassword);
    }
    std::string report = "deciphered sample: " + sample.text + "\n";
    if (!sample.ok) {
        return report + "both ciphers failed: " + sample.error + "\n";
    }
    const CipherResult there = AES::Encrypt(roundText, examplePassword);
    const CipherResult back = AES::Decrypt(there.text, examplePassword);
    // The success flag is tested too, so that a failed decryption with an empty text does not
    // count as equal to an empty round text.
    report +=
        fmt::format("round trip equal: {}\n", back.ok && back.text == roundText ? "True" : "False");
    const CipherResult second =
        AES::Decrypt(AES::Encrypt(roundText, examplePassword).text, examplePassword);
    // Only the first and the last label take a value; those between are fixed text.
    return report + fmt::format(
                        "Plain text: {}\nMD5 hash: \nBase64 encoding: \nB64R encoding: \nB64X "
                        "encryption: \nAES encryption: \nAES decryption: {}\n",
                        roundText, second.text);
}

}  // namespace zorvane
