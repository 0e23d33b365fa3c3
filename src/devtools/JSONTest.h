#pragma once

#include "src/devtools/DataToolOutput.h"
#include "src/language/AES.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Tries the JSON tree, its compact binary form with Base64 and the store cipher, and turns a
// stored cipher text into readable JSON and back.
class JSONTest {
  public:
    static constexpr std::string_view testToEncrypt_trial =
        "{\"Player\":{\"bomb\":\"0\"}, \"Currency\":{\"coins\":\"25\"}, \"Content\":{}}";
    static constexpr std::string_view testToEncrypt =
        "{\"Player\":{\"bomb\":\"0\"}, \"Currency\":{\"coins\":\"1850\"}, \"Content\":{}}";

    // obfuscKey: the cipher password (the store's by default).
    JSONTest(DataToolOutput output, std::string obfuscKey)
        : output(std::move(output)), obfuscKey(std::move(obfuscKey)) {}

    // The experiment's log lines; `enciphered` stands for the sample the class holds.
    std::vector<std::string> Experiment(std::string_view enciphered) const;
    // The store cipher, falling back to the older DES form.
    CipherResult Decrypt(std::string_view toDecrypt) const;
    CipherResult Encrypt(std::string_view toEncrypt) const;
    // Writes "<filename>.txt": the JSON text of the deciphered Base64 binary tree, or of the
    // deciphered JSON text; false with the reason when neither reads.
    bool DecryptAndWriteToDisk(std::string_view testEncrypted, const std::string& filename,
                               std::string& error) const;
    // The JSON text as the saved round and the cloud payload keep it: the cipher over Base64 of
    // the binary form. None with the reason when it does not parse.
    std::optional<std::string> EncryptJSON(std::string_view toEncrypt, std::string& error) const;

  private:
    DataToolOutput output;
    std::string obfuscKey;
};

}  // namespace zorvane
