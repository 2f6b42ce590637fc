/*
 * Turns a baked atlas index and its page image into sprites that share one texture. Load looks in
 * its cache first, then reads the index, loads the page and converts each entry, and keeps the
 * atlas only once all of that has worked. Find then serves sprites by name from the finished
 * atlas.
 */
#include "game/lawn/GrassAtlas.h"

#include "engine/base/Log.h"
#include "engine/model/ModelError.h"
#include "engine/model/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace Game {

std::shared_ptr<const GrassAtlas> GrassAtlas::Load(std::string_view folder) {
    static std::map<std::string, std::shared_ptr<const GrassAtlas>, std::less<>> s_loaded;
    if (auto it = s_loaded.find(folder); it != s_loaded.end()) return it->second;

    const Engine::Resources& resources = Engine::Resources::Shared();
    auto indexFile = resources.Find(folder, ".atlas.json");
    auto text = resources.LoadText(folder, ".atlas.json");
    if (!indexFile || !text) {
        Engine::Log::Errorf("Sprite atlas '{}' is missing (are the sprites baked?)", folder);
        return nullptr;
    }
    auto atlas = std::make_shared<GrassAtlas>();
    try {
        Engine::SpriteAtlas index = Engine::SpriteAtlas::Read(*text, indexFile->string());
        atlas->m_texture = Engine::Texture::FromFile((indexFile->parent_path() / index.Image()).string());
        if (!atlas->m_texture) return nullptr;
        // No mip levels: averaged with the clear pixels round them, blades would turn grey and thin.
        atlas->m_texture->SetFilter(Engine::TextureFilter::Bilinear);
        const float pageHeight = static_cast<float>(atlas->m_texture->Height());
        for (const Engine::SpriteEntry& e : index.Sprites()) {
            // A lawn draws all its blades from one page, in one mesh.
            if (!e.image.empty())
                throw Engine::ModelError(indexFile->string(), e.name, "a grass sprite has to be in the page");
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->name = e.name;
            sprite->texture = atlas->m_texture;
            // The index counts rows from the top and the sprite's rectangle from the bottom: on a
            // page 1024 high, an entry at y 100 with height 50 starts at 874.
            sprite->rect = Engine::Rect(static_cast<float>(e.x), pageHeight - static_cast<float>(e.y + e.height),
                                        static_cast<float>(e.width), static_cast<float>(e.height));
            // The index counts the pivot from the top left; sprites hang from the bottom left.
            sprite->pivot = {e.pivot.x, 1.f - e.pivot.y};
            sprite->pixelsPerUnit = PIXELS_PER_UNIT;
            // If a name occurs twice, the later entry replaces the earlier one.
            atlas->m_sprites[e.name] = std::move(sprite);
        }
    } catch (const Engine::ModelError& error) {
        // One faulty entry gives up the whole atlas, including the sprites already converted.
        Engine::Log::Errorf("{}", error.what());
        return nullptr;
    }
    // Failures are not stored, so a later call for the same folder tries the files again.
    s_loaded.emplace(std::string(folder), atlas);
    return atlas;
}

// The sprite is shared, so it stays alive for a caller that outlasts the atlas.
std::shared_ptr<const Engine::Sprite> GrassAtlas::Find(std::string_view name) const {
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : it->second;
}

} // namespace Game
