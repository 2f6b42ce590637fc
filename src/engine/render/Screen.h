#pragma once
/// What the game knows of the screen it draws to: its size in pixels and its density. The window
/// (or the driver, which has none) keeps it current; cameras that draw to the screen measure their
/// viewports against it, so taps can be turned into rays even in a run that draws nothing.

#include "engine/base/Math.h"

namespace Engine {

class Screen {
public:
    static Vec2i Size() { return s_size; }
    static int Width() { return s_size.x; }
    static int Height() { return s_size.y; }
    /// Dots per inch; a phone-like guess where the display does not say.
    static float Dpi() { return s_dpi; }

    static void SetSize(Vec2i size) { s_size = size; }
    static void SetDpi(float dpi) { s_dpi = dpi; }

    static constexpr float DEFAULT_DPI = 326.f;

private:
    static inline Vec2i s_size{540, 1170};
    static inline float s_dpi = DEFAULT_DPI;
};

} // namespace Engine
