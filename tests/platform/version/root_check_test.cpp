/*
 * Plays the start-up version check inside a whole app and judges it by the captured log and the
 * stored "app_check_finished" value. The table test stores the gate, restarts the app so that the
 * start reads it, then looks once early and once after the request must have timed out. The other
 * test sends web view messages to the Huawei checker and reads its fields and the same stored
 * gate.
 */
#include <gtest/gtest.h>

#include "platform/version/app_version.h"
#include "platform/version/app_version_base.h"
#include "platform/version/app_version_huawei.h"
#include "platform/version/version_fixture.h"
#include "ui/ui_app.h"

namespace ladder::testing {
namespace {

// With the gate stored open, "base RunApp" is logged without waiting for the server. With it
// closed, the run waits for the end of the check, be it an answer, an error or the time-out.
TEST(RootCheck, TheAppRunsAtOnceBehindAnOpenGateAndOtherwiseWhenTheCheckEndsWhateverItsResult) {
    struct Case {
        const char* name;
        bool gateStored;
        int status;      // 0: the version server never answers
        bool gateAfter;  // once the check has ended
    };
    for (const Case& c : std::initializer_list<Case>{{"open gate, no answer", true, 0, true},
                                                     {"closed gate, no answer", false, 0, true},
                                                     {"closed gate, under review", false, 200, false},
                                                     {"closed gate, server error", false, 500, true}}) {
        SCOPED_TRACE(c.name);
        VersionFixture fixture({.channel = "oppo", .version = "1.9.0", .scene = kUiTestScene});
        if (c.status == 0) {
            fixture.server.Slow("/AppVersion_oppo");
        } else {
            fixture.server.Reply("/AppVersion_oppo", c.status, "0.9.0");
        }
        AppRunOptions options = fixture.Options();
        ScratchFolder data;
        options.data = data.path();
        AppRun app(options);
        app.run().prefs().SetInt("app_check_finished", c.gateStored ? 1 : 0);
        app.Restart();
        // Capturing starts after the restart, so lines from the first start are not counted.
        LogCapture log;
        app.Wait(0.5);
        if (c.status != 0) {
            ASSERT_TRUE(VersionFixture::Until(app, [&] { return log.Find("base RunApp") >= 0; }));
        }
        // Only a closed gate with an unanswered request still holds the app back here; a served
        // status was already waited for above.
        bool runsAtOnce = c.gateStored || c.status != 0;
        EXPECT_EQ(log.Count("base RunApp"), runsAtOnce ? 1 : 0);
        EXPECT_TRUE(fixture.UntilAsked(app, "/AppVersion_oppo")) << "the check starts in both cases";
        // Waiting past the time-out ends the unanswered check too. The count must still be 1, so
        // the end of the check does not run an app a second time that an open gate already
        // started.
        app.Wait(AppVersionBase::kRequestTimeoutSeconds + 0.5);
        EXPECT_EQ(log.Count("base RunApp"), 1);
        EXPECT_EQ(log.Count("StartScene OnAppVersionFinished"), c.gateStored ? 0 : 1);
        if (!c.gateStored) {
            EXPECT_LT(log.Find("StartScene OnAppVersionFinished"), log.Find("base RunApp"));
        }
        EXPECT_EQ(VersionFixture::GateStored(app), c.gateAfter);
        EXPECT_EQ(app.Stats()["errors"], 0);
    }
}

TEST(RootCheck, WebViewMessagesReachTheHuaweiChecker) {
    VersionFixture fixture({.channel = "oppo", .version = "1.9.0", .scene = kUiTestScene});
    fixture.server.Slow("/AppVersion_oppo");
    AppRun app(fixture.Options());
    // 1.10.0 counts as newer than the installed 1.9.0 because the parts compare as numbers, 10
    // against 9; compared as text it would be older.
    app.Message("OnWebViewDidFinish", R"({"version": "1.10.0", "update_note": {"cn": "更高的梯子"}})");
    AppVersionHuawei& huawei = AppVersionHuawei::main();
    EXPECT_EQ(huawei.strVersionStore, "1.10.0");
    EXPECT_EQ(huawei.strUpdateNote, "更高的梯子");
    EXPECT_TRUE(huawei.appNeedUpdate);
    EXPECT_TRUE(VersionFixture::GateStored(app));

    // The first message left the gate open, so it is closed again before the failure case;
    // otherwise the last gate check could not tell what the failure did.
    app.run().prefs().SetInt("app_check_finished", 0);
    huawei.Init();
    huawei.isFirstCreat = true;
    app.Message("OnWebViewDidFail", "no page");
    EXPECT_TRUE(huawei.appCheckForAppstore) << "a first release with no answer counts as under review";
    EXPECT_FALSE(VersionFixture::GateStored(app));
    EXPECT_EQ(app.Stats()["errors"], 0);
}

}  // namespace
}  // namespace ladder::testing
