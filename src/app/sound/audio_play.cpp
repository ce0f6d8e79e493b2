/*
 * Sound leaves here by two routes. One-shot clips go through audioSource, and no handle to them is
 * kept; the source's own clip goes straight to the device, and voice_ remembers it so that
 * pausing, stopping and the state queries reach that sound alone. Files and keys pass through the
 * clip cache, while a URL is fetched by a sequence that waits for the reply, decodes it and joins
 * the one-shot route. Awake has to run before any playing, since it adds the source.
 */
#include "app/sound/audio_play.h"

#include <algorithm>
#include <optional>

#include "app/config/key_tables.h"
#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/sound/audio_cache.h"
#include "engine/net/url_text.h"
#include "engine/net/web.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

engine::AudioDevice& Device() {
    return engine::Run::Current().EnsureSystem<engine::Audio>().device;
}

// Read from the preferences at each call, so a changed switch counts from the next sound on.
bool EffectsOn() {
    return Common::GetBool(AppString::KEY_ENABLE_PLAYSOUND);
}

// Query values this long may be credentials; shorter ones (a flag, a language) say nothing and stay readable.
constexpr size_t kShortestSecret = 8;
constexpr std::string_view kHidden = "***";

// An error text with the query's longer values put out of sight, in case the text quotes the URL.
std::string WithoutQueryValues(std::string text, std::string_view url) {
    size_t question = url.find('?');
    // Without a query there is nothing to hide, and the text goes back unchanged.
    if (question == std::string_view::npos) return text;
    std::string_view query = url.substr(question + 1);
    while (!query.empty()) {
        std::string_view pair = query.substr(0, query.find('&'));
        // The extra 1 skips the '&'. The last pair has none, so the minimum keeps the cut within
        // the string.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        size_t equals = pair.find('=');
        // For "a=1&token=abcdefgh" the first value has 3 - 1 - 1 = 1 character and stays readable;
        // the second has 14 - 5 - 1 = 8, which is not below the limit, and is masked.
        if (equals == std::string_view::npos || pair.size() - equals - 1 < kShortestSecret) continue;
        std::string_view value = pair.substr(equals + 1);
        // The search goes on behind the mask just written, so every occurrence is replaced and the
        // loop moves forward.
        for (size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + kHidden.size())) {
            text.replace(at, value.size(), kHidden);
        }
    }
    return text;
}

}  // namespace

void AudioPlay::Awake() {
    audioSource = object().AddComponent<engine::AudioSource>();
    SetMain(this);
}

void AudioPlay::OnDestroy() {
    // One-shots are not held in voice_, so this stops only the sound that Play() began.
    Device().Stop(voice_);
}

void AudioPlay::PlayFile(std::string_view audiofile) {
    // Asked before loading, so a silenced effect neither reads a file nor fills the cache.
    if (!EffectsOn()) return;
    if (auto clip = AudioCache::main().Load(audiofile)) audioSource->PlayOneShot(clip);
}

void AudioPlay::PlayBtnSound() {
    PlayFile(AppRes::AUDIO_BTN_CLICK);
}

void AudioPlay::PlayByKey(std::string_view key) {
    if (Common::isBlankString(key)) return;
    std::string filepath = ConfigAudio::main().GetAudio(key);
    // A key for which the table gives a blank path ends here without a sound.
    if (Common::isBlankString(filepath)) return;
    engine::Log::Debug("AudioPlay PlayByKey filepath=", filepath, " key=", key);
    PlayFile(filepath);
}

void AudioPlay::PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (EffectsOn() && clip) audioSource->PlayOneShot(clip);
}

void AudioPlay::PlayUrl(const std::string& url) {
    if (Common::isAndroid() || Common::isiOS()) {
        StartSequence(FetchAndPlay(url));
        return;
    }
    engine::Log::Debug("PlayUrl:url=", engine::UrlWithoutQuery(url));
    // In the editor the address is logged but nothing is fetched.
    if (Common::isEditor()) return;
    StartSequence(FetchAndPlay(url));
}

// The url is taken by value because the sequence goes on after PlayUrl has returned, when the
// caller's string may be gone.
engine::Sequence AudioPlay::FetchAndPlay(std::string url) {
    // The request belongs to this component: it is cancelled, and this sequence dropped, when the player goes.
    auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    run().system<engine::Web>().Start(
        this, {.url = url, .onComplete = [reply](const engine::HttpResponse& response) { *reply = response; }});
    // The condition holds a plain pointer: the frame keeps the reply alive while it waits.
    const std::optional<engine::HttpResponse>* arrived = reply.get();
    co_await engine::Until([arrived] { return arrived->has_value(); });
    // Valid only after the wait: until the callback has filled it, the optional is empty.
    const engine::HttpResponse& response = **reply;
    if (response.failure != engine::HttpFailure::None) {
        engine::Log::Warn("AudioPlay PlayUrl ", engine::UrlWithoutQuery(url), ": ",
                          WithoutQueryValues(response.error, url));
        co_return;
    }
    // The decoded clip does not enter AudioCache, so playing the same URL again fetches it again.
    engine::AudioClipResult fetched = Device().LoadClip(response.body, "PlayUrl");
    if (!fetched) {
        engine::Log::Debug("AudioPlay PlayUrl no clip in the reply: ", fetched.error);
        co_return;
    }
    // This checks the effects switch once more, so turning it off during the download keeps the
    // clip silent.
    PlayAudioClip(fetched.clip);
}

void AudioPlay::Play() {
    engine::Log::Debug("AudioPlay play()");
    // Stopping comes before the clip check: with no clip set, the call still ends the earlier
    // sound.
    Device().Stop(voice_);
    if (!audioSource->clip) return;
    voice_ = Device().PlayEffect(audioSource->clip, audioSource->volume);
    // Muting acts on a voice, so it has to follow the start that yields one.
    Device().SetMuted(voice_, audioSource->mute);
}

void AudioPlay::Pause() {
    if (Device().IsPlaying(voice_)) Device().Pause(voice_);
}

void AudioPlay::Stop() {
    Device().Stop(voice_);
}

void AudioPlay::OnMediaPlayerEvent(int /*status*/) {}

bool AudioPlay::isPlaying() const {
    return Device().IsPlaying(voice_);
}

bool AudioPlay::isPaused() const {
    return Device().IsPaused(voice_);
}

void AudioPlayNAudio::Awake() {
    audioSource = object().AddComponent<engine::AudioSource>();
}

void AudioUtil::PlayFileResource(std::string_view file) {
    engine::Log::Debug("PlayFileResource:", file);
    engine::GameObject* player = engine::Run::Current().scene.FindObject("AudioPlayer");
    if (!player) return;
    engine::Log::Debug("PlayFileResource:audioPlayer");
    auto* source = player->GetComponent<engine::AudioSource>();
    // The clip is loaded into the cache even when the object turns out to have no audio source.
    auto clip = AudioCache::main().Load(file);
    if (source && clip) source->PlayOneShot(clip);
}
