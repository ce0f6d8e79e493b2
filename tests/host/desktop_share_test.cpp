/*
 * Checks the desktop version of sharing, from the texts it builds to the message that reports the
 * outcome. The two text builders are tested directly; the full path goes through native calls,
 * with a fake clipboard whose answer decides between success and failure. The result must reach
 * the named object as one message and appear on screen as a notice that later goes away.
 */
#include "host/desktop_share.h"

#include <gtest/gtest.h>

#include "engine/native/native.h"
#include "host/desktop_browser.h"
#include "support/app_run.h"

namespace ladder::testing {
namespace {

constexpr const char* kShareClass = "com.quorvat.common.Share";

/// Writes down the share outcomes that reach its object.
class ShareListener : public engine::Component {
public:
    std::vector<std::string> heard;
    static void Describe(engine::ClassBuilder<ShareListener>& c) {
        c.Message("ShareDidFinish", &ShareListener::Finish);
        c.Message("ShareDidFail", &ShareListener::Fail);
    }
    // The message name is stored with its text, so a test can tell which of the two handlers ran.
    void Finish(const std::string& text) { heard.push_back("ShareDidFinish " + text); }
    void Fail(const std::string& text) { heard.push_back("ShareDidFail " + text); }
};

TEST(DesktopShare, MailAndClipboardTextsCarryTheLinkAndNothingElse) {
    EXPECT_EQ(host::ClipboardTextOf("Title", "Detail", "https://example.org"), "Title\nDetail\nhttps://example.org");
    // Empty parts are left out along with their line breaks, so no trailing newline follows the
    // title.
    EXPECT_EQ(host::ClipboardTextOf("Title", "", ""), "Title");
    EXPECT_EQ(host::ClipboardTextOf("", "", ""), "");
    // Detail and link share the body, joined by an escaped newline (%0A), and the link's own ? and
    // = are escaped too, so they cannot be read as part of the mail address.
    EXPECT_EQ(host::MailAddressOf("A b", "c", "https://x.org/?a=1"),
              "mailto:?subject=A%20b&body=c%0Ahttps%3A%2F%2Fx.org%2F%3Fa%3D1");
    // A text that looks like more mail fields stays inside its own field.
    std::string sneaky = host::MailAddressOf("Hi&attach=/etc/passwd", "x&cc=someone@example.org", "");
    EXPECT_TRUE(host::IsBrowserUrl(sneaky)) << sneaky;
    EXPECT_EQ(sneaky.find("&attach"), std::string::npos);
    EXPECT_EQ(sneaky.find("&cc"), std::string::npos);
}

TEST(DesktopShare, TellsTheNamedObjectHowTheShareEnded) {
    struct Case {
        bool clipboardWorks;
        const char* expected;
        const char* notice;
    };
    for (const Case& c : {Case{true, "ShareDidFinish", "Copied: paste it to share"},
                          Case{false, "ShareDidFail", "Sharing does not work on this computer"}}) {
        // Each case gets a new app, so a notice or message from the first cannot be counted in the
        // second.
        AppRun app({.scene = "None",
                    .registerMore = [](engine::Registry& registry) { registry.Add<ShareListener>("ShareListener"); }});
        // Replaces the clipboard before the share is sent, since its answer picks the outcome.
        app.android().Handle("clipboard", "set",
                             [&](const engine::NativeCall&) { return engine::NativeValue(c.clipboardWorks); });
        auto* listener = app.run().scene.Create("Listener").AddComponent<ShareListener>();
        auto& native = app.run().system<engine::Native>();
        native.CallStatic(kShareClass, "SetObjectInfo", std::string("Listener"));
        native.CallStatic(kShareClass, "ShareWeb", std::string("sms"), std::string("T"), std::string("D"),
                          std::string("https://example.org"));
        app.Frame();
        // Comparing the whole list also rules out a second message, and the trailing sms shows
        // that the share's target is handed back.
        EXPECT_EQ(listener->heard, std::vector<std::string>{std::string(c.expected) + " sms"});
        EXPECT_EQ(app.Texts(), std::vector<std::string>{c.notice});
        // Waits just past the notice's display time, after which no text may remain.
        app.Wait(host::ShareNotice::kSeconds + 0.1);
        EXPECT_TRUE(app.Texts().empty());
    }
}

}  // namespace
}  // namespace ladder::testing
