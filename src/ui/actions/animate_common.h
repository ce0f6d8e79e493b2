#pragma once
/// Flips: one object turns away edge-on and another turns back in, as a card turning over. It lives on the root
/// scene object; the first one made is the run's. Not a general tween helper: two rotations and no more.
///
///     AnimateCommon::main()->RunFlipH(placeholder, icon, 0.3f);   // the caller turns `icon` edge-on first

#include "app/core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

class AnimateCommon : public engine::Component, public SceneMain<AnimateCommon> {
public:
    static constexpr float kEdgeOn = 90;

    void Awake() override;
    /// Turns `front` about y to edge-on over `duration`, then `back` to face the viewer over `duration`.
    void RunFlipH(engine::GameObject* front, engine::GameObject* back, float duration);
    /// The same about x.
    void RunFlipV(engine::GameObject* front, engine::GameObject* back, float duration);

    /// The flip as a sequence for `owner` to run, so that it ends with the owner (a tab item flips itself). When
    /// given, `*turning` is true until the back starts to turn in.
    static engine::Sequence Flip(engine::Component& owner, engine::Ref<engine::GameObject> front,
                                 engine::Ref<engine::GameObject> back, float duration, glm::vec3 edgeOn,
                                 bool* turning = nullptr);
};
