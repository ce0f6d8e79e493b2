#pragma once
/// The game-resource pack: on the Google Play channel part of the game's files live outside the app, in a zip
/// fetched from the cloud-resource host and unpacked into the temporary-cache folder. `CloudRes` decides at start-up
/// whether the pack must be fetched (no pack yet, or the host offers a newer version) and swaps a freshly unpacked
/// pack in; the download screen (screens/cloud_res) fetches and unpacks it with FileDownload and ZipLib.
///
///     co_await CloudRes::main().CheckNeedShow();      // the root component, before it installs a screen
///     if (CloudRes::main().isNeedShow) ...;           // the download screen
///
/// Versions compare as the stores' do (1.10.0 is newer than 1.9.0). A pack is replaced only by a whole one: the
/// archive is unpacked beside the pack, and swapped in once it holds a pack folder, so a cut, damaged or hostile
/// archive leaves the installed pack as it was. Off everywhere but the "gp" channel with a pack address configured,
/// and in the editor and the screenshot tool; then no request is made.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/singleton.h"
#include "app/net/http_request.h"
#include "engine/scene/sequence.h"
#include "engine/scene/tasks.h"

class CloudRes : public Singleton<CloudRes> {
public:
    static constexpr const char* FILE_VERSION = "/version.json";
    /// What a missing or unreadable local version file counts as.
    static constexpr const char* VERSION_DEFAULT = "1.0.0";
    /// The unpack beside the pack, and the old pack while the new one moves in.
    static constexpr const char* SUFFIX_UNPACK = ".unpack";
    static constexpr const char* SUFFIX_OLD = ".old";
    static constexpr const char* SUFFIX_ZIP = ".zip";
    /// The folder that an archive holds at its top, which becomes the pack root.
    static constexpr const char* PACK_FOLDER = "GameRes";

    /// The version the host offers; "" until a reply has been read.
    std::string resVersionWeb;
    /// The installed pack's version; "" until read.
    std::string resVersionLocal;
    /// The last `CheckNeedShow`'s answer: the download screen is needed.
    bool isNeedShow = false;

    void Init() {}
    static bool enable();
    /// The pack root (`ResManager::dirGameRes`) and its cloud-resource folder.
    static std::string rootPathGameRes();
    static std::string rootPath();

    /// Sets `isNeedShow`; makes no request while the pack is off.
    engine::Sequence CheckNeedShow();
    /// Fills `resVersionWeb` and `resVersionLocal`.
    engine::Sequence CheckVersion();
    /// Asks the host for its version file and waits for the end of the request (bounded); the result is
    /// `resVersionWeb`, unchanged when no readable reply came.
    engine::Task<std::string> StartParserResWebVersion(const std::string& url);
    std::string GetResLocalVersion() const;
    /// The "version" text of a version file; "" when it has none.
    static std::string ParserJsonVersion(std::string_view json);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);

    /// What kept a new pack out.
    enum class PackFault {
        None,
        /// The archive holds no pack folder.
        NoPack,
        /// The pack could not be moved into place (a full disk, a folder that cannot be written).
        Disk,
    };

    /// Moves the pack folder of an unpack of `archive` (`staging` + "/GameRes") to `packRoot`, replacing the pack
    /// there only once the new one is in place, and removes what is left of `staging`. On a fault, `error` names
    /// the archive and the cause, and the old pack is untouched.
    static PackFault InstallPack(const std::string& archive, const std::string& staging, const std::string& packRoot,
                                 std::string* error);

    /// After a new pack moved in: the version, and the key tables and pictures read from the old one, anew.
    void OnPackInstalled();

private:
    std::unique_ptr<HttpRequest> httpReqVersion_;
    /// What the main thread hands the waiting worker: the version is written before `finished` is set.
    struct VersionReply {
        std::atomic<bool> finished{false};
        std::string version;
    };
    std::shared_ptr<VersionReply> versionReply_;
};
