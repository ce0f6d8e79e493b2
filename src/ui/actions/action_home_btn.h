#pragma once
/// A home button that slides in from below the screen to its resting place and then bobs up and down for ever.
/// Not a timed action: it moves by tweens.
///
///     auto* slide = button.AddComponent<ActionHomeBtn>();
///     slide->ptNormal = {0, -300};
///     slide->RunAction();

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class ActionHomeBtn : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.3f;
    /// Each leg of the bob takes this many slide times.
    static constexpr float kBobLegs = 4;
    /// The bob rises and falls a tenth of the button's height.
    static constexpr float kBobShare = 0.1f;

    /// The resting local position.
    glm::vec2 ptNormal{0, 0};

    static void Describe(engine::ClassBuilder<ActionHomeBtn>& c);
    void Awake() override { timeAction = kSlideSeconds; }

    /// Starts just below the canvas and slides up to `ptNormal`, then bobs.
    void RunAction();
    void RunActionUpDown();
    bool isFinished() const { return isActionFinish; }

private:
    float timeAction = kSlideSeconds;
    bool isActionFinish = false;
};
