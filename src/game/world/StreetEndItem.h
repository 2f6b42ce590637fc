#pragma once
/// Something the backdrop shows at the end of a street, where the road turns into the next one. One of them
/// may be the cross-promotion billboard, which shows only from the fifth street on, never after no-ads was
/// bought, and with a gap of streets between showings that grows each time the player answers its panel.

#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Ref.h"

namespace Game {

class CrossPromoBillboard;
class WorldHost;

class StreetEndItem : public Engine::Component {
public:
    /// The first street on which the billboard may show.
    static constexpr int FIRST_BILLBOARD_STREET = 4;

    bool IsCrossPromoBillboard() const { return m_isCrossPromoBillboard; }
    CrossPromoBillboard* crossPromoBillboard() const { return m_crossPromoBillboard.Get(); }
    int GetCustomStreetShowCount() const { return m_customStreetShowCount; }
    /// Whether the billboard is due at this street's end.
    bool ShouldShowCrossPromoBillboard(const WorldHost& host) const;

    void Fields(Engine::FieldVisitor& v) override;

private:
    bool m_isCrossPromoBillboard = false;
    /// The streets between two showings before the player has answered the panel...
    int32_t m_customStreetShowCount = 0;
    Engine::Ref<CrossPromoBillboard> m_crossPromoBillboard;
    /// ...and the most they grow to.
    int32_t m_customMaxStreetShowCount = 0;
};

} // namespace Game
