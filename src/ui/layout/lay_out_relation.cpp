/*
 * Positions an object against its parent, targets or the canvas without resizing it.
 * LayOutRelation settles both axes in one computation, while LayOutRelation2 checks that both axes
 * can be placed and then runs LayOutX and LayOutY, each reading and writing the whole position. In
 * both rules y starts from StartPosition and ends in FinishPosition with the same placed_ record,
 * so the banner is added once. The landscape and portrait variants only set their limit before the
 * first pass.
 */
#include "ui/layout/lay_out_relation.h"

#include "ui/layout/lay_out_util.h"

using engine::EnumEntry;
using engine::GameObject;

std::span<const EnumEntry<LayOutRelation::Type>> EnumNames(LayOutRelation::Type) {
    using T = LayOutRelation::Type;
    static constexpr EnumEntry<T> names[] = {{"NONE", T::NONE}, {"PARENT", T::PARENT}, {"TARGET", T::TARGET}};
    return names;
}

std::span<const EnumEntry<LayOutRelation2::Type>> EnumNames(LayOutRelation2::Type) {
    using T = LayOutRelation2::Type;
    static constexpr EnumEntry<T> names[] = {{"NONE", T::NONE},
                                             {"PARENT", T::PARENT},
                                             {"TARGET", T::TARGET},
                                             {"BETWEEN_SIDE_TARGET", T::BETWEEN_SIDE_TARGET},
                                             {"BETWEEN_TWO_TARGET", T::BETWEEN_TWO_TARGET}};
    return names;
}

namespace {

using Align = LayOutBase::Align;

// The four edge tests count a corner for both of its edges: UP_LEFT is left and up. This lets
// LayOut treat corners as two independent axes; CENTER, Horizontal, Vertical and SAME_POSTION
// match none of them.
bool IsLeft(Align a) {
    return a == Align::LEFT || a == Align::UP_LEFT || a == Align::DOWN_LEFT;
}
bool IsRight(Align a) {
    return a == Align::RIGHT || a == Align::UP_RIGHT || a == Align::DOWN_RIGHT;
}
bool IsUp(Align a) {
    return a == Align::UP || a == Align::UP_LEFT || a == Align::UP_RIGHT;
}
bool IsDown(Align a) {
    return a == Align::DOWN || a == Align::DOWN_LEFT || a == Align::DOWN_RIGHT;
}

}  // namespace

// LayOutRelation.

void LayOutRelation::Describe(engine::ClassBuilder<LayOutRelation>& c) {
    c.Base<LayOutBase>();
    c.Field("target", &LayOutRelation::target);
    c.Field("isOutSide", &LayOutRelation::isOutSide);
    c.Field("offset", &LayOutRelation::offset);
    c.Field("type", &LayOutRelation::type);
}

void LayOutRelation::SetOffset(glm::vec2 value) {
    offset = value;
    LayOut();
}

void LayOutRelation::SetType(Type value) {
    type = value;
    LayOut();
}

void LayOutRelation::LayOut() {
    GameObject& obj = object();
    if (!Enable() || !obj.isRect()) return;
    if (type == Type::TARGET && !target) return;
    if (type == Type::PARENT && !LayOutUtil::HasRectParent(obj)) return;
    // An axis whose edge is not named by align keeps this value, and NONE keeps both, so such a
    // pass changes at most the banner part of y.
    glm::vec2 p = StartPosition(placed_);
    glm::vec2 half = HalfSize(isOutSide);
    if (type == Type::TARGET) {
        glm::vec2 t = LayOutUtil::Center(*target), ts = LayOutUtil::Size(*target);
        // Here the centres coincide and offset is ignored.
        if (align == Align::SAME_POSTION) {
            p = t;
        } else {
            // The offset pushes away from the target on either side. With the target at x 100 and
            // 200 wide, a half width of 50 and an offset of 20, LEFT gives -70 and RIGHT gives
            // 270.
            if (IsLeft(align)) p.x = t.x - ts.x / 2 - half.x - offset.x;
            if (IsRight(align)) p.x = t.x + ts.x / 2 + half.x + offset.x;
            if (IsUp(align)) p.y = t.y + ts.y / 2 + half.y + offset.y;
            if (IsDown(align)) p.y = t.y - ts.y / 2 - half.y - offset.y;
        }
    } else if (type == Type::PARENT) {
        // Positions count from the parent's centre, so its edges lie at plus and minus half its
        // size and the offset points inwards. In a parent 1000 high, a half height of 100 and an
        // offset of 40 put UP at 360 and DOWN at -360.
        glm::vec2 parent = LayOutUtil::ParentSize(obj);
        if (IsLeft(align)) p.x = -parent.x / 2 + half.x + offset.x;
        if (IsRight(align)) p.x = parent.x / 2 - half.x - offset.x;
        if (IsUp(align)) p.y = parent.y / 2 - half.y - offset.y;
        if (IsDown(align)) p.y = -parent.y / 2 + half.y + offset.y;
    }
    // Receives y without the banner, the value the next StartPosition returns if nothing moves the
    // object.
    FinishPosition(placed_, p, enableOffsetAdBanner);
}

// LayOutRelation2.

void LayOutRelation2::Describe(engine::ClassBuilder<LayOutRelation2>& c) {
    c.Base<LayOutBase>();
    c.Field("targetX", &LayOutRelation2::targetX);
    c.Field("targetX2", &LayOutRelation2::targetX2);
    c.Field("targetY", &LayOutRelation2::targetY);
    c.Field("targetY2", &LayOutRelation2::targetY2);
    c.Field("isOutSide", &LayOutRelation2::isOutSide);
    c.Field("offset", &LayOutRelation2::offset);
    c.Field("typeX", &LayOutRelation2::typeX);
    c.Field("typeY", &LayOutRelation2::typeY);
}

void LayOutRelation2::SetOffset(glm::vec2 value) {
    offset = value;
    LayOut();
}

void LayOutRelation2::SetTypeX(Type value) {
    typeX = value;
    LayOut();
}

// Only BETWEEN_TWO_TARGET looks at the second target. NONE needs nothing, so an axis left alone
// does not block the other one.
bool LayOutRelation2::CanPlace(Type type, const engine::Ref<GameObject>& first,
                               const engine::Ref<GameObject>& second) const {
    switch (type) {
        case Type::PARENT:
            return LayOutUtil::HasRectParent(object());
        case Type::TARGET:
        case Type::BETWEEN_SIDE_TARGET:
            return static_cast<bool>(first);
        case Type::BETWEEN_TWO_TARGET:
            return first && second;
        case Type::NONE:
            return true;
    }
    return false;
}

void LayOutRelation2::LayOut() {
    if (!Enable() || !object().isRect()) return;
    // Both axes are checked before either is written, so a missing target for y also keeps x from
    // moving.
    if (!CanPlace(typeX, targetX, targetX2) || !CanPlace(typeY, targetY, targetY2)) return;
    LayOutX();
    LayOutY();
}

void LayOutRelation2::LayOutX() {
    // Repeated because this method is public and can run without LayOut; it then depends on the
    // horizontal targets alone.
    if (!Enable() || !object().isRect() || !CanPlace(typeX, targetX, targetX2)) return;
    // Uses the plain position, not StartPosition: y goes back with its banner height included, so
    // a horizontal pass on its own neither drops the banner nor upsets the comparison LayOutY
    // relies on.
    glm::vec2 p = ReadPosition();
    float hw = HalfSize(isOutSide).x;
    switch (typeX) {
        case Type::PARENT: {
            float pw = LayOutUtil::ParentSize(object()).x;
            // The left and right offsets point inwards, while for CENTER a positive offset moves
            // right. In a parent 1000 wide, a half width of 100 and an offset of 40 give -360, 360
            // and 40.
            if (alignX == Align::LEFT) p.x = hw - pw / 2 + offset.x;
            if (alignX == Align::RIGHT) p.x = pw / 2 - hw - offset.x;
            if (alignX == Align::CENTER) p.x = offset.x;
            break;
        }
        case Type::TARGET: {
            glm::vec2 t = LayOutUtil::Center(*targetX), ts = LayOutUtil::Size(*targetX);
            if (alignX == Align::LEFT) p.x = t.x - ts.x / 2 - hw - offset.x;
            if (alignX == Align::RIGHT) p.x = t.x + ts.x / 2 + hw + offset.x;
            if (alignX == Align::CENTER) p.x = offset.x;
            // Takes the target's y as well; LayOutY then starts from that y.
            if (alignX == Align::SAME_POSTION) p = t;
            break;
        }
        case Type::BETWEEN_SIDE_TARGET:
            // alignX names the canvas edge that bounds the gap; the offset is added with its sign
            // unchanged at either edge.
            p.x = LayOutUtil::main().GetBetweenScreenCenter(*targetX, alignX) + offset.x;
            break;
        case Type::BETWEEN_TWO_TARGET:
            p.x = LayOutUtil::main().GetBetweenCenterX(*targetX, *targetX2) + offset.x;
            break;
        case Type::NONE:
            break;
    }
    WritePosition(p);
}

void LayOutRelation2::LayOutY() {
    if (!Enable() || !object().isRect() || !CanPlace(typeY, targetY, targetY2)) return;
    glm::vec2 p = StartPosition(placed_);
    float hh = HalfSize(isOutSide).y;
    switch (typeY) {
        case Type::PARENT: {
            float ph = LayOutUtil::ParentSize(object()).y;
            if (alignY == Align::UP) p.y = ph / 2 - hh - offset.y;
            if (alignY == Align::CENTER) p.y = offset.y;
            if (alignY == Align::DOWN) p.y = hh - ph / 2 + offset.y;
            break;
        }
        case Type::TARGET: {
            glm::vec2 t = LayOutUtil::Center(*targetY), ts = LayOutUtil::Size(*targetY);
            if (alignY == Align::UP) p.y = t.y + ts.y / 2 + hh + offset.y;
            if (alignY == Align::DOWN) p.y = t.y - ts.y / 2 - hh - offset.y;
            // Copies x too, and as the vertical pass runs last this replaces what LayOutX wrote.
            if (alignY == Align::SAME_POSTION) p = t;
            break;
        }
        case Type::BETWEEN_SIDE_TARGET:
            p.y = LayOutUtil::main().GetBetweenScreenCenter(*targetY, alignY) + offset.y;
            break;
        case Type::BETWEEN_TWO_TARGET:
            p.y = LayOutUtil::main().GetBetweenCenterY(*targetY, *targetY2) + offset.y;
            break;
        case Type::NONE:
            break;
    }
    // NONE gets here as well, so the banner height is applied even to a y that no placement
    // computed.
    FinishPosition(placed_, p, enableOffsetAdBanner);
}

void LayOutRelationH::Awake() {
    // Must come before the base Awake, which lays out immediately: set later, the first pass could
    // move the object in portrait.
    isOnlyForLandscape = true;
    LayOutRelation2::Awake();
}

void LayOutRelationV::Awake() {
    // Overrides whatever the field held, and precedes the base call because that already runs a
    // pass.
    isOnlyForPortrait = true;
    LayOutRelation2::Awake();
}
