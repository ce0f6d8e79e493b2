#pragma once
/// Sound effects: `AudioPlay`, which the root component adds to the app's scene object, plays short clips one-shot
/// (clicks, pop-ups, the end of a game) and clips fetched from a URL (speech). Everything it plays by file, key or
/// URL is silent while the preference "KEY_ENABLE_PLAYSOUND" is off; `Play()` of the source's own clip is not.
/// Background music is `MusicBgPlay`'s.
///
///     AudioPlay::main()->PlayBtnSound();
///     AudioPlay::main()->PlayByKey("PopupOpen");        // through the sound table
///     AudioPlay::main()->PlayUrl(speechUrl);            // fetched, then played one-shot
///
/// Also here: `AudioUtil`, a player for an object named "AudioPlayer" that ignores the switch, and `AudioPlayNAudio`,
/// a player whose calls do nothing.

#include <memory>
#include <string>
#include <string_view>

#include "app/core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class AudioPlay : public engine::Component, public SceneMain<AudioPlay> {
public:
    /// The effects source, added to this object when the component is created.
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void OnDestroy() override;

    void PlayFile(std::string_view audiofile);
    void PlayBtnSound();
    void PlayByKey(std::string_view key);
    void PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayUrl(const std::string& url);
    /// The clip set on the effects source, from its start.
    void Play();
    void Pause();
    void Stop();
    /// The media player's report on the Windows store build; nothing to do.
    void OnMediaPlayerEvent(int status);
    /// The source's own clip is playing (one-shots are not counted).
    bool isPlaying() const;
    /// The source's own clip is held by `Pause()`.
    bool isPaused() const;

private:
    engine::Sequence FetchAndPlay(std::string url);
    engine::Voice voice_;
};

/// A player that does nothing, kept for builds with an audio library of their own.
class AudioPlayNAudio : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void Stop() {}
    void Play() {}
    void Pause() {}
    void PlayFile(std::string_view /*audiofile*/) {}
    void PlayUrl(std::string_view /*url*/) {}
};

class AudioUtil {
public:
    /// Plays the clip one-shot on the audio source of the scene's object "AudioPlayer", if there is one, whatever
    /// the effects switch says.
    static void PlayFileResource(std::string_view file);
};
