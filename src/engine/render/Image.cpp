/*
 * Holds a picture as one tightly packed byte buffer and moves it to and from PNG and JPEG through
 * the stb libraries, which are compiled into this file. Loading and decoding both end in FromStb,
 * which copies the decoded bytes into an Image. Failures come back as an empty optional or false,
 * not as exceptions from the decoder.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>

// Internal linkage: other engine modules may carry their own copy of these single-file libraries.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

// Width and height are declared before the buffer, so they are already clamped when it is sized:
// -5 by 10 becomes 0 by 10 and holds no bytes.
Image::Image(int width, int height, Color32 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4) {
    Fill(fill);
}

Color32 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The cast makes the
    // product size_t, so large pictures do not overflow int.
    const uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Image::Fill(Color32 c) {
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = c.r, m_pixels[i + 1] = c.g, m_pixels[i + 2] = c.b, m_pixels[i + 3] = c.a;
    }
}

// Swaps rows from the outside in through one spare row; with an odd height the middle row stays
// where it is.
void Image::FlipVertically() {
    size_t row = static_cast<size_t>(m_width) * 4;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < m_height / 2; ++y) {
        uint8_t* a = &m_pixels[y * row];
        uint8_t* b = &m_pixels[(m_height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool Image::SavePng(const std::string& path) const {
    if (IsEmpty() || !stbi_write_png(path.c_str(), m_width, m_height, 4, m_pixels.data(), m_width * 4)) {
        Log::Errorf("Could not write the picture {}", path);
        return false;
    }
    return true;
}

namespace {
// Takes ownership of the decoder's buffer and frees it once copied. Null, meaning a failed decode,
// gives no image.
std::optional<Image> FromStb(unsigned char* data, int w, int h) {
    if (!data) return std::nullopt;
    Image image(w, h);
    std::memcpy(image.Data(), data, image.ByteSize());
    stbi_image_free(data);
    return image;
}
} // namespace

std::optional<Image> Image::Load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds, which FromStb relies on when it copies
    // width * height * 4 bytes; n receives the file's own channel count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        Log::Errorf("Could not read the picture {}: {}", path, stbi_failure_reason());
        return std::nullopt;
    }
    return FromStb(data, w, h);
}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    return FromStb(data, w, h);
}

std::optional<std::pair<int, int>> Image::ReadSize(const std::string& path) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info(path.c_str(), &w, &h, &n)) {
        Log::Errorf("Could not read the picture {}: {}", path, stbi_failure_reason());
        return std::nullopt;
    }
    return std::pair{w, h};
}

// The buffer is moved out, not copied, and the size is zeroed with it so that Pixel and SetPixel
// reject every coordinate afterwards.
std::vector<uint8_t> Image::TakePixels() {
    m_width = m_height = 0;
    return std::move(m_pixels);
}

} // namespace Engine
