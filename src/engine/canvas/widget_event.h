#pragma once
/// What a widget reports to others: a handler bound by name in a template, and listeners that code adds, each owned
/// by a component. A listener whose owner has been destroyed is dropped; the widget itself may be destroyed by one of
/// its own listeners, and then the rest are not called.
///
///     scroll->onValueChanged.AddListener(this, [this](glm::vec2 position) { ShowPosition(position); });
///     "InputField": {"onEndEdit": "UIInputBar.OnInputFieldEnd"}   // the template's binding takes no arguments
///
/// Not a general signal library: one widget owns each event and is the only one to fire it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {

template <class... Args>
class WidgetEvent {
public:
    /// The template's handler, "Class.Handler", called on the nearest such component above the widget.
    HandlerBinding handler;

    /// Adds a listener that lives as long as `owner`. With no owner it lives as long as the widget: for code that is
    /// not a component, such as a test.
    void AddListener(const Component* owner, std::function<void(Args...)> listener) {
        listeners_.push_back(Listener{owner ? owner->Lifetime() : nullptr, owner != nullptr, std::move(listener)});
    }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Listeners whose owners are alive.
    int ListenerCount() const {
        int count = 0;
        for (auto& listener : listeners_) count += listener.Alive() ? 1 : 0;
        return count;
    }

    /// Calls the handler, then every living listener in the order they were added.
    void Invoke(const Component& widget, Args... args) {
        LifeToken widgetLife = widget.Lifetime();
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.Alive(); });
        if (!handler.Empty()) handler.Invoke(widget.object());
        // A listener may add or remove listeners, or destroy the widget: walk a copy, and stop once it is gone.
        auto listeners = listeners_;
        for (auto& listener : listeners) {
            if (!widgetLife->alive) return;
            if (listener.Alive()) listener.call(args...);
        }
    }

private:
    struct Listener {
        std::weak_ptr<Life> owner;
        bool owned = false;
        std::function<void(Args...)> call;
        bool Alive() const {
            if (!owned) return true;
            auto life = owner.lock();
            return life && life->alive;
        }
    };
    std::vector<Listener> listeners_;
};

/// A template sets the handler: `"onValueChanged": "Class.Handler"`.
template <class... Args>
struct FieldCodec<WidgetEvent<Args...>> {
    static void Read(const Json& value, WidgetEvent<Args...>& field, FieldContext& context) {
        FieldCodec<HandlerBinding>::Read(value, field.handler, context);
    }
    static bool Write(const WidgetEvent<Args...>& field, Json& out) {
        return FieldCodec<HandlerBinding>::Write(field.handler, out);
    }
};

}  // namespace engine
