#include "games/climb/shadow_text.h"

#include <algorithm>

#include "engine/animation/animator.h"

using namespace engine;

void ShadowText::Describe(ClassBuilder<ShadowText>& c) {
    c.Base<Text>();
    c.Field("shadowColor", &ShadowText::shadowColor);
    c.Field("shadowOffset", &ShadowText::shadowOffset);
}

void ShadowText::Emit(std::vector<UiBatchItem>& out, float alpha) const {
    size_t first = out.size();
    Text::Emit(out, alpha);
    size_t count = out.size() - first;
    if (count == 0 || shadowColor.a <= 0) return;
    glm::vec2 offset = shadowOffset * glm::vec2(object().lossyScale());
    std::vector<UiBatchItem> shadow(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    for (UiBatchItem& item : shadow) {
        for (UiVertex& corner : item.quad.corners) {
            corner.position += offset;
            float a = corner.color.a;
            corner.color = shadowColor;
            corner.color.a = shadowColor.a * a;
        }
    }
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(first), shadow.begin(), shadow.end());
}

void FitInParent::Describe(ClassBuilder<FitInParent>& c) {
    c.Field("margin", &FitInParent::margin);
    c.Field("maxScale", &FitInParent::maxScale);
}

void FitInParent::Fit() {
    GameObject& self = object();
    GameObject* parent = self.parent();
    if (!self.isRect() || !parent || !parent->isRect()) return;
    glm::vec2 room = parent->localRect().Size() - 2.0f * margin;
    glm::vec2 size = self.localRect().Size();
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return;
    float scale = std::min({maxScale, room.x / size.x, room.y / size.y});
    if (self.localScale() != glm::vec3(scale, scale, 1)) self.SetLocalScale({scale, scale, 1});
}

void AnimatorBoolReset::Describe(ClassBuilder<AnimatorBoolReset>& c) {
    c.Message("ResetBool", &AnimatorBoolReset::ResetBool);
}

void AnimatorBoolReset::ResetBool(const std::string& parameter) {
    if (auto* animator = object().GetComponent<Animator>(); animator && animator->HasParameter(parameter))
        animator->SetBool(parameter, false);
}
