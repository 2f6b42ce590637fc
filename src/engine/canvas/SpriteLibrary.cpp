/*
 * Finds sprites and textures by name, loading from the resources on first request and serving from
 * two maps afterwards. Find splits the name and asks LoadAtlas for the folder's atlas, which turns
 * the baked index into ready sprites. Both loaders create the map entry before loading, so a
 * failure is remembered as null and is not tried again until Clear.
 */
#include "engine/canvas/SpriteLibrary.h"

#include "engine/base/Log.h"
#include "engine/model/ModelError.h"
#include "engine/model/SpriteAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {
constexpr std::string_view ATLAS_SUFFIX = ".atlas";
}

// Defined here and only declared in the header, which is why the destructor is also defined in
// this file, where unique_ptr can see the whole type.
struct SpriteLibrary::Atlas {
    std::shared_ptr<Texture> texture;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
};

// Only a reference is kept, so the resources must outlive the library.
SpriteLibrary::SpriteLibrary(const Resources& resources) : m_resources(resources) {}

SpriteLibrary::~SpriteLibrary() = default;

SpriteLibrary& SpriteLibrary::Shared() {
    static SpriteLibrary library(Resources::Shared());
    return library;
}

// Drops the library's own references; sprites and textures that callers still hold stay alive.
void SpriteLibrary::Clear() {
    m_atlases.clear();
    m_textures.clear();
}

SpriteLibrary::Atlas* SpriteLibrary::LoadAtlas(const std::string& folder) {
    if (auto it = m_atlases.find(folder); it != m_atlases.end()) return it->second.get();
    // References to unordered_map values survive later insertions, so the slot can be filled at
    // the end.
    std::unique_ptr<Atlas>& slot = m_atlases[folder];
    std::string indexPath = folder + std::string(ATLAS_SUFFIX);
    auto file = m_resources.Find(indexPath, ".json");
    auto text = m_resources.LoadText(indexPath, ".json");
    if (!file || !text) {
        Log::Error("No sprite atlas '" + folder + "' (is it baked?)");
        return nullptr;
    }
    try {
        SpriteAtlas index = SpriteAtlas::Read(*text, file->string());
        std::string imagePath = (file->parent_path() / index.Image()).string();
        auto atlas = std::make_unique<Atlas>();
        atlas->texture = Texture::FromFile(imagePath);
        if (!atlas->texture) return nullptr;
        for (const SpriteEntry& e : index.Sprites()) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = e.name;
            // A picture of its own is the sprite's size, so nothing of it is read until it is drawn.
            sprite->texture = e.image.empty()
                                  ? atlas->texture
                                  : Texture::FromFile((file->parent_path() / e.image).string(), e.width, e.height);
            if (!sprite->texture) {
                Log::Error("No picture '" + e.image + "' for the sprite '" + folder + "/" + e.name + "'");
                continue;
            }
            float height = static_cast<float>(sprite->texture->Height());
            // The index counts y from the top and the renderer from the bottom: in a texture 256
            // high, a sprite at y 10 with height 32 starts at 256 - 42 = 214. The pivot is flipped
            // likewise.
            sprite->rect = {float(e.x), height - float(e.y + e.height), float(e.width), float(e.height)};
            sprite->pivot = {e.pivot.x, 1.f - e.pivot.y};
            sprite->pixelsPerUnit = index.Scale();
            // The index lists left, top, right, bottom, so the second and fourth entries change
            // places.
            sprite->border = Vec4(e.slice[0], e.slice[3], e.slice[2], e.slice[1]);
            atlas->sprites[e.name] = std::move(sprite);
        }
        // Stored only once complete: a ModelError on the way leaves the slot null, not half
        // filled.
        slot = std::move(atlas);
    } catch (const ModelError& error) {
        Log::Error(error.what());
    }
    return slot.get();
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view name) {
    // The last slash divides the name, so folders may be nested: "ui/icons/coin" is `coin` in
    // "ui/icons". Names such as "coin", "/coin" and "icons/" are refused.
    size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == name.size()) {
        Log::Error("A sprite is named 'folder/name', not '" + std::string(name) + "'");
        return nullptr;
    }
    Atlas* atlas = LoadAtlas(std::string(name.substr(0, slash)));
    if (!atlas) return nullptr;
    auto it = atlas->sprites.find(std::string(name.substr(slash + 1)));
    if (it == atlas->sprites.end()) {
        Log::Error("No sprite '" + std::string(name) + "'");
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<Texture> SpriteLibrary::LoadTexture(std::string_view path) {
    std::string key(path);
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second;
    std::shared_ptr<Texture>& slot = m_textures[key];
    auto file = m_resources.Find(path, ".png");
    if (!file) {
        Log::Error("No picture '" + key + "'");
        return nullptr;
    }
    slot = Texture::FromFile(file->string());
    return slot;
}

} // namespace Engine
