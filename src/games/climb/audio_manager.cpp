/*
 * Plays the scene's sounds through two sources, one for the looping tune and one for the effects.
 * Start sets both sources up and starts the tune; the named Play methods each pass their clip to
 * PlayAudioOneShot, the one place that checks for a missing source or clip. SetSoundState mutes
 * both sources together.
 */
#include "games/climb/audio_manager.h"

void AudioManager::Describe(engine::ClassBuilder<AudioManager>& c) {
    c.Field("audioSourceBackground", &AudioManager::audioSourceBackground);
    c.Field("audioSource", &AudioManager::audioSource);
    c.Field("backgroundMusic", &AudioManager::backgroundMusic);
    c.Field("catchStep", &AudioManager::catchStep);
    c.Field("highlight", &AudioManager::highlight);
    c.Field("whoof", &AudioManager::whoof);
    c.Field("back", &AudioManager::back);
    c.Field("lose", &AudioManager::lose);
    c.Field("click1", &AudioManager::click1);
    c.Field("click2", &AudioManager::click2);
    c.Field("comboLost", &AudioManager::comboLost);
}

void AudioManager::Start() {
    // Either source may be unset; the other is still set up.
    if (audioSourceBackground) {
        engine::AudioSource& tune = *audioSourceBackground;
        tune.clip = backgroundMusic;
        tune.loop = true;
        tune.playOnAwake = true;
        tune.volume = kBackgroundVolume;
        tune.Play();
    }
    if (audioSource) {
        audioSource->loop = false;
        audioSource->playOnAwake = false;
    }
}

// An unset clip or source makes the call silent, so the callers need no checks of their own.
void AudioManager::PlayAudioOneShot(const std::shared_ptr<engine::AudioClip>& audioP) {
    if (audioSource && audioP) audioSource->PlayOneShot(audioP);
}

void AudioManager::PlayCatch() {
    PlayAudioOneShot(catchStep);
}
void AudioManager::PlayWhoof() {
    PlayAudioOneShot(whoof);
}
void AudioManager::PlayLose() {
    PlayAudioOneShot(lose);
}
void AudioManager::PlayHighlite() {
    PlayAudioOneShot(highlight);
}
void AudioManager::PlayClick1() {
    PlayAudioOneShot(click1);
}
void AudioManager::PlayClick2() {
    PlayAudioOneShot(click2);
}
void AudioManager::PlayBack() {
    PlayAudioOneShot(back);
}
void AudioManager::PlayComboLost() {
    PlayAudioOneShot(comboLost);
}

void AudioManager::SetSoundState(bool active) {
    for (auto* source : {audioSourceBackground.Get(), audioSource.Get()}) {
        if (!source) continue;
        // Muting leaves the volume and playback alone, so the tune is back at kBackgroundVolume
        // when sound is turned on.
        source->mute = !active;
        source->Refresh();
    }
}
