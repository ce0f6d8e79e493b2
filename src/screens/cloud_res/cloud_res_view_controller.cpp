/*
 * Takes the resource pack from download to installed as a chain of callbacks. Start begins the
 * download, its finish starts the UnZip sequence, and ZipLib's finish callback installs the pack
 * and schedules GotoMain, or shows a failure. Update polls the download and, while isStartZip is
 * set, draws the unpack percentage. Two keys carry the state of the texts: statusKey_ is empty
 * while the title shows figures, and reasonKey_ is empty unless the last attempt failed, which
 * also decides what the back key does.
 */
#include "screens/cloud_res/cloud_res_view_controller.h"

#include <fmt/format.h>

#include "app/config/config.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "app/resources/cloud_res.h"
#include "app/resources/file_util.h"
#include "app/resources/prefab_cache.h"
#include "app/shell/app_scene_base.h"
#include "engine/scene/log.h"
#include "screens/home/main_view_controller.h"
#include "ui/progress/ui_progress.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_text.h"

using engine::Log;

namespace {

constexpr double kUnit = 1024;
/// Sizes from this many bytes on are given in M: more than 1024 K.
constexpr int64_t kMegaFrom = 1049600;

}  // namespace

void UICloudResController::Describe(engine::ClassBuilder<UICloudResController>& c) {
    c.Base<UIView>();
    c.Field("uiProgress", &UICloudResController::uiProgress);
    c.Field("textTitle", &UICloudResController::textTitle);
    c.Field("textDetail", &UICloudResController::textDetail);
    c.Field("textVersionLocal", &UICloudResController::textVersionLocal);
    c.Field("textVersionWeb", &UICloudResController::textVersionWeb);
    c.Field("btnAgain", &UICloudResController::btnAgain);
    c.Field("isStartZip", &UICloudResController::isStartZip);
    c.Handler("OnClickBtnAgain", &UICloudResController::OnClickBtnAgain);
}

void UICloudResController::Awake() {
    UIView::Awake();
    if (uiProgress) {
        uiProgress->SetPercent(0);
        uiProgress->SetType(UIProgress::Type::NO_SLIDER);
    }
    // Set before Start runs, because StartDownload uses it as the target and UnZip as the source.
    filePathZip = CloudRes::rootPathGameRes() + CloudRes::SUFFIX_ZIP;
    const CloudRes& cloud = CloudRes::main();
    Log::Debug("CheckVersion UICloudResController CloudRes resVersionWeb=", cloud.resVersionWeb,
               " resVersionLocal=", cloud.resVersionLocal);
    ShowVersions();
    ShowStatusKey(kKeyDownloading);
}

void UICloudResController::Start() {
    UIView::Start();
    LayOut();
    OnUIDidFinish();
    Common::KorrunStartUpFinish();
    StartDownload();
}

void UICloudResController::Update() {
    if (download_ && download_->IsRunning()) download_->Poll();
    if (!isStartZip) return;
    int percent = ZipLib::main().GetPercent();
    // With the key cleared, UpdateLanguage leaves the title alone; the next frame writes the
    // percentage in the new language anyway.
    statusKey_.clear();
    if (uiProgress) uiProgress->SetPercent(static_cast<float>(percent));
    if (textTitle) textTitle->SetText(GetTextOfKey(kKeyZipFile) + "(" + std::to_string(percent) + "%)");
    Log::Debug("CloudRes UnZip  GetPercent =", percent);
}

void UICloudResController::OnDestroy() {
    // An unpack outlives the screen only when the app quits; it then tells nobody.
    if (ZipLib::main().iDelegate == this) ZipLib::main().iDelegate = nullptr;
    // Released before the view's own teardown, since the download holds a pointer to this screen
    // as its delegate.
    download_.reset();
    UIView::OnDestroy();
}

void UICloudResController::UpdateLanguage() {
    UIView::UpdateLanguage();
    ShowVersions();
    // Only a text that came from a key can be translated again; a line of figures is left for the
    // next progress update.
    if (!statusKey_.empty() && textTitle) textTitle->SetText(GetTextOfKey(statusKey_));
    ShowReason();
}

void UICloudResController::ShowStatusKey(const char* key) {
    statusKey_ = key;
    if (textTitle) textTitle->SetText(GetTextOfKey(key));
}

void UICloudResController::ShowVersions() {
    const CloudRes& cloud = CloudRes::main();
    if (textVersionLocal) textVersionLocal->SetText(GetTextOfKey(kKeyVersionNow) + ":" + cloud.resVersionLocal);
    if (textVersionWeb) textVersionWeb->SetText(GetTextOfKey(kKeyVersionUpdate) + ":" + cloud.resVersionWeb);
}

// Download.

void UICloudResController::StartDownload() {
    // Made once and used again by each retry, so the delegate needs setting only here.
    if (!download_) {
        download_ = std::make_unique<FileDownload>();
        download_->iDelegate = this;
    }
    // Clearing the reason also takes the back key's way out: OnKeyBack leaves the screen only
    // while a reason is set.
    reasonKey_.clear();
    ShowReason();
    ShowStatusKey(kKeyDownloading);
    if (uiProgress) uiProgress->SetPercent(0);
    download_->Download(Config::main().urlGameRes(), filePathZip);
}

void UICloudResController::OnClickBtnAgain() {
    StartDownload();
}

// Example: 42 percent, 1310720 bytes per second and 40370176 bytes in total. The speed is 1280
// KB/s, so 1.25MB/s; the size is 39424 K, so 38.5M; the line reads "42% 1.25MB/s 38.5M".
std::string UICloudResController::ProgressLine(int percent, float bytesPerSecond, int64_t lengthByte,
                                               int64_t downloadByte) {
    double speed = bytesPerSecond / kUnit;
    const char* speedUnit = "KB/s";
    // The comparison is strict, so exactly 1024 KB/s still shows as "1024.00KB/s".
    if (speed > kUnit) {
        speed /= kUnit;
        speedUnit = "MB/s";
        if (speed > kUnit) {
            speed /= kUnit;
            speedUnit = "GB/s";
        }
    }
    // A length of 0 or less means no announced total; the bytes so far stand in, and the
    // percentage is left out below.
    int64_t bytes = lengthByte > 0 ? lengthByte : downloadByte;
    // Whole kilobytes, then the fraction of a larger unit.
    int64_t kilobytes = bytes / static_cast<int64_t>(kUnit);
    auto size = static_cast<double>(kilobytes);
    const char* sizeUnit = "K";
    // 1049599 bytes are 1024 whole kilobytes and show as "1024.0K"; one byte more makes 1025 and
    // shows as "1.0M".
    if (bytes >= kMegaFrom) {
        size /= kUnit;
        sizeUnit = "M";
        if (size > kUnit) {
            size /= kUnit;
            sizeUnit = "G";
        }
    }
    std::string line = fmt::format("{:.1f}{}", size, sizeUnit);
    if (bytesPerSecond > 0) line = fmt::format("{:.2f}{} ", speed, speedUnit) + line;
    return lengthByte > 0 ? std::to_string(percent) + "% " + line : line;
}

void UICloudResController::OnFileDownloadProgress(FileDownload& d) {
    if (uiProgress) uiProgress->SetPercent(static_cast<float>(d.downloadPercent));
    // The title now shows figures, so a language change must not put the old status text back over
    // them.
    statusKey_.clear();
    if (textTitle) textTitle->SetText(ProgressLine(d.downloadPercent, d.downloadSpeed, d.lengthByte, d.downloadByte));
    LayOut();
}

void UICloudResController::OnFileDownloadDidFail(FileDownload& d, const std::string& /*error*/) {
    // The status itself is in the log already (FileDownload); the player gets the kind of fault.
    ShowFailure(kKeyFail, FailReasonKey(d.fault), d.statusCode);
}

// Never returns null: None, and any value added to the enum without a case of its own, gets the
// connection text.
const char* UICloudResController::FailReasonKey(FileDownload::Fault fault) {
    switch (fault) {
        case FileDownload::Fault::Server:
            return kKeyFailServer;
        case FileDownload::Fault::Disk:
            return kKeyFailDisk;
        case FileDownload::Fault::None:
        case FileDownload::Fault::Connection:
            break;
    }
    return kKeyFailConnection;
}

void UICloudResController::ShowFailure(const char* headingKey, const char* reasonKey, int statusCode) {
    ShowStatusKey(headingKey);
    reasonKey_ = reasonKey;
    // Key and number are both stored before ShowReason, which builds its text from them and does
    // so again on a language change.
    reasonCode_ = statusCode;
    ShowReason();
    if (btnAgain) btnAgain->object().SetActive(true);
    // Last, because the texts and the button's visibility have changed by now.
    LayOut();
}

void UICloudResController::ShowReason() {
    if (!textDetail) return;
    if (reasonKey_.empty()) {
        textDetail->SetText("");
        return;
    }
    textDetail->SetText(Language::main().GetReplaceString(reasonKey_, "xxx", std::to_string(reasonCode_)));
}

void UICloudResController::OnFileDownloadDidFinish(FileDownload& /*d*/) {
    if (btnAgain) btnAgain->object().SetActive(false);
    // From here the bar counts the unpack.
    if (uiProgress) uiProgress->SetPercent(0);
    StartSequence(UnZip());
}

// Unpack.

std::string UICloudResController::Staging() const {
    return CloudRes::rootPathGameRes() + CloudRes::SUFFIX_UNPACK;
}

// Waits a frame, so the download's finish callback has returned before the unpack begins.
engine::Sequence UICloudResController::UnZip() {
    co_await engine::NextFrame();
    std::string out = FileUtil::GetFileDir(filePathZip);
    Log::Debug("CloudRes UnZip outPath =", out);
    // The installed pack stays until the new one is whole; the unpack goes beside it.
    FileUtil::DeleteDir(Staging());
    // Flag and delegate are set before UnZipFile starts, so that a finish, however early, reaches
    // this screen and its reset of the flag is not overwritten.
    isStartZip = true;
    ZipLib& zip = ZipLib::main();
    zip.iDelegate = this;
    zip.UnZipFile(filePathZip, Staging());
}

void UICloudResController::OnZipLibDidFinish(ZipLib& z) {
    Log::Debug("CloudRes UnZip OnZipLibDidFinish GetPercent =", z.GetPercent());
    // Stops Update from writing the percentage over the result shown below.
    isStartZip = false;
    // A copy, so InstallPack can put its own message here without touching the one in ZipLib.
    std::string error = z.error;
    // Starts as the unpack's own fault; after a successful unpack the install result replaces it,
    // and null then means the pack is in place.
    const char* reason = z.IsWriteFault() ? kKeyFailDisk : kKeyFailDamaged;
    if (z.isSuccess) {
        CloudRes::PackFault fault = CloudRes::InstallPack(filePathZip, Staging(), CloudRes::rootPathGameRes(), &error);
        reason = fault == CloudRes::PackFault::None   ? nullptr
                 : fault == CloudRes::PackFault::Disk ? kKeyFailDisk
                                                      : kKeyFailDamaged;
    }
    // Either kind of failure drops the half-made staging folder; the retry button then starts over
    // from the download.
    if (reason) {
        FileUtil::DeleteDir(Staging());
        Log::Warn("CloudRes UnZip ", error);
        ShowFailure(kKeyUnpackFail, reason);
        return;
    }
    CloudRes::main().OnPackInstalled();
    // Comes after OnPackInstalled because it reads the versions from CloudRes again.
    ShowVersions();
    ShowStatusKey(kKeyZipFileFinish);
    // The delay of 0.1 s leaves the finished text on screen before the root changes.
    Invoke(&UICloudResController::GotoMain, kGotoMainDelay);
}

// Returns true in both cases, so the key is always used up here. Leaving takes a shown failure and
// an existing pack folder; during a download or unpack the press does nothing.
bool UICloudResController::OnKeyBack() {
    if (!reasonKey_.empty() && FileUtil::DirIsExist(CloudRes::rootPathGameRes())) {
        Log::Info("CloudRes: the update failed; going on with the installed pack ", CloudRes::main().resVersionLocal);
        GotoMain();
    }
    return true;
}

void UICloudResController::GotoMain() {
    if (AppSceneBase* root = AppSceneBase::main()) root->SetRootViewController(&MainViewController::main());
}

// The controller.

void CloudResViewController::Init() {
    // Must run before ViewDidLoad, which makes the view from this prefab.
    uiPrefab = LoadViewPrefab(kPrefab);
}

void CloudResViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    ui = CreateView<UICloudResController>(uiPrefab);
}

void RegisterCloudResClasses(engine::Registry& registry) {
    registry.Add<UICloudResController>("UICloudResController");
}
