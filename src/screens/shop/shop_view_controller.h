#pragma once
/// The coin shop's controller: shown over another screen, it builds the shop's view from its template each time.
///
///     ShopViewController::main().Show(nullptr, nullptr);   // over the root controller
///
/// Nothing in the game opens it yet; the view is ui_shop.h.

#include <memory>

#include "app/core/singleton.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"
#include "ui/view/pop_view_controller.h"

class UIShop;

class ShopViewController : public PopViewController, public Singleton<ShopViewController> {
public:
    static constexpr const char* kPrefab = "Common/Prefab/Shop/UIShop";

    std::shared_ptr<const engine::Prefab> uiPrefab;
    /// The live view; null while the shop is not shown.
    engine::Ref<UIShop> ui;

    void Init();
    void ViewDidLoad() override;
};
