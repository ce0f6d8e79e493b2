/*
 * Shows the pages of the main capture targets in turn, saves them and derives the remaining sizes
 * from the saved files. The view keeps its place in deviceInfoNow, indexDevice and
 * indexScreenShot. OnGotoScrenShot pushes a page; in the automatic run its finish callback leads
 * through DoClickSave, SaveAfterDelay and OnSave back to DoAutoSaveOneScreenShot, which opens the
 * next page or target. When none is left, DoConvertScreenImageSize resizes the captures step by
 * step. A change of device asks for a new screen size, so its page is shown by Update or after a
 * delay. An unattended run ends in Quit, on failure as on success.
 */
#include "tools/screenshot/screen_shot_view_controller.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "app/config/config.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "app/resources/file_util.h"
#include "app/resources/load_texture.h"
#include "app/resources/prefab_cache.h"
#include "app/resources/texture_util.h"
#include "app/shell/app_scene_base.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "engine/storage/preferences.h"
#include "games/frame/game_manager.h"
#include "platform/ads/ad_kit_common.h"
#include "platform/version/app_version.h"
#include "screens/level/level_manager.h"
#include "tools/apps_config.h"
#include "tools/command/cmd_tool_data.h"
#include "tools/icons/image_convert.h"
#include "tools/pages/ad_home_view_controller.h"
#include "tools/pages/copy_right_view_controller.h"
#include "tools/pages/icon_view_controller.h"
#include "tools/screenshot/screen_device_info.h"

using engine::Log;

namespace {
constexpr int kRatingNever = 100000;
constexpr float kNextPageDelay = 0.5f;
constexpr float kConvertStep = 0.1f;
constexpr float kCopyRightAutoDelay = 2;
constexpr float kPngConvertDelay = 2;
constexpr float kAspectTolerance = 0.1f;
// Seconds to wait for the screen after a device change; on Windows the same wait also comes before
// each capture.
constexpr float kDelayEditor = 0.1f;
constexpr float kDelayWindows = 0.2f;
constexpr float kDelayElsewhere = 3;
// The app's first scene: the one the programs boot.
constexpr const char* kMainScene = "Main";

// GetPage ignores the page number for the names it gives a special page, so counting five pages
// would show the same page five times.
bool HasOnePage(const std::string& name) {
    return name == ScreenDeviceInfo::DEVICE_NAME_ICON || name == ScreenDeviceInfo::DEVICE_NAME_AD ||
           name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI ||
           name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HD_HUAWEI;
}

/// The three special pages carry the target they are drawn for.
void HandOverTarget(UIViewController* controller, const ScreenShotInfo& info) {
    if (auto* icon = dynamic_cast<IconViewController*>(controller)) icon->infoScreenShot = info;
    if (auto* ad = dynamic_cast<AdHomeViewController*>(controller)) ad->infoScreenShot = info;
    if (auto* copyRight = dynamic_cast<CopyRightViewController*>(controller)) copyRight->infoScreenShot = info;
}

std::string PageNumber(int index) {
    return std::to_string(index + 1);
}

/// The tool shows the app as a store reviewer sees it: the review gate closed.
void CloseReviewGate() {
    engine::Run::Current().prefs().SetInt(AppVersion::STRING_KEY_APP_CHECK_FINISHED, 0);
}
}  // namespace

// The controller.

void ScreenShotViewController::Init() {
    // The tool shows the app as a store reviewer sees it: the review gate closed, no rating prompt, no banner.
    CloseReviewGate();
    AppCommon::USER_COMMENT_DAY_STEP() = kRatingNever;
    if (AdKitCommon* ads = AdKitCommon::main()) ads->enableBanner = false;
    uiPrefab = PrefabCache::main().Load(kPrefab);
}

void ScreenShotViewController::ViewDidLoad() {
    NaviViewController::ViewDidLoad();
    ui = engine::Ref<UIScreenShotController>(CreateView<UIScreenShotController>(uiPrefab));
    HideNavibar(true);
}

void ScreenShotViewController::LayOutView() {
    NaviViewController::LayOutView();
    Log::Debug("ScreenShotViewController LayOutView");
    if (ui) ClonePrefabRectTransform(uiPrefab, &ui->object());
}

// The view: set-up and the frame.

void UIScreenShotController::Describe(engine::ClassBuilder<UIScreenShotController>& c) {
    c.Base<UIView>();
    c.Field("objContent", &UIScreenShotController::objContent);
    c.Field("textScreen", &UIScreenShotController::textScreen);
    c.Field("btnClear", &UIScreenShotController::btnClear);
    c.Handler("OnClickDeviceNext", &UIScreenShotController::OnClickDeviceNext);
    c.Handler("OnClickDevicePre", &UIScreenShotController::OnClickDevicePre);
    c.Handler("OnClickLanguageCN", &UIScreenShotController::OnClickLanguageCN);
    c.Handler("OnClickLanguageEn", &UIScreenShotController::OnClickLanguageEn);
    c.Handler("OnClickScreenShotNext", &UIScreenShotController::OnClickScreenShotNext);
    c.Handler("OnClickScreenShotPre", &UIScreenShotController::OnClickScreenShotPre);
    c.Handler("OnClickClearScreenShot", &UIScreenShotController::OnClickClearScreenShot);
    c.Handler("OnClickBtnWeibo", &UIScreenShotController::OnClickBtnWeibo);
    c.Handler("OnClickBtnIcon", &UIScreenShotController::OnClickBtnIcon);
    c.Handler("OnClickBtnAdHome", &UIScreenShotController::OnClickBtnAdHome);
    c.Handler("OnClickBtnCopyRight", &UIScreenShotController::OnClickBtnCopyRight);
    c.Handler("OnClickBtnIconConvert", &UIScreenShotController::OnClickBtnIconConvert);
    c.Handler("OnClickBtnPngConVert", &UIScreenShotController::OnClickBtnPngConVert);
    c.Handler("OnClickSave", &UIScreenShotController::OnClickSave);
    c.Handler("OnClickSaveAuto", &UIScreenShotController::OnClickSaveAuto);
    c.Handler("GotoMainScene", &UIScreenShotController::GotoMainScene);
}

void UIScreenShotController::Awake() {
    UIView::Awake();
    SetMain(this);
    Log::Debug("UIScreenShotController Awake");
    GameManager::main().isLoadGameScreenShot = true;
    LevelManager::main().ParsePlaceList();
    LevelManager::main().ParseGuanka();
    listDevice = ScreenDeviceInfo::main().listDevice;
    indexScreenShot = 0;
    indexDevice = 0;
    deviceInfoNow = listDevice.front();
    SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    GotoDevice(0);
}

void UIScreenShotController::Start() {
    UIView::Start();
    // Shows the first page itself, because GotoDevice in Awake leaves that to Update when the size
    // has to change, and Update shows a page only with isClickNextPreDevice set.
    InitShowShot();
    if (ScreenShotUnattended::main().on) OnClickSaveAuto();
}

void UIScreenShotController::InitShowShot() {
    LoadShot();
    UpdateTitle();
    LayOut();
}

// Acts only on frames where the screen size differs from the last one seen. isClickNextPreDevice
// marks a size change the panel asked for and is cleared before the page is shown, so one click
// shows it once here; a resize without it only refreshes the title and the layout.
void UIScreenShotController::Update() {
    const engine::Screen& screen = run().screen;
    if (screen.width == screenWidth_ && screen.height == screenHeight_) return;
    screenWidth_ = screen.width;
    screenHeight_ = screen.height;
    if (isClickNextPreDevice) {
        isClickNextPreDevice = false;
        OnGotoScrenShot(indexScreenShot);
    }
    UpdateTitle();
    if (AppSceneBase* root = AppSceneBase::main()) root->OnResize();
    LayOut();
}

void UIScreenShotController::LayOut() {
    UIView::LayOut();
    ShotItemInfo page = screenShotConfig.GetPage(deviceInfoNow, indexScreenShot);
    if (page.controller && page.controller->objController) page.controller->LayOutView();
}

void UIScreenShotController::LoadShot() {
    UpdateTotal();
    Log::Debug("totalScreenShot=", totalScreenShot);
    OnGotoScrenShot(indexScreenShot);
}

void UIScreenShotController::UpdateTotal() {
    totalScreenShot = HasOnePage(deviceInfoNow.name) ? 1 : screenShotConfig.GetTotalPage();
}

void UIScreenShotController::UpdateTitle() {
    const engine::Screen& screen = run().screen;
    std::string title =
        "dev:" + GetDeviceNameKey() + " lan:" + GetLanguageNameKey() + " shot:" + PageNumber(indexScreenShot) +
        " deviceinfo:w=" + std::to_string(deviceInfoNow.width) + " h=" + std::to_string(deviceInfoNow.height) +
        " screen:w=" + std::to_string(screen.width) + " h=" + std::to_string(screen.height);
    Log::Debug(title);
    if (textScreen) textScreen->text = title;
}

void UIScreenShotController::ShowScreenShotUI(bool isShow) {
    if (objContent) objContent->SetActive(isShow);
}

void UIScreenShotController::SetScreen(int w, int h) {
    CmdToolData::SetScreen(w, h);
}

// The editor is asked about first, so an editor running on Windows waits 0.1 s and not 0.2 s.
float UIScreenShotController::delayTimeDeviceChange() const {
    if (Common::isEditor()) return kDelayEditor;
    if (Common::isWin()) return kDelayWindows;
    return kDelayElsewhere;
}

// Devices and pages.

void UIScreenShotController::CurrentDevice(int idx) {
    indexDevice = idx;
    deviceInfoNow = listDevice[static_cast<size_t>(idx)];
}

// Makes the current entry take effect: its page count, its language and, for entries that are
// captured, its screen size. Entries made by resizing pass false, as no page of theirs is shown.
void UIScreenShotController::ApplyDevice(bool setScreen) {
    UpdateTotal();
    Language::main().SetLanguage(deviceInfoNow.lan);
    UpdateLanguage();
    if (setScreen) SetScreen(deviceInfoNow.width, deviceInfoNow.height);
}

void UIScreenShotController::GotoDevice(int idx) {
    if (listDevice.empty()) return;
    // Clamping turns the -1 of a failed FindDeviceByName into entry 0.
    CurrentDevice(std::clamp(idx, 0, static_cast<int>(listDevice.size()) - 1));
    const engine::Screen& screen = run().screen;
    // Read before ApplyDevice asks for the new size, so that it tells whether a size change is
    // still to come.
    bool sized = screen.width == deviceInfoNow.width && screen.height == deviceInfoNow.height;
    ApplyDevice(true);
    // A new size shows the page on the frame that sees it (Update), once the screen has taken it.
    if (!Common::isEditor() && !sized) return;
    OnGotoScrenShot(indexScreenShot);
}

// Replaces the shown page with page idx of the current entry. Entries made by resizing have no
// page of their own and leave the shown one in place. The target is handed over before Push, so
// that views built by the push can already read it through their controller.
void UIScreenShotController::OnGotoScrenShot(int idx) {
    if (!deviceInfoNow.isMain) return;
    GameManager::main().indexScreenshot = idx;
    auto* navi = dynamic_cast<NaviViewController*>(controller());
    if (navi) navi->Pop();
    // Before the page's own settings (its level is one), after the page before it has had its last say.
    StageRecords();
    shotItemInfo = screenShotConfig.GetPage(deviceInfoNow, idx);
    UIViewController* page = shotItemInfo.controller;
    if (!page) return;
    HandOverTarget(page, deviceInfoNow);
    if (navi) navi->Push(page);
    page->callbackUIFinish = OnUIViewDidFinishDelegate(this, &UIScreenShotController::OnUIDidFinishCallBack);
}

void UIScreenShotController::StageRecords() {
    // The preferences are the tools' own: a page's score, records and switches would otherwise show on the pages
    // after it, and on every page of the next run.
    run().prefs().DeleteAll();
    // DeleteAll has just removed this setting as well, so it is written again.
    CloseReviewGate();
}

void UIScreenShotController::OnUIDidFinishCallBack() {
    // The page has reported in time, so its timeout must not fire. Only the automatic run goes on
    // to save; for a page opened by hand the report has no further effect.
    CancelInvoke(&UIScreenShotController::WatchPage);
    if (isRunDoAutoSaveOneScreenShot) DoClickSave();
}

// This search and GetLastDevice return 0 when no entry matches, which is also a valid position.
// With the full table the first and last main entries are 0 and 41, the first and last others 12
// and 19.
int UIScreenShotController::GetFirstDevice(bool isMain) const {
    for (const ScreenShotInfo& info : listDevice) {
        if (info.isMain == isMain) return info.index;
    }
    return 0;
}

int UIScreenShotController::GetLastDevice(bool isMain) const {
    for (auto it = listDevice.rbegin(); it != listDevice.rend(); ++it) {
        if (it->isMain == isMain) return static_cast<int>(listDevice.rend() - it) - 1;
    }
    return 0;
}

// Gives the first entry of that name, or -1: "adhome" gives 30, the 1024 × 500 one in Chinese
// without HD.
int UIScreenShotController::FindDeviceByName(const std::string& name) const {
    for (size_t i = 0; i < listDevice.size(); ++i) {
        if (listDevice[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Moves to the next entry of the same kind, or around to the first with isfind false, which the
// automatic run takes as its end. After the iphone entry 11 the next main one is 20, since the
// ipad and 1080p entries between are made by resizing. Only the editor shows the page here;
// elsewhere the caller or Update does it for a main entry.
void UIScreenShotController::OnDeviceNext(bool isMain, bool& isfind) {
    isfind = false;
    int next = -1;
    for (size_t i = static_cast<size_t>(indexDevice) + 1; i < listDevice.size(); ++i) {
        if (listDevice[i].isMain == isMain) {
            next = static_cast<int>(i);
            break;
        }
    }
    isfind = next >= 0;
    CurrentDevice(isfind ? next : GetFirstDevice(isMain));
    ApplyDevice(isMain);
    if (Common::isEditor()) OnGotoScrenShot(indexScreenShot);
}

// The mirror of OnDeviceNext: from entry 20 it goes back to 11, and from 0 around to 41. It does
// not tell its caller about the wrap.
void UIScreenShotController::OnDevicePre(bool isMain) {
    int previous = -1;
    for (int i = indexDevice - 1; i >= 0; --i) {
        if (listDevice[static_cast<size_t>(i)].isMain == isMain) {
            previous = i;
            break;
        }
    }
    CurrentDevice(previous >= 0 ? previous : GetLastDevice(isMain));
    ApplyDevice(isMain);
    if (Common::isEditor()) OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

// Folders and files.

std::string UIScreenShotController::GetRootDirOutPut() {
    return AppsConfig::RootDirOutPut();
}

std::string UIScreenShotController::GetRootDirIcon() {
    return AppsConfig::RootDirIcon();
}

// Any language but Chinese counts as English, and it is the current language that is asked, not
// deviceInfoNow.lan.
std::string UIScreenShotController::GetLanguageNameKey() const {
    return Language::main().GetLanguage() == SystemLanguage::Chinese ? "cn" : "en";
}

std::string UIScreenShotController::GetDeviceNameKey() const {
    return deviceInfoNow.name == ScreenDeviceInfo::DEVICE_NAME_AD ? "AdHome" : deviceInfoNow.name;
}

// Names the folder and also creates it, so even asking for a path touches the disk. The language
// part is the current language and not info.lan, which lets OnConvertImage find a source in the
// language being converted.
std::string UIScreenShotController::GetSaveDir(const ScreenShotInfo& info) const {
    std::string dir;
    if (info.name == ScreenDeviceInfo::DEVICE_NAME_AD) {
        // Every feature graphic size is wider than tall, so the folder is chosen by isHd instead
        // of by shape.
        dir = GetRootDirOutPut() + "/" + info.name + "/" + (info.isHd ? "heng" : "shu") + "/" + GetLanguageNameKey();
    } else if (info.name == ScreenDeviceInfo::DEVICE_NAME_ICON) {
        dir = GetRootDirIcon() + "/" + info.name + (info.isHd ? "hd" : "");
    } else if (info.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI ||
               info.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HD_HUAWEI) {
        dir = GetRootDirOutPut() + "/" + info.name + (info.isHd ? "hd" : "");
    } else {
        std::string shape = info.width > info.height ? "/screenshot/heng" : "/screenshot/shu";
        dir = GetRootDirOutPut() + shape + "/" + GetLanguageNameKey() + "/" + info.name;
    }
    FileUtil::CreateDir(dir);
    return dir;
}

// For ordinary devices the .jpg path has to match the one DoSave writes, because the conversion
// pass looks there for its sources.
std::string UIScreenShotController::GetSaveScreenShotFilePath(const ScreenShotInfo& info, bool isPng) const {
    std::string dir = GetSaveDir(info);
    if (!isPng) return dir + "/" + PageNumber(indexScreenShot) + ".jpg";
    FileUtil::CreateDir(dir + "/png");
    return dir + "/png/" + PageNumber(indexScreenShot) + ".png";
}

// Capturing.

void UIScreenShotController::DoClickSave() {
    // The panel is hidden before the wait, so that it is gone from the picture when the screen is
    // read.
    ShowScreenShotUI(false);
    StartSequence(SaveAfterDelay());
}

engine::Sequence UIScreenShotController::SaveAfterDelay() {
    if (Common::isWin()) {
        co_await engine::Seconds(delayTimeDeviceChange());
    } else {
        co_await engine::NextFrame();
    }
    OnSave();
}

// Saves, then moves on to the next page after 0.5 s. An unattended run stops at a failed save,
// while one started by hand goes on past it. A single save by hand steps on too, but the next
// page's report then saves nothing, because isRunDoAutoSaveOneScreenShot is false.
void UIScreenShotController::OnSave() {
    if (!DoSave() && ScreenShotUnattended::main().on) return;
    if (isAllMainDeviceFinish) return;
    ++indexScreenShot;
    Invoke(&UIScreenShotController::DoAutoSaveOneScreenShot, kNextPageDelay);
}

// Writes one capture under a name chosen by the kind of entry, such as ad_home_1024x500.png,
// icon.jpg or 1.jpg. A file already there is left alone and counted as kept, which is a success,
// so a run that was stopped can be repeated without taking its captures again.
bool UIScreenShotController::DoSave() {
    const std::string& name = deviceInfoNow.name;
    std::string dir = GetSaveDir(deviceInfoNow);
    std::string file = dir + "/" + PageNumber(indexScreenShot) + ".jpg";
    bool opaque = name == ScreenDeviceInfo::DEVICE_NAME_AD;
    if (opaque) {
        file = dir + "/ad_home_" + std::to_string(deviceInfoNow.width) + "x" + std::to_string(deviceInfoNow.height) +
               ".png";
    } else if (name == ScreenDeviceInfo::DEVICE_NAME_ICON) {
        file = dir + "/icon.jpg";
    } else if (name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        file = dir + "/huawei.png";
    }
    bool ok = true;
    if (FileUtil::FileIsExist(file)) {
        KeepCapture(file);
    } else {
        TextureUtil::TexturePtr tex = TextureUtil::GetTextureOfScreen();
        // The screen may not have the exact target size; the capture is then resized so that the
        // file has it.
        if (tex && (tex->width() != deviceInfoNow.width || tex->height() != deviceInfoNow.height)) {
            tex = TextureUtil::ConvertSize(*tex, deviceInfoNow.width, deviceInfoNow.height);
        }
        // A store takes its feature graphic only without an alpha channel.
        ok = tex && TextureUtil::SaveTextureToFile(*tex, file, !opaque);
        if (ok) {
            Log::Debug("截屏了一张照片: ", file);
            ScreenShotUnattended& unattended = ScreenShotUnattended::main();
            ++unattended.captures;
            unattended.Report("capture " + std::to_string(unattended.captures) + ": " + file);
        } else {
            FailUnattended(file + ": the capture could not be written");
        }
    }
    if (!isRunDoAutoSaveOneScreenShot) ShowScreenShotUI(true);
    return ok;
}

// The automatic run and the conversion pass.

int64_t UIScreenShotController::ElapsedSeconds() const {
    using namespace std::chrono;
    int64_t now = duration_cast<seconds>(run().time.Now().time_since_epoch()).count();
    return now - tickTotalTimeSecond;
}

// Starts from the current entry, not from entry 0: main entries before it are not visited, as the
// run ends when OnDeviceNext wraps.
void UIScreenShotController::OnClickSaveAuto() {
    using namespace std::chrono;
    isAllMainDeviceFinish = false;
    indexScreenShot = 0;
    tickTotalTimeSecond = duration_cast<seconds>(run().time.Now().time_since_epoch()).count();
    isRunDoAutoSaveOneScreenShot = true;
    ShowScreenShotUI(false);
    DoAutoSaveOneScreenShot();
}

// One step of the automatic run: it either shows one page and returns, or moves on to the next
// entry. After showing a page nothing is scheduled here but the unattended timeout; the page's own
// report leads to the save, and OnSave schedules the next step.
void UIScreenShotController::DoAutoSaveOneScreenShot() {
    UpdateTotal();
    if (indexScreenShot < totalScreenShot) {
        Log::Debug("DoAutoSaveOneScreenShot:GotoScrenShot=", indexScreenShot, " totalScreenShot=", totalScreenShot);
        UpdateTitle();
        OnGotoScrenShot(indexScreenShot);
        Log::Debug("DoAutoSaveOneScreenShot:idx=", indexScreenShot, " tick=", ElapsedSeconds() * 1000, "ms");
        if (ScreenShotUnattended::main().on)
            Invoke(&UIScreenShotController::WatchPage, ScreenShotUnattended::kPageTimeout);
        return;
    }
    indexScreenShot = 0;
    bool isfind = false;
    // When no main entry is left this wraps to entry 0 and sets its language, Chinese, which is
    // also the language of the first entry to convert, 12.
    OnDeviceNext(true, isfind);
    if (isfind) {
        Invoke(&UIScreenShotController::DoAutoSaveOneScreenShot, delayTimeDeviceChange());
        return;
    }
    isAllMainDeviceFinish = true;
    std::string text = "Time=" + std::to_string(ElapsedSeconds()) + "s,all main device has screenShot";
    Log::Debug(text);
    if (textScreen) textScreen->text = text;
    OnScreenShotImageConvert();
}

void UIScreenShotController::WatchPage() {
    FailUnattended("dev:" + GetDeviceNameKey() + " shot:" + PageNumber(indexScreenShot) +
                   ": the page never reported itself finished");
}

void UIScreenShotController::OnScreenShotImageConvert() {
    indexScreenShot = 0;
    bool isfind = false;
    InitConvertDevice(isfind);
    if (!isfind) {
        // With only main entries in the list, as after OnClickBtnCopyRight, there is nothing to
        // derive and the pass ends here.
        FinishUnattended();
        return;
    }
    DoConvertScreenImageSize();
}

void UIScreenShotController::InitConvertDevice(bool& isfind) {
    isfind = false;
    for (const ScreenShotInfo& info : listDevice) {
        if (info.isMain) continue;
        CurrentDevice(info.index);
        isfind = true;
        Log::Debug("InitConvertDevice:indexDevice=", info.index, "name=", info.name);
        return;
    }
}

// Converts one page per call and schedules itself again 0.1 s later, so frames can pass between
// images. An entry with five pages takes six calls, five to convert and one to move on. The entry
// at GetLastDevice(false), 19 in the full table, ends the pass.
void UIScreenShotController::DoConvertScreenImageSize() {
    UpdateTotal();
    if (indexScreenShot < totalScreenShot) {
        UpdateTitle();
        OnConvertImage();
        ++indexScreenShot;
    } else if (indexDevice == GetLastDevice(false)) {
        tickTotalTimeSecond = ElapsedSeconds();
        std::string text = "Time=" + std::to_string(tickTotalTimeSecond) + "s,all  has finished";
        Log::Debug(text);
        if (textScreen) textScreen->text = text;
        ShowScreenShotUI(true);
        isRunDoAutoSaveOneScreenShot = false;
        FinishUnattended();
        return;
    } else {
        indexScreenShot = 0;
        bool isfind = false;
        OnDeviceNext(false, isfind);
    }
    Invoke(&UIScreenShotController::DoConvertScreenImageSize, kConvertStep);
}

// Takes the first main entry whose width-to-height ratio is less than 0.1 away. For 1080 × 1920,
// ratio 0.5625, iphone_6_5 at 1242 × 2688 gives 0.4621 and just misses with a difference of
// 0.1004; iphone at 1242 × 2208 matches exactly. Language is not compared, so the order of the
// table decides.
const ScreenShotInfo* UIScreenShotController::GetMainDevice(const ScreenShotInfo& info) const {
    float ratio = static_cast<float>(info.width) / static_cast<float>(info.height);
    for (const ScreenShotInfo& candidate : listDevice) {
        if (!candidate.isMain) continue;
        float difference = std::abs(static_cast<float>(candidate.width) / static_cast<float>(candidate.height) - ratio);
        Log::Debug("dif=", difference, " infotmp:w=", candidate.width, " h=", candidate.height, " info:w=", info.width,
                   " h=", info.height);
        if (difference < kAspectTolerance) return &candidate;
    }
    return nullptr;
}

// Makes a .jpg and a .png of the current page from the saved capture of a main entry. Without a
// matching entry or a loadable source the page is skipped with no error; a failed resize or write
// ends an unattended run.
void UIScreenShotController::OnConvertImage() {
    const ScreenShotInfo* source = GetMainDevice(deviceInfoNow);
    if (!source) return;
    Log::Debug("OnConvertImage name =", source->name);
    std::string sourceFile = GetSaveScreenShotFilePath(*source, false);
    TextureUtil::TexturePtr tex = LoadTexture::LoadFromFile(sourceFile);
    if (!tex) return;
    TextureUtil::TexturePtr resized = TextureUtil::ConvertSize(*tex, deviceInfoNow.width, deviceInfoNow.height);
    ScreenShotUnattended& unattended = ScreenShotUnattended::main();
    for (bool isPng : {false, true}) {
        std::string file = GetSaveScreenShotFilePath(deviceInfoNow, isPng);
        if (!resized || !TextureUtil::SaveTextureToFile(*resized, file)) {
            FailUnattended(file + ": the derived image could not be written");
            return;
        }
        ++unattended.derived;
        unattended.Report("derived " + std::to_string(unattended.derived) + ": " + file);
    }
}

// Does nothing unless the run is unattended. The first reason is the one kept in error, though
// later ones are still logged.
void UIScreenShotController::FailUnattended(const std::string& reason) {
    ScreenShotUnattended& unattended = ScreenShotUnattended::main();
    if (!unattended.on) return;
    if (unattended.error.empty()) unattended.error = reason;
    Log::Warn("screenshot tool: ", reason);
    run().Quit();
}

// An existing file in the output folder is recorded under that folder, any other under its own.
// The added slash keeps a neighbour apart: with output "out", "out/1.jpg" matches and "out2/1.jpg"
// does not.
void UIScreenShotController::KeepCapture(const std::string& file) {
    ScreenShotUnattended& unattended = ScreenShotUnattended::main();
    ++unattended.kept;
    std::string output = GetRootDirOutPut();
    bool inOutput = file.compare(0, output.size() + 1, output + "/") == 0;
    unattended.keptIn.insert(inOutput ? output : FileUtil::GetFileDir(file));
}

// The last step of an unattended run; a recorded error keeps it from reporting success. The icon
// lists are read only after OnClickBtnIconConvert has run, and the first skipped source fails the
// run.
void UIScreenShotController::FinishUnattended() {
    ScreenShotUnattended& unattended = ScreenShotUnattended::main();
    if (!unattended.on || !unattended.error.empty()) return;
    unattended.Report("icon sets");
    OnClickBtnIconConvert();
    ImageConvert& icons = ImageConvert::main();
    for (const std::string& file : icons.written) unattended.Report("icon: " + file);
    if (!icons.skipped.empty()) {
        FailUnattended(icons.skipped.front() + ": the icon set could not be made from it");
        return;
    }
    // With the full table and empty folders this counts 106 captures, from 18 entries of five
    // pages and 16 of one, and 80 derived files, from 8 entries of five pages in two formats.
    unattended.Report("done: " + std::to_string(unattended.captures) + " captures, " +
                      std::to_string(unattended.derived) + " derived files, " + std::to_string(icons.written.size()) +
                      " icon files");
    if (unattended.kept > 0) {
        std::string folders;
        for (const std::string& folder : unattended.keptIn) folders += (folders.empty() ? "" : ", ") + folder;
        unattended.Warn(std::to_string(unattended.kept) +
                        " captures were kept from an earlier run and not taken again (a capture never replaces a "
                        "file); to take them again, delete " +
                        folders + " and run once more");
    }
    run().Quit();
}

// The panel's buttons.

void UIScreenShotController::OnClickDeviceNext() {
    // Tells Update to show the page when the new size arrives; ShowIfSized covers the case that no
    // change will come, as between entries 0 and 1, which differ only in language.
    isClickNextPreDevice = true;
    bool isfind = false;
    OnDeviceNext(true, isfind);
    ShowIfSized();
}

void UIScreenShotController::OnClickDevicePre() {
    isClickNextPreDevice = true;
    OnDevicePre(true);
    ShowIfSized();
}

void UIScreenShotController::ShowIfSized() {
    // A device of the size shown already brings no change of size that would show its page: show it now.
    const engine::Screen& screen = run().screen;
    if (!isClickNextPreDevice || screen.width != deviceInfoNow.width || screen.height != deviceInfoNow.height) return;
    // Cleared so that a later resize does not show the page a second time.
    isClickNextPreDevice = false;
    OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

void UIScreenShotController::OnClickLanguageCN() {
    // Changes the language alone and keeps the entry; the next ApplyDevice sets the entry's own
    // language again.
    Language::main().SetLanguage(SystemLanguage::Chinese);
    UpdateLanguage();
    UpdateTitle();
}

void UIScreenShotController::OnClickLanguageEn() {
    Language::main().SetLanguage(SystemLanguage::English);
    UpdateLanguage();
    UpdateTitle();
}

void UIScreenShotController::OnClickScreenShotNext() {
    // Wraps around: with five pages, 4 goes to 0, and OnClickScreenShotPre goes from 0 to 4.
    indexScreenShot = indexScreenShot + 1 >= totalScreenShot ? 0 : indexScreenShot + 1;
    OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

void UIScreenShotController::OnClickScreenShotPre() {
    indexScreenShot = indexScreenShot - 1 < 0 ? std::max(totalScreenShot - 1, 0) : indexScreenShot - 1;
    OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

void UIScreenShotController::OnClickClearScreenShot() {
    const Config& config = Config::main();
    // A blank app type or key name would make the output folder a parent of every app's: delete nothing then.
    if (Common::isBlankString(config.appKeyType()) || Common::isBlankString(config.appKeyName())) {
        Log::Warn("screenshot tool: the app type or key name is blank, nothing cleared");
        return;
    }
    if (btnClear) btnClear->object().SetActive(false);
    std::string root = GetRootDirOutPut();
    FileUtil::DeleteDir(root);
}

void UIScreenShotController::OnClickBtnWeibo() {
    isClickNextPreDevice = true;
    GotoDevice(FindDeviceByName(ScreenDeviceInfo::DEVICE_NAME_WEIBO));
}

void UIScreenShotController::OnClickBtnIcon() {
    isClickNextPreDevice = true;
    GotoDevice(FindDeviceByName(ScreenDeviceInfo::DEVICE_NAME_ICON));
}

void UIScreenShotController::OnClickBtnAdHome() {
    isClickNextPreDevice = true;
    GotoDevice(FindDeviceByName(ScreenDeviceInfo::DEVICE_NAME_AD));
}

// Narrows the tool to the certificate: the shared table and the view's copy are both replaced by
// its two entries, the plain and the HD one, and an automatic run starts 2 s later. The clear has
// to come first, so that their indexes are 0 and 1 and match their positions.
void UIScreenShotController::OnClickBtnCopyRight() {
    indexScreenShot = 0;
    indexDevice = 0;
    ScreenDeviceInfo& devices = ScreenDeviceInfo::main();
    devices.listDevice.clear();
    devices.CreateDevice(ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI,
                         ScreenDeviceInfo::SCREEN_WIDTH_COPY_RIGHT_HUAWEI,
                         ScreenDeviceInfo::SCREEN_HEIGHT_COPY_RIGHT_HUAWEI, false, true);
    listDevice = devices.listDevice;
    CurrentDevice(0);
    SetScreen(ScreenDeviceInfo::SCREEN_WIDTH_COPY_RIGHT_HUAWEI, ScreenDeviceInfo::SCREEN_HEIGHT_COPY_RIGHT_HUAWEI);
    Invoke(&UIScreenShotController::OnClickSaveAuto, kCopyRightAutoDelay);
}

void UIScreenShotController::OnClickBtnIconConvert() {
    ImageConvert::main().OnConvertIcon();
}

// Runs the conversion pass alone, on captures already saved.
void UIScreenShotController::OnClickBtnPngConVert() {
    Log::Debug("UIScreenShotController OnClickBtnPngConVert start");
    OnScreenShotImageConvert();
}

void UIScreenShotController::OnPngConVert() {
    Invoke(&UIScreenShotController::OnScreenShotImageConvert, kPngConvertDelay);
}

void UIScreenShotController::OnClickSave() {
    isRunDoAutoSaveOneScreenShot = false;
    DoClickSave();
}

void UIScreenShotController::GotoMainScene() {
    run().LoadScene(kMainScene);
}
