#pragma once
/// The farm animals' common part: seated on a farm perch, playing the pose the level chose from a random
/// point of its loop, and crying their own sound group.

#include "game/world/critters/CritterBase.h"

#include "engine/animation/Animator.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Game {

class CritterSkinned : public CritterBase {
public:
    void Init(Level* level, bool active) override;
    void InitForOffscreenRender() override;
    void Vocalise(bool loud) override;
    /// The animation played at Init and for renders.
    virtual const char* GetOffscreenRenderAnim() const = 0;
    /// Plays the named pose from a random point of its loop.
    void PlayPose(const char* state);
    const std::string& Sound() const { return m_sound; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override { UpdateBase(); }
    Engine::Animator* Anim() const { return m_anim.Get(); }

private:
    std::string m_sound;
    Engine::Ref<Engine::Animator> m_anim;
};

} // namespace Game
