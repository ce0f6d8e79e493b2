/*
 * Sets up one rung when it starts: it picks the animation and hangs the grip on the model's moving
 * bar, so that what can be caught follows what is drawn. StopAnimation later freezes that motion.
 */
#include "games/climb/step_sc.h"

std::span<const engine::EnumEntry<StepSc::StepType>> EnumNames(StepSc::StepType) {
    // Static because the returned span only points at the table, which must outlive the call.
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
    // The grip rides on the sliding bar of the model, so the bar's collider goes where the bar is drawn.
    if (model && grip && !barNode.empty()) {
        // An unknown node name leaves the grip where the template put it.
        if (engine::GameObject* bar = model->Node(barNode)) {
            grip->SetParent(bar, false);
            grip->SetLocalPosition({0, 0, 0});
        }
    }
}

void StepSc::StopAnimation() {
    // Zero speed keeps the current pose, so the bar and its grip stay put.
    if (anim) anim->speed = 0;
}
