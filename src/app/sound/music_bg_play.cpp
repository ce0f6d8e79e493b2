/*
 * Runs the background tune through a single voice: PlayMusicBg puts the cached clip on the source,
 * and Play starts it on the device and keeps the handle that the other controls use. Awake adds
 * the source, so it must come before any of them.
 */
#include "app/sound/music_bg_play.h"

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/sound/audio_cache.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

namespace {

engine::AudioDevice& Device() {
    return engine::Run::Current().EnsureSystem<engine::Audio>().device;
}

}  // namespace

void MusicBgPlay::Awake() {
    audioSource = object().AddComponent<engine::AudioSource>();
    SetMain(this);
}

void MusicBgPlay::Start() {
    engine::Log::Debug("MusicBgPlay Start");
    // The preference is read only here; a later PlayMusicBg() plays whatever it says.
    if (Common::GetBool(AppString::STR_KEY_BACKGROUND_MUSIC)) PlayMusicBg();
}

void MusicBgPlay::OnDestroy() {
    Device().Stop(voice_);
}

void MusicBgPlay::PlayMusicBg() {
    if (Common::isMonoPlayer()) return;
    SetMusicBg();
    Play();
}

void MusicBgPlay::SetMusicBg() {
    audioSource->clip = AudioCache::main().Load(AppRes::AUDIO_BG);
}

void MusicBgPlay::Play() {
    engine::Log::Debug("AudioPlay play()");
    // The old voice is ended before its handle is overwritten, so two copies of the tune cannot
    // overlap.
    Device().Stop(voice_);
    if (!audioSource->clip) return;
    // Once, not looped: the tune ends and the music stays silent until it is asked for again.
    voice_ = Device().PlayMusic(audioSource->clip, audioSource->volume, false);
    Device().SetMuted(voice_, audioSource->mute);
}

void MusicBgPlay::Stop() {
    Device().Stop(voice_);
}

void MusicBgPlay::Pause() {
    if (Device().IsPlaying(voice_)) Device().Pause(voice_);
}

bool MusicBgPlay::isPlaying() const {
    return Device().IsPlaying(voice_);
}
