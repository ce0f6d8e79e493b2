/*
 * Picks one uniform scale from the two rectangles, at start and again at every late update, and
 * writes it only when it differs.
 */
#include "games/climb/fit_in_parent.h"

#include <algorithm>

using namespace engine;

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
    // The tighter axis decides: room 300 by 200 and size 400 by 400 give min(1, 0.75, 0.5) = 0.5.
    float scale = std::min({maxScale, room.x / size.x, room.y / size.y});
    if (self.localScale() != glm::vec3(scale, scale, 1)) self.SetLocalScale({scale, scale, 1});
}
