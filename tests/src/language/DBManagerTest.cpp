/*
 * Drives DBManager through starts, balance changes and saves, with its text held in preferences or
 * in a data file under a test home. Start builds the component in a new scene, so a second call
 * acts as a restart over the same stored text. The static calls then act on the store started
 * last. Stored text that cannot be read must be kept aside, and a save that did not happen must
 * return false and send no event. The fixture gathers log messages and save events for the tests
 * to compare.
 */
#include "src/language/DBManager.h"
#include "src/language/TimeUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Base64.h"
#include "tests/engine/sys/OpensslCli.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorvane {
namespace {

class DBManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        // Paths and preferences must point into the test home before any store starts, since a
        // store loads its data, and may save, while its scene is built.
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        engine::Log::SetSink([this](engine::Log::Level, std::string_view, std::string_view m) {
            log.emplace_back(m);
        });
        // Gets the key passed with each reported save; the save made at startup carries an empty
        // one.
        events = DBManager::dataUpdateEvent.Add([this](std::string key) { saves.push_back(key); });
    }
    void TearDown() override {
        // The event handler and the log sink both hold this fixture, so they are taken off before
        // it goes away. The scene is destroyed while the preferences are still open, in case its
        // store needs them.
        DBManager::dataUpdateEvent.Remove(events);
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
        scene.reset();
        engine::Prefs::Close();
    }

    // A store woken in a scene, set up as the game sets it up unless configure says otherwise.
    DBManager& Start(const std::function<void(DBManager&)>& configure = {}) {
        // Destroys the old store before the new one is made, so two never exist side by side.
        scene.reset();
        scene = std::make_unique<engine::Scene>();
        DBManager* store = nullptr;
        scene->Build([&](engine::Scene& s) {
            store = &s.CreateNode("store").AddComponent<DBManager>();
            store->encrypt = true;
            // Name, starting balance and upper limit.
            store->currencies = {{"coins", 50, 999}};
            // Runs after the defaults, so it can override them, and still inside Build, so that
            // the key, target and currencies are set before the store loads.
            if (configure) {
                configure(*store);
            }
        });
        return *store;
    }

    // Deciphers the stored text with the given store's own key, so tests can compare the exact
    // JSON.
    std::string StoredPlain(const DBManager& store) const {
        return store.Decrypt(engine::Prefs::GetString("data")).text;
    }

    zvtest::TestHome home;
    std::unique_ptr<engine::Scene> scene;
    std::vector<std::string> log;
    std::vector<std::string> saves;
    engine::Event<std::string>::Token events = 0;
};

TEST_F(DBManagerTest, FirstStartGivesTheStartingBalanceAndStoresItEnciphered) {
    DBManager& store = Start();
    EXPECT_EQ(DBManager::GetInstance(), &store);
    EXPECT_NE(engine::Prefs::GetString("data"), "{\"Currency\":{\"coins\":50}}");
    EXPECT_EQ(StoredPlain(store), "{\"Currency\":{\"coins\":50}}");
    EXPECT_EQ(DBManager::GetCurrency("coins"), 50);
    EXPECT_EQ(saves, (std::vector<std::string>{""}));
}

TEST_F(DBManagerTest, BalancesSurviveARestartAndStayWithinTheirLimits) {
    Start();
    EXPECT_EQ(DBManager::AddCurrency("coins", -20), 30);
    DBManager& again = Start();
    EXPECT_EQ(DBManager::GetCurrency("coins"), 30);
    // 30 - 50 stops at 0 and does not go negative; further down, 990 + 20 stops at the limit of
    // 999.
    EXPECT_EQ(DBManager::AddCurrency("coins", -50), 0);
    EXPECT_EQ(StoredPlain(again), "{\"Currency\":{\"coins\":0}}");
    EXPECT_EQ(DBManager::AddCurrency("coins", 990), 990);
    EXPECT_EQ(DBManager::AddCurrency("coins", 20), 999);

    const std::string before = engine::Prefs::GetString("data");
    const size_t savesBefore = saves.size();
    // A currency that was not configured gives 0, with no write and no save event.
    EXPECT_EQ(DBManager::AddCurrency("gems", 5), 0);
    EXPECT_EQ(engine::Prefs::GetString("data"), before);
    EXPECT_EQ(saves.size(), savesBefore);
}

TEST_F(DBManagerTest, PlayerItems) {
    DBManager& store = Start();
    // The Player branch appears in the stored text with the first item, and the save event carries
    // that item's name.
    EXPECT_EQ(DBManager::AddPlayerData("bomb", 1), 1);
    EXPECT_EQ(StoredPlain(store), "{\"Currency\":{\"coins\":50}, \"Player\":{\"bomb\":1}}");
    EXPECT_EQ(saves.back(), "bomb");
    EXPECT_EQ(DBManager::AddPlayerData("bomb", -1), 0);
    // A missing entry reads as 0, so only IsMissing tells it apart from an item whose count is 0.
    EXPECT_TRUE(DBManager::GetPlayerData("swap3").IsMissing());
    EXPECT_EQ(DBManager::GetPlayerData("swap3").AsInt(), 0);
}

TEST_F(DBManagerTest, EmptyWalletWarnsAndCatalogueHoleStopsInit) {
    Start([](DBManager& s) { s.currencies = {}; });
    EXPECT_EQ(DBManager::GetCurrency("coins"), 0);
    EXPECT_EQ(log.back(), "Couldn't get funds, no currency specified or empty inventory.");

    // Clears the stored text, so the next start is a first start.
    engine::Prefs::DeleteAll();
    saves.clear();
    // The nameless second entry ends the setup there: coins already has its 5 in memory, gems is
    // not reached, and nothing is stored or reported.
    Start([](DBManager& s) { s.currencies = {{"coins", 5, 0}, {"", 1, 0}, {"gems", 1, 0}}; });
    EXPECT_FALSE(engine::Prefs::HasKey("data"));
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(DBManager::GetCurrency("coins"), 5);
    EXPECT_EQ(DBManager::GetCurrency("gems"), 0);
}

TEST_F(DBManagerTest, UnreadableStoreIsKeptAsideAndReported) {
    engine::Prefs::SetString("data", "not the store's text");
    Start();
    std::string keptKey;
    for (const engine::PrefEntry& entry : engine::Prefs::All()) {
        // The copy's key is this prefix followed by a time, so it has to be searched for.
        if (entry.key.starts_with(DBManager::unreadablePrefsKey)) {
            keptKey = entry.key;
        }
    }
    ASSERT_FALSE(keptKey.empty());
    EXPECT_EQ(engine::Prefs::GetString(keptKey), "not the store's text");
    EXPECT_EQ(DBManager::GetCurrency("coins"), 50);
    EXPECT_FALSE(log.empty());

    // Text that deciphers but does not parse is kept aside too.
    engine::Prefs::DeleteAll();
    // Started only to encipher with the right key; the stored text is then replaced, so the next
    // start deciphers it and fails at the JSON.
    const DBManager& store = Start();
    engine::Prefs::SetString("data", store.Encrypt("no json here").text);
    Start();
    // The new data and the one copy set aside.
    EXPECT_EQ(engine::Prefs::All().size(), 2u);
}

TEST_F(DBManagerTest, OlderDesFormIsReadThroughTheFallback) {
    const DBManager& store = Start();
    ASSERT_EQ(store.obfuscKey.size(), 8u);
    // 17 to 23 bytes make three DES blocks, which the AES path refuses.
    const std::string plain = "{\"Currency\":{\"c\":7}}";
    // The plain text is 20 bytes and pads to 24, which is one and a half AES blocks.
    const CipherResult des = store.Encrypt_DES(plain);
    ASSERT_TRUE(des.ok) << des.error;
    // OpenSSL 3 keeps single DES in its legacy provider. Naming a provider turns off the automatic
    // loading of the default one, so both are listed.
    const auto expected = zvtest::RunOpenssl("enc -des-ecb -provider legacy -provider default -K " +
                                                 zvtest::Hex(zvtest::Text(store.obfuscKey)),
                                             zvtest::Text(plain));
    ASSERT_TRUE(expected);
    EXPECT_EQ(des.text, engine::Base64::Encode(*expected));
    EXPECT_EQ(store.Decrypt(des.text).text, plain);

    engine::Prefs::SetString("data", des.text);
    const DBManager& again = Start();
    EXPECT_EQ(DBManager::GetCurrency("c"), 7);  // read from the DES form, saved in the AES form
    // Calls AES directly, without the store's fallback, so text still in the DES form would fail.
    // The currency that was not yet stored joins behind c with its starting 50.
    EXPECT_EQ(AES::Decrypt(engine::Prefs::GetString("data"), again.obfuscKey).text,
              "{\"Currency\":{\"c\":7, \"coins\":50}}");
    EXPECT_FALSE(again.Decrypt("%%%").ok);
}

TEST_F(DBManagerTest, AFailedFileWriteIsNotReportedAsSaved) {
    const auto file = engine::Paths::PersistentDir() / "Dexwold_data.dat";
    Start([](DBManager& s) { s.storageTarget = DBManager::StorageTarget::File; });
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(DBManager::GetCurrency("coins"), 50);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // nothing can be written there now
    // Forgets the save event from the start, so anything in the list afterwards would come from
    // the failed save.
    saves.clear();
    EXPECT_FALSE(DBManager::Save("x"));
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(DBManager::AddCurrency("coins", 1), 51);  // the tree keeps the new value
}

TEST_F(DBManagerTest, APreferencesStoreThatCannotBeWrittenIsNotReportedAsSaved) {
    const auto unusable = home.Path() / "prefs-folder";
    std::filesystem::create_directory(unusable);  // a folder where the store file should be
    // Takes the place of the database that SetUp opened. The store still has to start; only its
    // saves fail.
    engine::Prefs::Open(unusable);
    Start();
    saves.clear();
    EXPECT_FALSE(DBManager::Save("x"));
    EXPECT_TRUE(saves.empty());
}

TEST_F(DBManagerTest, ARunWithAWrongKeyNeverWritesOverTheStoreAndTheRightKeyReadsItAgain) {
    Start();
    ASSERT_EQ(DBManager::AddCurrency("coins", 100), 150);
    const std::string good = engine::Prefs::GetString("data");
    // Eight characters, the same length as the usual key, so the key fails by its content and not
    // by its size.
    const auto wrongKey = [](DBManager& s) { s.obfuscKey = "wrongkey"; };
    // The second run meets the same unreadable text again and must not add another copy of it.
    for (int run = 0; run < 2; ++run) {
        log.clear();
        Start(wrongKey);
        // The run works with the starting balance, not with the stored 150 it cannot read.
        EXPECT_EQ(DBManager::GetCurrency("coins"), 50);
        EXPECT_EQ(DBManager::AddCurrency("coins", 5), 55) << "the run keeps its changes in memory";
        EXPECT_FALSE(DBManager::Save("x"));
        EXPECT_EQ(engine::Prefs::GetString("data"), good);
        // The log was cleared at the top of this run, so the message must come from this run and
        // not the one before.
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("not saved") != std::string::npos;
        }));
    }
    size_t copies = 0;
    for (const engine::PrefEntry& entry : engine::Prefs::All()) {
        copies += entry.key.starts_with(DBManager::unreadablePrefsKey);
    }
    EXPECT_EQ(copies, 1u) << "one copy of the same text is enough";
    // With the right key the untouched 150 is back, and saving works again.
    Start();
    EXPECT_EQ(DBManager::GetCurrency("coins"), 150);
    EXPECT_TRUE(DBManager::Save("x"));
}

TEST_F(DBManagerTest, SetAsideCopiesNeverReplaceEachOther) {
    // Copies are named by the epoch second. Taking this second and the next two makes the start
    // below meet a used name even if the clock ticks over meanwhile.
    const int now = TimeUtility::GetEpochTime();
    for (int second = now; second < now + 3; ++second) {
        engine::Prefs::SetString(
            std::string(DBManager::unreadablePrefsKey) + std::to_string(second), "an older copy");
    }
    engine::Prefs::SetString("data", "damaged");
    Start();
    std::vector<std::string> kept;
    for (const engine::PrefEntry& entry : engine::Prefs::All()) {
        if (entry.key.starts_with(DBManager::unreadablePrefsKey)) {
            kept.push_back(std::get<std::string>(entry.value));
        }
    }
    // Sorting removes any dependence on the order of the entries.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"an older copy", "an older copy", "an older copy",
                                              "damaged"}));

    // The file store: a second damaged file in the same second is kept beside the first.
    const auto file = engine::Paths::PersistentDir() / "Dexwold_data.dat";
    const auto fileStore = [](DBManager& s) { s.storageTarget = DBManager::StorageTarget::File; };
    for (const char* damaged : {"damaged one", "damaged two"}) {
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before the store starts.
        std::ofstream(file, std::ios::binary) << damaged;
        Start(fileStore);
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // The data file itself lacks the longer suffix, so only the copies set aside count.
        files += entry.path().filename().string().starts_with("Dexwold_data.dat.unreadable");
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(DBManagerTest, BalancesAndCountsFromTheStoreSaturateInsteadOfWrapping) {
    // A limit of 0 means no limit of its own, which leaves INT_MAX as the ceiling.
    const auto noLimit = [](DBManager& s) { s.currencies = {{"coins", 0, 0}}; };
    const DBManager& store = Start(noLimit);
    engine::Prefs::SetString(
        "data",
        store.Encrypt("{\"Currency\":{\"coins\":2147483647}, \"Player\":{\"bomb\":2147483647}}")
            .text);
    Start(noLimit);
    EXPECT_EQ(DBManager::AddCurrency("coins", 1), INT_MAX);
    EXPECT_EQ(DBManager::AddCurrency("coins", INT_MAX), INT_MAX);
    EXPECT_EQ(DBManager::AddPlayerData("bomb", 1), INT_MAX);
    // INT_MAX + INT_MIN is exactly -1 and needs no clamping; the next call would fall below the
    // range and stops at INT_MIN. Unlike balances, item counts may go negative.
    EXPECT_EQ(DBManager::AddPlayerData("bomb", INT_MIN), -1);
    EXPECT_EQ(DBManager::AddPlayerData("bomb", INT_MIN), INT_MIN);
}

}  // namespace
}  // namespace zorvane
