#pragma once
/// Clouds at every height of the climb: a fixed set of clouds kept in a band round the camera's height, drifting
/// sideways. A cloud that leaves the band above or below comes back on the other side at a new spot, so the sky is
/// never empty however high the climber gets, and the cost never grows.
///
/// Not the clouds' looks: its children are the clouds (models), placed by the template.
///
///     {"name": "Clouds", "CloudField": {"follow": "@CameraRig", "band": 40, "drift": 0.4}, "children": [...]}

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class CloudField : public engine::Component {
public:
    engine::Ref<engine::GameObject> follow;
    /// Height of the band, centred a little above the followed object.
    float band = 40;
    float lift = 8;
    /// Sideways speed in units a second; each cloud drifts at its own share of it.
    float drift = 0.4f;
    /// Clouds wrap round at this distance to the side.
    float width = 30;

    static void Describe(engine::ClassBuilder<CloudField>& c);
    void Update() override;
};
