/*
 * Ties the screens' component classes to the names by which templates ask for them. One call fills
 * the registry it is given, and the cloud resource classes are added at the end through a function
 * of their own. A screen's view, its list and its cell items are separate entries, since templates
 * may name them separately.
 */
#include "screens/screen_classes.h"

#include "engine/scene/registry.h"
#include "screens/cloud_res/cloud_res_view_controller.h"
#include "screens/guanka/ui_guanka_controller.h"
#include "screens/home/cloud_drift.h"
#include "screens/home/ui_home_base.h"
#include "screens/home/ui_home_center_bar.h"
#include "screens/home/ui_home_default.h"
#include "screens/home/ui_home_ladder.h"
#include "screens/home/ui_home_side_bar.h"
#include "screens/home/ui_home_top_bar.h"
#include "screens/menu/ui_guide_gesture.h"
#include "screens/menu/ui_menu.h"
#include "screens/parent_gate/ui_parent_gate.h"
#include "screens/place/ui_place_controller.h"
#include "screens/privacy/ui_privacy.h"
#include "screens/setting/ui_language.h"
#include "screens/setting/ui_setting_cell_item.h"
#include "screens/setting/ui_setting_controller_base.h"
#include "screens/share/ui_share.h"
#include "screens/shop/ui_shop.h"
#include "screens/skin/ui_skin.h"

// Each name is a plain string that has to match the key used in the templates. Renaming a C++
// class does not change it, and changing the string alone breaks the templates that use the old
// one.
void RegisterScreenClasses(engine::Registry& registry) {
    registry.Add<UIHomeBase>("UIHomeBase");
    registry.Add<UIHomeLadder>("UIHomeLadder");
    registry.Add<UIHomeDefault>("UIHomeDefault");
    registry.Add<UIHomeSideBar>("UIHomeSideBar");
    registry.Add<UIHomeTopBar>("UIHomeTopBar");
    registry.Add<UIHomeCenterBar>("UIHomeCenterBar");
    registry.Add<CloudDrift>("CloudDrift");
    // UIPrivacyBase has pure virtual methods, so no object of it can be made; a template has to
    // name one of the two derived classes below.
    registry.Add<UIPrivacyBase>("UIPrivacyBase");
    registry.Add<UIPrivacy>("UIPrivacy");
    registry.Add<UIPrivacyDataGuide>("UIPrivacyDataGuide");
    // PlaceViewController asks for its view as a UIPlaceBase, so an app's own place view can stand
    // in for UIPlaceController if it derives from this class.
    registry.Add<UIPlaceBase>("UIPlaceBase");
    registry.Add<UIPlaceController>("UIPlaceController");
    registry.Add<UIPlaceCellItem>("UIPlaceCellItem");
    registry.Add<UIGuankaBase>("UIGuankaBase");
    registry.Add<UIGuankaController>("UIGuankaController");
    registry.Add<UIGuankaCellItem>("UIGuankaCellItem");
    registry.Add<UIParentGate>("UIParentGate");
    registry.Add<UISettingControllerBase>("UISettingControllerBase");
    registry.Add<UITitleCellItem>("UITitleCellItem");
    registry.Add<UILanguageCellItem>("UILanguageCellItem");
    registry.Add<UISettingCellItem>("UISettingCellItem");
    // The language pop-up needs both entries: UILanguage fills the list through its field, and the
    // list looks for a UILanguage above it to pass clicks on.
    registry.Add<UILanguageList>("UILanguageList");
    registry.Add<UILanguage>("UILanguage");
    registry.Add<UIShare>("UIShare");
    registry.Add<UIShareCellItem>("UIShareCellItem");
    registry.Add<UIShop>("UIShop");
    registry.Add<UIShopCellItem>("UIShopCellItem");
    registry.Add<UISkin>("UISkin");
    registry.Add<UISkinList>("UISkinList");
    registry.Add<UISkinCellItem>("UISkinCellItem");
    registry.Add<UIMenu>("UIMenu");
    registry.Add<GameMenuButtons>("GameMenuButtons");
    registry.Add<UIGuideGesture>("UIGuideGesture");
    RegisterCloudResClasses(registry);
}
