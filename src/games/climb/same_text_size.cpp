/*
 * Levels the best-fit texts under one object by letting each fit itself alone, then capping them
 * all at the smallest size found.
 */
#include "games/climb/same_text_size.h"

#include <algorithm>
#include <limits>

#include "engine/text/text_layout.h"

using namespace engine;

void SameTextSize::Describe(ClassBuilder<SameTextSize>&) {}

void SameTextSize::Gather() {
    for (Text* text : object().GetComponentsInChildren<Text>(true)) {
        if (text->bestFit) members_.push_back({Ref<Text>(text), text->bestFitMaxSize});
    }
}

void SameTextSize::Match() {
    if (members_.empty()) Gather();
    // Each measured at its own largest size, then all held to the smallest of what best fit chose.
    float shared = std::numeric_limits<float>::max();
    for (Member& member : members_) {
        Text* text = member.text.Get();
        if (!text || !text->object().activeInHierarchy() || text->text.empty()) continue;
        // The previous pass may have lowered this cap, so it is restored before measuring;
        // otherwise the sizes could only shrink.
        text->bestFitMaxSize = member.largest;
        shared = std::min(shared, text->Layout().fontSize);
    }
    if (shared == std::numeric_limits<float>::max()) return;
    for (Member& member : members_) {
        // The cast drops the fraction, so 41.7 caps at 41, never above the shared size.
        if (Text* text = member.text.Get()) text->bestFitMaxSize = std::min(member.largest, static_cast<int>(shared));
    }
}
