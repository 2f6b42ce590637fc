#pragma once
/// One visible cell of the daily reel: a coloured backing with a coin amount. The cell of the first
/// prize is drawn above its neighbours, so the jackpot's glow is never cut by the cell below.

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class RectTransform;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

/// How a prize's amount is written: its colour and outline.
struct DailyRewardTextLook : Engine::Record {
    Engine::Color m_color = Engine::Colors::WHITE;
    Engine::Color m_outlineColor = Engine::Colors::BLACK;
    float m_outlineWidth = 0.f;
    void Fields(Engine::FieldVisitor& v) override;
};

/// One prize of a daily spin.
struct DailyPrizeDefinition {
    int index = 0;
    bool isJackpot = false;
    int amount = 0;
    std::string amountText;
    Engine::Color color = Engine::Colors::WHITE;
    DailyRewardTextLook textMaterial;
    float fontSize = 0.f;
};

class UIDailyRewardSlot : public Engine::Component {
public:
    void SetPrize(const DailyPrizeDefinition& prize);
    int PrizeIndex() const { return m_prize.index; }
    Engine::RectTransform* Rect() const;
    Engine::UIText* Text() const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Ref<Engine::UIImage> m_backing;
    Engine::Ref<Engine::UIText> m_text;
    DailyPrizeDefinition m_prize;
};

} // namespace Game
