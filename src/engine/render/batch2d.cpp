/*
 * Collects coloured, textured quads and draws them in batches, merging quads of the same texture
 * where the paint order allows. Between Begin and End, Add sorts each quad into a run of one
 * texture; Flush copies the runs one after another into a single vertex buffer and makes one draw
 * call per run. The clip rect travels in the vertices, so a change of clip does not split a run.
 * The Append functions touch no GL state: they only cut an image into quads, which a caller can
 * then give to Add.
 */
#include "engine/render/batch2d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr int kMaxQuads = 8192;      // 32768 vertices: 16-bit indices
// The stride is 36 bytes, with the attributes at bytes 0, 8, 16 and 20. Add, the attribute setup
// in Create and the shader inputs must all agree on this layout.
constexpr int kFloatsPerVertex = 9;  // position 2, uv 2, colour 1 (four bytes), clip 4
// Quads without a clip get these far-off bounds, so they pass through the same shader test and can
// share a run with clipped ones.
constexpr float kNoClip = 1.0e9f;

// Positions are in target pixels: 0 maps to -1 and the full size to +1, so y grows upwards. The
// clip box is the same at all four corners, and `flat` passes it on without interpolation.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Compares the pixel's centre with the clip box. With a box from 10 to 20, the pixel centred at
// 10.5 is kept and the one at 20.5 is dropped.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vClip;
out vec4 outColor;
void main() {
    highp vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) discard;
    outColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

Color8 ToColor8(glm::vec4 color) {
    // Clamps before scaling, so values outside 0..1 cannot wrap in the byte: 1.5 gives 255, and
    // 0.5 gives 127.5, rounded to 128.
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Quad2D Quad2D::FromRect(const ScreenRect& rect, glm::vec4 uv, Color8 color) {
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    Quad2D quad;
    // The corners go around the rect: bottom left, top left, top right, bottom right. The index
    // pattern relies on this, as its two triangles share the diagonal from corner 0 to corner 2.
    quad.corners[0] = {{x0, y0}, {uv.x, uv.y}, color};
    quad.corners[1] = {{x0, y1}, {uv.x, uv.w}, color};
    quad.corners[2] = {{x1, y1}, {uv.z, uv.w}, color};
    quad.corners[3] = {{x1, y0}, {uv.z, uv.y}, color};
    return quad;
}

// The GL objects, tied to the context in which Create made them. They are made in Begin rather
// than in the constructor, and made again once that context is gone.
struct Batch2D::Gpu {
    uint64_t context = 0;
    unsigned program = 0;
    unsigned vao = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int targetSizeLocation = -1;
    Texture white = Texture::White();

    void Create() {
        context = gpu::Current();
        program = gpu::BuildProgram("batch2d", kVertexShader, kFragmentShader);
        targetSizeLocation = glGetUniformLocation(program, "uTargetSize");
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
        glEnableVertexAttribArray(2);
        // The colour's four bytes sit in the space of one float; GL_TRUE scales them to 0..1 for
        // the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
        std::vector<uint16_t> indices;
        indices.reserve(size_t{kMaxQuads} * 6);
        for (int q = 0; q < kMaxQuads; ++q) {
            auto base = static_cast<uint16_t>(q * 4);
            // Quad q uses vertices 4q to 4q + 3, so quad 1 gives 4, 5, 6, 4, 6, 7. The pattern
            // never changes, so the buffer is filled once.
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(base + i));
        }
        glGenBuffers(1, &indexBuffer);
        // The vertex array records this binding only while it is bound itself, so it must be
        // unbound after this and not before.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
    }

    ~Gpu() {
        // In a dead context the names are gone already, and the same numbers could belong to other
        // objects in the current one.
        if (!gpu::IsAlive(context)) return;
        glDeleteProgram(program);
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
};

Batch2D::Batch2D() : gpu(std::make_unique<Gpu>()) {
    upload.reserve(size_t{kMaxQuads} * 4 * kFloatsPerVertex);
}

Batch2D::~Batch2D() = default;

// Starts a frame from zero; quads still pending from before are dropped. If the target cannot be
// bound, `drawing` stays false, and Add and Flush go on counting without drawing.
void Batch2D::Begin(RenderTarget& target) {
    drawCalls = 0;
    quadCount = 0;
    pending = 0;
    runCount = 0;
    targetSize = {static_cast<float>(target.Width()), static_cast<float>(target.Height())};
    drawing = target.BindForDrawing();
    if (!drawing) return;
    if (!gpu::IsAlive(gpu->context)) gpu->Create();  // names from an older context died with it
    // Other drawing may have left any of these on. End switches only blending off again; the rest
    // stays as set here.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: half over half gives 0.5 +
    // 0.5 × 0.5 = 0.75. Using source alpha there as well would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batch2D::Add(const Quad2D& quad, const Texture* texture, const ScreenRect* clip) {
    Add(std::span<const Quad2D>(&quad, 1), texture, clip);
}

namespace {

// The box around the quad's corners, cut down to the clip box. Only this part can show, so quads
// that meet only in clipped areas do not keep each other from merging.
glm::vec4 Extent(const Quad2D& quad, const float (&clipBox)[4]) {
    glm::vec4 extent{quad.corners[0].position, quad.corners[0].position};
    for (const Vertex2D& v : quad.corners) {
        extent = {std::min(extent.x, v.position.x), std::min(extent.y, v.position.y), std::max(extent.z, v.position.x),
                  std::max(extent.w, v.position.y)};
    }
    return {std::max(extent.x, clipBox[0]), std::max(extent.y, clipBox[1]), std::min(extent.z, clipBox[2]),
            std::min(extent.w, clipBox[3])};
}

/// Areas that share pixels; edges that only touch do not.
bool Overlap(glm::vec4 a, glm::vec4 b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

}  // namespace

// Finds the run that a quad may join, looking from the newest back. A quad may move ahead of later
// runs only if it overlaps nothing in them. With textures A, B, A, the third quad joins the first
// run if it is clear of the B quad; if it overlaps it, it opens a third run and still paints on
// top.
Batch2D::Run& Batch2D::RunFor(const Texture* texture, glm::vec4 extent) {
    for (size_t index = runCount; index-- > 0;) {
        Run& run = runs[index];
        // Tested before any overlap, as quads within a run keep the order in which they were
        // added.
        if (run.texture == texture) return run;
        // The run's overall bounds rule out most of the work; its single extents are compared only
        // when the bounds meet.
        if (!Overlap(run.bounds, extent)) continue;
        bool covers = std::any_of(run.extents.begin(), run.extents.end(),
                                  [extent](glm::vec4 other) { return Overlap(other, extent); });
        if (covers) break;  // drawn after the earlier runs, so the quad must come after this one
    }
    // Runs past `runCount` are leftovers kept for reuse; clear() empties their vectors but keeps
    // the memory.
    if (runCount == runs.size()) runs.emplace_back();
    Run& run = runs[runCount++];
    run.texture = texture;
    run.vertices.clear();
    run.extents.clear();
    run.bounds = extent;
    return run;
}

// A null texture stands for plain white. The pointer is kept until the next Flush, so the texture
// must live that long.
void Batch2D::Add(std::span<const Quad2D> quads, const Texture* texture, const ScreenRect* clip) {
    float clipBox[4] = {-kNoClip, -kNoClip, kNoClip, kNoClip};
    if (clip) {
        clipBox[0] = clip->x, clipBox[1] = clip->y;
        clipBox[2] = clip->x + clip->width, clipBox[3] = clip->y + clip->height;
    }
    for (const Quad2D& quad : quads) {
        // The index buffer reaches no further than this many quads. What is flushed is drawn
        // first, so the order on screen holds.
        if (pending == kMaxQuads) Flush();
        glm::vec4 extent = Extent(quad, clipBox);
        Run& run = RunFor(texture, extent);
        run.bounds = {std::min(run.bounds.x, extent.x), std::min(run.bounds.y, extent.y),
                      std::max(run.bounds.z, extent.z), std::max(run.bounds.w, extent.w)};
        run.extents.push_back(extent);
        for (const Vertex2D& v : quad.corners) {
            float packedColor = 0.0f;
            static_assert(sizeof(packedColor) == sizeof(v.color));
            // Copies the four bytes as they are; converting the colour to a number would change
            // them.
            std::memcpy(&packedColor, &v.color, sizeof(packedColor));
            run.vertices.insert(run.vertices.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, packedColor,
                                                     clipBox[0], clipBox[1], clipBox[2], clipBox[3]});
        }
        ++pending;
        ++quadCount;
    }
}

void Batch2D::Flush() {
    if (pending == 0) return;
    // Without a target or a working program the quads are thrown away, but the counters below
    // still advance.
    if (drawing && gpu->program) {
        upload.clear();
        for (size_t index = 0; index < runCount; ++index) {
            upload.insert(upload.end(), runs[index].vertices.begin(), runs[index].vertices.end());
        }
        glUseProgram(gpu->program);
        // Set at each flush because the target, and with it the size, may change between frames.
        glUniform2f(gpu->targetSizeLocation, targetSize.x, targetSize.y);
        glBindVertexArray(gpu->vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
        auto bytes = static_cast<GLsizeiptr>(upload.size() * sizeof(float));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // a fresh store: no wait on the last draw
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, upload.data());
        size_t firstQuad = 0;
        for (size_t index = 0; index < runCount; ++index) {
            const Run& run = runs[index];
            (run.texture ? run.texture : &gpu->white)->Bind(0);
            auto count = static_cast<GLsizei>(run.extents.size() * 6);
            // The offset is in bytes, two for each index. After a run of 3 quads the next starts
            // at byte 3 × 6 × 2 = 36, where the indices already point at vertex 12.
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                           reinterpret_cast<void*>(firstQuad * 6 * sizeof(uint16_t)));
            firstQuad += run.extents.size();
        }
        glBindVertexArray(0);
    }
    drawCalls += static_cast<int>(runCount);
    pending = 0;
    runCount = 0;
}

// Draws what is left and leaves `drawing` false, so a later Flush issues no GL draw until Begin
// binds a target again.
void Batch2D::End() {
    Flush();
    if (drawing) glDisable(GL_BLEND);
    drawing = false;
}

// ---- geometry

namespace {

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) {
    // Works on x and y separately, as t holds a share for each.
    return a + (b - a) * t;
}

/// A point given in 0..1 of the rect, with the matching uv.
Vertex2D At(const ScreenRect& rect, glm::vec4 uv, glm::vec2 t, Color8 color) {
    return {Lerp({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, t), Lerp({uv.x, uv.y}, {uv.z, uv.w}, t),
            color};
}

// Cuts out the part of the rect between the shares t0 and t1. The uv is cut by the same shares, so
// a partly filled image is uncovered rather than squeezed. An empty part adds nothing.
void AppendPart(std::vector<Quad2D>& out, const ScreenRect& rect, glm::vec4 uv, glm::vec2 t0, glm::vec2 t1,
                Color8 color) {
    if (t1.x <= t0.x || t1.y <= t0.y) return;
    Quad2D quad;
    quad.corners = {At(rect, uv, t0, color), At(rect, uv, {t0.x, t1.y}, color), At(rect, uv, t1, color),
                    At(rect, uv, {t1.x, t0.y}, color)};
    out.push_back(quad);
}

// Fans triangles out from the centre. A quarter from the bottom, clockwise, runs from -90° to
// -180° and passes the corner at -135°, so it becomes two triangles that meet in the bottom left
// corner.
void AppendRadial(std::vector<Quad2D>& out, const ScreenRect& rect, glm::vec4 uv, const ImageFill& fill, Color8 color) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kCorners[4] = {kPi * 0.25f, kPi * 0.75f, kPi * 1.25f, kPi * 1.75f};
    const float startAngles[4] = {-kPi * 0.5f, 0.0f, kPi * 0.5f, kPi};  // bottom, right, top, left
    float start = startAngles[std::clamp(fill.origin, 0, 3)];
    // Angles grow counterclockwise because y points up, hence the minus sign for clockwise.
    float sweep = 2.0f * kPi * std::clamp(fill.amount, 0.0f, 1.0f) * (fill.clockwise ? -1.0f : 1.0f);
    // Between consecutive angles with no corner between them the edge is straight, so each piece is a triangle.
    std::vector<float> angles{start};
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> inside;
    // The sweep can reach from -2.5π (bottom, clockwise) to 3π (left, counterclockwise), so the
    // corners are repeated over enough turns to cover both.
    for (int turn = -2; turn <= 2; ++turn) {
        for (float corner : kCorners) {
            float a = corner + 2.0f * kPi * static_cast<float>(turn);
            if (a > lo && a < hi) inside.push_back(a);
        }
    }
    std::sort(inside.begin(), inside.end());
    // The angles must follow the direction of the sweep, or the triangles would fold back over
    // each other.
    if (fill.clockwise) std::reverse(inside.begin(), inside.end());
    angles.insert(angles.end(), inside.begin(), inside.end());
    angles.push_back(start + sweep);
    auto edgePoint = [](float a) {
        glm::vec2 d{std::cos(a), std::sin(a)};
        // Stretches the direction until its longer part is 0.5, which lands on the edge of the
        // unit square. At 45° the reach is about 0.707 and the point is (1,1).
        float reach = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
        return glm::vec2(0.5f) + d * reach;
    };
    Vertex2D center = At(rect, uv, {0.5f, 0.5f}, color);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // Skips slivers, such as when the sweep ends almost exactly on a corner.
        if (std::abs(angles[i + 1] - angles[i]) < 1e-6f) continue;
        Vertex2D a = At(rect, uv, edgePoint(angles[i]), color);
        Vertex2D b = At(rect, uv, edgePoint(angles[i + 1]), color);
        Quad2D quad;
        // Repeating b leaves the quad's second triangle without area, so one triangle shows.
        quad.corners = {center, a, b, b};
        out.push_back(quad);
    }
}

}  // namespace

void AppendImage(std::vector<Quad2D>& out, const ScreenRect& rect, glm::vec4 uv, Color8 color) {
    out.push_back(Quad2D::FromRect(rect, uv, color));
}

void AppendSlicedImage(std::vector<Quad2D>& out, const ScreenRect& rect, glm::ivec2 textureSize, glm::vec4 uv,
                       SliceBorders borders, float scale, Color8 color, bool fillCenter) {
    // At least 1 in each direction, as the borders are divided by it below.
    glm::vec2 texSize = glm::max(glm::vec2(textureSize), glm::vec2(1.0f));
    // Screen sizes of the borders, shrunk together when the rect cannot hold them.
    float left = borders.left * scale, right = borders.right * scale;
    float bottom = borders.bottom * scale, top = borders.top * scale;
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 8 and 12 in a rect 10 wide get k = 0.5 and become 4 and 6. The middle column
        // is then 0 wide and is skipped below.
        float k = rect.width / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        float k = rect.height / (bottom + top);
        bottom *= k, top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // The uv uses the borders in texels, without `scale` or shrinking: a border of 16 in a texture
    // 64 wide always covers 0.25. Shrunken borders therefore show their whole artwork, only
    // smaller.
    const float us[4] = {uv.x, uv.x + borders.left / texSize.x, uv.z - borders.right / texSize.x, uv.z};
    const float vs[4] = {uv.y, uv.y + borders.bottom / texSize.y, uv.w - borders.top / texSize.y, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            ScreenRect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            out.push_back(Quad2D::FromRect(part, {us[col], vs[row], us[col + 1], vs[row + 1]}, color));
        }
    }
}

void AppendFilledImage(std::vector<Quad2D>& out, const ScreenRect& rect, glm::vec4 uv, ImageFill fill, Color8 color) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // Nothing is drawn at zero, which also spares the radial case an empty sweep.
    if (amount <= 0.0f) return;
    switch (fill.method) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the right: an amount of 0.25 keeps the shares from 0.75 to 1.
            // Any other value fills from the left.
            if (fill.origin == 1) {
                AppendPart(out, rect, uv, {1.0f - amount, 0.0f}, {1.0f, 1.0f}, color);
            } else {
                AppendPart(out, rect, uv, {0.0f, 0.0f}, {amount, 1.0f}, color);
            }
            break;
        case FillMethod::Vertical:
            // Origin 1 fills from the top down; any other value fills from the bottom up.
            if (fill.origin == 1) {
                AppendPart(out, rect, uv, {0.0f, 1.0f - amount}, {1.0f, 1.0f}, color);
            } else {
                AppendPart(out, rect, uv, {0.0f, 0.0f}, {1.0f, amount}, color);
            }
            break;
        case FillMethod::Radial360:
            // A full circle is the plain image, so one quad replaces the fan.
            if (amount >= 1.0f) {
                AppendImage(out, rect, uv, color);
            } else {
                AppendRadial(out, rect, uv, fill, color);
            }
            break;
    }
}

}  // namespace engine
