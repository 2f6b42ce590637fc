/*
 * Holds a picture's pixels on the CPU, decodes them from a file on demand and uploads them when
 * the texture is bound. A texture owns its pixels, can reload them from m_sourceFile, or lives on
 * the GPU alone; which one follows from whether m_pixels and m_sourceFile are empty. Changes raise
 * m_version, and PrepareTexture uploads a readable texture when that differs from
 * m_uploadedPixels. The GlAccess functions do the GL work, while the rest touches CPU state, apart
 * from the destructor.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/render/GlAccess.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace Engine {

// Sizes are raised to at least 1, so m_pixels is never empty here and the texture counts as
// readable. The buffer size uses the members initialised before it, so their declaration order
// matters.
Texture::Texture(int width, int height, TextureFormat format)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_format(format),
      m_pixels(static_cast<size_t>(m_width) * m_height * BytesPerPixel()) {}

// Without pixels or a source file the texture is not readable; FromFile makes it so by setting the
// path afterwards.
Texture::Texture(GpuOnly, int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_format(TextureFormat::RGBA8) {}

Texture::~Texture() {
    GlAccess::DeleteTexture(m_glId, m_glGeneration);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    auto texture = std::make_shared<Texture>(image.Width(), image.Height());
    size_t row = static_cast<size_t>(image.Width()) * 4;
    auto pixels = texture->EditPixels();
    // Image rows run from the top and texture rows from the bottom: with height 4, row 0 is copied
    // from image row 3.
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(&pixels[y * row], image.Data() + (image.Height() - 1 - y) * row, row);
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
    std::optional<std::pair<int, int>> size = Image::ReadSize(path);
    if (!size) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture(GpuOnly{}, size->first, size->second));
    texture->m_sourceFile = path;
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, int width, int height) {
    std::error_code error;
    // The error_code form turns a file system error into a null result instead of an exception.
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture(GpuOnly{}, width, height));
    texture->m_sourceFile = path;
    return texture;
}

void Texture::LoadPixels() const {
    // Nothing to do when the pixels are in memory, or when there is no file to read, as for a
    // GPU-only texture.
    if (!m_pixels.empty() || m_sourceFile.empty()) return;
    std::optional<Image> image = Image::Load(m_sourceFile);
    if (!image || image->Width() != m_width || image->Height() != m_height) {
        // The file changed or went away since it was opened, or is not the size its index gives: a blank
        // picture of the promised size keeps every reader in bounds.
        if (image) Log::Errorf("The picture {} is not {}x{}", m_sourceFile, m_width, m_height);
        m_pixels.assign(static_cast<size_t>(m_width) * m_height * BytesPerPixel(), 0);
        return;
    }
    image->FlipVertically();
    m_pixels = image->TakePixels();
}

void Texture::DetachFromFile() {
    // Loading must come first, as it needs the path. Once the path is cleared, PrepareTexture no
    // longer frees the CPU copy, so edits the file does not contain are kept.
    LoadPixels();
    m_sourceFile.clear();
}

std::shared_ptr<Texture> Texture::Solid(Color32 c, int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, c);
    return texture;
}

void Texture::SetFilter(TextureFilter filter) {
    if (filter == m_filter) return;
    m_filter = filter;
    m_samplingDirty = true;
    // The version covers sampling as well as pixels, so the next bind of a readable texture also
    // uploads its pixels again, decoding the file if the copy was let go.
    ++m_version;
}

void Texture::SetWrap(TextureWrap wrap) {
    if (wrap == m_wrap) return;
    m_wrap = wrap;
    m_samplingDirty = true;
    ++m_version;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (!IsReadable() || x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    m_readOnCpu = true;
    LoadPixels();
    // Rows are packed without padding: in an RGBA8 texture 4 wide, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * m_width + x) * BytesPerPixel();
    if (m_format == TextureFormat::R8) return {m_pixels[i], m_pixels[i], m_pixels[i], 255};
    return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

std::span<const uint8_t> Texture::Pixels() const {
    m_readOnCpu = true;
    LoadPixels();
    return m_pixels;
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (!IsReadable() || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    DetachFromFile();
    size_t i = (static_cast<size_t>(y) * m_width + x) * BytesPerPixel();
    m_pixels[i] = c.r;
    if (m_format == TextureFormat::RGBA8) {
        m_pixels[i + 1] = c.g;
        m_pixels[i + 2] = c.b;
        m_pixels[i + 3] = c.a;
    }
    ++m_version;
}

void Texture::SetPixels(std::span<const uint8_t> pixels) {
    if (!IsReadable()) return;
    DetachFromFile();
    // A short input changes only the first pixels and leaves the rest as they were; excess bytes
    // are ignored.
    std::memcpy(m_pixels.data(), pixels.data(), std::min(pixels.size(), m_pixels.size()));
    ++m_version;
}

std::span<uint8_t> Texture::EditPixels() {
    DetachFromFile();
    m_readOnCpu = true;
    // The version rises when the span is handed out, not when it is written. Writes made after the
    // next upload go unnoticed unless EditPixels is called again.
    ++m_version;
    return m_pixels;
}

Image Texture::ToImage() const {
    m_readOnCpu = true;
    LoadPixels();
    Image image(m_width, m_height);
    // Turns the rows over again for the Image. A GPU-only texture yields zero pixels, because
    // GetPixel returns zeros for it.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            image.SetPixel(x, m_height - 1 - y, GetPixel(x, y));
    return image;
}

// ---- GL side ----

namespace {

GLint MinFilter(TextureFilter f) {
    switch (f) {
    case TextureFilter::Point:
        return GL_NEAREST;
    case TextureFilter::Bilinear:
        return GL_LINEAR;
    case TextureFilter::Trilinear:
        return GL_LINEAR_MIPMAP_LINEAR;
    }
    return GL_LINEAR;
}

GLint WrapMode(TextureWrap w) {
    switch (w) {
    case TextureWrap::Clamp:
        return GL_CLAMP_TO_EDGE;
    case TextureWrap::Repeat:
        return GL_REPEAT;
    case TextureWrap::Mirror:
        return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

} // namespace

void GlAccess::DeleteTexture(uint32_t id, uint32_t generation) {
    Gl::Name name{id, generation};
    if (name.IsLive()) glDeleteTextures(1, &name.id);
}

// Brings the GL texture up to date and leaves it bound on the active unit, creating it first if
// its name is not live.
GLuint GlAccess::PrepareTexture(Texture& t) {
    Gl::Name name{t.m_glId, t.m_glGeneration};
    if (!name.IsLive()) {
        glGenTextures(1, &name.id);
        t.m_glId = name.id;
        t.m_glGeneration = Gl::Generation();
        // A new GL texture has neither pixels nor sampling settings. Versions start at 1, so 0
        // forces the upload below, and the flag forces the parameters.
        t.m_uploadedPixels = 0;
        t.m_samplingDirty = true;
        glBindTexture(GL_TEXTURE_2D, name.id);
        if (!t.IsReadable()) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.m_width, t.m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            t.m_uploadedPixels = t.m_version;
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, name.id);
    }
    bool mipmaps = t.m_filter == TextureFilter::Trilinear && t.IsReadable();
    if (t.IsReadable() && t.m_uploadedPixels != t.m_version) {
        t.LoadPixels();
        // Rows are tightly packed, while GL by default expects them to start at multiples of 4
        // bytes. An R8 texture 3 wide would otherwise be read as 4 bytes per row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        bool rgba = t.m_format == TextureFormat::RGBA8;
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, t.m_width, t.m_height, 0, rgba ? GL_RGBA : GL_RED,
                     GL_UNSIGNED_BYTE, t.m_pixels.data());
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        t.m_uploadedPixels = t.m_version;
        Gl::CountUpload();
        // Swapping with an empty vector really frees the memory, which clear() would not. This
        // happens only if the file can supply the pixels again and no code has read them on the
        // CPU.
        if (!t.m_sourceFile.empty() && !t.m_readOnCpu) std::vector<uint8_t>().swap(t.m_pixels);
    }
    if (t.m_samplingDirty) {
        GLint minFilter = MinFilter(t.m_filter);
        // A mipmap filter on a texture without its mipmap levels makes it incomplete in GL, so
        // GPU-only textures fall back to plain linear.
        if (!mipmaps && minFilter == GL_LINEAR_MIPMAP_LINEAR) minFilter = GL_LINEAR;
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        // Magnification has no mipmap modes, so Trilinear uses linear here as well.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                        t.m_filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(t.m_wrap));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(t.m_wrap));
        t.m_samplingDirty = false;
    }
    return name.id;
}

void GlAccess::BindTexture(Texture& texture, int unit) {
    // The unit has to be selected first, because the bind inside PrepareTexture acts on the active
    // one.
    glActiveTexture(GL_TEXTURE0 + unit);
    PrepareTexture(texture);
}

std::shared_ptr<Texture> GlAccess::MakeGpuTexture(int width, int height) {
    return std::shared_ptr<Texture>(new Texture(Texture::GpuOnly{}, width, height));
}

GLuint GlAccess::AllocateTextureStorage(Texture& t, int width, int height) {
    t.m_width = std::max(width, 1);
    t.m_height = std::max(height, 1);
    DeleteTexture(t.m_glId, t.m_glGeneration);
    // Clearing the id makes PrepareTexture generate a new name and allocate storage at the size
    // set above. The returned id replaces the old one, so anything that referred to the old id
    // must be pointed at the new.
    t.m_glId = 0;
    ++t.m_version;
    return PrepareTexture(t);
}

} // namespace Engine
