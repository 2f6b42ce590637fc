#pragma once
/// The colours of one street: its sign, and the light and dark roof colours its houses take.

#include "engine/base/Color.h"
#include "engine/records/Record.h"

namespace Game {

class ColorDefines : public Engine::Record {
public:
    Engine::Color SignColor() const { return m_signColor; }
    Engine::Color RoofColorLight() const { return m_roofColorLight; }
    Engine::Color RoofColorDark() const { return m_roofColorDark; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_signColor", m_signColor);
        v.Field("m_roofColorLight", m_roofColorLight);
        v.Field("m_roofColorDark", m_roofColorDark);
    }

    // A colour nobody authored shows as plain blue, which is easy to spot.
    Engine::Color m_signColor{0.f, 0.f, 1.f, 1.f};
    Engine::Color m_roofColorLight{0.f, 0.f, 1.f, 1.f};
    Engine::Color m_roofColorDark{0.f, 0.f, 1.f, 1.f};
};

} // namespace Game
