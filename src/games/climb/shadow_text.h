#pragma once
/// A canvas text with a soft drop shadow under it, for white words over the bright sky: the glyphs are drawn once in
/// the shadow's colour, moved down and right, and then again in the text's own colour. With an `outlineWidth` they
/// are also drawn in a ring of copies in the outline's colour, so that white words still read over a white cloud.
/// Everything else is `Text`.
///
///     {"name": "Score", "ShadowText": {"text": "00", "fontSize": 150, "color": "#FFFFFF", "outlineWidth": 5}}
///
/// Not a blur: offset copies of the same glyphs.

#include <string>

#include "engine/canvas/text.h"

class ShadowText : public engine::Text {
public:
    engine::Color shadowColor = engine::Color::Bytes(36, 50, 74, 110);
    /// Canvas units, y up.
    glm::vec2 shadowOffset{0, -5};
    engine::Color outlineColor = engine::Color::Bytes(36, 50, 74, 200);
    /// Canvas units; 0 draws no outline.
    float outlineWidth = 0;

    static void Describe(engine::ClassBuilder<ShadowText>& c);
    void Emit(std::vector<engine::UiBatchItem>& out, float alpha) const override;

private:
    /// The last `count` items (the glyphs), moved by `offset` and painted in `color`, inserted at `at`.
    static void AddCopy(std::vector<engine::UiBatchItem>& out, size_t count, size_t at, glm::vec2 offset,
                        engine::Color color);
};

/// Scales its object down, never up beyond `maxScale`, so that its rectangle fits inside its parent's less `margin`
/// on each side: a card designed for a tall phone still fits a short landscape screen. Put it on a wrapper, not on
/// an object that an animation scales.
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

/// Turns an animator bool off again when a clip's event says so (`{"name": "ResetBool", "text": "ComboXPopup"}`), so
/// that a flag that the game only ever sets on plays its clip once each time it is set.
class AnimatorBoolReset : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<AnimatorBoolReset>& c);
    void ResetBool(const std::string& parameter);
};
