/*
 * Fills a name and an app id into a certificate form whose background is a picture.
 * UICopyRightBase picks the picture and places both texts relative to it; the two subclasses
 * differ in where the values come from. UICopyRightHuawei prefers the CmdToolData job, falls back
 * to the app's name and configuration, and reports the page finished. UICopyRightHuaweiCmd shows
 * the job's values as they are and saves the screen after a delay.
 */
#include "tools/pages/copy_right_view_controller.h"

#include "app/config/config.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/resources/file_util.h"
#include "engine/canvas/text.h"
#include "engine/scene/log.h"
#include "tools/command/cmd_tool_data.h"
#include "tools/screenshot/screen_shot_view_controller.h"
#include "ui/widgets/ui_image.h"

using engine::Log;

namespace {

constexpr float kFinishDelay = 1.0f;
constexpr const char* kStoreHuawei = "huawei";
/// The app id that the shipped configuration files carry until a deployer fills in the store's.
constexpr const char* kPlaceholderAppId = "0";
/// Where a deployer fills the configuration in: the source of the files the app reads from its resources.
constexpr const char* kResourcesSource = "Assets/Resources/";

/// Says, in the log and at the end of an unattended run, what a store would refuse the certificate for.
void WarnMaker(const std::string& line) {
    Log::Warn("UICopyRightHuawei: ", line);
    ScreenShotUnattended::main().Warn(line);
}

std::string EditionName(bool hd) {
    return hd ? "the HD edition's" : "the phone edition's";
}

}  // namespace

void UICopyRightBase::Describe(engine::ClassBuilder<UICopyRightBase>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UICopyRightBase::imageBg);
    c.Field("textName", &UICopyRightBase::textName);
    c.Field("textAppId", &UICopyRightBase::textAppId);
}

// The file name carries the configured store account, so each account needs a background picture
// of its own.
std::string UICopyRightBase::BackgroundPath() {
    return "Common/UI/ScreenShot/CopyRight/bg_huawei_" + Config::main().GetAppStoreAcount(kStoreHuawei) + ".png";
}

void UICopyRightBase::Awake() {
    UIView::Awake();
    if (imageBg) imageBg->UpdateImage(BackgroundPath());
}

void UICopyRightBase::LayOut() {
    UIView::LayOut();
    if (!imageBg) return;
    engine::GameObject& bg = imageBg->object();
    engine::Rect rc = GetFrame(&bg);
    // The frame is multiplied by the scale, and the text anchors are fractions of the result,
    // counted from its corner. A 1000 × 800 frame at scale 0.5 gives 500 × 400; with the
    // background at (0, 0) the corner is (-250, -200), and an anchor of (0.5, 0.5) would land at
    // (0, 0).
    glm::vec2 size = glm::vec2(rc.width, rc.height) * glm::vec2(bg.localScale());
    Log::Debug("w=", size.x, " h=", size.y);
    glm::vec2 corner = bg.rect()->anchoredPosition - size / 2.0f;
    if (textName) textName->object().SetAnchoredPosition(corner + kNameAnchor * size);
    if (textAppId) textAppId->object().SetAnchoredPosition(corner + kAppIdAnchor * size);
}

void UICopyRightBase::ShowFields(const std::string& name, const std::string& appId) {
    if (textName) textName->text = name;
    if (textAppId) textAppId->text = appId;
    Log::Debug("name=", name, " appid=", appId);
    LayOut();
}

void UICopyRightHuawei::Start() {
    UICopyRightBase::Start();
    const ScreenShotInfo* info = ShotPageInfo::Of(*this);
    // A page without shot information counts as the phone edition.
    bool hd = info && info->isHd;
    std::string name = CmdToolData::main().apptitle;
    if (Common::isBlankString(name)) {
        name = Common::GetAppName();
        if (Common::isEditor() || Common::isPC() || Common::isMonoPlayer()) {
            // The language is set on the shared Language object before the lookup, so the name is
            // fetched for Chinese; the setting is not put back here.
            Language::main().SetLanguage(SystemLanguage::Chinese);
            name = Language::main().GetString(hd ? "APP_NAME_HD" : "APP_NAME");
        }
    }
    // The HD edition's configuration comes with the pad edition's files; without them the phone's app id stands,
    // and the configuration is left whole.
    std::string file = kResourcesSource + Config::PlatformFile(hd);
    if (!hd || FileUtil::ReadStringAuto(Config::PlatformFile(true))) {
        Config::main().ReParseJson(hd);
    } else {
        WarnMaker(file + " is not there, so " + EditionName(true) + " certificate carries the phone edition's app id");
    }
    std::string appId = CmdToolData::main().appid;
    // This is read after the configuration was parsed above, so an HD page can get the HD
    // edition's id; an id given by the job goes before it.
    if (Common::isBlankString(appId)) appId = Config::main().GetAppIdOfStore(kStoreHuawei);
    // The warning does not stop the page: it is still filled in and reported finished.
    if (Common::isBlankString(appId) || appId == kPlaceholderAppId) {
        WarnMaker(EditionName(hd) + " certificate carries the placeholder app id \"" + appId +
                  "\", which a store refuses: fill \"APPID\" → \"huawei\" in " + file);
    }
    ShowFields(name, appId);
    OnUIDidFinish(kFinishDelay);
}

void UICopyRightHuaweiCmd::Start() {
    UICopyRightBase::Start();
    const CmdToolData& job = CmdToolData::main();
    ShowFields(job.apptitle, job.appid);
    Invoke(&UICopyRightHuaweiCmd::SaveScreen, CmdToolData::kSaveScreenDelay);
}

void UICopyRightHuaweiCmd::SaveScreen() {
    CmdToolData::main().SaveScreenAndQuit();
}

void CopyRightViewControllerCmd::Init() {
    LoadPrefab("UICopyRightHuaweiCmd");
    // The form has fixed dimensions of its own, so the job's width and height are not used.
    CmdToolData::SetScreen(UICopyRightBase::kFormWidth, UICopyRightBase::kFormHeight);
}
