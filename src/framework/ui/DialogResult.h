#pragma once
/// The player's answer to a dialog: which of its three buttons was pressed.

#include <cstdint>

namespace Tarn {

enum class DialogResult : int32_t {
    YES = 0,
    NO = 1,
    OTHER = 2,
    BUTTON_0 = YES,
    BUTTON_1 = NO,
    BUTTON_2 = OTHER,
};

} // namespace Tarn
