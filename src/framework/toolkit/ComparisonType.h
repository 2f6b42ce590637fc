#pragma once
/// How two numbers are compared by the Comparison members of the numeric extensions.

namespace Tarn {

enum class ComparisonType { NOT_EQUAL = 0, EQUAL = 1, GREATER = 2, GREATER_EQUAL = 3, LESS = 4, LESS_EQUAL = 5 };

} // namespace Tarn
