#pragma once
/// Position rules: they move their object and never change its size.
///
/// `LayOutRelation` pins the object inside an edge or corner of its parent, or outside an edge or corner of a target.
/// `LayOutRelation2` places each axis on its own: against the parent's edge, a target's edge, between a target and
/// the canvas's edge, or between two targets. `LayOutRelationH` and `LayOutRelationV` are that rule in landscape only
/// or in portrait only.
///
///     {"LayOutRelation": {"type": "TARGET", "target": "@Title", "align": "DOWN", "offset": [0, 20]}}
///     {"LayOutRelation2": {"typeX": "PARENT", "alignX": "LEFT", "typeY": "TARGET", "targetY": "@Bar",
///                          "alignY": "UP", "offset": [40, 10]}}
///
/// With `enableOffsetAdBanner` both add the banner's height to y, whatever they computed, once per screen.

#include "engine/scene/handle.h"
#include "ui/layout/lay_out_base.h"

class LayOutRelation : public LayOutBase {
public:
    enum class Type { NONE, PARENT, TARGET };

    engine::Ref<engine::GameObject> target;
    /// The centre lies on the edge: the object's own half size is not added.
    bool isOutSide = false;
    /// The margin from the edge: inwards for `PARENT`, away from the target for `TARGET`.
    glm::vec2 offset{0, 0};
    Type type = Type::PARENT;

    static void Describe(engine::ClassBuilder<LayOutRelation>& c);
    void LayOut() override;
    /// Store the value and lay out again at once.
    void SetOffset(glm::vec2 value);
    void SetType(Type value);

    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type);

private:
    Placed placed_;
};

class LayOutRelation2 : public LayOutBase {
public:
    enum class Type { NONE, PARENT, TARGET, BETWEEN_SIDE_TARGET, BETWEEN_TWO_TARGET };

    engine::Ref<engine::GameObject> targetX, targetX2;
    engine::Ref<engine::GameObject> targetY, targetY2;
    bool isOutSide = false;
    /// x is the horizontal placement's margin, y the vertical one's.
    glm::vec2 offset{0, 0};
    Type typeX = Type::PARENT;
    Type typeY = Type::PARENT;

    static void Describe(engine::ClassBuilder<LayOutRelation2>& c);
    void LayOut() override;
    /// The horizontal placement (by `alignX`), then the vertical one (by `alignY`); each writes the position back.
    void LayOutX();
    void LayOutY();
    void SetOffset(glm::vec2 value);
    void SetTypeX(Type value);

    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type);

private:
    /// The parent or the targets that a placement of this type needs are there.
    bool CanPlace(Type type, const engine::Ref<engine::GameObject>& first,
                  const engine::Ref<engine::GameObject>& second) const;
    Placed placed_;
};

/// `LayOutRelation2` in landscape only.
class LayOutRelationH : public LayOutRelation2 {
public:
    static void Describe(engine::ClassBuilder<LayOutRelationH>& c) { c.Base<LayOutRelation2>(); }
    void Awake() override;
};

/// `LayOutRelation2` in portrait only.
class LayOutRelationV : public LayOutRelation2 {
public:
    static void Describe(engine::ClassBuilder<LayOutRelationV>& c) { c.Base<LayOutRelation2>(); }
    void Awake() override;
};
