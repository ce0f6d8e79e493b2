/*
 * Computes the constants that depend on the current run, screen, platform and edition; the day
 * step lives in the run's own state, so a change made through the reference ends with that run.
 */
#include "app/core/app_constants.h"

#include "app/config/app_gate.h"
#include "app/core/common.h"
#include "engine/scene/run.h"
#include "platform/web/web_services.h"

namespace {
constexpr float kLandscapeBaseWidth = 2048;
constexpr float kPortraitBaseWidth = 1536;
constexpr int kUserCommentDayStep = 2;

struct AppCommonState {
    int userCommentDayStep = kUserCommentDayStep;
};
}  // namespace

int& AppCommon::USER_COMMENT_DAY_STEP() {
    return engine::Run::Current().Main<AppCommonState>().userCommentDayStep;
}

// A 1024 by 768 screen gives 1024 / 2048 = 0.5, and 768 by 1024 gives 768 / 1536 = 0.5. A square
// screen takes the portrait base.
float AppCommon::scaleBase() {
    const engine::Screen& screen = engine::Run::Current().screen;
    float width = static_cast<float>(screen.width);
    return screen.width > screen.height ? width / kLandscapeBaseWidth : width / kPortraitBaseWidth;
}

std::string AppCommon::urlAdConfig() {
    std::string platform = Common::isWinUWP() ? "win" : Common::isAndroid() ? "android" : "ios";
    std::string file = "ad_config_" + platform + (AppGate::appForPad() ? "_hd" : "") + ".json";
    return WebServices::AdConfigUrl(Common::appType(), Common::appKeyName(), file);
}
