#pragma once
/// Pointer and drag events on the canvas. The event system hit-tests the graphics under the pointer, topmost first,
/// and calls the nearest component on that object or above it that takes the event.
///
///     class Knob : public Component, public IDragHandler {
///         void OnDrag(PointerEventData& event) override { Move(event.delta); }
///     };
///
/// A press that starts a drag (it moves more than `dragThreshold` pixels) ends without a click.

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/run.h"

namespace engine {

class Graphic;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};  // screen pixels from the bottom left
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};  // since the last event
    glm::vec2 scrollDelta{0};
    bool dragging = false;
    /// The object that took the press, and the one under the pointer when it went down; null once destroyed.
    Ref<GameObject> pressed;
    Ref<GameObject> hit;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
/// Told on the press that may start a drag, before it moves: a scrolling list stops when a finger lands on it.
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

enum class PointerPhase { Down, Move, Up, Scroll };

/// Turns raw pointer events into UI events, in the frame loop's input stage.
class EventSystem : public System {
public:
    float dragThreshold = 10;

    /// Queues a raw pointer event for the next input stage. `position` is in screen pixels from the bottom left.
    void Pointer(int pointerId, glm::vec2 position, PointerPhase phase, glm::vec2 scroll = {0, 0});
    void Input() override;

    /// The topmost graphic that a point would hit, or nullptr.
    Graphic* Raycast(glm::vec2 screenPoint) const;
    /// Whether the current or last press of a pointer landed on the interface, for game code that reads taps.
    bool PointerOverUi(int pointerId = 0) const;
    /// The nearest component of type T on the object or above it.
    template <class T>
    static T* Handler(GameObject* from) {
        for (GameObject* object = from; object; object = object->parent()) {
            for (auto& component : object->components()) {
                if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
                if (auto* handler = dynamic_cast<T*>(component.get())) return handler;
            }
        }
        return nullptr;
    }

private:
    struct Raw {
        int pointerId;
        glm::vec2 position;
        PointerPhase phase;
        glm::vec2 scroll;
    };
    struct Press {
        int pointerId = 0;
        bool down = false;
        bool overUi = false;
        PointerEventData data;
        Ref<GameObject> pressed, dragged;
    };
    Press& PressOf(int pointerId);
    void Down(Press& press, glm::vec2 position);
    void Move(Press& press, glm::vec2 position);
    void Up(Press& press, glm::vec2 position);
    void Scroll(glm::vec2 position, glm::vec2 delta);

    std::vector<Raw> queue_;
    std::vector<Press> presses_;
};

}  // namespace engine
