/*
 * Turns a text into a synthesis URL and has it played, fetching an access token first when there
 * is none. TTS checks the settings and stops the music, then TTSApiBaidu either plays at once or
 * stores the text and sends a token request, whose reply handler plays the stored text. The token
 * and the pending requests live in the service object, and replies find it again through
 * TTS::main(). TTSCommon brings the music back when an end-of-speech message arrives.
 */
#include "platform/speech/tts.h"

#include <nlohmann/json.hpp>

#include "app/config/services.h"
#include "app/core/android_call.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/sound/audio_play.h"
#include "app/sound/music_bg_play.h"
#include "app/util/json_util.h"
#include "engine/net/http_client.h"
#include "engine/scene/log.h"
#include "platform/media/media_bridges.h"

using engine::Log;

namespace {
constexpr const char* kKeyAccessToken = "access_token";

// Null when the current service is of another type, which lets a token reply be dropped instead of
// reaching the wrong object.
TTSApiBaidu* WebService() {
    return dynamic_cast<TTSApiBaidu*>(TTS::main().ttsApi.get());
}

}  // namespace

void TTSApiBase::PlayUrl(const std::string& url) {
    if (Common::isWinUWP()) {
        Quorvat::Media::MediaPlayer& player = Quorvat::Media::MediaPlayer::main();
        // The listener is set before Open, so that a status sent during opening is already heard.
        // It captures nothing and looks the service up when the status arrives, so it holds no
        // pointer to this object.
        player.callbackMediaPlayerEvent = Quorvat::Media::OnMediaPlayerEventCallBack::Unbound(
            [](const std::string& status) { TTS::main().ttsApi->OnMediaPlayerEvent(status); });
        player.Open(url);
        return;
    }
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayUrl(url);
}

// Other statuses, such as EVENT_OPEN, are ignored. The empty argument is fine because the handler
// does not read it.
void TTSApiBase::OnMediaPlayerEvent(const std::string& status) {
    if (status != Quorvat::Media::MediaPlayer::EVENT_COMPLETE) return;
    if (TTSCommon* common = TTSCommon::main()) common->TTSSpeechDidFinish("");
}

// The text is stored before the token check because the reply handler reads it from textSpeak. If
// "cat" and then "dog" are asked for while no token is there, the reply speaks "dog".
void TTSApiBaidu::SpeakWeb(const std::string& text) {
    textSpeak = text;
    if (Common::isBlankString(accessToken)) {
        GetBaiDuAccessToken();
        return;
    }
    PlayUrl(GetTextUrl(text));
}

void TTSApiBaidu::SpeakInternal(const std::string& text) {
    PlayUrl(GetTextUrl(text));
}

std::string TTSApiBaidu::GetTextUrl(const std::string& text) {
    // Every value is escaped: the token comes from the outside and must not add parameters of its own.
    const Services& services = Services::main();
    // The host goes in as it stands, and the path begins with a slash, so the setting should not
    // end in one. With host H, user id u1, token t and text cat the result is
    // H/text2audio?&lan=zh&cuid=u1&ctp=1&tok=t&tex=cat.
    return services.Get(TTS::kKeyAudioHost) + kPathSynthesis + engine::EscapeUrl(services.Get(TTS::kKeyUserId)) +
           "&ctp=1&tok=" + engine::EscapeUrl(accessToken) + "&tex=" + engine::EscapeUrl(text);
}

void TTSApiBaidu::GetBaiDuAccessToken() {
    // Only finished requests are removed; one still in flight must stay alive until its callback
    // has run.
    std::erase_if(tokenRequests_, [](const TokenRequest& done) { return done.finished; });
    const Services& services = Services::main();
    std::string url = services.Get(TTS::kKeyTokenHost) + kPathToken +
                      engine::EscapeUrl(services.Get(TTS::kKeyClientId)) +
                      "&client_secret=" + engine::EscapeUrl(services.Get(TTS::kKeyClientSecret));
    auto request = std::make_unique<HttpRequest>(HttpRequest::OnHttpRequestFinishedDelegate::Unbound(
        [](HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data) {
            if (TTSApiBaidu* service = WebService()) service->OnHttpRequestFinished(req, isSuccess, data);
        }));
    // The credentials ride in the query: no cache file of the reply, and no query in the log.
    request->isEnableCache = false;
    request->isQuerySecret = true;
    // The plain pointer is taken before the move empties request. It stays valid when the vector
    // grows, since only the owning pointers move. Storing the request before Get means the
    // callback finds its entry however early it comes.
    HttpRequest* sent = request.get();
    tokenRequests_.push_back({std::move(request)});
    sent->Get(url);
}

// Unreadable JSON and a missing or empty token both give false, and accessToken is written only on
// success, so a bad reply leaves the old value alone.
bool TTSApiBaidu::ParseData(const HttpRequest::Bytes& data) {
    std::string error;
    auto root = JsonUtil::TryParse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), &error);
    std::string token = root ? JsonUtil::GetString(*root, kKeyAccessToken, "") : "";
    if (token.empty()) return false;
    accessToken = token;
    return true;
}

void TTSApiBaidu::OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data) {
    // Marked before the early returns below, so failed requests are cleared too.
    for (TokenRequest& pending : tokenRequests_) {
        if (pending.request.get() == req) pending.finished = true;
    }
    // Neither the reply nor its error text is written: both may carry the token or echo the secret.
    if (!isSuccess || !data) {
        // The token stays blank after a failure, so the next SpeakWeb sends a new request; there
        // is no retry here.
        Log::Debug("TTS token request failed");
        return;
    }
    if (!ParseData(*data)) {
        Log::Debug("TTS token reply has no access_token");
        return;
    }
    PlayUrl(GetTextUrl(textSpeak));
}

// The speaking methods use ttsApi without a null check, so this has to run before them.
void TTS::Init() {
    ttsApi = std::make_unique<TTSApiBaidu>();
}

// Requires both hosts, the client id and the secret. The user id is not among the keys checked.
bool TTS::IsConfigured() {
    const Services& services = Services::main();
    for (const char* key : {kKeyTokenHost, kKeyAudioHost, kKeyClientId, kKeyClientSecret}) {
        if (!services.IsSet(key)) return false;
    }
    return true;
}

void TTS::Speak(const std::string& text) {
    // Checked before the music is touched, so a missing setting does not silence it.
    if (!IsConfigured()) {
        Log::Debug("TTS Speak: no speech service is set");
        return;
    }
    MusicBgPlay* music = MusicBgPlay::main();
    if (!music) return;
    if (Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC)) music->Stop();
    ttsApi->SpeakWeb(text);
}

void TTS::SpeakWeb(const std::string& text) {
    if (IsConfigured()) ttsApi->SpeakWeb(text);
}

// These strings are the message names the handlers answer to; they must match what the sender
// uses.
void TTSCommon::Describe(engine::ClassBuilder<TTSCommon>& c) {
    c.Message("TTSSpeechDidStart", &TTSCommon::TTSSpeechDidStart);
    c.Message("TTSSpeechDidFinish", &TTSCommon::TTSSpeechDidFinish);
}

void TTSCommon::Awake() {
    if (!main()) SetMain(this);
}

// The setting is read when speech ends, so music switched off in the meantime stays off.
void TTSCommon::TTSSpeechDidFinish(const std::string& /*str*/) {
    if (!Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC)) return;
    if (MusicBgPlay* music = MusicBgPlay::main()) music->PlayMusicBg();
}

void TTSAndroidWrapper::Speak(const std::string& text) {
    Log::Debug("TTSAndroidWrapper:Speek CallStatic");
    CallAndroidVoid(JAVA_CLASS_TTS, "speakText", text);
}

std::unique_ptr<TTSBasePlatformWrapper> TTSPlatformWrapper::platform() {
    return NewAndroidWrapper<TTSAndroidWrapper, TTSBasePlatformWrapper>();
}

void RegisterSpeechClasses(engine::Registry& registry) {
    registry.Add<TTSCommon>("TTSCommon");
}
