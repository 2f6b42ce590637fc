#pragma once
/// One set of grass blade sprites on one atlas: entries 0 and 1 are the two cut-blade sprites,
/// entries 2 and up uncut blades from short to tall.

#include "engine/records/Record.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class GrassAtlas;

class GrassSpriteSet : public Engine::Record {
public:
    /// Resolves the sprite names on the atlas; false (logged) when the set is unusable: a missing
    /// atlas or sprite, or fewer than three sprites. Logs each sprite that is not on the atlas's page.
    bool Init();

    /// An uncut blade for a height factor in [0, 1]: never a cut sprite.
    const Engine::Sprite& GetSprite(float heightFactor) const;
    /// One of the two cut sprites, even odds.
    const Engine::Sprite& GetCutSprite() const;
    const std::shared_ptr<Engine::Texture>& Texture() const;
    /// The share of a sprite's height, from its foot, that holds every texel the blade shaders keep (1 for a sprite
    /// whose pixels cannot be read); measured once for the set's own sprites.
    float DrawnShare(const Engine::Sprite& sprite) const;
    int Count() const { return static_cast<int>(m_resolved.size()); }
    const std::string& Name() const { return m_name; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    std::string m_name;
    std::string m_atlas;
    std::vector<std::string> m_sprites;

    std::shared_ptr<const GrassAtlas> m_loadedAtlas;
    std::vector<std::shared_ptr<const Engine::Sprite>> m_resolved;
    std::vector<float> m_drawnShares;
};

} // namespace Game
