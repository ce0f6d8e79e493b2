#pragma once
/// Screens are controllers, not views. A controller is a plain object, kept for the whole run, that owns one scene
/// object while it is shown; its view is built again from its template every time it is shown and goes with the
/// object when it is hidden. Controllers are shown as the scene's root, on a navigation stack (navi_view_controller.h)
/// or over another controller (pop_view_controller.h).
///
/// Not a component: it has no hooks of its own; it hears of its object through ViewDidLoad and ViewDidUnLoad.
///
///     class SettingViewController : public UIViewController, public Singleton<SettingViewController> {
///     public:
///         void Init() { prefab = LoadViewPrefabByKey("UISetting"); }
///         void ViewDidLoad() override {
///             UIViewController::ViewDidLoad();
///             ui = CreateView<UISetting>(prefab);   // instantiated, bound, with the template's margins
///         }
///     };

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/prefab.h"

namespace engine {
class Camera;
}

class NaviViewController;
class ScriptController;
class UIView;

using OnUIViewDidFinishDelegate = engine::Delegate<void()>;

class UIViewController {
public:
    enum class Type { NONE = 0, NAVIBAR = 1 };

    UIViewController();
    virtual ~UIViewController() = default;
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    /// The controller's object; null while it is not shown.
    engine::Ref<engine::GameObject> objController;
    /// The main view, set by `UIView::SetController`.
    engine::Ref<UIView> view;
    std::string name;
    /// Plain text shown in the navigation bar while this controller is on top.
    std::string title;
    glm::vec2 sizeCanvas{0, 0};
    bool isActive = false;
    Type type = Type::NONE;
    /// The navigation controller that holds it; kept when it leaves the stack.
    NaviViewController* naviController = nullptr;
    /// The screen that opened this one, and one that an opener pushes instead of its usual next screen.
    UIViewController* fromController = nullptr;
    UIViewController* toController = nullptr;
    /// Called when the view reports that its content is ready (UIView::OnUIDidFinish).
    OnUIViewDidFinishDelegate callbackUIFinish;

    /// The object has just been made; derived controllers call the base first, then build their view.
    virtual void ViewDidLoad();
    virtual void ViewDidUnLoad();
    /// Stretches the object over its parent.
    virtual void LayOutView();
    /// Refreshes the texts of every view under the object.
    virtual void UpdateLanguage();

    /// Shows the controller under `parent`: makes its object when there is none, then stretches it there.
    void SetViewParent(engine::GameObject* parent);
    /// Hides the controller: ViewDidUnLoad, then its object goes at once with every view in it.
    void DestroyObjController();
    void UpdateCanvasSize(glm::vec2 size);
    void AddView(UIView* view);
    void UpdateName(const std::string& value);
    engine::Camera* mainCam() const;

    /// Anchors an object to the corners of its parent with no margins.
    static void Stretch(engine::GameObject& object);
    /// Gives an instance the margins of the template it came from: its upper-right, then its lower-left offset.
    static void ClonePrefabRectTransform(const std::shared_ptr<const engine::Prefab>& prefab,
                                         engine::GameObject* instance);
    static void ClonePrefabRectTransform(const engine::GameObject* prefabRoot, engine::GameObject* instance);

    /// A screen's view template: "App/Prefab/" + `folderAndName`, else the same under "Common/Prefab/".
    static std::shared_ptr<const engine::Prefab> LoadViewPrefab(const std::string& folderAndName);
    /// A view template by template key.
    static std::shared_ptr<const engine::Prefab> LoadViewPrefabByKey(const std::string& key);

    /// Builds this screen's view: hides the navigation bar (when asked and on a navigation stack), instantiates the
    /// template under the object, binds the view to this controller and copies the template's margins. Null, with
    /// an error logged, when there is no template or its root carries no view of that class.
    template <class T = UIView>
    T* CreateView(const std::shared_ptr<const engine::Prefab>& prefab, bool hideNaviBar = true) {
        return dynamic_cast<T*>(
            InstantiateView(prefab, hideNaviBar, [](UIView* view) { return dynamic_cast<T*>(view) != nullptr; }));
    }

private:
    void CreateObjController();
    UIView* InstantiateView(const std::shared_ptr<const engine::Prefab>& prefab, bool hideNaviBar,
                            bool (*isWanted)(UIView*));

    engine::Ref<ScriptController> scriptController;
};
