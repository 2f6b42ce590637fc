#pragma once
/// A rider's hat: which face and hair parts stay visible under it on each of the two rider bodies, and props
/// that only item pictures show (hidden when the hat is made).

#include "engine/scene/Ref.h"
#include "game/lawn/MowerPart.h"

namespace Engine {
class Object;
}

namespace Game {

class MowerPartHat : public MowerPart {
public:
    /// All of Head, Beard, Ears and HairMain.
    static constexpr int ALL_FACE_PARTS = 23;

    void Fields(Engine::FieldVisitor& v) override;

    /// The parts left visible for a rider body: the MAISIE body's own setting, or the other one.
    int GetActiveFaceParts(int riderBody) const;
    void ShowRenderProps(bool show);

protected:
    void OnCreate() override;

private:
    int m_activeFaceParts = ALL_FACE_PARTS;
    int m_activeFacePartsMaisey = ALL_FACE_PARTS;
    Engine::Ref<Engine::Object> m_renderProps;
};

} // namespace Game
