/*
 * Decides whether the game-resource pack must be fetched, and swaps a new one in. CheckNeedShow
 * awaits CheckVersion, which gets the host's version through StartParserResWebVersion, reads the
 * local one and leaves the two for comparison. The reply arrives in OnHttpRequestFinished and
 * reaches the polling worker through a shared VersionReply. After the unpack, InstallPack
 * exchanges the folders by renaming, and OnPackInstalled then refreshes what was loaded from the
 * old pack.
 */
#include "app/resources/cloud_res.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/config/config.h"
#include "app/config/key_tables.h"
#include "app/core/common.h"
#include "app/resources/file_util.h"
#include "app/resources/res_manager.h"
#include "app/resources/texture_cache.h"
#include "app/util/json_util.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "platform/version/app_version_base.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr std::chrono::milliseconds kPollInterval{2};
/// The start-up shows nothing while it waits for the version file, so the wait ends well before the client's own
/// time-outs would end the request.
constexpr std::chrono::milliseconds kVersionWaitLimit{8000};

}  // namespace

bool CloudRes::enable() {
    return ResManager::cloudResEnable();
}

std::string CloudRes::rootPathGameRes() {
    return ResManager::dirGameRes();
}

std::string CloudRes::rootPath() {
    return ResManager::dirCloudRes();
}

engine::Sequence CloudRes::CheckNeedShow() {
    Log::Debug("CloudRes Config.main.urlVersionGameRes=", Config::main().urlVersionGameRes());
    if (!enable()) {
        isNeedShow = false;
        co_return;
    }
    co_await CheckVersion();
    int ret = CompareVersion(resVersionLocal, resVersionWeb);
    // Without a pack folder the screen is needed whatever the versions say. With one, only an
    // older local version counts: 1.9.0 here against 1.10.0 at the host makes ret negative.
    if (!FileUtil::DirIsExist(rootPathGameRes())) {
        Log::Debug("CloudRes Compare 1  ret=", ret);
        isNeedShow = true;
    } else {
        Log::Debug("CloudRes Compare 2 ret=", ret);
        isNeedShow = ret < 0;
    }
}

engine::Sequence CloudRes::CheckVersion() {
    Log::Debug("CheckVersion start CloudRes resVersionWeb=", resVersionWeb, " resVersionLocal=", resVersionLocal);
    resVersionWeb = co_await StartParserResWebVersion(Config::main().urlVersionGameRes());
    resVersionLocal = GetResLocalVersion();
    Log::Debug("CheckVersion end CloudRes resVersionWeb=", resVersionWeb, " resVersionLocal=", resVersionLocal);
}

engine::Task<std::string> CloudRes::StartParserResWebVersion(const std::string& url) {
    engine::Run& run = engine::Run::Current();
    // Each call gets its own reply object, shared with its worker, so a worker still waiting from
    // an earlier call does not pick up this call's answer. It is in place before Get, so the
    // callback finds it.
    auto reply = std::make_shared<VersionReply>();
    versionReply_ = reply;
    // Replacing the pointer destroys the previous HttpRequest, which cancels a request still in
    // flight.
    httpReqVersion_ = std::make_unique<HttpRequest>(HttpRequest::OnHttpRequestFinishedDelegate::Unbound(
        [](HttpRequest* req, bool ok, const HttpRequest::Bytes* data) {
            CloudRes::main().OnHttpRequestFinished(req, ok, data);
        }));
    // With the cache on, a second check in the same run could be answered from the stored file and
    // miss a newer version.
    httpReqVersion_->isEnableCache = false;
    httpReqVersion_->Get(url);
    engine::TaskPool* tasks = &run.tasks;
    // Copied here because the worker must not read resVersionWeb while the callback may be writing
    // it.
    std::string before = resVersionWeb;
    return tasks->Start([reply, tasks, before] {
        auto deadline = std::chrono::steady_clock::now() + kVersionWaitLimit;
        while (!reply->finished && !tasks->StopRequested() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(kPollInterval);
        }
        // version is read only after finished is seen true, which guarantees that the string is
        // complete. After a time-out the earlier value is returned.
        return reply->finished ? reply->version : before;
    });
}

void CloudRes::OnHttpRequestFinished(HttpRequest* /*req*/, bool isSuccess, const HttpRequest::Bytes* data) {
    if (!isSuccess || !data) {
        Log::Debug("CloudRes OnHttpRequestFinished fail");
    } else {
        resVersionWeb = ParserJsonVersion(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
        Log::Debug("CloudRes OnHttpRequestFinished finsh resVersionWeb=", resVersionWeb);
    }
    // Done on failure as well, with resVersionWeb as it stood, so that the worker wakes without
    // waiting for its limit.
    if (versionReply_) {
        versionReply_->version = resVersionWeb;
        versionReply_->finished = true;
    }
}

// {"version":"1.2.0"} gives "1.2.0"; a numeric version, a missing key or a root that is not an
// object gives "".
std::string CloudRes::ParserJsonVersion(std::string_view json) {
    auto root = JsonUtil::TryParse(json, nullptr);
    if (!root || !root->is_object()) return "";
    auto it = root->find("version");
    return it != root->end() && it->is_string() ? it->get<std::string>() : "";
}

std::string CloudRes::GetResLocalVersion() const {
    std::string file = rootPathGameRes() + FILE_VERSION;
    // With the pack in use the file is read as a plain file; otherwise, and in the editor, it is
    // read as an asset.
    bool plain = enable() && !Common::isEditor();
    std::optional<std::string> text = plain ? FileUtil::ReadStringFromRawFile(file) : FileUtil::ReadStringAsset(file);
    std::string version = text ? ParserJsonVersion(*text) : "";
    if (Common::isBlankString(version)) {
        // A missing file takes the default silently; the warning is for a file that was read but
        // has no usable version.
        if (text) Log::Warn(file, ": no readable \"version\"; taken as ", VERSION_DEFAULT);
        return VERSION_DEFAULT;
    }
    return version;
}

// Call with staging and packRoot on one file system, since a rename cannot cross to another.
// packRoot must not end in a slash: "pack/" would put the ".old" folder inside the pack itself.
// error must not be null.
CloudRes::PackFault CloudRes::InstallPack(const std::string& archive, const std::string& staging,
                                          const std::string& packRoot, std::string* error) {
    fs::path from = fs::path(staging) / PACK_FOLDER;
    fs::path root(packRoot);
    fs::path old(packRoot + SUFFIX_OLD);
    std::error_code ec;
    // The clean-up overwrites ec, so the cause has to be turned into text before this is called.
    auto fail = [&](PackFault fault, const std::string& why) {
        *error = archive + ": " + why;
        fs::remove_all(staging, ec);
        return fault;
    };
    // symlink_status does not follow links, so a link named GameRes does not count as a pack
    // folder.
    if (!fs::is_directory(fs::symlink_status(from, ec))) {
        return fail(PackFault::NoPack, "no GameRes folder in the archive");
    }
    // A folder left over from an earlier swap would make the rename below fail, as a directory
    // cannot be renamed onto one that is not empty.
    fs::remove_all(old, ec);
    bool hadPack = fs::exists(fs::symlink_status(root, ec));
    if (hadPack) {
        fs::rename(root, old, ec);
        if (ec) return fail(PackFault::Disk, "cannot move the installed pack aside (" + ec.message() + ")");
    }
    fs::rename(from, root, ec);
    if (ec) {
        // Saved first, because moving the old pack back reuses ec.
        std::string why = ec.message();
        if (hadPack) fs::rename(old, root, ec);
        return fail(PackFault::Disk, "cannot move the new pack in (" + why + ")");
    }
    // The old pack goes only now that the new one is in place; a failure to delete it does not
    // fail the installation.
    fs::remove_all(old, ec);
    fs::remove_all(staging, ec);
    return PackFault::None;
}

// Call after InstallPack has returned None: the version is read from the pack root, which must
// already hold the new files.
void CloudRes::OnPackInstalled() {
    resVersionLocal = GetResLocalVersion();
    ImageRes::main().Init();
    ConfigAudio::main().Init();
    TextureCache::main().DestoryAllItem();
}
