#pragma once
/// Streams one URL into one file, reporting progress: the game-resource pack's download. Each download starts the
/// file anew at byte 0; the bytes are appended as they arrive, on the main thread. A reply that ends short of its
/// announced length, an error status, a time-out and a file that cannot be written (a full disk) all end in
/// `OnFileDownloadDidFail` with the status text, never in `OnFileDownloadDidFinish`.
///
///     download = std::make_unique<FileDownload>();
///     download->iDelegate = this;
///     download->Download(url, cache + "/GameRes.zip");   // again: replaces the one in flight
///     download->Poll();                                  // once a frame while it runs
///     // OnFileDownloadProgress(FileDownload& d): d.downloadPercent, d.downloadSpeed, d.lengthByte
///     // OnFileDownloadDidFail(FileDownload& d, status): d.fault and d.statusCode say what kind of failure
///
/// Not the app's GET (http_request.h): no cache, no body in memory. Destroying it cancels its request.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/net/http_client.h"

class FileDownload;

class IFileDownloadDelegate {
public:
    virtual ~IFileDownloadDelegate() = default;
    virtual void OnFileDownloadProgress(FileDownload& d) = 0;
    virtual void OnFileDownloadDidFinish(FileDownload& d) = 0;
    virtual void OnFileDownloadDidFail(FileDownload& d, const std::string& error) = 0;
};

class FileDownload {
public:
    static constexpr const char* KEY_PROGRESS = "DownloadProgress";
    static constexpr const char* KEY_LENGTH = "DownloadLength";
    static constexpr const char* STATUS_PROCESSING = "Processing";
    static constexpr const char* STATUS_FINISHED = "Streaming finished!";
    static constexpr const char* STATUS_ABORTED = "Request Aborted By User!";
    static constexpr const char* STATUS_CONNECT_TIMEOUT = "Connection Timed Out!";
    static constexpr const char* STATUS_TIMEOUT = "Processing the request Timed Out!";

    /// What kind of failure ended the last download, for the player's words; `status` has the details.
    enum class Fault {
        None,
        /// No reply, a time-out, or a reply cut short of its announced length.
        Connection,
        /// The server answered with an error status (`statusCode`).
        Server,
        /// The file could not be written: a full disk or a folder that cannot be written.
        Disk,
    };

    IFileDownloadDelegate* iDelegate = nullptr;
    std::string saveFilePath;
    /// Bytes per second since the reply began, as of the last report; 0 until some time has passed.
    float downloadSpeed = 0;
    /// Progress × 100, cut to an integer; 0 while the total is unknown.
    int downloadPercent = 0;
    int64_t downloadByte = 0;
    /// The announced total; 0 when the server announced none.
    int64_t lengthByte = 0;
    /// The app's clock in ms (`Common::GetCurrentTimeMs`) when the reply began.
    int64_t tickDownloadStart = 0;
    std::string status;
    Fault fault = Fault::None;
    /// The server's status number of the last reply; 0 before one came.
    int statusCode = 0;
    /// Bytes written / total; 0 while the total is unknown.
    float progress = 0;

    FileDownload();
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    void Download(const std::string& url, const std::string& filePath);
    /// Forgets the preferences of the last download and the speed.
    void Init();
    /// Aborts the request in flight (its status "Request Aborted By User!"): none of its callbacks runs after.
    void Destroy();
    /// Appends the bytes to the file and reports progress; false (and the download failed) when they cannot be written.
    bool ProcessFragments(std::span<const uint8_t> fragments);
    /// While bytes stall, reports progress again now and then with the speed worked out for the time now, so that
    /// the speed shown falls rather than keeping its last figure. Once a frame while the download runs.
    void Poll();
    bool IsRunning() const { return request_ != 0; }

private:
    /// Cancels the request in flight without a word: for a new download and for a failure.
    void Cancel();
    /// Works out `downloadSpeed` for the time now and tells the delegate.
    void Report();
    void OnHeaders(const engine::HttpResponse& reply);
    void OnData(std::span<const uint8_t> chunk);
    void OnComplete(const engine::HttpResponse& reply);
    void Fail(Fault kind, std::string why, bool isError);

    engine::HttpRequestId request_ = 0;
    bool isErrorReply_ = false;
    /// The reply's headers came: from then on the bytes and the time since count towards the speed.
    bool isReplyStarted_ = false;
    /// The app's clock in ms at the last report.
    int64_t tickLastReport_ = 0;
    std::string errorBody_;
    // Lets a callback that outlives this object find out and drop itself.
    std::shared_ptr<FileDownload*> self_;
};
