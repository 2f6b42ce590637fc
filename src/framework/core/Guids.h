#pragma once
/// Identities for installs and cloud records: random GUIDs in the usual 36-character hyphenated,
/// lower-case text. They come from the operating system's entropy, never from the game's seeded
/// generator, so two installs never share one.

#include <string>

namespace Tarn {

std::string NewGuidText();

} // namespace Tarn
