/*
 * Loads the shop's template in `Init`, so that `ViewDidLoad` can build the view from it.
 */
#include "screens/shop/shop_view_controller.h"

#include "app/resources/prefab_cache.h"
#include "screens/shop/ui_shop.h"

void ShopViewController::Init() {
    uiPrefab = PrefabCache::main().Load(kPrefab);
}

void ShopViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    ui = CreateView<UIShop>(uiPrefab);
}
