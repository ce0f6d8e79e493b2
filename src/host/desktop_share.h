#pragma once
/// The desktop's answer to the share layer (`com.quorvat.common.Share`). A desktop has no share sheet, so a link
/// meant for e-mail opens a `mailto:` address with the title as its subject and the text and link as its body, and a
/// link for any other platform goes on the clipboard, ready to paste. A short notice near the bottom of the screen
/// says which, and the finish message "ShareDidFinish" (naming the platform) goes on a later frame to the scene
/// object that `SetObjectInfo` named; when neither could be done the notice says so and "ShareDidFail" goes there
/// instead. Starting the service and its platforms is taken with a debug line.
///
///     AddDesktopShare(run, side);   // once, by DesktopSide
///
/// The addresses go through the URL opener (class "url", method "open") and the text through the clipboard (class
/// "clipboard", method "set"), so that whoever answers those calls, the system or a test's recorder, sees them.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class Run;
}

namespace host {

class DesktopSide;

/// The notice: a cream pill with one line, shown for a moment of unscaled time, that takes no touch.
class ShareNotice : public engine::Component {
public:
    static constexpr float kSeconds = 2.5f;
    static constexpr const char* kObjectName = "ShareNotice";

    float remaining = kSeconds;

    static void Describe(engine::ClassBuilder<ShareNotice>& c);
    /// Shows `text`, replacing a notice that still shows.
    static ShareNotice& Open(engine::Run& run, const std::string& text);
    void Update() override;

private:
    void FitToScreen();
};

/// What goes on the clipboard for a link: the title, the text and the link, one a line, leaving out blank ones.
std::string ClipboardTextOf(const std::string& title, const std::string& detail, const std::string& url);
/// The `mailto:` address for a link: the title as subject, the text and the link as body, each escaped.
std::string MailAddressOf(const std::string& title, const std::string& detail, const std::string& url);

void AddDesktopShare(engine::Run& run, DesktopSide& side);
void RegisterDesktopShareClasses(engine::Registry& registry);

}  // namespace host
