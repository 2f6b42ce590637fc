#pragma once
/// One wedge of the bonus wheel: a radial slice of a coloured disc, a spoke along its leading edge, and
/// its coin picture and value half way round it. A wedge can lend its spoke or its picture to the wheel
/// so they draw above every other wedge, and take them back before the next layout.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/UISpinnerPrize.h"

namespace Engine {
class Object;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class UISpinnerWedge : public Engine::Component {
public:
    /// The coin values over which a picture grows from its smallest to its largest size.
    static constexpr float SMALL_VALUE = 10.f;
    static constexpr float LARGE_VALUE = 100.f;
    static constexpr float ICON_SMALLEST = 0.75f;
    static constexpr float ICON_LARGEST = 1.25f;
    static constexpr float PULSE_COLOR_SECONDS = 0.5f;
    static constexpr float PULSE_SCALE_FROM = 0.5f;
    static constexpr float PULSE_SCALE_SECONDS = 1.f;
    static constexpr float PULSE_OVERSHOOT = 5.f;

    /// The picture's scale for a coin value, from `smallest` at 10 coins to 1.25 at 100, held beyond.
    static float IconScaleFor(int value, float smallest = ICON_SMALLEST);

    void SetupWedge(const UISpinnerPrizeDefinition& prize, float angle);
    void UpgradeWedge(const UISpinnerPrizeDefinition& prize);
    void PulsePrize(bool prizeWon);
    void WinWedge() { PulsePrize(true); }

    void SetupSpokeDraw(Engine::Object& parent);
    void SetupIconDraw(Engine::Object& parent);
    void ReclaimItems();

    void SetSpokeColor(Engine::Color color);
    Engine::Color GetColor() const;
    void UpdateBackingColor(Engine::Color color);
    Engine::Vec2 GetIconPos() const;
    float GetFillAngle() const;
    const UISpinnerPrizeDefinition& Prize() const { return m_prize; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void ShowPrize();
    void Lend(Engine::Object* item, Engine::Object& parent);

    Engine::Ref<Engine::UIImage> m_backing;
    Engine::Ref<Engine::Object> m_iconHolder;
    Engine::Ref<Engine::UIImage> m_icon;
    Engine::Ref<Engine::UIText> m_text;
    Engine::Ref<Engine::UIImage> m_spoke;
    UISpinnerPrizeDefinition m_prize;
};

} // namespace Game
