#pragma once
/// A cloud of the home backdrop that drifts sideways for ever: it moves along its local x at `speed` units a second
/// and, past `maxX`, comes back in at `minX`, out of sight on either side.
///
/// Not the climb's clouds, which the climb scene moves with the camera.
///
///     {"name": "Cloud", "pos": [-3, 4, 14], "CloudDrift": {"speed": 0.25, "minX": -12, "maxX": 12}}

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class CloudDrift : public engine::Component {
public:
    float speed = 0.2f;
    float minX = -10;
    float maxX = 10;

    static void Describe(engine::ClassBuilder<CloudDrift>& c);
    void Update() override;
};
