#pragma once
/// Gives the best-fit texts below its object one size: the largest at which every one of them fits. Two buttons side
/// by side then read alike, though one word is much longer than the other in some languages. Each text keeps its
/// own largest size from the template, so a shorter word in another language grows back.
///
///     {"name": "Buttons", "SameTextSize": {}, "children": [...]}

#include <vector>

#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/registry.h"

class SameTextSize : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<SameTextSize>& c);
    void Start() override { Match(); }
    void LateUpdate() override { Match(); }
    void Match();

private:
    struct Member {
        engine::Ref<engine::Text> text;
        int largest;
    };
    void Gather();

    std::vector<Member> members_;
};
