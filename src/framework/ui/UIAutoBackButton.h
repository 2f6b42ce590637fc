#pragma once
/// Puts the button on its object onto the UI root's back-button stack while it is enabled, so the
/// device's back key presses it while its panel is up.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Tarn {

class UIButton;

class UIAutoBackButton final : public Engine::Component {
public:
    UIButton* Button();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<UIButton> m_uiButton;
};

} // namespace Tarn
