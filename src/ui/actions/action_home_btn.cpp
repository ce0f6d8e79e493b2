/*
 * Moves a button with tweens in two stages: a single slide to its resting place, whose completion
 * starts an endless bob around that place. The resting position must be set before the slide
 * starts, since both stages read it.
 */
#include "ui/actions/action_home_btn.h"

#include "engine/animation/tween_sequence.h"
#include "ui/view/ui_root.h"

void ActionHomeBtn::Describe(engine::ClassBuilder<ActionHomeBtn>& c) {
    c.Field("ptNormal", &ActionHomeBtn::ptNormal);
}

void ActionHomeBtn::RunAction() {
    engine::GameObject& self = object();
    float h = self.localRect().height;
    float canvasHeight = UIRoot::SizeCanvas().y;
    self.SetAnchoredPosition({0, -canvasHeight / 2 - h});
    engine::Tweens::LocalMove(*this, self, {ptNormal.x, ptNormal.y, 0}, timeAction).OnComplete([this] {
        RunActionUpDown();
        // Marks the end of the slide only; the bob goes on.
        isActionFinish = true;
    });
}

void ActionHomeBtn::RunActionUpDown() {
    engine::GameObject& self = object();
    float z = self.localPosition().z;
    float d = self.localRect().height * kBobShare;
    // With a slide of 0.3 seconds a leg takes 1.2 and a full round 4.8. The round ends at rest, so
    // the loop repeats without a jump.
    float leg = kBobLegs * timeAction;
    auto to = [&](float dy) { return engine::Tweens::LocalMove(*this, self, {ptNormal.x, ptNormal.y + dy, z}, leg); };
    engine::Tweens::NewSequence(*this)
        .AppendInterval(0)
        .Append(to(d))
        .Append(to(0))
        .Append(to(-d))
        .Append(to(0))
        .SetLoops(-1);
}
