#pragma once
/// The preference store: whole numbers, decimals and texts by key, kept in one JSON file that people can read.
/// A change is written by a worker thread within a second; `Flush()` writes at once and returns when the file is on
/// disk, for pause, quit and the termination signals. Not a database: the whole store is rewritten on each save.
///
///     Preferences prefs;                       // $XDG_DATA_HOME/sky-ladder/preferences.json
///     prefs.SetInt("KEY_GAME_GOLD", prefs.GetInt("KEY_GAME_GOLD") + 3);
///     prefs.Flush();                           // on pause or quit
///
/// A save replaces the file atomically (a temporary file beside it, synced, renamed over it, the folder synced), so a
/// process killed during a save leaves the old file or the new one. A file that cannot be read is set aside under
/// "<name>.damaged-<time>" and logged, never overwritten. When the folder cannot be written (a full disk, a read-only
/// folder) the failure is logged and the values stay in memory; the next change or flush tries again.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// A stored value keeps its type: a key written with SetFloat reads as its default through GetInt.
using PreferenceValue = std::variant<int, float, std::string>;

/// The steps of one save, in order. A test hook may fail any of them or stop the save there as if the process died.
enum class SaveStep { OpenTemp, Write, SyncFile, CloseTemp, Rename, SyncFolder };
enum class SaveFault { None, Fail, Crash };

class Preferences {
public:
    struct Entry {
        std::string key;
        PreferenceValue value;
    };
    struct Options {
        std::filesystem::path folder;  // empty: DefaultFolder()
        std::string fileName = "preferences.json";
        std::chrono::milliseconds saveDelay{500};      // a change is on disk this long after it was made
        std::function<SaveFault(SaveStep)> faultHook;  // tests only: called before each step of a save
    };

    /// $XDG_DATA_HOME/sky-ladder, else ~/.local/share/sky-ladder.
    static std::filesystem::path DefaultFolder();

    Preferences();
    explicit Preferences(Options options);
    /// Writes what is unsaved and stops the writer.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Asks the writer to save now, without waiting for it.
    void Save();
    /// Saves on the calling thread and returns when the file is on disk (or the save failed and was logged). Any
    /// thread may call it, also one that waited for SIGINT or SIGTERM; it is not for use inside a signal handler.
    /// Returns false when the store could not be written.
    bool Flush();

    /// Every entry, ordered by key.
    std::vector<Entry> All() const;
    /// The same as one JSON object, as the file holds it.
    nlohmann::ordered_json AllAsJson() const;

    const std::filesystem::path& FilePath() const { return filePath_; }
    /// Whole saves that reached the disk since construction.
    int64_t SaveCount() const;

private:
    void Load();
    void SetAside(const std::string& why);
    void Put(std::string_view key, PreferenceValue value);
    bool SaveSnapshot();
    bool WriteFile(const std::string& text);
    void ReportSaveFailure(const std::string& what);
    void WriterLoop();

    Options options_;
    std::filesystem::path filePath_;

    mutable std::mutex mutex_;  // guards everything below but the save state
    std::condition_variable wake_;
    std::map<std::string, PreferenceValue, std::less<>> values_;
    uint64_t revision_ = 0;           // bumped by each change
    uint64_t attemptedRevision_ = 0;  // the revision that the last save tried to write
    uint64_t savedRevision_ = 0;      // the revision that is on disk
    std::chrono::steady_clock::time_point firstUnsavedChange_;
    bool saveNow_ = false;
    bool quitting_ = false;
    bool blocked_ = false;  // a damaged file could not be set aside: never write over it

    std::mutex saveMutex_;  // one save at a time
    std::string lastFailure_;
    std::atomic<int64_t> saveCount_{0};

    std::thread writer_;
};

}  // namespace engine
