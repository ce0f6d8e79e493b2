#pragma once
/// The Huawei channel's version check: it asks AppGallery's publishing API (through `HuaweiAppGalleryApi`) which
/// version is listed and whether it is released. It never fails open: a failed token or version request answers
/// "0.0.0", which counts as under review. One per run (`AppVersionHuawei::main()`), since the web-view messages of
/// the root scene object reach it too.
///
///     AppVersionHuawei& huawei = AppVersionHuawei::main();
///     huawei.Init();
///     huawei.StartParseVersion();   // ends, on the main thread, in ParseFinished
///
/// The API waits run on worker tasks; this class only awaits their result from a sequence on the main thread.

#include <string>

#include "app/core/singleton.h"
#include "engine/scene/sequence.h"
#include "platform/version/app_version_base.h"

class AppVersionHuawei : public AppVersionBase, public Singleton<AppVersionHuawei> {
public:
    void StartParseVersion() override;
    /// A reply of the older version service: the same JSON as `DoParseJson`.
    void ParseData(const HttpRequest::Bytes& data) override;

    /// Reads "version" and the note under "update_note"/"cn" from a JSON text, then `ParseFinished`.
    void DoParseJson(const std::string& str);
    void DoParse(const std::string& str) { DoParseJson(str); }
    /// The older check through the maker's Huawei version service; kept for set-ups that run it.
    void StartParseVersionOld();
    /// The check through a version file on the cloud-resource host; kept for set-ups that run it.
    void StartParseVersionWeixinJsonFile();
    void DoParseJsonWeixinJsonFile(const HttpRequest::Bytes& data);
    /// Asks the API for the version of this app's AppGallery listing (its configured Huawei app id) and logs it.
    void GetAppVersionAPI();

private:
    void SetPages();
    engine::Sequence AwaitVersion(std::string appId, bool logOnly);
    /// The reply in flight is the cloud version file's.
    bool weixinFile_ = false;
};
