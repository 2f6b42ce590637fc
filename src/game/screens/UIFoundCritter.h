#pragma once
/// The label that pops up over a critter the player has just tapped: on a first find, a new-discovery line
/// with the set's name and the coins won, otherwise the critter's name. It is kept on screen, rises and fades;
/// a second tap starts it over for the new critter.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

#include <functional>
#include <string>

namespace Engine {
class ContentSizeFitter;
class UIText;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;

class UIFoundCritter : public UIPanel {
public:
    static constexpr const char* NEW_DISCOVERY_TERM = "GAME/NEW_CRITTER_DISCOVERED";
    static constexpr float MARGIN = 0.025f;
    static constexpr float HIGHEST = 0.8f;
    static constexpr float LIFT = 0.05f;
    static constexpr float RISE = 0.1f;
    static constexpr float FADE_IN_SECONDS = 0.2f;

    /// Where the label goes on a canvas of `canvas` units for a critter at `screenPos` (0 to 1 on each axis):
    /// its anchored position, and the width it must shrink to (0 when it fits as it is).
    struct Placement {
        Engine::Vec2 anchored;
        float shrunkWidth = 0.f;
    };
    static Placement Place(Engine::Vec2 screenPos, Engine::Vec2 canvas, float labelWidth);

    void SpottedCritter(Engine::Vec2 screenPos, const CatalogItemDefinition& item, bool newDiscovery, int prize);
    void SetPosY(float y);
    /// How a collection set's id reads on screen; the critter collection supplies it.
    void SetSetNames(std::function<std::string(const std::string&)> setNameOf) { m_setNameOf = std::move(setNameOf); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Routine DoSpottedCritter(Engine::Vec2 screenPos, std::string text, bool newDiscovery, bool rare, int prize);
    void SetAlphas(float label, float prize, float rare);

    Engine::Ref<Engine::UIText> m_reward;
    Engine::Ref<Engine::UIText> m_spottedCritter;
    Engine::Ref<Engine::UIText> m_rareText;
    Engine::Ref<Engine::ContentSizeFitter> m_fitter;
    Engine::RoutineHandle m_critterSpottedTask;
    std::function<std::string(const std::string&)> m_setNameOf;
};

} // namespace Game
