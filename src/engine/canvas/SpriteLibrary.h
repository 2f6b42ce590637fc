#pragma once
/// Interface pictures by name. A sprite is named by its baked atlas's folder and its own name: "sprites/coin" is
/// the sprite `coin` of the atlas baked from `content/ui/sprites/`. Atlases and textures are read through the
/// shared resources on first ask and kept; a missing one is logged once and gives null.
///
/// Sprites come out in the renderer's terms: rectangles from the texture's bottom left, pivot from the bottom
/// left, borders as left, bottom, right, top, and the atlas's pixels per design unit, so one interface unit is one
/// SVG unit.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class Resources;
class Texture;
struct Sprite;

class SpriteLibrary {
public:
    explicit SpriteLibrary(const Resources& resources);
    ~SpriteLibrary();

    /// Over the shared resources.
    static SpriteLibrary& Shared();

    std::shared_ptr<const Sprite> Find(std::string_view name);
    /// A PNG by resource path ("ui/pictures/sky"), as a texture.
    std::shared_ptr<Texture> LoadTexture(std::string_view path);
    bool Exists(std::string_view name) { return Find(name) != nullptr; }
    /// Forgets everything loaded, so that rebaked files are read again.
    void Clear();

private:
    struct Atlas;
    Atlas* LoadAtlas(const std::string& folder);

    const Resources& m_resources;
    std::unordered_map<std::string, std::unique_ptr<Atlas>> m_atlases;
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_textures;
};

} // namespace Engine
