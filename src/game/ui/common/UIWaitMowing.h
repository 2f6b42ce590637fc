#pragma once
/// The game's waiting blocker: the framework's, in the game's look.

#include "framework/ui/UIWaitingBlocker.h"

namespace Game {

class UIWaitMowing final : public Tarn::UIWaitingBlocker {};

} // namespace Game
