#pragma once
/// A button with an authored click event: a click on an enabled, interactive button plays its sound
/// and raises the event. The back key of the UI root clicks the top back button the same way.

#include "engine/scene/Event.h"
#include "engine/scene/Links.h"
#include "framework/ui/UIButtonBase.h"

namespace Tarn {

class UIButton : public UIButtonBase {
public:
    void OnPointerClick(Engine::PointerEventData& event) override;

    /// The authored handlers; code adds its own through OnClicked.
    Engine::AuthoredEvent& OnClick() { return m_onClick; }
    Engine::Event<>& OnClicked() { return m_onClicked; }
    /// Shows the default waiting blocker and hides it again 10 seconds later.
    void ShowWait();

    static constexpr float SHOW_WAIT_SECONDS = 10.f;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::AuthoredEvent m_onClick;
    Engine::Event<> m_onClicked;
};

} // namespace Tarn
