#pragma once
/// Sizes its object to what the object's content asks for: a text's preferred size, or the size a layout group on the
/// same object needs for its children.
///
///     auto* fitter = contentObject.AddComponent<ContentSizeFitter>();
///     fitter->verticalFit = FitMode::PreferredSize;     // a list that grows with its rows
///
/// It fits in LateUpdate when the content changed, width first (a wrapped text's height follows its width). With a
/// layout group beside it, the group's pass fits the object between measuring and placing the children.
/// Not a layout of the children: it only sets its own object's size, keeping its anchors.

#include "engine/canvas/layout_group.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
inline std::span<const EnumEntry<FitMode>> EnumNames(FitMode) {
    static constexpr EnumEntry<FitMode> names[] = {{"Unconstrained", FitMode::Unconstrained},
                                                   {"MinSize", FitMode::MinSize},
                                                   {"PreferredSize", FitMode::PreferredSize}};
    return names;
}

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void Describe(ClassBuilder<ContentSizeFitter>& c);
    /// Fits now if the content changed since the last fit; returns whether it did.
    bool Refresh();
    /// Sets the size on one axis (0: width, 1: height) from the content's sizes, if that axis is fitted.
    void FitAxis(int axis);

    void OnEnable() override { stamp_ = 0; }
    void LateUpdate() override { Refresh(); }

private:
    uint64_t Stamp() const;
    uint64_t stamp_ = 0;
};

}  // namespace engine
