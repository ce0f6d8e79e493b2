#pragma once
/// A text on the canvas, laid out in its rectangle with the game's faces and rasterised at the screen's real size.
///
///     auto* label = object.AddComponent<Text>();
///     label->SetText("Play");
///     label->fontSize = 64;
///     label->alignment = TextAnchor::MiddleCenter;
///     float width = label->preferredWidth();   // what it needs on one line

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/scene/run.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

inline std::span<const EnumEntry<TextAnchor>> EnumNames(TextAnchor) {
    static constexpr EnumEntry<TextAnchor> names[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return names;
}
inline std::span<const EnumEntry<HorizontalOverflow>> EnumNames(HorizontalOverflow) {
    static constexpr EnumEntry<HorizontalOverflow> names[] = {{"Wrap", HorizontalOverflow::Wrap},
                                                              {"Overflow", HorizontalOverflow::Overflow}};
    return names;
}
inline std::span<const EnumEntry<VerticalOverflow>> EnumNames(VerticalOverflow) {
    static constexpr EnumEntry<VerticalOverflow> names[] = {{"Truncate", VerticalOverflow::Truncate},
                                                            {"Overflow", VerticalOverflow::Overflow}};
    return names;
}

/// The run's faces and glyph atlas, shared by every text.
class TextSystem : public System {
public:
    FontLibrary fonts;
    GlyphAtlas atlas;
};

class Text : public Graphic {
public:
    std::string text;
    std::string font = "Arial";
    float fontSize = 40;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    bool richText = true;

    Text() { raycastTarget = false; }
    static void Describe(ClassBuilder<Text>& c);
    void SetText(std::string value) { text = std::move(value); }

    void Emit(std::vector<UiBatchItem>& out, float alpha) const override;
    void SetNativeSize() override;
    /// The width of the text on one line, and its height wrapped at the rectangle's width, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    /// The layout as last drawn or measured.
    const TextLayout& Layout() const;

private:
    TextStyle Style() const;
    float PixelScale() const;
    mutable CachedTextLayout cache_;
};

}  // namespace engine
