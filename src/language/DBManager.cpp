#include "src/language/DBManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"
#include "src/language/TimeUtility.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zorvane {
namespace {

std::filesystem::path StoreFile() {
    return engine::Paths::PersistentDir().string() + std::string(DBManager::persistentFile);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string AsText(const engine::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

DBManager::DBManager() : obfuscKey(engine::Settings::Get("store.password")) {}

DBManager::~DBManager() {
    if (instance == this) {
        instance = nullptr;
    }
}

void DBManager::Init() {
    instance = this;
    gameData = JSONNode::NewObject();
    if (storageTarget != StorageTarget::Memory) {
        const std::optional<std::string> text = Read();
        std::optional<JSONNode> parsed;
        if (text && !text->empty()) {
            JSONReadResult result = JSONNode::Parse(*text);
            parsed = result.node;
            if (!parsed) {
                LOG_ERROR(DBManager, "the stored item store does not parse: {}", result.error);
            }
        }
        if (parsed && parsed->IsObject()) {
            gameData = *parsed;
        } else if (!text || !text->empty()) {
            KeepUnreadable(StoredText());
        }
    }
    const JSONNode wallet = gameData[currencyKey];
    if (!keepLegacy) {
        for (const std::string& id : wallet.Keys()) {
            const bool listed = std::any_of(currencies.begin(), currencies.end(),
                                            [&](const Currency& c) { return c.ID == id; });
            if (!listed) {
                wallet.Remove(id);
            }
        }
    }
    for (const Currency& currency : currencies) {
        if (currency.ID.empty()) {
            LOG_ERROR(DBManager,
                      "A currency without a name was found in the catalogue; the store cannot "
                      "save it.");
            return;
        }
        const std::optional<std::string> balance = wallet[currency.ID].Value();
        if (!balance || balance->empty()) {
            wallet[currency.ID].SetInt(currency.baseAmount);
        }
    }
    Save("");
}

std::string DBManager::StoredText() const {
    switch (storageTarget) {
        case StorageTarget::PlayerPrefs:
            return engine::Prefs::GetString(std::string(prefsKey));
        case StorageTarget::File: {
            std::ifstream file(StoreFile(), std::ios::binary);
            return file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
        }
        case StorageTarget::Memory:
            break;
    }
    return gameData.ToString();
}

std::optional<std::string> DBManager::Read() {
    if (!instance) {
        return std::nullopt;
    }
    std::string text = instance->StoredText();
    if (!instance->encrypt) {
        return text;
    }
    CipherResult plain = instance->Decrypt(text);
    if (!plain.ok) {
        LOG_ERROR(DBManager, "the stored item store does not decipher: {}", plain.error);
        return std::nullopt;
    }
    return std::move(plain.text);
}

void DBManager::KeepUnreadable(const std::string& stored) const {
    const std::string key =
        std::string(unreadablePrefsKey) + std::to_string(TimeUtility::GetEpochTime());
    bool kept = false;
    if (storageTarget == StorageTarget::File) {
        kept = engine::AtomicFile::Write(StoreFile().string() + ".unreadable", stored);
    } else {
        engine::Prefs::SetString(key, stored);
        kept = engine::Prefs::Save();
    }
    LOG_ERROR(DBManager,
              "the stored items could not be read; they are {} and the store starts empty",
              kept ? "kept aside" : "not yet written aside (retried with the next commit)");
}

bool DBManager::Store(const std::string& text) const {
    switch (storageTarget) {
        case StorageTarget::PlayerPrefs:
            engine::Prefs::SetString(std::string(prefsKey), text);
            return engine::Prefs::Save();
        case StorageTarget::File:
            return engine::AtomicFile::Write(StoreFile(), text);
        case StorageTarget::Memory:
            return true;
    }
    return false;
}

bool DBManager::Save(const std::string& key) {
    if (!instance) {
        LOG_ERROR(DBManager, "no item store to save");
        return false;
    }
    std::string text = instance->gameData.ToString();
    if (instance->encrypt) {
        CipherResult cipher = instance->Encrypt(text);
        if (!cipher.ok) {
            LOG_ERROR(DBManager, "the item store was not saved: {}", cipher.error);
            return false;
        }
        text = std::move(cipher.text);
    }
    if (!instance->Store(text)) {
        LOG_ERROR(DBManager, "the item store was not saved");
        return false;
    }
    dataUpdateEvent.Invoke(key);
    return true;
}

int DBManager::GetCurrency(const std::string& currencyID) {
    if (!instance) {
        return 0;
    }
    const JSONNode wallet = instance->gameData[currencyKey];
    if (wallet.Count() == 0) {
        LOG_WARNING(DBManager, "Couldn't get funds, no currency specified or empty inventory.");
        return 0;
    }
    const std::optional<std::string> balance = wallet[currencyID].Value();
    if (!balance || balance->empty()) {
        LOG_WARNING(DBManager, "Couldn't get funds, currency: '{}' not found or set.", currencyID);
        return 0;
    }
    return JSONNode::TextToInt(*balance);
}

int DBManager::AddCurrency(const std::string& currencyID, int amount) {
    if (!instance) {
        return 0;
    }
    const auto entry = std::find_if(instance->currencies.begin(), instance->currencies.end(),
                                    [&](const Currency& c) { return c.ID == currencyID; });
    if (entry == instance->currencies.end()) {
        return 0;
    }
    const JSONNode balance = instance->gameData[currencyKey][currencyID];
    int value = std::max(0, JSONNode::TextToInt(balance.Value().value_or("")) + amount);
    if (entry->maxAmount >= 1) {
        value = std::min(value, entry->maxAmount);
    }
    balance.SetInt(value);
    Save("");
    return value;
}

JSONNode DBManager::GetPlayerData(const std::string& keyID) {
    return instance ? instance->gameData[playerKey][keyID] : JSONNode::NewObject()[keyID];
}

int DBManager::AddPlayerData(const std::string& keyID, int amount) {
    if (!instance) {
        return 0;
    }
    const JSONNode count = instance->gameData[playerKey][keyID];
    const int value = count.AsInt() + amount;
    count.SetInt(value);
    Save(keyID);
    return value;
}

CipherResult DBManager::Encrypt(std::string_view toEncrypt) const {
    return AES::Encrypt(toEncrypt, obfuscKey);
}

CipherResult DBManager::Decrypt(std::string_view toDecrypt) const {
    CipherResult plain = AES::Decrypt(toDecrypt, obfuscKey);
    if (plain.ok) {
        return plain;
    }
    const auto cipher = engine::Base64::Decode(toDecrypt);
    if (!cipher) {
        return {false, {}, "The input is not a valid Base-64 string."};
    }
    const auto des = engine::Crypto::DesEcbDecrypt(AsBytes(obfuscKey), *cipher);
    if (!des.ok) {
        return {false, {}, des.error};
    }
    return {true, engine::Utf::Sanitize(AsText(des.bytes)), {}};
}

CipherResult DBManager::Encrypt_DES(std::string_view toEncrypt) const {
    const auto des = engine::Crypto::DesEcbEncrypt(AsBytes(obfuscKey), AsBytes(toEncrypt));
    if (!des.ok) {
        return {false, {}, des.error};
    }
    return {true, engine::Base64::Encode(des.bytes), {}};
}

void DBManager::ResetClassState() {
    dataUpdateEvent.Clear();
    instance = nullptr;
}

const bool resetRegistered = engine::ClassState::Register("DBManager", &DBManager::ResetClassState);

}  // namespace zorvane
