/*
 * Turns pointer events into a pressed look and a click. Pointer down saves the resting scale and
 * color before changing them, and pointer up or disabling puts them back; a click runs the bound
 * handler and then the listeners. Pointer down and click ask IsInteractable first, but the release
 * does not, so a button switched off while held still returns to rest.
 */
#include "engine/canvas/button.h"

#include "engine/scene/log.h"

namespace engine {

void Button::Describe(ClassBuilder<Button>& c) {
    c.Field("interactable", &Button::interactable);
    c.Field("transition", &Button::transition);
    c.Field("pressedScale", &Button::pressedScale);
    c.Field("pressedColor", &Button::pressedColor);
    c.Field("onClick", &Button::onClick);
}

// The bound flag is needed because an empty owner pointer alone would look the same as an owner
// that is gone.
void Button::AddListener(const Component* owner, std::function<void()> listener) {
    // A listener with no owner lives as long as the button.
    listeners_.push_back(
        Listener{owner ? owner->Lifetime() : std::weak_ptr<Life>(), owner != nullptr, std::move(listener)});
}

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The walk starts at the button's own object, and a disabled group has no say.
    for (const GameObject* o = &object(); o; o = o->parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable)
            return false;
    }
    return true;
}

// Does not ask IsInteractable itself, so a direct call goes through on a button that is not
// interactable.
void Button::Press() {
    Ref<Button> self(this);
    if (!onClick.Empty()) onClick.Invoke(object());
    // A listener may destroy this button, or add and remove listeners: walk a copy, and stop once it is gone.
    auto listeners = listeners_;
    for (auto& listener : listeners) {
        if (!self) return;
        if (listener.bound) {
            auto owner = listener.owner.lock();
            if (!owner || !owner->alive) continue;
        }
        listener.call();
    }
}

void Button::ShowPressed(bool pressed) {
    // A second press must not save the dipped scale as the resting one: with 0.94 the button would
    // dip to 0.88 and come back only to 0.94.
    if (pressed == pressed_) return;
    GameObject& self = object();
    Graphic* graphic = self.GetComponent<Graphic>();
    if (pressed) {
        restScale_ = self.localScale();
        if (graphic) restColor_ = graphic->color;
        if (transition == ButtonTransition::Scale) self.SetLocalScale(restScale_ * pressedScale);
        if (transition == ButtonTransition::ColorTint && graphic) {
            graphic->color = {restColor_.r * pressedColor.r, restColor_.g * pressedColor.g,
                              restColor_.b * pressedColor.b, restColor_.a * pressedColor.a};
        }
    } else {
        if (transition == ButtonTransition::Scale) self.SetLocalScale(restScale_);
        if (transition == ButtonTransition::ColorTint && graphic) graphic->color = restColor_;
    }
    pressed_ = pressed;
}

void Button::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) ShowPressed(true);
}

void Button::OnPointerUp(PointerEventData&) {
    ShowPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Press();
}

void Button::OnDisable() {
    ShowPressed(false);
}

}  // namespace engine
