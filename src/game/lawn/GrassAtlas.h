#pragma once
/// A baked sprite atlas read from the resource roots: the page as one texture and each sprite of it
/// as an Engine::Sprite on that texture. The grass blades and the clippings come from atlases, so that
/// every blade of a lawn samples one texture.

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Game {

class GrassAtlas {
public:
    /// The atlas baked from the sprite folder at this resource path ("GrassBlades/Default"), kept
    /// for later calls; null (logged) when it is missing or faulty.
    static std::shared_ptr<const GrassAtlas> Load(std::string_view folder);

    const std::shared_ptr<Engine::Texture>& Texture() const { return m_texture; }
    /// A sprite by name, or null.
    std::shared_ptr<const Engine::Sprite> Find(std::string_view name) const;

    /// Pixels per world unit of a sprite drawn at its design size.
    static constexpr float PIXELS_PER_UNIT = 200.f;

private:
    std::shared_ptr<Engine::Texture> m_texture;
    std::map<std::string, std::shared_ptr<const Engine::Sprite>, std::less<>> m_sprites;
};

} // namespace Game
