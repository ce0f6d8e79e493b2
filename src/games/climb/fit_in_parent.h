#pragma once
/// Scales its object down, never up beyond `maxScale`, so that its rectangle fits inside its parent's less `margin`
/// on each side: a card designed for a tall phone still fits a short landscape screen. Put it on a wrapper, not on
/// an object that an animation scales.

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class FitInParent : public engine::Component {
public:
    /// Canvas units kept free on the left and right (x) and at the bottom and top (y).
    glm::vec2 margin{24, 24};
    float maxScale = 1;

    static void Describe(engine::ClassBuilder<FitInParent>& c);
    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};
