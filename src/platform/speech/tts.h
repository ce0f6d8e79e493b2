#pragma once
/// Speech: the learn mode speaks a card's name aloud through a web speech service. `TTS::main()` is the facade; its
/// service (`TTSApiBaidu`) asks the service once a run for an access token with the app's client id and secret, then
/// has the sound-effects player fetch the spoken text as an MPEG clip from the synthesis host and play it one-shot.
/// The hosts, the credentials and the client user id are settings (services.json: speech_token, speech_audio,
/// speech_client_id, speech_client_secret, speech_user_id); they ship blank, and until they are all set `Speak`
/// does nothing at all: no request, no sound, the music left playing.
///
///     TTS::main().Speak(Language::main().GetString(card.id));
///
/// The client secret and the token never reach the log: no query of either request is written, nor the token reply,
/// nor an error text that could echo them. Speech is silent while sound effects
/// are off (it plays as one). Also here: the native speech bridge of the Android side, which nothing in this app
/// calls, and `TTSCommon`, the root object's component that hears the Android side's speech messages.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/singleton.h"
#include "app/net/http_request.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

/// A speech service.
class TTSApiBase {
public:
    /// The last text asked for.
    std::string textSpeak;

    virtual ~TTSApiBase() = default;
    /// The URL that speaks the text; "" for a service that has none.
    virtual std::string GetTextUrl(const std::string& /*text*/) { return ""; }
    virtual void SpeakWeb(const std::string& /*text*/) {}

    /// Plays a clip from a URL: through the media player on the Windows store build, else the sound-effects player.
    void PlayUrl(const std::string& url);
    /// The media player's status; "media_complete" is the end of speech.
    void OnMediaPlayerEvent(const std::string& status);
};

/// The web speech service: an OAuth token once a run, then one synthesis URL a text.
class TTSApiBaidu : public TTSApiBase {
public:
    static constexpr const char* kPathToken = "/oauth/2.0/token?grant_type=client_credentials&client_id=";
    static constexpr const char* kPathSynthesis = "/text2audio?&lan=zh&cuid=";

    /// Blank until a token reply brought one; kept for the rest of the run.
    std::string accessToken;

    void SpeakWeb(const std::string& text) override;
    /// Speaks the text with the token there is (no caller).
    void SpeakInternal(const std::string& text);
    std::string GetTextUrl(const std::string& text) override;
    /// Sends a token request; the text stored last is spoken when the token arrives.
    void GetBaiDuAccessToken();
    /// Takes "access_token" from a token reply; false when the reply has none.
    bool ParseData(const HttpRequest::Bytes& data);
    void OnHttpRequestFinished(HttpRequest* req, bool isSuccess, const HttpRequest::Bytes* data);

private:
    struct TokenRequest {
        std::unique_ptr<HttpRequest> request;
        bool finished = false;
    };
    /// Requests in flight, and finished ones until the next request clears them (a request is not freed inside
    /// its own callback).
    std::vector<TokenRequest> tokenRequests_;
};

class TTS : public Singleton<TTS> {
public:
    static constexpr const char* kKeyTokenHost = "speech_token";
    static constexpr const char* kKeyAudioHost = "speech_audio";
    static constexpr const char* kKeyClientId = "speech_client_id";
    static constexpr const char* kKeyClientSecret = "speech_client_secret";
    static constexpr const char* kKeyUserId = "speech_user_id";

    std::unique_ptr<TTSApiBase> ttsApi;

    void Init();
    /// Stops the music while it is on, then speaks; nothing without a music component or a speech service.
    void Speak(const std::string& text);
    /// Speaks without touching the music (no caller).
    void SpeakWeb(const std::string& text);
    /// Every speech setting is there.
    static bool IsConfigured();
};

/// The speech messages of the Android side, on the root scene object.
class TTSCommon : public engine::Component, public SceneMain<TTSCommon> {
public:
    static void Describe(engine::ClassBuilder<TTSCommon>& c);
    /// The first one made stays the run's.
    void Awake() override;
    void TTSSpeechDidStart(const std::string& /*str*/) {}
    /// Speech ended: the music plays again when it is switched on.
    void TTSSpeechDidFinish(const std::string& str);
};

/// The native speech bridge; the base does nothing.
class TTSBasePlatformWrapper {
public:
    virtual ~TTSBasePlatformWrapper() = default;
    virtual void Speak(const std::string& /*text*/) {}
};

class TTSAndroidWrapper : public TTSBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_TTS = "com.quorvat.tts.TTSBaidu";
    void Speak(const std::string& text) override;
};

class TTSPlatformWrapper {
public:
    /// A new Android wrapper on every call.
    static std::unique_ptr<TTSBasePlatformWrapper> platform();
};

void RegisterSpeechClasses(engine::Registry& registry);
