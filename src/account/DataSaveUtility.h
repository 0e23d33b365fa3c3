#pragma once

#include "src/language/AES.h"
#include "src/language/JSONNode.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

// The preferences snapshot the cloud save carries: three ordered key tables (integer, text,
// float keys with their defaults), the snapshot tree read from the store, its Base64 and
// enciphered forms, and loading it back. The tables are built on first use; the computed
// defaults keep the values they had then.
class DataSaveUtility {
  public:
    static inline bool IS_DEBUG = false;

    template <typename T>
    using Table = std::vector<std::pair<std::string, T>>;
    static const Table<int>& intDic();
    static const Table<std::string>& stringDic();
    static const Table<float>& floatDic();

    static JSONNode SavePrefsToJSON();
    // The cloud payload of a fresh snapshot, all on this thread; empty when it cannot be made.
    static std::string GetEncryptedPrefs();
    // The payload of a snapshot taken earlier (safe on a worker: the store is not read).
    static std::optional<std::string> EncryptSnapshot(const JSONNode& snapshot,
                                                      std::string_view password);
    static void LoadPrefsFromBase64JSON(std::string_view b64JSON);
    static CipherResult GetDecryptedPrefs(std::string_view encryptedJSON);
    static void LoadPrefsFromEncryptedJSON(std::string_view encryptedJSON);
    static void LoadPrefsFromRawJSON(std::string_view rawJSON);
    // The snapshot of a payload, decoded whole before anything is written; none (logged) when
    // it is not one.
    static std::optional<JSONNode> ReadEncryptedPrefs(std::string_view encryptedJSON);
    // Writes every table key of the snapshot, in table order. A key the snapshot lacks, or a
    // float that is not finite, gets its table default; volumes are kept within 0..1.
    static void LoadPrefsFromTree(const JSONNode& snapshot, bool applyLevelRule);
    static std::string GetCheckData();

    static void ResetClassState();

  private:
    static std::optional<JSONNode> ReadBase64(std::string_view b64JSON);
};

}  // namespace zorvane
