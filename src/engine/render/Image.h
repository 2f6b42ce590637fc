#pragma once
/// An RGBA8 picture in CPU memory, rows from the top, as PNG files store them. Read-backs of drawn
/// frames arrive as Images; icons and baked atlases are loaded as Images.

#include "engine/base/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }

    /// (0, 0) is the top left pixel.
    Color32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    void FlipVertically();

    /// Four bytes a pixel, row after row.
    const uint8_t* Data() const { return m_pixels.data(); }
    uint8_t* Data() { return m_pixels.data(); }
    size_t ByteSize() const { return m_pixels.size(); }

    /// Writes a PNG; false (with a log line) if the file cannot be written.
    bool SavePng(const std::string& path) const;
    /// Reads a PNG (or JPEG) file; nothing, with a log line naming the file, if it cannot.
    static std::optional<Image> Load(const std::string& path);
    /// Decodes a PNG or JPEG held in memory.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes);
    /// Width and height from a PNG or JPEG file's header, without decoding it; nothing, with a log
    /// line, if it is not such a file.
    static std::optional<std::pair<int, int>> ReadSize(const std::string& path);

    /// Hands over the pixels (as Data() lays them out) and leaves the image empty.
    std::vector<uint8_t> TakePixels();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace Engine
