#pragma once
/// How a surface is shaded: a shader kind, blending, and named properties, as in `mat.SetColor("_Color", c)`.
/// Not a shader program: the renderer owns those. The properties each shader reads:
///   "_Color" (colour, white), "_MainTex" (texture, white), "_MainTex_ST" (vector: tiling xy, offset zw),
///   "_EmissionColor" (colour, black), "_Glossiness" (float 0..1, the highlight, default 0.2),
///   "_RimStrength" (float, times the light's rim, default 1). Unlit reads only colour, texture and tiling.
/// Other names are kept and returned, so components may carry their own.
///
///     auto wood = std::make_shared<Material>(ShaderKind::Lit);
///     wood->SetColor("_Color", {0.79f, 0.54f, 0.29f, 1});
///     glass->blend = BlendMode::Alpha;

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

class Texture;

/// Lit: the warm light, cool ambient, rim and fog. Unlit: colour and texture only (fogged unless `fog` is off).
enum class ShaderKind { Lit, Unlit };
/// Anything but Opaque is drawn after the opaque pass, back to front, without writing depth.
enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    explicit Material(ShaderKind kind = ShaderKind::Lit) : shader(kind) {}

    ShaderKind shader;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool fog = true;

    bool Transparent() const { return blend != BlendMode::Opaque; }

    void SetColor(std::string_view name, glm::vec4 value) { colors[std::string(name)] = value; }
    /// The stored colour, or `fallback` when there is none.
    glm::vec4 GetColor(std::string_view name, glm::vec4 fallback = glm::vec4(1.0f)) const;
    void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetVector(std::string_view name, glm::vec4 value) { vectors[std::string(name)] = value; }
    glm::vec4 GetVector(std::string_view name, glm::vec4 fallback = glm::vec4(0.0f)) const;
    /// Shared, so a material can never draw a texture that its cache has already let go of.
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    const Texture* GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

private:
    std::map<std::string, glm::vec4, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> vectors;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures;
};

}  // namespace engine
