/*
 * Maps short names to functions that each bring up one screen. `ShowScreen` and `ScreenNames` both
 * walk the table `kScreens`, so a new screen needs one new row for it to be shown and listed. The
 * functions work on the shared controllers or on the main canvas.
 */
#include "support/drive_screens.h"

#include "app/resources/prefab_cache.h"
#include "platform/ads/ui_ad_banner.h"
#include "platform/comment/comment_view_controller.h"
#include "screens/home/home_view_controller.h"
#include "screens/home/ui_home_top_bar.h"
#include "screens/shop/shop_view_controller.h"
#include "support/kit_views.h"
#include "tools/pages/ad_home_view_controller.h"
#include "tools/pages/copy_right_view_controller.h"
#include "tools/pages/icon_view_controller.h"
#include "ui/view/ui_root.h"

namespace ladder::testing {
namespace {

// A plain function pointer lets the table be `constexpr`; the lambdas in it must therefore capture
// nothing.
struct Screen {
    const char* name;
    void (*show)();
};

/// A store-screenshot page over the root, drawn for the phone or the HD edition.
template <class Page>
void ShowShotPage(bool hd) {
    Page& page = Page::main();
    // Set before `Show` and on each call, so that a page last shown in HD does not stay so when
    // the phone size is asked for.
    page.infoScreenShot.isHd = hd;
    page.Show(nullptr, nullptr);
}

constexpr Screen kScreens[] = {
    {"shop", [] { ShopViewController::main().Show(nullptr, nullptr); }},
    {"comment", [] { CommentViewController::main().Show(nullptr, nullptr); }},
    {"banner",
     [] {
         if (engine::GameObject* canvas = UIRoot::MainCanvas()) {
             UIAdBanner::CreateOver(*canvas, PrefabCache::main().Load(UIAdBanner::PREFAB_UIAdBanner));
         }
     }},
    {"dataguide", [] { HomeViewController::main().ShowPrivacyDataGuide(); }},
    {"topbar",
     [] {
         if (engine::GameObject* canvas = UIRoot::MainCanvas()) {
             if (auto bar = PrefabCache::main().Load<UIHomeTopBar>(UIHomeTopBar::kPrefab)) bar->Instantiate(canvas);
         }
     }},
    {"tabbar", [] { ShowKitTabBar(); }},
    {"segment", [] { ShowKitSegment(); }},
    {"dots", [] { ShowKitDots(); }},
    {"meshtexture", [] { ShowKitMeshTexture(); }},
    {"shoticon", [] { ShowShotPage<IconViewController>(false); }},
    {"shoticonhd", [] { ShowShotPage<IconViewController>(true); }},
    {"shotadhome", [] { ShowShotPage<AdHomeViewController>(false); }},
    {"shotcopyright", [] { ShowShotPage<CopyRightViewController>(false); }},
    {"shotcopyrighthd", [] { ShowShotPage<CopyRightViewController>(true); }},
};

}  // namespace

bool ShowScreen(const std::string& name) {
    for (const Screen& screen : kScreens) {
        // Compares the text, and case counts. True means that the name was found, not that
        // anything appeared: `banner` without a main canvas does nothing and still answers true.
        if (name == screen.name) {
            screen.show();
            return true;
        }
    }
    return false;
}

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const Screen& screen : kScreens) names.emplace_back(screen.name);
    return names;
}

}  // namespace ladder::testing
