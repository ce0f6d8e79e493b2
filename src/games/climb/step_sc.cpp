#include "games/climb/step_sc.h"

std::span<const engine::EnumEntry<StepSc::StepType>> EnumNames(StepSc::StepType) {
    static constexpr engine::EnumEntry<StepSc::StepType> names[] = {{"Long", StepSc::StepType::Long},
                                                                    {"Left", StepSc::StepType::Left},
                                                                    {"Right", StepSc::StepType::Right},
                                                                    {"LeftOrRight", StepSc::StepType::LeftOrRight}};
    return names;
}

void StepSc::Describe(engine::ClassBuilder<StepSc>& c) {
    c.Field("stepType", &StepSc::stepType);
    c.Field("anim", &StepSc::anim);
    c.Field("animType", &StepSc::animType);
    c.Field("model", &StepSc::model);
    c.Field("barNode", &StepSc::barNode);
    c.Field("grip", &StepSc::grip);
}

void StepSc::Start() {
    if (anim && anim->isActiveAndEnabled()) anim->SetInteger("Type", animType);
    if (model && grip && !barNode.empty()) bar_ = model->Node(barNode);
}

void StepSc::LateUpdate() {
    // Only a moving rung's grip has anything to follow; the others leave the per-frame list at once.
    if (!bar_) {
        Component::LateUpdate();
        return;
    }
    grip->SetPosition(bar_->position());
}

void StepSc::StopAnimation() {
    if (anim) anim->speed = 0;
}
