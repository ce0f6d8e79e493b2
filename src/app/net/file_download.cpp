/*
 * Downloads one URL into one file and tells a delegate how it goes. Starting a download drops the
 * request in flight, resets the counters and empties the file; then the header, data and
 * completion callbacks carry it to its end. The byte count and the announced length live in the
 * preferences, where each chunk updates the count and completion compares the two. Failures pass
 * through Fail, which cancels what still runs before it tells the delegate.
 */
#include "app/net/file_download.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/core/common.h"
#include "engine/net/web.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"

using engine::Log;

namespace {

constexpr float kPercent = 100;
constexpr double kMsPerSecond = 1000;
/// How much of an error reply's body goes into the status text.
constexpr size_t kErrorBodyShown = 200;
/// While no bytes come, how often the progress is told again with the speed of the time now.
constexpr int64_t kStallReportMs = 500;

engine::Preferences& Prefs() {
    return engine::Run::Current().prefs();
}

// Lengths past 2 GiB do not fit the store's whole numbers: those are kept as decimal text, the rest as numbers, as
// stored files have always held them.
int64_t GetLength(const char* key) {
    std::string text = Prefs().GetString(key);
    int64_t value = 0;
    if (!text.empty() && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
    return Prefs().GetInt(key, 0);
}

// For example, 3000000000 is above the int limit of 2147483647 and is stored as text.
void SetLength(const char* key, int64_t value) {
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        Prefs().SetInt(key, static_cast<int>(value));
    } else {
        Prefs().SetString(key, std::to_string(value));
    }
}

}  // namespace

// The shared pointer holds only this object's address and dies with it, so a callback's weak
// pointer no longer locks afterwards.
FileDownload::FileDownload() : self_(std::make_shared<FileDownload*>(this)) {}

FileDownload::~FileDownload() {
    Destroy();
}

void FileDownload::Destroy() {
    // With nothing in flight the status stays as it is, so destroying a finished download does not
    // mark it as aborted.
    if (request_ == 0) return;
    Cancel();
    status = STATUS_ABORTED;
    Log::Warn("FileDownload ", status, " ", saveFilePath);
}

void FileDownload::Cancel() {
    if (request_ == 0) return;
    // Without a current run or its Web system there is nothing to cancel with; the id is cleared
    // all the same.
    if (engine::Run::HasCurrent()) {
        if (auto* web = engine::Run::Current().FindSystem<engine::Web>()) web->Cancel(request_);
    }
    request_ = 0;
}

// Does not touch a running request, the status or the file, which is why Download calls Destroy
// first and empties the file itself.
void FileDownload::Init() {
    Prefs().DeleteKey(KEY_PROGRESS);
    Prefs().DeleteKey(KEY_LENGTH);
    Prefs().Save();
    downloadSpeed = 0;
    downloadPercent = 0;
    downloadByte = 0;
    lengthByte = 0;
    progress = 0;
    tickDownloadStart = 0;
    tickLastReport_ = 0;
    fault = Fault::None;
    statusCode = 0;
    isErrorReply_ = false;
    isReplyStarted_ = false;
    errorBody_.clear();
}

void FileDownload::Download(const std::string& url, const std::string& filePath) {
    // Must come before the new path is set, so that the abort warning names the old file.
    Destroy();
    saveFilePath = filePath;
    Init();
    // Every download starts at byte 0.
    std::error_code error;
    // An error here is not reported at once: a folder that could not be made shows when the first
    // bytes fail to be written.
    std::filesystem::create_directories(std::filesystem::path(filePath).parent_path(), error);
    // Chunks are appended, so leftovers of an earlier download would end up in front of the new
    // bytes.
    std::ofstream(filePath, std::ios::binary | std::ios::trunc).close();
    Prefs().SetInt(KEY_PROGRESS, 0);
    std::weak_ptr<FileDownload*> self = self_;
    engine::HttpRequest request{.url = url, .timeout = std::chrono::milliseconds(0), .stream = true};
    request.onHeaders = [self](const engine::HttpResponse& reply) {
        if (auto alive = self.lock()) (*alive)->OnHeaders(reply);
    };
    request.onData = [self](std::span<const uint8_t> chunk, int64_t, int64_t) {
        if (auto alive = self.lock()) (*alive)->OnData(chunk);
    };
    request.onComplete = [self](const engine::HttpResponse& reply) {
        if (auto alive = self.lock()) (*alive)->OnComplete(reply);
    };
    status = STATUS_PROCESSING;
    request_ = engine::Run::Current().system<engine::Web>().Start(nullptr, std::move(request));
}

void FileDownload::OnHeaders(const engine::HttpResponse& reply) {
    // An error's body is the server's message, not the file: it is kept for the status text instead.
    isErrorReply_ = !reply.Succeeded();
    statusCode = reply.status;
    isReplyStarted_ = true;
    tickDownloadStart = Common::GetCurrentTimeMs();
    tickLastReport_ = tickDownloadStart;
    // Init removed the key, so the first positive length is the one kept. Without one the total
    // reads as 0 and the progress stays 0.
    if (!isErrorReply_ && !Prefs().HasKey(KEY_LENGTH) && reply.contentLength > 0) {
        SetLength(KEY_LENGTH, reply.contentLength);
    }
}

void FileDownload::OnData(std::span<const uint8_t> chunk) {
    if (isErrorReply_) {
        // With 150 bytes held and 100 arriving, 50 are taken; once 200 are held, the rest is
        // ignored.
        size_t room = kErrorBodyShown - std::min(kErrorBodyShown, errorBody_.size());
        errorBody_.append(chunk.begin(), chunk.begin() + std::min(room, chunk.size()));
        return;
    }
    status = STATUS_PROCESSING;
    if (!ProcessFragments(chunk)) Fail(Fault::Disk, "Request Finished with Error! cannot write " + saveFilePath, true);
}

// The count grows only after the chunk is written, so it never includes bytes that failed.
bool FileDownload::ProcessFragments(std::span<const uint8_t> fragments) {
    if (fragments.empty()) return true;
    {
        std::ofstream file(saveFilePath, std::ios::binary | std::ios::app);
        file.write(reinterpret_cast<const char*>(fragments.data()), static_cast<std::streamsize>(fragments.size()));
        // Closing flushes the buffer, so the test after it also catches a write that fails only at
        // that point.
        file.close();
        if (!file) return false;
    }
    int64_t written = GetLength(KEY_PROGRESS) + static_cast<int64_t>(fragments.size());
    SetLength(KEY_PROGRESS, written);
    Prefs().Save();
    int64_t total = GetLength(KEY_LENGTH);
    progress = total > 0 ? static_cast<float>(static_cast<double>(written) / static_cast<double>(total)) : 0;
    if (!iDelegate) return true;
    downloadByte = written;
    lengthByte = total;
    // The cap holds for the percentage alone: 150 bytes of an announced 100 show as 100 while
    // progress is 1.5. With 50 of 200 bytes it gives 25.
    downloadPercent = static_cast<int>(std::min(progress, 1.0f) * kPercent);
    Report();
    return true;
}

// Reports again only once bytes have arrived and the last report is at least 500 ms old. Since
// OnData's reports move that time too, a steady stream keeps this quiet.
void FileDownload::Poll() {
    if (!IsRunning() || !isReplyStarted_ || isErrorReply_ || downloadByte == 0 || !iDelegate) return;
    if (Common::GetCurrentTimeMs() - tickLastReport_ < kStallReportMs) return;
    Report();
}

// The speed is the average since the headers came: 1000000 bytes after 2 s give 500000, and with
// no more bytes 250000 after 4 s.
void FileDownload::Report() {
    int64_t now = Common::GetCurrentTimeMs();
    double seconds = static_cast<double>(now - tickDownloadStart) / kMsPerSecond;
    Log::Debug("ticktime = ", seconds, " tickDownloadStart=", tickDownloadStart);
    // The first bytes often come with the headers: with no time gone by there is no speed yet, rather than 0.
    downloadSpeed = seconds > 0 ? static_cast<float>(static_cast<double>(downloadByte) / seconds) : 0;
    // Set before the delegate is told, and that call stays last, so no member is used after the
    // delegate has acted.
    tickLastReport_ = now;
    iDelegate->OnFileDownloadProgress(*this);
}

void FileDownload::OnComplete(const engine::HttpResponse& reply) {
    // Cleared first, so IsRunning is already false when the delegate hears of the end and Fail
    // finds nothing to cancel.
    request_ = 0;
    using engine::HttpFailure;
    if (reply.status != 0) statusCode = reply.status;
    if (reply.failure == HttpFailure::ConnectTimeout) return Fail(Fault::Connection, STATUS_CONNECT_TIMEOUT, true);
    if (reply.failure == HttpFailure::Timeout) return Fail(Fault::Connection, STATUS_TIMEOUT, true);
    if (reply.failure != HttpFailure::None) {
        return Fail(Fault::Connection,
                    "Request Finished with Error! " + (reply.error.empty() ? "No Exception" : reply.error), true);
    }
    if (!reply.Succeeded()) {
        // The start of the body gathered while streaming is preferred; the reply's own body serves
        // when none was.
        std::string body = errorBody_.empty() ? std::string(reply.body.begin(), reply.body.end()) : errorBody_;
        return Fail(Fault::Server,
                    "Request finished Successfully, but the server sent an error. Status Code: " +
                        std::to_string(reply.status) + "-" + reply.reason +
                        " Message: " + body.substr(0, kErrorBodyShown),
                    false);
    }
    int64_t written = GetLength(KEY_PROGRESS);
    int64_t announced = GetLength(KEY_LENGTH);
    // The check needs an announced length; without one, a successful reply of whatever size counts
    // as finished.
    if (announced > 0 && written != announced) {
        return Fail(Fault::Connection,
                    "Request Finished with Error! the reply ended after " + std::to_string(written) + " of " +
                        std::to_string(announced) + " bytes",
                    true);
    }
    status = STATUS_FINISHED;
    Prefs().DeleteKey(KEY_PROGRESS);
    Prefs().Save();
    if (iDelegate) iDelegate->OnFileDownloadDidFinish(*this);
}

// The isError flag changes only the wording of the log line; the delegate is told in both cases.
void FileDownload::Fail(Fault kind, std::string why, bool isError) {
    // Also a failure found while the reply still streams: the rest of it is not wanted.
    Cancel();
    fault = kind;
    status = std::move(why);
    // A network fault is the world's, not the program's: a warning either way.
    Log::Warn("FileDownload ", isError ? "error: " : "", status);
    if (iDelegate) iDelegate->OnFileDownloadDidFail(*this, status);
}
