/*
 * Keeps a material's named properties in one map per value type; a look-up adds nothing, and a
 * missing name gives the caller's fallback or null.
 */
#include "engine/render/material.h"

namespace engine {

namespace {

// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
template <class Map, class T>
T Find(const Map& map, std::string_view name, T fallback) {
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

glm::vec4 Material::GetColor(std::string_view name, glm::vec4 fallback) const {
    return Find(colors, name, fallback);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return Find(floats, name, fallback);
}

glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
    return Find(vectors, name, fallback);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    // Null removes the entry, so HasProperty then no longer counts that name as a texture.
    if (texture) {
        textures[std::string(name)] = std::move(texture);
    } else if (auto found = textures.find(name); found != textures.end()) {
        textures.erase(found);
    }
}

// The pointer is borrowed: it lasts while this material or another owner holds the texture.
const Texture* Material::GetTexture(std::string_view name) const {
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second.get();
}

bool Material::HasProperty(std::string_view name) const {
    return colors.contains(name) || floats.contains(name) || vectors.contains(name) || textures.contains(name);
}

}  // namespace engine
