/*
 * Turns queued raw pointer events into calls on the components under the pointer. Pointer only
 * queues; Input drains the queue and sends each event to Down, Move, Up or Scroll. A Press record
 * per pointer carries the state between them: Down picks the object that owns the press and the
 * one that would be dragged, Move decides when a drag begins, and Up ends the drag or makes a
 * click. Handlers may destroy objects, so targets are kept as Ref and read again between calls.
 */
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/events.h"
#include "engine/canvas/input_field.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"

namespace engine {

namespace {
// Runs one handler call and logs a std::exception by handler and event name, so that a failing
// handler does not stop the events after it. Other thrown types pass through.
template <class F>
void Guarded(Component* handler, const char* what, F&& call) {
    if (!handler) return;
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(dynamic_cast<Component*>(handler) ? handler->Describe() : std::string("a handler"), " ", what, ": ",
                   error.what());
    }
}

// The handler interfaces do not derive from Component, so this casts across to the component that
// implements both. Null gives null.
template <class T>
Component* AsComponent(T* handler) {
    return dynamic_cast<Component*>(handler);
}
}  // namespace

void EventSystem::Pointer(int pointerId, glm::vec2 position, PointerPhase phase, glm::vec2 scroll) {
    queue_.push_back(Raw{pointerId, position, phase, scroll});
}

// Finds the pointer's record or adds one. Records stay after release, which lets PointerOverUi
// answer for the last press. The reference holds only until another new pointer grows the vector.
EventSystem::Press& EventSystem::PressOf(int pointerId) {
    for (auto& press : presses_) {
        if (press.pointerId == pointerId) return press;
    }
    presses_.push_back(Press{pointerId});
    return presses_.back();
}

void EventSystem::Input() {
    std::vector<Raw> events;
    // Events that a handler queues during this loop land in the emptied queue and wait for the
    // next Input, so the list being walked never changes.
    events.swap(queue_);
    for (const Raw& raw : events) {
        if (raw.phase == PointerPhase::Scroll) {
            Scroll(raw.position, raw.scroll);
            continue;
        }
        Press& press = PressOf(raw.pointerId);
        if (raw.phase == PointerPhase::Down) Down(press, raw.position);
        if (raw.phase == PointerPhase::Move) Move(press, raw.position);
        if (raw.phase == PointerPhase::Up) Up(press, raw.position);
    }
}

Graphic* EventSystem::Raycast(glm::vec2 point) const {
    Scene& scene = Run::Current().scene;
    std::vector<Canvas*> canvases = CanvasDrawList::Canvases(scene);
    std::vector<CanvasDrawList::Target> targets;
    // Canvases come sorted by their order, so walking them backwards tests the topmost first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        targets.clear();
        CanvasDrawList::HitTargets(**it, targets);
        for (auto& target : targets) {
            // Outside its mask's rectangle a graphic is not hit, and the point falls through to
            // whatever lies beneath.
            if (target.clip && !target.clipRect.Contains(point)) continue;
            if (target.graphic->Contains(point)) return target.graphic;
        }
    }
    return nullptr;
}

bool EventSystem::PointerOverUi(int pointerId) const {
    for (auto& press : presses_) {
        // Settled when the pointer went down; moving on or off the interface later does not change
        // it.
        if (press.pointerId == pointerId) return press.overUi;
    }
    return false;
}

void EventSystem::Down(Press& press, glm::vec2 position) {
    Graphic* hit = Raycast(position);
    press.down = true;
    press.overUi = hit != nullptr;
    if (hit) {
        // Game code that reads taps sees that this one went to the interface.
        if (auto* input = Run::Current().FindSystem<engine::Input>()) {
            // Pointer 0 maps to kPointer and the others shift down by one: pointer 1 consumes
            // press 0, pointer 3 press 2.
            input->ConsumePress(press.pointerId == 0 ? engine::Input::kPointer : press.pointerId - 1);
        }
    }
    press.data = PointerEventData{press.pointerId, position, position};
    press.data.hit = hit ? &hit->object() : nullptr;
    press.pressed = nullptr;
    press.dragged = nullptr;
    // A press anywhere but on the field being edited ends its editing, before the press's own handlers run.
    if (Run& run = Run::Current(); run.HasMain<InputFocus>())
        run.Main<InputFocus>().PointerPressed(press.data.hit.Get());
    // Returning here leaves the press down with no owner and no drag target, so its later Move and
    // Up call no handlers.
    if (!hit || !hit->IsAlive()) return;
    GameObject* from = &hit->object();
    auto* down = Handler<IPointerDownHandler>(from);
    auto* click = Handler<IPointerClickHandler>(from);
    // The press belongs to whoever takes the down or the click, the nearer of the two.
    GameObject* owner = nullptr;
    // Example: the hit icon sits in a button that takes clicks, inside a panel that takes downs.
    // The walk up meets the button first, so it owns the press and the panel's OnPointerDown is
    // not called.
    for (GameObject* object = from; object && !owner; object = object->parent()) {
        if ((down && &AsComponent(down)->object() == object) || (click && &AsComponent(click)->object() == object)) {
            owner = object;
        }
    }
    press.pressed = owner;
    press.data.pressed = owner;
    // Chosen apart from the owner, so a list can be dragged by a press that a button inside it
    // owns.
    if (auto* drag = Handler<IDragHandler>(from)) press.dragged = &AsComponent(drag)->object();
    if (GameObject* dragged = press.dragged.Get()) {
        if (auto* init = Handler<IInitializePotentialDragHandler>(dragged)) {
            Guarded(AsComponent(init), "OnInitializePotentialDrag",
                    [&] { init->OnInitializePotentialDrag(press.data); });
        }
    }
    // The drag handler called just above may have destroyed this component, hence the second look
    // at IsAlive.
    if (down && AsComponent(down)->IsAlive() && owner == &AsComponent(down)->object()) {
        Guarded(AsComponent(down), "OnPointerDown", [&] { down->OnPointerDown(press.data); });
    }
}

void EventSystem::Move(Press& press, glm::vec2 position) {
    if (!press.down) return;
    press.data.delta = position - press.data.position;
    press.data.position = position;
    GameObject* dragged = press.dragged.Get();
    if (!dragged) return;
    if (!press.data.dragging) {
        // The distance is measured from the press, not from the last event. With the default
        // threshold of 10, a move of (6, 8) is exactly 10 long and starts the drag. OnBeginDrag
        // and the first OnDrag then follow in the same event, with a delta covering only the last
        // step.
        if (glm::length(position - press.data.pressPosition) < dragThreshold) return;
        press.data.dragging = true;
        if (auto* begin = Handler<IBeginDragHandler>(dragged)) {
            Guarded(AsComponent(begin), "OnBeginDrag", [&] { begin->OnBeginDrag(press.data); });
        }
    }
    // Read again because OnBeginDrag may have destroyed the object, which makes the Ref null.
    if ((dragged = press.dragged.Get())) {
        if (auto* drag = Handler<IDragHandler>(dragged)) {
            Guarded(AsComponent(drag), "OnDrag", [&] { drag->OnDrag(press.data); });
        }
    }
}

void EventSystem::Up(Press& press, glm::vec2 position) {
    if (!press.down) return;
    press.data.delta = position - press.data.position;
    press.data.position = position;
    press.down = false;
    if (GameObject* pressed = press.pressed.Get()) {
        // Only the owner itself is told of the release; an up handler found further up the tree is
        // passed over.
        if (auto* up = Handler<IPointerUpHandler>(pressed); up && &AsComponent(up)->object() == pressed) {
            Guarded(AsComponent(up), "OnPointerUp", [&] { up->OnPointerUp(press.data); });
        }
    }
    if (press.data.dragging) {
        if (GameObject* dragged = press.dragged.Get()) {
            if (auto* end = Handler<IEndDragHandler>(dragged)) {
                Guarded(AsComponent(end), "OnEndDrag", [&] { end->OnEndDrag(press.data); });
            }
        }
    } else if (GameObject* pressed = press.pressed.Get()) {
        // A click needs the release over the object that took the press.
        Graphic* hit = Raycast(position);
        // Letting go over a child counts too, such as the label inside a button.
        bool over = hit && (&hit->object() == pressed || hit->object().IsChildOf(pressed));
        auto* click = Handler<IPointerClickHandler>(pressed);
        if (over && click && &AsComponent(click)->object() == pressed) {
            Guarded(AsComponent(click), "OnPointerClick", [&] { click->OnPointerClick(press.data); });
        }
    }
    press.pressed = nullptr;
    press.dragged = nullptr;
    press.data.dragging = false;
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
    Graphic* hit = Raycast(position);
    if (!hit) return;
    if (auto* scroll = Handler<IScrollHandler>(&hit->object())) {
        // A scroll has no press behind it, so it gets event data of its own under pointer 0 and
        // leaves the presses untouched.
        PointerEventData data{0, position, position};
        data.scrollDelta = delta;
        data.hit = &hit->object();
        Guarded(AsComponent(scroll), "OnScroll", [&] { scroll->OnScroll(data); });
    }
}

}  // namespace engine
