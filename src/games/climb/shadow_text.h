#pragma once
/// A canvas text with a soft drop shadow under it, for white words over the bright sky: the glyphs are drawn once in
/// the shadow's colour, moved down and right, and then again in the text's own colour. With an `outlineWidth` they
/// are also drawn in a ring of copies in the outline's colour, so that white words still read over a white cloud.
/// Everything else is `Text`.
///
///     {"name": "Score", "ShadowText": {"text": "00", "fontSize": 150, "color": "#FFFFFF", "outlineWidth": 5}}
///
/// Not a blur: offset copies of the same glyphs.

#include <vector>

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
