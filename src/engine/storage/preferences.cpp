/*
 * Keeps typed values by key in memory and mirrors them to one JSON file. A change updates the map
 * under `mutex_` and raises `revision_`; a writer thread notices a revision not yet attempted,
 * lets further changes gather for the save delay, and writes a snapshot. A save fills a temporary
 * file, syncs it and renames it over the real one, so the old content stays in place until the new
 * is complete. `saveMutex_` admits one save at a time and is taken before `mutex_`, which is not
 * held during a save's disk work.
 */
#include "engine/storage/preferences.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <limits>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

#include "engine/scene/log.h"
#include "engine/storage/errno_text.h"

namespace engine {

namespace {

constexpr const char* kAppFolder = "sky-ladder";
constexpr size_t kPasswdRoom = 4096;  // what one account's entry may take
constexpr const char* kTempSuffix = ".tmp";
constexpr const char* kDamagedSuffix = ".damaged-";
constexpr int kJsonIndent = 2;

// Falls back from HOME to the account's entry and then to the current folder. The entry's strings
// lie in `room`, so the path is built from them before this function returns.
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    passwd entry{};
    passwd* user = nullptr;
    std::array<char, kPasswdRoom> room{};
    if (getpwuid_r(getuid(), &entry, room.data(), room.size(), &user) == 0 && user && user->pw_dir) return user->pw_dir;
    return ".";
}

// The whole file; false with errno set when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[1 << 14];
    while (true) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // close() may change errno, and Load tells a missing file from an unreadable one by
            // it.
            int readError = errno;
            close(fd);
            errno = readError;
            return false;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return true;
}

// Local time to the second, so two calls can give the same text; SetAside copes with that.
std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The shortest text that reads back as the same float, so that 0.1f is stored as 0.1 and not 0.100000001.
double FloatForJson(float value) {
    // Widening 0.1f directly gives a double near 0.10000000149. Going through the text "0.1" gives
    // the double that JSON prints as 0.1.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, end, shortest);
    return shortest;
}

// One stored value from the file; false when the file holds something the store never writes.
bool ReadValue(const nlohmann::json& item, PreferenceValue& value) {
    // The way a number is written decides its type: 3 is read as an int and 3.0 as a float. The
    // JSON library writes whole floats with ".0", so the type survives a save and a load.
    if (item.is_number_integer()) {
        // Tested as unsigned first: 18446744073709551615 would turn into -1 when read as int64_t
        // and then pass the range check below.
        if (item.is_number_unsigned() && item.get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()}) return false;
        int64_t number = item.get<int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(number);
        return true;
    }
    if (item.is_number_float()) {
        double number = item.get<double>();
        // A number such as 1e39 is a valid double but does not fit in a float.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return false;
        value = static_cast<float>(number);
        return true;
    }
    if (item.is_string()) {
        value = item.get<std::string>();
        return true;
    }
    return false;
}

}  // namespace

std::filesystem::path Preferences::DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is ignored, as it would make the store depend on the current
    // folder.
    if (dataHome && *dataHome && std::filesystem::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        base = HomeFolder() / ".local" / "share";
    }
    return base / kAppFolder;
}

Preferences::Preferences() : Preferences(Options{}) {}

Preferences::Preferences(Options options) : options_(std::move(options)) {
    if (options_.folder.empty()) options_.folder = DefaultFolder();
    filePath_ = options_.folder / options_.fileName;
    // Runs before the writer thread exists, which is why Load and SetAside touch the shared state
    // without a lock.
    Load();
    writer_ = std::thread([this] { WriterLoop(); });
}

Preferences::~Preferences() {
    {
        // Set under the lock so that the writer cannot check its condition, miss the change and
        // then go to sleep.
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_all();
    // Lets a save in progress finish. The writer quits without waiting out the delay, so Flush
    // below picks up whatever is still unsaved.
    writer_.join();
    // On the way out a failed last save is logged, not thrown: a destructor that throws ends the app.
    try {
        Flush();
    } catch (const std::exception& error) {
        Log::Error("Preferences: the last save failed (", error.what(), ")");
    }
}

void Preferences::Load() {
    std::error_code error;
    std::filesystem::remove(filePath_.string() + kTempSuffix, error);  // a save that was cut off
    std::string text;
    if (!ReadWholeFile(filePath_, text)) {
        // No file yet is the normal first run: the store starts empty and may save.
        if (errno == ENOENT) return;
        Log::Warn("Preferences: cannot read ", filePath_.string(), " (", ErrnoText(),
                  "); it is left alone and nothing will be saved over it");
        blocked_ = true;
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return SetAside("not JSON");
    if (!document.is_object()) return SetAside("not a JSON object");
    std::string badKey;
    for (const auto& [key, item] : document.items()) {
        PreferenceValue value;
        if (ReadValue(item, value)) {
            values_.emplace(key, std::move(value));
        } else if (badKey.empty()) {
            // Only the first bad key is named in the log, but reading goes on to collect the good
            // entries.
            badKey = key;
        }
    }
    // The readable entries are kept; the file goes aside whole, so that nothing in it is lost.
    if (!badKey.empty()) SetAside("the value of \"" + badKey + "\" is not a number or a text");
}

void Preferences::SetAside(const std::string& why) {
    std::filesystem::path aside = filePath_.string() + kDamagedSuffix + TimeStamp();
    // If the name is taken, tries the endings "-2", "-3" and so on, so that an earlier damaged
    // file is not replaced.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = filePath_.string() + kDamagedSuffix + TimeStamp() + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(filePath_, aside, error);
    if (error) {
        Log::Warn("Preferences: ", filePath_.string(), " is damaged (", why, ") and cannot be set aside (",
                  error.message(), "); it is left alone and nothing will be saved over it");
        // The file still sits at the real path, and a save would overwrite it, so saving stays off
        // for the life of this object.
        blocked_ = true;
        return;
    }
    Log::Warn("Preferences: ", filePath_.string(), " is damaged (", why, "); set aside as ", aside.string());
    // The next save writes what could be read, so that the store is whole on disk again.
    if (!values_.empty()) {
        // Marks the loaded values as an unsaved change, as Put does. No wake-up is needed: the
        // writer starts later and checks the revision before it sleeps.
        firstUnsavedChange_ = std::chrono::steady_clock::now();
        ++revision_;
    }
}

// A value of another type counts as absent, with no conversion: after SetInt(key, 5), GetFloat
// gives its default. The other getters work the same way.
int Preferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no such number: it would be written as null, which ReadValue refuses, and the next
    // load would set the file aside.
    if (!std::isfinite(value)) {
        Log::Warn("Preferences: ", key, " = ", value, " is not a finite number and is not stored");
        return;
    }
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Preferences::Put(std::string_view key, PreferenceValue value) {
    {
        std::lock_guard lock(mutex_);
        auto found = values_.find(key);
        // An equal value causes no save. The type is part of the comparison, so replacing the int
        // 1 with the float 1.0 is a change.
        if (found != values_.end() && found->second == value) return;
        if (found != values_.end()) {
            found->second = std::move(value);
        } else {
            values_.emplace(std::string(key), std::move(value));
        }
        // Only the first change since the last attempt starts the clock, so steady changes cannot
        // put a save off for ever. With a delay of 2 s, changes at 0 s and 1.5 s are both saved at
        // about 2 s.
        if (revision_ == attemptedRevision_) firstUnsavedChange_ = std::chrono::steady_clock::now();
        ++revision_;
    }
    // Called after the lock is released, so that the woken writer does not have to wait for it.
    wake_.notify_all();
}

void Preferences::DeleteKey(std::string_view key) {
    {
        std::lock_guard lock(mutex_);
        auto found = values_.find(key);
        if (found == values_.end()) return;
        values_.erase(found);
        if (revision_ == attemptedRevision_) firstUnsavedChange_ = std::chrono::steady_clock::now();
        ++revision_;
    }
    wake_.notify_all();
}

void Preferences::DeleteAll() {
    {
        std::lock_guard lock(mutex_);
        if (values_.empty()) return;
        values_.clear();
        if (revision_ == attemptedRevision_) firstUnsavedChange_ = std::chrono::steady_clock::now();
        ++revision_;
    }
    wake_.notify_all();
}

// Returns at once; the writer then skips the delay. If everything is saved already, nothing is
// written, and if the last save failed, this tries it again.
void Preferences::Save() {
    {
        std::lock_guard lock(mutex_);
        saveNow_ = true;
    }
    wake_.notify_all();
}

// Saves on the calling thread, after waiting for any save under way. False means that the values
// are not known to be on disk.
bool Preferences::Flush() {
    return SaveSnapshot();
}

// Copies the entries under the lock, so that AllAsJson can format them without holding up other
// threads.
std::vector<Preferences::Entry> Preferences::All() const {
    std::lock_guard lock(mutex_);
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, value});
    return entries;
}

nlohmann::ordered_json Preferences::AllAsJson() const {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (auto& entry : All()) {
        std::visit(
            [&](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
                    document[entry.key] = FloatForJson(value);
                } else {
                    document[entry.key] = value;
                }
            },
            entry.value);
    }
    return document;
}

int64_t Preferences::SaveCount() const {
    return saveCount_.load();
}

bool Preferences::SaveSnapshot() {
    // The writer thread and Flush both come here. The lock keeps them from sharing the temporary
    // file and also guards `lastFailure_`.
    std::lock_guard saving(saveMutex_);
    uint64_t revision;
    {
        std::lock_guard lock(mutex_);
        if (blocked_) return false;
        if (revision_ == savedRevision_) return true;
        // Noted before the values are copied. A change that slips in between is already in the
        // text but still counts as unsaved, which costs at most one extra save and loses nothing.
        revision = revision_;
        // Recorded before the outcome is known: after a failure the writer waits for a new change
        // or a Save() instead of retrying in a tight loop.
        attemptedRevision_ = revision;
    }
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing the save.
    std::string text = AllAsJson().dump(kJsonIndent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';
    if (!WriteFile(text)) return false;
    {
        std::lock_guard lock(mutex_);
        // Marks only the noted revision as saved; changes made during the write remain unsaved.
        savedRevision_ = std::max(savedRevision_, revision);
    }
    ++saveCount_;
    if (!lastFailure_.empty()) {
        Log::Info("Preferences: saved ", filePath_.string(), " again");
        lastFailure_.clear();
    }
    return true;
}

void Preferences::ReportSaveFailure(const std::string& what) {
    // A full disk fails every save in a row; one line says so until a save gets through.
    if (what == lastFailure_) return;
    lastFailure_ = what;
    Log::Warn("Preferences: cannot save ", filePath_.string(), ": ", what, "; the values stay in memory");
}

bool Preferences::WriteFile(const std::string& text) {
    // The hook can stand in for a failure at each step. Fail takes the same path as a real error,
    // while Crash returns at once without tidying up or reporting, as if the process had died
    // there.
    auto fault = [this](SaveStep step) { return options_.faultHook ? options_.faultHook(step) : SaveFault::None; };
    const std::string temp = filePath_.string() + kTempSuffix;
    // Callers build `what`, including the errno text, before the call, so close and unlink cannot
    // spoil it.
    auto fail = [&](const std::string& what, int fd) {
        if (fd >= 0) close(fd);
        unlink(temp.c_str());
        ReportSaveFailure(what);
        return false;
    };
    std::error_code folderError;
    std::filesystem::create_directories(options_.folder, folderError);
    if (folderError) return fail("cannot make the folder (" + folderError.message() + ")", -1);

    SaveFault step = fault(SaveStep::OpenTemp);
    if (step == SaveFault::Crash) return false;
    // errno is set along with the -1, so that the message below reads as it would for a real
    // refusal.
    int fd = step == SaveFault::Fail ? (errno = EACCES, -1)
                                     : open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temp + " (" + ErrnoText() + ")", -1);

    step = fault(SaveStep::Write);
    if (step == SaveFault::Crash) {
        // Half the bytes, as a process killed in the middle of writing leaves them.
        [[maybe_unused]] ssize_t written = write(fd, text.data(), text.size() / 2);
        close(fd);
        return false;
    }
    if (step == SaveFault::Fail) return (errno = ENOSPC, fail("cannot write (" + ErrnoText() + ")", fd));
    // write() may take fewer bytes than it is given. If 4096 of 10000 go through, the next round
    // starts at byte 4096.
    for (size_t done = 0; done < text.size();) {
        ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return fail("cannot write (" + ErrnoText() + ")", fd);
        done += static_cast<size_t>(written);
    }

    step = fault(SaveStep::SyncFile);
    if (step == SaveFault::Crash) return (close(fd), false);
    // Must come before the rename, or a power cut could leave the real name pointing at a file
    // whose bytes never reached the disk.
    if (step == SaveFault::Fail || fsync(fd) != 0) {
        if (step == SaveFault::Fail) errno = EIO;
        return fail("cannot sync (" + ErrnoText() + ")", fd);
    }

    step = fault(SaveStep::CloseTemp);
    if (step == SaveFault::Crash) return (close(fd), false);
    if (step == SaveFault::Fail) return (errno = EIO, fail("cannot close (" + ErrnoText() + ")", fd));
    // The descriptor is not to be used again even when close() fails, hence the -1.
    if (close(fd) != 0) return fail("cannot close (" + ErrnoText() + ")", -1);

    step = fault(SaveStep::Rename);
    if (step == SaveFault::Crash) return false;
    // The temporary file is in the same folder, so the rename replaces the old file in one step: a
    // reader finds either the old content or the new.
    if (step == SaveFault::Fail || std::rename(temp.c_str(), filePath_.c_str()) != 0) {
        if (step == SaveFault::Fail) errno = EACCES;
        return fail("cannot replace the file (" + ErrnoText() + ")", -1);
    }

    // The rename is only durable once the folder's entry is on disk too.
    step = fault(SaveStep::SyncFolder);
    if (step == SaveFault::Crash) return false;
    int folder =
        step == SaveFault::Fail ? (errno = EIO, -1) : open(options_.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool synced = folder >= 0 && fsync(folder) == 0;
    // Taken before close(), which may change errno.
    std::string syncError = synced ? "" : ErrnoText();
    if (folder >= 0) close(folder);
    if (!synced) {
        // Does not go through `fail`, as the temporary file has already been renamed. The new file
        // is in place, but the save counts as failed, so a later Save() or Flush() writes it
        // again.
        ReportSaveFailure("cannot sync the folder (" + syncError + ")");
        return false;
    }
    return true;
}

void Preferences::WriterLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        // The lock is held whenever the loop tests these fields and is released while it sleeps.
        wake_.wait(lock, [this] { return quitting_ || saveNow_ || revision_ != attemptedRevision_; });
        if (quitting_) return;
        if (!saveNow_) {
            // Sleeps until the delay since the first unsaved change is over; Save() or quitting
            // cuts it short.
            wake_.wait_until(lock, firstUnsavedChange_ + options_.saveDelay, [this] { return quitting_ || saveNow_; });
            if (quitting_) return;
        }
        // Cleared before unlocking, so a Save() that arrives during the write leads to another
        // round.
        saveNow_ = false;
        // SaveSnapshot takes `mutex_` itself and would deadlock if it were still held here.
        // Releasing it also lets getters and setters run during the disk work.
        lock.unlock();
        SaveSnapshot();
        lock.lock();
    }
}

}  // namespace engine
