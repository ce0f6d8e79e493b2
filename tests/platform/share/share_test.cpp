/*
 * Checks that the first share sets up the share layer and its platforms once, before the share
 * itself goes out, and that later shares do not repeat it. The platforms come from a configuration
 * file written to an overlay, and the outcome is read from the recorded native calls.
 */
#include "platform/share/share.h"

#include <gtest/gtest.h>

#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace ladder::testing {
namespace {

constexpr const char* kShareClass = "com.quorvat.common.Share";

/// The calls that reached the share layer, as "Method(arg, arg, ...)".
std::vector<std::string> ShareCalls(AppRun& app) {
    // Each argument is read as a string, and one of another type would throw. A call with three
    // arguments becomes "InitPlatform(email, 0, 0)".
    std::vector<std::string> calls;
    for (const auto& call : app.Calls()) {
        if (call["class"] != kShareClass) continue;
        std::string line = call["method"].get<std::string>() + "(";
        for (size_t i = 0; i < call["args"].size(); ++i) line += (i ? ", " : "") + call["args"][i].get<std::string>();
        calls.push_back(line + ")");
    }
    return calls;
}

// The argument is pasted between the brackets as it stands, so it is either empty or JSON objects
// parted by commas.
std::string PlatformFile(const std::string& platforms) {
    return R"({"APPID": {"xiaomi": "0", "huawei": "0", "gp": "0", "taptap": "0"},
               "SHARE": {"HAVE_SHARE": true, "platform": [)" +
           platforms + R"(]}, "HAVE_INTRODUCE": false, "APPTONGJI_ID": "0"})";
}

// Email and sms are added last whatever the file says. One weixin entry sets up two platforms with
// the same id and key, while the weibo entry, whose id is "0", sets up none.
TEST(Share, FirstUseStartsTheServiceAndEveryPlatformOnceBeforeAnyShare) {
    struct Case {
        const char* platforms;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", {"ShareInit(umeng, 0, 0)", "InitPlatform(email, 0, 0)", "InitPlatform(sms, 0, 0)"}},
        {R"({"source": "weixin", "id": "wx7", "key": "k7"}, {"source": "weibo", "id": "0", "key": "x"})",
         {"ShareInit(umeng, 0, 0)", "InitPlatform(weixin, wx7, k7)", "InitPlatform(weixinfriend, wx7, k7)",
          "InitPlatform(email, 0, 0)", "InitPlatform(sms, 0, 0)"}},
    };
    for (const Case& c : cases) {
        ScratchFolder overlay;
        overlay.Write("Resources/ConfigData/config/config_android.json", PlatformFile(c.platforms));
        AppRun app({.overlays = {overlay.path()}, .scene = "None"});
        app.Calls();
        Share& share = Share::main();
        share.ShareWeb("email", "Title", "Detail", "https://example.org/app");
        // No line is expected for this call: a text share by email sends nothing to the share
        // layer.
        share.ShareText("email", "Title", "https://example.org/app");
        share.ShareWeb("sms", "Title", "Detail", "");
        std::vector<std::string> expected = c.expected;
        expected.push_back("ShareWeb(email, Title, Detail, https://example.org/app)");
        // An empty address is still passed on, as an empty last argument.
        expected.push_back("ShareWeb(sms, Title, Detail, )");
        EXPECT_EQ(ShareCalls(app), expected) << c.platforms;
    }
}

}  // namespace
}  // namespace ladder::testing
