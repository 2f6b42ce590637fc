#pragma once
/// A gold coin with a rim, for the inline sprite of test pictures.

#include "engine/text/TextRaster.h"

namespace Engine::Testing {

RasterImage MakeCoinSprite(int size);

} // namespace Engine::Testing
