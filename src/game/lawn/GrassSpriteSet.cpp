#include "game/lawn/GrassSpriteSet.h"

#include "game/lawn/GrassAtlas.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace Game {

namespace {
/// Cut blades first, then at least one uncut blade.
constexpr int FIRST_UNCUT = 2;
constexpr int MIN_SPRITES = 3;
/// A blade is drawn from a little below to a little above its height's own sprite, so neighbours differ.
constexpr int PICK_SPREAD_LOW = -1;
constexpr int PICK_SPREAD_HIGH = 2; // exclusive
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
    return true;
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
