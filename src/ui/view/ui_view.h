#pragma once
/// The base of every view on screen: screens, bars, pop-ups, widgets and list cells. A view knows the controller
/// that owns it, carries the text, colour and image keys that the key-bound widgets resolve, lays out its child views
/// and the layout rules below it in repeated passes, and refreshes its texts when the language changes.
///
/// Not the layout rules (ui/layout) nor the widgets that resolve the keys (ui/widgets).
///
///     class UIHomeBar : public UIView {
///     public:
///         void LayOut() override {
///             UIView::LayOut();   // derived views call the base first
///             PlaceButtons();
///         }
///     };
///
/// A view lays itself out on its first frame and again 0.1 s and 0.2 s later; every pass runs the rules of its
/// subtree once more 0.1 s after it. All these delays run in scaled game time.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/texture2d.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class Camera;
}

class UIViewController;

class UIView : public engine::Component {
public:
    std::string _keyText;
    std::string keyColor;
    std::string keyImage;
    std::string keyImage2;
    std::string keyImageH;
    std::string keyImageH2;
    /// The view's place in a list that its owner keeps (tab items, page dots, list cells).
    int index = 0;
    /// Free identifiers that templates may set.
    std::string id;
    std::string keyId;
    /// What the view shows now, for `GetContentSize`; the texture cache owns it.
    std::shared_ptr<engine::Texture2D> texture;
    /// Hidden on the first frame while the store review is still running.
    bool isHideWhenAppstoreCheck = false;

    static void Describe(engine::ClassBuilder<UIView>& c);

    void Awake() override;
    void Start() override;

    /// Lays out the child views, then the layout rules of this subtree, now and once more 0.1 s later.
    virtual void LayOut();
    /// Refreshes the texts of every view below this one.
    virtual void UpdateLanguage();

    /// The rule pass alone: the rules on this object, then those of the whole subtree, inactive ones included.
    void LayOutInternal();
    /// Runs the layout rules on one object, in the order it holds them.
    static void LayOutObj(engine::GameObject* obj);

    /// The own controller, or that of the nearest view above that has one; null when there is none.
    UIViewController* controller() const;
    /// The property's setter: stores the controller and nothing else.
    void AssignController(UIViewController* value) { _controller = value; }
    /// Binds the view to a controller: places it under the controller's object and makes it the controller's view.
    void SetController(UIViewController* controller);
    /// Places the view under another object at its origin, unscaled.
    void SetViewParent(engine::GameObject* parent);
    void SetParent(UIView* view);
    /// Writes the names of the direct children to the debug log.
    void GetChild();

    /// The root scene component's main camera; null without one.
    engine::Camera* mainCam() const;
    engine::Rect frame() const;
    engine::Rect frameParent() const;
    engine::Rect frameMainWorld() const;
    static engine::Rect GetFrame(const engine::GameObject* rectObject);

    /// The object's own active flag, not whether it is seen.
    bool visible() const;
    void SetVisible(bool value) { SetActive(value); }
    void SetActive(bool value);

    // Keys. A blank key (empty or a single space) is never looked up.
    std::string GetTextOfKey(const std::string& key) const;
    std::string GetKeyText() const { return GetTextOfKey(_keyText); }
    engine::Color GetColorOfKey(const std::string& key) const;
    engine::Color GetKeyColor(engine::Color defaultColor = engine::Color::White()) const;
    std::string GetKeyImage() const;

    /// Tells the controller, after `delay` seconds (0 or less: 0.1 s), that the view's content is ready.
    void OnUIDidFinish(float delay = 0);
    void DoUIFinish();

    /// The texture in world units (100 pixels a unit) when one is shown, else the rectangle's size.
    glm::vec2 GetContentSize() const;
    glm::vec2 GetBoundSize() const { return GetBoundSizeOfObject(&object()); }
    /// The world extent of the object's sprite, else its rectangle times its scale.
    static glm::vec2 GetBoundSizeOfObject(const engine::GameObject* obj);

    /// Views whose rectangle keeps its size unless it is centred: true when both anchors are (0.5, 0.5).
    static bool IsCentreAnchored(const engine::GameObject& object);
    /// Refreshes every view below `root` (not those on `root` itself) once per outermost walk.
    static void UpdateLanguageBelow(engine::GameObject& root, const char* traceEachName = nullptr);

private:
    void ScheduleLayOutInternal();

    UIViewController* _controller = nullptr;
    double layOutInternalDue_ = -1;
    uint64_t languageWalk_ = 0;
};

/// Puts back the offsets of an object when it goes out of scope unless the object is centred, so that a size taken
/// from the content only shows on centred objects; stretched and edge-anchored ones keep their template's size.
class KeepOffsetsUnlessCentred {
public:
    explicit KeepOffsetsUnlessCentred(engine::GameObject& object)
        : object_(object), min_(object.offsetMin()), max_(object.offsetMax()) {}
    ~KeepOffsetsUnlessCentred();
    KeepOffsetsUnlessCentred(const KeepOffsetsUnlessCentred&) = delete;
    KeepOffsetsUnlessCentred& operator=(const KeepOffsetsUnlessCentred&) = delete;

private:
    engine::GameObject& object_;
    glm::vec2 min_, max_;
};
