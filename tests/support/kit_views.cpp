/*
 * Builds sample scenes around the kit's views. The segment and the dots go through `PlaceOnBoard`,
 * which puts a prefab's instance on a background made by `Board`, while each page of the tab bar
 * makes its own board when its view loads. The mesh texture uses no board, as it is placed in the
 * world relative to the main camera. The functions that return pointers give null when the prefab,
 * the world or the camera they need is absent.
 */
#include "support/kit_views.h"

#include <array>
#include <memory>
#include <string>

#include "app/config/color_config.h"
#include "app/resources/prefab_cache.h"
#include "app/resources/texture_cache.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/run.h"
#include "ui/mesh/mesh_texture.h"
#include "ui/paging/ui_scroll_view_dot.h"
#include "ui/paging/ui_segment.h"
#include "ui/tabbar/tab_bar_view_controller.h"
#include "ui/view/ui_root.h"
#include "ui/view/ui_sample.h"
#include "ui/view/view_fit.h"
#include "ui/widgets/ui_text.h"

namespace ladder::testing {
namespace {

constexpr const char* kBackground = "Common/UI/UIKit/Background/ScreenBg";
constexpr const char* kSegmentPrefab = "Common/Prefab/UIKit/Segment/UISegment";
constexpr const char* kDotsPrefab = "Common/Prefab/UIKit/ScrollView/UIScrollViewDot";
constexpr const char* kCoin = "Common/UI/Icon/IconCoin";
constexpr int kSegmentFontSize = 56;
constexpr int kDotPages = 5;
constexpr int kDotShown = 2;
constexpr int kCoins = 5;
constexpr float kCoinSpacing = 1.5f;
constexpr float kCoinArc = 0.6f;
constexpr float kCoinDistance = 14;

/// The screens' background over the whole of `parent` (the main canvas when none), for a view to stand on.
engine::GameObject& Board(const char* name, engine::GameObject* parent = nullptr) {
    // With no parent passed, a main canvas has to exist, since it is used straight away.
    if (!parent) parent = UIRoot::MainCanvas();
    engine::GameObject& board = parent->scene().Create(name, parent);
    board.MakeRect();
    UIViewController::Stretch(board);
    engine::GameObject& picture = board.scene().Create("Bg", &board);
    picture.MakeRect();
    auto texture = TextureCache::main().Load(kBackground);
    picture.AddComponent<engine::Image>()->SetSprite(engine::Sprite::Whole(texture));
    if (texture) {
        picture.SetSizeDelta({texture->width(), texture->height()});
        CoverCanvas(picture, {texture->width(), texture->height()});
        // Centred on the board, which may not be laid out over the canvas yet.
        picture.SetAnchoredPosition({0, 0});
    }
    return board;
}

/// A page of the tab bar: the sample card with its own title, on the screens' background.
class KitPage : public UIViewController {
public:
    // Read in `ViewDidLoad`, so it has to be set before the page's view loads; `ShowKitTabBar`
    // does so before it adds the page.
    std::string keyTitle;

    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        Board("Bg", objController.Get());
        UISample* card = CreateView<UISample>(LoadViewPrefabByKey(SampleViewController::kPrefabKey));
        if (!card) return;
        if (engine::GameObject* title = card->object().Find("Card/Title")) {
            if (auto* text = title->GetComponent<UIText>()) text->SetKeyText(keyTitle);
        }
    }
};

/// The tab bar and its pages live as long as the run.
struct KitTabs {
    TabBarViewController tabs;
    // `tabs` is given pointers to these, and a fixed array keeps their addresses for as long as
    // the struct stands.
    std::array<KitPage, 3> pages;
};

struct Tab {
    const char* keyTitle;
    const char* pic;
};
// One row for each element of `KitTabs::pages`: `ShowKitTabBar` counts by the pages, so a fourth
// page needs a fourth row here.
constexpr Tab kTabs[] = {{"BtnHome", "Common/UI/Icon/IconHome"},
                         {"HomeBtnPlay", "Common/UI/Icon/IconPlay"},
                         {"STR_SETTING", "Common/UI/Icon/IconSetting"}};
constexpr const char* kSegments[] = {"Score", "Combo", "Step"};

// Loads the prefab before it makes the board, so a missing prefab gives null and leaves no empty
// board behind.
template <class T>
T* PlaceOnBoard(const char* boardName, const char* prefabPath) {
    auto prefab = PrefabCache::main().Load<T>(prefabPath);
    if (!prefab) return nullptr;
    return prefab->Instantiate(&Board(boardName)).template GetComponent<T>();
}

}  // namespace

TabBarViewController& ShowKitTabBar() {
    KitTabs& kit = engine::Run::Current().Main<KitTabs>();
    kit.tabs.SetViewParent(UIRoot::MainCanvas());
    for (size_t i = 0; i < kit.pages.size(); ++i) {
        kit.pages[i].keyTitle = kTabs[i].keyTitle;
        kit.tabs.AddItem({.controller = &kit.pages[i],
                          .keyTitle = kTabs[i].keyTitle,
                          .pic = kTabs[i].pic,
                          .keyColor = "TabBarTitle",
                          .keyColorSel = "TabBarTitleSel"});
    }
    kit.tabs.SelectItem(0);
    return kit.tabs;
}

UISegment* ShowKitSegment() {
    UISegment* segment = PlaceOnBoard<UISegment>("KitSegment", kSegmentPrefab);
    if (!segment) return nullptr;
    segment->InitValue(kSegmentFontSize, ColorConfig::main().GetColor("MainAction"),
                       ColorConfig::main().GetColor("Ink"));
    // The keys are turned into display text through the segment itself, and the list is updated
    // once, after the last item.
    for (const char* key : kSegments) {
        ItemInfo info;
        info.title = segment->GetTextOfKey(key);
        segment->AddItem(info);
    }
    segment->UpdateList();
    return segment;
}

UIScrollViewDot* ShowKitDots() {
    UIScrollViewDot* dots = PlaceOnBoard<UIScrollViewDot>("KitDots", kDotsPrefab);
    if (!dots) return nullptr;
    dots->SetTotal(kDotPages);
    dots->UpdateItem(kDotShown);
    return dots;
}

MeshTexture* ShowKitMeshTexture() {
    if (UIViewController* root = UIRoot::RootViewController(); root && root->objController) {
        root->objController->SetActive(false);
    }
    engine::GameObject* world = UIRoot::MainWorld();
    engine::Camera* camera = UIRoot::MainCamera();
    if (!world || !camera) return nullptr;
    engine::GameObject& object = world->scene().Create("KitMeshTexture", world);
    // The offset is turned by the camera's rotation, which puts the object 14 units along the
    // camera's own z axis wherever it looks. Taking over the same rotation keeps the row square to
    // the view.
    object.SetPosition(camera->object().position() + camera->object().rotation() * glm::vec3(0, 0, kCoinDistance));
    object.SetRotation(camera->object().rotation());
    auto* coins = object.AddComponent<MeshTexture>();
    // Drops any points the component starts with, so that the row holds just the coins added
    // below.
    coins->listPoint.clear();
    for (int i = 0; i < kCoins; ++i) {
        // Centres the row on 0: for `i` from 0 to 4, `x` is -3, -1.5, 0, 1.5 and 3.
        float x = (static_cast<float>(i) - (kCoins - 1) / 2.0f) * kCoinSpacing;
        // A parabola with its top at the middle coin: y is 0 at x = 0, -0.15 at 1.5 and -0.6 at 3.
        // The divisor, 9, is the square of two spacings, so the end coins drop by exactly
        // `kCoinArc` only while there are five; with seven, the last x of 4.5 would give -1.35.
        coins->AddPoint({x, -kCoinArc * x * x / (kCoinSpacing * kCoinSpacing * 4), 0});
    }
    coins->UpdateTexture(TextureCache::main().Load(kCoin));
    coins->EnableTouch(true);
    return coins;
}

}  // namespace ladder::testing
