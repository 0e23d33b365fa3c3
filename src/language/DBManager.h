#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "src/language/AES.h"
#include "src/language/JSONNode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The item store: the player's coins and owned power-ups in one JSON tree, kept as its text
// form (enciphered when `encrypt` is on) in the preference "data", a file, or memory. It lends
// its cipher to the saved round and the cloud payload. Init runs when the store wakes.
class DBManager : public engine::Behaviour {
  public:
    enum class StorageTarget { Prefs = 0, File = 1, Memory = 2 };

    struct Currency {
        std::string ID;
        int baseAmount = 0;
        int maxAmount = 0;  // 0 or less: no limit
    };

    static constexpr std::string_view prefsKey = "data";
    // Stored text that could not be read is kept under this key followed by the epoch time (and
    // "-2", "-3"... when that key is taken); the file store keeps it in the file of its name.
    static constexpr std::string_view unreadablePrefsKey = "data.unreadable.";
    static constexpr std::string_view persistentFile = "/Dexwold_data.dat";
    static constexpr std::string_view currencyKey = "Currency";
    static constexpr std::string_view playerKey = "Player";

    StorageTarget storageTarget = StorageTarget::Prefs;
    bool encrypt = false;
    // The store password; the setting "store.password" unless the scene sets another.
    std::string obfuscKey;
    bool keepLegacy = true;
    std::vector<Currency> currencies{{"coins", 0, 0}};
    JSONNode gameData = JSONNode::NewObject();

    // Raised after every successful save with the save's key.
    static inline engine::Event<std::string> dataUpdateEvent;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    DBManager();
    ~DBManager() override;
    void Awake() override { Init(); }

    // Makes this the store and rebuilds gameData from what is stored. Stored text that cannot be
    // deciphered or parsed (a wrong key, damage) is kept aside and reported; the store starts
    // empty and this run never writes over that text: its changes stay in memory.
    void Init();
    static DBManager* GetInstance() { return instance; }

    // The stored text, deciphered when `encrypt` is on; none when it cannot be deciphered.
    static std::optional<std::string> Read();
    // Stores gameData and raises dataUpdateEvent; false (no event) when it was not stored: logged,
    // or, while the stored text is unreadable, reported once by Init.
    static bool Save(const std::string& key);
    static int GetCurrency(const std::string& currencyID);
    static int AddCurrency(const std::string& currencyID, int amount);
    static JSONNode GetPlayerData(const std::string& keyID);
    static int AddPlayerData(const std::string& keyID, int amount);

    CipherResult Encrypt(std::string_view toEncrypt) const;
    // The store cipher, then the older DES form when that fails.
    CipherResult Decrypt(std::string_view toDecrypt) const;
    // The same cipher under a password taken earlier, for a worker thread that must not read the
    // store's fields; the password of the store in use, else the setting.
    static CipherResult Encrypt(std::string_view toEncrypt, std::string_view password);
    static CipherResult Decrypt(std::string_view toDecrypt, std::string_view password);
    static std::string CurrentPassword();
    CipherResult Encrypt_DES(std::string_view toEncrypt) const;

  private:
    std::string StoredText() const;
    void KeepUnreadable(const std::string& stored) const;
    bool Store(const std::string& text) const;

    bool storedUnreadable = false;  // what is stored is not overwritten while this holds

    static inline DBManager* instance = nullptr;
};

}  // namespace zorvane
