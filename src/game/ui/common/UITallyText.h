#pragma once
/// The game's counters (coins, hidden-object tokens): the framework's tally text, numbers written the
/// game's way and tuned by a TallyProps asset.

#include "framework/ui/UITallyText.h"
#include "game/ui/common/TallyProps.h"

namespace Game {

class UITallyText : public Tarn::UITallyText {
public:
    /// The game's number format is the framework's default; nothing to set up.
    void Init() {}
    void SetTallyProps(const TallyProps* props) { Tarn::UITallyText::SetTallyProps(props); }
};

} // namespace Game
