#pragma once
/// Sound clips loaded from the packaged resources by path and kept for the run. The key is the path without its
/// extension, so "AppCommon/Audio/BtnClick.wav" and "AppCommon/Audio/BtnClick" are one entry.
///
///     std::shared_ptr<engine::AudioClip> clip = AudioCache::main().Load("AppCommon/Audio/BtnClick");
///
/// A missing or damaged clip gives null and a debug line; the players then stay silent.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/singleton.h"
#include "engine/audio/audio.h"

class AudioCache : public Singleton<AudioCache> {
public:
    std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> dicItem;

    void Init() {}
    std::shared_ptr<engine::AudioClip> Load(std::string_view filepath);
    /// Lets go of the clip of the key; voices that play it finish first.
    void DeleteItem(std::string_view key);
    void DestoryAllItem();
    /// The path without its extension.
    static std::string KeyOf(std::string_view filepath);
};
