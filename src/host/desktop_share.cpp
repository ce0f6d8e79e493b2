/*
 * Turns a share call into either an e-mail address or clipboard text, shows a brief notice of the
 * result and posts the outcome to the app. The hand-over goes back through the native call layer
 * instead of calling the system directly, so the "url" and "clipboard" answers must be registered
 * by the time a share happens. The receiver named by SetObjectInfo is the only state kept between
 * calls, while the notice is a scene object that counts down and removes itself.
 */
#include "host/desktop_share.h"

#include <memory>

#include "engine/native/native.h"
#include "engine/net/http_client.h"
#include "engine/render/window.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"
#include "host/desktop_side.h"
#include "host/desktop_widgets.h"

namespace host {

namespace {
constexpr const char* kShare = "com.quorvat.common.Share";
constexpr const char* kUrlOpener = "url";
constexpr const char* kClipboard = "clipboard";
constexpr const char* kEmail = "email";
constexpr const char* kFinish = "ShareDidFinish";
constexpr const char* kFail = "ShareDidFail";

// Above the app's pop-ups, below the stand-in ad panel.
constexpr int kSortingOrder = 31000;
// In the units of the portrait design, which the canvas scaler turns into screen pixels.
constexpr glm::vec2 kPillSize{900, 150};
constexpr float kPillY = 240;
constexpr float kShadowDrop = 10;
constexpr float kShadowAlpha = 0.18f;
constexpr float kTextSize = 46;
constexpr float kTextWidth = 820;

/// The notice's words in the app's nine languages, by the desktop locale's language code; English for any other.
struct NoticeWords {
    const char* language;
    const char* copied;
    const char* mail;
    const char* failed;
};
constexpr NoticeWords kWords[] = {
    {"en", "Copied: paste it to share", "Opening your e-mail to share", "Sharing does not work on this computer"},
    {"zh", "已复制，粘贴即可分享", "正在打开邮件来分享", "这台电脑无法分享"},
    {"ja", "コピーしました：はりつけてシェアしてね", "メールをひらいてシェアします",
     "このコンピューターではシェアできません"},
    {"fr", "Copié : colle-le pour partager", "Ouverture de ton e-mail pour partager",
     "Le partage ne marche pas sur cet ordinateur"},
    {"de", "Kopiert: zum Teilen einfügen", "Dein E-Mail-Programm öffnet sich zum Teilen",
     "Teilen geht auf diesem Computer nicht"},
    {"it", "Copiato: incollalo per condividere", "Apro la tua e-mail per condividere",
     "La condivisione non funziona su questo computer"},
    {"ko", "복사했어요: 붙여 넣어 공유하세요", "공유하려고 이메일을 여는 중이에요", "이 컴퓨터에서는 공유할 수 없어요"},
    {"ru", "Скопировано: вставьте, чтобы поделиться", "Открываем почту, чтобы поделиться",
     "На этом компьютере поделиться нельзя"},
    {"es", "Copiado: pégalo para compartir", "Abriendo tu correo para compartir",
     "Compartir no funciona en este ordenador"},
};

// Matches the bare language code exactly. The first row of the table is the fallback, so English
// has to stay there.
const NoticeWords& WordsFor(const engine::Run& run) {
    std::string language = LocaleLanguage(run);
    for (const NoticeWords& words : kWords) {
        if (language == words.language) return words;
    }
    return kWords[0];
}

/// Who hears the outcome of a share: the object that the app named last.
struct ShareState {
    // Empty until SetObjectInfo is called; then the share is still carried out, but no outcome is
    // posted.
    std::string receiver;
};

/// Hands the link on as the desktop can; false when it could not.
bool HandOn(engine::Run& run, const std::string& source, const std::string& title, const std::string& detail,
            const std::string& url) {
    engine::Native& native = run.system<engine::Native>();
    try {
        // For e-mail, success means that the call did not throw; its returned value is not looked
        // at.
        if (source == kEmail) {
            native.Invoke({engine::NativeCallKind::Static,
                           kUrlOpener,
                           "open",
                           {engine::NativeValue(MailAddressOf(title, detail, url))},
                           {}});
        } else {
            engine::NativeValue copied = native.Invoke({engine::NativeCallKind::Static,
                                                        kClipboard,
                                                        "set",
                                                        {engine::NativeValue(ClipboardTextOf(title, detail, url))},
                                                        {}});
            // Only an explicit false counts as failure. An answer that returns nothing, or a value
            // of another type, is taken as copied.
            if (copied.type() == engine::NativeType::Bool && !copied.AsBool()) return false;
        }
    } catch (const engine::NativeError& error) {
        // Covers a class or method without an answer as well as an answer that throws, so the app
        // gets a failure message instead of an exception.
        engine::Log::Warn("Share: ", error.what());
        return false;
    }
    return true;
}

// The platform's name both picks the route and is sent back with the outcome, so the app can tell
// which share ended.
void ShareWeb(engine::Run& run, const ShareState& state, const engine::NativeCall& call) {
    std::string source = TextArgument(call, 0);
    // The arguments are read before HandOn's own error handling begins: a missing one goes to the
    // caller as a NativeError, with no notice and no message.
    bool done = HandOn(run, source, TextArgument(call, 1), TextArgument(call, 2), TextArgument(call, 3));
    const NoticeWords& words = WordsFor(run);
    ShareNotice::Open(run, !done ? words.failed : source == kEmail ? words.mail : words.copied);
    if (state.receiver.empty()) {
        engine::Log::Debug("Share: no object named to hear the outcome");
        return;
    }
    run.system<engine::Native>().Post(state.receiver, done ? kFinish : kFail, source);
}
}  // namespace

// The break goes before a line, and only when something is already there, so nothing leads or
// trails. With title "Hi", an empty detail and link "U" the result is "Hi", a line break and "U".
std::string ClipboardTextOf(const std::string& title, const std::string& detail, const std::string& url) {
    std::string text;
    for (const std::string* line : {&title, &detail, &url}) {
        if (line->empty()) continue;
        if (!text.empty()) text += '\n';
        text += *line;
    }
    return text;
}

// Escaping each part by itself keeps a "&" in a title from starting another mail field. With title
// "Hi", detail "Look" and link "U", the subject is "Hi" and the body is "Look" and "U" on two
// lines.
std::string MailAddressOf(const std::string& title, const std::string& detail, const std::string& url) {
    // The title is left out here because it is already the subject.
    std::string body = ClipboardTextOf("", detail, url);
    return "mailto:?subject=" + engine::EscapeUrl(title) + "&body=" + engine::EscapeUrl(body);
}

void ShareNotice::Describe(engine::ClassBuilder<ShareNotice>& c) {
    c.Field("remaining", &ShareNotice::remaining);
}

ShareNotice& ShareNotice::Open(engine::Run& run, const std::string& text) {
    // Found by name, so two shares in quick succession never stack their notices; the new one
    // starts its countdown afresh.
    if (engine::GameObject* old = run.scene.FindObject(kObjectName)) run.scene.Destroy(old);
    engine::GameObject& root = TopCanvas(run, kObjectName, kSortingOrder);
    // The scaler has to be there before FitToScreen below, which looks it up on the same object.
    root.AddComponent<engine::CanvasScaler>()->referenceResolution = kPortraitDesign;
    auto* notice = root.AddComponent<ShareNotice>();
    notice->FitToScreen();

    std::shared_ptr<engine::Sprite> round = RoundedSprite();
    engine::GameObject& band = RectChild(run, root, "Band");
    // Anchored to the middle of the bottom edge, so the pill keeps its height above that edge
    // whatever the screen's shape.
    band.SetAnchors({0.5f, 0}, {0.5f, 0});
    band.SetSizeDelta(kPillSize);
    band.SetAnchoredPosition({0, kPillY});
    // Created before the pill so that it lies behind it, and 10 units lower so that its edge shows
    // underneath. Neither takes touches, which go on to whatever is below.
    Box(run, band, "Shadow", kPillSize, {0, -kShadowDrop}, engine::Color{0, 0, 0, kShadowAlpha}, round).raycastTarget =
        false;
    engine::Image& pill = Box(run, band, "Pill", kPillSize, {0, 0}, engine::Color::Hex(panel_colors::kCard), round);
    pill.raycastTarget = false;
    engine::Text& line =
        Label(run, pill.object(), "Text", text, kTextSize, {kTextWidth, kPillSize.y}, {0, 0}, panel_colors::kInk);
    // The lengths differ a good deal between languages; the text may shrink to fit the box but
    // never grows beyond 46.
    line.bestFit = true;
    line.bestFitMaxSize = static_cast<int>(kTextSize);
    return *notice;
}

void ShareNotice::FitToScreen() {
    if (auto* scaler = object().GetComponent<engine::CanvasScaler>()) FitDesignToScreen(*scaler, run().screen);
}

// Refits on each frame, so the notice follows a window that is resized while it shows. Unscaled
// time lets it run out even when the game's time is stopped: from 2.5 seconds, frames of 0.1 end
// it after about 25 updates.
void ShareNotice::Update() {
    FitToScreen();
    remaining -= run().time.unscaledDeltaTime;
    if (remaining <= 0) Destroy(&object());
}

void AddDesktopShare(engine::Run& run, DesktopSide& side) {
    // Shared by the answers below, so the name stored by SetObjectInfo is the one that a later
    // share reads.
    auto state = std::make_shared<ShareState>();
    side.Add(kShare, "ShareInit", Notice);
    side.Add(kShare, "InitPlatform", Notice);
    side.Add(kShare, "SetObjectInfo", [state](const engine::NativeCall& call) {
        state->receiver = TextArgument(call, 0);
        return Notice(call);
    });
    side.Add(kShare, "ShareWeb", [&run, state](const engine::NativeCall& call) {
        // Logged first, so the call appears in the debug log even when sharing then throws.
        Notice(call);
        ShareWeb(run, *state, call);
        return engine::NativeValue();
    });
    // A picture cannot go through a link; the game shares none, but an answer keeps the call from failing.
    for (const char* method : {"ShareImage", "ShareImageText"}) {
        side.Add(kShare, method, [&run, state](const engine::NativeCall& call) {
            Notice(call);
            // Read even when no receiver is set, so a missing platform name is an error either
            // way. The failure goes to the app only; no pill is shown.
            std::string source = TextArgument(call, 0);
            if (!state->receiver.empty()) run.system<engine::Native>().Post(state->receiver, kFail, source);
            return engine::NativeValue();
        });
    }
    side.Add(kClipboard, "set", [](const engine::NativeCall& call) {
        // Returns whether the copy worked, which is the value HandOn checks for false.
        return engine::NativeValue(engine::SetClipboardText(TextArgument(call, 0)));
    });
}

void RegisterDesktopShareClasses(engine::Registry& registry) {
    // Registered under the same name that Open gives the notice's object.
    registry.Add<ShareNotice>(ShareNotice::kObjectName);
}

}  // namespace host
