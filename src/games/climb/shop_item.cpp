#include "games/climb/shop_item.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "engine/render/texture_loader.h"
#include "engine/scene/run.h"

using namespace engine;

namespace {
constexpr float kShirtGloss = 0.12f;

/// The shirts' materials of this run, one per texture, so that every new climb dresses from the same ones.
struct ShirtMaterials {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byPath;
};
}  // namespace

std::shared_ptr<Material> MakeShirtMaterial(Run& run, const std::string& texturePath, std::string* error) {
    auto& cache = run.Main<ShirtMaterials>().byPath;
    if (auto it = cache.find(texturePath); it != cache.end()) return it->second;
    // Decoded here and not kept as a picture: only the material's texture needs the pixels.
    std::optional<std::string> bytes = run.assets.ReadResource(texturePath, {".png", ".jpg", ".jpeg"});
    if (!bytes) {
        if (error) *error = "no picture '" + texturePath + "'";
        return nullptr;
    }
    std::shared_ptr<Texture2D> picture = LoadTextureBytes(*bytes, texturePath, error);
    if (!picture) return nullptr;
    // The sleeve's uv runs once round the arm and along it in the same units: a repeated square keeps its pattern.
    auto texture =
        std::make_shared<Texture>(picture->pixels, TextureOptions{TextureFilter::Linear, TextureWrap::Repeat, true});
    auto material = std::make_shared<Material>(ShaderKind::Lit);
    material->SetTexture("_MainTex", texture);
    material->SetColor("_Color", glm::vec4(1.0f));
    material->SetFloat("_Glossiness", kShirtGloss);
    cache.emplace(texturePath, material);
    return material;
}

namespace engine {

void FieldCodec<ShopItem>::Read(const Json& value, ShopItem& field, FieldContext& context) {
    if (!value.is_object()) context.Fail("a shirt {\"id\", \"unlocked\", \"image\", \"material\"}");
    for (auto& [key, item] : value.items()) {
        if (key == "id") {
            FieldCodec<std::string>::Read(item, field.id, context);
        } else if (key == "unlocked") {
            FieldCodec<bool>::Read(item, field.unlocked, context);
        } else if (key == "image") {
            FieldCodec<std::shared_ptr<Sprite>>::Read(item, field.image, context);
        } else if (key == "material") {
            std::string path;
            FieldCodec<std::string>::Read(item, path, context);
            if (path.empty()) continue;
            std::string error;
            field.material = MakeShirtMaterial(Run::Current(), path, &error);
            if (!field.material) context.Fail("the shirt's texture: " + error);
        } else {
            context.Fail("a shirt has no '" + key + "'");
        }
    }
    if (field.id.empty()) context.Fail("a shirt needs an \"id\"");
}

bool FieldCodec<ShopItem>::Write(const ShopItem& field, Json& out) {
    out = Json{{"id", field.id}, {"unlocked", field.unlocked}};
    return true;
}

}  // namespace engine
