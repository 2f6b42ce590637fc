#include "game/lawn/GrassSpriteSet.h"

#include "game/lawn/GrassAtlas.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace Game {

namespace {
/// Cut blades first, then at least one uncut blade.
constexpr int FIRST_UNCUT = 2;
constexpr int MIN_SPRITES = 3;
/// A blade is drawn from a little below to a little above its height's own sprite, so neighbours differ.
constexpr int PICK_SPREAD_LOW = -1;
constexpr int PICK_SPREAD_HIGH = 2; // exclusive
/// The blade shaders throw away texels less opaque than this (0.3 of full).
constexpr uint8_t CUT_OUT_ALPHA = 76;
/// Filtering reads a texel's neighbour, so a kept texel may show half a texel beyond its row.
constexpr int FILTER_MARGIN_TEXELS = 1;

/// The share of a sprite's height, from its foot, that holds every texel the cut-out keeps: above
/// it a blade quad would only shade texels that are thrown away.
float MeasureDrawnShare(const Engine::Sprite& sprite) {
    const Engine::Texture& texture = *sprite.texture;
    if (!texture.IsReadable()) return 1.f;
    const int x0 = static_cast<int>(sprite.rect.x);
    const int y0 = static_cast<int>(sprite.rect.y);
    const int width = static_cast<int>(sprite.rect.width);
    const int height = static_cast<int>(sprite.rect.height);
    if (width <= 0 || height <= 0) return 1.f;
    for (int row = height - 1; row >= 0; --row)
        for (int x = 0; x < width; ++x)
            if (texture.GetPixel(x0 + x, y0 + row).a >= CUT_OUT_ALPHA)
                return std::min(1.f, static_cast<float>(row + 1 + FILTER_MARGIN_TEXELS) / static_cast<float>(height));
    return 1.f;
}
} // namespace

void GrassSpriteSet::Fields(Engine::FieldVisitor& v) {
    v.Field("name", m_name);
    v.Field("m_atlas", m_atlas);
    v.Field("m_sprites", m_sprites);
}

bool GrassSpriteSet::Init() {
    m_resolved.clear();
    m_loadedAtlas = GrassAtlas::Load(m_atlas);
    if (!m_loadedAtlas) return false;
    const Engine::Texture* page = nullptr;
    for (const std::string& name : m_sprites) {
        auto sprite = m_loadedAtlas->Find(name);
        if (!sprite) {
            Engine::Log::Errorf("Grass sprite set '{}': no sprite '{}' on atlas '{}'", m_name, name, m_atlas);
            m_resolved.clear();
            return false;
        }
        if (page && sprite->texture.get() != page) Engine::Log::Errorf("Sprite {} is not on the same atlas.", name);
        page = sprite->texture.get();
        m_resolved.push_back(std::move(sprite));
    }
    if (static_cast<int>(m_resolved.size()) < MIN_SPRITES) {
        Engine::Log::Errorf("Grass sprite set '{}' needs two cut sprites and at least one blade", m_name);
        m_resolved.clear();
        return false;
    }
    // Measured with the settings, while the game loads, rather than in the frame that lays out a lawn.
    m_drawnShares.clear();
    for (const auto& sprite : m_resolved)
        m_drawnShares.push_back(MeasureDrawnShare(*sprite));
    return true;
}

float GrassSpriteSet::DrawnShare(const Engine::Sprite& sprite) const {
    for (size_t i = 0; i < m_resolved.size(); ++i)
        if (m_resolved[i].get() == &sprite) return m_drawnShares[i];
    return MeasureDrawnShare(sprite);
}

const Engine::Sprite& GrassSpriteSet::GetSprite(float heightFactor) const {
    const int n = Count();
    int i = static_cast<int>(static_cast<float>(n) * heightFactor - 1.5f);
    i += Engine::SharedRandom().Range(PICK_SPREAD_LOW, PICK_SPREAD_HIGH);
    return *m_resolved[static_cast<size_t>(std::clamp(i, FIRST_UNCUT, n - 1))];
}

const Engine::Sprite& GrassSpriteSet::GetCutSprite() const {
    return *m_resolved[Engine::SharedRandom().Value() < 0.5f ? 0 : 1];
}

const std::shared_ptr<Engine::Texture>& GrassSpriteSet::Texture() const {
    return m_resolved.front()->texture;
}

} // namespace Game
