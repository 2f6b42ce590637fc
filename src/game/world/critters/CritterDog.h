#pragma once
/// A dog seated on its perch (a lawn spot or a kennel) in one of its poses, barking in its own size of voice.

#include "game/world/critters/CritterBase.h"

namespace Engine {
class Animator;
}

namespace Game {

class CritterDog : public CritterBase {
public:
    enum class DogPoses : int32_t {
        standingBarking = 0,
        standingWagging = 1,
        sittingWagging = 2,
        lyingWagging = 3,
        sittingBarking = 4,
        lyingSleeping = 5,
        sittingdownWagging = 6,
        KENNELstandingBarking = 7,
        KENNELstandingWagging = 8,
        KENNELsittingBarking = 9,
        KENNELsittingWagging = 10,
        KENNELlyingSleeping = 11,
        KENNELsittingdownWagging = 12,
        TOTAL = 13
    };
    enum class DogSound : int32_t { SMALL = 0, MEDIUM = 1, LARGE = 2 };
    static constexpr const char* SMALL_SOUND = "smallDog";
    static constexpr const char* MEDIUM_SOUND = "mediumDog";
    static constexpr const char* BIG_SOUND = "bigDog";

    static const char* PoseName(DogPoses pose);
    /// The sound group of a voice; null for any other value.
    static const char* SoundName(DogSound sound);

    void Init(Level* level, bool active) override;
    void InitForOffscreenRender() override;
    void Vocalise(bool loud) override;
    void SetPerchPose(DogPoses pose);

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override { UpdateBase(); }

private:
    void Play(DogPoses pose);

    DogSound m_sound = DogSound::MEDIUM;
    Engine::Ref<Engine::Animator> m_anim;
};

} // namespace Game
