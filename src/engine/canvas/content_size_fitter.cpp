#include "engine/canvas/content_size_fitter.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kUnchanged = 1e-3f;
}

void ContentSizeFitter::Describe(ClassBuilder<ContentSizeFitter>& c) {
    c.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    c.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

uint64_t ContentSizeFitter::Stamp() const {
    StampHash hash;
    const GameObject& self = object();
    hash.Add(static_cast<int>(horizontalFit)), hash.Add(static_cast<int>(verticalFit));
    hash.Add(self.rect() ? self.rect()->sizeDelta : glm::vec2(0));
    if (self.parent()) hash.Add(self.parent()->localRect().Size());
    hash.Add(LayoutStamp(self));
    return hash.value() | 1;  // never 0, which means "not fitted yet"
}

bool ContentSizeFitter::Refresh() {
    // A layout group on the same object fits it during its own pass.
    if (auto* group = object().GetComponent<LayoutGroup>(); group && group->enabled()) return group->Refresh();
    uint64_t stamp = Stamp();
    if (stamp == stamp_) return false;
    FitAxis(0);
    FitAxis(1);
    stamp_ = Stamp();
    return true;
}

void ContentSizeFitter::FitAxis(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    GameObject& self = object();
    if (mode == FitMode::Unconstrained || !self.rect()) return;
    LayoutSizes sizes = GetLayoutSizes(self, axis);
    float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    // The size is kept with the current anchors: a stretched axis keeps the parent's share.
    const RectTransform& rect = *self.rect();
    float parentSize = self.parent() ? self.parent()->localRect().Size()[axis] : 0;
    glm::vec2 sizeDelta = rect.sizeDelta;
    sizeDelta[axis] = size - parentSize * (rect.anchorMax[axis] - rect.anchorMin[axis]);
    if (std::abs(sizeDelta[axis] - rect.sizeDelta[axis]) > kUnchanged) self.SetSizeDelta(sizeDelta);
}

}  // namespace engine
