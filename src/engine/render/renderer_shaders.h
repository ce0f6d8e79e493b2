/*
 * Turns vertices into lit, fogged or flat pixels for meshes, into tinted textured pixels for
 * quads, and into a gradient for the sky. The mesh and quad vertex stages hand the world position
 * on in vWorld, and the shared fog text is spliced in after that input is declared because it
 * measures the distance from it to the camera. Fog eases in with a smooth curve: a quarter of the
 * way through the range it is about 0.16 strong. Additive colours fade to black instead of the fog
 * colour, since adding fog would brighten what lies behind.
 */
#pragma once
/// The renderer's GLSL ES 3.00 sources; only renderer.cpp includes this.

namespace engine::shaders {

/// Fog shared by the mesh and quad fragment shaders; needs vWorld.
#define LADDER_FOG_GLSL                                                                                            \
    "uniform vec3 uCameraPos;\n"                                                                                   \
    "uniform vec3 uFogColor;\n"                                                                                    \
    "uniform vec2 uFogRange;\n"                                                                                    \
    "uniform bool uFog;\n"                                                                                         \
    "uniform bool uAdditive;\n"                                                                                    \
    "vec3 Fog(vec3 c) {\n"                                                                                         \
    "    if (!uFog || uFogRange.y <= uFogRange.x) return c;\n"                                                     \
    "    float f = clamp((distance(vWorld, uCameraPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);\n" \
    "    f = f * f * (3.0 - 2.0 * f);\n"                                                                           \
    "    return uAdditive ? c * (1.0 - f) : mix(c, uFogColor, f);\n"                                               \
    "}\n"

// Skins first, then places the vertex in the world, then pushes it along its unit normal, so
// uOutlineWidth stays in world units whatever the model's scale. Weights are divided by their sum:
// (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0), and a sum near zero falls back to the first joint
// alone. Joint indices are capped at 63 because the block holds 64 matrices. An instanced draw
// takes its matrix from uInstanceModels in place of uModel and works out the inverse transpose
// itself, which keeps normals perpendicular under uneven scaling.
inline const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uMainTexST;
uniform bool uSkinned;
uniform bool uInstanced;
uniform float uOutlineWidth;
layout(std140) uniform Joints { mat4 uJoints[64]; };
layout(std140) uniform Instances { mat4 uInstanceModels[64]; };
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 position = vec4(aPosition, 1.0);
    vec3 normal = aNormal;
    if (uSkinned) {
        uvec4 j = min(aJoints, uvec4(63u));
        float total = dot(aWeights, vec4(1.0));
        vec4 w = total > 0.0001 ? aWeights / total : vec4(1.0, 0.0, 0.0, 0.0);
        mat4 skin = w.x * uJoints[j.x] + w.y * uJoints[j.y] + w.z * uJoints[j.z] + w.w * uJoints[j.w];
        position = skin * position;
        normal = mat3(skin) * normal;
    }
    mat4 model = uModel;
    mat3 normalMatrix = uNormalMatrix;
    if (uInstanced) {
        model = uInstanceModels[gl_InstanceID];
        normalMatrix = transpose(inverse(mat3(model)));
    }
    vec4 world = model * position;
    vec3 n = normalize(normalMatrix * normal);
    world.xyz += n * uOutlineWidth;
    vWorld = world.xyz;
    vNormal = n;
    vUv = aUv * uMainTexST.xy + uMainTexST.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// uMode: 0 lit, 1 unlit, 2 flat colour (outlines).
inline const char* kMeshFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n" LADDER_FOG_GLSL R"(
uniform int uMode;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uEmission;
uniform float uGlossiness;
uniform float uRimStrength;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uRimColor;
uniform float uRimPower;
out vec4 outColor;
void main() {
    if (uMode == 2) {
        outColor = vec4(Fog(uColor.rgb), uColor.a);
        return;
    }
    vec4 albedo = uColor * vColor * texture(uMainTex, vUv);
    vec3 color = albedo.rgb + uEmission;
    if (uMode == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 v = normalize(uCameraPos - vWorld);
        vec3 l = -uLightDir;
        float ndl = dot(n, l);
        // Wrapped and smoothed, so that the shadow side turns softly, as on a rounded toy.
        float diffuse = clamp((ndl + 0.4) / 1.4, 0.0, 1.0);
        diffuse = diffuse * diffuse * (3.0 - 2.0 * diffuse);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 h = normalize(l + v);
        float highlight = pow(max(dot(n, h), 0.0), mix(12.0, 80.0, uGlossiness)) * uGlossiness * 0.6 * smoothstep(0.0, 0.2, ndl);
        float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), uRimPower) * uRimStrength;
        color = albedo.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight + uRimColor * rim + uEmission;
    }
    outColor = vec4(Fog(color), albedo.a);
}
)";

// There is no model matrix here, so aPosition must already be in world space; it is passed on
// unchanged as vWorld for the fog distance.
inline const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Pixels with alpha below 0.004, which includes one 8-bit step (1/255, about 0.0039), are
// discarded, so they write neither colour nor depth. Fog changes the colour but leaves alpha
// alone.
inline const char* kQuadFragment =
    "#version 300 es\n"
    "precision highp float;\n"
    "in vec3 vWorld;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n" LADDER_FOG_GLSL R"(
uniform sampler2D uMainTex;
out vec4 outColor;
void main() {
    vec4 c = texture(uMainTex, vUv) * vColor;
    if (c.a < 0.004) discard;
    outColor = vec4(Fog(c.rgb), c.a);
}
)";

// Builds one triangle that covers the whole viewport from gl_VertexID, with no vertex attributes:
// ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3). With z equal to w it lies on the far plane,
// at depth 1 under the default depth range, so a strict less-than test against a depth cleared to
// 1 would reject it.
inline const char* kSkyVertex = R"(#version 300 es
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// gl_FragCoord counts in pixels of the target, so uViewport must be in pixels too. With y = 100,
// height 400 and a band of 0 to 1, a fragment at 200 gets v = 0.25, a quarter of the way from
// horizon to top. The 0.001 floor avoids dividing by zero when both bounds are equal, which gives
// a nearly hard edge.
inline const char* kSkyFragment = R"(#version 300 es
precision highp float;
uniform vec4 uViewport;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec2 uBand;
out vec4 outColor;
void main() {
    float v = (gl_FragCoord.y - uViewport.y) / uViewport.w;
    float t = clamp((v - uBand.x) / max(uBand.y - uBand.x, 0.001), 0.0, 1.0);
    // A little noise below one step of 8-bit colour keeps a tall gradient from banding.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    outColor = vec4(mix(uHorizon.rgb, uTop.rgb, t) + noise / 255.0, 1.0);
}
)";

#undef LADDER_FOG_GLSL

}  // namespace engine::shaders
