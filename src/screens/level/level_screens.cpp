/*
 * Holds the steps that the place and level screens have in common: loading the table of place
 * names, showing an ad on entry, going back and drawing a place's picture. The functions keep no
 * state of their own; they work on what the caller passes in and on the app's shared objects.
 * Where something optional is absent, they do less or use a substitute instead of failing.
 */
#include "screens/level/level_screens.h"

#include "app/core/app_constants.h"
#include "app/core/common.h"
#include "app/resources/cloud_res.h"
#include "app/resources/file_util.h"
#include "app/sound/audio_play.h"
#include "app/util/item_info.h"
#include "platform/ads/ad_config.h"
#include "platform/ads/ad_kit_common.h"
#include "screens/parent_gate/parent_gate_view_controller.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/ui_view.h"
#include "ui/widgets/ui_image.h"

namespace LevelScreens {

std::string PlaceLanguagePath() {
    return CloudRes::rootPathGameRes() + kPlaceLanguageFile;
}

// The table is filled before its language is chosen. The app's language is read once, at this
// call.
std::unique_ptr<LanguageInternal> ParsePlaceLanguage(std::vector<uint8_t> data) {
    auto table = std::make_unique<LanguageInternal>();
    table->Init(std::move(data), PlaceLanguagePath());
    table->SetLanguage(Language::main().GetLanguage());
    return table;
}

std::unique_ptr<LanguageInternal> LoadPlaceLanguage() {
    std::string path = PlaceLanguagePath();
    if (!FileUtil::FileIsExistAsset(path)) return nullptr;
    std::optional<std::vector<uint8_t>> data = FileUtil::ReadDataAuto(path);
    // A file that exists can still fail to read; both cases give null, so callers need only one
    // check.
    return data ? ParsePlaceLanguage(std::move(*data)) : nullptr;
}

void ShowEntryAd() {
    AdKitCommon* ads = AdKitCommon::main();
    if (!ads) return;
    std::string key =
        Quorvat::AdKit::AdConfig::main().GetAdKey(Source::GDT, Quorvat::AdKit::AdConfigParser::SOURCE_TYPE_VIDEO);
    // Only Android looks at the key. A blank key and "0" both count as none, and the interstitial
    // is then prepared before it is shown.
    if (Common::isAndroid() && (Common::isBlankString(key) || key == kNoAdKey)) {
        ads->InitAdInsert();
        ads->ShowAdInsert(kEntryInsertRate);
        return;
    }
    ads->ShowAdVideo();
}

void GoBack(const UIView& view) {
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayBtnSound();
    // A view without a controller, or a controller outside a navigation stack, plays the sound and
    // stays where it is.
    UIViewController* owner = view.controller();
    if (owner && owner->naviController) owner->naviController->Pop();
}

void ShowParentGate() {
    ParentGateViewController::ShowParentGate(OnUIParentGateDidCloseDelegate());
}

void ShowPlacePicture(UIImage& image, const ItemInfo* place) {
    // The picture path may name no file, so the result of the update decides, not just whether
    // there is a place.
    if (place && image.UpdateImage(place->pic)) return;
    image.UpdateImageByKey(kKeyPlaceBlank);
}

}  // namespace LevelScreens
