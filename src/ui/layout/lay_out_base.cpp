/*
 * Gives the layout rules their shared switches, geometry access and banner bookkeeping. A pass
 * asks Enable, computes a position and stores it through WritePosition or FinishPosition. Whether
 * the object is a sprite decides if positions mean local or anchored coordinates and which banner
 * unit applies, so reads and writes of one pass stay in the same space. StartPosition and
 * FinishPosition work as a pair on one Placed record, which is what keeps the banner height from
 * piling up over passes.
 */
#include "ui/layout/lay_out_base.h"

#include "engine/render/world.h"
#include "ui/layout/lay_out_util.h"
#include "ui/widgets/ui_image.h"

using engine::EnumEntry;
using engine::GameObject;

// The argument only picks the overload and its value is not read. The table is static, so the
// returned span stays valid after the call.
std::span<const EnumEntry<LayOutBase::Align>> EnumNames(LayOutBase::Align) {
    using A = LayOutBase::Align;
    static constexpr EnumEntry<A> names[] = {{"UP", A::UP},
                                             {"DOWN", A::DOWN},
                                             {"LEFT", A::LEFT},
                                             {"RIGHT", A::RIGHT},
                                             {"CENTER", A::CENTER},
                                             {"UP_LEFT", A::UP_LEFT},
                                             {"UP_RIGHT", A::UP_RIGHT},
                                             {"DOWN_LEFT", A::DOWN_LEFT},
                                             {"DOWN_RIGHT", A::DOWN_RIGHT},
                                             {"Horizontal", A::Horizontal},
                                             {"Vertical", A::Vertical},
                                             {"SAME_POSTION", A::SAME_POSTION}};
    return names;
}

std::span<const EnumEntry<LayOutBase::DispLayVertical>> EnumNames(LayOutBase::DispLayVertical) {
    using D = LayOutBase::DispLayVertical;
    static constexpr EnumEntry<D> names[] = {{"TOP_TO_BOTTOM", D::TOP_TO_BOTTOM}, {"BOTTOM_TO_TOP", D::BOTTOM_TO_TOP}};
    return names;
}

std::span<const EnumEntry<LayOutBase::DispLayHorizontal>> EnumNames(LayOutBase::DispLayHorizontal) {
    using D = LayOutBase::DispLayHorizontal;
    static constexpr EnumEntry<D> names[] = {{"LEFT_TO_RIGHT", D::LEFT_TO_RIGHT}, {"RIGHT_TO_LEFT", D::RIGHT_TO_LEFT}};
    return names;
}

std::span<const EnumEntry<LayOutBase::SideType>> EnumNames(LayOutBase::SideType) {
    using S = LayOutBase::SideType;
    static constexpr EnumEntry<S> names[] = {{"LEFT", S::LEFT}, {"RIGHT", S::RIGHT}, {"UP", S::UP}, {"DOWN", S::DOWN}};
    return names;
}

// Derived rules pull these fields in with c.Base<LayOutBase>() instead of listing them again.
void LayOutBase::Describe(engine::ClassBuilder<LayOutBase>& c) {
    c.Field("dispLayVertical", &LayOutBase::dispLayVertical);
    c.Field("dispLayHorizontal", &LayOutBase::dispLayHorizontal);
    c.Field("enableLayout", &LayOutBase::enableLayout);
    c.Field("enableHide", &LayOutBase::enableHide);
    c.Field("enableLandscape", &LayOutBase::enableLandscape);
    c.Field("enableOffsetAdBanner", &LayOutBase::enableOffsetAdBanner);
    c.Field("isOnlyForLandscape", &LayOutBase::isOnlyForLandscape);
    c.Field("isOnlyForPortrait", &LayOutBase::isOnlyForPortrait);
    c.Field("space", &LayOutBase::space);
    c.Field("align", &LayOutBase::align);
    c.Field("alignX", &LayOutBase::alignX);
    c.Field("alignY", &LayOutBase::alignY);
}

// With both orientation limits set, one of the two tests fails in either orientation, so the rule
// never runs.
bool LayOutBase::Enable() const {
    if (!enableLayout) return false;
    bool landscape = LayOutUtil::IsLandscape();
    if (isOnlyForLandscape && !landscape) return false;
    if (isOnlyForPortrait && landscape) return false;
    return true;
}

bool LayOutBase::IsUseLandscape() const {
    return LayOutUtil::IsLandscape() && enableLandscape;
}

int LayOutBase::GetChildCount(bool includeHide) const {
    return LayOutUtil::main().GetChildCount(object(), includeHide);
}

bool LayOutBase::IsSprite() const {
    return object().GetComponent<UISprite>() || object().GetComponent<engine::SpriteRenderer>();
}

engine::SpriteRenderer* LayOutBase::GetSpriteRenderer(GameObject& obj) {
    // A sprite view takes precedence: when its objSp is unset the result is null, even if obj
    // carries a renderer of its own.
    if (auto* sprite = obj.GetComponent<UISprite>()) {
        return sprite->objSp ? sprite->objSp->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
    return obj.GetComponent<engine::SpriteRenderer>();
}

glm::vec2 LayOutBase::ReadPosition() const {
    if (IsSprite()) return glm::vec2(object().localPosition());
    const engine::RectTransform* rect = object().rect();
    return rect ? rect->anchoredPosition : glm::vec2(0);
}

void LayOutBase::WritePosition(glm::vec2 position) {
    GameObject& obj = object();
    if (IsSprite()) {
        // Only x and y belong to layout; the object's z is passed back so its depth survives the
        // move.
        obj.SetLocalPosition({position.x, position.y, obj.localPosition().z});
    } else if (obj.isRect()) {
        obj.SetAnchoredPosition(position);
    }
}

// Applies the object's own local scale but no ancestor's: a 400 by 200 object at scale 0.5 gives
// (100, 50).
glm::vec2 LayOutBase::HalfSize(bool isOutSide) const {
    if (isOutSide) return glm::vec2(0);
    glm::vec3 scale = object().localScale();
    return LayOutUtil::Size(object()) * glm::vec2(scale.x, scale.y) / 2.0f;
}

float LayOutBase::AdBannerHeight() const {
    AdBannerHeights heights = LayOutUtil::main().AdBanner();
    return IsSprite() ? heights.world : heights.canvas;
}

// With y 300 before a banner of 100, the last pass wrote 400. Reading 400 again yields 300, while
// a y moved to 350 since then is kept as the new start.
glm::vec2 LayOutBase::StartPosition(const Placed& placed) const {
    glm::vec2 current = ReadPosition();
    // Only y carries the banner; a y that nobody moved since is taken back to where it stood before it.
    if (placed.has && current.y == placed.written.y) current.y = placed.beforeBanner.y;
    return current;
}

void LayOutBase::FinishPosition(Placed& placed, glm::vec2 beforeBanner, bool addBanner) {
    glm::vec2 position = beforeBanner;
    if (addBanner) position.y += AdBannerHeight();
    WritePosition(position);
    // Stores the position as read back, not as computed, because StartPosition compares for exact
    // equality with a later read.
    placed = {true, ReadPosition(), beforeBanner};
}
