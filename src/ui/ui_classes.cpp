/*
 * Enters the UI framework's component classes in the registry, each under the name by which
 * templates refer to it.
 */
#include "ui/ui_classes.h"

#include "engine/scene/registry.h"
#include "ui/actions/action_base.h"
#include "ui/actions/action_home_btn.h"
#include "ui/actions/animate_common.h"
#include "ui/alert/ui_view_alert.h"
#include "ui/alert/ui_view_loading.h"
#include "ui/mesh/mesh_texture.h"
#include "ui/paging/ui_scroll_view_dot.h"
#include "ui/paging/ui_scroll_view_touch_event.h"
#include "ui/paging/ui_segment.h"
#include "ui/popup/pop_up_manager.h"
#include "ui/popup/ui_view_pop.h"
#include "ui/progress/ui_progress.h"
#include "ui/tabbar/ui_tab_bar.h"
#include "ui/touch/animate_button.h"
#include "ui/touch/ui_drag_event.h"
#include "ui/touch/ui_touch_event.h"
#include "ui/view/navi_view_controller.h"
#include "ui/view/ui_sample.h"
#include "ui/view/ui_view.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_image.h"
#include "ui/widgets/ui_image_text.h"
#include "ui/widgets/ui_input_bar.h"
#include "ui/widgets/ui_text.h"
#include "ui/widgets/ui_text_view.h"

// A new class goes below its base, under the exact name that templates use. Controllers such as
// NaviViewController are not components and have no entry; their bars do.
void RegisterUiClasses(engine::Registry& registry) {
    // Ahead of the views below, such as UINaviBar, UIDragEvent and UITabBar, whose Describe names
    // UIView as base.
    registry.Add<UIView>("UIView");
    registry.Add<UIText>("UIText");
    registry.Add<UIImage>("UIImage");
    registry.Add<UIRawImage>("UIRawImage");
    registry.Add<UISprite>("UISprite");
    registry.Add<UIButton>("UIButton");
    registry.Add<UIImageText>("UIImageText");
    registry.Add<UITextView>("UITextView");
    registry.Add<UIInputBar>("UIInputBar");
    registry.Add<UINaviBar>("UINaviBar");
    registry.Add<UISample>("UISample");
    registry.Add<UIViewPop>("UIViewPop");
    registry.Add<UIViewAlert>("UIViewAlert");
    registry.Add<UIViewLoading>("UIViewLoading");
    registry.Add<PopUpManager>("PopUpManager");
    registry.Add<UITouchEvent>("UITouchEvent");
    // Its Describe names UITouchEvent as base, so it has to stay after that entry.
    registry.Add<UITouchEventWithMove>("UITouchEventWithMove");
    registry.Add<UIDragEvent>("UIDragEvent");
    // Derives straight from the engine's component class, so it depends on no entry above. The
    // name is the key that templates write, as in "AnimateButton": {"onClick": ...}.
    registry.Add<AnimateButton>("AnimateButton");
    registry.Add<ActionBase>("ActionBase");
    registry.Add<ActionBlink>("ActionBlink");
    registry.Add<ActionImage>("ActionImage");
    registry.Add<ActionRotation360>("ActionRotation360");
    registry.Add<ActionHomeBtn>("ActionHomeBtn");
    registry.Add<AnimateCommon>("AnimateCommon");
    registry.Add<UIProgress>("UIProgress");
    registry.Add<UITabBar>("UITabBar");
    // The name is also the first half of the handler "UITabBarItem.OnClickBtnItem", to which the
    // item template's button is bound; renaming it here means changing the template as well.
    registry.Add<UITabBarItem>("UITabBarItem");
    registry.Add<UISegment>("UISegment");
    registry.Add<SegmentItem>("SegmentItem");
    registry.Add<UIScrollViewDot>("UIScrollViewDot");
    registry.Add<UIDot>("UIDot");
    registry.Add<UIScrollViewTouchEvent>("UIScrollViewTouchEvent");
    registry.Add<MeshTexture>("MeshTexture");
}
