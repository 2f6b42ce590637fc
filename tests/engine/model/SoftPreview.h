#pragma once
/// A small software rasteriser for looking at models without a GPU: orthographic views from the front, from 45
/// degrees and from above, lit like the game's world (a warm key light, a cool sky fill, darker toward the ground,
/// a soft shadow under the model), supersampled, and laid out on a labelled contact sheet written as PNG.

#include "engine/model/MeshData.h"

#include <string>
#include <vector>

namespace Engine::Preview {

struct Image {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

struct View {
    const char* name;
    /// Degrees above the horizon the camera looks down from (90: straight down).
    float elevation;
    /// Degrees the model is turned about the vertical before it is looked at.
    float yaw;
};

inline constexpr View FRONT{"front", 12.f, 0.f};
inline constexpr View THREE_QUARTER{"45 degrees", 45.f, 35.f};
inline constexpr View ABOVE{"above", 90.f, 0.f};

/// Draws a model mesh (world axes, standing on z = 0) filling most of a square image of `size` pixels.
Image Render(const MeshData& mesh, const View& view, int size);
/// Fraction of pixels that the model (not the background or the ground) covers.
float Coverage(const Image& image, const MeshData& mesh, const View& view);

/// Rows of cells, each with a label under it.
struct Sheet {
    std::vector<std::vector<Image>> rows;
    std::vector<std::vector<std::string>> labels;
};
Image Compose(const Sheet& sheet);
bool WritePng(const Image& image, const std::string& path);

} // namespace Engine::Preview
