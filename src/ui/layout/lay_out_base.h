#pragma once
/// The base of the layout rules that view templates put on their objects: a rule places or sizes its own object
/// against its parent, named targets, the canvas or the ad banner, and runs again on every layout pass, so a screen
/// fits any size and either orientation. Not a constraint solver: each rule reads the current geometry and writes its
/// own object once per pass.
///
///     {"name": "Logo", "rect": {"size": [400, 200]},
///      "LayOutRelation": {"type": "PARENT", "align": "UP", "offset": [0, 40]}}
///
/// Geometry: a rect object's anchored position is read as its centre's offset from its parent's centre, y up; its
/// rectangle's width and height are its size. Sprite objects are placed through their local position instead.
/// Running a rule again on an unchanged screen gives the same result: margins and the banner height are taken off
/// once. A rule that lacks the parent rectangle or the target its settings need writes nothing.

#include <span>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace engine {
class SpriteRenderer;
}

class LayOutBase : public engine::Component {
public:
    enum class Align {
        UP,
        DOWN,
        LEFT,
        RIGHT,
        CENTER,
        UP_LEFT,
        UP_RIGHT,
        DOWN_LEFT,
        DOWN_RIGHT,
        Horizontal,
        Vertical,
        SAME_POSTION
    };
    enum class DispLayVertical { TOP_TO_BOTTOM, BOTTOM_TO_TOP };
    enum class DispLayHorizontal { LEFT_TO_RIGHT, RIGHT_TO_LEFT };
    /// An edge of the parent, for the size rule's side gaps.
    enum class SideType { LEFT, RIGHT, UP, DOWN };

    DispLayVertical dispLayVertical = DispLayVertical::TOP_TO_BOTTOM;
    DispLayHorizontal dispLayHorizontal = DispLayHorizontal::LEFT_TO_RIGHT;
    /// The master switch.
    bool enableLayout = true;
    /// Inactive children take part in child counts and arrangements.
    bool enableHide = true;
    /// The size rule uses its landscape values in landscape.
    bool enableLandscape = false;
    /// Leave room for the ad banner (each rule says where).
    bool enableOffsetAdBanner = false;
    bool isOnlyForLandscape = false;
    bool isOnlyForPortrait = false;
    /// Gaps of the arranging rules; some of them overwrite it.
    glm::vec2 space{0, 0};
    Align align = Align::CENTER;
    Align alignX = Align::CENTER;
    Align alignY = Align::CENTER;

    static void Describe(engine::ClassBuilder<LayOutBase>& c);

    /// One pass of the rule. Every rule asks `Enable` first.
    virtual void LayOut() {}
    /// A rule lays out when it is created and again on its first frame.
    void Awake() override { LayOut(); }
    void Start() override { LayOut(); }

    /// `enableLayout`, and the orientation the rule is limited to, if any.
    bool Enable() const;
    /// Landscape, and `enableLandscape`.
    bool IsUseLandscape() const;
    /// The direct children of the rule's object that take part in layout.
    int GetChildCount(bool includeHide = true) const;
    /// The rule's object is placed in world units: it has a sprite view or a sprite renderer.
    bool IsSprite() const;
    /// The renderer that shows `obj`'s picture: its sprite view's, else its own, else null.
    static engine::SpriteRenderer* GetSpriteRenderer(engine::GameObject& obj);

    friend std::span<const engine::EnumEntry<Align>> EnumNames(Align);
    friend std::span<const engine::EnumEntry<DispLayVertical>> EnumNames(DispLayVertical);
    friend std::span<const engine::EnumEntry<DispLayHorizontal>> EnumNames(DispLayHorizontal);
    friend std::span<const engine::EnumEntry<SideType>> EnumNames(SideType);

protected:
    /// The object's position as the rules see it: its local position for sprite objects, else its anchored position.
    glm::vec2 ReadPosition() const;
    void WritePosition(glm::vec2 position);
    /// Half the object's scaled size, or (0, 0) when its centre is to lie on the edge.
    glm::vec2 HalfSize(bool isOutSide) const;
    /// The banner height in the units of the rule's object.
    float AdBannerHeight() const;

    /// What a placing rule wrote last, so that a pass on an unchanged screen starts from the position before the
    /// banner height was added and does not add it again.
    struct Placed {
        bool has = false;
        glm::vec2 written{0}, beforeBanner{0};
    };
    /// The current position; its y as it was before the banner when nothing moved it since the rule wrote it.
    glm::vec2 StartPosition(const Placed& placed) const;
    /// Adds the banner height to y when asked, writes the position and remembers both.
    void FinishPosition(Placed& placed, glm::vec2 beforeBanner, bool addBanner);
};

/// Marks a child that the counting and arranging rules skip.
class LayOutElement : public engine::Component {
public:
    bool ignoreLayout = false;
    static void Describe(engine::ClassBuilder<LayOutElement>& c) {
        c.Field("ignoreLayout", &LayOutElement::ignoreLayout);
    }
};
