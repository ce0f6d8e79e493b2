/*
 * Switches off the animator bool named by the message's text, and ignores the message when the
 * object has no animator or no such parameter.
 */
#include "games/climb/animator_bool_reset.h"

#include "engine/animation/animator.h"

using namespace engine;

void AnimatorBoolReset::Describe(ClassBuilder<AnimatorBoolReset>& c) {
    c.Message("ResetBool", &AnimatorBoolReset::ResetBool);
}

void AnimatorBoolReset::ResetBool(const std::string& parameter) {
    if (auto* animator = object().GetComponent<Animator>(); animator && animator->HasParameter(parameter))
        animator->SetBool(parameter, false);
}
