/*
 * Computes the sizes that canvas objects ask for and places a group's children in rows or columns.
 * LayoutGroup::Refresh drives a pass: nested groups and fitters go first, a stamp of the inputs
 * decides whether there is work, then for width and after it height the totals are computed, the
 * fitter runs and the children are placed. The totals stay in totals_, where SetLayout and a
 * parent's GetLayoutSizes read them. children_ holds raw pointers and is filled just for the pass.
 * What GetLayoutSizes reads must also go into LayoutStamp, or a change to it starts no pass.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/canvas/content_size_fitter.h"

namespace engine {

namespace {
/// Below this a size or position counts as unchanged, so that a pass over a laid-out tree writes nothing.
constexpr float kUnchanged = 1e-3f;

bool Differs(float a, float b) {
    return std::abs(a - b) > kUnchanged;
}
}  // namespace

// Padding.

void FieldCodec<Padding>::Read(const Json& value, Padding& field, FieldContext& context) {
    float* parts[4] = {&field.left, &field.right, &field.top, &field.bottom};
    static constexpr const char* kNames[4] = {"left", "right", "top", "bottom"};
    if (value.is_array()) {
        if (value.size() != 4) context.Fail("expected padding [left, right, top, bottom]");
        for (int i = 0; i < 4; ++i) FieldCodec<float>::Read(value[i], *parts[i], context);
        return;
    }
    if (!value.is_object()) context.Fail("expected padding [left, right, top, bottom] or {\"left\": ...}");
    // Sides that the object form leaves out become 0 rather than keep their old value: {"left": 8}
    // gives 8, 0, 0, 0.
    field = Padding{};
    for (auto& [key, item] : value.items()) {
        const std::string& given = key;  // a lambda may not name a structured binding in every compiler
        auto* name = std::find_if(std::begin(kNames), std::end(kNames), [&](const char* n) { return given == n; });
        if (name == std::end(kNames)) context.Fail("padding has left, right, top and bottom, not '" + key + "'");
        FieldCodec<float>::Read(item, *parts[name - std::begin(kNames)], context);
    }
}

bool FieldCodec<Padding>::Write(const Padding& field, Json& out) {
    out = Json::array({field.left, field.right, field.top, field.bottom});
    return true;
}

// Stamps.

void StampHash::Add(uint64_t value) {
    // FNV-1a over the value's bytes.
    for (int i = 0; i < 8; ++i) {
        hash_ ^= (value >> (8 * i)) & 0xff;
        hash_ *= 1099511628211ull;
    }
}

void StampHash::Add(float value) {
    // Hashes the exact bits, so a change smaller than kUnchanged still alters the stamp, though
    // the pass it starts may write nothing.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

void StampHash::Add(std::string_view text) {
    // The length keeps neighbouring texts apart: "ab" then "c" feeds the hash other bytes than "a"
    // then "bc".
    Add(static_cast<uint64_t>(text.size()));
    for (char c : text) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 1099511628211ull;
    }
}

// Dead and disabled components add nothing, so switching one off shows in the stamp. A nested
// group counts by the totals of its last pass, which is why Refresh brings the children up to date
// before it takes its own stamp.
uint64_t LayoutStamp(const GameObject& object) {
    StampHash hash;
    for (auto& component : object.components()) {
        if (!component->IsAlive() || !component->enabled()) continue;
        if (auto* text = dynamic_cast<const Text*>(component.get())) {
            hash.Add(std::string_view(text->text));
            hash.Add(std::string_view(text->font));
            hash.Add(text->fontSize), hash.Add(text->lineSpacing), hash.Add(text->richText);
            hash.Add(static_cast<int>(text->horizontalOverflow));
            hash.Add(object.localRect().width);  // a wrapped text's height follows its width
        } else if (auto* image = dynamic_cast<const Image*>(component.get())) {
            // The sprite counts by its address, so putting in another one changes the stamp.
            hash.Add(image->sprite.get());
            hash.Add(static_cast<int>(image->type));
        } else if (auto* group = dynamic_cast<const LayoutGroup*>(component.get())) {
            for (int axis = 0; axis < 2; ++axis) {
                LayoutSizes sizes = group->sizes(axis);
                hash.Add(sizes.min), hash.Add(sizes.preferred), hash.Add(sizes.flexible);
            }
        } else if (auto* element = dynamic_cast<const LayoutElement*>(component.get())) {
            hash.Add(element->ignoreLayout);
            for (float value : {element->minWidth, element->minHeight, element->preferredWidth,
                                element->preferredHeight, element->flexibleWidth, element->flexibleHeight}) {
                hash.Add(value);
            }
        }
    }
    return hash.value();
}

// Content components combine by the largest value, then a LayoutElement replaces what it sets,
// wherever it stands among the components. A text preferring 120 with preferredWidth 80 gives 80;
// add minWidth 100 and the last step lifts preferred to 100.
LayoutSizes GetLayoutSizes(const GameObject& object, int axis) {
    LayoutSizes sizes;
    const LayoutElement* element = nullptr;
    for (auto& component : object.components()) {
        if (!component->IsAlive() || !component->enabled()) continue;
        if (auto* text = dynamic_cast<const Text*>(component.get())) {
            sizes.preferred = std::max(sizes.preferred, axis == 0 ? text->preferredWidth() : text->preferredHeight());
        } else if (auto* image = dynamic_cast<const Image*>(component.get())) {
            // A sliced picture adds no size; the other types prefer their sprite's own width or
            // height.
            if (image->sprite && image->type != ImageType::Sliced) {
                sizes.preferred = std::max(sizes.preferred, axis == 0 ? image->sprite->width : image->sprite->height);
            }
        } else if (auto* group = dynamic_cast<const LayoutGroup*>(component.get())) {
            LayoutSizes own = group->sizes(axis);
            sizes.min = std::max(sizes.min, own.min);
            sizes.preferred = std::max(sizes.preferred, own.preferred);
            sizes.flexible = std::max(sizes.flexible, own.flexible);
        } else if (auto* found = dynamic_cast<const LayoutElement*>(component.get())) {
            element = found;
        }
    }
    if (element) {
        float min = axis == 0 ? element->minWidth : element->minHeight;
        float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        // Zero overrides as well: minWidth 0 cancels a nested group's minimum.
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void RefreshLayout(GameObject& object) {
    // A group runs its object's fitter inside its own pass, so the fitter is called directly just
    // when no active group is there.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        group->Refresh();
    } else if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled()) {
        fitter->Refresh();
    }
}

void LayoutElement::Describe(ClassBuilder<LayoutElement>& c) {
    c.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    c.Field("minWidth", &LayoutElement::minWidth);
    c.Field("minHeight", &LayoutElement::minHeight);
    c.Field("preferredWidth", &LayoutElement::preferredWidth);
    c.Field("preferredHeight", &LayoutElement::preferredHeight);
    c.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    c.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

// The group.

void LayoutGroup::Describe(ClassBuilder<LayoutGroup>& c) {
    c.Field("padding", &LayoutGroup::padding);
    c.Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    for (auto& child : object().children()) {
        if (!child->IsAlive() || !child->activeSelf() || !child->isRect()) continue;
        if (auto* element = child->GetComponent<LayoutElement>();
            element && element->enabled() && element->ignoreLayout)
            continue;
        children_.push_back(child.get());
    }
}

uint64_t LayoutGroup::Stamp() const {
    StampHash hash;
    const GameObject& self = object();
    hash.Add(self.localRect().Size());
    hash.Add(padding.left), hash.Add(padding.right), hash.Add(padding.top), hash.Add(padding.bottom);
    hash.Add(static_cast<int>(childAlignment));
    AddSettings(hash);
    if (auto* fitter = self.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        hash.Add(static_cast<int>(fitter->horizontalFit)), hash.Add(static_cast<int>(fitter->verticalFit));
        if (self.parent()) hash.Add(self.parent()->localRect().Size());
    }
    // Hidden and ignored children are hashed too, so moving one starts a pass even though that
    // pass leaves it where it is. The order of the children counts, so swapping two of equal size
    // also shows.
    for (auto& child : self.children()) {
        const RectTransform* rect = child->rect();
        if (!child->IsAlive() || !rect) continue;
        hash.Add(child.get());
        hash.Add(child->activeSelf());
        hash.Add(rect->anchorMin), hash.Add(rect->anchorMax), hash.Add(rect->pivot), hash.Add(rect->sizeDelta);
        hash.Add(
            rect->anchoredPosition);  // a child moved by hand, or a new one where an old one was, goes back in place
        hash.Add(LayoutStamp(*child));
    }
    return hash.value();
}

bool LayoutGroup::Refresh() {
    // Children's groups and fitters first, so that the sizes they ask for are this frame's whatever the hook order.
    for (auto& child : object().children()) {
        if (child->IsAlive() && child->activeSelf()) RefreshLayout(*child);
    }
    uint64_t stamp = Stamp();
    if (!dirty_ && stamp == stamp_) return false;
    // Cleared before the pass, so a SetLayoutDirty call made during it holds for the next Refresh.
    dirty_ = false;
    CollectChildren();
    ContentSizeFitter* fitter = object().GetComponent<ContentSizeFitter>();
    if (fitter && !fitter->enabled()) fitter = nullptr;
    // Widths first: a wrapped text's height depends on the width it was given.
    for (int axis = 0; axis < 2; ++axis) {
        // The fitter needs this axis's totals, and SetLayout must come after it to place the
        // children in the size the fitter left.
        CalculateLayoutInput(axis);
        if (fitter) fitter->FitAxis(axis);
        SetLayout(axis);
    }
    // A child that is itself a group lays out for the size it was just given, in this frame.
    for (GameObject* child : children_) {
        if (child->IsAlive()) RefreshLayout(*child);
    }
    children_.clear();
    // Taken again because the pass itself moved and sized children; the stamp from before it would
    // differ next frame and start another pass.
    stamp_ = Stamp();
    return true;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totals_[axis] = LayoutSizes{min, preferred, flexible};
}

float LayoutGroup::RectSize(int axis) const {
    Rect rect = object().localRect();
    return axis == 0 ? rect.width : rect.height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchors run left to right along a row, and the rows top to bottom.
    int anchor = static_cast<int>(childAlignment);
    int column = anchor % 3;
    int row = anchor / 3;
    return (axis == 0 ? column : row) * 0.5f;
}

// In a group 200 wide with 10 of padding on each side, content 100 long leaves a surplus of 80;
// centred, it starts at 10 + 40 = 50. A negative surplus works the same way: centred content 220
// long starts at -10 and passes both edges by 10.
float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    float required = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = RectSize(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(GameObject& child, int axis, float pos, float size) {
    const RectTransform& rect = *child.rect();
    glm::vec2 anchorMin = rect.anchorMin, anchorMax = rect.anchorMax;
    glm::vec2 sizeDelta = rect.sizeDelta, position = rect.anchoredPosition;
    if (size < 0) size = sizeDelta[axis];
    // The left edge for widths, the top edge for heights.
    float edge = axis == 0 ? 0.0f : 1.0f;
    anchorMin[axis] = anchorMax[axis] = edge;
    sizeDelta[axis] = size;
    // The position is the pivot's distance from the edge, and heights count upwards, so places
    // below the top are negative. With pivot 0.5, pos 30 and size 40 give -30 - 20 = -50 on the
    // height axis; pos 10 and size 100 give 60 on the width axis.
    position[axis] = axis == 0 ? pos + size * rect.pivot.x : -pos - size * (1 - rect.pivot.y);
    if (anchorMin != rect.anchorMin || anchorMax != rect.anchorMax) child.SetAnchors(anchorMin, anchorMax);
    if (Differs(sizeDelta[axis], rect.sizeDelta[axis])) child.SetSizeDelta(sizeDelta);
    if (Differs(position[axis], rect.anchoredPosition[axis])) child.SetAnchoredPosition(position);
}

// Rows and columns.

void HorizontalOrVerticalLayoutGroup::Describe(ClassBuilder<HorizontalOrVerticalLayoutGroup>& c) {
    c.Base<LayoutGroup>();
    c.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    c.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    c.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    c.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    c.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Describe(ClassBuilder<HorizontalLayoutGroup>& c) {
    c.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Describe(ClassBuilder<VerticalLayoutGroup>& c) {
    c.Base<HorizontalOrVerticalLayoutGroup>();
}

// A new field that affects the layout has to be hashed here, or changing it starts no pass.
void HorizontalOrVerticalLayoutGroup::AddSettings(StampHash& hash) const {
    hash.Add(spacing);
    hash.Add(childControlWidth), hash.Add(childControlHeight);
    hash.Add(childForceExpandWidth), hash.Add(childForceExpandHeight);
}

// A child that keeps its own size gets equal min and preferred, so a short group cannot shrink its
// cell. Forced expansion lifts flexible to at least 1 and leaves a larger value as it is.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const GameObject& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = GetLayoutSizes(child, axis);
    } else {
        sizes.min = sizes.preferred = child.rect()->sizeDelta[axis];
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Take two children preferring 30 and 50, a spacing of 5 and 10 of padding in all. Along the row
// the preferred total is 10 + 35 + 55 - 5 = 95; across it the largest child decides, 50 + 10 = 60.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = axis == 0 ? this->padding.horizontal() : this->padding.vertical();
    LayoutSizes total{padding, padding, 0};
    // The axis across the row (heights of a horizontal group) takes the largest child; the one along it the sum.
    bool across = isVertical != (axis == 1);
    for (GameObject* child : children_) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, which is one too many. Without children there is
    // none to take back and the padding alone remains.
    if (!across && !children_.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    SetLayoutInputForAxis(total.min, total.preferred, total.flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = RectSize(axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    if (across) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (GameObject* child : children_) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            // A child with a flexible share fills the inner size; one without stops at its
            // preferred size. In a group of 100 with 5 of padding on each side, a child with min 0
            // and preferred 40 gets 90 or 40.
            float required = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its cell: 40 in a cell of 90,
                // centred, sits 25 in.
                float offsetInCell = (required - child->rect()->sizeDelta[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    LayoutSizes total = sizes(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // The total already includes the padding and GetStartOffset adds it again, so it is
            // taken off first.
            pos = GetStartOffset(axis, total.preferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // A surplus of 60 over shares of 1 and 2 is 20 per unit, so the children gain 20 and
            // 40.
            flexibleShare = surplus / total.flexible;
        }
    }
    // Short of room, children shrink from their preferred sizes towards their minimums.
    float minToPreferred = 0;
    // With a minimum of 100, a preferred total of 200 and a size of 150 the factor is 0.5, and a
    // child asking for 40 to 80 gets 60. At the minimum or below, the factor is 0 and children
    // overflow rather than shrink further. Equal totals would divide by zero; the factor then
    // stays 0, which changes nothing because each child's min and preferred are the same.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (GameObject* child : children_) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        // The shrinking and growing terms do not mix: a flexible share exists just when there is
        // room beyond the preferred total, and there children already have their preferred sizes.
        float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->rect()->sizeDelta[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Moves on by the cell, not by the child's own size, so children that keep their size
        // still spread out over the free room.
        pos += childSize + spacing;
    }
}

}  // namespace engine
