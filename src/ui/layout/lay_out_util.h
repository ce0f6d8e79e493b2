#pragma once
/// The geometry that the layout rules share: which children take part, the middle of the gap between two objects or
/// between an object and its parent's edge, and the sizes of such gaps. Everything is in the parent's canvas units,
/// with anchored positions read as centres (see lay_out_base.h). Also where the rules read the world around them:
/// the orientation, the canvas size and the ad banner's height.
///
///     float x = LayOutUtil::main().GetBetweenCenterX(left, right);
///
/// An object whose parent has no rectangle counts as having a parent of size 0.

#include <glm/glm.hpp>

#include "app/core/singleton.h"
#include "engine/scene/delegate.h"
#include "ui/layout/lay_out_base.h"

/// The ad banner's height as the layout reads it: in canvas units for rect objects, in world units for sprites.
struct AdBannerHeights {
    float canvas = 0;
    float world = 0;
};

class LayOutUtil : public Singleton<LayOutUtil> {
public:
    /// Who answers for the banner's height; the ad kit sets it when it starts. Unset, or its owner gone: no banner.
    engine::Delegate<AdBannerHeights()> adBannerSource;

    /// The direct children of `parent` that take part in layout: not marked ignore-layout, and active unless
    /// `includeHide`.
    int GetChildCount(engine::GameObject& parent, bool includeHide = true) const;
    /// Whether a direct child takes part, by the same test.
    static bool TakesPart(const engine::GameObject& child, bool includeHide);
    /// The middle of the horizontal gap between two objects, whichever order they come in.
    float GetBetweenCenterX(engine::GameObject& obj1, engine::GameObject& obj2) const;
    float GetBetweenCenterY(engine::GameObject& obj1, engine::GameObject& obj2) const;
    /// The middle between an edge of `obj` and the same edge of its parent; `DOWN` with the banner starts above it.
    float GetBetweenParentCenter(engine::GameObject& obj, LayOutBase::Align align,
                                 bool enableOffsetAdBanner = false) const;
    /// The same against the canvas's edges.
    float GetBetweenScreenCenter(engine::GameObject& obj, LayOutBase::Align align) const;
    /// The distance from an edge of `obj` to the same edge of its parent.
    float GetBetweenSideAndTargetSize(engine::GameObject& obj, LayOutBase::SideType side) const;
    /// The width (or height) of the gap between two objects, whichever order they come in.
    float GetBetweenTwoTargetSize(engine::GameObject& obj1, engine::GameObject& obj2, bool isHeight) const;

    /// The screen is wider than high.
    static bool IsLandscape();
    /// The canvas size in canvas units.
    static glm::vec2 CanvasSize();
    AdBannerHeights AdBanner() const { return adBannerSource ? adBannerSource() : AdBannerHeights{}; }
    /// Canvas units to world units, through the main camera.
    static glm::vec2 CanvasToWorld(glm::vec2 size);
    /// The world that the main camera shows, in world units.
    static glm::vec2 CameraWorldSize();

    /// Centre and size of a rect object as the rules read them; the parent's size, or (0, 0) without a rect parent.
    static glm::vec2 Center(const engine::GameObject& obj);
    static glm::vec2 Size(const engine::GameObject& obj);
    static glm::vec2 ParentSize(const engine::GameObject& obj);
    static bool HasRectParent(const engine::GameObject& obj);
};
