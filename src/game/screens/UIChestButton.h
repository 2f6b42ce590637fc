#pragma once
/// A chest slot of the home screen: draws the chest held in one slot of the chest record, or a note that
/// the slot is free, and tells the home screen when it is pressed, released or tapped. The home screen
/// decides what a tap does (start the unlock, hurry, open) and when the arrival plays.

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/screens/UIChest.h"

#include <functional>

namespace Engine {
class RectTransform;
class UIText;
} // namespace Engine

namespace Game {

class OfferManager;
class UIButtonMowing;

class UIChestButton : public UIChest {
public:
    enum class Press { DOWN, UP, TAP };
    using Listener = std::function<void(int slot, Press press)>;

    static constexpr float PRESSED_SCALE = 0.9f;

    void Init(Listener parent, int index);
    /// Refreshes the slot from the chest record of `offers` (an empty slot without one).
    void Setup(OfferManager* offers);
    void ResetChest() override;

    void OnTapButtonDown();
    void OnTapButtonUp();
    void OnTap();
    bool IsOpening() const { return m_opening; }
    int Index() const { return m_index; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Ref<Engine::Object> m_emptyText;
    Engine::Ref<UIButtonMowing> m_input;
    Listener m_parent;
    Engine::Vec2 m_originalPos{};
    Engine::Ref<Engine::Object> m_originalParent;
    int m_index = 0;
};

} // namespace Game
