#pragma once
/// A run with the canvas classes, an event system and a 1080×1920 canvas at scale 1, so that canvas units are screen
/// pixels; and a finger that presses, moves and lifts through the event system, one frame for each step.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_widgets.h"
#include "engine/canvas/events.h"
#include "engine/canvas/text.h"
#include "engine/scene/registry.h"
#include "engine/scene/run.h"

namespace engine {

class CanvasFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    explicit CanvasFixture(const std::function<void(Registry&)>& moreClasses = {}) {
        RegisterCanvasWidgets(registry);
        if (moreClasses) moreClasses(registry);
        run = std::make_unique<engine::Run>(RunOptions{.registry = &registry});
        events = &run->AddSystem<EventSystem>();
        // Made before the first frame, as the app's first drawing does: a System added during a stage is unsafe.
        run->EnsureSystem<TextSystem>();
        canvas = &run->scene.Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    ~CanvasFixture() override { run.reset(); }

    /// A canvas object of that size, its pivot `pos` from its parent's centre (or from its anchors' reference).
    GameObject& Box(const char* name, GameObject& parent, glm::vec2 size, glm::vec2 pos = {0, 0},
                    glm::vec2 anchorMin = {0.5f, 0.5f}, glm::vec2 anchorMax = {0.5f, 0.5f}) {
        GameObject& box = run->scene.Create(name, &parent);
        box.SetAnchors(anchorMin, anchorMax);
        box.SetSizeDelta(size);
        box.SetAnchoredPosition(pos);
        return box;
    }
    /// The same with a plain rectangle that presses land on.
    GameObject& Panel(const char* name, GameObject& parent, glm::vec2 size, glm::vec2 pos = {0, 0},
                      glm::vec2 anchorMin = {0.5f, 0.5f}, glm::vec2 anchorMax = {0.5f, 0.5f}) {
        GameObject& panel = Box(name, parent, size, pos, anchorMin, anchorMax);
        panel.AddComponent<Image>();
        return panel;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) run->Step(kFrame);
    }
    void Press(glm::vec2 at) { Finger(at, PointerPhase::Down); }
    void MoveTo(glm::vec2 at) { Finger(at, PointerPhase::Move); }
    void Release(glm::vec2 at) { Finger(at, PointerPhase::Up); }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    /// Presses, moves in `moves` even steps of one frame each, holds still for `hold` frames, and lifts.
    void Drag(glm::vec2 from, glm::vec2 to, int moves, int hold = 0) {
        Press(from);
        for (int i = 1; i <= moves; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / moves));
        for (int i = 0; i < hold; ++i) MoveTo(to);
        Release(to);
    }

    Registry registry;
    std::unique_ptr<engine::Run> run;
    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;

private:
    void Finger(glm::vec2 at, PointerPhase phase) {
        events->Pointer(0, at, phase);
        run->Step(kFrame);
    }
};

}  // namespace engine
