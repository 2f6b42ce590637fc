#pragma once
/// Antialiased lines (Xiaolin Wu's, in its integer form with a 16-bit error accumulator) into any pixel
/// target.

#include <cstdint>

namespace Tarn {

class LineDrawing {
public:
    class ITexDrawer {
    public:
        virtual ~ITexDrawer() = default;
        virtual void DrawPixel(int x, int y, int intensity) = 0;
    };

    static void DrawWuLine(ITexDrawer& tex, int X0, int Y0, int X1, int Y1, int16_t BaseColor, int16_t NumLevels,
                           uint16_t IntensityBits);
};

} // namespace Tarn
