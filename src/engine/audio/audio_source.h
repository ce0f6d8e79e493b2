#pragma once
/// Sound in the scene: the run's device, clips loaded by resource path, and sources that play them.
///
///     auto clip = LoadAudioClip(run, "AppCommon/Audio/BtnClick", &error);   // .wav, .ogg or .mp3
///     source->clip = clip;
///     source->Play();                     // a looping source plays on the music channel
///     source->PlayOneShot(clip, 0.8f);

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

/// The run's sound device. `silent` plays nothing but keeps every voice's timing (tests).
class Audio : public System {
public:
    explicit Audio(bool silent = false) : device(AudioDevice::Options{.silent = silent}) {}
    AudioDevice device;
};

/// The clip at a resource path (".wav", ".ogg" or ".mp3" is tried), cached; nullptr with `error` set when there is
/// none or it cannot be decoded.
std::shared_ptr<AudioClip> LoadAudioClip(Run& run, std::string_view path, std::string* error);

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    static void Describe(ClassBuilder<AudioSource>& c);
    void Start() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float scale = 1);
    bool isPlaying() const;
    /// Applies a changed volume or mute to what plays now.
    void Refresh();

private:
    AudioDevice& device() const;
    Voice voice_;
};

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static void Read(const Json& value, std::shared_ptr<AudioClip>& field, FieldContext& context);
    static bool Write(const std::shared_ptr<AudioClip>& field, Json& out);
};

}  // namespace engine
