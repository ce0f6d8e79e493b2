#pragma once
/// A position rule that centres its object between an edge of `targetMain` and the same edge of their common parent,
/// or in the gap between `targetMain` and `target2`.
///
///     {"LayOutBetween": {"type": "PARENT", "align": "UP", "targetMain": "@CenterBar"}}   // above the bar
///     {"LayOutBetween": {"type": "TARGET", "align": "Horizontal", "targetMain": "@A", "target2": "@B"}}
///
/// The object shares `targetMain`'s parent. Below a target (`DOWN`) the parent's lower edge is taken as raised by the
/// ad banner, always. Without `targetMain` (or `target2`, for `TARGET`) the rule does nothing.

#include "engine/scene/handle.h"
#include "ui/layout/lay_out_base.h"

class LayOutBetween : public LayOutBase {
public:
    enum class Type { NONE, PARENT, TARGET, PARENT_SIDE_TARGET };

    engine::Ref<engine::GameObject> targetMain;
    engine::Ref<engine::GameObject> target2;
    Type type = Type::NONE;
    /// Added to the computed position.
    glm::vec2 offset{0, 0};

    static void Describe(engine::ClassBuilder<LayOutBetween>& c);
    void LayOut() override;
    void SetOffset(glm::vec2 value);
    void SetType(Type value);

    friend std::span<const engine::EnumEntry<Type>> EnumNames(Type);
};
