/*
 * Grows a lawn as two meshes with one quad per grid cell, standing blades and mown ones, and cuts
 * by changing which quads are listed. Init lays out every blade and a data texture that marks cut
 * cells. Chunks then cut out their ground, and once they all have, CalcChunkBorders rings each
 * tracked chunk with counted cells. Mowing writes stripes into the texture and reports a chunk
 * when its ring is gone. Each frame OnUpdate passes on wind and mower positions, and OnRenderFrame
 * refreshes the index lists and blurs the texture for the shade on cut grass.
 */
#include "game/lawn/GrassMesh.h"

#include "game/lawn/Chunk.h"
#include "game/lawn/GrassSettings.h"
#include "game/lawn/GrassSpriteSet.h"
#include "game/lawn/LawnLayers.h"
#include "game/lawn/LawnMath.h"

#include "engine/base/Log.h"
#include "engine/base/Noise.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Engine::Color;
using Engine::Color32;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;

// In the data texture red marks standing grass and green marks cut ground. Green also carries the
// stripe strength of a mown cell, from 0 to 255.
const Color32 GrassMesh::SHADOW_UNCUT{255, 0, 0, 0};
const Color32 GrassMesh::SHADOW_CUT{0, 255, 0, 0};
// One value for all lawns: the lawn that updated last sets it.
float GrassMesh::s_windPower = 0.f;

namespace {

constexpr Color CUT_GRASS_TOP_SUB{0.17f, 0.12f, 0.07f, 0.f};
constexpr Color CUT_GRASS_BOTTOM_SUB{0.125f, 0.125f, 0.125f, 0.125f};
constexpr float PICTURE_DARK_LIFT = 0.05f;
/// The even mown colour lies this far from the ground colour toward the blade colour.
constexpr float CUT_BASE_SHARE = 0.6f;
constexpr float PICTURE_TOP_TO_DARK = 0.3f;
constexpr float PICTURE_PERLIN_STRENGTH = 0.4f;
constexpr float PICTURE_NOISE_STRENGTH = 0.25f;
/// The blade's foot sits a little below its cell, so the tufts overlap the row in front.
constexpr float BLADE_FOOT_DROP = 0.3f;
/// A mown blade lies flatter and wider than it stood.
constexpr float CUT_SPREAD = 0.25f;
constexpr float CUT_LENGTH = 1.5f;
constexpr float WIND_TIME_SCALE = 0.2f;
/// The blur steps 1.5 cells of the full grid each tap.
constexpr float BLUR_STEP_CELLS = 1.5f;
constexpr Vec2i MAP_DIRECTIONS[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}; // east, north, west, south

// Channels may drop below zero here; ToBytes clamps them at the end.
Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

Color32 ToBytes(Color c) {
    // Rounds half away from zero, as lround does: in double the half is added exactly, and the value is never
    // negative. A lawn converts a few hundred thousand colours, where the library call was most of the cost.
    auto ch = [](float v) { return static_cast<uint8_t>(static_cast<double>(Engine::Clamp01(v) * 255.f) + 0.5); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

Color Blend(Color a, Color b, float t) {
    return a + Sub(b, a) * t;
}

// Corners run bottom left, top left, top right, bottom right, as in the quads. A share below 1
// takes only the lower part of the sprite: 0.6 of a sprite 200 pixels high covers its lowest 120.
void SetSpriteUVs(std::vector<Vec2>& uvs, uint32_t start, const Engine::Sprite& sprite, float share = 1.f) {
    const float w = static_cast<float>(sprite.texture->Width());
    const float h = static_cast<float>(sprite.texture->Height());
    const Vec2 lo(sprite.rect.x / w, sprite.rect.y / h);
    const Vec2 hi((sprite.rect.x + sprite.rect.width) / w, (sprite.rect.y + sprite.rect.height * share) / h);
    uvs[start + 0] = {lo.x, lo.y};
    uvs[start + 1] = {lo.x, hi.y};
    uvs[start + 2] = {hi.x, hi.y};
    uvs[start + 3] = {hi.x, lo.y};
}

// The normals carry data instead of directions: x and y are the cell, z is 0 at the foot and 1 at
// the top. Quads lie row by row, so on a grid 10 wide cell (3, 2) owns vertices 92 to 95. A cell's
// startVertexIndex has to follow the same order, or its blade would carry another cell's
// coordinates.
std::shared_ptr<Engine::Mesh> MakeQuadMesh(int sizeX, int sizeY) {
    const size_t quads = static_cast<size_t>(sizeX) * static_cast<size_t>(sizeY);
    std::vector<Vec3> normals(quads * 4);
    std::vector<Vec2> uvs(quads * 4);
    for (int y = 0; y < sizeY; ++y)
        for (int x = 0; x < sizeX; ++x) {
            const auto v = static_cast<uint32_t>(static_cast<size_t>(x + y * sizeX) * 4);
            for (uint32_t k = 0; k < 4; ++k)
                normals[v + k] = Vec3(static_cast<float>(x), static_cast<float>(y), (k == 1 || k == 2) ? 1.f : 0.f);
            uvs[v + 0] = {0, 0}, uvs[v + 1] = {0, 1}, uvs[v + 2] = {1, 1}, uvs[v + 3] = {1, 0};
        }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetPositions(std::vector<Vec3>(quads * 4, Vec3(0.f)));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::vector<Color32>(quads * 4, Color32{255, 255, 255, 255}));
    mesh->SetUVs(std::move(uvs));
    // The index list changes as the lawn is mowed.
    mesh->SetDynamic(true);
    return mesh;
}

// Two triangles that wind the same way and share the diagonal from v to v + 2, six indices for
// each blade.
void AddQuad(std::vector<uint32_t>& indices, uint32_t v) {
    indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
}

} // namespace

// The first m_cutIndex entries are the border cells still standing; cut ones are swapped behind
// them. Cutting B from A, B, C, D leaves A, D, C, B with a count of 3. A cell that is not in the
// standing part changes nothing, yet the result is still true when the count is already 0.
bool GrassMesh::ChunkGroup::CutBorderGrass(Vec2i cell) {
    for (int i = 0; i < m_cutIndex; ++i)
        if (m_grassMapIndices[static_cast<size_t>(i)] == cell) {
            std::swap(m_grassMapIndices[static_cast<size_t>(i)],
                      m_grassMapIndices[static_cast<size_t>(m_cutIndex - 1)]);
            --m_cutIndex;
            break;
        }
    return m_cutIndex == 0;
}

// The order matters: the cell loop writes into the meshes and the data texture, and SetUpCutGrass
// reads the standing blades the loop has placed. m_hasParams comes last and keeps the frame
// callbacks idle until everything they use exists.
void GrassMesh::Init(const GrassSettings& settings, const Setup& setup) {
    Engine::Object& self = GetObject();
    m_grassMeshRender = &self.AddComponent<Engine::MeshRenderer>();
    m_grassMeshRender->SetSortingLayerName(LawnLayers::SORTING_UNCUT_GRASS);
    Engine::Object& cutObject = GetScene().CreateObject("cutGrass", &self);
    m_cutGrassMeshRender = &cutObject.AddComponent<Engine::MeshRenderer>();
    m_cutGrassMeshRender->SetSortingLayerName(LawnLayers::SORTING_CUT_GRASS);
    // Long grass shades the cut through the data texture's blur; as the renderers' blob, the lawn's box would lay
    // one shade over every paving and prop foot on it and hide their own shadows.
    m_grassMeshRender->SetShadow(Engine::ShadowCasting::Off);
    m_cutGrassMeshRender->SetShadow(Engine::ShadowCasting::Off);

    CreateMesh(setup.maxSize.x, setup.maxSize.y);
    m_shadowTex = std::make_shared<Engine::Texture>(m_gridSize.x, m_gridSize.y);
    m_shadowTex->SetFilter(Engine::TextureFilter::Bilinear);
    m_numGrassCut = 0;
    m_sessionGridSize = glm::clamp(setup.sessionSize, Vec2i(0), m_gridSize);
    m_sessionParams = setup.params;
    const GrassParams& p = m_sessionParams;
    // Without a set of its own the lawn uses the first one in the settings, which therefore must
    // not be empty. The choice is written back because SetUpCutGrass reads it from
    // m_sessionParams.
    const GrassSpriteSet* sprites = p.sprites ? p.sprites : &settings.SpriteSets().front();
    m_sessionParams.sprites = sprites;

    const float perlinStrength = setup.isPicture ? PICTURE_PERLIN_STRENGTH : p.perlinStrength;
    const float noiseStrength = setup.isPicture ? PICTURE_NOISE_STRENGTH : p.noiseStrength;
    // Sprites are chosen by height on the span of the settings, not of this lawn. On a span from 1
    // to 3, a blade 1.5 high has the factor 0.25 however tall its neighbours are.
    const Vec2 heightSpan(settings.BladeMinHeightRange().x, settings.BladeMaxHeightRange().y);
    Engine::Random& random = Engine::SharedRandom();

    auto& uncutColors = m_grassMesh->EditColors();
    auto& uncutUVs = m_grassMesh->EditUVs();
    m_bladeVolume.assign(m_grassMap.size(), 0.f);
    for (int i = 0; i < m_gridSize.x; ++i)
        for (int j = 0; j < m_gridSize.y; ++j) {
            Grass& cell = m_grassMap[Index({i, j})];
            // The grid has the largest size and the session uses its lower left part. Cells beyond
            // it count as cut, so they are neither mown nor drawn, but they are not added to
            // m_numGrassCut.
            if (i >= m_sessionGridSize.x || j >= m_sessionGridSize.y) {
                cell.isCut = 1;
                SetDataPixel(i, j, SHADOW_CUT);
                continue;
            }
            cell.isCut = 0;
            // No blade may leave the lawn: edge blades lean inward only.
            const float jxLo = i == 0 ? 0.f : -RANDOM_X_OFFSET;
            const float jxHi = i == m_sessionGridSize.x - 1 ? 0.f : RANDOM_X_OFFSET;
            const float jyLo = j == 0 ? 0.f : -RANDOM_Y_OFFSET;
            const float jyHi = j == m_sessionGridSize.y - 1 ? 0.f : RANDOM_Y_OFFSET;
            const float jx = random.Range(jxLo, jxHi);
            const float jy = random.Range(jyLo, jyHi);
            const float noise = Engine::PerlinNoise(p.perlinScale.x * (p.perlinOffset.x + static_cast<float>(i)),
                                                    p.perlinScale.y * (p.perlinOffset.y + static_cast<float>(j)));
            // Stretches the noise around its median to 0 to 1: with median 0.5 and clamp 0.2, a
            // noise of 0.6 gives 0.75. A narrower clamp makes the patches harder edged.
            const float w0 =
                MapClamped(noise, p.perlinMedian - p.perlinClamp, p.perlinMedian + p.perlinClamp, 0.f, 1.f);
            float extra = 0.f;
            // The style decides whether the roughness goes both ways, only up or only down. The
            // sum may leave 0 to 1, so the uses of w below clamp it.
            switch (p.noiseStyle) {
            case PerlinNoiseStyle::NORMAL:
                extra = random.Range(-1.f, 1.f);
                break;
            case PerlinNoiseStyle::ADD:
                extra = random.Range(0.f, 1.f);
                break;
            case PerlinNoiseStyle::SUB:
                extra = random.Range(-1.f, 0.f);
                break;
            default:
                break;
            }
            const float w = w0 + extra * p.perlinNoiseStrength;
            // The same w steers colour and height, so patches of tall grass also share a tint.
            // With w 0.75, perlinStrength 0.4 and a random part of 0.1, c is 0.5 + 0.2 + 0.1 =
            // 0.8, four fifths of the way from color1 to color0.
            const float c = Engine::Clamp01(MapClamped(Engine::Clamp01(w), 0.f, 1.f, -perlinStrength, perlinStrength) +
                                            0.5f + random.Range(-noiseStrength, noiseStrength));
            const Color colour = Blend(p.color1, p.color0, c);
            const float height = p.bladeHeightMin + (p.bladeHeightMax - p.bladeHeightMin) * Engine::Clamp01(w);
            const float heightFactor = MapClamped(height, heightSpan.x, heightSpan.y, 0.f, 1.f);
            const Engine::Sprite& sprite = sprites->GetSprite(heightFactor);
            // The quad and its texture coordinates must be shortened by the same share, or the
            // sprite would be squashed or stretched.
            const float share = sprites->DrawnShare(sprite);
            PlaceGrassBlade(cell.startVertexIndex, Vec3(static_cast<float>(i) + jx, static_cast<float>(j) + jy, 0.f),
                            p.bladeWidth, height, share);
            SetSpriteUVs(uncutUVs, cell.startVertexIndex, sprite, share);
            // Kept for the mower, which reports it when the cell falls. It uses the full height,
            // not the drawn share.
            m_bladeVolume[static_cast<size_t>(Index({i, j}))] = p.bladeWidth * height;
            const Color32 colourBytes = ToBytes(colour);
            for (uint32_t k = 0; k < 4; ++k)
                uncutColors[cell.startVertexIndex + k] = colourBytes;
            PlaceCutGrassBlade(cell.startVertexIndex, colour, setup.isPicture, p.color1);
            SetDataPixel(i, j, SHADOW_UNCUT);
        }

    // The comma sets the shared material before its instance is taken; the values of this lawn
    // then go into the instance.
    auto& uncutMaterial =
        (m_grassMeshRender->SetSharedMaterial(settings.GrassMeshMaterial()), m_grassMeshRender->MaterialInstance());
    auto& cutMaterial = (m_cutGrassMeshRender->SetSharedMaterial(settings.CutGrassMeshMaterial()),
                         m_cutGrassMeshRender->MaterialInstance());
    for (Engine::Material* m : {&uncutMaterial, &cutMaterial}) {
        m->SetTexture("_GrassTex0", sprites->Texture());
        m->SetFloat("_Magnitude", p.movementMagnitude);
        m->SetFloat("_Speed", p.movementSpeed);
        m->SetFloat("_Frequency", p.movementFrequency);
    }
    cutMaterial.SetTexture("_GrassData", m_shadowTex);
    // Worked for one channel: red 0.2 in color1 and 0.4 in color0 blend to 0.32, and 0.6 of the
    // 0.17 taken from the blade tops leaves 0.218.
    const Color cutBase = Sub(Blend(p.color1, p.color0, CUT_BASE_SHARE), CUT_GRASS_TOP_SUB * CUT_BASE_SHARE);
    cutMaterial.SetColor("_CutBase", cutBase);
    cutMaterial.SetVector("_GridSize",
                          Engine::Vec4(static_cast<float>(m_gridSize.x), static_cast<float>(m_gridSize.y), 0.f, 0.f));
    m_grassMeshRender->SetMesh(m_grassMesh);
    m_cutGrassMeshRender->SetMesh(m_cutGrassMesh);

    // Cells are points, and the first and last lie on the lawn's edges, so 41 cells across 8 units
    // are 0.2 apart. The minimum of 1 keeps a lawn one cell wide from dividing by zero.
    const Vec2 cells(static_cast<float>(std::max(m_sessionGridSize.x - 1, 1)),
                     static_cast<float>(std::max(m_sessionGridSize.y - 1, 1)));
    self.SetLocalScale(Vec3(setup.lawnSize.x / cells.x, setup.lawnSize.y / cells.y, 1.f));

    SetUpCutGrass();
    m_blurMaterial = settings.GrassShadowBlurCombined();
    // The blur runs at half the grid's resolution. The cut material is bound to m_blurTemp0 once,
    // below, so the last blur pass has to end there.
    m_blurTemp0 =
        std::make_shared<Engine::RenderTarget>(Engine::RenderTargetDesc{m_gridSize.x / 2, m_gridSize.y / 2, false, 1});
    m_blurTemp1 =
        std::make_shared<Engine::RenderTarget>(Engine::RenderTargetDesc{m_gridSize.x / 2, m_gridSize.y / 2, false, 1});
    cutMaterial.SetTexture("_ShadowTexBlurred", m_blurTemp0->Color());
    m_hasParams = true;
}

// All vertices start at the origin, which is why the bounds are given by hand, in cells. Quads
// outside the session are never listed.
void GrassMesh::CreateMesh(int maxX, int maxY) {
    m_gridSize = {maxX, maxY};
    m_grassMesh = MakeQuadMesh(maxX, maxY);
    // Both meshes start alike; a copy is cheaper than laying the grid out again.
    m_cutGrassMesh = std::make_shared<Engine::Mesh>(*m_grassMesh);
    m_grassMap.assign(static_cast<size_t>(maxX) * static_cast<size_t>(maxY), Grass{});
    for (int i = 0; i < maxX; ++i)
        for (int j = 0; j < maxY; ++j)
            m_grassMap[Index({i, j})].startVertexIndex = static_cast<uint32_t>(Index({i, j}) * 4);
    // Blades sway and lean a little beyond their cells; the box only has to hold them.
    const Engine::Bounds box({-2.f, -2.f, -2.f},
                             {static_cast<float>(maxX) + 2.f, static_cast<float>(maxY) + 2.f, 0.1f});
    m_grassMesh->SetBounds(box);
    m_cutGrassMesh->SetBounds(box);
}

// Vertices 0 and 3 are the foot, 1 and 2 the top. The top leans toward negative z by the drawn
// height times the width: width 1, height 2 and share 0.5 put it 1 below the foot's z.
void GrassMesh::PlaceGrassBlade(uint32_t start, Vec3 pos, float width, float height, float share) {
    auto& v = m_grassMesh->EditPositions();
    const float footY = pos.y - BLADE_FOOT_DROP;
    const float topY = footY + TILT_TO_CAM_OFFSET * height * share;
    const float topZ = pos.z - width * height * share;
    v[start + 0] = {pos.x - width / 2, footY, pos.z};
    v[start + 1] = {pos.x - width / 2, topY, topZ};
    v[start + 2] = {pos.x + width / 2, topY, topZ};
    v[start + 3] = {pos.x + width / 2, footY, pos.z};
    // The quad stops below the sprite's top, so its top sways and parts as that point of the whole blade would.
    auto& n = m_grassMesh->EditNormals();
    n[start + 1].z = n[start + 2].z = share;
}

// Sets only colours; the shape comes from SetUpCutGrass. The foot takes the lawn's common dark
// colour and the top the blade's own. In a picture the dark is lifted first because the top blends
// toward it: a red of 0.5 over a dark of 0.2 gives a top of 0.33 + (0.25 - 0.33) * 0.3 = 0.306 and
// a foot of 0.125.
void GrassMesh::PlaceCutGrassBlade(uint32_t start, Color colour, bool isPicture, Color dark) {
    auto& c = m_cutGrassMesh->EditColors();
    if (isPicture) dark = dark + Color{PICTURE_DARK_LIFT, PICTURE_DARK_LIFT, PICTURE_DARK_LIFT, PICTURE_DARK_LIFT};
    Color top = Sub(colour, CUT_GRASS_TOP_SUB);
    if (isPicture) top = Blend(top, dark, PICTURE_TOP_TO_DARK);
    const Color32 bottom = ToBytes(Sub(dark, CUT_GRASS_BOTTOM_SUB));
    const Color32 topBytes = ToBytes(top);
    c[start + 0] = bottom;
    c[start + 1] = topBytes;
    c[start + 2] = topBytes;
    c[start + 3] = bottom;
}

void GrassMesh::SetUpCutGrass() {
    // Every mown blade is laid out now, flat where its standing blade was, so that mowing only
    // changes which quads are listed and never sends vertices again.
    const auto& uncut = m_grassMesh->Positions();
    auto& cut = m_cutGrassMesh->EditPositions();
    auto& uvs = m_cutGrassMesh->EditUVs();
    const GrassSpriteSet& sprites = *m_sessionParams.sprites;
    for (const Grass& cell : m_grassMap) {
        const uint32_t s = cell.startVertexIndex;
        const float topY = uncut[s + 0].y + CUT_LENGTH;
        // The spread is added on both sides, so a blade 1 wide lies 1.5 wide. Starting from the
        // standing foot keeps its random offset, and the cut rows look as uneven as the grass did.
        cut[s + 0] = uncut[s + 0] - Vec3(CUT_SPREAD, 0.f, 0.f);
        cut[s + 1] = Vec3(uncut[s + 1].x - CUT_SPREAD, topY, -CUT_GRASS_HEIGHT);
        cut[s + 2] = Vec3(uncut[s + 2].x + CUT_SPREAD, topY, -CUT_GRASS_HEIGHT);
        cut[s + 3] = uncut[s + 3] + Vec3(CUT_SPREAD, 0.f, 0.f);
        SetSpriteUVs(uvs, s, sprites.GetCutSprite());
    }
    // Separates cells cut by the mower from those cut by a chunk or outside the session; isCut
    // alone cannot tell them apart.
    m_mowed.assign(m_grassMap.size(), 0);
    m_drawListsStale = true;
}

// This walks the whole grid, so cutting only sets m_drawListsStale and the lists are rebuilt once
// before drawing, however many cells fell in the frame.
void GrassMesh::UpdateDrawLists() {
    // Rows from the bottom (nearest the camera) up: with depth, the blades in front go first and
    // hide the rows behind them before those are shaded.
    std::vector<uint32_t> uncut, cut;
    uncut.reserve(static_cast<size_t>(NumGrassRemaining()) * 6);
    for (int j = 0; j < m_gridSize.y; ++j)
        for (int i = 0; i < m_gridSize.x; ++i) {
            const size_t k = static_cast<size_t>(Index({i, j}));
            const Grass& cell = m_grassMap[k];
            // A cell that is cut but not mowed goes into neither list: the ground under a chunk
            // shows no blades at all.
            if (!cell.isCut)
                AddQuad(uncut, cell.startVertexIndex);
            else if (m_mowed[k])
                AddQuad(cut, cell.startVertexIndex);
        }
    m_grassMesh->SetIndices(std::move(uncut));
    m_cutGrassMesh->SetIndices(std::move(cut));
    m_drawListsStale = false;
}

// The pattern is read when a cell is mown, so changing it leaves cells already cut as they are.
// Init has to come first, since without the renderer the stripe colour is dropped.
void GrassMesh::InitSession(GrassPatternType pattern, std::shared_ptr<const Engine::Texture> patternTexture,
                            Color stripeColor) {
    m_patternFunction = GrassPatterns::GetPatternFunction(pattern);
    GrassPatterns::SetPattern(std::move(patternTexture));
    if (m_cutGrassMeshRender) m_cutGrassMeshRender->MaterialInstance().SetColor("_StripeColor", stripeColor);
}

void GrassMesh::SetDataPixel(int x, int y, Color32 c) {
    m_shadowTex->SetPixel(x, y, c);
}

void GrassMesh::CellRange(const Engine::Collider2D& collider, Vec2i& start, Vec2i& end) const {
    const Engine::Bounds2D b = collider.Bounds();
    const Engine::Object& self = GetObject();
    const Vec3 lo = self.InverseTransformPoint(Vec3(b.min, 0.f));
    const Vec3 hi = self.InverseTransformPoint(Vec3(b.max, 0.f));
    // A lawn that is flipped or turned can swap the corners, so they are sorted again.
    const Vec2 mn = glm::min(Vec2(lo), Vec2(hi));
    const Vec2 mx = glm::max(Vec2(lo), Vec2(hi));
    start = glm::clamp(Vec2i(static_cast<int>(std::ceil(mn.x)), static_cast<int>(std::ceil(mn.y))), Vec2i(0),
                       m_sessionGridSize);
    end = glm::clamp(Vec2i(static_cast<int>(std::ceil(mx.x)), static_cast<int>(std::ceil(mx.y))), Vec2i(0),
                     m_sessionGridSize);
}

int GrassMesh::CutGrassByMower(const Engine::Collider2D& collider, float& volume) {
    volume = 0.f;
    Vec2i start, end;
    CellRange(collider, start, end);
    Engine::PhysicsWorld2D* world = GetScene().GetSystem<Engine::PhysicsWorld2D>();
    // Other colliders on this layer help only inside the box of the given one, because the cell
    // range comes from it alone.
    const uint32_t mask = Engine::LayerMask(collider.GetObject().Layer());
    const Engine::Mat4& toWorld = GetObject().LocalToWorld();
    int cut = 0;
    for (int i = start.x; i < end.x; ++i)
        for (int j = start.y; j < end.y; ++j) {
            if (m_grassMap[Index({i, j})].isCut) continue;
            const Vec2 point(toWorld * Engine::Vec4(static_cast<float>(i), static_cast<float>(j), 0.f, 1.f));
            // Anything on the cutter's layer cuts; the collider itself is the usual answer and the cheapest test.
            bool covered = collider.IsActiveAndEnabled() && collider.OverlapPoint(point);
            if (!covered && world) covered = world->OverlapPoint(point, mask, m_grassColliderBuffer) > 0;
            if (!covered) continue;
            float v = 0.f;
            if (CutGrassGridByMower(i, j, v)) {
                // Only cells that fell in this call are counted, so passing over mown ground
                // yields 0 and no volume.
                ++cut;
                volume += v;
            }
        }
    return cut;
}

// Does no bounds check: the cell has to be on the grid, as those from CellRange are.
bool GrassMesh::CutGrassGridByMower(int x, int y, float& volume) {
    Grass& cell = m_grassMap[Index({x, y})];
    if (cell.isCut) {
        volume = 0.f;
        return false;
    }
    ++m_numGrassCut;
    cell.isCut = 1;
    m_mowed[static_cast<size_t>(Index({x, y}))] = 1;
    m_drawListsStale = true;
    volume = m_bladeVolume[static_cast<size_t>(Index({x, y}))];
    // A negative stripe means no pattern and writes the plain cut mark. A stripe of 0.5 writes
    // green 128.
    const float stripe = m_patternFunction ? m_patternFunction(x, y) : -1.f;
    SetDataPixel(x, y,
                 stripe < 0.f ? SHADOW_CUT
                              : Color32{0, static_cast<uint8_t>(std::lround(Engine::Clamp01(stripe) * 255.f)), 0, 0});
    // borderGroup is positive for a standing border cell, negative for ground cut out by a chunk
    // and 0 for ordinary grass.
    if (cell.borderGroup > 0) {
        ChunkGroup* group = GetChunkGroupByIndex(cell.borderGroup);
        // The count is tested first because CutBorderGrass also returns true for an empty ring; so
        // the event fires only when the last border cell falls.
        if (group && group->m_cutIndex > 0 && group->CutBorderGrass({x, y})) {
            if (Chunk* chunk = group->m_chunk.Get()) m_chunkGrassCleared.Invoke(*chunk);
        }
    }
    return true;
}

// Cells already cut are passed by, so where two footprints overlap the chunk that cuts first keeps
// the ground.
int GrassMesh::CutGrassByChunk(const Engine::Collider2D& collider, int16_t chunkGroupIndex) {
    Vec2i start, end;
    CellRange(collider, start, end);
    const Engine::Mat4& toWorld = GetObject().LocalToWorld();
    ChunkGroup* group = GetChunkGroupByIndex(chunkGroupIndex);
    int cut = 0;
    for (int i = start.x; i < end.x; ++i)
        for (int j = start.y; j < end.y; ++j) {
            const Vec2 point(toWorld * Engine::Vec4(static_cast<float>(i), static_cast<float>(j), 0.f, 1.f));
            // Only this very collider counts: a chunk must not claim grass under its neighbour.
            if (!collider.OverlapPoint(point)) continue;
            if (!CutGrassGridByChunk(i, j, chunkGroupIndex)) continue;
            ++cut;
            // The first cell claimed becomes the seed from which CalcChunkBorder walks the
            // footprint.
            if (group && group->m_startPoint == Vec2i(-1, -1)) group->m_startPoint = {i, j};
        }
    return cut;
}

// Counts toward m_numGrassCut like a mown cell but leaves m_mowed alone. The negated index marks
// whose ground it is: group 3 writes -3.
bool GrassMesh::CutGrassGridByChunk(int x, int y, int16_t index) {
    if (!IsOnGrid({x, y})) return false;
    Grass& cell = m_grassMap[Index({x, y})];
    if (cell.isCut) return false;
    ++m_numGrassCut;
    cell.isCut = 1;
    cell.borderGroup = static_cast<int16_t>(-index);
    m_drawListsStale = true;
    SetDataPixel(x, y, SHADOW_CUT);
    return true;
}

// Ids start at 1 because 0 stands for no group, so id 1 is element 0. The pointer goes stale as
// soon as CutOutChunk adds another group.
GrassMesh::ChunkGroup* GrassMesh::GetChunkGroupByIndex(int16_t index) {
    const int i = index - 1;
    if (i < 0 || i >= static_cast<int>(m_borderGroups.size())) return nullptr;
    return &m_borderGroups[static_cast<size_t>(i)];
}

void GrassMesh::CutOutChunk(Chunk& chunk, std::span<Engine::Collider2D* const> colliders, bool trackBorder) {
    int16_t index = GROUP_INDEX_MISC;
    if (trackBorder) {
        // The group is stored before any grass is cut, since CutGrassByChunk looks it up to record
        // the start point. An untracked chunk cuts under the common index and gets no group here.
        ChunkGroup group;
        group.m_chunk = chunk;
        group.m_id = static_cast<int>(m_borderGroups.size()) + 1;
        m_borderGroups.push_back(std::move(group));
        index = static_cast<int16_t>(m_borderGroups.back().m_id);
    }
    int total = 0;
    for (Engine::Collider2D* collider : colliders) {
        if (!collider) continue;
        const Engine::Object& o = collider->GetObject();
        // Tutorial and toy colliders leave the grass beneath them standing.
        if (o.CompareTag(LawnLayers::TAG_TUTORIAL) || o.CompareTag(LawnLayers::TAG_TOY)) continue;
        total += CutGrassByChunk(*collider, index);
    }
    Engine::Log::Infof("Chunk {} clears {}", chunk.GetObject().Name(), total);
}

// Needs every chunk to be cut out already. A later cut could overwrite a border cell's mark, and
// the mower would then never take that cell off its group's count.
void GrassMesh::CalcChunkBorders() {
    for (ChunkGroup& group : m_borderGroups)
        CalcChunkBorder(group);
}

// Walks the footprint breadth first from its start point, through cells that touch side to side,
// and collects the standing grass met along the way as the border.
void GrassMesh::CalcChunkBorder(ChunkGroup& group) {
    // A chunk whose colliders claimed no grass has nothing to walk; it is logged and gets no
    // border.
    if (group.m_startPoint == Vec2i(-1, -1)) {
        Chunk* chunk = group.m_chunk.Get();
        Engine::Log::Errorf("CalcChunkBorder Chunk {} has no start point", chunk ? chunk->GetObject().Name() : "Null");
        return;
    }
    const auto cutOut = static_cast<int16_t>(-group.m_id);
    // Visited ground gets a mark of its own so it is not queued again. The marks stay distinct
    // while ids are no higher than 100, since id 1 walks as -101, which would also be the cut-out
    // mark of id 101.
    const auto walked = static_cast<int16_t>(-(group.m_id + 100));
    std::vector<Vec2i> open{group.m_startPoint};
    // Cut only after the walk. Cutting at once would give these cells the chunk's own mark, and
    // the walk would go on through them into the grass beyond.
    std::vector<Vec2i> lonely;
    for (size_t head = 0; head < open.size(); ++head) {
        const Vec2i at = open[head];
        m_grassMap[Index(at)].borderGroup = walked;
        for (Vec2i d : MAP_DIRECTIONS) {
            const Vec2i n = at + d;
            if (!IsOnGrid(n)) continue;
            Grass& cell = m_grassMap[Index(n)];
            // A cell already claimed by another group is not 0, so grass between two chunks
            // belongs to the ring of the one handled first.
            if (cell.borderGroup == 0 && !cell.isCut) {
                cell.borderGroup = static_cast<int16_t>(group.m_id);
                group.m_grassMapIndices.push_back(n);
                ++group.m_cutIndex;
                // All eight neighbours count here, though the walk itself uses only four.
                int uncut = 0;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if ((dx || dy) && IsUncutGrassAtGrid(n + Vec2i(dx, dy))) ++uncut;
                if (uncut <= LONELY_NEIGHBOURS) lonely.push_back(n);
            } else if (cell.borderGroup == cutOut && std::find(open.begin(), open.end(), n) == open.end()) {
                // A queued cell keeps its cut-out mark until its turn comes, so the search of the
                // queue is what prevents duplicates.
                open.push_back(n);
            }
        }
    }
    // Thin slivers beside a chunk would be a chore to mow; they go with the chunk.
    for (Vec2i n : lonely) {
        CutGrassGridByChunk(n.x, n.y, static_cast<int16_t>(group.m_id));
        // Taken off the count as well, or the ring would wait for a cell the mower can no longer
        // cut.
        group.CutBorderGrass(n);
    }
}

// Tests the whole grid, not just the session; cells beyond the session pass here but are already
// cut.
bool GrassMesh::IsOnGrid(Vec2i cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < m_gridSize.x && cell.y < m_gridSize.y;
}

bool GrassMesh::IsUncutGrassAtGrid(Vec2i cell) const {
    return IsOnGrid(cell) && !m_grassMap[Index(cell)].isCut;
}

// Rounds up, in step with the lower bound in CellRange.
bool GrassMesh::IsUncutGrassAtPos(Vec2 world) const {
    const Vec3 local = GetObject().InverseTransformPoint(Vec3(world, 0.f));
    return IsUncutGrassAtGrid({static_cast<int>(std::ceil(local.x)), static_cast<int>(std::ceil(local.y))});
}

Vec2 GrassMesh::GridPosToWorld(Vec2i cell) const {
    return Vec2(GetObject().TransformPoint(Vec3(static_cast<float>(cell.x), static_cast<float>(cell.y), 0.f)));
}

// Rounds to the nearest cell, unlike IsUncutGrassAtPos: a local x of 2.3 is cell 2 here and cell 3
// there.
Vec2i GrassMesh::WorldToGridPos(Vec2 world) const {
    const Vec3 local = GetObject().InverseTransformPoint(Vec3(world, 0.f));
    return {static_cast<int>(std::lround(local.x)), static_cast<int>(std::lround(local.y))};
}

// Goes on from where the last call stopped and wraps at the end: on a grid 10 wide, (9, 4) is
// followed by (0, 5). It tests at most HINT_PROBES cells a call, so an empty result means none
// among these, not that the lawn is finished.
std::optional<Vec2> GrassMesh::FindUncutGrass() {
    for (int probe = 0; probe < HINT_PROBES; ++probe) {
        if (++m_searchCursor.x >= m_gridSize.x) {
            m_searchCursor.x = 0;
            if (++m_searchCursor.y >= m_gridSize.y) m_searchCursor.y = 0;
        }
        if (!m_grassMap[Index(m_searchCursor)].isCut) return GridPosToWorld(m_searchCursor);
    }
    return std::nullopt;
}

// Only the row is drawn; the search goes on from the same column.
void GrassMesh::RandomiseUncutSearch() {
    m_searchCursor.y = Engine::SharedRandom().Range(0, m_gridSize.y);
}

// Rebuilds the marks from isCut alone, so mown cells come back as plain cut without their stripe
// strength.
void GrassMesh::RefreshShadowTex() {
    for (int i = 0; i < m_sessionGridSize.x; ++i)
        for (int j = 0; j < m_sessionGridSize.y; ++j)
            SetDataPixel(i, j, m_grassMap[Index({i, j})].isCut ? SHADOW_CUT : SHADOW_UNCUT);
}

// Kept in world space; OnUpdate turns them into the lawn's space each frame.
void GrassMesh::SetMowerPositions(Vec3 mowerPos, Vec3 pushPos) {
    m_mowerPos = mowerPos;
    m_pushPos = pushPos;
}

void GrassMesh::UpdateWind() {
    float a = (Engine::PerlinNoise(0.f, static_cast<float>(GetScene().Time().Time()) * WIND_TIME_SCALE) - 0.5f) * 2.f;
    // Squares the gust but keeps its sign, so weak wind is common and strong gusts are rare: 0.5
    // becomes 0.25 and -0.5 becomes -0.25. With a gust power of 2 and a constant of 1, 0.25 gives
    // a wind of 1.5.
    a *= std::abs(a);
    s_windPower = MapClamped(a, -1.f, 1.f, -m_sessionParams.windGustPower, m_sessionParams.windGustPower) +
                  m_sessionParams.windConstant;
}

void GrassMesh::OnUpdate() {
    if (!m_hasParams) return;
    UpdateWind();
    const Engine::Object& self = GetObject();
    const Vec3 mower = self.InverseTransformPoint(m_mowerPos);
    const Vec3 push = self.InverseTransformPoint(m_pushPos);
    Engine::Material& uncut = m_grassMeshRender->MaterialInstance();
    Engine::Material& cut = m_cutGrassMeshRender->MaterialInstance();
    // Both materials use the same parameter name, but mown blades get the mower's position and
    // standing ones the push position.
    cut.SetVector("_mowerPos", Engine::Vec4(mower, 0.f));
    uncut.SetVector("_mowerPos", Engine::Vec4(push, 0.f));
    uncut.SetFloat("_WindPower", s_windPower);
    cut.SetFloat("_WindPower", s_windPower);
}

void GrassMesh::OnRenderFrame(Engine::Renderer& renderer) {
    if (!m_hasParams) return;
    // Comes before the test for the blur material, so cuts still show on a lawn without one.
    if (m_drawListsStale) UpdateDrawLists();
    if (!m_blurMaterial) return;
    // The step is in texture coordinates: on a grid 150 cells wide it is 0.01.
    const float fx = BLUR_STEP_CELLS / static_cast<float>(m_gridSize.x);
    const float fy = BLUR_STEP_CELLS / static_cast<float>(m_gridSize.y);
    // The offset is a global that both passes share, so it has to be set right before each Blit:
    // across into m_blurTemp1, then upward into m_blurTemp0.
    Engine::Material::SetGlobalVector("offsets", Engine::Vec4(fx, 0.f, 0.f, 0.f));
    renderer.Blit(*m_shadowTex, m_blurTemp1.get(), m_blurMaterial.get());
    Engine::Material::SetGlobalVector("offsets", Engine::Vec4(0.f, fy, 0.f, 0.f));
    renderer.Blit(*m_blurTemp1->Color(), m_blurTemp0.get(), m_blurMaterial.get());
    Engine::Material::SetGlobalTexture("_ShadowTexBlurred", m_blurTemp0->Color());
}

void GrassMesh::OnDestroy() {
    // From here on GetChunkGroupByIndex finds no group, so a late cut reports no chunk.
    m_borderGroups.clear();
}

} // namespace Game
