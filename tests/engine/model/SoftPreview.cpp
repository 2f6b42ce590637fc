/*
 * Draws meshes into pixel arrays on the CPU. Render fits an orthographic camera to the mesh,
 * rasterises the lawn and then the model into one enlarged Target with a depth buffer, and
 * averages that down to the final image. Coverage sends the mesh through the same camera and
 * rasteriser without lawn or lighting and counts the marked pixels. Compose copies finished images
 * into a grid with text under them, and WritePng stores an image on disk. Lighting is worked out
 * at the vertices and blended across each triangle.
 */
#include "engine/model/SoftPreview.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

namespace Engine::Preview {

namespace {

// Samples per pixel along one side, so 3 means that nine samples are averaged and the working
// buffers hold nine times the pixels.
constexpr int SUPERSAMPLE = 3;
// Height runs toward negative z, so a point above the ground has z < 0.
constexpr Vec3 UP{0, 0, -1};
// Toward the sun: up, to the left, a little in front.
const Vec3 KEY_DIRECTION = glm::normalize(Vec3(-0.55f, -0.5f, -0.75f));
constexpr Vec3 KEY_COLOR{1.00f, 0.93f, 0.80f};
constexpr Vec3 SKY_COLOR{0.80f, 0.88f, 1.00f};
constexpr Vec3 BOUNCE_COLOR{0.55f, 0.62f, 0.40f};
constexpr float KEY_STRENGTH = 0.75f;
constexpr float SKY_STRENGTH = 0.72f;
constexpr float BOUNCE_STRENGTH = 0.1f;
constexpr Color32 BACKGROUND{0xE3, 0xF6, 0xFF, 255};
constexpr Vec3 GRASS{0x66 / 255.f, 0xB9 / 255.f, 0x3C / 255.f};
constexpr float SHADOW_DARKNESS = 0.45f;

// An orthographic camera that stays put while yaw turns the world about the vertical. The axes are
// unit vectors, centre is the view-plane point shown in the middle of the image, and scale is
// pixels per world unit.
struct Camera {
    Vec3 right, up, forward;
    Mat4 yaw;
    Vec2 centre;
    float scale;
    int size;

    // Returns pixel x and y, plus the distance along forward as z, which grows away from the
    // viewer. The y term is subtracted because image rows count downwards while up points upwards.
    Vec3 Project(Vec3 world) const {
        Vec3 p = Vec3(yaw * Vec4(world, 1.f));
        float sx = (glm::dot(p, right) - centre.x) * scale + size * 0.5f;
        float sy = size * 0.5f - (glm::dot(p, up) - centre.y) * scale;
        return {sx, sy, glm::dot(p, forward)};
    }
};

// Projects the vertices onto the view plane first and fits the frame to their bounds, so the
// framing follows the turned and tilted silhouette and not the world-space box. The ground is not
// part of the fit and may run past the image.
Camera MakeCamera(const MeshData& mesh, const View& view, int size) {
    Camera c;
    float e = view.elevation * DEG_TO_RAD;
    c.right = {1, 0, 0};
    c.forward = {0, std::cos(e), std::sin(e)};
    c.up = {0, std::sin(e), -std::cos(e)};
    c.yaw = glm::rotate(Mat4(1.f), view.yaw * DEG_TO_RAD, Vec3(0, 0, 1));
    c.size = size;
    // Inverted bounds, which the first vertex replaces. With no vertices they cancel to a centre
    // of 0, and the negative extent selects the fallback scale of 1.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec3& w : mesh.positions) {
        Vec3 p = Vec3(c.yaw * Vec4(w, 1.f));
        Vec2 s(glm::dot(p, c.right), glm::dot(p, c.up));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    c.centre = (lo + hi) * 0.5f;
    float extent = std::max(hi.x - lo.x, hi.y - lo.y);
    // The longer side fills 80% of the image: at size 300 an extent of 2 gives 120 pixels per
    // unit, so 240 pixels with 30 left on either side.
    c.scale = extent > 0.f ? size * 0.8f / extent : 1.f;
    return c;
}

// Expects a unit normal. Sky light falls from full strength facing up to half facing down, while
// bounce light does the reverse, from 0 to full. The sum can pass 1: an upward normal has a key
// term of about 0.71, giving red light of 0.75 * 0.71 + 0.72 * 0.80, about 1.11. ToByte brings
// such values back into range.
Vec3 Light(Vec3 albedo, Vec3 n) {
    float key = std::max(0.f, glm::dot(n, KEY_DIRECTION));
    float up = glm::dot(n, UP);
    Vec3 light = KEY_COLOR * (KEY_STRENGTH * key) + SKY_COLOR * (SKY_STRENGTH * (0.75f + 0.25f * up)) +
                 BOUNCE_COLOR * (BOUNCE_STRENGTH * (0.5f - 0.5f * up));
    return albedo * light;
}

// Three parallel arrays of size * size entries, row by row. model tells whether the nearest
// surface drawn so far at a pixel belongs to the model.
struct Target {
    int size;
    std::vector<Vec3> color;
    std::vector<float> depth;
    std::vector<uint8_t> model;
};

// Fills a triangle given in Project's coordinates, blending corner colours c and depth with
// barycentric weights. Both windings are filled, since dividing by the signed area makes the
// weights positive inside either way.
void Raster(Target& t, const Vec3 s[3], const Vec3 c[3], bool isModel) {
    float minX = std::floor(std::min({s[0].x, s[1].x, s[2].x})), maxX = std::ceil(std::max({s[0].x, s[1].x, s[2].x}));
    float minY = std::floor(std::min({s[0].y, s[1].y, s[2].y})), maxY = std::ceil(std::max({s[0].y, s[1].y, s[2].y}));
    // Clamping to the target keeps the index below in range; for a triangle wholly outside, a
    // start ends up past its end and the loops do nothing.
    int x0 = std::max(0, static_cast<int>(minX)), x1 = std::min(t.size - 1, static_cast<int>(maxX));
    int y0 = std::max(0, static_cast<int>(minY)), y1 = std::min(t.size - 1, static_cast<int>(maxY));
    auto edge = [](Vec3 a, Vec3 b, float x, float y) { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x); };
    float area = edge(s[0], s[1], s[2].x, s[2].y);
    // A triangle seen edge-on or collapsed to a line has no area to divide by.
    if (std::abs(area) < 1e-9f) return;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // For corners (0, 0), (4, 0), (0, 4) the area term is 16, and the pixel centre (0.5,
            // 0.5) gets weights 12/16 = 0.75, 2/16 = 0.125 and the remaining 0.125.
            float w0 = edge(s[1], s[2], px, py) / area, w1 = edge(s[2], s[0], px, py) / area;
            float w2 = 1.f - w0 - w1;
            if (w0 < 0.f || w1 < 0.f || w2 < 0.f) continue;
            float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
            size_t i = static_cast<size_t>(y * t.size + x);
            // Smaller z is nearer. On a tie the surface drawn first stays, so along a shared edge,
            // where both triangles pass the weight test, the second does not overwrite the first.
            if (z >= t.depth[i]) continue;
            t.depth[i] = z;
            t.color[i] = c[0] * w0 + c[1] * w1 + c[2] * w2;
            t.model[i] = isModel;
        }
    }
}

// The lawn under the model, darkened in a soft ellipse under its footprint.
void DrawGround(Target& t, const Camera& cam, const MeshData& mesh) {
    Bounds3 b = mesh.Bounds();
    Vec2 centre(b.Center());
    // The margin widens the shadow a little and keeps the division below away from zero for a
    // model that is flat in x or y.
    Vec2 half = Vec2(b.Size()) * 0.5f + Vec2(0.08f);
    float reach = std::max(half.x, half.y) * 2.2f + 0.5f;
    constexpr int GRID = 48;
    auto at = [&](int i, int j) {
        Vec2 p = centre + Vec2(Lerp(-reach, reach, float(i) / GRID), Lerp(-reach, reach, float(j) / GRID));
        Vec2 d = (p - centre) / half;
        // d has length 1 on the ellipse around the footprint, and the power 1.5 of its square is
        // the cube of that length. The darkening is 0.45 in the middle, about 0.09 on the ellipse
        // and close to nothing at twice that distance.
        float shadow = SHADOW_DARKNESS * std::exp(-1.6f * std::pow(glm::dot(d, d), 1.5f));
        return std::pair<Vec3, Vec3>(Vec3(p, 0.f), Light(GRASS, UP) * (1.f - shadow));
    };
    for (int j = 0; j < GRID; ++j) {
        for (int i = 0; i < GRID; ++i) {
            auto [a, ca] = at(i, j);
            auto [bq, cb] = at(i + 1, j);
            auto [c, cc] = at(i + 1, j + 1);
            auto [d, cd] = at(i, j + 1);
            // The cell is split along the diagonal from a to c. Project applies the yaw here too,
            // so the shadow turns with the model.
            Vec3 s1[3] = {cam.Project(a), cam.Project(bq), cam.Project(c)}, c1[3] = {ca, cb, cc};
            Vec3 s2[3] = {cam.Project(a), cam.Project(c), cam.Project(d)}, c2[3] = {ca, cc, cd};
            Raster(t, s1, c1, false);
            Raster(t, s2, c2, false);
        }
    }
}

Color32 ToByte(Vec3 c) {
    // A gentle tone curve so that lit colours stay saturated instead of clipping.
    auto ch = [](float v) {
        // Soft shoulder above 0.8 instead of a hard clip.
        if (v > 0.8f) v = 0.8f + 0.2f * (1.f - std::exp(-(v - 0.8f) / 0.2f));
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {ch(c.x), ch(c.y), ch(c.z), 255};
}

} // namespace

Image Render(const MeshData& mesh, const View& view, int size) {
    int big = size * SUPERSAMPLE;
    Camera cam = MakeCamera(mesh, view, big);
    Target t{big,
             std::vector<Vec3>(static_cast<size_t>(big * big), Vec3(BACKGROUND.r, BACKGROUND.g, BACKGROUND.b) / 255.f),
             std::vector<float>(static_cast<size_t>(big * big), 1e30f),
             std::vector<uint8_t>(static_cast<size_t>(big * big), 0)};
    DrawGround(t, cam, mesh);
    // Written as i + 2 < size so that an empty index list does not wrap around, and a leftover of
    // one or two indices is ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 s[3], c[3];
        for (int k = 0; k < 3; ++k) {
            uint32_t v = mesh.indices[i + k];
            s[k] = cam.Project(mesh.positions[v]);
            // The normal is turned with the model while the light directions stay fixed, so a
            // different yaw shows the model lit from another side. The w of 0 leaves out any
            // translation.
            Vec3 n = glm::normalize(Vec3(cam.yaw * Vec4(mesh.normals[v], 0.f)));
            const Color& col = mesh.colors[v];
            c[k] = Light(Vec3(col.r, col.g, col.b), n);
        }
        Raster(t, s, c, true);
    }
    Image out{size, size, std::vector<Color32>(static_cast<size_t>(size * size))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Vec3 sum(0.f);
            for (int j = 0; j < SUPERSAMPLE; ++j)
                for (int i = 0; i < SUPERSAMPLE; ++i)
                    sum += t.color[static_cast<size_t>((y * SUPERSAMPLE + j) * big + x * SUPERSAMPLE + i)];
            // Averages before the tone curve is applied. Output pixel (1, 0) takes columns 3 to 5
            // of rows 0 to 2.
            out.At(x, y) = ToByte(sum / float(SUPERSAMPLE * SUPERSAMPLE));
        }
    }
    return out;
}

float Coverage(const Image& image, const MeshData& mesh, const View& view) {
    // Renders the model's silhouette alone at the image's size and counts it.
    Camera cam = MakeCamera(mesh, view, image.width);
    Target t{image.width, std::vector<Vec3>(static_cast<size_t>(image.width * image.width), Vec3(0.f)),
             std::vector<float>(static_cast<size_t>(image.width * image.width), 1e30f),
             std::vector<uint8_t>(static_cast<size_t>(image.width * image.width), 0)};
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 s[3], c[3];
        for (int k = 0; k < 3; ++k)
            s[k] = cam.Project(mesh.positions[mesh.indices[i + k]]), c[k] = Vec3(1.f);
        Raster(t, s, c, true);
    }
    size_t covered = std::count(t.model.begin(), t.model.end(), uint8_t(1));
    return static_cast<float>(covered) / static_cast<float>(t.model.size());
}

// Cells are squares as wide as the widest image, so images should be no taller than that. labels
// must have an entry for each image in rows. Two rows of three 256-pixel images give a sheet of 8
// + 3 * 264 = 800 by 8 + 2 * 286 = 580.
Image Compose(const Sheet& sheet) {
    constexpr int GAP = 8, LABEL = 22;
    int cell = 0, columns = 0;
    for (const auto& row : sheet.rows) {
        columns = std::max(columns, static_cast<int>(row.size()));
        for (const Image& im : row)
            cell = std::max(cell, im.width);
    }
    int rows = static_cast<int>(sheet.rows.size());
    Image out{GAP + columns * (cell + GAP), GAP + rows * (cell + LABEL + GAP), {}};
    out.pixels.assign(static_cast<size_t>(out.width * out.height), Color32{0xFF, 0xF7, 0xE3, 255});
    for (int r = 0; r < rows; ++r) {
        for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
            const Image& im = sheet.rows[r][c];
            int ox = GAP + static_cast<int>(c) * (cell + GAP), oy = GAP + r * (cell + LABEL + GAP);
            for (int y = 0; y < im.height; ++y)
                for (int x = 0; x < im.width; ++x)
                    out.At(ox + x, oy + y) = im.At(x, y);
            // Label: stb_easy_font emits quads of four vertices (x, y, z, colour).
            std::string text = sheet.labels[r][c];
            // Shared by all labels and overwritten for each one. At 64 bytes a quad it has room
            // for 937 quads.
            static char buffer[60000];
            int quads = stb_easy_font_print(0, 0, text.data(), nullptr, buffer, sizeof(buffer));
            const float* v = reinterpret_cast<const float*>(buffer);
            constexpr int SCALE = 1;
            for (int q = 0; q < quads; ++q) {
                // Sixteen four-byte slots make a quad, four for each vertex. Slots 0 and 1 are the
                // first corner's x and y, 8 and 9 those of the opposite corner, which is enough to
                // fill the rectangle.
                const float* quad = v + q * 16;
                int qx0 = static_cast<int>(quad[0]) * SCALE, qy0 = static_cast<int>(quad[1]) * SCALE;
                int qx1 = static_cast<int>(quad[8]) * SCALE, qy1 = static_cast<int>(quad[9]) * SCALE;
                for (int y = qy0; y < qy1; ++y)
                    for (int x = qx0; x < qx1; ++x) {
                        int px = ox + 4 + x, py = oy + im.height + 4 + y;
                        if (px < out.width && py < out.height) out.At(px, py) = {0x3B, 0x2F, 0x2A, 255};
                    }
            }
        }
    }
    return out;
}

bool WritePng(const Image& image, const std::string& path) {
    // Four channels and a row stride of width * 4 rely on Color32 being four packed bytes in the
    // order red, green, blue, alpha.
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

} // namespace Engine::Preview
