#pragma once
/// The street sign: the street's name on a plate in its colour, one icon per yard (done ones ticked,
/// the one being played softly pulsing) and the street's reward at the end of the row, a mystery chest
/// or, when finishing the street raises the player's rank, a level-up badge. After a lawn it ticks the
/// yard just finished; at a street's end every icon chimes in turn and the reward is handed out: a chest
/// into a free slot (or, with every slot taken, an apology), or the lit level-up badge.

#include "engine/base/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class StreetDefinition;
class UIChest;
class UIPanel;
class UIYardIcon;

class UIStreetProg : public Engine::Component {
public:
    /// Anchored heights of the plate: after a lawn, and under the home screen's title.
    static constexpr float MAIN_POS = -150.f;
    static constexpr float TITLE_POS = -185.f;
    static constexpr const char* FIRST_HOUSE_POINT = "firstHouse";
    static constexpr float SHINE_SECONDS = 1.f;
    static constexpr float SHINE_STRETCH_SECONDS = 0.5f;
    static constexpr float SHINE_STRETCH = 2.f;
    static constexpr float SHINE_SOUND_DELAY = 0.2f;
    static constexpr float SHINE_SOUND_VOLUME = 0.4f;

    void Init();
    float ShowPanel(bool animate = true);
    float HidePanel();
    void Setup(const StreetDefinition& currentStreet, int yardCompleted, float titlePos);
    void SetupPanel(const StreetDefinition& currentStreet, int yardCompleted, bool progressing, bool isLevelUpStreet);
    /// After a lawn; `nextStreet` only when the yard just finished was the street's last.
    Engine::Routine ShowStreetProg(const StreetDefinition& currentStreet, int yardCompleted,
                                   const StreetDefinition* nextStreet, bool isLevelUpStreet);
    Engine::Routine DoStreetComplete(int numYards, bool isLevelUpStreet);
    /// A street without a rank-up gives a chest into a free slot, or an apology when there is none.
    Engine::Routine AwardStreetChest();
    void DoShine();
    void DoRewardEffect();
    void UpdateAddress();
    /// The chime of an icon at a street's end; empty for a slot past the fourth that is not the last.
    static std::string ChimeFor(int index, int last);

    const std::vector<Engine::Ref<UIYardIcon>>& YardIcons() const { return m_yardIcons; }
    UIPanel* Backing() const { return m_backing.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void SetPlatePosition(float y);

    Engine::Ref<UIPanel> m_backing;
    Engine::Ref<Engine::UIImage> m_backingImage;
    Engine::Ref<Engine::UIText> m_streetName;
    std::vector<Engine::Ref<UIYardIcon>> m_yardIcons;
    Engine::Ref<UIYardIcon> m_rewardIcon;
    /// Stands in for the reward icon once the street's chest is won.
    Engine::Ref<UIChest> m_chest;
    std::string m_mysteryChestIcon;
    std::string m_levelUpIcon;
    std::string m_levelUpIconColored;
    Engine::Ref<Engine::Object> m_shine;
    Engine::Ref<Engine::UIImage> m_shineImage;
    float m_initialShinePos = 0.f;
    Engine::Color m_signColor;
};

} // namespace Game
