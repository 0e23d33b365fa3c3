#pragma once

#include "src/language/AES.h"

#include <string>
#include <string_view>

namespace zorvane {

// The cipher helper's example: its AES beside the DES fallback, and a saved round's text
// round-tripped through AES.
class Example {
  public:
    // DES-ECB with PKCS7 padding under the password's bytes; Base64 outside.
    static CipherResult Decrypt(std::string_view toDecrypt, std::string_view obfuscKey);
    static CipherResult Encrypt(std::string_view toEncrypt, std::string_view obfuscKey);
    // The comparison's report: the sample deciphered with the data password (AES, else DES),
    // whether an AES round trip of the round's text under the example password gives it back,
    // and the label text.
    static std::string CipherComparison(std::string_view enciphered, std::string_view dataPassword,
                                        std::string_view examplePassword,
                                        std::string_view roundText);
};

}  // namespace zorvane
