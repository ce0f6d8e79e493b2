#pragma once
/// The navigation stack: a controller that shows the top of a stack of controllers in its "Content" object, under a
/// bar with a title and a back button. Only the top has an object; going back builds the new top's view again from
/// its template. The app's root is one of these.
///
/// Not a tab bar, and not the screens' own top bars: most screens hide this bar and draw their own.
///
///     navi.Push(&SettingViewController::main());   // the home screen's object goes, the settings' is made
///     navi.Pop();                                   // and back
///
/// `UINaviBar` is the bar's view: the template "Common/Prefab/NaviBar/UINaviBar" ("App/Prefab/..." wins).

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/delegate.h"
#include "ui/view/back_key.h"
#include "ui/view/ui_view.h"
#include "ui/view/ui_view_controller.h"

class UIButton;
class UIImage;
class UIText;
class UINaviBar;

using OnUINaviBarClickBackDelegate = engine::Delegate<void(UINaviBar*)>;

class UINaviBar : public UIView, public IBackKeyHandler {
public:
    static constexpr const char* kPrefabApp = "App/Prefab/NaviBar/UINaviBar";
    static constexpr const char* kPrefabCommon = "Common/Prefab/NaviBar/UINaviBar";
    static constexpr const char* kKeyColorTitle = "NaviBarTitle";

    engine::Ref<UIImage> imageBg;
    engine::Ref<UIText> textTitle;
    engine::Ref<UIButton> btnBack;
    OnUINaviBarClickBackDelegate callbackBackClick;

    static void Describe(engine::ClassBuilder<UINaviBar>& c);
    // The bar takes none of a view's start-up layout passes.
    void Awake() override;
    void Start() override {}

    void ShowTitle(bool isShow);
    /// The title, in the colour of the key "NaviBarTitle".
    void UpdateTitle(const std::string& title);
    void HideBtnBack(bool isHide);
    void OnClickBtnBack();
    /// The back key acts as the back button while that is shown.
    bool OnKeyBack() override;
};

class NaviViewController : public UIViewController {
public:
    engine::Ref<engine::GameObject> objContent;
    std::shared_ptr<const engine::Prefab> uiNaviBarPrefab;
    engine::Ref<UINaviBar> uiNaviBar;
    std::string source;
    /// The stack, bottom first.
    std::vector<UIViewController*> listController;
    /// The controller shown now: the top of the stack while this one is shown.
    UIViewController* rootController = nullptr;

    void ViewDidLoad() override;
    void LayOutView() override;
    void UpdateLanguage() override;

    void Push(UIViewController* controller);
    /// Puts `controller` in the top's place (on an empty stack, on top).
    void Replace(UIViewController* controller);
    void Pop();
    void HideNavibar(bool isHide);
    void ShowTitle(bool isShow);
    void UpdateTitle(const std::string& title);
    /// Hides the controller shown now and leaves the stack as it is.
    void DestroyController();
    void OnUINaviBarClickBack(UINaviBar* bar);

private:
    /// Shows the top of the stack and sets the bar from it.
    void UpdateController();
    void Append(UIViewController* controller);
};
