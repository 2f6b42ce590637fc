#pragma once
/// The index of a baked sprite atlas, and the packing that makes one. Sprites are drawn in SVG; the build renders
/// each at SCALE pixels per design unit and packs a folder's sprites into one atlas page (`<folder>.atlas.png`)
/// beside its index (`<folder>.atlas.json`). A large picture that is not nine-sliced keeps a picture of its own
/// instead (see StandsAlone): in the shared page it would hold memory whenever any small sprite of the folder is
/// shown, and drawn alone it gains little from sharing. An SVG declares its pivot and nine-slice borders on its
/// root element:
///
///     <svg xmlns:gs="urn:greenstripe:sprite" gs:pivot="0.5 1" gs:slice="24 20 24 28" ...>
///
/// The pivot is a fraction of the size from the top left; slice borders are left, top, right and bottom, in the
/// SVG's own units. In the index every rectangle and border is in atlas pixels.

#include "engine/base/Math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SpriteEntry {
    std::string name;
    /// Where it lies in the atlas, in pixels from the top left.
    int x = 0, y = 0, width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};
    /// Nine-slice borders in atlas pixels: left, top, right, bottom. All zero: not sliced.
    std::array<int, 4> slice{0, 0, 0, 0};
    /// A picture of its own, as a path from the index's folder, or empty: the atlas page. A sprite with a picture
    /// of its own is the whole of it, so its rectangle starts at 0, 0.
    std::string image;

    bool IsSliced() const { return slice[0] || slice[1] || slice[2] || slice[3]; }
};

/// What an SVG says about itself.
struct SpriteMeta {
    Vec2 pivot{0.5f, 0.5f};
    std::array<float, 4> slice{0, 0, 0, 0};
};

class SpriteAtlas {
public:
    /// Reads gs:pivot and gs:slice from the root element. A malformed value throws a ModelError naming the file
    /// and the attribute.
    static SpriteMeta ReadSvgMeta(std::string_view svg, const std::string& file);

    /// A page in pixels.
    struct PageSize {
        int width = 0;
        int height = 0;
    };

    /// Places every sprite (by its width and height) without overlap, `padding` pixels apart and from the edges,
    /// in the page of least area that holds them all: a power-of-two width, and only as tall as the sprites reach,
    /// since every pixel of a page is held in memory however little of it is used. Nothing when they do not fit
    /// in MAX_SIZE either way.
    static std::optional<PageSize> Pack(std::vector<SpriteEntry>& sprites, int padding);

    /// Whether a sprite keeps a picture of its own rather than a place in the page: one of at least
    /// ALONE_PIXELS that is not nine-sliced (sliced panels and buttons are drawn beside many others).
    static bool StandsAlone(const SpriteEntry& sprite);

    static std::string ToJson(const std::vector<SpriteEntry>& sprites, PageSize size, const std::string& image);
    /// Reads an index; a fault throws a ModelError.
    static SpriteAtlas Read(std::string_view text, const std::string& file);

    const SpriteEntry* Find(std::string_view name) const;
    const std::vector<SpriteEntry>& Sprites() const { return m_sprites; }
    const std::string& Image() const { return m_image; }
    /// The picture that holds a sprite: its own, or the page.
    const std::string& ImageOf(const SpriteEntry& sprite) const {
        return sprite.image.empty() ? m_image : sprite.image;
    }
    int Width() const { return m_size.width; }
    int Height() const { return m_size.height; }
    float Scale() const { return m_scale; }

    /// Pixels per SVG unit of the baked sprites.
    static constexpr float SCALE = 2.f;
    static constexpr int PADDING = 2;
    static constexpr int MAX_SIZE = 4096;
    static constexpr int MIN_SIZE = 64;
    static constexpr int ALONE_PIXELS = 192 * 192;

private:
    std::vector<SpriteEntry> m_sprites;
    std::string m_image;
    PageSize m_size;
    float m_scale = SCALE;
};

} // namespace Engine
