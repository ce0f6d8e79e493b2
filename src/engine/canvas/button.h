#pragma once
/// A button: a press on its graphic (or a child's) and a release over it call its handler. A template binds it by
/// name, `"Button": {"onClick": "UISettings.OnClickBtnBack"}`, and code may add listeners that belong to a component.
///
///     button->AddListener(this, [this] { OnPlay(); });   // dropped when `this` is destroyed
///
/// While pressed it dips (scale) or darkens (tint), so that a child sees that it touched it.

#include <functional>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/events.h"

namespace engine {

enum class ButtonTransition { None, ColorTint, Scale };
inline std::span<const EnumEntry<ButtonTransition>> EnumNames(ButtonTransition) {
    static constexpr EnumEntry<ButtonTransition> names[] = {{"None", ButtonTransition::None},
                                                            {"ColorTint", ButtonTransition::ColorTint},
                                                            {"Scale", ButtonTransition::Scale}};
    return names;
}

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::Scale;
    float pressedScale = 0.94f;
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(200, 200, 200, 128);
    HandlerBinding onClick;

    static void Describe(ClassBuilder<Button>& c);

    /// Adds a listener owned by `owner`; it is dropped when the owner is destroyed. With no owner it lasts as long as
    /// the button.
    void AddListener(const Component* owner, std::function<void()> listener);
    void RemoveAllListeners() { listeners_.clear(); }
    /// Interactable, and no canvas group above it says otherwise.
    bool IsInteractable() const;
    /// What a click does: the template's handler, then the listeners.
    void Press();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);
    struct Listener {
        std::weak_ptr<Life> owner;
        bool bound;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    bool pressed_ = false;
    glm::vec3 restScale_{1};
    Color restColor_;
};

}  // namespace engine
