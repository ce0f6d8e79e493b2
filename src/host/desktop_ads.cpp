/*
 * Answers the app's calls to the Android ad classes and draws the panel that takes a video ad's
 * place. The handlers that AddDesktopAds registers share one AdState: set-up calls store a source
 * name there, and later show calls send it back in a message to a root object of the scene.
 * Showing a video opens a StandInAdPanel, which counts down in Update, posts the finish message
 * and destroys itself. Closing it by button or back key destroys it without that message.
 */
#include "host/desktop_ads.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/native/native.h"
#include "engine/render/texture2d.h"
#include "engine/scene/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/run.h"
#include "host/desktop_side.h"

namespace host {

/// The panel's words, in the desktop's language.
struct PanelWords {
    const char* tag;
    const char* message;
    // Shown on its own row under the number, so it holds no digits.
    const char* secondsLeft;
    // Used when the number shown is exactly 1; Chinese, Japanese and Korean have the same text in
    // both.
    const char* secondLeft;
    const char* close;
};

namespace {
constexpr const char* kCommonAd = "com.quorvat.common.CommonAd";
constexpr const char* kAdVideo = "com.quorvat.common.AdVideoCommon";
constexpr const char* kAdBanner = "com.quorvat.common.AdBannerCommon";
constexpr const char* kAdInsert = "com.quorvat.common.AdInsertCommon";
constexpr const char* kAdNative = "com.quorvat.common.AdNativeCommon";
constexpr const char* kAdOfferWall = "com.quorvat.common.AdOfferWallCommon";

// The look: a cream card with ink text over a dim layer, and one rounded button.
constexpr const char* kInk = "#24324A";
constexpr const char* kInkSoft = "#6B7587";
constexpr const char* kCard = "#FFF8EC";
constexpr const char* kCloseButton = "#1495B4";
constexpr const char* kCloseButtonLip = "#0E6F87";
constexpr const char* kButtonInk = "#FFFFFF";
// The panel's canvas is sorted by this value; a scene canvas with a higher one would lie over the
// ad.
constexpr int kTopSortingOrder = 32000;
constexpr const char* kBackKey = "escape";
constexpr float kDimAlpha = 0.55f;
constexpr float kShadowAlpha = 0.14f;
constexpr glm::vec2 kCardSize{880, 760};
constexpr glm::vec2 kButtonSize{420, 150};
constexpr float kShadowDrop = 14;
// The lip is a second box of the button's size set this much lower, centred at -245 - 12 = -257,
// so a 12-unit strip of the darker colour shows under the button.
constexpr float kLipDrop = 12;
// Rows of the card, from its centre, and their text sizes, in canvas units.
constexpr float kTagY = 290, kMessageY = 160, kCountdownY = 0, kUnitY = -100, kButtonY = -245;
constexpr float kSmallText = 40, kMessageText = 64, kCountdownText = 120, kButtonText = 56;
// Leaves (880 - 760) / 2 = 60 units free on either side of the card.
constexpr float kTextWidth = 760;
constexpr int kRoundTexture = 128;
// Keep this below 60: RoundedSprite adds 4 for its border, and two borders must leave some middle
// of the 128-pixel texture to stretch.
constexpr float kRoundRadius = 56;
/// The canvas is designed for a portrait screen; a landscape one is designed turned, so the card keeps its share.
constexpr glm::vec2 kReference{1080, 1920};

/// The panel's words in the app's nine languages, by the desktop locale's language code; English for any other.
struct LocaleWords {
    // Must be lower case, because WordsFor lowers only the locale's side of the comparison.
    const char* language;
    PanelWords words;
};
constexpr PanelWords kEnglish{"Stand-in for an ad", "This is where a video ad would play", "seconds left",
                              "second left", "Close"};
constexpr LocaleWords kWords[] = {
    {"zh", {"广告占位", "这里会播放一段视频广告", "秒后结束", "秒后结束", "关闭"}},
    {"ja", {"広告のかわりの画面", "ここで動画広告が流れます", "秒で終わります", "秒で終わります", "閉じる"}},
    {"fr",
     {"À la place d'une publicité", "Ici passerait une vidéo publicitaire", "secondes restantes", "seconde restante",
      "Fermer"}},
    {"de",
     {"Platzhalter für Werbung", "Hier würde ein Werbevideo laufen", "Sekunden übrig", "Sekunde übrig", "Schließen"}},
    {"it",
     {"Al posto di una pubblicità", "Qui andrebbe un video pubblicitario", "secondi rimasti", "secondo rimasto",
      "Chiudi"}},
    {"ko", {"광고 자리", "여기에서 동영상 광고가 재생됩니다", "초 남음", "초 남음", "닫기"}},
    {"ru", {"Вместо рекламы", "Здесь показывалась бы видеореклама", "секунды до конца", "секунда до конца", "Закрыть"}},
    {"es",
     {"En lugar de un anuncio", "Aquí se vería un anuncio en vídeo", "segundos restantes", "segundo restante",
      "Cerrar"}},
};

// Cuts the locale at its first separator and lowers the rest, so "de_DE.UTF-8" becomes "de" and
// finds German, while "C" becomes "c" and falls through to English. A locale without a separator
// is compared whole. The result refers to constant data, so the panel can keep a pointer to it.
const PanelWords& WordsFor(const std::string& locale) {
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const LocaleWords& entry : kWords) {
        if (language == entry.language) return entry.words;
    }
    return kEnglish;
}

/// What the ad classes were last told, for the messages that name a source.
struct AdState {
    // Each stays empty until its own call comes, and a later call replaces it, except that
    // InitPlatform leaves a splash source already set. Banners need no entry, since they fail
    // within the call that names the source.
    std::string videoSource, insertSource, nativeSource, offerWallSource, splashSource;
};

// Serves both as a complete handler, for calls that need no more than a debug line, and as the
// last step of others. It returns an empty value.
engine::NativeValue Notice(const engine::NativeCall& call) {
    engine::Log::Debug("Android side: ", call.Text());
    return {};
}

// A call with too few arguments throws a NativeError that names the call and the index, instead of
// reading past the end.
std::string TextArg(const engine::NativeCall& call, size_t index) {
    if (index >= call.args.size())
        throw engine::NativeError(call.Text() + ": missing argument " + std::to_string(index));
    return call.args[index].AsString();
}

/// The Android side addresses the scene's root object, which carries the ad kit.
void PostToRoot(engine::Run& run, const std::string& method, const std::string& text) {
    // The first root that is not the panel gets the message, so the order of the scene's roots
    // matters. The panel is skipped because Open creates it as a root too. With no other root the
    // message is dropped with a warning.
    for (auto& root : run.scene.roots()) {
        if (root->name == StandInAdPanel::kObjectName) continue;
        run.system<engine::Native>().Post(root->name, method, text);
        return;
    }
    engine::Log::Warn("Android side: no scene object for ", method);
}

/// A white rounded square, drawn nine-sliced so that its corners keep their radius at any size.
std::shared_ptr<engine::Sprite> RoundedSprite() {
    // All bytes start at 255, which is opaque white. The loop changes only alpha, so the image's
    // colour alone decides the tint.
    engine::Bitmap bitmap{kRoundTexture, kRoundTexture, std::vector<uint8_t>(kRoundTexture * kRoundTexture * 4, 255)};
    const float half = kRoundTexture / 2.0f;
    for (int y = 0; y < kRoundTexture; ++y) {
        for (int x = 0; x < kRoundTexture; ++x) {
            // Distance outside the rounded square, with one pixel of soft edge.
            float dx = std::max(std::abs(x + 0.5f - half) - (half - kRoundRadius), 0.0f);
            float dy = std::max(std::abs(y + 0.5f - half) - (half - kRoundRadius), 0.0f);
            // Negative inside the shape, positive outside. Here half is 64 and the corner centres
            // lie 8 pixels from the middle. Pixel (0, 64) has dx 55.5 and dy 0, giving -0.5 and
            // full coverage; pixel (0, 0) has 55.5 for both, giving about 22.5 and none.
            float outside = std::sqrt(dx * dx + dy * dy) - kRoundRadius;
            // Adding a half spreads the edge over one pixel: where the outline runs through a
            // pixel's centre, outside is 0, coverage 0.5 and alpha 128.
            float coverage = std::clamp(0.5f - outside, 0.0f, 1.0f);
            bitmap.Pixel(x, y)[3] = static_cast<uint8_t>(std::lround(coverage * 255));
        }
    }
    auto texture = engine::Texture2D::FromBitmap(std::move(bitmap), "StandInAdPanel/rounded");
    // The 4 extra pixels keep the end of the curve out of the stretched part. Two borders of 60
    // leave 8 of the 128 pixels to stretch.
    float border = kRoundRadius + 4;
    return engine::Sprite::Whole(texture, glm::vec4(border));
}

engine::GameObject& RectChild(engine::Run& run, engine::GameObject& parent, const char* name) {
    engine::GameObject& child = run.scene.Create(name, &parent);
    // Taking the parent's layer carries the UI layer, set once on the root, down to every child
    // made here.
    child.layer = parent.layer;
    child.MakeRect();
    return child;
}

// The position is relative to the parent, in canvas units with y upwards. The image is returned so
// that the caller can reach its object and hang children on it, as Open does with the card and the
// button.
engine::Image& Box(engine::Run& run, engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 at,
                   engine::Color color, const std::shared_ptr<engine::Sprite>& sprite) {
    engine::GameObject& object = RectChild(run, parent, name);
    object.SetSizeDelta(size);
    object.SetAnchoredPosition(at);
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->color = color;
    return *image;
}

engine::Text& Label(engine::Run& run, engine::GameObject& parent, const char* name, const std::string& text, float size,
                    glm::vec2 box, glm::vec2 at, const char* color) {
    engine::GameObject& object = RectChild(run, parent, name);
    object.SetSizeDelta(box);
    object.SetAnchoredPosition(at);
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::Hex(color);
    return *label;
}

// Handlers here and in the next two functions hold the run by plain reference, so they must not be
// called after it has ended. Their copies of the shared pointer keep the AdState alive for as long
// as a handler needs it.
void AddRegistration(engine::Run& run, DesktopSide& side, const std::shared_ptr<AdState>& state) {
    side.Add(kCommonAd, "InitPlatform", [state](const engine::NativeCall& call) {
        // The first source registered is the one a phone's launch splash would come from.
        if (state->splashSource.empty()) state->splashSource = TextArg(call, 0);
        return Notice(call);
    });
    side.Add(kCommonAd, "SetNoAdDay", Notice);
    side.Add(kCommonAd, "AdSplash_SetConfig", [state](const engine::NativeCall& call) {
        state->splashSource = TextArg(call, 0);
        return Notice(call);
    });
    side.Add(kCommonAd, "SetEnableAdSplash", [&run, state](const engine::NativeCall& call) {
        // A call without arguments counts as switching the splash off, and then no message is
        // sent.
        bool enable = !call.args.empty() && call.args[0].AsBool();
        if (enable) PostToRoot(run, "AdSplashDidFail", state->splashSource);
        return Notice(call);
    });
}

void AddVideo(engine::Run& run, DesktopSide& side, const std::shared_ptr<AdState>& state) {
    for (const char* method : {"setObjectInfo", "setType", "PreLoad", "onClick"}) side.Add(kAdVideo, method, Notice);
    side.Add(kAdVideo, "setAd", [state](const engine::NativeCall& call) {
        state->videoSource = TextArg(call, 0);
        return Notice(call);
    });
    side.Add(kAdVideo, "show", [&run, state](const engine::NativeCall& call) {
        Notice(call);
        // The panel's object name is the test for a video in progress, so a second show opens
        // nothing and sends no message.
        if (run.scene.FindObject(StandInAdPanel::kObjectName)) {
            engine::Log::Debug("Android side: a video is already showing");
        } else if (state->videoSource.empty()) {
            // No source was set, so the message goes out with empty text.
            PostToRoot(run, "AdVideoDidFail", state->videoSource);
        } else {
            // The panel gets its own copy, so a setAd call made while it shows does not change the
            // name in its finish message.
            StandInAdPanel::Open(run).source = state->videoSource;
            PostToRoot(run, "AdVideoDidStart", state->videoSource);
        }
        return engine::NativeValue();
    });
}

void AddFailingKinds(engine::Run& run, DesktopSide& side, const std::shared_ptr<AdState>& state) {
    // The failure is posted as soon as the source is set; adBanner_show then adds just a debug
    // line, so the app hears of it once for each setAd.
    side.Add(kAdBanner, "adBanner_setAd", [&run](const engine::NativeCall& call) {
        PostToRoot(run, "AdBannerDidReceiveAdFail", TextArg(call, 0));
        return Notice(call);
    });
    side.Add(kAdBanner, "adBanner_show", Notice);
    side.Add(kAdInsert, "adIndsert_setAd", [state](const engine::NativeCall& call) {
        state->insertSource = TextArg(call, 0);
        return Notice(call);
    });
    // Interstitials, like native ads below, fail at show time with the source stored last, or with
    // empty text if none was set.
    side.Add(kAdInsert, "adIndsert_show", [&run, state](const engine::NativeCall& call) {
        PostToRoot(run, "AdInsertDidFail", state->insertSource);
        return Notice(call);
    });
    for (const char* method : {"adNative_SetObjectInfo", "adNative_onClick"}) side.Add(kAdNative, method, Notice);
    side.Add(kAdNative, "adNative_setAd", [state](const engine::NativeCall& call) {
        state->nativeSource = TextArg(call, 0);
        return Notice(call);
    });
    side.Add(kAdNative, "adNative_show", [&run, state](const engine::NativeCall& call) {
        PostToRoot(run, "AdNativeDidFail", state->nativeSource);
        return Notice(call);
    });
    for (const char* method : {"setObjectInfo", "setType", "PreLoad", "onClick"})
        side.Add(kAdOfferWall, method, Notice);
    side.Add(kAdOfferWall, "setAd", [state](const engine::NativeCall& call) {
        state->offerWallSource = TextArg(call, 0);
        return Notice(call);
    });
    // The app has no receiver for an offer wall's outcome, so the desktop only says that none is shown.
    side.Add(kAdOfferWall, "show", [state](const engine::NativeCall& call) {
        Notice(call);
        engine::Log::Debug("Android side: no offer wall on the desktop (source ", state->offerWallSource, ")");
        return engine::NativeValue();
    });
}
}  // namespace

void StandInAdPanel::Describe(engine::ClassBuilder<StandInAdPanel>& c) {
    c.Field("remaining", &StandInAdPanel::remaining);
    c.Field("source", &StandInAdPanel::source);
    // This name must match the one that Open puts into the button's HandlerBinding.
    c.Handler("OnClickClose", &StandInAdPanel::OnClickClose);
}

// The scene holds the new objects, and the returned reference is good until the panel is
// destroyed. The source is still empty at that point: the caller sets it, and Update sends it at
// the end.
StandInAdPanel& StandInAdPanel::Open(engine::Run& run) {
    engine::GameObject& root = run.scene.Create(kObjectName);
    root.layer = engine::kUiLayer;
    root.MakeRect();
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = kTopSortingOrder;
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = kReference;
    auto* panel = root.AddComponent<StandInAdPanel>();
    panel->scaler = engine::Ref<engine::CanvasScaler>(scaler);
    // Needs the scaler reference set just before, since FitToScreen does nothing without it.
    // Calling it here gives the panel the right orientation before its first Update.
    panel->FitToScreen();
    // Without an input system the panel still works, but the back key does not close it. The panel
    // is passed twice because it is both the component and the key overlay.
    if (auto* input = run.FindSystem<engine::Input>()) input->AddKeyOverlay(*panel, *panel);

    std::shared_ptr<engine::Sprite> round = RoundedSprite();
    engine::GameObject& dim = RectChild(run, root, "Dim");
    // Anchors at opposite corners with no added size stretch the layer over the whole root,
    // whatever the screen's size.
    dim.SetAnchors({0, 0}, {1, 1});
    dim.SetSizeDelta({0, 0});
    dim.AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, kDimAlpha};

    // Made before the card so that it lies behind it, as the lip further down is made before the
    // button's face.
    Box(run, root, "Shadow", kCardSize, {0, -kShadowDrop}, engine::Color{0, 0, 0, kShadowAlpha}, round);
    engine::GameObject& card = Box(run, root, "Card", kCardSize, {0, 0}, engine::Color::Hex(kCard), round).object();
    const PanelWords& words = WordsFor(run.locale);
    panel->words = &words;
    Label(run, card, "Tag", words.tag, kSmallText, {kTextWidth, 70}, {0, kTagY}, kInkSoft);
    Label(run, card, "Message", words.message, kMessageText, {kTextWidth, 200}, {0, kMessageY}, kInk);
    // The "3" only fills the label until ShowRemaining sets it at the end of this method.
    panel->countdown = engine::Ref<engine::Text>(
        &Label(run, card, "Countdown", "3", kCountdownText, {kTextWidth, 160}, {0, kCountdownY}, kInk));
    panel->unit = engine::Ref<engine::Text>(
        &Label(run, card, "Unit", words.secondsLeft, kSmallText, {kTextWidth, 60}, {0, kUnitY}, kInkSoft));

    Box(run, card, "CloseLip", kButtonSize, {0, kButtonY - kLipDrop}, engine::Color::Hex(kCloseButtonLip), round);
    engine::Image& face = Box(run, card, "Close", kButtonSize, {0, kButtonY}, engine::Color::Hex(kCloseButton), round);
    auto* button = face.object().AddComponent<engine::Button>();
    // When the class is registered, the click is bound by class and handler name. Otherwise a
    // plain listener calls the same method, so the button closes the panel either way.
    if (const engine::ClassInfo* info = run.registry().Find(kObjectName)) {
        button->onClick = engine::HandlerBinding{kObjectName, "OnClickClose", info};
    } else {
        // The raw pointer is held by a button inside the panel's own object tree, which is
        // destroyed together with the panel.
        button->AddListener(panel, [panel] { panel->OnClickClose(); });
    }
    Label(run, face.object(), "Label", words.close, kButtonText, kButtonSize, {0, 0}, kButtonInk);
    // Must come after countdown, unit and words are set, because ShowRemaining skips whichever is
    // missing.
    panel->ShowRemaining();
    return *panel;
}

void StandInAdPanel::FitToScreen() {
    // Fit the width in portrait and the height in landscape, so that the card fits either way.
    const engine::Screen& screen = run().screen;
    if (!scaler) return;
    // A square screen counts as portrait. At 1600 by 900 the reference is turned to 1920 by 1080
    // and the height decides: the scale is 900 / 1080, so the 760-unit card is about 633 pixels
    // high.
    bool landscape = screen.width > screen.height;
    scaler->referenceResolution = landscape ? glm::vec2(kReference.y, kReference.x) : kReference;
    scaler->matchWidthOrHeight = landscape ? 1.0f : 0.0f;
}

void StandInAdPanel::Update() {
    // Repeated each frame because the window can be resized or turned while the panel shows.
    FitToScreen();
    remaining -= run().time.unscaledDeltaTime;
    if (remaining > 0) {
        ShowRemaining();
        return;
    }
    engine::Log::Debug("StandInAdPanel watched to the end");
    // Posted before Destroy, while the panel and its source are still there. The panel is then
    // still among the roots, which is why PostToRoot skips it by name.
    PostToRoot(run(), "AdVideoDidFinish", source);
    Destroy(&object());
}

void StandInAdPanel::ShowRemaining() {
    // Rounding up makes the number run 3, 2, 1: 2.98 shows as 3, and 0.4 as 1 with the singular
    // words. Update ends the panel at zero, so its countdown does not show a 0.
    int seconds = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
    if (countdown) countdown->SetText(std::to_string(seconds));
    if (unit && words) unit->SetText(seconds == 1 ? words->secondLeft : words->secondsLeft);
}

void StandInAdPanel::OnClickClose() {
    engine::Log::Debug("StandInAdPanel closed early");
    Destroy(&object());
}

bool StandInAdPanel::TakesKey(std::string_view name) const {
    // Other keys are left to the scene, and so is the back key once the panel has been destroyed.
    return name == kBackKey && IsAlive();
}

void StandInAdPanel::OnOverlayKeyUp(std::string_view name) {
    // Closing on release keeps both halves of the key from the scene; if the press closed the
    // panel, the release would find no live panel to take it. The countdown can also end between
    // the two, hence the second IsAlive check.
    if (name == kBackKey && IsAlive()) OnClickClose();
}

void AddDesktopAds(engine::Run& run, DesktopSide& side) {
    // One state for all three groups, made anew for each call, so two runs do not share sources.
    auto state = std::make_shared<AdState>();
    AddRegistration(run, side, state);
    AddVideo(run, side, state);
    AddFailingKinds(run, side, state);
}

void RegisterDesktopAdClasses(engine::Registry& registry) {
    // Open looks the class up under this same name; without this registration it falls back to a
    // direct listener.
    registry.Add<StandInAdPanel>(StandInAdPanel::kObjectName);
}

}  // namespace host
