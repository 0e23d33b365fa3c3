#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PrefType { Int = 1, Float = 2, String = 3 };
// The alternative held is the type: PrefType is its index + 1.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;

    PrefType Type() const { return static_cast<PrefType>(value.index() + 1); }
    bool operator==(const PrefEntry&) const = default;
};

// The class-wide key-value preferences store: typed values cached in memory and kept in an SQLite
// file. Keys changed during a frame are committed together at the end of that frame (and at
// Save, Close and quit). Main thread only.
class Prefs {
  public:
    // A getter of another type than the stored one gives its default. Reads make no copy of the
    // key, so a frame that only reads allocates nothing.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    // A setter replaces the key's value and type.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Every key, sorted by key.
    static std::vector<PrefEntry> All();

    // Commits the pending changes now. False when they did not reach the store file (they stay
    // pending for the next commit), also for a run whose store file could not be used.
    static bool Save();
    // Uses this store file from now on (committing and closing the one open). Without a call, the
    // first use opens Paths::PersistentDir() / "prefs.sqlite". A file that cannot be read as a
    // store is renamed aside with a time suffix and a fresh store takes its place.
    static void Open(const std::filesystem::path& file);
    // Commits and closes; the next use opens the default file again.
    static void Close();
    // The file in use (opening the default one if none is open).
    static std::filesystem::path File();
    // Back to the fresh-install values of the class-wide fields: closed, nothing kept in memory.
    static void ResetClassState();
};

}  // namespace engine
