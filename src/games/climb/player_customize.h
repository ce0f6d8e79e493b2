#pragma once
/// Dresses the climbing hands: a shirt is a material that the sleeve part of each hand model wears. The hands are
/// the scene's two hand models; their sleeve is the part built from the model's "Shirt" material.
///
/// Not the choice of shirt (`ShopSystem`) and not what is stored (`ShopSystem` stores "LeftShirt" and "RightShirt").
///
///     customize->SetShirtToBothHands(item.material);

#include <memory>

#include "engine/render/material.h"
#include "engine/render/world.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class PlayerCustomize : public engine::Component {
public:
    /// The left and right hands' models; each one's sleeve renderer wears the shirt.
    engine::Ref<engine::ModelInstance> handL;
    engine::Ref<engine::ModelInstance> handR;

    /// The name of the hand model's part that wears the shirt.
    static constexpr const char* kSleevePart = "Shirt";

    static void Describe(engine::ClassBuilder<PlayerCustomize>& c);

    void SetShirtToLeftHand(const std::shared_ptr<engine::Material>& shirt);
    void SetShirtToRightHand(const std::shared_ptr<engine::Material>& shirt);
    void SetShirtToBothHands(const std::shared_ptr<engine::Material>& shirt);
    void SetMaterialTo(const std::shared_ptr<engine::Material>& shirt, engine::ModelInstance* hand);

    /// The sleeve renderer of a hand, or nullptr when its model has none (or is not built yet).
    static engine::MeshRenderer* SleeveOf(engine::ModelInstance* hand);
};
