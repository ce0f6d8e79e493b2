#pragma once
/// The learn screen as a player reaches it: the huawei edition, whose home offers Learn while the store review
/// runs (offline it always does), the consent given, Learn pressed. The overlay may replace the cards or point the
/// speech settings at a loopback service.
///
///     LearnFixture learn;
///     AppRun app(learn.Options());
///     LearnFixture::Open(app);
///     app.Click("UIGameLearn.OnClickBtnNext");

#include <string>

#include <gmock/gmock.h>

#include "support/app_run.h"
#include "support/loopback_server.h"
#include "support/scratch_folder.h"

namespace ladder::testing {

class LearnFixture {
public:
    static constexpr const char* kCardFile = "StreamingAssets/GameRes/CloudRes/Level/Learn.json";
    static constexpr double kStep = 1.0;

    AppRunOptions Options(int width = 1080, int height = 1920) const {
        return AppRunOptions{.editions = {"huawei"}, .overlays = {overlay.path()}, .width = width, .height = height};
    }

    /// Points every speech setting at the fixture's server.
    void ServeSpeech(const std::string& clientId, const std::string& secret) {
        std::string host = server.Url("");
        overlay.Write("Resources/ConfigData/config/services.json",
                      R"({"speech_token": ")" + host + R"(", "speech_audio": ")" + host +
                          R"(", "speech_client_id": ")" + clientId + R"(", "speech_client_secret": ")" + secret +
                          R"(", "speech_user_id": "skyladder"})");
    }

    /// From the first start to the learn screen.
    static void Open(AppRun& app) {
        app.Wait(kStep);
        app.Settle();
        app.Wait(kStep);
        app.Click("UIPrivacy.OnClickBtnYes");
        app.Wait(kStep);
        app.Click("UIHomeCenterBar.OnClickBtnLearn");
        app.Wait(kStep);
    }

    static bool Shows(AppRun& app, const std::string& text) {
        return ::testing::Value(app.Texts(), ::testing::Contains(text));
    }

    ScratchFolder overlay;
    support::LoopbackServer server;
};

}  // namespace ladder::testing
