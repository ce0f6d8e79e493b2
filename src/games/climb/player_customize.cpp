/*
 * Puts a shirt material on the sleeve renderer of one or both hand models. The setters go through
 * SetMaterialTo, which looks the sleeve up anew each time, so no renderer pointer is kept.
 */
#include "games/climb/player_customize.h"

using namespace engine;

void PlayerCustomize::Describe(ClassBuilder<PlayerCustomize>& c) {
    c.Field("handL", &PlayerCustomize::handL);
    c.Field("handR", &PlayerCustomize::handR);
}

void PlayerCustomize::SetShirtToLeftHand(const std::shared_ptr<Material>& shirt) {
    SetMaterialTo(shirt, handL.Get());
}

void PlayerCustomize::SetShirtToRightHand(const std::shared_ptr<Material>& shirt) {
    SetMaterialTo(shirt, handR.Get());
}

void PlayerCustomize::SetShirtToBothHands(const std::shared_ptr<Material>& shirt) {
    SetMaterialTo(shirt, handL.Get());
    SetMaterialTo(shirt, handR.Get());
}

void PlayerCustomize::SetMaterialTo(const std::shared_ptr<Material>& shirt, ModelInstance* hand) {
    // Without a shirt the sleeve keeps what it wears.
    if (!shirt) return;
    if (MeshRenderer* sleeve = SleeveOf(hand)) sleeve->material = shirt;
}

MeshRenderer* PlayerCustomize::SleeveOf(ModelInstance* hand) {
    if (!hand) return nullptr;
    MeshRenderer* found = nullptr;
    hand->object().Walk([&](GameObject& part) {
        // The first part with that name and a renderer wins; later ones are ignored.
        if (!found && part.name == kSleevePart) found = part.GetComponent<MeshRenderer>();
    });
    return found;
}
