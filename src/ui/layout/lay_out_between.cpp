/*
 * Centres an object in a gap along one axis: LayOut takes the current anchored position, replaces
 * x or y according to the type and align, and writes the result back. The midpoints come from
 * LayOutUtil; the checks at the top make sure the targets exist before they are dereferenced. The
 * setters store their value and run a pass at once.
 */
#include "ui/layout/lay_out_between.h"

#include "engine/scene/log.h"
#include "ui/layout/lay_out_util.h"

using engine::EnumEntry;
using engine::GameObject;

std::span<const EnumEntry<LayOutBetween::Type>> EnumNames(LayOutBetween::Type) {
    using T = LayOutBetween::Type;
    static constexpr EnumEntry<T> names[] = {
        {"NONE", T::NONE}, {"PARENT", T::PARENT}, {"TARGET", T::TARGET}, {"PARENT_SIDE_TARGET", T::PARENT_SIDE_TARGET}};
    return names;
}

namespace {

// Serves the debug log; a value absent from the table yields an empty string.
const char* AlignName(LayOutBase::Align align) {
    for (auto& entry : EnumNames(LayOutBase::Align{})) {
        if (entry.value == align) return entry.name;
    }
    return "";
}

}  // namespace

void LayOutBetween::Describe(engine::ClassBuilder<LayOutBetween>& c) {
    c.Base<LayOutBase>();
    c.Field("targetMain", &LayOutBetween::targetMain);
    c.Field("target2", &LayOutBetween::target2);
    c.Field("type", &LayOutBetween::type);
    c.Field("offset", &LayOutBetween::offset);
}

void LayOutBetween::SetOffset(glm::vec2 value) {
    offset = value;
    LayOut();
}

void LayOutBetween::SetType(Type value) {
    type = value;
    LayOut();
}

void LayOutBetween::LayOut() {
    GameObject& obj = object();
    if (!Enable() || !targetMain || !obj.isRect()) return;
    bool besideParent = type == Type::PARENT || type == Type::PARENT_SIDE_TARGET;
    // The parent of targetMain is tested, not the object's own, since the gap is measured from
    // targetMain to that parent's edge.
    if (besideParent && !LayOutUtil::HasRectParent(*targetMain)) return;
    if (type == Type::TARGET && !target2) return;
    LayOutUtil& util = LayOutUtil::main();
    // Starting from the current position keeps the axis that is not placed; an align that does not
    // fit the type leaves both as they were.
    glm::vec2 p = obj.rect()->anchoredPosition;
    if (besideParent) {
        // The offset keeps its sign at either edge, so 20 shifts the object right for LEFT and
        // RIGHT alike.
        if (align == Align::LEFT || align == Align::RIGHT)
            p.x = util.GetBetweenParentCenter(*targetMain, align) + offset.x;
        if (align == Align::UP || align == Align::DOWN)
            p.y = util.GetBetweenParentCenter(*targetMain, align, true) + offset.y;
    } else if (type == Type::TARGET) {
        if (align == Align::Horizontal) p.x = util.GetBetweenCenterX(*targetMain, *target2) + offset.x;
        if (align == Align::Vertical) p.y = util.GetBetweenCenterY(*targetMain, *target2) + offset.y;
    }
    engine::Log::Debug("LayOutBetween x=", p.x, " y=", p.y, " align=", AlignName(align));
    obj.SetAnchoredPosition(p);
}
