/*
 * Moves a cloud along its local x every frame and wraps it between two bounds, whichever way it
 * drifts.
 */
#include "screens/home/cloud_drift.h"

#include "engine/scene/run.h"

void CloudDrift::Describe(engine::ClassBuilder<CloudDrift>& c) {
    c.Field("speed", &CloudDrift::speed);
    c.Field("minX", &CloudDrift::minX);
    c.Field("maxX", &CloudDrift::maxX);
}

void CloudDrift::Update() {
    glm::vec3 position = object().localPosition();
    position.x += speed * run().time.deltaTime;
    // The overshoot is carried over: with bounds -12 and 12, a step to 12.05 lands at -11.95, so
    // the pace stays even.
    if (position.x > maxX) position.x = minX + (position.x - maxX);
    if (position.x < minX) position.x = maxX - (minX - position.x);
    object().SetLocalPosition(position);
}
