#pragma once
/// What the place and level screens share: the place language table (the places' names), the ad that a "video"
/// or "lock" entry asks for on the way in, and the way back.
///
/// Not the screens themselves (place/, guanka/) nor the level model (level_manager.h).
///
///     std::unique_ptr<LanguageInternal> names = LevelScreens::LoadPlaceLanguage();
///     if (place->isAd) LevelScreens::ShowEntryAd();
///     LevelScreens::GoBack(*this);   // the button sound, then the navigation stack pops

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/language/language.h"
#include "app/resources/prefab_cache.h"
#include "engine/scene/game_object.h"

class UIImage;
class UIView;
struct ItemInfo;

namespace LevelScreens {
/// Below the game-resource folder.
constexpr const char* kPlaceLanguageFile = "/place/language/language.csv";
/// The "gdt" video key that means none is configured.
constexpr const char* kNoAdKey = "0";
/// The chance, in percent, of the interstitial shown in place of a video.
constexpr int kEntryInsertRate = 100;
/// The image key of the picture shown for a place whose own picture is missing.
constexpr const char* kKeyPlaceBlank = "PlaceBlank";

/// The place language table's path.
std::string PlaceLanguagePath();
/// The place language table over these bytes, in the app's current language.
std::unique_ptr<LanguageInternal> ParsePlaceLanguage(std::vector<uint8_t> data);
/// The place language table when the game resources hold one; null otherwise.
std::unique_ptr<LanguageInternal> LoadPlaceLanguage();
/// A rewarded video, or on Android with no "gdt" video key an interstitial; nobody waits for its end.
void ShowEntryAd();
/// The button sound, then the navigation stack of the view's controller goes back one screen.
void GoBack(const UIView& view);
/// The parental gate, with nothing to do once it is passed.
void ShowParentGate();
/// The place's picture on `image`; the blank place picture when there is no place or its picture cannot be shown,
/// so that an incomplete list never shows an empty frame or the picture of another place.
void ShowPlacePicture(UIImage& image, const ItemInfo* place);

/// A screen's view template: the app type's own under `appCommonDir` (named `key`), else `fallback`; only one whose
/// root carries a T.
template <class T>
std::shared_ptr<const engine::Prefab> LoadView(const std::string& key, const std::string& appCommonDir,
                                               const char* fallback) {
    std::shared_ptr<const engine::Prefab> prefab = PrefabCache::main().Load<T>(appCommonDir + key);
    return prefab ? prefab : PrefabCache::main().Load<T>(fallback);
}

/// Lets the live view, else the template's own, fill itself in before a web build shows it.
template <class T>
void PreLoadDataForWeb(T* live, const std::shared_ptr<const engine::Prefab>& prefab) {
    if (live) {
        live->PreLoadDataForWeb();
        return;
    }
    if (!prefab) return;
    // Built outside the scene, so the template's view answers without being shown.
    std::unique_ptr<engine::GameObject> probe = prefab->Build();
    if (auto* view = probe->GetComponent<T>()) view->PreLoadDataForWeb();
}
}  // namespace LevelScreens
