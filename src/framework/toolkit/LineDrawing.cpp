/*
 * Draws a line by stepping one pixel at a time along its longer axis and splitting the intensity
 * between two neighbouring pixels on the other axis. Horizontal, vertical and exactly diagonal
 * lines pass through pixel centres and take plain loops instead.
 */
#include "framework/toolkit/LineDrawing.h"

#include <cstdlib>
#include <utility>

namespace Tarn {

void LineDrawing::DrawWuLine(ITexDrawer& tex, int X0, int Y0, int X1, int Y1, int16_t BaseColor, int16_t NumLevels,
                             uint16_t IntensityBits) {
    // From here on Y0 <= Y1, so dy is never negative and only x needs a direction.
    if (Y0 > Y1) {
        std::swap(X0, X1);
        std::swap(Y0, Y1);
    }
    tex.DrawPixel(X0, Y0, BaseColor);
    int dx = std::abs(X1 - X0);
    int xdir = X1 < X0 ? -1 : 1;
    int dy = Y1 - Y0;
    if (dy == 0) {
        while (dx-- > 0)
            tex.DrawPixel(X0 += xdir, Y0, BaseColor);
        return;
    }
    if (dx == 0) {
        while (dy-- > 0)
            tex.DrawPixel(X0, ++Y0, BaseColor);
        return;
    }
    if (dx == dy) {
        while (dx-- > 0)
            tex.DrawPixel(X0 += xdir, ++Y0, BaseColor);
        return;
    }
    uint16_t acc = 0;
    int shift = 16 - IntensityBits;
    // NumLevels must be a power of two matching IntensityBits, so that w ^ mask equals mask - w.
    int mask = NumLevels - 1;
    if (dy > dx) {
        auto adj = static_cast<uint16_t>((static_cast<uint32_t>(dx) << 16) / static_cast<uint32_t>(dy));
        for (int i = 0; i < dy - 1; ++i) {
            auto next = static_cast<uint16_t>(acc + adj);
            // A wrapped 16-bit sum means a whole pixel was crossed. With dx 1, dy 2 and 8 bits,
            // adj is 32768 and w is 128, so the pair gets offsets 128 and 127.
            if (next <= acc) X0 += xdir;
            ++Y0;
            acc = next;
            int w = acc >> shift;
            tex.DrawPixel(X0, Y0, BaseColor + w);
            tex.DrawPixel(X0 + xdir, Y0, BaseColor + (w ^ mask));
        }
    } else {
        auto adj = static_cast<uint16_t>((static_cast<uint32_t>(dy) << 16) / static_cast<uint32_t>(dx));
        for (int i = 0; i < dx - 1; ++i) {
            auto next = static_cast<uint16_t>(acc + adj);
            if (next <= acc) ++Y0;
            X0 += xdir;
            acc = next;
            int w = acc >> shift;
            tex.DrawPixel(X0, Y0, BaseColor + w);
            tex.DrawPixel(X0, Y0 + 1, BaseColor + (w ^ mask));
        }
    }
    tex.DrawPixel(X1, Y1, BaseColor);
}

} // namespace Tarn
