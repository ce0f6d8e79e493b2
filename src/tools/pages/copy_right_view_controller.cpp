#include "tools/pages/copy_right_view_controller.h"

#include "app/config/config.h"
#include "app/core/common.h"
#include "app/language/language.h"
#include "app/language/system_language.h"
#include "app/resources/file_util.h"
#include "engine/canvas/text.h"
#include "engine/scene/log.h"
#include "tools/command/cmd_tool_data.h"
#include "ui/widgets/ui_image.h"

using engine::Log;

namespace {

constexpr float kFinishDelay = 1.0f;
constexpr const char* kStoreHuawei = "huawei";

}  // namespace

void UICopyRightBase::Describe(engine::ClassBuilder<UICopyRightBase>& c) {
    c.Base<UIView>();
    c.Field("imageBg", &UICopyRightBase::imageBg);
    c.Field("textName", &UICopyRightBase::textName);
    c.Field("textAppId", &UICopyRightBase::textAppId);
}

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
    bool hd = info && info->isHd;
    std::string name = CmdToolData::main().apptitle;
    if (Common::isBlankString(name)) {
        name = Common::GetAppName();
        if (Common::isEditor() || Common::isPC() || Common::isMonoPlayer()) {
            Language::main().SetLanguage(SystemLanguage::Chinese);
            name = Language::main().GetString(hd ? "APP_NAME_HD" : "APP_NAME");
        }
    }
    // The HD edition's configuration comes with the pad edition's files; without them the phone's app id stands,
    // and the configuration is left whole.
    if (!hd || FileUtil::ReadStringAuto(Config::PlatformFile(true))) {
        Config::main().ReParseJson(hd);
    } else {
        Log::Warn("UICopyRightHuawei: ", Config::PlatformFile(true), " is not here; the app id is the phone edition's");
    }
    std::string appId = CmdToolData::main().appid;
    if (Common::isBlankString(appId)) appId = Config::main().GetAppIdOfStore(kStoreHuawei);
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
    CmdToolData::SetScreen(UICopyRightBase::kFormWidth, UICopyRightBase::kFormHeight);
}
