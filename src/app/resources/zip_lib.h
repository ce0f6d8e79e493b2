#pragma once
/// Unpacks a zip archive into a folder on the run's worker pool, counting entries and bytes as it goes, and tells its
/// listener on the main thread when it has ended. The game-resource pack is its one user.
///
///     ZipLib& zip = ZipLib::main();
///     zip.iDelegate = this;                          // OnZipLibDidFinish(ZipLib&) on the main thread
///     zip.UnZipFile(cache + "/GameRes.zip", staging);
///     text = std::to_string(zip.GetPercent()) + "%"; // once a frame meanwhile
///
/// Every entry is written inside the target folder or not at all: an absolute path, a ".." step or a link is left
/// out with a warning. A damaged archive, an entry that does not read back whole (a cut or corrupt file) and a write
/// that fails (a full disk) end the unpack with `isSuccess` false and `error` naming the archive and the fault; what
/// was written so far stays, so callers unpack into a folder of their own and keep it only when it is whole.
/// Not an archiver: it never writes zips, and an unpack cannot be cancelled (`Stop` does nothing).

#include <atomic>
#include <cstdint>
#include <string>

#include "app/core/singleton.h"
#include "engine/scene/tasks.h"

class ZipLib;

class IZipLibDelegate {
public:
    virtual ~IZipLibDelegate() = default;
    virtual void OnZipLibDidFinish(ZipLib& z) = 0;
};

class ZipLib : public Singleton<ZipLib> {
public:
    /// Told on the main thread when an unpack has ended, whatever its result. A listener that goes away clears it.
    IZipLibDelegate* iDelegate = nullptr;
    /// Entries and bytes unpacked so far; written by the worker, read by `GetPercent`.
    std::atomic<int> progress{0};
    std::atomic<uint64_t> progress2{0};
    std::string zipFilePath, zipOutPut;
    /// The archive's entries, once the worker has opened it; 0 before.
    std::atomic<int> totalFile{0};
    /// The result of the last unpack, set before the listener is told.
    bool isSuccess = false;
    std::string error;
    /// The decompressor's result code: 0 when whole, else libzip's code of the fault (`ZIP_ER_WRITE` for a file or
    /// folder that could not be written).
    int resultCode = 0;
    /// The unpack failed on a write (a full disk, a folder that cannot be written), not on the archive.
    bool IsWriteFault() const;

    void Init() {}
    /// Starts unpacking `zipPath` into `outPath` (made when missing) and returns at once; the task gives the result
    /// too. While an unpack runs a second one is refused with a warning: its task gives false, and nobody is told.
    engine::Task<bool> UnZipFile(const std::string& zipPath, const std::string& outPath);
    /// Entries unpacked × 100 / entries in the archive; 0 while that is not known.
    int GetPercent() const;
    void Stop() {}
    bool IsRunning() const { return isRunning_; }

private:
    void Finish(int code, std::string fault);

    bool isRunning_ = false;
};
