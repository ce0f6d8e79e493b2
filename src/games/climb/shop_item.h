#pragma once
/// One shirt of the climb's shop: its id (also the preference key of its unlock), whether the template gives it for
/// free, its card picture and the material the sleeves wear. A plain record in `ShopSystem::items`.
///
///     "items": [{"id": "shirt_0", "unlocked": true, "image": "App/UI/Climb/Shop/shirt_0",
///                "material": "App/Model/Climb/Shirt/shirt_0"}]
///
/// "material" names the shirt's texture; the material is made from it, lit, with the texture repeated round the
/// sleeve. Not the card (`ItemCard`) and not the dressing of the hands (`PlayerCustomize`).

#include <memory>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"

struct ShopItem {
    std::string id;
    bool unlocked = false;
    std::shared_ptr<engine::Sprite> image;
    std::shared_ptr<engine::Material> material;
};

/// The shirt's material from its texture path; nullptr with `error` set when the texture does not load.
std::shared_ptr<engine::Material> MakeShirtMaterial(engine::Run& run, const std::string& texturePath,
                                                    std::string* error);

namespace engine {
template <>
struct FieldCodec<ShopItem> {
    static void Read(const Json& value, ShopItem& field, FieldContext& context);
    static bool Write(const ShopItem& field, Json& out);
};
}  // namespace engine
