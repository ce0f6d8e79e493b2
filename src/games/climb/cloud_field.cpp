/*
 * Drifts the child clouds sideways and wraps them round a box that follows an object's height, so
 * the same clouds are reused for the whole climb.
 */
#include "games/climb/cloud_field.h"

#include <cmath>

#include "engine/scene/run.h"

namespace {
constexpr float kSpeedSpread = 0.6f;
}

void CloudField::Describe(engine::ClassBuilder<CloudField>& c) {
    c.Field("follow", &CloudField::follow);
    c.Field("band", &CloudField::band);
    c.Field("lift", &CloudField::lift);
    c.Field("drift", &CloudField::drift);
    c.Field("width", &CloudField::width);
}

void CloudField::Update() {
    if (!follow) return;
    float centre = follow->position().y + lift;
    float dt = run().time.deltaTime;
    // The child's position in the list picks its speed and direction: with drift 0.4 the first
    // three move at 0.4, -0.64 and 0.88.
    int index = 0;
    for (auto& child : object().children()) {
        engine::GameObject& cloud = *child;
        glm::vec3 p = cloud.position();
        // Alternate directions and speeds, so that the clouds pass each other.
        float speed = drift * (1 + kSpeedSpread * static_cast<float>(index % 3)) * (index % 2 ? -1.0f : 1.0f);
        p.x += speed * dt;
        if (p.x > width) p.x -= 2 * width;
        if (p.x < -width) p.x += 2 * width;
        // With the centre at 50 and a band of 40, a cloud at 29 moves to 69. It shifts one band
        // per frame at most and keeps its x.
        if (p.y < centre - band / 2) p.y += band;
        if (p.y > centre + band / 2) p.y -= band;
        cloud.SetPosition(p);
        ++index;
    }
}
