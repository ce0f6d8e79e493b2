/*
 * Draws a frame's meshes, sprites, particles and text into a render target, camera by camera, with
 * OpenGL ES 3. Render binds the target, builds the GL objects when their context is gone, sets
 * context-wide defaults and runs a fresh Pass per camera. A pass clears its viewport, gathers what
 * survives the layer and frustum tests into an opaque and a blended list, and sorts both. Opaque
 * bodies are drawn first, then the sky if depth was cleared, then the opaque bodies' outlines, and
 * last the blended entries. GL state carries over from step to step, so the order of calls
 * matters.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/batch2d.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer_shaders.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace engine {

// Left-handed with +z forward; depth runs from -1 at the near plane to 1 at the far one, the range
// Frustum takes its planes from. The horizontal scale is divided by the aspect, so the floor of
// 1e-4 keeps a zero-width view from dividing by zero. nearPlane must be above zero and differ from
// farPlane.
glm::mat4 PerspectiveProjection(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(glm::radians(fovYDegrees), std::max(aspect, 1e-4f), nearPlane, farPlane);
}

// Only the half height is given and the width follows from the aspect: a half height of 5 at
// aspect 2 shows 20 units across and 10 up. Handedness and depth range match
// PerspectiveProjection, so culling and sorting treat both alike.
glm::mat4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane) {
    float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

// Builds the camera's placement in the world (rotate, then move) and inverts it. A camera at (0,
// 0, -10) with no rotation takes the world origin to (0, 0, 10), in front of it, since +z is
// forward.
glm::mat4 ViewMatrix(glm::vec3 position, glm::quat rotation) {
    glm::mat4 placed = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(placed);
}

namespace {

// The quad index buffer is 16-bit: 8192 quads use 32768 vertices, so the highest index is 32767.
// Above 16384 quads the cast in CreateQuadBuffers would wrap round.
constexpr int kMaxWorldQuads = 8192;
// Also sizes the instance buffer and caps a run in DrawOpaque, so it has to change together with
// the shader.
constexpr int kMaxInstances = 64;  // the Instances block's length in the mesh shader
// An 8-bit stencil holds 0 to 255, and 0 is kept for pixels that no outlined body has drawn.
constexpr int kOutlineStencilValues = 255;

// Positions are already in world space, so quads of many sprites, particle systems and texts can
// share one draw with no model matrix. The attribute offsets in CreateQuadBuffers follow this
// layout.
struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    Color8 color;
};

/// Uniform locations of one program, looked up once.
struct Uniforms {
    // A location stays -1 when the program has no such uniform, and GL ignores a write to -1. That
    // lets one struct, and SetPassUniforms, serve programs with different uniforms.
    unsigned program = 0;
    int model = -1, normalMatrix = -1, viewProjection = -1, mainTexST = -1, skinned = -1, instanced = -1;
    int outlineWidth = -1;
    int mode = -1, color = -1, mainTex = -1, emission = -1, glossiness = -1, rimStrength = -1;
    int lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1, rimColor = -1, rimPower = -1;
    int cameraPos = -1, fogColor = -1, fogRange = -1, fog = -1, additive = -1;
    int viewport = -1, top = -1, horizon = -1, band = -1;

    void Find(unsigned id) {
        program = id;
        auto at = [id](const char* name) { return glGetUniformLocation(id, name); };
        model = at("uModel"), normalMatrix = at("uNormalMatrix"), viewProjection = at("uViewProjection");
        mainTexST = at("uMainTexST"), skinned = at("uSkinned"), instanced = at("uInstanced");
        outlineWidth = at("uOutlineWidth");
        mode = at("uMode"), color = at("uColor"), mainTex = at("uMainTex"), emission = at("uEmission");
        glossiness = at("uGlossiness"), rimStrength = at("uRimStrength"), lightDir = at("uLightDir");
        lightColor = at("uLightColor"), ambientSky = at("uAmbientSky"), ambientGround = at("uAmbientGround");
        rimColor = at("uRimColor"), rimPower = at("uRimPower"), cameraPos = at("uCameraPos");
        fogColor = at("uFogColor"), fogRange = at("uFogRange"), fog = at("uFog"), additive = at("uAdditive");
        viewport = at("uViewport"), top = at("uTop"), horizon = at("uHorizon"), band = at("uBand");
    }
};

// The six sides of the view volume in world space, facing inwards: a point is inside a plane when
// its dot product with it is not negative. The planes are not normalised, so the sign of that
// product is usable but not its size as a distance.
struct Frustum {
    glm::vec4 planes[6]{};

    explicit Frustum(const glm::mat4& m) {
        glm::vec4 rows[4];
        // glm stores columns, so m[0][i] to m[3][i] collects row i. A clip-space point is inside
        // when -w <= x <= w, and likewise for y and z; each half of that becomes row 3 plus or
        // minus another row.
        for (int i = 0; i < 4; ++i) rows[i] = {m[0][i], m[1][i], m[2][i], m[3][i]};
        planes[0] = rows[3] + rows[0], planes[1] = rows[3] - rows[0];
        planes[2] = rows[3] + rows[1], planes[3] = rows[3] - rows[1];
        planes[4] = rows[3] + rows[2], planes[5] = rows[3] - rows[2];
    }

    // Tests only the corner farthest along the plane's normal: if that one is outside, the whole
    // box is. For the plane x >= -5, stored as (1, 0, 0, 5), a box from x -8 to -6 gives -6 + 5 =
    // -1 and is dropped, while one from -8 to -4 gives 1 and stays. A box outside near a corner of
    // the volume can still pass, which costs a draw but loses nothing.
    bool Sees(const BoundingBox& box) const {
        if (box.empty) return false;
        for (const glm::vec4& p : planes) {
            glm::vec3 far{p.x > 0 ? box.max.x : box.min.x, p.y > 0 ? box.max.y : box.min.y,
                          p.z > 0 ? box.max.z : box.min.z};
            if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0.0f) return false;
        }
        return true;
    }
};

enum class EntryKind { Mesh, Sprite, Particles, Text };

// One thing to draw. The kind says which list of the frame index points into, and also what
// stateKey really is: a Material for Mesh, a Texture (possibly null) for the others. DrawMeshEntry
// and AddQuads cast it back on that basis.
struct Entry {
    EntryKind kind;
    int index;
    int sortOrder;
    float depth;           // view-space distance along the camera's axis
    const void* stateKey;  // material or texture, to group like with like
};

void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (blend == BlendMode::Additive) {
        // Light adds to the colour in proportion to its alpha, while the target's own alpha is
        // left as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has its own factors so that coverage builds up properly: 0.5 over 0.5 gives 0.5 +
        // 0.5 * 0.5 = 0.75. With the colour's factors it would come to 0.5, and a captured picture
        // would be too transparent.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

glm::vec3 Rgb(glm::vec4 c) {
    return {c.r, c.g, c.b};
}

}  // namespace

// ---- GPU objects, made again whenever the context changes

struct Renderer::Gpu {
    uint64_t context = 0;
    bool ready = false;
    Uniforms mesh, quad, sky;
    unsigned jointBuffer = 0, instanceBuffer = 0, quadVao = 0, quadVertices = 0, quadIndices = 0, emptyVao = 0;
    Texture white = Texture::White();
    Material defaultMaterial;

    // Runs with a context current, the first time and again once the recorded context is gone. The
    // old names are simply overwritten, as they ended with their context. The context is recorded
    // before the programs are built, so after a failed build ready stays false and Render gives up
    // early instead of compiling again each frame.
    void Create() {
        context = gpu::Current();
        mesh.Find(gpu::BuildProgram("mesh", shaders::kMeshVertex, shaders::kMeshFragment));
        quad.Find(gpu::BuildProgram("world quads", shaders::kQuadVertex, shaders::kQuadFragment));
        sky.Find(gpu::BuildProgram("sky", shaders::kSkyVertex, shaders::kSkyFragment));
        ready = mesh.program && quad.program && sky.program;
        if (!ready) return;
        // Binding points 0 for joints and 1 for instances are repeated in UploadJoints,
        // DrawInstances and Render; all must agree. A block missing from the linked program gives
        // GL_INVALID_INDEX and is skipped.
        unsigned block = glGetUniformBlockIndex(mesh.program, "Joints");
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(mesh.program, block, 0);
        block = glGetUniformBlockIndex(mesh.program, "Instances");
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(mesh.program, block, 1);
        glGenBuffers(1, &jointBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, jointBuffer);
        // Full size from the start, because later uploads use glBufferSubData, which cannot grow a
        // buffer. UploadJoints and DrawOpaque keep their counts within these limits.
        glBufferData(GL_UNIFORM_BUFFER, kMaxJoints * sizeof(glm::mat4), nullptr, GL_DYNAMIC_DRAW);
        glGenBuffers(1, &instanceBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, instanceBuffer);
        glBufferData(GL_UNIFORM_BUFFER, kMaxInstances * sizeof(glm::mat4), nullptr, GL_DYNAMIC_DRAW);
        glGenVertexArrays(1, &emptyVao);
        CreateQuadBuffers();
    }

    // The vertex array records the attribute layout and the index buffer, so both are set while it
    // is bound, and it is unbound at the end so that later index buffer bindings do not land in
    // it. The vertex buffer gets its storage only in FlushQuads.
    void CreateQuadBuffers() {
        glGenVertexArrays(1, &quadVao);
        glBindVertexArray(quadVao);
        glGenBuffers(1, &quadVertices);
        glBindBuffer(GL_ARRAY_BUFFER, quadVertices);
        GLsizei stride = sizeof(QuadVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(QuadVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
        glEnableVertexAttribArray(2);
        // GL_TRUE turns the bytes 0 to 255 into 0.0 to 1.0 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(QuadVertex, color)));
        std::vector<uint16_t> indices;
        indices.reserve(size_t{kMaxWorldQuads} * 6);
        for (int q = 0; q < kMaxWorldQuads; ++q) {
            // Two triangles over corners 0 to 3 in the order PushQuad stores them. Quad 1 gets 4,
            // 5, 6, 4, 6, 7. The pattern never changes, so one static buffer serves any number of
            // quads up to the limit.
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(q * 4 + i));
        }
        glGenBuffers(1, &quadIndices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
    }

    ~Gpu() {
        // The names mean something only in the context that made them; in another one they could
        // belong to other objects. Names still 0 after a failed build are ignored by GL.
        if (!gpu::IsAlive(context)) return;
        glDeleteProgram(mesh.program);
        glDeleteProgram(quad.program);
        glDeleteProgram(sky.program);
        glDeleteBuffers(1, &jointBuffer);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteBuffers(1, &quadVertices);
        glDeleteBuffers(1, &quadIndices);
        glDeleteVertexArrays(1, &quadVao);
        glDeleteVertexArrays(1, &emptyVao);
    }
};

// ---- one camera's pass

struct Renderer::Pass {
    // The gpu objects, stats, frame and camera are borrowed, and entries keep pointers to the
    // frame's materials and textures. All of them must outlive the pass, which Render ensures by
    // making it on the stack for one camera.
    Renderer::Gpu& gpu;
    RenderStats& stats;
    const RenderFrame& frame;
    const CameraView& camera;
    glm::mat4 viewProjection;
    // Has to be declared after viewProjection: members are initialised in declaration order, and
    // this one is built from it.
    Frustum frustum;
    glm::vec3 cameraPosition{};
    glm::vec3 cameraRight{}, cameraUp{}, cameraForward{};
    // Place fills both. The opaque list holds only Mesh entries, since sprites, particles and text
    // are gathered as blended; SortOpaque and DrawOpaque rely on that when they look up
    // frame.items.
    std::vector<Entry> opaque, blended;
    std::vector<Entry> sorted;      // the opaque entries in drawing order, while they are sorted
    std::vector<float> groupDepth;  // each opaque entry's group's nearest depth
    std::vector<size_t> opaqueOrder;
    bool skyLast = false;
    glm::ivec4 skyViewport{0};
    // Vertices waiting for one draw, four per quad, all with quadTexture and quadBlend. Whoever
    // changes either of those must call FlushQuads first.
    std::vector<QuadVertex> quads;
    const Texture* quadTexture = nullptr;
    BlendMode quadBlend = BlendMode::Alpha;
    int nextStencil = 0;
    std::vector<std::pair<int, int>> groupStencils;  // outline group, stencil value
    std::vector<std::pair<int, int>> hulls;  // item, stencil value: opaque outlines drawn after all opaque bodies
    std::vector<glm::mat4> instanceModels;

    Pass(Renderer::Gpu& g, RenderStats& s, const RenderFrame& f, const CameraView& c)
        : gpu(g), stats(s), frame(f), camera(c), viewProjection(c.projection * c.view), frustum(viewProjection) {
        // The inverse of the view is the camera's placement: its columns are right, up, forward
        // and position. Normalising removes any scale, so Depth gives world units and particles
        // keep their size.
        glm::mat4 placed = glm::inverse(c.view);
        cameraPosition = glm::vec3(placed[3]);
        cameraRight = glm::normalize(glm::vec3(placed[0]));
        cameraUp = glm::normalize(glm::vec3(placed[1]));
        cameraForward = glm::normalize(glm::vec3(placed[2]));
    }

    // One bit per layer; the layer wraps at 32, so layer 33 tests bit 1. The wrap also keeps the
    // shift within the width of the mask.
    bool Visible(int layer) const { return (camera.cullingMask >> (static_cast<unsigned>(layer) & 31u)) & 1u; }
    float Depth(glm::vec3 point) const { return glm::dot(point - cameraPosition, cameraForward); }

    // DrawOpaque fills hulls as it goes, so the outlines can only follow it. They also come after
    // the sky, so that a see-through outline blends with the sky behind it.
    void Run(RenderTarget& target) {
        Begin(target);
        Gather();
        SortOpaque();
        // sortOrder decides first, then the farthest goes first, as blending needs what lies
        // behind to be there already. Ties keep the order in which they were gathered.
        std::stable_sort(blended.begin(), blended.end(), [](const Entry& a, const Entry& b) {
            if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
            return a.depth > b.depth;
        });
        DrawOpaque();
        if (skyLast) DrawSky(skyViewport);
        for (auto [item, stencil] : hulls) DrawOutline(frame.items[item], stencil);
        for (const Entry& e : blended) {
            if (e.kind == EntryKind::Mesh) {
                // Waiting quads lie before this mesh in the order, so they must reach the target
                // first.
                FlushQuads();
                DrawMeshEntry(e);
            } else {
                AddQuads(e);
            }
        }
        FlushQuads();
        // The scissor test also clips clears and framebuffer blits, so it must not stay on after
        // the pass.
        glDisable(GL_SCISSOR_TEST);
    }

    // Turns the camera's viewport from fractions of the target into pixels: x 0.25 on a target
    // 1080 wide becomes 270. The scissor gets the same rectangle because glClear ignores the
    // viewport and would otherwise wipe the other cameras' areas.
    void Begin(RenderTarget& target) {
        glm::vec2 size{static_cast<float>(target.Width()), static_cast<float>(target.Height())};
        glm::ivec4 px{static_cast<int>(std::lround(camera.viewport.x * size.x)),
                      static_cast<int>(std::lround(camera.viewport.y * size.y)),
                      static_cast<int>(std::lround(camera.viewport.z * size.x)),
                      static_cast<int>(std::lround(camera.viewport.w * size.y))};
        glViewport(px.x, px.y, px.z, px.w);
        glScissor(px.x, px.y, px.z, px.w);
        glEnable(GL_SCISSOR_TEST);
        GLbitfield mask = 0;
        if (camera.clearColor) {
            glm::vec4 c = *camera.clearColor;
            glClearColor(c.r, c.g, c.b, c.a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        if (camera.clearDepth) mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        // glClear obeys the write masks, and an earlier pass can leave depth writes off after its
        // sky or quads. Without this the depth clear would do nothing.
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        if (mask) glClear(mask);
        // Over a cleared depth the sky goes after the opaque bodies and fills only what they left uncovered.
        skyLast = camera.sky && camera.clearDepth;
        skyViewport = px;
        // With depth kept from an earlier camera, a depth-tested sky would stay hidden behind that
        // camera's bodies. Here it is painted first, with no depth test, over the whole viewport.
        if (camera.sky && !skyLast) DrawSky(px);
        SetPassUniforms(gpu.mesh);
        SetPassUniforms(gpu.quad);
        // Must follow the early sky, which switches the depth test off.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }

    // At the far plane: drawn last, the depth test keeps it behind everything.
    void DrawSky(glm::ivec4 px) {
        if (skyLast) {
            glEnable(GL_DEPTH_TEST);
            // The cleared depth is the far plane's own value, so a strict less-than would reject
            // the sky everywhere.
            glDepthFunc(GL_LEQUAL);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_FALSE);
        glUseProgram(gpu.sky.program);
        glUniform4f(gpu.sky.viewport, static_cast<float>(px.x), static_cast<float>(px.y), static_cast<float>(px.z),
                    static_cast<float>(px.w));
        glUniform4fv(gpu.sky.top, 1, glm::value_ptr(camera.sky->top));
        glUniform4fv(gpu.sky.horizon, 1, glm::value_ptr(camera.sky->horizon));
        glUniform2f(gpu.sky.band, camera.sky->low, camera.sky->high);
        // The draw reads no vertex buffers. An empty vertex array keeps attributes enabled by a
        // mesh or by the quads out of it.
        glBindVertexArray(gpu.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }

    // Sets what stays the same for the whole camera, once per program. It leaves that program
    // current, and the material's own fog and additive values are written over these defaults
    // later.
    void SetPassUniforms(const Uniforms& u) {
        const Lighting& light = frame.lighting;
        glUseProgram(u.program);
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(u.cameraPos, 1, glm::value_ptr(cameraPosition));
        glUniform3fv(u.fogColor, 1, glm::value_ptr(light.fogColor));
        glUniform2f(u.fogRange, light.fogStart, light.fogEnd);
        glUniform1i(u.mainTex, 0);
        // Normalising a zero vector would give NaN and spoil the lighting, so a light without a
        // direction shines straight down.
        glm::vec3 direction =
            glm::length(light.direction) > 0.0f ? glm::normalize(light.direction) : glm::vec3(0, -1, 0);
        glUniform3fv(u.lightDir, 1, glm::value_ptr(direction));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(light.color));
        glUniform3fv(u.ambientSky, 1, glm::value_ptr(light.ambientSky));
        glUniform3fv(u.ambientGround, 1, glm::value_ptr(light.ambientGround));
        glUniform3fv(u.rimColor, 1, glm::value_ptr(light.rimColor));
        glUniform1f(u.rimPower, light.rimPower);
        glUniform1i(u.fog, 1);
        glUniform1i(u.additive, 0);
    }

    // ---- gathering

    void Gather() {
        for (size_t i = 0; i < frame.items.size(); ++i) GatherItem(static_cast<int>(i));
        for (size_t i = 0; i < frame.sprites.size(); ++i) {
            const SpriteItem& s = frame.sprites[i];
            if (!Visible(s.layer)) continue;
            BoundingBox local;
            local.Add({s.rect.x, s.rect.y, 0.0f});
            local.Add({s.rect.x + s.rect.z, s.rect.y + s.rect.w, 0.0f});
            Place(EntryKind::Sprite, static_cast<int>(i), s.sortOrder, local.Transformed(s.model), s.texture, true);
        }
        for (size_t i = 0; i < frame.particles.size(); ++i) {
            const ParticleItem& p = frame.particles[i];
            if (!Visible(p.layer) || p.particles.empty()) continue;
            BoundingBox box;
            for (const BillboardParticle& one : p.particles) {
                // A particle can be turned to any angle, and a square's corner lies 0.707 of its
                // size from the centre. 0.75 covers that: size 2 reaches 1.41 and is given 1.5.
                glm::vec3 reach(one.size * 0.75f);
                box.Add(one.position - reach);
                box.Add(one.position + reach);
            }
            Place(EntryKind::Particles, static_cast<int>(i), p.sortOrder, box, p.texture, true);
        }
        for (size_t i = 0; i < frame.texts.size(); ++i) {
            const TextItem& t = frame.texts[i];
            if (!Visible(t.layer) || t.glyphs.empty()) continue;
            BoundingBox local;
            for (const WorldGlyph& g : t.glyphs) {
                local.Add({g.min, 0.0f});
                local.Add({g.max, 0.0f});
            }
            Place(EntryKind::Text, static_cast<int>(i), t.sortOrder, local.Transformed(t.model), t.atlas, true);
        }
    }

    // Skips items with no mesh, no indices or a hidden layer without counting them in the stats.
    // For the rest it works out a world box that holds everything the item may draw, so that
    // culling does not remove something partly in view.
    void GatherItem(int index) {
        const DrawItem& item = frame.items[index];
        if (!item.mesh || !Visible(item.layer) || item.mesh->IndexCount() == 0) return;
        BoundingBox local = item.mesh->Bounds();
        if (!item.joints.empty() && item.mesh->Data().Skinned()) {
            // Every skinned vertex is a blend of the bind box under each joint, so their union holds it.
            BoundingBox posed;
            // UploadJoints stops at the same limit, so the box is made from just the joints that
            // are sent to the shader.
            size_t count = std::min(item.joints.size(), static_cast<size_t>(kMaxJoints));
            for (size_t j = 0; j < count; ++j) posed.Add(local.Transformed(item.joints[j]));
            local = posed;
        }
        BoundingBox world = local.Transformed(item.model);
        // The outline reaches beyond the mesh; without the margin it would vanish as soon as the
        // body itself left the view.
        if (item.outline && !world.empty) {
            world.min -= glm::vec3(item.outline->width);
            world.max += glm::vec3(item.outline->width);
        }
        // Items without a material share this one address, so they sort together and can be
        // instanced like any others.
        const Material* material = item.material ? item.material : &gpu.defaultMaterial;
        Place(EntryKind::Mesh, index, item.sortOrder, world, material, material->Transparent());
    }

    // Culls, counts and files one entry. An empty box fails Sees and so counts as culled. Depth is
    // taken at the centre of the box, so one large item sorts as a single point.
    void Place(EntryKind kind, int index, int sortOrder, const BoundingBox& world, const void* key, bool isBlended) {
        if (!frustum.Sees(world)) {
            ++stats.itemsCulled;
            return;
        }
        ++stats.itemsDrawn;
        (isBlended ? blended : opaque).push_back({kind, index, sortOrder, Depth(world.Center()), key});
    }

    // ---- meshes

    /// Binds the item's mesh and sets where it is and how it bends; false when there is nothing to draw.
    bool SetObject(const DrawItem& item) {
        // SetObject leaves the mesh program current, which the uniform calls after it depend on.
        // It does not touch uInstanced: DrawInstances puts that back to 0 itself.
        if (!item.mesh->Bind()) return false;
        const Uniforms& u = gpu.mesh;
        glUseProgram(u.program);
        // A mirrored object (a left hand made from a right one) turns its faces' winding round.
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly: scaling x by 2 scales the normal's x by 0.5.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        bool skinned = !item.joints.empty() && item.mesh->Data().Skinned();
        glUniform1i(u.skinned, skinned ? 1 : 0);
        if (skinned) UploadJoints(item.joints);
        return true;
    }

    /// Copies of one mesh in one material (the rungs of a ladder) go in one instanced draw.
    // Copies of one mesh in one material stay together, to draw as one; the groups go nearest first, so that the
    // depth test spares the shading of what is hidden behind them.
    void SortOpaque() {
        // Works in two sorts. The first brings equal sortOrder, material and mesh side by side,
        // and each such run is given the depth of its nearest member. The second orders by
        // sortOrder and that depth. With copies of A at depths 2 and 30 and one B at 5, the result
        // is A, A, B, so A can still go in one draw.
        auto sameGroup = [this](const Entry& a, const Entry& b) {
            return a.stateKey == b.stateKey && frame.items[a.index].mesh == frame.items[b.index].mesh;
        };
        std::stable_sort(opaque.begin(), opaque.end(), [this](const Entry& a, const Entry& b) {
            if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
            // std::less gives a total order for unrelated pointers, which plain < does not promise
            // and a sort needs.
            if (a.stateKey != b.stateKey) return std::less<const void*>()(a.stateKey, b.stateKey);
            return std::less<const Mesh*>()(frame.items[a.index].mesh, frame.items[b.index].mesh);
        });
        groupDepth.assign(opaque.size(), 0.0f);
        for (size_t first = 0; first < opaque.size();) {
            size_t end = first + 1;
            float nearest = opaque[first].depth;
            while (end < opaque.size() && opaque[end].sortOrder == opaque[first].sortOrder &&
                   sameGroup(opaque[first], opaque[end])) {
                nearest = std::min(nearest, opaque[end].depth);
                ++end;
            }
            std::fill(groupDepth.begin() + static_cast<long>(first), groupDepth.begin() + static_cast<long>(end),
                      nearest);
            first = end;
        }
        opaqueOrder.resize(opaque.size());
        std::iota(opaqueOrder.begin(), opaqueOrder.end(), size_t{0});
        // Being stable, it keeps a run together even when another run has the same depth: members
        // share one depth and were already next to each other. Indices are sorted rather than
        // entries because groupDepth is matched by position.
        std::stable_sort(opaqueOrder.begin(), opaqueOrder.end(), [this](size_t a, size_t b) {
            if (opaque[a].sortOrder != opaque[b].sortOrder) return opaque[a].sortOrder < opaque[b].sortOrder;
            return groupDepth[a] < groupDepth[b];
        });
        sorted.clear();
        for (size_t i : opaqueOrder) sorted.push_back(opaque[i]);
        opaque.swap(sorted);
    }

    // Collects neighbours that can share a draw, up to kMaxInstances: 150 plain copies become
    // draws of 64, 64 and 22. Only neighbours join, so a mirrored or outlined copy in between
    // splits the run.
    void DrawOpaque() {
        for (size_t first = 0; first < opaque.size();) {
            size_t end = first + 1;
            while (end < opaque.size() && end - first < kMaxInstances && Instanceable(opaque[first], opaque[end])) {
                ++end;
            }
            if (end - first == 1) {
                DrawMeshEntry(opaque[first]);
            } else {
                DrawInstances(std::span<const Entry>(opaque).subspan(first, end - first));
            }
            first = end;
        }
    }

    // Outlined items need their own stencil value and skinned ones their own joints, so neither
    // can share a draw. Joints given for a mesh without skin data do not count.
    bool Plain(const DrawItem& item) const {
        return !item.outline && (item.joints.empty() || !item.mesh->Data().Skinned());
    }

    bool Instanceable(const Entry& a, const Entry& b) const {
        const DrawItem& one = frame.items[a.index];
        const DrawItem& other = frame.items[b.index];
        // The front-face winding is one setting for the whole draw, so mirrored and unmirrored
        // copies cannot be mixed.
        auto mirrored = [](const DrawItem& item) { return glm::determinant(glm::mat3(item.model)) < 0; };
        return a.stateKey == b.stateKey && one.mesh == other.mesh && Plain(one) && Plain(other) &&
               mirrored(one) == mirrored(other);
    }

    // Expects entries that Instanceable has matched, so mesh, material and winding can be read
    // from the first one. At most kMaxInstances of them fit the buffer.
    void DrawInstances(std::span<const Entry> entries) {
        const DrawItem& first = frame.items[entries.front().index];
        if (!first.mesh->Bind()) return;
        const Uniforms& u = gpu.mesh;
        glUseProgram(u.program);
        glFrontFace(glm::determinant(glm::mat3(first.model)) < 0 ? GL_CCW : GL_CW);
        instanceModels.clear();
        for (const Entry& e : entries) instanceModels.push_back(frame.items[e.index].model);
        glBindBuffer(GL_UNIFORM_BUFFER, gpu.instanceBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(instanceModels.size() * sizeof(glm::mat4)),
                        instanceModels.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, 1, gpu.instanceBuffer);
        glUniform1i(u.skinned, 0);
        glUniform1i(u.instanced, 1);
        const Material& material = *static_cast<const Material*>(entries.front().stateKey);
        SetMaterial(material);
        SetBlend(material.blend);
        glDepthMask(GL_TRUE);
        SetFaces(material);
        glUniform1f(u.outlineWidth, 0.0f);
        int indexCount = first.mesh->IndexCount();
        auto count = static_cast<GLsizei>(entries.size());
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(indexCount / 3) * count;
        // The program remembers this, and SetObject does not reset it; left at 1, the next single
        // mesh would be placed by the instance buffer.
        glUniform1i(u.instanced, 0);
    }

    void SetFaces(const Material& material) {
        if (material.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
    }

    void DrawMeshEntry(const Entry& e) {
        const DrawItem& item = frame.items[e.index];
        const Material& material = *static_cast<const Material*>(e.stateKey);
        if (!SetObject(item)) return;
        const Uniforms& u = gpu.mesh;
        SetMaterial(material);
        bool transparent = material.Transparent();
        SetBlend(material.blend);
        // A see-through surface tests depth but does not write it, so it does not block blended
        // things drawn after it.
        glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        SetFaces(material);
        int stencil = item.outline ? StencilFor(item.outline->group) : 0;
        if (item.outline) {
            glEnable(GL_STENCIL_TEST);
            // Marks the pixels where the body passes the depth test, and leaves the old value
            // where something hides it. DrawOutline then stays off the marked pixels.
            glStencilFunc(GL_ALWAYS, stencil, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        }
        glUniform1f(u.outlineWidth, 0.0f);
        DrawElements(item.mesh->IndexCount());
        glDisable(GL_STENCIL_TEST);
        if (!item.outline) return;
        if (transparent) {
            DrawOutline(item, stencil);
        } else {
            // Waits until all opaque bodies are marked. Parts of one group share a value, so no
            // line is drawn where one part overlaps another. A transparent item draws its outline
            // at once instead, to keep its place in the back-to-front order.
            hulls.emplace_back(e.index, stencil);
        }
    }

    // Items of the same non-zero group get the same value; group 0 means no group and takes a new
    // value each time. Values run from 1 to 255 and then repeat, so the 256th request gets 1
    // again. The counter and the list of groups start afresh with each pass.
    int StencilFor(int group) {
        if (group != 0) {
            for (auto [known, stencil] : groupStencils) {
                if (known == group) return stencil;
            }
        }
        int stencil = nextStencil++ % kOutlineStencilValues + 1;
        if (group != 0) groupStencils.emplace_back(group, stencil);
        return stencil;
    }

    void UploadJoints(std::span<const glm::mat4> joints) {
        size_t count = std::min(joints.size(), static_cast<size_t>(kMaxJoints));
        glBindBuffer(GL_UNIFORM_BUFFER, gpu.jointBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(glm::mat4)), joints.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, gpu.jointBuffer);
    }

    // Writes to whichever program is current, so the mesh program must already be in use. Missing
    // properties get defaults here, because a uniform left alone would keep the previous
    // material's value.
    void SetMaterial(const Material& m) {
        const Uniforms& u = gpu.mesh;
        glUniform1i(u.mode, m.shader == ShaderKind::Lit ? 0 : 1);
        glUniform4fv(u.color, 1, glm::value_ptr(m.GetColor("_Color")));
        glm::vec4 st = m.GetVector("_MainTex_ST", {1.0f, 1.0f, 0.0f, 0.0f});
        glUniform4fv(u.mainTexST, 1, glm::value_ptr(st));
        glm::vec3 emission = Rgb(m.GetColor("_EmissionColor", {0.0f, 0.0f, 0.0f, 1.0f}));
        glUniform3fv(u.emission, 1, glm::value_ptr(emission));
        glUniform1f(u.glossiness, std::clamp(m.GetFloat("_Glossiness", 0.2f), 0.0f, 1.0f));
        glUniform1f(u.rimStrength, m.GetFloat("_RimStrength", 1.0f) * frame.lighting.rimStrength);
        glUniform1i(u.fog, m.fog ? 1 : 0);
        glUniform1i(u.additive, m.blend == BlendMode::Additive ? 1 : 0);
        const Texture* texture = m.GetTexture("_MainTex");
        (texture ? texture : &gpu.white)->Bind(0);
    }

    void DrawOutline(const DrawItem& item, int stencil) {
        // The hull's back faces, pushed out, show only where the mesh itself did not draw: a clean outer line.
        const Uniforms& u = gpu.mesh;
        if (!SetObject(item)) return;
        glUniform1i(u.fog, 1);
        glUniform1i(u.additive, 0);
        // Depth writes may be off at this point, after the sky or a transparent body.
        glDepthMask(GL_TRUE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, stencil, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glEnable(GL_CULL_FACE);
        // SetObject has already set the winding for mirrored items, so culling the front leaves
        // the back faces for them too.
        glCullFace(GL_FRONT);
        // SetMaterial uses only 0 and 1, and sets the mode again before the next body is drawn.
        glUniform1i(u.mode, 2);
        glUniform4fv(u.color, 1, glm::value_ptr(item.outline->color));
        glUniform1f(u.outlineWidth, item.outline->width);
        bool seeThrough = item.outline->color.a < 1.0f;
        SetBlend(seeThrough ? BlendMode::Alpha : BlendMode::Opaque);
        DrawElements(item.mesh->IndexCount());
        glUniform1f(u.outlineWidth, 0.0f);
        glCullFace(GL_BACK);
        glDisable(GL_STENCIL_TEST);
    }

    void DrawElements(int indexCount) {
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += indexCount / 3;
    }

    // ---- quads: sprites, particles, text

    void AddQuads(const Entry& e) {
        const Texture* texture = static_cast<const Texture*>(e.stateKey);
        BlendMode blend = e.kind == EntryKind::Sprite      ? frame.sprites[e.index].blend
                          : e.kind == EntryKind::Particles ? frame.particles[e.index].blend
                                                           : BlendMode::Alpha;
        // Quads are drawn without depth writes among the blended entries, so opaque ones are
        // treated as alpha blended.
        if (blend == BlendMode::Opaque) blend = BlendMode::Alpha;
        if (!quads.empty() && (texture != quadTexture || blend != quadBlend)) FlushQuads();
        quadTexture = texture;
        quadBlend = blend;
        switch (e.kind) {
            case EntryKind::Sprite:
                AddSprite(frame.sprites[e.index]);
                break;
            case EntryKind::Particles:
                AddParticles(frame.particles[e.index]);
                break;
            case EntryKind::Text:
                AddText(frame.texts[e.index]);
                break;
            case EntryKind::Mesh:
                break;
        }
    }

    void PushQuad(const glm::vec3 (&corners)[4], glm::vec4 uv, Color8 color) {
        // One entry can hold more quads than a draw takes. The flush keeps the texture and blend,
        // so the rest of the entry carries on with the same settings.
        if (quads.size() >= static_cast<size_t>(kMaxWorldQuads) * 4) FlushQuads();
        // Here uv holds two opposite corners, not a corner and a size. The order matches the
        // callers' corners: lower left, upper left, upper right, lower right in the quad's own
        // axes.
        const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
        for (int i = 0; i < 4; ++i) quads.push_back({corners[i], uvs[i], color});
    }

    void AddSprite(const SpriteItem& s) {
        auto at = [&s](float x, float y) { return glm::vec3(s.model * glm::vec4(x, y, 0.0f, 1.0f)); };
        // rect is a corner plus a size, unlike uv: (-1, -1, 2, 2) spans -1 to 1 both ways.
        float x0 = s.rect.x, y0 = s.rect.y, x1 = s.rect.x + s.rect.z, y1 = s.rect.y + s.rect.w;
        const glm::vec3 corners[4] = {at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0)};
        PushQuad(corners, s.uv, ToColor8(s.color));
    }

    void AddParticles(const ParticleItem& p) {
        std::vector<const BillboardParticle*> order;
        order.reserve(p.particles.size());
        for (const BillboardParticle& one : p.particles) order.push_back(&one);
        // Adding light gives the same sum in any order, so only the other blends pay for the sort
        // from far to near. The sort moves pointers, as the frame is const.
        if (p.blend != BlendMode::Additive) {
            std::stable_sort(order.begin(), order.end(),
                             [this](const BillboardParticle* a, const BillboardParticle* b) {
                                 return Depth(a->position) > Depth(b->position);
                             });
        }
        for (const BillboardParticle* one : order) {
            float angle = glm::radians(one->rotation);
            float half = one->size * 0.5f;
            // Turns the camera's right and up axes by the particle's angle, so the quad stays
            // parallel to the screen. At 90 degrees right becomes the camera's up and up becomes
            // its left, a counter-clockwise turn on screen.
            glm::vec3 right = (cameraRight * std::cos(angle) + cameraUp * std::sin(angle)) * half;
            glm::vec3 up = (cameraUp * std::cos(angle) - cameraRight * std::sin(angle)) * half;
            glm::vec3 c = one->position;
            const glm::vec3 corners[4] = {c - right - up, c - right + up, c + right + up, c + right - up};
            PushQuad(corners, {0.0f, 0.0f, 1.0f, 1.0f}, ToColor8(one->color));
        }
    }

    void AddText(const TextItem& t) {
        auto at = [&t](float x, float y) { return glm::vec3(t.model * glm::vec4(x, y, 0.0f, 1.0f)); };
        for (const WorldGlyph& g : t.glyphs) {
            const glm::vec3 corners[4] = {at(g.min.x, g.min.y), at(g.min.x, g.max.y), at(g.max.x, g.max.y),
                                          at(g.max.x, g.min.y)};
            PushQuad(corners, {g.uvMin.x, g.uvMin.y, g.uvMax.x, g.uvMax.y}, ToColor8(g.color * t.color));
        }
    }

    // Draws the waiting quads in one call and empties the list, keeping its capacity for the next
    // batch. With nothing waiting it returns before touching any GL state, so extra calls cost
    // nothing.
    void FlushQuads() {
        if (quads.empty()) return;
        const Uniforms& u = gpu.quad;
        glUseProgram(u.program);
        glUniform1i(u.additive, quadBlend == BlendMode::Additive ? 1 : 0);
        (quadTexture ? quadTexture : &gpu.white)->Bind(0);
        SetBlend(quadBlend);
        glDepthMask(GL_FALSE);
        // A sprite or text may be seen from behind or mirrored by its model matrix, and should
        // show all the same.
        glDisable(GL_CULL_FACE);
        glBindVertexArray(gpu.quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.quadVertices);
        auto bytes = static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertex));
        // Asking for new storage first lets the driver leave the old contents to draws still using
        // them, rather than wait. The vertex array refers to the buffer by name, so its attribute
        // setup still holds.
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, quads.data());
        auto quadCount = static_cast<int>(quads.size() / 4);
        glDrawElements(GL_TRIANGLES, quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
        ++stats.drawCalls;
        stats.triangles += int64_t{quadCount} * 2;
        quads.clear();
    }
};

// ---- Renderer

Renderer::Renderer() : gpu(std::make_unique<Gpu>()) {}

// Defined here, where Gpu is a complete type, as the unique_ptr needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Render(RenderTarget& target, const RenderFrame& frame) {
    // Cleared before the early returns, so a frame that could not be drawn reports zeros. The
    // cameras of one frame add up in it.
    stats = {};
    if (!target.BindForDrawing()) return;
    if (!gpu::IsAlive(gpu->context)) gpu->Create();
    if (!gpu->ready) return;
    // What a mesh without normals, colours or skin reads; these are context state, not part of a vertex array.
    glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
    glVertexAttrib2f(2, 0.0f, 0.0f);
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttribI4ui(4, 0, 0, 0, 0);
    glVertexAttrib4f(5, 1.0f, 0.0f, 0.0f, 0.0f);
    glFrontFace(GL_CW);
    glDisable(GL_STENCIL_TEST);
    // The mesh shader's blocks always have a store behind them, also when nothing is skinned or instanced.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, gpu->jointBuffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, 1, gpu->instanceBuffer);
    for (const CameraView& camera : frame.cameras) {
        // A new pass per camera starts with empty lists and its own matrices and frustum, while
        // the GL objects and stats are shared. Cameras are drawn in list order, so a later one
        // draws over an earlier one where they overlap.
        Pass pass(*gpu, stats, frame, camera);
        pass.Run(target);
    }
    // Unbound so that index buffers bound by later code do not replace the one recorded in a
    // mesh's or the quads' vertex array. The settings below go back to GL's defaults for whatever
    // draws next.
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
