#pragma once
/// Background music: the one music clip of the app ("AppCommon/Audio/Bg"), played once on the music channel by a
/// component placed on an object of the scene. It starts on its first frame when the preference
/// "KEY_BACKGROUND_MUSIC" is on; the clip plays once and the music is then silent until the next `PlayMusicBg()`.
/// The switch is the callers': a music button inverts the preference and calls `Stop()` or `PlayMusicBg()`.
///
///     if (MusicBgPlay* music = MusicBgPlay::main()) music->PlayMusicBg();   // restarts the clip from its start
///
/// On the desktop player (the tools) it stays silent.

#include "app/core/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class MusicBgPlay : public engine::Component, public SceneMain<MusicBgPlay> {
public:
    /// The music source, added to this object when the component is created.
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayMusicBg();
    void SetMusicBg();
    /// The music source's clip from its start.
    void Play();
    void Stop();
    void Pause();
    bool isPlaying() const;

private:
    engine::Voice voice_;
};
