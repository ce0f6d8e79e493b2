/*
 * Loads rung templates, sorts them by type and places them as children of the generator. Awake
 * fills the lists by type that GetNextStep draws from, and Start clears the children and builds
 * the first stretch. After that the climber calls GenerateLadder whenever its step count reaches
 * `nextStepForReSpawn`, then RetireBelow. The index into `rungs_` is the rung's number from the
 * bottom, which ties placing, lookup and retiring together.
 */
#include "games/climb/ladder_generator.h"

#include <nlohmann/json.hpp>

#include "engine/scene/run.h"

// An empty path gives an empty template, which Place skips. The lines after each Fail rely on it
// not returning, as they use the value just tested.
void engine::FieldCodec<StepTemplate>::Read(const Json& value, StepTemplate& field, FieldContext& context) {
    std::string path;
    FieldCodec<std::string>::Read(value, path, context);
    if (path.empty()) {
        field = {};
        return;
    }
    try {
        field.prefab = Prefab::Load(Run::Current(), path);
    } catch (const TemplateError& error) {
        context.Fail(error.what());
    }
    if (!field.prefab) context.Fail("no rung template '" + path + "'");
    // Builds a temporary copy just to read the type from its StepSc, so that the generator can
    // sort templates without placing them.
    std::unique_ptr<GameObject> built = field.prefab->Build();
    auto* step = built->GetComponent<StepSc>();
    if (!step) context.Fail("rung template '" + path + "' has no StepSc on its root");
    field.type = step->stepType;
}

bool engine::FieldCodec<StepTemplate>::Write(const StepTemplate& field, Json& out) {
    if (!field.prefab) return false;
    out = field.prefab->file();
    return true;
}

void LadderGenerator::Describe(engine::ClassBuilder<LadderGenerator>& c) {
    c.Field("endless", &LadderGenerator::endless);
    c.Field("stepsBetweenSpawns", &LadderGenerator::stepsBetweenSpawns);
    c.Field("stepsLength", &LadderGenerator::stepsLength);
    c.Field("nextStepForReSpawn", &LadderGenerator::nextStepForReSpawn);
    c.Field("stepDistance", &LadderGenerator::stepDistance);
    c.Field("ladderSteps", &LadderGenerator::ladderSteps);
    c.Field("finalStep", &LadderGenerator::finalStep);
    c.Field("sideLedder", &LadderGenerator::sideLedder);
    c.Field("lastInstantiatedStep", &LadderGenerator::lastInstantiatedStep);
    c.Field("keepBelow", &LadderGenerator::keepBelow);
}

void LadderGenerator::Awake() {
    ArrangeSteps();
}

void LadderGenerator::Start() {
    // Replaces the configured length: 5 steps between spawns give a first stretch of 10.
    if (endless) stepsLength = 2 * stepsBetweenSpawns;
    CleanLadderSteps();
    GenerateLadder();
}

void LadderGenerator::ArrangeSteps() {
    for (const StepTemplate& step : ladderSteps) {
        switch (step.type) {
            case StepSc::StepType::Right:
                ladderSteps_R.push_back(step);
                break;
            case StepSc::StepType::Left:
                ladderSteps_L.push_back(step);
                break;
            case StepSc::StepType::Long:
                ladderSteps_C.push_back(step);
                break;
            case StepSc::StepType::LeftOrRight:
                ladderSteps_L_OR_R.push_back(step);
                break;
        }
    }
}

void LadderGenerator::CleanLadderSteps() {
    // The pointers are collected first, so that Destroy cannot disturb the list being walked.
    // Every child goes, so anything to be kept must have another parent.
    std::vector<engine::GameObject*> children;
    for (auto& child : object().children()) children.push_back(child.get());
    for (engine::GameObject* child : children) Destroy(child);
    rungs_.clear();
    retired_ = 0;
}

// With the endless defaults the first call places rungs 0 to 9 and sets the next threshold to 5.
// The call at step 5 raises the length to 15, places rungs 10 to 14 and moves the threshold to 10.
void LadderGenerator::GenerateLadder() {
    if (ladderSteps.empty()) return;
    if (firstGeneration) {
        const StepTemplate& start = ladderSteps.front();
        // Three copies of the first template form the start, and the history begins with that
        // template too.
        for (int index = 0; index < 3; ++index) Place(start, index);
        lastInstantiatedStep = 3;
        prevStep = prevprevStep = start;
    } else {
        stepsLength += stepsBetweenSpawns;
    }
    for (int index = lastInstantiatedStep; index <= stepsLength - 2; ++index) {
        Place(GetNextStep(prevStep, prevprevStep), index);
    }
    Place(endless ? GetNextStep(prevStep, prevprevStep) : finalStep, stepsLength - 1);
    lastInstantiatedStep = stepsLength;
    nextStepForReSpawn += stepsBetweenSpawns;
    SetUpSideLadder();
    firstGeneration = false;
}

// Shifts the history through its reference arguments as it picks. Each hand climbs two rungs at a
// time, so rungs 4 and 6 serve the same hand: after Left at 4 and Long at 5, rung 6 may be Left
// but not Right. After two Long rungs any template may follow.
StepTemplate LadderGenerator::GetNextStep(StepTemplate& prev, StepTemplate& prevprev) {
    using Type = StepSc::StepType;
    std::vector<StepTemplate> candidates;
    auto add = [&](const std::vector<StepTemplate>& list) {
        candidates.insert(candidates.end(), list.begin(), list.end());
    };
    if (prev.type == Type::Long && prevprev.type == Type::Long) {
        add(ladderSteps);
    } else {
        add(ladderSteps_C);
        add(ladderSteps_L_OR_R);
        if (prev.type == Type::Long) {
            if (prevprev.type == Type::Left) add(ladderSteps_L);
            if (prevprev.type == Type::Right) add(ladderSteps_R);
        } else if (prev.type == Type::Left) {
            add(ladderSteps_R);
        } else if (prev.type == Type::Right) {
            add(ladderSteps_L);
        }
    }
    // Reached when no list offers a rung; the history is left as it was.
    if (candidates.empty()) return ladderSteps.front();
    StepTemplate chosen = candidates[run().random.Range(0, static_cast<int>(candidates.size()))];
    prevprev = prev;
    prev = chosen;
    return chosen;
}

void LadderGenerator::SetUpSideLadder() {
    // Half the span between the first and last rung: 10 rungs at distance 1 give 9 * 0.5 = 4.5.
    if (sideLedder) sideLedder->SetLocalScale({1, stepDistance * 0.5f * static_cast<float>(stepsLength - 1), 1});
}

engine::GameObject* LadderGenerator::RungAt(int index) const {
    if (index < 0 || index >= static_cast<int>(rungs_.size())) return nullptr;
    return rungs_[index].Get();
}

void LadderGenerator::Place(const StepTemplate& step, int index) {
    if (!step.prefab) return;
    engine::GameObject& rung = step.prefab->Instantiate(&object());
    rung.SetPosition({0, static_cast<float>(index) * stepDistance, 0});
    rung.SetRotation(glm::quat(1, 0, 0, 0));
    if (static_cast<int>(rungs_.size()) <= index) rungs_.resize(index + 1);
    rungs_[index] = engine::Ref<engine::GameObject>(&rung);
}

// Lower hand at 20, `keepBelow` 12 and distance 1 keep everything from 8 up. `retired_` remembers
// where the last call stopped, so old rungs are not visited again; the loop can stop at the first
// rung kept because heights rise with the index.
void LadderGenerator::RetireBelow(float lowerHand) {
    float keepFrom = lowerHand - static_cast<float>(keepBelow) * stepDistance;
    for (; retired_ < static_cast<int>(rungs_.size()); ++retired_) {
        engine::GameObject* rung = rungs_[retired_].Get();
        if (rung && rung->position().y >= keepFrom) break;
        if (rung) Destroy(rung);
    }
}
