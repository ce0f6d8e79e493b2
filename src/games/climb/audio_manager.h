#pragma once
/// The climb scene's own sound player: one looping tune and the one-shot effects, all clips set in the template,
/// with one mute switch for both sources. Independent of the app's sound player and music.
///
///     GameManager2::main()->audioManager->PlayClick1();
///     audio->SetSoundState(false);   // the tune keeps running, muted

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class AudioManager : public engine::Component {
public:
    static constexpr float kBackgroundVolume = 0.4f;

    engine::Ref<engine::AudioSource> audioSourceBackground, audioSource;
    std::shared_ptr<engine::AudioClip> backgroundMusic, catchStep, highlight, whoof, back, lose, click1, click2,
        comboLost;

    static void Describe(engine::ClassBuilder<AudioManager>& c);
    void Start() override;

    void PlayCatch();
    void PlayWhoof();
    void PlayLose();
    void PlayHighlite();
    void PlayClick1();
    void PlayClick2();
    void PlayBack();
    void PlayComboLost();
    void PlayAudioOneShot(const std::shared_ptr<engine::AudioClip>& audioP);
    void SetSoundState(bool active);
};
