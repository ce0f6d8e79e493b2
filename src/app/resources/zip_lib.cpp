/*
 * Unpacks one archive at a time on a worker task and reports the end on the main thread. UnZipFile
 * resets the counters and starts the task, where an Unpack walks the archive entry by entry and
 * stops at the first fault. The worker shares just the atomic counters with ZipLib while it runs;
 * the code and text of a fault travel back in a posted call to Finish, which fills the plain
 * result fields and then tells the listener.
 */
#include "app/resources/zip_lib.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include <zip.h>

#include "app/resources/zip_entry.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr size_t kReadBlock = size_t{64} * 1024;
constexpr int kPercent = 100;

// One run of the worker. It holds references to the archive path and to the counters of ZipLib, so
// it must not outlive the task that creates it.
struct Unpack {
    const std::string& zipPath;
    fs::path out;
    std::atomic<int>& entries;
    std::atomic<uint64_t>& bytes;
    std::string fault;
    int code = ZIP_ER_OK;

    // Gives false so that a caller can record the fault and leave in one return statement. Callers
    // stop at once, so the first fault is the one kept.
    bool Fail(int why, std::string what) {
        // A failure never reads as a success, even where libzip kept no code for it.
        code = why == ZIP_ER_OK ? ZIP_ER_INTERNAL : why;
        fault = zipPath + ": " + std::move(what);
        return false;
    }

    bool File(zip_t* archive, zip_uint64_t index, const fs::path& target, const std::string& name) {
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error) return Fail(ZIP_ER_WRITE, "cannot make the folder for " + name + " (" + error.message() + ")");
        ZipArchiveFile in(zip_fopen_index(archive, index, 0));
        if (!in) {
            return Fail(zip_error_code_zip(zip_get_error(archive)),
                        "cannot read " + name + " (" + zip_strerror(archive) + ")");
        }
        // Truncation lets a later entry of the same name, or a second unpack into the same folder,
        // replace the earlier content whole.
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        if (!file) return Fail(ZIP_ER_WRITE, "cannot write " + name);
        std::array<char, kReadBlock> block{};
        // Reads until libzip reports the end with 0, because a checksum mismatch shows up as a
        // negative count on reaching it. With full blocks, 150000 bytes arrive as 65536, 65536 and
        // 18928, then 0.
        for (;;) {
            zip_int64_t n = zip_fread(in.get(), block.data(), block.size());
            if (n < 0) {
                return Fail(zip_error_code_zip(zip_file_get_error(in.get())),
                            name + " is damaged (" + zip_file_strerror(in.get()) + ")");
            }
            if (n == 0) break;
            if (!file.write(block.data(), n))
                return Fail(ZIP_ER_WRITE, "cannot write " + name + " (is the disk full?)");
            bytes += static_cast<uint64_t>(n);
        }
        // Closing flushes what the stream still buffers. The destructor would do that too but
        // would hide a failed last write, so the state is tested after an explicit close.
        file.close();
        if (!file) return Fail(ZIP_ER_WRITE, "cannot write " + name + " (is the disk full?)");
        return true;
    }

    // True means that the walk may go on, not that something was written: entries left out also
    // give true and count as done, so the percentage still reaches 100.
    bool Entry(zip_t* archive, zip_uint64_t index) {
        const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (!raw) return Fail(zip_error_code_zip(zip_get_error(archive)), "an entry without a name");
        std::string name(raw);
        std::optional<fs::path> target = ZipEntryTarget(out, name);
        if (!target) {
            Log::Warn(zipPath, ": left out ", name, ", which points outside the folder");
            return true;
        }
        if (ZipEntryIsLink(archive, index)) {
            Log::Warn(zipPath, ": left out the link ", name);
            return true;
        }
        // A trailing slash marks a folder entry. The name has a last character here, since
        // ZipEntryTarget gives nothing for an empty one.
        if (name.back() == '/') {
            std::error_code error;
            fs::create_directories(*target, error);
            if (error) return Fail(ZIP_ER_WRITE, "cannot make the folder " + name + " (" + error.message() + ")");
            return true;
        }
        return File(archive, index, *target, name);
    }

    bool Run(std::atomic<int>& total) {
        // This local hides the member of the same name; Fail carries its value over to the member.
        int code = 0;
        // No strict consistency check at opening: archivers differ in what they put in the local headers, and every
        // entry's checksum is verified as it is read anyway.
        ZipArchive archive(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
        if (!archive) return Fail(code, "not a readable zip archive (" + ZipErrorText(code) + ")");
        zip_int64_t count = zip_get_num_entries(archive.get(), 0);
        total = static_cast<int>(count);
        std::error_code error;
        fs::create_directories(out, error);
        if (error) return Fail(ZIP_ER_WRITE, "cannot make " + out.generic_string() + " (" + error.message() + ")");
        for (zip_int64_t i = 0; i < count; ++i) {
            if (!Entry(archive.get(), static_cast<zip_uint64_t>(i))) return false;
            ++entries;
        }
        return true;
    }
};

}  // namespace

engine::Task<bool> ZipLib::UnZipFile(const std::string& zipPath, const std::string& outPath) {
    engine::Run& run = engine::Run::Current();
    // The flag is a plain bool that Finish clears on the main thread, so this method belongs on
    // that thread too.
    if (isRunning_) {
        Log::Warn("ZipLib UnZipFile ", zipPath, ": another unpack is still running");
        return run.tasks.Start([] { return false; });
    }
    isRunning_ = true;
    zipFilePath = zipPath;
    zipOutPut = outPath;
    progress = 0;
    progress2 = 0;
    totalFile = 0;
    engine::MainThreadQueue* mainThread = &run.mainThread;
    // Both paths are captured by value, since the caller's strings may be gone before the worker
    // reads them.
    return run.tasks.Start([this, mainThread, zipPath, outPath] {
        Unpack unpack{zipPath, fs::path(outPath), progress, progress2, {}};
        bool ok = unpack.Run(totalFile);
        Log::Debug("decompress: ", unpack.code);
        // Posted rather than called, because Finish writes fields that are not atomic. The task
        // does not wait for it before giving its own result.
        mainThread->Post(
            [this, code = unpack.code, fault = std::move(unpack.fault)]() mutable { Finish(code, std::move(fault)); });
        return ok;
    });
}

void ZipLib::Finish(int code, std::string fault) {
    // Cleared before the listener is told, so the listener may start the next unpack from within
    // its callback.
    isRunning_ = false;
    resultCode = code;
    isSuccess = code == ZIP_ER_OK;
    error = std::move(fault);
    if (!isSuccess) Log::Warn(error);
    if (iDelegate) iDelegate->OnZipLibDidFinish(*this);
}

bool ZipLib::IsWriteFault() const {
    return resultCode == ZIP_ER_WRITE;
}

int ZipLib::GetPercent() const {
    // Read once, so the test for zero and the division see the same value. The division rounds
    // down: 3 of 8 entries give 300 / 8 = 37.
    int total = totalFile;
    int done = progress;
    Log::Debug("ZipLib progress=", done, " progress2=", progress2.load(), " totalFile=", total);
    return total == 0 ? 0 : done * kPercent / total;
}
