/*
 * Turns a sprite, or a plain colour, into the quads or fan of a canvas element. The setters store
 * a value and mark the vertices dirty; Populate later picks a chunk for the sprite's texture and
 * hands it to the routine for the image type. Those routines share UVOf, which places the sprite
 * within its texture, and take the tint from GetColor. The radial fill is the one that builds a
 * fan instead of quads.
 */
#include "engine/canvas/UIImage.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A tiled image stops adding tiles here; more is a content mistake, not a reason to stall a frame.
constexpr int MAX_TILES = 4096;

struct SpriteUV {
    Vec2 min{0.f};
    Vec2 max{1.f};
};

// Divides the sprite's pixel rectangle by the texture size: x from 64 to 96 in a texture 256 wide
// gives u from 0.25 to 0.375. Without a sprite or texture the defaults cover the full 0 to 1
// range.
SpriteUV UVOf(const Sprite* s) {
    if (!s || !s->texture) return {};
    Vec2 size(s->texture->Width(), s->texture->Height());
    return {s->rect.Min() / size, s->rect.Max() / size};
}

Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Where a ray from the centre of the square [-1, 1]² meets its edge.
Vec2 OnSquare(Vec2 direction) {
    // Dividing by the larger component puts that component at 1 or -1: (0.6, 0.8) becomes (0.75,
    // 1). The direction must not be zero.
    float m = std::max(std::abs(direction.x), std::abs(direction.y));
    return direction / m;
}

} // namespace

void UIImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    // The visitor gets a copy of the name, so a name it changes is noticed below and looked up. An
    // unchanged name leaves m_sprite alone, including a sprite given directly through SetSprite.
    std::string name = m_spriteName;
    v.Field("m_sprite", name);
    if (name != m_spriteName) SetSpriteName(name);
    v.Field("m_type", m_type);
    v.Field("m_preserveAspect", m_preserveAspect);
    v.Field("m_fillAmount", m_fillAmount);
    v.Field("m_fillOrigin", m_fillOrigin);
    v.Field("m_fillClockwise", m_fillClockwise);
    SetVerticesDirty();
}

void UIImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    m_spriteName = sprite ? sprite->name : std::string();
    m_sprite = std::move(sprite);
    SetVerticesDirty();
}

void UIImage::SetSpriteName(std::string_view name) {
    m_sprite = name.empty() ? nullptr : SpriteLibrary::Shared().Find(name);
    // The name is kept even when the lookup finds no sprite, so SpriteName still returns what was
    // asked for.
    m_spriteName = std::string(name);
    SetVerticesDirty();
}

void UIImage::SetType(ImageType type) {
    m_type = type;
    SetVerticesDirty();
}

void UIImage::SetPreserveAspect(bool preserve) {
    m_preserveAspect = preserve;
    SetVerticesDirty();
}

void UIImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image counts as no change and does
    // not rebuild the vertices.
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    SetVerticesDirty();
}

void UIImage::SetFillOrigin(FillOrigin origin) {
    m_fillOrigin = origin;
    SetVerticesDirty();
}

void UIImage::SetFillClockwise(bool clockwise) {
    m_fillClockwise = clockwise;
    SetVerticesDirty();
}

Vec2 UIImage::NativeSize() const {
    return m_sprite ? m_sprite->Size() : Vec2(0.f);
}

void UIImage::SetNativeSize() {
    if (!m_sprite) return;
    RectTransform& rt = Rect();
    // With both anchors on the same point the parent's size adds nothing, so the size delta is the
    // whole size.
    rt.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rt.SetSizeDelta(NativeSize());
}

void UIImage::Populate(UIMesh& mesh, const Engine::Rect& rect) {
    if (rect.width == 0.f || rect.height == 0.f) return;
    UIChunk& chunk = mesh.Use(m_sprite ? m_sprite->texture : nullptr, GetMaterial());
    // Slicing and tiling need a sprite's border or size, so without a sprite they fall back to
    // Simple. PopulateSliced relies on this when it dereferences m_sprite.
    ImageType type = m_sprite ? m_type : (m_type == ImageType::Filled ? ImageType::Filled : ImageType::Simple);
    switch (type) {
    case ImageType::Simple:
        PopulateSimple(chunk, rect);
        break;
    case ImageType::Sliced:
        PopulateSliced(chunk, rect);
        break;
    case ImageType::Tiled:
        PopulateTiled(chunk, rect);
        break;
    case ImageType::Filled:
        PopulateRadial(chunk, rect);
        break;
    }
}

void UIImage::PopulateSimple(UIChunk& chunk, const Engine::Rect& rect) const {
    SpriteUV uv = UVOf(m_sprite.get());
    Vec2 min = rect.Min(), size = rect.Size();
    if (m_preserveAspect && m_sprite && m_sprite->rect.height > 0.f && size.y > 0.f) {
        float spriteAspect = m_sprite->rect.width / m_sprite->rect.height;
        Vec2 fitted =
            size.x / size.y > spriteAspect ? Vec2(size.y * spriteAspect, size.y) : Vec2(size.x, size.x / spriteAspect);
        // Keep the rectangle's pivot where it was.
        Vec2 pivot = -min / size;
        // For a rectangle of 100 by 100 with its minimum at (-50, -50) and a sprite twice as wide
        // as high, the fitted size is (100, 50) and the pivot (0.5, 0.5). The minimum moves to
        // (-50, -25), which leaves the picture centred on the pivot.
        min += (size - fitted) * pivot;
        size = fitted;
    }
    UIMesh::AddQuad(chunk, min, min + size, uv.min, uv.max, GetColor());
}

void UIImage::PopulateSliced(UIChunk& chunk, const Engine::Rect& rect) const {
    const Sprite& s = *m_sprite;
    Vec2 texSize(s.texture->Width(), s.texture->Height());
    SpriteUV uv = UVOf(&s);
    // Border x and y are the left and bottom widths, z and w the right and top ones. They are in
    // sprite pixels here and become canvas units, while the texture coordinates below use the
    // pixels as they are.
    Vec2 lo = Vec2(s.border.x, s.border.y) / s.pixelsPerUnit;
    Vec2 hi = Vec2(s.border.z, s.border.w) / s.pixelsPerUnit;
    // A rectangle smaller than its corners shrinks them evenly rather than folding them over.
    Vec2 size = rect.Size();
    // The factor is worked out per axis and never exceeds 1. Corners of 20 and 20 in a width of 30
    // get 0.75, so they take 15 each and leave no middle. The tiny lower bound avoids dividing by
    // zero when there is no border.
    Vec2 fit = glm::min(Vec2(1.f), size / glm::max(lo + hi, Vec2(1e-6f)));
    lo *= fit;
    hi *= fit;
    float xs[] = {rect.x, rect.x + lo.x, rect.x + size.x - hi.x, rect.x + size.x};
    float ys[] = {rect.y, rect.y + lo.y, rect.y + size.y - hi.y, rect.y + size.y};
    float us[] = {uv.min.x, (s.rect.x + s.border.x) / texSize.x, (s.rect.x + s.rect.width - s.border.z) / texSize.x,
                  uv.max.x};
    float vs[] = {uv.min.y, (s.rect.y + s.border.y) / texSize.y, (s.rect.y + s.rect.height - s.border.w) / texSize.y,
                  uv.max.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips cells without area, such as the edge of a sprite with no border on that side
            // or a middle squeezed out by the corners.
            if (xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) continue;
            UIMesh::AddQuad(chunk, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                            GetColor());
        }
}

void UIImage::PopulateTiled(UIChunk& chunk, const Engine::Rect& rect) const {
    SpriteUV uv = UVOf(m_sprite.get());
    Vec2 tile = NativeSize();
    if (tile.x <= 0.f || tile.y <= 0.f) return;
    // The small subtraction keeps a rounding error from adding a sliver of a tile: a ratio of
    // 3.00001 gives 3 tiles, while 3.4 gives 4.
    int nx = static_cast<int>(std::ceil(rect.width / tile.x - 1e-4f));
    int ny = static_cast<int>(std::ceil(rect.height / tile.y - 1e-4f));
    // Past the limit nothing is drawn at all, not a shortened tiling: 64 by 64 tiles still pass,
    // 65 by 64 do not.
    if (nx * ny > MAX_TILES) return;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Vec2 p0 = rect.Min() + Vec2(i, j) * tile;
            Vec2 p1 = glm::min(p0 + tile, rect.Max());
            // A cut tile shows the matching share of the sprite instead of squeezing it: 40 units
            // left of a tile 100 wide use 0.4 of the u range.
            Vec2 uv1 = uv.min + (uv.max - uv.min) * ((p1 - p0) / tile);
            UIMesh::AddQuad(chunk, p0, p1, uv.min, uv1, GetColor());
        }
}

void UIImage::PopulateRadial(UIChunk& chunk, const Engine::Rect& rect) const {
    if (m_fillAmount <= 0.f) return;
    SpriteUV uv = UVOf(m_sprite.get());
    static constexpr Vec2 ORIGINS[] = {{0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}};
    // The table follows the order of FillOrigin (bottom, right, top, left), so the two must change
    // together. The mask keeps the index within its four entries.
    Vec2 start = ORIGINS[static_cast<int>(m_fillOrigin) & 3];
    float sense = m_fillClockwise ? -1.f : 1.f;
    float sweep = m_fillAmount * 2.f * PI;

    // Worked out on the square [-1, 1]² and stretched onto the rectangle, so a quarter turn reaches a corner's
    // neighbour edge midpoint whatever the rectangle's shape.
    std::vector<Vec2> outline{OnSquare(start)};
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Cross and dot product give the signed angle from the start to the corner, and `sense`
        // makes it grow in the fill direction. Filling clockwise from the top, corner (1, 1) comes
        // to 45 degrees, while (-1, 1) comes to -45 and wraps to 315. Half a turn therefore keeps
        // the corners at 45 and 135 degrees.
        float angle = std::atan2(start.x * corner.y - start.y * corner.x, glm::dot(start, corner)) * sense;
        if (angle < 0.f) angle += 2.f * PI;
        if (angle < sweep) corners.emplace_back(angle, corner);
    }
    // The corners are listed counterclockwise from the upper right, but the outline has to meet
    // them in sweep order or the fan's triangles would overlap.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [angle, corner] : corners)
        outline.push_back(corner);
    // The outline ends exactly where the sweep stops; at a full turn this comes back to the
    // starting point and closes the shape.
    outline.push_back(OnSquare(Rotate(start, sweep * sense)));

    auto vertex = [&](Vec2 square) {
        Vec2 t = square * 0.5f + 0.5f;
        return UIVertex{Vec3(rect.Min() + t * rect.Size(), 0.f), GetColor(), uv.min + t * (uv.max - uv.min), {}};
    };
    // The centre goes first because AddFan joins every triangle to the first vertex.
    std::vector<UIVertex> fan{vertex(Vec2(0.f))};
    for (Vec2 p : outline)
        fan.push_back(vertex(p));
    UIMesh::AddFan(chunk, fan);
}

} // namespace Engine
