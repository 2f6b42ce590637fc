#pragma once
/// The boot component of the first scene: it makes the root from its template, names it "Game" and
/// removes itself.

#include "engine/scene/Component.h"

#include <string>

namespace Tarn {

class Main final : public Engine::Component {
public:
    void Fields(Engine::FieldVisitor& v) override { v.Field("pathToGame", pathToGame); }

    /// The resource path of the root's template.
    std::string pathToGame;

protected:
    void OnCreate() override;
};

} // namespace Tarn
