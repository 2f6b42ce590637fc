#pragma once
/// A picture the GPU samples: RGBA8 or single-channel R8, with filtering and wrapping. A texture
/// made from pixels keeps a CPU copy that code may read and write pixel by pixel; writes reach the
/// GPU when the texture is next drawn with, so however many pixels change, it uploads at most once
/// a frame. Nothing here needs a GPU until something is drawn, so a run that draws nothing can
/// still make and edit textures.
///
/// A texture read from a picture file decodes it only when its pixels are first needed, and once
/// uploaded it lets its CPU copy go unless code has read or written pixels: the GPU (or, drawing in
/// software, the rasteriser in the same memory) holds them, and the file gives them back if they
/// are wanted again. So atlases that are never shown cost only their header, and shown ones are not
/// held twice.
///
/// Pixel (0, 0) is the bottom left, where texture coordinates are (0, 0); an Image's rows run from
/// the top, so FromImage turns it over.

#include "engine/base/Color.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Image;

enum class TextureFormat { RGBA8, R8 };
enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat, Mirror };

class Texture {
public:
    /// A readable texture, all pixels zero.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromImage(const Image& image);
    /// A texture of a PNG or JPEG file, decoded on first use; null (with a log line) if the file
    /// cannot be read as a picture.
    static std::shared_ptr<Texture> FromFile(const std::string& path);
    /// The same for a picture whose size is already known (an index gives it): nothing is read until the first
    /// use, and null only if there is no such file. A picture of another size is drawn blank, with a log line.
    static std::shared_ptr<Texture> FromFile(const std::string& path, int width, int height);
    /// A one-colour texture, for defaults and tests.
    static std::shared_ptr<Texture> Solid(Color32 c, int width = 1, int height = 1);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    TextureFormat Format() const { return m_format; }

    TextureFilter Filter() const { return m_filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return m_wrap; }
    void SetWrap(TextureWrap wrap);

    /// Whether pixels can be read on the CPU (false for the colour of a render target).
    bool IsReadable() const { return !m_pixels.empty() || !m_sourceFile.empty(); }
    /// Whether the CPU copy is in memory now; a file's texture may have let it go.
    bool HoldsPixels() const { return !m_pixels.empty(); }
    /// An R8 texture reads back as (v, v, v, 255) and stores only red. Out of range reads give zero.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    /// Every pixel, rows from the bottom, 4 or 1 bytes each.
    std::span<const uint8_t> Pixels() const;
    void SetPixels(std::span<const uint8_t> pixels);
    /// Direct access for bulk writers; counts as a change.
    std::span<uint8_t> EditPixels();
    /// The CPU copy as an Image (rows from the top).
    Image ToImage() const;

    /// Bumps on every change of pixels or sampling.
    uint32_t Version() const { return m_version; }
    int BytesPerPixel() const { return m_format == TextureFormat::RGBA8 ? 4 : 1; }

private:
    friend struct GlAccess;
    struct GpuOnly {};
    Texture(GpuOnly, int width, int height);
    /// Decodes the source file if the CPU copy is not in memory.
    void LoadPixels() const;
    /// Pixels are about to change: they must be in memory, and no longer match the file.
    void DetachFromFile();

    int m_width;
    int m_height;
    TextureFormat m_format;
    TextureFilter m_filter = TextureFilter::Bilinear;
    TextureWrap m_wrap = TextureWrap::Clamp;
    mutable std::vector<uint8_t> m_pixels;
    /// The picture that the pixels came from and can be decoded again from; empty once they changed.
    std::string m_sourceFile;
    /// Set by any CPU read: such a texture keeps its copy after upload, as it will be read again.
    mutable bool m_readOnCpu = false;
    uint32_t m_version = 1;
    uint32_t m_uploadedPixels = 0; // the version whose pixels the GPU holds
    bool m_samplingDirty = true;
    uint32_t m_glId = 0;
    uint32_t m_glGeneration = 0;
};

} // namespace Engine
