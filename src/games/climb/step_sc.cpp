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
}

void StepSc::Start() {
    if (anim && anim->isActiveAndEnabled()) anim->SetInteger("Type", animType);
}

void StepSc::StopAnimation() {
    if (anim) anim->speed = 0;
}
