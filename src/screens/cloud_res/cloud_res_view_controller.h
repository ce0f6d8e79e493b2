#pragma once
/// The screen shown in place of the home screen while the game-resource pack must be fetched: the installed and the
/// offered pack version, the download with a progress bar and a speed and size line, a retry button, then the
/// unpack with its percentage; once the new pack is in place the main navigation becomes the root. A failed download
/// or unpack keeps the installed pack and shows what went wrong beside the retry button; the back key then goes on
/// to the game with the installed pack, so that a broken offer never locks a player out.
///
/// Not the decision to show it (CloudRes::CheckNeedShow, at start-up) nor the download and unpack themselves
/// (FileDownload, ZipLib).
///
///     AppSceneBase::main()->SetRootViewController(&CloudResViewController::main());

#include <cstdint>
#include <memory>
#include <string>

#include "app/core/singleton.h"
#include "app/net/file_download.h"
#include "app/resources/zip_lib.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/view/back_key.h"
#include "ui/view/ui_view.h"
#include "ui/view/ui_view_controller.h"

class UIButton;
class UIProgress;
class UIText;

class UICloudResController : public UIView,
                             public IFileDownloadDelegate,
                             public IZipLibDelegate,
                             public IBackKeyHandler {
public:
    static constexpr const char* kKeyVersionNow = "CLOUD_RES_VERSION_NOW";
    static constexpr const char* kKeyVersionUpdate = "CLOUD_RES_VERSION_UPDATE";
    static constexpr const char* kKeyZipFile = "CLOUD_RES_ZIPFILE";
    static constexpr const char* kKeyZipFileFinish = "CLOUD_RES_ZIPFILE_FINISH";
    /// Headings of a failure: the download's, and an archive that came whole but could not be unpacked or put in
    /// place.
    static constexpr const char* kKeyFail = "CLOUD_RES_FAIL";
    static constexpr const char* kKeyUnpackFail = "CLOUD_RES_UNPACK_FAIL";
    /// The reasons under the heading, one for each thing a parent can do something about. The server's status
    /// number replaces "xxx".
    static constexpr const char* kKeyFailConnection = "CLOUD_RES_FAIL_CONNECTION";
    static constexpr const char* kKeyFailServer = "CLOUD_RES_FAIL_SERVER";
    static constexpr const char* kKeyFailDamaged = "CLOUD_RES_FAIL_DAMAGED";
    static constexpr const char* kKeyFailDisk = "CLOUD_RES_FAIL_DISK";
    static constexpr const char* kKeyDownloading = "CLOUD_RES_DOWNLOADING";
    static constexpr float kGotoMainDelay = 0.1f;

    engine::Ref<UIProgress> uiProgress;
    engine::Ref<UIText> textTitle;
    /// Why it went wrong, under the status line, in the player's words; the technical status goes to the log.
    engine::Ref<UIText> textDetail;
    engine::Ref<UIText> textVersionLocal;
    engine::Ref<UIText> textVersionWeb;
    engine::Ref<UIButton> btnAgain;
    /// The archive next to the pack folder.
    std::string filePathZip;
    bool isStartZip = false;

    static void Describe(engine::ClassBuilder<UICloudResController>& c);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateLanguage() override;

    void OnFileDownloadProgress(FileDownload& d) override;
    void OnFileDownloadDidFinish(FileDownload& d) override;
    void OnFileDownloadDidFail(FileDownload& d, const std::string& error) override;
    void OnZipLibDidFinish(ZipLib& z) override;

    void OnClickBtnAgain();
    /// After a failure with a pack installed: on to the game with that pack. Otherwise the screen keeps the key.
    bool OnKeyBack() override;
    /// A fresh download of the whole archive; one that is still running is replaced.
    void StartDownload();
    void GotoMain();
    void LoadPrefab() {}
    void DeleteUnDownloadFile() {}

    /// "42% 1.25MB/s 38.5M": percent, average speed and total size; without an announced total, the speed and the
    /// bytes so far. No speed while it is 0, as it is before any time has passed.
    static std::string ProgressLine(int percent, float bytesPerSecond, int64_t lengthByte, int64_t downloadByte);
    /// The reason shown for a download that failed.
    static const char* FailReasonKey(FileDownload::Fault fault);

private:
    engine::Sequence UnZip();
    void ShowVersions();
    /// The heading and the reason of a failure, and the retry button.
    void ShowFailure(const char* headingKey, const char* reasonKey, int statusCode = 0);
    void ShowReason();
    std::string Staging() const;
    /// Shows a text of the language tables on the status line, kept there through a language change.
    void ShowStatusKey(const char* key);

    /// The key of what the status line shows; none while it shows figures.
    std::string statusKey_;
    /// The key of the failure's reason, and the status number it names; none while nothing failed.
    std::string reasonKey_;
    int reasonCode_ = 0;
    std::unique_ptr<FileDownload> download_;
};

class CloudResViewController : public UIViewController, public Singleton<CloudResViewController> {
public:
    static constexpr const char* kPrefab = "CloudRes/UICloudResController";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    engine::Ref<UICloudResController> ui;

    void Init();
    void ViewDidLoad() override;
};

void RegisterCloudResClasses(engine::Registry& registry);
