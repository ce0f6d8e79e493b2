/*
 * Ties each class to the name that scene data uses for it.
 */
#include "games/climb/climb_ui_classes.h"

#include "engine/scene/registry.h"
#include "games/climb/ad_manager.h"
#include "games/climb/animator_bool_reset.h"
#include "games/climb/fit_in_parent.h"
#include "games/climb/item_card.h"
#include "games/climb/player_customize.h"
#include "games/climb/same_text_size.h"
#include "games/climb/shadow_text.h"
#include "games/climb/shop_system.h"
#include "games/climb/ui_functions.h"

// The strings are the contract with the templates: a C++ class can be renamed freely, but changing
// its string breaks every template that names it. A new canvas or shop component needs its own
// line here before a template can use it.
void RegisterClimbUiClasses(engine::Registry& registry) {
    registry.Add<ShadowText>("ShadowText");
    registry.Add<FitInParent>("FitInParent");
    registry.Add<SameTextSize>("SameTextSize");
    registry.Add<AnimatorBoolReset>("AnimatorBoolReset");
    registry.Add<UIFunctions>("UIFunctions");
    registry.Add<ItemCard>("ItemCard");
    registry.Add<ShopSystem>("ShopSystem");
    registry.Add<PlayerCustomize>("PlayerCustomize");
    registry.Add<ADManager>("ADManager");
    registry.Add<ADManagerOld>("ADManagerOld");
}
