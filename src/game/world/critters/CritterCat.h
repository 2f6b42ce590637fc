/*
 * Declares a perched critter whose waits between cries are drawn around a tunable number of
 * seconds.
 */
#pragma once
/// A cat seated on a perch in one of its poses, purring now and then.

#include "game/world/critters/CritterBase.h"

#include "engine/records/Record.h"

namespace Engine {
class Animator;
}

namespace Game {

class CritterCat : public CritterBase {
public:
    // Values index the name table in PoseName. TOTAL is both the count and the value SetPerchPose
    // ignores, so a new pose goes before it and needs a name.
    enum class CatPoses : int32_t {
        aSittingUp = 0,
        sittingPaw = 1,
        sittingTail = 2,
        lyingdown = 3,
        lyingdownUp = 4,
        bagel = 5,
        loaf = 6,
        TOTAL = 7
    };
    static constexpr const char* SOUND = "cat";

    struct CatBehaviour : Engine::Record {
        // Scales the random wait, from 0.1 to 2 times this value: 10 gives 1 to 20 seconds.
        float m_chirpSeconds = 10.f;
        void Fields(Engine::FieldVisitor& v) override { v.Field("m_chirpSeconds", m_chirpSeconds); }
    };
    static const char* PoseName(CatPoses pose);

    void Init(Level* level, bool active) override;
    void InitForOffscreenRender() override;
    void Vocalise(bool loud) override;
    void SetPerchPose(CatPoses pose);
    float ChirpTimer() const { return m_chirpTimer; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    CatBehaviour m_behaviour;
    float m_chirpTimer = 0.f;
    Engine::Ref<Engine::Animator> m_anim;
};

} // namespace Game
