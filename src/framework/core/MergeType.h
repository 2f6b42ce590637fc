#pragma once
/// How a cloud copy is merged into the local record: added to it, or put in its place.

namespace Tarn {

enum class MergeType { ADDITIVE = 0, REPLACE = 1 };

} // namespace Tarn
