#pragma once
/// A rung of the climb's ladder: which sides it spans, and its animator when it moves between the sides. The catch
/// check stops a moving rung once a hand holds it.
///
/// Not the ladder (ladder_generator.h).
///
///     {"name": "RungMoving", "StepSc": {"stepType": "LeftOrRight", "anim": "@", "animType": 2}, ...}

#include <span>
#include <string>

#include "engine/animation/animator.h"
#include "engine/render/world.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class StepSc : public engine::Component {
public:
    enum class StepType { Long = 0, Left = 1, Right = 2, LeftOrRight = 3 };

    StepType stepType = StepType::Long;
    engine::Ref<engine::Animator> anim;
    /// Which of the moving rung's animations its animator plays ("Type").
    int animType = 0;
    /// A moving rung: the model whose node `barNode` slides, and the object with the grip's collider that rides on it.
    engine::Ref<engine::ModelInstance> model;
    std::string barNode;
    engine::Ref<engine::GameObject> grip;

    static void Describe(engine::ClassBuilder<StepSc>& c);
    void Start() override;
    /// Holds the rung where it is.
    void StopAnimation();
};

std::span<const engine::EnumEntry<StepSc::StepType>> EnumNames(StepSc::StepType);
