/*
 * Answers the web view, media player and picture picker calls by fetching over the engine's web
 * system. The web view and the player each keep one shared state, captured by their answers and by
 * the completion handlers, which holds the request in flight. A new load or open first cancels the
 * earlier request, and the reply either posts a message to the app or starts a sound. The picker's
 * calls are only logged.
 */
#include "host/desktop_media.h"

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/native/native.h"
#include "engine/net/url_text.h"
#include "engine/net/web.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace host {

namespace {
constexpr const char* kWebView = "com.quorvat.common.HtmlWebView";
constexpr const char* kMediaPlayer = "com.quorvat.common.MediaPlayer";
constexpr const char* kImagePicker = "com.quorvat.common.ImageSelectKorrun";

engine::NativeValue NothingToOpen(const engine::NativeCall& call) {
    engine::Log::Debug("Android side: ", call.Text(), " (nothing to open on a desktop)");
    return {};
}

/// Who hears of the web view's pages, and the page in flight.
struct WebViewState {
    // Empty until SetObjectInfo is called; the reply reads them when it arrives, so a later
    // SetObjectInfo redirects a page already being fetched.
    std::string objectName, methodFinish, methodFail;
    // Zero means that no page is being fetched.
    engine::HttpRequestId request = 0;
};

/// What the media player fetches or plays.
struct PlayerState {
    engine::HttpRequestId request = 0;
    // The default value stands for no sound; it is filled in only after the clip has been fetched
    // and decoded.
    engine::Voice voice;
};

void AddWebView(engine::Run& run, DesktopSide::Answers& answers) {
    // Shared by both answers and the completion handler, so it lives as long as the last of them.
    auto state = std::make_shared<WebViewState>();
    answers[{kWebView, "SetObjectInfo"}] = [state](const engine::NativeCall& call) {
        state->objectName = TextArgument(call, 0);
        state->methodFinish = TextArgument(call, 1);
        state->methodFail = TextArgument(call, 2);
        return engine::NativeValue();
    };
    answers[{kWebView, "Load"}] = [&run, state](const engine::NativeCall& call) {
        const std::string& url = TextArgument(call, 0);
        engine::Web& web = run.system<engine::Web>();
        // One page at a time, as one hidden web view loads one page.
        if (state->request != 0) web.Cancel(state->request);
        // The run is held by reference and must therefore outlive both the answers and the
        // request.
        engine::HttpRequest request{.url = url, .onComplete = [&run, state](const engine::HttpResponse& reply) {
                                        // Cleared before anything else, so that the next Load does
                                        // not cancel a request that has already finished.
                                        state->request = 0;
                                        if (state->objectName.empty()) {
                                            engine::Log::Debug("Web view: a page came back but nobody listens");
                                            return;
                                        }
                                        auto& native = run.system<engine::Native>();
                                        if (reply.Succeeded()) {
                                            // The body's bytes are passed on unchanged as text,
                                            // with no conversion from the page's character set.
                                            std::string text(reply.body.begin(), reply.body.end());
                                            native.Post(state->objectName, state->methodFinish, std::move(text));
                                        } else {
                                            // A reply can fail without a transport failure: a
                                            // server's 404 gives "status 404", while a broken
                                            // connection gives the error's own words.
                                            std::string why = reply.failure == engine::HttpFailure::None
                                                                  ? "status " + std::to_string(reply.status)
                                                                  : reply.error;
                                            native.Post(state->objectName, state->methodFail, why);
                                        }
                                    }};
        state->request = web.Start(nullptr, std::move(request));
        return engine::NativeValue();
    };
}

void AddMediaPlayer(engine::Run& run, DesktopSide::Answers& answers) {
    auto state = std::make_shared<PlayerState>();
    // Looks the device up at each use, so registering the answers does not need the audio system
    // to exist yet.
    auto device = [&run]() -> engine::AudioDevice& { return run.system<engine::Audio>().device; };
    // Ends whatever stage the player is in: a fetch still under way is cancelled and a sound
    // already playing is stopped. Both fields go back to their defaults, so closing twice does
    // nothing more the second time.
    auto close = [&run, state, device] {
        if (state->request != 0) run.system<engine::Web>().Cancel(state->request);
        state->request = 0;
        device().Stop(state->voice);
        state->voice = {};
    };
    answers[{kMediaPlayer, "Open"}] = [&run, state, device, close](const engine::NativeCall& call) {
        // Runs before the URL is read, so an Open without an argument still silences the previous
        // sound and then fails.
        close();
        const std::string& url = TextArgument(call, 0);
        // The player's messages name the clip without the URL's query, which may carry a token.
        std::string label = engine::UrlWithoutQuery(url);
        engine::HttpRequest request{
            .url = url, .onComplete = [state, device, label](const engine::HttpResponse& reply) {
                // From here on Close has only the voice to deal with.
                state->request = 0;
                if (!reply.Succeeded()) {
                    engine::Log::Warn("Media player: cannot fetch ", label, ": ",
                                      reply.error.empty() ? std::to_string(reply.status) : reply.error);
                    return;
                }
                // The clip is decoded from memory as a whole, so playback starts only when the
                // download is complete. A clip that cannot be decoded leaves a warning and no
                // voice.
                engine::AudioClipResult clip = device().LoadClip(reply.body, label);
                if (!clip) {
                    engine::Log::Warn("Media player: ", clip.error);
                    return;
                }
                state->voice = device().PlayEffect(clip.clip);
            }};
        state->request = run.system<engine::Web>().Start(nullptr, std::move(request));
        return engine::NativeValue();
    };
    answers[{kMediaPlayer, "Close"}] = [close](auto&) {
        close();
        return engine::NativeValue();
    };
    answers[{kMediaPlayer, "Pause"}] = [state, device](auto&) {
        // Acts on the voice alone: a Pause during the fetch does not hold the sound back, which
        // starts when the clip arrives.
        device().Pause(state->voice);
        return engine::NativeValue();
    };
    answers[{kMediaPlayer, "Play"}] = [state, device](auto&) {
        device().Resume(state->voice);
        return engine::NativeValue();
    };
}

void AddImagePicker(DesktopSide::Answers& answers) {
    // Answering these keeps DesktopSide from reporting an unknown class; the app is sent no
    // message about a chosen picture.
    for (const char* method : {"KorrunSetObjectInfo", "KorrunOpenImage", "KorrunOpenCamera"}) {
        answers[{kImagePicker, method}] = NothingToOpen;
    }
}
}  // namespace

void AddDesktopMedia(engine::Run& run, DesktopSide::Answers& answers) {
    AddWebView(run, answers);
    AddMediaPlayer(run, answers);
    AddImagePicker(answers);
}

}  // namespace host
