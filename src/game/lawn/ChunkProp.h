#pragma once
/// A prop inside a chunk: a variant in a numbered slot (slot 0 always shows), included by season,
/// turned a little at random, and brought alive in the chunk's clear-up show by its revive style.

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Random;
}

namespace Game {

class ChunkProp : public Engine::Component {
public:
    enum class EventInclusionType : int {
        INHERIT_PARENT = 0,
        ALWAYS_AVAILABLE = 1,
        ONLY_NON_EVENT = 2,
        EVENT_HALLOWEEN = 400,
        EVENT_WINTER = 401,
        EVENT_SPRING = 402,
        EVENT_SUMMER = 403,
        EVENT_AUTUMN = 404,
    };
    static constexpr EventInclusionType EVENT_INCLUSION_FIRST = EventInclusionType::EVENT_HALLOWEEN;

    enum class ReviveStyle : int { NONE = 0, POP_APPEAR = 1, ROTATE = 2, SCALE_UP = 3, MOVE_UP = 4 };
    static constexpr const char* POP_SOUND = "propAppear";
    static constexpr float POP_VOLUME = 0.6f;

    static constexpr int SLOT_ALWAYS = 0;

    /// Resolves the inclusion from the nearest ancestor prop that already has one.
    void DetermineEventInclusionFromParent();
    /// Shows or hides the prop; at run time an unselected prop is destroyed and a selected one is
    /// turned at random and set up for its revival.
    void SetPropSelected(bool selected, Engine::Random& randomState, bool runtime);
    void Revive();

    int Slot() const { return m_slot; }
    int PropSubSet() const { return m_subSet; }
    ReviveStyle ReviveAnimation() const { return m_reviveAnimation; }
    bool HasReviveEntity() const { return !m_reviveEntity.empty(); }
    EventInclusionType EventInclusion() const { return m_eventInclusionInherited; }
    bool IsRevived() const { return m_revived; }
    /// The current event is summer throughout.
    bool IsTargettingCurrentEvent() const { return m_eventInclusionInherited == EventInclusionType::EVENT_SUMMER; }
    bool IsIncludedByCurrentEvent() const {
        return m_eventInclusionInherited == EventInclusionType::EVENT_SUMMER ||
               m_eventInclusionInherited == EventInclusionType::ALWAYS_AVAILABLE;
    }

    void Fields(Engine::FieldVisitor& v) override;

private:
    friend class Chunk;

    EventInclusionType m_eventInclusion = EventInclusionType::INHERIT_PARENT;
    int m_slot = SLOT_ALWAYS;
    int m_subSet = 0;
    float m_rotation = 0.f;
    ReviveStyle m_reviveAnimation = ReviveStyle::NONE;
    float m_reviveMultiplier = 1.f;
    float m_reviveInitialScale = 0.f;
    float m_reviveTime = 1.f;
    std::string m_reviveSound;
    /// The name of a child object played when the prop revives.
    std::string m_reviveEntity;

    EventInclusionType m_eventInclusionInherited = EventInclusionType::INHERIT_PARENT;
    Engine::Vec3 m_originalSettings{0.f};
    bool m_revived = false;
};

} // namespace Game
