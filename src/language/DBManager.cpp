/*
 * Keeps currency balances and player counters in one JSON tree and writes that tree as a whole to
 * the prefs or a file, or keeps it in memory only. Init must run first: it makes the object the
 * current instance, loads and checks the stored text, and fills in missing balances. The static
 * calls work on that instance and fall back to harmless defaults without one. A change edits the
 * tree and then calls Save, which serialises, enciphers if asked to, stores, and finally tells the
 * listeners.
 */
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

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace zorvane {
namespace {

std::filesystem::path StoreFile() {
    // The two parts are joined as text with no separator added, so persistentFile has to bring its
    // own.
    return engine::Paths::PersistentDir().string() + std::string(DBManager::persistentFile);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string AsText(const engine::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The first name of "<base><epoch>", "<base><epoch>-2", ... that `taken` does not refuse, so a
// second set-aside in the same second keeps the first.
std::string AsideName(const std::string& base,
                      const std::function<bool(const std::string&)>& taken) {
    const std::string stamp = base + std::to_string(TimeUtility::GetEpochTime());
    std::string name = stamp;
    // Counting starts at 2 because the bare stamp is the first candidate: with "x-100" and
    // "x-100-2" taken, the result is "x-100-3".
    for (int n = 2; taken(name); ++n) {
        name = stamp + "-" + std::to_string(n);
    }
    return name;
}

// Balances and counts come from the store, which a player can edit: the sum stops at the ends
// of int rather than wrapping.
int SaturatedSum(int a, int b) {
    // Added in 64 bits, where two ints cannot overflow: 2147483647 + 1 is then clamped back to
    // 2147483647.
    const int64_t sum = int64_t{a} + b;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty, which Init treats as having nothing stored yet.
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
}

}  // namespace

DBManager::DBManager() : obfuscKey(engine::Settings::Get("store.password")) {}

DBManager::~DBManager() {
    // Another manager may have become the instance since, and its registration must survive the
    // end of this one.
    if (instance == this) {
        instance = nullptr;
    }
}

void DBManager::Init() {
    // Set before anything else because Read and Save are reached through the instance, even from
    // here.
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
        // Empty text counts as readable, and so does a JSON object. Text that parses to something
        // else, such as an array, does not, as the store needs named entries.
        const bool readable = text && (text->empty() || (parsed && parsed->IsObject()));
        const std::string stored = StoredText();
        // Read may fail on empty text when encryption is on. Checking the raw text as well keeps a
        // first start from being taken for a damaged store.
        storedUnreadable = !readable && !stored.empty();
        if (parsed && parsed->IsObject()) {
            gameData = *parsed;
        } else if (storedUnreadable) {
            KeepUnreadable(stored);
        }
    }
    // The wallet is used as a handle into gameData: removals and balances set through it have to
    // show up in the tree that Save writes.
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
            // Leaves before the closing Save, so nothing from this start is written back.
            return;
        }
        const std::optional<std::string> balance = wallet[currency.ID].Value();
        // Only a missing or empty balance gets the base amount. A stored "0" stays, so a player
        // who has spent everything is not refilled at the next start.
        if (!balance || balance->empty()) {
            wallet[currency.ID].SetInt(currency.baseAmount);
        }
    }
    // Stores the pruned and completed wallet right away. After an unreadable load, Save refuses,
    // so the empty tree does not replace the stored text.
    Save("");
}

std::string DBManager::StoredText() const {
    switch (storageTarget) {
        case StorageTarget::Prefs:
            return engine::Prefs::GetString(std::string(prefsKey));
        case StorageTarget::File:
            return ReadFile(StoreFile());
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
    // The text is a member of a local, which a return does not move by itself; the explicit move
    // avoids a copy.
    return std::move(plain.text);
}

// The stored text stays where it is (a run with the right key reads it again); the copy aside
// survives a later run that writes the store. A copy of the same text already aside is enough.
void DBManager::KeepUnreadable(const std::string& stored) const {
    bool kept = false;
    bool same = false;
    if (storageTarget == StorageTarget::File) {
        const auto taken = [&](const std::string& name) {
            // Besides reporting whether the name is in use, this compares the contents, so the
            // search for a free name also notices an equal copy among the names it passes. In that
            // case nothing new is written.
            same = same || (std::filesystem::exists(name) && ReadFile(name) == stored);
            return std::filesystem::exists(name);
        };
        const std::string name = AsideName(StoreFile().string() + ".unreadable-", taken);
        kept = same || engine::AtomicFile::Write(name, stored);
    } else {
        const auto taken = [&](const std::string& key) {
            same = same || engine::Prefs::GetString(key) == stored;
            return engine::Prefs::HasKey(key);
        };
        const std::string key = AsideName(std::string(unreadablePrefsKey), taken);
        if (!same) {
            engine::Prefs::SetString(key, stored);
        }
        // Runs even when no new copy was set, so that the message below claims a copy only if the
        // prefs were really written.
        kept = engine::Prefs::Save();
    }
    LOG_ERROR(DBManager,
              "the stored items could not be read (a wrong store password or damage); they are "
              "left in place{}, the store starts empty and this run's changes are not saved",
              kept ? " and a copy is kept aside" : "");
}

bool DBManager::Store(const std::string& text) const {
    switch (storageTarget) {
        case StorageTarget::Prefs:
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
    // Refuses without a message, as Init has already logged the reason. This flag is what keeps
    // the unread data from being overwritten for the rest of the run.
    if (instance->storedUnreadable) {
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
    // Reached only after the store succeeded, and for the memory target too. The key is the player
    // data entry that changed, or empty for currencies and the first save.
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
    // Checked before the tree is indexed, so an unlisted currency gets neither an entry nor a
    // save.
    if (entry == instance->currencies.end()) {
        return 0;
    }
    const JSONNode balance = instance->gameData[currencyKey][currencyID];
    int value = SaturatedSum(JSONNode::TextToInt(balance.Value().value_or("")), amount);
    // The floor comes first, then the cap, which applies only from 1 upwards. With a balance of 90
    // and a maximum of 100, adding 50 gives 100 and adding -200 gives 0. The result is the new
    // balance, not the amount added, and it stays in memory even if the save fails.
    value = std::max(0, value);
    if (entry->maxAmount >= 1) {
        value = std::min(value, entry->maxAmount);
    }
    balance.SetInt(value);
    Save("");
    return value;
}

JSONNode DBManager::GetPlayerData(const std::string& keyID) {
    // Without an instance the caller gets a node of a fresh object, so it can be read like any
    // other but belongs to no store.
    return instance ? instance->gameData[playerKey][keyID] : JSONNode::NewObject()[keyID];
}

int DBManager::AddPlayerData(const std::string& keyID, int amount) {
    if (!instance) {
        return 0;
    }
    const JSONNode count = instance->gameData[playerKey][keyID];
    // Unlike currencies, counters have no floor at 0 and no maximum; only the ends of int limit
    // them.
    const int value = SaturatedSum(count.AsInt(), amount);
    count.SetInt(value);
    Save(keyID);
    return value;
}

CipherResult DBManager::Encrypt(std::string_view toEncrypt) const {
    return Encrypt(toEncrypt, obfuscKey);
}

CipherResult DBManager::Decrypt(std::string_view toDecrypt) const {
    return Decrypt(toDecrypt, obfuscKey);
}

CipherResult DBManager::Encrypt(std::string_view toEncrypt, std::string_view password) {
    return AES::Encrypt(toEncrypt, password);
}

CipherResult DBManager::Decrypt(std::string_view toDecrypt, std::string_view password) {
    CipherResult plain = AES::Decrypt(toDecrypt, password);
    // A successful AES result is final, and DES is tried only on what AES refuses. For example, 24
    // bytes are not whole 16-byte AES blocks but do make three 8-byte DES blocks. If both fail,
    // the caller sees the DES error.
    if (plain.ok) {
        return plain;
    }
    const auto cipher = engine::Base64::Decode(toDecrypt);
    if (!cipher) {
        return {false, {}, "The input is not a valid Base-64 string."};
    }
    const auto des = engine::Crypto::DesEcbDecrypt(AsBytes(password), *cipher);
    if (!des.ok) {
        return {false, {}, des.error};
    }
    return {true, engine::Utf::Sanitize(AsText(des.bytes)), {}};
}

std::string DBManager::CurrentPassword() {
    // With no instance it reads the same setting the constructor does. An existing instance keeps
    // the password it holds, even if the setting changes later.
    return instance ? instance->obfuscKey : engine::Settings::Get("store.password");
}

// The writing side of the DES branch in Decrypt; Save does not use it.
CipherResult DBManager::Encrypt_DES(std::string_view toEncrypt) const {
    const auto des = engine::Crypto::DesEcbEncrypt(AsBytes(obfuscKey), AsBytes(toEncrypt));
    if (!des.ok) {
        return {false, {}, des.error};
    }
    return {true, engine::Base64::Encode(des.bytes), {}};
}

void DBManager::ResetClassState() {
    dataUpdateEvent.Clear();
    // Only the pointer is dropped, the object is not destroyed. The static calls then act as if
    // there were no store until an Init runs again.
    instance = nullptr;
}

const bool resetRegistered = engine::ClassState::Register("DBManager", &DBManager::ResetClassState);

}  // namespace zorvane
