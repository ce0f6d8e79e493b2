#pragma once
/// The climb's camera: an animator on the camera rig (lean to the side of the next hand, pull back during a combo,
/// shake on a miss, drop on the fall, turn to the shop) and a follower that keeps the rig between the two hands.
///
/// Not the camera itself: the template puts a `Camera` below the rig.
///
///     cam->SetSide(-1);          // the left hand climbs next
///     cam->DidntCatch();

#include "engine/animation/animator.h"
#include "engine/render/world.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class CameraController : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    static void Describe(engine::ClassBuilder<CameraController>& c);

    void DidntCatch();
    void Fall();
    void SetSide(int side);
    void CamStart();
    void SetCombo(bool active);
    void Shoping(bool active);
};

/// Moves its object towards the middle of the two hands, with critically damped smoothing. A wide screen shows less
/// height, so there the camera stands further back and looks up a little more, so that the same rungs ahead are in
/// sight as on a tall one.
class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> follow;
    engine::Ref<engine::Camera> cam;
    float fieldOfViewPortrait = 78;
    float fieldOfViewLandscape = 68;
    /// How far the camera looks up (degrees) and, on a wide screen, its distance behind the hands.
    float pitchPortrait = 26;
    float pitchLandscape = 27;
    float zLandscape = -3.0f;
    glm::vec3 velocity{0};
    float smoothFactor = 0.2f;
    engine::Ref<engine::GameObject> rHand, lHand;
    float x = 0, z = 0, y = 0;

    static void Describe(engine::ClassBuilder<CameraFollow>& c);
    void LateUpdate() override;
    /// Where the rig is heading now.
    glm::vec3 Target() const;
    bool Wide() const { return cam && cam->aspect() > 1; }
};

/// Copies a followed object's world position every frame.
class SetUpdatePosition : public engine::Component {
public:
    engine::Ref<engine::GameObject> follow;
    static void Describe(engine::ClassBuilder<SetUpdatePosition>& c);
    void LateUpdate() override;
};

/// Copies a followed object's world rotation every frame.
class SetUpdateRotation : public engine::Component {
public:
    engine::Ref<engine::GameObject> follow;
    static void Describe(engine::ClassBuilder<SetUpdateRotation>& c);
    void LateUpdate() override;
};
