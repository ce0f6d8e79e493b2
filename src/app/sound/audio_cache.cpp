/*
 * Keeps two holders of a clip in step: this map and the engine's own asset cache, both looked up
 * by the extensionless key. Loading fills the map, and the removal methods clear an entry from
 * both sides.
 */
#include "app/sound/audio_cache.h"

#include "app/resources/file_util.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/log.h"
#include "engine/scene/run.h"

std::string AudioCache::KeyOf(std::string_view filepath) {
    return FileUtil::GetFileBeforeExtWithOutDot(filepath);
}

std::shared_ptr<engine::AudioClip> AudioCache::Load(std::string_view filepath) {
    std::string key = KeyOf(filepath);
    if (auto it = dicItem.find(key); it != dicItem.end()) return it->second;
    std::string error;
    auto clip = engine::LoadAudioClip(engine::Run::Current(), key, &error);
    if (!clip) {
        engine::Log::Debug("AudioCache Load no clip key=", key, " ", error);
        return nullptr;
    }
    // Only a found clip is stored, so a failed key is tried again on the next call.
    dicItem.emplace(key, clip);
    return clip;
}

void AudioCache::DeleteItem(std::string_view key) {
    // The key is used as given, without KeyOf, so it must already lack its extension.
    if (auto it = dicItem.find(key); it != dicItem.end()) dicItem.erase(it);
    // The engine keeps its own copy by path; the clip goes only when both have let go.
    auto& loaded = engine::Run::Current().assets.Cache<engine::AudioClip>();
    if (auto it = loaded.find(key); it != loaded.end()) loaded.erase(it);
}

void AudioCache::DestoryAllItem() {
    auto& loaded = engine::Run::Current().assets.Cache<engine::AudioClip>();
    // The map names what to erase, so it is cleared last; engine clips loaded elsewhere under
    // other keys stay.
    for (auto& [key, clip] : dicItem) loaded.erase(key);
    dicItem.clear();
}
