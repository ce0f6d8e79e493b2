#pragma once
/// Builds the climb's ladder from rung templates, bottom up, `stepDistance` apart, and extends it as the climber
/// goes up so that it is endless in practice. The rung above the two below is picked at random among those that keep
/// the ladder climbable: after a one-sided rung comes one the other hand can reach.
///
/// Rungs far below the climber are destroyed as the ladder grows, so that a long climb costs no more per frame than a
/// short one. The climber says where its lower hand is (`RetireBelow`); every rung from `keepBelow` rungs under that
/// hand upwards stays, so that the fall and the camera backing away from it still show a whole ladder.
///
///     {"LadderGenerator": {"endless": true, "ladderSteps": ["Climb/RungLong", "Climb/RungLeft", ...],
///                          "sideLedder": "@Rails"}}

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/scene/registry.h"
#include "games/climb/step_sc.h"

/// A rung template: the loaded template and the `StepSc` on its root.
struct StepTemplate {
    std::shared_ptr<const engine::Prefab> prefab;
    StepSc::StepType type = StepSc::StepType::Long;
    bool operator==(const StepTemplate& other) const { return prefab == other.prefab; }
};

template <>
struct engine::FieldCodec<StepTemplate> {
    static void Read(const Json& value, StepTemplate& field, FieldContext& context);
    static bool Write(const StepTemplate& field, Json& out);
};

class LadderGenerator : public engine::Component {
public:
    bool endless = false;
    int stepsBetweenSpawns = 5;
    int stepsLength = 10;
    int nextStepForReSpawn = 0;
    float stepDistance = 1;
    std::vector<StepTemplate> ladderSteps;
    StepTemplate finalStep;
    engine::Ref<engine::GameObject> sideLedder;
    bool firstGeneration = true;
    /// Types of the last and the second-to-last rung placed.
    StepTemplate prevStep;
    StepTemplate prevprevStep;
    int lastInstantiatedStep = 0;
    std::vector<StepTemplate> ladderSteps_R, ladderSteps_L, ladderSteps_C, ladderSteps_L_OR_R;
    /// Rungs kept under the climber's lower hand. A fall drops the hands 2.5 to 3.5 and the camera pulls back and
    /// tilts with them, which shows 4 rungs under where the hand was; the rest is headroom for other screens.
    int keepBelow = 12;

    static void Describe(engine::ClassBuilder<LadderGenerator>& c);
    void Awake() override;
    void Start() override;

    void GenerateLadder();
    StepTemplate GetNextStep(StepTemplate& prev, StepTemplate& prevprev);
    void ArrangeSteps();
    void CleanLadderSteps();
    void SetUpSideLadder();
    /// The rung placed at that index, or null (never placed, or retired).
    engine::GameObject* RungAt(int index) const;
    /// Destroys the rungs more than `keepBelow` rungs under that world height, the climber's lower hand.
    void RetireBelow(float lowerHand);

private:
    void Place(const StepTemplate& step, int index);
    std::vector<engine::Ref<engine::GameObject>> rungs_;
    int retired_ = 0;
};
