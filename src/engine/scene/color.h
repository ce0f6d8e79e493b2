#pragma once
/// A colour with straight alpha, each channel from 0 to 1. Templates write it "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].

#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/registry.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// "#RRGGBB" or "#RRGGBBAA"; black when the text is not one.
    static Color Hex(std::string_view text);
    static Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static Color Lerp(Color from, Color to, float t);

    glm::vec4 vec() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

template <>
struct FieldCodec<Color> {
    static void Read(const Json& value, Color& field, FieldContext& context);
    static bool Write(const Color& field, Json& out);
};

}  // namespace engine
